#pragma once
// The administrator password window: sets the administrator password once,
// while none is stored. The main menu opens it from its settings entry and
// empties both entries (eingabenLeeren).
#include "platform/controls/fenster.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class Passwort : public platform::controls::Fenster {
public:
    Passwort();

    QLabel* Label1 = nullptr;        // "Es wurde noch kein Administratorpasswort hinterlegt!"
    QLabel* Label2 = nullptr;        // "Passwort eingeben"
    QLineEdit* Text1 = nullptr;      // the password
    QLabel* Label3 = nullptr;        // "mindestens 5 Zeichen maximal 15 Zeichen"
    QLabel* Label4 = nullptr;        // "Passwort wiederholen"
    QLineEdit* Text2 = nullptr;      // the password again
    QPushButton* Command1 = nullptr; // "OK"

    void eingabenLeeren();
    void Command1_Click();
};

} // namespace shell
