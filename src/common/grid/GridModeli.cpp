/*
 * Turns a SatirModeli result model into a Qt table model whose columns are declared GridKolonu
 * entries. kaynakAyarla connects to the source's reset, insert, change and layout signals and
 * forwards them as resets, row insertions or data changes. Before forwarding, it rebuilds the
 * cached bindings, footer summaries and groups they depend on. baglamalariCoz resolves each
 * column's result-column index and masks by name, so it must run again whenever the source, the
 * columns or the campaign and colour field names change. m_ozetler is kept index for index with
 * m_kolonlar. While grouped, m_satirlar maps each display row to a result row or to a group row,
 * so data, flags and setData translate rows through grupSatiri and kaynakSatir first.
 */
#include "common/grid/GridModeli.h"

#include "common/grid/GridDelegeleri.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QTime>
#include <algorithm>
#include <map>

namespace grid {

namespace {

// Mask for Para columns that have none, and the fallback for Toplam and EnBuyuk footers whose
// column and summary have no mask.
const QString varsayilanParaBicimi = QStringLiteral(",0.00;-,0.00");

// Doubles go through the mask directly, and integers go through it with scale 0. Anything else is
// read as decimal text into a mantissa and scale by ondalikCoz; text it cannot read is returned
// unchanged.
QString sayiBicimle(const SayiBicimi &bicim, const QVariant &ham)
{
    if (ham.typeId() == QMetaType::Double)
        return bicim.bicimle(ham.toDouble());
    if (ham.typeId() == QMetaType::LongLong || ham.typeId() == QMetaType::Int)
        return bicim.bicimleOndalik(ham.toLongLong(), 0);
    qint64 m = 0;
    int olcek = 0;
    if (ondalikCoz(ham.toString(), m, olcek))
        return bicim.bicimleOndalik(m, olcek);
    return ham.toString();
}

QString tarihBicimle(const QVariant &ham, const QString &maske, bool saatli)
{
    // The column's own mask wins; otherwise the default depends on whether the time is shown.
    const QString m = !maske.isEmpty() ? maske
                      : saatli ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy");
    if (ham.typeId() == QMetaType::QDateTime)
        return ham.toDateTime().toString(m);
    if (ham.typeId() == QMetaType::QDate)
        return saatli ? ham.toDate().startOfDay().toString(m) : ham.toDate().toString(m);
    // Strings and other types are shown as their text, without parsing them as dates.
    return ham.toString();
}

} // namespace

GridModeli::GridModeli(QObject *parent) : QAbstractTableModel(parent) {}

void GridModeli::kaynakAyarla(SatirModeli *kaynak)
{
    // The whole switch is one reset, so views never see the old columns' bindings against the new
    // source's rows.
    beginResetModel();
    // Connections to a previous source are dropped first; otherwise its signals would keep
    // resetting this model.
    for (const auto &c : m_baglantilar)
        disconnect(c);
    m_baglantilar.clear();
    m_kaynak = kaynak;
    if (kaynak) {
        // Every connection is stored so that the next call can disconnect it.
        auto bag = [this](auto &&...args) { m_baglantilar.push_back(connect(args...)); };
        bag(kaynak, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        bag(kaynak, &QAbstractItemModel::modelReset, this, [this] {
            // The source's columns may differ after a reset, so indices, summaries and groups are
            // rebuilt before views reread.
            baglamalariCoz();
            gruplariKur();
            endResetModel();
            emit ozetlerDegisti();
        });
        bag(kaynak, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex &, int ilk, int son) {
            // Only flat mode forwards insertions as rows; in grouped mode new rows land inside
            // groups, so rowsInserted resets the model instead.
            if (m_grupKolonu.isEmpty())
                beginInsertRows(QModelIndex(), ilk, son);
        });
        bag(kaynak, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int ilk, int son) {
            // New rows are added to the summaries incrementally, without a full recount.
            ozetEkle(ilk, son);
            if (m_grupKolonu.isEmpty()) {
                endInsertRows();
            } else {
                beginResetModel();
                gruplariKur();
                endResetModel();
            }
            emit ozetlerDegisti();
        });
        bag(kaynak, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &ust, const QModelIndex &alt) {
                // ozetEkle can only add, and the largest value cannot be taken back when a cell
                // changes, so every summary is recounted from zero over all rows.
                ozetleriSifirla();
                ozetEkle(0, m_kaynak->rowCount() - 1);
                if (rowCount() > 0 && kolonSayisi() > 0) {
                    // Flat display rows equal source rows, so the source range is forwarded across
                    // all columns; grouped rows differ, so the whole grid is signalled.
                    if (m_grupKolonu.isEmpty())
                        emit dataChanged(index(ust.row(), 0), index(alt.row(), kolonSayisi() - 1));
                    else
                        emit dataChanged(index(0, 0), index(rowCount() - 1, kolonSayisi() - 1));
                }
                emit ozetlerDegisti();
            });
        // A layout change can reorder rows and so change group order, so it is mirrored as a
        // reset; bindings are not re-resolved here.
        bag(kaynak, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
        bag(kaynak, &QAbstractItemModel::layoutChanged, this, [this] {
            gruplariKur();
            endResetModel();
        });
    }
    // Runs also for a null source, which leaves every column unbound (-1) and the summaries empty.
    baglamalariCoz();
    gruplariKur();
    endResetModel();
    emit ozetlerDegisti();
}

