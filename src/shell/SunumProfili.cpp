/*
 * Parses the per-company presentation profiles from JSON and replays one company's block of
 * adjustments onto a ProfilHedefi. jsondan checks every entry through ayarOku while reading, so a
 * bad type, condition or target fails the whole load with a message naming the company key and the
 * 1-based entry number, and uygulaBir can dispatch without checking again. yerlesik reads the
 * built-in resource once and keeps it. uygula walks a block in file order, skips entries whose
 * condition the login does not meet, and collects those whose target the window could not find.
 */
#include "shell/SunumProfili.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

// The accepted values of "tur"; because ayarOku rejects anything else, the last branch of
// uygulaBir can only be reached by "stil".
const QStringList kTurler = {QStringLiteral("baslik"), QStringLiteral("gorunur"), QStringLiteral("etkin"),
                             QStringLiteral("genislik"), QStringLiteral("sira"), QStringLiteral("yanina"),
                             QStringLiteral("bagla"), QStringLiteral("bicim"), QStringLiteral("stil")};
// The accepted conditions; the empty string is the unconditional entry, and a missing "kosul" key
// reads as empty, so entries may leave it out.
const QStringList kKosullar = {QString(), QStringLiteral("personel"), QStringLiteral("plasiyer"),
                               QStringLiteral("musteri"), QStringLiteral("byedek"), QStringLiteral("!byedek")};

// `sira` is 0-based and shown 1-based, so the -1 passed for a block that is not a list shows as
// "ayar 0".
[[noreturn]] void hata(const QString &anahtar, int sira, const QString &neden)
{
    throw std::runtime_error(QStringLiteral("profil %1, ayar %2: %3").arg(anahtar).arg(sira + 1).arg(neden).toStdString());
}

ProfilAyari ayarOku(const QString &anahtar, int sira, const QJsonObject &o)
{
    ProfilAyari a;
    // Missing keys read as empty strings or an invalid QVariant; an array element that is not an
    // object reads as an empty object, whose empty type fails the check below.
    a.tur = o.value(QStringLiteral("tur")).toString();
    a.hedef = o.value(QStringLiteral("hedef")).toString();
    a.deger = o.value(QStringLiteral("deger")).toVariant();
    a.kosul = o.value(QStringLiteral("kosul")).toString();
    if (!kTurler.contains(a.tur))
        hata(anahtar, sira, QStringLiteral("bilinmeyen tür '%1'").arg(a.tur));
    if (!kKosullar.contains(a.kosul))
        hata(anahtar, sira, QStringLiteral("bilinmeyen koşul '%1'").arg(a.kosul));
    // The prefix is the text before the first colon; a target without any colon is taken whole as
    // the prefix and fails.
    const QString onek = a.hedef.section(QLatin1Char(':'), 0, 0);
    const bool kolon = onek == QLatin1String("kolon");
    const bool nesne = onek == QLatin1String("nesne");
    const bool stil = onek == QLatin1String("stil");
    // Everything after the first colon is the name, so "kolon:" with nothing after it is rejected,
    // while a name that itself contains colons is kept whole.
    if ((!kolon && !nesne && !stil) || a.hedef.section(QLatin1Char(':'), 1).isEmpty())
        hata(anahtar, sira, QStringLiteral("hedef 'kolon:', 'nesne:' ya da 'stil:' ile başlamalı"));
    const bool yalnizKolon = a.tur == QLatin1String("sira") || a.tur == QLatin1String("yanina")
        || a.tur == QLatin1String("bagla") || a.tur == QLatin1String("bicim");
    // A "stil" type and a "stil:" target require each other: for example "baslik" on
    // "stil:StyleSecim" gives (false != true) and is rejected, as is "stil" on a column. "etkin"
    // only works on objects.
    if ((yalnizKolon && !kolon) || (a.tur == QLatin1String("stil")) != stil
        || (a.tur == QLatin1String("etkin") && !nesne))
        hata(anahtar, sira, QStringLiteral("'%1' bu hedefe uygulanamaz").arg(a.tur));
    return a;
}

