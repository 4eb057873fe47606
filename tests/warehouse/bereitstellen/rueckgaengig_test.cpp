// What is staged for the order, a count packed into a staged container, and
// the undo of one entry or of every entry of a line.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/roh.h"

#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace bereitstellentest {
namespace {

using auftragstest::klicken;

// "Kiste" Nr. 1 (its own item " 801" staged for the order already) holds
// 4 pieces of "Kabel".
class Rueckgaengig : public MitBereitstellen {
protected:
    // flightcase is an article id and kiste a container id. kistenInhalt is the id of the
    // Containerinhalt row with the 4 cables, so tests can follow that row's count through packing
    // and undo. GoogleTest builds a new fixture for each test, so all three are filled afresh in
    // SetUp.
    long flightcase = 0, kiste = 0, kistenInhalt = 0;

    void SetUp() override
    {
        MitBereitstellen::SetUp();
        flightcase = mietartikel(QStringLiteral("Flightcase"), licht);
        typ(QStringLiteral("Kiste"));
        kiste = container(QStringLiteral("Kiste"), 1, gerät(flightcase, QStringLiteral(" 801")), flightcase);
        kistenInhalt = inhalt(kiste, kabel, 4);
        // This entry makes the box selectable: it stages the box's own item for order n, and the
        // box then appears in List3. It also means that undoing everything in the box takes the
        // box itself off the order.
        eintragen(n, flightcase, 1, QStringLiteral(" 801"), kiste);
    }
    // Row 3 of the demand grid is the cable at Halle A, row 4 the cable at Halle B. The ASSERT
    // inside ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test
    // as well.
    void zählen(int zeile, const QString& anzahl)
    {
        bedarfKlicken(zeile);
        ASSERT_TRUE(w->Frame8->isVisible());
        // Selecting first makes the typed number replace whatever the field holds instead of being
        // added to it.
        w->Text2->selectAll();
        tippen(w->Text2, anzahl);
        taste(w->Text2, Qt::Key_Return);
    }
    // Clicks the staged line of the article and opens the undo frame.
    void rückgängigÖffnen(long artikel)
    {
        // Rows 0 and 1 hold no entries, so the search starts at 2. It takes the first line of the
        // article; if there is none, nothing is clicked and the check on Frame12 fails.
        for (int r = 2; r < w->Grid4->zeilen(); ++r)
            if (w->Grid4->text(r, 0).trimmed() == QString::number(artikel)) {
                zelleKlicken(w->Grid4, r, 6);
                break;
            }
        ASSERT_TRUE(w->Frame12->isVisible());
    }
    // Gives one string per listed entry, made of columns 6 to 10: count, article, container,
    // source store and inventory number. A counted entry has 0 as its inventory number, as in "
    // 3|Kabel|Kiste Nr. 1|Halle A|0".
    QStringList undoRaster() const
    {
        QStringList z;
        for (int r = 2; r < w->Grid5->zeilen(); ++r) {
            QStringList t;
            for (int s = 6; s < 11; ++s) t << w->Grid5->text(r, s);
            z << t.join(QLatin1Char('|'));
        }
        return z;
    }
    long long kabelInKiste() { return wert(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(kistenInhalt)}).alsGanzzahl(); }
    // The flag reads -1 for an undone entry and 0 for a live one. The row itself survives the
    // undo, so its id can still be queried afterwards.
    long long gelöscht(long long id) { return wert(QStringLiteral("SELECT gelöscht FROM Bereitgestelltes WHERE ID = ?"), {Wert(id)}).alsGanzzahl(); }
    // The highest ID is the entry just made only as long as nothing else has been staged since, so
    // tests read it directly after the count.
    long long letzterEintrag() { return wert(QStringLiteral("SELECT Max(ID) FROM Bereitgestelltes")).alsGanzzahl(); }
};

