#pragma once

#include "common/db/DbError.h"

#include <QRegularExpression>

namespace db {

// A database error as the user reads it: the first line of the server's message, without the
// severity label ("ERROR:") and the SQLSTATE the driver appends.
inline QString hataMetni(const DbError &e)
{
    static const QRegularExpression etiket(QStringLiteral(R"(^\s*[A-ZÇĞİÖŞÜ]+:\s*)"));
    static const QRegularExpression kod(QStringLiteral(R"(\s*\([0-9A-Z]{5}\)\s*$)"));
    QString metin = e.mesaj().trimmed().section(QLatin1Char('\n'), 0, 0);
    metin.remove(etiket);
    metin.remove(kod);
    return metin.trimmed();
}

} // namespace db
