#include "common/grid/VeriGrid.h"

#include "common/db/DbError.h"
#include "common/grid/GridAltBilgi.h"
#include "common/grid/GridDelegeleri.h"
#include "config/MesajKapisi.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace grid {

namespace {
constexpr int varsayilanSatirYuksekligi = 22;
}

VeriGrid::VeriGrid(const QString &gorunumAdi, QWidget *parent)
    : QWidget(parent),
      m_gorunum(new QTableView(this)),
      m_model(new GridModeli(this)),
      m_kendiSatirlari(new SatirModeli(this)),
      m_kopyala(new QAction(QStringLiteral("Kopyala"), this))
{
    setObjectName(gorunumAdi);
    m_gorunum->setObjectName(gorunumAdi + QStringLiteral("Tablo"));
    m_satirlar = m_kendiSatirlari;
    m_model->kaynakAyarla(m_kendiSatirlari);
    m_gorunum->setModel(m_model);
    m_delege = new GridHucreDelegesi(m_model, this);
    m_gorunum->setItemDelegate(m_delege);

    // Fixed row heights: the view never measures rows, so a million rows cost nothing here.
    QHeaderView *dikey = m_gorunum->verticalHeader();
    dikey->setSectionResizeMode(QHeaderView::Fixed);
    dikey->setDefaultSectionSize(varsayilanSatirYuksekligi);
    dikey->setMinimumSectionSize(8);
    dikey->hide();
    QHeaderView *yatay = m_gorunum->horizontalHeader();
    yatay->setSectionResizeMode(QHeaderView::Interactive);
    yatay->setSectionsMovable(false);
    yatay->setHighlightSections(false);
    yatay->setSortIndicatorShown(false);
    yatay->setSectionsClickable(true);
    yatay->setTextElideMode(Qt::ElideRight);
    connect(yatay, &QHeaderView::sectionClicked, this, &VeriGrid::basligaTiklandi);
    connect(yatay, &QHeaderView::sectionResized, this,
            [this](int kolon, int, int yeni) { m_model->genislikNotEt(kolon, yeni); });

    m_gorunum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gorunum->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gorunum->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gorunum->setWordWrap(false);
    m_gorunum->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_gorunum->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_gorunum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_gorunum, &QWidget::customContextMenuRequested, this, &VeriGrid::menuIstendi);
    connect(m_gorunum, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (m_model->grupSatiri(i.row())) {
            m_model->grupAcKapat(i.row());
            return;
        }
        emit ciftTiklandi(m_model->kaynakSatir(i.row()), m_model->kolon(i.column()).ad);
    });
    m_gorunum->installEventFilter(this);

    m_kopyala->setShortcut(QKeySequence::Copy);
    m_kopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_kopyala, &QAction::triggered, this, &VeriGrid::hucreyiKopyala);
    m_gorunum->addAction(m_kopyala);

    m_altBilgi = new GridAltBilgi(m_gorunum, m_model, this);
    m_altBilgi->hide();
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(m_gorunum);
    yerlesim->addWidget(m_altBilgi);

    connect(m_model, &QAbstractItemModel::modelReset, this, &VeriGrid::gruplariYay);
    renkleriAyarla(GridRenkleri());
}

VeriGrid::~VeriGrid() = default;

void VeriGrid::satirModeliAyarla(SatirModeli *satirlar)
{
    m_satirlar = satirlar ? satirlar : m_kendiSatirlari;
    m_model->kaynakAyarla(m_satirlar);
}

void VeriGrid::kolonEkle(const GridKolonu &kolon)
{
    const int yer = m_model->kolonEkle(kolon);
    m_gorunum->setColumnWidth(yer, kolon.genislik);
    m_gorunum->setColumnHidden(yer, !kolon.gorunur);
    if (kolon.ozet.tur != OzetTuru::Yok)
        m_altBilgi->show();
}

void VeriGrid::kolonlarEkle(const QList<GridKolonu> &kolonlar)
{
    for (const GridKolonu &k : kolonlar)
        kolonEkle(k);
}

int VeriGrid::kolonNo(const QString &ad) const
{
    return m_model->kolonIndeksi(ad);
}

bool VeriGrid::kolonVar(const QString &ad) const
{
    return kolonNo(ad) >= 0;
}

QStringList VeriGrid::kolonAdlari() const
{
    QStringList out;
    for (int i = 0; i < m_model->kolonSayisi(); ++i)
        out << m_model->kolon(i).ad;
    return out;
}

QList<int> VeriGrid::gorunurKolonSirasi() const
{
    QList<int> out;
    const QHeaderView *h = m_gorunum->horizontalHeader();
    for (int gorsel = 0; gorsel < h->count(); ++gorsel) {
        const int mantiksal = h->logicalIndex(gorsel);
        if (!h->isSectionHidden(mantiksal))
            out << mantiksal;
    }
    return out;
}

QStringList VeriGrid::gorunurKolonlar() const
{
    QStringList out;
    for (int i : gorunurKolonSirasi())
        out << m_model->kolon(i).ad;
    return out;
}

