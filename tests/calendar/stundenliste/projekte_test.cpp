// The working-hours window's projects, the hourly rates of a person and the
// working-hours proof printed and opened in the designer.
#include "stundenliste.h"

#include "data/projekte.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/entwurf/kontext.h"
#include "print/dialoge/druckvorsch.h"
#include "support/druck.h"
#include "support/faelle.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Druckerwahl;
using platform::dialogs::Knopf;
using stundentest::Stundenliste;

// The title expected on the window's own notices and refusals. The question before a deletion
// carries a different one, "Sicherheitsabfrage", so comparing titles also tells the two kinds of
// message apart.
const QString kWächter = QStringLiteral("Der Eingabewächter");

// Drives the window through its widgets, then checks the result in the database with plain SQL, so
// that a stale display cannot hide a wrong write. The printing tests below build on the same
// helpers.
class StundenProjekte : public Stundenliste {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. Registering the designer's windows comes on top of it,
        // for the tests that open and look up "DruckeEntwerfen" by name.
        Stundenliste::SetUp();
        print::entwurfsfensterRegistrieren();
    }

    QStringList projektliste() const
    {
        QStringList namen;
        // An entry is cut down to its short text and trimmed, because the tests compare bare
        // names. The order of the list is kept, so a comparison with projektliste() also checks
        // the sorting.
        for (int i = 0; i < w->Combo5->count(); ++i) namen << ctl::kurztextAus(w->Combo5->itemText(i)).trimmed();
        return namen;
    }
    // Packs one project row into a string of name, deletion mark, lock and done mark, for example
    // "Lager|da|0|offen". The row is read by its ID whether or not it is marked deleted, which
    // lets a test see both the deletion and the later reuse of a row. A lock of "0" means free;
    // otherwise it holds the workstation's name.
    QString projekt(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Projektname, gelöscht, gesperrt, gebucht FROM Projekte WHERE ID = ?"),
                                      {Wert(id)});
        return QStringList{rs.feld(0).alsText(), rs.feld(1).alsBool() ? QStringLiteral("gelöscht") : QStringLiteral("da"),
                           rs.feld(2).alsText(), rs.feld(3).alsBool() ? QStringLiteral("erledigt") : QStringLiteral("offen")}
            .join(QLatin1Char('|'));
    }
    // A write of another workstation, and how many rows it changed.
    int andererArbeitsplatzZählt(const QString& sql, const QList<Wert>& werte)
    {
        // A second connection to the same file stands for the other workstation. It is local, so
        // it lasts for this one statement. A result of 0 means that the WHERE clause matched no
        // row.
        auto zweite = platform::db::Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        return zweite.ausführen(sql, werte);
    }
    // Kosten and Preis of each period of the person, by ID.
    QStringList sätze(long person)
    {
        QStringList z;
        // There is no condition on gelöscht, so periods marked deleted appear here too. Sorting by
        // ID gives the order in which a test created them. Numbers come as text with a point, such
        // as "35.5/35", unlike the table's "35,50".
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Kosten, Preis FROM Stunden WHERE PersonalID = ? ORDER BY ID"), {Wert(person)});
        for (; !rs.eof(); rs.nächsterDatensatz()) z << rs.feld(0).alsText() + QLatin1Char('/') + rs.feld(1).alsText();
        return z;
    }
    void nameTippen(const QString& name)
    {
        // The frame for a rename opens with the old name in the field, so that has to go before
        // typing. Real key strokes are used so that the window reacts as it does to a user,
        // including the length limit and the enabling of OK.
        w->Text7->setFocus();
        w->Text7->selectAll();
        QTest::keyClick(w->Text7, Qt::Key_Delete);
        tippen(w->Text7, name);
        warten();
    }
    // A click on a heading cell of the table, as the user makes it.
    void kopfKlicken(int spalte) { zelleKlicken(w->Grid1, 0, spalte); }
};

