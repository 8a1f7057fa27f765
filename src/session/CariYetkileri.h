#pragma once

// A customer's rights as ap_CariYetkiGetir answers them. Without a row every right keeps the
// window as it was designed: everything shown, ordering and searching allowed.
struct CariYetkileri {
    bool siparisGecme = true;        // SIPARIS_GECME: may send orders
    bool aramaYapsin = true;         // ARAMA_YAPSIN: may search
    bool hareketGorme = true;        // HAREKET_GORME: tab "Cari Hareket"
    bool yaslandirmaGorme = true;    // YASLANDIRMA_GORME: button "Yaşlandırma Hesapla"
    bool posKullanim = true;         // POS_KULLANIM: tab tabPos and button "Sanal Pos"
    bool beklemeEvrakGorme = true;   // BEKLEMEVRAK_GORME: tab "Beklemedeki Evrak Listesi"
    bool enCokSatanGorme = true;     // ENCOKSATAN_GORME: tab "En Çok Satan Ürünler"
    bool repxpertGorme = true;       // REPXPERT_GORME: tab "Marka Satış Analizi"
    bool resimGoster = true;         // RESIM_GOSTER: picture columns of search and basket
    bool muadilGoster = true;        // MUADIL_GOSTER: equivalent columns and "Muadillerini Göster"
    bool miktarGosterme = false;     // MIKTAR_GOSTERME: true hides the balance columns
};
