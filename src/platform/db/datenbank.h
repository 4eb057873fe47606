#pragma once
// The database engine of the program, over SQLite.
//
// A Verbindung is one open database file, shared with the other workstations.
// SQL texts are written in the program's dialect (dialekt.h) and translated
// before they are prepared; `?` marks a bound parameter. Failures are thrown
// as DbFehler carrying the engine's error number, so that callers handle them
// by number as the rest of the program expects.
#include "platform/db/wert.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::db {

// Error numbers of the engine that callers test for.
namespace fehlernummer {
inline constexpr int Syntax = 3075;               // syntax error in the SQL text
inline constexpr int KeinAktuellerDatensatz = 3021;
inline constexpr int UpdateOhneEdit = 3020;       // Update without AddNew or Edit
inline constexpr int DateiNichtGefunden = 3024;
inline constexpr int DatenbankSchreibgeschützt = 3027;
inline constexpr int PfadNichtGefunden = 3044;
inline constexpr int DateiInBenutzung = 3045;
inline constexpr int DateiNichtÖffenbar = 3051;   // no permission
inline constexpr int ZuWenigeParameter = 3061;
inline constexpr int FeldUnbekannt = 3070;        // unknown field in a criteria text
inline constexpr int TabelleFehlt = 3078;         // table or query not found
inline constexpr int TabelleExistiert = 3010;
inline constexpr int ObjektExistiert = 3012;      // saved query exists
inline constexpr int DoppelterSchlüssel = 3022;
inline constexpr int FeldZuKlein = 3163;          // text longer than the field
inline constexpr int FeldDoppelt = 3191;          // field defined more than once
inline constexpr int KeineTransaktion = 3034;     // commit or rollback without a transaction
inline constexpr int DatensatzGelöscht = 3167;    // the current row was deleted
inline constexpr int DatenbankExistiert = 3204;
inline constexpr int DatensatzGesperrt = 3260;    // locked by another workstation
inline constexpr int ElementFehlt = 3265;         // item not found in this collection
inline constexpr int KeineDatenbank = 3343;       // not a database file
inline constexpr int TabelleNichtVorhanden = 3376;// DROP TABLE of a missing table
inline constexpr int ObjektUngültig = 3420;       // recordset or connection not open
inline constexpr int ExklusivGeöffnet = 3356;     // opened exclusively elsewhere
inline constexpr int Unbekannt = 3000;
} // namespace fehlernummer

class DbFehler : public std::runtime_error {
public:
    DbFehler(int nummer, const QString& text);
    int nummer() const { return nummer_; }
    // The description shown to users, in German.
    const QString& text() const { return text_; }

private:
    int nummer_;
    QString text_;
};

// A write meant to change one row found it gone when `geändert` is not 1:
// throws 3021 with that text, so that the caller's transaction goes back.
void eineZeileGeändert(int geändert, const QString& fehlt);

// Field types of the engine and their declared SQLite types:
// Boolean BOOLEAN, Integer SMALLINT, Long INTEGER, Currency CURRENCY,
// Single FLOAT, Double DOUBLE, DatumZeit DATETIME, Text VARCHAR(n), Memo TEXT.
// An AutoNumber is a Long with autoWert set.
enum class Feldtyp { Boolean, Integer, Long, Currency, Single, Double, DatumZeit, Text, Memo };

struct FeldDef {
    QString name;
    Feldtyp typ = Feldtyp::Text;
    int größe = 0;          // Text: at most this many characters; other types ignore it
    bool autoWert = false;  // AutoNumber (Long)
    // An AutoNumber that is no key: a value given by the writer may repeat,
    // a row added without one is numbered one above the highest. Declared
    // "INTEGER COUNTER", with an index.
    bool wiederholbar = false;

    static FeldDef text(const QString& n, int größe) { return {n, Feldtyp::Text, größe, false}; }
    static FeldDef autoNummer(const QString& n) { return {n, Feldtyp::Long, 0, true}; }
    static FeldDef zähler(const QString& n) { return {n, Feldtyp::Long, 0, true, true}; }
    static FeldDef von(const QString& n, Feldtyp t) { return {n, t, 0, false}; }
};

struct TabellenDef {
    QString name;
    QList<FeldDef> felder;        // in this column order
    // Id columns that readers look rows up by; an entry "A, B, C" is one index
    // over those fields in that order.
    QStringList indexFelder;
};

