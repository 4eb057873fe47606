#pragma once
// Pieces of the dialect translator shared by its source files.
#include "platform/db/dialekt.h"

#include <QString>
#include <QStringList>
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

// --- the parser of the translator ------------------------------------------
// Its statements and their FROM clauses are in dialekt_anweisungen.cpp, its
// expressions and the entry in dialekt_uebersetzer.cpp.

namespace übersetzen {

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

struct Ausdruck {
    QString sql;
    int stufe = ATOM;
    bool bedingung = false; // a SQLite truth value (1/0)
    bool text = false;      // certainly text
    bool offen = false;     // text or a number by the values it meets (Nz, IIf, a subquery, Min, ...)
    bool spalte = false;    // a plain column reference
    QString name;           // the column's name
    int parameter = -1;     // a bound value as it stands: its position
};

// Whether a value may be text, so that its comparisons need the collation.
inline bool vielleichtText(const Ausdruck& a) { return a.text || a.offen || a.spalte; }

inline QString teil(const Ausdruck& a, int mindestens)
{
    return a.stufe >= mindestens ? a.sql : u'(' + a.sql + u')';
}

// A truth value used as a value: -1/0 as the engine gives it.
inline Ausdruck wert(const Ausdruck& a)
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
inline Ausdruck kollationiert(const Ausdruck& a0)
{
    Ausdruck a = wert(a0);
    if (!vielleichtText(a) || a.spalte) return a;
    Ausdruck k = a;
    k.sql = teil(a, ATOM) + QStringLiteral(" COLLATE ") + QLatin1String(kollation);
    k.stufe = EINSTELLIG;
    return k;
}

inline Ausdruck atom(const QString& sql, bool text = false)
{
    Ausdruck a;
    a.sql = sql;
    a.text = text;
    return a;
}

// Words that are never a name. Others (Left, Top, Text, ...) are field names
// where they stand as one: the print tables have fields top and left.
bool istSchlüsselwort(const QString& w);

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
    int parameter_ = 0;         // bound values read so far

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
    QString insert(Übersetzung& ü);
    QString update(Übersetzung& ü);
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

} // namespace übersetzen

// --- comparison -------------------------------------------------------------

int vergleicheUtf8(const char* a, int na, const char* b, int nb);
bool passtUtf8(const char* text, int nt, const char* muster, int nm, char32_t escape);

// --- functions --------------------------------------------------------------

void registriereFunktionen(sqlite3* db);

} // namespace platform::db::dialekt::intern
