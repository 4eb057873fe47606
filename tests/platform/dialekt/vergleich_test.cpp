// The collation ALLGEMEIN and the engine's Like, in C++ and in SQL.
#include "programmtabellen.h"

#include <vector>

namespace dialekttest {
namespace {

using platform::db::dialekt::passt;
using platform::db::dialekt::vergleiche;

// The expectations name only a direction, so a negative result of vergleiche becomes -1 and a
// positive one 1. That puts it on the same scale as sqlVergleich, and one expected number serves
// both.
int vorzeichen(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Lets the C++ comparison and the collation inside SQLite be checked against one expected value
// for the same pair of texts.
class Kollation : public MitDatenbank {
protected:
    // The collation as SQLite applies it to two bound texts.
    int sqlVergleich(const QString& a, const QString& b)
    {
        // Bound values carry no collation of their own, so both conditions have to name ALLGEMEIN.
        // The placeholders are filled from left to right, which is why a and b are passed twice.
        // Whatever is neither equal nor less falls through to 1. A SELECT without FROM gives one
        // row, so front() has something to read.
        return rohZeilen(QStringLiteral("SELECT CASE WHEN ? = ? COLLATE ALLGEMEIN THEN 0 "
                                        "WHEN ? < ? COLLATE ALLGEMEIN THEN -1 ELSE 1 END"),
                         {a, b, a, b})
            .front()
            .toInt();
    }
};

TEST_F(Kollation, GroßUndKleinGleichUmlauteUnterDenGrundbuchstaben)
{
    // The expected value is the sign of a compared with b. An accent decides only when the base
    // letters are equal: Muller comes before Müller, but Müller before Mullerin, because there the
    // longer word already settles it. ß counts as ss in the same way, so Straße follows Strasse
    // yet precedes Strasst. Spaces come before digits and digits before letters. Ø sorts among the
    // O, hence Zebra is greater than Øre, while Ω comes after Z.
    struct {
        const char* a;
        const char* b;
        int ergebnis;
    } const fälle[] = {
        {"müller", "Müller", 0},     {"MÜLLER", "müller", 0},   {"abc", "ABC", 0},
        {"Muller", "Müller", -1},    {"Müller", "Mullerin", -1}, {"Mueller", "Müller", -1},
        {"Arger", "Ärger", -1},      {"Ärger", "Bär", -1},       {"Apfel", "Ärger", -1},
        {"Ab", "abc", -1},           {"Strasse", "Straße", -1},  {"Straße", "Strasst", -1},
        {"STRASSE", "strasse", 0},   {"Éclair", "Ende", -1},     {"1abc", "Abc", -1},
        {" leer", "1abc", -1},       {"a", "", 1},               {"", "", 0},
        {"Œuvre", "Oeuvre", 1},      {"Zebra", "Øre", 1},        {"Ωmega", "Zebra", 1},
    };
    for (const auto& f : fälle) {
        const QString a = QString::fromUtf8(f.a), b = QString::fromUtf8(f.b);
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        EXPECT_EQ(vorzeichen(vergleiche(a, b)), f.ergebnis);
        // Swapping the operands must flip the sign and leave 0 as it is; an order that broke this
        // could not be used for sorting or for an index.
        EXPECT_EQ(vorzeichen(vergleiche(b, a)), -f.ergebnis);
        // The UTF-8 form in SQLite (with its ASCII shortcut) says the same.
        EXPECT_EQ(sqlVergleich(a, b), f.ergebnis);
        // The swapped call matters in SQL too: 1 is the ELSE branch there, so a pair expected as 1
        // is confirmed only when its reverse gives a real -1.
        EXPECT_EQ(sqlVergleich(b, a), -f.ergebnis);
    }
}

TEST_F(Kollation, SortiertSpalteUndVergleichtAusdrücke)
{
    // The IDs are not given, so SQLite numbers the rows in the order of insertion: Zebra is 1, Bär
    // 3, Anton 10 and ' leer' 11. The expectations below rely on these numbers; a name inserted in
    // between would shift them.
    roh(QStringLiteral("CREATE TABLE Namen (ID INTEGER PRIMARY KEY, Name VARCHAR(30) COLLATE ALLGEMEIN);"
                       "INSERT INTO Namen (Name) VALUES ('Zebra'), ('Straße'), ('Bär'), ('ärger'), ('Ende'),"
                       " ('Apfel'), ('1abc'), ('Éclair'), ('Strasse'), ('Anton'), (' leer'), ('Arger')"));
    // The query names no collation; the order comes from the declaration of the column.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Namen ORDER BY Name")),
              QStringList({" leer", "1abc", "Anton", "Apfel", "Arger", "ärger", "Bär", "Éclair", "Ende", "Strasse",
                           "Straße", "Zebra"}));
    // Comparisons of a column and of expressions that are no column.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Namen WHERE Name = 'BÄR'")), QStringList({"3"}));
    // In SQLite a function result has no collation, unlike a column. UCase gives 'BÄR', which
    // equals 'bär' only if ALLGEMEIN is applied to the expression as well.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Namen WHERE UCase(Name) = 'bär'")), QStringList({"3"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Namen WHERE Trim(Name) = 'LEER'")), QStringList({"11"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Namen WHERE Left(Name, 3) In ('bÄr', 'ZEB') ORDER BY ID")),
              QStringList({"1", "3"}));
    // With the column on the right and a bound value on the left, the collation of the column
    // still has to decide.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Namen WHERE ? = Name"), {QStringLiteral("ANTON")}),
              QStringList({"10"}));
    // Both bounds ignore case, and ärger lies between them as an A word. Bär is longer than the
    // bound 'B' and therefore already above it.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Namen WHERE Name Between 'a' And 'B' ORDER BY Name")),
              QStringList({"Anton", "Apfel", "Arger", "ärger"}));
    // No column takes part here. The text in double quotes is a string like the others, and a true
    // comparison reads as -1, a false one as 0.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT 'müller' = 'Müller', \"Straße\" = 'Strasse', 'a' < 'Ä'")),
              QStringList({"-1|0|-1"}));
    // A text expression in the select list keeps the collation for whoever reads it.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT n FROM (SELECT Trim(Name) AS n FROM Namen) WHERE n = 'ZEBRA'")),
              QStringList({"Zebra"}));
}

