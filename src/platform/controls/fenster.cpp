#include "platform/controls/fenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHash>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include <algorithm>
#include <functional>
#include <memory>

namespace platform::controls {

namespace {

QHash<QString, Fabrik>& fabriken()
{
    static QHash<QString, Fabrik> f;
    return f;
}

QHash<QString, Datensatzwahl>& datensatzwahlen()
{
    static QHash<QString, Datensatzwahl> w;
    return w;
}

QHash<QString, QPointer<Fenster>>& geladene()
{
    static QHash<QString, QPointer<Fenster>> g;
    return g;
}

// The program's window that was active last. Dialogs and message boxes are
// no Fenster, so it stays while one of them is open.
QPointer<Fenster>& zuletztAktiv()
{
    static QPointer<Fenster> f;
    return f;
}

// The active window that was hidden last (a window that hides itself to
// open the next one).
QPointer<Fenster>& zuletztVerborgen()
{
    static QPointer<Fenster> f;
    return f;
}

// The time stamp of the last mouse press in the application.
quint64& letzterMausdruck()
{
    static quint64 zeit = 0;
    return zeit;
}

// Per frame shown: the time stamp of the mouse press that came last before.
QHash<const QWidget*, quint64>& gezeigtNachDruck()
{
    static QHash<const QWidget*, quint64> zeiten;
    return zeiten;
}

// Removes the window from the registry; true when the registry made it.
bool austragen(Fenster* f)
{
    auto it = geladene().find(f->name());
    if (it == geladene().end() || it.value() != f)
        return false;
    geladene().erase(it);
    return true;
}

const char* const kVorschläge = "Vorschlaege";

// After a window made by the registry has closed: the window that opened it
// comes back to the front, shown again if it was hidden, unless another of
// the program's windows has taken its place on the screen meanwhile (the
// closing step opened the next one). Looked at once the closing step is done.
[[maybe_unused]] void zurückZumÖffner(const QPointer<Fenster>& öffner)
{
    if (!öffner)
        return;
    QTimer::singleShot(0, öffner, [öffner] {
        if (!öffner || geladene().value(öffner->name()) != öffner || !öffner->istGeladen())
            return;
        const QRect platz(öffner->pos(), öffner->size());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Fenster*>(w);
            if (f && f != öffner && geladene().value(f->name()) == f && f->isVisible() &&
                QRect(f->pos(), f->size()).intersects(platz))
                return;
        }
        // A window still open comes to the front without being activated
        // again: its activation handler runs when the user goes to it.
        if (öffner->isVisible())
            öffner->raise();
        else
            zeigen(öffner);
    });
}

} // namespace

void vorschlägeSetzen(QLineEdit* feld, const QStringList& vorschläge)
{
    feld->setProperty(kVorschläge, vorschläge);
}

