// Table, field and index definitions, and the saved queries.
//
// Saved queries are kept in the program's dialect in the layer's own catalogue
// table "_abfragen" (name, sql, kreuz). A normal query is also a SQLite view of
// the translated SQL, so that every statement can read it by name. A cross-tab
// query cannot be a view, its columns depend on the data: when a statement reads
// it by name, it is first made a temporary table of that name (temporary objects
// hide the main ones) from the data of that moment.
#include "platform/db/datenbank.h"

#include "platform/db/datenbank_intern.h"

#include <algorithm>
#include "platform/db/dialekt.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace platform::db {

namespace {

// The name is already quoted, so it goes into SQL text as it stands and must not pass through
// bezeichner() again. Comparisons with sqlite_master need the bare name as a string instead.
const QString katalog = QStringLiteral("\"_abfragen\"");

// Tables of the program: neither SQLite's own nor the catalogue.
const QString programmTabelle = QStringLiteral(
    "type = 'table' AND substr(name, 1, 7) <> 'sqlite_' AND name <> '_abfragen'");

// The fields of an index entry: one field, or several separated by commas
// for an index over them in that order.
QStringList indexTeile(const QString& eintrag)
{
    // Empty parts are dropped before trimming: "Name,, Ort" gives "Name" and "Ort". A part of
    // blanks alone stays as an empty text, which the callers' field check then reports as missing.
    QStringList teile;
    for (const QString& t : eintrag.split(QLatin1Char(','), Qt::SkipEmptyParts)) teile << t.trimmed();
    return teile;
}

// temporär: the index of a temporary table, which lives in the schema "temp".
QString indexSql(const QString& tabelle, const QString& eintrag, bool temporär = false)
{
    // Table Kunden with the entry "Name, Ort" gives the index "ix_Kunden_Name_Ort" on ("Name",
    // "Ort"). As the name follows from table and fields, IF NOT EXISTS turns a second request for
    // the same index into nothing. The schema stands before the index name only, because SQLite
    // takes the table from the index's schema and allows no prefix there.
    const QStringList teile = indexTeile(eintrag);
    QStringList spalten;
    for (const QString& t : teile) spalten << bezeichner(t);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1%2 ON %3 (%4)")
        .arg(temporär ? QStringLiteral("temp.") : QString(),
             bezeichner(QStringLiteral("ix_") + tabelle + QLatin1Char('_') + teile.join(QLatin1Char('_'))),
             bezeichner(tabelle), spalten.join(QStringLiteral(", ")));
}

} // namespace

// The text is a whole column definition, name included. feldAusDeklaration() gets only the type
// part back from SQLite, so each type word used here needs its counterpart there, or the field
// returns as another type.
QString deklaration(const FeldDef& f)
{
    const QString n = bezeichner(f.name);
    // SQLite makes a column the row number only when its type is exactly INTEGER and it is the
    // primary key. This type is therefore an ordinary column that may hold a value twice; the
    // trigger made in tabelleErzeugen() fills it.
    if (f.autoWert && f.wiederholbar) return n + QStringLiteral(" INTEGER COUNTER");
    // The column is the rowid itself. AUTOINCREMENT keeps SQLite from giving out the number of a
    // deleted row again.
    if (f.autoWert) return n + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString kollation = QStringLiteral(" COLLATE ") + QLatin1String(dialekt::kollation);
    switch (f.typ) {
    case Feldtyp::Boolean: return n + QStringLiteral(" BOOLEAN DEFAULT 0");
    case Feldtyp::Integer: return n + QStringLiteral(" SMALLINT");
    case Feldtyp::Long: return n + QStringLiteral(" INTEGER");
    case Feldtyp::Currency: return n + QStringLiteral(" CURRENCY");
    case Feldtyp::Single: return n + QStringLiteral(" FLOAT");
    case Feldtyp::Double: return n + QStringLiteral(" DOUBLE");
    case Feldtyp::DatumZeit: return n + QStringLiteral(" DATETIME");
    case Feldtyp::Memo: return n + QStringLiteral(" TEXT") + kollation;
    case Feldtyp::Text: {
        // The length check is named after the field, so that its failure can be
        // reported for that field (3163).
        const int größe = f.größe > 0 ? f.größe : 255;
        // SQLite does not enforce the length in VARCHAR(n), hence the check. A field Ort of size
        // 30 gets CHECK(length("Ort") <= 30), and a size of 0 or less counts as 255. A null
        // passes, since a check fails only when its result is false.
        return n + QStringLiteral(" VARCHAR(%1)").arg(größe) + kollation
               + QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) <= %3)")
                     .arg(bezeichner(QStringLiteral("Feldlänge ") + f.name), n)
                     .arg(größe);
    }
    }
    // A type without a case above gives a column without a declared type, which
    // feldAusDeklaration() reads back as Memo.
    return n;
}

