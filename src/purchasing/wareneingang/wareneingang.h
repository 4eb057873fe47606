#pragma once
// The goods-receipt window of purchased material: the purchase articles as a
// tree with a live search, the open supplier order lines, and the receipt
// basket of the staff member working at it with its accounting preview.
// Lines enter the basket from the line panel (Frame4), procurement costs from
// the cost panel (Frame10); while a panel is open the window is locked
// (menutod) and unlocked when it closes (menuwach). The basket lives in
// Wareneingangskorb, one staff member's lines told apart by AdressenID.
#include "platform/controls/fenster.h"
#include "purchasing/wareneingang/steuer.h"

#include <QHash>
#include <QPointer>
#include <cstdint>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::controls {
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace purchasing {

class WareneingangEinkauf : public platform::controls::Fenster {
public:
    WareneingangEinkauf();
    ~WareneingangEinkauf() override;

    // Window variables.
    std::int32_t PersonalID = 0;
    std::int32_t AktuelleArtikelgruppe = 0;
    std::int32_t EingabeArtikelID = 0;
    std::int32_t EingabeMengeneinheit = 0;
    QString EingabeHerkunft;
    std::int32_t EingabeBestellID = 0;
    std::int32_t EingabeAngebotID = 0;
    std::int32_t EingabeZeilenID = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                    // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;    // "&Schaltzentrale" F4
    QMenu* Hinzufügen = nullptr;               // "&Hinzufügen"
    QAction* HinzufügenBeschaffungskosten = nullptr;
    QMenu* Artikel = nullptr;                  // "&Artikel"
    QAction* ArtikelNeu = nullptr;             // "&Neu"
    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    QGroupBox* Frame1 = nullptr;               // "Artikelgruppen und Artikel"
    QTreeWidget* Baum = nullptr;
    QListWidget* List2 = nullptr;              // search hits, over the tree
    QLabel* Label41_0 = nullptr;               // "Artikel suchen"
    QLineEdit* Text6 = nullptr;                // search text

    QGroupBox* Frame2 = nullptr;               // "aus laufenden Bestellungen"
    platform::controls::Gitter* Grid1 = nullptr;
    QPushButton* Command14 = nullptr;          // "Entfernen"

    QGroupBox* Frame8 = nullptr;               // "Wareneingangskorb"
    QLabel* Label30 = nullptr;                 // "Buchung Fakturierung"
    QLabel* Label41_3 = nullptr;               // "Lieferant"
    QLabel* Label14 = nullptr;                 // the goods supplier's name
    QLabel* Label27 = nullptr;                 // its id
    QLabel* Label31 = nullptr;                 // "Buchung Finanzbuchhaltung"
    platform::controls::Gitter* Grid2 = nullptr;
    platform::controls::Gitter* Grid3 = nullptr;
    QPushButton* Command5 = nullptr;           // "Beschaffungskosten"
    QPushButton* Command1 = nullptr;           // "Buchen"

    // The line panel.
    QGroupBox* Frame4 = nullptr;               // "Artikeleingabe"
    QLabel* Label6 = nullptr;                  // article name
    QListWidget* List1 = nullptr;              // suppliers
    QLineEdit* Text1 = nullptr;                // "Anzahl"
    QLabel* Label15 = nullptr;                 // "Länge"
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;                 // "m"
    QLabel* Label21 = nullptr;                 // "Breite"
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;                 // "m"
    QLabel* Label25 = nullptr;                 // "Höhe"
    QLabel* Label24 = nullptr;
    QLabel* Label26 = nullptr;                 // "m"
    QLabel* Label4 = nullptr;                  // "Menge"
    QLabel* Label5 = nullptr;                  // the quantity
    QLabel* Label39 = nullptr;                 // "Preis/" + unit
    QLabel* Label40 = nullptr;                 // "Betrag"
    QLineEdit* Text2 = nullptr;                // net price
    QLineEdit* Text3 = nullptr;                // gross price
    QLineEdit* Text5 = nullptr;                // net amount
    QLineEdit* Text4 = nullptr;                // gross amount
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* Combo7 = nullptr;               // tax keys
    QRadioButton* Option3 = nullptr;           // "Warenbestand"
    QRadioButton* Option4 = nullptr;           // "Vermietbestand"
    QComboBox* Combo5 = nullptr;               // payment mode
    platform::controls::Datumsfeld* Lieferdatum = nullptr;
    platform::controls::Datumsfeld* Rechnungsdatum = nullptr;
    QPushButton* Command6 = nullptr;           // "OK"
    QPushButton* Command3 = nullptr;           // "Abbrechen"
    QPushButton* Command7 = nullptr;           // "&Entfernen"

    // The cost panel.
    QGroupBox* Frame10 = nullptr;              // "Beschaffungskosten"
    QComboBox* Combo4 = nullptr;               // text blocks
    QLineEdit* Text8 = nullptr;                // text
    QLineEdit* Text9 = nullptr;                // net amount
    QLineEdit* Text10 = nullptr;               // gross amount
    QComboBox* Combo6 = nullptr;               // tax keys
    QComboBox* Combo8 = nullptr;               // payment mode
    QComboBox* Combo9 = nullptr;               // payee
    platform::controls::Datumsfeld* Kostendatum = nullptr;
    QPushButton* Command16 = nullptr;          // "OK"
    QPushButton* Command17 = nullptr;          // "Abbrechen"
    QPushButton* Command2 = nullptr;           // "&Entfernen"
    QPushButton* Command18 = nullptr;          // "Textbaustein &speichern"
    QPushButton* Command19 = nullptr;          // "Ä&nderungen speichern"
    QPushButton* Command20 = nullptr;          // "Textbaustein löschen"

    // Panel mode on and off.
    void menutod();
    void menuwach();
    void BaumAktuell();
    void WareneingBuchenAnzeigen();
    void EingangskorbAktuell();
    // The payment modes of both panels.
    void Combo5aktuell();
    // The dimension display of the line panel for a unit.
    void MasseinheitenAnzeige(std::int32_t einheit);

    void Grid1Aktuell();
    void ausrechnen();
    void Combo4aktuell();

    void Grid1_Click(int zeile);
    void Command14_Click();
    void Grid2_Click(int zeile, int spalte);
    void Command6_Click();
    void Command7_Click();
    void List1_Click();
    // A key released in Text2 to Text5 (the field's number).
    void Preisfeld_KeyUp(int feld);
    void Lieferdatum_LostFocus();

    void HinzufügenBeschaffungskosten_Click();
    void Command5_Click();
    void Command16_Click();
    void Command17_Click();
    void Command2_Click();
    void Text9_KeyUp();
    void Text10_KeyUp();
    void Combo4_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();

    void Command1_Click();
    void DateiSchaltzentrale_Click();
    void ArtikelNeu_Click();
    void Timer1_Timer();
    void Baum_Expand(QTreeWidgetItem* knoten);
    void Baum_NodeClick(QTreeWidgetItem* knoten);
    void Text6_GotFocus();
    void Text6_KeyUp();
    void List2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void rahmenAufbauen();
    void gitterEinrichten();
    // Fills Combo7 with the input-tax keys and chooses the standard rate;
    // `dezimal` reads an entry's rate with a comma as the decimal point.
    void steuerschlüsselFüllen(bool dezimal);
    QTreeWidgetItem* knoten(const QString& schlüssel) const;
    void artikelpanelBeobachten(QWidget* materialdaten, QWidget* panel);
    void zeilenAufbauen();
    // The cost panel for a stored cost line; `spalte` the column clicked.
    void kostenzeileÖffnen(const Korbzeile& z, int spalte);
    void kostenAufbauen();
    // The rate of the entry chosen in a tax combo; 0 when none is chosen.
    static double satzVon(const QComboBox* combo);
    double menge() const;
    void okFreigeben();
    void panelSchließen();
    void kostenpanelSchließen();
    // True (told, the panel closed) when another staff member is at the window
    // now than the one the open line or cost panel was opened for.
    bool mitarbeiterGewechselt(bool kostenpanel);
    void steuerWählen(QComboBox* combo, double satz);
    static void idWählen(QListWidget* liste, long id);
    static void idWählen(QComboBox* liste, long id);

    // The open count of the order row clicked last in Grid1.
    double offeneAnzahl_ = 0;
    // The order row of Grid1 that "Entfernen" acts on; 0 until a row is clicked.
    std::int32_t entfernenBestellID_ = 0;
    // The cost line the cost panel was opened for, kept while it is open; 0: a new line.
    std::int32_t kostenZeilenID_ = 0;
    // The staff member whose basket the open line or cost panel writes into.
    std::int32_t panelMitarbeiter_ = 0;
    // The basket lines as the grid and the preview show them, read by their last display.
    QList<Korbzeile> gezeigterKorb_;

    // The purchasing window's article panel while the new-article command
    // keeps this window locked.
    QPointer<QWidget> artikelpanel_;
    // The tree's nodes by key ("G" + group id, "A" + article id).
    QHash<QString, QTreeWidgetItem*> knoten_;
};

} // namespace purchasing
