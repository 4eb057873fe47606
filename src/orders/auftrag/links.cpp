// Links of the order (kind 15): the link windows opened for the current
// order or, from the menu "&Datei", for the order window as a whole (record
// 0), and opening a link from the three lists of the area "Links". The
// order's own list needs no right; a link that names a program starts only
// after the question that shows its path.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/zustand.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QListWidget>

namespace orders {

namespace ctl = platform::controls;
using namespace intern;

namespace {

const QString kAuftragslinks = QStringLiteral("15");

// Shows a link window beside the order window and hands it the kind of the
// record, then the record: the list window fills itself when it gets the record.
void linkfensterZeigen(const QString& name, long bezug)
{
    ctl::Fenster* f = ctl::fenster(name);
    if (!f) return;
    ctl::zeigen(f);
    ctl::beschriftungSetzen(f, QStringLiteral("Herkunft"), kAuftragslinks);
    ctl::beschriftungSetzen(f, QStringLiteral("Bezug"), QString::number(bezug));
}

} // namespace

void Auftragserfassung::linksVerbinden()
{
    using A = Auftragserfassung;
    connect(LinkNeu, &QAction::triggered, this, &A::LinkNeu_Click);
    connect(DateiLinksNeu, &QAction::triggered, this, &A::DateiLinksNeu_Click);
    connect(LinkAnzeigen, &QAction::triggered, this, &A::LinkAnzeigen_Click);
    connect(DateiLinksAnzeigen, &QAction::triggered, this, &A::DateiLinksAnzeigen_Click);
    for (int i = 0; i < 3; ++i) {
        List6[i]->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
        connect(List6[i], &QListWidget::itemDoubleClicked, this, [this, i] { List6_DblClick(i); });
    }
    // The buttons "Neu" beside the lists belong to the handler of the
    // window's print buttons, which also runs LinkNeu_Click.
}

void Auftragserfassung::LinkNeu_Click()
{
    // A refused save keeps the order's changes; the link waits for them.
    if (!vorverlassen()) return;
    if (!schreibrecht()) return;
    core::zustand().Änderungsmodus = false;
    linkfensterZeigen(QStringLiteral("LinksErstellen"), auftragNr());
}

void Auftragserfassung::DateiLinksNeu_Click()
{
    if (!schreibrecht()) return;
    if (!vorverlassen()) return;
    core::zustand().Änderungsmodus = false;
    linkfensterZeigen(QStringLiteral("LinksErstellen"), 0);
}

void Auftragserfassung::LinkAnzeigen_Click()
{
    if (!vorverlassen()) return;
    linkfensterZeigen(QStringLiteral("LinksAnzeigen"), auftragNr());
}

void Auftragserfassung::DateiLinksAnzeigen_Click()
{
    if (!vorverlassen()) return;
    linkfensterZeigen(QStringLiteral("LinksAnzeigen"), 0);
}

void Auftragserfassung::List6_DblClick(int index)
{
    QListWidget* liste = List6[index];
    if (liste->count() == 0) return;
    // The customer's links need the read right on addresses, the venue's on
    // venues; the order's own list none.
    if (index == 1 && !lesrecht(QStringLiteral("Adressen"))) return;
    if (index == 0 && !lesrecht(QStringLiteral("Venues"))) return;
    const QListWidgetItem* gewählt = liste->currentItem();
    data::LinkÖffnen(static_cast<std::int32_t>(gewählt ? ctl::idAus(gewählt->text()) : 0));
}

} // namespace orders