// Deleting a project marks its row and its periods instead of removing them, and the next new
// project takes over that row with its ID. The danger is that the old periods would then count for
// the new project.
TEST_F(StundenProjekte, EntfernenUndEinNeuesNimmtDieIdOhneDieAltenStunden)
{
    // Four hours on the project to be deleted and two on the other, by different persons, so the
    // sum line shows which period is left.
    periode(berger, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    periode(albers, aufbau, tag(2026, 3, 3, 8), tag(2026, 3, 3, 10), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));

    // No keeps project and periods.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Projekt Lager Wirklich endgültig löschen?"));
    w->ProjektEntfernen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(projekt(lager), QStringLiteral("Lager|da|0|offen"));

    // Answers are queued before the menu entry is triggered, because the dialog comes up while the
    // action runs.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Projekt Lager Wirklich endgültig löschen?"));
    w->ProjektEntfernen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    // The name stays in the row; the deletion mark alone changes.
    EXPECT_EQ(projekt(lager), QStringLiteral("Lager|gelöscht|0|offen"));
    // Exactly one period is marked: Berger's on Lager. The one on Aufbau is untouched.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE gelöscht = true")).alsInt(), 1);
    EXPECT_EQ(projektliste(), QStringList{QStringLiteral("Aufbau")});
    // The deleted project was the chosen one, so the filter falls back to no choice and the table
    // shows the remaining projects again.
    EXPECT_EQ(w->Combo5->currentIndex(), -1);
    // In the sum line the last two columns are amounts, not rates: 2 hours at 20 give 40,00 and at
    // 35 give 70,00.
    EXPECT_EQ(zeilen(), (QStringList{"Aufbau|Albers|03.03.2026|08:00|03.03.2026|10:00|2,00|20,00|35,00", "Summe||||||2,00|40,00|70,00"}));

    // A new project: the frame opens empty, OK waits for the name.
    w->ProjektNeu->trigger();
    warten();
    ASSERT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->Frame5->title(), QStringLiteral("Name des Projekts"));
    EXPECT_FALSE(w->Command13->isEnabled());
    // The filter area is locked while the name frame is open and comes back once it closes.
    EXPECT_FALSE(w->Frame3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text7);
    // The blanks around the name check the trimming: the row must hold "Messe Köln" without them.
    nameTippen(QStringLiteral("  Messe Köln  "));
    EXPECT_TRUE(w->Command13->isEnabled());
    klick(w->Command13);
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_TRUE(w->Frame3->isEnabled());
    // Asked for by the old ID of Lager: the new project sits in the reused row with its deletion
    // mark cleared.
    EXPECT_EQ(projekt(lager), QStringLiteral("Messe Köln|da|0|offen"));
    // Still two rows, so nothing was inserted beside the reused one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Projekte")).alsInt(), 2);
    EXPECT_EQ(projektliste(), (QStringList{QStringLiteral("Aufbau"), QStringLiteral("Messe Köln")}));
    // The old project's period stays deleted.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Messe Köln")));
    // The filter now works with the ID that Berger's four hours also carry. Were their deletion
    // mark ignored or cleared, they would turn up here as hours of Messe Köln.
    EXPECT_EQ(zeilen(), QStringList{"Summe||||||0,00|0,00|0,00"});
}

// Two workstations create a project while there is one deleted row to reuse. The second must not
// overwrite the first one's project.
TEST_F(StundenProjekte, NeuesProjektNebenEinemAnderenArbeitsplatz)
{
    db().ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // The other workstation takes the deleted row first.
    platform::db::Verbindung zweite = platform::db::Verbindung::öffnen(db().datei());
    // The returned ID proves that the other side really got the deleted row. Without that the rest
    // of the test would show nothing.
    EXPECT_EQ(data::ProjektAnlegen(zweite, QStringLiteral("Von dort")), lager);
    w->ProjektNeu->trigger();
    warten();
    nameTippen(QStringLiteral("Von hier"));
    klick(w->Command13);
    // With no deleted row left, the window's project becomes a third row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Projekte")).alsInt(), 3);
    EXPECT_EQ(projekt(lager), QStringLiteral("Von dort|da|0|offen"));
    // "Von dort" was created after the window opened, so its presence shows that the list is read
    // afresh after saving.
    EXPECT_EQ(projektliste(), (QStringList{QStringLiteral("Aufbau"), QStringLiteral("Von dort"), QStringLiteral("Von hier")}));
}

