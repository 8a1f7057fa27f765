/*
 * Reads and changes one order for the order window, over the connection held in m_db. The reads
 * (baslik, plasiyerler, cariBakiyesi, puanToplamlari) map a procedure's or query's rows into plain
 * values. The lines are not read here: satirSql and satirBaglamalari only supply the statement
 * text and its binding, and the lines grid opens them. Each change calls one database function
 * that answers a count as adet. The method reports success only when that count is exactly 1.
 */
#include "orders/SiparisDetayDeposu.h"

#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

using db::SqlSorgu;

std::optional<SiparisBasligi> SiparisDetayDeposu::baslik(int siparisNo) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_SiparisBaslik :siparis_no"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    // No row means the order number is unknown, so the result is nullopt rather than an empty
    // header.
    if (q.bos())
        return std::nullopt;
    SiparisBasligi b;
    b.isKosul = q.mantiksal(QStringLiteral("ISKOSUL"));
    b.siparisNo = q.tamsayi(QStringLiteral("siparis_no"));
    b.cariKodu = q.metin(QStringLiteral("cari_kodu"));
    b.cariIsim = q.metin(QStringLiteral("cari_isim"));
    b.kayitCariKodu = q.metin(QStringLiteral("kayit_carikodu"));
    b.tarih = q.deger(QStringLiteral("tarih")).toDateTime();
    b.plasiyermi = q.metin(QStringLiteral("plasiyermi"));
    b.plasiyerKodu = q.metin(QStringLiteral("plasiyer_kodu"));
    b.kartPlasiyerKodu = q.metin(QStringLiteral("kart_plasiyer_kodu"));
    b.muhasebeOnay = q.metin(QStringLiteral("muhasebe_onay"));
    b.kosulKodu = q.metin(QStringLiteral("kosul_kodu"));
    b.siparisNot = q.metin(QStringLiteral("siparis_not"));
    b.isNakliye = q.mantiksal(QStringLiteral("ISNAKLIYE"));
    b.nakliyeTutar = q.metin(QStringLiteral("NAKLIYE_TUTAR"));
    // The branch code is read as an integer here, while SevkiyatYeri keeps it as text.
    b.subeKodu = q.tamsayi(QStringLiteral("SUBE_KODU"));
    b.depoKodu = q.tamsayi(QStringLiteral("DEPO_KODU"));
    b.adres1 = q.metin(QStringLiteral("ADRES1"));
    b.il = q.metin(QStringLiteral("IL"));
    b.ilce = q.metin(QStringLiteral("ILCE"));
    b.brutToplam = q.metin(QStringLiteral("brut_toplam"));
    b.iskonto = q.metin(QStringLiteral("iskonto"));
    b.satirIskonto = q.metin(QStringLiteral("satir_isk"));
    b.araToplam = q.metin(QStringLiteral("aratoplam"));
    b.kdv = q.metin(QStringLiteral("kdv"));
    b.genelToplam = q.metin(QStringLiteral("genel_toplam"));
    b.sevkTipi = q.metin(QStringLiteral("SEVKTIPI"));
    b.sevkFirma = q.metin(QStringLiteral("SEVKFIRMA"));
    b.onaylanmis = q.metin(QStringLiteral("onaylanmis"));
    b.kilitli = q.metin(QStringLiteral("kilitli"));
    return b;
}

QString SiparisDetayDeposu::satirSql() { return QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"); }

QList<grid::SatirModeli::Baglama> SiparisDetayDeposu::satirBaglamalari(int siparisNo)
{
    // One binding, named after the single placeholder of satirSql. For example, order 1042 gives
    // {("siparis_no", 1042)}.
    return {{QStringLiteral("siparis_no"), siparisNo}};
}

QList<QPair<QString, QString>> SiparisDetayDeposu::plasiyerler() const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_GetPlasiyer"));
    q.ac();
    QList<QPair<QString, QString>> out;
    while (q.sonraki())
        out.append({q.metin(QStringLiteral("PLASIYER_KODU")), q.metin(QStringLiteral("PLASIYER_ACIKLAMA"))});
    return out;
}

