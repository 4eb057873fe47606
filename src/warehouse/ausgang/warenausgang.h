#pragma once
// The goods-out window: the current order's material leaves the warehouse.
// It shows what the order still needs (Grid1), what has been issued (Grid3)
// and each vehicle's load (Grid5), books every issue through one procedure
// (WarenAusgangBuchen) that checks it first and then writes it in one
// transaction, takes scanned barcodes in Text1, raises the input guard
// (Frame9) when a check fails, and keeps the order's vehicles and receivers.
// The window works on the order it was opened for (the order window's
// current order when it loaded), whatever order the order window shows
// later; opened for another order, it is made anew (auftragsfenster.h). It
// holds no record locks.
#include "data/geloeschte_zeilen.h"
#include "platform/controls/fenster.h"
#include "warehouse/auftragsfenster.h"

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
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

struct Rücknahmeergebnis;
struct Packstück;

// What became of an issue.
enum class Buchungsergebnis {
    nichts,     // quantity 0: nothing checked, nothing shown
    gebucht,    // every write committed
    abgelehnt,  // refused with a message box, or the user said No, or a write failed (shown)
    wächter,    // refused with the guard panel
};

class Warenausgang : public platform::controls::Fenster {
public:
    Warenausgang();

    // Form variables.
    std::int32_t BuchenderMitarbeiter = 0;
    // The order the window was opened for, taken when it loads.
    std::int32_t auftragNr() const { return auftrag_.AuftragNr; }
    bool Korrekturmodus = false;
    std::int16_t BestandInsgesamt = 0;
    std::int16_t MengeVerfügbar = 0;
    std::int16_t MengeInContainern = 0;
    std::int16_t MengeUnterwegs = 0;
    std::int16_t GebuchterBedarf = 0;
    std::int16_t EingegebeneAnzahl = 0;
    std::int16_t Wartungsprüfung = 0;
    std::int32_t ZielContainerID = 0;
    std::int32_t AktuellerContainerID = 0;
    std::int32_t ErsteSichtbareZeile = 0;

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchließen = nullptr;        // "&Schließen" F4
    QAction* DateiAuftragserfassung = nullptr;// "&Auftragserfassung" F3
    QAction* DateiKalkulation = nullptr;      // "&Kalkulation" F9
    QAction* DateiContainer = nullptr;        // "&Container bearbeiten"
    QMenu* Drucke = nullptr;                  // "D&rucken"

    QGroupBox* Frame13 = nullptr;  // "erforderliches Material"
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame14 = nullptr;  // "bereits fertig"
    platform::controls::Gitter* Grid3 = nullptr;
    QLabel* Label59 = nullptr;     // "Ladungen"
    platform::controls::Gitter* Grid5 = nullptr;

    QGroupBox* Frame15 = nullptr;
    QLabel* Label2 = nullptr;      // "Eingabe Barcode"
    QLineEdit* Text1 = nullptr;    // scan box
    QPushButton* Command27 = nullptr; // "Alles ausgeben"

    QGroupBox* Frame4 = nullptr;   // "Container ausgeben"
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QPushButton* Command13 = nullptr; // "&Container ausgeben"
    QGroupBox* Frame6 = nullptr;   // "Ausgeben in Container"
    QListWidget* List4 = nullptr;
    QListWidget* List5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command29 = nullptr; // "Auswahl zurücksetzen"

    QGroupBox* Frame7 = nullptr;   // "Verladen in Fahrzeug"
    QListWidget* List7 = nullptr;
    QPushButton* Command14 = nullptr; // "&Fahrzeug hinzufügen"
    QGroupBox* Frame12 = nullptr;  // "Angenommen von:"
    QListWidget* List8 = nullptr;
    QPushButton* Command24 = nullptr; // "&Mitarbeiter hinzufügen"
    QGroupBox* Frame18 = nullptr;  // "System ausgeben"
    QListWidget* List9 = nullptr;
    QPushButton* Command5 = nullptr;  // "Ausgeben"

