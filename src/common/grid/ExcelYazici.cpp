/*
 * Exports chosen columns of a grid model to an .xlsx workbook through libxlsxwriter. excelYaz
 * makes one Yazim per export, and yaz drives the whole run. It loads the full source, opens the
 * workbook in constant-memory mode, creates the shared formats and opens the first sheet. It then
 * writes rows, grouped under group lines when the model has a group column, and calls ilerle after
 * each row for progress, cancelling and sheet changes. The summary row comes last. Once opened,
 * the workbook is always closed: a cancelled export deletes the partial file, and library errors
 * become Turkish messages.
 */
#include "common/grid/ExcelYazici.h"

#include "common/grid/GridModeli.h"
#include "common/grid/VeriGrid.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <xlsxwriter.h>

namespace grid {

namespace {

// Rows per Excel worksheet; valid row indices run from 0 to 1048575.
constexpr lxw_row_t sayfaSatirSiniri = 1048576;

// Turns libxlsxwriter error codes into user-facing Turkish messages; any code not listed falls
// back to the library's own text in parentheses.
QString hataMetni(lxw_error hata)
{
    switch (hata) {
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("Dosya oluşturulamadı. Klasöre yazma izniniz olmayabilir ya da dosya başka bir "
                              "programda açık olabilir.");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("Geçici dosya yazılamadı. Diskte yer kalmamış olabilir.");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("Bellek yetersiz.");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("Dosya yazılırken hata oluştu. Diskte yer kalmamış olabilir.");
    default:
        return QStringLiteral("Dosya yazılamadı (%1).").arg(QString::fromUtf8(lxw_strerror(hata)));
    }
}

// An invalid date leaves year, month and day zero, which gives a time-only value, and an invalid
// time leaves the clock at zero; milliseconds become a fractional second, e.g. 10:20:30.250 gives
// sec 30.25.
lxw_datetime lxwTarih(const QDate &d, const QTime &t)
{
    lxw_datetime x{};
    if (d.isValid()) {
        x.year = d.year();
        x.month = d.month();
        x.day = d.day();
    }
    if (t.isValid()) {
        x.hour = t.hour();
        x.min = t.minute();
        x.sec = t.second() + t.msec() / 1000.0;
    }
    return x;
}

// One export: the workbook, its formats and the sheet being written.
class Yazim {
public:
    // The options are kept by reference, so they must outlive the Yazim; excelYaz keeps both on
    // its stack.
    Yazim(GridModeli &model, const QList<int> &kolonlar, const ExcelSecenekleri &secenekler)
        : m_model(model), m_kolonlar(kolonlar), m_secenekler(secenekler) {}

    ExcelSonucu yaz(const QString &dosya);

private:
    void bicimleriKur();
    void sayfaAc();
    void satirYaz(int kaynakSatir);
    void grupSatiriYaz(const GridModeli::Grup &grup);
    void ozetYaz();
    bool ilerle();
    lxw_format *sayiBicimi(const QString &maske, const QString &onEk);

