#pragma once
// The stock window: article groups, rental articles and their numbered
// items in the article panel (Frame21), beside it the kit panel (Frame10)
// and the system panel (Frame8). A task that needs more input opens an inline
// frame of the window, centred over it; while a frame or the entry mode of a
// panel is open the window's menus and selection controls are locked
// (menutod) and unlocked again when it closes (menuwach).
//
// The kit and system panels, the accessory, offer, dimension, cost and price
// list frames and their menus stand here with their controls; what they do
// belongs to the kit and price-list half of the window.
//
// Record locks: a group rename holds its Artikelgruppen row, an article
// change and an article deletion hold their ArtikelBezeichnungen row. Every
// way out of the window releases this workstation's locks.
#include "data/geloeschte_zeilen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace stock {

class Bestandserfassung : public platform::controls::Fenster {
public:
    Bestandserfassung();

    // --- window state ---------------------------------------------------------
    // True while an existing record is changed, false while a new one is
    // entered (the kit half of the window knows it as Datensatzänderung).
    bool Bearbeitungsmodus = false;
    bool& Datensatzänderung = Bearbeitungsmodus;
    // The staff member working in the window (AktuellePersonalID of the kit
    // half): the logged-in one, else asked once; 0 while nobody is chosen.
    long Bearbeiter = 0;
    long& AktuellePersonalID = Bearbeiter;

    // The item wizard: pieces 1 to NeuAnzahl, slot 0 stays empty.
    std::int16_t NeuAnzahl = 0;
    std::int16_t NeuPosition = 0;
    std::vector<bool> NeuEinsetzbar;
    std::vector<double> NeuAnschaffungspreis;
    std::vector<QDate> NeuAnschaffungsdatum;
    std::vector<QString> NeuSerienNr;
    std::vector<QString> NeuZusatzcode;
    std::vector<QString> NeuLagerort;
    // The pieces taken over at least once: shown again with their own entries.
    std::vector<bool> NeuErfasst;

