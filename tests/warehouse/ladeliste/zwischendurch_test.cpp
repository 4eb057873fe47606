// The loading-list editor's "OK" against another workstation that acts
// between the choice of the row and the write: the row changed or deleted,
// the article issued meanwhile, the order locked, the position deleted and
// its row taken by another order. Each refuses with its message and writes
// nothing of what it refuses.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "platform/controls/gitter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <functional>
#include <memory>

namespace ladelistentest {
namespace {

using auftragstest::klicken;

// The fixture's rows a step names.
struct Zeilen {
    long c, lichtVorn, scheinwerfer, p5;
};

struct Störfall {
    const char* name;
    // PLATZ2's step, on its own connection.
    std::function<void(const Zeilen&)> schritt;
    const char* neueAnzahl;  // typed for c's "Scheinwerfer" row (2 before)
    int zusatz;              // of the own "Nebelmaschine", into "Licht vorn"
    QString meldung;
    // After "OK": c's "Scheinwerfer" count, the "Nebelmaschine" added to "Licht vorn", its costs.
    int scheinwerferDanach;
    int nebelDanach;
    double kostenDanach;
};

void PrintTo(const Störfall& f, std::ostream* os) { *os << f.name; }

const QString kGeändert = QStringLiteral("Die Zeile der Ladeliste wurde inzwischen an einem anderen Arbeitsplatz "
                                         "geändert oder gelöscht.\rEs wurde nichts gespeichert.");

class Zwischendurch : public MitLadelistenEditor, public ::testing::WithParamInterface<Störfall> {
protected:
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;

    void SetUp() override
    {
        MitLadelistenEditor::SetUp();
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        MitLadelistenEditor::TearDown();
    }
};

TEST_P(Zwischendurch, OK)
{
    const Störfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    wählen(e->Combo1, QStringLiteral("Licht"));
    zeileKlicken(e->Grid1, 2);
    ASSERT_TRUE(e->Frame2->isVisible());
    zeileKlicken(e->Grid4, 2);
    ASSERT_TRUE(e->Frame5->isVisible());
    ASSERT_EQ(e->Label8->text(), QStringLiteral("Licht vorn"));
    e->Text1->selectAll();
    tippen(e->Text1, QString::fromLatin1(fall.neueAnzahl));
    if (fall.zusatz > 0) {
        wählen(e->Combo2, QStringLiteral("Effekte"));
        wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
        zeileKlicken(e->Grid6, 2);
        e->Text2->selectAll();
        tippen(e->Text2, QString::number(fall.zusatz));
    }
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    {
        const Zeilen zeilen{c, lichtVorn, scheinwerfer, p5};
        testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(zeilen); });
        klicken(e->Command3);
        warten();
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    if (!fall.meldung.isEmpty()) EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Ladeliste WHERE AuftragID = ? AND DetaillID = ? AND HerkunftID = 1 "
                                  "AND ArtikelID = ?"),
                   {Wert(c), Wert(lichtVorn), Wert(scheinwerfer)}),
              fall.scheinwerferDanach);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Ladeliste WHERE DetaillID = ? AND HerkunftID = 1 AND ArtikelID = ?"),
                   {Wert(lichtVorn), Wert(nebel)}),
              fall.nebelDanach);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(),
                     fall.kostenDanach);
}

const QString kAusgegeben = QStringLiteral("Von dem Artikel sind bereits  2 Stück ausgegeben!\rDie Reduzierung der "
                                           "Anzahl unter die ausgegebene Menge ist nicht zulässig!");

INSTANTIATE_TEST_SUITE_P(
    Fälle, Zwischendurch,
    ::testing::Values(
        // Nobody in between: 2 becomes 1.
        Störfall{"Ungestört", [](const Zeilen&) {}, "1", 0, QString(), 1, 0, 100},
        // The count moved to 4: the typed 1 is not written over it.
        Störfall{"AnzahlGeändert",
                 [](const Zeilen& t) {
                     core::zustand().Datenbank.ausführen(
                         QStringLiteral("UPDATE Ladeliste SET Anzahl = 4 WHERE AuftragID = ? AND DetaillID = ? AND ArtikelID = ?"),
                         {Wert(t.c), Wert(t.lichtVorn), Wert(t.scheinwerfer)});
                 },
                 "1", 0, kGeändert, 4, 0, 100},
        Störfall{"ZeileGelöscht",
                 [](const Zeilen& t) {
                     core::zustand().Datenbank.ausführen(
                         QStringLiteral("DELETE FROM Ladeliste WHERE AuftragID = ? AND DetaillID = ? AND ArtikelID = ?"),
                         {Wert(t.c), Wert(t.lichtVorn), Wert(t.scheinwerfer)});
                 },
                 "1", 0, kGeändert, 0, 0, 100},
        // Both issued at goods out meanwhile: the reduction to 1 is refused,
        // the addition of 2 of the own stock still goes on.
        Störfall{"InzwischenAusgegeben",
                 [](const Zeilen& t) {
                     auto& db = core::zustand().Datenbank;
                     db.ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = True WHERE AuftragID = ? AND ArtikelID = ?"),
                                  {Wert(t.c), Wert(t.scheinwerfer)});
                     db.ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                                 "gesperrt) VALUES (?, ?, 1, 0, 2, '0')"),
                                  {Wert(t.c), Wert(t.scheinwerfer)});
                 },
                 "1", 2, kAusgegeben, 2, 2, 100},
        // PLATZ2 took the order: nothing is written, its holder is named.
        Störfall{"AuftragGesperrt",
                 [](const Zeilen& t) {
                     core::zustand().Datenbank.ausführen(
                         QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {Wert(t.c)});
                 },
                 "1", 2, auftragstest::kFremd, 2, 0, 100},
        // The position deleted and its row taken by order p5's next booking:
        // nothing is added to that order's position.
        Störfall{"PositionWiederVergeben",
                 [](const Zeilen& t) {
                     core::zustand().Datenbank.ausführen(
                         QStringLiteral("UPDATE Auftragsdetaills SET AuftragID = ?, Artikel = 'Fremd', Kosten = 100 WHERE DetaillID = ?"),
                         {Wert(t.p5), Wert(t.lichtVorn)});
                 },
                 "2", 2,
                 QStringLiteral("Die Auftragsposition wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\r"
                                "Es wurde nichts gespeichert."),
                 2, 0, 100}),
    testumgebung::NachName());

} // namespace
} // namespace ladelistentest
