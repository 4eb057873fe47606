// Sub-hired stock and containers at goods in: a stock row issued in a
// container carries the row's id in InventarNr, the same numbers as own
// items, and the two never meet; loose material beside a container that came
// back packed; an item packed into a second container; a container that comes
// home; the walk of "&Container buchen" ending at a panel; sold material under
// "Alles zurück"; the sub-hire position freed; and the return note that
// confirms what it read.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace eingangstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Anzeige;
using platform::dialogs::Art;
using platform::dialogs::Druckerwahl;

// Fixture on top of MitWareneingang that adds a supplier, a transport case standing for a
// container, and a second order. The tests write issue rows straight into the database with
// ausgeben, open the goods-in window w, scan or click, and then read the rows back. Rows have to
// exist before eingangÖffnen or the scan that reads them, and answers to message boxes are queued
// before the click that raises them.
class ZugemietetImContainer : public MitWareneingang {
protected:
    long nord = 0;
    // Three ids for one thing: kiste is the article, fall the single item of it with barcode 3001,
    // and container the Container row that points to fall through InventarNr. Scans use the
    // barcode, issue rows carry the container id.
    long kiste = 0, fall = 0, container = 0;
    long m = 0;  // another order

    void SetUp() override
    {
        // The base class has to run first, since the inserts below go into the database and build
        // on the data it sets up.
        MitWareneingang::SetUp();
        nord = lieferant(QStringLiteral("Verleih Nord"));
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Kiste")}, {QStringLiteral("gelöscht"), false}});
        kiste = mietartikel(QStringLiteral("Transportkiste"), true);
        // The barcode is stored with a leading space, while the tests scan it as "3001" without
        // one.
        fall = gerät(kiste, QStringLiteral(" 3001"));
        container = neuerContainer(fall, 5);
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 5, 2, 18)}});
    }
    // Returns the new ContainerID. An auftragNr of 0 means the container is on no order, that is
    // at home; eigenesTeil is the item id of the case, not its barcode.
    long neuerContainer(long eigenesTeil, int nummer, long auftragNr = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), Wert(eigenesTeil)},
                                                                      {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                      {QStringLiteral("lfdNr"), nummer},
                                                                      {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                                      {QStringLiteral("gelöscht"), false}}));
    }
    // A delivery of cables from the supplier whose stock row has the id `id`.
    void lieferungMitId(long id, int anzahl, long auftragNr)
    {
        // The ID is set explicitly instead of being left to the database, so that it is certain to
        // equal the id of an own item. The kind, HerkunftID 1, is the same as for own items too,
        // which leaves article and supplier to tell the two apart.
        einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("ID"), Wert(id)}, {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                  {QStringLiteral("LieferantID"), Wert(nord)}, {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("Anzahl"), anzahl},
                                                  {QStringLiteral("gelöscht"), false}});
    }
    // Records what lies in a container now, which is separate from the container noted on the
    // issue row. A lieferantID of 0 stands for own stock.
    void packen(long behälter, long artikelID, long inventarNr, int anzahl, long lieferantID = 0)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(behälter)}, {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                    {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                    {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("LieferantID"), Wert(lieferantID)},
                                                    {QStringLiteral("gelöscht"), false}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    long long containerAuftrag(long behälter)
    {
        return zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(behälter)});
    }
    // Answers the question about a container with the given option and confirms it. The ASSERTs
    // leave only this helper, so a caller wraps it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void buchen(int option)
    {
        ASSERT_TRUE(w->Frame2->isVisible());
        klicken(w->Option2[option]);
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
        klicken(w->Command4);
        // A closed panel does not prove that something was booked: it also closes when a container
        // on another order is refused. Callers therefore check the rows themselves.
        ASSERT_FALSE(w->Frame2->isVisible());
    }
};

