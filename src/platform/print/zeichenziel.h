#pragma once
// The drawing target of every printout: the printer, the preview window, or
// the recording target of the tests. It offers the printer object's
// operations as the program uses them.
//
// Coordinates are in the target's scale unit (twips at first, like the
// printer at program start; the printouts switch to millimetres), measured
// from the top left corner of the printable area, y growing downwards.
//
// Text output keeps the old semantics: drucke() prints at the current position
// (the top of the text at y) and then moves to the start of the next line
// (x = 0, y grows by the line height of the current font);
// druckeOhneZeilenende() stays on the line behind the text. A line break in the
// text (CR LF, CR or LF) ends a line of its own. Lines and boxes leave the
// current position at their second corner; pictures leave it alone.
//
// A document begins with its first output and ends with dokumentBeenden().
#include "platform/print/schrift.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QSvgRenderer;

namespace platform::print {

// Colour numbers as the program stores them: red + 256 * green + 65536 * blue.
inline constexpr long schwarz = 0;
inline constexpr long weiß = 0xFFFFFF;
QColor farbe(long farbnummer);
long farbnummer(const QColor& farbe);

enum class Maßeinheit { Twip = 1, Millimeter = 6 };

// Line styles (numbered as the program stores them).
enum class Linienstil {
    Durchgezogen = 0, Gestrichelt = 1, Gepunktet = 2, StrichPunkt = 3,
    StrichPunktPunkt = 4, Unsichtbar = 5,
};

// Whether the inside of an outline box is filled in the fill colour.
enum class Füllstil { Voll = 0, Transparent = 1 };

enum class Ausrichtung { Hochformat = 1, Querformat = 2 };

// The papers the printer set-up offers, by name, A4 first.
QStringList papiere();
// The size of a paper upright, in millimetres; A4 for an empty or unknown name.
QSizeF papiergrößeMm(const QString& name);

class Zeichenziel {
public:
    Zeichenziel();
    virtual ~Zeichenziel();
    Zeichenziel(const Zeichenziel&) = delete;
    Zeichenziel& operator=(const Zeichenziel&) = delete;

    // Scale.
    Maßeinheit maßeinheit() const { return einheit_; }
    void setzeMaßeinheit(Maßeinheit einheit) { einheit_ = einheit; }
    // Printable width and height in the scale unit.
    double skalenbreite() const;
    double skalenhöhe() const;

    // Current position.
    double x() const;
    double y() const;
    void setzeX(double x);
    void setzeY(double y);
    void setzePosition(double x, double y);

    // Font. A name must not be empty and a size must be above 0; what is
    // refused leaves the font as it was and returns false.
    const Schrift& schrift() const { return schrift_; }
    bool setzeSchrift(const Schrift& schrift);
    bool setzeSchriftname(const QString& name);
    bool setzeSchriftgröße(double punkte);
    void setzeFett(bool an);
    void setzeKursiv(bool an);
    void setzeUnterstrichen(bool an);
    void setzeDurchgestrichen(bool an);

    // Colours and lines. The text colour also draws lines and boxes that are
    // given no colour of their own. The line width is in printer dots (at
    // least 1).
    long vordergrundfarbe() const { return vordergrund_; }
    void setzeVordergrundfarbe(long farbnummer) { vordergrund_ = farbnummer; }
    long füllfarbe() const { return füllfarbe_; }
    void setzeFüllfarbe(long farbnummer) { füllfarbe_ = farbnummer; }
    Füllstil füllstil() const { return füllstil_; }
    void setzeFüllstil(Füllstil stil) { füllstil_ = stil; }
    int linienbreite() const { return linienbreite_; }
    bool setzeLinienbreite(int punkte);
    Linienstil linienstil() const { return linienstil_; }
    void setzeLinienstil(Linienstil stil) { linienstil_ = stil; }

    // Text output at the current position.
    void drucke(const QString& text = {});
    void druckeOhneZeilenende(const QString& text);
    // Width (of the longest line) and height (of all lines; an empty text is
    // one line) of a text in the current font, in the scale unit.
    double textbreite(const QString& text) const;
    double texthöhe(const QString& text) const;

    // Lines and boxes between two corners, in the given colour or else in the
    // text colour, drawn with the line width and style. An outline box is
    // filled in the fill colour unless the fill style is transparent; a filled
    // box is filled in its own colour.
    void linie(double x1, double y1, double x2, double y2, std::optional<long> farbnummer = {});
    void rechteck(double x1, double y1, double x2, double y2, std::optional<long> farbnummer = {});
    void gefülltesRechteck(double x1, double y1, double x2, double y2,
                           std::optional<long> farbnummer = {});

