// Every write of the container window against another workstation that
// changes its target right before the write takes the file's write lock:
// the container deleted, deleted and its row taken by another case, issued
// to an order, its count changed, or locked. A refused write tells why,
// writes nothing and shows what is there now; a change of a count is
// applied as a change.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "platform/controls/gitter.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace containertest {
namespace {

using auftragstest::klicken;

// Besides naming the expected box, this text and the next one steer prüfen: a case whose meldung
// equals one of them also gets the checks that the window is free again. A refusal with another
// text skips those checks.
const QString kFehlt = QStringLiteral("Der Container ist nicht mehr vorhanden.");
const QString kUnterwegs = QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");

// Each value picks one branch of stören. gelöscht, the two wieder values, ausgegeben and gesperrt
// act on the target container, anzahl on its row of "Kabel", quelleNeu on the other container.
// With keine no interference is armed at all.
enum class Störung { keine, gelöscht, wiederAlsRack, wiederGleicherName, ausgegeben, anzahl, gesperrt, quelleNeu };

// One line of a case table, filled by position. An empty meldung, written {}, means that the write
// must go through without a box, so inhalt then shows the written state. With a message, inhalt is
// what the other workstation left behind.
struct Fall {
    std::string name;
    Störung störung;
    QString meldung;        // empty: written, no box
    QStringList inhalt;     // the target's live rows afterwards, "Artikel:Anzahl" by ContainerInhaltID
};

// "Kiste Nr. 1" (own item " 501") holds 4 "Kabel"; "Kiste Nr. 2" (" 502")
// holds 10 "Stativ"; 12 "Stativ" are in stock, among them the item " 601".
class Inzwischen : public MitContainerfenster, public ::testing::WithParamInterface<Fall> {
protected:
    // Row ids, set by SetUp: ziel and andere are ContainerIDs, kabelzeile is the ContainerInhaltID
    // of the 4 "Kabel", stativteil the InventarNr of the item " 601".
    long ziel = 0, andere = 0, stativ = 0, stativteil = 0, kabelzeile = 0;
    // dazwischen is built on *platz2, so platz2 has to outlive it. The order of declaration gives
    // that too, because members are destroyed in reverse order.
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;