// Hands every key press to the window of the control that has the focus:
// first the default and cancel buttons, then the key preview; then it delivers
// the key to that control itself and ends the original delivery. So each key
// press reaches a window once, in whatever order the application's filters
// stand and whatever a handler creates, shows or destroys meanwhile (a window
// created by a handler does not see the key that created it).
class Tastenverteiler : public QObject {
public:
    static void sicherstellen()
    {
        static QPointer<Tastenverteiler> verteiler;
        if (verteiler)
            return;
        verteiler = new Tastenverteiler(qApp);
        qApp->installEventFilter(verteiler);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (objekt->isWidgetType()) {
                auto* w = static_cast<QWidget*>(objekt);
                if (Fenster* f = fensterVon(w)) {
                    if (e->type() == QEvent::ShowToParent)
                        f->rahmenGezeigt(w);
                    else
                        f->rahmenVerborgen(w);
                }
            }
            return false;
        case QEvent::FocusIn:
            if (objekt->isWidgetType()) {
                auto* w = static_cast<QWidget*>(objekt);
                if (Fenster* f = fensterVon(w))
                    f->auswahllisteBetreten(w, e);
                // A click puts the caret where it hits; only a proposal shows marked
                // however the box is entered, so that typing replaces it.
                QLineEdit* feld = vorschlagsfeld(w);
                const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
                geklickt_ = grund == Qt::MouseFocusReason ? feld : nullptr;
                if (feld && grund != Qt::MouseFocusReason)
                    feld->selectAll();
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (objekt->isWidgetType() && verdeckt(static_cast<QWidget*>(objekt)))
                return true;
            // The middle button pastes the selection: as typed, like every paste.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton && objekt->isWidgetType() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                if (QWidget* feld = textfeldZumEinfügen(static_cast<QWidget*>(objekt))) {
                    feld->setFocus(Qt::MouseFocusReason);
                    alsGetipptEinfügen(feld, QGuiApplication::clipboard()->text(QClipboard::Selection));
                    return true;
                }
            }
            // A proposal shows marked however its field was entered, a click included.
            if (geklickt_ && objekt == geklickt_) {
                if (!geklickt_->hasSelectedText() && vorschlagsfeld(geklickt_))
                    geklickt_->selectAll();
                geklickt_ = nullptr;
            }
            return false;
        case QEvent::ContextMenu:
            if (objekt->isWidgetType() && !verdeckt(static_cast<QWidget*>(objekt)))
                return kontextmenü(static_cast<QWidget*>(objekt), static_cast<QContextMenuEvent*>(e));
            return objekt->isWidgetType();
        case QEvent::MouseButtonPress:
            letzterMausdruck() = static_cast<QMouseEvent*>(e)->timestamp();
            [[fallthrough]];
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // Nothing behind an open frame takes a click.
            if (objekt->isWidgetType() && verdeckt(static_cast<QWidget*>(objekt)))
                return true;
            // A double click whose first click opened a frame does not go on
            // into the control that the frame put under the pointer.
            if (e->type() == QEvent::MouseButtonDblClick && objekt->isWidgetType()) {
                auto* w = static_cast<QWidget*>(objekt);
                return klickVorDemRahmen(w, static_cast<QMouseEvent*>(e)->timestamp());
            }
            return false;
        case QEvent::Shortcut:
            return kürzelVerdeckt(objekt);
        default:
            return false;
        }
        if (!objekt->isWidgetType() || zugestellt_.contains(e))
            return false;
        auto* w = static_cast<QWidget*>(objekt);
        // A key sent to a control behind an open frame is lost; Return and
        // Escape on the focus go on to the frame's buttons.
        if (verdeckt(w) && (w != QApplication::focusWidget() || !istKnopftaste(static_cast<QKeyEvent*>(e)))) {
            e->accept();
            return true;
        }
        // The control with the focus, or the window itself when nothing in it has the focus.
        QWidget* fokus = QApplication::focusWidget();
        if (fokus ? w != fokus : !w->isWindow())
            return false;
        QPointer<Fenster> fenster = qobject_cast<Fenster*>(w->window());
        if (!fenster)
            return false;
        auto* taste = static_cast<QKeyEvent*>(e);
        if (fenster->knopftaste(w, taste) || fenster->tabImRahmen(w, taste) ||
            fenster->hinterRahmen(w)) {
            e->accept();
            return true;
        }
        if (taste->matches(QKeySequence::Paste) && textfeldZumEinfügen(w)) {
            e->accept();
            alsGetipptEinfügen(w, QGuiApplication::clipboard()->text());
            return true;
        }
        // Cut, undo and redo change the field's text: the window sees them
        // as the control characters they are typed as, and may refuse them
        // as it refuses a typed key; the field then carries them out.
        if (const int befehl = änderungsbefehl(taste)) {
            if (fenster->tastenvorschau() && !änderungVorschauen(fenster, w, befehl)) {
                e->accept();
                return true;
            }
            return false;
        }
        if (!fenster->tastenvorschau() || taste->text().isEmpty())
            return false;  // nothing of the program ran: the key goes its usual way
        // Mark all and copy are commands of the field, no typed characters:
        // a window that lets only digits through must not take them away.
        for (const QKeySequence::StandardKey befehl : {QKeySequence::SelectAll, QKeySequence::Copy})
            if (taste->matches(befehl))
                return false;
        // Tab moves the focus before any key handler could see it.
        if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
            return false;

        QPointer<QWidget> ziel = w;
        const int alt = taste->text().at(0).unicode();
        int neu = alt;
        fenster->Form_KeyPress(neu);
        e->accept();
        if (neu == 0 || !ziel)
            return true;
        std::unique_ptr<QKeyEvent> weiter;
        if (neu == alt) {
            weiter.reset(taste->clone());
        } else {
            // The control gets the character the window made of it.
            const QChar zeichen(neu);
            int code = zeichen.toUpper().unicode();
            switch (neu) {
            case 8: code = Qt::Key_Backspace; break;
            case 9: code = Qt::Key_Tab; break;
            case 13: code = Qt::Key_Return; break;
            case 27: code = Qt::Key_Escape; break;
            }
            weiter = std::make_unique<QKeyEvent>(QEvent::KeyPress, code, taste->modifiers(), QString(zeichen));
        }
        zugestellt_.append(weiter.get());
        QApplication::sendEvent(ziel, weiter.get());
        zugestellt_.removeOne(weiter.get());
        return true;
    }

