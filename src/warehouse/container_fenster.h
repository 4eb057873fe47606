#pragma once
// The container window: warehouse staff define container types and make
// items containers with running numbers (frame "Container und Inhalt" chooses
// the container by type and number or by the barcode of its own item), see a
// container's contents, change a counted quantity and unpack. The running
// number is taken in the transaction that stores the container, so two
// workstations never store the same number of one type; every write of the
// window checks the right "Containerbearbeiten" at level 3.
#include "platform/controls/fenster.h"

#include <cstdint>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace platform::controls {
class Gitter;
class Statusleiste;
}

namespace warehouse {

class Containerbearbeiten : public platform::controls::Fenster {
    Q_OBJECT
public:
    Containerbearbeiten();

    // Menus.
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchaltzentrale = nullptr;
    QAction* DateiBestandserfassung = nullptr;
    QMenu* ContainerMenü = nullptr;
    QAction* ContainerNeu = nullptr;
    QAction* ContainerLöschen = nullptr;
    QAction* ContainerAuspacken = nullptr;
    QMenu* Containertyp = nullptr;
    QAction* ContainertypNeu = nullptr;
    QAction* ContainertypUmbenennen = nullptr;
    QAction* ContainertypLöschen = nullptr;
    QAction* ContainertypBarcodes = nullptr;

    // Frame "Material am Lager": the packing field and the search label.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text1 = nullptr;

    // Frame "Container und Inhalt".
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo3 = nullptr;   // container types
    QComboBox* Combo4 = nullptr;   // running numbers of the chosen type
    QLineEdit* Text11 = nullptr;   // choice by the barcode of the container's own item
    QLineEdit* Text2 = nullptr;    // unpacking by scan
    platform::controls::Gitter* Grid1 = nullptr;
    QLabel* Label15_0 = nullptr;   // the container's own article
    QLabel* Label15_1 = nullptr;   // the barcode of its own item
    QLineEdit* Text8 = nullptr;    // count editor over a grid cell

    // Frame "Auswahl Mitarbeiter".
    QGroupBox* Frame3 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // Abbrechen

    // The new-container frame.
    QGroupBox* Frame4 = nullptr;
    QComboBox* Combo5 = nullptr;   // type
    QComboBox* Combo6 = nullptr;   // article group
    QComboBox* Combo7 = nullptr;   // article
    QListWidget* List3 = nullptr;  // "Auswahl Barcode"
    QLineEdit* Text3 = nullptr;    // "Eingabe Barcode"
    QLabel* Label20 = nullptr;     // the next running number
    QPushButton* Command4 = nullptr;  // Ok
    QPushButton* Command5 = nullptr;  // Alle als Container
    QPushButton* Command6 = nullptr;  // Abbrechen
    QPushButton* Command7 = nullptr;  // &Neu (type)

    // The type frame "Containertyp estellen".
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command8 = nullptr;   // Ok
    QPushButton* Command10 = nullptr;  // Abbrechen

    // Frame "Entnahme aus Container".
    QGroupBox* Frame6 = nullptr;
    QLineEdit* Text9 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label36 = nullptr;
    QPushButton* Command14 = nullptr;  // &Alle auspacken
    QPushButton* Command9 = nullptr;   // Ok
    QPushButton* Command1 = nullptr;   // Abbrechen

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    std::int32_t Bearbeiter = 0;

    // Event handlers.
    void DateiSchaltzentrale_Click();
    void DateiBestandserfassung_Click();
    void ContainerNeu_Click();
    void ContainerLöschen_Click();
    void ContainerAuspacken_Click();
    void ContainertypNeu_Click();
    void ContainertypUmbenennen_Click();
    void ContainertypLöschen_Click();
    void ContainertypBarcodes_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Text11_KeyPress(int& taste);
    void Text2_KeyPress(int& taste);
    void Grid1_Click(int zeile, int spalte);
    void Text8_KeyPress(int& taste);
    void Command2_Click();
    void Command3_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void List3_Click();
    void Text3_KeyPress(int& taste);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();
    void List1_Click();
    void List1_DblClick();
    void Text9_KeyPress(int& taste);
    void Command9_Click();
    void Command14_Click();
    void Command1_Click();
    void Timer1_Timer();

    void menutod();
    void menuwach();
    // The type list of "Container und Inhalt" filled afresh, nothing chosen.
    void Combo3aktuell();
    // The current container: the id of the chosen running number; 0 when none.
    std::int32_t aktuellerContainer() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void rasterEinrichten();
    void beschriftungSetzen();
    void typWählen(std::int32_t typID);
    void containerWählen(std::int32_t containerID);
    void entnahmeListeFüllen(bool mitBarcode);
    void entnahmeSchließen();
    // The count change of the chosen cell (Yes in the count editor).
    void anzahlÄndern(int neueAnzahl);
    bool artikelWählen(std::int32_t gruppe, std::int32_t artikel);

    // Type frame: renaming (true) or a new type; the type renamed and its old name.
    bool umbenennen_ = false;
    std::int32_t umbenannterTyp_ = 0;
    QString alterName_;
    // The chosen cell of the contents grid.
    int zeile_ = 0;
    int spalte_ = 0;
    int menge_ = 0;
    std::int32_t bestand_ = 0;
    std::int32_t artikelID_ = 0;
    std::int16_t herkunftID_ = 0;
};

// Registers the container window with the window registry.
void containerfensterRegistrieren();

} // namespace warehouse