    // Quantity panel; its mode ("1" issue, "2" correct, "3" take out of a
    // container) stands in the frame's property "Tag". Its labels Label7,
    // Label10 and Label43 hold the current article of the last scan or
    // click: article, kind, supplier.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label53 = nullptr;     // the task
    QLabel* Label3 = nullptr;      // "Artikel:"
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;      // "Anzahl:"
    QLineEdit* Text2 = nullptr;
    QLabel* Label6 = nullptr;      // "ArtikelID:"
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;      // "HerkunfttID:"
    QLabel* Label10 = nullptr;
    QLabel* Label44 = nullptr;     // "LieferantID"
    QLabel* Label43 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Abbrechen"
    QPushButton* Command7 = nullptr;  // "&Alle zurück an Lager"

    // Container-choice panel: a shortage covered from a container.
    QGroupBox* Frame10 = nullptr;
    platform::controls::Gitter* Grid2 = nullptr;
    QLabel* Label11 = nullptr;     // "am Lager vorhanden:"
    QLabel* Label27 = nullptr;
    QLabel* Label12 = nullptr;     // "gewünschte Anzahl:"
    QLabel* Label24 = nullptr;
    QLabel* Label28 = nullptr;     // "Entnahme aus Lager:"
    QLabel* Label29 = nullptr;
    QLabel* Label25 = nullptr;     // the instruction
    QLabel* Label30 = nullptr;     // the chosen container
    QLabel* Label57 = nullptr;
    QLineEdit* Text6 = nullptr;    // taken from the container
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;     // "insgesamt"
    QLabel* Label14 = nullptr;     // "es fehlen dann noch"
    QLabel* Label13 = nullptr;
    QPushButton* Command3 = nullptr;  // "&Containerinhalt anzeigen"
    QPushButton* Command15 = nullptr; // "Ok"
    QPushButton* Command16 = nullptr; // "Abbrechen"

    // Take-back panel: issued items back by their numbers or barcodes, or
    // items out of a container; its mode is the text of Label56.
    QGroupBox* Frame3 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label37 = nullptr;     // "Auswahl Barcode"
    QListWidget* List1 = nullptr;
    QLabel* Label17 = nullptr;     // "Eingabe Barcode"
    QLineEdit* Text5 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label38 = nullptr;     // "Überzahl:"
    QLabel* Label39 = nullptr;
    QLabel* Label65 = nullptr;     // article
    QLabel* Label67 = nullptr;     // kind
    QPushButton* Command12 = nullptr; // "OK"
    QPushButton* Command10 = nullptr; // "Abbrechen"

    // Surplus panel: what a container holds beyond the order's demand.
    QGroupBox* Frame2 = nullptr;   // "Überzahl !"
    QLabel* Label55 = nullptr;
    QLabel* Label31 = nullptr;     // "Artikel:"
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;     // "Barcode:"
    QLabel* Label36 = nullptr;
    platform::controls::Gitter* Grid4 = nullptr;
    QGroupBox* Frame17 = nullptr;  // "Bearbeitungsmodus wählen"
    QRadioButton* Option2[2] = {};
    QLabel* Label16 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command4 = nullptr;  // "Abbrechen"

    // Guard panel.
    QGroupBox* Frame9 = nullptr;   // "Der Eingabewächter hat einen Fehler entdeckt!"
    QLabel* FehlNr = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label23 = nullptr;
    QRadioButton* Option1[8] = {};  // 3 to 7
    QPushButton* Command18 = nullptr; // "OK"
    QPushButton* Command17 = nullptr; // "Abbrechen"

    // Vehicle panel.
    QGroupBox* Frame8 = nullptr;
    QLabel* Label52 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command19 = nullptr; // "OK"
    QPushButton* Command20 = nullptr; // "Abbrechen"
    QPushButton* Command21 = nullptr; // "&Löschen"

