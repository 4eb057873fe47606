// The choice lists of the entry frame for every kind: what a choice lists
// next, and the price, cost, texts and buttons it fills in.
#include "bestand.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulationstest {

namespace {

// Decodes the literals as UTF-8, which the umlauts and the euro sign in them need.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The tests walk through the choice boxes of the entry frame in the window k. A shortcut picks the
// kind, then each box narrows the next: Combo1 decides what Combo2 lists and, in a sale, Combo2
// what Combo3 lists. The last choice fills the price in Text6, the cost in Text7, the invoice text
// read by text8() and the description in Label26; for articles, kits and systems it also fills the
// options in Grid2. The stock of articles, kits and outside offers comes from the base fixture.
class Auswahl : public MitBestand {
protected:
    void SetUp() override
    {
        MitBestand::SetUp();
        // The discount makes Text13 and Label36 testable: Text13 shows the amount taken off,
        // Label36 what is left.
        db().ausführen(s("UPDATE Adressen SET Kundenrabatt = 12.5 WHERE AdressenID = 1"));
        // The purchase lines of a sale print this sign before the price.
        core::zustand().Währungszeichen = s("€");
    }
    // Both buttons are expected in the same state. The caller passes its own line because a
    // failure would otherwise point only into this helper.
    void knöpfe(bool an, int zeile)
    {
        EXPECT_EQ(k->Command1->isEnabled(), an) << "line " << zeile;
        EXPECT_EQ(k->Command7->isEnabled(), an) << "line " << zeile;
    }
};

TEST_F(Auswahl, PreislisteFülltPreisKostenUndTexte)
{
    einfügen(s("Preisliste"), {{s("Name"), s("Aufbau pauschal")}, {s("Preis"), 250.0}, {s("Kosten"), 100.0},
                               {s("Rechnungstext"), s("Aufbau und Abbau")}, {s("Beschreibung"), s("zwei Techniker")},
                               {s("gelöscht"), false}});
    // Invoice text and description are left out on purpose; the second choice below depends on
    // their absence.
    einfügen(s("Preisliste"), {{s("Name"), s("Zuschlag")}, {s("Preis"), 10.0}, {s("Kosten"), 0.0}, {s("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_L);
    ASSERT_EQ(einträge(k->Combo1), (QStringList{"Aufbau pauschal", "Zuschlag"}));
    wählen(k->Combo1, 0);
    EXPECT_EQ(k->Text5->text(), s("1"));
    EXPECT_EQ(k->Text6->text(), s("250,00"));
    EXPECT_EQ(k->Text7->text(), s("100,00"));
    EXPECT_EQ(text8(), s("Aufbau und Abbau"));
    EXPECT_EQ(k->Label26->text(), s("zwei Techniker"));
    // 12.5 percent of 250,00 is 31,25, which leaves 218,75.
    EXPECT_EQ(k->Text13->text(), s("31,25"));
    EXPECT_EQ(k->Label36->text(), s("218,75"));
    // A price list entry is complete with a single choice, so the buttons are enabled at once.
    knöpfe(true, __LINE__);
    EXPECT_EQ(k->standardknopf(), k->Command7);
    // An entry without texts keeps those of the one before.
    wählen(k->Combo1, 1);
    EXPECT_EQ(k->Text6->text(), s("10,00"));
    // A cost stored as 0 is a value and replaces the 100,00; only the missing texts leave their
    // fields alone.
    EXPECT_EQ(k->Text7->text(), s("0,00"));
    EXPECT_EQ(text8(), s("Aufbau und Abbau"));
    EXPECT_EQ(k->Label26->text(), s("zwei Techniker"));
}

TEST_F(Auswahl, ArtikelgruppeUndArtikelZeigenOptionenMitZahlen)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    // Overwritten so that the return of the customer's 12,5 with the choice of a group can be
    // seen.
    k->Text9->setText(s("0"));
    wählen(k->Combo1, s("Licht"));
    // The group's articles, the deleted one too; the customer's discount comes back.
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"Altlampe", "Nebel*maschine", "Scheinwerfer"}));
    EXPECT_TRUE(k->Label11->isVisible());
    EXPECT_EQ(k->Label11->text(), s("Auswahl Artikel"));
    EXPECT_EQ(k->Text9->text(), s("12,5"));
    knöpfe(false, __LINE__);

    wählen(k->Combo2, s("Scheinwerfer"));
    const QString koffer = QString::number(kKoffer), set = QString::number(kSet), spot = QString::number(aSpot);
    // An option reads name|price|cost|kind|id. Kind 2 is a kit that contains the article, 1 the
    // article itself and 7 the offer of another firm. Kits show their own price, while an offer
    // combines the article's price of 12,50 with a cost of its own.
    EXPECT_EQ(optionen(), (QStringList{s("Lichtkoffer|30,00|8,00|2|") + koffer, s("Bühnenset|55,00||2|") + set,
                                       s("Scheinwerfer|12,50|3,00|1|") + spot,
                                       s("Scheinwerfer von Verleih Nord|12,50|4,00|7|") + QString::number(oSpotNord),
                                       s("Scheinwerfer von Licht&Co|12,50|5,00|7|") + QString::number(oSpotLicht)}));
    // Total 7 undeleted items, 1 of them unusable (the deleted unusable one
    // counts in neither), a peak of 4 booked: 2 available.
    EXPECT_EQ(zahlen(), (QStringList{"7", "2", "1", "4"}));
    EXPECT_EQ(k->Text6->text(), s("12,50"));
    EXPECT_EQ(k->Text7->text(), s("3,00"));
    EXPECT_EQ(text8(), s("Scheinwerfer 1 kW"));
    EXPECT_TRUE(k->Grid2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k->Text5);
    // Unlike a price list entry, a chosen article does not yet enable the buttons.
    knöpfe(false, __LINE__);
    EXPECT_EQ(k->Herkunft->text(), s("1"));

    // Another group empties the options.
    wählen(k->Combo1, s("Ton"));
    // Two rows are what the option grid has when it is empty.
    EXPECT_EQ(k->Grid2->zeilen(), 2);
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"D'Artagnan Spot", "Über-Kabel 100%"}));
}

