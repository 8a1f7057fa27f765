/*
 * Builds the keyboard short-cut summary from the actions found under a widget. kisayollar makes
 * one row per distinct key and function, naming known actions from the fixed table and others by
 * their own text, and then orders the rows. tusMetni spells out the keys, and kisayolMetni lays
 * the rows out as tab-aligned text.
 */
#include "support/KisayolOzeti.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QWidget>

namespace {

struct Tanim {
    const char *islev;
    bool temsilci;
};

// The summary's words for the program's actions.
const QHash<QString, Tanim> &tanimlar()
{
    // Keyed by action object name; the flag marks the representatives' entries.
    static const QHash<QString, Tanim> t = {
        {QStringLiteral("actTemizle"), {"Temizle", false}},
        {QStringLiteral("ackIskonto"), {"İskonto Ekranı", false}},
        {QStringLiteral("ackHizliArama"), {"Hızlı Arama", false}},
        {QStringLiteral("ackSepet"), {"Sepet", false}},
        {QStringLiteral("ackResim"), {"Resim", false}},
        {QStringLiteral("ackCalculator"), {"Hesap Makinası", false}},
        {QStringLiteral("mnMuadilGoster"), {"Muadil Stoklar", false}},
        {QStringLiteral("actFooter"), {"Banner Ekranı", false}},
        {QStringLiteral("ackSepetSecim"), {"Plasiyer Açık Sepet Rehberi", true}},
        {QStringLiteral("ackTumSepetSecim"), {"Tüm Plasiyer Açık Sepet\nRehberi", true}},
        {QStringLiteral("ackMusteriSepetSecim"), {"Müşteri Açık Sepet Rehberi", true}},
        {QStringLiteral("ackCariSecim"), {"Müşteri Değiştirme Rehberi", true}},
        {QStringLiteral("actMusteriBilgileri"), {"Müşteri Bilgileri", true}},
    };
    return t;
}

} // namespace

QString tusMetni(const QKeySequence &key)
{
    // Portable text joins keys with '+', so "Ctrl+F" becomes "Ctrl + F". "Ctrl++" first becomes
    // "Ctrl +  + ", which the next line turns into "Ctrl + +".
    QString text = key.toString(QKeySequence::PortableText);
    text.replace(QLatin1String("Return"), QLatin1String("Enter"));
    text.replace(QLatin1Char('+'), QStringLiteral(" + "));
    text.replace(QStringLiteral(" +  + "), QStringLiteral(" + +"));  // the plus key itself
    return text;
}

QList<KisayolSatiri> kisayollar(const QWidget *root)
{
    QList<KisayolSatiri> out;
    if (!root)
        return out;
    QSet<QString> seen;
    const QList<QAction *> actions = root->findChildren<QAction *>();
    for (const QAction *a : actions) {
        // An action is left out only when it has no key, or when it is both disabled and hidden.
        if (a->shortcuts().isEmpty() || (!a->isEnabled() && !a->isVisible()))
            continue;
        QStringList keys;
        for (const QKeySequence &k : a->shortcuts())
            keys << tusMetni(k);
        KisayolSatiri row;
        row.ad = a->objectName();
        row.tuslar = keys.join(QStringLiteral(" / "));
        const auto t = tanimlar().constFind(row.ad);
        if (t != tanimlar().cend()) {
            row.islev = QString::fromUtf8(t->islev);
            row.temsilci = t->temsilci;
        } else {
            // Actions outside the table use their own text, with the '&' mnemonic marks removed.
            row.islev = a->text().remove(QLatin1Char('&'));
        }
        // The same key for the same work in several lists is one entry.
        const QString key = row.tuslar + QLatin1Char('\x1f') + row.islev;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out << row;
    }
    // Known actions in the summary's order first, the others after them by key.
    const QStringList order = {QStringLiteral("actTemizle"), QStringLiteral("ackIskonto"), QStringLiteral("ackHizliArama"),
                               QStringLiteral("ackSepet"), QStringLiteral("ackResim"), QStringLiteral("ackCalculator"),
                               QStringLiteral("mnMuadilGoster"), QStringLiteral("actFooter"),
                               QStringLiteral("ackSepetSecim"), QStringLiteral("ackTumSepetSecim"),
                               QStringLiteral("ackMusteriSepetSecim"), QStringLiteral("ackCariSecim"),
                               QStringLiteral("actMusteriBilgileri")};
    // Table actions rank by their place in order, and all others share the rank after the last
    // one. Only those others compare by key text, and stable_sort keeps the found order for equal
    // ranks.
    std::stable_sort(out.begin(), out.end(), [&order](const KisayolSatiri &x, const KisayolSatiri &y) {
        const qsizetype ix = order.indexOf(x.ad) < 0 ? order.size() : order.indexOf(x.ad);
        const qsizetype iy = order.indexOf(y.ad) < 0 ? order.size() : order.indexOf(y.ad);
        if (ix != iy)
            return ix < iy;
        return ix == order.size() && x.tuslar < y.tuslar;
    });
    return out;
}

QString kisayolMetni(const QList<KisayolSatiri> &rows)
{
    QString text;
    for (const KisayolSatiri &r : rows) {
        // Keys shorter than 8 characters get two tabs so the function column lines up: "F3" takes
        // two, while "Ctrl + F", at exactly 8, takes one.
        const QString tabs = r.tuslar.size() < 8 ? QStringLiteral("\t\t") : QStringLiteral("\t");
        QString islev = r.islev;
        // A function that wraps continues under the function column.
        islev.replace(QLatin1Char('\n'), QStringLiteral("\n   \t\t"));
        text += QStringLiteral("\n   ") + r.tuslar + tabs + islev + QLatin1Char('\n');
    }
    return text;
}
