// Recordsets: the rows of one statement with a current row.
//
// Rows are read from SQLite as the reader moves on and kept in a compact store
// (one cell of 16 bytes per field, texts in one byte buffer), so that moving back
// costs nothing and a forward read costs little more than stepping itself. The
// connection reads a recordset to its end before it writes, and when the program
// waits for the user again (see Verbindung::Impl::leseAlleAus).
//
// A Dynaset reads one table; the layer puts the table's rowid in front of the
// selected columns, writes changed rows back by it and reads them again, so that
// the recordset shows what the table holds.
#include "platform/db/datenbank.h"

#include "platform/db/datenbank_intern.h"
#include "platform/db/dialekt.h"

#include <cmath>
#include <cstring>

namespace platform::db {

namespace fn = fehlernummer;

// ---------------------------------------------------------------- the Dynaset's table

namespace {

struct Token {
    enum Art { Wort, Name, Literal, Zeichen } art;
    int anfang;
    int ende;
    int tiefe;  // parentheses around the token
};

// Splits SQLite SQL into words, quoted names, literals and other characters.
std::vector<Token> zerlege(const QString& s)
{
    std::vector<Token> t;
    const int n = static_cast<int>(s.size());
    int tiefe = 0;
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int e = static_cast<int>(s.indexOf(QLatin1String("*/"), i + 2));
            i = e < 0 ? n : e + 2;
            continue;
        }
        const int a = i;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar zu = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n) {
                if (s[i] == zu) {
                    // A doubled quote stands for one quote inside the token: 'O''Neil' is a single
                    // literal. Square brackets know no such doubling and end at the first ].
                    if (zu != QLatin1Char(']') && i + 1 < n && s[i + 1] == zu) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            t.push_back({c == QLatin1Char('\'') ? Token::Literal : Token::Name, a, i, tiefe});
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('$'))) ++i;
            t.push_back({Token::Wort, a, i, tiefe});
        } else {
            // Both parentheses of a pair get the depth outside them: in f(x) the tokens f, ( and )
            // have depth 0 and x has 1.
            if (c == QLatin1Char(')')) --tiefe;
            t.push_back({Token::Zeichen, a, i + 1, tiefe});
            if (c == QLatin1Char('(')) ++tiefe;
            ++i;
        }
    }
    return t;
}

QString ohneAnführung(const QString& name)
{
    if (name.size() < 2) return name;
    const QChar a = name.front();
    if (a == QLatin1Char('[')) return name.mid(1, name.size() - 2);
    if (a == QLatin1Char('"') || a == QLatin1Char('`')) {
        QString n = name.mid(1, name.size() - 2);
        n.replace(QString(2, a), QString(a));
        return n;
    }
    return name;
}

} // namespace

