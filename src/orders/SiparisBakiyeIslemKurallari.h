#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The decisions of "Sipariş Bakiye İşlemleri" about open order balances, without widgets.
namespace SiparisBakiyeIslemKurallari {

// One balance row of the decision window: the balance list's fields and what the user chose.
struct Satir {
    QDateTime tarih;
    QString siparisNo;
    QString stokKodu;
    QString stokAdi;
    QString ureticiKodu;
    QString marka;
    QString stokDurum;
    QString bakiye;          // as the balance list shows it (empty when not shown)
    double kalanMiktar = 0;
    double netTutar = 0;
    QString islem;           // "", "IPTAL" or "SEVK"
    QString aciklama;        // at most AciklamaSiniri characters
};

inline constexpr int AciklamaSiniri = 200;

// "Seçilenlerin Tutarı : " and the net amount of the rows to be shipped ("SEVK"), "0.00".
double sevkToplami(const QList<Satir> &satirlar);
QString toplamMetni(const QList<Satir> &satirlar);

// Why "Kaydet" may not go on: no row with a decision, or the first such row without a note
// (later rows with a decision may have none). Empty when it may.
QString kayitEngeli(const QList<Satir> &satirlar);

// The rows that are written, in grid order.
QList<Satir> kaydedilecekler(const QList<Satir> &satirlar);

} // namespace SiparisBakiyeIslemKurallari
