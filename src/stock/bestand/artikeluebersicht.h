#pragma once
// The table view of all undeleted rental articles, kit articles or systems,
// one kind at a time; a double click on a record hands it, after a
// question, to the stock window.
#include "platform/controls/fenster.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform::controls {
class Gitter;
}

namespace stock {

class Artikelübersicht : public platform::controls::Fenster {
public:
    Artikelübersicht();

    QGroupBox* Frame15 = nullptr;           // "Tabellenansicht"
    QGroupBox* Frame16 = nullptr;           // "Anzeigen"
    QRadioButton* Check7[3] = {};           // "Artikel", "Kombinationsartikel", "Systeme"
    QPushButton* Command41 = nullptr;       // "Abbrechen"
    platform::controls::Gitter* TabellenAnsicht = nullptr;

    // The kind chosen: 0 rental articles, 1 kit articles, 2 systems.
    int gewählt() const;

    void TabellenAnsichtAktuell();
    void Check7_Click(int index);
    void Command41_Click();
    void TabellenAnsicht_DblClick();

protected:
    void Form_Load() override;
};

} // namespace stock
