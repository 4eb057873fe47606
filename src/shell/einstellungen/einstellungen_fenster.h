#pragma once
// The settings window: a column of category buttons at the left and one frame
// at a time in the working area. The frames keep the company address and the
// branch of this workstation, the VAT rates and tax keys, the safety copy and
// compaction at start, the currency text, the rental scale, the invoice
// numbering, the clerk prompt of new orders and the maintenance check of goods
// out. The main menu opens it after the administrator password; its menu leads
// on to the rights editor.
#include "platform/controls/fenster.h"

#include "data/satzbearbeitung.h"
#include "platform/db/wert.h"

#include <QHash>
#include <QListWidget>
#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace data {
struct GehalteneZeile;
}

namespace platform::controls {
class Gitter;
}

namespace platform::db {
class DbFehler;
}

namespace shell {

// A folder list: the folders from the root down to the current one, then the
// current folder's subfolders. Activating an entry (double click) makes its
// folder the current one.
class Verzeichnisliste : public QListWidget {
public:
    explicit Verzeichnisliste(QWidget* parent = nullptr);

    // The current folder, a full path in the platform's form.
    QString pfad() const { return pfad_; }
    // Opens a folder; a folder that does not exist is shown without subfolders.
    void setzePfad(const QString& pfad);

private:
    QString pfad_;
};

class Einstellungen : public platform::controls::Fenster {
public:
    Einstellungen();

    // Hides the eight category frames (the entry box of the rental scale
    // stays as it is inside its frame).
    void Rahmenweg();
    // Fills the rental-scale grid with the live rows of Mietstaffeln.
    void Grid1Aktuell();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    enum class Staffelmodus { liste, neu, ändern };

    // Each category frame with its controls, built in this order.
    void betriebsanschriftAufbauen();
    void steuernAufbauen();
    void sicherheitskopieAufbauen();
    void währungAufbauen();
    void rechnungsoptionenAufbauen();
    void sachbearbeiterAufbauen();
    void materialprüfungAufbauen();
    void mietstaffelnAufbauen();

    void rahmenZeigen(QGroupBox* rahmen, QPushButton* enter, QPushButton* escape);
    // The eight category frames.
    QList<QGroupBox*> kategorierahmen() const;
    void nichtFreigegeben();

    // Betriebsanschrift
    void Betriebsanschrift_Click();
    void Combo1_Click(int index);
    void Command3_Click();
    // Fills the branch list anew and chooses the branch with this id (none: 0).
    void betriebeZeigen(long gewählt);
    // Mehrwertsteuer
    void Steuern_Click();
    void Command8_Click();
    // Sicherheitskopie
    void Sicherheitskopie_Click();
    void Drive1_Change(int index);
    void Command6_Click();
    // Währungseinstellung
    void Währung_Click();
    void Command19_Click();
    // Rechnungs-Optionen
    void Rechnungsoptionen_Click();
    void RechnungsnummerVorschau();
    void Command13_Click();
    void rechnungszählerNeuLaden(const QString& meldungstext);
    bool niedrigereNummerBestätigt(double nummer, const QString& präfix);
    // Sachbearbeiter
    void Sachbearbeiter_Click();
    void Command17_Click();
    // Warenausgangskontrolle
    void Materialprüfung_Click();
    void Command22_Click();
    // Nach Mietdauer gestaffelte Preise
    void Staffeln_Click();
    void Grid1_Click(int zeile, int spalte);
    void Command27_Click();
    void Command29_Click();
    void Command28_Click();
    void Command11_Click();
    void Text12_KeyUp();
    void Text13_KeyUp();
    void Label23_KeyUp();
    void staffelOkFreigeben();
    void staffelmodusSetzen(Staffelmodus modus);
    // The entry box shows the tier being changed as its edit holds it.
    void staffelZeigen();
    // The tier being removed, held with the duration and factor its change
    // read; throws 3021 "nicht mehr vorhanden" when it is no longer live.
    // Only inside a transaction.
    data::GehalteneZeile gehalteneStaffel();
    // Shows a refused write of the scale; a tier gone or changed: the grid anew.
    void staffelFehlerMelden(const platform::db::DbFehler& f);
    void zuteilen_Click();

    std::array<QPushButton*, 10> Kategorie{};
    QPushButton* Schliessen = nullptr;
    QLabel* Hinweis = nullptr;
    QMenuBar* Menü = nullptr;
    QAction* zuteilen = nullptr;

    QGroupBox* RahmenBetriebsanschrift = nullptr;
    QGroupBox* RahmenMehrwertsteuer = nullptr;
    QGroupBox* RahmenSicherheitskopie = nullptr;
    QGroupBox* RahmenMietstaffeln = nullptr;
    QGroupBox* RahmenRechnungsoptionen = nullptr;
    QGroupBox* RahmenSachbearbeiter = nullptr;
    QGroupBox* RahmenWährung = nullptr;
    QGroupBox* RahmenWarenausgangskontrolle = nullptr;

    QComboBox* Combo1 = nullptr;
    std::array<QLineEdit*, 7> Adressfeld{};   // Text1 ... Text7
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    QLineEdit* Text9 = nullptr;
    QLineEdit* Text14 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check5 = nullptr;
    QComboBox* Drive1 = nullptr;
    Verzeichnisliste* Dir1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;

    QLabel* Label18 = nullptr;
    QLineEdit* Text11 = nullptr;
    QPushButton* Command19 = nullptr;

    QLabel* Label13 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLabel* Label16 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command14 = nullptr;

    QCheckBox* Check3 = nullptr;
    QPushButton* Command17 = nullptr;

    QLabel* Label22 = nullptr;
    std::array<QRadioButton*, 3> Option3{};
    QPushButton* Command22 = nullptr;
    QPushButton* Command21 = nullptr;

    platform::controls::Gitter* Grid1 = nullptr;
    QPushButton* Command27 = nullptr;
    QPushButton* Command12 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Label23 = nullptr;
    QPushButton* Command28 = nullptr;
    QPushButton* Command29 = nullptr;
    QPushButton* Command11 = nullptr;

    // The invoice row as the frame loaded it (Einstellung, Text, Text2): the
    // next invoice number, the option and the prefix are each written only
    // when the user changed them, and only while the row still holds what
    // was loaded.
    bool zählerzeileDa_ = false;
    QHash<QString, platform::db::Wert> rechnungGelesen_;

    Staffelmodus staffelmodus_ = Staffelmodus::liste;
    long staffelID_ = 0;   // the row being changed
    // The change of that row, from the click in the grid until the box
    // closes: it holds the tier's lock and the duration and factor read.
    std::optional<data::Satzbearbeitung> staffelBearbeitung_;

    // The tax keys the VAT frame writes, as it read them when it opened
    // (key -> Name and Prozent): a key is written only where the rates
    // typed give it another value, and only while it still holds these.
    // None when they could not be read.
    std::optional<QHash<int, std::pair<platform::db::Wert, platform::db::Wert>>> steuerGelesen_;
    // A failure is passed over, or with `werfen` goes on to the caller.
    void steuerschlüsselLesen(bool werfen = false);

    bool durchBenutzer_ = false;   // closed by the close box
};

// Registers the settings window under its name "Einstellungen".
void einstellungenRegistrieren();

} // namespace shell