bool VeriGrid::kolonBaslik(const QString &ad, const QString &baslik)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_model->kolonDegistir(i, [&](GridKolonu &k) { k.baslik = baslik; });
    return true;
}

QString VeriGrid::kolonBasligi(const QString &ad) const
{
    const int i = kolonNo(ad);
    return i < 0 ? QString() : m_model->kolon(i).baslik;
}

bool VeriGrid::kolonGorunur(const QString &ad, bool gorunur)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_gorunum->setColumnHidden(i, !gorunur);
    if (gorunur && m_gorunum->columnWidth(i) == 0)
        m_gorunum->setColumnWidth(i, m_model->kolon(i).genislik);
    m_altBilgi->update();
    return true;
}

bool VeriGrid::kolonGorunurMu(const QString &ad) const
{
    const int i = kolonNo(ad);
    return i >= 0 && !m_gorunum->isColumnHidden(i);
}

bool VeriGrid::kolonGenislik(const QString &ad, int genislik)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_model->kolonDegistir(i, [&](GridKolonu &k) { k.genislik = genislik; });
    m_gorunum->setColumnWidth(i, genislik);
    return true;
}

int VeriGrid::kolonGenisligi(const QString &ad) const
{
    const int i = kolonNo(ad);
    return i < 0 ? -1 : m_gorunum->columnWidth(i);
}

bool VeriGrid::kolonSira(const QString &ad, int sira)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    QHeaderView *h = m_gorunum->horizontalHeader();
    h->moveSection(h->visualIndex(i), qBound(0, sira, h->count() - 1));
    return true;
}

bool VeriGrid::kolonYanina(const QString &ad, const QString &komsu)
{
    const int i = kolonNo(ad);
    const int k = kolonNo(komsu);
    if (i < 0 || k < 0 || i == k)
        return false;
    QHeaderView *h = m_gorunum->horizontalHeader();
    const int kaynak = h->visualIndex(i);
    int hedef = h->visualIndex(k) + 1;
    if (kaynak < hedef)
        --hedef;
    h->moveSection(kaynak, hedef);
    return true;
}

bool VeriGrid::kolonBagla(const QString &ad, const QString &alan)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_model->kolonDegistir(i, [&](GridKolonu &k) { k.alan = alan; });
    return true;
}

bool VeriGrid::kolonBicim(const QString &ad, const QString &bicim)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_model->kolonDegistir(i, [&](GridKolonu &k) { k.bicim = bicim; });
    return true;
}

bool VeriGrid::kolonEditor(const QString &ad, EditorTuru editor)
{
    const int i = kolonNo(ad);
    if (i < 0)
        return false;
    m_model->kolonDegistir(i, [&](GridKolonu &k) { k.editor = editor; });
    m_gorunum->viewport()->update();
    return true;
}

bool VeriGrid::stilYazi(const QString &stil, int punto, bool kalin)
{
    if (stil == QLatin1String("StyleSecim") || stil == QLatin1String("GridSecim")) {
        m_delege->setSecimYazisi({punto, kalin});
        m_gorunum->viewport()->update();
        return true;
    }
    if (stil == QLatin1String("StyleKampanya")) {
        m_model->kampanyaYazisiAyarla({punto, kalin});
        return true;
    }
    return false;
}

void VeriGrid::renkleriAyarla(const GridRenkleri &renkler)
{
    m_model->renkleriAyarla(renkler);
    QPalette p = m_gorunum->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, renkler.secim);
        p.setColor(g, QPalette::HighlightedText, renkler.secimYazi);
    }
    m_gorunum->setPalette(p);
    m_gorunum->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(renkler.cizgi.name()));
}

void VeriGrid::satirYuksekligi(int piksel)
{
    m_gorunum->verticalHeader()->setDefaultSectionSize(piksel);
}

int VeriGrid::satirYuksekligiDegeri() const
{
    return m_gorunum->verticalHeader()->defaultSectionSize();
}

void VeriGrid::baslikYuksekligi(int piksel)
{
    m_gorunum->horizontalHeader()->setFixedHeight(piksel);
}

void VeriGrid::altBilgiGoster(bool goster)
{
    m_altBilgi->setVisible(goster);
}

void VeriGrid::grupla(const QString &kolonAdi)
{
    m_model->grupla(kolonAdi);
}

void VeriGrid::gruplariYay()
{
    m_gorunum->clearSpans();
    if (m_model->grupKolonu().isEmpty() || m_model->kolonSayisi() < 2)
        return;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->grupSatiri(r))
            m_gorunum->setSpan(r, 0, 1, m_model->kolonSayisi());
    }
}

