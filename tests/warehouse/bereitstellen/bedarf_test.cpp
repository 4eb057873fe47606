// The staging window as it opens, its open demand, and the staging of a
// count from a place line through "Artikel bereitstellen".
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/roh.h"

#include "data/personal.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bereitstellentest {
namespace {

// Follows a count from the demand grid into the tables. A click on a place line opens Frame8 with
// a suggested count in Text2; Return books it and Escape closes the frame without booking. A
// booking shows in three places that have to agree: the entry in bereitgestellt(), the stock in
// lager(), where place -2 is the staging place, and the remaining demand in bedarf(). Expected
// messages are queued before the key that triggers them.
class Bedarf : public MitBereitstellen {
protected:
    // Opens "Artikel bereitstellen" on the line, types the count and presses OK.
    void zählen(int zeile, const QString& anzahl)
    {
        bedarfKlicken(zeile);
        // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        ASSERT_TRUE(w->Frame8->isVisible());
        w->Text2->selectAll();
        tippen(w->Text2, anzahl);
        taste(w->Text2, Qt::Key_Return);
    }
    // Each entry is count, article and position or place; entry i stands in grid row i + 2, so row
    // 3 is Kabel in Halle A and row 9 Gaffa in Halle B. A place line offers the smaller of its
    // stock and the open count: with 10 Kabel open, Halle A with 5 offers 5 and Halle B with 12
    // offers 10.
    const QStringList kVoll{QStringLiteral(" 10|Kabel|Bereich: Bühne"),   QStringLiteral(" 5|Kabel|Halle A"),
                            QStringLiteral(" 10|Kabel|Halle B"),          QStringLiteral(" 2|Scheinwerfer|Bereich: Bühne"),
                            QStringLiteral(" 2|Scheinwerfer|Halle A"),    QStringLiteral(" 1|Traversenkreuz|Bereich: Bühne"),
                            QStringLiteral(" 4|Gaffa|Bereich: Foyer"),    QStringLiteral(" 4|Gaffa|Halle B")};
};

TEST_F(Bedarf, OeffnetMitDemOffenenBedarfUndSeinenLagerorten)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bereitstellen für Auftrag: %1").arg(n));
    EXPECT_EQ(w->Personal, person);
    EXPECT_EQ(bedarf(), kVoll);
    // Position lines: dark cyan with white text; place lines blue, with the
    // article, kind, place, position and end date in the hidden columns.
    EXPECT_EQ(w->Grid1->hintergrund(2, 3), 32896);
    EXPECT_EQ(w->Grid1->vordergrund(2, 4), 0xFFFFFF);
    EXPECT_EQ(w->Grid1->text(2, 0), QStringLiteral(" %1").arg(pKabel));
    // Column 6 depends on the kind of line: the end date on a position line, but the position's ID
    // on a place line, where the date moves to column 7.
    EXPECT_EQ(w->Grid1->text(2, 6), QStringLiteral("03.06.2022"));
    EXPECT_EQ(w->Grid1->vordergrund(3, 0), 0xFF0000);
    const QStringList ort{w->Grid1->text(3, 0), w->Grid1->text(3, 1), w->Grid1->text(3, 2), w->Grid1->text(3, 6),
                          w->Grid1->text(3, 7), w->Grid1->text(3, 8)};
    EXPECT_EQ(ort, (QStringList{QStringLiteral(" %1").arg(kabel), QStringLiteral(" 1"), QStringLiteral(" %1").arg(hA),
                                QStringLiteral(" %1").arg(pKabel), QStringLiteral("03.06.2022"), QStringLiteral(" %1").arg(hA)}));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Rücknahmelager"));
    EXPECT_TRUE(w->Frame6->isVisible());
    EXPECT_FALSE(w->Command29->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Bedarf, OhneAnmeldungFragtSieWerBereitstelltUndBuchtNachAbbruchMitNull)
{
    // Has to be set before the window opens, since it asks for the person while opening.
    core::zustand().AktuellerBenutzer = 0;
    int fragen = 0;
    // Stands in for the question and returns 0, as after a cancel. It refers to the local counter,
    // so it is taken out again at the end of the test.
    data::setzePersonalfrage([&] {
        ++fragen;
        return 0L;
    });
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Material Bereitstellen Auftrag: %1").arg(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("1")));
    // The second field from the end is the person: 0 here, where a booking by a signed-in user has
    // that person's ID.
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("1 %1 %2 %3 1 0 %4 '0' 0 0").arg(n).arg(pKabel).arg(kabel).arg(hA)});
    data::setzePersonalfrage({});
}

