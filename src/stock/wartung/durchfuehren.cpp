// A maintenance run in the house: what it reads and writes.
#include "stock/wartung/durchfuehren.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/wartung.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "stock/wartung/intern.h"
#include "stock/wartung/materialwartung.h"
#include "stock/wartung/wartungsprotokoll.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

namespace stock {

using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using intern::db;

// Reads the fields by name, so a query that feeds it must select kSchrittfelder. laufvorschrift
// and lebenderSchritt both build their steps here, which lets schrittDokumentieren compare a step
// read at the start with one read later, field by field.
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

// The table alias "a" is part of the list, so a query using it must name Wartungsarbeiten AS a.
// max and min stand in brackets because they are also names of SQL functions.
const QString kSchrittfelder = QStringLiteral(
    "a.ID, a.Arbeitsschritt, a.Werkzeug, a.Arbeitsanweisung, a.[max], a.[min], a.Einheitmax, a.Einheitmin");

const QString kSchrittFehlt = QStringLiteral("Der Arbeitsschritt ist nicht mehr vorhanden.");
const QString kSchrittGeändert =
    QStringLiteral("Der Arbeitsschritt wurde inzwischen an einem anderen Arbeitsplatz geändert.");
const QString kMitarbeiterFehlt = QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.");
const QString kLaufFehlt = QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden.");
const QString kLaufAbgeschlossen = QStringLiteral("Die Wartung wurde inzwischen an einem anderen Arbeitsplatz abgeschlossen.");

// The item chosen, still in the stock and of its article: a written-off
// item, or its number given to a new item, is not written.
data::GehalteneZeile gehaltenesGerät(std::int32_t inventarNr, std::int32_t artikelID)
{
    // The row is described by table, key column and key value, then by further fields that must
    // match, and last by the text shown when it does not. The article number is such a field:
    // InventarNr 12 now held by another article does not match.
    return {QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), inventarNr,
            {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)}}, QStringLiteral("Das Gerät ist nicht mehr vorhanden.")};
}

// The run row as the run holds it: the item's own, live, and with `offen`
// still unfinished.
data::GehalteneZeile gehaltenerLauf(std::int32_t wartungsID, std::int32_t inventarNr, bool offen)
{
    // Only runs with extern = False match, the value laufÖffnen writes for a new run.
    data::Feldwerte besitzer{{QStringLiteral("InventarNr"), Wert(inventarNr)}, {QStringLiteral("extern"), Wert(false)}};
    if (offen)
        besitzer.append({QStringLiteral("OK"), Wert(false)});
    // The text follows the strictness of the test: with offen set, a miss is reported as a
    // finished run, without it as a missing one.
    return {QStringLiteral("Wartungen"), QStringLiteral("ID"), wartungsID, besitzer, offen ? kLaufAbgeschlossen : kLaufFehlt};
}

// Inside the write's transaction: why the run row is no longer the item's
// own, live and open run (gone, or finished at another workstation
// meanwhile); nothing when it still is.
std::optional<QString> laufNichtMehrOffen(std::int32_t wartungsID, std::int32_t inventarNr)
{
    // The looser test must come first. A run that is gone fails both tests, and would be reported
    // as finished if the test for an open run were made before the other.
    for (const bool offen : {false, true}) {
        const data::GehalteneZeile lauf = gehaltenerLauf(wartungsID, inventarNr, offen);
        if (!data::zeileVorhanden(db(), lauf))
            return lauf.fehlt;
    }
    return std::nullopt;
}

// The live row of the work step; none when it is gone or marked deleted.
std::optional<Laufschritt> lebenderSchritt(std::int32_t arbeitsschrittID)
{
    // The statement is put together from the shared field list, so the fresh row carries the same
    // columns as the step the panel was filled from.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ") + kSchrittfelder +
                                      QStringLiteral(" FROM Wartungsarbeiten AS a WHERE a.ID = ? AND a.gelöscht = False"),
                                  {Wert(arbeitsschrittID)});
    if (rs.eof())
        return std::nullopt;
    return schrittAus(rs);
}

} // namespace

