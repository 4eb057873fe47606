// The staging window's writes against another workstation that changes
// their target right before the write takes the file's write lock, the
// count frame that keeps its own place and container, and a staged case
// undone line by line.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"
#include "../../support/faelle.h"

#include "platform/controls/gitter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace bereitstellentest {
namespace {

using auftragstest::klicken;

const QString kFehlt = QStringLiteral("Der Container ist nicht mehr vorhanden.");
const QString kUnterwegs = QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");

enum class Störung { keine, gelöscht, wiederverwendet, ausgegeben, anzahl, gesperrt, umgepackt };

struct Fall {
    std::string name;
    Störung störung;
    QString meldung;        // empty: staged, no box
    int kabelInKiste;       // the case's live "Kabel" afterwards (0: no live row)
    bool gebucht;           // a new entry for the count
};

// "Kiste" Nr. 1 (own item " 801") is staged for order n and holds 4 "Kabel".
template <class Fälle>
class InzwischenMit : public MitBereitstellen, public ::testing::WithParamInterface<Fälle> {
protected:
    long flightcase = 0, kiste = 0, kistenInhalt = 0, fremdesTeil = 0;
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;

    void SetUp() override
    {
        MitBereitstellen::SetUp();
        flightcase = mietartikel(QStringLiteral("Flightcase"), licht);
        typ(QStringLiteral("Kiste"));
        typ(QStringLiteral("Rack"));
        kiste = container(QStringLiteral("Kiste"), 1, gerät(flightcase, QStringLiteral(" 801")), flightcase);
        fremdesTeil = gerät(flightcase, QStringLiteral(" 809"));
        kistenInhalt = inhalt(kiste, kabel, 4);
        eintragen(n, flightcase, 1, QStringLiteral(" 801"), kiste);
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        dazwischen.reset();
        platz2.reset();
        MitBereitstellen::TearDown();
    }
    void störenBeim(int n)
    {
        const Störung s = this->GetParam().störung;
        if (s != Störung::keine) dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, [this, s] { stören(s); }, n);
    }
    void stören(Störung s)
    {
        auto& db2 = core::zustand().Datenbank;
        // Undone at the other workstation and deleted there.
        const auto löschen = [&] {
            db2.ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ContainerID = ?"), {Wert(kiste)});
            db2.ausführen(QStringLiteral("UPDATE Container SET gelöscht = True WHERE ContainerID = ?"), {Wert(kiste)});
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerID = ?"), {Wert(kiste)});
        };
        switch (s) {
        case Störung::gelöscht:
            löschen();
            break;
        case Störung::wiederverwendet:
            // A new "Rack" in the row, staged for this order too.
            löschen();
            db2.ausführen(QStringLiteral("UPDATE Container SET gelöscht = False, Name = 'Rack', InventarNr = ? WHERE ContainerID = ?"),
                          {Wert(fremdesTeil), Wert(kiste)});
            eintragen(n, flightcase, 1, QStringLiteral(" 809"), kiste);
            break;
        case Störung::ausgegeben:
            ausgabe(40, flightcase, 1, 1, wert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"), {Wert(kiste)}).alsGanzzahl(), 0, kiste,
                    person);
            break;
        case Störung::anzahl:
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + 2 WHERE ContainerInhaltID = ?"), {Wert(kistenInhalt)});
            break;
        case Störung::umgepackt:
            // Deleted there with its stagings left, and a new "Rack" with 6 "Kabel" in the row.
            db2.ausführen(QStringLiteral("UPDATE Container SET Name = 'Rack', InventarNr = ? WHERE ContainerID = ?"), {Wert(fremdesTeil), Wert(kiste)});
            db2.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerID = ?"), {Wert(kiste)});
            inhalt(kiste, kabel, 6);
            break;
        case Störung::gesperrt:
            db2.ausführen(QStringLiteral("UPDATE Container SET gesperrt = 'PLATZ2' WHERE ContainerID = ?"), {Wert(kiste)});
            break;
        case Störung::keine:
            break;
        }
    }
    long long kabelInKiste()
    {
        return wert(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND gelöscht = False"),
                    {Wert(kiste), Wert(kabel)})
            .alsGanzzahl();
    }
    long long kabelEinträge()
    {
        return wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE ArtikelID = ? AND gelöscht = False"), {Wert(kabel)}).alsGanzzahl();
    }
};

using Inzwischen = InzwischenMit<Fall>;

