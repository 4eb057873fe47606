// The rental scale editor: the grid of live Mietstaffeln rows, the entry box
// in its modes new and change, the computations on key release, storing,
// removing and the reuse of removed rows.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/feldspielverderber.h"

#include <QAction>
#include <QTest>

#include <functional>

namespace einstellungentest {
namespace {

// Drives the rental scale editor through its widgets and checks each result twice, in the grid as
// shown and in the table Mietstaffeln as stored. The shared fixture opens the settings window at
// the tier category, reads the grid as text lines and types new tiers; the derived fixtures add
// parameters for the cases with a second workstation and for the ways out of a change. Tiers are
// inserted before the window opens, so that the grid is filled with them. A tier's factor ties the
// columns together: discount = (1 - factor) * 100 and charged days = duration * factor. The column
// gesperrt holds '0' for a free row or the name of the workstation that is changing it.
class EinstellungenStaffeln : public MitFenster {
protected:
    ctl::Gitter* gitter() { return c<ctl::Gitter>(QStringLiteral("Grid1")); }
    QGroupBox* box() { return rahmen(QStringLiteral("Frame8")); }
    QLineEdit* dauer() { return feld(QStringLiteral("Text12")); }
    QLineEdit* faktor() { return feld(QStringLiteral("Text13")); }
    // Despite its name this control is a line edit that takes typing; a discount typed here sets
    // the factor, and a factor typed sets the discount.
    QLineEdit* rabatt() { return feld(QStringLiteral("Label23")); }
    QPushButton* ok() { return knopf(QStringLiteral("Command29")); }

    // Category 3 shows the frame with the tiers. Rows a test needs in the grid have to be in the
    // table before this call.
    void öffnenMitStaffeln()
    {
        öffnen();
        kategorie(3);
    }
    // The data rows of the grid (from row 2), columns 1 to 4.
    QStringList zeilen()
    {
        QStringList l;
        // Row 0 holds the headings and row 1 is passed over, so the first tier is at grid row 2,
        // the second at row 3 and so on. The clicks in the tests count the same way.
        for (int z = 2; z < gitter()->zeilen(); ++z) {
            QStringList zellen;
            for (int s = 1; s <= 4; ++s) zellen << gitter()->text(z, s);
            l << zellen.join(QLatin1Char(' '));
        }
        return l;
    }
    // The ID is not given but comes from the database. A new database already holds the one-day
    // tier, so the first row inserted here gets ID 2 and the second ID 3, which later queries rely
    // on.
    void staffel(int tage, double berechnen, bool gelöscht = false)
    {
        db().ausführen(QStringLiteral("INSERT INTO Mietstaffeln (Miettage, Berechnen, gesperrt, Gelöscht) "
                                      "VALUES (?, ?, '0', ?)"),
                       {tage, berechnen, gelöscht});
    }
    // A new row typed in and stored.
    void neu(const QString& tage, const QString& rabattText)
    {
        // The order matters: the duration goes in first, then the discount, whose key release
        // works out the factor and frees OK. A click() on a disabled button does nothing in Qt, so
        // an entry that is not complete would just stay open without a message.
        knopf(QStringLiteral("Command27"))->click();
        tippen(dauer(), tage);
        tippen(rabatt(), rabattText);
        ok()->click();
    }
    // True when no entry is open: the box is hidden and the grid and both buttons below it work
    // again. The box alone would not do as a sign, since isVisible() is also false while the
    // surrounding frame is hidden.
    bool listenzustand()
    {
        return !box()->isVisible() && gitter()->isEnabled() && knopf(QStringLiteral("Command27"))->isEnabled() &&
               knopf(QStringLiteral("Command12"))->isEnabled();
    }
};

// A new database has exactly one tier, one day at factor 1.00, and a click on it must not open the
// entry box.
TEST_F(EinstellungenStaffeln, NeueDatenbankZeigtDieEintagesZeileDieSichNichtAendernLaesst)
{
    öffnenMitStaffeln();
    auto* g = gitter();
    // Three rows means one tier, because the first two rows carry no data. The asserts stop the
    // test here if the size is wrong, before cells are read by index.
    ASSERT_EQ(g->zeilen(), 3);
    ASSERT_EQ(g->spalten(), 5);
    EXPECT_EQ(g->text(0, 1), QStringLiteral("ab Mietdauer in Tagen"));
    EXPECT_EQ(g->text(0, 2), QStringLiteral("Tagesfaktor"));
    EXPECT_EQ(g->text(0, 3), QStringLiteral("entspricht Rabatt (%)"));
    EXPECT_EQ(g->text(0, 4), QStringLiteral("berechnete Tage"));
    // Widths in twips as designed, not scaled to the screen.
    const std::vector<double> breiten{1, 2000, 1500, 2000, 1800};
    for (int s = 0; s < 5; ++s) EXPECT_DOUBLE_EQ(g->spaltenbreite(s), breiten[s]) << s;
    EXPECT_EQ(g->zellausrichtung(2, 1), 4);
    EXPECT_EQ(g->zellausrichtung(0, 3), 4);
    // The one-day row shows its discount and charged days without decimals, as 0 and 1; the tiers
    // below it show two decimals, such as 20.00 and 5.60.
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("1 1.00 0 1")});
    EXPECT_EQ(g->text(2, 0), QStringLiteral("1"));
    EXPECT_EQ(g->toolTip(), QStringLiteral("Zum Ändern das Tabellenfeld klicken"));

