#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class GirisResmiYukleyici;

// What the login window does with a result of KullaniciGirisTest (other than 0): the message
// (empty: none) with its kind, and whether the window stays open for another try.
struct GirisSonucEylemi {
    QString mesaj;
    int tur = 1;
    bool acikKalir = false;
};
GirisSonucEylemi girisSonucEylemi(int sonuc);

// Reads a check box state as the settings file keeps it: "-1" (or "1", "True") is checked.
bool iniIsaretli(const QString &value);

// The login window. "Giriş" logs in through the data module's KullaniciGirisTest; "Vazgeç"
// (or the close box) closes it without login. GirisOnay tells the main window the outcome.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGirisEkrani(QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    // The update check before a login: answers true when it found a newer version and ran the
    // update (the window then closes and the program ends). Not installed: no check.
    static void guncellemeKontroluKur(std::function<bool()> check);

    // The remote-support program started by "Yardım": this file beside the executable.
    static const QString UzakDestekProgrami;
    static QString uzakDestekYolu();

    // Default of Giris/Pass: a fixed two-symbol text of the radix-64 encoding.
    static QString varsayilanPass();

    bool denemeSuruyor() const { return m_denemeSuruyor; }
    GirisResmiYukleyici *resimYukleyici() const { return m_resim; }

    QLabel *ImageLogo = nullptr;
    QLabel *lblVersiyon = nullptr;
    QLabel *lblPortKontrol = nullptr;  // link "Port Kontrol"
    QLabel *lblYardim = nullptr;       // link "Yardım"
    QLabel *lblTerminal = nullptr;
    QLineEdit *edtKullaniciKodu = nullptr;
    QLineEdit *edtKullaniciSifre = nullptr;
    QPushButton *btnGiris = nullptr;
    QPushButton *btnVazgec = nullptr;
    QCheckBox *chkLocal = nullptr;
    QCheckBox *chkSifremiHatirla = nullptr;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pencereyiKur();
    void ayarlariOku();
    void resmiYukle();
    void girisTiklandi();
    // Steps 1-3 of every close: no second attempt, GirisOnay cleared, "Local" applied.
    // False when an attempt is already running.
    bool kapanisBaslat();
    void localUygula();
    bool alanlarDolu();
    void girisYap();
    void girisBasarili();
    void ayarlariYaz();
    void portKontrol();
    void yardim();

    GirisResmiYukleyici *m_resim = nullptr;
    bool m_denemeSuruyor = false;
    bool m_gosterildi = false;
    bool m_ayarlarYazildi = false;
};
