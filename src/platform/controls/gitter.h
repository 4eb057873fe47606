#pragma once
// The grid of the program's windows: rows and columns of text cells, the
// first rows (and columns) fixed as headings, column widths and row heights
// in twips, a current cell with a selection, coloured and bold cells.
// Rows and columns count from 0 and include the fixed ones.
//
// The cells live in one flat array of the grid's own model. The fixed rows
// and columns stay in place while the rest scrolls: they are shown by views
// of the same model that lie over the table's header strips, and a click on
// them is handled as a click on the grid.
#include <QFont>
#include <QItemSelectionModel>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace platform::controls {

class GitterModell;

class Gitter : public QTableView {
    Q_OBJECT
public:
    explicit Gitter(QWidget* parent = nullptr);

    int zeilen() const;
    void setzeZeilen(int anzahl);
    int spalten() const;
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
    // Empties one cell: its text and its own colours, font and alignment.
    void zelleLeeren(int zeile, int spalte);
    // The bulk fill: the rows from `ab` on are replaced by one row per entry
    // of `texte` (the texts of its cells from column 0), with the standard
    // height and no settings of their own. The view is told once.
    void zeilenFüllen(int ab, const QList<QStringList>& texte);
    // The form most lists take: `spalten` columns, no fixed column, the
    // heading row and below it an empty row 1 twip high, after which the
    // lines follow from row 2.
    void listenEinrichten(int spalten);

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

    // The first row shown below the fixed rows. The grid opens with the
    // first row below the fixed ones; making a cell current does not scroll.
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
    // A cell's own font (bold and underline settings still apply on top);
    // without one: the grid's font.
    QFont schrift(int zeile, int spalte) const;
    void setzeSchrift(int zeile, int spalte, const QFont& schrift);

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

    // Rows, columns and the current cell by the names of Qt's table widget.
    int rowCount() const { return zeilen(); }
    int columnCount() const { return spalten(); }
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int zeile, int spalte,
                        QItemSelectionModel::SelectionFlags art = QItemSelectionModel::ClearAndSelect);

    // Where the cells are, in the coordinates of viewport(), fixed cells
    // included (they lie above and left of the scrolling part, at negative
    // positions); sizes in pixels of the row or column wherever it is shown.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& punkt) const override;
    int rowHeight(int zeile) const;
    int columnWidth(int spalte) const;
    int rowViewportPosition(int zeile) const;
    int columnViewportPosition(int spalte) const;
    int rowAt(int y) const;
    int columnAt(int x) const;
    // The option a cell is painted with, by the view that shows it: its
    // rectangle (without the grid line) in the coordinates of viewport(),
    // its font and alignment, and whether its text breaks into lines (the
    // grid's word wrap, in the fixed parts as in the rest).
    QStyleOptionViewItem zellenoption(int zeile, int spalte) const;
    // Hides a column in the scrolling part and the fixed parts alike.
    void setColumnHidden(int spalte, bool verborgen);

signals:
    void cellClicked(int zeile, int spalte);
    void cellDoubleClicked(int zeile, int spalte);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool istFest(int zeile, int spalte) const;
    // The view that shows a cell: the grid itself or one of the fixed parts.
    const QTableView* ansichtFür(int zeile, int spalte) const;
    QList<QTableView*> alleAnsichten() const;
    void zeilenhöheAnwenden(int zeile);
    void spaltenbreiteAnwenden(int spalte);
    void festeAnwenden(int altZeilen, int altSpalten);
    void teileScrollen();
    QPoint versatz(const QTableView* teil) const;   // its viewport's origin in viewport()
    void allesAnwenden();   // after a reset of the model
    void festeTeileLegen();
    void aktuelleSetzen(const QModelIndex& index, QItemSelectionModel::SelectionFlags art);

    GitterModell* modell_;
    QTableView* oben_ = nullptr;    // the fixed rows
    QTableView* links_ = nullptr;   // the fixed columns
    QTableView* ecke_ = nullptr;    // where both meet
    int festeZeilen_ = 1;
    int festeSpalten_ = 1;
    int obersteWunsch_ = -1;
    QList<double> spaltenTwips_;
    QList<double> zeilenTwips_;
    QList<int> spaltenAusrichtung_;
    QList<int> festeAusrichtung_;
    QList<int> verborgeneSpalten_;
    QList<QRect> verbunden_;   // x: column, y: row, width: columns, height: rows
};

} // namespace platform::controls