// A rename passes several gates in turn: a project must be chosen, it must not be locked
// elsewhere, and the name must not be blank. Each refusal is checked for its message and for
// leaving the row alone.
TEST_F(StundenProjekte, UmbenennenPrueftSperreUndNamen)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Without a project chosen in the filter nothing opens.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Bitte zuerst im Filter ein Projekt wählen!"));
    w->ProjektUmbenennen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_FALSE(w->Frame5->isVisible());

    // Held by the withdrawal window of another workstation: refused.
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gesperrt = 'LAGER2', gebucht = true WHERE ID = ?"), {Wert(aufbau)});
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Aufbau")));
    // The name in the message comes from the lock column of the row, here LAGER2.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von LAGER2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    w->ProjektUmbenennen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame5->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von LAGER2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    w->ProjektEntfernen->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // Neither the refused rename nor the refused deletion has touched the name, the foreign lock
    // or the done mark.
    EXPECT_EQ(projekt(aufbau), QStringLiteral("Aufbau|da|LAGER2|erledigt"));

    // Free again: the frame shows the name; a blank one is refused.
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gesperrt = '0' WHERE ID = ?"), {Wert(aufbau)});
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Aufbau")));
    w->ProjektUmbenennen->trigger();
    warten();
    ASSERT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->Text7->text(), QStringLiteral("Aufbau"));
    // OK is enabled at once because the field already holds a name; for a new project it starts
    // disabled.
    EXPECT_TRUE(w->Command13->isEnabled());
    // Blanks are enough to keep OK clickable, so the name is checked again on saving. The frame
    // then stays open with the focus in the field, ready for a correction.
    nameTippen(QStringLiteral("   "));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Projektname!"));
    klick(w->Command13);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Text7);
    // At most 30 characters.
    nameTippen(QStringLiteral("Aufbau Halle 7 Frankfurt am Main Messe"));
    // The typed name has 38 characters; the field stops after 30, in the middle of "Main".
    EXPECT_EQ(w->Text7->text(), QStringLiteral("Aufbau Halle 7 Frankfurt am Ma"));
    // Return in the name field saves like a click on OK.
    QTest::keyClick(w->Text7, Qt::Key_Return);
    warten();
    EXPECT_FALSE(w->Frame5->isVisible());
    // Renamed, still done (a rename reopens nothing), no second row.
    EXPECT_EQ(projekt(aufbau), QStringLiteral("Aufbau Halle 7 Frankfurt am Ma|da|0|erledigt"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Projekte")).alsInt(), 2);
    // After a rename the filter is left without a choice, which is why the tests choose the
    // project again before the next action.
    EXPECT_EQ(w->Combo5->currentIndex(), -1);
}

// The lock is taken when the name frame opens, not when it is saved, and is given back by OK. The
// second half covers a lock that changes hands in between.
TEST_F(StundenProjekte, UmbenennenLaesstEineSperreDesAnderenStehen)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    w->ProjektUmbenennen->trigger();
    warten();
    // The open frame holds the project's lock.
    EXPECT_EQ(projekt(lager), QStringLiteral("Lager|da|%1|offen").arg(core::zustand().Arbeitsplatzname));
    // Meanwhile the withdrawal window of another workstation tries to take
    // it, only where it is free or its own, and does not get it.
    EXPECT_EQ(andererArbeitsplatzZählt(QStringLiteral("UPDATE Projekte SET gesperrt = 'LAGER2' WHERE ID = ? "
                                                      "AND (gesperrt = '0' OR gesperrt = 'LAGER2')"),
                                       {Wert(lager)}),
              0);
    nameTippen(QStringLiteral("Lager Süd"));
    klick(w->Command13);
    // Saving wrote the new name and set the lock back to "0".
    EXPECT_EQ(projekt(lager), QStringLiteral("Lager Süd|da|0|offen"));

    // A lock broken by hand meanwhile: the rename is not written, and the
    // other workstation keeps its lock.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager Süd")));
    w->ProjektUmbenennen->trigger();
    warten();
    // Unlike the attempt above, this write has no condition on the lock, so it replaces the one
    // held by the open frame.
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gesperrt = 'LAGER2' WHERE ID = ?"), {Wert(lager)});
    nameTippen(QStringLiteral("Lager Nord"));
    // A lost lock is reported with the same message as a vanished project. The frame closes, the
    // typed name is dropped, and neither "Lager Süd" nor the LAGER2 lock changes.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    klick(w->Command13);
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_EQ(projekt(lager), QStringLiteral("Lager Süd|da|LAGER2|offen"));
}

