#pragma once
// The order window. It is loaded once, hidden, at start-up and holds the
// current order for every order-related window: its label AuftragNr shows the
// number of the current order ("0" for none), GesamtNr its master order; what
// it shows of the order, saved or not, it keeps in core::aktuellerAuftrag.
//
// Editing: every released key locks the order for this workstation and marks
// it changed (Auftrsafe); the key preview checks the right of the field's
// area (the Tag of the text box: "1" customer, "2" venue, "3" order) and
// refuses typing into an order or a customer that another workstation holds.
// Speichern writes the marked areas in one transaction and releases the
// locks. Setting AuftragNr loads that order (AuftragNr_Change); other windows
// open an order through core::auftragÖffnen, which saves first.
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/db/wert.h"
#include "platform/db/datenbank.h"

#include <QCheckBox>
#include <QDate>
#include <QRadioButton>
#include <QList>
#include <QMap>
#include <QVariantMap>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace data {
class Satzbearbeitung;
}

namespace platform::controls {
class Datumsfeld;
class Gitter;
class Statusleiste;
}

namespace orders {

namespace intern {
struct Feldspalte;
struct Speichersatz;
}

class Auftragserfassung : public platform::controls::Fenster {
public:
    Auftragserfassung();
    ~Auftragserfassung() override;

    // --- window-level values --------------------------------------------------
    platform::controls::Beschriftung* AuftragNr = nullptr;    // number of the current order
    QLabel* GesamtNr = nullptr;                               // its master order, "0" for none
    platform::controls::Beschriftung* AbteilungID = nullptr;  // its contact person, "0" for none
    bool Geändert[3] = {false, false, false};  // 0 order header, 1 customer, 2 venue
    bool NeuerAuftrag = false;                 // the clerk frame was opened by a new order

    // --- menus ----------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchließen = nullptr;
    QMenu* DateiLinks = nullptr;
    QAction* DateiLinksAnzeigen = nullptr;
    QAction* DateiLinksNeu = nullptr;
    QAction* DEinricht = nullptr;
    QMenu* Bearbeiten = nullptr;
    QAction* Adressesuchen = nullptr;
    QAction* Saalsuche = nullptr;
    QMenu* Auftrag = nullptr;
    QAction* AuftragNeu = nullptr;
    QAction* Auftraglöschen = nullptr;
    QMenu* AuftragSuchen = nullptr;
    QAction* AuftragGehezu = nullptr;
    QAction* AuftragSuchenRechNr = nullptr;
    QAction* AuftragBereitstellen = nullptr;
    QAction* AuftragKomm = nullptr;
    QAction* AuftragLaden = nullptr;
    QMenu* Dr = nullptr;
    QMenu* NeueDrucke = nullptr;
    QMenu* DruckeStandard = nullptr;
    QMenu* Links = nullptr;
    QAction* LinkNeu = nullptr;
    QAction* LinkAnzeigen = nullptr;
    QAction* AuftragTerminverlegung = nullptr;
    QAction* Auftraglösen = nullptr;
    QAction* AuftragSachbearbeiter = nullptr;
    QMenu* Gesamtauftrag = nullptr;
    QAction* GesamtauftragNeu = nullptr;
    QAction* GesamtauftragÄndern = nullptr;
    QMenu* GesamtAuftragDrucke = nullptr;
    QAction* GesamtAuftragDruckeLadeliste = nullptr;
    QMenu* Ansicht = nullptr;
    QAction* Kal = nullptr;
    QAction* AnsichtLadeliste = nullptr;
    QAction* Kalend = nullptr;
    QAction* AnsichtÜbersicht = nullptr;
    QAction* AnsichtOffene = nullptr;
    QAction* AnsichtVerlustbeträge = nullptr;
    QAction* Systemschließen = nullptr;  // Alt+F4, the system close command

    // --- top band -------------------------------------------------------------
    QLineEdit* VTitel = nullptr;
    QComboBox* Combo3 = nullptr;        // document language
    QPushButton* Command20 = nullptr;   // "&Gesamtauftrag"