    // The base comes first because teil, kabel and gruppe are inherited and used right after it.
    // The figures matter to the tests of the input guard: 12 "Stativ" in stock less 10 in "Kiste
    // Nr. 2" leave 2 free. The second workstation is created last, when the rows are in place.
    void SetUp() override
    {
        MitContainerfenster::SetUp();
        typ(QStringLiteral("Kiste"));
        typ(QStringLiteral("Rack"));
        ziel = container(QStringLiteral("Kiste"), 1, teil[0]);
        andere = container(QStringLiteral("Kiste"), 2, teil[1]);
        kabelzeile = inhalt(ziel, kabel, 4);
        gerät(kabel, QStringLiteral("0"));   // listed in the stock browser
        stativ = mietartikel(QStringLiteral("Stativ"), gruppe);
        stativteil = gerät(stativ, QStringLiteral(" 601"));
        lagerbestand(stativ, 1, 12);
        inhalt(andere, stativ, 10);
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    // Taken down against the order of creation: first the interference that refers to platz2, then
    // the second workstation on Daten.mdb, and the base last.
    void TearDown() override
    {
        dazwischen.reset();
        platz2.reset();
        MitContainerfenster::TearDown();
    }
    // Opens the window and makes "Kiste Nr. 1" the current container through the barcode of its
    // own item. An ASSERT here leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise a test would run on without a target.
    void öffnen()
    {
        ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
        eingabe(w->Text11, QStringLiteral("501"));
        ASSERT_EQ(w->Combo4->currentText().trimmed().left(1), QStringLiteral("1"));
    }
    // What the other workstation does, as it would: nth write from now.
    void störenBeim(int n)
    {
        // Counting starts when this is called, so a test calls it after its preparing steps and
        // before the step under test. An earlier call would let a preparing write use up the
        // count. For keine the pointer stays null, which prüfen relies on.
        const Störung s = GetParam().störung;
        if (s == Störung::keine) return;
        dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, [this, s] { stören(s); }, n);
    }
    void stören(Störung s)
    {
        // Fetched from the global state when the interference runs, not when it is armed.
        auto& db2 = core::zustand().Datenbank;
        // Deleting only sets flags on the container and its contents, so the row with its
        // ContainerID remains. That is what lets the two cases below give the same id to another
        // container.
        const auto löschen = [&] {
            db2.ausführen(QStringLiteral("UPDATE Container SET gelöscht = True WHERE ContainerID = ?"), {Wert(ziel)});
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerID = ?"), {Wert(ziel)});
        };
        switch (s) {
        case Störung::gelöscht:
            löschen();
            break;
        case Störung::wiederAlsRack:
            löschen();
            // The id is the old one, but name and own item are new. The contents stay flagged as
            // deleted, so the new case is empty and the expected rows are none.
            db2.ausführen(QStringLiteral("UPDATE Container SET gelöscht = False, Name = 'Rack', lfdNr = 1, InventarNr = ? WHERE ContainerID = ?"),
                          {Wert(teil[2]), Wert(ziel)});
            break;
        case Störung::wiederGleicherName:
            löschen();
            // The hardest case to notice: ContainerID, name and number are all as the window knows
            // them. What differs is the own item, now teil[2] instead of teil[0].
            db2.ausführen(QStringLiteral("UPDATE Container SET gelöscht = False, InventarNr = ? WHERE ContainerID = ?"), {Wert(teil[2]), Wert(ziel)});
            break;
        case Störung::ausgegeben:
            // Two issue rows on order 40, one for the container's own item and one for the 4
            // "Kabel", both naming ziel as their container. Containerinhalt is not touched, so the
            // contents read afterwards are still there.
            ausgabe(40, kiste, 1, 1, teil[0], 0, ziel, person);
            ausgabe(40, kabel, 1, 4, 0, 0, ziel, person);
            break;
        case Störung::anzahl:
            // A relative change: the 4 "Kabel" become 6. A count packed on top has to start from
            // 6, not from the 4 shown in the window.
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + 2 WHERE ContainerInhaltID = ?"), {Wert(kabelzeile)});
            break;
        case Störung::gesperrt:
            db2.ausführen(QStringLiteral("UPDATE Container SET gesperrt = 'PLATZ2' WHERE ContainerID = ?"), {Wert(ziel)});
            break;
        case Störung::quelleNeu:
            // "Kiste Nr. 2" deleted; a new "Rack" takes its row and gets 10 "Stativ".
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerID = ?"), {Wert(andere)});
            db2.ausführen(QStringLiteral("UPDATE Container SET Name = 'Rack', lfdNr = 1, InventarNr = ? WHERE ContainerID = ?"), {Wert(teil[2]), Wert(andere)});
            // Same ContainerID, same article and same 10 as before, so comparing the count alone
            // would find nothing wrong. Name and own item are what changed.
            inhalt(andere, stativ, 10);
            break;
        case Störung::keine:
            break;
        }
    }
    // The message of the case, if any, answered.
    void erwarteMeldung()
    {
        // Queued before the step under test, since the box comes up in the middle of it. A test
        // that also expects a question queues that one first, in the order in which the boxes
        // appear.
        if (!GetParam().meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, GetParam().meldung);
    }
    // The common end of the parameterised tests: the interference, the boxes, the target's live
    // rows and, after some refusals, the window. Tests add their own checks behind it.
    void prüfen()
    {
        // Null only in the undisturbed case. In the others the interference must really have run;
        // without this check a step that never wrote could pass as a correct refusal.
        if (dazwischen) {
            EXPECT_TRUE(dazwischen->ausgelöst());
        }
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dialoge->unerwartete().empty());
        QStringList z;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Anzahl FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = False "
                                                     "ORDER BY ContainerInhaltID"),
                                      {Wert(ziel)});
        // Anything that is not kabel is written as "Stativ", which is enough because the fixture
        // packs only these two. The order by id puts the "Kabel" row of SetUp first, for example
        // "Kabel:4" and then "Stativ:1".
        for (; !rs.eof(); rs.nächsterDatensatz())
            z << QStringLiteral("%1:%2").arg(rs.feld(0).alsGanzzahl() == kabel ? QStringLiteral("Kabel") : QStringLiteral("Stativ")).arg(rs.feld(1).alsGanzzahl());
        EXPECT_EQ(z, GetParam().inhalt);
        // Limited to these two texts, because after other refusals a frame may rightly stay open:
        // AusAnderemContainer, for instance, reads the list in Grid2 again after its own message.
        if (GetParam().meldung == kFehlt || GetParam().meldung == kUnterwegs) {
            // Refused: the window is free again and no frame is left open.
            EXPECT_TRUE(w->Combo3->isEnabled());
            EXPECT_FALSE(w->Frame10->isVisible());
            EXPECT_FALSE(w->Frame11->isVisible());
            EXPECT_FALSE(w->Frame9->isVisible());
            EXPECT_FALSE(w->Frame6->isVisible());
        }
        // A container that is gone, or whose row now belongs to another case, must not stay
        // selected. One that is out on an order still exists, so nothing is asked of the selection
        // there.
        if (GetParam().meldung == kFehlt) {
            EXPECT_EQ(w->Combo4->currentIndex(), -1);
        }
    }
    // Returns the first row from 2 on whose trimmed cell begins with the text, or -1. Callers have
    // to check the result before they click.
    int zeileVon(platform::controls::Gitter* g, int spalte, const QString& text)
    {
        for (int r = 2; r < g->zeilen(); ++r)
            if (g->text(r, spalte).trimmed().startsWith(text)) return r;
        return -1;
    }
    // Packs by count: choose the group, click the article's line, type the number and press
    // Return. The guard may open instead of a write if more is wanted than is free, so the outcome
    // is left to the caller.
    void zählen(const QString& artikel, const QString& anzahl)
    {
        wählen(w->Combo1, QStringLiteral("Cases"));
        const int r = zeileVon(w->MSFlexGrid1, 1, artikel);
        ASSERT_GE(r, 2);
        zelleKlicken(w->MSFlexGrid1, r, 1);
        ASSERT_TRUE(w->Frame10->isVisible());
        tippen(w->Text5, anzahl);
        QTest::keyClick(w->Text5, Qt::Key_Return);
        warten();
    }
};

