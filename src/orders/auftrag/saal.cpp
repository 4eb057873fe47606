// The venue of the order: its display, its choice (through the choice panel
// of the customer) and the way to the venue window.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/sperren.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
using namespace intern;

void Auftragserfassung::saalfelderZeigen(long id)
{
    // No data of another venue stays in the fields without the read right.
    const Zeilenanzeige zeile(QStringLiteral("Säle"), QStringLiteral("SaalNr"), id, QStringLiteral("Venues"));
    saalGelesen_ = {};
    saalGelesen_.id = id;
    for (const Feldspalte& f : saalfelder()) {
        const QString spalte = QString::fromUtf8(f.spalte);
        f.feld->setText(f.feld == Saalname ? zeile.text(spalte, QString()) : zeile.geschützt(spalte, QStringLiteral(" ")));
        saalGelesen_.werte.insert(spalte, zeile.wert(spalte));
        saalGelesen_.gezeigt.insert(spalte, f.feld->text());
    }
    Anfahrt->setText(zeile.geschützt(QStringLiteral("Anfahrt (km)"), QStringLiteral("0")));
}

void Auftragserfassung::saalFreigeben()
{
    if (saalGesperrt_ > 0) core::EigenenDatensatzFreigeben(QStringLiteral("Säle"), QStringLiteral("SaalNr"), saalGesperrt_);
    saalGesperrt_ = 0;
}

void Auftragserfassung::SaalNr_Change()
{
    const long id = saalNr();
    saalfelderZeigen(id);
    // What was typed for the venue shown before is given up with its lock.
    Geändert[2] = false;
    saalFreigeben();
    data::ListeFüllen(List6[0],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = False AND HerkunftID = 12 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {id}, QStringLiteral("Name"), QStringLiteral("LinkID"));
    aktuellenAuftragFüllen();
}

void Auftragserfassung::SaalAuswahl_Click() { auswahlÖffnen(QStringLiteral("Venue")); }

void Auftragserfassung::Saalsuche_Click()
{
    // Nothing happens while the venue window is not there.
    ctl::Fenster* säle = ctl::fenster(QStringLiteral("Säleerfassung"));
    if (!säle) return;
    if (!lesrecht(QStringLiteral("Venues"))) return;
    if (!vorverlassen()) return;
    hide();
    säle->show();
    if (auto* nr = säle->findChild<ctl::Beschriftung*>(QStringLiteral("SaalNr"))) nr->setText(SaalNr->text());
    if (auto* k = säle->findChild<QPushButton*>(QStringLiteral("anAuftrag"))) k->show();
    if (auto* a = säle->findChild<QAction*>(QStringLiteral("DateiAuftragserfassung"))) a->setVisible(true);
}

} // namespace orders
