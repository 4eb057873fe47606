#pragma once
// The address window: customers, suppliers, staff, artists, clerks and the
// own branches with their contact persons, employees, properties, personal
// data, login passwords and staff badges; the address list with its filters
// and the search; printouts; the hand-over of an address to the current order.
//
// The address shown is the one whose AdressenID stands in the hidden label
// AdrNr; while one of its contact persons is shown in the same fields, the
// hidden label AbteilungID holds that person's AbteilungID ("0" otherwise).
// Setting either label loads the window (AdrNr_Change); other windows set
// them through Beschriftung::setText (QLabel's own setText, reached through a
// QLabel pointer, fires nothing). Typing into a field
// of the address takes the record lock of the address (its Adressen row);
// the save and leaving the window release this workstation's address locks.
#include "platform/controls/fenster.h"
#include "platform/db/wert.h"

#include <QCheckBox>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTimer;

namespace data {
class Satzbearbeitung;
}

namespace platform::controls {
class Beschriftung;
class Statusleiste;
}

namespace addresses {

// A role check box of the address. A click of the user first asks `wächter`,
// which may refuse the change (the box then keeps its state); a state set by
// the program changes the box at once. Either way a change of state runs the
// box's click handler (connected to toggled).
class Rollenfeld : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<bool()> wächter;

protected:
    void nextCheckState() override;
};

class Adressenerfassung : public platform::controls::Fenster {
public:
    Adressenerfassung();
    ~Adressenerfassung() override;

    // --- state of the record shown ------------------------------------------
    platform::controls::Beschriftung* AdrNr = nullptr;        // hidden: AdressenID shown
    platform::controls::Beschriftung* AbteilungID = nullptr;  // hidden: contact person shown, "0" none
    QLabel* Label5 = nullptr;                                 // "Abteilung", while a contact person is shown
    bool DatenGeändert = false;    // the record shown has unsaved changes
    bool AdresseGesperrt = false;  // this window holds the lock of the address shown
    QString Suchfeld;              // column of the last search
    bool AnsprechpartnerDialog = false;  // the name dialog serves contact persons
    bool Bearbeitungsmodus = false;      // the name dialog or employee editor changes a record
    bool EigenschaftÄndern = false;      // the name dialog renames a property

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- menus --------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;            // "&Datei"
    QMenu* DateiDrucke = nullptr;      //   "&Drucke"
    QAction* Adressenliste = nullptr;  //     "&Telefonliste"
    QAction* Drucken = nullptr;        //     "&Datensatz"
    QAction* DateiDruckeAdressieren = nullptr;  // "&Adressieren"
    QMenu* DateiLinks = nullptr;       //   "&Links"
    QAction* DateiLinksAnzeigen = nullptr;  //  "&Anzeigen" (Ctrl+A)
    QAction* DateiLinksNeu = nullptr;  //     "&Neu" (F3)
    QAction* DateiExportieren = nullptr;    // "&Exportieren"
    QAction* Schließen = nullptr;      //   "zur &Auftragserfassung"
    QAction* DateiSchaltzentrale = nullptr; // "&Schließen" (F4)
    QMenu* Bearbeiten = nullptr;       // "&Bearbeiten"
    QAction* Kopieren = nullptr;       //   "&Kopieren"
    QMenu* Datensatz = nullptr;        // "&Adresse"
    QAction* Neu = nullptr;            //   "&Neu" (Ctrl+N)
    QAction* Speichern = nullptr;      //   "&Speichern"
    QAction* löschen = nullptr;        //   "l&öschen"
    QMenu* Links = nullptr;            //   "&Links"
    QAction* LinkAnzeigen = nullptr;   //     "&Anzeigen" (Ctrl+L)
    QAction* LinksNeu = nullptr;       //     "&Neu" (F2)
    QAction* Passwort = nullptr;       //   "&Passwort"
    QMenu* AdresseTermine = nullptr;   //   "&Termine"
    QAction* AdresseTermineListeDrucken = nullptr;  // "Liste &Drucken"
    QAction* AdresseMailen = nullptr;  //   "E-&Mail schreiben"
    QAction* AdresseHomepage = nullptr;  // "&Homepage besuchen"
    QAction* AdresseBarcode = nullptr; //   "&In Barcodetabelle"
    QMenu* Abteilung = nullptr;        // "A&nsprechpartner"
    QAction* AbteilungNeu = nullptr;   //   "&Neu"
    QAction* AbteilungÄndern = nullptr;  // "&Ändern"