    // --- period ---------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    platform::controls::Datumsfeld* vonDatum = nullptr;
    platform::controls::Datumsfeld* bisDatum = nullptr;
    QLineEdit* vonUhrzeit = nullptr;
    QLineEdit* bisUhrzeit = nullptr;
    QLineEdit* Wochentag1 = nullptr;
    QLineEdit* Wochentag2 = nullptr;
    QLineEdit* Tage = nullptr;

    // --- customer -------------------------------------------------------------
    QGroupBox* Frame6 = nullptr;
    QLineEdit* AdressenID = nullptr;    // hidden: the customer's id
    QLineEdit* Anrede = nullptr;
    QLineEdit* AdressenSuchname = nullptr;
    QLineEdit* AdressenVorname = nullptr;
    QLineEdit* AdressenName = nullptr;
    QLineEdit* AdressenStraße = nullptr;
    QLineEdit* AdressenHausNr = nullptr;
    QLineEdit* AdressenPLZ = nullptr;
    QLineEdit* AdressenOrt = nullptr;
    QLineEdit* AdressenTelefon = nullptr;
    QLineEdit* AdressenHandy = nullptr;
    QLineEdit* AdressenFax = nullptr;
    QLineEdit* Text8 = nullptr;         // e-mail
    QLineEdit* AdressenZahlung = nullptr;
    QPlainTextEdit* AdressenText = nullptr;  // info text, hidden until "Info"
    QPushButton* Kundenauswahl = nullptr;    // "Kunden"
    QPushButton* Command4 = nullptr;         // "Ansprechpartner"
    QPushButton* AdressenTextAnzeigen = nullptr;   // "Info"
    QPushButton* AdressenTextSchließen = nullptr;  // "S&chließen"

    // --- venue ----------------------------------------------------------------
    QGroupBox* Frame13 = nullptr;
    QLineEdit* SaalNr = nullptr;        // hidden: the venue's id
    QLineEdit* Saalname = nullptr;
    QLineEdit* Straße = nullptr;
    QLineEdit* HausNr = nullptr;
    QLineEdit* PLZ = nullptr;
    QLineEdit* Ort = nullptr;
    QLineEdit* Stadtteil = nullptr;
    QLineEdit* Telefon = nullptr;
    QLineEdit* Anfahrt = nullptr;       // hidden: distance in km
    QPushButton* SaalAuswahl = nullptr; // "Au&swahlliste"

    // --- schedule, text -------------------------------------------------------
    QGroupBox* Frame14 = nullptr;
    platform::controls::Gitter* Gitter2 = nullptr;
    QPushButton* Command9 = nullptr;    // "&neuer Eintrag"
    QGroupBox* Frame3 = nullptr;        // entry of one schedule line
    QGroupBox* Frame15 = nullptr;
    QPlainTextEdit* Auftragstext = nullptr;

    // --- search and lists -----------------------------------------------------
    QGroupBox* Frame16 = nullptr;
    QPushButton* Command1 = nullptr;    // "Kalender"
    QPushButton* Command2 = nullptr;    // "Kunde"
    QPushButton* Command3 = nullptr;    // "Ort"
    QPushButton* Command28 = nullptr;   // "Tagesübersicht"
    platform::controls::Gitter* Gitter1 = nullptr;
    platform::controls::Gitter* Gitter3 = nullptr;
    QGroupBox* Frame11 = nullptr;       // day view
    platform::controls::Gitter* Grid1 = nullptr;
    QPushButton* Command29[3] = {};     // "einen Tag zurück", "einen Tag vor", "&Gehe zu Datum"
    QLabel* Label44 = nullptr;          // "angezeigtes Datum"
    platform::controls::Beschriftung* Label28 = nullptr;  // day of the day view, "dd.mm.yy"

