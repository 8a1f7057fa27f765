/*
 * Shows one product's pictures as tabs. resimleriYukle is the one path that rebuilds every page;
 * it runs on the first show and after each Geri/İleri step, which takes the next code and name
 * from the Gezgin. resimSayfasi turns each picture record into a page: a GIF plays as a QMovie,
 * any other kind is decoded with QImageReader, and a picture that cannot be read leaves a note on
 * its page and in m_okunamayanlar. ResimGorunumu switches a picture between natural and fitted
 * size on a click. The frameless window is moved through an event filter on its frame.
 */
#include "catalog/TfrmResim.h"

#include "catalog/UrunKurallari.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A picture on a page: its natural size in a scrolling area, or stretched to the page; a
// click switches.
class ResimGorunumu : public QScrollArea {
public:
    // Starts in natural size. The filter on the label is needed because presses on the label go to
    // the label, not to the scroll area; mousePressEvent handles presses on the free area around
    // it.
    explicit ResimGorunumu(QWidget *parent) : QScrollArea(parent)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAlignment(Qt::AlignCenter);
        setBackgroundRole(QPalette::Base);
        m_resim = new QLabel;
        m_resim->setObjectName(QStringLiteral("imgResim"));
        m_resim->setAlignment(Qt::AlignCenter);
        m_resim->setContextMenuPolicy(Qt::NoContextMenu);
        m_resim->installEventFilter(this);
        setWidget(m_resim);
        dogalBoyut(true);
    }

    QLabel *etiket() const { return m_resim; }

    // Natural: the area does not resize the label, contents are not scaled and the label shrinks
    // to its content, so scroll bars appear for large pictures. Otherwise the label follows the
    // area and scales its content. The mode is also stored as the dynamic property "dogalBoyut".
    void dogalBoyut(bool dogal)
    {
        m_dogal = dogal;
        setWidgetResizable(!dogal);
        m_resim->setScaledContents(!dogal);
        if (dogal)
            m_resim->adjustSize();
        setProperty("dogalBoyut", dogal);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (nesne == m_resim && olay->type() == QEvent::MouseButtonPress) {
            dogalBoyut(!m_dogal);
            // Consuming the press keeps it from going on to the label.
            return true;
        }
        return QScrollArea::eventFilter(nesne, olay);
    }
    void mousePressEvent(QMouseEvent *olay) override
    {
        dogalBoyut(!m_dogal);
        olay->accept();
    }

private:
    QLabel *m_resim;
    bool m_dogal = true;
};

} // namespace

