#include "platform/controls/fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace platform::controls {

namespace {

QHash<QString, Fabrik>& fabriken()
{
    static QHash<QString, Fabrik> f;
    return f;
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

// Removes the window from the registry; true when the registry made it.
bool austragen(Fenster* f)
{
    auto it = geladene().find(f->name());
    if (it == geladene().end() || it.value() != f)
        return false;
    geladene().erase(it);
    return true;
}

} // namespace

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
        if (e->type() != QEvent::KeyPress || !objekt->isWidgetType() || zugestellt_.contains(e))
            return false;
        auto* w = static_cast<QWidget*>(objekt);
        // The control with the focus, or the window itself when nothing in it has the focus.
        QWidget* fokus = QApplication::focusWidget();
        if (fokus ? w != fokus : !w->isWindow())
            return false;
        QPointer<Fenster> fenster = qobject_cast<Fenster*>(w->window());
        if (!fenster)
            return false;
        auto* taste = static_cast<QKeyEvent*>(e);
        if (fenster->knopftaste(w, taste)) {
            e->accept();
            return true;
        }
        if (!fenster->tastenvorschau() || taste->text().isEmpty())
            return false;  // nothing of the program ran: the key goes its usual way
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

    // The key events this dispatcher is delivering now: they pass through.
    QList<const QEvent*> zugestellt_;
};

Fenster::Fenster(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    Tastenverteiler::sicherstellen();
}

Fenster::~Fenster()
{
    austragen(this);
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
    if (sichtbar && isHidden())
        gezeigtSeitAktivierung_ = true;
    QWidget::setVisible(sichtbar);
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
    Form_Activate();
}

void Fenster::closeEvent(QCloseEvent* e)
{
    if (!geladen_) {
        e->accept();
        return;
    }
    bool abbrechen = false;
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
    if (austragen(this))
        deleteLater();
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
    QPushButton* knopf = nullptr;
    if (taste->key() == Qt::Key_Escape) {
        knopf = abbruchknopf_;
    } else if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        knopf = qobject_cast<QPushButton*>(fokus);
        if (!knopf && !eigeneEingabetaste_.contains(fokus))
            knopf = standardknopf_;
    }
    if (!bereit(knopf))
        return false;
    knopf->click();
    return true;
}

void registrieren(const QString& name, Fabrik fabrik)
{
    fabriken().insert(name, std::move(fabrik));
}

Fenster* fenster(const QString& name)
{
    if (Fenster* f = geladene().value(name))
        return f;
    const Fabrik fabrik = fabriken().value(name);
    if (!fabrik)
        return nullptr;
    Fenster* f = fabrik();
    if (!f)
        return nullptr;
    f->setObjectName(name);
    geladene().insert(name, f);
    f->laden();
    return f;
}

bool istGeladen(const QString& name)
{
    return !geladene().value(name).isNull();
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
