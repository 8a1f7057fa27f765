/*
 * Edits one customer visit and the collections recorded against it. ac must run before the window
 * is shown: it loads the visit or prepares a new one, then reads the collection rows, and the
 * caller shows the window only when ac answers true. Kaydet inserts a collection and Kayıt Sil
 * deletes the current row; each rereads the grid, and every reread recomputes the count, total and
 * average due date in the status labels. The visit itself is written when the dialog closes
 * through done, and a failed write keeps the dialog open.
 */
#include "finance/TfrmTahsilat.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "finance/OrtalamaVadeHesabi.h"
#include "finance/YaslandirmaRaporu.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace grid;

namespace {

const QString gorunum = QStringLiteral("grdTahsilatFormView");

void hataSoyle(const db::DbError &e)
{
    HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
}

} // namespace

const QStringList &TfrmTahsilat::tahsilatSekilleri()
{
    // A function-local static list. Its order fills the combo, and its first entry becomes the
    // form's method after every reset.
    static const QStringList s{QStringLiteral("Nakit"),  QStringLiteral("Çek"),     QStringLiteral("Senet"),
                               QStringLiteral("Havale"), QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"),
                               QStringLiteral("Virman")};
    return s;
}

bool TfrmTahsilat::vadeSorulur(const QString &sekil)
{
    // Cheques and notes need a due date, and so does any text typed into the editable combo that
    // is not in the list. For example, 'Havale' answers false while a typed 'Kredi' answers true.
    return sekil == QStringLiteral("Çek") || sekil == QStringLiteral("Senet") || !tahsilatSekilleri().contains(sekil);
}