void VeriGrid::basligaTiklandi(int kolon)
{
    if (!m_siralama || kolon < 0 || kolon >= m_model->kolonSayisi() || !m_model->kolon(kolon).siralanabilir
        || m_model->kaynakAlani(kolon) < 0)
        return;
    QHeaderView *h = m_gorunum->horizontalHeader();
    const Qt::SortOrder sira = (h->isSortIndicatorShown() && h->sortIndicatorSection() == kolon
                                && h->sortIndicatorOrder() == Qt::AscendingOrder)
                                   ? Qt::DescendingOrder : Qt::AscendingOrder;
    try {
        m_model->sort(kolon, sira);
        h->setSortIndicatorShown(true);
        h->setSortIndicator(kolon, sira);
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Liste sıralanamadı: ") + e.mesaj(), mtUyari);
    }
}

QString VeriGrid::kullaniciAnahtari(const QString &kullanici)
{
    // A user code becomes one key segment: separators and odd letters are escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(kullanici.isEmpty() ? QStringLiteral("-") : kullanici));
}

void VeriGrid::genislikleriKaydet(const QString &sirketAnahtari, const QString &kullanici, bool gorunurlukDahil) const
{
    QSettings ayarlar(sirketAnahtari, QStringLiteral("BayiListe"));
    genislikleriKaydet(ayarlar, kullanici, gorunurlukDahil);
}

void VeriGrid::genislikleriYukle(const QString &sirketAnahtari, const QString &kullanici, bool gorunurlukDahil)
{
    QSettings ayarlar(sirketAnahtari, QStringLiteral("BayiListe"));
    genislikleriYukle(ayarlar, kullanici, gorunurlukDahil);
}

void VeriGrid::genislikleriKaydet(QSettings &ayarlar, const QString &kullanici, bool gorunurlukDahil) const
{
    ayarlar.beginGroup(QStringLiteral("Kolonlar/%1/%2").arg(objectName(), kullaniciAnahtari(kullanici)));
    for (int i = 0; i < m_model->kolonSayisi(); ++i) {
        const QString ad = m_model->kolon(i).ad;
        const bool gizli = m_gorunum->isColumnHidden(i);
        // A hidden column's width is its last shown width, not 0.
        const int genislik = gizli ? m_model->kolon(i).genislik : m_gorunum->columnWidth(i);
        ayarlar.setValue(ad + QStringLiteral("/Width"), genislik);
        if (gorunurlukDahil)
            ayarlar.setValue(ad + QStringLiteral("/Visible"), !gizli);
    }
    ayarlar.endGroup();
    ayarlar.sync();
}

void VeriGrid::genislikleriYukle(QSettings &ayarlar, const QString &kullanici, bool gorunurlukDahil)
{
    ayarlar.beginGroup(QStringLiteral("Kolonlar/%1/%2").arg(objectName(), kullaniciAnahtari(kullanici)));
    for (int i = 0; i < m_model->kolonSayisi(); ++i) {
        const QString ad = m_model->kolon(i).ad;
        bool ok = false;
        const int genislik = ayarlar.value(ad + QStringLiteral("/Width")).toInt(&ok);
        if (ok && genislik > 0 && genislik < 4000)
            kolonGenislik(ad, genislik);
        if (gorunurlukDahil && ayarlar.contains(ad + QStringLiteral("/Visible")))
            kolonGorunur(ad, ayarlar.value(ad + QStringLiteral("/Visible")).toBool());
    }
    ayarlar.endGroup();
}

QString VeriGrid::gecerliHucreMetni() const
{
    const QModelIndex i = m_gorunum->currentIndex();
    if (!i.isValid() || m_model->grupSatiri(i.row()))
        return QString();
    const QString gorunen = i.data(Qt::DisplayRole).toString();
    if (!gorunen.isEmpty())
        return gorunen;
    const QVariant deger = m_model->hucreDegeri(m_model->kaynakSatir(i.row()), i.column());
    return deger.typeId() == QMetaType::QByteArray ? QString() : deger.toString();
}

void VeriGrid::hucreyiKopyala()
{
    const QModelIndex i = m_gorunum->currentIndex();
    if (!i.isValid())
        return;
    QGuiApplication::clipboard()->setText(gecerliHucreMetni());
}

int VeriGrid::gecerliSatir() const
{
    const QModelIndex i = m_gorunum->currentIndex();
    return i.isValid() ? m_model->kaynakSatir(i.row()) : -1;
}

QString VeriGrid::gecerliKolon() const
{
    const QModelIndex i = m_gorunum->currentIndex();
    return i.isValid() ? m_model->kolon(i.column()).ad : QString();
}

void VeriGrid::menuIstendi(const QPoint &yer)
{
    if (!m_menu)
        return;
    const QModelIndex i = m_gorunum->indexAt(yer);
    if (i.isValid())
        m_gorunum->setCurrentIndex(i);
    emit menuAciliyor(m_menu, gecerliSatir(), gecerliKolon());
    m_menu->popup(m_gorunum->viewport()->mapToGlobal(yer));
}

bool VeriGrid::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_gorunum && olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        const QModelIndex i = m_gorunum->currentIndex();
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && i.isValid()
            && m_model->grupSatiri(i.row())) {
            m_model->grupAcKapat(i.row());
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace grid
