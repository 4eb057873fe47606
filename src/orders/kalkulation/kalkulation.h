#pragma once
// The calculation window: the positions of the current order by area, with
// billed days, discounts, subtotals and the order's totals; the entry frame
// of a position (Frame1), the transport frame (Frame6), the naming of areas
// (Frame13) and the flat total price (Frame10).
//
// The window works on the order that the order window holds: each activation
// copies its header from the current-order accessor, and every query about the
// order uses the number in the header label AuftragNr. Every change of the
// positions, of the order shown or of the display options ends in Tabelle,
// which rebuilds the grid and all totals from the database; nothing here
// caches positions or sums.
//
// Booking an entry, deleting and editing a stored position and the global
// changes belong to the booking half of this window; they work on the same
// controls.
#include "core/aktueller_auftrag.h"
#include "platform/controls/fenster.h"

#include <QDateTime>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace data {
class Satzbearbeitung;
}

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace orders {

// A text box whose typed characters, released keys and focus changes reach
// the window's handlers. The key press handler gets the typed character's
// code (Backspace 8, Enter 13; keys without a character, Delete and the
// arrows, do not reach it) and may swallow it (0) or type another instead.
class Eingabefeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    std::function<void(int&)> tastendruck;
    std::function<void()> tasteLos;      // any key released in the box
    std::function<void()> fokusVerloren;
    bool markierenBeiFokus = false;      // the whole text is selected when the box gets the focus

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class Kalkulation : public platform::controls::Fenster {
public:
    Kalkulation();
    ~Kalkulation() override;

    // --- window variables shared with the booking half -------------------------
    // The DetaillID of the position opened for change (text of grid column 9).
    QString AktuelleDetaillID;
    QString& BearbeiteteDetaillID = AktuelleDetaillID;
    // The grid's top row at the last click into it; Tabelle scrolls back to it.
    int GemerkteTopRow = 0;
    int& ObersteZeile = GemerkteTopRow;

    // --- menus ----------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchließen = nullptr;          // "&Auftragserfassung" F9
    QAction* DateiZurSchaltzentrale = nullptr;  // "&Schließen" F4
    QAction* DateiWarenausgang = nullptr;       // "&Warenausgang" F3
    QMenu* Bearbeiten = nullptr;
    QAction* BearbeitenBestand = nullptr;
    QAction* BearbeitenPreisliste = nullptr;
    QAction* BearbeitenUrlaubstermine = nullptr;
    QAction* BearbeitenFahrzeuge = nullptr;
    QMenu* Hinzufügen = nullptr;
    QMenu* HinzufügenBestand = nullptr;
    QAction* HinzufügenBestandArtikel = nullptr;
    QAction* HinzufügenBestandKombination = nullptr;
    QAction* HinzufügenBestandSystem = nullptr;
    QMenu* HinzufügenProjekt = nullptr;
    QAction* HinzufügenProjektMaterial = nullptr;
    QAction* HinzufügenProjektPersonal = nullptr;
    QAction* HinzufügenPreisliste = nullptr;
    QAction* HinzufügenPersonal = nullptr;
    QAction* HinzufügenTransportkosten = nullptr;
    QAction* HinzufügenManuell = nullptr;
    QAction* HinzufügenVerkauf = nullptr;
    QMenu* Ansicht = nullptr;
    QAction* AnsichtLadeliste = nullptr;
    QAction* AnsichtPersonal = nullptr;

    // --- order header, display options ------------------------------------------
    QGroupBox* Frame18 = nullptr;
    platform::controls::Beschriftung* AuftragNr = nullptr;
    QLabel* Kunde = nullptr;
    QLabel* Ort = nullptr;
    QLabel* vonDatum = nullptr;
    QLabel* bisDatum = nullptr;
    QLabel* Tage = nullptr;
    QLabel* Titel = nullptr;
    QGroupBox* Frame17 = nullptr;
    QCheckBox* Check4 = nullptr;           // "Inhaltsangaben"
    QRadioButton* Option1[2] = {};         // "Artikelkurzbezeichnungen", "Rechnungstexte"

    // --- positions and totals ---------------------------------------------------
    QGroupBox* Frame19 = nullptr;
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame16 = nullptr;
    QLabel* Label79 = nullptr;             // volume
    QLabel* Label78 = nullptr;             // weight
    QGroupBox* Frame3 = nullptr;
    QLabel* Label28 = nullptr;             // cost
    QLabel* Label29 = nullptr;             // profit
    QGroupBox* Frame2 = nullptr;
    QLabel* Label30 = nullptr;             // net
    QLabel* Label31 = nullptr;             // VAT
    QLabel* Label32 = nullptr;             // end amount

    // --- flat total price -------------------------------------------------------
    QGroupBox* Frame10 = nullptr;
    Eingabefeld* Text29 = nullptr;         // net
    QLabel* Label55 = nullptr;             // VAT
    Eingabefeld* Text30 = nullptr;         // end amount
    QPushButton* Command8 = nullptr;       // "&Speichern"

    // --- entry frame ------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    QLabel* Herkunft = nullptr;            // hidden: kind of the position entered
    QLabel* FehlerLabel = nullptr;         // hidden: "1" when the booking refused
    QGroupBox* Frame22 = nullptr;          // "Artikel"
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    Eingabefeld* Text27 = nullptr;         // designation of a manual line
    Eingabefeld* Text5 = nullptr;          // count
    QLabel* Label13 = nullptr;             // "Anzahl"
    Eingabefeld* Text28 = nullptr;         // billed days
    QLabel* Label33 = nullptr;             // "Tage"
    QGroupBox* Frame23 = nullptr;          // "Kalkulation"
    Eingabefeld* Text6 = nullptr;          // price per piece
    Eingabefeld* Text7 = nullptr;          // cost per piece
    Eingabefeld* Text9 = nullptr;          // discount %
    Eingabefeld* Text13 = nullptr;         // discount amount
    QLabel* Label36 = nullptr;             // price less discount
    QGroupBox* Frame24 = nullptr;          // "Rechnungstext"
    QPlainTextEdit* Text8 = nullptr;
    Eingabefeld* Text34 = nullptr;         // position number
    QGroupBox* Frame4 = nullptr;           // "Zeitraum"
    Eingabefeld* Text1 = nullptr;          // billing from date, time, to date, time
    Eingabefeld* Text3 = nullptr;
    Eingabefeld* Text2 = nullptr;
    Eingabefeld* Text4 = nullptr;
    Eingabefeld* Text41 = nullptr;         // dispatch from date, time, to date, time
    Eingabefeld* Text39 = nullptr;
    Eingabefeld* Text40 = nullptr;
    Eingabefeld* Text38 = nullptr;
    QPushButton* Command18 = nullptr;      // ">" and "<" of the dispatch from date
    QPushButton* Command20 = nullptr;
    QPushButton* Command19 = nullptr;      // ">" and "<" of the dispatch to date
    QPushButton* Command21 = nullptr;
    QGroupBox* Frame26[1] = {};            // "Umsatzsteuer"
    QComboBox* Combo8 = nullptr;           // VAT; its index is the tax code
    QGroupBox* Frame14 = nullptr;          // "Zuordnung zu Bereichen"
    QComboBox* Combo4 = nullptr;
    QCheckBox* Check2 = nullptr;           // "Alle Bereiche anzeigen"
    QPushButton* Command11 = nullptr;      // "&Bereich Ändern / Löschen"
    QPushButton* Command14 = nullptr;      // "&Neuen Bereich erstellen"
    QGroupBox* Frame25 = nullptr;          // search
    Eingabefeld* Text37 = nullptr;
    platform::controls::Gitter* Ergebnislste = nullptr;
    QLabel* Label68[4] = {};
    QGroupBox* Frame5 = nullptr;           // "Auswahl aus Optionen"
    platform::controls::Gitter* Grid2 = nullptr;
    platform::controls::Gitter* Grid4 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label26 = nullptr;
    QPushButton* Command7 = nullptr;       // "OK"
    QPushButton* Command3 = nullptr;       // "Abbrechen"
    QPushButton* Command2 = nullptr;       // "&Löschen"
    QPushButton* Command1 = nullptr;       // "Übe&rnehmen"

    // --- transport frame --------------------------------------------------------
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame27 = nullptr;
    QComboBox* Combo6 = nullptr;           // VAT
    QGroupBox* Frame15 = nullptr;
    QComboBox* Combo5 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command17 = nullptr;
    QGroupBox* Frame20 = nullptr;
    platform::controls::Gitter* Grid3 = nullptr;
    QGroupBox* Frame8 = nullptr;           // "Preis"
    Eingabefeld* Text16 = nullptr;         // discount %

    // --- naming an area ---------------------------------------------------------
    QGroupBox* Frame13 = nullptr;
    QLabel* Label64 = nullptr;
    Eingabefeld* Text33 = nullptr;
    QPushButton* Command12 = nullptr;      // "OK"
    QPushButton* Command13 = nullptr;      // "Abbrechen"
    QPushButton* Command15 = nullptr;      // "&Löschen"

    // --- frames of the booking half ---------------------------------------------
    QGroupBox* Frame11 = nullptr;          // "Globale Änderungen"
    QGroupBox* Korrekturbuchungen = nullptr;
    platform::controls::Gitter* EarlyReturn = nullptr;

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- operations -------------------------------------------------------------
    void menutod();
    void menuwach();
    void rahmenSchließen(QWidget* rahmen);
    // Rebuilds the positions grid with its subtotals and the order's totals.
    void Tabelle();
    // Refills both area lists (no selection afterwards).
    void Combo4aktuell();
    // True when every undeleted position of the order is at the standard
    // rate; otherwise removes a flat price (unless another workstation holds
    // the order) and gives false.
    bool istPauschalPreiszulässig(std::int32_t auftragNr);
    // Numbers the positions in the order of the grid (invoice texts).
    void PositionenAusfüllen();
    // The availability verdict of the current order into panel 2.
    void Fehl();

    // The dispatch period of a position, from its first dispatch row; no
    // value for a position without one.
    static std::optional<QDateTime> GetDispvonDatum(std::int32_t detaillID);
    static std::optional<QDateTime> GetDispbisDatum(std::int32_t detaillID);
    // "dd.mm.yyyy", a tab, "dd.mm.yyyy".
    static std::optional<QString> GetDispTime(std::int32_t detaillID);
    // The billed days of a rental of this many days by the rental scale; no
    // value when no step applies.
    static std::optional<double> getberechneteTage(long miettage);

    // --- entry frame ------------------------------------------------------------
    void Hinzufügen_Click();
    void HinzufügenBestandArtikel_Click();
    void HinzufügenBestandKombination_Click();
    void HinzufügenBestandSystem_Click();
    void HinzufügenManuell_Click();
    void HinzufügenPersonal_Click();
    void HinzufügenPreisliste_Click();
    void HinzufügenVerkauf_Click();
    void Frame1Clear();
    void linkeAuswahlClear();
    void Command1_Click();
    void Command3_Click();
    void Command7_Click();
    void Rabattberechnung();
    void Rabattholen();

    // --- handlers ---------------------------------------------------------------
    void AuftragNr_Change();
    void Option1_Click(int index);
    void Check4_Click();
    void Timer1_Timer();
    void Grid1_Click(int zeile, int spalte);
    void DateiSchließen_Click();
    void DateiZurSchaltzentrale_Click();
    void DateiWarenausgang_Click();
    void BearbeitenBestand_Click();
    void BearbeitenPreisliste_Click();
    void BearbeitenUrlaubstermine_Click();
    void BearbeitenFahrzeuge_Click();
    void AnsichtLadeliste_Click();
    void AnsichtPersonal_Click();

    void Text1_Change();
    void Text2_Change();
    void Tagesknopf_Click(Eingabefeld* feld, int tage);  // Command18 to Command21
    void Text5_KeyUp();
    void Text13_KeyUp();
    void Text27_KeyPress();

    void Check2_Click();
    void Check3_Click();
    void Combo5_Click(int index);
    void Command11_Click();
    void Command14_Click();
    void Command16_Click();
    void Command17_Click();
    void Text33_Change();
    void Command12_Click();
    void Command13_Click();
    void Command15_Click();

    void Text29_KeyPress(int& taste);
    void Text30_KeyPress(int& taste);
    void Text29_LostFocus();
    void Text30_LostFocus();
    void Command8_Click();

    // --- booking, changing and deleting positions ---------------------------------
    // The DetaillID of the position a booking has just written.
    std::int32_t GespeicherteDetaillID = 0;
    // Books the entry; FehlerLabel then reads "1" when it refused, else "0".
    // Staff booked elsewhere or on vacation refuse (after their message).
    bool PersonalVerfügbarkeitPrüfen();
    // The refusal text for the staff member of the entry, when booked elsewhere
    // or on vacation in its period; throws DbFehler. No message of its own.
    std::optional<QString> personalKonfliktDerEingabe();
    // Offers the required accessories of the rental or kit article just
    // booked in the accessory window, when that window exists.
    void ZubehörAnbieten(std::int32_t gespeicherteDetaillID);
    // A click into the positions grid: a heading prepares the global change,
    // a position row opens the position for change (under its row lock).
    void Grid1_PositionKlick(int zeile, int spalte);
    void Command2_Click();                 // "&Löschen"

    // The global change of positions (Frame11).
    QLabel* Label34 = nullptr;             // names the value; tells the change to make
    Eingabefeld* Text31 = nullptr;         // a number
    platform::controls::Datumsfeld* Datumsfeld1 = nullptr;
    QLabel* Label56 = nullptr;             // "Uhrzeit"
    Eingabefeld* Text32 = nullptr;         // a time of day
    QPushButton* Command24 = nullptr;      // ">"
    QPushButton* Command25 = nullptr;      // "<"
    QGroupBox* Frame12 = nullptr;          // "Anwenden für"
    QCheckBox* Check1[5] = {};             // price list, material, transport, staff, manual
    QPushButton* Command9 = nullptr;       // "OK"
    QPushButton* Command10 = nullptr;      // "Abbrechen"
    void Kopfzeile_Click(int spalte);
    void Command9_Click();
    void Command10_Click();
    void Command24_Click();
    void Command25_Click();

private:
    // The booking of Command1_Click in its three steps: the checks of the
    // entry in their order, the values of the position row, and the one
    // transaction that writes it. A step that refuses has shown why and set
    // FehlerLabel to "1"; the booking stops there.
    struct Buchungseingabe;
    struct Buchungszeitraum;
    struct Positionsartikel;
    struct Positionszeile;
    std::optional<Buchungseingabe> buchungPrüfen();
    std::optional<Buchungszeitraum> zeitraumPrüfen();
    std::optional<std::int16_t> anzahlPrüfen(const Buchungseingabe& e);
    std::optional<Positionsartikel> positionsartikel(const Buchungseingabe& e);
    std::optional<Positionszeile> positionszeile(const Buchungseingabe& e);
    // The position row (the one opened for change, else a deleted row taken
    // over, else a new one) with its dispatch rows; true when committed.
    bool positionSchreiben(const Buchungseingabe& e, const Positionszeile& zeile);
    // A refused entry: the message, the focus to the box at fault, FehlerLabel "1".
    std::nullopt_t eingabeAblehnen(const QString& text, QWidget* fokus);

    void buchungshälfteEinrichten();
    void globalAufbauen();
    // Frees the row lock of the position opened for change (every way out of the frame).
    void positionFreigeben();
    void positionEinrichten(int herkunft, std::int32_t artikelID, const QString& artikel);
    void auswahlEinrichten(int herkunft, std::int32_t artikelID, const QString& artikel);
    void angebotEinrichten(std::int32_t angebotID);
    void optionenNeu(std::int32_t id, int herkunft);
    std::int32_t gesperrteDetaillID_ = 0;  // the position whose row lock this window holds
    int geklickteSpalte_ = -1;
    std::int32_t angebotID_ = 0;           // the offer a changed sub-hire position keeps
    QString angebotText_;
    std::int32_t projektID_ = 0;           // the project chosen for a project position

public:

    // --- choice lists, candidates, options, search ---------------------------------
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    // The candidates of the rental article (1), kit (2) or system (3) into
    // erfArtikel, the figures of an article, and the option grid from them.
    void Kandidatenaufbau(std::int32_t id, int herkunft);
    // The option grid Grid2 from erfArtikel; for the chosen article or kit
    // also price, cost and invoice text of the entry.
    void Tabelle2();
    void Grid2_Click();
    // Key code (Enter 13) and shift state of a key released in the search field.
    void Text37_KeyUp(int taste, int umschalt);
    void Ergebnislste_Click();
    // The four stock figures of a rental article (1) or kit article (2) in
    // the billing period of the entry.
    void Bestandszahlen(std::int32_t id, int herkunft);
    // Computes the project chosen in the hit list (project entries); unset: nothing.
    std::function<void(std::int32_t)> Projektwahl;

private:
    void auswahlVerbinden();
    void sucheVerbinden();
    void kandidatenSchreiben(std::int32_t id, int herkunft);
    int optionenArt_ = 0;  // the kind the option grid was filled for: what Combo2 lists
    // The invoice text the option grid put into the entry, with the order's
    // language it was taken in and its article: a booking of that very text
    // checks under the lock that the order is still in that language.
    struct Textwahl {
        std::int32_t sprache = 0;
        std::int32_t artikel = 0;
        QString text;
    };
    std::optional<Textwahl> textwahl_;
    // The rental article's invoice text in a language (0 German; none: a
    // German text that is Null leaves the box). Throws DbFehler.
    std::optional<QString> rechnungstextDesArtikels(std::int32_t artikel, std::int32_t sprache);
    // The order's language as stored now: held, and the text chosen put in it.
    void rechnungstextInSprache(std::int32_t sprache);

public:
    // --- project positions (entry frame) and transport costs (Frame6) ------------
    void HinzufügenProjektMaterial_Click();
    void HinzufügenProjektPersonal_Click();
    // Material (kind 29) or hours (kind 30) of project p into the entry frame.
    void Projektberechnung(std::int32_t projektNr);

    QLabel* Label44 = nullptr;             // description of the chosen vehicle
    QGroupBox* Frame7 = nullptr;           // "Zeitraum"
    Eingabefeld* Text14 = nullptr;         // from date, time, to date, time
    Eingabefeld* Text11 = nullptr;
    Eingabefeld* Text12 = nullptr;
    Eingabefeld* Text10 = nullptr;
    Eingabefeld* Text36 = nullptr;         // days of the period
    Eingabefeld* Text22 = nullptr;         // distance (km)
    Eingabefeld* Text17 = nullptr;         // price per km
    Eingabefeld* Text21 = nullptr;         // route price
    Eingabefeld* Text20 = nullptr;         // daily price
    Eingabefeld* Text19 = nullptr;         // total price
    Eingabefeld* Text15 = nullptr;         // discount amount
    QLabel* Label42 = nullptr;             // price after discount
    QGroupBox* Frame9 = nullptr;           // "Kosten"
    Eingabefeld* Text18 = nullptr;         // cost per km
    Eingabefeld* Text24 = nullptr;         // route cost
    Eingabefeld* Text25 = nullptr;         // daily cost
    Eingabefeld* Text26 = nullptr;         // total cost
    QGroupBox* Frame21 = nullptr;          // "Rechnungstext"
    Eingabefeld* Text23 = nullptr;
    Eingabefeld* Text35 = nullptr;         // position number
    QPushButton* Command6 = nullptr;       // "OK"
    QPushButton* Command5 = nullptr;       // "&Löschen"
    QPushButton* Command4 = nullptr;       // "Abbrechen"

    void HinzufügenTransportkosten_Click();
    // Opens the stored transport position for change.
    void TransportÄndern(std::int32_t detaillID);
    void Grid3_Click();
    void Fahrtberechnung();
    void Text12_Change();
    void Text14_Change();
    void Command6_Click();
    void Command5_Click();
    void Command4_Click();

private:
    void transportAufbauen();
    void transportVerbinden();
    void projektVerbinden();
    void projektÖffnen(const QString& herkunft, const QString& titel);
    void projektMaterial(std::int32_t projektNr);
    void projektStunden(std::int32_t projektNr);
    void fahrzeugeLaden();
    void transportTageNeu();
    // The stored position's message when it is gone; then the frame closes.
    void transportVerschwunden();
    // The edit of the stored transport the frame is open for (none for a new
    // trip): it holds the position's lock from the opening to the closing.
    std::unique_ptr<data::Satzbearbeitung> transportBearbeitung_;
    // Fills the frame from the position as the edit read it.
    void transportZeigen();
    void transportBeenden();
    // While a stored transport is changed: its total price and cost stay
    // until a vehicle is chosen or a per-km or daily amount is typed.
    bool transportSummenBehalten_ = false;
    // The venue's distance (one way) the frame put into the distance box;
    // none when it had none to offer.
    std::optional<double> transportAnfahrt_;
    void anfahrtEintragen(double km);
    // True while the distance box holds that distance and it prices the trip:
    // the store then checks the order's venue and its distance under the lock.
    bool anfahrtVomSaal() const;
    struct Saalstand {
        std::int32_t saalNr = 0;
        QString name;
        double anfahrt = 0;
    };
    // Under the write lock: the calculation's order still there and, where
    // the distance is its venue's, still at that venue and distance. A
    // refusal's message; `saal` receives the venue as stored when it moved.
    std::optional<QString> transportAuftragPrüfen(bool vomSaal, std::optional<Saalstand>& saal);
    // Tells a refusal of that check; a venue that moved is shown and prices the trip.
    void transportAbgelehnt(const QString& text, const std::optional<Saalstand>& saal);

public:
    // --- material back before the end of its dispatch period (Korrekturbuchungen) ---
    QLabel* Label80 = nullptr;             // the frame's note
    QPushButton* Command23 = nullptr;      // "OK": taking the focus builds the list
    QPushButton* Command22 = nullptr;      // "Abbrechen"
    // Shows the window, centres the frame over it and gives its OK button the
    // focus, which builds the list (the goods-in window's "&Anpassen").
    void KorrekturbuchungenÖffnen();
    // The list of the current order's issued material that came back before
    // the end day of its dispatch row; menus and positions grid locked after.
    void Command23_GotFocus();
    // Toggles the marks of columns 5 to 7 (a heading: the whole column).
    void EarlyReturn_Click(int zeile, int spalte);
    void Command22_Click();

private:
    void korrekturAufbauen();
    bool okFokusVerlassen_ = false;        // OK lost the focus to another window

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    void aufbauen();
    void menüsAufbauen();
    void gitterEinrichten();
    void verbinden();
    void eingabeVerbinden();
    void bereicheVerbinden();
    void pauschalVerbinden();

    // Shows the window of that name (when it exists) and unloads this one.
    void wechseln(const QString& name, const std::function<void(platform::controls::Fenster*)>& danach = {});
    // The opening steps of every new entry: kind, lock, new mode, reset.
    void eingabeÖffnen(const QString& herkunft, const QString& titel);
    bool eingabeOffen() const;
    void berechneteTageNeu();
    void nettoZuBrutto();
    void bruttoZuNetto();
    bool pauschalTaste();
    void namensrahmenÖffnen(bool umbenennen, QComboBox* liste, QGroupBox* aufrufer);
    // The area chosen in Combo4, when it is one of the current order (else a message).
    std::optional<long> eigenerBereich();
    std::int32_t auftragNr() const;
    // The order this window shows, as the order window held it when this
    // window became active or another window put that order into its header:
    // the window keeps it while the order window moves on.
    const core::AktuellerAuftrag& eigenerAuftrag() const;

    mutable core::AktuellerAuftrag eigenerAuftrag_;
    // The position just changed kept its accessories (some were out already).
    bool zubehörBehalten_ = false;
    bool namensrahmenUmbenennen_ = false;
    QGroupBox* namensrahmenAufrufer_ = nullptr;
};

// Registers the window by its name.
void kalkulationRegistrieren();

} // namespace orders
