/*
 * Builds a table grid with fixed heading rows and columns out of four views on one cell model: the
 * grid itself scrolls, and three child views over its header strips show the fixed top, left and
 * corner cells. Sizes are kept in twips and put on the views in pixels. Setters change the model
 * or these lists first and then call festeAnwenden, which hides the fixed cells in the scrolling
 * part and gives the strips their size; updateGeometries then lays the parts. Scrolling, hit tests
 * and mouse events are translated between the parts and the grid, so callers see one table in the
 * coordinates of the grid's viewport.
 */
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace platform::controls {

namespace {

constexpr double standardSpaltenbreite = 960;   // twips
constexpr double standardZeilenhöhe = 240;      // twips
// Roles of the grid's own beside Qt's: they carry a cell's explicit settings from the model to
// GitterDelegat, and an invalid answer means that the cell has no setting of its own.
constexpr int ausrichtungsRolle = Qt::UserRole + 1;
constexpr int fettRolle = Qt::UserRole + 2;
constexpr int unterstrichenRolle = Qt::UserRole + 3;

// Takes a colour number with red in the lowest byte, then green, then blue: 255 is pure red, 65280
// (0xFF00) pure green, 16711680 (0xFF0000) pure blue. QRgb has red and blue the other way round,
// so the number cannot be handed to QColor directly.
QColor farbeAus(long nummer)
{
    return QColor(int(nummer & 0xFF), int((nummer >> 8) & 0xFF), int((nummer >> 16) & 0xFF));
}

// Codes 0 to 8 run left, centre, right, and within each top, middle, bottom. Other codes, such as
// the 9 the grid starts its columns with, go by the text: a number stands right, anything else
// left.
Qt::Alignment qtAusrichtung(int code, const QString& text)
{
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: {
        bool zahl = false;
        text.trimmed().toDouble(&zahl);
        return (zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    }
}

// What a cell has of its own besides its text; most cells have nothing.
struct Format {
    // For both colours 0 means that the cell has none of its own; data() then gives no brush and
    // the view's colour holds.
    long hintergrund = 0;
    long vordergrund = 0;
    // The optionals keep "not set" apart from "set to false": a cell with fett = false stays
    // regular even in a bold grid, while one without a value follows the font it is drawn with.
    std::optional<bool> fett;
    std::optional<bool> unterstrichen;
    std::optional<int> ausrichtung;
    std::optional<QFont> schrift;
};

struct Zelle {
    QString text;
    // Null until the first setting is made, so a plain cell costs only a pointer. The cell has to
    // stay copyable, as zeileEinfügen fills a new row with copies of an empty cell; those copies
    // have no format, so no two cells come to share one.
    std::shared_ptr<Format> format;
};

// The strip of the table's header: only its size counts, the fixed part of
// the grid lies over it.
class Randleiste : public QHeaderView {
public:
    Randleiste(Qt::Orientation richtung, QWidget* eltern) : QHeaderView(richtung, eltern) {}
    // Height of the top strip or width of the left one in pixels. festeAnwenden sets it, and
    // QTableView::updateGeometries reads it through sizeHint, so a change shows only after that
    // call.
    int ausdehnung = 0;
    QSize sizeHint() const override { return QSize(ausdehnung, ausdehnung); }

protected:
    // Nothing is drawn here, since the fixed parts cover the strip.
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

// The cells, row by row in one array.
class GitterModell : public QAbstractTableModel {
public:
    explicit GitterModell(QObject* eltern) : QAbstractTableModel(eltern) {}

    // A table's cells have no children, so a valid parent has neither rows nor columns.
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : zeilen_; }
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : spalten_; }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& i, int rolle) const override
    {
        // Also turns away an invalid index, whose row and column are -1.
        const Zelle* z = zelle(i.row(), i.column());
        if (!z)
            return {};
        // Only the displayed text is changed; Qt::EditRole and Gitter::text() still give the text
        // as it was set.
        if (rolle == Qt::DisplayRole && z->text.contains(QLatin1Char('\r'))) {
            // A carriage return breaks the cell's line, as the headings of two lines use it.
            QString t = z->text;
            // The pair has to go first: replaced singly, the return of "\r\n" would become a
            // second line feed and leave an empty line between the two.
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return t;
        }
        if (rolle == Qt::DisplayRole || rolle == Qt::EditRole)
            return z->text;
        const Format* f = z->format.get();
        if (!f)
            return {};
        switch (rolle) {
        // Invalid instead of black for 0, which GitterDelegat relies on to give fixed cells the
        // button colour.
        case Qt::BackgroundRole: return f->hintergrund ? QVariant(QBrush(farbeAus(f->hintergrund))) : QVariant();
        case Qt::ForegroundRole: return f->vordergrund ? QVariant(QBrush(farbeAus(f->vordergrund))) : QVariant();
        case Qt::FontRole: return f->schrift ? QVariant(*f->schrift) : QVariant();
        case fettRolle: return f->fett ? QVariant(*f->fett) : QVariant();
        case unterstrichenRolle: return f->unterstrichen ? QVariant(*f->unterstrichen) : QVariant();
        case ausrichtungsRolle: return f->ausrichtung ? QVariant(*f->ausrichtung) : QVariant();
        default: return {};
        }
    }

    // The one place where row and column are checked and turned into a position: row times columns
    // plus column, so in a grid of 4 columns cell (1, 2) is entry 6. The pointer holds only until
    // rows or columns change, as the array may move then.
    const Zelle* zelle(int z, int s) const
    {
        if (z < 0 || s < 0 || z >= zeilen_ || s >= spalten_)
            return nullptr;
        return &zellen_[std::size_t(z) * std::size_t(spalten_) + std::size_t(s)];
    }
    // Goes through the const version so that both share one range check; the const_cast is allowed
    // because this object itself is not const here.
    Zelle* zelle(int z, int s) { return const_cast<Zelle*>(std::as_const(*this).zelle(z, s)); }

    // The cell's own settings, made when it has none yet; nullptr outside the grid.
    Format* format(int z, int s)
    {
        Zelle* c = zelle(z, s);
        if (!c)
            return nullptr;
        if (!c->format)
            c->format = std::make_shared<Format>();
        return c->format.get();
    }

    // Needed after each change made through a pointer from zelle() or format(), since the views
    // learn of it only by this signal.
    void geändert(int z, int s)
    {
        const QModelIndex i = index(z, s);
        emit dataChanged(i, i);
    }
    void alleGeändert(int abZeile)
    {
        // Without rows from abZeile on, or without columns, there is no valid pair of corners to
        // report.
        if (abZeile < zeilen_ && spalten_ > 0)
            emit dataChanged(index(abZeile, 0), index(zeilen_ - 1, spalten_ - 1));
    }

    // Rows lie one behind the other, so growing or cutting the end of the array leaves the cells
    // of the remaining rows in place. The counts change between the begin and end calls, as Qt's
    // model rules demand.
    void zeilenSetzen(int anzahl)
    {
        if (anzahl > zeilen_) {
            beginInsertRows({}, zeilen_, anzahl - 1);
            zellen_.resize(std::size_t(anzahl) * std::size_t(spalten_));
            zeilen_ = anzahl;
            endInsertRows();
        } else if (anzahl < zeilen_) {
            beginRemoveRows({}, anzahl, zeilen_ - 1);
            zellen_.resize(std::size_t(anzahl) * std::size_t(spalten_));
            zeilen_ = anzahl;
            endRemoveRows();
        }
    }

    // Another number of columns moves nearly every cell: with 3 columns cell (1, 2) is entry 5,
    // with 4 it is entry 6. The cells are therefore moved into a new array instead of resizing the
    // old one.
    void spaltenSetzen(int anzahl)
    {
        if (anzahl == spalten_)
            return;
        if (anzahl > spalten_)
            beginInsertColumns({}, spalten_, anzahl - 1);
        else
            beginRemoveColumns({}, anzahl, spalten_ - 1);
        std::vector<Zelle> neu(std::size_t(zeilen_) * std::size_t(anzahl));
        // zelle() still reckons with the old column count here, so spalten_ may change only after
        // this loop. Columns beyond the smaller count are dropped or start empty.
        for (int z = 0; z < zeilen_; ++z)
            for (int s = 0; s < std::min(anzahl, spalten_); ++s)
                neu[std::size_t(z) * std::size_t(anzahl) + std::size_t(s)] = std::move(*zelle(z, s));
        // Noted before spalten_ changes, because the end call must match the begin call above.
        const bool mehr = anzahl > spalten_;
        zellen_ = std::move(neu);
        spalten_ = anzahl;
        if (mehr)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    // `vor` has to lie between 0 and the row count; the count itself appends.
    // Gitter::zeileHinzufügen sees to that.
    void zeileEinfügen(int vor)
    {
        beginInsertRows({}, vor, vor);
        zellen_.insert(zellen_.begin() + std::ptrdiff_t(vor) * spalten_, std::size_t(spalten_), Zelle{});
        ++zeilen_;
        endInsertRows();
    }

    // `z` must be an existing row; Gitter::zeileEntfernen checks it.
    void zeileEntfernen(int z)
    {
        beginRemoveRows({}, z, z);
        const auto anfang = zellen_.begin() + std::ptrdiff_t(z) * spalten_;
        zellen_.erase(anfang, anfang + spalten_);
        --zeilen_;
        endRemoveRows();
    }

    // Replaces the rows from `ab` on; one reset for the views.
    void füllen(int ab, const QList<QStringList>& texte)
    {
        // A reset makes the selection model forget the current cell and the selection, so
        // Gitter::zeilenFüllen notes the current cell before and sets it again after.
        beginResetModel();
        zeilen_ = ab + int(texte.size());
        // Cut to `ab` rows first and grown afterwards, so that the new rows begin with empty
        // cells. One resize would keep old texts and formats wherever a new row has fewer texts
        // than the grid has columns.
        zellen_.resize(std::size_t(ab) * std::size_t(spalten_));
        zellen_.resize(std::size_t(zeilen_) * std::size_t(spalten_));
        auto ziel = zellen_.begin() + std::ptrdiff_t(ab) * spalten_;
        for (const QStringList& zeile : texte) {
            // Texts beyond the last column are ignored, and missing ones leave their cells empty.
            for (int s = 0; s < spalten_ && s < zeile.size(); ++s)
                (ziel + s)->text = zeile[s];
            ziel += spalten_;
        }
        endResetModel();
    }

    // Puts the rows from `ab` on into the order `reihenfolge` (old row numbers).
    void umordnen(int ab, const std::vector<int>& reihenfolge)
    {
        // `reihenfolge` must name each row from `ab` on exactly once: the cells are moved out, so
        // a row named twice would arrive empty the second time. Collecting them apart keeps a row
        // from being overwritten before it is read.
        std::vector<Zelle> neu;
        neu.reserve(reihenfolge.size() * std::size_t(spalten_));
        for (int alt : reihenfolge)
            for (int s = 0; s < spalten_; ++s)
                neu.push_back(std::move(*zelle(alt, s)));
        std::move(neu.begin(), neu.end(), zellen_.begin() + std::ptrdiff_t(ab) * spalten_);
        // Reported as changed contents and not as a new layout: the current cell and the selection
        // stay at their row numbers and do not travel with the records.
        alleGeändert(ab);
    }

    // Formats stay, so colours and alignments hold for the texts filled in next.
    void texteLeeren()
    {
        for (Zelle& z : zellen_)
            z.text.clear();
        alleGeändert(0);
    }

private:
    int zeilen_ = 0;
    int spalten_ = 0;
    std::vector<Zelle> zellen_;
};

namespace {

// While it lives, a new current cell does not scroll the grid to it.
class OhneRollen {
public:
    // The former setting is kept and given back, so nested use and a grid with scrolling switched
    // off both come out as they were.
    explicit OhneRollen(QAbstractItemView* v) : v_(v), vorher_(v->hasAutoScroll()) { v_->setAutoScroll(false); }
    ~OhneRollen() { v_->setAutoScroll(vorher_); }
    OhneRollen(const OhneRollen&) = delete;
    OhneRollen& operator=(const OhneRollen&) = delete;

private:
    QAbstractItemView* v_;
    bool vorher_;
};

} // namespace

// Paints fixed cells in the button colour and never as selected, and aligns
// every cell by its alignment code.
class GitterDelegat : public QStyledItemDelegate {
public:
    GitterDelegat(Gitter* g, QObject* eltern) : QStyledItemDelegate(eltern), g_(g) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base class comes first, as it fills in the text, font and brushes from the model
        // that the lines below read or override.
        QStyledItemDelegate::initStyleOption(o, i);
        // Asked of the grid and not of the model alone, because the alignment may come from the
        // column when the cell has none.
        o->displayAlignment = qtAusrichtung(g_->zellausrichtung(i.row(), i.column()), o->text);
        // The fixed parts are views of their own: the grid's word wrap
        // holds for the cells they show as well.
        if (g_->wordWrap())
            o->features |= QStyleOptionViewItem::WrapText;
        else
            o->features &= ~QStyleOptionViewItem::WrapText;
        // Bold and underline are laid over the font set by Qt::FontRole, so they win over what the
        // cell's own font says.
        const QVariant fett = i.data(fettRolle);
        if (fett.isValid())
            o->font.setBold(fett.toBool());
        const QVariant unterstrichen = i.data(unterstrichenRolle);
        if (unterstrichen.isValid())
            o->font.setUnderline(unterstrichen.toBool());
        // A selection made by the program can reach fixed cells, so the selected and focus states
        // are taken off here. A background of the cell's own goes before the button colour.
        if (i.row() < g_->festeZeilen() || i.column() < g_->festeSpalten()) {
            if (!i.data(Qt::BackgroundRole).isValid())
                o->backgroundBrush = g_->palette().button();
            o->state &= ~QStyle::State_Selected;
            o->state &= ~QStyle::State_HasFocus;
        }
    }

public:
    // The option as paint() gives it to the style.
    void zellenoption(QStyleOptionViewItem* o, const QModelIndex& i) const { initStyleOption(o, i); }

private:
    Gitter* g_;
};

namespace {

// A fixed part of the grid: a plain view that tells the option it paints with.
class GitterTeil : public QTableView {
public:
    using QTableView::QTableView;
    // initViewItemOption is protected in Qt's views; this opens it to Gitter::zellenoption, which
    // needs the option of the very view that shows the cell.
    QStyleOptionViewItem ansichtsoption() const
    {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        return o;
    }
};

// Used on the headers of all four views, so that their rows and columns keep the same sizes.
// Without the minimum of 0 Qt would widen very small rows and columns, and Fixed keeps the user
// from dragging one view out of step with the others.
void kopfEinrichten(QHeaderView* h, int standard)
{
    h->setMinimumSectionSize(0);
    h->setMinimumSize(0, 0);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setDefaultSectionSize(standard);
    h->setHighlightSections(false);
}

} // namespace

Gitter::Gitter(QWidget* parent) : QTableView(parent), modell_(new GitterModell(this))
{
    // The strips are put in before the model is set, as setModel passes it on to the headers in
    // place at that time.
    setHorizontalHeader(new Randleiste(Qt::Horizontal, this));
    setVerticalHeader(new Randleiste(Qt::Vertical, this));
    setModel(modell_);
    const int breite = twipsZuPixelX(standardSpaltenbreite);
    const int höhe = twipsZuPixelY(standardZeilenhöhe);
    kopfEinrichten(horizontalHeader(), breite);
    kopfEinrichten(verticalHeader(), höhe);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // obersteZeile and setzeObersteZeile rely on this: the scroll bar's value counts rows, not
    // pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setItemDelegate(new GitterDelegat(this, this));
    setCornerButtonEnabled(false);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
    // Once the user works the scroll bar, a top row still waiting to be reached must not pull the
    // grid back. setValue does not send actionTriggered, so the grid's own scrolling leaves the
    // wish alone.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { obersteWunsch_ = -1; });

    // Makes one fixed part. It shares the model but takes no focus, shows no selection and never
    // scrolls by itself; its position comes from teileScrollen alone.
    const auto teil = [&] {
        auto* v = new GitterTeil(this);
        v->setModel(modell_);
        v->horizontalHeader()->hide();
        v->verticalHeader()->hide();
        kopfEinrichten(v->horizontalHeader(), breite);
        kopfEinrichten(v->verticalHeader(), höhe);
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // By pixel, because the parts take over the pixel offset of the grid's headers.
        v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setFocusPolicy(Qt::NoFocus);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setAutoScroll(false);
        v->setWordWrap(false);
        v->setItemDelegate(new GitterDelegat(this, v));
        // Lets Gitter::eventFilter pass mouse and wheel events on to the grid.
        v->viewport()->installEventFilter(this);
        v->hide();
        // A part may learn its scroll range later than the grid, and a value set before is cut to
        // the old range. The offset is therefore set again whenever the range changes.
        connect(v->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &Gitter::teileScrollen);
        connect(v->verticalScrollBar(), &QScrollBar::rangeChanged, this, &Gitter::teileScrollen);
        return v;
    };
    oben_ = teil();
    links_ = teil();
    // The corner comes last: updateGeometries and teileScrollen take a set ecke_ as the sign that
    // all three parts exist.
    ecke_ = teil();
    setzeSpalten(2);
    setzeZeilen(2);
}

int Gitter::zeilen() const
{
    return modell_->rowCount();
}

int Gitter::spalten() const
{
    return modell_->columnCount();
}

// The grid first, then its parts. The const_cast lets const callers reach the list; sizes and
// spans must go to all four views, or cells of the parts no longer line up with the grid.
QList<QTableView*> Gitter::alleAnsichten() const
{
    return {const_cast<Gitter*>(this), oben_, links_, ecke_};
}

void Gitter::setzeZeilen(int anzahl)
{
    anzahl = std::max(anzahl, 0);
    // The old count goes to festeAnwenden, so that rows which were fixed and no longer are get
    // shown again.
    const int altF = festeZeilen_;
    {
        // Rows taken away move the current cell: that does not scroll either.
        const OhneRollen ohne(this);
        modell_->zeilenSetzen(anzahl);
    }
    // New rows need no call to the views, since the headers' default size is the same standard
    // height.
    zeilenTwips_.resize(anzahl, standardZeilenhöhe);
    festeZeilen_ = std::min(festeZeilen_, anzahl);
    festeAnwenden(altF, festeSpalten_);
}

void Gitter::setzeSpalten(int anzahl)
{
    anzahl = std::max(anzahl, 0);
    const int alt = spalten();
    const int altF = festeSpalten_;
    {
        const OhneRollen ohne(this);
        modell_->spaltenSetzen(anzahl);
    }
    // The three lists always have one entry per column; 9 leaves the alignment to the cell's text.
    spaltenTwips_.resize(anzahl, standardSpaltenbreite);
    spaltenAusrichtung_.resize(anzahl, 9);
    festeAusrichtung_.resize(anzahl, 9);
    for (int s = alt; s < anzahl; ++s)
        spaltenbreiteAnwenden(s);
    // Fixed columns can never be more than there are columns; with fewer columns the number
    // shrinks and does not grow back later.
    festeSpalten_ = std::min(festeSpalten_, anzahl);
    festeAnwenden(festeZeilen_, altF);
}

void Gitter::setzeFesteZeilen(int anzahl)
{
    const int alt = festeZeilen_;
    // Clamped to the rows there are, so the rows have to be set before the fixed ones.
    festeZeilen_ = std::clamp(anzahl, 0, zeilen());
    festeAnwenden(alt, festeSpalten_);
}

void Gitter::setzeFesteSpalten(int anzahl)
{
    const int alt = festeSpalten_;
    festeSpalten_ = std::clamp(anzahl, 0, spalten());
    festeAnwenden(festeZeilen_, alt);
}

// The fixed rows and columns are hidden in the scrolling part and shown by
// the fixed parts; the header strips take their size. `altZeilen` and
// `altSpalten` are the counts applied before (a row inserted or removed
// among the fixed ones moves the border by one).
void Gitter::festeAnwenden(int altZeilen, int altSpalten)
{
    // One row more than the larger count is enough, since an insertion moves hidden rows by one.
    // With one fixed row and a new row at 0, the old heading is now row 1 and still hidden; the
    // loop over rows 0 and 1 hides the first and shows the second.
    const int bisZ = std::min(zeilen(), std::max(altZeilen, festeZeilen_) + 1);
    for (int z = 0; z < bisZ; ++z) {
        setRowHidden(z, z < festeZeilen_);
        // The left part shows only rows below the fixed ones; those above belong to the top part
        // and the corner.
        links_->setRowHidden(z, z < festeZeilen_);
    }
    const auto spalteAnwenden = [&](int s) {
        const bool verborgen = verborgeneSpalten_.contains(s) || s < festeSpalten_;
        // The base class is named on purpose: Gitter::setColumnHidden would enter the column as
        // hidden by the window and call festeAnwenden again, without end.
        QTableView::setColumnHidden(s, verborgen);
        oben_->setColumnHidden(s, verborgen);
    };
    const int bisS = std::min(spalten(), std::max(altSpalten, festeSpalten_) + 1);
    for (int s = 0; s < bisS; ++s)
        spalteAnwenden(s);
    // Columns hidden by the window may lie beyond the range just treated. The list can also hold
    // numbers past the last column after columns were taken away; these are passed over.
    for (int s : verborgeneSpalten_)
        if (s >= bisS && s < spalten())
            spalteAnwenden(s);
    auto* oben = static_cast<Randleiste*>(horizontalHeader());
    auto* links = static_cast<Randleiste*>(verticalHeader());
    // Summed from the pixel size of each row and not from the twips in total, so that rounding
    // matches the rows as drawn. Hidden columns take no room in the left strip.
    oben->ausdehnung = 0;
    for (int z = 0; z < std::min(festeZeilen_, zeilen()); ++z)
        oben->ausdehnung += twipsZuPixelY(zeilenTwips_[z]);
    links->ausdehnung = 0;
    for (int s = 0; s < std::min(festeSpalten_, spalten()); ++s)
        if (!verborgeneSpalten_.contains(s))
            links->ausdehnung += twipsZuPixelX(spaltenTwips_[s]);
    oben->setVisible(festeZeilen_ > 0);
    links->setVisible(festeSpalten_ > 0);
    // Has to follow the new sizes and visibility: it asks the strips for their size and lays the
    // fixed parts over them.
    updateGeometries();
    viewport()->update();
    for (QTableView* t : {oben_, links_, ecke_})
        t->viewport()->update();
}

// Puts sizes, spans and hidden columns on all views again from the grid's own lists, which are the
// authority after a model reset.
void Gitter::allesAnwenden()
{
    for (QTableView* v : alleAnsichten()) {
        for (int s = 0; s < spalten(); ++s)
            v->setColumnWidth(s, twipsZuPixelX(spaltenTwips_[s]));
        for (int z = 0; z < zeilen(); ++z) {
            const int px = twipsZuPixelY(zeilenTwips_[z]);
            // Setting a height makes the header rearrange itself, so rows that already have the
            // right one are left alone; this counts in long lists.
            if (px != v->verticalHeader()->sectionSize(z))
                v->setRowHeight(z, px);
        }
        v->clearSpans();
        // Spans reaching past the present rows or columns stay in the list but are not applied.
        for (const QRect& r : verbunden_)
            if (r.bottom() < zeilen() && r.right() < spalten())
                v->setSpan(r.y(), r.x(), r.height(), r.width());
    }
    // Only the left part and the corner are treated here; festeAnwenden does the same for the grid
    // and the top part.
    for (int s : verborgeneSpalten_)
        for (QTableView* v : {links_, ecke_})
            v->setColumnHidden(s, true);
    festeAnwenden(festeZeilen_, festeSpalten_);
}

void Gitter::zeilenhöheAnwenden(int zeile)
{
    const int px = twipsZuPixelY(zeilenTwips_[zeile]);
    for (QTableView* v : alleAnsichten())
        v->setRowHeight(zeile, px);
}

void Gitter::spaltenbreiteAnwenden(int spalte)
{
    const int px = twipsZuPixelX(spaltenTwips_[spalte]);
    for (QTableView* v : alleAnsichten())
        v->setColumnWidth(spalte, px);
}

QString Gitter::text(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    return z ? z->text : QString();
}

void Gitter::setzeText(int zeile, int spalte, const QString& text)
{
    Zelle* z = modell_->zelle(zeile, spalte);
    if (!z)
        return;
    // The text is written even when it is the same as before, and each call repaints its cell;
    // whole rows are cheaper through zeilenFüllen.
    z->text = text;
    modell_->geändert(zeile, spalte);
}

// Inserts before row `vor`, or at the end when `vor` is negative or past the last row. The cells
// are separated by tabs: "a\tb\tc" in a grid of two columns sets "a" and "b" and drops "c".
void Gitter::zeileHinzufügen(const QString& zellen, int vor)
{
    const int z = (vor < 0 || vor > zeilen()) ? zeilen() : vor;
    modell_->zeileEinfügen(z);
    zeilenTwips_.insert(z, standardZeilenhöhe);
    zeilenhöheAnwenden(z);
    // The number of fixed rows stays: a row inserted at 0 under one fixed row becomes the heading,
    // and the old heading moves into the scrolling part. The row right at the border counts too,
    // to make sure that it is shown.
    if (z <= festeZeilen_)
        festeAnwenden(festeZeilen_, festeSpalten_);
    if (zellen.isEmpty())
        return;
    const QStringList texte = zellen.split(QLatin1Char('\t'));
    // Written straight into the cells, with one signal for the row instead of one per cell.
    for (int s = 0; s < texte.size() && s < spalten(); ++s)
        modell_->zelle(z, s)->text = texte[s];
    if (spalten() > 0)
        emit modell_->dataChanged(modell_->index(z, 0), modell_->index(z, spalten() - 1));
}

void Gitter::zeileEntfernen(int zeile)
{
    if (zeile < 0 || zeile >= zeilen())
        return;
    {
        const OhneRollen ohne(this);
        modell_->zeileEntfernen(zeile);
    }
    zeilenTwips_.removeAt(zeile);
    // Also here the number of fixed rows stays as long as enough rows are left: when a fixed row
    // goes, the next one takes its place and has to be hidden in the scrolling part.
    const int alt = festeZeilen_;
    festeZeilen_ = std::min(festeZeilen_, zeilen());
    if (zeile < alt)
        festeAnwenden(alt, festeSpalten_);
}

void Gitter::textLeeren()
{
    modell_->texteLeeren();
}

// Unlike textLeeren this also drops the format, so the cell follows its column and the grid's font
// again.
void Gitter::zelleLeeren(int zeile, int spalte)
{
    if (Zelle* z = modell_->zelle(zeile, spalte)) {
        z->text.clear();
        z->format.reset();
        modell_->geändert(zeile, spalte);
    }
}

// Replaces everything from row `ab` on by `texte`, one list per row; the rows above keep texts,
// formats and heights. Much cheaper than adding rows one by one, as the views are reset only once.
void Gitter::zeilenFüllen(int ab, const QList<QStringList>& texte)
{
    ab = std::clamp(ab, 0, zeilen());
    const QModelIndex aktuell = currentIndex();
    modell_->füllen(ab, texte);
    // Cut and grown again, so that the new rows get the standard height and not those of the rows
    // they replace.
    zeilenTwips_.resize(ab);
    zeilenTwips_.resize(ab + int(texte.size()), standardZeilenhöhe);
    // Spans that touch a replaced row go, those wholly above stay: with ab = 1 a span over columns
    // 0 and 1 of row 0 has bottom 0 and is kept.
    verbunden_.removeIf([&](const QRect& r) { return r.bottom() >= ab; });
    festeZeilen_ = std::min(festeZeilen_, zeilen());
    allesAnwenden();
    // The current cell comes back only when its row was not replaced, and without selecting
    // anything.
    if (aktuell.isValid() && aktuell.row() < ab)
        aktuelleSetzen(modell_->index(aktuell.row(), aktuell.column()), QItemSelectionModel::NoUpdate);
    // A new list starts at its top; a top row wished for before belonged to the old contents.
    obersteWunsch_ = -1;
    verticalScrollBar()->setValue(0);
}

double Gitter::spaltenbreite(int spalte) const
{
    return (spalte >= 0 && spalte < spaltenTwips_.size()) ? spaltenTwips_[spalte] : 0;
}

void Gitter::setzeSpaltenbreite(int spalte, double twips)
{
    if (spalte < 0 || spalte >= spalten())
        return;
    // A negative width counts as 0.
    spaltenTwips_[spalte] = std::max(twips, 0.0);
    spaltenbreiteAnwenden(spalte);
    // Only fixed columns have a share in the width of the left strip.
    if (spalte < festeSpalten_)
        festeAnwenden(festeZeilen_, festeSpalten_);
}

double Gitter::zeilenhöhe(int zeile) const
{
    return (zeile >= 0 && zeile < zeilenTwips_.size()) ? zeilenTwips_[zeile] : 0;
}

void Gitter::setzeZeilenhöhe(int zeile, double twips)
{
    if (zeile < 0 || zeile >= zeilen())
        return;
    zeilenTwips_[zeile] = std::max(twips, 0.0);
    zeilenhöheAnwenden(zeile);
    if (zeile < festeZeilen_)
        festeAnwenden(festeZeilen_, festeSpalten_);
}

void Gitter::setColumnHidden(int spalte, bool verborgen)
{
    if (spalte < 0 || spalte >= spalten())
        return;
    // Removed first in either case, so a column is never in the list twice.
    verborgeneSpalten_.removeAll(spalte);
    if (verborgen)
        verborgeneSpalten_ << spalte;
    // The left part and the corner show the fixed columns, so there only the window's wish counts.
    // The grid and the top part must keep fixed columns hidden even when the window shows them.
    for (QTableView* v : {links_, ecke_})
        v->setColumnHidden(spalte, verborgen);
    QTableView::setColumnHidden(spalte, verborgen || spalte < festeSpalten_);
    oben_->setColumnHidden(spalte, verborgen || spalte < festeSpalten_);
    festeAnwenden(festeZeilen_, festeSpalten_);
}

// A cell made current by the program does not scroll the grid: it shows the
// rows the window chose (or the first ones).
void Gitter::aktuelleSetzen(const QModelIndex& index, QItemSelectionModel::SelectionFlags art)
{
    const OhneRollen ohne(this);
    selectionModel()->setCurrentIndex(index, art);
}

void Gitter::setCurrentCell(int zeile, int spalte, QItemSelectionModel::SelectionFlags art)
{
    aktuelleSetzen(modell_->index(zeile, spalte), art);
}

void Gitter::setzeZeile(int zeile)
{
    // Without a current cell currentColumn() is -1; column 0 is taken then.
    setCurrentCell(zeile, std::max(currentColumn(), 0));
}

void Gitter::setzeSpalte(int spalte)
{
    setCurrentCell(std::max(currentRow(), 0), spalte);
}

// The other end of the selection, seen from the current cell: with rows 3 to 7 selected it gives 7
// when the current row is 3, and 3 when it is 7. Without a range around the current cell it is the
// current row itself.
int Gitter::zeileBis() const
{
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        if (currentRow() >= r.top() && currentRow() <= r.bottom() && currentColumn() >= r.left()
            && currentColumn() <= r.right())
            return currentRow() == r.top() ? r.bottom() : r.top();
    }
    return currentRow();
}

