// A new address, and the guarded deletion.
#include "umgebung.h"

#include "support/oberflaeche.h"

#include "platform/controls/aenderung.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace adresstest {

namespace {

// These tests create addresses and delete them through the window's own actions, then compare what
// the form shows with what the tables hold. A test that needs its own record inserts it first,
// then opens the window, brings the record up where it matters, scripts the answer to the message
// it expects and triggers the action. The answer has to be in place before the trigger, because
// the action asks while it runs. Refusals are told apart by their text, which is why the question
// and the refusal are shared constants.
const QString kFrage = QStringLiteral("Datensatz wirklich löschen ?");
const QString kNicht = QStringLiteral("Diese Adresse darf nicht gelöscht werden!");

} // namespace

// Fixture for both actions, and also the base of the parametrised refusal tests further down,
// which reuse its row counter.
class AdressenfensterNeuLöschen : public MitAdressfenster {
protected:
    // The table name and the condition are pasted into the statement, while the id is bound as a
    // parameter. The condition therefore needs exactly one question mark: "Adressen" with
    // "AdressenID = ?" becomes SELECT Count(*) FROM [Adressen] WHERE AdressenID = ?.
    long anzahl(const QString& tabelle, const QString& bedingung, long id)
    {
        return static_cast<long>(
            wert(QStringLiteral("SELECT Count(*) FROM [%1] WHERE %2").arg(tabelle, bedingung), {id}).alsGanzzahl());
    }
};

TEST_F(AdressenfensterNeuLöschen, NeuLegtEineLeereAdresseAnUndZeigtSie)
{
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("KundenNr"), QStringLiteral("H1")}});
    öffnen();
    zeigen(huber);
    // Counted before the trigger, so the comparison at the end shows that the new address has not
    // entered the list yet.
    const int einträge = f->Liste->count();
    f->Neu->trigger();
    warten();
    const long neu = f->AdrNr->text().toLong();
    EXPECT_GT(neu, huber);
    // The row is read from the table without any save in between: Neu writes it at once, with the
    // proposed search name already in it.
    EXPECT_EQ(wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = ?"), {neu}).alsText(),
              QStringLiteral("Kein Suchname"));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname"));
    // A new address shows a single blank in Ort, not an empty text, so a check for emptiness would
    // fail here.
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_FALSE(f->Kunde->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->Suchname);
    // Filling the form for the new record must not count as an edit by the user.
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_EQ(f->Liste->count(), einträge);  // joins the list at the next save or filter change

    // A blank search name of the address shown stops it.
    f->Suchname->setText(QStringLiteral(" "));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    f->Neu->trigger();
    EXPECT_EQ(f->AdrNr->text().toLong(), neu);
    // Four is the total with one new address. Had the second trigger inserted a row before
    // checking the name, it would be five.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen")).alsGanzzahl(), 4);
}

TEST_F(AdressenfensterNeuLöschen, DerGetippteSuchnameErsetztDenVorschlag)
{
    öffnen();
    f->Neu->trigger();
    warten();
    // An ASSERT, because the typing below goes to the window and not to a named field. With the
    // focus elsewhere the later checks would say nothing.
    ASSERT_EQ(QApplication::focusWidget(), f->Suchname);
    testumgebung::tippenImFenster(f, QStringLiteral("Schulz"));
    warten();
    // Only "Schulz" is left, so the proposal was selected when the field got the focus and the
    // first key replaced it.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Schulz"));

    // Entered again by a click at its start, the typed name is no proposal:
    // the caret stands where the click hit and typing goes in there.
    QTest::mouseClick(f->Ort, Qt::LeftButton);
    warten();
    // Two pixels from the left edge at half height lies before the first letter, which is why the
    // caret is expected at position 0.
    QTest::mouseClick(f->Suchname, Qt::LeftButton, {}, QPoint(2, f->Suchname->height() / 2));
    warten();
    EXPECT_FALSE(f->Suchname->hasSelectedText());
    EXPECT_EQ(f->Suchname->cursorPosition(), 0);
    testumgebung::tippenImFenster(f, QStringLiteral("Dr"));
    warten();
    // "Dr" goes in at position 0 in front of "Schulz". If entering the field selected its text
    // every time, only "Dr" would remain.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("DrSchulz"));
}

// One way an address can be in use, together with the refusal it must cause.
struct Verwendung {
    // Becomes the last part of the test's name, so it must be unique and limited to ASCII letters,
    // digits and underscores. That is why "Ruecknahme" is spelled without its umlaut.
    const char* name;
    const char* sql;  // one row that refers to the address ?
    // Second line of the refusal. Some of these texts end in an exclamation mark and some do not,
    // and the expected message is built from them unchanged.
    const char* grund;
};

// GoogleTest finds this by the argument's namespace and uses it to show the parameter. Without it,
// a failure would print the raw bytes of the struct.
void PrintTo(const Verwendung& v, std::ostream* os) { *os << v.name; }

class AdressenfensterLöschenVerweigert : public AdressenfensterNeuLöschen,
                                         public ::testing::WithParamInterface<Verwendung> {};

