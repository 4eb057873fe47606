#pragma once
// The login window: a staff member logs in at this workstation with his
// password (AktuellerBenutzer), or anybody logs the current one out.
#include "platform/controls/fenster.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class Ausweisen : public platform::controls::Fenster {
public:
    Ausweisen();

    QGroupBox* Frame1 = nullptr;     // "Logg In", holds the controls below
    QLabel* Label1 = nullptr;        // "Auswahl Mitarbeiter"
    QComboBox* Combo1 = nullptr;     // staff list
    QLabel* Label2 = nullptr;        // "Passwort eingeben"
    QLineEdit* Text1 = nullptr;      // the typed password
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Log Out"

    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

// Registers the login window "Ausweisen", the staff identification
// "WerBinIch", the rights editor "Berechtigungen" and the administrator
// password window "Passwort", and the staff identification as the question
// of data::GetPersonalID.
void anmeldefensterRegistrieren();

} // namespace shell
