#pragma once
// Further data of the rental article chosen in the stock window: customs
// data, its texts in foreign languages (and the languages themselves), and
// the label check, in which each item is marked once its barcode label is
// attached. The window follows the stock window's article while it exists.
//
// The customs data and the texts are read anew when the entry begins; "OK"
// writes only the boxes changed, each compared with the value read.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QHash>
#include <QString>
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

namespace platform::controls {
class Beschriftung;
class Gitter;
}

namespace stock {

class Zolldaten : public platform::controls::Fenster {
public:
    Zolldaten();

    // The staff member who enters or changes languages here; 0 while nobody is chosen.
    long Bearbeiter = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Daten = nullptr;                 // "&Daten"
    QAction* DatenEingeben = nullptr;       //   "Eingeben"
    QMenu* Sprache = nullptr;               // "&Sprache"
    QAction* SpracheNeu = nullptr;          //   "&Neu"
    QAction* SpracheÄndern = nullptr;       //   "&Ändern"
    QAction* Spracheentfernen = nullptr;    //   "&Entfernen"
    QMenu* Lagerorte = nullptr;             // "&Lagerorte"
    QAction* LagerorteNeu = nullptr;        //   "&Neu"
    QAction* LagerorteÄndern = nullptr;     //   "&Ändern" (always disabled)
    QAction* LagerorteLöschen = nullptr;    //   "&Löschen" (always disabled)

    QGroupBox* Frame1 = nullptr;            // "Zolldaten"
    QLabel* Label2 = nullptr;               // the article's short name
    platform::controls::Beschriftung* Label3 = nullptr;  // the article's id, hidden
    // 0 Ursprungsland, 1 HF, 2 NCM, 3 EAN, 4 gross weight, 5 to 7 the
    // foreign designation, invoice text and description, 8 the scanned barcode.
    QLineEdit* Text1[9] = {};
    QGroupBox* a = nullptr;                 // "Fremdsprachen"
    QComboBox* Combo1 = nullptr;            // the languages
    QGroupBox* Frame3 = nullptr;
    QPushButton* Command3 = nullptr;        // "OK"
    QPushButton* Command4 = nullptr;        // "Abbrechen"
    QGroupBox* Frame2 = nullptr;            // "Barcode vergeben?"
    // Barcode, "OK" mark, and hidden the item's inventory number.
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame5 = nullptr;            // "Lagerorte"
    QListWidget* List1 = nullptr;
    QGroupBox* Frame4 = nullptr;            // name entry
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;        // "OK"
    QPushButton* Command2 = nullptr;        // "Abbrechen"
    QTimer* Timer1 = nullptr;

    void AchtungSound();
    void Ausgabedarstellung();
    void Combo1_Aktuell();
    void Eingabedarstellung();
    void Grid1Aktuell();
    void Combo1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void DatenEingeben_Click();
    void Grid1_Click();
    void Label3_Change();
    void LagerorteNeu_Click();
    void SpracheNeu_Click();
    void SpracheÄndern_Click();
    void Spracheentfernen_Click();
    void Text1_KeyPress(int index);
    void Text2_KeyPress();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    long artikel() const;
    long sprache() const;   // the selected language's id; 0 when none
    long umbenannteSprache_ = 0;  // the language the rename frame was opened for
    bool bearbeiterBestimmen();
    void nameneingabeÖffnen(const QString& tag, const QString& titel, const QString& text);
    // The label toggle of one grid row.
    void umschalten(int zeile);

    // The customs data of the article and its texts in the chosen language
    // as read for the entry (none: no row stored); the article and language
    // they were read for, and what each box showed then.
    std::optional<data::Satzbearbeitung> zoll_;
    std::optional<data::Satzbearbeitung> texte_;
    long gelesenArtikel_ = 0;
    long gelesenSprache_ = 0;
    QHash<QString, QString> gezeigt_;
    // Reads both rows anew and shows them.
    void datenZeigen();
};

} // namespace stock
