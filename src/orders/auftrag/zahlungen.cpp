// The open invoices of all orders with their payments, in the panel
// "offene Beträge" (Frame4): the list with its total, marking an invoice
// paid, a partial payment, and the way to the order.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/preispositionen.h"
#include "data/rechnung.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Amounts are compared and subtracted in ten-thousandths, the unit of a
// Currency column, so that 100.00 - 40.00 is 60.00 exactly.
long long zehntausendstel(double betrag) { return std::llround(core::währung(betrag) * 10000.0); }
// Turns ten-thousandths back into an amount: 600000 gives 60.0. Whole numbers are used for
// comparing and subtracting, and a double comes back only for display or for the database.
double betrag(long long zehntausendstel) { return static_cast<double>(zehntausendstel) / 10000.0; }

// Label, currency text and amount, with one blank after the label's colon.
QString mitWährung(const QString& bezeichnung, long long wert)
{
    // Callers pass labels both with and without a closing blank: "Gezahlter Betrag: " stays as it
    // is, "Restbetrag:" gets one added.
    const QString abstand = bezeichnung.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    return bezeichnung + abstand + core::zustand().Währungszeichen + core::betragText(betrag(wert)) + QStringLiteral("\n");
}

} // namespace

// The four arrays run in parallel: index i ties together caption, member, object name and left
// position, so a new button needs an entry in each one. It must run before zahlungenVerbinden,
// which connects the buttons stored here.
void Auftragserfassung::zahlungenAufbauen()
{
    const char* texte[4] = {"als bezahlt &markieren", "&Teilzahlung", "&Auftrag anzeigen", "&Schliessen"};
    // Addresses of the members, so that the loop can store each new button in its own member.
    QPushButton** knöpfe[4] = {&Command14, &Command33, &Command32, &Command13};
    const char* namen[4] = {"Command14", "Command33", "Command32", "Command13"};
    const double links[4] = {120, 2880, 5640, 11280};
    for (int i = 0; i < 4; ++i) {
        auto* k = ctl::neu<QPushButton>(Frame4, QString::fromLatin1(namen[i]), links[i], 5420, 2600, 420);
        k->setText(QString::fromUtf8(texte[i]));
        k->setAutoDefault(false);
        *knöpfe[i] = k;
    }
}

void Auftragserfassung::zahlungenVerbinden()
{
    using A = Auftragserfassung;
    connect(AnsichtOffene, &QAction::triggered, this, &A::AnsichtOffene_Click);
    connect(offeneRechnungen, &platform::controls::Gitter::cellClicked, this, [this](int zeile) { offeneRechnungen_Click(zeile); });
    connect(Command14, &QPushButton::clicked, this, &A::Command14_Click);
    connect(Command33, &QPushButton::clicked, this, &A::Command33_Click);
    connect(Command32, &QPushButton::clicked, this, &A::Command32_Click);
    connect(Command13, &QPushButton::clicked, this, &A::Command13_Click);
}

void Auftragserfassung::AnsichtOffene_Click()
{
    // The right is checked before menutod, so a refusal leaves the menu as it was. Once the panel
    // is open, Command13_Click wakes the menu again.
    if (!lesrecht(QStringLiteral("KalkulationVerleih"))) return;
    menutod();
    offeneRechnungenaktuell();
    data::RahmenZentrieren(Frame4, this);
}

