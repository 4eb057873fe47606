// The settings window: the column of category buttons, the menu to the
// rights editor, and what every frame shares (showing one frame at a time).
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/listen.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;

namespace einstellungsfenster {

const QString kSpeichert = QStringLiteral("Speichert die Eingaben");
const QString kSchliesst = QStringLiteral("Schliesst das Eingabefeld ohne zu speichern");

// Reads the connection from the global state on each call and returns it by reference, so no
// caller in these frames holds a copy of its own.
platform::db::Verbindung& db()
{
    return core::zustand().Datenbank;
}

QPushButton* knopf(QWidget* parent, const QString& name, const QString& text, double l, double t, double b, double h,
                   const QString& tooltip)
{
    auto* k = ctl::neu<QPushButton>(parent, name, l, t, b, h);
    k->setText(text);
    k->setToolTip(tooltip);
    return k;
}

// Without a name the label gets an empty object name, so findChild cannot reach it by name. Pass
// one where other code must address the label, as for Hinweis.
QLabel* beschriftung(QWidget* parent, const QString& text, double l, double t, double b, double h,
                     const char* name)
{
    auto* label = ctl::neu<QLabel>(parent, name ? QString::fromUtf8(name) : QString(), l, t, b, h);
    label->setText(text);
    return label;
}

QLineEdit* feld(QWidget* parent, const QString& name, double l, double t, double b, double h)
{
    auto* f = ctl::neu<QLineEdit>(parent, name, l, t, b, h);
    return f;
}

// The frame is created at 0, 0 because rahmenZeigen places it later. The explicit hide() matters:
// Qt shows a window's children together with it unless they were hidden explicitly, so without it
// all frames would appear at once.
QGroupBox* rahmen(QWidget* parent, const char* name, const QString& titel, double b, double h)
{
    auto* r = ctl::neu<QGroupBox>(parent, QString::fromUtf8(name), 0, 0, b, h);
    r->setTitle(titel);
    r->hide();
    return r;
}

// Selects a field's whole text when it gets the focus.
void textMarkieren(QLineEdit* feld)
{
    // The selection waits until the event loop runs again, because the mouse press that brings the
    // focus would otherwise place the cursor afterwards and clear it. With the field as context
    // object, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
}

} // namespace einstellungsfenster

using namespace einstellungsfenster;

Einstellungen::Einstellungen() : Fenster(QStringLiteral("Einstellungen"))
{
    setWindowTitle(QStringLiteral("Einstellungen"));

    Menü = ctl::benannt<QMenuBar>(QStringLiteral("Menü"), this);
    QMenu* berechtigungen =
        ctl::benannt<QMenu>(QStringLiteral("mnuBerechtigungen"), QStringLiteral("&Berechtigungen"), Menü);
    Menü->addMenu(berechtigungen);
    zuteilen = ctl::benannt<QAction>(QStringLiteral("mnuZuteilen"), QStringLiteral("&zuteilen"), berechtigungen);
    berechtigungen->addAction(zuteilen);
    connect(zuteilen, &QAction::triggered, this, &Einstellungen::zuteilen_Click);

    // The column of category buttons.
    struct Kategorieknopf {
        QString text;
        QString tooltip;
        void (Einstellungen::*handler)();
    };
    // The position in this table is the index in Kategorie and the place in the column. Its size,
    // the loop bound below and the array Kategorie in the class must change together. The last two
    // entries share one handler that only shows a message.
    const std::array<Kategorieknopf, 10> kategorien{{
        {QStringLiteral("&Betriebsanschrift"), QString(), &Einstellungen::Betriebsanschrift_Click},
        {QStringLiteral("&Steuern"), QStringLiteral("Hier geben Sie den aktuellen Mehrwertsteuersatz ein!"),
         &Einstellungen::Steuern_Click},
        {QStringLiteral("Sicherheits&kopie"),
         QStringLiteral("Einstellungen für automatische Sicherheitskopien der Datenbank"),
         &Einstellungen::Sicherheitskopie_Click},
        {QStringLiteral("Rabatt-Staffeln"), QString(), &Einstellungen::Staffeln_Click},
        {QStringLiteral("Rechnungsoptionen"), QStringLiteral("Eingabe der Rechnungsoptionen"),
         &Einstellungen::Rechnungsoptionen_Click},
        {QStringLiteral("Sachbearbeiter"), QStringLiteral("Sachbearbeiter-Optionen"),
         &Einstellungen::Sachbearbeiter_Click},
        {QStringLiteral("Währung"), QString(), &Einstellungen::Währung_Click},
        {QStringLiteral("Materialprüfung"), QString(), &Einstellungen::Materialprüfung_Click},
        {QStringLiteral("Buchhaltung"), QString(), &Einstellungen::nichtFreigegeben},
        {QStringLiteral("Materialfluss"), QString(), &Einstellungen::nichtFreigegeben},
    }};
    for (int i = 0; i < 10; ++i) {
        // Buttons stand 600 units apart: index 0 at 720, index 9 at 720 + 9 * 600 = 6120.
        Kategorie[i] = knopf(this, QStringLiteral("Kategorie_%1").arg(i), kategorien[i].text, 120, 720 + i * 600, 2280,
                             495, kategorien[i].tooltip);
        connect(Kategorie[i], &QPushButton::clicked, this, kategorien[i].handler);
    }
    // Slot 11 gives 720 + 6600 = 7320, which leaves slot 10 at 6720 empty as a gap below the
    // categories.
    Schliessen = knopf(this, "Schliessen", QStringLiteral("Sch&liessen"), 120, 720 + 11 * 600, 2280, 495);
    connect(Schliessen, &QPushButton::clicked, this, [this] { entladen(); });

    Hinweis = beschriftung(this, QStringLiteral("Wählen Sie eine Kategorie !"), 4800, 6000, 8400, 600, "Hinweis");
    Hinweis->setAlignment(Qt::AlignCenter);
    QFont groß = Hinweis->font();
    groß.setPointSizeF(14);
    Hinweis->setFont(groß);
    // The frames are built after Hinweis, so as later siblings they lie above it: the hint is
    // never hidden, merely covered where a shown frame overlaps it. All eight must exist before
    // Form_Load, which goes through their pointers.
    betriebsanschriftAufbauen();
    steuernAufbauen();
    sicherheitskopieAufbauen();
    währungAufbauen();
    rechnungsoptionenAufbauen();
    sachbearbeiterAufbauen();
    materialprüfungAufbauen();
    mietstaffelnAufbauen();
}

