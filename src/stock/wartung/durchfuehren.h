#pragma once
// A maintenance run in the house: the steps of the item's rule, the run row
// that is opened or continued, the documented steps, the test of a step's
// result, the ways on after a failed step and the end of the run. The
// maintenance window's run panels use them.
#include "data/personal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

namespace stock {

// One work step of a rule, as a run shows and tests it. A limit is set when
// it is above 0.
struct Laufschritt {
    std::int32_t id = 0;
    QString arbeitsschritt, werkzeug, arbeitsanweisung, einheitMax, einheitMin;
    double max = 0, min = 0;
    bool operator==(const Laufschritt&) const = default;
};

// The rule a run works through: its id and name and its live steps in the
// rule's order, as they stood when the run began. The run shows, tests and
// documents these, whatever the article or the steps are given meanwhile.
struct Laufvorschrift {
    std::int32_t id = 0;
    QString bezeichnung;
    QList<Laufschritt> schritte;
    std::int16_t intervall = 0;  // the article's maintenance interval in days
};

// The rule of the rental article with its steps and the article's interval;
// no steps for article 0 or an article without a rule.
Laufvorschrift laufvorschrift(std::int32_t artikelID);

// The run row written: its id, 0 after a failure or a refusal (shown);
// `personFehlt` when the refusal was the person's, so that the panel lists
// the people there are now.
struct Laufzeile {
    std::int32_t id = 0;
    bool personFehlt = false;
};

// The item's run: its first unfinished row (never one marked deleted) is
// continued, else a row is appended; either way the staff member becomes
// its PersonalID. An item no longer in the stock as the article's gets none
// ("Das Gerät ist nicht mehr vorhanden."), nor does a staff member no longer
// there, no longer staff or of another name than the list showed ("Der
// Mitarbeiter ist nicht mehr vorhanden."); both are checked under the write
// lock.
[[nodiscard]] Laufzeile laufÖffnen(std::int32_t inventarNr, std::int32_t artikelID, const data::GewählteAdresse& wer);

// The steps of the run's rule that the run has documented: step id and the
// moment of its first documentation row of a passed step (a failed
// measurement documents no step). A row counts for a step only when it names
// the step as it is, by its id and its name: a row documented for a work step
// whose row another step took since, or a step renamed since, is no step of
// this rule done, and the step is run again.
QHash<std::int32_t, QDateTime> dokumentierteSchritte(std::int32_t wartungsID, const QList<Laufschritt>& schritte);

// The result of a step as typed: the value box and the tick.
enum class Prüfergebnis {
    bestanden,
    ohneMesswert,  // a limit is set and the box holds no number
    überMaximum,
    unterMinimum,
    nichtErledigt, // no limit and not ticked
};
Prüfergebnis schrittPrüfen(const Laufschritt& schritt, const QString& messwert, bool erledigt);
// The text holds a number (comma or point as decimal mark, blanks around it).
bool istMesswert(const QString& text);

// The limit text of the run panel: the minimum's when it is set, else the
// maximum's, else empty; and the unit beside the value box.
QString grenzwerttext(const Laufschritt& schritt);
QString grenzeinheit(const Laufschritt& schritt);

// What became of a step's documentation.
enum class Dokumentiert {
    ja,
    fehler,     // the write failed (shown); the panel keeps what was typed
    überholt,   // the run or the step is no longer as the panel shows it (shown): nothing written
};

// Appends the documentation row of a passed step (the value in max and/or
// min by the limits the step has; an empty report as one blank, at most 255
// characters), or with `bestanden` false that of a measurement outside the
// limits, which the protocol shows before the step's passing row. The row
// names the run's rule and the article's interval and keeps the step's name,
// tool and limits as the run showed them, so that a later protocol prints
// what was run. Under the write lock the run row is still the item's and not
// finished ("Die Wartung wurde inzwischen an einem anderen Arbeitsplatz
// abgeschlossen."), the step's row still the step shown, with the tool,
// limits and units shown, and the staff member still the one picked at the
// run's start ("Der Mitarbeiter ist nicht mehr vorhanden."); else nothing is
// written.
[[nodiscard]] Dokumentiert schrittDokumentieren(std::int32_t wartungsID, std::int32_t inventarNr,
                                                std::int32_t artikelID, const Laufvorschrift& vorschrift,
                                                const Laufschritt& schritt, const QString& messwert,
                                                const QString& bericht, const data::GewählteAdresse& wer,
                                                bool bestanden = true);

// The run is finished at that moment, and so is the item's last maintenance:
// both rows in one transaction, the run only while it is open and the item
// only while it is still in the stock as the article's. False after a
// failure or a refusal (shown).
[[nodiscard]] bool laufAbschließen(std::int32_t wartungsID, std::int32_t inventarNr, std::int32_t artikelID,
                                   const QDateTime& jetzt);

} // namespace stock