    // --- menus ------------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                        // "&Datei"
    QAction* DateiSchließen = nullptr;             //   "zur &Schaltzentrale" (F4)
    QAction* DateiKalkulation = nullptr;           //   "&zur Auftragskalkulation"
    QMenu* DateiDrucke = nullptr;                  //   "&Drucke"
    QAction* DateiDruckeBestandsliste = nullptr;   //     "&Bestandsliste"
    QMenu* DateiDruckePreiliste = nullptr;         //     "&Preisliste"
    QAction* PreislisteDrucken = nullptr;          //       "&Drucken"
    QAction* PreislisteErstellen = nullptr;        //       "&Erstellen"
    QAction* DateiDruckeVersicherungsliste = nullptr;  // "&Versicherungsliste"
    QMenu* Artikelgruppe = nullptr;                // "Artikel&gruppe"
    QAction* ArtikelgruppeNeu = nullptr;           //   "&Neu"
    QAction* ArtikelgruppeLöschen = nullptr;       //   "&Löschen"
    QAction* ArtikelgruppeUmbenennen = nullptr;    //   "&Umbenennen"
    QMenu* Artikel = nullptr;                      // "A&rtikel"
    QAction* ArtikelNeu = nullptr;                 //   "&Neu"
    QAction* Artikelkopieren = nullptr;            //   "&Kopieren"
    QAction* ArtikelLöschen = nullptr;             //   "&Löschen"
    QAction* ArtikelÄndern = nullptr;              //   "&Ändern"
    QAction* MNUWeitereArtikeldaten = nullptr;     //   "&Weitere Daten"
    QAction* ArtikelSuchen = nullptr;              //   "&Suchen" (Ctrl+F)
    QMenu* ArtikelLinks = nullptr;                 //   "L&inks"
    QAction* ArtikelLinksAnzeigen = nullptr;       //     "&Anzeigen" (Ctrl+L)
    QAction* ArtikelLinksNeu = nullptr;            //     "&Neu" (F2)
    QAction* ArtikelBarcodeTabelle = nullptr;      //   "in Barcode-Tabelle"
    QMenu* Bestand = nullptr;                      // "&Bestand"
    QAction* BestandZugang = nullptr;              //   "&Zugang"
    QAction* Reaktivieren = nullptr;               //   "&Reaktivieren"
    QAction* BestandÄnderungen = nullptr;          //   "&Änderungen"
    QMenu* BestandLinks = nullptr;                 //   "&Links"
    QAction* BestandLinksAnzeigen = nullptr;       //     "&Anzeigen"
    QAction* BestandLinksNeu = nullptr;            //     "&Neu"
    QAction* BestandGerätSuchen = nullptr;         //   "Gerät &suchen" (Ctrl+S)
    QAction* BestandInventur = nullptr;            //   "&Inventur" (Ctrl+I)
    QMenu* Kombiartikel = nullptr;                 // "&Kombinationsartikel"
    QAction* KombiArtikelNeu = nullptr;            //   "&Neu"
    QAction* KombiArtikelÄndern = nullptr;         //   "&Ändern"
    QAction* KombiartikelLöschen = nullptr;        //   "&Löschen"
    QMenu* KombiartikelLinks = nullptr;            //   "&Links"
    QAction* KombiartikelLinksNeu = nullptr;       //     "&Neu"
    QAction* KombiartikelLinksAnzeigen = nullptr;  //     "&Anzeigen"
    QAction* Kombiartikelsuchen = nullptr;         //   "&Suchen"
    QMenu* Kombi = nullptr;                        // "&Kombination"
    QAction* KombiNeu = nullptr;                   //   "&Neu"
    QAction* KombiLöschen = nullptr;               //   "&Löschen"
    QMenu* KombiLinks = nullptr;                   //   "&Links"
    QAction* KombiLinksNeu = nullptr;              //     "&Neu"
    QAction* KombiLinksAnzeigen = nullptr;         //     "&Anzeigen"
    QMenu* System = nullptr;                       // "&System"
    QAction* SystemNeu = nullptr;                  //   "&Neu"
    QAction* SystemÄndern = nullptr;               //   "&Ändern"
    QAction* SystemLöschen = nullptr;              //   "&Löschen"
    QMenu* Ansicht = nullptr;                      // "&Ansicht"
    QAction* AnsichtTabellenansicht = nullptr;     //   "&Tabellenansicht" (F9)
    QAction* MnuBestandsanalyse = nullptr;         //   "&Bestandsanalyse" (F12)
    QAction* AnsichtLagerverwaltung = nullptr;     //   "&Lagerverwaltung"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- article panel "Artikel" ------------------------------------------------
    QGroupBox* Frame21 = nullptr;
    QComboBox* Combo1 = nullptr;        // article group
    QComboBox* Combo2 = nullptr;        // rental article of the group
    // Label11(0..2): the "Gewicht (kg)" captions of the three panels;
    // Label11(3): the id of the rental article loaded, right-aligned.
    platform::controls::Beschriftung* Label11[4] = {};
    QLineEdit* Text2 = nullptr;         // "Kurzbezeichnung"
    QLineEdit* Text3 = nullptr;         // "Hersteller"
    QLineEdit* Text4 = nullptr;         // "Typenbezeichnung"
    QLineEdit* Text5 = nullptr;         // "Gewicht (kg)"
    QLineEdit* Text17 = nullptr;        // "Volumen (m³)"
    QLineEdit* Text6 = nullptr;         // "Mietpreis (%)"
    QLineEdit* Text16 = nullptr;        // "Miete/Tag"
    QLineEdit* Text42 = nullptr;        // "Kosten/Tag"
    QPlainTextEdit* Text7 = nullptr;    // "Rechnungstext"
    QPlainTextEdit* Text8 = nullptr;    // "Beschreibung"
    QLineEdit* Text18 = nullptr;        // "Länge (m)"
    QLineEdit* Text19 = nullptr;        // "Breite (m)"
    QLineEdit* Text20 = nullptr;        // "Höhe (m)"
    QLineEdit* Text48 = nullptr;        // "ArtNr."
    QCheckBox* Check4 = nullptr;        // "Barcode erforderlich"
    QLabel* Label19[9] = {};            // 0 "Bestand", 1 to 5 the item's data, 8 "Gewinn"
    QListWidget* List3 = nullptr;       // inventory numbers of the article's items
    QLabel* Label16 = nullptr;          // the kit that holds the item
    QCheckBox* Check1 = nullptr;        // "einsetzbar"
    QCheckBox* Check7 = nullptr;        // "gelöscht"
    QPushButton* Command29 = nullptr;   // "Lagerorte"
    QGroupBox* Frame2[3] = {};          // "Speichern" of the three panels
    QPushButton* Command3 = nullptr;    // "OK" of Frame2(0)
    QPushButton* Command4 = nullptr;    // "Abbrechen" of Frame2(0)
    // Rechner: 0 and 2 kit panel, 1 system panel, 3 article panel.
    QPushButton* Command21[4] = {};
    // 0 "&Hinzufügen" article accessories, 1 "&Hinzufügen" kit accessories,
    // 2 "&Entf." item write-off, 3 "&Entf." item out of its kit,
    // 4 "Hinzufügen" item into the kit.
    QPushButton* Command23[5] = {};
    // 0 "Hinzu&fügen" offer of the article, 4 "Artikel hinzufügen" to the
    // system (the other indices are the kit half's).
    QPushButton* Command39[5] = {};
    // Accessories and offers of the article (0), kit article (1), system (2).
    platform::controls::Gitter* Zubehör[3] = {};
    platform::controls::Gitter* Grid1[3] = {};

