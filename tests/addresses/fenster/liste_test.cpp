// The address list with its filters, and the search.
#include "umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace adresstest {

namespace ctl = platform::controls;

// Drives the address window's list, its role and property filters and its search through the real
// widgets, against rows the tests insert themselves. A test normally inserts its addresses first
// and then calls öffnen(), so the window fills its lists from data that already exists. Searches
// run through suchen(), and a search or a chosen entry is judged by the id shown in AdrNr. Where a
// step raises a message box, the answer is registered with dialoge before the step, because the
// box appears while the click or key is still being handled.
class AdressenfensterListe : public MitAdressfenster {
protected:
    // Types the search text, ticks the option and presses "Suchen".
    void suchen(int option, const QString& text)
    {
        f->Option[option]->setChecked(true);
        // tippen() adds to what the field already holds, so text left by an earlier search in the
        // same test would become part of this one.
        f->Text1->clear();
        tippen(f->Text1, text);
        f->Befehl1->click();
        warten();
    }
    // Returns the id of the new property, which zuordnen() needs. Call it before öffnen() so that
    // the combo box offers the property.
    long eigenschaft(const QString& text)
    {
        return static_cast<long>(einfügen(QStringLiteral("Eigenschaften"),
                                          {{QStringLiteral("Text"), text}, {QStringLiteral("gelöscht"), false}}));
    }
    // Adds one link row between an address and a property. Nothing here stops the same pair from
    // being inserted twice, and with gelöscht set the row exists but the filter must pass over it.
    void zuordnen(long adresse, long eigenschaft, bool gelöscht = false)
    {
        einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(adresse)},
                                                           {QStringLiteral("EigenschaftenID"), Wert(eigenschaft)},
                                                           {QStringLiteral("gelöscht"), gelöscht}});
    }
};

// Ticked roles narrow the list together: an address has to carry all of them. "Beides C" therefore
// survives Kunde plus Lieferant, while "Kunde A" and "Lieferant B" drop out.
TEST_F(AdressenfensterListe, RollenfilterMüssenAlleGelten)
{
    adresse(QStringLiteral("Kunde A"), {{QStringLiteral("Kunde"), true}});
    adresse(QStringLiteral("Lieferant B"), {{QStringLiteral("Lieferant"), true}});
    adresse(QStringLiteral("Beides C"), {{QStringLiteral("Kunde"), true}, {QStringLiteral("Lieferant"), true}});
    adresse(QStringLiteral("Personal D"), {{QStringLiteral("Personal"), true}, {QStringLiteral("Sachbearbeiter"), true}});
    // These three rows differ only in the search name: empty, Null and one blank. Just the blank
    // one is listed, which gives seven entries: two that the database already holds, the four
    // named above and this one.
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('', '0')"));
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES (Null, '0')"));
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES (' ', '0')"));
    öffnen();
    // Without a property an empty or missing search name is not listed; a
    // blank one is (the entries' texts are read back trimmed).
    EXPECT_EQ(texte(f->Liste), (QStringList{QString(), QStringLiteral("Kein Adressat"), QStringLiteral("Unser Betrieb"),
                                            QStringLiteral("Beides C"), QStringLiteral("Kunde A"),
                                            QStringLiteral("Lieferant B"), QStringLiteral("Personal D")}));
    EXPECT_EQ(f->Liste->toolTip(), QStringLiteral("Aufrufen durch Doppel-Klick"));

    f->Check3->click();
    EXPECT_EQ(texte(f->Liste),
              (QStringList{QStringLiteral("Kein Adressat"), QStringLiteral("Beides C"), QStringLiteral("Kunde A")}));
    f->Check4->click();
    EXPECT_EQ(texte(f->Liste), (QStringList{QStringLiteral("Kein Adressat"), QStringLiteral("Beides C")}));
    // click() toggles, so these two calls untick Kunde and Lieferant again. Left ticked, they
    // would be combined with the next two roles and "Personal D" would not match.
    f->Check3->click();
    f->Check4->click();
    f->Check5->click();
    f->Check6->click();
    EXPECT_EQ(texte(f->Liste), QStringList{QStringLiteral("Personal D")});
    // One press has to untick all four role boxes and also refill the list, hence the check of
    // both the count and the boxes.
    f->Command10->click();
    EXPECT_EQ(f->Liste->count(), 7);
    for (QCheckBox* box : {f->Check3, f->Check4, f->Check5, f->Check6}) EXPECT_FALSE(box->isChecked());
    // Each entry carries its address id in its last 39 characters.
    EXPECT_EQ(ctl::idAus(f->Liste->item(1)->text()), 1);
}

