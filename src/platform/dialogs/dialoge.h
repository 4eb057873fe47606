#pragma once
// The program's modal dialogs: message box, input prompt, file open and save,
// font, colour and printer choice. Every window asks through these functions;
// a process-wide implementation answers them (the Qt dialogs by default, a
// scripted one in tests).
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::dialogs {

// The title of the input guard's messages, the program's checks of what was typed.
inline const QString kWächter = QStringLiteral("Der Eingabewächter");

enum class Symbol { keins, kritisch, frage, ausruf, information };

// The button sets of a message box.
enum class Knöpfe { ok, okAbbrechen, jaNein, jaNeinAbbrechen, wiederholenAbbrechen,
                    abbruchWiederholenIgnorieren };

// A button of a message box. `abbrechen` is Cancel, `abbruch` is Abort; both
// read "Abbrechen" on screen.
enum class Knopf { ok, abbrechen, abbruch, wiederholen, ignorieren, ja, nein };

// The buttons of a set, left to right.
QList<Knopf> knöpfeVon(Knöpfe satz);
// The text a button shows ("OK", "Abbrechen", "Ja", ...).
QString knopfText(Knopf knopf);
// The title shown for a message box or prompt: the given one, "Vorbix" when it is empty.
QString angezeigterTitel(const QString& titel);

struct Schrift {
    QString name;
    double größe = 8;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    long farbe = 0;   // the text colour as colour number (see farbeWählen)
    bool operator==(const Schrift&) const = default;
};

// What the user chose in the printer dialog: a printer of the system by its
// name (empty: the one the dialog started on), or PDF output into a file, and
// the number of copies; the set-up form gives paper and orientation instead
// of the copies.
struct Druckerwahl {
    QString drucker;   // the printer's name, as the print module takes it
    int kopien = 1;
    QString pdfDatei;  // not empty: print into this PDF file instead of a printer
    QString papier;    // set-up form: the paper's name ("A4", "Letter", ...); else empty
    bool querformat = false;  // set-up form: landscape
    bool operator==(const Druckerwahl&) const = default;
};

// The two forms of the printer dialog: printing (printer and copies) and the
// printer set-up (printer, paper and orientation, no copies).
enum class Druckform { drucken, einrichten };

// Message box: the text, its buttons, icon and title (empty: "Vorbix"); the
// default button is the first of the set unless another is given. Gives the
// button chosen; closing the box without a button counts as Cancel (or the
// only button of an OK box).
Knopf meldung(const QString& text, Knöpfe knöpfe = Knöpfe::ok, Symbol symbol = Symbol::keins,
              const QString& titel = QString(), std::optional<Knopf> standard = std::nullopt);

// Input prompt with a proposal; the typed text, or no value for Cancel
// (`.value_or(QString())` gives the old "Cancel is empty text").
std::optional<QString> eingabe(const QString& text, const QString& titel = QString(),
                               const QString& vorschlag = QString(), bool passwort = false);

// File dialogs. The filter is in Qt's form: "Textdateien (*.txt);;Alle Dateien (*)".
// `start` is the folder to start in, or for saving a folder and/or file name.
std::optional<QString> dateiÖffnen(const QString& titel, const QString& filter = QString(),
                                   const QString& start = QString());
std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter = QString(),
                                      const QString& start = QString());

// The font dialog with the text colour: name, size, bold, italic, underline
// and colour; no value for Cancel.
std::optional<Schrift> schriftWählen(const Schrift& start);

// Colour as colour number: red + 256 * green + 65536 * blue.
std::optional<long> farbeWählen(long start = 0);

// The printer dialog, starting on the system's default printer with the
// copies given; no value for Cancel.
std::optional<Druckerwahl> druckerWählen(int kopien = 1);
// The printer dialog in the given form, starting on what `start` names (its
// printer, PDF file, copies, paper and orientation); no value for Cancel. The
// set-up form gives back the copies of `start` unchanged.
// A PDF file chosen that exists already is printed into only after the
// question dateiErsetzenFrage() (Yes and No, No the default) is answered
// Yes; No opens the dialog again on what was chosen, to name another file or
// to cancel.
std::optional<Druckerwahl> druckerWählen(const Druckerwahl& start, Druckform form);
// The question before a print replaces an existing file.
QString dateiErsetzenFrage(const QString& datei);
// The message of the set-up form when PDF output is chosen without a file
// name (the form stays open for one).
QString pdfDateinameFehlt();

// The least width of a message box whose title bar shows `titel` whole.
int titelbreite(const QString& titel);

// What answers the dialogs.
class Umsetzung {
public:
    virtual ~Umsetzung() = default;
    virtual Knopf meldung(const QString& text, Knöpfe knöpfe, Symbol symbol,
                          const QString& titel, Knopf standard) = 0;
    virtual std::optional<QString> eingabe(const QString& text, const QString& titel,
                                           const QString& vorschlag, bool passwort) = 0;
    virtual std::optional<QString> dateiÖffnen(const QString& titel, const QString& filter,
                                               const QString& start) = 0;
    virtual std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter,
                                                  const QString& start) = 0;
    virtual std::optional<Schrift> schriftWählen(const Schrift& start) = 0;
    virtual std::optional<long> farbeWählen(long start) = 0;
    virtual std::optional<Druckerwahl> druckerWählen(const Druckerwahl& start, Druckform form) = 0;
    // Whether the dialog of this form has itself asked before an existing
    // PDF file is replaced (then druckerWählen does not ask again).
    virtual bool fragtVorDemErsetzen(Druckform) const { return false; }
};

// The real dialogs, modal over the program's active window.
class QtDialoge : public Umsetzung {
public:
    Knopf meldung(const QString& text, Knöpfe knöpfe, Symbol symbol, const QString& titel,
                  Knopf standard) override;
    std::optional<QString> eingabe(const QString& text, const QString& titel,
                                   const QString& vorschlag, bool passwort) override;
    std::optional<QString> dateiÖffnen(const QString& titel, const QString& filter,
                                       const QString& start) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter,
                                          const QString& start) override;
    std::optional<Schrift> schriftWählen(const Schrift& start) override;
    std::optional<long> farbeWählen(long start) override;
    std::optional<Druckerwahl> druckerWählen(const Druckerwahl& start, Druckform form) override;
    // Qt's print dialog asks itself when "print to file" names an existing file.
    bool fragtVorDemErsetzen(Druckform form) const override { return form == Druckform::drucken; }
};

// Loads Qt's German texts for its own dialogs (file, font, colour and
// printer choice) once, where the system has them (Debian package
// qt6-translations-l10n); the Qt dialogs call it before they open one.
void qtTexteDeutschLaden();

// Installs the implementation that answers from now on (nullptr: the Qt
// dialogs again) and gives back the one installed before (nullptr for the Qt
// dialogs). The caller keeps ownership.
Umsetzung* setzeUmsetzung(Umsetzung* neu);

} // namespace platform::dialogs