bool uygulaBir(const ProfilAyari &a, ProfilHedefi &h)
{
    // Any target not starting with "kolon:" goes to the object calls; stil targets never reach
    // those because ayarOku paired them with the "stil" type.
    const QString ad = a.hedef.section(QLatin1Char(':'), 1);
    const bool kolon = a.hedef.startsWith(QLatin1String("kolon:"));
    if (a.tur == QLatin1String("baslik"))
        return kolon ? h.kolonBaslik(ad, a.deger.toString()) : h.nesneBaslik(ad, a.deger.toString());
    if (a.tur == QLatin1String("gorunur"))
        return kolon ? h.kolonGorunur(ad, a.deger.toBool()) : h.nesneGorunur(ad, a.deger.toBool());
    if (a.tur == QLatin1String("genislik"))
        return kolon ? h.kolonGenislik(ad, a.deger.toInt()) : h.nesneGenislik(ad, a.deger.toInt());
    if (a.tur == QLatin1String("etkin"))
        return h.nesneEtkin(ad, a.deger.toBool());
    if (a.tur == QLatin1String("sira"))
        return h.kolonSira(ad, a.deger.toInt());
    if (a.tur == QLatin1String("yanina"))
        return h.kolonYanina(ad, a.deger.toString());
    if (a.tur == QLatin1String("bagla"))
        return h.kolonBagla(ad, a.deger.toString());
    if (a.tur == QLatin1String("bicim"))
        return h.kolonBicim(ad, a.deger.toString());
    // A missing "punto" reads as 0 and a missing "kalin" as false.
    const QVariantMap m = a.deger.toMap();
    return h.stilYazi(ad, m.value(QStringLiteral("punto")).toInt(), m.value(QStringLiteral("kalin")).toBool());
}

} // namespace

SunumProfili SunumProfili::jsondan(const QByteArray &json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    // Both broken JSON and a valid document whose top level is not an object (an array, say) are
    // rejected before any block is read.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error(("profil dosyası okunamadı: " + err.errorString()).toStdString());
    SunumProfili p;
    const QJsonObject kok = doc.object();
    for (auto it = kok.begin(); it != kok.end(); ++it) {
        if (!it.value().isArray())
            hata(it.key(), -1, QStringLiteral("blok bir liste olmalı"));
        const QJsonArray dizi = it.value().toArray();
        QList<ProfilAyari> blok;
        for (int i = 0; i < dizi.size(); ++i)
            blok << ayarOku(it.key(), i, dizi.at(i).toObject());
        p.m_bloklar.insert(it.key(), blok);
    }
    return p;
}

const SunumProfili &SunumProfili::yerlesik()
{
    // A function-local static: built on the first call only; if the lambda throws, the static is
    // not initialised and the next call tries again.
    static const SunumProfili profil = [] {
        Q_INIT_RESOURCE(shell);  // the resource lives in a static library
        QFile f(QStringLiteral(":/shell/profiller.json"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("built-in presentation profiles missing");
        return jsondan(f.readAll());
    }();
    return profil;
}

bool SunumProfili::kosulSaglanir(const QString &kosul, const ProfilKosulu &k)
{
    if (kosul.isEmpty())
        return true;
    // Only user type 2 counts as staff; representatives (1) do not.
    if (kosul == QLatin1String("personel"))
        return k.kullaniciTipi == 2;
    if (kosul == QLatin1String("plasiyer"))
        return k.plasiyermi;
    // The opposite of "plasiyer", so staff, whose plasiyermi is true, do not match "musteri".
    if (kosul == QLatin1String("musteri"))
        return !k.plasiyermi;
    if (kosul == QLatin1String("byedek"))
        return k.bYedek;
    if (kosul == QLatin1String("!byedek"))
        return !k.bYedek;
    // Loaded profiles cannot hold any other text, since ayarOku rejected it.
    return false;
}

QStringList SunumProfili::uygula(const QString &sirketAnahtari, ProfilHedefi &hedef, const ProfilKosulu &kosul) const
{
    QStringList bulunamayan;
    const auto it = m_bloklar.constFind(sirketAnahtari);
    if (it == m_bloklar.constEnd())
        return bulunamayan;
    for (const ProfilAyari &a : *it) {
        // The condition is tested first, so a skipped entry is neither applied nor reported; a
        // missing target does not stop the remaining entries. A report item reads like "gorunur
        // nesne:btnIade".
        if (kosulSaglanir(a.kosul, kosul) && !uygulaBir(a, hedef))
            bulunamayan << a.tur + QLatin1Char(' ') + a.hedef;
    }
    return bulunamayan;
}