// Returns a rule without steps when the article number is 0 or the article has no rule, and
// Command16_Click takes the empty step list as its sign to stop. Database errors are not caught
// here but go on to the caller.
Laufvorschrift laufvorschrift(std::int32_t artikelID)
{
    Laufvorschrift v;
    if (artikelID == 0)
        return v;
    v.id = data::GetWartungsID(artikelID);
    if (v.id == 0)
        return v;
    v.bezeichnung = data::GetWartungsvorschrift(v.id);
    v.intervall = data::GetWartungsintervall(artikelID);
    // The order of the rows is the order of work and later that of the grid. Two steps with the
    // same Reihenfolge are kept apart by w.ID, so the order is the same at each reading.
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ") + kSchrittfelder +
            QStringLiteral(" FROM Wartungsarbeiten AS a INNER JOIN Wartungsablauf AS w ON w.ArbeitsschrittID = a.ID "
                           "WHERE w.VorschriftID = ? AND w.gelöscht = False ORDER BY w.Reihenfolge, w.ID"),
        {Wert(v.id)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        v.schritte << schrittAus(rs);
    return v;
}

// Takes up the item's unfinished run if there is one, else begins a new one. Checks and writing
// share one transaction, and a failed check throws into the same catch as a database error, so the
// caller sees just an id of 0 after the message has been shown.
Laufzeile laufÖffnen(std::int32_t inventarNr, std::int32_t artikelID, const data::GewählteAdresse& wer)
{
    Laufzeile beginn;
    try {
        platform::db::Transaktion t(db());
        // A written-off item, or its number given to a new item, gets no run.
        const data::GehalteneZeile gerät = gehaltenesGerät(inventarNr, artikelID);
        if (!data::zeileVorhanden(db(), gerät))
            throw DbFehler(3021, gerät.fehlt);
        // Who runs it, as the list showed him.
        if (!data::adresseWieGewählt(db(), wer, true)) {
            // Set before the throw so that it outlives the catch: the caller then knows that the
            // staff list has to be filled again, which other failures do not call for.
            beginn.personFehlt = true;
            throw DbFehler(3021, kMitarbeiterFehlt);
        }
        const Wert personalID(static_cast<std::int64_t>(wer.id));
        // Min over no rows still yields one row holding null, which here means that no run is
        // open. If several are open, the oldest by ID is continued.
        const Wert offen = db().einzelwert(
            QStringLiteral("SELECT Min(ID) FROM Wartungen WHERE InventarNr = ? AND OK = False AND gelöscht = False"),
            {Wert(inventarNr)});
        std::int32_t id = 0;
        if (offen.istNull()) {
            db().ausführen(QStringLiteral("INSERT INTO Wartungen (InventarNr, OK, PersonalID, [extern], gelöscht) "
                                          "VALUES (?, False, ?, False, False)"),
                           {Wert(inventarNr), personalID});
            // The new ID has to be fetched directly after the INSERT, before another statement on
            // this connection can add a row.
            id = static_cast<std::int32_t>(db().letzteId());
        } else {
            // A continued run passes to the person chosen now. The rows already documented keep
            // the PersonalID they were written with.
            id = static_cast<std::int32_t>(offen.alsGanzzahl());
            db().ausführen(QStringLiteral("UPDATE Wartungen SET PersonalID = ? WHERE ID = ?"),
                           {personalID, Wert(id)});
        }
        t.bestätigen();
        // The ID is handed out only after the commit, so an id other than 0 stands for a run row
        // that is stored.
        beginn.id = id;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        beginn.id = 0;
    }
    return beginn;
}

// Maps the ID of each step already passed in this run to the time it was passed. Failed attempts
// are filtered out, so a step that failed at first and passed later counts from the passing row.
QHash<std::int32_t, QDateTime> dokumentierteSchritte(std::int32_t wartungsID, const QList<Laufschritt>& schritte)
{
    // The name as a documentation row keeps it (cut to its field).
    QHash<std::int32_t, QString> namen;
    // Must cut at 50 characters as schrittDokumentieren does, or a longer name would never match
    // its own row. Trimming here and at the comparison also makes an empty name match, since it is
    // stored as a single space.
    for (const Laufschritt& s : schritte)
        namen.insert(s.id, s.arbeitsschritt.left(50).trimmed());
    QHash<std::int32_t, QDateTime> erledigt;
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT ArbeitsschrittID, Arbeitsschritt, Datum FROM Wartungsdokumentation WHERE WartungsID = ? "
                       "AND (nichtBestanden = False OR nichtBestanden Is Null) ORDER BY ID"),
        {Wert(wartungsID)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const auto id = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        // Rows come in ascending ID, so the first passing row of a step sets its time and later
        // ones are skipped. A row whose ID belongs to the rule but whose name differs is skipped
        // too, as it documents another step.
        if (erledigt.contains(id) || !namen.contains(id) || rs.feld(1).alsText().trimmed() != namen.value(id))
            continue;
        erledigt.insert(id, rs.feld(2).alsDatumZeit());
    }
    return erledigt;
}

