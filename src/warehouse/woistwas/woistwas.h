#pragma once
// The where-is-what list: every quantity of own rental articles and kits that
// was issued for an order and has not come back, and below it the material
// hired in from suppliers that is out; lines past their end date yellow. A
// click on a heading sorts the own part by that column; a clicked line's
// order can be shown in the order window or taken back at goods in; the own
// part is exported as a tab-separated text file. The window checks no right
// of its own (its menu entry does) and writes only the text of the saved
// query WoistwasAbfrage.
#include "platform/controls/fenster.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace platform::controls {
class Gitter;
class Statusleiste;
}

namespace warehouse {

class Woistwas : public platform::controls::Fenster {
public:
    Woistwas();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;
    QAction* DateiSchaltzentrale = nullptr;  // "&Schaltzentrale" F4
    QGroupBox* Frame1 = nullptr;
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    // 0 "Autrag anzeigen", 1 "Autrag zurückbuchen", 2 "Schließen (F4)", 3 "Liste exportieren".
    QPushButton* Command1[4] = {};
    platform::controls::Statusleiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Grid1Aktuell();
    // The end date of a line: the order's dispatch row of the article (for
    // sub-hired material: of the supplier's offer); 30.12.1899 without one.
    // Looked up once per fill for each order, article, kind and supplier.
    double bisDatum(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant);
    void WoistwasAbfrageAktuell();
    void Grid1_Click(int zeile, int spalte);
    void Command1_Click(int index);
    void DateiSchaltzentrale_Click();
    void Timer1_Timer();
    // Writes the own material that is out into a chosen text file.
    void exportieren();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    void aufbauen();
    void sortieren(int spalte);
    void knöpfe(bool an);
    void nachschlagenLeeren();
    void auftragsnamenLaden();
    QString kunde(std::int32_t auftrag);
    QString personal(std::int32_t adresse);
    QString abholer(std::int32_t mitarbeiter);
    QString saal(std::int32_t auftrag);

    long kopffarbe_ = 0;   // background of the heading lines of the full list
    int gewählt_ = -1;     // the clicked item line; -1 after a fill or sort
    // Look-ups of one fill or export.
public:
    using Schlüssel = std::pair<long long, long long>;  // order and article, kind and supplier

private:
    QHash<Schlüssel, double> bis_;
    bool bisGeladen_ = false;
    bool auftragsnamenGeladen_ = false;
    QHash<std::int32_t, QString> kunden_, personal_, abholer_, säle_;
};

// Registers the where-is-what list.
void woistwasRegistrieren();

} // namespace warehouse
