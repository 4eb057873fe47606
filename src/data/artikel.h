#pragma once
// Single values of an article given as id and item kind (HerkunftID): its
// designation, texts, dimensions, group, price and whether its pieces are
// scanned. Each look-up reads one row by key; soft-deleted rows are read like
// live ones. A kind that a look-up does not serve, a missing row where it
// names no not-found value, and a Null read into its result end it without a
// value: platform::db::DbFehler goes to the caller.
//
// The look-ups that take id and kind by reference resolve a sub-hire offer
// (kind 7) first: the caller's variables then hold the offered article's id
// and kind (1, 2 or 3). A caller that must keep the offer passes copies.
#include <cstdint>
#include <QString>
#include <optional>

namespace data {

// 1 and 24 rental article, 2 kit article, 3 system, 4 vehicle (Kennzeichen),
// 22 sale article. No row: " ".
QString GetArtikelbezeichnung(std::int32_t& id, std::int16_t& herkunft);
// 1, 2, 3; Null as stored (no value). No row: " ".
std::optional<QString> GetBeschreibung(std::int32_t id, std::int16_t herkunft);
// 1, 2; a system (3, also an offer for one) gives "". No row: " ".
QString GetRechnungstext(std::int32_t& id, std::int16_t& herkunft);
// 1, 2, 3; Null as stored. No row: " ".
std::optional<QString> GetRechnungstext2(std::int32_t id, std::int16_t herkunft);
// The designation (textart 1), description (2) or invoice text (3) in the
// language SprachID; language 0 is German, the article's own texts (the
// designation then resolves offers through the caller's variables). No text
// in that language: "".
QString GetFremdsprachentext(std::int32_t& id, std::int16_t& herkunft, std::int32_t sprachID, std::int16_t textart);
// The language's name; "Deutsch" for 0 and for an unknown id.
QString GetSprache(std::int32_t sprachID);

// Dimensions of kinds 1, 24, 2 and 22: 0 for an unknown article or offer and
// for a Null value.
double GetArtikelBreite(std::int32_t& id, std::int16_t& herkunft);
double GetArtikelHöhe(std::int32_t& id, std::int16_t& herkunft);
double GetArtikelLänge(std::int32_t& id, std::int16_t& herkunft);
double GetArtikelGewicht(std::int32_t& id, std::int16_t& herkunft);
double GetArtikelVolumen(std::int32_t& id, std::int16_t& herkunft);

// The rental article's article number; "n/a" for every other kind.
QString GetArtikelNr(std::int32_t id, std::int16_t herkunft);
// The group name of a rental article (an offer for one: kind 7) or of a kit
// article (kind 2); the id variable is left holding the group id. Null as
// stored.
std::optional<QString> GetArtikelgruppe(std::int32_t& id, std::int16_t herkunft);

// The group id of a rental, kit or sale article; an unknown article shows
// "Unerwarteter Fehler bei Datenzugriff" and gives 0.
std::int32_t GetArtikelgruppenID(std::int32_t artikelID);
std::int32_t GetKombiArtikelgruppenID(std::int32_t kombiArtikelID);
std::int32_t GetVerkaufsArtikelgruppenID(std::int32_t artikelID);
std::int32_t GetVerkaufsArtikelgruppenID2(std::int32_t artikelID);

// Rent per day (1), kit price (2) or sale price (22); 0 for an unknown article.
double GetStandardpreis(std::int32_t id, std::int16_t herkunft);
// The maker of a rental article; Null gives " ".
QString GetHersteller(std::int32_t artikelID);
// The highest purchase price among all items of the rental article, deleted
// ones included.
double GetHöchsterAnschaffungspreis(std::int32_t artikelID);
// Whether the pieces of a rental (1) or kit article (2) must be scanned; a sale
// article (22) needs no scan. An unknown article shows "Barcode nicht
// erkannt!" and gives false.
bool istBarcodeErforderlich(std::int32_t id, std::int16_t herkunft);
// The kit article's designation, " Nr" and the kit number as number text
// ("Koffer Nr 3"); "" for an unknown kit.
QString GetKombinationsbezeichnung(std::int32_t kombiID);

} // namespace data
