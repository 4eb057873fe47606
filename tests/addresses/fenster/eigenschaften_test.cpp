// Property names and the properties of the address shown.
#include "umgebung.h"

#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace adresstest {

namespace ctl = platform::controls;

// Works on one address, huber, and creates properties partly straight in the database and partly
// through the window. A property is a row in Eigenschaften, its assignment to an address a row in
// AdressenEigenschaften; both are deleted by setting gelöscht, and the row stays.
class AdressenfensterEigenschaften : public MitAdressfenster {
protected:
    long huber = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        huber = adresse(QStringLiteral("Huber"));
    }
    // Writes the row past the window and returns its ID. The tests call it before öffnen(), so
    // that the choice lists are filled with it.
    long eigenschaft(const QString& text, bool gelöscht = false)
    {
        return static_cast<long>(
            einfügen(QStringLiteral("Eigenschaften"), {{QStringLiteral("Text"), text}, {QStringLiteral("gelöscht"), gelöscht}}));
    }
    static QStringList einträge(const QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << ctl::textAus(c->itemText(i));
        return t;
    }
    // An unknown text gives index -1, which clears the choice and then fails the ASSERT. That ends
    // this helper but not the calling test, since ASSERT returns from the current function alone.
    // The comparison is exact, upper and lower case included.
    void wähle(QComboBox* c, const QString& text)
    {
        c->setCurrentIndex(einträge(c).indexOf(text));
        ASSERT_GE(c->currentIndex(), 0) << text.toStdString();
    }
    // The name dialog for a new property, the name given and "OK" pressed.
    void neu(const QString& name)
    {
        f->Command1->click();
        f->Text2->setText(name);
        f->Command6->click();
        warten();
    }
};

TEST_F(AdressenfensterEigenschaften, NeueEigenschaftUndDoppelteNamen)
{
    eigenschaft(QStringLiteral("Licht"));
    öffnen();
    zeigen(huber);
    f->Command1->click();
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Label9->text(), QStringLiteral("Erstellen neue Eigenschaft"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Bezeichnung der Eigenschaft"));
    EXPECT_EQ(f->Text2->maxLength(), 50);
    EXPECT_TRUE(f->Datensatz->menuAction()->isEnabled());  // the window stays usable
    // Closes the dialog without writing; the next call of neu() opens it afresh.
    f->Command8->click();

    // The blanks around the name are cut before it is stored.
    neu(QStringLiteral("  Ton  "));
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Text FROM Eigenschaften WHERE Text = 'Ton'")).alsText(), QStringLiteral("Ton"));
    EXPECT_EQ(einträge(f->Combo1), (QStringList{QStringLiteral("Licht"), QStringLiteral("Ton")}));
    EXPECT_EQ(einträge(f->Combo3), (QStringList{QStringLiteral("Licht"), QStringLiteral("Ton")}));

    // Trimmed and compared without regard to case, " LICHT" equals the stored "Licht". The dialog
    // stays open and keeps the text as typed, leading blank included.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Doppelt !"));
    neu(QStringLiteral(" LICHT"));
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Text2->text(), QStringLiteral(" LICHT"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Eingabe!"));
    // Frame4 is still open from the refused duplicate, so the blanks go into the same dialog.
    // Blanks alone count as no input.
    f->Text2->setText(QStringLiteral("   "));
    f->Command6->click();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Eigenschaften")).alsGanzzahl(), 2);
}

TEST_F(AdressenfensterEigenschaften, NeueEigenschaftNimmtDieGelöschteZeile)
{
    eigenschaft(QStringLiteral("Licht"));
    const long alt = eigenschaft(QStringLiteral("Pyro"), true);
    einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                       {QStringLiteral("EigenschaftenID"), Wert(alt)},
                                                       {QStringLiteral("gelöscht"), true}});
    öffnen();
    zeigen(huber);
    // The new name takes over the row of the deleted "Pyro" with its ID, and the count stays at
    // two. The old assignment to Huber still points to that ID; since it is marked deleted too,
    // Huber does not come by "Rigging".
    neu(QStringLiteral("Rigging"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Text FROM Eigenschaften WHERE ID = ?"), {alt}).alsText(), QStringLiteral("Rigging"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Eigenschaften")).alsGanzzahl(), 2);
    EXPECT_EQ(f->List1->count(), 0);  // no address gains it
}

