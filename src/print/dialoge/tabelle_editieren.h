#pragma once
// The column editor of the fixed lists: the columns of one document number
// (table Tabellendruck, in ascending left) on a grid that pictures the
// printable page at 0.8 of its size, 45.36 twips per millimetre of paper,
// between two margin columns; their borders are dragged to change the widths.
// Headings, alignments and the list's font (table Tabellenformat) are edited
// beside it. Saving rewrites both tables of the document in one transaction
// and needs the document's print area at level 3. Unsaved changes are asked
// about on every way out.
#include "platform/controls/fenster.h"

#include <QList>
#include <QString>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
}

namespace print {

// The document number the editor works on; the print settings set it before
// they show the editor.
inline int TabelleEditierenDruNr = 4;

// Twips on the grid per millimetre of paper: 56.7 twips a millimetre at 0.8.
inline constexpr double kTwipsJeMm = 56.7 * 0.8;
// The grid's font size per point of the list's font: the same picture of the
// page at 0.8, so that a heading stands in its column as it does on paper.
inline constexpr double kSchriftJePunkt = 0.8;

class TabelleEditieren : public platform::controls::Fenster {
public:
    TabelleEditieren();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;       //   "&Schaltzentrale" (F4)
    QAction* DateiAuftragserfassung = nullptr;    //   "&Auftragserfassung"

    platform::controls::Gitter* Grid1 = nullptr;  // row 0 headings, row 1 widths
    QGroupBox* Frame1 = nullptr;                  // "allgemeine Formatierung"
    QComboBox* Combo1 = nullptr;                  // "Schriftart"
    QLineEdit* Text1 = nullptr;                   // "Schriftgröße"
    QGroupBox* Frame2 = nullptr;                  // "Spalten-Formatierungen"
    QComboBox* Combo2 = nullptr;                  // "Ausrichtung"
    QLineEdit* Text2 = nullptr;                   // "Überschrift"
    QGroupBox* Frame3 = nullptr;                  // "Spalten einfügen / entfernen"
    QComboBox* Combo3 = nullptr;                  // "Dateninhalt"
    QPushButton* Command1 = nullptr;              // "+"
    QPushButton* Command2 = nullptr;              // "-"

    bool geändert() const { return geändert_; }
    // The selected grid column, -1 before a click.
    int gewählteSpalte() const { return spalte_; }
    // The alignment code (0 left, 1 right, 2 centred) of a grid column.
    int ausrichtung(int spalte) const { return ausrichtungen_.value(spalte, 2); }

    void Tabellezeigen();
    // Rewrites the column and font rows of the document; false when nothing
    // was written (no right, or a failure, which is shown).
    [[nodiscard]] bool ÄnderungenSpeichern();

    void Grid1_Click(int zeile, int spalte);
    void Combo1_Click();
    void Combo2_Click();
    void Text2_Change();
    void DateiSchaltzentrale_Click();
    void DateiAuftragserfassung_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;
    // The size box's keys, and dragging the column borders of the grid.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void öffnen();
    void ausrichtungSetzen(int spalte, int code);
    // The question on leaving; false when the editor stays.
    bool verlassenErlaubt();
    void verlassen(const QString& ziel);
    bool größentaste(int zeichen, int taste);
    bool ziehen(QEvent* e);

    bool geöffnet_ = false;
    bool geändert_ = false;
    bool durchBenutzer_ = false;
    int spalte_ = -1;
    int gezogen_ = -1;     // the column whose right border is being dragged
    QList<int> ausrichtungen_;
    QString gelesenerFont_;  // the font name of the stored row
    // The stored set as the editor read it (none when the read failed): a
    // save writes only over that set.
    std::optional<QString> gelesenerStand_;
};

} // namespace print
