#pragma once
// The layout settings of the fixed lists and standard documents: column sets,
// fonts, copies and background pictures, each with its default rows.
namespace schema {

// Tabellendruck with the column sets 4, 5, 8 and 9 of the fixed lists (22 rows).
void TabellendruckTabelleAnlegen();
// Tabellenformat with the font "Arial" 8 for the lists 1 to 9.
void TabellenformatTabelleAnlegen();
// Drucke with one printed copy of each document 0 to 5.
void DruckeTabelleAnlegen();
// Graphics with the default picture of the documents 0, 1 and 3.
void GraphicsTabelleAnlegen();

} // namespace schema
