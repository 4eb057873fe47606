// Staging a whole container: the free containers of a type, the contents
// of the chosen one, and its lines staged in one transaction, all or none.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"
#include "../../support/roh.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/sound/warnton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace bereitstellentest {
namespace {

using auftragstest::klicken;

// The order needs one "Flightcase" (2 in Halle A); its items " 801" and
// " 802" are the containers "Kiste" Nr. 1 and Nr. 2, and Nr. 2 holds the
// items " 1001" and " 1002" and 5 pieces of "Kabel".
class Container : public MitBereitstellen {
protected:
    // kiste[0] is Nr. 1, which stays empty, and kiste[1] is Nr. 2, which is packed. The helpers
    // below that write the expected rows are tied to kiste[1]. ecke keeps the frame's resting
    // position, so a test can tell whether the frame has moved or gone back.
    long flightcase = 0, kiste[2] = {}, pKiste = 0;
    QPoint ecke;

    void SetUp() override
    {
        // The base runs first because the rows below refer to its order n, its articles and its
        // places.
        MitBereitstellen::SetUp();
        flightcase = mietartikel(QStringLiteral("Flightcase"), licht, {{QStringLiteral("Barcodeerf"), true}});
        const long case1 = gerät(flightcase, QStringLiteral(" 801"));
        const long case2 = gerät(flightcase, QStringLiteral(" 802"));
        typ(QStringLiteral("Kiste"));
        // Each container is linked to an item of the article "Flightcase", so " 801" and " 802"
        // are at once rental items and cases. This is why staging a case also books one
        // Flightcase.
        kiste[0] = container(QStringLiteral("Kiste"), 1, case1, flightcase);
        kiste[1] = container(QStringLiteral("Kiste"), 2, case2, flightcase);
        inhalt(kiste[1], scheinwerfer, 1, teil[0]);
        inhalt(kiste[1], scheinwerfer, 1, teil[1]);
        inhalt(kiste[1], kabel, 5);
        // The position has to exist before the loading list, whose row carries its number. With
        // the stock row of 2 in Halle A, this gives the two demand lines that kisteWählen checks.
        pKiste = position(n, bühne, QStringLiteral("Flightcase"));
        ladeliste(n, pKiste, flightcase, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
        artikellager(hA, flightcase, 1, 2);
    }
    // Opens the window and clicks the Flightcase line of Halle A: the frame
    // comes to the centre with the type chosen; then number `nr` is chosen.
    void kisteWählen(const QString& nr)
    {
        // An ASSERT leaves only the function it stands in, so the failure is passed on here and
        // again by each test that calls kisteWählen. Without this a test would go on clicking in a
        // window that never opened.
        ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
        // Read before the click on the demand line, since that click moves the frame.
        ecke = w->Frame6->pos();
        ASSERT_EQ(bedarf().mid(0, 2), (QStringList{QStringLiteral(" 1|Flightcase|Bereich: Bühne"), QStringLiteral(" 1|Flightcase|Halle A")}));
        // Grid rows are counted with two heading rows in front: entry 1 of bedarf(), the Halle A
        // line, is row 3.
        bedarfKlicken(3);
        ASSERT_TRUE(w->Command4->isVisible());
        eintragKlicken(w->List2, nr);
    }
    QStringList inhaltsraster() const
    {
        // One string for each data row: pieces, name, barcode and position, joined by "|". Row 2
        // is the first data row, so a grid with headings alone gives an empty list.
        QStringList z;
        for (int r = 2; r < w->Grid3->zeilen(); ++r)
            z << QStringList{w->Grid3->text(r, 2), w->Grid3->text(r, 3), w->Grid3->text(r, 4), w->Grid3->text(r, 5)}.join(QLatin1Char('|'));
        return z;
    }
    QString eintrag(int anzahl, long artikel, const QString& barcode) const
    {
        // Builds the row bereitgestellt() should give for a line staged out of Nr. 2 from Halle A.
        // The first number is the pieces, then come order, position and article. The position is
        // the Flightcase's for the contents too, because they are staged for the case's demand
        // line and not for one of their own.
        return QStringLiteral("%1 %2 %3 %4 1 %5 %6 '%7' %8 0").arg(anzahl).arg(n).arg(pKiste).arg(artikel).arg(kiste[1]).arg(hA).arg(barcode).arg(person);
    }
    // Single items carry their inventory number and count 1. The cables have no inventory number,
    // so theirs is 0 and the count is 5.
    const QStringList kInhalt{QStringLiteral("%1 %2 %3 1 0"), QStringLiteral("%1 %2 %3 1 0"), QStringLiteral("%1 %2 0 5 0")};
    QStringList inhaltVorher() const
    {
        // The contents as SetUp packed them. Tests compare inhalte() with this to show that
        // staging or undoing the case neither removes a content row nor adds to its count.
        return {kInhalt[0].arg(kiste[1]).arg(scheinwerfer).arg(teil[0]), kInhalt[1].arg(kiste[1]).arg(scheinwerfer).arg(teil[1]),
                kInhalt[2].arg(kiste[1]).arg(kabel)};
    }
};

// The undisturbed run, followed from the choice of the case to the window's state afterwards. The
// stock rows read place, article, a fixed 1 and then the pieces; place -2 is the staging place.
TEST_F(Container, EinContainerWirdMitAllemInhaltBereitgestellt)
{
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    EXPECT_NE(w->Frame6->pos(), ecke);
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(namen(w->List1), QStringList{QStringLiteral("Kiste")});
    EXPECT_EQ(namen(w->List2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const QString pos = QStringLiteral(" %1").arg(pKiste);
    // The case itself comes first and its three content rows follow, so four lines are staged
    // although only three are packed. Numbers are shown with a leading blank, hence the blank in
    // pos.
    EXPECT_EQ(inhaltsraster(), (QStringList{QStringLiteral(" 1|Flightcase| 802|") + pos, QStringLiteral(" 1|Scheinwerfer| 1001|") + pos,
                                            QStringLiteral(" 1|Scheinwerfer| 1002|") + pos, QStringLiteral(" 5|Kabel|0|") + pos}));
    ASSERT_TRUE(w->Command29->isEnabled());
    klicken(w->Command29);
    warten();
    EXPECT_EQ(bereitgestellt(), (QStringList{eintrag(1, flightcase, QStringLiteral(" 802")), eintrag(1, scheinwerfer, QStringLiteral(" 1001")),
                                             eintrag(1, scheinwerfer, QStringLiteral(" 1002")), eintrag(5, kabel, QStringLiteral("0"))}));
    // Its contents stay as they were packed, counted once.
    EXPECT_EQ(inhalte(), inhaltVorher());
    // Halle A had 2 cases and gives one: 2 - 1 = 1 there and 1 at place -2.
    EXPECT_EQ(lager(flightcase), (QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(flightcase), QStringLiteral("-2 %1 1 1 0 0").arg(flightcase)}));
    // The case's contents went with the case from Halle A: counted at the staging place only.
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("-2 %1 1 2 0 0").arg(scheinwerfer)}));
    // All 5 cables come from Halle A, whose row stays with 0. Halle B keeps its 12, since the
    // contents are taken from the place of the chosen demand line.
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 5 0 0").arg(kabel)}));
    // The frame is back at its place, the window free again.
    EXPECT_EQ(w->Frame6->pos(), ecke);
    EXPECT_FALSE(w->Command4->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(namen(w->List3), QStringList{QStringLiteral("Kiste Nr. 2")});
    EXPECT_EQ(w->StatusBar1->text(2), QStringLiteral("Ohne Containerzuweisung"));
    // Two heading rows and three data rows for four entries: the two Scheinwerfer share one row.
    EXPECT_EQ(w->Grid4->zeilen(), 2 + 3);
    EXPECT_FALSE(bedarf().contains(QStringLiteral(" 1|Flightcase|Halle A")));
    // Staged, it is offered no more.
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    EXPECT_EQ(namen(w->List2), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// The third of the four lines, " 1002", is refused because that item is already staged by itself.
// The case and " 1001" come before it and would be left behind if each line were booked as soon as
// it was checked.
TEST_F(Container, EineAbgelehnteZeileStopptVorJederBuchung)
{
    eintragen(n, scheinwerfer, 1, QStringLiteral(" 1002"));
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    // Answers are laid ready before the click, because the box opens while the click is still
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist bereits bereitgestellt!"));
    klicken(w->Command29);
    warten();
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // The one entry is the one made at the start of the test. The single stock row for the
    // Flightcase shows that nothing reached place -2, and the frame stays in the centre so that
    // the user can choose again.
    EXPECT_EQ(bereitgestellt().size(), 1);
    EXPECT_EQ(lager(flightcase).size(), 1);
    EXPECT_NE(w->Frame6->pos(), ecke);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// Here every line passes the checks and the failure comes from the database during booking, so
// only a rollback can remove the lines already written.
TEST_F(Container, EinFehlerImBuchungsdurchgangLaesstKeineZeile)
{
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    {
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        // The trigger refuses barcode '0', which is the cable line, the last of the four. Three
        // inserts have gone through by then. The block ends the raw access before the window
        // writes.
        roh.ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Bereitgestelltes WHEN NEW.Barcode = '0' "
                                     "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
    }
    // No text is expected here, because the box passes on the database's own message. The
    // trigger's word is looked for in it further down.
    dialoge->meldungBeantworten(Knopf::ok);
    klicken(w->Command29);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("abgelehnt")));
    EXPECT_TRUE(bereitgestellt().isEmpty());
    // Full stock and no row for place -2: 2 cases here and 3 Scheinwerfer below, so the stock
    // changes were taken back together with the entries.
    EXPECT_EQ(lager(flightcase), QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(flightcase)});
    EXPECT_EQ(lager(scheinwerfer), QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(scheinwerfer)});
    EXPECT_EQ(inhalte(), inhaltVorher());
}

