#pragma once
// The stocktaking window: the counting person names himself, stocktakings
// are created (a snapshot of every numbered item), chosen (topped up with
// the items stamped since) and deleted; the article overview shows per group
// and article the stock, what is out, what is counted and what is left, and
// the filters narrow the item grid of the chosen stocktaking.
#include "platform/controls/fenster.h"

#include <QString>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::controls {
class Gitter;
}

namespace stock {

class Inventur : public platform::controls::Fenster {
public:
    Inventur();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiBestandserfassung = nullptr;  // "&Bestandserfassung"
    QAction* DateiSchaltzentrale = nullptr;     // "&Schaltzentrale" F4
    QMenu* MNuInventur = nullptr;
    QAction* InventurNeu = nullptr;
    QAction* InventurÄndern = nullptr;          // no function of its own
    QAction* InventurLöschen = nullptr;
    QAction* InventurAbschließen = nullptr;     // always disabled
    QMenu* MnuAuswertung = nullptr;              // "Aus&wertung"
    QAction* MnuAuswertungAnzeigen = nullptr;
    QAction* AuswertungDrucken = nullptr;
    QAction* MNUDruckeditieren = nullptr;
    QAction* MNuAuswertungExportieren = nullptr;

    // Overview and filters.
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;                 // "Inventur laden": the open stocktakings
    QGroupBox* Frame4 = nullptr;
    QComboBox* Combo2 = nullptr;                 // "Nach Artikelgruppe"
    QComboBox* Combo3 = nullptr;                 // "Nach Artikel"
    QLineEdit* Text3 = nullptr;                  // "Artikel nach Barcode"
    platform::controls::Gitter* Orte = nullptr;

    // Counting.
    QGroupBox* Frame6 = nullptr;
    QLineEdit* Text2 = nullptr;                  // the scanned barcode
    platform::controls::Gitter* Sollbestand = nullptr;
    QPushButton* Rück = nullptr;                 // "&Rückgängig"
    QCheckBox* Check1 = nullptr;                 // "Gelöschte ausblenden"

    // Who counts.
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command4 = nullptr;             // "OK"
    QPushButton* Command3 = nullptr;             // "Abbrechen"

    // A new stocktaking.
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1_0 = nullptr;                // "Name"
    QPlainTextEdit* Text1_1 = nullptr;           // "Beschreibung"
    QPushButton* Command1 = nullptr;             // "OK"
    QPushButton* Command2 = nullptr;             // "Abbrechen"

    // The error panel "Der Eingabewächter hat einen Fehler entdeckt!".
    QGroupBox* Frame9 = nullptr;
    QLabel* Label26 = nullptr;                   // what went wrong
    QLabel* Label23 = nullptr;
    QRadioButton* Option1[6] = {};               // Option1_1 to Option1_5 (index 0 unused)
    QPushButton* Command18 = nullptr;            // "OK"
    QPushButton* Command17 = nullptr;            // "Abbrechen"
    QLabel* FehlNr = nullptr;                    // the error shown

    // Counting by quantity.
    QGroupBox* Frame5 = nullptr;                 // caption: the article's name
    QLineEdit* Text4 = nullptr;
    QPushButton* Command5 = nullptr;             // "OK"
    QPushButton* Command6 = nullptr;             // "Abbrechen"

    // The valuation.
    QGroupBox* Auswertung = nullptr;
    platform::controls::Gitter* Auswertungstabelle = nullptr;
    QPushButton* Command7 = nullptr;             // "Abbrechen"

    // The stocktaking counts go to (0 before one is chosen) and who counts (0
    // before the identification is confirmed).
    std::int32_t aktuelleInventur() const { return inventur_; }
    std::int32_t zählperson() const { return person_; }

    void menutod();
    void menuwach();
    void OrteAktuell();
    // The overview read again, its current and first shown rows kept.
    void OrteNeuLesen();
    void SollbestandAktuell();

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Check1_Click();
    void Text3_KeyPress(int& taste);
    void Orte_Click(int zeile);
    void Sollbestand_Click(int zeile);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void InventurNeu_Click();
    void InventurLöschen_Click();
    void DateiBestandserfassung_Click();
    void DateiSchaltzentrale_Click();

    // Counting by barcode, the error panel and the undo.
    void Text2_KeyPress(int& taste);
    static double isgezählt(std::int32_t inventarNr, std::int32_t inventurID);
    static bool entfernte(std::int32_t artikelID);
    void Fehler(int nummer);
    void Option1_Click(int index);
    void Command18_Click();
    void Command17_Click();
    void Rück_Click();
    void nachReaktivierenAktualisieren(std::int32_t inventarNr, std::int32_t artikelID);
    void AchtungSound();

    // Counting by quantity.
    void Sollbestand_DblClick(int zeile);
    void InventarNrBuchen(std::int32_t inventarNr);
    void Text4_KeyUp();
    void Command5_Click();
    void Command6_Click();
    // Marks that many open rows of the article as counted and gives the number
    // marked; -1 (nothing marked, the number to book set to what can be
    // booked) when that is more than the article's rest (its items less those
    // out and those counted, as stored now) or fewer rows are open than that;
    // kInventurFehlt (nothing marked, told, the window emptied) when the
    // stocktaking was deleted meanwhile.
    int alsgezähltbuchenMassenartikel(std::int32_t artikelID, int anzahl);
    static constexpr int kInventurFehlt = -2;

    // The valuation, its export, print and layout.
    void MnuAuswertungAnzeigen_Click();
    void Command7_Click();
    void MNuAuswertungExportieren_Click();
    void AuswertungDrucken_Click();
    void MNUDruckeditieren_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void gitterEinrichten();
    void Combo1Füllen();
    // Whether the stocktaking being counted is still there and open for counting.
    bool inventurOffen();
    // The stocktaking being counted is gone: the list is read again and
    // nothing is shown that a count could go into.
    void inventurEntfernt();
    // Gives the open stocktakings the items stamped since the reference day
    // that they lack; the first open stocktaking is stamped now.
    void neueEinzelteileAufnehmen();
    // The id hidden in the entry Combo1 shows; 0 when it shows none.
    std::int32_t gezeigteInventur() const;
    // The first row from row 2 on that is a group row (gruppe) or an article
    // row (otherwise) with this id in column 0; -1 when there is none.
    int zeileSuchen(std::int32_t id, bool gruppe) const;
    // Chooses the entry of the list with this id as a user would (its click
    // handler runs); false, with the list unchanged, when there is none.
    bool auswählen(QComboBox* combo, std::int32_t id);
    void zählenAufbauen();
    void auswertungAufbauen();
    // Opens the quantity entry for an article of the overview.
    void mengeÖffnen(std::int32_t artikelID);
    // Adds to the counters of the article's overview row and marks it; false
    // when the article has no row.
    bool orteZählen(std::int32_t artikelID, int spalte, long long um, int spalte2, long long um2, bool markieren);
    // The article's overview row read again from the file.
    void orteZeileLesen(std::int32_t artikelID, bool markieren);
    // The article's row of the item grid after a count: rebuilt, the item's row current.
    void nachZählung(std::int32_t inventarNr);
    // The first item row of Sollbestand with this inventory number; -1 when none.
    int teilzeile(std::int32_t inventarNr) const;

    std::int32_t inventur_ = 0;
    std::int32_t person_ = 0;
    // The quantity entry: its article, the entered number and the number to book.
    std::int32_t mengenArtikel_ = 0;
    int eingegeben_ = 0;
    int zuBuchen_ = 0;
};

// The window's registration.
void inventurRegistrieren();

} // namespace stock