// The target's rows when nothing was written: as they were, or gone with the container.
const QStringList kWieVorher{QStringLiteral("Kabel:4")};
// Also the expected state after a successful emptying or deleting, so in those tests it is the
// message, or its absence, that tells success from refusal.
const QStringList kGelöscht{};
// The other workstation's 4 + 2 alone, for a refused change of the count.
const QStringList kUmAnzahl{QStringLiteral("Kabel:6")};

// --- packing a count ---------------------------------------------------------------------------

class PackenNachAnzahl : public Inzwischen {};

TEST_P(PackenNachAnzahl, Kabel)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Armed before zählen, so the choice of group and line must not write: the first write has to
    // be the packing itself.
    störenBeim(1);
    erwarteMeldung();
    ASSERT_NO_FATAL_FAILURE(zählen(QStringLiteral("Kabel"), QStringLiteral("3")));
    prüfen();
}

// Undisturbed, 3 join the 4 in the same row and give 7. A row taken by another case is reported
// like a deleted container, even though its ContainerID exists again.
INSTANTIATE_TEST_SUITE_P(
    Container, PackenNachAnzahl,
    ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:7")}}, Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                      Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                      Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                      Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher},
                      // Another workstation packed 2 more: the 3 come on top.
                      Fall{"Anzahl geändert", Störung::anzahl, {}, {QStringLiteral("Kabel:9")}},
                      // Packing takes no record lock.
                      Fall{"gesperrt", Störung::gesperrt, {}, {QStringLiteral("Kabel:7")}}),
    testumgebung::NachName{});

// --- packing a scanned item ----------------------------------------------------------------------

class PackenPerScan : public Inzwischen {};

TEST_P(PackenPerScan, Stativ)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // The scan marks the barcode as labelled first; the packing is the second write.
    störenBeim(2);
    erwarteMeldung();
    eingabe(w->Text1, QStringLiteral("601"));
    prüfen();
    // prüfen reads the target only. This counts the item's live rows in all containers, so a
    // refused scan that left the item somewhere else would show.
    if (GetParam().meldung.isEmpty())
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = False"), {Wert(stativteil)}), 1);
    else
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = False"), {Wert(stativteil)}), 0);
}

INSTANTIATE_TEST_SUITE_P(Container, PackenPerScan,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:4"), QStringLiteral("Stativ:1")}},
                                           Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                                           Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                                           Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher},
                                           Fall{"gesperrt", Störung::gesperrt, {}, {QStringLiteral("Kabel:4"), QStringLiteral("Stativ:1")}}),
                         testumgebung::NachName{});