void Einstellungen::Form_Load()
{
    // A category frame opened takes the focus; the category buttons beside it stay usable.
    for (QGroupBox* r : kategorierahmen()) rahmenEinrichten(r, ctl::Rahmenart::frei);
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    // Comes after the scaling because it takes the window's width as it is then; no layout
    // stretches the menu bar here.
    Menü->setGeometry(0, 0, width(), Menü->sizeHint().height());
}

void Einstellungen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Form_Unload is not told how the window was closed, so the kind is kept for it here.
    // abbrechen stays untouched: this window raises no objection to closing.
    durchBenutzer_ = art == ctl::Entladeart::Benutzer;
}

void Einstellungen::Form_Unload()
{
    // This and the release of the tier stand before the early return below, so they happen however
    // the window is closed.
    ctl::positionSpeichern(this, QStringLiteral("Einstellungen"));
    // A tier being changed is given free.
    staffelmodusSetzen(Staffelmodus::liste);
    // Only the close box leads back to the main menu.
    if (!durchBenutzer_) return;
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) {
        menü->show();
        menü->raise();
        menü->activateWindow();
    }
}

// A new category frame must be added here too, or Rahmenweg would leave it standing and Form_Load
// would not set it up. The order has no effect on either.
QList<QGroupBox*> Einstellungen::kategorierahmen() const
{
    return {RahmenBetriebsanschrift, RahmenMehrwertsteuer, RahmenSicherheitskopie, RahmenMietstaffeln,
            RahmenRechnungsoptionen, RahmenSachbearbeiter, RahmenWährung, RahmenWarenausgangskontrolle};
}

void Einstellungen::Rahmenweg()
{
    for (QGroupBox* r : kategorierahmen()) r->hide();
}

// Does not hide the frame shown before, so a caller runs Rahmenweg first, as
// Betriebsanschrift_Click does. Enter and Escape are assigned anew each time because the window
// has one of each for all frames.
void Einstellungen::rahmenZeigen(QGroupBox* r, QPushButton* enter, QPushButton* escape)
{
    setzeStandardknopf(enter);
    setzeAbbruchknopf(escape);
    data::RahmenZentrieren(r, this);
}

// Leaves the working area alone: a category frame that is open stays open behind the message.
void Einstellungen::nichtFreigegeben()
{
    dialogs::meldung(QStringLiteral("Hier wird noch gearbeitet!") + QChar(13) +
                         QStringLiteral("Noch nicht zur Nutzung freigegeben"),
                     Knöpfe::ok, Symbol::ausruf, QStringLiteral("Vorbix"));
}

void Einstellungen::zuteilen_Click()
{
    // The settings window is closed before the editor opens. The line after it uses no member, so
    // it does not depend on this object still existing.
    entladen();
    if (ctl::Fenster* editor = ctl::fenster(QStringLiteral("Berechtigungen"))) editor->show();
}

void einstellungenRegistrieren()
{
    // Only the factory is stored here; the constructor with all its controls runs when the factory
    // is called.
    ctl::registrieren(QStringLiteral("Einstellungen"), [] { return new Einstellungen; });
}

} // namespace shell
