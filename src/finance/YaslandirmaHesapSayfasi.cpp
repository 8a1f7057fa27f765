/*
 * Builds the on-screen aging sheet for one customer. The top part is a read-only header of line
 * edits, and below it sit a red caption and a TYaslandirmaHesapGrid. YaslandirmaRaporu2 runs the
 * query through the grid's row model, loads every row and fills the header from
 * YaslandirmaBasligi. A hidden KirmiziMi column and a cell painter colour the due rows. hazirla
 * must provide the database context before YaslandirmaRaporu2 is called, and the boxes are looked
 * up by their caption text in m_kutular.
 */
#include "finance/YaslandirmaHesapSayfasi.h"

#include "common/db/DbError.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/TfrmPreloader.h"
#include "finance/YaslandirmaHesapGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace grid;

const QString YaslandirmaHesapSayfasi::kirmiziBaslik =
    QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR.");

YaslandirmaHesapSayfasi::YaslandirmaHesapSayfasi(QWidget *parent) : QWidget(parent), m_grid(new TYaslandirmaHesapGrid(this))
{
    setObjectName(QStringLiteral("tabYaslandirma"));
    auto *baslik = new QGroupBox(this);
    baslik->setObjectName(QStringLiteral("pnlYaslandirmaBaslik"));
    auto *g = new QGridLayout(baslik);
    // Each box is keyed by its caption, and its object name comes from the count of boxes created
    // so far. The first box is edtYaslandirma0 and the next is edtYaslandirma1. A second box with
    // the same caption would replace the first one in the hash.
    const auto kutu = [this, baslik](const QString &ad, int genislik = 0) {
        auto *e = new QLineEdit(baslik);
        e->setReadOnly(true);
        e->setObjectName(QStringLiteral("edtYaslandirma") + QString::number(m_kutular.size()));
        if (genislik > 0)
            e->setMaximumWidth(genislik);
        m_kutular.insert(ad, e);
        return e;
    };
    const auto etiket = [baslik](const QString &metin) { return new QLabel(metin, baslik); };

    // Left: the card; right: the free fields and the delay.
    g->addWidget(etiket(QStringLiteral("Kod:")), 0, 0);
    // The grid has three blocks. Columns 0 to 2 hold the card, columns 3 to 5 hold the free fields
    // and columns 6 and 7 hold the delay. Boxes spanning two columns use the width of columns 1
    // and 2, or of columns 4 and 5.
    g->addWidget(kutu(QStringLiteral("Kod:"), 160), 0, 1, 1, 2);
    g->addWidget(etiket(QStringLiteral("Ünvanı :")), 1, 0);
    g->addWidget(kutu(QStringLiteral("Ünvanı :")), 1, 1, 1, 2);
    g->addWidget(etiket(QStringLiteral("Adres :")), 2, 0);
    g->addWidget(kutu(QStringLiteral("Adres :")), 2, 1, 1, 2);
    g->addWidget(etiket(QStringLiteral("İl / İlçe")), 3, 0);
    // The single caption "İl / İlçe" has two boxes, keyed "İl" and "İlçe", which basligiDoldur
    // fills separately.
    g->addWidget(kutu(QStringLiteral("İl")), 3, 1);
    g->addWidget(kutu(QStringLiteral("İlçe")), 3, 2);
    g->addWidget(etiket(QStringLiteral("Telefon :")), 4, 0);
    g->addWidget(kutu(QStringLiteral("Telefon :"), 200), 4, 1, 1, 2);

    g->addWidget(etiket(QStringLiteral("MKÖ:")), 0, 3);
    g->addWidget(kutu(QStringLiteral("MKÖ:")), 0, 4, 1, 2);
    g->addWidget(etiket(QStringLiteral("OPS:")), 1, 3);
    g->addWidget(kutu(QStringLiteral("OPS:")), 1, 4, 1, 2);
    g->addWidget(etiket(QStringLiteral("SCL:")), 2, 3);
    g->addWidget(kutu(QStringLiteral("SCL:")), 2, 4, 1, 2);
    g->addWidget(etiket(QStringLiteral("NOT:")), 3, 3);
    g->addWidget(kutu(QStringLiteral("NOT:")), 3, 4, 1, 2);
    g->addWidget(etiket(QStringLiteral("Vade Kontrol  :")), 4, 3);
    g->addWidget(kutu(QStringLiteral("Vade Kontrol  :")), 4, 4);
    // The amount of "Vade Kontrol" has its own box, keyed by the caption plus " : tutar" and
    // right-aligned, beside the text box.
    QLineEdit *tutar = kutu(QStringLiteral("Vade Kontrol  : tutar"), 140);
    tutar->setAlignment(Qt::AlignRight);
    g->addWidget(tutar, 4, 5);

    g->addWidget(etiket(QStringLiteral("Toplam Gecikme Günü")), 0, 6);
    g->addWidget(kutu(QStringLiteral("Toplam Gecikme Günü"), 100), 0, 7);
    g->addWidget(etiket(QStringLiteral("Kabuledilebilir Gecikme Günü :")), 1, 6);
    g->addWidget(kutu(QStringLiteral("Kabuledilebilir Gecikme Günü :"), 100), 1, 7);
    // Columns 2 and 4 take the extra width, so the wide text boxes grow while the caption columns
    // keep their natural size.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 1);

    auto *vadeBasligi = new QLabel(kirmiziBaslik, this);
    vadeBasligi->setObjectName(QStringLiteral("lblVadeGelen"));
    QFont f = vadeBasligi->font();
    f.setBold(true);
    vadeBasligi->setFont(f);
    vadeBasligi->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    // The due mark: a hidden column, and the rows it marks in StyleVade.
    GridKolonu isaret = kodKolonu(m_grid->objectName(), QStringLiteral("KirmiziMi"), QStringLiteral("KirmiziMi"), 40);
    isaret.gorunur = false;
    // The hidden column is added after the grid's own columns, so the row model exposes the field
    // that kirmizi() reads by name.
    m_grid->kolonEkle(isaret);
    m_grid->siralamaAcik(false);
    m_grid->altBilgiGoster(true);
    // Returning false leaves the cell at its default colours. For a marked row every cell gets
    // vadeRengi as its background, and the text colour is left unchanged.
    m_grid->model()->hucreBoyayiciAyarla([this](int satir, const GridKolonu &, QColor &arka, QColor &) {
        if (!kirmizi(satir))
            return false;
        arka = vadeRengi;
        return true;
    });
    m_grid->satirlar()->setZamanAsimi(YaslandirmaDeposu::zamanAsimiMs);

    auto *l = new QVBoxLayout(this);
    l->addWidget(baslik);
    l->addWidget(vadeBasligi);
    l->addWidget(m_grid, 1);
}