// The list was read while the case was free, so the window has to look again when it stages. The
// other workstation enters only the case's own line, and that alone is enough for the refusal.
TEST_F(Container, EinZweiterPlatzStelltDenContainerInzwischenBereit)
{
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        platz2.als([&] { eintragen(n + 100, flightcase, 1, QStringLiteral(" 802"), kiste[1]); });
    }
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist bereits bereitgestellt!"));
    klicken(w->Command29);
    warten();
    // The single entry belongs to the other workstation. That entry was written without moving
    // stock, so one row for the Flightcase means this window moved none either.
    EXPECT_EQ(bereitgestellt().size(), 1);
    EXPECT_EQ(lager(flightcase).size(), 1);
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// Nr. 1 went out and came back, so it is free. Nr. 2 never went out as an item, but 5 cables
// issued from it are still out, and that is enough to keep it off the list.
TEST_F(Container, AngebotenWirdWasFreiIstAuchWennEsVonEinemAuftragZurueckkam)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 5, 3, 18)}});
    const long zurück = ausgabe(m, flightcase, 1, 1, wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste[0])}).alsGanzzahl(),
                                0, kiste[0], person);
    // One piece issued and one returned leaves nothing open. Without this update Nr. 1 would count
    // as out and the list would be empty.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE rowid = ?"), {Wert(zurück)});
    ausgabe(m, kabel, 1, 5, 0, 0, kiste[1], person);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    EXPECT_EQ(namen(w->List2), QStringList{QStringLiteral("1")});
}

