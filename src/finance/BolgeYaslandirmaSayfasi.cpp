/*
 * Shows a region ageing list: a date box, a refresh button and a grid of customer fields, the due
 * term, the balance and six age buckets S1–S6, each with a summed footer. Pressing the button runs
 * yenile, which frees the row model's hold on the connection and opens the region query for the
 * chosen day, bound to the user's representative code. When loading ends, toplamlariSigdir widens
 * the summed columns to fit their footers. yenile does nothing until hazirla has set a context
 * with a user and an open database.
 */
#include "finance/BolgeYaslandirmaSayfasi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/GridAltBilgi.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TfrmPreloader.h"
#include "finance/YaslandirmaDeposu.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;

namespace {

// One footer mask for every summed column: thousands grouping and two decimals.
const QString toplamBicimi = QStringLiteral("###,###,##0.00");

// Money column of this grid's view whose footer shows a Toplam summary in the shared mask; the
// summary's other two text fields stay empty.
GridKolonu paraToplamli(const QString &baslik, const QString &alan, int genislik)
{
    GridKolonu k = paraKolonu(BolgeYaslandirmaSayfasi::gorunumAdi, baslik, alan, genislik);
    k.ozet = {OzetTuru::Toplam, QString(), toplamBicimi, QString()};
    return k;
}

} // namespace

// The date box starts at today, so tarih() gives an invalid date until the user picks another day.
BolgeYaslandirmaSayfasi::BolgeYaslandirmaSayfasi(QWidget *parent)
    : QWidget(parent), m_tarih(new QDateEdit(QDate::currentDate(), this)),
      m_yenile(new QPushButton(QStringLiteral("Yenile"), this)), m_grid(new VeriGrid(gorunumAdi, this))
{
    setObjectName(QStringLiteral("tabBolgeYaslandirma"));
    m_yenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    m_tarih->setObjectName(QStringLiteral("edtBolgeYaslandirmaTarihi"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The lambda drops yenile's bool; failures have already been shown to the user by then.
    connect(m_yenile, &QPushButton::clicked, this, [this] { yenile(); });

    // Every column name is this view name plus the field, the same form toplamlariSigdir builds to
    // look columns up.
    const QString &g = gorunumAdi;
    GridKolonu vade = kodKolonu(g, QStringLiteral("Vade"), QStringLiteral("VADE"), 100);
    // Vade is built as a code column but edited as a number and right-aligned, with a mask that
    // has separate positive and negative parts.
    vade.editor = EditorTuru::Sayi;
    vade.bicim = QStringLiteral(",0.;-,0.");
    vade.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    m_grid->kolonlarEkle({
        kodKolonu(g, QStringLiteral("Bölge"), QStringLiteral("KOD_ACIKLAMA"), 100),
        kodKolonu(g, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 100),
        kodKolonu(g, QStringLiteral("İl"), QStringLiteral("IL"), 140),
        kodKolonu(g, QStringLiteral("İlçe"), QStringLiteral("ILCE"), 140),
        kodKolonu(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 100),
        kodKolonu(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 200),
        kodKolonu(g, QStringLiteral("Koşul Kodu"), QStringLiteral("KOSUL_KODU"), 60),
        vade,
        paraToplamli(QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 80),
        kodKolonu(g, QStringLiteral("Kilit"), QStringLiteral("KILIT"), 40),
        paraToplamli(QStringLiteral("[-60..0]"), QStringLiteral("S1"), 80),
        paraToplamli(QStringLiteral("[1..15]"), QStringLiteral("S2"), 80),
        paraToplamli(QStringLiteral("[16..30]"), QStringLiteral("S3"), 80),
        paraToplamli(QStringLiteral("[31..45]"), QStringLiteral("S4"), 80),
        paraToplamli(QStringLiteral("[46..90]"), QStringLiteral("S5"), 80),
        paraToplamli(QStringLiteral("[91..9999]"), QStringLiteral("S6"), 80),
    });
    m_grid->altBilgiGoster(true);
    // The grid's query time-out comes from YaslandirmaDeposu, so the grid and the query
    // definitions share one value.
    m_grid->satirlar()->setZamanAsimi(YaslandirmaDeposu::zamanAsimiMs);
    // The footer sums change on each load, so the widths are fitted again after every load, not
    // once at construction.
    connect(m_grid->satirlar(), &SatirModeli::yuklemeBitti, this, &BolgeYaslandirmaSayfasi::toplamlariSigdir);

    auto *ust = new QHBoxLayout;
    ust->addWidget(m_yenile);
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    ust->addWidget(m_tarih);
    ust->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

void BolgeYaslandirmaSayfasi::toplamlariSigdir()
{
    // A region's sums run into millions: the sum columns widen until their footer fits
    // (never narrower than they are).
    QFont kalin = m_grid->altBilgi()->font();
    // Measured in bold, so the width still fits if the footer draws its sums in bold.
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    GridModeli *m = m_grid->model();
    for (const char *alan : {"BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"}) {
        const QString ad = gorunumAdi + QLatin1String(alan);
        const int kolon = m->kolonIndeksi(ad);
        // A column that cannot be found is skipped rather than stopping the loop.
        if (kolon < 0)
            continue;
        // Needed width is the sum text's width plus 12 px. Example: a sum that measures 95 px
        // needs 107, so an 80 px column grows to 107 and a 120 px one is left as it is.
        const int gerekli = olcu.horizontalAdvance(m->ozetMetni(kolon)) + 12;
        if (m_grid->kolonGenisligi(ad) < gerekli)
            m_grid->kolonGenislik(ad, gerekli);
    }
}

QDate BolgeYaslandirmaSayfasi::tarih() const
{
    const QDate t = m_tarih->date();
    // A date equal to today is turned into an invalid QDate, which the query builders receive as
    // "today".
    return t == QDate::currentDate() ? QDate() : t;
}

QString BolgeYaslandirmaSayfasi::gecerliCariKodu() const
{
    const int satir = m_grid->gecerliSatir();
    const int alan = m_grid->satirlar()->alanIndeksi(QStringLiteral("CARI_KOD"));
    // Empty when no row is current (index below 0) or the result has no CARI_KOD field.
    return satir < 0 || alan < 0 ? QString() : m_grid->satirlar()->metin(satir, alan);
}

bool BolgeYaslandirmaSayfasi::yenile()
{
    const TProgramUser *u = m_baglam.kullanici;
    // Refuses without a user, with an empty user code or with a closed connection, and reports
    // false without a message.
    if (!u || u->KullaniciKodu.isEmpty() || !m_baglam.db.isOpen())
        return false;
    try {
        // The busy indicator lives only inside the try block, so it is gone before an error
        // message appears.
        MesgulGostergesi mesgul;
        // Must run before ac so that the connection is free for the new query.
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        m_grid->satirlar()->ac(m_baglam.db, YaslandirmaDeposu::bolgeSql(tarih()),
                               YaslandirmaDeposu::bolgeBaglari(u->CariPlasiyerKodu, tarih()));
    } catch (const db::DbError &e) {
        // The database error is shown as a warning with a "Hata : " prefix, and the page reports
        // that nothing was read.
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    return true;
}