// The same as zeileBis for the columns.
int Gitter::spalteBis() const
{
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        if (currentRow() >= r.top() && currentRow() <= r.bottom() && currentColumn() >= r.left()
            && currentColumn() <= r.right())
            return currentColumn() == r.left() ? r.right() : r.left();
    }
    return currentColumn();
}

// The current cell becomes the first corner and the block may run in any direction from it:
// setzeAuswahl(5, 1, 2, 1) selects rows 2 to 5 with row 5 current, and zeileBis() then gives 2. If
// a corner lies outside the grid, the old selection is cleared and no new one made.
void Gitter::setzeAuswahl(int zeile, int spalte, int zeileBis, int spalteBis)
{
    setCurrentCell(zeile, spalte, QItemSelectionModel::Clear);
    const QModelIndex oben = modell_->index(std::min(zeile, zeileBis), std::min(spalte, spalteBis));
    const QModelIndex unten = modell_->index(std::max(zeile, zeileBis), std::max(spalte, spalteBis));
    if (oben.isValid() && unten.isValid())
        selectionModel()->select(QItemSelection(oben, unten), QItemSelectionModel::Select);
}

// The scroll bar counts the rows shown below the fixed ones.
int Gitter::obersteZeile() const
{
    // With one fixed row and a scroll value of 4 the top row is 5.
    return festeZeilen_ + verticalScrollBar()->value();
}

