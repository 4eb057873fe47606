#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform::controls {

namespace {

constexpr double standardSpaltenbreite = 960;   // twips
constexpr double standardZeilenhöhe = 240;      // twips
constexpr int ausrichtungsRolle = Qt::UserRole + 1;
constexpr int fettRolle = Qt::UserRole + 2;
constexpr int unterstrichenRolle = Qt::UserRole + 3;

QColor farbeAus(long nummer)
{
    return QColor(int(nummer & 0xFF), int((nummer >> 8) & 0xFF), int((nummer >> 16) & 0xFF));
}

long farbnummer(const QVariant& v)
{
    if (!v.isValid())
        return 0;
    const QColor c = v.value<QBrush>().color();
    return c.red() + 256L * c.green() + 65536L * c.blue();
}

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

} // namespace

// Paints fixed cells in the button colour and never as selected, and aligns
// every cell by its alignment code.
class GitterDelegat : public QStyledItemDelegate {
public:
    explicit GitterDelegat(Gitter* g) : QStyledItemDelegate(g), g_(g) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = qtAusrichtung(g_->zellausrichtung(i.row(), i.column()), o->text);
        const QVariant fett = i.data(fettRolle);
        if (fett.isValid())
            o->font.setBold(fett.toBool());
        const QVariant unterstrichen = i.data(unterstrichenRolle);
        if (unterstrichen.isValid())
            o->font.setUnderline(unterstrichen.toBool());
        if (i.row() < g_->festeZeilen() || i.column() < g_->festeSpalten()) {
            if (!i.data(Qt::BackgroundRole).isValid())
                o->backgroundBrush = g_->palette().button();
            o->state &= ~QStyle::State_Selected;
            o->state &= ~QStyle::State_HasFocus;
        }
    }

private:
    Gitter* g_;
};

Gitter::Gitter(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setItemDelegate(new GitterDelegat(this));
    setzeSpalten(2);
    setzeZeilen(2);
}

void Gitter::setzeZeilen(int anzahl)
{
    anzahl = std::max(anzahl, 0);
    const int alt = rowCount();
    setRowCount(anzahl);
    zeilenTwips_.resize(anzahl, standardZeilenhöhe);
    for (int z = alt; z < anzahl; ++z)
        setRowHeight(z, twipsZuPixelY(zeilenTwips_[z]));
    festeZeilen_ = std::min(festeZeilen_, anzahl);
}

void Gitter::setzeSpalten(int anzahl)
{
    anzahl = std::max(anzahl, 0);
    const int alt = columnCount();
    setColumnCount(anzahl);
    spaltenTwips_.resize(anzahl, standardSpaltenbreite);
    spaltenAusrichtung_.resize(anzahl, 9);
    festeAusrichtung_.resize(anzahl, 9);
    for (int s = alt; s < anzahl; ++s)
        setColumnWidth(s, twipsZuPixelX(spaltenTwips_[s]));
    festeSpalten_ = std::min(festeSpalten_, anzahl);
}

void Gitter::setzeFesteZeilen(int anzahl)
{
    festeZeilen_ = std::clamp(anzahl, 0, rowCount());
    viewport()->update();
}

void Gitter::setzeFesteSpalten(int anzahl)
{
    festeSpalten_ = std::clamp(anzahl, 0, columnCount());
    viewport()->update();
}

QTableWidgetItem* Gitter::zelle(int zeile, int spalte)
{
    if (zeile < 0 || spalte < 0 || zeile >= rowCount() || spalte >= columnCount())
        return nullptr;
    QTableWidgetItem* z = item(zeile, spalte);
    if (!z) {
        z = new QTableWidgetItem;
        setItem(zeile, spalte, z);
    }
    return z;
}

const QTableWidgetItem* Gitter::zelle(int zeile, int spalte) const
{
    return item(zeile, spalte);
}

QString Gitter::text(int zeile, int spalte) const
{
    const QTableWidgetItem* z = zelle(zeile, spalte);
    return z ? z->text() : QString();
}

void Gitter::setzeText(int zeile, int spalte, const QString& text)
{
    if (zeile < 0 || spalte < 0 || zeile >= rowCount() || spalte >= columnCount())
        return;
    // A new cell takes its text at once: one change for the view, not two.
    if (QTableWidgetItem* z = item(zeile, spalte))
        z->setText(text);
    else
        setItem(zeile, spalte, new QTableWidgetItem(text));
}

