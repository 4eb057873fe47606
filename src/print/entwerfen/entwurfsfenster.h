#pragma once
// The layout designer DruckeEntwerfen: the elements of one design (first page
// or following pages) beside the preview, which shows the chosen page as the
// document renderer draws it. The window that prints a document kind opens
// it: it shows the designer and then writes the document number into Label2,
// the design number into Label4 and a staff id into Label7; the designer reads
// them at its next activation, which redraws the first page, fills the element
// list and sets up the menu "&Hinzufügen" for the document kind.
//
// Every change is stored at once and drawn at once; the designer keeps no
// layout of its own, checks no right and takes no lock. Every way out closes
// the preview with it.
#include "platform/controls/fenster.h"

#include <QList>
#include <QString>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QComboBox;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace data {
struct GehalteneZeile;
} // namespace data

namespace platform::db {
class Wert;
} // namespace platform::db

namespace platform::controls {
class Beschriftung;
class Gitter;
class Statusleiste;
} // namespace platform::controls

namespace print {

namespace entwerfen {
struct Elementart;
}

class DruckeEntwerfen : public platform::controls::Fenster {
public:
    DruckeEntwerfen();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Schließen" (F4)
    QAction* DateiWarenausgabe = nullptr;         //   "&Materialausgabe" (F3)
    QAction* DateiMaterialrücknahme = nullptr;    //   "Materialrücknahme" (F2)
    QAction* DateiAuftragserfassung = nullptr;    //   "&Auftragserfassung" (F9)
    QAction* DateiProbedruck = nullptr;           //   "Probedruck"
    QMenu* Bearbeiten = nullptr;                  // "&Hinzufügen"
    QMenu* Anlagen = nullptr;                     // "&Anlagen"
    QAction* AnlagenBearbeiten = nullptr;         //   "&Bearbeiten"

    // The entry of the menu "&Hinzufügen" that creates or shows elements of
    // this Typ (nullptr for a Typ without entry).
    QAction* hinzufügen(int typ) const;

    // The window's state, in labels of a hidden frame.
    QWidget* Frame5 = nullptr;
    platform::controls::Beschriftung* Label2 = nullptr;   // document number DruckNr
    platform::controls::Beschriftung* Label4 = nullptr;   // design number EntwurfID
    platform::controls::Beschriftung* Label7 = nullptr;   // staff id of the opener (not read)
    platform::controls::Beschriftung* Label8 = nullptr;   // ElementID of the element on show
    platform::controls::Beschriftung* Label11 = nullptr;  // its Typ

    QRadioButton* Option1 = nullptr;              // "1.Seite"
    QRadioButton* Option2 = nullptr;              // "folgende Seite(n)"

    QGroupBox* Frame2 = nullptr;                  // "vorhanden Elemente"
    QListWidget* List1 = nullptr;

    QGroupBox* Hintergrund = nullptr;             // the property panel
    platform::controls::Gitter* Eigentabelle = nullptr;
    QLineEdit* Eingabe = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command1 = nullptr;              // "&Löschen"

    QGroupBox* Frame3 = nullptr;                  // "Artikeltabelle bearbeiten"
    platform::controls::Gitter* Spaltentabelle = nullptr;
    QLineEdit* Eingabe2 = nullptr;
    QComboBox* Combo3 = nullptr;

    QGroupBox* Frame4 = nullptr;                  // "Elemente der Artikeltabelle"
    QList<QLabel*> Label12;                       // Label12_0 to Label12_5
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QList<QPushButton*> Backcolor;                // Command4 to Command8
    QLineEdit* Text2 = nullptr;

    QPlainTextEdit* Eingabe3 = nullptr;           // the long texts of the signatures

    QGroupBox* Frame6 = nullptr;                  // "Anlagen bearbeiten"
    QListWidget* List2 = nullptr;
    QPushButton* Command10 = nullptr;             // "Anlage &hinzufügen"
    QPushButton* Command11 = nullptr;             // "Anlage &löschen"
    QPushButton* Command12 = nullptr;             // "Anlage an&zeigen"
    QPushButton* Command15 = nullptr;             // "Anlage &bearbeiten" (not shown: attachments are not edited)
    QPushButton* Command9 = nullptr;              // "Abbrechen"
    QGroupBox* Frame7 = nullptr;                  // "Hinzufügen"
    QLineEdit* Text3 = nullptr;                   // title of a new attachment
    QLabel* Label22 = nullptr;                    // its file
    QList<QRadioButton*> Option3;                 // "immer drucken", "optional drucken"
    QPushButton* Command13 = nullptr;             // "OK"
    QPushButton* Command14 = nullptr;             // "Abbrechen"

    QGroupBox* Frame1 = nullptr;                  // the naming of a layout (no way shows it)
    QLineEdit* Text1 = nullptr;
    QPushButton* Command2 = nullptr;              // "Ok"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The design and document numbers of Label4 and Label2; -1 when the
    // label holds no number.
    std::int32_t entwurfID() const;
    std::int32_t druckNr() const;
    bool ersteSeite() const;

    void ElementeListBox();
    void menutod();
    void menuwach();
    void HinzufügenEinstellen();

    // The panels of the menu "&Hinzufügen".
    void HinzufügenSeitennummer_Click();
    void HinzufügenTerminAbholung_Click();
    void HinzufügenTerminRückgabe_Click();
    void HinzufügenText_Click();
    void HinzufügenÜberschrift_Click();
    void HinzufügenUnterschrift_Click();
    void HinzufügenUnterschriftEigen_Click();
    // Enter in the terms text box of a signature stores the text in the
    // signature's text file and shows the signature again; it adds no line
    // break. Leaving the box stores nothing.
    void Eingabe3_KeyPress(int& taste);