    // --- kit panel "Kombinationen" ----------------------------------------------
    QGroupBox* Frame10 = nullptr;
    QComboBox* Combo14 = nullptr;       // article group of the kit articles
    QComboBox* comb = nullptr;          // kit article
    QLineEdit* Text24 = nullptr;        // "Kurzbezeichnung"
    QPlainTextEdit* Text35 = nullptr;   // "Beschreibung"
    QPlainTextEdit* Text37 = nullptr;   // "Rechnungstext"
    QLineEdit* Text36 = nullptr;        // "Miete/Tag"
    QLineEdit* Text43 = nullptr;        // "Kosten/Tag"
    QLineEdit* Text34 = nullptr;        // "Länge (m)"
    QLineEdit* Text31 = nullptr;        // "Breite (m)"
    QLineEdit* Text30 = nullptr;        // "Höhe (m)"
    QLineEdit* Text28 = nullptr;        // "Gewicht (kg)"
    QLineEdit* Text29 = nullptr;        // "Volumen (m³)"
    QCheckBox* Check6 = nullptr;        // "Barcode erforderlich"
    QLabel* Label6 = nullptr;           // live kits
    QListWidget* List1 = nullptr;       // kits of the kit article
    platform::controls::Gitter* Gitter1 = nullptr;  // items of the kit
    QPushButton* Command17 = nullptr;   // "OK" of Frame2(1)
    QPushButton* Command18 = nullptr;   // "Abbrechen" of Frame2(1)
    QPushButton* Command30 = nullptr;   // "Lagerorte"

    // --- system panel "Systeme" -------------------------------------------------
    QGroupBox* Frame8 = nullptr;
    QComboBox* Combo5 = nullptr;        // system
    QLineEdit* Text22 = nullptr;        // "Systemname"
    QPlainTextEdit* Text26 = nullptr;   // "Beschreibung"
    QLineEdit* Text39 = nullptr;        // "Gewicht (kg)"
    QLineEdit* Text38 = nullptr;        // "Volumen (m³)"
    QLineEdit* Text41 = nullptr;        // "Miete/Tag"
    QLineEdit* Text44 = nullptr;        // "Kosten/Tag"
    QPlainTextEdit* Text40 = nullptr;   // "Rechnungstext"
    QPushButton* Command20 = nullptr;   // "OK" of Frame2(2)
    QPushButton* Command19 = nullptr;   // "Abbrechen" of Frame2(2)

    // --- inline frames -------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;        // one text line: group name or barcode
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;    // "OK"
    QPushButton* Command2 = nullptr;    // "Abbrechen"

    QGroupBox* Frame3 = nullptr;        // "Zugang zu Bestand"
    QLabel* Label38 = nullptr;
    QLineEdit* Text9 = nullptr;         // number of pieces
    QPushButton* Command6 = nullptr;    // "OK"
    QPushButton* Command5 = nullptr;    // "Abbrechen"