// The scanned item itself goes out on an order meanwhile.
TEST_F(MitContainerfenster, EinInzwischenAusgegebenesGeraetWirdNichtGepackt)
{
    typ(QStringLiteral("Kiste"));
    const long ziel = container(QStringLiteral("Kiste"), 1, teil[0]);
    const long stativ = mietartikel(QStringLiteral("Stativ"), gruppe);
    const long nr = gerät(stativ, QStringLiteral(" 601"));
    lagerbestand(stativ, 1, 12);
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    eingabe(w->Text11, QStringLiteral("501"));
    // The second write again, since the scan marks the label first. This time the container stays
    // as it is and the item itself goes out. 12 in stock rule out a shortage as the reason for the
    // refusal.
    testumgebung::Dazwischen dazwischen(platz2, [&] { ausgabe(40, stativ, 1, 1, nr, 0, 0, person); }, 2);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel ist zur Zeit für einen Auftrag unterwegs!"));
    eingabe(w->Text1, QStringLiteral("601"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // Counts deleted rows as well: the container was empty, and the refused scan must not leave
    // even a flagged row.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ?"), {Wert(ziel)}), 0);
}

// --- pieces taken from another container ------------------------------------------------------------

class AusAnderemContainer : public Inzwischen {};

TEST_P(AusAnderemContainer, Stativ)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // 12 in stock, 10 in "Kiste Nr. 2": 2 free; 4 wanted opens the guard.
    ASSERT_NO_FATAL_FAILURE(zählen(QStringLiteral("Stativ"), QStringLiteral("4")));
    ASSERT_TRUE(w->Frame9->isVisible());
    // The click goes near the left edge at half height because a radio button reacts on its
    // indicator and text, not on the whole width of the widget. Option1[1] is the choice to take
    // the missing pieces from another container.
    QTest::mouseClick(w->Option1[1], Qt::LeftButton, {}, QPoint(8, w->Option1[1]->height() / 2));
    klicken(w->Command12);
    warten();
    ASSERT_TRUE(w->Frame11->isVisible());
    ASSERT_EQ(zeilen(w->Grid2), QStringList{QStringLiteral("Kiste Nr. 2|10|%1|Eigenes|0").arg(andere)});
    zelleKlicken(w->Grid2, 2, 0);
    // Proposed is what is missing: 4 wanted less 2 free. After packing the target has 4 in one row
    // and the source 10 - 2 = 8.
    ASSERT_EQ(w->Text6->text(), QStringLiteral("2"));
    // Armed only after the guard and the choice of the source, so that the change falls between
    // what the window shows and the write of Command17.
    störenBeim(1);
    erwarteMeldung();
    klicken(w->Command17);
    warten();
    prüfen();
    // Taken from "Kiste Nr. 2" only when packed.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = False"), {Wert(andere)}),
              GetParam().meldung.isEmpty() ? 8 : 10);
    // The choice is listed again as it is now.
    if (GetParam().störung == Störung::quelleNeu) {
        // The ContainerID in the row is still that of andere, while the name has changed, so the
        // list must have been read again.
        EXPECT_EQ(zeilen(w->Grid2), QStringList{QStringLiteral("Rack Nr. 1|10|%1|Eigenes|0").arg(andere)});
    }
}

INSTANTIATE_TEST_SUITE_P(Container, AusAnderemContainer,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:4"), QStringLiteral("Stativ:4")}},
                                           Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                                           Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher},
                                           // The new case keeps its 10.
                                           Fall{"Quelle neu vergeben", Störung::quelleNeu, QStringLiteral("So viel enthält der gewählte Container nicht!"),
                                                kWieVorher}),
                         testumgebung::NachName{});

// --- the input guard: an item of another container moved into this one ------------------------------

class GeraetUmbuchen : public Inzwischen {};

