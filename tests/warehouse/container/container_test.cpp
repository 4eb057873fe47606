// Containers: made one at a time from the list or by scan, with each refusal;
// running numbers taken when the row is stored, also against another
// workstation; "Alle als Container"; deleting; the label table; the choice of
// a container by the barcode of its own item.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace containertest {
namespace {

using auftragstest::klicken;

// Starts with the types "Kiste" and "Rack" and no container. The article "Flightcase" in the group
// "Cases" has three items, teil[0] to teil[2], with the barcodes " 501", " 502" and "
// 4006381333931". Tests compare the live containers as texts of name, running number and inventory
// number.
class Container : public MitContainerfenster {
protected:
    long kisteTyp = 0;
    void SetUp() override
    {
        MitContainerfenster::SetUp();
        kisteTyp = typ(QStringLiteral("Kiste"));
        typ(QStringLiteral("Rack"));
    }
    // Opens the frame for a new container and chooses type, group and article. An empty type name
    // leaves the type unchosen, which the tests of that refusal need.
    void neuerRahmen(const QString& typname = QStringLiteral("Kiste"))
    {
        menü(w->ContainerNeu);
        ASSERT_TRUE(w->Frame4->isVisible());
        if (!typname.isEmpty()) wählen(w->Combo5, typname);
        // The group comes before the article, since "Flightcase" is picked from within "Cases".
        wählen(w->Combo6, QStringLiteral("Cases"));
        wählen(w->Combo7, QStringLiteral("Flightcase"));
    }
    void barcodeKlicken(const QString& code)
    {
        // An exact match, so the caller has to pass the barcode with its leading blank, as the
        // list shows it.
        const auto treffer = w->List3->findItems(code, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << code.toStdString();
        // Clicked with the mouse as a user would, so that the list's click signals take the
        // barcode over into Text3.
        QTest::mouseClick(w->List3->viewport(), Qt::LeftButton, {}, w->List3->visualItemRect(treffer.at(0)).center());
        warten();
    }
    // An issue row of order 77 for the item; `zurück` of it came back.
    void ausgegeben(long inventarNr, int zurück, long containerID = 0)
    {
        // The row counts as out while Anzahlzurück is below Anzahl: with 1 issued, zurück = 0
        // means still out and 1 means back. A containerID of 0 stands for an item issued on its
        // own and not as a container.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 77},
                                                  {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                  {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                  {QStringLiteral("ContainerID"), Wert(containerID)},
                                                  {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), zurück}});
    }
};

TEST_F(Container, EinContainerAusDerListe)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    // The number the container would get now. It is a forecast: the final one is taken when the
    // row is stored.
    EXPECT_EQ(w->Label20->text(), QStringLiteral(" 1"));
    // Storing one container needs an item, so its button stays off until one is chosen. "Alle als
    // Container" works on the article and is available at once.
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command5->isEnabled());
    QStringList codes;
    for (int i = 0; i < w->List3->count(); ++i) codes << w->List3->item(i)->text();
    // Sorted as text, not by value: " 4006381333931" comes before " 501" because 4 sorts before 5.
    EXPECT_EQ(codes, (QStringList{QStringLiteral(" 4006381333931"), QStringLiteral(" 501"), QStringLiteral(" 502")}));
    barcodeKlicken(QStringLiteral(" 502"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 502"));
    klicken(w->Command4);
    warten();
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[1])});
    // The main window moves on to the container just made, so its type, number, article and
    // barcode are on show.
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo3->currentText()), QStringLiteral("Kiste"));
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo4->currentText()), QStringLiteral("1"));
    EXPECT_EQ(w->Label15_0->text(), QStringLiteral("Flightcase"));
    EXPECT_EQ(w->Label15_1->text(), QStringLiteral(" 502"));
    EXPECT_TRUE(w->ContainerLöschen->isEnabled());
}

