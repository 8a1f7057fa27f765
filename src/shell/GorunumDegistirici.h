#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;
namespace grid { class VeriGrid; }

// The search list's view switch (btnGorunum): list view shows a picture icon per product
// (result column IMG, width 42), catalogue view the picture itself (STOK_IMG, width 200, taller
// rows). The search procedure follows the view: "ap_Liste" in list view, "ap_ListeNew" in
// catalogue view. The button's caption names the view it switches to.
class GorunumDegistirici {
public:
    static inline const QString listeProseduru = QStringLiteral("ap_Liste");
    static inline const QString katalogProseduru = QStringLiteral("ap_ListeNew");
    static inline const QString katalogDugmesi = QStringLiteral("Katalog Görünüm");
    static inline const QString listeDugmesi = QStringLiteral("Liste Görünüm");
    static inline const QString kriterMesaji = QStringLiteral("En az bir kriter seçmelisiniz...");
    static constexpr int katalogSatirYuksekligi = 120;

    // Either may be missing (nothing is done to it then).
    GorunumDegistirici(grid::VeriGrid *aramaGridi, QAbstractButton *btnGorunum);

    bool katalogGorunumu() const { return m_katalog; }
    const QString &ListeProsedurAdi() const { return m_prosedur; }

    // The company setting KATALOG_GORUNUM at login: catalogue view, without searching.
    void katalogGorunumuneGec();
    // btnGorunumClick: with no search criterion filled shows the message and changes
    // nothing (false); otherwise switches the view and runs the search again.
    bool btnGorunumClick(bool kriterVar, const std::function<void()> &bul);

private:
    void listeGorunumuneGec();

    QPointer<grid::VeriGrid> m_grid;
    QPointer<QAbstractButton> m_dugme;
    int m_listeSatirYuksekligi = 22;
    bool m_katalog = false;
    QString m_prosedur = listeProseduru;
};
