#pragma once
// Creators of the sub-hire tables: the offers of suppliers and the stock
// hired in from them. Neither has seed rows.

namespace schema {

void ZugAngeboteTabelleAnlegen();
void ZugemBestandTabelleAnlegen();

} // namespace schema
