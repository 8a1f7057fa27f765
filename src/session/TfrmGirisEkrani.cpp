/*
 * Login dialog that builds its widgets, loads the saved login values on first show, and on "Giriş"
 * checks the user through the data module. A click sets a running-attempt flag, applies the
 * "Local" choice, runs the optional update check, checks the fields and then calls
 * KullaniciGirisTest. On acceptance, girisBasarili saves the code and terminal and, for customer
 * installations, loads the customer's own account before accepting. Every close goes through
 * done(), which writes the check boxes and the remembered password once. GirisOnay and
 * SifreDegissin are left for the main window to read after the dialog closes.
 */
#include "session/TfrmGirisEkrani.h"

#include "config/TfrmPreloader.h"
#include "config/IniDosyasi.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/Sifreleme.h"
#include "config/Sistem.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/GirisResmi.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "session/TfrmTransfer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Installed by guncellemeKontroluKur. An empty function means no update check runs.
std::function<bool()> g_guncellemeKontrolu;

// Compared with fGirisSekli in girisBasarili. chkLocal is shown only for mode 0.
constexpr int kGirisMusteri = 1;  // login mode of a customer installation

const QString kKodBos = QStringLiteral("Kullanıcı Kodu Boş Bırakılamaz");
const QString kSifreBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString kMusteriYuklenemedi =
    QStringLiteral("Müşteri bilgileri okunamadı. Daha sonra tekrar deneyiniz...");

// Marks an attempt as running while it lives, on every exit path.
class DenemeKorumasi {
public:
    explicit DenemeKorumasi(bool &flag) : m_flag(flag) { m_flag = true; }
    ~DenemeKorumasi() { m_flag = false; }
    DenemeKorumasi(const DenemeKorumasi &) = delete;
    DenemeKorumasi &operator=(const DenemeKorumasi &) = delete;

private:
    // Holds a reference, so the guard is used only as a local inside a member function of the
    // flag's owner.
    bool &m_flag;
};

QString baglantiMetni(const QString &text)
{
    // The text is escaped before it is wrapped in the anchor. The "#" target is never read,
    // because the connected slots take no link argument.
    return QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped());
}

// Writes the values iniIsaretli reads back: "-1" is checked and "0" is not.
QString isaret(bool checked) { return checked ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

const QString TfrmGirisEkrani::UzakDestekProgrami = QStringLiteral("UzakDestek");

// Only BaglantiYok and SifreYanlis keep the window open for another try. Any unknown code, for
// example 42, gives "Giriş yapılamadı (sonuç 42)..." and closes the window.
GirisSonucEylemi girisSonucEylemi(int sonuc)
{
    switch (sonuc) {
    case GirisSonucu::Kabul:
        return {QString(), mtOlumlu, false};
    case GirisSonucu::BaglantiYok:
        return {QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), mtDikkat, true};
    case GirisSonucu::TanimEksik:
        return {QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), mtDikkat, false};
    case GirisSonucu::AnaMakineYok:
        return {QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı "
                               "firma ile görüşünüz.."),
                mtDikkat, false};
    case GirisSonucu::SifreYanlis:
        return {QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), mtDikkat, true};
    case GirisSonucu::Kilitli:
        return {QStringLiteral("Hesabınız kullanıma kapatılmış. Satıcınızı arayın."), mtDikkat, false};
    case GirisSonucu::CokDeneme:
        return {QStringLiteral("Çok sayıda hatalı şifre denendi. Bir süre bekleyip tekrar deneyiniz."), mtDikkat, false};
    default:
        // Never close without a word.
        return {QStringLiteral("Giriş yapılamadı (sonuç %1). Satıcınızı arayın.").arg(sonuc), mtDikkat, false};
    }
}

// The value is trimmed and "true" is matched case-insensitively, so " -1 ", "1" and "TRUE" are
// checked. "False", "0" and an empty value are not.
bool iniIsaretli(const QString &value)
{
    const QString v = value.trimmed();
    return v == QLatin1String("-1") || v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Replaces any earlier check. Passing an empty function turns the check off.
void TfrmGirisEkrani::guncellemeKontroluKur(std::function<bool()> check)
{
    g_guncellemeKontrolu = std::move(check);
}

// Resolved against the executable's folder, not the working directory.
QString TfrmGirisEkrani::uzakDestekYolu()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(UzakDestekProgrami);
}