void Gitter::setzeObersteZeile(int zeile)
{
    // Kept as a wish because the scroll bar cuts the value to its present range, which is not
    // final before the grid is laid out. With one fixed row, row 12 wants the value 11; if the
    // range ends at 5, the wish stays and updateGeometries tries again.
    obersteWunsch_ = std::max(zeile - festeZeilen_, 0);
    verticalScrollBar()->setValue(obersteWunsch_);
    if (isVisible() && verticalScrollBar()->value() == obersteWunsch_)
        obersteWunsch_ = -1;
}

long Gitter::hintergrund(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    return z && z->format ? z->format->hintergrund : 0;
}

void Gitter::setzeHintergrund(int zeile, int spalte, long farbe)
{
    if (Format* f = modell_->format(zeile, spalte)) {
        f->hintergrund = farbe;
        modell_->geändert(zeile, spalte);
    }
}

long Gitter::vordergrund(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    return z && z->format ? z->format->vordergrund : 0;
}

void Gitter::setzeVordergrund(int zeile, int spalte, long farbe)
{
    if (Format* f = modell_->format(zeile, spalte)) {
        f->vordergrund = farbe;
        modell_->geändert(zeile, spalte);
    }
}

// The cell's own setting, or else the grid's font, as long as the cell has none.
bool Gitter::fett(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    if (z && z->format && z->format->fett)
        return *z->format->fett;
    return font().bold();
}