    // Row 2 is the one-day tier. Still being in the list state after the click proves that no
    // change was started.
    klicken(g, 2, 1);
    EXPECT_TRUE(listenzustand());
}

// Follows a new tier from the empty box to the stored row: OK stays disabled until both a duration
// and a factor are there, and the factor may come from the discount.
TEST_F(EinstellungenStaffeln, NeueStaffelAusDemRabatt)
{
    öffnenMitStaffeln();
    knopf(QStringLiteral("Command27"))->click();
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->title(), QStringLiteral("Neue Staffel"));
    EXPECT_FALSE(gitter()->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Command27"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Command12"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Command28"))->isEnabled());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dauer());

    tippen(dauer(), QStringLiteral("7"));
    EXPECT_FALSE(ok()->isEnabled());   // no factor yet
    tippen(rabatt(), QStringLiteral("20"));
    // 1 - 20 / 100 = 0.80. The user never touches the factor field, yet its value is what gets
    // stored.
    EXPECT_EQ(faktor()->text(), QStringLiteral("0.80"));
    EXPECT_TRUE(ok()->isEnabled());
    // Enter now presses the entry's OK.
    enter(rabatt());

    EXPECT_TRUE(listenzustand());
    // Charged days for the new row: 7 * 0.80 = 5.60.
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 0.80 20.00 5.60"}));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Mietstaffeln WHERE Miettage = 7"));
    ASSERT_FALSE(rs.eof());
    // Compared with a tolerance, since 0.8 has no exact binary form.
    EXPECT_NEAR(rs.feld(QStringLiteral("Berechnen")).alsDouble(), 0.8, 1e-6);
    EXPECT_EQ(rs.feld(QStringLiteral("gesperrt")).alsText(), QStringLiteral("0"));
    EXPECT_EQ(rs.feld(QStringLiteral("Gelöscht")).alsInt(), 0);

    // A discount of 33 gives the factor 0.67, stored as shown.
    neu(QStringLiteral("14"), QStringLiteral("33"));
    EXPECT_NEAR(wert(QStringLiteral("SELECT Berechnen FROM Mietstaffeln WHERE Miettage = 14")).alsDouble(), 0.67, 1e-6);
    // 14 * 0.67 = 9.38.
    EXPECT_EQ(zeilen().last(), QStringLiteral("14 0.67 33.00 9.38"));
}

// A factor above 1 is warned about but not refused: the discount turns negative and the tier can
// still be stored.
TEST_F(EinstellungenStaffeln, FaktorUeberEinsWarntBeiJedemLoslassenUndWirdDochGespeichert)
{
    öffnenMitStaffeln();
    knopf(QStringLiteral("Command27"))->click();
    tippen(dauer(), QStringLiteral("7"));
    tippen(faktor(), QStringLiteral("1"));
    EXPECT_EQ(rabatt()->text(), QStringLiteral("0.00"));
    {
        testumgebung::Dialogskript d;
        // Two answers for three entries: "1." still counts as 1 and passes silently, while 1.5
        // warns both times, even though the second entry changes nothing.
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie eine Zahl < 1 ein!"));
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie eine Zahl < 1 ein!"));
        tippen(faktor(), QStringLiteral("1."));
        tippen(faktor(), QStringLiteral("1.5"));
        tippen(faktor(), QStringLiteral("1.5"));
        ASSERT_EQ(d->angezeigt().size(), 2u);
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::ausruf);
    }
    // (1 - 1.5) * 100 = -50, and in the grid 7 * 1.5 = 10.50 charged days.
    EXPECT_EQ(rabatt()->text(), QStringLiteral("-50.00"));
    ok()->click();
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 1.50 -50.00 10.50"}));
}

