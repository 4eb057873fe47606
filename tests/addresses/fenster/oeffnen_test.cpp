// Opening the address window and loading the record shown.
#include "umgebung.h"

#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace adresstest {

namespace ctl = platform::controls;

// These tests open the address window and check what loading a record does to its fields, lists,
// menus and status bar. Opening alone shows address 1, the protected placeholder; other records
// are brought up by number afterwards, and a contact by writing its id into a field of the form.
// Rows have to be in the tables before the window loads them, and the answer to an expected lock
// warning must be set before the step that raises it. Several tests load records one after
// another, because what the previous one left behind is part of what is checked.
class AdressenfensterÖffnen : public MitAdressfenster {};

TEST_F(AdressenfensterÖffnen, ErsteÖffnungZeigtDenPlatzhalterOben_links)
{
    öffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Adressenerfassung"));
    EXPECT_EQ(f->AdrNr->text(), QStringLiteral("1"));
    // The leading blank is part of the stored name and must be kept in comparisons.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral(" Kein Adressat"));
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Keine Links vorhanden"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("geschützter Datensatz"));
    EXPECT_FALSE(f->Abteilung->menuAction()->isEnabled());
    EXPECT_FALSE(f->AbteilungNeu->isEnabled());
    EXPECT_FALSE(f->AbteilungÄndern->isEnabled());
    EXPECT_FALSE(f->Command15->isEnabled());
    EXPECT_FALSE(f->DatenGeändert);
    // Protected and locked are separate states: the status bar calls address 1 protected, yet no
    // lock is reported for it.
    EXPECT_FALSE(f->AdresseGesperrt);
    // Address 1 carries the customer, supplier, staff and artist flags.
    EXPECT_TRUE(f->Kunde->isChecked());
    EXPECT_TRUE(f->Personal->isChecked());
    // Asks whether the field would show if the window did, so the result does not depend on the
    // window itself being on screen.
    EXPECT_TRUE(f->Personaldaten[0]->isVisibleTo(f));
    EXPECT_EQ(f->Frame12->title(), QStringLiteral("Personaldaten"));

    // Four fifths of the 15360 twips wide screen, 450 twips less than its 11520 twips height.
    const QRectF g = ctl::fenstergeometrie(f);
    // The tolerance of 15 twips is one pixel at 96 dpi, as 1440 / 96 = 15. The width is 15360 * 4
    // / 5 = 12288 and the height 11520 - 450 = 11070.
    EXPECT_NEAR(g.x(), 0, 15);
    EXPECT_NEAR(g.y(), 0, 15);
    EXPECT_NEAR(g.width(), 12288, 15);
    EXPECT_NEAR(g.height(), 11070, 15);

    // The design is for 19200 x 15360 twips: this screen is 0.8 as wide and 0.75 as high.
    const QRectF rahmen = *ctl::twipsGeometrie(f->Frame5);
    // Horizontal values take the width factor and vertical ones the height factor: 3360 * 0.8 =
    // 2688 and 840 * 0.75 = 630. They are compared as doubles without a pixel tolerance, so the
    // twips must not be rounded to whole pixels.
    EXPECT_DOUBLE_EQ(rahmen.x(), 3360 * 0.8);
    EXPECT_DOUBLE_EQ(rahmen.y(), 840 * 0.75);
    EXPECT_DOUBLE_EQ(rahmen.width(), 7800 * 0.8);
    EXPECT_DOUBLE_EQ(rahmen.height(), 6480 * 0.75);
    const QRectF feld = *ctl::twipsGeometrie(f->Suchname);
    EXPECT_DOUBLE_EQ(feld.x(), 120 * 0.8);
    EXPECT_DOUBLE_EQ(feld.height(), 315 * 0.75);
    // The font follows the height factor alone, so a 10 point font becomes 7.5 points.
    EXPECT_NEAR(f->Suchname->font().pointSizeF(), QApplication::font().pointSizeF() * 0.75, 0.01);
}