void Gitter::setzeFett(int zeile, int spalte, bool fett)
{
    // format() makes the settings on first use and gives nullptr outside the grid, where the call
    // does nothing; the other cell setters work in the same way.
    if (Format* f = modell_->format(zeile, spalte)) {
        f->fett = fett;
        modell_->geändert(zeile, spalte);
    }
}

bool Gitter::unterstrichen(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    if (z && z->format && z->format->unterstrichen)
        return *z->format->unterstrichen;
    return font().underline();
}

void Gitter::setzeUnterstrichen(int zeile, int spalte, bool unterstrichen)
{
    if (Format* f = modell_->format(zeile, spalte)) {
        f->unterstrichen = unterstrichen;
        modell_->geändert(zeile, spalte);
    }
}

QFont Gitter::schrift(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    if (z && z->format && z->format->schrift)
        return *z->format->schrift;
    return font();
}

void Gitter::setzeSchrift(int zeile, int spalte, const QFont& schrift)
{
    if (Format* f = modell_->format(zeile, spalte)) {
        f->schrift = schrift;
        modell_->geändert(zeile, spalte);
    }
}

void Gitter::setzeSpaltenausrichtung(int spalte, int code)
{
    if (spalte >= 0 && spalte < spaltenAusrichtung_.size()) {
        spaltenAusrichtung_[spalte] = code;
        // The alignment of a column is no model data, so no dataChanged tells the views; they have
        // to be repainted by hand.
        for (QTableView* v : alleAnsichten())
            v->viewport()->update();
    }
}