    // --- delivery notes, document designs, sale of rental items ---------------------
    // Menu "D&rucken".
    QMenu* DruckeLieferschein = nullptr;               // "&Lieferschein"
    QAction* DruckeEditierenLieferschein = nullptr;    // "&Drucken"
    QAction* DruckenRückgängig = nullptr;              // "&Rückgängig"
    QAction* DruckeEditieren = nullptr;                // "&Editieren"
    QMenu* DruckeVersandpapier = nullptr;              // "&Versandpapier"
    QAction* VersandpapierDrucken = nullptr;           // "&Drucken": no action
    QAction* VersandpapierEditieren = nullptr;         // "&Editieren"
    QMenu* DruckeZollpapier = nullptr;                 // "&Zollpapier"
    QAction* ZollpapierDrucken = nullptr;              // "&Drucken": no action
    QAction* ZollpapiereEditieren = nullptr;           // "&Editieren" F7
    // Printed-notes panel.
    QGroupBox* Frame11 = nullptr;      // "gedruckte Lieferscheine"
    QLabel* Label47 = nullptr;
    QListWidget* List6 = nullptr;      // one entry per printed note, "dd.mm.yyyy hh:mm:ss"
    QPushButton* Command22 = nullptr;  // "Abbrechen"
    QPushButton* Command23 = nullptr;  // "gewählten rückgängig"
    QPushButton* Command28 = nullptr;  // "Alle rückgängig"
    // Inventory-number panel: items of a rental article sold to the customer.
    QGroupBox* Frame16 = nullptr;      // "Auswahl nach Inventarnummern erforderlich"
    QLabel* Label61 = nullptr;
    QLabel* Label63 = nullptr;         // "verfügbar"
    QLabel* Label64 = nullptr;         // "gewählt"
    QListWidget* Inventarnummerntabelle = nullptr;
    QListWidget* gewählteNummernTabelle = nullptr;
    platform::controls::Gitter* Grid6 = nullptr;  // "erforderlich", "gewählt", "Rest"
    QPushButton* Command26 = nullptr;  // "OK"
    QPushButton* Command25 = nullptr;  // "Abbrechen"
    // What the demand grid's click does for a sale position once it has
    // closed off the window and set Label7 (the rental article) and Text2
    // (the quantity required): centres and shows Frame16 and fills it.
    void Frame16Zeigen();
    void Inventarnummernzeigen();
    void Grid6aktuell();
    void Inventarnummerntabelle_Click();
    void gewählteNummernTabelle_DblClick();
    void Command25_Click();
    void Command26_Click();
    void DruckeEditierenLieferschein_Click();
    void DruckenRückgängig_Click();
    void DruckeEditieren_Click();
    void VersandpapierEditieren_Click();
    void ZollpapiereEditieren_Click();
    void List6_Click();
    void Command22_Click();
    void Command23_Click();
    void Command28_Click();
    // The printed notes of the current order: their times as List6 shows them.
    QStringList gedruckteLieferscheine();
    void List6Füllen(const QStringList& zeiten);
    // Opens the designer on a design of goods out.
    void entwurfÖffnen(std::int32_t druckNr, std::int32_t entwurfID);
    // The vehicle and the receiver chosen in List7 and List8 (0: none), and
    // the receiver's name as a document prints it.
    std::int32_t gewähltesFahrzeug() const;
    std::int32_t gewählterAbholer() const;
    QString Abholer() const;
    // --------------------------------------------------------------------------------

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Procedures shared by the window's parts.
    void Grid1Aktuell();
    Buchungsergebnis WarenAusgangBuchen(std::int32_t InventarNr, std::int32_t ArtikelID, std::int16_t HerkunftID,
                                        std::int16_t& Anzahl, std::int32_t AuftragID, std::int32_t ContainerID,
                                        std::int32_t LieferantID);
    void Fehler(std::int16_t nummer);
    void menutod();
    void menuwach();
    void AchtungSound();
    void List7Aktuell();
    QString Fahrzeugname(std::int32_t fahrzeugID);
    void hinzubuchen(std::int16_t anzahl);
    // Adds surplus material to the order through the calculation window;
    // this window stays open. With a supplier the position is his sub-hire offer.
    void ArtikelHinzuBuchen(std::int32_t& ArtikelID, std::int16_t& HerkunftID, std::int32_t& LieferantID, std::int16_t& Anzahl);

