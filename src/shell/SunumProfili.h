#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The per-company presentation profile: for a company key, an ordered list of adjustments to
// the main window's captions, visibility, order, width, binding, formats and fonts. Profiles
// change presentation only, never data or rights. They are data (profiller.json), not code.

// What the adjustments are applied to; the main window implements it. Each call answers
// whether the target was found.
class ProfilHedefi {
public:
    virtual ~ProfilHedefi() = default;
    // Grid columns, addressed by their names (e.g. "grdAramaViewBakiye").
    virtual bool kolonBaslik(const QString &kolon, const QString &baslik) = 0;
    virtual bool kolonGorunur(const QString &kolon, bool gorunur) = 0;
    virtual bool kolonGenislik(const QString &kolon, int genislik) = 0;
    // Moves a column to a position (0-based) of its grid.
    virtual bool kolonSira(const QString &kolon, int sira) = 0;
    // Moves a column right after another one of the same grid.
    virtual bool kolonYanina(const QString &kolon, const QString &komsu) = 0;
    virtual bool kolonBagla(const QString &kolon, const QString &sonucKolonu) = 0;
    virtual bool kolonBicim(const QString &kolon, const QString &bicim) = 0;
    // Row styles ("StyleSecim", "StyleKampanya", ...): font size and weight.
    virtual bool stilYazi(const QString &stil, int punto, bool kalin) = 0;
    // Other controls, by object name: labels, buttons, panels, tabs, search fields, actions.
    virtual bool nesneBaslik(const QString &nesne, const QString &baslik) = 0;
    virtual bool nesneGorunur(const QString &nesne, bool gorunur) = 0;
    virtual bool nesneEtkin(const QString &nesne, bool etkin) = 0;
    virtual bool nesneGenislik(const QString &nesne, int genislik) = 0;
};

// Who is logged in, for the conditions inside a profile.
struct ProfilKosulu {
    int kullaniciTipi = 0;     // 0 customer, 1 representative, 2 staff
    bool plasiyermi = false;   // "E": representative or staff
    bool bYedek = false;       // the login's spare flag
};

struct ProfilAyari {
    QString tur;     // baslik, gorunur, etkin, genislik, sira, yanina, bagla, bicim, stil
    QString hedef;   // "kolon:NAME", "nesne:NAME" or "stil:NAME"
    QVariant deger;  // text, bool, int; for "stil" an object {"punto": n, "kalin": b}
    QString kosul;   // empty, "personel", "plasiyer", "musteri", "byedek", "!byedek"
};

class SunumProfili {
public:
    // Reads the profiles from JSON text: { "<company key>": [ {tur, hedef, deger, kosul}, ... ] }.
    // Throws std::runtime_error with a readable reason on malformed data.
    static SunumProfili jsondan(const QByteArray &json);
    // The profiles built into the program.
    static const SunumProfili &yerlesik();

    bool varMi(const QString &sirketAnahtari) const { return m_bloklar.contains(sirketAnahtari); }
    QStringList anahtarlar() const { return m_bloklar.keys(); }
    QList<ProfilAyari> blok(const QString &sirketAnahtari) const { return m_bloklar.value(sirketAnahtari); }

    // Applies the block of the company key (compared exactly, case-sensitive); keys without a
    // block change nothing. Answers the adjustments whose target was not found.
    QStringList uygula(const QString &sirketAnahtari, ProfilHedefi &hedef, const ProfilKosulu &kosul) const;

    static bool kosulSaglanir(const QString &kosul, const ProfilKosulu &k);

private:
    QHash<QString, QList<ProfilAyari>> m_bloklar;
};
