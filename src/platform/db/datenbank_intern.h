#pragma once
// Inner parts of the database layer, shared by its source files in this folder
// and used nowhere else.
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"

#include <sqlite3.h>

#include <QHash>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {

class Anwesenheit;

// The errors of the layer with their texts.
namespace meldung {
DbFehler dateiFehlt(const QString& datei);
DbFehler pfadFehlt(const QString& ordner);
DbFehler keineBerechtigung(const QString& datei);
DbFehler keineDatenbank(const QString& datei);
DbFehler datenbankExistiert(const QString& datei);
DbFehler inBenutzung(const QString& datei);
DbFehler exklusivGeöffnet(const QString& datei);
DbFehler tabelleFehlt(const QString& name);
DbFehler tabelleNichtVorhanden(const QString& name);
DbFehler tabelleExistiert(const QString& name);
DbFehler objektExistiert(const QString& name);
DbFehler elementFehlt(const QString& name);
DbFehler feldDoppelt(const QString& name);
DbFehler feldZuKlein(const QString& feld);
DbFehler zuWenigeParameter(int fehlend);
DbFehler keinAktuellerDatensatz();
DbFehler updateOhneEdit();
DbFehler schreibgeschützt();
DbFehler datensatzGelöscht();
DbFehler objektUngültig();
DbFehler keineTransaktion();
DbFehler unbekannt(const QString& text);
} // namespace meldung

// The failure of the last SQLite call on db (result rc) as the engine's error.
// amDrop: the statement was a DROP TABLE, whose missing table has its own number.
DbFehler sqliteFehler(sqlite3* db, int rc, bool amDrop = false);

// A name quoted as SQLite identifier: "name" with inner quotes doubled.
QString bezeichner(const QString& name);

// Binds one value; texts and binary data are copied.
void binde(sqlite3_stmt* st, int index, const Wert& w);
// A column of the current result row.
Wert spaltenwert(sqlite3_stmt* st, int index);

// The value as the field stores it: an empty text as one blank (a text longer
// than the field fails with 3163), a Currency number brought to four decimals,
// Boolean true as -1, a fraction in a whole-number field rounded.
Wert fürFeld(const FeldDef& f, const Wert& w);

// Declared SQLite type of a field and the field read back from its declaration.
QString deklaration(const FeldDef& f);
FeldDef feldAusDeklaration(const QString& name, const QString& typ, bool primärschlüssel);

// Result column names of a prepared statement.
struct Spalten {
    std::vector<QString> namen;
    std::vector<QString> tabellen;  // table a column comes from; empty for expressions

    // The field names that readers of the statement asked for, as they wrote
    // them, each with the column it names (-1: none), so that a name is
    // resolved once per statement and not once per row. A name is found again
    // by its characters' address (the program's names are literals, and the
    // text kept here holds its buffer, which cannot change while it is
    // shared), then by its characters.
    struct Gefragt {
        QString name;
        int spalte;
    };
    static constexpr std::size_t gefragtHöchstens = 64;
    mutable std::vector<Gefragt> gefragt;
};

// A prepared statement, kept in the connection's cache.
struct Anweisung {
    QString schlüssel;
    sqlite3_stmt* st = nullptr;
    bool inBenutzung = false;
    bool roh = false;         // the layer's own SQL, not translated
    std::shared_ptr<const Spalten> spalten;
    int vorbereitungen = -1;  // re-prepare count when spalten was read
    QStringList kreuz;        // cross-tab queries that the text reads by name
    int kreuzStand = -1;      // state of the connection's cross-tab list for kreuz
    // INSERT and UPDATE: the table written, the bound values it assigns to a
    // field as they stand, and of those the ones whose field is Currency
    // (read for the statement as prepared at feldStand).
    QString zielTabelle;
    std::vector<dialekt::Parameterfeld> parameterFelder;
    std::vector<int> währungsParameter;
    int feldStand = -1;        // re-prepare count when währungsParameter was read
    int feldSchemaStand = -1;  // the connection's schemaStand then
    bool definition = false;   // SQLite's own statement that the translator passed on
};

