#pragma once

#include <QWidget>

class QTableView;

namespace grid {

class GridModeli;

// The footer under a grid: each column's summary text, drawn in line with the column
// (follows resizing, moving, hiding and horizontal scrolling).
class GridAltBilgi : public QWidget {
    Q_OBJECT
public:
    GridAltBilgi(QTableView *gorunum, GridModeli *model, QWidget *parent = nullptr);

    // The text under a column (by model column), as drawn.
    QString metin(int kolon) const;
    // A note drawn after the first column's summary (for example that a result was cut);
    // empty for none.
    void notAyarla(const QString &not_);
    QString notMetni() const { return m_not; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTableView *m_gorunum;
    GridModeli *m_model;
    QString m_not;
};

} // namespace grid
