#pragma once
// The article search: a part of the name, optionally within one article
// group; the hit clicked is handed to the stock window, which shows it. The
// window's Tag holds the mode the opener set: "Artikelsuchen" (rental
// articles) or "Kombisuchen" (kit articles).
#include "platform/controls/fenster.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controls {
class Gitter;
}

namespace stock {

class Asuchen : public platform::controls::Fenster {
public:
    Asuchen();

    QGroupBox* Frame13 = nullptr;
    QLabel* Label1 = nullptr;            // "Vorauswahl nach Artikelgruppe"
    QComboBox* Combo1 = nullptr;         // the group filter
    QPushButton* Command1 = nullptr;     // "Vorauswahl zurücksetzen"
    QLabel* Label69 = nullptr;           // "Artikel eingeben"
    QLineEdit* Text27 = nullptr;         // the search text
    platform::controls::Gitter* Suchliste = nullptr;
    QPushButton* Command30 = nullptr;    // "Abbrechen"

    // The mode set by the opener.
    QString modus() const;

    void Suchen();
    void Text27_KeyUp();
    void Combo1_Click();
    void Command1_Click();
    void Command30_Click();
    void Suchliste_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
};

} // namespace stock
