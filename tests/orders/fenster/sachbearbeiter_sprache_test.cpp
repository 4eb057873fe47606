// The clerk frame and the document language of the order window: choosing
// stores at once, only with the write right on orders; a language the list
// does not hold stays with the order.
#include "umgebung.h"

#include "platform/controls/statusleiste.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace auftragstest {

// Three addresses and one order. Meier and Albers carry the clerk mark, Ehemalig does not, and the
// order n belongs to Meier from 2 April 1980 08:00 to 4 April 20:00. A test can therefore tell
// apart a kept clerk, a newly stored one and one that the list cannot show.
class Sachbearbeiter : public MitAuftragsfenster {
protected:
    long albers = 0, meier = 0, ehemalig = 0, n = 0;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // Returns the key of the new address row, the value an order holds in PersonalID.
        auto person = [&](const char* name, bool sachbearbeiter) {
            return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QString::fromUtf8(name)},
                                                                          {QStringLiteral("Sachbearbeiter"), sachbearbeiter},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        };
        // Meier goes in before Albers, so the order the tests expect in the list, Albers then
        // Meier, follows the names and not the insertion.
        meier = person("Meier", true);
        albers = person("Albers", true);
        ehemalig = person("Ehemalig", false);
        n = auftrag({{QStringLiteral("Datum"), tag(1980, 4, 2, 8)}, {QStringLiteral("bisDatum"), tag(1980, 4, 4, 20)},
                     {QStringLiteral("PersonalID"), Wert(meier)}});
    }
    // The names in the clerk list, in list order. The name lies in the first 39 characters of an
    // item; the cut drops what follows and the trimming removes the padding, so the comparisons
    // need not know the rest of the item.
    QStringList einträge() const
    {
        QStringList l;
        for (int i = 0; i < f->Combo2->count(); ++i) l << f->Combo2->itemText(i).left(39).trimmed();
        return l;
    }
};

TEST_F(Sachbearbeiter, ListeVorgewähltGewähltUndGespeichert)
{
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Sachbearbeiter: Meier"));
    f->AuftragSachbearbeiter->trigger();
    warten();
    ASSERT_TRUE(f->Frame12->isVisible());
    EXPECT_EQ(einträge(), (QStringList{QStringLiteral("Albers"), QStringLiteral("Meier")}));
    EXPECT_EQ(f->Combo2->currentText().left(39).trimmed(), QStringLiteral("Meier"));
    // While the frame is open, the order menu and the customer choice are locked. Both have to be
    // free again once the OK has closed it.
    EXPECT_FALSE(f->Auftrag->menuAction()->isEnabled());
    EXPECT_FALSE(f->Kundenauswahl->isEnabled());

    // Meier is preselected at index 1 and Albers stands at index 0, so one step up reaches Albers;
    // the click on the button then stores him.
    QTest::keyClick(f->Combo2, Qt::Key_Up);
    klicken(f->Command30);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("PersonalID"), n), QString::number(albers));
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Sachbearbeiter: Albers"));
    // After the OK the focus goes to the day count, and the times still read 08:00 and 20:00:
    // storing the clerk must leave the period alone.
    EXPECT_EQ(QApplication::focusWidget(), f->Tage);
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("08:00"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("20:00"));
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    EXPECT_TRUE(f->Kundenauswahl->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Sachbearbeiter, OhneRolleNichtsGewähltOkAbgewiesenEscapeSchließt)
{
    // Done before öffnen(), so the window loads an order whose PersonalID names an existing
    // address without the clerk mark. The list then selects nothing (index -1) instead of falling
    // back to its first entry.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET PersonalID = ? WHERE AuftragNr = ?"), {ehemalig, n});
    öffnen();
    f->AuftragSachbearbeiter->trigger();
    warten();
    EXPECT_EQ(f->Combo2->currentIndex(), -1);
    // The answer is scripted before the key is sent, because the message can come up while the key
    // is still being handled. Return in the list acts as the OK.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Mitarbeiter gewählt!"));
    QTest::keyClick(f->Combo2, Qt::Key_Return);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
    // The refused OK keeps the frame open for another try. Escape then closes it and unlocks the
    // menu without storing, so PersonalID still names Ehemalig.
    EXPECT_TRUE(f->Frame12->isVisible());
    QTest::keyClick(f->Combo2, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("PersonalID"), n), QString::number(ehemalig));
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
}

TEST_F(Sachbearbeiter, OhneSchreibrechtÖffnetSichNichts)
{
    // Level 1 on orders is not enough to change one. The refusal comes at the action itself,
    // before the frame opens, so the menu is not locked and Meier stays.
    rechte(1);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    f->AuftragSachbearbeiter->trigger();
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    EXPECT_EQ(spalte(QStringLiteral("PersonalID"), n), QString::number(meier));
}

