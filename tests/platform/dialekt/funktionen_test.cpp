// Literals, operators and functions of the dialect, each run as "SELECT expr"
// on a real connection: the value that comes back is what counts.
#include "hilfen.h"

#include <QLocale>
#include <vector>

namespace dialekttest {
namespace {

struct Fall {
    // Goes behind "SELECT ", so it may bring a FROM of its own, as the case with [x]] y] does.
    const char* ausdruck;
    // The one value that comes back, as text: "NULL" stands for Null, while "" is an empty text.
    const char* ergebnis;
};

// GoogleTest finds this overload by the namespace of Fall, so it has to stay beside the type.
// Without it a failing case would be listed by the bytes of its two pointers.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.ausdruck; }

// One fixture for all the tables of cases: each INSTANTIATE below runs the single TEST_P once per
// entry, with SetUp run anew for every case.
class Ausdrücke : public MitDatenbank, public ::testing::WithParamInterface<Fall> {};

TEST_P(Ausdrücke, GebenDenWertDerEngine)
{
    const Fall& f = GetParam();
    const QString text = QStringLiteral("SELECT ") + QString::fromUtf8(f.ausdruck);
    SCOPED_TRACE(sqlite(text).toStdString());
    EXPECT_EQ(einzel(text), QString::fromUtf8(f.ergebnis));
}

// 45292 is 01.01.2024, 45646 is 20.12.2024 (a Friday).
const Fall literale[] = {
    {"True", "-1"},
    {"false", "0"},
    {"'True'", "True"},
    {"#12/20/2024#", "45646"},
    {"#12/20/24#", "45646"},
    {"#2024-12-20#", "45646"},
    {"#20.12.2024#", "45646"},
    {"#1/2/2024#", "45293"},
    {"#13/01/2024#", "45304"},
    {"#12/30/1899#", "0"},
    {"#12/29/1899 06:00#", "-1.25"},
    {"#12/20/2024 14:05# = 45646 + (14 * 60 + 5) / 1440", "-1"},
    {"#12/20/2024 2:05 PM# = #12/20/2024 14:05:00#", "-1"},
    {"#12/20/2024 18:00# - #12/20/2024#", "0.75"},
    {"\"a\"\"b\"", "a\"b"},
    {"'it''s'", "it's"},
    {"\"it's\"", "it's"},
    {"[x]] y] FROM (SELECT 7 AS [x]] y])", "7"},
};
// Slashed dates are read month first: #1/2/2024# is 2 January, 45293. When that is impossible the
// day comes first, so #13/01/2024# is 13 January, 45304. Before 30.12.1899 the time adds to the
// size of the number: day -1 at 06:00 is -1.25. In brackets a doubled ] stands for one.
INSTANTIATE_TEST_SUITE_P(Literale, Ausdrücke, ::testing::ValuesIn(literale));

const Fall operatoren[] = {
    {"'a' & Null & 'b'", "ab"},
    {"Null & Null", "NULL"},
    {"'a' & 1 + 2", "a3"},
    {"1 & 2", "12"},
    {"'x' & 2.5 & 'y' & 2.0", "x2.5y2"},
    {"'a' + 'b'", "ab"},
    {"'a' + Null", "NULL"},
    {"7 / 2", "3.5"},
    {"7 \\ 2", "3"},
    {"7.5 \\ 2", "4"},
    {"-7 \\ 2", "-3"},
    {"7 Mod 3", "1"},
    {"-7 Mod 3", "-1"},
    {"2 ^ 3", "8"},
    {"-2 ^ 2", "-4"},
    {"2 ^ -1", "0.5"},
    {"2 + 3 * 4", "14"},
    {"10 - 2 - 3", "5"},
    {"10 - (2 - 3)", "11"},
    {"5 - -1", "6"},
    {"- -3", "3"},
    {"Not -1", "0"},
    {"Not 0", "-1"},
    {"Not True", "0"},
    {"Not (1 = 2)", "-1"},
    {"Not 1 = 2", "-1"},
    {"1 = 1 And 2 = 2", "-1"},
    {"1 = 2 Or 2 = 2", "-1"},
    {"(1 = 2) = False", "-1"},
    {"(1 < 2) * 5", "-5"},
    {"1 <> 2", "-1"},
    {"3 Between 1 And 5", "-1"},
    {"3 Not Between 1 And 2", "-1"},
    {"2 In (1, 2, 3)", "-1"},
    {"'B' Not In ('a', 'b')", "0"},
    {"Null Is Null", "-1"},
    {"1 Is Not Null", "-1"},
    // -- and /* are no comments, but may stand in texts and names.
    {"'a--b' & \"/*c*/\"", "a--b/*c*/"},
    {"[x--y] FROM (SELECT 1 AS [x--y])", "1"},
};
// True is -1, so (1 < 2) * 5 is -5 and SQLite's own 1 has to be negated. Two minus signs in a row
// need something between them in the SQLite text as well, where -- would start a comment.
INSTANTIATE_TEST_SUITE_P(Operatoren, Ausdrücke, ::testing::ValuesIn(operatoren));

// Text from Nz, IIf, a subquery or Max compares as the collation does, as a
// column does; numbers from the same compare as numbers.
const Fall textausdrücke[] = {
    {"Nz(Null, 'Müller') = Nz(Null, 'müller')", "-1"},
    {"Nz(Null, 'Ärger') < Nz(Null, 'b')", "-1"},
    {"IIf(1 > 0, 'Ärger', 1) < IIf(1 > 0, 'b', 2)", "-1"},
    {"IIf(1 > 0, 'bär', 1) In (Nz(Null, 'BÄR'))", "-1"},
    {"(SELECT 'Bär') = (SELECT 'BÄR')", "-1"},
    {"(SELECT 'ärger') Between Nz(Null, 'a') And Nz(Null, 'b')", "-1"},
    {"Max('ärger') > Nz(Null, 'B')", "0"},
    {"Nz(Null, 10) > Nz(Null, 9)", "-1"},
    {"IIf(1 > 0, 10, 'x') > IIf(1 > 0, 9, 'y')", "-1"},
    {"(SELECT 10) Between Nz(Null, 9) And (SELECT 11)", "-1"},
    {"Max(10) > Nz(Null, 9)", "-1"},
    {"Nz(Null, '10') > Nz(Null, '9')", "0"},
};
// In SQLite such expressions have no collation of their own; compared byte by byte, 'Ärger' would
// come after 'b'. Whether a value is number or text may show only at run time, as in IIf(1 > 0,
// 10, 'x'), and it matters: 10 is greater than 9, but '10' is less than '9'.
INSTANTIATE_TEST_SUITE_P(Textausdrücke, Ausdrücke, ::testing::ValuesIn(textausdrücke));

const Fall nullwerte[] = {
    {"Nz(Null, 5)", "5"},
    {"Nz(3, 5)", "3"},
    {"Nz(Null)", ""},
    {"Nz(Null) + 1", "1"},
    {"IIf(Null, 'j', 'n')", "n"},
    {"IIf(1 > 0, 'j', 'n')", "j"},
    {"IIf(-1, 1, 2)", "1"},
    {"IIf(0, 1, 2)", "2"},
    {"isnull(Null)", "-1"},
    {"isnull(0)", "0"},
    {"isnull('')", "0"},
    {"IIf(isnull(Null), 1, 2)", "1"},
    {"Len(Null)", "NULL"},
    {"Left(Null, 2)", "NULL"},
    {"Int(Null)", "NULL"},
    {"Year(Null)", "NULL"},
    {"DateDiff('d', Null, #1/1/2024#)", "NULL"},
    {"Format(Null, '0.00')", "NULL"},
    {"UCase(Null)", "NULL"},
};
// Nz without a second argument gives an empty text that still counts as 0 in a sum, so Nz(Null) +
// 1 is 1. A Null condition takes the False branch of IIf. isnull tells Null from 0 and from ''.
INSTANTIATE_TEST_SUITE_P(Null, Ausdrücke, ::testing::ValuesIn(nullwerte));

const Fall zahlen[] = {
    {"Int(2.7)", "2"},
    {"Int(-2.3)", "-3"},
    {"Fix(-2.7)", "-2"},
    {"Val(' 12.5abc')", "12.5"},
    {"Val('1 2 3')", "123"},
    {"Val('abc')", "0"},
    {"Val('1,5')", "1"},
    {"CInt(2.5)", "2"},
    {"CInt(3.5)", "4"},
    {"CLng('7')", "7"},
    {"CDbl('1,5')", "1.5"},
    {"CStr(2.5)", "2.5"},
    {"Str(5)", " 5"},
    {"Str(-5)", "-5"},
    {"Str$(3)", " 3"},
    {"Abs(-3)", "3"},
    {"Round(2.5)", "2"},
    {"Round(3.5)", "4"},
    {"Round(-2.5)", "-2"},
    {"Round(1.25, 1)", "1.2"},
    {"Round(1.26, 1)", "1.3"},
    {"Sgn(-4)", "-1"},
    {"Sgn(0)", "0"},
};
// Int goes down and Fix towards zero: Int(-2.3) is -3, Fix(-2.7) is -2. CInt and Round take a half
// to the even neighbour, 2.5 to 2 and 3.5 to 4. Val skips blanks and stops at a comma, while CDbl
// reads '1,5' as 1.5. Str keeps a place for the sign, hence " 5".
INSTANTIATE_TEST_SUITE_P(Zahlen, Ausdrücke, ::testing::ValuesIn(zahlen));

const Fall texte[] = {
    {"Trim('  a b  ')", "a b"},
    {"LTrim('  a b  ')", "a b  "},
    {"RTrim('  a b  ')", "  a b"},
    {"Trim(' Bühne Ö ')", "Bühne Ö"},
    {"Trim('   ')", ""},
    {"Trim(' ' & Chr(9) & 'x ')", "\tx"},
    {"Trim(12.5)", "12.5"},
    {"Left('Bühne', 2)", "Bü"},
    {"Left$('Bühne', 9)", "Bühne"},
    {"Right('Bühne', 3)", "hne"},
    {"Right('abc', 0)", ""},
    {"Mid('Bühne', 2)", "ühne"},
    {"Mid('Bühne', 2, 2)", "üh"},
    {"Mid('abc', 5)", ""},
    {"Len('Bühne')", "5"},
    {"Len(12.5)", "4"},
    {"UCase('straße äöü')", "STRAßE ÄÖÜ"},
    {"LCase('ÄÖÜ X')", "äöü x"},
    {"InStr('Bühne', 'HN')", "3"},
    {"InStr('Straße', 'ä')", "0"},
    {"InStr(4, 'abcabc', 'b')", "5"},
    {"InStr('abc', 'x')", "0"},
    {"InStr(Null, 'a')", "NULL"},
    {"InStr(1, 'ABC', 'b', 0)", "0"},
    {"InStr(1, 'ABC', 'b', 1)", "2"},
    {"Space(3)", "   "},
    {"Chr(65)", "A"},
    {"Chr(128)", "€"},
    {"Asc('A')", "65"},
    {"Asc('€')", "128"},
    {"Replace('a-b-c', '-', '+')", "a+b+c"},
};
// Lengths count characters, not UTF-8 bytes, so Len('Bühne') is 5. InStr counts from the start of
// the text even with a later starting point: the b found from position 4 in 'abcabc' is at 5. It
// ignores case unless the fourth argument is 0, but keeps ä apart from a. SQLite's built-in upper
// changes just ASCII letters, which is not enough for UCase.
INSTANTIATE_TEST_SUITE_P(Texte, Ausdrücke, ::testing::ValuesIn(texte));

// DateDiff counts the boundaries crossed, not the time gone by: 10:59 to 11:01 is one hour. 'ww'
// counts Sundays, so Saturday 6.1.2024 to Sunday 7.1.2024 is 1. 'w' counts full weeks, two from
// the 1st to the 15th.
const Fall daten[] = {
    {"Year(#12/20/2024 14:05:09#)", "2024"},
    {"Month(#12/20/2024 14:05:09#)", "12"},
    {"Day(#12/20/2024 14:05:09#)", "20"},
    {"Hour(#12/20/2024 14:05:09#)", "14"},
    {"Minute(#12/20/2024 14:05:09#)", "5"},
    {"Second(#12/20/2024 14:05:09#)", "9"},
    {"Weekday(#12/20/2024#)", "6"},
    {"Weekday(#12/20/2024#, 2)", "5"},
    {"Year('20.12.2024')", "2024"},
    {"DateValue(#12/20/2024 14:05#)", "45646"},
    {"DateValue('20.12.2024')", "45646"},
    {"TimeValue(#12/20/2024 06:00#)", "0.25"},
    {"DateDiff('d', #1/1/2024 23:00#, #1/2/2024 01:00#)", "1"},
    {"DateDiff('d', #1/10/2024#, #1/1/2024#)", "-9"},
    {"DateDiff('m', #1/31/2024#, #2/1/2024#)", "1"},
    {"DateDiff('yyyy', #12/31/2023#, #1/1/2024#)", "1"},
    {"DateDiff('h', #1/1/2024 10:59#, #1/1/2024 11:01#)", "1"},
    {"DateDiff('n', #1/1/2024 10:00:59#, #1/1/2024 10:01:00#)", "1"},
    {"DateDiff('s', #1/1/2024 10:00:00#, #1/1/2024 10:01:30#)", "90"},
    {"DateDiff('ww', #1/6/2024#, #1/7/2024#)", "1"},
    {"DateDiff('ww', #1/7/2024#, #1/13/2024#)", "0"},
    {"DateDiff('w', #1/1/2024#, #1/15/2024#)", "2"},
    {"DateDiff(\"D\", '01.01.2024', '03.01.2024')", "2"},
    {"DateAdd('d', 1, #12/31/2024#)", "45658"},
    {"DateAdd('m', 1, #1/31/2024#)", "45351"},
    {"DateAdd('yyyy', 1, #2/29/2024#)", "45716"},
    {"Format(DateAdd('h', 2, #1/1/2024 23:00#), 'dd.mm.yyyy hh:mm')", "02.01.2024 01:00"},
    {"Format(DateAdd('n', -30, #1/1/2024 00:10#), 'dd.mm.yyyy hh:mm')", "31.12.2023 23:40"},
    {"DateAdd('d', 2, #1/1/2024 06:00#) = #1/3/2024 06:00#", "-1"},
    {"DateSerial(2024, 13, 1)", "45658"},
    {"DateSerial(2024, 3, 0)", "45351"},
    {"DateSerial(24, 1, 1)", "45292"},
    {"Date() = Int(Now())", "-1"},
    {"Time() >= 0 AND Time() < 1", "-1"},
};
// DateAdd keeps to the end of a shorter month: 31.1.2024 plus a month is 29.2.2024, 45351.
// DateSerial instead carries over, so month 13 is January 2025 and day 0 of March is that same
// 29.2. The last two entries depend on the clock and so check a relation, not a fixed value.
INSTANTIATE_TEST_SUITE_P(Daten, Ausdrücke, ::testing::ValuesIn(daten));

// mm is the month unless it follows hours: 'mm' alone gives 12, behind hh it gives the minutes 05,
// even with _ between them. nn means minutes.
const Fall formate[] = {
    {"Format(#12/20/2024 14:05:09#, 'dd.mm.yyyy')", "20.12.2024"},
    {"Format(#12/20/2024 14:05:09#, 'hh:mm')", "14:05"},
    {"Format(#12/20/2024 14:05:09#, 'dd.mm.yy')", "20.12.24"},
    {"Format(#12/20/2024 14:05:09#, 'yyyy')", "2024"},
    {"Format(#12/20/2024 14:05:09#, 'mm')", "12"},
    {"Format(#12/20/2024 14:05:09#, 'dd')", "20"},
    {"Format(#12/20/2024 14:05:09#, 'dd.mm.yyyy hh:mm:ss')", "20.12.2024 14:05:09"},
    {"Format(#12/20/2024 14:05:09#, 'dd_mm_yyyy hh_mm')", "20_12_2024 14_05"},
    {"Format(#1/2/2024#, 'd.m.yyyy')", "2.1.2024"},
    {"Format(#1/2/2024 9:07#, 'h:nn')", "9:07"},
    {"Format(1234.5, '0.00')", "1234.50"},
    {"Format(1234.567, '#,##0.00')", "1,234.57"},
    {"Format(2.5, '0')", "3"},
    {"Format(1.005, '0.00')", "1.01"},
    {"Format(-0.004, '0.00')", "0.00"},
    {"Format(-3.45, '0.0')", "-3.5"},
    {"Format(7, '000000')", "000007"},
    {"Format(0.25, '0%')", "25%"},
    {"Format(0.5, '#.00')", ".50"},
    {"Format('12,5', '0.00')", "12.50"},
    {"Format(3, '0.00 \"Stk.\"')", "3.00 Stk."},
    {"Format(-2, '0;(0)')", "(2)"},
};
// Format rounds a half away from zero, 2.5 to 3, where Round gives 2. As a double 1.005 lies
// slightly below its decimal value, so 1.01 needs rounding by the decimal digits. Behind a
// semicolon stands the pattern for negative numbers, which brings its own sign, here the
// parentheses.
INSTANTIATE_TEST_SUITE_P(Formate, Ausdrücke, ::testing::ValuesIn(formate));

// Runs Format under a German locale. QLocale's default holds for the whole process, so what SetUp
// changes must be undone in TearDown.
class FormatDeutsch : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        // Otherwise cases that run later would get 1234,50 where the table above expects 1234.50.
        // GoogleTest calls TearDown after a failed expectation too.
        QLocale::setDefault(QLocale::c());
        MitDatenbank::TearDown();
    }
};