// Rebuilds the grid from the database and drops the marking. Grid row z belongs to
// offenGelistet_[z - 2], because rows 0 and 1 are headings; the other methods rely on this offset.
// The total row has no entry in offenGelistet_.
void Auftragserfassung::offeneRechnungenaktuell()
{
    ctl::Gitter* g = offeneRechnungen;
    // Painting stays off until the list is complete. The catch below does not return, so painting
    // is switched on again after a database error too.
    g->setUpdatesEnabled(false);
    g->setzeZeilen(2);
    offenGelistet_.clear();
    // Rows can shift with each refill, so an old row number could point to another invoice.
    markiert_ = -1;
    long long summe = 0;
    try {
        // Orders whose customer address is missing are not listed.
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT Verleihaufträge.RechDat, Adressen.Suchname, Verleihaufträge.AdressenID, Verleihaufträge.AuftragNr, "
            "Verleihaufträge.Titel, Verleihaufträge.offen, Verleihaufträge.RechNr FROM Verleihaufträge INNER JOIN Adressen "
            "ON Verleihaufträge.AdressenID = Adressen.AdressenID WHERE Verleihaufträge.berechnet = True "
            "AND Verleihaufträge.bezahlt = False ORDER BY Verleihaufträge.RechDat, Adressen.Suchname"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert offen = rs.feld(QStringLiteral("offen"));
            const Wert datum = rs.feld(QStringLiteral("RechDat"));
            // Read before the row is added, so it is the index of the new row: 2 for the first
            // invoice.
            const int z = g->zeilen();
            g->zeileHinzufügen();
            g->setzeText(z, 0, datum.istNull() ? QStringLiteral(" ") : datum.alsDatum().toString(QStringLiteral("dd.MM.yyyy")));
            g->setzeText(z, 1, rs.feld(QStringLiteral("Suchname")).alsText());
            g->setzeText(z, 2, rs.feld(QStringLiteral("AdressenID")).alsText());
            g->setzeText(z, 3, rs.feld(QStringLiteral("AuftragNr")).alsText());
            g->setzeText(z, 4, rs.feld(QStringLiteral("Titel")).alsText());
            // An amount that is not stored leaves the cell empty, which keeps it apart from a
            // stored zero. offenerBetrag works it out once the row is marked.
            g->setzeText(z, 5, offen.istNull() ? QString() : core::betragText(offen.alsDouble()));
            g->setzeText(z, 6, rs.feld(QStringLiteral("RechNr")).alsText());
            offenGelistet_ << offen;
            // The total holds stored amounts only; an invoice with an empty amount cell adds
            // nothing to it.
            if (!offen.istNull()) summe += zehntausendstel(offen.alsDouble());
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);  // the list shows what was read
    }
    // An empty list gets no total row. After a read error the total covers just the rows read so
    // far.
    if (!offenGelistet_.isEmpty()) {
        const int z = g->zeilen();
        g->zeileHinzufügen();
        g->setzeText(z, 0, QStringLiteral("Summe:"));
        g->setzeText(z, 5, core::betragText(betrag(summe)));
    }
    g->setUpdatesEnabled(true);
    // Nothing is marked after a refill, so these stay off until offeneRechnungen_Click marks a
    // row.
    for (QPushButton* k : {Command14, Command32, Command33}) k->setEnabled(false);
}

// With three invoices listed, rows 2 to 4 can be marked and row 5 is the total.
void Auftragserfassung::offeneRechnungen_Click(int zeile)
{
    // The headings and the total row select nothing.
    if (zeile < 2 || zeile >= 2 + offenGelistet_.size()) return;
    offeneRechnungen->setzeZeile(zeile);
    data::ZeileMarkieren(*offeneRechnungen);
    markiert_ = zeile;
    for (QPushButton* k : {Command14, Command32, Command33}) k->setEnabled(true);
}

// The open amount of the marked row in ten-thousandths. A stored amount is taken from the text in
// column 5, a missing one is calculated from the invoice. The caller makes sure that a row is
// marked.
long long Auftragserfassung::offenerBetrag()
{
    const Wert gelistet = offenGelistet_.value(markiert_ - 2);
    if (!gelistet.istNull()) return zehntausendstel(data::GetZahlwert(offeneRechnungen->text(markiert_, 5)));
    const auto n = static_cast<std::int32_t>(offeneRechnungen->text(markiert_, 3).toLong());
    try {
        // The end amount the order's invoice prints, less what was paid on it.
        const double gezahlt = data::GezahlterBetrag(n);
        const double endbetrag = data::rechnungsendbetrag(n);
        // An order paid beyond its end amount counts as 0 open: 100.00 less 120.00 gives 0, not
        // -20.00.
        return std::max(0LL, zehntausendstel(endbetrag) - zehntausendstel(gezahlt));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return 0;
    }
}

