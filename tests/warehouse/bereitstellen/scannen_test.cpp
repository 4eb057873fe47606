// Staging by scan: the place the item is taken from (one place, a choice of
// places, place labels), the position it is staged for, the check against
// items staged for the order already, and kits.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "platform/controls/statusleiste.h"
#include "platform/sound/warnton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace bereitstellentest {
namespace {

using auftragstest::klicken;

// Fixture for the scan tests. It adds two shorthands: one plants a staged entry that the scan has
// to reckon with, the other spells the row that the scan itself should have written. Both rest on
// the ids that SetUp() fills.
class Scannen : public MitBereitstellen {
protected:
    // Writes one staged Scheinwerfer straight into the table. No stock moves with it, so lager()
    // shows the same amounts before and after.
    void fremdBereitgestellt(long auftragNr, const QString& barcode) { eintragen(auftragNr, scheinwerfer, 1, barcode); }
    // Builds the text that bereitgestellt() gives for one scanned piece: amount 1, order n,
    // container 0, staff member person, not deleted. The barcode is compared as stored, so the
    // item " 1001" has to be passed with its leading blank.
    QString eintrag(long detaill, long artikel, int herkunft, long lager, const QString& barcode)
    {
        return QStringLiteral("1 %1 %2 %3 %4 0 %5 '%6' %7 0").arg(n).arg(detaill).arg(artikel).arg(herkunft).arg(lager).arg(barcode).arg(person);
    }
    const QString kSchon = QStringLiteral("Dieses Gerät ist bereits bereitgestellt!");
};

TEST_F(Scannen, EinLagerortWirdDerAktuelleUndEinGeraetNurEinmalBereitgestellt)
{
    // This row gets the lowest ID, so the test's own entries are read with mid(1) below.
    fremdBereitgestellt(n + 100, QStringLiteral(" 1002"));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle A"));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(bereitgestellt().mid(1), QStringList{eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral(" 1001"))});
    // One piece left Halle A (3 to 2) and lies in a new row with LagerID -2. Staging therefore
    // moves stock between two rows instead of just lowering one.
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("-2 %1 1 1 0 0").arg(scheinwerfer)}));
    // Index 3 is the first Scheinwerfer line, after three lines for Kabel (the area and two
    // places). The need fell from 2 to 1, and the line of Halle A shows 1 although 2 pieces still
    // lie there.
    EXPECT_EQ(bedarf().mid(3, 2), (QStringList{QStringLiteral(" 1|Scheinwerfer|Bereich: Bühne"), QStringLiteral(" 1|Scheinwerfer|Halle A")}));
    // The same item again, typed as stored: refused with the warning sound.
    dialoge->meldungBeantworten(Knopf::ok, kSchon);
    // The code arrives in two parts: " 100" stays in the field, then "1" and Enter complete it to
    // " 1001".
    tippen(w->Text1, QStringLiteral(" 100"));
    scannen(QStringLiteral("1"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(w->Text1->text(), QString());
    // One entry of the other order and one from the first scan; the refused scan added none.
    EXPECT_EQ(bereitgestellt().size(), 2);
    // Staged for another order only: it passes.
    scannen(QStringLiteral("1002"));
    EXPECT_EQ(bereitgestellt().last(), eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral(" 1002")));
    // Both Scheinwerfer are staged, so their lines are gone and the kit has moved up to index 3.
    EXPECT_EQ(bedarf().mid(3, 1), QStringList{QStringLiteral(" 1|Traversenkreuz|Bereich: Bühne")});
}

