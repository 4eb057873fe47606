#pragma once
// The shortage list: the live purchase articles whose stored shortage is
// above 0, with stock, minimum, need from orders, open supplier orders and
// the remaining need, refilled at every activation. "Artikel beabeiten"
// makes the chosen article current in the purchasing window.
#include "platform/controls/fenster.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
}

namespace purchasing {

class Minderbestände : public platform::controls::Fenster {
public:
    Minderbestände();

    QMenuBar* Menüleiste = nullptr;
    QMenu* mnuDatei = nullptr;                 // "&Datei "
    QAction* mnuDateiSchließen = nullptr;      //   "Schließen" (F4)
    QGroupBox* Frame1 = nullptr;               // "Artikel mit Fehlbeständen"
    platform::controls::Gitter* Tabelle = nullptr;
    QPushButton* Command1 = nullptr;           // "Artikel beabeiten"

    void TabelleAktuell();
    void Tabelle_Click(int zeile);
    void Command1_Click();
    void mnuDateiSchließen_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

} // namespace purchasing
