#pragma once

#include "shell/AlanBaglami.h"
#include "support/RehberSorgusu.h"

#include <QObject>
#include <functional>

class QWidget;

// The main window's part of a customer change. Each function is optional: a missing one is
// skipped (a missing connection check passes).
struct CariSecimKancalari {
    std::function<void()> aramaKriterleriniTemizle;  // the search criteria of the product search
    std::function<bool()> baglantiKontrol;           // TDataListeModul::BaglantiKontrol
    std::function<void()> cariHareketTemizle;        // account statement grid and its totals
    std::function<void()> vadeKontrol;               // overdue-debt warning
    std::function<void()> cekSenetUyari;             // cheques and notes due today
    std::function<void()> ozelYaslandirma;           // on-screen aging sheet (setting OzelYaslandirma)
};

// How the mandatory customer choice after a representative's login ended.
enum class ZorunluCariSonucu {
    GerekYok,   // not a representative: nothing was asked
    Secildi,    // a customer was chosen and loaded
    Secilmedi   // the lookup was cancelled: the program ends
};

// Choosing the current customer: the customer lookup (also mandatory after a representative's
// login), the linked-account switch of a customer, the open-basket lookups, moving basket lines
// to another customer and the customer-information window. Every choice loads the customer
// with TProgramUser::MusteriYukle and is then announced by musteriDegisti.
class CariSecimi : public QObject {
    Q_OBJECT
public:
    explicit CariSecimi(QObject *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    void kancalariKur(const CariSecimKancalari &kancalar) { m_kancalar = kancalar; }
    const AlanBaglami &baglam() const { return m_baglam; }

    // The representative's customer restrictions (PlasiyerCariKisit) as lookup restrictions.
    static QList<RehberKisiti> plasiyerKisitlari(const TProgramUser &user);
    // The lock message of a customer state ("B", "C"), empty for the others.
    static QString durumMesaji(const QString &durumu);
    // A representative (or staff member): "Plasiyermi" = "E".
    static bool temsilci(const TProgramUser &user);

    // After a representative's login: the customer lookup restricted by his restrictions;
    // a chosen customer is loaded. Secilmedi tells the main window to end the program.
    ZorunluCariSonucu zorunluCariSecimi(QWidget *parent = nullptr);

    // ackCariSecim (Ctrl+F1, Ctrl+1).
    void ackCariSecim(QWidget *parent = nullptr);
    // ackSepetSecim (Ctrl+M, representatives), ackTumSepetSecim (Ctrl+N, staff),
    // ackMusteriSepetSecim (Ctrl+B, representatives). True when a customer was loaded.
    bool ackSepetSecim(QWidget *parent = nullptr);
    bool ackTumSepetSecim(QWidget *parent = nullptr);
    bool ackMusteriSepetSecim(QWidget *parent = nullptr);

    // Makes `kod` the current customer (a card of the customer panel, a lookup): loads it,
    // empties the account statement and shows its lock message. A database error is told and
    // answers false.
    bool musteriDegistir(const QString &kod);

    // "Seçili Ürünleri Farklı Cariye aktar": the move window for a basket with rows (nothing
    // otherwise); the basket is reloaded afterwards (sepetYenilenmeli). True when lines moved.
    bool sepetSatirlariniAktar(bool tumSepet, bool sepetDolu, QWidget *parent = nullptr);

    // "Müşteri Bilgileri" (Ctrl+X), representatives.
    void musteriBilgileri(QWidget *parent = nullptr);

signals:
    void musteriDegisti(const QString &cariKodu);
    void sepetYenilenmeli();

private:
    // Loads the customer only (MusteriYukle) and announces it.
    void yukle(const QString &kod);
    void durumUyarisi();
    bool sepetRehberi(RehberTuru tur, const QList<RehberKisiti> &kisitlar, QWidget *parent);

    AlanBaglami m_baglam;
    CariSecimKancalari m_kancalar;
};

// The target customer of a move of basket lines: its name when the user may choose it (the
// source and restrictions of the customer lookup), empty otherwise. Throws db::DbError.
QString aktarimHedefi(const QSqlDatabase &db, const TProgramUser &user, const QString &kod);