// The exact type words that deklaration() writes are compared first and the loose rules come last.
// In the other order "INTEGER COUNTER" would be caught by the search for INT and come back as a
// plain Long.
FeldDef feldAusDeklaration(const QString& name, const QString& typ, bool primärschlüssel)
{
    const QString t = typ.trimmed().toUpper();
    // Blanks around the brackets and the number are accepted, so "VARCHAR ( 30 )" is read as size
    // 30. A VARCHAR without a length does not match and ends as Memo through the CHAR rule below.
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)$"));
    if (t == QLatin1String("BOOLEAN")) return FeldDef::von(name, Feldtyp::Boolean);
    if (t == QLatin1String("SMALLINT")) return FeldDef::von(name, Feldtyp::Integer);
    if (t == QLatin1String("INTEGER"))
        return primärschlüssel ? FeldDef::autoNummer(name) : FeldDef::von(name, Feldtyp::Long);
    if (t == QLatin1String("INTEGER COUNTER")) return FeldDef::zähler(name);
    if (t == QLatin1String("CURRENCY")) return FeldDef::von(name, Feldtyp::Currency);
    if (t == QLatin1String("FLOAT")) return FeldDef::von(name, Feldtyp::Single);
    if (t == QLatin1String("DOUBLE")) return FeldDef::von(name, Feldtyp::Double);
    if (t == QLatin1String("DATETIME")) return FeldDef::von(name, Feldtyp::DatumZeit);
    if (t == QLatin1String("TEXT")) return FeldDef::von(name, Feldtyp::Memo);
    const auto m = varchar.match(t);
    if (m.hasMatch()) return FeldDef::text(name, m.captured(1).toInt());
    // Columns of tables made by SQL (SELECT ... INTO), by SQLite's type rules.
    if (t.contains(QLatin1String("INT"))) return FeldDef::von(name, Feldtyp::Long);
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return FeldDef::von(name, Feldtyp::Memo);
    if (t.isEmpty()) return FeldDef::von(name, Feldtyp::Memo);
    // SELECT ... INTO leaves only SQLite's coarse types: INT has become Long above, while NUM and
    // REAL arrive here as Double. The finer type of the source field, such as Currency, cannot be
    // recovered from them.
    return FeldDef::von(name, Feldtyp::Double);
}

// ---------------------------------------------------------------- Impl helpers

bool Verbindung::Impl::istTabelle(const QString& name) { return !tabellenName(name).isEmpty(); }

// An unqualified sqlite_master is that of the main file, so temporary tables and those of attached
// files are not found, nor are views. NOCASE folds only the letters A to Z: a name with an umlaut
// must have it in the stored case.
QString Verbindung::Impl::tabellenName(const QString& name)
{
    return rohWert(QStringLiteral("SELECT name FROM sqlite_master WHERE ") + programmTabelle
                       + QStringLiteral(" AND name = ? COLLATE NOCASE"),
                   {name})
        .alsText();
}

// Each attached file has its own sqlite_master, so they are asked one after the other and the
// first hit wins. The result carries no schema name.
QString Verbindung::Impl::angehängteTabelle(const QString& name)
{
    for (const QString& schema : rohListe(QStringLiteral("SELECT name FROM pragma_database_list WHERE name NOT IN ('main', 'temp')"))) {
        const QString gefunden = rohWert(QStringLiteral("SELECT name FROM ") + bezeichner(schema) + QStringLiteral(".sqlite_master WHERE ") +
                                             programmTabelle + QStringLiteral(" AND name = ? COLLATE NOCASE"),
                                         {name})
                                     .alsText();
        if (!gefunden.isEmpty()) return gefunden;
    }
    return {};
}

