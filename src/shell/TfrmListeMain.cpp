#include "shell/TfrmListeMain.h"

#include "config/ModalYardimci.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
TfrmListeMain *g_instance = nullptr;
} // namespace

const QStringList TfrmListeMain::OlusturmaAdimAdlari = {
    QStringLiteral("Temsilci etiketi ve arama geçmişi"),
    QStringLiteral("TProperties"),
    QStringLiteral("Sunum, güncelleme ve çeviri ayarları"),
    QStringLiteral("Hata yakalayıcı ve etkinlik ölçümü"),
    QStringLiteral("TProgramUser ve TStokBilgi"),
    QStringLiteral("Kodla kurulan grid sütunları"),
};

const QStringList TfrmListeMain::IlkGosterimAdimAdlari = {
    QStringLiteral("Kabuk bildirimi"),                       // 1
    QStringLiteral("Giriş penceresi"),                       // 2
    QStringLiteral("Giriş onayı"),                           // 3
    QStringLiteral("Zorunlu şifre değişimi"),                // 4
    QStringLiteral("Mesajlar ve reklamlar"),                 // 5
    QStringLiteral("Şirket ayarları"),                       // 6
    QStringLiteral("Müşteri seçimi"),                        // 7
    QStringLiteral("Program açık mı"),                       // 8
    QStringLiteral("Görünümlerin hazırlanması"),             // 9
    QStringLiteral("Analiz plasiyer listeleri"),             // 10
    QStringLiteral("Varlık bildirimi"),                      // 11
    QStringLiteral("Arama listeleri"),                       // 12
    QStringLiteral("Takip listesi zamanlayıcısı"),           // 13
    QStringLiteral("Grid sütun ayarları"),                   // 14
    QStringLiteral("Pencere başlığı"),                       // 15
    QStringLiteral("Sunum profili"),                         // 16
    QStringLiteral("Vade, çek-senet ve POS uyarıları"),      // 17
    QStringLiteral("Web önbelleği temizliği"),               // 18
    QStringLiteral("Haklar ve müşteri durumu"),              // 19
    QStringLiteral("Özel yaşlandırma"),                      // 20
    QStringLiteral("Bağlantı kontrol zamanlayıcısı"),        // 21
    QStringLiteral("Bildirim sesi"),                         // 22
    QStringLiteral("Sürüm kontrolü"),                        // 23
    QStringLiteral("Sipariş bakiyeleri"),                    // 24
    QStringLiteral("Stok hareket menüsü"),                   // 25
    QStringLiteral("Modal kancaları"),                       // 26
    QStringLiteral("Reklam ve sürüm zamanlayıcıları"),       // 27
};

TfrmListeMain::TfrmListeMain(QWidget *parent) : QMainWindow(parent)
{
    g_instance = this;
    anaPencereKur(this);
    resize(1024, 700);
    setCentralWidget(new QWidget(this));
    olusturmaAdimlariniKur();
    ilkGosterimAdimlariniKur();
    m_creation.calistir();
}

TfrmListeMain::~TfrmListeMain()
{
    if (anaPencere() == this)
        anaPencereKur(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmListeMain *TfrmListeMain::instance() { return g_instance; }

void TfrmListeMain::olusturmaAdimlariniKur()
{
    const QStringList &n = OlusturmaAdimAdlari;
    m_creation.ekle(n[0]);
    m_creation.ekleDevam(n[1], [this] {
        m_properties = std::make_unique<TProperties>();
        setWindowTitle(m_properties->MesajBaslik);
    });
    m_creation.ekle(n[2]);
    m_creation.ekle(n[3]);
    m_creation.ekle(n[4]);
    m_creation.ekle(n[5]);
}

void TfrmListeMain::ilkGosterimAdimlariniKur()
{
    const QStringList &n = IlkGosterimAdimAdlari;
    // 1: the shell's file-association notice has no counterpart here.
    m_firstShow.ekle(n[0]);
    m_firstShow.ekle(n[1]);
    m_firstShow.ekle(n[2], [this] { return GirisOnay ? AdimSonucu::Devam : programiBitir(); });
    for (int i = 3; i <= 13; ++i)
        m_firstShow.ekle(n[i]);
    m_firstShow.ekleDevam(n[14], [this] {
        if (m_properties)
            setWindowTitle(m_properties->Company);
    });
    for (int i = 15; i < n.size(); ++i)
        m_firstShow.ekle(n[i]);
}

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowQueued) {
        m_firstShowQueued = true;
        QTimer::singleShot(0, this, &TfrmListeMain::ilkGosterimiCalistir);
    }
}

void TfrmListeMain::ilkGosterimiCalistir()
{
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    m_firstShowQueued = true;
    m_firstShow.calistir();
}

AdimSonucu TfrmListeMain::programiBitir()
{
    GirisOnay = false;
    close();
    QCoreApplication::exit(0);
    return AdimSonucu::ProgramBitti;
}
