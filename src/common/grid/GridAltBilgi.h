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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTableView *m_gorunum;
    GridModeli *m_model;
};

} // namespace grid
