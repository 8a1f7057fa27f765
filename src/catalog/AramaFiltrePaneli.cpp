/*
 * Builds the search filter panel pnlSearchNew in code and keeps its lists and values. The lists
 * come from AramaDeposu over the connection that the m_baglanti callback returns, and choices
 * cascade: a vehicle brand reloads its models and a main category its sub-categories, with
 * QSignalBlocker keeping refills from starting the cascade again. kriterler and gecmisKaydi read
 * the fields; gecmisiYukle, doldur, bosalt and temizle write them; varyantAyarla shows the fields
 * that the company's variant uses. Button clicks become the panel's signals, and eventFilter turns
 * Enter in any filter field into bulIstendi.
 */
#include "catalog/AramaFiltrePaneli.h"

#include "common/db/DbError.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/StokGostergeleri.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The stock-state filter items: value, description, icon of the state it asks for.
struct DurumOgesi {
    const char *deger;
    const char *aciklama;
    const char *kod;
};
// The first item has a blank value and no caption; each icon is looked up by kod in
// grid::stokDurumIkonlari(), and the value is kept as item data, which kriterler reads as
// durumDegeri.
constexpr DurumOgesi durumOgeleri[] = {
    {" ", "", ""},
    {"S1", "Var", "1VAR"},
    {"S2", "Kritik", "2KRT"},
    {"S3", "Tedarik Sürecinde", "3YOL"},
    {"S4", "Sipariş İle", "4SU"},
    {"S5", "Yok", "5YOK"},
    {"S6", "Arayınız", "3ARA"},
    {"S7", "Mal Kabul Aşamasında", "3MAL"},
    {"S8", "Fabrikada var", "3TOP"},
};

// Every combo box and line edit of the panel gets this bold Tahoma font.
QFont editorYazisi()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    return f;
}

// A caption above its editor.
QWidget *etiketli(QWidget *parent, QLabel *etiket, QWidget *editor)
{
    // The wrapper has no margins and one pixel of spacing, so the caption sits directly above its
    // editor.
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(etiket);
    l->addWidget(editor);
    return w;
}

QComboBox *acilirListe(QWidget *parent, const QString &ad, int genislik)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(ad);
    c->setFont(editorYazisi());
    c->setMinimumWidth(genislik);
    return c;
}

QLineEdit *metinAlani(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setFont(editorYazisi());
    return e;
}

} // namespace

AramaFiltrePaneli::AramaFiltrePaneli(QWidget *parent) : QWidget(parent)
{
    kur();
}