// A database where no address is marked as clerk: the new order's clerk
// prompt says where one is marked, and the order goes on without one.
TEST_F(Sachbearbeiter, OhneMarkiertenSachbearbeiterGehtDerNeueAuftragWeiter)
{
    // Takes the mark from Meier and Albers too, so the clerk list has nothing to offer when the
    // new order asks for one.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Sachbearbeiter = False"));
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 1 WHERE EinstellID = 1"));
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es ist noch keine Adresse als Sachbearbeiter markiert.\n"
                                                          "In der Adressenverwaltung wird eine Adresse mit dem Kästchen "
                                                          "\"Sachbearbeiter\" zum Sachbearbeiter."));
    QTest::keyClick(f, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_FALSE(f->Frame12->isVisible());
    // The new order must really exist: its number is above n, and its start time reads 00:00
    // instead of the 08:00 of the order shown before. With the frame closed and NeuerAuftrag
    // false, the window is back in normal editing.
    const long neu = f->AuftragNr->text().toLong();
    EXPECT_GT(neu, n);
    EXPECT_TRUE(f->Auftrag->menuAction()->isEnabled());
    EXPECT_TRUE(f->Kundenauswahl->isEnabled());
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("00:00"));
    EXPECT_FALSE(f->NeuerAuftrag);
}

// Starts from a language table with known content: two languages in use and one marked as deleted.
// The row for the default language is removed from Einstellungen, so a value found there later was
// written by the window or by the test itself.
class Sprache : public MitAuftragsfenster {
protected:
    long englisch = 0, französisch = 0;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        db().ausführen(QStringLiteral("DELETE FROM Fremdsprachen"));
        // Französisch is inserted before Englisch, yet the tests expect Englisch first; the list
        // has to sort by name, not by the order of insertion.
        französisch = static_cast<long>(einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Französisch")},
                                                                                  {QStringLiteral("gelöscht"), false}}));
        englisch = static_cast<long>(einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Englisch")},
                                                                              {QStringLiteral("gelöscht"), false}}));
        einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Alt")}, {QStringLiteral("gelöscht"), true}});
        db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE Text = 'Sprache'"));
    }
    Wert vorgabe() { return wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Sprache'")); }
};

TEST_F(Sprache, ListeUndWahlSpeichertSprachIDUndVorgabe)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2)},
                            {QStringLiteral("SprachID"), Wert(0)}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    const QString blanks(40, QLatin1Char(' '));
    // Three entries from two usable rows: Deutsch has no row in the table and carries the id 0,
    // while the deleted language Alt is left out.
    ASSERT_EQ(f->Combo3->count(), 3);
    EXPECT_EQ(f->Combo3->itemText(0), QStringLiteral("Deutsch") + blanks + QStringLiteral("0"));
    // The id follows the name after 40 blanks, and the ids from the table have one blank more in
    // front than the 0 of Deutsch. The comparison covers the whole text, so a change in the
    // padding fails here.
    EXPECT_EQ(f->Combo3->itemText(1), QStringLiteral("Englisch") + blanks + QStringLiteral(" ") + QString::number(englisch));
    EXPECT_EQ(f->Combo3->itemText(2), QStringLiteral("Französisch") + blanks + QStringLiteral(" ") + QString::number(französisch));
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    EXPECT_EQ(vorgabe().alsText(), QStringLiteral("0"));  // the load created the row

    f->Combo3->setFocus();
    // Two steps go from index 0 over Englisch to Französisch at index 2. No button or save key
    // follows, so the values read next show that the choice alone stores the language in the order
    // and as the default.
    QTest::keyClick(f->Combo3, Qt::Key_Down);
    QTest::keyClick(f->Combo3, Qt::Key_Down);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("SprachID"), n), QString::number(französisch));
    EXPECT_EQ(vorgabe().alsText(), QString::number(französisch));
    QTest::keyClick(f->Combo3, Qt::Key_Home);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("SprachID"), n), QStringLiteral("0"));
    EXPECT_EQ(vorgabe().alsText(), QStringLiteral("0"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Sprache, OhneSchreibrechtBleibtDieSprache)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2)},
                            {QStringLiteral("SprachID"), Wert(englisch)}});
    rechte(1);
    öffnen();
    // Index 1 is Englisch. The step down would select Französisch, but after the message the list
    // has to return to index 1, or it would show a language the order does not have.
    ASSERT_EQ(f->Combo3->currentIndex(), 1);
    f->Combo3->setFocus();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    QTest::keyClick(f->Combo3, Qt::Key_Down);
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(f->Combo3->currentIndex(), 1);
    EXPECT_EQ(spalte(QStringLiteral("SprachID"), n), QString::number(englisch));
    EXPECT_EQ(vorgabe().alsText(), QString::number(englisch));
}