TEST_F(AdressenfensterEigenschaften, UmbenennenBehältDieIdUndDenGanzenNamen)
{
    const long lang = eigenschaft(QStringLiteral("Bühnentechnik und Rigging"));
    eigenschaft(QStringLiteral("Licht"));
    einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                       {QStringLiteral("EigenschaftenID"), Wert(lang)},
                                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(huber);
    EXPECT_FALSE(f->Command3->isEnabled());
    wähle(f->Combo1, QStringLiteral("Bühnentechnik und Rigging"));
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    f->Command3->click();
    EXPECT_EQ(f->Label9->text(), QStringLiteral("Eigenschaft ändern"));
    // Opened right after the window, the dialog still takes the full name.
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Bühnentechnik und Rigging"));
    // The name of another property in other case is no duplicate for a new name.
    f->Text2->setText(QStringLiteral("LICHT"));
    // Afterwards "LICHT" and "Licht" stand side by side. A new property of that name would be
    // refused as a duplicate; renaming goes through.
    f->Command6->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Text FROM Eigenschaften WHERE ID = ?"), {lang}).alsText(), QStringLiteral("LICHT"));
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Bühnentechnik und Rigging")});  // until the next load
    // Going to address 1 and back makes the window load Huber's list again.
    zeigen(1);
    zeigen(huber);
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("LICHT")});
    // Huber is found under the new name, as the assignment refers to the property's ID, which the
    // renaming leaves alone.
    wähle(f->Combo3, QStringLiteral("LICHT"));
    EXPECT_TRUE(texte(f->Liste).contains(QStringLiteral("Huber")));
}

TEST_F(AdressenfensterEigenschaften, ZuordnenUndWegnehmen)
{
    eigenschaft(QStringLiteral("Licht"));
    öffnen();
    zeigen(huber);
    wähle(f->Combo1, QStringLiteral("Licht"));
    f->Command2->click();
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Licht")});
    // Kept so the check after the removal can show that this very row was marked.
    const long zuordnung = static_cast<long>(wert(QStringLiteral("SELECT ID FROM AdressenEigenschaften")).alsGanzzahl());

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eigenschaft bereits vergeben!"));
    f->Command2->click();
    EXPECT_EQ(f->List1->count(), 1);

    wählen(f->List1, 0);
    EXPECT_TRUE(f->Command4->isEnabled());
    f->Command4->click();  // no question
    EXPECT_EQ(f->List1->count(), 0);
    // True reads back as -1, False as 0.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM AdressenEigenschaften WHERE ID = ?"), {zuordnung}).alsGanzzahl(), -1);

    f->Command2->click();
    EXPECT_EQ(texte(f->List1), QStringList{QStringLiteral("Licht")});
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM AdressenEigenschaften WHERE gelöscht = False")).alsGanzzahl(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM AdressenEigenschaften")).alsGanzzahl(), 1);  // the row is reused
}

TEST_F(AdressenfensterEigenschaften, VerwendeteEigenschaftWirdNichtGelöscht)
{
    const long licht = eigenschaft(QStringLiteral("Licht"));
    einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                       {QStringLiteral("EigenschaftenID"), Wert(licht)},
                                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(huber);
    wähle(f->Combo1, QStringLiteral("Licht"));
    f->Command3->click();
    // While an address holds the property, the delete is refused and the dialog stays. Command8
    // closes it, so that the assignment can be taken away first.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Verwendete Eigenschaft darf nicht gelöscht werden!"));
    f->Command7->click();
    EXPECT_TRUE(f->Frame4->isVisible());
    f->Command8->click();

    wählen(f->List1, 0);
    f->Command4->click();
    // Now the same steps go through: the property is marked deleted and both lists, which held
    // nothing else, become empty.
    wähle(f->Combo1, QStringLiteral("Licht"));
    f->Command3->click();
    f->Command7->click();
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Eigenschaften WHERE ID = ?"), {licht}).alsGanzzahl(), -1);
    EXPECT_EQ(f->Combo1->count(), 0);
    EXPECT_EQ(f->Combo3->count(), 0);
}

