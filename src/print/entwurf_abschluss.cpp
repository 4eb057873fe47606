// The closing elements of a designed document, placed after the table:
// signature blocks with their document text, the payment note and the
// message. The height a signature block takes is worked out for the
// drawing only; printing never changes the stored design.
#include "print/entwurf_lauf.h"

#include "print/entwurf_textdatei.h"

#include <QDate>

namespace print::lauf {

namespace {

// The document text file of a design's signature block (Typ 201 or 204).
QString unterschriftsdatei(std::int32_t entwurfID, std::int16_t typ)
{
    switch (entwurfID) {
    case 1: return QStringLiteral("Bestätigungstext.txt");
    case 2: return QStringLiteral("Rückgabetext.txt");
    case 3: return QStringLiteral("Nachlieferungstext.txt");
    case 4: return QStringLiteral("Unterschrift.txt");
    case 8: return typ == 204 ? QStringLiteral("DryhireVertrag.txt") : QStringLiteral("Bestätigungstext.txt");
    case 10: return QStringLiteral("EntnahmescheinUnterschriftstext.txt");
    default: return {};
    }
}

} // namespace

void abschlussDrucken(Lauf& l)
{
    double c = l.ziel.y() / l.maßstab;
    // The set is the one of the page kind in force now; a follow page begun
    // for a signature does not change it.
    const QList<Seitenelement> elemente = l.elemente;
    for (const Seitenelement& e : elemente) {
        if (e.Typ <= 200)
            continue;
        switch (e.Typ) {
        case 201:
        case 204: {
            if (c > e.top) {
                if (!l.folgeseite())
                    return;
                c = l.ziel.y() / l.maßstab;
            }
            l.ziel.setzeY(e.top * l.maßstab);
            intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
            const QString datei = unterschriftsdatei(l.entwurfID, e.Typ);
            const QString text = datei.isEmpty() ? QString() : dokumenttextErsteZeile(dokumenttextPfad(datei));
            TextUmbrechen(l.ziel, e.left * l.maßstab, e.width * l.maßstab, text);
            l.ziel.drucke();
            l.ziel.drucke();
            l.ziel.setzeX(e.left * l.maßstab);
            l.ziel.drucke(e.Text + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            break;
        }
        case 202:
            l.ziel.setzeY(l.ziel.y() + e.top * l.maßstab);
            intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
            ausgerichtetDrucken(l.ziel, e.left * l.maßstab, static_cast<int>(e.width),
                                l.vorschau ? QStringLiteral("Zahlungsvermerk") : l.zahlungsvermerk);
            break;
        case 203:
            if (!l.mitteilung)
                break;
            l.ziel.setzeY((c + e.top) * l.maßstab);
            intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
            ausgerichtetDrucken(l.ziel, e.left * l.maßstab, static_cast<int>(e.width),
                                l.vorschau ? e.Text : l.mitteilungstext);
            break;
        default: break;
        }
    }
}

} // namespace print::lauf