// Use of one prepared statement; gives it back to the cache when done.
class Benutzung {
public:
    Benutzung() = default;
    Benutzung(Anweisung* a, bool eigen) : a_(a), eigen_(eigen) {}
    ~Benutzung() { freigeben(); }
    Benutzung(Benutzung&& o) noexcept : a_(o.a_), eigen_(o.eigen_) { o.a_ = nullptr; }
    Benutzung& operator=(Benutzung&& o) noexcept;
    Benutzung(const Benutzung&) = delete;
    Benutzung& operator=(const Benutzung&) = delete;

    sqlite3_stmt* st() const { return a_ ? a_->st : nullptr; }
    Anweisung* anweisung() const { return a_; }
    explicit operator bool() const { return a_ != nullptr; }
    // Resets the statement and gives it back.
    void freigeben();
    // The column names, read again after SQLite prepared the statement anew.
    std::shared_ptr<const Spalten> spalten();

private:
    Anweisung* a_ = nullptr;
    bool eigen_ = false;  // not from the cache: finalised when given back
};

// A cell of the row store: the value itself, or where its bytes lie.
struct Zelle {
    std::int8_t typ;
    std::uint32_t länge;
    union {
        std::int64_t ganz;
        double zahl;
        const char* bytes;
    };
};

// Memory of the row stores in blocks of 64 KiB. Blocks given back are kept (up
// to a limit) for the next recordset, so that reading many rows again and again
// neither asks the allocator each time nor touches fresh pages.
namespace blockvorrat {
inline constexpr std::size_t größe = 64 * 1024;
void* holen();
void zurück(void* block);
} // namespace blockvorrat

// The rows of a recordset: n cells each, in blocks that never move.
class Zellspeicher {
public:
    Zellspeicher() = default;
    ~Zellspeicher();
    Zellspeicher(const Zellspeicher&) = delete;
    Zellspeicher& operator=(const Zellspeicher&) = delete;

    void spalten(int n);
    Zelle* neueZeile()
    {
        if (frei_ == 0) neuerBlock();
        Zelle* z = static_cast<Zelle*>(blöcke_.back()) + (proBlock_ - frei_) * n_;
        --frei_;
        ++zeilen_;
        return z;
    }
    Zelle* zeile(int r) const { return static_cast<Zelle*>(blöcke_[r / proBlock_]) + (r % proBlock_) * n_; }
    int zeilen() const { return zeilen_; }

private:
    void neuerBlock();
    std::vector<void*> blöcke_;
    int n_ = 1;
    int proBlock_ = 1;  // rows per block
    int frei_ = 0;      // rows still free in the last block
    int zeilen_ = 0;
};

// Bytes of the texts and binary values of the cells, likewise in blocks.
class Bytespeicher {
public:
    Bytespeicher() = default;
    ~Bytespeicher();
    Bytespeicher(const Bytespeicher&) = delete;
    Bytespeicher& operator=(const Bytespeicher&) = delete;

    const char* ablegen(const char* p, std::size_t n)
    {
        if (n > rest_) return anderswo(p, n);
        std::memcpy(frei_, p, n);
        const char* r = frei_;
        frei_ += n;
        rest_ -= n;
        return r;
    }

private:
    const char* anderswo(const char* p, std::size_t n);  // in a new block, or alone when long
    std::vector<void*> blöcke_;
    std::vector<std::unique_ptr<char[]>> groß_;  // long texts, each on its own
    char* frei_ = nullptr;
    std::size_t rest_ = 0;
};

struct Verbindung::Impl {
    sqlite3* db = nullptr;
    QString datei;
    std::unique_ptr<Anwesenheit> anwesenheit;
    int tiefe = 0;                    // nesting of open transactions
    bool leerlaufGeplant = false;

