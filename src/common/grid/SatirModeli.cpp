/*
 * Runs one SQL statement per load and streams its rows into per-column stores, exposing them to Qt
 * views as a table model. calistir executes the statement and reads the first batch. oku appends
 * rows to m_sutunlar and counts them in m_depolanan, while yayinla announces rows up to that count
 * by moving m_yayinlanan, which bounds everything the views and accessors see. Further rows arrive
 * through fetchMore, through the zero-interval timer that drives arkaPlanAdimi, or through
 * tamaminiYukle. akisBitti or durdur end the stream, and a static list of streaming models lets
 * baglantiyiSerbestBirak drain every stream on one connection.
 */
#include "common/grid/SatirModeli.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

#include <QCollator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <libpq-fe.h>
#include <numeric>

namespace grid {

namespace {

// The models whose result is still streaming; used on the user-interface thread only.
QList<SatirModeli *> &akanModeller()
{
    // Function-local static, so the list is created on first use.
    static QList<SatirModeli *> liste;
    return liste;
}

// Milliseconds of reading per background slice: short enough to keep the window responsive.
constexpr int dilimMs = 12;
// Background rows reach the views at most this often.
constexpr int yayinAraligiMs = 250;

bool execMetni(const QString &sql)
{
    // Only a leading "exec", in any letter case and after surrounding whitespace is trimmed,
    // counts: "  EXEC ap_X :A" is true.
    return sql.trimmed().startsWith(QLatin1String("exec"), Qt::CaseInsensitive);
}

// The statement with its :NAME placeholders replaced by the values as the driver writes
// them (its own quoting and escaping; a missing value is NULL). This is the very text the
// driver sends when it executes a prepared statement; run as a plain statement, it streams,
// while the server materializes the whole result of a prepared statement's EXECUTE first.
QString degerleriYerlestir(const QSqlDatabase &db, const QString &sql, const QList<SatirModeli::Baglama> &baglar)
{
    // Names are compared regardless of case and the first matching binding wins; a name with no
    // binding becomes the literal NULL.
    auto deger = [&](const QString &ad) -> QString {
        for (const SatirModeli::Baglama &b : baglar) {
            if (b.ad.compare(ad, Qt::CaseInsensitive) == 0) {
                // The field takes the variant's own type, so the driver chooses quoting by type,
                // for example quotes around text but none around a number.
                QSqlField alan(ad, b.deger.metaType());
                alan.setValue(b.deger);
                return db.driver()->formatValue(alan);
            }
        }
        return QStringLiteral("NULL");
    };
    QString out;
    out.reserve(sql.size());
    // While tirnak holds an open quote character, text is copied untouched up to the matching
    // quote. In 'a:b' nothing is replaced, and a doubled quote closes and reopens the literal.
    QChar tirnak;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            out += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tirnak = c;
            out += c;
            continue;
        }
        if (c != QLatin1Char(':')) {
            out += c;
            continue;
        }
        // In "x::int" both colons are copied together and the loop skips past them, so "int" is
        // never read as a placeholder name.
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {   // a cast
            out += QLatin1String("::");
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        // A colon not followed by a letter, digit or underscore is copied as it stands.
        if (j == i + 1) {
            out += c;
            continue;
        }
        out += deger(sql.mid(i + 1, j - i - 1));
        // j is one past the name, and the loop's increment then lands on it. Example: "id = :ID
        // and" becomes "id = 5 and" when ID is bound to 5.
        i = j - 1;
    }
    return out;
}

// Asks the server to stop the statement running on the connection.
void iptalIste(const QSqlDatabase &db)
{
    pg_conn *conn = db::pgHandle(db);
    if (!conn)
        return;
    // The cancel request's error text is written into hata but not acted on; with no cancel object
    // nothing is sent.
    if (PGcancel *c = PQgetCancel(conn)) {
        char hata[256];
        PQcancel(c, hata, sizeof hata);
        PQfreeCancel(c);
    }
}

} // namespace

SatirModeli::SatirModeli(QObject *parent) : QAbstractTableModel(parent)
{
    // Single-shot with a zero interval, so each background slice runs on a later turn of the event
    // loop; arkaPlanAdimi re-arms it only while the query is open.
    m_zamanlayici.setSingleShot(true);
    m_zamanlayici.setInterval(0);
    connect(&m_zamanlayici, &QTimer::timeout, this, &SatirModeli::arkaPlanAdimi);
}

