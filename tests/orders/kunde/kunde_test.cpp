// The customer, contact person and venue of the order as a user sets them:
// the choice panel by double click and by Enter, the read-only fields of a
// contact person, typed fields kept on a switch, the hand-over from the
// address window, the read rights, the order's lock, and the e-mail field.
#include "orders/fenster/umgebung.h"
#include "support/faelle.h"

#include "addresses/adressenerfassung.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "support/skript.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace auftragstest {

namespace ctl = platform::controls;

// Drives the order window through the choice of customer, contact person and venue, and compares
// the fields shown with the row stored in the database. SetUp inserts a fixed set of addresses,
// contact persons, venues, links and one order; a test that needs other starting values writes
// them with zuordnen or rechteSetzen before öffnen() loads the order. The usual path is a click on
// a choice button, a look at the entries in List2, mitEnter or auswahlDoppelklick, and then a read
// of the stored column. Expected messages are queued on dialoge ahead of the action that raises
// them and checked afterwards with prüfen().
class Kundenwahl : public MitAuftragsfenster {
protected:
    // Keys of the rows SetUp creates: huber and adler in Adressen, einkauf in Abteilungen, halle
    // and aula in Säle, n the order number. A value means something only against a column of its
    // own table.
    long huber = 0, adler = 0, einkauf = 0, halle = 0, aula = 0, n = 0;

