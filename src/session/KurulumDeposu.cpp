/*
 * Builds installation login roles and runs the set-up tool's statements on an administrator's
 * libpq connection. rolAdi and rastgeleSifre produce the name and password that a caller places in
 * a KurulumIstegi for olustur. olustur hashes the password with libpq and sends it, with the codes
 * as an array literal, to a server function. sil and bekciTuru call server functions and read
 * their rows through db::ParametreliSorgu; failures surface as db::DbError.
 */
#include "session/KurulumDeposu.h"

#include "common/db/DbError.h"
#include "common/db/ParametreliSorgu.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <libpq-fe.h>
#include <openssl/rand.h>

QString KurulumDeposu::rolAdi(const QString &veritabani, int tur, const QString &kod)
{
    // Inputs are lower-cased first, so this turns only non-ASCII letters, spaces and punctuation
    // into "_".
    static const QRegularExpression disinda(QStringLiteral("[^a-z0-9_]"));
    // 0 gives "m", 1 gives "t", and any other value, not only 2, gives "p".
    const QString harf = tur == 0 ? QStringLiteral("m") : tur == 1 ? QStringLiteral("t") : QStringLiteral("p");
    QString ad = QStringLiteral("bayi_k_%1_%2_%3").arg(veritabani.toLower(), harf, kod.toLower());
    ad.replace(disinda, QStringLiteral("_"));
    // 63 is PostgreSQL's identifier limit. A 70-character name keeps its first 54 characters, then
    // "_" and 8 hex digits of the MD5 of the whole cleaned name: 54 + 1 + 8 = 63. The hash keeps
    // apart long names that share their start.
    if (ad.size() > 63) {
        const QString ozet = QString::fromLatin1(QCryptographicHash::hash(ad.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
        ad = ad.left(54) + QLatin1Char('_') + ozet;
    }
    return ad;
}

QString KurulumDeposu::rastgeleSifre()
{
    // 57 characters (I, O, l, 0 and 1 are left out). 256 % 57 = 28, so bytes 228..255 are dropped
    // and each character has exactly 4 byte values; further 32-byte draws follow until 24
    // characters are taken.
    static const char abc[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    const int n = static_cast<int>(sizeof(abc) - 1);
    QString sifre;
    while (sifre.size() < 24) {
        unsigned char b[32];
        if (RAND_bytes(b, sizeof b) != 1)
            throw db::DbError(QStringLiteral("Rastgele şifre üretilemedi"), QString(), false);
        for (unsigned char c : b) {
            if (c < 256 - 256 % n && sifre.size() < 24)   // no bias toward the first letters
                sifre += QLatin1Char(abc[c % n]);
        }
    }
    return sifre;
}

void KurulumDeposu::olustur(PGconn *yonetici, const KurulumIstegi &i, const QString &sifre)
{
    // With a null algorithm libpq hashes according to the server's password_encryption setting,
    // using the role name as user, so the plain password is never sent.
    char *dogrulayici = PQencryptPasswordConn(yonetici, sifre.toUtf8().constData(), i.rol.toUtf8().constData(), nullptr);
    if (!dogrulayici)
        throw db::DbError(QString::fromUtf8(PQerrorMessage(yonetici)).trimmed(), QString(), false);
    const QString ozet = QString::fromUtf8(dogrulayici);
    PQfreemem(dogrulayici);
    // A PostgreSQL array literal with each code quoted and its backslashes and quotes escaped:
    // codes A1 and B"2 give {"A1","B\"2"}; an empty list gives {}.
    QString dizi = QStringLiteral("{");
    for (int k = 0; k < i.kodlar.size(); ++k) {
        QString kod = i.kodlar.at(k);
        kod.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        dizi += (k ? QStringLiteral(",\"") : QStringLiteral("\"")) + kod + QLatin1Char('"');
    }
    dizi += QLatin1Char('}');
    db::ParametreliSorgu::calistir(
        yonetici,
        QStringLiteral("select * from sirket.ap_kurulum_olustur($1::text, $2::text, $3::smallint, $4::text[], "
                       "$5::integer, $6::text)"),
        {i.rol, ozet, i.tur, dizi, i.baglantiSiniri, i.aciklama});
}

bool KurulumDeposu::sil(PGconn *yonetici, const QString &rol)
{
    db::ParametreliSorgu q = db::ParametreliSorgu::calistir(
        yonetici, QStringLiteral("select sirket.ap_kurulum_sil($1::text) as silindi"), {rol});
    return q.mantiksal(QStringLiteral("silindi"));
}

// The limits become intervals on the server, and each session's duration comes back as epoch
// seconds in a float8 column.
QList<BekciIslemi> KurulumDeposu::bekciTuru(PGconn *yonetici, int sinirSn, int ekSn)
{
    db::ParametreliSorgu q = db::ParametreliSorgu::calistir(
        yonetici,
        QStringLiteral("select pid, rol, islem, extract(epoch from sure)::float8 as saniye "
                       "from sirket.af_bekci_tur(make_interval(secs => $1::integer), make_interval(secs => $2::integer))"),
        {sinirSn, ekSn});
    QList<BekciIslemi> sonuc;
    while (q.sonraki())
        sonuc.append({q.tamsayi(QStringLiteral("pid")), q.metin(QStringLiteral("rol")), q.metin(QStringLiteral("islem")),
                      q.ondalik(QStringLiteral("saniye"))});
    return sonuc;
}