int GridModeli::kolonEkle(const GridKolonu &kolon)
{
    // New columns are always appended; the returned index is their position.
    const int yer = kolonSayisi();
    beginInsertColumns(QModelIndex(), yer, yer);
    Kolon k;
    k.tanim = kolon;
    m_kolonlar.push_back(k);
    // Keeps m_ozetler the same length as m_kolonlar; baglamalariCoz then recounts all of them.
    m_ozetler.emplace_back();
    baglamalariCoz();
    endInsertColumns();
    emit ozetlerDegisti();
    return yer;
}

int GridModeli::kolonIndeksi(const QString &ad) const
{
    // Linear, case-insensitive search; with duplicate names the first column wins. Returns -1 when
    // no column matches.
    for (std::size_t i = 0; i < m_kolonlar.size(); ++i) {
        if (m_kolonlar[i].tanim.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void GridModeli::kolonDegistir(int i, const std::function<void(GridKolonu &)> &degisiklik)
{
    if (i < 0 || i >= kolonSayisi())
        return;
    // The change may touch the field name, mask or summary, so every column is rebound afterwards
    // and that column's header and cells are signalled.
    degisiklik(m_kolonlar[static_cast<std::size_t>(i)].tanim);
    baglamalariCoz();
    emit headerDataChanged(Qt::Horizontal, i, i);
    if (rowCount() > 0)
        emit dataChanged(index(0, i), index(rowCount() - 1, i));
    emit ozetlerDegisti();
}

void GridModeli::genislikNotEt(int i, int genislik)
{
    // Only a positive width for an existing column is stored; views are not told.
    if (i >= 0 && i < kolonSayisi() && genislik > 0)
        m_kolonlar[static_cast<std::size_t>(i)].tanim.genislik = genislik;
}

int GridModeli::kaynakAlani(int kolon) const
{
    if (kolon < 0 || kolon >= kolonSayisi())
        return -1;
    return m_kolonlar[static_cast<std::size_t>(kolon)].alan;
}

void GridModeli::renkleriAyarla(const GridRenkleri &renkler)
{
    m_renkler = renkler;
    yenidenCiz();
}

void GridModeli::yenidenCiz()
{
    // Only the style roles are signalled, over the whole grid; nothing is sent while the grid is
    // empty.
    if (rowCount() > 0 && kolonSayisi() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kolonSayisi() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
}

void GridModeli::baglamalariCoz()
{
    for (Kolon &k : m_kolonlar) {
        // A Para column without a mask gets the default money mask; other kinds keep an empty
        // mask.
        k.bicim = SayiBicimi(k.tanim.bicim.isEmpty() && k.tanim.editor == EditorTuru::Para
                                 ? varsayilanParaBicimi : k.tanim.bicim);
        k.ozetBicimi = SayiBicimi(k.tanim.ozet.bicim);
        // A column is bound only when a source exists and it names a field; otherwise it is -1 and
        // shows nothing.
        k.alan = (m_kaynak && !k.tanim.alan.isEmpty()) ? m_kaynak->alanIndeksi(k.tanim.alan) : -1;
        // The summary reads the column's own field unless it names another, e.g. a column on
        // "Tutar" with no summary field sums "Tutar".
        const QString ozetAlani = k.tanim.ozet.alan.isEmpty() ? k.tanim.alan : k.tanim.ozet.alan;
        k.ozetAlani = (m_kaynak && !ozetAlani.isEmpty()) ? m_kaynak->alanIndeksi(ozetAlani) : -1;
    }
    // An empty field name or no source gives -1, which turns campaign styling or the colour marks
    // off in stil.
    m_kampanyaIdx = (m_kaynak && !m_kampanyaAlani.isEmpty()) ? m_kaynak->alanIndeksi(m_kampanyaAlani) : -1;
    m_renkIdx = (m_kaynak && !m_renkAlani.isEmpty()) ? m_kaynak->alanIndeksi(m_renkAlani) : -1;
    ozetleriSifirla();
    if (m_kaynak)
        ozetEkle(0, m_kaynak->rowCount() - 1);
}

void GridModeli::ozetleriSifirla()
{
    // Resizes to the column count and zeroes every counter, including degerVar.
    m_ozetler.assign(m_kolonlar.size(), Ozet{});
}

// Adds source rows ilk..son inclusive to each column's summary. With an empty source son is -1, so
// nothing is added.
void GridModeli::ozetEkle(int ilk, int son)
{
    if (!m_kaynak)
        return;
    for (std::size_t i = 0; i < m_kolonlar.size(); ++i) {
        const Kolon &k = m_kolonlar[i];
        Ozet &o = m_ozetler[i];
        switch (k.tanim.ozet.tur) {
        case OzetTuru::Yok:
            break;
        case OzetTuru::Adet:
            // Counts rows whatever their values and whether or not a field is bound: rows 3..7 add
            // 5.
            o.adet += son - ilk + 1;
            break;
        case OzetTuru::Toplam:
            if (k.ozetAlani >= 0)
                for (int r = ilk; r <= son; ++r)
                    o.toplam += m_kaynak->sayi(r, k.ozetAlani);
            break;
        case OzetTuru::EnBuyuk:
            if (k.ozetAlani >= 0)
                for (int r = ilk; r <= son; ++r) {
                    // Empty cells do not count toward the maximum.
                    if (m_kaynak->bos(r, k.ozetAlani))
                        continue;
                    const double d = m_kaynak->sayi(r, k.ozetAlani);
                    // The first non-empty value always sets the maximum, even when it is negative.
                    if (!o.degerVar || d > o.enBuyuk)
                        o.enBuyuk = d;
                    o.degerVar = true;
                }
            break;
        }
    }
}

QVariant GridModeli::ozetDegeri(int kolon) const
{
    if (kolon < 0 || kolon >= kolonSayisi())
        return QVariant();
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(kolon)];
    const Ozet &o = m_ozetler[static_cast<std::size_t>(kolon)];
    // Adet always gives a number, zero included. Toplam is empty only when no summary field is
    // bound. EnBuyuk is empty until a non-empty cell has been seen.
    switch (k.tanim.ozet.tur) {
    case OzetTuru::Adet:
        return QVariant::fromValue<qlonglong>(o.adet);
    case OzetTuru::Toplam:
        return k.ozetAlani >= 0 ? QVariant(static_cast<double>(o.toplam)) : QVariant();
    case OzetTuru::EnBuyuk:
        return o.degerVar ? QVariant(o.enBuyuk) : QVariant();
    case OzetTuru::Yok:
        break;
    }
    return QVariant();
}

QString GridModeli::ozetMetni(int kolon) const
{
    if (kolon < 0 || kolon >= kolonSayisi())
        return QString();
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(kolon)];
    if (k.tanim.ozet.tur == OzetTuru::Yok)
        return QString();
    const QVariant v = ozetDegeri(kolon);
    // With no value, only the caption is shown.
    if (!v.isValid())
        return k.tanim.ozet.metin;
    QString deger;
    // Formatting order: the summary's own mask, then a plain Turkish-locale integer for counts,
    // then the column's mask, then the default money mask.
    if (!k.ozetBicimi.bos())
        deger = k.ozetBicimi.bicimle(v.toDouble());
    else if (k.tanim.ozet.tur == OzetTuru::Adet)
        deger = SayiBicimi::turkce().toString(v.toLongLong());
    else
        deger = (k.bicim.bos() ? SayiBicimi(varsayilanParaBicimi) : k.bicim).bicimle(v.toDouble());
    // A mask that renders the value as empty text still shows "0".
    if (deger.isEmpty())
        deger = QStringLiteral("0");
    // The caption and value are joined, e.g. caption "Adet" over 12 rows with no mask gives "Adet:
    // 12".
    return k.tanim.ozet.metin.isEmpty() ? deger : k.tanim.ozet.metin + QStringLiteral(": ") + deger;
}

QString GridModeli::gorunenMetin(int kaynakSatir, int kolon) const
{
    if (!m_kaynak || kolon < 0 || kolon >= kolonSayisi())
        return QString();
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(kolon)];
    // Unbound columns and empty cells show nothing, whatever the column kind.
    if (k.alan < 0 || m_kaynak->bos(kaynakSatir, k.alan))
        return QString();
    // A column with descriptions shows only the description of the trimmed raw text; a value
    // missing from the map shows nothing.
    if (!k.tanim.aciklamalar.isEmpty())
        return k.tanim.aciklamalar.value(m_kaynak->metin(kaynakSatir, k.alan).trimmed());
    const AlanTuru tur = m_kaynak->alan(k.alan).tur;
    const QVariant ham = m_kaynak->deger(kaynakSatir, k.alan);
    // The column's kind decides first; check-box, icon and picture cells have no text because the
    // check-state, decoration and picture-byte roles draw them.
    switch (k.tanim.editor) {
    case EditorTuru::OnayKutusu:
    case EditorTuru::Ikon:
    case EditorTuru::KucukResim:
    case EditorTuru::BuyukResim:
        return QString();
    case EditorTuru::Tarih:
        return tarihBicimle(ham, k.tanim.bicim, false);
    case EditorTuru::TarihSaat:
        return tarihBicimle(ham, k.tanim.bicim, true);
    case EditorTuru::Sayi:
    case EditorTuru::Para:
        return sayiBicimle(k.bicim, ham);
    case EditorTuru::Metin:
        break;
    }
    // Metin columns fall back to the field's own type.
    switch (tur) {
    case AlanTuru::Tamsayi:
    case AlanTuru::Ondalik:
        return sayiBicimle(k.bicim, ham);
    case AlanTuru::Mantiksal:
        return ham.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case AlanTuru::Tarih:
        return tarihBicimle(ham, k.tanim.bicim, false);
    case AlanTuru::TarihSaat:
        return tarihBicimle(ham, k.tanim.bicim, true);
    case AlanTuru::Saat:
        return ham.toTime().toString(QStringLiteral("HH:mm:ss"));
    case AlanTuru::Bayt:
        return QString();
    case AlanTuru::Metin:
        break;
    }
    // A text field under a column with a mask is still formatted as a number.
    if (!k.bicim.bos())
        return sayiBicimle(k.bicim, ham);
    return ham.toString();
}

// The typed value for EditRole and sorting consumers: numeric fields come back as the source's
// double, and other fields as the raw value.
QVariant GridModeli::hucreDegeri(int kaynakSatir, int kolon) const
{
    if (!m_kaynak || kolon < 0 || kolon >= kolonSayisi())
        return QVariant();
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(kolon)];
    if (k.alan < 0 || m_kaynak->bos(kaynakSatir, k.alan))
        return QVariant();
    switch (m_kaynak->alan(k.alan).tur) {
    case AlanTuru::Tamsayi:
    case AlanTuru::Ondalik:
        return m_kaynak->sayi(kaynakSatir, k.alan);
    default:
        break;
    }
    const QVariant ham = m_kaynak->deger(kaynakSatir, k.alan);
    if ((k.tanim.editor == EditorTuru::Sayi || k.tanim.editor == EditorTuru::Para)
        && ham.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = ham.toString().toDouble(&ok);
        if (ok)
            return d;
    }
    return ham;
}