TEST_F(AdressenfensterÖffnen, EinAndererFensterZeigtSeineAdresse)
{
    const long meier = adresse(QStringLiteral("Meier"),
                               {{QStringLiteral("Ort"), QStringLiteral("Köln")}, {QStringLiteral("Kunde"), true},
                                {QStringLiteral("Kundenrabatt"), 12.5}, {QStringLiteral("IBAN"), QStringLiteral("DE12")}});
    öffnen();
    zeigen(meier);
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Meier"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Köln"));
    EXPECT_EQ(f->IBAN->text(), QStringLiteral("DE12"));
    EXPECT_TRUE(f->Kunde->isChecked());
    EXPECT_FALSE(f->Personal->isChecked());
    // The password field and the staff data follow the staff flag, which this address lacks.
    // Address 1, shown just before, has it, so the load must also take away what was visible.
    EXPECT_FALSE(f->Passwort->isEnabled());
    EXPECT_FALSE(f->Personaldaten[0]->isVisibleTo(f));
    EXPECT_TRUE(f->Frame12->title().isEmpty());
    // Formatted with the default locale, so the decimal sign in the expected text follows the
    // machine's settings.
    EXPECT_EQ(f->Kundenrabatt->text(), QLocale().toString(12.5));
    EXPECT_EQ(f->StatusBar1->text(2), QString());
    EXPECT_TRUE(f->Abteilung->menuAction()->isEnabled());
    EXPECT_TRUE(f->AbteilungNeu->isEnabled());
    EXPECT_TRUE(f->Command15->isEnabled());
    // The role boxes' clicks during the load leave nothing marked.
    EXPECT_FALSE(f->DatenGeändert);
}

TEST_F(AdressenfensterÖffnen, NullWerteZeigenIhreErsatztexte)
{
    // Inserted by hand, because the helper adresse() takes a search name and this row is to be
    // without one.
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Ort, gesperrt) VALUES (Null, '0')"));
    // Read directly after the insert, before another one could change the last id.
    const long leer = static_cast<long>(db().letzteId());
    öffnen();
    zeigen(leer);
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Kein Suchname"));
    // The substitutes differ by field: a fixed text for the search name, one blank for Ort and the
    // discount, and an empty text for IBAN and BIC.
    EXPECT_EQ(f->Ort->text(), QStringLiteral(" "));
    EXPECT_EQ(f->Kundenrabatt->text(), QStringLiteral(" "));
    EXPECT_EQ(f->IBAN->text(), QString());
    EXPECT_EQ(f->BIC->text(), QString());
    EXPECT_FALSE(f->Kunde->isChecked());
}

TEST_F(AdressenfensterÖffnen, PersonaldatenEinerPersonalAdresse)
{
    const long ohne = adresse(QStringLiteral("Ohne"), {{QStringLiteral("Personal"), true}});
    const long mit = adresse(QStringLiteral("Mit"), {{QStringLiteral("Personal"), true}});
    einfügen(QStringLiteral("Personaldaten"), {{QStringLiteral("AdrNr"), Wert(mit)},
                                                {QStringLiteral("Religion"), QStringLiteral("keine")},
                                                {QStringLiteral("SozVersNr"), QStringLiteral("12 345")}});
    const long kunde = adresse(QStringLiteral("Kunde"));
    öffnen();
    // The customer comes first so that the staff fields are hidden and have to come back for the
    // next address.
    zeigen(kunde);
    zeigen(ohne);
    // The eleven fields have the indexes 0 to 10. Without a row in Personaldaten each of them
    // shows a blank and is still visible.
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(f->Personaldaten[i]->isVisibleTo(f)) << i;
        EXPECT_EQ(f->Personaldaten[i]->text(), QStringLiteral(" ")) << i;
    }
    EXPECT_TRUE(f->Passwort->isEnabled());
    zeigen(mit);
    EXPECT_EQ(f->Personaldaten[0]->text(), QStringLiteral(" "));  // no birth date
    // Once a row exists, a missing value shows as an empty text here, but as a blank for the birth
    // date above. The two must not be compared alike.
    EXPECT_EQ(f->Personaldaten[1]->text(), QString());            // Geburtsort Null
    EXPECT_EQ(f->Personaldaten[4]->text(), QStringLiteral("keine"));
    EXPECT_EQ(f->Personaldaten[10]->text(), QStringLiteral("12 345"));
    EXPECT_TRUE(f->Personaldaten[0]->isVisibleTo(f));
    EXPECT_EQ(f->Personallabel[8]->text(), QStringLiteral("pers. Identnummer"));
}

