// Staging stock that lies at no storage place, as on a new database where
// items were entered without a place: it is offered and staged from
// "unbekannt". Order m needs on the stage 2 "Podest"; the article has four
// items (" 5001" to " 5004"), one of them (" 5004") out at a customer on
// order 900, and no storage row at all: 4 in stock, 1 out, so 3 lie in the
// house at no place.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace bereitstellentest {
namespace {

using auftragstest::klicken;

class Unbekannt : public MitBereitstellen {
protected:
    long m = 0, podest = 0, pPodest = 0;
    long stück[4] = {};

    void SetUp() override
    {
        MitBereitstellen::SetUp();
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)},
                     {QStringLiteral("bisDatum"), tag(2022, 7, 2, 18)},
                     {QStringLiteral("Titel"), QStringLiteral("Stadtfest")}});
        podest = mietartikel(QStringLiteral("Podest"), licht, {{QStringLiteral("Barcodeerf"), true}});
        for (int i = 0; i < 4; ++i) stück[i] = gerät(podest, QStringLiteral(" 500%1").arg(i + 1));
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 900}, {QStringLiteral("ArtikelID"), Wert(podest)},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), Wert(stück[3])}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
        pPodest = position(m, bühne, QStringLiteral("Podest"));
        ladeliste(m, pPodest, podest, 1, 2, tag(2022, 7, 1, 8), tag(2022, 7, 2, 18));
        // The stock count as the item entry leaves it.
        ASSERT_TRUE(data::BestandstabelleAufbauen());
    }
    // Opens "Artikel bereitstellen" on the line, types the count and presses OK.
    void zählen(int zeile, const QString& anzahl)
    {
        bedarfKlicken(zeile);
        ASSERT_TRUE(w->Frame8->isVisible());
        w->Text2->selectAll();
        QTest::keyClicks(w->Text2, anzahl);
        taste(w->Text2, Qt::Key_Return);
    }
    QString eintrag(int anzahl, const QString& barcode)
    {
        return QStringLiteral("%1 %2 %3 %4 1 0 -1 '%5' %6 0").arg(anzahl).arg(m).arg(pPodest).arg(podest).arg(barcode).arg(person);
    }
};

TEST_F(Unbekannt, DerBedarfBietetDenBestandOhneLagerortAlsUnbekanntAn)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 2|Podest|Bereich: Bühne"), QStringLiteral(" 2|Podest|unbekannt")}));
    EXPECT_EQ(w->Grid1->text(3, 2), QStringLiteral("-1"));
}

// Each article of the order gets its own figure. A second article "Rampe"
// on the stage, 2 needed: three items, one staged for order 901, one at
// "Halle A", and 2 out at a customer that are a supplier's, not own stock.
// 3 in stock, 0 of own stock out, 1 staged, 1 at a place: 1 at no place.
// "Podest" keeps its 3 (2 offered for the 2 needed).
TEST_F(Unbekannt, JederArtikelDesAuftragsHatSeinenBestandOhneLagerort)
{
    const long rampe = mietartikel(QStringLiteral("Rampe"), licht, {{QStringLiteral("Barcodeerf"), true}});
    for (int i = 0; i < 3; ++i) gerät(rampe, QStringLiteral(" 600%1").arg(i + 1));
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 900}, {QStringLiteral("ArtikelID"), Wert(rampe)},
                                              {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 7},
                                              {QStringLiteral("InventarNr"), 0}, {QStringLiteral("Anzahl"), 2},
                                              {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
    eintragen(901, rampe, 1, QStringLiteral(" 6003"));
    artikellager(hA, rampe, 1, 1);
    const long pRampe = position(m, bühne, QStringLiteral("Rampe"));
    ladeliste(m, pRampe, rampe, 1, 2, tag(2022, 7, 1, 8), tag(2022, 7, 2, 18));
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 2|Podest|Bereich: Bühne"), QStringLiteral(" 2|Podest|unbekannt"),
                                     QStringLiteral(" 2|Rampe|Bereich: Bühne"), QStringLiteral(" 1|Rampe|unbekannt"),
                                     QStringLiteral(" 1|Rampe|Halle A")}));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Unbekannt, EineZahlWirdVonUnbekanntBereitgestellt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("unbekannt"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: unbekannt"));
    w->Text2->selectAll();
    QTest::keyClicks(w->Text2, QStringLiteral("2"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(2, QStringLiteral("0"))});
    // An article kept by no place gets no storage rows from the staging.
    EXPECT_TRUE(lager(podest).isEmpty());
    // The whole position is staged: its lines are gone.
    EXPECT_EQ(bedarf(), QStringList{});
}

