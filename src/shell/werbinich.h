#pragma once
// The staff identification window: "Identifizieren Sie sich!" and a list of
// the staff, without a password. Its hidden label PersonalID holds the
// answer: "-1" while none is given, the chosen AdressenID after OK, "0" after
// Abbrechen. The window never closes itself; personalErfragen shows it,
// waits for the answer and closes it.
#include "platform/controls/fenster.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::controls {
class Beschriftung;
}

namespace shell {

class WerBinIch : public platform::controls::Fenster {
public:
    WerBinIch();

    QLabel* Label1 = nullptr;                          // "Identifizieren Sie sich!"
    QComboBox* Combo1 = nullptr;                       // staff list
    QPushButton* Command6 = nullptr;                   // "OK"
    QPushButton* Command8 = nullptr;                   // "Abbrechen", also Esc
    platform::controls::Beschriftung* PersonalID = nullptr; // the answer, never visible

    void Combo1_Click();
    void Command6_Click();
    void Command8_Click();

protected:
    void Form_Load() override;
};

// Shows the staff identification window WerBinIch and waits for its answer
// (a local event loop); then closes it. The window is application-modal:
// while it waits, timers and the program's own updates go on, but no other
// window takes the user's input, so the caller finds the selection it left.
// The chosen staff member's AdressenID, or 0 when the user cancelled (also
// when the window could not be shown or was closed without an answer). The
// shell registers it as data::GetPersonalID's question.
long personalErfragen();

} // namespace shell
