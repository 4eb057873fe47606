#pragma once
// The maintenance window on a new main database (the program's own creators
// and upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels, with the scripted dialogs and the warning sound counted.
// A second workstation PLATZ2 has its own connection to the same file. The
// database, the master data and a user's actions are the stock window
// tests' own.
#include "stock/fenster/umgebung.h"
#include "stock/wartung/materialwartung.h"

#include <QDateTime>
#include <QStringList>

class QLineEdit;
class QListWidget;

class QTreeWidgetItem;

namespace platform::controls {
class Gitter;
}

namespace wartungstest {

using bestandtest::kWächter;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

class MitMaterialwartung : public bestandtest::MitBestandsbereich {
protected:
    stock::Materialwartung* f = nullptr;

    void SetUp() override;

    QMenuBar* menüleiste() const override;

    // A rule, a work step (limits and units as stored), a step of a rule.
    long regel(const QString& name, int intervall, bool gelöscht = false);
    long arbeit(const QString& name, const QString& werkzeug = QStringLiteral("Kein Werkzeug"), double max = 0,
                double min = 0, const QString& einheitMax = QStringLiteral(" "),
                const QString& einheitMin = QStringLiteral(" "));
    long schritt(long regel, long arbeit, int position, bool gelöscht = false);
    // A rental article carrying a rule with its interval.
    long mitRegel(long gruppe, const QString& name, long regel, const Wert& intervall);
    // An item last maintained at that moment (invalid: never).
    long gerät(long artikel, const QDateTime& letzte = {}, const QMap<QString, Wert>& weitere = {});
    static Wert tag(const QDateTime& moment);

    // Opens the window from the program and makes it active; again() brings
    // it back after another window was active.
    void öffnen();
    void wiederAktivieren();

    // A node's key and the keys of its children; the top-level keys.
    QStringList kinder(const QTreeWidgetItem* knoten) const;
    QStringList gruppen() const;
    // Clicks the node (it must be visible); opens a node with the keyboard.
    void knotenKlicken(const QString& schlüssel);
    void aufklappen(const QString& schlüssel);
    // Types the code into the barcode entry and presses Return.
    void scannen(const QString& code);

    // A staff member logged in, with this level of the maintenance right
    // (rights switched on).
    void rechte(int stufe);
    // The entry of the list or combo with this hidden id clicked (chosen from
    // the drop-down list); false when there is none.
    bool eintragKlicken(QListWidget* liste, long id);
    // The display texts of a list's entries.
    static QStringList texte(const QListWidget* liste);
    // Types into a box after selecting what it holds.
    void ersetzen(QLineEdit* box, const QString& text);

    // Column 1 of the item information, rows 0 to 5; a grid's rows from row 2.
    QStringList information() const;
    static QList<QStringList> zeilen(const platform::controls::Gitter* gitter);
};

} // namespace wartungstest