TEST_F(FormatDeutsch, DezimalzeichenUndNamenDesGebietsschemas)
{
    EXPECT_EQ(einzel(QStringLiteral("SELECT Format(1234.567, '#,##0.00')")), QStringLiteral("1.234,57"));
    EXPECT_EQ(einzel(QStringLiteral("SELECT Format(2.5, '0.00')")), QStringLiteral("2,50"));
    EXPECT_EQ(einzel(QStringLiteral("SELECT Format(#12/20/2024#, 'ddd dd.mm.yyyy')")), QStringLiteral("Fr 20.12.2024"));
    EXPECT_EQ(einzel(QStringLiteral("SELECT Format(#12/20/2024#, 'dddd, d. mmmm yyyy')")),
              QStringLiteral("Freitag, 20. Dezember 2024"));
    // Str and the joining of texts stay with the point, whatever the locale.
    EXPECT_EQ(einzel(QStringLiteral("SELECT Str(2.5) & ';' & 2.5")), QStringLiteral(" 2.5;2.5"));
}

class Anweisungen : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        // The tests count on the IDs 1 to 5 in the order of insertion, from Cäsar to Emil. 45300.5
        // is 9.1.2024 12:00. Number 999 belongs to nobody and anton, dora and Emil have no number,
        // which gives the outer joins their gaps.
        roh(QStringLiteral(
            "CREATE TABLE Leute (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(30) COLLATE ALLGEMEIN,"
            " Gruppe SMALLINT, Aktiv BOOLEAN DEFAULT 0, Seit DATETIME);"
            "INSERT INTO Leute (Name, Gruppe, Aktiv, Seit) VALUES ('Cäsar', 1, -1, 45292), ('anton', 2, 0, 45300.5),"
            " ('Bruno', 1, -1, NULL), ('dora', 2, -1, 45646), ('Emil', 3, 0, 45000);"
            "CREATE TABLE Telefon (LeuteID INTEGER, Nummer VARCHAR(20) COLLATE ALLGEMEIN);"
            "INSERT INTO Telefon VALUES (1, '111'), (3, '333'), (3, '334'), (9, '999')"));
    }
};