TEST_P(GeraetUmbuchen, Stativ)
{
    // Added before the window opens. Its id is kept to see at the end whether this very row moved
    // to the target.
    const long zeile = inhalt(andere, stativ, 1, stativteil);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // The scan marks the barcode as labelled; the guard opens for the item in "Kiste Nr. 2".
    eingabe(w->Text1, QStringLiteral("601"));
    ASSERT_TRUE(w->Frame9->isVisible());
    QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
    // The scan has already marked the label, so the first write from here is the move.
    // PackenPerScan arms before the scan and therefore counts to 2.
    störenBeim(1);
    erwarteMeldung();
    klicken(w->Command12);
    warten();
    prüfen();
    // The move changes the ContainerID of the existing row and creates no second one. After a
    // refusal the row still belongs to "Kiste Nr. 2".
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Containerinhalt WHERE ContainerInhaltID = ?"), {Wert(zeile)}),
              GetParam().meldung.isEmpty() ? ziel : andere);
}

INSTANTIATE_TEST_SUITE_P(Container, GeraetUmbuchen,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:4"), QStringLiteral("Stativ:1")}},
                                           Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                                           Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                                           Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher}),
                         testumgebung::NachName{});

// --- the input guard: only what is free --------------------------------------------------------------

class NurDasFreie : public Inzwischen {};

TEST_P(NurDasFreie, Stativ)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(zählen(QStringLiteral("Stativ"), QStringLiteral("4")));
    ASSERT_TRUE(w->Frame9->isVisible());
    // What Option1[0] offers depends on why the guard opened: here the 2 free pieces of 12 - 10,
    // in GeraetUmbuchen the move of the item. The text check makes sure that the right guard is
    // open.
    ASSERT_EQ(w->Option1[0]->text(), QStringLiteral("Ich gebe nur insgesamt  2 Stück aus."));
    QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
    störenBeim(1);
    erwarteMeldung();
    klicken(w->Command12);
    warten();
    prüfen();
}

INSTANTIATE_TEST_SUITE_P(Container, NurDasFreie,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:4"), QStringLiteral("Stativ:2")}},
                                           Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                                           Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher}),
                         testumgebung::NachName{});

// --- the count editor ------------------------------------------------------------------------------

class Zaehler : public Inzwischen {};

TEST_P(Zaehler, KabelAufSechs)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    zelleKlicken(w->Grid1, 3, 3);
    ASSERT_TRUE(w->Text8->isVisible());
    ASSERT_EQ(w->Text8->text(), QStringLiteral("4"));
    störenBeim(1);
    // The question is answered before the write is tried, so it is queued ahead of the refusal.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung speichern?"));
    erwarteMeldung();
    // The editor takes a new total, not an addition. In the case anzahl the other workstation has
    // made it 4 + 2 = 6 as well, so there the refusal shows in the message; adding the difference
    // of 2 on top would give 8.
    w->Text8->setText(QStringLiteral("6"));
    QTest::keyClick(w->Text8, Qt::Key_Return);
    warten();
    prüfen();
}

INSTANTIATE_TEST_SUITE_P(
    Container, Zaehler,
    ::testing::Values(Fall{"ungestört", Störung::keine, {}, {QStringLiteral("Kabel:6")}}, Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                      // The same count in the new case's row passes no more.
                      Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                      Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                      Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher},
                      Fall{"Anzahl geändert", Störung::anzahl, QStringLiteral("Die Anzahl im Container wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                           kUmAnzahl}),
    testumgebung::NachName{});

// --- unpacking --------------------------------------------------------------------------------------

// The target also holds the item " 601".
class Auspacken : public Inzwischen {
protected:
    // Adds the item after the rows of the base fixture, so it comes second in prüfen. A successful
    // unpacking takes it out again and leaves kWieVorher, the "Kabel" alone.
    void SetUp() override
    {
        Inzwischen::SetUp();
        inhalt(ziel, stativ, 1, stativteil);
    }
    void entnahmeÖffnen()
    {
        const int r = zeileVon(w->Grid1, 0, QStringLiteral("Stativ"));
        // Contents start at row 3 of Grid1, where Zaehler clicks the "Kabel". The check also
        // catches the -1 of a failed search.
        ASSERT_GE(r, 3);
        zelleKlicken(w->Grid1, r, 0);
        ASSERT_TRUE(w->Frame6->isVisible());
    }
};

class AuspackenEinzeln : public Auspacken {};

TEST_P(AuspackenEinzeln, ScanImRahmen)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    // Unpacking by scan reaches the container with its first write; packing by scan needs the
    // second.
    störenBeim(1);
    erwarteMeldung();
    eingabe(w->Text9, QStringLiteral("601"));
    prüfen();
}

class AuspackenAlle : public Auspacken {};

TEST_P(AuspackenAlle, Knopf)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(entnahmeÖffnen());
    störenBeim(1);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich alle auspacken?"));
    erwarteMeldung();
    klicken(w->Command14);
    warten();
    prüfen();
}

