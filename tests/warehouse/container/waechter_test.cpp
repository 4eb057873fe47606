// The input guard of the container window and the pieces taken from other
// containers: more wanted than is free, a scanned item in another container
// or standing for one, and what another workstation packs meanwhile.
#include "umgebung.h"

#include "warehouse/ausgang/intern.h"

#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"
#include "support/roh.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace containertest {
namespace {

using auftragstest::klicken;
using platform::sound::warntonZähler;
using platform::sound::warntonZählerZurücksetzen;

// Fixture with three containers of the type "Kiste": ziel is packed, a and b are the ones pieces
// can come from. The counts use the article "Stativ", whose stock the tests set themselves; free
// means stock minus what is out minus what is packed.
class Wächter : public MitContainerfenster {
protected:
    long ziel = 0, a = 0, b = 0;
    long stativ = 0;

    void SetUp() override
    {
        // Has to come first: gruppe, kiste and teil are filled there and used below.
        MitContainerfenster::SetUp();
        typ(QStringLiteral("Kiste"));
        ziel = container(QStringLiteral("Kiste"), 1, teil[0]);
        a = container(QStringLiteral("Kiste"), 2, teil[1]);
        b = container(QStringLiteral("Kiste"), 3, gerät(kiste, QStringLiteral(" 503")));
        stativ = mietartikel(QStringLiteral("Stativ"), gruppe);
        gerät(stativ, QStringLiteral("0"));
    }
    // The count frame for "Stativ" (row 4 of the group "Cases") with this count typed (none: only opened).
    void stativZählen(const QString& anzahl)
    {
        ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
        // Item 501 represents container 1, so scanning it makes ziel the container being packed.
        eingabe(w->Text11, QStringLiteral("501"));
        wählen(w->Combo1, QStringLiteral("Cases"));
        // The click below goes by row number, so this stops the test if "Stativ" is not in row 4.
        ASSERT_EQ(w->MSFlexGrid1->text(4, 1), QStringLiteral("Stativ"));
        zelleKlicken(w->MSFlexGrid1, 4, 1);
        ASSERT_TRUE(w->Frame10->isVisible());
        // Returning here leaves the count frame open, so a test can change the stock before the
        // number is entered.
        if (anzahl.isEmpty()) return;
        tippen(w->Text5, anzahl);
        QTest::keyClick(w->Text5, Qt::Key_Return);
        warten();
    }
    void option(int i)
    {
        // Clicks 8 pixels from the left at mid height, where the button's circle is; the centre of
        // a wide radio button can lie beyond its text and miss it.
        QTest::mouseClick(w->Option1[i], Qt::LeftButton, {}, QPoint(8, w->Option1[i]->height() / 2));
        warten();
    }
    void ok()
    {
        klicken(w->Command12);
        warten();
    }
    long long anzahlIn(long container)
    {
        // Sum() over no rows is Null, which Nz() turns into 0. Bulk rows and scanned items are
        // added together; deleted rows are left out.
        return zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = false"),
                    {Wert(container), Wert(stativ)});
    }
    QStringList auswahl() { return zeilen(w->Grid2); }
    // The first source stands in row 2 of Grid2; when it is used up, the next one moves up into
    // that row.
    void auswahlKlicken(int zeile) { zelleKlicken(w->Grid2, zeile, 0); }
};

