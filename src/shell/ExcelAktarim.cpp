/*
 * Exports grid rows to .xlsx files. SaveToExcel asks for a name through a replaceable picker, adds
 * the extension and asks before replacing a file. ExportViewToExcel builds a temporary grid over a
 * row model and writes to a given name without asking. Both end in guvenliYaz, which writes a
 * hidden temporary file beside the target, shows progress for large or still-loading sources, and
 * then swaps the file into place with the old file's permissions.
 */
#include "shell/ExcelAktarim.h"

#include "common/grid/ExcelYazici.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryFile>
#include <sys/stat.h>

namespace {

// Rows above which the export shows its progress.
constexpr int ilerlemeSiniri = 5000;

ExcelDosyaSecici &secici()
{
    // A single picker serves the whole program from a function-local static; excelDosyaSeciciKur
    // replaces it for every later export.
    static ExcelDosyaSecici s = [](QWidget *parent, const QString &baslik, const QString &filtre) {
        QFileDialog dialog(parent, baslik, QString(), filtre);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        // Replacing is asked after the name is complete, for the file actually written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // A cancelled dialog returns an empty name, which SaveToExcel treats as giving up.
        if (ModalCalistir(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return s;
}

QFileDevice::Permissions varsayilanIzinler()
{
    // umask can only be read by setting it, so it is set to 0 and restored at once. For example, a
    // mask of 022 gives 0644: owner read and write, group and others read. Execute bits are never
    // granted.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    const mode_t mod = 0666 & ~maske;
    QFileDevice::Permissions p;
    if (mod & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mod & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mod & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mod & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mod & S_IROTH) p |= QFileDevice::ReadOther;
    if (mod & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

void hataGoster(const QString &dosya, const QString &neden)
{
    MesajGoster(QStringLiteral("Excel dosyası kaydedilemedi:\n%1\n%2").arg(QDir::toNativeSeparators(dosya), neden),
                mtUyari);
}

// Writes into a temporary file beside the target and puts it in place only when complete,
// so that a failed or cancelled export never spoils an existing file.
bool guvenliYaz(grid::GridModeli &model, const QList<int> &kolonlar, const QString &hedef, QWidget *parent)
{
    const QFileInfo bilgi(hedef);
    // The temporary file sits in the target's folder, hidden by the leading dot; QTemporaryFile
    // replaces the X's with a unique suffix.
    QTemporaryFile gecici(bilgi.absolutePath() + QStringLiteral("/.") + bilgi.completeBaseName()
                          + QStringLiteral("_XXXXXX.xlsx"));
    // The file must outlive close and destruction, so that excelYaz can reopen it by name and
    // rename can move it.
    gecici.setAutoRemove(false);
    if (!bilgi.absoluteDir().exists() || !gecici.open()) {
        hataGoster(hedef, QStringLiteral("Klasör bulunamadı ya da klasöre yazma izniniz yok."));
        return false;
    }
    const QString geciciAd = gecici.fileName();
    gecici.close();

    grid::ExcelSecenekleri secenek;
    std::unique_ptr<QProgressDialog> ilerleme;
    const int toplam = model.kaynak() ? model.kaynak()->rowCount() : 0;
    if (toplam > ilerlemeSiniri || (model.kaynak() && model.kaynak()->yukleniyor())) {
        ilerleme = std::make_unique<QProgressDialog>(QStringLiteral("Excel dosyası hazırlanıyor..."),
                                                     QStringLiteral("Vazgeç"), 0, 100, parent);
        ilerleme->setWindowModality(Qt::WindowModal);
        ilerleme->setMinimumDuration(300);
        // Written and total are turned into a percentage: 2500 of 10000 gives 25. processEvents
        // keeps the dialog painting and Vazgeç clickable, and returning false tells excelYaz to
        // stop.
        secenek.ilerleme = [&](qint64 yazilan, qint64 tum) {
            ilerleme->setValue(tum > 0 ? static_cast<int>(yazilan * 100 / tum) : 0);
            QCoreApplication::processEvents();
            return !ilerleme->wasCanceled();
        };
    }
    const grid::ExcelSonucu sonuc = grid::excelYaz(model, kolonlar, geciciAd, secenek);
    if (!sonuc.tamam) {
        QFile::remove(geciciAd);
        // A cancel removes the partial file silently; any other failure shows excelYaz's reason.
        if (!sonuc.iptal)
            hataGoster(hedef, sonuc.hata);
        return false;
    }
    // The new file gets the permissions of the one it replaces, else the user's default ones.
    const QFileDevice::Permissions izinler = QFile::exists(hedef) ? QFile::permissions(hedef) : varsayilanIzinler();
    // QFile::rename does not overwrite an existing file, so the old one is removed first. Its
    // permissions were captured just above, before it disappears.
    if (QFile::exists(hedef) && !QFile::remove(hedef)) {
        QFile::remove(geciciAd);
        hataGoster(hedef, QStringLiteral("Eski dosya değiştirilemedi; başka bir programda açık olabilir."));
        return false;
    }
    if (!QFile::rename(geciciAd, hedef)) {
        QFile::remove(geciciAd);
        hataGoster(hedef, QStringLiteral("Dosya yerine konamadı."));
        return false;
    }
    QFile::setPermissions(hedef, izinler);
    return true;
}

} // namespace

void excelDosyaSeciciKur(ExcelDosyaSecici s)
{
    secici() = std::move(s);
}

QString xlsxAdi(const QString &dosyaAdi)
{
    // For example, "rapor.xlsx" stays as it is, "rapor.XLS" becomes "rapor.XLSx" and "rapor"
    // becomes "rapor.xlsx".
    if (dosyaAdi.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return dosyaAdi;
    if (dosyaAdi.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return dosyaAdi + QLatin1Char('x');
    return dosyaAdi + QStringLiteral(".xlsx");
}

bool SaveToExcel(grid::VeriGrid *grid, QWidget *parent)
{
    if (!grid)
        return false;
    const QString secilen = secici()(parent ? parent : grid, QStringLiteral("Excel'e Aktar"),
                                     QStringLiteral("Excel (*.xlsx)"));
    // A blank or whitespace-only choice ends the export without writing anything.
    if (secilen.trimmed().isEmpty())
        return false;
    const QString dosya = xlsxAdi(secilen);
    // The overwrite question is asked here, on the final name, because the picker's own
    // confirmation is turned off.
    if (QFileInfo::exists(dosya)
        && !OnayAl(QStringLiteral("\"%1\" dosyası zaten var. Üzerine yazılsın mı?")
                       .arg(QDir::toNativeSeparators(dosya))))
        return false;
    return guvenliYaz(*grid->model(), grid->gorunurKolonSirasi(), dosya, parent ? parent : grid);
}

QString ExportViewToExcel(grid::SatirModeli *view, const QString &dosyaAdi)
{
    if (!view || dosyaAdi.trimmed().isEmpty())
        return QString();
    // A temporary grid over the same rows with a column for every result column.
    view->tamaminiYukle();
    grid::GridModeli gecici;
    QList<int> kolonlar;
    // Each result field becomes a column titled and bound by its field name, 100 wide; kolonlar
    // keeps what kolonEkle returns, in field order.
    for (int i = 0; i < view->alanSayisi(); ++i) {
        grid::GridKolonu k;
        k.ad = view->alan(i).ad;
        k.baslik = view->alan(i).ad;
        k.alan = view->alan(i).ad;
        k.genislik = 100;
        kolonlar << gecici.kolonEkle(k);
    }
    gecici.kaynakAyarla(view);
    const QString dosya = xlsxAdi(dosyaAdi);
    // Returns the name actually written, with .xlsx added when needed, or an empty string on any
    // failure. The progress window, if shown, gets no parent here.
    return guvenliYaz(gecici, kolonlar, dosya, nullptr) ? dosya : QString();
}