bool GridModeli::isaretli(int kaynakSatir, int alan) const
{
    const QVariant v = m_kaynak->deger(kaynakSatir, alan);
    // A real bool is used as is; otherwise "E", "true" in any case, "t", or a nonzero number
    // counts as ticked.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    return s == QLatin1String("E") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || s == QLatin1String("t") || m_kaynak->sayi(kaynakSatir, alan) != 0;
}

QString GridModeli::grupDegeriMetni(int kaynakSatir) const
{
    const int g = kolonIndeksi(m_grupKolonu);
    if (g < 0)
        return QString();
    // The shown text is the key, so equal displays share a group. When that text is empty
    // (pictures, a missing description), the raw text is used instead.
    const QString s = gorunenMetin(kaynakSatir, g);
    if (!s.isEmpty())
        return s;
    const int alan = m_kolonlar[static_cast<std::size_t>(g)].alan;
    return alan >= 0 ? m_kaynak->metin(kaynakSatir, alan) : QString();
}

void GridModeli::grupla(const QString &kolonAdi)
{
    beginResetModel();
    // An unknown column name ends grouping, just as "" does.
    m_grupKolonu = kolonIndeksi(kolonAdi) >= 0 ? kolonAdi : QString();
    gruplariKur();
    endResetModel();
    emit gruplamaDegisti();
}