// Typing a duration below 2 does not enable OK, but neither does it disable OK once it is enabled.
// The check for a duplicate at storing therefore has to catch the duration 1 by itself.
TEST_F(EinstellungenStaffeln, EineDauerUnterZweiGibtOkNieFreiUndDerDoppeltestGreiftTrotzdem)
{
    öffnenMitStaffeln();
    knopf(QStringLiteral("Command27"))->click();
    // The factor goes in first here, so that the duration alone decides when OK is freed and when
    // the discount is worked out.
    tippen(faktor(), QStringLiteral("0.5"));
    tippen(dauer(), QStringLiteral("1"));
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(rabatt()->text(), QString());
    // From 2 days on the key release does its work: the discount becomes (1 - 0.5) * 100 = 50.00
    // and OK is enabled.
    tippen(dauer(), QStringLiteral("2"));
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(rabatt()->text(), QStringLiteral("50.00"));
    // Going back to 1 leaves OK enabled, which is what makes the click below reach the duplicate
    // check.
    tippen(dauer(), QStringLiteral("1"));
    EXPECT_TRUE(ok()->isEnabled());
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Eine Mietstaffel für 1 gibt es schon"));
    ok()->click();
    ASSERT_EQ(d->angezeigt().size(), 1u);
    EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::ausruf);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dauer());
    // Only the one-day tier of the new database is there; the refused entry left no row behind.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln")).alsInt(), 1);
}

// A change takes its values from the clicked row, may keep the row's own duration and must not
// take that of another live tier.
TEST_F(EinstellungenStaffeln, AendernUebernimmtDieZeileUndLaesstKeineDoppelteDauerZu)
{
    staffel(7, 0.8);
    staffel(14, 0.7);
    öffnenMitStaffeln();
    ASSERT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 0.80 20.00 5.60", "14 0.70 30.00 9.80"}));

    // The clicked column decides which field gets the focus.
    klicken(gitter(), 4, 3);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->title(), QStringLiteral("Staffel ändern"));
    EXPECT_EQ(dauer()->text(), QStringLiteral("14"));
    EXPECT_EQ(faktor()->text(), QStringLiteral("0.70"));
    EXPECT_EQ(rabatt()->text(), QStringLiteral("30.00"));
    EXPECT_TRUE(knopf(QStringLiteral("Command28"))->isEnabled());
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), rabatt());

    // Another live row's duration is refused in change mode too.
    dauer()->setText(QStringLiteral("7"));
    {
        // The 7 was put in with setText(), not by key presses, so nothing was recalculated. OK was
        // already enabled by opening the change, and the refusal comes from storing.
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Eine Mietstaffel für 7 gibt es schon"));
        ok()->click();
    }
    EXPECT_TRUE(box()->isVisible());
    // Still one row with 7 days, so tier 14 was not rewritten to a second one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Miettage = 7")).alsInt(), 1);

    // Its own duration is fine; a factor with a comma is read as a number.
    dauer()->setText(QStringLiteral("14"));
    // The comma counts as the decimal separator: 0,75 is read as 0.75, giving a discount of 25.00
    // and 14 * 0.75 = 10.50 charged days.
    tippen(faktor(), QStringLiteral("0,75"));
    EXPECT_EQ(rabatt()->text(), QStringLiteral("25.00"));
    ok()->click();
    EXPECT_TRUE(listenzustand());
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 0.80 20.00 5.60", "14 0.75 25.00 10.50"}));
    // Three rows as before: a change writes to the existing row and adds none.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln")).alsInt(), 3);

    klicken(gitter(), 3, 2);
    EXPECT_EQ(QApplication::focusWidget(), faktor());
    // The open change has to be cancelled first, because the grid takes no further click while the
    // box is open.
    knopf(QStringLiteral("Command11"))->click();
    klicken(gitter(), 3, 1);
    EXPECT_EQ(QApplication::focusWidget(), dauer());
}

