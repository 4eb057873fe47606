#pragma once
// Pieces of the dialect translator shared by its source files.
#include "platform/db/dialekt.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace platform::db::dialekt::intern {

// Marks, in Kreuztabelle::zellenAusdruck, where the heading condition goes.
inline constexpr QChar filterMarke = QChar(0x01);

[[noreturn]] void syntaxfehler(const QString& beschreibung, const QString& sql);

// --- tokens ---------------------------------------------------------------

enum class TokenArt {
    Wort,      // identifier or keyword; may end in $ (Str$)
    Name,      // [bracketed] name, text without the brackets
    Text,      // string literal, text without quotes
    Datum,     // #...# date literal, value in zahl
    Zahl,      // number as written
    Parameter, // ?
    Zeichen,   // operator or punctuation
};

struct Token {
    TokenArt art;
    QString text;
    double zahl = 0;
    int pos = 0;
};

std::vector<Token> zerlege(const QString& sql);

// Throws the syntax error when "--" or "/*" starts at i (outside literals and
// names): the dialect has no comments, and SQLite would drop the rest of the
// text after them.
void keinKommentar(const QString& sql, int i);

// Day number of a #...# literal's text (m/d/yyyy [h:nn[:ss]], yyyy-mm-dd, d.m.yyyy).
bool datumsliteral(const QString& inhalt, double& tag);

// --- translation ------------------------------------------------------------

Übersetzung übersetzeText(const QString& sql);

// A SQLite identifier: as it stands when that is safe, otherwise "quoted".
QString sqlName(const QString& name);

// A SQLite string literal.
QString sqlText(const QString& text);

// A REAL literal that reads back as exactly this double.
QString sqlZahl(double d);

// Text of a number as the translated functions write it: whole numbers as
// digits, others with a point and at most 15 significant digits.
QString zahlText(double d);

// --- comparison -------------------------------------------------------------

int vergleicheUtf8(const char* a, int na, const char* b, int nb);
bool passtUtf8(const char* text, int nt, const char* muster, int nm, char32_t escape);

// --- functions --------------------------------------------------------------

void registriereFunktionen(sqlite3* db);

} // namespace platform::db::dialekt::intern
