/*
 * Places the staff's two definition buttons side by side in a grid and forwards each click as a
 * signal of its own, so the owner can open the matching definition window.
 */
#include "catalog/UrunTanimDugmeleri.h"

#include <QGridLayout>
#include <QPushButton>

UrunTanimDugmeleri::UrunTanimDugmeleri(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabIslemler"));
    m_muadil = new QPushButton(QStringLiteral("Muadil Ürün Tanımlama"), this);
    m_muadil->setObjectName(QStringLiteral("btnMuadilTanimlama"));
    m_tamamlayici = new QPushButton(QStringLiteral("Tamamlayıcı Ürün Tanımlama"), this);
    m_tamamlayici->setObjectName(QStringLiteral("btnTamamlayiciTanimlama"));
    for (QPushButton *b : {m_muadil, m_tamamlayici})
        b->setMinimumSize(220, 48);
    connect(m_muadil, &QPushButton::clicked, this, &UrunTanimDugmeleri::muadilTanimlamaIstendi);
    connect(m_tamamlayici, &QPushButton::clicked, this, &UrunTanimDugmeleri::tamamlayiciTanimlamaIstendi);
    auto *l = new QGridLayout(this);
    l->addWidget(m_muadil, 0, 0);
    l->addWidget(m_tamamlayici, 0, 1);
    // Stretch in the empty third column and second row keeps both buttons in the top-left corner
    // at their minimum size.
    l->setColumnStretch(2, 1);
    l->setRowStretch(1, 1);
}
