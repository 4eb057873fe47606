/*
 * Measures and operates widgets as a user would meet them. One half compares captions with the
 * room the style leaves them and counts coloured pixels in rendered images to find labels showing
 * through a frame. The other half sends clicks, keys and context menu events and processes the
 * event queue after them, so that their effects are in place when a call returns. Where a click
 * may find no target, the function reports that with false and leaves the test to judge it.
 */
#include "oberflaeche.h"

#include "platform/controls/fenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace testumgebung {

namespace {

// The caption as drawn: "&" marks the access key and is not shown ("&&" is one "&").
QString ohneZugriffstaste(const QString& text)
{
    QString t;
    for (int i = 0; i < text.size(); ++i) {
        // Skips the marker and takes the character after it, so "Sa&ve && go" becomes "Save & go";
        // a lone "&" at the very end stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
        t += text.at(i);
    }
    return t;
}

int breitesteZeile(const QFontMetrics& maß, const QString& text)
{
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) breite = std::max(breite, maß.horizontalAdvance(zeile));
    return breite;
}

// The room for the caption and the caption as drawn; nullopt-like (-1) for
// controls without one.
std::pair<int, QString> raumUndText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) return {-1, QString()};
        // QLabel's indent is negative by default, which must not add to the room.
        const int rand = l->margin() * 2 + std::max(0, l->indent());
        return {l->contentsRect().width() - rand, l->text()};
    }
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || b->text().isEmpty()) return {-1, QString()};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement teil = QStyle::SE_PushButtonContents;
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // The style may reserve a frame for default buttons, which narrows the contents rectangle.
        if (p->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    } else if (qobject_cast<const QCheckBox*>(b)) {
        teil = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        teil = QStyle::SE_RadioButtonContents;
    } else {
        // Other kinds of button are not measured and count as having no caption.
        return {-1, QString()};
    }
    return {b->style()->subElementRect(teil, &option, b).width(), ohneZugriffstaste(b->text())};
}

// Matches the magenta set in durchsicht with some tolerance, so that blended edges of the glyphs
// can count too.
bool signalfarbe(QRgb p) { return qRed(p) > 180 && qBlue(p) > 180 && qGreen(p) < 100; }

int signalpunkte(QWidget* w, const QRect& bereich)
{
    const QImage bild = w->grab().toImage();
    int n = 0;
    // QRect's bottom and right are inclusive; points outside the image are skipped.
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.valid(x, y) && signalfarbe(bild.pixel(x, y))) ++n;
    return n;
}

} // namespace

int textÜberstand(const QWidget* steuerelement)
{
    const auto [raum, text] = raumUndText(steuerelement);
    if (raum < 0) return 0;
    const QFontMetrics maß(steuerelement->font());
    auto* l = qobject_cast<const QLabel*>(steuerelement);
    // The width is fixed here and the height practically unlimited, so the rectangle shows the
    // height the wrapped text really needs.
    if (l && l->wordWrap()) {
        // A text broken into lines: its lines must fit the height.
        const QRect nötig = maß.boundingRect(QRect(0, 0, raum, 100000), Qt::TextWordWrap, text);
        return nötig.height() - (l->contentsRect().height() - l->margin() * 2);
    }
    return breitesteZeile(maß, text) - raum;
}

// An empty result means that nothing is cut off. Hidden children are measured as well, wurzel
// itself is not.
std::string abgeschnitteneBeschriftungen(const QWidget* wurzel)
{
    QString zu;
    for (const QWidget* w : wurzel->findChildren<QWidget*>()) {
        const int über = textÜberstand(w);
        if (über <= 0) continue;
        const QString text = raumUndText(w).second;
        zu += (w->objectName().isEmpty() ? text : w->objectName() + QStringLiteral(": ") + text) +
              QStringLiteral(" (%1 px)\n").arg(über);
    }
    return zu.toStdString();
}

