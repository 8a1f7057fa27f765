/*
 * Pure rules used by the balance decision window, working only on Satir lists.
 */
#include "orders/SiparisBakiyeIslemKurallari.h"

#include "common/grid/SayiBicimi.h"

namespace SiparisBakiyeIslemKurallari {

double sevkToplami(const QList<Satir> &satirlar)
{
    double toplam = 0;
    for (const Satir &s : satirlar) {
        // Only rows marked "SEVK" count; "IPTAL" and undecided rows add nothing.
        if (s.islem == QLatin1String("SEVK"))
            toplam += s.netTutar;
    }
    return toplam;
}

QString toplamMetni(const QList<Satir> &satirlar)
{
    static const grid::SayiBicimi bicim(QStringLiteral("0.00"));
    return QStringLiteral("Seçilenlerin Tutarı : ") + bicim.bicimle(sevkToplami(satirlar));
}

QString kayitEngeli(const QList<Satir> &satirlar)
{
    for (const Satir &s : satirlar) {
        // Rows without a decision are skipped. The first decided row alone settles the answer: for
        // example, [none, SEVK with note, IPTAL without note] returns empty.
        if (s.islem.isEmpty())
            continue;
        if (s.aciklama.trimmed().isEmpty())
            return QStringLiteral("Açıklama kısmını doldurmalısınız...");
        return {};
    }
    return QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
}

QList<Satir> kaydedilecekler(const QList<Satir> &satirlar)
{
    QList<Satir> out;
    for (const Satir &s : satirlar) {
        if (!s.islem.isEmpty())
            out << s;
    }
    return out;
}

} // namespace SiparisBakiyeIslemKurallari