    QGroupBox* Frame4 = nullptr;        // master data of each piece
    QLabel* Label39 = nullptr;
    QLineEdit* Text25 = nullptr;        // "Lagerort"
    QLineEdit* Text10 = nullptr;        // "SerienNr"
    platform::controls::Datumsfeld* Text11 = nullptr;  // "Anschaffungsdatum"
    QLineEdit* Text12 = nullptr;        // "Anschaffungskosten"
    QLineEdit* Text21 = nullptr;        // "Barcode"
    QCheckBox* Check2 = nullptr;        // "einsetzbar"
    QPushButton* Command7 = nullptr;    // "nächster"
    QPushButton* Command10 = nullptr;   // "Weiter"
    QPushButton* Command9 = nullptr;    // "vorheriger"
    QPushButton* Command8 = nullptr;    // "Abbrechen"

    QGroupBox* Frame5 = nullptr;        // "Kalkulation des Vermietpreises"
    QLineEdit* Text13 = nullptr;        // "Vermietpreis bisher"
    QLineEdit* Text14 = nullptr;        // "Vermietpreis berechnet"
    QLineEdit* Text15 = nullptr;        // "Vermietpreis festgesetzt"
    QPushButton* Command13 = nullptr;   // "&Übernehmen"
    QPushButton* Command14 = nullptr;   // "Über&nehmen"
    QPushButton* Command12 = nullptr;   // "Speichern"
    QPushButton* Command11 = nullptr;   // "Abbrechen"

    QGroupBox* Frame11 = nullptr;       // choosing accessories
    QRadioButton* Option2[2] = {};      // "aus Verleihbestand", "aus Warenbestand"
    QComboBox* Combo4 = nullptr;        // group of the chosen stock
    platform::controls::Gitter* AuswahlTabelle = nullptr;
    QLineEdit* Text23 = nullptr;        // count
    QPushButton* Command24 = nullptr;   // "&Entfernen"
    QPushButton* Command26 = nullptr;   // "OK"
    QPushButton* Command27 = nullptr;   // "Abbrechen"

    QGroupBox* Frame14 = nullptr;       // "Maße und Gewichte"
    QGroupBox* Frame17 = nullptr;       // one supplier offer
    QComboBox* Combo11 = nullptr;       // "Lieferant"
    QLineEdit* Text32 = nullptr;        // "Preis/Stck. und Tag"
    platform::controls::Datumsfeld* Angebotsdatum = nullptr;  // "Das Angebot erhielten wir am"
    QLineEdit* Text33 = nullptr;        // "Anmerkung zu Angebot"
    QRadioButton* Option1[7] = {};      // the channel, at most one chosen
    QPushButton* Command36 = nullptr;   // "Ok"
    QPushButton* Command37 = nullptr;   // "&Entfernen"
    QPushButton* Command38 = nullptr;   // "Abbrechen"
    QGroupBox* Frame9 = nullptr;        // "Kosten- und Preisermittlung"
    platform::controls::Gitter* Kalk = nullptr;

    // The contents calculator Frame14 (kombis_systeme/rechner.cpp): its mode
    // stands in the frame's "Tag" property. The cost frame Frame9 (kosten.cpp
    // and kostenarten.cpp): four tabs, the cost lines in Kalk, cost, rent,
    // profit.
    platform::controls::Gitter* Maßtabelle = nullptr;
    QPushButton* Command33 = nullptr;   // "Bearbeiten"
    QPushButton* Command32 = nullptr;   // "OK"
    QPushButton* Command28 = nullptr;   // "Abbrechen"
    // 0 to 26 the fields of the cost tabs, 27 to 31 those of the calculator.
    QLineEdit* Text47[32] = {};
    // The captions that change at run time (8, 12, 13, 17, 41, 43).
    QLabel* Label25[44] = {};
    QPushButton* Command34[4] = {};     // the tab buttons
    QGroupBox* Frame12[4] = {};         // the tabs
    QPushButton* Command35[4] = {};     // "Übernehmen" of each tab
    QPushButton* Command40[3] = {};     // "lxb", "bxh", "lxh"
    QLineEdit* Text46 = nullptr;        // "Kosten"
    QLineEdit* Text45 = nullptr;        // "Mietpreis"
    QPushButton* Command22 = nullptr;   // "OK"
    QPushButton* Command25 = nullptr;   // "Abbrechen"
    void Command21_Click(int index);
    void Command32_Click();
    void Command28_Click();
    void Command33_Click();
    void Maßtabelle_Click();
    void Label11_Click(int index);
    void Einsätzeholen();
    // The purchase cost of one item: all items' prices over the live count.
    double Anschaffungskosten(long artikelID, std::int16_t anzahl);
    void KalkulationAktuell(long artikelID, int herkunftID);
    void Command34_Click(int index);
    void Command35_Click(int index);
    void Command40_Click(int index);
    void Text47_Change(int index);
    void Text45_Change();
    void Text46_Change();
    void Command22_Click();
    void Command25_Click();
    void LagerkostenRechnen();
    void Wartungskostenausrechnen();
    void SonstigesRechnen();