void AramaFiltrePaneli::kur()
{
    QWidget *panel = this;
    setObjectName(QStringLiteral("pnlSearchNew"));

    m_hizliArama = metinAlani(panel, QStringLiteral("edtHizliArama"));
    m_hizliArama->setMinimumWidth(220);
    // Keeps the quick-search text upper case by Turkish rules (for example, "i" becomes "İ"). The
    // early return on text that is already upper case stops the setText below from running this
    // handler again without end, and the cursor is clamped in case the length changed.
    connect(m_hizliArama, &QLineEdit::textChanged, this, [this](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        if (buyuk == metin)
            return;
        const int yer = m_hizliArama->cursorPosition();
        m_hizliArama->setText(buyuk);
        m_hizliArama->setCursorPosition(qMin(yer, static_cast<int>(buyuk.size())));
    });

    m_aracMarka = acilirListe(panel, QStringLiteral("cmbAracMarka"), 120);
    m_model = acilirListe(panel, QStringLiteral("cmbModel"), 120);
    // Any change of the brand text clears the model list and reloads it for the new brand.
    connect(m_aracMarka, &QComboBox::currentTextChanged, this, [this] { aracMarkaDegisti(); });

    m_durum = acilirListe(panel, QStringLiteral("cmbDurum"), 150);
    for (const DurumOgesi &o : durumOgeleri) {
        const QString kod = QString::fromLatin1(o.kod);
        m_durum->addItem(grid::stokDurumIkonlari().value(kod), QString::fromUtf8(o.aciklama),
                         QString::fromLatin1(o.deger));
    }
    // Index -1 leaves no item chosen at start, so kriterler reads index -1 and an empty value
    // until the user picks a state.
    m_durum->setCurrentIndex(-1);

    m_marka = acilirListe(panel, QStringLiteral("cmbMarka"), 150);
    // Typed text never becomes a new item, and the pop-up completer matches without regard to
    // case; when editing ends, tedarikciDogrula checks the text against the list.
    m_marka->setEditable(true);
    m_marka->setInsertPolicy(QComboBox::NoInsert);
    m_marka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_marka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_marka->lineEdit(), &QLineEdit::editingFinished, this, [this] { tedarikciDogrula(); });
    m_markaEtiketi = new QLabel(QStringLiteral("Tedarikçi"), panel);
    m_markaEtiketi->setObjectName(QStringLiteral("lblTedarikci"));
    m_markaEtiketi->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_markaEtiketi->setCursor(Qt::PointingHandCursor);
    // The caption gets the filter so that a mouse release on it emits tedarikciListesiIstendi.
    m_markaEtiketi->installEventFilter(this);

    m_ana = acilirListe(panel, QStringLiteral("cmbAna"), 150);
    // The main list starts with one blank item with an empty code and nothing chosen; anaDegisti
    // ignores empty text, so neither state loads sub-categories.
    m_ana->addItem(QString(), QString());
    m_ana->setCurrentIndex(-1);
    connect(m_ana, &QComboBox::currentIndexChanged, this, [this] { anaDegisti(); });
    m_alt1 = acilirListe(panel, QStringLiteral("cmbAlt1"), 150);
    m_alt2 = acilirListe(panel, QStringLiteral("cmbAlt2"), 150);

    m_kmp = new QCheckBox(QStringLiteral("Kampanya"), panel);
    m_kmp->setObjectName(QStringLiteral("chkKmp"));
    m_yeni = new QCheckBox(QStringLiteral("Yeni Ürün"), panel);
    m_yeni->setObjectName(QStringLiteral("chkYeni"));
    m_ldYedek = new QCheckBox(QStringLiteral("Yedek Parça"), panel);
    m_ldYedek->setObjectName(QStringLiteral("chkLDYedek"));
    m_muadil = metinAlani(panel, QStringLiteral("edtMuadil"));
    m_tamamlayici = metinAlani(panel, QStringLiteral("edtTamamlayici"));
    m_orjinalKodu = metinAlani(panel, QStringLiteral("edtOrjinalKodu"));
    m_orjinalKodu->setPlaceholderText(QStringLiteral("Orjinal Kodu"));
    m_grupKodu = metinAlani(panel, QStringLiteral("edtGrupKodu"));
    m_grupKodu->setPlaceholderText(QStringLiteral("Grup Kodu"));

    auto dugme = [panel](const QString &ad, const QString &metin) {
        auto *b = new QPushButton(metin, panel);
        b->setObjectName(ad);
        b->setAutoDefault(false);
        return b;
    };
    m_btnBul = dugme(QStringLiteral("btnBul"), QStringLiteral("Bul"));
    // Only btnBul is marked as the default button; autoDefault is off on all of them.
    m_btnBul->setDefault(true);
    connect(m_btnBul, &QPushButton::clicked, this, &AramaFiltrePaneli::bulIstendi);
    m_btnTemizle = dugme(QStringLiteral("btnTemizle"), QStringLiteral("Temizle"));
    connect(m_btnTemizle, &QPushButton::clicked, this, &AramaFiltrePaneli::temizleIstendi);
    m_btnOnceki = dugme(QStringLiteral("btnOnceki"), QStringLiteral("<"));
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnOnceki->setMaximumWidth(28);
    connect(m_btnOnceki, &QPushButton::clicked, this, &AramaFiltrePaneli::oncekiIstendi);
    m_btnGorunum = dugme(QStringLiteral("btnGorunum"), QString());
    m_btnGorunum->hide();
    m_btnFirsat = dugme(QStringLiteral("btnFirsat"), QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"));
    connect(m_btnFirsat, &QPushButton::clicked, this, &AramaFiltrePaneli::firsatIstendi);

    auto etiket = [panel](const QString &metin) { return new QLabel(metin, panel); };
    auto *ust = new QHBoxLayout;
    // The quick-search column is given stretch 2 against 1 for each list.
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Hızlı Arama")), m_hizliArama), 2);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Araç Marka")), m_aracMarka), 1);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Araç Model")), m_model), 1);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Stok Durumu")), m_durum), 1);
    ust->addWidget(etiketli(panel, m_markaEtiketi, m_marka), 1);
    ust->addWidget(m_orjinalKodu);
    ust->addWidget(m_grupKodu);
    auto *alt = new QHBoxLayout;
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Ürün Ana Kategori")), m_ana), 1);
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Ürün Alt Kategori")), m_alt1), 1);
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Alt Ürün Grubu 2")), m_alt2), 1);
    alt->addWidget(m_kmp);
    alt->addWidget(m_yeni);
    alt->addWidget(m_ldYedek);
    alt->addWidget(m_muadil);
    alt->addWidget(m_tamamlayici);
    alt->addWidget(m_btnBul);
    alt->addWidget(m_btnTemizle);
    alt->addWidget(m_btnOnceki);
    alt->addWidget(m_btnGorunum);
    alt->addWidget(m_btnFirsat);
    auto *l = new QVBoxLayout(panel);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(ust);
    l->addLayout(alt);

    // The equivalent and complementary fields stay hidden; they get values only through doldur and
    // are emptied by bosalt and temizle.
    m_muadil->hide();
    m_tamamlayici->hide();
    // With Standart, none of the variant flags below is true, so the spare-part box, group code,
    // original code and opportunity button start hidden.
    varyantAyarla(AramaVaryanti::Standart);

    // Enter in any filter field searches, as on the form's default button.
    for (QWidget *w : {static_cast<QWidget *>(m_hizliArama), static_cast<QWidget *>(m_aracMarka),
                       static_cast<QWidget *>(m_model), static_cast<QWidget *>(m_durum),
                       static_cast<QWidget *>(m_marka), static_cast<QWidget *>(m_ana), static_cast<QWidget *>(m_alt1),
                       static_cast<QWidget *>(m_alt2), static_cast<QWidget *>(m_kmp), static_cast<QWidget *>(m_yeni),
                       static_cast<QWidget *>(m_ldYedek), static_cast<QWidget *>(m_orjinalKodu),
                       static_cast<QWidget *>(m_grupKodu)})
        w->installEventFilter(this);
    // The editable combo's inner line edit receives the keys itself, so it needs the filter too;
    // eventFilter checks for it to validate the supplier before a search.
    m_marka->lineEdit()->installEventFilter(this);
}