TEST_F(ZugemietetImContainer, DasEigeneTeilWirdNichtAufDieZugemieteteZeileGebucht)
{
    // Three cables of stock row teil[0] went out in the container, beside
    // the own spotlight item teil[0] (barcode 1001) on its own.
    lieferungMitId(teil[0], 3, n);
    // InventarNr holds teil[0] here and in the next row, so a lookup by that number alone would
    // match both.
    const long long kabelzeile = ausgeben(kabel, 1, 3, teil[0], nord, container);
    const long long teilzeile = ausgeben(scheinwerfer, 1, 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge.prüfen());
    // In these strings the first two numbers are the quantity issued and the quantity returned,
    // the third is the person who booked, and the last is the container. The spotlight goes from 0
    // to 1 returned.
    EXPECT_EQ(kommission(teilzeile), QStringLiteral("1|1|%1|0|0").arg(person));
    EXPECT_EQ(kommission(kabelzeile), QStringLiteral("3|0|0|0|%1").arg(container));
    // Exactly one movement: a second one would mean that the scan had also booked the cables.
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0])});
}

// Item 1002 was never issued here; only order m's cable row carries its id. The scan has to report
// it as not issued, and Frame9, the panel for an item out on another order, has to stay closed.
TEST_F(ZugemietetImContainer, EinTeilDaheimIstNichtUnterwegsWeilEineLieferungSeineNummerTraegt)
{
    lieferungMitId(teil[1], 2, m);
    ausgeben(kabel, 1, 2, teil[1], nord, container, m);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel wurde für keinen Auftrag ausgegeben\rSollte sich also am Lager befinden"));
    scannen(QStringLiteral("1002"));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame9->isVisible());
}

TEST_F(ZugemietetImContainer, DieInhaltskontrolleZeigtDieLieferungOhneBarcode)
{
    // The cables of stock row teil[1] in the container: no spotlight 1002 in the list.
    lieferungMitId(teil[1], 3, n);
    const long long kabelzeile = ausgeben(kabel, 1, 3, teil[1], nord, container);
    // The case is issued inside its own container, so it shows up as a line of its own contents.
    ausgeben(kiste, 1, 1, fall, 0, container);
    // Own item 1002 really is out, but on order m. If the check took the cables' number for a
    // barcode, the walk would find this row and open the panel or book it.
    const long long teilzeile = ausgeben(scheinwerfer, 1, 1, teil[1], 0, 0, m);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    ASSERT_TRUE(w->Frame2->isVisible());
    // The sixth column is the barcode: 0 for the cables although their InventarNr is teil[1], and
    // 3001 for the case.
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{QStringLiteral(" 3|Kabel| %1| 1| %2|0| 0").arg(kabel).arg(nord),
                                             QStringLiteral(" 1|Transportkiste| %1| 1| 0| 3001| 1").arg(kiste)}));
    // Option 0 does not book at once: it opens the contents check in Frame13, and Command20 then
    // walks through the list.
    klicken(w->Option2[0]);
    klicken(w->Command4);
    ASSERT_TRUE(w->Frame13->isVisible());
    klicken(w->Command20);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(kommission(kabelzeile), QStringLiteral("3|0|0|0|%1").arg(container));
    EXPECT_EQ(kommission(teilzeile), QStringLiteral("1|0|0|0|0"));
    EXPECT_TRUE(bewegungen().isEmpty());
}

