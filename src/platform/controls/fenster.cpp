#include "platform/controls/fenster.h"

#include <QCloseEvent>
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
