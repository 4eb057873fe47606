/*
 * Builds named controls and menus through the shared factory templates, then adds what each kind
 * needs: a caption, a place in its menu or bar, or a layout. A window with menus gets its bar
 * first, which is then handed to the surface function.
 */
#include "platform/controls/bausteine.h"

#include "platform/controls/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::controls {

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double left, double top, double breite,
                   double höhe)
{
    auto* k = neu<QPushButton>(eltern, name, left, top, breite, höhe);
    k->setText(text);
    // Inside a QDialog push buttons are auto-default from the start, and Return would then press
    // one without it being chosen as the default.
    k->setAutoDefault(false);
    return k;
}

QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, double left, double top, double breite,
                  double höhe)
{
    auto* r = neu<QGroupBox>(eltern, name, left, top, breite, höhe);
    r->setTitle(titel);
    return r;
}

QAction* menüeintrag(QMenu* menü, const QString& name, const QString& text, const QKeySequence& taste)
{
    QAction* a = benannt<QAction>(name, text, menü);
    menü->addAction(a);
    if (!taste.isEmpty()) a->setShortcut(taste);
    return a;
}

QMenu* hauptmenü(QMenuBar* leiste, const QString& name, const QString& text)
{
    QMenu* m = benannt<QMenu>(name, text, leiste);
    leiste->addMenu(m);
    return m;
}

QMenu* untermenü(QMenu* menü, const QString& name, const QString& text)
{
    QMenu* m = benannt<QMenu>(name, text, menü);
    menü->addMenu(m);
    return m;
}

QWidget* fläche(QWidget* fenster, QMenuBar* leiste)
{
    auto* f = benannt<QWidget>(QStringLiteral("Fläche"), fenster);
    // The layout installs itself on the window, which must not have one yet.
    auto* anordnung = new QVBoxLayout(fenster);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(leiste);
    // Stretch 1 gives the surface the spare height; a widget added later with stretch 0 keeps its
    // own.
    anordnung->addWidget(f, 1);
    return f;
}

} // namespace platform::controls
