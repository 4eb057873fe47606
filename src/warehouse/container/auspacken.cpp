// Unpacking: the frame "Entnahme aus Container", the unpacking scan field and
// "&Auspacken" of the whole container.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/container/intern.h"
#include "warehouse/intern.h"

#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace warehouse {

using namespace containerfenster;

// The frame "Entnahme aus Container".
void Containerbearbeiten::entnahmeAufbauen(QWidget* fl)
{
    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Entnahme aus Container"), 0, 0, 5000, 6000);
    ctl::beschriftung(Frame6, QStringLiteral("Artikel"), 120, 300, 3000);
    Label37 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label37"), 120, 540, 3600, 285);
    ctl::beschriftung(Frame6, QStringLiteral("Anz."), 3900, 300, 900);
    Label36 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label36"), 3900, 540, 900, 285);
    ctl::beschriftung(Frame6, QStringLiteral("Eingabe InventarNr:"), 120, 960, 3000);
    Text9 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text9"), 120, 1200, 3000, 315);
    auto* auswahl = ctl::rahmen(Frame6, QStringLiteral("Frame7"), QStringLiteral("Ihre Auswahl enthält:"), 120, 1640, 4760, 3400);
    ctl::beschriftung(auswahl, QStringLiteral("Auswahl Barcode"), 120, 240, 3000);
    List1 = ctl::neu<QListWidget>(auswahl, QStringLiteral("List1"), 120, 480, 4520, 2800);
    Command14 = ctl::knopf(Frame6, QStringLiteral("Command14"), QStringLiteral("&Alle auspacken"), 120, 5300, 1800);
    Command14->setToolTip(QStringLiteral("Alle Geräte mit den angezeigten Barcodes werden ausgepackt"));
    Command9 = ctl::knopf(Frame6, QStringLiteral("Command9"), QStringLiteral("Ok"), 2000, 5300, 1350);
    Command1 = ctl::knopf(Frame6, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), 3480, 5300, 1400);
    Frame6->hide();
}

// Lists the items of one article, given by artikelID_ and herkunftID_, that lie in the current
// container. Own items have a LieferantID of 0 or Null, and GROUP BY shows an item once even if it
// has several rows. mitBarcode changes only the visible text.
void Containerbearbeiten::entnahmeListeFüllen(bool mitBarcode)
{
    List1->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Containerinhalt WHERE ContainerID = ? AND HerkunftID = ? AND ArtikelID = ? "
                                                     "AND InventarNr > 0 AND Nz(LieferantID, 0) = 0 AND gelöscht = false GROUP BY InventarNr ORDER BY InventarNr"),
                                      {Wert(aktuellerContainer()), Wert(static_cast<int>(herkunftID_)), Wert(artikelID_)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long nr = rs.feld(0).alsGanzzahl();
            // Passing List1 as parent adds the entry to the list and hands over ownership; clear()
            // deletes it again.
            auto* e = new QListWidgetItem(mitBarcode ? data::GetZusatzcode(static_cast<std::int32_t>(nr)) : zahl(nr), List1);
            // The number is kept apart from the text. An entry may show a code such as A7 while it
            // carries item 4711, and the handlers of this frame work with 4711 in either case.
            e->setData(Qt::UserRole, nr);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// The common way out of the frame, for cancelling, for unpacking everything and for taking out the
// last item. Combo4_Click runs last, after the menu is awake again.
void Containerbearbeiten::entnahmeSchließen()
{
    Frame6->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    Combo4_Click();
}

void Containerbearbeiten::List1_Click() { Command9->setEnabled(List1->currentItem() != nullptr); }

void Containerbearbeiten::List1_DblClick()
{
    Label36->setText(QString::number(List1->count()));
    // A disabled Command9 means that no entry is selected, so there is nothing to take out.
    if (!Command9->isEnabled()) return;
    Command9_Click();
    // Command9_Click has refilled the list and the old selection is gone; the button waits for the
    // next List1_Click.
    Command9->setEnabled(false);
}

// A scanned item that is in the list is taken out as if it had been double-clicked. If it is not
// in the list, nothing happens and the text stays in the field.
void Containerbearbeiten::Text9_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    if (Text9->text().trimmed().isEmpty()) return;
    const std::int32_t nr = gerätAusScan(Text9->text());
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->data(Qt::UserRole).toLongLong() == nr && nr != 0) {
            // List1_Click must come before List1_DblClick: it enables Command9, without which the
            // double click returns early.
            List1->setCurrentRow(i);
            List1_Click();
            List1_DblClick();
            return;
        }
}