void GridModeli::gruplariKur()
{
    // Open or closed states are remembered by group text across rebuilds; groups not seen before
    // start open.
    std::map<QString, bool> eskiDurum;
    for (const Grup &g : m_gruplar)
        eskiDurum[g.metin] = g.acik;
    m_gruplar.clear();
    m_satirlar.clear();
    const int g = kolonIndeksi(m_grupKolonu);
    if (g < 0 || !m_kaynak)
        return;
    const int alan = m_kolonlar[static_cast<std::size_t>(g)].alan;
    QHash<QString, int> sira;
    std::vector<QVariant> anahtar;
    // Groups are created in first-seen order, and each keeps its result rows in source order.
    for (int r = 0; r < m_kaynak->rowCount(); ++r) {
        const QString metin = grupDegeriMetni(r);
        auto it = sira.constFind(metin);
        int i;
        if (it == sira.constEnd()) {
            i = static_cast<int>(m_gruplar.size());
            sira.insert(metin, i);
            Grup yeni;
            yeni.metin = metin;
            auto eski = eskiDurum.find(metin);
            yeni.acik = eski == eskiDurum.end() ? true : eski->second;
            m_gruplar.push_back(yeni);
            // The sort key is the first row's EditRole value from the source.
            anahtar.push_back(alan >= 0 ? m_kaynak->data(m_kaynak->index(r, alan), Qt::EditRole) : QVariant());
        } else {
            i = it.value();
        }
        m_gruplar[static_cast<std::size_t>(i)].satirlar.push_back(r);
    }
    // Groups in the order of their values: numbers by size, text the Turkish way.
    std::vector<int> dizi(m_gruplar.size());
    for (std::size_t i = 0; i < dizi.size(); ++i)
        dizi[i] = static_cast<int>(i);
    QCollator collator(SayiBicimi::turkce());
    // Stable sort: two double keys compare numerically; any other pair, mixed ones included,
    // compares the group texts with Turkish collation.
    std::stable_sort(dizi.begin(), dizi.end(), [&](int a, int b) {
        const QVariant &va = anahtar[static_cast<std::size_t>(a)], &vb = anahtar[static_cast<std::size_t>(b)];
        if (va.typeId() == QMetaType::Double && vb.typeId() == QMetaType::Double)
            return va.toDouble() < vb.toDouble();
        return collator.compare(m_gruplar[static_cast<std::size_t>(a)].metin,
                                m_gruplar[static_cast<std::size_t>(b)].metin) < 0;
    });
    std::vector<Grup> sirali;
    for (int i : dizi)
        sirali.push_back(std::move(m_gruplar[static_cast<std::size_t>(i)]));
    m_gruplar = std::move(sirali);
    // Flattens to display rows: the header of group i is stored as -(i + 1), so group 0 is -1 and
    // group 2 is -3, followed by the group's rows when it is open.
    for (std::size_t i = 0; i < m_gruplar.size(); ++i) {
        m_satirlar.push_back(-static_cast<int>(i) - 1);
        if (m_gruplar[i].acik)
            m_satirlar.insert(m_satirlar.end(), m_gruplar[i].satirlar.begin(), m_gruplar[i].satirlar.end());
    }
}

