#pragma once
// The SQL dialect of the program and its translation to SQLite.
//
// Every SQL text outside this folder is written in the engine dialect the
// program has always used: True/False, #mm/dd/yyyy# date literals, "..." string
// literals, & for joining texts, Like with * and ?, IIf, Nz, isnull, Format,
// DateDiff, TOP n, DISTINCTROW, TRANSFORM ... PIVOT and so on. `?` outside a
// string literal is a bound parameter. This module turns such a text into
// SQLite SQL (cached per text) and registers on a connection the functions,
// the collation and the Like the translated SQL relies on.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct sqlite3;

namespace platform::db::dialekt {

// Name of the collation that every text column is declared with and that the
// translated SQL uses for text comparison: case-insensitive and umlaut-aware
// in the general Western European sort order ("müller" = "Müller", "Ärger"
// among the A's).
inline constexpr const char* kollation = "ALLGEMEIN";

// A cross-tab query (TRANSFORM agg SELECT ... GROUP BY ... PIVOT expr) split
// into what the layer needs to run it.
struct Kreuztabelle {
    QString wertAusdruck;    // SQLite aggregate of the cell, e.g. "sum(Bedarf)"
    // The same with "FILTER (WHERE \x01)" after each aggregate call; \x01 stands
    // for the condition that selects the rows of one column heading.
    QString zellenAusdruck;
    QString pivotAusdruck;   // SQLite expression of the column heading
    // The headings fixed by PIVOT ... IN (...), in their order; empty: the
    // headings found in the data.
    QStringList festeKöpfe;
    QString quelle;          // SQLite "FROM ... [WHERE ...]" part
    QStringList zeilenKöpfe; // SQLite expressions of the row headings, in order
    QStringList zeilenNamen; // their result column names
    QString gruppierung;     // SQLite GROUP BY list
    QString sortierung;      // SQLite ORDER BY list, or empty (rows then come in GROUP BY order)
};

// A bound value that an INSERT or UPDATE assigns to a field as it stands
// (`Feld = ?`, `(Feld) VALUES (?)`): the layer brings it to the field's type.
struct Parameterfeld {
    int parameter; // position among the statement's bound values, from 0
    QString feld;
};

struct Übersetzung {
    QString sql;                      // SQLite SQL; empty for a cross-tab
    std::optional<Kreuztabelle> kreuz; // set for a cross-tab query
    QString zielTabelle;              // INSERT and UPDATE: the table written
    std::vector<Parameterfeld> parameterFelder;
    bool durchgereicht = false;       // SQLite's own statement (CREATE, DROP, ALTER, ...), passed on
};

// Translates one SQL text of the program's dialect. The result is cached per
// text; the reference stays valid for at least the next thousand calls.
// Throws platform::db::DbFehler 3075 (syntax error) on a text it cannot read.
//
// SELECT, INSERT, UPDATE, DELETE and TRANSFORM texts are translated. Any other
// statement (CREATE, DROP, ALTER, PRAGMA, ...) is SQLite's own and passes
// unchanged, except that [bracketed] names become "quoted" names. A SELECT of
// the layer's own that passes through here reads as the dialect: "..." is a
// string, Like takes * and ? (% and _ are plain characters).
const Übersetzung& übersetze(const QString& sql);

// A table name for use inside a SQL text of the program's dialect, as [name]
// with every ] doubled; for the per-workstation tables whose names carry the
// workstation name.
QString bezeichner(const QString& name);

// The final SQLite SELECT of a cross-tab: runs the distinct column headings on
// the connection (ascending) and builds one column per heading, named by its
// text (a Null heading gives the column "<>"), after the row headings; a cell
// without rows is Null. Headings fixed by PIVOT ... IN give exactly those
// columns in their order; a row goes into the column whose text its heading
// has (compared as the collation does), a heading not in the list into none.
// Throws DbFehler on failure.
QString kreuztabelleAuflösen(sqlite3* verbindung, const Kreuztabelle& k);

// Registers on a connection the collation, the Like override (* ? # [..],
// case-insensitive and umlaut-aware; it holds for every LIKE on the
// connection, with ESCAPE too) and every function that translated SQL calls
// (Format, DateDiff, DateAdd, DateSerial, Left, Mid, ...). It also turns off
// SQLite's reading of an unknown "name" as a string in statements, so that a
// misspelt field is reported instead of read as text.
void registriere(sqlite3* verbindung);

// Compares two texts as the collation does: <0, 0, >0.
int vergleiche(const QString& a, const QString& b);

// The engine's Like: * any text, ? one character, # one digit, [abc] [a-z] [!x]
// character lists; case-insensitive and umlaut-aware.
bool passt(const QString& text, const QString& muster);

} // namespace platform::db::dialekt
