/*
 * Shows the error text of a failed transfer, read-only, and handles its retry. The constructor
 * wires "Tekrar Dene" to tekrarDene and "İptal" to reject. tekrarDene asks SiparisOnayDeposu to
 * let the order wait again. Only when no database error was thrown does it set the flag behind
 * degisti() and accept.
 */
#include "orders/TfrmHataAciklama.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "orders/SiparisOnayDeposu.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHataAciklama::TfrmHataAciklama(const QSqlDatabase &db, int siparisNo, const QString &hataMetni, QWidget *parent)
    : QDialog(parent), m_db(db), m_siparisNo(siparisNo)
{
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    m_metin = new QPlainTextEdit(hataMetni, this);
    m_metin->setObjectName(QStringLiteral("memHataAck"));
    m_metin->setReadOnly(true);
    m_tekrar = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    m_tekrar->setObjectName(QStringLiteral("btnTekrarDene"));
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(m_tekrar, &QPushButton::clicked, this, &TfrmHataAciklama::tekrarDene);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_tekrar);
    dugmeler->addWidget(iptal);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_metin, 1);
    l->addLayout(dugmeler);
    resize(480, 260);
}

void TfrmHataAciklama::tekrarDene()
{
    try {
        // tekrarDene returns false when the order is no longer in the failed state. That case only
        // shows a warning, and the dialog then still sets the flag and closes, as after a success.
        if (!SiparisOnayDeposu(m_db).tekrarDene(m_siparisNo))
            MesajGoster(QStringLiteral("Siparişin durumu bu arada değişmiş; tekrar denenmedi."), mtDikkat);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + e.mesaj(), mtUyari, e);
        return;
    }
    m_degisti = true;
    accept();
}
