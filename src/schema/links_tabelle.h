#pragma once
// The links that users attach to addresses, venues, orders, articles, items
// and the other records: a named path opened from the record's window.
namespace schema {

void LinksTabelleAnlegen();

} // namespace schema
