#pragma once
// The small prompt for a day of the order window's day view. It is opened
// without waiting for it; "OK" writes the day into the order window's label
// Label28 (which makes the order window show that day), "Abbrechen" and
// Escape leave the day view as it was. Either way the window closes and the
// order window is shown.
#include "platform/controls/fenster.h"

class QLabel;
class QPushButton;

namespace platform::controls {
class Datumsfeld;
}

namespace shell {

class Datumseingabe : public platform::controls::Fenster {
public:
    Datumseingabe();

    QLabel* Label1 = nullptr;
    platform::controls::Datumsfeld* Datum = nullptr;  // the day chosen
    QPushButton* Command1 = nullptr;                   // "OK"
    QPushButton* Command2 = nullptr;                   // "Abbrechen"

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

// Shows the date prompt (the order window's "Gehe zu Datum" calls it).
void DatumseingabeÖffnen();

} // namespace shell
