#pragma once
// The candidate list erfArtikel: the ways to serve one chosen rental article,
// kit article or system in a position (its own article, the kits holding its
// items, the supplier offers for sub-hire). The list is a temporary table of
// the connection, so the rebuilds of two workstations, or of two windows on
// different connections, never see each other's rows; the loading-list
// editor uses the same table on its connection.
//
// Kinds (HerkunftID): 1 rental article, 2 kit article, 3 system, 7 offer
// (the id is the AngebotID).
#include "platform/db/datenbank.h"

#include <QList>
#include <cstdint>

namespace data {

struct Kandidat {
    std::int32_t artikelID = 0;
    std::int16_t herkunftID = 0;
    bool operator==(const Kandidat&) const = default;
};

// Creates the connection's temporary erfArtikel (one it has stays as it is).
void KandidatenlisteAnlegen(platform::db::Verbindung& db);

// Empties the list and writes the candidates of the article, kit article or
// system, in this order: for a rental article the kit articles whose kits
// hold any of its items (by KombiArtikelID), then the article itself when an
// item of it belongs to no kit, then the undeleted offers for it (by
// AngebotID); for a kit article or system the item itself, then its undeleted
// offers. A failing step writes no rows and the next one runs.
void KandidatenSchreiben(platform::db::Verbindung& db, std::int32_t id, std::int16_t herkunftID);

// The rows of the list in the order they were written.
QList<Kandidat> KandidatenLesen(platform::db::Verbindung& db);

} // namespace data