// Checks the property filter alone and together with a role. The rows cover a doubled link, a
// deleted link and an address with an empty search name.
TEST_F(AdressenfensterListe, EigenschaftenfilterMitUndOhneRollen)
{
    const long a = adresse(QStringLiteral("Anna"), {{QStringLiteral("Kunde"), true}});
    const long b = adresse(QStringLiteral("Bert"));
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('', '0')"));
    // The id has to be read straight after the INSERT, since the inserts that follow would replace
    // the last id.
    const long leer = static_cast<long>(db().letzteId());
    const long bühne = eigenschaft(QStringLiteral("Bühne"));
    const long licht = eigenschaft(QStringLiteral("Licht"));
    zuordnen(a, bühne);
    zuordnen(a, bühne);  // twice: listed twice
    // Bert's link to "Bühne" is marked as deleted, so he must be missing there although the row
    // exists. His link to "Licht" is live.
    zuordnen(b, bühne, true);
    zuordnen(leer, bühne);
    zuordnen(b, licht);
    öffnen();
    ASSERT_EQ(f->Combo3->count(), 2);
    f->Combo3->setCurrentIndex(0);  // "Bühne"
    // With a property the search-name condition is not applied.
    EXPECT_EQ(texte(f->Liste), (QStringList{QString(), QStringLiteral("Anna"), QStringLiteral("Anna")}));
    // The role is applied on top of the property. The nameless address has no role and drops out,
    // while Anna stays twice because the doubled link still counts twice.
    f->Check3->click();
    EXPECT_EQ(texte(f->Liste), (QStringList{QStringLiteral("Anna"), QStringLiteral("Anna")}));
    f->Combo3->setCurrentIndex(1);  // "Licht"
    EXPECT_EQ(f->Liste->count(), 0);
    // Unticks Kunde. Bert has no role, so the count was 0 a moment ago although his link to
    // "Licht" matches.
    f->Check3->click();
    EXPECT_EQ(texte(f->Liste), QStringList{QStringLiteral("Bert")});
}

