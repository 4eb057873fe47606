// Deleting an address while another workstation works with it: between the
// question "Datensatz wirklich löschen ?" and the deletion the other
// workstation books an order or an appointment for it, takes its lock or
// deletes it. Under the write lock the deletion asks again; refused, it
// deletes nothing and says why once the transaction went back.
#include "umgebung.h"

#include "platform/controls/aenderung.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace adresstest {

namespace {

const QString kFrage = QStringLiteral("Datensatz wirklich löschen ?");
// Ends in a line break, so a reason can be appended directly: kNicht plus "Diese Adresse wird als
// Zulieferer verwendet!" gives the two-line message of the third case below.
const QString kNicht = QStringLiteral("Diese Adresse darf nicht gelöscht werden!\n");

struct Fall {
    std::string name;
    // What the other workstation does to the address (its id bound).
    const char* schritt;
    // The complete text of the message expected after kFrage, not a fragment. Uses of the address
    // start with kNicht; a foreign lock and a missing row have texts of their own.
    QString meldung;
    bool bleibt;  // the address is still there afterwards
};

class AdresseLöschenDazwischen : public MitAdressfenster, public ::testing::WithParamInterface<Fall> {
protected:
    // Binds the id to the single ? of a counting statement and narrows the result to long, so that
    // it compares with plain numbers.
    long anzahl(const QString& sql, long id) { return static_cast<long>(wert(sql, {id}).alsGanzzahl()); }
};

TEST_P(AdresseLöschenDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Fall& fall = GetParam();
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Kunde"), true}});
    // This contact is the witness for a deletion that stopped halfway. No case touches it from the
    // other workstation, so its count must still be 1 in both branches below; 0 would mean that
    // the refused deletion had already removed dependent rows.
    einfügen(QStringLiteral("Abteilungen"),
             {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), QStringLiteral("Einkauf")}});
    öffnen();
    zeigen(huber);
    // Needed for the last case: the later check that Huber has left the list proves something just
    // because he is seen in it here.
    ASSERT_TRUE(texte(f->Liste).contains(QStringLiteral("Huber")));

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // The step captures fall and huber by reference, so both must outlive this object. platz2 is
    // declared first and is therefore destroyed after it.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        const QString sql = QString::fromUtf8(fall.schritt);
        // Binds Huber's id once for every question mark: "VALUES (?, 'Messe')" has one, so the
        // list holds one value. The count also sees question marks inside text literals, so a new
        // case must not put one there.
        core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(huber)));
    });
    // The answers are set up before the menu is used, because the dialogs appear while the menu
    // command is still running. Their order is that of the dialogs: the question first, then the
    // refusal.
    dialoge->meldungBeantworten(Knopf::ja, kFrage);
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    menüwahl({f->Datensatz}, f->löschen);
    warten();
    // Shows that the other workstation really got its turn; otherwise a wrong message could not be
    // told from a step that never ran.
    EXPECT_TRUE(dazwischen.ausgelöst());
    // back() is the dialog shown last, so the title checked is that of the refusal and not that of
    // the question.
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);

    if (fall.bleibt) {
        // Nothing deleted, the address stays shown.
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Adressen WHERE AdressenID = ?"), huber), 1);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Abteilungen WHERE AdressenID = ?"), huber), 1);
        // toLong() gives 0 for an empty or non-numeric field, so a cleared window fails here as
        // well.
        EXPECT_EQ(f->AdrNr->text().toLong(), huber);
        EXPECT_EQ(f->Suchname->text(), QStringLiteral("Huber"));
    } else {
        // Gone already: the window goes to the placeholder and the list
        // shows what there is; the contact the other one left stays.
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Abteilungen WHERE AdressenID = ?"), huber), 1);
        EXPECT_EQ(f->AdrNr->text(), QStringLiteral("1"));
        EXPECT_FALSE(texte(f->Liste).contains(QStringLiteral("Huber")));
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// Three cases create a use in a different table each, one sets the lock to the other workstation's
// name, and one removes the row itself. Names must stay distinct within the list, since Google
// Test refuses duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, AdresseLöschenDazwischen,
    ::testing::Values(
        Fall{"Auftrag gebucht", "INSERT INTO Verleihaufträge (AdressenID, Titel) VALUES (?, 'Messe')",
             kNicht + QStringLiteral("Diese Adresse wird von der Auftragserfassung verwendet!"), true},
        Fall{"Termin eingetragen", "INSERT INTO Termine (AdressenID, [Text]) VALUES (?, 'Aufbau')",
             kNicht + QStringLiteral("Diese Adresse wird vom Terminkalender (einzelne Termine) verwendet!"), true},
        Fall{"Als Zulieferer verwendet", "INSERT INTO ZugAngebote (AdressenID) VALUES (?)",
             kNicht + QStringLiteral("Diese Adresse wird als Zulieferer verwendet!"), true},
        Fall{"Gesperrt", "UPDATE Adressen SET gesperrt = 'PLATZ2' WHERE AdressenID = ?",
             QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                            "Sie können zur Zeit keine Änderungen vornehmen !"),
             true},
        Fall{"Geloescht", "DELETE FROM Adressen WHERE AdressenID = ?",
             QStringLiteral("Die Adresse ist nicht mehr vorhanden."), false}),
    testumgebung::NachName{});

