// The engine's functions as SQLite functions, registered on every connection.
//
// As with the engine, a Null argument gives Null (the translator writes IIf,
// Nz and isnull as SQL of their own). Numbers become text as the rest of the
// program writes them (whole numbers as digits, otherwise a point and up to 15
// significant digits); Format uses the decimal sign of the locale.
#include "platform/db/dialekt_intern.h"
#include "platform/db/tageszahl.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace platform::db::dialekt::intern {

namespace {

using Args = sqlite3_value**;

bool istNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// With no arguments at all the answer is false. Functions whose optional argument may be Null
// (fnFormat, fnWeekday, fnDateDiff) test their arguments one by one instead of calling this.
bool einNull(int n, Args a)
{
    for (int k = 0; k < n; ++k)
        if (istNull(a[k])) return true;
    return false;
}

// The one way from an SQLite value to a QString here, so numbers read the same in d_left, d_len or
// d_verkette as in d_cstr. Positions and lengths taken from the result count UTF-16 units, not
// bytes.
QString text(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return zahlText(sqlite3_value_double(v));
    case SQLITE_NULL: return QString();
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

// A number in a text: blanks around it allowed, a point or (without a point) a
// comma as decimal sign.
std::optional<double> textZahl(const QString& s)
{
    QString t = s.trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (!t.contains(u'.')) t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// An empty result stands for Null as well as for a text that is no number. Callers that must tell
// them apart test for Null first, as fnCInt and fnCDbl do before they raise a type error.
std::optional<double> zahl(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return std::nullopt;
    default: return textZahl(text(v));
    }
}

// For functions that do not raise an error on unreadable text: such an argument counts as 0, so a
// length of 'x' in d_left cuts to the empty text.
double zahlOder0(sqlite3_value* v) { return zahl(v).value_or(0.0); }

// A date given as a day number or as a text (d.m.yyyy, yyyy-mm-dd, m/d/yyyy,
// with or without time, or a time alone).
std::optional<double> tag(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return std::nullopt;
    default: {
        const QString s = text(v);
        double z = 0;
        // The date reading goes first; only a text it turns down is tried as a plain number, which
        // then counts as a day number with the time as its fraction.
        if (datumsliteral(s, z)) return z;
        return textZahl(s);
    }
    }
}

void ergebnis(sqlite3_context* c, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. That is needed because u is
    // gone as soon as this function returns.
    sqlite3_result_text(c, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

// Whole numbers as INTEGER when they fit, so that they read back as whole numbers.
void ergebnisGanz(sqlite3_context* c, double d)
{
    // The limit lies just below 2^53 (about 9.007e15), up to which a double holds every whole
    // number exactly, and it keeps the cast within 64 bits. The cast drops decimals, so callers
    // pass a value that is already whole. Infinity and NaN go the other way, as a double.
    if (std::isfinite(d) && std::fabs(d) < 9.0e15) sqlite3_result_int64(c, static_cast<sqlite3_int64>(d));
    else sqlite3_result_double(c, d);
}

// Round half to even, as the engine's Round, CInt and CLng do.
double rundeGerade(double d) { return std::nearbyint(d); }

QDate datum(double z) { return datumAus(z); }
QTime zeit(double z) { return zeitAus(z); }
QDateTime datumZeit(double z) { return datumZeitAus(z); }

// Seconds since 30.12.1899 of a day number (time rounded to the second).
std::int64_t sekunden(double z)
{
    // Day and time of day are taken separately, so the time always counts forward from the start
    // of its day, also for days before day zero. Day number 1.5 gives 1 * 86400 + 43200 = 129600.
    return tagNull().daysTo(datum(z)) * 86400 + zeit(z).msecsSinceStartOfDay() / 1000;
}

// Division rounded down, for b > 0. The plain / cuts towards zero, which would make the steps
// around zero twice as wide: abrunden(-1, 60) is -((1 + 59) / 60) = -1, and abrunden(-61, 60) is
// -2. DateDiff, DateAdd and DateSerial count on this for values before zero.
std::int64_t abrunden(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// --- texts ------------------------------------------------------------------

void fnVerkette(sqlite3_context* c, int n, Args a)
{
    QString s;
    // Unlike in the other functions a single Null is only left out: 'a', Null, 5 gives "a5". The
    // result is Null when every argument is Null, and also when there is none.
    bool alleNull = true;
    for (int k = 0; k < n; ++k) {
        if (istNull(a[k])) continue;
        alleNull = false;
        s += text(a[k]);
    }
    if (alleNull) sqlite3_result_null(c);
    else ergebnis(c, s);
}

void fnTrim(sqlite3_context* c, int n, Args a, bool links, bool rechts)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    // Only the blank is cut: in UTF-8 it is the byte 0x20, which is never part
    // of another character, so the text's bytes are cut as they stand (a scan
    // over every barcode of the stock runs this once a row). Numbers become
    // text as everywhere else.
    QByteArray zahl;
    // Points either into the memory of the argument or into zahl. That buffer is declared outside
    // the branches so that it still lives when the result is handed over at the end; inside this
    // function its name hides the function zahl.
    const char* t = nullptr;
    int bis = 0;
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT || sqlite3_value_type(a[0]) == SQLITE_BLOB) {
        // The text is fetched before its length, since this call may convert the value, and the
        // length has to be that of the converted bytes.
        t = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
        bis = sqlite3_value_bytes(a[0]);
    } else {
        zahl = text(a[0]).toUtf8();
        t = zahl.constData();
        bis = static_cast<int>(zahl.size());
    }
    int von = 0;
    if (links) while (von < bis && t[von] == ' ') ++von;
    // The test against von stops the second scan where the first one ended. A text of three blanks
    // cut on both sides ends with von = bis = 3 and a length of 0, never a negative one.
    if (rechts) while (bis > von && t[bis - 1] == ' ') --bis;
    sqlite3_result_text(c, t + von, bis - von, SQLITE_TRANSIENT);
}

void fnLeft(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double l = zahlOder0(a[1]);
    // A negative length gives Null, not an error. Decimals of the length are cut off, so 2.9 takes
    // 2 characters, and a length beyond the text gives the whole text.
    if (l < 0) return sqlite3_result_null(c);
    ergebnis(c, text(a[0]).left(static_cast<int>(l)));
}

void fnRight(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double l = zahlOder0(a[1]);
    if (l < 0) return sqlite3_result_null(c);
    ergebnis(c, text(a[0]).right(static_cast<int>(l)));
}

void fnMid(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double start = zahlOder0(a[1]);
    // Positions count from 1, QString::mid counts from 0, hence the - 1 below: ('abcdef', 2, 3)
    // becomes mid(1, 3) and gives "bcd". A start behind the end gives the empty text, not Null.
    if (start < 1) return sqlite3_result_null(c);
    const QString s = text(a[0]);
    if (n == 2) return ergebnis(c, s.mid(static_cast<int>(start) - 1));
    const double l = zahlOder0(a[2]);
    if (l < 0) return sqlite3_result_null(c);
    ergebnis(c, s.mid(static_cast<int>(start) - 1, static_cast<int>(l)));
}

void fnLen(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    sqlite3_result_int64(c, text(a[0]).size());
}

// Character by character, so that ß stays ß.
void fnGroßKlein(sqlite3_context* c, int n, Args a, bool groß)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    QString s = text(a[0]);
    // QChar maps one character to one character, so the length never changes. QString::toUpper
    // would turn ß into SS.
    for (QChar& z : s) z = groß ? z.toUpper() : z.toLower();
    ergebnis(c, s);
}

void fnInStr(sqlite3_context* c, int n, Args a)
{
    // InStr(s1, s2) or InStr(start, s1, s2[, compare]); compare 0 is case-sensitive.
    const int erster = n == 2 ? 0 : 1;
    if (einNull(n, a)) return sqlite3_result_null(c);
    int start = 1;
    if (n > 2) {
        start = static_cast<int>(zahlOder0(a[0]));
        if (start < 1) return sqlite3_result_null(c);
    }
    // Upper and lower case are told apart only in the form with four arguments and a 0 at the end.
    // Every other form ignores case.
    const bool binär = n == 4 && zahlOder0(a[3]) == 0;
    const QString s1 = text(a[erster]);
    const QString s2 = text(a[erster + 1]);
    // Behind the end nothing can be found, except the empty text exactly one place after the last
    // character: (4, 'abc', '') gives 4, (5, 'abc', '') gives 0. This also makes ('', '') give 1.
    if (start > s1.size()) return sqlite3_result_int(c, s2.isEmpty() && start == s1.size() + 1 ? start : 0);
    if (s2.isEmpty()) return sqlite3_result_int(c, start);
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields both the 1-based
    // position and the 0 for "not found". (3, 'abcabc', 'b') searches from index 2, finds index 4
    // and gives 5.
    const int pos = s1.indexOf(s2, start - 1, binär ? Qt::CaseSensitive : Qt::CaseInsensitive);
    sqlite3_result_int(c, pos + 1);
}

void fnSpace(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double l = zahlOder0(a[0]);
    if (l < 0) return sqlite3_result_null(c);
    ergebnis(c, QString(static_cast<int>(l), u' '));
}

// Codes 128 to 159 of the Western European code page 1252.
const char16_t cp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                             0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

void fnChr(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const int code = static_cast<int>(zahlOder0(a[0]));
    if (code < 0 || code > 255) return sqlite3_result_null(c);
    // Outside 128 to 159 the code is the Unicode value itself. Inside that range 128 reads index 0
    // of the table and 159 index 31.
    const char16_t z = code >= 128 && code < 160 ? cp1252[code - 128] : static_cast<char16_t>(code);
    ergebnis(c, QString(QChar(z)));
}

void fnAsc(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const QString s = text(a[0]);
    if (s.isEmpty()) return sqlite3_result_null(c);
    const char16_t z = s[0].unicode();
    // The way back of fnChr, for the first character only: characters below 128 and from 160 to
    // 255 are their own code, and the table is searched for the rest.
    if (z < 128 || (z >= 160 && z < 256)) return sqlite3_result_int(c, z);
    for (int k = 0; k < 32; ++k)
        if (cp1252[k] == z) return sqlite3_result_int(c, 128 + k);
    // A character without a place in the code page gives the code of the question mark, 63.
    sqlite3_result_int(c, '?');
}

// --- numbers ----------------------------------------------------------------

void fnInt(sqlite3_context* c, int n, Args a, bool zurNull)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double d = zahlOder0(a[0]);
    // The two differ only below zero: for -2.5, d_fix cuts to -2 and d_int goes down to -3. Text
    // that is no number counts as 0.
    ergebnisGanz(c, zurNull ? std::trunc(d) : std::floor(d));
}

