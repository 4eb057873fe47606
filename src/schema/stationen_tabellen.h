#pragma once
// The stations of the material flow that the equipment of an article group
// passes in a branch, and the links of the article groups to them.

namespace schema {

// Stationen: the stations with their position in the flow and their flags.
void StationenTabelleAnlegen();
// ArtikelgruppenStationen: which article group passes which station in which
// branch; a newly made table is then seeded by StationenVorbelegen.
void ArtikelgruppenStationenTabelleAnlegen();
// While Stationen is empty: the three built-in stations (ids 1 to 3) and, for
// every live article group, its links to them for this workstation's branch.
// Also called when the station editor loads.
void StationenVorbelegen();

} // namespace schema
