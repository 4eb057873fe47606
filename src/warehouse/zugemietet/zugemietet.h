#pragma once
// The sub-hired stock window: the equipment hired in from suppliers that has
// not gone back, each line in the warehouse ("Lager") or out on an order; it
// books the receipt of a quantity from a supplier and the return of a listed
// quantity to its supplier, each with its movement row filed under the
// supplier's sub-hire offer (kind 7), in one transaction. The staff member
// who books picks their name in the window's own frame (a record of who
// booked, as the goods-in window keeps one). No right is checked here: the
// menu entry checks it.
#include "platform/controls/fenster.h"

#include <cstdint>

class QAction;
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
}

namespace warehouse {

class zugemieteterBestand : public platform::controls::Fenster {
public:
    zugemieteterBestand();

    std::int32_t BearbeiterID = 0;
    bool istRückgabe = false;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchaltzentrale = nullptr;  // F4
    QMenu* Buchen = nullptr;
    QAction* BuchenWareneingang = nullptr;   // Ctrl+B
    platform::controls::Gitter* Grid2 = nullptr;  // the stock

    QGroupBox* Frame1 = nullptr;  // staff
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Abbrechen"

    QGroupBox* Frame2 = nullptr;  // booking
    QComboBox* Combo3 = nullptr;  // suppliers
    QComboBox* Combo1 = nullptr;  // article groups
    platform::controls::Gitter* Grid1 = nullptr;  // articles of the group
    QLineEdit* Text1 = nullptr;   // quantity
    platform::controls::Datumsfeld* Text2 = nullptr;
    QPushButton* Command3 = nullptr;  // "OK"
    QPushButton* Command5 = nullptr;  // "Übernehmen"
    QPushButton* Command4 = nullptr;  // "Abbrechen"
    QLabel* Label6 = nullptr;         // the stock row returned

    void Combo1_Aktuell();
    void Grid1_aktuell();
    void Grid2_Aktuell();
    void menutod();
    void menuwach();

    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void DateiSchaltzentrale_Click();
    void BuchenWareneingang_Click();
    void Grid2_Click(int zeile, int spalte);
    void Combo1_Click();
    void Grid1_Click(int zeile, int spalte);
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void rahmenSchließen();
    // Books what the frame shows; true when it was written.
    bool buchen();
    // The supplier as the list showed him (a receipt is booked only for him,
    // still there and still a supplier).
    void Schreiben(const QString& lieferantEintrag, std::int32_t artikel, std::int16_t herkunft, int menge, const QDate& datum);
    // The supplier list as the addresses stand now, none chosen.
    void lieferantenFüllen();
};

// Registers the sub-hired stock window.
void zugemietetRegistrieren();

} // namespace warehouse
