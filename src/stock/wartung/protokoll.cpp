// The runs of the chosen item in the maintenance window (Frame10): a run done
// in the house shows its inspection protocol in the preview or prints it; an
// outside run opens in the panel for outside maintenance, where it can be
// deleted.
#include "stock/wartung/materialwartung.h"

#include "core/geld.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "print/dialoge/druckvorsch.h"
#include "stock/wartung/intern.h"
#include "stock/wartung/wartungsprotokoll.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

using platform::dialogs::kWächter;
// Command23_Click looks the preview window up by this name, and Command24_Click uses the same name
// to find and unload it.
const QString kVorschau = QStringLiteral("Druckvorsch");

using intern::nummer;
using intern::rechtZumÄndern;

} // namespace

// Builds Frame12, the run panels and then the list in Frame10. Frame10, WartungBerichte and
// Command25 must exist before this runs, since it parents controls to the first and connects the
// other two.
void Materialwartung::verlaufAufbauen()
{
    externAufbauen();
    laufAufbauen();
    QWidget* r = Frame10;
    Label37 = ctl::neu<QLabel>(r, QStringLiteral("Label37"), 240, 360, 7920, 255);
    Label37->setText(QStringLiteral("Der Artikel wurde an folgenden Terminen gewartet / geprüft:"));
    List2 = ctl::neu<QListWidget>(r, QStringLiteral("List2"), 240, 660, 7920, 4320);
    ctl::fürVersteckteIdsEinrichten(List2);
    Command23 = ctl::knopf(r, QStringLiteral("Command23"), QStringLiteral("Protokoll anzeigen"), 240, 5280, 2520);
    Command26 = ctl::knopf(r, QStringLiteral("Command26"), QStringLiteral("Protokoll drucken"), 2940, 5280, 2520);
    Command24 = ctl::knopf(r, QStringLiteral("Command24"), QStringLiteral("Abbrechen"), 5640, 5280, 2520);

    using M = Materialwartung;
    connect(WartungBerichte, &QAction::triggered, this, &M::WartungBerichte_Click);
    connect(Command25, &QPushButton::clicked, this, &M::Command25_Click);
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(Command23, &QPushButton::clicked, this, &M::Command23_Click);
    connect(Command26, &QPushButton::clicked, this, &M::Command26_Click);
    connect(Command24, &QPushButton::clicked, this, &M::Command24_Click);
}

// Returns the run id packed into the entry's text. A list widget can have a current item that is
// not selected, so both are checked; 0 means no run is chosen.
std::int32_t Materialwartung::gewählterLauf() const
{
    const QListWidgetItem* e = List2->currentItem();
    return e && e->isSelected() ? static_cast<std::int32_t>(ctl::idAus(e->text())) : 0;
}

void Materialwartung::Command25_Click() { WartungBerichte_Click(); }

