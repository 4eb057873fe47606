#pragma once
// The maintenance window: on the left the article tree (groups, their rental
// articles, the numbered items of a group once it was opened) with the
// barcode entry below it; upper right the maintenance state of the chosen
// article or item with the steps of its rule; lower right the articles whose
// items fall due by a chosen day. Every maintenance task runs in an inline
// frame of this window, hidden until its task starts, centred over the
// window while the menus, the tree and the barcode entry are locked
// (menutod) and unlocked again when it closes (menuwach).
//
// The chosen item lives in the hidden labels Label7 (its inventory number,
// "0" or empty for none) and Label18 (its rental article, empty or "0" for
// none); the tree's selection is display only.
//
// Files: materialwartung.cpp (load, tree, scan, item information, ways out),
// aufbau.cpp (controls and menus), faellig.cpp (the due list),
// vorschriften.cpp (rules and work steps).
// The later panels keep their members in their own blocks at the end of the
// class and their handlers in their own files of this folder.
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "stock/wartung/durchfuehren.h"
// moc reads no further than this window's own members: the edit helper's
// names are not ASCII.
#ifndef Q_MOC_RUN
#include "data/satzbearbeitung.h"
#endif

#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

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
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
class Statusleiste;
}

// The controls of the maintenance run.
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace stock {

class Materialwartung : public platform::controls::Fenster {
public:
    Materialwartung();

    // --- window state -----------------------------------------------------------
    // True while an entry frame changes an existing record, false while it
    // creates one; the handler that opens the frame sets it.
    bool istÄnderung = false;

    // --- menus ------------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                      // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;      //   "&Schaltzentrale" (F4)
    QMenu* Wartung = nullptr;                    // "&Wartung / Prüfung"
    QAction* Wartungdurchführen = nullptr;       //   "&Durchführen"
    QAction* Wartungextern = nullptr;            //   "&externe Arbeiten"
    QAction* Linie = nullptr;                    //   separator
    QAction* WartungBerichte = nullptr;          //   "&Wartungsprotokolle"
    QMenu* Regeln = nullptr;                     // "&Regeln"
    QAction* ReglenVorschriften = nullptr;       //   "&Vorschriften"
    QAction* ArbeitsschritteAnzeigen = nullptr;  //   "&Arbeitsschritte"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- article choice "Auswahl des Artikels" -----------------------------------
    QGroupBox* Frame14 = nullptr;
    QTreeWidget* Baum = nullptr;
    QLabel* Label2 = nullptr;                    // "Eingabe Barcode"
    QLineEdit* Text1 = nullptr;                  // the barcode entry

    // --- item information " Wartungsinformationen zu dem gewählten Artikel" ------
    QGroupBox* Frame2 = nullptr;
    platform::controls::Gitter* Grid1 = nullptr;   // the item's maintenance state
    QLabel* Label3 = nullptr;
    platform::controls::Gitter* Grid2 = nullptr;   // the steps of its rule
    platform::controls::Beschriftung* Label7 = nullptr;    // inventory number, hidden
    platform::controls::Beschriftung* Label18 = nullptr;   // rental article, hidden
    QPushButton* Command21 = nullptr;            // "Wartung &jetzt durchführen"
    QPushButton* Command25 = nullptr;            // "Wartungsberichte &anzeigen"
    QPushButton* Command10 = nullptr;            // "Wartungsvorschrift entfernen"

    // --- due list "Wartungsfällige Artikel" ----------------------------------------
    QGroupBox* Frame13 = nullptr;
    QLabel* Label24 = nullptr;                   // "Wartungfälligkeiten am:"
    platform::controls::Datumsfeld* Datumin2 = nullptr;
    platform::controls::Gitter* Grid4 = nullptr;            // articles with their due count
    QLabel* Label25 = nullptr;                   // "Inventarnummern:"
    platform::controls::Gitter* Inventarnummern = nullptr;  // the clicked article's due items

    // --- the task frames, hidden until their task opens them ------------------------
    QGroupBox* Frame1 = nullptr;     // "Bearbeitung von Wartungsvorschriften"
    QGroupBox* Frame3 = nullptr;     // a rule's name and interval
    QGroupBox* Frame5 = nullptr;     // one work step
    QGroupBox* Frame7 = nullptr;     // "Vorhandene Arbeitsschritte"
    QGroupBox* Frame11 = nullptr;    // "Reihenfolge ändern"
    QGroupBox* Frame8 = nullptr;     // "Identifizieren Sie sich bitte !"
    QGroupBox* Frame6 = nullptr;     // "Wartung durchführen"
    QGroupBox* Frame9 = nullptr;     // "Der Prüfling entspricht nicht den Vorschriften !!!"
    QGroupBox* Frame12 = nullptr;    // "externe Wartung / Prüfung erfassen"
    QGroupBox* Frame10 = nullptr;    // the list of protocols

    // --- rules and work steps (vorschriften.cpp) -----------------------------------
    // Frame1, the rules: a rule with its interval and steps, the work steps to add.
    QComboBox* Combo1 = nullptr;                 // "Auswahl Wartungsvorschrift"
    QLabel* Label20 = nullptr;                   // the chosen rule's interval
    QListWidget* List1 = nullptr;                // "zugehörige Arbeitsschritte"
    QComboBox* Combo2 = nullptr;                 // "Auswahl Arbeitsschritt"
    QPushButton* Command1 = nullptr;             // "&Neue Vorschrift erstellen"
    QPushButton* Command2 = nullptr;             // "Vorschrift &Ändern"
    QPushButton* Command6 = nullptr;             // "Vorschrift &Löschen"
    QPushButton* Command8 = nullptr;             // "Vorschrift dem Artikel hinzufügen"
    QPushButton* Command4 = nullptr;             // "Schritt der Vorschrift hinzufügen"
    QPushButton* Command5 = nullptr;             // "Schritt aus Vorschrift entfernen"
    QPushButton* Command27 = nullptr;            // "Reihenfolge ändern"
    QPushButton* Command3 = nullptr;             // "Abbrechen"
    // Frame3, a rule's name and interval.
    QLineEdit* Text2 = nullptr;                  // "Bezeichnung der Wartungsvorschrift"
    QLineEdit* Text4 = nullptr;                  // "Wartungsintervall in Tagen"
    QPushButton* Command7 = nullptr;             // "OK"
    QPushButton* Command9 = nullptr;             // "Abbrechen"
    // Frame11, the new position of the chosen step.
    QLineEdit* Text7 = nullptr;
    QPushButton* Command29 = nullptr;            // "OK"
    QPushButton* Command28 = nullptr;            // "Abbrechen"
    // Frame7, the work steps.
    QListWidget* List3 = nullptr;
    QPushButton* Command14 = nullptr;            // "&Neu"
    QPushButton* Command18 = nullptr;            // "&Ändern"
    QPushButton* Command19 = nullptr;            // "&Löschen"
    QPushButton* Command20 = nullptr;            // "Abbrechen"
    // Frame5, one work step: name, tool, upper and lower limit, instruction,
    // the units of the two limits; Label16 the id of the step changed.
    QLineEdit* Text3[7] = {};
    QLabel* Label16 = nullptr;
    QPushButton* Command13 = nullptr;            // "OK"
    QPushButton* Command12 = nullptr;            // "Abbrechen"

    void ReglenVorschriften_Click();
    void Command3_Click();
    void Combo1_Click();
    void Combo2_Click();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command9_Click();
    void Command7_Click();
    void Command6_Click();
    void Command8_Click();
    void Command10_Click();
    void Command4_Click();
    void Command5_Click();
    void Command27_Click();
    void Command28_Click();
    void Command29_Click();
    void ArbeitsschritteAnzeigen_Click();
    void List3_Click();
    void Command20_Click();
    void Command14_Click();
    void Command18_Click();
    void Command12_Click();
    void Command13_Click();
    void Command19_Click();
    // The key filters of the rule and step boxes: the typed character's code,
    // set to 0 when it is dropped.
    void Text4_KeyPress(int& taste);
    void Text3_KeyPress(int index, int& taste);
    void Text7_KeyPress(int& taste);

    // --- operations the task frames use -----------------------------------------------
    // Disables the menus Datei, Wartung and Regeln, the tree and the barcode
    // entry; menuwach enables them again and gives Text1 the focus.
    void menutod();
    void menuwach();
    // The item information in Grid1 and the steps in Grid2, from Label7 and Label18.
    void Grid1Aktuell();
    // Grid2: the live steps of the rule, by position.
    void Grid2aktuell(std::int32_t regel);
    // Plays the warning sound once.
    void AchtungSound();

    // --- tree, scan, ways out -------------------------------------------------------
    void Baum_Expand(QTreeWidgetItem* knoten);
    void Baum_NodeClick(QTreeWidgetItem* knoten);
    void Baum_MouseMove();
    void Text1_KeyPress(int& taste);
    void Label7_Change();
    void Timer1_Timer();
    void DateiSchaltzentrale_Click();

    // A node's key ("G3", "A12", "I100"); the node of a key, nullptr when the
    // tree has none.
    static QString schlüssel(const QTreeWidgetItem* knoten);
    QTreeWidgetItem* knoten(const QString& schlüssel) const;

    // --- due list (faellig.cpp) -------------------------------------------------------
    void Grid4Aktuell();
    void Datumin2_Change();
    void Grid4_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aufbauen();
    void menüsAufbauen();
    void gitterEinrichten();
    void verbinden();
    // The tree's nodes by key, for the look-ups of clicks and scans.
    QHash<QString, QTreeWidgetItem*> knoten_;
    QTreeWidgetItem* knotenAnhängen(QTreeWidgetItem* eltern, const QString& schlüssel, const QString& text);
    // The tree rebuilt from the live groups and articles, all closed.
    void baumAufbauen();
    // Loads the items of the group's node once each.
    void gruppeLaden(QTreeWidgetItem* gruppe);
    // Makes the node the selected one; a node inside a closed group opens it
    // first (which loads its items).
    void knotenWählen(QTreeWidgetItem* k);

    // Rules and work steps: their controls and connections, the buttons of
    // the rule frame, the OK of the rule entry, the step list shown again.
    void vorschriftenAufbauen();
    void vorschriftenVerbinden();
    bool vorschriftenTaste(QObject* objekt, QEvent* e);
    void vorschriftKnöpfe();
    void vorschriftOkPrüfen();
    void regelnFüllen();
    // The rules as stored, none chosen: no interval, no steps.
    void regelnNeuZeigen();
    void schrittlisteZeigen();
    // The rule the entry Frame3 changes, and its edit: its fields as read when "Ändern" opened it.
    long regelImRahmen_ = 0;
    std::optional<data::Satzbearbeitung> regelbearbeitung_;
    // The entry shows the rule as its edit read it.
    void regelZeigen();
    // The work step the entry Frame5 changes: its lock and its fields as read when "Ändern" opened it.
    std::optional<data::Satzbearbeitung> arbeitsbearbeitung_;
    // The entry shows the work step as its edit read it.
    void arbeitZeigen();
    // Appends the work step to the rule's steps, inside the caller's transaction.
    void schrittAnhängen(long regel, long arbeit);

    // === the maintenance history: outside maintenance and the protocols =============
    // (extern.cpp, protokoll.cpp)
public:
    // Frame12 "externe Wartung / Prüfung erfassen".
    QLabel* Label41 = nullptr;                         // the item's article
    QLabel* Label43 = nullptr;                         // its inventory number
    platform::controls::Datumsfeld* Datumin1 = nullptr;  // "Datum"
    QComboBox* Combo4 = nullptr;                       // who did the work
    QLineEdit* Text8 = nullptr;                        // "Kosten (inkl.)", typed
    QLabel* Label45 = nullptr;                         // "Kosten (netto)", computed
    QPushButton* Command30 = nullptr;                  // "OK"
    QPushButton* Command31 = nullptr;                  // "Löschen"
    QPushButton* Command32 = nullptr;                  // "Abbrechen"
    void Wartungextern_Click();
    void Text8_Change();
    void Command30_Click();
    void Command31_Click();
    void Command32_Click();

    // Frame10: the runs of the chosen item.
    QLabel* Label37 = nullptr;
    QListWidget* List2 = nullptr;                      // "dd.mm.yyyy" with the run's id hidden
    QPushButton* Command23 = nullptr;                  // "Protokoll anzeigen"
    QPushButton* Command26 = nullptr;                  // "Protokoll drucken"
    QPushButton* Command24 = nullptr;                  // "Abbrechen"
    void WartungBerichte_Click();
    void Command25_Click();
    void List2_Click();
    void List2_DblClick();
    void Command23_Click();
    void Command26_Click();
    void Command24_Click();

    // === the maintenance run (durchfuehren.cpp) ==========================================
    // Frame8 "Identifizieren Sie sich bitte !".
    QComboBox* Combo3 = nullptr;                       // the staff
    QPushButton* Command16 = nullptr;                  // "OK"
    QPushButton* Command17 = nullptr;                  // "Abbrechen"
    // Frame6 "Wartung durchführen".
    platform::controls::Gitter* Grid3 = nullptr;       // the steps: name, hidden id, "erledigt"
    QLabel* Label27 = nullptr;                         // the instruction
    QLabel* Label30 = nullptr;                         // the tool
    QGroupBox* Frame4 = nullptr;                       // "Messwert", shown for a step with a limit
    QLabel* Label31 = nullptr;                         // the limit
    QLineEdit* Text5 = nullptr;                        // the measured value
    QLabel* Label25Einheit = nullptr;                  // objectName Label25: the unit
    QCheckBox* Check1 = nullptr;                       // "Arbeisschritt erledig, Prüfung bestanden"
    QPlainTextEdit* Text6 = nullptr;                   // the report
    QPushButton* Command11 = nullptr;                  // "Ok"
    QPushButton* Command15 = nullptr;                  // "Abbrechen"
    platform::controls::Beschriftung* Label36 = nullptr;  // the run's id, hidden
    // Frame9 "Der Prüfling entspricht nicht den Vorschriften !!!".
    QRadioButton* Option1[4] = {};                     // Option1_1 to Option1_3 (index 0 unused)
    QPushButton* Command22 = nullptr;                  // "Weiter"
    // Who runs the maintenance: picked in Frame8 (WartungsPersonalID), with
    // the name the list showed.
    data::GewählteAdresse wartungsPersonal_;
    void Wartungdurchführen_Click();
    void Command21_Click();
    void Combo3_Click();
    void Command16_Click();
    void Command17_Click();
    // Shows the first undocumented step; false when every step is documented
    // (the run has then ended).
    bool ArbeitsschrittAnzeigen();
    void Text5_KeyPress(int& taste);
    void Command11_Click();
    void Command15_Click();
    void Fehler();
    void Option1_Click(int index);
    void Command22_Click();

private:
    void laufAufbauen();
    // Fills Combo3 with the staff there are now, none chosen.
    void personalFüllen();
    void schrittZeigen(const Laufschritt& schritt);
    void laufBeenden();
    // Closes the run panels; the run row stays open for the next start.
    void laufSchließen();
    // The Grid3 row of the step shown.
    int aktuellerSchritt_ = -1;
    // The report documented with a failed attempt of the step shown.
    QString berichtDokumentiert_;
    // The rule and the steps of the open run, as read at its start: Grid3
    // row 2 + i shows step i.
    Laufvorschrift lauf_;

    void verlaufAufbauen();
    void externAufbauen();
    // Opens Frame12 for a new record of the item; false when the right was refused.
    bool externÖffnen(std::int32_t teil, std::int32_t artikel);
    // Fills Combo4 with the addresses there are now, none chosen.
    void adressenFüllen();
    // The run chosen in List2; 0 for none.
    std::int32_t gewählterLauf() const;
    // The recorded outside run Frame12 shows; 0 while it takes a new one.
    std::int32_t externerLauf_ = 0;
    // The outside run as the panel read it (date, who did it, cost): a
    // deletion names it, so that a new run that took its row stays.
    QList<std::pair<QString, platform::db::Wert>> externerLaufGelesen_;

    // The item and its article that the open task (a run, an outside record,
    // the protocols) was started for: kept from its start, so that what the
    // window shows meanwhile (an activation chooses no item) does not change
    // what the task writes or prints.
    std::int32_t aufgabeTeil_ = 0;
    std::int32_t aufgabeArtikel_ = 0;
    // From menutod to menuwach: a task frame is open.
    bool aufgabeOffen_ = false;
};

// Registers the maintenance window by its name.
void materialwartungRegistrieren();

} // namespace stock