    QGroupBox* Frame7 = nullptr;        // "Preisliste drucken"
    QGroupBox* Frame6 = nullptr;        // "Meldung"
    QProgressBar* ProgressBar1 = nullptr;

    // --- price, stock and insurance lists ---------------------------------------
    // (listenrahmen.cpp, preisliste_drucken.cpp, bestandsliste.cpp, versicherungsliste.cpp)
    QCheckBox* Check3 = nullptr;        // "Artikel" of Frame7
    QCheckBox* Check5 = nullptr;        // "Systeme" of Frame7
    QPushButton* Command15 = nullptr;   // "OK" of Frame7
    QPushButton* Command16 = nullptr;   // "Abbrechen" of Frame7
    // The page margin of the stock list and the price list, in millimetres.
    float Seitenrand = 0;
    void PreislisteDrucken_Click();
    void PreislisteErstellen_Click();
    void Command15_Click();
    void Command16_Click();
    void Preiszeile(const QString& hersteller, const QString& typ, const QString& beschreibung, const QString& preis);
    void Kombizeile(const QString& name, const QString& beschreibung, const QString& preis);
    void DateiDruckeBestandsliste_Click();
    void Besttab(const QString& t1, const QString& t2, const QString& t3, const QString& t4, float zeile);
    void SeitenwechselBestandsliste(float zeile);
    void DateiDruckeVersicherungsliste_Click();

    // --- frame, menus and ways out ------------------------------------------------
    void menutod();
    void menuwach();
    void Timer1_Timer();
    void ArtikelAnWeitereDaten();
    void ArtikelAnWeitereDaten2();
    void DateiSchließen_Click();
    void DateiKalkulation_Click();
    void AnsichtTabellenansicht_Click();
    void MnuBestandsanalyse_Click();
    void AnsichtLagerverwaltung_Click();
    void MNUWeitereArtikeldaten_Click();
    void Option2_Click(int index);
    void Text1_Change();
    void Text13_Change();
    void Text14_Change();
    void Text20_Change();
    void Text30_Change();
    void Text23_Change();

    // --- article groups -------------------------------------------------------------
    void Combo1aktuell();
    void Artikelgruppe_Click();
    void Combo1_Click();
    void ArtikelgruppeNeu_Click();
    void ArtikelgruppeUmbenennen_Click();
    void ArtikelgruppeLöschen_Click();
    void Command1_Click();
    void Command2_Click();

    // --- the rental article -----------------------------------------------------
    void Combo2aktuell();
    void Combo2_Click();
    void ArtikelAnzeigeDarstellung();
    void ArtikelEingabeDarstellung();
    void ArtikelClear();
    void BestandsanzeigeAktuell();
    void Artikel_Click();
    void ArtikelNeu_Click();
    void Artikelkopieren_Click();
    void ArtikelÄndern_Click();
    void Command3_Click();
    void Command4_Click();
    // The article's boxes as the save compares them, by column.
    QHash<QString, QString> artikelGezeigt() const;
    // Shows the article's columns, as `gespeichert` gives them.
    void artikelfelderZeigen(const std::function<platform::db::Wert(const QString&)>& gespeichert);

    // --- deletion, links, search, label table -----------------------------------
    void ArtikelLöschen_Click();
    void ArtikelLinksAnzeigen_Click();
    void ArtikelLinksNeu_Click();
    void ArtikelSuchen_Click();
    void ArtikelBarcodeTabelle_Click();

    // --- item wizard ---------------------------------------------------------------
    void BestandZugang_Click();
    void Command6_Click();
    void Command5_Click();
    void Eingabedarstellung();
    void Datenübergabe();
    void Command7_Click();
    void Command9_Click();
    void Command8_Click();
    void Command10_Click();
    void Command13_Click();
    void Command14_Click();
    void Command11_Click();
    void Command12_Click();

