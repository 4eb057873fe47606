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
//
// The statements and their FROM clauses are read in dialekt_anweisungen.cpp.
#include "platform/db/dialekt_intern.h"

#include <sqlite3.h>

namespace platform::db::dialekt::intern {

namespace übersetzen {

// Words that are never a name. Others (Left, Top, Text, ...) are field names
// where they stand as one: the print tables have fields top and left.
bool istSchlüsselwort(const QString& w)
{
    // A bare word listed here can't be read as a column or alias; in square brackets it still can,
    // because istNameToken checks only bare words against the list. Adding a word therefore breaks
    // statements that use it as an unbracketed field name.
    static const char* const wörter[] = {
        "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTO", "PIVOT", "ON", "JOIN", "AS", "SET",
        "VALUES", "SELECT", "AND", "OR", "NOT", "LIKE", "IS", "IN", "BETWEEN", "MOD", "ASC", "DESC",
        "LIMIT", "OFFSET", "ESCAPE", "THEN", "ELSE", "END", "WHEN", "TRANSFORM", "COLLATE", "BY"};
    for (const char* k : wörter)
        if (w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

// Operands of comparisons must bind tighter than any comparison.
constexpr int VERGLEICHSOPERAND = 6;

// The engine's functions and what they become.
struct Funktion {
    // Lower case and without a closing $, because sucheFunktion brings the written name into that
    // form before it compares.
    const char* engine;
    const char* sqlite;
    // Both bounds are inclusive and are checked by funktion() before the call is closed, so code
    // after that check may rely on minArgs arguments being there.
    int minArgs;
    int maxArgs;
    // True only where the result is certainly text. It lets + join two such results and makes
    // comparisons add the collation; a function that may give either kind must leave it false.
    bool text;
    // Aggregates have their argument collated and, in a cross-tab cell, get the FILTER clause
    // appended.
    bool aggregat;
    bool gibtArgument = false; // gives one of its argument's values (Min, Max, First, Last)
};

// One row for each function with a fixed translation. Iif, Nz, IsNull and Count(*) are written by
// funktion() before it looks here, and a name without a row passes through under its own name. Min
// and Max are held to one argument because SQLite's min and max are aggregates only in that form;
// with two or more they are scalar functions.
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

// Finds the row for a function name in any case. One closing $ is dropped first, so Str$ and Str
// both find "str". The pointer leads into the static table and stays valid; null means that the
// name has no row and is no error in itself.
const Funktion* sucheFunktion(const QString& name)
{
    QString n = name.toLower();
    if (n.endsWith(u'$')) n.chop(1);
    for (const Funktion& f : funktionen)
        if (n == QLatin1String(f.engine)) return &f;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Expressions

QString Übersetzer::liste(bool sortierung)
{
    // Reads at least one expression, then one more after each comma. kollationiert makes possible
    // text sort or group by the collation and turns a truth value into -1/0, while a plain number
    // stays bare.
    QStringList teile;
    do {
        QString s = kollationiert(ausdruck()).sql;
        if (sortierung) {
            // The direction is appended after any COLLATE, the order SQLite's grammar wants: x
            // COLLATE k DESC.
            if (nimmWort("DESC")) s += QStringLiteral(" DESC");
            else if (nimmWort("ASC")) s += QStringLiteral(" ASC");
        }
        teile << s;
    } while (nimmZeichen(","));
    return teile.join(QStringLiteral(", "));
}

// Entry of the expression parser and its loosest level. Each level reads its operands from the
// next tighter one and loops over its own operators, so equal operators group to the left. What is
// read becomes one SQLite text in l, whose stufe tells the caller whether parentheses are needed.
Ausdruck Übersetzer::ausdruck()
{
    Ausdruck l = undAusdruck();
    while (nimmWort("OR")) {
        const Ausdruck r = undAusdruck();
        Ausdruck e;
        // An operand of the same level needs no parentheses on either side, since Or gives the
        // same result however it is grouped. The arithmetic levels ask for one step more on the
        // right.
        e.sql = teil(l, ODER) + QStringLiteral(" OR ") + teil(r, ODER);
        e.stufe = ODER;
        // The result is a truth value even when the operands were plain numbers: 6 Or 0 gives 1 in
        // SQLite, and wert() makes it -1 where it is used as a value.
        e.bedingung = true;
        l = e;
    }
    return l;
}

// Works like ausdruck() one level tighter. The And inside a Between never arrives here, because
// vergleich() consumes it together with the two bounds.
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

// Not binds looser than the comparisons, so Not a = b negates the whole comparison. It calls
// itself for repeated Nots; the kind of the operand decides between SQLite's logical NOT and the
// bitwise ~.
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

// Reads one operand, then as many comparisons as follow. In a = b = c the first result becomes the
// left side of the second, and there wert() turns it into a number, giving -(a = b) = c. Thus a
// later comparison with -1 still finds a true result.
Ausdruck Übersetzer::vergleich()
{
    Ausdruck l = verkettung();
    for (;;) {
        static const char* const operatoren[] = {"=", "<>", "<", ">", "<=", ">=", "!=", "=="};
        const char* op = nullptr;
        // Tokens are compared as a whole, so "<" does not match a "<=" token and the order of the
        // list does not matter. The token is consumed only after the search.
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
            // Both sides get the collation where they may be text. VERGLEICHSOPERAND lies above
            // VERGLEICH and below PLUS, so arithmetic stays bare while a comparison or a logical
            // expression is put in parentheses.
            e.sql = teil(kollationiert(l), VERGLEICHSOPERAND) + u' ' + sqlOp + u' ' +
                    teil(kollationiert(r), VERGLEICHSOPERAND);
            l = e;
            continue;
        }
        // Not belongs to this comparison only when Like, In or Between follows directly, so the
        // next word must be seen before anything is consumed.
        const bool nicht = istWort("NOT") && (istWort("LIKE", 1) || istWort("IN", 1) || istWort("BETWEEN", 1));
        if (nicht) ++i_;
        const QString nichtText = nicht ? QStringLiteral("NOT ") : QString();
        if (nimmWort("LIKE")) {
            const Ausdruck muster = verkettung();
            // Like gets no COLLATE: SQLite evaluates it through a function and not through a
            // collation, so wert() is enough for both sides.
            e.sql = teil(wert(l), VERGLEICHSOPERAND) + u' ' + nichtText + QStringLiteral("LIKE ") +
                    teil(wert(muster), VERGLEICHSOPERAND);
            if (nimmWort("ESCAPE")) e.sql += QStringLiteral(" ESCAPE ") + teil(wert(verkettung()), VERGLEICHSOPERAND);
        } else if (nimmWort("BETWEEN")) {
            // The bounds are read with verkettung() and not with ausdruck(). Otherwise x Between 1
            // And 5 would take "1 And 5" as a single logical expression and find no And for the
            // upper bound.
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
                    // The list values carry no collation of their own, because SQLite compares an
                    // IN list with the collation of the left operand, which is set below.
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

// Holds the operands of the current run of & in kette and writes the call anew with each further
// one: a & b & c ends as d_verkette(a, b, c) and not as nested calls. The arguments stand between
// commas and need no parentheses.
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
            // || binds tighter than arithmetic in SQLite but looser here, so a || b + 1 has to
            // become a || (b + 1).
            e.sql = teil(wert(l), KETTE) + QStringLiteral(" || ") + teil(wert(r), KETTE + 1);
            e.stufe = KETTE;
            e.text = true;
            l = e;
            // The run of & ends here. A following & starts a new one with the whole text so far as
            // its first argument: a & b || c & d becomes d_verkette(d_verkette(a, b) || c, d).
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
        // Only operands that are certainly text are joined. A column is not known to be text at
        // this point, so a + between two columns stays arithmetic.
        if (plus && l.text && r.text) {
            // The engine's + of two texts joins them (Null gives Null).
            e.sql = teil(l, KETTE) + QStringLiteral(" || ") + teil(r, KETTE + 1);
            e.stufe = KETTE;
            e.text = true;
        } else {
            // The right side must bind tighter than + and -, so that a difference is not
            // regrouped. Truth values enter as -1/0: 1 + (a = b) gives 0 when a equals b.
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
        // Mod is looser than * and / here, but SQLite puts % on the same level as both. The right
        // operand therefore needs parentheses: 10 Mod 2 * 3 becomes 10 % (2 * 3), which is 4,
        // while without them SQLite would compute (10 % 2) * 3 = 0.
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
        // Written as a call, the result is an atom, so this level, which SQLite has no operator
        // for, needs no parentheses around it or its operands.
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

// Signs bind looser than ^, so the operand is read by potenz(): -2 ^ 2 becomes -d_hoch(2, 2),
// which is -4. A plus sign is dropped without a trace in the output.
Ausdruck Übersetzer::vorzeichen()
{
    if (nimmZeichen("+")) return vorzeichen();
    if (!nimmZeichen("-")) return potenz();
    const Ausdruck x = wert(vorzeichen());
    QString innen = teil(x, EINSTELLIG);
    // Two minus signs in a row would start a comment in SQLite and cut off the rest of the
    // statement. - -5 is therefore written -(-5); the same holds for a truth value, which wert()
    // has already given a leading minus.
    if (innen.startsWith(u'-')) innen = u'(' + innen + u')';
    Ausdruck e;
    e.sql = u'-' + innen;
    e.stufe = EINSTELLIG;
    return e;
}

// Powers group to the left: 2 ^ 3 ^ 2 becomes d_hoch(d_hoch(2, 3), 2), which is 64. The exponent
// may carry a sign, as in 2 ^ -1, and is then read by vorzeichen().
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
    // The aggregates of a subquery must not get the cell condition of the surrounding cross-tab,
    // so the flag is off while the subquery is read and then put back for the rest of the outer
    // expression.
    const bool filter = zellenFilter_;
    zellenFilter_ = false;
    const QString sql = select(nullptr, nullptr);
    zellenFilter_ = filter;
    erwarteZeichen(")");
    return u'(' + sql + u')';
}

// Reads one operand: a literal, a parameter, a column, something in parentheses, a CASE, a CAST or
// a function call. The order of the word tests matters, because a word followed by "(" is taken as
// a function before it can be taken as a column.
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
    case TokenArt::Parameter: {
        ++i_;
        Ausdruck p = atom(QStringLiteral("?"));
        // Positions count from 0 in the order in which the parameters are read. They identify the
        // bound value later on, so each ? must be read just once.
        p.parameter = parameter_++;
        return p;
    }
    case TokenArt::Name:
        a = spaltenName();
        break;
    case TokenArt::Zeichen:
        if (t->text == u'(') {
            // The check looks past the parenthesis without consuming it, because
            // klammerUnterabfrage() expects to read it itself.
            if (istWort("SELECT", 1)) {
                a = atom(klammerUnterabfrage());
                a.offen = true;
                return a;
            }
            ++i_;
            const Ausdruck innen = ausdruck();
            erwarteZeichen(")");
            // The copy keeps the kind of the inner expression, so (a = b) is still a truth value
            // and becomes -(a = b)-style -1/0 when used as a number. The parentheses make it an
            // atom. It no longer counts as a plain column, so offen takes over and a comparison
            // states the collation explicitly.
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
            // The text starts with a minus and is no atom: Not True must become ~(-1). It is
            // already the engine's value and so is not marked as a SQLite truth value.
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
            // The CASE is certainly text only if each branch is; one branch that may be text is
            // enough to make its comparisons need the collation.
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
            // Skips CAST and its parenthesis. The type is a single name, and only TEXT marks the
            // result as text.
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
        // The new expression leaves text, offen and spalte unset. kollationiert() then adds no
        // second COLLATE, and the collation written in the statement stays in force.
        Ausdruck k;
        k.sql = teil(wert(a), ATOM) + QStringLiteral(" COLLATE ") + name;
        k.stufe = EINSTELLIG;
        return k;
    }
    return a;
}

// Reads a name with any number of qualifiers and quotes each part on its own, as in t.[my field]
// to t."my field". The name kept for the caller is the last part, without quotes.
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

// Called with the name at the current position and "(" after it. Special forms are written first,
// then functions from the table, then unknown names as they stand. All arguments are read
// beforehand, so the special forms can look at what kind of value each one is.
Ausdruck Übersetzer::funktion()
{
    const QString name = t_[i_].text;
    i_ += 2; // name and (
    const QString klein = name.toLower();

    // The star is no expression and would fail in ausdruck(), so this form is recognised before
    // the arguments are read.
    if (klein == u"count" && istZeichen("*") && istZeichen(")", 1)) {
        i_ += 2;
        QString sql = QStringLiteral("count(*)");
        // The mark stays in the text as a placeholder where the condition of a column heading is
        // put in, so one cell expression can serve for several headings.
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
        // The condition goes in without wert(), since WHEN only asks whether it is true. The two
        // results are values and do become -1/0.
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
        // The test n == 1 must stand before args[1], which does not exist in that case. The result
        // may then be text in any event, because the substitute is an empty text.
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
    // Min, Max, First and Last give back a value of their argument, so the result may be text
    // exactly when the argument may be. args[0] exists because the count was checked above.
    e.offen = f->gibtArgument && vielleichtText(args[0]);
    return e;
}

} // namespace übersetzen

namespace {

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
            // Stops at a closing quote, which is one not followed by the same quote. A doubled
            // quote is skipped as a pair, so 'it''s' is copied as one literal. Without a closing
            // quote the rest of the text is copied as it is.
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
            // A doubled ]] stands for one ] in the name: [a]]b] gives a]b. At the end i is on the
            // closing bracket, which the outer loop then steps over.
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

// Decides by the first run of letters after leading space, in any case. Anything else, including
// an empty text or a statement that starts with WITH, is passed through.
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
    // Letters and digits are those of Unicode, so a name with umlauts stays bare, which SQLite
    // accepts. An empty name or one that starts with a digit is quoted.
    bool einfach = !name.isEmpty() && (name[0].isLetter() || name[0] == u'_');
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_')) einfach = false;
    if (einfach) {
        const QByteArray utf8 = name.toUtf8();
        // A name that SQLite knows as a keyword needs quotes even if it looks plain: a field
        // called left is written "left".
        if (!sqlite3_keyword_check(utf8.constData(), static_cast<int>(utf8.size()))) return name;
    }
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Entry for one statement. The caller can tell from durchgereicht whether the text was only passed
// on or really parsed; syntax errors leave through the exception of syntaxfehler in both cases.
Übersetzung übersetzeText(const QString& sql)
{
    if (!istÜbersetzteAnweisung(sql)) {
        Übersetzung ü;
        ü.sql = durchreichen(sql);
        ü.durchgereicht = true;
        return ü;
    }
    // The parser keeps only a reference to sql for its error messages, so the text must outlive
    // it; here both last until the return.
    übersetzen::Übersetzer ü(sql, zerlege(sql));
    return ü.anweisung();
}

} // namespace platform::db::dialekt::intern