    // What of the current order's issue rows a take-back names: the rows
    // that match every value given; at most `Menge` of them (all that is out
    // without it).
    struct Rücknahme {
        std::optional<std::int32_t> ArtikelID;
        std::optional<std::int16_t> HerkunftID;
        std::optional<std::int32_t> LieferantID;
        std::optional<std::int32_t> InventarNr;
        std::optional<std::int32_t> ContainerID;
        std::optional<long long> Menge;
        // Also out of a container that is out on the order as a whole (a
        // correction packs its rebooking into it again).
        bool ganzAusgegebenAuspacken = false;
    };
    // The one take-back of goods out, inside the caller's transaction: what
    // came back at goods in stays booked; of the rest, the rows are lowered or
    // deleted, the issue movements lowered, the material unpacked from the
    // container it went out in (not from one out on the order as a whole),
    // items freed from the order, a sold item given its rental article back,
    // sub-hired stock the order no longer needs freed, the loading list
    // released when nothing is out any more, and the sale ledger of sale
    // material set to what stays issued. Sale material needs the booking over
    // the yearly file (Ausgabeablehnung otherwise). Failures go to the caller.
    void zurück(const Rücknahme& was, warehouse::Rücknahmeergebnis& ergebnis);
    // One take-back transaction with `schreiben`'s writes (over the yearly
    // file when `verkaufsmaterial`): the stock table rebuilt when a sold item
    // came back, committed, the sale ledger restored on a failure; refusals
    // and failures shown after the rollback. True when it was committed.
    bool zurückBuchen(bool verkaufsmaterial, const std::function<void(warehouse::Rücknahmeergebnis&)>& schreiben);
    // Shows and fills the surplus panel for the container.
    void ContainerTabelle(std::int32_t ContainerID);
    // Opens the container-choice panel for the article of the shown guard.
    void ContainerwahlÖffnen();
    // The correction of what the order has issued of the article, kind and
    // supplier to `menge` in all (the quantity panel's mode "2", and the
    // guard's options after a correction). `gesehen` is what the order had
    // issued in all when the user read it: what another workstation issued
    // or took back since stays, the user's change is applied as a change.
    // The order was invoiced already: whether the user still wants material
    // added to it (asked; true when it was not invoiced).
    bool trotzRechnungHinzubuchen();
    // Makes this window's order the order window's current one again before
    // the calculation opens on it; false when the order window refused.
    bool eigenenAuftragZeigen();
    void korrekturBuchen(std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant, std::int16_t menge, long long gesehen);
    // The issued count the correction panel showed when it opened.
    long long korrekturGesehen_ = 0;

    // Event handlers.
    void Grid1_Click();
    void Command1_Click();
    void Command2_Click();
    void Grid2_Click();
    void Text6_KeyUp();
    void Command15_Click();
    void Command16_Click();
    void Command3_Click();
    void Grid4_Click();
    void Text3_KeyPress(int& taste);
    void Command4_Click();
    void Grid3_Click();
    void List1_Click();
    void List1_DblClick();
    void Text5_KeyPress(int& taste);
    void Command12_Click();
    void Command10_Click();
    void Command7_Click();
    void Text1_KeyPress(int& taste);
    void Command17_Click();
    void Command18_Click();
    void Command27_Click();
    void Command14_Click();
    void List7_Click();
    void List7_DblClick();
    void List8_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void Command24_Click();
    void DateiSchließen_Click();
    void DateiAuftragserfassung_Click();
    void DateiKalkulation_Click();
    void DateiContainer_Click();
    void Timer1_Timer();