// Views count here and the catalogue table is not left out, unlike in tabellenName(). New names
// are checked with this, because tables and views share one set of names in SQLite.
bool Verbindung::Impl::objektDa(const QString& name)
{
    return rohWert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                                  "AND name = ? COLLATE NOCASE"),
                   {name})
               .alsInt()
           > 0;
}

QList<FeldDef> Verbindung::Impl::felderVon(const QString& tabelle)
{
    Benutzung b = vorbereiten(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), false);
    bindeAlle(b.st(), {tabelle});
    QList<FeldDef> felder;
    int rc;
    while ((rc = sqlite3_step(b.st())) == SQLITE_ROW) {
        // pk is the column's position in the primary key, counted from 1, and 0 outside it. Only
        // with it can an INTEGER column be told apart as AutoWert or Long.
        felder << feldAusDeklaration(spaltenwert(b.st(), 0).alsText(), spaltenwert(b.st(), 1).alsText(),
                                     sqlite3_column_int(b.st(), 2) > 0);
    }
    // The loop also ends on an error. Without this test a read that broke off would pass for a
    // table with fewer fields.
    if (rc != SQLITE_DONE) throw sqliteFehler(db, rc);
    return felder;
}

// Readers of the catalogue ask this first, since a SELECT on a missing table already fails when it
// is prepared. A database without a saved query has no catalogue.
bool Verbindung::Impl::katalogDa()
{
    return rohWert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '_abfragen'"))
               .alsInt()
           > 0;
}

void Verbindung::Impl::katalogAnlegen()
{
    // NOCASE belongs to the column, so each later "name = ?" ignores the case of A to Z without
    // saying so, and the primary key refuses two names that differ only in it.
    roh(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + katalog
        + QStringLiteral(" (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL, kreuz INTEGER NOT NULL DEFAULT 0)"));
}

void Verbindung::Impl::kreuzLaden()
{
    // The list is read once and kept until a change of the saved queries clears kreuzGeladen.
    if (kreuzGeladen) return;
    kreuzNamen = katalogDa() ? rohListe(QStringLiteral("SELECT name FROM ") + katalog
                                        + QStringLiteral(" WHERE kreuz <> 0"))
                             : QStringList();
    kreuzGeladen = true;
    // Cached statements remember the state for which they looked up their cross-tabs; a new number
    // tells them that their list is out of date.
    ++kreuzStand;
}

QStringList Verbindung::Impl::kreuzIn(const QString& sql)
{
    kreuzLaden();
    QStringList gefunden;
    // This is a plain search in the text, not a parse: a query Umsatz is also found in UmsatzAlt
    // or inside a string. Such a false hit only makes a temporary table too many, whereas a missed
    // name would leave the statement without its table.
    for (const QString& name : kreuzNamen)
        if (sql.contains(name, Qt::CaseInsensitive)) gefunden << name;
    return gefunden;
}

void Verbindung::Impl::temporärWeg(const QString& name)
{
    // The schema must be named: without "temp." SQLite would go on to the main file when no
    // temporary table has this name, and drop a stored table there.
    roh(QStringLiteral("DROP TABLE IF EXISTS temp.") + bezeichner(name));
}

void Verbindung::Impl::kreuzBereitstellen(const QString& name)
{
    // SQLite refuses to drop a table while a SELECT of the same connection is still running, so
    // open recordsets are read to their end first.
    leseAlleAus();
    const Wert sql = rohWert(QStringLiteral("SELECT sql FROM ") + katalog + QStringLiteral(" WHERE name = ? AND kreuz <> 0"),
                             {name});
    // The old table goes before the query is looked at, so that it is also gone when the query was
    // deleted or became a normal one. Otherwise it would go on hiding the view of that name.
    temporärWeg(name);
    if (sql.istNull()) return;  // no longer a cross-tab
    const std::optional<dialekt::Kreuztabelle> k = dialekt::übersetze(sql.alsText()).kreuz;
    if (!k) return;
    // The columns are settled from the data now, which turns the cross-tab into an ordinary
    // SELECT. CREATE below has no IF NOT EXISTS and relies on the old table having been dropped.
    const QString select = dialekt::kreuztabelleAuflösen(db, *k);
    roh(QStringLiteral("CREATE TEMP TABLE ") + bezeichner(name) + QStringLiteral(" AS ") + select);
}