// Because rows are reused, an ID alone does not identify a project. Both actions must also notice
// that the name behind the ID is no longer the one shown in the filter.
TEST_F(StundenProjekte, UmbenennenUndEntfernenNurDesGezeigtenProjekts)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // The filter still lists "Lager" while another workstation removes it
    // and a new project "Messe" takes its row.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gelöscht = True WHERE ID = ?"), {Wert(lager)});
    // The same ID now belongs to an undeleted project with another name, which is how a reuse of
    // the row looks from outside.
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET Projektname = 'Messe', gelöscht = False WHERE ID = ?"), {Wert(lager)});
    // The question still names Lager, taken from the outdated list. The change is noticed after
    // the Yes, so a second message follows and the two answers are used up in this order.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Projekt Lager Wirklich endgültig löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    w->ProjektEntfernen->trigger();
    warten();
    EXPECT_EQ(projekt(lager), QStringLiteral("Messe|da|0|offen"));
    // The refusal also refreshes the list, so the user sees the current names.
    EXPECT_EQ(projektliste(), (QStringList{"Aufbau", "Messe"}));

    // The same for a rename: the frame does not open on another project's row.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Messe")));
    // A mere rename elsewhere counts as well: the chosen "Messe" no longer matches the row, so the
    // frame stays closed.
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET Projektname = 'Zelt' WHERE ID = ?"), {Wert(lager)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    w->ProjektUmbenennen->trigger();
    warten();
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_EQ(projekt(lager), QStringLiteral("Zelt|da|0|offen"));
    EXPECT_EQ(projektliste(), (QStringList{"Aufbau", "Zelt"}));
}

// Saving a project refreshes the project lists while a period is open for editing. The entry frame
// must keep its editing state, its chosen project and its times.
TEST_F(StundenProjekte, ProjektGespeichertWaehrendEinePeriodeGeaendertWird)
{
    const long id = periode(berger, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Check1);
    klick(w->Check1);
    zelleKlicken(w->Grid1, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    // "-1" marks the frame as changing an existing period.
    ASSERT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    // The project menu stays usable over the entry frame.
    w->ProjektNeu->trigger();
    warten();
    nameTippen(QStringLiteral("Büro"));
    klick(w->Command13);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()).trimmed(), QStringLiteral("Lager"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("08:00"));
    w->Text5->setText(QStringLiteral("Regale"));
    klick(w->Command4);
    // Had the editing state been lost, OK would have added a second period instead of writing the
    // new text into this one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(), QStringLiteral("Regale"));
}

