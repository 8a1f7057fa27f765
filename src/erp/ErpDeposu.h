#pragma once

#include "erp/ErpKernel.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace erp {

// What the kernel needs of a customer card.
struct CariKarti {
    QString CariKod;
    QString CariIsim;
    QString PlasiyerKodu;
    QString KosulKodu;
    int VadeGunu = 0;
};

// A saved document as its print shows it.
struct BelgeGoruntusu {
    struct Satir {
        int sira = 0;
        QString stokKodu;
        QString stokAdi;
        QString olcuBirimi;
        QString aciklama;
        Sayi miktar;
        Sayi brutFiyat;
        std::array<Sayi, 6> iskonto;
        Sayi netFiyat;
        Sayi netTutar;
        int depoKodu = 0;
    };
    BelgeTipi tip = BelgeTipi::Siparis;
    QString belgeNo;
    QString cariKod;
    QString cariIsim;
    QString cariAdres;
    QString cariIlIlce;
    QString cariTel;
    QString plasiyerKodu;
    QString referans;
    QDate tarih;
    QDate teslimTarihi;
    QDate odemeTarihi;
    int subeKodu = 0;
    Sayi brutTutar;
    Sayi iskonto;
    Sayi kdv;
    Sayi genelToplam;
    Sayi nakliye;
    QStringList acik;   // ACIK1 … ACIK16
    std::vector<Satir> satirlar;
};

// Every statement of the kernel, on the company's connection (search path erp).
class ErpDeposu {
public:
    // `kullanici` is the ERP user who writes the documents.
    ErpDeposu(const QSqlDatabase &db, const QString &kullanici);

    QSqlDatabase baglanti() const { return m_db; }

    // Whether the ERP user and password are right. Both go to the server as protocol
    // parameters, never in statement text.
    bool kullaniciDogrula(const QString &kullanici, const QString &sifre);
    // "SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =" + branch,
    // with the branch bound: true when it reads "E"; no row is false.
    bool kosulModu(int subeKodu);
    // The next number of a series, committed at once when no transaction is open.
    QString belgeNoAl(BelgeTipi tip, const QString &seri);
    std::optional<HesapKalemi> stokKarti(const QString &stokKodu);
    std::optional<CariKarti> cariKarti(const QString &cariKod);

    // Saves an order or a delivery note in one transaction and answers its number; fills each
    // line's NetFiyat. An order whose reference is already in the ERP answers that order's
    // number and writes nothing.
    QString siparisKaydet(int subeKodu, const Baslik &baslik, std::vector<Kalem> &kalemler);
    QString irsaliyeKaydet(int subeKodu, const Baslik &baslik, std::vector<Kalem> &kalemler);

    std::optional<BelgeGoruntusu> belgeOku(BelgeTipi tip, const QString &belgeNo, const QString &cariKod);

private:
    QString belgeNoBelirle(BelgeTipi tip, const QString &verilen);

    QSqlDatabase m_db;
    QString m_kullanici;
};

} // namespace erp