// ---------------------------------------------------------------- tables and fields

namespace {

// Creates the table of a checked definition (no field twice, every index
// field among the fields) with its indexes, all of it or nothing; temporär:
// as a temporary table of the connection, unless it has one of that name.
void tabelleErzeugen(Verbindung::Impl& d, const TabellenDef& def, bool temporär)
{
    QStringList spalten;
    QStringList namen;
    QString autoFeld;
    QString zählerFeld;
    for (const FeldDef& f : def.felder) {
        // SQLite compares column names without regard to case, so "Ort" and "ORT" are the same
        // field. Checking here gives the layer's own error before anything is written.
        if (namen.contains(f.name, Qt::CaseInsensitive)) throw meldung::feldDoppelt(f.name);
        namen << f.name;
        spalten << deklaration(f);
        if (f.autoWert && !f.wiederholbar) autoFeld = f.name;
        if (f.autoWert && f.wiederholbar) zählerFeld = f.name;
    }
    for (const QString& eintrag : def.indexFelder)
        for (const QString& f : indexTeile(eintrag))
            if (!namen.contains(f, Qt::CaseInsensitive)) throw meldung::elementFehlt(f);
    const QString sql = (temporär ? QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ") : QStringLiteral("CREATE TABLE "))
                        + bezeichner(def.name) + QStringLiteral(" (") + spalten.join(QStringLiteral(", "))
                        + QLatin1Char(')');
    // All checks are done by now. Table, indexes and trigger come into being together, and a
    // failure in any of them takes back the others, also inside a transaction that is already
    // open.
    d.atomar([&] {
        d.roh(sql);
        // An entry that is just the AutoWert field needs no index, since the rowid already orders
        // the table. The whole entry is compared, so "Id,Name" with Id as AutoWert still gets one.
        for (const QString& f : def.indexFelder)
            if (f.compare(autoFeld, Qt::CaseInsensitive) != 0) d.roh(indexSql(def.name, f, temporär));
        if (!zählerFeld.isEmpty()) {
            // A row added without a value gets one above the highest (the
            // index finds it at once).
            d.roh(indexSql(def.name, zählerFeld, temporär));
            // With 7 as the highest number a new row gets 8, and in an empty table ifnull(max, 0)
            // + 1 gives 1. The row is already in the table when the trigger runs, but max() passes
            // over its null. A row that brings its own number keeps it.
            const QString t = bezeichner(def.name), z = bezeichner(zählerFeld);
            d.roh(QStringLiteral("CREATE %1TRIGGER %2 AFTER INSERT ON %3 FOR EACH ROW WHEN NEW.%4 IS NULL BEGIN "
                                 "UPDATE %3 SET %4 = (SELECT ifnull(max(%4), 0) + 1 FROM %3) WHERE rowid = NEW.rowid; END")
                      .arg(temporär ? QStringLiteral("TEMP ") : QString(),
                           bezeichner(QStringLiteral("zaehler_") + def.name + QLatin1Char('_') + zählerFeld), t, z));
        }
    });
}

} // namespace

void Verbindung::tabelleAnlegen(const TabellenDef& def)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    // objektDa() finds tables and views, but a cross-tab query exists only in the catalogue, so
    // abfrageExistiert() must be asked as well.
    if (d->objektDa(def.name) || abfrageExistiert(def.name)) throw meldung::tabelleExistiert(def.name);
    // Raised before the change: if that fails, cached statements merely read their field types
    // once more.
    ++d->schemaStand;
    tabelleErzeugen(*d, def, false);
}

