#pragma once
// The manual booking window "Buchen": the customers' and suppliers' accounts
// and the chart of accounts of this year's accounting file, from which the
// debit and the credit account of a booking are picked, with their balances
// and the account's automatic booking text. "&Buchen" checks the date and
// both accounts and stores nothing: manual bookings are not released, and no
// menu or window opens this one.
//
// Account numbers: below 10000 a ledger account (FibuKonten.ID), 10000 to
// 69999 a customer (10000 + AdressenID), 70000 and above a supplier
// (70000 + AdressenID).
#include "platform/controls/fenster.h"

#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Datumsfeld;
class Gitter;
}

namespace purchasing {

class Buchhaltung : public platform::controls::Fenster {
public:
    Buchhaltung();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                   // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;   //   "&Schaltzentrale" (F4)
    QMenu* Ansicht = nullptr;                 // "&Ansicht": three entries without an action
    QAction* AnsichtSachkonten = nullptr;
    QAction* AnsichtLieferantenkonten = nullptr;
    QAction* AnsichtKunden = nullptr;

    QGroupBox* Frame2 = nullptr;              // "Debitoren (Kunden)"
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame3 = nullptr;              // "Sachkonten"
    platform::controls::Gitter* Grid3 = nullptr;
    QGroupBox* Frame4 = nullptr;              // "Kreditoren (Lieferanten)"
    platform::controls::Gitter* Grid2 = nullptr;

    QGroupBox* Frame1 = nullptr;              // "Buchen"
    QLabel* Label2 = nullptr;                 // the year's next voucher number, read at loading
    platform::controls::Datumsfeld* Datumin1 = nullptr;
    QLineEdit* Text3 = nullptr;               // debit account
    QLabel* Label9 = nullptr;                 //   its balance
    QLineEdit* Text1 = nullptr;               // credit account
    QLabel* Label11 = nullptr;                //   its balance
    QLineEdit* Text2 = nullptr;               // booking text
    QLineEdit* Text4 = nullptr;               // amount including tax
    QLineEdit* Text5 = nullptr;               // tax id
    QLineEdit* Text6 = nullptr;               // tax amount
    QLineEdit* Text7 = nullptr;               // tax account
    QPushButton* Command1 = nullptr;          // "&Buchen"

    // Sort code 2 by name, any other by number.
    void Grid1Aktuell(std::int16_t sortierung);
    void Grid2aktuell(std::int16_t sortierung);
    void Grid3aktuell(std::int16_t sortierung);
    // The cell clicked (row 0: a heading).
    void Grid1_Click(int zeile, int spalte);
    void Grid2_Click(int zeile, int spalte);
    void Grid3_Click(int zeile, int spalte);
    void Text3_GotFocus();
    void Text1_GotFocus();
    void AlleTagsAus();
    void Text3_KeyPress(int& taste);
    void Text1_KeyPress(int& taste);
    void Datumin1_Keypress(int& taste);
    void Command1_Click();
    void DateiSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // A heading click sorts the list, a click on an account picks it.
    void listeGeklickt(platform::controls::Gitter* liste, int zeile, int spalte,
                       void (Buchhaltung::*füllen)(std::int16_t));
    void adressenFüllen(platform::controls::Gitter* liste, const char* rolle, std::int32_t basis,
                        std::int16_t sortierung);
    void saldoZeigen(QLineEdit* feld, QLabel* saldo);
    // Check 3 or 5 of "&Buchen": false after the question and the notice.
    // `sachkontoFehlt` tells whether a missing account was a ledger account
    // that the answer No refused.
    bool kontoPrüfen(std::int32_t konto, bool& sachkontoFehlt);
};

} // namespace purchasing