TEST_F(Rueckgaengig, DreiStueckInEinenBereitgestelltenContainerUndZurueck)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    EXPECT_EQ(lagertest::MitLager::zeilen(w->Grid4),
              QStringList{QStringLiteral(" %1| 1| %2| 0| 0| 1|Flightcase| |Rücknahmelager").arg(flightcase).arg(kiste)});
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->item(0)->text(), QStringLiteral("Kiste Nr. 1") + QString(160, QLatin1Char(' ')) + QStringLiteral(" %1").arg(kiste));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    EXPECT_EQ(w->StatusBar1->text(2), QStringLiteral("Einpacken in: Kiste Nr. 1"));
    EXPECT_EQ(lagertest::MitLager::zeilen(w->Grid2), QStringList{QStringLiteral(" 1|Flightcase")});
    bedarfKlicken(3);
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Kiste Nr. 1"));
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    // In order: count, order, demand position, article, origin, container, source store, inventory
    // number, person and deleted flag. The container field carries the box chosen in List3.
    EXPECT_EQ(bereitgestellt().last(), QStringLiteral("3 %1 %2 %3 1 %4 %5 '0' %6 0").arg(n).arg(pKabel).arg(kabel).arg(kiste).arg(hA).arg(person));
    // The count goes onto the cables already packed: 4 + 3 = 7.
    EXPECT_EQ(kabelInKiste(), 7);
    EXPECT_EQ(lagertest::MitLager::zeilen(w->Grid2), (QStringList{QStringLiteral(" 3|Kabel"), QStringLiteral(" 1|Flightcase")}));
    // Halle A gives the 3 pieces (5 - 3 = 2), Halle B keeps its 12, and store -2, the staging
    // place, receives 3.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 3 0 0").arg(kabel)}));
    const long long gezählt = letzterEintrag();

    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    // The frame was opened from the cable line, yet it lists the whole box for this order, so the
    // entry of the box's own item appears too.
    EXPECT_EQ(undoRaster(), (QStringList{QStringLiteral(" 3|Kabel|Kiste Nr. 1|Halle A|0"), QStringLiteral(" 1|Flightcase|Kiste Nr. 1|Rücknahmelager| 801")}));
    // Command10 works on the chosen entry, so the cable entry in the first data row is selected
    // before the button is pressed.
    zelleKlicken(w->Grid5, 2, 7);
    // No: nothing changes.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
    klicken(w->Command10);
    warten();
    EXPECT_EQ(gelöscht(gezählt), 0);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
    klicken(w->Command10);
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    // All effects of the count have to be reversed together: the entry is flagged, the box goes
    // from 7 back to 4, Halle A from 2 to 5 and the staging place from 3 to 0. The emptied staging
    // row stays in the table with 0.
    EXPECT_EQ(gelöscht(gezählt), -1);
    EXPECT_EQ(kabelInKiste(), 4);
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 0 0 0").arg(kabel)}));
    // Undone, the entry leaves the list; the lists show the database again.
    EXPECT_EQ(undoRaster(), QStringList{QStringLiteral(" 1|Flightcase|Kiste Nr. 1|Rücknahmelager| 801")});
    // Two leading rows plus one line: the box's own item is still staged, the cable line is gone.
    EXPECT_EQ(w->Grid4->zeilen(), 3);
    EXPECT_EQ(bedarf().mid(0, 2), (QStringList{QStringLiteral(" 10|Kabel|Bereich: Bühne"), QStringLiteral(" 5|Kabel|Halle A")}));
    klicken(w->Command9);
    warten();
    EXPECT_FALSE(w->Frame12->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// The list in this window goes stale while another workplace undoes the same entry. The undo must
// look at the entry in the database again; trusting the list would return the 3 pieces twice and
// leave Halle A at 8 instead of 5.
TEST_F(Rueckgaengig, EinAnderswoRueckgaengigGemachterEintragGibtNichtsZweimalZurueck)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    const long long gezählt = letzterEintrag();
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    // PLATZ2 undoes it meanwhile, as this window does.
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] {
            // The state is fetched inside the callback so that the statements run as the second
            // workplace, not as this window.
            auto& db2 = core::zustand().Datenbank;
            db2.ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ID = ?"), {Wert(gezählt)});
            db2.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt + 3 WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = 1"),
                          {Wert(hA), Wert(kabel)});
            db2.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - 3 WHERE LagerID = -2 AND ArtikelID = ? AND HerkunftID = 1"),
                          {Wert(kabel)});
        });
    }
    // Command11 takes every listed entry, needs no selection and asks no question, so no answer is
    // queued here.
    klicken(w->Command11);
    warten();
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 0 0 0").arg(kabel)}));
    EXPECT_TRUE(undoRaster().isEmpty());
}