    // --- links, prints, state, type -------------------------------------------
    QGroupBox* Frame17 = nullptr;
    QListWidget* List6[3] = {};         // 0 venue, 1 customer, 2 order
    QPushButton* Command10[8] = {};     // 0-2 "Neu" of the links, 3-7 the designed prints
    QGroupBox* Frame20 = nullptr;
    QGroupBox* Frame18 = nullptr;
    QCheckBox* Kontroll1 = nullptr;     // "Auftrag"
    QCheckBox* Angeb = nullptr;         // "Angebot"
    QCheckBox* res = nullptr;           // "Reservierung"
    QCheckBox* berech = nullptr;        // "berechnet"
    QCheckBox* Check5 = nullptr;        // "geschützt"
    QCheckBox* Check6 = nullptr;        // "storniert"
    QCheckBox* Check7 = nullptr;        // "bezahlt"
    QLabel* Label35 = nullptr;          // invoice number and date
    QGroupBox* Frame19 = nullptr;
    QRadioButton* Option1[2] = {};      // 0 "mit Service", 1 "nur Vermietung"
    QGroupBox* Frame21 = nullptr;

    // --- inline panels --------------------------------------------------------
    QGroupBox* Frame2 = nullptr;        // choice list
    QGroupBox* Frame4 = nullptr;        // open amounts
    platform::controls::Gitter* offeneRechnungen = nullptr;
    QGroupBox* Frame12 = nullptr;       // clerk
    QComboBox* Combo2 = nullptr;
    QPushButton* Command30 = nullptr;   // "OK"
    QPushButton* Command31 = nullptr;   // "Abbrechen"
    QGroupBox* Frame10 = nullptr;       // supplier choice
    QGroupBox* Frame9 = nullptr;        // message text
    QGroupBox* Frame7 = nullptr;        // master order name
    QGroupBox* Frame8 = nullptr;        // master order choice
    QGroupBox* Frame5 = nullptr;        // date shift
    QLineEdit* Text4 = nullptr;         // new start date
    QLineEdit* Text5 = nullptr;         // new start time
    QLabel* Label16 = nullptr;          // weekday of the new start
    platform::controls::Beschriftung* Label19 = nullptr;  // end date shown for the new period
    QLabel* Label18 = nullptr;          // end time shown
    QLabel* Label17 = nullptr;          // weekday of the shown end
    QCheckBox* Check1 = nullptr;        // "&Auftrag duplizieren"
    QPushButton* Command11 = nullptr;   // "OK"
    QPushButton* Command12 = nullptr;   // "Abbrechen"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- the current order ----------------------------------------------------
    // Makes the order with this number the current one, as writing it into
    // AuftragNr does (loads it even when it is shown already).
    void auftragÖffnen(long auftragNr);
    // Saves the shown order first, then opens order n; false (the shown order
    // stays) when the save refused.
    bool anderenAuftragÖffnen(long auftragNr);
    void AuftragNr_Change();

    // --- lifecycle ------------------------------------------------------------
    void menutod();
    void menuwach();
    // Leaves the order: the focused field's leave handling, the release of
    // the order locks, the save; false when the save refused (the changes
    // stay in the window with their marks).
    bool vorverlassen();
    void Timer1_Timer();
    void DateiSchließen_Click();

    // --- editing, saving, locking ---------------------------------------------
    void Auftrsafe();
    void Auftrfrei();
    // Writes the marked areas; true when nothing refused or failed (the marks
    // are cleared), false when the window keeps the changes and marks.
    [[nodiscard]] bool Speichern();
    // The steps of a save: the period checked; the header's, the customer's
    // and the venue's changed columns gathered; a refusal shown; the rows
    // as written kept as read.
    struct Speicherung;
    bool kopfdatenGültig();
    void kopfSammeln(Speicherung& sp);
    void stammSammeln(Speicherung& sp, bool kunde);
    void abgelehntZeigen(const Speicherung& sp, const intern::Speichersatz* abgelehnt);
    void gespeichertBehalten(const Speicherung& sp);
    // Any change not stored yet: a change mark, or the message typed in the open print panel.
    bool änderungenOffen() const;
    // Stores the message with the order (when it was typed), then the marked
    // areas; false when one of them refused or failed.
    [[nodiscard]] bool alleÄnderungenSpeichern();

    // --- new and deleted ------------------------------------------------------
    void AuftragNeu_Click();
    void Auftraglöschen_Click();

    // --- period ---------------------------------------------------------------
    void vonDatum_Change();
    void bisDatum_Change();
    void vonDatum_LostFocus();
    void bisDatum_LostFocus();
    void vonUhrzeit_LostFocus();
    void bisUhrzeit_LostFocus();