QSqlDatabase AramaFiltrePaneli::baglanti() const
{
    // Without a callback, the lists are read from a default-constructed QSqlDatabase.
    return m_baglanti ? m_baglanti() : QSqlDatabase();
}

void AramaFiltrePaneli::listeleriYukle()
{
    // Both loaders refill with signals blocked; aracMarkaYukle also leaves the model list empty
    // because no brand is chosen.
    tedarikciYukle();
    aracMarkaYukle();
    // A new login starts from the blank main-category item again.
    const QSignalBlocker b(m_ana);
    m_ana->clear();
    m_ana->addItem(QString(), QString());
    m_ana->setCurrentIndex(-1);
    // The categories are appended after the blank item, and kategorileriEkle keeps the index at
    // -1.
    anaKategoriYukle();
    altKategori2Yukle();
}

void AramaFiltrePaneli::varyantAyarla(AramaVaryanti varyant)
{
    m_varyant = varyant;
    // For example, A shows only "Yedek Parça"; B shows it together with the group code and the
    // opportunity button; C shows the group code, the original code and the opportunity button.
    const bool a = varyant == AramaVaryanti::A, b = varyant == AramaVaryanti::B, c = varyant == AramaVaryanti::C;
    m_ldYedek->setVisible(a || b);
    m_grupKodu->setVisible(b || c);
    m_orjinalKodu->setVisible(c);
    // The group code "E" lists the opportunity products only where the variant reads it.
    m_btnFirsat->setVisible(b || c);
}