    // --- containers and systems --------------------------------------------------------
    // Marks the current order's dispatch rows of the article as issued (for
    // sub-hired material the rows of the supplier's offer). Inside the
    // caller's transaction.
    void inLadelisteSperren(std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t LieferantID);
    // Refills the type lists of the container issue and packing panels and
    // empties both number lists.
    void ContainerAktuell();
    // Issues the whole container with its contents for the current order,
    // after its checks, in one transaction.
    void Containerausgeben(std::int32_t& containerID);
    // The container issue's checks before its transaction, the contents read
    // into `inhalt`; false when one refused (shown).
    bool containerVorabPrüfen(std::int32_t c, std::int32_t auftrag, QList<warehouse::Packstück>& inhalt);
    // A refused container issue: the warning sound, the message (the guard's
    // box or a plain one), the window's controls again and an empty scan box.
    void containerAbgelehnt(const QString& text, bool wächter);
    // A scanned container's own item: issues that container.
    void ContainerBuchen(std::int32_t& inventarNr);
    // True when the container is out on the current order (an issue row of
    // the order names it with more issued than returned).
    bool isContainermöglich(std::int32_t& containerID);
    void List2_Click();
    void List3_Click();
    void List3_DblClick();
    void Command13_Click();
    void List5_Click();
    void List4_Click();
    void Text7_KeyPress(int& taste);
    void Command29_Click();
    void List9_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void rasterEinrichten();
    // The layout of the container-choice and surplus grids.
    void panelRasterEinrichten();
    // The figures and the article of the check that raised the shown guard:
    // its options act on these, whatever was booked since.
    struct Wächterfall {
        std::int32_t artikel = 0;
        std::int16_t herkunft = 0;
        std::int32_t lieferant = 0;
        std::int16_t verfügbar = 0;
        std::int16_t bedarf = 0;
        std::int16_t eingegeben = 0;
        QString scan;
        // Raised by a correction: its figures are those after the undo, and
        // what had come back (zurück) stays counted.
        bool korrektur = false;
        std::int16_t zurück = 0;
        long long gesehen = 0;  // the issued count its figures start from
    } wächterfall_;
    // The system position whose rows the system issue is booking (0: none).
    std::int32_t systemposition_ = 0;
    // The vehicle panel's own mode: the vehicle being renamed, 0 for a new one.
    std::int32_t bearbeitetesFahrzeug_ = 0;
    std::int32_t fahrzeugAuftrag_ = 0;  // the order the renamed vehicle was listed for
    bool fahrzeugBearbeiten_ = false;
    data::GehalteneZeile gehaltenesFahrzeug() const;
    void fahrzeugFehler(const platform::db::DbFehler& f);

    // One issue as the booking checks it and then writes it.
    struct Ausgabe {
        std::int32_t inventarNr = 0;
        std::int32_t artikel = 0;
        std::int16_t herkunft = 0;
        std::int16_t anzahl = 0;
        std::int32_t container = 0;
        std::int32_t lieferant = 0;
        // What the checks found and the user agreed to.
        std::int32_t kombi = 0;
        bool übernahme = false;
        std::int32_t abgebenderAuftrag = 0;
        std::int32_t fahrzeug = 0;
        std::int32_t abholer = 0;
        // The item comes out of its container with the issue.
        bool ausContainer = false;
        // The container is the window's packing target: packed into only
        // while it is still as the user chose it (packziel_).
        bool packziel = false;
        // What the caller's own writes free before this issue is written
        // (a correction undoes the order's issue, the container choice takes
        // material out of a container): that much more demand and stock.
        std::int16_t freierBedarf = 0;
        std::int16_t freierBestand = 0;
    };
    // The checks, with their boxes, questions and guards; nothing is written
    // and no transaction is open. gebucht: the issue may be written.
    Buchungsergebnis ausgabePrüfen(Ausgabe& a);
    // The writes of the issue inside the caller's transaction, after the
    // checks again under the write lock; shows nothing. A refusal throws
    // Ausgabeablehnung, a failure DbFehler. Gives the quantity the sub-hired
    // stock did not cover (0 for own stock).
    std::int16_t ausgabeSchreiben(const Ausgabe& a);
    // Two of those writes: the packing into the target container, and the
    // storage place "Auftrag n" of the `rest` items or kits that went out.
    void inContainerPacken(const Ausgabe& a, const QDateTime& jetzt);
    void lagerorteSetzen(const Ausgabe& a, std::int32_t auftrag, std::int16_t rest);
    // Commits the transaction; when that fails, a sale withdrawal the
    // writes booked in the yearly file is taken back.
    void ausgabeBestätigen(platform::db::Transaktion& t);
    struct Verkaufsbuchung {
        QString datei;
        std::int32_t artikel = 0;
        QString text;
        long long vorher = 0;
    };
    std::optional<Verkaufsbuchung> verkauf_;
    // The booking runs over the yearly file's connection (sale material).
    bool überJahresdatei_ = false;
    // While it lives, the program's database connection is `v` (the yearly
    // file's, with the main file attached), so that every statement of a
    // booking runs in v's transaction; the main connection is back afterwards.
    class Überverbindung {
    public:
        Überverbindung(platform::db::Verbindung* v, bool& schalter);
        ~Überverbindung();
        Überverbindung(const Überverbindung&) = delete;
        Überverbindung& operator=(const Überverbindung&) = delete;

