/*
 * Gives the vacation tests one fixture that owns the opened window and a second staff address,
 * Albers, beside the base fixture's Meier. A test inserts its rows with urlaub, then calls öffnen,
 * which goes through the calculation's menu action and fills w; clicking, typing and reading the
 * grid work only after that. Results are read from two sides, zeileDb from the table and gitter
 * from the window, so a refused write and a stale list show up separately.
 */
#pragma once
// The vacation window opened from the calculation's menu, with the staff
// members Meier and Albers; and what the tests read of it.
#include "calendar/stundenerfassung.h"
#include "calendar/urlaub.h"
#include "orders/kalkulation/buchung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace urlaubstest {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

class Urlaubsfenster : public kalkulationstest::MitBuchung {
protected:
    // Null until öffnen has run; gitter and zeileKlicken use it unchecked.
    calendar::Urlaub* w = nullptr;
    long albers = 0;

    void SetUp() override
    {
        MitBuchung::SetUp();
        calendar::registrieren();
        albers = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Albers")},
                                                                        {QStringLiteral("Personal"), true},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // From the calculation's menu, as the office opens it.
    void öffnen()
    {
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
        k->BearbeitenUrlaubstermine->trigger();
        warten();
        ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Urlaub")));
        // The static_cast checks nothing at run time and rests on the loaded-form assertion above.
        w = static_cast<calendar::Urlaub*>(ctl::fenster(QStringLiteral("Urlaub")));
        ASSERT_TRUE(w->isVisible());
        // Activation empties the staff choice, so it has to happen here, before a test picks
        // anybody.
        QApplication::setActiveWindow(w);
        warten();
    }

    // With -1 for gelöscht the row counts as deleted, and a new vacation may take it over.
    long urlaub(long person, const Wert& von, const Wert& bis, int gelöscht = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("Urlaub"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                                     {QStringLiteral("vonDatum"), von},
                                                                     {QStringLiteral("bisDatum"), bis},
                                                                     {QStringLiteral("Text"), QStringLiteral("Sommer")},
                                                                     {QStringLiteral("gelöscht"), gelöscht}}));
    }

    // AdressenID|von|bis|Text|gelöscht of a row.
    QString zeileDb(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AdressenID, vonDatum, bisDatum, [Text], gelöscht FROM Urlaub WHERE UrlaubID = ?"),
                                      {Wert(id)});
        // A row only marked deleted is still found, so "(keine)" means that it is physically gone.
        if (rs.eof()) return QStringLiteral("(keine)");
        const QString form = QStringLiteral("dd.MM.yyyy hh:mm");
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(rs.feld(0).alsGanzzahl())
            .arg(rs.feld(1).alsDatumZeit().toString(form), rs.feld(2).alsDatumZeit().toString(form), rs.feld(3).alsText())
            .arg(rs.feld(4).alsGanzzahl());
    }

    QStringList gitter() const
    {
        QStringList z;
        // Vacations start at grid row 2, the number zeileKlicken expects for the first one. The
        // sixth cell holds the id behind a blank.
        for (int r = 2; r < w->Grid1->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < 6; ++s) zellen << w->Grid1->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }

    void zeileKlicken(int zeile)
    {
        zelleKlicken(w->Grid1, zeile, 0);
        warten();
    }

    void neuTippen(QLineEdit* feld, const QString& text)
    {
        // Emptied by a key press, not by setText, so the field's key handling takes part.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        tippen(feld, text);
    }

    void urlaubsrecht(int stufe)
    {
        // Must come before öffnen. The update has no WHERE and so sets every row; the calculation
        // keeps level 3.
        rechte(3);
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Urlaubstermine = ?, KalkulationVerleih = 3"), {Wert(stufe)});
    }
};

} // namespace urlaubstest
