#pragma once
// The accessory booking window: the accessories that a rental or kit article
// just stored needs, for its whole count, with their rent. The user corrects
// the list (quantity, rent or amount of a row in place, an accessory replaced
// or added in the editing frame) and books it, or books nothing.
//
// Opened for an order position (the calculation window, which stays hidden
// meanwhile) the accessories become dispatch rows under the main position or
// positions of their own, free or at their rent, or their rent goes into the
// main position's price; opened for a system line (the stock window, which
// stays usable) they become lines of the same system under that line.
// Everything one booking writes is one transaction.
//
// The window is filled from a core::Zubehörangebot (opening it again for
// another row first empties it); the labels Quelle, zuID, Label11 and
// Ändernflag keep the parameters hidden, as the list's columns 4 and 5 keep
// id and kind of each accessory.
#include "core/zubehoer.h"
#include "platform/controls/fenster.h"

#include <QString>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace platform::controls {
class Gitter;
}

namespace orders {

class Eingabefeld;

class ZubehörBuchen : public platform::controls::Fenster {
public:
    ZubehörBuchen();

    // --- parameters (hidden) ------------------------------------------------------
    QLabel* Quelle = nullptr;       // "Kalkulation" or "Bestandserfassung"
    QLabel* zuID = nullptr;         // the row that needs the accessories
    QLabel* Label11 = nullptr;      // the owner's count
    QLabel* Ändernflag = nullptr;   // "True" while the editing frame replaces a row

    // --- shown ----------------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Hinzufügen = nullptr;
    QAction* HinzufügenArtikel = nullptr;   // "&Artikel" Ctrl+N
    QLabel* Label1 = nullptr;               // "Für  4 Stück"
    QLabel* Label2 = nullptr;               // the owner's designation
    QLabel* Label3 = nullptr;               // "ist Zubehör erforderlich!"
    platform::controls::Gitter* Zubehörtabelle = nullptr;
    QGroupBox* Frame3 = nullptr;            // "Werte für 1 Stück"
    QLabel* Label7 = nullptr;               // rent of the owner
    QLabel* Label8 = nullptr;               // rent of its accessories
    QLabel* Label9 = nullptr;               // both
    QGroupBox* Frame1 = nullptr;            // "Buchungsoptionen"
    QCheckBox* Check1[3] = {};              // book, charge, as positions of their own
    QPushButton* Command1 = nullptr;        // "Zubehör &Buchen"
    QPushButton* Command2 = nullptr;        // "&Zubehör nicht buchen"
    Eingabefeld* Text1 = nullptr;           // the in-place box over a cell

    // --- editing frame --------------------------------------------------------------
    QGroupBox* Frame2 = nullptr;            // "Zubehör bearbeiten"
    QRadioButton* Option1[2] = {};          // "aus Verleihbestand", "aus Warenbestand"
    QComboBox* Combo1 = nullptr;            // groups
    QComboBox* comb = nullptr;              // rental or sale articles of the group
    QComboBox* Combo10 = nullptr;           // kit articles of the group
    Eingabefeld* Text2 = nullptr;           // the quantity
    QPushButton* Command3 = nullptr;        // "OK"
    QPushButton* Command4 = nullptr;        // "Abbrechen"
    // The kind of the entry chosen last in the frame: 1, 2 or 22.
    int AuswahlHerkunftID = 0;

    // Empties the window and fills it for the offer; shows it with the focus
    // on "Zubehör &Buchen".
    void füllen(const core::Zubehörangebot& angebot);

    // --- operations -----------------------------------------------------------------
    void Command1_Click();
    void Command2_Click();
    void menutod();
    void menuwach();
    void Zubehörtabelle_Click(int zeile, int spalte);
    void Text1_KeyPress(int& taste);
    void HinzufügenArtikel_Click();
    void Option1_Click(int index);
    void Combo1_Click();
    void comb_Click();
    void Combo10_Click();
    void Command3_Click();
    void Command4_Click();
    void Combo1aktuell();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;

private:
    void aufbauen();
    void verbinden();
    // The accessory sum per piece of the owner into Label8, and Label9.
    void summenNeu();
    bool ausKalkulation() const;
    // The bookings; false when a failure was shown and nothing was stored.
    [[nodiscard]] bool kalkulationBuchen();
    [[nodiscard]] bool bestandBuchen();
    // Closes as "&Zubehör nicht buchen": the opener shown again.
    void schließen();
    void zeileAnhängen(long long menge, const QString& bezeichnung, std::int32_t id, int herkunft);

    std::int32_t systemID_ = 0;
    // The main position as the window was opened for it: its order, article and kind.
    std::int32_t auftragNr_ = 0;
    std::int32_t hauptArtikel_ = 0;
    std::int16_t hauptHerkunft_ = 0;
    int gemerkteZeile_ = -1;
    int gemerkteSpalte_ = -1;
};

// Registers the window by its name and the accessory hand-over with it.
void zubehörRegistrieren();

} // namespace orders