TEST_F(Bedarf, EineZahlBuchtVomLagerortAufDenBereitstellplatz)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("Kabel"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Halle A"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("kein Container"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Halle A"));
    // The scan field is locked as long as the count is being asked for and is released once the
    // frame closes.
    EXPECT_FALSE(w->Text1->isEnabled());
    // Typed without marking the text first: that 3 is staged shows the suggested 5 is already
    // selected when the frame opens, otherwise the digits would run together.
    tippen(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("3 %1 %2 %3 1 0 %4 '0' %5 0").arg(n).arg(pKabel).arg(kabel).arg(hA).arg(person)});
    // Staging moves stock and does not use it up: 2 + 12 + 3 is still the 17 from the start.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 3 0 0").arg(kabel)}));
    EXPECT_EQ(wert(QStringLiteral("SELECT Niederlassung FROM Bereitgestelltes")).alsGanzzahl(), core::zustand().StandortID);
    // Open are 10 - 3 = 7. Halle A has only 2 left and offers those; Halle B has 12 and is held to
    // 7.
    EXPECT_EQ(bedarf().mid(0, 3), (QStringList{QStringLiteral(" 7|Kabel|Bereich: Bühne"), QStringLiteral(" 2|Kabel|Halle A"),
                                               QStringLiteral(" 7|Kabel|Halle B")}));
    // 5 more from B: the staging row grows, and a place offers no more than
    // the position still needs (open 2, Halle B 7).
    ASSERT_NO_FATAL_FAILURE(zählen(4, QStringLiteral("5")));
    // The second booking adds to the existing row of the staging place, 3 + 5 = 8, although it
    // comes from another place.
    EXPECT_EQ(lager(kabel).last(), QStringLiteral("-2 %1 1 8 0 0").arg(kabel));
    EXPECT_EQ(bedarf().mid(0, 3), (QStringList{QStringLiteral(" 2|Kabel|Bereich: Bühne"), QStringLiteral(" 2|Kabel|Halle A"),
                                               QStringLiteral(" 2|Kabel|Halle B")}));
    // Staged in full, the article leaves the demand.
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    // All three Kabel lines go, also that of Halle B, which still has 7 in stock: without open
    // demand a place is not offered.
    EXPECT_EQ(bedarf(), kVoll.mid(3));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Bedarf, EinGeloeschterStagingplatzLebtMitDerMengeWiederAuf)
{
    // A deleted row for the same article already lies on the staging place, with an old count of
    // 9.
    const long alt = artikellager(-2, kabel, 1, 9, true, 40);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    // The revived row starts from nothing: 2, not 9 + 2 = 11.
    EXPECT_EQ(lager(kabel).last(), QStringLiteral("-2 %1 1 2 0 0").arg(kabel));
    EXPECT_EQ(wert(QStringLiteral("SELECT ID FROM ArtkelLager WHERE LagerID = -2")).alsGanzzahl(), alt);
}