// 12 in stock minus 4 + 5 + 1 packed leaves 2 free. Of 10 wanted, 8 have to come from other
// containers, which takes two rounds: 4 from a with the 2 from stock, then 4 from b.
TEST_F(Wächter, ZehnGewünschtDreiFreiAusZweiContainern)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 4);
    inhalt(b, stativ, 5);
    inhalt(b, stativ, 1, gerät(stativ, QStringLiteral(" 601")));   // a scanned item: packed, but no count is taken from it
    warntonZählerZurücksetzen();
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("10")));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(w->Label21->text(), QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch:  10 Stück\nBestand:  12 Stück\n"
                                                 "Unterwegs:  0 Stück\nIn Containern gepackt:  10 Stück\nAm Lager verfügbar:  2 Stück"));
    EXPECT_EQ(w->Option1[0]->text(), QStringLiteral("Ich gebe nur insgesamt  2 Stück aus."));
    EXPECT_EQ(w->Option1[1]->text(), QStringLiteral("Zeige mir Container mit diesem Artikel"));
    EXPECT_FALSE(w->Command12->isEnabled());
    option(1);
    EXPECT_TRUE(w->Command12->isEnabled());
    ok();
    EXPECT_FALSE(w->Frame9->isVisible());
    ASSERT_TRUE(w->Frame11->isVisible());
    const QString ca = QString::number(a), cb = QString::number(b);
    // b is offered with 5, not 6, because its scanned item cannot be given away as a count.
    EXPECT_EQ(auswahl(), (QStringList{QStringLiteral("Kiste Nr. 2|4|%1|Eigenes|0").arg(ca), QStringLiteral("Kiste Nr. 3|5|%1|Eigenes|0").arg(cb)}));
    EXPECT_EQ(w->Label24->text(), QStringLiteral("10"));
    EXPECT_EQ(w->Label27->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label33->text(), QStringLiteral("Container Kiste1 hinzufügen"));

    // 8 are needed from containers; "Kiste Nr. 2" gives its 4, the stock its 2.
    auswahlKlicken(2);
    // The proposal is the smaller of what is needed and what the container has: 8 and 4 here, so
    // 4.
    EXPECT_EQ(w->Text6->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label30->text(), QStringLiteral("aus Container Kiste Nr. 2 entnehmen"));
    EXPECT_EQ(w->Label28->text(), QStringLiteral("zzgl. Entnahme aus Lager:"));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label32->text(), QStringLiteral("6"));
    klicken(w->Command17);
    warten();
    EXPECT_EQ(anzahlIn(a), 0);
    EXPECT_EQ(anzahlIn(ziel), 6);
    EXPECT_TRUE(w->Label31->isVisible());
    // 10 wanted minus the 6 packed leaves 4, which becomes the new wish; stock has nothing more to
    // add.
    EXPECT_EQ(w->Label31->text(), QStringLiteral("Es fehlen noch  4 Stück!"));
    EXPECT_EQ(w->Label24->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label27->text(), QStringLiteral("0"));
    EXPECT_EQ(auswahl(), QStringList{QStringLiteral("Kiste Nr. 3|5|%1|Eigenes|0").arg(cb)});

    auswahlKlicken(2);
    EXPECT_EQ(w->Text6->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label32->text(), QStringLiteral("4"));
    klicken(w->Command17);
    warten();
    EXPECT_FALSE(w->Frame11->isVisible());
    EXPECT_EQ(anzahlIn(b), 2);   // its bulk row 1 and the scanned item
    EXPECT_EQ(anzahlIn(ziel), 10);
    // The second round raises the row of the first from 6 to 10 instead of adding another.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(ziel)}), 1);
    EXPECT_TRUE(w->Combo3->isEnabled());
    EXPECT_EQ(w->Grid1->text(3, 3), QStringLiteral(" 10"));
}

// 12 - 9 = 3 are free, so 10 wanted need 7 from a. Taking all 9 leaves only 1 to come from stock,
// so 2 pieces end up free instead of none.
TEST_F(Wächter, ÜberschussGehtAnsLager)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 9);
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("10")));
    option(1);
    ok();
    auswahlKlicken(2);
    EXPECT_EQ(w->Text6->text(), QStringLiteral("7"));
    w->Text6->clear();
    tippen(w->Text6, QStringLiteral("9"));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label32->text(), QStringLiteral("10"));
    const QString frage = QStringLiteral("Sie haben eine grössere Anzahl als erforderlich eingegeben!\n"
                                         "Der Überschuss wird dem Container entnommen und dem Lagerbestand zugeschlagen!");
    dialoge->meldungBeantworten(Knopf::abbrechen, frage);
    klicken(w->Command17);
    warten();
    EXPECT_EQ(w->Text6->text(), QStringLiteral("10"));
    EXPECT_EQ(anzahlIn(a), 9);
    w->Text6->clear();
    tippen(w->Text6, QStringLiteral("9"));
    dialoge->meldungBeantworten(Knopf::ok, frage);
    klicken(w->Command17);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(anzahlIn(a), 0);
    EXPECT_EQ(anzahlIn(ziel), 10);
    EXPECT_FALSE(w->Frame11->isVisible());
}

