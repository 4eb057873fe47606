/*
 * Loads a design's stored elements, columns and addressee into plain structs and draws the text
 * elements and table headings that several documents share. Stored positions are page millimetres
 * and are multiplied by the factor from maßstabEinrichten only at the moment of drawing, so that
 * function has to run first. Fonts and fills are not in the structs; they are queried by ElementID
 * while drawing. A failed read of elements, columns or address is reported, while a failed colour
 * or name quietly becomes 0 or an empty text.
 */
#include "print/entwurf/intern.h"

#include "print/entwurf/grundlagen.h"

#include "core/zustand.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QRegularExpression>

namespace print::intern {

namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

} // namespace

std::optional<QList<Seitenelement>> elementeLesen(std::int32_t entwurfID, bool seite1)
{
    QList<Seitenelement> liste;
    try {
        // ElementID as second key gives elements of the same Typ a settled drawing order.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Druckelemente WHERE EntwurfID = ? AND "
                                                     "gelöscht = False AND Seite1 = ? ORDER BY Typ, ElementID"),
                                      {entwurfID, seite1});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Seitenelement e;
            e.ElementID = rs.feld(QStringLiteral("ElementID")).alsInt();
            e.Typ = static_cast<std::int16_t>(rs.feld(QStringLiteral("Typ")).alsInt());
            e.top = rs.feld(QStringLiteral("top")).alsDouble();
            e.left = rs.feld(QStringLiteral("left")).alsDouble();
            e.height = rs.feld(QStringLiteral("height")).alsDouble();
            e.width = rs.feld(QStringLiteral("width")).alsDouble();
            e.Text = rs.feld(QStringLiteral("Text")).alsText();
            liste << e;
        }
    } catch (const DbFehler& f) {
        // A layout that cannot be read is told, never drawn as an empty page
        // without a word.
        platform::dialogs::fehlerMelden(f);
        // An error halfway through the rows also ends here, so elements already collected are
        // dropped and no partial page is drawn.
        return std::nullopt;
    }
    return liste;
}

// The stored left only sorts the columns and is not kept: kopfzeileDrucken places each column
// after the widths of those before it. An empty list can mean no columns or a failed read.
QList<Spalte> spaltenLesen(std::int32_t druckNr)
{
    QList<Spalte> liste;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Tabellendruck WHERE DruNr = ? ORDER BY left"),
                                      {druckNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Spalte s;
            s.width = rs.feld(QStringLiteral("width")).alsDouble();
            s.Name = rs.feld(QStringLiteral("Name")).alsText();
            s.Ausrichtung = rs.feld(QStringLiteral("Ausrichtung")).alsInt();
            s.Zeilenhöhe = rs.feld(QStringLiteral("Zeilenhöhe")).alsDouble();
            s.FeldID = rs.feld(QStringLiteral("FeldID")).alsInt();
            liste << s;
        }
    } catch (const DbFehler& f) {
        // No columns, no table: told, never a document without its rows
        // and without a word.
        platform::dialogs::fehlerMelden(f);
        return {};
    }
    return liste;
}

// Changes font size and unit on the printer as well as on the target. A target 148.5 high against
// a printer page of 297 gives 0.5, so an element with top 40 is drawn at 20.
Maßstab maßstabEinrichten(pp::Zeichenziel& ziel)
{
    pp::Zeichenziel& drucker = pp::drucker();
    drucker.setzeSchriftgröße(10);
    ziel.setzeSchriftgröße(10);
    // Both heights in millimetres: the preview shows the page in miniature.
    drucker.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    ziel.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    Maßstab m;
    m.seitenbreite = drucker.skalenbreite();
    // A printer that reports no height leaves the factor at 1 instead of dividing by zero.
    if (drucker.skalenhöhe() > 0)
        m.maßstab = ziel.skalenhöhe() / drucker.skalenhöhe();
    m.schriftmaßstab = float(m.maßstab);
    return m;
}

void elementschrift(pp::Zeichenziel& ziel, float schriftmaßstab, std::int32_t elementID)
{
    SchriftSetzen(ziel, schriftmaßstab, QStringLiteral("SELECT * FROM Druckelemente WHERE ElementID = ?"), {elementID});
}

// A property the part's row lacks keeps what was set before; in kopfzeileDrucken that is the
// table's own font, which is therefore applied first.
void teilschrift(pp::Zeichenziel& ziel, float schriftmaßstab, std::int32_t elementID, std::int16_t typID)
{
    SchriftSetzen(ziel, schriftmaßstab,
                  QStringLiteral("SELECT * FROM Druckunterelemente WHERE ElementID = ? AND TypID = ?"),
                  {elementID, typID});
}

