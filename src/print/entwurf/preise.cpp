// The priced table of invoices, quotations, confirmations and dry-hire
// contracts: the order's undeleted positions area by area (areas by name,
// an area without a row last and without heading), in each area the
// articles, sub-hired systems, systems with transport and staff, then the
// price-list, manual and project lines; each area closed by its subtotal.
//
// The positions and their amounts come from the shared reader of an order's
// priced positions (data/preispositionen.h), as the calculation window takes
// them: a missing article, kit, offer or group row leaves the row in place
// (its group sorts after the named ones), so that the document's sums are
// the calculation's.
#include "print/entwurf/preise.h"

#include "print/entwurf/lauf.h"

#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/nachschlagen.h"
#include "data/preispositionen.h"
#include "platform/dialogs/fehlermeldung.h"

#include <algorithm>

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

// The kind of row of a position by its block: sales print among the rental
// articles by their group.
Zeilenart zeilenart(int block)
{
    switch (block) {
    case 2: return Zeilenart::Fremdsystem;
    case 3: return Zeilenart::System;
    case 4: return Zeilenart::Preisliste;
    default: return Zeilenart::Artikel;
    }
}

bool vorher(const Preiszeile& a, const Preiszeile& b)
{
    if (a.art != b.art)
        return a.art < b.art;
    if (a.art == Zeilenart::Artikel) {
        // Rental and sale groups together by name, rows without a group last.
        if (a.gruppe.istNull() != b.gruppe.istNull())
            return b.gruppe.istNull();
        if (int v = data::textVergleich(a.gruppe, b.gruppe))
            return v < 0;
    }
    if (a.art == Zeilenart::Preisliste && a.herkunft != b.herkunft)
        return a.herkunft < b.herkunft;
    if (int v = data::textVergleich(a.rechnungstext, b.rechnungstext))
        return v < 0;
    return zahl(a.datum) < zahl(b.datum);
}

bool gleicherBereich(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull())
        return a.istNull() && b.istNull();
    return a.alsGanzzahl() == b.alsGanzzahl();
}

} // namespace

Preistabelle preistabelleLesen(std::int32_t auftragNr, double gesamtpreis)
{
    Preistabelle t;
    t.gesamtpreis = gesamtpreis;
    if (auftragNr <= 0)
        return t;
    std::vector<data::Preisposition> positionen;
    try {
        positionen = data::preispositionenLesen(auftragNr);
    } catch (const DbFehler& f) {
        // An order that cannot be read prints no rows: told, and marked so
        // that no invoice takes a number for a sum it could not read.
        platform::dialogs::fehlerMelden(f);
        Preistabelle leer{gesamtpreis, {}, {}, 0};
        leer.gelesen = false;
        return leer;
    }
    t.steuern = data::steuersummen(positionen);
    for (const data::Preisposition& p : positionen) {
        if (t.bereiche.isEmpty() || !gleicherBereich(t.bereiche.back().bereichID, p.bereichID)) {
            Preisbereich neu;
            neu.bereichID = p.bereichID;
            neu.name = p.bereich;
            t.bereiche.push_back(neu);
        }
        Preisbereich& bereich = t.bereiche.back();
        if (zahl(p.preis) > 0)
            bereich.mitPreis = true;
        if (!p.gedruckt())
            continue;
        Preiszeile z;
        z.art = zeilenart(p.block);
        z.detaillID = p.detaillID;
        z.herkunft = p.herkunft;
        z.pos = p.pos;
        z.rechnungstext = p.rechnungstext;
        z.anzahl = p.anzahl;
        z.datum = p.datum;
        z.bisDatum = p.bisDatum;
        z.preis = p.preis;
        z.tage = p.tage;
        z.prozent = p.prozent;
        z.rabatt = p.rabatt;
        z.steuer = p.steuer;
        z.gruppe = p.gruppe;
        z.betrag = gesamtpreis == 0 ? p.betrag : 0.0;
        bereich.zeilen.push_back(std::move(z));
    }
    for (Preisbereich& b : t.bereiche)
        std::stable_sort(b.zeilen.begin(), b.zeilen.end(), vorher);
    t.endbetrag = summenblock(t).endbetrag;
    return t;
}

