#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QWidget;

// The short-cut summary, made from the program's own actions: every action under the main
// window that has a key and works (enabled) or is shown. Each line is the key(s) and what the
// action does, in the words of the summary where it has them (the action's own text
// otherwise). The representatives' actions (open baskets, customer choice and data) go to
// the second box.
struct KisayolSatiri {
    QString ad;        // object name of the action
    QString tuslar;    // "Ctrl + F"; more keys joined by " / "
    QString islev;     // what it does
    bool temsilci = false;
};

QList<KisayolSatiri> kisayollar(const QWidget *root);

// A key sequence as the summary writes it: "Ctrl + F", "F3", "Enter".
QString tusMetni(const QKeySequence &key);

// One box's text: for every entry an empty line, then three blanks, the keys, one or two tab
// characters and the function.
QString kisayolMetni(const QList<KisayolSatiri> &rows);