private:
    using QObject::QObject;

    // The code a key that changes a field's text by a command of the field
    // is typed as: cut 24 (Ctrl+X, Shift+Delete), undo 26 (Ctrl+Z), redo 25
    // (Ctrl+Y); 0 for any other key.
    static int änderungsbefehl(const QKeyEvent* taste)
    {
        if (taste->matches(QKeySequence::Cut))
            return 24;
        if (taste->matches(QKeySequence::Undo))
            return 26;
        if (taste->matches(QKeySequence::Redo))
            return 25;
        return 0;
    }
    // The window's key preview for a command that changes the text of
    // `feld`; false when the window refused it (the command is not carried out).
    static bool änderungVorschauen(Fenster* fenster, QWidget* feld, int befehl)
    {
        QPointer<QWidget> ziel = feld;
        int taste = befehl;
        fenster->Form_KeyPress(taste);
        return taste != 0 && ziel && QApplication::focusWidget() == ziel;
    }

    // The program's window a control belongs to, also from a menu or a
    // list that pops up out of it.
    static Fenster* fensterVon(QWidget* w)
    {
        for (; w; w = w->parentWidget())
            if (auto* f = qobject_cast<Fenster*>(w))
                return f;
        return nullptr;
    }
    // True for the second click of a double click whose first click opened
    // the frame that `w` lies in: it belongs to what was clicked first, not
    // to the control the frame put under the pointer.
    static bool klickVorDemRahmen(const QWidget* w, quint64 zeit)
    {
        const Fenster* f = fensterVon(const_cast<QWidget*>(w));
        if (!f)
            return false;
        for (const QPointer<QWidget>& r : f->offeneRahmen_) {
            if (!r || !r->isAncestorOf(w))
                continue;
            const quint64 druck = gezeigtNachDruck().value(r, 0);
            return druck && zeit >= druck &&
                   zeit - druck <= static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        }
        return false;
    }
    static bool verdeckt(QWidget* w)
    {
        const Fenster* f = fensterVon(w);
        return f && f->hinterRahmen(w);
    }
    // A text box of one of the program's windows (not the one inside a date
    // or number field or a combo box).
    static QLineEdit* textfeld(QWidget* w)
    {
        auto* feld = qobject_cast<QLineEdit*>(w);
        if (!feld || !fensterVon(feld))
            return nullptr;
        QWidget* eltern = feld->parentWidget();
        if (eltern && (eltern->inherits("QAbstractSpinBox") || eltern->inherits("QComboBox")))
            return nullptr;
        return feld;
    }
    // The editable text box or text area of a program's window that w is
    // (or whose viewport w is); nullptr for anything else.
    static QWidget* textfeldZumEinfügen(QWidget* w)
    {
        if (w && !qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
            (qobject_cast<QPlainTextEdit*>(w->parentWidget()) || qobject_cast<QTextEdit*>(w->parentWidget())))
            w = w->parentWidget();
        if (!w || !fensterVon(w))
            return nullptr;
        if (auto* zeile = qobject_cast<QLineEdit*>(w))
            return zeile->isReadOnly() ? nullptr : w;
        if (auto* kasten = qobject_cast<QPlainTextEdit*>(w))
            return kasten->isReadOnly() ? nullptr : w;
        if (auto* kasten = qobject_cast<QTextEdit*>(w))
            return kasten->isReadOnly() ? nullptr : w;
        return nullptr;
    }
    static QString feldinhalt(const QWidget* w)
    {
        if (auto* zeile = qobject_cast<const QLineEdit*>(w))
            return zeile->text();
        if (auto* kasten = qobject_cast<const QPlainTextEdit*>(w))
            return kasten->toPlainText();
        if (auto* kasten = qobject_cast<const QTextEdit*>(w))
            return kasten->toPlainText();
        return QString();
    }
    // A paste takes the way of typing: each character goes to the field as
    // a key of its own, through the window's key preview and the field's
    // rules. The paste ends at the first character that the field does not
    // take (refused, too long, or a question that moved the focus away); a
    // text box takes the first line only, and control characters are not typed.
    static void alsGetipptEinfügen(QWidget* feld, const QString& text)
    {
        QPointer<QWidget> ziel = feld;
        const bool einzeilig = qobject_cast<QLineEdit*>(feld) != nullptr;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString zeichen = text.mid(i, text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
            i += zeichen.size() - 1;
            const char16_t c = zeichen.at(0).unicode();
            int code = QChar(c).toUpper().unicode();
            if (c == u'\r' || c == u'\n') {
                if (einzeilig)
                    break;
                if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                    continue;
                zeichen = QStringLiteral("\r");
                code = Qt::Key_Return;
            } else if (c < u' ' || c == 0x7f) {
                continue;
            }
            if (!ziel || QApplication::focusWidget() != ziel)
                break;
            const QString vorher = feldinhalt(ziel);
            QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, zeichen);
            QApplication::sendEvent(ziel, &druck);
            if (!ziel)
                break;
            QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier, zeichen);
            QApplication::sendEvent(ziel, &los);
            if (!ziel || feldinhalt(ziel) == vorher)
                break;
        }
    }
    // The context menu of a text field of a program's window, with its
    // "paste" going the way of typing; false: the usual menu (or none).
    static bool kontextmenü(QWidget* w, QContextMenuEvent* e)
    {
        QWidget* feld = textfeldZumEinfügen(w);
        if (!feld || feld->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        std::unique_ptr<QMenu> menü;
        if (auto* zeile = qobject_cast<QLineEdit*>(feld))
            menü.reset(zeile->createStandardContextMenu());
        else if (auto* kasten = qobject_cast<QPlainTextEdit*>(feld))
            menü.reset(kasten->createStandardContextMenu(kasten->viewport()->mapFrom(w, e->pos())));
        else if (auto* kasten = qobject_cast<QTextEdit*>(feld))
            menü.reset(kasten->createStandardContextMenu(kasten->viewport()->mapFrom(w, e->pos())));
        if (!menü)
            return false;
        // The standard menus name their entry with the toolkit's own translation.
        auto eintrag = [](const QString& name, const char* text) {
            return name == QCoreApplication::translate("QLineEdit", text) ||
                   name == QCoreApplication::translate("QWidgetTextControl", text);
        };
        QAction* einfügen = nullptr;
        Fenster* fenster = fensterVon(feld);
        // A window may mark the whole text when its box gets the focus back
        // from the menu: the entry chosen acts on what was marked for it.
        const std::function<void()> markieren = markierungMerken(feld);
        for (QAction* a : menü->actions()) {
            const QString name = a->text().section(QLatin1Char('\t'), 0, 0);
            if (eintrag(name, "&Paste"))
                einfügen = a;
            // Cut, undo, redo and delete are pressed as their keys: the window's
            // key preview and the field's own key handlers see them as they see
            // the keys, and the field carries them out.
            const int befehl = eintrag(name, "Cu&t") ? 24 : eintrag(name, "&Undo") ? 26
                               : eintrag(name, "&Redo") ? 25 : eintrag(name, "Delete") ? 127 : 0;
            if (befehl && fenster) {
                QPointer<QWidget> ziel = feld;
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                QObject::connect(a, &QAction::triggered, feld, [ziel, befehl, markieren] {
                    if (!ziel)
                        return;
                    ziel->setFocus(Qt::OtherFocusReason);
                    markieren();
                    befehlstasteDrücken(ziel, befehl);
                });
            }
        }
        if (einfügen) {
            QObject::disconnect(einfügen, &QAction::triggered, nullptr, nullptr);
            QPointer<QWidget> ziel = feld;
            QObject::connect(einfügen, &QAction::triggered, feld, [ziel, markieren] {
                if (!ziel)
                    return;
                ziel->setFocus(Qt::OtherFocusReason);
                markieren();
                alsGetipptEinfügen(ziel, QGuiApplication::clipboard()->text());
            });
        }
        menü->exec(e->globalPos());
        e->accept();
        return true;
    }
    // What is marked in the text box `feld` (the caret where nothing is),
    // given back by the function returned while the box holds the same text.
    static std::function<void()> markierungMerken(QWidget* feld)
    {
        if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
            QPointer<QLineEdit> z = zeile;
            const QString text = zeile->text();
            const int anfang = zeile->selectionStart();
            const int länge = zeile->selectionLength();
            const int caret = zeile->cursorPosition();
            return [z, text, anfang, länge, caret] {
                if (!z || z->text() != text)
                    return;
                if (anfang >= 0)
                    z->setSelection(anfang, länge);
                else
                    z->setCursorPosition(caret);
            };
        }
        if (auto* kasten = qobject_cast<QPlainTextEdit*>(feld))
            return kastenmarkierungMerken(kasten);
        if (auto* kasten = qobject_cast<QTextEdit*>(feld))
            return kastenmarkierungMerken(kasten);
        return [] {};
    }
    // The same for a text area (QPlainTextEdit or QTextEdit).
    template <class Kasten>
    static std::function<void()> kastenmarkierungMerken(Kasten* kasten)
    {
        QPointer<Kasten> k = kasten;
        const QString text = kasten->toPlainText();
        const QTextCursor cursor = kasten->textCursor();
        return [k, text, cursor] {
            if (k && k->toPlainText() == text)
                k->setTextCursor(cursor);
        };
    }
    // Presses and releases in `feld` the key of cut (24), undo (26), redo
    // (25) or delete (127), as the user types it.
    static void befehlstasteDrücken(QWidget* feld, int befehl)
    {
        // Delete types the character 127, as the key on the keyboard does.
        QKeyCombination kombination(Qt::Key_Delete);
        QString text(QChar(127));
        if (befehl != 127) {
            const QKeySequence::StandardKey standard = befehl == 24   ? QKeySequence::Cut
                                                       : befehl == 26 ? QKeySequence::Undo
                                                                      : QKeySequence::Redo;
            const QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
            if (tasten.isEmpty() || tasten.first().isEmpty())
                return;
            kombination = tasten.first()[0];
            text = QString(QChar(befehl));
        }
        QPointer<QWidget> ziel = feld;
        QKeyEvent druck(QEvent::KeyPress, kombination.key(), kombination.keyboardModifiers(), text);
        QApplication::sendEvent(ziel, &druck);
        if (!ziel)
            return;
        QKeyEvent los(QEvent::KeyRelease, kombination.key(), kombination.keyboardModifiers(), text);
        QApplication::sendEvent(ziel, &los);
    }
    // A text box of one of the program's windows that holds one of its proposals.
    static QLineEdit* vorschlagsfeld(QWidget* w)
    {
        QLineEdit* feld = textfeld(w);
        if (!feld)
            return nullptr;
        const QStringList vorschläge = feld->property(kVorschläge).toStringList();
        return vorschläge.contains(feld->text()) ? feld : nullptr;
    }
    static bool istKnopftaste(const QKeyEvent* taste)
    {
        return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Escape;
    }
    // A shortcut (an access key, a menu entry's key) of something behind an
    // open frame does nothing.
    static bool kürzelVerdeckt(QObject* ziel)
    {
        if (ziel->isWidgetType())
            return verdeckt(static_cast<QWidget*>(ziel));
        auto* aktion = qobject_cast<QAction*>(ziel);
        if (!aktion)
            return false;
        bool verdecktIrgendwo = false;
        for (QObject* o : aktion->associatedObjects()) {
            if (!o->isWidgetType())
                continue;
            if (!verdeckt(static_cast<QWidget*>(o)))
                return false;
            verdecktIrgendwo = true;
        }
        return verdecktIrgendwo;
    }

    // The key events this dispatcher is delivering now: they pass through.
    QList<const QEvent*> zugestellt_;
    // The text box that a click has just given the focus to.
    QPointer<QLineEdit> geklickt_;
};