long teilfarbe(std::int32_t elementID, std::int16_t typID)
{
    try {
        return farbwert(data::GetUnterelementHintergrundfarbe(elementID, typID));
    } catch (const DbFehler&) {
        // With 0 the cell is drawn without a fill, and the table still prints.
        return 0;
    }
}

// The font must be set before the line is printed, because its width is measured in the current
// font. The element's width holds the alignment code here, not a length: left 105 with width 2 at
// scale 0.5 centres the line on 52.5.
void textelementDrucken(pp::Zeichenziel& ziel, const Seitenelement& e, double maßstab, float schriftmaßstab,
                        const QString& zeile)
{
    ziel.setzeY(e.top * maßstab);
    elementschrift(ziel, schriftmaßstab, e.ElementID);
    ausgerichtetDrucken(ziel, e.left * maßstab, static_cast<int>(e.width), zeile);
}

std::optional<Anschrift> anschriftLesen(const Anschriftquelle& quelle)
{
    if (quelle.id == 0)
        return std::nullopt;
    // Table and key column are chosen together, since the same id number may exist in both tables.
    const bool person = quelle.tabelle == Anschriftquelle::Tabelle::Abteilungen;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land FROM ")
                + (person ? QStringLiteral("Abteilungen WHERE AbteilungID = ?") : QStringLiteral("Adressen WHERE AdressenID = ?")),
            {quelle.id});
        if (rs.eof())
            return std::nullopt;
        // The values are assigned by position and all have the same type, so a changed order here
        // or in Anschrift would compile and print fields in the wrong place.
        return Anschrift{rs.feld(QStringLiteral("Firma")),  rs.feld(QStringLiteral("Vorname")),
                         rs.feld(QStringLiteral("Name")),   rs.feld(QStringLiteral("Straße")),
                         rs.feld(QStringLiteral("Hausnr")), rs.feld(QStringLiteral("PLZ")),
                         rs.feld(QStringLiteral("Ort")),    rs.feld(QStringLiteral("Land"))};
    } catch (const DbFehler& f) {
        // An address block that cannot be read is told, not left off.
        platform::dialogs::fehlerMelden(f);
        return std::nullopt;
    }
}

// x adds up in unscaled page millimetres and is scaled per cell. With a page width of 210, a 20
// percent column is 42 wide; starting at left 10, the next one begins at 52, drawn at 26 for scale
// 0.5.
void kopfzeileDrucken(pp::Zeichenziel& ziel, const Seitenelement& tabelle, const QList<Spalte>& spalten,
                      double seitenbreite, double maßstab, float schriftmaßstab, bool mitTeilschrift,
                      double zeilenhöhe)
{
    if (spalten.isEmpty())
        return;
    elementschrift(ziel, schriftmaßstab, tabelle.ElementID);
    // For a table element the width is the frame flag: exactly 1 draws outlines.
    const bool rahmen = tabelle.width == 1;
    const long füllung = mitTeilschrift ? teilfarbe(tabelle.ElementID, 3) : 0;
    double x = tabelle.left;
    for (const Spalte& s : spalten) {
        const double breite = s.width * seitenbreite / 100;
        if (mitTeilschrift)
            teilschrift(ziel, schriftmaßstab, tabelle.ElementID, 3);
        // TabellenzelleDrucken writes the text position back into its x argument, so it gets a
        // copy; passing x itself would shift the following columns.
        double zx = x * maßstab;
        TabellenzelleDrucken(zx, tabelle.top * maßstab, breite * maßstab, (zeilenhöhe > 0 ? zeilenhöhe : s.Zeilenhöhe) * maßstab, rahmen, s.Name,
                             s.Ausrichtung, ziel, füllung);
        x += breite;
    }
}

QString sachbearbeiter(std::int32_t auftragNr)
{
    try {
        return data::GetSachbearbeitername(auftragNr);
    } catch (const DbFehler&) {
        return {};
    }
}

QString packer(std::int32_t auftragNr)
{
    try {
        return data::GetPackername(auftragNr).alsText();
    } catch (const DbFehler&) {
        return {};
    }
}

// The pattern must match the whole text, with blanks allowed around the comma and at the end.
// "Ort, den " with the town Bonn and 01.02.24 gives "Bonn, den 01.02.24"; trenner is used only for
// texts that do not match.
QString mitDatum(const QString& text, const QString& datum, const QString& trenner)
{
    static const QRegularExpression platzhalter(QStringLiteral("^Ort\\s*,\\s*den\\s*$"));
    if (!platzhalter.match(text).hasMatch()) return text + trenner + datum;
    const QString ort = firmenort();
    if (ort.isEmpty()) return datum;
    return ort + QStringLiteral(", den ") + datum;
}

} // namespace print::intern
