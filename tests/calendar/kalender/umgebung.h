/*
 * Fixture for calendar window tests: SetUp inserts the two persons, and a test then adds its rows
 * with termin or saal and calls öffnenAm. That call sets w, so the methods that read or drive the
 * window (zeigeTag, monatWählen, tagKlicken, monat) need it first. Month and day are chosen with
 * simulated keys and clicks, so the window's own handlers run as they do for a user. monat and
 * zeilen turn a grid into a list of strings that a test can compare in one step.
 */
#pragma once
// The calendar window opened on a day of a new database, with the staff
// members Schmidt and Weber; and what the tests read of it.
#include "calendar/kalender.h"
#include "calendar/stundenerfassung.h"
#include "orders/fenster/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace kalendertest {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

class Kalenderfenster : public auftragstest::MitAuftragsfenster {
protected:
    // Null until öffnenAm has run; nothing in this fixture deletes it.
    calendar::Kalender* w = nullptr;
    long schmidt = 0, weber = 0;

    void SetUp() override
    {
        // The base fixture comes first, since person below already inserts into the database.
        MitAuftragsfenster::SetUp();
        calendar::registrieren();
        schmidt = person(QStringLiteral("Schmidt"));
        weber = person(QStringLiteral("Weber"));
    }

    long person(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // A failed ASSERT returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; without that they would go on with a null w.
    void öffnenAm(const QDate& d)
    {
        w = static_cast<calendar::Kalender*>(ctl::fenster(QStringLiteral("Kalender")));
        ASSERT_NE(w, nullptr);
        ctl::zeigen(w);
        warten();
        // Qt gives keyboard focus to a widget only in the active window, and monatWählen relies on
        // setFocus.
        QApplication::setActiveWindow(w);
        warten();
        zeigeTag(d);
    }

    // The year as a hand-over sets it, month and day as the user chooses them.
    void zeigeTag(const QDate& d)
    {
        // Year and month are set before the day, because tagKlicken searches the cells of the
        // month then shown.
        ctl::beschriftungSetzen(w, QStringLiteral("Label1"), QString::number(d.year()));
        monatWählen(d.month());
        ASSERT_NO_FATAL_FAILURE(tagKlicken(d.day()));
        ASSERT_EQ(w->Label2->text(), d.toString(QStringLiteral("dd.MM.yyyy")));
    }

    void monatWählen(int monat)
    {
        // The index counts from 0, so June is index 5; at most one of the two loops has anything
        // to do.
        w->Combo1->setFocus();
        while (w->Combo1->currentIndex() < monat - 1) QTest::keyClick(w->Combo1, Qt::Key_Down);
        while (w->Combo1->currentIndex() > monat - 1) QTest::keyClick(w->Combo1, Qt::Key_Up);
        warten();
    }

    void tagKlicken(int t)
    {
        // The whole cell text must match, so day 5 does not hit 15; a day that is in no cell fails
        // the test with its number.
        for (int z = 1; z < 7; ++z)
            for (int s = 0; s < 7; ++s)
                if (w->Grid1->text(z, s) == QString::number(t)) {
                    zelleKlicken(w->Grid1, z, s);
                    return;
                }
        FAIL() << t;
    }

    // The month grid's rows 1 to 6, "." for an empty cell.
    QStringList monat() const
    {
        QStringList z;
        for (int r = 1; r < 7; ++r) {
            QStringList zellen;
            for (int s = 0; s < 7; ++s) zellen << (w->Grid1->text(r, s).isEmpty() ? QStringLiteral(".") : w->Grid1->text(r, s));
            z << zellen.join(QLatin1Char(' '));
        }
        return z;
    }

    static QStringList zeilen(const ctl::Gitter* g)
    {
        QStringList z;
        // The first two rows are skipped; a grid without further rows gives an empty list.
        for (int r = 2; r < g->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < g->spalten(); ++s) zellen << g->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }

    long termin(const QString& tabelle, const QString& text, const Wert& von, const Wert& bis, long adresse,
                const QMap<QString, Wert>& weitere = {})
    {
        // The fixed columns are inserted after the copy and replace equal keys in weitere.
        // gelöscht is the exception: a caller's value stays, and 0 is the default.
        QMap<QString, Wert> v = weitere;
        v.insert(QStringLiteral("Text"), text);
        v.insert(QStringLiteral("vonDatum"), von);
        v.insert(QStringLiteral("bisDatum"), bis);
        v.insert(QStringLiteral("AdressenID"), Wert(adresse));
        if (!v.contains(QStringLiteral("gelöscht"))) v.insert(QStringLiteral("gelöscht"), 0);
        return static_cast<long>(einfügen(tabelle, v));
    }

    long saal(const QString& name, const Wert& ort)
    {
        return static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), name}, {QStringLiteral("SaalOrt"), ort}}));
    }
};

} // namespace kalendertest