    // --- address fields: frames "Suchname" (Frame8) and "Stammdaten" (Frame5)
    QGroupBox* Frame8 = nullptr;
    QLineEdit* Suchname = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Anrede = nullptr;       // Firma
    QLineEdit* Vorname = nullptr;
    QLineEdit* Nam = nullptr;          // Name
    QLineEdit* Straße = nullptr;
    QLineEdit* Hausnr = nullptr;
    QLineEdit* PLZ = nullptr;
    QLineEdit* Ort = nullptr;
    QLineEdit* Land = nullptr;
    QLineEdit* Telefon1[2] = {};       // 0 the address, 1 the employee editor
    QLineEdit* Telefon2 = nullptr;
    QLineEdit* Telefon3 = nullptr;     // mobile
    QLineEdit* Telefax = nullptr;
    QLineEdit* BTX = nullptr;          // home page
    QLineEdit* Compuserve = nullptr;   // e-mail
    QLineEdit* Zahlungsziel = nullptr; // Zahlung
    QLineEdit* Briefanrede = nullptr;
    QLineEdit* Bank = nullptr;
    QLineEdit* Kto = nullptr;
    QLineEdit* BLZ = nullptr;
    QLineEdit* IBAN = nullptr;
    QLineEdit* BIC = nullptr;
    QLineEdit* Kundenrabatt = nullptr;
    QLineEdit* Lieferantenrabatt = nullptr;
    QLineEdit* KundenNr = nullptr;
    QLineEdit* LieferantenNr = nullptr;
    QLineEdit* Text = nullptr;
    Rollenfeld* Kunde = nullptr;
    Rollenfeld* Lieferant = nullptr;
    Rollenfeld* Personal = nullptr;
    Rollenfeld* Check1 = nullptr;      // Künstler
    Rollenfeld* Check2 = nullptr;      // Sachbearbeiter
    Rollenfeld* Check8 = nullptr;      // Niederlassung

    // --- staff data (Frame12) -----------------------------------------------
    QGroupBox* Frame12 = nullptr;
    QLineEdit* Personaldaten[11] = {};
    QLabel* Personallabel[11] = {};

    // --- address list, filters and search -----------------------------------
    QGroupBox* Frame6 = nullptr;       // "Auswählen"
    QListWidget* Liste = nullptr;
    QCheckBox* Check3 = nullptr;       // filter Kunde
    QCheckBox* Check4 = nullptr;       // filter Lieferant
    QCheckBox* Check5 = nullptr;       // filter Personal
    QCheckBox* Check6 = nullptr;       // filter Sachbearbeiter
    QComboBox* Combo3 = nullptr;       // property filter
    QPushButton* Command10 = nullptr;  // "Alle Anzeigen"
    QGroupBox* Frame1 = nullptr;       // "Suchen in Feld"
    QRadioButton* Option[16] = {};     // Option1 to Option15 (index 0 unused)
    QLineEdit* Text1 = nullptr;        // search text
    QPushButton* Befehl1 = nullptr;    // "Suchen"
    QGroupBox* Frame7 = nullptr;       // several hits
    QListWidget* List3 = nullptr;
    QPushButton* Command9 = nullptr;   // "Abbrechen"

    // --- contact persons ----------------------------------------------------
    QGroupBox* Frame13 = nullptr;      // "Ansprechpartner"
    QListWidget* List2 = nullptr;
    QPushButton* Command23 = nullptr;  // "Neu"
    QPushButton* Command24 = nullptr;  // "Ändern"
    QGroupBox* Frame16 = nullptr;      // "Ansprechpartner" while one is shown
    QPushButton* Command27 = nullptr;  // "zurück zu Hauptadresse"
    QPushButton* Command26 = nullptr;  // "Anschrift wie Hauptadresse"