Fenster::Fenster(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    Tastenverteiler::sicherstellen();
    fokusverbindung_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { fokusGewechselt(neu); });
}

Fenster::~Fenster()
{
    // While QWidget's destructor deletes the controls the focus moves on:
    // by then this window's own part is gone, and must hear nothing of it.
    disconnect(fokusverbindung_);
    for (const auto& [ziel, filter] : filter_) {
        if (ziel && filter) ziel->removeEventFilter(filter);
    }
    austragen(this);
}

void Fenster::ereignisfilterEinbauen(QObject* ziel, QObject* filter)
{
    ziel->installEventFilter(filter);
    filter_.append(std::pair<QPointer<QObject>, QPointer<QObject>>(ziel, filter));
}

void Fenster::laden()
{
    if (geladen_)
        return;
    geladen_ = true;
    Form_Load();
}

void Fenster::setVisible(bool sichtbar)
{
    if (sichtbar && !geladen_)
        laden();
    const bool wirdGezeigt = sichtbar && isHidden();
    if (wirdGezeigt) {
        gezeigtSeitAktivierung_ = true;
        // The main menu strip is no opener to come back to: the windows show
        // it themselves where they do. A window that hid itself to open this
        // one was the active one, whatever the activation moved to meanwhile.
        Fenster* aktiv = zuletztAktiv();
        if (zuletztVerborgen() && zuletztVerborgen()->isHidden())
            aktiv = zuletztVerborgen();
        zuletztVerborgen() = nullptr;
        öffner_ = aktiv && aktiv != this && isWindow() && !aktiv->menüleiste_ ? aktiv : nullptr;
    }
    if (!sichtbar && !isHidden() && zuletztAktiv() == this)
        zuletztVerborgen() = this;
    QWidget::setVisible(sichtbar);
    if (wirdGezeigt && isWindow() && !menüleiste_)
        nebenMenüleisteLegen();
}

