/*
 * The error-report dialog. Three file-level hooks are shared by every instance and set through
 * static setters: the save-file chooser, the exit action and the mail queue folder. The
 * constructor fills the labels and memo from HataRaporBilgisi. The time of the error is stamped on
 * show, or by gonder or kaydet if still unset, so every report built with hataRaporu carries one.
 */
#include "support/TfrmHata.h"

#include "config/MesajKapisi.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
// An empty g_chooser means the real QFileDialog is used, an empty g_exit means "Çıkış" only
// closes, and an empty g_queue means the default queue folder.
std::function<QString(QWidget *)> g_chooser;
std::function<void()> g_exit;
QString g_queue;

// Makes a selectable, wrapping value label in bold navy.
QLabel *deger(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    return l;
}
} // namespace

void TfrmHata::dosyaSeciciKur(std::function<QString(QWidget *)> chooser) { g_chooser = std::move(chooser); }
void TfrmHata::cikisKur(std::function<void()> exit) { g_exit = std::move(exit); }
void TfrmHata::postaKuyruguKur(const QString &folder) { g_queue = folder; }

TfrmHata::TfrmHata(const HataRaporBilgisi &info, const PostaAyarlari &mail, QWidget *parent)
    : QDialog(parent), m_info(info), m_mail(mail)
{
    setObjectName(QStringLiteral("TfrmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(432, 448);

    auto *form = new QFormLayout;
    lblGonderen = deger(this);
    lblSinif = deger(this);
    lblBaslik = deger(this);
    lblVersiyon = deger(this);
    lblZaman = deger(this);
    form->addRow(QStringLiteral("Hatayı Gönderen"), lblGonderen);
    form->addRow(QStringLiteral("Sınıf Adı"), lblSinif);
    form->addRow(QStringLiteral("Başlık"), lblBaslik);
    form->addRow(QStringLiteral("Program Versiyonu"), lblVersiyon);
    form->addRow(QStringLiteral("Oluşum Zamanı"), lblZaman);
    mmHata = new QPlainTextEdit(this);
    mmHata->setObjectName(QStringLiteral("fHata"));
    mmHata->setReadOnly(true);
    mmHata->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    btnGonder = new QPushButton(QStringLiteral("Hata Gönder"), this);
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnDevam = new QPushButton(QStringLiteral("Devam"), this);
    btnCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    btnDevam->setDefault(true);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnGonder, btnKaydet, btnDevam, btnCikis})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Hata açıklaması"), this));
    layout->addWidget(mmHata, 1);
    layout->addLayout(buttons);

    lblGonderen->setText(info.gonderen);
    lblSinif->setText(info.sinif);
    lblBaslik->setText(info.baslik);
    lblVersiyon->setText(info.surum);
    mmHata->setPlainText(info.aciklama);
    // Sending is possible only when the mail settings report themselves complete; the tooltip says
    // why it is disabled.
    btnGonder->setEnabled(mail.tamam());
    if (!mail.tamam())
        btnGonder->setToolTip(QStringLiteral("Destek e-posta ayarları eksik."));

    connect(btnGonder, &QPushButton::clicked, this, &TfrmHata::gonder);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmHata::kaydet);
    connect(btnDevam, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is rejected before the exit hook runs, so it is already closed when the program
    // starts ending.
    connect(btnCikis, &QPushButton::clicked, this, [this] {
        reject();
        if (g_exit)
            g_exit();
    });
}

void TfrmHata::showEvent(QShowEvent *event)
{
    // A time stamped here is kept in m_info, so the label, the mail and the saved file all show
    // the same moment.
    if (!m_info.zaman.isValid())
        m_info.zaman = QDateTime::currentDateTime();
    lblZaman->setText(QLocale().toString(m_info.zaman, QLocale::ShortFormat));
    QDialog::showEvent(event);
}

void TfrmHata::gonder()
{
    if (!m_info.zaman.isValid())
        m_info.zaman = QDateTime::currentDateTime();
    // Report lines are joined with CRLF into the HTML body of the mail.
    const QString html = hataRaporu(m_info).join(QStringLiteral("\r\n"));
    const QByteArray message = HataPostasi::mesajOlustur(m_mail, QStringLiteral("Hata Kaydı"), html);
    // The button stays disabled and the cursor busy until the callback runs, which prevents a
    // second send while one is pending.
    btnGonder->setEnabled(false);
    setCursor(Qt::BusyCursor);
    const QString folder = g_queue.isEmpty() ? HataPostasi::varsayilanKuyruk() : g_queue;
    // The callback runs with this dialog as context when sending finishes and re-enables the
    // button either way.
    postaGonderArkaPlanda(m_mail, folder, message, this, [this](bool sent, const QString &) {
        unsetCursor();
        btnGonder->setEnabled(true);
        if (sent) {
            MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), mtOlumlu);
            emit gonderimBitti(true);
            // Only a successful send closes the dialog; after a failure it stays open so the user
            // can try again, save or leave.
            accept();
        } else {
            // The mail stays in the queue and goes with the next try.
            MesajGoster(QStringLiteral("Hata gönderilemedi"), mtDikkat);
            emit gonderimBitti(false);
        }
    });
}

void TfrmHata::kaydet()
{
    // An empty path means the user cancelled; nothing is written and the dialog stays open.
    QString path = g_chooser ? g_chooser(this)
                             : QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.html"));
    if (path.isEmpty())
        return;
    // The suffix check ignores letter case: "rapor" becomes "rapor.html", while "R.HTML" is left
    // as it is.
    if (!path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        path += QStringLiteral(".html");
    if (!m_info.zaman.isValid())
        m_info.zaman = QDateTime::currentDateTime();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, write or commit leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(HataPostasi::iso88599(hataRaporu(m_info).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0
        || !file.commit()) {
        // On failure the dialog stays open.
        MesajGoster(QStringLiteral("Rapor kaydedilemedi: ") + path, mtUyari);
        return;
    }
    accept();
}
