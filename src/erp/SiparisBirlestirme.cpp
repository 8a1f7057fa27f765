/*
 * Turns the chosen open order lines of one customer into one ERP delivery note and reports how the
 * run ended. olustur first runs the window's checks and the confirmation question. It then opens a
 * guard on the company connection and a kernel session. Inside them it fetches a number when none
 * was typed and series are automatic, has belgeyiKur fill the note (which writes to the company
 * database through that same guarded connection), lets the kernel save it, runs the after-save
 * hook, and only then commits. Printing comes after the commit.
 */
#include "erp/SiparisBirlestirme.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/db/IslemKorumasi.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "erp/KernelIslemleri.h"
#include "shell/HataIsleyici.h"

namespace {

QString uyariMetni(const QString &hata) { return QStringLiteral("Netsis Uyari Mesajı: %1").arg(hata); }

// A row counts only when its quantity to deliver is above zero; rows at zero or below are left out
// of both the total check and the note.
bool teslimEdilir(const BirlestirmeSatiri &s) { return erp::Sayi::metinden(s.kesilecekMiktar).deger() > 0; }

// Adds only the deliverable quantities. For example, rows with 3, 0 and -2 give 3. This lets
// olustur stop when nothing can be delivered.
double teslimToplami(const QList<BirlestirmeSatiri> &satirlar)
{
    double t = 0;
    for (const BirlestirmeSatiri &s : satirlar) {
        if (teslimEdilir(s))
            t += erp::Sayi::metinden(s.kesilecekMiktar).deger();
    }
    return t;
}

} // namespace

SiparisBirlestirme::Ayarlar SiparisBirlestirme::Ayarlar::sirketten(const TProperties &p)
{
    Ayarlar a;
    a.seriOtomatik = p.SeriOtomatik;
    a.projeAktif = p.ProjeAktif;
    a.projeKodu = p.ProjeKodu;
    a.ozelDizayn = p.IrsaliyeOzelBasim;
    return a;
}

SiparisBirlestirme::SiparisBirlestirme(const QSqlDatabase &sirket, const Ayarlar &ayarlar, const QString &kapatan)
    : m_sirket(sirket), m_ayarlar(ayarlar), m_kapatan(kapatan)
{
}

void SiparisBirlestirme::kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre)
{
    m_kernel.kur(ayarlar, kullanici, sifre);
}


// Unlike teslimToplami it adds every row, deliverable or not; a NULL NETTUTAR arrives as "0" from
// the repository and adds nothing.
double SiparisBirlestirme::secimToplami(const QList<BirlestirmeSatiri> &satirlar)
{
    double t = 0;
    for (const BirlestirmeSatiri &s : satirlar)
        t += erp::Sayi::metinden(s.netTutar).deger();
    return t;
}

QString SiparisBirlestirme::toplamMetni(double toplam)
{
    static const grid::SayiBicimi bicim(QStringLiteral("0.00"));
    return QStringLiteral("Seçilenlerin Tutarı : ") + bicim.bicimle(toplam);
}

void SiparisBirlestirme::belgeyiKur(erp::Belge &b, const Istek &istek, bool kosul, const QString &no)
{
    // The note, delivery and payment dates take midnight of the chosen day, while the price,
    // currency and record dates take the moment of building.
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDateTime tarih(istek.tarih, QTime(0, 0));
    b.setFiyatlariKarttanAl(false);
    erp::Baslik &h = b.baslik();
    h.BelgeNo = no;
    h.CariKod = istek.cariKodu;
    h.Tarih = h.TeslimTarihi = h.OdemeTarihi = tarih;
    h.FiyatTarihi = h.DovizTarihi = simdi;
    h.KayitTarihi = simdi;
    h.KdvDahil = false;
    // At most 14 extra fields go to ACIK1…ACIK14, fewer when the order has fewer; with no list
    // kept none are set.
    if (istek.ekAlanlar) {
        for (int i = 0; i < 14 && i < istek.ekAlanlar->size(); ++i)
            h.Acik(i + 1) = istek.ekAlanlar->at(i);
    }
    // With conditions the kernel applies the customer's terms and recalculates; otherwise the note
    // is marked unconditional and takes the representative of the kept customer card, empty when
    // no card was kept.
    if (kosul) {
        b.kosulUygula();
        b.kosulluHesapla();
    } else {
        b.setKosulsuz(true);
        h.PlasiyerKodu = istek.cari ? istek.cari->plasiyerKodu : QString();
    }
    if (m_ayarlar.projeAktif)
        h.ProjeKodu = m_ayarlar.projeKodu;

    // Each deliverable row, in selection order, becomes one line and removes its waiting entry,
    // keyed by the row's aciklama and product code. These writes go through m_sirket, the
    // connection the guard in olustur holds, so a failure before its commit takes them back.
    for (const BirlestirmeSatiri &s : istek.secilenler) {
        if (!teslimEdilir(s))
            continue;
        erp::Kalem &k = b.kalemEkle(s.stokKodu);
        // The VAT rate of the product card, as the ERP gives every new line.
        k.KdvOrani = b.hesapKalemi(b.kalemSayisi() - 1).KdvOrani;
        k.Miktar = erp::Sayi::metinden(s.kesilecekMiktar);
        k.BrutFiyat = erp::Sayi::metinden(s.brutFiyat);
        k.SiparisNo = s.fisNo;
        k.SiparisSira = s.kn;
        SiparisBirlestirmeDeposu::bekleyenGirisiSil(m_sirket, s.aciklama, s.stokKodu);
        for (int i = 0; i < 6; ++i)
            k.Iskonto[std::size_t(i)] = erp::Sayi::metinden(s.iskontolar[i]);
        k.DepoKodu = s.depoKodu;
        k.Aciklama = s.ekAlan1;
        k.VadeTarihi = s.vadeTarihi;
        k.OdemeGunu = s.vadeGun;
        if (m_ayarlar.projeAktif)
            k.ProjeKodu = m_ayarlar.projeKodu;
        // Decisions are closed only for lists read from decisions, whose rows carry a decision
        // key.
        if (istek.kararlardan && s.kararNo)
            SiparisBirlestirmeDeposu::kararKapat(m_sirket, *s.kararNo, m_kapatan);
    }
}