void Gitter::zeileHinzufügen(const QString& zellen, int vor)
{
    const int z = (vor < 0 || vor > rowCount()) ? rowCount() : vor;
    insertRow(z);
    zeilenTwips_.insert(z, standardZeilenhöhe);
    setRowHeight(z, twipsZuPixelY(standardZeilenhöhe));
    if (zellen.isEmpty())
        return;
    const QStringList texte = zellen.split(QLatin1Char('\t'));
    for (int s = 0; s < texte.size() && s < columnCount(); ++s)
        setzeText(z, s, texte[s]);
}

void Gitter::zeileEntfernen(int zeile)
{
    if (zeile < 0 || zeile >= rowCount())
        return;
    removeRow(zeile);
    zeilenTwips_.removeAt(zeile);
    festeZeilen_ = std::min(festeZeilen_, rowCount());
}

void Gitter::textLeeren()
{
    for (int z = 0; z < rowCount(); ++z)
        for (int s = 0; s < columnCount(); ++s)
            if (QTableWidgetItem* i = item(z, s))
                i->setText(QString());
}

double Gitter::spaltenbreite(int spalte) const
{
    return (spalte >= 0 && spalte < spaltenTwips_.size()) ? spaltenTwips_[spalte] : 0;
}

void Gitter::setzeSpaltenbreite(int spalte, double twips)
{
    if (spalte < 0 || spalte >= columnCount())
        return;
    spaltenTwips_[spalte] = std::max(twips, 0.0);
    setColumnWidth(spalte, twipsZuPixelX(spaltenTwips_[spalte]));
}

double Gitter::zeilenhöhe(int zeile) const
{
    return (zeile >= 0 && zeile < zeilenTwips_.size()) ? zeilenTwips_[zeile] : 0;
}

void Gitter::setzeZeilenhöhe(int zeile, double twips)
{
    if (zeile < 0 || zeile >= rowCount())
        return;
    zeilenTwips_[zeile] = std::max(twips, 0.0);
    setRowHeight(zeile, twipsZuPixelY(zeilenTwips_[zeile]));
}

void Gitter::setzeZeile(int zeile)
{
    setCurrentCell(zeile, std::max(currentColumn(), 0));
}

void Gitter::setzeSpalte(int spalte)
{
    setCurrentCell(std::max(currentRow(), 0), spalte);
}

int Gitter::zeileBis() const
{
    for (const QTableWidgetSelectionRange& r : selectedRanges()) {
        if (currentRow() >= r.topRow() && currentRow() <= r.bottomRow()
            && currentColumn() >= r.leftColumn() && currentColumn() <= r.rightColumn())
            return currentRow() == r.topRow() ? r.bottomRow() : r.topRow();
    }
    return currentRow();
}

int Gitter::spalteBis() const
{
    for (const QTableWidgetSelectionRange& r : selectedRanges()) {
        if (currentRow() >= r.topRow() && currentRow() <= r.bottomRow()
            && currentColumn() >= r.leftColumn() && currentColumn() <= r.rightColumn())
            return currentColumn() == r.leftColumn() ? r.rightColumn() : r.leftColumn();
    }
    return currentColumn();
}

void Gitter::setzeAuswahl(int zeile, int spalte, int zeileBis, int spalteBis)
{
    setCurrentCell(zeile, spalte, QItemSelectionModel::Clear);
    setRangeSelected(QTableWidgetSelectionRange(std::min(zeile, zeileBis), std::min(spalte, spalteBis),
                                                std::max(zeile, zeileBis), std::max(spalte, spalteBis)),
                     true);
}

int Gitter::obersteZeile() const
{
    return std::max(verticalScrollBar()->value(), festeZeilen_);
}

void Gitter::setzeObersteZeile(int zeile)
{
    verticalScrollBar()->setValue(zeile <= festeZeilen_ ? 0 : zeile);
}

long Gitter::hintergrund(int zeile, int spalte) const
{
    const QTableWidgetItem* z = zelle(zeile, spalte);
    return z ? farbnummer(z->data(Qt::BackgroundRole)) : 0;
}

void Gitter::setzeHintergrund(int zeile, int spalte, long farbe)
{
    if (QTableWidgetItem* z = zelle(zeile, spalte))
        z->setData(Qt::BackgroundRole, farbe == 0 ? QVariant() : QVariant(QBrush(farbeAus(farbe))));
}

long Gitter::vordergrund(int zeile, int spalte) const
{
    const QTableWidgetItem* z = zelle(zeile, spalte);
    return z ? farbnummer(z->data(Qt::ForegroundRole)) : 0;
}

void Gitter::setzeVordergrund(int zeile, int spalte, long farbe)
{
    if (QTableWidgetItem* z = zelle(zeile, spalte))
        z->setData(Qt::ForegroundRole, farbe == 0 ? QVariant() : QVariant(QBrush(farbeAus(farbe))));
}