TEST_P(AdressenfensterLöschenVerweigert, EineVerwendeteAdresseBleibt)
{
    const Verwendung v = GetParam();
    // One staff address serves all the cases, whether the row refers to it by a personnel, a
    // supplier or an address column.
    const long person = adresse(QStringLiteral("Person"), {{QStringLiteral("Personal"), true}});
    const QString sql = QString::fromUtf8(v.sql);
    // The id is repeated once for each question mark in the statement, so a case may refer to the
    // address in several columns without a change here.
    db().ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(person)));
    öffnen();
    zeigen(person);
    dialoge->meldungBeantworten(Knopf::ok, kNicht + QStringLiteral("\n") + QString::fromUtf8(v.grund));
    f->löschen->trigger();
    warten();
    // The refusal has the title kWächter, unlike the deletion question, whose title is "Achtung".
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(anzahl(QStringLiteral("Adressen"), QStringLiteral("AdressenID = ?"), person), 1);
    EXPECT_EQ(f->AdrNr->text().toLong(), person);
}

// Several cases share one reason: three name the order entry and five the material flow control.
// The message alone does not tell which table held the address back, but the case name does. A
// cancelled order (abgesagt) and an order line marked gelöscht still count as use.
INSTANTIATE_TEST_SUITE_P(
    Tabellen, AdressenfensterLöschenVerweigert,
    ::testing::Values(
        Verwendung{"Auftrag", "INSERT INTO Verleihaufträge (AdressenID, abgesagt) VALUES (?, True)",
                   "Diese Adresse wird von der Auftragserfassung verwendet!"},
        Verwendung{"Zulieferer", "INSERT INTO ZugAngebote (AdressenID) VALUES (?)",
                   "Diese Adresse wird als Zulieferer verwendet!"},
        Verwendung{"Urlaub", "INSERT INTO Urlaub (AdressenID) VALUES (?)",
                   "Diese Adresse wird in der Urlaubstabelle verwendet!"},
        Verwendung{"Termin", "INSERT INTO Termine (AdressenID) VALUES (?)",
                   "Diese Adresse wird vom Terminkalender (einzelne Termine) verwendet!"},
        Verwendung{"Regeltermin", "INSERT INTO RegelTermine (AdressenID) VALUES (?)",
                   "Diese Adresse wird vom Terminkalender (regelmässige Termine) verwendet!"},
        Verwendung{"Wartung", "INSERT INTO Wartungen (PersonalID) VALUES (?)",
                   "Diese Adresse wird von der Materialwartung verwendet"},
        Verwendung{"Ruecknahme", "INSERT INTO Kommissionen (Personal) VALUES (?)",
                   "Diese Adresse wird von der Materialflusskontrolle verwendet"},
        Verwendung{"ZugemietetVonPersonal", "INSERT INTO ZugemBestand (PersonalID) VALUES (?)",
                   "Diese Adresse wird von der Materialflusskontrolle verwendet"},
        Verwendung{"ZugemietetBeiLieferant", "INSERT INTO ZugemBestand (LieferantID) VALUES (?)",
                   "Diese Adresse wird von der Materialflusskontrolle verwendet"},
        Verwendung{"PersonalImAuftrag", "INSERT INTO Auftragsdetaills (HerkunftID, ArtikelID, gelöscht) VALUES (5, ?, True)",
                   "Diese Adresse wird von der Auftragserfassung verwendet!"},
        Verwendung{"Sachbearbeiter", "INSERT INTO Verleihaufträge (PersonalID) VALUES (?)",
                   "Diese Adresse wird von der Auftragserfassung verwendet!"},
        Verwendung{"Ausgabe", "INSERT INTO Kommissionen (Personal1) VALUES (?)",
                   "Diese Adresse wird von der Materialflusskontrolle verwendet"},
        Verwendung{"Materialfluss", "INSERT INTO Materialfluss (PersonalID) VALUES (?)",
                   "Diese Adresse wird von der Materialflusskontrolle verwendet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdressenfensterNeuLöschen, PlatzhalterWirdNichtGelöscht)
{
    öffnen();
    // The new database's placeholder order has the placeholder as its customer.
    dialoge->meldungBeantworten(Knopf::ok, kNicht + QStringLiteral("\nDiese Adresse wird von der Auftragserfassung verwendet!"));
    f->löschen->trigger();
    // With the orders gone nothing refers to the placeholder any more. The second refusal comes
    // without a reason line, so address 1 is protected in its own right and not just by being in
    // use.
    db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge"));
    dialoge->meldungBeantworten(Knopf::ok, kNicht);
    f->löschen->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE AdressenID = 1")).alsGanzzahl(), 1);
}

TEST_F(AdressenfensterNeuLöschen, NeinLöschtNichtsUndBehältDasFormular)
{
    const long huber = adresse(QStringLiteral("Huber"));
    öffnen();
    zeigen(huber);
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    f->löschen->trigger();
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    EXPECT_EQ(f->AdrNr->text(), QString::number(huber));
    EXPECT_EQ(anzahl(QStringLiteral("Adressen"), QStringLiteral("AdressenID = ?"), huber), 1);
}

TEST_F(AdressenfensterNeuLöschen, NeinBehältWasInDieNeueAdresseGetipptIst)
{
    öffnen();
    f->Neu->trigger();
    warten();
    const long neu = f->AdrNr->text().toLong();
    // Typed over the selected proposal, so the name becomes "Maier" alone.
    tippen(f->Suchname, QStringLiteral("Maier"));
    f->Ort->setFocus();
    tippen(f->Ort, QStringLiteral("Köln"));
    dialoge->meldungBeantworten(Knopf::nein, kFrage);
    f->löschen->trigger();
    warten();
    EXPECT_EQ(f->AdrNr->text(), QString::number(neu));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Maier"));
    // Ort held one blank and the typing went in behind it. The form shows " Köln", while the table
    // holds "Köln" after saving, so the blank is dropped on the way there.
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" Köln"));
    EXPECT_TRUE(f->DatenGeändert);
    // The row still carries this workstation's mark: answering no must not release the lock while
    // the edit is open.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {neu}).alsText(),
              QStringLiteral("PLATZ1"));
    // Saved afterwards, what was typed is stored.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Daten geändert!\nÄnderungen speichern?"));
    f->Speichern->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT Ort FROM Adressen WHERE AdressenID = ?"), {neu}).alsText(), QStringLiteral("Köln"));
}