// The count frame packs 3 "Kabel" of Halle A into the staged case.
class ZaehlenInDenContainer : public Inzwischen {};

TEST_P(ZaehlenInDenContainer, DreiKabel)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    ASSERT_EQ(w->Label5->text(), QStringLiteral("Kiste Nr. 1"));
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("3"));
    störenBeim(1);
    if (!GetParam().meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, GetParam().meldung);
    taste(w->Text2, Qt::Key_Return);
    if (dazwischen) {
            EXPECT_TRUE(dazwischen->ausgelöst());
        }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(kabelInKiste(), GetParam().kabelInKiste);
    EXPECT_EQ(kabelEinträge(), GetParam().gebucht ? 1 : 0);
    // Nothing taken from Halle A unless staged.
    EXPECT_EQ(lager(kabel).first(), QStringLiteral("%1 %2 1 %3 0 0").arg(hA).arg(kabel).arg(GetParam().gebucht ? 2 : 5));
    if (!GetParam().meldung.isEmpty()) {
        // The frame holds a case that is gone or out: it closes, and the lists show what is there now.
        EXPECT_FALSE(w->Frame8->isVisible());
        EXPECT_TRUE(w->Text1->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Bereitstellen, ZaehlenInDenContainer,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, 7, true}, Fall{"gelöscht", Störung::gelöscht, kFehlt, 0, false},
                                           Fall{"wiederverwendet", Störung::wiederverwendet, kFehlt, 0, false},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, 4, false},
                                           // Packed meanwhile: the 3 come on top of 6.
                                           Fall{"Anzahl geändert", Störung::anzahl, {}, 9, true},
                                           // No staging takes a record lock on a container.
                                           Fall{"gesperrt", Störung::gesperrt, {}, 7, true}),
                         testumgebung::NachName{});

// 3 "Kabel" counted into the staged case are undone in "Bereitstellung
// rückgängig machen"; meanwhile another workstation changes the case.
struct Rücknahmefall {
    std::string name;
    Störung störung;
    QString meldung;   // empty: no box
    int kabelInKiste;  // live "Kabel" in the case's row afterwards
    int halleA;        // "Kabel" in Halle A afterwards
    int einträge;      // live "Kabel" entries afterwards
};

class RueckgaengigAusDemContainer : public InzwischenMit<Rücknahmefall> {};

