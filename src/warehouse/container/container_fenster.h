#pragma once
// The container window: warehouse staff define container types and make
// items containers with running numbers (frame "Container und Inhalt" chooses
// the container by type and number or by the barcode of its own item), see a
// container's contents, change a counted quantity, pack material of the
// warehouse into it (frame "Material am Lager": a scanned item, a count, or
// pieces from other containers, with the input guard when that cannot go on
// as asked; each packing is one transaction that repeats its checks) and
// unpack. The running number is taken in the transaction that stores the
// container, so two workstations never store the same number of one type;
// every write of the window checks the right "Containerbearbeiten" at level 3.
#include "data/geloeschte_zeilen.h"
#include "platform/controls/fenster.h"

#include <QHash>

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

namespace platform::controls {
class Gitter;
class Statusleiste;
}

namespace warehouse {

// What a packing acts on: the stock line's article, kind, stock (0 own, else
// the ZugemBestand id) and supplier.
struct Packzeile {
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t bestand = 0;
    std::int32_t lieferant = 0;
};
// The pieces a packing takes out of another container on its way.
struct Entnahme {
    std::int32_t container = 0;
    int anzahl = 0;
    std::int32_t gerät = 0;  // the container's own item when it was listed
};

class Containerbearbeiten : public platform::controls::Fenster {
    Q_OBJECT
public:
    Containerbearbeiten();

    // Menus.
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchaltzentrale = nullptr;
    QAction* DateiBestandserfassung = nullptr;
    QMenu* ContainerMenü = nullptr;
    QAction* ContainerNeu = nullptr;
    QAction* ContainerLöschen = nullptr;
    QAction* ContainerAuspacken = nullptr;
    QMenu* Containertyp = nullptr;
    QAction* ContainertypNeu = nullptr;
    QAction* ContainertypUmbenennen = nullptr;
    QAction* ContainertypLöschen = nullptr;
    QAction* ContainertypBarcodes = nullptr;

    // Frame "Material am Lager": the article groups, the stock grid, the name
    // search and the packing field.
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;   // article groups
    platform::controls::Gitter* MSFlexGrid1 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text10 = nullptr;   // name search
    QLineEdit* Text1 = nullptr;    // packing by scan

    // Frame "Gefundene Artikel", over the stock grid.
    QGroupBox* Frame8 = nullptr;
    platform::controls::Gitter* Grid3 = nullptr;
    QPushButton* Command11 = nullptr;  // Abbrechen

    // Frame "Eingabe der Anzahl".
    QGroupBox* Frame10 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command15 = nullptr;  // Ok
    QPushButton* Command16 = nullptr;  // Abbrechen

    // Frame "Container auswählen!": pieces from other containers.
    QGroupBox* Frame11 = nullptr;
    platform::controls::Gitter* Grid2 = nullptr;
    QLabel* Label24 = nullptr;  // wanted
    QLabel* Label27 = nullptr;  // free at home
    QLabel* Label28 = nullptr;  // the stock label
    QLabel* Label29 = nullptr;  // the stock part
    QLabel* Label30 = nullptr;  // the take label
    QLabel* Label31 = nullptr;  // what is still missing
    QLabel* Label32 = nullptr;  // the total packed
    QLabel* Label33 = nullptr;  // heading
    QLineEdit* Text6 = nullptr;
    QPushButton* Command17 = nullptr;  // Ok
    QPushButton* Command18 = nullptr;  // Abbrechen

    // The input guard "Der Eingabewächter hat einen Fehler entdeckt !!!".
    QGroupBox* Frame9 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label21 = nullptr;
    QRadioButton* Option1[5] = {};
    QPushButton* Command12 = nullptr;  // OK
    QPushButton* Command13 = nullptr;  // Abbrechen

    // Frame "Container und Inhalt".
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo3 = nullptr;   // container types
    QComboBox* Combo4 = nullptr;   // running numbers of the chosen type
    QLineEdit* Text11 = nullptr;   // choice by the barcode of the container's own item
    QLineEdit* Text2 = nullptr;    // unpacking by scan
    platform::controls::Gitter* Grid1 = nullptr;
    QLabel* Label15_0 = nullptr;   // the container's own article
    QLabel* Label15_1 = nullptr;   // the barcode of its own item
    QLineEdit* Text8 = nullptr;    // count editor over a grid cell

