#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The order as the transfer reads it from the company database: the header (with the
// customer card's representative, multiplier and whether the card has a condition code) and
// the lines in their order, amounts and rates as exact decimal text.
struct AktarimBasligi {
    int siparisNo = 0;
    bool isKosul = false;
    QString cariKodu, kayitCariKodu;
    QString plasiyermi, plasiyerKodu, kartPlasiyerKodu;
    QString siparisNot;
    bool isNakliye = false;
    QString nakliyeTutar;
    QString cariCarpan;
    int subeKodu = 0;
    QString sevkTipi, sevkFirma;
};

struct AktarimSatiri {
    QString stokKodu;
    QString miktar;
    int depoKodu = 0;
    QString kdvOrani;
    QString iskontolar[6];
    QString brutFiyat;
    std::optional<QString> degisiklikKodu;
    QString spNot;
};

// The company-database statements of the transfer into the ERP. The database checks that the
// caller is staff; every failure throws db::DbError.
class SiparisAktarimDeposu {
public:
    // How the start of a transfer went (ap_SiparisAktarimKilidi).
    enum class Kilit { Hazir = 0, Beklemiyor = 1, Kilitli = 2, MuhasebeOnayiYok = 3, BaskasiAktariyor = 4 };

    explicit SiparisAktarimDeposu(const QSqlDatabase &db) : m_db(db) {}

    std::optional<AktarimBasligi> baslik(int siparisNo) const;
    QList<AktarimSatiri> satirlar(int siparisNo) const;
    // Inside the caller's transaction: locks the order for its transfer when it may go.
    Kilit kilitle(int siparisNo, bool hatalilarDahil) const;
    // The order is in the ERP under `entegreNo`: true when it was marked (it still waited).
    bool aktarildi(int siparisNo, const QString &cevap, const QString &entegreNo) const;
    // A batch transfer failed: the order becomes "X" with the error text.
    bool hataliIsaretle(int siparisNo, const QString &hata) const;

private:
    QSqlDatabase m_db;
};
