#pragma once
// The working-hours window: periods of work of the staff on internal
// projects, one row of Stunden each. This holds the identification of the
// person working at the window (frame Frame1) and the entry frame Frame2 with
// its save, and the badge clocking that the main menu hands over: a scanned
// badge prepares a clock-in (a new open period starting now) or a clock-out
// (the person's open period ending now), stored only by "OK".
#include "platform/controls/fenster.h"
#include "core/stempeluhr.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace calendar {

class Stundenerfassung : public platform::controls::Fenster, public core::Stempeluhr {
public:
    Stundenerfassung();

    // The staff member who works at the window (AdressenID, 0 = nobody).
    long AktuellePerson = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                  // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;  //   "&Schaltzentrale" (F4)
    QMenu* Stunden = nullptr;                // "&Stunden"
    QAction* StundenNeu = nullptr;           //   "&Neu" (Ctrl+N)
    QMenu* Drucken = nullptr;                // "D&rucken"
    QMenu* DruckenNachweis = nullptr;        //   "&Arbeitszeitnachweis"
    QAction* NachweisDrucken = nullptr;      //     "&Drucken"
    QAction* NachweisEditieren = nullptr;    //     "&Editieren"
    QMenu* Projekt = nullptr;                // "&Projekt"
    QAction* ProjektNeu = nullptr;           //   "&Neu"
    QAction* ProjektUmbenennen = nullptr;    //   "&Umbenennen"
    QAction* ProjektEntfernen = nullptr;     //   "&Entfernen"

    // Filter: person, project, dates.
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command9 = nullptr;         // "Alle anzeigen" (persons)
    QComboBox* Combo5 = nullptr;
    QPushButton* Command8 = nullptr;         // "Alle anzeigen" (projects)
    platform::controls::Datumsfeld* Datumin5 = nullptr;  // von Datum
    platform::controls::Datumsfeld* Datumin6 = nullptr;  // bis Datum
    QCheckBox* Check1 = nullptr;             // "Datumsfilter anwenden"
    // The periods: ID (hidden), Projektname, Personal, von Datum, von Uhrzeit,
    // bis Datum, bis Uhrzeit, Stunden, Kosten/Std., Preis/Std.; the last row the sums.
    platform::controls::Gitter* Grid1 = nullptr;
    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // Identification: "Weisen Sie sich aus".
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;     // staff
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Abbrechen"

    // Entry frame: "Arbeitszeiteingabe".
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo3 = nullptr;     // person
    QComboBox* Combo2 = nullptr;     // project
    QLineEdit* Text3 = nullptr;      // cost per hour
    QLineEdit* Text4 = nullptr;      // price per hour
    QLabel* Label6 = nullptr;        // "(€/Std.)" beside Text3
    QLabel* Label7 = nullptr;        // and beside Text4
    platform::controls::Datumsfeld* Datumin1 = nullptr;  // start day
    QLineEdit* Text1 = nullptr;      // start time "hh:mm"
    QPushButton* Command5 = nullptr; // "jetzt" for the start
    platform::controls::Datumsfeld* Datumin2 = nullptr;  // end day
    QLineEdit* Text2 = nullptr;      // end time, empty for an open period
    QPushButton* Command6 = nullptr; // "jetzt" for the end
    QLineEdit* Text5 = nullptr;      // free text
    QPushButton* Command4 = nullptr; // "OK"
    QPushButton* Command3 = nullptr; // "&Löschen"
    QPushButton* Command7 = nullptr; // "Abbrechen"
    QLineEdit* IDNr = nullptr;       // hidden: ID of the period being completed or changed
    QLineEdit* Ändernflag = nullptr; // hidden: "-1" change of IDNr, otherwise a new period

    // A staff badge scanned at the main menu.
    void AusweisStempeln(long personalID) override;

    void Tabelle();
    void menutod();
    void menuwach();

    void Combo1_Click();
    void Command3_Click();
    void Command8_Click();
    void Command9_Click();
    void Grid1_Click(int zeile, int spalte);
    void StundenNeu_Click();
    void DateiSchaltzentrale_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    void Form_Load() override;

private:
    void eingabeZurücksetzen();
    void periodeÖffnen(int zeile);
};

// Registers the windows of the calendar area.
void registrieren();

} // namespace calendar