// Val: the number at the start of the text; blanks anywhere are skipped, only
// the point is a decimal sign.
void fnVal(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    if (sqlite3_value_type(a[0]) == SQLITE_INTEGER || sqlite3_value_type(a[0]) == SQLITE_FLOAT)
        return sqlite3_result_double(c, sqlite3_value_double(a[0]));
    QString s = text(a[0]);
    // Since the blanks go before the scan, "1 234" reads as 1234. A comma is not replaced as in
    // textZahl, so "1,5" ends at the comma and gives 1.
    s.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
    int i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    const int ziffernAnfang = i;
    while (i < s.size() && s[i].isDigit()) ++i;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) ++i;
    }
    // No digit was read: the text is empty, starts with something else, or holds just a sign, a
    // point or both. "-." stops one place after ziffernAnfang on the point and gives 0.
    if (i == ziffernAnfang || (i == ziffernAnfang + 1 && s[ziffernAnfang] == u'.'))
        return sqlite3_result_double(c, 0.0);
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int k = i + 1;
        if (k < s.size() && (s[k] == u'-' || s[k] == u'+')) ++k;
        if (k < s.size() && s[k].isDigit()) {
            s[i] = u'e';
            i = k;
            while (i < s.size() && s[i].isDigit()) ++i;
        }
    }
    sqlite3_result_double(c, s.left(i).toDouble());
}