// The frame is used here from its resting place, without a click on a demand line. Cancelling
// therefore has to leave it where it is.
TEST_F(Container, EineNeueTypwahlLeertDenInhaltUndAbbrechenBleibtAmPlatz)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    const QPoint start = w->Frame6->pos();
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    eintragKlicken(w->List2, QStringLiteral("2"));
    EXPECT_EQ(inhaltsraster().size(), 4);
    EXPECT_TRUE(w->Command29->isEnabled());
    // The same type is clicked again. The contents must go even so, because no number is chosen
    // any more, and staging is locked until one is.
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    EXPECT_TRUE(inhaltsraster().isEmpty());
    EXPECT_FALSE(w->Command29->isEnabled());
    klicken(w->Command4);
    warten();
    EXPECT_EQ(w->Frame6->pos(), start);
    EXPECT_FALSE(w->Command4->isVisible());
}

TEST_F(Container, OhneBedarfszeileWirdDerContainerNichtBereitgestellt)
{
    // This order has no positions, so its demand is empty and there is no line that could give the
    // case a position or a place.
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 7, 3, 18)}});
    ASSERT_NO_FATAL_FAILURE(öffnenFür(m));
    EXPECT_TRUE(bedarf().isEmpty());
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    eintragKlicken(w->List2, QStringLiteral("1"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wählen Sie im Bedarf zuerst die Position, für die der Container bereitgestellt wird!"));
    klicken(w->Command29);
    warten();
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

TEST_F(Container, DerLagerplatzGibtVomInhaltWasErHaelt)
{
    // The case holds 6 pieces of "Kabel"; Halle A records only 5: it gives
    // those, the sixth was at no place.
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = 6 WHERE ContainerID = ? AND ArtikelID = ?"), {Wert(kiste[1]), Wert(kabel)});
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    klicken(w->Command29);
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(bereitgestellt().size(), 4);
    // The entry and the staging place carry the full 6, while Halle A goes from 5 to 0 and not to
    // -1. The total over the places therefore grows by one piece.
    EXPECT_EQ(bereitgestellt().last(), eintrag(6, kabel, QStringLiteral("0")));
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 6 0 0").arg(kabel)}));
    EXPECT_EQ(lager(flightcase), (QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(flightcase), QStringLiteral("-2 %1 1 1 0 0").arg(flightcase)}));
}

// Between the listing and "Bereitstellen" another workstation issues the
// case to an order, or packs one more piece into it: nothing is staged.
class ContainerInzwischen : public Container, public ::testing::WithParamInterface<bool> {};

// true issues the case to another order, false packs one more cable into it. Both happen after the
// contents were listed, so what the user sees no longer matches the database.
TEST_P(ContainerInzwischen, WirdNichtBereitgestellt)
{
    const bool ausgegeben = GetParam();
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        // Inside als the global state is the second workstation's, so core::zustand().Datenbank
        // writes through its connection and not through the window's.
        platz2.als([&] {
            if (ausgegeben)
                ausgabe(n + 100, flightcase, 1, 1, wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste[1])}).alsGanzzahl(),
                        0, kiste[1], person);
            else
                core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + 1 WHERE ContainerID = ? AND ArtikelID = ?"),
                                                    {Wert(kiste[1]), Wert(kabel)});
        });
    }
    dialoge->meldungBeantworten(Knopf::ok, ausgegeben ? QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")
                                                      : QStringLiteral("Der Inhalt des Containers wurde inzwischen geändert!"));
    klicken(w->Command29);
    warten();
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_TRUE(bereitgestellt().isEmpty());
    EXPECT_EQ(lager(flightcase), QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(flightcase)});
    // Two rows are Halle A and Halle B. A third would be place -2 and mean that cables had been
    // staged.
    EXPECT_EQ(lager(kabel).size(), 2);
    if (ausgegeben) {
        // Out on an order, it is offered no more.
        EXPECT_EQ(namen(w->List2), QStringList{QStringLiteral("1")});
        EXPECT_TRUE(inhaltsraster().isEmpty());
    } else {
        // The contents as they are now.
        EXPECT_EQ(namen(w->List2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        // The cable row now shows 5 + 1 = 6. The refusal reads the contents again, so the user can
        // check them and stage the case as it is.
        EXPECT_EQ(inhaltsraster().last(), QStringLiteral(" 6|Kabel|0| %1").arg(pKiste));
    }
}

INSTANTIATE_TEST_SUITE_P(Container, ContainerInzwischen, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? std::string("Ausgegeben") : std::string("Umgepackt"); });