TEST_F(Anweisungen, TopWirdLimitAmEndeSeinerAbfrage)
{
    EXPECT_EQ(zeilen(QStringLiteral("SELECT TOP 2 Name FROM Leute ORDER BY Name")), QStringList({"anton", "Bruno"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DISTINCT TOP 1 Gruppe FROM Leute ORDER BY Gruppe DESC")), QStringList({"3"}));
    EXPECT_EQ(zeilen(QStringLiteral(
                  "SELECT Name FROM Leute WHERE ID In (SELECT TOP 2 ID FROM Leute ORDER BY Seit DESC) ORDER BY Name")),
              QStringList({"anton", "dora"}));
    // In SQLite a LIMIT holds for a whole UNION, so each part needs its own nested query to keep
    // one row.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT TOP 1 Name FROM Leute WHERE Gruppe = 1 UNION ALL "
                                    "SELECT TOP 1 Name FROM Leute WHERE Gruppe = 2")),
              QStringList({"Cäsar", "anton"}));
    // Fields named like words of the dialect stay fields.
    roh(QStringLiteral("CREATE TABLE Element (top DOUBLE, \"left\" DOUBLE); INSERT INTO Element VALUES (5, 7)"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT top, left FROM Element WHERE left > top")), QStringList({"5|7"}));
}

TEST_F(Anweisungen, DistinctrowModNotUndWahrheitswerte)
{
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DISTINCTROW Gruppe FROM Leute WHERE Aktiv ORDER BY ID")),
              QStringList({"1", "1", "2"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DISTINCT Gruppe FROM Leute WHERE Aktiv = True ORDER BY Gruppe")),
              QStringList({"1", "2"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Leute WHERE ID Mod 2 = 1 AND Not Aktiv")), QStringList({"5"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM Leute WHERE Not (Aktiv = True) And Not isnull(Seit)")),
              QStringList({"2", "5"}));
    // Truth values also come back as columns and must then be -1: for Bruno, ID 3, Aktiv = True
    // gives -1 and not SQLite's 1.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Aktiv = True, Not Aktiv, Aktiv And Gruppe = 1, isnull(Seit) FROM Leute "
                                    "WHERE ID In (2, 3)")),
              QStringList({"0|-1|0|0", "-1|0|-1|-1"}));
    // Stored truth values must be -1 too, or a later Aktiv = True would miss them. The 3 counts
    // the matched rows, anton's among them, though his value stays 0.
    EXPECT_EQ(ausführen(QStringLiteral("UPDATE Leute SET Aktiv = (Gruppe = 3) WHERE Gruppe > 1")), 3);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID, Aktiv FROM Leute WHERE Gruppe > 1")),
              QStringList({"2|0", "4|0", "5|-1"}));
}