TEST_F(AdressenfensterÖffnen, AnsprechpartnerFülltNurDieFelder)
{
    const long firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")}});
    const long kontakt = static_cast<long>(einfügen(
        QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), Wert(firma)},
                                        {QStringLiteral("Suchname"), QStringLiteral("Einkauf")},
                                        {QStringLiteral("Ort"), QStringLiteral("Siegburg")},
                                        {QStringLiteral("Sachbearbeiter"), true}}));
    // Inserted after "Einkauf" but expected before it in the list below, which shows that the
    // contacts are sorted by name and not by id.
    einfügen(QStringLiteral("Abteilungen"),
             {{QStringLiteral("AdressenID"), Wert(firma)}, {QStringLiteral("Suchname"), QStringLiteral("Buchhaltung")}});
    einfügen(QStringLiteral("Mitarbeiter"),
             {{QStringLiteral("zuAdrID"), Wert(firma)}, {QStringLiteral("Suchname"), QStringLiteral("Herr Kurz")}});
    öffnen();
    zeigen(firma);
    EXPECT_FALSE(f->Label5->isVisibleTo(f));
    // Writing the id into this field is what loads the contact. Its values replace those of the
    // address in the same input fields, and Label5 appears as the sign of it.
    f->AbteilungID->setText(QString::number(kontakt));
    warten();
    EXPECT_TRUE(f->Label5->isVisibleTo(f));
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Einkauf"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Siegburg"));
    EXPECT_TRUE(f->Check2->isChecked());
    // The lists belong to the address.
    EXPECT_EQ(texte(f->List2), (QStringList{QStringLiteral("Buchhaltung"), QStringLiteral("Einkauf")}));
    // Still filled while a contact is shown, because these rows hang on the address number, which
    // has not changed.
    EXPECT_EQ(texte(f->List6[0]), QStringList{QStringLiteral("Herr Kurz")});
    // Zero means no contact: the address is loaded into the fields again and Ort goes back from
    // "Siegburg" to "Bonn".
    f->AbteilungID->setText(QStringLiteral("0"));
    warten();
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonn"));
    EXPECT_FALSE(f->Label5->isVisibleTo(f));
}

TEST_F(AdressenfensterÖffnen, AdresseOhneZeileLässtDieFelderStehen)
{
    const long firma = adresse(QStringLiteral("Firma"));
    einfügen(QStringLiteral("Abteilungen"),
             {{QStringLiteral("AdressenID"), Wert(firma)}, {QStringLiteral("Suchname"), QStringLiteral("Einkauf")}});
    // Gives the address a link, so that both the status text and the link list have something to
    // lose when the next record is loaded.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Vertrag")},
                                       {QStringLiteral("Pfad"), QStringLiteral("/tmp/v.pdf")},
                                       {QStringLiteral("HerkunftID"), 11}, {QStringLiteral("BezugID"), Wert(firma)},
                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    zeigen(firma);
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Links vorhanden"));
    EXPECT_TRUE(f->LinkAnzeigen->isEnabled());
    EXPECT_EQ(texte(f->List6[1]), QStringList{QStringLiteral("Vertrag")});
    // No address has this number. The input fields keep the texts of the last record, while the
    // lists and the link status are brought up to date and come out empty.
    zeigen(999);
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Firma"));
    EXPECT_EQ(f->List2->count(), 0);
    EXPECT_EQ(f->List6[1]->count(), 0);
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Keine Links vorhanden"));
    // The buttons stay usable, unlike for address 1, where the same ones are off.
    EXPECT_TRUE(f->Command15->isEnabled());
    EXPECT_TRUE(f->AbteilungNeu->isEnabled());
}