bool GridModeli::grupSatiri(int satir) const
{
    // Also false whenever grouping is off, even though m_satirlar is then empty.
    return !m_grupKolonu.isEmpty() && satir >= 0 && satir < static_cast<int>(m_satirlar.size())
           && m_satirlar[static_cast<std::size_t>(satir)] < 0;
}

int GridModeli::kaynakSatir(int satir) const
{
    // Flat mode maps display rows to source rows one to one; grouped mode gives -1 for group rows
    // and for rows out of range.
    if (m_grupKolonu.isEmpty())
        return satir;
    if (satir < 0 || satir >= static_cast<int>(m_satirlar.size()))
        return -1;
    const int v = m_satirlar[static_cast<std::size_t>(satir)];
    return v >= 0 ? v : -1;
}

// Toggles one group and rebuilds only m_satirlar with the same encoding as gruplariKur, without
// regrouping the source.
void GridModeli::grupAcKapat(int satir)
{
    if (!grupSatiri(satir))
        return;
    Grup &g = m_gruplar[static_cast<std::size_t>(-m_satirlar[static_cast<std::size_t>(satir)] - 1)];
    beginResetModel();
    g.acik = !g.acik;
    m_satirlar.clear();
    for (std::size_t i = 0; i < m_gruplar.size(); ++i) {
        m_satirlar.push_back(-static_cast<int>(i) - 1);
        if (m_gruplar[i].acik)
            m_satirlar.insert(m_satirlar.end(), m_gruplar[i].satirlar.begin(), m_gruplar[i].satirlar.end());
    }
    endResetModel();
    emit gruplamaDegisti();
}