    // --- name dialog (contact persons and properties) -----------------------
    QGroupBox* Frame4 = nullptr;
    QLabel* Label9 = nullptr;          // title
    QLabel* Label2 = nullptr;          // prompt
    QLineEdit* Text2 = nullptr;
    QPushButton* Command6 = nullptr;   // "OK"
    QPushButton* Command7 = nullptr;   // "&Löschen"
    QPushButton* Command8 = nullptr;   // "Abbrechen"

    // --- properties ---------------------------------------------------------
    QGroupBox* Frame2 = nullptr;       // "Eigenschaften"
    QListWidget* List1 = nullptr;
    QPushButton* Command2 = nullptr;   // "Übernehmen"
    QPushButton* Command4 = nullptr;   // "&Löschen"
    QGroupBox* Frame3 = nullptr;       // "Eigenschaft auswählen / bearbeiten"
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;   // "&Neu"
    QPushButton* Command3 = nullptr;   // "&Ändern"

    // --- links and employees ------------------------------------------------
    QGroupBox* Frame9[2] = {};         // 0 "Links zu Adresse", 1 "Links zu Mitarbeiter"
    QGroupBox* Frame10 = nullptr;      // "Mitarbeiter"
    QListWidget* List6[3] = {};        // 0 employees, 1 links of the address, 2 links of the employee
    QPushButton* Command11 = nullptr;  // address links "Ändern"
    QPushButton* Command12 = nullptr;  // address links "Neu"
    QPushButton* Command13 = nullptr;  // address links "Löschen"
    QPushButton* Command14 = nullptr;  // employees "Löschen"
    QPushButton* Command15 = nullptr;  // employees "Neu"
    QPushButton* Command16 = nullptr;  // employees "Ändern"
    QPushButton* Command17 = nullptr;  // employee links "Löschen"
    QPushButton* Command18 = nullptr;  // employee links "Neu"
    QPushButton* Command19 = nullptr;  // employee links "Ändern"

    // --- employee editor ----------------------------------------------------
    QGroupBox* Frame11 = nullptr;
    QLineEdit* Text17 = nullptr;       // Suchname
    QLineEdit* Text4 = nullptr;        // Anrede
    QLineEdit* Text5 = nullptr;        // Vorname
    QLineEdit* Text6 = nullptr;        // Name
    QLineEdit* Text7 = nullptr;        // Straße
    QLineEdit* Text8 = nullptr;        // Hausnr
    QLineEdit* Text9 = nullptr;        // PLZ
    QLineEdit* Text10 = nullptr;       // Ort
    QLineEdit* Text11 = nullptr;       // Land
    QLineEdit* Text12 = nullptr;       // Telefon 2
    QLineEdit* Text13 = nullptr;       // Telefon 3
    QLineEdit* Text14 = nullptr;       // Telefax
    QLineEdit* Text15 = nullptr;       // BTX
    QLineEdit* Text16 = nullptr;       // Compuserve
    QLineEdit* Text18 = nullptr;       // Text
    QCheckBox* Check7 = nullptr;       // "persönlich bekannt"
    QPushButton* Command20 = nullptr;  // "OK"
    QPushButton* Command21 = nullptr;  // "Abbrechen"

    // --- password frame -----------------------------------------------------
    QGroupBox* Frame14 = nullptr;      // "Passwort erstellen"
    QLineEdit* Text19 = nullptr;       // old password
    QLineEdit* Text20 = nullptr;       // new password
    QPushButton* Command25 = nullptr;  // "OK"
    QPushButton* Command22 = nullptr;  // "&Löschen"
    QPushButton* Command5 = nullptr;   // "Abbrechen"

    QPushButton* anAuftrag = nullptr;  // "In aktuellen Auftrag übernehmen"