// Tells whether the text is a number at all, with comma or point as decimal sign: "3,5" becomes
// "3.5" and passes, while an empty text, "abc" or "1.234,5" (which turns into "1.234.5") fails.
// The value itself is taken elsewhere, by data::GetZahlwert.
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

// A limit counts only when it is above 0, and a value equal to a limit passes. With min 2 and max
// 5, the value 5 passes, 5.1 is überMaximum and 1.9 is unterMinimum.
Prüfergebnis schrittPrüfen(const Laufschritt& schritt, const QString& messwert, bool erledigt)
{
    const bool grenze = schritt.max > 0 || schritt.min > 0;
    // Without limits the tick decides. With limits the tick is ignored and the measurement alone
    // decides.
    if (!grenze)
        return erledigt ? Prüfergebnis::bestanden : Prüfergebnis::nichtErledigt;
    // Asked before the conversion, so that a blank or unreadable entry leads to a request for a
    // value and is not judged against the limits as a number.
    if (!istMesswert(messwert))
        return Prüfergebnis::ohneMesswert;
    const double wert = data::GetZahlwert(messwert);
    if (schritt.max > 0 && wert > schritt.max)
        return Prüfergebnis::überMaximum;
    if (schritt.min > 0 && wert < schritt.min)
        return Prüfergebnis::unterMinimum;
    return Prüfergebnis::bestanden;
}

// Uses the same test as schrittPrüfen, a limit above 0, so the panel names just those limits that
// are applied. A step without limits gives an empty text.
QString grenzwerttext(const Laufschritt& schritt)
{
    const QString minimum =
        QStringLiteral("Minimalwert: ") + core::zahltextOhneNull(schritt.min) + QLatin1Char(' ') + schritt.einheitMin;
    const QString maximum = QStringLiteral("Maximalwert: ") + core::betragText(schritt.max) + QLatin1Char(' ') + schritt.einheitMax;
    // A step with both limits shows both, the minimum first: the value is
    // tested against each of them.
    if (schritt.min > 0 && schritt.max > 0)
        return minimum + QLatin1Char('\n') + maximum;
    if (schritt.min > 0)
        return minimum;
    if (schritt.max > 0)
        return maximum;
    return {};
}

// Only one unit fits beside the input box. When both limits are set, the unit of the minimum is
// shown, and that of the maximum remains readable in grenzwerttext.
QString grenzeinheit(const Laufschritt& schritt)
{
    if (schritt.min > 0)
        return schritt.einheitMin;
    if (schritt.max > 0)
        return schritt.einheitMax;
    return {};
}

