#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// The legend strip above the search results: the stock states, the equivalent, complementary
// and campaign marks with their icons and hints.
class AramaLejanti : public QWidget {
    Q_OBJECT
public:
    explicit AramaLejanti(const QColor &kampanyaRengi, QWidget *parent = nullptr);

    // The caption of the call-us mark (the profile may change it; the hints read it).
    QString arayinizMetni() const;
    void kampanyaRengi(const QColor &renk);

private:
    QLabel *m_arayiniz = nullptr;
    QLabel *m_kampanya = nullptr;
};
