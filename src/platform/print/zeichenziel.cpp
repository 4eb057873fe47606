/*
 * Keeps the state of a drawing target and turns calls in the scale unit into calls in millimetres.
 * Drawing calls multiply their coordinates by mmJeEinheit() and hand them to a virtual ...Zeichnen
 * function that the concrete target implements; text, lines and boxes then move the current
 * position, which later text output starts from. Text is split into lines first and measured with
 * maß(), which follows the current font. Page and document calls pair a change of page number and
 * position with a hook, and the order of the two decides which page number the hook sees.
 */
#include "platform/print/zeichenziel.h"

#include <QPageSize>
#include <QPainter>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace platform::print {

// The lowest byte is red, so 33023 = 255 + 256 * 128 gives red 255, green 128, blue 0. Bits above
// the third byte are masked away.
QColor farbe(long farbnummer)
{
    return QColor(int(farbnummer & 0xFF), int((farbnummer >> 8) & 0xFF), int((farbnummer >> 16) & 0xFF));
}

// Reverses farbe() for opaque colours; the alpha value has no place in the number and is dropped.
long farbnummer(const QColor& farbe)
{
    return long(farbe.red()) + 256L * farbe.green() + 65536L * farbe.blue();
}

namespace {

// The list has at least one entry: empty text gives one empty line, and a break at the end gives
// an empty last line.
QStringList zeilen(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return QStringList{text};
    // CR LF has to come first among the alternatives. With the single CR ahead of it, "a\r\nb"
    // would split into three lines instead of two.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return text.split(umbruch);
}

const QList<QPageSize::PageSizeId>& papierIds()
{
    static const QList<QPageSize::PageSizeId> ids{QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                                  QPageSize::Letter, QPageSize::Legal};
    return ids;
}

} // namespace

QStringList papiere()
{
    QStringList namen;
    for (QPageSize::PageSizeId id : papierIds())
        namen.append(QPageSize::key(id));
    return namen;
}

// The comparison is case-sensitive, so "a5" is unknown here and gets the A4 size.
QSizeF papiergrößeMm(const QString& name)
{
    for (QPageSize::PageSizeId id : papierIds())
        if (QPageSize::key(id) == name)
            return QPageSize::size(id, QPageSize::Millimeter);
    return QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
}

Zeichenziel::Zeichenziel() = default;
Zeichenziel::~Zeichenziel() = default;

// An inch has 1440 twips and 25.4 mm, so 567 twips are about 10 mm.
double Zeichenziel::mmJeEinheit() const
{
    return einheit_ == Maßeinheit::Millimeter ? 1.0 : 25.4 / 1440.0;
}

double Zeichenziel::skalenbreite() const { return druckbereichMm().width() / mmJeEinheit(); }
double Zeichenziel::skalenhöhe() const { return druckbereichMm().height() / mmJeEinheit(); }

// The position is stored in millimetres and converted on each access. Changing the scale unit
// therefore leaves the place on the page alone: a y set to 1440 in twips reads 25.4 in
// millimetres.
double Zeichenziel::x() const { return xMm_ / mmJeEinheit(); }
double Zeichenziel::y() const { return yMm_ / mmJeEinheit(); }
void Zeichenziel::setzeX(double x) { xMm_ = x * mmJeEinheit(); }
void Zeichenziel::setzeY(double y) { yMm_ = y * mmJeEinheit(); }

void Zeichenziel::setzePosition(double x, double y)
{
    setzeX(x);
    setzeY(y);
}

void Zeichenziel::positionZurücksetzen()
{
    xMm_ = 0.0;
    yMm_ = 0.0;
}

bool Zeichenziel::setzeSchrift(const Schrift& schrift)
{
    // The negated comparison also refuses NaN, which "größe <= 0.0" would let through.
    if (schrift.name.isEmpty() || !(schrift.größe > 0.0))
        return false;
    schrift_ = schrift;
    return true;
}

bool Zeichenziel::setzeSchriftname(const QString& name)
{
    if (name.isEmpty())
        return false;
    schrift_.name = name;
    return true;
}

bool Zeichenziel::setzeSchriftgröße(double punkte)
{
    if (!(punkte > 0.0))
        return false;
    schrift_.größe = punkte;
    return true;
}

void Zeichenziel::setzeFett(bool an) { schrift_.fett = an; }
void Zeichenziel::setzeKursiv(bool an) { schrift_.kursiv = an; }
void Zeichenziel::setzeUnterstrichen(bool an) { schrift_.unterstrichen = an; }
void Zeichenziel::setzeDurchgestrichen(bool an) { schrift_.durchgestrichen = an; }

bool Zeichenziel::setzeLinienbreite(int punkte)
{
    if (punkte < 1)
        return false;
    linienbreite_ = punkte;
    return true;
}

// The font setters change only schrift_; the stale measure is noticed and replaced here. A
// reference obtained earlier must not be kept across a font change.
const Schriftmaß& Zeichenziel::maß() const
{
    if (!maß_ || maß_->schrift() != schrift_)
        maß_.emplace(schrift_);
    return *maß_;
}

