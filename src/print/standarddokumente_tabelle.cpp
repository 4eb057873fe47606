// The positions table of the standard documents: nine columns, the
// positions in five sections (rental material by article group, sub-hired
// systems, systems/transport/staff, price-list and manual lines, sale), the
// running sum carried over each page change, the closing lines; and the head
// of the table with the follow-page letterhead and order lines.
#include "print/standarddokumente.h"
#include "print/standarddokumente_intern.h"

#include "core/geld.h"
#include "core/zustand.h"

#include <QCoreApplication>
#include <QDate>
#include <array>
#include <cmath>

namespace print::standard {

namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using Zeile = std::array<QString, 9>;

// Serves as the sample for the line height and as the filler of cells that stay empty; text()
// prints nothing for it.
const QString kBlank = QStringLiteral(" ");

// Depends on the font set at the moment. After Rechzeile that is Arial 9, which the steps back
// before a rule rely on.
double zeilenhöhe(const pp::Zeichenziel& z) { return z.texthöhe(kBlank); }

// A rule from x 20 to 15 mm before the right edge at the height.
void regel(pp::Zeichenziel& z, double y)
{
    z.linie(20, y, z.skalenbreite() - 15, y);
}

// The lines of a description: broken at blanks before 70 mm; a word wider
// than that stands alone, unbroken.
QStringList artikelzeilen(const pp::Zeichenziel& z, const QString& text)
{
    QStringList zeilen;
    QString bisher, wort;
    for (const QChar c : text) {
        wort += c;
        if (c != QLatin1Char(' '))
            continue;
        // The width includes the pending word and its blank. With 60 mm collected and a word of 15
        // mm, 75 reaches the limit: the 60 mm become a line and the word opens the next one.
        if (z.textbreite(bisher + wort) >= 70) {
            zeilen << bisher;
            bisher = wort;
        } else {
            bisher += wort;
        }
        wort.clear();
    }
    // The last word has no blank after it and is still pending here. An empty text also leaves
    // through this branch with one empty line, so the result always has at least one entry and
    // Rechzeile prints the other columns even without a description.
    if (z.textbreite(bisher + wort) >= 70)
        zeilen << bisher << wort;
    else
        zeilen << bisher + wort;
    return zeilen;
}

// Blank text returns before the position is touched. The height is left to the caller, which sets
// it again after printing.
void text(pp::Zeichenziel& z, double x, const QString& t)
{
    if (t.trimmed().isEmpty())
        return;
    z.setzeX(x);
    z.druckeOhneZeilenende(t);
}

// One row of the table from the current height, followed by a blank line.
void Rechzeile(pp::Zeichenziel& z, Zeile& t, bool fett)
{
    // The font must be set before anything is measured, since the line breaks and the
    // right-aligned columns below depend on text widths.
    z.setzeSchriftname(QStringLiteral("Arial"));
    z.setzeSchriftgröße(9);
    z.setzeFett(fett);
    const double y = z.y();
    text(z, 20, t[0]);
    // Back to the height of the quantity, so that the first description line stands beside it.
    z.setzeY(y);
    t[1] = t[1].trimmed();
    const QStringList zeilen = artikelzeilen(z, t[1]);
    const double w = z.skalenbreite();
    for (int i = 0; i < zeilen.size(); ++i) {
        const double zy = z.y();
        text(z, 28, zeilen[i].trimmed());
        // The other columns belong to the first description line only. Days are centred on 126.5;
        // the money and discount columns end at a fixed x, so a price 12 mm wide starts at 143 -
        // 12 = 131.
        if (i == 0) {
            text(z, 100, t[2]);
            text(z, 112, t[3]);
            text(z, 126.5 - z.textbreite(t[4]) / 2, t[4]);
            text(z, 143 - z.textbreite(t[5]), t[5]);
            text(z, 155 - z.textbreite(t[6]), t[6]);
            text(z, 167 - z.textbreite(t[7]), t[7]);
            text(z, w - 15 - z.textbreite(t[8]), t[8]);
        }
        // The line feed counts from the start of this line, whatever the column prints did to the
        // height.
        z.setzeY(zy);
        neueZeile(z);
    }
    // Callers that want a rule directly under the row go back over this blank line first.
    neueZeile(z);
}

void Seitenwechsel(Blocklauf& l);

// The column head; on a following page first its letterhead and the order lines.
void Tabkopf(Blocklauf& l, double oben)
{
    pp::Zeichenziel& z = l.z;
    // Only the first page uses the height passed in; following pages take theirs from the
    // letterhead settings.
    if (l.seite > 1) {
        const Nummernstand n = nummernstandLesen(l.auftragNr);
        const std::optional<Briefbild> bild = l.grafik ? briefbildLesen(l.druckNr, true) : std::nullopt;
        QCoreApplication::processEvents();
        z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        if (bild) {
            // The right edge counts, not the width alone: a left margin of 20 and a width of 200
            // reach 220, too much for a 210 mm area.
            if (bild->links + bild->breite > z.skalenbreite()) {
                eingabewächter(QStringLiteral("Die eingefügte Graphik für Seite 2 ist zu breit eingestellt!"));
                return;
            }
            if (bild->oben + bild->höhe > z.skalenhöhe()) {
                eingabewächter(QString::fromUtf8("Die eingefügte Graphik für Seite 2 ist zu hoch eingestellt!\r"
                                                 "Drucker auf Querformat eingestellt?"));
                return;
            }
            // A picture that cannot be loaded leaves the page without one.
            if (!keinBild(bild->datei))
                (void)z.bild(bild->datei, bild->links, bild->oben, bild->breite, bild->höhe);
        }
        // Refreshed for the new page, because Rechnungsblock measures its page limit against it.
        l.druckhöhe = z.skalenhöhe();
        const double w = z.skalenbreite();
        z.setzeSchriftgröße(8);
        z.setzeFett(false);
        // Without a picture record or a text height in it, the order lines start at the top.
        z.setzeY(bild && bild->textOben ? *bild->textOben : 0.0);
        QStringList zeilen{QStringLiteral("Auftrag-Nr: ") + QString::number(l.auftragNr)};
        if (!l.vTitel.isEmpty())
            zeilen << l.vTitel;
        zeilen << dokumenttitel(l.druckNr, n, true) << QStringLiteral("Seite: ") + core::zahltext(l.seite);
        for (const QString& zeile : zeilen) {
            // Right-aligned to 15 mm before the edge and rounded down to whole millimetres: 210 -
            // 15 - 32.4 = 162.6 gives 162.
            z.setzeX(std::floor(w - 15 - z.textbreite(zeile)));
            z.drucke(zeile);
        }
        z.setzeY(z.y() + 15);
    } else {
        z.setzeY(oben);
    }

    const QString& währung = core::zustand().Währungszeichen;
    Zeile kopf{QStringLiteral("Anz."), QStringLiteral("Artikel"), QStringLiteral("vom"), QStringLiteral("bis"),
               QStringLiteral("Tage"), QStringLiteral("Preis"), QStringLiteral("Rabatt"), QStringLiteral("Rabatt"),
               QStringLiteral("Betrag")};
    Rechzeile(z, kopf, true);
    // The units tell the two "Rabatt" columns apart: the first is the percentage, the second the
    // amount.
    Zeile einheiten{kBlank, kBlank, kBlank, kBlank, kBlank, währung, QStringLiteral("%"), währung, währung};
    Rechzeile(z, einheiten, true);
    // Takes back the blank line Rechzeile added, so the rule sits right below the units.
    z.setzeY(z.y() - zeilenhöhe(z));
    regel(z, z.y());
    neueZeile(z);
}

// The page number must go up before Tabkopf runs, which tests it to choose the follow-page head
// and prints it.
void Seitenwechsel(Blocklauf& l)
{
    l.z.neueSeite();
    ++l.seite;
    Tabkopf(l, 1.0);
}

// The five sections, each one query in print order.
struct Abschnitt {
    // Starts at FROM, since kSpalten is put in front. It must name the positions table d and hold
    // exactly one placeholder, the order number.
    const char* sql;
    bool ohneBis;  // the sale section prints no end date
};

// Rechnungsblock reads these fields by index, 0 for Anzahl to 8 for Steuer; a change of order here
// must be made there too.
const char* const kSpalten =
    "SELECT d.Anzahl, d.Rechnungstext, d.Datum, d.bisDatum, d.Tage, d.Preis, d.[Rabatt%], d.Rabatt, d.Steuer ";

// HerkunftID divides the positions so that no two sections match the same one; value 7 is divided
// further by the HerkunftID of its ZugAngebote row. In the first section Nz takes the first
// article group found along the four joins, and the inner join drops a position without a group.
// The price conditions differ: the second section has none and so lists zero prices too.
const Abschnitt kAbschnitte[] = {
    {"FROM (((((Auftragsdetaills AS d "
     "LEFT JOIN ArtikelBezeichnungen AS a1 ON (a1.ArtikelBezeichnungID = d.ArtikelID AND d.HerkunftID = 1)) "
     "LEFT JOIN KombiArtikel AS k1 ON (k1.KombiArtikelID = d.ArtikelID AND d.HerkunftID = 2)) "
     "LEFT JOIN ZugAngebote AS z ON (z.AngebotID = d.ArtikelID AND d.HerkunftID = 7)) "
     "LEFT JOIN ArtikelBezeichnungen AS a2 ON (a2.ArtikelBezeichnungID = z.ArtikelbezeichnungID AND z.HerkunftID = 1)) "
     "LEFT JOIN KombiArtikel AS k2 ON (k2.KombiArtikelID = z.ArtikelbezeichnungID AND z.HerkunftID = 2)) "
     "INNER JOIN Artikelgruppen AS g ON g.ArtikelgruppenID = "
     "Nz(a1.ArtikelgruppenID, Nz(k1.ArtikelgruppenID, Nz(a2.ArtikelgruppenID, k2.ArtikelgruppenID))) "
     "WHERE d.AuftragID = ? AND d.gelöscht = False AND ("
     "((d.HerkunftID = 1 OR d.HerkunftID = 2) AND d.Preis > 0) "
     "OR (d.HerkunftID = 7 AND z.HerkunftID = 1 AND d.Preis > 0) "
     "OR (d.HerkunftID = 7 AND z.HerkunftID = 2 AND d.Preis <> 0)) "
     "ORDER BY g.Artikelgruppe, d.Rechnungstext, d.Datum",
     false},
    {"FROM Auftragsdetaills AS d INNER JOIN ZugAngebote AS z ON z.AngebotID = d.ArtikelID "
     "WHERE d.AuftragID = ? AND d.gelöscht = False AND d.HerkunftID = 7 AND z.HerkunftID = 3 "
     "ORDER BY d.Rechnungstext, d.Datum",
     false},
    {"FROM Auftragsdetaills AS d WHERE d.AuftragID = ? AND d.gelöscht = False "
     "AND (d.HerkunftID = 3 OR d.HerkunftID = 4 OR d.HerkunftID = 5) AND d.Preis <> 0 "
     "ORDER BY d.Rechnungstext, d.Datum",
     false},
    {"FROM Auftragsdetaills AS d WHERE d.AuftragID = ? AND d.gelöscht = False "
     "AND (d.HerkunftID = 0 OR d.HerkunftID = 6) AND d.Preis <> 0 "
     "ORDER BY d.HerkunftID, d.Rechnungstext, d.Datum",
     false},
    {"FROM Auftragsdetaills AS d WHERE d.AuftragID = ? AND d.gelöscht = False "
     "AND (d.HerkunftID = 22 OR d.HerkunftID = 24) AND d.Preis <> 0 "
     "ORDER BY d.Rechnungstext, d.Datum",
     true},
};

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

QString tagMonat(const Wert& w)
{
    return w.istNull() ? QString() : w.alsDatum().toString(QStringLiteral("dd.MM."));
}

// The VAT code of a position: 0 none, 1 reduced, 2 standard (also without one).
int steuercode(const Wert& w)
{
    // Every value other than 0 and 1 also ends as 2, so the result can index codeDa directly.
    if (w.istNull())
        return 2;
    const double s = w.alsDouble();
    return s == 0 ? 0 : s == 1 ? 1 : 2;
}

} // namespace

