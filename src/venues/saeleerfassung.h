#pragma once
// The venue window: the halls and locations the company delivers to, one at
// a time in four frames (name, address, dimensions, power connections), with
// the venue list, the search, the venue's links, the hand-over to the current
// order and the venue information sheet.
//
// The venue shown is the one whose SaalNr stands in the hidden label SaalNr;
// every change of its text loads that venue (SaalNr_Change). Other windows
// set it through Beschriftung::setText. An edit begins by taking the venue's
// lock and reading the venue anew; a save writes only the fields changed here
// since, each while the row still holds the value read, so that what another
// workstation changed in the others stays.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform::controls {
class Beschriftung;
class Statusleiste;
}

namespace venues {

class Säleerfassung : public platform::controls::Fenster {
public:
    Säleerfassung();

    // --- state ----------------------------------------------------------------
    platform::controls::Beschriftung* SaalNr = nullptr;  // hidden: the venue shown
    bool DatenGeändert = false;  // typed or clicked since the last save or list choice
    QString Suchfeld;            // "Saalname" or "SaalOrt"

    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- menus ----------------------------------------------------------------
    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                   // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;   //   "&Schaltzentrale" (F4)
    QAction* DateiAuftragserfassung = nullptr;//   "&Auftragserfassung"
    QAction* DateiSaalinfo = nullptr;         //   "Saalinfo &drucken"
    QAction* DateiDruckereinrichtung = nullptr;// "Drucker&einrichtung"
    QMenu* Veranstaltungsort = nullptr;       // "&Veranstaltungsort"
    QAction* Neu = nullptr;                   //   "&Neu" (Ctrl+N)
    QAction* löschen = nullptr;               //   "&Löschen"
    QAction* Speichern = nullptr;             //   "&Speichern"
    QMenu* Links = nullptr;                   //   "&Links"
    QAction* LinksNeu = nullptr;              //     "&Neu" (F2)
    QAction* LinksAnzeigen = nullptr;         //     "&Anzeigen" (Ctrl+L)

    // --- frame "Name des Venues" ----------------------------------------------
    QGroupBox* FrameName = nullptr;
    QLineEdit* Saalname = nullptr;

    // --- frame "Abmessungen" --------------------------------------------------
    QGroupBox* FrameAbmessungen = nullptr;
    QGroupBox* FrameBühne = nullptr;  // "Die Bühne"
    QLineEdit* Bühnenbreite = nullptr;
    QLineEdit* Bühnenhöhe = nullptr;
    QLineEdit* Bühnentiefe = nullptr;
    QLineEdit* LichteHöhe = nullptr;
    QGroupBox* FrameSaal = nullptr;   // "Der Saal"
    QLineEdit* SaalBreite = nullptr;
    QLineEdit* Saaltiefe = nullptr;
    QLineEdit* Text2 = nullptr;       // Saalhöhe
    QLineEdit* Zuschauer = nullptr;
    QLineEdit* Entfernung = nullptr;  // "Weg (m)" under "Transport zur Bühne"
    QLineEdit* Stufen = nullptr;
    QCheckBox* Aufzug = nullptr;

    // --- frame "Stromanschlüsse" ----------------------------------------------
    QGroupBox* FrameStrom = nullptr;
    QLineEdit* AnzStrom[3] = {};      // AnzStrom1 to AnzStrom3
    QLineEdit* Strom[3] = {};         // Strom1 to Strom3
    QLineEdit* Kabel[3] = {};         // Kabel1 to Kabel3

    // --- frame "Anschrift" ----------------------------------------------------
    QGroupBox* FrameAnschrift = nullptr;
    QLineEdit* Straße = nullptr;
    QLineEdit* HausNr = nullptr;
    QLineEdit* PLZ = nullptr;
    QLineEdit* Ort = nullptr;
    QLineEdit* Stadtteil = nullptr;
    QLineEdit* Telefon = nullptr;
    QLineEdit* Text3 = nullptr;       // Internet
    QLineEdit* Text4 = nullptr;       // E-Mail
    QLineEdit* km = nullptr;          // Anfahrt
    QPlainTextEdit* Wegbeschreibung = nullptr;

    // --- list, search, links, hand-over -----------------------------------------
    QGroupBox* FrameAuswählen = nullptr;  // "Auswählen"
    QListWidget* Liste = nullptr;
    QGroupBox* FrameSuchen = nullptr;     // "Suchen"
    QLineEdit* Text1 = nullptr;           // search word
    QRadioButton* Option1[2] = {};        // 0 "Saalname", 1 "Ort"
    QPushButton* Suchen = nullptr;
    QPushButton* Weitersuchen = nullptr;
    QGroupBox* FrameLinks = nullptr;      // "Links"
    QListWidget* List6[1] = {};
    QPushButton* LinkÄndern = nullptr;    // "Ändern"
    QPushButton* LinkNeu = nullptr;       // "Neu"
    QPushButton* LinkLöschen = nullptr;   // "Löschen"
    QPushButton* anAuftrag = nullptr;     // "in Auftrag übernehmen"