    // --- state flags and type -------------------------------------------------
    void Speicherflag_Click();  // Angeb, res, Kontroll1, berech, Check5
    void Check6_Click();
    void Check7_Click();
    void Option1_Click(int index);

    // --- clerk and language ---------------------------------------------------
    void AuftragSachbearbeiter_Click();
    void Command30_Click();
    void Command31_Click();
    void Combo3_Click();

    // --- navigation -----------------------------------------------------------
    void Ansicht_Click();
    void Kal_Click();
    void AuftragKomm_Click();
    void AuftragLaden_Click();
    void AuftragBereitstellen_Click();
    void AnsichtLadeliste_Click();
    void Kalend_Click();
    void AnsichtVerlustbeträge_Click();
    void AnsichtÜbersicht_Click();      // the monthly overview, nothing saved

    // --- order lists, finding an order, day view -------------------------------
    // The calendar list holds the days from 30 days before the day the window
    // was loaded to 365 days after it; every list and find opens an order
    // through anderenAuftragÖffnen, which saves the shown one first.
    void kalaufbau();
    void Command1_Click();               // "Kalender"
    void Command2_Click();               // "Kunde"
    void Command3_Click();               // "Ort"
    void Gitter1_Click();
    void Gitter3_Click();
    void AuftragGehezu_Click();
    void AuftragSuchenRechNr_Click();
    void Tagesanzeige(const QDate& tag); // rebuilds the day view for that day
    void Command28_Click();              // "Tagesübersicht"
    void Command29_Click(int index);     // a day back, a day on, the date prompt
    void Grid1_Click();
    void Label28_Change();               // a day handed over by the date prompt
    QDate angezeigterTag() const { return angezeigterTag_; }

    // --- date shift and duplication --------------------------------------------
    void AuftragTerminverlegung_Click();
    void Text4_Change();
    void Label19_Change();
    void Command11_Click();              // "OK": shift or duplicate, then the staff check
    void Command12_Click();              // "Abbrechen"

    // The write right on orders, with its message (a failing read refuses).
    bool schreibrecht();
    // The write right and the order's lock (another workstation's lock is
    // shown): may the user change the order now?
    bool änderungErlaubt();
    // Writes a new customer ("AdressenID"), venue ("SaalNr") or contact
    // person ("Ansprech") into the current order at once, under the write
    // right and the order's lock, and shows it; a new customer clears the
    // contact person. Typed customer or venue fields are saved first. False
    // when a check, that save or the write refused (nothing changed).
    [[nodiscard]] bool zuordnungSetzen(const QString& spalte, long id);

    // --- customer, contact person and venue of the order ----------------------
    // The choice panel Frame2 serves three modes (its Tag): "Kunde",
    // "Ansprech" and "Venue". While a contact person is shown (AbteilungID
    // not "0") the customer fields show its data and are read-only; the info
    // text AdressenText is read-only always.
    QListWidget* List2 = nullptr;
    QLabel* Label5 = nullptr;            // "Auswahl durch Doppelclick"
    QPushButton* Command5 = nullptr;     // "Abbrechen"
    void AdressenID_Change();
    void AbteilungID_Change();
    void SaalNr_Change();
    void Kundenauswahl_Click();
    void Command4_Click();
    void SaalAuswahl_Click();
    void List2_DblClick();
    void List2_KeyPress(int taste);
    void Command5_Click();
    void Adressesuchen_Click();
    void Saalsuche_Click();
    void AdressenTextAnzeigen_Click();
    void AdressenTextSchließen_Click();
    void Text8_DblClick();

    // --- open invoices and payments (Frame4) -----------------------------------
    QPushButton* Command14 = nullptr;    // "als bezahlt &markieren"
    QPushButton* Command33 = nullptr;    // "&Teilzahlung"
    QPushButton* Command32 = nullptr;    // "&Auftrag anzeigen"
    QPushButton* Command13 = nullptr;    // "&Schliessen"
    void AnsichtOffene_Click();
    void offeneRechnungenaktuell();
    void offeneRechnungen_Click(int zeile);
    void Command14_Click();
    void Command33_Click();
    void Command32_Click();
    void Command13_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_KeyPress(int& taste) override;
    // Hidden by the program (closed, or left for another window): the
    // schedule entry Frame3 changes is given up and its lock freed.
    void hideEvent(QHideEvent* e) override;

private:
    class Wächter;
    friend class Wächter;

