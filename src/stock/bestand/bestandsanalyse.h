#pragma once
// The frame of an availability overview of one rental article: ten tables
// of seven days each from a start date, under the heading
// "Materialverfügbarkeit". It lays out the tables with their date headings
// and checks that a branch is defined; it shows no figures yet.
#include "platform/controls/fenster.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Beschriftung;
class Datumsfeld;
class Gitter;
}

namespace stock {

class Bestandsanalyse : public platform::controls::Fenster {
public:
    Bestandsanalyse();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchließen = nullptr;            //   "&Schließen" (F4)
    QGroupBox* Frame1 = nullptr;                  // "Artikel"
    // 0 the article's id, 1 its name; written by the stock window.
    platform::controls::Beschriftung* Label1[2] = {};
    platform::controls::Datumsfeld* DTPicker1 = nullptr;  // start date
    QPushButton* Command1 = nullptr;              // "Schließen"
    QGroupBox* Frame2 = nullptr;                  // "Materialverfügbarkeit"
    platform::controls::Gitter* Tabelle[10] = {};
    platform::controls::Beschriftung* Label2[10] = {};

    void Command1_Click();

protected:
    void Form_Load() override;
};

} // namespace stock
