/*
 * Transfers orders from the company database into the ERP as order documents, either one order
 * from a window (pencereden) or a selected batch (toplu). Each order is locked inside its own
 * database transaction, and its header and lines are read through SiparisAktarimDeposu. A kernel
 * session is then opened through KernelSecimi. Inside it, aktar builds the document with
 * belgeyiKur, saves it and marks the order transferred, and only then is the transaction
 * confirmed. Failures become messages and result codes; SessizDurdurma means the message was
 * already shown.
 */
#include "erp/SiparisAktarimi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/db/IslemKorumasi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "erp/KernelIslemleri.h"
#include "shell/HataIsleyici.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QDateTime gunBasi(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

QString uyariMetni(const QString &hata) { return QStringLiteral("Netsis Uyari Mesajı: %1").arg(hata); }

// The customer's multiplier; none or not above 0 counts as 1.
erp::Sayi carpanli(const erp::Sayi &deger, const QString &carpan)
{
    // Text that is not a number gives 0 and leaves the value unchanged. For example, price 100
    // with multiplier "1.5" gives 150, while "" or "0" keeps 100.
    const double c = carpan.toDouble();
    if (c <= 0 || c == 1)
        return deger;
    return erp::Sayi(deger.deger() * c);
}

QString numaralar(const QList<int> &liste)
{
    QStringList s;
    for (int n : liste)
        s << QString::number(n);
    // For example, 12, 15 and 20 give "12, 15, 20"; an empty list gives an empty string.
    return s.join(QStringLiteral(", "));
}

} // namespace

SiparisAktarimi::Ayarlar SiparisAktarimi::Ayarlar::sirketten(const TProperties &p)
{
    Ayarlar a;
    a.kdvDahil = p.KdvDahil;
    a.projeAktif = p.ProjeAktif;
    a.projeKodu = p.ProjeKodu;
    a.seriNo = p.SeriNo;
    a.seriOtomatik = p.SeriOtomatik;
    a.plasiyerDegisir = p.IsPlasiyerChange;
    // The setting is inverted: printing is on when NetsisAktarim_Yazdirma is false.
    a.yazdirma = !p.NetsisAktarim_Yazdirma;
    a.hatadaDevam = p.NetsisAktarim_HataGec;
    // True only for the company code equal to BayiIsaretliSirket; belgeyiKur then writes "E" to
    // header field 12.
    a.bayiIsareti = p.FCompanyBr == QLatin1String(BayiIsaretliSirket);
    return a;
}

SiparisAktarimi::SiparisAktarimi(const AlanBaglami &baglam, const Ayarlar &ayarlar) : m_baglam(baglam), m_ayarlar(ayarlar)
{
}

void SiparisAktarimi::kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre)
{
    m_kernel.kur(ayarlar, kullanici, sifre);
}


