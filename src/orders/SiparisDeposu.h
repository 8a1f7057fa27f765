#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// A shipping place ("Sevkiyat Yeri"): a branch and its warehouse. The branch code is kept
// whole (not cut from a joined text).
struct SevkiyatYeri {
    QString baslik;      // SUBE_ADI
    QString subeKodu;    // SUBE_KODU as text
    int depoKodu = 0;    // DEPO_KODU
};

// A shipping type the customer may choose ("Sipariş Bilgi").
struct SevkTipi {
    QString tip, aciklama, detay;
};

// What an order, or a payment request before it, is made of besides the marked basket lines.
struct SiparisIstegi {
    QString cariKodu;
    QString plasiyermi;     // "E" / "H"
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;       // scope "Tüm Sepet"
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    QString gonderenId;
    bool nakliye = false;
    QString subeKodu;
    int depoKodu = 0;
};

// Whether the customer pays before the order, and how much.
struct OdemeYonlendirmesi {
    bool odemeOnce = false;
    double tutar = 0;
};

// The result of saving an order: the database's message and the order number.
struct SiparisKaydi {
    QString mesaj;
    int siparisNo = 0;
};

// The statements of placing an order. Values are always bound; each throws db::DbError.
class SiparisDeposu {
public:
    // The shipping places: TB_SUBELER when the company works with several branches,
    // otherwise the one place of TB_AYARLAR.
    static QList<SevkiyatYeri> sevkiyatYerleri(const QSqlDatabase &db, bool cokluSube);
    // ap_CariSepetSevkTipiGetir.
    static QList<SevkTipi> sevkTipleri(const QSqlDatabase &db, const QString &cariKodu, bool temsilci);
    // ap_OdemeyeYonlendir.
    static OdemeYonlendirmesi odemeyeYonlendir(const QSqlDatabase &db, const QString &cariKodu, double tutar,
                                                bool nakliye, bool plasiyer);
    // ap_OdemeIstekKaydet: answers the request number.
    static int odemeIstegiKaydet(const QSqlDatabase &db, const SiparisIstegi &istek, double tutar);
    // ap_SiparisKaydetDepo.
    static SiparisKaydi siparisKaydet(const QSqlDatabase &db, const SiparisIstegi &istek);
};