TEST_F(Container, PerScanDreizehnstelligUndZwölfstellig)
{
    // A stored barcode of 12 digits. It differs from the first 12 digits of teil[2]'s barcode in
    // the last place, 4 against 3, so the two scans below cannot hit each other's item.
    const long kurz = gerät(kiste, QStringLiteral(" 400638133394"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Neither group nor article is chosen here: the scanned barcode leads to the item by itself,
    // and the container is stored without a click on Command4.
    menü(w->ContainerNeu);
    wählen(w->Combo5, QStringLiteral("Kiste"));
    // The whole 13-digit barcode of an item that carries it whole.
    eingabe(w->Text3, QStringLiteral("4006381333931"));
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[2])});
    // A label whose check digit the stored barcode lacks: found by its first 12 digits.
    menü(w->ContainerNeu);
    wählen(w->Combo5, QStringLiteral("Kiste"));
    // No item carries these 13 digits, so the search falls back to the first 12: 4006381333945
    // becomes 400638133394, the barcode of kurz.
    eingabe(w->Text3, QStringLiteral("4006381333945"));
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Kiste 1 %1").arg(teil[2]), QStringLiteral("Kiste 2 %1").arg(kurz)}));
    // A barcode with letters, typed as the label reads and in small letters.
    const long buchstaben = gerät(kiste, QStringLiteral("LX-0043C"));
    menü(w->ContainerNeu);
    wählen(w->Combo5, QStringLiteral("Kiste"));
    eingabe(w->Text3, QStringLiteral("LX-0043C"));
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Kiste 1 %1").arg(teil[2]), QStringLiteral("Kiste 2 %1").arg(kurz),
                                        QStringLiteral("Kiste 3 %1").arg(buchstaben)}));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // A barcode nobody carries is cleared without a message.
    menü(w->ContainerNeu);
    // No type is chosen this time. An unknown barcode is dropped before the missing type would
    // matter, and the frame stays open for the next scan.
    eingabe(w->Text3, QStringLiteral(" 999"));
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_TRUE(w->Frame4->isVisible());
}

// The refusals are met one after the other in the same open frame: no type, already a container,
// out on an order. None of them may store anything.
TEST_F(Container, Ablehnungen)
{
    // One obstacle for each item: " 501" is a container already, and " 502" is out on order 77.
    container(QStringLiteral("Rack"), 1, teil[0]);
    ausgegeben(teil[1], 0);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen(QString()));
    barcodeKlicken(QStringLiteral(" 501"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Erst Containertyp auswählen!"));
    klicken(w->Command4);
    warten();
    // The refusal for the missing type keeps the chosen item, so choosing the type and clicking
    // again is enough.
    wählen(w->Combo5, QStringLiteral("Kiste"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist bereits als Container definiert!"));
    klicken(w->Command4);
    warten();
    // This refusal is about the item itself and clears the field; another item has to be chosen.
    EXPECT_EQ(w->Text3->text(), QString());
    barcodeKlicken(QStringLiteral(" 502"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist für den Auftrag  77 zugebucht!\n"));
    klicken(w->Command4);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Rack 1 %1").arg(teil[0])});

    // Back from its order, the item may become a container.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1"));
    barcodeKlicken(QStringLiteral(" 502"));
    klicken(w->Command4);
    warten();
    // Running numbers count within a type: "Rack" 1 exists, and the first "Kiste" still gets 1.
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Rack 1 %1").arg(teil[0]), QStringLiteral("Kiste 1 %1").arg(teil[1])}));
}

// Cancelling leaves both the container and the article's barcode flag unwritten; Ok writes both.
// The item stays chosen after the cancel, so the second attempt is just another click.
TEST_F(Container, BarcodepflichtWirdErfragt)
{
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Barcodeerf = false"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    barcodeKlicken(QStringLiteral(" 501"));
    const QString frage = QStringLiteral("Container müssen per Barcode erkennbar sein!\nDiese Option automatisch setzen?");
    dialoge->meldungBeantworten(Knopf::abbrechen, frage);
    klicken(w->Command4);
    warten();
    EXPECT_TRUE(container().isEmpty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodeerf FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {Wert(kiste)}), 0);
    dialoge->meldungBeantworten(Knopf::ok, frage);
    klicken(w->Command4);
    warten();
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0])});
    // -1 is how the file returns True for a yes/no field.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodeerf FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {Wert(kiste)}), -1);
}