void SiparisAktarimi::belgeyiKur(erp::Belge &b, const AktarimBasligi &h, const QList<AktarimSatiri> &satirlar,
                                 const QString &belgeNo, const QDate &tarih, const QString &plasiyerKodu, bool kosulModu,
                                 const Ayarlar &a)
{
    b.setFiyatlariKarttanAl(false);
    erp::Baslik &bas = b.baslik();
    bas.BelgeNo = belgeNo;
    bas.CariKod = h.kayitCariKodu;
    bas.Tarih = bas.TeslimTarihi = bas.FiyatTarihi = bas.DovizTarihi = bas.OdemeTarihi = gunBasi(tarih);
    bas.KdvDahil = a.kdvDahil;
    // In condition mode the conditions are applied and computed before any line is added;
    // otherwise the document is marked as without conditions.
    if (kosulModu) {
        b.kosulUygula();
        b.kosulluHesapla();
    } else {
        b.setKosulsuz(true);
    }
    // An empty representative code falls back to the one on the customer card.
    bas.PlasiyerKodu = plasiyerKodu.isEmpty() ? h.kartPlasiyerKodu : plasiyerKodu;
    bas.SiparisReferansi = QString::number(h.siparisNo);
    bas.Acik(3) = h.sevkTipi;
    bas.Acik(4) = h.sevkFirma;
    // The order note is cut into three 100-character pieces for fields 8 to 10. A 250-character
    // note gives 100, 100 and 50; anything past 300 is dropped.
    bas.Acik(8) = h.siparisNot.mid(0, 100);
    bas.Acik(9) = h.siparisNot.mid(100, 100);
    bas.Acik(10) = h.siparisNot.mid(200, 100);
    // Field 11 holds the representative code only when plasiyermi is exactly "E"; otherwise it
    // holds the recorded customer.
    bas.Acik(11) = h.plasiyermi != QLatin1String("E") ? h.kayitCariKodu : h.plasiyerKodu;
    if (h.isNakliye) {
        bas.Acik(14) = QStringLiteral("NAKLİYE YAZILACAK");
        bas.NakliyeTutari = erp::Sayi::metinden(h.nakliyeTutar);
    }
    if (a.projeAktif)
        bas.ProjeKodu = a.projeKodu;
    if (a.bayiIsareti)
        bas.Acik(12) = QStringLiteral("E");

    for (int i = 0; i < satirlar.size(); ++i) {
        const AktarimSatiri &s = satirlar[i];
        // Lines are added in list order, so index i into the computed lines refers to this line.
        erp::Kalem &k = b.kalemEkle(erp::ReelCode(s.stokKodu));
        k.Miktar = erp::Sayi::metinden(s.miktar);
        const erp::HesapKalemi &hesap = kosulModu ? b.kosulluHesapKalemi(i) : b.hesapKalemi(i);
        k.DepoKodu = s.depoKodu;
        // From the ERP's computed line: its currency for the line and its currency price, and
        // the card's price with the customer's multiplier as the line's list price.
        k.DovizTipi = hesap.DovizTipi;
        // With currency type 0, the currency price stays a default Sayi.
        k.DovizFiyati = hesap.DovizTipi != 0 ? hesap.DovizFiyati : erp::Sayi();
        k.ListeFiyati = carpanli(hesap.Fiyat, h.cariCarpan);
        k.KdvOrani = erp::Sayi::metinden(s.kdvOrani);
        for (int j = 0; j < 6; ++j)
            k.Iskonto[std::size_t(j)] = erp::Sayi::metinden(s.iskontolar[j]);
        k.BrutFiyat = erp::Sayi::metinden(s.brutFiyat);
        if (kosulModu) {
            k.KosulKodu = hesap.KosulKodu;
            k.OdemeGunu = hesap.OdemeGunu;
        }
        // A change code, when present, replaces the line note as the description.
        k.Aciklama = s.degisiklikKodu ? *s.degisiklikKodu : s.spNot;
        if (a.projeAktif)
            k.ProjeKodu = a.projeKodu;
    }
}

QString SiparisAktarimi::aktar(erp::Kernel &k, erp::Sirket &s, const AktarimBasligi &h,
                               const QList<AktarimSatiri> &satirlar, const QString &belgeNo, const QDate &tarih,
                               const QString &plasiyerKodu, const QString &cevap, QString &denenen)
{
    // `denenen` tracks the number last tried, so the caller can report it when saving or marking
    // fails.
    denenen = belgeNo;
    // Condition mode needs both the branch's mode from the kernel and the order header's flag.
    const bool kosul = KernelIslemleri::KosulKontrol(&k, &s, h.subeKodu) && h.isKosul;
    std::unique_ptr<erp::Belge> b = s.yeniBelge(erp::BelgeTipi::Siparis);
    belgeyiKur(*b, h, satirlar, belgeNo, tarih, plasiyerKodu, kosul, m_ayarlar);
    const QString no = b->kaydet();
    denenen = no;
    // The hook runs after the ERP save but before the order is marked, so it also sees documents
    // whose marking then fails.
    if (m_kayitSonrasi)
        m_kayitSonrasi(h.siparisNo, no);
    // The saved number is already in `denenen`, and the thrown erp::Hata keeps the caller from
    // reaching onayla.
    if (!SiparisAktarimDeposu(m_baglam.db).aktarildi(h.siparisNo, cevap, no))
        throw erp::Hata(QStringLiteral("Sipariş bu arada değişmiş; aktarıldı olarak işaretlenemedi."));
    return no;
}

