// Contact persons: created, shown, filled from the address, renamed, deleted.
#include "umgebung.h"

#include "platform/controls/aenderung.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace adresstest {

namespace {

// The answer to this question is queued before the click that raises it, so each test states
// beforehand which messages it expects.
const QString kGeändert = QStringLiteral("Daten geändert!\nÄnderungen speichern?");

} // namespace

// Each test starts with one address, Huber, and adds its own contacts. Contacts are rows of
// Abteilungen tied to the address by AdressenID, so the tests check the row as well as what the
// window shows.
class AdressenfensterAnsprechpartner : public MitAdressfenster {
protected:
    long huber = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        // Kunde and Lieferant are set and Niederlassung is not, so a copy from the main address
        // can be seen to set boxes as well as to clear one.
        huber = adresse(QStringLiteral("Huber"),
                        {{QStringLiteral("Firma"), QStringLiteral("Huber GmbH")}, {QStringLiteral("Straße"), QStringLiteral("Hauptstr.")},
                         {QStringLiteral("Hausnr"), QStringLiteral("3")}, {QStringLiteral("Vorname"), QStringLiteral("Karl")},
                         {QStringLiteral("Telefon 1"), QStringLiteral("0228 1")}, {QStringLiteral("KundenNr"), QStringLiteral("K9")},
                         {QStringLiteral("Kundenrabatt"), 5.0}, {QStringLiteral("Kunde"), true},
                         {QStringLiteral("Lieferant"), true}, {QStringLiteral("Niederlassung"), false}});
    }
    // Inserts a contact of Huber and returns its AbteilungID. The address and the name are put in
    // last, so they replace entries of the same key in weitere.
    long kontakt(const QString& name, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> werte = weitere;
        werte.insert(QStringLiteral("AdressenID"), Wert(huber));
        werte.insert(QStringLiteral("Suchname"), name);
        return static_cast<long>(einfügen(QStringLiteral("Abteilungen"), werte));
    }
    QString spalte(const QString& name, long id)
    {
        // A column name can't be bound as a parameter, so it is set into the text in brackets; the
        // id is bound. Read as text, a yes/no column gives "-1" or "0".
        return wert(QStringLiteral("SELECT [%1] FROM Abteilungen WHERE AbteilungID = ?").arg(name), {id}).alsText();
    }
};

TEST_F(AdressenfensterAnsprechpartner, NeuerAnsprechpartnerWirdGezeigt)
{
    öffnen();
    zeigen(huber);
    f->Command23->click();
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Label9->text(), QStringLiteral("Erstellen einers neuen Ansprechpartners"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Name des Ansprechpartners"));
    // With no name there is nothing to create, and with no stored contact nothing to delete. Only
    // the first button wakes up once text is entered.
    EXPECT_FALSE(f->Command6->isEnabled());
    EXPECT_FALSE(f->Command7->isEnabled());
    EXPECT_FALSE(f->Datensatz->menuAction()->isEnabled());
    EXPECT_EQ(f->Text2->maxLength(), 15);

    f->Text2->setText(QStringLiteral("  Einkauf"));
    EXPECT_TRUE(f->Command6->isEnabled());
    // Creating asks about the record shown so far, also without changes.
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    f->Command6->click();
    warten();
    // The id box holds the AbteilungID of the contact shown and 0 for the main address, so a value
    // above 0 proves that the window moved on to the new contact.
    const long neu = f->AbteilungID->text().toLong();
    ASSERT_GT(neu, 0);
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), neu), QStringLiteral("  Einkauf"));  // not trimmed
    EXPECT_EQ(spalte(QStringLiteral("AdressenID"), neu), QString::number(huber));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("  Einkauf"));
    // The new contact starts with a blank street and not with Huber's "Hauptstr."; address data
    // comes over only on request, through Command26.
    EXPECT_EQ(f->Straße->text(), QStringLiteral(" "));
    EXPECT_TRUE(f->Label5->isVisible());
    EXPECT_TRUE(f->Frame16->isVisible());
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Datensatz->menuAction()->isEnabled());
    EXPECT_EQ(texte(f->List2), QStringList{QStringLiteral("Einkauf")});
    // The main address is untouched.
    EXPECT_EQ(wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("Huber"));
}

