// A database made before the paid sum of an invoice was recorded: the payments
// it booked had lowered the open amount. The upgrade that adds the column
// takes them over, so an invoice printed again still counts them.
#include "umgebung.h"
#include "support/faelle.h"

#include "core/zustand.h"
#include "data/rechnung.h"
#include "upgrade/upgrade.h"

namespace upgrade_test {
namespace {

QString betrag(const Wert& w) { return w.istNull() ? QStringLiteral("Null") : QString::number(w.alsDouble(), 'f', 2); }

// The orders of the older database. Each has one position of 100,00 net at
// the standard rate of 19 % (119,00) unless it has a flat price.
struct Altauftrag {
    int nr;
    bool berechnet, bezahlt;
    Wert offen;
    double pauschal;
    const char* gezahlt;  // after the upgrade
};

const Altauftrag altaufträge[] = {
    {101, true, false, Wert(69.0), 0, "50.00"},    // 50,00 paid in part
    {102, true, false, Wert(119.0), 0, "0.00"},    // nothing paid
    {103, true, true, Wert(0.0), 0, "119.00"},     // paid and marked so
    {104, false, false, Wert(), 0, "Null"},        // not invoiced
    {105, true, false, Wert(38.0), 200, "200.00"}, // flat 200,00 net: 238,00, 38,00 open
    {106, true, true, Wert(119.0), 0, "0.00"},     // marked paid, the open amount left as printed
    {107, true, true, Wert(69.0), 0, "50.00"},     // 50,00 paid in part, then marked paid
    {108, false, false, Wert(69.0), 0, "50.00"},   // 50,00 paid in part, "berechnet" taken back since
};

class GezahltNachtragen : public UpgradeUmgebung {
protected:
    void SetUp() override
    {
        UpgradeUmgebung::SetUp();
        auto& z = core::zustand();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        neueDatenbank();
        upgrade::DatenbankAktualisieren();
        db().feldLöschen(QStringLiteral("Verleihaufträge"), QStringLiteral("gezahlt"));
        for (const Altauftrag& a : altaufträge) {
            db().ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AuftragNr, Datum, bisDatum, berechnet, bezahlt, offen, "
                                          "Gesamtpreis, RechNr) VALUES (?, 45000, 45001, ?, ?, ?, ?, ?)"),
                           {a.nr, a.berechnet, a.bezahlt, a.offen, a.pauschal, a.berechnet ? Wert(a.nr) : Wert()});
            position(a.nr, 100.0);
        }
    }
    static void position(int auftrag, double preis)
    {
        db().ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Rechnungstext, "
                                      "Anzahl, Tage, Preis, Kosten, Steuer, gelöscht, zuID, BereichID, Datum, bisDatum) "
                                      "VALUES (?, 6, 0, 'Bühne', 'Bühne', 1, 1, ?, 0, 2, False, 0, 1, 45000, 45001)"),
                       {auftrag, preis});
    }
    static QString gespeichert(int auftrag, const char* feld)
    {
        return betrag(wert(QStringLiteral("SELECT [%1] FROM Verleihaufträge WHERE AuftragNr = ?").arg(QString::fromUtf8(feld)),
                           {auftrag}));
    }
};

TEST_F(GezahltNachtragen, DieZahlungenBleiben)
{
    upgrade::DatenbankAktualisieren();
    for (const Altauftrag& a : altaufträge) EXPECT_EQ(gespeichert(a.nr, "gezahlt"), QString::fromUtf8(a.gezahlt)) << a.nr;

    // A forgotten 50,00 line on order 101 and its invoice printed again:
    // 150,00 net, 178,50, of which 128,50 are open.
    position(101, 50.0);
    data::OffenenBetragSpeichern(101, 178.5);
    EXPECT_EQ(gespeichert(101, "offen"), QStringLiteral("128.50"));

    // The next start fills nothing again: the new line is no payment.
    upgrade::DatenbankAktualisieren();
    EXPECT_EQ(gespeichert(101, "gezahlt"), QStringLiteral("50.00"));
}

// The invoice of an upgraded order printed again, unchanged (119,00) or after
// a forgotten 50,00 line (178,50): what the older database recorded as paid
// stays paid.
struct Altnachdruck {
    const char* name;
    int nr;
    bool geändert;
    const char* offen;
    const char* bezahlt;
};
void PrintTo(const Altnachdruck& f, std::ostream* os) { *os << f.name; }

class GezahltNachgetragen : public GezahltNachtragen, public ::testing::WithParamInterface<Altnachdruck> {};

TEST_P(GezahltNachgetragen, EinNachdruckLässtBezahltesBezahlt)
{
    const Altnachdruck& fall = GetParam();
    upgrade::DatenbankAktualisieren();
    if (fall.geändert) position(fall.nr, 50.0);
    data::OffenenBetragSpeichern(fall.nr, fall.geändert ? 178.5 : 119.0);
    EXPECT_EQ(gespeichert(fall.nr, "offen"), QString::fromUtf8(fall.offen));
    EXPECT_EQ(wert(QStringLiteral("SELECT bezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {fall.nr}).alsText(),
              QString::fromUtf8(fall.bezahlt));
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, GezahltNachgetragen,
    ::testing::Values(Altnachdruck{"TeilzahlungUnverändert", 101, false, "69.00", "0"},
                      Altnachdruck{"TeilzahlungGeändert", 101, true, "128.50", "0"},
                      Altnachdruck{"BezahltOhneOffenUnverändert", 103, false, "0.00", "-1"},
                      Altnachdruck{"BezahltOhneOffenGeändert", 103, true, "59.50", "0"},
                      Altnachdruck{"BezahltMitOffenUnverändert", 106, false, "119.00", "-1"},
                      Altnachdruck{"BezahltMitOffenGeändert", 106, true, "59.50", "0"},
                      Altnachdruck{"TeilzahlungUndBezahltUnverändert", 107, false, "69.00", "-1"},
                      Altnachdruck{"TeilzahlungUndBezahltGeändert", 107, true, "59.50", "0"},
                      Altnachdruck{"NichtMehrBerechnetUnverändert", 108, false, "69.00", "0"}),
    testumgebung::NachName());

} // namespace
} // namespace upgrade_test
