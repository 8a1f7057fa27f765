/*
 * A dialog that collects free text, checks it and stores it through DestekDeposu::istekEkle under
 * the customer code given at construction. It closes with accept only after the insert succeeds;
 * validation and database failures keep it open with the text in place. An event filter on the
 * memo swallows Enter.
 */
#include "support/TfrmIstekSikayet.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"
#include "support/DestekDeposu.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The limit is counted in QString characters (UTF-16 units), after trimming.
constexpr int kEnFazla = 4000;

// A bar with a white window background, used above and below the memo.
QWidget *beyazBar(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    return w;
}
} // namespace

TfrmIstekSikayet::TfrmIstekSikayet(const QSqlDatabase &db, const QString &cariKodu, QWidget *parent)
    : QDialog(parent), m_db(db), m_cariKodu(cariKodu)
{
    setObjectName(QStringLiteral("TfrmIstekSikayet"));
    setWindowTitle(QStringLiteral("İstek Öneri Bildirimi"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QWidget *ust = beyazBar(this);
    auto *ustDuzen = new QHBoxLayout(ust);
    ustDuzen->addWidget(new QLabel(QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."), ust));

    mmMesaj = new QPlainTextEdit(this);
    mmMesaj->setObjectName(QStringLiteral("mmMesaj"));
    mmMesaj->installEventFilter(this);

    QWidget *alt = beyazBar(this);
    btnGonder = new QPushButton(QStringLiteral("Gönder"), alt);
    btnIptal = new QPushButton(QStringLiteral("İptal"), alt);
    auto *altDuzen = new QHBoxLayout(alt);
    altDuzen->addStretch(1);
    altDuzen->addWidget(btnGonder);
    altDuzen->addWidget(btnIptal);
    connect(btnGonder, &QPushButton::clicked, this, &TfrmIstekSikayet::gonder);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ust);
    l->addWidget(mmMesaj, 1);
    l->addWidget(alt);
    resize(436, 353);
}

bool TfrmIstekSikayet::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter are consumed whatever the modifiers, so Shift+Enter does not break the line
    // or press a button either.
    if (watched == mmMesaj && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmIstekSikayet::gonder()
{
    // Trimming makes whitespace-only text count as empty; the trimmed text is what is stored.
    const QString mesaj = mmMesaj->toPlainText().trimmed();
    if (mesaj.isEmpty()) {
        MesajGoster(QStringLiteral("Mesaj Boş geçilemez"), mtDikkat);
        return;
    }
    if (mesaj.size() > kEnFazla) {
        MesajGoster(QStringLiteral("Mesaj en fazla %1 karakter olabilir.").arg(kEnFazla), mtDikkat);
        return;
    }
    try {
        DestekDeposu(m_db).istekEkle(m_cariKodu, mesaj);
    } catch (const db::DbError &e) {
        // Refusals the user can act on are told as they are; anything else is an error of
        // the program. The text stays in the box either way.
        const QString state = e.sqlState();
        // These PostgreSQL SQLSTATEs are invalid parameter value, string data right truncation,
        // program limit exceeded and insufficient privilege.
        if (state == QLatin1String("22023") || state == QLatin1String("22001") || state == QLatin1String("54000")
            || state == QLatin1String("42501"))
            HataMesaji(db::hataMetni(e), mtDikkat, e);
        else
            hataBildir(objectName(), std::make_exception_ptr(e));
        return;
    }
    accept();
}
