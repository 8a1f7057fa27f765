/*
 * Lets the user decide about each open order balance: a decision combo box and a note cell per
 * row. m_satirlar is the working copy, and row r of the table always stands for m_satirlar[r]. The
 * combo's slot stores the chosen data value ("", "IPTAL", "SEVK"), and itemChanged stores the note
 * cut to the limit. Each of these refreshes the total label through toplamMetni. islemSec and
 * aciklamaYaz drive the same widgets, so they take the same path. kaydet checks kayitEngeli and
 * asks the user, then records the decisions and accepts only on success.
 */
#include "orders/TfrmSiparisBakiyeIslem.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/StokGostergeleri.h"
#include "config/MesajKapisi.h"
#include "orders/SiparisTakipDeposu.h"
#include "session/TProgramUser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kural = SiparisBakiyeIslemKurallari;

namespace {

// The note column takes at most the note's length.
class AciklamaDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A text cell's default editor is a QLineEdit, and capping its length stops typing past
    // AciklamaSiniri. Any other editor is returned unchanged.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, o, i);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setMaxLength(kural::AciklamaSiniri);
        return w;
    }
};

// A read-only cell is selectable and enabled but has no ItemIsEditable flag, so AllEditTriggers
// never opens an editor on it.
QTableWidgetItem *salt(const QString &metin, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *i = new QTableWidgetItem(metin);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    i->setTextAlignment(hiza);
    return i;
}

QString miktar(double m)
{
    // The formatter is built on the first call and reused for every quantity cell.
    static const grid::SayiBicimi b(QStringLiteral(",0.##;-,0.##"));
    return b.bicimle(m);
}

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(const AlanBaglami &baglam, const QList<kural::Satir> &satirlar,
                                               bool bakiyeGorunur, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglam(baglam), m_satirlar(satirlar)
{
    setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    resize(1280, 480);

    m_toplam = new QLabel(this);
    m_toplam->setObjectName(QStringLiteral("lblSonuc"));
    QFont f = m_toplam->font();
    f.setBold(true);
    m_toplam->setFont(f);

    // There is one table row per Satir, in the given order. The slots below index m_satirlar by
    // table row, so this order must hold.
    m_tablo = new QTableWidget(int(m_satirlar.size()), kKolonSayisi, this);
    m_tablo->setObjectName(QStringLiteral("grdSiparisBakiyeView"));
    m_tablo->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Sipariş No"), QStringLiteral("Stok Kodu"),
                                        QStringLiteral("Stok Adı"), QStringLiteral("Üretici Kodu"), QStringLiteral("Marka"),
                                        QStringLiteral("Durumu"), QStringLiteral("Bakiye"), QStringLiteral("Kalan Miktar"),
                                        QStringLiteral("İşlem"), QStringLiteral("Net Tutar"), QStringLiteral("Açıklama")});
    m_tablo->verticalHeader()->hide();
    m_tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any trigger opens an editor, so a single click starts editing the note. The other columns
    // stay read-only through their flags.
    m_tablo->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_tablo->setItemDelegateForColumn(kAciklama, new AciklamaDelegesi(m_tablo));
    // The note column in sight without scrolling.
    const int genislikler[kKolonSayisi] = {80, 130, 100, 200, 100, 80, 55, 70, 80, 100, 80, 240};
    for (int k = 0; k < kKolonSayisi; ++k)
        m_tablo->setColumnWidth(k, genislikler[k]);
    m_tablo->horizontalHeader()->setStretchLastSection(true);
    // Bakiye follows the caller's choice. Net Tutar is always hidden but still filled; the total
    // is computed from m_satirlar, not from the cells.
    m_tablo->setColumnHidden(kBakiye, !bakiyeGorunur);
    m_tablo->setColumnHidden(kNetTutar, true);

    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    const QIcon iptal = style()->standardIcon(QStyle::SP_DialogCancelButton);
    const QIcon sevk = style()->standardIcon(QStyle::SP_ArrowRight);
    const QMap<QString, QIcon> &durumlar = grid::stokDurumIkonlari();
    // Repaints are paused while every cell and combo box is created, then resumed once.
    m_tablo->setUpdatesEnabled(false);
    for (int r = 0; r < m_satirlar.size(); ++r) {
        const kural::Satir &s = m_satirlar.at(r);
        m_tablo->setItem(r, kTarih, salt(s.tarih.toString(QStringLiteral("dd.MM.yyyy"))));
        m_tablo->setItem(r, kSiparisNo, salt(s.siparisNo));
        m_tablo->setItem(r, kStokKodu, salt(s.stokKodu));
        m_tablo->setItem(r, kStokAdi, salt(s.stokAdi));
        m_tablo->setItem(r, kUreticiKodu, salt(s.ureticiKodu));
        m_tablo->setItem(r, kMarka, salt(s.marka));
        QTableWidgetItem *durum = salt(QString(), Qt::AlignCenter);
        // The stock status text selects its icon; a status without an entry gets an empty icon.
        // The raw text stays available as the tooltip.
        durum->setIcon(durumlar.value(s.stokDurum));
        durum->setToolTip(s.stokDurum);
        m_tablo->setItem(r, kDurum, durum);
        m_tablo->setItem(r, kBakiye, salt(s.bakiye.isEmpty() ? QString() : miktar(s.bakiye.toDouble()), sag));
        m_tablo->setItem(r, kKalan, salt(miktar(s.kalanMiktar), sag));
        m_tablo->setItem(r, kNetTutar, salt(miktar(s.netTutar), sag));
        // The note cell starts empty and is the only editable item in the row.
        auto *aciklama = new QTableWidgetItem;
        aciklama->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        m_tablo->setItem(r, kAciklama, aciklama);
        auto *islem = new QComboBox(m_tablo);
        islem->setObjectName(QStringLiteral("cmbIslem%1").arg(r));
        // The first entry, with empty data, means no decision. The data values, not the shown
        // texts, go into Satir::islem.
        islem->addItem(QString(), QString());
        islem->addItem(iptal, QStringLiteral("İptal Et"), QStringLiteral("IPTAL"));
        islem->addItem(sevk, QStringLiteral("Sevk Et"), QStringLiteral("SEVK"));
        // The slot is connected after the entries are added, so filling the list does not write
        // into m_satirlar. Each lambda keeps its own row number and combo box.
        connect(islem, &QComboBox::currentIndexChanged, this, [this, r, islem] {
            m_satirlar[r].islem = islem->currentData().toString();
            toplamiGuncelle();
        });
        m_tablo->setCellWidget(r, kIslem, islem);
    }
    m_tablo->setUpdatesEnabled(true);
    // itemChanged fires for changes to any item, hence the column filter. The note is cut to
    // AciklamaSiniri here too, because text set by aciklamaYaz bypasses the delegate.
    connect(m_tablo, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        if (i->column() != kAciklama)
            return;
        m_satirlar[i->row()].aciklama = i->text().left(kural::AciklamaSiniri);
        toplamiGuncelle();
    });

    m_kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    m_kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto *vazgec = new QPushButton(QStringLiteral("İptal"), this);
    vazgec->setObjectName(QStringLiteral("btnIptal"));
    connect(m_kaydet, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::kaydet);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(vazgec);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_toplam);
    l->addWidget(m_tablo, 1);
    l->addLayout(dugmeler);
    // The total is shown before any decision, computed from the rows as passed in.
    toplamiGuncelle();

    // Centred on the main window.
    if (QWidget *ana = parent ? parent->window() : nullptr)
        move(ana->geometry().center() - rect().center());
}