// Between the choice and the write another workstation deletes the property
// (or the address's property) and a new one takes its row: the rename, the
// delete and the removal leave the new one alone and say so.
TEST_F(AdressenfensterEigenschaften, EineInzwischenWiederbenutzteZeileBleibtUnberuehrt)
{
    const long licht = eigenschaft(QStringLiteral("Licht"));
    const long meier = adresse(QStringLiteral("Meier"));
    einfügen(QStringLiteral("AdressenEigenschaften"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                       {QStringLiteral("EigenschaftenID"), Wert(licht)},
                                                       {QStringLiteral("gelöscht"), false}});
    // Opens a second connection to the same file for each statement, the way another workstation
    // would write while the window holds what it read before.
    const auto übernehmen = [&](const char* sql) { Verbindung::öffnen(db().datei()).ausführen(QString::fromUtf8(sql)); };
    const QString fehlt = QStringLiteral("Die Eigenschaft ist nicht mehr vorhanden.");
    öffnen();
    zeigen(huber);

    // Renaming: "Licht" became "Ton" at the other workstation.
    wähle(f->Combo1, QStringLiteral("Licht"));
    f->Command3->click();
    // Delete and reuse, one after the other. Then gelöscht is False and the ID the same as before,
    // so Text is what shows that the row has changed hands. Without a WHERE the statements reach
    // the table's single row.
    übernehmen("UPDATE Eigenschaften SET gelöscht = True");
    übernehmen("UPDATE Eigenschaften SET gelöscht = False, Text = 'Ton'");
    f->Text2->setText(QStringLiteral("Beleuchtung"));
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    f->Command6->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Text FROM Eigenschaften WHERE ID = ?"), {licht}).alsText(), QStringLiteral("Ton"));
    // The refusal also reloads the list, which now offers the other workstation's name.
    EXPECT_EQ(einträge(f->Combo1), QStringList{QStringLiteral("Ton")});
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    f->Command8->click();

    // Removing it from Huber after Meier's property took the row.
    wählen(f->List1, 0);
    // The row is deleted and then handed to Meier with property 999, so it is in use again but
    // belongs to another address. Marking it deleted by ID alone would take Meier's property away.
    übernehmen("UPDATE AdressenEigenschaften SET gelöscht = True");
    Verbindung::öffnen(db().datei()).ausführen(QStringLiteral("UPDATE AdressenEigenschaften SET gelöscht = False, AdressenID = ?, EigenschaftenID = 999"),
                                               {Wert(meier)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Eigenschaft der Adresse ist nicht mehr vorhanden."));
    f->Command4->click();
    // Meier's ID and 0 for False: that row is untouched, though Huber's list is emptied.
    EXPECT_EQ(wert(QStringLiteral("SELECT AdressenID & '|' & gelöscht FROM AdressenEigenschaften")).alsText(),
              QStringLiteral("%1|0").arg(meier));
    EXPECT_EQ(f->List1->count(), 0);

    // Deleting a property that is gone: nothing is written.
    übernehmen("UPDATE Eigenschaften SET gelöscht = True");
    // The window still offers "Ton", as it has not heard of the deletion; the row gets its new
    // name only after the dialog is open.
    wähle(f->Combo1, QStringLiteral("Ton"));
    f->Command3->click();
    übernehmen("UPDATE Eigenschaften SET gelöscht = False, Text = 'Rigging'");
    dialoge->meldungBeantworten(Knopf::ok, fehlt);
    f->Command7->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT Text & '|' & gelöscht FROM Eigenschaften WHERE ID = ?"), {licht}).alsText(),
              QStringLiteral("Rigging|0"));
    f->Command8->click();
}

} // namespace adresstest