void Zeichenziel::ausgeben(const QString& text, bool zeilenende)
{
    const QStringList teile = zeilen(text);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& zeile = teile[i];
        // Inner lines end with a break in any case; only the last one follows zeilenende. "a\nb"
        // without line end at x = 20 puts "a" at 20, then "b" at x = 0 one line lower, and the
        // position stays behind "b".
        const bool umbruch = zeilenende || i + 1 < teile.size();
        textZeichnen(QPointF(xMm_, yMm_), zeile, umbruch);
        if (umbruch) {
            xMm_ = 0.0;
            yMm_ += maß().zeilenhöhe();
        } else {
            xMm_ += maß().breite(zeile);
        }
    }
}

void Zeichenziel::drucke(const QString& text) { ausgeben(text, true); }
void Zeichenziel::druckeOhneZeilenende(const QString& text) { ausgeben(text, false); }

double Zeichenziel::textbreite(const QString& text) const
{
    double breite = 0.0;
    for (const QString& zeile : zeilen(text))
        breite = std::max(breite, maß().breite(zeile));
    return breite / mmJeEinheit();
}

double Zeichenziel::texthöhe(const QString& text) const
{
    // "a\n" counts as two lines, matching the way ausgeben() advances.
    return zeilen(text).size() * maß().zeilenhöhe() / mmJeEinheit();
}

void Zeichenziel::linie(double x1, double y1, double x2, double y2, std::optional<long> farbnummer)
{
    const double k = mmJeEinheit();
    // Only a missing colour falls back to the text colour; 0 is a given colour, black.
    linieZeichnen(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), farbnummer.value_or(vordergrund_));
    setzePosition(x2, y2);
}

void Zeichenziel::rechteck(double x1, double y1, double x2, double y2, std::optional<long> farbnummer)
{
    const double k = mmJeEinheit();
    rechteckZeichnen(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), farbnummer.value_or(vordergrund_),
                     false);
    setzePosition(x2, y2);
}

void Zeichenziel::gefülltesRechteck(double x1, double y1, double x2, double y2,
                                    std::optional<long> farbnummer)
{
    const double k = mmJeEinheit();
    rechteckZeichnen(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k), farbnummer.value_or(vordergrund_),
                     true);
    setzePosition(x2, y2);
}

bool Zeichenziel::bild(const QString& datei, double x, double y, double breite, double höhe)
{
    QString pfad = datei;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const double k = mmJeEinheit();
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer vektor(pfad);
        if (!vektor.isValid())
            return false;
        // The target receives the file name as the caller wrote it, not the path with its slashes
        // turned.
        vektorbildZeichnen(vektor, QRectF(x * k, y * k, breite * k, höhe * k), datei);
        return true;
    }
    const QImage geladen(pfad);
    if (geladen.isNull())
        return false;
    bildZeichnen(geladen, QRectF(x * k, y * k, breite * k, höhe * k), datei);
    return true;
}

void Zeichenziel::vektorbildZeichnen(QSvgRenderer& bild, const QRectF& rechteck, const QString& datei)
{
    constexpr double punkteJeMm = 12;
    // A picture of 50 x 20 mm becomes 600 x 240 pixels. The lower limit of 1 keeps a very thin
    // rectangle from producing a null image that cannot be painted on.
    const QSize größe(std::max(1, int(std::lround(rechteck.width() * punkteJeMm))),
                      std::max(1, int(std::lround(rechteck.height() * punkteJeMm))));
    QImage raster(größe, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this the parts the SVG leaves free would
    // show garbage.
    raster.fill(Qt::transparent);
    QPainter maler(&raster);
    bild.render(&maler);
    maler.end();
    bildZeichnen(raster, rechteck, datei);
}

void Zeichenziel::bild(const QImage& bild, double x, double y, double breite, double höhe)
{
    const double k = mmJeEinheit();
    bildZeichnen(bild, QRectF(x * k, y * k, breite * k, höhe * k), QString());
}

void Zeichenziel::neueSeite()
{
    // The number grows before the hook runs, so seiteBeginnen() already reads the new page from
    // seite().
    ++seite_;
    positionZurücksetzen();
    seiteBeginnen();
}

bool Zeichenziel::dokumentBeenden()
{
    // The hook runs while seite() still gives the last page. Page number and position are reset
    // even when it reports failure.
    const bool gedruckt = dokumentEnde();
    seite_ = 1;
    positionZurücksetzen();
    return gedruckt;
}

void Zeichenziel::dokumentAbbrechen()
{
    dokumentAbbruch();
    seite_ = 1;
    positionZurücksetzen();
}

void Zeichenziel::löschen()
{
    seiteLeeren();
    positionZurücksetzen();
}

bool Zeichenziel::setzeKopien(int anzahl)
{
    if (anzahl < 1)
        return false;
    kopien_ = anzahl;
    return true;
}

void Zeichenziel::setzeAusrichtung(Ausrichtung ausrichtung)
{
    // Setting the same value again must not reach the hook, which stands for a real change and
    // runs after the new value is stored.
    if (ausrichtung == ausrichtung_)
        return;
    ausrichtung_ = ausrichtung;
    ausrichtungGeändert();
}

void Zeichenziel::setzePapier(const QString& name)
{
    if (name == papier_)
        return;
    papier_ = name;
    papierGeändert();
}

QStringList Zeichenziel::schriftarten() const { return platform::print::schriftarten(); }

} // namespace platform::print
