/*
 * Provides the frameless dialog that adds a product to the basket or updates an existing basket
 * line. kur builds a product panel (prices, stock-state icons, picture) and an entry panel
 * (quantity, pocket discount, price, special price, note, points), then sets the texts for
 * new-versus-update mode. The discount and price boxes are linked so editing one recomputes the
 * other from the product's net price. sepeteEkle checks the quantity in two stages, around an
 * optional carton round-up, before writing through m_depo; a vanished line switches the dialog to
 * new mode. The outer frame takes mouse events so the window can be dragged.
 */
#include "orders/TfrmSiparisEkle.h"

#include "common/db/DbError.h"
#include "common/grid/GridDelegeleri.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/StokGostergeleri.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "orders/MiktarKurallari.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Fixed caption width, so the value column of every row starts at the same x position.
constexpr int kEtiketGenisligi = 130;
const QString kKirmizi = QStringLiteral("background-color: red; color: white;");

QString tlMetni(double tutar)
{
    // Function-local static, built once and shared by all price labels.
    static const grid::SayiBicimi bicim(QStringLiteral(",0.00 TL;-,0.00 TL"));
    return bicim.bicimle(tutar);
}

// One labelled line of the dialog; hiding the line hides its caption too.
QWidget *satir(QVBoxLayout *yerlesim, const QString &ad, const QString &baslik, QWidget *alan)
{
    // The row widget takes the panel name and its caption the same name plus "Baslik". Code that
    // needs the caption later finds it by that name.
    auto *w = new QWidget;
    w->setObjectName(ad);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *etiket = new QLabel(baslik, w);
    etiket->setObjectName(ad + QStringLiteral("Baslik"));
    etiket->setFixedWidth(kEtiketGenisligi);
    l->addWidget(etiket);
    // The field is moved into the row widget, so callers may pass a widget without a parent.
    alan->setParent(w);
    l->addWidget(alan, 1);
    yerlesim->addWidget(w);
    return w;
}

