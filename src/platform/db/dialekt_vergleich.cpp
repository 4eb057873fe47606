// The collation ALLGEMEIN and the engine's Like.
//
// Every character gives one or two weights (ß and æ give two: s s, a e). A
// weight has a primary part, the letter without case and accent, and a
// secondary part, the accent. Texts compare by their primary parts first; only
// when those are all equal the first difference in the secondary parts decides
// (so "Ärger" sorts among the A's, after "Arger"). Case never counts. Order of
// the primary parts: punctuation and blanks, digits, Latin letters, other
// letters.
//
// Both the UTF-8 form (SQLite) and the UTF-16 form (QString) are compared
// without allocation; ASCII takes a table-driven fast path.
#include "platform/db/dialekt_intern.h"

#include <QChar>
#include <array>

namespace platform::db::dialekt::intern {

namespace {

constexpr std::uint32_t SATZZEICHEN = 1;         // + code point
constexpr std::uint32_t ZIFFER = 0x200000;       // + digit
constexpr std::uint32_t BUCHSTABE = 0x300000;    // + letter a..z
constexpr std::uint32_t ANDERE = 0x400000;       // + case-folded code point

struct Gewicht {
    std::uint32_t primär = 0;
    std::uint32_t sekundär = 0;
};

struct Zeichengewicht {
    Gewicht erstes;
    Gewicht zweites;  // primär 0: none
};

constexpr std::uint32_t buchstabe(char c) { return BUCHSTABE + static_cast<std::uint32_t>(c - 'a'); }

Zeichengewicht berechne(char32_t cp)
{
    Zeichengewicht z;
    if (cp < 0x80) {
        const char c = static_cast<char>(cp);
        if (c >= 'a' && c <= 'z') z.erstes.primär = buchstabe(c);
        else if (c >= 'A' && c <= 'Z') z.erstes.primär = buchstabe(static_cast<char>(c - 'A' + 'a'));
        else if (c >= '0' && c <= '9') z.erstes.primär = ZIFFER + static_cast<std::uint32_t>(c - '0');
        else z.erstes.primär = SATZZEICHEN + cp;
        return z;
    }
    const char32_t klein = QChar::toCaseFolded(cp);
    auto zwei = [&](char a, char b) {
        z.erstes = {buchstabe(a), klein};
        z.zweites = {buchstabe(b), klein};
    };
    switch (klein) {
    case 0xDF: zwei('s', 's'); return z;   // ß
    case 0xE6: zwei('a', 'e'); return z;   // æ
    case 0x153: zwei('o', 'e'); return z;  // œ
    case 0xFE: zwei('t', 'h'); return z;   // þ
    case 0x133: zwei('i', 'j'); return z;  // ĳ
    case 0xF8: z.erstes = {buchstabe('o'), klein}; return z;  // ø
    case 0xF0: case 0x111: z.erstes = {buchstabe('d'), klein}; return z;  // ð đ
    case 0x142: z.erstes = {buchstabe('l'), klein}; return z;  // ł
    case 0x127: z.erstes = {buchstabe('h'), klein}; return z;  // ħ
    case 0x131: z.erstes = {buchstabe('i'), klein}; return z;  // ı
    default: break;
    }
    if (cp < 0x250) {
        const QString zerlegt = QChar(static_cast<char16_t>(cp)).decomposition();
        if (!zerlegt.isEmpty()) {
            const char16_t basis = QChar::toCaseFolded(zerlegt[0].unicode());
            if (basis >= 'a' && basis <= 'z') {
                z.erstes = {buchstabe(static_cast<char>(basis)), klein};
                return z;
            }
        }
    }
    if (QChar::isLetterOrNumber(cp)) z.erstes.primär = ANDERE + klein;
    else z.erstes.primär = SATZZEICHEN + cp;
    return z;
}

// Weights of the Latin range, computed once.
struct Tabelle {
    std::array<Zeichengewicht, 0x250> z;
    std::array<std::uint32_t, 128> ascii;
    std::array<char32_t, 0x250> gefaltet;  // case folded, for Like
    Tabelle()
    {
        for (char32_t cp = 0; cp < 0x250; ++cp) {
            z[cp] = berechne(cp);
            gefaltet[cp] = QChar::toCaseFolded(cp);
        }
        for (int i = 0; i < 128; ++i) ascii[i] = z[i].erstes.primär;
    }
};

// Built when the program loads, so that the per-character look-ups need no guard.
const Tabelle tabellenDaten;

inline const Tabelle& tabelle() { return tabellenDaten; }

inline Zeichengewicht gewichte(char32_t cp)
{
    if (cp < 0x250) return tabelle().z[cp];
    return berechne(cp);
}

// Reads code points from UTF-8 (invalid bytes stand for themselves).
struct Utf8 {
    const unsigned char* p;
    const unsigned char* ende;
    bool fertig() const { return p >= ende; }
    char32_t nächstes()
    {
        const unsigned char c = *p++;
        if (c < 0x80) return c;
        int folge = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) { folge = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { folge = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { folge = 3; cp = c & 0x07; }
        else return c;
        if (ende - p < folge) return c;
        for (int k = 0; k < folge; ++k) {
            if ((p[k] & 0xC0) != 0x80) return c;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        p += folge;
        return cp;
    }
};

// Reads code points from UTF-16.
struct Utf16 {
    const QChar* p;
    const QChar* ende;
    bool fertig() const { return p >= ende; }
    char32_t nächstes()
    {
        const char16_t c = (p++)->unicode();
        if (QChar::isHighSurrogate(c) && p < ende && p->isLowSurrogate())
            return QChar::surrogateToUcs4(c, (p++)->unicode());
        return c;
    }
};

// Weights of a text one after the other.
template <class Leser>
struct Gewichtsfolge {
    explicit Gewichtsfolge(Leser leser) : l(leser) {}
    Leser l;
    Gewicht wartend;
    bool hatWartend = false;
    bool fertig() const { return !hatWartend && l.fertig(); }
    Gewicht nächstes()
    {
        if (hatWartend) {
            hatWartend = false;
            return wartend;
        }
        const Zeichengewicht z = gewichte(l.nächstes());
        if (z.zweites.primär) {
            wartend = z.zweites;
            hatWartend = true;
        }
        return z.erstes;
    }
};

template <class Leser>
int vergleicheFolgen(Gewichtsfolge<Leser> a, Gewichtsfolge<Leser> b)
{
    int sekundär = 0;
    while (!a.fertig() && !b.fertig()) {
        const Gewicht x = a.nächstes();
        const Gewicht y = b.nächstes();
        if (x.primär != y.primär) return x.primär < y.primär ? -1 : 1;
        if (!sekundär && x.sekundär != y.sekundär) sekundär = x.sekundär < y.sekundär ? -1 : 1;
    }
    if (!a.fertig()) return 1;
    if (!b.fertig()) return -1;
    return sekundär;
}

// Like: case folded character comparison.
inline char32_t falte(char32_t c)
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c < 0x250) return tabelle().gefaltet[c];
    return QChar::toCaseFolded(c);
}

inline std::uint64_t ordnung(char32_t c)
{
    const Gewicht g = gewichte(c).erstes;
    return (static_cast<std::uint64_t>(g.primär) << 32) | g.sekundär;
}

// Matches one [...] list at the pattern position (just after the '[') and
// moves the pattern past its ']'. Returns false when the list has no ']': the
// '[' is then an ordinary character and the pattern stays where it was.
// Ranges go by the collation's order, so [a-z] also takes ä and Ä.
template <class Leser>
bool liste(Leser& m, char32_t c, bool& getroffen)
{
    const Leser start = m;
    bool nicht = false;
    bool erstes = true;
    bool treffer = false;
    const char32_t fc = falte(c);
    const std::uint64_t oc = ordnung(c);
    while (!m.fertig()) {
        const char32_t x = m.nächstes();
        if (x == ']') {
            getroffen = nicht ? !treffer : treffer;
            return true;
        }
        if (x == '!' && erstes) {
            nicht = true;
            erstes = false;
            continue;
        }
        erstes = false;
        const Leser nachX = m;
        if (!m.fertig() && m.nächstes() == '-' && !m.fertig()) {
            const char32_t y = m.nächstes();
            if (y != ']') {
                if (ordnung(x) <= oc && oc <= ordnung(y)) treffer = true;
                continue;
            }
        }
        m = nachX;  // a single character (a '-' before ']' is one too)
        if (falte(x) == fc) treffer = true;
    }
    m = start;
    return false;
}

// The classic wildcard walk: every element but * matches exactly one
// character, so going back to the last * is enough.
template <class Leser>
bool passtIntern(Leser text, Leser muster, char32_t escape)
{
    Leser tSicher = text, mSicher = muster;
    bool hatStern = false;
    for (;;) {
        if (muster.fertig()) {
            if (text.fertig()) return true;
        } else {
            Leser m = muster;
            char32_t p = m.nächstes();
            bool wörtlich = false;
            if (escape && p == escape && !m.fertig()) {
                p = m.nächstes();
                wörtlich = true;
            }
            if (!wörtlich && p == '*') {
                // A run of * is one; remember where to go back to.
                for (Leser n = m; !n.fertig() && n.nächstes() == '*'; n = m) m = n;
                muster = m;
                mSicher = m;
                tSicher = text;
                hatStern = true;
                continue;
            }
            if (!text.fertig()) {
                Leser t = text;
                const char32_t c = t.nächstes();
                bool ok = false;
                if (wörtlich) {
                    ok = falte(p) == falte(c);
                } else if (p == '?') {
                    ok = true;
                } else if (p == '#') {
                    ok = c >= '0' && c <= '9';
                } else if (p == '[') {
                    bool getroffen = false;
                    ok = liste(m, c, getroffen) ? getroffen : c == '[';
                } else {
                    ok = falte(p) == falte(c);
                }
                if (ok) {
                    muster = m;
                    text = t;
                    continue;
                }
            }
        }
        if (!hatStern || tSicher.fertig()) return false;
        tSicher.nächstes();
        text = tSicher;
        muster = mSicher;
    }
}

} // namespace

int vergleicheUtf8(const char* a, int na, const char* b, int nb)
{
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const int n = na < nb ? na : nb;
    const auto& ascii = tabelle().ascii;
    int i = 0;
    // ASCII: one weight per byte, no accents.
    for (; i < n; ++i) {
        const unsigned char x = pa[i], y = pb[i];
        if ((x | y) & 0x80) break;
        if (x == y) continue;
        const std::uint32_t gx = ascii[x], gy = ascii[y];
        if (gx != gy) return gx < gy ? -1 : 1;
    }
    // One text is a prefix of the other (up to case): every further character
    // gives at least one weight, so the shorter comes first.
    if (i == n) return na == nb ? 0 : (na < nb ? -1 : 1);
    Gewichtsfolge<Utf8> fa(Utf8{pa + i, pa + na});
    Gewichtsfolge<Utf8> fb(Utf8{pb + i, pb + nb});
    return vergleicheFolgen(fa, fb);
}

bool passtUtf8(const char* text, int nt, const char* muster, int nm, char32_t escape)
{
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* m = reinterpret_cast<const unsigned char*>(muster);
    return passtIntern(Utf8{t, t + nt}, Utf8{m, m + nm}, escape);
}

int vergleiche(const QString& a, const QString& b)
{
    Gewichtsfolge<Utf16> fa(Utf16{a.constData(), a.constData() + a.size()});
    Gewichtsfolge<Utf16> fb(Utf16{b.constData(), b.constData() + b.size()});
    return vergleicheFolgen(fa, fb);
}

bool passt(const QString& text, const QString& muster)
{
    return passtIntern(Utf16{text.constData(), text.constData() + text.size()},
                       Utf16{muster.constData(), muster.constData() + muster.size()}, 0);
}

} // namespace platform::db::dialekt::intern

namespace platform::db::dialekt {

int vergleiche(const QString& a, const QString& b) { return intern::vergleiche(a, b); }
bool passt(const QString& text, const QString& muster) { return intern::passt(text, muster); }

} // namespace platform::db::dialekt