SiparisAktarimi::PencereCevabi SiparisAktarimi::pencereden(const PencereIstegi &istek)
{
    const SiparisAktarimDeposu depo(m_baglam.db);
    PencereCevabi cevap;
    QString denenen = istek.belgeNo;
    bool aktarildi = false;
    try {
        // The lock, the reads, the ERP save and the mark share this transaction; returning or
        // throwing before onayla leaves it unconfirmed.
        db::IslemKorumasi islem(m_baglam.db);
        switch (depo.kilitle(istek.siparisNo, true)) {
        case SiparisAktarimDeposu::Kilit::Hazir:
            break;
        case SiparisAktarimDeposu::Kilit::Kilitli:
            MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
            return {Sonuc::Reddedildi, {}};
        case SiparisAktarimDeposu::Kilit::MuhasebeOnayiYok:
            MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), mtDikkat);
            return {Sonuc::Reddedildi, {}};
        case SiparisAktarimDeposu::Kilit::BaskasiAktariyor:
            MesajGoster(QStringLiteral("Sipariş şu anda başka bir kullanıcı tarafından işleniyor; "
                                       "daha sonra tekrar deneyiniz."),
                        mtDikkat);
            return {Sonuc::Reddedildi, {}};
        case SiparisAktarimDeposu::Kilit::Beklemiyor:
            MesajGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), mtDikkat);
            return {Sonuc::Reddedildi, {}};
        }
        const std::optional<AktarimBasligi> h = depo.baslik(istek.siparisNo);
        if (!h) {
            MesajGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), mtDikkat);
            return {Sonuc::Reddedildi, {}};
        }
        const QList<AktarimSatiri> satirlar = depo.satirlar(istek.siparisNo);
        const QString plasiyer = m_ayarlar.plasiyerDegisir ? istek.plasiyerKodu : QString();
        m_kernel.oturum(h->subeKodu, [&](erp::Kernel &k, erp::Sirket &s) {
            QString no = istek.belgeNo;
            // A number is fetched only when none was given and automatic series is on; the
            // request's series wins over the default one.
            if (no.isEmpty() && m_ayarlar.seriOtomatik) {
                no = KernelIslemleri::GetFaturaNo(&k, &s, istek.seri.isEmpty() ? m_ayarlar.seriNo : istek.seri);
                denenen = no;
            }
            const QString okunan = aktar(k, s, *h, satirlar, no, istek.tarih, plasiyer, istek.cevap, denenen);
            // Confirmed right after the mark, before the message and the print, so a later failure
            // in the session cannot undo the transfer.
            islem.onayla();
            aktarildi = true;
            cevap = {Sonuc::Aktarildi, okunan};
            MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), mtOlumlu);
            // The document is printed with its own customer; a print failure is told by
            // SiparisBas and the transfer stands.
            if (istek.basim)
                KernelIslemleri::SiparisBas(&k, &s, h->kayitCariKodu, okunan);
        });
    } catch (const SessizDurdurma &) {
        // Once the transaction is confirmed, a later stop or error, for example from KernelClose,
        // still returns the Aktarildi answer.
        if (aktarildi)
            return cevap;
        // No message here: the wrapper that threw SessizDurdurma has already shown one.
        return {Sonuc::Durduruldu, denenen};
    } catch (const erp::Hata &e) {
        if (aktarildi)
            return cevap;
        HataMesaji(uyariMetni(e.mesaj()), mtUyari, QStringLiteral("SiparisAktarimi"), {});
        return {Sonuc::Basarisiz, denenen};
    } catch (const db::DbError &e) {
        if (aktarildi)
            return cevap;
        HataMesaji(uyariMetni(db::hataMetni(e)), mtUyari, e);
        return {Sonuc::Basarisiz, denenen};
    }
    return cevap;
}

