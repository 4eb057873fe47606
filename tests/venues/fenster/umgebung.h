#pragma once
// The venue window on a new main database (the program's own creators and
// upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels, with the scripted dialogs; and what a user does with it.
#include "venues/saeleerfassung.h"
#include "fensterumgebung/mitfenster.h"
#include "platform/controls/aenderung.h"

#include <QMap>
#include <QString>

class QLineEdit;
class QListWidget;
class QWidget;

namespace saaltest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");
inline const QString kFrage = QStringLiteral("Daten geändert!\nÄnderungen speichern?");
inline const QString kRecht = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
inline const QString kGeschützt = QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                                 "WollenSie einen neuen Veranstaltungsort erfassen?");

class MitSaalfenster : public testumgebung::MitFensterdatenbank {
protected:
    venues::Säleerfassung* f = nullptr;

    void SetUp() override;

    QMenuBar* menüleiste() const override;

    // A venue with this name and these columns.
    long saal(const QString& name, const QMap<QString, Wert>& weitere = {});
    // A column of a venue's row.
    Wert spalte(const QString& name, long saalNr);

    // Shows the window (its first activation shows venue 1) and makes it active.
    void öffnen();
    // Shows this venue as the order window does.
    void zeigen(long saalNr);

    // Keys to the control, which gets the focus first; each goes through the
    // window's key preview and the field's own rule as the user's key does.
    void tippen(QWidget* ziel, const QString& text);
    // The field's text replaced by typing: all of it marked, then the keys
    // (Delete for nothing).
    void ersetzen(QLineEdit* feld, const QString& text);
    void doppelklick(QListWidget* liste, int zeile);
    void doppelklick(QWidget* feld);

    // Rights switched on; a staff member logged in with this level of venues
    // (and of orders).
    void rechte(int venues, int aufträge = 3);
};

} // namespace saaltest
