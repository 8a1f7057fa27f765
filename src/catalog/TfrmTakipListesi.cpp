/*
 * Shows a given list of TakipDeposu::Gelen entries in a grid. The row model is filled straight
 * from that list, in the same order, so row i of the model and m_gelenler[i] describe the same
 * entry; onayli, onayDegisti and sepeteEkle all rely on this. Ticking "Onay" raises degerDegisti,
 * and onayDegisti writes the new tick to the database at once. sepeteEkle hands each ticked row to
 * the callback set by ekleyiciKur and deletes the tracking entry of every row the callback
 * accepts. The window closes with accept only when at least one row was accepted.
 */
#include "catalog/TfrmTakipListesi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {
const QString kGorunum = QStringLiteral("grdTakipGelen");
}

TfrmTakipListesi::TfrmTakipListesi(const AlanBaglami &baglam, const QList<TakipDeposu::Gelen> &gelenler,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglam(baglam), m_gelenler(gelenler)
{
    setObjectName(QStringLiteral("TfrmTakipListesi"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    resize(846, 399);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(180, 180, 180));
    setPalette(p);

    m_grid = new grid::VeriGrid(kGorunum, this);
    m_grid->siralamaAcik(false);
    m_grid->altBilgiGoster(false);
    GridKolonu miktar = grid::kodKolonu(kGorunum, QStringLiteral("Miktar"), QStringLiteral("miktar"), 70);
    miktar.editor = EditorTuru::Sayi;
    miktar.bicim = QStringLiteral(",0.00;-,0.00");
    miktar.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu durum = grid::kodKolonu(kGorunum, QStringLiteral("Stok Durumu"), QStringLiteral("stok_durum"), 73);
    durum.editor = EditorTuru::Ikon;
    durum.ikonlar = grid::stokDurumIkonlari();
    durum.hizalama = Qt::AlignCenter;
    GridKolonu onay = grid::kodKolonu(kGorunum, QStringLiteral("Onay"), QStringLiteral("onay"), 50);
    onay.editor = EditorTuru::OnayKutusu;
    onay.duzenlenebilir = true;
    onay.hizalama = Qt::AlignCenter;
    m_grid->kolonlarEkle({
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 121),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("stok_Adi"), 342),
        grid::kodKolonu(kGorunum, QStringLiteral("Marka"), QStringLiteral("MARKA"), 70),
        grid::kodKolonu(kGorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 80),
        miktar,
        durum,
        onay,
    });
    using grid::AlanTuru;
    grid::SatirModeli *s = m_grid->satirlar();
    // The fields are declared in the same order as the values that satirEkle passes below, and the
    // columns refer to them by name. inckeyno is a field without a column.
    s->alanlariKur({{QStringLiteral("inckeyno"), AlanTuru::Tamsayi}, {QStringLiteral("stok_kodu"), AlanTuru::Metin},
                    {QStringLiteral("stok_adi"), AlanTuru::Metin}, {QStringLiteral("MARKA"), AlanTuru::Metin},
                    {QStringLiteral("URETICI_KODU"), AlanTuru::Metin}, {QStringLiteral("miktar"), AlanTuru::Ondalik},
                    {QStringLiteral("stok_durum"), AlanTuru::Metin}, {QStringLiteral("onay"), AlanTuru::Tamsayi}});
    for (const TakipDeposu::Gelen &g : std::as_const(m_gelenler))
        s->satirEkle({g.inckeyno, g.stokKodu, g.stokAdi, g.marka, g.ureticiKodu, g.miktar, g.stokDurum,
                      g.onay ? 1 : 0});
    // The connection is made after the rows are added, so filling the model can never cause a
    // write.
    connect(s, &grid::SatirModeli::degerDegisti, this, &TfrmTakipListesi::onayDegisti);

    auto *ekle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
    ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
    auto *vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    // Vazgeç is not auto-default, so giving it the focus does not make Enter press it.
    vazgec->setAutoDefault(false);
    connect(ekle, &QPushButton::clicked, this, [this] { sepeteEkle(); });
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(vazgec);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grid, 1);
    l->addLayout(dugmeler);
}

// Rows outside the model, for example -1 or satirSayisi(), count as not ticked instead of being
// read.
bool TfrmTakipListesi::onayli(int satir) const
{
    const grid::SatirModeli *s = m_grid->satirlar();
    return satir >= 0 && satir < s->satirSayisi() && s->sayi(satir, s->alanIndeksi(QStringLiteral("onay"))) == 1;
}

bool TfrmTakipListesi::onayla(int satir, bool onay)
{
    grid::SatirModeli *s = m_grid->satirlar();
    // Returns whatever tamsayiAyarla returns for the onay field.
    return s->tamsayiAyarla(satir, s->alanIndeksi(QStringLiteral("onay")), onay ? 1 : 0);
}

// Only changes to the onay field of a row that has an entry in m_gelenler are written. The stored
// value is read back through onayli rather than taken from the signal. When there is no user, an
// empty customer code is sent. If the write fails, the tick stays in the grid but is not stored.
void TfrmTakipListesi::onayDegisti(int satir, int alan)
{
    const grid::SatirModeli *s = m_grid->satirlar();
    if (alan != s->alanIndeksi(QStringLiteral("onay")) || satir < 0 || satir >= m_gelenler.size())
        return;
    const QString cari = m_baglam.kullanici ? m_baglam.kullanici->CariKodu : QString();
    try {
        TakipDeposu::onayYaz(m_baglam.db, m_gelenler.at(satir).inckeyno, cari, onayli(satir));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Onay kaydedilemedi: ") + db::hataMetni(e), mtUyari, e);
    }
}

// The ticked rows are collected first; with none ticked, the user is warned and 0 is returned.
// Without a callback, 0 is returned silently. A row the callback refuses keeps its tracking entry.
// An accepted row is counted even when deleting its entry fails. For example, with three ticked
// rows and the second refused, the method returns 2, m_tasinan grows by 2 and the window is
// accepted.
int TfrmTakipListesi::sepeteEkle()
{
    QList<int> onaylilar;
    for (int i = 0; i < m_gelenler.size(); ++i) {
        if (onayli(i))
            onaylilar << i;
    }
    if (onaylilar.isEmpty()) {
        MesajGoster(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), mtDikkat);
        return 0;
    }
    if (!m_ekleyici)
        return 0;
    const QString cari = m_baglam.kullanici ? m_baglam.kullanici->CariKodu : QString();
    int tasinan = 0;
    for (int i : std::as_const(onaylilar)) {
        const TakipDeposu::Gelen &g = m_gelenler.at(i);
        if (!m_ekleyici(g.stokKodu, g.miktar))
            continue;
        ++tasinan;
        ++m_tasinan;
        try {
            TakipDeposu::sil(m_baglam.db, g.inckeyno, cari);
        } catch (const db::DbError &e) {
            // The basket has the line; the product comes back at the next check and the add
            // then changes that line instead of adding another.
            HataMesaji(QStringLiteral("Takip listesinden silinemedi: ") + db::hataMetni(e), mtUyari, e);
        }
    }
    // When every row was refused, the window stays open and no further message is shown.
    if (tasinan == 0)
        return 0;
    MesajGoster(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), mtOlumlu);
    accept();
    return tasinan;
}
