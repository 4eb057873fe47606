#include "purchasing/wareneingang_steuer.h"

#include "core/geld.h"

#include <cmath>
#include <map>
#include <utility>

namespace purchasing {

using platform::db::Wert;

QList<Korbzeile> korbLesen(platform::db::Verbindung& db, std::int32_t personalID)
{
    QList<Korbzeile> zeilen;
    auto rs = db.öffneRecordset(
        QStringLiteral("SELECT ID, ArtikelID, AngebotID, Anzahl, Länge, Breite, Höhe, Preis, [Steuer%], LieferantID, "
                       "BestellID, anVerleih, [Text], LieferDatum, RechnungsDatum, Zahlung, Betrag "
                       "FROM Wareneingangskorb WHERE AdressenID = ? ORDER BY ArtikelID, ID"),
        {Wert(personalID)});
    // A dimension the line does not hold counts as 1, as the lines store it.
    auto maß = [](const Wert& w) { return w.istNull() ? 1.0 : w.alsDouble(); };
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        Korbzeile z;
        z.id = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        z.artikelID = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        z.angebotID = static_cast<std::int32_t>(rs.feld(2).alsGanzzahl());
        z.anzahl = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
        z.länge = maß(rs.feld(4));
        z.breite = maß(rs.feld(5));
        z.höhe = maß(rs.feld(6));
        z.preis = rs.feld(7).alsDouble();
        z.steuer = rs.feld(8).alsDouble();
        z.lieferantID = static_cast<std::int32_t>(rs.feld(9).alsGanzzahl());
        z.bestellID = static_cast<std::int32_t>(rs.feld(10).alsGanzzahl());
        z.anVerleih = rs.feld(11).alsBool();
        z.text = rs.feld(12).alsText();
        z.lieferDatum = rs.feld(13).alsDatumZeit();
        z.rechnungsDatum = rs.feld(14).alsDatumZeit();
        z.zahlung = rs.feld(15).istNull() ? -1 : static_cast<std::int32_t>(rs.feld(15).alsGanzzahl());
        z.betrag = rs.feld(16).alsDouble();
        zeilen.append(std::move(z));
    }
    return zeilen;
}

int satzart(double steuer, double ermäßigterSatz, double vollerSatz)
{
    // Steuer% is stored in single precision: 7 and 19 come back exactly,
    // 7.5 as well; a rate is the same when it agrees to the hundredth.
    auto gleich = [](double a, double b) { return std::fabs(a - b) < 0.005; };
    if (gleich(steuer, 0)) return 0;
    if (gleich(steuer, ermäßigterSatz)) return 1;
    if (gleich(steuer, vollerSatz)) return 2;
    return 0;
}

double Korbrechnung::steuer() const { return core::währung(steuerErmäßigt + steuerVoll); }

double Korbrechnung::mitKosten(const Korbzeile& z) const
{
    const double a = core::währung(z.nettowert());
    return core::währung(a + core::währung(a * c));
}

double Korbrechnung::stückpreisMitKosten(const Korbzeile& z) const
{
    const double q = z.menge();
    return q == 0 ? 0 : core::währung(mitKosten(z) / q);
}

Korbrechnung korbRechnen(const QList<Korbzeile>& zeilen, double ermäßigterSatz, double vollerSatz,
                         const std::function<QString(std::int32_t)>& suchname)
{
    Korbrechnung r;
    double kosten[3] = {0, 0, 0};   // cost lines by kind of rate, shared out when 0 %, reduced or standard
    double waren[3] = {0, 0, 0};    // goods by kind of rate
    for (const Korbzeile& z : zeilen) {
        const int art = satzart(z.steuer, ermäßigterSatz, vollerSatz);
        const bool nullProzent = std::fabs(z.steuer) < 0.005;
        if (z.istKosten()) {
            // A cost line at another rate takes no share and no tax.
            if (art > 0 || nullProzent) kosten[art] = core::währung(kosten[art] + z.preis);
        } else {
            const double wert = z.nettowert();
            (z.anVerleih ? r.V : r.W) += wert;
            waren[art] += wert;
        }
    }
    r.K = core::währung(core::währung(kosten[0] + kosten[1]) + kosten[2]);
    r.c = r.V + r.W > 0 ? r.K / (r.V + r.W) : 0;
    r.basisErmäßigt = core::währung(kosten[1] + core::währung(waren[1]));
    r.basisVoll = core::währung(kosten[2] + core::währung(waren[2]));
    r.steuerErmäßigt = core::anzeigeRunden(r.basisErmäßigt * ermäßigterSatz / 100);
    r.steuerVoll = core::anzeigeRunden(r.basisVoll * vollerSatz / 100);

    auto soll = [&](long konto, const QString& name, double betrag) {
        Vorschauzeile v;
        v.konto = konto;
        v.name = name;
        v.mitSoll = true;
        v.soll = betrag;
        r.vorschau.append(v);
    };
    auto haben = [&](long konto, const QString& name, double betrag) {
        Vorschauzeile v;
        v.konto = konto;
        v.name = name;
        v.mitHaben = true;
        v.haben = betrag;
        r.vorschau.append(v);
    };
    if (r.V > 0) soll(400, QStringLiteral("Betriebsausstattung"), core::währung(r.V + r.V * r.c));
    if (r.W > 0) soll(3970, QStringLiteral("Bestand Waren"), core::währung(r.W + r.W * r.c));
    if (r.basisErmäßigt > 0) soll(1570, QStringLiteral("Anrechenbare Vorsteuer 7%"), r.steuerErmäßigt);
    if (r.basisVoll > 0) soll(1571, QStringLiteral("Anrechenbare Vorsteuer 19%"), r.steuerVoll);

    double kasse = 0;
    // Invoice lines by supplier, then by rate, as they sort.
    std::map<std::pair<std::int32_t, double>, double> rechnungen;
    for (const Korbzeile& z : zeilen) {
        if (z.zahlung == 0)
            kasse = core::währung(kasse + z.betrag);
        else if (z.zahlung == 1)
            rechnungen[{z.lieferantID, z.steuer}] += z.nettowert();
    }
    r.kasse = kasse;
    if (kasse > 0) haben(1000, QStringLiteral("Kasse"), kasse);
    for (const auto& [schlüssel, netto] : rechnungen) {
        const auto& [lieferant, steuer] = schlüssel;
        double brutto = 0;
        switch (satzart(steuer, ermäßigterSatz, vollerSatz)) {
        case 1: brutto = core::währung(netto * (1 + ermäßigterSatz / 100)); break;
        case 2: brutto = core::währung(netto * (1 + vollerSatz / 100)); break;
        default: brutto = std::fabs(steuer) < 0.005 ? core::währung(netto) : 0; break;
        }
        if (brutto > 0) haben(70000 + lieferant, suchname(lieferant), brutto);
    }
    return r;
}

} // namespace purchasing