TEST_F(Anweisungen, DatumsliteraleVergleichenMitGespeichertenTageszahlen)
{
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Seit >= #1/1/2024# AND Seit < #1/9/2024 12:00# "
                                    "ORDER BY Seit")),
              QStringList({"Cäsar"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Seit = #1/9/2024 12:00#")), QStringList({"anton"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Seit Between #12/1/2024# And #12/31/2024#")),
              QStringList({"dora"}));
}

TEST_F(Anweisungen, VerbindungenUndAggregate)
{
    // The engine's parenthesised joins; a missing partner gives Null.
    EXPECT_EQ(zeilen(QStringLiteral(
                  "SELECT Leute.Name, Telefon.Nummer FROM (Leute LEFT JOIN Telefon ON Telefon.LeuteID = Leute.ID) "
                  "LEFT JOIN Leute AS L2 ON L2.ID = Telefon.LeuteID WHERE Leute.Gruppe = 1 ORDER BY Leute.ID, Nummer")),
              QStringList({"Cäsar|111", "Bruno|333", "Bruno|334"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nummer, Name FROM Leute RIGHT JOIN Telefon ON Telefon.LeuteID = Leute.ID "
                                    "WHERE Nummer > '300' ORDER BY Nummer")),
              QStringList({"333|Bruno", "334|Bruno", "999|NULL"}));
    // First and Last go by the order of the rows, Min by the collation: group 1 has First Cäsar
    // but Min Bruno. Max skips Bruno's Null date. Group 3 has one member and falls to the HAVING.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Gruppe, Count(*), First(Name), Last(Name), Min(Name), Max(Seit) FROM Leute "
                                    "GROUP BY Gruppe HAVING Count(*) > 1 ORDER BY Gruppe")),
              QStringList({"1|2|Cäsar|Bruno|Bruno|45292", "2|2|anton|dora|anton|45646"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name & ': ' & Nz(Nummer, '-') FROM Leute LEFT OUTER JOIN Telefon ON "
                                    "Leute.ID = Telefon.LeuteID WHERE Exists (SELECT * FROM Telefon WHERE LeuteID = Leute.ID)"
                                    " OR Leute.ID = 2 ORDER BY 1")),
              QStringList({"anton: -", "Bruno: 333", "Bruno: 334", "Cäsar: 111"}));
}

