#pragma once
// The calendar: one day at a time, what takes place on it (one-off and
// recurring appointments, the schedule entries of orders) for all staff or
// for one staff member, and the orders running on it. The day is chosen in
// the month grid, by month and year; a window of its designed size at the
// position it had when it was last closed.
//
// The day shown is the text of Label2; Label1 holds the year of the month
// grid, Combo1 its month and the hidden Label3 the day of the month. Each of
// the three labels fires its change, so a hand-over that sets them (the
// order window's) refreshes the window as the window's own code does.
#include "data/geloeschte_zeilen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"

#include <QDate>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;
class QTimer;

class QLineEdit;

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace calendar {

class Kalender : public platform::controls::Fenster {
public:
    Kalender();

    // The staff member whose appointments the window shows; 0 = all staff.
    long AusgewählterMitarbeiter = 0;
    // While a panel is open: whether it shows a stored appointment, and the
    // grid it was opened from (1 Grid2, 2 Grid4, 3 Grid6).
    bool TerminÄndern = false;
    int TerminQuelle = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                    // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;    //   "&Schaltzentrale" (F4)
    QMenu* DateiDrucken = nullptr;             //   "&Drucken"
    QAction* DateiDruckenTag = nullptr;        //     "&Tagesablauf"
    QAction* DateiExportieren = nullptr;       //   "&Exportieren"
    QMenu* Hinzufügen = nullptr;               // "&Hinzufügen"
    QAction* HinzufügenTermin = nullptr;       //   "&Termin" (Ctrl+N)
    QAction* HinzufügenRegelTermin = nullptr;  //   "&regelmässiger Termin"
    QMenu* Auswahl = nullptr;                  // "&Auswahl"
    QAction* AuswahlMitarbeiter = nullptr;     //   "&Mitarbeiter"
    QAction* AuswahlAlle = nullptr;            //   "&Alle auswählen", checked while all staff are shown

    QLabel* Label5 = nullptr;                            // weekday of the day shown
    platform::controls::Beschriftung* Label2 = nullptr;  // the day shown, "dd.mm.yyyy"
    platform::controls::Beschriftung* Label1 = nullptr;  // the year of the month grid
    platform::controls::Beschriftung* Label3 = nullptr;  // hidden: the day of the month
    QTabBar* TabStrip1 = nullptr;
    QWidget* Frame1[4] = {};                  // the pages of the four tabs
    platform::controls::Gitter* Grid2 = nullptr;  // day view: von, bis, Text, hidden kind and id
    platform::controls::Gitter* Grid4 = nullptr;  // appointments
    platform::controls::Gitter* Grid6 = nullptr;  // recurring appointments
    QComboBox* Combo2 = nullptr;                  // article groups
    platform::controls::Gitter* Grid5 = nullptr;  // availability
    platform::controls::Gitter* Grid7 = nullptr;  // tasks: Auftrag, Kunde, Ort, Aktion, OK
    QCheckBox* Check1 = nullptr;                  // "Erledigte ausblenden"
    QPushButton* Command10 = nullptr;             // "&erledigt"
    QPushButton* Command11 = nullptr;             // prints the task list
    platform::controls::Gitter* Grid1 = nullptr;  // month grid, Monday first
    QComboBox* Combo1 = nullptr;                  // month
    QPushButton* Command1 = nullptr;              // "+"
    QPushButton* Command2 = nullptr;              // "-"
    platform::controls::Gitter* Grid3 = nullptr;  // orders running on the day: Nr, Ort
    QGroupBox* Frame3 = nullptr;                  // "Auswahl Mitarbeiter"
    QListWidget* List1 = nullptr;
    QPushButton* Command6 = nullptr;              // "Abbrechen"
    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // One-off appointment.
    QGroupBox* Frame2 = nullptr;
    platform::controls::Datumsfeld* Text1 = nullptr;  // von Datum
    QLineEdit* Text3 = nullptr;                       // von Uhrzeit
    QLineEdit* Text5 = nullptr;                       // Zeitbedarf, only to compute the end
    platform::controls::Datumsfeld* Text2 = nullptr;  // bis Datum
    QLineEdit* Text4 = nullptr;                       // bis Uhrzeit
    QLineEdit* Text6 = nullptr;                       // Text
    QPushButton* Command3 = nullptr;                  // "OK"
    QPushButton* Command4 = nullptr;                  // "Löschen"
    QPushButton* Command5 = nullptr;                  // "Abbrechen"

    // Recurring appointment.
    QGroupBox* Frame4 = nullptr;
    QLineEdit* Text12 = nullptr;   // von Datum
    QLineEdit* Text10 = nullptr;   // von Uhrzeit
    QLineEdit* Text8 = nullptr;    // Zeitbedarf
    QLineEdit* Text11 = nullptr;   // bis Datum
    QLineEdit* Text9 = nullptr;    // bis Uhrzeit
    QListWidget* List3 = nullptr;  // the interval, its row the code
    QLineEdit* Text7 = nullptr;    // Text
    QPushButton* Command9 = nullptr;  // "OK"
    QPushButton* Command8 = nullptr;  // "Löschen"
    QPushButton* Command7 = nullptr;  // "Abbrechen"

    void Tastenaktuell();
    void Tagesanzeige();
    void Terminliste();
    void Grid7_Aktuell();
    // Prints three texts at 20, 40 and 60 mm on the current line and ends it.
    void Tageszeile(const QString& von, const QString& bis, const QString& text);
    void Datumsberechnung();
    void Datumsberechnung2();
    void menutod();
    void menuwach();

    void Label1_Change();
    void Label2_Change();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Grid1_Click(int zeile, int spalte);
    void Grid2_Click(int zeile);
    void Grid3_Click(int zeile);
    void TabStrip1_Click(int index);
    void AuswahlMitarbeiter_Click();
    void AuswahlAlle_Click();
    void List1_DblClick();
    void Command6_Click();
    void DateiSchaltzentrale_Click();
    void Timer1_Timer();
    void HinzufügenTermin_Click();
    void Check1_Click();
    void Command10_Click();
    void Command11_Click();
    void Grid7_Click(int zeile);
    void Grid7_DblClick(int zeile);
    void Combo2_Click();
    void DateiDruckenTag_Click();
    void DateiExportieren_Click();
    void HinzufügenRegelTermin_Click();
    void Grid4_Click(int zeile);
    void Grid6_Click(int zeile);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();

    // The day shown (Label2 read as a date); invalid when it holds none.
    QDate tag() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    void Form_KeyPress(int& taste) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void statusSetzen();
    // Hands the order to the order window and closes the calendar.
    void auftragZeigen(long auftragNr);
    // The task page's controls, built once.
    void aufgabenAufbauen();
    // The appointment panels, built once.
    void terminrahmenAufbauen(QWidget* fläche);
    void terminrahmenZeigen(QGroupBox* rahmen, const QString& titel, QPushButton* ok, QPushButton* abbrechen, QPushButton* löschen,
                            bool löschbar);
    void terminÖffnen(long id, QWidget* fokus);
    void regelterminÖffnen(long id);
    // Writes the panel's appointment into Termine (regel: RegelTermine); false
    // when nothing was written (the reason shown).
    bool terminSchreiben(bool regel, const QDateTime& von, const QDateTime& bis, const QString& text, int intervall);
    void terminLöschen(bool regel);
    // The name of AusgewählterMitarbeiter as the window names him: picked
    // from the staff list, then as the status line shows it. A new
    // appointment is his while he still has it.
    QString ausgewählterName_;
    // The appointment (regel: the recurring one) with this id as the row it
    // must still be while a panel changes it.
    data::GehalteneZeile gehaltenerTermin(bool regel, long id) const;
    // The change of the appointment a panel opened: it holds the record lock
    // until the panel closes, and reads the appointment anew when it begins.
    std::optional<data::Satzbearbeitung> termin_;
    // Begins the change (the lock taken, the appointment read); false (the
    // reason shown) when another workstation holds it or it is gone.
    bool terminBeginnen(bool regel, long id);
    // Shows the appointment as the change read it (or as stored after a
    // refused save) in its panel.
    void terminZeigen(bool regel);
    // Ends the change: gives back this workstation's lock, if any.
    void terminFreigeben();
    // The start the end fields were last computed for: a start moved keeps
    // the appointment's length.
    QDateTime vorigerBeginn_;
    QDateTime vorigerBeginn2_;
};

} // namespace calendar
