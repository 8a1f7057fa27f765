#pragma once

#include "shell/KolonDuzeni.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Ayarlar": the user's column configuration, one check-box row per switch (rows whose value
// is 2 stay hidden and keep their value), and the "Sizin Fiyatınız" group with the caption
// and the two multipliers of the your-price column.
class TfrmKolonAyar : public QDialog {
    Q_OBJECT
public:
    // `iskontoBasliklari`: the captions of the seven discount rows (IskKolon1..IskKolon7).
    TfrmKolonAyar(const QSqlDatabase &db, const KolonAyarSahibi &sahip, const QStringList &iskontoBasliklari,
                  QWidget *parent = nullptr);

    // Reads the user's row. False when it is missing (the user is told) or cannot be read.
    bool yukle();
    // "Kaydet": writes the row; when a row was changed runs the after-save step (the column
    // layout is read again) and closes. Otherwise tells why and stays open.
    bool kaydet();
    void setKaydedildi(std::function<void()> adim) { m_kaydedildi = std::move(adim); }

    // "Alan Ayarları": loads, shows modally; true when saved.
    static bool Ac(QWidget *parent, const QSqlDatabase &db, const KolonAyarSahibi &sahip,
                   const QStringList &iskontoBasliklari, const std::function<void()> &kaydedildi);

    // Rows in order: the caption of each and its switch.
    static QList<QPair<QString, QString>> satirTanimlari(const QStringList &iskontoBasliklari);

    QTableWidget *tablo() const { return m_tablo; }
    QLineEdit *baslikAlani() const { return m_baslik; }
    QDoubleSpinBox *carpanAlani() const { return m_carpan; }
    QDoubleSpinBox *iskCarpanAlani() const { return m_iskCarpan; }
    QPushButton *kaydetDugmesi() const { return m_kaydet; }
    QPushButton *iptalDugmesi() const { return m_iptal; }
    int satir(const QString &anahtar) const;
    // The record as "Kaydet" would write it.
    KolonAyarKaydi kayit() const;

private:
    void doldur(const KolonAyarKaydi &kayit);
    static QString carpanMetni(const QDoubleSpinBox *alan, const QString &ilk, bool degisti);

    QSqlDatabase m_db;
    KolonAyarSahibi m_sahip;
    QList<QPair<QString, QString>> m_satirlar;
    KolonAyarKaydi m_ilk;
    bool m_carpanDegisti = false;
    bool m_iskCarpanDegisti = false;
    std::function<void()> m_kaydedildi;

    QTableWidget *m_tablo;
    QLineEdit *m_baslik;
    QDoubleSpinBox *m_carpan;
    QDoubleSpinBox *m_iskCarpan;
    QPushButton *m_kaydet;
    QPushButton *m_iptal;
};