void Fenster::nebenMenüleisteLegen()
{
    // A tool window (the print preview beside the designer) keeps its place,
    // and a maximised window the screen.
    if (windowType() == Qt::Tool || isMaximized() || isFullScreen())
        return;
    const QRect frei = freierBereich();
    if (width() > frei.width()) {
        const int breite = std::max(frei.width(), minimumWidth());
        if (minimumWidth() == maximumWidth())
            setFixedWidth(breite);
        else
            resize(breite, height());
    }
    // Placed by its position (the frame's corner) and its width, as the
    // working windows are laid out.
    const QRect jetzt(pos(), size());
    int x = jetzt.x();
    if (jetzt.right() > frei.right())
        x -= jetzt.right() - frei.right();
    x = std::max(x, frei.left());
    // The title bar and the menu stay on the screen.
    const int y = aufDemBildschirm(jetzt.topLeft()).y();
    if (x != jetzt.x() || y != jetzt.y())
        move(x, y);
}

bool Fenster::entladen()
{
    durchProgramm_ = true;
    const bool geschlossen = close();
    durchProgramm_ = false;
    return geschlossen;
}

bool Fenster::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        aktiviert();
    return QWidget::event(e);
}

void Fenster::aktiviert()
{
    Fenster* vorher = zuletztAktiv();
    const bool neu = vorher != this || gezeigtSeitAktivierung_;
    gezeigtSeitAktivierung_ = false;
    if (!neu)
        return;
    zuletztAktiv() = this;
    if (vorher && vorher != this)
        vorher->Form_Deactivate();
    QPointer<Fenster> selbst = this;
    Form_Activate();
    // Activation may have sized the window anew.
    if (selbst && isVisible() && isWindow() && !menüleiste_)
        nebenMenüleisteLegen();
}

