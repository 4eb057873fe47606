#include "purchasing/wareneingang/steuer.h"

#include "core/geld.h"

#include <cmath>
#include <map>
#include <tuple>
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

bool satzBekannt(double steuer, double ermäßigterSatz, double vollerSatz)
{
    return satzart(steuer, ermäßigterSatz, vollerSatz) != 0 || std::fabs(steuer) < 0.005;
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
        return satzBekannt(z.steuer, ermäßigterSatz, vollerSatz) ? satzart(z.steuer, ermäßigterSatz, vollerSatz) : -1;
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
    // The invoices: each payee's lines at one rate are one invoice, its tax that net at the rate to
    // the cent. A line without a payment mode is paid as the goods are: on its payee's invoice when
    // it names one, else on the goods supplier's with the goods; cash lines are grouped by their
    // payee as well and summed into the cash row. The key is (cash, payee, rate); a cost line
    // without payment in a basket without goods is paid by nobody yet (payee -1): its tax counts,
    // it has no payment row.
    struct Rechnung {
        double netto = 0;
        double steuer = 0;
    };
    std::map<std::tuple<bool, std::int32_t, int>, Rechnung> rechnungen;
    for (const Korbzeile& z : zeilen) {
        const int art = code(z);
        if (art < 0) continue;
        bool bar = false;
        std::int32_t zahler = -1;
        if (z.zahlung == 0 || z.zahlung == 1) {
            bar = z.zahlung == 0;
            zahler = z.lieferantID;
        } else if (erste) {
            bar = erste->zahlung == 0;
            zahler = z.lieferantID > 0 ? z.lieferantID : erste->lieferantID;
        }
        Rechnung& n = rechnungen[{bar, zahler, art}];
        n.netto = core::währung(n.netto + z.betragZeile());
    }
    double steuer[3] = {0, 0, 0};
    for (auto& [schlüssel, rechnung] : rechnungen) {
        const int art = std::get<2>(schlüssel);
        const double satz = art == 1 ? ermäßigterSatz : art == 2 ? vollerSatz : 0;
        rechnung.steuer = core::anzeigeRunden(rechnung.netto * satz / 100);
        steuer[art] = core::währung(steuer[art] + rechnung.steuer);
    }
    r.steuerErmäßigt = steuer[1];
    r.steuerVoll = steuer[2];

    // The costs are shared out over both stocks to the cent; the sale stock takes what is left.
    const double mitKostenGesamt = r.V + r.W > 0 ? core::währung(core::währung(r.V + r.W) + r.K) : 0;
    const double mitKostenV = r.V > 0 ? (r.W > 0 ? core::anzeigeRunden(r.V + r.V * r.c) : mitKostenGesamt) : 0;
    if (r.V > 0) soll(400, QStringLiteral("Betriebsausstattung"), mitKostenV);
    if (r.W > 0) soll(3970, QStringLiteral("Bestand Waren"), core::währung(mitKostenGesamt - mitKostenV));
    if (r.basisErmäßigt > 0) soll(1570, QStringLiteral("Anrechenbare Vorsteuer 7%"), r.steuerErmäßigt);
    if (r.basisVoll > 0) soll(1571, QStringLiteral("Anrechenbare Vorsteuer 19%"), r.steuerVoll);

    // The payments: the cash invoices together, then each supplier on invoice by rate, as they sort.
    double kasse = 0;
    for (const auto& [schlüssel, rechnung] : rechnungen)
        if (std::get<0>(schlüssel) && std::get<1>(schlüssel) >= 0)
            kasse = core::währung(kasse + rechnung.netto + rechnung.steuer);
    r.kasse = kasse;
    if (kasse > 0) haben(1000, QStringLiteral("Kasse"), kasse);
    for (const auto& [schlüssel, rechnung] : rechnungen) {
        const auto& [bar, zahler, art] = schlüssel;
        const double betrag = core::währung(rechnung.netto + rechnung.steuer);
        if (!bar && zahler >= 0 && betrag > 0) haben(70000 + zahler, suchname(zahler), betrag);
    }
    return r;
}

} // namespace purchasing
