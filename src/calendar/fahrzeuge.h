#pragma once
#include <QStringList>
// The company's vehicles: name, description, payload, load space and the
// prices and costs per day and per kilometre that the calculation's transport
// entry lists and takes. One row of Fahrzeuge each, deleted by marking; a new
// vehicle takes over the first deleted row.
//
// A vehicle is changed only while this workstation holds its lock, taken by
// "&Ändern" and given back by "OK", "Abbrechen", every activation and the
// closing of the window; one held by another workstation is shown, but not
// changed nor deleted here.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Statusleiste;
}

namespace calendar {

class Fahrzeuge : public platform::controls::Fenster {
public:
    Fahrzeuge();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                  // "&Datei"
    QAction* zurKalkulation = nullptr;       //   "zur &Kalkulation", shown by the calculation window
    QAction* zurSchaltzentrale = nullptr;    //   "zur &Schaltzentrale" (F4)
    QMenu* Fahrzeug = nullptr;               // "&Fahrzeug"
    QAction* FahrzeugNeu = nullptr;          //   "&Neu" (Ctrl+N)
    QAction* FahrzeugÄndern = nullptr;       //   "&Ändern"
    QAction* FahrzeugLöschen = nullptr;      //   "&Löschen"

    QGroupBox* Frame1 = nullptr;             // "Fahrzeugdaten"
    QLineEdit* Text1 = nullptr;              // name (Kennzeichen)
    QLineEdit* Text2 = nullptr;              // description
    QLineEdit* Text3 = nullptr;              // price per day
    QLineEdit* Text4 = nullptr;              // price per km
    QLineEdit* Text5 = nullptr;              // cost per day
    QLineEdit* Text6 = nullptr;              // cost per km
    QLineEdit* Text7 = nullptr;              // payload (kg)
    QLineEdit* Text8 = nullptr;              // load space volume (m³)
    QLineEdit* Text9 = nullptr;              // load space length (m)
    QLineEdit* Text10 = nullptr;             // load space width (m)
    QLineEdit* Text11 = nullptr;             // load space height (m)
    QPushButton* Command1 = nullptr;         // "OK"
    QPushButton* Command3 = nullptr;         // "Abbrechen"
    QGroupBox* Frame2 = nullptr;             // "Fahrzeug auswählen"
    QListWidget* List1 = nullptr;
    platform::controls::Statusleiste* StatusBar1 = nullptr;

    void AnzeigeDarstellung();
    void Eingabedarstellung();
    void menutod();
    void menuwach();
    void Tabelle();

    void Command1_Click();
    void Command3_Click();
    void FahrzeugÄndern_Click();
    void FahrzeugLöschen_Click();
    void FahrzeugNeu_Click();
    void List1_Click();
    void zurKalkulation_Click();
    void zurSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    void Form_KeyPress(int& taste) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // The eleven fields in the order Text1 to Text11.
    QList<QLineEdit*> felder() const;
    // The id of the chosen list entry; 0 when none is chosen.
    long gewählt() const;
    // Gives back the lock that "&Ändern" took, if any.
    void sperreFreigeben();
    // Writes the fields into the vehicle being changed, or into a new one
    // (a deleted row taken over, else a new row); false when nothing was
    // written (the reason shown).
    bool speichern();
    // The save of the change "&Ändern" opened, with the values of the fields.
    bool änderungSpeichern(const QList<platform::db::Wert>& werte);

    // Entry of a new vehicle (true) or a change of `bearbeitet_` (false);
    // meaningful only in entry mode.
    bool neu_ = false;
    // The vehicle "&Ändern" opened; 0 when none is being changed.
    long bearbeitet_ = 0;
    // Whether this window took the lock of `bearbeitet_`.
    bool gesperrt_ = false;
    // The stored name of the vehicle last chosen in the list, as read then.
    QString gewählterName_;
    // The list entry chosen when the mouse button went down in the list.
    long gewähltVorDemKlick_ = 0;
    // Fills the fields from the stored vehicle; false when there is none.
    bool anzeigen(long id);
    // Fills the fields from the columns of a vehicle.
    void felderZeigen(const std::function<platform::db::Wert(const QString& spalte)>& spalte);
    // The vehicle chosen was not the row to write any more: tells why, as the
    // row stands now (gone: `wennWeg`), refreshes the list and shows a row
    // still there chosen under its name now.
    void nichtMehrWieGewählt(long id, const QString& wennWeg);
    // The change "&Ändern" opened: the vehicle read under its lock. A save
    // writes only the fields whose text differs from what they showed when
    // the change opened (or after a refusal), each over the value read.
    std::optional<data::Satzbearbeitung> bearbeitung_;
    QStringList gezeigt_;
};

} // namespace calendar
