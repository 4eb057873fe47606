// Tokenizer of the program's SQL dialect and the shared literal helpers.
#include "platform/db/datenbank.h"
#include "platform/db/dialekt_intern.h"
#include "platform/db/tageszahl.h"

#include <QRegularExpression>
#include <cmath>
#include <charconv>

namespace platform::db::dialekt::intern {

// Leaves only by throwing DbFehler. The callers depend on that: the loops in zerlege read sql[i]
// right after an end-of-text check that does nothing but report the error.
void syntaxfehler(const QString& beschreibung, const QString& sql)
{
    // Line breaks and runs of blanks collapse first, so the 200 characters count the collapsed
    // text. Positions named in beschreibung still refer to the original text.
    QString text = sql.simplified();
    if (text.size() > 200) text = text.left(200) + QStringLiteral(" …");
    throw DbFehler(fehlernummer::Syntax,
                   QStringLiteral("Syntaxfehler in der SQL-Anweisung: %1\n%2").arg(beschreibung, text));
}

namespace {

bool istWortanfang(QChar c) { return c.isLetter() || c == u'_'; }
bool istWortzeichen(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Two-digit years fall into 1930 to 2029: 29 gives 2029, 30 gives 1930. Three- and four-digit
// years pass through unchanged.
int zweistellig(int jahr)
{
    if (jahr >= 0 && jahr < 30) return 2000 + jahr;
    if (jahr >= 30 && jahr < 100) return 1900 + jahr;
    return jahr;
}

} // namespace

// Looks at the two characters from i on; with fewer than two left there is nothing to refuse.
// Because "--" is refused wherever an operator could stand, 5--3 is an error while 5- -3 is read
// as two minus signs.
void keinKommentar(const QString& sql, int i)
{
    if (i + 1 >= sql.size()) return;
    if ((sql[i] == u'-' && sql[i + 1] == u'-') || (sql[i] == u'/' && sql[i + 1] == u'*'))
        syntaxfehler(QStringLiteral("'%1' an Zeichen %2: Kommentare gibt es in SQL-Texten nicht.")
                         .arg(sql.mid(i, 2))
                         .arg(i + 1),
                     sql);
}

// Accepts a date, a time or both. tag is written only on success; on false it keeps its old value.
bool datumsliteral(const QString& inhalt, double& tag)
{
    // The back reference \2 demands the same separator twice, so 1/2-2024 does not match.
    static const QRegularExpression muster(QStringLiteral(
        R"(^\s*(?:(\d{1,4})([/.\-])(\d{1,2})\2(\d{1,4}))?\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(AM|PM)?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = muster.match(inhalt);
    // Date and time are both optional in the pattern, so blank text would match and has to be
    // refused separately.
    if (!m.hasMatch() || inhalt.trimmed().isEmpty()) return false;

    // A time without a date keeps this base day.
    QDate datum = tagNull();
    if (m.capturedLength(1) > 0) {
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt(), c = m.captured(4).toInt();
        const QString trenner = m.captured(2);
        int jahr = 0, monat = 0, tagImMonat = 0;
        // The number of digits decides, not the separator: 2024/3/5 is also read year first, and
        // such a year bypasses zweistellig.
        if (m.capturedLength(1) == 4) {         // yyyy-mm-dd
            jahr = a; monat = b; tagImMonat = c;
        } else if (trenner == u'.') {           // d.m.yyyy
            tagImMonat = a; monat = b; jahr = zweistellig(c);
        } else {                                // m/d/yyyy; a first number over 12 is the day
            // Covers '/' and '-'. 3/4/24 is 4 March 2024; 25/3/24 is swapped to 25 March. 13/13/24
            // is not swapped and fails the validity check below.
            monat = a; tagImMonat = b; jahr = zweistellig(c);
            if (monat > 12 && tagImMonat <= 12) std::swap(monat, tagImMonat);
        }
        datum = QDate(jahr, monat, tagImMonat);
        if (!datum.isValid()) return false;
    }
    QTime zeit(0, 0);
    if (m.capturedLength(5) > 0) {
        int stunde = m.captured(5).toInt();
        const QString ampm = m.captured(8).toUpper();
        if (!ampm.isEmpty()) {
            // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, 1 PM
            // becomes 13. Without it the hour is taken on the 24-hour clock.
            if (stunde < 1 || stunde > 12) return false;
            if (ampm == u"AM" && stunde == 12) stunde = 0;
            if (ampm == u"PM" && stunde < 12) stunde += 12;
        }
        // Missing seconds are an empty capture, which toInt turns into 0. QTime refuses values
        // such as 25:00 or 10:60.
        zeit = QTime(stunde, m.captured(6).toInt(), m.captured(7).toInt());
        if (!zeit.isValid()) return false;
    }
    tag = tageszahl(QDateTime(datum, zeit));
    return true;
}

// One pass from left to right; every branch either moves i forward or throws. Tokens carry their
// zero-based start, while messages count from 1. The numeric field is filled only for dates;
// numbers stay as text.
std::vector<Token> zerlege(const QString& sql)
{
    std::vector<Token> t;
    const int n = sql.size();
    int i = 0;
    auto fehler = [&](const QString& was) { syntaxfehler(was, sql); };

    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) { ++i; continue; }
        const int anfang = i;

        // Either quote opens a text and only the same one closes it. Doubled, it stands for
        // itself: 'it''s' gives it's. An empty text is allowed.
        if (c == u'\'' || c == u'"') {
            QString inhalt;
            ++i;
            for (;;) {
                if (i >= n) fehler(QStringLiteral("Zeichenfolge ohne Ende (ab Zeichen %1).").arg(anfang + 1));
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) { inhalt += c; i += 2; continue; }
                    ++i;
                    break;
                }
                inhalt += sql[i++];
            }
            t.push_back({TokenArt::Text, inhalt, 0, anfang});
            continue;
        }
        if (c == u'[') {
            QString inhalt;
            ++i;
            for (;;) {
                if (i >= n) fehler(QStringLiteral("Name in [ ] ohne Ende (ab Zeichen %1).").arg(anfang + 1));
                if (sql[i] == u']') {
                    // "]]" stands for one bracket within the name: [a]]b] gives a]b.
                    if (i + 1 < n && sql[i + 1] == u']') { inhalt += u']'; i += 2; continue; }
                    ++i;
                    break;
                }
                inhalt += sql[i++];
            }
            if (inhalt.isEmpty()) fehler(QStringLiteral("leerer Name [] an Zeichen %1.").arg(anfang + 1));
            t.push_back({TokenArt::Name, inhalt, 0, anfang});
            continue;
        }
        if (c == u'#') {
            const int ende = sql.indexOf(u'#', i + 1);
            if (ende < 0) fehler(QStringLiteral("Datum ohne schließendes # (ab Zeichen %1).").arg(anfang + 1));
            const QString inhalt = sql.mid(i + 1, ende - i - 1);
            double tag = 0;
            if (!datumsliteral(inhalt, tag)) fehler(QStringLiteral("ungültiges Datum #%1#.").arg(inhalt));
            t.push_back({TokenArt::Datum, inhalt, tag, anfang});
            i = ende + 1;
            continue;
        }
        // A sign is never part of the number: -5 becomes the operator '-' and the number 5. A
        // leading point needs a digit after it, otherwise it is the operator '.'.
        if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && sql[i].isDigit()) ++i;
            if (i < n && sql[i] == u'.') {
                ++i;
                while (i < n && sql[i].isDigit()) ++i;
            }
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                // Looks ahead with k so that the exponent is taken only if a digit follows. 2e5 is
                // one number; 2ex gives the number 2 and the word ex.
                int k = i + 1;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-')) ++k;
                if (k < n && sql[k].isDigit()) {
                    i = k;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            t.push_back({TokenArt::Zahl, sql.mid(anfang, i - anfang), 0, anfang});
            continue;
        }
        if (istWortanfang(c)) {
            while (i < n && istWortzeichen(sql[i])) ++i;
            // A single trailing $ belongs to the word.
            if (i < n && sql[i] == u'$') ++i;
            t.push_back({TokenArt::Wort, sql.mid(anfang, i - anfang), 0, anfang});
            continue;
        }
        if (c == u'?') {
            t.push_back({TokenArt::Parameter, QStringLiteral("?"), 0, anfang});
            ++i;
            continue;
        }
        // Must come before the operators, since '-', '/' and '*' are valid on their own. Quoted
        // texts and bracketed names are already consumed, so "--" inside them is harmless.
        keinKommentar(sql, i);
        // Pairs are tried before single characters, otherwise <= would split into < and =. '!' and
        // '|' are valid only within a pair.
        static const char* const doppelt[] = {"<>", "<=", ">=", "!=", "==", "||"};
        bool gefunden = false;
        for (const char* z : doppelt) {
            if (i + 1 < n && sql[i] == QLatin1Char(z[0]) && sql[i + 1] == QLatin1Char(z[1])) {
                t.push_back({TokenArt::Zeichen, QString::fromLatin1(z, 2), 0, anfang});
                i += 2;
                gefunden = true;
                break;
            }
        }
        if (gefunden) continue;
        if (QStringLiteral("=<>+-*/\\&(),.;^%").contains(c)) {
            t.push_back({TokenArt::Zeichen, QString(c), 0, anfang});
            ++i;
            continue;
        }
        fehler(QStringLiteral("unerwartetes Zeichen '%1' an Zeichen %2.").arg(c).arg(anfang + 1));
    }
    return t;
}

