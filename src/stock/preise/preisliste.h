#pragma once
// The flat price list: items with a name, a price and a cost per piece and
// an invoice text, which orders offer as positions of item kind 0 and which
// refer to no stock. A grid of the live items and an entry frame to add,
// change and remove one. The window is reached from the order calculation
// and checks no right of its own. An item opened for a change is locked and
// read anew; its save writes only what was changed, each field compared
// with the value read. A new item takes over the first removed row (keeping
// its PreisID) inside the write transaction, so two workstations never take
// the same row.
#include "data/satzbearbeitung.h"
#include "platform/controls/fenster.h"

#include <QHash>
#include <QString>
#include <optional>

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Gitter;
}

namespace stock {

class Preisliste : public platform::controls::Fenster {
public:
    Preisliste();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiSchließen = nullptr;            //   "Zur Auftrag&skalkulation"
    QAction* DateiZurSchaltzentrale = nullptr;    //   "&Zur Schaltzentrale" (F4)
    QMenu* Preis = nullptr;                       // "&Preis"
    QAction* PreisNeu = nullptr;                  //   "&Neu" (Ctrl+N)

    // Name, price, cost and the hidden PreisID of each live item.
    platform::controls::Gitter* Grid1 = nullptr;
    QGroupBox* Frame1 = nullptr;                  // the entry frame
    QLineEdit* Text1 = nullptr;                   // "Artikel"
    QLineEdit* Text2 = nullptr;                   // "Rechnungstext"
    QLineEdit* Text3 = nullptr;                   // "Beschreibung"
    QLineEdit* Text4 = nullptr;                   // "Preis"
    QLineEdit* Text5 = nullptr;                   // "Kosten"
    QPushButton* Command1 = nullptr;              // "OK"
    QPushButton* Command2 = nullptr;              // "&Löschen"
    QPushButton* Command3 = nullptr;              // "Abbrechen"

    void Tabelle();
    void Grid1_Click();
    void PreisNeu_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void DateiSchließen_Click();
    void DateiZurSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // The price and cost fields take digits and the comma only.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void eingabeSperren(bool gesperrt);
    // Shows the opened item as its edit read it.
    void gelesenZeigen();
    long geöffnet_ = 0;  // the PreisID of the item the entry frame shows
    QString geöffneterName_;  // its name when the frame opened
    // The change of the opened item, until the frame closes or another item
    // is opened, and what each box showed when the item was read.
    std::optional<data::Satzbearbeitung> bearbeitung_;
    QHash<QString, QString> gezeigt_;
};

} // namespace stock