SatirModeli::~SatirModeli()
{
    // Stopping ends any stream and restores the time-out before the model leaves the streaming
    // list.
    durdur();
    kayitSil();
}

void SatirModeli::kayitSil()
{
    akanModeller().removeAll(this);
}

void SatirModeli::ac(const QSqlDatabase &db, const QString &sql, const QList<Baglama> &baglar)
{
    // Any earlier stream is stopped before the connection and statement are replaced, and sort
    // state returns to unsorted.
    durdur();
    m_db = db;
    // The stored base statement is what sirala later wraps, so an EXEC text is converted once
    // here.
    m_temelSql = execMetni(sql) ? db::SqlSorgu::execCevir(sql) : sql;
    m_baglar = baglar;
    m_siraAlani = -1;
    m_siraYonu = Qt::AscendingOrder;
    calistir(m_temelSql);
}

bool SatirModeli::sirala(const QString &alanAdi, Qt::SortOrder sira)
{
    const int alan = alanIndeksi(alanAdi);
    if (alan < 0)
        return false;
    // Sorts in memory when there is no base statement, as after alanlariKur, or when database
    // sorting is off. All remaining rows are loaded first so the sort covers the whole result.
    if (!sorguyaBagli() || !m_vtSiralama) {
        tamaminiYukle();
        bellekteSirala(alan, sira);
        return true;
    }
    // Only a column name of this very result goes into the statement, quoted as a name.
    const QString ad = m_db.driver()->escapeIdentifier(m_alanlar[static_cast<std::size_t>(alan)].ad,
                                                       QSqlDriver::FieldName);
    // Example: base "select * from t", column ad, descending gives select * from (select * from t)
    // as sirali order by the quoted name desc.
    const QString sql = QStringLiteral("select * from (%1) as sirali order by %2 %3")
                            .arg(m_temelSql, ad,
                                 sira == Qt::AscendingOrder ? QStringLiteral("asc") : QStringLiteral("desc"));
    // The sort state is set only after calistir returns, so a failing statement throws past it and
    // leaves the state unchanged.
    durdur();
    calistir(sql);
    m_siraAlani = alan;
    m_siraYonu = sira;
    return true;
}

void SatirModeli::calistir(const QString &sql)
{
    beginResetModel();
    m_yayinlanan = m_depolanan = 0;
    m_sutunlar.clear();
    m_eksik = false;
    // Remembered for durdur, which cancels on the server only outside a transaction.
    m_islemIcinde = db::islemAcik(m_db);
    try {
        // The session's current statement_timeout is saved in m_eskiZamanAsimi, then replaced
        // session-wide (set_config with false) by m_zamanAsimi in milliseconds. zamanAsiminiGeriAl
        // later puts back the saved value.
        if (m_zamanAsimi > 0) {
            db::SqlSorgu eski(m_db, QStringLiteral("select current_setting('statement_timeout') as deger"));
            eski.ac();
            m_eskiZamanAsimi = eski.metin(QStringLiteral("deger"));
            db::SqlSorgu yeni(m_db, QStringLiteral("select set_config('statement_timeout', :SURE, false)"));
            yeni.bagla(QStringLiteral("SURE"), QString::number(m_zamanAsimi));
            yeni.ac();
        }
        auto sorgu = std::make_unique<QSqlQuery>(m_db);
        // Forward-only, so the driver does not keep already-read rows for moving back.
        sorgu->setForwardOnly(true);
        // On failure the error records whether the connection itself has dropped.
        if (!sorgu->exec(degerleriYerlestir(m_db, sql, m_baglar)))
            throw db::DbError::fromSqlError(sorgu->lastError(), db::baglantiKopuk(m_db));
        const QSqlRecord kayit = sorgu->record();
        std::vector<Alan> alanlar;
        for (int i = 0; i < kayit.count(); ++i)
            alanlar.push_back({kayit.fieldName(i), alanTuruBul(kayit.field(i).metaType())});
        m_alanlar = std::move(alanlar);
        for (const Alan &a : m_alanlar)
            m_sutunlar.emplace_back(a.tur);
        m_sorgu = std::move(sorgu);
    } catch (...) {
        // On failure m_alanlar still holds the previous field list, and stores are rebuilt for it
        // so the views see those columns with no rows. endResetModel pairs the earlier
        // beginResetModel before the exception continues.
        zamanAsiminiGeriAl();
        for (const Alan &a : m_alanlar)
            m_sutunlar.emplace_back(a.tur);
        endResetModel();
        throw;
    }
    endResetModel();
    // Registered as streaming only after success. The first batch of m_paket rows is read with no
    // time limit and published at once.
    akanModeller().append(this);
    m_sonYayin.start();
    oku(m_paket, 0);
    yayinla();
    // The timer is needed only if the first batch did not reach the end of the result.
    if (m_sorgu && m_arkaPlan)
        m_zamanlayici.start();
}