    // --- opening and loading ------------------------------------------------
    void AdrNr_Change();
    void AbteilungID_Change();
    void menutod();
    void menuwach();
    void Timer1_Timer();

    // --- list, filters, search ----------------------------------------------
    void ListeAktuell();
    void SuchfeldBestimmen();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Combo3_Click();
    void Command10_Click();
    void Befehl1_Click();
    void Text1_KeyPress();
    void Liste_DblClick();
    void List3_DblClick();
    void Command9_Click();

    // --- editing, locks, saving and leaving -----------------------------------
    bool safe();
    void frei();
    // The save. True when the record shown may be left: stored, declined, or
    // nothing to store; false when a check refused it and the changes are
    // still on screen (the callers then keep the record shown).
    bool Speichern_Click();
    void Kunde_Click();
    void Lieferant_Click();
    void Check1_Click();
    void Check2_Click();
    void Check8_Click();
    void Bearbeiten_Click();
    void Kopieren_Click();
    void Datensatz_Click();
    void Schließen_Click();
    void DateiSchaltzentrale_Click();

    // --- new address and deletion ---------------------------------------------
    void Neu_Click();
    void löschen_Click();

    // --- contact persons ----------------------------------------------------
    void List2_Click();
    void List2_DblClick();
    void AbteilungNeu_Click();
    void AbteilungÄndern_Click();
    void Command23_Click();
    void Command24_Click();
    void Command26_Click();
    void Command27_Click();

    // --- name dialog and properties -----------------------------------------
    void EigenschaftenAktuell();
    void List1aktuell();
    void Combo1_Click();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Text2_Change();
    void Text2_GotFocus();

    // --- employees and their links --------------------------------------------
    void List6_Click(int index);
    void List6_DblClick(int index);
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void Text17_Change();

    // --- staff data, password, badge ----------------------------------------
    void Personal_Click();
    void Passwort_Click();
    void Command25_Click();
    void Command22_Click();
    void Command5_Click();
    void AdresseBarcode_Click();

    // --- printouts ----------------------------------------------------------
    void Adressenliste_Click();
    void AdresseTermineListeDrucken_Click();
    void Drucken_Click();
    void DateiDruckeAdressieren_Click();
    void TelefonlisteKopfDrucken();
    void TelefonlisteZeileDrucken(const QString& t1, const QString& t2, const QString& t3, const QString& t4);
    void Terminzeile(const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                     const QString& t5, const QString& t6, const QString& t7);

    // --- hand-over, links, mail and web ---------------------------------------
    void anAuftrag_Click();
    void AdresseMailen_Click();
    void AdresseHomepage_Click();
    void Compuserve_DblClick();
    void BTX_DblClick();
    void Links_Click();
    void LinksNeu_Click();
    void LinkAnzeigen_Click();
    void DateiLinksAnzeigen_Click();
    void DateiLinksNeu_Click();
    void DateiExportieren_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();

    // The drag data of an address field: its whole text as plain text (copy only).
    static QMimeData* ziehdaten(const QLineEdit* feld);

    // Before the program ends: the changed address is saved after the question, as on leaving it.
    bool vorDemProgrammende() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    void Form_KeyPress(int& taste) override;

private:
    class Feldwächter;
    friend class Feldwächter;

    void aufbauen();
    void menüsAufbauen();
    void verbinden();
    void feldwächterEinrichten();

    // The address fields and their columns, in the order the load fills them.
    struct Feldspalte {
        const char* spalte;
        QLineEdit* feld;
    };
    QList<Feldspalte> adressfelder() const;
    struct Rollenspalte {
        const char* spalte;
        Rollenfeld* feld;
    };
    QList<Rollenspalte> rollenfelder() const;

    long adrNr() const;
    long abteilungNr() const;
    bool istSperrfeld(const QWidget* w) const;
    bool istAdressfeld(const QWidget* w) const;

