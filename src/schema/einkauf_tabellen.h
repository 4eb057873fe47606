#pragma once
// Purchase of sale and consumable material: sale articles and their groups,
// supplier prices by quantity tier, the shopping basket, supplier orders, the
// basket of goods received, and the mapping of sale articles to rental
// articles. ArtikelTabelleAnlegen, ArtikelgruppenEinkaufTabelleAnlegen,
// AngeboteEinkaufTabelleAnlegen and ArtikelzuordnungTabelleAnlegen pass over
// a failing statement themselves; the other three pass it to the caller.

namespace schema {

void ArtikelTabelleAnlegen();               // Artikel
void ArtikelgruppenEinkaufTabelleAnlegen(); // ArtikelgruppenEinkauf
void AngeboteEinkaufTabelleAnlegen();       // AngeboteEinkauf
void EinkaufskorbTabelleAnlegen();          // Einkaufskorb
void BestellungenTabelleAnlegen();          // Bestellungen
void WareneingangskorbTabelleAnlegen();     // Wareneingangskorb
void ArtikelzuordnungTabelleAnlegen();      // Artikelzuordnung

} // namespace schema
