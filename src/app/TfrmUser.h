#pragma once

#include <QObject>

// Invisible holder of the report templates of the card payments (the receipt
// "Kredi Kartı Makbuzu" and the POS document). Created at start, lives until the end; the
// payment screens register their templates here.
class TfrmUser : public QObject {
    Q_OBJECT
public:
    explicit TfrmUser(QObject *parent = nullptr);
    ~TfrmUser() override;

    static TfrmUser *instance();
};