// Runs the checks made at storing through one open change. Change mode suits this because OK is
// enabled from the start, so even an empty field can be submitted.
TEST_F(EinstellungenStaffeln, UngueltigeEingabenWerdenAbgewiesen)
{
    staffel(7, 0.8);
    öffnenMitStaffeln();
    // One rejected entry: the two texts, the message with its symbol, and the name of the field
    // that must have the focus afterwards.
    struct Fall {
        QString tage, faktor, meldung;
        Symbol symbol;
        QString fokus;
    };
    // Text that is no number gets the same message as an empty duration, while -3 and 7,5 are
    // numbers but not whole ones from 1 up. The case without a factor uses 7, the row's own
    // duration, so that only the factor is wrong.
    const std::vector<Fall> fälle{
        {"", "0.8", "Keine Mietdauer eingegeben!", Symbol::keins, "Text12"},
        {"Tage", "0.8", "Keine Mietdauer eingegeben!", Symbol::keins, "Text12"},
        {"7", "", "berechnete Tage nicht eingegeben!", Symbol::ausruf, "Text13"},
        {"-3", "0.8", "Die Mietdauer muss eine ganze Zahl ab 1 sein!", Symbol::ausruf, "Text12"},
        {"7,5", "0.8", "Die Mietdauer muss eine ganze Zahl ab 1 sein!", Symbol::ausruf, "Text12"},
    };
    klicken(gitter(), 3, 1);
    for (const Fall& f : fälle) {
        // A refusal leaves the box open, so each case simply overwrites both fields of the same
        // entry. setText() keeps the calculation on key release from altering the other field.
        dauer()->setText(f.tage);
        faktor()->setText(f.faktor);
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, f.meldung);
        ok()->click();
        ASSERT_EQ(d->angezeigt().size(), 1u) << f.tage.toStdString();
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(d->angezeigt()[0].symbol, f.symbol) << f.meldung.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), feld(f.fokus)) << f.meldung.toStdString();
        EXPECT_TRUE(box()->isVisible());
    }
    // None of the five attempts reached the table's tier.
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 0.80 20.00 5.60"}));
}

// Removing only marks the row as Gelöscht and hides it from the grid. The next new tier overwrites
// such a row before the table grows.
TEST_F(EinstellungenStaffeln, EntfernteZeileWirdFuerDieNaechsteNeueWiederverwendet)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    klicken(gitter(), 3, 1);
    const QString frage = QStringLiteral("Staffelpreis wirklich entfernen?");
    {
        testumgebung::Dialogskript d;
        // Answering no must change nothing: the box stays open and all three tiers remain, so the
        // same button can be pressed again below.
        d->meldungBeantworten(Knopf::nein, frage);
        knopf(QStringLiteral("Command28"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Sicherheitsabfrage"));
        EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::frage);
        EXPECT_EQ(d->angezeigt()[0].knöpfe, Knöpfe::jaNein);
    }
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(zeilen().size(), 3);
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ja, frage);
        knopf(QStringLiteral("Command28"))->click();
    }
    EXPECT_TRUE(listenzustand());
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "14 0.70 30.00 9.80"}));
    // The row still exists and carries the mark; True reads as -1 when taken as an integer.
    EXPECT_EQ(wert(QStringLiteral("SELECT Gelöscht FROM Mietstaffeln WHERE ID = 2")).alsInt(), -1);

    // The removed row may now be entered again as new; it takes the removed row's id.
    neu(QStringLiteral("7"), QStringLiteral("10"));
    // Three rows, not four: the new 7-day tier went into the marked row with ID 2, and its mark
    // was taken off.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln")).alsInt(), 3);
    EXPECT_EQ(wert(QStringLiteral("SELECT Miettage FROM Mietstaffeln WHERE ID = 2")).alsInt(), 7);
    EXPECT_EQ(wert(QStringLiteral("SELECT Gelöscht FROM Mietstaffeln WHERE ID = 2")).alsInt(), 0);
    // 7 * 0.90 = 6.30. The grid lists the tiers by duration.
    EXPECT_EQ(zeilen(), (QStringList{"1 1.00 0 1", "7 0.90 10.00 6.30", "14 0.70 30.00 9.80"}));
    // With no removed row left, the next one is appended.
    neu(QStringLiteral("21"), QStringLiteral("40"));
    // IDs 1 to 3 are all live again, so the 21-day tier gets a row of its own with ID 4.
    EXPECT_EQ(wert(QStringLiteral("SELECT Miettage FROM Mietstaffeln WHERE ID = 4")).alsInt(), 21);
}

// Choosing another category hides the frame but does not end the entry, so the typed text and the
// disabled grid are found again on return.
TEST_F(EinstellungenStaffeln, DieOffeneEingabeUeberstehtDasSchliessenDesRahmens)
{
    öffnenMitStaffeln();
    knopf(QStringLiteral("Command27"))->click();
    tippen(dauer(), QStringLiteral("10"));
    kategorie(1);
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMietstaffeln"))->isVisible());
    kategorie(3);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->title(), QStringLiteral("Neue Staffel"));
    EXPECT_EQ(dauer()->text(), QStringLiteral("10"));
    EXPECT_FALSE(gitter()->isEnabled());
    // Escape cancels the entry; the frame's own Abbrechen hides the frame.
    escape(dauer());
    EXPECT_TRUE(listenzustand());
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenMietstaffeln"))->isVisible());
    knopf(QStringLiteral("Command12"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMietstaffeln"))->isVisible());
    // The cancelled 10-day tier was not stored; only the one-day tier is left.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln")).alsInt(), 1);
}

// Entering a field selects its text, so that typing replaces the old value. This holds for the
// focus set by the click in the grid as well as for a later change of field.
TEST_F(EinstellungenStaffeln, FokusMarkiertDenGanzenText)
{
    staffel(7, 0.8);
    öffnenMitStaffeln();
    klicken(gitter(), 3, 2);
    // Pending events are run first, so that a selection made while they are delivered is seen too.
    QApplication::processEvents();
    EXPECT_EQ(faktor()->selectedText(), QStringLiteral("0.80"));
    dauer()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dauer()->selectedText(), QStringLiteral("7"));
}