    private:
        platform::db::Verbindung* v_;
        bool& schalter_;
    };
    // Sale material (kind 22): the current year's file with the main file
    // attached, for one transaction over both; nothing for other kinds.
    static std::optional<platform::db::Verbindung> jahresverbindung(std::int16_t herkunft);
    // The barcode of the scan being booked: its label's mark is written with
    // the booking (scanMarkeSchreiben, inside its transaction).
    QString scanMarke_;
    void scanMarkeSchreiben();
    // Takes that withdrawal back after the main transaction went back.
    void verkaufZurück();
    // A refusal or failure of the writes, shown after the rollback.
    void ausgabeAbgelehnt(const QString& text);
    void buchungsfehler(const platform::db::DbFehler& f);
    // What the take-back panel Frame3 does with the item chosen; set with
    // the panel's caption Label56 when it opens.
    enum class Rücknahmeart { keine, korrektur, entnahme, ausgabe };
    Rücknahmeart rücknahme_ = Rücknahmeart::keine;
    // The four things the take-back panel does with the item `nr` chosen.
    void ausContainerEntnehmen(std::int32_t nr);
    void ausContainerAusgeben(std::int32_t nr);
    void containerZurück(std::int32_t nr);
    void gerätZurück(std::int32_t nr);
    // The guard's option takes the item out of its container: the booking
    // deletes the item's container rows with its other writes.
    bool ausContainerNehmen_ = false;
    // The order the window was made for (auftragVon, taken in Form_Load):
    // every booking, list and document of the window is of this order. What
    // else it needs of the order (the customer, the end date) it reads as
    // the order stands (auftragsstand).
    struct {
        std::int32_t AuftragNr = 0;
    } auftrag_;
    // The packing target as it was when the user chose it: the case's own
    // item and where the case was (its order; 0 at home, as the surplus
    // panel shows it). packzielMerken() reads it for ZielContainerID;
    // packzielPrüfen() checks it under the write lock and gives the refusal.
    struct Packziel {
        std::int32_t id = 0;
        std::int32_t inventarNr = 0;
        std::int32_t auftrag = 0;
    } packziel_;
    void packzielMerken();
    // True for a packing target (container > 0), its state held for the check.
    bool packzielHalten(std::int32_t container);
    std::optional<QString> packzielPrüfen(std::int32_t container) const;
    bool packzielVerworfen_ = false;  // refused under the lock: the choice goes after the rollback
    // The surplus panel's container is the packing target only while the
    // panel shows it. The target chosen in the packing panel before it
    // opened, as it was held then: back when the panel closes, if the
    // packing panel still shows it chosen.
    struct {
        std::int32_t id = 0;
        Packziel gehalten;
    } packzielVorÜberzahl_;
    // Hides the surplus panel and gives the packing target back.
    void überzahlSchließen();
};

// Registers the windows of the warehouse area.
void registrieren();

} // namespace warehouse