int SatirModeli::oku(int enCok, int sureMs)
{
    if (!m_sorgu)
        return 0;
    QElapsedTimer sure;
    sure.start();
    const int kolonlar = alanSayisi();
    int okunan = 0;
    bool bitti = false;
    QString hata;
    // next() returning false means either the end of the result or an error. The server's text is
    // preferred, trimmed, and the driver's text is used otherwise.
    while (okunan < enCok) {
        if (!m_sorgu->next()) {
            bitti = true;
            const QSqlError e = m_sorgu->lastError();
            if (e.isValid())
                hata = e.databaseText().isEmpty() ? e.driverText() : e.databaseText().trimmed();
            break;
        }
        for (int c = 0; c < kolonlar; ++c)
            m_sutunlar[static_cast<std::size_t>(c)].ekle(m_sorgu->value(c));
        ++okunan;
        // Stored rows stay invisible to views and accessors until yayinla.
        ++m_depolanan;
        // The clock is checked only every 64 rows to keep timing cheap. With sureMs 12, reading
        // stops at the first multiple of 64 rows after 12 ms.
        if (sureMs > 0 && (okunan & 63) == 0 && sure.elapsed() >= sureMs)
            break;
    }
    if (bitti)
        akisBitti(hata);
    return okunan;
}

void SatirModeli::yayinla()
{
    // The interval is restarted even when nothing is new, so arkaPlanAdimi measures from the last
    // attempt.
    m_sonYayin.restart();
    if (m_depolanan <= m_yayinlanan)
        return;
    // Example: 500 published and 730 stored announces rows 500 to 729.
    beginInsertRows(QModelIndex(), m_yayinlanan, m_depolanan - 1);
    m_yayinlanan = m_depolanan;
    endInsertRows();
}

void SatirModeli::akisBitti(const QString &hata)
{
    // The timer stops and the query is released first, so no later slice reads from it. The
    // remaining stored rows are then published.
    m_zamanlayici.stop();
    m_sorgu.reset();
    kayitSil();
    zamanAsiminiGeriAl();
    yayinla();
    // An error marks the result incomplete and emits yuklemeKesildi; yuklemeBitti follows in both
    // cases.
    if (!hata.isEmpty()) {
        m_eksik = true;
        emit yuklemeKesildi(hata);
    }
    emit yuklemeBitti();
}

void SatirModeli::zamanAsiminiGeriAl()
{
    // Empty means this model set no time-out or has already restored it. Clearing it before the
    // query runs makes a second call do nothing.
    if (m_eskiZamanAsimi.isEmpty())
        return;
    const QString eski = m_eskiZamanAsimi;
    m_eskiZamanAsimi.clear();
    // With the connection closed there is nothing to restore.
    if (!m_db.isOpen())
        return;
    db::hatayiYokSay(m_db, [&] {
        db::SqlSorgu q(m_db, QStringLiteral("select set_config('statement_timeout', :SURE, false)"));
        q.bagla(QStringLiteral("SURE"), eski);
        q.ac();
    });
}

void SatirModeli::arkaPlanAdimi()
{
    // Each slice reads any number of rows for up to 12 ms. While streaming, views receive rows at
    // most every 250 ms; at the end, akisBitti has already published them.
    oku(INT_MAX, dilimMs);
    if (m_sorgu && m_sonYayin.elapsed() >= yayinAraligiMs)
        yayinla();
    if (m_sorgu)
        m_zamanlayici.start();
}

void SatirModeli::tamaminiYukle()
{
    // Reads with no time limit until oku reaches the end and akisBitti releases the query, which
    // ends the loop.
    while (m_sorgu)
        oku(INT_MAX, 0);
    yayinla();
}