TEST_F(Scannen, ZweiLagerorteFragenUndAbbrechenBuchtNichts)
{
    // A second place with stock is what makes the scan ask; with Halle A alone it would take the
    // piece from there directly.
    artikellager(hB, scheinwerfer, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // Cancelled with a place chosen, and without one; a second Enter in the
    // barcode field meanwhile starts no second scan.
    for (const bool gewählt : {true, false}) {
        // The step has to be set up before scannen(), because the scan does not return until the
        // question is answered.
        währendDesWartens(w->Frame10, [&] {
            EXPECT_EQ(namen(w->List4), (QStringList{QStringLiteral("Halle A"), QStringLiteral("Halle B")}));
            EXPECT_TRUE(w->Text1->isEnabled());
            QTest::keyClick(w->Text1, Qt::Key_Return);
            if (gewählt) eintragKlicken(w->List4, QStringLiteral("Halle B"));
            // Confirming is possible only once an entry of the list is chosen.
            EXPECT_EQ(w->Command6->isEnabled(), gewählt);
            klicken(w->Command5);
        });
        scannen(QStringLiteral("1001"));
        EXPECT_FALSE(w->Frame10->isVisible());
        EXPECT_TRUE(bereitgestellt().isEmpty()) << gewählt;
        // A cancelled question also leaves the current place as it was when the window opened.
        EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Rücknahmelager"));
    }
    währendDesWartens(w->Frame10, [&] {
        eintragKlicken(w->List4, QStringLiteral("Halle B"));
        klicken(w->Command6);
    });
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle B"));
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pLicht, scheinwerfer, 1, hB, QStringLiteral(" 1001"))});
    // Halle B is empty now: the one place left is taken without a question.
    scannen(QStringLiteral("1002"));
    EXPECT_EQ(bereitgestellt().last(), eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral(" 1002")));
    // The emptied row of Halle B stays, with content 0 and not marked deleted. Both staged pieces
    // are counted in one row of LagerID -2.
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(scheinwerfer),
                                                QStringLiteral("%1 %2 1 0 0 0").arg(hB).arg(scheinwerfer),
                                                QStringLiteral("-2 %1 1 2 0 0").arg(scheinwerfer)}));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Scannen, NurDieEtikettformIstEinLagerortcode)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    struct Fall {
        QString code;
        QString status;
        QString meldung;
    };
    // The cases run in this order in one window, so each starts from the place the one before it
    // left. The bare "L" follows Halle A and leads back to "Rücknahmelager". "L999" has the label
    // form but names no place, while "XL7" is looked up as an item, hence the two different
    // messages.
    const QList<Fall> fälle{
        {QStringLiteral("L%1").arg(hB), QStringLiteral("Halle B"), QString()},
        {QStringLiteral(" 2L%1").arg(hA), QStringLiteral("Halle A"), QString()},
        {QStringLiteral("L"), QStringLiteral("Rücknahmelager"), QString()},
        {QStringLiteral("%1L").arg(hB), QStringLiteral("Rücknahmelager"), QString()},
        {QStringLiteral("L999"), QStringLiteral("Rücknahmelager"), QStringLiteral("Lagerort wurde nicht erkannt!")},
        {QStringLiteral("XL7"), QStringLiteral("Rücknahmelager"), QStringLiteral("Artikel kann nicht erkannt werden!")},
    };
    for (const Fall& fall : fälle) {
        // Clears the messages of the case before, so that the count below belongs to this code
        // alone.
        dialoge->leeren();
        if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        scannen(fall.code);
        EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: ") + fall.status) << fall.code.toStdString();
        EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u) << fall.code.toStdString();
        EXPECT_EQ(w->Text1->text(), QString());
    }
    EXPECT_TRUE(bereitgestellt().isEmpty());
    // A barcode holding an "L" is an item.
    scannen(QStringLiteral("AL-7"));
    // The current place is "Rücknahmelager" here, yet the entry names Halle A, the one place that
    // holds the article.
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral("AL-7"))});
}

// A barcode of letters, stored behind the blank that the item wizard
// writes, is staged by the scan of its letters; the entry carries it as
// stored, so that the same code typed another way is the same item.
TEST_F(Scannen, EinBuchstabenbarcodeWirdBereitgestellt)
{
    // The code begins with "L" like a place label, but a letter follows instead of a number.
    gerät(scheinwerfer, QStringLiteral(" LS003"));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    scannen(QStringLiteral("LS003"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral(" LS003"))});
    dialoge->meldungBeantworten(Knopf::ok, kSchon);
    // Lower case and blanks on both sides still lead to the item stored as " LS003", so the second
    // staging is refused.
    scannen(QStringLiteral(" ls003 "));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(bereitgestellt().size(), 1);
}

TEST_F(Scannen, EinTeilEinesKombisStelltDenKombiVomAktuellenLagerortBereit)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // The kit has no storage rows that could name a source, so the place set by this label is what
    // the entry records.
    scannen(QStringLiteral("L%1").arg(hB));
    scannen(QStringLiteral("3001"));
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pKreuz, kreuz, 2, hB, QStringLiteral(" 3001"))});
    // Staging the kit creates no storage row for it either, unlike a single item, which gets one
    // with LagerID -2.
    EXPECT_TRUE(lager(kreuz, 2).isEmpty());
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle B"));
    // Another item of the same kit is refused.
    dialoge->meldungBeantworten(Knopf::ok, kSchon);
    // The staged entry holds " 3001", not this barcode. The refusal therefore has to come from the
    // kit that both items belong to.
    scannen(QStringLiteral("3002"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(bereitgestellt().size(), 1);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

TEST_F(Scannen, EinArtikelDenDerAuftragNichtBrauchtWirdGenannt)
{
    // The article has an item and stock in Halle A, so the missing line on the loading list is the
    // only reason left to refuse it. Which group it belongs to does not matter; the lowest number
    // is taken.
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), wert(QStringLiteral("SELECT Min(ArtikelgruppenID) FROM Artikelgruppen")).alsGanzzahl());
    gerät(nebel, QStringLiteral(" 5001"));
    artikellager(hA, nebel, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel steht nicht auf der Ladeliste des Auftrags!"));
    scannen(QStringLiteral("5001"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // This message comes without the warning sound, unlike the one for an item staged already.
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_EQ(lager(nebel), QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(nebel)});
}

TEST_F(Scannen, ZweiPositionenFragenNachDemBereich)
{
    // A second position for the same article makes the target ambiguous. The stock still lies in
    // one place, so the question about the area is the only one asked.
    const long pFoyer = position(n, foyer, QStringLiteral("Scheinwerfer"));
    ladeliste(n, pFoyer, scheinwerfer, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // A chosen area and "Abbrechen": nothing is booked.
    währendDesWartens(w->Frame11, [&] {
        EXPECT_EQ(namen(w->List5), (QStringList{QStringLiteral("Bühne"), QStringLiteral("Foyer")}));
        // This question locks the barcode field, whereas the one about the storage place leaves it
        // open.
        EXPECT_FALSE(w->Text1->isEnabled());
        eintragKlicken(w->List5, QStringLiteral("Foyer"));
        klicken(w->Command7);
    });
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_TRUE(w->Text1->isEnabled());
    währendDesWartens(w->Frame11, [&] {
        eintragKlicken(w->List5, QStringLiteral("Foyer"));
        klicken(w->Command8);
    });
    scannen(QStringLiteral("1001"));
    // The entry carries the position of the chosen area, pFoyer, and not pLicht, which was created
    // first.
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pFoyer, scheinwerfer, 1, hA, QStringLiteral(" 1001"))});
}