// Books one payment on the marked order; both amounts are in ten-thousandths. With 100.00 open and
// 40.00 paid, the caller passes 60.00 as offenNeu and 40.00 as gezahltDazu. True means that
// exactly one row was written.
bool Auftragserfassung::zahlungBuchen(bool bezahlt, long long offenNeu, long long gezahltDazu)
{
    // Number and listed amount are fetched first, as the refill at the end clears the marking and
    // the list.
    const long n = offeneRechnungen->text(markiert_, 3).toLong();
    const Wert gelistet = offenGelistet_.value(markiert_ - 2);
    // Written only while the order is still open with the amount listed: a
    // payment never builds on an amount another workstation has changed
    // since. The paid sum grows by the payment, so a corrected invoice
    // printed later still counts it.
    bool gebucht = false;
    try {
        platform::db::Transaktion t(db());
        auto rs = db().öffneRecordset(QStringLiteral("SELECT offen, gezahlt, bezahlt FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(n)});
        // Two missing amounts count as equal, but a missing one against a stored zero counts as
        // changed.
        const bool offenGleich = !rs.eof() && rs.feld(0).istNull() == gelistet.istNull() &&
                                 (gelistet.istNull() || zehntausendstel(rs.feld(0).alsDouble()) == zehntausendstel(gelistet.alsDouble()));
        const bool nochOffen = !rs.eof() && (rs.feld(2).istNull() || !rs.feld(2).alsBool());
        const long long gezahlt = rs.eof() || rs.feld(1).istNull() ? 0 : zehntausendstel(rs.feld(1).alsDouble());
        rs.schließen();
        if (offenGleich && nochOffen) {
            // The condition on bezahlt is repeated in the statement, and the row count decides: no
            // row hit means not booked.
            gebucht = db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET bezahlt = ?, offen = ?, gezahlt = ? "
                                                    "WHERE AuftragNr = ? AND bezahlt = False"),
                                     {Wert(bezahlt), Wert(betrag(offenNeu)), Wert(betrag(gezahlt + gezahltDazu)), Wert(n)}) == 1;
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);  // nothing was booked; the list stays
        return false;
    }
    if (!gebucht) {
        dialogs::meldung(QStringLiteral("Der offene Betrag dieses Auftrags wurde inzwischen geändert!\n"
                                        "Die Zahlung wurde nicht erfasst. Die Liste zeigt jetzt den gespeicherten Stand."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
    }
    // Refilled after a booking and after a refusal alike, so the next payment starts from stored
    // amounts and a newly marked row.
    offeneRechnungenaktuell();
    return gebucht;
}

// Books the whole open amount as paid: nothing stays open, and the paid sum grows by that amount.
void Auftragserfassung::Command14_Click()
{
    if (markiert_ < 2 || !schreibrecht()) return;
    (void)zahlungBuchen(true, 0, offenerBetrag());
}

void Auftragserfassung::Command33_Click()
{
    if (markiert_ < 2 || !schreibrecht()) return;
    long long zahlung = 0;
    // Asks again until the amount is valid; cancelling or an empty answer ends without booking.
    // Zero and negative amounts are refused too.
    for (;;) {
        const std::optional<QString> antwort = dialogs::eingabe(QStringLiteral("Geben Sie den Betrag der Teilzahlung ein!"));
        if (!antwort || antwort->isEmpty()) return;
        zahlung = zehntausendstel(data::GetZahlwert(*antwort));
        if (zahlung >= 100) break;  // at least 0.01
        dialogs::meldung(QStringLiteral("Eingabe unzulässig!"), Knöpfe::ok, Symbol::ausruf, kWächter);
    }
    // The open amount as the list shows it (worked out when none is stored).
    const long long offen = offenerBetrag();
    auto frage = [](const QString& text) {
        return dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, kWächter) == Knopf::ja;
    };
    // With 100.00 open, a payment of 120.00 shows a remainder of 20.00 and asks whether to mark
    // the order paid.
    if (zahlung >= offen) {
        const QString text =
            zahlung == offen
                ? QStringLiteral("Der Zahlungsbetrag entspricht dem offenen Betrag\nAuftrag als bezahlt markieren?")
                // The amount paid beyond the open one is recorded nowhere; the question says so.
                : QStringLiteral("Der Zahlungsbetrag übersteigt den offenen Betrag!\n") +
                      mitWährung(QStringLiteral("Gezahlter Betrag: "), zahlung) +
                      mitWährung(QStringLiteral("Offener Betrag: "), offen) +
                      mitWährung(QStringLiteral("Restbetrag:"), zahlung - offen) +
                      QStringLiteral("Wenn Sie den Ja-Button Klicken dann wird der Auftrag als bezahlt markiert.\n"
                                     "Der Restbetrag bleibt unberücksichtigt.\n");
        // Books the open amount, not the payment: in that case the paid sum grows by 100.00.
        if (frage(text)) (void)zahlungBuchen(true, 0, offen);
        return;
    }
    const QString text = mitWährung(QStringLiteral("Bisher offener Betrag:"), offen) +
                         mitWährung(QStringLiteral("Gezahlter Betrag:"), zahlung) +
                         mitWährung(QStringLiteral("Restbetrag:"), offen - zahlung) + QStringLiteral("Teilzahlung erfassen?");
    // The order stays unpaid with the remainder open: 100.00 less 40.00 leaves 60.00.
    if (frage(text)) (void)zahlungBuchen(false, offen - zahlung, zahlung);
}

void Auftragserfassung::Command32_Click()
{
    if (markiert_ < 2) return;
    // The order shown is saved first; a refused save keeps it and the panel.
    if (!anderenAuftragÖffnen(offeneRechnungen->text(markiert_, 3).toLong())) return;
    // Closes the panel the same way as its own button, which also wakes the menu.
    Command13_Click();
}

void Auftragserfassung::Command13_Click()
{
    // Focus leaves the panel before it is hidden; otherwise Qt would choose the next widget
    // itself.
    Saalname->setFocus();
    Frame4->hide();
    menuwach();
}

} // namespace orders
