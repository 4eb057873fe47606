// The withdrawal window's projects: the list, new, rename, done and delete,
// and the panel in which a project's name is typed.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/projekte.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {

const QString kProjekte = QStringLiteral("Projekte");

} // namespace

void Entnahme::namenspanelAufbauen(QWidget* fl)
{
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Name des Projekts"), 0, 0, 5400, 2400);
    ctl::beschriftung(Frame4, QStringLiteral("Geben Sie den Namen des Projektes ein !"), 240, 360, 4920)
        ->setObjectName(QStringLiteral("Label2"));
    Text5 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text5"), 240, 720, 4920, 315);
    Text5->setMaxLength(30);
    Command1 = ctl::knopf(Frame4, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1440, 2300, 480);
    Command2 = ctl::knopf(Frame4, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2860, 1440, 2300, 480);
    Frame4->hide();
    rahmenEinrichten(Frame4, ctl::Rahmenart::frei);

    using E = Entnahme;
    connect(Text5, &QLineEdit::textEdited, this, [this] {
        Command1->setEnabled(true);
        setzeStandardknopf(Command1);
    });
    connect(Command1, &QPushButton::clicked, this, &E::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &E::Command2_Click);
}

// --- projects ------------------------------------------------------------------------------

std::int32_t Entnahme::projektID() const
{
    // The entry chosen: a current entry that is not selected (the list took
    // the focus) is none.
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    return gewählt.isEmpty() ? 0 : static_cast<std::int32_t>(ctl::idAus(gewählt.front()->text()));
}

QString Entnahme::projektname() const
{
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    return gewählt.isEmpty() ? QString() : ctl::textAus(gewählt.front()->text());
}

void Entnahme::List1_Aktuell()
{
    const QSignalBlocker stumm(List1);
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT ID, Projektname FROM Projekte WHERE gelöscht = False")
                          + (Check1->isChecked() ? QStringLiteral(" AND gebucht = False") : QString())
                          + QStringLiteral(" ORDER BY Projektname"),
                      QStringLiteral("Projektname"), QStringLiteral("ID"));
    List1->setCurrentRow(-1);
    List1->clearSelection();
    // No project is chosen after the refill.
    Command5->setEnabled(false);
    Command15->setEnabled(false);
}

void Entnahme::Check1_Click() { List1_Aktuell(); }

void Entnahme::List1_Click()
{
    ProjektÄndern->setEnabled(true);
    ProjektLöschen->setEnabled(true);
    if (projektID() == 0) return;
    Grid1Aktuell();
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(true);
    ProjektDruckenBuchungsbeleg->menuAction()->setEnabled(true);
}

void Entnahme::ProjektNeu_Click()
{
    Änderung = false;
    Text5->clear();
    Command1->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::ProjektÄndern_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    const Wert schlüssel(id);
    try {
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel) != QStringLiteral("0")) return;
        // Only when this workstation holds the row now; another one that took
        // it meanwhile is named by the test.
        if (!core::DatensatzSperren(kProjekte, QStringLiteral("ID"), schlüssel)) {
            (void)core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Änderung = true;
    StatusBar1->setzeText(1, QStringLiteral("Änderung an Projekt nicht gespeichert"));
    Text5->setText(projektname());
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::Command1_Click()
{
    if (Text5->text().trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Projektname!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text5->setFocus();
        return;
    }
    try {
        if (Änderung) {
            const std::int32_t id = projektID();
            Transaktion t(db());
            // Only a row free or held here; the lock goes with the change.
            platform::db::eineZeileGeändert(
                // Still the project renamed: live and of the name it was chosen by.
                db().ausführen(QStringLiteral("UPDATE Projekte SET Projektname = ?, gelöscht = False, gesperrt = '0' "
                                              "WHERE ID = ? AND gelöscht = False AND Projektname = ? AND ")
                                   + core::freiOderEigen(),
                               {Text5->text(), id, projektname(), core::zustand().Arbeitsplatzname}),
                QStringLiteral("Das Projekt wird gerade an einem anderen Arbeitsplatz bearbeitet."));
            t.bestätigen();
        } else {
            (void)data::ProjektAnlegen(db(), Text5->text());
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Command2_Click();
    List1_Aktuell();
}

void Entnahme::Command2_Click()
{
    menuwach();
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    StatusBar1->setzeText(1, QString());
    // Only this workstation's own lock on the chosen project is freed.
    if (const std::int32_t id = projektID()) core::EigenenDatensatzFreigeben(kProjekte, QStringLiteral("ID"), Wert(id));
}

void Entnahme::Projekterledigt_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    // Only the project chosen, while it is live under its name: another workstation may have
    // deleted it and a new project taken its row.
    bool weg = false;
    dialogs::übergehenMitMeldung([&] {
        weg = db().ausführen(QStringLiteral("UPDATE Projekte SET gebucht = True WHERE ID = ? AND gelöscht = False AND Projektname = ?"),
                             {id, projektname()})
              != 1;
    });
    if (!weg) return;
    dialogs::meldung(QStringLiteral("Das Projekt ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    List1_Aktuell();
}

void Entnahme::ProjektLöschen_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    try {
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), Wert(id)) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Projekt ") + projektname() + QStringLiteral(" wirklich endgültig löschen?"),
                         Knöpfe::jaNein, Symbol::keins, QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // The project and its hours together; its ledger bookings stay as they
    // are. Only the project chosen: another workstation may have deleted it
    // and a new project taken its row.
    try {
        Transaktion t(db());
        data::zeileLöschen(db(), {QStringLiteral("Projekte"), QStringLiteral("ID"), id, {{QStringLiteral("Projektname"), Wert(projektname())}},
                                  QStringLiteral("Das Projekt ist nicht mehr vorhanden.")});
        db().ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = True WHERE ProjektNr = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            List1_Aktuell();
        } else {
            dialogs::fehlerMelden(f);
        }
    }
}

} // namespace purchasing
