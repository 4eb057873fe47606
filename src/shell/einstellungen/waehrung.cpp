// The frame "Währungseinstellung": the currency text of this workstation.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace settings = platform::settings;
using namespace einstellungsfenster;

// Builds the hidden frame once; Währung_Click fills it at each opening. It has no cancel button,
// so it is left by opening another category's frame.
void Einstellungen::währungAufbauen()
{
    // Frame "Währungseinstellung".
    RahmenWährung = rahmen(this, "RahmenWährung", QStringLiteral("Währungseinstellung"), 7200, 3120);
    Label18 = beschriftung(
        RahmenWährung,
        QStringLiteral("Für Länder ausserhalb der Eurozone gibt es hier die Möglichkeit die Software auf andere "
                       "Währungen einzustellen. Geben Sie unten Ihre Währung ein. Der Eingegebene Ausdruck wird "
                       "dann in allen Drucken und bei allen Bildschirmanzeigen an Stelle des Zeichens € verwendet."),
        240, 360, 6720, 1800, "Label18");
    // The explanation is longer than one line of the label and would be cut off without wrapping.
    Label18->setWordWrap(true);
    beschriftung(RahmenWährung, QStringLiteral("Währung"), 240, 2430, 1500, 285);
    Text11 = feld(RahmenWährung, "Text11", 1800, 2400, 1800);
    Command19 = knopf(RahmenWährung, "Command19", QStringLiteral("Ok"), 4200, 2310, 1800, 495);
    connect(Command19, &QPushButton::clicked, this, &Einstellungen::Command19_Click);
}

void Einstellungen::Währung_Click()
{
    // Hides whichever category frame is open, so that two never overlap.
    Rahmenweg();
    Text11->setText(settings::lesen(QStringLiteral("User"), QStringLiteral("Währung")));
    // The nullptr stands for the missing cancel button.
    rahmenZeigen(RahmenWährung, Command19, nullptr);
}

void Einstellungen::Command19_Click()
{
    // The text is stored as typed, even when empty, and the frame stays open afterwards.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Währung"), Text11->text());
}

} // namespace shell
