#pragma once

#include "common/grid/SatirModeli.h"
#include "orders/SiparisEkleKurallari.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class TProgramUser;

// A basket scope: the customer, the current user and terminal, and whether every line of the
// customer counts ("Tüm Sepet") or only the lines this user wrote on this terminal
// ("Kullanıcı Sepeti").
struct SepetKapsami {
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;

    static SepetKapsami kullanicidan(const TProgramUser &u, bool tumu);
};

// The basket line of a product as the add dialog finds it.
struct SepetSatiri {
    int inckeyno = 0;
    double miktar = 0;
    double cepIsk = 0;
    double ozelFiyat = 0;
    QString kayitId;
    QString spNot;
};

// What the add dialog writes into a line.
struct SepetYazimi {
    QString cariKodu;
    QString stokKodu;
    double miktar = 0;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    double cepIsk = 0;
    QString kayitId;
    QString spNot;
    double ozelFiyat = 0;
};

// The basket's totals in kuruş, as the database computed them over the marked lines.
struct SepetToplamlari {
    qint64 brut = 0;
    qint64 iskonto = 0;        // all discounts
    qint64 satirIskonto = 0;   // the line-discount part
    qint64 kdv = 0;
    qint64 araToplam() const { return brut - iskonto; }
    qint64 genelToplam() const { return brut - iskonto + kdv; }
};

struct KarsilanabilirToplam {
    qint64 toplam = 0;
    qint64 kdv = 0;
    qint64 genelToplam() const { return toplam + kdv; }
};

// The basket of a scope as the database prices it: its lines, the marked ones and the grand
// total of the marked lines.
struct SepetOzeti {
    int satirAdedi = 0;
    int isaretliAdet = 0;
    double genelToplam = 0;
};

qint64 kurus(const QVariant &tutar);

// The statements of the basket and of the add operation on the company connection. Values
// are always bound; every failure throws db::DbError.
class SepetDeposu {
public:
    explicit SepetDeposu(const QSqlDatabase &db) : m_db(db) {}

    // ap_Sepet as the basket grid opens it, and its values.
    static QString sepetSql();
    static QList<grid::SatirModeli::Baglama> sepetBaglamalari(const SepetKapsami &k);
    // The totals carried on the first row of an ap_Sepet result (all 0 when it has none).
    static SepetToplamlari toplamlar(const grid::SatirModeli &sepet);

    // The same statement read through for its summary.
    SepetOzeti ozet(const SepetKapsami &k) const;

    // ap_StokBilgiGetir: the product's facts for the customer; none for an unknown product.
    std::optional<TStokBilgi> stokBilgisi(const QString &stokKodu, const QString &cariKodu) const;
    // ap_BekleyenSiparisMiktar: the customer's open order quantity of the product.
    double bekleyenSiparis(const QString &stokKodu, const QString &cariKodu) const;
    // The customer's basket line of the product, if any.
    std::optional<SepetSatiri> sepetSatiri(const QString &stokKodu, const QString &cariKodu) const;
    void ekle(const SepetYazimi &y) const;
    // Answers the number of lines changed: 0 when the line is gone.
    int guncelle(const SepetYazimi &y, int inckeyno) const;

    KarsilanabilirToplam karsilanabilir(const SepetKapsami &k) const;
    void kapsamiSil(const SepetKapsami &k) const;
    void satirSil(int inckeyno) const;
    void kapsamiIsaretle(const SepetKapsami &k, bool onay) const;
    void satirIsaretle(int inckeyno, const QString &cariKodu, bool onay) const;
    // ap_SiparisBakiyeSepeteEkle: 0 when the balance went into the basket (with its
    // cancellation record), 1 when the basket already holds the product (nothing written).
    int siparisBakiyesiEkle(const QString &cariKodu, const QString &stokKodu, const QString &fisNo,
                            double kalanMiktar) const;

private:
    QSqlDatabase m_db;
};
