// Employees of a partner address and their links.
#include "umgebung.h"

#include "addresses/weitere_fenster.h"
#include "data/listen.h"
#include "platform/controls/fenster.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace adresstest {

namespace ctl = platform::controls;

namespace {

// Exercises the employee editor in Frame11 of the address window: creating, changing and deleting
// employees, their links, and what happens when a second workstation works on the same employee.
// The first fixture provides a partner address and helpers that insert employees and read single
// columns back. MitarbeiterGehalten builds on it with a second workstation and an employee already
// selected, and MitarbeiterFelder runs that setup once per kind of disturbance. Saving goes
// through Command20, which asks the question held here, so its answer must be registered before
// the click. Results are mostly checked in the database and not just in the widgets.
const QString kSpeichern = QStringLiteral("Eingaben speichern?");

} // namespace

class AdressenfensterMitarbeiter : public MitAdressfenster {
protected:
    // Id of the partner address that owns the employees. It is set in SetUp() and differs from
    // address 1, for which the window allows no employees.
    long firma = 0;
    // The base class has to be set up first, since adresse() writes to its database. The window is
    // not opened here, so a test can still insert employees before it reads them.
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("Kunde"), true}});
    }
    // Inserts an employee of firma as the editor itself would store it: an empty name is one
    // blank, and gesperrt "0" means that no workstation holds the row.
    long mitarbeiter(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("zuAdrID"), Wert(firma)},
                                                                          {QStringLiteral("Suchname"), name},
                                                                          {QStringLiteral("Name"), QStringLiteral(" ")},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // A column name cannot be bound as a parameter, so it is put into the statement, in brackets
    // because names such as "Telefon 1" contain a space. The id is bound.
    QString spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Mitarbeiter WHERE ID = ?").arg(name), {id}).alsText();
    }
};

// Follows a new employee from the empty editor to the stored row, then the ways of closing the
// editor without one.
TEST_F(AdressenfensterMitarbeiter, NeuerMitarbeiter)
{
    öffnen();
    EXPECT_FALSE(f->Command15->isEnabled());  // address 1 gets no employees
    zeigen(firma);
    f->Command15->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    // OK stays disabled until there is a search name; typing one below enables it.
    EXPECT_FALSE(f->Command20->isEnabled());
    EXPECT_FALSE(f->Datei->menuAction()->isEnabled());
    tippen(f->Text17, QStringLiteral("Kurz"));
    EXPECT_TRUE(f->Command20->isEnabled());
    f->Text5->setText(QStringLiteral("Otto"));
    f->Telefon1[1]->setText(QStringLiteral("0171 1"));
    f->Check7->setChecked(true);

    // Cancel in the question returns to the editor with the entries intact, so the second click
    // can still store them.
    dialoge->meldungBeantworten(Knopf::abbrechen, kSpeichern);
    f->Command20->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    // The table was empty before, so the highest id belongs to the row just stored.
    const long id = static_cast<long>(wert(QStringLiteral("SELECT Max(ID) FROM Mitarbeiter")).alsGanzzahl());
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), id), QStringLiteral("Kurz"));
    EXPECT_EQ(spalte(QStringLiteral("Vorname"), id), QStringLiteral("Otto"));
    EXPECT_EQ(spalte(QStringLiteral("Telefon 1"), id), QStringLiteral("0171 1"));
    EXPECT_EQ(spalte(QStringLiteral("Name"), id), QStringLiteral(" "));  // an empty field is a blank
    // The ticked box is read back as -1, the engine's value for True.
    EXPECT_EQ(spalte(QStringLiteral("bekannt"), id), QStringLiteral("-1"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), id), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("zuAdrID"), id), QString::number(firma));
    EXPECT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Kurz")});
    // The address itself is neither locked nor marked.
    EXPECT_FALSE(f->DatenGeändert);

    // No closes without storing; an empty search name is refused.
    f->Command15->click();
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Eingabe eines Suchnamen ist erforderlich!"));
    // Calls the handler directly because the button is disabled while the search name is empty,
    // and click() on a disabled button does nothing. Two messages follow each other: the question
    // is answered with yes, then the missing name is reported and the editor stays open.
    f->Command20_Click();
    EXPECT_TRUE(f->Frame11->isVisible());
    f->Text17->setText(QStringLiteral("  "));  // blanks are a search name
    dialoge->meldungBeantworten(Knopf::nein, kSpeichern);
    f->Command20->click();
    EXPECT_FALSE(f->Frame11->isVisible());
    // Still the one employee from the first half: neither the refused attempt nor the one answered
    // with no left a row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);
}

