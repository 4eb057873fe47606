#pragma once
// The withdrawal window "Entnahme von Verbrauchsware": internal projects
// (Projekte) kept in a list, the cost sheet of the chosen project (its
// material of this year's stock ledger valued at the articles' last purchase
// price, and its finished working hours), and the project's withdrawal
// voucher (design 10 of document 19). Opened from the menu strip, without a
// right of its own. The bookings carry the logged-in staff member, or the one
// picked in the staff panel when nobody is logged in.
#include "platform/controls/fenster.h"

#include <cstdint>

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

namespace platform::controls {
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace purchasing {

class Entnahme : public platform::controls::Fenster {
public:
    Entnahme();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Schaltzentrale" (F4)
    QMenu* Projekt = nullptr;                     // "&Projekt"
    QAction* ProjektNeu = nullptr;                //   "&Neu"
    QAction* ProjektÄndern = nullptr;             //   "&Umbenennen"
    QAction* ProjektLöschen = nullptr;            //   "&Löschen"
    QAction* Projekterledigt = nullptr;           //   "Projekt erledigt"
    QMenu* ProjektDrucken = nullptr;              //   "&Drucken"
    QMenu* ProjektDruckenBuchungsbeleg = nullptr; //     "&Entnahmeschein"
    QAction* BuchungsbelegDrucken = nullptr;      //       "&Drucken"
    QAction* BuchungsbelegEditieren = nullptr;    //       "&Editieren"

    QGroupBox* Frame5 = nullptr;                  // "Auswahl Projekt"
    QListWidget* List1 = nullptr;                 // the projects, with hidden ids
    QCheckBox* Check1 = nullptr;                  // "nur aktuelle Projekte anzeigen"
    QPushButton* Command5 = nullptr;              // "&Materialentnahme"
    QPushButton* Command15 = nullptr;             // "&Reste zurück an Lager"
    QPushButton* Command16 = nullptr;             // "&Arbeitskosten hinzufügen"

    QLabel* Label1 = nullptr;                     // "Projektkorb"
    platform::controls::Gitter* Grid1 = nullptr;  // the cost sheet

    // The withdrawal entry, "Artikel hinzufügen" or "Eingabe ändern".
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo1 = nullptr;                  // purchase-article groups
    QComboBox* Combo2 = nullptr;                  // the group's articles
    QLineEdit* Text6 = nullptr;                   // search text
    QListWidget* List2 = nullptr;                 // articles found
    platform::controls::Gitter* Grid2 = nullptr;  // stock per dimension set
    QLineEdit* Text1 = nullptr;                   // quantity
    QLineEdit* Text2 = nullptr;                   // length
    QLineEdit* Text3 = nullptr;                   // width
    QLineEdit* Text4 = nullptr;                   // height
    QLabel* Label1_0 = nullptr;                   // "Anzahl"
    QLabel* Label1_3 = nullptr;                   // "Länge (m)"
    QLabel* Label1_4 = nullptr;                   // "Breite (m)"
    QLabel* Label1_5 = nullptr;                   // "Höhe (m)"
    QLabel* Label3 = nullptr;                     // the ledger ID of the withdrawal changed
    QPushButton* Command3 = nullptr;              // "OK"
    QPushButton* Command4 = nullptr;              // "Abbrechen"
    QPushButton* Command6 = nullptr;              // "Entfernen"
    QPushButton* Command33 = nullptr;             // "Artikel bearbeiten"

    // Remnants back to stock.
    QGroupBox* Frame6 = nullptr;                  // "Reste zurück an Lager"
    platform::controls::Gitter* Grid4 = nullptr;  // the project's ledger rows
    QLineEdit* Text11 = nullptr;                  // quantity back
    QLineEdit* Text10 = nullptr;                  // length
    QLineEdit* Text9 = nullptr;                   // width
    QLineEdit* Text8 = nullptr;                   // height
    QLabel* Label1_17 = nullptr;                  // "Länge (m)"
    QLabel* Label1_16 = nullptr;                  // "Breite (m)"
    QLabel* Label1_15 = nullptr;                  // "Höhe (m)"
    platform::controls::Datumsfeld* Datumin2 = nullptr;
    QLabel* Label4 = nullptr;                     // the ledger ID of the line picked
    QPushButton* Command18 = nullptr;             // "OK"
    QPushButton* Command17 = nullptr;             // "Abbrechen"

    QGroupBox* Frame4 = nullptr;                  // "Name des Projekts"
    QLineEdit* Text5 = nullptr;
    QPushButton* Command1 = nullptr;              // "OK"
    QPushButton* Command2 = nullptr;              // "Abbrechen"

    QGroupBox* Frame9 = nullptr;                  // "Mitarbeiter wählen"
    QComboBox* Combo3 = nullptr;
    QPushButton* Command7 = nullptr;              // "OK"
    QPushButton* Command13 = nullptr;             // "Abbrechen"

    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // The staff member who books here (an AdressenID), from the loading on.
    std::int32_t MitarbeiterID = 0;
    // The open panel changes an existing record.
    bool Änderung = false;

    void List1_Aktuell();
    void List1_Click();
    void Check1_Click();
    void menutod();
    void menuwach();
    // The cost sheet of the chosen project.
    void Grid1Aktuell();

    void ProjektNeu_Click();
    void ProjektÄndern_Click();
    void Projekterledigt_Click();
    void ProjektLöschen_Click();
    void Command1_Click();
    void Command2_Click();
    void Combo3_Click();
    void Command7_Click();
    void Command13_Click();
    void Command16_Click();
    void Command5_Click();
    void Combo1aktuell();
    void Eingabeclear();
    void Combo1_Click();
    void Combo2_Click();
    void Grid2aktuell();
    void Grid2_Click(int zeile);
    void Text6_KeyUp();
    void List2_Click();
    void Command3_Click();
    // A material line of the cost sheet opens its withdrawal for a change.
    void Grid1_Click(int zeile);
    void Command6_Click();
    void Command4_Click();
    void Command33_Click();
    void Command15_Click();
    void Grid4_Click(int zeile);
    void Text11_Change();
    void Command18_Click();
    void Command17_Click();
    void BuchungsbelegDrucken_Click();
    void BuchungsbelegEditieren_Click();
    void DateiSchaltzentrale_Click();

    // The chosen project's id (0: none) and its name.
    std::int32_t projektID() const;
    QString projektname() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The rows the remnant list shows, with the price of each in four decimals.
    struct Restzeile {
        std::int64_t id = 0;
        std::int32_t artikelID = 0;
        std::int64_t charge = 0;
        double preis = 0;
        std::int32_t einheit = 1;
        double länge = 0, breite = 0, höhe = 0;
    };
    QList<Restzeile> restzeilen_;
    int gepickt_ = -1;  // the index into restzeilen_ of the line picked, -1 none

    // The entry, the remnant and the project-name panels, built into the
    // window's area with their connections.
    void entnahmepanelAufbauen(QWidget* fl);
    void restepanelAufbauen(QWidget* fl);
    void namenspanelAufbauen(QWidget* fl);

    std::int32_t gewählterArtikel() const;
    // The entry as a new withdrawal: caption, no row to replace, "Entfernen" off.
    void neueEingabe();
    // This year's ledger rows of the chosen project copied into the
    // workstation's table Entnahme + workstation name, which the voucher
    // reads: emptied and filled in one transaction.
    void entnahmetabelleFüllen();
};

} // namespace purchasing