    // Frame "Auswahl Mitarbeiter".
    QGroupBox* Frame3 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // Abbrechen

    // The new-container frame.
    QGroupBox* Frame4 = nullptr;
    QComboBox* Combo5 = nullptr;   // type
    QComboBox* Combo6 = nullptr;   // article group
    QComboBox* Combo7 = nullptr;   // article
    QListWidget* List3 = nullptr;  // "Auswahl Barcode"
    QLineEdit* Text3 = nullptr;    // "Eingabe Barcode"
    QLabel* Label20 = nullptr;     // the next running number
    QPushButton* Command4 = nullptr;  // Ok
    QPushButton* Command5 = nullptr;  // Alle als Container
    QPushButton* Command6 = nullptr;  // Abbrechen
    QPushButton* Command7 = nullptr;  // &Neu (type)

    // The type frame "Containertyp estellen".
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command8 = nullptr;   // Ok
    QPushButton* Command10 = nullptr;  // Abbrechen

    // Frame "Entnahme aus Container".
    QGroupBox* Frame6 = nullptr;
    QLineEdit* Text9 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label36 = nullptr;
    QPushButton* Command14 = nullptr;  // &Alle auspacken
    QPushButton* Command9 = nullptr;   // Ok
    QPushButton* Command1 = nullptr;   // Abbrechen

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    std::int32_t Bearbeiter = 0;

    // The packing figures and the guard's error: 0 the scanned item is a
    // container, 1 it lies in another container, 2 less is free than wanted.
    int Buchungswunsch = 0;
    int Gesamtbestand = 0;
    int Unterwegs = 0;
    int InContainern = 0;
    int AmLagerVerfügbar = 0;
    int Fehlerart = 0;

    // Event handlers.
    void DateiSchaltzentrale_Click();
    void DateiBestandserfassung_Click();
    void ContainerNeu_Click();
    void ContainerLöschen_Click();
    void ContainerAuspacken_Click();
    void ContainertypNeu_Click();
    void ContainertypUmbenennen_Click();
    void ContainertypLöschen_Click();
    void ContainertypBarcodes_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Text11_KeyPress(int& taste);
    void Text2_KeyPress(int& taste);
    void Grid1_Click(int zeile, int spalte);
    void Text8_KeyPress(int& taste);
    void Command2_Click();
    void Command3_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void List3_Click();
    void Text3_KeyPress(int& taste);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();
    void List1_Click();
    void List1_DblClick();
    void Text9_KeyPress(int& taste);
    void Command9_Click();
    void Command14_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Combo1_Click();
    void Text10_KeyUp();
    void Grid3_Click(int zeile, int spalte);
    void Command11_Click();
    void MSFlexGrid1_Click();
    void Text1_KeyPress(int& taste);
    void Command15_Click();
    void Command16_Click();
    void Grid2_Click(int zeile);
    void Text6_Change();
    void Command17_Click();
    void Command18_Click();
    void Option1_Click(int index);
    void Command12_Click();
    void Command13_Click();

