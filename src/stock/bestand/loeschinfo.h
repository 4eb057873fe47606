#pragma once
// The note window Löschinfo that a write-off opens beside the stock window.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

// The note window of a write-off: a comment and the write-off date for the
// item just written off. "OK" stores both, "Abbrechen" (or the close box)
// keeps the write-off without a note; either way the stock window gets back
// its width of four fifths of the screen.
class Löschinfo : public platform::controls::Fenster {
public:
    Löschinfo();

    QGroupBox* Frame1 = nullptr;     // "Zusätzliche Information zum Löschvorgang"
    QLabel* Label1 = nullptr;        // "Kommentar"
    QLabel* Label2 = nullptr;        // "Datum"
    QLineEdit* Text1 = nullptr;      // the note, at most 80 characters
    QLineEdit* Text2 = nullptr;      // the write-off date, "dd.mm.yyyy"
    QPushButton* Command24 = nullptr; // "OK"
    QPushButton* Command1 = nullptr;  // "&Ändern"
    QPushButton* Command27 = nullptr; // "Abbrechen"

    // Prepares the window for the item just written off: empty note, today's
    // date, both fields light yellow, "&Ändern" disabled.
    void vorbereiten(std::int32_t inventarNr);
    std::int32_t inventarNr() const { return inventarNr_; }
    // Shows the note and date as read, not to be changed before "&Ändern".
    void gespeichertZeigen();

    void Command1_Click();
    void Command24_Click();
    void Command27_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    std::int32_t inventarNr_ = 0;
    // The written-off item as read when the window was prepared for it, of
    // its article: its note and date (none: no longer written off).
    std::optional<data::Satzbearbeitung> bearbeitung_;
};

// Registers the windows of the stock area and the note window's display
// after a write-off (data::EinzelteilLöschen).
void registrieren();

} // namespace stock
