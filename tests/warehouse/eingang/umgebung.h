#pragma once
// The goods-in window opened from the order window ("Material&rücknahme", F2)
// on a new database: order n (01.06.2022 to 03.06.2022) of customer 1, whose
// employee "Frau Berg" brings material back; the group "Licht" with the
// rental article "Scheinwerfer" (returned by barcode, items " 1001" to
// " 1003") and "Kabel" (counted, item " 2001"); staff member `person` is
// logged in. Tests write the issue rows that goods out left.
#include "warehouse/lagerumgebung.h"
#include "warehouse/eingang/wareneingang.h"

namespace eingangstest {

using auftragstest::klicken;
using lagertest::kGrau;
using lagertest::kWächter;
using lagertest::Knopf;
using lagertest::tag;
using lagertest::Wert;

class MitWareneingang : public lagertest::MitLager {
protected:
    warehouse::Wareneingang* w = nullptr;
    long n = 0;
    long person = 0;
    long berg = 0;  // the customer's employee
    long gruppe = 0;
    long scheinwerfer = 0;
    long kabel = 0;
    long teil[3] = {};
    long kabelteil = 0;

    void SetUp() override;

    long mietartikel(const QString& name, bool barcodepflicht);
    long gerät(long artikelID, const QString& barcode);
    // An issue row as goods out writes it; gives its rowid.
    long long ausgeben(long artikelID, int herkunft, int anzahl, long inventarNr = 0, long lieferant = 0, long container = 0,
                       long auftragNr = 0);
    // Opens order n in the order window and the goods-in window from it with F2.
    void eingangÖffnen();
    void scannen(const QString& code);
    // A row of Kommissionen by rowid: "Anzahl|Anzahlzurück|Personal|RücklieferID|ContainerID".
    QString kommission(long long rowid);
    // The movements back of the order: "ArtikelID|HerkunftID|LieferantID|Anzahl|InventarNr", in order.
    QStringList bewegungen(long auftragNr = 0);
};

} // namespace eingangstest