// Undone, the two pieces lie at no place again: offered from "unbekannt" as
// before, and no storage row was written on the way.
TEST_F(Unbekannt, RückgängigGibtDenBestandOhneLagerortZurück)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    ASSERT_EQ(bereitgestellt(), QStringList{eintrag(2, QStringLiteral("0"))});
    zelleKlicken(w->Grid4, 2, 6);
    ASSERT_TRUE(w->Frame12->isVisible());
    klicken(w->Command11);
    klicken(w->Command9);
    EXPECT_EQ(bereitgestellt(), QStringList{QStringLiteral("2 %1 %2 %3 1 0 -1 '0' %4 -1").arg(m).arg(pPodest).arg(podest).arg(person)});
    EXPECT_TRUE(lager(podest).isEmpty());
    // The next filling of the demand offers them again.
    w->Grid1Aktuell();
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 2|Podest|Bereich: Bühne"), QStringLiteral(" 2|Podest|unbekannt")}));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Unbekannt, EinScanNimmtUnbekanntAlsEinzigenOrt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    scannen(QStringLiteral("5002"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_EQ(w->Lagerort, -1);
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Lagerort: unbekannt"));
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(1, QStringLiteral(" 5002"))});
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 1|Podest|Bereich: Bühne"), QStringLiteral(" 1|Podest|unbekannt")}));
}

// A row at "unbekannt" that holds less than lies there: stock 4, 1 out, 1 at
// "Halle A", 1 recorded at "unbekannt", so 2 in the house at no other place.
// Staging 2 lowers the row at "unbekannt" by the 1 it holds and raises the
// staging place by 2.
TEST_F(Unbekannt, DieZeileBeiUnbekanntGibtWasSieHatDerRestLagNirgends)
{
    artikellager(-1, podest, 1, 1);
    artikellager(hA, podest, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_EQ(bedarf(), (QStringList{QStringLiteral(" 2|Podest|Bereich: Bühne"), QStringLiteral(" 2|Podest|unbekannt"),
                                     QStringLiteral(" 1|Podest|Halle A")}));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(bereitgestellt(), QStringList{eintrag(2, QStringLiteral("0"))});
    EXPECT_EQ(lager(podest), (QStringList{QStringLiteral("-1 %1 1 0 0 0").arg(podest), QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(podest),
                                          QStringLiteral("-2 %1 1 2 0 0").arg(podest)}));
    EXPECT_EQ(bedarf(), QStringList{});
}

// The other workstation stages one piece from "unbekannt" between the click
// and OK: of the 3 at no place 2 are left, and 3 are refused with nothing written.
TEST_F(Unbekannt, ZweiPlaetzeTeilenSichDenBestandOhneLagerort)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("2"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] {
            core::zustand().Datenbank.ausführen(
                QStringLiteral("INSERT INTO Bereitgestelltes (Anzahl, AuftragNr, DetaillID, ArtikelID, HerkunftID, ContainerID, ausLagerID, "
                               "Barcode, PersonalID, ausContainerID, gelöscht) VALUES (1, ?, 0, ?, 1, 0, -1, '0', 0, 0, False)"),
                {Wert(m + 1), Wert(podest)});
        });
    }
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Lagerort unbekannt enthält 2 Stück: 3 Stück können nicht bereitgestellt werden!"));
    w->Text2->selectAll();
    QTest::keyClicks(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(bereitgestellt().size(), 1);
    EXPECT_TRUE(lager(podest).isEmpty());
    // The two left are staged.
    w->Text2->selectAll();
    QTest::keyClicks(w->Text2, QStringLiteral("2"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_EQ(bereitgestellt().last(), eintrag(2, QStringLiteral("0")));
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// Nothing of the article lies in the house (its only item is out): the place
// frame has no place to offer and says where places are made.
TEST_F(Unbekannt, OhneOrtSagtDerRahmenWoLagerorteAngelegtWerden)
{
    for (int i = 0; i < 3; ++i)
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Einsetzbar = False WHERE InventarNr = ?"), {Wert(stück[i])});
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_EQ(bedarf(), QStringList{QStringLiteral(" 2|Podest|Bereich: Bühne")});
    bool gesehen = false;
    währendDesWartens(w->Frame10, [&] {
        gesehen = true;
        EXPECT_TRUE(w->KeinLagerort->isVisible());
        EXPECT_FALSE(w->List4->isVisible());
        EXPECT_EQ(w->KeinLagerort->text(), QStringLiteral("Kein Lagerort hält diesen Artikel. Lagerorte werden in der Bestandserfassung "
                                                          "unter „Ansicht“, „Lagerverwaltung“ im Menü „Lagerorte“ mit „Neu“ angelegt."));
        QTest::mouseClick(w->Command5, Qt::LeftButton);
    });
    scannen(QStringLiteral("5001"));
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
} // namespace bereitstellentest