TEST_F(Auswahl, ArtikelNurInKitsHatKeineEigeneZeile)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    wählen(k->Combo1, s("Licht"));
    // No price in the stock is expected to be 1,11, so the field shows whether the choice has
    // touched it.
    k->Text6->setText(s("1,11"));
    wählen(k->Combo2, s("Nebel*maschine"));
    EXPECT_EQ(optionen(), (QStringList{s("Lichtkoffer|30,00|8,00|2|") + QString::number(kKoffer)}));
    // Nothing of its own: the entry keeps what it held.
    EXPECT_EQ(k->Text6->text(), s("1,11"));
    // Total, available, unusable and booked are still worked out for the article itself: one item,
    // and it is free.
    EXPECT_EQ(zahlen(), (QStringList{"1", "1", "0", "0"}));
}

TEST_F(Auswahl, KitUndSystemAusIhrenMenüs)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_K);
    // Kits need no group: Combo2 is filled as soon as the shortcut has picked the kind.
    ASSERT_EQ(einträge(k->Combo2), (QStringList{"Bühnenset", "Lichtkoffer"}));
    wählen(k->Combo2, s("Lichtkoffer"));
    // The offer of the other firm keeps the kit's price of 30,00 and brings only its own cost of
    // 20,00.
    EXPECT_EQ(optionen(), (QStringList{s("Lichtkoffer|30,00|8,00|2|") + QString::number(kKoffer),
                                       s("Lichtkoffer von Verleih Nord|30,00|20,00|7|") + QString::number(oKoffer)}));
    EXPECT_EQ(k->Label26->text(), s("4 Scheinwerfer im Koffer"));
    EXPECT_EQ(k->Text6->text(), s("30,00"));
    EXPECT_EQ(k->Text7->text(), s("8,00"));
    EXPECT_EQ(text8(), s("Lichtkoffer komplett"));
    // 12.5 percent of 30,00.
    EXPECT_EQ(k->Text13->text(), s("3,75"));
    knöpfe(false, __LINE__);
    // A kit chosen in the list computes no figures.
    EXPECT_EQ(zahlen(), (QStringList{"", "", "", ""}));
    // A kit without cost or invoice text: cost "0,00", the invoice text stays.
    wählen(k->Combo2, s("Bühnenset"));
    EXPECT_EQ(k->Text6->text(), s("55,00"));
    EXPECT_EQ(k->Text7->text(), s("0,00"));
    EXPECT_EQ(text8(), s("Lichtkoffer komplett"));
    // The description is emptied when a kit has none, whereas the invoice text stays and a price
    // list entry without a description keeps the old one.
    EXPECT_EQ(k->Label26->text(), QString());
    // Leaves the kit entry before the next shortcut picks another kind.
    QTest::keyClick(k->Text5, Qt::Key_Escape);
    warten();

    kürzel(Qt::Key_S);
    wählen(k->Combo2, s("Beschallung klein"));
    // A system enables the buttons with the choice alone; a kit, checked above, does not.
    knöpfe(true, __LINE__);
    EXPECT_EQ(k->standardknopf(), k->Command7);
    EXPECT_EQ(optionen(), (QStringList{s("Beschallung klein|150,00||3|") + QString::number(sKlein),
                                       s("Beschallung klein von Licht&Co|150,00|90,00|7|") + QString::number(oSystem)}));
    EXPECT_EQ(k->Text6->text(), s("150,00"));
    EXPECT_EQ(k->Text7->text(), s("0.00"));
    EXPECT_EQ(text8(), s("PA klein"));
    EXPECT_EQ(k->Label26->text(), s("2 Tops, 1 Sub"));
    // 150,00 less 12.5 percent, which is 18,75.
    EXPECT_EQ(k->Label36->text(), s("131,25"));
}

