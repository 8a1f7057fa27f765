/*
 * Builds and runs the column-settings dialog: one checkable row per switch key, plus a caption and
 * two multipliers. The flow is Ac, then yukle (reads the stored record, keeps it in m_ilk, fills
 * the widgets), then the modal run, then kaydet, which writes kayit() and runs the after-save
 * callback. kayit() starts from m_ilk, so fields the dialog does not show are written back as
 * read. The change flags exist because doldur itself fires valueChanged when it sets the spin
 * boxes; it clears them afterwards.
 */
#include "shell/TfrmKolonAyar.h"

#include "common/db/DbError.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "shell/HataIsleyici.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

QDoubleSpinBox *carpanKutusu(QWidget *ebeveyn)
{
    // Shown as ",0.00;-,0.00": two decimals, grouped, Turkish separators.
    auto *k = new QDoubleSpinBox(ebeveyn);
    // The Turkish locale gives a comma decimal mark and dot grouping in the box; stored text is
    // always written with a dot by carpanMetni.
    k->setLocale(grid::SayiBicimi::turkce());
    k->setDecimals(2);
    // Multipliers may be negative; a stored value outside this range is clamped by the spin box
    // when loaded.
    k->setRange(-99999999.99, 99999999.99);
    k->setGroupSeparatorShown(true);
    k->setButtonSymbols(QAbstractSpinBox::NoButtons);
    k->setAlignment(Qt::AlignRight);
    return k;
}

} // namespace

// The list order is the table's row order: row i switches the key in m_satirlar[i].second. 19
// fixed rows, then kl_isk1..kl_isk7, then five more, 31 rows in all.
QList<QPair<QString, QString>> TfrmKolonAyar::satirTanimlari(const QStringList &iskontoBasliklari)
{
    QList<QPair<QString, QString>> s = {
        {QStringLiteral("Resim"), QStringLiteral("kl_resim")},
        {QStringLiteral("Stok Kodu"), QStringLiteral("kl_stok_kodu")},
        {QStringLiteral("Ürün Adı"), QStringLiteral("kl_stok_adi")},
        {QStringLiteral("Marka"), QStringLiteral("kl_marka")},
        {QStringLiteral("Araç"), QStringLiteral("kl_arac")},
        {QStringLiteral("Üretici Kodu"), QStringLiteral("kl_ureticikodu")},
        {QStringLiteral("Muadil"), QStringLiteral("kl_muadil")},
        {QStringLiteral("Stok Not"), QStringLiteral("kl_stoknot")},
        {QStringLiteral("Tamamlayıcı "), QStringLiteral("kl_tamamlayici")},
        {QStringLiteral("Birim"), QStringLiteral("kl_birim")},
        {QStringLiteral("Min Sip. Adet"), QStringLiteral("kl_min_siparisadet")},
        {QStringLiteral("Koli Adet"), QStringLiteral("KL_KOLIADEDI")},
        {QStringLiteral("Stok Durumu"), QStringLiteral("kl_stok_durumu")},
        {QStringLiteral("Bakiye"), QStringLiteral("kl_bakiye")},
        {QStringLiteral("Kampanya"), QStringLiteral("kl_kampanya")},
        {QStringLiteral("Liste Fiyatı"), QStringLiteral("kl_liste_fiyati")},
        {QStringLiteral("Kampanya Fiyatı"), QStringLiteral("kl_kampanya_fiyati")},
        {QStringLiteral("Döviz Fiyatı"), QStringLiteral("kl_dovizfiat")},
        {QStringLiteral("Döviz Tipi"), QStringLiteral("kl_doviztipi")},
    };
    // value(i - 1) gives an empty caption when fewer than seven captions are passed, so the row
    // still exists but has no title.
    for (int i = 1; i <= 7; ++i)
        s.append({iskontoBasliklari.value(i - 1), QStringLiteral("kl_isk%1").arg(i)});
    s.append({QStringLiteral("Net Maliyet"), QStringLiteral("kl_net_maliyet")});
    s.append({QStringLiteral("KDV Dahil Net Maliyet"), QStringLiteral("kl_kdv_dahil_net_maliyet")});
    s.append({QStringLiteral("Sizin Fiyatınız"), QStringLiteral("kl_sizin_fiyatiniz")});
    s.append({QStringLiteral("İsk. Fiyat"), QStringLiteral("kl_isk_fiat")});
    s.append({QStringLiteral("Raf Kodu"), QStringLiteral("kl_rafkodu")});
    return s;
}

TfrmKolonAyar::TfrmKolonAyar(const QSqlDatabase &db, const KolonAyarSahibi &sahip,
                             const QStringList &iskontoBasliklari, QWidget *parent)
    : QDialog(parent), m_db(db), m_sahip(sahip), m_satirlar(satirTanimlari(iskontoBasliklari))
{
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));

    // QList::size() is qsizetype; the table takes an int.
    m_tablo = new QTableWidget(static_cast<int>(m_satirlar.size()), 1, this);
    m_tablo->horizontalHeader()->hide();
    m_tablo->horizontalHeader()->setStretchLastSection(true);
    m_tablo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tablo->verticalHeader()->setDefaultSectionSize(20);
    // Rows change only through their check boxes: no text editing and no selection highlight.
    m_tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tablo->setSelectionMode(QAbstractItemView::NoSelection);
    QStringList basliklar;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        basliklar << m_satirlar.at(i).first;
        auto *hucre = new QTableWidgetItem;
        hucre->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        hucre->setCheckState(Qt::Unchecked);
        m_tablo->setItem(i, 0, hucre);
    }
    m_tablo->setVerticalHeaderLabels(basliklar);

    auto *grup = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    m_baslik = new QLineEdit(grup);
    m_baslik->setMaxLength(100);
    m_carpan = carpanKutusu(grup);
    m_iskCarpan = carpanKutusu(grup);
    // Any change sets the flag, including the setValue calls in doldur, which is why doldur resets
    // both flags last.
    connect(m_carpan, &QDoubleSpinBox::valueChanged, this, [this] { m_carpanDegisti = true; });
    connect(m_iskCarpan, &QDoubleSpinBox::valueChanged, this, [this] { m_iskCarpanDegisti = true; });
    auto *form = new QFormLayout(grup);
    form->addRow(QStringLiteral("Başlık Adı"), m_baslik);
    form->addRow(QStringLiteral("Çarpan"), m_carpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), m_iskCarpan);

    m_kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    m_iptal = new QPushButton(QStringLiteral("İptal"), this);
    m_kaydet->setDefault(true);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { kaydet(); });
    connect(m_iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_iptal);

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(m_tablo, 1);
    yerlesim->addWidget(grup);
    yerlesim->addLayout(dugmeler);
    resize(320, 640);
}