TEST_F(Rueckgaengig, EinGescanntesGeraetBleibtImContainerUndAndereAuftraegeBleiben)
{
    const long eins = inhalt(kiste, scheinwerfer, 1, teil[0]);
    const long zwei = inhalt(kiste, scheinwerfer, 1, teil[1]);
    // An entry of another order in the same box. It must neither show up in this order's undo list
    // nor be touched by it.
    const long fremd = eintragen(n + 100, kabel, 1, QStringLiteral("0"), kiste, 2);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // The item lies in the box: it is staged into it and stays packed once.
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(bereitgestellt().last(), QStringLiteral("1 %1 %2 %3 1 %4 %5 ' 1001' %6 0").arg(n).arg(pLicht).arg(scheinwerfer).arg(kiste).arg(hA).arg(person));
    // Still one content row for the item: staging it into the box it already lies in must not pack
    // it a second time.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ?"), {Wert(teil[0])}).alsGanzzahl(), 1);
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(scheinwerfer));
    // This order's entries of the box only.
    EXPECT_EQ(undoRaster(), (QStringList{QStringLiteral(" 1|Scheinwerfer|Kiste Nr. 1|Halle A| 1001"),
                                         QStringLiteral(" 1|Flightcase|Kiste Nr. 1|Rücknahmelager| 801")}));
    klicken(w->Command11);
    warten();
    // Both entries of order n, the scanned item and the box's own item, are undone. The one left
    // alive is the other order's.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE gelöscht = False")).alsGanzzahl(), 1);
    EXPECT_EQ(gelöscht(fremd), 0);
    // Yields container and deleted flag of a content row as one text, for example the box id
    // followed by ":0" for an item still packed.
    const auto zeile = [&](long id) {
        return wert(QStringLiteral("SELECT ContainerID & ':' & gelöscht FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(id)}).alsText();
    };
    // The scan packed nothing: the item stays in the box it lay in.
    EXPECT_EQ(zeile(eins), QStringLiteral("%1:0").arg(kiste));
    EXPECT_EQ(zeile(zwei), QStringLiteral("%1:0").arg(kiste));
    EXPECT_EQ(kabelInKiste(), 4);
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("-2 %1 1 0 0 0").arg(scheinwerfer)}));
    // With its own item no longer staged for this order, the box is not offered for packing any
    // more, although another order still has an entry in it.
    EXPECT_TRUE(namen(w->List3).isEmpty());
}

TEST_F(Rueckgaengig, ZuruecksetzenPacktDieZahlInKeinenContainer)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    // The box is chosen first so that Command1 has a choice to clear.
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    klicken(w->Command1);
    warten();
    // Two rows are the leading ones alone, so no content of a box is shown.
    EXPECT_EQ(w->Grid2->zeilen(), 2);
    EXPECT_EQ(w->StatusBar1->text(2), QStringLiteral("Ohne Containerzuweisung"));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    // The container field is 0, meaning no container, and the box below keeps its 4 cables.
    EXPECT_EQ(bereitgestellt().last(), QStringLiteral("2 %1 %2 %3 1 0 %4 '0' %5 0").arg(n).arg(pKabel).arg(kabel).arg(hA).arg(person));
    EXPECT_EQ(kabelInKiste(), 4);
}

TEST_F(Rueckgaengig, DerLebendeBereitstellplatzWirdVorDemGeloeschtenGenommen)
{
    // The deleted row is stored before the live one, so a lookup that took the first match without
    // regard to the flag would book onto the wrong row.
    artikellager(-2, kabel, 1, 9, true);
    artikellager(-2, kabel, 1, 5);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    // One live row at the staging place: 5 + 2; the deleted one stays deleted.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 9 0 -1").arg(kabel), QStringLiteral("-2 %1 1 7 0 0").arg(kabel)}));
}

TEST_F(Rueckgaengig, DieRuecknahmeGibtDemGeloeschtenQuellplatzZurueckUndLeertDenBereitstellplatzNurBisNull)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    // Meanwhile PLATZ2 clears Halle A of the article and takes 2 off the staging place.
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] {
            auto& db2 = core::zustand().Datenbank;
            db2.ausführen(QStringLiteral("UPDATE ArtkelLager SET gelöscht = True WHERE LagerID = ? AND ArtikelID = ?"), {Wert(hA), Wert(kabel)});
            // The entry claims 3 pieces at the staging place but 1 is left there, so taking off
            // the full count would go below zero.
            db2.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = 1 WHERE LagerID = -2 AND ArtikelID = ?"), {Wert(kabel)});
        });
    }
    // The deleted Halle A row still carries 5 - 3 = 2. After the undo it holds 3, not 5: a revived
    // row starts from the returned count, and its old content is dropped.
    klicken(w->Command11);
    warten();
    // The 3 are back at Halle A, on its row live again; the staging place holds nothing, not -2.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 0 0 0").arg(kabel)}));
    EXPECT_TRUE(undoRaster().isEmpty());
    // Neither the deleted source row nor the short staging place leads to a message.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Each entry is undone on its own, all or nothing. A failure at one leaves that entry fully staged