// Looks for a plain SELECT with a single source and at most WHERE, ORDER or LIMIT behind it.
// Joins, DISTINCT, grouping and set operations give nullopt, since their rows need not each stand
// for one row of one table. The parts of the plan are cut from the original text by token
// positions, so spelling and quotes stay as written.
std::optional<DynasetPlan> dynasetPlan(const QString& sql)
{
    const std::vector<Token> t = zerlege(sql);
    const int anzahl = static_cast<int>(t.size());
    auto text = [&](int k) { return sql.mid(t[k].anfang, t[k].ende - t[k].anfang); };
    // Depth 0 keeps the words of a subquery out: in SELECT (SELECT Max(x) FROM a) FROM b the
    // second FROM counts. Quoted names are not taken for keywords, so a table may be called
    // "Order".
    auto wort = [&](int k, const char* w) {
        return k < anzahl && t[k].art == Token::Wort && t[k].tiefe == 0
               && text(k).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    auto zeichen = [&](int k, char z) { return k < anzahl && t[k].art == Token::Zeichen && sql[t[k].anfang] == QLatin1Char(z); };
    auto name = [&](int k) { return k < anzahl && (t[k].art == Token::Wort || t[k].art == Token::Name); };

    if (!wort(0, "SELECT") || wort(1, "DISTINCT")) return std::nullopt;
    const int spalten = wort(1, "ALL") ? 2 : 1;
    int from = -1;
    for (int k = spalten; k < anzahl; ++k)
        if (wort(k, "FROM")) {
            from = k;
            break;
        }
    // Refuses a missing FROM (-1), an empty column list, a subquery as source and a table with its
    // schema in front.
    if (from <= spalten || !name(from + 1) || zeichen(from + 2, '.')) return std::nullopt;
    const int tabelle = from + 1;
    int nach = tabelle + 1;
    int aliasToken = -1;
    static const char* const schlüsselwörter[] = {"WHERE", "ORDER", "LIMIT", "GROUP", "HAVING", "UNION", "EXCEPT",
                                                  "INTERSECT", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS",
                                                  "NATURAL", "ON", "USING", "WINDOW", "INDEXED", "NOT"};
    auto istSchlüsselwort = [&](int k) {
        for (const char* w : schlüsselwörter)
            if (wort(k, w)) return true;
        return false;
    };
    // Both Kunden AS k and Kunden k name an alias. Without AS the next token counts as one only if
    // it is no keyword, otherwise WHERE would be read as the alias.
    if (wort(nach, "AS")) {
        if (!name(nach + 1)) return std::nullopt;
        aliasToken = nach + 1;
        nach += 2;
    } else if (name(nach) && !istSchlüsselwort(nach)) {
        aliasToken = nach;
        nach += 1;
    }
    if (nach < anzahl && !zeichen(nach, ';') && !wort(nach, "WHERE") && !wort(nach, "ORDER") && !wort(nach, "LIMIT"))
        return std::nullopt;
    for (int k = nach; k < anzahl; ++k)
        if (wort(k, "GROUP") || wort(k, "HAVING") || wort(k, "UNION") || wort(k, "EXCEPT") || wort(k, "INTERSECT"))
            return std::nullopt;

    DynasetPlan p;
    p.tabelle = ohneAnführung(text(tabelle));
    const int quelleEnde = aliasToken >= 0 ? t[aliasToken].ende : t[tabelle].ende;
    p.quelle = sql.mid(t[tabelle].anfang, quelleEnde - t[tabelle].anfang);
    // Once a table has an alias, SQLite knows it only by that name within the statement, so the
    // rowid must be qualified with the alias.
    p.zeile = (aliasToken >= 0 ? text(aliasToken) : text(tabelle)) + QStringLiteral(".rowid");
    const QString liste = sql.mid(t[spalten].anfang, t[from].anfang - t[spalten].anfang).trimmed();
    // SELECT Name FROM Kunden k WHERE Ort = 'Ulm' becomes SELECT k.rowid, Name FROM Kunden k WHERE
    // Ort = 'Ulm'. wiederlesen becomes SELECT k.rowid, Name FROM Kunden k WHERE k.rowid = ? and
    // has the same columns in the same order, which zeileLesen relies on.
    p.sql = QStringLiteral("SELECT ") + p.zeile + QStringLiteral(", ") + sql.mid(t[spalten].anfang);
    p.wiederlesen = QStringLiteral("SELECT ") + p.zeile + QStringLiteral(", ") + liste + QStringLiteral(" FROM ")
                    + p.quelle + QStringLiteral(" WHERE ") + p.zeile + QStringLiteral(" = ?");
    return p;
}

// ---------------------------------------------------------------- row store

namespace blockvorrat {

namespace {
// Enough for the rows of a large list (some 100,000 rows of a few fields).
constexpr std::size_t höchstens = 512;
std::vector<void*>& vorrat()
{
    static std::vector<void*> v;
    return v;
}
} // namespace

// A block from the stock still holds its old bytes; zeileAblegen therefore writes each cell of a
// new row, NULLs included.
void* holen()
{
    auto& v = vorrat();
    if (v.empty()) return ::operator new(größe);
    void* b = v.back();
    v.pop_back();
    return b;
}

void zurück(void* block)
{
    auto& v = vorrat();
    if (v.size() < höchstens)
        v.push_back(block);
    else
        ::operator delete(block);
}

} // namespace blockvorrat

Zellspeicher::~Zellspeicher()
{
    for (void* b : blöcke_) blockvorrat::zurück(b);
}

void Zellspeicher::spalten(int n)
{
    // Zero columns count as one, which keeps the division valid. If a block held 1,000 cells, 7
    // columns would give 142 rows and leave 6 cells unused; 1,200 columns would give 0, raised to
    // 1.
    n_ = std::max(n, 1);
    proBlock_ = std::max(1, static_cast<int>(blockvorrat::größe / sizeof(Zelle)) / n_);
}

void Zellspeicher::neuerBlock()
{
    // False only where proBlock_ was raised to 1 for a row that does not fit. The destructor may
    // put such a block into the stock too, because it is no smaller than größe.
    if (static_cast<std::size_t>(proBlock_) * n_ * sizeof(Zelle) <= blockvorrat::größe)
        blöcke_.push_back(blockvorrat::holen());
    else  // a row wider than a block
        blöcke_.push_back(::operator new(static_cast<std::size_t>(n_) * sizeof(Zelle)));
    frei_ = proBlock_;
}

Bytespeicher::~Bytespeicher()
{
    for (void* b : blöcke_) blockvorrat::zurück(b);
}

const char* Bytespeicher::anderswo(const char* p, std::size_t n)
{
    // A large value gets an allocation of its own, and the current block with its remaining room
    // stays in use for the small ones.
    if (n > blockvorrat::größe / 8) {
        groß_.push_back(std::make_unique_for_overwrite<char[]>(n));
        std::memcpy(groß_.back().get(), p, n);
        return groß_.back().get();
    }
    blöcke_.push_back(blockvorrat::holen());
    frei_ = static_cast<char*>(blöcke_.back());
    rest_ = blockvorrat::größe;
    return ablegen(p, n);
}

// ---------------------------------------------------------------- Recordset::Impl

Recordset::Impl::~Impl()
{
    anhalten();
    if (v) v->abmelden(this);
}

// Gives up the statement but keeps the rows read so far; with fertig set, holeZeile does not step
// again. The destructor calls it once more after a normal end, so freigeben() must bear a second
// call.
void Recordset::Impl::anhalten()
{
    lauf.freigeben();
    fertig = true;
}

// Copies one value out of SQLite, whose pointers do not outlast the next step. The type is read
// first, because the conversion functions may change it, and the byte count after the text,
// because it refers to the form last asked for. An empty text keeps its type with length 0 and so
// stays distinct from NULL.
inline void Recordset::Impl::zelleSetzen(Zelle& z, sqlite3_value* w)
{
    const int typ = sqlite3_value_type(w);
    z.typ = static_cast<std::int8_t>(typ);
    switch (typ) {
    case SQLITE_INTEGER:
        z.ganz = sqlite3_value_int64(w);
        break;
    case SQLITE_FLOAT:
        z.zahl = sqlite3_value_double(w);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const char* p = typ == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_value_text(w))
                                           : static_cast<const char*>(sqlite3_value_blob(w));
        const int länge = sqlite3_value_bytes(w);
        z.länge = static_cast<std::uint32_t>(länge);
        z.bytes = länge > 0 ? bytes.ablegen(p, static_cast<std::size_t>(länge)) : nullptr;
        break;
    }
    default:
        z.typ = SQLITE_NULL;
        z.ganz = 0;
        break;
    }
}

