/*
 * Builds the pending-documents sheet: its column list, a grid with a footer total and an Excel
 * export menu, and a Getir button. getir and cekSenetUyari both read into the same grid's row
 * model through CariHareketDeposu, using the logged-in user's customer code, so whichever ran last
 * decides what the list shows. Both need hazirla to have set the context first. Both report
 * database errors as a warning message and return false instead of throwing.
 */
#include "finance/EvrakListesiSayfasi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "finance/CariHareketDeposu.h"
#include "finance/CariHesapIslemi.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;

namespace {
// This is the grid's view name; ciroKolonlari also addresses columns by this name followed by the
// field name, such as CIRO_TARIH.
const QString kGorunum = QStringLiteral("grdEvrakView");
} // namespace

QList<GridKolonu> EvrakListesiSayfasi::kolonlar()
{
    GridKolonu vade = kodKolonu(kGorunum, QStringLiteral("Vade Tarihi"), QStringLiteral("VADETARIH"), 90);
    vade.editor = EditorTuru::Tarih;
    GridKolonu tutar = paraKolonu(kGorunum, QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 110);
    // Sums TUTAR in the footer, which the constructor switches on with altBilgiGoster.
    tutar.ozet = {OzetTuru::Toplam, QString(), QStringLiteral("###,##0.00"), QString()};
    GridKolonu ciroTarih = kodKolonu(kGorunum, QStringLiteral("Ciro Tarihi"), QStringLiteral("CIRO_TARIH"), 90);
    ciroTarih.editor = EditorTuru::Tarih;
    // The endorsement columns start hidden; ciroKolonlari shows them.
    ciroTarih.gorunur = false;
    GridKolonu ciroIsim = kodKolonu(kGorunum, QStringLiteral("Ciro Edilen"), QStringLiteral("CIRO_ISIM"), 200);
    ciroIsim.gorunur = false;
    return {kodKolonu(kGorunum, QStringLiteral("Evrak Tipi"), QStringLiteral("EVRAK_TIPI"), 80),
            kodKolonu(kGorunum, QStringLiteral("Evrak No"), QStringLiteral("EVRAKNO"), 110),
            vade,
            kodKolonu(kGorunum, QStringLiteral("Asıl Borçlu"), QStringLiteral("ASIL_BORCLU"), 220),
            tutar,
            kodKolonu(kGorunum, QStringLiteral("Bankası / Düzenlendiği Yer"), QStringLiteral("EVRAK_BILGI"), 240),
            ciroTarih,
            ciroIsim,
            kodKolonu(kGorunum, QStringLiteral("Seri No"), QStringLiteral("SERINO"), 100)};
}

EvrakListesiSayfasi::EvrakListesiSayfasi(QWidget *parent)
    : QWidget(parent),
      m_getir(new QPushButton(QStringLiteral("Getir"), this)),
      m_grid(new VeriGrid(kGorunum, this)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("tabEvrakListesi"));
    m_getir->setObjectName(QStringLiteral("btnEvrakGetir"));
    // The button drops getir's result; any error has already been shown inside it.
    connect(m_getir, &QPushButton::clicked, this, [this] { getir(); });
    m_grid->kolonlarEkle(kolonlar());
    m_grid->altBilgiGoster(true);
    m_menu->setObjectName(QStringLiteral("ppEvrak"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnEvrakExcel"));
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    auto *ust = new QHBoxLayout;
    ust->addWidget(m_getir);
    ust->addStretch(1);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(ust);
    yerlesim->addWidget(m_grid, 1);
}

void EvrakListesiSayfasi::ciroKolonlari(bool tarih, bool isim)
{
    m_grid->kolonGorunur(kGorunum + QStringLiteral("CIRO_TARIH"), tarih);
    m_grid->kolonGorunur(kGorunum + QStringLiteral("CIRO_ISIM"), isim);
}

bool EvrakListesiSayfasi::getir()
{
    // Without a logged-in user there is no customer code, so nothing is read and no message is
    // shown.
    if (!m_baglam.kullanici)
        return false;
    try {
        // The busy indicator object lives only for this block, so it ends with the read, whether
        // the read returns or throws.
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        CariHareketDeposu(m_baglam.db).cekSenetAc(*m_grid->satirlar(), m_baglam.kullanici->CariKodu);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    return true;
}

bool EvrakListesiSayfasi::cekSenetUyari()
{
    // Returns false without a message unless the company setting for today's cheques is on;
    // missing context also returns false.
    if (!m_baglam.kullanici || !m_baglam.ayarlar || !m_baglam.ayarlar->CekSenetBugunUyari)
        return false;
    // s is the same model the read below fills, so the count and the first row checked afterwards
    // are the documents due today.
    const SatirModeli *s = m_grid->satirlar();
    try {
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        CariHareketDeposu(m_baglam.db).bugunVadeliAc(*m_grid->satirlar(), m_baglam.kullanici->CariKodu);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    if (s->satirSayisi() == 0)
        return false;
    // Only the first document's kind goes into the message, however many documents are due.
    MesajGoster(cekSenetUyariMetni(s->metin(0, s->alanIndeksi(QStringLiteral("EVRAK_TIPI")))), mtDikkat);
    return true;
}

void EvrakListesiSayfasi::temizle() { m_grid->satirlar()->temizle(); }
