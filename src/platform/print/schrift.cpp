#include "platform/print/schrift.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace platform::print {

namespace {

// The device of all measurements. The font has a pixel size, so the
// resolution of this image plays no part; it only keeps the screen out.
const QImage& messgerät()
{
    static const QImage bild(1, 1, QImage::Format_ARGB32);
    return bild;
}

QFont messfont(const Schrift& s)
{
    QFont f(s.name);
    f.setPixelSize(Schriftmaß::em);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    f.setKerning(false);
    return f;
}

// A word is laid out on its own when it consists of these characters only:
// printable ASCII without the blank, and the letters and signs of Latin-1
// and Latin Extended-A without the soft hyphen. The fonts are measured
// without kerning, so such words keep their glyphs and advances in a line,
// and a line of them and single blanks is its words one after another.
bool schlichtesZeichen(QChar c)
{
    const char16_t u = c.unicode();
    return (u > 0x20 && u < 0x7F) || (u >= 0xA1 && u <= 0x17F && u != 0xAD);
}

// Positions in 1/64 pixel, the fixed point unit of Qt's text layout: the
// advances of the measuring font are whole multiples of it, so sums of them
// are exact.
int inSechzigstel(double pixel) { return int(std::lround(pixel * 64.0)); }

// A line is at most this long for the layout from its words.
constexpr qsizetype kHöchstlänge = 1000;
// The words kept per font, and the fonts kept.
constexpr qsizetype kHöchstwörter = 50000;
constexpr qsizetype kHöchstschriften = 64;

} // namespace

struct Schriftmaß::Daten {
    explicit Daten(const Schrift& s)
        : schrift(s), font(messfont(s)), maß(font, &messgerät()), mmJePixel(s.größe / 72.0 * 25.4 / em)
    {
    }

    struct Wort {
        int breite = 0;            // 1/64 pixel
        bool schlicht = false;     // glyphs and positions below are valid
        QList<quint32> glyphen;
        QList<int> x;              // 1/64 pixel from the start of the word
    };

    // A blank or a word of no blanks, measured and laid out once.
    const Wort& wort(const QString& text);
    // The words of a line (single blanks in between count as words), or
    // false when the line is not plain.
    template <class Tun>
    bool jedesWort(const QString& zeile, Tun&& tun);

    Schrift schrift;
    QFont font;
    QFontMetricsF maß;
    double mmJePixel;
    QRawFont gesicht;              // the face of the plain words
    QHash<QString, Wort> wörter;
};

const Schriftmaß::Daten::Wort& Schriftmaß::Daten::wort(const QString& text)
{
    if (const auto it = wörter.constFind(text); it != wörter.cend())
        return *it;
    if (wörter.size() >= kHöchstwörter)
        wörter.clear();
    Wort w;
    w.breite = inSechzigstel(maß.horizontalAdvance(text));
    QTextLayout satz(text, font, &messgerät());
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    satz.endLayout();
    const QList<QGlyphRun> läufe = zeile.isValid() ? zeile.glyphRuns() : QList<QGlyphRun>();
    if (läufe.size() == 1 && !läufe.front().isRightToLeft() && zeile.textLength() == text.size()) {
        const QGlyphRun& lauf = läufe.front();
        const QList<QPointF> orte = lauf.positions();
        bool gut = !lauf.glyphIndexes().isEmpty() && (!gesicht.isValid() || lauf.rawFont() == gesicht);
        for (qsizetype i = 0; gut && i < orte.size(); ++i) {
            const int x = inSechzigstel(orte[i].x());
            gut = orte[i].y() == zeile.ascent() && x / 64.0 == orte[i].x();
            w.x.append(x);
        }
        if (gut) {
            if (!gesicht.isValid())
                gesicht = lauf.rawFont();
            w.glyphen = lauf.glyphIndexes();
            w.schlicht = true;
        } else {
            w.x.clear();
        }
    }
    return *wörter.insert(text, w);
}

