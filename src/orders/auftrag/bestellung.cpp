// The sub-hire purchase order from the order window: the menu entry finds
// the suppliers of the order's sub-hire material, asks in Frame10 which one
// when there are several, and opens the print panel for document 5, whose
// OK prints the purchase order for the supplier selected in List5.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "data/listen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "print/standard/bestellung.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;

namespace {

// The supplier of the selected entry; 0 when none is selected.
long gewählterLieferant(const QListWidget* liste)
{
    const QList<QListWidgetItem*> gewählt = liste->selectedItems();
    return gewählt.isEmpty() ? 0 : ctl::idAus(gewählt.first()->text());
}

} // namespace

void Auftragserfassung::bestellungAufbauen()
{
    Label27 = ctl::neu<QLabel>(Frame10, QStringLiteral("Label27"), 120, 240, 5760, 1200);
    Label27->setText(QStringLiteral("Für diesen Auftrag ist Material von mehreren Lieferanten eingeplant. "
                                    "Wählen Sie den Lieferanten, für den die Bestellung gedruckt werden soll !"));
    Label27->setWordWrap(true);
    List5 = ctl::neu<QListWidget>(Frame10, QStringLiteral("List5"), 120, 1560, 5760, 1380);
    ctl::fürVersteckteIdsEinrichten(List5);
    // Return on the chosen supplier goes on as its double click.
    auswahllisteEinrichten(List5);
    Command26 = ctl::knopf(Frame10, QStringLiteral("Command26"), QStringLiteral("OK"), 120, 3060, 2760);
    Command27 = ctl::knopf(Frame10, QStringLiteral("Command27"), QStringLiteral("Abbrechen"), 3120, 3060, 2760);
}

void Auftragserfassung::bestellungVerbinden()
{
    using A = Auftragserfassung;
    if (auto* a = findChild<QAction*>(QStringLiteral("AuftragZugemietetBestellung")))
        connect(a, &QAction::triggered, this, &A::AuftragZugemietetBestellung_Click);
    connect(Command26, &QPushButton::clicked, this, &A::Command26_Click);
    connect(List5, &QListWidget::itemDoubleClicked, this, &A::List5_DblClick);
    connect(Command27, &QPushButton::clicked, this, &A::Command27_Click);
}

void Auftragserfassung::AuftragZugemietetBestellung_Click()
{
    data::ListeFüllen(List5, print::bestelllieferantenSql(), {static_cast<long long>(auftragNr())},
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    List5->clearSelection();
    switch (List5->count()) {
    case 0:
        dialogs::meldung(QStringLiteral("Für diesen Auftrag ist kein zugemietetes Material vorgesehen !"));
        return;
    case 1:
        List5->item(0)->setSelected(true);
        Command26_Click();
        return;
    default:
        data::RahmenZentrieren(Frame10, this);
        List5->setCurrentRow(0);
        List5->setFocus();
    }
}

void Auftragserfassung::Command26_Click()
{
    if (gewählterLieferant(List5) == 0) return;
    Mitt(print::kBestellung);
    Frame10->hide();
}

void Auftragserfassung::List5_DblClick() { Command26_Click(); }

void Auftragserfassung::Command27_Click() { Frame10->hide(); }

void Auftragserfassung::bestellungDrucken(const QString& zusatztext)
{
    print::Bestellauftrag b;
    b.AuftragNr = static_cast<std::int32_t>(auftragNr());
    b.Lieferant = static_cast<std::int32_t>(gewählterLieferant(List5));
    b.grafik = Check3->isChecked();
    print::Bestellblock(print::kBestellung, zusatztext, b);
}

} // namespace orders