void fnCInt(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    // Text that is no number is an error here, not 0 as with zahlOder0. d_cint and d_clng share
    // this function, so a change affects both. Halves go to the even neighbour: 2.5 gives 2, 3.5
    // gives 4.
    const auto d = zahl(a[0]);
    if (!d) return sqlite3_result_error(c, "Typen unverträglich", -1);
    ergebnisGanz(c, rundeGerade(*d));
}

void fnCDbl(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto d = zahl(a[0]);
    if (!d) return sqlite3_result_error(c, "Typen unverträglich", -1);
    sqlite3_result_double(c, *d);
}

void fnCStr(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    ergebnis(c, text(a[0]));
}

// Str: a blank before a number that is not negative.
void fnStr(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double d = zahlOder0(a[0]);
    ergebnis(c, (d >= 0 ? QStringLiteral(" ") : QString()) + zahlText(d));
}

void fnRound(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double d = zahlOder0(a[0]);
    const int stellen = n == 2 ? static_cast<int>(zahlOder0(a[1])) : 0;
    // Without decimals, or with a negative count, the result is a whole number and is returned as
    // INTEGER; with decimals it stays a floating point number.
    if (stellen <= 0) return ergebnisGanz(c, rundeGerade(d));
    const double faktor = std::pow(10.0, stellen);
    // Halves go to the even digit here, unlike in Format: 0.125 to 2 places is 12.5, rounded to
    // 12, and gives 0.12, while the format "0.00" writes 0.13.
    sqlite3_result_double(c, rundeGerade(d * faktor) / faktor);
}

void fnSgn(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double d = zahlOder0(a[0]);
    sqlite3_result_int(c, d > 0 ? 1 : (d < 0 ? -1 : 0));
}

// a \ b: both rounded to whole numbers, the quotient cut towards zero.
void fnGanzdiv(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double x = rundeGerade(zahlOder0(a[0]));
    const double y = rundeGerade(zahlOder0(a[1]));
    if (y == 0) return sqlite3_result_error(c, "Division durch Null", -1);
    ergebnisGanz(c, std::trunc(x / y));
}

void fnHoch(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const double r = std::pow(zahlOder0(a[0]), zahlOder0(a[1]));
    // A whole result is returned as INTEGER where it fits, so 2 ^ 3 reads back as 8. NaN, from a
    // negative base with a broken exponent, is unequal to itself and takes the second branch.
    if (r == std::floor(r)) ergebnisGanz(c, r);
    else sqlite3_result_double(c, r);
}

// --- Format -----------------------------------------------------------------

// Digits of |d| rounded half up to `stellen` decimals: integer part and decimals.
void runde(double d, int stellen, QString& ganz, QString& bruch)
{
    // Over 15 significant digits first, so that 1.005 rounds as written.
    const QString e = QString::number(std::fabs(d), 'e', 14);  // d.dddddddddddddde±x
    // The text always has one digit, a point and 14 decimals before the e. For 1.005 and 2
    // decimals the digits are 100500000000000 with one before the point; "100" is kept, the next
    // digit is 5, so it becomes "101" and the result is 1 and 01.
    const int ePos = e.indexOf(u'e');
    QString ziffern = e.left(1) + e.mid(2, ePos - 2);          // 15 digits
    int exponent = e.mid(ePos + 1).toInt();
    // value = 0.ziffern × 10^(exponent+1)
    int punkt = exponent + 1;                                   // digits before the point
    // Values below 0.1 get leading zeros so that the digits start right after the point: 0.005 has
    // exponent -3, punkt is -2, and two zeros go in front of the 5.
    if (punkt < 0) {
        ziffern = QString(-punkt, u'0') + ziffern;
        punkt = 0;
    }
    // Zeros are added where more places are wanted than the 15 digits supply, as for 1e20, which
    // has 21 digits before the point. Otherwise the pieces cut below would come out too short.
    if (ziffern.size() < punkt + stellen) ziffern += QString(punkt + stellen - ziffern.size(), u'0');
    QString behalten = ziffern.left(punkt + stellen);
    const bool aufrunden = ziffern.size() > punkt + stellen && ziffern[punkt + stellen] >= u'5';
    if (aufrunden) {
        // Adds one to the last digit kept and carries over nines. 9.99 with one decimal keeps
        // "99", which turns to "00"; k falls below 0, a 1 goes in front and punkt moves to 2,
        // giving 10 and 0. With no digit kept, as for 0.6 without decimals, k starts at -1 and the
        // result is 1.
        int k = behalten.size() - 1;
        for (; k >= 0; --k) {
            if (behalten[k] == u'9') {
                behalten[k] = u'0';
            } else {
                behalten[k] = QChar(behalten[k].unicode() + 1);
                break;
            }
        }
        if (k < 0) {
            behalten.prepend(u'1');
            ++punkt;
        }
    }
    ganz = behalten.left(punkt);
    bruch = behalten.mid(punkt);
    while (ganz.size() > 1 && ganz[0] == u'0') ganz.remove(0, 1);
    if (ganz.isEmpty()) ganz = QStringLiteral("0");
}