// Counterpart of the quoting in zerlege: O'Neil becomes 'O''Neil', which reads back as the same
// text.
QString sqlText(const QString& text)
{
    QString s = text;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

QString sqlZahl(double d)
{
    // SQL text takes a point as the decimal separator whatever the locale says,
    // so neither printf nor QLocale formats here. The shortest text that reads
    // back as the same double; SQLite reads 9e999 as infinity.
    if (std::isnan(d)) return QStringLiteral("NULL");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
    char puffer[40];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, d);
    QString s = fehler == std::errc() ? QString::fromLatin1(puffer, ende - puffer) : QStringLiteral("0");
    // Keeps whole values floating point in SQL: 3 is written as 3.0, because SQLite would read a
    // bare 3 as an integer and divide accordingly. A text with an exponent, such as 1e+20, is
    // already a floating-point literal.
    if (!s.contains(u'.') && !s.contains(u'e')) s += QStringLiteral(".0");
    return s;
}

QString zahlText(double d)
{
    // Whole numbers below 1e15 print without point or exponent, and the limit keeps the cast
    // within 64 bits. The rest gets 15 significant digits, so 0.1 + 0.2 shows as 0.3; unlike
    // sqlZahl, the text need not read back as the same double.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<std::int64_t>(d));
    return QString::number(d, 'g', 15);
}

} // namespace platform::db::dialekt::intern