// With an empty Gezgin, Geri and İleri are disabled and adim returns at once. Nothing is read from
// the database before the first show.
TfrmResim::TfrmResim(const QSqlDatabase &db, const QString &stokKodu, const QString &stokAdi, Gezgin gezgin,
                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_db(db), m_gezgin(std::move(gezgin))
{
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    resize(973, 644);

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_cerceve = new QWidget(this);
    m_cerceve->setObjectName(QStringLiteral("pnlCerceve"));
    m_cerceve->setAutoFillBackground(true);
    QPalette p = m_cerceve->palette();
    // The frame's colour comes from its palette together with autoFillBackground; the frame also
    // carries the drag filter.
    p.setColor(QPalette::Window, QColor(0, 64, 128));
    m_cerceve->setPalette(p);
    m_cerceve->installEventFilter(this);
    kok->addWidget(m_cerceve);

    auto *ic = new QVBoxLayout(m_cerceve);
    ic->setContentsMargins(8, 8, 8, 8);
    auto *ust = new QHBoxLayout;
    m_kod = new QLineEdit(stokKodu, m_cerceve);
    m_kod->setObjectName(QStringLiteral("edtKod"));
    m_kod->setReadOnly(true);
    m_kod->setFixedWidth(180);
    m_isim = new QPlainTextEdit(stokAdi, m_cerceve);
    m_isim->setObjectName(QStringLiteral("edtIsim"));
    m_isim->setReadOnly(true);
    // The name box is twice as tall as the code box.
    m_isim->setFixedHeight(m_kod->sizeHint().height() * 2);
    m_geri = new QPushButton(m_cerceve);
    m_geri->setObjectName(QStringLiteral("btnGeri"));
    m_geri->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_geri->setToolTip(QStringLiteral("Geri"));
    m_geri->setAutoDefault(false);
    m_ileri = new QPushButton(m_cerceve);
    m_ileri->setObjectName(QStringLiteral("btnIleri"));
    m_ileri->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_ileri->setToolTip(QStringLiteral("İleri"));
    m_ileri->setAutoDefault(false);
    m_geri->setEnabled(static_cast<bool>(m_gezgin));
    m_ileri->setEnabled(static_cast<bool>(m_gezgin));
    connect(m_geri, &QPushButton::clicked, this, [this] { adim(-1); });
    connect(m_ileri, &QPushButton::clicked, this, [this] { adim(1); });
    ust->addWidget(m_kod, 0, Qt::AlignTop);
    ust->addWidget(m_isim, 1);
    ust->addWidget(m_geri, 0, Qt::AlignTop);
    ust->addWidget(m_ileri, 0, Qt::AlignTop);
    ic->addLayout(ust);

    m_sayfalar = new QTabWidget(m_cerceve);
    m_sayfalar->setObjectName(QStringLiteral("pageResim"));
    ic->addWidget(m_sayfalar, 1);

    // The cancel button of the window: Esc closes it.
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setAutoDefault(false);
    tamam->hide();
    connect(tamam, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmResim::stokKodu() const
{
    return m_kod->text();
}

void TfrmResim::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Pictures are read on the first show only; after that, only a step reloads them.
    if (!m_yuklendi) {
        m_yuklendi = true;
        resimleriYukle();
    }
}

// The header takes whatever the Gezgin answers and the pictures are read again; at either end of
// the list the Gezgin does not move, so the same product is reloaded.
void TfrmResim::adim(int yon)
{
    if (!m_gezgin)
        return;
    const QPair<QString, QString> urun = m_gezgin(yon);
    m_kod->setText(urun.first);
    m_isim->setPlainText(urun.second);
    resimleriYukle();
}

void TfrmResim::resimleriYukle()
{
    // removeTab does not delete the page, so each page is deleted here.
    while (m_sayfalar->count() > 0) {
        QWidget *w = m_sayfalar->widget(0);
        m_sayfalar->removeTab(0);
        delete w;
    }
    // Emptied first, so the list holds only the current product's failures.
    m_okunamayanlar.clear();
    QList<UrunDeposu::Resim> resimler;
    try {
        resimler = UrunDeposu::resimler(m_db, m_kod->text());
    } catch (const db::DbError &e) {
        // After a database error the window stays with no pages.
        HataMesaji(QStringLiteral("Resimler okunamadı: ") + db::hataMetni(e), mtUyari, e);
        return;
    }
    for (int i = 0; i < resimler.size(); ++i) {
        QWidget *sayfa = resimSayfasi(resimler.at(i), i + 1);
        m_sayfalar->addTab(sayfa, QStringLiteral("Resim ") + QString::number(i + 1));
    }
    if (m_sayfalar->count() > 0)
        m_sayfalar->setCurrentIndex(0);
}

// Pages and tabs are numbered from 1. An empty kind from resimBicimi gives an empty page with no
// note, and that picture is not counted as unreadable.
QWidget *TfrmResim::resimSayfasi(const UrunDeposu::Resim &r, int no)
{
    auto *sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("Page") + QString::number(no));
    auto *l = new QVBoxLayout(sayfa);
    l->setContentsMargins(0, 0, 0, 0);
    const QString bicim = urun_kurallari::resimBicimi(r.uzanti, r.dosyaAdi);
    if (bicim.isEmpty())
        return sayfa;   // a kind the window does not show: an empty page

    auto *gorunum = new ResimGorunumu(sayfa);
    l->addWidget(gorunum);
    // "JPG" maps to Qt's format name "jpeg"; other kinds are lowercased.
    const QByteArray tur = bicim == QLatin1String("JPG") ? QByteArray("jpeg") : bicim.toLower().toLatin1();
    if (bicim == QLatin1String("GIF")) {
        // The buffer and the movie belong to the page because the movie keeps reading from the
        // buffer while it plays. A buffer on the stack would be gone after this function.
        auto *tampon = new QBuffer(sayfa);
        tampon->setData(r.bilgi);
        tampon->open(QIODevice::ReadOnly);
        auto *film = new QMovie(tampon, tur, sayfa);
        // An invalid GIF, or one that reports zero frames, falls through to the note.
        if (film->isValid() && film->frameCount() != 0) {
            gorunum->etiket()->setMovie(film);
            film->start();
            gorunum->dogalBoyut(true);
            return sayfa;
        }
    } else {
        // A stack buffer is enough here, because read() decodes at once.
        QBuffer tampon;
        tampon.setData(r.bilgi);
        tampon.open(QIODevice::ReadOnly);
        QImageReader okuyucu(&tampon, tur);
        // The format comes from the stored kind, not from the bytes, so data that does not match
        // its kind fails and gets the note.
        okuyucu.setDecideFormatFromContent(false);
        const QImage resim = okuyucu.read();
        if (!resim.isNull()) {
            gorunum->etiket()->setPixmap(QPixmap::fromImage(resim));
            gorunum->dogalBoyut(true);
            return sayfa;
        }
    }
    // A damaged picture: its page says so, the other pages still load.
    const QString metin = QStringLiteral("Resim okunamadı: ") + r.dosyaAdi;
    gorunum->etiket()->setText(metin);
    gorunum->dogalBoyut(true);
    m_okunamayanlar << metin;
    return sayfa;
}

// Only presses and moves on the frame itself are handled. A left press stores the cursor's offset
// from the window's top-left, and each move with the left button held keeps that offset. For
// example, with the window at (100,100), a press at (130,110) stores (30,10); moving the cursor to
// (230,210) puts the window at (200,200).
bool TfrmResim::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_cerceve) {
        if (olay->type() == QEvent::MouseButtonPress) {
            auto *e = static_cast<QMouseEvent *>(olay);
            if (e->button() == Qt::LeftButton) {
                m_surukleme = e->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
        } else if (olay->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(olay);
            if (e->buttons() & Qt::LeftButton) {
                move(e->globalPosition().toPoint() - m_surukleme);
                return true;
            }
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