TfrmTahsilat::TfrmTahsilat(const AlanBaglami &baglam, const QString &fCariKod, const QString &fCariIsim,
                           const QDate &fdate, QWidget *parent)
    : QDialog(parent), m_baglam(baglam), m_cariKod(fCariKod), m_cariIsim(fCariIsim), m_tarih(fdate),
      m_kod(new QLineEdit(fCariKod, this)), m_isim(new QLineEdit(fCariIsim, this)), m_giris(new QDateTimeEdit(this)),
      m_cikis(new QDateTimeEdit(this)), m_notlar(new QLineEdit(this)), m_sekil(new QComboBox(this)),
      m_vade(new QDateEdit(QDate::currentDate(), this)), m_miktar(new QDoubleSpinBox(this)), m_not(new QLineEdit(this)),
      m_kaydet(new QPushButton(QStringLiteral("Kaydet"), this)), m_grid(new VeriGrid(gorunum, this)),
      m_adet(new QLabel(this)), m_toplam(new QLabel(this)), m_ortalama(new QLabel(this))
{
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
    m_kod->setObjectName(QStringLiteral("fCariKod"));
    m_isim->setObjectName(QStringLiteral("fCariIsim"));
    m_kod->setReadOnly(true);
    m_isim->setReadOnly(true);
    m_giris->setObjectName(QStringLiteral("edtGirisTarih"));
    m_giris->setReadOnly(true);
    m_cikis->setObjectName(QStringLiteral("edtCikisTarih"));
    for (QDateTimeEdit *t : {m_giris, m_cikis})
        t->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    m_notlar->setObjectName(QStringLiteral("edtNotlar"));
    m_sekil->setObjectName(QStringLiteral("cmbTahsilatSekli"));
    m_sekil->setEditable(true);
    // Free text can be typed and saved as the method, but it is never added to the combo's items.
    m_sekil->setInsertPolicy(QComboBox::NoInsert);
    m_sekil->addItems(tahsilatSekilleri());
    m_vade->setObjectName(QStringLiteral("edtTahsilatVade"));
    m_vade->setCalendarPopup(true);
    m_vade->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_miktar->setObjectName(QStringLiteral("edtTahsilatMiktar"));
    m_miktar->setLocale(SayiBicimi::turkce());
    m_miktar->setDecimals(2);
    // Negative amounts are accepted; kaydet refuses only an amount that rounds to zero kuruş.
    m_miktar->setRange(-999999999999.99, 999999999999.99);
    m_miktar->setGroupSeparatorShown(true);
    m_miktar->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_miktar->setAlignment(Qt::AlignRight);
    m_not->setObjectName(QStringLiteral("edtTahsilatNot"));
    m_kaydet->setObjectName(QStringLiteral("btnTahsilatKaydet"));
    // None of the window's buttons is auto-default, so Enter in an input box presses no button.
    m_kaydet->setAutoDefault(false);
    connect(m_sekil, &QComboBox::currentTextChanged, this, &TfrmTahsilat::sekilDegisti);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { kaydet(); });

    GridKolonu vade = kodKolonu(gorunum, QStringLiteral("Vade"), QStringLiteral("TL_VADE"), 90);
    vade.editor = EditorTuru::Tarih;
    m_grid->kolonlarEkle({kodKolonu(gorunum, QStringLiteral("Tahsilat Şekli"), QStringLiteral("TL_TAHSILATSEKLI"), 120),
                          vade, paraKolonu(gorunum, QStringLiteral("Tutar"), QStringLiteral("TL_MIKTAR"), 110),
                          kodKolonu(gorunum, QStringLiteral("Not"), QStringLiteral("TL_NOT"), 250),
                          kodKolonu(gorunum, QStringLiteral("Kaydeden"), QStringLiteral("TL_KAYDEDEN"), 80)});
    // Sorting is off, so rows stay in the TL_INCKEYNO order of tahsilatlarSql.
    m_grid->siralamaAcik(false);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ppTahsilat"));
    QAction *silEylemi = menu->addAction(QStringLiteral("Kayıt Sil"));
    silEylemi->setObjectName(QStringLiteral("mnKayitSil"));
    connect(silEylemi, &QAction::triggered, this, [this] { sil(); });
    m_grid->menuAyarla(menu);

    auto *ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Cari Kod"), this), 0, 0);
    ust->addWidget(m_kod, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Cari İsim"), this), 0, 2);
    ust->addWidget(m_isim, 0, 3, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("Giriş Tarih"), this), 1, 0);
    ust->addWidget(m_giris, 1, 1);
    ust->addWidget(new QLabel(QStringLiteral("Çıkış Tarih"), this), 1, 2);
    ust->addWidget(m_cikis, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("Notlar"), this), 2, 0);
    ust->addWidget(m_notlar, 2, 1, 1, 5);
    ust->setColumnStretch(5, 1);

    auto *girdi = new QHBoxLayout;
    girdi->addWidget(new QLabel(QStringLiteral("Tahsilat Şekli"), this));
    girdi->addWidget(m_sekil);
    girdi->addWidget(new QLabel(QStringLiteral("Vade"), this));
    girdi->addWidget(m_vade);
    girdi->addWidget(new QLabel(QStringLiteral("Tutar"), this));
    girdi->addWidget(m_miktar);
    girdi->addWidget(new QLabel(QStringLiteral("Not"), this));
    girdi->addWidget(m_not, 1);
    girdi->addWidget(m_kaydet);

    auto *yaslandirmaDugmesi = new QPushButton(QStringLiteral("Yaşlandirma"), this);
    yaslandirmaDugmesi->setObjectName(QStringLiteral("btnYaslandirma"));
    yaslandirmaDugmesi->setAutoDefault(false);
    connect(yaslandirmaDugmesi, &QPushButton::clicked, this, &TfrmTahsilat::yaslandirma);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    m_adet->setObjectName(QStringLiteral("lblBelgeAdedi"));
    m_toplam->setObjectName(QStringLiteral("lblToplam"));
    m_ortalama->setObjectName(QStringLiteral("lblOrtalamaVade"));
    auto *durum = new QHBoxLayout;
    for (QLabel *e : {m_adet, m_toplam, m_ortalama}) {
        e->setFrameShape(QFrame::StyledPanel);
        durum->addWidget(e);
    }
    durum->addStretch(1);
    durum->addWidget(yaslandirmaDugmesi);
    durum->addWidget(tamam);

    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addLayout(girdi);
    l->addWidget(m_grid, 1);
    l->addLayout(durum);
    resize(820, 460);
}

int TfrmTahsilat::tahsilatAdedi() const
{
    return m_grid->satirlar()->satirSayisi();
}

void TfrmTahsilat::sekilDegisti(const QString &sekil)
{
    // A method without a due date gets today in a disabled box, so its saved vade is the entry
    // day. Choosing 'Nakit' sets and locks the date; choosing 'Çek' unlocks it and keeps the date
    // shown.
    const bool acik = vadeSorulur(sekil);
    if (!acik)
        m_vade->setDate(QDate::currentDate());
    m_vade->setEnabled(acik);
}