    GridModeli &m_model;
    QList<int> m_kolonlar;
    const ExcelSecenekleri &m_secenekler;
    lxw_workbook *m_kitap = nullptr;
    lxw_worksheet *m_sayfa = nullptr;
    int m_sayfaNo = 0;
    // Index of the next row to write on the current sheet; row 0 always holds the captions.
    lxw_row_t m_satir = 0;
    // Counts data rows over all sheets; group lines and the summary row are not counted.
    qint64 m_yazilan = 0;
    qint64 m_toplam = 0;
    bool m_iptal = false;
    lxw_format *m_baslik = nullptr;
    lxw_format *m_grup = nullptr;
    lxw_format *m_tarih = nullptr;
    lxw_format *m_tarihSaat = nullptr;
    lxw_format *m_saat = nullptr;
    // One entry per exported column, parallel to m_kolonlar; null means the cell gets no number
    // format.
    QList<lxw_format *> m_kolonBicimi;
};

// Returns null when there is neither a mask nor a prefix. Otherwise it converts the mask to Excel
// syntax (default "0.##") and quotes the prefix, with its inner quotes doubled, in front of each
// ';' section: prefix Top: on sections A;B gives "Top: "A;"Top: "B. Each call adds a new format to
// the workbook.
lxw_format *Yazim::sayiBicimi(const QString &maske, const QString &onEk)
{
    if (maske.isEmpty() && onEk.isEmpty())
        return nullptr;
    QString excel = SayiBicimi(maske.isEmpty() ? QStringLiteral("0.##") : maske).excelBicimi();
    if (!onEk.isEmpty()) {
        QString tirnakli = onEk;
        tirnakli.replace(QLatin1Char('"'), QLatin1String("\"\""));
        QStringList bolumler = excel.split(QLatin1Char(';'));
        for (QString &b : bolumler)
            b.prepend(QLatin1Char('"') + tirnakli + QLatin1Char('"'));
        excel = bolumler.join(QLatin1Char(';'));
    }
    lxw_format *f = workbook_add_format(m_kitap);
    format_set_num_format(f, excel.toUtf8().constData());
    return f;
}

void Yazim::bicimleriKur()
{
    m_baslik = workbook_add_format(m_kitap);
    format_set_bold(m_baslik);
    format_set_align(m_baslik, LXW_ALIGN_CENTER);
    format_set_bottom(m_baslik, LXW_BORDER_THIN);
    m_grup = workbook_add_format(m_kitap);
    format_set_bold(m_grup);
    m_tarih = workbook_add_format(m_kitap);
    format_set_num_format(m_tarih, "dd.mm.yyyy");
    m_tarihSaat = workbook_add_format(m_kitap);
    format_set_num_format(m_tarihSaat, "dd.mm.yyyy hh:mm");
    m_saat = workbook_add_format(m_kitap);
    format_set_num_format(m_saat, "hh:mm:ss");
    for (int kolon : std::as_const(m_kolonlar)) {
        const GridKolonu &k = m_model.kolon(kolon);
        // A column counts as numeric when its editor is Sayi or Para or when it has its own mask;
        // a Para column without a mask gets two decimals with thousands grouping.
        const bool sayisalKolon = k.editor == EditorTuru::Sayi || k.editor == EditorTuru::Para || !k.bicim.isEmpty();
        m_kolonBicimi << (sayisalKolon ? sayiBicimi(k.bicim.isEmpty() && k.editor == EditorTuru::Para
                                                        ? QStringLiteral(",0.00;-,0.00") : k.bicim, QString())
                                       : nullptr);
    }
}

// The first sheet takes sayfaAdi; later sheets become "name (2)", "name (3)" and so on, cut to 31
// characters, Excel's limit for sheet names.
void Yazim::sayfaAc()
{
    ++m_sayfaNo;
    const QString ad = m_sayfaNo == 1 ? m_secenekler.sayfaAdi
                                      : QStringLiteral("%1 (%2)").arg(m_secenekler.sayfaAdi).arg(m_sayfaNo);
    m_sayfa = workbook_add_worksheet(m_kitap, ad.left(31).toUtf8().constData());
    for (int i = 0; i < m_kolonlar.size(); ++i) {
        const GridKolonu &k = m_model.kolon(m_kolonlar.at(i));
        worksheet_set_column(m_sayfa, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                             qMax(4.0, k.genislik / 7.0), nullptr);
        worksheet_write_string(m_sayfa, 0, static_cast<lxw_col_t>(i), k.baslik.toUtf8().constData(), m_baslik);
    }
    m_satir = 1;
}

// Called after each data row. The callback runs every 1000 rows, and a false return sets m_iptal.
// Once m_satir reaches 1048575 a new sheet opens, so data fills at most rows 1 to 1048574 through
// this path. That keeps the last row free for a group line or the summary row, which are written
// without this check.
bool Yazim::ilerle()
{
    ++m_yazilan;
    if (m_secenekler.ilerleme && m_yazilan % 1000 == 0 && !m_secenekler.ilerleme(m_yazilan, m_toplam))
        m_iptal = true;
    if (m_satir >= sayfaSatirSiniri - 1)
        sayfaAc();
    return !m_iptal;
}

void Yazim::grupSatiriYaz(const GridModeli::Grup &grup)
{
    // Produces "caption: group text (row count)" in bold in the first exported column.
    const QString baslik = m_model.kolon(m_model.kolonIndeksi(m_model.grupKolonu())).baslik;
    const QString metin = QStringLiteral("%1: %2 (%3)").arg(baslik, grup.metin).arg(grup.satirlar.size());
    worksheet_write_string(m_sayfa, m_satir++, 0, metin.toUtf8().constData(), m_grup);
}

// The sheet column is the position in m_kolonlar, not the model column. Nulls and byte values stay
// blank. Text is cut to 32767 characters, Excel's cell text limit, and empty text writes nothing.
void Yazim::satirYaz(int kaynakSatir)
{
    for (int i = 0; i < m_kolonlar.size(); ++i) {
        const QVariant v = m_model.hucreDegeri(kaynakSatir, m_kolonlar.at(i));
        const auto c = static_cast<lxw_col_t>(i);
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::QByteArray:
            break;
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            worksheet_write_number(m_sayfa, m_satir, c, v.toDouble(), m_kolonBicimi.at(i));
            break;
        case QMetaType::Bool:
            worksheet_write_boolean(m_sayfa, m_satir, c, v.toBool() ? 1 : 0, nullptr);
            break;
        case QMetaType::QDate: {
            lxw_datetime t = lxwTarih(v.toDate(), QTime());
            worksheet_write_datetime(m_sayfa, m_satir, c, &t, m_tarih);
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            lxw_datetime t = lxwTarih(dt.date(), dt.time());
            worksheet_write_datetime(m_sayfa, m_satir, c, &t, m_tarihSaat);
            break;
        }
        case QMetaType::QTime: {
            lxw_datetime t = lxwTarih(QDate(), v.toTime());
            worksheet_write_datetime(m_sayfa, m_satir, c, &t, m_saat);
            break;
        }
        default: {
            const QString s = v.toString().left(32767);
            if (!s.isEmpty())
                worksheet_write_string(m_sayfa, m_satir, c, s.toUtf8().constData(), nullptr);
            break;
        }
        }
    }
    ++m_satir;
}

void Yazim::ozetYaz()
{
    // The summary row is written only when at least one exported column has a summary.
    bool var = false;
    for (int i = 0; i < m_kolonlar.size(); ++i)
        var = var || m_model.kolon(m_kolonlar.at(i)).ozet.tur != OzetTuru::Yok;
    if (!var)
        return;
    for (int i = 0; i < m_kolonlar.size(); ++i) {
        const int kolon = m_kolonlar.at(i);
        const GridKolonu &k = m_model.kolon(kolon);
        if (k.ozet.tur == OzetTuru::Yok)
            continue;
        const QVariant v = m_model.ozetDegeri(kolon);
        const auto c = static_cast<lxw_col_t>(i);
        // With no value, the summary's label is written as bold text.
        if (!v.isValid()) {
            worksheet_write_string(m_sayfa, m_satir, c, k.ozet.metin.toUtf8().constData(), m_grup);
            continue;
        }
        // Mask precedence: the summary's own mask, then "0" for counts, then the column's mask,
        // then two decimals. A non-empty label becomes a "label: " prefix; since maske is never
        // empty here, sayiBicimi always returns a fresh format that can be made bold.
        const QString maske = !k.ozet.bicim.isEmpty() ? k.ozet.bicim
                              : k.ozet.tur == OzetTuru::Adet ? QStringLiteral("0")
                              : !k.bicim.isEmpty() ? k.bicim : QStringLiteral(",0.00;-,0.00");
        lxw_format *f = sayiBicimi(maske, k.ozet.metin.isEmpty() ? QString() : k.ozet.metin + QStringLiteral(": "));
        format_set_bold(f);
        worksheet_write_number(m_sayfa, m_satir, c, v.toDouble(), f);
    }
    ++m_satir;
}

ExcelSonucu Yazim::yaz(const QString &dosya)
{
    // The rest of a streaming result is loaded first, so rowCount is the final total used for
    // progress and for the zip64 choice.
    SatirModeli *kaynak = m_model.kaynak();
    if (kaynak)
        kaynak->tamaminiYukle();
    m_toplam = kaynak ? kaynak->rowCount() : 0;

    lxw_workbook_options secenek{};
    // Constant-memory mode flushes each row to a temporary file, so rows must go top to bottom, as
    // both loops below do.
    secenek.constant_memory = LXW_TRUE;
    secenek.tmpdir = nullptr;
    secenek.use_zip64 = m_toplam > 200000 ? LXW_TRUE : LXW_FALSE;
    const QByteArray yol = QFile::encodeName(dosya);
    m_kitap = workbook_new_opt(yol.constData(), &secenek);
    // A null workbook is reported as a memory shortage.
    if (!m_kitap)
        return {false, false, QStringLiteral("Bellek yetersiz.")};
    bicimleriKur();
    sayfaAc();

    // A cancel stops the inner loop, and the m_iptal check then leaves the group loop.
    if (kaynak && !m_model.grupKolonu().isEmpty()) {
        for (const GridModeli::Grup &g : m_model.gruplar()) {
            grupSatiriYaz(g);
            for (int r : g.satirlar) {
                satirYaz(r);
                if (!ilerle())
                    break;
            }
            if (m_iptal)
                break;
        }
    } else if (kaynak) {
        for (int r = 0; r < m_toplam && !m_iptal; ++r) {
            satirYaz(r);
            ilerle();
        }
    }
    if (!m_iptal)
        ozetYaz();

    // The workbook is closed even on cancel so the file is released before it is removed; a cancel
    // returns iptal with no message, whatever the close result.
    const lxw_error hata = workbook_close(m_kitap);
    m_kitap = nullptr;
    if (m_iptal) {
        QFile::remove(dosya);
        return {false, true, QString()};
    }
    if (hata != LXW_NO_ERROR)
        return {false, false, hataMetni(hata)};
    return {true, false, QString()};
}

} // namespace

ExcelSonucu excelYaz(GridModeli &model, const QList<int> &kolonlar, const QString &dosya,
                     const ExcelSecenekleri &secenekler)
{
    Yazim y(model, kolonlar, secenekler);
    return y.yaz(dosya);
}

// Exports the grid's visible columns in their on-screen order.
ExcelSonucu excelYaz(const VeriGrid &grid, const QString &dosya, const ExcelSecenekleri &secenekler)
{
    return excelYaz(*grid.model(), grid.gorunurKolonSirasi(), dosya, secenekler);
}

} // namespace grid