// The first option packs just the 12 - 9 = 3 free pieces and leaves the other containers alone.
TEST_F(Wächter, NurDasFreiePacken)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 9);
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("10")));
    option(0);
    ok();
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(anzahlIn(ziel), 3);
    EXPECT_EQ(anzahlIn(a), 9);
}

// The free count must be worked out again when the number is entered. It was 12 - 9 = 3 when the
// frame opened, but after the other workstation's 2 it is 12 - 11 = 1, so the 3 typed here may not
// be booked.
TEST_F(Wächter, ZweiArbeitsplätzePackenDasLetzteFreie)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 9);
    ASSERT_NO_FATAL_FAILURE(stativZählen(QString()));
    // Meanwhile the other workstation packs 2 of the 3 free pieces into container b.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID, gelöscht) "
                                       "VALUES (?, ?, 1, 2, 0, 0, false)"),
                        {Wert(b), Wert(stativ)});
    warntonZählerZurücksetzen();
    tippen(w->Text5, QStringLiteral("3"));
    QTest::keyClick(w->Text5, Qt::Key_Return);
    warten();
    EXPECT_EQ(anzahlIn(ziel), 0);
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_TRUE(w->Label21->text().endsWith(QStringLiteral("In Containern gepackt:  11 Stück\nAm Lager verfügbar:  1 Stück")));
    option(0);
    ok();
    // The option gives the new free count of 1, not the 3 from before.
    EXPECT_EQ(anzahlIn(ziel), 1);
}

// Taking from a and adding to ziel belong together: if one write fails, neither may remain, or 7
// pieces would vanish from the containers or be counted twice.
TEST_F(Wächter, EinFehlerBeimSchreibenLässtAllesWieEsWar)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 9);
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("10")));
    option(1);
    ok();
    auswahlKlicken(2);
    {
        // The block closes this access before the window writes. The trigger stays in the database
        // and makes an insert into Containerinhalt fail, while updates still work.
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Containerinhalt BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    // No text is given, as the wording comes partly from the database error; it is checked below
    // for the trigger's message.
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(w->Command17);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_EQ(anzahlIn(a), 9);
    EXPECT_EQ(anzahlIn(ziel), 0);
    // Counts deleted rows too, so a half-written row would show up here as well.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt")), 1);
    EXPECT_TRUE(w->Frame11->isVisible());
}

// A changed count is booked as a difference: raising "Kabel" from 5 to 25 asks for 20 more, while
// 20 - 5 = 15 are free. The article comes from the contents row, not from the line marked in the
// stock grid, which belongs to another article.
TEST_F(Wächter, ZählerÄnderungÖffnetDenWächterFürIhrenArtikel)
{
    lagerbestand(stativ, 1, 12);
    inhalt(ziel, stativ, 2);
    inhalt(ziel, kabel, 5);   // 20 in stock, no line in the stock grid: 15 free
    ASSERT_NO_FATAL_FAILURE(stativZählen(QString()));
    klicken(w->Command16);
    warten();
    // The contents cell brings its article's line forward.
    zelleKlicken(w->Grid1, 4, 3);
    ASSERT_TRUE(w->Text8->isVisible());
    EXPECT_EQ(w->Grid1->text(4, 0).trimmed().left(6), QStringLiteral("Stativ"));
    EXPECT_EQ(w->MSFlexGrid1->zeile(), 4);
    QTest::keyClick(w->Text8, Qt::Key_Escape);
    warten();
    // Kabel has no line in the stock grid: the guard acts on Kabel all the same.
    zelleKlicken(w->Grid1, 3, 3);
    ASSERT_TRUE(w->Text8->isVisible());
    EXPECT_NE(w->MSFlexGrid1->text(w->MSFlexGrid1->zeile(), 1), QStringLiteral("Kabel"));
    warntonZählerZurücksetzen();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    w->Text8->setText(QStringLiteral("25"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(w->Label21->text(), QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch:  20 Stück\nBestand:  20 Stück\n"
                                                 "Unterwegs:  0 Stück\nIn Containern gepackt:  5 Stück\nAm Lager verfügbar:  15 Stück"));
    option(0);
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = false"),
                   {Wert(ziel), Wert(kabel)}),
              20);
    // Still 2: the booking did not fall on "Stativ", the line brought forward before.
    EXPECT_EQ(anzahlIn(ziel), 2);
}

