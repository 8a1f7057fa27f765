/*
 * Switches the search grid between list view and catalogue view and keeps three things in step:
 * the picture column's binding, editor, width and row height; the button caption; and the search
 * procedure name that callers read through ListeProsedurAdi. The object starts in list view. Each
 * switch rewrites all of them, so the view stays consistent whichever way the user toggles.
 */
#include "shell/GorunumDegistirici.h"

#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "shell/KolonDuzeni.h"

#include <QAbstractButton>

GorunumDegistirici::GorunumDegistirici(grid::VeriGrid *aramaGridi, QAbstractButton *btnGorunum)
    : m_grid(aramaGridi), m_dugme(btnGorunum)
{
    // The grid's own row height is kept so that going back to list view restores it instead of the
    // default of 22.
    if (m_grid)
        m_listeSatirYuksekligi = m_grid->satirYuksekligiDegeri();
    // The caption names the view the button leads to, so in list view it offers the catalogue.
    if (m_dugme)
        m_dugme->setText(katalogDugmesi);
}

void GorunumDegistirici::katalogGorunumuneGec()
{
    if (m_grid) {
        m_grid->kolonBagla(kolon_adlari::aramaResim, QStringLiteral("STOK_IMG"));
        m_grid->kolonEditor(kolon_adlari::aramaResim, grid::EditorTuru::BuyukResim);
        m_grid->kolonGenislik(kolon_adlari::aramaResim, 200);
        m_grid->satirYuksekligi(katalogSatirYuksekligi);
    }
    if (m_dugme)
        m_dugme->setText(listeDugmesi);
    m_katalog = true;
    m_prosedur = katalogProseduru;
}

void GorunumDegistirici::listeGorunumuneGec()
{
    if (m_grid) {
        m_grid->kolonBagla(kolon_adlari::aramaResim, QStringLiteral("IMG"));
        m_grid->kolonEditor(kolon_adlari::aramaResim, grid::EditorTuru::KucukResim);
        m_grid->kolonGenislik(kolon_adlari::aramaResim, 42);
        m_grid->satirYuksekligi(m_listeSatirYuksekligi);
    }
    if (m_dugme)
        m_dugme->setText(katalogDugmesi);
    m_katalog = false;
    m_prosedur = listeProseduru;
}

// A missing criterion returns before the view changes, so the view and the procedure name always
// match the last search that ran.
bool GorunumDegistirici::btnGorunumClick(bool kriterVar, const std::function<void()> &bul)
{
    if (!kriterVar) {
        MesajGoster(kriterMesaji, mtDikkat);
        return false;
    }
    if (m_katalog)
        listeGorunumuneGec();
    else
        katalogGorunumuneGec();
    // The search runs after m_prosedur has changed, so it already uses the new view's procedure.
    if (bul)
        bul();
    return true;
}