void Verbindung::temporäreTabelleAnlegen(const TabellenDef& def)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    // The name is not checked against the main file. A temporary table may share it with a stored
    // table and then hides that table for this connection.
    ++d->schemaStand;
    tabelleErzeugen(*d, def, true);
}

void Verbindung::tabelleLöschen(const QString& name)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    // The lookup refuses views, SQLite's own tables and the catalogue, so none of these can be
    // dropped by this call.
    const QString gespeichert = d->tabellenName(name);
    if (gespeichert.isEmpty()) throw meldung::elementFehlt(name);
    // DROP TABLE fails as locked while a SELECT of this connection is still running.
    d->leseAlleAus();
    ++d->schemaStand;
    d->roh(QStringLiteral("DROP TABLE ") + bezeichner(gespeichert));
}

bool Verbindung::tabelleExistiert(const QString& name) const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    return d->istTabelle(name);
}

QStringList Verbindung::tabellen() const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    return d->rohListe(QStringLiteral("SELECT name FROM sqlite_master WHERE ") + programmTabelle);
}

void Verbindung::feldAnfügen(const QString& tabelle, const FeldDef& feld)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    const QString t = d->tabellenName(tabelle);
    if (t.isEmpty()) throw meldung::elementFehlt(tabelle);
    if (feldExistiert(t, feld.name)) throw meldung::feldDoppelt(feld.name);
    // SQLite cannot add a primary key column to an existing table, and a counter would also need
    // its index and trigger, which only tabelleErzeugen() makes.
    if (feld.autoWert)
        throw meldung::unbekannt(QStringLiteral("Ein AutoWert-Feld kann nur zusammen mit seiner Tabelle angelegt werden."));
    d->leseAlleAus();
    ++d->schemaStand;
    // Existing rows are not rewritten: they read as null in the new field, a Boolean as 0 through
    // its default. The length check of a text field accepts those nulls.
    d->roh(QStringLiteral("ALTER TABLE ") + bezeichner(t) + QStringLiteral(" ADD COLUMN ") + deklaration(feld));
}

void Verbindung::feldLöschen(const QString& tabelle, const QString& feld)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    const QString t = d->tabellenName(tabelle);
    if (t.isEmpty()) throw meldung::elementFehlt(tabelle);
    if (!feldExistiert(t, feld)) throw meldung::elementFehlt(feld);
    ++d->schemaStand;
    // The indexes and views are gone for a moment in between. The transaction keeps other
    // connections from seeing that state and brings them all back when a step fails.
    d->atomar([&] {
        // SQLite refuses to drop an indexed column, and any view it cannot read
        // afterwards: the indexes on it go, the views are made again after it.
        const QStringList indexe = d->rohListe(
            QStringLiteral("SELECT il.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
                           "WHERE ii.name = ? COLLATE NOCASE AND il.origin = 'c'"),
            {t, feld});
        // Origin 'c' stands for indexes made by CREATE INDEX; those behind a UNIQUE or PRIMARY KEY
        // cannot be dropped on their own. An index over several fields goes as a whole: without
        // Ort, "ix_Kunden_Name_Ort" is gone for Name too.
        for (const QString& i : indexe) d->roh(QStringLiteral("DROP INDEX ") + bezeichner(i));
        // Names and texts are both read before the first DROP VIEW, because dropping a view
        // removes its row from sqlite_master.
        const QStringList sichtNamen =
            d->rohListe(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY rowid"));
        const QStringList sichtSql =
            d->rohListe(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' ORDER BY rowid"));
        for (const QString& s : sichtNamen) d->roh(QStringLiteral("DROP VIEW ") + bezeichner(s));
        d->roh(QStringLiteral("ALTER TABLE ") + bezeichner(t) + QStringLiteral(" DROP COLUMN ") + bezeichner(feld));
        // The stored text is the complete CREATE VIEW statement. SQLite does not look up the
        // columns when it makes a view, so one that uses the dropped field is made again as well
        // and fails only when it is read.
        for (const QString& s : sichtSql) d->roh(s);
    });
}

bool Verbindung::feldExistiert(const QString& tabelle, const QString& feld) const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (!d->istTabelle(tabelle)) return false;
    return d->rohWert(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                      {tabelle, feld})
               .alsInt()
           > 0;
}

