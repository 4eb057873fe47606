#pragma once
// The stock window on a new main database (the program's own creators and
// upgrade) in a temporary folder, at workstation PLATZ1 of branch 2 on a
// screen of 1024 x 768 pixels at 96 dpi, with the scripted dialogs; a staff
// member is logged in (rights switched off unless a test switches them on).
// A second workstation PLATZ2 has its own connection to the same file.
// What a user does with the window: menus opened from the menu bar and
// entries clicked, buttons and list entries clicked, text typed, Return.
#include "platform/db/datenbank.h"
#include "stock/bestand/bestandserfassung.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QMap>
#include <QString>
#include <ostream>
#include <utility>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QAction;
class QWidget;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bestandtest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

// The lock message naming the holder.
QString sperrtext(const QString& inhaber);

// What the stock area's window tests share: the new main database with its
// Bestand table, the windows registered by name, the second workstation,
// master data as the windows store it, and a user's actions on the window
// under test (its menu bar named by menüleiste()).
class MitBestandsbereich : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;

    void SetUp() override;
    void TearDown() override;

    static Verbindung& db();
    long long einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
    Wert wert(const QString& sql, const QList<Wert>& parameter = {});
    long anzahl(const QString& sql, const QList<Wert>& parameter = {});

    // Master data as the window would store it.
    long gruppe(const QString& name);
    long artikel(long gruppe, const QString& name, const QMap<QString, Wert>& weitere = {});
    long einzelteil(long artikel, const QMap<QString, Wert>& weitere = {});

    void warten();

    // The menu bar of the window under test.
    virtual QMenuBar* menüleiste() const = 0;
    // Opens the menu from the menu bar and clicks the entry (in `unter`, a
    // submenu of the menu, when given). False when the menu or the entry
    // cannot be chosen (disabled); nothing is clicked then.
    bool menü(QMenu* menü, QAction* eintrag, QMenu* unter = nullptr);
    // Whether the entry is enabled when its menu has just been opened.
    bool offen(QMenu* menü, QAction* eintrag);
    void klick(QAbstractButton* knopf);
    void tippen(QWidget* ziel, const QString& text);
    void eingabe(QWidget* ziel);   // Return
    void escape(QWidget* ziel);
    // Chooses the combo entry with this hidden id from its drop-down list;
    // false when there is none.
    bool wählen(QComboBox* combo, long id);

    // Runs f as the other workstation PLATZ2: its connection and its name.
    template <class F>
    auto alsZweiter(F&& fn)
    {
        tauschen();
        struct Zurück {
            MitBestandsbereich* t;
            ~Zurück() { t->tauschen(); }
        } zurück{this};
        return fn();
    }

private:
    void tauschen();
    Verbindung zweite_;
    QString zweiterName_ = QStringLiteral("PLATZ2");
};

class MitBestandsfenster : public MitBestandsbereich {
protected:
    stock::Bestandserfassung* f = nullptr;
    long benutzer = 0;  // the staff member logged in

    void SetUp() override;

    QMenuBar* menüleiste() const override;

    // The stock count of the rental article in Bestand (0 without a row).
    long bestand(long artikel);

    // Shows the window and makes it active.
    void öffnen();

    // Clicks the list entry with this text; false when there is none.
    bool klickEintrag(QListWidget* liste, const QString& text);

    // Chooses group and article as a user does.
    void artikelZeigen(long gruppe, long artikel);

    // Rights switched on; the logged-in staff member gets these levels.
    void rechte(int bestand, int kalkulation = 3);
};

} // namespace bestandtest
