#pragma once
// What a designed document prints about: the record and the choices of the
// window that asked for the print, taken once when the print begins. Every
// drawing step reads them here and never from a window, so that a document
// shows one order (and one addressee, one person) from its first line to its
// last, whatever the windows show meanwhile.
//
// The order window's values come through the current-order accessor
// (kontextAusAuftrag); a window that prints something else (purchasing,
// withdrawals, stocktaking, working hours) starts from there and fills its own
// choices in before it prints.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace print {

// Where an address block takes its lines from: an address (customer or
// supplier) or a contact person (Abteilungen).
struct Anschriftquelle {
    enum class Tabelle { Adressen, Abteilungen };
    Tabelle tabelle = Tabelle::Adressen;
    std::int32_t id = 0;  // 0: no address

    bool operator==(const Anschriftquelle&) const = default;
};

// The filter of the working-hours window: whose hours, on which project, in
// which period.
struct Stundenfilter {
    std::optional<std::int32_t> personID;   // no value: every person
    QString person;                         // the chosen person's name as the list shows it
    std::optional<std::int32_t> projektID;  // no value: every project
    bool datumsfilter = false;              // "Datumsfilter anwenden"
    QDate von;                              // first day of the period
    QDate bis;                              // last day of the period
};

struct Entwurfskontext {
    // The order.
    std::int32_t AuftragNr = 0;    // 0: no order
    std::int32_t AdressenID = 0;   // its customer
    std::int32_t AbteilungID = 0;  // its contact person, 0 for none
    QDate vonDatum;
    QDate bisDatum;
    QString bisUhrzeit;            // as typed, "hh:mm"
    QString VTitel;

    // The addressee of the document, the same on the first and every follow
    // page: the order's contact person or customer, or the supplier of a
    // purchase order.
    Anschriftquelle empfänger;

    std::int32_t LieferantID = 0;  // purchase orders and cancellations
    QString Jahr;                  // article ledger
    std::int32_t ProjektID = 0;    // withdrawal voucher
    QString Projektname;
    std::int32_t InventurID = 0;   // stocktaking valuation
    QString Abholer;               // who collected the goods
    Stundenfilter stunden;         // working-hours proof
};

// The context of the order that the order window shows now: its order,
// customer, contact person, dates and title, and as addressee the contact
// person when the order has one, else the customer; and the working-hours
// filter that the working-hours window gives while it is open.
Entwurfskontext kontextAusAuftrag();

// The working-hours window gives its filter while it lives (an empty function
// when it goes), so that a proof drawn without a context of its own (the
// designer's preview) shows the periods chosen there.
void stundenfilterQuelleSetzen(std::function<Stundenfilter()> quelle);

} // namespace print
