#pragma once
// The figures of a staff member's receipt basket, worked out once for the
// receipt window's display and accounting preview and for the booking, so
// that what the preview shows is what the booking writes.
//
// Every line counts with its amount to the cent, as its row shows it. Each
// line is taxed at its own rate (Steuer%), goods and costs alike: the reduced
// rate (ErmäßigterSteuersatz) goes to account 1570, the standard rate
// (Mehrwertsteuersatz) to 1571. A basket holds several invoices: the goods
// supplier's and those of the payees of its costs. Each payee's lines at one
// rate are one invoice: the net of its lines and that net's tax to the cent;
// a line without a payment mode is paid as the goods are, on the invoice of
// the payee it names, or of the goods supplier when it names none. Each
// tax row is the sum of its rate's invoice taxes; "Kasse" (1000) the sum of
// the cash invoices' gross; a supplier paid on invoice gets one row per rate,
// the gross of that invoice. So the credit rows add up to the debit rows, and
// each credit is what its payee's paper says. A line at a rate other than
// 0 %, the reduced or the standard rate takes no part in the figures (the
// booking refuses a basket that holds one).
#include "platform/db/datenbank.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace purchasing {

// One line of Wareneingangskorb as the display and the booking read it.
struct Korbzeile {
    std::int32_t id = 0;
    std::int32_t artikelID = 0;      // 0: a procurement-cost line
    std::int32_t angebotID = 0;
    std::int32_t anzahl = 0;
    double länge = 1;
    double breite = 1;
    double höhe = 1;
    double preis = 0;                // per unit; on a cost line its net amount
    double steuer = 0;               // Steuer%
    std::int32_t lieferantID = 0;
    std::int32_t bestellID = 0;
    bool anVerleih = false;
    QString text;
    QDateTime lieferDatum;
    QDateTime rechnungsDatum;
    std::int32_t zahlung = -1;       // 0 cash, 1 on invoice, other: none
    double betrag = 0;               // gross as entered

    bool istKosten() const { return artikelID < 1; }
    bool operator==(const Korbzeile&) const = default;
    // The quantity in the article's unit and its net value.
    double menge() const { return anzahl * länge * breite * höhe; }
    double nettowert() const { return menge() * preis; }
    // The line's amount to the cent: a cost line's net, an article line's net value.
    double betragZeile() const;
};

// The staff member's lines, ordered by ArtikelID (cost lines first), then as
// the table holds them.
QList<Korbzeile> korbLesen(platform::db::Verbindung& db, std::int32_t personalID);

// One row of the accounting preview; a missing Soll or Haben stays empty.
struct Vorschauzeile {
    long konto = 0;
    QString name;
    bool mitSoll = false;
    double soll = 0;
    bool mitHaben = false;
    double haben = 0;
};

// Which of the two rates a line's Steuer% is: 1 the reduced, 2 the standard
// rate, 0 none (0 % or any other rate).
int satzart(double steuer, double ermäßigterSatz, double vollerSatz);
// Whether the receipt can tax a line at this rate: 0 %, the reduced or the standard rate.
bool satzBekannt(double steuer, double ermäßigterSatz, double vollerSatz);

struct Korbrechnung {
    double K = 0;          // procurement costs that are shared out: cost lines at 0 %, the reduced and the standard rate
    double V = 0;          // goods for the rental stock (anVerleih), the sum of its lines' amounts
    double W = 0;          // goods for the sale stock
    double c = 0;          // cost share factor K / (V + W)
    double basisErmäßigt = 0;
    double basisVoll = 0;
    double steuerErmäßigt = 0;   // the sum of the invoices' taxes at the rate
    double steuerVoll = 0;
    double kasse = 0;            // the cash lines' net and tax
    QList<Vorschauzeile> vorschau;

    // The net amount of the receipt: goods and shared costs, the preview's stock rows.
    double netto() const;
    // The input tax of the receipt: the sum of the preview's tax rows.
    double steuer() const;
    // A line's net value with its share of the costs (t) and per unit (u).
    double mitKosten(const Korbzeile& z) const;
    double stückpreisMitKosten(const Korbzeile& z) const;
};

// The figures of these lines at these rates. Supplier names for the preview
// come from `suchname` (an address id to its Suchname).
Korbrechnung korbRechnen(const QList<Korbzeile>& zeilen, double ermäßigterSatz, double vollerSatz,
                         const std::function<QString(std::int32_t)>& suchname);

} // namespace purchasing
