#pragma once
// The export window Exp ("Datenexport"): writes a choice of columns of all
// addresses (kind "11", opened from the address window) or of the coming
// one-off appointments (kind "8", opened from the calendar) to a
// tab-separated text file for word processors and spreadsheets.
//
// The opener shows the window and then sets its hidden label Bezug to the
// kind; the field lists are filled once per opening. The file is UTF-8 with a
// byte-order mark; each field is a blank and the value, followed by a tab;
// each row ends with a carriage return.
#include "platform/controls/fenster.h"

#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Beschriftung;
}

namespace addresses {

class Exp : public platform::controls::Fenster {
public:
    Exp();

    QMenuBar* Menü = nullptr;
    QMenu* Datei = nullptr;                     // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;     // "zur Schaltzentrale" (F4)
    QAction* DateiAdressenerfassung = nullptr;  // "&Zur Adressenerfassung"
    QLabel* Label1 = nullptr;        // "Welche Datenfelder möchten Sie exportieren ?"
    QLabel* Label2 = nullptr;        // "nicht exportieren"
    QLabel* Label3 = nullptr;        // "exportieren"
    QListWidget* List1 = nullptr;    // available fields: display name, 80 blanks, column
    QListWidget* List2 = nullptr;    // fields to export, in export order
    QPushButton* Command4 = nullptr; // "&Hinzufügen"
    QPushButton* Command3 = nullptr; // "&Entfernen"
    QPushButton* Command1 = nullptr; // "OK" (default button)
    QPushButton* Command2 = nullptr; // "Abbrechen"
    // The kind of export: "11" addresses, "8" appointments.
    platform::controls::Beschriftung* Bezug = nullptr;

    // The columns of List2, in export order.
    QStringList exportspalten() const;

    void Bezug_Change();
    void List1_Click();
    void List1_DblClick();
    void List2_Click();
    void List2_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Datei_Click();
    void DateiSchaltzentrale_Click();
    void DateiAdressenerfassung_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void listenFüllen();
    // Moves the entry to the end of the other list.
    void verschieben(QListWidget* von, QListWidget* nach, QListWidgetItem* eintrag);
    // Writes the export file; false (after a message) when it could not be written.
    bool exportSchreiben(const QString& datei);

    bool gefüllt_ = false;
};

} // namespace addresses
