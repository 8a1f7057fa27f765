/*
 * Builds the "Sipariş Birleştirme" dialog, which fills a grid with open order lines and hands the
 * chosen rows to SiparisBirlestirme to make a delivery note. SiparisBirlestirmeDeposu reads the
 * lists, the checks and the extra header fields. Each list is kept twice, in the same order:
 * m_liste holds the BirlestirmeSatiri values, and the grid model holds their display values.
 * Editing a box, a picker choice or a new fetch closes the list before anything else.
 * irsaliyeOlustur takes a snapshot of the boxes, the customer card and the selection into an
 * Istek, then acts on the Cevap to set focus and clear the boxes.
 */
#include "erp/TfrmSiparisBirlestirme.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "erp/IrsaliyeKontrolFisi.h"
#include "reports/TfrmRaporOnizleme.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"
#include "support/TRehber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using grid::AlanTuru;
using grid::EditorTuru;
using grid::GridKolonu;
using grid::SatirModeli;

namespace {

const QString kGorunum = QStringLiteral("grdStokView");

// Numeric columns get thousands grouping with up to two decimals, e.g. 1234.5 shows as "1,234.5",
// and they are right-aligned. Other editor kinds keep what grid::kodKolonu set.
GridKolonu kolon(const QString &baslik, const QString &alan, int genislik, EditorTuru editor = EditorTuru::Metin)
{
    GridKolonu k = grid::kodKolonu(kGorunum, baslik, alan, genislik);
    k.editor = editor;
    if (editor == EditorTuru::Sayi) {
        k.bicim = QStringLiteral(",0.##;-,0.##");
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    }
    return k;
}

// Hidden columns still hold their values; the width of 60 only matters if a user makes the column
// visible.
GridKolonu gizli(const QString &baslik, const QString &alan)
{
    GridKolonu k = kolon(baslik, alan, 60);
    k.gorunur = false;
    return k;
}

// The result columns in the order the rows are put into the model.
const QList<SatirModeli::Alan> &alanlar()
{
    // The field list is built once, on the first call, and is shared by every listeyiGoster call.
    // degerler must produce exactly these 29 values in this same order; adding a field means
    // changing both.
    static const QList<SatirModeli::Alan> a = {
        {QStringLiteral("STHAR_TARIH"), AlanTuru::Tarih},   {QStringLiteral("FISNO"), AlanTuru::Metin},
        {QStringLiteral("STRA_SIPKONT"), AlanTuru::Tamsayi}, {QStringLiteral("STHAR_TESTAR"), AlanTuru::Tarih},
        {QStringLiteral("STOK_KODU"), AlanTuru::Metin},      {QStringLiteral("STOK_ADI"), AlanTuru::Metin},
        {QStringLiteral("STHAR_GCMIK"), AlanTuru::Ondalik},  {QStringLiteral("TESLIMMIK"), AlanTuru::Ondalik},
        {QStringLiteral("KALANMIK"), AlanTuru::Ondalik},     {QStringLiteral("BAKIYE"), AlanTuru::Ondalik},
        {QStringLiteral("KESILECEKMIK"), AlanTuru::Ondalik}, {QStringLiteral("STHAR_BF"), AlanTuru::Ondalik},
        {QStringLiteral("INCKEYNO"), AlanTuru::Tamsayi},     {QStringLiteral("STHAR_CARIKOD"), AlanTuru::Metin},
        {QStringLiteral("KOSULKODU"), AlanTuru::Metin},      {QStringLiteral("ACIKLAMA"), AlanTuru::Metin},
        {QStringLiteral("STHAR_SATISK1"), AlanTuru::Ondalik}, {QStringLiteral("STHAR_SATISK2"), AlanTuru::Ondalik},
        {QStringLiteral("STRA_SATISK3"), AlanTuru::Ondalik}, {QStringLiteral("STRA_SATISK4"), AlanTuru::Ondalik},
        {QStringLiteral("STRA_SATISK5"), AlanTuru::Ondalik}, {QStringLiteral("STRA_SATISK6"), AlanTuru::Ondalik},
        {QStringLiteral("STHAR_NF"), AlanTuru::Ondalik},     {QStringLiteral("DEPO_KODU"), AlanTuru::Tamsayi},
        {QStringLiteral("INC_KEY_NO"), AlanTuru::Tamsayi},   {QStringLiteral("NETTUTAR"), AlanTuru::Ondalik},
        {QStringLiteral("EKALAN1"), AlanTuru::Metin},        {QStringLiteral("VADE_TARIHI"), AlanTuru::Tarih},
        {QStringLiteral("STHAR_ODEGUN"), AlanTuru::Tamsayi}};
    return a;
}

QVariant sayi(const QString &metin) { return metin.toDouble(); }
// An invalid date becomes a null QVariant that still has the QDate type, so the cell shows empty
// but keeps its date type.
QVariant tarih(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

QVariantList degerler(const BirlestirmeSatiri &s)
{
    // A row with no decision number gets a null Int variant, so the INC_KEY_NO cell is empty
    // rather than 0.
    return {tarih(s.tarih), s.fisNo, s.kn, tarih(s.teslimTarihi), s.stokKodu, s.stokAdi, sayi(s.miktar),
            sayi(s.teslimMiktar), sayi(s.kalanMiktar), sayi(s.bakiye), sayi(s.kesilecekMiktar), sayi(s.brutFiyat),
            s.sira, s.tesCariKodu, s.kosulKodu, s.aciklama, sayi(s.iskontolar[0]), sayi(s.iskontolar[1]),
            sayi(s.iskontolar[2]), sayi(s.iskontolar[3]), sayi(s.iskontolar[4]), sayi(s.iskontolar[5]),
            sayi(s.netFiyat), s.depoKodu, s.kararNo ? QVariant(*s.kararNo) : QVariant(QMetaType(QMetaType::Int)),
            sayi(s.netTutar), s.ekAlan1, tarih(s.vadeTarihi), s.vadeGun};
}

QToolButton *rehberDugmesi(const QString &ad, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(ad);
    b->setText(QStringLiteral("…"));
    b->setToolTip(QStringLiteral("Listeden seç"));
    return b;
}

} // namespace

// kur must run before subeleriDoldur, because kur creates the branch combo box that subeleriDoldur
// fills.
TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(const AlanBaglami &baglam, QWidget *parent)
    : QDialog(parent), m_baglam(baglam)
{
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    resize(1240, 640);
    kur();
    subeleriDoldur();
}

void TfrmSiparisBirlestirme::kur()
{
    m_siparisNo = new QLineEdit(this);
    m_siparisNo->setObjectName(QStringLiteral("edtBelgeNo"));
    m_siparisRehber = rehberDugmesi(QStringLiteral("btnBelgeNoRehber"), this);
    m_cariKodu = new QLineEdit(this);
    m_cariKodu->setObjectName(QStringLiteral("edtCariKodu"));
    m_cariRehber = rehberDugmesi(QStringLiteral("btnCariRehber"), this);
    m_getir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    m_getir->setObjectName(QStringLiteral("btnStokGetir"));
    m_karar = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    m_karar->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    m_sube = new QComboBox(this);
    m_sube->setObjectName(QStringLiteral("cmbSubeKodu"));
    m_sube->setEditable(false);

    auto *ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Sipariş No"), this), 0, 0);
    ust->addWidget(m_siparisNo, 0, 1);
    ust->addWidget(m_siparisRehber, 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 1, 0);
    ust->addWidget(m_cariKodu, 1, 1);
    ust->addWidget(m_cariRehber, 1, 2);
    ust->addWidget(m_getir, 0, 3, 2, 1);
    ust->addWidget(m_karar, 0, 4);
    auto *sube = new QHBoxLayout;
    sube->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this));
    sube->addWidget(m_sube);
    sube->addStretch(1);
    ust->addLayout(sube, 1, 4);
    ust->setColumnMinimumWidth(1, 160);
    ust->setColumnStretch(5, 1);

    // The grid must exist before the main layout below adds m_grid, and before the closing
    // toplamiGuncelle reads its selection.
    gridKur();

    m_olustur = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
    m_olustur->setObjectName(QStringLiteral("btnEvet"));
    m_irsaliyeNo = new QLineEdit(this);
    m_irsaliyeNo->setObjectName(QStringLiteral("edtIrsaliyeNo"));
    m_irsaliyeNo->setMaxLength(15);
    m_irsaliyeNo->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 15);
    m_tarih = new QDateEdit(QDate::currentDate(), this);
    m_tarih->setObjectName(QStringLiteral("dtIrsTarih"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_bugun = new QPushButton(QStringLiteral("Bugün"), this);
    m_bugun->setObjectName(QStringLiteral("btnBugun"));
    m_basim = new QCheckBox(QStringLiteral("Basım"), this);
    m_basim->setObjectName(QStringLiteral("chkBasim"));
    m_seri = new QLineEdit(this);
    m_seri->setObjectName(QStringLiteral("edtSeriNo"));
    m_seri->setMaxLength(1);
    m_seri->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
    m_seri->setToolTip(QStringLiteral("Seri"));
    m_toplam = new QLabel(this);
    m_toplam->setObjectName(QStringLiteral("lblSonuc"));
    QFont f = m_toplam->font();
    f.setBold(true);
    m_toplam->setFont(f);

    auto *alt = new QHBoxLayout;
    alt->addWidget(m_olustur);
    alt->addSpacing(12);
    alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
    alt->addWidget(m_irsaliyeNo);
    alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    alt->addWidget(m_tarih);
    alt->addWidget(m_bugun);
    alt->addWidget(m_basim);
    alt->addWidget(m_seri);
    alt->addStretch(1);
    alt->addWidget(m_toplam);

    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
    l->addLayout(alt);

    // With no auto-default buttons, Enter cannot click a button; keyPressEvent then turns it into
    // a focus move.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    // The event filter checks these two boxes when focus leaves them (see eventFilter).
    m_siparisNo->installEventFilter(this);
    m_cariKodu->installEventFilter(this);

    // textEdited fires only for user typing, not for setText. Code that sets these boxes must
    // therefore close the list itself, as the pickers and siparisNoKontrol do.
    connect(m_siparisNo, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::listeyiKapat);
    connect(m_cariKodu, &QLineEdit::textEdited, this, [this] {
        // The customer card is dropped so that irsaliyeOlustur checks the customer again.
        m_cari.reset();
        listeyiKapat();
    });
    connect(m_getir, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::stoklariGetir);
    connect(m_olustur, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::irsaliyeOlustur);
    connect(m_siparisRehber, &QToolButton::clicked, this, &TfrmSiparisBirlestirme::siparisRehberi);
    connect(m_cariRehber, &QToolButton::clicked, this, &TfrmSiparisBirlestirme::cariRehberi);
    connect(m_bugun, &QPushButton::clicked, this, [this] { m_tarih->setDate(QDate::currentDate()); });

    // Without company settings the dialog keeps its default palette, "Basım" stays unchecked and
    // the series box stays empty.
    if (const TProperties *p = m_baglam.ayarlar) {
        m_basim->setChecked(p->IsPrintCheck);
        // Only the first character is taken, which matches the box's one-character limit.
        m_seri->setText(p->SeriNo.left(1));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, renk(p->FP_FormColor));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    // Sets the total label to the empty-selection value so it is never blank.
    toplamiGuncelle();
}

void TfrmSiparisBirlestirme::gridKur()
{
    m_grid = new grid::VeriGrid(kGorunum, this);
    GridKolonu brut = grid::paraKolonu(kGorunum, QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 90);
    QList<GridKolonu> k = {
        kolon(QStringLiteral("Belge Tarihi"), QStringLiteral("STHAR_TARIH"), 80, EditorTuru::Tarih),
        kolon(QStringLiteral("Belge No"), QStringLiteral("FISNO"), 125),
        kolon(QStringLiteral("KN"), QStringLiteral("STRA_SIPKONT"), 35, EditorTuru::Sayi),
        kolon(QStringLiteral("Teslim Tarihi"), QStringLiteral("STHAR_TESTAR"), 80, EditorTuru::Tarih),
        kolon(QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 110),
        kolon(QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 190),
        kolon(QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 60, EditorTuru::Sayi),
        kolon(QStringLiteral("Teslim Miktar"), QStringLiteral("TESLIMMIK"), 85, EditorTuru::Sayi),
        kolon(QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"), 85, EditorTuru::Sayi),
        kolon(QStringLiteral("Stok Bakiye"), QStringLiteral("BAKIYE"), 80, EditorTuru::Sayi),
        kolon(QStringLiteral("Kesilecek Miktar"), QStringLiteral("KESILECEKMIK"), 105, EditorTuru::Sayi),
        brut,
        kolon(QStringLiteral("Sıra"), QStringLiteral("INCKEYNO"), 50, EditorTuru::Sayi),
        kolon(QStringLiteral("Tes.Cari Kodu"), QStringLiteral("STHAR_CARIKOD"), 90),
        kolon(QStringLiteral("Koşul Kodu"), QStringLiteral("KOSULKODU"), 75),
        kolon(QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 90),
        kolon(QStringLiteral("İsk 1"), QStringLiteral("STHAR_SATISK1"), 45, EditorTuru::Sayi),
        kolon(QStringLiteral("İsk 2"), QStringLiteral("STHAR_SATISK2"), 45, EditorTuru::Sayi)};
    for (int i = 3; i <= 6; ++i)
        k << kolon(QStringLiteral("İsk %1").arg(i), QStringLiteral("STRA_SATISK%1").arg(i), 45, EditorTuru::Sayi);
    k << gizli(QStringLiteral("Net Fiyat"), QStringLiteral("STHAR_NF"))
      << gizli(QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"))
      << gizli(QStringLiteral("INC_KEY_NO"), QStringLiteral("INC_KEY_NO"))
      << gizli(QStringLiteral("NETTUTAR"), QStringLiteral("NETTUTAR"))
      << kolon(QStringLiteral("Ek Alan1"), QStringLiteral("EKALAN1"), 90)
      << kolon(QStringLiteral("Vade Tarih"), QStringLiteral("VADE_TARIHI"), 80, EditorTuru::Tarih)
      << kolon(QStringLiteral("Vade Gün"), QStringLiteral("STHAR_ODEGUN"), 60, EditorTuru::Sayi);
    m_grid->kolonlarEkle(k);
    // With sorting off the view keeps the order of m_liste. secilenler still maps each view row
    // through kaynakSatir before it indexes m_liste.
    m_grid->siralamaAcik(false);
    grid::GridRenkleri r;
    r.ilkSatir = QColor(204, 204, 255);
    r.ikinciSatir = QColor(255, 255, 255);
    r.secim = QColor(0, 0, 128);
    r.secimYazi = QColor(255, 255, 255);
    m_grid->renkleriAyarla(r);
    QTableView *v = m_grid->gorunum();
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets the user add rows with Ctrl and Shift; each selection change updates
    // the total.
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmSiparisBirlestirme::toplamiGuncelle);
}

void TfrmSiparisBirlestirme::kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre)
{
    // The kernel choice is only kept here; irsaliyeOlustur passes it to SiparisBirlestirme.
    m_kernel.kur(ayarlar, kullanici, sifre);
}

void TfrmSiparisBirlestirme::subeleriDoldur()
{
    m_sube->clear();
    try {
        // Several branches are listed only when settings exist and IsCokluSube is set.
        const bool coklu = m_baglam.ayarlar && m_baglam.ayarlar->IsCokluSube;
        m_sube->addItems(SiparisBirlestirmeDeposu::subeler(m_baglam.db, coklu));
    } catch (const db::DbError &e) {
        // If the read fails the combo stays empty, and the lists then get an empty branch text.
        HataMesaji(QStringLiteral("Şube listesi okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    if (m_sube->count() > 0)
        m_sube->setCurrentIndex(0);
}

bool TfrmSiparisBirlestirme::eventFilter(QObject *nesne, QEvent *olay)
{
    // PopupFocusReason means focus went to a popup, such as the calendar or a combo list, so the
    // box has not really been left.
    if (olay->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(olay)->reason() != Qt::PopupFocusReason) {
        // Checked only when the focus goes elsewhere inside the window (not while it closes).
        if (isVisible() && (nesne == m_siparisNo || nesne == m_cariKodu)) {
            // The check is queued so it runs after Qt has finished moving focus. A check that puts
            // focus back into the box then wins over the focus change still in progress. The event
            // itself is never consumed.
            QMetaObject::invokeMethod(this, [this, nesne] {
                if (nesne == m_siparisNo)
                    siparisNoKontrol();
                else
                    cariKontrol();
            }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmSiparisBirlestirme::keyPressEvent(QKeyEvent *olay)
{
    // Enter moves to the next control and goes no further.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        // The event is accepted so QDialog's own Enter handling never runs; every other key, e.g.
        // Escape, still reaches QDialog.
        focusNextChild();
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

bool TfrmSiparisBirlestirme::siparisNoKontrol()
{
    const QString no = m_siparisNo->text();
    // An empty box is not an error; the customer box and the fetch decide later.
    if (no.isEmpty())
        return true;
    try {
        const std::optional<QString> cari = SiparisBirlestirmeDeposu::siparisCarisi(m_baglam.db, no);
        // An order number with no match puts focus back without a message.
        if (!cari) {
            m_siparisNo->setFocus();
            return false;
        }
        // setText does not fire textEdited, so the card and the list are cleared by hand here. If
        // the customer is unchanged, the list and card stay as they are.
        if (m_cariKodu->text() != *cari) {
            m_cariKodu->setText(*cari);
            m_cari.reset();
            listeyiKapat();
        }
        // Moving focus to the customer box means leaving it later runs cariKontrol for the
        // filled-in customer.
        m_cariKodu->setFocus();
        return true;
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sipariş okunamadı: ") + db::hataMetni(e), mtUyari, e);
        m_siparisNo->setFocus();
        return false;
    }
}

bool TfrmSiparisBirlestirme::cariKontrol()
{
    const QString kod = m_cariKodu->text();
    if (kod.isEmpty())
        return true;
    try {
        // nullopt from the read means no such customer, and it is handled like a failed read
        // below.
        m_cari = SiparisBirlestirmeDeposu::cari(m_baglam.db, kod);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Cari okunamadı: ") + db::hataMetni(e), mtUyari, e);
        // A read failure counts as an unknown customer, so focus goes back to the box.
        m_cari.reset();
    }
    if (!m_cari) {
        m_cariKodu->setFocus();
        return false;
    }
    return true;
}

void TfrmSiparisBirlestirme::siparisRehberi()
{
    QString kod;
    // The picker fills kod through its reference parameter, and the box takes kod as it comes
    // back, even when it is empty.
    TRehber::RehberCreate(m_baglam.db, rbMusteriSiparis, false, kod, {}, this);
    m_siparisNo->setText(kod);
    // The list is closed here because setText does not trigger the textEdited connection.
    listeyiKapat();
    m_siparisNo->setFocus();
}

void TfrmSiparisBirlestirme::cariRehberi()
{
    QString kod;
    TRehber::RehberCreate(m_baglam.db, rbCari, false, kod, {}, this);
    m_cariKodu->setText(kod);
    // Same as siparisRehberi, except the customer card is also dropped so it is checked again.
    m_cari.reset();
    listeyiKapat();
    m_cariKodu->setFocus();
}

std::optional<QSqlDatabase> TfrmSiparisBirlestirme::erpBaglan()
{
    try {
        // An injected connector replaces the company-settings connection completely.
        if (m_erpBaglayici)
            return m_erpBaglayici();
        TDataListeModul *dm = TDataListeModul::instance();
        const TProperties *p = m_baglam.ayarlar;
        if (!dm || !p)
            throw db::DbError(QStringLiteral("Program ayarları yüklenmemiş"), QString(), true);
        QSqlDatabase erp = dm->dbNetsis();
        // The existing dbNetsis connection is reused when open; otherwise it connects with the
        // company's server and user.
        if (!erp.isOpen()) {
            dm->netsisBaglan(p->vtHostName, p->vtUserName, p->vtPassword, p->AktarimSirketi);
            erp = dm->dbNetsis();
        }
        return erp;
    } catch (const db::DbError &e) {
        // Without the ERP there is no list; the message says why and nothing else is tried.
        MesajGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + db::hataMetni(e), mtDikkat);
        return std::nullopt;
    }
}

void TfrmSiparisBirlestirme::stoklariGetir()
{
    // The list is closed first, so a failed or cancelled fetch leaves the grid empty rather than
    // showing stale rows.
    listeyiKapat();
    const QString sube = m_sube->currentText();
    try {
        // An order number takes priority: its list is read from the ERP whatever the customer box
        // or the decisions box say.
        if (!m_siparisNo->text().isEmpty()) {
            const std::optional<QSqlDatabase> erp = erpBaglan();
            if (erp)
                listeyiGoster(SiparisBirlestirmeDeposu::siparisListesi(*erp, sube, m_siparisNo->text()), *erp);
            return;
        }
        // Without an order number a customer code is required; an empty one just puts focus there.
        if (m_cariKodu->text().isEmpty()) {
            m_cariKodu->setFocus();
            return;
        }
        if (m_karar->isChecked()) {
            // Decisions come from the company connection, so this path needs no ERP connection.
            listeyiGoster(SiparisBirlestirmeDeposu::kararListesi(m_baglam.db, sube, m_cariKodu->text()), m_baglam.db);
            return;
        }
        const std::optional<QSqlDatabase> erp = erpBaglan();
        if (erp)
            listeyiGoster(SiparisBirlestirmeDeposu::cariListesi(*erp, sube, m_cariKodu->text()), *erp);
    } catch (const db::DbError &e) {
        // This also catches a failed extra-field read inside listeyiGoster.
        HataMesaji(QStringLiteral("Açık sipariş satırları okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}

void TfrmSiparisBirlestirme::listeyiGoster(const QList<BirlestirmeSatiri> &satirlar, const QSqlDatabase &db)
{
    // m_liste and the model are filled in the same order, so model row r holds the values of
    // m_liste[r].
    m_liste = satirlar;
    SatirModeli *s = m_grid->satirlar();
    s->temizle();
    s->alanlariKur(alanlar());
    for (const BirlestirmeSatiri &r : satirlar)
        s->satirEkle(degerler(r));
    // An empty result still counts as an open list, with no extra fields.
    m_listeAcik = true;
    m_ekAlanlar.reset();
    if (!satirlar.isEmpty())
        m_ekAlanlar = SiparisBirlestirmeDeposu::ekAlanlar(db, satirlar.first().fatirsNo, satirlar.first().cariKodu);
    toplamiGuncelle();
}

void TfrmSiparisBirlestirme::listeyiKapat()
{
    // textEdited fires on each keystroke, so an already closed, empty list is left alone rather
    // than cleared again.
    if (!m_listeAcik && m_liste.isEmpty())
        return;
    m_liste.clear();
    m_ekAlanlar.reset();
    m_grid->satirlar()->temizle();
    m_listeAcik = false;
    toplamiGuncelle();
}

QList<BirlestirmeSatiri> TfrmSiparisBirlestirme::secilenler() const
{
    QList<BirlestirmeSatiri> out;
    // Rows come back in the order of selectedRows, not in list order.
    for (const QModelIndex &i : m_grid->gorunum()->selectionModel()->selectedRows()) {
        const int r = m_grid->model()->kaynakSatir(i.row());
        // A view row with no matching source row, e.g. kaynakSatir giving -1, is skipped.
        if (r >= 0 && r < m_liste.size())
            out << m_liste.at(r);
    }
    return out;
}

void TfrmSiparisBirlestirme::satirlariSec(const QList<int> &satirlar)
{
    QItemSelectionModel *secim = m_grid->gorunum()->selectionModel();
    secim->clearSelection();
    // The indexes are model rows. Each select emits selectionChanged, so the total is updated
    // after every row.
    for (int r : satirlar)
        secim->select(m_grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TfrmSiparisBirlestirme::toplamiGuncelle()
{
    // The total is always recomputed from the current selection, never kept between calls.
    m_toplam->setText(SiparisBirlestirme::toplamMetni(SiparisBirlestirme::secimToplami(secilenler())));
}

void TfrmSiparisBirlestirme::kutulariBosalt()
{
    // The decisions box, the branch, "Basım" and the series are kept for the next note.
    m_siparisNo->clear();
    m_cariKodu->clear();
    m_irsaliyeNo->clear();
    m_cari.reset();
    m_tarih->setDate(QDate::currentDate());
    listeyiKapat();
    m_cariKodu->setFocus();
}

void TfrmSiparisBirlestirme::onDoldur(const QString &cariKodu, bool kararlardan)
{
    // setText does not close the old list, but stoklariGetir closes it first.
    m_cariKodu->setText(cariKodu);
    m_karar->setChecked(kararlardan);
    // The result is ignored: stoklariGetir runs even for an unknown customer, because it only
    // needs the code text.
    cariKontrol();
    stoklariGetir();
}

void TfrmSiparisBirlestirme::kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKodu)
{
    const std::optional<QSqlDatabase> erp = erpBaglan();
    if (!erp)
        return;
    const TProgramUser *u = m_baglam.kullanici;
    // The user's code is passed only when a user is logged in, otherwise an empty code.
    const std::optional<IrsaliyeKontrolFisi> fis =
        IrsaliyeKontrolFisi::oku(*erp, irsaliyeNo, cariKodu, u ? u->KullaniciKodu : QString());
    // nullopt means no such delivery note was found for this customer.
    if (!fis) {
        MesajGoster(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), mtDikkat);
        return;
    }
    rapor::TfrmRaporOnizleme::dogrudanYazdir(SiparisReport(), *fis->satirlar, fis->degiskenler, this);
}

void TfrmSiparisBirlestirme::irsaliyeOlustur()
{
    SiparisBirlestirme::Istek istek;
    istek.listeAcik = m_listeAcik;
    istek.listeSatirSayisi = int(m_liste.size());
    istek.cariKodu = m_cariKodu->text();
    // The card is read again only when it was dropped, e.g. after an edit, and a code is present.
    // If the check fails, istek.cari stays empty and SiparisBirlestirme decides what to do.
    if (!m_cari && !istek.cariKodu.isEmpty())
        cariKontrol();
    istek.cari = m_cari;
    istek.irsaliyeNo = m_irsaliyeNo->text();
    istek.tarih = m_tarih->date();
    istek.basim = m_basim->isChecked();
    istek.seri = m_seri->text();
    istek.sube = m_sube->currentText();
    istek.kararlardan = m_karar->isChecked();
    istek.ekAlanlar = m_ekAlanlar;
    istek.secilenler = secilenler();

    const TProgramUser *u = m_baglam.kullanici;
    // Without company settings a default-built Ayarlar is used, and without a user the salesman
    // code is empty.
    SiparisBirlestirme birlestirme(m_baglam.db,
                                   m_baglam.ayarlar ? SiparisBirlestirme::Ayarlar::sirketten(*m_baglam.ayarlar)
                                                    : SiparisBirlestirme::Ayarlar(),
                                   u ? u->PlasiyerKodu : QString());
    birlestirme.kernelKur(m_kernel);
    // An injected printer, e.g. in tests, replaces printing the control sheet through
    // kontrolFisiYazdir.
    birlestirme.kontrolFisiKur(m_kontrolFisi ? m_kontrolFisi : [this](const QString &no, const QString &cari) {
        kontrolFisiYazdir(no, cari);
    });
    const SiparisBirlestirme::Cevap c = birlestirme.olustur(istek);
    // Any note number in the answer is shown, whether or not the note was confirmed.
    if (!c.irsaliyeNo.isEmpty())
        m_irsaliyeNo->setText(c.irsaliyeNo);
    switch (c.odak) {
    case SiparisBirlestirme::Odak::SiparisNo: m_siparisNo->setFocus(); break;
    case SiparisBirlestirme::Odak::CariKodu: m_cariKodu->setFocus(); break;
    case SiparisBirlestirme::Odak::IrsaliyeNo: m_irsaliyeNo->setFocus(); break;
    case SiparisBirlestirme::Odak::Yok: break;
    }
    // Only a confirmed note clears the boxes and the list; otherwise the selection stays for
    // another try.
    if (c.onaylandi())
        kutulariBosalt();
}
