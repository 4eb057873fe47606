// The positions table of the standard documents: nine columns, the
// positions in five sections (rental material by article group, sub-hired
// systems, systems/transport/staff, price-list, manual and project lines,
// sale) as the shared reader of an order's priced positions gives them, the
// running sum carried over each page change, the closing lines; and the head
// of the table with the follow-page letterhead and order lines.
#include "print/standard/standarddokumente.h"
#include "print/standard/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/preispositionen.h"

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

const QString kBlank = QStringLiteral(" ");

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
        if (z.textbreite(bisher + wort) >= 70) {
            zeilen << bisher;
            bisher = wort;
        } else {
            bisher += wort;
        }
        wort.clear();
    }
    if (z.textbreite(bisher + wort) >= 70)
        zeilen << bisher << wort;
    else
        zeilen << bisher + wort;
    return zeilen;
}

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
    z.setzeSchriftname(QStringLiteral("Arial"));
    z.setzeSchriftgröße(9);
    z.setzeFett(fett);
    const double y = z.y();
    text(z, 20, t[0]);
    z.setzeY(y);
    t[1] = t[1].trimmed();
    const QStringList zeilen = artikelzeilen(z, t[1]);
    const double w = z.skalenbreite();
    for (int i = 0; i < zeilen.size(); ++i) {
        const double zy = z.y();
        text(z, 28, zeilen[i].trimmed());
        if (i == 0) {
            text(z, 100, t[2]);
            text(z, 112, t[3]);
            text(z, 126.5 - z.textbreite(t[4]) / 2, t[4]);
            text(z, 143 - z.textbreite(t[5]), t[5]);
            text(z, 155 - z.textbreite(t[6]), t[6]);
            text(z, 167 - z.textbreite(t[7]), t[7]);
            text(z, w - 15 - z.textbreite(t[8]), t[8]);
        }
        z.setzeY(zy);
        neueZeile(z);
    }
    neueZeile(z);
}

void Seitenwechsel(Blocklauf& l);

