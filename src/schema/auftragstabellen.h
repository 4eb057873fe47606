#pragma once
// Creators of the order tables: order headers, positions, areas, master
// orders, message texts and the timed schedule of an order.
//
// Each one defines its table on the main connection and writes its seed row;
// when the table exists already it changes nothing.

namespace schema {

// The orders of a customer in date order with the columns the order list by
// customer shows: the list reads them customer by customer (Adressen by
// Suchname) from this index alone, without sorting all orders.
inline constexpr const char* auftragslisteKundenIndex = "AdressenID, Datum, bisDatum, AuftragNr, Titel";

// Verleihaufträge, with the placeholder order 1 (customer 1, venue 1).
void VerleihaufträgeTabelleAnlegen();
// Auftragsdetaills; zuID, BereichID and Steuer come from the upgrade.
void AuftragsdetaillsTabelleAnlegen();
// AuftragsdetaillsVerkauf, read and written by nothing.
void AuftragsdetaillsVerkaufTabelleAnlegen();
// Bereiche, with the default area 1 "Sonstiges" (called by the upgrade only).
void BereicheTabelleAnlegen();
void GesamtaufträgeTabelleAnlegen();
// Mitteilungen; the order window writes its columns by position.
void MitteilungenTabelleAnlegen();
void AblaufplanungTabelleAnlegen();

} // namespace schema