TEST_F(Wächter, GerätInAnderemContainerUmbuchen)
{
    const long nr = gerät(kiste, QStringLiteral(" 510"));
    const long zeile = inhalt(a, kiste, 1, nr);
    // A mark on the row: it proves at the end that the move changed ContainerID in the same row
    // rather than deleting it and writing a new one.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET letzteKontrolle = ? WHERE ContainerInhaltID = ?"), {tag(2024, 3, 1, 9), Wert(zeile)});
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    eingabe(w->Text1, QStringLiteral("510"));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label21->text(), QStringLiteral("Dieses Gerät ist bereits in dem Container: \nKiste Nr.  2\n enthalten!"));
    EXPECT_EQ(w->Option1[0]->text(), QStringLiteral("Nur dieses Gerät in den neuen Container umbuchen!"));
    EXPECT_EQ(w->Option1[1]->text(), QStringLiteral("Den Container Kiste Nr.  2 auflösen und fortfahren"));
    // Dissolving a container is offered but not carried out.
    option(1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("noch nicht programmiert"));
    ok();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(zeile)}), a);
    EXPECT_TRUE(w->Combo3->isEnabled());
    // Without the right the move is refused.
    eingabe(w->Text1, QStringLiteral("510"));
    // The right is withdrawn with the guard already open, so it has to be checked on OK and not
    // only when the window opens.
    recht(1);
    option(0);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    ok();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(zeile)}), a);
    recht(3);
    eingabe(w->Text1, QStringLiteral("510"));
    option(0);
    ok();
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(zeile)}), ziel);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(zeile)}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerInhaltID = ? AND letzteKontrolle = ?"),
                   {Wert(zeile), tag(2024, 3, 1, 9)}),
              1);
    EXPECT_EQ(w->Grid1->text(3, 3), QStringLiteral(" 1"));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_TRUE(w->Combo3->isEnabled());
}

// Item 502 is teil[1], which SetUp() made the representative of container 2. Both options are
// expected to end the same way: message, guard closed, scan field usable, nothing written.
TEST_F(Wächter, GerätIstEinAndererContainer)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    for (int o : {0, 1}) {
        SCOPED_TRACE(o);
        eingabe(w->Text1, QStringLiteral("502"));
        ASSERT_TRUE(w->Frame9->isVisible());
        EXPECT_EQ(w->Label21->text(), QStringLiteral("Dieser Artikel repräsentiert den Container:\nKiste Nr. 2"));
        EXPECT_EQ(w->Option1[0]->text(), QStringLiteral("Den Container Kiste Nr.  2 auflösen und fortfahren"));
        EXPECT_EQ(w->Option1[1]->text(), QStringLiteral("Aktion abbrechen"));
        option(o);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("noch nicht programmiert"));
        ok();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_FALSE(w->Frame9->isVisible());
        EXPECT_TRUE(w->Text1->isEnabled());
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt")), 0);
}

// All 9 in stock are packed, 4 + 5, so the scanned piece has to be taken from the count of another
// container: a drops from 4 to 3, and ziel gets a row with the item's number.
TEST_F(Wächter, ScanOhneFreienBestandNimmtAusAnderemContainer)
{
    lagerbestand(stativ, 1, 9);
    inhalt(a, stativ, 4);
    inhalt(b, stativ, 5);
    const long nr = gerät(stativ, QStringLiteral(" 601"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    warntonZählerZurücksetzen();
    eingabe(w->Text1, QStringLiteral("601"));
    ASSERT_TRUE(w->Frame9->isVisible());
    // Unlike a typed count, a scan opens this guard without a tone.
    EXPECT_EQ(warntonZähler(), 0);
    EXPECT_EQ(w->Label21->text(), QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch:  1 Stück\nBestand:  9 Stück\n"
                                                 "Unterwegs:  0 Stück\nIn Containern gepackt:  9 Stück\nAm Lager verfügbar:  0 Stück"));
    // With 0 free there is nothing the first option could pack, so it is hidden.
    EXPECT_FALSE(w->Option1[0]->isVisible());
    option(1);
    ok();
    auswahlKlicken(2);
    EXPECT_EQ(w->Text6->text(), QStringLiteral("1"));
    klicken(w->Command17);
    warten();
    EXPECT_FALSE(w->Frame11->isVisible());
    EXPECT_EQ(anzahlIn(a), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerID = ? AND InventarNr = ? AND gelöscht = false"),
                   {Wert(ziel), Wert(nr)}),
              1);
}

