#pragma once
// The container window on a new database: staff member "Lager Paul" is
// logged in with the right to change containers (rights checked); the group
// "Cases" holds the rental article "Flightcase" (items must be scanned) with
// the items " 501", " 502" and the 13-digit " 4006381333931", and the
// article "Kabel" counted in bulk (20 in stock).
#include "warehouse/lagerumgebung.h"
#include "warehouse/container/container_fenster.h"
#include "warehouse/ausgang/warenausgang.h"
#include "core/zustand.h"
#include "platform/controls/listeneintrag.h"

class QComboBox;
class QListWidget;

namespace containertest {

using lagertest::kWächter;
using lagertest::Knopf;
using lagertest::tag;
using lagertest::Wert;

class MitContainerfenster : public lagertest::MitLager {
protected:
    warehouse::Containerbearbeiten* w = nullptr;
    long person = 0;
    long gruppe = 0;
    long kiste = 0;
    long kabel = 0;
    long teil[3] = {};

    void SetUp() override;

    long typ(const QString& name);
    long container(const QString& name, int lfdNr, long inventarNr, long auftragID = 0, bool gelöscht = false);
    long inhalt(long containerID, long artikelID, int anzahl, long inventarNr = 0, long lieferant = 0, bool gelöscht = false);
    // The right "Containerbearbeiten" of the logged-in staff member.
    void recht(int stufe);
    void fensterÖffnen();
    void menü(QAction* eintrag);
    void eingabe(QWidget* feld, const QString& text);
    // Live containers as "Name lfdNr InventarNr", ordered by ContainerID.
    QStringList container();
    // Contents rows as "ContainerID:Anzahl:gelöscht", ordered by ContainerInhaltID.
    QStringList inhalte();
};

} // namespace containertest