QList<FeldDef> Verbindung::felder(const QString& tabelle) const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    const QString t = d->tabellenName(tabelle);
    if (t.isEmpty()) throw meldung::elementFehlt(tabelle);
    return d->felderVon(t);
}

void Verbindung::indexAnlegen(const QString& tabelle, const QString& feld)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    const QString t = d->tabellenName(tabelle);
    if (t.isEmpty()) throw meldung::elementFehlt(tabelle);
    const QList<FeldDef> felder = d->felderVon(t);
    QStringList teile;
    for (const QString& teil : indexTeile(feld)) {
        // The stored spelling replaces the caller's, so "ort" and "ORT" lead to the same index
        // name.
        auto it = std::find_if(felder.begin(), felder.end(),
                               [&](const FeldDef& f) { return f.name.compare(teil, Qt::CaseInsensitive) == 0; });
        if (it == felder.end()) throw meldung::elementFehlt(teil);
        if (it->autoWert && indexTeile(feld).size() == 1) return;  // the row number is its own index
        teile << it->name;
    }
    // The index is a write and must not meet running statements. It changes no field type, so
    // schemaStand stays as it is.
    d->leseAlleAus();
    d->roh(indexSql(t, teile.join(QLatin1Char(','))));
}

void Verbindung::indexAnlegen(const QString& tabelle, const QString& feld, const QString& bedingung)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    const QString t = d->tabellenName(tabelle);
    if (t.isEmpty()) throw meldung::elementFehlt(tabelle);
    const QList<FeldDef> felder = d->felderVon(t);
    QStringList namen;
    for (const QString& teil : indexTeile(feld)) {
        auto it = std::find_if(felder.begin(), felder.end(),
                               [&](const FeldDef& f) { return f.name.compare(teil, Qt::CaseInsensitive) == 0; });
        if (it == felder.end()) throw meldung::elementFehlt(teil);
        namen << it->name;
    }
    // An entry such as "" or "," yields no parts, and namen.first() below needs at least one.
    if (namen.isEmpty()) throw meldung::elementFehlt(feld);
    QStringList spaltenliste;
    for (const QString& n : namen) spaltenliste << bezeichner(n);
    // The condition as the translator writes it into a statement that reads
    // the table with it: the statements that ask for these rows read the same.
    const QString lesen =
        QStringLiteral("SELECT %1 FROM %2").arg(dialekt::bezeichner(namen.first()), dialekt::bezeichner(t));
    // The statement is translated twice, without and with the condition. The first result plus
    // WHERE is then the exact beginning of the second, and what follows it is the condition in
    // SQLite's SQL.
    const QString kopf = dialekt::übersetze(lesen).sql + QStringLiteral(" WHERE ");
    const QString ganz = dialekt::übersetze(lesen + QStringLiteral(" WHERE ") + bedingung).sql;
    // If the translator writes the front part differently because of the condition, the cut would
    // fall in the wrong place, so such a condition is refused.
    if (!ganz.startsWith(kopf)) throw meldung::unbekannt(bedingung);
    const QString wo = ganz.mid(kopf.size());
    // The name holds a digest of the condition, so that one field can have
    // several of them.
    const QString kennung = QString::fromLatin1(
        QCryptographicHash::hash(wo.toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    d->leseAlleAus();
    // The same fields and condition give the same name, so asking again does nothing. All texts go
    // in with a single arg() call: a "%1" inside the condition, as in LIKE 'A%1', is not taken for
    // a placeholder.
    d->roh(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3) WHERE %4")
               .arg(bezeichner(QStringLiteral("ix_") + t + QLatin1Char('_') + namen.join(QLatin1Char('_')) + QLatin1Char('_') + kennung),
                    bezeichner(t), spaltenliste.join(QStringLiteral(", ")), wo));
}

// ---------------------------------------------------------------- saved queries

