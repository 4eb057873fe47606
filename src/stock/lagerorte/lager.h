#pragma once
// The storage-place window "Lagerverwaltung": the company's storage places
// (Lagerorte) in the list on the left, what lies where (ArtkelLager) in the
// contents table, and the distribution of the window's article over all
// places. It lies below the stock or the purchasing window, which hand the
// article over by name: the kind into Label4 first, then the id into Label3.
//
// Every change of the contents is one transaction with relative additions
// (Inhalt = Inhalt + ?), so that two workstations adding to one row keep
// both additions. The window takes no record lock and checks no right.
#include "platform/controls/fenster.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform::controls {
class Beschriftung;
class Gitter;
}

namespace stock {

class Lager : public platform::controls::Fenster {
public:
    Lager();

    QMenuBar* Menüleiste = nullptr;
    QMenu* Datei = nullptr;                        // "&Datei"
    QAction* DateiSchaltzentrale = nullptr;        //   "&Schaltzentrale", F4
    QAction* DateiBestandserfassung = nullptr;     //   "&Bestandserfassung"
    QMenu* Lagerorte = nullptr;                    // "&Lagerorte"
    QAction* LagerorteNeu = nullptr;               //   "&Neu"
    QAction* LagerorteÄndern = nullptr;            //   "&Ändern"
    QAction* LagerorteLöschen = nullptr;           //   "&Entfernen"
    QAction* LagerorteBarcodetabelle = nullptr;    //   "in &Barcodetabelle"

    QLabel* Label1 = nullptr;   // kind caption
    QLabel* Label2 = nullptr;   // the article's designation
    QGroupBox* Frame1 = nullptr;                    // hidden: the article handed over
    platform::controls::Beschriftung* Label3 = nullptr;   // its ArtikelID
    platform::controls::Beschriftung* Label4 = nullptr;   // its HerkunftID
    QGroupBox* Frame5 = nullptr;                    // "Lagerorte"
    QListWidget* List1 = nullptr;
    QPushButton* Command3 = nullptr;   // "Alle Artikel anzeigen"
    QPushButton* Command4 = nullptr;   // "Alle Lagerorte anzeigen"
    platform::controls::Gitter* Grid1 = nullptr;   // contents
    QLineEdit* Text1 = nullptr;                    // box over a capacity or content cell
    QPushButton* Command1 = nullptr;   // "Lagerort zuweisen"
    QPushButton* Command10 = nullptr;  // "Zuweisung aufheben"

    QGroupBox* Frame2 = nullptr;   // distribution of a rental or kit article
    platform::controls::Gitter* Grid2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command7 = nullptr;   // "OK"
    QPushButton* Command6 = nullptr;   // "Abbrechen"
    QGroupBox* Frame3 = nullptr;   // places of a sale article
    platform::controls::Gitter* Grid3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command8 = nullptr;   // "OK" (no action)
    QPushButton* Command9 = nullptr;   // "Abbrechen"
    QGroupBox* Frame4 = nullptr;   // the shared input: a place name or a capacity
    QLabel* Label18 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;   // "OK"
    QPushButton* Command2 = nullptr;   // "Abbrechen"

    // The staff member written into GeäandertPerson; kept for the whole run.
    static long BearbeiterID;
    // -1 while Frame4 renames the current place.
    static int Umbenennen;
    // The column of Grid1 clicked last on a data line.
    int GewählteSpalte = 0;

    void List1aktuell();
    void List1_Click();
    void Grid1Aktuell();
    void Grid1_Click(int zeile, int spalte);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void Grid2_Click(int zeile, int spalte);
    void Grid3_Click(int zeile, int spalte);
    void Label3_Change();
    void Label4_Change();
    void LagerorteNeu_Click();
    void LagerorteÄndern_Click();
    void LagerorteLöschen_Click();
    void LagerorteBarcodetabelle_Click();
    void DateiSchaltzentrale_Click();
    void DateiBestandserfassung_Click();
    void menutod();
    void menuwach();

    // The chosen place's id and, with `name`, its name, both of the one
    // selected entry; false when no entry is chosen.
    bool gewählterOrt(long& ort, QString* name = nullptr) const;
    // The cell the box Text1 edits (row, column of Grid1); row -1 while hidden.
    int text1Zeile() const { return text1Zeile_; }
    int text1Spalte() const { return text1Spalte_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    long artikel() const;
    int art() const;
    // Box Text1 over cell (zeile, spalte) of Grid1 with the cell's text.
    void text1Zeigen(int zeile, int spalte);
    void text1Verbergen();
    void Text1_KeyPress(int taste);
    void Text3_KeyUp(int taste);
    void Text2_KeyUp();
    // Puts a box over a cell of a grid, wherever the grid is scrolled to.
    void überZelle(QLineEdit* box, platform::controls::Gitter* gitter, int zeile, int spalte);
    void verteilungZeigen();
    void frame2Füllen(long id, int kind);
    void frame3Füllen(long id);
    void ortSpeichern();
    void zuweisungSpeichern();
    void kapazitätSpeichern(long zeilenId, long id, int kind, const QString& text);
    // gezeigt: the content the line showed when the box was put over it.
    void inhaltSpeichern(long zeilenId, long id, int kind, long long gezeigt, const QString& text);

    int text1Zeile_ = -1;
    int text1Spalte_ = -1;
    // The line the box was put over, kept from then: its ArtkelLager row,
    // article, kind and the content it showed. Every refill of Grid1 hides
    // the box, so its Return never stores into another line.
    long text1Id_ = 0;
    long text1Artikel_ = 0;
    int text1Kind_ = 0;
    long long text1Inhalt_ = 0;
    int grid2Zeile_ = -1;   // the line of Grid2 that Text3 edits
    // The place Frame4 renames: its id and the name it showed when the frame opened.
    long umbenannterOrt_ = 0;
    // The assignment frame's place (with its name as listed), article and kind.
    long zuweisungOrt_ = 0;
    QString zuweisungOrtName_;
    long zuweisungArtikel_ = 0;
    int zuweisungKind_ = 0;
    QString umbenannterName_;
    // The article and kind the distribution frame was opened for.
    long frame2Artikel_ = 0;
    int frame2Kind_ = 0;
};

} // namespace stock
