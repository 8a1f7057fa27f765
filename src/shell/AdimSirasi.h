#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What a step of a sequence answers: go on, or the program ends here.
enum class AdimSonucu { Devam, ProgramBitti };

// An ordered list of named steps. Running it stops right after a step that ends the program:
// no later step runs. A later piece of work fills a named step in without changing the order.
class AdimSirasi {
public:
    using Islev = std::function<AdimSonucu()>;

    // Appends a step. An empty function is a step that is not filled in yet.
    void ekle(const QString &name, Islev step = {});
    // Appends a step that never ends the program.
    void ekleDevam(const QString &name, std::function<void()> step);
    // Replaces the function of the named step; false when there is no such step.
    bool doldur(const QString &name, Islev step);

    QStringList adlar() const;

    // Runs the steps in order. Answers false when a step ended the program.
    bool calistir();
    // Names of the steps that ran in the last run, and the one that ended it (empty when none).
    const QStringList &calisanlar() const { return m_ran; }
    const QString &bitirenAdim() const { return m_ender; }

private:
    struct Adim {
        QString ad;
        Islev islev;
    };
    std::vector<Adim> m_steps;
    QStringList m_ran;
    QString m_ender;
};
