// The page elements of a designed document: background picture, address
// block, salutation, the one-line text elements, wrapped free texts and the
// article table, in the order of their Typ.
#include "print/entwurf/lauf.h"

#include "print/entwurf/dateien.h"

#include "core/zustand.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"

#include <QDateTime>

namespace print::lauf {

namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

// Document numbers whose address block and salutation do not follow the usual addressee;
// anschriftquelle and anredeDrucken both test for them.
constexpr std::int32_t einkauf = 15;
constexpr std::int32_t storno = 16;

QString tag(const QDateTime& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString tag(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// A look-up of the element line; what cannot be read gives an empty part.
template <typename F>
QString oderLeer(F&& lesen)
{
    // Only database errors become an empty part; any other exception passes through to the caller.
    try {
        return lesen();
    } catch (const DbFehler&) {
        return {};
    }
}

// The addressee of the address block and the salutation.
Anschriftquelle anschriftquelle(const Lauf& l)
{
    using Q = Anschriftquelle;
    // On paper these two documents are addressed to the supplier, in the preview to the context's
    // AdressenID. Every other document takes the addressee that the context already carries.
    if (l.druckNr == einkauf || l.druckNr == storno)
        return l.vorschau ? Q{Q::Tabelle::Adressen, l.kontext.AdressenID} : Q{Q::Tabelle::Adressen, l.kontext.LieferantID};
    return l.kontext.empfänger;
}

void anschriftDrucken(Lauf& l, const Seitenelement& e)
{
    intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
    // Without an address the whole block is left out, including the element's own text that would
    // head it.
    const auto a = intern::anschriftLesen(anschriftquelle(l));
    if (!a)
        return;
    const auto t = [](const Wert& w) { return w.istNull() ? QString() : w.alsText(); };
    const QString b = QStringLiteral(" ");
    QStringList zeilen;
    if (!e.Text.isEmpty())
        zeilen << e.Text;
    // These four lines are printed even when their fields are null, so the block keeps its height:
    // a missing Vorname leaves a blank before the Name. Only the country line is dropped when
    // null.
    zeilen << t(a->Firma) << t(a->Vorname) + b + t(a->Name) << t(a->Straße) + b + t(a->Hausnr)
           << t(a->PLZ) + b + t(a->Ort);
    if (!a->Land.istNull())
        zeilen << a->Land.alsText();
    // The height is set once because drucke() moves on to the next line; the left edge has to be
    // set again for each line.
    l.ziel.setzeY(e.top * l.maßstab);
    for (const QString& z : zeilen) {
        l.ziel.setzeX(e.left * l.maßstab);
        l.ziel.drucke(z);
    }
}

void anredeDrucken(Lauf& l, const Seitenelement& e)
{
    intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
    const std::int32_t adresse =
        l.druckNr == einkauf || l.druckNr == storno ? l.kontext.LieferantID : l.kontext.AdressenID;
    const QString briefanrede = oderLeer([&] { return data::GetBriefanrede(adresse); });
    // For this element e.width is no measure: it is cast to int and passed as the alignment code,
    // so it is not scaled by maßstab.
    l.ziel.setzeY(e.top * l.maßstab);
    // Each line is placed by its own width.
    ausgerichtetDrucken(l.ziel, e.left * l.maßstab, static_cast<int>(e.width), briefanrede);
    // The preview shows the element's own text where a print shows the salutation held in the run.
    ausgerichtetDrucken(l.ziel, e.left * l.maßstab, static_cast<int>(e.width), l.vorschau ? e.Text : l.anrede);
}

// The line of a text element; no value for a Typ that draws nothing.
std::optional<QString> textzeile(const Lauf& l, const Seitenelement& e)
{
    const Entwurfskontext& k = l.kontext;
    const QString t = e.Text;
    const QString b = QStringLiteral(" ");
    // Most cases put the element's text, a blank and the value together. A Typ added here must
    // also be let through by the condition in the default branch of elementeDrucken, or it is
    // never asked for.
    switch (e.Typ) {
    case 3: return t;
    case 4: return t + b + (k.AuftragNr > 0 ? QString::number(k.AuftragNr) : QString());
    case 5: return t + b + intern::sachbearbeiter(k.AuftragNr);
    case 6: return t + b + intern::packer(k.AuftragNr);
    case 7:
        // Typ 7 depends on the document: 17 shows the start date, 18 a year, all others the
        // present date and time.
        if (l.druckNr == 17)
            return t + b + tag(k.vonDatum);
        if (l.druckNr == 18) {
            if (l.vorschau)
                return t + b + core::zahltext(QDate::currentDate().year());
            bool zahl = false;
            // The year comes as text: " 2024 " is read as 2024, while "abc" leaves only the label
            // and a blank.
            const double jahr = k.Jahr.trimmed().toDouble(&zahl);
            return t + b + (zahl ? core::zahltext(jahr) : QString());
        }
        return t + b + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case 8: return t + b + tag(k.bisDatum);
    case 9:
        // The preview takes the number from ersteSeite and does not ask the target for its page.
        if (l.vorschau)
            return t + (l.ersteSeite ? QStringLiteral("1") : QStringLiteral("2"));
        return t + core::zahltext(l.ziel.seite());
    case 10:
        // Document 0 shows the stored invoice date of the order, empty when it cannot be read; the
        // others show today's date.
        if (l.druckNr == 0)
            return intern::mitDatum(t, oderLeer([&] { return tag(data::GetRechnungsdatum(k.AuftragNr)); }), b);
        return intern::mitDatum(t, tag(QDate::currentDate()), b);
    case 11:
        // Here the element's own text is replaced, not extended.
        if (l.druckNr == 19)
            return QStringLiteral(" Projekt-Nr.: ") + QString::number(k.ProjektID) + QStringLiteral(" Projekt: ")
                   + k.Projektname.trimmed();
        return t + b + k.VTitel;
    case 23:
        if (l.vorschau)
            return t + QStringLiteral("524");
        return t + b + oderLeer([&] { return data::GetLieferantenNr(k.LieferantID); });
    case 25: return t + b + k.Abholer.trimmed();
    case 27: return t + oderLeer([&] { return data::GetRechnungsnummer(k.AuftragNr); });
    default: return std::nullopt;
    }
}

} // namespace

// Draws the elements of the current page one after the other, so a later one lies over an earlier
// one. The table may run over several pages before the elements behind it get their turn.
void elementeDrucken(Lauf& l)
{
    // The list is taken as it stands: a page break inside the table replaces
    // it with the follow page's elements, which the follow page has drawn.
    const QList<Seitenelement> elemente = l.elemente;
    for (const Seitenelement& e : elemente) {
        // This leaves the loop, not just the element, and so relies on the list being sorted by
        // Typ: anything behind the first Typ above 200 is not looked at.
        if (e.Typ > 200)
            break;
        switch (e.Typ) {
        case 0:
            if (l.grafik)
                hintergrundbildZeichnen(l.ziel, e.Text, e.left * l.maßstab, e.top * l.maßstab, e.width * l.maßstab,
                                        e.height * l.maßstab);
            break;
        case 1: anschriftDrucken(l, e); break;
        case 12: anredeDrucken(l, e); break;
        case 26:
        case 28:
            intern::elementschrift(l.ziel, l.schriftmaßstab, e.ElementID);
            l.ziel.setzeY(e.top * l.maßstab);
            // The result is not used: a free text that wraps to more than 100 lines is left out
            // and the page goes on.
            TextUmbrechen(l.ziel, e.left * l.maßstab, e.width * l.maßstab, e.Text);
            break;
        case 200:
            tabelleDrucken(l, e);
            // Once the table has ended the run, nothing more may be drawn, so the remaining
            // elements are dropped.
            if (l.beendet)
                return;
            break;
        default:
            if ((e.Typ >= 3 && e.Typ <= 11) || e.Typ == 23 || e.Typ == 25 || e.Typ == 27)
                if (const auto z = textzeile(l, e))
                    intern::textelementDrucken(l.ziel, e, l.maßstab, l.schriftmaßstab, *z);
            break;
        }
    }
}

} // namespace print::lauf