void Recordset::Impl::zeileAblegen(sqlite3_stmt* st)
{
    // For a Dynaset column 0 is the rowid: it goes to ids, which runs parallel to the rows, and
    // the fields begin at column erste.
    if (erste) ids.push_back(sqlite3_column_int64(st, 0));
    Zelle* z = zellen.neueZeile();
    // The program uses a statement from one thread only, so the column values
    // may be read directly.
    for (int i = 0; i < n; ++i) zelleSetzen(z[i], sqlite3_column_value(st, i + erste));
    if (!umleitung.empty()) umleitung.push_back(zellen.zeilen() - 1);
    ++zeilen;
}

void Recordset::Impl::starten()
{
    // The first step comes before the columns are asked for, since SQLite may prepare the
    // statement anew in it after a change of the schema, and the columns may then differ.
    const int rc = sqlite3_step(lauf.st());
    spalten = lauf.spalten();
    // The added rowid is no field: 4 names with erste 1 give n = 3. The cell store must know n
    // before the first row arrives.
    n = std::max(0, static_cast<int>(spalten->namen.size()) - erste);
    zellen.spalten(n);
    if (rc == SQLITE_ROW) {
        zeileAblegen(lauf.st());
        return;
    }
    if (rc == SQLITE_DONE) {
        anhalten();
        return;
    }
    DbFehler f = sqliteFehler(v->db, rc);
    anhalten();
    throw f;
}