// Appends caption with code as data without clearing, and restores the chosen index so that adding
// items does not select one; signals are blocked so that anaDegisti does not run. An empty result
// leaves the list untouched.
void AramaFiltrePaneli::kategorileriEkle(QComboBox *cmb, const AramaDeposu::Kategoriler &l)
{
    if (l.isEmpty())
        return;
    const QSignalBlocker b(cmb);
    const int secili = cmb->currentIndex();
    for (const auto &[kod, ad] : l)
        cmb->addItem(ad, kod);
    cmb->setCurrentIndex(secili);
}

void AramaFiltrePaneli::tedarikciYukle()
{
    // A blank first item is put before the suppliers; the remembered supplier is reset so that a
    // rejected entry falls back to empty text.
    const QStringList l = QStringList{QString()} + AramaDeposu::tedarikciler(baglanti());
    const QSignalBlocker b(m_marka);
    m_marka->clear();
    m_marka->addItems(l);
    m_marka->setCurrentIndex(-1);
    m_marka->clearEditText();
    m_sonTedarikci.clear();
}

void AramaFiltrePaneli::aracMarkaYukle()
{
    const QStringList l = QStringList{QString()} + AramaDeposu::aracMarkalari(baglanti());
    {
        const QSignalBlocker b(m_aracMarka);
        m_aracMarka->clear();
        m_aracMarka->addItems(l);
        m_aracMarka->setCurrentIndex(-1);
    }
    // The brand list was refilled with signals blocked, so the cascade is started by hand; with no
    // brand chosen, it only clears the models.
    aracMarkaDegisti();
}

void AramaFiltrePaneli::modelYukle()
{
    // Models of the current brand text, with no leading blank item, unlike the brand list.
    const QStringList l = AramaDeposu::aracModelleri(baglanti(), m_aracMarka->currentText());
    const QSignalBlocker b(m_model);
    m_model->clear();
    m_model->addItems(l);
    m_model->setCurrentIndex(-1);
}

void AramaFiltrePaneli::anaKategoriYukle()
{
    kategorileriEkle(m_ana, AramaDeposu::anaKategoriler(baglanti()));
}

void AramaFiltrePaneli::altKategoriYukle()
{
    // The sub-categories are asked for by the main item's code (its data), not its caption.
    kategorileriEkle(m_alt1, AramaDeposu::altKategoriler(baglanti(), m_ana->currentData().toString()));
}

void AramaFiltrePaneli::altKategori2Yukle()
{
    const AramaDeposu::Kategoriler l = AramaDeposu::altKategoriler2(baglanti());
    // An empty result keeps the old items of the second sub-group list; otherwise they are
    // replaced.
    if (l.isEmpty())
        return;
    const QSignalBlocker b(m_alt2);
    m_alt2->clear();
    for (const auto &[kod, ad] : l)
        m_alt2->addItem(ad, kod);
    m_alt2->setCurrentIndex(-1);
}

void AramaFiltrePaneli::anaDegisti()
{
    // A blank main category leaves the sub-category list as it is.
    if (m_ana->currentText().isEmpty())
        return;
    {
        const QSignalBlocker b(m_alt1);
        m_alt1->clear();
        m_alt1->setCurrentIndex(-1);
    }
    try {
        altKategoriYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Alt kategoriler yüklenemedi: ") + e.mesaj(), mtUyari, e);
    }
}

