#pragma once
// The goods-in window: the current order's material comes back into the
// warehouse. It shows what is still out (Grid3) and what is back (Grid1),
// takes numbered items back by barcode (one scan procedure for the scan box,
// the pick frame and the container check), counted material by count, whole
// containers with or without a check of their contents, or everything at
// once; it packs returned pieces into a chosen container and prints the
// return note and the later-delivery agreement. Every booking is written in
// one transaction. The window works on the order it was opened for (the
// order window's current order when it loaded), whatever order the order
// window shows later, until the user takes it to another order from inside;
// opened for another order, it is made anew (auftragsfenster.h). It takes no
// record locks.
#include "platform/controls/fenster.h"
#include "warehouse/auftragsfenster.h"

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform::controls {
class Gitter;
class Statusleiste;
}

class QDateTime;

namespace warehouse {

class Wareneingang : public platform::controls::Fenster {
public:
    Wareneingang();

    // The staff member who books in this window (0 until known).
    std::int32_t BearbeiterID = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiAuftragserfassung = nullptr;  // "&Auftragserfassung" F2
    QAction* DateiSchaltzentrale = nullptr;     // "&Schaltzentrale" F4
    QMenu* Drucken = nullptr;                   // "D&rucken"
    QMenu* DruckenRückgabeschein = nullptr;
    QAction* DruckenRückgabescheinDrucken = nullptr;
    QAction* DruckenRückgabescheinEditieren = nullptr;
    QMenu* Fehl = nullptr;                      // "&Fehlmengen"
    QMenu* FehlNachlieferung = nullptr;
    QAction* FehlNachlieferungDrucken = nullptr;
    QAction* FehlNachlieferEditieren = nullptr;
    QMenu* FehlVerlust = nullptr;
    QAction* FehlVerlustDrucken = nullptr;
    QAction* FehlVerlustEditieren = nullptr;
    QMenu* Dispo = nullptr;                     // "&Materialdisponierung"
    QAction* DispoAnpassen = nullptr;

    QGroupBox* Frame7 = nullptr;  // "Zurückzubuchendes Material"
    platform::controls::Gitter* Grid3 = nullptr;
    QGroupBox* Frame3 = nullptr;  // "Bereits zurückgebucht"
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame8 = nullptr;  // "Zurückgeliefert von"
    QListWidget* List3 = nullptr;
    QPushButton* Command12 = nullptr;  // "Neuer Mitarbeiter"
    QGroupBox* Frame12 = nullptr;  // "Einlagern in Container"
    QListWidget* List5 = nullptr;  // container types
    QListWidget* List4 = nullptr;  // container numbers
    QLineEdit* Text7 = nullptr;
    QPushButton* Command19 = nullptr;  // "Auswahl zurücksetzen"
    QGroupBox* Frame10 = nullptr;  // "Drucken"
    QPushButton* Command13 = nullptr;  // "Rückgabe&schein"
    QPushButton* Command14 = nullptr;  // "&Nachlieferungsvereinbarung"
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;        // barcode box
    QPushButton* Command11 = nullptr;  // "Alles zurück"
    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Staff identification.
    QGroupBox* Frame5 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command8 = nullptr;  // "OK"
    QPushButton* Command9 = nullptr;  // "Abbrechen"

    // Count frame "Artikel zurückbuchen".
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label6 = nullptr;   // name
    QLabel* Label8 = nullptr;   // ArtikelID
    QLabel* Label10 = nullptr;  // HerkunftID
    QLabel* Label11 = nullptr;  // LieferantID
    QPushButton* Command2 = nullptr;  // "OK"
    QPushButton* Command1 = nullptr;  // "Abbrechen"

    // Container choice.
    QGroupBox* Frame4 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command5 = nullptr;  // "OK"
    QPushButton* Command6 = nullptr;  // "Abbrechen"

