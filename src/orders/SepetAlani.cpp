#include "orders/SepetAlani.h"

#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "orders/SiparisEkle.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/KolonDuzeni.h"
#include "shell/RolKurallari.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

constexpr int kNotSiniri = 280;
const QString kOnek = QStringLiteral("Grdv_Spt_");
const QString kTumunuSec = QStringLiteral("Tümünü Seç");
const QString kTumunuBosalt = QStringLiteral("Tümünü Boşalt");
const QStringList kDurumKolonlari = {QStringLiteral("StokDurum"), QStringLiteral("StokDurum1"),
                                     QStringLiteral("StokDurum2"), QStringLiteral("StokDurum3")};
const QStringList kBakiyeKolonlari = {QStringLiteral("Bakiye"), QStringLiteral("Bakiye1"), QStringLiteral("Bakiye2"),
                                      QStringLiteral("Bakiye3")};

QString ad(const QString &kolon) { return kOnek + kolon; }

GridKolonu kolon(const QString &kolonAdi, const QString &baslik, const QString &alan, int genislik,
                 EditorTuru editor = EditorTuru::Metin, const QString &bicim = QString())
{
    GridKolonu k(ad(kolonAdi), baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.siralanabilir = false;
    if (editor == EditorTuru::Sayi || editor == EditorTuru::Para)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    if (editor == EditorTuru::Ikon || editor == EditorTuru::KucukResim || editor == EditorTuru::OnayKutusu)
        k.hizalama = Qt::AlignCenter;
    return k;
}

GridKolonu gizli(GridKolonu k)
{
    k.gorunur = false;
    return k;
}

// The hint of a stock-state code in the search grid's table; the factory code only in the
// main column.
QString durumKoduIpucu(const QString &kod, bool anaKolon)
{
    static const QHash<QString, QString> ipuclari = {
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("3ARA"), QStringLiteral("Arayınız..")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
    };
    if (kod == QLatin1String("3TOP"))
        return anaKolon ? QStringLiteral("Fabrikada var.") : QString();
    return ipuclari.value(kod);
}

QLineEdit *tutarKutusu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString tutarMetni(qint64 kurus)
{
    static const grid::SayiBicimi bicim(QStringLiteral(",0.00;-,0.00"));
    return bicim.bicimleOndalik(kurus, 2);
}

void hataGoster(const db::DbError &e, int tur = mtUyari)
{
    MesajGoster(QStringLiteral("Hata : ") + e.mesaj(), tur);
}

} // namespace

SepetAlani::SepetAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabSepet"), QStringLiteral("Sepet"), {}, parent)
{
    icerikKur(QString(), icerikOlustur());
    connect(SepetBildirimi::instance(), &SepetBildirimi::sepetDegisti, this, [this](const QString &cari) {
        if (!m_kendiEklemesi && isVisible() && hazir() && cari == m_baglam.kullanici->CariKodu)
            sepetiYenile();
    });
}

