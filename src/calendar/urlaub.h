#pragma once
// The vacations of the staff: the user picks a staff member, sees that
// person's vacation periods and adds, changes or deletes one in the entry
// panel Frame1. The calculation refuses to book a staff member into one.
// A window of its designed size, opened from the calculation window, at the
// position it had when it was last closed.
#include "data/geloeschte_zeilen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
}

namespace calendar {

class Urlaub : public platform::controls::Fenster {
public:
    Urlaub();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                   // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;   //   "zur &Schaltzentrale" (F4)
    QAction* DateiKalkulation = nullptr;      //   "zur &Auftragskalkulation"
    QMenu* Termin = nullptr;                  // "&Termin"
    QAction* TerminNeu = nullptr;             //   "&Neu"

    QComboBox* Combo1 = nullptr;              // the staff member whose vacations the grid shows
    // von Datum, von Uhrzeit, bis Datum, bis Uhrzeit, Text, and hidden the UrlaubID.
    platform::controls::Gitter* Grid1 = nullptr;

    QGroupBox* Frame1 = nullptr;              // entry panel
    QLineEdit* Text1 = nullptr;               // start date
    QLineEdit* Text3 = nullptr;               // start time
    QLineEdit* Text2 = nullptr;               // end date
    QLineEdit* Text4 = nullptr;               // end time
    QComboBox* Combo2 = nullptr;              // the staff member of the vacation
    QLineEdit* Text5 = nullptr;               // remark
    QPushButton* Command1 = nullptr;          // "OK"
    QPushButton* Command2 = nullptr;          // "Löschen"
    QPushButton* Command3 = nullptr;          // "Abbrechen"

    void Frame1Clear();
    void menutod();
    void menuwach();

    void Combo1_Click();
    void Grid1_Click();
    void TerminNeu_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void DateiSchaltzentrale_Click();
    void DateiKalkulation_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    void Form_KeyPress(int& taste) override;

private:
    void panelÖffnen(const QString& titel);
    // Writes the panel's vacation; false when nothing was written (the reason shown).
    bool schreiben(long personal, const QDateTime& von, const QDateTime& bis, const QString& text);

    // Whether the open panel changes the vacation `urlaubID_` (else it adds one);
    // both taken when the panel opens.
    bool ändern_ = false;
    long urlaubID_ = 0;
    // The person whose grid the changed vacation was opened from.
    long urlaubPerson_ = 0;
    // The change of `urlaubID_`: its lock and its fields as read when the panel opened.
    std::optional<data::Satzbearbeitung> bearbeitung_;
    // The panel shows the vacation as its change read it, for that staff member.
    void urlaubZeigen(long person);
    // The staff member whose vacations the grid lists (0: none).
    long gelistetePerson_ = 0;
    void auflisten(long person);
    // Lists again after a write: the staff member chosen above, else the one listed.
    void neuAuflisten();
    // Ends the change of the opened vacation: its lock goes back.
    void sperreFreigeben();
    // The vacation of the open panel as the row it must still be.
    data::GehalteneZeile gehaltenerUrlaub() const;
    // Tells that the vacation is gone and refills the grid.
    void fehltMelden(const QString& text);
    // Refused at opening: the window never showed and keeps no position.
    bool abgewiesen_ = false;
};

} // namespace calendar
