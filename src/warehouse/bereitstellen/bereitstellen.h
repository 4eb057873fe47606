#pragma once
// The staging window: the warehouse puts the current order's material ready
// on the staging place (-2) before it goes out. The frame "Bedarf" lists what
// each loading-list row still needs and which storage places hold it; a scan
// stages one item, a click on a place line stages a count from that place.
// Every staging is checked and booked in one transaction: the staged entry,
// the move from the source place to the staging place and, when a container
// is named, its contents. The window works on the order it was opened for
// (the order window's current order when it loaded), whatever order the
// order window shows later; opened for another order, it is made anew
// (auftragsfenster.h).
#include "platform/controls/fenster.h"
#include "warehouse/auftragsfenster.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QAction;
class QCheckBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
class Statusleiste;
}

namespace warehouse {

class Bereitstellen : public platform::controls::Fenster {
    Q_OBJECT
public:
    Bereitstellen();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchaltzentrale = nullptr;
    QAction* DateiAuftragserfassung = nullptr;

    // "Bedarf": the barcode field and the demand grid.
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    platform::controls::Gitter* Grid1 = nullptr;

    // "Container bereitstellen".
    QGroupBox* Frame6 = nullptr;
    QListWidget* List1 = nullptr;  // container types
    QListWidget* List2 = nullptr;  // running numbers
    platform::controls::Gitter* Grid3 = nullptr;
    QPushButton* Command29 = nullptr;  // Bereitstellen
    QPushButton* Command4 = nullptr;   // Abbrechen

    // "Bereitgestellte Container".
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QListWidget* List3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    platform::controls::Gitter* Grid2 = nullptr;
    QPushButton* Command1 = nullptr;  // Auswahl Zurücksetzen

    // "Bereitgestellt".
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame7 = nullptr;
    platform::controls::Gitter* Grid4 = nullptr;

    // "Bereitstellung rückgängig machen".
    QGroupBox* Frame12 = nullptr;
    platform::controls::Gitter* Grid5 = nullptr;
    QPushButton* Command11 = nullptr;  // Alles rückgängig
    QPushButton* Command10 = nullptr;  // Ausgewähltes rückgängig
    QPushButton* Command9 = nullptr;   // Abbrechen

    // "Artikel bereitstellen": a count from a place line.
    QGroupBox* Frame8 = nullptr;
    QLineEdit* Text2 = nullptr;      // Anzahl
    QLabel* Label4 = nullptr;        // aus Lagerort
    QLabel* Label5 = nullptr;        // in Container
    QLabel* Label6 = nullptr;        // Artikel
    QLabel* LagerID = nullptr;
    QLabel* ContainerID = nullptr;
    QLabel* DetaillID = nullptr;
    QLabel* ArtikelID = nullptr;
    QLabel* HerkunftID = nullptr;
    QCheckBox* geprüft = nullptr;
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // Abbrechen

    // "Lagerort wählen".
    QGroupBox* Frame10 = nullptr;
    QListWidget* List4 = nullptr;
    QLabel* KeinLagerort = nullptr;   // in the list's place while no place can be chosen
    QLineEdit* Text3 = nullptr;       // Barcode des Lagerortes
    QPushButton* Command6 = nullptr;  // OK
    QPushButton* Command5 = nullptr;  // Abbrechen

    // "Bereich wählen".
    QGroupBox* Frame11 = nullptr;
    QListWidget* List5 = nullptr;
    QPushButton* Command8 = nullptr;  // OK
    QPushButton* Command7 = nullptr;  // Abbrechen

    platform::controls::Statusleiste* StatusBar1 = nullptr;

    // Who stages (0 while not known) and the place the stagings take from.
    std::int32_t Personal = 0;
    std::int32_t Lagerort = 0;

    // Event handlers.
    void DateiSchaltzentrale_Click();
    void DateiAuftragserfassung_Click();
    void Text1_KeyPress(int& taste);
    void Grid1_Click(int zeile, int spalte);
    void Command2_Click();
    void Command3_Click();
    void List4_Click();
    void Text3_KeyPress(int& taste);
    void Command6_Click();
    void Command5_Click();
    void Command8_Click();
    void Command7_Click();
    void Grid4_Click();
    void Grid5_Click(int zeile, int spalte);
    void Command10_Click();
    void Command11_Click();
    void Command9_Click();
    void List1_Click();
    void List2_Click();
    void List3_Click();
    void Command29_Click();
    void Command4_Click();
    void Command1_Click();

    void menutod();
    void menuwach();
    // A frame closes: the window is unlocked once no other frame or waiting
    // question holds it.
    void freigeben();
    void Grid1Aktuell();
    void Grid4Aktuell();
    void List1aktuell();
    void List3_aktuell();

