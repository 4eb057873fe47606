#pragma once
// The base of every program window, with the events of the old toolkit:
//  - Form_Load once, when the window is first created or shown;
//  - Form_Activate when the window becomes the program's active window,
//    coming from another of the program's windows or from being shown, but
//    not when one of its own message boxes, prompts or dialogs closes, nor
//    when the program comes back from another application;
//  - Form_Deactivate when another of the program's windows takes over;
//  - Form_QueryUnload (with the chance to cancel) and Form_Unload on closing;
//  - Form_KeyPress with key preview on: the window sees each typed character
//    before the control that has the focus.
// Windows exist once per process by name: fenster("Auftragserfassung")
// creates the window on first use through the factory that its area
// registered, and gives the same window afterwards.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform::controls {

// Why a window closes: the user's close box, or the program (entladen()).
enum class Entladeart { Benutzer, Programm };

class Fenster : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's name, also its objectName.
    explicit Fenster(const QString& name, QWidget* parent = nullptr);
    ~Fenster() override;

    QString name() const { return objectName(); }
    bool istGeladen() const { return geladen_; }

    // Runs Form_Load unless it ran already. The registry calls it right after
    // creating a window; showing a window that was not loaded calls it too.
    void laden();
    // Closes the window from the program (the old Unload): Form_QueryUnload
    // with Entladeart::Programm, then Form_Unload. A window made by the
    // registry is destroyed afterwards; the next fenster() makes a new one.
    // Gives false when Form_QueryUnload cancelled.
    bool entladen();

    void setVisible(bool sichtbar) override;

    // Key preview: while on, every character typed into a control of this
    // window goes to Form_KeyPress first.
    void setzeTastenvorschau(bool an);
    bool tastenvorschau() const { return tastenvorschau_; }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool& abbrechen, Entladeart art) { (void)abbrechen; (void)art; }
    virtual void Form_Unload() {}
    // The typed character's code (Enter 13, Backspace 8, Escape 27, "ä" 228);
    // set it to 0 to swallow the character, or to another code to type that instead.
    virtual void Form_KeyPress(int& taste) { (void)taste; }

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aktiviert();

    bool geladen_ = false;
    bool gezeigtSeitAktivierung_ = false;
    bool durchProgramm_ = false;
    bool tastenvorschau_ = false;
    bool inVorschau_ = false;
};

using Fabrik = std::function<Fenster*()>;

// Registers the factory of a window name (a second registration replaces the first).
void registrieren(const QString& name, Fabrik fabrik);
// The loaded window of that name, created and loaded (Form_Load) on first
// use; nullptr for a name without factory.
Fenster* fenster(const QString& name);
// True while the window of that name exists.
bool istGeladen(const QString& name);
// Destroys every window made by the registry without their unload events
// (the end of the program, and between tests).
void alleFensterVerwerfen();

} // namespace platform::controls