TEST_F(AdressenfensterMitarbeiter, EditorVonEinemAnderenFensterGeöffnet)
{
    // The goods-out window shows the window, sets the order's customer and
    // opens the editor itself, without a button of this window.
    öffnen();
    zeigen(firma);
    // Showing the frame this way bypasses Command15 and whatever it prepares. Saving must
    // nevertheless create a new employee and attach it to the address the window has loaded.
    data::RahmenZentrieren(f->Frame11, f);
    f->Text17->setText(QStringLiteral("Abholer"));
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT zuAdrID FROM Mitarbeiter WHERE Suchname = 'Abholer'")).alsGanzzahl(), firma);
    EXPECT_FALSE(f->Frame11->isVisible());
}

// Changing must update the existing row, which is why the count is checked next to the new name.
// Deleting asks first, and answering no must leave the row in place.
TEST_F(AdressenfensterMitarbeiter, ÄndernUndLöschen)
{
    const long kurz = mitarbeiter(QStringLiteral("Kurz"));
    // A link points to its employee through HerkunftID 25 together with BezugID. It is inserted
    // here to show that deleting the employee does not remove it.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Ausweis")}, {QStringLiteral("Pfad"), QStringLiteral("/a")},
                                       {QStringLiteral("HerkunftID"), 25}, {QStringLiteral("BezugID"), Wert(kurz)},
                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(firma);
    EXPECT_FALSE(f->Command16->isEnabled());
    // "Ändern" and "Löschen" work on the selected employee and stay disabled until there is one.
    wählen(f->List6[0], 0);
    EXPECT_TRUE(f->Command16->isEnabled());
    EXPECT_TRUE(f->Command14->isEnabled());
    f->Command16->click();
    EXPECT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Text17->text(), QStringLiteral("Kurz"));
    // The stored blank is shown as it is, not trimmed to an empty field.
    EXPECT_EQ(f->Text6->text(), QStringLiteral(" "));
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());  // "Ändern" leaves the window usable
    f->Text6->setText(QStringLiteral("Kurzweil"));
    dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
    f->Command20->click();
    EXPECT_EQ(spalte(QStringLiteral("Name"), kurz), QStringLiteral("Kurzweil"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);

    wählen(f->List6[0], 0);
    const QString frage = QStringLiteral("Wollen Sie den Mitarbeiter wirklich löschen?");
    dialoge->meldungBeantworten(Knopf::nein, frage);
    f->Command14->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 1);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    f->Command14->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Mitarbeiter")).alsGanzzahl(), 0);
    EXPECT_EQ(f->List6[0]->count(), 0);
    // Its links stay where nothing lists them any more.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Links WHERE HerkunftID = 25 AND BezugID = ?"), {kurz}).alsGanzzahl(),
              1);
}

