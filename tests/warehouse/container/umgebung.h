#pragma once
// The container window on a new database: staff member "Lager Paul" is
// logged in with the right to change containers (rights checked); the group
// "Cases" holds the rental article "Flightcase" (items must be scanned) with
// the items " 501", " 502" and the 13-digit " 4006381333931", and the
// article "Kabel" counted in bulk (20 in stock).
#include "orders/fenster/umgebung.h"
#include "warehouse/container_fenster.h"
#include "warehouse/warenausgang.h"
#include "core/zustand.h"
#include "platform/controls/listeneintrag.h"

class QComboBox;
class QListWidget;

namespace containertest {

using auftragstest::Knopf;
using auftragstest::tag;
using platform::db::Wert;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitContainerfenster : public auftragstest::MitAuftragsfenster {
protected:
    warehouse::Containerbearbeiten* w = nullptr;
    long person = 0;
    long gruppe = 0;
    long kiste = 0;
    long kabel = 0;
    long teil[3] = {};

    void SetUp() override;

    long gerät(long artikelID, const QString& barcode);
    long typ(const QString& name);
    long container(const QString& name, int lfdNr, long inventarNr, long auftragID = 0, bool gelöscht = false);
    long inhalt(long containerID, long artikelID, int anzahl, long inventarNr = 0, long lieferant = 0, bool gelöscht = false);
    // The right "Containerbearbeiten" of the logged-in staff member.
    void recht(int stufe);
    void fensterÖffnen();
    void wählen(QComboBox* c, const QString& text);
    void menü(QAction* eintrag);
    // A double click on a list entry as the system delivers it.
    void doppelklick(QListWidget* liste, int zeile);
    void eingabe(QWidget* feld, const QString& text);
    long long zahl(const QString& sql, const QList<Wert>& parameter = {});
    // Live containers as "Name lfdNr InventarNr", ordered by ContainerID.
    QStringList container();
    // Contents rows as "ContainerID:Anzahl:gelöscht", ordered by ContainerInhaltID.
    QStringList inhalte();
};

} // namespace containertest