TEST_F(Kollation, GruppiertUndUnterscheidetOhneGroßschreibung)
{
    // The amounts are powers of two, so a sum shows which rows were put together: 7 is 1 + 2 + 4,
    // the three spellings of Köln, and 8 is Bonn alone.
    roh(QStringLiteral("CREATE TABLE Orte (Ort VARCHAR(30) COLLATE ALLGEMEIN, Anzahl INTEGER);"
                       "INSERT INTO Orte VALUES ('Köln', 1), ('KÖLN', 2), ('köln', 4), ('Bonn', 8)"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Ort FROM Orte)")), QStringList({"2"}));
    // Bonn sorts before Köln, so 8 comes first. The sums are selected rather than the names,
    // because the spelling that stands for a group is not fixed.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Sum(Anzahl) FROM Orte GROUP BY Ort ORDER BY Ort")),
              QStringList({"8", "7"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Sum(Anzahl) FROM Orte GROUP BY Trim(Ort) ORDER BY Trim(Ort)")),
              QStringList({"8", "7"}));
}

// Text built from columns compares and sorts as a plain column does; numbers
// built from columns stay numbers.
TEST_F(Kollation, TextausdrückeAusSpaltenWieSpalten)
{
    // Rows 1 and 7 differ only in case, rows 3, 5 and 6 each have a NULL in another column, and '
    // ärger' keeps its leading space. The quantities 5, 10, 100, 9, 20 and 3 would sort
    // differently as text, with 10 and 100 before 3.
    roh(QStringLiteral("CREATE TABLE Leute (ID INTEGER PRIMARY KEY, Name VARCHAR(20) COLLATE ALLGEMEIN,"
                       " Vorname VARCHAR(20) COLLATE ALLGEMEIN, Menge INTEGER);"
                       "INSERT INTO Leute VALUES (1, 'Müller', 'Jörg', 5), (2, 'birne', 'Anna', 10),"
                       " (3, ' ärger', 'Ömer', NULL), (4, 'apfel', 'Bernd', 100), (5, NULL, 'Zoe', 9),"
                       " (6, 'Zander', NULL, 20), (7, 'MÜLLER', 'Anna', 3)"));
    // Worked example for IIf(ID > 3, Name, Vorname) < 'B': rows 1 to 3 supply Jörg, Anna and Ömer,
    // rows 4 to 7 supply apfel, NULL, Zander and MÜLLER, which leaves 2 and 4. In the grouped
    // query the untrimmed ' ärger' comes first because of its space, hence 3|1 at the head.
    const struct {
        const char* text;
        std::vector<const char*> zeilen;
    } fälle[] = {
        {"SELECT ID FROM Leute WHERE Nz(Name, '') = 'müller' ORDER BY ID", {"1", "7"}},
        {"SELECT ID FROM Leute WHERE Nz(Name, '') <> 'müller' ORDER BY ID", {"2", "3", "4", "5", "6"}},
        {"SELECT ID FROM Leute WHERE Nz(Name, '') > 'Birne' ORDER BY ID", {"1", "6", "7"}},
        {"SELECT ID FROM Leute WHERE Nz(Name, '') Like 'mü*' ORDER BY ID", {"1", "7"}},
        {"SELECT ID FROM Leute WHERE Nz(Name, '') In ('MÜLLER', 'APFEL') ORDER BY ID", {"1", "4", "7"}},
        {"SELECT ID FROM Leute WHERE Nz(Name, '') Between 'A' And 'C' ORDER BY ID", {"2", "4"}},
        {"SELECT ID FROM Leute WHERE IIf(ID > 3, Name, Vorname) = 'APFEL'", {"4"}},
        {"SELECT ID FROM Leute WHERE IIf(ID > 3, Name, Vorname) < 'B' ORDER BY ID", {"2", "4"}},
        {"SELECT ID FROM Leute WHERE Trim(Name) & ', ' & Vorname = 'MÜLLER, JÖRG'", {"1"}},
        {"SELECT ID FROM Leute WHERE ID < 3 AND (SELECT l.Name FROM Leute AS l WHERE l.ID = 7) = 'müller'", {"1", "2"}},
        {"SELECT ID FROM Leute WHERE Name = (SELECT l.Name FROM Leute AS l WHERE l.ID = 1) ORDER BY ID", {"1", "7"}},
        {"SELECT Trim(Name) FROM Leute WHERE ID < 5 ORDER BY Trim(Name)", {"apfel", "ärger", "birne", "Müller"}},
        {"SELECT Min(ID), Count(*) FROM Leute GROUP BY Nz(Name, 'nichts') ORDER BY Nz(Name, 'nichts')",
         {"3|1", "4|1", "2|1", "1|2", "5|1", "6|1"}},
        {"SELECT Count(*) FROM (SELECT DISTINCT IIf(ID > 0, Name, '') FROM Leute WHERE ID In (1, 7))", {"1"}},
        {"SELECT Count(DISTINCT Nz(Name, '')) FROM Leute", {"6"}},
        {"SELECT Min(Trim(Name)), Max(Nz(Name, '')) FROM Leute", {"apfel|Zander"}},
        {"SELECT Vorname FROM Leute WHERE ID = 2 AND (SELECT Max(Trim(l.Name)) FROM Leute AS l) = 'zander'", {"Anna"}},
        // Numbers from the same expressions compare and sort as numbers.
        {"SELECT ID FROM Leute WHERE Nz(Menge, 0) > 9 ORDER BY ID", {"2", "4", "6"}},
        {"SELECT ID FROM Leute WHERE IIf(ID > 3, Menge, 0) Between 10 And 99", {"6"}},
        {"SELECT ID FROM Leute ORDER BY Nz(Menge, 0)", {"3", "7", "1", "5", "2", "6", "4"}},
        {"SELECT Max(Nz(Menge, 0)), Min(IIf(Menge > 0, Menge, Null)) FROM Leute", {"100|3"}},
        {"SELECT ID FROM Leute WHERE (SELECT Max(l.Menge) FROM Leute AS l) = Menge", {"4"}},
    };
    for (const auto& f : fälle) {
        // On a failure the trace shows the SQL that sqlite() makes of the case, not just the text
        // from the table.
        SCOPED_TRACE(sqlite(QString::fromUtf8(f.text)).toStdString());
        QStringList erwartet;
        for (const char* z : f.zeilen) erwartet << QString::fromUtf8(z);
        // Lists are compared in order. The columns of a row are joined by | and each row is one
        // string.
        EXPECT_EQ(zeilen(QString::fromUtf8(f.text)), erwartet);
    }
}

// One case serves both passt in C++ and Like in SQL, so the two cannot drift apart unnoticed.
struct LikeFall {
    const char* text;
    const char* muster;
    bool passt;
};

// A star takes any run of characters, even none, ? exactly one and # one digit; % and _ are
// ordinary characters. Brackets list characters or ranges, ! negates them, and a wildcard inside
// them is literal, as is a [ that is never closed. Ranges follow the collation, so ä lies in
// [a-c]. For "abcabd" against "*abd" the first "ab" fails at c, and the star has to grow to "abc"
// before the rest fits.
const LikeFall likeFälle[] = {
    {"müller", "M*", true},        {"Müller", "m*", true},        {"MÜLLER", "*ü*", true},
    {"Mueller", "M?eller", true},  {"Mller", "M?ller", false},    {"50% Rabatt", "*%*", true},
    {"50 Rabatt", "*%*", false},   {"a_b", "a_b", true},          {"axb", "a_b", false},
    {"O'Brien", "O'*", true},      {"Anton", "[!a]*", false},     {"Bär", "[!a]*", true},
    {"ärger", "[a-c]*", true},     {"Ärger", "[!a-c]*", false},   {"dach", "[a-c]*", false},
    {"R2D2", "R#D#", true},        {"RxD2", "R#D#", false},       {"abc", "abc", true},
    {"abc", "ab", false},          {"ab", "abc", false},          {"", "*", true},
    {"", "?", false},              {"a*b", "a[*]b", true},        {"axb", "a[*]b", false},
    {"a?b", "a[?]b", true},        {"a#b", "a[#]b", true},        {"x[y", "x[y", true},
    {"ÄÖÜ", "äöü", true},          {"abcabd", "*abd", true},      {"abcab", "*abd", false},
    {"a-b", "a[-]b", true},        {"a-b", "a[x-]b", true},       {"hello", "h*l*o", true},
    {"hello", "h*x*o", false},     {"Kinobühne", "*BÜHNE*", true}, {"x", "***", true},
    {"ab", "[ab][ab]", true},      {"ac", "[ab][ab]", false},
};

TEST(Like, MusterDerEngine)
{
    for (const LikeFall& f : likeFälle) {
        SCOPED_TRACE(std::string(f.text) + " Like " + f.muster);
        EXPECT_EQ(passt(QString::fromUtf8(f.text), QString::fromUtf8(f.muster)), f.passt);
    }
}

class LikeInSql : public MitDatenbank {};

TEST_F(LikeInSql, SelbeRegelnMitGebundenenWerten)
{
    // The pattern arrives as a bound value and is unknown while the statement is prepared, so the
    // rules have to be applied when it runs.
    for (const LikeFall& f : likeFälle) {
        SCOPED_TRACE(std::string(f.text) + " Like " + f.muster);
        EXPECT_EQ(einzel(QStringLiteral("SELECT ? Like ?"), {QString::fromUtf8(f.text), QString::fromUtf8(f.muster)}),
                  f.passt ? QStringLiteral("-1") : QStringLiteral("0"));
    }
}

TEST_F(LikeInSql, NotLikeEscapeNullUndZahlen)
{
    roh(QStringLiteral("CREATE TABLE Leute (Name VARCHAR(30) COLLATE ALLGEMEIN, Wert DOUBLE);"
                       "INSERT INTO Leute VALUES ('O''Brien', 2.0), ('Obrist', 1.5), ('müller', NULL), (NULL, 3)"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Name Like ?"), {QStringLiteral("O'*")}),
              QStringList({"O'Brien"}));
    // Not Like on the NULL name gives NULL, not true, so that row is missing here as well.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Name Not Like 'O*'")), QStringList({"müller"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Name Like 'M*' AND Name Like \"*LLER\"")),
              QStringList({"müller"}));
    // Wert < 3 drops the row with NULL and the one with 3. The number 2.0 matches '2', so its text
    // form has no decimal places, while 1.5 keeps its point.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Null Like 'a', Wert Like '2', Wert Like '1.5' FROM Leute WHERE Wert < 3")),
              QStringList({"NULL|-1|0", "NULL|0|-1"}));
    // With ESCAPE a wildcard stands for itself.
    EXPECT_EQ(einzel(QStringLiteral("SELECT ? Like ? ESCAPE '\\'"), {QStringLiteral("a*b"), QStringLiteral("a\\*b")}),
              QStringLiteral("-1"));
    // The pattern that reaches SQL is a\*b. Without the escape the star would cover the x and the
    // result would be -1.
    EXPECT_EQ(einzel(QStringLiteral("SELECT ? Like ? ESCAPE '\\'"), {QStringLiteral("axb"), QStringLiteral("a\\*b")}),
              QStringLiteral("0"));
}

} // namespace
} // namespace dialekttest
