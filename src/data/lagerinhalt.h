#pragma once
// The article contents of the storage places for a database that has none yet.

namespace data {

// Makes the table ArtkelLager when the database lacks it and fills the new
// table once with all stock present at place -1 ("unbekannt"): the rows of
// Bestand and every live sale article with its stock in the yearly file. A
// failure ends the fill there and goes to the caller; the rows written so far
// stay. An existing table stays as it is.
void ArtkelLagerAnlegen();

} // namespace data