bool Gitter::fett(int zeile, int spalte) const
{
    const QTableWidgetItem* z = zelle(zeile, spalte);
    if (z && z->data(fettRolle).isValid())
        return z->data(fettRolle).toBool();
    return font().bold();
}

void Gitter::setzeFett(int zeile, int spalte, bool fett)
{
    if (QTableWidgetItem* z = zelle(zeile, spalte))
        z->setData(fettRolle, fett);
}

bool Gitter::unterstrichen(int zeile, int spalte) const
{
    const QTableWidgetItem* z = zelle(zeile, spalte);
    if (z && z->data(unterstrichenRolle).isValid())
        return z->data(unterstrichenRolle).toBool();
    return font().underline();
}

void Gitter::setzeUnterstrichen(int zeile, int spalte, bool unterstrichen)
{
    if (QTableWidgetItem* z = zelle(zeile, spalte))
        z->setData(unterstrichenRolle, unterstrichen);
}

void Gitter::setzeSpaltenausrichtung(int spalte, int code)
{
    if (spalte >= 0 && spalte < spaltenAusrichtung_.size()) {
        spaltenAusrichtung_[spalte] = code;
        viewport()->update();
    }
}

void Gitter::setzeFesteAusrichtung(int spalte, int code)
{
    if (spalte >= 0 && spalte < festeAusrichtung_.size()) {
        festeAusrichtung_[spalte] = code;
        viewport()->update();
    }
}

void Gitter::setzeZellausrichtung(int zeile, int spalte, int code)
{
    if (QTableWidgetItem* z = zelle(zeile, spalte))
        z->setData(ausrichtungsRolle, code);
}

int Gitter::zellausrichtung(int zeile, int spalte) const
{
    if (const QTableWidgetItem* z = zelle(zeile, spalte)) {
        const QVariant eigene = z->data(ausrichtungsRolle);
        if (eigene.isValid())
            return eigene.toInt();
    }
    if (spalte < 0 || spalte >= spaltenAusrichtung_.size())
        return 9;
    return (zeile < festeZeilen_) ? festeAusrichtung_[spalte] : spaltenAusrichtung_[spalte];
}

void Gitter::zellenVerbinden(int zeile, int spalte, int zeilen, int spalten)
{
    setSpan(zeile, spalte, std::max(zeilen, 1), std::max(spalten, 1));
}

void Gitter::sortieren(int spalte, bool aufsteigend)
{
    if (spalte < 0 || spalte >= columnCount() || rowCount() - festeZeilen_ < 2)
        return;
    struct Zeile {
        QList<QTableWidgetItem*> zellen;
        double höhe;
        QString schlüssel;
    };
    QList<Zeile> liste;
    for (int z = festeZeilen_; z < rowCount(); ++z) {
        Zeile r{{}, zeilenTwips_[z], text(z, spalte)};
        for (int s = 0; s < columnCount(); ++s)
            r.zellen << takeItem(z, s);
        liste << r;
    }
    auto kleiner = [](const QString& a, const QString& b) {
        bool za = false, zb = false;
        const double x = a.trimmed().toDouble(&za);
        const double y = b.trimmed().toDouble(&zb);
        if (za && zb)
            return x < y;
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(liste.begin(), liste.end(), [&](const Zeile& a, const Zeile& b) {
        return aufsteigend ? kleiner(a.schlüssel, b.schlüssel) : kleiner(b.schlüssel, a.schlüssel);
    });
    for (int i = 0; i < liste.size(); ++i) {
        const int z = festeZeilen_ + i;
        for (int s = 0; s < columnCount(); ++s)
            if (liste[i].zellen[s])
                setItem(z, s, liste[i].zellen[s]);
        setzeZeilenhöhe(z, liste[i].höhe);
    }
}

QItemSelectionModel::SelectionFlags Gitter::selectionCommand(const QModelIndex& index,
                                                             const QEvent* ereignis) const
{
    if (index.isValid() && istFest(index.row(), index.column()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, ereignis);
}

void Gitter::mousePressEvent(QMouseEvent* e)
{
    QTableWidget::mousePressEvent(e);
    // A click on a heading cell selects the whole column below the fixed
    // rows, starting at the first of them.
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && i.row() < festeZeilen_ && i.column() >= festeSpalten_
        && rowCount() > festeZeilen_)
        setzeAuswahl(festeZeilen_, i.column(), rowCount() - 1, i.column());
}

bool Gitter::istFest(int zeile, int spalte) const
{
    return zeile < festeZeilen_ || spalte < festeSpalten_;
}

} // namespace platform::controls
