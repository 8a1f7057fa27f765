/*
 * Builds the fixed-size message dialog. A left column holds three stacked pictures, and setMesaj
 * shows at most one of them. The selectable message sits in the middle, a copy button at the top
 * right, and a white bar at the bottom holds Tamam. setMesaj inserts invisible break points into
 * long unbroken runs before it shows the text. kopyala strips them again, so the clipboard gets
 * the text without them.
 */
#include "config/TfrmUyari.h"

#include "config/PencereYardimci.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Every picture starts hidden; setMesaj decides which one, if any, is shown.
QLabel *resimEtiketi(QWidget *parent, QStyle::StandardPixmap which)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pencere::standartResim(which, 48));
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}
} // namespace

TfrmUyari::TfrmUyari(QWidget *parent) : QDialog(parent)
{
    pencere::aracPenceresi(*this);
    setFixedSize(360, 257);

    auto *leftColumn = new QWidget(this);
    leftColumn->setFixedWidth(72);
    auto *leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    imgOlumlu = resimEtiketi(leftColumn, QStyle::SP_MessageBoxInformation);
    imgDikkat = resimEtiketi(leftColumn, QStyle::SP_MessageBoxWarning);
    imgUyari = resimEtiketi(leftColumn, QStyle::SP_MessageBoxCritical);
    for (QLabel *picture : {imgOlumlu, imgDikkat, imgUyari})
        leftLayout->addWidget(picture);

    lblMesaj = new QLabel(this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setFont(pencere::kalinYazi(13));
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    lblMesaj->setTextFormat(Qt::PlainText);
    // The text can be selected with the mouse as well as copied with the button.
    lblMesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnKopyala = new QToolButton(this);
    btnKopyala->setObjectName(QStringLiteral("btnKopyala"));
    btnKopyala->setFixedSize(25, 25);
    // Uses the desktop theme's copy icon when there is one, otherwise a standard Qt icon.
    btnKopyala->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy"),
                                         style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    btnKopyala->setToolTip(QStringLiteral("Mesajı kopyala"));
    btnKopyala->setAutoRaise(true);
    connect(btnKopyala, &QToolButton::clicked, this, &TfrmUyari::kopyala);

    auto *copyColumn = new QVBoxLayout;
    copyColumn->addWidget(btnKopyala);
    copyColumn->addStretch();

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 4, 4, 4);
    body->addWidget(leftColumn);
    body->addWidget(lblMesaj, 1);
    body->addLayout(copyColumn);

    auto *bottomBar = new QFrame(this);
    bottomBar->setObjectName(QStringLiteral("pnlAlt"));
    // The bar paints its background from its own palette, whose Window colour is set to white just
    // below.
    bottomBar->setAutoFillBackground(true);
    QPalette white = bottomBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    bottomBar->setPalette(white);
    bottomBar->setFixedHeight(48);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), bottomBar);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setAutoDefault(true);
    btnTamam->setMinimumWidth(90);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *barLayout = new QHBoxLayout(bottomBar);
    barLayout->addStretch();
    barLayout->addWidget(btnTamam);
    barLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(bottomBar);
    btnTamam->setFocus();
}

namespace {
// A zero-width space after every 20 characters of a longer unbroken run (a path, an address,
// a code), so that the line breaks inside the box instead of running past its edge.
constexpr QChar kKirilma(0x200B);

QString kirilabilir(const QString &text)
{
    QString out;
    // There is at most one break per 20 characters, so this reserve is enough; for example, a
    // 45-character run gets two.
    out.reserve(text.size() + text.size() / 20);
    int run = 0;
    for (const QChar c : text) {
        // Any whitespace ends the run, since the label can already break there.
        if (c.isSpace()) {
            run = 0;
        } else if (++run > 20) {
            out += kKirilma;
            run = 1;
        }
        out += c;
    }
    return out;
}
} // namespace

void TfrmUyari::setMesaj(const QString &text, int kind)
{
    lblMesaj->setText(kirilabilir(text));
    // A kind outside 0 to 2 hides all three pictures.
    imgOlumlu->setVisible(kind == 0);
    imgDikkat->setVisible(kind == 1);
    imgUyari->setVisible(kind == 2);
}

void TfrmUyari::kopyala()
{
    // Does nothing when no clipboard is available; otherwise the inserted zero-width spaces are
    // removed, so pasted paths and addresses come out unbroken.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(lblMesaj->text().remove(kKirilma));
}