bool Recordset::Impl::holeZeile()
{
    if (fertig) return false;
    sqlite3_stmt* st = lauf.st();
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        zeileAblegen(st);
        return true;
    }
    if (rc == SQLITE_DONE) {
        anhalten();
        return false;
    }
    DbFehler f = sqliteFehler(v ? v->db : nullptr, rc);
    anhalten();
    // Kept, because the rows read so far remain usable; nachlesen throws it again for a row beyond
    // them instead of letting the failure pass for a normal end.
    abbruch = f;
    throw f;
}

void Recordset::Impl::nachlesen(int zeile)
{
    while (zeile >= zeilen && !fertig) holeZeile();
    if (zeile >= zeilen && abbruch) throw *abbruch;
}

inline Wert Recordset::Impl::wert(const Zelle& z) const
{
    switch (z.typ) {
    case SQLITE_INTEGER:
        return Wert(static_cast<long long>(z.ganz));
    case SQLITE_FLOAT:
        return Wert(z.zahl);
    case SQLITE_TEXT:
        return Wert(QString::fromUtf8(z.bytes, z.länge));
    case SQLITE_BLOB:
        return Wert(QByteArray(z.bytes, z.länge));
    default:
        return Wert();
    }
}

// Three ways, the cheapest first: the same string data as in an earlier request, the same
// spelling, then the search in auflösen. The list keeps a copy of each name, and Qt's strings
// share their data, so an address found there is not reused for another name. Unknown names are
// remembered as -1 too.
int Recordset::Impl::indexSuchen(const QString& name) const
{
    if (n == 0) return -1;
    std::vector<Spalten::Gefragt>& gefragt = spalten->gefragt;
    const int k = static_cast<int>(gefragt.size());
    const QChar* zeichen = name.constData();
    const qsizetype länge = name.size();
    for (int e = 0; e < k; ++e) {
        const Spalten::Gefragt& g = gefragt[e];
        if (g.name.constData() == zeichen && g.name.size() == länge) {
            tipp = e + 1 < k ? e + 1 : 0;
            // Stored numbers count the rowid column, returned ones do not: with erste 1, a stored
            // 3 returns 2.
            return g.spalte < 0 ? -1 : g.spalte - erste;
        }
    }
    for (int e = 0; e < k; ++e)
        if (gefragt[e].name == name) return gefragt[e].spalte < 0 ? -1 : gefragt[e].spalte - erste;
    const int i = auflösen(name);
    if (gefragt.size() < Spalten::gefragtHöchstens) {
        gefragt.push_back({name, i < 0 ? -1 : i + erste});
        tipp = 0;  // the next name is asked for the first time, or it is the first again
    }
    return i;
}

// The whole name is compared first, because a column may have a dot in its own name. Then the last
// dot divides: Kunden.Ort looks for Ort of table Kunden and, if no table fits, takes the first
// column named Ort.
int Recordset::Impl::auflösen(const QString& name) const
{
    const std::vector<QString>& namen = spalten->namen;
    for (int i = 0; i < n; ++i)
        if (namen[i + erste].compare(name, Qt::CaseInsensitive) == 0) return i;
    // "Tabelle.Feld" names the field of that table among equal names of a join.
    const auto punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt <= 0) return -1;
    const QStringView tabelle = QStringView(name).left(punkt);
    const QStringView feld = QStringView(name).mid(punkt + 1);
    int ersatz = -1;
    for (int i = 0; i < n; ++i) {
        if (QStringView(namen[i + erste]).compare(feld, Qt::CaseInsensitive) != 0) continue;
        if (QStringView(spalten->tabellen[i + erste]).compare(tabelle, Qt::CaseInsensitive) == 0) return i;
        if (ersatz < 0) ersatz = i;
    }
    return ersatz;
}