// The case's own line undone alone takes its contents with it; staged
// again, the case stages its 5 "Kabel" once.
TEST_F(Container, DieZeileDesContainersNimmtSeinenInhaltMitZurueck)
{
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    klicken(w->Command29);
    warten();
    ASSERT_EQ(bereitgestellt().size(), 4);
    // The row is looked up by article number, so the test does not depend on the grid's order. If
    // it is missing, -1 stops the test before the click.
    int zeile = -1;
    for (int r = 2; r < w->Grid4->zeilen(); ++r)
        if (w->Grid4->text(r, 0).trimmed() == QString::number(flightcase)) zeile = r;
    ASSERT_GE(zeile, 2);
    zelleKlicken(w->Grid4, zeile, 6);
    ASSERT_TRUE(w->Frame12->isVisible());
    int eigene = -1;
    // The case's own line is known by its barcode; the content lines have others. Only this line
    // is marked for the undo.
    for (int r = 2; r < w->Grid5->zeilen(); ++r)
        if (w->Grid5->text(r, 10) == QStringLiteral(" 802")) eigene = r;
    ASSERT_GE(eigene, 2);
    zelleKlicken(w->Grid5, eigene, 7);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
    klicken(w->Command10);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // Undone entries stay in the table with gelöscht set, so the live ones have to be counted. 0
    // means the three content lines went with the case although only its own line was marked.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE gelöscht = False")).alsGanzzahl(), 0);
    // The row for place -2 remains with 0 pieces after an undo, unlike a refused staging, which
    // never creates it.
    EXPECT_EQ(lager(flightcase), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(flightcase), QStringLiteral("-2 %1 1 0 0 0").arg(flightcase)}));
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 3 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("-2 %1 1 0 0 0").arg(scheinwerfer)}));
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 0 0 0").arg(kabel)}));
    EXPECT_EQ(inhalte(), inhaltVorher());
    klicken(w->Command9);
    warten();

    // Offered again, and staged once.
    bedarfKlicken(3);
    ASSERT_TRUE(w->Command4->isVisible());
    EXPECT_EQ(namen(w->List2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    eintragKlicken(w->List2, QStringLiteral("2"));
    klicken(w->Command29);
    warten();
    // A sum of 10 here would mean that the first staging's cables were still live or had been
    // staged a second time.
    EXPECT_EQ(wert(QStringLiteral("SELECT Sum(Anzahl) FROM Bereitgestelltes WHERE ArtikelID = ? AND gelöscht = False"), {Wert(kabel)}).alsGanzzahl(), 5);
    EXPECT_EQ(lager(kabel).last(), QStringLiteral("-2 %1 1 5 0 0").arg(kabel));
    EXPECT_EQ(inhalte(), inhaltVorher());
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// "Kiste Nr. 2" is staged whole (4 entries) and goes out whole with order n,
// as goods out writes it: every row names the case. Its contents are at the
// customer: no undo of the case's line or of a content line gives anything
// back, and the refusal is told once. Also when another workstation issues
// the case while the undo frame is open.
struct Kundenfall {
    const char* name;
    bool nebenher;   // issued by another workstation right before the undo
    bool alle;       // "Alles rückgängig"; else "Ausgewähltes rückgängig" on the Kabel line
};

class GanzBeimKunden : public Container, public ::testing::WithParamInterface<Kundenfall> {
protected:
    // Writes one issue row for each of the four lines, all naming the case, and puts the order on
    // the container. It uses the global database, so it writes for whichever workstation is active
    // when it is called.
    void ausgegeben()
    {
        ausgabe(n, flightcase, 1, 1, wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste[1])}).alsGanzzahl(), 0,
                kiste[1], person);
        ausgabe(n, scheinwerfer, 1, 1, teil[0], 0, kiste[1], person);
        ausgabe(n, scheinwerfer, 1, 1, teil[1], 0, kiste[1], person);
        ausgabe(n, kabel, 1, 5, 0, 0, kiste[1], person);
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(kiste[1])});
    }
};