QLabel *deger(const QString &ad, const QString &metin)
{
    auto *l = new QLabel(metin);
    l->setObjectName(ad);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel *durumIkonu(const QString &ad, const QString &kod)
{
    auto *l = new QLabel;
    l->setObjectName(ad);
    // The raw code is kept in the "durumKodu" property. The icon lookup uses the trimmed code, and
    // an unknown code leaves the label without a picture.
    l->setProperty("durumKodu", kod);
    const QIcon ikon = grid::stokDurumIkonlari().value(kod.trimmed());
    if (!ikon.isNull())
        l->setPixmap(ikon.pixmap(16, 16));
    l->setMinimumSize(20, 20);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(const AlanBaglami &baglam, const TStokBilgi &bilgi,
                                 const AramaKolonGorunumu &kolonlar, QWidget *parent, std::optional<double> miktar)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_baglam(baglam), m_bilgi(bilgi), m_depo(baglam.db)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    // Set before kur builds the widgets, so number boxes under this dialog use Turkish decimal and
    // group separators.
    setLocale(grid::SayiBicimi::turkce());
    kur(kolonlar);
    // A positive quantity given by the caller replaces the starting quantity that girisAlani
    // filled in; zero or negative keeps that start.
    if (miktar && *miktar > 0)
        m_miktar->setText(MiktarKurallari::metin(*miktar));
}

void TfrmSiparisEkle::kur(const AramaKolonGorunumu &kolonlar)
{
    const TProgramUser *u = m_baglam.kullanici;
    const bool plasiyer = u && u->Plasiyermi == QLatin1String("E");
    // Computed before either panel is built, because both read it: the stock-code caption and the
    // discount and price rows depend on it.
    m_iskontoGorunur = SiparisEkleKurallari::iskontoAlaniGorunur(m_bilgi, plasiyer, u && u->CepIsk);

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_dis = new QFrame(this);
    m_dis->setObjectName(QStringLiteral("pnlDis"));
    m_dis->setFrameShape(QFrame::Box);
    m_dis->setLineWidth(1);
    // With no window frame, dragging is handled by eventFilter on this outer frame.
    m_dis->installEventFilter(this);
    kok->addWidget(m_dis);

    auto *ic = new QVBoxLayout(m_dis);
    m_baslik = new QLabel(m_dis);
    m_baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = m_baslik->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    m_baslik->setFont(f);
    ic->addWidget(m_baslik);
    ic->addWidget(urunAlani(kolonlar));
    ic->addWidget(girisAlani());

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    m_iptal = new QPushButton(QStringLiteral("İptal"), m_dis);
    m_iptal->setObjectName(QStringLiteral("btnIptal"));
    // Only the add button is default, so Enter in the quantity field writes the line instead of
    // cancelling.
    m_iptal->setAutoDefault(false);
    m_ekle = new QPushButton(m_dis);
    m_ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
    m_ekle->setDefault(true);
    dugmeler->addWidget(m_iptal);
    dugmeler->addWidget(m_ekle);
    ic->addLayout(dugmeler);
    connect(m_iptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ekle, &QPushButton::clicked, this, [this] { sepeteEkle(); });

    kipiUygula();
    setMinimumWidth(460);
}

QWidget *TfrmSiparisEkle::urunAlani(const AramaKolonGorunumu &kolonlar)
{
    auto *alan = new QFrame;
    alan->setObjectName(QStringLiteral("pnlUrun"));
    alan->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(alan);

    QWidget *kod = satir(l, QStringLiteral("pnlStokKodu"), QStringLiteral("Stok Kodu  :"),
                         deger(QStringLiteral("lblStokKodu"), m_bilgi.StokKodu));
    // Found by the name satir gives captions, so the caption can carry the discount limit, e.g.
    // "Stok Kodu  : (15)".
    m_stokKoduBaslik = kod->findChild<QLabel *>(QStringLiteral("pnlStokKoduBaslik"));
    if (m_iskontoGorunur)
        m_stokKoduBaslik->setText(QStringLiteral("Stok Kodu  : (") + SiparisEkleKurallari::sayi(m_bilgi.IskontoKisit)
                                  + QLatin1Char(')'));
    satir(l, QStringLiteral("pnlStokAdi"), QStringLiteral("Stok Adı  :"), deger(QStringLiteral("lblStokAdi"), m_bilgi.StokAdi));
    satir(l, QStringLiteral("pnlListeFiyati"), QStringLiteral("Liste Fiyatı  :"),
          deger(QStringLiteral("lblListeFiyati"), tlMetni(m_bilgi.ListeFiat)))->setVisible(kolonlar.listeFiyati);
    satir(l, QStringLiteral("pnlNetFiyati"), QStringLiteral("Net Fiyatı  :"),
          deger(QStringLiteral("lblNetFiyati"), tlMetni(m_bilgi.NetFiat)))->setVisible(kolonlar.netFiyat);
    satir(l, QStringLiteral("pnlKdvliNetFiyati"), QStringLiteral("KDV'li Net Fiyatı  :"),
          deger(QStringLiteral("lblKdvliNetFiyati"), tlMetni(m_bilgi.KdvliNetFiyat)))->setVisible(kolonlar.kdvliNetFiyat);

    // One state icon per warehouse under the search grid's captions; the factory's only when
    // it has stock.
    auto *durumlar = new QWidget;
    auto *d = new QHBoxLayout(durumlar);
    d->setContentsMargins(0, 0, 0, 0);
    const QStringList kodlar = {m_bilgi.StokDurum, m_bilgi.StokDurum1, m_bilgi.StokDurum2};
    // The first warehouse icon is always shown; the second and third follow the search grid's
    // column visibility. Index i gives the name suffix: "", "1", "2".
    const bool gorunur[3] = {true, kolonlar.depo2, kolonlar.depo3};
    for (int i = 0; i < 3; ++i) {
        if (!gorunur[i])
            continue;
        const QString n = i == 0 ? QString() : QString::number(i);
        auto *baslik = new QLabel(kolonlar.depoBasliklari.value(i), durumlar);
        baslik->setObjectName(QStringLiteral("lblDepo") + n);
        QLabel *ikon = durumIkonu(QStringLiteral("imgDurum") + n, kodlar.at(i));
        // The first warehouse's code is compared after trimming, so padded codes from the database
        // still get the red background.
        if (i == 0 && kodlar.at(0).trimmed() == QLatin1String("5YOK"))
            ikon->setStyleSheet(kKirmizi);
        d->addWidget(baslik);
        d->addWidget(ikon);
    }
    // The factory entry appears only when its column is shown and FabrikaDurum is exactly 1, and
    // then always with the fixed code given here.
    if (kolonlar.fabrika && m_bilgi.FabrikaDurum == 1) {
        auto *baslik = new QLabel(kolonlar.fabrikaBasligi, durumlar);
        baslik->setObjectName(QStringLiteral("lblFabrika"));
        d->addWidget(baslik);
        d->addWidget(durumIkonu(QStringLiteral("imgFabrika"), QStringLiteral("3TOP")));
    }
    d->addStretch();
    satir(l, QStringLiteral("pnlStokDurumu"), QStringLiteral("Stok Durumu  :"), durumlar);

    satir(l, QStringLiteral("pnlMinSiparis"), QStringLiteral("Min.Sip. Adedi  :"),
          deger(QStringLiteral("lblMinSiparis"), QString::number(m_bilgi.MinSiparis)));
    satir(l, QStringLiteral("pnlKoli"), QStringLiteral("Koli Adedi:"),
          deger(QStringLiteral("lblKoliAdedi"), QString::number(m_bilgi.KoliAdedi)))->setVisible(m_bilgi.KoliAdedi > 1);

    // The picture panel: the product's first picture (the mark when it cannot be read); a
    // click opens the picture window.
    m_resim = new QToolButton;
    m_resim->setObjectName(QStringLiteral("btnResim"));
    m_resim->setIcon(grid::resimIkonu());
    m_resim->setAutoRaise(true);
    // The picture row needs both an image flag of 1 and an installed viewer. A reader is optional:
    // without one, or when it returns a null image, the button keeps the generic picture icon.
    const bool resimVar = m_bilgi.Image == 1 && static_cast<bool>(resimGosterici());
    if (resimVar && resimOkuyucu()) {
        const QImage ilk = resimOkuyucu()(m_bilgi.StokKodu);
        if (!ilk.isNull()) {
            // Scaled to fit 96x96 with its aspect ratio kept; for example, a 400x200 image becomes
            // 96x48.
            m_resim->setIcon(QIcon(QPixmap::fromImage(ilk.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
            m_resim->setIconSize(QSize(96, 96));
            m_resim->setProperty("resimGosteriliyor", true);
        }
    }
    m_resim->setToolTip(QStringLiteral("Resim"));
    connect(m_resim, &QToolButton::clicked, this, [this] {
        if (resimGosterici())
            resimGosterici()(m_bilgi.StokKodu, m_bilgi.StokAdi);
    });
    satir(l, QStringLiteral("pnlResim"), QStringLiteral("Resim"), m_resim)->setVisible(resimVar);
    return alan;
}

QWidget *TfrmSiparisEkle::girisAlani()
{
    const TProgramUser *u = m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;
    const bool plasiyer = u && u->Plasiyermi == QLatin1String("E");

    auto *alan = new QWidget;
    auto *l = new QVBoxLayout(alan);
    l->setContentsMargins(0, 0, 0, 0);

    // The quantity is checked as typed when the line is written; the unit stands beside it.
    auto *miktarKutusu = new QWidget;
    auto *mk = new QHBoxLayout(miktarKutusu);
    mk->setContentsMargins(0, 0, 0, 0);
    m_miktar = new QLineEdit(miktarKutusu);
    m_miktar->setObjectName(QStringLiteral("edtMiktar"));
    m_miktar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The starting quantity comes from the product and the MinSiparisGelsin setting, then is
    // turned into text by the quantity rules.
    m_miktar->setText(MiktarKurallari::metin(SiparisEkleKurallari::baslangicMiktari(m_bilgi, p && p->MinSiparisGelsin)));
    m_birim = new QLabel(m_bilgi.Birim.trimmed(), miktarKutusu);
    m_birim->setObjectName(QStringLiteral("lblBirim"));
    m_birim->setMinimumWidth(60);
    mk->addWidget(m_miktar, 1);
    mk->addWidget(m_birim);
    satir(l, QStringLiteral("pnlMiktar"), QStringLiteral("Miktar"), miktarKutusu);

    m_cepIsk = new QDoubleSpinBox;
    m_cepIsk->setObjectName(QStringLiteral("edtCepIsk"));
    m_cepIsk->setRange(0, 100);
    m_cepIsk->setDecimals(2);
    // Hidden discount and price rows still hold their values, and yazim sends the discount box's
    // value whether or not it is shown.
    m_cepIsk->setValue(m_bilgi.CepIsk);
    satir(l, QStringLiteral("pnlCepIsk"), QStringLiteral("Cep İskonto  :"), m_cepIsk)->setVisible(m_iskontoGorunur);
    m_fiyat = new QDoubleSpinBox;
    m_fiyat->setObjectName(QStringLiteral("edtFiyat"));
    m_fiyat->setRange(0, 1e9);
    m_fiyat->setDecimals(2);
    satir(l, QStringLiteral("pnlFiyat"), QStringLiteral("Fiyat"), m_fiyat)->setVisible(m_iskontoGorunur);
    // Called once here so the price box matches the starting discount before any edit.
    fiyatiHesapla();
    connect(m_cepIsk, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::fiyatiHesapla);
    // Each box recomputes the other only when editing finishes, not on every keystroke.
    connect(m_fiyat, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::iskontoyuHesapla);

    // Holds the stored special price of an existing line (0 for a new one), shown or not.
    m_ozelFiyat = new QDoubleSpinBox;
    m_ozelFiyat->setObjectName(QStringLiteral("edtOzelFiyat"));
    m_ozelFiyat->setRange(0, 1e9);
    m_ozelFiyat->setDecimals(2);
    // Its value is always written by yazim, even when the row is hidden for this user.
    m_ozelFiyat->setValue(m_bilgi.OzelFiyat);
    satir(l, QStringLiteral("pnlOzelFiyat"), QStringLiteral("Özel Fiyat"), m_ozelFiyat)
        ->setVisible(u && u->IsOzelFiyat);

    m_not = new QLineEdit;
    m_not->setObjectName(QStringLiteral("edtNot"));
    m_not->setMaxLength(35);
    // Cut to 35 characters to match the field limit, because setText does not shorten stored text.
    m_not->setText(m_bilgi.SatirNot.left(35));
    satir(l, QStringLiteral("pnlNot"), QStringLiteral("Not  :"), m_not)->setVisible(plasiyer || (p && p->KalemNot));

    // Points boxes: shown by the company settings; the product's points are not among the
    // facts read here, so they stay empty.
    for (const auto &[ad, baslik, gorunur] :
         {std::tuple{QStringLiteral("edtPuan"), QStringLiteral("Puan"), p && p->PuanUygulamasi},
          std::tuple{QStringLiteral("edtPuanDeger"), QStringLiteral("Puan Degeri"), p && p->PuanDeger}}) {
        auto *kutu = new QLineEdit;
        kutu->setObjectName(ad);
        kutu->setReadOnly(true);
        kutu->setFocusPolicy(Qt::NoFocus);
        // mid(3) strips the "edt" prefix, so "edtPuan" gives the row name "pnlPuan" and
        // "edtPuanDeger" gives "pnlPuanDeger".
        satir(l, QStringLiteral("pnl") + ad.mid(3), baslik, kutu)->setVisible(gorunur);
    }
    return alan;
}

void TfrmSiparisEkle::kipiUygula()
{
    const bool yeni = m_bilgi.Yeni;
    m_baslik->setText(yeni ? QStringLiteral("Sepete Ürün Ekleme") : QStringLiteral("Siparişi Güncelle"));
    m_ekle->setText(yeni ? QStringLiteral("Sepete Ekle") : QStringLiteral("Sepeti Güncelle"));
    // In update mode the quantity field stays red even when focused, marking that an existing line
    // is being changed.
    m_miktar->setStyleSheet(yeni ? QString() : QStringLiteral("QLineEdit, QLineEdit:focus { %1 }").arg(kKirmizi));
}

void TfrmSiparisEkle::fiyatiHesapla()
{
    // The price is derived from the discount percentage and the product's net price by the order
    // rules.
    m_fiyat->setValue(SiparisEkleKurallari::fiyat(m_cepIsk->value(), m_bilgi.NetFiat));
}

void TfrmSiparisEkle::iskontoyuHesapla()
{
    const auto isk = SiparisEkleKurallari::iskonto(m_fiyat->value(), m_bilgi.NetFiat);
    // When the rule returns no discount for the typed price, the discount box keeps its value.
    if (isk)
        m_cepIsk->setValue(*isk);
    // A price above the net price would be a discount below 0: the price follows the field.
    fiyatiHesapla();
}

SepetYazimi TfrmSiparisEkle::yazim(double miktar) const
{
    // Requires a logged-in user; sepeteEkle returns before calling this when there is none.
    const TProgramUser &u = *m_baglam.kullanici;
    SepetYazimi y;
    y.cariKodu = u.CariKodu;
    y.stokKodu = m_bilgi.StokKodu;
    y.miktar = miktar;
    y.plasiyermi = u.Plasiyermi;
    y.plasiyerKodu = u.PlasiyerKodu;
    y.terminalNo = u.TerninalNo;
    y.cepIsk = m_cepIsk->value();
    y.kayitId = SiparisEkleKurallari::kayitId(u);
    y.spNot = m_not->text();
    y.ozelFiyat = m_ozelFiyat->value();
    return y;
}

bool TfrmSiparisEkle::sepeteEkle()
{
    // The button is disabled while this runs and the scope guard re-enables it on every return
    // path, so a double press cannot write twice.
    m_ekle->setEnabled(false);
    const auto geriAc = qScopeGuard([this] { m_ekle->setEnabled(true); });
    if (!m_baglam.kullanici)
        return false;

    const auto miktaraDon = [this] {
        m_miktar->setFocus();
        m_miktar->selectAll();
    };
    // First check: the typed text, its unit and the company quantity limit (0 when there are no
    // settings). A rejected entry returns focus to the field with all text selected.
    const MiktarKurallari::Sonuc girilen = MiktarKurallari::denetle(
        m_miktar->text(), m_bilgi.Birim, m_baglam.ayarlar ? m_baglam.ayarlar->SiparisMiktarSiniri : 0);
    if (!girilen.kabul()) {
        miktaraDon();
        MesajGoster(girilen.mesaj, mtDikkat);
        return false;
    }
    const double miktar = girilen.miktar;
    // Whether to offer a carton round-up is decided from the accepted quantity before the product
    // rules run.
    const bool koliTamamla = SiparisEkleKurallari::koliSorulur(miktar, m_bilgi.KoliAdedi);
    const EklemeEngeli engel = SiparisEkleKurallari::denetle(m_bilgi, miktar, m_cepIsk->value(),
                                                             m_baglam.kullanici->CepIskKisit, m_iskontoGorunur);
    if (engel != EklemeEngeli::Yok) {
        // A discount-limit problem leaves focus where it is; every other problem returns focus to
        // the quantity. A plain quantity problem shows no message from here.
        if (engel != EklemeEngeli::IskontoKisiti) {
            m_miktar->setFocus();
            m_miktar->selectAll();
        }
        if (engel != EklemeEngeli::Miktar)
            MesajGoster(SiparisEkleKurallari::engelMesaji(engel, m_bilgi), mtDikkat);
        return false;
    }
    // The carton question first: the limit and the ceiling apply to what is written.
    const bool koliyeTamamla = koliTamamla && OnayAl(SiparisEkleKurallari::koliSorusu(m_bilgi));
    // Second check on the final quantity, after any round-up. A value over the limit still passes
    // but must be confirmed below.
    const MiktarKurallari::Sonuc yazilacak = SiparisEkleKurallari::yazilacakMiktar(
        miktar, koliyeTamamla, m_bilgi, m_baglam.ayarlar ? m_baglam.ayarlar->SiparisMiktarSiniri : 0);
    if (!yazilacak.kabul()) {
        miktaraDon();
        MesajGoster(yazilacak.mesaj, mtDikkat);
        return false;
    }
    if (yazilacak.durum == MiktarKurallari::Durum::SinirUstu && !OnayAl(yazilacak.mesaj)) {
        miktaraDon();
        return false;
    }

    try {
        if (m_bilgi.Yeni) {
            m_depo.ekle(yazim(yazilacak.miktar));
        } else if (m_depo.guncelle(yazim(yazilacak.miktar), m_bilgi.KayitNumarasi) == 0) {
            // Another user or an order took the line meanwhile: nothing was written.
            MesajGoster(QStringLiteral("Bu ürünün sepetteki satırı siz değiştirirken silinmiş, değişiklik kaydedilmedi. "
                                       "Ürünü sepete yeniden eklemek için \"Sepete Ekle\" düğmesine basınız."),
                        mtDikkat);
            // Turning the dialog into new mode with no record number makes the next press add a
            // fresh line instead of updating.
            m_bilgi.Yeni = true;
            m_bilgi.KayitNumarasi = 0;
            kipiUygula();
            return false;
        }
    } catch (const db::DbError &e) {
        // Any database error keeps the dialog open with the user's input intact.
        HataMesaji(QStringLiteral("Hata : ") + e.mesaj(), mtUyari, e);
        return false;
    }
    // Recorded before accept so the caller can tell that a write happened.
    m_yazildi = true;
    accept();
    return true;
}

bool TfrmSiparisEkle::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_dis) {
        if (olay->type() == QEvent::MouseButtonPress) {
            auto *e = static_cast<QMouseEvent *>(olay);
            if (e->button() == Qt::LeftButton) {
                // Stores the press point relative to the window's corner. Example: press at
                // (500,300) with the window at (400,200) gives an offset of (100,100).
                m_surukleme = e->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
        } else if (olay->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(olay);
            if (e->buttons() & Qt::LeftButton) {
                // Keeps that offset while the left button is held: moving to (520,330) puts the
                // window at (420,230).
                move(e->globalPosition().toPoint() - m_surukleme);
                return true;
            }
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmSiparisEkle::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Runs on every show, so the user can type a quantity at once and replace the starting value.
    m_miktar->setFocus();
    m_miktar->selectAll();
}