void GridModeli::tumGruplariAc(bool acik)
{
    beginResetModel();
    // The states are set first; gruplariKur then reads them back by group text while rebuilding.
    for (Grup &g : m_gruplar)
        g.acik = acik;
    gruplariKur();
    endResetModel();
    emit gruplamaDegisti();
}

int GridModeli::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_kaynak)
        return 0;
    // Grouped mode counts group headers plus the rows of open groups.
    return m_grupKolonu.isEmpty() ? m_kaynak->rowCount() : static_cast<int>(m_satirlar.size());
}

int GridModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kolonSayisi();
}

QVariant GridModeli::stil(int satir, int kaynakSatir, int kolon, int role) const
{
    const GridKolonu &k = m_kolonlar[static_cast<std::size_t>(kolon)].tanim;
    // Stripes follow the display row, so group rows shift them. Later rules override earlier ones:
    // cost column, campaign row, colour mark 1..3, then the owner's painter.
    QColor arka = satir % 2 == 0 ? m_renkler.ilkSatir : m_renkler.ikinciSatir;
    QColor yazi;
    bool kalin = false;
    int punto = 0;
    if (k.maliyetKolonu) {
        arka = m_renkler.maliyetKolonu;
        kalin = true;
    }
    // A campaign row (a positive campaign field) replaces the cost column's background and
    // boldness with the campaign font setting.
    if (m_kampanyaIdx >= 0 && m_kaynak->sayi(kaynakSatir, m_kampanyaIdx) > 0) {
        arka = m_renkler.kampanya;
        kalin = m_kampanyaYazisi.kalin;
        punto = m_kampanyaYazisi.punto;
    }
    if (m_renkIdx >= 0) {
        const int renk = static_cast<int>(m_kaynak->sayi(kaynakSatir, m_renkIdx));
        // Only marks 1 to 3 with a configured colour change the background; other values keep it.
        const std::optional<QColor> &r = renk == 1 ? m_renkler.renk1 : renk == 2 ? m_renkler.renk2
                                         : renk == 3 ? m_renkler.renk3 : std::optional<QColor>();
        if (r)
            arka = *r;
    }
    if (m_boyayici) {
        QColor a, y;
        // When the painter answers true, an invalid background keeps the colour chosen so far,
        // while its text colour is used as given.
        if (m_boyayici(kaynakSatir, k, a, y)) {
            if (a.isValid())
                arka = a;
            yazi = y;
        }
    }
    switch (role) {
    case Qt::BackgroundRole:
        return arka;
    case Qt::ForegroundRole:
        return yazi.isValid() ? QVariant(yazi) : QVariant();
    case Qt::FontRole:
        if (kalin || punto > 0) {
            QFont f;
            f.setBold(kalin);
            if (punto > 0)
                f.setPointSize(punto);
            return f;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant GridModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_kaynak)
        return QVariant();
    const int satir = index.row();
    const int kolon = index.column();
    if (grupSatiri(satir)) {
        const Grup &g = m_gruplar[static_cast<std::size_t>(-m_satirlar[static_cast<std::size_t>(satir)] - 1)];
        switch (role) {
        case Qt::DisplayRole:
            // Group rows show text only in column 0, e.g. "▾ Başlık: değer (4)", with ▸ when the
            // group is closed.
            if (kolon != 0)
                return QVariant();
            return QStringLiteral("%1 %2: %3 (%4)")
                .arg(g.acik ? QStringLiteral("▾") : QStringLiteral("▸"),
                     m_kolonlar[static_cast<std::size_t>(kolonIndeksi(m_grupKolonu))].tanim.baslik, g.metin)
                .arg(g.satirlar.size());
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        case Qt::BackgroundRole:
            // Group rows use a slightly darker shade of the odd-row colour.
            return m_renkler.ikinciSatir.darker(110);
        case GrupSatiriRol:
            return true;
        case KaynakSatirRol:
            return -1;
        default:
            return QVariant();
        }
    }
    const int r = kaynakSatir(satir);
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(kolon)];
    switch (role) {
    case Qt::DisplayRole:
        return gorunenMetin(r, kolon);
    case Qt::EditRole:
        return hucreDegeri(r, kolon);
    case Qt::TextAlignmentRole:
        return static_cast<int>(k.tanim.hizalama);
    case Qt::CheckStateRole:
        if (k.tanim.editor == EditorTuru::OnayKutusu && k.alan >= 0)
            return isaretli(r, k.alan) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::DecorationRole:
        // Icons are looked up by the trimmed raw text of the cell.
        if ((k.tanim.editor == EditorTuru::Ikon || k.tanim.editor == EditorTuru::KucukResim) && k.alan >= 0) {
            const QString deger = m_kaynak->metin(r, k.alan).trimmed();
            const auto it = k.tanim.ikonlar.constFind(deger);
            if (it != k.tanim.ikonlar.constEnd())
                return it.value();
            // A picture column without icons of its own shows the picture glyph for 1.
            if (k.tanim.editor == EditorTuru::KucukResim && k.tanim.ikonlar.isEmpty() && deger == QLatin1String("1"))
                return resimIkonu();
        }
        return QVariant();
    case Qt::ToolTipRole:
        // The hint callback gets the source row, not the display row.
        return k.tanim.ipucu ? QVariant(k.tanim.ipucu(r)) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        return stil(satir, r, kolon, role);
    case GrupSatiriRol:
        return false;
    case KaynakSatirRol:
        return r;
    case ResimBaytRol:
        if (k.tanim.editor == EditorTuru::BuyukResim && k.alan >= 0)
            return m_kaynak->deger(r, k.alan).toByteArray();
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant GridModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and unknown sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kolonSayisi())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridKolonu &k = m_kolonlar[static_cast<std::size_t>(section)].tanim;
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case Qt::ToolTipRole:
        return k.baslikIpucu.isEmpty() ? QVariant() : QVariant(k.baslikIpucu);
    case Qt::TextAlignmentRole:
        // Headers are centred whatever the column's own alignment.
        return static_cast<int>(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return m_renkler.baslikYazi;
    default:
        return QVariant();
    }
}