class AuspackenPerScan : public Auspacken {};

TEST_P(AuspackenPerScan, Containerfeld)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    störenBeim(1);
    erwarteMeldung();
    // The same item unpacked straight from the window, without opening Frame6 first.
    eingabe(w->Text2, QStringLiteral("601"));
    prüfen();
}

// The item's row stays where another workstation's change left it.
const QStringList kMitStativ{QStringLiteral("Kabel:4"), QStringLiteral("Stativ:1")};
// Shared by the three ways of unpacking, which must all end alike. It copies the constants while
// the program starts, so they have to be defined above it in this file: initialisation follows the
// order of definition.
const auto kAuspackFälle =
    ::testing::Values(Fall{"ungestört", Störung::keine, {}, kWieVorher}, Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                      Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                      Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                      Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kMitStativ},
                      Fall{"gesperrt", Störung::gesperrt, {}, kWieVorher});
INSTANTIATE_TEST_SUITE_P(Container, AuspackenEinzeln, kAuspackFälle, testumgebung::NachName{});
INSTANTIATE_TEST_SUITE_P(Container, AuspackenAlle, kAuspackFälle, testumgebung::NachName{});
INSTANTIATE_TEST_SUITE_P(Container, AuspackenPerScan, kAuspackFälle, testumgebung::NachName{});

// --- emptying and deleting the container ------------------------------------------------------------

class Leeren : public Inzwischen {};

TEST_P(Leeren, Menue)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    störenBeim(1);
    // Confirms the emptying and comes before any refusal. The interference follows later, at the
    // write, so this box appears in every case.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Funktion entleert den Container\nKiste 1.\nEine Kontrolle des Inhaltes findet "
                                                          "nicht statt.\nDer Container bleibt erhalten."));
    erwarteMeldung();
    menü(w->ContainerAuspacken);
    prüfen();
}

INSTANTIATE_TEST_SUITE_P(Container, Leeren,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, kGelöscht}, Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                                           Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                                           Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, kWieVorher}),
                         testumgebung::NachName{});

class Loeschen : public Inzwischen {};

TEST_P(Loeschen, Menue)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    störenBeim(1);
    // Two confirmations, the first because the 4 "Kabel" are still inside, then the refusal if
    // there is one.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist nicht leer !\nWenn Sie fortfahren werden diese Artikel freigegeben!"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Container wirklich löschen ?"));
    erwarteMeldung();
    menü(w->ContainerLöschen);
    prüfen();
    // The case stays unless it was deleted here; a new case in its row stays that case.
    const Störung s = GetParam().störung;
    // Name, number and own item of the row that must survive. For wiederGleicherName just the item
    // tells the new case from the one that was to be deleted.
    const QString rest = s == Störung::wiederAlsRack ? QStringLiteral("Rack 1 %1").arg(teil[2])
                         : s == Störung::wiederGleicherName ? QStringLiteral("Kiste 1 %1").arg(teil[2])
                                                            : QStringLiteral("Kiste 1 %1").arg(teil[0]);
    // Deleted here or by the other workstation, the list is the same: only "Kiste 2" is left.
    if (s == Störung::keine || s == Störung::gelöscht)
        EXPECT_EQ(container(), QStringList{QStringLiteral("Kiste 2 %1").arg(teil[1])});
    else
        EXPECT_EQ(container(), (QStringList{rest, QStringLiteral("Kiste 2 %1").arg(teil[1])}));
}

INSTANTIATE_TEST_SUITE_P(
    Container, Loeschen,
    ::testing::Values(Fall{"ungestört", Störung::keine, {}, kGelöscht}, Fall{"gelöscht", Störung::gelöscht, kFehlt, kGelöscht},
                      Fall{"wieder als Rack", Störung::wiederAlsRack, kFehlt, kGelöscht},
                      Fall{"wieder mit gleichem Namen", Störung::wiederGleicherName, kFehlt, kGelöscht},
                      Fall{"ausgegeben", Störung::ausgegeben, QStringLiteral("Der Container ist auf einem Auftrag unterwegs und kann nicht gelöscht werden!"),
                           kWieVorher}),
    testumgebung::NachName{});

} // namespace
} // namespace containertest
