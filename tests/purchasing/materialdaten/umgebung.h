#pragma once
// The purchasing window on a new main database (the program's own creators
// and upgrade) in a temporary folder, at workstation PLATZ1 on a screen of
// 1024 x 768 pixels, with the scripted dialogs; a staff member is logged in
// (rights switched off unless a test switches them on). A second workstation
// PLATZ2 has its own connection to the same file.
#include "fensterumgebung/mitfenster.h"
#include "purchasing/materialdaten/materialdaten.h"
#include "support/arbeitsplatz.h"

#include <QDate>
#include <memory>

namespace einkauftest {

using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

QString sperrtext(const QString& inhaber);

class MitMaterialdaten : public testumgebung::MitFensterdatenbank {
protected:
    purchasing::Materialdaten* f = nullptr;
    long benutzer = 0;
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> zweiter;

    void SetUp() override;
    void TearDown() override;
    QMenuBar* menüleiste() const override;

    // Master data as the window stores it.
    long gruppe(const QString& name, bool gelöscht = false);
    long artikel(long gruppe, const QString& name, int einheit = 1, const QMap<QString, Wert>& weitere = {});
    long lieferant(const QString& suchname);
    long angebot(long artikel, long lieferant, int ab, double preis, const QMap<QString, Wert>& weitere = {});
    // A row of the stock ledger of this year's file.
    void buchung(long artikel, const QDate& datum, double eingang, const QMap<QString, Wert>& weitere = {});
    // A value of the yearly file of this year.
    Wert fibuwert(const QString& sql, const QList<Wert>& parameter = {});

    // Creates, shows and activates the window.
    void öffnen();
    // Chooses group and article with the mouse in the two drop-down lists.
    void wählen(QComboBox* combo, long id);
    void artikelZeigen(long gruppe, long artikel);
    void klick(QWidget* knopf);
    void tippen(QWidget* ziel, const QString& text);
    // Rights switched on, the logged-in staff member at this level.
    void rechte(int angeboteEinkauf);

    static int jahr() { return QDate::currentDate().year(); }
};

} // namespace einkauftest
