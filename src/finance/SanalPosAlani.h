/*
 * Sets up the Sanal Pos work area and decides its button from the settings, the role and the
 * login.
 */
#pragma once

#include "config/TProperties.h"
#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"

#include <QAction>
#include <QMenu>

// Work area tabSanalPOS: Virtual POS pages.
class SanalPosAlani : public CalismaAlani {
public:
    explicit SanalPosAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSanalPOS"), QStringLiteral("Sanal Pos"), {QStringLiteral("Sanal Pos Duyuru"), QStringLiteral("Sanal Pos İşlem"), QStringLiteral("Sanal Pos 2"), QStringLiteral("Pos Makbuzları")}, parent)
    {
        // Sanal Pos 2 is hidden from the start, and nothing here shows it.
        icSayfaGorunur(QStringLiteral("Sanal Pos 2"), false);
        QMenu *pos = bekleyenMenu(QStringLiteral("ppPosMakbuz"), {
            {QStringLiteral("mnSanalPosMakbuz"), QStringLiteral("Sanal Pos Makbuz")},
            {QStringLiteral("mnMuafakatname"), QStringLiteral("Muafakatname")},
        });
        // The Muafakatname entry stays in the menu but is hidden.
        pos->findChild<QAction *>(QStringLiteral("mnMuafakatname"))->setVisible(false);
    }

    // Payment runs outside the program: the page's button stays hidden.
    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override
    {
        // Settings only ever hide the button here; they never show it.
        if (e.posSayfasiGizli)
            butonGorunur(false);
    }

    void rolUygula(const RolSonucu &r) override
    {
        // Kept for girisSonrasi: after login the button is forced visible only where both SanalPos
        // and the role's tabPos hold.
        m_posHakki = r.tabPos;
        butonGorunur(r.sanalPosButonu);
    }

    void girisSonrasi(const TProperties &p) override
    {
        CalismaAlani::girisSonrasi(p);
        if (p.SanalPos && m_posHakki)
            butonGorunur(true);
    }

private:
    bool m_posHakki = true;
};
