#pragma once
// The inside of one drawing of a designed document: the state the passes
// share (scale, options, the element list of the page kind in force), the
// article table's frame with its page break, and the passes themselves.
#include "print/entwurf/entwurf.h"
#include "print/entwurf/grundlagen.h"
#include "print/entwurf/intern.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace print::lauf {

using intern::Seitenelement;
using intern::Spalte;

// The font and fill colour of one part of a table element (0 component
// lines, 1 areas, 2 sums, 3 heading row, 4 body rows).
struct Teil {
    Schriftwerte schrift;
    bool vorhanden = false;  // the element has a row for this part
    long füllung = 0;        // 0: no fill
};

struct Preistabelle;

struct Lauf {
    Lauf(std::int32_t entwurfID, bool& ersteSeite, std::int32_t druckNr, platform::print::Zeichenziel& ziel,
         bool vorschau, const Entwurfskontext& kontext, Druckzweck zweck);
    ~Lauf();

    const std::int32_t entwurfID;
    bool& ersteSeite;
    const std::int32_t druckNr;
    platform::print::Zeichenziel& ziel;
    const bool vorschau;
    const Entwurfskontext kontext;  // taken once: the whole document shows it
    const Druckzweck zweck;

    double maßstab = 1;          // target height over printer page height
    float schriftmaßstab = 1;
    double seitenbreite = 210;   // printer's printable width, millimetres
    double gesamtpreis = 0;      // the order's lump-sum price, 0 for none
    std::int32_t sprachID = 0;   // the order's document language

    // The print options (on the preview and for documents without options:
    // graphics and message on, the texts empty).
    bool grafik = true;
    bool mitteilung = true;
    QString anrede;
    QString zahlungsvermerk;
    QString mitteilungstext;

    QList<Seitenelement> elemente;  // of the page kind in force, by Typ
    bool beendet = false;           // a preview reached its first page break
    bool abgebrochen = false;       // the follow page's layout could not be read (told): the drawing ended

    // The priced table, worked out before anything is drawn (documents 0,
    // 1, 3 and 17).
    std::unique_ptr<Preistabelle> preise;

    // The standard order of the loss values, looked up at the first article
    // that has no value of its own in the order (0: none), so that a missing
    // standard order is told once per document.
    std::optional<std::int32_t> verlustStandardauftrag;

    // A real print of the document itself (not a preview, not a test print).
    bool ausdruck() const { return !vorschau && zweck == Druckzweck::Ausdruck; }

    // The parts of a table element, read once per run.
    const Teil& teil(std::int32_t elementID, std::int16_t typID);
    void teilschrift(std::int32_t elementID, std::int16_t typID);

    // Begins a follow page and takes over its elements; false on the
    // preview, which then ends, and when the follow page's layout could not
    // be read (told; abgebrochen).
    bool folgeseite();

private:
    std::map<std::pair<std::int32_t, std::int16_t>, Teil> teile_;
    std::map<std::int32_t, bool> gelesen_;
};

// The article table as it is drawn: its columns, its element (that of the
// follow page after a break), where the next row stands and the page bottom.
struct Tabelle {
    explicit Tabelle(Lauf& lauf) : l(lauf) {}

    Lauf& l;
    QList<Spalte> spalten;
    Seitenelement element;
    double y = 0;            // top of the next row, millimetres
    double unten = 0;        // the first page's table bottom, on every page
    double zeilenhöhe = 0;   // the first column's row height
    bool rahmen = false;

    double breite(const Spalte& s) const { return s.width * l.seitenbreite / 100; }
    double tabellenbreite() const;
    // The first column showing field feldID, nullptr when there is none.
    const Spalte* spalte(int feldID) const;

    // Makes room for a unit of that height: a follow page when y + höhe
    // passes the bottom. False when the drawing ends (a preview).
    bool platz(double höhe);

    // The heading row at y in the part's font and fill (3 unless a document
    // says otherwise); y moves down by one row.
    void kopfzeile(std::int16_t teil = 3);
    // One cell at x of the current row.
    void zelle(double& x, const Spalte& s, double höhe, const QString& text, std::int16_t teil,
               const QString& zweiterText = {});
    // One row at y with one text per column, in the part's font and fill; y
    // moves down by höhe.
    void zeile(std::int16_t teil, double höhe, const QStringList& texte, const QString& zweiterText = {});
    // The height of a row whose text column holds text, in the part's font.
    double zeilenhöheFür(const QString& text, std::int16_t teil);
};

// A table body: the rows of one kind of document.
using Tabellenkörper = void (*)(Tabelle&);

// The passes, in the order the run takes them.
void elementeDrucken(Lauf& l);
void tabelleDrucken(Lauf& l, const Seitenelement& element);
void abschlussDrucken(Lauf& l);

// The body of a document number.
Tabellenkörper tabellenkörper(std::int32_t druckNr);

// The priced documents (0 invoice, 1 quotation, 3 confirmation, 17 dry-hire
// contract).
bool istPreisdokument(std::int32_t druckNr);

} // namespace print::lauf
