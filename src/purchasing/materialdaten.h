#pragma once
// The purchasing window for sale and consumable material: the purchase
// articles (item kind 22) by group, a search over their names, the shown
// article's master data and stock figures, and the panels that keep groups,
// articles and their links. The hidden label ArtID holds the current
// article's id; every task of the window works on that article.
//
// Panels are frames over the window; opening one locks the menus and the
// offer and basket lists (menutod), closing it unlocks them (menuwach). The
// search box, the two drop-down lists and the result list stay usable.
//
// Record locks: renaming a group holds its ArtikelgruppenEinkauf row and
// changing an article its Artikel row while the panel is open; closing a
// panel in any way, and leaving the window, frees this workstation's rows.
//
// Other windows reach the article panel by control names (Frame4, Combo1,
// Combo3, Text2_0 to Text2_8, Command3, Command4) and the property
// "Editiermodus", and make an article current through Label26.
#include "platform/controls/fenster.h"

#include <QString>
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
class QTimer;

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace purchasing {

class Materialdaten : public platform::controls::Fenster {
    Q_OBJECT
    Q_PROPERTY(bool Editiermodus MEMBER Editiermodus)
public:
    Materialdaten();

    // --- window state ---------------------------------------------------------
    std::int32_t AktuelleGruppe = 0;   // the group chosen last in Combo6
    std::int32_t AktuelleEinheit = 0;  // the unit of the article shown
    bool Editiermodus = false;         // an open panel changes an existing record

    // The id in ArtID; 0 when it holds no number.
    std::int32_t artikelID() const;

    // --- menus ------------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                          // "&Datei"
    QAction* Dateischaltzentrale = nullptr;          //   "&Schaltzentrale" (F4)
    QMenu* DateiDrucken = nullptr;                   //   "&Drucken"
    QMenu* DateiDruckenKontoauszüge = nullptr;       //     "&Kontoauszüge"
    QAction* KontoauszügeDrucken = nullptr;          //       "&Drucken"
    QAction* KontoauszügeEditieren = nullptr;        //       "&Editieren"
    QAction* DateiSaldovortrag = nullptr;            //   "S&aldovortrag"
    QMenu* Artikelgruppe = nullptr;                  // "Artikel&gruppe"
    QAction* ArtikelgruppeNeu = nullptr;             //   "&Neu"
    QAction* ArtikelgruppeUmbenennen = nullptr;      //   "&Umbenennen"
    QAction* ArtikelgruppeLöschen = nullptr;         //   "&Löschen"
    QMenu* Artikel = nullptr;                        // "&Artikel"
    QAction* ArtikelNeu = nullptr;                   //   "&Neu"
    QAction* ArtikelÄndern = nullptr;                //   "&Ändern"
    QAction* Artikellöschen = nullptr;               //   "&Löschen"
    QAction* ArtikelBestand = nullptr;               //   "&Bestandskonto"
    QMenu* Angebot = nullptr;                        // "&Einkauf"
    QAction* AngebotNeu = nullptr;                   //   "&Neues Preisangebot"
    QAction* EinkaufNeuePreislist = nullptr;         //   "Neue &Preisliste"
    QMenu* Bestellung = nullptr;                     // "&Bestellungen"
    QAction* BestellungÜbersicht = nullptr;          //   "&Übersicht"
    QMenu* Drucke = nullptr;                         // "D&rucke"
    QMenu* DruckeBestellung = nullptr;               //   "&Bestellung"
    QAction* DruckeBestellungDrucken = nullptr;      //     "&Drucken"
    QAction* DruckeBestellungEntwerfen = nullptr;    //     "&Entwerfen"
    QMenu* DruckeStorno = nullptr;                   //   "&Storno"
    QAction* DruckeStornoEntwerfen = nullptr;        //     "&Entwerfen"
    QMenu* Optionen = nullptr;                       // "&Optionen"
    QAction* OptionenKalkulationsvorgaben = nullptr; //   "&Kalkulationsvorgaben"
    QMenu* mnuAnsicht = nullptr;                     // "&Ansicht"
    QAction* mnuAnsichtBedarf = nullptr;             //   "&Bedarf"
    QAction* AnsichtLagerverwatung = nullptr;        //   "&Lagerverwaltung"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- navigation ---------------------------------------------------------------
    QLabel* Label1 = nullptr;                      // "Artikelgruppen / Artikel"
    QLineEdit* Text12 = nullptr;                   // search box
    QComboBox* Combo6 = nullptr;                   // group choice
    QComboBox* Combo7 = nullptr;                   // article choice
    QListWidget* List5 = nullptr;                  // search results
    platform::controls::Beschriftung* ArtID = nullptr;

    // --- article view -----------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    // Captions and unit labels; only the indices the window uses exist.
    QLabel* Label5[51] = {};
    // Values: 0 to 2 dimensions, 3 unit, 4 minimum, 5 last price, 6 last
    // quantity, 7 last date, 8 name, 9 stock, 10 need, 11 available,
    // 12 order number, 13 packing unit, 14 ordered, 15 sale price,
    // 16 weight, 17 volume.
    QLabel* Label8[18] = {};
    QLabel* Label3 = nullptr;                      // "Anbieter:"
    QListWidget* List1 = nullptr;                  // suppliers with offers
    QGroupBox* Frame7 = nullptr;                   // "Bestellung bearbeiten"
    QLineEdit* Text4 = nullptr;                    // basket quantity
    platform::controls::Beschriftung* Label26 = nullptr;
    QPushButton* Command22 = nullptr;              // "&Verkaufspreis kalkulieren"

    // --- links ------------------------------------------------------------------
    QGroupBox* Frame9_0 = nullptr;                 // "Link zu Artikel"
    QListWidget* List6_1 = nullptr;
    QPushButton* Command38 = nullptr;              // "Neu"
    QPushButton* Command39 = nullptr;              // "Ändern"
    QPushButton* Command37 = nullptr;              // "Löschen"

    // --- group panel --------------------------------------------------------------
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;               // "OK"
    QPushButton* Command2 = nullptr;               // "Abbrechen"

    // --- article panel ------------------------------------------------------------
    QGroupBox* Frame4 = nullptr;                   // "Artikeldaten"
    QGroupBox* Frame5 = nullptr;                   // "Liefermenge pro VE"
    QComboBox* Combo1 = nullptr;                   // group
    QComboBox* Combo3 = nullptr;                   // unit
    // 0 name, 1 to 3 Länge, Breite, Höhe, 4 Stückzahl/VE, 5 minimum,
    // 6 weight, 7 volume, 8 article number.
    QLineEdit* Text2[9] = {};
    QPushButton* Command3 = nullptr;               // "OK"
    QPushButton* Command4 = nullptr;               // "Abbrechen"

    // --- operations ---------------------------------------------------------------
    void ArtikeldatenAnzeigen();
    void ArtikeldatenClr();
    void Artikelgruppen_aktuell();
    void menutod();
    void menuwach();
    void ArtikelLinksAnzeigen();
    // Checks and stores the article panel; true when it stored.
    bool ArtikelSpeichern();

    // Event handlers.
    void Combo6_Click();
    void Combo7_Click();
    void Text12_KeyUp();
    void List5_Click();
    void Label26_Change();
    void mnuAnsichtBedarf_Click();
    void AnsichtLagerverwatung_Click();
    void DateiSchaltzentrale_Click();
    void Timer1_Timer();

    void ArtikelgruppeNeu_Click();
    void ArtikelgruppeUmbenennen_Click();
    void ArtikelgruppeLöschen_Click();
    void Text1_KeyUp();
    void Command1_Click();
    void Command2_Click();
    void ArtikelNeu_Click();
    void ArtikelÄndern_Click();
    void ArtikelLöschen_Click();
    void Combo3_Click();
    void Command3_Click();
    void Command4_Click();
    void List6_Click();
    void List6_DblClick();
    void Command38_Click();
    void Command39_Click();
    void Command37_Click();

    // --- stock account, correction and ledger print -------------------------------
    QGroupBox* Frame13 = nullptr;                  // "Bestandskonto"
    platform::controls::Gitter* Kontotabelle = nullptr;
    QPushButton* Command27 = nullptr;              // "&Bestandskorrektur"
    QPushButton* Command28 = nullptr;              // "Abbrechen"
    QGroupBox* Frame16 = nullptr;                  // "Bestandskorrekturbuchung"
    // 0 Einkaufspreis, 1 to 3 Länge, Breite, Höhe, 4 Bestand; their captions
    // and the unit labels of the dimensions.
    QLineEdit* Text10[5] = {};
    QLabel* Label10[5] = {};
    QLabel* Maßeinheit[3] = {};
    platform::controls::Datumsfeld* Datumin1 = nullptr;  // "Datum:"
    QComboBox* Combo5 = nullptr;                   // "Buchungstext:"
    QPushButton* Command33 = nullptr;              // "OK"
    QPushButton* Command34 = nullptr;              // "Abbrechen"
    QGroupBox* Frame17 = nullptr;                  // "Artikelkonten drucken"
    QLineEdit* Text11 = nullptr;                   // "für das Jahr:"
    QPushButton* Command35 = nullptr;              // "OK"
    QPushButton* Command36 = nullptr;              // "Abbrechen"

    void ArtikelBestand_Click();
    void Command27_Click();
    void Command28_Click();
    void Command33_Click();
    void Command34_Click();
    void KontoauszügeDrucken_Click();
    void KontoauszügeEditieren_Click();
    void Command35_Click();
    void Command36_Click();
    void DateiSaldovortrag_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aufbauen();
    void menüsAufbauen();
    void ansichtAufbauen(QWidget* fläche);
    void panelsAufbauen(QWidget* fläche);
    void kontoAufbauen(QWidget* fläche);
    void verbinden();
    void artikelVerbinden();

    // The AngeboteEinkauf right at level 3, with its message.
    bool schreibrecht();
    bool eintragWählen(QComboBox* combo, std::int32_t id);
    void dimensionszeilen(int bis);   // shows the rows 0 to bis - 1 of the dimensions
    void artikelpanelSchließen();
    void einheitenFüllen(bool nachName);
    void gruppenFüllen(QComboBox* combo);
    // The free row a new article takes: a deleted one that nothing names, or 0.
    std::int32_t freieArtikelzeile();

    std::int32_t gespeicherterArtikel_ = 0;   // the row the last save wrote
};

} // namespace purchasing