// Deleting a contact person: between the question and the deletion the other
// workstation names it in an order, or deletes it.
struct Kontaktfall {
    std::string name;
    // A choice instead of SQL text as in Fall, because the two statements bind different ids: the
    // order needs the address and the contact, the deletion just the contact.
    enum { Auftrag, Gelöscht } schritt;
    QString meldung;
};

class AnsprechpartnerLöschenDazwischen : public MitAdressfenster,
                                         public ::testing::WithParamInterface<Kontaktfall> {};

TEST_P(AnsprechpartnerLöschenDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Kontaktfall& fall = GetParam();
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Kunde"), true}});
    // Keeps the id of the new row, since the order refers to the contact by it and the deletion
    // finds it by it.
    const long verkauf = static_cast<long>(einfügen(
        QStringLiteral("Abteilungen"),
        {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), QStringLiteral("Verkauf")}}));
    öffnen();
    zeigen(huber);
    // Huber has this one contact, so row 0 is "Verkauf".
    wählen(f->List2, 0);
    f->AbteilungÄndern->trigger();
    warten();
    // The dialog must be open before the deletion starts: whether it stays open or closes is what
    // tells the two outcomes apart below.
    ASSERT_TRUE(f->Frame4->isVisible());

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        auto& v = core::zustand().Datenbank;
        switch (fall.schritt) {
        case Kontaktfall::Auftrag:
            // Ansprech holds the contact's id. An order with AdressenID alone would use the
            // address without naming this contact.
            v.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, Ansprech, Titel) VALUES (?, ?, 'Messe')"),
                        {Wert(huber), Wert(verkauf)});
            break;
        case Kontaktfall::Gelöscht:
            v.ausführen(QStringLiteral("DELETE FROM Abteilungen WHERE AbteilungID = ?"), {Wert(verkauf)});
            break;
        }
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Soll der Ansprechpartner wirklich gelöscht werden?"));
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());

    switch (fall.schritt) {
    case Kontaktfall::Auftrag:
        // Refused: the contact and its dialog stay.
        EXPECT_EQ(wert(QStringLiteral("SELECT Suchname FROM Abteilungen WHERE AbteilungID = ?"), {verkauf}).alsText(),
                  QStringLiteral("Verkauf"));
        EXPECT_TRUE(f->Frame4->isVisible());
        break;
    case Kontaktfall::Gelöscht:
        // Counts the whole table without a condition, which works because "Verkauf" was its one
        // row.
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Abteilungen")).alsGanzzahl(), 0);
        EXPECT_FALSE(f->Frame4->isVisible());
        EXPECT_EQ(texte(f->List2), QStringList{});
        break;
    }
    // Holds for both cases: whatever becomes of the contact, the window stays on its address.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Huber"));
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, AnsprechpartnerLöschenDazwischen,
    ::testing::Values(Kontaktfall{"Im Auftrag genannt", Kontaktfall::Auftrag,
                                  QStringLiteral("Der Ansprechpartner darf nicht gelöscht werden!\n"
                                                 "Er wird von der Auftragserfassung verwendet!")},
                      Kontaktfall{"Geloescht", Kontaktfall::Gelöscht,
                                  QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden.")}),
    testumgebung::NachName{});

// An employee of a company changed or deleted while another workstation
// deletes it: said, the editor closed and the list shows what there is;
// nothing is written.
struct Mitarbeiterfall {
    std::string name;
    // Selects the button, the question, the ending of the message and the title of its box; the
    // database and the list must end up the same either way.
    bool ändern;  // else deleting
};

class MitarbeiterDazwischen : public MitAdressfenster, public ::testing::WithParamInterface<Mitarbeiterfall> {};

TEST_P(MitarbeiterDazwischen, AmAnderenArbeitsplatzGelöscht)
{
    const Mitarbeiterfall& fall = GetParam();
    const long firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("Kunde"), true}});
    // zuAdrID ties the employee to the company, which is why he can be picked as row 0 once the
    // company is shown.
    const long kurz = static_cast<long>(einfügen(
        QStringLiteral("Mitarbeiter"),
        {{QStringLiteral("zuAdrID"), Wert(firma)}, {QStringLiteral("Suchname"), QStringLiteral("Kurz")},
         {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    öffnen();
    zeigen(firma);
    wählen(f->List6[0], 0);
    // Only a change needs the editor; a deletion works from the selection in the list. In the
    // deletion case Frame11 is never opened here, so the later check that it is hidden mainly
    // concerns the change.
    if (fall.ändern) {
        QTest::mouseClick(f->Command16, Qt::LeftButton);
        warten();
        ASSERT_TRUE(f->Frame11->isVisible());
        // Selected first so that the typed name replaces the old one instead of being added to it.
        f->Text6->selectAll();
        QTest::keyClicks(f->Text6, QStringLiteral("Kurzweil"));
    }

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // Runs after the new name was typed, so the editor holds input for a row that no longer exists
    // when it is saved.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Mitarbeiter WHERE ID = ?"), {Wert(kurz)});
    });
    dialoge->meldungBeantworten(Knopf::ja, fall.ändern ? QStringLiteral("Eingaben speichern?")
                                                       : QStringLiteral("Wollen Sie den Mitarbeiter wirklich löschen?"));
    // A change goes through the one way a record is edited, which tells it
    // as the engine's failures are: with the number, under the program's name.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.") +
                                               (fall.ändern ? QStringLiteral("\n 3021") : QString()));
    QTest::mouseClick(fall.ändern ? f->Command20 : f->Command14, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, fall.ändern ? QStringLiteral("Vorbix") : kWächter);
    // Must be 0 after a change too: saving may not bring the deleted employee back as a new row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 0);
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(f->List6[0]->count(), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, MitarbeiterDazwischen,
                         ::testing::Values(Mitarbeiterfall{"Aendern", true}, Mitarbeiterfall{"Loeschen", false}),
                         testumgebung::NachName{});

// A property given to the address ("Übernehmen") while another workstation
// gives it too, deletes it, or deletes it and a new property takes its row.
struct Eigenschaftsfall {
    std::string name;
    const char* schritt;  // statements separated by ';'; every ? is Huber's id, {E} the property's
    QString meldung;
    // %1 stands for Huber's id, which is known only once the test runs. An empty list means that
    // no assignment may exist.
    QStringList danach;  // "AdressenID|Text" of every live assignment
};

class EigenschaftÜbernehmenDazwischen : public MitAdressfenster,
                                        public ::testing::WithParamInterface<Eigenschaftsfall> {};

TEST_P(EigenschaftÜbernehmenDazwischen, UnterDerSperreNochEinmalGeprüft)
{
    const Eigenschaftsfall& fall = GetParam();
    const long huber = adresse(QStringLiteral("Huber"));
    const long long licht = einfügen(QStringLiteral("Eigenschaften"),
                                     {{QStringLiteral("Text"), QStringLiteral("Licht")}, {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(huber);
    // With exactly one entry, index 0 is certain to be "Licht".
    ASSERT_EQ(f->Combo1->count(), 1);
    f->Combo1->setCurrentIndex(0);
    warten();

    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // {E} is replaced in the text before the question marks are counted: with property 7,
        // "VALUES (?, {E}, False, '0')" becomes "VALUES (?, 7, False, '0')" and binds one value.
        // The updates have no question mark and get an empty list. Splitting at ';' means that no
        // literal in a case may contain one.
        const QString schritte = QString::fromUtf8(fall.schritt).replace(QStringLiteral("{E}"), QString::number(licht));
        for (const QString& sql : schritte.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(huber)));
    });
    // A single answer, as this action is expected to show its message without a question before
    // it.
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    QStringList zuordnungen;
    // Filters on the assignment's gelöscht but not on the property's, so an assignment wrongly
    // written to a deleted property would still turn up. The order by a.ID keeps the comparison of
    // the lists stable.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT a.AdressenID, e.[Text] FROM AdressenEigenschaften AS a, "
                                                 "Eigenschaften AS e WHERE e.ID = a.EigenschaftenID AND "
                                                 "a.gelöscht = False ORDER BY a.ID"));
    for (; !rs.eof(); rs.nächsterDatensatz())
        zuordnungen << rs.feld(0).alsText() + QLatin1Char('|') + rs.feld(1).alsText();
    QStringList erwartet;
    // For Huber with id 42, "%1|Licht" becomes "42|Licht".
    for (const QString& z : fall.danach) erwartet << z.arg(huber);
    // Compares whole lists, so a second assignment of the same property fails too: the first case
    // expects the other workstation's row and no more.
    EXPECT_EQ(zuordnungen, erwartet);
    EXPECT_TRUE(dialoge.prüfen());
}

