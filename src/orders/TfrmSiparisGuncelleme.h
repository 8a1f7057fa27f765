#pragma once

#include "orders/SiparisDetayDeposu.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Sipariş Güncelleme": one line of an order: "Miktar", the gross price and "İsk 1" … "İsk 6"
// (price and rates read-only when the company forbids changing them). The editors show the
// stored values with their decimals; a value left as it was goes back exactly as stored. The
// gross price counts as changed only when the user edited it. "Güncelle" writes the line in
// one transaction ("İşlem Tamamlanamadı.." when it fails); the window closes after "Güncelle"
// or "İptal".
class TfrmSiparisGuncelleme : public QDialog {
    Q_OBJECT
public:
    // The line's values as the lines grid has them (result column names of ap_SiparisDetayKalem).
    struct Satir {
        int inckeyno = 0;
        QString stokKodu, stokAdi, stokBakiye, koliAdedi;
        QString brutFiyat, miktar;
        QString iskontolar[6];
    };

    TfrmSiparisGuncelleme(const QSqlDatabase &db, const Satir &satir, bool fiyatDegistirilemez,
                          QWidget *parent = nullptr);

    bool guncellendi() const { return m_guncellendi; }
    bool fiyatDegisti() const { return m_fiyatDegisti; }

    QLineEdit *miktarAlani() const { return m_miktar; }
    QLineEdit *fiyatAlani() const { return m_fiyat; }
    QLineEdit *iskontoAlani(int i) const { return m_isk[i]; }
    QPushButton *guncelleDugmesi() const { return m_guncelle; }

    void guncelle();

private:
    QSqlDatabase m_db;
    Satir m_satir;
    bool m_fiyatKilitli;
    bool m_fiyatDegisti = false;
    bool m_guncellendi = false;
    QLineEdit *m_miktar;
    QLineEdit *m_fiyat;
    QLineEdit *m_isk[6];
    QPushButton *m_guncelle;
};