QWidget *SepetAlani::icerikOlustur()
{
    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("pnlSepet"));
    auto *kok = new QHBoxLayout(icerik);
    kok->setContentsMargins(0, 0, 0, 0);
    m_solPanel = new QWidget(icerik);
    m_solPanel->setObjectName(QStringLiteral("pnlSolPanelYeri"));
    auto *sol = new QVBoxLayout(m_solPanel);
    sol->setContentsMargins(0, 0, 0, 0);
    kok->addWidget(m_solPanel);

    auto *ana = new QVBoxLayout;
    kok->addLayout(ana, 1);

    auto *ust = new QHBoxLayout;
    auto *kapsamGrubu = new QGroupBox(icerik);
    kapsamGrubu->setObjectName(QStringLiteral("rdoSepet"));
    auto *kapsamYerlesim = new QHBoxLayout(kapsamGrubu);
    m_kullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), kapsamGrubu);
    m_tumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), kapsamGrubu);
    kapsamYerlesim->addWidget(m_kullaniciSepeti);
    kapsamYerlesim->addWidget(m_tumSepet);
    m_kapsam = new QButtonGroup(this);
    m_kapsam->addButton(m_kullaniciSepeti, 0);
    m_kapsam->addButton(m_tumSepet, 1);
    m_tumSepet->setChecked(true);
    connect(m_kapsam, &QButtonGroup::idToggled, this, [this](int, bool secili) {
        if (secili)
            sepetiYenile();
    });
    ust->addWidget(kapsamGrubu);
    m_tumunuSec = new QCheckBox(kTumunuSec, icerik);
    m_tumunuSec->setObjectName(QStringLiteral("chkSepetOnay"));
    m_tumunuSec->setChecked(true);
    connect(m_tumunuSec, &QCheckBox::clicked, this, &SepetAlani::kutuTiklandi);
    ust->addWidget(m_tumunuSec);
    ust->addStretch();
    ana->addLayout(ust);

    m_grid = new grid::VeriGrid(QStringLiteral("Grdv_Spt"), icerik);
    gridiKur();
    menuyuKur();
    ana->addWidget(m_grid, 1);
    ana->addWidget(toplamAlani());
    return icerik;
}

