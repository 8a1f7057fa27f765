#pragma once

#include "finance/YaslandirmaDeposu.h"
#include "reports/RaporSablonu.h"
#include "shell/AlanBaglami.h"

#include <QDate>
#include <functional>
#include <memory>

class QWidget;
namespace rapor { class VeriKaynagi; }

// The printed aging of one customer (YaslandirmaRaporu, template YaslandirmaReport): its open
// debts with due dates, days late and the running total, the total debt, the average delay
// and the acceptable payment date. Started from the finance page, the regional list, the
// collection window and the order windows.
class YaslandirmaRaporu {
public:
    static const QString bosMesaji;   // "Müşterinin borcu bulunmamaktadır."

    // The template: A4 portrait, 10 mm margins, Arial.
    static rapor::RaporSablonu sablon();

    // The report's variables. KOSUL (the condition code) only for representatives and staff;
    // OdemeTarihi empty when the database gave no date; Tarih the day of the aging.
    static rapor::Degiskenler degiskenler(const YaslandirmaSonucu &sonuc, const QString &cariKodu, bool temsilci,
                                          const QString &firmaUnvan, const QDate &tarih);

    // Reads the aging of `cariKodu` (today's, or as it stood at the end of `tarih`). Without
    // open debt it says "Müşterinin borcu bulunmamaktadır." and shows nothing; otherwise the
    // report opens in the preview. Answers whether it was shown. Throws db::DbError.
    static bool goster(const AlanBaglami &baglam, const QString &cariKodu, const QDate &tarih = QDate(),
                       QWidget *parent = nullptr);
    // The same, telling a database error ("Hata : ...") instead of throwing it.
    static bool gosterHataSoyle(const AlanBaglami &baglam, const QString &cariKodu, const QDate &tarih = QDate(),
                                QWidget *parent = nullptr);

    // Shows a laid-out report; the program uses the preview window, the tests their own.
    using Onizleyici = std::function<void(const rapor::RaporSablonu &, std::unique_ptr<rapor::VeriKaynagi>,
                                          const rapor::Degiskenler &, QWidget *)>;
    static void onizleyiciKur(Onizleyici onizleyici);
};
