#pragma once

#include "common/grid/SatirModeli.h"
#include "reports/VeriKaynagi.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

// Debit and credit totals of a statement, in kuruş.
struct CariToplamlar {
    qint64 borc = 0;
    qint64 alacak = 0;
};

// The printed statement: its rows (date, document, due date, debit, credit, running balance,
// description) and what the report's header and footer need.
struct CariDokumu {
    std::unique_ptr<rapor::BellekVeriKaynagi> satirlar;
    CariToplamlar toplamlar;
    QString isim, adres, il, ilce, tel;
    bool bos() const { return !satirlar || satirlar->satirSayisi() == 0; }
};

// The statements of the account screens ("Cari Hareket", "Beklemedeki Evrak Listesi", the
// printed statement and the start-up warning) on the company connection. Values are always
// bound; every failure throws db::DbError (a customer the caller may not serve: SQLSTATE 42501).
class CariHareketDeposu {
public:
    explicit CariHareketDeposu(const QSqlDatabase &db) : m_db(db) {}

    // ap_CariHareket into the statement grid's rows, read to the end (time-out 90 s). The
    // totals come from the first row; 0 when there is none.
    CariToplamlar hareketleriAc(grid::SatirModeli &satirlar, const QString &cariKodu) const;
    // EXEC ap_GetAylikBorc :CARIKOD into the monthly summary.
    void aylikBorcAc(grid::SatirModeli &satirlar, const QString &cariKodu) const;
    // ap_CariHareketDokumu (time-out 90 s).
    CariDokumu dokum(const QString &cariKodu) const;
    // EXEC ap_OncekiSeneCariHareket :CARIKOD: the previous year's rows, same fields as dokum.
    std::unique_ptr<rapor::BellekVeriKaynagi> oncekiSeneHareketleri(const QString &cariKodu) const;
    // EXEC ap_OncekiSeneCariToplam :CARIKOD: debit (column 0) and credit (column 1).
    CariToplamlar oncekiSeneToplami(const QString &cariKodu) const;
    // EXEC ap_CekSenet :CARIKOD / EXEC ap_CekSenet_BuGun :CARIKOD into the documents grid.
    void cekSenetAc(grid::SatirModeli &satirlar, const QString &cariKodu) const;
    void bugunVadeliAc(grid::SatirModeli &satirlar, const QString &cariKodu) const;

    // The password typed before the statement is shown, checked by the database against the
    // customer's terminal password (ap_HesapSifreKontrol; the digest goes as a protocol
    // parameter). Answers SONUC: 0 right, 2 nothing to compare, 5 too many tries, 7 wrong.
    int hesapSifresiKontrol(const QString &sifre) const;

    // The fields of the printed statement's rows.
    static QStringList dokumAlanlari();

private:
    std::unique_ptr<rapor::BellekVeriKaynagi> satirlariOku(const QString &sql, const QString &cariKodu,
                                                           CariDokumu *dokum) const;

    QSqlDatabase m_db;
};
