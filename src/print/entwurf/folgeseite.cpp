/*
 * Starts a follow page and draws the design's follow-page elements on it, down to the heading of
 * the table. FolgeseiteBeginnen sets the unit, opens the page, reads the elements and draws them
 * by Typ, with folgeseitenzeile supplying the text of the one-line elements. The table's rows are
 * not drawn here. All data about the document comes from the context passed in, apart from the
 * clock and the look-ups by order number.
 */
#include "print/entwurf/seiten.h"

#include "print/entwurf/dateien.h"
#include "print/entwurf/intern.h"

#include "core/zustand.h"

#include <QDateTime>

namespace print {

namespace pp = platform::print;
using namespace print::intern;

namespace {

// The line of a text element on a follow page (the same for every kind of
// document), or no value for a type without one.
std::optional<QString> folgeseitenzeile(const Seitenelement& e, std::int32_t druckNr, const pp::Zeichenziel& ziel,
                                        const Entwurfskontext& k)
{
    const QString t = e.Text;
    const QString b = QStringLiteral(" ");
    switch (e.Typ) {
    case 3: return t;
    // An order number of 0 or less prints no number, only the label and the blank.
    case 4: return t + b + (k.AuftragNr > 0 ? QString::number(k.AuftragNr) : QString());
    // The working-hours proof names its person on every page.
    case 5: return t + b + (druckNr == 25 ? k.stunden.person.trimmed() : sachbearbeiter(k.AuftragNr));
    case 6: return t + b + packer(k.AuftragNr);
    case 7: return t + b + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    // The end date is followed by its time of day here, which the first page's line for Typ 8 does
    // not show.
    case 8: return t + b + k.bisDatum.toString(QStringLiteral("dd.MM.yyyy")) + b + k.bisUhrzeit;
    // The number is asked of the target, so the new page must have been opened before this line is
    // built.
    case 9: return t + core::zahltext(ziel.seite());
    case 10: return mitDatum(t, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), b);
    case 11: return t + b + k.VTitel;
    default: return std::nullopt;
    }
}

QString feldtext(const platform::db::Wert& w) { return w.alsText(); }

} // namespace

bool FolgeseiteBeginnen(std::int32_t entwurfID, std::int32_t druckNr, pp::Zeichenziel& ziel, double maßstab,
                        float schriftmaßstab, bool grafik, const Entwurfskontext& kontext)
{
    ziel.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    const double seitenbreite = seitenbreiteMm();
    // The page is opened before the elements are read: when reading fails and false is returned,
    // the target already stands on the new page.
    ziel.neueSeite();
    const auto elemente = elementeLesen(entwurfID, false);
    if (!elemente)
        return false;
    for (const Seitenelement& e : *elemente) {
        // Ends the whole loop, which is right only while the elements come sorted by Typ.
        if (e.Typ > 200)
            break;
        switch (e.Typ) {
        case 0:
            if (grafik)
                hintergrundbildZeichnen(ziel, e.Text, e.left * maßstab, e.top * maßstab, e.width * maßstab,
                                        e.height * maßstab);
            break;
        case 1: {
            elementschrift(ziel, schriftmaßstab, e.ElementID);
            // The addressee of the first page, whatever the kind of document.
            const auto a = anschriftLesen(kontext.empfänger);
            // Leaves the switch only; the next element is still drawn.
            if (!a)
                break;
            const QString b = QStringLiteral(" ");
            // One height for the block, as each drucke() moves down a line. The element's own text
            // is not printed above the address here.
            ziel.setzeY(e.top * maßstab);
            for (const QString& zeile :
                 {feldtext(a->Firma), feldtext(a->Vorname) + b + feldtext(a->Name),
                  feldtext(a->Straße) + b + feldtext(a->Hausnr), feldtext(a->PLZ) + b + feldtext(a->Ort),
                  feldtext(a->Land)}) {
                ziel.setzeX(e.left * maßstab);
                ziel.drucke(zeile);
            }
            break;
        }
        case 200: {
            // The columns are read by document number, not by design, and serve only the heading
            // row.
            const QList<Spalte> spalten = spaltenLesen(druckNr);
            kopfzeileDrucken(ziel, e, spalten, seitenbreite, maßstab, schriftmaßstab, druckNr == 1 || druckNr == 22);
            break;
        }
        default:
            // A Typ without a line gives no value, so its font is not set and nothing is drawn.
            if (const auto zeile = folgeseitenzeile(e, druckNr, ziel, kontext))
                textelementDrucken(ziel, e, maßstab, schriftmaßstab, *zeile);
            break;
        }
    }
    return true;
}

} // namespace print