void TfrmTahsilat::girdiyiSifirla()
{
    // Both the index and the edit text are set, because typed free text would otherwise stay in
    // the editable combo. sekilDegisti is called directly because when the text does not change,
    // no signal fires.
    m_sekil->setCurrentIndex(0);
    m_sekil->setEditText(tahsilatSekilleri().first());
    sekilDegisti(m_sekil->currentText());
    m_miktar->setValue(0);
    m_not->clear();
    m_sekil->setFocus();
}

bool TfrmTahsilat::ac()
{
    const QDate bugun = QDate::currentDate();
    try {
        // The visit of the requested day is tried first.
        std::optional<ZiyaretKaydi> z = TahsilatDeposu::ziyaretOku(m_baglam.db, m_cariKod, m_tarih);
        // A new visit is today's; when today's is recorded already, that one is edited.
        if (!z && m_tarih != bugun)
            z = TahsilatDeposu::ziyaretOku(m_baglam.db, m_cariKod, bugun);
        if (z) {
            m_ziyaret = *z;
            m_yeni = false;
        } else {
            const QDateTime simdi = QDateTime::currentDateTime();
            // A new visit is dated today, with arrival and departure both set to now and no notes.
            m_ziyaret = {m_cariKod, bugun, simdi, simdi, QString()};
            m_yeni = true;
        }
    } catch (const db::DbError &e) {
        hataSoyle(e);
        return false;
    }
    m_giris->setDateTime(m_ziyaret.giris);
    // A stored visit with no departure shows the current time, and that value is what gets written
    // at close.
    m_cikis->setDateTime(m_ziyaret.cikis.isValid() ? m_ziyaret.cikis : QDateTime::currentDateTime());
    m_notlar->setText(m_ziyaret.notlar);
    girdiyiSifirla();
    // Collections are read for m_tarih, the day passed in, even when the visit in use is today's.
    return tahsilatlariOku();
}

bool TfrmTahsilat::tahsilatlariOku()
{
    try {
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        m_grid->satirlar()->ac(m_baglam.db, TahsilatDeposu::tahsilatlarSql(),
                               TahsilatDeposu::tahsilatBaglari(m_cariKod, m_tarih));
        // Every row is loaded, so the status labels computed next cover the whole day.
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        hataSoyle(e);
        // The labels are refreshed on failure too, from whatever rows the model holds.
        durumuGuncelle();
        return false;
    }
    durumuGuncelle();
    return true;
}

void TfrmTahsilat::durumuGuncelle()
{
    const SatirModeli *s = m_grid->satirlar();
    const int miktar = s->alanIndeksi(QStringLiteral("TL_MIKTAR"));
    const int vade = s->alanIndeksi(QStringLiteral("TL_VADE"));
    qint64 toplam = 0;
    QList<OrtalamaVadeHesabi::Kalem> kalemler;
    for (int i = 0; i < s->satirSayisi(); ++i) {
        qint64 tam = 0;
        int olcek = 0;
        // Rows whose amount text does not parse are left out of the total and the average, but
        // Belge Adedi still counts them.
        if (!ondalikCoz(s->metin(i, miktar), tam, olcek))
            continue;
        // Scales the parsed integer to exactly two decimals. For example, 125 at scale 1 becomes
        // 1250 kuruş, and 12345 at scale 3 becomes 1234, dropping the third decimal.
        for (; olcek < 2; ++olcek)
            tam *= 10;
        for (; olcek > 2; --olcek)
            tam /= 10;
        toplam += tam;
        kalemler.append({s->deger(i, vade).toDate(), tam});
    }
    // Built once: group separators and two decimals, with a leading minus for negatives.
    static const SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
    const QDate bugun = QDate::currentDate();
    // Collections adding up to 0 have no average.
    const std::optional<int> gun = OrtalamaVadeHesabi::ortalamaGun(bugun, kalemler);
    m_adet->setText(QStringLiteral("Belge Adedi ") + QString::number(s->satirSayisi()));
    m_toplam->setText(QStringLiteral("Toplam ") + para.bicimleOndalik(toplam, 2));
    // The average due date is today moved by the computed day count. With no average, the label
    // shows only its caption.
    m_ortalama->setText(QStringLiteral("Ortalama Vade ")
                        + (gun ? bugun.addDays(*gun).toString(QStringLiteral("dd.MM.yyyy")) : QString()));
}

