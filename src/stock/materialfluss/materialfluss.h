#pragma once
// The material flow: the stations through which rental material passes on
// its way out of and back into the warehouse (listed, created, changed and
// deleted on the left), and a table of the article groups against the
// stations of the flow, in which groups are excluded from or included in a
// station per branch and stations are put into the flow, taken out and moved.
// The configuration is stored only; no other window reads it.
//
// A station being changed is locked and read anew when the change begins;
// its save writes only what was changed, each field compared with the value
// read.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace platform::controls {
class Gitter;
}

namespace stock {

class Materialfluss : public platform::controls::Fenster {
public:
    Materialfluss();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Schaltzentrale" (F4)
    QAction* DateiBestandserfassung = nullptr;    //   "&Bestandserfassung"
    QMenu* mnuStation = nullptr;                  // "&Station"
    QAction* mnuStationNeu = nullptr;             //   "&Neu"
    QAction* StationÄndern = nullptr;             //   "&Ändern"
    QAction* StationLöschen = nullptr;            //   "&Löschen" (Del)
    QMenu* MnuMaterialfluss = nullptr;            // "&Materialfluss"
    QAction* StationHinzufügen = nullptr;         //   "dem Materialfluss &hinzufügen"
    QAction* mnuMateriaflusslöschen = nullptr;    //   "aus dem Materialfluss &entfernen"
    QAction* MnuFlussentfernen = nullptr;         //   "&Artikelgruppe ausnehmen" (Ctrl+A)
    QAction* mnuEinschließen = nullptr;           //   "Artikel&gruppe einschließen" (Ctrl+E)

    // "Materialstationen bearbeiten"
    QGroupBox* Frame16 = nullptr;
    QListWidget* List4 = nullptr;                 // live stations by name
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text1 = nullptr;                   // Bezeichnung
    QLineEdit* Text22 = nullptr;                  // Beschreibung
    QComboBox* Combo2 = nullptr;                  // maintenance rule
    // Artikellöschen, nichteinsetzbaranzeigen, optional, nichteinsetzbarautomatisch,
    // immer, Fahrzeuganzeigen, Zielcontaineranzeigen, Abholeranzeigen,
    // Containerprüfen, Kombinationenprüfen (Check1 to Check10).
    QCheckBox* Check[10] = {};
    QGroupBox* Frame2 = nullptr;                  // "Speichern"
    QPushButton* Command31 = nullptr;             // "OK"
    QPushButton* Command30 = nullptr;             // "Abbrechen"
    QGroupBox* Frame6 = nullptr;                  // "Arbeitsbereich"
    QComboBox* Combo1 = nullptr;                  // the branch whose flow the table shows

    // "Materialfluss"
    QGroupBox* Frame1 = nullptr;
    platform::controls::Gitter* vorherTabelle = nullptr;
    QPushButton* Command5 = nullptr;              // one place earlier
    QPushButton* Command6 = nullptr;              // one place later
    QStatusBar* StatusBar1 = nullptr;

    // Stations
    void List4_Click();
    void StationAnzeigen();
    void mnuStationNeu_Click();
    void StationÄndern_Click();
    void StationEingabeDarstellung();
    void Text1_KeyPress();
    void Command31_Click();
    void Command30_Click();
    void StationLöschen_Click();
    void menutod();
    void menuwach();
    void DateiBestandserfassung_Click();
    void DateiSchaltzentrale_Click();

    // Flow table
    void VorherAktuell();
    void vorherTabelle_Click();
    void StationHinzufügen_Click();
    void mnuMateriaflusslöschen_Click();
    void MnuFlussentfernen_Click();
    void mnuEinschließen_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    struct Kopfstation {
        long id = 0;
        int reihenfolge = 0;
    };

    long gewählteStation() const;   // the id of the List4 entry; 0 when none is selected
    long gewählteRegel() const;     // the id of the Combo2 entry; 0 when none is selected
    long gewählteNiederlassung() const;
    bool bearbeitet() const;        // the edit state is open
    void stationenFüllen();
    void regelnFüllen(long auswahl);
    void stationWählen(long id);
    // The heading station of a mark column; -1 for any other column.
    int kopfIndex(int spalte) const;
    void einschließen(bool ausnehmen);
    void verschieben(int richtung);

    QList<Kopfstation> kopf_;       // the stations of the flow, as the table heads them
    int ersteZeile_ = 0;            // the table's first visible row, remembered at each click
    long änderungsID_ = 0;          // the station being changed
    // Its change, from "Ändern" until the edit closes, and what the boxes
    // showed when it was read.
    std::optional<data::Satzbearbeitung> bearbeitung_;
    QHash<QString, QString> gezeigt_;
    void gelesenZeigen();
    // The change refused: told, and the edit shows the station as stored now.
    void nichtGespeichert(data::Schreibausgang ausgang);
};

} // namespace stock