// Takes the selected item out of the container and saves at once. Without a selection it only
// refreshes the list.
void Containerbearbeiten::Command9_Click()
{
    if (!Frame6->isVisible()) return;
    if (!schreibrecht()) return;
    if (QListWidgetItem* e = List1->currentItem()) {
        QString ziel;
        try {
            platform::db::Transaktion t(db());
            // Asked inside the transaction, so the answer belongs to the same state as the write.
            // An empty text means the container may be changed; otherwise the text is the reason
            // for refusing.
            ziel = zielPrüfen();
            if (ziel.isEmpty()) {
                // Out of this container only: another workstation may have moved the item meanwhile.
                unpackRows(QStringLiteral("InventarNr = ? AND Nz(LieferantID, 0) = 0 AND ContainerID = ? AND gelöscht = false"),
                           {Wert(e->data(Qt::UserRole).toLongLong()), Wert(aktuellerContainer())}, Bearbeiter);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
        // Reported only here, after the transaction has ended, so that no lock is held during the
        // message.
        if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
    }
    entnahmeListeFüllen(false);
    // The frame stays open while items remain. Of three items, taking one out leaves 2 in Label36;
    // once the last is gone the count is 0 and the frame closes.
    if (List1->count() > 0) {
        Label36->setText(QString::number(List1->count()));
        return;
    }
    entnahmeSchließen();
}

// Unpacks by container, article and origin and not by the entries shown, so it also covers rows
// without an inventory number, which the list leaves out.
void Containerbearbeiten::Command14_Click()
{
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Wirklich alle auspacken?"), Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) return;
    QString ziel;
    try {
        platform::db::Transaktion t(db());
        ziel = zielPrüfen();
        if (ziel.isEmpty()) {
            // One statement: all of the article's own rows go, or none.
            unpackRows(QStringLiteral("ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? AND Nz(LieferantID, 0) = 0"),
                       {Wert(aktuellerContainer()), Wert(artikelID_), Wert(static_cast<int>(herkunftID_))}, Bearbeiter);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!ziel.isEmpty()) return zielAbgelehnt(ziel);
    entnahmeSchließen();
}

// Cancelling brings nothing back: items already taken out with Command9_Click were saved one by
// one and stay out.
void Containerbearbeiten::Command1_Click() { entnahmeSchließen(); }

// Unpacks a scanned item straight from the current container, without the frame. On success the
// field is cleared and keeps the focus, so that scans can follow one another.
void Containerbearbeiten::Text2_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text2->text());
    if (nr == 0) {
        Text2->clear();
        return;
    }
    if (!schreibrecht()) return;
    int geändert = 0;
    QString ziel;
    try {
        platform::db::Transaktion t(db());
        ziel = zielPrüfen();
        // Leaves the transaction before the refusal is shown. ziel is declared outside the block
        // so that the handler can still read it.
        if (!ziel.isEmpty()) throw Abgelehnt{ziel};
        // This count ties the scan to the current container; the UPDATE itself selects by item
        // number only.
        const Wert drin = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND ContainerID = ? AND gelöscht = false "
                                                         "AND Nz(LieferantID, 0) = 0"),
                                          {Wert(nr), Wert(aktuellerContainer())});
        if (aktuellerContainer() != 0 && drin.alsGanzzahl() > 0) {
            geändert = db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND Nz(LieferantID, 0) = 0 "
                                                     "AND gelöscht = false"),
                                      {Wert(nr)});
            t.bestätigen();
        }
    } catch (const Abgelehnt&) {
        Text2->clear();
        return zielAbgelehnt(ziel);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Still 0 when no container is selected or the item is not in it; both cases end in the same
    // message.
    if (geändert == 0) {
        dialogs::meldung(QStringLiteral("Der gewählte Artikel ist in dem Container nicht enthalten\noder nicht eindeutig erfasst !"), Knöpfe::ok,
                         Symbol::ausruf, kWächter);
        Text2->clear();
        return;
    }
    Combo4_Click();
    Text2->clear();
    Text2->setFocus();
}

// Empties the whole container after a single question and leaves the container row itself
// untouched. Every path after menutod() has to reach menuwach(), including the early return in the
// error handler.
void Containerbearbeiten::ContainerAuspacken_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t c = aktuellerContainer();
    if (c == 0) return;
    menutod();
    const Knopf k = dialogs::meldung(QStringLiteral("Diese Funktion entleert den Container\n") + ctl::kurztextAus(Combo3->currentText()) +
                                         QStringLiteral(" ") + ctl::kurztextAus(Combo4->currentText()) +
                                         QStringLiteral(".\nEine Kontrolle des Inhaltes findet nicht statt.\nDer Container bleibt erhalten."),
                                     Knöpfe::okAbbrechen, Symbol::keins, kWächter);
    if (k == Knopf::ok) {
        try {
            platform::db::Transaktion t(db());
            // Deleted meanwhile, its id may name another case by now; issued, its contents are on the order.
            if (const QString ziel = zielPrüfen(); !ziel.isEmpty()) throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, ziel);
            // There is no condition on LieferantID here, so supplier items are released together
            // with the own ones, unlike in Command14_Click.
            db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)});
            t.bestätigen();
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            // A refusal by zielPrüfen arrives here too, since it is thrown with this number. The
            // selected container can no longer be relied on, so Combo3_Click runs instead of
            // Combo4_Click.
            if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
                menuwach();
                Combo3_Click();
                return;
            }
        }
    }
    // Also reached after cancelling and after other database errors.
    menuwach();
    Combo4_Click();
}

} // namespace warehouse
