/*
 * Runs the company-database side of an order transfer: reading an order's header and lines through
 * stored procedures, taking the transfer lock, and recording success or failure. Each method binds
 * the order number, runs one statement and maps result columns to fields by their returned names.
 */
#include "erp/SiparisAktarimDeposu.h"

#include "common/db/SqlSorgu.h"

using db::SqlSorgu;

std::optional<AktarimBasligi> SiparisAktarimDeposu::baslik(int siparisNo) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_SiparisBaslik :siparis_no"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    // An empty result means the procedure returned no header for that order; only the first row is
    // read.
    if (q.bos())
        return std::nullopt;
    AktarimBasligi h;
    h.siparisNo = q.tamsayi(QStringLiteral("siparis_no"));
    h.isKosul = q.mantiksal(QStringLiteral("ISKOSUL"));
    h.cariKodu = q.metin(QStringLiteral("cari_kodu"));
    h.kayitCariKodu = q.metin(QStringLiteral("kayit_carikodu"));
    h.plasiyermi = q.metin(QStringLiteral("plasiyermi"));
    h.plasiyerKodu = q.metin(QStringLiteral("plasiyer_kodu"));
    h.kartPlasiyerKodu = q.metin(QStringLiteral("kart_plasiyer_kodu"));
    h.siparisNot = q.metin(QStringLiteral("siparis_not"));
    h.isNakliye = q.mantiksal(QStringLiteral("ISNAKLIYE"));
    h.nakliyeTutar = q.metin(QStringLiteral("NAKLIYE_TUTAR"));
    h.cariCarpan = q.metin(QStringLiteral("CARICARPAN"));
    h.subeKodu = q.tamsayi(QStringLiteral("SUBE_KODU"));
    h.sevkTipi = q.metin(QStringLiteral("SEVKTIPI"));
    h.sevkFirma = q.metin(QStringLiteral("SEVKFIRMA"));
    return h;
}

QList<AktarimSatiri> SiparisAktarimDeposu::satirlar(int siparisNo) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no "));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    QList<AktarimSatiri> out;
    while (q.sonraki()) {
        AktarimSatiri s;
        s.stokKodu = q.metin(QStringLiteral("STOK_KODU"));
        s.miktar = q.metin(QStringLiteral("MIKTAR"));
        s.depoKodu = q.tamsayi(QStringLiteral("DEPO_KODU"));
        s.kdvOrani = q.metin(QStringLiteral("KDV_ORANI"));
        // Columns isk1 to isk6 fill iskontolar[0] to iskontolar[5].
        for (int i = 0; i < 6; ++i)
            s.iskontolar[i] = q.metin(QStringLiteral("isk%1").arg(i + 1));
        s.brutFiyat = q.metin(QStringLiteral("brutfiyat"));
        const QVariant degisiklik = q.deger(QStringLiteral("DEGISIKLIK_KODU"));
        // A NULL change code leaves the optional empty, which makes the document line use sp_not
        // as its description instead.
        if (!degisiklik.isNull())
            s.degisiklikKodu = degisiklik.toString();
        s.spNot = q.metin(QStringLiteral("sp_not"));
        out << s;
    }
    return out;
}

SiparisAktarimDeposu::Kilit SiparisAktarimDeposu::kilitle(int siparisNo, bool hatalilarDahil) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisAktarimKilidi(:siparis_no, :HATALILAR) as durum"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo).bagla(QStringLiteral("HATALILAR"), hatalilarDahil);
    q.ac();
    // The returned integer maps straight onto Kilit: 0 Hazir, 1 Beklemiyor, 2 Kilitli, 3
    // MuhasebeOnayiYok, 4 BaskasiAktariyor.
    return static_cast<Kilit>(q.tamsayi(QStringLiteral("durum")));
}

bool SiparisAktarimDeposu::aktarildi(int siparisNo, const QString &cevap, const QString &entegreNo) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisAktarildi(:siparis_no, :siparis_yanit, :entegre_no) as adet"));
    // A null answer is bound as an empty string rather than as NULL.
    q.bagla(QStringLiteral("siparis_no"), siparisNo)
        .bagla(QStringLiteral("siparis_yanit"), cevap.isNull() ? QStringLiteral("") : cevap)
        .bagla(QStringLiteral("entegre_no"), entegreNo);
    q.ac();
    // Any count other than exactly one, including zero, returns false and is left to the caller to
    // treat as failure.
    return q.tamsayi(QStringLiteral("adet")) == 1;
}

bool SiparisAktarimDeposu::hataliIsaretle(int siparisNo, const QString &hata) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisAktarimHatasi(:siparis_no, :HATAACK) as adet"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo).bagla(QStringLiteral("HATAACK"), hata);
    q.ac();
    // The same rule: only a count of exactly one is success.
    return q.tamsayi(QStringLiteral("adet")) == 1;
}