TEST_F(Container, ZweiPlätzeErhaltenEinsUndZwei)
{
    // A deleted row for the new container to reuse. Its old name and number, "Rack" 4, must not
    // show through in the result.
    const long frei = container(QStringLiteral("Rack"), 4, teil[0], 0, true);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    EXPECT_EQ(w->Label20->text(), QStringLiteral(" 1"));
    // Meanwhile the other workstation stores number 1 of the same type.
    const long dort = gerät(kiste, QStringLiteral(" 777"));
    // Stored after the label already showed 1, so keeping the displayed number would give two
    // containers "Kiste" 1.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Container (Name, lfdNr, InventarNr, ArtikelID, HerkunftID, AuftragID, gelöscht, gesperrt) "
                                       "VALUES ('Kiste', 1, ?, ?, 1, 0, false, '0')"),
                        {Wert(dort), Wert(kiste)});
    barcodeKlicken(QStringLiteral(" 502"));
    klicken(w->Command4);
    warten();
    // The local container gets 2. It comes first in the list because it sits in the reused row,
    // which is older than the other workstation's.
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Kiste 2 %1").arg(teil[1]), QStringLiteral("Kiste 1 %1").arg(dort)}));
    // The deleted row was used again, keeping its id.
    EXPECT_EQ(zahl(QStringLiteral("SELECT lfdNr FROM Container WHERE ContainerID = ?"), {Wert(frei)}), 2);
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo4->currentText()), QStringLiteral("2"));
}

TEST_F(Container, AlleAlsContainer)
{
    // Three containers of type "Rack" in different states: at home with contents, out, and back
    // again. Together with a written-off item they show which ones "Alle als Container" may
    // change.
    const long umziehen = container(QStringLiteral("Rack"), 1, teil[0]);
    inhalt(umziehen, kabel, 4);
    // Out on order 77 now; a case that came back from order 5 still carries
    // that order, and is moved like any other.
    const long unterwegs = container(QStringLiteral("Rack"), 2, teil[1], 77);
    ausgegeben(teil[1], 0, unterwegs);
    const long zurück = container(QStringLiteral("Rack"), 3, teil[2], 5);
    // Fully returned, 1 of 1. The issue rows decide that the case is at home, not the order number
    // 5 left in the container's row.
    ausgegeben(teil[2], 1, zurück);
    const long abgeschrieben = gerät(kiste, QStringLiteral(" 509"));
    // A written-off item must not become a container; " 509" is missing from the result below.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = true WHERE InventarNr = ?"), {Wert(abgeschrieben)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen(QString()));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Erst Containertyp auswählen!"));
    klicken(w->Command5);
    warten();
    wählen(w->Combo5, QStringLiteral("Kiste"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie wirklich alle \nFlightcase\nals Container des Typs\nKiste\ndefinieren?"));
    klicken(w->Command5);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // Two cases move to "Kiste" and are numbered 1 and 2 there. The one that is out is passed over
    // without a message and keeps its type, number and order.
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0]), QStringLiteral("Rack 2 %1").arg(teil[1]),
                                        QStringLiteral("Kiste 2 %1").arg(teil[2])}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(unterwegs)}), 77);
    // The move also clears the finished order 5 from the row.
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(zurück)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT letzteÄnderer FROM Container WHERE ContainerID = ?"), {Wert(umziehen)}), person);
    // The moved container keeps its contents.
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:4:0").arg(umziehen)});
    // Unlike making a single container, this leaves the frame open.
    EXPECT_TRUE(w->Frame4->isVisible());
}

// " 501" has an older deleted row before its live "Rack": "Alle als
// Container" makes the live row a "Kiste", and the deleted one stays deleted.
TEST_F(Container, AlleAlsContainerNimmtDieLebendeZeileDesGeraets)
{
    // Entered first, so this deleted row comes before the live one: a search by item alone,
    // without regard to the deleted flag, would meet it first.
    const long alt = container(QStringLiteral("Kiste"), 7, teil[0], 0, true);
    const long rack = container(QStringLiteral("Rack"), 1, teil[0]);
    inhalt(rack, kabel, 4);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie wirklich alle \nFlightcase\nals Container des Typs\nKiste\ndefinieren?"));
    klicken(w->Command5);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // Reviving the deleted row beside the live one would give 2 here, two containers for one item.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Container WHERE InventarNr = ? AND gelöscht = False"), {Wert(teil[0])}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Container WHERE ContainerID = ?"), {Wert(alt)}), -1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Name FROM Container WHERE ContainerID = ?"), {Wert(rack)}).alsText(), QStringLiteral("Kiste"));
    // Contents hang on the container's id. Because the live row is changed in place, the 4 pieces
    // stay with it.
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:4:0").arg(rack)});
}