CariBakiyesi SiparisDetayDeposu::cariBakiyesi(const QString &cariKodu) const
{
    // Debit and credit are each summed over all of the account's movements. A sum of 0 or below is
    // reported as 0. With no movements the sum is null, null > 0 is not true, and the else branch
    // also gives 0.
    SqlSorgu q(m_db, QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC \n"
                                    ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK \n"
                                    " from tblcahar where cari_kod=:cari_kod"));
    q.bagla(QStringLiteral("cari_kod"), cariKodu);
    q.ac();
    if (q.bos())
        return {};
    // For example, debit sums of 1500 and credit sums of 400 give {1500, 400}, which bakiye()
    // turns into 1100.
    return {q.ondalik(QStringLiteral("TBORC")), q.ondalik(QStringLiteral("TALACAK"))};
}

QPair<double, double> SiparisDetayDeposu::puanToplamlari(int siparisNo) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_SiparisPuan :siparis_no"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    // The first value is the net total and the second the purchase total, in the order marj(net,
    // alis) takes them.
    return {q.ondalik(QStringLiteral("nettoplam")), q.ondalik(QStringLiteral("alistoplam"))};
}

bool SiparisDetayDeposu::satirSil(int inckeyno) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisSatirSil(:inckeyno) as adet"));
    q.bagla(QStringLiteral("inckeyno"), inckeyno);
    q.ac();
    // Any count other than 1, such as 0 for a line already gone, is reported as false.
    return q.tamsayi(QStringLiteral("adet")) == 1;
}

bool SiparisDetayDeposu::satirGuncelle(const SatirGuncellemesi &g) const
{
    // onayla() is called only after the count has been read. If ac() throws db::DbError, it is
    // never reached.
    db::IslemKorumasi islem(m_db);
    // Each argument is cast to numeric in SQL, so the exact decimal text of SatirGuncellemesi is
    // parsed by the database and never passes through a double.
    SqlSorgu q(m_db, QStringLiteral(
        "select ap_SiparisSatirGuncelle(:inckeyno, cast(:miktar as numeric), cast(:ISK1 as numeric), "
        "cast(:ISK2 as numeric), cast(:ISK3 as numeric), cast(:ISK4 as numeric), cast(:ISK5 as numeric), "
        "cast(:ISK6 as numeric), cast(:BRUTFIYAT as numeric)) as adet"));
    q.bagla(QStringLiteral("inckeyno"), g.inckeyno).bagla(QStringLiteral("miktar"), g.miktar);
    // ISK1 to ISK6 take iskontolar[0] to iskontolar[5] in order.
    for (int i = 0; i < 6; ++i)
        q.bagla(QStringLiteral("ISK%1").arg(i + 1), g.iskontolar[i]);
    // An unchanged gross price is bound as a null QVariant typed as a string. cast(null as
    // numeric) then stays null for the function.
    q.bagla(QStringLiteral("BRUTFIYAT"), g.brutFiyat ? QVariant(*g.brutFiyat) : QVariant(QMetaType(QMetaType::QString)));
    q.ac();
    const bool degisti = q.tamsayi(QStringLiteral("adet")) == 1;
    islem.onayla();
    return degisti;
}

bool SiparisDetayDeposu::muhasebeOnay(int siparisNo) const
{
    // Like satirSil, only a count of 1 means the approval was written. The same holds for
    // siparisSil below.
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisMuhasebeOnay(:siparis_no) as adet"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    return q.tamsayi(QStringLiteral("adet")) == 1;
}

bool SiparisDetayDeposu::siparisSil(int siparisNo) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_SiparisSil(:siparis_no) as adet"));
    q.bagla(QStringLiteral("siparis_no"), siparisNo);
    q.ac();
    return q.tamsayi(QStringLiteral("adet")) == 1;
}
