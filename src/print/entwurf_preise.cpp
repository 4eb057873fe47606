// The priced table of invoices, quotations, confirmations and dry-hire
// contracts: the order's undeleted positions area by area (areas by name,
// an area without a row last and without heading), in each area the
// articles, sub-hired systems, systems with transport and staff, then the
// price-list, manual and project lines; each area closed by its subtotal.
//
// Every position the calculation window counts is printed: a missing
// article, kit, offer or group row leaves the row in place (its group sorts
// after the named ones), so that the document's sums are the calculation's.
#include "print/entwurf_preise.h"

#include "print/entwurf_lauf.h"

#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/nachschlagen.h"
#include "platform/db/dialekt.h"

#include <algorithm>
#include <optional>

namespace print::lauf {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

double zahl(const Wert& w) { return w.istNull() ? 0.0 : w.alsDouble(); }

// Texts in the engine's order, Null first.
int vergleich(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull())
        return int(!a.istNull()) - int(!b.istNull());
    return platform::db::dialekt::vergleiche(a.alsText(), b.alsText());
}

// The kind of row of a position, or none for the kinds no priced document
// lists (nor the calculation counts).
std::optional<Zeilenart> zeilenart(int herkunft, const Wert& angebotsart, const Wert& preis)
{
    const double p = zahl(preis);
    switch (herkunft) {
    case 1:
    case 2:
    case 24:
        if (p == 0)
            return std::nullopt;
        return Zeilenart::Artikel;
    case 7:
        if (p == 0)
            return std::nullopt;
        // An offer of a system is a sub-hired system; any other offer (also
        // one whose row is missing) an article row.
        return !angebotsart.istNull() && angebotsart.alsInt() == 3 ? Zeilenart::Fremdsystem : Zeilenart::Artikel;
    case 22:
    case 23: return Zeilenart::Artikel;  // sale articles print whatever their price
    case 3:
    case 4:
    case 5:
        if (p == 0)
            return std::nullopt;
        return Zeilenart::System;
    case 0:
    case 6:
    case 29:
    case 30:
        if (p == 0)
            return std::nullopt;
        return Zeilenart::Preisliste;
    default: return std::nullopt;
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
        if (int v = vergleich(a.gruppe, b.gruppe))
            return v < 0;
    }
    if (a.art == Zeilenart::Preisliste && a.herkunft != b.herkunft)
        return a.herkunft < b.herkunft;
    if (int v = vergleich(a.rechnungstext, b.rechnungstext))
        return v < 0;
    return zahl(a.datum) < zahl(b.datum);
}

bool bereichVorher(const Preisbereich& a, const Preisbereich& b)
{
    if (a.name.istNull() != b.name.istNull())
        return b.name.istNull();
    if (int v = vergleich(a.name, b.name))
        return v < 0;
    const long long ia = a.bereichID.istNull() ? -1 : a.bereichID.alsGanzzahl();
    const long long ib = b.bereichID.istNull() ? -1 : b.bereichID.alsGanzzahl();
    return ia < ib;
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
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(QStringLiteral(
            "SELECT d.DetaillID, d.HerkunftID, d.Pos, d.Rechnungstext, d.Anzahl, d.Datum, d.bisDatum, d.Preis, "
            "d.Tage, d.[Rabatt%], d.Rabatt, d.Steuer, d.BereichID, b.Bereich, z.HerkunftID, "
            "Nz(g.Artikelgruppe, e.Artikelgruppe) "
            "FROM ((((((((Auftragsdetaills AS d LEFT JOIN Bereiche AS b ON b.BereichID = d.BereichID) "
            "LEFT JOIN ArtikelBezeichnungen AS a1 ON (a1.ArtikelBezeichnungID = d.ArtikelID "
            "AND (d.HerkunftID = 1 OR d.HerkunftID = 24))) "
            "LEFT JOIN KombiArtikel AS k1 ON (k1.KombiArtikelID = d.ArtikelID AND d.HerkunftID = 2)) "
            "LEFT JOIN ZugAngebote AS z ON (z.AngebotID = d.ArtikelID AND d.HerkunftID = 7)) "
            "LEFT JOIN ArtikelBezeichnungen AS a2 ON (a2.ArtikelBezeichnungID = z.ArtikelbezeichnungID "
            "AND z.HerkunftID = 1)) "
            "LEFT JOIN KombiArtikel AS k2 ON (k2.KombiArtikelID = z.ArtikelbezeichnungID AND z.HerkunftID = 2)) "
            "LEFT JOIN Artikelgruppen AS g ON g.ArtikelgruppenID = "
            "Nz(a1.ArtikelgruppenID, Nz(k1.ArtikelgruppenID, Nz(a2.ArtikelgruppenID, k2.ArtikelgruppenID)))) "
            "LEFT JOIN Artikel AS v ON (v.ArtikelID = d.ArtikelID AND d.HerkunftID = 22)) "
            "LEFT JOIN ArtikelgruppenEinkauf AS e ON e.ArtikelgruppenID = v.ArtikelgruppenID "
            "WHERE d.AuftragID = ? AND d.gelöscht = False"),
            {auftragNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert bereichID = rs.feld(12);
            auto bereich = std::find_if(t.bereiche.begin(), t.bereiche.end(), [&](const Preisbereich& b) {
                return gleicherBereich(b.bereichID, bereichID);
            });
            if (bereich == t.bereiche.end()) {
                Preisbereich neu;
                neu.bereichID = bereichID;
                neu.name = rs.feld(13);
                t.bereiche.push_back(neu);
                bereich = t.bereiche.end() - 1;
            }
            const Wert preis = rs.feld(7);
            if (zahl(preis) > 0)
                bereich->mitPreis = true;
            const int herkunft = rs.feld(1).istNull() ? -1 : rs.feld(1).alsInt();
            const auto art = zeilenart(herkunft, rs.feld(14), preis);
            if (!art)
                continue;
            Preiszeile z;
            z.art = *art;
            z.detaillID = rs.feld(0).alsInt();
            z.herkunft = herkunft;
            z.pos = rs.feld(2);
            z.rechnungstext = rs.feld(3);
            z.anzahl = rs.feld(4);
            z.datum = rs.feld(5);
            z.bisDatum = rs.feld(6);
            z.preis = preis;
            z.tage = rs.feld(8);
            z.prozent = rs.feld(9);
            z.rabatt = rs.feld(10);
            z.steuer = rs.feld(11);
            z.gruppe = rs.feld(15);
            if (gesamtpreis == 0) {
                // As the calculation window works it out.
                const double menge = zahl(z.anzahl) * zahl(z.tage);
                z.betrag = core::währung(zahl(z.preis) * menge - zahl(z.rabatt) * menge);
            }
            t.steuern.hinzufügen(z.steuer.istNull() ? 2 : z.steuer.alsDouble(), z.betrag);
            bereich->zeilen.push_back(std::move(z));
        }
    } catch (const DbFehler&) {
        // Passed over: an order that cannot be read prints no rows.
        return Preistabelle{gesamtpreis, {}, {}, 0};
    }
    std::stable_sort(t.bereiche.begin(), t.bereiche.end(), bereichVorher);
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
