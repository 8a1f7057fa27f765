#pragma once

#include "finance/TahsilatDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Ziyaret / Tahsilat Formu": a representative's visit to a customer on a day (arrival,
// departure, notes) and the payments he collected (kind, due date, amount, note), with the
// count, total and average due date of the day's collections in the status bar.
class TfrmTahsilat : public QDialog {
    Q_OBJECT
public:
    // The kinds of "Tahsilat Şekli"; the text chosen is stored.
    static const QStringList &tahsilatSekilleri();
    // The due date is asked for cheques, notes and kinds typed in that are not in the list.
    static bool vadeSorulur(const QString &sekil);

    // fCariKod, fCariIsim, fdate (the visit's day).
    TfrmTahsilat(const AlanBaglami &baglam, const QString &fCariKod, const QString &fCariIsim, const QDate &fdate,
                 QWidget *parent = nullptr);

    // On show: the visit of (customer, day) or, when there is none, a new one for today (the
    // visit already recorded today when there is one); the input row is reset and the day's
    // collections are read. False when the database failed (told).
    bool ac();
    // The save button: nothing for an amount of 0 (the focus goes to it); otherwise the
    // collection is recorded under today and the day's collections are read again.
    bool kaydet();
    // "Kayıt Sil" on the current collection, after "Kayıt silinecek eminmisiniz..".
    bool sil();
    // "Yaşlandirma": the printed aging of the window's customer.
    void yaslandirma();
    // Closing ("Tamam" or the close box): a new visit is written when it has a collection or
    // the user wants it; an existing one is written again. False when writing failed (the
    // window stays open).
    bool kapanisIsle();

    bool yeniZiyaret() const { return m_yeni; }
    const ZiyaretKaydi &ziyaret() const { return m_ziyaret; }
    int tahsilatAdedi() const;
    QString durumMetni() const;   // the status bar's three parts, separated by " | "

    QComboBox *sekil() const { return m_sekil; }
    QDateEdit *vade() const { return m_vade; }
    QDoubleSpinBox *miktar() const { return m_miktar; }
    QLineEdit *notu() const { return m_not; }
    QDateTimeEdit *cikis() const { return m_cikis; }
    QLineEdit *notlar() const { return m_notlar; }
    grid::VeriGrid *tahsilatlar() const { return m_grid; }

    void done(int sonuc) override;

private:
    void girdiyiSifirla();
    void sekilDegisti(const QString &sekil);
    bool tahsilatlariOku();
    void durumuGuncelle();

    AlanBaglami m_baglam;
    QString m_cariKod;
    QString m_cariIsim;
    QDate m_tarih;
    ZiyaretKaydi m_ziyaret;
    bool m_yeni = true;
    bool m_kapaniyor = false;

    QLineEdit *m_kod;
    QLineEdit *m_isim;
    QDateTimeEdit *m_giris;
    QDateTimeEdit *m_cikis;
    QLineEdit *m_notlar;
    QComboBox *m_sekil;
    QDateEdit *m_vade;
    QDoubleSpinBox *m_miktar;
    QLineEdit *m_not;
    QPushButton *m_kaydet;
    grid::VeriGrid *m_grid;
    QLabel *m_adet;
    QLabel *m_toplam;
    QLabel *m_ortalama;
};
