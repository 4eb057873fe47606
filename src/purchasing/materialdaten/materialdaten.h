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
#include "platform/db/wert.h"
// moc reads no further than this window's own members: the edit helper's
// names are not ASCII.
#ifndef Q_MOC_RUN
#include "data/satzbearbeitung.h"
#endif

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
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
    QLabel* Label6 = nullptr;                      // the supplier's address
    QLabel* Label7 = nullptr;                      // its contact details
    QLabel* Label10 = nullptr;                     // "Preise nach Abnahmemenge:"
    platform::controls::Gitter* Grid1 = nullptr;   // the supplier's tiers
    QGroupBox* Frame7 = nullptr;                   // "Bestellung bearbeiten"
    QLineEdit* Text4 = nullptr;                    // basket quantity in pieces
    platform::controls::Beschriftung* Label26 = nullptr;
    QLabel* Label15 = nullptr;                     // the quantity in the article's unit
    platform::controls::Gitter* Grid3 = nullptr;   // price comparison
    QPushButton* Command11 = nullptr;              // "In Einkaufskorb"
    platform::controls::Gitter* Grid2 = nullptr;   // the basket
    QPushButton* Command12 = nullptr;              // "Löschen"
    QPushButton* Command9 = nullptr;               // "Bestellung drucken"
    QGroupBox* Frame8 = nullptr;                   // supplier choice for ordering
    QListWidget* List2 = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* Command10 = nullptr;              // "OK"
    QPushButton* Command13 = nullptr;              // "Abbrechen"

    // --- running orders ---------------------------------------------------------------
    QGroupBox* Frame9_1 = nullptr;                 // "Laufende Bestellungen"
    QListWidget* List3 = nullptr;                  // suppliers
    QListWidget* List4 = nullptr;                  // order dates
    platform::controls::Gitter* Grid4 = nullptr;   // ordered articles
    QRadioButton* Option1 = nullptr;               // "nur aktuelle Bestellungen anzeigen"
    QRadioButton* Option2 = nullptr;               // "alle Bestellungen anzeigen"
    QPushButton* Command14 = nullptr;              // "&Markieren"
    QPushButton* Command19 = nullptr;              // "Markierung &entfernen"
    QPushButton* Command17 = nullptr;              // "&Alle markieren"
    QPushButton* Command18 = nullptr;              // "A&lle Markierungen entfernen"
    QPushButton* Command16 = nullptr;              // "Markierte &stornieren"
    QPushButton* Command15 = nullptr;              // "Abbrechen"
    QGroupBox* Frame10 = nullptr;                  // "Stornierungsoptionen"
    QCheckBox* Check1 = nullptr;                   // "in Datenbank als storniert vermerken"
    QCheckBox* Check2 = nullptr;                   // "Storno drucken"
    QLineEdit* Text5 = nullptr;                    // "Anmerkung"
    QPushButton* Command20 = nullptr;              // "OK"
    QPushButton* Command21 = nullptr;              // "Abbrechen"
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

    // --- offer panel "Angebot erfassen" ---------------------------------------------
    QGroupBox* Frame6 = nullptr;
    QComboBox* Combo4 = nullptr;                   // supplier
    // 0 pieces per packing unit, 1 minimum in pieces, 2 price, 3 order
    // number, 4 source, 5 price of a packing unit, 6 quantity of a packing
    // unit, 7 supplier's name of the article, 8 minimum in the unit.
    QLineEdit* Text3[9] = {};
    QLabel* Label11[6] = {};                       // unit labels
    platform::controls::Datumsfeld* DTPicker1 = nullptr;  // "aktualisiert am:"
    QPushButton* Command7 = nullptr;               // "OK"
    QPushButton* Command5 = nullptr;               // "&Übernehmen"
    QPushButton* Command6 = nullptr;               // "&Löschen"
    QPushButton* Command8 = nullptr;               // "Abbrechen"
    std::int32_t AktuelleAngebotID = 0;            // the tier chosen in the grid
    std::int32_t angebotsLieferant_ = 0;           // and the supplier whose tiers the grid listed
    // The change of that tier: its lock and its fields as read when it was chosen.
    std::optional<data::Satzbearbeitung> angebotsbearbeitung_;

    // --- price list: supplier choice and stepping --------------------------------------
    QGroupBox* Frame14 = nullptr;
    QComboBox* Combo2 = nullptr;
    QRadioButton* Option3[2] = {};                 // "Bestellnummer", "Artikel"
    QPushButton* Command29 = nullptr;              // "OK"
    QGroupBox* Frame15 = nullptr;
    QLabel* Label31 = nullptr;                     // supplier
    QLabel* Label32 = nullptr;                     // " 3 von 12"
    QLabel* Label33 = nullptr;                     // article
    QLabel* Label38 = nullptr;                     // order number
    QLabel* Label40 = nullptr;                     // ab
    QLineEdit* Text8 = nullptr;                    // price
    QLineEdit* Text9 = nullptr;                    // source
    platform::controls::Datumsfeld* DTPicker2 = nullptr;
    QLabel* Label44 = nullptr;                     // AngebotID of the entry shown
    QPushButton* Command32 = nullptr;              // "vorheriger "
    QPushButton* Command31 = nullptr;              // "nächster"
    QPushButton* Command30 = nullptr;              // "Abbrechen"
    struct Korrektur {
        QString Bestellnummer;
        std::int32_t ArtikelID = 0;
        std::int32_t AngebotID = 0;
        QString Artikel;
        int ab = 0;
        double Preis = 0;
        // Price, date and source as the list read them: a step writes only over these.
        platform::db::Wert gelesenerPreis, gelesenesDatum, geleseneQuelle;
    };
    QList<Korrektur> Korrekturliste;
    int Korrekturanzahl = 0;
    int Korrekturposition = 0;
    std::int32_t korrekturLieferant_ = 0;          // the supplier whose tiers are stepped through

    // --- sale price and calculation defaults ------------------------------------------
    QGroupBox* Frame12 = nullptr;                  // "Verkaufspreis festlegen"
    platform::controls::Gitter* Grid5 = nullptr;
    QLineEdit* Text7 = nullptr;                    // "Verkaufspreis"
    QPushButton* Command25 = nullptr;              // "OK"
    QPushButton* Command26 = nullptr;              // "Abbrechen"
    std::int32_t vkArtikel_ = 0;                   // the article the sale-price panel was opened for
    QString vkName_;                               // and its name as the window showed it
    QGroupBox* Frame11 = nullptr;                  // "Kalkulationsvorgaben"
    QLineEdit* Text6[2] = {};                      // markup, discount on used items
    QPushButton* Command24 = nullptr;              // "OK"
    QPushButton* Command23 = nullptr;              // "Abbrechen"
    // The change of the defaults: their fields as read when the panel opened.
    std::optional<data::Satzbearbeitung> vorgabenbearbeitung_;
    // The defaults panel shows them as their change read them.
    void vorgabenZeigen();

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

    void List1aktuell();
    void List1_Click();
    void AngebotNeu_Click();
    void Angeboteingabe();
    void Grid1_Click(int zeile);
    void Text3_KeyUp(int index);
    void AngebotAusrechnen(int index);
    bool angebotSpeichern();
    // The change of the chosen tier through its edit; true when it stored.
    bool angebotÄndern(const data::Feldwerte& felder, std::int32_t lieferant, const QString& lieferantEintrag);
    // The panel shows the chosen tier as its edit read it.
    void angebotZeigen();
    // Whether the article the offer panel was opened for is still live under its name shown.
    bool artikelWieGezeigt(std::int32_t artikel);
    // Tells a save of a tier refused for its article or supplier, and shows what stands now.
    void angebotAbgelehnt(const QString& text, bool artikelWeg, bool lieferantWeg);
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command6_Click();

    void EinkaufNeuePreislist_Click();
    void Combo2_Click();
    void Command29_Click();
    void PreislisteEingeben();
    void Command31_Click();
    void Command32_Click();
    void Command30_Click();

    void Text4_Change();
    void Grid3_Click();
    void Command11_Click();
    void EinkaufskorbAktuell();
    void Grid2_Click();
    void Command12_Click();
    void Command9_Click();
    void DruckeBestellungDrucken_Click();
    void List2_Click();
    void Command10_Click();
    void Command13_Click();
    void DruckeBestellungEntwerfen_Click();

    void BestellungÜbersicht_Click();
    void List3_Click();
    void List4aktuell();
    void List4_Click();
    void Grid4Aktuell();
    void Grid4_Click();
    void Command14_Click();
    void Command19_Click();
    void Command17_Click();
    void Command18_Click();
    void Command16_Click();
    void Command20_Click();
    void Command21_Click();
    void Command15_Click();
    void DruckeStornoEntwerfen_Click();

    void Command22_Click();
    void Command25_Click();
    void Command26_Click();
    void OptionenKalkulationsvorgaben_Click();
    void Command24_Click();
    void Command23_Click();
    // --- stock account, correction and ledger print -------------------------------
    QGroupBox* Frame13 = nullptr;                  // "Bestandskonto"
    platform::controls::Gitter* Kontotabelle = nullptr;
    QPushButton* Command27 = nullptr;              // "&Bestandskorrektur"
    QPushButton* Command28 = nullptr;              // "Abbrechen"
    QGroupBox* Frame16 = nullptr;                  // "Bestandskorrekturbuchung"
    // 0 Einkaufspreis, 1 to 3 Länge, Breite, Höhe, 4 Bestand; their captions
    // and the unit labels of the dimensions.
    QLineEdit* Text10[5] = {};
    QLabel* Kontobeschriftung[5] = {};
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
    void angeboteAufbauen(QWidget* fläche);
    void angeboteVerbinden();
    void preiseAufbauen(QWidget* fläche);
    void preiseVerbinden();
    void gitterEinrichten();
    double mengenfaktor() const;   // units of the article's unit in one piece, as displayed
    bool korrekturSpeichern();
    void kontoZeigen(std::int32_t artikel);  // the account panel with the article's rows of the year
    void korrekturlisteLesen(std::int32_t lieferant);
    bool preisfilter(QObject* objekt, QEvent* e);
    bool preisfilterFelder(QObject* objekt, QEvent* e);
    void bestellungAufbauen(QWidget* fläche);
    void bestellungVerbinden();
    bool bestellfilter(QObject* objekt, QEvent* e);
    void bestellgitterEinrichten();
    // Opens the print designer on a design of this window, then unloads it.
    void entwerfen(int druckNr, int entwurfID);
    // Writes a state into the order row unless it was cancelled meanwhile.
    void bestellstatusSetzen(std::int32_t bestellID, int wert);

    // The AngeboteEinkauf right at level 3, with its message.
    bool schreibrecht();
    bool eintragWählen(QComboBox* combo, std::int32_t id);
    void dimensionszeilen(int bis);   // shows the rows 0 to bis - 1 of the dimensions
    void artikelpanelSchließen();
    void einheitenFüllen(bool nachName);
    void gruppenFüllen(QComboBox* combo);
    // The free row a new article takes: a deleted one that nothing names, or 0.
    std::int32_t freieArtikelzeile();

    std::int32_t geänderterArtikel_ = 0;      // the article the change panel was opened for
    // and its change: its lock and its fields as read when the panel opened
    std::optional<data::Satzbearbeitung> artikelbearbeitung_;
    // The article panel shows the article as its change read it.
    void artikelZeigen();
    // The change of that article through its change; true when it stored.
    bool artikelÄndern(const data::Feldwerte& felder, const std::function<bool()>& gruppeDa);
    std::int32_t angebotsArtikel_ = 0;        // the article the offer panel was opened for
    QString angebotsArtikelname_;             // and its name as the window showed it
    // The article the stock account was opened for; its correction books for
    // it, whichever article the window shows meanwhile.
    std::int32_t kontoArtikel_ = 0;
    std::int32_t gespeicherterArtikel_ = 0;   // the row the last save wrote
    std::int32_t gespeicherteGruppe_ = 0;     // and the group it stored there
};

} // namespace purchasing