template <class Tun>
bool Schriftmaß::Daten::jedesWort(const QString& zeile, Tun&& tun)
{
    const qsizetype n = zeile.size();
    if (n == 0 || n > kHöchstlänge)
        return false;
    for (QChar c : zeile) {
        if (c != QLatin1Char(' ') && !schlichtesZeichen(c))
            return false;
    }
    static const QString blank = QStringLiteral(" ");
    for (qsizetype i = 0; i < n;) {
        qsizetype ende = i + 1;
        if (zeile[i] != QLatin1Char(' ')) {
            while (ende < n && zeile[ende] != QLatin1Char(' '))
                ++ende;
        }
        const Wort& w = wort(ende == i + 1 && zeile[i] == QLatin1Char(' ') ? blank : zeile.mid(i, ende - i));
        if (!w.schlicht)
            return false;
        tun(w);
        i = ende;
    }
    return true;
}

std::shared_ptr<Schriftmaß::Daten> Schriftmaß::datenVon(const Schrift& s)
{
    static QHash<QString, std::shared_ptr<Schriftmaß::Daten>> bekannt;
    // The faces are let go with the application, not after it.
    static const bool aufräumen = [] {
        qAddPostRoutine([] { bekannt.clear(); });
        return true;
    }();
    Q_UNUSED(aufräumen);
    const QString schlüssel = s.name + QChar(0x1F) + QString::number(s.größe, 'g', 17) + QChar(0x1F)
        + QLatin1Char(s.fett ? 'f' : '-') + QLatin1Char(s.kursiv ? 'k' : '-')
        + QLatin1Char(s.unterstrichen ? 'u' : '-') + QLatin1Char(s.durchgestrichen ? 'd' : '-');
    if (const auto it = bekannt.constFind(schlüssel); it != bekannt.cend())
        return *it;
    if (bekannt.size() >= kHöchstschriften)
        bekannt.clear();
    auto daten = std::make_shared<Daten>(s);
    bekannt.insert(schlüssel, daten);
    return daten;
}

Schriftmaß::Schriftmaß(const Schrift& schrift) : d_(datenVon(schrift)) {}

const Schrift& Schriftmaß::schrift() const { return d_->schrift; }
const QFont& Schriftmaß::messschrift() const { return d_->font; }
double Schriftmaß::mmJePixel() const { return d_->mmJePixel; }

double Schriftmaß::breite(const QString& zeile) const
{
    if (zeile.isEmpty())
        return 0.0;
    int summe = 0;
    if (d_->jedesWort(zeile, [&](const Daten::Wort& w) { summe += w.breite; }))
        return summe / 64.0 * d_->mmJePixel;
    return d_->maß.horizontalAdvance(zeile) * d_->mmJePixel;
}

double Schriftmaß::zeilenhöhe() const
{
    return d_->maß.lineSpacing() * d_->mmJePixel;
}

double Schriftmaß::oberlänge() const
{
    return d_->maß.ascent() * d_->mmJePixel;
}

std::optional<QGlyphRun> Schriftmaß::glyphen(const QString& zeile) const
{
    QList<quint32> glyphen;
    QList<QPointF> orte;
    int x = 0;
    const bool schlicht = d_->jedesWort(zeile, [&](const Daten::Wort& w) {
        glyphen.append(w.glyphen);
        for (int wx : w.x)
            orte.append(QPointF((x + wx) / 64.0, 0.0));
        x += w.breite;
    });
    if (!schlicht)
        return std::nullopt;
    QGlyphRun lauf;
    lauf.setRawFont(d_->gesicht);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(orte);
    return lauf;
}

QStringList schriftarten()
{
    QStringList namen = QFontDatabase::families();
    const std::pair<QString, QString> ersatz[] = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    for (const auto& [name, gesetzt] : ersatz) {
        if (!namen.contains(name, Qt::CaseInsensitive) && QFontInfo(QFont(name)).family().startsWith(gesetzt))
            namen.append(name);
    }
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

} // namespace platform::print