    // --- the venue record ---------------------------------------------------------
    void SaalNr_Change();
    // The save of the venue shown. True when the venue may be left: stored,
    // nothing to store, declined, refused by the right, or its row gone (the
    // user is told); false when fields were left out or the write failed, so
    // that the caller keeps the venue and its edits on screen.
    bool Speichern_Click();

    // --- entry rules, new and deleted venues ----------------------------------------
    void Aufzug_Click();
    void Neu_Click();
    void löschen_Click();

    // --- the window, its list and search -----------------------------------------
    void ListeAktuell();
    void deff();
    void Liste_DblClick();
    void Suchen_Click();
    void Weitersuchen_Click();
    void Timer1_Timer();
    void DateiSchaltzentrale_Click();
    void DateiAuftragserfassung_Click();

    // --- links, web, mail, hand-over ----------------------------------------------
    void List6_Click();
    void List6_DblClick();
    void LinkÄndern_Click();
    void LinkNeu_Click();
    void LinkLöschen_Click();
    void Links_Click();
    void LinksNeu_Click();
    void LinksAnzeigen_Click();
    void Text3_DblClick();
    void Text4_DblClick();
    void anAuftrag_Click();

    // --- printing -----------------------------------------------------------------
    void DateiDruckereinrichtung_Click();
    void DateiSaalinfo_Click();
    void Zeile1(const QString& beschriftung, const QString& wert, double oben);
    void Zeile2(const QString& text1, const QString& text2, const QString& text3, double oben);

    // The venue number shown (0 for an empty or unreadable caption).
    long saalNr() const;

    // Before the program ends: the changed venue is saved after the question.
    bool vorDemProgrammende() override { return !DatenGeändert || Speichern_Click(); }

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

    // How a field is read and written.
    enum class Art { Text, Name, Zahl, Höhe, Ganzzahl };
    struct Feldspalte {
        const char* spalte;   // column of Säle
        QWidget* feld;        // a QLineEdit, or the directions box
        Art art;
        const char* name;     // the field as the user knows it
    };
    QList<Feldspalte> felder() const;
    bool istDatenfeld(const QWidget* w) const;
    static QString feldtext(const QWidget* feld);
    static void feldSetzen(QWidget* feld, const QString& text);

    // The field's key rule: the read right, then its filter. False: the key
    // is dropped. A command of the field (cut, undo, redo) passes every filter.
    bool feldtaste(QWidget* feld, int taste, bool befehl = false);
    // The write right of venues, with its message.
    bool schreibrecht() const;

    void linkeditorZeigen();
    void linklisteZeigen();

    // The fields' texts and the lift box as the venue was shown (or last
    // stored): the save writes only what differs from them.
    QHash<const QWidget*, QString> gezeigt_;
    bool aufzugGezeigt_ = false;
    // The columns' values behind gezeigt_: a field typed before the edit
    // began (a save that left it out) is written only over the value shown.
    QHash<QString, platform::db::Wert> gezeigteWerte_;
    // Fields whose column was empty (Null) when shown: the save gives them
    // their stored empty form unless a value arrived meanwhile.
    QSet<const QWidget*> ohneWert_;
    // The venue the fields show as loaded (0: none loaded yet).
    long gelesenNr_ = 0;
    void gezeigtMerken();
    // Fills the fields and the lift from the columns of a venue.
    void felderZeigen(const std::function<platform::db::Wert(const QString& spalte)>& spalte);
    // The edit of the venue shown: a key or click that edits the venue begins
    // it (its lock, and the venue read anew; false: another workstation
    // holds it, after its message); the save writes through it.
    std::optional<data::Satzbearbeitung> bearbeitung_;
    bool bearbeitungLäuft() const;
    bool bearbeitungBeginnen();
    void sperreFreigeben();
    // True while the fields and the lift show the venue as it was loaded or
    // last stored: nothing typed here waits to be stored.
    bool wieGezeigt() const;
    // Print state of the information sheet.
    double druckW_ = 0;
    double druckH_ = 0;
    double druckM_ = 0;
    double druckS_ = 0;
};

// The venue window, created and loaded on first use.
Säleerfassung* säleerfassung();

// Registers the venue window.
void registrieren();

} // namespace venues
