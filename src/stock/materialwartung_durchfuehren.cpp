// A maintenance run in the house: what it reads and writes.
#include "stock/materialwartung_durchfuehren.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/wartung.h"
#include "data/zahlwert.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QLocale>

namespace stock {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// Reads the fields by name, so their order in kSchrittfelder is free, but each name used here must
// be in that list.
Laufschritt schrittAus(const platform::db::Recordset& rs)
{
    Laufschritt s;
    s.id = static_cast<std::int32_t>(rs.feld(QStringLiteral("ID")).alsGanzzahl());
    s.arbeitsschritt = rs.feld(QStringLiteral("Arbeitsschritt")).alsText();
    s.werkzeug = rs.feld(QStringLiteral("Werkzeug")).alsText();
    s.arbeitsanweisung = rs.feld(QStringLiteral("Arbeitsanweisung")).alsText();
    s.max = rs.feld(QStringLiteral("max")).alsDouble();
    s.min = rs.feld(QStringLiteral("min")).alsDouble();
    s.einheitMax = rs.feld(QStringLiteral("Einheitmax")).alsText();
    s.einheitMin = rs.feld(QStringLiteral("Einheitmin")).alsText();
    return s;
}

// Shared by the two queries that feed schrittAus; both must give Wartungsarbeiten the alias a. The
// brackets keep max and min from being taken for the SQL functions.
const QString kSchrittfelder = QStringLiteral(
    "a.ID, a.Arbeitsschritt, a.Werkzeug, a.Arbeitsanweisung, a.[max], a.[min], a.Einheitmax, a.Einheitmin");

} // namespace

// Finds the article's maintenance rule through data::GetWartungsID and lists the steps of that
// rule. Article 0 or rule 0 gives an empty list. A DbFehler is not caught here and reaches the
// caller.
QList<Laufschritt> laufschritte(std::int32_t artikelID)
{
    QList<Laufschritt> schritte;
    if (artikelID == 0)
        return schritte;
    const std::int32_t vorschrift = data::GetWartungsID(artikelID);
    if (vorschrift == 0)
        return schritte;
    // The gelöscht test applies to the step's place in the rule, not to the step itself. w.ID
    // settles steps with the same Reihenfolge, so they come in the same order each time.
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ") + kSchrittfelder +
            QStringLiteral(" FROM Wartungsarbeiten AS a INNER JOIN Wartungsablauf AS w ON w.ArbeitsschrittID = a.ID "
                           "WHERE w.VorschriftID = ? AND w.gelöscht = False ORDER BY w.Reihenfolge, w.ID"),
        {Wert(vorschrift)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        schritte << schrittAus(rs);
    return schritte;
}

// An unknown ID gives a default Laufschritt and no error, so a caller who must know the difference
// has to look at its content.
Laufschritt laufschritt(std::int32_t arbeitsschrittID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ") + kSchrittfelder +
                                      QStringLiteral(" FROM Wartungsarbeiten AS a WHERE a.ID = ?"),
                                  {Wert(arbeitsschrittID)});
    return rs.eof() ? Laufschritt{} : schrittAus(rs);
}

// Returns the ID of the item's open run, or of a new one when there is none. A run is open while
// OK and gelöscht are both False. An open run is taken over by personalID; if there are several,
// the lowest ID is used. Returns 0 once a database error has been reported.
std::int32_t laufÖffnen(std::int32_t inventarNr, std::int32_t personalID)
{
    try {
        // The search and the insert share one transaction, so that two workstations do not both
        // find no open run and each add one.
        platform::db::Transaktion t(db());
        const Wert offen = db().einzelwert(
            QStringLiteral("SELECT Min(ID) FROM Wartungen WHERE InventarNr = ? AND OK = False AND gelöscht = False"),
            {Wert(inventarNr)});
        std::int32_t id = 0;
        // Min over no rows still gives one row, holding Null, so Null means that no run is open.
        if (offen.istNull()) {
            db().ausführen(QStringLiteral("INSERT INTO Wartungen (InventarNr, OK, PersonalID, [extern], gelöscht) "
                                          "VALUES (?, False, ?, False, False)"),
                           {Wert(inventarNr), Wert(personalID)});
            // Must directly follow the insert, since another insert on this connection would
            // change the last ID.
            id = static_cast<std::int32_t>(db().letzteId());
        } else {
            id = static_cast<std::int32_t>(offen.alsGanzzahl());
            db().ausführen(QStringLiteral("UPDATE Wartungen SET PersonalID = ? WHERE ID = ?"),
                           {Wert(personalID), Wert(id)});
        }
        t.bestätigen();
        return id;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return 0;
    }
}

// Gives the steps recorded for a run, each with the time of its first record. The rows come by
// ascending ID and later ones for the same step are passed over: step 4 recorded at 10:00 and
// again at 10:20 keeps 10:00.
QHash<std::int32_t, QDateTime> dokumentierteSchritte(std::int32_t wartungsID)
{
    QHash<std::int32_t, QDateTime> schritte;
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ArbeitsschrittID, Datum FROM Wartungsdokumentation WHERE WartungsID = ? ORDER BY ID"),
        {Wert(wartungsID)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const auto id = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        if (!schritte.contains(id))
            schritte.insert(id, rs.feld(1).alsDatumZeit());
    }
    return schritte;
}