TEST_P(GanzBeimKunden, GibtSeinenInhaltNichtZurueck)
{
    const Kundenfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    klicken(w->Command29);
    warten();
    const QStringList gestellt = bereitgestellt();
    ASSERT_EQ(gestellt.size(), 4);
    // Issued before the undo frame opens, so the frame already lists goods that are out. In the
    // other cases the issue comes later, through dazwischen.
    if (!fall.nebenher) ausgegeben();
    int zeile = -1;
    for (int r = 2; r < w->Grid4->zeilen(); ++r)
        if (w->Grid4->text(r, 0).trimmed() == QString::number(kabel)) zeile = r;
    ASSERT_GE(zeile, 2);
    zelleKlicken(w->Grid4, zeile, 6);
    ASSERT_TRUE(w->Frame12->isVisible());
    // The cable row was clicked, yet all four entries of the case are listed.
    ASSERT_EQ(w->Grid5->zeilen(), 2 + 4);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Set up in every case, even when its action does nothing. That way ausgelöst() can show each
    // time that the undo got as far as its write.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        if (fall.nebenher) ausgegeben();
    });
    if (fall.alle) {
        // One answer for four refused entries: a second box would find no answer and count as
        // unexpected.
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
        klicken(w->Command11);
    } else {
        int kabelzeile = -1;
        for (int r = 2; r < w->Grid5->zeilen(); ++r)
            if (w->Grid5->text(r, 7) == QStringLiteral("Kabel")) kabelzeile = r;
        ASSERT_GE(kabelzeile, 2);
        zelleKlicken(w->Grid5, kabelzeile, 7);
        // Two boxes in this order: the question first, then the refusal once the write has been
        // tried.
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
        klicken(w->Command10);
    }
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(bereitgestellt(), gestellt);
    EXPECT_EQ(inhalte(), inhaltVorher());
    EXPECT_EQ(lager(flightcase), (QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(flightcase), QStringLiteral("-2 %1 1 1 0 0").arg(flightcase)}));
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 1 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("-2 %1 1 2 0 0").arg(scheinwerfer)}));
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 5 0 0").arg(kabel)}));
    // The refused entries stay listed.
    EXPECT_EQ(w->Grid5->zeilen(), 2 + 4);
}