namespace {

QString geld(double w) { return core::betragText(w); }
QString geld(const Wert& w) { return core::betragText(zahl(w)); }
QString tagMonat(const Wert& w)
{
    return w.istNull() ? QString() : w.alsDatumZeit().toString(QStringLiteral("dd.MM."));
}

QString steuertext(const Wert& steuer)
{
    if (steuer.istNull())
        return {};
    const double code = steuer.alsDouble();
    if (code == 0)
        return QStringLiteral("0 %");
    if (code == 1)
        return core::zahltext(core::zustand().ErmäßigterSteuersatz) + QStringLiteral(" %");
    if (code == 2)
        return core::zahltext(core::zustand().Mehrwertsteuersatz) + QStringLiteral(" %");
    return {};
}

// The text of a row's cell by the column's field; an unknown field gives an
// empty cell.
QString zelltext(const Preiszeile& z, int feldID, bool pauschal)
{
    const QString blank = QStringLiteral(" ");
    switch (feldID) {
    case 0: return z.pos.istNull() || z.pos.alsText().isEmpty() ? blank : z.pos.alsText();
    case 1: return core::zahltext(zahl(z.anzahl));
    case 2: return z.rechnungstext.istNull() ? QString() : z.rechnungstext.alsText();
    case 3: return tagMonat(z.datum);
    case 4:
        // Sales have no end date; a sub-hired system always shows it.
        if (z.art == Zeilenart::Artikel && z.herkunft >= 21)
            return {};
        return tagMonat(z.bisDatum);
    case 5:
        return core::betragText(zahl(z.tage),
                                z.art == Zeilenart::Fremdsystem || z.art == Zeilenart::Preisliste ? 1 : 2);
    case 6: return pauschal ? blank : geld(z.preis);
    case 7: return pauschal ? blank : geld(z.prozent);
    case 8: return pauschal ? blank : geld(zahl(z.rabatt) * zahl(z.anzahl) * zahl(z.tage));
    case 9: return pauschal ? blank : geld(z.betrag);
    case 10: return steuertext(z.steuer);
    default: return {};
    }
}

// The component lines of a system: the caption of the design's component
// part and what the system's dispatch rows hold; empty when they hold no
// article or kit.
QString komponenten(const Lauf& l, const Preiszeile& z)
{
    QString inhalt;
    try {
        inhalt = data::GetLadelistenInhalt(z.detaillID);
    } catch (const DbFehler&) {
        return {};
    }
    if (inhalt.isEmpty())
        return {};
    QString überschrift;
    try {
        überschrift = data::GetKomponentenüberschrift(l.entwurfID);
    } catch (const DbFehler&) {
        // Passed over: the list stands without its caption.
    }
    return überschrift + QStringLiteral(" ") + inhalt;
}

} // namespace

void preistabelleDrucken(Tabelle& t)
{
    Lauf& l = t.l;
    const Preistabelle& p = *l.preise;
    const bool pauschal = p.gesamtpreis != 0;
    t.kopfzeile();
    if (p.bereiche.isEmpty())
        return;  // no position: the heading row alone

    double bereichssumme = 0;
    const auto zwischensumme = [&] {
        if (bereichssumme > 0 && !pauschal) {
            t.zeile(1, t.zeilenhöhe, summenzellen(t, false, QStringLiteral("Zwischensumme"), geld(bereichssumme)));
            bereichssumme = 0;
        }
    };
    for (const Preisbereich& b : p.bereiche) {
        zwischensumme();
        if (!t.platz(2 * t.zeilenhöhe))
            return;
        if (b.mitPreis && !b.name.istNull() && b.bereichID.alsGanzzahl() > 0) {
            double x = t.element.left;
            Spalte ganz;
            ganz.width = t.tabellenbreite() * 100 / l.seitenbreite;
            ganz.Ausrichtung = 0;
            t.zelle(x, ganz, t.zeilenhöhe, data::GetBereichsname(b.bereichID.alsInt()), 1);
        }
        t.y += t.zeilenhöhe;

        for (const Preiszeile& z : b.zeilen) {
            const QString text = zelltext(z, 2, pauschal);
            double höhe = t.zeilenhöheFür(text, 4);
            QString zweiter;
            // The component lines of a system, where the table in force
            // asks for them.
            if (z.art == Zeilenart::System && z.herkunft == 3 && t.element.Text == QStringLiteral("Ja")) {
                zweiter = komponenten(l, z);
                if (!zweiter.isEmpty()) {
                    if (const Spalte* textspalte = t.spalte(2)) {
                        l.teilschrift(t.element.ElementID, 0);
                        const int m = GetZeilenanzahl(zweiter, t.breite(*textspalte) * l.maßstab, l.ziel);
                        höhe += m * l.ziel.texthöhe(QStringLiteral("A")) / l.maßstab;
                    }
                }
            }
            if (!t.platz(höhe))
                return;
            QStringList zellen;
            for (const Spalte& s : t.spalten)
                zellen << zelltext(z, s.FeldID, pauschal);
            t.zeile(4, höhe, zellen, zweiter);
            bereichssumme = core::währung(bereichssumme + z.betrag);
        }
    }
    summenDrucken(t, bereichssumme);
}

} // namespace print::lauf