    void aufbauen();
    void menüsAufbauen();
    void verbinden();
    void gitterEinrichten();
    void listenVerbinden();
    void kalenderFüllen();  // "Kalender" without the save (the load has nothing to save)
    void terminrahmenVerbinden();
    // Shift of the current order by this many days, or its copy moved so
    // far; the number of the order that is current afterwards, 0 when the
    // transaction failed (shown; nothing changed).
    long verschieben(double tage);
    long duplizieren(double tage);
    void personalPrüfen();

    QList<QWidget*> geschützteSteuerelemente() const;
    QList<QWidget*> gesperrteSteuerelemente() const;
    QList<intern::Feldspalte> kundenfelder() const;
    QList<intern::Feldspalte> saalfelder() const;
    void neueAdresseAnbieten();
    void neuenSaalAnbieten();
    void tasteAbgelehnt();
    long auftragNr() const;
    long adressenNr() const;
    long saalNr() const;
    int bereich(const QWidget* w) const;
    bool zeitraumGültig() const;
    // Another workstation holds the row: the lock message was shown.
    bool fremdGesperrt(const QString& tabelle, const QString& spalte, long id);
    void tageSetzen();
    void aktuellenAuftragFüllen();
    void auswahlAufbauen();
    void zahlungenAufbauen();
    void zuordnungenVerbinden();
    void zahlungenVerbinden();
    void auswahlÖffnen(const QString& modus);
    // Shows the address (Adressen) or contact person (Abteilungen) row in the customer fields.
    void kundenfelderZeigen(const QString& tabelle, const QString& schlüssel, long id);
    void kundenfelderSchützen(bool nurLesen);
    // Writes the payment into the order only while its open amount is still
    // the one listed; false when it was not (reported, the list refilled).
    // Books a payment on the marked order: its new open amount and what it
    // adds to the paid sum, in ten-thousandths; marked paid when asked.
    bool zahlungBuchen(bool bezahlt, long long offenNeu, long long gezahltDazu);
    // The marked order's open amount: as listed, or for an invoice whose open
    // amount was never stored, its end amount less what has been paid.
    long long offenerBetrag();
    QList<platform::db::Wert> offenGelistet_;  // offen of each listed order, as read (from row 2)
    int markiert_ = -1;                        // the marked row of offeneRechnungen
    void sprachlisteFüllen(long sprachID);
    // The entries of the language list, the languages there are now; nothing chosen.
    void sprachenLaden();
    void sprachvorgabeSetzen(long sprachID);
    void zeigenNach(const QString& name, bool zuerstVerbergen, const std::function<void(QWidget*)>& danach = {});

    // A row as the window read it: the header when an edit began (or the
    // order was loaded), the customer and the venue when they were shown or
    // an edit of them began. A save writes only the columns whose field
    // shows something else, and only while the row still holds what was
    // read; what the window writes itself is kept here as well.
    struct Lesestand {
        long id = 0;                      // the row read; 0: none
        QVariantMap werte;                // column -> value as stored (invalid: Null)
        QMap<QString, QString> gezeigt;   // column -> the field's text as shown (customer, venue)
    };
    Lesestand kopfGelesen_;
    Lesestand kundeGelesen_;
    Lesestand saalGelesen_;
    long saalGesperrt_ = 0;      // the venue whose lock typing took
    // Shows the header of the row in its fields and keeps it as read.
    void kopfZeigen(const platform::db::Recordset& rs);
    // The header read anew and shown; the change marks stay as they are.
    void kopfNeuLesen();
    // An edit of the header begins: the order's lock, then the header as
    // stored. False when the lock could not be taken.
    bool kopfBearbeitungBeginnen();
    // A column this window wrote at once: the header as read holds it now.
    void kopfGeschrieben(const QString& spalte, const platform::db::Wert& w);
    void saalfelderZeigen(long id);
    // The customer or venue fields read anew; the field typed into keeps its marking.
    void stammfelderNeuLesen(bool saal);
    void saalFreigeben();

