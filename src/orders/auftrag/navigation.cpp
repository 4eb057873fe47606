// The ways from the order window to the windows that work on the current order.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/rechte.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

bool intern::lesrecht(const QString& bereich)
{
    try {
        return core::istBerechtigt(bereich, 1, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

void Auftragserfassung::Ansicht_Click()
{
    if (Tage->text().trimmed().toDouble() > 1000) {
        dialogs::meldung(QStringLiteral("Auftrag zu lang\nmax. 1000 Tage!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Kundenauswahl->setFocus();
        bisDatum->setFocus();
    }
    Kal->setEnabled(zeitraumGültig());
    AnsichtLadeliste->setEnabled(zeitraumGültig());
}

// Opens a window of another area by name: nothing happens while it is not
// there. The order window is hidden before or after it shows.
void Auftragserfassung::zeigenNach(const QString& name, bool zuerstVerbergen, const std::function<void(QWidget*)>& danach)
{
    ctl::Fenster* ziel = ctl::fenster(name);
    if (!ziel) return;
    if (zuerstVerbergen) hide();
    ziel->show();
    ziel->raise();
    ziel->activateWindow();
    if (danach) danach(ziel);
    if (!zuerstVerbergen) hide();
}

namespace {

// The working window opens only when it exists, after the right and the
// save; a refused save keeps the user in the order window with the input.
template <class Zeigen>
void navigieren(Auftragserfassung& f, const QString& name, const QString& recht, Zeigen&& zeigen)
{
    if (!ctl::fenster(name)) return;
    if (!recht.isEmpty() && !lesrecht(recht)) return;
    if (!f.vorverlassen()) return;
    zeigen();
}

} // namespace

void Auftragserfassung::Kal_Click()
{
    navigieren(*this, QStringLiteral("Kalkulation"), QStringLiteral("KalkulationVerleih"),
               [this] { zeigenNach(QStringLiteral("Kalkulation"), false); });
}

void Auftragserfassung::AuftragKomm_Click()
{
    navigieren(*this, QStringLiteral("Warenausgang"), QStringLiteral("Warenausgangsbuchungen"),
               [this] { zeigenNach(QStringLiteral("Warenausgang"), true); });
}

void Auftragserfassung::AuftragLaden_Click()
{
    navigieren(*this, QStringLiteral("Wareneingang"), QStringLiteral("Wareneingangsbuchungen"),
               [this] { zeigenNach(QStringLiteral("Wareneingang"), true); });
}

void Auftragserfassung::AuftragBereitstellen_Click()
{
    navigieren(*this, QStringLiteral("Bereitstellen"), QString(), [this] { zeigenNach(QStringLiteral("Bereitstellen"), true); });
}

void Auftragserfassung::AnsichtLadeliste_Click()
{
    navigieren(*this, QStringLiteral("LadelisteBearbeiten"), QStringLiteral("Ladelistebearbeiten"),
               [this] { zeigenNach(QStringLiteral("LadelisteBearbeiten"), false); });
}

void Auftragserfassung::Kalend_Click()
{
    navigieren(*this, QStringLiteral("Kalender"), QStringLiteral("Kalender"), [this] {
        zeigenNach(QStringLiteral("Kalender"), false, [this](QWidget* kalender) {
            const QDate von = vonDatum->datum();
            if (!von.isValid()) return;  // the calendar keeps its own month
            if (auto* monat = kalender->findChild<QComboBox*>(QStringLiteral("Combo1"))) monat->setCurrentIndex(von.month() - 1);
            ctl::beschriftungSetzen(kalender, QStringLiteral("Label3"), QString::number(von.day()));
            ctl::beschriftungSetzen(kalender, QStringLiteral("Label1"), QString::number(von.year()));
            ctl::beschriftungSetzen(kalender, QStringLiteral("Label2"), von.toString(QStringLiteral("dd.MM.yyyy")));
        });
    });
}

void Auftragserfassung::AnsichtVerlustbeträge_Click()
{
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Verlustbeträge"));
    // Closed again while loading (the identification was cancelled): the
    // order window keeps its width.
    if (!ziel || !ziel->istGeladen()) return;
    ziel->show();
    const QRectF g = ctl::fenstergeometrie(this);
    ctl::setzeFenstergeometrie(this, g.left(), g.top(), 5300, g.height());
}

} // namespace orders