    void List1_Click();
    // Shows the element of this Typ again by its kind's panel (the background
    // picture's, the panels of the element kinds); false for a Typ without one.
    bool elementWiederZeigen(int typ);

    // The property grid: a click on a row opens its editor over the value
    // cell; Enter in the box or a choice in a list stores the value at once,
    // Escape, a click elsewhere or on another row drops it.
    void Eigentabelle_Click();
    void Eingabefeldanzeigen();
    void Combo2Anzeigen();
    void Combo4Anzeigen();
    void Eingabe_GotFocus();
    void Eingabe_KeyPress(int& taste);
    void Eingabe_LostFocus();
    void Combo2_Click();
    void Combo2_KeyPress(int& taste);
    void Combo2_LostFocus();
    void Combo4_Click();
    void Combo4_KeyPress(int& taste);
    void Combo4_LostFocus();
    // "&Löschen": the shown element goes, without a question.
    void Command1_Click();
    // Row 1: the picture of the background, the font of every other kind.
    void CommonDialogAbfragen();
    // The font dialog for the shown element; stores the choice. False when
    // the dialog was cancelled or the element is gone.
    bool Schriftartspeichern();
    // "&Hintergrundbild": the background picture of the design and page.
    void BearbeitenHintergrund_Click();

    // "&Artikeltabelle": the table element of the design and page (a new one
    // when there is none), the document's columns (its default set when it
    // has none), the table's parts and the preview, rebuilt from the database.
    void BearbeitenTabelle_Click();
    // The column grid: a click opens the cell's editor; Enter in the box or a
    // choice in the list stores into the column row and shows the panel again.
    void Spaltentabelle_Click();
    void Eingabe2anzeigen();
    void Eingabe2_KeyPress(int& taste);
    void Eingabe2_LostFocus();
    void Combo3_Click();
    void Combo3_KeyPress(int& taste);
    void Combo3_LostFocus();
    // The parts of the table: a font label opens the font dialog of its part,
    // a "Backcolor" button the colour dialog, Label14 the leading text of
    // the component lines in Text2.
    void Label13_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label18_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void UnterelementeFormatieren(std::int16_t& teil);
    void getbackcolor(std::int16_t& teil);
    void Text2_KeyPress(int& taste);

    void Option1_Click();
    void Option2_Click();
    void List2_Click();
    // The attachments of the document kind: the files printed after every
    // real print of it, always or after a question.
    void AnlagenBearbeiten_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Text1_KeyPress(int& taste);
    void Text3_KeyPress(int& taste);
    void Timer1_Timer();

    void DateiSchaltzentrale_Click();
    void DateiWarenausgabe_Click();
    void DateiMaterialrücknahme_Click();
    void DateiAuftragserfassung_Click();
    void DateiProbedruck_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Fits the panels to the window's height: where the lowest, the parts
    // frame, would reach under the status bar, the element list gives up
    // the rows missing and the panels below it move up by as much.
    void höheEinpassen();
    // The common steps of every element panel, for the element kind's row.
    void elementZeigen(const entwerfen::Elementart& art);
    // Draws the chosen page into the preview.
    void vorschauZeichnen();
    // The page options' work: preview, panels away, list.
    void seiteZeigen();
    // Hides the editors of the property grid.
    void editorenVerbergen();
    // Lays an editor over the value cell of the grid's current row.
    void überZelleLegen(QWidget* editor);
    // After a store: the element's panel again, or preview and list.
    void nachÄnderung(int typ);
    // The shown element is no longer there (deleted at another workstation):
    // says so, puts the panels away and lists what there is.
    void elementWeg();
    // The element the panel shows (Label8), as long as it is still this
    // design's element of the kind (Label11) on the shown page: a row deleted
    // here may be taken over by another layout's new element.
    data::GehalteneZeile gezeigtesElement() const;
    // A change of the shown table's columns or parts: written only while the
    // table element is still the one shown, and only when the statement
    // changed the row meant (exactly one; with mehrere at least one). Else
    // nothing is written and, once the transaction went back, the element's
    // or the row's absence is told (fehlt) and the panel shows what there is.
    bool tabelleSchreiben(const QString& sql, const QList<platform::db::Wert>& werte, const QString& fehlt,
                          bool mehrere = false);
    // The cancel of a dialog of row 1.
    void dialogAbgebrochen();
    // The rest of the attachment panel and its handlers.
    void anlagenEinrichten();
    // Fills List2 with the document kind's attachments.
    void anlagenListen();
    // The attachment a list entry names, held by its id.
    data::GehalteneZeile gewählteAnlage(const QListWidgetItem* eintrag) const;
    // The picked attachment is no longer there: says so and lists what there is.
    void anlageWeg();
    // Shows the window of that name and closes this one (first or after).
    void verlassen(const QString& ziel, bool vorherSchließen = false);
    // The article table's controls: their signals, and the clicks and keys
    // that reach them through the window's event filter (true: taken).
    void tabelleEinrichten();
    bool tabellenereignis(QObject* objekt, QEvent* e);
    // After a change of the table's columns or parts: the panel again.
    void tabelleNachÄnderung();
    // The parts of the table in Frame4, written first when the element has
    // none (a step of the table panel).
    void tabellenteileZeigen();

    // The printable page width in millimetres, read at every run of the
    // table panel (0 without a printer).
    double seitenbreite_ = 0;
    // The colour the font and colour dialogs showed last: the colour dialog
    // starts on it.
    long dialogfarbe_ = 0;

    QList<QAction*> einträge_;   // the entries of "&Hinzufügen", in menu order
};

} // namespace print
