#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// Who is logged in and for which customer the user works. The login fills the user fields
// (only from an accepted login); MusteriYukle makes a customer the current customer. One
// instance lives from the main window's creation to its end; everything reads it on the
// user-interface thread.
class TProgramUser {
public:
    TProgramUser();
    ~TProgramUser();
    TProgramUser(const TProgramUser &) = delete;
    TProgramUser &operator=(const TProgramUser &) = delete;

    // The instance created last (nullptr before the main window's creation step).
    static TProgramUser *instance();

    int KullaniciTipi = 0;          // 0 customer, 1 sales representative, 2 staff
    QString KullaniciKodu;          // code the user logged in with
    QString CariKodu;               // current customer (a customer's own account)
    QString PlasiyerKodu;           // representative code (empty for a customer)
    QString Plasiyermi;             // "E" representative or staff, "H" customer
    QString CariPlasiyerKodu;       // representative responsible for the customer
    QString Durumu;                 // "B" invoices locked, "C" everything locked
    int TerninalNo = 0;             // installation's terminal; 1 after a representative login
    QString KosulKodu;              // price terms of the current customer
    bool CepIsk = false;            // may give the extra "CEP" discount
    bool CepIskKisit = false;       // the extra discount is limited
    bool SiparisGecebilme = false;  // may send orders
    bool Aramayapsin = false;       // may search
    bool KargoLimitAktif = false;   // the cargo limit applies to the customer
    bool SiparisMessage = false;    // staff: notify orders waiting for approval
    bool PosMessage = false;        // staff: notify card payments
    QStringList CariStokKisit;      // stock restrictions of the customer (nothing fills it)
    QStringList PlasiyerCariKisit;  // the representative's customer restrictions
    QString TicarisetUser;          // ERP user name
    QString TicarisetPassword;      // ERP password (memory only)
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;               // group code shared by the accounts of one firm
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;       // the representative sees special prices
    QString IadeYetki;              // return rights

    // Back to the state after creation (every field empty, 0 or false; lists empty).
    void temizle();

    // Makes the customer current: reads VW_CARI on the data module's dbSirket, fills the
    // customer fields and refreshes the main window (MusteriGorunumu). The terminal argument
    // is not used: the status bar shows TerninalNo. Throws db::DbError.
    void MusteriYukle(const QString &Cari_kod, int Terminalno);
    // The same on a given connection.
    void MusteriYukle(const QSqlDatabase &db, const QString &Cari_kod);
};

// The texts MusteriYukle puts on the main window: the customer-name bar and the five status
// bar panels ("Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ").
struct MusteriDurumMetinleri {
    QString musteriAdi;
    QStringList paneller;
};
MusteriDurumMetinleri musteriDurumMetinleri(const TProgramUser &user);

// What the main window refreshes after a customer was loaded.
enum class MusteriYenileme {
    Sepet,   // the basket page is active: reload the basket
    Arama,   // a search criterion is filled: search again
    Temizle  // otherwise: clear the result list
};
MusteriYenileme musteriYenilemeSecimi(bool sepetSayfasiAktif, bool aramaKriteriVar);

// The main window's part of MusteriYukle. Each function is optional: a missing one is skipped
// (a missing question answers false).
struct MusteriGorunumu {
    std::function<void(const QString &)> musteriAdiGoster;        // pnlMusteriAdi
    std::function<void(const QStringList &)> durumPanelleriGoster; // status bar panels 0-4
    std::function<bool()> sepetSayfasiAktif;
    std::function<void()> sepetiYenile;
    std::function<bool()> aramaKriteriVar;                       // vrtkontrol
    std::function<void()> aramayiYenile;
    std::function<void()> sonuclariTemizle;
};
// Installs the main window's part (an empty struct removes it).
void musteriGorunumuKur(const MusteriGorunumu &view);
// Shows the current customer through the installed part and refreshes by the rule above.
// Answers which refresh ran.
MusteriYenileme musteriGorunumunuYenile(const TProgramUser &user);