// The hits are ordered by search name, not by insertion or place: Acker, Huber, Müller. Return
// therefore takes Acker first, and two steps down from there reach Müller.
TEST_F(AdressenfensterListe, EinTrefferWirdMitReturnGewählt)
{
    adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("München")}});
    const long acker = adresse(QStringLiteral("Acker"), {{QStringLiteral("Ort"), QStringLiteral("Gemünden")}});
    const long müller = adresse(QStringLiteral("Müller"), {{QStringLiteral("Ort"), QStringLiteral("Mühldorf")}});
    öffnen();
    // The key goes to the window and not to a particular widget, so it lands wherever the focus
    // is. That makes the test depend on the search moving the focus to List3.
    auto drücken = [&](Qt::Key k) {
        QTest::keyClick(f->windowHandle(), k);
        warten();
    };
    // The hits open with the first one chosen: Return takes it.
    suchen(8, QStringLiteral("mü"));
    ASSERT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->List3);
    // Has to stop the test on failure, because the next line dereferences the current item.
    ASSERT_NE(f->List3->currentItem(), nullptr);
    EXPECT_TRUE(f->List3->currentItem()->isSelected());
    drücken(Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(f->AdrNr->text(), QString::number(acker));

    // Another with the arrow keys.
    suchen(8, QStringLiteral("mü"));
    ASSERT_TRUE(f->Frame7->isVisible());
    drücken(Qt::Key_Down);
    drücken(Qt::Key_Down);
    drücken(Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(f->AdrNr->text(), QString::number(müller));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Müller"));
}

// With several hits Frame7 opens and the rest of the window is locked until a hit is taken or the
// frame is left. "mü" is found inside "Gemünden" as well as at the start of "München", but not in
// "Bonn".
TEST_F(AdressenfensterListe, SucheMitMehrerenTrefferZeigtDieAuswahl)
{
    adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("München")}});
    const long gemünden = adresse(QStringLiteral("Acker"), {{QStringLiteral("Ort"), QStringLiteral("Gemünden")}});
    adresse(QStringLiteral("Zander"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    öffnen();
    suchen(8, QStringLiteral("mü"));
    EXPECT_TRUE(f->Frame7->isVisible());
    EXPECT_EQ(f->Frame7->title(), QStringLiteral("Die  Suche ergab mehrere Treffer"));
    EXPECT_EQ(texte(f->List3), (QStringList{QStringLiteral("Acker"), QStringLiteral("Huber")}));
    // Menu, address list and search button must all be off while the hits are shown, so no second
    // search or other address can get in between.
    EXPECT_FALSE(f->Datei->menuAction()->isEnabled());
    EXPECT_FALSE(f->Liste->isEnabled());
    EXPECT_FALSE(f->Befehl1->isEnabled());
    EXPECT_EQ(f->Suchfeld, QStringLiteral("Ort"));

    // Row 0 is Acker, the address in Gemünden. Taking it closes the frame and unlocks the window
    // again.
    doppelklick(f->List3, 0);
    EXPECT_EQ(f->AdrNr->text(), QString::number(gemünden));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Acker"));
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(f->Liste->isEnabled());

    // Escape leaves the frame as "Abbrechen" does.
    suchen(8, QStringLiteral("MÜ"));
    ASSERT_TRUE(f->Frame7->isVisible());
    taste(f->List3, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Befehl1->isEnabled());
    // Leaving the frame loads nothing: the address picked by the double-click before is still
    // shown.
    EXPECT_EQ(f->AdrNr->text(), QString::number(gemünden));
}

// Search text must be matched as text: a quote, a percent sign and an underscore have no special
// effect, while * still stands for any run of characters.
TEST_F(AdressenfensterListe, SuchtextIstNurEinGebundenerWert)
{
    const long obrien = adresse(QStringLiteral("Brien"), {{QStringLiteral("Name"), QStringLiteral("O'Brien")}});
    adresse(QStringLiteral("Obrist"), {{QStringLiteral("Name"), QStringLiteral("Obrist")}});
    const long prozent = adresse(QStringLiteral("50%Rabatt"));
    adresse(QStringLiteral("500 Rabatt"));
    adresse(QStringLiteral("Meier"));
    adresse(QStringLiteral("Müller"));
    öffnen();

    suchen(4, QStringLiteral("O'Brien"));  // one hit: opened at once
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_EQ(f->AdrNr->text(), QString::number(obrien));
    EXPECT_EQ(f->Nam->text(), QStringLiteral("O'Brien"));

    // If % were a wildcard, this would match all the addresses and open the hit list. As a plain
    // character it occurs in "50%Rabatt" alone, which opens at once.
    suchen(1, QStringLiteral("%"));  // a plain character of the text
    EXPECT_EQ(f->AdrNr->text(), QString::number(prozent));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nichts gefunden"));
    // With _ as a wildcard, "0_R" would match both "50%Rabatt" and "500 Rabatt". Taken literally
    // it matches neither, so the message appears.
    suchen(1, QStringLiteral("0_R"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));

    // The wildcards of the engine keep their meaning.
    suchen(1, QStringLiteral("M*er"));
    EXPECT_EQ(texte(f->List3), (QStringList{QStringLiteral("Meier"), QStringLiteral("Müller")}));
    // Closes the hit list first, since the search button is disabled while it is open and the next
    // suchen() would do nothing.
    f->Command9->click();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nichts gefunden"));
    // A bracket that is not closed must end in the ordinary "nothing found" message. The address
    // shown stays the one from the "%" search, because the hit list in between was left without a
    // choice.
    suchen(1, QStringLiteral("[Rabatt"));
    EXPECT_EQ(f->AdrNr->text(), QString::number(prozent));
}

// Return in the search field has to start the same search as the button. The single hit is opened
// directly, without the hit list.
TEST_F(AdressenfensterListe, EnterImSuchtextSucht)
{
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("München")}});
    öffnen();
    f->Option[8]->setChecked(true);
    tippen(f->Text1, QStringLiteral("Münch"));
    taste(f->Text1, Qt::Key_Return, QStringLiteral("\r"));
    warten();
    EXPECT_EQ(f->AdrNr->text(), QString::number(huber));
}

