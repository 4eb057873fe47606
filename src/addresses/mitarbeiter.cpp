// Employees of a partner address, kept in their own editor panel, and the
// links of an employee.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace addresses {

namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kMitarbeiter = QStringLiteral("SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID = ? ORDER BY Suchname");
const QString kMitarbeiterFehlt = QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.");

// The text fields of the editor and their columns.
QList<std::pair<QString, QLineEdit*>> textfelder(const Adressenerfassung& a)
{
    const std::pair<const char*, QLineEdit*> felder[] = {
        {"Suchname", a.Text17}, {"Anrede", a.Text4},           {"Vorname", a.Text5},    {"Name", a.Text6},
        {"Straße", a.Text7},    {"Hausnr", a.Text8},           {"PLZ", a.Text9},        {"Ort", a.Text10},
        {"Land", a.Text11},     {"Telefon 1", a.Telefon1[1]},  {"Telefon 2", a.Text12}, {"Telefon 3", a.Text13},
        {"Telefax", a.Text14},  {"BTX", a.Text15},             {"Compuserve", a.Text16}, {"Text", a.Text18}};
    QList<std::pair<QString, QLineEdit*>> liste;
    for (const auto& [spalte, feld] : felder) liste.append({QString::fromUtf8(spalte), feld});
    return liste;
}

} // namespace

void Adressenerfassung::List6_Click(int index)
{
    if (List6[index]->currentRow() < 0) return;
    switch (index) {
    case 0:
        Command14->setEnabled(true);
        Command16->setEnabled(true);
        Command18->setEnabled(true);
        mitarbeiterLinksFüllen();
        Command17->setEnabled(false);
        Command19->setEnabled(false);
        break;
    case 1:
        Command11->setEnabled(true);
        Command13->setEnabled(true);
        break;
    case 2:
        Command17->setEnabled(true);
        Command19->setEnabled(true);
        break;
    }
}

void Adressenerfassung::mitarbeiterLinksFüllen()
{
    data::ListeFüllen(List6[2],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE HerkunftID = 25 AND BezugID = ? AND gelöscht = False "
                                     "ORDER BY Name"),
                      {gewählteId(List6[0])}, QStringLiteral("Name"), QStringLiteral("LinkID"));
}

void Adressenerfassung::List6_DblClick(int index)
{
    if (index == 0 || !List6[index]->currentItem()) return;
    data::LinkÖffnen(static_cast<std::int32_t>(gewählteId(List6[index])));
}

void Adressenerfassung::Command15_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Bearbeitungsmodus = false;
    mitarbeiterBeenden();
    mitarbeiterAdresse_ = adrNr();
    rahmenÖffnen(Frame11, Command21);
    Command20->setEnabled(false);
    Text17->setFocus();
    for (const auto& [spalte, feld] : textfelder(*this)) feld->clear();
    Check7->setChecked(false);
}

void Adressenerfassung::Command16_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    const long id = gewählteId(List6[0]);
    // The employee is this workstation's until the editor closes, and the
    // editor shows it as stored now.
    QStringList spalten;
    for (const auto& [spalte, feld] : textfelder(*this)) spalten << spalte;
    spalten << QStringLiteral("bekannt");
    mitarbeiterBeenden();
    mitarbeiterBearbeitung_ = std::make_unique<data::Satzbearbeitung>(data::Satzbearbeitung::Art{
        .zeile = {QStringLiteral("Mitarbeiter"), QStringLiteral("ID"), id, {{QStringLiteral("zuAdrID"), adrNr()}},
                  kMitarbeiterFehlt, false},
        .felder = spalten,
        // Told under the program's name, as the window's failures of the engine are.
        .geändert = QStringLiteral("Der Mitarbeiter wurde inzwischen an einem anderen Arbeitsplatz geändert!")});
    if (!mitarbeiterBearbeitung_->beginnen()) {
        // Told: held elsewhere, or gone (the list shows what there is).
        mitarbeiterBearbeitung_.reset();
        data::ListeFüllen(List6[0], kMitarbeiter, {adrNr()}, QStringLiteral("Suchname"), QStringLiteral("ID"));
        return;
    }
    mitarbeiterZeigen();
    mitarbeiterAdresse_ = adrNr();
    rahmenÖffnen(Frame11, Command21);
    Bearbeitungsmodus = true;
}

void Adressenerfassung::mitarbeiterZeigen()
{
    for (const auto& [spalte, feld] : textfelder(*this)) feld->setText(mitarbeiterBearbeitung_->gelesen(spalte).alsText());
    Check7->setChecked(mitarbeiterBearbeitung_->gelesen(QStringLiteral("bekannt")).alsBool());
}

void Adressenerfassung::mitarbeiterBeenden()
{
    if (mitarbeiterBearbeitung_) mitarbeiterBearbeitung_->beenden();
    mitarbeiterBearbeitung_.reset();
}