// The column head; on a following page first its letterhead and the order lines.
void Tabkopf(Blocklauf& l, double oben)
{
    pp::Zeichenziel& z = l.z;
    if (l.seite > 1) {
        const Nummernstand n = nummernstandLesen(l.auftragNr);
        const std::optional<Briefbild> bild = l.grafik ? briefbildLesen(l.druckNr, true) : std::nullopt;
        QCoreApplication::processEvents();
        z.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        if (bild) {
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
        l.druckhöhe = z.skalenhöhe();
        const double w = z.skalenbreite();
        z.setzeSchriftgröße(8);
        z.setzeFett(false);
        z.setzeY(bild && bild->textOben ? *bild->textOben : 0.0);
        QStringList zeilen{QStringLiteral("Auftrag-Nr: ") + QString::number(l.auftragNr)};
        if (!l.vTitel.isEmpty())
            zeilen << l.vTitel;
        zeilen << dokumenttitel(l.druckNr, n, true) << QStringLiteral("Seite: ") + core::zahltext(l.seite);
        for (const QString& zeile : zeilen) {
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
    Zeile einheiten{kBlank, kBlank, kBlank, kBlank, kBlank, währung, QStringLiteral("%"), währung, währung};
    Rechzeile(z, einheiten, true);
    z.setzeY(z.y() - zeilenhöhe(z));
    regel(z, z.y());
    neueZeile(z);
}

void Seitenwechsel(Blocklauf& l)
{
    l.z.neueSeite();
    ++l.seite;
    Tabkopf(l, 1.0);
}

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

QString tagMonat(const Wert& w)
{
    return w.istNull() ? QString() : w.alsDatum().toString(QStringLiteral("dd.MM."));
}

} // namespace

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
    const bool pauschalmodus = pauschal != 0;
    std::vector<data::Preisposition> positionen;
    try {
        positionen = data::preispositionenLesen(l.auftragNr, {false, data::Preissortierung::Text::Rechnungstext});
    } catch (const DbFehler&) {
        // Passed over: an order that cannot be read prints no rows.
    }
    double summe = 0;
    bool codeDa[3] = {false, false, false};

    for (const data::Preisposition& p : positionen) {
        if (!p.gedruckt())
            continue;
        Zeile t;
        t[0] = core::betragText(zahl(p.anzahl), 1);
        t[1] = p.rechnungstext.istNull() ? QString() : p.rechnungstext.alsText();
        t[2] = tagMonat(p.datum);
        t[3] = p.block == 5 ? QString() : tagMonat(p.bisDatum);
        t[4] = core::betragText(zahl(p.tage), 2);
        if (pauschalmodus) {
            t[5] = t[6] = t[7] = t[8] = kBlank;
        } else {
            // The amount is the position's own (price less discount, times
            // quantity and days, to the cent), as every document and the
            // calculation take it; price and discount show rounded.
            const double prozent = zahl(p.prozent);
            const double rabatt = zahl(p.rabatt);
            t[5] = core::betragText(zahl(p.preis));
            t[6] = prozent != 0 ? core::betragText(prozent, 1) : kBlank;
            t[7] = rabatt != 0 ? core::betragText(rabatt * zahl(p.anzahl) * zahl(p.tage)) : kBlank;
            t[8] = core::betragText(p.betrag);
            summe = core::währung(summe + p.betrag);
            if (p.gezählt)
                codeDa[core::Steuersummen::code(p.steuercode())] = true;
        }
        Rechzeile(z, t, false);

        if (float(z.y()) > float(l.druckhöhe) - float(l.druckhöhe) / 5) {
            Zeile ü;
            if (!pauschalmodus) {
                ü[1] = QStringLiteral("Zwischensumme:");
                ü[8] = core::betragText(summe);
                z.setzeY(z.y() - zeilenhöhe(z));
                regel(z, z.y());
                neueZeile(z);
                Rechzeile(z, ü, true);
            }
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

    const double voll = core::zustand().Mehrwertsteuersatz;
    const double ermäßigt = core::zustand().ErmäßigterSteuersatz;
    // The totals: a lump sum is the net at the standard rate; otherwise the
    // sums by tax code of the rows above.
    core::Steuersummen steuern;
    if (pauschalmodus)
        steuern.hinzufügen(2, pauschal);
    else
        steuern = data::steuersummen(positionen);
    regel(z, z.y());
    neueZeile(z);
    Zeile s;
    s[1] = pauschalmodus ? QStringLiteral("Gesamtpreis (pauschal)") : QStringLiteral("Summe");
    s[8] = core::betragText(steuern.netto());
    Rechzeile(z, s, true);

    // One line per rate the positions carry; the standard rate also for a
    // table without positions. With more than one tax code each line names
    // the net it is worked out on.
    const bool mehrereCodes = int(codeDa[0]) + int(codeDa[1]) + int(codeDa[2]) > 1;
    auto steuerzeile = [&](int code, double satz) {
        Zeile m;
        m[1] = QStringLiteral("zzgl. ") + core::zahltext(satz) + QStringLiteral("% Mehrwertsteuer");
        if (mehrereCodes)
            m[1] += QStringLiteral(" auf ") + core::betragText(steuern.netto(code));
        m[8] = core::betragText(steuern.mehrwertsteuer(code, ermäßigt, voll));
        Rechzeile(z, m, false);
    };
    if (codeDa[2] || !codeDa[1] || pauschalmodus)
        steuerzeile(2, voll);
    if (codeDa[1] && !pauschalmodus)
        steuerzeile(1, ermäßigt);

    Zeile e;
    e[1] = QStringLiteral("Endbetrag");
    const double endbetrag = steuern.endbetrag(ermäßigt, voll);
    e[8] = core::betragText(endbetrag);
    regel(z, z.y());
    neueZeile(z);
    Rechzeile(z, e, true);
    neueZeile(z);
    return endbetrag;
}

} // namespace print::standard
