// The export of the where-is-what list: the own material that is out, one
// tab-separated line per list line with the order's title, venue and
// customer, the dates, the days overdue, rent amounts, purchase prices and
// the loss value, in code page 1252 with CR LF line ends.
#include "warehouse/woistwas/woistwas.h"
#include "warehouse/woistwas/intern.h"

#include "core/geld.h"
#include "data/artikel.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "print/entwurf/textdatei.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <cmath>
#include <optional>

namespace warehouse {

using namespace woistwas;

namespace {

// The order must match the field list passed to schreiben() in the row loop: 18 headings, 18
// fields. A new column needs an entry at the same position in both and a new array size.
const char* const kKopf[18] = {"Artikelgruppe", "Anzahl",       "Artikel",        "AuftragNr",          "Titel",
                               "Venue",         "Kunde",        "von",            "bis",                "ausgegeben von",
                               "überfälig",     "Tage überfällig", "Tagesmiete", "Tagesmiete x Anzahl", "Tagesmiete x Anzahl x Tage",
                               "Kaufpreis",     "Kaufpreis x Anzahl", "Verlustbetrag"};

// The order's venue; " " when it has none (also when its venue row is gone).
QString saalname(std::int32_t auftrag)
{
    // Only the error for a missing current record becomes a blank; any other database error is
    // passed on and ends the export in the catch block of exportieren().
    try {
        return data::GetAuftragsSaalname(auftrag);
    } catch (const DbFehler& f) {
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) throw;
        return QStringLiteral(" ");
    }
}

// Turns a day number into a date text; a time of day in the number is dropped by the format.
QString datum(double tag) { return platform::db::datumAus(tag).toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// Failures take two routes: a DbFehler is reported from the catch block, while file and encoding
// problems leave their text in fehler and fertig at false, which is evaluated at the end.
void Woistwas::exportieren()
{
    const auto gewählt = dialogs::dateiSpeichern(QString(), QStringLiteral("Textdateien (*.txt)"));
    if (!gewählt || gewählt->isEmpty()) return;  // cancelled: no file, no message
    QString pfad = *gewählt;
    // The check ignores case: "liste" becomes "liste.txt", while "Liste.TXT" stays as it is.
    if (!pfad.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) pfad += QStringLiteral(".txt");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile datei(pfad);
    QString fehler;
    auto schreiben = [&](const QStringList& felder) {
        // A character outside code page 1252 yields no value. The export then stops and quotes the
        // line instead of writing a substitute character.
        const auto zeile = print::windows1252(felder.join(QLatin1Char('\t')) + QStringLiteral("\r\n"));
        if (!zeile) {
            fehler = QStringLiteral("Die Zeile kann nicht in der Zeichentabelle Windows-1252 geschrieben werden:\n") + felder.join(u' ');
            return false;
        }
        // write() returns -1 on failure or the number of bytes accepted, so one comparison with
        // the full size catches both a failed and a short write.
        if (datei.write(*zeile) != zeile->size()) {
            fehler = datei.errorString();
            return false;
        }
        return true;
    };
    bool fertig = false;
    try {
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fehler = datei.errorString();
        } else {
            QStringList kopf;
            for (const char* k : kKopf) kopf << QString::fromUtf8(k);
            if (schreiben(kopf)) {
                // Must run before the SELECT below, which reads from this saved query.
                WoistwasAbfrageAktuell();
                nachschlagenLeeren();
                // Taken once, so every line is measured against the same moment however long the
                // loop runs.
                const double jetzt = platform::db::tageszahl(QDateTime::currentDateTime());
                // The standard order for loss values is asked for once per export,
                // so that its missing row is reported once.
                std::optional<std::int32_t> standardauftrag;
                auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM WoistwasAbfrage ORDER BY Artikelgruppe, "
                                                             "ArtikelBezeichnung, AuftragID, Datum"));
                bool gut = true;
                for (; gut && !rs.eof(); rs.nächsterDatensatz()) {
                    const Zeile z = zeileLesen(rs);
                    // Lines without a positive quantity are left out; continue still advances the
                    // record set, because that happens in the loop header.
                    if (z.menge <= 0) continue;
                    const double bis = bisDatum(z.auftrag, z.artikel, z.herkunft, 0);
                    // Compares exact values, whereas tage is rounded: 0.4 days past the end gives
                    // "Überfällig" with 0 days, 3.6 gives 4. With an end two days ahead tage is
                    // -2, and the amount multiplied by days becomes negative as well.
                    const bool überfällig = bis < jetzt;
                    // Days in 32 bits: a line without end date lies some 45000 days back.
                    const auto tage = static_cast<std::int32_t>(std::nearbyint(jetzt - bis));
                    const double miete = data::GetStandardpreis(z.artikel, z.herkunft);
                    // These defaults stand for every origin other than 1: purchase prices of 0 and
                    // a loss value of -1, which marks "no value" and so differs from a real 0.
                    QString kauf = core::betragText(0), kaufMal = core::betragText(0), verlust = core::zahltext(-1);
                    if (z.herkunft == 1) {
                        double preis = 0;
                        try {
                            preis = data::GetHöchsterAnschaffungspreis(z.artikel);
                        } catch (const DbFehler& f) {
                            // Items without a purchase price (Null) have none to show.
                            if (f.nummer() != 94) throw;
                        }
                        kauf = core::betragText(preis);
                        kaufMal = core::betragText(z.menge * preis);
                        // The order's own loss value comes first. Only if it has none is the
                        // standard order tried, whose number is fetched at the first need and
                        // reused for later lines. A number of 0 or below skips that attempt, and
                        // -1 is written.
                        std::optional<double> wert = data::Verlustpreis(z.artikel, z.auftrag);
                        if (!wert) {
                            if (!standardauftrag) standardauftrag = data::GetVerlustpreisStandardauftrag();
                            if (*standardauftrag > 0) wert = data::Verlustpreis(z.artikel, *standardauftrag);
                        }
                        verlust = core::zahltext(wert ? *wert : -1);
                    }
                    QString name = z.name;
                    // A line break inside the name would split one record into two lines of the
                    // file.
                    name.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
                    // With quantity 3, daily rent 2.50 and 4 days, the three rent columns hold
                    // 2.50, 7.50 and 30.00.
                    gut = schreiben({z.gruppe, core::zahltext(z.menge), name, core::zahltext(z.auftrag),
                                     data::GetAuftragstitel(z.auftrag), saalname(z.auftrag), kunde(z.auftrag),
                                     datum(z.datum), datum(bis), personal(z.personal),
                                     überfällig ? QStringLiteral("Überfällig") : QStringLiteral(" "), core::zahltext(tage),
                                     core::betragText(miete), core::betragText(z.menge * miete),
                                     core::betragText(tage * z.menge * miete), kauf, kaufMal, verlust});
                }
                // Also true for an empty list: the file then holds just the heading line and
                // counts as a success.
                fertig = gut;
            }
        }
    } catch (const DbFehler& f) {
        // This path returns early, so it has to close the file and restore the cursor itself,
        // before the message appears.
        datei.close();
        QApplication::restoreOverrideCursor();
        dialogs::fehlerMelden(f);
        return;
    }
    // QFile buffers its writes, so a full disk may only show up here. Flushing before close() lets
    // the failure still reach the user.
    if (fertig && !datei.flush()) {
        fehler = datei.errorString();
        fertig = false;
    }
    datei.close();
    QApplication::restoreOverrideCursor();
    if (!fertig) {
        dialogs::meldung(QStringLiteral("Die Liste konnte nicht exportiert werden.\n") + fehler, dialogs::Knöpfe::ok,
                         dialogs::Symbol::kritisch);
        return;
    }
    dialogs::meldung(QStringLiteral("Fertig"));
}

} // namespace warehouse