void SepetAlani::gridiKur()
{
    GridKolonu onay = kolon(QStringLiteral("Onay"), QStringLiteral("Onay"), QStringLiteral("sp_onay"), 40,
                            EditorTuru::OnayKutusu);
    onay.duzenlenebilir = true;
    GridKolonu stokKodu = kolon(QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 110);
    stokKodu.ozet = {grid::OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu resim = kolon(QStringLiteral("Resim"), QString(), QStringLiteral("IMG"), 30, EditorTuru::KucukResim);
    resim.baslikIpucu = QStringLiteral("Resim");
    GridKolonu muadil = kolon(QStringLiteral("Muadil"), QStringLiteral("M"), QStringLiteral("muadil"), 30, EditorTuru::Ikon);
    muadil.baslikIpucu = QStringLiteral("Muadil");
    muadil.ikonlar = {{QStringLiteral("1"), grid::stokDurumIkonlari().value(QStringLiteral("1VAR"))},
                      {QStringLiteral("2"), grid::stokDurumIkonlari().value(QStringLiteral("5YOK"))}};
    muadil.ipucu = [this](int satir) {
        const QString m = hucre(satir, QStringLiteral("muadil"));
        return m == QLatin1String("1") ? QStringLiteral("Muadili var, stokta mevcut")
               : m == QLatin1String("2") ? QStringLiteral("Muadili var, stokta mevcut değil")
                                         : QString();
    };
    GridKolonu miktar = kolon(QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("miktar"), 60,
                              EditorTuru::Sayi, QStringLiteral("#,##0.##"));
    miktar.ozet = {grid::OzetTuru::Toplam, QString(), QStringLiteral("#,##0."), QString()};
    GridKolonu fabrika = kolon(QStringLiteral("TedarikciDurum"), QStringLiteral("Fabrika Stok"), QStringLiteral("TSTOKDURUM"),
                               75, EditorTuru::Ikon);
    fabrika.ikonlar = {{QStringLiteral("1"), grid::stokDurumIkonlari().value(QStringLiteral("3TOP"))}};
    fabrika.ipucu = [this](int satir) {
        if (hucre(satir, QStringLiteral("TSTOKDURUM")) != QLatin1String("1") || !hazir())
            return QString();
        try {
            db::SqlSorgu q = db::SqlSorgu::prosedur(m_baglam.db,
                                                    QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
            q.bagla(QStringLiteral("STOKKODU"), hucre(satir, QStringLiteral("stok_kodu")));
            q.bagla(QStringLiteral("PLASIYERMI"), m_baglam.kullanici->Plasiyermi == QLatin1String("E"));
            q.ac();
            return q.bos() ? QString() : q.deger(0).toString();
        } catch (const db::DbError &) {
            return QString();
        }
    };

    const QString oran = QStringLiteral(",0.##;-,0.##");
    const QString para = QStringLiteral(",0.00;-,0.00");
    const QString birimFiyat = QStringLiteral(",0.000;-,0.000");
    QList<GridKolonu> kolonlar = {
        gizli(kolon(QStringLiteral("IncKeyNo"), QString(), QStringLiteral("INCKEYNO"), 40)),
        onay,
        stokKodu,
        kolon(QStringLiteral("StokAdi"), QStringLiteral("Ürün Adı"), QStringLiteral("STOK_ADI"), 220),
        resim,
        kolon(QStringLiteral("Not"), QStringLiteral("Not"), QStringLiteral("sp_not"), 120),
        kolon(QStringLiteral("SepetKayit"), QStringLiteral("Sepete atan"), QStringLiteral("sepet_kayit"), 150),
        kolon(QStringLiteral("UreticiKodu"), QStringLiteral("ORJİNAL KODU"), QStringLiteral("uretici_kodu"), 100),
        kolon(QStringLiteral("KayitZamani"), QStringLiteral("Tarih Saat"), QStringLiteral("kayit_zamani"), 80, EditorTuru::Tarih),
        kolon(QStringLiteral("Marka"), QStringLiteral("Tedarikçi"), QStringLiteral("marka"), 100),
        muadil,
        gizli(kolon(QStringLiteral("MuadilKod"), QString(), QStringLiteral("muadil_kod"), 40)),
        miktar,
    };
    const QStringList durumBasliklari = {QStringLiteral("Stok Durumu"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("4")};
    for (int i = 0; i < kDurumKolonlari.size(); ++i) {
        const QString alan = i == 0 ? QStringLiteral("stok_durum") : QStringLiteral("stok_durum%1").arg(i);
        GridKolonu k = kolon(kDurumKolonlari.at(i), durumBasliklari.at(i), alan, i == 0 ? 80 : 50, EditorTuru::Ikon);
        k.ikonlar = grid::stokDurumIkonlari();
        k.ipucu = [this, alan, i](int satir) { return durumKoduIpucu(hucre(satir, alan), i == 0); };
        kolonlar << (i == 0 ? k : gizli(k));
    }
    kolonlar << fabrika;
    for (int i = 0; i < kBakiyeKolonlari.size(); ++i) {
        const QString alan = i == 0 ? QStringLiteral("STOK_BAKIYE") : QStringLiteral("STOK_BAKIYE%1").arg(i);
        kolonlar << gizli(kolon(kBakiyeKolonlari.at(i), i == 0 ? QStringLiteral("Bakiye") : QString(), alan, 50,
                                EditorTuru::Sayi, QStringLiteral(",0.;-,0.")));
    }
    kolonlar << kolon(QStringLiteral("Birim"), QStringLiteral("Birim"), QStringLiteral("olcu_br1"), 45)
             << kolon(QStringLiteral("ListeFiat"), QStringLiteral("Liste Fiyatı"), QStringLiteral("Liste_fiat"), 80,
                      EditorTuru::Para, para);
    const QStringList oranBasliklari = {QStringLiteral("İsk1 %"), QStringLiteral("İsk2 %"), QStringLiteral("İsk3 %"),
                                        QStringLiteral("İsk1 %"), QStringLiteral("Kmp %"), QStringLiteral("KMP %"), QString()};
    for (int i = 1; i <= 7; ++i)
        kolonlar << kolon(QStringLiteral("Oran%1").arg(i), oranBasliklari.at(i - 1), QStringLiteral("ORAN%1").arg(i), 45,
                          EditorTuru::Sayi, oran);
    kolonlar << kolon(QStringLiteral("CepIsk"), QStringLiteral("CEP %"), QStringLiteral("cep_isk"), 45, EditorTuru::Sayi, oran)
             << gizli(kolon(QStringLiteral("OzelFiyat"), QStringLiteral("Özel Fiyat"), QStringLiteral("OZELFIYAT"), 70,
                            EditorTuru::Para, para))
             << kolon(QStringLiteral("NetFiyat"), QStringLiteral("Net Fiyat"), QStringLiteral("NETMALIYET"), 80,
                      EditorTuru::Para, birimFiyat)
             << kolon(QStringLiteral("KdvNetFiyat"), QStringLiteral("KDV'li Net Fiyat"), QStringLiteral("KDVNETMALIYET"), 90,
                      EditorTuru::Para, birimFiyat)
             << kolon(QStringLiteral("NetToplam"), QStringLiteral("Net Toplam"), QStringLiteral("NETTOPLAM"), 90,
                      EditorTuru::Para, para)
             << kolon(QStringLiteral("KdvNetToplam"), QStringLiteral("KDV'li Net Toplam"), QStringLiteral("KDVLINETTOPLAM"), 100,
                      EditorTuru::Para, para)
             << kolon(QStringLiteral("RafKodu"), QStringLiteral("Raf Kodu"), QStringLiteral("raf_kodu"), 70)
             << gizli(kolon(QStringLiteral("Kampanya"), QString(), QStringLiteral("KAMPANYA"), 40))
             << gizli(kolon(QStringLiteral("Renk1"), QString(), QStringLiteral("RENK1"), 40));
    m_grid->kolonlarEkle(kolonlar);
    m_grid->siralamaAcik(false);

    grid::GridModeli *model = m_grid->model();
    model->kampanyaAlaniAyarla(QStringLiteral("KAMPANYA"));
    model->renkAlaniAyarla(QStringLiteral("RENK1"));
    QStringList digerBakiyeler;
    for (int i = 1; i < kBakiyeKolonlari.size(); ++i)
        digerBakiyeler << ad(kBakiyeKolonlari.at(i));
    model->hucreBoyayiciAyarla(grid::bakiyeBoyayici(model, ad(kBakiyeKolonlari.at(0)), digerBakiyeler,
                                                    QStringLiteral("TSTOKDURUM")));

    grid::SatirModeli *satirlar = m_grid->satirlar();
    satirlar->setZamanAsimi(90000);
    satirlar->setVeritabanindaSirala(false);
    connect(satirlar, &grid::SatirModeli::degerDegisti, this, &SepetAlani::isaretDegisti);
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, &SepetAlani::ciftTiklandi);
}

void SepetAlani::menuyuKur()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppSepet"));
    auto eylem = [this](const QString &ad, const QString &metin) {
        QAction *a = m_menu->addAction(metin);
        a->setObjectName(ad);
        return a;
    };
    connect(eylem(QStringLiteral("mnSatirSil"), QStringLiteral("Satır Sil")), &QAction::triggered, this,
            &SepetAlani::satirSil);
    connect(eylem(QStringLiteral("mnMiktarDegistir"), QStringLiteral("Miktar Değiştir")), &QAction::triggered, this,
            &SepetAlani::miktarDegistir);
    m_excel = eylem(QStringLiteral("mnSepetExcel"), QStringLiteral("Excel'e Aktar"));
    m_excel->setVisible(false);
    connect(m_excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    QAction *kopyala = eylem(QStringLiteral("mnSepetStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"));
    // The grid's own Ctrl+C copies; the item only shows the key.
    kopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopyala->setShortcutContext(Qt::WidgetShortcut);
    connect(kopyala, &QAction::triggered, m_grid, &grid::VeriGrid::hucreyiKopyala);
    m_farkliCari = eylem(QStringLiteral("mnFarkliCariyeAktar"), QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"));
    m_farkliCari->setVisible(false);
    m_farkliCari->setEnabled(false);
    m_grid->menuAyarla(m_menu);
}

QWidget *SepetAlani::toplamAlani()
{
    auto *alan = new QWidget;
    alan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *l = new QHBoxLayout(alan);
    l->setContentsMargins(0, 0, 0, 0);

    auto *alt = new QGroupBox(QStringLiteral("Alt Toplamlar"), alan);
    alt->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *f = new QFormLayout(alt);
    m_brut = tutarKutusu(QStringLiteral("edtBrutTutar"), alt);
    m_iskonto = tutarKutusu(QStringLiteral("edtIskonto"), alt);
    m_ara = tutarKutusu(QStringLiteral("edtAraToplam"), alt);
    m_kdv = tutarKutusu(QStringLiteral("edtKdv"), alt);
    m_genel = tutarKutusu(QStringLiteral("edtGenelToplam"), alt);
    m_satirIskonto = tutarKutusu(QStringLiteral("edtSatirIskonto"), alt);
    m_satirIskonto->hide();
    f->addRow(QStringLiteral("Brüt Tutar"), m_brut);
    f->addRow(QStringLiteral("İskonto"), m_iskonto);
    f->addRow(QStringLiteral("Ara Toplam"), m_ara);
    f->addRow(QStringLiteral("KDV"), m_kdv);
    f->addRow(QStringLiteral("Genel Toplam"), m_genel);
    l->addWidget(alt);

    m_karsilanabilirGrup = new QGroupBox(QStringLiteral("Karşılanabilir Toplamlar"), alan);
    m_karsilanabilirGrup->setObjectName(QStringLiteral("grpKarsilanabilirToplamlar"));
    auto *k = new QFormLayout(m_karsilanabilirGrup);
    m_karToplam = tutarKutusu(QStringLiteral("edtKarsilanabilirToplam"), m_karsilanabilirGrup);
    m_karKdv = tutarKutusu(QStringLiteral("edtKarsilanabilirKdv"), m_karsilanabilirGrup);
    m_karGenel = tutarKutusu(QStringLiteral("edtKarsilanabilirGenelToplam"), m_karsilanabilirGrup);
    k->addRow(QStringLiteral("Toplam"), m_karToplam);
    k->addRow(QStringLiteral("KDV"), m_karKdv);
    k->addRow(QStringLiteral("Genel Toplam"), m_karGenel);
    m_karsilanabilirGrup->hide();
    l->addWidget(m_karsilanabilirGrup);

    auto *notlar = new QGroupBox(QStringLiteral("Notlar"), alan);
    notlar->setObjectName(QStringLiteral("grpNotlar"));
    auto *n = new QVBoxLayout(notlar);
    m_not = new QTextEdit(notlar);
    m_not->setObjectName(QStringLiteral("edtNot"));
    m_not->setAcceptRichText(false);
    m_not->setMaximumHeight(110);
    connect(m_not, &QTextEdit::textChanged, this, [this] {
        const QString metin = m_not->toPlainText();
        if (metin.size() <= kNotSiniri)
            return;
        const QSignalBlocker b(m_not);
        m_not->setPlainText(metin.left(kNotSiniri));
        m_not->moveCursor(QTextCursor::End);
    });
    n->addWidget(m_not);
    l->addWidget(notlar, 1);

    // Filled by the order sending (shipping places of the customer).
    m_sevkiyat = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), alan);
    m_sevkiyat->setObjectName(QStringLiteral("grpSevkiyatYeri"));
    m_sevkiyat->setLayout(new QVBoxLayout);
    m_sevkiyat->hide();
    l->addWidget(m_sevkiyat);

    auto *islem = new QGroupBox(QStringLiteral("İşlem"), alan);
    islem->setObjectName(QStringLiteral("grpIslem"));
    auto *i = new QVBoxLayout(islem);
    m_siparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), islem);
    m_siparisGonder->setObjectName(QStringLiteral("btnSiparisGonder"));
    m_tumunuSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), islem);
    m_tumunuSil->setObjectName(QStringLiteral("btnTumSepetiSil"));
    i->addWidget(m_siparisGonder);
    i->addWidget(m_tumunuSil);
    connect(m_siparisGonder, &QPushButton::clicked, this, &SepetAlani::siparisGonderIstendi);
    connect(m_tumunuSil, &QPushButton::clicked, this, &SepetAlani::tumSepetiSil);
    l->addWidget(islem);

    toplamlariGoster();
    return alan;
}