// Two employees with links of their own show that List6[2] follows the selection in List6[0]. Kurz
// is row 0 and Lang row 1.
TEST_F(AdressenfensterMitarbeiter, LinksDesGewähltenMitarbeiters)
{
    // Must run before Command18 is pressed, because the link editor belongs to the windows
    // registered here and is later looked up by its name.
    addresses::weitereFensterRegistrieren();
    const long kurz = mitarbeiter(QStringLiteral("Kurz"));
    const long lang = mitarbeiter(QStringLiteral("Lang"));
    auto link = [&](const char* name, long bezug, bool gelöscht) {
        einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QString::fromUtf8(name)}, {QStringLiteral("Pfad"), QStringLiteral("/a")},
                                           {QStringLiteral("HerkunftID"), 25}, {QStringLiteral("BezugID"), Wert(bezug)},
                                           {QStringLiteral("gelöscht"), gelöscht}});
    };
    link("Vertrag", kurz, false);
    // A deleted link of the same employee: it must not appear beside "Vertrag".
    link("Alt", kurz, true);
    link("Foto", lang, false);
    öffnen();
    zeigen(firma);
    EXPECT_FALSE(f->Command18->isEnabled());
    wählen(f->List6[0], 0);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Vertrag")});
    EXPECT_TRUE(f->Command18->isEnabled());
    // Choosing an employee is enough to create a link, but these two buttons also need a link to
    // be chosen.
    EXPECT_FALSE(f->Command17->isEnabled());
    EXPECT_FALSE(f->Command19->isEnabled());
    wählen(f->List6[2], 0);
    EXPECT_TRUE(f->Command17->isEnabled());
    EXPECT_TRUE(f->Command19->isEnabled());

    // A new link of the employee: the editor with the kind and the employee's id.
    f->Command18->click();
    warten();
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    // The lookup by name can come back empty, and the lines below dereference the result.
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(core::zustand().Änderungsmodus);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("25"));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(kurz));

    // Another employee chosen: its links.
    wählen(f->List6[0], 1);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Foto")});
    // After another address is loaded, the list still shows them.
    zeigen(1);
    EXPECT_EQ(texte(f->List6[2]), QStringList{QStringLiteral("Foto")});
    // The links of Lang are still listed, but with address 1 loaded no new one can be created for
    // him.
    EXPECT_FALSE(f->Command18->isEnabled());
}

// An employee opened with "Ändern" is this workstation's until the editor
// closes, shown as stored then; OK writes only the fields changed here.
class MitarbeiterGehalten : public AdressenfensterMitarbeiter {
protected:
    // Optional because it can be built only once the base fixture has a database file to share.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long kurz = 0;

    // The employee and his telephone number are stored before the window opens, and he is selected
    // last, so each test can start directly with ändern().
    void SetUp() override
    {
        AdressenfensterMitarbeiter::SetUp();
        kurz = mitarbeiter(QStringLiteral("Kurz"));
        db().ausführen(QStringLiteral("UPDATE Mitarbeiter SET [Telefon 1] = '0228 1' WHERE ID = ?"), {Wert(kurz)});
        platz2.emplace(db().datei(), QStringLiteral("PLATZ2"));
        öffnen();
        zeigen(firma);
        wählen(f->List6[0], 0);
    }
    void TearDown() override
    {
        // The second workstation has to let go of the database before the base class tears it
        // down. Left to the destructor, it would outlive TearDown().
        platz2.reset();
        AdressenfensterMitarbeiter::TearDown();
    }
    void ändern()
    {
        QTest::mouseClick(f->Command16, Qt::LeftButton);
        warten();
    }
    // Registers the yes before clicking. okKlicken() exists separately for the parametrised test,
    // which registers the answer through its own callback.
    void ok()
    {
        dialoge->meldungBeantworten(Knopf::ja, kSpeichern);
        okKlicken();
    }
    void okKlicken()
    {
        QTest::mouseClick(f->Command20, Qt::LeftButton);
        warten();
    }
    // Runs a statement as the second workstation. The SQL needs exactly one placeholder, which
    // receives the id of the selected employee.
    void dort(const QString& sql)
    {
        platz2->als([&] { core::zustand().Datenbank.ausführen(sql, {Wert(kurz)}); });
    }
};

// Both workstations change the same employee, but different fields, and both changes must survive:
// the name typed here and the number stored there.
TEST_F(MitarbeiterGehalten, DieTelefonnummerDesAnderenPlatzesBleibt)
{
    ändern();
    ASSERT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Telefon1[1]->text(), QStringLiteral("0228 1"));
    f->Text6->selectAll();
    QTest::keyClicks(f->Text6, QStringLiteral("Kurzweil"));
    {
        // Slips the other workstation's update in while ok() is running, that is after the editor
        // has read "0228 1". The object acts only inside this block.
        testumgebung::Dazwischen d(*platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Mitarbeiter SET [Telefon 1] = '0228 2' WHERE ID = ?"),
                                                {Wert(kurz)});
        });
        ok();
        // Proves that the update really came in between. Without this check the test could pass
        // with no collision at all.
        EXPECT_TRUE(d.ausgelöst());
    }
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalte(QStringLiteral("Name"), kurz), QStringLiteral("Kurzweil"));
    // Writing back the whole record would have restored "0228 1", the number the editor was
    // showing.
    EXPECT_EQ(spalte(QStringLiteral("Telefon 1"), kurz), QStringLiteral("0228 2"));
    // Fields nobody typed stay as they were, Null included.
    EXPECT_TRUE(wert(QStringLiteral("SELECT Vorname FROM Mitarbeiter WHERE ID = ?"), {kurz}).istNull());
}

