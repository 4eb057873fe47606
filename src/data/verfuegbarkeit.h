#pragma once
// The availability check of the current order: is there, at any moment, more
// of one of its rental or kit articles booked than the own stock holds?
//
// The scratch tables AuftragsArtikel and Überschneidung of the check are
// temporary tables of this workstation's connection: they shadow the shared
// tables of the same name, so two workstations never see each other's rows,
// and the saved cross-tab Momentbedarfsabfrage reads this workstation's rows.
#include <cstdint>
#include <QString>
#include <functional>

namespace platform::controls {
class Gitter;
}

namespace data {

// The verdicts, as panel 2 of the order window's status bar shows them.
inline const QString BestandOK = QStringLiteral("Bestand: OK");
inline const QString Fehlbestand = QStringLiteral("Fehlbestand");

// What the check needs of the order window. The order window sets it when it
// is created: whether its period fields vonDatum and bisDatum both hold a
// valid date, and where the verdict goes (panel 2 of its status bar). Without
// a period test the check takes the order's stored start and end date; without
// a display the verdict is only returned.
struct Auftragsfenster {
    std::function<bool()> zeitraumGültig;
    std::function<void(const QString&)> befundZeigen;
};
void setzeAuftragsfenster(Auftragsfenster fenster);

// Checks the order shown in the order window and shows the verdict: "" first,
// then "Bestand: OK" or "Fehlbestand"; it stays "" when the order's period is
// not valid. Every period of every rental and kit article of the order is
// weighed with the not cancelled dispatch rows of all orders that overlap it.
// A failing step shows its error number and text and the check goes on.
// Gives the verdict shown.
QString VerfügbarkeitPrüfen();

// The verdict of the last check ("" before the first).
QString letzterBefund();

// Fills the loading-list editor's shortage grid (columns "Fehlbest.",
// "Artikel", article id, kind, "von", "bis") from the rows the last check left:
// one row per stretch of time in which an article's demand exceeds its stock.
// Rows from row 2 on are removed first; after "Bestand: OK" none are added.
void FehlbestandslisteFüllen(platform::controls::Gitter& gitter);

} // namespace data