void Fenster::closeEvent(QCloseEvent* e)
{
    if (!geladen_) {
        e->accept();
        return;
    }
    bool abbrechen = false;
    // An opener that the closing hides on purpose stays hidden.
    const bool öffnerSichtbar = öffner_ && öffner_->isVisible();
    Form_QueryUnload(abbrechen, durchProgramm_ ? Entladeart::Programm : Entladeart::Benutzer);
    if (abbrechen) {
        e->ignore();
        return;
    }
    Form_Unload();
    geladen_ = false;
    e->accept();
    if (zuletztAktiv() == this)
        zuletztAktiv() = nullptr;
    if (austragen(this)) {
        deleteLater();
        // The way back to the opener (zurückZumÖffner) is not taken yet: the
        // windows' own closing rules hide and show their openers.
        (void)öffnerSichtbar;
    }
}

namespace {

bool bereit(const QPushButton* knopf)
{
    return knopf && knopf->isVisible() && knopf->isEnabled();
}

} // namespace

void Fenster::setzeStandardknopf(QPushButton* knopf)
{
    if (standardknopf_ && standardknopf_ != knopf)
        standardknopf_->setDefault(false);
    standardknopf_ = knopf;
    if (knopf)
        knopf->setDefault(true);
}

QPushButton* Fenster::standardknopf() const
{
    return standardknopf_;
}

QPushButton* Fenster::abbruchknopf() const
{
    return abbruchknopf_;
}

void Fenster::setzeAbbruchknopf(QPushButton* knopf)
{
    abbruchknopf_ = knopf;
}

void Fenster::eingabetasteBehalten(QWidget* steuerelement)
{
    eigeneEingabetaste_.append(steuerelement);
}

bool Fenster::knopftaste(QWidget* fokus, const QKeyEvent* taste)
{
    const Qt::KeyboardModifiers zusatz = taste->modifiers() & ~Qt::KeypadModifier;
    if (zusatz != Qt::NoModifier)
        return false;
    // The buttons that count: those of the frame the user works in.
    QWidget* rahmen = offenerRahmen();
    if (rahmen && artVon(rahmen) == Rahmenart::frei && fokus != this && !rahmen->isAncestorOf(fokus))
        rahmen = nullptr;
    auto zählt = [rahmen](const QPushButton* k) { return k && (!rahmen || rahmen->isAncestorOf(k)); };
    QPushButton* knopf = nullptr;
    if (taste->key() == Qt::Key_Escape) {
        knopf = abbruchknopf_;
    } else if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        knopf = qobject_cast<QPushButton*>(fokus);
        if (!zählt(knopf))
            knopf = eigeneEingabetaste_.contains(fokus) && !hinterRahmen(fokus) ? nullptr : standardknopf_.data();
    }
    if (!zählt(knopf) || !bereit(knopf))
        return false;
    // A date still being typed is taken first, with what follows its change;
    // one that is none is told and presses nothing.
    if (knopf != fokus && taste->key() != Qt::Key_Escape) {
        QPointer<QPushButton> gedrückt = knopf;
        for (QWidget* w = fokus; w && w != this; w = w->parentWidget()) {
            if (auto* datum = qobject_cast<Datumsfeld*>(w)) {
                if (!datum->eingabeÜbernehmen())
                    return true;
                break;
            }
        }
        if (!gedrückt || !bereit(gedrückt))
            return true;
    }
    knopf->click();
    return true;
}

