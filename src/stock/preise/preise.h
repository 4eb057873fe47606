#pragma once
// The choice of what the printed rental price list contains: every live
// rental article (under its article group), kit article and system in a tree,
// each with the picture "drucken" or "nichtdrucken". A click changes the
// choice at once in Preislistendruck; a click on a group also sets every
// article under it and keeps the group's picture in Gruppendrucken. Each
// activation builds the tree again and first adds the rows that new items
// lack.
#include "platform/controls/fenster.h"

#include <QString>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace stock {

class Preise : public platform::controls::Fenster {
public:
    Preise();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                       // "&Datei"
    QAction* DateiBestandserfassung = nullptr;    //   "zur &Bestandserfassung"
    QAction* DateiSchaltzentrale = nullptr;       //   "zur &Schaltzentrale" (F4)
    QLabel* Label1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;

    // A node's key ("A", "A 3", "a 12", ...) and its picture key
    // ("drucken", "nichtdrucken"; empty for a root).
    static QString schlüssel(const QTreeWidgetItem* knoten);
    static QString bild(const QTreeWidgetItem* knoten);
    // The node of a key; nullptr when the tree has none.
    QTreeWidgetItem* knoten(const QString& schlüssel) const;

    void TreeView1_NodeClick(QTreeWidgetItem* knoten);
    // Stores the state for the item of the key (a group's in Gruppendrucken).
    void Schreiben(const QString& schlüssel, bool drucken);
    void DateiBestandserfassung_Click();
    void DateiSchaltzentrale_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Form_Unload() override;

private:
    void baumAufbauen();
    void bildSetzen(QTreeWidgetItem* knoten, const QString& bild);
};

} // namespace stock