void Gitter::setzeFesteAusrichtung(int spalte, int code)
{
    if (spalte >= 0 && spalte < festeAusrichtung_.size()) {
        festeAusrichtung_[spalte] = code;
        for (QTableView* v : alleAnsichten())
            v->viewport()->update();
    }
}

void Gitter::setzeZellausrichtung(int zeile, int spalte, int code)
{
    if (Format* f = modell_->format(zeile, spalte)) {
        f->ausrichtung = code;
        modell_->geändert(zeile, spalte);
    }
}

// The cell's own code goes first, then that of the column: festeAusrichtung_ in the fixed rows,
// spaltenAusrichtung_ below. Cells of fixed columns below the heading therefore follow the
// ordinary column code.
int Gitter::zellausrichtung(int zeile, int spalte) const
{
    const Zelle* z = modell_->zelle(zeile, spalte);
    if (z && z->format && z->format->ausrichtung)
        return *z->format->ausrichtung;
    if (spalte < 0 || spalte >= spaltenAusrichtung_.size())
        return 9;
    return (zeile < festeZeilen_) ? festeAusrichtung_[spalte] : spaltenAusrichtung_[spalte];
}

void Gitter::zellenVerbinden(int zeile, int spalte, int zeilen, int spalten)
{
    // QRect holds the column as x and the row as y: zellenVerbinden(0, 2, 1, 3) gives x 2, y 0,
    // width 3, height 1, that is columns 2 to 4 of row 0. Counts below 1 are taken as 1.
    const QRect r(spalte, zeile, std::max(spalten, 1), std::max(zeilen, 1));
    // A new span from the same first cell replaces the old one, so the list does not gather
    // outdated sizes for allesAnwenden to apply again.
    verbunden_.removeIf([&](const QRect& v) { return v.topLeft() == r.topLeft(); });
    verbunden_ << r;
    for (QTableView* v : alleAnsichten())
        v->setSpan(r.y(), r.x(), r.height(), r.width());
}

