#pragma once
// The print options asked before a designed document goes to paper: the
// salutation, the payment note and an additional message, each with its
// default and with text blocks kept per document number, and whether the
// background graphic and the message are printed. The window is modal; the
// print waits for its "OK" (DruckoptionenAbfragen).
#include "print/entwurf/kontext.h"

#include "platform/controls/fenster.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace data {
struct GehalteneZeile;
} // namespace data
namespace platform::db {
class DbFehler;
} // namespace platform::db

namespace print {

// Kinds of text block, the element types they fill.
namespace bausteinart {
inline constexpr std::int16_t anrede = 12;
inline constexpr std::int16_t zahlungsvermerk = 202;
inline constexpr std::int16_t mitteilung = 203;
} // namespace bausteinart

// What a print takes over from the options.
struct Optionswahl {
    bool grafik = true;      // background pictures are drawn
    bool mitteilung = true;  // the message element is drawn
    QString anrede;
    QString zahlungsvermerk;
    QString mitteilungstext;
    bool gezeigt = false;    // the window was shown and confirmed
};

// The options of a print on paper of document number druckNr; elemente
// holds the element types of its page, each with the Text of its first
// element of that type (the salutation's wording is the default). The window is shown, modal, when the page
// has a salutation (12), payment note (202) or message (203), and the call
// returns after its "OK"; otherwise nothing is shown and the graphics option
// follows the workstation setting User/Graphikdrucken ("True").
Optionswahl DruckoptionenAbfragen(std::int32_t druckNr, const QMap<int, QString>& elemente,
                                  const Entwurfskontext& kontext);

// A text block saved for a document number: a deleted block's row is taken
// over first (keeping its TextID), in one transaction. An empty text is not
// stored; a longer one is stored with its first 150 characters. Failures are
// shown. True when a block was written.
[[nodiscard]] bool textbausteinSpeichern(const QString& text, std::int32_t druckNr, std::int16_t typID);

class Druckoptionen : public platform::controls::Fenster {
public:
    Druckoptionen();

    QLabel* Label1 = nullptr;       // hidden: the document number
    QCheckBox* Check6 = nullptr;    // hidden: ticked by "OK"

    QLineEdit* Text2 = nullptr;     // salutation
    QComboBox* Combo4 = nullptr;
    QPushButton* Command37 = nullptr;  // "als Textbaustein speichern"
    QPushButton* Command36 = nullptr;  // "Änderungen speichern"
    QPushButton* Command38 = nullptr;  // "Textbaustein löschen"

    QLineEdit* Text3 = nullptr;     // payment note
    QComboBox* Combo3 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command32 = nullptr;
    QPushButton* Command39 = nullptr;

    QPlainTextEdit* Text1 = nullptr;  // message, at most 150 characters
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // "Text mit Auftrag speichern"

    QCheckBox* Check1_0 = nullptr;  // "Graphik drucken"
    QCheckBox* Check1_1 = nullptr;  // "Mitteilung drucken"
    QPushButton* Command13 = nullptr;  // "OK"

    // The order whose message "Text mit Auftrag speichern" writes.
    std::int32_t AuftragNr = 0;
    // That order's message as this window last read or stored it (none when
    // the print did not show it or it could not be read): "Text mit Auftrag
    // speichern" writes only over it, and nothing without it.
    std::optional<QString> gespeicherteMitteilung;

    void Combo4_Click();
    void Combo3_Click();
    void Combo1_Click();
    void Command37_Click();
    void Command14_Click();
    void Command1_Click();
    void Command36_Click();
    void Command32_Click();
    void Command2_Click();
    void Command38_Click();
    void Command39_Click();
    void Command3_Click();
    void Command4_Click();
    void Check1_0_Click();
    void Command13_Click();

    // Refills the list of a kind with the blocks of the document number.
    void bausteineFüllen(std::int16_t typID);

protected:
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;

private:
    QComboBox* liste(std::int16_t typID) const;
    std::int32_t druckNr() const;
    void neuerBaustein(std::int16_t typID, const QString& text);
    void bausteinÄndern(std::int16_t typID, const QString& text);
    void bausteinLöschen(std::int16_t typID);
    // The text block chosen in the list of that kind, held by its id.
    data::GehalteneZeile gewählterBaustein(std::int16_t typID) const;
    // A failed change of a text block: gone meanwhile, it says so and lists
    // what there is; any other failure is shown.
    void bausteinFehler(const platform::db::DbFehler& f, std::int16_t typID);
    void mitteilungBegrenzen();
};

} // namespace print
