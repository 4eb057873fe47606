// "Alles zurück" against a second workstation that writes between the click
// and the booking: a partial return, a further issue, a deletion of the
// order, the case or an item gone out with another order meanwhile. The
// booking takes back what is out on this order when it writes, no more and
// no less, and leaves what belongs to another order alone.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "support/faelle.h"

#include <QPushButton>
#include <algorithm>
#include <functional>
#include <optional>

namespace eingangstest {
namespace {

// Order n has out: 4 cables loose, spotlight 1001, and "Kiste" Nr. 5 with 2
// cables in it.
class AllesZurückNebenher : public MitWareneingang {
public:
    using MitWareneingang::ausgeben;
    using MitWareneingang::berg;
    using MitWareneingang::kabel;
    using MitWareneingang::n;
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long m = 0;
    long kiste = 0;
    long fall = 0;       // the case's item, barcode " 3001"
    long container = 0;  // "Kiste" Nr. 5
    long long zKabel = 0, zTeil = 0, zFall = 0, zImFall = 0;

    static platform::db::Verbindung& zweite() { return core::zustand().Datenbank; }

    void SetUp() override
    {
        MitWareneingang::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 2, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 4, 18)}});
        kiste = mietartikel(QStringLiteral("Transportkiste"), true);
        fall = gerät(kiste, QStringLiteral(" 3001"));
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), Wert(fall)},
                                                                            {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                            {QStringLiteral("lfdNr"), 5},
                                                                            {QStringLiteral("AuftragID"), Wert(n)},
                                                                            {QStringLiteral("gelöscht"), false}}));
        zKabel = ausgeben(kabel, 1, 4);
        zTeil = ausgeben(scheinwerfer, 1, 1, teil[0]);
        zFall = ausgeben(kiste, 1, 1, fall, 0, container);
        zImFall = ausgeben(kabel, 1, 2, 0, 0, container);
    }
    void TearDown() override
    {
        platz2.reset();
        MitWareneingang::TearDown();
    }
};

struct Fall {
    const char* name;
    // What the other workstation writes, as its own booking would.
    std::function<void(AllesZurückNebenher&)> schritt;
    // The movements back that this "Alles zurück" logs, sorted:
    // "ArtikelID|HerkunftID|LieferantID|Anzahl|InventarNr" with K for the
    // cable, S for the spotlight item, C for the case's item.
    QStringList bewegungen;
    // Of cables (loose and in the case) on order n: issued and back afterwards.
    long long kabelAusgegeben;
    // The order the case is out with afterwards (0: at home), and the order
    // of spotlight 1001's row.
    bool kisteBeiM;
    bool teilBeiM;
};

class AllesZurückFall : public AllesZurückNebenher, public ::testing::WithParamInterface<Fall> {};

TEST_P(AllesZurückFall, NimmtZurückWasBeimSchreibenDraussenIst)
{
    const Fall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    testumgebung::Dazwischen dazwischen(*platz2, [&] { f.schritt(*this); });
    klicken(w->Command11);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge->angezeigt().empty());

    QStringList erwartet;
    for (QString b : f.bewegungen)
        erwartet << b.replace(QLatin1Char('K'), QString::number(kabel))
                        .replace(QLatin1Char('S'), QString::number(scheinwerfer))
                        .replace(QLatin1Char('C'), QString::number(kiste))
                        .replace(QStringLiteral("#T"), QString::number(teil[0]))
                        .replace(QStringLiteral("#F"), QString::number(fall));
    QStringList gebucht = bewegungen();
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(gebucht.begin(), gebucht.end());
    EXPECT_EQ(gebucht, erwartet);

    // Nothing of order n is out any more, and every cable issued is back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND Anzahl > Nz(Anzahlzurück, 0)"), {Wert(n)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(kabel)}),
              f.kabelAusgegeben);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahlzurück), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ?"),
                   {Wert(n), Wert(kabel)}),
              f.kabelAusgegeben);
    // What belongs to order m is untouched: out, nothing back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(container)}), f.kisteBeiM ? m : 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND Anzahlzurück > 0"), {Wert(m)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ?"), {Wert(m), Wert(teil[0])}),
              f.teilBeiM ? 1 : 0);
    EXPECT_TRUE(bewegungen(m).isEmpty());
}

const QStringList kAlles{QStringLiteral("K|1|0|4|0"), QStringLiteral("S|1|0|1|#T"), QStringLiteral("C|1|0|1|#F"), QStringLiteral("K|1|0|2|0")};

INSTANTIATE_TEST_SUITE_P(
    Eingang, AllesZurückFall,
    ::testing::Values(
        Fall{"OhneStoerung", [](AllesZurückNebenher&) {}, kAlles, 6, false, false},
        // Two of the loose cables were counted back meanwhile: the rest, 2, comes back now.
        Fall{"TeilweiseZurueckgebucht",
             [](AllesZurückNebenher& t) {
                 t.zweite().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 2, Personal = ? WHERE rowid = ?"),
                                      {Wert(t.berg), Wert(t.zKabel)});
             },
             {QStringLiteral("K|1|0|2|0"), QStringLiteral("S|1|0|1|#T"), QStringLiteral("C|1|0|1|#F"), QStringLiteral("K|1|0|2|0")}, 6, false,
             false},
        // One more loose cable was issued meanwhile (onto the open row): 5 come back.
        Fall{"InzwischenMehrAusgegeben",
             [](AllesZurückNebenher& t) {
                 t.zweite().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahl = Anzahl + 1 WHERE rowid = ?"), {Wert(t.zKabel)});
             },
             {QStringLiteral("K|1|0|5|0"), QStringLiteral("S|1|0|1|#T"), QStringLiteral("C|1|0|1|#F"), QStringLiteral("K|1|0|2|0")}, 7, false,
             false},
        // Everything was taken back and the order deleted: nothing is left to write.
        Fall{"ZurueckUndAuftragGeloescht",
             [](AllesZurückNebenher& t) {
                 t.zweite().ausführen(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ?"), {Wert(t.container)});
                 t.zweite().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE AuftragID = ?"), {Wert(t.n)});
                 t.zweite().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE AuftragID = ?"), {Wert(t.n)});
                 t.zweite().ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(t.n)});
             },
             {}, 0, false, false},
        // The case came back elsewhere and went out with order m: it stays m's.
        Fall{"KisteMitEinemAnderenAuftragUnterwegs",
             [](AllesZurückNebenher& t) {
                 t.zweite().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl, Personal = ? WHERE ContainerID = ?"),
                                      {Wert(t.berg), Wert(t.container)});
                 t.zweite().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(t.m), Wert(t.container)});
                 t.ausgeben(t.kiste, 1, 1, t.fall, 0, t.container, t.m);
                 t.ausgeben(t.kabel, 1, 2, 0, 0, t.container, t.m);
             },
             {QStringLiteral("K|1|0|4|0"), QStringLiteral("S|1|0|1|#T")}, 6, true, false},
        // Spotlight 1001 came back elsewhere and went out with order m: its one row is m's now.
        Fall{"GeraetMitEinemAnderenAuftragUnterwegs",
             [](AllesZurückNebenher& t) {
                 t.zweite().ausführen(QStringLiteral("UPDATE Kommissionen SET AuftragID = ?, Anzahlzurück = 0 WHERE rowid = ?"),
                                      {Wert(t.m), Wert(t.zTeil)});
             },
             {QStringLiteral("K|1|0|4|0"), QStringLiteral("C|1|0|1|#F"), QStringLiteral("K|1|0|2|0")}, 6, false, true}),
    testumgebung::NachName());

} // namespace
} // namespace eingangstest