// Tells whether the whole text is one number, with a comma or a point for the decimals. Only the
// first comma is replaced: "12,5" is read as 12.5 and passes, while "1.234,5" becomes "1.234.5"
// and fails. Empty text fails too.
bool istMesswert(const QString& text)
{
    QString t = text.trimmed();
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    if (komma >= 0)
        t[komma] = QLatin1Char('.');
    bool ok = false;
    (void)QLocale::c().toDouble(t, &ok);
    return ok;
}

// A step with a limit is judged by the measured value alone and erledigt is ignored; without a
// limit erledigt alone decides. A limit of 0 or below counts as not set. The limits themselves
// still pass: with min 2 and max 5, a value of 5 passes, 6 is über the maximum and 1 under the
// minimum.
Prüfergebnis schrittPrüfen(const Laufschritt& schritt, const QString& messwert, bool erledigt)
{
    const bool grenze = schritt.max > 0 || schritt.min > 0;
    if (!grenze)
        return erledigt ? Prüfergebnis::bestanden : Prüfergebnis::nichtErledigt;
    // Tested before the conversion, so that missing or unreadable text gets its own result and is
    // not compared with the limits as a number.
    if (!istMesswert(messwert))
        return Prüfergebnis::ohneMesswert;
    const double wert = data::GetZahlwert(messwert);
    if (schritt.max > 0 && wert > schritt.max)
        return Prüfergebnis::überMaximum;
    if (schritt.min > 0 && wert < schritt.min)
        return Prüfergebnis::unterMinimum;
    return Prüfergebnis::bestanden;
}

// Names one limit only. When both are set the minimum is chosen, and grenzeinheit chooses in the
// same order, so that text and unit belong together. Without a limit the text is empty.
QString grenzwerttext(const Laufschritt& schritt)
{
    if (schritt.min > 0)
        return QStringLiteral("Minimalwert: ") + core::zahltextOhneNull(schritt.min) + QLatin1Char(' ') + schritt.einheitMin;
    if (schritt.max > 0)
        return QStringLiteral("Maximalwert: ") + core::betragText(schritt.max) + QLatin1Char(' ') + schritt.einheitMax;
    return {};
}

QString grenzeinheit(const Laufschritt& schritt)
{
    if (schritt.min > 0)
        return schritt.einheitMin;
    if (schritt.max > 0)
        return schritt.einheitMax;
    return {};
}

// Adds one record of a step done. The names of article, rule and step are written out as they read
// now, beside the IDs, so a later renaming does not change the record. Returns false once a
// database error has been reported.
bool schrittDokumentieren(std::int32_t wartungsID, std::int32_t inventarNr, std::int32_t artikelID,
                          const Laufschritt& schritt, const QString& messwert, const QString& bericht,
                          std::int32_t personalID)
{
    try {
        const double wert = data::GetZahlwert(messwert);
        std::int32_t artikel = artikelID;
        std::int16_t herkunft = 1;
        const QString bezeichnung = data::GetArtikelbezeichnung(artikel, herkunft).left(50);
        const std::int32_t vorschrift = data::GetWartungsID(artikelID);
        const QString vorschriftname = data::GetWartungsvorschrift(vorschrift).left(75);
        // An empty text is stored as one space, here and through leer below. Texts are cut before
        // that test, so the limits of 50, 75 and 255 characters hold for what is stored.
        const QString text = bericht.isEmpty() ? QStringLiteral(" ") : bericht.left(255);
        const auto leer = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
        // The columns max and min receive the measured value, not the limit, and only where the
        // step has that limit. A step with min 2 and no max, measured at 3, stores 0 in max and 3
        // in min.
        db().ausführen(
            QStringLiteral("INSERT INTO Wartungsdokumentation (ArtikelBezeichnung, InventarNr, VorschriftID, Vorschrift, "
                           "ArbeitsschrittID, Arbeitsschritt, [max], Einheitmax, [min], Einheitmin, PersonalID, Datum, "
                           "WartungsID, Bericht) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Wert(leer(bezeichnung)), Wert(inventarNr), Wert(vorschrift), Wert(leer(vorschriftname)), Wert(schritt.id),
             Wert(leer(schritt.arbeitsschritt.left(50))), Wert(schritt.max > 0 ? wert : 0.0),
             Wert(leer(schritt.einheitMax)), Wert(schritt.min > 0 ? wert : 0.0), Wert(leer(schritt.einheitMin)),
             Wert(personalID), Wert(QDateTime::currentDateTime()), Wert(wartungsID), Wert(text)});
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

// Marks the run as done and gives the item the same time as its last maintenance. Both are written
// in one transaction, so neither stands without the other. With OK = True, laufÖffnen no longer
// finds the run.
bool laufAbschließen(std::int32_t wartungsID, std::int32_t inventarNr, const QDateTime& jetzt)
{
    try {
        platform::db::Transaktion t(db());
        // The run is written first: if its row is gone, the text given here is raised as the error
        // and the item's date is not touched.
        platform::db::eineZeileGeändert(
            db().ausführen(QStringLiteral("UPDATE Wartungen SET Datum = ?, OK = True, [extern] = False, "
                                          "gelöscht = False WHERE ID = ?"),
                           {Wert(jetzt), Wert(wartungsID)}),
            QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden."));
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE InventarNr = ?"),
                       {Wert(jetzt), Wert(inventarNr)});
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace stock