void Adressenerfassung::Text17_Change() { Command20->setEnabled(!Text17->text().isEmpty()); }

void Adressenerfassung::Command20_Click()
{
    const Knopf antwort = dialogs::meldung(QStringLiteral("Eingaben speichern?"), Knöpfe::jaNeinAbbrechen,
                                           Symbol::frage, kWächter);
    if (antwort == Knopf::abbrechen) return;
    if (antwort == Knopf::nein) {
        Command21_Click();
        return;
    }
    if (Text17->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Die Eingabe eines Suchnamen ist erforderlich!"), Knöpfe::ok, Symbol::ausruf,
                         kWächter);
        Text17->setFocus();
        return;
    }

    // An empty field is stored as a blank; a field of a stored employee
    // that shows what was read stays as it was read (Null too).
    data::Feldwerte felder;
    for (const auto& [spalte, feld] : textfelder(*this)) {
        const Wert* gelesen = mitarbeiterBearbeitung_ ? &mitarbeiterBearbeitung_->gelesen(spalte) : nullptr;
        felder.append({spalte, gelesen && feld->text() == gelesen->alsText() ? *gelesen : Wert(leerAlsBlank(feld->text()))});
    }
    felder.append({QStringLiteral("bekannt"), Check7->isChecked()});

    if (mitarbeiterBearbeitung_) {
        using E = data::Satzbearbeitung::Ergebnis;
        switch (mitarbeiterBearbeitung_->speichern(felder)) {
        case E::gespeichert: break;
        case E::geändert: return mitarbeiterZeigen();  // told; the editor shows the employee as stored
        case E::fehlt: break;                           // told; the editor closes
        case E::gesperrt:
        case E::fehler: return;  // told; the editor stays open with what was typed
        }
    } else {
        felder.append({QStringLiteral("gesperrt"), QStringLiteral("0")});
        felder.append({QStringLiteral("zuAdrID"), mitarbeiterAdresse_ > 0 ? mitarbeiterAdresse_ : adrNr()});
        QStringList spalten, stellen;
        for (const auto& [spalte, wert] : felder) {
            spalten << QStringLiteral("[%1]").arg(spalte);
            stellen << QStringLiteral("?");
        }
        try {
            db().ausführen(QStringLiteral("INSERT INTO Mitarbeiter (%1) VALUES (%2)")
                               .arg(spalten.join(QStringLiteral(", ")), stellen.join(QStringLiteral(", "))),
                           data::werteAus(felder));
        } catch (const DbFehler& f) {
            // Not stored: the editor stays open with what was typed.
            dialogs::fehlerMelden(f);
            return;
        }
    }
    Command21_Click();
    // The list shows the stored employee at once.
    data::ListeFüllen(List6[0], kMitarbeiter, {adrNr()}, QStringLiteral("Suchname"), QStringLiteral("ID"));
}

void Adressenerfassung::Command21_Click()
{
    rahmenSchließen(Frame11);
    mitarbeiterBeenden();
    mitarbeiterAdresse_ = 0;
    menuwach();
}

void Adressenerfassung::Command14_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    const long id = gewählteId(List6[0]);
    if (dialogs::meldung(QStringLiteral("Wollen Sie den Mitarbeiter wirklich löschen?"), Knöpfe::jaNein, Symbol::frage,
                         kWächter)
        != Knopf::ja)
        return;
    bool weg = false;
    try {
        weg = db().ausführen(QStringLiteral("DELETE FROM Mitarbeiter WHERE ID = ? AND zuAdrID = ?"), {id, adrNr()}) != 1;
    } catch (const DbFehler& f) {
        // The employee stays, and stays chosen.
        dialogs::fehlerMelden(f);
        return;
    }
    // Deleted meanwhile at another workstation: said, and the list shows what there is.
    if (weg) dialogs::meldung(kMitarbeiterFehlt, Knöpfe::ok, Symbol::ausruf, kWächter);
    data::ListeFüllen(List6[0], kMitarbeiter, {adrNr()}, QStringLiteral("Suchname"), QStringLiteral("ID"));
    Command14->setEnabled(false);
    Command16->setEnabled(false);
    Command18->setEnabled(false);
}

void Adressenerfassung::Command18_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    core::zustand().Änderungsmodus = false;
    linkeditorZeigen(QStringLiteral("25"), QString::number(gewählteId(List6[0])));
}

void Adressenerfassung::Command19_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    linklisteZeigen(QStringLiteral("25"), QString::number(gewählteId(List6[0])));
}

void Adressenerfassung::Command17_Click()
{
    if (!schreibrecht()) return;
    if (!List6[2]->currentItem()) return;
    data::LinkLöschen(static_cast<std::int32_t>(gewählteId(List6[2])));
    mitarbeiterLinksFüllen();
}

} // namespace addresses
