#pragma once
// The two link windows that every record kind shares: LinksAnzeigen lists
// the live links of one record and opens, changes or deletes them;
// LinksErstellen creates a link or changes one. The record is named by its
// kind code (HerkunftID: 11 address, 12 venue, 13 rental article, 14 item,
// 15 order, 16 numbered kit, 25 employee of an address, 27 purchase article)
// and its id (BezugID; 0 for the links of a whole window).
//
// Openers set the parameters in the windows' hidden labels, or use the three
// functions at the end. The windows make no rights check of their own: that
// is the openers' business.
#include "platform/controls/fenster.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace data {
class Satzbearbeitung;
}

namespace platform::controls {
class Beschriftung;
}

namespace addresses {

class LinksAnzeigen : public platform::controls::Fenster {
public:
    LinksAnzeigen();

    QGroupBox* Frame1 = nullptr;     // "Links Anzeigen"
    QListWidget* List1 = nullptr;    // name, 160 blanks, LinkID
    QPushButton* Command2 = nullptr; // "&Anzeigen" (default button)
    QPushButton* Command3 = nullptr; // "&Ändern"
    QPushButton* Command4 = nullptr; // "&Löschen"
    QPushButton* Command1 = nullptr; // "Abbrechen" (Esc)
    // Parameters: the kind code, then the record id. Setting Bezug reloads
    // the list, so the opener sets Herkunft first.
    QLabel* Herkunft = nullptr;
    platform::controls::Beschriftung* Bezug = nullptr;

    void Bezug_Change();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    // The LinkID of the selected entry; 0 when none is selected.
    std::int32_t gewählterLink() const;
    void knöpfeFreigeben(bool an);
};

class LinksErstellen : public platform::controls::Fenster {
public:
    LinksErstellen();
    ~LinksErstellen() override;

    QGroupBox* Frame3 = nullptr;      // "Definition eines Links"
    QLabel* Label1 = nullptr;         // "Name"
    QLabel* Label2 = nullptr;         // "Dateipfad"
    QLabel* Label3 = nullptr;         // "Tastaturcode der dem geöffneten Programm übergeben wird"
    QLineEdit* Text3 = nullptr;       // name, at most 30 characters typed
    QLineEdit* Text1 = nullptr;       // path, at most 100 characters typed; chooser and drop fill it
    QLineEdit* Text2 = nullptr;       // keys text, at most 100 characters
    QPushButton* Command1 = nullptr;  // "Suchen": the file chooser
    QPushButton* Command46 = nullptr; // "Sonderzeichen": the key panel
    QPushButton* Command2 = nullptr;  // "&Speichern"
    QPushButton* Command3 = nullptr;  // "Abbrechen"
    // Parameters: kind code and record id written into the link, and the
    // LinkID of the link being changed.
    QLabel* Herkunft = nullptr;
    QLabel* Bezug = nullptr;
    platform::controls::Beschriftung* Label4 = nullptr;

    // The file chooser: drive, folder and file lists chained.
    QGroupBox* Frame1 = nullptr;      // "Geben Sie den Pfad zu der Anwendung an"
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;      // ".." and the sub-folders of the folder shown
    QListWidget* File1 = nullptr;     // the files of that folder
    QPushButton* Command4 = nullptr;  // "Ok"
    QPushButton* Command5 = nullptr;  // "Abbrechen"

    // The key panel.
    QGroupBox* Frame2 = nullptr;      // "Sondertasten"
    std::array<QPushButton*, 39> Sonderzeichen{};
    QPushButton* Command45 = nullptr; // "Abbrechen"

    // The folder of the folder list; setting it refills both lists below it
    // (the old Dir1.Path).
    QString ordner() const { return ordner_; }
    void ordnerSetzen(const QString& ordner);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command45_Click();
    void Command46_Click();
    void Sonderzeichen_Click(int index);
    void Drive1_Change();
    void Dir1_DblClick();
    void File1_DblClick();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

public:
    // The edit of a stored link the window is opened for (Label4 set in
    // change mode): it holds the link's lock until the window closes or
    // opens for a new link.
    void Label4_Change();
    bool bearbeitungLäuft() const;
    void bearbeitungBeenden();

private:
    // Typing into the keys box: true when the character may go in.
    bool Text2_KeyPress();
    void linkZeigen();  // the fields from the link as read

    std::unique_ptr<data::Satzbearbeitung> bearbeitung_;

    QString ordner_;
};

// Shows LinksAnzeigen with the live links of one record.
void LinksAnzeigenZeigen(std::int16_t herkunftID, std::int32_t bezugID);
// Shows LinksErstellen for a new link of one record.
void LinkErstellenZeigen(std::int16_t herkunftID, std::int32_t bezugID);
// Shows LinksErstellen filled with the stored link for a change, the link
// of that record (kind and id) a list named. A failure reading the link, and
// a link that is no longer that record's, are shown; the window is then not
// opened and false given.
bool LinkÄndernZeigen(std::int32_t linkID, std::int16_t herkunftID, std::int32_t bezugID);

} // namespace addresses
