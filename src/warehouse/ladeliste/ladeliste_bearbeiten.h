#pragma once
// The loading-list editor: what the current order needs from the warehouse,
// as its dispatch rows (Ladeliste) sum it up, in four views (rental articles
// of a chosen group, kits, shortages of the last availability check,
// sub-hired offers). A row of a view leads to the positions of this order and
// of the orders overlapping its period that hold the article (Frame2), and a
// position to the change panel (Frame5), whose "OK" changes the quantity of
// that dispatch row and adds material to the position in one transaction.
//
// The window works on the order it was opened for (the order window's
// current order when it loaded), whatever order the order window shows
// later; opened for another order, it is made anew (auftragsfenster.h). The
// shortages and the availability verdict are the order window's, of the
// order it shows: the window takes them only while that is its own. It opens
// only with the right Ladelistebearbeiten (read), and
// writes only with that right at level 3 and only into an order that no other
// workstation holds.
#include "platform/controls/fenster.h"
#include "warehouse/auftragsfenster.h"

#include <QDateTime>
#include <cstdint>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;

namespace platform::controls {
class Gitter;
class Statusleiste;
}
namespace platform::db {
class Verbindung;
}

namespace warehouse {

class LadelisteBearbeiten : public platform::controls::Fenster {
public:
    LadelisteBearbeiten();

    // Form variables: the chosen row of a view and the chosen position.
    std::int32_t GewählteArtikelID = 0;
    std::int16_t GewählteHerkunftID = 0;
    std::int32_t GewählteDetaillID = 0;
    QDateTime GewähltesVonDatum;
    QDateTime GewähltesBisDatum;
    // The kind offered in the add section: 1 rental article, 2 kit, 3 system.
    std::int16_t ZusatzHerkunftID = 1;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiKalkulation = nullptr;        // "Zur &Kalkulation" F9
    QAction* DateiAuftragserfassung = nullptr;  // "Zur &Auftragserfassung" F8
    QAction* DateiSchaltzentrale = nullptr;     // "Schließen" F4

    // The views.
    QTabBar* TabStrip1 = nullptr;
    QGroupBox* Frame1[4] = {};
    QLabel* Label1 = nullptr;  // "Auswahl Artikelgruppe"
    QComboBox* Combo1 = nullptr;
    QLabel* Label4[4] = {};    // hints; Label4[0] changes with the group choice
    platform::controls::Gitter* Grid1 = nullptr;  // "Artikel"
    platform::controls::Gitter* Grid2 = nullptr;  // "Kombinationen"
    platform::controls::Gitter* Grid3 = nullptr;  // "Fehlbestand"
    platform::controls::Gitter* Grid7 = nullptr;  // "zugemietetes"

    // Position choice.
    QGroupBox* Frame2 = nullptr;  // "Auswahl der Rechnungsposition"
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame3 = nullptr;  // "aktueller Auftrag"
    platform::controls::Gitter* Grid4 = nullptr;
    QGroupBox* Frame4 = nullptr;  // "paralelle Aufträge"
    platform::controls::Gitter* Grid5 = nullptr;
    QPushButton* Command1 = nullptr;  // "Abbrechen"

    // Change panel.
    QGroupBox* Frame5 = nullptr;  // "Änderungen an der Ladeliste"
    QLabel* Label7 = nullptr;     // order number of the position
    QLabel* Label8 = nullptr;     // text of the position
    QLabel* Label11 = nullptr;    // "Anzahl ... bisher"
    QLabel* Label12 = nullptr;    // quantity of the dispatch row
    QLineEdit* Text1 = nullptr;   // new quantity
    QTabBar* TabStrip3 = nullptr;
    QGroupBox* Frame7[3] = {};
    QComboBox* Combo2 = nullptr;  // article group
    QComboBox* Combo3 = nullptr;  // article
    QComboBox* Combo4 = nullptr;  // kit
    QComboBox* Combo5 = nullptr;  // system
    platform::controls::Gitter* Grid6 = nullptr;  // what can be added
    QLineEdit* Text2 = nullptr;   // quantity to add
    QPushButton* Command3 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Abbrechen"

    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // Procedures.
    void DatenAktuell();
    void Rahmenrichtig();
    void Combo1aktuell();
    void Reservierungsliste();
    void Kombinationenliste();
    void ZugemietetListe();
    void Systemeliste();
    void Grid4_5_Aktuell(platform::controls::Gitter* gitter);
    void Ändern();
    void Artikelliste();
    void Tabelle();
    void menutod();
    void menuwach();

    // Event handlers.
    void TabStrip1_Click();
    void Combo1_Click();
    void Grid1_Click();
    void Grid2_Click();
    void Grid3_Click();
    void Grid7_Click();
    void Command1_Click();
    void Grid4_Click();
    void Grid5_Click();
    void TabStrip3_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Grid6_Click();
    void Command3_Click();
    void Command2_Click();
    void DateiKalkulation_Click();
    void DateiAuftragserfassung_Click();
    void DateiSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    void aufbauen();
    void rasterEinrichten();
    // True while the order window shows this window's order.
    bool eigenerAuftragGezeigt() const;
    void positionWählen(platform::controls::Gitter* gitter);
    // The panels close without a change.
    void panelsSchließen();
    // The addition of "OK": the chosen table row's article and kind added to
    // the chosen position with its cost, into its loading-list row. Inside
    // the caller's transaction; the position gone meanwhile refuses it.
    void zusatzSchreiben(platform::db::Verbindung& v, std::int32_t auftragNr, int zeile, std::int16_t zusatz);
};

// Registers the editor under its name "LadelisteBearbeiten".
void ladelisteBearbeitenRegistrieren();

} // namespace warehouse