// Writes one attempt at a step, passed or failed, after checking in the same transaction that run,
// step and person are still what the panel works with. The result tells the caller how to go on:
// ja when stored, überholt when a check refused it, so that the run panel closes, and fehler for
// other database errors, where the panel stays for another try.
Dokumentiert schrittDokumentieren(std::int32_t wartungsID, std::int32_t inventarNr, std::int32_t artikelID,
                                  const Laufvorschrift& vorschrift, const Laufschritt& schritt,
                                  const QString& messwert, const QString& bericht, const data::GewählteAdresse& wer,
                                  bool bestanden)
{
    // Declared outside the try because refusals and database errors both arrive in the catch as
    // DbFehler, and this flag is what tells them apart.
    bool abgelehnt = false;
    try {
        const double wert = data::GetZahlwert(messwert);
        std::int32_t artikel = artikelID;
        std::int16_t herkunft = 1;
        const QString bezeichnung = data::GetArtikelbezeichnung(artikel, herkunft).left(50);
        // Cut to 255 characters, the length the input box Text6 is limited to as well. An empty
        // report is stored as one space, as the other text fields are through leer.
        const QString text = bericht.isEmpty() ? QStringLiteral(" ") : bericht.left(255);
        const auto leer = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
        platform::db::Transaktion t(db());
        // Ends in a throw, so nothing after a refused check runs and the commit is not reached.
        const auto ablehnen = [&](const QString& warum) {
            abgelehnt = true;
            throw DbFehler(3021, warum);
        };
        // The run row is the item's own, still live and not finished
        // meanwhile: a step is never added to a run another workstation ended.
        if (const std::optional<QString> warum = laufNichtMehrOffen(wartungsID, inventarNr))
            ablehnen(*warum);
        // The step is tested against the limits the panel showed: its row
        // must still be that step, with what the panel showed of it. A row
        // that another step took, or a limit changed meanwhile, is refused.
        const std::optional<Laufschritt> jetzt = lebenderSchritt(schritt.id);
        // A row with another name is treated as a step that is gone, not as a changed one. Since
        // ablehnen throws, jetzt surely holds a value when it is compared in full below.
        if (!jetzt || jetzt->arbeitsschritt != schritt.arbeitsschritt)
            ablehnen(kSchrittFehlt);
        if (*jetzt != schritt)
            ablehnen(kSchrittGeändert);
        // Who runs it, still as the list showed him at the run's start.
        if (!data::adresseWieGewählt(db(), wer, true))
            ablehnen(kMitarbeiterFehlt);
        // The values are bound by position and must keep the order of the column list. The
        // measurement goes into the column of each limit that is set, the limits into Grenzemax
        // and Grenzemin. With min 2, max 5 and a measured 4, both [max] and [min] hold 4; with
        // only max 5, [min] holds 0. A step without limits stores 0 in both, whatever Text5 still
        // contains. Names, tool and limits are copied into the row, so it does not depend on later
        // changes to the step.
        db().ausführen(
            QStringLiteral("INSERT INTO Wartungsdokumentation (ArtikelBezeichnung, InventarNr, VorschriftID, Vorschrift, "
                           "ArbeitsschrittID, Arbeitsschritt, [max], Einheitmax, [min], Einheitmin, PersonalID, Datum, "
                           "WartungsID, Bericht, nichtBestanden, Werkzeug, Grenzemax, Grenzemin, Wartungsintervall) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Wert(leer(bezeichnung)), Wert(inventarNr), Wert(vorschrift.id), Wert(leer(vorschrift.bezeichnung.left(75))),
             Wert(schritt.id), Wert(leer(schritt.arbeitsschritt.left(50))), Wert(schritt.max > 0 ? wert : 0.0),
             Wert(leer(schritt.einheitMax)), Wert(schritt.min > 0 ? wert : 0.0), Wert(leer(schritt.einheitMin)),
             Wert(static_cast<std::int64_t>(wer.id)), Wert(QDateTime::currentDateTime()), Wert(wartungsID), Wert(text), Wert(!bestanden),
             Wert(leer(schritt.werkzeug.left(50))), Wert(schritt.max), Wert(schritt.min), Wert(vorschrift.intervall)});
        t.bestätigen();
        return Dokumentiert::ja;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return abgelehnt ? Dokumentiert::überholt : Dokumentiert::fehler;
    }
}