// A click on a rate heading sets that rate for the chosen person, limited by the project filter
// but not by the dates. Stored periods are rewritten, including those marked deleted.
TEST_F(StundenProjekte, StundensatzFuerAlleOderEinProjekt)
{
    // Berger gets a period outside the later date filter, one inside it and one marked deleted, so
    // each possible limit has a row that would reveal it.
    periode(berger, aufbau, tag(2026, 1, 5, 8), tag(2026, 1, 5, 12), 20, 35);
    periode(berger, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    const long gelöscht = periode(berger, lager, tag(2026, 3, 3, 8), tag(2026, 3, 3, 12), 20, 35);
    db().ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = true WHERE ID = ?"), {Wert(gelöscht)});
    // Albers has different rates, so a write that reached the wrong person would show.
    periode(albers, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 18, 30);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());

    // No person chosen: a message, nothing opens.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zur Eingabe eines Stundenlohnes zuerst die Person wählen"));
    // Column 8 is the wage and column 9 the price; row 0 of the table is the heading.
    kopfKlicken(8);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_FALSE(w->Frame4->isVisible());

    // Berger's wage in every period, the date filter and deleted rows no limit.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Berger")));
    w->Datumin5->setzeDatum(QDate(2026, 3, 1));
    w->Datumin6->setzeDatum(QDate(2026, 3, 31));
    klick(w->Check1);
    kopfKlicken(8);
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("Stundenlohn für Berger"));
    EXPECT_FALSE(w->Command11->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text6);
    QTest::keyClicks(w->Text6, QStringLiteral("35,50"));
    EXPECT_TRUE(w->Command11->isEnabled());
    klick(w->Command11);
    EXPECT_FALSE(w->Frame4->isVisible());
    // The wage typed as "35,50" is stored as 35.5 in the January period, the March one and the
    // deleted one alike. The prices stay at 35.
    EXPECT_EQ(sätze(berger), (QStringList{"35.5/35", "35.5/35", "35.5/35"}));
    EXPECT_EQ(sätze(albers), QStringList{"18/30"});
    // The table still obeys the filters: January and the deleted period are missing, and the sole
    // Berger row left shows the new wage.
    EXPECT_EQ(zeilen().first(), QStringLiteral("Lager|Berger|02.03.2026|08:00|02.03.2026|12:00|4,00|35,50|35,00"));

    // The price on one project only; Abbrechen stores nothing.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Aufbau")));
    kopfKlicken(9);
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("Stundenpreis für Berger"));
    QTest::keyClicks(w->Text6, QStringLiteral("40"));
    // Command10 is the frame's cancel button; the 40 typed before must not reach the database.
    klick(w->Command10);
    EXPECT_EQ(sätze(berger), (QStringList{"35.5/35", "35.5/35", "35.5/35"}));
    kopfKlicken(9);
    // A decimal point is accepted like a comma, and the third decimal place is kept.
    QTest::keyClicks(w->Text6, QStringLiteral("42.125"));
    QTest::keyClick(w->Text6, Qt::Key_Return);
    warten();
    // With Aufbau chosen, the January period alone changes, although the date filter still hides
    // it. Berger's Lager periods keep their price.
    EXPECT_EQ(sätze(berger), (QStringList{"35.5/42.125", "35.5/35", "35.5/35"}));
    EXPECT_EQ(sätze(albers), QStringList{"18/30"});

    // Text that is no number is refused: nothing is written, the frame stays.
    for (const char* getippt : {"x", "12x", "", "-5", "1.234,50"}) {
        // Names the entry being tried in the message of a failed check.
        SCOPED_TRACE(getippt);
        kopfKlicken(8);
        ASSERT_TRUE(w->Frame4->isVisible());
        // A key stroke comes first, then setText puts in the whole entry at once. The list holds
        // near misses: "12x" must not pass as 12, nor "1.234,50" as 1.234.
        QTest::keyClicks(w->Text6, QStringLiteral("1"));
        w->Text6->setText(QString::fromUtf8(getippt));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Bitte den Betrag als Zahl eingeben!"));
        klick(w->Command11);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(w->Frame4->isVisible());
        EXPECT_EQ(sätze(berger), (QStringList{"35.5/42.125", "35.5/35", "35.5/35"}));
        // Cancelling closes the frame, so the next round opens it anew from the heading.
        klick(w->Command10);
    }
}

