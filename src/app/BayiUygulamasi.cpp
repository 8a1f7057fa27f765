/*
 * Reports exceptions that escape any event handler instead of letting them propagate out of event
 * delivery.
 */
#include "app/BayiUygulamasi.h"

#include "shell/HataIsleyici.h"

bool BayiUygulamasi::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A null receiver gives an empty class name.
        hataBildir(receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString(),
                   std::current_exception());
        return false;
    }
}