// Another workstation changes the tier being changed or removed between the
// click in the grid and the write: only the tier the user saw is written;
// otherwise nothing is, and the grid shows the tiers as they are now.
struct StaffelNebenherFall {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* sql;  // on tier 7 (ID 2, factor 0.80)
    // The text without the number; the test appends "\n 3021" in the cases where the number is
    // shown.
    const char* meldung;
    const char* zeile;  // the grid's row of ID 2 afterwards (empty: gone)
};

// The bool picks the button: true removes the tier, false stores a change to it.
class StaffelNebenher : public EinstellungenStaffeln,
                        public ::testing::WithParamInterface<std::tuple<StaffelNebenherFall, bool>> {};

TEST_P(StaffelNebenher, NurDieGezeigteStaffelWirdGeschrieben)
{
    const auto& [fall, entfernen] = GetParam();
    // True only for a change to a tier that is still live. An empty row text starts with the
    // terminating zero, so *fall.zeile is false for a tier that is gone.
    const bool geändertGezeigt = !entfernen && *fall.zeile;
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    klicken(gitter(), 3, 1);
    ASSERT_EQ(dauer()->text(), QStringLiteral("7"));
    // 0.6 appears in none of the cases' statements, so finding it in the table later could only
    // mean that this entry was written.
    tippen(faktor(), QStringLiteral("0.6"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Set up only after the click in the grid, so the other workstation's statement falls between
    // reading the tier and writing it.
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql)); });
    {
        testumgebung::Dialogskript d;
        // The answers are listed in the order the dialogs come up: a removal asks its question
        // first and is refused afterwards.
        if (entfernen) d->meldungBeantworten(Knopf::ja, QStringLiteral("Staffelpreis wirklich entfernen?"));
        // A change refused over a moved field is told as such and the box
        // shows the tier as stored; a tier gone, or a removal refused, is
        // told with the engine's number.
        d->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung) + (geändertGezeigt ? QString() : QStringLiteral("\n 3021")));
        QTest::mouseClick(knopf(entfernen ? QStringLiteral("Command28") : QStringLiteral("Command29")), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    // Without this check the test could pass although the other workstation never stepped in.
    EXPECT_TRUE(dazwischen.ausgelöst());

    QStringList erwartet{QStringLiteral("1 1.00 0 1")};
    // The changed tier stands between the other two in every case, since both 7 and 10 days sort
    // between 1 and 14.
    if (*fall.zeile) erwartet << QString::fromUtf8(fall.zeile);
    erwartet << QStringLiteral("14 0.70 30.00 9.80");
    EXPECT_EQ(zeilen(), erwartet);
    if (geändertGezeigt) {
        EXPECT_TRUE(box()->isVisible());
        // Fields 0 to 2 of the row are duration, factor and discount; "7 0.75 25.00 5.25" gives "7
        // 0.75 25.00". The box has no field for the charged days that is compared here.
        EXPECT_EQ(dauer()->text() + QLatin1Char(' ') + faktor()->text() + QLatin1Char(' ') + rabatt()->text(),
                  QString::fromUtf8(fall.zeile).section(QLatin1Char(' '), 0, 2));
    } else {
        EXPECT_TRUE(listenzustand());
    }
    // Neither the factor typed nor a removal reached the other workstation's row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Berechnen = 0.6")).alsInt(), 0);
    // Where the other workstation removed the tier itself, its own mark is the one counted;
    // otherwise a count of 0 proves that the refused removal marked nothing.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Gelöscht = True")).alsInt(),
              *fall.zeile ? 0 : 1);
}

