#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TProperties;

// "Ürün Bilgileri (F12)" under the search results: the current row's list price, discount
// rates, net price and VAT-included net price, and the product's note, which cannot be
// selected or copied. Hidden until F12 shows it.
class UrunBilgiPaneli : public QWidget {
    Q_OBJECT
public:
    explicit UrunBilgiPaneli(QWidget *parent = nullptr);

    // The current row's figures (null values show empty boxes); rates 1..7 in order.
    struct Degerler {
        QVariant listeFiat, netMaliyet, kdvNetMaliyet;
        QVariant oranlar[7];
    };
    void goster(const Degerler &d);
    void notGoster(const QString &bilgi);
    void temizle();
    // The discount captions (IskKolon1..7; an empty one keeps its caption) and which rates the
    // user sees (the search grid's discount columns).
    void oranBasliklari(const QStringList &basliklar);
    void oranGorunur(int oran, bool gorunur);

    QLineEdit *kutu(const QString &ad) const;
    QPlainTextEdit *notAlani() const { return m_not; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QLineEdit *m_liste = nullptr;
    QLineEdit *m_net = nullptr;
    QLineEdit *m_kdvNet = nullptr;
    QLineEdit *m_oranlar[7] = {};
    QLabel *m_oranBasliklari[7] = {};
    QPlainTextEdit *m_not = nullptr;
};