// Sorts the rows below the fixed ones by one column; whole rows move with their formats and
// heights. With fewer than two such rows there is nothing to do.
void Gitter::sortieren(int spalte, bool aufsteigend)
{
    const int f = festeZeilen_;
    if (spalte < 0 || spalte >= spalten() || zeilen() - f < 2)
        return;
    struct Schlüssel {
        int zeile;
        bool istZahl;
        double zahl;
        QString text;
    };
    std::vector<Schlüssel> liste;
    liste.reserve(std::size_t(zeilen() - f));
    for (int z = f; z < zeilen(); ++z) {
        Schlüssel k{z, false, 0, text(z, spalte)};
        // The number is read once per row and not in each comparison. As in qtAusrichtung only the
        // C notation counts, so "12,5" is sorted as text.
        k.zahl = k.text.trimmed().toDouble(&k.istZahl);
        liste.push_back(std::move(k));
    }
    auto kleiner = [](const Schlüssel& a, const Schlüssel& b) {
        // Two numbers compare by value, so 9 comes before 10; as texts they would stand the other
        // way round.
        if (a.istZahl && b.istZahl)
            return a.zahl < b.zahl;
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(liste.begin(), liste.end(), [&](const Schlüssel& a, const Schlüssel& b) {
        // Descending swaps the operands instead of negating the result: equal rows then still
        // count as equal, and the stable sort keeps their former order in both directions.
        return aufsteigend ? kleiner(a, b) : kleiner(b, a);
    });
    std::vector<int> reihenfolge;
    reihenfolge.reserve(liste.size());
    // A copy of the old heights, since the loop below overwrites the list while it still needs
    // them.
    const QList<double> höhen = zeilenTwips_;
    for (const Schlüssel& k : liste)
        reihenfolge.push_back(k.zeile);
    modell_->umordnen(f, reihenfolge);
    for (int i = 0; i < int(reihenfolge.size()); ++i) {
        const int z = f + i;
        // Entry i names the old row that now stands at f + i: with one fixed row and the order 2,
        // 1, row 1 takes over the height of old row 2.
        const double h = höhen[reihenfolge[std::size_t(i)]];
        if (twipsZuPixelY(h) != twipsZuPixelY(zeilenTwips_[z])) {
            // Before the call, because zeilenhöheAnwenden reads the height from this list.
            zeilenTwips_[z] = h;
            zeilenhöheAnwenden(z);
        }
        zeilenTwips_[z] = h;
    }
}

// --- where the cells are --------------------------------------------------------

const QTableView* Gitter::ansichtFür(int zeile, int spalte) const
{
    const bool festeZeile = zeile >= 0 && zeile < festeZeilen_;
    const bool festeSpalte = spalte >= 0 && spalte < festeSpalten_;
    if (festeZeile && festeSpalte)
        return ecke_;
    if (festeZeile)
        return oben_;
    if (festeSpalte)
        return links_;
    return this;
}

// Gives the option a cell is painted with, its rectangle in the coordinates of the grid's viewport
// even for fixed cells. A cell outside the grid gives an empty option.
QStyleOptionViewItem Gitter::zellenoption(int zeile, int spalte) const
{
    QStyleOptionViewItem o;
    const QModelIndex i = modell_->index(zeile, spalte);
    if (!i.isValid())
        return o;
    const QTableView* v = ansichtFür(zeile, spalte);
    if (v == this)
        initViewItemOption(&o);
    else
        o = static_cast<const GitterTeil*>(v)->ansichtsoption();
    // As the table paints a cell: its rectangle without the grid line.
    const int linie = v->showGrid() ? 1 : 0;
    const QRect r = visualRect(i);
    o.rect = QRect(r.x(), r.y(), r.width() - linie, r.height() - linie);
    // The cast guards against a view that was given another delegate; the option then stays as the
    // view made it.
    if (auto* d = dynamic_cast<const GitterDelegat*>(v->itemDelegate()))
        d->zellenoption(&o, i);
    return o;
}

// Where a part's viewport begins, seen from the grid's viewport. The fixed parts lie above or left
// of it, so with a top strip 20 pixels high the result for oben_ has y = -20. Adding it turns a
// part's coordinates into the grid's, subtracting it goes back.
QPoint Gitter::versatz(const QTableView* teil) const
{
    return teil->viewport()->mapTo(this, QPoint()) - viewport()->mapTo(this, QPoint());
}

QRect Gitter::visualRect(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const QTableView* v = ansichtFür(index.row(), index.column());
    if (v == this)
        return QTableView::visualRect(index);
    return v->visualRect(index).translated(versatz(v));
}

QModelIndex Gitter::indexAt(const QPoint& punkt) const
{
    // Points with both coordinates from 0 on belong to the scrolling part. A negative one means a
    // fixed part: under a strip of 20 pixels the point (30, -5) is (30, 15) in the top part.
    if (punkt.x() >= 0 && punkt.y() >= 0)
        return QTableView::indexAt(punkt);
    for (const QTableView* v : {ecke_, oben_, links_}) {
        if (v->isHidden())
            continue;
        const QPoint p = punkt - versatz(v);
        if (v->viewport()->rect().contains(p))
            return v->indexAt(p);
    }
    return {};
}

int Gitter::rowHeight(int zeile) const
{
    // The grid hides its fixed rows and would give 0 for them; the top part shows them and knows
    // their height.
    return zeile >= 0 && zeile < festeZeilen_ ? oben_->rowHeight(zeile) : QTableView::rowHeight(zeile);
}

int Gitter::columnWidth(int spalte) const
{
    // As in rowHeight, but fixed columns are shown by the left part.
    return spalte >= 0 && spalte < festeSpalten_ ? links_->columnWidth(spalte) : QTableView::columnWidth(spalte);
}

int Gitter::rowViewportPosition(int zeile) const
{
    // Fixed rows get positions above 0, that is negative ones, matching visualRect and indexAt.
    if (zeile >= 0 && zeile < festeZeilen_)
        return oben_->rowViewportPosition(zeile) + versatz(oben_).y();
    return QTableView::rowViewportPosition(zeile);
}

int Gitter::columnViewportPosition(int spalte) const
{
    if (spalte >= 0 && spalte < festeSpalten_)
        return links_->columnViewportPosition(spalte) + versatz(links_).x();
    return QTableView::columnViewportPosition(spalte);
}

int Gitter::rowAt(int y) const
{
    // The counterpart of rowViewportPosition: a negative y falls on the fixed rows.
    if (y < 0 && festeZeilen_ > 0)
        return oben_->rowAt(y - versatz(oben_).y());
    return QTableView::rowAt(y);
}

int Gitter::columnAt(int x) const
{
    if (x < 0 && festeSpalten_ > 0)
        return links_->columnAt(x - versatz(links_).x());
    return QTableView::columnAt(x);
}

// --- the fixed parts ------------------------------------------------------------

void Gitter::festeTeileLegen()
{
    const QRect oben = horizontalHeader()->geometry();
    const QRect links = verticalHeader()->geometry();
    const bool zeigeOben = festeZeilen_ > 0 && !horizontalHeader()->isHidden();
    const bool zeigeLinks = festeSpalten_ > 0 && !verticalHeader()->isHidden();
    oben_->setGeometry(oben);
    links_->setGeometry(links);
    // The corner lies where both strips would cross: x and width from the left one, y and height
    // from the top one.
    ecke_->setGeometry(QRect(links.x(), oben.y(), links.width(), oben.height()));
    oben_->setVisible(zeigeOben);
    links_->setVisible(zeigeLinks);
    ecke_->setVisible(zeigeOben && zeigeLinks);
    // The parts and the headers are siblings, so the parts have to be raised to cover them.
    for (QTableView* t : {oben_, links_, ecke_})
        t->raise();
    teileScrollen();
}

// Moves the top part sideways and the left part up and down with the grid; the corner stays. The
// grid and the part hide the same columns or rows, so one pixel offset fits both.
void Gitter::teileScrollen()
{
    if (!ecke_)
        return;
    oben_->horizontalScrollBar()->setValue(horizontalHeader()->offset());
    links_->verticalScrollBar()->setValue(verticalHeader()->offset());
}

void Gitter::updateGeometries()
{
    QTableView::updateGeometries();
    if (!ecke_)   // while the grid is made
        return;
    festeTeileLegen();
    // The scroll range is up to date now, so a top row that could not be reached before is tried
    // again and forgotten once it is reached.
    if (obersteWunsch_ >= 0 && isVisible()) {
        verticalScrollBar()->setValue(obersteWunsch_);
        if (verticalScrollBar()->value() == obersteWunsch_)
            obersteWunsch_ = -1;
    }
}

void Gitter::scrollContentsBy(int dx, int dy)
{
    // First the base class, which moves the headers, since teileScrollen reads their offsets.
    QTableView::scrollContentsBy(dx, dy);
    teileScrollen();
}

// Mouse events on a fixed part are handled by the grid, at the same place.
bool Gitter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    QTableView* teil = nullptr;
    for (QTableView* t : {oben_, links_, ecke_})
        if (objekt == t->viewport())
            teil = t;
    if (!teil)
        return QTableView::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(ereignis);
        // The parts take no focus and the event is sent on directly, so Qt does not give the grid
        // the focus by this click; it is done here.
        if (ereignis->type() == QEvent::MouseButtonPress && (focusPolicy() & Qt::ClickFocus))
            setFocus(Qt::MouseFocusReason);
        // The position is moved into the grid's coordinates, where it becomes negative. The grid's
        // indexAt then finds the fixed cell, and cellClicked comes for headings as for other
        // cells.
        QMouseEvent weiter(m->type(), m->position() + QPointF(versatz(teil)), m->globalPosition(), m->button(),
                           m->buttons(), m->modifiers(), m->pointingDevice());
        QApplication::sendEvent(viewport(), &weiter);
        // Handled: the part itself must not react to the event as well.
        return true;
    }
    case QEvent::Wheel:
        QApplication::sendEvent(viewport(), ereignis);
        return true;
    default:
        return QTableView::eventFilter(objekt, ereignis);
    }
}