    // The staging check: false (and reported) when the barcode's item, or
    // another item of its numbered kit, is staged for the current order.
    bool Bereitstellenprüfen(std::int16_t Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, const QString& Barcode);
    // One staging in one transaction; false when it was refused or failed
    // (reported).
    bool Bereitstellenbuchen(int Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t ContainerID,
                             std::int32_t DetaillID, const QString& Barcode, std::int32_t LagerID);
    // Undoes the entry on the current line of the undo grid: erledigt when it
    // is undone now or was no live entry any more; unterwegs when its
    // material is out in a case on an order, and nothing changed (not told
    // here: the caller tells it once for all its lines); fehlgeschlagen when
    // the undo failed (reported).
    enum class Rückgängig { erledigt, unterwegs, fehlgeschlagen };
    Rückgängig Rückgängigbuchen();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The refusal of an undo whose material is out with a case.
    void unterwegsMelden();
    struct Buchung {
        int anzahl = 0;
        std::int32_t artikel = 0;
        std::int16_t herkunft = 0;
        std::int32_t container = 0;
        std::int32_t detaill = 0;
        QString barcode;
        std::int32_t lager = 0;
        // A line of a whole container: it came in that container and is its
        // contents already.
        std::int32_t ausContainer = 0;
        // The container a count goes into, as it was held when it was chosen
        // (its own item): a count is packed only into that case, at home and
        // staged for the order.
        std::int32_t containerGerät = 0;
    };
    // A refusal found inside a booking's transaction, told after the rollback.
    struct Ablehnung {
        bool bereitgestellt = false;  // the item is staged for the order already
        std::int32_t lager = 0;
        long long inhalt = 0;
        int anzahl = 0;
        QString container = {};  // the container the count goes into is no longer that one: this message
    };
    // An entry of the list is chosen (current and selected).
    static bool gewählt(const QListWidget* liste);
    void aufbauen();
    void rasterEinrichten();
    void listenFüllen();
    // Makes the place the current source place; false (told by the name's
    // box) when this branch has no such place.
    bool lagerortSetzen(std::int32_t id);
    void containerRahmenZeigen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lager, std::int32_t position);
    // Waits in a local loop until the frame is hidden; false when the window
    // went meanwhile.
    bool wartenBisVerborgen(QWidget* rahmen);
    // Books one line inside the caller's transaction; a refusal throws.
    void zeileBuchen(const Buchung& b);
    // Raises the article's count at the place by the quantity, inside the
    // caller's transaction (see the definition for the row it takes);
    // `amPlatzFrei`: a row taken again holds no capacity.
    void platzErhöhen(std::int32_t lager, std::int32_t artikel, std::int16_t herkunft, int anzahl, bool amPlatzFrei);
    void abgelehntMelden(bool bereitgestellt, std::int32_t lager, long long inhalt, int anzahl);
    void abgelehntMelden(const Ablehnung& a);
    // One staging as Bereitstellenbuchen, for a line whose container was held when it was chosen.
    bool Bereitstellenbuchen(const Buchung& b);
    // Gives back what one undone entry took, inside the caller's
    // transaction: off the staging place (-2, never below nothing), back to
    // its source place, for an article kept by place.
    void eintragZurück(std::int32_t artikel, std::int16_t herkunft, std::int32_t lager, int anzahl);
    // What of a rental or kit article lies in the house at no storage place:
    // its stock less what is out at customers or staged, less what the
    // places and the return store hold. It is staged from "unbekannt" (-1),
    // together with what the article's row there holds. 0 for other kinds.
    static long long ohneLagerort(std::int32_t artikel, std::int16_t herkunft);
    // What "unbekannt" offers of the article: its rows there, or the stock at
    // no place when that is more.
    static long long unbekanntVerfügbar(std::int32_t artikel, std::int16_t herkunft);
    // The lists that a staging or an undo changes, filled again.
    void nachBuchungFüllen();

    bool scanLäuft_ = false;
    // The question frames closed by their OK with an entry chosen.
    bool lagerGewählt_ = false;
    bool bereichGewählt_ = false;
    // The last activation asked who stages; the one that follows its answer asks no more.
    bool fragteZuletzt_ = false;
    // What the count frame "Anzahl" was opened for: its line's place and the
    // container chosen then (0 none) with that container's own item.
    struct Zählziel {
        std::int32_t lager = 0;
        std::int32_t container = 0;
        std::int32_t containerGerät = 0;
    } zählziel_;
    // What "Container bereitstellen" was opened for from a place line: that
    // line's place and position, while the frame is open (rahmenVersetzt_).
    struct Containerziel {
        std::int32_t lager = 0;
        std::int32_t position = 0;
    } containerziel_;
    // The last booking was refused because its container is gone or out.
    bool containerAbgelehnt_ = false;
    // The place of "Container bereitstellen" before it was brought to the centre.
    bool rahmenVersetzt_ = false;
    int rahmenTop_ = 0;
    int rahmenLeft_ = 0;
    QPointer<QEventLoop> warten_;
    QWidget* wartenAuf_ = nullptr;
};

// Registers the staging window with the window registry.
void bereitstellenRegistrieren();

} // namespace warehouse
