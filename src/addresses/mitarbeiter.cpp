// Employees of a partner address, kept in their own editor panel, and the
// links of an employee.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/links.h"
#include "data/listen.h"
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
    mitarbeiterID_ = 0;
    mitarbeiterAdresse_ = adrNr();
    rahmenÖffnen(Frame11, Command21);
    Command20->setEnabled(false);
    Text17->setFocus();
    for (QLineEdit* f : {Text17, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Telefon1[1], Text12, Text13,
                         Text14, Text15, Text16, Text18})
        f->clear();
    Check7->setChecked(false);
}

void Adressenerfassung::Command16_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    const long id = gewählteId(List6[0]);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Mitarbeiter WHERE ID = ?"), {id});
        if (rs.eof()) return;  // removed meanwhile: the editor does not open
        const std::pair<const char*, QLineEdit*> felder[] = {
            {"Suchname", Text17}, {"Anrede", Text4},   {"Vorname", Text5},    {"Name", Text6},
            {"Straße", Text7},    {"Hausnr", Text8},   {"PLZ", Text9},        {"Ort", Text10},
            {"Land", Text11},     {"Telefon 1", Telefon1[1]}, {"Telefon 2", Text12}, {"Telefon 3", Text13},
            {"Telefax", Text14},  {"BTX", Text15},     {"Compuserve", Text16}, {"Text", Text18}};
        for (const auto& [spalte, feld] : felder) feld->setText(rs.feld(QString::fromUtf8(spalte)).alsText());
        Check7->setChecked(rs.feld(QStringLiteral("bekannt")).alsBool());
    } catch (const DbFehler& f) {
        // The employee cannot be read: the editor does not open.
        dialogs::fehlerMelden(f);
        return;
    }
    mitarbeiterID_ = id;
    mitarbeiterAdresse_ = adrNr();
    rahmenÖffnen(Frame11, Command21);
    Bearbeitungsmodus = true;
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

    const std::pair<const char*, QLineEdit*> felder[] = {
        {"Anrede", Text4},      {"Vorname", Text5},       {"Name", Text6},       {"Straße", Text7},
        {"Hausnr", Text8},      {"PLZ", Text9},           {"Ort", Text10},       {"Land", Text11},
        {"Telefon 1", Telefon1[1]}, {"Telefon 2", Text12}, {"Telefon 3", Text13}, {"Telefax", Text14},
        {"Text", Text18},       {"Suchname", Text17}};
    QStringList spalten;
    QList<Wert> werte;
    for (const auto& [spalte, feld] : felder) {
        feld->setText(leerAlsBlank(feld->text()));
        spalten << QStringLiteral("[%1]").arg(QString::fromUtf8(spalte));
        werte << Wert(feld->text());
    }
    spalten << QStringLiteral("bekannt");
    werte << Wert(Check7->isChecked());
    for (const auto& [spalte, feld] : {std::pair{"BTX", Text15}, std::pair{"Compuserve", Text16}}) {
        feld->setText(leerAlsBlank(feld->text()));
        spalten << QString::fromUtf8(spalte);
        werte << Wert(feld->text());
    }
    spalten << QStringLiteral("gesperrt") << QStringLiteral("zuAdrID");
    werte << Wert(QStringLiteral("0")) << Wert(mitarbeiterAdresse_ > 0 ? mitarbeiterAdresse_ : adrNr());

    bool weg = false;
    try {
        if (Bearbeitungsmodus && mitarbeiterID_ > 0) {
            // The employee the editor opened, of the address it opened for:
            // one deleted meanwhile at another workstation is not written.
            QStringList sätze;
            for (const QString& s : spalten) sätze << s + QStringLiteral(" = ?");
            werte << Wert(mitarbeiterID_) << Wert(mitarbeiterAdresse_);
            weg = db().ausführen(QStringLiteral("UPDATE Mitarbeiter SET %1 WHERE ID = ? AND zuAdrID = ?")
                                     .arg(sätze.join(QStringLiteral(", "))),
                                 werte)
                  != 1;
        } else {
            QStringList stellen;
            for (int i = 0; i < spalten.size(); ++i) stellen << QStringLiteral("?");
            db().ausführen(QStringLiteral("INSERT INTO Mitarbeiter (%1) VALUES (%2)")
                               .arg(spalten.join(QStringLiteral(", ")), stellen.join(QStringLiteral(", "))),
                           werte);
        }
    } catch (const DbFehler& f) {
        // Not stored: the editor stays open with what was typed.
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg)
        dialogs::meldung(kMitarbeiterFehlt, Knöpfe::ok, Symbol::ausruf, kWächter);
    Command21_Click();
    // The list shows the stored employee at once.
    data::ListeFüllen(List6[0], kMitarbeiter, {adrNr()}, QStringLiteral("Suchname"), QStringLiteral("ID"));
}

void Adressenerfassung::Command21_Click()
{
    rahmenSchließen(Frame11);
    mitarbeiterID_ = 0;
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
