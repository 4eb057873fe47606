/*
 * Holds the shared drawing steps of the designed documents: reading and applying fonts, wrapping
 * text, drawing table cells and placing aligned lines. Font values are optional throughout, and
 * one that is absent leaves the target's setting as it was. zeilenumbruch alone decides where
 * lines break, for drawing as well as for counting, so a height worked out from GetZeilenanzahl
 * fits the drawn text only if the same font and width are set both times.
 */
#include "print/entwurf/grundlagen.h"

#include "core/zustand.h"
#include "platform/settings/einstellungen.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace print {

namespace pp = platform::print;
using platform::db::Wert;

namespace {

// A stored colour number ("0", " 255"), or no value.
std::optional<long> farbnummerAus(const Wert& w)
{
    // The number goes through text and double, so number and text columns are read alike and
    // fractions are rounded: "254.6" gives 255. Text that is no number gives no value, which is
    // not the same as colour 0.
    if (w.istNull())
        return std::nullopt;
    bool ok = false;
    const double zahl = w.alsText().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::lround(zahl);
}

} // namespace

Schriftwerte schriftwerteLesen(const platform::db::Recordset& rs, const pp::Zeichenziel& ziel)
{
    // A result set without the asked column counts as a null field, so a query may select only
    // some of the font columns.
    const auto feld = [&](const char* name) -> Wert {
        try {
            return rs.feld(QString::fromUtf8(name));
        } catch (const platform::db::DbFehler&) {
            return Wert();
        }
    };
    Schriftwerte s;
    if (const Wert name = feld("Font"); !name.istNull()) {
        const QString n = name.alsText();
        // A font that the target does not offer is left unset, and the one in force stays.
        if (ziel.schriftarten().contains(n, Qt::CaseInsensitive))
            s.name = n;
    }
    if (const Wert w = feld("Fontbold"); !w.istNull())
        s.fett = w.alsBool();
    if (const Wert w = feld("Fontkursiv"); !w.istNull())
        s.kursiv = w.alsBool();
    if (const Wert w = feld("Fontunderlined"); !w.istNull())
        s.unterstrichen = w.alsBool();
    if (const Wert w = feld("Fontsize"); !w.istNull())
        s.größe = w.alsDouble();
    s.farbe = farbnummerAus(feld("Forecolor"));
    return s;
}

void SchriftSetzen(pp::Zeichenziel& ziel, float schriftmaßstab, const Schriftwerte& s)
{
    if (s.name)
        ziel.setzeSchriftname(*s.name);
    if (s.fett)
        ziel.setzeFett(*s.fett);
    if (s.kursiv)
        ziel.setzeKursiv(*s.kursiv);
    if (s.unterstrichen)
        ziel.setzeUnterstrichen(*s.unterstrichen);
    // Only the size is scaled: 12 at a scale of 0.5 is set as 6.
    if (s.größe)
        ziel.setzeSchriftgröße(*s.größe * double(schriftmaßstab));
    if (s.farbe)
        ziel.setzeVordergrundfarbe(*s.farbe);
}

void SchriftSetzen(pp::Zeichenziel& ziel, float schriftmaßstab, const QString& sql, const QList<Wert>& parameter)
{
    // The layouts are the users' own: what cannot be applied is passed over
    // property by property, and the document is drawn with the rest.
    try {
        // No row and a database error end alike: the font in force is kept and the caller is not
        // told.
        platform::db::Recordset rs = core::zustand().Datenbank.öffneRecordset(sql, parameter);
        if (rs.eof())
            return;
        SchriftSetzen(ziel, schriftmaßstab, schriftwerteLesen(rs, ziel));
    } catch (const platform::db::DbFehler&) {
    }
}

QStringList zeilenumbruch(const pp::Zeichenziel& ziel, double breite, const QString& text)
{
    // The limit is 3 below the width and must not be reached: at a width of 50 a line has to
    // measure less than 47. An empty text still gives one empty line.
    const double grenze = breite - 3;
    const auto passt = [&](const QString& probe) { return ziel.textbreite(probe) < grenze; };
    QStringList zeilen;
    QString zeile;
    QString wort;
    for (const QChar c : text.trimmed()) {
        // Each word keeps its trailing blank and is measured with it. A word that does not fit
        // closes the line so far and opens the next; words are never split, so a long one can
        // exceed the width.
        wort += c;
        if (c != QLatin1Char(' '))
            continue;
        if (passt(zeile + wort)) {
            zeile += wort;
        } else {
            zeilen << zeile;
            zeile = wort;
        }
        wort.clear();
    }
    // The last word has no blank behind it and is still pending after the loop.
    if (passt(zeile + wort)) {
        zeilen << zeile + wort;
    } else {
        zeilen << zeile << wort;
    }
    return zeilen;
}

