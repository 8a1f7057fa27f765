/*
 * Locks or unlocks one order, depending on the lock mark passed in. The constructor fixes the mode
 * and title from kilitMarki through SiparisOnayKurallari, and in unlock mode it makes the reason
 * read-only. tamam needs a non-empty password and then calls kilitle or kilidiAc on
 * SiparisOnayDeposu. It shows the outcome, then sets m_degisti and accepts. A wrong password and a
 * database error leave the window open instead.
 */
#include "orders/TfrmSiparisKilit.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "orders/SiparisOnayDeposu.h"
#include "orders/SiparisOnayKurallari.h"
#include "shell/HataIsleyici.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSiparisKilit::TfrmSiparisKilit(const QSqlDatabase &db, int siparisNo, const QString &kilitMarki,
                                   const QString &aciklama, QWidget *parent)
    : QDialog(parent), m_db(db), m_siparisNo(siparisNo), m_kilitli(SiparisOnayKurallari::kilitli(kilitMarki))
{
    setObjectName(QStringLiteral("frmSiparisKilit"));
    setWindowTitle(SiparisOnayKurallari::kilitPenceresiBasligi(kilitMarki));
    auto *no = new QLineEdit(QString::number(siparisNo), this);
    no->setObjectName(QStringLiteral("edtSiparisNo"));
    no->setReadOnly(true);
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("edtSifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    m_sifre->setMaxLength(72);
    // The reason starts from the given aciklama; in unlock mode it is read-only, since kilidiAc
    // takes only the number and the password.
    m_sebep = new QLineEdit(aciklama, this);
    m_sebep->setObjectName(QStringLiteral("edtKilitSebebi"));
    m_sebep->setMaxLength(150);
    m_sebep->setReadOnly(m_kilitli);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Sipariş No"), no);
    form->addRow(QStringLiteral("Şifre"), m_sifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), m_sebep);
    m_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("btnTamam"));
    m_tamam->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(m_tamam, &QPushButton::clicked, this, &TfrmSiparisKilit::tamam);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(iptal);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(dugmeler);
    setMinimumWidth(360);
    m_sifre->setFocus();
}

void TfrmSiparisKilit::tamam()
{
    // An empty password makes no database call and returns focus to the field.
    if (m_sifre->text().isEmpty()) {
        m_sifre->setFocus();
        return;
    }
    const SiparisOnayDeposu depo(m_db);
    try {
        if (!m_kilitli) {
            switch (depo.kilitle(m_siparisNo, m_sifre->text(), m_sebep->text())) {
            case SiparisOnayDeposu::KilitSonucu::Kilitlendi:
                MesajGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), mtOlumlu);
                break;
            // This and the other non-success results still reach m_degisti, so the caller reloads
            // the list and shows the state someone else left.
            case SiparisOnayDeposu::KilitSonucu::ZatenKilitli:
                MesajGoster(QStringLiteral("Sipariş bu arada başka bir kullanıcı tarafından kilitlenmiş."), mtDikkat);
                break;
            case SiparisOnayDeposu::KilitSonucu::BeklemiyorArtik:
                MesajGoster(QStringLiteral("Sipariş artık beklemede değil; kilitlenmedi."), mtDikkat);
                break;
            }
        } else {
            switch (depo.kilidiAc(m_siparisNo, m_sifre->text())) {
            case SiparisOnayDeposu::KilitAcmaSonucu::Acildi:
                MesajGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), mtOlumlu);
                break;
            // Returns before m_degisti, keeping the window open with the text selected for
            // retyping.
            case SiparisOnayDeposu::KilitAcmaSonucu::SifreHatali:
                MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), mtDikkat);
                m_sifre->selectAll();
                m_sifre->setFocus();
                return;
            case SiparisOnayDeposu::KilitAcmaSonucu::KilitliDegil:
                MesajGoster(QStringLiteral("Siparişin kilidi bu arada açılmış."), mtDikkat);
                break;
            }
        }
    } catch (const db::DbError &e) {
        // The window stays open and m_degisti is unchanged.
        HataMesaji(QStringLiteral("Hata : ") + e.mesaj(), mtUyari, e);
        return;
    }
    // Reached after every handled result except a wrong password.
    m_degisti = true;
    accept();
}
