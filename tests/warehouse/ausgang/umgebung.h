#pragma once
// The goods-out window opened from the order window ("Material&ausgabe", F3)
// on a booked order of a new database: order n (01.06.2022 to 03.06.2022) of
// customer 1 needs 2 of the rental article "Scheinwerfer" (group "Licht"),
// of which three items are in stock (barcodes " 1001", " 1002" and the
// 13-digit " 4006381333931"); staff member `person` is logged in.
#include "warehouse/lagerumgebung.h"
#include "warehouse/ausgang/warenausgang.h"
#include "../../support/arbeitsplatz.h"

#include <optional>

namespace ausgangstest {

using lagertest::eintragKlicken;
using lagertest::einträge;
using lagertest::kWächter;
using lagertest::Knopf;
using lagertest::tag;
using lagertest::Wert;

class MitWarenausgang : public lagertest::MitLager {
protected:
    warehouse::Warenausgang* w = nullptr;
    long n = 0;
    long person = 0;
    long gruppe = 0;
    long artikel = 0;
    long teil[3] = {};

    void SetUp() override;

    // A rental article of the group with `stück` items in stock; their barcodes are their numbers.
    long mietartikel(const QString& name, int stück, const QMap<QString, Wert>& werte = {});
    // The sale article "Gaffa" (group "Verbrauch") with one batch of 5 in
    // this year's stock ledger.
    long gaffa5();
    // An item on the shelf "A-Regal 3".
    long gerät(long artikelID, const QString& barcode = QString());
    // A loading-list row of order n (or auftragNr) for its whole time.
    void bedarf(long artikelID, int herkunft, int anzahl, long auftragNr = 0);
    // Opens order n in the order window and the goods-out window from it with F3.
    void ausgangÖffnen();
    void scannen(const QString& code);
    // The row of a grid whose article column (1) reads `name`; -1 when there is none.
    static int zeileVon(const platform::controls::Gitter* g, const QString& name)
    {
        for (int r = 2; r < g->zeilen(); ++r)
            if (g->text(r, 1) == name) return r;
        return -1;
    }
    // Clicks the row of `name` in the grid, as a user does.
    void klicke(platform::controls::Gitter* g, const QString& name)
    {
        const int r = zeileVon(g, name);
        ASSERT_GE(r, 2) << qPrintable(name);
        zelleKlicken(g, r, 0);
    }
};

// The same, with a second workstation PLATZ2 on the file and a second order m
// (01.06.2022 8:00 to 05.06.2022 18:00).
class MitZweitemPlatz : public MitWarenausgang {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long m = 0;

    void SetUp() override
    {
        MitWarenausgang::SetUp();
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 5, 18)}});
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        MitWarenausgang::TearDown();
    }
    // An issue by count of the article to an order, as a booking writes it
    // (inside a case when container > 0).
    void ausgabe(long auftragNr, long artikelID, int anzahl, int zurück = 0, long container = 0)
    {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("InventarNr"), 0},
                                                 {QStringLiteral("ContainerID"), Wert(container)},
                                                 {QStringLiteral("Anzahl"), anzahl},
                                                 {QStringLiteral("Anzahlzurück"), zurück},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 20, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("Personal"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
};

} // namespace ausgangstest
