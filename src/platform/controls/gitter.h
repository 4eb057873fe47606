#pragma once
// The grid of the program's windows: rows and columns of text cells, the
// first rows (and columns) fixed as headings, column widths and row heights
// in twips, a current cell with a selection, coloured and bold cells.
// Rows and columns count from 0 and include the fixed ones.
#include <QTableWidget>

namespace platform::controls {

class Gitter : public QTableWidget {
    Q_OBJECT
public:
    explicit Gitter(QWidget* parent = nullptr);

    int zeilen() const { return rowCount(); }
    void setzeZeilen(int anzahl);
    int spalten() const { return columnCount(); }
    void setzeSpalten(int anzahl);
    int festeZeilen() const { return festeZeilen_; }
    void setzeFesteZeilen(int anzahl);
    int festeSpalten() const { return festeSpalten_; }
    void setzeFesteSpalten(int anzahl);

    // Cell text; a cell outside the grid reads as empty text.
    QString text(int zeile, int spalte) const;
    void setzeText(int zeile, int spalte, const QString& text);
    // Appends a row (or inserts it before `vor`); tab characters separate the
    // texts of its cells, from column 0.
    void zeileHinzufügen(const QString& zellen = QString(), int vor = -1);
    void zeileEntfernen(int zeile);
    // Empties every cell's text (fixed cells included); rows, columns and
    // widths stay.
    void textLeeren();

    double spaltenbreite(int spalte) const;               // twips
    void setzeSpaltenbreite(int spalte, double twips);
    double zeilenhöhe(int zeile) const;                   // twips
    void setzeZeilenhöhe(int zeile, double twips);

    // The current cell.
    int zeile() const { return currentRow(); }
    int spalte() const { return currentColumn(); }
    void setzeZeile(int zeile);
    void setzeSpalte(int spalte);
    // The other corner of the selection that starts at the current cell
    // (the current cell itself when nothing more is selected).
    int zeileBis() const;
    int spalteBis() const;
    // Makes (zeile, spalte) current and selects up to (zeileBis, spalteBis).
    void setzeAuswahl(int zeile, int spalte, int zeileBis, int spalteBis);

    // The first row shown below the fixed rows.
    int obersteZeile() const;
    void setzeObersteZeile(int zeile);

    // Colours as colour numbers (red + 256 * green + 65536 * blue); 0 means
    // the grid's standard colour.
    long hintergrund(int zeile, int spalte) const;
    void setzeHintergrund(int zeile, int spalte, long farbe);
    long vordergrund(int zeile, int spalte) const;
    void setzeVordergrund(int zeile, int spalte, long farbe);
    bool fett(int zeile, int spalte) const;   // without a setting of its own: the grid's font
    void setzeFett(int zeile, int spalte, bool fett);
    bool unterstrichen(int zeile, int spalte) const;   // without a setting of its own: the grid's font
    void setzeUnterstrichen(int zeile, int spalte, bool unterstrichen);

    // Alignment codes: 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top,
    // 4 centre-centre, 5 centre-bottom, 6 right-top, 7 right-centre,
    // 8 right-bottom, 9 general (text left, numbers right, centred vertically).
    void setzeSpaltenausrichtung(int spalte, int code);   // the column's cells below the fixed rows
    void setzeFesteAusrichtung(int spalte, int code);     // the column's fixed cells
    void setzeZellausrichtung(int zeile, int spalte, int code);
    int zellausrichtung(int zeile, int spalte) const;

    // Joins a block of cells into one cell showing the text of its top left one.
    void zellenVerbinden(int zeile, int spalte, int zeilen, int spalten);

    // Sorts the rows below the fixed rows by the text of one column: numbers
    // by value, other texts alphabetically without regard to case.
    void sortieren(int spalte, bool aufsteigend = true);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis) const override;

private:
    QTableWidgetItem* zelle(int zeile, int spalte);
    const QTableWidgetItem* zelle(int zeile, int spalte) const;
    bool istFest(int zeile, int spalte) const;

    int festeZeilen_ = 1;
    int festeSpalten_ = 1;
    QList<double> spaltenTwips_;
    QList<double> zeilenTwips_;
    QList<int> spaltenAusrichtung_;
    QList<int> festeAusrichtung_;
};

} // namespace platform::controls