// A search that leads to another address must first offer to save the changed one. The typed "x"
// turns "Bonn" into "Bonnx", which has to be in the database once Acker is shown, with gesperrt
// reading "0".
TEST_F(AdressenfensterListe, DieSucheSpeichertVorher)
{
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    const long acker = adresse(QStringLiteral("Acker"));
    öffnen();
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Daten geändert!\nÄnderungen speichern?"));
    suchen(1, QStringLiteral("Acker"));
    EXPECT_EQ(f->AdrNr->text(), QString::number(acker));
    EXPECT_EQ(wert(QStringLiteral("SELECT Ort FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("Bonnx"));
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("0"));
}

// Before another address is loaded, the one being left is checked for a search name and a unique
// customer number. A failed check keeps the current address and replaces the offending entry.
TEST_F(AdressenfensterListe, DoppelklickPrüftSuchnameUndKundennummer)
{
    const long huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("KundenNr"), QStringLiteral("K-7")}});
    const long acker = adresse(QStringLiteral("Acker"), {{QStringLiteral("KundenNr"), QStringLiteral(" ")}});
    öffnen();
    zeigen(acker);
    // The row is looked up by name, as the list is sorted and also contains entries this test did
    // not insert.
    const int zuHuber = texte(f->Liste).indexOf(QStringLiteral("Huber"));
    ASSERT_GE(zuHuber, 0);

    f->Suchname->setText(QStringLiteral("   "));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Suchname"));
    doppelklick(f->Liste, zuHuber);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname!!"));  // the field takes 15 characters
    EXPECT_EQ(f->AdrNr->text(), QString::number(acker));

    f->KundenNr->setText(QStringLiteral("k-7 "));  // another address has it, in other case
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kundennummer doppelt!\nDie Eingabe wird nicht gespeichert"));
    doppelklick(f->Liste, zuHuber);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter !"));
    // The refused number is replaced by the address's own id. "k-7 " counts as equal to the stored
    // "K-7", so neither case nor the trailing blank makes a number unique.
    EXPECT_EQ(f->KundenNr->text(), QString::number(acker));
    EXPECT_EQ(f->AdrNr->text(), QString::number(acker));

    // Both fields now hold acceptable values, so the same double-click goes through without a
    // registered answer.
    doppelklick(f->Liste, zuHuber);
    EXPECT_EQ(f->AdrNr->text(), QString::number(huber));
}

// Loading an address from the list has to leave the contact person's view: the contact id falls
// back to 0 and Frame16 is hidden.
TEST_F(AdressenfensterListe, DoppelklickUndEnterZeigenDieAdresseStattDesAnsprechpartners)
{
    const long huber = adresse(QStringLiteral("Huber"));
    const long acker = adresse(QStringLiteral("Acker"));
    const long kontakt = static_cast<long>(einfügen(
        QStringLiteral("Abteilungen"),
        {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Suchname"), QStringLiteral("Einkauf")}}));
    öffnen();
    zeigen(huber);
    // Opens the contact person first, so that the checks after the next double-click have
    // something to reset.
    doppelklick(f->List2, 0);
    ASSERT_EQ(f->AbteilungID->text(), QString::number(kontakt));
    ASSERT_TRUE(f->Frame16->isVisible());

    doppelklick(f->Liste, texte(f->Liste).indexOf(QStringLiteral("Acker")));
    EXPECT_EQ(f->AbteilungID->text(), QStringLiteral("0"));
    EXPECT_EQ(f->AdrNr->text(), QString::number(acker));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Acker"));
    EXPECT_FALSE(f->Frame16->isVisible());

    // Return acts on the current row, so the row is set before the key is sent.
    f->Liste->setCurrentRow(texte(f->Liste).indexOf(QStringLiteral("Huber")));
    taste(f->Liste, Qt::Key_Return, QStringLiteral("\r"));
    warten();
    EXPECT_EQ(f->AdrNr->text(), QString::number(huber));
}

} // namespace adresstest