    // Pick frame.
    QGroupBox* Frame6 = nullptr;
    QLabel* Label21 = nullptr;
    QListWidget* List2 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command7 = nullptr;   // "OK"
    QPushButton* Command10 = nullptr;  // "Abbrechen"

    // Error panel.
    QGroupBox* Frame9 = nullptr;
    QLabel* Fehlernummer = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label14 = nullptr;  // the order the item is out on
    QLabel* Label23 = nullptr;
    QRadioButton* Option1[8] = {};  // 3 to 7
    QPushButton* Command18 = nullptr;  // "OK"
    QPushButton* Command17 = nullptr;  // "Abbrechen"

    // Container question.
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option2[4] = {};
    QPushButton* Command4 = nullptr;  // "OK"
    QPushButton* Command3 = nullptr;  // "Abbrechen"
    QLabel* Label15 = nullptr;        // the container's id
    // Content check.
    QGroupBox* Frame13 = nullptr;
    QLabel* Label13 = nullptr;
    platform::controls::Gitter* Grid2 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLineEdit* Text3 = nullptr;   // barcode
    QLineEdit* Text6 = nullptr;   // counted quantity
    QPushButton* Command15 = nullptr;  // "OK"
    QPushButton* Command20 = nullptr;  // "&Container buchen"
    QPushButton* Command21 = nullptr;  // "Abbrechen"

    // Procedures the window's parts share.
    void Grid1Aktuell();
    void AchtungSound();
    void menutod();
    void menuwach();
    // One scan of a barcode, wherever it comes from: the scan box, the pick
    // frame or the container check.
    void scannen(const QString& barcode);
    void Fehler(std::int16_t nummer);
    void Containerannahme(std::int32_t containerID);

    // Event handlers.
    void Text1_KeyPress(int& taste);
    void Command17_Click();
    void Command18_Click();
    void Grid3_Click(int zeile, int spalte);
    void Command2_Click();
    void Command1_Click();
    void List1_Click();
    void Command5_Click();
    void Command6_Click();
    void List2_Click();
    void Command7_Click();
    void Command10_Click();
    void Command11_Click();
    void Option2_Click(int index);
    void Command4_Click();
    void Command3_Click();
    void Command21_Click();
    void Grid2_Click(int zeile, int spalte);
    void Command15_Click();
    void Command20_Click();
    void Text3_KeyPress(int& taste);
    void List5_Click();
    void Text7_KeyPress(int& taste);
    void Command19_Click();
    void Combo2_Click();
    void Command8_Click();
    void Command9_Click();
    void Command12_Click();
    void DateiAuftragserfassung_Click();
    void DateiSchaltzentrale_Click();
    void DruckenRückgabescheinDrucken_Click();
    void FehlNachlieferungDrucken_Click();
    void DruckenRückgabescheinEditieren_Click();
    void FehlNachlieferEditieren_Click();
    void FehlVerlustEditieren_Click();
    void DispoAnpassen_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void containerAufbauen(QWidget* fläche);
    void rasterEinrichten();
    void mitarbeiterFüllen();
    void barcodeboxBereit();
    std::int32_t gewählterContainer() const;
    // Packs a returned piece (an item, or with teil 0 a piece of bulk) into
    // the container chosen in "Einlagern in Container"; inside the booking's
    // transaction.
    void einpacken(std::int32_t container, std::int32_t artikel, std::int16_t herkunft, std::int32_t teil, const QDateTime& jetzt);
    // Prints copies of a designed document; true when every copy reached the printer.
    // `nachDemDialog` runs once the printer is chosen, before the first copy;
    // false from it prints nothing.
    bool entwurfDrucken(std::int32_t entwurfID, std::int32_t druckNr, const std::function<bool()>& nachDemDialog = {});
    void designerÖffnen(const QString& recht, const QString& tag, int druckNr, int entwurfID);
};

// Registers the goods-in window.
void eingangRegistrieren();

} // namespace warehouse
