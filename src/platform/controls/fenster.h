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
//    before the control that has the focus;
//  - a default button that Return presses and a cancel button that Escape
//    presses, wherever the focus is in the window; Return on a button
//    presses that button;
//  - frames that a task opens over the window, like a dialog inside it: the
//    frame takes the focus, Return and Escape press its buttons, and (unless
//    it leaves the window usable) nothing behind it takes keys or clicks;
//  - pick lists whose first entry is chosen and where Return picks.
// A key press reaches a window once: one shared dispatcher, installed once for
// the application, hands it to the window of the control that has the focus
// and then delivers it to that control, whatever the handlers open or close.
// Windows exist once per process by name: fenster("Auftragserfassung")
// creates the window on first use through the factory that its area
// registered, and gives the same window afterwards. A window that works on a
// record another window chooses (the order window's current order) keeps the
// record it was made for; asked for while another record is chosen, it is
// closed and made anew for that one (registrieren with a Datensatzwahl).
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform::controls {

// Why a window closes: the user's close box, or the program (entladen()).
enum class Entladeart { Benutzer, Programm };

// What a frame opened over the window leaves of the rest of the window.
enum class Rahmenart {
    // Nothing: no control outside the frame takes keys, clicks or shortcuts
    // while it is open, and Tab goes round inside it.
    sperrend,
    // The controls beside it stay usable (a category frame beside its
    // category buttons); Return and Escape still press the frame's buttons
    // while the focus is inside it.
    frei,
};

class Fenster : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's name, also its objectName.
    explicit Fenster(const QString& name, QWidget* parent = nullptr);
    ~Fenster() override;

    QString name() const { return objectName(); }
    bool istGeladen() const { return geladen_; }
    // The record the window works on: the one chosen when the registry made
    // it (registrieren with a Datensatzwahl), or the one it moved to itself;
    // 0 for none.
    long long datensatz() const { return datensatz_; }

    // Runs Form_Load unless it ran already. The registry calls it right after
    // creating a window; showing a window that was not loaded calls it too.
    void laden();
    // Closes the window from the program (the old Unload): Form_QueryUnload
    // with Entladeart::Programm, then Form_Unload. A window made by the
    // registry is destroyed afterwards; the next fenster() makes a new one.
    // Gives false when Form_QueryUnload cancelled.
    bool entladen();

    // Asked for every loaded window before the program ends: a window that
    // holds an unsaved change asks whether to save it ("Daten geändert!
    // Änderungen speichern?") and saves it on "Ja". False keeps the program
    // running (the save was refused or failed, and said so).
    virtual bool vorDemProgrammende() { return true; }

    void setVisible(bool sichtbar) override;

    // This window is the main menu strip at the right edge of the screen.
    // Every other window is placed beside it when it shows (moved left,
    // and narrowed where it is wider than the room beside the strip), so
    // that the strip stays usable.
    void alsMenüleiste() { menüleiste_ = true; }

    // Key preview: while on, every character typed into a control of this
    // window goes to Form_KeyPress first.
    void setzeTastenvorschau(bool an) { tastenvorschau_ = an; }
    bool tastenvorschau() const { return tastenvorschau_; }

    // The default button (nullptr: none). While it is visible and enabled,
    // Return and Enter press it wherever the focus is in this window, before
    // the key preview and the control see the key; on a button they press
    // that button instead. The button shows as the default one.
    void setzeStandardknopf(QPushButton* knopf);
    QPushButton* standardknopf() const;
    // The cancel button (nullptr: none): Escape presses it in the same way.
    void setzeAbbruchknopf(QPushButton* knopf);
    QPushButton* abbruchknopf() const;
    // Return in this control stays with the control (a list that opens its
    // entry on Return) instead of pressing the default button.
    void eingabetasteBehalten(QWidget* steuerelement);

    // Makes `rahmen` (a control inside this window, hidden until a task opens
    // it) a frame over the window. Each time it is shown it takes the focus:
    // its first control in tab order, unless the focus is inside it already
    // (nothing focusable in it: the frame itself). While it is the frame
    // shown last, Return and Escape press the default and cancel buttons only
    // where these lie inside it (Return on a button inside it presses that
    // one), and what `art` says holds for the rest of the window. Hidden
    // again, it gives the focus back to the control that had it before (or
    // to the frame shown before it). Calling it again changes the kind.
    void rahmenEinrichten(QWidget* rahmen, Rahmenart art = Rahmenart::sperrend);
    // The frame set up with rahmenEinrichten that was shown last and is still
    // shown; nullptr when none is open.
    QWidget* offenerRahmen() const;
    // Every frame set up with rahmenEinrichten, in the order they were set up.
    QList<QWidget*> eingerichteteRahmen() const;

    // Makes `liste` a pick list: when it gets the focus by the keyboard or
    // the program (its frame or window opens) with entries but none chosen,
    // the first entry is chosen; Return on a chosen entry acts as its double
    // click, or calls `eingabe` instead when one is given. Return never
    // presses the default button there.
    void auswahllisteEinrichten(QListWidget* liste, std::function<void()> eingabe = {});

    // Installs `filter` on `ziel`, a control of this window, for as long as
    // the window lives: a filter that calls back into the window is taken off
    // before the controls are destroyed, so no event of theirs reaches a
    // window whose own part is already gone.
    void ereignisfilterEinbauen(QObject* ziel, QObject* filter);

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

    // The user took the window to another record from inside it: it works on
    // that one from now on.
    void datensatzWechseln(long long schlüssel) { datensatz_ = schlüssel; }

private:
    friend class Tastenverteiler;
    friend Fenster* fenster(const QString& name);
    long long datensatz_ = 0;

    void aktiviert();
    // Return or Escape for the default or cancel button; true when a button was pressed.
    bool knopftaste(QWidget* fokus, const QKeyEvent* taste);
    // True when an open frame that closes off the window hides `w` from the
    // user: w is neither inside that frame nor one of its parents.
    bool hinterRahmen(const QWidget* w) const;
    // Tab or Backtab that would leave an open closing frame goes round inside it.
    bool tabImRahmen(QWidget* fokus, const QKeyEvent* taste);
    void rahmenGezeigt(QWidget* rahmen);
    void rahmenVerborgen(QWidget* rahmen);
    void fokusGewechselt(QWidget* neu);
    QMetaObject::Connection fokusverbindung_;
    QList<std::pair<QPointer<QObject>, QPointer<QObject>>> filter_;

    struct Rahmen {
        QPointer<QWidget> rahmen;
        Rahmenart art = Rahmenart::sperrend;
        QPointer<QWidget> fokusVorher;
    };
    Rahmen* rahmenEintrag(const QWidget* rahmen);
    Rahmenart artVon(const QWidget* rahmen) const;

    bool geladen_ = false;
    bool gezeigtSeitAktivierung_ = false;
    bool durchProgramm_ = false;
    bool tastenvorschau_ = false;
    QPointer<QPushButton> standardknopf_;
    QPointer<QPushButton> abbruchknopf_;
    QList<QPointer<QWidget>> eigeneEingabetaste_;
    QList<Rahmen> rahmen_;
    QList<QPointer<QListWidget>> auswahllisten_;
    void auswahllisteBetreten(QWidget* w, const QEvent* e);
    // The frames shown, in the order they opened.
    QList<QPointer<QWidget>> offeneRahmen_;
    bool tabNachHinten_ = false;  // the last Tab went backwards
    bool menüleiste_ = false;
    // The program's window that was active when this one was shown: when
    // this one closes, it comes back unless another window has taken its place.
    QPointer<Fenster> öffner_;
    void nebenMenüleisteLegen();
};