    // --- items, device search, reactivation -------------------------------------
    void List3_Click();
    void Bestand_Click();
    void BestandÄnderungen_Click();
    void BestandLinksAnzeigen_Click();
    void BestandLinksNeu_Click();
    void BestandGerätSuchen_Click();
    void BestandInventur_Click();
    void Reaktivieren_Click();
    void Command29_Click();

    // --- kit articles and their kits (kombis_systeme/kombinationen.cpp) ----------
    // True while an existing kit article (system) is changed, false while a
    // new one is entered.
    bool KombiÄnderung = false;
    bool SystemÄnderung = false;
    void Combo14_Click();
    void comb_Click();
    void KombiAnzeigeDarstellung();
    void KombiEingabeDarstellung();
    void Kombiclear();
    void KombiArtikel_Click();
    void KombiArtikelNeu_Click();
    void KombiArtikelÄndern_Click();
    void Command17_Click();
    void Command18_Click();
    void KombiartikelLöschen_Click();
    void KombiartikelLinksNeu_Click();
    void KombiartikelLinksAnzeigen_Click();
    void Kombiartikelsuchen_Click();
    void List1_Click();
    void Gitter1_Click();
    void Kombi_Click();
    void KombiNeu_Click();
    void KombiLöschen_Click();
    void Command23_Click(int index);
    void KombiLinksNeu_Click();
    void KombiLinksAnzeigen_Click();
    void Command30_Click();
    // The kit article chosen in comb, the kit chosen in List1; 0 for none.
    long kombiartikelID() const;
    long kombiID() const;
    // The link window of the kit article or kit `id` under link kind `art`:
    // creating a link (write right needed) or listing them; nothing without
    // a chosen record.
    void kombiLinksÖffnen(bool erstellen, std::int16_t art, long id);

    // --- systems and their contents (kombis_systeme/systeme.cpp) ------------------
    void SystemeAktuell();
    void Systemeclear();
    void SystemAnzeigeDarstellung();
    void SystemEingabeDarstellung();
    void Combo5_Click();
    void SystemNeu_Click();
    void SystemÄndern_Click();
    void SystemLöschen_Click();
    void Command20_Click();
    void Command19_Click();
    void Command39_Click(int index);
    void Zubehör_Click(int index);
    void Zubehörholen(long zeile, long artikel, int art, std::int16_t anzahl);
    long systemID() const;
    // The message when the entry chosen in the list of this kind (1 rental
    // article, 2 kit article, 3 system) no longer names the live row `id`
    // under the name shown; empty while it does. Asked under the write lock.
    QString nichtMehrGezeigt(int art, long id) const;
    // Reads the list of that kind again after such a refusal.
    void listeNeuLesen(int art);

    // --- accessories and offers (zubehoer.cpp, angebote.cpp) ------------------------
    void ZubehörAktuell(long id, int art);
    void Combo4aktuell();
    void Combo4_Click();
    void AuswahlTabelle_Click();
    void Command26_Click();
    void Command24_Click();
    void Command27_Click();
    // Whether a candidate of the accessory frame is selected.
    bool zubehörKandidatGewählt() const { return zubehörKandidat_ >= 2; }
    void Grid1Aktuell(long id, int art);
    void Grid1_Click(int index);
    void Command36_Click();
    void Command37_Click();
    void Command38_Click();

    // The id of the article chosen in Combo2, of the group chosen in Combo1
    // (0 when none is chosen), and their display texts (first 39 characters).
    long artikelID() const;
    long gruppenID() const;
    QString artikelname() const;
    QString gruppenname() const;
    // Their whole names as the lists show them: what a write names as the
    // identity of the row it holds.
    QString artikelnameGanz() const;
    QString gruppennameGanz() const;
    // The inventory number chosen in List3; 0 when none is chosen.
    long inventarNr() const;

    // True while an inline frame or the entry mode of a panel is open.
    bool eingabeOffen() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aufbauen();
    void menüsAufbauen();
    void artikelpanelAufbauen(QWidget* fläche);
    void kombipanelAufbauen(QWidget* fläche);
    void systempanelAufbauen(QWidget* fläche);
    void rahmenAufbauen(QWidget* fläche);
    void listenrahmenAufbauen();
    void listenVerbinden();
    // The progress frame of the lists: shown centred (pending events
    // processed once), the bar empty with its maximum; a step that never
    // passes the maximum; hidden.
    void fortschrittZeigen();
    void fortschrittBeginnen(int maximum);
    void fortschrittSchritt();
    void fortschrittVerbergen();
    void preislisteArtikel();
    void preislisteSysteme();
    void gitterEinrichten();
    void verbinden();

