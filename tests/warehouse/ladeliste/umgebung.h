#pragma once
// The loading-list editor opened from the order window (F8) on a new
// database. Order c (01.06.2022 08:00 to 03.06.2022 18:00) needs in its
// position "Licht vorn" 2 "Scheinwerfer" (3 items in stock) and 1 "Stativ",
// in "Traversen" 1 kit "Traversenkreuz" (whose kit holds every item of
// "Traverse 2m"), in "Nebel" 1 of the offer of "Verleih Nord" for a
// "Nebelmaschine" at 12,50. Other orders hold "Scheinwerfer" at the same
// time: p1 from 10:00 to 14:00 ("Bühne links") and from 16:00 to 18:00
// ("Bühne rechts") on 01.06., p2 from 31.05. to 04.06. ("Lager", enclosing
// c), p3 cancelled ("Abgesagt", 5 of them), p4 from 30.05. 08:00 until c
// starts ("Vorlauf"), p5 from 10.06. ("Später").
#include "warehouse/lagerumgebung.h"
#include "warehouse/ladeliste/ladeliste_bearbeiten.h"

namespace ladelistentest {

using lagertest::kWächter;
using lagertest::Knopf;
using lagertest::tag;
using lagertest::Wert;

class MitLadelistenEditor : public lagertest::MitLager {
protected:
    warehouse::LadelisteBearbeiten* e = nullptr;
    long c = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
    long licht = 0, effekte = 0, traversen = 0;
    long scheinwerfer = 0, stativ = 0, nebel = 0, traverse = 0;
    long kreuz = 0, angebot = 0, lieferant = 0;
    // Positions: c's three, and those of the other orders.
    long lichtVorn = 0, traversenPos = 0, nebelPos = 0, links = 0, rechts = 0, lager = 0, vorlauf = 0;

    void SetUp() override;

    // A rental article with `stück` items on the shelf "Regal 3", in the kit kombiID.
    long mietartikel(const QString& name, long gruppeID, int stück, long kombiID = 0);
    long position(long auftragNr, const QString& text, const Wert& von, const Wert& bis, double kosten = 0);
    // Opens order c in the order window and the editor from it with F8.
    void editorÖffnen();
    // A click on a data row of a grid (rows count from 0, the header included).
    void zeileKlicken(platform::controls::Gitter* g, int zeile);
    void tabKlicken(class QTabBar* leiste, int index);
    // The dispatch rows of an order as "DetaillID:HerkunftID:ArtikelID:Anzahl", sorted.
    QStringList versandzeilen(long auftragNr);
    static QString nr(long n) { return QStringLiteral(" ") + QString::number(n); }
};

} // namespace ladelistentest
