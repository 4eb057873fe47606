#include "platform/controls/fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QHash>
#include <QPointer>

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

// How many key previews are handling a key right now.
int& tastenvorschauTiefe()
{
    static int tiefe = 0;
    return tiefe;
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

Fenster::Fenster(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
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

void Fenster::setzeTastenvorschau(bool an)
{
    if (an == tastenvorschau_)
        return;
    tastenvorschau_ = an;
    if (!an) {
        qApp->removeEventFilter(this);
    } else if (tastenvorschauTiefe() > 0) {
        // A window made while another window's key preview handles a key (a
        // menu entry chosen by its key letter): the application's filters
        // must not change under that key, or it reaches the other window
        // again. This window's preview starts once the key is handled.
        QMetaObject::invokeMethod(
            this, [this] { if (tastenvorschau_) qApp->installEventFilter(this); }, Qt::QueuedConnection);
    } else {
        qApp->installEventFilter(this);
    }
}

bool Fenster::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || inVorschau_ || objekt != QApplication::focusWidget())
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    auto* taste = static_cast<QKeyEvent*>(e);
    if (w->window() != this || taste->text().isEmpty())
        return false;
    const int alt = taste->text().at(0).unicode();
    int neu = alt;
    {
        struct Tiefe {
            Tiefe() { ++tastenvorschauTiefe(); }
            ~Tiefe() { --tastenvorschauTiefe(); }
        } tiefe;
        Form_KeyPress(neu);
    }
    if (neu == alt)
        return false;
    if (neu != 0) {
        // The control gets the character the window made of it.
        const QChar zeichen(neu);
        int code = zeichen.toUpper().unicode();
        switch (neu) {
        case 8: code = Qt::Key_Backspace; break;
        case 9: code = Qt::Key_Tab; break;
        case 13: code = Qt::Key_Return; break;
        case 27: code = Qt::Key_Escape; break;
        }
        QKeyEvent ersatz(QEvent::KeyPress, code, taste->modifiers(), QString(zeichen));
        inVorschau_ = true;
        QApplication::sendEvent(w, &ersatz);
        inVorschau_ = false;
    }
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

} // namespace platform::controls
