#pragma once
// The choice of what the printed rental price list contains: one flag per
// rental article, kit article or system, and one per article group.
namespace schema {

// Creates Preislistendruck and Gruppendrucken, each only when it is missing,
// and fills a new one from the rental articles or article groups present
// (deleted ones included), every flag set to print. The price-list window
// calls it again when it finds either table missing.
void PreislistendruckTabelleAnlegen();

} // namespace schema
