#pragma once
// The rights editor: switches the rights check on or off for the whole
// database and sets per staff member the read and write right of every area
// (the columns of the table Berechtigungen). Every click is stored at once.
#include "platform/controls/fenster.h"
#include "platform/db/wert.h"

#include <QHash>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;

namespace platform::controls {
class Gitter;
}

namespace shell {

class Berechtigungen : public platform::controls::Fenster {
public:
    Berechtigungen();

    QMenuBar* Menü = nullptr;
    QAction* mnuSchließen = nullptr;            // "&Datei" / "&Schließen", F4
    QCheckBox* Check1 = nullptr;                // "Berechtigungen prüfen"
    QLabel* Label1 = nullptr;                   // "Auswahl Mitarbeiter"
    QComboBox* Combo1 = nullptr;                // staff list
    platform::controls::Gitter* MSFlexGrid1 = nullptr; // "Fenster", "Lesen", "Schreiben"

    void Check1_Click();
    void Combo1_Click();
    void MSFlexGrid1_Click();
    void mnuSchließen_Click();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void rechteSpeichern();
    // Fills the staff list anew with nobody chosen and an empty, locked grid.
    void mitarbeiterZeigen();

    // The chosen staff member's rights as the grid read them (per area the
    // stored value); rechtezeileDa_ false: he had no row.
    bool rechtezeileDa_ = false;
    QHash<QString, platform::db::Wert> rechteGelesen_;

    QWidget* fläche_ = nullptr;  // the window's area below the menu bar
};

} // namespace shell