// Albers clocked in at 07:00 yesterday on Lager at 18.00 / 30.00; his badge prepares the clock-out.
// While it waits, the office sets a wage of 25 from the table's heading, for Berger (20.00 / 35.00)
// or for Albers himself. The frame stays the clock-out of that period: its OK closes it, with the
// new wage when it was his, and no second period is made.
struct Satzfall {
    // Serves as the suffix of the test's name and as the text printed for the case.
    const char* name;
    // The person chosen in the filter, and so the one whose wage is set; not necessarily the one
    // clocking out.
    const char* für;
    const char* albers;   // Kosten/Preis of Albers's periods afterwards
    // Berger's Kosten/Preis afterwards, in the same form as sätze() returns them.
    const char* berger;
    const char* gezeigt;  // the frame's wage after the rate
};
// GoogleTest finds this overload through the namespace of Satzfall and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const Satzfall& f, std::ostream* os) { *os << f.name; }

// The fixture already descends from a GoogleTest test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class SatzBeimAusstempeln : public StundenProjekte, public ::testing::WithParamInterface<Satzfall> {};

TEST_P(SatzBeimAusstempeln, LässtDasAusstempelnStehen)
{
    const Satzfall& fall = GetParam();
    const QDate heute = QDate::currentDate();
    // The empty end makes this an open period, which is what the badge scan looks for.
    const long offen = periode(albers, lager, Wert(QDateTime(heute.addDays(-1), QTime(7, 0))), Wert(), 18, 30);
    periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QString::fromUtf8(fall.für)));
    scannen(albers);
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    ASSERT_EQ(w->IDNr->text(), QString::number(offen));
    // The proposed end is taken from the field instead of the clock, since the minute may change
    // while the test runs.
    const QString ende = w->Text2->text();

    kopfKlicken(8);
    ASSERT_TRUE(w->Frame4->isVisible());
    QTest::keyClicks(w->Text6, QStringLiteral("25"));
    klick(w->Command11);
    ASSERT_FALSE(w->Frame4->isVisible());
    EXPECT_TRUE(w->Frame2->isVisible());
    // Writing the rates refreshes the window; the flag, the period's ID and both times must
    // survive that, or OK would store something else.
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    EXPECT_EQ(w->IDNr->text(), QString::number(offen));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("07:00"));
    EXPECT_EQ(w->Text2->text(), ende);
    EXPECT_EQ(w->Text3->text(), QString::fromUtf8(fall.gezeigt));

    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    // The comparison is with a list of one entry, so a second period for Albers would fail it too.
    EXPECT_EQ(sätze(albers), QStringList{QString::fromUtf8(fall.albers)});
    EXPECT_EQ(sätze(berger), QStringList{QString::fromUtf8(fall.berger)});
    // Clocked in yesterday, closed today: the end joins today's date with the time that the frame
    // proposed.
    EXPECT_EQ(wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(offen)}).alsDatumZeit(),
              QDateTime(heute, QTime::fromString(ende, QStringLiteral("hh:mm"))));
}

// In the first case Berger's wage goes from 20 to 25 while Albers keeps 18 and the frame shows
// 18.00. In the second Albers goes from 18 to 25, the frame follows with 25.00, and Berger keeps
// 20.
INSTANTIATE_TEST_SUITE_P(Fälle, SatzBeimAusstempeln,
                         ::testing::Values(Satzfall{"FuerEinenAnderen", "Berger", "18/30", "25/35", "18.00"},
                                           Satzfall{"FuerDenAusstempelnden", "Albers", "25/30", "20/35", "25.00"}),
                         testumgebung::NachName{});