// In the last case the row is live again under the same ID but reads "Ton" instead of "Licht". A
// check of ID and gelöscht alone would accept it and give Huber a property that was never chosen
// for him.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, EigenschaftÜbernehmenDazwischen,
    ::testing::Values(
        Eigenschaftsfall{"Am anderen Platz schon vergeben",
                         "INSERT INTO AdressenEigenschaften (AdressenID, EigenschaftenID, gelöscht, gesperrt) "
                         "VALUES (?, {E}, False, '0')",
                         QStringLiteral("Eigenschaft bereits vergeben!"), {QStringLiteral("%1|Licht")}},
        Eigenschaftsfall{"Eigenschaft geloescht", "UPDATE Eigenschaften SET gelöscht = True WHERE ID = {E}",
                         QStringLiteral("Die Eigenschaft ist nicht mehr vorhanden."), {}},
        Eigenschaftsfall{"Zeile von neuer Eigenschaft uebernommen",
                         "UPDATE Eigenschaften SET gelöscht = True WHERE ID = {E};"
                         "UPDATE Eigenschaften SET gelöscht = False, [Text] = 'Ton' WHERE ID = {E}",
                         QStringLiteral("Die Eigenschaft ist nicht mehr vorhanden."), {}}),
    testumgebung::NachName{});

} // namespace

} // namespace adresstest
