// Issuing by count: the click on the demand grid, the quantity panel Frame1
// in its three modes, and the container-choice panel Frame10 that covers a
// shortage of stock from a container.
#include "warehouse/korrektur.h"
#include "warehouse/warenausgang.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace warehouse {

using dialogs::Knöpfe;
using dialogs::Symbol;
using korrektur::ganzzahl;
using korrektur::kWächter;
using platform::db::RecordsetArt;
using platform::db::Transaktion;

namespace {

std::int32_t auftragNr() { return core::aktuellerAuftrag().AuftragNr; }

// A count read from a box or label; nothing when it is beyond 16 bits (the
// refusal is shown).
std::optional<std::int16_t> anzahlAus(const QString& text)
{
    // The text is read into 64 bits and compared with the limit on both sides before it is
    // narrowed, so an oversized entry is refused instead of wrapping into a small count. A
    // negative number within the limit passes, and callers therefore test for a count above 0
    // before they book.
    const long long n = ganzzahl(text);
    if (n > korrektur::kHöchstmenge || n < -korrektur::kHöchstmenge) {
        dialogs::meldung(korrektur::kZuGroß, Knöpfe::ok, Symbol::ausruf, kWächter);
        return std::nullopt;
    }
    return static_cast<std::int16_t>(n);
}

// Reduces the rows of the recordset, in their order, by the quantity: a row
// that reaches 0 is marked deleted, none goes below 0. Gives what is left.
long long verteilen(platform::db::Recordset& rs, long long menge)
{
    // Stops as soon as the quantity is used up, leaving later rows untouched. Rows of 5, 3 and 4
    // reduced by 7 become 0 (deleted), 1 and 4, and 0 is given back; reduced by 20 all three are
    // emptied and 8 is given back. The walk starts at the current record, so the caller has to
    // position the recordset.
    for (; menge > 0 && !rs.eof(); rs.nächsterDatensatz()) {
        const long long a = rs[QStringLiteral("Anzahl")].alsGanzzahl();
        rs.bearbeiten();
        // Strictly smaller: a row that matches the rest exactly takes the other branch, so it is
        // marked deleted and does not stay behind as a live row with count 0.
        if (menge < a) {
            rs.setze(QStringLiteral("Anzahl"), Wert(a - menge));
            menge = 0;
        } else {
            rs.setze(QStringLiteral("Anzahl"), Wert(0));
            rs.setze(QStringLiteral("gelöscht"), Wert(true));
            menge -= a;
        }
        rs.aktualisieren();
    }
    return menge;
}

} // namespace

void Warenausgang::panelRasterEinrichten()
{
    Grid2->setzeSpalten(5);
    Grid2->setzeZeilen(2);
    Grid2->setzeFesteZeilen(1);
    Grid2->setzeFesteSpalten(0);
    // Row 1 is a placeholder kept at minimal height, so entries start at row 2. Grid2_Click and
    // Command15_Click count on this when they ignore rows below 2, and ContainerwahlÖffnen when it
    // empties the grid down to two rows.
    Grid2->setzeZeilenhöhe(1, 1);
    const char* köpfe2[] = {"Container", "Anz.", "ContainerID", "ContainerinhaltID", "Barcode"};
    // Columns of width 1 carry keys and are not meant to be read on screen. Command15_Click takes
    // the ContainerID from column 2, so the column order is part of the contract with the code
    // that fills the grid.
    const double breiten2[] = {3150, 800, 1, 1, 1900};
    for (int s = 0; s < 5; ++s) {
        Grid2->setzeText(0, s, QString::fromLatin1(köpfe2[s]));
        Grid2->setzeSpaltenbreite(s, breiten2[s]);
    }
    for (int s : {1, 4}) {
        Grid2->setzeSpaltenausrichtung(s, 4);
        Grid2->setzeFesteAusrichtung(s, 4);
    }

    Grid4->setzeSpalten(7);
    Grid4->setzeZeilen(2);
    Grid4->setzeFesteZeilen(1);
    Grid4->setzeFesteSpalten(0);
    Grid4->setzeZeilenhöhe(1, 1);
    Grid4->setzeZeilenhöhe(0, Grid4->zeilenhöhe(0) * 2);
    const char* köpfe4[] = {"Artikel", "", "", "", "Anzahl", "Bedarf", "zuviel"};
    const double breiten4[] = {4300, 1, 1, 1, 800, 800, 800};
    for (int s = 0; s < 7; ++s) {
        Grid4->setzeText(0, s, QString::fromLatin1(köpfe4[s]));
        Grid4->setzeSpaltenbreite(s, breiten4[s]);
    }
    Grid4->setzeSpaltenausrichtung(0, 1);
    Grid4->setzeFesteAusrichtung(0, 1);
    for (int s = 3; s <= 6; ++s) {
        Grid4->setzeSpaltenausrichtung(s, 4);
        Grid4->setzeFesteAusrichtung(s, 4);
    }
}

