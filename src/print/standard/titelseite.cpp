// The event title page of an order.
#include "print/standard/standarddokumente.h"

#include "platform/print/drucker.h"

#include <QApplication>

namespace print {

namespace pp = platform::print;

// Each copy runs the whole loop body, from the settings to the closed job. A copy count below 1
// still gives one page.
void TitelseiteDrucken(const QString& auftragNr, const QDate& von, const QString& saalname)
{
    pp::Zeichenziel& z = pp::drucker();
    // Read before setzeKopien(1) replaces it; otherwise the loop would see only 1.
    const int kopien = std::max(1, z.kopien());
    // Every copy is a job of its own.
    z.setzeKopien(1);
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        z.setzeY(8);
        z.setzeSchriftname(QStringLiteral("Arial"));
        z.setzeSchriftgröße(25);
        z.setzeFett(true);
        const QString zeilen[] = {QStringLiteral("Veranstaltungsinfo"), QString(),
                                  QStringLiteral("Auftragnummer: ") + auftragNr,
                                  von.isValid() ? von.toString(QStringLiteral("dd.MM.yyyy")) : QString(), saalname};
        for (const QString& zeile : zeilen) {
            if (zeile.isEmpty()) {
                // An empty entry (the fixed gap, an invalid date, no venue) only moves down one
                // line height, so the lines after it keep their place.
                z.setzePosition(0, z.y() + z.texthöhe(QStringLiteral(" ")));
                continue;
            }
            // On a 210 mm wide area a text of 90 mm starts at 105 - 45 = 60.
            z.setzeX(z.skalenbreite() / 2 - z.textbreite(zeile) / 2);
            z.drucke(zeile);
        }
        z.dokumentBeenden();
        QApplication::restoreOverrideCursor();
    }
}

} // namespace print