void AramaFiltrePaneli::aracMarkaDegisti()
{
    {
        const QSignalBlocker b(m_model);
        m_model->clear();
        m_model->setCurrentIndex(-1);
    }
    // Models are cleared first, so an empty brand leaves an empty model list.
    if (m_aracMarka->currentText().isEmpty())
        return;
    try {
        modelYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Araç modelleri yüklenemedi: ") + e.mesaj(), mtUyari, e);
    }
}

void AramaFiltrePaneli::tedarikciDogrula()
{
    // The supplier must be one of the list; a typed text that is none goes back.
    const QString metin = m_marka->currentText();
    if (metin.isEmpty()) {
        m_sonTedarikci.clear();
        return;
    }
    // MatchFixedString compares without regard to case, so typing "abc" selects "ABC", and the
    // list's own spelling is remembered.
    const int i = m_marka->findText(metin, Qt::MatchFixedString);
    if (i >= 0) {
        m_marka->setCurrentIndex(i);
        m_sonTedarikci = m_marka->itemText(i);
    } else {
        // Text that is not in the list is replaced by the last accepted supplier, which may be
        // empty.
        m_marka->setEditText(m_sonTedarikci);
    }
}

AramaKriterleri AramaFiltrePaneli::kriterler() const
{
    AramaKriterleri k;
    k.hizliArama = m_hizliArama->text();
    k.aracMarka = m_aracMarka->currentText();
    k.aracModel = m_model->currentText();
    k.durumIndeks = m_durum->currentIndex();
    k.durumDegeri = m_durum->currentData().toString();
    k.durumAciklamasi = m_durum->currentText();
    k.tedarikci = m_marka->currentText();
    k.anaIndeks = m_ana->currentIndex();
    k.anaDeger = m_ana->currentData().toString();
    k.anaMetin = m_ana->currentText();
    k.alt1Indeks = m_alt1->currentIndex();
    k.alt1Deger = m_alt1->currentData().toString();
    k.alt1Metin = m_alt1->currentText();
    k.alt2Indeks = m_alt2->currentIndex();
    k.alt2Deger = m_alt2->currentData().toString();
    k.alt2Metin = m_alt2->currentText();
    k.kampanya = m_kmp->isChecked();
    k.yeni = m_yeni->isChecked();
    k.ldYedek = m_ldYedek->isChecked();
    k.muadil = m_muadil->text();
    k.tamamlayici = m_tamamlayici->text();
    k.orjinalKodu = m_orjinalKodu->text();
    k.grupKodu = m_grupKodu->text();
    return k;
}

// The remembered set holds fewer fields than kriterler: no categories, spare-part box, equivalent
// or complementary text.
AramaGecmisKaydi AramaFiltrePaneli::gecmisKaydi() const
{
    AramaGecmisKaydi g;
    g.hizliArama = m_hizliArama->text();
    g.kampanya = m_kmp->isChecked();
    g.yeni = m_yeni->isChecked();
    g.durumIndeks = m_durum->currentIndex();
    g.tedarikci = m_marka->currentText();
    g.aracMarka = m_aracMarka->currentText();
    g.aracModel = m_model->currentText();
    g.orjinalKodu = m_orjinalKodu->text();
    g.grupKodu = m_grupKodu->text();
    return g;
}

void AramaFiltrePaneli::gecmisiYukle(const AramaGecmisKaydi &g)
{
    m_hizliArama->setText(g.hizliArama);
    m_kmp->setChecked(g.kampanya);
    m_yeni->setChecked(g.yeni);
    // The supplier text is restored without a check against the list, and it becomes the fallback
    // for tedarikciDogrula.
    m_marka->setEditText(g.tedarikci);
    m_sonTedarikci = g.tedarikci;
    // The brand's models are loaded (the cascade) before the model is chosen.
    if (m_aracMarka->currentText() != g.aracMarka) {
        const int i = m_aracMarka->findText(g.aracMarka);
        // A brand that is not in the list gives index -1, which clears the models, so the model
        // lookup below also finds nothing.
        m_aracMarka->setCurrentIndex(i);
    }
    m_model->setCurrentIndex(m_model->findText(g.aracModel));
    // The stock state is restored by position, so this depends on durumOgeleri keeping its order.
    m_durum->setCurrentIndex(g.durumIndeks);
    m_grupKodu->setText(g.grupKodu);
    m_orjinalKodu->setText(g.orjinalKodu);
}