// "Kiste Nr. 2" holds 10 "Stativ" of own stock in an older row without a
// supplier; of 12 only 2 are free. Packing 4 takes the other 2 out of it.
TEST_F(Wächter, EineZeileOhneLieferantGibtWieEigenerBestandHer)
{
    lagerbestand(stativ, 1, 12);
    const long zeile = inhalt(a, stativ, 10);
    // inhalt() writes 0 for own stock, so the Null has to be set afterwards. In SQL a Null matches
    // no comparison with 0, so such a row is easily left out of own stock.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET LieferantID = NULL WHERE ContainerInhaltID = ?"), {Wert(zeile)});
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("4")));
    ASSERT_TRUE(w->Frame9->isVisible());
    option(1);
    ok();
    ASSERT_TRUE(w->Frame11->isVisible());
    EXPECT_EQ(auswahl(), QStringList{QStringLiteral("Kiste Nr. 2|10|%1|Eigenes|0").arg(a)});
    auswahlKlicken(2);
    EXPECT_EQ(w->Text6->text(), QStringLiteral("2"));
    klicken(w->Command17);
    warten();
    EXPECT_FALSE(w->Frame11->isVisible());
    EXPECT_EQ(anzahlIn(a), 8);
    EXPECT_EQ(anzahlIn(ziel), 4);
}

// "Kiste Nr. 2" went out whole to order 40 with 4 "Stativ": they are out,
// not packed at home. At home 12 - 4 = 8 are free, in the container window
// as at goods out, and nothing is taken out of the case at the customer.
TEST_F(Wächter, EinContainerBeimKundenZähltAlsUnterwegsUndGibtNichtsHer)
{
    lagerbestand(stativ, 1, 12);
    inhalt(a, stativ, 4);
    // The case itself goes out as item teil[1], and the next line sends its 4 pieces, both tied to
    // container a.
    ausgabe(40, kiste, 1, 1, teil[1], 0, a, person);
    ausgabe(40, stativ, 1, 4, 0, 0, a, person);
    // The rows in a stay in Containerinhalt while it is away. Counting them as packed and as out
    // would take the 4 off twice and give 4 instead of 8.
    EXPECT_EQ(warehouse::lagerzahlen(stativ, 1, 0).verfügbar, 8);
    ASSERT_NO_FATAL_FAILURE(stativZählen(QStringLiteral("10")));
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label21->text(), QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch:  10 Stück\nBestand:  12 Stück\n"
                                                 "Unterwegs:  4 Stück\nIn Containern gepackt:  0 Stück\nAm Lager verfügbar:  8 Stück"));
    option(1);
    ok();
    ASSERT_TRUE(w->Frame11->isVisible());
    // a is the only container with "Stativ", and it is at the customer, so there is no source to
    // offer.
    EXPECT_TRUE(auswahl().isEmpty());
    klicken(w->Command18);
    warten();
    // The count frame is still open: the 8 that are free go in.
    ASSERT_TRUE(w->Frame10->isVisible());
    tippen(w->Text5, QStringLiteral("8"));
    QTest::keyClick(w->Text5, Qt::Key_Return);
    warten();
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_EQ(anzahlIn(ziel), 8);
    EXPECT_EQ(anzahlIn(a), 4);
    EXPECT_EQ(warehouse::lagerzahlen(stativ, 1, 0).verfügbar, 0);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

} // namespace
} // namespace containertest