QLineEdit *YaslandirmaHesapSayfasi::baslikKutusu(const QString &ad) const
{
    return m_kutular.value(ad);
}

bool YaslandirmaHesapSayfasi::kirmizi(int satir) const
{
    const SatirModeli *s = m_grid->satirlar();
    // The field is looked up by name on each call, so the method answers false before any query
    // has run or if the result lacks KirmiziMi.
    const int alan = s->alanIndeksi(QStringLiteral("KirmiziMi"));
    if (alan < 0 || satir < 0 || satir >= s->satirSayisi())
        return false;
    const QVariant v = s->deger(satir, alan);
    // A boolean value is used as it is. Any other value must read exactly "true": for example
    // "True" or "1" gives false.
    return v.typeId() == QMetaType::Bool ? v.toBool() : v.toString() == QLatin1String("true");
}

bool YaslandirmaHesapSayfasi::YaslandirmaRaporu2(const QString &cariKodu)
{
    SatirModeli *s = m_grid->satirlar();
    {
        // The busy indicator lives only inside this block. It is therefore gone before the header
        // is filled, and it is also released if ac throws.
        MesgulGostergesi mesgul;
        // The connection is released before the model reopens on it, and only then are the aging
        // statement and its bindings for the customer run.
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        s->ac(m_baglam.db, YaslandirmaDeposu::rnkSql(), YaslandirmaDeposu::rnkBaglari(cariKodu));
        // All rows are fetched, so satirSayisi() below counts the whole result and not just a
        // first batch.
        s->tamaminiYukle();
    }
    if (s->satirSayisi() == 0)
        return false;
    // The first row's mark is read before the header is touched, and it becomes the answer.
    const bool ilkKirmizi = kirmizi(0);
    basligiDoldur(cariKodu, YaslandirmaBasligi::oku(*s));
    return ilkKirmizi;
}

void YaslandirmaHesapSayfasi::temizle()
{
    m_grid->satirlar()->temizle();
    // Only the boxes registered by the kutu lambda are cleared; the captions and the red caption
    // label stay.
    for (QLineEdit *e : std::as_const(m_kutular))
        e->clear();
}

void YaslandirmaHesapSayfasi::basligiDoldur(const QString &cariKodu, const YaslandirmaBasligi &b)
{
    // Every caption written here was registered in the constructor, so the lookup finds a box for
    // each of them.
    const auto yaz = [this](const QString &ad, const QString &deger) { m_kutular.value(ad)->setText(deger); };
    yaz(QStringLiteral("Kod:"), cariKodu);
    yaz(QStringLiteral("Ünvanı :"), b.cariIsim);
    yaz(QStringLiteral("Adres :"), b.cariAdres);
    yaz(QStringLiteral("İl"), b.cariIl);
    yaz(QStringLiteral("İlçe"), b.cariIlce);
    yaz(QStringLiteral("Telefon :"), b.cariTel);
    yaz(QStringLiteral("MKÖ:"), b.kull6s);
    yaz(QStringLiteral("OPS:"), b.kull2s);
    yaz(QStringLiteral("SCL:"), b.kull3s);
    yaz(QStringLiteral("NOT:"), b.kull4s);
    yaz(QStringLiteral("Toplam Gecikme Günü"), QString::number(b.gecikmeGun));
    yaz(QStringLiteral("Kabuledilebilir Gecikme Günü :"),
        b.odemeVade.isValid() ? b.odemeVade.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    yaz(QStringLiteral("Vade Kontrol  :"), b.kull8s);
    qint64 tam = 0;
    int olcek = 0;
    // The format has a positive section and a negative section, both with two decimals.
    const SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
    yaz(QStringLiteral("Vade Kontrol  : tutar"),
        ondalikCoz(b.kull8n.toString(), tam, olcek) ? para.bicimleOndalik(tam, olcek) : para.bicimle(0));
}