Qt::ItemFlags GridModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (grupSatiri(index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(index.column())];
    // Only editable check-box columns bound to an integer or boolean field become checkable.
    if (k.tanim.editor == EditorTuru::OnayKutusu && k.tanim.duzenlenebilir && k.alan >= 0 && m_kaynak
        && (m_kaynak->alan(k.alan).tur == AlanTuru::Tamsayi || m_kaynak->alan(k.alan).tur == AlanTuru::Mantiksal))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool GridModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Accepts only check-state changes on checkable cells, so group rows and other roles are
    // refused.
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const int r = kaynakSatir(index.row());
    const int alan = m_kolonlar[static_cast<std::size_t>(index.column())].alan;
    const bool isaret = value.toInt() == Qt::Checked;
    // The tick is stored as 1 or 0 through the source; its result is returned.
    return m_kaynak->tamsayiAyarla(r, alan, isaret ? 1 : 0);
}

bool GridModeli::canFetchMore(const QModelIndex &parent) const
{
    // Incremental loading is left to the source, for the top level only.
    return !parent.isValid() && m_kaynak && m_kaynak->canFetchMore();
}

void GridModeli::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && m_kaynak)
        m_kaynak->fetchMore();
}

void GridModeli::sort(int column, Qt::SortOrder order)
{
    if (!m_kaynak || column < 0 || column >= kolonSayisi())
        return;
    const Kolon &k = m_kolonlar[static_cast<std::size_t>(column)];
    // Columns marked unsortable or bound to no field are ignored; the others are sorted by the
    // source on the field's name.
    if (!k.tanim.siralanabilir || k.alan < 0)
        return;
    m_kaynak->sirala(m_kaynak->alan(k.alan).ad, order);
}

} // namespace grid
