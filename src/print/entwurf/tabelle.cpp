// The article table of a designed document: its columns (those of the
// document number), its geometry, the cells and rows in the fonts and fills
// of the table's parts, and the page break onto a follow page.
#include "print/entwurf/lauf.h"

namespace print::lauf {

double Tabelle::tabellenbreite() const
{
    double summe = 0;
    for (const Spalte& s : spalten)
        summe += breite(s);
    return summe;
}

const Spalte* Tabelle::spalte(int feldID) const
{
    for (const Spalte& s : spalten)
        if (s.FeldID == feldID)
            return &s;
    return nullptr;
}

bool Tabelle::platz(double höhe)
{
    if (y + höhe <= unten)
        return true;
    if (!l.folgeseite())
        return false;
    y = l.ziel.y() / l.maßstab + zeilenhöhe;
    // From here on the rows take their left edge and their parts from the
    // follow page's table (its bottom stays the first page's).
    for (const Seitenelement& e : l.elemente)
        if (e.Typ == 200) {
            element = e;
            break;
        }
    return true;
}

void Tabelle::zelle(double& x, const Spalte& s, double höhe, const QString& text, std::int16_t teil,
                    const QString& zweiterText)
{
    const double b = breite(s);
    double zx = x * l.maßstab;
    const Teil& t = l.teil(element.ElementID, teil);
    SchriftSetzen(l.ziel, l.schriftmaßstab, t.schrift);
    if (zweiterText.isEmpty()) {
        TabellenzelleDrucken(zx, y * l.maßstab, b * l.maßstab, höhe * l.maßstab, rahmen, text, s.Ausrichtung, l.ziel,
                             t.füllung);
    } else {
        TabellenzelleDrucken(zx, y * l.maßstab, b * l.maßstab, höhe * l.maßstab, rahmen, text, s.Ausrichtung, l.ziel,
                             t.füllung, zweiterText,
                             QStringLiteral("SELECT * FROM Druckunterelemente WHERE ElementID = ? AND TypID = 0"),
                             {element.ElementID});
    }
    x += b;
}

void Tabelle::kopfzeile(std::int16_t teil)
{
    double x = element.left;
    for (const Spalte& s : spalten)
        zelle(x, s, zeilenhöhe, s.Name, teil);
    y += zeilenhöhe;
}

void Tabelle::zeile(std::int16_t teil, double höhe, const QStringList& texte, const QString& zweiterText)
{
    double x = element.left;
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten[i];
        zelle(x, s, höhe, i < texte.size() ? texte[i] : QString(), teil, s.FeldID == 2 ? zweiterText : QString());
    }
    y += höhe;
}

double Tabelle::zeilenhöheFür(const QString& text, std::int16_t teil)
{
    const Spalte* textspalte = spalte(2);
    if (!textspalte)
        return zeilenhöhe;  // no text column: one line
    l.teilschrift(element.ElementID, teil);
    const int n = GetZeilenanzahl(text, breite(*textspalte) * l.maßstab, l.ziel);
    return zeilenhöhe + (n - 1) * l.ziel.texthöhe(QStringLiteral("A")) / l.maßstab;
}

void tabelleDrucken(Lauf& l, const Seitenelement& element)
{
    Tabelle t(l);
    t.spalten = intern::spaltenLesen(l.druckNr);
    // A document without columns has no table, and no page breaks from it.
    if (t.spalten.isEmpty())
        return;
    intern::elementschrift(l.ziel, l.schriftmaßstab, element.ElementID);
    t.element = element;
    t.rahmen = element.width == 1;
    t.y = element.top;
    t.unten = element.top + element.height;
    t.zeilenhöhe = t.spalten.first().Zeilenhöhe;
    tabellenkörper(l.druckNr)(t);
}

} // namespace print::lauf
