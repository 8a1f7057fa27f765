#pragma once

#include "common/grid/AlanDeposu.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <memory>
#include <vector>

class QSqlQuery;

namespace grid {

// The rows of one result, read from the database as a stream: the statement runs
// forward-only (the driver hands over rows as they arrive), the first batch is read at once,
// and the rest follows in batches, either when the view asks (canFetchMore / fetchMore) or
// in the background in short slices so that the window stays responsive and the connection
// is free again soon. Rows are kept compactly per column (see AlanDeposu).
//
// A statement run on the same connection before the stream is read to its end makes the
// driver drop the rest of the rows; the model then says so (eksikKaldi, yuklemeKesildi).
// `baglantiyiSerbestBirak` reads every pending stream of a connection to its end first.
//
// Values are bound by name (:NAME) and written into the statement by the driver's own quoting,
// which is what the driver sends for a prepared statement too; only a plain statement streams.
//
// Sorting a database-backed model runs the statement again with an ORDER BY on one of the
// result's own column names; anything else is refused. A model filled in memory sorts in
// memory.
class SatirModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Rol { HamDegerRol = Qt::UserRole + 1 };

    struct Alan {
        QString ad;
        AlanTuru tur = AlanTuru::Metin;
    };
    struct Baglama {
        QString ad;
        QVariant deger;
    };

    explicit SatirModeli(QObject *parent = nullptr);
    ~SatirModeli() override;

    // Rows per batch (also the first batch). Default 500.
    void setPaketBoyutu(int adet) { m_paket = qMax(1, adet); }
    int paketBoyutu() const { return m_paket; }
    // Read the rest of the result in the background after the first batch. Default on.
    void setArkaPlandaTamamla(bool acik) { m_arkaPlan = acik; }
    // Statement time-out while this result is read, in milliseconds; 0 keeps the connection's.
    // The server counts the whole reading time of a streamed result, so large lists set one.
    void setZamanAsimi(int ms) { m_zamanAsimi = ms; }
    // A database-backed model sorts by running the statement again (default); off sorts the
    // loaded rows in memory.
    void setVeritabanindaSirala(bool acik) { m_vtSiralama = acik; }

    // Runs the statement (named :PARAM placeholders; "EXEC ap_X :A" is accepted) and reads
    // the first batch. Throws db::DbError when the statement fails.
    void ac(const QSqlDatabase &db, const QString &sql, const QList<Baglama> &baglar = {});
    bool sorguyaBagli() const { return !m_temelSql.isEmpty(); }
    // Sorts by the named result column; false (and nothing runs) for a name the result does
    // not have.
    bool sirala(const QString &alanAdi, Qt::SortOrder sira);
    int siraAlani() const { return m_siraAlani; }
    Qt::SortOrder siraYonu() const { return m_siraYonu; }

    bool yukleniyor() const { return m_sorgu != nullptr; }
    bool eksikKaldi() const { return m_eksik; }
    void tamaminiYukle();
    // Stops reading (the server is asked to cancel the rest) and keeps the rows read so far.
    void durdur();
    static void baglantiyiSerbestBirak(const QSqlDatabase &db);

    // Filling without a database.
    void alanlariKur(const QList<Alan> &alanlar);
    void satirEkle(const QVariantList &degerler);
    void temizle();

    int satirSayisi() const { return m_yayinlanan; }
    int alanSayisi() const { return static_cast<int>(m_alanlar.size()); }
    const Alan &alan(int i) const { return m_alanlar.at(i); }
    // Column index by name, any letter case; -1 when missing.
    int alanIndeksi(const QString &ad) const;

    QVariant deger(int satir, int alan) const;
    double sayi(int satir, int alan) const;
    QString metin(int satir, int alan) const;
    bool bos(int satir, int alan) const;
    bool tamsayiAyarla(int satir, int alan, qint64 deger);

    std::size_t bellek() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void yuklemeBitti();
    void yuklemeKesildi(const QString &hata);
    void degerDegisti(int satir, int alan);

private:
    void calistir(const QString &sql);
    // Reads up to `enCok` rows (or until `sureMs` passed, when > 0) into the columns.
    // Answers the number of rows read.
    int oku(int enCok, int sureMs);
    // Shows the rows read so far to the views. The background reading does this a few times
    // a second only: every insertion costs the views time in proportion to the rows they
    // already have.
    void yayinla();
    void akisBitti(const QString &hata);
    void zamanAsiminiGeriAl();
    void arkaPlanAdimi();
    void bellekteSirala(int alan, Qt::SortOrder sira);
    void kayitSil();

    std::vector<Alan> m_alanlar;
    std::vector<AlanDeposu> m_sutunlar;
    int m_depolanan = 0;
    int m_yayinlanan = 0;
    QElapsedTimer m_sonYayin;

    QSqlDatabase m_db;
    QString m_temelSql;
    QList<Baglama> m_baglar;
    std::unique_ptr<QSqlQuery> m_sorgu;
    bool m_islemIcinde = false;
    QString m_eskiZamanAsimi;
    bool m_eksik = false;
    int m_siraAlani = -1;
    Qt::SortOrder m_siraYonu = Qt::AscendingOrder;

    int m_paket = 500;
    bool m_arkaPlan = true;
    int m_zamanAsimi = 0;
    bool m_vtSiralama = true;
    QTimer m_zamanlayici;
};

} // namespace grid