SiparisBirlestirme::Cevap SiparisBirlestirme::olustur(const Istek &istek)
{
    // The checks run in this order and each stops before any question: an empty open list, a
    // missing customer, then a typed number that is not exactly 15 characters. An empty number box
    // passes and leaves the numbering to the ERP.
    if (istek.listeAcik && istek.listeSatirSayisi == 0)
        return {Sonuc::Durdu, Odak::SiparisNo, {}};
    if (istek.cariKodu.isEmpty())
        return {Sonuc::Durdu, Odak::CariKodu, {}};
    if (!istek.irsaliyeNo.isEmpty() && istek.irsaliyeNo.size() != 15)
        return {Sonuc::Durdu, Odak::IrsaliyeNo, {}};
    if (istek.secilenler.isEmpty()) {
        MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), mtDikkat);
        return {Sonuc::Durdu, Odak::Yok, {}};
    }
    if (teslimToplami(istek.secilenler) <= 0) {
        MesajGoster(QStringLiteral("Teslim edilecek stok bulunamadı......"), mtDikkat);
        return {Sonuc::Durdu, Odak::Yok, {}};
    }
    if (!OnayAl(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")))
        return {Sonuc::Vazgecildi, Odak::Yok, {}};

    // Durduruldu stands until the session body runs, so an unreachable kernel is answered that
    // way; the number is updated as it is fetched and saved, so a failure reports the one tried.
    Cevap cevap{Sonuc::Durduruldu, Odak::Yok, istek.irsaliyeNo};
    bool kaydedildi = false;
    try {
        db::IslemKorumasi islem(m_sirket);
        m_kernel.oturum(istek.sube.toInt(), [&](erp::Kernel &k, erp::Sirket &s) {
            std::unique_ptr<erp::Belge> b = s.yeniBelge(erp::BelgeTipi::Irsaliye);
            QString no = istek.irsaliyeNo;
            if (no.isEmpty() && m_ayarlar.seriOtomatik) {
                try {
                    no = s.belgeNumarasiAl(erp::BelgeTipi::Irsaliye, istek.seri);
                } catch (const erp::Hata &e) {
                    throw erp::Hata(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(e.mesaj()));
                }
                cevap.irsaliyeNo = no;
            }
            // Conditions apply only when the kernel allows them for the branch and the customer
            // card has a condition code.
            const bool kosul = KernelIslemleri::KosulKontrol(&k, &s, istek.sube.toInt()) && istek.cari && istek.cari->isKosul;
            belgeyiKur(*b, istek, kosul, no);
            no = b->kaydet();
            cevap.irsaliyeNo = no;
            if (m_kayitSonrasi)
                m_kayitSonrasi(no);
            // Because the commit comes after both the save and the hook, a failure thrown by
            // either one rolls back the removed entries and the closed decisions.
            islem.onayla();
            // From here on a thrown error is not told as a failure: the note is saved and
            // committed, so the answer stays Olusturuldu.
            kaydedildi = true;
            cevap.sonuc = Sonuc::Olusturuldu;
            MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), mtOlumlu);
            if (istek.basim)
                yazdir(s, no, istek.cariKodu);
        });
    } catch (const SessizDurdurma &) {
        // The kernel's wrappers told why; after a saved note only its closing failed.
    } catch (const erp::Hata &e) {
        if (!kaydedildi) {
            HataMesaji(uyariMetni(e.mesaj()), mtUyari, QStringLiteral("SiparisBirlestirme"), {});
            cevap.sonuc = Sonuc::Basarisiz;
        }
    } catch (const db::DbError &e) {
        if (!kaydedildi) {
            HataMesaji(uyariMetni(db::hataMetni(e)), mtUyari, e);
            cevap.sonuc = Sonuc::Basarisiz;
        }
    }
    return cevap;
}

// Catches its own errors and only tells them, so a print failure never reaches olustur's handlers
// and does not change its answer.
void SiparisBirlestirme::yazdir(erp::Sirket &s, const QString &no, const QString &cariKodu)
{
    try {
        if (!m_ayarlar.ozelDizayn) {
            s.yazdir(erp::BelgeTipi::Irsaliye, no, cariKodu);
        } else {
            if (!m_kontrolFisi)
                throw erp::Hata(QStringLiteral("Kontrol fişi bu kurulumda yazdırılamıyor."));
            m_kontrolFisi(no, cariKodu);
        }
    } catch (const erp::Hata &e) {
        MesajGoster(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(e.mesaj()), mtUyari);
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(db::hataMetni(e)), mtUyari);
    }
}
