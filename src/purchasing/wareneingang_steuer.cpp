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

double Korbzeile::betragZeile() const { return core::anzeigeRunden(istKosten() ? preis : nettowert()); }

double Korbrechnung::netto() const
{
    double n = 0;
    for (const Vorschauzeile& v : vorschau)
        if (v.mitSoll && (v.konto == 400 || v.konto == 3970)) n = core::währung(n + v.soll);
    return n;
}

double Korbrechnung::steuer() const { return core::währung(steuerErmäßigt + steuerVoll); }

double Korbrechnung::mitKosten(const Korbzeile& z) const
{
    const double a = z.betragZeile();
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
    // Which rate a line carries: 0, 1 or 2 as satzart, -1 a rate the receipt does not know.
    auto code = [&](const Korbzeile& z) {
        const int art = satzart(z.steuer, ermäßigterSatz, vollerSatz);
        return art == 0 && std::fabs(z.steuer) >= 0.005 ? -1 : art;
    };
    double basis[3] = {0, 0, 0};
    const Korbzeile* erste = nullptr;   // the first article line decides the account of lines without payment
    for (const Korbzeile& z : zeilen) {
        const int art = code(z);
        if (art < 0) continue;
        const double betrag = z.betragZeile();
        if (z.istKosten()) {
            r.K = core::währung(r.K + betrag);
        } else {
            double& ziel = z.anVerleih ? r.V : r.W;
            ziel = core::währung(ziel + betrag);
            if (!erste || z.id < erste->id) erste = &z;
        }
        basis[art] = core::währung(basis[art] + betrag);
    }
    r.c = r.V + r.W > 0 ? r.K / (r.V + r.W) : 0;
    r.basisErmäßigt = basis[1];
    r.basisVoll = basis[2];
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
    // The costs are shared out over both stocks to the cent; the sale stock takes what is left.
    const double mitKostenGesamt = r.V + r.W > 0 ? core::währung(core::währung(r.V + r.W) + r.K) : 0;
    const double mitKostenV = r.V > 0 ? (r.W > 0 ? core::anzeigeRunden(r.V + r.V * r.c) : mitKostenGesamt) : 0;
    if (r.V > 0) soll(400, QStringLiteral("Betriebsausstattung"), mitKostenV);
    if (r.W > 0) soll(3970, QStringLiteral("Bestand Waren"), core::währung(mitKostenGesamt - mitKostenV));
    if (r.basisErmäßigt > 0) soll(1570, QStringLiteral("Anrechenbare Vorsteuer 7%"), r.steuerErmäßigt);
    if (r.basisVoll > 0) soll(1571, QStringLiteral("Anrechenbare Vorsteuer 19%"), r.steuerVoll);

    // The payments: the cash lines together, then each supplier on invoice by rate, as they sort.
    // Account -1 stands for cash, else the supplier's id.
    auto konto = [](std::int32_t zahlung, std::int32_t lieferant) { return zahlung == 0 ? std::int32_t{-1} : lieferant; };
    std::map<std::pair<std::int32_t, int>, double> zahlungen;   // (account, rate) -> net
    for (const Korbzeile& z : zeilen) {
        const int art = code(z);
        if (art < 0) continue;
        std::int32_t k = 0;
        if (z.zahlung == 0 || z.zahlung == 1) k = konto(z.zahlung, z.lieferantID);
        else if (erste) k = konto(erste->zahlung, erste->lieferantID);
        else continue;   // a cost line without payment in a basket without goods is paid by nobody yet
        auto& n = zahlungen[{k, art}];
        n = core::währung(n + z.betragZeile());
    }
    // Each rate's tax over its payments: each its own share to the cent, the last the rest.
    std::map<std::pair<std::int32_t, int>, double> brutto;
    for (int art = 0; art < 3; ++art) {
        const double satz = art == 1 ? ermäßigterSatz : art == 2 ? vollerSatz : 0;
        const double steuer = art == 1 ? r.steuerErmäßigt : art == 2 ? r.steuerVoll : 0;
        double verteilt = 0;
        const std::pair<std::int32_t, int>* letzte = nullptr;
        for (const auto& [schlüssel, netto] : zahlungen) {
            if (schlüssel.second != art) continue;
            const double anteil = core::anzeigeRunden(netto * satz / 100);
            brutto[schlüssel] = core::währung(netto + anteil);
            verteilt = core::währung(verteilt + anteil);
            letzte = &schlüssel;
        }
        if (letzte) brutto[*letzte] = core::währung(brutto[*letzte] + steuer - verteilt);
    }
    double kasse = 0;
    for (const auto& [schlüssel, betrag] : brutto)
        if (schlüssel.first == -1) kasse = core::währung(kasse + betrag);
    r.kasse = kasse;
    if (kasse > 0) haben(1000, QStringLiteral("Kasse"), kasse);
    for (const auto& [schlüssel, betrag] : brutto)
        if (schlüssel.first != -1 && betrag > 0) haben(70000 + schlüssel.first, suchname(schlüssel.first), betrag);
    return r;
}

} // namespace purchasing
