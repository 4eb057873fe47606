// The loss values window's menu "&Beträge übernehmen": the amounts of another
// order or of the standard order copied into the listed order, an order made
// the standard order, and every amount set from the purchase prices. Each
// transfer is one transaction: all of it is stored or, with the failure
// shown, none of it.
#include "orders/verlust/verlustbetraege.h"

#include "orders/intern.h"
#include "orders/verlust/daten.h"

#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace orders {

namespace dlg = platform::dialogs;
using intern::db;
using intern::kWächter;
using platform::db::DbFehler;

namespace {

// Whether the typed text begins with a number as GetZahlwert reads it
// (digits, or a decimal separator followed by one, after an optional sign).
// Any other text would read as 0.
bool istZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?\\s*[.,]?\\d"));
    return zahl.match(text).hasMatch();
}

} // namespace

void Verlustbeträge::rahmenSchließen(QGroupBox* rahmen)
{
    rahmen->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

bool Verlustbeträge::Datenkopieren(std::int32_t quelle)
{
    try {
        verlust::kopieren(db(), quelle, gelistet_, Personal);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    auflisten(gelistet_, Tabelle->obersteZeile());
    return true;
}

// --- "aus &Auftrag" ------------------------------------------------------------------

void Verlustbeträge::kopierenvonAuftrag_Click()
{
    menutod();
    Quellaufträge->setzeZeilen(2);
    try {
        for (const verlust::Quellauftrag& q : verlust::quellaufträge(db()))
            Quellaufträge->zeileHinzufügen(QString::number(q.auftragNr) + QLatin1Char('\t') + q.titel + QLatin1Char('\t') +
                                           data::GetSuchname(q.adressenID));
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    Quellaufträge->setzeZeile(1);
    data::RahmenZentrieren(Frame3, this);
    Command3->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(true);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command4);
}

void Verlustbeträge::Quellaufträge_Click(int zeile)
{
    if (zeile < 2) return;
    Command3->setEnabled(true);
    setzeStandardknopf(Command3);
    Command5->setEnabled(true);
    data::ZeileMarkieren(*Quellaufträge);
}

void Verlustbeträge::Command3_Click()
{
    const int zeile = Quellaufträge->zeile();
    if (zeile < 2) return;
    if (Datenkopieren(Quellaufträge->text(zeile, 0).toInt())) rahmenSchließen(Frame3);
}

void Verlustbeträge::Command4_Click() { rahmenSchließen(Frame3); }

void Verlustbeträge::Command5_Click()
{
    const int zeile = Quellaufträge->zeile();
    if (zeile < 2) return;
    const QString nummer = Quellaufträge->text(zeile, 0);
    try {
        verlust::standardauftragSetzen(db(), nummer);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return;
    }
    dlg::meldung(QStringLiteral("Der Auftrag ") + nummer + QStringLiteral(" wurde als Standard definiert."), dlg::Knöpfe::ok,
                 dlg::Symbol::ausruf, QStringLiteral("Meldung"));
}

void Verlustbeträge::Command6_Click()
{
    std::int32_t standard = 0;
    try {
        standard = data::GetVerlustpreisStandardauftrag();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return;
    }
    if (standard != 0 && Datenkopieren(standard)) rahmenSchließen(Frame3);
}

// --- "aus &Einkauf" ------------------------------------------------------------------

void Verlustbeträge::mnuvonEinkauf_Click()
{
    data::RahmenZentrieren(Frame2, this);
    Text2->setText(QStringLiteral("100"));
    Text2->setFocus();
    data::TextMarkieren(Text2);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    menutod();
}

void Verlustbeträge::Command1_Click()
{
    // A text that is no number would set every amount to 0.
    if (!istZahl(Text2->text())) {
        dlg::meldung(QStringLiteral("Der Prozentsatz muss eine Zahl sein!"), dlg::Knöpfe::ok, dlg::Symbol::ausruf, kWächter);
        Text2->setFocus();
        data::TextMarkieren(Text2);
        return;
    }
    const double prozent = data::GetZahlwert(Text2->text());
    if (prozent < 0) return;
    try {
        if (verlust::hatZeilen(db(), gelistet_) &&
            dlg::meldung(QStringLiteral("Diese Funktion überschreibt die bisherigen Eingaben\nFortfahren?"),
                         dlg::Knöpfe::jaNein, dlg::Symbol::ausruf, kWächter) != dlg::Knopf::ja) {
            rahmenSchließen(Frame2);
            return;
        }
        verlust::ausEinkauf(db(), gelistet_, prozent, Personal);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return;
    }
    auflisten(gelistet_, Tabelle->obersteZeile());
    rahmenSchließen(Frame2);
}

void Verlustbeträge::Command2_Click() { rahmenSchließen(Frame2); }

} // namespace orders
