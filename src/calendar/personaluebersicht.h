#pragma once
// The staff deployment chart: seven days of rental orders, each drawn as a
// frame of rows over its days with one coloured bar per staff position, in
// the staff member's own colours. The days move by day, week, month or year;
// the frames' title rows show the order number, the customer, the venue or
// the title. The staff panel Frame1 lists the staff, all of them or those of
// one property, and sets their background and text colours.
// Opened from the calculation window, which stays open.
#include "platform/controls/fenster.h"

#include <QDate>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace platform::controls {
class Gitter;
class Statusleiste;
} // namespace platform::controls

namespace calendar {

class Personalübersicht : public platform::controls::Fenster {
public:
    Personalübersicht();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                      // "&Datei"
    QAction* DateiKalkulation = nullptr;         //   "&Kalkulation" (F8)
    QAction* DateiAuftragserfassung = nullptr;   //   "&Auftragserfassung" (F9)
    QAction* DateiSchaltzentrale = nullptr;      //   "Schließen" (F4)
    QMenu* Personal = nullptr;                   // "&Personal"
    QAction* PersonalFarben = nullptr;           //   "&Farben festlegen"

    QGroupBox* Frame2 = nullptr;                 // "Personaleinsatz"
    // Three columns per day (narrow, wide, narrow); row 0 the day headings,
    // row 1 a spacer, the order frames from row 2 on in bands of four rows.
    platform::controls::Gitter* Grid1 = nullptr;
    QPushButton* Command4 = nullptr;             // "< Tag"
    QPushButton* Command5 = nullptr;             // "Tag >"
    QPushButton* Command6 = nullptr;             // "< Woche"
    QPushButton* Command7 = nullptr;             // "Woche >"
    QPushButton* Command9 = nullptr;             // "< Monat"
    QPushButton* Command8 = nullptr;             // "Monat >"
    QPushButton* Command11 = nullptr;            // "< Jahr"
    QPushButton* Command10 = nullptr;            // "Jahr >"
    QGroupBox* Frame3 = nullptr;                 // "Anzeigen"
    QRadioButton* Option1[4] = {};               // "Auftrag-Nr.", "Kunde", "Ort", "Titel"

    QGroupBox* Frame1 = nullptr;                 // staff panel "Personal"
    QComboBox* Combo1 = nullptr;                 // property filter
    QPushButton* Command1 = nullptr;             // "&Alle"
    // Suchname in the staff member's colours, and hidden the AdressenID.
    platform::controls::Gitter* Grid2 = nullptr;
    QPushButton* Command2 = nullptr;             // "&Hintergrundfarbe"
    QPushButton* Command3 = nullptr;             // "&Schriftfarbe"
    QPushButton* Command12 = nullptr;            // "Abbrechen"
    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // The first of the seven days shown.
    QDate Startdatum;

    void Tabelle();
    void Tabelle2();
    void eintragen(long auftragNr);
    void neueZeile(int dünn, double höhe);
    void weisseZeile(int spalte, int breite, long auftragNr, double höhe);
    void menutod();
    void menuwach();

    void Option1_Click();
    void Grid1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void DateiKalkulation_Click();
    void DateiAuftragserfassung_Click();
    void DateiSchaltzentrale_Click();

    void PersonalFarben_Click();
    void Command12_Click();
    void Combo1_Click();
    void Command1_Click();
    void Grid2_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Startdatum moved, the chart drawn anew.
    void verschieben(const QDate& neu);
    // Writes colour field `feld` of the staff member in the list's current
    // row with the colour chosen in the dialog; false when nothing changed.
    bool farbeSetzen(const QString& feld, bool weißAlsKeine);
    // The row being drawn.
    int aktuelleZeile_ = 1;
    // The colour the colour dialog shows next: the one last chosen in it.
    long dialogfarbe_ = 0;
};

} // namespace calendar
