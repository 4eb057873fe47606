#pragma once
// The main menu strip at the right edge of the screen: a picture of the menu
// with 18 click areas over its entries, key letters for 17 of them, and a
// hidden badge box for staff badges scanned at the menu.
#include "platform/controls/fenster.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace shell {

// One element of the menu picture, in twips of the picture.
struct Bildelement {
    enum class Art { Überschrift, Gruppe, Eintrag };
    Art art = Art::Eintrag;
    QString text;
    QRectF lage;
    int bereich = -1;  // entries: the number of their click area
};

// The elements of the menu picture for a picture of that size, top to bottom:
// the heading "Vorbix", then per group its frame (with the caption) followed by
// its entries. Each entry lies exactly on its click area.
QList<Bildelement> menübildElemente(double breite, double höhe);

// Top edge of click area 0 to 17 in a strip of that height.
double klickflächeOben(int bereich, double höhe);

class Schaltzentrale : public platform::controls::Fenster {
public:
    Schaltzentrale();

    // Choosing entry 0 to 17, by click or key letter.
    void Label1_Click(int index);

    // The window the menu opened last ("Auftragserfassung" at first).
    QString LetztesFenster;

    QWidget* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the badge box, outside the visible part

    // The strip's position and size in twips, as laid out.
    QRectF geometrieInTwips() const { return lage_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& taste) override;
    void Form_QueryUnload(bool& abbrechen, platform::controls::Entladeart art) override;
    void Text1_KeyPress(int& taste);

private:
    // Frees this workstation's record locks and ends the program, after the
    // windows with unsaved changes have asked; false when one refused.
    bool programmBeenden();
    void ausweisboxVorbereiten();
    void wegstellen(const QString& name);
    bool optionenFreigeben();
    void ausweisLesen();

    QRectF lage_;
};

// Called when the quit entry is confirmed: ends the process at once, without
// closing any window. Tests replace it (an empty function: the default again).
void setzeProgrammende(std::function<void()> ende);

// Registers the windows of the shell (the menu strip and the date prompt).
void registrieren();

} // namespace shell
