/*
 * Shows one exclusive radio button per shipping place. Each button's id is its index in m_yerler,
 * so the checked id maps straight back to the chosen place.
 */
#include "orders/SevkiyatYeriSecici.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

SevkiyatYeriSecici::SevkiyatYeriSecici(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    m_grup = new QButtonGroup(this);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
}

void SevkiyatYeriSecici::doldur(const QList<SevkiyatYeri> &yerler)
{
    // Old buttons are removed from the group and deleted before the new list is built, so a refill
    // never doubles the choices.
    for (QAbstractButton *b : m_grup->buttons()) {
        m_grup->removeButton(b);
        delete b;
    }
    m_yerler = yerler;
    for (int i = 0; i < yerler.size(); ++i) {
        auto *b = new QRadioButton(yerler.at(i).baslik, this);
        m_grup->addButton(b, i);
        layout()->addWidget(b);
    }
    // On an empty list, button(0) is null and nothing is checked; secili then sees checkedId -1
    // and returns nothing.
    sec(0);
}

void SevkiyatYeriSecici::sec(int sira)
{
    if (QAbstractButton *b = m_grup->button(sira))
        b->setChecked(true);
}

std::optional<SevkiyatYeri> SevkiyatYeriSecici::secili() const
{
    const int i = m_grup->checkedId();
    if (i < 0 || i >= m_yerler.size())
        return std::nullopt;
    return m_yerler.at(i);
}
