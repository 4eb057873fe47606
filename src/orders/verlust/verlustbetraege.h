#pragma once
// The loss values window "Artikel und fällige Beträge bei Verlust": beside the
// order window, the loss amount of every rental article for one order (what
// the customer owes for a piece that does not come back), changed in place in
// the list or filled at once from another order, from the standard order or
// from the purchase prices (menu "&Beträge übernehmen").
//
// The window lists one order and writes only into the order it lists; when it
// becomes active again it lists the order window's current order anew.
#include "platform/controls/fenster.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
class Statusleiste;
} // namespace platform::controls

namespace orders {

class Verlustbeträge : public platform::controls::Fenster {
public:
    Verlustbeträge();

    // --- menus ------------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* mnuDatei = nullptr;                    // "&Datei"
    QAction* mnuDateiSchaltzentrale = nullptr;    // F4
    QAction* mnuDateiAuftragserfassung = nullptr; // F9
    QMenu* mnuBeträge = nullptr;                  // "&Beträge übernehmen"
    QAction* kopierenvonAuftrag = nullptr;        // "aus &Auftrag"
    QAction* mnuvonEinkauf = nullptr;             // "aus &Einkauf"

    // --- the list ---------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    platform::controls::Gitter* Tabelle = nullptr;  // id, "Artikel", "Anschaffung", "Verlustbetrag"
    QLineEdit* Text1 = nullptr;                     // the edit box over an amount cell
    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // --- "Auswahl des Quellauftrags" ----------------------------------------------
    QGroupBox* Frame3 = nullptr;
    platform::controls::Gitter* Quellaufträge = nullptr;  // "AuftragNr", "Titel", "Kunde"
    QPushButton* Command3 = nullptr;  // "OK"
    QPushButton* Command4 = nullptr;  // "Abbrechen"
    QPushButton* Command5 = nullptr;  // "als Standardauftrag"
    QPushButton* Command6 = nullptr;  // "aus Standardauftrag"

    // --- "Beträge aus den Einkaufspreisen ermitteln" --------------------------------
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text2 = nullptr;       // the percentage
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Abbrechen"

    // The staff member written into every row (settled on loading).
    std::int32_t Personal = 0;
    // The order the list shows, into which the window writes.
    std::int32_t gelisteterAuftrag() const { return gelistet_; }

    // Lists the order window's current order.
    void Tabelleausfüllen();
    void menutod();
    void menuwach();

    void Tabelle_Click(int zeile);
    void Text1_KeyPress(int& taste);
    void mnuDateiAuftragserfassung_Click();
    void mnuDateiSchaltzentrale_Click();

    // Transfers.
    // Copies the source order's amounts into the listed order and lists it
    // again; false (the failure shown) when nothing was stored.
    [[nodiscard]] bool Datenkopieren(std::int32_t quelle);
    void kopierenvonAuftrag_Click();
    void Quellaufträge_Click(int zeile);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void mnuvonEinkauf_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    void Form_KeyPress(int& taste) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aufbauen();
    void gitterEinrichten();
    // The list of this order, the first visible line kept when it is given.
    void auflisten(std::int32_t auftrag, int obersteZeile = -1);
    void rahmenSchließen(QGroupBox* rahmen);
    void zurAuftragserfassung();

    std::int32_t gelistet_ = 0;
    bool ersteAktivierung_ = true;
    bool frageOffen_ = false;  // the staff identification is asking
    int bearbeiteteZeile_ = -1;
    // The amounts as listed, from row 2 on (none: the order has no row).
    QList<std::optional<double>> gelisteteBeträge_;
};

void verlustbeträgeRegistrieren();

} // namespace orders
