#pragma once
// The stocktaking window on a new main database (the program's own creators
// and upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels, with the scripted dialogs and two staff members. A
// second workstation PLATZ2 has its own connection to the same file. The
// database, the master data and a user's actions are the stock window
// tests' own.
#include "stock/fenster/umgebung.h"
#include "stock/inventur/inventur.h"

#include <QStringList>

namespace platform::controls {
class Gitter;
}

namespace inventurtest {

using bestandtest::kWächter;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

class MitInventur : public bestandtest::MitBestandsbereich {
protected:
    stock::Inventur* f = nullptr;
    long huber = 0;  // staff members, Huber before Meier in the list
    long meier = 0;

    void SetUp() override;

    QMenuBar* menüleiste() const override;

    long artikel(long gruppe, const QString& name, bool barcode = true);
    // An item at branch 2, usable, last changed 30 days ago unless `weitere`
    // says otherwise.
    long einzelteil(long artikel, bool gelöscht = false, const QMap<QString, Wert>& weitere = {});
    // An order with `anzahl` pieces of the article issued and `zurück` back.
    void ausgegeben(long artikel, int anzahl, int zurück = 0);
    // A stocktaking written as the window writes one, with its snapshot.
    long inventurSchreiben(const QString& name, double aktualisiert);

    // Shows the window (loaded afresh) and makes it active.
    void öffnen();
    // Picks the staff member in the identification frame and confirms.
    void identifizieren(long person);
    // "&Neu", the name typed, "OK".
    void anlegen(const QString& name, const QString& beschreibung = QString());
    // Chooses the stocktaking in "Inventur laden".
    void laden(long inventur);

    // Clicks the cell with the mouse.
    void zellklick(platform::controls::Gitter* g, int zeile, int spalte = 1);

    // The rows from row 2 on, cells joined by "|", a group row marked "G:".
    static QStringList zeilen(const platform::controls::Gitter* g);
};

} // namespace inventurtest