void SatirModeli::durdur()
{
    m_zamanlayici.stop();
    if (!m_sorgu)
        return;
    // Outside a transaction the server may stop at once; inside one a cancel would spoil the
    // transaction, so the rest is read and dropped there.
    if (!m_islemIcinde)
        iptalIste(m_db);
    // Rows not yet read are lost while the rows already stored stay, so the result is marked
    // incomplete.
    m_sorgu.reset();
    kayitSil();
    m_eksik = true;
    zamanAsiminiGeriAl();
    yayinla();
}

void SatirModeli::baglantiyiSerbestBirak(const QSqlDatabase &db)
{
    // The loop iterates over a copy, because tamaminiYukle ends in kayitSil, which removes the
    // model from the live list. Models are matched by connection name.
    const QList<SatirModeli *> modeller = akanModeller();
    for (SatirModeli *m : modeller) {
        if (m->m_db.connectionName() == db.connectionName())
            m->tamaminiYukle();
    }
}

void SatirModeli::alanlariKur(const QList<Alan> &alanlar)
{
    beginResetModel();
    durdur();
    // Clearing the base statement makes sorguyaBagli false, so later sorts happen in memory.
    m_temelSql.clear();
    m_alanlar.assign(alanlar.begin(), alanlar.end());
    m_sutunlar.clear();
    for (const Alan &a : m_alanlar)
        m_sutunlar.emplace_back(a.tur);
    m_yayinlanan = m_depolanan = 0;
    m_eksik = false;
    m_siraAlani = -1;
    endResetModel();
}

void SatirModeli::satirEkle(const QVariantList &degerler)
{
    // Each row is published immediately. Missing values become null, and values beyond the column
    // count are ignored.
    beginInsertRows(QModelIndex(), m_yayinlanan, m_yayinlanan);
    for (int c = 0; c < alanSayisi(); ++c)
        m_sutunlar[static_cast<std::size_t>(c)].ekle(c < degerler.size() ? degerler.at(c) : QVariant());
    // Stored and published counts stay equal for rows filled this way.
    m_depolanan = ++m_yayinlanan;
    endInsertRows();
}

void SatirModeli::temizle()
{
    // Columns and the base statement are kept and only the rows go; any stream is stopped inside
    // the reset.
    beginResetModel();
    durdur();
    m_eksik = false;
    m_sutunlar.clear();
    for (const Alan &a : m_alanlar)
        m_sutunlar.emplace_back(a.tur);
    m_yayinlanan = m_depolanan = 0;
    endResetModel();
}

int SatirModeli::alanIndeksi(const QString &ad) const
{
    for (std::size_t i = 0; i < m_alanlar.size(); ++i) {
        if (m_alanlar[i].ad.compare(ad, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QVariant SatirModeli::deger(int satir, int alan) const
{
    // Bounds are checked against published rows, so stored but unpublished rows cannot be read.
    // Out-of-range cells give null here, 0 from sayi, an empty string from metin and true from
    // bos.
    if (satir < 0 || satir >= m_yayinlanan || alan < 0 || alan >= alanSayisi())
        return QVariant();
    return m_sutunlar[static_cast<std::size_t>(alan)].deger(static_cast<std::size_t>(satir));
}

double SatirModeli::sayi(int satir, int alan) const
{
    if (satir < 0 || satir >= m_yayinlanan || alan < 0 || alan >= alanSayisi())
        return 0;
    return m_sutunlar[static_cast<std::size_t>(alan)].sayi(static_cast<std::size_t>(satir));
}

QString SatirModeli::metin(int satir, int alan) const
{
    if (satir < 0 || satir >= m_yayinlanan || alan < 0 || alan >= alanSayisi())
        return QString();
    return m_sutunlar[static_cast<std::size_t>(alan)].metin(static_cast<std::size_t>(satir));
}

bool SatirModeli::bos(int satir, int alan) const
{
    if (satir < 0 || satir >= m_yayinlanan || alan < 0 || alan >= alanSayisi())
        return true;
    return m_sutunlar[static_cast<std::size_t>(alan)].bos(static_cast<std::size_t>(satir));
}

bool SatirModeli::tamsayiAyarla(int satir, int alan, qint64 deger)
{
    if (satir < 0 || satir >= m_yayinlanan || alan < 0 || alan >= alanSayisi())
        return false;
    // The column store may refuse the value; in that case no change signals are emitted.
    if (!m_sutunlar[static_cast<std::size_t>(alan)].tamsayiAyarla(static_cast<std::size_t>(satir), deger))
        return false;
    const QModelIndex i = index(satir, alan);
    emit dataChanged(i, i);
    emit degerDegisti(satir, alan);
    return true;
}

std::size_t SatirModeli::bellek() const
{
    std::size_t n = 0;
    for (const AlanDeposu &d : m_sutunlar)
        n += d.bellek();
    return n;
}

int SatirModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_yayinlanan;
}

int SatirModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : alanSayisi();
}

QVariant SatirModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Display gives formatted text. Edit gives non-empty numeric cells as double, so editors
    // receive numbers, and everything else as the raw value.
    switch (role) {
    case Qt::DisplayRole:
        return metin(index.row(), index.column());
    case Qt::EditRole:
        if (sayisal(m_alanlar[static_cast<std::size_t>(index.column())].tur)
            && !bos(index.row(), index.column()))
            return sayi(index.row(), index.column());
        return deger(index.row(), index.column());
    case HamDegerRol:
        return deger(index.row(), index.column());
    default:
        return QVariant();
    }
}

QVariant SatirModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < alanSayisi())
        return m_alanlar[static_cast<std::size_t>(section)].ad;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SatirModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Every edit is converted to a 64-bit integer, and only integer setting is supported.
    return tamsayiAyarla(index.row(), index.column(), value.toLongLong());
}

