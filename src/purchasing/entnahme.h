#pragma once
// The withdrawal window "Entnahme von Verbrauchsware": internal projects
// (Projekte) kept in a list, the cost sheet of the chosen project (its
// material of this year's stock ledger valued at the articles' last purchase
// price, and its finished working hours), and the project's withdrawal
// voucher (design 10 of document 19). Opened from the menu strip, without a
// right of its own. The bookings carry the logged-in staff member, or the one
// picked in the staff panel when nobody is logged in.
#include "platform/controls/fenster.h"

#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
class Statusleiste;
}

namespace purchasing {

class Entnahme : public platform::controls::Fenster {
public:
    Entnahme();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Schaltzentrale" (F4)
    QMenu* Projekt = nullptr;                     // "&Projekt"
    QAction* ProjektNeu = nullptr;                //   "&Neu"
    QAction* ProjektÄndern = nullptr;             //   "&Umbenennen"
    QAction* ProjektLöschen = nullptr;            //   "&Löschen"
    QAction* Projekterledigt = nullptr;           //   "Projekt erledigt"
    QMenu* ProjektDrucken = nullptr;              //   "&Drucken"
    QMenu* ProjektDruckenBuchungsbeleg = nullptr; //     "&Entnahmeschein"
    QAction* BuchungsbelegDrucken = nullptr;      //       "&Drucken"
    QAction* BuchungsbelegEditieren = nullptr;    //       "&Editieren"

    QGroupBox* Frame5 = nullptr;                  // "Auswahl Projekt"
    QListWidget* List1 = nullptr;                 // the projects, with hidden ids
    QCheckBox* Check1 = nullptr;                  // "nur aktuelle Projekte anzeigen"
    QPushButton* Command5 = nullptr;              // "&Materialentnahme"
    QPushButton* Command15 = nullptr;             // "&Reste zurück an Lager"
    QPushButton* Command16 = nullptr;             // "&Arbeitskosten hinzufügen"

    QLabel* Label1 = nullptr;                     // "Projektkorb"
    platform::controls::Gitter* Grid1 = nullptr;  // the cost sheet

    QGroupBox* Frame4 = nullptr;                  // "Name des Projekts"
    QLineEdit* Text5 = nullptr;
    QPushButton* Command1 = nullptr;              // "OK"
    QPushButton* Command2 = nullptr;              // "Abbrechen"

    QGroupBox* Frame9 = nullptr;                  // "Mitarbeiter wählen"
    QComboBox* Combo3 = nullptr;
    QPushButton* Command7 = nullptr;              // "OK"
    QPushButton* Command13 = nullptr;             // "Abbrechen"

    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // The staff member who books here (an AdressenID), from the loading on.
    std::int32_t MitarbeiterID = 0;
    // The open panel changes an existing record.
    bool Änderung = false;

    void List1_Aktuell();
    void List1_Click();
    void Check1_Click();
    void menutod();
    void menuwach();
    // The cost sheet of the chosen project.
    void Grid1Aktuell();

    void ProjektNeu_Click();
    void ProjektÄndern_Click();
    void Projekterledigt_Click();
    void ProjektLöschen_Click();
    void Command1_Click();
    void Command2_Click();
    void Combo3_Click();
    void Command7_Click();
    void Command13_Click();
    void Command16_Click();
    void BuchungsbelegDrucken_Click();
    void BuchungsbelegEditieren_Click();
    void DateiSchaltzentrale_Click();

    // The chosen project's id (0: none) and its name.
    std::int32_t projektID() const;
    QString projektname() const;

protected:
    void Form_Load() override;

private:
    // This year's ledger rows of the chosen project copied into the
    // workstation's table Entnahme + workstation name, which the voucher
    // reads: emptied and filled in one transaction.
    void entnahmetabelleFüllen();
};

} // namespace purchasing