    // The fourteen boxes of the article record.
    QList<QWidget*> artikelfelder() const;
    // What the menu lock disables: the menus, and the lists, grids and buttons.
    QList<QMenu*> gesperrteMenüs() const;
    QList<QWidget*> gesperrteSteuerelemente() const;
    // The entry mode of the article panel for a new article (empty) or a copy.
    void artikeleingabeÖffnen(bool leer);

    // Takes the staff member working in the window: the logged-in one, else
    // the one chosen in this window before, else asks. False when nobody is
    // chosen (the menus are unlocked then).
    bool bearbeiterBestimmen();
    // The write right of the stock, with its message.
    bool schreibrecht() const;

    // Opens an inline frame centred over the window with its default (Enter)
    // and cancel (Esc) button.
    void rahmenÖffnen(QGroupBox* rahmen, QPushButton* standard, QPushButton* abbruch);
    void rahmenSchließen(QGroupBox* rahmen);
    void knöpfeSetzen(QPushButton* standard, QPushButton* abbruch);

    // Asks before an open entry or frame is discarded; true to go on.
    bool verlassenErlaubt();
    // Releases this workstation's locks of the window's tables.
    void eigeneSperrenFreigeben();
    // Narrows the window to the article panel, or gives it four fifths of the
    // screen again.
    void nurArtikelpanel(bool schmal);
    void löschinfoSchließen();

    void gruppeSpeichern();
    void gerätSuchen();
    // The refusal of the first barcode (up to piece `position`) that names
    // another item or another new piece; empty when there is none.
    // `position` becomes the refused piece.
    QString barcodeFehler(int& position);
    // The same with its message; false when refused.
    bool barcodesPrüfen(int position);
    void zugangSpeichern();
    // Inside the save's transaction: the new pieces of the article.
    void neueTeileSchreiben();
    // A barcode refused at the save: told, and back to the piece.
    void barcodeAbgelehnt(const QString& fehler, int position);
    // What the item entry was opened for, kept until it closes: the article
    // and its group, and in a change the item (0 for new pieces). The save
    // writes to them, whatever the lists show by then.
    long zugangArtikel_ = 0;
    // The article's rent as read when the entry began: the save writes its
    // rent only while it still holds that (or already the rent written).
    platform::db::Wert zugangPreisGelesen_;
    // The stack height as the storage tab read it when it opened.
    platform::db::Wert stapelhöheGelesen_;
    // The storage area and the yearly cost of the store as the storage tab
    // read them (Null: no settings row).
    platform::db::Wert flächeGelesen_;
    platform::db::Wert lagerkostenGelesen_;
    // What their boxes showed then.
    QString flächeGezeigt_;
    QString lagerkostenGezeigt_;
    long long flächeID_ = 0;  // their settings row (0: none)
    // The storage settings the storage tab's save writes: the boxes typed
    // into since the tab read them (both while there was no settings row).
    QList<QPair<QString, platform::db::Wert>> lagerflächeGeändert() const;
    // Inside the take-over's transaction: those, each compared with the
    // value read. Refused, `stand` holds both as stored now.
    [[nodiscard]] data::Schreibausgang lagerflächeSpeichern(QHash<QString, platform::db::Wert>& stand);
    // The cost frame's edit of the article's depreciation period and cost
    // per day of use, from the frame's opening until it closes.
    std::optional<data::Satzbearbeitung> kostenBearbeitung_;
    void kostenGelesenZeigen();
    // The change of the article, from "Ändern" until the entry closes, and
    // what each of its boxes showed when the article was read: only the
    // columns whose box shows something else are written.
    std::optional<data::Satzbearbeitung> artikelBearbeitung_;
    QHash<QString, QString> artikelGezeigt_;
    long zugangGruppe_ = 0;
    long zugangTeil_ = 0;
    // The change of one item, from "Änderungen" until its entry closes, and
    // what the entry's boxes gave when the item was read: a box left as it
    // was is not written.
    std::optional<data::Satzbearbeitung> teilBearbeitung_;
    QHash<QString, platform::db::Wert> teilGezeigt_;
    // Shows the item as its change read it (and takes what the boxes give).
    void teilGelesenZeigen();
    // What the change of slot 1 writes into the item's columns.
    data::Feldwerte teilwerte() const;
    // Inside the save's transaction: the changed columns of the item, each
    // compared with the value read.
    data::Schreibausgang teilÄnderungSchreiben();
    // The change refused: told, and the entry shows the item as stored now.
    void teilNichtGeschrieben(data::Schreibausgang ausgang);