bool SatirModeli::canFetchMore(const QModelIndex &parent) const
{
    // More is available while the query is open or while stored rows wait to be published.
    return !parent.isValid() && (m_sorgu != nullptr || m_depolanan > m_yayinlanan);
}

void SatirModeli::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // Reads one batch with no time limit and publishes it.
    oku(m_paket, 0);
    yayinla();
}

void SatirModeli::sort(int column, Qt::SortOrder order)
{
    // An index outside the columns is ignored.
    if (column >= 0 && column < alanSayisi())
        sirala(m_alanlar[static_cast<std::size_t>(column)].ad, order);
}

void SatirModeli::bellekteSirala(int alan, Qt::SortOrder sira)
{
    const AlanDeposu &d = m_sutunlar[static_cast<std::size_t>(alan)];
    std::vector<int> perm(static_cast<std::size_t>(m_yayinlanan));
    std::iota(perm.begin(), perm.end(), 0);
    // Text columns are compared with Turkish collation. Other non-numeric types are compared as
    // plain strings of their text.
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto kucuk = [&](int a, int b) {
        const bool ba = d.bos(static_cast<std::size_t>(a)), bb = d.bos(static_cast<std::size_t>(b));
        // An empty cell sorts before any value in ascending order; because descending swaps the
        // arguments, empty cells come last there.
        if (ba || bb)
            return ba && !bb;
        if (sayisal(d.tur()))
            return d.sayi(static_cast<std::size_t>(a)) < d.sayi(static_cast<std::size_t>(b));
        if (d.tur() == AlanTuru::Metin)
            return collator.compare(d.metin(static_cast<std::size_t>(a)), d.metin(static_cast<std::size_t>(b))) < 0;
        return d.metin(static_cast<std::size_t>(a)) < d.metin(static_cast<std::size_t>(b));
    };
    if (sira == Qt::AscendingOrder)
        std::stable_sort(perm.begin(), perm.end(), kucuk);
    else
        std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) { return kucuk(b, a); });

    // The layout signals bracket the swap of the column stores, as Qt requires for a reordering.
    // Each column is rebuilt by copying values in permutation order.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<AlanDeposu> yeni;
    for (const AlanDeposu &eski : m_sutunlar) {
        AlanDeposu s(eski.tur());
        s.ayir(perm.size());
        for (int r : perm)
            s.ekle(eski.deger(static_cast<std::size_t>(r)));
        yeni.push_back(std::move(s));
    }
    m_sutunlar = std::move(yeni);
    // Persistent indexes follow their rows.
    const QModelIndexList eskiler = persistentIndexList();
    std::vector<int> yeniYer(perm.size());
    for (std::size_t i = 0; i < perm.size(); ++i)
        yeniYer[static_cast<std::size_t>(perm[i])] = static_cast<int>(i);
    QModelIndexList yeniler;
    for (const QModelIndex &i : eskiler)
        yeniler << index(yeniYer[static_cast<std::size_t>(i.row())], i.column());
    changePersistentIndexList(eskiler, yeniler);
    m_siraAlani = alan;
    m_siraYonu = sira;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace grid
