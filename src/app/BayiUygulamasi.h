#pragma once

#include <QApplication>

// The program's application object: an exception that leaves an event handler goes to the
// program-wide error handler instead of ending the program.
class BayiUygulamasi : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