// Prints from the current height to the end amount and returns that amount. On the way it updates
// the page number and page height in l, so the caller finds the last page's state there.
double Rechnungsblock(Blocklauf& l)
{
    pp::Zeichenziel& z = l.z;
    l.druckhöhe = z.skalenhöhe();
    Tabkopf(l, z.y());

    double pauschal = 0;
    try {
        pauschal = zahl(db().einzelwert(QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"),
                                        {l.auftragNr}));
    } catch (const DbFehler&) {
        // Passed over: no lump sum.
    }
    // With a lump sum the rows still print quantity, dates and days, but no money, and they add
    // nothing to the sums or tax codes.
    const bool pauschalmodus = pauschal != 0;
    // Carries the subtotals over page changes and becomes the net sum at the end; steuern collects
    // the same amounts split by tax code.
    double summe = 0;
    core::Steuersummen steuern;
    bool codeDa[3] = {false, false, false};

    for (const Abschnitt& a : kAbschnitte) {
        platform::db::Recordset rs;
        try {
            rs = db().öffneRecordset(QString::fromUtf8(kSpalten) + QString::fromUtf8(a.sql), {l.auftragNr});
        } catch (const DbFehler&) {
            continue;  // a section that cannot be read stays empty
        }
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            // Quantity and days are rounded to the decimals they are printed with before they are
            // multiplied, so the amount can be recalculated from the printed figures.
            const double anzahl = core::anzeigeRunden(zahl(rs.feld(0)), 1);
            const double tage = core::anzeigeRunden(zahl(rs.feld(4)), 2);
            Zeile t;
            t[0] = core::betragText(zahl(rs.feld(0)), 1);
            t[1] = rs.feld(1).istNull() ? QString() : rs.feld(1).alsText();
            t[2] = tagMonat(rs.feld(2));
            t[3] = a.ohneBis ? QString() : tagMonat(rs.feld(3));
            t[4] = core::betragText(zahl(rs.feld(4)), 2);
            double betrag = 0;
            if (pauschalmodus) {
                t[5] = t[6] = t[7] = t[8] = kBlank;
            } else {
                const double preis = core::anzeigeRunden(zahl(rs.feld(5)), 2);
                // The percentage is only shown. The deduction comes from the discount amount,
                // which counts per piece and day.
                const double prozent = zahl(rs.feld(6));
                const double rabatt = zahl(rs.feld(7));
                t[5] = core::betragText(preis);
                t[6] = prozent > 0 ? core::betragText(prozent, 1) : kBlank;
                // For 2 pieces, 3 days, price 10 and discount 1 the deduction is 6 and the amount
                // 60 - 6 = 54. A discount of zero or less deducts nothing and leaves the column
                // blank.
                double abzug = 0;
                if (rabatt > 0) {
                    abzug = core::anzeigeRunden(rabatt * anzahl * tage);
                    t[7] = core::betragText(abzug);
                } else {
                    t[7] = kBlank;
                }
                betrag = core::anzeigeRunden(anzahl * tage * preis - abzug);
                t[8] = core::betragText(betrag);
                summe = core::währung(summe + betrag);
                const int code = steuercode(rs.feld(8));
                // Kept apart from the sums, so a rate still gets its line when its amounts add up
                // to zero.
                codeDa[code] = true;
                steuern.hinzufügen(code, betrag);
            }
            Rechzeile(z, t, false);

            // Checked after each row: the page ends once the height passes four fifths, on 297 mm
            // at about 237.6. This also happens after the last row, and then the closing lines
            // follow on a new page below the carried sum.
            if (float(z.y()) > float(l.druckhöhe) - float(l.druckhöhe) / 5) {
                // One row serves both pages: the amount set for the subtotal stays in it and only
                // the label changes for the carry.
                Zeile ü;
                if (!pauschalmodus) {
                    ü[1] = QStringLiteral("Zwischensumme:");
                    ü[8] = core::betragText(summe);
                    z.setzeY(z.y() - zeilenhöhe(z));
                    regel(z, z.y());
                    neueZeile(z);
                    Rechzeile(z, ü, true);
                }
                // Needed in both modes; only the subtotal and carry rows are left out with a lump
                // sum.
                Seitenwechsel(l);
                if (!pauschalmodus) {
                    ü[1] = QString::fromUtf8("Übertrag");
                    Rechzeile(z, ü, true);
                    z.setzeY(z.y() - zeilenhöhe(z));
                    regel(z, z.y());
                    neueZeile(z);
                }
            }
        }
    }

    const double voll = core::zustand().Mehrwertsteuersatz;
    const double ermäßigt = core::zustand().ErmäßigterSteuersatz;
    regel(z, z.y());
    neueZeile(z);
    Zeile s;
    double mwst = 0;
    if (pauschalmodus) {
        // The rows left the sum at 0 in this mode; from here the lump sum is the net.
        summe = pauschal;
        s[1] = QStringLiteral("Gesamtpreis (pauschal)");
    } else {
        s[1] = QStringLiteral("Summe");
    }
    s[8] = core::betragText(summe);
    Rechzeile(z, s, true);

    // Only prints: the tax that enters the end amount is worked out separately in mwst. At a rate
    // of 19 a net of 100 shows 19.00.
    auto steuerzeile = [&](double satz, double netto) {
        Zeile m;
        m[1] = QStringLiteral("zzgl. ") + core::zahltext(satz) + QStringLiteral("% Mehrwertsteuer");
        m[8] = core::betragText(core::anzeigeRunden(netto * satz / 100));
        Rechzeile(z, m, false);
    };
    if (pauschalmodus) {
        // The whole lump sum is taxed at the standard rate, whatever codes the positions carry.
        mwst = core::anzeigeRunden(pauschal * voll / 100);
        steuerzeile(voll, pauschal);
    } else {
        // One line per rate the positions carry; the standard rate also for
        // a table without positions.
        mwst = steuern.mehrwertsteuer(ermäßigt, voll);
        // Positions with code 0 alone also get this line, on a net of 0. It is left out only when
        // the reduced rate occurs without the standard one.
        if (codeDa[2] || !codeDa[1])
            steuerzeile(voll, steuern.netto(2));
        if (codeDa[1])
            steuerzeile(ermäßigt, steuern.netto(1));
    }

    Zeile e;
    e[1] = QStringLiteral("Endbetrag");
    // The net is rounded before the tax is added, so the end amount fits the printed sum: 150.00
    // net and 22.50 tax give 172.50.
    const double endbetrag = core::anzeigeRunden(core::währung(core::anzeigeRunden(summe) + mwst));
    e[8] = core::betragText(endbetrag);
    regel(z, z.y());
    neueZeile(z);
    Rechzeile(z, e, true);
    neueZeile(z);
    return endbetrag;
}

} // namespace print::standard
