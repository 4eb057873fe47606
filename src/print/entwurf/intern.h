#pragma once
// What the page drawings of designed documents share: the element and
// column rows of a layout, the address block, text elements and the table's
// heading row.
#include "print/entwurf/kontext.h"
#include "print/intern.h"

#include "platform/db/wert.h"
#include "platform/print/zeichenziel.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace print::intern {

struct Seitenelement {
    std::int32_t ElementID = 0;
    std::int16_t Typ = 0;
    double top = 0, left = 0, height = 0, width = 0;
    QString Text;
};

// The undeleted elements of the design and page kind, by Typ. A failure to
// read them is told (the engine's text and number) and gives no value: the
// caller draws no page for it and tells nothing more.
std::optional<QList<Seitenelement>> elementeLesen(std::int32_t entwurfID, bool seite1);

struct Spalte {
    double width = 0;  // percent of the page width
    QString Name;
    int Ausrichtung = 0;
    double Zeilenhöhe = 0;
    int FeldID = 0;
};

// The columns of a document number in their order; failures give none.
QList<Spalte> spaltenLesen(std::int32_t druckNr);

// The element's own font on the target.
void elementschrift(platform::print::Zeichenziel& ziel, float schriftmaßstab, std::int32_t elementID);
// The font of a part (TypID) of a table element.
void teilschrift(platform::print::Zeichenziel& ziel, float schriftmaßstab, std::int32_t elementID,
                 std::int16_t typID);
// The fill colour of a part of a table element (0: none).
long teilfarbe(std::int32_t elementID, std::int16_t typID);

// A text element: its font, its line at its top, aligned by its width code.
void textelementDrucken(platform::print::Zeichenziel& ziel, const Seitenelement& e, double maßstab,
                        float schriftmaßstab, const QString& zeile);

// The address lines of an addressee, as stored (Null as no value); no value
// when there is no row.
struct Anschrift {
    platform::db::Wert Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land;
};
std::optional<Anschrift> anschriftLesen(const Anschriftquelle& quelle);

// The heading row of the table element's columns at its top, cell by cell;
// with teilschrift each cell in the heading part's font and fill, otherwise in
// the table's own font without fill. Each cell is zeilenhöhe high, or with
// 0 as high as its own column's row height.
void kopfzeileDrucken(platform::print::Zeichenziel& ziel, const Seitenelement& tabelle, const QList<Spalte>& spalten,
                      double seitenbreite, double maßstab, float schriftmaßstab, bool mitTeilschrift,
                      double zeilenhöhe = 0);

// The scale of one drawing: the printer and the target set to millimetres
// and to a font size of 10; the factor is the target's page height over the
// printer's (1 on the printer), the page width the printer's.
struct Maßstab {
    double maßstab = 1;
    float schriftmaßstab = 1;
    double seitenbreite = 210;
};
Maßstab maßstabEinrichten(platform::print::Zeichenziel& ziel);

// What the closing elements print besides the design's own texts.
struct Schlusstexte {
    QString zahlungsvermerk;   // on paper; the preview shows "Zahlungsvermerk"
    QString mitteilung;        // on paper; the preview shows the element's Text
    bool mitMitteilung = true;
};
// The closing elements (Typ above 200) of the list, placed after the table:
// signature blocks with their document text (on a follow page, by
// folgeseite, when the table ended below them), the payment note and the
// message. The stored design is not changed. False when the drawing ends at
// a signature (folgeseite gave false: a preview).
bool schlusselementeDrucken(platform::print::Zeichenziel& ziel, const QList<Seitenelement>& elemente,
                            const Maßstab& m, std::int32_t entwurfID, bool vorschau, const Schlusstexte& texte,
                            const std::function<bool()>& folgeseite);

// The order's clerk and packer as the documents print them ("" when they
// cannot be read).
QString sachbearbeiter(std::int32_t auftragNr);

// A design's text before a date, followed by the date. The built-in layouts'
// "Ort, den " is a placeholder: it names the town of this workstation's
// company address, and without one it is left out, so that the date stands
// alone rather than after "Ort". Any other text is the user's own.
QString mitDatum(const QString& text, const QString& datum, const QString& trenner);
QString packer(std::int32_t auftragNr);

} // namespace print::intern
