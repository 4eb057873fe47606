#pragma once
// Scripted dialogs for tests: every dialog shown is recorded, and the answers
// come in order from a queue that the test fills beforehand. A dialog that
// finds no fitting answer is recorded as unexpected and answered safely
// (Cancel, No, no text, no file).
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <deque>
#include <functional>
#include <vector>

namespace platform::dialogs {

enum class Art { meldung, eingabe, dateiÖffnen, dateiSpeichern, schrift, farbe, drucker };

QString artName(Art art);

// One dialog as it was shown.
struct Anzeige {
    Art art = Art::meldung;
    QString text;          // message or prompt text (file dialogs: their title)
    QString titel;         // the title shown ("Vorbix" for an empty one)
    Symbol symbol = Symbol::keins;
    Knöpfe knöpfe = Knöpfe::ok;
    Knopf standard = Knopf::ok;
    QString vorschlag;     // prompt proposal; file dialogs: the start folder or name; font: the preset
                           // ("Arial 9 fett Farbe 255")
    bool passwort = false;
    QString filter;        // file dialogs
    Druckerwahl druckerStart;  // printer dialog: what it opened on (printer, PDF file, ...)
    bool unerwartet = false;
    QString grund;         // why it was unexpected
};

class Skript : public Umsetzung {
public:
    // Queue one answer each. A non-empty `erwarteterText` must equal the
    // dialog's text exactly, else the dialog counts as unexpected.
    void meldungBeantworten(Knopf knopf, const QString& erwarteterText = QString());
    void eingabeBeantworten(std::optional<QString> antwort, const QString& erwarteterText = QString());
    void dateiÖffnenBeantworten(std::optional<QString> pfad);
    void dateiSpeichernBeantworten(std::optional<QString> pfad);
    void schriftBeantworten(std::optional<Schrift> schrift);
    void farbeBeantworten(std::optional<long> farbe);
    void druckerBeantworten(std::optional<Druckerwahl> wahl);
    // The question before a print replaces the existing file `datei`
    // (dateiErsetzenFrage), answered Yes or No.
    void ersetzenBeantworten(Knopf knopf, const QString& datei);

    // Every dialog shown so far, in order.
    const std::vector<Anzeige>& angezeigt() const { return angezeigt_; }
    std::vector<Anzeige> unerwartete() const;
    // Answers queued but not yet used.
    int offeneAntworten() const { return int(warteschlange_.size()); }
    // Descriptions of the queued answers still waiting ("Meldung \"Text\"").
    QStringList offeneBeschreibungen() const;
    void leeren();
    // A dialog shown while a connection of this process is inside a
    // transaction counts as unexpected, whatever its answer: it would hold
    // every other workstation's writes until the user answers. A connection
    // that stands for another workstation holding the file on purpose is
    // left out here.
    void andererArbeitsplatz(const db::Verbindung& v);

    // Called for every dialog while it is shown (before its answer is
    // given), so that a test can look at the program's state at that moment.
    std::function<void(const Anzeige&)> beimAnzeigen;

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

private:
    struct Antwort {
        Art art = Art::meldung;
        QString erwarteterText;
        Knopf knopf = Knopf::ok;
        std::optional<QString> text;
        std::optional<Schrift> schrift;
        std::optional<long> farbe;
        std::optional<Druckerwahl> drucker;
    };
    // Records the dialog and takes the next answer when it fits.
    std::optional<Antwort> annehmen(Anzeige anzeige);

    std::vector<const void*> andere_;
    std::deque<Antwort> warteschlange_;
    std::vector<Anzeige> angezeigt_;
};

} // namespace platform::dialogs