// The same clock-out, but another workstation changed the period's text before the office sets
// Albers's wage: the frame shows the new wage, and its OK closes the period with only what was
// changed here (the end): the other workstation's text and the wage stay.
TEST_F(StundenProjekte, SatzBeimAusstempelnNachEinerÄnderungAnderswo)
{
    const long offen = periode(albers, lager, Wert(QDateTime(QDate::currentDate().addDays(-1), QTime(7, 0))), Wert(), 18, 30);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    scannen(albers);
    ASSERT_EQ(w->IDNr->text(), QString::number(offen));
    const QString ende = w->Text2->text();
    // One changed row confirms that the foreign write took place between opening the frame and
    // setting the wage.
    ASSERT_EQ(andererArbeitsplatzZählt(QStringLiteral("UPDATE Stunden SET [Text] = 'Tor' WHERE ID = ?"), {Wert(offen)}), 1);
    kopfKlicken(8);
    QTest::keyClicks(w->Text6, QStringLiteral("25"));
    klick(w->Command11);
    ASSERT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("25.00"));
    // The new wage is taken into the frame, but the text shown stays the one loaded at the scan.
    EXPECT_EQ(w->Text5->text(), QStringLiteral("Halle"));
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(sätze(albers), QStringList{QStringLiteral("25/30")});
    EXPECT_EQ(wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(offen)}).alsDatumZeit(),
              QDateTime(QDate::currentDate(), QTime::fromString(ende, QStringLiteral("hh:mm"))));
    // The frame still showed "Halle" when OK was clicked. Since that field was not edited here, it
    // is not written back over "Tor".
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Stunden WHERE ID = ?"), {Wert(offen)}).alsText(), QStringLiteral("Tor"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsInt(), 1);
}

// Adds a recording print target, so that tests can read the printed text back, and a fixed set of
// periods for the filters.
class StundenNachweis : public StundenProjekte {
protected:
    pp::AufzeichnungsZiel papier;
    // Optional, so a test can end the replacement early. It is built on papier and declared after
    // it, and is therefore destroyed first.
    std::optional<pp::DruckerErsatz> ersatz;

    void SetUp() override
    {
        StundenProjekte::SetUp();
        ersatz.emplace(papier);
        // Of these four, Berger in March matches the first two. The third falls in April and the
        // fourth belongs to Albers, so either filter failing adds dates to the printout.
        periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
        periode(berger, lager, tag(2026, 3, 20, 8), tag(2026, 3, 20, 10), 20, 35);
        periode(berger, lager, tag(2026, 4, 2, 8), tag(2026, 4, 2, 9), 20, 35);
        periode(albers, aufbau, tag(2026, 3, 5, 8), tag(2026, 3, 5, 16), 20, 35);
    }
    void TearDown() override
    {
        // The replacement is taken away before the base fixture is torn down, the reverse of the
        // order in SetUp.
        ersatz.reset();
        StundenProjekte::TearDown();
    }
    // Returns void because the ASSERT macros leave the function with a plain return. Callers wrap
    // it in ASSERT_NO_FATAL_FAILURE so that a failure here stops them too.
    void filtern()
    {
        ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Berger")));
        w->Datumin5->setzeDatum(QDate(2026, 3, 1));
        w->Datumin6->setzeDatum(QDate(2026, 3, 31));
        klick(w->Check1);
    }
    // The body rows' first-column dates of one printed copy.
    QStringList tage(int dokument) const
    {
        QStringList t;
        // A date is recognised by its shape, ten characters with points at positions 2 and 5 as in
        // "02.03.2026", and by its height on the page.
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            // The table's rows, above the signature's date line at 250 mm.
            if (v.dokument == dokument && v.y1 < 250 && v.text.size() == 10 && v.text[2] == QLatin1Char('.') &&
                v.text[5] == QLatin1Char('.'))
                t << v.text;
        return t;
    }
    // Compares whole text items, so a text that is merely part of a longer one does not count.
    bool gedruckt(int dokument, const QString& text) const
    {
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.dokument == dokument && v.text == text) return true;
        return false;
    }
};

