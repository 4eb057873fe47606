#pragma once
// Creators of the dispatch and movement tables: the dispatch rows of the
// positions, the material issued for orders, the movement log and the
// vehicles of an order at goods out. None of them has seed rows.

namespace schema {

// The index over the dispatch rows that the availability check reads: an
// article's rows by kind and period, with the quantity, from the index alone.
inline constexpr const char* ladelisteZeitraumIndex = "ArtikelID, HerkunftID, bisDatum, vonDatum, abgesagt, Anzahl";
// The dispatch rows that begin or end on a day (the calendar's tasks).
inline constexpr const char* ladelisteBeginnIndex = "vonDatum";
inline constexpr const char* ladelisteEndeIndex = "bisDatum";
// The index over the issued material that the quantities out at customers read.
inline constexpr const char* kommissionenMengenIndex = "ArtikelID, HerkunftID, LieferantID, Anzahl, Anzahlzurück";
// The issued material not all of which came back (or whose counts are not
// both known), with the quantities: the only rows that the quantity out at
// customers is made of. A statement that reads them names exactly this condition.
inline constexpr const char* kommissionenOffenFeld = "ArtikelID, HerkunftID, LieferantID, Anzahl, Anzahlzurück";
inline constexpr const char* kommissionenOffen = "Anzahl <> Anzahlzurück OR Anzahl Is Null OR Anzahlzurück Is Null";

void LadelisteTabelleAnlegen();
void KommissionenTabelleAnlegen();
void MaterialflussTabelleAnlegen();
void AuftragsFahrzeugeTabelleAnlegen();

} // namespace schema