    // The order of the inserts matters. kontakt() writes huber into its row and the links take
    // huber and halle as BezugID, so those rows have to exist first; otherwise the references
    // would hold 0.
    void SetUp() override
    {
        // The inserts below work on the database reached through the base class, so its set-up
        // comes first.
        MitAuftragsfenster::SetUp();
        huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Vorname"), QStringLiteral("Hans")},
                                                  {QStringLiteral("Name"), QStringLiteral("Huber")},
                                                  {QStringLiteral("Straße"), QStringLiteral("Hauptstr.")},
                                                  {QStringLiteral("PLZ"), QStringLiteral("53111")},
                                                  {QStringLiteral("Ort"), QStringLiteral("Bonn")},
                                                  {QStringLiteral("Compuserve"), QStringLiteral("huber@example.org")},
                                                  {QStringLiteral("Text"), QStringLiteral("Stammkunde")}});
        // Adler has a town but no contact person, which later shows in the disabled Command4 once
        // Adler is the customer.
        adler = adresse(QStringLiteral("Adler"), {{QStringLiteral("Ort"), QStringLiteral("Aachen")}});
        // Not flagged as a customer, so this name must be missing from the customer choice. No
        // test needs its key, and the result is dropped.
        adresse(QStringLiteral("Lieferant"), {{QStringLiteral("Kunde"), false}});
        // Einkauf carries the customer flag and Lager below does not, so the choice of contact
        // persons must offer Einkauf alone. Its town differs from Huber's Bonn, which lets a test
        // tell from the town field whose data is shown.
        einkauf = kontakt(QStringLiteral("Einkauf"), true, QStringLiteral("Köln"));
        kontakt(QStringLiteral("Lager"), false, QStringLiteral("Bonn"));
        // Halle has a distance and Aula has none, so a switch from one to the other shows whether
        // 12.5 is left standing.
        halle = saal(QStringLiteral("Halle"), QStringLiteral("Bonn"), Wert(12.5));
        aula = saal(QStringLiteral("Aula"), QStringLiteral("Siegburg"), Wert());
        // No customer is given. The tests read AdressenID 1, the placeholder, from this row until
        // a choice is written.
        n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2, 18)},
                     {QStringLiteral("Titel"), QStringLiteral("Ball")}});
        // Tied to Huber through BezugID; the first test expects it in List6[1] once Huber is the
        // customer.
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Vertrag")}, {QStringLiteral("Pfad"), QStringLiteral("/v.pdf")},
                                           {QStringLiteral("Tasten"), QStringLiteral(" ")}, {QStringLiteral("HerkunftID"), 11},
                                           {QStringLiteral("BezugID"), Wert(huber)}, {QStringLiteral("gelöscht"), false}});
        // Tied to Halle and expected in List6[0], which must be empty again after the switch to
        // Aula.
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")}, {QStringLiteral("Pfad"), QStringLiteral("/p.pdf")},
                                           {QStringLiteral("Tasten"), QStringLiteral(" ")}, {QStringLiteral("HerkunftID"), 12},
                                           {QStringLiteral("BezugID"), Wert(halle)}, {QStringLiteral("gelöscht"), false}});
    }

    // Takes the map by value and completes it: search name and a free lock are set in any case,
    // while the customer flag is filled in only if the caller left it out. Returns the key of the
    // new row.
    long adresse(const QString& suchname, QMap<QString, Wert> werte)
    {
        werte.insert(QStringLiteral("Suchname"), suchname);
        // QMap::insert replaces an existing value, so without the check the false given for
        // Lieferant would become true.
        if (!werte.contains(QStringLiteral("Kunde"))) werte.insert(QStringLiteral("Kunde"), true);
        werte.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), werte));
    }
    // The contact person belongs to Huber whatever the arguments, so huber must be filled before
    // the call.
    long kontakt(const QString& suchname, bool kunde, const QString& ort)
    {
        return static_cast<long>(einfügen(QStringLiteral("Abteilungen"),
                                          {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), suchname},
                                           {QStringLiteral("Vorname"), QStringLiteral("Eva")}, {QStringLiteral("Ort"), ort},
                                           {QStringLiteral("Kunde"), kunde}, {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // An empty Wert for anfahrt leaves the venue without a distance; the window then shows 0.
    long saal(const QString& name, const QString& ort, const Wert& anfahrt)
    {
        return static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), name},
                                                                  {QStringLiteral("SaalOrt"), ort},
                                                                  {QStringLiteral("Anfahrt (km)"), anfahrt},
                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Writes straight into the order's row, past the window. The tests call it before öffnen(), so
    // that the values are loaded with the order. A 0 for ansprech stands for no contact person.
    void zuordnen(long kunde, long ansprech, long saalNr)
    {
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET AdressenID = ?, Ansprech = ?, SaalNr = ? WHERE AuftragNr = ?"),
                       {kunde, ansprech, saalNr, n});
    }
    // Gives -1 if the entry is not offered, which mitEnter turns into a failure that names the
    // text.
    int zeileVon(const QString& text) const { return static_cast<int>(auswahlEinträge().indexOf(text)); }
    // A click on the entry, then Enter.
    void mitEnter(const QString& text)
    {
        const int z = zeileVon(text);
        ASSERT_GE(z, 0) << text.toStdString();
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // List2 itself. It makes the entry current, and Enter then takes the current entry.
        QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f->List2->visualItemRect(f->List2->item(z)).center());
        warten();
        QTest::keyClick(f->List2, Qt::Key_Return);
        warten();
    }
    // Reads the database, not the window. toLong gives 0 for text that is no number, so a 0 for
    // Ansprech does not tell a stored zero from a column without a value.
    long gespeichert(const char* spalte) { return spalte_(spalte).toLong(); }
    QString spalte_(const char* s) { return spalte(QString::fromUtf8(s), n); }
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a name; the brackets allow names with special characters. The key is bound as usual.
    QString adressfeld(long id, const char* s)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Adressen WHERE AdressenID = ?").arg(QString::fromUtf8(s)), {id}).alsText();
    }
    // Datei and Kundenauswahl stand for the controls that are locked while a customer is being
    // chosen. Both have to be enabled again after a choice, a cancel or a refusal.
    bool menüsFrei() const { return f->Datei->menuAction()->isEnabled() && f->Kundenauswahl->isEnabled(); }
    // Rights switched on; the logged-in staff member's levels per area.
    void rechteSetzen(const QMap<QString, Wert>& stufen)
    {
        // The rights row refers to a person by AdressenID, so the address comes first. adresse()
        // also flags this person as a customer, which matters to a test that compares the customer
        // choice after this call.
        const long person = adresse(QStringLiteral("Angemeldet"), {{QStringLiteral("Personal"), true}});
        QMap<QString, Wert> zeile = stufen;
        zeile.insert(QStringLiteral("AdressenID"), Wert(person));
        einfügen(QStringLiteral("Berechtigungen"), zeile);
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(person);
        core::zustand().BerechtigungenPrüfen = true;
    }
};

