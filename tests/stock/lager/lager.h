/*
 * Drives the storage-place window from the stock window's fixture: a test puts rows into the
 * database, gets hold of the window, clicks, and then compares list texts, grid texts and stored
 * values. The pointer l ties these steps together; the helpers that click or read the window need
 * it set, by lagerÖffnen() or by the test itself, while the row builders work without it. Those
 * builders only write to the database and return the new row's id, so a window that is already
 * open has to be refreshed by a hand-over, a click or a direct call.
 */
#pragma once
// The storage-place window over the creators' database at branch 2: places,
// contents rows, items and kits as the program stores them, and a user's
// clicks on the window's list, tables and menus.
#include "stock/fenster/umgebung.h"
#include "stock/lagerorte/lager.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "support/oberflaeche.h"
#include "support/roh.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
using Zeilen = QList<QStringList>;

class MitLager : public MitBestandsfenster {
protected:
    stock::Lager* l = nullptr;

    // While l is set this is the storage-place window's menu bar, otherwise the base fixture's. A
    // test that has closed the window sets l back to nullptr before it turns to the stock window's
    // menus.
    QMenuBar* menüleiste() const override { return l ? l->Menüleiste : MitBestandsfenster::menüleiste(); }

    void lagerÖffnen()
    {
        // The cast gives nullptr for a missing window as well as for one of another type. The
        // ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        l = dynamic_cast<stock::Lager*>(ctl::fenster(QStringLiteral("Lager")));
        ASSERT_NE(l, nullptr);
        l->show();
        QApplication::setActiveWindow(l);
        warten();
    }

    long ort(const QString& name, long niederlassung = 2, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Lagerorte"), {{QStringLiteral("Bezeichnung"), name},
                                                                        {QStringLiteral("NiederlassungID"), niederlassung},
                                                                        {QStringLiteral("gelöscht"), gelöscht},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    long lagerzeile(long lager, long art, int kind, int kapazität, int inhalt, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w = weitere;
        w.insert(QStringLiteral("LagerID"), lager);
        w.insert(QStringLiteral("ArtikelID"), art);
        w.insert(QStringLiteral("HerkunftID"), kind);
        w.insert(QStringLiteral("Kapazität"), kapazität);
        w.insert(QStringLiteral("Inhalt"), inhalt);
        // A deleted flag handed in through the extra columns wins over this default. The five
        // named columns are inserted after the copy and overwrite equal keys.
        if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), false);
        return static_cast<long>(einfügen(QStringLiteral("ArtkelLager"), w));
    }

    // A sale article with its unit and standard sizes.
    long verkaufsartikel(const QString& name, int einheit, double länge = 0, double breite = 0, double höhe = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), name},
                                                                      {QStringLiteral("MengeneinheitsID"), einheit},
                                                                      {QStringLiteral("Länge"), länge},
                                                                      {QStringLiteral("Breite"), breite},
                                                                      {QStringLiteral("Höhe"), höhe},
                                                                      {QStringLiteral("gelöscht"), false}}));
    }

    // The article handed over as the opening windows do: kind, then id.
    void übergeben(long art, int kind)
    {
        ctl::beschriftungSetzen(l, QStringLiteral("Label4"), QString::number(kind));
        ctl::beschriftungSetzen(l, QStringLiteral("Label3"), QString::number(art));
        warten();
    }

    // Clicks the list entry of that display text.
    bool ortWählen(const QString& name)
    {
        // Compares the visible name without the id stored behind it, so of two places with equal
        // names the first is clicked. False means no match, or a click that did not select.
        for (int i = 0; i < l->List1->count(); ++i) {
            QListWidgetItem* e = l->List1->item(i);
            if (ctl::textAus(e->text()) != name) continue;
            l->List1->scrollToItem(e);
            QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {}, l->List1->visualItemRect(e).center());
            warten();
            return e->isSelected();
        }
        return false;
    }

    QStringList listentexte() const
    {
        QStringList t;
        for (int i = 0; i < l->List1->count(); ++i) t << ctl::textAus(l->List1->item(i)->text());
        return t;
    }

    void zelle(ctl::Gitter* g, int zeile, int spalte)
    {
        // Scrolling comes first because a click lands only on a cell inside the viewport; the
        // rectangle is read afterwards, when its position is final.
        g->scrollTo(g->model()->index(zeile, spalte));
        warten();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, spalte)).center());
        warten();
    }

    // The data lines of a grid, columns `von` to `bis`.
    static Zeilen zeilen(const ctl::Gitter* g, int von, int bis)
    {
        Zeilen z;
        // Rows 0 and 1 carry no data: a grid of 5 rows gives 3 lines, one of 2 rows an empty list.
        for (int r = 2; r < g->zeilen(); ++r) {
            QStringList t;
            for (int s = von; s <= bis; ++s) t << g->text(r, s);
            z << t;
        }
        return z;
    }


    // Serves for ids and flags as well as counts; a set flag reads as -1.
    long lwert(const QString& sql, const QList<Wert>& p = {}) { return anzahl(sql, p); }
    QString einzelwertText(const QString& sql, long schlüssel) { return wert(sql, {schlüssel}).alsText(); }
    // A number as the tables show it: a blank before one that is not negative.
    static QString zahl(long long w) { return (w < 0 ? QString() : QStringLiteral(" ")) + QString::number(w); }
};

} // namespace bestandtest