    // A picture stretched into the rectangle at (x, y) of the given size.
    // Raster files (bmp, gif, ico, jpg, png) and SVG, which is drawn as
    // vectors; a file that cannot be loaded (also a Windows metafile, which
    // this system does not read) draws nothing and gives false.
    bool bild(const QString& datei, double x, double y, double breite, double höhe);
    void bild(const QImage& bild, double x, double y, double breite, double höhe);

    // Page number of the current document: 1 on the first page, one more at
    // every new page.
    int seite() const { return seite_; }
    // Starts a new page; the position goes to the top left corner.
    void neueSeite();
    // Ends the document and hands it to the printer; the next output begins a
    // new document on page 1. False when the document did not reach the
    // printer (it could not be begun; the user has been told why).
    bool dokumentBeenden();
    // Throws the document away unprinted.
    void dokumentAbbrechen();
    // Empties the page (the preview); the position goes to the top left corner.
    void löschen();

    // Printer settings.
    int kopien() const { return kopien_; }
    bool setzeKopien(int anzahl);
    Ausrichtung ausrichtung() const { return ausrichtung_; }
    void setzeAusrichtung(Ausrichtung ausrichtung);
    // The paper by the name the printer dialog gives it ("A4", "A5",
    // "Letter", ...); empty or unknown: A4.
    QString papier() const { return papier_; }
    void setzePapier(const QString& name);
    virtual QString druckername() const { return druckername_; }
    virtual void setzeDruckername(const QString& name) { druckername_ = name; }
    // PDF output: the documents that follow are written into this file
    // instead of going to the printer; empty: to the printer again.
    QString pdfDatei() const { return pdfDatei_; }
    virtual void setzePdfDatei(const QString& datei) { pdfDatei_ = datei; }
    // The font names the target offers.
    virtual QStringList schriftarten() const;

protected:
    // The operations of a target, in millimetres of the printable area. The
    // state (font, colours, line, fill, page number) is read through the
    // accessors above.
    virtual QSizeF druckbereichMm() const = 0;
    // One line of text with its top left corner at the point; zeilenende tells
    // whether the position moves to the next line after it.
    virtual void textZeichnen(QPointF obenLinks, const QString& zeile, bool zeilenende) = 0;
    virtual void linieZeichnen(QPointF von, QPointF bis, long farbnummer) = 0;
    virtual void rechteckZeichnen(QPointF ecke1, QPointF ecke2, long farbnummer, bool gefüllt) = 0;
    // datei is the file the picture came from, when it came from one.
    virtual void bildZeichnen(const QImage& bild, const QRectF& rechteck, const QString& datei) = 0;
    // An SVG picture; a target that draws no vectors gets it as a raster
    // image of 12 dots per millimetre through bildZeichnen.
    virtual void vektorbildZeichnen(QSvgRenderer& bild, const QRectF& rechteck, const QString& datei);
    virtual void seiteBeginnen() = 0;   // after the page number has grown
    // Before the page number returns to 1; false when the document did not
    // reach the printer.
    virtual bool dokumentEnde() = 0;
    virtual void dokumentAbbruch() = 0;
    virtual void seiteLeeren() {}
    virtual void ausrichtungGeändert() {}
    virtual void papierGeändert() {}

    // The measure of the current font.
    const Schriftmaß& maß() const;

private:
    double mmJeEinheit() const;
    void ausgeben(const QString& text, bool zeilenende);
    void positionZurücksetzen();

    Maßeinheit einheit_ = Maßeinheit::Twip;
    double xMm_ = 0.0;
    double yMm_ = 0.0;
    Schrift schrift_;
    mutable std::optional<Schriftmaß> maß_;
    long vordergrund_ = schwarz;
    long füllfarbe_ = schwarz;
    Füllstil füllstil_ = Füllstil::Transparent;
    int linienbreite_ = 1;
    Linienstil linienstil_ = Linienstil::Durchgezogen;
    int seite_ = 1;
    int kopien_ = 1;
    Ausrichtung ausrichtung_ = Ausrichtung::Hochformat;
    QString papier_;
    QString druckername_;
    QString pdfDatei_;
};

} // namespace platform::print
