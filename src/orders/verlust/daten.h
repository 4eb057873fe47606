#pragma once
// The loss amounts of one order (Artikelverlustpreise): what the customer owes
// for a piece of a rental article that does not come back. An order holds a
// row only for the amounts somebody entered or transferred; for every other
// article the standard order's amount applies (data::GetVerlustpreis). Every
// row written gets gelöscht false, gesperrt "0", aktualisiert now and the
// writing staff member.
//
// The writers work on the connection given (a second workstation in tests),
// each as one transaction of its own, which takes the file's write lock when
// it begins: so two workstations that write the same article and order keep
// one row. A failure reaches the caller as DbFehler with nothing stored.
#include "platform/db/datenbank.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace orders::verlust {

// One line of the list: every undeleted rental article, and the articles
// deleted since the order got a row for them, ordered by designation.
struct Zeile {
    std::int32_t artikelID = 0;
    QString bezeichnung;
    std::optional<double> einkauf;  // letzterEinkauf; none when Null
    std::optional<double> betrag;   // the order's amount; none without a row
};
QList<Zeile> liste(platform::db::Verbindung& v, std::int32_t auftrag);

// Who wrote the article's row of the order last, and when; none without a row.
struct Änderung {
    std::int32_t person = 0;
    QDateTime wann;
};
std::optional<Änderung> letzteÄnderung(platform::db::Verbindung& v, std::int32_t artikel, std::int32_t auftrag);

// Stores the amount of one article in the order: its row changed, or
// appended when there is none; only while the order still holds the amount
// shown (none: no row), or already this one. False: another amount is stored
// now, and nothing was written.
[[nodiscard]] bool betragSetzen(platform::db::Verbindung& v, std::int32_t artikel, std::int32_t auftrag, double betrag,
                                std::optional<double> gezeigt, std::int32_t person);

// Copies every row of the source order into the order (the amounts as
// currency values); the order's other rows keep their amounts.
void kopieren(platform::db::Verbindung& v, std::int32_t quelle, std::int32_t auftrag, std::int32_t person);

// Sets the amount of every undeleted rental article with a purchase price to
// prozent × letzterEinkauf / 100; articles without a purchase price keep what
// they have.
void ausEinkauf(platform::db::Verbindung& v, std::int32_t auftrag, double prozent, std::int32_t person);

// Whether the order holds any row.
bool hatZeilen(platform::db::Verbindung& v, std::int32_t auftrag);

// The orders that hold an undeleted row and still exist, by number: number,
// title and customer.
struct Quellauftrag {
    std::int32_t auftragNr = 0;
    QString titel;
    std::int32_t adressenID = 0;
};
QList<Quellauftrag> quellaufträge(platform::db::Verbindung& v);

// Makes the order the standard order (Einstellungen "StandardPreis"): the
// first such row changed, or one appended.
void standardauftragSetzen(platform::db::Verbindung& v, const QString& auftragNr);

} // namespace orders::verlust