namespace {

// Whether the Tab key may put the focus on `w`.
bool tabziel(const QWidget* w, const QWidget* fenster)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(fenster) &&
           !w->focusProxy() && !w->isWindow();
}

// The first (or last) control of the frame in tab order; the frame itself when it has none.
QWidget* ersterImRahmen(QWidget* rahmen, bool letzter = false)
{
    QWidget* fenster = rahmen->window();
    QWidget* gefunden = nullptr;
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (!rahmen->isAncestorOf(w) || !tabziel(w, fenster))
            continue;
        gefunden = w;
        if (!letzter)
            break;
    }
    return gefunden ? gefunden : rahmen;
}

bool imRahmen(const QWidget* rahmen, const QWidget* w)
{
    return w && (w == rahmen || rahmen->isAncestorOf(w));
}

} // namespace

void Fenster::rahmenEinrichten(QWidget* rahmen, Rahmenart art)
{
    if (Rahmen* r = rahmenEintrag(rahmen)) {
        r->art = art;
        return;
    }
    rahmen_.append({rahmen, art, {}});
    if (!rahmen->isHidden())
        rahmenGezeigt(rahmen);
}

Fenster::Rahmen* Fenster::rahmenEintrag(const QWidget* rahmen)
{
    for (Rahmen& r : rahmen_)
        if (r.rahmen == rahmen)
            return &r;
    return nullptr;
}

QWidget* Fenster::offenerRahmen() const
{
    for (qsizetype i = offeneRahmen_.size() - 1; i >= 0; --i) {
        QWidget* r = offeneRahmen_.at(i);
        if (r && !r->isHidden())
            return r;
    }
    return nullptr;
}

QList<QWidget*> Fenster::eingerichteteRahmen() const
{
    QList<QWidget*> liste;
    for (const Rahmen& r : rahmen_)
        if (r.rahmen)
            liste.append(r.rahmen);
    return liste;
}

bool Fenster::hinterRahmen(const QWidget* w) const
{
    const QWidget* rahmen = offenerRahmen();
    if (!rahmen || artVon(rahmen) != Rahmenart::sperrend)
        return false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p == rahmen)
            return false;  // inside it, also a list that pops up from one of its controls
        if (p == this)
            return w != this && !w->isAncestorOf(rahmen);
        if (p->isWindow() && p->windowType() != Qt::Popup)
            return false;  // a window of its own, such as a message box
    }
    return false;
}

Rahmenart Fenster::artVon(const QWidget* rahmen) const
{
    for (const Rahmen& r : rahmen_)
        if (r.rahmen == rahmen)
            return r.art;
    return Rahmenart::frei;
}

void Fenster::rahmenGezeigt(QWidget* rahmen)
{
    Rahmen* r = rahmenEintrag(rahmen);
    if (!r)
        return;
    offeneRahmen_.removeIf([rahmen](const QPointer<QWidget>& r) { return r.isNull() || r == rahmen; });
    offeneRahmen_.append(rahmen);
    gezeigtNachDruck().insert(rahmen, letzterMausdruck());
    QWidget* fokus = focusWidget();
    if (imRahmen(rahmen, fokus))
        return;
    r->fokusVorher = fokus;
    // Entered as by Tab: a text box there shows its text marked.
    ersterImRahmen(rahmen)->setFocus(Qt::TabFocusReason);
}

void Fenster::rahmenVerborgen(QWidget* rahmen)
{
    Rahmen* r = rahmenEintrag(rahmen);
    if (!r || !offeneRahmen_.contains(rahmen))
        return;
    offeneRahmen_.removeIf([rahmen](const QPointer<QWidget>& o) { return o.isNull() || o == rahmen; });
    gezeigtNachDruck().remove(rahmen);
    const QPointer<QWidget> vorher = r->fokusVorher;
    r->fokusVorher = nullptr;
    if (QWidget* oben = offenerRahmen()) {
        if (!imRahmen(oben, focusWidget()))
            ersterImRahmen(oben)->setFocus(Qt::TabFocusReason);
        return;
    }
    if (vorher && vorher->isEnabled() && vorher->isVisibleTo(this) && !imRahmen(rahmen, vorher))
        vorher->setFocus(Qt::OtherFocusReason);
}

