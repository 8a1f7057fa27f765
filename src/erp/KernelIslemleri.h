#pragma once

#include "erp/ErpKernel.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// An operation that was stopped after its message had been shown: callers end what they are
// doing without a further message.
class SessizDurdurma : public std::exception {
public:
    const char *what() const noexcept override { return "stopped after a message"; }
};

// The wrappers through which the order transfer and the order merging reach the ERP kernel,
// always in this order: KernelCreate, SirketCreate, the work, SirketClose, KernelClose (the
// last two also after a failure; `oturum` does exactly that). Each reports the kernel's
// failures as the ERP contract fixes:
// - KernelCreate: "NetopenX ayarları bulunamıyor..." + text, the waiting window hidden, ARun
//   false, then a silent stop;
// - SirketCreate: "Netsis Hata : " + text, then a silent stop;
// - GetFaturaNo: raises "Numara Alınamadı. Hata mesaji: %s";
// - SiparisBas: "Hata: " + text, and returns normally;
// - KernelClose: "NetopenX Hata..." + text, then a silent stop.
// Messages go through MesajGoster. The functions belong to the user-interface thread.
class KernelIslemleri {
public:
    // Every call's name as it is made (diagnostics and tests); empty removes the listener.
    static void izleyiciKur(std::function<void(const QString &)> izleyici);
    // Hides the waiting window after a failed KernelCreate (the main window installs it).
    static void bekleyenPencereGizleyiciKur(std::function<void()> gizleyici);

    // The kernel over the ERP database of the company settings (host, user, password and
    // database name), beside the company connection.
    static std::unique_ptr<erp::Kernel> KernelCreate(bool &ARun);
    static std::unique_ptr<erp::Kernel> KernelCreate(bool &ARun, const erp::KernelAyarlari &ayarlar);
    // Opens the company of a branch as the current user's ERP user.
    static std::unique_ptr<erp::Sirket> SirketCreate(erp::Kernel *AKernel, int ASubeKodu);
    static std::unique_ptr<erp::Sirket> SirketCreate(erp::Kernel *AKernel, int ASubeKodu, const QString &kullanici,
                                                     const QString &sifre);
    // The next order number (document type 7) of a series. Throws erp::Hata.
    static QString GetFaturaNo(erp::Kernel *AKernel, erp::Sirket *ASirket, const QString &sSeri);
    // Whether the branch prices documents under conditions.
    static bool KosulKontrol(erp::Kernel *AKernel, erp::Sirket *ASirket, int ASubeKodu);
    // Prints the order document of the customer.
    static void SiparisBas(erp::Kernel *AKernel, erp::Sirket *ASirket, const QString &sCariKodu,
                           const QString &sSiparisNo);
    static void SirketClose(std::unique_ptr<erp::Sirket> &ASirket);
    static void KernelClose(std::unique_ptr<erp::Kernel> &AKernel);

    // Runs `is` between the opening and the closing calls, in the fixed order; the closing
    // calls run also when `is` or an opening call fails. Failures of `is` reach the caller
    // after the closing calls; a failed opening call ends in SessizDurdurma.
    static void oturum(int subeKodu, const std::function<void(erp::Kernel &, erp::Sirket &)> &is);
    static void oturum(const erp::KernelAyarlari &ayarlar, int subeKodu, const QString &kullanici,
                       const QString &sifre, const std::function<void(erp::Kernel &, erp::Sirket &)> &is);
};

// The kernel a caller works with: that of the company settings with the logged-in user's ERP
// user, or one given with its user (tests, benchmarks).
class KernelSecimi {
public:
    void kur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre)
    {
        m_ayarlar = ayarlar;
        m_kullanici = kullanici;
        m_sifre = sifre;
    }
    // KernelIslemleri::oturum with the chosen kernel.
    void oturum(int subeKodu, const std::function<void(erp::Kernel &, erp::Sirket &)> &is) const
    {
        if (m_ayarlar)
            KernelIslemleri::oturum(*m_ayarlar, subeKodu, m_kullanici, m_sifre, is);
        else
            KernelIslemleri::oturum(subeKodu, is);
    }

private:
    std::optional<erp::KernelAyarlari> m_ayarlar;
    QString m_kullanici, m_sifre;
};