TEST_F(AdressenfensterAnsprechpartner, UmbenennenBehältDieId)
{
    const long einkauf = kontakt(QStringLiteral("Einkauf"));
    // The order points to the contact by id. If renaming deleted the row and inserted another,
    // this reference would lead nowhere.
    const long auftrag = static_cast<long>(einfügen(QStringLiteral("Verleihaufträge"), {{QStringLiteral("AdressenID"), Wert(huber)},
                                                                                         {QStringLiteral("Ansprech"), Wert(einkauf)}}));
    öffnen();
    zeigen(huber);
    // Renaming needs a contact chosen in the list; until then the button stays disabled.
    EXPECT_FALSE(f->Command24->isEnabled());
    wählen(f->List2, 0);
    EXPECT_TRUE(f->Command24->isEnabled());
    EXPECT_TRUE(f->AbteilungÄndern->isEnabled());
    f->Command24->click();
    EXPECT_EQ(f->Label9->text(), QStringLiteral("Ändern eines Ansprechpartners\""));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Name der Abteilung"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Einkauf"));
    EXPECT_TRUE(f->Command7->isEnabled());
    // Setting the text sends no key event, so the reload on the first typed character does not
    // take part here. GetippterNeuerNameWirdGespeichert covers that path.
    f->Text2->setText(QStringLiteral("Beschaffung"));
    f->Command6->click();
    warten();
    EXPECT_EQ(f->AbteilungID->text(), QString::number(einkauf));
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), einkauf), QStringLiteral("Beschaffung"));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Beschaffung"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Ansprech FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsGanzzahl(),
              einkauf);
}

TEST_F(AdressenfensterAnsprechpartner, LöschenNurWennKeinAuftragIhnNennt)
{
    const long einkauf = kontakt(QStringLiteral("Einkauf"));
    const long verkauf = kontakt(QStringLiteral("Verkauf"));
    // Only Einkauf is named by an order; Verkauf stays free, so one test shows both the refusal
    // and the deletion.
    einfügen(QStringLiteral("Verleihaufträge"), {{QStringLiteral("AdressenID"), Wert(huber)}, {QStringLiteral("Ansprech"), Wert(einkauf)}});
    öffnen();
    zeigen(huber);
    wählen(f->List2, 0);
    // The menu entry leads to the same editor as Command24, which is used for the second contact
    // below.
    f->AbteilungÄndern->trigger();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Ansprechpartner darf nicht gelöscht werden!\n"
                                                         "Er wird von der Auftragserfassung verwendet!"));
    f->Command7->click();
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), einkauf), QStringLiteral("Einkauf"));
    // The refusal left the editor open, so it is left here before the other contact is loaded.
    f->Command8->click();

    doppelklick(f->List2, 1);
    ASSERT_EQ(f->AbteilungID->text(), QString::number(verkauf));
    wählen(f->List2, 1);  // the reload filled the list again: nothing chosen
    f->Command24->click();
    const QString frage = QStringLiteral("Soll der Ansprechpartner wirklich gelöscht werden?");
    // The question comes twice: the first answer keeps the contact and the open editor, the second
    // deletes.
    dialoge->meldungBeantworten(Knopf::nein, frage);
    f->Command7->click();
    EXPECT_TRUE(f->Frame4->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, frage);
    f->Command7->click();
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Abteilungen WHERE AbteilungID = ?"), {verkauf}).alsGanzzahl(), 0);
    // With the contact shown gone, the window falls back to the main address, for which the id box
    // holds 0.
    EXPECT_EQ(f->AbteilungID->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->Frame16->isVisible());
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Huber"));
    EXPECT_EQ(texte(f->List2), QStringList{QStringLiteral("Einkauf")});
}

