#pragma once

#include "orders/SepetDeposu.h"
#include "orders/SiparisDeposu.h"
#include "shell/AlanBaglami.h"

#include <QObject>
#include <QSqlDatabase>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

// What placing an order needs from the basket tab. Missing functions are skipped; a missing
// scope means "Tüm Sepet", a missing shipping place refuses the order.
struct SiparisSepeti {
    std::function<void()> onayYaz;                          // write a pending "Onay" edit
    std::function<bool()> tumSepet;                         // scope "Tüm Sepet"
    std::function<QString()> notlar;                        // "Notlar"
    std::function<std::optional<SevkiyatYeri>()> sevkiyatYeri;
    std::function<void()> notlariTemizle;
    std::function<void()> sepetiYenile;
};

// What the "Sipariş Bilgi" dialog hands back.
struct SiparisBilgisi {
    QString sevkFirma;   // the shipping type's text
    QString sevkTipi;    // "BVAR" / "BYOK", empty when balance tracking is not shown
};

// "Sipariş Gönder" without windows: the checks in their order (each refusal with its message
// and nothing written), the payment-first request, the order information, ap_SiparisKaydetDepo.
// Questions go through OnayAl, messages through MesajGoster. Database errors of the reading
// and payment calls are thrown (db::DbError); an error of the saving call is told.
class SiparisAkisi {
public:
    enum class Sonuc {
        Kaydedildi,     // the order was saved
        Reddedildi,     // a check refused it (its message was shown)
        Vazgecildi,     // the user said "Hayır" or closed the information dialog
        OdemeIstegi,    // the customer pays first: a payment request was registered
        Kaydedilemedi   // the database refused to save it (its message was shown)
    };

    SiparisAkisi(const AlanBaglami &baglam, SiparisSepeti sepet);

    // Overdue-debt warning (a warning only); empty: none.
    std::function<void()> vadeUyarisi;
    // The order information; empty answer: cancelled. Default: the "Sipariş Bilgi" dialog.
    std::function<std::optional<SiparisBilgisi>(const QSqlDatabase &db, const TProgramUser &user, bool bakiyeTakibi)>
        bilgiAl;
    // Opens the payment page for a registered request; empty: there is no payment page yet,
    // and the user is told so.
    std::function<void(int odemeNo, const QUrl &adres)> sanalPosAc;
    // The parent of the dialogs.
    QWidget *ebeveyn = nullptr;

    Sonuc calistir();

    int siparisNo() const { return m_siparisNo; }
    int odemeNo() const { return m_odemeNo; }
    bool nakliye() const { return m_nakliye; }

    // The payment address of a request: SanalPosUrl + "Home/IndexNewLite?SiparisOnNo=" + number;
    // invalid unless the base is an http or https address.
    static QUrl odemeAdresi(const QString &sanalPosUrl, int odemeNo);

private:
    Sonuc reddet(const QString &mesaj);
    Sonuc odemeIstegi(double tutar, const SevkiyatYeri &yer);
    Sonuc kaydet(const SiparisBilgisi &bilgi, const SevkiyatYeri &yer);
    bool tumSepet() const { return !m_sepet.tumSepet || m_sepet.tumSepet(); }
    QString notlar() const { return m_sepet.notlar ? m_sepet.notlar() : QString(); }
    QString gonderenId() const;
    SepetOzeti sepetOzeti() const;
    SiparisIstegi istek(const SevkiyatYeri &yer) const;

    AlanBaglami m_baglam;
    SiparisSepeti m_sepet;
    bool m_nakliye = false;
    int m_siparisNo = 0;
    int m_odemeNo = 0;
};

// The basket tab's "Sipariş Gönder" (actHemenSiparis). After a saved order the basket is
// reloaded (through SiparisSepeti) and siparisKaydedildi is emitted.
class SiparisGonder : public QObject {
    Q_OBJECT
public:
    explicit SiparisGonder(QObject *parent = nullptr);

    void sepetKur(const SiparisSepeti &sepet) { m_sepet = sepet; }
    void vadeUyarisiKur(std::function<void()> uyari) { m_vadeUyarisi = std::move(uyari); }
    void sanalPosKur(std::function<void(int, const QUrl &)> ac) { m_sanalPos = std::move(ac); }

    // Runs the whole flow; true when the order was saved. Database errors are told.
    bool calistir(const AlanBaglami &baglam, QWidget *parent = nullptr);

signals:
    void siparisKaydedildi(int siparisNo);
    void odemeIstegiKaydedildi(int odemeNo);

private:
    SiparisSepeti m_sepet;
    std::function<void()> m_vadeUyarisi;
    std::function<void(int, const QUrl &)> m_sanalPos;
};