void Verbindung::abfrageAnlegen(const QString& name, const QString& sql)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (abfrageExistiert(name) || d->objektDa(name)) throw meldung::objektExistiert(name);
    // Translated before the transaction, so a text that the translator rejects leaves the database
    // untouched.
    const dialekt::Übersetzung ü = dialekt::übersetze(sql);
    d->atomar([&] {
        d->katalogAnlegen();
        // The catalogue keeps the text as the program wrote it, which abfrageSql() returns; the
        // translation exists only in the view.
        d->roh(QStringLiteral("INSERT INTO ") + katalog + QStringLiteral(" (name, sql, kreuz) VALUES (?, ?, ?)"),
               {name, sql, ü.kreuz ? 1 : 0});
        if (!ü.kreuz) d->roh(QStringLiteral("CREATE VIEW ") + bezeichner(name) + QStringLiteral(" AS ") + ü.sql);
    });
    // Done after the transaction: when that fails the exception skips this line, and the list
    // already loaded is still right.
    d->kreuzGeladen = false;
}

void Verbindung::abfrageSetzen(const QString& name, const QString& sql)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (!abfrageExistiert(name)) throw meldung::elementFehlt(name);
    const dialekt::Übersetzung ü = dialekt::übersetze(sql);
    // The view bears the name as it was first written, so the stored spelling is used from here
    // on.
    const QString gespeichert =
        d->rohWert(QStringLiteral("SELECT name FROM ") + katalog + QStringLiteral(" WHERE name = ?"), {name}).alsText();
    d->atomar([&] {
        // The query may change its kind: a former cross-tab has no view, hence IF EXISTS, but
        // perhaps a temporary table, which would hide the new view if it stayed.
        d->roh(QStringLiteral("DROP VIEW IF EXISTS main.") + bezeichner(gespeichert));
        d->temporärWeg(gespeichert);
        // The row is updated, not replaced, so the query keeps its place in the order of
        // abfragen().
        d->roh(QStringLiteral("UPDATE ") + katalog + QStringLiteral(" SET sql = ?, kreuz = ? WHERE name = ?"),
               {sql, ü.kreuz ? 1 : 0, gespeichert});
        if (!ü.kreuz)
            d->roh(QStringLiteral("CREATE VIEW ") + bezeichner(gespeichert) + QStringLiteral(" AS ") + ü.sql);
    });
    d->kreuzGeladen = false;
}

void Verbindung::abfrageLöschen(const QString& name)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (!abfrageExistiert(name)) throw meldung::elementFehlt(name);
    const QString gespeichert =
        d->rohWert(QStringLiteral("SELECT name FROM ") + katalog + QStringLiteral(" WHERE name = ?"), {name}).alsText();
    d->atomar([&] {
        // Either kind of query is covered: a normal one has a view, a cross-tab at most a
        // temporary table, and both calls accept that nothing is there.
        d->roh(QStringLiteral("DROP VIEW IF EXISTS main.") + bezeichner(gespeichert));
        d->temporärWeg(gespeichert);
        d->roh(QStringLiteral("DELETE FROM ") + katalog + QStringLiteral(" WHERE name = ?"), {gespeichert});
    });
    d->kreuzGeladen = false;
}

bool Verbindung::abfrageExistiert(const QString& name) const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (!d->katalogDa()) return false;
    return d->rohWert(QStringLiteral("SELECT count(*) FROM ") + katalog + QStringLiteral(" WHERE name = ?"), {name})
               .alsInt()
           > 0;
}

QString Verbindung::abfrageSql(const QString& name) const
{
    // abfrageExistiert() also checks d and the open connection, so d can be used below without a
    // check of its own.
    if (!abfrageExistiert(name)) throw meldung::elementFehlt(name);
    return d->rohWert(QStringLiteral("SELECT sql FROM ") + katalog + QStringLiteral(" WHERE name = ?"), {name}).alsText();
}

QStringList Verbindung::abfragen() const
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (!d->katalogDa()) return {};
    // The order is that in which the queries were first saved.
    return d->rohListe(QStringLiteral("SELECT name FROM ") + katalog + QStringLiteral(" ORDER BY rowid"));
}

} // namespace platform::db