TEST_F(AdressenfensterÖffnen, AdresseEinesAnderenArbeitsplatzesWirdGemeldet)
{
    const long firma = adresse(QStringLiteral("Firma"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    // Locked before the window opens, because opening already loads address 1 and must report the
    // lock then.
    db().ausführen(QStringLiteral("UPDATE Adressen SET gesperrt = 'PLATZ3' WHERE AdressenID = 1"));
    const QString warnung = QStringLiteral("Dieser Datenbereich wird gerade von %1 bearbeitet!\n"
                                           "Sie können zur Zeit keine Änderungen vornehmen !");
    dialoge->meldungBeantworten(Knopf::ok, warnung.arg(QStringLiteral("PLATZ3")));
    öffnen();
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Gesperrt durch PLATZ3"));
    dialoge->meldungBeantworten(Knopf::ok, warnung.arg(QStringLiteral("PLATZ2")));
    zeigen(firma);
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Gesperrt durch PLATZ2"));
    // The lock does not stop the loading: the record is shown in full after the warning.
    EXPECT_EQ(f->Suchname->text(), QStringLiteral("Firma"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
}

TEST_F(AdressenfensterÖffnen, JedeAktivierungSetztDieSucheZurück)
{
    einfügen(QStringLiteral("Eigenschaften"),
             {{QStringLiteral("Text"), QStringLiteral("Bühne")}, {QStringLiteral("gelöscht"), false}});
    öffnen();
    // An ASSERT, because choosing entry 0 below only starts the filter if there is an entry.
    ASSERT_EQ(f->Combo3->count(), 1);
    const int einträge = f->Liste->count();
    f->Option[8]->setChecked(true);
    f->Text1->setText(QStringLiteral("Köln"));
    f->Combo3->setCurrentIndex(0);  // the filter: no address has the property
    EXPECT_EQ(f->Liste->count(), 0);

    // Any second window will do here; it takes the activation away so that the address window can
    // get it back.
    auto* auftrag = orders::auftragsfenster();
    auftrag->show();
    QApplication::setActiveWindow(auftrag);
    // The loss of the activation has to be processed before it is given back, or the window might
    // see no change at all.
    warten();
    QApplication::setActiveWindow(f);
    warten();
    EXPECT_TRUE(f->Option[1]->isChecked());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->Text1);
    // The choice is cleared to -1 without the filter running again, so the combo box is empty
    // while the list still holds the filtered result.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->Liste->count(), 0);  // the list keeps the last filter's rows
    // This is what refills the list, and the count from before the filter shows that it is
    // complete again.
    f->Command10_Click();
    EXPECT_EQ(f->Liste->count(), einträge);
}

TEST_F(AdressenfensterÖffnen, MenutodUndMenuwach)
{
    öffnen();
    f->menutod();
    for (QMenu* m : {f->Datei, f->Datensatz, f->Abteilung}) EXPECT_FALSE(m->menuAction()->isEnabled());
    // The casts give the list one common element type, which the compiler cannot deduce from
    // different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(f->Liste), static_cast<QWidget*>(f->Suchname),
                       static_cast<QWidget*>(f->Befehl1), static_cast<QWidget*>(f->Command10)})
        EXPECT_FALSE(w->isEnabled());
    f->menuwach();
    // All three menus come back whatever record is shown. For address 1 this includes Abteilung,
    // which loading the record had switched off, so its entries have to keep their own state.
    for (QMenu* m : {f->Datei, f->Datensatz, f->Abteilung}) EXPECT_TRUE(m->menuAction()->isEnabled());
    EXPECT_TRUE(f->Liste->isEnabled());
    // Address 1: the menu is usable again, its entries stay off.
    EXPECT_FALSE(f->AbteilungNeu->isEnabled());
    EXPECT_FALSE(f->AbteilungÄndern->isEnabled());
}

TEST_F(AdressenfensterÖffnen, UhrInFeld4)
{
    öffnen();
    // Called directly, so the test need not wait for the timer to fire. The text has no seconds,
    // so both sides are compared to the minute.
    f->Timer1_Timer();
    EXPECT_EQ(f->StatusBar1->text(4), QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

} // namespace adresstest
