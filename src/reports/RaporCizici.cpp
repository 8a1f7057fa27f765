/*
 * Draws a laid-out RaporBelgesi with a QPainter and sends it to a PDF file or a printer. sayfaCiz
 * scales the painter so that one unit is a hundredth of a millimetre and draws each page item in
 * its style. pdfYaz and yazdir set up a zero-margin page of the document's size and orientation
 * and call sayfaCiz once per page. PDF output goes through guvenliYaz, which writes into a hidden
 * temporary file beside the target and renames it into place only when writing reported no error,
 * keeping the old file's permissions. raporuPdfYaz first lays out a template with raporuDiz.
 */
#include "reports/RaporCizici.h"

#include "reports/RaporDizici.h"
#include "reports/VeriKaynagi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <sys/stat.h>

namespace rapor {

namespace {

// Multiplies every edge by birimMm: the mm rectangle (10, 20, 30, 5) becomes (1000, 2000, 3000,
// 500).
QRectF birimle(const QRectF &mm)
{
    return QRectF(mm.left() * birimMm, mm.top() * birimMm, mm.width() * birimMm, mm.height() * birimMm);
}

// The width is in the same units, so a 0.2 mm line is 20; square caps extend each end by half the
// width, so frame sides meet fully at the corners.
QPen kalem(const CizimStili &s)
{
    QPen p(s.cizgiRengi, s.cizgiKalinligi * birimMm);
    p.setCapStyle(Qt::SquareCap);
    return p;
}

} // namespace

// Draws nothing for a page out of range; save and restore leave the caller's painter state as it
// was.
void sayfaCiz(QPainter &p, const RaporBelgesi &belge, int sayfa, double noktaPerMm, QPointF solUst)
{
    if (sayfa < 0 || sayfa >= belge.sayfaSayisi())
        return;
    p.save();
    p.translate(solUst);
    // Device points per unit: at 1200 dpi noktaPerMm is about 47.24, so 1000 units (10 mm) become
    // about 472 points.
    p.scale(noktaPerMm / birimMm, noktaPerMm / birimMm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Sayfa &s = belge.sayfalar.at(static_cast<std::size_t>(sayfa));
    for (const CizimOgesi &c : s.ogeler) {
        const CizimStili &st = belge.stiller.at(c.stil);
        const QRectF r = birimle(c.kutu);
        switch (c.tur) {
        case CizimOgesi::Kutu: {
            // The fill goes first so frame lines lie on top; a default QColor is invalid, so an
            // unfilled box stays transparent.
            if (st.dolgu.isValid())
                p.fillRect(r, st.dolgu);
            if (c.kenarlar == 0 || st.cizgiKalinligi <= 0)
                break;
            p.setPen(kalem(st));
            // Each side is drawn on its own, from the Sol/Ust/Sag/Alt bits of kenarlar.
            if (c.kenarlar & Sol) p.drawLine(r.topLeft(), r.bottomLeft());
            if (c.kenarlar & Ust) p.drawLine(r.topLeft(), r.topRight());
            if (c.kenarlar & Sag) p.drawLine(r.topRight(), r.bottomRight());
            if (c.kenarlar & Alt) p.drawLine(r.bottomLeft(), r.bottomRight());
            break;
        }
        case CizimOgesi::Cizgi:
            if (st.cizgiKalinligi <= 0)
                break;
            p.setPen(kalem(st));
            // The line runs corner to corner of its box; a horizontal line has a box of zero
            // height.
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case CizimOgesi::Resim: {
            // Proportions kept, centred in the box.
            QSizeF boyut = QSizeF(st.resim.size()).scaled(r.size(), Qt::KeepAspectRatio);
            // For example, a 200×100 image in a 5000×5000 box scales to 5000×2500 and starts 1250
            // below the box's top.
            const QRectF hedef(r.center().x() - boyut.width() / 2, r.center().y() - boyut.height() / 2, boyut.width(),
                               boyut.height());
            p.drawImage(hedef, st.resim);
            break;
        }
        case CizimOgesi::Metin: {
            p.setFont(st.yazi);
            p.setPen(st.renk);
            if (c.kirp) {
                // The clip gets its own save, so it does not carry over to later items; with
                // TextDontClip, text without kirp may run past its box.
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
            }
            p.drawText(r, static_cast<int>(st.hizalama) | Qt::TextSingleLine | Qt::TextDontClip,
                       belge.sayfaMetni(c, sayfa));
            if (c.kirp)
                p.restore();
            break;
        }
        }
    }
    p.restore();
}

namespace {

// What a new file gets from the user's umask (the temporary file is private).
QFileDevice::Permissions varsayilanIzinler()
{
    // The umask can be read only by setting it, so it is set to 0 and put straight back.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    // With umask 022 this is 0644: owner read and write, group and others read only.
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

// A temporary file beside the target, put in place only when complete.
class GeciciHedef {
public:
    explicit GeciciHedef(const QString &hedef, const QString &uzanti) : m_hedef(hedef)
    {
        const QFileInfo bilgi(hedef);
        // Gives a hidden name in the target's own directory, such as /dir/.name_XXXXXX.pdf, so the
        // final rename stays in that directory.
        m_dosya.setFileTemplate(bilgi.absolutePath() + QStringLiteral("/.") + bilgi.completeBaseName()
                                + QStringLiteral("_XXXXXX.") + uzanti);
        m_dosya.setAutoRemove(true);
        // Opening creates the file and shows the folder is writable; it is closed again so the
        // writer can open it by name, and autoRemove deletes it if it is never put in place.
        m_acik = bilgi.absoluteDir().exists() && m_dosya.open();
        if (m_acik)
            m_dosya.close();
    }
    bool acik() const { return m_acik; }
    QString ad() const { return m_dosya.fileName(); }

    QString yerineKoy()
    {
        // Read before the old file is removed: an existing target keeps its permissions, and a new
        // one gets the umask-based ones instead of the temporary file's.
        const QFileDevice::Permissions izinler = QFile::exists(m_hedef) ? QFile::permissions(m_hedef)
                                                                        : varsayilanIzinler();
        // QFile::rename does not overwrite, so the old target must go first.
        if (QFile::exists(m_hedef) && !QFile::remove(m_hedef))
            return QStringLiteral("Eski dosya değiştirilemedi; başka bir programda açık olabilir.");
        if (!m_dosya.rename(m_hedef))
            return QStringLiteral("Dosya yerine konamadı.");
        // After the rename, autoRemove is turned off so the destructor does not delete the
        // finished file.
        m_dosya.setAutoRemove(false);
        QFile::setPermissions(m_hedef, izinler);
        return QString();
    }

private:
    QString m_hedef;
    QTemporaryFile m_dosya;
    bool m_acik = false;
};

} // namespace

CiktiSonucu guvenliYaz(const QString &hedef, const QString &uzanti,
                       const std::function<QString(const QString &gecici)> &yaz)
{
    CiktiSonucu sonuc;
    GeciciHedef gecici(hedef, uzanti);
    if (!gecici.acik()) {
        sonuc.hata = QStringLiteral("Klasör bulunamadı ya da klasöre yazma izniniz yok.");
        return sonuc;
    }
    // yaz returns an error text, empty on success; tamam is set only when both yaz and yerineKoy
    // return empty text.
    sonuc.hata = yaz(gecici.ad());
    if (sonuc.hata.isEmpty())
        sonuc.hata = gecici.yerineKoy();
    sonuc.tamam = sonuc.hata.isEmpty();
    return sonuc;
}

CiktiSonucu pdfYaz(const RaporBelgesi &belge, const QString &dosya)
{
    return guvenliYaz(dosya, QStringLiteral("pdf"), [&belge](const QString &gecici) {
        {
            QPdfWriter yazar(gecici);
            yazar.setTitle(belge.ad);
            yazar.setCreator(QStringLiteral("Bayi Liste"));
            yazar.setResolution(1200);
            yazar.setPageLayout(QPageLayout(QPageSize(belge.duzen.boyut), belge.duzen.yon, QMarginsF(0, 0, 0, 0),
                                            QPageLayout::Millimeter));
            QPainter p;
            if (!p.begin(&yazar))
                return QStringLiteral("PDF dosyası yazılamadı.");
            // At 1200 dpi this is 1200 / 25.4 ≈ 47.24 points per millimetre.
            const double noktaPerMm = yazar.resolution() / 25.4;
            for (int i = 0; i < belge.sayfaSayisi(); ++i) {
                if (i > 0)
                    yazar.newPage();
                sayfaCiz(p, belge, i, noktaPerMm);
            }
            if (!p.end())
                return QStringLiteral("PDF dosyası yazılamadı. Diskte yer kalmamış olabilir.");
        }
        // A file that is still empty after a successful end counts as a failure.
        if (QFileInfo(gecici).size() == 0)
            return QStringLiteral("PDF dosyası yazılamadı. Diskte yer kalmamış olabilir.");
        return QString();
    });
}

void yaziciyiHazirla(const RaporBelgesi &belge, QPrinter &yazici)
{
    yazici.setFullPage(true);
    yazici.setDocName(belge.ad);
    yazici.setPageLayout(QPageLayout(QPageSize(belge.duzen.boyut), belge.duzen.yon, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
}

CiktiSonucu yazdir(const RaporBelgesi &belge, QPrinter &yazici, int ilk, int son)
{
    CiktiSonucu sonuc;
    // An empty document counts as printed without opening the printer.
    if (belge.sayfaSayisi() == 0) {
        sonuc.tamam = true;
        return sonuc;
    }
    // Page numbers are 1-based; either bound at 0 or below prints everything. For a 5-page
    // document, 3..99 becomes 3..5, and 7..2 becomes 5..5.
    if (ilk <= 0 || son <= 0) {
        ilk = 1;
        son = belge.sayfaSayisi();
    }
    ilk = qBound(1, ilk, belge.sayfaSayisi());
    son = qBound(ilk, son, belge.sayfaSayisi());
    yazici.setFullPage(true);
    QPainter p;
    if (!p.begin(&yazici)) {
        sonuc.hata = QStringLiteral("Yazıcıya bağlanılamadı.");
        return sonuc;
    }
    // With the full page, the painter's origin is the paper's top left.
    const double noktaPerMm = yazici.resolution() / 25.4;
    for (int i = ilk; i <= son; ++i) {
        // If newPage fails, the painter is ended before reporting the failure.
        if (i > ilk && !yazici.newPage()) {
            p.end();
            sonuc.hata = QStringLiteral("Yazdırma tamamlanamadı.");
            return sonuc;
        }
        sayfaCiz(p, belge, i - 1, noktaPerMm);
    }
    if (!p.end()) {
        sonuc.hata = QStringLiteral("Yazdırma tamamlanamadı.");
        return sonuc;
    }
    sonuc.tamam = true;
    return sonuc;
}

CiktiSonucu raporuPdfYaz(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler,
                         const QString &dosya)
{
    QString hata;
    // When layout fails, raporuDiz's error text is passed on unchanged.
    const std::unique_ptr<RaporBelgesi> belge = raporuDiz(sablon, kaynak, degiskenler, &hata);
    if (!belge) {
        CiktiSonucu sonuc;
        sonuc.hata = hata;
        return sonuc;
    }
    return pdfYaz(*belge, dosya);
}

} // namespace rapor
