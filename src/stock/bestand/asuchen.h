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

class Bestandserfassung;

// The Like pattern of a typed search text: "*" + text + "*", where the
// user's * and ? stay wildcards and every other character stands for itself
// (# and [ are put in brackets).
QString suchmuster(const QString& text);

// Hands a rental article (kind 1) or a kit article (kind 2) to the stock
// window: its group is chosen in the group combo, then the record in the
// record combo, whose handlers load it. While the stock window has an entry
// or a frame open nothing is chosen and the stock window comes to the front;
// false then.
bool anBestandsfensterÜbergeben(int art, long id);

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