TEST_F(Bedarf, EinGeloeschterEintragWirdMitSeinerIDWiederGenommen)
{
    // The deleted entry belongs to another order, so reusing it means overwriting its order,
    // position and place as well.
    const long alt = eintragen(n + 100, gaffa, 22, QStringLiteral("0"));
    // The 9 is a leftover that has to be gone after reuse; the check of ID and ausContainerID
    // below expects the old ID with 0.
    db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True, ausContainerID = 9 WHERE ID = ?"), {Wert(alt)});
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(9, QStringLiteral("4")));
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("4 %1 %2 %3 22 0 %4 '0' %5 0").arg(n).arg(pGaffa).arg(gaffa).arg(hB).arg(person)});
    EXPECT_EQ(wert(QStringLiteral("SELECT ID & ':' & ausContainerID FROM Bereitgestelltes")).alsText(), QStringLiteral("%1:0").arg(alt));
    // The place line offered 4 because only 4 were needed; Halle B held 6, so 2 remain.
    EXPECT_EQ(lager(gaffa, 22), (QStringList{QStringLiteral("%1 %2 22 2 0 0").arg(hB).arg(gaffa), QStringLiteral("-2 %1 22 4 0 0").arg(gaffa)}));
}

TEST_F(Bedarf, EineZahlUeberDemLagerortOderUnterEinsWirdAbgelehnt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    struct Fall {
        const char* anzahl;
        const char* meldung;
    };
    // The limit is the stock of the place, not the 10 the line offers, so 13 is the first count
    // refused for Halle B. 40000 does not fit a signed 16-bit number and must still get the
    // ordinary stock message with its full value.
    for (const Fall& fall : {Fall{"13", "Lagerort Halle B enthält 12 Stück: 13 Stück können nicht bereitgestellt werden!"},
                             Fall{"0", "Lagerort Halle B enthält 12 Stück: 0 Stück können nicht bereitgestellt werden!"},
                             Fall{"x", "Unzulässige Anzahl!"},
                             Fall{"40000", "Lagerort Halle B enthält 12 Stück: 40000 Stück können nicht bereitgestellt werden!"}}) {
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        ASSERT_NO_FATAL_FAILURE(zählen(4, QString::fromLatin1(fall.anzahl)));
        EXPECT_TRUE(w->Frame8->isVisible()) << fall.anzahl;
        EXPECT_EQ(w->Text2->text(), QString::fromLatin1(fall.anzahl));
        // The refusal leaves the frame open; Escape closes it so that the next round starts from a
        // fresh click.
        taste(w->Text2, Qt::Key_Escape);
        EXPECT_FALSE(w->Frame8->isVisible());
    }
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(dialoge->angezeigt().size(), 4u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_TRUE(bereitgestellt().isEmpty());
    // Two rows are the two halls; a third would mean that a refused count had created a staging
    // row.
    EXPECT_EQ(lager(kabel).size(), 2);
}

// A count that is not a whole number as typed is refused before anything
// is read from it: "1x" does not stage 1. The frame stays open with the text
// marked in the field, which has the focus; corrected, the count is staged.
TEST_F(Bedarf, EineAnzahlDieKeineGanzeZahlIstWirdAbgelehnt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // Covers trailing and leading letters, both decimal signs, no text, a blank alone and a blank
    // between digits. "1.0" is refused too, although its value is whole.
    for (const char* anzahl : {"1x", "1,5", "1.0", "x1", "", " ", "1 2"}) {
        SCOPED_TRACE(anzahl);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unzulässige Anzahl!"));
        bedarfKlicken(3);
        ASSERT_TRUE(w->Frame8->isVisible());
        w->Text2->selectAll();
        // Deleting first matters for the empty case: typing nothing would leave the suggested 5 in
        // the field, and Return would stage it.
        taste(w->Text2, Qt::Key_Backspace);
        tippen(w->Text2, QString::fromLatin1(anzahl));
        taste(w->Text2, Qt::Key_Return);
        ASSERT_TRUE(dialoge.prüfen());
        const auto& m = dialoge->angezeigt().back();
        EXPECT_EQ(m.titel, kWächter);
        EXPECT_EQ(m.symbol, platform::dialogs::Symbol::ausruf);
        EXPECT_EQ(m.knöpfe, platform::dialogs::Knöpfe::ok);
        EXPECT_TRUE(w->Frame8->isVisible());
        EXPECT_EQ(w->Text2->text(), QString::fromLatin1(anzahl));
        // The whole text is selected, so a corrected count replaces it without further keys.
        EXPECT_EQ(w->Text2->selectedText(), QString::fromLatin1(anzahl));
        EXPECT_TRUE(w->Text2->hasFocus());
        EXPECT_TRUE(bereitgestellt().isEmpty());
        EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel),
                                             QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel)}));
        taste(w->Text2, Qt::Key_Escape);
    }
    EXPECT_EQ(dialoge->angezeigt().size(), 7u);
    // Blanks around a whole number are no part of it: " 1 " stages 1.
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral(" 1 ")));
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("1 %1 %2 %3 1 0 %4 '0' %5 0").arg(n).arg(pKabel).arg(kabel).arg(hA).arg(person)});
    // Still the 7 messages of the refused counts, so the padded number was accepted without one.
    EXPECT_EQ(dialoge->angezeigt().size(), 7u);
}

