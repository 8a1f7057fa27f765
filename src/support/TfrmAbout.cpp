/*
 * Gathers the rows of the about box and shows them in a fixed-size dialog. hakkindaBilgisi
 * collects the product, firm, version and build rows. Only when the company connection is open
 * does it also ask the server for its version and describe the host, port, database and TLS state.
 * The constructor turns those rows into an HTML table above a white button bar.
 */
#include "support/TfrmAbout.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "config/Sistem.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "support/DestekDeposu.h"
#include "support/HataRaporu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <libpq-fe.h>

// dm may be null; then, as with a closed connection, both database rows read "bağlı değil".
HakkindaBilgisi hakkindaBilgisi(const TDataListeModul *dm)
{
    HakkindaBilgisi b;
    const TProperties *p = TProperties::instance();
    b.satirlar << qMakePair(QStringLiteral("Program"), urunAdi());
    // The firm row appears only when a TProperties instance exists, so the list has five or six
    // rows.
    if (p)
        b.satirlar << qMakePair(QStringLiteral("Firma"), p->FirmaUnvan);
    b.satirlar << qMakePair(QStringLiteral("Program Versiyonu"), SurumMetni());
    // __DATE__ and __TIME__ are the moment this source file was compiled, not when the program
    // runs.
    b.satirlar << qMakePair(QStringLiteral("Derleme"), QStringLiteral("%1 %2, Qt %3").arg(QStringLiteral(__DATE__),
                                                                                      QStringLiteral(__TIME__),
                                                                                      QString::fromLatin1(qVersion())));
    QString surum = QStringLiteral("bağlı değil");
    QString baglanti = QStringLiteral("bağlı değil");
    if (dm && dm->dbSirket().isOpen()) {
        // A DbError while reading the version only changes that row to "okunamadı"; the connection
        // row is still filled in.
        try {
            surum = QStringLiteral("PostgreSQL ") + DestekDeposu(dm->dbSirket()).sunucuSurumu();
        } catch (const db::DbError &) {
            surum = QStringLiteral("okunamadı");
        }
        const db::BaglantiAyarlari &a = dm->sirketAyarlari();
        pg_conn *c = db::pgHandle(dm->dbSirket());
        // The null check keeps PQsslInUse from being called without a handle; no handle counts as
        // unencrypted.
        const bool tls = c && PQsslInUse(c);
        // A host starting with '/' is a socket directory in libpq, so it is shown as "yerel soket"
        // rather than as a path.
        const QString yer = a.host.startsWith(QLatin1Char('/')) ? QStringLiteral("yerel soket") : a.host;
        // The two-argument arg fills %3 and %4; host "srv", port 5432, database "firma" with TLS
        // gives "srv:5432 / firma, şifreli (TLS)".
        baglanti = QStringLiteral("%1:%2 / %3, %4").arg(yer).arg(a.port).arg(a.database,
                                                                          tls ? QStringLiteral("şifreli (TLS)")
                                                                              : QStringLiteral("şifresiz"));
    }
    b.satirlar << qMakePair(QStringLiteral("Veritabanı Sürümü"), surum);
    b.satirlar << qMakePair(QStringLiteral("Bağlantı"), baglanti);
    return b;
}

TfrmAbout::TfrmAbout(const HakkindaBilgisi &info, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("Hakkında"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The gradient rule selects the panel by its object name, so it does not spread to the child
    // labels; the QLabel rule makes every label inside it white.
    auto *sunum = new QWidget(this);
    sunum->setObjectName(QStringLiteral("pnlSunum"));
    sunum->setStyleSheet(QStringLiteral("#pnlSunum { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                        "stop:0 #1d3557, stop:1 #457b9d); } QLabel { color: white; }"));
    auto *ad = new QLabel(urunAdi(), sunum);
    QFont f = ad->font();
    f.setPointSizeF(f.pointSizeF() * 2.2);
    f.setBold(true);
    ad->setFont(f);
    ad->setAlignment(Qt::AlignCenter);
    // Captions and values are HTML-escaped, so a firm name containing '<' or '&' shows as text
    // instead of breaking the table.
    QString html = QStringLiteral("<table align='center' cellspacing='6'>");
    for (const auto &[baslik, deger] : info.satirlar)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(baslik.toHtmlEscaped(), deger.toHtmlEscaped());
    html += QStringLiteral("</table>");
    lblBilgi = new QLabel(html, sunum);
    lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    lblBilgi->setTextFormat(Qt::RichText);
    lblBilgi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblBilgi->setWordWrap(true);
    auto *s = new QVBoxLayout(sunum);
    s->addStretch(1);
    s->addWidget(ad);
    s->addSpacing(24);
    // No alignment flag in the layout: it would keep the wrapped label at its one-line height
    // and cut the last rows; the table centres itself.
    s->addWidget(lblBilgi);
    s->addStretch(2);

    auto *alt = new QWidget(this);
    alt->setAutoFillBackground(true);
    QPalette pal = alt->palette();
    pal.setColor(QPalette::Window, Qt::white);
    alt->setPalette(pal);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), alt);
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *a = new QHBoxLayout(alt);
    a->addStretch(1);
    a->addWidget(btnTamam);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(sunum, 1);
    l->addWidget(alt);
    // The size is fixed; long values wrap inside lblBilgi instead of widening the box.
    setFixedSize(574, 532);
}
