/*
 * Sends one statement through PQexecParams with every value as a text parameter. It then copies
 * the whole result into lower-cased column names and rows of QVariants before the PGresult is
 * freed. The Qt overload only extracts the PGconn from the QPSQL driver handle. After that,
 * sonraki() and the getters walk the copied rows by m_satir, with no further libpq calls.
 */
#include "common/db/ParametreliSorgu.h"

#include "common/db/DbError.h"

#include <QSqlDriver>

#include <libpq-fe.h>

#include <memory>
#include <vector>

namespace db {

namespace {

// libpq's text form of a value: booleans as t/f, numbers with a dot, text as it is.
QByteArray metinHali(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
    case QMetaType::Double:
        // 17 significant digits let the text parse back to the same double; 0.1 goes as
        // 0.10000000000000001.
        return QByteArray::number(v.toDouble(), 'g', 17);
    default:
        return v.toString().toUtf8();
    }
}

// A value as the Qt driver would hand it over: booleans, whole numbers and floats typed,
// numeric and everything else as exact text.
QVariant tipli(const PGresult *r, int satir, int kolon)
{
    const QString metin = QString::fromUtf8(PQgetvalue(r, satir, kolon), PQgetlength(r, satir, kolon));
    switch (PQftype(r, kolon)) {
    case 16:   // bool
        return QVariant(metin == QLatin1String("t"));
    case 20:   // int8
        return QVariant(metin.toLongLong());
    case 21:   // int2
    case 23:   // int4
        return QVariant(metin.toInt());
    case 700:  // float4
    case 701:  // float8
        return QVariant(metin.toDouble());
    default:
        return QVariant(metin);
    }
}

PGconn *libpqBaglantisi(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        throw DbError(QStringLiteral("Veritabanı bağlantısı açık değil"), QStringLiteral("08003"), true);
    const QVariant h = db.driver()->handle();
    // The driver handle is a QVariant named after the PGconn pointer type. Any other name means
    // another driver, reported as a statement error, not a lost connection.
    if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)
        throw DbError(QStringLiteral("Bağlantı PostgreSQL sürücüsüyle açılmamış"), QString(), false);
    return *static_cast<PGconn *const *>(h.constData());
}

} // namespace

ParametreliSorgu ParametreliSorgu::calistir(const QSqlDatabase &db, const QString &sql, const QList<QVariant> &degerler)
{
    return calistir(libpqBaglantisi(db), sql, degerler);
}

ParametreliSorgu ParametreliSorgu::calistir(PGconn *baglanti, const QString &sql, const QList<QVariant> &degerler)
{
    std::vector<QByteArray> metinler;
    std::vector<const char *> isaretciler;
    // The reservation keeps the vector from reallocating in the loop, so each pointer taken from
    // metinler.back() keeps pointing at its own element.
    metinler.reserve(static_cast<std::size_t>(degerler.size()));
    for (const QVariant &v : degerler) {
        // A null QVariant becomes a null parameter pointer, which libpq sends as SQL NULL. An
        // empty string stays an empty value.
        metinler.push_back(v.isNull() ? QByteArray() : metinHali(v));
        isaretciler.push_back(v.isNull() ? nullptr : metinler.back().constData());
    }
    // The unique_ptr runs PQclear on every path, the throw below included. Parameter types are
    // left to the server, and values and results travel as text (format 0).
    std::unique_ptr<PGresult, decltype(&PQclear)> sonuc(
        PQexecParams(baglanti, sql.toUtf8().constData(), static_cast<int>(isaretciler.size()), nullptr,
                     isaretciler.data(), nullptr, nullptr, 0),
        &PQclear);
    const ExecStatusType durum = sonuc ? PQresultStatus(sonuc.get()) : PGRES_FATAL_ERROR;
    if (durum != PGRES_TUPLES_OK && durum != PGRES_COMMAND_OK) {
        const QString mesaj = QString::fromUtf8(sonuc ? PQresultErrorMessage(sonuc.get()) : PQerrorMessage(baglanti)).trimmed();
        const char *kod = sonuc ? PQresultErrorField(sonuc.get(), PG_DIAG_SQLSTATE) : nullptr;
        // With no SQLSTATE and a bad connection, 08006 is filled in. The lost flag comes from the
        // connection status or a connection-class code.
        const bool koptu = PQstatus(baglanti) == CONNECTION_BAD;
        throw DbError(mesaj, QString::fromLatin1(kod ? kod : (koptu ? "08006" : "")),
                      koptu || isConnectionSqlState(QString::fromLatin1(kod ? kod : "")));
    }
    ParametreliSorgu q;
    const int kolonSayisi = PQnfields(sonuc.get());
    for (int k = 0; k < kolonSayisi; ++k)
        q.m_kolonlar << QString::fromUtf8(PQfname(sonuc.get(), k)).toLower();
    const int satirSayisi = PQntuples(sonuc.get());
    q.m_satirlar.reserve(satirSayisi);
    for (int s = 0; s < satirSayisi; ++s) {
        QVector<QVariant> satir(kolonSayisi);
        for (int k = 0; k < kolonSayisi; ++k) {
            if (!PQgetisnull(sonuc.get(), s, k))
                satir[k] = tipli(sonuc.get(), s, k);
        }
        q.m_satirlar.append(satir);
    }
    return q;
}

bool ParametreliSorgu::sonraki()
{
    // The first call only tells whether a row exists and leaves m_satir on 0. With 3 rows, later
    // calls move to 1 and 2, and the fourth returns false on the last row.
    if (m_ilkBekliyor) {
        m_ilkBekliyor = false;
        return !m_satirlar.isEmpty();
    }
    if (m_satir + 1 >= m_satirlar.size())
        return false;
    ++m_satir;
    return true;
}

int ParametreliSorgu::indeks(const QString &kolon) const
{
    return static_cast<int>(m_kolonlar.indexOf(kolon.toLower()));
}

bool ParametreliSorgu::kolonVar(const QString &kolon) const
{
    return indeks(kolon) >= 0;
}

QVariant ParametreliSorgu::deger(int i) const
{
    if (m_satirlar.isEmpty() || i < 0 || i >= m_kolonlar.size())
        return {};
    return m_satirlar.at(m_satir).at(i);
}

QVariant ParametreliSorgu::deger(const QString &kolon) const
{
    const int i = indeks(kolon);
    // An unknown name throws only when the result has columns; a statement without a result set
    // answers null for any name.
    if (i < 0 && !m_kolonlar.isEmpty())
        throw DbError(QStringLiteral("Sonuçta %1 kolonu yok").arg(kolon), QString(), false);
    return deger(i);
}

QString ParametreliSorgu::metin(const QString &kolon) const { return deger(kolon).toString(); }
// The getters convert through text, so typed and text values convert alike; a NULL becomes empty
// text and then 0.
int ParametreliSorgu::tamsayi(const QString &kolon) const { return deger(kolon).toString().toInt(); }
qlonglong ParametreliSorgu::uzunTamsayi(const QString &kolon) const { return deger(kolon).toString().toLongLong(); }
double ParametreliSorgu::ondalik(const QString &kolon) const { return deger(kolon).toString().toDouble(); }

bool ParametreliSorgu::mantiksal(const QString &kolon) const
{
    const QVariant v = deger(kolon);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    // Accepts t, 1 and true in any case; a NULL reads as false.
    return s == QLatin1String("t") || s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace db