Durchsicht durchsicht(QWidget* fenster, QWidget* rahmen)
{
    Durchsicht d;
    const QRect bereich(rahmen->mapTo(fenster, QPoint(0, 0)), rahmen->size());
    std::vector<std::pair<QLabel*, QPalette>> gefärbt;
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        // Labels inside the frame belong to it and would be counted wrongly as showing through.
        if (!l->isVisible() || l->text().isEmpty() || rahmen->isAncestorOf(l)) continue;
        const QRect lage(l->mapTo(fenster, QPoint(0, 0)), l->size());
        if (!lage.intersects(bereich)) continue;
        gefärbt.emplace_back(l, l->palette());
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 255));
        l->setPalette(p);
        // Grabbing the label alone draws it without the frame above it, which gives the number of
        // points that could show. The area is moved into the label's own coordinates: a label at
        // (10, 20) meeting the frame from (15, 25) on is counted from (5, 5).
        d.unterRahmen += signalpunkte(l, lage.intersected(bereich).translated(-lage.topLeft()));
    }
    d.verdeckt = static_cast<int>(gefärbt.size());
    // Taken only after all the labels are coloured, and from the whole window, so the frame is
    // drawn over them; what is still magenta shows through.
    d.punkte = signalpunkte(fenster, bereich);
    for (auto& [l, p] : gefärbt) l->setPalette(p);
    return d;
}

bool menüeintragKlicken(QMenuBar* leiste, QMenu* menü, QAction* eintrag)
{
    const auto warten = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    if (!menü->menuAction()->isEnabled()) return false;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menü->menuAction()).center());
    warten();
    // A menu left open would catch the next clicks, so it is closed before giving up. The result
    // true says that the entry was clicked, not what its action did.
    if (!menü->isVisible() || !eintrag->isEnabled()) {
        menü->hide();
        warten();
        return false;
    }
    QTest::mouseClick(menü, Qt::LeftButton, {}, menü->actionGeometry(eintrag).center());
    warten();
    return true;
}

void tippenImFenster(QWidget* fenster, const QString& text)
{
    for (const QChar z : text) {
        // Sent to the native window, so the key goes to whichever widget has the focus. The window
        // must have been shown before, as there is no handle otherwise.
        QTest::keyClick(fenster->windowHandle(), z.toLatin1());
        QApplication::processEvents();
    }
}

QStringList sichtbareFenster()
{
    QStringList namen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<platform::controls::Fenster*>(w); f && f->isVisible() && platform::controls::istGeladen(f->name()))
            namen.append(f->name());
    // Qt promises no order for its top-level widgets; sorting lets a test compare the list
    // directly.
    namen.sort();
    return namen;
}

bool kontextmenüwahl(QWidget* feld, const char* eintrag)
{
    bool gewählt = false;
    // Set up before the menu opens, so it runs whether the menu blocks in an event loop of its own
    // or returns at once and leaves it to processEvents below. It writes to a local variable and
    // so must have run before this function returns.
    QTimer::singleShot(0, [eintrag, &gewählt] {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menü) return;
        QAction* wahl = nullptr;
        // The text may carry the shortcut after a tab ("Cu&t\tCtrl+X"), so only the part before it
        // is compared, in either of the two translation contexts.
        for (QAction* a : menü->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", eintrag) ||
                a->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QWidgetTextControl", eintrag))
                wahl = a;
        menü->close();
        // A disabled entry, such as the cut without a selection, counts as not chosen.
        if (wahl && wahl->isEnabled()) {
            gewählt = true;
            wahl->trigger();
        }
    });
    QContextMenuEvent kontext(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(feld, &kontext);
    QCoreApplication::processEvents();
    return gewählt;
}

bool sichtbarKlicken(QWidget* fenster, QTableView* gitter, int zeile, int abSpalte)
{
    for (int s = abSpalte; s < gitter->model()->columnCount(); ++s) {
        const QRect r = gitter->visualRect(gitter->model()->index(zeile, s));
        // Tries points every three pixels, just inside the cell's edges, until one is not covered
        // by another widget; if a column offers none, the next one is tried.
        for (int x = r.left() + 2; x < r.right() - 2; x += 3) {
            const QPoint p(x, r.center().y());
            if (fenster->childAt(gitter->viewport()->mapTo(fenster, p)) != gitter->viewport()) continue;
            QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, p);
            QApplication::processEvents();
            return true;
        }
    }
    return false;
}

} // namespace testumgebung