// Marks the run finished and dates the item's last maintenance with the same time. Both updates
// share one transaction, so a finished run cannot be stored without the item's new date. True is
// returned only after the commit.
bool laufAbschließen(std::int32_t wartungsID, std::int32_t inventarNr, std::int32_t artikelID, const QDateTime& jetzt)
{
    try {
        platform::db::Transaktion t(db());
        // The run row is the item's own, live and still open, and the item
        // still the one the run began for, or nothing is written.
        if (const std::optional<QString> warum = laufNichtMehrOffen(wartungsID, inventarNr))
            throw DbFehler(3021, *warum);
        // Names the open run as the row to change, so the condition OK = False goes along with the
        // update as well as with the check before it.
        data::zeileÄndern(db(), gehaltenerLauf(wartungsID, inventarNr, true),
                          {{QStringLiteral("Datum"), Wert(jetzt)}, {QStringLiteral("OK"), Wert(true)}});
        data::zeileÄndern(db(), gehaltenesGerät(inventarNr, artikelID), {{QStringLiteral("letzteWartung"), Wert(jetzt)}});
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace stock

// ---- the run panels Frame8, Frame6 and Frame9 of the maintenance window -------------

namespace stock {

namespace {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;

using platform::dialogs::kWächter;

using intern::beschriftung;
using intern::nummer;

// Hands every key pressed in a control to a handler before the control
// sees it (the control's text is still the one before the key).
class Tastenwächter : public QObject {
public:
    // The parent given here owns the object. Creating it does not watch anything yet: it has to be
    // installed as event filter on the control.
    Tastenwächter(QObject* eltern, std::function<void()> taste) : QObject(eltern), taste_(std::move(taste)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        // Keys that yield no text, such as Shift or the arrows, are left out. The handler only
        // looks on, since the event is then passed along and still reaches the control.
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
            taste_();
        return QObject::eventFilter(objekt, e);
    }

private:
    std::function<void()> taste_;
};

} // namespace

// Fills the three frames with controls and connects them. The frames, Command21 and the action
// Wartungdurchführen must exist before the call. It may run only once per window, because a second
// call would connect the slots again and each click would act twice.
void Materialwartung::laufAufbauen()
{
    // Who runs it.
    Combo3 = ctl::neu<QComboBox>(Frame8, QStringLiteral("Combo3"), 240, 480, 5520, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    Command16 = ctl::knopf(Frame8, QStringLiteral("Command16"), QStringLiteral("OK"), 240, 1200, 1800);
    Command17 = ctl::knopf(Frame8, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 3960, 1200, 1800);

    // The run.
    QWidget* r = Frame6;
    beschriftung(r, QStringLiteral("Label26"), QStringLiteral("Übersicht über den Arbeitsfortschritt"), 240, 300, 9120);
    Grid3 = ctl::neu<ctl::Gitter>(r, QStringLiteral("Grid3"), 240, 560, 9120, 2000);
    Grid3->listenEinrichten(3);
    Grid3->setzeText(0, 0, QStringLiteral("Arbeitsschritt"));
    Grid3->setzeText(0, 2, QStringLiteral("erledigt"));
    Grid3->setzeSpaltenbreite(0, 6000);
    // Column 1 holds the step's ID, which ArbeitsschrittAnzeigen reads back from the grid. It is
    // made 1 wide because it is not meant for the user.
    Grid3->setzeSpaltenbreite(1, 1);
    Grid3->setzeSpaltenbreite(2, 2500);
    beschriftung(r, QStringLiteral("Label28"), QStringLiteral("Arbeitsanweisung"), 240, 2700, 5400);
    Label27 = beschriftung(r, QStringLiteral("Label27"), QString(), 240, 2950, 5400, 720);
    Label27->setWordWrap(true);
    Label27->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    beschriftung(r, QStringLiteral("Label29"), QStringLiteral("erforderliches Werkzeug"), 5880, 2700, 3480);
    Label30 = beschriftung(r, QStringLiteral("Label30"), QString(), 5880, 2950, 3480, 720);
    Label30->setWordWrap(true);
    Label30->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    beschriftung(r, QStringLiteral("Label32"), QStringLiteral("Ergebnis des Arbeitsschrittes:"), 240, 3780, 5400);
    Frame4 = ctl::rahmen(r, QStringLiteral("Frame4"), QStringLiteral("Messwert"), 240, 4020, 5400, 900);
    // Two lines when the step has both limits.
    Label31 = beschriftung(Frame4, QStringLiteral("Label31"), QString(), 120, 270, 3000, 540);
    Label31->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text5 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text5"), 3240, 300, 1200, 315);
    Label25Einheit = beschriftung(Frame4, QStringLiteral("Label25"), QString(), 4560, 330, 720);
    // Hidden until schrittZeigen meets a step with a limit.
    Frame4->hide();
    Check1 = ctl::neu<QCheckBox>(r, QStringLiteral("Check1"), 5880, 4320, 3480, 315);
    Check1->setText(QStringLiteral("Arbeisschritt erledig, Prüfung bestanden"));
    beschriftung(r, QStringLiteral("Label33"), QStringLiteral("Diagnose / Reparaturbericht"), 240, 5040, 9120);
    Text6 = ctl::neu<QPlainTextEdit>(r, QStringLiteral("Text6"), 240, 5280, 9120, 1080);
    intern::längeBegrenzen(Text6, 255);
    // The report takes several lines: Return breaks its line there, while
    // Tab goes on to the buttons as in every other box.
    Text6->setTabChangesFocus(true);
    eingabetasteBehalten(Text6);
    Command11 = ctl::knopf(r, QStringLiteral("Command11"), QStringLiteral("Ok"), 240, 6540, 1800);
    Command15 = ctl::knopf(r, QStringLiteral("Command15"), QStringLiteral("Abbrechen"), 7560, 6540, 1800);
    // A hidden label that carries the ID of the current run as text. Command16_Click writes it,
    // and documenting, showing and finishing steps read it back through nummer.
    Label36 = ctl::neu<ctl::Beschriftung>(r, QStringLiteral("Label36"), 0, 0, 600, 255);
    Label36->hide();

    // A failed step.
    beschriftung(Frame9, QStringLiteral("Label34"), QStringLiteral("Wählen Sie eine der angebotenen Optionen !"), 240, 360,
                 6720);
    // The empty first entry makes the index equal to the option's number, 1 to 3, which the cases
    // in Command22_Click use too.
    const QString optionen[] = {QString(), QStringLiteral("Sofort reparieren, Arbeitsschritt wiederholen"),
                                QStringLiteral("Reparatur später reparieren, Gerät als nicht einsetzbar markieren"),
                                QStringLiteral("Reparatur nicht möglich. Gerät aus dem Bestand nehmen")};
    for (int i = 1; i <= 3; ++i) {
        // The options stand 420 apart: option 1 at 840, option 2 at 1260, option 3 at 1680.
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 240, 420 + 420 * i, 6720, 315);
        Option1[i]->setText(optionen[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Command22 = ctl::knopf(Frame9, QStringLiteral("Command22"), QStringLiteral("Weiter"), 4920, 2880, 2040);

    using M = Materialwartung;
    connect(Wartungdurchführen, &QAction::triggered, this, &M::Wartungdurchführen_Click);
    connect(Command21, &QPushButton::clicked, this, &M::Command21_Click);
    // activated is sent only for a choice made by the user, so clearing and refilling the list in
    // personalFüllen does not enable the OK button by itself.
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Command16, &QPushButton::clicked, this, &M::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &M::Command17_Click);
    connect(Command11, &QPushButton::clicked, this, &M::Command11_Click);
    connect(Command15, &QPushButton::clicked, this, &M::Command15_Click);
    connect(Command22, &QPushButton::clicked, this, &M::Command22_Click);
    // Text5_KeyPress takes its key by reference, so it is given a local variable. The value 0 has
    // no effect, as the method does not use it.
    ereignisfilterEinbauen(Text5, new Tastenwächter(this, [this] {
        int taste = 0;
        Text5_KeyPress(taste);
    }));
}

void Materialwartung::Command21_Click() { Wartungdurchführen_Click(); }

// Starts a run for the item shown, if there is one and the user may change data. It only opens the
// choice of staff; nothing is written until Command16_Click.
void Materialwartung::Wartungdurchführen_Click()
{
    if (nummer(Label7->text()) <= 0)
        return;
    if (!intern::rechtZumÄndern())
        return;
    // The run belongs to the item chosen now, to its end.
    aufgabeTeil_ = nummer(Label7->text());
    // Number and article are copied out of the labels because every later step, up to finishing or
    // writing off, uses these members and not what the window shows by then.
    aufgabeArtikel_ = nummer(Label18->text());
    // Has its counterpart in menuwach, which must be called on the ways out of a run:
    // Command17_Click, laufSchließen, Command22_Click and laufBeenden do so.
    menutod();
    data::RahmenZentrieren(Frame8, this);
    setzeAbbruchknopf(Command17);
    // Everyone picks his name, also while somebody is logged in.
    personalFüllen();
    Combo3->setFocus();
}

// Puts the choice back to its start: no name selected, OK disabled and no default button, so
// Return cannot begin a run before Combo3_Click has seen a choice.
void Materialwartung::personalFüllen()
{
    Command16->setEnabled(false);
    setzeStandardknopf(nullptr);
    Combo3->clear();
    data::ListeFüllen(Combo3, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // Must come after the filling, since a combo box may select its first entry when items are
    // added, and a run would then go to somebody nobody picked.
    Combo3->setCurrentIndex(-1);
}

void Materialwartung::Combo3_Click()
{
    if (Combo3->currentIndex() < 0)
        return;
    Command16->setEnabled(true);
    setzeStandardknopf(Command16);
}

void Materialwartung::Command17_Click()
{
    Frame8->hide();
    menuwach();
}

// Goes from the chosen name to the first step: reads the rule, opens the run row, fills the grid
// and shows the step. If reading, checking or opening fails, the staff panel stays open.
void Materialwartung::Command16_Click()
{
    if (Combo3->currentIndex() < 0)
        return;
    wartungsPersonal_ = data::gewählteAdresse(Combo3->currentText());
    const std::int32_t teil = aufgabeTeil_;
    Laufvorschrift vorschrift;
    try {
        vorschrift = laufvorschrift(aufgabeArtikel_);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Checked before laufÖffnen, so an article without steps does not get a run row that could
    // never be worked through.
    if (vorschrift.schritte.isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Arbeitsschritte definiert!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    const Laufzeile lauf = laufÖffnen(teil, aufgabeArtikel_, wartungsPersonal_);
    if (lauf.id == 0) {
        // The panel stays; a staff member no longer listed is picked anew.
        if (lauf.personFehlt) {
            personalFüllen();
            Combo3->setFocus();
        }
        return;
    }
    Label36->setText(QString::number(lauf.id));
    // The run works through the rule and its steps as read now.
    lauf_ = vorschrift;
    QList<QStringList> zeilen;
    for (const Laufschritt& s : lauf_.schritte)
        zeilen << QStringList{s.arbeitsschritt, QString::number(s.id), QString()};
    // Steps begin at grid row 2, so row z belongs to lauf_.schritte at z - 2. The grid must be
    // filled before ArbeitsschrittAnzeigen, which walks its rows.
    Grid3->zeilenFüllen(2, zeilen);
    Grid3->setzeZeile(2);
    setzeAbbruchknopf(Command15);
    // Return confirms the step shown, Esc breaks the run off.
    setzeStandardknopf(Command11);
    Frame8->hide();
    // False means that a continued run already had all its steps passed and laufBeenden has closed
    // it, so the run panel must not come up.
    if (!ArbeitsschrittAnzeigen())
        return;
    data::RahmenZentrieren(Frame6, this);
    // schrittZeigen could not set the focus for this first step: isVisible is false while the
    // frame around Frame4 is hidden. isHidden asks only for Frame4's own state.
    if (!Frame4->isHidden())
        Text5->setFocus();
}

// Finds the current step anew from the stored rows each time, so a continued run resumes where it
// stopped. With steps in rows 2, 3 and 4 and only the first passed, row 2 gets its time and row 3
// becomes current. Returns false when no step was left and the run has been ended.
bool Materialwartung::ArbeitsschrittAnzeigen()
{
    QHash<std::int32_t, QDateTime> erledigt;
    try {
        erledigt = dokumentierteSchritte(nummer(Label36->text()), lauf_.schritte);
    } catch (const DbFehler&) {
        // Passed over: the run goes on at its first step.
    }
    int aktuell = -1;
    for (int z = 2; z < Grid3->zeilen() && aktuell < 0; ++z) {
        const auto id = nummer(Grid3->text(z, 1));
        if (!erledigt.contains(id)) {
            aktuell = z;
        } else if (z == Grid3->zeilen() - 1) {
            // The loop stops at the first step not passed, so reaching the last row with a passed
            // step means that all of them are passed.
            laufBeenden();
            return false;
        } else {
            Grid3->setzeText(z, 2, erledigt.value(id).toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        }
    }
    // Kept as a grid row, not as an index into the steps. Command11_Click subtracts 2 again and so
    // stays with this step even if another row is clicked.
    aktuellerSchritt_ = aktuell;
    Grid3->setzeZeile(aktuell);
    data::ZeileMarkieren(*Grid3);
    schrittZeigen(lauf_.schritte.value(aktuell - 2));
    return true;
}

// Clears what belonged to the step before, so that neither its tick nor its report can be
// documented with the new one. The remembered report is cleared as well, because the same words
// typed at another step must be stored.
void Materialwartung::schrittZeigen(const Laufschritt& s)
{
    berichtDokumentiert_.clear();
    Frame4->hide();
    Check1->setChecked(false);
    if (s.id != 0) {
        Label27->setText(s.arbeitsanweisung);
        Label30->setText(s.werkzeug);
        if (s.max > 0 || s.min > 0) {
            Label31->setText(grenzwerttext(s));
            Text5->clear();
            Label25Einheit->setText(grenzeinheit(s));
            Frame4->show();
        }
    }
    Text6->clear();
    if (Frame4->isVisible())
        Text5->setFocus();
}

// Ticks the box once a positive number stands in the field. Typing "12", the first key still finds
// it empty and the second finds "1" and sets the tick. For a step with limits this is display
// only, since schrittPrüfen goes by the measurement.
void Materialwartung::Text5_KeyPress(int& taste)
{
    (void)taste;
    if (data::GetZahlwert(Text5->text()) > 0)
        Check1->setChecked(true);
}

// Tests the step shown and documents the result. A pass leads to the next step, a value outside
// the limits is stored and then leads to the failure panel, and a missing value changes nothing.
void Materialwartung::Command11_Click()
{
    if (aktuellerSchritt_ < 2)
        return;
    // The step shown, whatever row was clicked since, with the limits the
    // panel showed.
    if (aktuellerSchritt_ - 2 >= lauf_.schritte.size())
        return;
    const Laufschritt s = lauf_.schritte.at(aktuellerSchritt_ - 2);
    // A report documented with an earlier failed attempt of this step and
    // left as it was is not documented again, with a failing attempt nor
    // with the passing one.
    const QString bericht = Text6->toPlainText() == berichtDokumentiert_ ? QString() : Text6->toPlainText();
    switch (schrittPrüfen(s, Text5->text(), Check1->isChecked())) {
    case Prüfergebnis::ohneMesswert:
        dialogs::meldung(QStringLiteral("Bitte geben Sie einen Messwert ein!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text5->setFocus();
        return;
    case Prüfergebnis::überMaximum:
    case Prüfergebnis::unterMinimum:
        // The measurement outside the limits is kept for the protocol, with
        // the report typed at it (the diagnosis it gave).
        switch (schrittDokumentieren(nummer(Label36->text()), aufgabeTeil_, aufgabeArtikel_, lauf_, s,
                                     Text5->text(), bericht, wartungsPersonal_, false)) {
        case Dokumentiert::ja:
            // Remembered only after the row was stored, so a report whose writing failed goes
            // along with the next attempt.
            berichtDokumentiert_ = Text6->toPlainText();
            Fehler();
            return;
        case Dokumentiert::fehler: return;
        case Dokumentiert::überholt: laufSchließen(); return;
        }
        return;
    // A step without limits and without a tick goes to the failure panel with no row written, so
    // its report stays in Text6 and is stored with the later pass.
    case Prüfergebnis::nichtErledigt:
        Fehler();
        return;
    case Prüfergebnis::bestanden:
        break;
    }
    switch (schrittDokumentieren(nummer(Label36->text()), aufgabeTeil_, aufgabeArtikel_, lauf_, s, Text5->text(),
                                 bericht, wartungsPersonal_)) {
    // The row just written makes this call move on to the next step or end the run. It closes the
    // panels itself in that case, so its result is not needed.
    case Dokumentiert::ja: (void)ArbeitsschrittAnzeigen(); return;
    case Dokumentiert::fehler: return;
    case Dokumentiert::überholt: laufSchließen(); return;
    }
}

// Breaking off leaves the run row unfinished with its documented steps, and laufÖffnen takes it up
// when the item is maintained again.
void Materialwartung::Command15_Click() { laufSchließen(); }

void Materialwartung::laufSchließen()
{
    Frame6->hide();
    setzeStandardknopf(nullptr);
    menuwach();
}

void Materialwartung::Fehler()
{
    for (int i = 1; i <= 3; ++i) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is lifted for the moment and the panel opens with no option chosen.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(false);
        Option1[i]->setAutoExclusive(true);
    }
    Command22->setEnabled(false);
    setzeStandardknopf(nullptr);
    data::RahmenZentrieren(Frame9, this);
    Frame6->hide();
}

// The number is not needed, as Command22_Click reads the choice from the buttons. A click only
// opens the way on.
void Materialwartung::Option1_Click(int)
{
    Command22->setEnabled(true);
    setzeStandardknopf(Command22);
}

void Materialwartung::Command22_Click()
{
    int gewählt = 0;
    for (int i = 1; i <= 3; ++i)
        if (Option1[i]->isChecked())
            gewählt = i;
    const std::int32_t teil = aufgabeTeil_;
    const std::int32_t artikel = aufgabeArtikel_;
    switch (gewählt) {
    // schrittZeigen is not called on this way, so measurement, tick and report stay.
    // berichtDokumentiert_ stays too, which keeps an unchanged report from being stored twice.
    case 1:
        // Back to the step, with what was typed.
        Frame9->hide();
        setzeStandardknopf(Command11);
        setzeAbbruchknopf(Command15);
        data::RahmenZentrieren(Frame6, this);
        if (!Frame4->isHidden())
            Text5->setFocus();
        return;
    // If the item could not be marked, the failure panel stays open and another option can be
    // chosen. The same holds for the write-off in case 3.
    case 2:
        if (!data::EinzelteilNichtEinsetzbar(teil, artikel))
            return;
        break;
    case 3:
        // The write-off of the stock window, with its question about the
        // item's links and its note.
        if (!data::EinzelteilLöschen(teil, artikel))
            return;
        break;
    default:
        return;
    }
    Frame9->hide();
    setzeStandardknopf(nullptr);
    menuwach();
}

// Finishes the run once all its steps are passed and offers the protocol. If finishing fails, the
// panels close all the same; a run still open then comes straight back here at the next start, as
// its steps are already documented.
void Materialwartung::laufBeenden()
{
    const std::int32_t lauf = nummer(Label36->text());
    const std::int32_t teil = aufgabeTeil_;
    if (laufAbschließen(lauf, teil, aufgabeArtikel_, QDateTime::currentDateTime())) {
        AchtungSound();
        if (dialogs::meldung(QStringLiteral("Wartungsvorgang abgeschlossen!") + QChar(13) +
                                 QStringLiteral("Prüfprotokoll drucken?"),
                             dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kWächter) == dialogs::Knopf::ja)
            (void)ProtokollAusdrucken(lauf, {teil, aufgabeArtikel_});
        // Called only after a successful finish, when the item's date of last maintenance has
        // changed.
        Grid1Aktuell();
    }
    Frame6->hide();
    Frame8->hide();
    setzeStandardknopf(nullptr);
    menuwach();
}

} // namespace stock
