// The order window's loading lists: of the shown order ("&Drucke" >
// "&Standard" > "&Ladeliste", and by areas "Ladeliste 2") and of its master
// order ("&Gesamtauftrag" > "&Drucke" > "&Ladeliste"), each after the right
// to print them.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "print/standard/ladeliste.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace orders {

using namespace intern;

namespace {

// Each menu action reads the order's fields afresh from the window's controls into one print job
// and hands it to its own print function. Nothing is saved first, so the job carries what the
// window shows at the click, stored or not.
print::Ladelistenauftrag ladelistenauftrag(const Auftragserfassung& f)
{
    print::Ladelistenauftrag a;
    a.AuftragNr = static_cast<std::int32_t>(f.AuftragNr->text().trimmed().toLong());
    // Empty or non-numeric text gives 0, which GesamtAuftragDruckeLadeliste_Click takes as no
    // master order; " 1234 " gives 1234.
    a.GesamtNr = static_cast<std::int32_t>(f.GesamtNr->text().trimmed().toLong());
    a.von = f.vonDatum->datum();
    a.Tage = f.Tage->text();
    a.VTitel = f.VTitel->text();
    a.Saalname = f.Saalname->text();
    a.Suchname = f.AdressenSuchname->text();
    return a;
}

} // namespace

void Auftragserfassung::ladelisteVerbinden()
{
    using A = Auftragserfassung;
    // Looked up by object name; a window without this action just gets no connection.
    if (auto* a = findChild<QAction*>(QStringLiteral("Ladeliste")))
        connect(a, &QAction::triggered, this, &A::Ladeliste_Click);
    if (auto* a = findChild<QAction*>(QStringLiteral("Ladeliste2")))
        connect(a, &QAction::triggered, this, &A::Ladeliste2_Click);
    connect(GesamtAuftragDruckeLadeliste, &QAction::triggered, this, &A::GesamtAuftragDruckeLadeliste_Click);
}

void Auftragserfassung::Ladeliste_Click()
{
    // A failed rights query is reported inside lesrecht and counts as no right.
    if (!lesrecht(QStringLiteral("AusdruckLadeliste"))) return;
    print::LadelisteDrucken(ladelistenauftrag(*this));
}

void Auftragserfassung::Ladeliste2_Click()
{
    if (!lesrecht(QStringLiteral("AusdruckLadeliste"))) return;
    print::BereichsladelisteDrucken(ladelistenauftrag(*this));
}

void Auftragserfassung::GesamtAuftragDruckeLadeliste_Click()
{
    const print::Ladelistenauftrag a = ladelistenauftrag(*this);
    // Tested before the right, so an order without a master order ends here with no rights query.
    if (a.GesamtNr == 0) return;
    if (!lesrecht(QStringLiteral("AusdruckLadeliste"))) return;
    print::GesamtLadelisteDrucken(a);
}

} // namespace orders
