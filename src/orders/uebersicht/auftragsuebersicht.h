#pragma once
// The monthly overview: the orders of one calendar month as coloured bars,
// one grid column per day, overlapping orders stacked in rows (each in the
// first row where its days are free, the orders taken by start and number,
// so that the chart is the same at every rebuild). A click on a bar shows the
// order in the info box, a double click makes it the current order of the
// order window (which saves its pending changes first) and goes there; the
// chart prints in landscape.
//
// The shown month is only the text of the two boxes Monatseingabe (the full
// German month name, or its number when typed) and Jahreseingabe; Tabelle
// rebuilds the chart from them. The window never writes to the database.
// It exists at most once and is destroyed by every way of leaving it.
#include "platform/controls/fenster.h"

#include <QDate>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace platform::controls {
class Gitter;
class Linie;
}

namespace orders {

class Auftragsübersicht : public platform::controls::Fenster {
public:
    Auftragsübersicht();

    // --- menus ----------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiAuftragserfassung = nullptr;  // "&Auftragserfassung" F7
    QAction* DateiSchaltzentrale = nullptr;     // "&Schaltzentrale" F4
    QAction* DateiKalkulation = nullptr;        // "&Kalkulation" F9
    QMenu* Monat = nullptr;
    QAction* Monatseintrag[12] = {};            // "&Januar" ... "&Dezember"

    // --- controls -------------------------------------------------------------
    QLabel* Label3 = nullptr;          // "Monatsübersicht"
    QLineEdit* Monatseingabe = nullptr;
    QPushButton* Command4 = nullptr;   // next month
    QPushButton* Command3 = nullptr;   // previous month
    QLineEdit* Jahreseingabe = nullptr;
    QPushButton* Command1 = nullptr;   // next year
    QPushButton* Command2 = nullptr;   // previous year
    QPushButton* Command11 = nullptr;  // prints the chart
    QLabel* Label1 = nullptr;          // "Auftragsinformationen"
    QLabel* Label2 = nullptr;          // the info box
    QLabel* Label4 = nullptr;          // "Zeige"
    QRadioButton* Option1[2] = {};     // 0 "AuftragNr", 1 "Kunde"
    platform::controls::Gitter* Grid = nullptr;
    platform::controls::Linie* Line1 = nullptr;

    // Rebuilds the chart from the two boxes, the display choice and the database.
    void Tabelle();

    void Option1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Monatseintrag_Click(int index);
    void Grid_Click();
    void Grid_DblClick();
    void Datei_Click();
    void DateiAuftragserfassung_Click();
    void DateiSchaltzentrale_Click();
    void DateiKalkulation_Click();
    void Command11_Click();  // the printout

    // The first day of the month the two boxes name; invalid when they name none.
    QDate ersterTag() const;
    // The days of that month, 0 when the boxes name none.
    int tageImMonat() const;

    // Bar cells of the chart begin in this row.
    static constexpr int kErsteBalkenzeile = 3;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void aufbauen();
    void verbinden();
    bool auftragszahlen() const;  // the bars show order numbers
    long nummerDerZelle(int zeile, int spalte) const;  // 0: no bar cell
    // Goes to the order window (showing it) and closes this window, after the
    // order was made the current one when n is not 0.
    void zumAuftrag(long n, const QString& danach);
};

// The full German name of a month (1 to 12).
QString monatsname(int monat);

void übersichtRegistrieren();

} // namespace orders