// Splits a format at ';' outside quotes.
QStringList abschnitte(const QString& f)
{
    QStringList teile;
    QString aktuell;
    bool zitat = false;
    for (int i = 0; i < f.size(); ++i) {
        const QChar z = f[i];
        if (z == u'"') zitat = !zitat;
        // A backslash is copied together with the character after it, so an escaped semicolon
        // neither splits nor loses its backslash. Quotes and backslashes stay in the sections
        // because formatZahl evaluates them itself.
        if (z == u'\\' && i + 1 < f.size()) {
            aktuell += z;
            aktuell += f[++i];
            continue;
        }
        if (z == u';' && !zitat) {
            teile << aktuell;
            aktuell.clear();
            continue;
        }
        aktuell += z;
    }
    // The last section is added even when empty, so the list has at least one entry and formatZahl
    // may read teile[0] unchecked.
    teile << aktuell;
    return teile;
}

bool istZahlenformat(const QString& f)
{
    bool zitat = false;
    for (int i = 0; i < f.size(); ++i) {
        // Quoted and escaped characters do not count. One free 0 or # is enough, and fnFormat asks
        // this before it looks for date letters, so a format with both is a number format.
        if (f[i] == u'"') zitat = !zitat;
        else if (!zitat && f[i] == u'\\') ++i;
        else if (!zitat && (f[i] == u'0' || f[i] == u'#')) return true;
    }
    return false;
}

// A number format: 0 a digit always shown, # a digit when there is one, . the
// decimal sign, , between digits groups the thousands, % percent; anything
// else (also in "quotes" or after \) stands as it is.
QString formatZahl(double d, const QString& format)
{
    const QStringList teile = abschnitte(format);
    QString f = teile[0];
    bool vorzeichen = d < 0;
    // The second section stands for negative numbers and brings its own sign, so the minus is
    // dropped: -5 with "0;(0)" gives "(5)". If that section is empty, the first one is used and
    // the minus stays.
    if (d < 0 && teile.size() > 1 && !teile[1].isEmpty()) {
        f = teile[1];
        vorzeichen = false;
    } else if (d == 0 && teile.size() > 2 && !teile[2].isEmpty()) {
        f = teile[2];
    }

    // The loop only collects: text before the first digit place or point goes to vorn, all later
    // text to hinten, and the places are counted. The number itself is built afterwards and set
    // between the two.
    QString vorn, hinten;
    int ganzNullen = 0, bruchNullen = 0, bruchStellen = 0;
    bool gruppen = false, prozent = false, inBruch = false, gesehen = false;
    for (int i = 0; i < f.size(); ++i) {
        const QChar z = f[i];
        QString wörtlich;
        if (z == u'"') {
            const int ende = f.indexOf(u'"', i + 1);
            wörtlich = f.mid(i + 1, (ende < 0 ? f.size() : ende) - i - 1);
            // Stops on the closing quote, as the loop's ++i then steps past it. Without a closing
            // quote the rest of the format is text.
            i = ende < 0 ? f.size() : ende;
        } else if (z == u'\\' && i + 1 < f.size()) {
            wörtlich = f[++i];
        } else if (z == u'0' || z == u'#') {
            gesehen = true;
            if (inBruch) {
                ++bruchStellen;
                // Keeps the position of the last 0 after the point; decimals up to there are
                // always shown. "0.0#" gives 2 places and 1 fixed one, so 1.5 stays 1.5 and 1.25
                // shows both decimals.
                if (z == u'0') bruchNullen = bruchStellen;
            } else if (z == u'0') {
                ++ganzNullen;
            }
            continue;
        } else if (z == u'.' && !inBruch) {
            inBruch = true;
            gesehen = true;
            continue;
        } else if (z == u',' && gesehen && !inBruch) {
            // A comma groups the thousands only after the first digit place and before the point.
            // Anywhere else it is ordinary text.
            gruppen = true;
            continue;
        } else {
            if (z == u'%') prozent = true;
            wörtlich = z;
        }
        (gesehen ? hinten : vorn) += wörtlich;
    }

    QString ganz, bruch;
    // The percent factor is applied before the rounding, so 0.125 with "0.0%" rounds 12.5 and not
    // 0.125. Below, zeros at the end are cut back to the fixed decimals.
    runde(prozent ? d * 100 : d, bruchStellen, ganz, bruch);
    while (bruch.size() > bruchNullen && bruch.endsWith(u'0')) bruch.chop(1);
    // With no 0 before the point a lone zero is left out, so 0.5 with "#.00" starts with the
    // decimal sign.
    if (ganz == u"0" && ganzNullen == 0) ganz.clear();
    while (ganz.size() < ganzNullen) ganz.prepend(u'0');
    const QLocale ort;
    if (gruppen) {
        const QString trenner = ort.groupSeparator();
        // Works from right to left, so that an insertion does not move the places still to come:
        // 1234567 gets its separators at 4 and then at 1. The filling zeros are already there and
        // are grouped too.
        for (int k = ganz.size() - 3; k > 0; k -= 3) ganz.insert(k, trenner);
    }
    QString s = ganz;
    if (!bruch.isEmpty()) s += ort.decimalPoint() + bruch;
    // A number that rounds to nothing gets no minus: -0.004 with "0.00" is written without a sign.
    // The digits are checked after rounding because d itself is still negative.
    const bool nullErgebnis = !std::any_of(s.begin(), s.end(), [](QChar z) { return z.isDigit() && z != u'0'; });
    if (vorzeichen && !nullErgebnis) s.prepend(u'-');
    return vorn + s + hinten;
}

