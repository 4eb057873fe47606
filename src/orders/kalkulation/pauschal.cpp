// The flat total price of the order, the numbering of its positions in the
// order of the grid, and the availability verdict in the status bar.
//
// The flat price is typed as net or gross; the other amounts follow at the
// standard rate. It is allowed only while every position has the standard
// rate: storing it runs the same check as a booking does. Typing needs the write right and takes the order row's lock,
// which stays on purpose until "&Speichern" stores the price (and frees it)
// or the order window frees this workstation's locks.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/verfuegbarkeit.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace orders {

namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kNichtGespeichert = QStringLiteral("Auftrag nicht gespeichert!");
// The largest amount a Currency column holds.
constexpr double kWährungsgrenze = 922337203685477.0;

bool darstellbar(double betrag) { return std::isfinite(betrag) && std::fabs(betrag) <= kWährungsgrenze; }

double satz() { return core::zustand().Mehrwertsteuersatz; }

} // namespace

void Kalkulation::pauschalVerbinden()
{
    Text29->tastendruck = [this](int& taste) { Text29_KeyPress(taste); };
    Text30->tastendruck = [this](int& taste) { Text30_KeyPress(taste); };
    Text29->fokusVerloren = [this] { Text29_LostFocus(); };
    Text30->fokusVerloren = [this] { Text30_LostFocus(); };
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

void Kalkulation::nettoZuBrutto()
{
    const double netto = data::GetZahlwert(Text29->text());
    if (!darstellbar(netto * (1 + satz() / 100))) {
        Label55->clear();
        Text30->clear();
        return;
    }
    Label55->setText(core::betragText(core::währung(netto * satz() / 100)));
    Text30->setText(core::betragText(core::währung(netto + data::GetZahlwert(Label55->text()))));
}

void Kalkulation::bruttoZuNetto()
{
    const double brutto = data::GetZahlwert(Text30->text());
    if (!darstellbar(brutto)) {
        Text29->clear();
        Label55->clear();
        return;
    }
    Text29->setText(core::betragText(core::währung(brutto / (1 + satz() / 100))));
    Label55->setText(core::betragText(core::währung(brutto - data::GetZahlwert(Text29->text()))));
}

bool Kalkulation::pauschalTaste()
{
    if (!kalkulation::schreibrecht()) return false;
    try {
        if (core::GetSperrinhaber(kAuftrag, QStringLiteral("AuftragNr"), auftragNr()) != QStringLiteral("0")) return false;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // Kept until "&Speichern" or the order window frees it.
    (void)core::DatensatzSperren(kAuftrag, QStringLiteral("AuftragNr"), auftragNr());
    StatusBar1->setzeText(3, kNichtGespeichert);
    return true;
}

void Kalkulation::Text29_KeyPress(int& taste)
{
    if (!pauschalTaste()) {
        taste = 0;
        return;
    }
    nettoZuBrutto();
}

void Kalkulation::Text30_KeyPress(int& taste)
{
    if (!pauschalTaste()) {
        taste = 0;
        return;
    }
    bruttoZuNetto();
}

void Kalkulation::Text29_LostFocus() { nettoZuBrutto(); }

void Kalkulation::Text30_LostFocus() { bruttoZuNetto(); }

void Kalkulation::Command8_Click()
{
    if (!kalkulation::schreibrecht()) return;
    if (Text29->text().isEmpty()) Text29->setText(QStringLiteral("0"));
    const double netto = data::GetZahlwert(Text29->text());
    auto nichtGespeichert = [](const QString& grund) {
        dialogs::meldung(QStringLiteral("Der Gesamtpreis wurde nicht gespeichert!\n") + grund, dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
    };
    if (!darstellbar(netto)) {
        nichtGespeichert(QStringLiteral("Der Betrag ist zu groß."));
        return;
    }
    // The documents print the price as a total: no price below nothing.
    if (netto < 0) {
        nichtGespeichert(QStringLiteral("Der Pauschalpreis darf nicht negativ sein."));
        return;
    }
    // Stored to the cent, as the documents print it and this window shows it.
    const double preis = core::anzeigeRunden(netto, 2);
    try {
        // Stored, and the lock freed, only while this workstation holds the order.
        const int geschrieben = db().ausführen(
            QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = ?, gesperrt = '0' WHERE AuftragNr = ? AND gesperrt = ?"),
            {preis, auftragNr(), core::zustand().Arbeitsplatzname});
        if (geschrieben == 0) {
            const auto sperre = data::lesen::ersterWert(QStringLiteral("SELECT gesperrt FROM Verleihaufträge WHERE AuftragNr = ?"),
                                                        {auftragNr()});
            nichtGespeichert(sperre ? QStringLiteral("Der Auftrag ist nicht für diesen Arbeitsplatz gesperrt.")
                                    : QStringLiteral("Der Auftrag ist nicht vorhanden."));
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    StatusBar1->setzeText(3, QString());
    if (preis != netto) {
        Text29->setText(core::betragText(preis));
        nettoZuBrutto();
    }
    // A flat price is taxed at the standard rate as a whole: beside a
    // position of another rate the check that follows a booking removes it
    // again, with its message.
    (void)istPauschalPreiszulässig(auftragNr());
}

bool Kalkulation::istPauschalPreiszulässig(std::int32_t nr)
{
    try {
        const auto andere = data::lesen::ersterWert(
            QStringLiteral("SELECT DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = False AND Steuer <> 2"), {nr});
        const auto preis = data::lesen::ersterWert(QStringLiteral("SELECT Gesamtpreis FROM Verleihaufträge WHERE AuftragNr = ?"), {nr});
        if (!andere) return true;
        if (!preis || preis->istNull() || preis->alsDouble() == 0) return false;
        dialogs::meldung(QStringLiteral("Sobald eine Postion mit einem anderen Steuersatz als") + core::zahltext(satz()) +
                             QStringLiteral("%\nenthalten ist, macht der Pauschalpreis keinen Sinn!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        // Another workstation's lock is respected: the price then stays, and its holder is named.
        const int geschrieben = db().ausführen(
            QStringLiteral("UPDATE Verleihaufträge SET Gesamtpreis = 0 WHERE AuftragNr = ? AND ") + core::freiOderEigen(),
            {nr, core::zustand().Arbeitsplatzname});
        if (geschrieben == 0) {
            (void)core::GetSperrinhaber(kAuftrag, QStringLiteral("AuftragNr"), nr);
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    Text29->clear();
    Text30->clear();
    Label55->clear();
    return false;
}

// --- numbering and availability ---------------------------------------------------

void Kalkulation::PositionenAusfüllen()
{
    Option1[1]->setChecked(true);
    QList<Wert> positionen;
    for (int z = 2; z < Grid1->zeilen(); ++z)
        if (Grid1->hintergrund(z, 9) == 0 && !Grid1->text(z, 9).trimmed().isEmpty())
            positionen << Wert(static_cast<long long>(data::GetZahlwert(Grid1->text(z, 9))));
    try {
        // All numbers or none.
        platform::db::Transaktion t(db());
        // Only this order's undeleted positions: a row another order took over meanwhile keeps its number.
        for (int i = 0; i < positionen.size(); ++i)
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Pos = ? WHERE DetaillID = ? AND AuftragID = ? "
                                          "AND gelöscht = False"),
                           {QString::number(i + 1), positionen[i], Wert(auftragNr())});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Tabelle();
}

void Kalkulation::Fehl()
{
    try {
        StatusBar1->setzeText(2, data::VerfügbarkeitPrüfen());
    } catch (const DbFehler&) {
        // The check reports its own failures; the panel keeps its text.
    }
}

} // namespace orders