    Wächter* wächter_ = nullptr;
    bool laden_ = false;         // AuftragNr_Change is running
    long sprachID_ = 0;          // SprachID of the loaded order (kept when Combo3 has no entry)
    bool sprachIdGelesen_ = false;
    // Angebot and berechnet as stored when the order was loaded (or last
    // written here): the save writes a flag only when its box differs.
    bool angebotGelesen_ = false;
    bool berechnetGelesen_ = false;
    // The message text of the print panel was typed or chosen since the panel
    // opened: its own mark, apart from the order's change marks.
    bool mitteilungGeändert_ = false;
    QDate angezeigterTag_{2000, 12, 23};  // the day view's day
    bool tagSchreiben_ = false;           // the day view writes Label28 itself

    // --- master orders, time schedule, links of the order -----------------------
    // A master order groups orders under a name (Gesamtaufträge); GesamtNr
    // and the caption show the current order's one. Every change needs the
    // write right on orders; adding, detaching and deleting refuse rows that
    // another workstation holds, and a rename holds the master order's lock
    // while Frame7 is open. The schedule (Ablaufplanung) lists the order's
    // dated entries in Gitter2; Frame3 adds or changes one inside the period
    // the window shows. Links of the order have kind 15 (0 as the record for
    // the links of the window as a whole); the order's own list opens a link
    // without a right of its own, a program only after the link's question.
public:
    bool EintragÄndern = false;          // Frame7 renames, Frame3 changes an entry (false: a new one)
    QLineEdit* Text6 = nullptr;          // name of the master order
    QPushButton* Command15 = nullptr;    // "OK"
    QPushButton* Command16 = nullptr;    // "Abbrechen"
    QPushButton* Command17 = nullptr;    // "Löschen"
    QListWidget* List4 = nullptr;        // the undeleted master orders
    QPushButton* Command19 = nullptr;    // "Abbrechen"
    QLineEdit* Text1 = nullptr;          // date of a schedule entry
    QLineEdit* Text2 = nullptr;          // its time
    QLineEdit* Text3 = nullptr;          // its text
    QListWidget* List3 = nullptr;        // predefined texts
    QPushButton* Command8 = nullptr;     // "OK"
    QPushButton* Command7 = nullptr;     // "Löschen"
    QPushButton* Command6 = nullptr;     // "Abbrechen"
    void gesamtanzeige(long gesamtID);
    void GesamtAuftrag_Click();          // the menu "&Gesamtauftrag" opens
    void GesamtauftragNeu_Click();
    void GesamtauftragÄndern_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command20_Click();
    void List4_DblClick();
    void Command19_Click();
    void Auftraglösen_Click();
    void Ablaufzeigen();
    void Command9_Click();
    void List3_Click();
    void Gitter2_Click();
    void Command8_Click();
    void Command7_Click();
    void Command6_Click();
    void LinkNeu_Click();
    void DateiLinksNeu_Click();
    void LinkAnzeigen_Click();
    void DateiLinksAnzeigen_Click();
    void List6_DblClick(int index);      // 0 venue, 1 customer, 2 order

private:
    void gesamtauftragAufbauen();
    void zeitplanAufbauen();
    void gesamtauftragVerbinden();
    void zeitplanVerbinden();
    void linksVerbinden();
    long umbenannt_ = 0;            // the master order whose lock the rename holds
    // The edit of the schedule entry Frame3 changes (none for a new one): it
    // holds the entry's lock from the click until the frame closes.
    std::unique_ptr<data::Satzbearbeitung> ablaufBearbeitung_;
    void ablaufZeigen();  // Frame3's fields from the entry as read
    void ablaufBeenden();
    // --- print panel, standard and designed documents, title page --------------
    // Frame9 takes the message printed under the positions of a standard
    // document (text blocks of Mitteilungen, guarded by their lock) and the
    // picture and salutation choices; OK prints. The designed documents print
    // one renderer job per copy chosen; the layout and print-settings entries
    // check their right and open their windows where the program has them.
public:
    QLabel* Label22 = nullptr;           // "Auswahl Textbaustein"
    QComboBox* Combo1 = nullptr;         // the text blocks
    QLineEdit* Text7 = nullptr;          // the message
    QCheckBox* Check2 = nullptr;         // "Mitteilung drucken"
    QCheckBox* Check3 = nullptr;         // "Graphik drucken"
    QCheckBox* Check4 = nullptr;         // "Briefanrede drucken"
    QPushButton* Command18 = nullptr;    // "als neuen Textbaustein speichern"
    QPushButton* Command21 = nullptr;    // "Änderung an Textbaustein speichern"
    QPushButton* Command22 = nullptr;    // "Textbaustein löschen"
    QPushButton* Command25 = nullptr;    // "mit Auftrag speichern"
    QPushButton* Command23 = nullptr;    // "OK"
    QPushButton* Command24 = nullptr;    // "Abbrechen"
    QLabel* Label23 = nullptr;           // the document number to print
    void Mitt(int druckNr);
    void AuftragDruckeRechnung_Click();
    void AuftragDruckeAngebot_Click();
    void AuftragDruckeBestätigung_Click();
    void Check3_Click();
    void Check4_Click();
    void Combo1_Click();
    void Command18_Click();
    void Command21_Click();
    void Command22_Click();
    void Command25_Click();
    // The message of the print panel into the order, under the order's lock; false when refused.
    bool mitteilungSpeichern();
    void Command23_Click();
    void Command24_Click();
    void giginfo_Click();
    // The designed documents: print (number of copies from the printer
    // dialog) and open the layout; 0 invoice, 1 quotation, 3 confirmation,
    // 17 dry-hire contract, 22 loss values.
    void entwurfDrucken(int druckNr);
    void entwurfEditieren(int druckNr);
    void VerlustbeträgeDrucken_Click();
    void Command10_Click(int index);
    void DEinricht_Click();
    void Einstell_Click();

private:
    void druckfeldAufbauen();
    void druckfeldVerbinden();
    void druckbefehleVerbinden();
    // Shows the invoice number the order got and ticks berechnet without saving.
    void rechnungsnummerZeigen();
    bool Text7_KeyPress();               // false: the key is discarded
    long gewählterBaustein() const;      // 0: none chosen
    QString gewählterBausteintext_;      // the chosen block's text as read when it was chosen
    void bausteineFüllen();
    void bausteinFehlerZeigen(const platform::db::DbFehler& f);
    bool bausteinNeuSpeichern();
    void druckfeldSchließen();