TEST_F(Bedarf, EinFehlerNachDemEintragLaesstNichtsZurueck)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    {
        // The first staging of Kabel has to insert a row for place -2, and the trigger makes just
        // that step fail. Taking stock from Halle A is an update and does not fire it. The block
        // closes this extra connection before the booking starts.
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON ArtkelLager BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    // Queued without a text, because the message carries the database's own error; the test only
    // looks for the trigger's word in it.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_TRUE(bereitgestellt().isEmpty());
    // Entry and stock are undone together: Halle A is back at 5 and there is no row for place -2.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel)}));
    EXPECT_TRUE(w->Frame8->isVisible());
}

TEST_F(Bedarf, ZweiPlaetzeStellenDasLetzteStueckEinesLagerortsBereit)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // The frame opens while Halle A still has 5, so 5 stays suggested although the stock changes
    // underneath.
    bedarfKlicken(3);
    // PLATZ2 stages 4 of the 5 meanwhile.
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - 4 WHERE LagerID = ? AND ArtikelID = ?"),
                                                {Wert(hA), Wert(kabel)});
        });
    }
    // The message names 1 piece, so the stock is read again when booking and not taken from the
    // grid.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Lagerort Halle A enthält 1 Stück: 5 Stück können nicht bereitgestellt werden!"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(bereitgestellt().isEmpty());
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("1"));
    taste(w->Text2, Qt::Key_Return);
    // The last piece leaves a row with content 0; the place's row is not deleted.
    EXPECT_EQ(lager(kabel).first(), QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(kabel));
    EXPECT_EQ(bereitgestellt().size(), 1);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

TEST_F(Bedarf, EinKlickAufEinePositionszeileTutNichts)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // Row 2 is the position line of Kabel, which names no place to take from.
    bedarfKlicken(2);
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: Rücknahmelager"));
}

TEST_F(Bedarf, FuerEinenAnderenAuftragGezeigtFuelltSieDieListenNeu)
{
    // Order m needs the same article, so lines left over from order n would be easy to mistake for
    // its own; only count, position and booking tell them apart.
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 10, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 12, 18)}});
    const long pm = position(m, foyer, QStringLiteral("Kabel"));
    ladeliste(m, pm, kabel, 1, 3, tag(2022, 6, 10, 8), tag(2022, 6, 12, 18));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // Back in the order window (the staging window stays loaded), another order.
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bereitstellen für Auftrag: %1").arg(m));
    // Both halls hold more than 3 and so offer 3 each; the Scheinwerfer and Gaffa lines of order n
    // are gone.
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 3|Kabel|Bereich: Foyer"), QStringLiteral(" 3|Kabel|Halle A"),
                                     QStringLiteral(" 3|Kabel|Halle B")}));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    // Row 3 was also a Kabel line for order n. The entry must carry m and pm, which shows that the
    // hidden columns were refilled along with the visible ones.
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("3 %1 %2 %3 1 0 %4 '0' %5 0").arg(m).arg(pm).arg(kabel).arg(hA).arg(person)});
}

} // namespace
} // namespace bereitstellentest
