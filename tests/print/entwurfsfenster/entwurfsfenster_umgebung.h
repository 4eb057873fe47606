/*
 * Lets a test drive the layout designer through real mouse clicks and compare what it shows as
 * plain string lists. SetUp fills the database and the program's global state and puts the
 * recording targets in place; öffnen then shows the designer and sets d, which the reading and
 * clicking helpers dereference, so it has to come first. What the widgets show (liste, gitter) can
 * then be held against the rows stored in the database (elemente, wert). TearDown takes the global
 * state back, since it outlives the single test.
 */
#pragma once
// The designer's test fixture: a new database with an order, the opener
// windows, the preview drawn into a recording target of half a page, and the
// helpers that open the designer as a printing window does and read its grid
// and list.
#include "print/entwerfen/entwurfsfenster.h"

#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/datenbank.h"
#include "support/druck.h"
#include "support/oberflaeche.h"
#include "support/roh.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <optional>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, which is Qt's own if Qt was built with one. Without it a failed comparison would not
// show the text in readable form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace entwurfstest {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::db::Wert;
using pp::Vorgangsart;

// The parentheses make this a function call; u8 directly before the quote would be the language's
// literal prefix instead.
inline QString u8(const char* t) { return QString::fromUtf8(t); }

class Entwerfen : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    // The preview page is half the paper's height: 148.5 mm for 297.
    pp::AufzeichnungsZiel seite{QSizeF(105, 148.5)};
    pp::AufzeichnungsZiel papier;
    // Optional, so that the replacements begin in SetUp and end in TearDown while both targets,
    // declared before them, still exist.
    std::optional<print::VorschauErsatz> vorschauersatz;
    std::optional<pp::DruckerErsatz> druckerersatz;
    // Null until the first öffnen and set anew by each one, since a test may close the designer in
    // between.
    print::DruckeEntwerfen* d = nullptr;

    void SetUp() override
    {
        // On failure this leaves SetUp and GoogleTest skips the test body, but TearDown still
        // runs; resetting the empty optionals there does no harm.
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        for (const char* name : {"Öffner", "Schaltzentrale", "Warenausgang", "Wareneingang", "Auftragserfassung"}) {
            const QString n = u8(name);
            // The name is captured by value because the window is made later, when n of this pass
            // is gone.
            ctl::registrieren(n, [n] { return new ctl::Fenster(n); });
        }
        vorschauersatz.emplace(seite);
        druckerersatz.emplace(papier);
        auto& z = core::zustand();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Berg"}, {"Firma", "Bühnen GmbH"}, {"Ort", "Berlin"}});
        einfügen("Verleihaufträge", {{"AuftragNr", 500}, {"AdressenID", 40}, {"Titel", "Sommerfest"}, {"gesperrt", "0"},
                                     {"Datum", QDateTime(QDate(2024, 6, 1), QTime(8, 0))},
                                     {"bisDatum", QDateTime(QDate(2024, 6, 2), QTime(18, 0))}});
        einfügen("Auftragsdetaills", {{"AuftragID", 500}, {"HerkunftID", 5}, {"Rechnungstext", "Techniker"},
                                      {"Anzahl", 1}, {"Tage", 2}, {"Preis", 50}, {"Steuer", 2}, {"gelöscht", false}});
        // The current order repeats the row inserted above: number 500, address 40, 1 to 2 June
        // 2024. Change both together, as the tests expect texts such as "Abholung: 01.06.2024".
        core::AktuellerAuftrag& a = core::aktuellerAuftrag();
        a.AuftragNr = 500;
        a.AdressenID = 40;
        a.von = QDate(2024, 6, 1);
        a.bis = QDate(2024, 6, 2);
        a.Titel = QStringLiteral("Sommerfest");
    }
    void TearDown() override
    {
        core::aktuellerAuftrag() = {};
        // A test may set the German default locale, which holds for the whole process and would
        // change number formats in later tests.
        QLocale::setDefault(QLocale::c());
        druckerersatz.reset();
        vorschauersatz.reset();
        testumgebung::fensterdatenbankAufräumen();
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(db(), u8(tabelle), werte);
    }
    static Wert wert(const QString& sql, const QList<Wert>& p = {}) { return db().einzelwert(sql, p); }
    // The second pass takes up what handlers of the first one queued. It does not wait for timers
    // that are not yet due.
    static void warten()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Another window of the program becomes the active one.
    static void woandersHin()
    {
        ctl::zeigen(ctl::fenster(u8("Öffner")));
        warten();
    }

    // As a printing window opens the designer: it puts itself away, shows
    // the designer and then sets the numbers in the same handler.
    void öffnen(int druckNr, int entwurf)
    {
        ctl::Fenster* öffner = ctl::fenster(u8("Öffner"));
        ctl::zeigen(öffner);
        warten();
        öffner->hide();
        ctl::Fenster* f = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
        ASSERT_TRUE(f);
        ctl::zeigen(f);
        ctl::beschriftungSetzen(f, QStringLiteral("Label2"), QString::number(druckNr));
        ctl::beschriftungSetzen(f, QStringLiteral("Label4"), QString::number(entwurf));
        ctl::beschriftungSetzen(f, QStringLiteral("Label7"), QStringLiteral("0"));
        warten();
        d = dynamic_cast<print::DruckeEntwerfen*>(f);
        ASSERT_TRUE(d);
    }

    // Starts at row 1, leaving out the top row, so a grid without further rows gives an empty
    // list. Each row becomes label, tab, value, for example "Rand oben (mm)", tab, "210".
    QStringList gitter() const
    {
        QStringList z;
        for (int i = 1; i < d->Eigentabelle->zeilen(); ++i)
            z << d->Eigentabelle->text(i, 0) + QLatin1Char('\t') + d->Eigentabelle->text(i, 1);
        return z;
    }
    QStringList liste() const
    {
        QStringList z;
        for (int i = 0; i < d->List1->count(); ++i)
            z << ctl::textAus(d->List1->item(i)->text());
        return z;
    }
    QStringList sichtbareEinträge() const
    {
        QStringList z;
        for (QAction* a : d->Bearbeiten->actions())
            if (a->isVisible())
                z << a->text().remove(QLatin1Char('&'));
        return z;
    }
    bool menü(QAction* eintrag) { return testumgebung::menüeintragKlicken(d->Menüleiste, d->Bearbeiten, eintrag); }
    bool datei(QAction* eintrag) { return testumgebung::menüeintragKlicken(d->Menüleiste, d->Datei, eintrag); }
    void klicken(QRadioButton* knopf)
    {
        // A radio button reacts only within the area its style gives to indicator and label, so
        // the click goes near the left edge at half height; the middle of a wide button could miss
        // it.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
        warten();
    }
    // A click on the list entry of that name.
    void wählen(const QString& name)
    {
        // With several entries of the same name the first one is clicked.
        for (int i = 0; i < d->List1->count(); ++i)
            if (ctl::textAus(d->List1->item(i)->text()) == name) {
                QListWidgetItem* e = d->List1->item(i);
                // An entry outside the visible part could not be hit; visualItemRect is in
                // viewport coordinates, so the click goes to the viewport as well.
                d->List1->scrollToItem(e);
                QTest::mouseClick(d->List1->viewport(), Qt::LeftButton, {}, d->List1->visualItemRect(e).center());
                warten();
                // The click can make the designer refill its list, so neither e nor the loop index
                // may be used after it.
                return;
            }
        ADD_FAILURE() << "kein Eintrag " << name.toStdString();
    }
    static QStringList elemente(int entwurf, bool seite1)
    {
        QStringList z;
        // Equal names are ordered by ElementID, which keeps the expected list in a fixed order;
        // deleted elements are left out.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Elementname FROM Druckelemente WHERE EntwurfID = ? AND "
                                                     "Seite1 = ? AND gelöscht = False ORDER BY Elementname, ElementID"),
                                      {entwurf, seite1});
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << rs.feld(0).alsText();
        return z;
    }
};

} // namespace entwurfstest
