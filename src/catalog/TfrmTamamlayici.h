#pragma once

#include "catalog/MuadilDeposu.h"

#include <QDialog>
#include <QSqlDatabase>

class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class RehberliDelege;

// "Tamamlayıcı Grup Stok Tanımlama" (staff): the complementary groups on the left, the
// selected group's products on the right. A group needs a name; a member must be a product
// of the price list and is listed once; a member cannot be added before a group is chosen.
// Each change is written at once (the database lets only staff write); deletions are
// confirmed. The lookup buttons of the cells choose a group (the list moves to it) or a
// product (written into the member's cell). The last line of each list adds a new record.
class TfrmTamamlayici : public QDialog {
    Q_OBJECT
public:
    static inline const QString yeniGrupMetni = QStringLiteral("Yeni Kayıt Ekleyiniz..");
    static inline const QString yeniUyeMetni = QStringLiteral("Yeni Kayıt Ekleyiniz...");

    explicit TfrmTamamlayici(const QSqlDatabase &db, QWidget *parent = nullptr);

    // The groups and the selected group's members anew; database errors are told.
    void yukle();
    // The selected group's id; 0 when none (or the new-record line) is selected.
    int seciliGrup() const;
    // The group list moves to the group of this id (exact match); false when it is not listed.
    bool grubaGit(int grupId);

    // A group name typed into line `satir` (the new-record line adds a group); an empty name
    // is refused without a message. True when written.
    bool grupYaz(int satir, const QString &aciklama);
    // A stock code typed into member line `satir` of the selected group (the new-record line
    // adds a member). Without a selected group the caution is shown; an empty code, a code
    // that is no product, or one the group already has is refused without a message.
    bool uyeYaz(int satir, const QString &stokKodu);
    // Deletes the selected group / member after the confirmation.
    bool grupSil();
    bool uyeSil();
    // The lookup buttons: a group from the lookup window (the list moves to it); a product
    // written into the current member line.
    void grupRehberi();
    void stokRehberi();

    QTableWidget *gruplar() const { return m_gruplar; }
    QTableWidget *uyeler() const { return m_uyeler; }
    QList<MuadilDeposu::Uye> uyeListesi() const { return m_uyeListesi; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QWidget *gezgin(QTableWidget *tablo, RehberliDelege *delege, bool grup);
    void gruplariDoldur(int seciliId);
    void uyeleriYukle();
    void grupHucresiDegisti(QTableWidgetItem *oge);
    void uyeHucresiDegisti(QTableWidgetItem *oge);

    QSqlDatabase m_db;
    QTableWidget *m_gruplar = nullptr;
    QTableWidget *m_uyeler = nullptr;
    RehberliDelege *m_grupDelegesi = nullptr;
    RehberliDelege *m_uyeDelegesi = nullptr;
    QList<MuadilDeposu::Grup> m_grupListesi;
    QList<MuadilDeposu::Uye> m_uyeListesi;
    bool m_yukleniyor = false;
    bool m_acildi = false;
};