enum class RecordsetArt {
    Snapshot,  // read-only copy of the result
    Dynaset,   // updatable; the SQL reads one table (SELECT ... FROM t [WHERE] [ORDER BY]) or is a table name.
               // Over a join or a saved query it can be read, and writing fails with 3027.
};

class Verbindung;

// The rows of one SQL text with a current row. A freshly opened recordset
// stands on its first row (eof() when there is none). The rows are those of the
// moment it was opened: rows are read as the reader moves on, and all of them
// before the connection writes anything or the program waits for the user again.
// Moving past the last row or before the first fails with 3021; a recordset whose
// connection was closed fails with 3420.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool eof() const;
    bool bof() const;
    // All rows of the recordset.
    int anzahl() const;

    void ersterDatensatz();
    void nächsterDatensatz();
    void vorherigerDatensatz();
    void letzterDatensatz();

    int feldAnzahl() const;
    QString feldName(int index) const;
    bool hatFeld(const QString& name) const;
    // A field of the current row; names are compared without regard to case.
    // No such field: DbFehler 3265; no current row: 3021.
    Wert feld(const QString& name) const;
    Wert feld(int index) const;
    Wert operator[](const QString& name) const { return feld(name); }

    // Updatable recordsets (Dynaset) only.
    void neu();                 // AddNew: an empty new row, to be filled and written
    void bearbeiten();          // Edit the current row
    void setze(const QString& feld, const Wert& wert);
    // Writes the new or edited row. An empty text is written as one blank,
    // Currency is rounded to four decimals, Boolean true is -1; a text longer
    // than its field fails with 3163. After a new row the current row stays
    // where it was.
    void aktualisieren();
    void abbrechen();           // CancelUpdate
    // Deletes the current row (no current row: 3021). The recordset stays on the
    // deleted row (its fields fail with 3167) until it moves on.
    void löschen();
    // The AutoNumber of the row written last by aktualisieren() after neu()
    // (in a table whose counter takes repeated values: the row's own number).
    std::int64_t letzteId() const;

    // FindFirst: moves to the first row that meets the condition; keineÜbereinstimmung()
    // tells whether none did (the current row then stays where it was).
    bool findeErsten(const std::function<bool(const Recordset&)>& bedingung);
    // First row whose field equals the value (texts compared as the collation does).
    bool findeErsten(const QString& feld, const Wert& wert);
    bool keineÜbereinstimmung() const;

    void schließen();
    bool istOffen() const;

    struct Impl;

private:
    friend class Verbindung;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

class Verbindung {
public:
    Verbindung();  // not open
    ~Verbindung();
    Verbindung(Verbindung&&) noexcept;
    Verbindung& operator=(Verbindung&&) noexcept;
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // Opens an existing file, shared with other workstations unless exklusiv.
    // Missing file 3024, missing folder 3044, held exclusively elsewhere 3356,
    // exclusive wanted while others have it open 3045, no permission 3051,
    // not a database (an empty file included) 3343. The path may join folder and
    // file with "\" as stored paths do. Every connection of the process counts
    // as "open elsewhere" for the others (see anwesenheit.h).
    static Verbindung öffnen(const QString& datei, bool exklusiv = false, bool nurLesen = false);
    // Creates a new, empty file and opens it. The file exists already: 3204;
    // the folder is missing or cannot be written: 3044.
    static Verbindung anlegen(const QString& datei);
    // Compacts a closed database file into a new file (which must not exist: 3204).
    // Fails with 3356/3045 while another connection has the source open.
    static void komprimieren(const QString& quelle, const QString& ziel);
    // A consistent copy of a database file that other workstations may be
    // using at the same time; an existing target file is replaced.
    static void sichern(const QString& quelle, const QString& ziel);
    // Removes the super-journals in `ordner` that a killed connection left
    // behind: those no journal names any longer, checked while the write
    // locks of the files they served are held (a file that another
    // workstation writes now leaves its super-journal for a later call).
    // Gives the number removed.
    static int verwaisteSuperjournaleEntfernen(const QString& ordner);

    // This open database, compacted, into a new file (which must not exist: 3204).
    void sichernNach(const QString& ziel);
    // Compacts this database in place (needs the file opened exclusively).
    void komprimierenHier();

    bool istOffen() const;
    void schließen();
    QString datei() const;

    // Attaches another database file (which must exist: 3024) to this
    // connection under `name`. Statements reach its tables by their names
    // where this connection's own file has no table of that name, and one
    // transaction of the connection covers both files: under the rollback
    // journal they commit or go back together. Not inside a transaction.
    void anhängen(const QString& datei, const QString& name);
    void abhängen(const QString& name);

