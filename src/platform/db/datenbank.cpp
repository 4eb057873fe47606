// Connections, statements, transactions and the program's values for saved queries.
#include "platform/db/datenbank.h"

#include "platform/db/anwesenheit.h"
#include "platform/db/datenbank_intern.h"
#include "platform/db/dialekt.h"
#include "platform/pfad.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <map>

namespace platform::db {

// ---------------------------------------------------------------- helpers

QString bezeichner(const QString& name)
{
    // Doubling inner quotes lets a name hold any character and still be read as one identifier:
    // a"b becomes "a""b".
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Binds one value at the 1-based index. Text and blobs go in as SQLITE_TRANSIENT, so SQLite takes
// its own copy and w may die before the statement runs. Lengths are in bytes, hence twice the
// number of UTF-16 units.
void binde(sqlite3_stmt* st, int index, const Wert& w)
{
    const auto& v = w.variante();
    if (auto p = std::get_if<std::int64_t>(&v)) {
        sqlite3_bind_int64(st, index, *p);
    } else if (auto p = std::get_if<double>(&v)) {
        sqlite3_bind_double(st, index, *p);
    } else if (auto p = std::get_if<QString>(&v)) {
        // An empty text is bound from a static literal with length 0, so it arrives as a text and
        // stays distinct from Null.
        if (p->isEmpty())
            sqlite3_bind_text(st, index, "", 0, SQLITE_STATIC);
        else
            sqlite3_bind_text16(st, index, p->utf16(), static_cast<int>(p->size() * 2), SQLITE_TRANSIENT);
    } else if (auto p = std::get_if<QByteArray>(&v)) {
        sqlite3_bind_blob(st, index, p->constData(), static_cast<int>(p->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(st, index);
    }
}

// Reads column i of the row the statement stands on. The kind follows the stored value, not the
// column's declared type, so one column may give an integer in one row and a double in the next.
Wert spaltenwert(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return Wert(static_cast<long long>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return Wert(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return Wert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                      sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB: {
        // The pointer belongs to SQLite and holds only until the statement moves on or is reset;
        // the QByteArray copies the bytes.
        const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        return Wert(QByteArray(p, sqlite3_column_bytes(st, i)));
    }
    default:
        return Wert();
    }
}

namespace {

// The counterpart of binde() for the result of an SQL function. The copies are needed because
// rufeAppWert() passes a temporary Wert.
void ergebnis(sqlite3_context* c, const Wert& w)
{
    const auto& v = w.variante();
    if (auto p = std::get_if<std::int64_t>(&v))
        sqlite3_result_int64(c, *p);
    else if (auto p = std::get_if<double>(&v))
        sqlite3_result_double(c, *p);
    else if (auto p = std::get_if<QString>(&v))
        sqlite3_result_text16(c, p->utf16(), static_cast<int>(p->size() * 2), SQLITE_TRANSIENT);
    else if (auto p = std::get_if<QByteArray>(&v))
        sqlite3_result_blob(c, p->constData(), static_cast<int>(p->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(c);
}

// Only tells sqliteFehler() that the failed text was a DROP, since a missing table has an error
// number of its own there (3376 beside 3078).
bool istDrop(const QString& sql)
{
    const QString t = sql.trimmed();
    return t.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive);
}

// The collation under its name until the dialect registers its own over it.
int vergleicheTexte(void*, int n1, const void* p1, int n2, const void* p2)
{
    // SQLite gives lengths in bytes, so 10 bytes are 5 QChars. fromRawData() copies nothing; both
    // strings are views that hold for this call only.
    return dialekt::vergleiche(QString::fromRawData(static_cast<const QChar*>(p1), n1 / 2),
                               QString::fromRawData(static_cast<const QChar*>(p2), n2 / 2));
}

// --- the program's values (appwerte)

struct AppWert {
    // SQLite keeps a pointer to this object as the function's user data, so it must stay at its
    // address while any connection is open. Only lieferant may be exchanged.
    QByteArray name;
    std::function<Wert()> lieferant;
};

// The registries below are never destroyed: connections held by objects of
// static lifetime (the program's state) close after main() has returned, and
// must still find them.
std::map<QString, std::unique_ptr<AppWert>>& appWerte()
{
    // Keyed by the lower-case name, since SQL function names ignore case.
    static auto* m = new std::map<QString, std::unique_ptr<AppWert>>;
    return *m;
}

// The connections whose handle is open: einrichten() enters them as its last step and schließen()
// takes them out. The pointers are not owned.
std::vector<Verbindung::Impl*>& offeneVerbindungen()
{
    static auto* v = new std::vector<Verbindung::Impl*>;
    return *v;
}

// The callback SQLite runs for each call of such a function. An exception must not travel through
// SQLite's C frames, so it is turned into an error of the running statement. Without a supplier
// the value is Null.
void rufeAppWert(sqlite3_context* c, int, sqlite3_value**)
{
    auto* w = static_cast<AppWert*>(sqlite3_user_data(c));
    try {
        ergebnis(c, w->lieferant ? w->lieferant() : Wert());
    } catch (const std::exception& e) {
        sqlite3_result_error(c, e.what(), -1);
    }
}

// Registered without SQLITE_DETERMINISTIC, because the value may change between two calls.
// SQLITE_INNOCUOUS allows its use in views even where the schema is not trusted. No destructor is
// passed, as appWerte() owns w.
void registriereAppWert(sqlite3* db, AppWert* w)
{
    sqlite3_create_function_v2(db, w->name.constData(), 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, w, &rufeAppWert,
                               nullptr, nullptr, nullptr);
}

// Opens the SQLite file and sets up the connection as every connection of the
// program is: rollback journal, busy timeout, collation, dialect functions and
// the program's values.
void einrichten(Verbindung::Impl& i, const QString& datei, int flags)
{
    // The program uses a connection from its one thread only: no locking per call.
    const int rc = sqlite3_open_v2(datei.toUtf8().constData(), &i.db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open normally still leaves a handle, which carries the message for sqliteFehler()
    // and is closed by the destructor of Impl. The mask strips the extended part of a code: 526
    // (SQLITE_CANTOPEN_ISDIR) & 0xff is 14, SQLITE_CANTOPEN.
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_CANTOPEN) throw meldung::keineBerechtigung(datei);
        throw sqliteFehler(i.db, rc);
    }
    // From here on result codes come in their extended form, so a comparison with a basic code
    // needs the mask 0xff.
    sqlite3_extended_result_codes(i.db, 1);
    // In milliseconds. Set before the first read, so that this read already waits for another
    // workstation's lock instead of failing at once.
    sqlite3_busy_timeout(i.db, 10000);
    // The first read tells whether the file is a database at all.
    const int lesen = sqlite3_exec(i.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // sqlite3_open_v2 does not read the file's header, so a file of another kind shows up only
    // here, as SQLITE_NOTADB.
    if (lesen != SQLITE_OK) {
        if ((lesen & 0xff) == SQLITE_NOTADB) throw meldung::keineDatenbank(datei);
        throw sqliteFehler(i.db, lesen);
    }
    // Never WAL: the data folder may lie on a network share.
    if (!(flags & SQLITE_OPEN_READONLY)) i.roh(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Enforcement is a setting of each connection and its default depends on how SQLite was built,
    // so it is set explicitly.
    i.roh(QStringLiteral("PRAGMA foreign_keys=OFF"));
    sqlite3_create_collation_v2(i.db, dialekt::kollation, SQLITE_UTF16_ALIGNED, nullptr, &vergleicheTexte, nullptr);
    dialekt::registriere(i.db);
    for (auto& [name, w] : appWerte()) registriereAppWert(i.db, w.get());
    offeneVerbindungen().push_back(&i);
}

QString absolut(const QString& datei) { return QFileInfo(pfad::normal(datei)).absoluteFilePath(); }

QString ordnerVon(const QString& datei) { return QFileInfo(datei).absolutePath(); }

bool istOrdner(const QString& ordner) { return QFileInfo(ordner).isDir(); }

// A recordset's SQL that is only a table or query name.
bool istName(const QString& sql)
{
    // A bracketed text counts as a name when its first closing bracket is its last character:
    // [Offene Posten] does, [a] x [b] does not. Without brackets only letters, digits and
    // underscores pass, so the blank in "SELECT 1" rules it out.
    const QString t = sql.trimmed();
    if (t.isEmpty()) return false;
    if (t.startsWith(QLatin1Char('[')))
        return t.endsWith(QLatin1Char(']')) && t.indexOf(QLatin1Char(']')) == t.size() - 1;
    for (QChar c : t)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- Benutzung

Benutzung& Benutzung::operator=(Benutzung&& o) noexcept
{
    // The statement held so far is given back first. Clearing o.a_ leaves exactly one owner;
    // otherwise both objects would release the same statement.
    if (this != &o) {
        freigeben();
        a_ = o.a_;
        eigen_ = o.eigen_;
        o.a_ = nullptr;
    }
    return *this;
}

// Ends the use of a statement; a second call does nothing. The reset also ends a read that stopped
// halfway, and with it the statement's hold on the file. A statement of its own is finalized and
// deleted, a cached one is only marked free for the next vorbereiten().
void Benutzung::freigeben()
{
    if (!a_) return;
    sqlite3_reset(a_->st);
    if (eigen_) {
        sqlite3_finalize(a_->st);
        delete a_;
    } else {
        a_->inBenutzung = false;
    }
    a_ = nullptr;
}

// Column names are kept with the statement and read again once SQLite has prepared it anew. For
// SELECT * over a table that gains a fourth column, the counter goes from 0 to 1, differs from the
// remembered 0, and four names are read. Holders of the earlier list keep it unchanged through
// their shared_ptr.
std::shared_ptr<const Spalten> Benutzung::spalten()
{
    const int vorbereitungen = sqlite3_stmt_status(a_->st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!a_->spalten || vorbereitungen != a_->vorbereitungen) {
        auto s = std::make_shared<Spalten>();
        const int n = sqlite3_column_count(a_->st);
        s->namen.reserve(n);
        s->tabellen.reserve(n);
        for (int i = 0; i < n; ++i) {
            s->namen.push_back(QString::fromUtf8(sqlite3_column_name(a_->st, i)));
            // Null for a column that is an expression and comes from no table; it is stored as an
            // empty name.
            const char* t = sqlite3_column_table_name(a_->st, i);
            s->tabellen.push_back(t ? QString::fromUtf8(t) : QString());
        }
        a_->spalten = std::move(s);
        a_->vorbereitungen = vorbereitungen;
    }
    return a_->spalten;
}

// ---------------------------------------------------------------- Verbindung::Impl

Verbindung::Impl::~Impl() { schließen(); }

// The order matters: recordsets stop first because they use statements of this connection, then
// the statements are finalized, then the handle is closed. Clearing r->v cuts recordsets that live
// on from this object. May be called repeatedly; the destructor calls it too.
void Verbindung::Impl::schließen()
{
    for (Recordset::Impl* r : recordsets) {
        r->anhalten();
        r->v = nullptr;
    }
    recordsets.clear();
    for (Anweisung& a : anweisungen) sqlite3_finalize(a.st);
    anweisungen.clear();
    anweisungIndex.clear();
    rohIndex.clear();
    // Points into the list just cleared.
    zuletzt = nullptr;
    if (db) {
        auto& offene = offeneVerbindungen();
        offene.erase(std::remove(offene.begin(), offene.end(), this), offene.end());
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // Given up only after the handle is closed, so that no other process can get exclusive use
    // while this one still works on the file.
    anwesenheit.reset();
    tiefe = 0;
    kreuzNamen.clear();
    kreuzGeladen = false;
}

void Verbindung::Impl::prüfeOffen() const
{
    if (!db) throw meldung::objektUngültig();
}

// Puts a prepared statement at the front of the cache; the list runs from the most to the least
// recently used. The index holds list iterators, which stay valid when other entries move or go.
Anweisung* Verbindung::Impl::neueAnweisung(const QString& schlüssel, sqlite3_stmt* st, bool roh)
{
    anweisungen.push_front(Anweisung{});
    Anweisung& a = anweisungen.front();
    a.schlüssel = schlüssel;
    a.st = st;
    a.roh = roh;
    (roh ? rohIndex : anweisungIndex).insert(schlüssel, anweisungen.begin());
    // Drops at most one entry, the oldest that is free. With a limit of 3 and the list D, C, B, A,
    // where A is in use, A is skipped and B goes. The loop stops before the front, so the new
    // entry stays; if all others are in use, the cache grows past its limit.
    if (static_cast<int>(anweisungen.size()) > cacheGröße) {
        for (auto it = std::prev(anweisungen.end()); it != anweisungen.begin(); --it) {
            if (it->inBenutzung) continue;
            // Otherwise the shortcut in vorbereiten() would follow a pointer to an erased entry.
            if (&*it == zuletzt) zuletzt = nullptr;
            (it->roh ? rohIndex : anweisungIndex).remove(it->schlüssel);
            sqlite3_finalize(it->st);
            anweisungen.erase(it);
            break;
        }
    }
    return &a;
}

// Gives a statement ready for binding, found in one of three ways: the one used last, a free one
// in the cache, or a newly prepared one. Dialect and raw texts have separate indexes, because the
// same text can mean different SQL in each.
Benutzung Verbindung::Impl::vorbereiten(const QString& sql, bool dialektSql)
{
    prüfeOffen();
    Anweisung* a = nullptr;
    bool eigen = false;
    auto& index = dialektSql ? anweisungIndex : rohIndex;
    // A shortcut without hashing: strings that share the same buffer and length are the same text.
    // The buffer's address cannot be reused meanwhile, as the entry's key holds on to it. This
    // entry is already at the front of the list.
    if (zuletzt && !zuletzt->inBenutzung && zuletzt->roh != dialektSql && zuletzt->schlüssel.size() == sql.size()
        && zuletzt->schlüssel.constData() == sql.constData()) {
        a = zuletzt;
    } else if (auto it = index.constFind(sql); it != index.constEnd() && !(*it)->inBenutzung) {
        // splice() moves the node without invalidating its iterator, so the index needs no change.
        anweisungen.splice(anweisungen.begin(), anweisungen, *it);
        a = &**it;
    } else {
        // False when the text is cached but in use, for instance by a recordset still being read.
        // The second user then gets a statement of its own, which is not cached.
        bool merken = it == index.constEnd();
        QString text = sql;
        QString zielTabelle;
        std::vector<dialekt::Parameterfeld> parameterFelder;
        bool definition = false;
        if (dialektSql) {
            const dialekt::Übersetzung& ü = dialekt::übersetze(sql);
            if (ü.kreuz) {
                // A cross-tab's SQL is worked out against the database at each call, so the
                // resulting statement is not kept for later ones.
                leseAlleAus();
                text = dialekt::kreuztabelleAuflösen(db, *ü.kreuz);
                merken = false;
            } else {
                text = ü.sql;
                zielTabelle = ü.zielTabelle;
                parameterFelder = ü.parameterFelder;
                definition = ü.durchgereicht;
            }
        }
        // The length passed below includes the terminating zero, which spares SQLite a copy of the
        // text. SQLITE_PREPARE_PERSISTENT tells it that a cached statement will live long.
        const QByteArray utf8 = text.toUtf8();
        sqlite3_stmt* st = nullptr;
        for (int versuch = 0;; ++versuch) {
            const int rc = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()) + 1,
                                              merken ? SQLITE_PREPARE_PERSISTENT : 0, &st, nullptr);
            if (rc == SQLITE_OK && st) break;
            // SQLite reports success without a statement when the text holds only blanks or
            // comments.
            if (rc == SQLITE_OK) throw DbFehler(fehlernummer::Syntax, QStringLiteral("Die SQL-Anweisung ist leer."));
            // Built at once, because the statements run further down may overwrite the
            // connection's last error.
            DbFehler f = sqliteFehler(db, rc, istDrop(text));
            // A saved cross-tab query has no view: it becomes a temporary table
            // when a statement reads it.
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            // SQLite names one missing table per attempt, so a text over several cross-tabs needs
            // several rounds; after eight repeats the error is thrown. The prefix has 15
            // characters: "no such table: main.Umsatz" gives "main.Umsatz", then "Umsatz".
            if (dialektSql && versuch < 8 && msg.startsWith(QLatin1String("no such table: "))) {
                QString name = msg.mid(15);
                if (name.startsWith(QLatin1String("main."))) name = name.mid(5);
                // Forces the names to be loaded again, as the query may have been saved since the
                // last time.
                kreuzGeladen = false;
                kreuzLaden();
                if (kreuzNamen.contains(name, Qt::CaseInsensitive)) {
                    kreuzBereitstellen(name);
                    continue;
                }
            }
            throw f;
        }
        if (merken) {
            a = neueAnweisung(sql, st, !dialektSql);
        } else {
            a = new Anweisung;
            a->schlüssel = sql;
            a->st = st;
            eigen = true;
        }
        a->zielTabelle = std::move(zielTabelle);
        a->parameterFelder = std::move(parameterFelder);
        a->definition = definition;
    }
    // Marked before the cross-tabs are provided below: that work may prepare statements itself and
    // must neither pick this one nor push it out of the cache.
    a->inBenutzung = true;
    // A statement of its own is deleted by freigeben(), so remembering it would leave a dangling
    // pointer.
    if (!eigen) zuletzt = a;
    // From here on b gives the statement back even when one of the next calls throws.
    Benutzung b(a, eigen);
    if (dialektSql) {
        // Which cross-tabs the text reads is remembered until kreuzStand changes. Providing them
        // happens at every use, also for a statement that came from the cache.
        if (a->kreuzStand != kreuzStand || !kreuzGeladen) {
            a->kreuz = kreuzIn(sql);
            a->kreuzStand = kreuzStand;
        }
        for (const QString& name : a->kreuz) kreuzBereitstellen(name);
    }
    return b;
}

// The count must match exactly: three marks and two values fail with one missing. As every
// parameter is bound anew, no value from an earlier use of a cached statement can survive.
void Verbindung::Impl::bindeAlle(sqlite3_stmt* st, const QList<Wert>& parameter) const
{
    const int nötig = sqlite3_bind_parameter_count(st);
    const int gegeben = static_cast<int>(parameter.size());
    if (gegeben < nötig) throw meldung::zuWenigeParameter(nötig - gegeben);
    if (gegeben > nötig)
        throw meldung::unbekannt(QStringLiteral("Zu viele Parameter: erwartet %1, übergeben %2.").arg(nötig).arg(gegeben));
    for (int i = 0; i < gegeben; ++i) binde(st, i + 1, parameter[i]);
}

// Binds the values of an action statement and converts those meant for Currency fields.
// parameterFelder pairs fields with 0-based parameter positions; the ones that are Currency in the
// target table are remembered in währungsParameter.
void Verbindung::Impl::bindeFeldwerte(Anweisung& a, const QList<Wert>& parameter)
{
    if (a.parameterFelder.empty()) return bindeAlle(a.st, parameter);
    // The fields' types are read again when a table was changed since: by
    // this connection, or elsewhere (SQLite then prepared the statement anew).
    const int stand = sqlite3_stmt_status(a.st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (stand != a.feldStand || schemaStand != a.feldSchemaStand) {
        a.währungsParameter.clear();
        const QList<FeldDef> felder = felderVon(a.zielTabelle);
        for (const dialekt::Parameterfeld& p : a.parameterFelder)
            for (const FeldDef& f : felder)
                if (f.typ == Feldtyp::Currency && f.name.compare(p.feld, Qt::CaseInsensitive) == 0)
                    a.währungsParameter.push_back(p.parameter);
        a.feldStand = stand;
        a.feldSchemaStand = schemaStand;
    }
    // All values first, which also checks their number; then the Currency ones are bound over
    // them. The other way round the unconverted values would win.
    bindeAlle(a.st, parameter);
    static const FeldDef währung = FeldDef::von(QString(), Feldtyp::Currency);
    for (int i : a.währungsParameter)
        if (i < parameter.size()) binde(a.st, i + 1, fürFeld(währung, parameter[i]));
}

// Runs a text that is already SQLite's own and discards any rows. The result is the difference of
// a running total, 120 before and 123 after giving 3, because sqlite3_changes() would still report
// an earlier statement's count after one that changes nothing.
int Verbindung::Impl::roh(const QString& sql, const QList<Wert>& parameter)
{
    Benutzung b = vorbereiten(sql, false);
    bindeAlle(b.st(), parameter);
    const auto vorher = sqlite3_total_changes64(db);
    int rc;
    while ((rc = sqlite3_step(b.st())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw sqliteFehler(db, rc, istDrop(sql));
    return static_cast<int>(sqlite3_total_changes64(db) - vorher);
}

Wert Verbindung::Impl::rohWert(const QString& sql, const QList<Wert>& parameter)
{
    Benutzung b = vorbereiten(sql, false);
    bindeAlle(b.st(), parameter);
    const int rc = sqlite3_step(b.st());
    // The value is copied out before b goes out of scope and resets the statement.
    if (rc == SQLITE_ROW) return spaltenwert(b.st(), 0);
    if (rc != SQLITE_DONE) throw sqliteFehler(db, rc);
    return Wert();
}

// Collects the first column of all rows as text; a Null becomes a null QString.
QStringList Verbindung::Impl::rohListe(const QString& sql, const QList<Wert>& parameter)
{
    Benutzung b = vorbereiten(sql, false);
    bindeAlle(b.st(), parameter);
    QStringList liste;
    int rc;
    while ((rc = sqlite3_step(b.st())) == SQLITE_ROW)
        liste << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(b.st(), 0)));
    if (rc != SQLITE_DONE) throw sqliteFehler(db, rc);
    return liste;
}

// Reads the remaining rows of every unfinished recordset into memory. Afterwards the recordsets no
// longer depend on running statements, so a write, commit or rollback cannot change what they
// show.
void Verbindung::Impl::leseAlleAus()
{
    for (std::size_t i = 0; i < recordsets.size(); ++i) {
        Recordset::Impl* r = recordsets[i];
        if (r->fertig) continue;
        try {
            r->allesLesen();
        } catch (const DbFehler&) {
            // Kept in the recordset: its reader meets it where the rows end.
        }
    }
}

void Verbindung::Impl::planeLeerlauf(const std::weak_ptr<Impl>& selbst)
{
    // At most one call is pending at a time. Without an application object there is no event loop
    // that could run it.
    if (leerlaufGeplant || !QCoreApplication::instance()) return;
    leerlaufGeplant = true;
    // Once the program waits for the user again, no recordset keeps its statement
    // (and so the file's read lock) any longer.
    QTimer::singleShot(0, [selbst] {
        // The connection may be gone by the time the timer fires; the weak pointer keeps the timer
        // from prolonging its life.
        if (auto i = selbst.lock()) {
            i->leerlaufGeplant = false;
            i->leseAlleAus();
        }
    });
}

void Verbindung::Impl::abmelden(Recordset::Impl* r)
{
    recordsets.erase(std::remove(recordsets.begin(), recordsets.end(), r), recordsets.end());
}

// ---------------------------------------------------------------- Verbindung

Verbindung::Verbindung() = default;
Verbindung::~Verbindung() = default;
Verbindung::Verbindung(Verbindung&&) noexcept = default;
Verbindung& Verbindung::operator=(Verbindung&&) noexcept = default;

// The checks run from the folder to the content, so that the caller gets the number of the first
// thing that is wrong. If a later step throws, v goes out of scope and releases both handle and
// presence lock.
Verbindung Verbindung::öffnen(const QString& name, bool exklusiv, bool nurLesen)
{
    const QString datei = absolut(name);
    const QFileInfo fi(datei);
    if (!istOrdner(ordnerVon(datei))) throw meldung::pfadFehlt(ordnerVon(datei));
    if (!fi.exists() || fi.isDir()) throw meldung::dateiFehlt(datei);
    if (!fi.isReadable() || (!nurLesen && !fi.isWritable())) throw meldung::keineBerechtigung(datei);
    // SQLite takes an empty file for a new database, so it has to be refused here.
    if (fi.size() == 0) throw meldung::keineDatenbank(datei);

    Verbindung v;
    v.d = std::make_shared<Impl>();
    v.d->datei = datei;
    // The canonical path makes all routes to a file, such as symbolic links, lead to the same side
    // file. The lock is taken before SQLite opens the database.
    v.d->anwesenheit = Anwesenheit::belegen(fi.canonicalFilePath(), exklusiv, nurLesen);
    einrichten(*v.d, datei, nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    return v;
}

Verbindung Verbindung::anlegen(const QString& name)
{
    const QString datei = absolut(name);
    const QString ordner = ordnerVon(datei);
    if (!istOrdner(ordner) || !QFileInfo(ordner).isWritable()) throw meldung::pfadFehlt(ordner);
    if (QFileInfo::exists(datei)) throw meldung::datenbankExistiert(datei);

    Verbindung v;
    v.d = std::make_shared<Impl>();
    v.d->datei = datei;
    // canonicalFilePath() is empty for a file that does not exist yet, so the folder is resolved
    // and the name appended. A later öffnen() thus arrives at the same side file.
    const QString kanonisch = QFileInfo(ordner).canonicalFilePath() + QLatin1Char('/') + QFileInfo(datei).fileName();
    v.d->anwesenheit = Anwesenheit::belegen(kanonisch, false, false);
    einrichten(*v.d, datei, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    v.d->katalogAnlegen();
    return v;
}

void Verbindung::komprimieren(const QString& quelleName, const QString& zielName)
{
    const QString quelle = absolut(quelleName);
    const QString ziel = absolut(zielName);
    if (!istOrdner(ordnerVon(quelle))) throw meldung::pfadFehlt(ordnerVon(quelle));
    const QFileInfo fi(quelle);
    if (!fi.exists() || fi.isDir()) throw meldung::dateiFehlt(quelle);
    if (!fi.isReadable()) throw meldung::keineBerechtigung(quelle);
    if (fi.size() == 0) throw meldung::keineDatenbank(quelle);
    const QString zielOrdner = ordnerVon(ziel);
    if (!istOrdner(zielOrdner) || !QFileInfo(zielOrdner).isWritable()) throw meldung::pfadFehlt(zielOrdner);
    if (QFileInfo::exists(ziel)) throw meldung::datenbankExistiert(ziel);

    // Nobody else may have the file open while it is copied.
    const auto sperre = Anwesenheit::belegen(fi.canonicalFilePath(), true, false);
    // Declared after the lock, so it is destroyed before the lock is released, also when a step
    // throws.
    Impl i;
    i.datei = quelle;
    einrichten(i, quelle, SQLITE_OPEN_READONLY);
    // Writes a compacted copy and leaves the source unchanged, which is why opening it read-only
    // is enough.
    i.roh(QStringLiteral("VACUUM INTO ?"), {ziel});
    i.schließen();
}

bool Verbindung::istOffen() const { return d && d->db; }

void Verbindung::schließen()
{
    if (d) d->schließen();
}

// Still gives the path after schließen(), which leaves this member alone.
QString Verbindung::datei() const { return d ? d->datei : QString(); }

void Verbindung::setzeWartezeit(int millisekunden)
{
    if (!istOffen()) throw meldung::objektUngültig();
    sqlite3_busy_timeout(d->db, millisekunden);
}

// Open recordsets are read out before the statement runs, so they keep the rows from before the
// change.
int Verbindung::ausführen(const QString& sql, const QList<Wert>& parameter)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    d->leseAlleAus();
    Benutzung b = d->vorbereiten(sql, true);
    // Inside a transaction beginnen() has already called the hook, so it runs here only for a
    // writing statement outside one.
    if (d->tiefe == 0 && !sqlite3_stmt_readonly(b.st())) vorDemSchreiben(d.get());
    d->bindeFeldwerte(*b.anweisung(), parameter);
    const auto vorher = sqlite3_total_changes64(d->db);
    int rc;
    while ((rc = sqlite3_step(b.st())) == SQLITE_ROW) {
    }
    // Counted before the result is checked, so a failed definition counts too; that costs no more
    // than reading the field types again in bindeFeldwerte().
    if (b.anweisung()->definition) ++d->schemaStand;
    if (rc != SQLITE_DONE) throw sqliteFehler(d->db, rc, istDrop(sql));
    return static_cast<int>(sqlite3_total_changes64(d->db) - vorher);
}

Wert Verbindung::einzelwert(const QString& sql, const QList<Wert>& parameter)
{
    if (!d) throw meldung::objektUngültig();
    Benutzung b = d->vorbereiten(sql, true);
    d->bindeAlle(b.st(), parameter);
    const int rc = sqlite3_step(b.st());
    // Only the first row is fetched; releasing b resets the statement and drops the rest.
    if (rc == SQLITE_ROW) return sqlite3_column_count(b.st()) > 0 ? spaltenwert(b.st(), 0) : Wert();
    if (rc != SQLITE_DONE) throw sqliteFehler(d->db, rc);
    return Wert();
}

Recordset Verbindung::öffneRecordset(const QString& sql, const QList<Wert>& parameter, RecordsetArt art)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    // A bare name is turned into a query: Kunden becomes SELECT * FROM Kunden. The result still
    // passes through the dialect.
    const QString text = istName(sql) ? QStringLiteral("SELECT * FROM ") + sql.trimmed() : sql;

    auto r = std::make_unique<Recordset::Impl>();
    r->v = d.get();
    if (art == RecordsetArt::Dynaset) {
        r->dynaset = true;
        const dialekt::Übersetzung& ü = dialekt::übersetze(text);
        // Without a plan the recordset falls back to the ordinary path below and can only be read.
        if (!ü.kreuz) r->plan = dynasetPlan(ü.sql);
    }
    if (r->plan) {
        // The plan was made from translated SQL, so its text must not go through the dialect
        // again.
        r->lauf = d->vorbereiten(r->plan->sql, false);
        r->erste = 1;
    } else {
        r->lauf = d->vorbereiten(text, true);
    }
    d->bindeAlle(r->lauf.st(), parameter);
    d->recordsets.push_back(r.get());
    r->starten();
    // Rows are left to read, so the rest is fetched once control returns to the event loop.
    if (!r->fertig) d->planeLeerlauf(d);
    return Recordset(std::move(r));
}

std::int64_t Verbindung::letzteId() const
{
    if (!istOffen()) throw meldung::objektUngültig();
    return sqlite3_last_insert_rowid(d->db);
}

// ---------------------------------------------------------------- transactions

namespace {
VorDemSchreiben& schreibbeginn()
{
    static VorDemSchreiben f;
    return f;
}
} // namespace

VorDemSchreiben beimSchreibbeginn(VorDemSchreiben f)
{
    // After the swap f holds the earlier function, which the caller can set again later.
    std::swap(schreibbeginn(), f);
    return f;
}

void vorDemSchreiben(const Verbindung::Impl* v)
{
    if (schreibbeginn()) schreibbeginn()(v);
}

// tiefe counts the open levels. The first call runs BEGIN IMMEDIATE and raises it to 1, the second
// sets savepoint stufe1, the third stufe2.
void Verbindung::beginnen()
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (d->tiefe == 0) vorDemSchreiben(d.get());
    d->leseAlleAus();
    // IMMEDIATE: the write lock is taken (waiting for it as long as the busy
    // timeout allows) before the transaction reads anything, so two workstations
    // never both hold a read lock and wait for each other's write.
    if (d->tiefe == 0)
        d->roh(QStringLiteral("BEGIN IMMEDIATE"));
    else
        d->roh(QStringLiteral("SAVEPOINT stufe%1").arg(d->tiefe));
    // Reached only when the statement succeeded; a failed start leaves the level as it was.
    ++d->tiefe;
}

void Verbindung::bestätigen()
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (d->tiefe == 0) throw meldung::keineTransaktion();
    d->leseAlleAus();
    if (d->tiefe == 1) {
        // Autocommit is off throughout an explicit transaction, so finding it on means that none
        // is open any more.
        if (sqlite3_get_autocommit(d->db)) {
            // SQLite has already taken the transaction back after a failure.
            d->tiefe = 0;
            throw meldung::unbekannt(QStringLiteral("Die Transaktion wurde nach einem Fehler zurückgenommen."));
        }
        d->roh(QStringLiteral("COMMIT"));
    } else {
        d->roh(QStringLiteral("RELEASE stufe%1").arg(d->tiefe - 1));
    }
    // A COMMIT that throws leaves tiefe at 1, so the transaction can still be confirmed again or
    // taken back.
    --d->tiefe;
}

void Verbindung::zurücknehmen()
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (d->tiefe == 0) throw meldung::keineTransaktion();
    d->leseAlleAus();
    // SQLite has already ended the whole transaction, savepoints included, so all levels are
    // dropped at once.
    if (sqlite3_get_autocommit(d->db)) {
        d->tiefe = 0;
        return;
    }
    if (d->tiefe == 1) {
        d->roh(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but keeps the savepoint; RELEASE removes it, so that
        // SQLite's stack matches tiefe. At tiefe 3 both name stufe2.
        d->roh(QStringLiteral("ROLLBACK TO stufe%1").arg(d->tiefe - 1));
        d->roh(QStringLiteral("RELEASE stufe%1").arg(d->tiefe - 1));
    }
    --d->tiefe;
}

bool Verbindung::inTransaktion() const { return d && d->tiefe > 0; }

const void* Verbindung::kennung() const { return d ? d.get() : nullptr; }

// If beginnen() throws, the object never comes into being and its destructor does not run, so
// nothing is taken back. The connection object must outlive this one.
Transaktion::Transaktion(Verbindung& v) : v_(v) { v_.beginnen(); }

Transaktion::~Transaktion()
{
    if (!offen_) return;
    try {
        v_.zurücknehmen();
    } catch (const DbFehler&) {
        // The connection was closed meanwhile; nothing is left to take back.
    }
}

void Transaktion::bestätigen()
{
    v_.bestätigen();
    // Cleared only after success; when confirming throws, the destructor still tries to take the
    // transaction back.
    offen_ = false;
}

int alleTransaktionenZurücknehmen()
{
    int anzahl = 0;
    for (Verbindung::Impl* i : offeneVerbindungen()) {
        if (i->tiefe == 0) continue;
        ++anzahl;
        try {
            i->leseAlleAus();
            // One ROLLBACK ends all savepoints too. A Transaktion still alive then finds level 0,
            // and its destructor swallows the resulting error.
            if (!sqlite3_get_autocommit(i->db)) i->roh(QStringLiteral("ROLLBACK"));
        } catch (const DbFehler&) {
            // SQLite keeps nothing of a transaction it cannot finish.
        }
        i->tiefe = 0;
    }
    return anzahl;
}

QList<OffeneTransaktion> offeneTransaktionen()
{
    QList<OffeneTransaktion> offene;
    for (Verbindung::Impl* i : offeneVerbindungen()) {
        // tiefe alone is not enough: after SQLite has taken a transaction back by itself it is
        // still above 0, though no lock is held.
        if (i->tiefe > 0 && i->db && !sqlite3_get_autocommit(i->db)) offene.append({i, i->datei});
    }
    return offene;
}

// ---------------------------------------------------------------- appwerte

namespace appwerte {

void setze(const QString& name, std::function<Wert()> lieferant)
{
    auto& alle = appWerte();
    const QString schlüssel = name.toLower();
    auto it = alle.find(schlüssel);
    if (it != alle.end()) {
        // Open connections point to this same AppWert, so exchanging the supplier reaches them all
        // without registering anew.
        it->second->lieferant = std::move(lieferant);
        return;
    }
    auto w = std::make_unique<AppWert>();
    w->name = name.toUtf8();
    w->lieferant = std::move(lieferant);
    // Taken before the move, which leaves w empty. Connections opened later get the function in
    // einrichten().
    AppWert* p = w.get();
    alle.emplace(schlüssel, std::move(w));
    for (Verbindung::Impl* i : offeneVerbindungen()) registriereAppWert(i->db, p);
}

} // namespace appwerte

} // namespace platform::db
