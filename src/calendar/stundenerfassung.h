#pragma once
// The working-hours window: periods of work of the staff on internal
// projects, one row of Stunden each. This holds the identification of the
// person working at the window (frame Frame1) and the entry frame Frame2 with
// its save, and the badge clocking that the main menu hands over: a scanned
// badge prepares a clock-in (a new open period starting now) or a clock-out
// (the person's open period ending now), stored only by "OK".
//
// The projects hours are booked on are kept here too (frame Frame5), the
// hourly cost or price of a person written into all of the person's periods
// (frame Frame4), and the working-hours proof printed from the filters.
#include "platform/controls/fenster.h"
#include "core/stempeluhr.h"
#include "data/satzbearbeitung.h"
#include "print/entwurf/kontext.h"

#include <memory>
#include <optional>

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
    ~Stundenerfassung() override;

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

    // Project frame: "Name des Projekts".
    QGroupBox* Frame5 = nullptr;
    QLabel* Label30 = nullptr;        // "Geben Sie den Namen des Projektes ein !"
    QLineEdit* Text7 = nullptr;       // the name, at most 30 characters
    QPushButton* Command13 = nullptr; // "OK"
    QPushButton* Command12 = nullptr; // "Abbrechen"

    // Rate frame: "Stundenlohn für …" or "Stundenpreis für …"; its tag the
    // column of the table that opened it, 8 (Kosten) or 9 (Preis).
    QGroupBox* Frame4 = nullptr;
    QLabel* Label9 = nullptr;         // "Kosten/Stunde"
    QLineEdit* Text6 = nullptr;       // the rate
    QPushButton* Command11 = nullptr; // "OK"
    QPushButton* Command10 = nullptr; // "Abbrechen"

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

    // Projects and rates.
    void ProjektNeu_Click();
    void ProjektUmbenennen_Click();
    void ProjektEntfernen_Click();
    void Command13_Click();
    void Command12_Click();
    void Command11_Click();
    void Command10_Click();
    // The working-hours proof.
    void NachweisDrucken_Click();
    void NachweisEditieren_Click();

    // What the filters choose, as the proof prints it.
    print::Stundenfilter stundenfilter() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    // What the entry frame holds: a new period, the stored period `id`
    // prepared for a clock-out, or the stored period `id` opened from the
    // table for a change. Every way into and out of the frame sets it here:
    // the hidden Ändernflag and IDNr, and whether "&Löschen" is offered (for
    // a period opened from the table only).
    enum class Rahmenart { neuePeriode, ausstempeln, ändern };
    void rahmenVorbereiten(Rahmenart art, long long id = 0);
    // Begins the change of the stored period `id` (read anew) and shows it
    // in the frame; false (told) when it is gone.
    bool periodeBeginnen(long long id, Rahmenart art);
    // The period as the change read it (or as stored after a refused save).
    void periodeZeigen();
    // A rate as the frame shows it.
    QString satzText(const platform::db::Wert& satz) const;
    // The period's own project and person in the frame's lists, also where
    // the lists lack them: none for no project, otherwise an entry of their own.
    void eigeneWahlZeigen(long projekt, long person);
    // The staff and project lists read again (another workstation may have
    // added or changed one meanwhile). A filter keeps its choice while its
    // list still holds it under the name shown; one that lost it shows all
    // again, and the table is refilled to match. An open entry frame keeps
    // what it shows when `rahmenHalten`; otherwise its lists start unchosen.
    void listenLesen(bool rahmenHalten);
    // The entry frame's person and project lists read again, as above.
    void rahmenlistenLesen(bool halten);
    // Empties what the frame showed of a stored period.
    void periodeLeeren();
    void periodeÖffnen(int zeile);
    // A filter changed: the table refilled, a new period being typed kept.
    void filterAnwenden();
    // Refills the table; `eingabeLeeren` false leaves an open entry frame as it is.
    void tabelleFüllen(bool eingabeLeeren);
    void rahmenAnlegen(QWidget* fläche);
    void projektlistenFüllen();
    // After a project was stored or removed: both lists again, no project
    // filter, the table refilled.
    void nachProjektänderung();
    void stundensatzÖffnen(int spalte);
    // Gives back the lock that renaming took, if any.
    void projektFreigeben();

    // What the entry frame is open for, as rahmenVorbereiten set it.
    Rahmenart rahmenart_ = Rahmenart::neuePeriode;
    // The person and project (with its name as the filter showed it) the
    // rate frame was opened for; 0 for every project.
    long satzPerson_ = 0;
    long satzProjekt_ = 0;
    QString satzProjektname_;
    // The project frame's own mode, apart from the entry frame's Ändernflag:
    // 0 a new project, else the ID of the project being renamed.
    long umbenanntesProjekt_ = 0;
    // The change of the stored period the frame holds (opened from the
    // table or prepared by a clock-out): read when it begins, and its save
    // writes only what was changed in the frame.
    std::unique_ptr<data::Satzbearbeitung> periode_;
    // The project whose lock the project frame took for renaming.
    bool projektGesperrt_ = false;
};

// Registers the windows of the calendar area.
void registrieren();

} // namespace calendar
