// Delivery notes of the goods-out window: printing the note of what was
// issued since the last one, taking printed notes back (the panel Frame11),
// and opening the designer on the documents of goods out.
//
// A printed note is the time stamped into `zurück` of the issue rows it
// covered; the return note of goods in stamps its own time there too, so a
// return note counts as a printed note here and taking notes back clears it
// as well.
#include "warehouse/ausgang/warenausgang.h"
#include "print/dialoge/druckvorsch.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"

#include <QAction>
#include <utility>
#include <vector>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace warehouse {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
namespace pp = platform::print;

namespace {

using korrektur::kWächter;
const QString kZeitformat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

// Document and design numbers of goods out.
constexpr std::int32_t kLieferscheinNr = 11;
constexpr std::int32_t kLieferscheinEntwurf = 1;

// The half second around a time as the list shows it: stored times are
// shown rounded to the second, and a note is taken back by what it shows.
constexpr double kHalbeSekunde = 0.5 / 86400.0;

void zurücknahmeFehler(const DbFehler& f)
{
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) return;  // nothing to take back
    dialogs::fehlerMelden(f, {QString(), QStringLiteral("Fehler ")});
}

const QListWidgetItem* gewählt(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected() ? e : nullptr;
}

} // namespace

std::int32_t Warenausgang::gewähltesFahrzeug() const
{
    const QListWidgetItem* e = gewählt(List7);
    return e ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
}

std::int32_t Warenausgang::gewählterAbholer() const
{
    const QListWidgetItem* e = gewählt(List8);
    return e ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
}

QString Warenausgang::Abholer() const
{
    const QListWidgetItem* e = gewählt(List8);
    return e ? ctl::kurztextAus(e->text()) : QString();
}

// --- printing -------------------------------------------------------------------------

