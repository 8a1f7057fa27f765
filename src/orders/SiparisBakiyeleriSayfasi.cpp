/*
 * Shows the current customer's open order balances for a chosen date range. Getir runs the balance
 * query into the grid. The context menu, the double-click on the equivalents column and the
 * invoicing button pass the current row's fields to Kancalar hooks set from outside. A missing
 * hook disables or silences its action. "Sipariş İşlemleri" turns the loaded rows into
 * SiparisBakiyeIslemKurallari::Satir records and opens the decision window on them.
 */
#include "orders/SiparisBakiyeleriSayfasi.h"

#include "common/db/DbError.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/SurecBayraklari.h"
#include "config/TfrmPreloader.h"
#include "orders/SiparisTakipDeposu.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "config/ModalYardimci.h"
#include "session/TProgramUser.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;

namespace {

// Column names are this view name followed by the field name. The double-click check and
// kolonGorunur build them the same way.
const QString gorunum = QStringLiteral("grdSiparisBakiyeView");

QDateEdit *tarihAlani(QWidget *parent, const QString &ad)
{
    auto *t = new QDateEdit(parent);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

// A numeric quantity column: right aligned, with up to two decimals shown.
GridKolonu miktarKolonu(const QString &baslik, const QString &alan)
{
    GridKolonu k = kodKolonu(gorunum, baslik, alan, 90);
    k.editor = EditorTuru::Sayi;
    k.bicim = QStringLiteral(",0.##;-,0.##");
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

SiparisBakiyeleriSayfasi::SiparisBakiyeleriSayfasi(QWidget *parent)
    : QWidget(parent),
      m_bas(tarihAlani(this, QStringLiteral("edtSiparisBakiyeBaslangic"))),
      m_bit(tarihAlani(this, QStringLiteral("edtSiparisBakiyeBitis"))),
      m_getir(new QPushButton(QStringLiteral("Getir"), this)),
      m_islemler(new QPushButton(QStringLiteral("Sipariş İşlemleri"), this)),
      m_irsaliye(new QPushButton(QStringLiteral("Sipariş İrsaliyeleştirme"), this)),
      m_grid(new VeriGrid(gorunum, this)),
      m_menu(new QMenu(this))
{
    m_getir->setObjectName(QStringLiteral("btnSiparisBakiyeGetir"));
    m_islemler->setObjectName(QStringLiteral("btnSiparisIslemleri"));
    m_irsaliye->setObjectName(QStringLiteral("btnSiparisIrsaliyelestirme"));
    connect(m_getir, &QPushButton::clicked, this, [this] { getir(); });
    connect(m_islemler, &QPushButton::clicked, this, &SiparisBakiyeleriSayfasi::siparisIslemleri);
    connect(m_irsaliye, &QPushButton::clicked, this, [this] {
        if (m_kancalar.irsaliyelestir)
            m_kancalar.irsaliyelestir();
    });

    GridKolonu no = kodKolonu(gorunum, QStringLiteral("Sipariş No"), QStringLiteral("FISNO"), 120);
    // The order number column shows a row count in its summary.
    no.ozet = {OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu tarih = kodKolonu(gorunum, QStringLiteral("Tarihi"), QStringLiteral("sthar_tarih"), 80);
    tarih.editor = EditorTuru::Tarih;
    GridKolonu muadil = kodKolonu(gorunum, QStringLiteral("Muadil"), QStringLiteral("muadil"), 70);
    // Codes of the equivalents field and the text shown for each.
    muadil.aciklamalar = {{QStringLiteral("1"), QStringLiteral("Stokta var")}, {QStringLiteral("2"), QStringLiteral("Var")}};
    GridKolonu durum = kodKolonu(gorunum, QStringLiteral("Stok Durumu"), QStringLiteral("STOK_DURUM"), 70);
    durum.editor = EditorTuru::Ikon;
    durum.ikonlar = stokDurumIkonlari();
    GridKolonu kalan = miktarKolonu(QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"));
    // Remaining quantity is summed in the summary with up to two decimals.
    kalan.ozet = {OzetTuru::Toplam, QString(), QStringLiteral(",0.##"), QString()};
    m_grid->kolonlarEkle({no, tarih, kodKolonu(gorunum, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 120),
                          kodKolonu(gorunum, QStringLiteral("Stok Adı"), QStringLiteral("stok_Adi"), 240),
                          kodKolonu(gorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 110),
                          kodKolonu(gorunum, QStringLiteral("Marka"), QStringLiteral("MARKA"), 90), muadil, durum,
                          miktarKolonu(QStringLiteral("Bakiye"), QStringLiteral("STOK_BAKIYE")),
                          miktarKolonu(QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK")),
                          miktarKolonu(QStringLiteral("Gönderilen Miktar"), QStringLiteral("TESLIMMIK")), kalan});
    connect(m_grid, &VeriGrid::ciftTiklandi, this, [this](int satir, const QString &kolon) {
        // The double-click reacts only on a real row, on the equivalents column, and when the hook
        // is set.
        if (satir < 0 || kolon != gorunum + QStringLiteral("muadil") || !m_kancalar.muadilleriGoster)
            return;
        m_kancalar.muadilleriGoster(deger(satir, QStringLiteral("stok_kodu")), deger(satir, QStringLiteral("muadil_kod")));
    });

    m_menu->setObjectName(QStringLiteral("ppSiparisBakiye"));
    m_excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    m_excel->setObjectName(QStringLiteral("mnSiparisBakiyeExcel"));
    m_takip = m_menu->addAction(QStringLiteral("Takip Listesine Ekle"));
    m_takip->setObjectName(QStringLiteral("mnSiparisBakiyeTakip"));
    m_sepet = m_menu->addAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"));
    m_sepet->setObjectName(QStringLiteral("mnSiparisBakiyeSepet"));
    connect(m_excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    connect(m_takip, &QAction::triggered, this, [this] {
        const int satir = m_grid->gecerliSatir();
        if (satir >= 0 && m_kancalar.takipListesineEkle)
            m_kancalar.takipListesineEkle(deger(satir, QStringLiteral("stok_kodu")), deger(satir, QStringLiteral("stok_Adi")));
    });
    connect(m_sepet, &QAction::triggered, this, [this] {
        const int satir = m_grid->gecerliSatir();
        if (satir < 0 || !m_kancalar.sepeteEkle)
            return;
        m_kancalar.sepeteEkle(deger(satir, QStringLiteral("stok_kodu")), deger(satir, QStringLiteral("FISNO")),
                              deger(satir, QStringLiteral("KALANMIK")).toDouble());
    });
    m_grid->menuAyarla(m_menu);
    // Actions are enabled each time the menu opens. Export needs at least one row; the other two
    // need a row under the cursor and their hook.
    connect(m_grid, &VeriGrid::menuAciliyor, this, [this](QMenu *, int satir, const QString &) {
        m_excel->setEnabled(m_grid->satirlar()->satirSayisi() > 0);
        m_takip->setEnabled(satir >= 0 && bool(m_kancalar.takipListesineEkle));
        m_sepet->setEnabled(satir >= 0 && bool(m_kancalar.sepeteEkle));
    });

    const VarsayilanTarihler t = varsayilanTarihler(QDate::currentDate());
    tarihleriAyarla(t.siparisBas, t.siparisBit);

    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this));
    ust->addWidget(m_bas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this));
    ust->addWidget(m_bit);
    ust->addWidget(m_getir);
    ust->addStretch(1);
    ust->addWidget(m_islemler);
    ust->addWidget(m_irsaliye);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
    // The buttons start in their empty-grid state: operations disabled, and invoicing disabled
    // until a hook is given.
    dugmeleriGuncelle();
}

void SiparisBakiyeleriSayfasi::kancalariKur(const Kancalar &k)
{
    m_kancalar = k;
    // Invoicing's enabled state depends on the hook, so the buttons are refreshed with it.
    dugmeleriGuncelle();
}

void SiparisBakiyeleriSayfasi::tarihleriAyarla(const QDate &bas, const QDate &bit)
{
    m_bas->setDate(bas);
    m_bit->setDate(bit);
}

void SiparisBakiyeleriSayfasi::kolonHaklari(bool bakiye, bool muadil)
{
    m_grid->kolonGorunur(gorunum + QStringLiteral("STOK_BAKIYE"), bakiye);
    m_grid->kolonGorunur(gorunum + QStringLiteral("muadil"), muadil);
}

void SiparisBakiyeleriSayfasi::temizle()
{
    m_grid->satirlar()->temizle();
    dugmeleriGuncelle();
}

bool SiparisBakiyeleriSayfasi::getir()
{
    // Nothing is queried without the GirisOnay flag and a user in the context; the caller gets
    // false.
    if (!GirisOnay || !m_baglam.kullanici)
        return false;
    try {
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        SatirModeli *s = m_grid->satirlar();
        // Background completion is turned off and every row is loaded, so the row count and
        // kararSatirlari see the whole result.
        s->setArkaPlandaTamamla(false);
        s->ac(m_baglam.db, SiparisTakipDeposu::bakiyeSql(),
              SiparisTakipDeposu::bakiyeBaglamalari(m_baglam.kullanici->CariKodu, m_bas->date(), m_bit->date()));
        s->tamaminiYukle();
    } catch (const db::DbError &e) {
        // On a database error the grid is emptied and the buttons are disabled before the warning,
        // so no stale balances remain.
        temizle();
        HataMesaji(QStringLiteral("Sipariş bakiyeleri okunamadı: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    dugmeleriGuncelle();
    return true;
}

void SiparisBakiyeleriSayfasi::irsaliyeGorunur(bool gorunur) { m_irsaliye->setVisible(gorunur); }

void SiparisBakiyeleriSayfasi::dugmeleriGuncelle()
{
    m_islemler->setEnabled(m_grid->satirlar()->satirSayisi() > 0);
    m_irsaliye->setEnabled(bool(m_kancalar.irsaliyelestir));
}

QString SiparisBakiyeleriSayfasi::deger(int satir, const QString &alan) const
{
    const SatirModeli *s = m_grid->satirlar();
    const int i = s->alanIndeksi(alan);
    // A field missing from the result gives an empty string, so hooks receive empty values instead
    // of failing.
    return i < 0 ? QString() : s->metin(satir, i);
}

QList<SiparisBakiyeIslemKurallari::Satir> SiparisBakiyeleriSayfasi::kararSatirlari() const
{
    QList<SiparisBakiyeIslemKurallari::Satir> out;
    const SatirModeli *s = m_grid->satirlar();
    const auto sayi = [&](int satir, const QString &alan) {
        const int i = s->alanIndeksi(alan);
        // Numeric fields missing from the result read as 0.
        return i < 0 ? 0.0 : s->sayi(satir, i);
    };
    for (int r = 0; r < s->satirSayisi(); ++r) {
        SiparisBakiyeIslemKurallari::Satir k;
        const int tarih = s->alanIndeksi(QStringLiteral("sthar_tarih"));
        k.tarih = tarih < 0 ? QDateTime() : s->deger(r, tarih).toDateTime();
        k.siparisNo = deger(r, QStringLiteral("FISNO"));
        k.stokKodu = deger(r, QStringLiteral("stok_kodu"));
        k.stokAdi = deger(r, QStringLiteral("stok_Adi"));
        k.ureticiKodu = deger(r, QStringLiteral("URETICI_KODU"));
        k.marka = deger(r, QStringLiteral("MARKA"));
        k.stokDurum = deger(r, QStringLiteral("STOK_DURUM"));
        k.bakiye = deger(r, QStringLiteral("STOK_BAKIYE"));
        k.kalanMiktar = sayi(r, QStringLiteral("KALANMIK"));
        // NETTUTAR is read from the row model even though no grid column shows it. sevkToplami
        // sums this value.
        k.netTutar = sayi(r, QStringLiteral("NETTUTAR"));
        // islem and aciklama stay empty; the decision window fills them.
        out << k;
    }
    return out;
}

void SiparisBakiyeleriSayfasi::siparisIslemleri()
{
    if (m_grid->satirlar()->satirSayisi() == 0 || !m_baglam.kullanici)
        return;
    TfrmSiparisBakiyeIslem pencere(m_baglam, kararSatirlari(),
                                   m_grid->kolonGorunurMu(gorunum + QStringLiteral("STOK_BAKIYE")), window());
    ModalCalistir(pencere);
}
