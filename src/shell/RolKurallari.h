#pragma once

#include "session/CariYetkileri.h"

// Who is logged in and what the company settings say, as far as the role rules need it.
struct RolGirdisi {
    int kullaniciTipi = 0;          // 0 customer, 1 representative, 2 staff
    bool plasiyermi = false;        // "E"
    bool siparisMessage = false;    // staff: notify new orders
    bool posMessage = false;        // staff: notify card payments
    bool isOzelFiyat = false;       // representative sees special prices
    bool cokluCari = false;         // company setting CokluCari
    bool grupBirdenFazla = false;   // the customer's AyniCari group has more than one account
    bool sepetHizliCari = false;    // company setting SepetRehber_HizliCari
    bool sanalPos = false;          // company setting SanalPos
    bool yetkilerYuklendi = false;  // a customer's rights were loaded (YetkiYukle)
    CariYetkileri yetkiler;
};

// What the main window shows, enables and starts for that user.
struct RolSonucu {
    // staff
    bool excelAramaSepet = false;        // "Excel'e Aktar" of the search and basket menus
    bool cirantaKolonu = false;          // endorser column of the pending-documents grid
    bool satisDestekButonu = false;      // btnSatisDestek
    bool tmrSiparisOnay = false;
    bool timerPos = false;
    bool bildirimSesi = false;
    // representative or staff
    bool plasiyerButonu = false;
    bool siparisIslemleriButonu = false;
    bool stokBazindaSiparisBakiye = false;
    bool cariBazindaSiparisBakiye = false;
    bool cirolamaTarihiKolonu = false;
    bool excelPlasiyerListeleri = false; // today's entries, best sellers, brand sales
    bool bugunGirenBakiyeKolonu = false;
    bool musteriBilgileri = false;       // action and button
    bool ozelFiyatKolonu = false;        // special-price basket column
    bool cariSecim = false;              // ackCariSecim
    bool farkliCariyeAktar = false;      // moving selected basket lines
    bool hizliCariPaneli = false;        // pnlCari
    bool urunSepetMusteri = false;       // search menu "Ürün Sepet Müşteri Listesi"
    bool cepIskontoKolonu = false;       // basket "CEP %"
    bool sanalPosButonu = false;
    // customer rights
    bool tabCariHareket = true;
    bool btnYaslandirma = true;
    bool tabPos = true;
    bool tabEvrakListesi = true;
    bool tabEnCokSatan = true;
    bool tabMarkaSatis = true;
    bool resimKolonlari = true;
    bool muadilKolonlari = true;
    bool bakiyeKolonlari = true;
    bool siparisGecebilme = true;
    bool aramaYapsin = true;
};

// The role rules: user kind × company settings × customer rights → visible, enabled, running.
RolSonucu rolKurallari(const RolGirdisi &g);