// Used as the Pass default in ayarlariOku, so a missing key goes through the same Radix64Coz path
// as a stored password.
QString TfrmGirisEkrani::varsayilanPass() { return Radix64Kodla(QStringLiteral(" ")); }

// The widgets must exist before the loader is connected. Each picture that arrives is scaled to
// the label's fixed size, keeping its aspect ratio.
TfrmGirisEkrani::TfrmGirisEkrani(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGirisEkrani"));
    pencereyiKur();
    m_resim = new GirisResmiYukleyici(this);
    connect(m_resim, &GirisResmiYukleyici::resimHazir, this, [this](const QPixmap &picture) {
        ImageLogo->setPixmap(picture.scaled(ImageLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });

    // The installation's values: the version, the terminal, "Local" only for representatives.
    lblVersiyon->setText(QStringLiteral("Versiyon: ") + SurumMetni());
    const TProperties *properties = TProperties::instance();
    if (properties) {
        chkLocal->setVisible(properties->fGirisSekli == 0);
        // This terminal number is saved to the settings and passed to MusteriYukle by
        // girisBasarili.
        if (TProgramUser *user = TProgramUser::instance())
            user->TerninalNo = properties->TerminalNo;
    }
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

void TfrmGirisEkrani::pencereyiKur()
{
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(370, 463);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setFixedSize(362, 356);
    ImageLogo->setAlignment(Qt::AlignCenter);
    lblVersiyon = new QLabel(this);
    lblPortKontrol = new QLabel(baglantiMetni(QStringLiteral("Port Kontrol")), this);
    lblYardim = new QLabel(baglantiMetni(QStringLiteral("Yardım")), this);
    // The links need rich text and link interaction flags, or linkActivated never fires.
    for (QLabel *link : {lblPortKontrol, lblYardim}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }
    connect(lblPortKontrol, &QLabel::linkActivated, this, &TfrmGirisEkrani::portKontrol);
    connect(lblYardim, &QLabel::linkActivated, this, &TfrmGirisEkrani::yardim);
    lblTerminal = new QLabel(QStringLiteral("Terminal :"), this);

    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    edtKullaniciKodu->setPlaceholderText(QStringLiteral("Kullanıcı Kodu"));
    edtKullaniciKodu->setMaxLength(100);
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setPlaceholderText(QStringLiteral("Kullanıcı Şifresi"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);

    btnGiris = new QPushButton(QStringLiteral("Giriş"), this);
    // Enter on the four filtered fields is taken by eventFilter and moves focus instead of
    // pressing this default button.
    btnGiris->setDefault(true);
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    connect(btnGiris, &QPushButton::clicked, this, &TfrmGirisEkrani::girisTiklandi);
    connect(btnVazgec, &QPushButton::clicked, this, &TfrmGirisEkrani::reject);

    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setVisible(false);
    chkSifremiHatirla = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);

    // Only these widgets are filtered, so Enter on a button still activates it.
    for (QWidget *field : std::initializer_list<QWidget *>{edtKullaniciKodu, edtKullaniciSifre, chkLocal, chkSifremiHatirla})
        field->installEventFilter(this);
    setTabOrder(edtKullaniciKodu, edtKullaniciSifre);
    setTabOrder(edtKullaniciSifre, btnGiris);
    setTabOrder(btnGiris, btnVazgec);
    setTabOrder(btnVazgec, chkLocal);
    setTabOrder(chkLocal, chkSifremiHatirla);

    auto *bottom = new QGridLayout;
    bottom->setContentsMargins(4, 0, 4, 2);
    bottom->setVerticalSpacing(2);
    bottom->addWidget(lblVersiyon, 0, 0);
    auto *links = new QHBoxLayout;
    links->addStretch();
    links->addWidget(lblPortKontrol);
    links->addWidget(lblYardim);
    bottom->addLayout(links, 0, 1, 1, 2);
    bottom->addWidget(edtKullaniciKodu, 1, 0, 1, 2);
    bottom->addWidget(btnGiris, 1, 2);
    bottom->addWidget(edtKullaniciSifre, 2, 0, 1, 2);
    bottom->addWidget(btnVazgec, 2, 2);
    bottom->addWidget(lblTerminal, 3, 0);
    bottom->addWidget(chkLocal, 3, 1);
    bottom->addWidget(chkSifremiHatirla, 3, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(ImageLogo, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
}

// The setup runs only on the first show. A later show keeps what was typed and does not reread the
// settings.
void TfrmGirisEkrani::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    m_denemeSuruyor = false;
    resmiYukle();
    ayarlariOku();
    (edtKullaniciKodu->text().isEmpty() ? edtKullaniciKodu : edtKullaniciSifre)->setFocus();
}

// The password is filled only when "Şifremi Hatırla" was saved as checked. Otherwise the field is
// cleared.
void TfrmGirisEkrani::ayarlariOku()
{
    const TProperties *properties = TProperties::instance();
    if (!properties)
        return;
    const QString &ini = properties->iniDosyasi();
    edtKullaniciKodu->setText(IniOku(ini, ayar::Giris, ayar::BayiKodu, QString()));
    chkLocal->setChecked(iniIsaretli(IniOku(ini, ayar::Giris, ayar::Local, QStringLiteral("False"))));
    chkSifremiHatirla->setChecked(iniIsaretli(IniOku(ini, ayar::Giris, ayar::PassChk, QStringLiteral("False"))));
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(properties->TerminalNo));
    edtKullaniciSifre->setText(chkSifremiHatirla->isChecked()
                                   ? Radix64Coz(IniOku(ini, ayar::Giris, ayar::Pass, varsayilanPass()))
                                   : QString());
}

void TfrmGirisEkrani::resmiYukle()
{
    // The built-in picture shows at once; the company's picture replaces it when it arrives.
    ImageLogo->setPixmap(yerlesikGirisResmi());
    const TProperties *properties = TProperties::instance();
    // The company picture is requested only when FGirisResmi is set, and its address is built from
    // FCompanyWeb.
    if (properties && properties->FGirisResmi)
        m_resim->baslat(GirisResmiYukleyici::resimAdresi(properties->FCompanyWeb));
}

// Return and Enter move to the next field and are consumed. Any other event goes on to QDialog.
bool TfrmGirisEkrani::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Called before every close and every attempt, so KullaniciGirisTest uses the connection the box
// selects. Errors from setLocalConnection are swallowed, and the failure then shows up as a failed
// connection.
void TfrmGirisEkrani::localUygula()
{
    TProperties *properties = TProperties::instance();
    if (!properties)
        return;
    try {
        properties->setLocalConnection(chkLocal->isChecked());
    } catch (const std::exception &) {
        // A damaged address setting: the login reports that it cannot connect.
    }
}

// Covers "Vazgeç", Escape and the close box. While an attempt runs, for example while a message
// box is open, closing is ignored. girisYap and girisTiklandi therefore close through
// QDialog::reject directly.
void TfrmGirisEkrani::reject()
{
    if (m_denemeSuruyor)
        return;
    DenemeKorumasi attempt(m_denemeSuruyor);
    GirisOnay = false;
    localUygula();
    QDialog::reject();
}

void TfrmGirisEkrani::girisTiklandi()
{
    if (m_denemeSuruyor)
        return;
    DenemeKorumasi attempt(m_denemeSuruyor);
    GirisOnay = false;
    SifreDegissin = false;
    localUygula();
    // A true answer closes the dialog through QDialog::reject, which bypasses the guard above.
    // QDialog::reject still reaches the done() override, so the settings are written.
    if (g_guncellemeKontrolu && g_guncellemeKontrolu()) {
        QDialog::reject();
        return;
    }
    if (alanlarDolu())
        girisYap();
}

// The code is checked trimmed but the password is not: a code of spaces counts as empty, while a
// password of spaces counts as filled. The first empty field gets the message and the focus.
bool TfrmGirisEkrani::alanlarDolu()
{
    QLineEdit *empty = edtKullaniciKodu->text().trimmed().isEmpty() ? edtKullaniciKodu
                       : edtKullaniciSifre->text().isEmpty()         ? edtKullaniciSifre
                                                                     : nullptr;
    if (!empty)
        return true;
    MesajGoster(empty == edtKullaniciKodu ? kKodBos : kSifreBos, mtDikkat);
    empty->setFocus();
    return false;
}

void TfrmGirisEkrani::girisYap()
{
    TProperties *properties = TProperties::instance();
    TDataListeModul *data = TDataListeModul::instance();
    QString reason;
    // The installation is checked before the database is contacted. KurulumGecerli's reason is
    // shown, or a fallback text when it gives none.
    if (!properties || !data || !properties->KurulumGecerli(&reason)) {
        // Without the installation values no login may succeed.
        MesajGoster(reason.isEmpty() ? QStringLiteral("Kurulum ayarları okunamadı.") : reason, mtDikkat);
        return;
    }
    int sonuc;
    {
        // The busy indicator is scoped to end before any message box appears.
        MesgulGostergesi busy;
        sonuc = data->KullaniciGirisTest(edtKullaniciKodu->text(), edtKullaniciSifre->text(),
                                         properties->fGirisSekli, false);
    }
    if (sonuc == GirisSonucu::Kabul) {
        girisBasarili();
        return;
    }
    const GirisSonucEylemi action = girisSonucEylemi(sonuc);
    if (!action.mesaj.isEmpty())
        MesajGoster(action.mesaj, action.tur);
    // Closing here goes around the reject() override, whose guard would otherwise ignore it while
    // the attempt flag is set.
    if (action.acikKalir)
        edtKullaniciSifre->setFocus();
    else
        QDialog::reject();
}

// The code and terminal are written to the settings before the customer is loaded, so they stay
// even if that load fails. The customer loaded is the account named by the login's KullaniciKodu.
void TfrmGirisEkrani::girisBasarili()
{
    TProperties *properties = TProperties::instance();
    TProgramUser *user = TProgramUser::instance();
    const QString &ini = properties->iniDosyasi();
    IniYaz(ini, ayar::Giris, ayar::BayiKodu, edtKullaniciKodu->text());
    IniYaz(ini, ayar::Giris, ayar::Terminal, QString::number(user->TerninalNo));
    GirisOnay = true;
    if (properties->fGirisSekli == kGirisMusteri) {
        try {
            MesgulGostergesi busy;
            user->MusteriYukle(user->KullaniciKodu, user->TerninalNo);
        } catch (const std::exception &) {
            // Without its own account a customer cannot work: the login is given up.
            GirisOnay = false;
            TDataListeModul::instance()->OturumKapat();
            MesajGoster(kMusteriYuklenemedi, mtUyari);
            return;
        }
    }
    const QString &defaultPassword = properties->VarsayilanSifre;
    // An empty VarsayilanSifre never asks for a password change.
    if (!defaultPassword.isEmpty() && edtKullaniciSifre->text() == defaultPassword)
        SifreDegissin = true;
    QDialog::accept();
}

// Accept, reject and a direct done() all pass through here, so the settings are written once per
// dialog, on the first close.
void TfrmGirisEkrani::done(int result)
{
    if (!m_ayarlarYazildi)
        ayarlariYaz();
    QDialog::done(result);
}

// The flag is set first, so it is set even when there are no properties and nothing is written.
void TfrmGirisEkrani::ayarlariYaz()
{
    m_ayarlarYazildi = true;
    const TProperties *properties = TProperties::instance();
    if (!properties)
        return;
    const QString &ini = properties->iniDosyasi();
    const bool remember = chkSifremiHatirla->isChecked();
    IniYaz(ini, ayar::Giris, ayar::Local, isaret(chkLocal->isChecked()));
    IniYaz(ini, ayar::Giris, ayar::PassChk, isaret(remember));
    // With the box unchecked, Pass is written empty, so unchecking erases a remembered password.
    IniYaz(ini, ayar::Giris, ayar::Pass, remember ? Radix64Kodla(edtKullaniciSifre->text()) : QString());
}

void TfrmGirisEkrani::portKontrol()
{
    // Built with only a parent, so TfrmTransfer uses its default port arguments. It runs modally
    // on top of the login window.
    TfrmTransfer window(this);
    ModalCalistir(window);
}

void TfrmGirisEkrani::yardim()
{
    const QString path = uzakDestekYolu();
    const QFileInfo file(path);
    // Checks that the file exists and is executable before starting it, so the user gets a message
    // instead of a silent failure.
    if (!file.isFile() || !file.isExecutable()) {
        MesajGoster(QStringLiteral("Uzak destek programı bulunamadı (%1). Satıcı firma ile görüşünüz..")
                        .arg(QDir::toNativeSeparators(path)),
                    mtDikkat);
        return;
    }
    // Started directly, without a shell, with no arguments.
    if (!QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath()))
        MesajGoster(QStringLiteral("Uzak destek programı başlatılamadı. Satıcı firma ile görüşünüz.."), mtDikkat);
}