QString TfrmTahsilat::durumMetni() const
{
    // Reads the labels, so the text reflects the last durumuGuncelle.
    return m_adet->text() + QStringLiteral(" | ") + m_toplam->text() + QStringLiteral(" | ") + m_ortalama->text();
}

bool TfrmTahsilat::kaydet()
{
    // Commits any text still being typed so that value() sees it.
    m_miktar->interpretText();
    // Rounded to whole kuruş, so 12.34 gives 1234. A zero amount gives 0 and is refused with focus
    // back in the box.
    const qint64 kurus = std::llround(m_miktar->value() * 100);
    if (kurus == 0) {
        m_miktar->setFocus();
        return false;
    }
    TahsilatKaydi t;
    t.cariKodu = m_cariKod;
    // The collection is dated today, whatever day the window was opened for.
    t.tarih = QDate::currentDate();
    t.sekil = m_sekil->currentText().trimmed();
    t.vade = m_vade->date();
    t.miktarKurus = kurus;
    t.notu = m_not->text();
    // The recorder is the user's PlasiyerKodu, or empty when there is no user.
    t.kaydeden = m_baglam.kullanici ? m_baglam.kullanici->PlasiyerKodu : QString();
    // A blank method is refused. The amount is checked first, so when both are wrong, focus goes
    // to the amount.
    if (t.sekil.isEmpty()) {
        m_sekil->setFocus();
        return false;
    }
    try {
        TahsilatDeposu::tahsilatEkle(m_baglam.db, t);
    } catch (const db::DbError &e) {
        hataSoyle(e);
        return false;
    }
    // Input is cleared only after a successful insert, so a failed insert keeps the typed values.
    girdiyiSifirla();
    tahsilatlariOku();
    return true;
}

bool TfrmTahsilat::sil()
{
    const int satir = m_grid->gecerliSatir();
    const SatirModeli *s = m_grid->satirlar();
    // Nothing can be deleted without rows or a current row.
    if (s->satirSayisi() == 0 || satir < 0)
        return false;
    if (!OnayAl(QStringLiteral("Kayıt silinecek eminmisiniz..")))
        return false;
    // The key comes from TL_INCKEYNO. The grid does not show that column, but the model holds it
    // from SELECT *.
    const int anahtar = static_cast<int>(s->sayi(satir, s->alanIndeksi(QStringLiteral("TL_INCKEYNO"))));
    bool silindi = false;
    try {
        silindi = TahsilatDeposu::tahsilatSil(m_baglam.db, anahtar);
    } catch (const db::DbError &e) {
        hataSoyle(e);
        return false;
    }
    // False means no row went. The user is told, and the grid is reread either way so it matches
    // the table.
    if (!silindi)
        MesajGoster(QStringLiteral("Kayıt silinemedi: başka bir kullanıcı silmiş ya da bu kayıt için yetkiniz yok."),
                    mtDikkat);
    tahsilatlariOku();
    return silindi;
}

void TfrmTahsilat::yaslandirma()
{
    // Shows the ageing report for this customer, passing an invalid QDate.
    YaslandirmaRaporu::gosterHataSoyle(m_baglam, m_cariKod, QDate(), this);
}

bool TfrmTahsilat::kapanisIsle()
{
    // A new visit with no collections is written only after confirmation. Declining answers true,
    // so the window closes without writing anything.
    if (m_yeni && tahsilatAdedi() == 0 && !OnayAl(QStringLiteral("Ziyaret kaydı oluşturulsun mu?")))
        return true;
    // Departure and notes come from the boxes at close; the arrival stays as loaded, or as set in
    // ac.
    m_ziyaret.cikis = m_cikis->dateTime();
    m_ziyaret.notlar = m_notlar->text();
    try {
        TahsilatDeposu::ziyaretYaz(m_baglam.db, m_ziyaret, m_yeni,
                                   m_baglam.kullanici ? m_baglam.kullanici->PlasiyerKodu : QString());
    } catch (const db::DbError &e) {
        hataSoyle(e);
        return false;
    }
    // After a write the visit exists, so any later write is an update.
    m_yeni = false;
    return true;
}

void TfrmTahsilat::done(int sonuc)
{
    // accept, reject and the close button all end here. kapanisIsle runs on each attempt until it
    // succeeds once, and a failed write returns without closing so the user can retry.
    if (!m_kapaniyor) {
        if (!kapanisIsle())
            return;
        // Set after success, so a later done call does not write the visit twice.
        m_kapaniyor = true;
    }
    QDialog::done(sonuc);
}