// " 501"'s container went out and came back with order 7, whose staging of
// it stays live, and was deleted. "Alle als Container" gives " 501" a new
// row: the deleted one, revived, would take back that staging.
TEST_F(Container, AlleAlsContainerBelebtKeineNochGenannteZeile)
{
    // The only container row of " 501", and a deleted one. It would be open for reuse if the
    // staging below did not name it.
    const long alt = container(QStringLiteral("Kiste"), 7, teil[0], 0, true);
    einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("Anzahl"), 1}, {QStringLiteral("AuftragNr"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("ContainerID"), Wert(alt)},
                                                  {QStringLiteral("Barcode"), QStringLiteral(" 501")}, {QStringLiteral("gelöscht"), false}});
    // 1 issued and 1 returned: the case is at home, so nothing stops " 501" from becoming a
    // container again.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("InventarNr"), Wert(teil[0])}, {QStringLiteral("ContainerID"), Wert(alt)},
                                              {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 1}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie wirklich alle \nFlightcase\nals Container des Typs\nKiste\ndefinieren?"));
    klicken(w->Command5);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM Container WHERE ContainerID = ?"), {Wert(alt)}), -1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Container WHERE InventarNr = ? AND gelöscht = False"), {Wert(teil[0])}), 1);
    // A different id, so the old staging keeps pointing at the deleted row and not at the new
    // container.
    EXPECT_NE(zahl(QStringLiteral("SELECT ContainerID FROM Container WHERE InventarNr = ? AND gelöscht = False"), {Wert(teil[0])}), alt);
}

// Deleting is refused while the case is out. Once it is back, there are two prompts if it has
// contents: a notice that they will be released, then the question itself.
TEST_F(Container, LöschenNurDaheim)
{
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    inhalt(c, kabel, 3);
    // This time the issue row names the container by its id, which marks the case itself as out.
    ausgegeben(teil[0], 0, c);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    wählen(w->Combo4, QStringLiteral("1"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Container ist auf einem Auftrag unterwegs und kann nicht gelöscht werden!"));
    menü(w->ContainerLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container().size(), 1);

    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist nicht leer !\nWenn Sie fortfahren werden diese Artikel freigegeben!"));
    // Cancelling the second prompt must leave the container in place, although the notice about
    // its contents was already confirmed.
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Container wirklich löschen ?"));
    menü(w->ContainerLöschen);
    EXPECT_EQ(container().size(), 1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist nicht leer !\nWenn Sie fortfahren werden diese Artikel freigegeben!"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Container wirklich löschen ?"));
    menü(w->ContainerLöschen);
    EXPECT_TRUE(container().isEmpty());
    // The content row is released by its deleted flag: container id and count 3 stay in it, and
    // the last figure turns to 1.
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:3:1").arg(c)});
    // The deleted container leaves the choice at once, and with none chosen the menu entry is
    // switched off.
    EXPECT_EQ(w->Combo4->count(), 0);
    EXPECT_FALSE(w->ContainerLöschen->isEnabled());
}

TEST_F(Container, Barcodetabelle)
{
    // Entered with number 2 before number 1, next to a deleted "Kiste" and a live "Rack". Only the
    // live containers of the chosen type may reach the label table.
    container(QStringLiteral("Kiste"), 2, teil[1]);
    container(QStringLiteral("Kiste"), 1, teil[0]);
    container(QStringLiteral("Kiste"), 3, teil[2], 0, true);
    container(QStringLiteral("Rack"), 1, teil[2]);
    // A row left from an earlier run. It must be gone afterwards: the table is filled anew and not
    // added to.
    einfügen(QStringLiteral("Barcodes"), {{QStringLiteral("InventarNr"), QStringLiteral(" 1")}, {QStringLiteral("Artikelbezeichnung"), QStringLiteral("alt")}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."));
    menü(w->ContainertypBarcodes);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Meldung"));
    QStringList zeilen;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, Artikelbezeichnung FROM Barcodes ORDER BY Artikelbezeichnung"));
    for (; !rs.eof(); rs.nächsterDatensatz()) zeilen << rs.feld(0).alsText() + QStringLiteral("|") + rs.feld(1).alsText();
    // Despite its name, the column InventarNr receives the barcode. The label has two blanks
    // between type and number, "Kiste  1".
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral(" 501|Kiste  1"), QStringLiteral(" 502|Kiste  2")}));
}

