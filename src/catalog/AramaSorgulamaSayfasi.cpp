/*
 * Builds the search-log report page: two date editors with calendar pop-ups, a "Getir" button, a
 * five-column grid and a pop-up menu with one Excel export item. The constructor fills the dates
 * with the yilBas and yilBit values that varsayilanTarihler gives for today, so the page can be
 * read before anyone touches them. hazirla stores the context; getir then runs the stored
 * procedure in sql on that context's connection, binding the user's representative code and both
 * dates. A database error is shown as a warning and makes getir answer false.
 */
#include "catalog/AramaSorgulamaSayfasi.h"

#include "config/TfrmPreloader.h"
#include "common/db/DbError.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "session/TProgramUser.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;

namespace {

const QString gorunum = QStringLiteral("grdAramaSorgulamaView");

// Gives each date field its object name and a calendar pop-up, and shows dates as two-digit day
// and month and four-digit year separated by dots.
QDateEdit *tarihAlani(QWidget *parent, const QString &ad)
{
    auto *t = new QDateEdit(parent);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

} // namespace

AramaSorgulamaSayfasi::AramaSorgulamaSayfasi(QWidget *parent)
    : QWidget(parent),
      m_bas(tarihAlani(this, QStringLiteral("edtAramaBaslangic"))),
      m_bit(tarihAlani(this, QStringLiteral("edtAramaBitis"))),
      m_getir(new QPushButton(QStringLiteral("Getir"), this)),
      m_grid(new VeriGrid(gorunum, this)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("tabAramaSorgulama"));
    m_getir->setObjectName(QStringLiteral("btnSorguGetir"));
    // The lambda drops getir's boolean result; getir has already reported any failure itself.
    connect(m_getir, &QPushButton::clicked, this, [this] { getir(); });

    GridKolonu kod = kodKolonu(gorunum, QStringLiteral("Cari Kodu"), QStringLiteral("KULLID"), 90);
    // The count summary puts the number of rows under the first column.
    kod.ozet = {OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu zaman = kodKolonu(gorunum, QStringLiteral("Arama Zamanı"), QStringLiteral("ZAMANI"), 120);
    zaman.editor = EditorTuru::TarihSaat;
    GridKolonu sonuc = kodKolonu(gorunum, QStringLiteral("Sonuç"), QStringLiteral("SONUC"), 120);
    // Right alignment applies only to the result column; the other four columns keep the default
    // alignment.
    sonuc.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    m_grid->kolonlarEkle({kod, kodKolonu(gorunum, QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), 300), zaman,
                          kodKolonu(gorunum, QStringLiteral("Arama Kısıtı"), QStringLiteral("KISIT1"), 500), sonuc});

    m_menu->setObjectName(QStringLiteral("ppAramaSorgulama"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnAramaSorgulamaExcel"));
    // The export works on m_grid and uses this page as the parent of anything it shows.
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    // Setting the dates here means a getir called before the user changes anything still has a
    // full-year range to bind.
    const VarsayilanTarihler t = varsayilanTarihler(QDate::currentDate());
    tarihleriAyarla(t.yilBas, t.yilBit);

    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(m_bas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(m_bit);
    ust->addWidget(m_getir);
    ust->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

void AramaSorgulamaSayfasi::tarihleriAyarla(const QDate &bas, const QDate &bit)
{
    m_bas->setDate(bas);
    m_bit->setDate(bit);
}

bool AramaSorgulamaSayfasi::getir()
{
    // kullanici may be null, for example before hazirla is called; the ternary below checks for
    // that before reading the code.
    const TProgramUser *u = m_baglam.kullanici;
    // With no user or an empty representative code, a null value of string type is bound, so the
    // procedure receives SQL NULL rather than an empty string.
    const QVariant plasiyer = u && !u->CariPlasiyerKodu.isEmpty() ? QVariant(u->CariPlasiyerKodu)
                                                                   : QVariant(QMetaType(QMetaType::QString));
    try {
        // The busy indicator lives only for this block, so it ends when the block is left, also
        // when an exception is thrown.
        MesgulGostergesi mesgul;
        // Runs before the grid opens its new statement on the same connection.
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // "EXEC " is put in front of sql, and each binding name matches one :PLAKODU, :BASTARIH or
        // :BITTARIH placeholder.
        m_grid->satirlar()->ac(m_baglam.db, QStringLiteral("EXEC ") + sql,
                               {{QStringLiteral("PLAKODU"), plasiyer},
                                {QStringLiteral("BASTARIH"), m_bas->date()},
                                {QStringLiteral("BITTARIH"), m_bit->date()}});
    } catch (const db::DbError &e) {
        // The error object is passed on together with the text built from its message.
        HataMesaji(QStringLiteral("Arama kayıtları okunamadı: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    return true;
}