TEST_F(ZugemietetImContainer, LoseKabelNebenEinemGepacktZurueckgekommenenContainerWerdenGezaehlt)
{
    // The container starts on no order, so it is put on order n first; otherwise the 0 expected
    // after the booking would prove nothing.
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    const long long gepackt = ausgeben(kabel, 1, 4, 0, 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    const long long lose = ausgeben(kabel, 1, 6);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    ASSERT_NO_FATAL_FAILURE(buchen(1));
    // Back and packed for its next use: at home for every other window.
    EXPECT_EQ(containerAuftrag(container), 0);
    EXPECT_EQ(kommission(gepackt), QStringLiteral("4|4|%1|0|%2").arg(person).arg(container));
    // Only the loose 6 remain, not 10: the 4 packed cables are already returned. The heading
    // "Licht" is the first line, at grid row 2, so the cables are row 3.
    ASSERT_EQ(zeilen(w->Grid3), (QStringList{QStringLiteral(" |Licht||||"), QStringLiteral(" 6|Kabel| %1| 1| 0| 0").arg(kabel)}));
    zelleKlicken(w->Grid3, 3, 1);
    // The loose cables must lead to the quantity panel Frame1, not to the container question in
    // Frame2, though the same article was in the container.
    EXPECT_FALSE(w->Frame2->isVisible());
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("6"));
    klicken(w->Command2);
    EXPECT_EQ(kommission(lose), QStringLiteral("6|6|%1|0|0").arg(person));
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZugemietetImContainer, EinContainerAufEinemAnderenAuftragBleibtUnterwegs)
{
    // Issued again on order m since this order's rows went out in it.
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(m), Wert(container)});
    ausgeben(kabel, 1, 4, 0, 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    // Unpacking would empty the case at m's customer: refused, nothing booked.
    ASSERT_TRUE(w->Frame2->isVisible());
    klicken(w->Option2[3]);
    // Both answers are queued in the order the boxes appear: the refusal comes only after the user
    // has confirmed that the container is complete.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
    klicken(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(containerAuftrag(container), m);
    EXPECT_TRUE(bewegungen().isEmpty());
}

TEST_F(ZugemietetImContainer, EinTeilInEinenZweitenContainerVerlaesstDenErsten)
{
    // Item 1001 went out packed in container 5; it comes back into container 6.
    const long fall2 = gerät(kiste, QStringLiteral(" 3002"));
    const long zweiter = neuerContainer(fall2, 6);
    ausgeben(scheinwerfer, 1, 1, teil[0], 0, container);
    packen(container, scheinwerfer, teil[0], 1);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    // Entering the barcode of the second case selects container 6 in List4 as the target. This has
    // to happen before the item is scanned, as the scan packs into the selected container.
    tippen(w->Text7, QStringLiteral("3002"));
    taste(w->Text7, Qt::Key_Return);
    ASSERT_NE(w->List4->currentItem(), nullptr);
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge.prüfen());
    // Counts only rows not marked as deleted, so the old entry may either be marked or be gone.
    // With the count of 1 below, the item lies in exactly one container.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false AND ContainerID = ?"),
                   {Wert(teil[0]), Wert(container)}),
              0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false AND ContainerID = ?"),
                   {Wert(teil[0]), Wert(zweiter)}),
              1);
}