// Returns a copy of the working rows with every decision and note made so far.
QList<kural::Satir> TfrmSiparisBakiyeIslem::satirlar() const { return m_satirlar; }

void TfrmSiparisBakiyeIslem::islemSec(int satir, const QString &islem)
{
    // A row without a combo box is ignored. An unknown decision makes findData return -1, and qMax
    // turns that into the empty entry.
    auto *c = qobject_cast<QComboBox *>(m_tablo->cellWidget(satir, kIslem));
    if (c)
        c->setCurrentIndex(qMax(0, c->findData(islem)));
}

void TfrmSiparisBakiyeIslem::aciklamaYaz(int satir, const QString &aciklama)
{
    // Setting the item's text goes through itemChanged, so the note reaches m_satirlar cut to the
    // limit, like typed text.
    if (QTableWidgetItem *i = m_tablo->item(satir, kAciklama))
        i->setText(aciklama);
}

void TfrmSiparisBakiyeIslem::toplamiGuncelle() { m_toplam->setText(kural::toplamMetni(m_satirlar)); }

void TfrmSiparisBakiyeIslem::kaydet()
{
    // Any text from kayitEngeli blocks saving and is shown as it is.
    const QString engel = kural::kayitEngeli(m_satirlar);
    if (!engel.isEmpty()) {
        MesajGoster(engel, mtDikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")))
        return;
    const TProgramUser *u = m_baglam.kullanici;
    // Without a session user nothing is saved and the dialog stays open without a message.
    if (!u)
        return;
    // A user not flagged "E" records under the customer code, otherwise under the representative
    // code; for example, Plasiyermi "H" gives CariKodu.
    const QString kayitId = u->Plasiyermi != QLatin1String("E") ? u->CariKodu : u->PlasiyerKodu;
    try {
        SiparisTakipDeposu::kararlariKaydet(m_baglam.db, u->CariKodu, m_satirlar, kayitId, u->TerninalNo);
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Sipariş bakiye işlemleri kaydedilemedi: ") + db::hataMetni(e), mtUyari);
        return;
    }
    m_kaydedildi = true;
    accept();
}