TEST_P(RueckgaengigAusDemContainer, DreiKabel)
{
    const Rücknahmefall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    bedarfKlicken(3);
    ASSERT_TRUE(w->Frame8->isVisible());
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    ASSERT_EQ(kabelInKiste(), 7);
    int zeile = -1;
    for (int r = 2; r < w->Grid4->zeilen(); ++r)
        if (w->Grid4->text(r, 0).trimmed() == QString::number(kabel)) zeile = r;
    ASSERT_GE(zeile, 2);
    zelleKlicken(w->Grid4, zeile, 6);
    ASSERT_TRUE(w->Frame12->isVisible());
    ASSERT_EQ(w->Grid5->text(2, 7), QStringLiteral("Kabel"));
    zelleKlicken(w->Grid5, 2, 7);
    störenBeim(1);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"));
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klicken(w->Command10);
    warten();
    if (dazwischen) {
        EXPECT_TRUE(dazwischen->ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(kabelInKiste(), fall.kabelInKiste);
    EXPECT_EQ(kabelEinträge(), fall.einträge);
    EXPECT_EQ(lager(kabel).first(), QStringLiteral("%1 %2 1 %3 0 0").arg(hA).arg(kabel).arg(fall.halleA));
    EXPECT_EQ(lager(kabel).last(), QStringLiteral("-2 %1 1 %2 0 0").arg(kabel).arg(fall.halleA == 5 ? 0 : 3));
    // A refused entry stays listed.
    EXPECT_EQ(w->Grid5->zeilen(), fall.einträge == 1 ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(Bereitstellen, RueckgaengigAusDemContainer,
                         ::testing::Values(Rücknahmefall{"ungestört", Störung::keine, {}, 4, 5, 0},
                                           // Undone with the case there: nothing is given back twice.
                                           Rücknahmefall{"gelöscht", Störung::gelöscht, {}, 0, 2, 0},
                                           Rücknahmefall{"wiederverwendet", Störung::wiederverwendet, {}, 0, 2, 0},
                                           // The new case keeps its 6; the 3 go back to Halle A.
                                           Rücknahmefall{"umgepackt", Störung::umgepackt, {}, 6, 5, 0},
                                           Rücknahmefall{"ausgegeben", Störung::ausgegeben, kUnterwegs, 7, 2, 1},
                                           // Packed meanwhile: the 3 come out of 9.
                                           Rücknahmefall{"Anzahl geändert", Störung::anzahl, {}, 6, 5, 0},
                                           Rücknahmefall{"gesperrt", Störung::gesperrt, {}, 4, 5, 0}),
                         testumgebung::NachName{});

// The case is staged whole from its Flightcase line; meanwhile another
// workstation deletes it, deletes it and a new case takes its row, or issues it.
class GanzerContainer : public Inzwischen {};

TEST_P(GanzerContainer, KisteZwei)
{
    // Kiste Nr. 1 is not staged here.
    db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True"));
    const long kiste2 = container(QStringLiteral("Kiste"), 2, gerät(flightcase, QStringLiteral(" 802")), flightcase);
    inhalt(kiste2, kabel, 5);
    const long pKiste = position(n, bühne, QStringLiteral("Flightcase"));
    ladeliste(n, pKiste, flightcase, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    artikellager(hA, flightcase, 1, 2);
    kiste = kiste2;
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_EQ(bedarf().mid(1, 1), QStringList{QStringLiteral(" 1|Flightcase|Halle A")});
    bedarfKlicken(3);
    ASSERT_TRUE(w->Command4->isVisible());
    ASSERT_EQ(namen(w->List2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    eintragKlicken(w->List2, QStringLiteral("2"));
    störenBeim(1);
    if (!GetParam().meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, GetParam().meldung);
    klicken(w->Command29);
    warten();
    if (dazwischen) {
        EXPECT_TRUE(dazwischen->ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE ContainerID = ? AND gelöscht = False AND Barcode = ' 802'"), {Wert(kiste2)})
                  .alsGanzzahl(),
              GetParam().gebucht ? 1 : 0);
    EXPECT_EQ(kabelEinträge(), GetParam().gebucht ? 1 : 0);
    if (!GetParam().meldung.isEmpty()) {
        // Refused: the free cases as they are now; the deleted or issued one is offered no more.
        EXPECT_EQ(namen(w->List2), QStringList{QStringLiteral("1")});
    }
}

INSTANTIATE_TEST_SUITE_P(Bereitstellen, GanzerContainer,
                         ::testing::Values(Fall{"ungestört", Störung::keine, {}, 5, true}, Fall{"gelöscht", Störung::gelöscht, kFehlt, 0, false},
                                           Fall{"wiederverwendet", Störung::wiederverwendet, kFehlt, 0, false},
                                           Fall{"ausgegeben", Störung::ausgegeben, kUnterwegs, 5, false}),
                         testumgebung::NachName{});

// A scan of " 1001" (Scheinwerfer, 3 in Halle A): meanwhile another
// workstation stages the item for the order, or takes Halle A's pieces.
struct Scanfall {
    std::string name;
    int störung;   // 0 none, 1 staged meanwhile, 2 place emptied
    QString meldung;
    int einträge;  // live entries of the item afterwards
    QString halleA;
};

class ScanInzwischen : public MitBereitstellen, public ::testing::WithParamInterface<Scanfall> {};

TEST_P(ScanInzwischen, Scheinwerfer)
{
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;
    const int s = GetParam().störung;
    if (s != 0)
        dazwischen = std::make_unique<testumgebung::Dazwischen>(platz2, [&] {
            if (s == 1)
                eintragen(n, scheinwerfer, 1, QStringLiteral(" 1001"));
            else
                core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = 0 WHERE LagerID = ? AND ArtikelID = ?"),
                                                    {Wert(hA), Wert(scheinwerfer)});
        });
    if (!GetParam().meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, GetParam().meldung);
    scannen(QStringLiteral("1001"));
    if (dazwischen) {
        EXPECT_TRUE(dazwischen->ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE Barcode = ' 1001' AND gelöscht = False")).alsGanzzahl(), GetParam().einträge);
    EXPECT_EQ(lager(scheinwerfer).first(), GetParam().halleA.arg(hA).arg(scheinwerfer));
}

INSTANTIATE_TEST_SUITE_P(Bereitstellen, ScanInzwischen,
                         ::testing::Values(Scanfall{"ungestört", 0, {}, 1, QStringLiteral("%1 %2 1 2 0 0")},
                                           Scanfall{"inzwischen bereitgestellt", 1, QStringLiteral("Dieses Gerät ist bereits bereitgestellt!"), 1,
                                                    QStringLiteral("%1 %2 1 3 0 0")},
                                           Scanfall{"Lagerort geleert", 2,
                                                    QStringLiteral("Lagerort Halle A enthält 0 Stück: 1 Stück können nicht bereitgestellt werden!"), 0,
                                                    QStringLiteral("%1 %2 1 0 0 0")}),
                         testumgebung::NachName{});

// "Lagerort wählen" waits for a scan of " 1001" (in Halle A and Halle B);
// meanwhile the count frame of "Kabel, Halle B" opens, the question is
// answered with Halle A, then 4 are counted: they come from Halle B.
TEST_F(MitBereitstellen, DerZaehlrahmenBuchtVonSeinemLagerort)
{
    artikellager(hB, scheinwerfer, 1, 1);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_EQ(bedarf().mid(1, 2), (QStringList{QStringLiteral(" 5|Kabel|Halle A"), QStringLiteral(" 10|Kabel|Halle B")}));
    währendDesWartens(w->Frame10, [&] {
        bedarfKlicken(4);
        ASSERT_TRUE(w->Frame8->isVisible());
        EXPECT_EQ(w->Label4->text(), QStringLiteral("Halle B"));
        eintragKlicken(w->List4, QStringLiteral("Halle A"));
        klicken(w->Command6);
    });
    scannen(QStringLiteral("1001"));
    ASSERT_TRUE(w->Frame8->isVisible());
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("4"));
    klicken(w->Command2);
    warten();
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(bereitgestellt(), (QStringList{QStringLiteral("1 %1 %2 %3 1 0 %4 ' 1001' %5 0").arg(n).arg(pLicht).arg(scheinwerfer).arg(hA).arg(person),
                                             QStringLiteral("4 %1 %2 %3 1 0 %4 '0' %5 0").arg(n).arg(pKabel).arg(kabel).arg(hB).arg(person)}));
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 5 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 8 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 4 0 0").arg(kabel)}));
    EXPECT_TRUE(dialoge->unerwartete().empty());
}

// "AL-7" is staged already and lies in Halle A and Halle B: its scan waits in
// "Lagerort wählen". Meanwhile Halle B is marked there, the line "Flightcase,
// Halle A" opens the container frame and "Kiste Nr. 2" (5 "Kabel") is
// chosen; the question's OK ends the scan as a double one. "Bereitstellen"
// then books the case and its cables from Halle A.
TEST_F(MitBereitstellen, DerContainerrahmenBuchtVonSeinerZeile)
{
    const long flightcase = mietartikel(QStringLiteral("Flightcase"), licht);
    typ(QStringLiteral("Kiste"));
    const long kiste = container(QStringLiteral("Kiste"), 2, gerät(flightcase, QStringLiteral(" 802")), flightcase);
    inhalt(kiste, kabel, 5);
    const long pKiste = position(n, bühne, QStringLiteral("Flightcase"));
    ladeliste(n, pKiste, flightcase, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    artikellager(hA, flightcase, 1, 1);
    artikellager(hB, flightcase, 1, 1);
    artikellager(hB, scheinwerfer, 1, 1);
    eintragen(n, scheinwerfer, 1, QStringLiteral("AL-7"));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_EQ(bedarf().mid(1, 2), (QStringList{QStringLiteral(" 1|Flightcase|Halle A"), QStringLiteral(" 1|Flightcase|Halle B")}));
    währendDesWartens(w->Frame10, [&] {
        eintragKlicken(w->List4, QStringLiteral("Halle B"));
        bedarfKlicken(3);
        ASSERT_TRUE(w->Command4->isVisible());
        eintragKlicken(w->List2, QStringLiteral("2"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist bereits bereitgestellt!"));
        klicken(w->Command6);
    });
    scannen(QStringLiteral("AL-7"));
    ASSERT_TRUE(w->Command29->isEnabled());
    klicken(w->Command29);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_EQ(bereitgestellt().mid(1), (QStringList{QStringLiteral("1 %1 %2 %3 1 %4 %5 ' 802' %6 0").arg(n).arg(pKiste).arg(flightcase).arg(kiste).arg(hA).arg(person),
                                                    QStringLiteral("5 %1 %2 %3 1 %4 %5 '0' %6 0").arg(n).arg(pKiste).arg(kabel).arg(kiste).arg(hA).arg(person)}));
    EXPECT_EQ(lager(flightcase), (QStringList{QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(flightcase), QStringLiteral("%1 %2 1 1 0 0").arg(hB).arg(flightcase),
                                              QStringLiteral("-2 %1 1 1 0 0").arg(flightcase)}));
    EXPECT_EQ(lager(kabel), (QStringList{QStringLiteral("%1 %2 1 0 0 0").arg(hA).arg(kabel), QStringLiteral("%1 %2 1 12 0 0").arg(hB).arg(kabel),
                                         QStringLiteral("-2 %1 1 5 0 0").arg(kabel)}));
}

// The label of Halle A, then " 1001" (Halle A 3, Halle B 1), which two
// positions need: "Bereich wählen" waits. Meanwhile the staged list's undo
// frame is opened and closed; the demand grid stays locked, so a click on
// "Kabel, Halle B" opens nothing, and the scan stages from Halle A.
TEST_F(MitBereitstellen, DieRueckgaengigListeGibtDasFensterWaehrendDerBereichsfrageNichtFrei)
{
    artikellager(hB, scheinwerfer, 1, 1);
    const long pFoyer = position(n, foyer, QStringLiteral("Scheinwerfer"));
    ladeliste(n, pFoyer, scheinwerfer, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    eintragen(n, gaffa, 22, QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    ASSERT_EQ(bedarf().mid(1, 2), (QStringList{QStringLiteral(" 5|Kabel|Halle A"), QStringLiteral(" 10|Kabel|Halle B")}));
    scannen(QStringLiteral("L%1").arg(hA));
    währendDesWartens(w->Frame11, [&] {
        zelleKlicken(w->Grid4, 2, 6);
        ASSERT_TRUE(w->Frame12->isVisible());
        klicken(w->Command9);
        EXPECT_FALSE(w->Grid1->isEnabled());
        bedarfKlicken(4);
        EXPECT_FALSE(w->Frame8->isVisible());
        if (w->Frame8->isVisible()) klicken(w->Command3);
        eintragKlicken(w->List5, QStringLiteral("Bühne"));
        klicken(w->Command8);
    });
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge->unerwartete().empty());
    EXPECT_TRUE(w->Grid1->isEnabled());
    EXPECT_EQ(bereitgestellt().last(), QStringLiteral("1 %1 %2 %3 1 0 %4 ' 1001' %5 0").arg(n).arg(pLicht).arg(scheinwerfer).arg(hA).arg(person));
    EXPECT_EQ(lager(scheinwerfer), (QStringList{QStringLiteral("%1 %2 1 2 0 0").arg(hA).arg(scheinwerfer), QStringLiteral("%1 %2 1 1 0 0").arg(hB).arg(scheinwerfer),
                                                QStringLiteral("-2 %1 1 1 0 0").arg(scheinwerfer)}));
}

// The count frame keeps the container it was opened with, though the list's
// entry is reset meanwhile.
TEST_F(MitBereitstellen, DerZaehlrahmenPacktInSeinenContainer)
{
    const long flightcase = mietartikel(QStringLiteral("Flightcase"), licht);
    typ(QStringLiteral("Kiste"));
    const long kiste = container(QStringLiteral("Kiste"), 1, gerät(flightcase, QStringLiteral(" 801")), flightcase);
    eintragen(n, flightcase, 1, QStringLiteral(" 801"), kiste);
    ASSERT_NO_FATAL_FAILURE(öffnenFür(n));
    eintragKlicken(w->List3, QStringLiteral("Kiste Nr. 1"));
    bedarfKlicken(3);
    ASSERT_EQ(w->Label5->text(), QStringLiteral("Kiste Nr. 1"));
    // "Auswahl Zurücksetzen" while the frame is open.
    klicken(w->Command1);
    warten();
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("2"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_EQ(bereitgestellt().last(), QStringLiteral("2 %1 %2 %3 1 %4 %5 '0' %6 0").arg(n).arg(pKabel).arg(kabel).arg(kiste).arg(hA).arg(person));
    EXPECT_EQ(inhalte(), QStringList{QStringLiteral("%1 %2 0 2 0").arg(kiste).arg(kabel)});
}

} // namespace
} // namespace bereitstellentest