SiparisAktarimi::TopluOzet SiparisAktarimi::toplu(const QList<TopluSatir> &satirlar)
{
    TopluOzet ozet;
    // Without rows or without the user's confirmation, calisti stays false and the summary is
    // empty.
    if (satirlar.isEmpty()) {
        MesajGoster(QStringLiteral("Siparişe çevirilecek satırları seçmelisiniz..."), mtDikkat);
        return ozet;
    }
    if (!OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
        return ozet;
    ozet.calisti = true;
    const SiparisAktarimDeposu depo(m_baglam.db);
    QList<int> onaysiz;
    MesgulGostergesi mesgul;
    for (const TopluSatir &satir : satirlar) {
        // Only rows whose kilitli is exactly "H" are tried; the others go to atlanan.
        if (satir.kilitli != QLatin1String("H")) {
            ozet.atlanan << satir.siparisNo;
            continue;
        }
        QString hata;
        bool dur = false;
        try {
            db::IslemKorumasi islem(m_baglam.db);
            const SiparisAktarimDeposu::Kilit kilit = depo.kilitle(satir.siparisNo, false);
            // An order awaiting accounting approval is both skipped into atlanan and collected for
            // the single message at the end.
            if (kilit == SiparisAktarimDeposu::Kilit::MuhasebeOnayiYok)
                onaysiz << satir.siparisNo;
            const std::optional<AktarimBasligi> h =
                kilit == SiparisAktarimDeposu::Kilit::Hazir ? depo.baslik(satir.siparisNo) : std::nullopt;
            if (!h) {
                ozet.atlanan << satir.siparisNo;
                continue;
            }
            const QList<AktarimSatiri> satirlari = depo.satirlar(satir.siparisNo);
            m_kernel.oturum(h->subeKodu, [&](erp::Kernel &k, erp::Sirket &s) {
                QString denenen;
                QString no;
                // Numbering and transfer failures are stored in `hata` and the lambda returns
                // normally. The session then closes as usual, and onayla is never reached for this
                // order.
                try {
                    no = KernelIslemleri::GetFaturaNo(&k, &s, m_ayarlar.seriNo);
                    no = aktar(k, s, *h, satirlari, no, QDate::currentDate(), QString(), QString(), denenen);
                } catch (const erp::Hata &e) {
                    hata = e.mesaj();
                    return;
                } catch (const db::DbError &e) {
                    hata = db::hataMetni(e);
                    return;
                }
                islem.onayla();
                ozet.aktarilan << satir.siparisNo;
                if (m_ayarlar.yazdirma)
                    KernelIslemleri::SiparisBas(&k, &s, h->kayitCariKodu, no);
            });
        } catch (const SessizDurdurma &) {
            // The ERP cannot be reached (told by the kernel's wrappers): the batch stops.
            dur = true;
        } catch (const erp::Hata &e) {
            hata = e.mesaj();
        } catch (const db::DbError &e) {
            hata = db::hataMetni(e);
        }
        // The error is recorded after the row's transaction guard has gone out of scope; if
        // recording fails, its text is appended to the error.
        if (!hata.isEmpty()) {
            ozet.hatali << satir.siparisNo;
            try {
                depo.hataliIsaretle(satir.siparisNo, hata);
            } catch (const db::DbError &e) {
                hata += QStringLiteral("\n") + db::hataMetni(e);
            }
            // Without hatadaDevam, the first failing order is shown and ends the batch; with it,
            // failures are only collected in hatali.
            if (!m_ayarlar.hatadaDevam) {
                HataMesaji(uyariMetni(hata), mtUyari, QStringLiteral("SiparisAktarimi"), {});
                dur = true;
            }
        }
        if (dur) {
            ozet.durduruldu = true;
            break;
        }
        // The busy window stays painted while the batch works.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // For example, orders 12 and 15 awaiting approval give one message ending "Sipariş No: 12,
    // 15".
    if (!onaysiz.isEmpty())
        MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....\nSipariş No: ") + numaralar(onaysiz),
                    mtDikkat);
    return ozet;
}