QItemSelectionModel::SelectionFlags Gitter::selectionCommand(const QModelIndex& index,
                                                             const QEvent* ereignis) const
{
    // A click on a fixed cell leaves the selection as it is; mousePressEvent selects the column
    // afterwards where that is wanted.
    if (index.isValid() && istFest(index.row(), index.column()))
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, ereignis);
}

void Gitter::mousePressEvent(QMouseEvent* e)
{
    // The base class goes first, so that its own handling of the press does not undo the column
    // selection made below.
    QTableView::mousePressEvent(e);
    // A click on a heading cell selects the whole column below the fixed
    // rows, starting at the first of them.
    const QModelIndex i = indexAt(e->position().toPoint());
    // Not in the corner, and only when there is a row below the heading. With one fixed row and
    // ten rows in all, rows 1 to 9 of the column are selected and row 1 becomes current.
    if (i.isValid() && i.row() < festeZeilen_ && i.column() >= festeSpalten_
        && zeilen() > festeZeilen_)
        setzeAuswahl(festeZeilen_, i.column(), zeilen() - 1, i.column());
}

bool Gitter::istFest(int zeile, int spalte) const
{
    return zeile < festeZeilen_ || spalte < festeSpalten_;
}

// Sets the grid up as a list with one heading row and no fixed columns. The rows come before the
// fixed row, which is clamped to their number.
void Gitter::listenEinrichten(int spalten)
{
    setzeSpalten(spalten);
    setzeZeilen(2);
    setzeFesteZeilen(1);
    setzeFesteSpalten(0);
    // The row below the heading is only 1 twip (1/1440 inch) high, so it takes next to no room
    // until the list is filled; zeilenFüllen from row 1 on replaces it by rows of standard height.
    setzeZeilenhöhe(1, 1);
}

} // namespace platform::controls