// Opening the editor enters this workstation's name in gesperrt, and closing it by either button
// puts "0" back. The editor must also read the row afresh instead of showing what the list knew.
TEST_F(MitarbeiterGehalten, DerEditorHältDenMitarbeiterUndZeigtIhnWieGespeichert)
{
    // Changed elsewhere since the list was filled: the editor shows what is stored.
    dort(QStringLiteral("UPDATE Mitarbeiter SET Vorname = 'Karl', bekannt = True WHERE ID = ?"));
    ändern();
    ASSERT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Text5->text(), QStringLiteral("Karl"));
    EXPECT_TRUE(f->Check7->isChecked());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), kurz), QStringLiteral("PLATZ1"));
    // Cancel frees it; so does OK.
    QTest::mouseClick(f->Command21, Qt::LeftButton);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), kurz), QStringLiteral("0"));
    ändern();
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), kurz), QStringLiteral("PLATZ1"));
    // Nothing was typed, yet OK still asks the question and still has to free the row.
    ok();
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), kurz), QStringLiteral("0"));

    // Held by another workstation: named, and the editor does not open.
    dort(QStringLiteral("UPDATE Mitarbeiter SET gesperrt = 'PLATZ2' WHERE ID = ?"));
    wählen(f->List6[0], 0);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                                          "Sie können zur Zeit keine Änderungen vornehmen !"));
    ändern();
    EXPECT_FALSE(f->Frame11->isVisible());
    // The refused attempt must not overwrite the other workstation's mark or clear it.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), kurz), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// Adds the parameter to the fixture, so each case starts with a fresh database, second workstation
// and selected employee.
class MitarbeiterFelder : public MitarbeiterGehalten, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(MitarbeiterFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    // Describes the employee editor to the shared check: how to open, type and save, and which
    // values collide. "Kurzmann" is a change to the very field typed here, whereas the telephone
    // number is a change to another field. The callbacks capture by reference, so they are valid
    // only while this test runs.
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Mitarbeiter"),
        .zeile = QStringLiteral("ID = ?"),
        .id = kurz,
        .öffnen = [&] { ändern(); },
        .tippen =
            [&] {
                // The field holds the stored blank. Without selecting it first, the typed text
                // would be added to it instead of replacing it.
                f->Text6->selectAll();
                QTest::keyClicks(f->Text6, QStringLiteral("Kurzweil"));
            },
        .speichern = [&] { okKlicken(); },
        .gezeigt = [&] { return f->Text6->text(); },
        .getippt = {QStringLiteral("Name"), QStringLiteral("Kurzweil")},
        .dortGetippt = {QStringLiteral("Name"), QStringLiteral("Kurzmann")},
        .anderesFeld = {QStringLiteral("Telefon 1"), QStringLiteral("0228 2")},
        .zuvor = QString(),  // the blank of the stored name, trimmed
        .löschen = QStringLiteral("DELETE FROM Mitarbeiter WHERE ID = ?"),
        .meldungGeändert = QStringLiteral("Der Mitarbeiter wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.\n 3021"),
        .lesen = [&](const QString& s) { return spalte(s, kurz).trimmed(); },
        .fragen = [&] { dialoge->meldungBeantworten(Knopf::ja, kSpeichern); },
    };
    // The parameter decides which disturbance the second workstation causes; the description above
    // is the same for all of them.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

// Without this line the parametrised test would have no cases to run. NachName supplies the
// readable name of each case.
INSTANTIATE_TEST_SUITE_P(Spoiler, MitarbeiterFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace adresstest