// --- the demand grid's click -------------------------------------------------------

void Warenausgang::Grid1_Click()
{
    const int z = Grid1->zeile();
    // A booking concerns one article, so a selection over several rows is ignored, as are the rows
    // above 2 and the group headings. The column is raised to at least 0 before it is handed to
    // the heading test.
    if (z != Grid1->zeileBis() || z < 2 || korrektur::istÜberschrift(*Grid1, z, std::max(0, Grid1->spalte()))) return;
    ErsteSichtbareZeile = Grid1->obersteZeile();
    // A click starts a new issue, so Command1_Click will book the count on top of what is already
    // issued; a correction mode left from earlier would make it undo that issue first.
    Korrekturmodus = false;
    Grid1->setUpdatesEnabled(false);
    data::ZeileMarkieren(*Grid1);
    Grid1->setUpdatesEnabled(true);
    // From here on the menu is dead. Each way out that opens no panel has to wake it again, as the
    // two refusals below do.
    menutod();
    Label53->setText(QStringLiteral("Warenausgang"));
    // The panel's labels carry the chosen row to the later steps: Label10 the kind, Label7 the
    // article and Label43 the supplier. Command1_Click, ContainerwahlÖffnen and Command15_Click
    // read them back from there and not from the grid, which may have been rebuilt in between.
    Label10->setText(Grid1->text(z, 3).trimmed());
    Frame1->setProperty("Tag", QStringLiteral("1"));
    Text2->setText(Grid1->text(z, 0).trimmed());
    Label5->setText(Grid1->text(z, 1));
    Label7->setText(Grid1->text(z, 2).trimmed());
    Label43->setText(Grid1->text(z, 6).trimmed());
    const std::int32_t artikel = Label7->text().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().toInt());
    if (herkunft == 24) {
        // Items sold out of the rental stock are chosen by their inventory
        // numbers, in a panel of their own.
        Frame16Zeigen();
        return;
    }
    bool nurMitBarcode = false;
    try {
        // Asked before the panel opens, because an article that demands its barcode must not be
        // issued by mere count. If the lookup fails, the issue is refused as well.
        nurMitBarcode = data::istBarcodeErforderlich(artikel, herkunft);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    if (nurMitBarcode) {
        dialogs::meldung(QStringLiteral("Dieser Artikel darf nur mit Erfassung der InventarNr/Barcode ausgegeben werden!"), Knöpfe::ok,
                         Symbol::ausruf, QStringLiteral("Der Eingabwächter"));
        menuwach();
        return;
    }
    data::RahmenZentrieren(Frame1, Frame1->parentWidget());
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    Command7->setEnabled(false);
    Text2->setFocus();
    data::TextMarkieren(Text2);
}

// --- the quantity panel ---------------------------------------------------------------