TEST_F(Scannen, EinAndererPlatzStelltDasGeraetWaehrendDerFrageBereit)
{
    const long pFoyer = position(n, foyer, QStringLiteral("Scheinwerfer"));
    ladeliste(n, pFoyer, scheinwerfer, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    währendDesWartens(w->Frame11, [&] {
        // Opens the same database under another workstation name while the first window waits in
        // its question.
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] { fremdBereitgestellt(n, QStringLiteral(" 1001")); });
        eintragKlicken(w->List5, QStringLiteral("Bühne"));
        klicken(w->Command8);
    });
    // The item was free when the scan began. The refusal can appear only if the check also sees
    // entries written while the question was open.
    dialoge->meldungBeantworten(Knopf::ok, kSchon);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(bereitgestellt().size(), 1);
    // Still 3 pieces and no row with LagerID -2: the other workstation wrote just its entry, and
    // the refused scan moved nothing.
    EXPECT_EQ(lager(scheinwerfer), QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(scheinwerfer)});
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

TEST_F(Scannen, EinGeraetGehtNichtInDenContainerEinerZugemietetenLieferungGleicherNummer)
{
    // "Kiste" Nr. 1 holds a sub-hired delivery whose stock id is the number of item " 1001".
    const long flightcase = mietartikel(QStringLiteral("Flightcase"), licht);
    typ(QStringLiteral("Kiste"));
    const long kiste = container(QStringLiteral("Kiste"), 1, gerät(flightcase, QStringLiteral(" 801")), flightcase);
    // Written by SQL because inhalt() sets LieferantID to 0. The InventarNr equals that of "
    // 1001", so a search by this number alone would find the row; the supplier and the article
    // tell them apart.
    db().ausführen(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, ArtikelID, HerkunftID, InventarNr, Anzahl, gelöscht, gesperrt, "
                                  "LieferantID, Personal) VALUES (?, ?, 1, ?, 6, False, '0', ?, 0)"),
                   {Wert(kiste), Wert(kabel), Wert(teil[0]), Wert(lieferant(QStringLiteral("Verleih Nord")))});
    const QStringList vorher = inhalte();
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(pLicht, scheinwerfer, 1, hA, QStringLiteral(" 1001"))});
    EXPECT_EQ(inhalte(), vorher);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Scannen, EineZeileEinesUnbekanntenLagerortsStelltNichtsBereit)
{
    artikellager(999, kabel, 1, 4);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // Halle A is the source place; then the line of place 999, which this branch does not know.
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    // Closes the count frame without staging anything; Halle A remains the current place.
    klicken(w->Command3);
    warten();
    ASSERT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle A"));
    // bedarf() begins at grid row 2, so index i is row i + 2. A line that is not found gives -1 +
    // 2 = 1, which the next check catches.
    const int unbekannt = static_cast<int>(bedarf().indexOf(QStringLiteral(" 4|Kabel|-10"))) + 2;
    ASSERT_GE(unbekannt, 2);
    dialoge->leeren();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Lagerort wurde nicht erkannt!"));
    bedarfKlicken(unbekannt);
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle A"));
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

TEST_F(Scannen, LagerortWaehlenGibtDasFensterNichtFreiSolangeEinAndererRahmenEsHaelt)
{
    artikellager(hB, scheinwerfer, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    währendDesWartens(w->Frame10, [&] {
        // The window is not locked by the question: a count frame opens meanwhile.
        bedarfKlicken(3);
        ASSERT_TRUE(w->Frame8->isVisible());
        // Cancels the question about the place while the count frame is still open.
        klicken(w->Command5);
        // Its lock holds.
        EXPECT_FALSE(w->Text1->isEnabled());
        EXPECT_FALSE(w->Grid1->isEnabled());
        EXPECT_TRUE(w->Frame8->isVisible());
    });
    scannen(QStringLiteral("1001"));
    // The scan has ended, but the lock belongs to the count frame and outlasts it.
    EXPECT_FALSE(w->Text1->isEnabled());
    // Closing the count frame is what unlocks the barcode field.
    klicken(w->Command3);
    warten();
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(bereitgestellt().isEmpty());
}

} // namespace
} // namespace bereitstellentest
