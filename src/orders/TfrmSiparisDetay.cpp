/*
 * Builds and runs the order detail dialog. The constructor lays out the header labels, the line
 * grid, the totals, finance, ERP-field and reply boxes. It then reads the header, lines, customer
 * balance and margin grade, and sets m_yuklendi only when all of that succeeds. Readers fill
 * labels through deger, which finds each QLabel by the object name given at construction, so those
 * names bind layout to data. Each button action calls SiparisDetayDeposu, and after a line change
 * yenile reloads lines, header and grade in that order. The transfer goes to the installed
 * m_aktarici; the aging and delivery-note windows go to their optional callbacks.
 */
#include "orders/TfrmSiparisDetay.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "orders/SiparisDetayKurallari.h"
#include "orders/SiparisOnayKurallari.h"
#include "orders/TfrmSiparisGuncelleme.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;
namespace kural = SiparisDetayKurallari;

namespace {

// Shared by every grid column built in this file, so all columns belong to the same grid view.
const QString gorunum = QStringLiteral("grdSiparisKalemView");

QString para(const QString &tutar)
{
    // Function-local static, so the formatter is built once on first use and reused on every call.
    static const SayiBicimi b(QStringLiteral(",0.00;-,0.00"));
    return b.bicimle(tutar.toDouble());
}

QString para(double tutar)
{
    static const SayiBicimi b(QStringLiteral(",0.00;-,0.00"));
    return b.bicimle(tutar);
}

// Builds a narrow (50) right-aligned numeric column for a discount percentage. The "0.##" format
// drops trailing zeros, so 12.50 shows as 12.5 and 10.00 as 10.
GridKolonu oranKolonu(const QString &baslik, const QString &alan)
{
    GridKolonu k = kodKolonu(gorunum, baslik, alan, 50);
    k.editor = EditorTuru::Sayi;
    k.bicim = QStringLiteral("0.##");
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

TfrmSiparisDetay::TfrmSiparisDetay(const AlanBaglami &baglam, int siparisNo, QWidget *parent)
    : QDialog(parent), m_baglam(baglam), m_siparisNo(siparisNo)
{
    setObjectName(QStringLiteral("frmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    resize(1240, 760);
    const TProperties *p = baglam.ayarlar;

    // Sipariş Bilgileri
    auto *bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    // The twelve caption/value pairs are laid out four to a row, giving three rows of eight grid
    // columns.
    auto *b = new QGridLayout(bilgi);
    const QList<QPair<QString, QString>> alanlar = {
        {QStringLiteral("Sipariş No"), QStringLiteral("lblSiparisNo")}, {QStringLiteral("Cari Kodu"), QStringLiteral("lblCariKodu")},
        {QStringLiteral("Cari İsim"), QStringLiteral("lblCariIsim")}, {QStringLiteral("Tarih"), QStringLiteral("lblTarih")},
        {QStringLiteral("Plasiyer"), QStringLiteral("lblPlasiyer")}, {QStringLiteral("Plasiyer Kodu"), QStringLiteral("lblPlasiyerKodu")},
        {QStringLiteral("Sevkiyat Tipi"), QStringLiteral("lblSevkiyatTipi")}, {QStringLiteral("Sevk"), QStringLiteral("lblSevk")},
        {QStringLiteral("Şube"), QStringLiteral("lblSube")}, {QStringLiteral("Depo"), QStringLiteral("lblDepo")},
        {QStringLiteral("Adres"), QStringLiteral("lblAdres")}, {QStringLiteral("Not:"), QStringLiteral("lblNot")}};
    for (int i = 0; i < alanlar.size(); ++i) {
        auto *v = new QLabel(bilgi);
        v->setObjectName(alanlar[i].second);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(110);
        // Example: i = 5 ("Plasiyer Kodu") gives row 1 with the caption in column 2 and the value
        // in column 3; i = 11 ("Not:") ends row 2.
        const int satir = i / 4, sutun = (i % 4) * 2;
        b->addWidget(new QLabel(alanlar[i].first, bilgi), satir, sutun);
        b->addWidget(v, satir, sutun + 1);
    }

    // Lines
    m_grid = new VeriGrid(gorunum, this);
    GridKolonu sira = kodKolonu(gorunum, QStringLiteral("Sira"), QStringLiteral("SIRA"), 40);
    sira.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    // Wide enough for its footer ("Tutar 123.456,78") as well as for the price.
    GridKolonu brut = paraKolonu(gorunum, QStringLiteral("Brüt Fiyatı"), QStringLiteral("brutfiyat"), 130);
    // The footer under the gross-price column sums the "tutar" field, not brutfiyat, so it shows
    // the order amount labelled "Tutar".
    brut.ozet = {OzetTuru::Toplam, QStringLiteral("tutar"), QStringLiteral("#,##0.00"), QStringLiteral("Tutar")};
    GridKolonu miktar = kodKolonu(gorunum, QStringLiteral("Miktar"), QStringLiteral("miktar"), 60);
    miktar.editor = EditorTuru::Sayi;
    miktar.bicim = QStringLiteral("0.##");
    miktar.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu net = kodKolonu(gorunum, QStringLiteral("Net Fiyat"), QStringLiteral("netfiyat"), 120);
    net.editor = EditorTuru::Sayi;
    net.bicim = QStringLiteral(",0.000;-,0.000");
    net.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    // The net-price footer totals the discounted amount field, and the net-total footer below
    // totals "kdv_tutar" under the label KDV.
    net.ozet = {OzetTuru::Toplam, QStringLiteral("iskonto_yapilmis_tutar"), QStringLiteral("#,##0.00"), QStringLiteral("Net")};
    GridKolonu netToplam = paraKolonu(gorunum, QStringLiteral("Net Toplam"), QStringLiteral("nettoplam"), 120);
    netToplam.ozet = {OzetTuru::Toplam, QStringLiteral("kdv_tutar"), QStringLiteral("#,##0.00"), QStringLiteral("KDV")};
    GridKolonu bakiye = kodKolonu(gorunum, QStringLiteral("Stok Bakiye"), QStringLiteral("stok_bakiye"), 70);
    bakiye.editor = EditorTuru::Sayi;
    bakiye.bicim = QStringLiteral(",0.##;-,0.##");
    bakiye.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    // Final column order: Sira, seven text columns, gross price, quantity, three general
    // discounts, six line discounts, then net price, net total and stock balance.
    QList<GridKolonu> kolonlar = {sira, kodKolonu(gorunum, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 110),
                                  kodKolonu(gorunum, QStringLiteral("Ürün Adı"), QStringLiteral("stok_adi"), 200),
                                  kodKolonu(gorunum, QStringLiteral("Not"), QStringLiteral("sp_not"), 90),
                                  kodKolonu(gorunum, QStringLiteral("Marka"), QStringLiteral("marka"), 70),
                                  kodKolonu(gorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 90),
                                  kodKolonu(gorunum, QStringLiteral("Raf Kodu"), QStringLiteral("RAF_KODU"), 60), brut, miktar};
    for (int i = 1; i <= 3; ++i)
        kolonlar << oranKolonu(QStringLiteral("Genel %1 %").arg(i), QStringLiteral("genel_isk%1").arg(i));
    for (int i = 1; i <= 6; ++i)
        kolonlar << oranKolonu(QStringLiteral("İsk%1 %").arg(i), QStringLiteral("isk%1").arg(i));
    kolonlar << net << netToplam << bakiye;
    m_grid->kolonlarEkle(kolonlar);
    m_grid->altBilgiGoster(true);
    // Called for each painted cell. Returning true paints the cell light red with black text. Any
    // row whose isk4 is above 0 is coloured; an empty or unreadable isk4 reads as 0 and keeps
    // default colours.
    m_grid->model()->hucreBoyayiciAyarla([this](int satir, const GridKolonu &, QColor &arka, QColor &yazi) {
        if (satirDegeri(satir, QStringLiteral("isk4")).toDouble() <= 0)
            return false;
        arka = QColor(255, 138, 138);
        yazi = Qt::black;
        return true;
    });
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppSatir"));
    QAction *sil = m_menu->addAction(QStringLiteral("Satir Sil"));
    sil->setObjectName(QStringLiteral("mnSatirSil"));
    connect(sil, &QAction::triggered, this, &TfrmSiparisDetay::satirSil);
    // The row context menu offers only deletion, which acts on the grid's current row.
    m_grid->menuAyarla(m_menu);
    connect(m_grid, &VeriGrid::ciftTiklandi, this, [this](int satir) {
        // Negative row means the double click did not land on a data row; satirDegistir edits the
        // grid's current row.
        if (satir >= 0)
            satirDegistir();
    });

    // Alt Toplamlar
    auto *toplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    auto *t = new QFormLayout(toplam);
    for (const auto &[baslik, ad] : {std::pair{QStringLiteral("Brüt Tutar"), QStringLiteral("lblBrutTutar")},
                                     std::pair{QStringLiteral("İskonto"), QStringLiteral("lblIskonto")},
                                     std::pair{QStringLiteral("Ara Toplam"), QStringLiteral("lblAraToplam")},
                                     std::pair{QStringLiteral("KDV"), QStringLiteral("lblKdv")},
                                     std::pair{QStringLiteral("Genel Toplam"), QStringLiteral("lblGenelToplam")}}) {
        auto *v = new QLabel(toplam);
        v->setObjectName(ad);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(110);
        t->addRow(baslik, v);
    }

    // Finans
    auto *finans = new QGroupBox(QStringLiteral("Finans"), this);
    auto *f = new QFormLayout(finans);
    for (const auto &[baslik, ad] : {std::pair{QStringLiteral("Borç"), QStringLiteral("lblBorc")},
                                     std::pair{QStringLiteral("Alacak"), QStringLiteral("lblAlacak")},
                                     std::pair{QStringLiteral("Bakiye"), QStringLiteral("lblBakiye")},
                                     std::pair{QStringLiteral("PUAN"), QStringLiteral("lblPuan")}}) {
        auto *v = new QLabel(finans);
        v->setObjectName(ad);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(110);
        f->addRow(baslik, v);
    }
    // Stays disabled until yaslandirmaGostericiKur installs a callback. The handler also checks
    // the header, because a failed load leaves the dialog without one.
    m_yaslandirma = new QPushButton(QStringLiteral("Borç Yaşlandırma Listesi"), finans);
    m_yaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    m_yaslandirma->setEnabled(false);
    connect(m_yaslandirma, &QPushButton::clicked, this, [this] {
        if (m_yaslandirmaGoster && m_baslik)
            m_yaslandirmaGoster(m_baslik->cariKodu);
    });
    f->addRow(m_yaslandirma);

    // Netsis Bilgi Ekranı
    auto *erp = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    auto *e = new QFormLayout(erp);
    m_belgeNo = new QLineEdit(erp);
    m_belgeNo->setObjectName(QStringLiteral("edtNetsisSiparisNo"));
    m_belgeNo->setMaxLength(15);
    m_tarih = new QDateEdit(QDate::currentDate(), erp);
    m_tarih->setObjectName(QStringLiteral("edtNetsisTarih"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_basim = new QCheckBox(QStringLiteral("Basım"), erp);
    m_basim->setObjectName(QStringLiteral("chkBasim"));
    // With no settings the print box starts unchecked.
    m_basim->setChecked(p && p->IsPrintCheck);
    m_plasiyer = new QComboBox(erp);
    m_plasiyer->setObjectName(QStringLiteral("cmbPlasiyer"));
    m_plasiyerEtiketi = new QLabel(QStringLiteral("Plasiyer Kodu"), erp);
    // Only the first character of the configured series is used, matching the one-character limit
    // below.
    m_seri = new QLineEdit(p ? p->SeriNo.left(1) : QString(), erp);
    m_seri->setObjectName(QStringLiteral("edtSeri"));
    m_seri->setMaxLength(1);
    m_seri->setMaximumWidth(40);
    e->addRow(QStringLiteral("Sipariş No"), m_belgeNo);
    e->addRow(QStringLiteral("Tarih"), m_tarih);
    e->addRow(QStringLiteral("Seri"), m_seri);
    e->addRow(m_plasiyerEtiketi, m_plasiyer);
    e->addRow(m_basim);
    // The salesperson picker stays hidden unless IsPlasiyerChange fills it after loading.
    m_plasiyer->hide();
    m_plasiyerEtiketi->hide();

    // Cevap
    auto *cevap = new QGroupBox(QStringLiteral("Cevap"), this);
    auto *c = new QVBoxLayout(cevap);
    m_cevap = new QPlainTextEdit(cevap);
    m_cevap->setObjectName(QStringLiteral("memCevap"));
    // Caps the reply at 280 characters. Resetting the text fires textChanged again, but then the
    // size is exactly 280 and nothing more happens. The cursor is moved to the end because
    // setPlainText puts it at the start.
    connect(m_cevap, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = m_cevap->toPlainText();
        if (metin.size() > 280) {
            m_cevap->setPlainText(metin.left(280));
            m_cevap->moveCursor(QTextCursor::End);
        }
    });
    c->addWidget(m_cevap);

    // Buttons
    m_aktar = new QPushButton(QStringLiteral("Netsis'e Aktar"), this);
    m_aktar->setObjectName(QStringLiteral("btnNetsiseAktar"));
    m_sil = new QPushButton(QStringLiteral("Siparişi Sil"), this);
    m_sil->setObjectName(QStringLiteral("btnSiparisiSil"));
    // With no settings the delete button is shown; otherwise the rule decides from the company
    // key.
    m_sil->setVisible(!p || kural::siparisSilGorunur(p->FCompanyBr));
    m_muhasebe = new QPushButton(QStringLiteral("Muhasebe Onay"), this);
    m_muhasebe->setObjectName(QStringLiteral("btnMuhasebeOnay"));
    m_muhasebe->setVisible(p && p->MuhasebeOnay);
    connect(m_aktar, &QPushButton::clicked, this, &TfrmSiparisDetay::netsiseAktar);
    connect(m_sil, &QPushButton::clicked, this, &TfrmSiparisDetay::siparisiSil);
    connect(m_muhasebe, &QPushButton::clicked, this, &TfrmSiparisDetay::muhasebeOnay);

    auto *alt = new QHBoxLayout;
    alt->addWidget(toplam);
    alt->addWidget(finans);
    alt->addWidget(erp);
    // Only the reply box stretches; the other three keep their natural width.
    alt->addWidget(cevap, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_muhasebe);
    dugmeler->addWidget(m_sil);
    dugmeler->addWidget(m_aktar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(bilgi);
    l->addWidget(m_grid, 1);
    l->addLayout(alt);
    l->addLayout(dugmeler);

    // Opening: the order, then what depends on it.
    try {
        // baslikOku has already told the user why the order cannot be opened, so an early return
        // leaves m_yuklendi false.
        if (!baslikOku())
            return;
        // The header must be read first, because the balance needs the header's customer code.
        satirlariOku();
        bakiyeOku();
        puanOku();
        if (p && p->IsPlasiyerChange) {
            // Each entry stores the code as item data and shows "code - description". The order's
            // card salesperson is preselected, falling back to the first entry when its code is
            // not listed.
            for (const auto &[kod, aciklama] : SiparisDetayDeposu(m_baglam.db).plasiyerler())
                m_plasiyer->addItem(kod + QStringLiteral(" - ") + aciklama, kod);
            const int i = m_plasiyer->findData(m_baslik->kartPlasiyerKodu);
            m_plasiyer->setCurrentIndex(i >= 0 ? i : 0);
            m_plasiyer->show();
            m_plasiyerEtiketi->show();
        }
    } catch (const db::DbError &hata) {
        // Any database error during loading is reported, and m_yuklendi stays false, so the caller
        // must not show the dialog.
        HataMesaji(QStringLiteral("Sipariş Açılamadı : ") + db::hataMetni(hata), mtDikkat, hata);
        return;
    }
    m_yuklendi = true;
}

void TfrmSiparisDetay::yaslandirmaGostericiKur(std::function<void(const QString &)> g)
{
    m_yaslandirmaGoster = std::move(g);
    // Installing an empty function disables the button again.
    m_yaslandirma->setEnabled(bool(m_yaslandirmaGoster));
}

QString TfrmSiparisDetay::alanMetni(const QString &nesneAdi) const
{
    // Returns an empty string when no label has that object name.
    const QLabel *l = findChild<QLabel *>(nesneAdi);
    return l ? l->text() : QString();
}

// Returns null for an unknown name; every caller here passes a name created in the constructor.
QLabel *TfrmSiparisDetay::deger(const QString &ad) { return findChild<QLabel *>(ad); }

QString TfrmSiparisDetay::satirDegeri(int satir, const QString &alan) const
{
    const SatirModeli *s = m_grid->satirlar();
    const int i = s->alanIndeksi(alan);
    return i < 0 || satir < 0 || satir >= s->satirSayisi() ? QString() : s->metin(satir, i);
}

// The header: false (told) when the order is gone, no longer waits or is locked.
bool TfrmSiparisDetay::baslikOku()
{
    // ilk is true only on the first read. The lock and already-transferred checks run only while
    // opening; refreshes after edits skip them.
    const bool ilk = !m_baslik;
    m_baslik = SiparisDetayDeposu(m_baglam.db).baslik(m_siparisNo);
    if (!m_baslik) {
        MesajGoster(QStringLiteral("Sipariş Açılamadı : sipariş bulunamadı (%1).").arg(m_siparisNo), mtDikkat);
        return false;
    }
    const SiparisBasligi &h = *m_baslik;
    // Example: an order already approved or locked by someone else is refused at opening and the
    // dialog never becomes usable.
    if (ilk && SiparisOnayKurallari::kilitli(h.kilitli)) {
        MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
        return false;
    }
    // Only approval states "H" and "X" may be opened; any other value means the order was already
    // sent on.
    if (ilk && h.onaylanmis != QLatin1String("H") && h.onaylanmis != QLatin1String("X")) {
        MesajGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), mtDikkat);
        return false;
    }
    deger(QStringLiteral("lblSiparisNo"))->setText(QString::number(h.siparisNo));
    deger(QStringLiteral("lblCariKodu"))->setText(h.cariKodu);
    deger(QStringLiteral("lblCariIsim"))->setText(h.cariIsim);
    deger(QStringLiteral("lblTarih"))->setText(h.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    deger(QStringLiteral("lblPlasiyer"))->setText(h.plasiyermi);
    deger(QStringLiteral("lblPlasiyerKodu"))->setText(h.plasiyerKodu);
    deger(QStringLiteral("lblNot"))->setText(h.siparisNot);
    // simplified() collapses the spaces left by empty address parts, so a missing district does
    // not leave a double space.
    deger(QStringLiteral("lblAdres"))->setText(QStringList{h.adres1, h.ilce, h.il}.join(QStringLiteral(" ")).simplified());
    deger(QStringLiteral("lblSevkiyatTipi"))->setText(kural::sevkiyatTipiMetni(h.sevkTipi));
    deger(QStringLiteral("lblSevk"))->setText(h.sevkFirma);
    deger(QStringLiteral("lblSube"))->setText(QString::number(h.subeKodu));
    deger(QStringLiteral("lblDepo"))->setText(QString::number(h.depoKodu));
    // The totals come from the database header, not from the grid, so they match what was saved.
    deger(QStringLiteral("lblBrutTutar"))->setText(para(h.brutToplam));
    deger(QStringLiteral("lblIskonto"))->setText(para(h.iskonto));
    deger(QStringLiteral("lblAraToplam"))->setText(para(h.araToplam));
    deger(QStringLiteral("lblKdv"))->setText(para(h.kdv));
    deger(QStringLiteral("lblGenelToplam"))->setText(para(h.genelToplam));
    return true;
}

void TfrmSiparisDetay::satirlariOku()
{
    SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
    SatirModeli *s = m_grid->satirlar();
    s->setArkaPlandaTamamla(false);
    // Reopens the line model for this order and loads every row now. The footer sums, the painter
    // and the empty-order check in netsiseAktar all see every line.
    s->ac(m_baglam.db, SiparisDetayDeposu::satirSql(), SiparisDetayDeposu::satirBaglamalari(m_siparisNo));
    s->tamaminiYukle();
}

void TfrmSiparisDetay::bakiyeOku()
{
    // Uses the header's kayitCariKodu, while the aging window and the transfer checks use
    // cariKodu.
    const CariBakiyesi c = SiparisDetayDeposu(m_baglam.db).cariBakiyesi(m_baslik->kayitCariKodu);
    deger(QStringLiteral("lblBorc"))->setText(para(c.borc));
    deger(QStringLiteral("lblAlacak"))->setText(para(c.alacak));
    deger(QStringLiteral("lblBakiye"))->setText(para(kural::bakiye(c.borc, c.alacak)));
}

void TfrmSiparisDetay::puanOku()
{
    const auto [net, alis] = SiparisDetayDeposu(m_baglam.db).puanToplamlari(m_siparisNo);
    // The grade is derived from the order's net and purchase totals through the margin rule, and
    // shown as text.
    deger(QStringLiteral("lblPuan"))->setText(kural::puan(kural::marj(net, alis)));
}

// After a change: the lines, the header as the database summed it, the grade.
void TfrmSiparisDetay::yenile()
{
    // Lines are reloaded before the header so both reflect the same database state. A failure
    // partway leaves later parts stale and only shows a warning.
    try {
        satirlariOku();
        baslikOku();
        puanOku();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sipariş okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}

void TfrmSiparisDetay::satirSil()
{
    const int satir = m_grid->gecerliSatir();
    // Needs a current row and the user's confirmation; declining does nothing.
    if (satir < 0 || !OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    QString hata;
    try {
        // The line is deleted by its inckeyno key; an empty value becomes 0.
        SiparisDetayDeposu(m_baglam.db).satirSil(satirDegeri(satir, QStringLiteral("inckeyno")).toInt());
    } catch (const db::DbError &e) {
        hata = db::hataMetni(e);
    }
    // The lines and totals are read again also after a failure, which is then told.
    yenile();
    // hata is set only in the catch block, so an empty text means the delete succeeded.
    if (!hata.isEmpty())
        MesajGoster(QStringLiteral("Satır silinemedi: ") + hata, mtDikkat);
}

void TfrmSiparisDetay::satirDegistir()
{
    const int satir = m_grid->gecerliSatir();
    const TProperties *p = m_baglam.ayarlar;
    // Editing lines needs settings with SiparisDegisim on; otherwise the double click is ignored.
    if (satir < 0 || !p || !p->SiparisDegisim)
        return;
    TfrmSiparisGuncelleme::Satir s;
    s.inckeyno = satirDegeri(satir, QStringLiteral("inckeyno")).toInt();
    s.stokKodu = satirDegeri(satir, QStringLiteral("stok_kodu"));
    s.stokAdi = satirDegeri(satir, QStringLiteral("stok_adi"));
    s.stokBakiye = satirDegeri(satir, QStringLiteral("stok_bakiye"));
    // br1_payda is not a visible grid column but is read from the row model, which carries more
    // fields than it shows.
    s.koliAdedi = satirDegeri(satir, QStringLiteral("br1_payda"));
    s.brutFiyat = satirDegeri(satir, QStringLiteral("brutfiyat"));
    s.miktar = satirDegeri(satir, QStringLiteral("miktar"));
    // Copies isk1..isk6 into iskontolar[0..5]; the three general discounts are not passed on.
    for (int i = 0; i < 6; ++i)
        s.iskontolar[i] = satirDegeri(satir, QStringLiteral("isk%1").arg(i + 1));
    TfrmSiparisGuncelleme pencere(m_baglam.db, s, p->SiparisIskontoDegistiremesin, this);
    ModalCalistir(pencere);
    // The lines and totals are reread however the update window was closed, since it may already
    // have written.
    yenile();
}

void TfrmSiparisDetay::muhasebeOnay()
{
    // Only an order whose accounting state is "H" can be approved; any other state makes the
    // button do nothing.
    if (!m_baslik || m_baslik->muhasebeOnay != QLatin1String("H"))
        return;
    // When the Yaslandirma setting is on, the aging list is shown before the question so the user
    // can judge the customer's debt.
    if (m_baglam.ayarlar && m_baglam.ayarlar->Yaslandirma && m_yaslandirmaGoster)
        m_yaslandirmaGoster(m_baslik->cariKodu);
    if (!OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    try {
        SiparisDetayDeposu(m_baglam.db).muhasebeOnay(m_siparisNo);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sipariş onaylanamadı: ") + db::hataMetni(e), mtDikkat, e);
        return;
    }
    // Closing with accept tells the caller the order changed.
    accept();
}

void TfrmSiparisDetay::siparisiSil()
{
    // Repeats the button's visibility rule, so calling this directly cannot bypass it. With no
    // settings deletion is allowed.
    if (m_baglam.ayarlar && !kural::siparisSilGorunur(m_baglam.ayarlar->FCompanyBr))
        return;
    if (!OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
        return;
    try {
        SiparisDetayDeposu(m_baglam.db).siparisSil(m_siparisNo);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sipariş silinemedi: ") + db::hataMetni(e), mtDikkat, e);
        return;
    }
    accept();
}

void TfrmSiparisDetay::netsiseAktar()
{
    if (!m_baslik)
        return;
    const TProperties *p = m_baglam.ayarlar;
    // With accounting approval enabled, an order still at "H" must be approved before transfer.
    if (p && p->MuhasebeOnay && m_baslik->muhasebeOnay == QLatin1String("H")) {
        MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), mtDikkat);
        return;
    }
    if (m_grid->satirlar()->satirSayisi() == 0) {
        MesajGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), mtDikkat);
        return;
    }
    // An invalid document number only moves focus to the field; this method shows no message for
    // it.
    if (!kural::belgeNoGecerli(m_belgeNo->text())) {
        m_belgeNo->setFocus();
        return;
    }
    if (m_baslik->cariKodu.isEmpty()) {
        MesajGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), mtDikkat);
        return;
    }
    // Declining here closes the whole dialog with reject, not just the question.
    if (!OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        reject();
        return;
    }
    // Checked after the confirmation, so the user is asked first and only then told that no
    // transfer function is installed.
    if (!m_aktarici) {
        MesajGoster(QStringLiteral("Netsis aktarımı bu kurulumda tanımlı değil."), mtUyari);
        return;
    }
    SiparisAktarimTalebi t;
    t.siparisNo = m_siparisNo;
    t.belgeNo = m_belgeNo->text();
    t.tarih = m_tarih->date();
    // Sends the selected salesperson code when the picker is visible or the setting is on,
    // otherwise an empty code.
    t.plasiyerKodu = m_plasiyer->isVisible() || (p && p->IsPlasiyerChange) ? m_plasiyer->currentData().toString()
                                                                           : QString();
    t.seri = m_seri->text();
    t.cevap = m_cevap->toPlainText();
    t.basim = m_basim->isChecked();
    // Runs synchronously; its state picks the outcome below.
    const SiparisAktarimCevabi c = m_aktarici(t);
    switch (c.durum) {
    // Success fills in the returned document number and closes with accept, optionally after
    // offering the delivery-note conversion for the header's kayitCariKodu.
    case SiparisAktarimCevabi::Aktarildi:
        if (!c.belgeNo.isEmpty())
            m_belgeNo->setText(c.belgeNo);
        // The order's open lines into a delivery note, when the company works that way.
        if (p && p->IsIrsaliye && m_irsaliyelestir
            && OnayAl(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")))
            m_irsaliyelestir(m_baslik->kayitCariKodu);
        accept();
        return;
    // A refusal also closes with accept, after showing any document number returned.
    case SiparisAktarimCevabi::Reddedildi:
        if (!c.belgeNo.isEmpty())
            m_belgeNo->setText(c.belgeNo);
        accept();
        return;
    // On failure the dialog stays open, so the user can correct the fields and try again.
    case SiparisAktarimCevabi::Basarisiz:
        if (!c.belgeNo.isEmpty())
            m_belgeNo->setText(c.belgeNo);
        return;
    // A stopped transfer leaves the dialog and its fields untouched.
    case SiparisAktarimCevabi::Durduruldu:
        return;
    }
}