    // The way into a change of the record shown (a typed character, a click
    // on a role box, a copy into the fields): the placeholder address 1 is
    // refused with the offer of a new address; otherwise the lock is tested,
    // the record reloaded when nothing is changed yet, and the lock taken.
    // False: the change must not happen.
    bool änderungBeginnen(bool getippt);
    bool rollenklickErlauben();
    // The checks before the record shown is left: a blank search name stops,
    // an empty customer number becomes the AdressenID, a number of another
    // address stops. True when the switch may go on.
    bool suchnameUndKundennummerPrüfen();
    bool kundennummerPrüfen();
    void keinSuchname();

    // The save of Speichern_Click in its steps: the checks before it (nothing
    // when the save goes on, else the result it returns), the values of the
    // address's columns, and the one transaction that writes them and the
    // staff data (their values read there, once the address row was hit).
    // The write tells whether it wrote, found the row gone, or found a
    // column changed elsewhere too (or the address held elsewhere), and adds
    // the staff fields left out to the address's.
    struct Speicherwerte;
    struct Personalwerte;
    enum class Speicherausgang { geschrieben, fehlt, geändert, gesperrt };
    std::optional<bool> speichernPrüfen(long a);
    Speicherwerte speicherwerte(long a) const;
    Personalwerte personalwerte() const;
    Speicherausgang speicherwerteSchreiben(long a, Speicherwerte& w);
    // A row as the load read it (the address or contact person shown, the
    // staff data): the save writes only the columns whose field shows
    // something else than the load put there, each only while the row still
    // holds the value read.
    struct Lesestand {
        QString tabelle;                            // empty: nothing read
        long id = 0;
        QHash<QString, platform::db::Wert> werte;   // column -> value read
        QHash<QString, QString> gezeigt;            // column -> the field's text after the load ("1"/"0" for roles)
    };
    Lesestand adresseGelesen_;
    Lesestand personalGelesen_;
    // Shows a column's value in its field as the load does.
    void spalteZeigen(const Feldspalte& f, const platform::db::Wert& w);
    // Shows a staff data column's value in its box (0 to 10) as the load does.
    void personalZeigen(int box, const platform::db::Wert& w);
    // Shows the address's staff data row as read and holds it as read.
    void personalAlsGelesenZeigen(long adressenID, const QHash<QString, platform::db::Wert>& werte);
    // A save refused because another workstation changed a column this one changed too.
    void geändertGemeldet(const Speicherwerte& w);
    // Leaves the changes of the record shown: its lock goes, it counts as unchanged.
    void änderungAblegen();

    void ansprechpartnerOK();
    void ansprechpartnerLöschen();
    void eigenschaftOK();
    void eigenschaftLöschen();
    void rahmenÖffnen(QGroupBox* rahmen, QPushButton* abbrechen);
    void rahmenSchließen(QGroupBox* rahmen);
    void mitarbeiterLinksFüllen();
    void linkeditorZeigen(const QString& herkunft, const QString& bezug);
    void linklisteZeigen(const QString& herkunft, const QString& bezug);
    bool kundeInAuftragSchreiben(long auftragNr);
    // The printer dialog of the window's printout named `druckweg`.
    void druckerEinrichten(const QString& druckweg);

    // The edit of the employee the editor changes (none for a new one): it
    // holds the employee's lock from "Ändern" until the editor closes.
    std::unique_ptr<data::Satzbearbeitung> mitarbeiterBearbeitung_;
    void mitarbeiterZeigen();   // the editor's fields from the employee as read
    void mitarbeiterBeenden();
    // The contact person chosen when the name dialog opened to change one: the
    // first character typed reloads the window, and the list loses its choice.
    long ansprechpartnerID_ = 0;
    long mitarbeiterAdresse_ = 0;  // the address the editor was opened for, 0 the one shown

    // Print state of the telephone and assignment lists.
    double druckW_ = 0;  // page width
    double druckH_ = 0;  // page height
    double druckM_ = 0;  // margin
    double druckX_ = 0;  // column position
    double druckY_ = 0;  // row position
    double druckS_ = 0;  // row step
};

// The address window, created and loaded on first use.
Adressenerfassung* adressenfenster();

// Registers the address window.
void registrieren();

} // namespace addresses
