// The frame "Sachbearbeiter": whether a new order asks for its clerk.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using namespace einstellungsfenster;
using platform::db::DbFehler;

void Einstellungen::sachbearbeiterAufbauen()
{
    // Frame "Sachbearbeiter".
    RahmenSachbearbeiter = rahmen(this, "RahmenSachbearbeiter", QStringLiteral("Sachbearbeiter"), 6000, 1800);
    Check3 = ctl::neu<QCheckBox>(RahmenSachbearbeiter, QStringLiteral("Check3"), 240, 480, 5520, 315);
    Check3->setText(QStringLiteral("Sachbearbeiter bei Auftrag-Neu abfragen"));
    Command17 = knopf(RahmenSachbearbeiter, "Command17", QStringLiteral("Ok"), 2040, 1080, 1800, 495);
    connect(Command17, &QPushButton::clicked, this, &Einstellungen::Command17_Click);
}

void Einstellungen::Sachbearbeiter_Click()
{
    Rahmenweg();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 1"));
        // Only 1 asks for the clerk; any other value shows the box unticked.
        if (!rs.eof()) Check3->setChecked(rs.feld(0).alsGanzzahl() == 1);
    } catch (const DbFehler& f) {
        // Not readable: the frame does not open, so that "Ok" stores no state it has not read.
        dialogs::fehlerMelden(f);
        return;
    }
    rahmenZeigen(RahmenSachbearbeiter, Command17, nullptr);
}

void Einstellungen::Command17_Click()
{
    const int wert = Check3->isChecked() ? 1 : 0;
    try {
        if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE EinstellID = 1"), {wert}) == 0)
            db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung) VALUES (1, ?)"), {wert});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

} // namespace shell
