// Translation of one SQL text of the program's dialect into SQLite SQL.
//
// A recursive-descent parser over the tokens that writes SQLite text as it
// goes. Expressions follow the engine's precedence (^, unary -, * /, \, Mod,
// + -, &, comparisons, Not, And, Or) and are written with the parentheses that
// SQLite's own precedence needs. Each expression knows whether it is a SQLite
// truth value (a comparison gives 1/0): where such a value is used as a value
// (select list, SET, arguments, arithmetic) it becomes -1/0 as the engine gave;
// in WHERE, ON, HAVING and as the condition of IIf it stays as it is.
//
// Where the result differs from the engine:
// - And and Or are logical, not bitwise: the same for -1/0 and for conditions,
//   but 6 And 3 is true here (the engine gives 2).
// - TOP n gives exactly n rows; the engine added rows that tie with the last.
// - SELECT ... INTO makes the table with CREATE TABLE ... AS: its columns get
//   SQLite's plain types (INT, REAL, TEXT, NUM) and no collation.
// - INSERT INTO t SELECT * ... goes by column position (the engine went by
//   name); with named result columns the names become the column list.
// - Numbers joined with & and CStr have a point as decimal sign; Format uses
//   the locale's.
// - Nz with one argument gives an empty text (0 in arithmetic).
#include "platform/db/dialekt_intern.h"

#include <sqlite3.h>