    // Statement cache, most recently used first.
    std::list<Anweisung> anweisungen;
    QHash<QString, std::list<Anweisung>::iterator> anweisungIndex;  // program SQL
    QHash<QString, std::list<Anweisung>::iterator> rohIndex;        // the layer's own SQL
    static constexpr int cacheGröße = 300;
    // The statement used last, found again without hashing when the same text
    // object comes back (equal data of a shared text is the same text).
    Anweisung* zuletzt = nullptr;

    std::vector<Recordset::Impl*> recordsets;  // open recordsets of this connection

    QStringList kreuzNamen;  // saved cross-tab queries
    bool kreuzGeladen = false;
    int kreuzStand = 0;
    // Counts this connection's changes of table definitions, so that a
    // statement reads its fields' types again after one (SQLite notices the
    // change only when the statement runs, after its values are bound).
    int schemaStand = 0;

    ~Impl();
    void schließen();
    void prüfeOffen() const;

    // Prepares a statement. dialektSql: a text in the program's dialect, translated
    // first; otherwise the layer's own SQLite SQL. Cross-tab queries that the text
    // reads by name are made ready before it runs.
    Benutzung vorbereiten(const QString& sql, bool dialektSql);
    // Binds the parameters: fewer than the text has gives 3061.
    void bindeAlle(sqlite3_stmt* st, const QList<Wert>& parameter) const;
    // The same for an INSERT or UPDATE of the program: a value assigned to a
    // Currency field as it stands is brought to four decimals, as a
    // recordset writes it.
    void bindeFeldwerte(Anweisung& a, const QList<Wert>& parameter);
    // Runs a statement of the layer's own SQL to its end; rows changed.
    int roh(const QString& sql, const QList<Wert>& parameter = {});
    Wert rohWert(const QString& sql, const QList<Wert>& parameter = {});
    QStringList rohListe(const QString& sql, const QList<Wert>& parameter = {});

    // Reads every open recordset of the connection to its end, so that no statement
    // is left running when the connection writes: a running statement would keep the
    // read lock (other workstations could not write meanwhile, and this one could not
    // wait for them) and could see its own rows change under it.
    void leseAlleAus();
    void planeLeerlauf(const std::weak_ptr<Impl>& selbst);
    void abmelden(Recordset::Impl* r);

    // Runs f as one transaction (a savepoint inside an open one).
    template <typename F> void atomar(F&& f);

    bool istTabelle(const QString& name);
    QString tabellenName(const QString& name);  // as stored, empty when missing
    // The same in the files attached to the connection (a booking over two
    // files writes the other file's tables through it); empty when missing.
    QString angehängteTabelle(const QString& name);
    QList<FeldDef> felderVon(const QString& tabelle);

    // Saved queries.
    bool katalogDa();
    void katalogAnlegen();
    void kreuzLaden();
    QStringList kreuzIn(const QString& sql);
    void kreuzBereitstellen(const QString& name);
    void temporärWeg(const QString& name);
    bool objektDa(const QString& name);  // a table or view of that name

    Anweisung* neueAnweisung(const QString& schlüssel, sqlite3_stmt* st, bool roh);
};

// Runs the function a test set with beimSchreibbeginn() for this connection.
void vorDemSchreiben(const Verbindung::Impl* v);