// An order whose language is not in the list (deleted, or never set) shows
// none and keeps its SprachID when it is saved; the default stays.
class NichtGelisteteSprache : public Sprache, public ::testing::WithParamInterface<int> {};

TEST_P(NichtGelisteteSprache, BleibtBeimSpeichern)
{
    // A negative parameter becomes a null value, the order without a language; 77 is stored as it
    // is, an id with no entry in the list.
    const Wert gespeichert = GetParam() < 0 ? Wert() : Wert(GetParam());
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2)},
                            {QStringLiteral("SprachID"), gespeichert}});
    // The default names Englisch, which the list does hold. An order without a listed language
    // must not pick it up: the list stays at -1, and neither the load nor the save changes the
    // default.
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("Text"), QStringLiteral("Sprache")}, {QStringLiteral("Einstellung"), Wert(englisch)}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    // A change in another field makes F4 write the order. Only then does the check on SprachID
    // mean something, as an unchanged order might not be written at all.
    tippen(f->VTitel, QStringLiteral("Gala"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Gala"));
    EXPECT_EQ(spalte(QStringLiteral("SprachID"), n), gespeichert.alsText());
    EXPECT_EQ(vorgabe().alsText(), QString::number(englisch));
}

INSTANTIATE_TEST_SUITE_P(Fälle, NichtGelisteteSprache, ::testing::Values(77, -1));


// Albers chosen while PLATZ2, right before the write, deletes his address,
// takes his clerk mark, gives the row another name, or changes something else.
struct Sachbearbeiterfall {
    const char* name;
    const char* sql;  // PLATZ2's step, with Albers's id
    // Whether the OK still stores Albers after the step of PLATZ2. If not, the test expects the
    // message and the old clerk.
    bool geschrieben;
};
// Lets GoogleTest print a failed case by its name instead of by its raw bytes.
void PrintTo(const Sachbearbeiterfall& fall, std::ostream* os) { *os << fall.name; }

class SachbearbeiterDazwischen : public Sachbearbeiter, public ::testing::WithParamInterface<Sachbearbeiterfall> {};

TEST_P(SachbearbeiterDazwischen, NurDerGelisteteSachbearbeiter)
{
    const Sachbearbeiterfall fall = GetParam();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    f->AuftragSachbearbeiter->trigger();
    warten();
    ASSERT_TRUE(f->Frame12->isVisible());
    QTest::keyClick(f->Combo2, Qt::Key_Up);
    ASSERT_EQ(f->Combo2->currentText().left(39).trimmed(), QStringLiteral("Albers"));
    // Set up after Albers is selected, so the list was filled while he was still a clerk by that
    // name and the window works with an outdated entry. The lambda refers to local variables,
    // which live as long as this object.
    testumgebung::Dazwischen dazwischen(platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {Wert(albers)}); });
    if (!fall.geschrieben)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Sachbearbeiter ist nicht mehr vorhanden.\n 3021"));
    klicken(f->Command30);
    warten();
    // Without this check a case could pass although the other workstation never stepped in, above
    // all the one where the write is expected to succeed.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    if (fall.geschrieben) {
        EXPECT_EQ(spalte(QStringLiteral("PersonalID"), n), QString::number(albers));
        EXPECT_FALSE(f->Frame12->isVisible());
        return;
    }
    // Nothing written; the frame stays with the clerks there are now.
    EXPECT_EQ(spalte(QStringLiteral("PersonalID"), n), QString::number(meier));
    EXPECT_TRUE(f->Frame12->isVisible());
    // The list has been read again. Albers is missing in each refused case: deleted, without the
    // mark, or listed under Zander.
    EXPECT_FALSE(einträge().contains(QStringLiteral("Albers")));
}

// The renamed row keeps its id and its clerk mark and is still refused, because the name the user
// chose no longer belongs to that id. A new Ort does not concern the choice, so that write goes
// through. The names contain blanks, which GoogleTest does not accept in test names, hence
// fallname.
INSTANTIATE_TEST_SUITE_P(
    Fälle, SachbearbeiterDazwischen,
    ::testing::Values(Sachbearbeiterfall{"geloescht", "DELETE FROM Adressen WHERE AdressenID = ?", false},
                      Sachbearbeiterfall{"kein Sachbearbeiter mehr", "UPDATE Adressen SET Sachbearbeiter = False WHERE AdressenID = ?", false},
                      Sachbearbeiterfall{"andere Adresse", "UPDATE Adressen SET Suchname = 'Zander' WHERE AdressenID = ?", false},
                      Sachbearbeiterfall{"anders geaendert", "UPDATE Adressen SET Ort = 'Bonn' WHERE AdressenID = ?", true}),
    [](const auto& i) { return testumgebung::fallname(i.param.name); });

} // namespace auftragstest