    void menutod();
    void menuwach();
    // The type list of "Container und Inhalt" filled afresh, nothing chosen.
    void Combo3aktuell();
    // The current container: the id of the chosen running number; 0 when none.
    std::int32_t aktuellerContainer() const;
    // The chosen container as the lists show it (its type name and number):
    // written only while it is still that one.
    data::GehalteneZeile gehaltenerContainer() const;
    // Under the write lock, before a write into the current container: empty
    // when it is still the container chosen (type name, number and own item)
    // and at home; else the message that refuses the write.
    QString zielPrüfen() const;
    // A write refused by zielPrüfen, after the rollback: the open frames close,
    // the message is shown and the lists show what is there now.
    void zielAbgelehnt(const QString& text);
    // Opens the frame "Entnahme aus Container" for the items listed in it.
    void entnahmeZeigen();
    // Leaves the count editor: the withdrawal frame when it follows, else
    // the window unlocked and the container shown again.
    void zählerVerlassen(bool neuZeigen);
    // The article groups of "Material am Lager" filled afresh, nothing chosen.
    void Combo1aktuell();
    // The stock grid for one article group.
    void Inventarliste(std::int32_t gruppe);
    // Opens the input guard for Fehlerart and the packing figures.
    void Fehlerbehandlung();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The controls, panel by panel, in the order they are created, and their
    // handlers connected.
    void aufbauen();
    void menüsAufbauen();
    void inhaltAufbauen(QWidget* fl);
    void mitarbeiterAufbauen(QWidget* fl);
    void anlegenAufbauen(QWidget* fl);
    void typAufbauen(QWidget* fl);
    void entnahmeAufbauen(QWidget* fl);
    void verbinden();
    void rasterEinrichten();
    void beschriftungSetzen();
    void typWählen(std::int32_t typID);
    void containerWählen(std::int32_t containerID);
    void entnahmeListeFüllen(bool mitBarcode);
    void entnahmeSchließen();
    // The count change of the chosen cell (Yes in the count editor).
    void anzahlÄndern(int neueAnzahl);
    bool artikelWählen(std::int32_t gruppe, std::int32_t artikel);

    enum class Packergebnis { geschrieben, schonGepackt, zuWenig, entnahmeFehlt, bereich, abgelehnt, fehler };
    void packenAufbauen();
    void packenVerbinden();
    void packenRasterEinrichten();
    // The default and cancel buttons of the count frame again while it is open.
    void knöpfeZurück();
    // The stock line of a grid row; false for rows 0 and 1, section rows and rows past the end.
    bool packzeileAus(int zeile, Packzeile& z) const;
    // Makes the first stock line from row 2 on with this article and kind (and stock, when given) current.
    int lagerzeileWählen(std::int32_t artikel, std::int16_t herkunft, std::int32_t bestand = -1);
    // Chooses the group in "Auswahl Artikelgruppe" (as a click, or only filling the stock grid).
    bool gruppeWählen(std::int32_t gruppe, bool alsKlick);
    void gefundeneSchließen();
    void zahlenLesen(const Packzeile& z);
    // Stores `anzahl` pieces of the line into the current container in one
    // transaction, with the checks repeated inside: a scanned item in no live
    // row, `ausLager` pieces free at home, the take-out still there.
    Packergebnis ArtikelSchreiben(int anzahl, int ausLager = -1, const Entnahme& entnahme = {});
    Packergebnis packungSchreiben(const Packzeile& z, std::int32_t inventarNr, int anzahl, int ausLager, const Entnahme& entnahme);
    // The checks of a scan in the packing field, then one piece packed; `nochmal`
    // runs the checks again once when another workstation packed the item meanwhile.
    void scanPacken(bool nochmal);
    void wächterÖffnen(int fehler);
    void auswahlFüllen();
    void auswahlRechnen();
    void auswahlSchließen();
    std::int32_t scanNr() const;

    Packzeile packzeile_;
    std::int32_t packNr_ = 0;   // the item number of the packing: a scanned item, 0 a quantity, or the delivery
    int auswahlZeile_ = 0;      // chosen row of "Container auswählen!"
    QHash<std::int32_t, std::int32_t> auswahlGeräte_;  // its containers' own items as listed, by ContainerID
    int lagerAnteil_ = 0;       // the stock part shown there
    int gesamt_ = 0;            // the total shown there
    bool fehlerAusEditor_ = false;
    // The container chosen and its own item, as read when it was chosen.
    std::int32_t gehaltenId_ = 0;
    std::int32_t gehaltenNr_ = 0;

    // Type frame: renaming (true) or a new type; the type renamed and its old name.
    bool umbenennen_ = false;
    std::int32_t umbenannterTyp_ = 0;
    QString alterName_;
    // The chosen cell of the contents grid.
    int zeile_ = 0;
    int spalte_ = 0;
    int menge_ = 0;
    // The chosen cell's article has numbered items besides its count: the
    // withdrawal frame follows the count editor.
    bool entnahmeDanach_ = false;
    std::int32_t bestand_ = 0;
    std::int32_t artikelID_ = 0;
    std::int16_t herkunftID_ = 0;
};

// Registers the container window with the window registry.
void containerfensterRegistrieren();

} // namespace warehouse