TEST_F(Container, WahlPerBarcode)
{
    container(QStringLiteral("Kiste"), 1, teil[0]);
    container(QStringLiteral("Kiste"), 7, teil[1], 0, true);  // an earlier, deleted container of the same item
    container(QStringLiteral("Kiste"), 2, teil[1]);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("502"));
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo3->currentText()), QStringLiteral("Kiste"));
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo4->currentText()), QStringLiteral("2"));
    // After a hit the field is empty for the next scan. After an invalid barcode, below, the text
    // stays to be read and the earlier choice is kept.
    EXPECT_EQ(w->Text11->text(), QString());
    EXPECT_EQ(w->Label15_1->text(), QStringLiteral(" 502"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Barcode ist ungültig!"));
    // The barcode of an existing item that is no container, which is refused just the same.
    eingabe(w->Text11, QStringLiteral("4006381333931"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("4006381333931"));
    EXPECT_EQ(platform::controls::kurztextAus(w->Combo4->currentText()), QStringLiteral("2"));
}

TEST_F(Container, LoeschenWaehrendEinAndererPlatzIhnAusgibt)
{
    // An empty container, so the notice about contents does not come and the question is the first
    // prompt.
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    wählen(w->Combo4, QStringLiteral("1"));
    // While the question is open, goods out at another workstation issues the case.
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige& a) {
        // Runs as the question appears, after the first check has found the case at home. The
        // deletion therefore has to look again once the question is answered, and that second look
        // gives the refusal.
        if (a.text == QStringLiteral("Container wirklich löschen ?"))
            andererArbeitsplatz(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, InventarNr, ContainerID, LieferantID, "
                                               "Anzahl, Anzahlzurück) VALUES (40, ?, 1, ?, ?, 0, 1, 0)"),
                                {Wert(kiste), Wert(teil[0]), Wert(c)});
    };
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Container wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Container ist auf einem Auftrag unterwegs und kann nicht gelöscht werden!"));
    menü(w->ContainerLöschen);
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    dialoge->beimAnzeigen = nullptr;
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0])});
}

// The window remembers a container whose id now belongs to something else. Deleting by the id
// alone would remove the "Rack" and release its contents.
TEST_F(Container, EinInzwischenWiederVerwendeterContainerWirdNichtGeloeschtOderGeleert)
{
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    wählen(w->Combo3, QStringLiteral("Kiste"));
    wählen(w->Combo4, QStringLiteral("1"));
    // Another workstation deletes "Kiste Nr. 1", and its row becomes "Rack Nr. 1" with contents.
    andererArbeitsplatz(QStringLiteral("UPDATE Container SET Name = 'Rack', InventarNr = ? WHERE ContainerID = ?"), {Wert(teil[1]), Wert(c)});
    andererArbeitsplatz(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID, gelöscht) "
                                       "VALUES (?, ?, 1, 4, 0, 0, false)"),
                        {Wert(c), Wert(kabel)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Container ist nicht mehr vorhanden."));
    menü(w->ContainerLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Rack 1 %1").arg(teil[1])});
    // The refusal also brings the choice up to date: no "Kiste" is left to pick.
    EXPECT_EQ(w->Combo4->count(), 0);
    // Going to another type and back fills the numbers again from the database, and the vanished
    // container does not return.
    wählen(w->Combo3, QStringLiteral("Rack"));
    wählen(w->Combo3, QStringLiteral("Kiste"));
    EXPECT_EQ(w->Combo4->count(), 0);
    // The 4 pieces packed by the other workstation are still live.
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1:4:0").arg(c)});
}

TEST_F(Container, EinzelneAnlageWirdUnterDerSperreNochEinmalGeprueft)
{
    // With the flag off, the question about the barcode option appears, and it holds the storing
    // open long enough for the other workstation to step in.
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Barcodeerf = false"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    barcodeKlicken(QStringLiteral(" 501"));
    const QString frage = QStringLiteral("Container müssen per Barcode erkennbar sein!\nDiese Option automatisch setzen?");
    // While the question is open, another workstation makes the item a container.
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige& a) {
        if (a.text == frage) container(QStringLiteral("Rack"), 1, teil[0]);
    };
    dialoge->meldungBeantworten(Knopf::ok, frage);
    // The first check passed before the question, so this refusal comes from a second one made
    // after the answer.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist bereits als Container definiert!"));
    klicken(w->Command4);
    warten();
    dialoge->beimAnzeigen = nullptr;
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Rack 1 %1").arg(teil[0])});
    // The flag stays off although Ok was given: when the container is refused, the change to the
    // article is not written either.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Barcodeerf FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {Wert(kiste)}), 0);
    EXPECT_TRUE(w->Frame4->isVisible());
}