// and does not keep the others from being undone.
TEST_F(Rueckgaengig, EinEintragDessenRuecknahmeScheitertBleibtInDerListe)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("2")));
    const long long ausA = letzterEintrag();
    ASSERT_NO_FATAL_FAILURE(zählen(4, QStringLiteral("4")));
    const long long ausB = letzterEintrag();
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        // The trigger rejects any update of a stock row of Halle A. It is created after the counts
        // because staging from Halle A updates that same row.
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON ArtkelLager WHEN OLD.LagerID = %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;").arg(hA));
    }
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    ASSERT_EQ(undoRaster().size(), 2);
    // The answer is queued without a text; the message is checked afterwards for the trigger's
    // wording.
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(w->Command11);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    // The entry from Halle A is still staged and still listed; the one from Halle B is undone.
    EXPECT_EQ(gelöscht(ausA), 0);
    EXPECT_EQ(gelöscht(ausB), -1);
    EXPECT_EQ(undoRaster(), QStringList{QStringLiteral(" 2|Kabel| |Halle A|0")});
    // Halle A stays at 5 - 2 = 3. Halle B went from 12 to 8 and back to 12. The staging place held
    // 2 + 4 = 6 and keeps the 2 of the failed entry, so nothing of that entry was half booked.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 2 0 0").arg(kabel)}));
}

// A live flag alone does not prove that an entry is still the listed one: its row can now belong
// to another order. The undo has to compare more than ID and flag before it gives anything back.
TEST_F(Rueckgaengig, EinWiederVerwendeterEintragWirdNichtZurueckgenommen)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    const long long gezählt = letzterEintrag();
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    // PLATZ2 undoes the entry, and another order's staging takes its row.
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] {
            // Just the entry row changes here, no stock. Figures of 2 and 3 at the end therefore
            // show that the undo moved nothing.
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = False, AuftragNr = ?, Anzahl = 1 WHERE ID = ?"),
                                                {Wert(n + 100), Wert(gezählt)});
        });
    }
    klicken(w->Command11);
    warten();
    EXPECT_EQ(gelöscht(gezählt), 0);
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 3 0 0").arg(kabel)}));
    // The list is read anew after the run, and the row no longer belongs to order n.
    EXPECT_TRUE(undoRaster().isEmpty());
}

// An older bulk row of the case without a supplier is own stock: the count
// goes onto it, and its undo takes it off again.
TEST_F(Rueckgaengig, EineZeileOhneLieferantIstEigenerBestand)
{
    // In SQL a comparison with NULL is not true, so a plain search by supplier would miss this
    // row.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET LieferantID = NULL WHERE ContainerInhaltID = ?"), {Wert(kistenInhalt)});
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    EXPECT_EQ(kabelInKiste(), 7);
    // A single row with 7 shows that the old one was found. Had it been missed, the box would hold
    // one row with 4 and a second with 3.
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1 %2 0 7 0").arg(kiste).arg(kabel)});
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    zelleKlicken(w->Grid5, 2, 7);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
    klicken(w->Command10);
    warten();
    // The undo has to find the same row without a supplier: 7 - 3 = 4.
    EXPECT_EQ(kabelInKiste(), 4);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// 3 "Kabel" are counted into the staged case (7 now), and goods out issues
// the case whole with them. "Alles rückgängig" afterwards leaves the case at
// the customer as it went: its 7 cables, its staged lines, the staging place,
// told once.
TEST_F(Rueckgaengig, EinContainerBeimKundenBehaeltSeinenInhalt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    ASSERT_NO_FATAL_FAILURE(zählen(3, QStringLiteral("3")));
    ASSERT_EQ(kabelInKiste(), 7);
    // The box's own item goes out under the inventory number stored with the container, and the
    // next call issues the 4 + 3 = 7 cables inside it.
    ausgabe(n, flightcase, 1, 1, wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste)}).alsGanzzahl(), 0, kiste,
            person);
    ausgabe(n, kabel, 1, 7, 0, 0, kiste, person);
    ASSERT_NO_FATAL_FAILURE(rückgängigÖffnen(kabel));
    ASSERT_EQ(undoRaster(), (QStringList{QStringLiteral(" 3|Kabel|Kiste Nr. 1|Halle A|0"), QStringLiteral(" 1|Flightcase|Kiste Nr. 1|Rücknahmelager| 801")}));
    // One answer is queued although two entries are refused, since both belong to the same box.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
    klicken(w->Command11);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(kabelInKiste(), 7);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False"), {Wert(n)}).alsGanzzahl(), 2);
    // The stock stays as the count left it: 5 - 3 = 2 at Halle A and 3 at the staging place.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 3 0 0").arg(kabel)}));
    // Refused entries remain listed, unlike undone ones, which drop out.
    EXPECT_EQ(undoRaster(), (QStringList{QStringLiteral(" 3|Kabel|Kiste Nr. 1|Halle A|0"), QStringLiteral(" 1|Flightcase|Kiste Nr. 1|Rücknahmelager| 801")}));
}

} // namespace
} // namespace bereitstellentest