using Fabrik = std::function<Fenster*()>;
// The key of the record that is chosen now for a window that works on one
// (the order window's current order); 0 when none is chosen.
using Datensatzwahl = std::function<long long()>;

// Registers the factory of a window name (a second registration replaces the first).
void registrieren(const QString& name, Fabrik fabrik);
// The same for a window that works on the record `wahl` gives: the window is
// made for the record chosen then (Fenster::datensatz(), already set when
// Form_Load runs) and keeps it, whatever is chosen later.
void registrieren(const QString& name, Fabrik fabrik, Datensatzwahl wahl);
// The names of every registered window, sorted.
QStringList registrierteFenster();
// The loaded window of that name, created and loaded (Form_Load) on first
// use; nullptr for a name without factory. A window registered with a
// Datensatzwahl that holds another record than the one chosen now (none
// chosen: it keeps its own) is closed first, as the program closes it, and
// made anew for the chosen one; nullptr when it refused to close.
Fenster* fenster(const QString& name);
// True while the window of that name exists.
bool istGeladen(const QString& name);
// Asks every loaded window before the program ends (vorDemProgrammende),
// by name; the first that refuses is brought to the front and ends the
// questions with false.
bool vorDemProgrammendeFragen();
// Destroys every window made by the registry without their unload events
// (the end of the program, and between tests).
void alleFensterVerwerfen();
// The texts that the program proposes in `feld` (a search name to replace):
// while the box holds one of them it shows it marked however it is entered,
// by Tab, by a click or by the program, so that typing replaces it. Any other
// text is marked only by Tab; a click puts the caret where it hits.
void vorschlägeSetzen(QLineEdit* feld, const QStringList& vorschläge);

// Brings a window to the front: shown, raised and made the active window.
void zeigen(QWidget* fenster);

} // namespace platform::controls