    // Action SQL; returns the number of rows changed.
    int ausführen(const QString& sql, const QList<Wert>& parameter = {});
    // The SQL may also be just a table or query name.
    Recordset öffneRecordset(const QString& sql, const QList<Wert>& parameter = {},
                             RecordsetArt art = RecordsetArt::Snapshot);
    // The first field of the first row, Null when there is no row.
    Wert einzelwert(const QString& sql, const QList<Wert>& parameter = {});
    // Rowid of the row inserted last on this connection (the AutoNumber).
    std::int64_t letzteId() const;

    // Transactions; see also Transaktion below. A transaction takes the file's
    // write lock when it begins (waiting for it as long as the busy timeout allows,
    // then 3260); one begun inside another is a savepoint of it. Confirming or
    // taking back without a transaction: 3034.
    void beginnen();
    void bestätigen();
    void zurücknehmen();
    bool inTransaktion() const;
    // Stays the same for this open file while the object is moved or
    // swapped; nullptr when not open.
    const void* kennung() const;

    // Table and field definitions. Names are compared without regard to case.
    void tabelleAnlegen(const TabellenDef& def);       // exists: 3010
    void tabelleLöschen(const QString& name);          // missing: 3265
    bool tabelleExistiert(const QString& name) const;
    QStringList tabellen() const;
    void feldAnfügen(const QString& tabelle, const FeldDef& feld);  // exists: 3191, no table: 3265
    void feldLöschen(const QString& tabelle, const QString& feld);  // missing: 3265
    bool feldExistiert(const QString& tabelle, const QString& feld) const;
    QList<FeldDef> felder(const QString& tabelle) const;            // in column order
    // Skips an existing one; "A, B" makes one index over both fields.
    void indexAnlegen(const QString& tabelle, const QString& feld);
    // An index over the field ("A, B": over both) of only the rows that meet the condition (a
    // WHERE condition in the program's dialect): a statement that asks for
    // rows with exactly this condition finds them there at once, however large
    // the table. Skips an existing one.
    void indexAnlegen(const QString& tabelle, const QString& feld, const QString& bedingung);
    // A temporary table of this connection, with the indexes of the
    // definition; it goes when the connection closes, and other connections
    // never see it. One that this connection has already stays as it is.
    void temporäreTabelleAnlegen(const TabellenDef& def);

    // Saved queries, stored in the program's dialect. Cross-tab queries are run
    // by the layer whenever a statement reads them.
    void abfrageAnlegen(const QString& name, const QString& sql);  // exists: 3012
    void abfrageSetzen(const QString& name, const QString& sql);   // missing: 3265
    void abfrageLöschen(const QString& name);                      // missing: 3265
    bool abfrageExistiert(const QString& name) const;
    QString abfrageSql(const QString& name) const;
    QStringList abfragen() const;

    // How long a statement waits for a lock held by another connection before
    // it fails (3260); 10 seconds unless set.
    void setzeWartezeit(int millisekunden);

    struct Impl;

private:
    std::shared_ptr<Impl> d;
};

// A transaction that is taken back unless it is confirmed.
class Transaktion {
public:
    explicit Transaktion(Verbindung& v);
    ~Transaktion();
    void bestätigen();

private:
    Verbindung& v_;
    bool offen_ = true;
};

// Takes back every transaction open on any connection of this process, with
// all its levels: the program's guard for an exception that left an event
// handler in the middle of a transaction. Gives the number of connections
// that had one.
int alleTransaktionenZurücknehmen();

// The connections of this process that are inside a transaction now (and
// so hold their file's write lock): another workstation's writes wait for
// each of them, and a box shown meanwhile makes them wait for the user.
struct OffeneTransaktion {
    const void* kennung = nullptr;  // Verbindung::kennung()
    QString datei;
};
QList<OffeneTransaktion> offeneTransaktionen();

// Where a test plays another workstation at the worst moment: the function
// (none in the program) runs right before a connection of this process takes
// its file's write lock, that is when a transaction begins or a statement
// writes outside one, and is given that connection's kennung(). Gives the
// function set before.
using VorDemSchreiben = std::function<void(const void* kennung)>;
VorDemSchreiben beimSchreibbeginn(VorDemSchreiben f);

// Values that saved queries read from the running program (the order window's
// current order number and master-order number), as SQL functions without
// arguments, available on every connection of the process.
namespace appwerte {
void setze(const QString& name, std::function<Wert()> lieferant);
} // namespace appwerte

} // namespace platform::db