TEST_F(AdressenfensterAnsprechpartner, AnschriftWieHauptadresse)
{
    // First name and Niederlassung differ from the address on purpose: "Eva" must survive the
    // copy, while the set Niederlassung must give way to the address's cleared one.
    const long einkauf = kontakt(QStringLiteral("Einkauf"), {{QStringLiteral("Vorname"), QStringLiteral("Eva")},
                                                             {QStringLiteral("Niederlassung"), true},
                                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    zeigen(huber);
    doppelklick(f->List2, 0);
    ASSERT_TRUE(f->Frame16->isVisible());
    EXPECT_EQ(f->Command26->toolTip(), QStringLiteral("Holt alle sinnvollen Eintragungen aus der Hauptadresse"));
    f->Command26->click();
    // This box shows the column Firma, hence the company name and not a form of address.
    EXPECT_EQ(f->Anrede->text(), QStringLiteral("Huber GmbH"));
    EXPECT_EQ(f->Straße->text(), QStringLiteral("Hauptstr."));
    EXPECT_EQ(f->Telefon1[0]->text(), QStringLiteral("0228 1"));
    EXPECT_EQ(f->KundenNr->text(), QStringLiteral("K9"));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Einkauf"));  // not copied
    EXPECT_EQ(f->Vorname->text(), QStringLiteral("Eva"));       // not copied
    EXPECT_TRUE(f->Kunde->isChecked());
    EXPECT_TRUE(f->Lieferant->isChecked());
    EXPECT_FALSE(f->Check8->isChecked());
    // A change of the record shown: marked, and the address's lock taken.
    EXPECT_TRUE(f->DatenGeändert);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("PLATZ1"));

    dialoge->meldungBeantworten(Knopf::ja, kGeändert);
    // Going back to the main address saves the contact first, as the copied values count as
    // unsaved changes.
    f->Command27->click();
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Straße"), einkauf), QStringLiteral("Hauptstr."));
    EXPECT_EQ(spalte(QStringLiteral("Kunde"), einkauf), QStringLiteral("-1"));
    EXPECT_EQ(spalte(QStringLiteral("Niederlassung"), einkauf), QStringLiteral("0"));
    EXPECT_EQ(f->AbteilungID->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->Frame16->isVisible());
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Huber"));
    // "Eva" was in the box during the save, so "Karl" here proves that the contact's row was
    // written and not the address's.
    EXPECT_EQ(wert(QStringLiteral("SELECT Vorname FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("Karl"));
}

TEST_F(AdressenfensterAnsprechpartner, KundeWirdNieAbgewählt)
{
    // The address is no customer but the contact is. Copying may set Kunde but not clear it,
    // unlike Niederlassung in the test above.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Kunde = False WHERE AdressenID = ?"), {huber});
    kontakt(QStringLiteral("Einkauf"), {{QStringLiteral("Kunde"), true}});
    öffnen();
    zeigen(huber);
    doppelklick(f->List2, 0);
    f->Command26->click();
    EXPECT_TRUE(f->Kunde->isChecked());
}

TEST_F(AdressenfensterAnsprechpartner, PlatzhalterOhneAnsprechpartnerMenü)
{
    // No address is chosen after opening, so the placeholder record is shown.
    öffnen();
    EXPECT_FALSE(f->Abteilung->menuAction()->isEnabled());
    EXPECT_TRUE(f->Command23->isEnabled());
}

TEST_F(AdressenfensterAnsprechpartner, GetippterNeuerNameWirdGespeichert)
{
    // The first character typed into the name box reloads the window, which
    // fills the contact list again; the rename still reaches the person chosen.
    const long einkauf = kontakt(QStringLiteral("Einkauf"));
    öffnen();
    zeigen(huber);
    wählen(f->List2, 0);
    // Real mouse and key events are used here, since click() and setText() would bypass the key
    // handling that triggers the reload.
    QTest::mouseClick(f->Command24, Qt::LeftButton);
    f->Text2->setFocus();
    f->Text2->selectAll();
    QTest::keyClicks(f->Text2, QStringLiteral("Beschaffung"));
    ASSERT_EQ(f->Text2->text(), QStringLiteral("Beschaffung"));
    // The list has lost its selection by now, so the rename can't take its target from there; it
    // has to keep the contact chosen when the editor was opened.
    EXPECT_EQ(f->List2->currentItem(), nullptr);
    // Declining to save the record shown does not cancel the rename.
    dialoge->meldungBeantworten(Knopf::nein, kGeändert);
    QTest::mouseClick(f->Command6, Qt::LeftButton);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Suchname"), einkauf), QStringLiteral("Beschaffung"));
    EXPECT_EQ(f->AbteilungID->text(), QString::number(einkauf));
}

} // namespace adresstest