// Three cases times two buttons make six tests. In the second case ID 2 was removed and reused for
// a 10-day tier, so the ID alone does not tell whether it is still the tier the user clicked.
INSTANTIATE_TEST_SUITE_P(
    Einstellungen, StaffelNebenher,
    ::testing::Combine(
        ::testing::Values(
            StaffelNebenherFall{"Entfernt", "UPDATE Mietstaffeln SET Gelöscht = True WHERE ID = 2",
                                "Die Mietstaffel ist nicht mehr vorhanden.", ""},
            StaffelNebenherFall{"EntferntUndNeuVergeben",
                                "UPDATE Mietstaffeln SET Miettage = 10, Berechnen = 0.85, Gelöscht = False WHERE ID = 2",
                                "Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!",
                                "10 0.85 15.00 8.50"},
            StaffelNebenherFall{"FaktorGeaendert", "UPDATE Mietstaffeln SET Berechnen = 0.75 WHERE ID = 2",
                                "Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!",
                                "7 0.75 25.00 5.25"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<StaffelNebenherFall, bool>>& i) {
        // Gives names such as FaktorGeaendert_Aendern or Entfernt_Entfernen.
        return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_Entfernen" : "_Aendern");
    });

// The other workstation gave the tier the very factor typed here: the change
// is stored without a refusal.
TEST_F(EinstellungenStaffeln, DerGleicheFaktorVomAnderenArbeitsplatzWirdNichtAbgelehnt)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    klicken(gitter(), 3, 1);
    tippen(faktor(), QStringLiteral("0.6"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2,
                                        [&] { db().ausführen(QStringLiteral("UPDATE Mietstaffeln SET Berechnen = 0.6 WHERE ID = 2")); });
    {
        // No answer is scripted, because no message may appear: the stored factor already equals
        // the typed one.
        testumgebung::Dialogskript d;
        QTest::mouseClick(ok(), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    // 7 * 0.60 = 4.20.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("1 1.00 0 1"), QStringLiteral("7 0.60 40.00 4.20"),
                                     QStringLiteral("14 0.70 30.00 9.80")}));
    EXPECT_TRUE(listenzustand());
}

// Two workstations add a tier of the same duration: the second is refused
// under the write lock, so that one live row per duration stays.
TEST_F(EinstellungenStaffeln, EineDauerVomAnderenArbeitsplatzWirdNichtDoppeltAngelegt)
{
    öffnenMitStaffeln();
    knopf(QStringLiteral("Command27"))->click();
    // The duration is still free at this point, so nothing seen while typing hints at the clash;
    // it only arises during storing.
    tippen(dauer(), QStringLiteral("21"));
    tippen(rabatt(), QStringLiteral("40"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The rival row has factor 0.5, while the discount of 40 typed here gives 0.60, so the factor
    // tells later whose row was kept.
    testumgebung::Dazwischen dazwischen(platz2, [&] { staffel(21, 0.5); });
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Eine Mietstaffel für 21 gibt es schon"));
        QTest::mouseClick(ok(), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Miettage = 21")).alsInt(), 1);
    // An exact comparison works here because 0.5 has an exact binary form.
    EXPECT_EQ(wert(QStringLiteral("SELECT Berechnen FROM Mietstaffeln WHERE Miettage = 21")).alsDouble(), 0.5);
    // The box stays open after the refusal, so the entry can still be given another duration.
    EXPECT_TRUE(box()->isVisible());
}

} // namespace
} // namespace einstellungentest

namespace einstellungentest {
namespace {

// A tier's change holds it from the click in the grid until the box closes;
// one another workstation changes is not opened here.
TEST_F(EinstellungenStaffeln, DieGeaenderteStaffelIstBisZumSchliessenGehalten)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    // Reads the holder straight from the table: '0' for free, "Kasse" for this workstation.
    const auto sperre = [&](int id) {
        return wert(QStringLiteral("SELECT gesperrt FROM Mietstaffeln WHERE ID = ?"), {id}).alsText();
    };
    klicken(gitter(), 3, 1);
    EXPECT_EQ(sperre(2), QStringLiteral("Kasse"));
    // Cancelling frees the row without a write to its values; the second round below shows the
    // same for OK.
    knopf(QStringLiteral("Command11"))->click();
    EXPECT_EQ(sperre(2), QStringLiteral("0"));
    klicken(gitter(), 4, 2);
    tippen(faktor(), QStringLiteral("0.65"));
    ok()->click();
    EXPECT_EQ(sperre(3), QStringLiteral("0"));
    // 14 * 0.65 = 9.10.
    EXPECT_EQ(zeilen().last(), QStringLiteral("14 0.65 35.00 9.10"));

    // Stands in for a change going on at the other workstation; the grid is not told of it.
    db().ausführen(QStringLiteral("UPDATE Mietstaffeln SET gesperrt = 'PLATZ2' WHERE ID = 2"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie "
                                                        "können zur Zeit keine Änderungen vornehmen !"));
        // The refusal comes with the click itself, before anything can be typed.
        klicken(gitter(), 3, 1);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_TRUE(listenzustand());
    // A refused click must leave the other workstation's lock in place.
    EXPECT_EQ(sperre(2), QStringLiteral("PLATZ2"));
}

// The field spoilers of a tier's change: the user types the factor of tier 7.
class StaffelFelder : public EinstellungenStaffeln, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

// Hands the tier's change to the shared helper as a set of closures: how to open, type, store and
// read back. The parameter picks the kind of interference; the helper runs the steps and uses the
// messages given here.
TEST_P(StaffelFelder, NurDerGetippteFaktorUndNurUeberDemGelesenen)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dialogskript dialoge;
    // Designated initializers must follow the order in which the members are declared. The
    // closures capture local objects by reference, so the record may not outlive this test.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Mietstaffeln"),
        .zeile = QStringLiteral("ID = ?"),
        .id = 2,
        .öffnen =
            [&] {
                // Opening is left to the helper, but the two tiers are already inserted above, so
                // row 3 is tier 7 whenever it happens.
                öffnenMitStaffeln();
                klicken(gitter(), 3, 1);
            },
        .tippen = [&] { tippen(faktor(), QStringLiteral("0.6")); },
        .speichern = [&] { QTest::mouseClick(ok(), Qt::LeftButton); },
        .gezeigt = [&] { return faktor()->text(); },
        .getippt = {QStringLiteral("Berechnen"), QStringLiteral("0.6")},
        .dortGetippt = {QStringLiteral("Berechnen"), QStringLiteral("0.75")},
        .anderesFeld = {QStringLiteral("Miettage"), QStringLiteral("10")},
        .zuvor = QStringLiteral("0.8"),
        .löschen = QStringLiteral("UPDATE Mietstaffeln SET Gelöscht = True WHERE ID = ?"),
        .meldungGeändert = QStringLiteral("Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Die Mietstaffel ist nicht mehr vorhanden.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                // The column name is put into the text because a query parameter can stand only
                // for a value, not for a column.
                return wert(QStringLiteral("SELECT [%1] FROM Mietstaffeln WHERE ID = 2").arg(spalte)).alsText().trimmed();
            },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, StaffelFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// Every way out of a tier's change gives its lock free; choosing another
// category only hides the frame, and the change (with its lock) goes on
// until the frame is opened again and the change ends.
struct StaffelWegHinaus;

// The ways out are free lambdas, not members, so the protected helpers they use are made public
// here. The parameter type is only declared beforehand, because it in turn holds a function taking
// this class.
class StaffelFreigabe : public EinstellungenStaffeln, public ::testing::WithParamInterface<StaffelWegHinaus> {
public:
    using EinstellungenStaffeln::faktor;
    using EinstellungenStaffeln::ok;
    using MitFenster::escape;
    using MitFenster::fenster;
    using MitFenster::kategorie;
    using MitFenster::knopf;
    using MitFenster::wert;
    QString sperre(int id)
    {
        return wert(QStringLiteral("SELECT gesperrt FROM Mietstaffeln WHERE ID = ?"), {id}).alsText();
    }
};

struct StaffelWegHinaus {
    const char* name;
    // Called with the change of tier 7 open and 0.6 typed; it has to end the change by itself, as
    // the test checks the locks right afterwards.
    std::function<void(StaffelFreigabe&)> weg;
};

TEST_P(StaffelFreigabe, DieSperreGehtAufJedemWegHinaus)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    klicken(gitter(), 3, 1);
    // Proves that the lock was taken at all; otherwise finding '0' at the end would say nothing.
    ASSERT_EQ(sperre(2), QStringLiteral("Kasse"));
    tippen(faktor(), QStringLiteral("0.6"));
    // The grid takes no click while a tier is changed: tier 14 stays free.
    klicken(gitter(), 4, 1);
    EXPECT_EQ(sperre(3), QStringLiteral("0"));
    EXPECT_EQ(dauer()->text(), QStringLiteral("7"));
    GetParam().weg(*this);
    // Read from the table and not from the form, since some of the ways close the window.
    EXPECT_EQ(sperre(2), QStringLiteral("0"));
    EXPECT_EQ(sperre(3), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, StaffelFreigabe,
    ::testing::Values(
        StaffelWegHinaus{"Abbrechen", [](StaffelFreigabe& f) {
                             QTest::mouseClick(f.knopf(QStringLiteral("Command11")), Qt::LeftButton);
                         }},
        StaffelWegHinaus{"Escape", [](StaffelFreigabe& f) {
                             f.escape(f.faktor());
                         }},
        StaffelWegHinaus{"Ok", [](StaffelFreigabe& f) {
                             QTest::mouseClick(f.ok(), Qt::LeftButton);
                             // Checks that the lock was freed by a real store and not by dropping
                             // the entry.
                             EXPECT_DOUBLE_EQ(
                                 f.wert(QStringLiteral("SELECT Berechnen FROM Mietstaffeln WHERE ID = 2")).alsDouble(), 0.6);
                         }},
        StaffelWegHinaus{"Entfernen", [](StaffelFreigabe& f) {
                             testumgebung::Dialogskript d;
                             d->meldungBeantworten(Knopf::ja, QStringLiteral("Staffelpreis wirklich entfernen?"));
                             QTest::mouseClick(f.knopf(QStringLiteral("Command28")), Qt::LeftButton);
                             // A failing ASSERT leaves only this lambda; the test goes on to check
                             // the locks.
                             ASSERT_TRUE(d.prüfen());
                             EXPECT_EQ(f.wert(QStringLiteral("SELECT Gelöscht FROM Mietstaffeln WHERE ID = 2")).alsInt(), -1);
                         }},
        StaffelWegHinaus{"AndereKategorieUndZurueck", [](StaffelFreigabe& f) {
                             f.kategorie(1);
                             // Hidden with the frame, the change goes on and holds the tier.
                             EXPECT_EQ(f.sperre(2), QStringLiteral("Kasse"));
                             f.kategorie(3);
                             EXPECT_EQ(f.faktor()->text(), QStringLiteral("0.6"));
                             // Coming back does not end the change, so it is cancelled here to
                             // give the lock free.
                             QTest::mouseClick(f.knopf(QStringLiteral("Command11")), Qt::LeftButton);
                         }},
        StaffelWegHinaus{"Schliessen", [](StaffelFreigabe& f) {
                             // Three ways unload the whole window with the change still open: its
                             // button, closing the window itself and a menu action. Each must free
                             // the tier on the way out.
                             QTest::mouseClick(f.knopf(QStringLiteral("Schliessen")), Qt::LeftButton);
                             EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
                         }},
        StaffelWegHinaus{"Schliessfeld", [](StaffelFreigabe& f) {
                             f.fenster->close();
                             EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
                         }},
        StaffelWegHinaus{"RechteZuteilen", [](StaffelFreigabe& f) {
                             f.fenster->findChild<QAction*>(QStringLiteral("mnuZuteilen"))->trigger();
                             EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
                         }}),
    testumgebung::NachName{});

// A change refused over a factor stored meanwhile shows the tier as stored;
// the factor typed then is stored over it by the next OK.
TEST_F(EinstellungenStaffeln, NachDerAblehnungSpeichertDasNaechsteOkDasDannGetippte)
{
    staffel(7, 0.8);    // ID 2
    staffel(14, 0.7);   // ID 3
    öffnenMitStaffeln();
    klicken(gitter(), 3, 1);
    tippen(faktor(), QStringLiteral("0.6"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        // Lives only in this block, so the second OK further down meets no interference.
        testumgebung::Dazwischen dazwischen(
            platz2, [&] { db().ausführen(QStringLiteral("UPDATE Mietstaffeln SET Berechnen = 0.75 WHERE ID = 2")); });
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok,
                              QStringLiteral("Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
        QTest::mouseClick(ok(), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(dauer()->text() + QLatin1Char(' ') + faktor()->text() + QLatin1Char(' ') + rabatt()->text(),
              QStringLiteral("7 0.75 25.00"));
    // The refusal does not end the change: the tier stays locked for this workstation while the
    // box shows the stored values.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Mietstaffeln WHERE ID = 2")).alsText(), QStringLiteral("Kasse"));
    // The discount typed gives the factor, stored over the one shown now.
    tippen(rabatt(), QStringLiteral("35"));
    {
        // Again without a scripted answer: the factor is now measured against the 0.75 shown after
        // the refusal, no longer against the 0.80 first read, so the store goes through.
        testumgebung::Dialogskript d;
        QTest::mouseClick(ok(), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_TRUE(listenzustand());
    // A discount of 35 gives the factor 0.65, and 7 * 0.65 = 4.55.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("1 1.00 0 1"), QStringLiteral("7 0.65 35.00 4.55"),
                                     QStringLiteral("14 0.70 30.00 9.80")}));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Mietstaffeln WHERE ID = 2")).alsText(), QStringLiteral("0"));
}

} // namespace
} // namespace einstellungentest