TEST_F(Container, EinzelneAnlageNurMitEinemGeraetDesGewaehltenArtikels)
{
    gerät(kabel, QStringLiteral(" 601"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuerRahmen());
    // Choosing a proper item first switches Command4 on; without that the click below would do
    // nothing.
    barcodeKlicken(QStringLiteral(" 501"));
    // Puts in the barcode of a cable without Enter, so the scan handling does not run. The frame
    // still has "Flightcase" chosen, and storing has to compare the item's article with it.
    w->Text3->setText(QStringLiteral(" 601"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät gehört nicht zum gewählten Artikel!"));
    klicken(w->Command4);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(container().isEmpty());
    EXPECT_TRUE(w->Frame4->isVisible());
}

// Enter moves from type to group to article. It must not store or refuse anything on the way,
// although nothing has been chosen yet.
TEST_F(Container, EingabetasteFuehrtDurchDenRahmenNeuerContainer)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    menü(w->ContainerNeu);
    ASSERT_TRUE(w->Frame4->isVisible());
    ASSERT_TRUE(w->Combo5->hasFocus());
    QTest::keyClick(w->Combo5, Qt::Key_Return);
    EXPECT_TRUE(w->Combo6->hasFocus());
    QTest::keyClick(w->Combo6, Qt::Key_Return);
    EXPECT_TRUE(w->Combo7->hasFocus());
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// A staged entry of an order names the case by its id: it is not deleted,
// also when another workstation stages it while the questions are open.
TEST_F(Container, EinBereitgestellterContainerWirdNichtGeloescht)
{
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    const QString bereitgestellt = QStringLiteral("Der Container ist für einen Auftrag bereitgestellt und kann nicht gelöscht werden!");
    // The staging as goods staging would write it: live, for order 7, naming the container by its
    // id.
    auto eintrag = [&] {
        einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("Anzahl"), 1}, {QStringLiteral("AuftragNr"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                      {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("ContainerID"), Wert(c)},
                                                      {QStringLiteral("Barcode"), QStringLiteral(" 501")}, {QStringLiteral("gelöscht"), false}});
    };
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    {
        // The second workstation and its intervention exist only within these braces, so the
        // second attempt to delete runs undisturbed.
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, eintrag);
        // The question is still asked, since nothing was staged at the first check. The staging
        // arrives while it is open, and the check after the answer refuses.
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Container wirklich löschen ?"));
        dialoge->meldungBeantworten(Knopf::ok, bereitgestellt);
        menü(w->ContainerLöschen);
        // Makes sure that the staging really was written during the deletion and not left out.
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0])});
    // Asked again, it is refused before any question.
    dialoge->meldungBeantworten(Knopf::ok, bereitgestellt);
    menü(w->ContainerLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0])});
}