namespace platform::db::dialekt::intern {

namespace {

// SQLite precedence of the operator at the top of an expression text; a higher
// number binds tighter.
enum Stufe {
    ODER = 1,
    UND = 2,
    NICHT = 3,
    VERGLEICH = 4,
    PLUS = 7,
    MAL = 8,
    KETTE = 9,     // ||
    EINSTELLIG = 10,
    ATOM = 11,
};

// Operands of comparisons must bind tighter than any comparison.
constexpr int VERGLEICHSOPERAND = 6;

struct Ausdruck {
    QString sql;
    int stufe = ATOM;
    bool bedingung = false; // a SQLite truth value (1/0)
    bool text = false;      // certainly text
    bool offen = false;     // text or a number by the values it meets (Nz, IIf, a subquery, Min, ...)
    bool spalte = false;    // a plain column reference
    QString name;           // the column's name
};

// Whether a value may be text, so that its comparisons need the collation.
bool vielleichtText(const Ausdruck& a) { return a.text || a.offen || a.spalte; }

QString teil(const Ausdruck& a, int mindestens)
{
    return a.stufe >= mindestens ? a.sql : u'(' + a.sql + u')';
}

// A truth value used as a value: -1/0 as the engine gives it.
Ausdruck wert(const Ausdruck& a)
{
    if (!a.bedingung) return a;
    Ausdruck w;
    w.sql = QStringLiteral("-(") + a.sql + u')';
    w.stufe = EINSTELLIG;
    return w;
}

// A value whose text comparisons follow the collation: explicit for every value
// that may be text and is no column (columns are declared with it). SQLite
// gives the result of a function or a subquery no collation of its own. A
// number compares as a number under any collation, so the collation changes
// nothing where the value turns out numeric.
Ausdruck kollationiert(const Ausdruck& a0)
{
    Ausdruck a = wert(a0);
    if (!vielleichtText(a) || a.spalte) return a;
    Ausdruck k = a;
    k.sql = teil(a, ATOM) + QStringLiteral(" COLLATE ") + QLatin1String(kollation);
    k.stufe = EINSTELLIG;
    return k;
}

Ausdruck atom(const QString& sql, bool text = false)
{
    Ausdruck a;
    a.sql = sql;
    a.text = text;
    return a;
}

// Words that are never a name. Others (Left, Top, Text, ...) are field names
// where they stand as one: the print tables have fields top and left.
bool istSchlüsselwort(const QString& w)
{
    static const char* const wörter[] = {
        "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTO", "PIVOT", "ON", "JOIN", "AS", "SET",
        "VALUES", "SELECT", "AND", "OR", "NOT", "LIKE", "IS", "IN", "BETWEEN", "MOD", "ASC", "DESC",
        "LIMIT", "OFFSET", "ESCAPE", "THEN", "ELSE", "END", "WHEN", "TRANSFORM", "COLLATE", "BY"};
    for (const char* k : wörter)
        if (w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Words that may follow a table name and so are no alias there.
bool istJoinWort(const QString& w)
{
    static const char* const wörter[] = {"INNER", "LEFT", "RIGHT", "FULL", "CROSS", "OUTER"};
    for (const char* k : wörter)
        if (w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The engine's functions and what they become.
struct Funktion {
    const char* engine;
    const char* sqlite;
    int minArgs;
    int maxArgs;
    bool text;
    bool aggregat;
    bool gibtArgument = false; // gives one of its argument's values (Min, Max, First, Last)
};

const Funktion funktionen[] = {
    {"int", "d_int", 1, 1, false, false},
    {"fix", "d_fix", 1, 1, false, false},
    {"val", "d_val", 1, 1, false, false},
    {"cint", "d_cint", 1, 1, false, false},
    {"clng", "d_clng", 1, 1, false, false},
    {"cdbl", "d_cdbl", 1, 1, false, false},
    {"csng", "d_cdbl", 1, 1, false, false},
    {"cstr", "d_cstr", 1, 1, true, false},
    {"str", "d_str", 1, 1, true, false},
    {"cdate", "d_cdate", 1, 1, false, false},
    {"datevalue", "d_datevalue", 1, 1, false, false},
    {"timevalue", "d_timevalue", 1, 1, false, false},
    {"format", "d_format", 1, 2, true, false},
    {"now", "d_now", 0, 0, false, false},
    {"date", "d_date", 0, 0, false, false},
    {"time", "d_time", 0, 0, false, false},
    {"datediff", "d_datediff", 3, 4, false, false},
    {"dateadd", "d_dateadd", 3, 3, false, false},
    {"dateserial", "d_dateserial", 3, 3, false, false},
    {"year", "d_year", 1, 1, false, false},
    {"month", "d_month", 1, 1, false, false},
    {"day", "d_day", 1, 1, false, false},
    {"hour", "d_hour", 1, 1, false, false},
    {"minute", "d_minute", 1, 1, false, false},
    {"second", "d_second", 1, 1, false, false},
    {"weekday", "d_weekday", 1, 2, false, false},
    {"trim", "d_trim", 1, 1, true, false},
    {"ltrim", "d_ltrim", 1, 1, true, false},
    {"rtrim", "d_rtrim", 1, 1, true, false},
    {"left", "d_left", 2, 2, true, false},
    {"right", "d_right", 2, 2, true, false},
    {"mid", "d_mid", 2, 3, true, false},
    {"len", "d_len", 1, 1, false, false},
    {"ucase", "d_ucase", 1, 1, true, false},
    {"lcase", "d_lcase", 1, 1, true, false},
    {"instr", "d_instr", 2, 4, false, false},
    {"abs", "abs", 1, 1, false, false},
    {"round", "d_round", 1, 2, false, false},
    {"sgn", "d_sgn", 1, 1, false, false},
    {"space", "d_space", 1, 1, true, false},
    {"chr", "d_chr", 1, 1, true, false},
    {"asc", "d_asc", 1, 1, false, false},
    {"replace", "replace", 3, 3, true, false},
    {"sum", "sum", 1, 1, false, true},
    {"count", "count", 1, 1, false, true},
    {"avg", "avg", 1, 1, false, true},
    {"min", "min", 1, 1, false, true, true},
    {"max", "max", 1, 1, false, true, true},
    {"first", "d_first", 1, 1, false, true, true},
    {"last", "d_last", 1, 1, false, true, true},
};

const Funktion* sucheFunktion(const QString& name)
{
    QString n = name.toLower();
    if (n.endsWith(u'$')) n.chop(1);
    for (const Funktion& f : funktionen)
        if (n == QLatin1String(f.engine)) return &f;
    return nullptr;
}

// One table of a FROM clause with its alias.
struct Tabelle {
    QString sql;   // as written in SQLite
    QString name;  // table name (empty for a subquery)
    QString alias; // alias or empty
};

// A FROM clause of inner joins only, flattened (UPDATE and DELETE with joins).
struct FlacheQuelle {
    std::vector<Tabelle> tabellen;
    QStringList bedingungen;
};

// What a SELECT tells its INSERT: the result column names of its first part.
struct SelectInfo {
    QStringList namen;
    bool alleBenannt = true;
};

class Übersetzer {
public:
    Übersetzer(const QString& sql, std::vector<Token> t) : quelle_(sql), t_(std::move(t)) {}

    Übersetzung anweisung();

private:
    const QString& quelle_;
    std::vector<Token> t_;
    size_t i_ = 0;
    bool zellenFilter_ = false; // aggregates get FILTER (WHERE \x01): the cell of a cross-tab

    // --- token access ---
    const Token* an(size_t k = 0) const { return i_ + k < t_.size() ? &t_[i_ + k] : nullptr; }
    bool amEnde() const { return i_ >= t_.size(); }
    bool istWort(const char* w, size_t k = 0) const
    {
        const Token* t = an(k);
        return t && t->art == TokenArt::Wort && t->text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool istZeichen(const char* z, size_t k = 0) const
    {
        const Token* t = an(k);
        return t && t->art == TokenArt::Zeichen && t->text == QLatin1String(z);
    }
    bool nimmWort(const char* w)
    {
        if (!istWort(w)) return false;
        ++i_;
        return true;
    }
    bool nimmZeichen(const char* z)
    {
        if (!istZeichen(z)) return false;
        ++i_;
        return true;
    }
    void erwarteWort(const char* w)
    {
        if (!nimmWort(w)) fehler(QStringLiteral("%1 erwartet").arg(QLatin1String(w)));
    }
    void erwarteZeichen(const char* z)
    {
        if (!nimmZeichen(z)) fehler(QStringLiteral("'%1' erwartet").arg(QLatin1String(z)));
    }
    [[noreturn]] void fehler(const QString& was) const
    {
        if (amEnde()) syntaxfehler(was + QStringLiteral(", aber die Anweisung endet."), quelle_);
        const Token& t = t_[i_];
        QString zeigt = t.text;
        if (t.art == TokenArt::Text) zeigt = sqlText(t.text);
        if (t.art == TokenArt::Name) zeigt = u'[' + t.text + u']';
        if (t.art == TokenArt::Datum) zeigt = u'#' + t.text + u'#';
        syntaxfehler(QStringLiteral("%1 bei '%2' (Zeichen %3).").arg(was, zeigt).arg(t.pos + 1), quelle_);
    }
    bool istNameToken(size_t k = 0) const
    {
        const Token* t = an(k);
        return t && (t->art == TokenArt::Name || (t->art == TokenArt::Wort && !istSchlüsselwort(t->text)));
    }
    QString nimmNamenTeil()
    {
        if (!istNameToken()) fehler(QStringLiteral("Name erwartet"));
        return t_[i_++].text;
    }

    // --- statements ---
    QString select(SelectInfo* info, QString* into);
    struct Kern {
        QString sql;
        QString top;
    };
    Kern selectKern(SelectInfo* info, QString* into);
    QString selectListe(SelectInfo* info, QStringList* köpfe = nullptr, QStringList* namen = nullptr);
    QString insert();
    QString update();
    QString löschen();
    Übersetzung transform();
    size_t pivotListe() const;
    QString spaltenkopf();

    // --- FROM ---
    QString von();
    QString vonElement();
    QString vonEinzel();
    Tabelle tabelle();
    void flach(FlacheQuelle& q);
    void flachEinzel(FlacheQuelle& q);

    // --- expressions ---
    QString liste(bool sortierung);
    Ausdruck ausdruck();
    Ausdruck undAusdruck();
    Ausdruck nichtAusdruck();
    Ausdruck vergleich();
    Ausdruck verkettung();
    Ausdruck summe();
    Ausdruck modulo();
    Ausdruck ganzdivision();
    Ausdruck produkt();
    Ausdruck vorzeichen();
    Ausdruck potenz();
    Ausdruck primär();
    Ausdruck spaltenName();
    Ausdruck funktion();
    QString klammerUnterabfrage();
};

// ---------------------------------------------------------------------------
// Statements

Übersetzung Übersetzer::anweisung()
{
    while (!t_.empty() && t_.back().art == TokenArt::Zeichen && t_.back().text == u';') t_.pop_back();
    if (t_.empty()) syntaxfehler(QStringLiteral("Die Anweisung ist leer."), quelle_);

    Übersetzung ü;
    if (istWort("SELECT")) {
        QString into;
        ü.sql = select(nullptr, &into);
        if (!into.isEmpty()) ü.sql = QStringLiteral("CREATE TABLE ") + into + QStringLiteral(" AS ") + ü.sql;
    } else if (istWort("TRANSFORM")) {
        ü = transform();
    } else if (istWort("INSERT")) {
        ü.sql = insert();
    } else if (istWort("UPDATE")) {
        ü.sql = update();
    } else if (istWort("DELETE")) {
        ü.sql = löschen();
    } else {
        fehler(QStringLiteral("unbekannte Anweisung"));
    }
    if (!amEnde()) fehler(QStringLiteral("unerwarteter Text"));
    return ü;
}

QString Übersetzer::select(SelectInfo* info, QString* into)
{
    std::vector<Kern> teile;
    QStringList verbinder;
    teile.push_back(selectKern(info, into));
    while (istWort("UNION")) {
        ++i_;
        verbinder << (nimmWort("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION "));
        teile.push_back(selectKern(nullptr, nullptr));
    }
    QString sql;
    if (teile.size() == 1) {
        sql = teile[0].sql;
    } else {
        for (size_t k = 0; k < teile.size(); ++k) {
            if (k > 0) sql += verbinder[static_cast<int>(k - 1)];
            if (teile[k].top.isEmpty())
                sql += teile[k].sql;
            else
                sql += QStringLiteral("SELECT * FROM (") + teile[k].sql + QStringLiteral(" LIMIT ") + teile[k].top + u')';
        }
    }
    if (istWort("ORDER") && istWort("BY", 1)) {
        i_ += 2;
        sql += QStringLiteral(" ORDER BY ") + liste(true);
    }
    if (teile.size() == 1 && !teile[0].top.isEmpty()) {
        sql += QStringLiteral(" LIMIT ") + teile[0].top;
    } else if (nimmWort("LIMIT")) {
        sql += QStringLiteral(" LIMIT ") + wert(ausdruck()).sql;
        if (nimmWort("OFFSET")) sql += QStringLiteral(" OFFSET ") + wert(ausdruck()).sql;
    }
    return sql;
}

Übersetzer::Kern Übersetzer::selectKern(SelectInfo* info, QString* into)
{
    erwarteWort("SELECT");
    Kern k;
    QString sql = QStringLiteral("SELECT ");
    for (;;) {
        if (nimmWort("DISTINCT")) {
            sql += QStringLiteral("DISTINCT ");
        } else if (nimmWort("DISTINCTROW") || nimmWort("ALL")) {
        } else if (istWort("TOP") && an(1) && an(1)->art == TokenArt::Zahl) {
            ++i_;
            const Token* n = an();
            if (n->text.contains(u'.') || n->text.contains(u'e', Qt::CaseInsensitive))
                fehler(QStringLiteral("ganze Zahl nach TOP erwartet"));
            k.top = n->text;
            ++i_;
            if (istWort("PERCENT")) fehler(QStringLiteral("TOP … PERCENT wird nicht unterstützt"));
        } else {
            break;
        }
    }
    sql += selectListe(info);
    if (istWort("INTO")) {
        if (!into) fehler(QStringLiteral("INTO ist hier nicht erlaubt"));
        ++i_;
        *into = sqlName(nimmNamenTeil());
    }
    if (nimmWort("FROM")) sql += QStringLiteral(" FROM ") + von();
    if (nimmWort("WHERE")) sql += QStringLiteral(" WHERE ") + ausdruck().sql;
    if (istWort("GROUP") && istWort("BY", 1)) {
        i_ += 2;
        sql += QStringLiteral(" GROUP BY ") + liste(false);
    }
    if (nimmWort("HAVING")) sql += QStringLiteral(" HAVING ") + ausdruck().sql;
    k.sql = sql;
    return k;
}

QString Übersetzer::selectListe(SelectInfo* info, QStringList* köpfe, QStringList* namen)
{
    QStringList teile;
    do {
        if (istZeichen("*")) {
            ++i_;
            teile << QStringLiteral("*");
            if (info) info->alleBenannt = false;
            if (köpfe) fehler(QStringLiteral("* ist in einer Kreuztabelle nicht erlaubt"));
            continue;
        }
        if (istNameToken() && istZeichen(".", 1) && istZeichen("*", 2)) {
            const QString tabelle = sqlName(nimmNamenTeil());
            i_ += 2;
            teile << tabelle + QStringLiteral(".*");
            if (info) info->alleBenannt = false;
            if (köpfe) fehler(QStringLiteral("* ist in einer Kreuztabelle nicht erlaubt"));
            continue;
        }
        const Ausdruck a = ausdruck();
        QString sql = kollationiert(a).sql;
        QString name = a.spalte ? a.name : QString();
        if (nimmWort("AS")) {
            name = nimmNamenTeil();
            if (köpfe) köpfe->append(sql);
            sql += QStringLiteral(" AS ") + sqlName(name);
        } else if (köpfe) {
            köpfe->append(sql);
        }
        if (namen) namen->append(name.isEmpty() ? a.sql : name);
        if (info) {
            if (name.isEmpty()) info->alleBenannt = false;
            info->namen << name;
        }
        teile << sql;
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

QString Übersetzer::insert()
{
    erwarteWort("INSERT");
    erwarteWort("INTO");
    QString sql = QStringLiteral("INSERT INTO ") + sqlName(nimmNamenTeil());
    bool spaltenGenannt = false;
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        QStringList spalten;
        do {
            QString n = nimmNamenTeil();
            if (nimmZeichen(".")) n = nimmNamenTeil();
            spalten << sqlName(n);
        } while (nimmZeichen(","));
        erwarteZeichen(")");
        sql += QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + u')';
        spaltenGenannt = true;
    }
    if (nimmWort("VALUES")) {
        erwarteZeichen("(");
        QStringList werte;
        do {
            werte << wert(ausdruck()).sql;
        } while (nimmZeichen(","));
        erwarteZeichen(")");
        return sql + QStringLiteral(" VALUES (") + werte.join(QStringLiteral(", ")) + u')';
    }
    bool geklammert = nimmZeichen("(");
    if (!istWort("SELECT")) fehler(QStringLiteral("VALUES oder SELECT erwartet"));
    // Without a column list the engine appends by the names of the result
    // columns; SQLite goes by position, so the names become the column list.
    SelectInfo info;
    const QString auswahl = select(&info, nullptr);
    if (geklammert) erwarteZeichen(")");
    if (!spaltenGenannt && info.alleBenannt && !info.namen.isEmpty()) {
        QStringList spalten;
        for (const QString& n : info.namen) spalten << sqlName(n);
        sql += QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + u')';
    }
    return sql + u' ' + auswahl;
}

QString Übersetzer::update()
{
    erwarteWort("UPDATE");
    FlacheQuelle q;
    flach(q);
    const Tabelle ziel = q.tabellen.front();
    if (ziel.name.isEmpty()) fehler(QStringLiteral("Tabelle erwartet"));
    erwarteWort("SET");
    QStringList zuweisungen;
    do {
        QString feld = nimmNamenTeil();
        if (nimmZeichen(".")) {
            const QString vor = feld;
            feld = nimmNamenTeil();
            if (vor.compare(ziel.name, Qt::CaseInsensitive) != 0 && vor.compare(ziel.alias, Qt::CaseInsensitive) != 0)
                fehler(QStringLiteral("nur Felder der Tabelle %1 können gesetzt werden").arg(ziel.name));
        }
        erwarteZeichen("=");
        zuweisungen << sqlName(feld) + QStringLiteral(" = ") + wert(ausdruck()).sql;
    } while (nimmZeichen(","));
    QString sql = QStringLiteral("UPDATE ") + ziel.sql + QStringLiteral(" SET ") + zuweisungen.join(QStringLiteral(", "));
    QStringList bedingungen = q.bedingungen;
    if (q.tabellen.size() > 1) {
        QStringList weitere;
        for (size_t k = 1; k < q.tabellen.size(); ++k) weitere << q.tabellen[k].sql;
        sql += QStringLiteral(" FROM ") + weitere.join(QStringLiteral(", "));
    }
    if (nimmWort("WHERE")) bedingungen << ausdruck().sql;
    if (!bedingungen.isEmpty()) {
        if (bedingungen.size() == 1) {
            sql += QStringLiteral(" WHERE ") + bedingungen.front();
        } else {
            for (QString& b : bedingungen) b = u'(' + b + u')';
            sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
        }
    }
    return sql;
}

QString Übersetzer::löschen()
{
    erwarteWort("DELETE");
    QString ziel; // the table named between DELETE and FROM, if any
    if (nimmZeichen("*")) {
    } else if (istNameToken() && istZeichen(".", 1) && istZeichen("*", 2)) {
        ziel = nimmNamenTeil();
        i_ += 2;
    } else if (istNameToken() && istWort("FROM", 1)) {
        ziel = nimmNamenTeil();
    }
    erwarteWort("FROM");
    FlacheQuelle q;
    flach(q);
    QString bedingung;
    if (nimmWort("WHERE")) bedingung = ausdruck().sql;
    if (q.tabellen.size() == 1) {
        if (q.tabellen.front().name.isEmpty()) fehler(QStringLiteral("Tabelle erwartet"));
        QString sql = QStringLiteral("DELETE FROM ") + q.tabellen.front().sql;
        if (!bedingung.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingung;
        return sql;
    }
    // With joins: the rows of the target table that the joined selection finds.
    const Tabelle* t = &q.tabellen.front();
    if (!ziel.isEmpty()) {
        t = nullptr;
        for (const Tabelle& k : q.tabellen)
            if (k.alias.compare(ziel, Qt::CaseInsensitive) == 0 || (k.alias.isEmpty() && k.name.compare(ziel, Qt::CaseInsensitive) == 0))
                t = &k;
        if (!t) syntaxfehler(QStringLiteral("Die Tabelle %1 steht nicht in FROM.").arg(ziel), quelle_);
    }
    if (t->name.isEmpty()) syntaxfehler(QStringLiteral("Aus einer Unterabfrage kann nicht gelöscht werden."), quelle_);
    QStringList alle;
    for (const Tabelle& k : q.tabellen) alle << k.sql;
    QStringList bedingungen = q.bedingungen;
    if (!bedingung.isEmpty()) bedingungen << bedingung;
    for (QString& b : bedingungen) b = u'(' + b + u')';
    QString sql = QStringLiteral("DELETE FROM ") + sqlName(t->name) + QStringLiteral(" WHERE rowid IN (SELECT ") +
                  sqlName(t->alias.isEmpty() ? t->name : t->alias) + QStringLiteral(".rowid FROM ") +
                  alle.join(QStringLiteral(", "));
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    return sql + u')';
}

Übersetzung Übersetzer::transform()
{
    erwarteWort("TRANSFORM");
    // The headings are read on the connection without bound values.
    for (const Token& t : t_)
        if (t.art == TokenArt::Parameter)
            syntaxfehler(QStringLiteral("Eine Kreuztabelle nimmt keine Parameter (?)."), quelle_);
    Kreuztabelle k;
    // The cell is read twice: as it stands and with the filter mark on every aggregate.
    const size_t anfang = i_;
    k.wertAusdruck = wert(ausdruck()).sql;
    i_ = anfang;
    zellenFilter_ = true;
    k.zellenAusdruck = wert(ausdruck()).sql;
    zellenFilter_ = false;
    if (nimmWort("AS")) nimmNamenTeil();

    erwarteWort("SELECT");
    nimmWort("DISTINCTROW");
    selectListe(nullptr, &k.zeilenKöpfe, &k.zeilenNamen);
    erwarteWort("FROM");
    k.quelle = QStringLiteral("FROM ") + von();
    if (nimmWort("WHERE")) k.quelle += QStringLiteral(" WHERE ") + ausdruck().sql;
    if (!(istWort("GROUP") && istWort("BY", 1))) fehler(QStringLiteral("GROUP BY erwartet"));
    i_ += 2;
    k.gruppierung = liste(false);
    if (istWort("HAVING")) fehler(QStringLiteral("HAVING wird in einer Kreuztabelle nicht unterstützt"));
    if (istWort("ORDER") && istWort("BY", 1)) {
        i_ += 2;
        k.sortierung = liste(true);
    }
    erwarteWort("PIVOT");
    // IN (...) at the end lists the column headings; the heading expression
    // is read without it, so that the list is not taken for a comparison.
    const size_t liste = pivotListe();
    std::vector<Token> rest(t_.begin() + static_cast<std::ptrdiff_t>(liste), t_.end());
    t_.resize(liste);
    k.pivotAusdruck = kollationiert(ausdruck()).sql;
    if (!amEnde()) fehler(QStringLiteral("unerwarteter Text"));
    t_.insert(t_.end(), rest.begin(), rest.end());
    if (nimmWort("IN")) {
        erwarteZeichen("(");
        do {
            k.festeKöpfe << spaltenkopf();
        } while (nimmZeichen(","));
        erwarteZeichen(")");
    }
    Übersetzung ü;
    ü.kreuz = std::move(k);
    return ü;
}

// Where the list of column headings after PIVOT begins: the first IN with a
// "(" after it at the top level of the heading expression (an IN inside
// parentheses is a comparison); the end when there is none.
size_t Übersetzer::pivotListe() const
{
    int tiefe = 0;
    for (size_t k = i_; k < t_.size(); ++k) {
        const Token& t = t_[k];
        if (t.art == TokenArt::Zeichen && t.text == u'(') ++tiefe;
        if (t.art == TokenArt::Zeichen && t.text == u')') --tiefe;
        if (tiefe == 0 && t.art == TokenArt::Wort && t.text.compare(u"IN", Qt::CaseInsensitive) == 0 &&
            k + 1 < t_.size() && t_[k + 1].art == TokenArt::Zeichen && t_[k + 1].text == u'(')
            return k;
    }
    return t_.size();
}

// One fixed column heading: a text, a number or a date, as the heading's text.
QString Übersetzer::spaltenkopf()
{
    const Token* t = an();
    const bool minus = t && t->art == TokenArt::Zeichen && t->text == u'-' && an(1) && an(1)->art == TokenArt::Zahl;
    if (minus) t = an(1);
    if (!t || (t->art != TokenArt::Text && t->art != TokenArt::Zahl && t->art != TokenArt::Datum))
        fehler(QStringLiteral("Spaltenüberschrift (Text, Zahl oder Datum) erwartet"));
    i_ += minus ? 2 : 1;
    if (t->art == TokenArt::Text) return t->text;
    const double wert = t->art == TokenArt::Datum ? t->zahl : t->text.toDouble();
    return zahlText(minus ? -wert : wert);
}

// ---------------------------------------------------------------------------
// FROM

QString Übersetzer::von()
{
    QStringList teile;
    do {
        teile << vonElement();
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

QString Übersetzer::vonElement()
{
    QString sql = vonEinzel();
    for (;;) {
        QString art;
        if (istWort("INNER") && istWort("JOIN", 1)) {
            art = QStringLiteral("INNER JOIN");
            i_ += 2;
        } else if ((istWort("LEFT") || istWort("RIGHT") || istWort("FULL"))) {
            art = t_[i_].text.toUpper();
            ++i_;
            nimmWort("OUTER");
            erwarteWort("JOIN");
            art += QStringLiteral(" JOIN");
        } else if (istWort("JOIN")) {
            art = QStringLiteral("JOIN");
            ++i_;
        } else {
            break;
        }
        sql += u' ' + art + u' ' + vonEinzel();
        erwarteWort("ON");
        sql += QStringLiteral(" ON ") + ausdruck().sql;
    }
    return sql;
}

QString Übersetzer::vonEinzel()
{
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        const QString innen = vonElement();
        erwarteZeichen(")");
        return u'(' + innen + u')';
    }
    return tabelle().sql;
}

Tabelle Übersetzer::tabelle()
{
    Tabelle t;
    if (istZeichen("(")) {
        t.sql = klammerUnterabfrage();
    } else {
        t.name = nimmNamenTeil();
        t.sql = sqlName(t.name);
    }
    if (nimmWort("AS") || (istNameToken() && !(an()->art == TokenArt::Wort && istJoinWort(an()->text)))) {
        t.alias = nimmNamenTeil();
        t.sql += QStringLiteral(" AS ") + sqlName(t.alias);
    }
    return t;
}

void Übersetzer::flach(FlacheQuelle& q)
{
    flachEinzel(q);
    while (istWort("INNER") && istWort("JOIN", 1)) {
        i_ += 2;
        flachEinzel(q);
        erwarteWort("ON");
        q.bedingungen << ausdruck().sql;
    }
    if (istWort("LEFT") || istWort("RIGHT") || istWort("FULL") || istWort("JOIN") || istZeichen(","))
        fehler(QStringLiteral("hier ist nur INNER JOIN möglich"));
}

void Übersetzer::flachEinzel(FlacheQuelle& q)
{
    if (istZeichen("(") && !istWort("SELECT", 1)) {
        ++i_;
        flach(q);
        erwarteZeichen(")");
        return;
    }
    q.tabellen.push_back(tabelle());
}

// ---------------------------------------------------------------------------
// Expressions

QString Übersetzer::liste(bool sortierung)
{
    QStringList teile;
    do {
        QString s = kollationiert(ausdruck()).sql;
        if (sortierung) {
            if (nimmWort("DESC")) s += QStringLiteral(" DESC");
            else if (nimmWort("ASC")) s += QStringLiteral(" ASC");
        }
        teile << s;
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

Ausdruck Übersetzer::ausdruck()
{
    Ausdruck l = undAusdruck();
    while (nimmWort("OR")) {
        const Ausdruck r = undAusdruck();
        Ausdruck e;
        e.sql = teil(l, ODER) + QStringLiteral(" OR ") + teil(r, ODER);
        e.stufe = ODER;
        e.bedingung = true;
        l = e;
    }
    return l;
}

Ausdruck Übersetzer::undAusdruck()
{
    Ausdruck l = nichtAusdruck();
    while (nimmWort("AND")) {
        const Ausdruck r = nichtAusdruck();
        Ausdruck e;
        e.sql = teil(l, UND) + QStringLiteral(" AND ") + teil(r, UND);
        e.stufe = UND;
        e.bedingung = true;
        l = e;
    }
    return l;
}

Ausdruck Übersetzer::nichtAusdruck()
{
    if (!nimmWort("NOT")) return vergleich();
    const Ausdruck x = nichtAusdruck();
    Ausdruck e;
    if (x.bedingung) {
        e.sql = QStringLiteral("NOT ") + teil(x, NICHT);
        e.stufe = NICHT;
        e.bedingung = true;
    } else {
        // The engine's Not of a value is bitwise: Not -1 = 0, Not 0 = -1.
        e.sql = u'~' + teil(x, ATOM);
        e.stufe = EINSTELLIG;
    }
    return e;
}

Ausdruck Übersetzer::vergleich()
{
    Ausdruck l = verkettung();
    for (;;) {
        static const char* const operatoren[] = {"=", "<>", "<", ">", "<=", ">=", "!=", "=="};
        const char* op = nullptr;
        for (const char* o : operatoren)
            if (istZeichen(o)) op = o;
        Ausdruck e;
        e.stufe = VERGLEICH;
        e.bedingung = true;
        if (op) {
            ++i_;
            const Ausdruck r = verkettung();
            QString sqlOp = QLatin1String(op);
            if (sqlOp == u"!=") sqlOp = QStringLiteral("<>");
            if (sqlOp == u"==") sqlOp = QStringLiteral("=");
            e.sql = teil(kollationiert(l), VERGLEICHSOPERAND) + u' ' + sqlOp + u' ' +
                    teil(kollationiert(r), VERGLEICHSOPERAND);
            l = e;
            continue;
        }
        const bool nicht = istWort("NOT") && (istWort("LIKE", 1) || istWort("IN", 1) || istWort("BETWEEN", 1));
        if (nicht) ++i_;
        const QString nichtText = nicht ? QStringLiteral("NOT ") : QString();
        if (nimmWort("LIKE")) {
            const Ausdruck muster = verkettung();
            e.sql = teil(wert(l), VERGLEICHSOPERAND) + u' ' + nichtText + QStringLiteral("LIKE ") +
                    teil(wert(muster), VERGLEICHSOPERAND);
            if (nimmWort("ESCAPE")) e.sql += QStringLiteral(" ESCAPE ") + teil(wert(verkettung()), VERGLEICHSOPERAND);
        } else if (nimmWort("BETWEEN")) {
            const Ausdruck von = verkettung();
            erwarteWort("AND");
            const Ausdruck bis = verkettung();
            e.sql = teil(kollationiert(l), VERGLEICHSOPERAND) + u' ' + nichtText + QStringLiteral("BETWEEN ") +
                    teil(kollationiert(von), VERGLEICHSOPERAND) + QStringLiteral(" AND ") +
                    teil(kollationiert(bis), VERGLEICHSOPERAND);
        } else if (nimmWort("IN")) {
            erwarteZeichen("(");
            QString inhalt;
            if (istWort("SELECT")) {
                inhalt = select(nullptr, nullptr);
            } else {
                QStringList werte;
                do {
                    werte << wert(ausdruck()).sql;
                } while (nimmZeichen(","));
                inhalt = werte.join(QStringLiteral(", "));
            }
            erwarteZeichen(")");
            e.sql = teil(kollationiert(l), VERGLEICHSOPERAND) + u' ' + nichtText + QStringLiteral("IN (") + inhalt + u')';
        } else if (!nicht && istWort("IS")) {
            ++i_;
            const bool istNicht = nimmWort("NOT");
            erwarteWort("NULL");
            e.sql = teil(wert(l), VERGLEICHSOPERAND) + (istNicht ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        } else {
            if (nicht) --i_;
            return l;
        }
        l = e;
    }
}

Ausdruck Übersetzer::verkettung()
{
    // a & b & c becomes one call, so that Null counts as empty text and only
    // all-Null gives Null. SQLite's own || passes (Null gives Null).
    Ausdruck l = summe();
    QStringList kette;
    for (;;) {
        if (nimmZeichen("&")) {
            const Ausdruck r = summe();
            if (kette.isEmpty()) kette << wert(l).sql;
            kette << wert(r).sql;
            l = atom(QStringLiteral("d_verkette(") + kette.join(QStringLiteral(", ")) + u')', true);
        } else if (nimmZeichen("||")) {
            const Ausdruck r = summe();
            Ausdruck e;
            e.sql = teil(wert(l), KETTE) + QStringLiteral(" || ") + teil(wert(r), KETTE + 1);
            e.stufe = KETTE;
            e.text = true;
            l = e;
            kette.clear();
        } else {
            return l;
        }
    }
}

Ausdruck Übersetzer::summe()
{
    Ausdruck l = modulo();
    for (;;) {
        const bool plus = istZeichen("+");
        if (!plus && !istZeichen("-")) return l;
        ++i_;
        const Ausdruck r = modulo();
        Ausdruck e;
        if (plus && l.text && r.text) {
            // The engine's + of two texts joins them (Null gives Null).
            e.sql = teil(l, KETTE) + QStringLiteral(" || ") + teil(r, KETTE + 1);
            e.stufe = KETTE;
            e.text = true;
        } else {
            e.sql = teil(wert(l), PLUS) + (plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) + teil(wert(r), PLUS + 1);
            e.stufe = PLUS;
        }
        l = e;
    }
}

Ausdruck Übersetzer::modulo()
{
    Ausdruck l = ganzdivision();
    while (nimmWort("MOD") || nimmZeichen("%")) {
        const Ausdruck r = ganzdivision();
        Ausdruck e;
        e.sql = teil(wert(l), MAL) + QStringLiteral(" % ") + teil(wert(r), MAL + 1);
        e.stufe = MAL;
        l = e;
    }
    return l;
}

Ausdruck Übersetzer::ganzdivision()
{
    Ausdruck l = produkt();
    while (nimmZeichen("\\")) {
        const Ausdruck r = produkt();
        l = atom(QStringLiteral("d_ganzdiv(") + wert(l).sql + QStringLiteral(", ") + wert(r).sql + u')');
    }
    return l;
}

Ausdruck Übersetzer::produkt()
{
    Ausdruck l = vorzeichen();
    for (;;) {
        const bool mal = istZeichen("*");
        if (!mal && !istZeichen("/")) return l;
        ++i_;
        const Ausdruck r = vorzeichen();
        Ausdruck e;
        // The engine's / always divides as floating point.
        e.sql = teil(wert(l), MAL) + (mal ? QStringLiteral(" * ") : QStringLiteral(" * 1.0 / ")) + teil(wert(r), MAL + 1);
        e.stufe = MAL;
        l = e;
    }
}

Ausdruck Übersetzer::vorzeichen()
{
    if (nimmZeichen("+")) return vorzeichen();
    if (!nimmZeichen("-")) return potenz();
    const Ausdruck x = wert(vorzeichen());
    QString innen = teil(x, EINSTELLIG);
    if (innen.startsWith(u'-')) innen = u'(' + innen + u')';
    Ausdruck e;
    e.sql = u'-' + innen;
    e.stufe = EINSTELLIG;
    return e;
}

Ausdruck Übersetzer::potenz()
{
    Ausdruck l = primär();
    while (nimmZeichen("^")) {
        Ausdruck r;
        if (istZeichen("-") || istZeichen("+")) r = vorzeichen();
        else r = primär();
        l = atom(QStringLiteral("d_hoch(") + wert(l).sql + QStringLiteral(", ") + wert(r).sql + u')');
    }
    return l;
}

QString Übersetzer::klammerUnterabfrage()
{
    erwarteZeichen("(");
    const bool filter = zellenFilter_;
    zellenFilter_ = false;
    const QString sql = select(nullptr, nullptr);
    zellenFilter_ = filter;
    erwarteZeichen(")");
    return u'(' + sql + u')';
}

Ausdruck Übersetzer::primär()
{
    const Token* t = an();
    if (!t) fehler(QStringLiteral("Ausdruck erwartet"));
    Ausdruck a;
    switch (t->art) {
    case TokenArt::Zahl:
        ++i_;
        return atom(t->text);
    case TokenArt::Text:
        ++i_;
        return atom(sqlText(t->text), true);
    case TokenArt::Datum:
        ++i_;
        return atom(sqlZahl(t->zahl));
    case TokenArt::Parameter:
        ++i_;
        return atom(QStringLiteral("?"));
    case TokenArt::Name:
        a = spaltenName();
        break;
    case TokenArt::Zeichen:
        if (t->text == u'(') {
            if (istWort("SELECT", 1)) {
                a = atom(klammerUnterabfrage());
                a.offen = true;
                return a;
            }
            ++i_;
            const Ausdruck innen = ausdruck();
            erwarteZeichen(")");
            a = innen;
            a.sql = u'(' + innen.sql + u')';
            a.stufe = ATOM;
            a.offen = innen.offen || innen.spalte;
            a.spalte = false;
            break;
        }
        fehler(QStringLiteral("Ausdruck erwartet"));
    case TokenArt::Wort: {
        const QString& w = t->text;
        if (w.compare(u"TRUE", Qt::CaseInsensitive) == 0) {
            ++i_;
            a = atom(QStringLiteral("-1"));
            a.stufe = EINSTELLIG;
            return a;
        }
        if (w.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
            ++i_;
            return atom(QStringLiteral("0"));
        }
        if (w.compare(u"NULL", Qt::CaseInsensitive) == 0) {
            ++i_;
            return atom(QStringLiteral("NULL"));
        }
        if (w.compare(u"NOT", Qt::CaseInsensitive) == 0) return nichtAusdruck();
        if (w.compare(u"EXISTS", Qt::CaseInsensitive) == 0) {
            ++i_;
            a = atom(QStringLiteral("EXISTS ") + klammerUnterabfrage());
            a.bedingung = true;
            return a;
        }
        if (w.compare(u"CASE", Qt::CaseInsensitive) == 0) {
            ++i_;
            QString sql = QStringLiteral("CASE");
            if (!istWort("WHEN")) sql += u' ' + wert(ausdruck()).sql;
            bool alleText = true, einText = false;
            while (nimmWort("WHEN")) {
                sql += QStringLiteral(" WHEN ") + ausdruck().sql;
                erwarteWort("THEN");
                const Ausdruck dann = ausdruck();
                alleText = alleText && dann.text;
                einText = einText || vielleichtText(dann);
                sql += QStringLiteral(" THEN ") + wert(dann).sql;
            }
            if (nimmWort("ELSE")) {
                const Ausdruck sonst = ausdruck();
                alleText = alleText && sonst.text;
                einText = einText || vielleichtText(sonst);
                sql += QStringLiteral(" ELSE ") + wert(sonst).sql;
            }
            erwarteWort("END");
            a = atom(sql + QStringLiteral(" END"), alleText);
            a.offen = einText;
            return a;
        }
        if (w.compare(u"CAST", Qt::CaseInsensitive) == 0 && istZeichen("(", 1)) {
            i_ += 2;
            QString sql = QStringLiteral("CAST(") + wert(ausdruck()).sql;
            erwarteWort("AS");
            const QString typ = nimmNamenTeil();
            erwarteZeichen(")");
            return atom(sql + QStringLiteral(" AS ") + typ + u')', typ.compare(u"TEXT", Qt::CaseInsensitive) == 0);
        }
        if (istZeichen("(", 1)) {
            a = funktion();
            break;
        }
        if (w.endsWith(u'$')) fehler(QStringLiteral("'(' nach dem Funktionsnamen erwartet"));
        if (istSchlüsselwort(w)) fehler(QStringLiteral("Ausdruck erwartet"));
        a = spaltenName();
        break;
    }
    }
    // SQLite's own COLLATE after an operand passes through.
    if (istWort("COLLATE")) {
        ++i_;
        const QString name = nimmNamenTeil();
        Ausdruck k;
        k.sql = teil(wert(a), ATOM) + QStringLiteral(" COLLATE ") + name;
        k.stufe = EINSTELLIG;
        return k;
    }
    return a;
}

Ausdruck Übersetzer::spaltenName()
{
    QString name = nimmNamenTeil();
    QString sql = sqlName(name);
    while (istZeichen(".")) {
        ++i_;
        name = nimmNamenTeil();
        sql += u'.' + sqlName(name);
    }
    Ausdruck a = atom(sql);
    a.spalte = true;
    a.name = name;
    return a;
}

Ausdruck Übersetzer::funktion()
{
    const QString name = t_[i_].text;
    i_ += 2; // name and (
    const QString klein = name.toLower();

    if (klein == u"count" && istZeichen("*") && istZeichen(")", 1)) {
        i_ += 2;
        QString sql = QStringLiteral("count(*)");
        if (zellenFilter_) sql += QStringLiteral(" FILTER (WHERE ") + filterMarke + u')';
        return atom(sql);
    }

    std::vector<Ausdruck> args;
    bool distinct = false;
    if (!istZeichen(")")) {
        distinct = nimmWort("DISTINCT");
        do {
            args.push_back(ausdruck());
        } while (nimmZeichen(","));
    }
    erwarteZeichen(")");
    const int n = static_cast<int>(args.size());
    auto anzahlPrüfen = [&](int min, int max) {
        if (n < min || n > max)
            syntaxfehler(QStringLiteral("Falsche Anzahl von Argumenten für %1().").arg(name), quelle_);
    };

    if (klein == u"iif") {
        anzahlPrüfen(3, 3);
        Ausdruck e = atom(QStringLiteral("CASE WHEN ") + args[0].sql + QStringLiteral(" THEN ") + wert(args[1]).sql +
                              QStringLiteral(" ELSE ") + wert(args[2]).sql + QStringLiteral(" END"),
                          args[1].text && args[2].text);
        e.offen = vielleichtText(args[1]) || vielleichtText(args[2]);
        return e;
    }
    if (klein == u"nz") {
        anzahlPrüfen(1, 2);
        // Without a second argument the engine gives an empty text (0 in arithmetic).
        Ausdruck e = atom(QStringLiteral("coalesce(") + wert(args[0]).sql + QStringLiteral(", ") +
                              (n == 2 ? wert(args[1]).sql : QStringLiteral("''")) + u')',
                          args[0].text && (n == 1 || args[1].text));
        e.offen = vielleichtText(args[0]) || n == 1 || vielleichtText(args[1]);
        return e;
    }
    if (klein == u"isnull") {
        anzahlPrüfen(1, 1);
        Ausdruck e;
        e.sql = teil(wert(args[0]), VERGLEICHSOPERAND) + QStringLiteral(" IS NULL");
        e.stufe = VERGLEICH;
        e.bedingung = true;
        return e;
    }

    const Funktion* f = sucheFunktion(name);
    // Min, Max and DISTINCT compare the values of an aggregate's argument.
    const bool aggregat = f && f->aggregat;
    QStringList teile;
    for (const Ausdruck& x : args) teile << (aggregat ? kollationiert(x) : wert(x)).sql;
    QString argumente = teile.join(QStringLiteral(", "));
    if (distinct) argumente = QStringLiteral("DISTINCT ") + argumente;

    if (!f) {
        // Functions of SQLite and those the layer registers (values of the program).
        Ausdruck e = atom(sqlName(name) + u'(' + argumente + u')');
        e.offen = true;
        return e;
    }
    anzahlPrüfen(f->minArgs, f->maxArgs);
    QString sql = QLatin1String(f->sqlite) + u'(' + argumente + u')';
    if (f->aggregat && zellenFilter_) sql += QStringLiteral(" FILTER (WHERE ") + filterMarke + u')';
    Ausdruck e = atom(sql, f->text);
    e.offen = f->gibtArgument && vielleichtText(args[0]);
    return e;
}

// Statements that are SQLite's own pass as they stand; only [names] change.
QString durchreichen(const QString& sql)
{
    QString aus;
    aus.reserve(sql.size());
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const int anfang = i;
            ++i;
            while (i < n && !(sql[i] == c && !(i + 1 < n && sql[i + 1] == c))) {
                if (sql[i] == c) ++i;
                ++i;
            }
            aus += sql.mid(anfang, i - anfang + 1);
            continue;
        }
        if (c == u'[') {
            QString name;
            ++i;
            while (i < n && !(sql[i] == u']' && !(i + 1 < n && sql[i + 1] == u']'))) {
                if (sql[i] == u']') ++i;
                name += sql[i++];
            }
            if (i >= n) syntaxfehler(QStringLiteral("Name in [ ] ohne Ende."), sql);
            QString q = name;
            q.replace(u'"', QStringLiteral("\"\""));
            aus += u'"' + q + u'"';
            continue;
        }
        keinKommentar(sql, i);
        aus += c;
    }
    return aus;
}

bool istÜbersetzteAnweisung(const QString& sql)
{
    int i = 0;
    while (i < sql.size() && sql[i].isSpace()) ++i;
    int ende = i;
    while (ende < sql.size() && sql[ende].isLetter()) ++ende;
    const QString wort = sql.mid(i, ende - i).toUpper();
    return wort == u"SELECT" || wort == u"INSERT" || wort == u"UPDATE" || wort == u"DELETE" || wort == u"TRANSFORM";
}

} // namespace

QString sqlName(const QString& name)
{
    bool einfach = !name.isEmpty() && (name[0].isLetter() || name[0] == u'_');
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_')) einfach = false;
    if (einfach) {
        const QByteArray utf8 = name.toUtf8();
        if (!sqlite3_keyword_check(utf8.constData(), static_cast<int>(utf8.size()))) return name;
    }
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

Übersetzung übersetzeText(const QString& sql)
{
    if (!istÜbersetzteAnweisung(sql)) return Übersetzung{durchreichen(sql), std::nullopt};
    Übersetzer ü(sql, zerlege(sql));
    return ü.anweisung();
}

} // namespace platform::db::dialekt::intern
