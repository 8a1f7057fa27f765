/*
 * Turns the login facts and company settings in a RolGirdisi into a RolSonucu, with no I/O. Staff
 * flags depend only on kullaniciTipi being 2. Representative flags depend on plasiyermi, whatever
 * kullaniciTipi is. The customer-right flags come from the loaded rights only for a customer (type
 * 0) whose rights were loaded. Otherwise they come from a default-constructed CariYetkileri.
 */
#include "shell/RolKurallari.h"

RolSonucu rolKurallari(const RolGirdisi &g)
{
    RolSonucu r;
    const bool personel = g.kullaniciTipi == 2;
    const bool plasiyer = g.plasiyermi;

    r.excelAramaSepet = personel;
    r.cirantaKolonu = personel;
    r.satisDestekButonu = personel;
    r.tmrSiparisOnay = personel && g.siparisMessage;
    r.timerPos = personel && g.posMessage;
    r.bildirimSesi = personel;

    r.plasiyerButonu = plasiyer;
    r.siparisIslemleriButonu = plasiyer;
    r.stokBazindaSiparisBakiye = plasiyer;
    r.cariBazindaSiparisBakiye = plasiyer;
    r.cirolamaTarihiKolonu = plasiyer;
    r.excelPlasiyerListeleri = plasiyer;
    r.bugunGirenBakiyeKolonu = plasiyer;
    r.musteriBilgileri = plasiyer;
    r.ozelFiyatKolonu = plasiyer && g.isOzelFiyat;
    r.farkliCariyeAktar = plasiyer;
    r.hizliCariPaneli = plasiyer && g.sepetHizliCari;
    r.urunSepetMusteri = plasiyer;
    r.cepIskontoKolonu = plasiyer;
    // For example, a customer with cokluCari set whose AyniCari group has more than one account
    // gets account selection without being a representative.
    r.cariSecim = plasiyer || (g.kullaniciTipi == 0 && g.cokluCari && g.grupBirdenFazla);

    // A customer's rights; representatives and staff have every right of the window as designed.
    const CariYetkileri y = (g.kullaniciTipi == 0 && g.yetkilerYuklendi) ? g.yetkiler : CariYetkileri{};
    r.tabCariHareket = y.hareketGorme;
    r.btnYaslandirma = y.yaslandirmaGorme;
    r.tabPos = y.posKullanim;
    r.sanalPosButonu = g.sanalPos && y.posKullanim;
    r.tabEvrakListesi = y.beklemeEvrakGorme;
    r.tabEnCokSatan = y.enCokSatanGorme;
    r.tabMarkaSatis = y.repxpertGorme;
    r.resimKolonlari = y.resimGoster;
    r.muadilKolonlari = y.muadilGoster;
    // This flag is inverted: miktarGosterme set hides the balance columns.
    r.bakiyeKolonlari = !y.miktarGosterme;
    // A representative may always place orders, whatever the rights say.
    r.siparisGecebilme = plasiyer || y.siparisGecme;
    r.aramaYapsin = y.aramaYapsin;
    return r;
}