// The case was staged for order 7 and went out and came back with it: that
// staging is done, and the case can be deleted.
TEST_F(Container, EinMitSeinemAuftragZurueckgekehrterContainerWirdGeloescht)
{
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("Anzahl"), 1}, {QStringLiteral("AuftragNr"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("ContainerID"), Wert(c)},
                                                  {QStringLiteral("Barcode"), QStringLiteral(" 501")}, {QStringLiteral("gelöscht"), false}});
    // 1 issued and 1 returned on the same order 7 that the staging names. This pair is what marks
    // the staging as done, although its own row is still live.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("InventarNr"), Wert(teil[0])}, {QStringLiteral("ContainerID"), Wert(c)},
                                              {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 1}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Container wirklich löschen ?"));
    menü(w->ContainerLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_TRUE(container().isEmpty());
}

// The case went out on order 7 and came back, and was then staged for order 7
// once more: that later staging is not done, and the case stays.
TEST_F(Container, EinNachDerRueckkehrWiederBereitgestellterContainerBleibt)
{
    const long c = container(QStringLiteral("Kiste"), 1, teil[0]);
    // The same completed issue for order 7 as in the test before, but dated, so that the order of
    // events can be told.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)}, {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("InventarNr"), Wert(teil[0])}, {QStringLiteral("ContainerID"), Wert(c)},
                                              {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 1},
                                              {QStringLiteral("Datum"), Wert(QDateTime(QDate(2026, 12, 1), QTime(10, 0)))}});
    // Staged four days after the issue. An issue can only settle a staging made before it, so this
    // one is still open and keeps the case from being deleted.
    einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("Anzahl"), 1}, {QStringLiteral("AuftragNr"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("ContainerID"), Wert(c)},
                                                  {QStringLiteral("Barcode"), QStringLiteral(" 501")}, {QStringLiteral("gelöscht"), false},
                                                  {QStringLiteral("Datum"), Wert(QDateTime(QDate(2026, 12, 5), QTime(9, 0)))}});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Container ist für einen Auftrag bereitgestellt und kann nicht gelöscht werden!"));
    menü(w->ContainerLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 1 %1").arg(teil[0])});
}

// A deleted container's id that a staged entry still names is not taken by
// a new container; once nothing names it, it is.
TEST_F(Container, EineNeueAnlageNimmtKeineNochGenannteNummer)
{
    // The deleted row that a new container would normally take over. It belonged to a third item,
    // which shows that reuse does not depend on the item.
    const long alt = container(QStringLiteral("Kiste"), 1, teil[2], 0, true);
    const long eintrag = static_cast<long>(einfügen(QStringLiteral("Bereitgestelltes"),
                                                    {{QStringLiteral("Anzahl"), 1}, {QStringLiteral("AuftragNr"), 7}, {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                     {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("ContainerID"), Wert(alt)},
                                                     {QStringLiteral("Barcode"), QStringLiteral(" 4006381333931")}, {QStringLiteral("gelöscht"), false}}));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // The ASSERTs inside end only this lambda, so each call is wrapped again.
    auto anlegen = [&](const QString& code) {
        ASSERT_NO_FATAL_FAILURE(neuerRahmen());
        barcodeKlicken(code);
        klicken(w->Command4);
        warten();
    };
    ASSERT_NO_FATAL_FAILURE(anlegen(QStringLiteral(" 502")));
    // Looks at live rows only: the deleted row must not be mistaken for the item's container.
    const auto idVon = [&](long nr) { return zahl(QStringLiteral("SELECT ContainerID FROM Container WHERE InventarNr = ? AND gelöscht = False"), {Wert(nr)}); };
    EXPECT_NE(idVon(teil[1]), alt);
    // With the staging deleted, nothing live names the old id any more, and the next container may
    // take it.
    db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ID = ?"), {Wert(eintrag)});
    ASSERT_NO_FATAL_FAILURE(anlegen(QStringLiteral(" 501")));
    EXPECT_EQ(idVon(teil[0]), alt);
    // " 502" was made first and got number 1; the number 1 of the deleted row did not count. "
    // 501" got 2 but is listed first, because it sits in the older, reused row.
    EXPECT_EQ(container(), (QStringList{QStringLiteral("Kiste 2 %1").arg(teil[0]), QStringLiteral("Kiste 1 %1").arg(teil[1])}));
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

} // namespace
} // namespace containertest
