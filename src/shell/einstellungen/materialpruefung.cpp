// The frame "Warenausgangskontrolle": how goods out reacts to overdue
// maintenance.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using namespace einstellungsfenster;
using platform::db::DbFehler;

// Builds the frame without reading the setting; Materialprüfung_Click() does that at every
// opening. Abbrechen goes straight to Rahmenweg(), so it writes nothing.
void Einstellungen::materialprüfungAufbauen()
{
    // Frame "Warenausgangskontrolle".
    RahmenWarenausgangskontrolle =
        rahmen(this, "RahmenWarenausgangskontrolle", QStringLiteral("Warenausgangskontrolle"), 7200, 3120);
    Label22 = beschriftung(RahmenWarenausgangskontrolle,
                           QStringLiteral("Legen Sie fest wie bei der Warenausgabe auf überfällige Wartungsarbeiten "
                                          "reagiert werden soll."),
                           240, 360, 6720, 600, "Label22");
    Label22->setWordWrap(true);
    const std::array<QString, 3> kontrollen{QStringLiteral("keine Kontrolle"), QStringLiteral("nur warnen"),
                                            QStringLiteral("verhindern")};
    // The button's index is the number stored in Einstellung, so a new order of the texts would
    // change what stored rows mean: 2 is "verhindern".
    for (int i = 0; i < 3; ++i) {
        Option3[i] = ctl::neu<QRadioButton>(RahmenWarenausgangskontrolle, QStringLiteral("Option3_%1").arg(i), 480,
                                            1080 + i * 360, 3600, 285);
        Option3[i]->setText(kontrollen[i]);
    }
    Command22 = knopf(RahmenWarenausgangskontrolle, "Command22", QStringLiteral("OK"), 1560, 2400, 1800, 495, kSpeichert);
    Command21 = knopf(RahmenWarenausgangskontrolle, "Command21", QStringLiteral("Abbrechen"), 3600, 2400, 1800, 495,
                      kSchliesst);
    connect(Command22, &QPushButton::clicked, this, &Einstellungen::Command22_Click);
    connect(Command21, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
}

// Reads the stored choice first and shows the frame last, so a failed read leaves it closed.
void Einstellungen::Materialprüfung_Click()
{
    Rahmenweg();
    // Stays 0, "keine Kontrolle", when the row with EinstellID 2 does not exist yet.
    int wert = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 2"));
        if (!rs.eof()) wert = rs.feld(0).alsInt();
    } catch (const DbFehler& f) {
        // Not readable: the frame does not open, so that "OK" stores no choice it has not read.
        dialogs::fehlerMelden(f);
        return;
    }
    // A stored number outside the array falls back to 0: 2 checks the third button, 5 or -1 the
    // first.
    Option3[(wert >= 0 && wert <= 2) ? wert : 0]->setChecked(true);
    rahmenZeigen(RahmenWarenausgangskontrolle, nullptr, nullptr);
}

void Einstellungen::Command22_Click()
{
    int wert = 0;
    // Counts down, so 0 remains if no button is checked.
    for (int i = 2; i >= 0; --i) {
        if (Option3[i]->isChecked()) wert = i;
    }
    try {
        // The row is made on first use: an UPDATE that reports 0 rows is followed by the INSERT
        // with the same value. Where the row exists, the INSERT is skipped.
        if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ?, [Text] = 'Wartung' "
                                          "WHERE EinstellID = 2"),
                           {wert}) == 0)
            db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text]) "
                                          "VALUES (2, ?, 'Wartung')"),
                           {wert});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

} // namespace shell
