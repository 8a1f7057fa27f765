#pragma once

#include "common/grid/GridKolonu.h"
#include "common/grid/GridModeli.h"
#include "common/grid/GridRenkleri.h"
#include "common/grid/SatirModeli.h"

#include <QPointer>
#include <QWidget>

class QAction;
#include <QMenu>
class QSettings;
class QTableView;

namespace grid {

class GridAltBilgi;
class GridHucreDelegesi;

// One grid of the program: a read-only table view with fixed row heights over the rows of a
// SatirModeli, the declared columns (found by name for settings, rights and profiles), a
// footer with the summaries, row styles, sorting by a header click, Ctrl+C copying the
// current cell, a pop-up menu, and column widths stored per user.
class VeriGrid : public QWidget {
    Q_OBJECT
public:
    // `gorunumAdi` names the view ("grdAramaView"); it is also the widget's object name and
    // the group under which the widths are stored.
    explicit VeriGrid(const QString &gorunumAdi, QWidget *parent = nullptr);
    ~VeriGrid() override;

    QTableView *gorunum() const { return m_gorunum; }
    GridModeli *model() const { return m_model; }
    GridAltBilgi *altBilgi() const { return m_altBilgi; }
    // The rows shown; the grid has its own until another is set (it does not take ownership
    // of one it is given).
    SatirModeli *satirlar() const { return m_satirlar; }
    void satirModeliAyarla(SatirModeli *satirlar);

    void kolonEkle(const GridKolonu &kolon);
    void kolonlarEkle(const QList<GridKolonu> &kolonlar);
    bool kolonVar(const QString &ad) const;
    QStringList kolonAdlari() const;
    // Visible columns in the order shown.
    QStringList gorunurKolonlar() const;
    // Model columns in the order shown, visible ones only.
    QList<int> gorunurKolonSirasi() const;

    // Operations by column name; each answers whether the column exists.
    bool kolonBaslik(const QString &ad, const QString &baslik);
    QString kolonBasligi(const QString &ad) const;
    bool kolonGorunur(const QString &ad, bool gorunur);
    bool kolonGorunurMu(const QString &ad) const;
    bool kolonGenislik(const QString &ad, int genislik);
    int kolonGenisligi(const QString &ad) const;
    bool kolonSira(const QString &ad, int sira);
    bool kolonYanina(const QString &ad, const QString &komsu);
    bool kolonBagla(const QString &ad, const QString &alan);
    bool kolonBicim(const QString &ad, const QString &bicim);
    bool kolonEditor(const QString &ad, EditorTuru editor);
    // Font of a style: "StyleSecim" / "GridSecim" (selection), "StyleKampanya" (campaign rows).
    bool stilYazi(const QString &stil, int punto, bool kalin);

    void renkleriAyarla(const GridRenkleri &renkler);
    void satirYuksekligi(int piksel);
    int satirYuksekligiDegeri() const;
    void baslikYuksekligi(int piksel);
    void siralamaAcik(bool acik) { m_siralama = acik; }
    void altBilgiGoster(bool goster);
    void grupla(const QString &kolonAdi);

    // Widths (and, when asked, visibility) of the columns for one user: QSettings of the
    // company key (organisation), group "Kolonlar/<view>/<user>", one key per column name.
    void genislikleriKaydet(const QString &sirketAnahtari, const QString &kullanici, bool gorunurlukDahil = false) const;
    void genislikleriYukle(const QString &sirketAnahtari, const QString &kullanici, bool gorunurlukDahil = false);
    void genislikleriKaydet(QSettings &ayarlar, const QString &kullanici, bool gorunurlukDahil = false) const;
    void genislikleriYukle(QSettings &ayarlar, const QString &kullanici, bool gorunurlukDahil = false);

    // The current cell's text as shown (its value when it shows none) to the clipboard.
    void hucreyiKopyala();
    QString gecerliHucreMetni() const;
    QAction *kopyalaEylemi() const { return m_kopyala; }

    // The pop-up menu of the grid (not owned); menuAciliyor is emitted before it shows.
    void menuAyarla(QMenu *menu) { m_menu = menu; }
    QMenu *menu() const { return m_menu; }

    // Result row of the current cell, -1 on a group row or when there is none.
    int gecerliSatir() const;
    QString gecerliKolon() const;

signals:
    void menuAciliyor(QMenu *menu, int kaynakSatir, const QString &kolonAdi);
    void ciftTiklandi(int kaynakSatir, const QString &kolonAdi);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    int kolonNo(const QString &ad) const;
    void basligaTiklandi(int kolon);
    void menuIstendi(const QPoint &yer);
    void gruplariYay();
    static QString kullaniciAnahtari(const QString &kullanici);

    QTableView *m_gorunum;
    GridModeli *m_model;
    GridAltBilgi *m_altBilgi;
    GridHucreDelegesi *m_delege;
    SatirModeli *m_kendiSatirlari;
    QPointer<SatirModeli> m_satirlar;
    QAction *m_kopyala;
    QPointer<QMenu> m_menu;
    bool m_siralama = true;
};

} // namespace grid
