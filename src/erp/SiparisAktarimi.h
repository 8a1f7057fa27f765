#pragma once

#include "erp/ErpKernel.h"
#include "erp/KernelIslemleri.h"
#include "erp/SiparisAktarimDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TProperties;

// A waiting order becomes an ERP order document (type 7) through the kernel: one order from
// the order window ("Netsis'e Aktar", number, date, representative and series as typed), or
// the selected rows of the waiting-order list ("Netsis'e Aktar ve Yazdır", automatic numbers,
// today). Both build the document the same way (belgeyiKur) and then mark the order with the
// number read back.
//
// The order is locked in the company database for the whole transfer, so two staff members
// never send the same order; the ERP keeps one document per order (its reference), so a
// transfer repeated after a failure between the ERP's save and the order's mark (a crash, a
// lost connection) finds the first document and marks the order with its number.
class SiparisAktarimi {
public:
    // The company key whose order documents carry the ordering system's mark in ACIK12.
    static constexpr const char *BayiIsaretliSirket = "Anadolu";

    struct Ayarlar {
        bool kdvDahil = false;          // KDVDAHIL
        bool projeAktif = false;        // IS_PROJE
        QString projeKodu;              // PROJE_KODU
        QString seriNo;                 // SERINO
        bool seriOtomatik = false;      // SERIOTOGELSIN
        bool plasiyerDegisir = false;   // ISPLSCHANGE
        bool yazdirma = true;           // not NETSISAKTARIM_YAZDIRMA
        bool hatadaDevam = false;       // NETSISAKTARIM_HATAGEC
        // One company's ERP reports pick the documents of this program by ACIK12 = "E".
        bool bayiIsareti = false;
        static Ayarlar sirketten(const TProperties &p);
    };

    // One order from the order window.
    struct PencereIstegi {
        int siparisNo = 0;
        QString belgeNo;
        QDate tarih;
        QString plasiyerKodu;   // used when the company lets staff choose it
        QString seri;
        QString cevap;
        bool basim = false;
    };
    enum class Sonuc { Aktarildi, Reddedildi, Basarisiz, Durduruldu };
    struct PencereCevabi {
        Sonuc sonuc = Sonuc::Durduruldu;
        QString belgeNo;        // read back; after a failure the number that was tried
    };

    struct TopluSatir {
        int siparisNo = 0;
        QString kilitli;
    };
    struct TopluOzet {
        QList<int> aktarilan;
        QList<int> hatali;
        QList<int> atlanan;          // locked, no longer waiting, or without accounting approval
        bool durduruldu = false;     // stopped by a failure or an unreachable ERP
        bool calisti = false;        // the user confirmed and rows were worked on
    };

    SiparisAktarimi(const AlanBaglami &baglam, const Ayarlar &ayarlar);

    // The ERP kernel's settings and the ERP user, instead of those of the company settings
    // and the logged-in representative (tests, benchmarks).
    void kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre);
    // Called after the ERP saved an order's document and before the order is marked (tests
    // make the transfer fail there, as a crash would).
    void kayitSonrasiKur(std::function<void(int siparisNo, const QString &belgeNo)> kanca)
    {
        m_kayitSonrasi = std::move(kanca);
    }

    // "Netsis'e Aktar" from the order window after its own checks and question.
    PencereCevabi pencereden(const PencereIstegi &istek);
    // "Netsis'e Aktar ve Yazdır": the checks, the question, each row, the end.
    TopluOzet toplu(const QList<TopluSatir> &satirlar);

    // The document of an order: the header and line mapping of the transfer.
    static void belgeyiKur(erp::Belge &belge, const AktarimBasligi &h, const QList<AktarimSatiri> &satirlar,
                           const QString &belgeNo, const QDate &tarih, const QString &plasiyerKodu, bool kosulModu,
                           const Ayarlar &ayarlar);

private:
    // Builds, saves and marks one order inside the caller's transaction; answers the number.
    QString aktar(erp::Kernel &k, erp::Sirket &s, const AktarimBasligi &h, const QList<AktarimSatiri> &satirlar,
                  const QString &belgeNo, const QDate &tarih, const QString &plasiyerKodu, const QString &cevap,
                  QString &denenen);

    AlanBaglami m_baglam;
    Ayarlar m_ayarlar;
    KernelSecimi m_kernel;
    std::function<void(int, const QString &)> m_kayitSonrasi;
};