TEST_F(Auswahl, PersonalNachEigenschaft)
{
    const long technik = static_cast<long>(einfügen(s("Eigenschaften"), {{s("Text"), s("Tontechnik")}, {s("gelöscht"), false}}));
    // The mobile number is a Wert and not a text so that it can be missing altogether, as with
    // Schulz.
    const auto person = [this](const char* name, bool personal, const Wert& mobil) {
        return static_cast<long>(einfügen(s("Adressen"), {{s("Suchname"), s(name)},
                                                          {s("Personal"), personal},
                                                          {s("Telefon 1"), s("0511 1")},
                                                          {s("Telefon 2"), s("0511 2")},
                                                          {s("Telefon 3"), mobil},
                                                          {s("gesperrt"), s("0")}}));
    };
    const long meier = person("Meier", true, s("0171 3"));
    const long schulz = person("Schulz", true, Wert());
    const long fremd = person("Fremdfirma", false, s("0"));
    const long weg = person("Weggang", true, s("0"));
    // Two rows go against the staff mark: Fremdfirma is no staff but has the property, Weggang is
    // staff but its property row is deleted. Only the property row may decide once a property is
    // chosen.
    for (auto [adresse, gelöscht] : {std::pair{meier, false}, {schulz, false}, {fremd, false}, {weg, true}})
        einfügen(s("AdressenEigenschaften"),
                 {{s("EigenschaftenID"), Wert(technik)}, {s("AdressenID"), Wert(adresse)}, {s("gelöscht"), gelöscht}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_P);
    // With no property chosen yet, the list still contains Weggang.
    EXPECT_TRUE(einträge(k->Combo2).contains(s("Weggang")));
    wählen(k->Combo1, s("Tontechnik"));
    // Every address with the property, staff or not; not the one whose mark is deleted.
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"Fremdfirma", "Meier", "Schulz"}));
    wählen(k->Combo2, s("Meier"));
    EXPECT_EQ(k->Label26->text(), s("Telefon 1: 0511 1\rTelefon 2:0511 2\rMobil: 0171 3"));
    EXPECT_EQ(text8(), s("Technikerlohn"));
    knöpfe(true, __LINE__);
    EXPECT_EQ(k->standardknopf(), k->Command7);
    // Without a mobile number the description stays.
    wählen(k->Combo2, s("Schulz"));
    // Schulz has the same first two numbers, so it is the mobile number that shows these to be
    // Meier's lines still.
    EXPECT_EQ(k->Label26->text(), s("Telefon 1: 0511 1\rTelefon 2:0511 2\rMobil: 0171 3"));
}