template <typename F> void Verbindung::Impl::atomar(F&& f)
{
    leseAlleAus();
    const bool eigene = sqlite3_get_autocommit(db) != 0;
    roh(eigene ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT definition"));
    try {
        f();
        roh(eigene ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE definition"));
    } catch (...) {
        sqlite3_exec(db, eigene ? "ROLLBACK" : "ROLLBACK TO definition; RELEASE definition", nullptr, nullptr,
                     nullptr);
        throw;
    }
}

// How a Dynaset writes its rows back: the one table it reads.
struct DynasetPlan {
    QString sql;         // the SELECT with the rowid in front
    QString tabelle;     // table name, unquoted
    QString quelle;      // table (and alias) as written in the FROM part
    QString zeile;       // expression of the rowid, qualified
    QString wiederlesen; // SELECT of one row by rowid
};
std::optional<DynasetPlan> dynasetPlan(const QString& sqliteSql);

struct Recordset::Impl {
    Verbindung::Impl* v = nullptr;  // null once the connection is closed
    Benutzung lauf;                 // the running statement until all rows are read
    std::shared_ptr<const Spalten> spalten;
    int n = 0;                      // visible columns
    int erste = 0;                  // first visible column of the statement (1 for the rowid)

    Zellspeicher zellen;            // n cells per row, in the order read
    Bytespeicher bytes;             // texts (UTF-8) and binary data of the cells
    mutable int aktuellPos = -1;    // row whose cells aktuell points to
    mutable const Zelle* aktuell = nullptr;
    std::vector<std::int64_t> ids;  // Dynaset: rowid of each row
    std::vector<int> umleitung;     // once a row was deleted: row -> row read
    int zeilen = 0;
    bool fertig = false;
    int pos = 0;                    // -1 before the first row, zeilen after the last
    bool aufGelöschtem = false;     // the current row was deleted

    bool dynaset = false;
    std::optional<DynasetPlan> plan;  // unset: not updatable
    bool felderGelesen = false;
    QList<FeldDef> tabFelder;
    enum class Modus { Keiner, Neu, Bearbeiten } modus = Modus::Keiner;
    std::vector<std::pair<int, Wert>> änderungen;  // index in tabFelder, value
    std::int64_t letzteId = 0;
    bool keineÜbereinstimmung = false;
    mutable int tipp = 0;           // where in spalten->gefragt the next field name is looked for first

    std::optional<DbFehler> abbruch;  // reading the rows failed after these

    ~Impl();
    // Takes the first row and the column names.
    void starten();
    // Reads the next row from the statement; false when there is none.
    bool holeZeile();
    void allesLesen() { while (!fertig) holeZeile(); }
    void sicherstellen(int zeile)
    {
        if (zeile >= zeilen) nachlesen(zeile);
    }
    void nachlesen(int zeile);
    void anhalten();                // gives the statement back
    [[gnu::always_inline]] inline void zelleSetzen(Zelle& z, sqlite3_value* w);
    void zeileAblegen(sqlite3_stmt* st);  // a new row from the statement's current row
    [[gnu::always_inline]] inline Wert wert(const Zelle& z) const;
    Wert feldWert(int index);  // of the current row (or of the row being written)
    // The current row is the one read last and nothing is being written: its
    // cells are the values (feldWert without its checks).
    bool lesbar() const { return pos == aktuellPos && pos >= 0 && modus == Modus::Keiner && !aufGelöschtem; }
    const Zelle* zellenVon(int zeile) const
    {
        return zellen.zeile(umleitung.empty() ? zeile : umleitung[zeile]);
    }
    // -1 when missing. Readers mostly ask for the fields in the same order row
    // after row: the name after the one found last is tried first.
    int index(const QString& name) const
    {
        if (n > 0 && static_cast<std::size_t>(tipp) < spalten->gefragt.size()) {
            const Spalten::Gefragt& g = spalten->gefragt[static_cast<std::size_t>(tipp)];
            if (g.name.constData() == name.constData() && g.name.size() == name.size()) {
                tipp = static_cast<std::size_t>(tipp) + 1 < spalten->gefragt.size() ? tipp + 1 : 0;
                return g.spalte < 0 ? -1 : g.spalte - erste;
            }
        }
        return indexSuchen(name);
    }
    int indexSuchen(const QString& name) const;  // index() among all names asked for, or resolved anew
    int auflösen(const QString& name) const;     // index() without the names asked for before
    void prüfeSchreibbar();
    void felderLesen();
    int tabFeld(const QString& name) const;
    void zeileLesen(std::int64_t id, int ziel);  // ziel -1: append
};

} // namespace platform::db