void SepetAlani::hazirla(const AlanBaglami &baglam)
{
    CalismaAlani::hazirla(baglam);
    try {
        kolonDuzeniniUygula();
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
}

void SepetAlani::musteriDegisti()
{
    if (!hazir())
        return;
    // A customer's column configuration belongs to the account.
    if (m_baglam.kullanici->KullaniciTipi == 0) {
        try {
            kolonDuzeniniUygula();
        } catch (const db::DbError &e) {
            hataGoster(e);
        }
    }
    if (isVisible())
        sepetiYenile();
}

void SepetAlani::kolonDuzeniniUygula()
{
    if (!m_baglam.kullanici)
        return;
    const TProgramUser &u = *m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;

    if (p) {
        const QStringList iskontolar = {p->IskKolon1, p->IskKolon2, p->IskKolon3, p->IskKolon4,
                                        p->IskKolon5, p->IskKolon6, p->IskKolon7};
        for (int i = 0; i < iskontolar.size(); ++i) {
            if (!iskontolar.at(i).isEmpty())
                m_grid->kolonBaslik(ad(QStringLiteral("Oran%1").arg(i + 1)), iskontolar.at(i));
        }
        if (!p->CepIsk.isEmpty())
            m_grid->kolonBaslik(ad(QStringLiteral("CepIsk")), p->CepIsk);
        const QStringList depolar = {p->StokDurumCaption1, p->StokDurumCaption2, p->StokDurumCaption3};
        for (int i = 0; i < depolar.size(); ++i) {
            if (depolar.at(i).isEmpty())
                continue;
            m_grid->kolonBaslik(ad(kDurumKolonlari.at(i + 1)), depolar.at(i));
            m_grid->kolonBaslik(ad(kBakiyeKolonlari.at(i + 1)), depolar.at(i));
        }
    }

    PencereKolonHedefi hedef({m_grid}, this);
    GetGridValues(m_baglam.db, kolonAyarSahibi(u), kolonDuzeniAyarlari(p), hedef);

    RolGirdisi g;
    g.kullaniciTipi = u.KullaniciTipi;
    g.plasiyermi = u.Plasiyermi == QLatin1String("E");
    g.isOzelFiyat = u.IsOzelFiyat;
    g.yetkilerYuklendi = u.KullaniciTipi == 0;
    g.yetkiler = m_baglam.yetkiler;
    const RolSonucu r = rolKurallari(g);
    rolKolonlariniUygula(r, hedef);
    m_excel->setVisible(r.excelAramaSepet);
    m_farkliCari->setVisible(r.farkliCariyeAktar);
}

bool SepetAlani::hazir() const
{
    return m_baglam.kullanici && m_baglam.db.isValid() && !m_baglam.kullanici->CariKodu.isEmpty();
}

SepetKapsami SepetAlani::kapsam() const
{
    return SepetKapsami::kullanicidan(*m_baglam.kullanici, tumSepet());
}

bool SepetAlani::tumSepet() const
{
    return m_kapsam->checkedId() == 1;
}

void SepetAlani::setTumSepet(bool tumu)
{
    (tumu ? m_tumSepet : m_kullaniciSepeti)->setChecked(true);
}

int SepetAlani::satirSayisi() const
{
    return m_grid->satirlar()->satirSayisi();
}

int SepetAlani::isaretliSatirSayisi() const
{
    const grid::SatirModeli *s = m_grid->satirlar();
    const int onay = s->alanIndeksi(QStringLiteral("sp_onay"));
    int adet = 0;
    for (int i = 0; onay >= 0 && i < s->satirSayisi(); ++i) {
        if (s->sayi(i, onay) != 0)
            ++adet;
    }
    return adet;
}

QString SepetAlani::hucre(int satir, const QString &alan) const
{
    const grid::SatirModeli *s = m_grid->satirlar();
    return s->metin(satir, s->alanIndeksi(alan)).trimmed();
}

QString SepetAlani::siparisNotu() const
{
    return m_not->toPlainText().left(kNotSiniri);
}

void SepetAlani::karsilanabilirGoster(bool goster)
{
    m_karsilanabilirGrup->setVisible(goster);
}

void SepetAlani::yukle()
{
    grid::SatirModeli *s = m_grid->satirlar();
    const int oncekiAnahtar = s->satirSayisi() > 0 && m_grid->gecerliSatir() >= 0
                                  ? hucre(m_grid->gecerliSatir(), QStringLiteral("INCKEYNO")).toInt()
                                  : 0;
    m_toplamlar = {};
    m_karsilanabilir = {};
    s->ac(m_baglam.db, SepetDeposu::sepetSql(), SepetDeposu::sepetBaglamalari(kapsam()));
    s->tamaminiYukle();
    if (s->satirSayisi() == 0) {
        toplamlariGoster();
        return;
    }
    // The focused line stays where it was, else the first one.
    int satir = 0;
    for (int i = 0; oncekiAnahtar && i < s->satirSayisi(); ++i) {
        if (hucre(i, QStringLiteral("INCKEYNO")).toInt() == oncekiAnahtar)
            satir = i;
    }
    QTableView *v = m_grid->gorunum();
    const int kolon = v->currentIndex().isValid() ? v->currentIndex().column() : 1;
    v->setCurrentIndex(m_grid->model()->index(satir, kolon));

    if (m_karsilanabilirGrup->isVisibleTo(this)) {
        try {
            m_karsilanabilir = depo().karsilanabilir(kapsam());
        } catch (const db::DbError &e) {
            hataGoster(e, mtDikkat);
        }
    }
    m_toplamlar = SepetDeposu::toplamlar(*s);
    toplamlariGoster();
}

void SepetAlani::toplamlariGoster()
{
    m_brut->setText(tutarMetni(m_toplamlar.brut));
    m_iskonto->setText(tutarMetni(m_toplamlar.iskonto));
    m_satirIskonto->setText(tutarMetni(m_toplamlar.satirIskonto));
    m_ara->setText(tutarMetni(m_toplamlar.araToplam()));
    m_kdv->setText(tutarMetni(m_toplamlar.kdv));
    m_genel->setText(tutarMetni(m_toplamlar.genelToplam()));
    m_karToplam->setText(tutarMetni(m_karsilanabilir.toplam));
    m_karKdv->setText(tutarMetni(m_karsilanabilir.kdv));
    m_karGenel->setText(tutarMetni(m_karsilanabilir.genelToplam()));
}

void SepetAlani::sepetiYenile()
{
    if (!hazir()) {
        m_grid->satirlar()->temizle();
        m_toplamlar = {};
        m_karsilanabilir = {};
        toplamlariGoster();
        return;
    }
    try {
        yukle();
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
}

bool SepetAlani::sepetteSatirVar()
{
    if (!hazir())
        return false;
    try {
        yukle();
        if (!tumSepet()) {
            const QSignalBlocker b(m_kapsam);
            m_tumSepet->setChecked(true);
            yukle();
        }
        return satirSayisi() > 0;
    } catch (const db::DbError &) {
        return false;
    }
}

void SepetAlani::tumSepetiSil()
{
    if (!hazir() || satirSayisi() == 0)
        return;
    if (!OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    try {
        depo().kapsamiSil(kapsam());
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
    sepetiYenile();
}

void SepetAlani::satirSil()
{
    const int satir = m_grid->gecerliSatir();
    if (!hazir() || satirSayisi() == 0 || satir < 0)
        return;
    if (!OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    try {
        depo().satirSil(hucre(satir, QStringLiteral("INCKEYNO")).toInt());
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
    sepetiYenile();
}

void SepetAlani::miktarDegistir()
{
    const int satir = m_grid->gecerliSatir();
    if (!hazir() || satirSayisi() == 0 || satir < 0)
        return;
    m_kendiEklemesi = true;
    SiparisEkle(m_baglam, hucre(satir, QStringLiteral("stok_kodu")), skSepet, this);
    m_kendiEklemesi = false;
    sepetiYenile();
}

void SepetAlani::kutuTiklandi(bool isaretli)
{
    if (!hazir() || satirSayisi() == 0) {
        // Nothing to mark: the box keeps the state its caption tells.
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(!isaretli);
        return;
    }
    try {
        depo().kapsamiIsaretle(kapsam(), isaretli);
    } catch (const db::DbError &e) {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(!isaretli);
        hataGoster(e);
        return;
    }
    m_tumunuSec->setText(isaretli ? kTumunuSec : kTumunuBosalt);
    sepetiYenile();
}

void SepetAlani::tumunuIsaretle(bool onay)
{
    const bool onceki = m_tumunuSec->isChecked();
    {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(onay);
    }
    kutuTiklandi(onay);
    if (m_tumunuSec->isChecked() != onay) {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(onceki);
    }
}

void SepetAlani::isaretDegisti(int satir, int alan)
{
    const grid::SatirModeli *s = m_grid->satirlar();
    if (!hazir() || alan != s->alanIndeksi(QStringLiteral("sp_onay")))
        return;
    const int anahtar = hucre(satir, QStringLiteral("INCKEYNO")).toInt();
    const bool onay = s->sayi(satir, alan) != 0;
    const QString cari = m_baglam.kullanici->CariKodu;
    // Written at once, after the view has finished with the click; the totals follow.
    QMetaObject::invokeMethod(this, [this, anahtar, onay, cari] {
        try {
            depo().satirIsaretle(anahtar, cari, onay);
        } catch (const db::DbError &e) {
            hataGoster(e);
        }
        sepetiYenile();
    }, Qt::QueuedConnection);
}

void SepetAlani::ciftTiklandi(int satir, const QString &kolonAdi)
{
    if (satir < 0 || !hazir())
        return;
    if (kolonAdi == ad(QStringLiteral("Onay")))
        return;
    if (kolonAdi == ad(QStringLiteral("Muadil"))) {
        if (hucre(satir, QStringLiteral("muadil")).toInt() > 0) {
            emit muadilGosterIstendi(hucre(satir, QStringLiteral("muadil_kod")));
            sepetiYenile();
        }
        return;
    }
    if (kolonAdi == ad(QStringLiteral("Resim"))) {
        if (hucre(satir, QStringLiteral("IMG")) == QLatin1String("1"))
            emit resimGosterIstendi(hucre(satir, QStringLiteral("stok_kodu")), hucre(satir, QStringLiteral("STOK_ADI")));
        return;
    }
    miktarDegistir();
}

void SepetAlani::siparisBakiyesiniSepeteEkle(const QString &stokKodu, const QString &fisNo, double kalanMiktar)
{
    if (!hazir() || stokKodu.trimmed().isEmpty())
        return;
    const QString cari = m_baglam.kullanici->CariKodu;
    const QString eklenmis = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    try {
        if (depo().sepetSatiri(stokKodu, cari)) {
            MesajGoster(eklenmis, mtDikkat);
            return;
        }
        if (!OnayAl(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
            return;
        // The basket line and the cancellation record are written together or not at all.
        if (depo().siparisBakiyesiEkle(cari, stokKodu, fisNo, kalanMiktar) != 0) {
            MesajGoster(eklenmis, mtDikkat);
            return;
        }
    } catch (const db::DbError &e) {
        hataGoster(e);
        return;
    }
    MesajGoster(QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ")
                    + SiparisEkleKurallari::sayi(kalanMiktar) + QStringLiteral(" adet olarak eklendi"),
                mtOlumlu);
    SepetBildirimi::instance()->bildir(cari);
}

void SepetAlani::showEvent(QShowEvent *olay)
{
    CalismaAlani::showEvent(olay);
    if (hazir())
        sepetiYenile();
}