// A sale has three levels. Combo1 chooses the source, Combo2 the group and Combo3 the article; the
// groups and articles offered differ between the rental stock and the goods for sale.
TEST_F(Auswahl, VerkaufAusVerleihbestandUndVerkaufsware)
{
    // This gives every item of the article the same purchase; the next statement then overwrites
    // two of them. In reverse order this one would wipe out the second purchase.
    db().ausführen(s("UPDATE Einzelteile SET Anschaffungsdatum = ?, Anschaffungspreis = 450 WHERE ArtikelbezeichnungID = ?"),
                   {tag(2020, 3, 1), aSpot});
    db().ausführen(s("UPDATE Einzelteile SET Anschaffungsdatum = ?, Anschaffungspreis = 500 WHERE InventarNr IN "
                     "(SELECT TOP 2 InventarNr FROM Einzelteile WHERE ArtikelbezeichnungID = ? ORDER BY InventarNr DESC)"),
                   {tag(2021, 5, 10), aSpot});
    const long verbrauch = static_cast<long>(einfügen(s("ArtikelgruppenEinkauf"), {{s("Artikelgruppe"), s("Verbrauch")}, {s("gelöscht"), 0}}));
    const QString band = s("Gaffa Tape schwarz 50 mm x 50 m Rolle matt fein");  // 47 characters
    // Has neither a sale price nor a last purchase price, which brings up the two messages below.
    // The battery has both and brings up none.
    einfügen(s("Artikel"), {{s("Artikel"), band}, {s("ArtikelgruppenID"), Wert(verbrauch)}, {s("gelöscht"), 0}});
    einfügen(s("Artikel"), {{s("Artikel"), s("Batterie")}, {s("ArtikelgruppenID"), Wert(verbrauch)}, {s("gelöscht"), 0},
                            {s("VK"), 1.5}, {s("letzterEinkauf"), 0.8}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_V);
    wählen(k->Combo1, s("Aus Verleihbestand"));
    // The source chosen is kept as a number: 24 for the rental stock here, 22 for the goods for
    // sale below.
    EXPECT_EQ(k->Herkunft->text(), s("24"));
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"Licht", "Ton"}));
    EXPECT_EQ(k->Label11->text(), s("Auswahl Artikelgruppe"));
    wählen(k->Combo2, s("Licht"));
    // Only undeleted articles for a sale.
    EXPECT_EQ(einträge(k->Combo3), (QStringList{"Nebel*maschine", "Scheinwerfer"}));
    EXPECT_EQ(k->Label12->text(), s("Auswahl Artikel"));
    knöpfe(false, __LINE__);
    wählen(k->Combo3, s("Scheinwerfer"));
    // The heading and one line for each purchase, items with the same date and price being counted
    // together: 6 from 2020 and the 2 changed afterwards.
    ASSERT_EQ(k->Grid4->zeilen(), 3);
    EXPECT_EQ(k->Grid4->text(1, 0), s(" 6 St. gekauft am 01.03.2020 für € 450,00"));
    EXPECT_EQ(k->Grid4->text(2, 0), s(" 2 St. gekauft am 10.05.2021 für € 500,00"));
    EXPECT_TRUE(k->Grid4->isVisible());
    EXPECT_EQ(text8(), s("Verkauf Scheinwerfer"));
    knöpfe(true, __LINE__);
    // An item without purchase date and price: its line leaves them empty.
    wählen(k->Combo3, s("Nebel*maschine"));
    EXPECT_EQ(k->Grid4->zeilen(), 2);
    EXPECT_EQ(k->Grid4->text(1, 0), s(" 0 St. gekauft am  für € "));

    wählen(k->Combo1, s("Aus Verkaufsware"));
    EXPECT_EQ(k->Herkunft->text(), s("22"));
    EXPECT_EQ(einträge(k->Combo2), (QStringList{"Verbrauch"}));
    wählen(k->Combo2, 0);
    // Both answers are queued beforehand, since the one choice below brings up two messages.
    dialoge->meldungBeantworten(Knopf::ok, s("Verkaufspreis nicht bekannt!"));
    dialoge->meldungBeantworten(Knopf::ok, s("Einkaufspreis nicht bekannt!"));
    // The box shows only the first 39 of the 47 characters, up to "Rolle m", so the entry has to
    // be looked up by the cut name. The invoice text is made from the cut name as well.
    wählen(k->Combo3, band.left(39));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // An unknown price leaves its field empty instead of showing 0,00, and the buttons are enabled
    // all the same.
    EXPECT_EQ(k->Text6->text(), QString());
    EXPECT_EQ(k->Text7->text(), QString());
    EXPECT_EQ(text8(), s("Verkauf ") + band.left(39));
    knöpfe(true, __LINE__);
    wählen(k->Combo3, s("Batterie"));
    EXPECT_EQ(k->Text6->text(), s("1,50"));
    EXPECT_EQ(k->Text7->text(), s("0,8"));
    EXPECT_EQ(text8(), s("Verkauf Batterie"));
}

// Selecting an article while a stored position is being opened must not fill in the article's
// values, as they would replace what the position holds.
TEST_F(Auswahl, GespeichertePositionBleibtBeimÖffnen)
{
    const long pos = position({{s("ArtikelID"), Wert(aSpot)}, {s("HerkunftID"), 1}, {s("Anzahl"), 1}});
    dispatch(pos, aSpot, 1, 1);
    // With its material issued, the position warns when it is opened. The message thus proves that
    // the selection below led to the position.
    db().ausführen(s("UPDATE Ladeliste SET Ausgegeben = True WHERE DetaillID = ?"), {pos});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_A);
    wählen(k->Combo1, s("Licht"));
    // Differs from the article's price of 12,50, so an overwritten field would show.
    k->Text6->setText(s("9,99"));
    // The edit mode and AktuelleDetaillID together stand for the opening of a stored position, so
    // both are set before the selection changes.
    core::zustand().Änderungsmodus = true;
    k->AktuelleDetaillID = QString::number(pos);
    dialoge->meldungBeantworten(Knopf::ok, s("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                             "ausgegeben!"));
    // Selected by the opening of the position, as code does.
    k->Combo2->setCurrentIndex(2);
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(k->Text6->text(), s("9,99"));
    // Still the empty grid: no options were listed for the selected article.
    EXPECT_EQ(k->Grid2->zeilen(), 2);
    // The mode belongs to the shared state and not to the window, so it is switched off again
    // here.
    core::zustand().Änderungsmodus = false;
}

} // namespace kalkulationstest