void Materialwartung::WartungBerichte_Click()
{
    if (!rechtZumÄndern())
        return;
    const std::int32_t teil = nummer(Label7->text());
    QStringList einträge;
    try {
        // The flag counts as unset when it is False or Null; a comparison with False alone would
        // drop the Null rows. Sorting by ID gives the order of entry, so an outside run recorded
        // late with an earlier date still comes last.
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT Datum, ID FROM Wartungen WHERE InventarNr = ? AND (gelöscht = False OR gelöscht Is Null) "
                           "ORDER BY ID"),
            {Wert(teil)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            einträge << ctl::eintrag(rs.feld(0).alsDatum().toString(QStringLiteral("dd.MM.yyyy")),
                                     static_cast<long>(rs.feld(1).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Up to here neither the window's lock nor the list has been touched, so the early returns
    // need no menuwach.
    if (einträge.isEmpty()) {
        dialogs::meldung(QStringLiteral("Für diesen Artikel liegen keine Wartungsinformationen vor!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    List2->clear();
    List2->addItems(einträge);
    // No run is preselected, which is why both protocol buttons start disabled below; List2_Click
    // enables them.
    List2->setCurrentRow(-1);
    // The list and its protocols belong to this item until it closes.
    aufgabeTeil_ = teil;
    aufgabeArtikel_ = nummer(Label18->text());
    // The lock lasts beyond this method: Command24_Click lifts it when the list is closed.
    menutod();
    data::RahmenZentrieren(Frame10, this);
    Command23->setEnabled(false);
    Command26->setEnabled(false);
    setzeAbbruchknopf(Command24);
}

void Materialwartung::List2_Click()
{
    const bool gewählt = gewählterLauf() != 0;
    Command23->setEnabled(gewählt);
    Command26->setEnabled(gewählt);
}

// Command23_Click checks the selection itself, so this path does not depend on the button being
// enabled.
void Materialwartung::List2_DblClick() { Command23_Click(); }

void Materialwartung::Command23_Click()
{
    const std::int32_t lauf = gewählterLauf();
    if (lauf == 0)
        return;
    std::optional<bool> istExtern;
    try {
        istExtern = istExterneWartung(lauf);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // An empty answer counts as a run done in the house and goes on to the preview.
    if (istExtern.value_or(false)) {
        // The panel's own right decides; refused, the list stays as it was.
        if (!externÖffnen(aufgabeTeil_, aufgabeArtikel_))
            return;
        // Emptied before the read, so that a failed query or a missing row cannot leave the values
        // of a run shown earlier.
        externerLaufGelesen_.clear();
        try {
            auto rs = core::zustand().Datenbank.öffneRecordset(
                QStringLiteral("SELECT PersonalID, Datum, Kosten FROM Wartungen WHERE ID = ?"), {Wert(lauf)});
            if (!rs.eof()) {
                externerLaufGelesen_ = {{QStringLiteral("PersonalID"), rs.feld(0)},
                                        {QStringLiteral("Datum"), rs.feld(1)},
                                        {QStringLiteral("Kosten"), rs.feld(2)}};
                const long person = static_cast<long>(rs.feld(0).alsGanzzahl());
                // Stops at the first address with the stored id: with ids 4, 9, 12 and person 9
                // the index becomes 1. If the person is not in the list it stays -1 and the box
                // shows no choice.
                int index = -1;
                for (int i = 0; i < Combo4->count() && index < 0; ++i)
                    if (ctl::idAus(Combo4->itemText(i)) == person)
                        index = i;
                Combo4->setCurrentIndex(index);
                Datumin1->setzeDatum(rs.feld(1).alsDatum());
                // The stored cost goes straight into the net label; the typed amount in Text8 is
                // not filled here.
                Label45->setText(core::betragText(rs.feld(2).alsDouble()));
            }
        } catch (const DbFehler&) {
            // Passed over: the panel shows what it could read.
        }
        externerLauf_ = lauf;
        // Only the list is hidden, without menuwach: Frame12 is now the open task and the window
        // has to stay locked.
        Frame10->hide();
        Command31->setEnabled(true);
        return;
    }
    // The cast also gives null when the window found is of another type; nothing is shown then.
    auto* vorschau = dynamic_cast<print::Druckvorsch*>(ctl::fenster(kVorschau));
    if (!vorschau)
        return;
    vorschau->show();
    // Clears what an earlier protocol left on the drawing surface before the new one is drawn.
    vorschau->zeichenziel().löschen();
    ProtokollDrucken(vorschau->zeichenziel(), lauf, {aufgabeTeil_, aufgabeArtikel_});
}

// Prints without opening the preview. The result of the print call is discarded and the list stays
// open, so another run can be chosen next.
void Materialwartung::Command26_Click()
{
    const std::int32_t lauf = gewählterLauf();
    if (lauf == 0)
        return;
    (void)ProtokollAusdrucken(lauf, {aufgabeTeil_, aufgabeArtikel_});
}

// Ends the task in order: a preview still loaded is unloaded, the list is hidden, then the menus,
// tree and barcode entry are unlocked.
void Materialwartung::Command24_Click()
{
    if (ctl::istGeladen(kVorschau))
        ctl::fenster(kVorschau)->entladen();
    Frame10->hide();
    menuwach();
}

} // namespace stock