// Does its work once per recordset. A name that neither tabellenName nor angehängteTabelle knows
// leaves tabFelder empty, and prüfeSchreibbar refuses on that. Otherwise the plan takes over the
// name found, which the write statements then use.
void Recordset::Impl::felderLesen()
{
    if (felderGelesen) return;
    if (!v) throw meldung::objektUngültig();
    QString name = v->tabellenName(plan->tabelle);
    if (name.isEmpty()) name = v->angehängteTabelle(plan->tabelle);
    if (!name.isEmpty()) {
        plan->tabelle = name;
        tabFelder = v->felderVon(name);
    }
    felderGelesen = true;
}

void Recordset::Impl::prüfeSchreibbar()
{
    if (!dynaset || !plan) throw meldung::schreibgeschützt();
    felderLesen();
    // A saved query or a cross-tab: no table to write to.
    if (tabFelder.isEmpty()) throw meldung::schreibgeschützt();
}

// The index counts the table's fields, not the recordset's columns, so setze can also fill a field
// that the SELECT does not list.
int Recordset::Impl::tabFeld(const QString& name) const
{
    for (int i = 0; i < tabFelder.size(); ++i)
        if (tabFelder[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Fetches the row as the table now holds it. With a negative ziel it is appended, otherwise it
// overwrites that row's cells in place, so a pointer to them stays valid. If the rowid no longer
// exists, the store is left as it is.
void Recordset::Impl::zeileLesen(std::int64_t id, int ziel)
{
    Benutzung b = v->vorbereiten(plan->wiederlesen, false);
    v->bindeAlle(b.st(), {static_cast<long long>(id)});
    const int rc = sqlite3_step(b.st());
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) throw sqliteFehler(v->db, rc);
        return;
    }
    if (sqlite3_column_count(b.st()) != n + 1) return;  // the table changed meanwhile
    if (ziel < 0) {
        zeileAblegen(b.st());
        return;
    }
    Zelle* z = zellen.zeile(umleitung.empty() ? ziel : umleitung[ziel]);
    for (int i = 0; i < n; ++i) zelleSetzen(z[i], sqlite3_column_value(b.st(), i + 1));
}

// ---------------------------------------------------------------- Recordset

namespace {

// Number of characters as SQLite's length() counts them.
int zeichenZahl(const QString& s)
{
    // A character beyond the basic plane takes two QChars and only the first is counted, so an
    // emoji of one code point counts 1 where size() says 2.
    int n = 0;
    for (QChar c : s)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

} // namespace

// Brings a value into the form in which the field is written. An empty text becomes one blank,
// NULL stays NULL in text fields, and only Text has its length checked, not Memo. For Boolean,
// true is -1 and both false and NULL are 0.
Wert fürFeld(const FeldDef& f, const Wert& w)
{
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: {
        if (w.istNull()) return w;
        const QString s = w.alsText();
        if (s.isEmpty()) return Wert(QStringLiteral(" "));
        if (f.typ == Feldtyp::Text && zeichenZahl(s) > f.größe) throw meldung::feldZuKlein(f.name);
        return w;
    }
    case Feldtyp::Currency:
        if (w.istZahl() && !w.istGanzzahl()) return Wert::währung(w.alsDouble());
        return w;
    case Feldtyp::Boolean:
        return Wert(!w.istNull() && w.alsBool() ? -1 : 0);
    case Feldtyp::Integer:
    case Feldtyp::Long:
        // Rounds to the nearest whole number, halves to the even one in the default mode: 2.5
        // gives 2 and 3.5 gives 4.
        if (w.istZahl() && !w.istGanzzahl()) return Wert(static_cast<long long>(std::nearbyint(w.alsDouble())));
        return w;
    default:
        return w;
    }
}

namespace {

// NULL equals nothing, not even NULL, as in SQL. Whole numbers are compared as such, since doubles
// cannot tell 9007199254740993 from 9007199254740992. A number against a text is compared as text.
bool gleich(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull()) return false;
    if (a.istGanzzahl() && b.istGanzzahl()) return a.alsGanzzahl() == b.alsGanzzahl();
    if (a.istZahl() && b.istZahl()) return a.alsDouble() == b.alsDouble();
    if (a.istBinär() || b.istBinär()) return a.alsBinär() == b.alsBinär();
    return dialekt::vergleiche(a.alsText(), b.alsText()) == 0;
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// Must come before any use of d, which is empty after schließen() and in a default-constructed
// recordset.
#define PRÜFE_OFFEN() \
    if (!d || !d->v) throw meldung::objektUngültig()

// zeilen counts only the rows read so far, so row pos is requested before the comparison. On a
// deleted row neither eof() nor bof() holds.
bool Recordset::eof() const
{
    PRÜFE_OFFEN();
    if (d->aufGelöschtem) return false;
    d->sicherstellen(d->pos);
    return d->pos >= d->zeilen;
}

bool Recordset::bof() const
{
    PRÜFE_OFFEN();
    if (d->aufGelöschtem) return false;
    if (d->pos < 0) return true;
    d->sicherstellen(0);
    return d->zeilen == 0;
}

int Recordset::anzahl() const
{
    PRÜFE_OFFEN();
    d->allesLesen();
    // After a failed read zeilen is only part of the result and must not pass for the total.
    if (d->abbruch) throw *d->abbruch;
    return d->zeilen;
}

void Recordset::ersterDatensatz()
{
    PRÜFE_OFFEN();
    // Moving drops a pending change without an error. Entries left in änderungen have no effect,
    // as they count only during a change and neu and bearbeiten clear them.
    d->modus = Impl::Modus::Keiner;
    d->sicherstellen(0);
    if (d->zeilen == 0) throw meldung::keinAktuellerDatensatz();
    d->pos = 0;
    d->aufGelöschtem = false;
}

void Recordset::nächsterDatensatz()
{
    PRÜFE_OFFEN();
    d->modus = Impl::Modus::Keiner;
    if (d->aufGelöschtem) {
        // The row after the deleted one already stands at its place.
        d->aufGelöschtem = false;
        d->sicherstellen(d->pos);
        return;
    }
    d->sicherstellen(d->pos);
    if (d->pos >= d->zeilen) throw meldung::keinAktuellerDatensatz();
    ++d->pos;
    d->sicherstellen(d->pos);
}

void Recordset::vorherigerDatensatz()
{
    PRÜFE_OFFEN();
    d->modus = Impl::Modus::Keiner;
    if (d->aufGelöschtem) {
        d->aufGelöschtem = false;
        // With B deleted from A, B, C at pos 1, this goes to A at 0. After a delete at pos 0 it
        // gives -1, which is bof().
        --d->pos;
        return;
    }
    if (d->pos < 0) throw meldung::keinAktuellerDatensatz();
    d->sicherstellen(d->pos);
    if (d->pos >= d->zeilen && d->zeilen == 0) throw meldung::keinAktuellerDatensatz();
    // From eof() this reaches the last row, from row 0 it reaches -1, and only the next call
    // throws.
    --d->pos;
}

void Recordset::letzterDatensatz()
{
    PRÜFE_OFFEN();
    d->modus = Impl::Modus::Keiner;
    d->allesLesen();
    if (d->abbruch) throw *d->abbruch;
    if (d->zeilen == 0) throw meldung::keinAktuellerDatensatz();
    d->pos = d->zeilen - 1;
    d->aufGelöschtem = false;
}

int Recordset::feldAnzahl() const
{
    PRÜFE_OFFEN();
    return d->n;
}

QString Recordset::feldName(int index) const
{
    PRÜFE_OFFEN();
    if (index < 0 || index >= d->n) throw meldung::elementFehlt(QString::number(index));
    return d->spalten->namen[index + d->erste];
}

bool Recordset::hatFeld(const QString& name) const
{
    PRÜFE_OFFEN();
    return d->index(name) >= 0;
}

// During a change the new value hides the stored one. In a new row an unset field is 0 for Boolean
// and NULL otherwise; while editing, unset fields fall through to the stored row.
Wert Recordset::Impl::feldWert(int index)
{
    if (modus != Modus::Keiner) {
        // The row being written shows its new values.
        const int k = tabFeld(spalten->namen[index + erste]);
        for (const auto& [feld, wert] : änderungen)
            if (feld == k) return wert;
        if (modus == Modus::Neu) return k >= 0 && tabFelder[k].typ == Feldtyp::Boolean ? Wert(0) : Wert();
    }
    if (aufGelöschtem) throw meldung::datensatzGelöscht();
    // The cells of the current row are looked up once per position. They stay where they are when
    // more rows are read, because the store grows by whole blocks.
    if (pos != aktuellPos) {
        sicherstellen(pos);
        if (pos < 0 || pos >= zeilen) throw meldung::keinAktuellerDatensatz();
        aktuell = zellenVon(pos);
        aktuellPos = pos;
    }
    return wert(aktuell[index]);
}

Wert Recordset::feld(const QString& name) const
{
    PRÜFE_OFFEN();
    const int i = d->index(name);
    if (i < 0) throw meldung::elementFehlt(name);
    if (d->lesbar()) return d->wert(d->aktuell[i]);
    return d->feldWert(i);
}

Wert Recordset::feld(int index) const
{
    PRÜFE_OFFEN();
    if (index < 0 || index >= d->n) throw meldung::elementFehlt(QString::number(index));
    if (d->lesbar()) return d->wert(d->aktuell[index]);
    return d->feldWert(index);
}

void Recordset::neu()
{
    PRÜFE_OFFEN();
    d->prüfeSchreibbar();
    d->modus = Impl::Modus::Neu;
    d->änderungen.clear();
}

void Recordset::bearbeiten()
{
    PRÜFE_OFFEN();
    d->prüfeSchreibbar();
    if (d->aufGelöschtem) throw meldung::datensatzGelöscht();
    d->sicherstellen(d->pos);
    if (d->pos < 0 || d->pos >= d->zeilen) throw meldung::keinAktuellerDatensatz();
    d->modus = Impl::Modus::Bearbeiten;
    d->änderungen.clear();
}

void Recordset::setze(const QString& feld, const Wert& wert)
{
    PRÜFE_OFFEN();
    if (!d->dynaset || !d->plan) throw meldung::schreibgeschützt();
    if (d->modus == Impl::Modus::Keiner) throw meldung::updateOhneEdit();
    const int k = d->tabFeld(feld);
    if (k < 0) throw meldung::elementFehlt(feld);
    // Setting a field twice keeps one entry with the last value, so no column appears twice in the
    // statement.
    for (auto& [f, w] : d->änderungen)
        if (f == k) {
            w = wert;
            return;
        }
    d->änderungen.emplace_back(k, wert);
}

void Recordset::aktualisieren()
{
    PRÜFE_OFFEN();
    if (d->modus == Impl::Modus::Keiner) throw meldung::updateOhneEdit();
    // Every value is checked before anything is written.
    QStringList spalten;
    QList<Wert> werte;
    // fürFeld may throw here; modus and änderungen are still untouched, so the program can correct
    // the value and call again.
    for (const auto& [k, w] : d->änderungen) {
        const FeldDef& f = d->tabFelder[k];
        werte << fürFeld(f, w);
        spalten << bezeichner(f.name);
    }
    Verbindung::Impl* v = d->v;
    v->leseAlleAus();
    if (v->tiefe == 0) vorDemSchreiben(v);
    const QString tabelle = bezeichner(d->plan->tabelle);
    if (d->modus == Impl::Modus::Neu) {
        QString sql = QStringLiteral("INSERT INTO ") + tabelle;
        // SQLite accepts no empty column list.
        if (spalten.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList fragen;
            for (qsizetype i = 0; i < spalten.size(); ++i) fragen << QStringLiteral("?");
            sql += QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                   + fragen.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        v->roh(sql, werte);
        // Read at once, because the next insert on this connection replaces it.
        const std::int64_t id = sqlite3_last_insert_rowid(v->db);
        d->letzteId = id;
        d->modus = Impl::Modus::Keiner;
        d->änderungen.clear();
        // A recordset that stood at its end stays there: with 3 rows and pos 3, pos becomes 4. The
        // new row does not become the current one; letzteId() tells its rowid.
        const bool amEnde = d->pos >= d->zeilen;
        d->zeileLesen(id, -1);
        if (amEnde) d->pos = d->zeilen;
        return;
    }
    // pos is still the row that bearbeiten checked, since each move sets modus back to Keiner.
    const std::int64_t id = d->ids[d->pos];
    if (!spalten.isEmpty()) {
        for (QString& s : spalten) s += QStringLiteral(" = ?");
        werte << static_cast<long long>(id);
        const int geändert = v->roh(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ")
                                        + spalten.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                                    werte);
        // No row with this rowid is left: it was deleted after it was read.
        if (geändert == 0) throw meldung::datensatzGelöscht();
    }
    d->modus = Impl::Modus::Keiner;
    d->änderungen.clear();
    d->zeileLesen(id, d->pos);
}

void Recordset::abbrechen()
{
    PRÜFE_OFFEN();
    if (d->modus == Impl::Modus::Keiner) throw meldung::updateOhneEdit();
    d->modus = Impl::Modus::Keiner;
    d->änderungen.clear();
}

void Recordset::löschen()
{
    PRÜFE_OFFEN();
    d->prüfeSchreibbar();
    if (d->aufGelöschtem) throw meldung::datensatzGelöscht();
    d->sicherstellen(d->pos);
    if (d->pos < 0 || d->pos >= d->zeilen) throw meldung::keinAktuellerDatensatz();
    d->modus = Impl::Modus::Keiner;
    d->änderungen.clear();
    d->v->leseAlleAus();
    if (d->v->tiefe == 0) vorDemSchreiben(d->v);
    d->v->roh(QStringLiteral("DELETE FROM ") + bezeichner(d->plan->tabelle) + QStringLiteral(" WHERE rowid = ?"),
              {static_cast<long long>(d->ids[d->pos])});
    // umleitung leads from the row index to the place in the store, where the cells of the deleted
    // row remain. Three rows give 0, 1, 2; deleting pos 1 leaves 0, 2, and ids shrinks in step.
    if (d->umleitung.empty())
        for (int i = 0; i < d->zeilen; ++i) d->umleitung.push_back(i);
    d->umleitung.erase(d->umleitung.begin() + d->pos);
    d->ids.erase(d->ids.begin() + d->pos);
    // pos keeps its number but now means another row, so feldWert must look up the cells anew.
    d->aktuellPos = -1;
    --d->zeilen;
    d->aufGelöschtem = true;
}

std::int64_t Recordset::letzteId() const
{
    PRÜFE_OFFEN();
    return d->letzteId;
}

// Searches from the first row, wherever the recordset stands, and reads only as far as the first
// match. pos moves along, because bedingung looks at the current row; without a match the old
// position returns, including that on a deleted row.
bool Recordset::findeErsten(const std::function<bool(const Recordset&)>& bedingung)
{
    PRÜFE_OFFEN();
    d->modus = Impl::Modus::Keiner;
    const int alt = d->pos;
    const bool altGelöscht = d->aufGelöschtem;
    d->aufGelöschtem = false;
    for (int i = 0;; ++i) {
        d->sicherstellen(i);
        if (i >= d->zeilen) break;
        d->pos = i;
        if (bedingung(*this)) {
            d->keineÜbereinstimmung = false;
            return true;
        }
    }
    d->pos = alt;
    d->aufGelöschtem = altGelöscht;
    d->keineÜbereinstimmung = true;
    return false;
}

bool Recordset::findeErsten(const QString& feld, const Wert& wert)
{
    PRÜFE_OFFEN();
    // The name is resolved once before the search, so an unknown field is an error even if there
    // are no rows.
    const int k = d->index(feld);
    if (k < 0) throw meldung::elementFehlt(feld);
    return findeErsten([&](const Recordset& r) { return gleich(r.d->wert(r.d->zellenVon(r.d->pos)[k]), wert); });
}

bool Recordset::keineÜbereinstimmung() const
{
    PRÜFE_OFFEN();
    return d->keineÜbereinstimmung;
}

// Destroys the rows and gives up the statement through the destructor; afterwards istOffen() is
// false and the methods that check for an open recordset throw.
void Recordset::schließen() { d.reset(); }

bool Recordset::istOffen() const { return d && d->v; }

} // namespace platform::db
