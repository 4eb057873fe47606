#include "print/entwurf/seiten.h"

#include "print/entwurf/dateien.h"
#include "print/entwurf/grundlagen.h"
#include "print/entwurf/intern.h"
#include "print/entwurf/standard.h"
#include "print/entwurf/textdatei.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/print/drucker.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDateTime>
#include <cmath>

namespace print {

namespace pp = platform::print;
using namespace print::intern;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

constexpr std::int32_t stundennachweis = 25;

// One drawing of a page layout: the target, its scale and where the drawing
// stands. It ends early when a preview reaches a follow page.
struct Lauf {
    std::int32_t entwurfID;
    bool ersteSeite;
    std::int32_t druckNr;
    pp::Zeichenziel& ziel;
    bool vorschau;
    const Entwurfskontext& kontext;
    double maßstab = 1;
    float schriftmaßstab = 1;
    double seitenbreite = 210;
    bool beendet = false;      // a preview reached its first page break
    bool abgebrochen = false;  // a follow page's layout could not be read (told)

    // Begins a follow page where the page is full; false on the preview,
    // which shows the first page only, and when the follow page's layout
    // could not be read (told): the drawing ends there.
    bool folgeseite()
    {
        if (vorschau) {
            beendet = true;
            return false;
        }
        ersteSeite = false;
        if (!FolgeseiteBeginnen(entwurfID, druckNr, ziel, maßstab, schriftmaßstab, true, kontext)) {
            beendet = abgebrochen = true;
            return false;
        }
        return true;
    }
};

QString tag(const QDateTime& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString rechnungsdatum(std::int32_t auftragNr)
{
    try {
        const Wert w = core::zustand().Datenbank.einzelwert(
            QStringLiteral("SELECT RechDat FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr});
        if (!w.istNull())
            return tag(w.alsDatumZeit());
    } catch (const DbFehler&) {
    }
    return tag(QDateTime::currentDateTime());
}

// The line of a text element of this drawing; no value: nothing is printed.
std::optional<QString> zeile(const Lauf& l, const Seitenelement& e)
{
    const Entwurfskontext& k = l.kontext;
    const QString t = e.Text;
    const QString b = QStringLiteral(" ");
    switch (e.Typ) {
    case 3: return t;
    case 4: return t + b + (k.AuftragNr > 0 ? QString::number(k.AuftragNr) : QString());
    case 5: return t + b + (l.druckNr == stundennachweis ? k.stunden.person.trimmed() : sachbearbeiter(k.AuftragNr));
    case 6: return t + b + packer(k.AuftragNr);
    case 7:
        if (l.druckNr == 17)
            return t + b + k.vonDatum.toString(QStringLiteral("dd.MM.yyyy"));
        if (l.druckNr == 18 && l.vorschau)
            return t + b + core::zahltext(QDate::currentDate().year());
        return t + b + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case 8: return t + b + k.bisDatum.toString(QStringLiteral("dd.MM.yyyy")) + b + k.bisUhrzeit;
    case 9:
        if (l.vorschau)
            return t + (l.ersteSeite ? QStringLiteral("1") : QStringLiteral("2"));
        return t + core::zahltext(l.ziel.seite());
    case 10: return mitDatum(t, l.druckNr == 0 ? rechnungsdatum(k.AuftragNr) : tag(QDateTime::currentDateTime()), b);
    case 11: return t + b + k.VTitel;
    case 25: return t + b + k.Abholer;
    default: return std::nullopt;
    }
}

// The address block of the first page: the order's contact person or
// customer (documents 15 and 16: the customer).
void anschriftDrucken(Lauf& l, const Seitenelement& e)
{
    const Anschriftquelle quelle = l.druckNr == 15 || l.druckNr == 16
                                       ? Anschriftquelle{Anschriftquelle::Tabelle::Adressen, l.kontext.AdressenID}
                                       : l.kontext.empfänger;
    elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
    const auto a = anschriftLesen(quelle);
    if (!a)
        return;
    const double x = e.left * l.maßstab;
    l.ziel.setzeY(e.top * l.maßstab);
    const auto mitBlank = [](const Wert& w) { return w.istNull() ? QString() : w.alsText() + QStringLiteral(" "); };
    const auto oderBlank = [](const Wert& w) { return w.istNull() ? QStringLiteral(" ") : w.alsText(); };
    QStringList zeilen;
    zeilen << e.Text;  // the caption
    zeilen << a->Firma.alsText();
    zeilen << mitBlank(a->Vorname) + (a->Name.istNull() ? QStringLiteral(" ") : a->Name.alsText() + QStringLiteral(" "));
    zeilen << mitBlank(a->Straße) + oderBlank(a->Hausnr);
    zeilen << mitBlank(a->PLZ) + oderBlank(a->Ort);
    if (!a->Land.istNull())
        zeilen << a->Land.alsText();
    for (const QString& z : zeilen) {
        l.ziel.setzeX(x);
        l.ziel.drucke(z);
    }
}

// The hours of a period from its whole seconds, cut to two decimals.
double stunden(std::int64_t sekunden) { return std::floor(double(sekunden) * 100 / 3600) / 100; }

struct Summen {
    double stunden = 0;
    double kosten = 0;
    double preis = 0;
};

// The working-hours table: heading row, one row per period of the filter
// (document 25 only), the sum row; a follow page where the table is full.
void tabelleDrucken(Lauf& l, Seitenelement tabelle)
{
    const QList<Spalte> spalten = spaltenLesen(l.druckNr);
    if (spalten.isEmpty())
        return;
    const double zh = spalten.first().Zeilenhöhe;
    kopfzeileDrucken(l.ziel, tabelle, spalten, l.seitenbreite, l.maßstab, l.schriftmaßstab, true, zh);
    if (l.druckNr != stundennachweis)
        return;

    const Stundenfilter& f = l.kontext.stunden;
    QString sql = QStringLiteral("SELECT von, bis, Preis, Kosten FROM Stunden");
    // The periods the working-hours window shows: those of a removed project
    // stay out, also after its row went to a new project.
    QStringList bedingungen{QStringLiteral("gelöscht = false")};
    QList<Wert> parameter;
    if (f.personID) {
        bedingungen << QStringLiteral("PersonalID = ?");
        parameter << *f.personID;
    }
    if (f.projektID) {
        bedingungen << QStringLiteral("ProjektNr = ?");
        parameter << *f.projektID;
    }
    if (f.datumsfilter) {
        // From the first day's start to the end of the last day.
        bedingungen << QStringLiteral("von >= ? And bis <= ?");
        parameter << Wert(f.von) << Wert(f.bis.addDays(1));
    }
    sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY von");

    platform::db::Recordset rs;
    try {
        rs = core::zustand().Datenbank.öffneRecordset(sql, parameter);
    } catch (const DbFehler& f) {
        // Periods that cannot be read: told, the heading row alone.
        platform::dialogs::fehlerMelden(f);
        return;
    }
    const bool rahmen = tabelle.width == 1;
    const double unten = tabelle.top + tabelle.height;  // the first page's table bottom holds on every page
    double y = tabelle.top + zh;
    teilschrift(l.ziel, l.schriftmaßstab, tabelle.ElementID, 4);
    if (rs.eof())
        return;

    // Moves to the next row, on a follow page when it would pass the bottom;
    // false when the drawing ends there.
    const auto nächsteZeile = [&](std::int16_t teil) {
        y += zh;
        if (y + zh > unten) {
            if (!l.folgeseite())
                return false;
            y = l.ziel.y() / l.maßstab + zh;
            // From here on the rows take their left edge and their parts
            // from the follow page's table.
            const auto folge = elementeLesen(l.entwurfID, false);
            if (!folge) {
                l.beendet = l.abgebrochen = true;
                return false;
            }
            for (const Seitenelement& e : *folge)
                if (e.Typ == 200) {
                    tabelle.ElementID = e.ElementID;
                    tabelle.left = e.left;
                    break;
                }
        }
        teilschrift(l.ziel, l.schriftmaßstab, tabelle.ElementID, teil);
        return true;
    };
    const auto zelle = [&](double& x, const Spalte& s, const QString& text, long füllung) {
        const double breite = s.width * l.seitenbreite / 100;
        double zx = x * l.maßstab;
        TabellenzelleDrucken(zx, y * l.maßstab, breite * l.maßstab, zh * l.maßstab, rahmen, text, s.Ausrichtung,
                             l.ziel, füllung);
        x += breite;
    };

    Summen summe;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        if (!nächsteZeile(4))
            return;
        const Wert von = rs.feld(QStringLiteral("von"));
        const Wert bis = rs.feld(QStringLiteral("bis"));
        const double kosten = rs.feld(QStringLiteral("Kosten")).alsDouble();
        const double preis = rs.feld(QStringLiteral("Preis")).alsDouble();
        // A period still open (clocked in, not out) has no hours yet.
        const bool offen = bis.istNull() || von.istNull();
        const std::int64_t sekunden =
            offen ? 0 : std::llround((bis.alsDouble() - von.alsDouble()) * 86400.0);
        const double h = stunden(sekunden);
        const double kostenbetrag = core::währung(double(sekunden) / 3600 * kosten);
        const double preisbetrag = core::währung(double(sekunden) / 3600 * preis);
        const long füllung = teilfarbe(tabelle.ElementID, 4);
        double x = tabelle.left;
        for (const Spalte& s : spalten) {
            QString text;
            switch (s.FeldID) {
            case 1: text = von.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy")); break;
            case 2: text = von.alsDatumZeit().toString(QStringLiteral("hh:mm")); break;
            case 3: text = offen ? QString() : bis.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy")); break;
            case 4: text = offen ? QString() : bis.alsDatumZeit().toString(QStringLiteral("hh:mm")); break;
            case 5:
                text = offen ? QString() : core::betragText(h);
                summe.stunden += h;
                break;
            case 6:
                text = core::betragText(kosten);
                summe.kosten += kostenbetrag;
                break;
            case 7:
                text = core::betragText(preis);
                summe.preis += preisbetrag;
                break;
            case 8: text = offen ? QString() : core::betragText(kostenbetrag); break;
            default: break;
            }
            zelle(x, s, text, füllung);
        }
    }
    if (!nächsteZeile(2))
        return;
    const long füllung = teilfarbe(tabelle.ElementID, 2);
    double x = tabelle.left;
    for (const Spalte& s : spalten) {
        QString text = QStringLiteral(" ");
        switch (s.FeldID) {
        case 1: text = QStringLiteral("Summe"); break;
        case 5: text = core::betragText(summe.stunden); break;
        case 7: text = core::betragText(core::währung(summe.preis)); break;
        case 8: text = core::betragText(core::währung(summe.kosten)); break;
        default: break;
        }
        zelle(x, s, text, füllung);
    }
}

// A drawing whose layout could not be read (told) goes to no printer: false
// on paper, where the document is thrown away.
bool abbrechen(Lauf& l)
{
    if (l.vorschau)
        return true;
    l.ziel.dokumentAbbrechen();
    return false;
}

// The closing elements below the table, then on paper the end of the
// document and its attachments; false when the document did not reach the
// printer.
bool schlussDrucken(Lauf& l)
{
    const Maßstab m{l.maßstab, l.schriftmaßstab, l.seitenbreite};
    const auto elemente = elementeLesen(l.entwurfID, l.ersteSeite);
    if (!elemente) {
        l.abgebrochen = true;
        return abbrechen(l);
    }
    if (!schlusselementeDrucken(l.ziel, *elemente, m, l.entwurfID, l.vorschau, {}, [&] { return l.folgeseite(); }))
        return l.abgebrochen ? abbrechen(l) : true;
    if (l.vorschau)
        return true;
    const bool gedruckt = l.ziel.dokumentBeenden();
    AnlagenDrucken(l.druckNr);
    return gedruckt;
}

} // namespace

bool ArbeitsstundennachweisDrucken(std::int32_t entwurfID, bool ersteSeite, std::int32_t druckNr,
                                   pp::Zeichenziel& ziel, bool vorschau, const Entwurfskontext& kontext)
{
    Lauf l{entwurfID, ersteSeite, druckNr, ziel, vorschau, kontext};
    if (vorschau)
        ziel.löschen();
    const Maßstab m = maßstabEinrichten(ziel);
    l.seitenbreite = m.seitenbreite;
    l.maßstab = m.maßstab;
    l.schriftmaßstab = m.schriftmaßstab;

    // A layout that cannot be read has been told: no page of it.
    std::optional<QList<Seitenelement>> gelesen = elementeLesen(entwurfID, ersteSeite);
    if (gelesen && gelesen->isEmpty() && StandarddruckAnlegen(entwurfID))
        gelesen = elementeLesen(entwurfID, ersteSeite);
    if (!gelesen)
        return vorschau;
    const QList<Seitenelement> elemente = *gelesen;

    for (const Seitenelement& e : elemente) {
        if (e.Typ > 200)
            break;
        switch (e.Typ) {
        case 0:
            hintergrundbildZeichnen(ziel, e.Text, e.left * l.maßstab, e.top * l.maßstab, e.width * l.maßstab,
                                    e.height * l.maßstab);
            break;
        case 1: anschriftDrucken(l, e); break;
        case 200:
            tabelleDrucken(l, e);
            if (l.abgebrochen)
                return abbrechen(l);
            if (l.beendet)
                return true;
            break;
        default:
            if ((e.Typ >= 3 && e.Typ <= 11) || e.Typ == 25)
                if (const auto z = zeile(l, e))
                    textelementDrucken(ziel, e, l.maßstab, l.schriftmaßstab, *z);
            break;
        }
    }
    return schlussDrucken(l);
}

} // namespace print
