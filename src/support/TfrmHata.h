#pragma once

#include "support/HataPostasi.h"
#include "support/HataRaporu.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The error window "Hata": who raised the error, its class, the main window's caption, the
// program version, the memo and the time it happened. "Hata Gönder" mails the report to
// support (on a worker thread; a mail that cannot go now waits in the queue), "Kaydet" saves
// it as HTML, "Devam" closes, "Çıkış" closes and ends the program.
class TfrmHata : public QDialog {
    Q_OBJECT
public:
    TfrmHata(const HataRaporBilgisi &info, const PostaAyarlari &mail, QWidget *parent = nullptr);

    // Where "Kaydet" asks for the file (tests answer it); empty answer: cancelled.
    static void dosyaSeciciKur(std::function<QString(QWidget *)> chooser);
    // What "Çıkış" does after closing (clears the login flag and closes the main window).
    static void cikisKur(std::function<void()> exit);
    // The queue folder of the mail (tests).
    static void postaKuyruguKur(const QString &folder);

    HataRaporBilgisi rapor() const { return m_info; }

    QLabel *lblGonderen = nullptr;
    QLabel *lblSinif = nullptr;
    QLabel *lblBaslik = nullptr;
    QLabel *lblVersiyon = nullptr;
    QLabel *lblZaman = nullptr;
    QPlainTextEdit *mmHata = nullptr;
    QPushButton *btnGonder = nullptr;
    QPushButton *btnKaydet = nullptr;
    QPushButton *btnDevam = nullptr;
    QPushButton *btnCikis = nullptr;

signals:
    void gonderimBitti(bool ok);  // after "Hata Gönder" answered (tests)

protected:
    void showEvent(QShowEvent *event) override;

private:
    void gonder();
    void kaydet();

    HataRaporBilgisi m_info;
    PostaAyarlari m_mail;
};