    // The kit and system halves' connections and their state at load.
    void kombiVerbinden();
    void kombiLaden();
    void systemVerbinden();
    long kombiÄnderungID_ = 0;         // the kit article an open change entry stores
    // The change of a kit article, from "Ändern" until the entry closes, and
    // what each of its boxes showed when the record was read: only the
    // columns whose box shows something else are saved.
    std::optional<data::Satzbearbeitung> kombiBearbeitung_;
    QHash<QString, QString> kombiGezeigt_;
    void kombiGelesenZeigen();
    long systemÄnderungID_ = 0;        // the system an open change entry stores
    // The change of a system, from "Ändern" until the entry closes, and what
    // its boxes showed when the record was read.
    std::optional<data::Satzbearbeitung> systemBearbeitung_;
    QHash<QString, QString> systemGezeigt_;
    void systemGelesenZeigen();

    // The accessory frame opened from a line of an owner's accessory grid
    // (0 article, 1 kit article); the offer frame of the offer buttons 0 to 2.
    void zubehörrahmenAusZeile(int index);
    void zubehörrahmenNeu(int index);
    void zubehörVerbinden();
    // The accessory frame's selected candidate row (-1 none), and the owner
    // and line it opened for.
    int zubehörKandidat_ = -1;
    long zubehörBesitzer_ = 0;
    int zubehörBesitzerArt_ = 0;
    long zubehörZeileID_ = 0;
    // The change of that line, from the frame's opening until it closes.
    std::optional<data::Satzbearbeitung> zubehörBearbeitung_;
    // The line the frame changes, held for its owner.
    data::GehalteneZeile gehalteneZubehörzeile() const;
    void angebotsrahmenÖffnen(int index);
    void angebotVerbinden();
    // The offer the frame opened (0 for a new one), its item and kind.
    long angebotID_ = 0;
    long angebotArtikel_ = 0;
    int angebotArt_ = 0;
    // The offer the frame opened, held for its item.
    data::GehalteneZeile gehaltenesAngebot(long id) const;
    // The change of the offer, until the frame closes, and what its controls
    // showed when the offer was read.
    std::optional<data::Satzbearbeitung> angebotBearbeitung_;
    QHash<QString, QString> angebotGezeigt_;
    void angebotGelesenZeigen();

    // The calculator and the cost frame: their controls, their connections,
    // and the storing of a cost tab's inputs inside the taking-over.
    void rechnerKostenAufbauen();
    void rechnerKostenVerbinden();
    // Inside the take-over's transaction, for tabs 2 and 3: their columns
    // changed since the tab read them, each compared with the value read.
    [[nodiscard]] data::Schreibausgang kostentabSpeichern(int index, long artikel);
    // The maintenance and other-cost amounts of the article as tabs 2 and 3
    // read them (none: no row stored), and what their boxes showed then.
    std::optional<data::Satzbearbeitung> kostentabGelesen_[2];
    QHash<QString, QString> kostentabGezeigt_[2];
    // Reads tab 2's or 3's row anew (and takes what its boxes show).
    void kostentabLesen(int index, long artikel);
    void kostentabGezeigtMerken(int index);
    // After a tab's take-over: what it stored is what it holds as read now.
    void kostentabGespeichert(int index, long artikel);

    bool verlassenBestätigt_ = false;  // a way out has asked already
    long stationenGruppe_ = 0;         // the group a new save handed to Stationen
};

// The stock window, created and loaded on first use.
Bestandserfassung* bestandsfenster();

// Registers the windows of the stock area: the stock window, the stations
// window and the write-off note (also declared in loeschinfo.h).
void registrieren();

} // namespace stock
