/*
 * Small tool window that tests whether the database host answers on two ports and shows a green
 * tick or a red cross for each. The constructor only builds the widgets. The first showEvent
 * queues portlariDene through a zero timer, so the window paints before the tests block.
 * portlariDene works out the host and ports from its arguments or the installation, then
 * durumGoster paints each result with durumResmi. The flags m_kuyrukta and m_denendi make the
 * tests run at most once per window.
 */
#include "session/TfrmTransfer.h"

#include "config/PencereYardimci.h"
#include "config/Sistem.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
// Edge length of the drawn status picture and of the labels that hold it. The drawing coordinates
// assume 20.
constexpr int kResimBoyu = 20;
} // namespace

// A port of 0 means fall back: the XAR port to TDataListeModul::VarlikPortu, the SQL port to the
// installation's Port().
TfrmTransfer::TfrmTransfer(QWidget *parent, int xarPort, int sqlPort)
    : QDialog(parent), m_xarPort(xarPort), m_sqlPort(sqlPort)
{
    setObjectName(QStringLiteral("TfrmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    pencere::aracPenceresi(*this);
    setFixedSize(244, 168);

    lblInternet = new QLabel(QStringLiteral("İnternet"), this);
    lblXarPort = new QLabel(QStringLiteral("XAR Port"), this);
    lblSqlPort = new QLabel(QStringLiteral("SQL Port"), this);
    QFont bold = lblInternet->font();
    bold.setBold(true);
    lblInternet->setFont(bold);
    imgXarPort = new QLabel(this);
    imgXarPort->setObjectName(QStringLiteral("imgXarPort"));
    imgSqlPort = new QLabel(this);
    imgSqlPort->setObjectName(QStringLiteral("imgSqlPort"));
    for (QLabel *image : {imgXarPort, imgSqlPort})
        image->setFixedSize(kResimBoyu, kResimBoyu);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblInternet, 0, 0, 1, 2);
    grid->addWidget(lblXarPort, 1, 0);
    grid->addWidget(imgXarPort, 1, 1);
    grid->addWidget(lblSqlPort, 2, 0);
    grid->addWidget(imgSqlPort, 2, 1);
    grid->addWidget(btnTamam, 3, 0, 1, 2, Qt::AlignRight);
}

QPixmap TfrmTransfer::durumResmi(bool reachable)
{
    // Transparent fill so the corners outside the circle show the window background. The ellipse
    // is inset by one pixel so its outline is not clipped.
    QPixmap picture(kResimBoyu, kResimBoyu);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = reachable ? QColor(46, 160, 67) : QColor(207, 34, 46);
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, kResimBoyu - 2, kResimBoyu - 2));
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (reachable) {
        p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)}));
    } else {
        p.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
        p.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
    }
    return picture;
}

void TfrmTransfer::durumGoster(QLabel *image, bool reachable)
{
    image->setPixmap(durumResmi(reachable));
    // Stores the result as a property, so other code can read it without inspecting the picture.
    image->setProperty("erisilebilir", reachable);
    image->setToolTip(reachable ? QStringLiteral("Erişilebilir") : QStringLiteral("Erişilemiyor"));
}

void TfrmTransfer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window shows first; each test may take up to its time-out.
    if (!m_denendi && !m_kuyrukta) {
        m_kuyrukta = true;
        QTimer::singleShot(0, this, &TfrmTransfer::portlariDene);
    }
}

void TfrmTransfer::portlariDene()
{
    // Guards against a second run if the slot is reached again.
    if (m_denendi)
        return;
    m_denendi = true;
    QString host;
    int sqlPort = m_sqlPort;
    const TProperties *properties = TProperties::instance();
    try {
        if (properties) {
            // Keeps the text before the first backslash, so "srv01\SQLEXPRESS" becomes "srv01" and
            // the instance name is dropped.
            host = properties->HostName().section(QLatin1Char('\\'), 0, 0).trimmed();
            if (sqlPort == 0)
                sqlPort = properties->Port();
        }
    } catch (const std::exception &) {
        host.clear();  // a damaged setting: nothing can be reached
    }
    const int xarPort = m_xarPort ? m_xarPort : TDataListeModul::VarlikPortu;
    // With an empty host, or a SQL port that is not positive, the short-circuit marks the port
    // unreachable without calling PortAcik.
    durumGoster(imgXarPort, !host.isEmpty() && PortAcik(host, xarPort));
    durumGoster(imgSqlPort, !host.isEmpty() && sqlPort > 0 && PortAcik(host, sqlPort));
}
