#pragma once
// The settings of the order documents printed from fixed layouts: per
// document number the letterhead pictures of the first and of the following
// pages (table Graphics) and which of seven copies print (table Drucke); for
// the loading list the column editor instead. Storing needs the document's
// print area at level 3. The window is opened by name from the order window
// and every way out of it unloads it.
#include "platform/controls/fenster.h"
#include "platform/db/wert.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace print {

// The rights area whose level 3 the print settings of a document number need:
// its print area, and the designer's for the sub-hire purchase order, which has none.
QString druckbereich(int druckNr);
// Asks istBerechtigt for that area at level 3, with its message.
bool druckvorgabenÄndern(int druckNr);

class Druckeinstell : public platform::controls::Fenster {
public:
    Druckeinstell();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiAuftragserfassung = nullptr;    //   "zur Auftragserfa&ssung"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Zur Schaltzentrale" (F4)
    QMenu* Hinzufügen = nullptr;                  // "&Hinzufügen"
    QAction* HinzufügenBitmap = nullptr;          //   "&Graphik"
    QMenu* Kopien = nullptr;                      // "&Kopien"
    QAction* KopienEditieren = nullptr;           //   "&Editieren"

    // The document choice.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Option1_0 = nullptr;            // "Rechnung"
    QRadioButton* Option1_1 = nullptr;            // "Angebot"
    QRadioButton* Option1_3 = nullptr;            // "Auftragsbestätigung"
    QRadioButton* Option1_4 = nullptr;            // "Ladeliste"
    QRadioButton* Option1_5 = nullptr;            // "Bestellung Zugemietetes"
    QPushButton* Command1 = nullptr;              // "OK"

    // The letterhead panel.
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;                  // "Seite 1"
    QLabel* Label6 = nullptr;                     // file of the first page
    QPushButton* Command9 = nullptr;              // "&Suchen"
    QLineEdit* Text3 = nullptr;                   // top
    QLineEdit* Text4 = nullptr;                   // left
    QLineEdit* Text5 = nullptr;                   // height
    QLineEdit* Text6_0 = nullptr;                 // width
    QGroupBox* Frame3 = nullptr;                  // "folgende Seiten"
    QLabel* Label37 = nullptr;                    // file of the following pages
    QPushButton* Command10 = nullptr;             // "&Suchen"
    QLineEdit* Text30 = nullptr;                  // top
    QLineEdit* Text31 = nullptr;                  // left
    QLineEdit* Text32 = nullptr;                  // height
    QLineEdit* Text6_1 = nullptr;                 // width
    QGroupBox* Frame15 = nullptr;                 // "Rechnungsdruck"
    QLineEdit* Text33 = nullptr;                  // where the text of a following page begins
    QLineEdit* Text34 = nullptr;                  // kept, read by no printout
    QPushButton* Command7 = nullptr;              // "OK"
    QPushButton* Command8 = nullptr;              // "Abbrechen"

    // The copies panel.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;                     // "Auswahl Kopie"
    QListWidget* List1 = nullptr;                 // "Kopie 1" to "Kopie 7"
    QCheckBox* Check1 = nullptr;                  // "Kopie drucken"
    QPushButton* Command5 = nullptr;              // "Speichern"
    QPushButton* Command2 = nullptr;              // "OK"
    QPushButton* Command3 = nullptr;              // "Abbrechen"

    int gewählterDruck() const { return druckNr_; }
    int gewählteKopie() const { return kopie_; }

    void menutod();
    void menuwach();
    // Stores the tick of the chosen copy; false when nothing was stored.
    [[nodiscard]] bool KopieSchreiben();

    void Option1_Click(int index);
    void Command1_Click();
    void HinzufügenBitmap_Click();
    void Command9_Click();
    void Command10_Click();
    void Command7_Click();
    void Command8_Click();
    void KopienEditieren_Click();
    void List1_Click();
    void Check1_Click();
    void Command5_Click();
    void Command2_Click();
    void Command3_Click();
    void DateiAuftragserfassung_Click();
    void DateiSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    // The number fields of the letterhead panel take the digits only.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void menüsFreigeben(bool frei);
    QRadioButton* gesetzteOption() const;
    QString gewählteBeschriftung() const;
    void dateiWählen(QLabel* ziel);
    // The letterhead row of the chosen document into the panel's fields, and
    // what was read and shown is kept for the store.
    void briefbogenLesen();
    bool briefbogenSpeichern();

    int druckNr_ = 0;
    int kopie_ = 0;
    // The letterhead row as the panel read it: whether there was one, its
    // stored values and the fields' texts as shown (in the order of
    // briefbogenfelder), so that a store writes only what this user changed
    // and only while nobody else changed it meanwhile. Not read (a failure
    // other than a missing table): nothing to compare with.
    bool briefbogenGelesen_ = false;
    bool briefbogenVorhanden_ = false;
    long long briefbogenZeile_ = 0;  // its rowid
    QList<platform::db::Wert> briefbogenWerte_;
    QStringList briefbogenGezeigt_;
    bool listeGefüllt_ = false;
    bool durchBenutzer_ = false;
};

} // namespace print