QString ohnePunkt(QString s)
{
    // In some locales the short names of days and months end in a point, which is cut here so that
    // the format alone decides about points.
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

// A date format: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss; an m
// right after an hour or before a second is the minute. Anything else stands
// as it is.
QString formatDatum(double z, const QString& f)
{
    const QDateTime dt = datumZeit(z);
    const QDate d = dt.date();
    const QTime t = dt.time();
    const QLocale ort;
    struct Teil {
        QChar art;
        int länge;
        QString wörtlich;
    };
    // The format is first split into parts and written in a second pass, because whether an m
    // means month or minute depends on the fields around it. A part with a null art is plain text;
    // otherwise länge is the number of equal letters in a row.
    std::vector<Teil> teile;
    for (int i = 0; i < f.size();) {
        const QChar z0 = f[i];
        const QChar klein = z0.toLower();
        if (klein == u'd' || klein == u'm' || klein == u'y' || klein == u'h' || klein == u'n' || klein == u's') {
            int k = i;
            while (k < f.size() && f[k].toLower() == klein) ++k;
            teile.push_back({klein, k - i, QString()});
            i = k;
        } else if (z0 == u'"') {
            const int ende = f.indexOf(u'"', i + 1);
            teile.push_back({QChar(), 0, f.mid(i + 1, (ende < 0 ? f.size() : ende) - i - 1)});
            // This loop has no step of its own, so i must move past the closing quote here, unlike
            // in formatZahl.
            i = ende < 0 ? f.size() : ende + 1;
        } else if (z0 == u'\\' && i + 1 < f.size()) {
            teile.push_back({QChar(), 0, QString(f[i + 1])});
            i += 2;
        } else {
            teile.push_back({QChar(), 0, QString(z0)});
            ++i;
        }
    }
    auto zwei = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString s;
    for (size_t k = 0; k < teile.size(); ++k) {
        const Teil& p = teile[k];
        if (p.art.isNull()) {
            s += p.wörtlich;
            continue;
        }
        QChar art = p.art;
        // Only m and mm can be minutes. Plain text is skipped to find the nearest field on each
        // side: an h before or an s after makes it the minute. In "dd.mm.yyyy hh:mm" the first mm
        // stands between d and y and stays the month, the second follows h.
        if (art == u'm' && p.länge <= 2) {
            for (size_t j = k; j-- > 0;) {
                if (teile[j].art.isNull()) continue;
                if (teile[j].art == u'h') art = u'n';
                break;
            }
            for (size_t j = k + 1; j < teile.size(); ++j) {
                if (teile[j].art.isNull()) continue;
                if (teile[j].art == u's') art = u'n';
                break;
            }
        }
        const int l = p.länge;
        switch (art.unicode()) {
        case 'd':
            if (l == 1) s += QString::number(d.day());
            else if (l == 2) s += zwei(d.day());
            else if (l == 3) s += ohnePunkt(ort.dayName(d.dayOfWeek(), QLocale::ShortFormat));
            else s += ort.dayName(d.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'm':
            if (l == 1) s += QString::number(d.month());
            else if (l == 2) s += zwei(d.month());
            else if (l == 3) s += ohnePunkt(ort.monthName(d.month(), QLocale::ShortFormat));
            else s += ort.monthName(d.month(), QLocale::LongFormat);
            break;
        case 'y':
            // A single y is the day of the year, yy the last two digits of the year, and three or
            // more the full year.
            if (l == 1) s += QString::number(d.dayOfYear());
            else if (l == 2) s += zwei(d.year() % 100);
            else s += QString::number(d.year());
            break;
        case 'h': s += l == 1 ? QString::number(t.hour()) : zwei(t.hour()); break;
        case 'n': s += l == 1 ? QString::number(t.minute()) : zwei(t.minute()); break;
        case 's': s += l == 1 ? QString::number(t.second()) : zwei(t.second()); break;
        default: break;
        }
    }
    return s;
}

void fnFormat(sqlite3_context* c, int n, Args a)
{
    if (istNull(a[0])) return sqlite3_result_null(c);
    // A Null format counts like a missing one and gives the plain text, which is why einNull is
    // not used here.
    if (n == 1 || istNull(a[1])) return ergebnis(c, text(a[0]));
    const QString f = text(a[1]);
    const bool zahlenformat = istZahlenformat(f);
    if (zahlenformat) {
        // A value that cannot be read as a number comes back as its text, without an error.
        if (const auto d = zahl(a[0])) return ergebnis(c, formatZahl(*d, f));
        return ergebnis(c, text(a[0]));
    }
    static const QString datumszeichen = QStringLiteral("dmyhns");
    // One of these letters anywhere in the format, even in quotes, makes it a date format. If
    // there is none, or the value is no date, the value is written as plain text and the format
    // has no effect.
    const bool datumsformat = std::any_of(f.begin(), f.end(), [](QChar z) { return datumszeichen.contains(z.toLower()); });
    if (datumsformat) {
        if (const auto z = tag(a[0])) return ergebnis(c, formatDatum(*z, f));
    }
    ergebnis(c, text(a[0]));
}

// --- dates ------------------------------------------------------------------

void fnJetzt(sqlite3_context* c, int, Args) { sqlite3_result_double(c, tageszahl(QDateTime::currentDateTime())); }
void fnHeute(sqlite3_context* c, int, Args) { sqlite3_result_double(c, tageszahl(QDate::currentDate())); }
void fnUhrzeit(sqlite3_context* c, int, Args) { sqlite3_result_double(c, tageszahl(QTime::currentTime())); }

void fnCDate(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto z = tag(a[0]);
    // CDate, DateValue and TimeValue raise an error for a text that is no date. The functions that
    // take a date apart or calculate with it give Null instead.
    if (!z) return sqlite3_result_error(c, "Typen unverträglich", -1);
    sqlite3_result_double(c, *z);
}

void fnDateValue(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto z = tag(a[0]);
    if (!z) return sqlite3_result_error(c, "Typen unverträglich", -1);
    // The way through a QDate drops the time of day; fnTimeValue drops the day in the same manner
    // through a QTime.
    sqlite3_result_double(c, tageszahl(datum(*z)));
}

void fnTimeValue(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto z = tag(a[0]);
    if (!z) return sqlite3_result_error(c, "Typen unverträglich", -1);
    sqlite3_result_double(c, tageszahl(zeit(*z)));
}

// Year, Month, Day, Hour, Minute, Second.
template <int Teil>
void fnTeil(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto z = tag(a[0]);
    if (!z) return sqlite3_result_null(c);
    const QDate d = datum(*z);
    const QTime t = zeit(*z);
    // Teil is the index into this array, so its order has to match the numbers in the
    // registration: fnTeil<0> is d_year, fnTeil<5> is d_second.
    const int werte[] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    sqlite3_result_int(c, werte[Teil]);
}

// First day of the week as the engine counts it: 1 Sunday ... 7 Saturday; 0 the locale's.
int ersterTag(int n, Args a, int index)
{
    if (n <= index || istNull(a[index])) return 1;
    const int f = static_cast<int>(zahlOder0(a[index]));
    // Qt counts Monday as 1 and Sunday as 7. The remainder turns this into the count used here:
    // Monday 1 becomes 2, Sunday 7 becomes 1.
    if (f == 0) return QLocale().firstDayOfWeek() % 7 + 1;
    return (f >= 1 && f <= 7) ? f : 1;
}

void fnWeekday(sqlite3_context* c, int n, Args a)
{
    if (istNull(a[0])) return sqlite3_result_null(c);
    const auto z = tag(a[0]);
    if (!z) return sqlite3_result_null(c);
    const int sonntagEins = datum(*z).dayOfWeek() % 7 + 1;  // Sunday 1 ... Saturday 7
    const int f = ersterTag(n, a, 1);
    // Adding 7 keeps the value from going negative before the remainder is taken. A Sunday (1) in
    // a week that starts on Monday (2) gives (1 - 2 + 7) % 7 + 1 = 7.
    sqlite3_result_int(c, (sonntagEins - f + 7) % 7 + 1);
}

QString intervall(sqlite3_value* v) { return text(v).trimmed().toLower(); }

void fnDateDiff(sqlite3_context* c, int n, Args a)
{
    // Only the first three arguments must not be Null; a Null as first day of the week means
    // Sunday. Null and unreadable dates are dealt with before the interval is looked at, so they
    // give Null even with an unknown interval.
    if (istNull(a[0]) || istNull(a[1]) || istNull(a[2])) return sqlite3_result_null(c);
    const auto z1 = tag(a[1]);
    const auto z2 = tag(a[2]);
    if (!z1 || !z2) return sqlite3_result_null(c);
    const QString i = intervall(a[0]);
    const QDate d1 = datum(*z1), d2 = datum(*z2);
    if (i == u"d" || i == u"y") return sqlite3_result_int64(c, d1.daysTo(d2));
    // Full weeks of seven days, cut towards zero: 13 days give 1. "ww" below counts the starts of
    // weeks passed instead.
    if (i == u"w") return sqlite3_result_int64(c, d1.daysTo(d2) / 7);
    if (i == u"ww") {
        // Week boundaries passed: the first day of the week counts as one.
        const int f = ersterTag(n, a, 3);
        // Numbers the weeks so that the number goes up on the first day of the week. Julian day 0
        // is a Monday, so with f = 1 a Saturday on day 5 gives 6 / 7 = 0 and the Sunday on day 6
        // gives 7 / 7 = 1: one boundary for a single day.
        auto woche = [f](const QDate& d) { return abrunden(d.toJulianDay() + 1 - (f - 1), 7); };
        return sqlite3_result_int64(c, woche(d2) - woche(d1));
    }
    // Months, quarters and years count the calendar boundaries passed, not full spans: from 31
    // January to 1 February is 1 month, from 31 December to 1 January is 1 year.
    if (i == u"m") return sqlite3_result_int64(c, (d2.year() - d1.year()) * 12 + d2.month() - d1.month());
    if (i == u"q")
        return sqlite3_result_int64(c, (d2.year() - d1.year()) * 4 + (d2.month() - 1) / 3 - (d1.month() - 1) / 3);
    if (i == u"yyyy") return sqlite3_result_int64(c, d2.year() - d1.year());
    const std::int64_t s1 = sekunden(*z1), s2 = sekunden(*z2);
    // Hours and minutes count boundaries as well: from 10:59 to 11:00 is 1 hour. Each side is
    // rounded down on its own before the subtraction; dividing the difference would give 0.
    if (i == u"h") return sqlite3_result_int64(c, abrunden(s2, 3600) - abrunden(s1, 3600));
    if (i == u"n") return sqlite3_result_int64(c, abrunden(s2, 60) - abrunden(s1, 60));
    if (i == u"s") return sqlite3_result_int64(c, s2 - s1);
    sqlite3_result_error(c, "Ungültiges Intervall für DateDiff", -1);
}

QDate monateDazu(const QDate& d, int monate)
{
    // QDate::addMonths keeps the day where the month has it and otherwise takes the last day.
    return d.addMonths(monate);
}

void fnDateAdd(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    const auto z = tag(a[2]);
    if (!z) return sqlite3_result_null(c);
    const QString i = intervall(a[0]);
    // Decimals of the count are cut towards zero, so 1.9 adds 1 and -1.9 takes away 1.
    const auto anzahl = static_cast<std::int64_t>(std::trunc(zahlOder0(a[1])));
    const QDateTime dt = datumZeit(*z);
    QDateTime neu;
    if (i == u"d" || i == u"y" || i == u"w") neu = QDateTime(dt.date().addDays(anzahl), dt.time());
    else if (i == u"ww") neu = QDateTime(dt.date().addDays(anzahl * 7), dt.time());
    else if (i == u"m") neu = QDateTime(monateDazu(dt.date(), static_cast<int>(anzahl)), dt.time());
    else if (i == u"q") neu = QDateTime(monateDazu(dt.date(), static_cast<int>(anzahl * 3)), dt.time());
    else if (i == u"yyyy") neu = QDateTime(dt.date().addYears(static_cast<int>(anzahl)), dt.time());
    else if (i == u"h" || i == u"n" || i == u"s") {
        const std::int64_t faktor = i == u"h" ? 3600 : (i == u"n" ? 60 : 1);
        const std::int64_t s = sekunden(*z) + anzahl * faktor;
        // Rounding down keeps the rest between 0 and 86399, which is what the time of day needs.
        // One second before day zero is s = -1: tage is -1, the rest is 86399, and the result is
        // 23:59:59 of the day before.
        const std::int64_t tage = abrunden(s, 86400);
        neu = QDateTime(tagNull().addDays(tage), QTime(0, 0).addSecs(static_cast<int>(s - tage * 86400)));
    } else {
        return sqlite3_result_error(c, "Ungültiges Intervall für DateAdd", -1);
    }
    sqlite3_result_double(c, tageszahl(neu));
}

void fnDateSerial(sqlite3_context* c, int n, Args a)
{
    if (einNull(n, a)) return sqlite3_result_null(c);
    int jahr = static_cast<int>(rundeGerade(zahlOder0(a[0])));
    const auto monat = static_cast<std::int64_t>(rundeGerade(zahlOder0(a[1])));
    const auto tagImMonat = static_cast<std::int64_t>(rundeGerade(zahlOder0(a[2])));
    // Years of one or two digits get a century: 0 to 29 become 2000 to 2029, 30 to 99 become 1930
    // to 1999.
    if (jahr >= 0 && jahr < 30) jahr += 2000;
    else if (jahr >= 30 && jahr < 100) jahr += 1900;
    // Months and days beyond their range carry over, as with the engine.
    const std::int64_t monate = static_cast<std::int64_t>(jahr) * 12 + (monat - 1);
    // The month is counted from 0 over all years, then split again with the rest always 0 to 11.
    // Year 2024 with month 0 is 24287 months, which is year 2023 and rest 11, so December 2023.
    const QDate erster(static_cast<int>(abrunden(monate, 12)), static_cast<int>(monate - abrunden(monate, 12) * 12) + 1, 1);
    if (!erster.isValid()) return sqlite3_result_null(c);
    // The day is added to the first of the month, so day 0 is the last day of the month before:
    // (2024, 3, 0) gives 29 February 2024.
    sqlite3_result_double(c, tageszahl(erster.addDays(tagImMonat - 1)));
}

// --- aggregates -------------------------------------------------------------

struct Erster {
    // A copy owned by this aggregate. SQLite hands out the memory filled with zeros, so wert
    // starts as null and gesetzt as false without a constructor.
    sqlite3_value* wert;
    bool gesetzt;
};

void ersterSchritt(sqlite3_context* c, int, Args a, bool letzter)
{
    auto* e = static_cast<Erster*>(sqlite3_aggregate_context(c, sizeof(Erster)));
    if (!e) return sqlite3_result_error_nomem(c);
    // d_first keeps the first row it is given, d_last replaces its value with every row. A Null
    // row counts like any other, so a Null in the first row makes d_first give Null. Which row
    // comes first is decided by the order in which the query delivers them.
    if (e->gesetzt && !letzter) return;
    if (e->wert) sqlite3_value_free(e->wert);
    // The argument is valid only during this call, so a copy has to be kept. The previous one is
    // freed just before, otherwise d_last would leave one behind for each row.
    e->wert = sqlite3_value_dup(a[0]);
    e->gesetzt = true;
}

void ersterEnde(sqlite3_context* c)
{
    // With size 0 nothing is allocated: the pointer is null when no row was seen, and an empty
    // group gives Null.
    auto* e = static_cast<Erster*>(sqlite3_aggregate_context(c, 0));
    if (!e || !e->wert) return sqlite3_result_null(c);
    // SQLite takes its own copy of the result, so ours can be freed right after, but not before.
    sqlite3_result_value(c, e->wert);
    sqlite3_value_free(e->wert);
    e->wert = nullptr;
}

// --- Like -------------------------------------------------------------------

void fnLike(sqlite3_context* c, int n, Args a)
{
    // like(pattern, text[, escape])
    if (einNull(n, a)) return sqlite3_result_null(c);
    char32_t escape = 0;
    if (n == 3) {
        const QString e = text(a[2]);
        // The length is in UTF-16 units, so a character that needs two of them is turned down as
        // well.
        if (e.size() != 1) return sqlite3_result_error(c, "ESCAPE braucht genau ein Zeichen", -1);
        escape = e[0].unicode();
    }
    // Floating point numbers are compared in the program's own notation, everything else as
    // SQLite's text. The buffer belongs to the caller because the returned pointer may point into
    // it and must stay valid until passtUtf8 has run.
    auto utf8 = [](sqlite3_value* v, QByteArray& puffer, int& länge) -> const char* {
        const int typ = sqlite3_value_type(v);
        if (typ == SQLITE_FLOAT) {
            puffer = zahlText(sqlite3_value_double(v)).toUtf8();
            länge = static_cast<int>(puffer.size());
            return puffer.constData();
        }
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        länge = sqlite3_value_bytes(v);
        return p;
    };
    QByteArray pm, pt;
    int lm = 0, lt = 0;
    const char* muster = utf8(a[0], pm, lm);
    const char* wert = utf8(a[1], pt, lt);
    // SQLite calls like(pattern, text) for "text LIKE pattern", while passtUtf8 takes the text
    // first, so the two change places here.
    sqlite3_result_int(c, passtUtf8(wert, lt, muster, lm, escape) ? 1 : 0);
}

// SQLite passes lengths in bytes and texts without a closing zero. Indexes that use this collation
// are sorted by this result, so a changed order makes them unusable until they are rebuilt.
int kollationVergleich(void*, int na, const void* a, int nb, const void* b)
{
    return vergleicheUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

using Skalar = void (*)(sqlite3_context*, int, Args);

// One entry per name and number of arguments, as SQLite tells functions of the same name apart by
// their count. An args of -1 accepts any number.
struct Eintrag {
    const char* name;
    int args;
    Skalar fn;
    // False for the functions that read the clock: SQLite may reuse the result of a deterministic
    // function called with the same arguments and allows it in indexes.
    bool deterministisch;
};

} // namespace

void registriereFunktionen(sqlite3* db)
{
    // The lambdas set the additional switch of a shared function, such as which side fnTrim cuts.
    // They capture nothing, since only then do they convert to the plain function pointer SQLite
    // expects.
    static const Eintrag einträge[] = {
        {"d_verkette", -1, fnVerkette, true},
        {"d_trim", 1, [](sqlite3_context* c, int n, Args a) { fnTrim(c, n, a, true, true); }, true},
        {"d_ltrim", 1, [](sqlite3_context* c, int n, Args a) { fnTrim(c, n, a, true, false); }, true},
        {"d_rtrim", 1, [](sqlite3_context* c, int n, Args a) { fnTrim(c, n, a, false, true); }, true},
        {"d_left", 2, fnLeft, true},
        {"d_right", 2, fnRight, true},
        {"d_mid", 2, fnMid, true},
        {"d_mid", 3, fnMid, true},
        {"d_len", 1, fnLen, true},
        {"d_ucase", 1, [](sqlite3_context* c, int n, Args a) { fnGroßKlein(c, n, a, true); }, true},
        {"d_lcase", 1, [](sqlite3_context* c, int n, Args a) { fnGroßKlein(c, n, a, false); }, true},
        {"d_instr", 2, fnInStr, true},
        {"d_instr", 3, fnInStr, true},
        {"d_instr", 4, fnInStr, true},
        {"d_space", 1, fnSpace, true},
        {"d_chr", 1, fnChr, true},
        {"d_asc", 1, fnAsc, true},
        {"d_int", 1, [](sqlite3_context* c, int n, Args a) { fnInt(c, n, a, false); }, true},
        {"d_fix", 1, [](sqlite3_context* c, int n, Args a) { fnInt(c, n, a, true); }, true},
        {"d_val", 1, fnVal, true},
        {"d_cint", 1, fnCInt, true},
        {"d_clng", 1, fnCInt, true},
        {"d_cdbl", 1, fnCDbl, true},
        {"d_cstr", 1, fnCStr, true},
        {"d_str", 1, fnStr, true},
        {"d_round", 1, fnRound, true},
        {"d_round", 2, fnRound, true},
        {"d_sgn", 1, fnSgn, true},
        {"d_ganzdiv", 2, fnGanzdiv, true},
        {"d_hoch", 2, fnHoch, true},
        {"d_format", 1, fnFormat, true},
        {"d_format", 2, fnFormat, true},
        {"d_now", 0, fnJetzt, false},
        {"d_date", 0, fnHeute, false},
        {"d_time", 0, fnUhrzeit, false},
        {"d_cdate", 1, fnCDate, true},
        {"d_datevalue", 1, fnDateValue, true},
        {"d_timevalue", 1, fnTimeValue, true},
        {"d_year", 1, fnTeil<0>, true},
        {"d_month", 1, fnTeil<1>, true},
        {"d_day", 1, fnTeil<2>, true},
        {"d_hour", 1, fnTeil<3>, true},
        {"d_minute", 1, fnTeil<4>, true},
        {"d_second", 1, fnTeil<5>, true},
        {"d_weekday", 1, fnWeekday, true},
        {"d_weekday", 2, fnWeekday, true},
        {"d_datediff", 3, fnDateDiff, true},
        {"d_datediff", 4, fnDateDiff, true},
        {"d_dateadd", 3, fnDateAdd, true},
        {"d_dateserial", 3, fnDateSerial, true},
        {"like", 2, fnLike, true},
        {"like", 3, fnLike, true},
    };
    for (const Eintrag& e : einträge) {
        // The names apply only to the connection given, so this has to run on each one before a
        // statement uses them. The entries for "like" replace SQLite's own function, and with it
        // the LIKE operator.
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (e.deterministisch ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, e.name, e.args, flags, nullptr, e.fn, nullptr, nullptr, nullptr);
    }
    const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC;
    // An aggregate has no scalar function but a step and an end function. d_first and d_last share
    // both and differ only in the switch passed to ersterSchritt.
    sqlite3_create_function_v2(db, "d_first", 1, flags, nullptr, nullptr,
                               [](sqlite3_context* c, int n, Args a) { ersterSchritt(c, n, a, false); }, ersterEnde, nullptr);
    sqlite3_create_function_v2(db, "d_last", 1, flags, nullptr, nullptr,
                               [](sqlite3_context* c, int n, Args a) { ersterSchritt(c, n, a, true); }, ersterEnde, nullptr);
    sqlite3_create_collation_v2(db, kollation, SQLITE_UTF8, nullptr, kollationVergleich, nullptr);
}

} // namespace platform::db::dialekt::intern
