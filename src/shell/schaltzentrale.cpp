#include "shell/schaltzentrale.h"

#include "platform/controls/twips.h"

namespace shell {

namespace ctl = platform::controls;

Schaltzentrale::Schaltzentrale() : Fenster(QStringLiteral("Schaltzentrale"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Vorbix"));
}

void Schaltzentrale::Form_Load()
{
    // A fifth of the screen wide and 98 % of its height, at the right edge.
    const auto b = ctl::bildschirm();
    const double breite = b.breiteTwips() / 5;
    ctl::setzeFenstergeometrie(this, b.breiteTwips() - breite, 0, breite, b.höheTwips() * 0.98);
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Schaltzentrale"), [] { return new Schaltzentrale; });
}

} // namespace shell
