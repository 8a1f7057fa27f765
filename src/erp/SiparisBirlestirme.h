#pragma once

#include "erp/ErpKernel.h"
#include "erp/KernelIslemleri.h"
#include "erp/SiparisBirlestirmeDeposu.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class TProperties;

// "İrsaliye Oluştur" of the order merging: the chosen open order lines of one customer become
// one ERP delivery note (type 2) through the kernel. The company-database writes of the run
// (waiting web-order entries removed, "SEVK" decisions closed) form one transaction that is
// committed only after the kernel saved the note; a failure before that rolls them back.
class SiparisBirlestirme {
public:
    struct Ayarlar {
        bool seriOtomatik = false;      // SERIOTOGELSIN
        bool projeAktif = false;        // IS_PROJE
        QString projeKodu;              // PROJE_KODU
        bool ozelDizayn = false;        // IRSALIYE_OZELDIZAYN: print the control sheet
        static Ayarlar sirketten(const TProperties &p);
    };

    // What the window holds when "İrsaliye Oluştur" is pressed.
    struct Istek {
        bool listeAcik = false;
        int listeSatirSayisi = 0;
        QString cariKodu;
        std::optional<BirlestirmeCarisi> cari;   // kept from leaving "Cari Kodu"
        QString irsaliyeNo;
        QDate tarih;
        bool basim = false;
        QString seri;
        QString sube;
        bool kararlardan = false;               // "Sipariş Bakiye İşlemlerindekini getir"
        std::optional<QStringList> ekAlanlar;   // the order's ACIK1 … ACIK14
        QList<BirlestirmeSatiri> secilenler;     // in selection order
    };

    // Where the window puts the focus after a check stopped the run.
    enum class Odak { Yok, SiparisNo, CariKodu, IrsaliyeNo };
    enum class Sonuc {
        Durdu,         // a check stopped it (focus, perhaps a message); nothing was asked
        Vazgecildi,    // the question was answered "Hayır"
        Olusturuldu,   // the note is in the ERP
        Basarisiz,     // told as "Netsis Uyari Mesajı: …"; nothing of the company database stays
        Durduruldu     // the kernel could not be reached (told by the kernel's wrappers)
    };
    struct Cevap {
        Sonuc sonuc = Sonuc::Durdu;
        Odak odak = Odak::Yok;
        QString irsaliyeNo;
        // The user confirmed: the window empties its boxes whatever the outcome.
        bool onaylandi() const { return sonuc != Sonuc::Durdu && sonuc != Sonuc::Vazgecildi; }
    };

    // `kapatan`: the PlasiyerKodu that closes decisions.
    SiparisBirlestirme(const QSqlDatabase &sirket, const Ayarlar &ayarlar, const QString &kapatan);

    // The kernel's settings and the ERP user instead of those of the company settings and the
    // logged-in user (tests, benchmarks).
    void kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre);
    void kernelKur(const KernelSecimi &secim) { m_kernel = secim; }
    // Prints the control sheet of a saved note ("Basım" with IRSALIYE_OZELDIZAYN); throws on
    // failure. Without one the control sheet cannot be printed and that is told.
    void kontrolFisiKur(std::function<void(const QString &irsaliyeNo, const QString &cariKodu)> yazici)
    {
        m_kontrolFisi = std::move(yazici);
    }
    // Called after the kernel saved the note and before the company database commits (tests
    // make the run fail there).
    void kayitSonrasiKur(std::function<void(const QString &irsaliyeNo)> kanca) { m_kayitSonrasi = std::move(kanca); }

    Cevap olustur(const Istek &istek);

    // The sum of NETTUTAR of the rows, and its caption under the grid.
    static double secimToplami(const QList<BirlestirmeSatiri> &satirlar);
    static QString toplamMetni(double toplam);

private:
    void belgeyiKur(erp::Belge &b, const Istek &istek, bool kosul, const QString &no);
    // "Basım": the kernel's print of the note, or the control sheet; a failure is told and
    // the saved note stays.
    void yazdir(erp::Sirket &s, const QString &no, const QString &cariKodu);

    QSqlDatabase m_sirket;
    Ayarlar m_ayarlar;
    QString m_kapatan;
    KernelSecimi m_kernel;
    std::function<void(const QString &, const QString &)> m_kontrolFisi;
    std::function<void(const QString &)> m_kayitSonrasi;
};
