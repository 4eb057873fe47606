// The closing elements of a designed document, placed after the table:
// signature blocks with their document text, the payment note and the
// message. The height a signature block takes is worked out for the
// drawing only; printing never changes the stored design.
#include "print/entwurf/lauf.h"

#include "print/entwurf/textdatei.h"

#include <QDate>

namespace print {

namespace intern {

bool schlusselementeDrucken(platform::print::Zeichenziel& ziel, const QList<Seitenelement>& elemente,
                            const Maßstab& m, std::int32_t entwurfID, bool vorschau, const Schlusstexte& texte,
                            const std::function<bool()>& folgeseite)
{
    double c = ziel.y() / m.maßstab;
    // The set stays the one given; a follow page begun for a signature does
    // not change it.
    for (const Seitenelement& e : elemente) {
        if (e.Typ <= 200)
            continue;
        switch (e.Typ) {
        case 201:
        case 204: {
            if (c > e.top) {
                if (!folgeseite())
                    return false;
                c = ziel.y() / m.maßstab;
            }
            ziel.setzeY(e.top * m.maßstab);
            elementschrift(ziel, m.schriftmaßstab, e.ElementID);
            const Unterschriftstext datei = unterschriftstext(entwurfID, e.Typ);
            const QString text = datei.gedruckt ? dokumenttextErsteZeile(dokumenttextPfad(datei.datei)) : QString();
            TextUmbrechen(ziel, e.left * m.maßstab, e.width * m.maßstab, text);
            ziel.drucke();
            ziel.drucke();
            ziel.setzeX(e.left * m.maßstab);
            ziel.drucke(mitDatum(e.Text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), QString()));
            break;
        }
        case 202:
            ziel.setzeY(ziel.y() + e.top * m.maßstab);
            elementschrift(ziel, m.schriftmaßstab, e.ElementID);
            ausgerichtetDrucken(ziel, e.left * m.maßstab, static_cast<int>(e.width),
                                vorschau ? QStringLiteral("Zahlungsvermerk") : texte.zahlungsvermerk);
            break;
        case 203:
            if (!texte.mitMitteilung)
                break;
            ziel.setzeY((c + e.top) * m.maßstab);
            elementschrift(ziel, m.schriftmaßstab, e.ElementID);
            ausgerichtetDrucken(ziel, e.left * m.maßstab, static_cast<int>(e.width),
                                vorschau ? e.Text : texte.mitteilung);
            break;
        default: break;
        }
    }
    return true;
}

} // namespace intern

namespace lauf {

void abschlussDrucken(Lauf& l)
{
    const intern::Maßstab m{l.maßstab, l.schriftmaßstab, l.seitenbreite};
    const intern::Schlusstexte texte{l.zahlungsvermerk, l.mitteilungstext, l.mitteilung};
    // A copy: a follow page replaces the run's element list.
    const QList<Seitenelement> elemente = l.elemente;
    intern::schlusselementeDrucken(l.ziel, elemente, m, l.entwurfID, l.vorschau, texte, [&] { return l.folgeseite(); });
}

} // namespace lauf

} // namespace print