TEST_F(AdressenfensterNeuLöschen, JaLöschtAdresseUndAnsprechpartner)
{
    // The staff flag and the dependent rows below belong to the address itself. None of them
    // counts as use that would block the deletion.
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Personal"), true}});
    for (const char* name : {"Einkauf", "Verkauf"})
        einfügen(QStringLiteral("Abteilungen"),
                 {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), QString::fromUtf8(name)}});
    einfügen(QStringLiteral("Mitarbeiter"),
             {{QStringLiteral("zuAdrID"), Wert(huber)}, {QStringLiteral("Suchname"), QStringLiteral("Kurz")}});
    einfügen(QStringLiteral("Personaldaten"), {{QStringLiteral("AdrNr"), Wert(huber)}});
    einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                       {QStringLiteral("EigenschaftenID"), 1},
                                                       {QStringLiteral("gelöscht"), false}});
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(huber)}});
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Foto")},
                                       {QStringLiteral("Pfad"), QStringLiteral("/nicht/da.jpg")},
                                       {QStringLiteral("HerkunftID"), 11}, {QStringLiteral("BezugID"), Wert(huber)},
                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(huber);
    // The two answers are given in the order the questions come up, first the deletion and then
    // the links.
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    // The links are offered for deletion; kept, the address goes all the same.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                                           "Sollen die Linkinformationen innerhalb der Datenbank "
                                                           "gelöscht werden?"));
    f->löschen->trigger();
    warten();
    EXPECT_EQ(anzahl(QStringLiteral("Adressen"), QStringLiteral("AdressenID = ?"), huber), 0);
    EXPECT_EQ(anzahl(QStringLiteral("Abteilungen"), QStringLiteral("AdressenID = ?"), huber), 0);
    // Of the dependent rows only the departments go with the address. Staff contacts, personal
    // data, properties, permissions and the links that were kept stay behind with the old id.
    EXPECT_EQ(anzahl(QStringLiteral("Mitarbeiter"), QStringLiteral("zuAdrID = ?"), huber), 1);
    EXPECT_EQ(anzahl(QStringLiteral("Personaldaten"), QStringLiteral("AdrNr = ?"), huber), 1);
    EXPECT_EQ(anzahl(QStringLiteral("AdressenEigenschaften"), QStringLiteral("AdressenID = ?"), huber), 1);
    EXPECT_EQ(anzahl(QStringLiteral("Berechtigungen"), QStringLiteral("AdressenID = ?"), huber), 1);
    EXPECT_EQ(anzahl(QStringLiteral("Links"), QStringLiteral("gelöscht = False AND BezugID = ?"), huber), 1);
    // After the deletion the form falls back to address 1, and the list is expected without the
    // deleted name.
    EXPECT_EQ(f->AdrNr->text(), QStringLiteral("1"));
    EXPECT_FALSE(texte(f->Liste).contains(QStringLiteral("Huber")));
}

TEST_F(AdressenfensterNeuLöschen, EineAmAnderenArbeitsplatzBearbeiteteAdresseBleibt)
{
    const long huber = adresse(QStringLiteral("Huber"));
    öffnen();
    zeigen(huber);
    // The lock is set only after the address was loaded as free. The deletion must read it afresh
    // from the table, since what the form knew at loading is out of date.
    db().ausführen(QStringLiteral("UPDATE Adressen SET gesperrt = 'PLATZ2' WHERE AdressenID = ?"), {huber});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                         "Sie können zur Zeit keine Änderungen vornehmen !"));
    f->löschen->trigger();
    EXPECT_EQ(anzahl(QStringLiteral("Adressen"), QStringLiteral("AdressenID = ?"), huber), 1);
}

} // namespace adresstest