bool Fenster::tabImRahmen(QWidget* fokus, const QKeyEvent* taste)
{
    const bool tab = taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
    const bool zurück = taste->key() == Qt::Key_Backtab || (taste->key() == Qt::Key_Tab && !tab);
    if (!tab && !zurück)
        return false;
    tabNachHinten_ = zurück;
    QWidget* rahmen = offenerRahmen();
    if (!rahmen || artVon(rahmen) != Rahmenart::sperrend || !imRahmen(rahmen, fokus))
        return false;
    // A date or number field moves between its parts itself; should it leave
    // the frame, the focus comes back (fokusGewechselt).
    if (fokus->inherits("QAbstractSpinBox") || fokus->parentWidget()->inherits("QAbstractSpinBox"))
        return false;
    if (fokus != (zurück ? ersterImRahmen(rahmen) : ersterImRahmen(rahmen, true)))
        return false;
    ersterImRahmen(rahmen, zurück)->setFocus(zurück ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void Fenster::fokusGewechselt(QWidget* neu)
{
    if (!neu || neu->window() != this || !hinterRahmen(neu))
        return;
    QWidget* rahmen = offenerRahmen();
    ersterImRahmen(rahmen, tabNachHinten_)->setFocus(tabNachHinten_ ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

namespace {

// Return on a pick list's chosen entry, seen where the list gets the key
// (after the window's key preview).
class Auswahltaste : public QObject {
public:
    Auswahltaste(QListWidget* liste, std::function<void()> eingabe)
        : QObject(liste), liste_(liste), eingabe_(std::move(eingabe))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt != liste_ || e->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        if ((taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) ||
            (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QListWidgetItem* gewählt = liste_->currentItem();
        if (!gewählt || !gewählt->isSelected())
            return false;  // nothing chosen: the list's own key
        if (eingabe_)
            eingabe_();
        else
            emit liste_->itemDoubleClicked(gewählt);
        return true;
    }

private:
    QListWidget* liste_;
    std::function<void()> eingabe_;
};

} // namespace

void Fenster::auswahllisteEinrichten(QListWidget* liste, std::function<void()> eingabe)
{
    eingabetasteBehalten(liste);
    auswahllisten_.append(liste);
    liste->installEventFilter(new Auswahltaste(liste, std::move(eingabe)));
}

void Fenster::auswahllisteBetreten(QWidget* w, const QEvent* e)
{
    if (static_cast<const QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
        return;  // the click chooses
    for (const QPointer<QListWidget>& liste : auswahllisten_) {
        if (liste != w)
            continue;
        const QListWidgetItem* gewählt = liste->currentItem();
        if (liste->count() > 0 && (!gewählt || !gewählt->isSelected()))
            liste->setCurrentRow(0);
        return;
    }
}

void registrieren(const QString& name, Fabrik fabrik)
{
    fabriken().insert(name, std::move(fabrik));
    datensatzwahlen().remove(name);
}

void registrieren(const QString& name, Fabrik fabrik, Datensatzwahl wahl)
{
    fabriken().insert(name, std::move(fabrik));
    datensatzwahlen().insert(name, std::move(wahl));
}

QStringList registrierteFenster()
{
    QStringList namen = fabriken().keys();
    namen.sort();
    return namen;
}

Fenster* fenster(const QString& name)
{
    const Datensatzwahl wahl = datensatzwahlen().value(name);
    if (Fenster* f = geladene().value(name)) {
        const long long gewählt = wahl ? wahl() : 0;
        if (gewählt == 0 || gewählt == f->datensatz())
            return f;
        // Made for another record: it goes as the program closes it, with
        // its own checks, and comes anew for this one.
        if (!f->entladen())
            return nullptr;
        if (geladene().value(name))
            return nullptr;  // closed, but still there
    }
    const Fabrik fabrik = fabriken().value(name);
    if (!fabrik)
        return nullptr;
    Fenster* f = fabrik();
    if (!f)
        return nullptr;
    f->setObjectName(name);
    f->datensatz_ = wahl ? wahl() : 0;
    geladene().insert(name, f);
    f->laden();
    return f;
}

bool istGeladen(const QString& name)
{
    return !geladene().value(name).isNull();
}

bool vorDemProgrammendeFragen()
{
    QStringList namen = geladene().keys();
    namen.sort();
    for (const QString& name : namen) {
        QPointer<Fenster> f = geladene().value(name);
        if (!f || !f->istGeladen()) continue;
        if (!f->vorDemProgrammende()) {
            if (f) zeigen(f);
            return false;
        }
    }
    return true;
}

void alleFensterVerwerfen()
{
    const auto liste = geladene().values();
    geladene().clear();
    for (const QPointer<Fenster>& f : liste)
        delete f.data();
}

void zeigen(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace platform::controls