void Warenausgang::Command1_Click()
{
    // On a refused count the panel stays open with the entry selected, and nothing has been read
    // or booked yet.
    const std::optional<std::int16_t> gelesen = anzahlAus(Text2->text());
    if (!gelesen) {
        Text2->setFocus();
        data::TextMarkieren(Text2);
        return;
    }
    const std::int16_t menge = *gelesen;
    const QString modus = Frame1->property("Tag").toString();
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    const std::int32_t auftrag = auftragNr();
    // The panel goes first, so that a guard the booking raises stays on show.
    Frame1->hide();

    // Tag "3" is the one mode told apart by the tag here; for the others Korrekturmodus decides
    // between a new issue and a correction.
    if (modus == QStringLiteral("3")) {
        // Bulk material out of the container, spread over its rows; the
        // material stays at home.
        if (menge > 0) {
            try {
                Transaktion t(db());
                // Sub-hired contents may also lie in the container as their
                // stock rows (kind 7, the item number naming the row).
                auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND LieferantID = ? AND gelöscht = false "
                                                             "AND ((ArtikelID = ? AND HerkunftID = ? AND InventarNr = 0) OR (LieferantID > 0 "
                                                             "AND HerkunftID = 7 AND InventarNr IN (SELECT ID FROM ZugemBestand "
                                                             "WHERE ArtikelID = ? AND HerkunftID = ?)))"),
                                              {Wert(AktuellerContainerID), Wert(lieferant), Wert(artikel), Wert(static_cast<int>(herkunft)),
                                               Wert(artikel), Wert(static_cast<int>(herkunft))},
                                              RecordsetArt::Dynaset);
                verteilen(rs, menge);  // a rest beyond the rows is dropped
                rs.schließen();
                t.bestätigen();
            } catch (const DbFehler& f) {
                dialogs::fehlerMelden(f);
            }
        }
        Grid1Aktuell();
        menuwach();
        ContainerTabelle(AktuellerContainerID);
        return;
    }

    if (!Korrekturmodus) {
        // With a count of 0 or less this result stands, no booking is made and the panel simply
        // closes.
        Buchungsergebnis e = Buchungsergebnis::nichts;
        if (menge > 0) {
            std::int16_t anzahl = menge;
            e = WarenAusgangBuchen(0, artikel, herkunft, anzahl, auftrag, ZielContainerID, lieferant);
        }
        Grid1Aktuell();
        // After a guard the menu stays dead, since the guard's panel is now open and its own
        // buttons carry on from there.
        if (e != Buchungsergebnis::wächter) menuwach();
        return;
    }

    // A correction: the article's issue for this supplier undone and the
    // corrected count booked, all of it or nothing.
    korrektur::Verkaufsentnahme entnahme(artikel, auftrag);
    Buchungsergebnis e = Buchungsergebnis::nichts;
    // The withdrawal object is created before this block so that the catch below can still reach
    // it and put its state back.
    try {
        // A correction is not booked as a difference: to change 10 issued pieces to 7, the 10 are
        // undone and 7 are issued anew. Both halves share this transaction, otherwise a refusal of
        // the 7 would leave the order with nothing issued.
        Transaktion t(db());
        // For sale material this has to come first, before the undo below changes anything.
        if (herkunft == 22) entnahme.jahreLesen();
        Rücknahme was;
        was.ArtikelID = artikel;
        was.HerkunftID = herkunft;
        was.LieferantID = lieferant;
        zurück(was);
        // A supplier above 0 means sub-hired material. Its stock rows are detached from the order
        // here, so that the new booking does not find them still taken by the issue being
        // corrected.
        if (lieferant > 0)
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 0 WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                          "AND LieferantID = ?"),
                           {Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
        // Sale material: its withdrawals go back to the batches, and the
        // corrected count is withdrawn anew.
        if (herkunft == 22) entnahme.zurücknehmen();
        Grid1Aktuell();  // the demand without the undone issue
        if (menge > 0) {
            std::int16_t anzahl = menge;
            e = WarenAusgangBuchen(0, artikel, herkunft, anzahl, auftrag, ZielContainerID, lieferant);
        } else {
            // Corrected to 0, nothing is issued anew; the result stays "nichts", which counts as
            // success below, so the undo alone is confirmed.
            korrektur::inLadelisteFreigeben(auftrag, artikel, herkunft, lieferant);
        }
        if (e == Buchungsergebnis::gebucht || e == Buchungsergebnis::nichts) {
            try {
                t.bestätigen();
            } catch (const DbFehler&) {
                // A failed confirmation is passed on to the outer catch, which calls the same
                // restore again; it therefore has to tolerate a second call.
                entnahme.wiederherstellen();
                throw;
            }
        } else {
            // The corrected count was refused: the issue stays as it was.
            entnahme.wiederherstellen();
        }
    } catch (const DbFehler& f) {
        entnahme.wiederherstellen();
        dialogs::fehlerMelden(f);
        // Marks the case as refused, so that the code below wakes the menu instead of leaving it
        // dead for a guard panel.
        e = Buchungsergebnis::abgelehnt;
    }
    // The transaction has ended by now, confirmed or not, so the grid is rebuilt from what really
    // stands in the database; the rebuild inside it may have shown a state that was dropped.
    Grid1Aktuell();
    if (e == Buchungsergebnis::wächter) {
        // The guard's options book on what is issued now, as a new issue.
        Korrekturmodus = false;
        return;
    }
    menuwach();
}

void Warenausgang::Command2_Click()
{
    // The quantity panel writes nothing before its OK, so cancelling has no booking to undo.
    Frame1->hide();
    menuwach();
    Grid1Aktuell();
    Text1->setFocus();
}

// --- the container-choice panel -----------------------------------------------------------