INSTANTIATE_TEST_SUITE_P(Container, GanzBeimKunden,
                         ::testing::Values(Kundenfall{"AllesRueckgaengig", false, true}, Kundenfall{"EineInhaltszeile", false, false},
                                           Kundenfall{"AllesRueckgaengigNebenher", true, true},
                                           Kundenfall{"EineInhaltszeileNebenher", true, false}),
                         testumgebung::NachName{});

// "Kiste Nr. 2" was staged whole for another order, went out whole with it
// on 31.05.2022 and came back; that staging's entries stay live. Order n's
// Flightcase line offers it again, and it is staged for n.
TEST_F(Container, EinMitSeinemAuftragZurueckgekehrterContainerWirdWiederAngeboten)
{
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 31, 8)}, {QStringLiteral("bisDatum"), tag(2022, 5, 31, 18)}});
    const long fall = wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste[1])}).alsGanzzahl();
    eintragen(m, flightcase, 1, QStringLiteral(" 802"), kiste[1]);
    eintragen(m, scheinwerfer, 1, QStringLiteral(" 1001"), kiste[1]);
    eintragen(m, scheinwerfer, 1, QStringLiteral(" 1002"), kiste[1]);
    eintragen(m, kabel, 1, QStringLiteral("0"), kiste[1], 5);
    // Makes the entries look like a whole staging from the day before the issue: the case's own
    // line gets source container 0, the contents get the case's number.
    db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET Datum = ?, ausContainerID = IIf(Barcode = ' 802', 0, ?) WHERE AuftragNr = ?"),
                   {tag(2022, 5, 30, 10), Wert(kiste[1]), Wert(m)});
    ausgabe(m, flightcase, 1, 1, fall, 0, kiste[1], person);
    ausgabe(m, scheinwerfer, 1, 1, teil[0], 0, kiste[1], person);
    ausgabe(m, scheinwerfer, 1, 1, teil[1], 0, kiste[1], person);
    ausgabe(m, kabel, 1, 5, 0, 0, kiste[1], person);
    // Everything issued is returned. The entries of order m are left live on purpose, so the case
    // must be offered in spite of them.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl WHERE AuftragID = ?"), {Wert(m)});
    ASSERT_NO_FATAL_FAILURE(kisteWählen(QStringLiteral("2")));
    EXPECT_EQ(namen(w->List2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    klicken(w->Command29);
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // Counted for order n alone, because the four older entries of m name the same container and
    // are live too.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND ContainerID = ? AND gelöscht = False"),
                   {Wert(n), Wert(kiste[1])})
                  .alsGanzzahl(),
              4);
}

// While a whole case's contents stay staged, the case is not offered again.
TEST_F(Container, SolangeSeinInhaltBereitstehtWirdDerContainerNichtAngeboten)
{
    eintragen(n, kabel, 1, QStringLiteral("0"), kiste[1], 5);
    // There is only one entry at this point, so no condition is needed. It marks the cables as
    // staged out of the case, with no entry for the case itself: the contents alone must keep Nr.
    // 2 off the list.
    db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET ausContainerID = ?"), {Wert(kiste[1])});
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List1, QStringLiteral("Kiste"));
    EXPECT_EQ(namen(w->List2), QStringList{QStringLiteral("1")});
}

} // namespace
} // namespace bereitstellentest