void AramaFiltrePaneli::temizle()
{
    for (QLineEdit *e : {m_hizliArama, m_muadil, m_tamamlayici})
        e->clear();
    m_marka->setCurrentIndex(-1);
    m_marka->clearEditText();
    m_sonTedarikci.clear();
    // Clearing the brand runs aracMarkaDegisti, which empties the model list.
    m_aracMarka->setCurrentIndex(-1);
    m_grupKodu->clear();
    m_orjinalKodu->clear();
    for (QCheckBox *c : {m_kmp, m_yeni, m_ldYedek})
        c->setChecked(false);
    m_model->setCurrentIndex(-1);
    // This emits anaDegisti, which returns on empty text, so the sub-categories are cleared
    // explicitly next; the second sub-group keeps its items and only loses its choice.
    m_ana->setCurrentIndex(-1);
    m_durum->setCurrentIndex(-1);
    m_alt1->clear();
    m_alt2->setCurrentIndex(-1);
    m_model->clear();
}

void AramaFiltrePaneli::doldur(const Doldurma &d)
{
    // Only the fields that d carries are written; a brand is chosen through findText, so its
    // models load through the cascade, and a brand not in the list clears the choice.
    if (d.onceTemizle)
        temizle();
    if (d.hizliArama)
        m_hizliArama->setText(*d.hizliArama);
    if (d.tedarikci) {
        m_marka->setEditText(*d.tedarikci);
        m_sonTedarikci = *d.tedarikci;
    }
    if (d.aracMarka)
        m_aracMarka->setCurrentIndex(m_aracMarka->findText(*d.aracMarka));
    if (d.muadil)
        m_muadil->setText(*d.muadil);
    if (d.tamamlayici)
        m_tamamlayici->setText(*d.tamamlayici);
    if (d.grupKodu)
        m_grupKodu->setText(*d.grupKodu);
    if (d.orjinalKodu)
        m_orjinalKodu->setText(*d.orjinalKodu);
    if (d.kampanya)
        m_kmp->setChecked(*d.kampanya);
    if (d.yeni)
        m_yeni->setChecked(*d.yeni);
}

// Empties each of the three fields that d carries a value for, whatever that value is; other
// fields stay.
void AramaFiltrePaneli::bosalt(const Doldurma &d)
{
    if (d.muadil)
        m_muadil->clear();
    if (d.tamamlayici)
        m_tamamlayici->clear();
    if (d.grupKodu)
        m_grupKodu->clear();
}

bool AramaFiltrePaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    // The release on the caption is consumed after the signal.
    if (nesne == m_markaEtiketi && olay->type() == QEvent::MouseButtonRelease) {
        emit tedarikciListesiIstendi();
        return true;
    }
    // A double click selects the whole quick-search text instead of one word.
    if (nesne == m_hizliArama && olay->type() == QEvent::MouseButtonDblClick) {
        m_hizliArama->selectAll();
        return true;
    }
    if (olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        auto *liste = qobject_cast<QComboBox *>(nesne);
        // While a combo's pop-up is open, Enter is left to the pop-up to pick its item.
        const bool acik = liste && liste->view()->isVisible();
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && !acik) {
            // A typed supplier that is not in the list is reverted before the search reads the
            // panel.
            if (nesne == m_marka->lineEdit() || nesne == m_marka)
                tedarikciDogrula();
            // The key is consumed so the field does not handle Enter as well.
            emit bulIstendi();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