void Warenausgang::DruckeEditierenLieferschein_Click()
{
    // The note's head comes from the order window's current order: this
    // window's order, or nothing prints.
    if (!eigenenAuftragZeigen()) return;
    // The printer set-up form: the printer and paper chosen hold for this
    // program's prints; the system's default printer stays as it is.
    if (!pp::druckerEinrichten(dialogs::Druckform::einrichten, QStringLiteral("Lieferschein"))) return;
    // An answer that is no number of copies is told; Cancel prints nothing.
    const std::optional<int> gefragt = print::kopienErfragen(QStringLiteral("Anzahl Exemplare angeben!"));
    if (!gefragt) return;
    const int kopien = *gefragt;

    // The rows the note lists, as they stand before it prints: only these are
    // stamped afterwards. A row another workstation adds, or adds to, while
    // the note prints is not on the paper and stays for the next note.
    const std::int32_t auftrag = auftrag_.AuftragNr;
    std::vector<std::pair<std::int64_t, double>> aufDemSchein;
    // The receiver chosen under "Angenommen von:" now; without a choice, the
    // receivers the rows on the note were booked with, so that the note
    // names whom the list of issued material names.
    const std::int32_t abholer = gewählterAbholer();
    QString abholerName = Abholer();
    try {
        QList<std::int32_t> gebucht;
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT rowid, Anzahl, AbholerID FROM Kommissionen WHERE AuftragID = ? AND [zurück] = 0 "
                           "ORDER BY Datum, rowid"),
            {Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            aufDemSchein.emplace_back(rs.feld(0).alsGanzzahl(), rs.feld(1).alsDouble());
            const auto id = static_cast<std::int32_t>(rs.feld(2).istNull() ? 0 : rs.feld(2).alsGanzzahl());
            if (id > 0 && !gebucht.contains(id)) gebucht << id;
        }
        rs.schließen();
        if (abholer == 0) {
            QStringList namen;
            for (const std::int32_t id : gebucht) namen << data::GetMitarbeiterSuchname(id).trimmed();
            abholerName = namen.join(QStringLiteral(", "));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }

    // Every copy is a print job of its own, all of one content: the
    // receiver and the order are taken once.
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.Abholer = abholerName;
    pp::drucker().setzeKopien(1);
    bool alleGedruckt = kopien > 0;
    for (int i = 0; i < kopien; ++i) {
        bool ersteSeite = true;
        if (print::EntwurfDrucken(kLieferscheinEntwurf, ersteSeite, kLieferscheinNr, pp::drucker(), false, kontext) !=
            print::Druckergebnis::gedruckt) {
            // The user has been told why; the copies after it would fail
            // alike, and the rows are not stamped.
            alleGedruckt = false;
            break;
        }
    }
    // The rows go on the note only when the note is on paper: otherwise the
    // next note lists them again.
    if (!alleGedruckt) return;

    QDateTime jetzt = QDateTime::currentDateTime();
    jetzt.setTime(QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second()));
    try {
        platform::db::Transaktion t(db());
        // The receiver the note names took the goods on it: the rows name
        // that receiver from now on, as a booking with the choice would.
        const QString sql = QStringLiteral("UPDATE Kommissionen SET [zurück] = ?") +
                            (abholer > 0 ? QStringLiteral(", AbholerID = ?") : QString()) +
                            QStringLiteral(" WHERE rowid = ? AND AuftragID = ? AND [zurück] = 0 AND Anzahl = ?");
        for (const auto& [zeile, anzahl] : aufDemSchein) {
            QList<Wert> werte{Wert(jetzt)};
            if (abholer > 0) werte << Wert(abholer);
            werte << Wert(zeile) << Wert(auftrag) << Wert(anzahl);
            db().ausführen(sql, werte);
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// --- taking printed notes back ------------------------------------------------------------

QStringList Warenausgang::gedruckteLieferscheine()
{
    QStringList zeiten;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT [zurück] FROM Kommissionen WHERE AuftragID = ? AND [zurück] > 0 "
                                                 "ORDER BY [zurück]"),
                                  {Wert(auftrag_.AuftragNr)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QString zeit = rs.feld(0).alsDatumZeit().toString(kZeitformat);
        if (!zeiten.contains(zeit)) zeiten << zeit;
    }
    return zeiten;
}

void Warenausgang::List6Füllen(const QStringList& zeiten)
{
    List6->clear();
    List6->addItems(zeiten);
    List6->setCurrentRow(-1);
    Command23->setEnabled(false);
}

void Warenausgang::DruckenRückgängig_Click()
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    QStringList zeiten;
    try {
        zeiten = gedruckteLieferscheine();
    } catch (const DbFehler& f) {
        zurücknahmeFehler(f);
        return;
    }
    if (zeiten.isEmpty()) {
        dialogs::meldung(QStringLiteral("Es wurde noch kein Lieferschein gedruckt!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (zeiten.size() == 1) {
        if (dialogs::meldung(QStringLiteral("Für den aktuellen Auftrag wurde bereits ein Lieferschein gedruckt!\n"
                                            "Soll der Lieferscheindruck rückgängig gemacht werden?"),
                             Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja)
            return;
        // The note the question named: a note another workstation printed
        // meanwhile keeps its stamp.
        const QDateTime zeit = QDateTime::fromString(zeiten.first().left(10) + QLatin1Char(' ') + zeiten.first().right(8), kZeitformat);
        const double stempel = platform::db::tageszahl(zeit);
        try {
            db().ausführen(QStringLiteral("UPDATE Kommissionen SET [zurück] = 0 WHERE AuftragID = ? AND [zurück] >= ? AND [zurück] < ?"),
                           {Wert(auftrag), Wert(stempel - kHalbeSekunde), Wert(stempel + kHalbeSekunde)});
        } catch (const DbFehler& f) {
            zurücknahmeFehler(f);
        }
        return;
    }
    Label47->setText(QStringLiteral("Für den aktuellen Auftrag wurden bereits mehrere Lieferscheine gedruckt!\n"
                                    "Wählen Sie den Lieferschein aus der Liste, der rückgängig gemacht werden soll!\n"));
    List6Füllen(zeiten);
    data::RahmenZentrieren(Frame11, Frame11->parentWidget());
    setzeAbbruchknopf(Command22);
}

void Warenausgang::List6_Click()
{
    if (!gewählt(List6)) return;
    Command23->setEnabled(true);
    setzeStandardknopf(Command23);
}

void Warenausgang::Command23_Click()
{
    const QListWidgetItem* e = gewählt(List6);
    if (!e) return;
    const QDateTime zeit = QDateTime::fromString(e->text().left(10) + QLatin1Char(' ') + e->text().right(8), kZeitformat);
    const double stempel = platform::db::tageszahl(zeit);
    QStringList zeiten;
    try {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET [zurück] = 0 WHERE AuftragID = ? AND [zurück] >= ? AND [zurück] < ?"),
                       {Wert(auftrag_.AuftragNr), Wert(stempel - kHalbeSekunde), Wert(stempel + kHalbeSekunde)});
        zeiten = gedruckteLieferscheine();
    } catch (const DbFehler& f) {
        zurücknahmeFehler(f);
        return;
    }
    if (zeiten.isEmpty())
        Frame11->hide();
    else
        List6Füllen(zeiten);
    menuwach();
}

void Warenausgang::Command28_Click()
{
    if (dialogs::meldung(QStringLiteral("Wirklich alle Lieferscheine rückgängig machen?"), Knöpfe::jaNein, Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != Knopf::ja)
        return;
    try {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET [zurück] = 0 WHERE AuftragID = ?"), {Wert(auftrag_.AuftragNr)});
    } catch (const DbFehler& f) {
        zurücknahmeFehler(f);
        return;
    }
    Frame11->hide();
    menuwach();
}

void Warenausgang::Command22_Click()
{
    Frame11->hide();
    menuwach();
}

// --- designs ----------------------------------------------------------------------------------

void Warenausgang::entwurfÖffnen(std::int32_t druckNr, std::int32_t entwurfID)
{
    // The customs paper needs the same right as the other two designs: each
    // of them is printed with every delivery.
    try {
        if (!core::istBerechtigt(QStringLiteral("AusdruckLieferschein"), 3, true)) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The designer opens where the program has it; this window stays open.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Warenausgang"), druckNr, entwurfID, QString::number(BuchenderMitarbeiter));
}

void Warenausgang::DruckeEditieren_Click() { entwurfÖffnen(kLieferscheinNr, kLieferscheinEntwurf); }

void Warenausgang::VersandpapierEditieren_Click() { entwurfÖffnen(20, 20); }

void Warenausgang::ZollpapiereEditieren_Click()
{
    // F7 reaches the entry also while a panel has closed off the menu.
    if (!Drucke->menuAction()->isEnabled()) return;
    entwurfÖffnen(21, 21);
}

} // namespace warehouse