TEST_F(ZugemietetImContainer, ContainerBuchenEndetAmFehlerfeld)
{
    // 1002 is out on order m as well (its row there comes first): the panel
    // opens for it, and 1003 after it waits until the user has answered.
    ausgeben(scheinwerfer, 1, 1, teil[1], 0, 0, m);
    const long long zweites = ausgeben(scheinwerfer, 1, 1, teil[1], 0, container);
    const long long drittes = ausgeben(scheinwerfer, 1, 1, teil[2], 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    klicken(w->Option2[0]);
    klicken(w->Command4);
    klicken(w->Command20);
    EXPECT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->Label14->text(), QString::number(m));
    EXPECT_EQ(kommission(zweites), QStringLiteral("1|0|0|0|%1").arg(container));
    // This row shows that the walk stopped: had it gone on past 1002, item 1003 would read 1
    // returned.
    EXPECT_EQ(kommission(drittes), QStringLiteral("1|0|0|0|%1").arg(container));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZugemietetImContainer, ContainerBuchenEndetAnDerFrageEinesContainersDarin)
{
    // Case 5 went out inside the truck (case 3002), before spotlight 1003.
    const long lkw = gerät(kiste, QStringLiteral(" 3002"));
    const long truck = neuerContainer(lkw, 6);
    // The contents are issued in the order inner case, spotlight, truck case, so the walk meets
    // the inner container's question before it reaches 1003.
    ausgeben(kiste, 1, 1, fall, 0, truck);
    const long long drittes = ausgeben(scheinwerfer, 1, 1, teil[2], 0, truck);
    ausgeben(kiste, 1, 1, lkw, 0, truck);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3002"));
    klicken(w->Option2[0]);
    klicken(w->Command4);
    klicken(w->Command20);
    // Frame2 asks about the truck and the inner case alike, so its visibility alone does not tell
    // which is meant; Label15 has to name the inner container.
    EXPECT_EQ(w->Label15->text(), QString::number(container));
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(kommission(drittes), QStringLiteral("1|0|0|0|%1").arg(truck));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZugemietetImContainer, AllesZurueckLaesstVerkauftesMaterialStehen)
{
    // Kinds 24 and 22 are to be left alone by "Alles zurück", while the cables of kind 1 are
    // booked in full, from 0 to 5 returned.
    const long long verkauft = ausgeben(scheinwerfer, 24, 1, teil[0]);
    const long long verbrauch = ausgeben(77, 22, 3);
    const long long kabelzeile = ausgeben(kabel, 1, 5);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    klicken(w->Command11);
    EXPECT_EQ(kommission(verkauft), QStringLiteral("1|0|0|0|0"));
    EXPECT_EQ(kommission(verbrauch), QStringLiteral("3|0|0|0|0"));
    EXPECT_EQ(kommission(kabelzeile), QStringLiteral("5|5|%1|0|0").arg(person));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|5|0").arg(kabel)});
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZugemietetImContainer, ZugemietetesGanzZurueckGibtDieUntermietpositionFrei)
{
    // The issue row names article, supplier and kind 1, whereas the loading list names only this
    // offer under kind 7. The offer row carries the article, supplier and kind that connect them.
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(kabel)},
                                                                                   {QStringLiteral("AdressenID"), Wert(nord)},
                                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                                   {QStringLiteral("AngebotTyp"), 1},
                                                                                   {QStringLiteral("gelöscht"), false},
                                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    ladeliste(n, 1, angebot, 7, 3, tag(2022, 6, 1), tag(2022, 6, 3));
    // Set to true beforehand, so that the 0 read at the end can only come from the return.
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = true"));
    const long stock = lieferung(nord, kabel, 1, 3, n);
    ausgeben(kabel, 1, 3, 0, nord);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zelleKlicken(w->Grid3, 3, 1);
    ASSERT_TRUE(w->Frame1->isVisible());
    klicken(w->Command2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE HerkunftID = 7")), 0);
    // An AuftragID of 0 detaches the supplier's stock row from the order once all 3 pieces are
    // back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand WHERE ID = ?"), {Wert(stock)}), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZugemietetImContainer, DerRueckgabescheinBestaetigtWasErGelesenHat)
{
    const long long zehn = ausgeben(kabel, 1, 10);
    // The row stands at 6 of 10 returned when the window opens, so a note built from values read
    // earlier would print 6.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 6 WHERE rowid = ?"), {Wert(zehn)});
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    // While the printer is chosen another workstation books the other 4 back.
    dialoge->beimAnzeigen = [&](const Anzeige& a) {
        // Reacts to the printer dialog alone, so the change falls between the click on Command13
        // and the reading of the rows for the note.
        if (a.art == Art::drucker)
            andererArbeitsplatz(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 10 WHERE rowid = ?"), {Wert(zehn)});
    };
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(w->Command13);
    // The handler captures locals of this test by reference, so it is removed before they go out
    // of scope.
    dialoge->beimAnzeigen = nullptr;
    // The note reads the rows once the printer is chosen: it shows the 10
    // and confirms them.
    QMap<double, QStringList> tabelle;
    // Collects the texts between the heights 116 and 200 by their y position. The map is sorted by
    // key, so its first entry is the topmost line of that range.
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text))
        if (v.y1 > 116 && v.y1 < 200) tabelle[v.y1] << v.text;
    // Has to stop the test here, since first() on an empty map is not allowed.
    ASSERT_FALSE(tabelle.isEmpty());
    EXPECT_EQ(tabelle.first().join(QLatin1Char('|')), QStringLiteral(" 10|Kabel"));
    // The confirmed quantity has to match the printed 10. The next check shows that confirming did
    // not write the old 6 over the other workstation's booking.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Rückgabebestätigt FROM Kommissionen WHERE rowid = ?"), {Wert(zehn)}), 10);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE rowid = ?"), {Wert(zehn)}), 10);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
} // namespace eingangstest