TEST_F(Kundenwahl, KundeUndAnsprechpartnerGewähltEnterSpeichert)
{
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_FALSE(f->Command4->isEnabled());  // the placeholder has no contact person
    // Leaves an unsaved change in the title. It shows later whether taking the entry saved the
    // order as well: the row then holds "Ball!" and no longer "Ball".
    tippen(f->VTitel, QStringLiteral("!"));

    klicken(f->Kundenauswahl);
    ASSERT_TRUE(f->Frame2->isVisible());
    EXPECT_EQ(f->Frame2->title(), QStringLiteral("Auswahl Kunde"));
    EXPECT_EQ(f->Frame2->property("Tag").toString(), QStringLiteral("Kunde"));
    EXPECT_EQ(ctl::twipsGeometrie(f->Frame2)->left(), 250);
    // Customers only, never the placeholder, by search name.
    EXPECT_EQ(auswahlEinträge(), (QStringList{QStringLiteral("Adler"), QStringLiteral("Huber")}));
    EXPECT_FALSE(menüsFrei());
    EXPECT_EQ(QApplication::focusWidget(), f->List2);

    mitEnter(QStringLiteral("Huber"));
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(menüsFrei());
    EXPECT_EQ(f->AdressenID->text(), QString::number(huber));
    EXPECT_EQ(gespeichert("AdressenID"), huber);
    EXPECT_EQ(gespeichert("Ansprech"), 0);
    EXPECT_EQ(spalte_("Titel"), QStringLiteral("Ball!"));  // Enter saved the order
    // The comparison is exact: house number and fax, which Huber's row leaves unset, are shown as
    // a single space, while the unset mobile number comes out as an empty text.
    const std::pair<QLineEdit*, QString> kunde[] = {
        {f->AdressenSuchname, QStringLiteral("Huber")}, {f->AdressenVorname, QStringLiteral("Hans")},
        {f->AdressenStraße, QStringLiteral("Hauptstr.")}, {f->AdressenHausNr, QStringLiteral(" ")},
        {f->AdressenOrt, QStringLiteral("Bonn")},         {f->AdressenHandy, QString()},
        {f->AdressenFax, QStringLiteral(" ")},            {f->Text8, QStringLiteral("huber@example.org")}};
    for (const auto& [feld, text] : kunde) {
        EXPECT_EQ(feld->text(), text) << feld->objectName().toStdString();
        // A customer's own fields can be edited. The same fields turn read-only once they show a
        // contact person.
        EXPECT_FALSE(feld->isReadOnly()) << feld->objectName().toStdString();
    }
    EXPECT_EQ(f->AdressenText->toPlainText(), QStringLiteral("Stammkunde"));
    // Fatal on purpose of the next line, which would read through a null pointer if the list were
    // empty.
    ASSERT_EQ(f->List6[1]->count(), 1);
    EXPECT_EQ(ctl::textAus(f->List6[1]->item(0)->text()), QStringLiteral("Vertrag"));
    EXPECT_EQ(core::aktuellerAuftrag().Suchname, QStringLiteral("Huber"));

    // Contact persons of this customer flagged as customers.
    ASSERT_TRUE(f->Command4->isEnabled());
    klicken(f->Command4);
    EXPECT_EQ(f->Frame2->title(), QStringLiteral("Auswahl Ansprechpartner"));
    EXPECT_EQ(auswahlEinträge(), QStringList{QStringLiteral("Einkauf")});
    mitEnter(QStringLiteral("Einkauf"));
    EXPECT_EQ(f->AbteilungID->text(), QString::number(einkauf));
    EXPECT_EQ(gespeichert("Ansprech"), einkauf);
    // The contact person is stored beside the customer, not in its place: AdressenID stays Huber
    // while the name and address fields change to Einkauf's data.
    EXPECT_EQ(gespeichert("AdressenID"), huber);
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Einkauf"));
    EXPECT_EQ(f->AdressenOrt->text(), QStringLiteral("Köln"));
    EXPECT_EQ(f->AdressenVorname->text(), QStringLiteral("Eva"));
    EXPECT_EQ(core::aktuellerAuftrag().Ansprech, einkauf);
    // Covers the whole run above, as no message was queued or expected at any step.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Nothing is clicked in the list here. Opening the choice has to make the first entry current and
// selected and put the focus on the list, so that Return alone takes Adler, the first by search
// name.
TEST_F(Kundenwahl, DerErsteKundeIstGewähltReturnNimmtIhn)
{
    öffnen();
    klicken(f->Kundenauswahl);
    ASSERT_TRUE(f->Frame2->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), f->List2);
    ASSERT_NE(f->List2->currentItem(), nullptr);
    EXPECT_EQ(f->List2->currentRow(), 0);
    EXPECT_TRUE(f->List2->currentItem()->isSelected());
    // The key goes to the window, not to List2, and so reaches whatever has the focus. Sent to the
    // list directly, it would arrive there even with the focus elsewhere.
    QTest::keyClick(f->windowHandle(), Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Adler"));
    EXPECT_EQ(gespeichert("AdressenID"), adler);
    EXPECT_TRUE(menüsFrei());
}

TEST_F(Kundenwahl, DoppelklickNimmtOhneZuSpeichernAbbrechenNimmtNichts)
{
    öffnen();
    tippen(f->VTitel, QStringLiteral("!"));
    klicken(f->Kundenauswahl);
    // Escape presses "Abbrechen".
    QTest::keyClick(f->List2, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(menüsFrei());
    // Still the placeholder customer, so the cancelled choice wrote nothing.
    EXPECT_EQ(gespeichert("AdressenID"), 1);

    klicken(f->Kundenauswahl);
    auswahlDoppelklick(QStringLiteral("Adler"));
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(gespeichert("AdressenID"), adler);
    EXPECT_EQ(f->AdressenOrt->text(), QStringLiteral("Aachen"));
    // The double click writes the customer at once but leaves the rest of the order unsaved: the
    // row still holds "Ball", and the change mark stays set so that the typed "!" can be saved
    // later. Enter, in contrast, stores both.
    EXPECT_EQ(spalte_("Titel"), QStringLiteral("Ball"));
    EXPECT_TRUE(f->Geändert[0]);
}

// The two ways of taking an entry differ on a protected order. Enter would save the order and is
// refused; the double click writes the customer without saving the order and goes through.
TEST_F(Kundenwahl, GeschützterAuftragNimmtKeinEnterAberDenDoppelklick)
{
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET geschützt = True WHERE AuftragNr = ?"), {n});
    öffnen();
    klicken(f->Kundenauswahl);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Auftrag ist geschützt"));
    mitEnter(QStringLiteral("Huber"));
    EXPECT_TRUE(dialoge.prüfen());
    // The refusal leaves the choice open, so the double click below works on the same panel
    // without another click on Kundenauswahl.
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_EQ(gespeichert("AdressenID"), 1);
    auswahlDoppelklick(QStringLiteral("Huber"));
    EXPECT_EQ(gespeichert("AdressenID"), huber);
    EXPECT_FALSE(f->Frame2->isVisible());
}

// While a contact person is shown, the fields hold that person's data but the order's customer is
// still Huber. The test goes through typing, a forced save and the info text to show that none of
// it reaches Huber's row, then takes Huber again to make the fields editable.
TEST_F(Kundenwahl, UnterEinemAnsprechpartnerSindDieKundenfelderNurLesbar)
{
    zuordnen(huber, einkauf, 1);
    öffnen();
    ASSERT_EQ(f->AdressenOrt->text(), QStringLiteral("Köln"));
    EXPECT_TRUE(f->AdressenOrt->isReadOnly());
    tippen(f->AdressenOrt, QStringLiteral("x"));
    EXPECT_EQ(f->AdressenOrt->text(), QStringLiteral("Köln"));
    EXPECT_FALSE(f->Geändert[1]);
    // No edit began, so the lock on Huber's address was not left taken.
    EXPECT_EQ(adressfeld(huber, "gesperrt"), QStringLiteral("0"));
    // Even a change mark set otherwise writes no contact data into the customer.
    f->Geändert[1] = true;
    EXPECT_TRUE(f->Speichern());
    // The window shows Köln and Einkauf at this moment. A save that went by the change mark alone
    // would put both into Huber's row.
    EXPECT_EQ(adressfeld(huber, "Ort"), QStringLiteral("Bonn"));
    EXPECT_EQ(adressfeld(huber, "Suchname"), QStringLiteral("Huber"));

    // The info text is shown, never edited.
    klicken(f->AdressenTextAnzeigen);
    ASSERT_TRUE(f->AdressenText->isVisible());
    EXPECT_TRUE(f->AdressenTextSchließen->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->AdressenText);
    tippen(f->AdressenText, QStringLiteral("neu"));
    // Einkauf was created without an info text, so the box is empty; Huber's "Stammkunde" must not
    // show through either.
    EXPECT_EQ(f->AdressenText->toPlainText(), QString());
    EXPECT_FALSE(f->Geändert[1]);
    klicken(f->AdressenTextSchließen);
    EXPECT_FALSE(f->AdressenText->isVisible());

    // The same customer taken again clears the contact person.
    klicken(f->Kundenauswahl);
    // Taking the customer from the choice resets the contact person even if the customer is the
    // same. The hand-over from the address window behaves differently and keeps the contact person
    // in that case.
    auswahlDoppelklick(QStringLiteral("Huber"));
    EXPECT_EQ(f->AbteilungID->text(), QStringLiteral("0"));
    EXPECT_EQ(gespeichert("Ansprech"), 0);
    EXPECT_EQ(f->AdressenOrt->text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(f->AdressenOrt->isReadOnly());
    EXPECT_TRUE(f->AdressenText->isReadOnly());
    // The text is typed onto the end, so "Bonn" becomes "Bonn-Beuel", and this time the save must
    // carry it into Huber's row.
    tippen(f->AdressenOrt, QStringLiteral("-Beuel"));
    EXPECT_TRUE(f->Geändert[1]);
    EXPECT_TRUE(f->Speichern());
    EXPECT_EQ(adressfeld(huber, "Ort"), QStringLiteral("Bonn-Beuel"));
}

// One switch to another record while typed text is still unsaved. The names are object names,
// looked up with findChild, so they must match the window's controls exactly.
struct Wechselfall {
    const char* feld;       // typed into
    const char* knopf;      // opens the choice
    const char* nächster;   // entry taken
    const char* abfrage;    // the typed field as stored in the previous row
    // What abfrage must return after the switch: the old town with the typed ending, "Bonn" and
    // "-Mitte".
    const char* gespeichert;
};
// GoogleTest finds this overload through the type's namespace and prints the field name for a case
// instead of its raw bytes.
void PrintTo(const Wechselfall& f, std::ostream* os) { *os << f.feld; }

class Wechsel : public Kundenwahl, public ::testing::WithParamInterface<Wechselfall> {};

// No save is asked for between typing and switching. The typed text must still land in the record
// that is being left, not in the one that is taken and not nowhere.
TEST_P(Wechsel, GetippteFelderBleibenBeimWechsel)
{
    const Wechselfall fall = GetParam();
    zuordnen(huber, 0, halle);
    öffnen();
    auto* feld = f->findChild<QLineEdit*>(QString::fromUtf8(fall.feld));
    // findChild gives null if the name or type does not match, and tippen would then have no field
    // to type into.
    ASSERT_NE(feld, nullptr);
    tippen(feld, QStringLiteral("-Mitte"));
    klicken(f->findChild<QPushButton*>(QString::fromUtf8(fall.knopf)));
    auswahlDoppelklick(QString::fromUtf8(fall.nächster));
    EXPECT_FALSE(f->Frame2->isVisible());
    // The same two keys are bound for each case, huber first and halle second; the queries are
    // written to suit that order.
    EXPECT_EQ(wert(QString::fromUtf8(fall.abfrage), {huber, halle}).alsText(), QString::fromUtf8(fall.gespeichert));
    EXPECT_EQ(adressfeld(huber, "gesperrt"), QStringLiteral("0"));
    EXPECT_NE(feld->text(), QString::fromUtf8(fall.gespeichert));  // the other record is shown
    // With both marks down, nothing counts as still to be written for the record now shown.
    EXPECT_FALSE(f->Geändert[1] || f->Geändert[2]);
}

// Each query needs two placeholders because the test binds two keys. The one it has no use for is
// taken up by a condition that is true for any created row, "? > 0": at the end for the address,
// at the front for the venue.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Wechsel,
    ::testing::Values(Wechselfall{"AdressenOrt", "Kundenauswahl", "Adler",
                                  "SELECT Ort FROM Adressen WHERE AdressenID = ? AND ? > 0", "Bonn-Mitte"},
                      Wechselfall{"Ort", "SaalAuswahl", "Aula", "SELECT SaalOrt FROM Säle WHERE ? > 0 AND SaalNr = ?",
                                  "Bonn-Mitte"}),
    [](const auto& i) { return testumgebung::fallname(i.param.feld); });

// Goes from the placeholder to Halle by Enter and on to Aula by double click, so that distance and
// links are checked both when they appear and when the next venue has none.
TEST_F(Kundenwahl, SaalGewähltMitAnfahrtUndLinks)
{
    öffnen();
    EXPECT_EQ(f->Saalname->text(), QStringLiteral(" Kein Veranstaltungsort gewählt !"));
    klicken(f->SaalAuswahl);
    EXPECT_EQ(f->Frame2->title(), QStringLiteral("Auswahl Veranstaltungsort"));
    EXPECT_EQ(auswahlEinträge(), (QStringList{QStringLiteral("Aula"), QStringLiteral("Halle")}));
    EXPECT_TRUE(menüsFrei());  // the venue choice locks nothing
    mitEnter(QStringLiteral("Halle"));
    EXPECT_EQ(gespeichert("SaalNr"), halle);
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    EXPECT_EQ(f->Straße->text(), QStringLiteral(" "));
    EXPECT_EQ(f->Anfahrt->text(), QStringLiteral("12.5"));
    // The distance has to reach the shared current order too, as a number and not only as the text
    // in the field.
    EXPECT_EQ(core::aktuellerAuftrag().Entfernung, 12.5);
    ASSERT_EQ(f->List6[0]->count(), 1);
    EXPECT_EQ(ctl::textAus(f->List6[0]->item(0)->text()), QStringLiteral("Plan"));

    klicken(f->SaalAuswahl);
    auswahlDoppelklick(QStringLiteral("Aula"));
    EXPECT_EQ(gespeichert("SaalNr"), aula);
    EXPECT_EQ(f->Anfahrt->text(), QStringLiteral("0"));  // no distance stored
    EXPECT_EQ(f->List6[0]->count(), 0);
}

TEST_F(Kundenwahl, ÜbergabeEinesAnderenKundenLöschtDenAnsprechpartner)
{
    // The address window is fetched by name below, so it has to be registered before F5 asks for
    // it.
    addresses::registrieren();
    zuordnen(huber, einkauf, 1);
    öffnen();
    ASSERT_EQ(f->AbteilungID->text(), QString::number(einkauf));
    QTest::keyClick(f->VTitel, Qt::Key_F5);
    warten();
    // The lookup is by name and needs the cast to reach the controls of the address window.
    auto* adressen = static_cast<addresses::Adressenerfassung*>(ctl::fenster(QStringLiteral("Adressenerfassung")));
    ASSERT_TRUE(adressen->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(adressen->AdrNr->text(), QString::number(huber));
    EXPECT_TRUE(adressen->anAuftrag->isVisible());
    EXPECT_TRUE(adressen->Schließen->isVisible());

    // The same customer handed back keeps the contact person.
    klicken(adressen->anAuftrag);
    warten();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(gespeichert("Ansprech"), einkauf);
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Einkauf"));

    QTest::keyClick(f->VTitel, Qt::Key_F5);
    warten();
    // Looked up anew after the second F5, so the test does not count on the window object of the
    // first visit still being there.
    adressen = static_cast<addresses::Adressenerfassung*>(ctl::fenster(QStringLiteral("Adressenerfassung")));
    // The hand-over goes by the number in this field, so setting it is enough to stand for a user
    // who moved on to Adler.
    adressen->AdrNr->setText(QString::number(adler));
    klicken(adressen->anAuftrag);
    warten();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(gespeichert("AdressenID"), adler);
    EXPECT_EQ(gespeichert("Ansprech"), 0);
    EXPECT_EQ(f->AbteilungID->text(), QStringLiteral("0"));
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Adler"));
    EXPECT_EQ(f->AdressenOrt->text(), QStringLiteral("Aachen"));
    EXPECT_FALSE(f->AdressenOrt->isReadOnly());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Kundenwahl, OhneLeserechtNurDerName)
{
    zuordnen(huber, 0, halle);
    // Level 0 takes away the read right for addresses and venues, while 3 on the orders keeps the
    // order itself open to the user.
    rechteSetzen({{QStringLiteral("Adressen"), 0}, {QStringLiteral("Venues"), 0}, {QStringLiteral("Verleihaufträge"), 3}});
    öffnen();
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Huber"));
    // Empty text, not the single space: with the read right an unset fax or street would show " ".
    // The difference tells a withheld field from a blank one.
    for (QLineEdit* feld : {f->AdressenVorname, f->AdressenOrt, f->AdressenFax, f->Text8, f->Ort, f->Straße, f->Anfahrt})
        EXPECT_EQ(feld->text(), QString()) << feld->objectName().toStdString();
    EXPECT_EQ(f->AdressenText->toPlainText(), QString());
    EXPECT_EQ(f->Saalname->text(), QStringLiteral("Halle"));
    // Huber has a contact person and both records have a link, and these stay visible without the
    // read right.
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_EQ(f->List6[1]->count(), 1);
    EXPECT_EQ(f->List6[0]->count(), 1);
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // The address window needs the read right: nothing opens.
    addresses::registrieren();
    // The window is registered just above, so the message can be put down to the missing right and
    // not to a window that could not be found.
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    QTest::keyClick(f->VTitel, Qt::Key_F5);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Kundenwahl, OhneSchreibrechtAmAuftragÖffnetKeineAuswahl)
{
    rechteSetzen({{QStringLiteral("Adressen"), 3}, {QStringLiteral("Venues"), 3}, {QStringLiteral("Verleihaufträge"), 1}});
    öffnen();
    for (QPushButton* knopf : {f->Kundenauswahl, f->SaalAuswahl}) {
        // One answer per button, as each click has to raise its own message; prüfen() after the
        // loop covers both.
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        klicken(knopf);
        EXPECT_FALSE(f->Frame2->isVisible()) << knopf->objectName().toStdString();
        EXPECT_TRUE(menüsFrei());
    }
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Kundenwahl, EinAndererArbeitsplatzHältDenAuftrag)
{
    öffnen();
    klicken(f->Kundenauswahl);
    // The lock is set while the choice is already open, so the clash appears at the write and not
    // when the panel opens.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    auswahlDoppelklick(QStringLiteral("Huber"));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(gespeichert("AdressenID"), 1);
    // The window must not run ahead of the database: after the refusal both still show the
    // placeholder.
    EXPECT_EQ(f->AdressenID->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->Frame2->isVisible());  // the user may cancel
    klicken(f->Command5);
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(menüsFrei());

    // A free lock is taken for the write and given back.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = '0' WHERE AuftragNr = ?"), {n});
    klicken(f->Kundenauswahl);
    auswahlDoppelklick(QStringLiteral("Huber"));
    EXPECT_EQ(gespeichert("AdressenID"), huber);
    // '0' is the free state; a name left here would keep the order locked after the choice.
    EXPECT_EQ(spalte_("gesperrt"), QStringLiteral("0"));
}

TEST_F(Kundenwahl, DoppelklickAufDieMailadresseÖffnetDasMailprogramm)
{
    // Records the calls to the shell, so the test can look at the target that was asked for. It is
    // set up before the window opens and the field is clicked.
    testumgebung::Shellaufzeichnung shell;
    zuordnen(huber, 0, 1);
    öffnen();
    QTest::mouseDClick(f->Text8, Qt::LeftButton);
    warten();
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, QStringLiteral("mailto:huber@example.org"));

    shell->leeren();
    // A blank address is shown as a single space, so that has to count as no address; otherwise
    // the mail program would be asked for with an empty target.
    f->Text8->setText(QStringLiteral(" "));
    QTest::mouseDClick(f->Text8, Qt::LeftButton);
    warten();
    EXPECT_TRUE(shell->aufrufe().empty());
}

// No venue window is registered in this test. F6 then has to leave the order window visible and
// raise no message.
TEST_F(Kundenwahl, OhneSaalfensterTutDerWegDorthinNichts)
{
    öffnen();
    QTest::keyClick(f->VTitel, Qt::Key_F6);
    warten();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace auftragstest
