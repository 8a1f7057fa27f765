#pragma once

#include "orders/SiparisDeposu.h"

#include <QWidget>
#include <optional>

class QButtonGroup;

// "Sevkiyat Yeri" (rdoSevkiyatYeri): one choice per shipping place, captioned with its branch
// name, the first one chosen. Filled once when the company settings are loaded.
class SevkiyatYeriSecici : public QWidget {
    Q_OBJECT
public:
    explicit SevkiyatYeriSecici(QWidget *parent = nullptr);

    void doldur(const QList<SevkiyatYeri> &yerler);
    const QList<SevkiyatYeri> &yerler() const { return m_yerler; }
    // The chosen place; nothing when the list is empty.
    std::optional<SevkiyatYeri> secili() const;
    void sec(int sira);

private:
    QList<SevkiyatYeri> m_yerler;
    QButtonGroup *m_grup = nullptr;
};