bool TextUmbrechen(pp::Zeichenziel& ziel, double x, double breite, const QString& text)
{
    const QStringList zeilen = zeilenumbruch(ziel, breite, text);
    // All or nothing: the lines are counted before the first is drawn, so false means that the
    // target was not touched.
    if (zeilen.size() > 100)
        return false;
    for (const QString& zeile : zeilen) {
        ziel.setzeX(x);
        ziel.drucke(zeile.trimmed());
    }
    return true;
}

std::int16_t GetZeilenanzahl(const QString& text, double breite, const pp::Zeichenziel& ziel)
{
    const qsizetype n = zeilenumbruch(ziel, breite, text).size();
    // The clamp keeps the cast to 16 bits from overflowing. Lines beyond 100 are counted too,
    // although TextUmbrechen would draw none of them.
    return static_cast<std::int16_t>(std::clamp<qsizetype>(n, 1, 32767));
}

void TabellenzelleDrucken(double& x, double y, double breite, double höhe, bool rahmen, const QString& text,
                          int ausrichtung, pp::Zeichenziel& ziel, long füllfarbe, const QString& zweiterText,
                          const QString& zweiteSchriftSql, const QList<Wert>& zweiteSchriftParameter)
{
    // A column of width 0 is hidden: no fill, frame or text, and x stays as it was.
    if (breite == 0)
        return;
    QString zelltext = text;
    zelltext.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // The order is fill, frame, text, as each would otherwise be covered by the next. A fill
    // colour of 0 or less means no fill.
    if (füllfarbe > 0)
        ziel.gefülltesRechteck(x, y, x + breite, y + höhe, füllfarbe);
    else
        ziel.setzeFüllfarbe(pp::weiß);
    if (rahmen) {
        ziel.setzeLinienbreite(1);
        ziel.setzeLinienstil(pp::Linienstil::Durchgezogen);
        // Without the transparent style the frame's rectangle could paint over the fill just
        // drawn.
        ziel.setzeFüllstil(pp::Füllstil::Transparent);
        ziel.rechteck(x, y, x + breite, y + höhe, pp::schwarz);
    }
    const double textbreite = ziel.textbreite(zelltext);
    double platz = x;
    // With x 20, width 30 and a text 12 wide, the text starts at 21 on the left, 37 on the right
    // and 29 centred. The parameter has the same name as the namespace; before "::" only the
    // namespace is considered.
    switch (ausrichtung) {
    case ausrichtung::links: platz = x + 1; break;
    case ausrichtung::rechts: platz = x + breite - textbreite - 1; break;
    case ausrichtung::zentriert: platz = x + (breite - textbreite) / 2; break;
    default: break;
    }
    x = platz;
    ziel.setzePosition(platz, y);
    // Only left-aligned text wraps; the other alignments stay on one line, even when it is wider
    // than the column.
    if (ausrichtung == ausrichtung::links) {
        // A text of more than 100 lines ends the cell after its fill and frame.
        if (!TextUmbrechen(ziel, platz, breite, zelltext))
            return;
    } else {
        ziel.druckeOhneZeilenende(zelltext);
    }
    if (!zweiterText.isEmpty()) {
        // The second text's font is set at scale 1, so its stored size is used unscaled, and it
        // stays set on the target afterwards.
        SchriftSetzen(ziel, 1.0f, zweiteSchriftSql, zweiteSchriftParameter);
        TextUmbrechen(ziel, platz, breite, zweiterText);
    }
}

void ausgerichtetDrucken(pp::Zeichenziel& ziel, double x, int ausrichtung, const QString& zeile)
{
    // Measured in the font now set, so the caller has to set the font first. On a page 210 wide, a
    // line of 60 at x 180 is moved to 150.
    const double breite = ziel.textbreite(zeile);
    if (ausrichtung == ausrichtung::rechts)
        x -= breite;
    else if (ausrichtung == ausrichtung::zentriert)
        x -= breite / 2;
    // The line stays on the page: one that would end beyond the right edge
    // ends at it, one that would start left of the page starts at its left
    // edge (a line wider than the page, too).
    x = std::max(0.0, std::min(x, ziel.skalenbreite() - breite));
    ziel.setzeX(x);
    ziel.drucke(zeile);
}

long farbwert(const QString& text)
{
    // Unreadable text gives 0, which TabellenzelleDrucken takes as no fill.
    return farbnummerAus(Wert(text)).value_or(0);
}

QString firmenort()
{
    QString ort = platform::settings::lesen(QStringLiteral("User"), QStringLiteral("Ort")).trimmed();
    // Only leading digits and the blanks after them are removed: "12345 Musterstadt" becomes
    // "Musterstadt", while a place without a number stays whole.
    static const QRegularExpression postleitzahl(QStringLiteral("^\\d+\\s*"));
    ort.remove(postleitzahl);
    return ort;
}

} // namespace print