TEST_F(Anweisungen, AktionsabfragenDerEngine)
{
    // Make-table, INSERT ... SELECT by name, DELETE with * and with a join,
    // UPDATE over a join.
    ausführen(QStringLiteral("SELECT Name, Gruppe INTO Kopie FROM Leute WHERE Aktiv"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Kopie ORDER BY Name")), QStringList({"Bruno", "Cäsar", "dora"}));
    // The fields stand in the other order than in Kopie; by position Emil would end up in Gruppe.
    ausführen(QStringLiteral("INSERT INTO Kopie SELECT Gruppe, Name FROM Leute WHERE ID = 5"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name, Gruppe FROM Kopie WHERE Gruppe = 3")), QStringList({"Emil|3"}));
    EXPECT_EQ(ausführen(QStringLiteral("DELETE * FROM Kopie WHERE Gruppe = 1")), 2);
    EXPECT_EQ(ausführen(QStringLiteral("DELETE Kopie.* FROM Kopie WHERE Name = 'EMIL'")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Kopie")), QStringList({"dora"}));

    // SQLite knows no DELETE over a join. Bruno's two numbers go; 999, which joins nobody, stays.
    EXPECT_EQ(ausführen(QStringLiteral("DELETE Telefon.* FROM Telefon INNER JOIN Leute ON Telefon.LeuteID = Leute.ID "
                                       "WHERE Leute.Name = 'bruno'")),
              2);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nummer FROM Telefon ORDER BY Nummer")), QStringList({"111", "999"}));

    EXPECT_EQ(ausführen(QStringLiteral("UPDATE Telefon INNER JOIN Leute ON Telefon.LeuteID = Leute.ID "
                                       "SET Telefon.Nummer = Leute.Name & '-' & Telefon.Nummer WHERE Leute.Aktiv = True")),
              1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nummer FROM Telefon ORDER BY Nummer")), QStringList({"999", "Cäsar-111"}));
}

TEST_F(Anweisungen, ParameterUndTabellennamenMitArbeitsplatz)
{
    roh(QStringLiteral("CREATE TABLE \"Entnahme PC]1\" (ID INTEGER); INSERT INTO \"Entnahme PC]1\" VALUES (4)"));
    // bezeichner sets the name in brackets and doubles the ] inside, so that it does not end the
    // name early.
    const QString tabelle = platform::db::dialekt::bezeichner(QStringLiteral("Entnahme PC]1"));
    EXPECT_EQ(tabelle, QStringLiteral("[Entnahme PC]]1]"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ID FROM ") + tabelle + QStringLiteral(" WHERE ID = ?"), {4}),
              QStringList({"4"}));
    EXPECT_EQ(ausführen(QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (ID) VALUES (?)"), {5}), 1);
    ausführen(QStringLiteral("DROP TABLE ") + tabelle);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name FROM sqlite_master WHERE name Like 'Entnahme*'")), QStringList());

    // ? in a string is text; outside it is a parameter.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Name FROM Leute WHERE Name = ? OR Name = '?'"), {QStringLiteral("EMIL")}),
              QStringList({"Emil"}));
}

TEST_F(Anweisungen, SqliteEigeneAnweisungenBleibenWieSieSind)
{
    const QString ddl = QStringLiteral(
        "CREATE TABLE \"Neu\" (\"a b\" VARCHAR(5) COLLATE ALLGEMEIN DEFAULT 'x''y', [c] INTEGER CHECK(length(\"a b\") <= 5))");
    // In SQLite's own statements double quotes mark a name, unlike in the dialect, where they mark
    // a text. Here the brackets alone are rewritten, and length stays as it is.
    EXPECT_EQ(platform::db::dialekt::übersetze(ddl).sql,
              QStringLiteral("CREATE TABLE \"Neu\" (\"a b\" VARCHAR(5) COLLATE ALLGEMEIN DEFAULT 'x''y', \"c\" INTEGER "
                             "CHECK(length(\"a b\") <= 5))"));
    EXPECT_EQ(platform::db::dialekt::übersetze(QStringLiteral("PRAGMA journal_mode")).sql,
              QStringLiteral("PRAGMA journal_mode"));
    EXPECT_EQ(platform::db::dialekt::übersetze(QStringLiteral("CREATE TABLE [a--b] (c VARCHAR(5) DEFAULT '/*--')")).sql,
              QStringLiteral("CREATE TABLE \"a--b\" (c VARCHAR(5) DEFAULT '/*--')"));
}

TEST(Übersetzung, GleicherTextGleicheÜbersetzung)
{
    const auto& a = platform::db::dialekt::übersetze(QStringLiteral("SELECT 1 AS eins"));
    for (int i = 0; i < 1000; ++i) platform::db::dialekt::übersetze(QStringLiteral("SELECT %1").arg(i));
    // The same address shows that the entry was found again and not translated anew; 1000 further
    // texts must not displace it, as a refers to it.
    EXPECT_EQ(&platform::db::dialekt::übersetze(QStringLiteral("SELECT 1 AS eins")), &a);
    EXPECT_EQ(a.sql, QStringLiteral("SELECT 1 AS eins"));
    // Many more texts than the cache keeps: every one is still translated right.
    for (int i = 0; i < 9000; ++i) {
        const auto& ü = platform::db::dialekt::übersetze(QStringLiteral("SELECT %1 = True").arg(i));
        // True becomes -1, and the minus in front turns SQLite's 1 for a true comparison into -1.
        // ASSERT stops at the first wrong text instead of reporting thousands.
        ASSERT_EQ(ü.sql, QStringLiteral("SELECT -(%1 = -1)").arg(i));
    }
    // The text alone is compared here, since after so many others a may no longer be valid.
    EXPECT_EQ(platform::db::dialekt::übersetze(QStringLiteral("SELECT 1 AS eins")).sql, QStringLiteral("SELECT 1 AS eins"));
}

TEST(Übersetzung, UnlesbarerTextIstFehler3075)
{
    // Some of these would run in SQLite with another meaning: it reads Name Gruppe as a field with
    // an alias, and -- would cut off the rest of a condition. A cross-tab is refused without GROUP
    // BY, with a parameter, or with an empty list of headings.
    const char* const texte[] = {
        "SELECT FROM Leute",
        "SELECT * FROM Leute WHERE",
        "SELECT 'offen FROM Leute",
        "SELECT * FROM [Leute",
        "SELECT #13/45/2024#",
        "SELECT #1/1/2024",
        "SELECT Name Gruppe FROM Leute",
        "SELECT Left(Name) FROM Leute",
        "SELECT Str$ FROM Leute",
        "UPDATE Leute SET",
        "INSERT INTO Leute",
        "SELECT TOP 10 PERCENT * FROM Leute",
        "SELECT * FROM Leute WHERE ID = = 1",
        "SELECT 1 +",
        "SELECT (1 FROM Leute",
        "SELECT ID FROM Leute WHERE Name Is 'x'",
        "DELETE FROM Leute LEFT JOIN Telefon ON Leute.ID = Telefon.LeuteID",
        "TRANSFORM Sum(x) SELECT a FROM t PIVOT b",
        "TRANSFORM Sum(x) SELECT a FROM t WHERE c = ? GROUP BY a PIVOT b",
        "SELECT a FROM t WHERE b = {1}",
        // The dialect has no comments; SQLite would drop the rest of the text.
        "SELECT Name FROM Leute WHERE ID = 1 -- AND gelöscht = False",
        "SELECT Name FROM Leute WHERE Name = ?--",
        "SELECT 5--3",
        "SELECT * FROM Leute /* alle */",
        "SELECT Name FROM Leute WHERE Name = 'a' /* OR 1 = 1 */",
        "UPDATE Leute SET Name = 'x' -- WHERE ID = 1",
        "DELETE FROM Leute WHERE ID = 1 --",
        "DROP TABLE Leute -- alt",
        "CREATE TABLE Neu (a INTEGER) /* x */",
        "TRANSFORM Sum(x) SELECT a FROM t GROUP BY a PIVOT b IN ()",
        "TRANSFORM Sum(x) SELECT a FROM t GROUP BY a PIVOT b IN (c)",
        "TRANSFORM Sum(x) SELECT a FROM t GROUP BY a PIVOT b IN ('x') AND c",
    };
    for (const char* t : texte) {
        SCOPED_TRACE(t);
        try {
            platform::db::dialekt::übersetze(QString::fromUtf8(t));
            ADD_FAILURE() << "kein Fehler";
        } catch (const platform::db::DbFehler& f) {
            EXPECT_EQ(f.nummer(), 3075);
            EXPECT_TRUE(f.text().startsWith(QStringLiteral("Syntaxfehler in der SQL-Anweisung"))) << f.text().toStdString();
        }
    }
}

} // namespace
} // namespace dialekttest