void Warenausgang::ContainerwahlÖffnen()
{
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    while (Grid2->zeilen() > 2) Grid2->zeileEntfernen(Grid2->zeilen() - 1);
    try {
        // One line for each container: its rows for this article, kind and supplier are summed, so
        // a container holding 3 and 2 pieces in separate rows shows 5.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT C.Name, C.lfdNr, C.ContainerID, Sum(I.Anzahl) AS Inhalt "
                                                     "FROM Container AS C INNER JOIN Containerinhalt AS I ON I.ContainerID = C.ContainerID "
                                                     "WHERE I.ArtikelID = ? AND I.HerkunftID = ? AND I.LieferantID = ? AND I.gelöscht = false "
                                                     "AND C.gelöscht = false "
                                                     "GROUP BY C.Name, C.lfdNr, C.ContainerID ORDER BY C.Name, C.lfdNr"),
                                      {Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Grid2->zeileHinzufügen(rs.feld(0).alsText() + QStringLiteral(" Nr. ") + zahl(rs.feld(1).alsGanzzahl()) + QLatin1Char('\t') +
                                   zahl(rs.feld(3).alsGanzzahl()) + QLatin1Char('\t') + zahl(rs.feld(2).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // The figures of the check that raised the guard.
    Label13->clear();
    // Label24 is the wanted count, Label27 the count available in stock and Label29 the share to
    // be taken from stock. The last two start equal, but Label29 follows the entry in Text6 while
    // Label27 keeps the figure of the check.
    Label24->setText(QString::number(wächterfall_.eingegeben));
    Label25->setText(QStringLiteral("Wählen Sie den Container aus dem Artikel entnommen werden sollen!"));
    Label27->setText(QString::number(wächterfall_.verfügbar));
    Label29->setText(QString::number(wächterfall_.verfügbar));
    Label32->clear();
    Label30->clear();
    Label33->setText(QStringLiteral("insgesamt"));
    Text6->clear();
    Text6->setEnabled(false);
    Frame9->hide();
    Label57->clear();
    data::RahmenZentrieren(Frame10, Frame10->parentWidget());
    Command3->setEnabled(false);
    setzeAbbruchknopf(Command16);
    // Until a container is chosen no button answers the Enter key, and Command3 and Command15 stay
    // disabled; Grid2_Click turns them on.
    setzeStandardknopf(nullptr);
    Command15->setEnabled(false);
}

void Warenausgang::Grid2_Click()
{
    const int z = Grid2->zeile();
    if (z < 2 || Grid2->zeileBis() < z) return;
    Label30->setText(QStringLiteral("aus Container ") + Grid2->text(z, 0) + QStringLiteral(" entnehmen"));
    // Proposes what stock cannot cover, limited by the container's content. With 10 wanted and 6
    // available 4 are missing: a container of 3 gives 3 in Text6, a total of 9 in Label32 and 1
    // still open in Label13; a container of 8 gives 4, 10 and 0.
    const long long fehlt = ganzzahl(Label24->text()) - ganzzahl(Label27->text());
    const long long imContainer = ganzzahl(Grid2->text(z, 1));
    Text6->setText(QString::number(fehlt > imContainer ? imContainer : fehlt));
    Label32->setText(QString::number(ganzzahl(Text6->text()) + ganzzahl(Label29->text())));
    Label13->setText(QString::number(ganzzahl(Label24->text()) - ganzzahl(Label32->text())));
    Command3->setEnabled(true);
    Command15->setEnabled(true);
    setzeStandardknopf(Command15);
    Text6->setEnabled(true);
}

void Warenausgang::Text6_KeyUp()
{
    const QString text = Text6->text().trimmed();
    if (ganzzahl(Label24->text()) < ganzzahl(text)) {
        dialogs::meldung(QStringLiteral("Anzahl grösser als Bedarf !") + QStringLiteral("\r") + QStringLiteral("Maximal") + Label24->text());
        // A refused entry is cleared, which ends the handler at the empty test below, so the
        // labels keep the figures of the last valid entry. A lone minus sign is caught by its
        // text, as it is not yet a number below 0.
        Text6->clear();
    } else if (ganzzahl(text) < 0 || text == QStringLiteral("-")) {
        dialogs::meldung(QStringLiteral("Anzahl kleiner als 0 ist Unsinn!"));
        Text6->clear();
    }
    if (Text6->text().isEmpty() || ganzzahl(Label24->text()) == 0) return;
    const long long gewünscht = ganzzahl(Label24->text());
    const long long ausContainer = ganzzahl(Text6->text());
    // The stock share is whatever the container does not supply: with 10 wanted and 5 typed, 5
    // come from stock, the total is 10 and nothing stays open.
    Label29->setText(QString::number(gewünscht - ausContainer));
    Label32->setText(QString::number(ausContainer + ganzzahl(Label29->text())));
    Label13->setText(QString::number(gewünscht - ganzzahl(Label32->text())));
}

void Warenausgang::Command15_Click()
{
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    const std::int32_t auftrag = auftragNr();
    const std::optional<std::int16_t> ausLager = anzahlAus(Label29->text());
    const std::optional<std::int16_t> ausContainer = anzahlAus(Text6->text());
    // Both counts are checked before the panel is hidden and the transaction begins, so after a
    // refusal the user can still correct the entry.
    if (!ausLager || !ausContainer) return;
    const int z = Grid2->zeile();
    // Without a chosen row the container is 0, and the container part below is skipped.
    const std::int32_t container = z >= 2 ? static_cast<std::int32_t>(ganzzahl(Grid2->text(z, 2))) : 0;

    // Both parts in one transaction: all of it or nothing.
    Buchungsergebnis e = Buchungsergebnis::nichts;
    QList<std::int32_t> nummern;
    Frame10->hide();
    try {
        Transaktion t(db());
        if (*ausLager > 0) {
            std::int16_t anzahl = *ausLager;
            e = WarenAusgangBuchen(0, artikel, herkunft, anzahl, auftrag, ZielContainerID, lieferant);
            Grid1Aktuell();
        }
        // The container is touched only if the stock part was booked or was not needed; after a
        // guard or a refusal its content stays as it is.
        if (*ausContainer > 0 && container > 0 && (e == Buchungsergebnis::nichts || e == Buchungsergebnis::gebucht)) {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? "
                                                         "AND gelöscht = false AND ContainerID = ? ORDER BY InventarNr, ContainerInhaltID"),
                                          {Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant), Wert(container)},
                                          RecordsetArt::Dynaset);
            for (; !rs.eof(); rs.nächsterDatensatz())
                if (rs[QStringLiteral("InventarNr")].alsGanzzahl() > 0) nummern << static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl());
            // A single numbered row is enough to send the whole container part to the take-back
            // panel, because the user must say which items leave; the bulk path is for containers
            // without any.
            if (nummern.isEmpty()) {
                // Bulk material only: taken from the container's rows in
                // turn, then issued.
                rs.ersterDatensatz();
                // The search for numbers ran the recordset to its end, hence the return to the
                // first record; without it no row would be reduced.
                const long long rest = verteilen(rs, *ausContainer);
                rs.schließen();
                // Issues what the rows really gave: if 4 were asked for and the container now
                // holds 3, the rest is 1 and 3 are booked.
                std::int16_t anzahl = static_cast<std::int16_t>(*ausContainer - rest);
                const Buchungsergebnis c = WarenAusgangBuchen(0, artikel, herkunft, anzahl, auftrag, ZielContainerID, lieferant);
                // A refusal or guard of this second booking replaces the success of the first and
                // so blocks the confirmation, which also drops the reduction of the container
                // rows. "nichts" leaves the first result standing.
                if (c != Buchungsergebnis::nichts) e = c;
                Grid1Aktuell();
            }
        }
        if (e == Buchungsergebnis::gebucht || e == Buchungsergebnis::nichts) t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        e = Buchungsergebnis::abgelehnt;
    }
    Grid1Aktuell();
    if (e == Buchungsergebnis::wächter) return;  // the guard panel shows why; nothing was booked
    // The stock share is already confirmed at this point; the numbered items follow as separate
    // steps, so abandoning the next panel does not take that share back.
    if (!nummern.isEmpty() && e != Buchungsergebnis::abgelehnt) {
        // Numbered items are taken out one by one in the take-back panel.
        List1->clear();
        for (std::int32_t nr : nummern) List1->addItem(QString::number(nr));
        Label56->setText(QStringLiteral("Ausgabe aus Container"));
        Label37->setText(QStringLiteral("Auswahl Barcode"));
        Label40->setText(Label5->text());
        Label38->hide();
        Label39->hide();
        // Label39 is hidden but still filled: it hands the count wanted from the container to the
        // take-back panel, as Label65 and Label67 hand over article and kind.
        Label39->setText(QString::number(*ausContainer));
        Label65->setText(QString::number(artikel));
        Label67->setText(QString::number(herkunft));
        Command7->setEnabled(false);
        menutod();
        data::RahmenZentrieren(Frame3, Frame3->parentWidget());
        setzeStandardknopf(Command12);
        setzeAbbruchknopf(Command10);
        Text5->clear();
        Text5->setFocus();
        return;
    }
    // Reached after a complete booking and after a refusal alike; it closes the choice and wakes
    // the menu.
    Command16_Click();
}

void Warenausgang::Command16_Click()
{
    Frame10->hide();
    menuwach();
}

} // namespace warehouse
