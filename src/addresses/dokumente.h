#pragma once
// The document register Dokumentenerfassung: registers one filed document of
// a record (as a rule an order) with a description, a date and where it is
// filed: the path of a file or a number in the paper filing. It writes one row
// of the table Dokumente, which it creates when the database lacks it.
//
// An opener shows the window and sets the labels Bezug (the record number),
// Herkunft (the kind code) and, to change a registered document, ID with
// Ändernflag ticked.
#include "platform/controls/fenster.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controls {
class Datumsfeld;
}

namespace addresses {

// Creates the table Dokumente (an existing one fails with 3010).
void DokumenteTabelleAnlegen();

class Dokumentenerfassung : public platform::controls::Fenster {
public:
    Dokumentenerfassung();

    QFrame* Shape1 = nullptr;            // the filled rounded panel
    QLabel* Label1 = nullptr;            // "Neues Dokument erfassen"
    std::array<QLabel*, 4> Label2{};     // "Bezeichnung", "Pfad", "Ablage-Nr.", "Datum"
    // 0 "Bezeichnung", 1 "Pfad", 2 "Ablage-Nr."; a double click on any of
    // them chooses the file for "Pfad".
    std::array<QLineEdit*, 3> Text1{};
    platform::controls::Datumsfeld* DTPicker1 = nullptr;  // "Datum"
    QPushButton* Command1 = nullptr;     // "OK"
    QPushButton* Command2 = nullptr;     // "Abbrechen"
    QPushButton* Command3 = nullptr;     // "&Löschen" (no action)
    // Parameters set by the opener.
    QLabel* Bezug = nullptr;
    QLabel* Herkunft = nullptr;
    QLabel* ID = nullptr;
    QCheckBox* Ändernflag = nullptr;

    void Text1_DblClick(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Writes the row; false after a message when nothing was stored.
    bool speichern();
};

} // namespace addresses