TEST_F(StundenNachweis, ZweiKopienDerGefiltertenStunden)
{
    ASSERT_NO_FATAL_FAILURE(filtern());
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    w->NachweisDrucken->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    const auto enden = papier.vorgänge(pp::Vorgangsart::Dokumentende);
    // Two copies arrive as two separate documents, numbered from 1. On failure the recorded
    // protocol is printed.
    ASSERT_EQ(enden.size(), 2) << papier.protokoll().toStdString();
    for (int dokument : {1, 2}) {
        SCOPED_TRACE(dokument);
        // Each row shows its day as from and to date.
        EXPECT_EQ(tage(dokument), (QStringList{"02.03.2026", "02.03.2026", "20.03.2026", "20.03.2026"}));
        EXPECT_TRUE(gedruckt(dokument, QStringLiteral("für:  Berger")));
        // Without the company's town the date line is the date alone.
        EXPECT_TRUE(gedruckt(dokument, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }
    EXPECT_TRUE(w->Frame3->isEnabled());

    // A cancelled printer dialog prints nothing, the window usable again.
    dialoge->druckerBeantworten(std::nullopt);
    w->NachweisDrucken->trigger();
    warten();
    // Still the two documents of the first run.
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 2);
    EXPECT_TRUE(w->Frame3->isEnabled());
    EXPECT_TRUE(w->Grid1->isEnabled());
}

TEST_F(StundenNachweis, EinNachweisAlsPdf)
{
    ASSERT_NO_FATAL_FAILURE(filtern());
    // Without the recording target the output goes to the PDF file named in the dialog's answer.
    ersatz.reset();
    Druckerwahl wahl;
    wahl.pdfDatei = pfad(QStringLiteral("nachweis.pdf"));
    dialoge->druckerBeantworten(wahl);
    w->NachweisDrucken->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    EXPECT_EQ(testumgebung::pdfSeiten(wahl.pdfDatei), 1);
    // If the variable is set, the PDF is also copied there for a look at it. QFile::copy does not
    // overwrite, so an existing file at that place stays as it is.
    if (const QByteArray ablage = qgetenv("VORBIX_PDF_ABLAGE"); !ablage.isEmpty())
        QFile::copy(wahl.pdfDatei, QString::fromLocal8Bit(ablage));
}

TEST_F(StundenNachweis, EditierenZeigtDenEntwurfMitDenFiltern)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Berger")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    w->NachweisEditieren->trigger();
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    EXPECT_TRUE(entwerfen->isVisible());
    // The designer opens beside the hours window, which has to stay: the filters checked below
    // come from it.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(entwerfen->property("Tag").toString(), QStringLiteral("Arbeitsstunden"));
    for (auto [name, text] : {std::pair{"Label2", QStringLiteral("25")}, std::pair{"Label4", QStringLiteral("25")},
                              std::pair{"Label7", QString::number(berger)}}) {
        auto* l = entwerfen->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_TRUE(l) << name;
        EXPECT_EQ(l->text(), text) << name;
    }

    // The designer's preview reads the filters chosen here.
    const print::Stundenfilter f = print::kontextAusAuftrag().stunden;
    // The IDs are long in the tests but 32 bits wide in the filter, hence the casts.
    EXPECT_EQ(f.personID, std::optional<std::int32_t>(static_cast<std::int32_t>(berger)));
    EXPECT_EQ(f.person, QStringLiteral("Berger"));
    EXPECT_EQ(f.projektID, std::optional<std::int32_t>(static_cast<std::int32_t>(lager)));
    // No dates were switched on here, so the filter carries the person and the project but no
    // period of time.
    EXPECT_FALSE(f.datumsfilter);
    // Once the window is gone, no filter is left behind.
    w->entladen();
    warten();
    EXPECT_FALSE(print::kontextAusAuftrag().stunden.personID.has_value());
}

TEST_F(StundenNachweis, EditierenOhneIdentifiziertePerson)
{
    // Set before the window opens, because the window then starts with the identification frame.
    core::zustand().AktuellerBenutzer = 0;
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_TRUE(w->Frame1->isVisible());
    // The print menu stays usable over the identification.
    w->NachweisEditieren->trigger();
    warten();
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    auto* l = entwerfen->findChild<QLabel*>(QStringLiteral("Label7"));
    ASSERT_TRUE(l);
    // With nobody identified and no person chosen, the label holds "0" rather than an empty text.
    EXPECT_EQ(l->text(), QStringLiteral("0"));
}

} // namespace