// Case-insensitive, so "kl_koliadedi" finds the KL_KOLIADEDI row; -1 when no row has the key.
int TfrmKolonAyar::satir(const QString &anahtar) const
{
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (m_satirlar.at(i).second.compare(anahtar, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TfrmKolonAyar::yukle()
{
    std::optional<KolonAyarKaydi> kayit;
    try {
        // A database failure and a missing row are told apart: the first throws, the second
        // returns an empty optional.
        kayit = KolonAyarDeposu::oku(m_db, m_sahip);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Kolon ayarlarınız okunamadı: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    if (!kayit) {
        MesajGoster(QStringLiteral("Kolon ayarlarınız bulunamadı. Kullanıcı kaydınız eksik olabilir."), mtDikkat);
        return false;
    }
    doldur(*kayit);
    return true;
}

void TfrmKolonAyar::doldur(const KolonAyarKaydi &kayit)
{
    // m_ilk is the base that kayit() builds on and the reference for which rows hold 2.
    m_ilk = kayit;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        const int deger = kayit.deger(m_satirlar.at(i).second);
        // 2: hidden and not offered; its value goes back unchanged.
        m_tablo->setRowHidden(i, deger == 2);
        // The box is checked when anahtarAcik accepts the stored value; a hidden row still gets
        // its state set.
        m_tablo->item(i, 0)->setCheckState(anahtarAcik(deger) ? Qt::Checked : Qt::Unchecked);
    }
    m_baslik->setText(kayit.baslik);
    // The stored multiplier is text; text that is not a number reads as 0.
    m_carpan->setValue(kayit.carpan.toDouble());
    m_iskCarpan->setValue(kayit.iskCarpan.toDouble());
    m_carpanDegisti = m_iskCarpanDegisti = false;
}

QString TfrmKolonAyar::carpanMetni(const QDoubleSpinBox *alan, const QString &ilk, bool degisti)
{
    // An untouched multiplier keeps all of its stored decimals, not the two it shows.
    if (!degisti && !ilk.isEmpty())
        return ilk;
    // QString::number always uses a dot, whatever the box's locale.
    return QString::number(alan->value(), 'f', 2);
}

KolonAyarKaydi TfrmKolonAyar::kayit() const
{
    // Starting from the loaded record keeps every field this dialog does not edit.
    KolonAyarKaydi k = m_ilk;
    k.baslik = m_baslik->text();
    k.carpan = carpanMetni(m_carpan, m_ilk.carpan, m_carpanDegisti);
    k.iskCarpan = carpanMetni(m_iskCarpan, m_ilk.iskCarpan, m_iskCarpanDegisti);
    for (int i = 0; i < m_satirlar.size(); ++i) {
        const QString &anahtar = m_satirlar.at(i).second;
        // Rows stored as 2 are skipped so the 2 survives; every other row is written as exactly 1
        // or 0.
        if (m_ilk.deger(anahtar) == 2)
            continue;
        k.ayarla(anahtar, m_tablo->item(i, 0)->checkState() == Qt::Checked ? 1 : 0);
    }
    return k;
}

bool TfrmKolonAyar::kaydet()
{
    int degisen = 0;
    try {
        degisen = KolonAyarDeposu::yaz(m_db, m_sahip, kayit());
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Kolon ayarları kaydedilemedi: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    // yaz answers the number of changed rows; 0 means no row matched this owner, so the dialog
    // stays open and nothing is refreshed.
    if (degisen < 1) {
        MesajGoster(QStringLiteral("Kolon ayarları kaydedilemedi: kullanıcı kaydınız bulunamadı."), mtUyari);
        return false;
    }
    // The callback runs only after a successful write; if it throws a database error, the dialog
    // is still accepted because the data is already saved.
    if (m_kaydedildi) {
        try {
            m_kaydedildi();
        } catch (const db::DbError &e) {
            // Saved; only the grids could not follow at once.
            HataMesaji(QStringLiteral("Kolon düzeni yenilenemedi: ") + e.mesaj(), mtUyari, e);
        }
    }
    accept();
    return true;
}

bool TfrmKolonAyar::Ac(QWidget *parent, const QSqlDatabase &db, const KolonAyarSahibi &sahip,
                       const QStringList &iskontoBasliklari, const std::function<void()> &kaydedildi)
{
    // A stack dialog, destroyed when Ac returns; when loading fails it is never shown.
    TfrmKolonAyar pencere(db, sahip, iskontoBasliklari, parent);
    if (!pencere.yukle())
        return false;
    // Set after loading succeeds; only kaydet uses it.
    pencere.setKaydedildi(kaydedildi);
    // True only when kaydet accepted the dialog; İptal or closing the window rejects it.
    return ModalCalistir(pencere) == QDialog::Accepted;
}
