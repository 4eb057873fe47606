#pragma once
// The stations of a new article group: which material-flow stations the
// group passes ("Ja") or not ("Nein"), switched by a click and stored at
// once for every branch. The window works on the group handed to it when it
// is opened (ArtikelgruppenID), whatever the stock window chooses later; a
// switch is stored only while that group and the station are still live.
#include "platform/controls/fenster.h"
#include "platform/db/wert.h"

#include <QList>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform::controls {
class Beschriftung;
class Gitter;
}

namespace stock {

class Stationen : public platform::controls::Fenster {
public:
    Stationen();

    QGroupBox* Frame1 = nullptr;       // "Gültigkeit der Stationen"
    QLabel* Label1 = nullptr;          // the instruction
    QLabel* Label2 = nullptr;          // "Artikelgruppe:"
    QLabel* Label3 = nullptr;          // the group's name, set by the opener
    platform::controls::Gitter* Grid1 = nullptr;
    QPushButton* Command30 = nullptr;  // "OK"
    // Hidden: the group worked on; setting it refills the list.
    platform::controls::Beschriftung* ArtikelgruppenID = nullptr;

    void Grid1Aktuell();
    void Grid1_Click();
    void Command30_Click();

protected:
    void Form_Load() override;

private:
    long gruppe() const;
    // Reads the group handed over (its name as stored) and fills the list.
    void gruppeÜbernehmen();
    // The name of the group as stored when it was handed over; Null when
    // there is none or it is gone.
    platform::db::Wert gruppenname_;
    // The links (ArtikelgruppenStationen.ID) the list showed at its last refill.
    QList<std::int64_t> verbindungen_;
    // Under the write lock: whether the group handed over is still there.
    bool gruppeVorhanden();
};

} // namespace stock
