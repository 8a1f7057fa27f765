#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The statements of the support tools: the request and suggestion form, the robot word list
// and the database facts of the about box. Throw db::DbError.
class DestekDeposu {
public:
    explicit DestekDeposu(const QSqlDatabase &db) : m_db(db) {}

    // Stores the message for the customer (the database sets the writer); answers its key.
    int istekEkle(const QString &cariKod, const QString &mesaj) const;

    struct RobotKaydi {
        int no = 0;
        QString dogru;
        QString yanlis;
    };
    // The whole list, or the row of one correct word, or the row of one key.
    QList<RobotKaydi> robotListesi() const;
    std::optional<RobotKaydi> robotKelime(const QString &dogru) const;
    std::optional<RobotKaydi> robotAnahtar(int no) const;
    // Adds (no key) or changes a word; answers its key.
    int robotKaydet(std::optional<int> no, const QString &dogru, const QString &yanlis) const;
    // Answers whether a row was deleted.
    bool robotSil(int no) const;

    // The server's version text (for example "15.10 (Debian 15.10-0+deb12u1)").
    QString sunucuSurumu() const;

private:
    QList<RobotKaydi> robotOku(const QVariant &kelime, const QVariant &anahtar) const;
    QSqlDatabase m_db;
};

// The seven-letter simplification of the robot words: İĞŞıÇÖÜ become IGSICOU, everything
// else stays.
QString HarfSadelestir(const QString &text);