    // --- sub-hire purchase order -----------------------------------------------
    // Frame10 asks for the supplier when the order hires in from several; the
    // print panel's OK prints the purchase order for the supplier chosen.
public:
    QLabel* Label27 = nullptr;           // the instruction
    QListWidget* List5 = nullptr;        // the suppliers
    QPushButton* Command26 = nullptr;    // "OK"
    QPushButton* Command27 = nullptr;    // "Abbrechen"
    void AuftragZugemietetBestellung_Click();
    void Command26_Click();
    void List5_DblClick();
    void Command27_Click();

private:
    void bestellungAufbauen();
    void bestellungVerbinden();
    void bestellungDrucken(const QString& zusatztext);

    // --- loading lists of the order and of its master order --------------------
public:
    void Ladeliste_Click();
    void Ladeliste2_Click();
    void GesamtAuftragDruckeLadeliste_Click();

private:
    void ladelisteVerbinden();
};

// Registers the order window, the values the saved queries read from it
// (AktuelleAuftragNr(), AktuelleGesamtNr()), its display of a changed
// current order (core::aktuellerAuftragGeändert) and the actions of the
// current-order accessor.
void registrieren();

// The order window, loaded (hidden) on first use.
Auftragserfassung* auftragsfenster();

// Number of the current order and of its master order, as shown by the order
// window (which is loaded when it is not yet).
long aktuelleAuftragNr();
long aktuelleGesamtNr();

} // namespace orders
