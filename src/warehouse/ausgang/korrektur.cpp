// Corrections at goods out: issued rows taken back (zurück), the click on the
// issued grid, the take-back panel Frame3 and "&Alle zurück an Lager".
// Corrections touch rows of the current order only.
#include "schema/fibu.h"
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace warehouse {

namespace korrektur {

// Refuses nothing itself: a text whose value is not finite counts as 0, and an oversized one comes
// back as a large number, which is still far above kHöchstmenge and so fails a later limit check.
long long ganzzahl(const QString& text)
{
    const double d = data::GetZahlwert(text);
    if (!std::isfinite(d)) return 0;
    // The clamp has to come before the rounding, because llround gives no defined result for a
    // value outside long long. 1e15 is exact as a double. Halves round away from zero: 2.5 gives
    // 3, and 1e20 gives 1000000000000000.
    return std::llround(std::clamp(d, -1e15, 1e15));
}

// The background colour is the sole mark of a heading. An article line painted in kGrau would be
// taken for one, and Grid3_Click would ignore clicks on it.
bool istÜberschrift(const ctl::Gitter& gitter, int zeile, int spalte)
{
    return gitter.hintergrund(zeile, spalte) == kGrau;
}

// The sense is inverted against a usual check: an empty result means the container may be used, a
// filled one carries the refusal text. The missing container is ruled out first, since `ort` is
// empty then and must not be dereferenced.
std::optional<QString> containerDaheimPrüfen(std::int32_t container)
{
    const auto ort = data::containerOrt(container);
    if (!ort) return QStringLiteral("Dieser Container ist nicht mehr vorhanden!");
    if (!ort->daheim()) return QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");
    return std::nullopt;
}

std::optional<QString> containerAufDemAuftragPrüfen(std::int32_t container, std::int32_t auftrag)
{
    const auto ort = data::containerOrt(container);
    if (!ort) return QStringLiteral("Dieser Container ist nicht mehr vorhanden!");
    // A container at home and one out on another order get the same refusal: in neither case has
    // this order anything to take back with it.
    if (ort->daheim() || ort->auftrag != auftrag) return QStringLiteral("Dieser Container ist nicht für diesen Auftrag ausgegeben!");
    return std::nullopt;
}

void inLadelisteFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    ladelisteMarkieren(auftrag, artikel, herkunft, lieferant, false);
}

// text_ is the order number in plain decimal digits, so order 4711 looks for the booking text
// "4711". The ledger statements below compare it for equality, so it has to match the text the
// withdrawal was booked with.
Verkaufsentnahme::Verkaufsentnahme(std::int32_t artikel, std::int32_t auftrag)
    : artikel_(artikel), auftrag_(auftrag), text_(QString::number(auftrag))
{
}

void Verkaufsentnahme::jahreLesen()
{
    // The current year is in the list from the start, so its file is searched even when no
    // movement is found. With movements in 2023 and 2024 and 2024 as the current year, the list is
    // 2024, 2023.
    QList<int> jahre{QDate::currentDate().year()};
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT Year(Datum) AS Jahr FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? "
                                                 "AND HerkunftID = 22 AND Warenausgang = true"),
                                  {Wert(auftrag_), Wert(artikel_)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const int jahr = static_cast<int>(rs.feld(0).alsGanzzahl());
        if (jahr > 0 && !jahre.contains(jahr)) jahre << jahr;
    }
    // This also drops rows that zurücknehmen() has saved. Calling jahreLesen() between
    // zurücknehmen() and wiederherstellen() would leave nothing to write back.
    dateien_.clear();
    for (int jahr : jahre) {
        Jahresdatei d;
        d.pfad = schema::fibuDatei(QString::number(jahr));
        dateien_ << d;
    }
}

void Verkaufsentnahme::zurücknehmen(platform::db::Verbindung* laufend)
{
    // A fallback for a caller that has not read the years itself. It finds past years only while
    // the order's issue movements still exist; after their deletion just the current year would be
    // left.
    if (dateien_.isEmpty()) jahreLesen();
    for (Jahresdatei& d : dateien_) {
        if (!QFileInfo::exists(d.pfad)) continue;
        // Both paths are made absolute first, so that the same file is recognised when one of them
        // is written relative. The deletion then runs on the caller's connection and is undone by
        // its rollback, so no rows are saved and zurückgenommen stays false.
        if (laufend && QFileInfo(laufend->datei()).absoluteFilePath() == QFileInfo(d.pfad).absoluteFilePath()) {
            laufend->ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"), {Wert(artikel_), Wert(text_)});
            continue;
        }
        // Copying the rows and deleting them share one transaction on the yearly file, so the
        // saved copy belongs to the rows that are removed. Should a later file fail, the earlier
        // ones are already committed, and wiederherstellen() is needed to bring them back.
        auto fibu = platform::db::Verbindung::öffnen(d.pfad);
        platform::db::Transaktion t(fibu);
        d.spalten.clear();
        d.zeilen.clear();
        {
            auto rs = fibu.öffneRecordset(QStringLiteral("SELECT * FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ? ORDER BY ID"),
                                          {Wert(artikel_), Wert(text_)});
            // The column names are taken from the result itself, in the same order as the values
            // of each row. All columns including ID are kept, so the INSERT in wiederherstellen()
            // can rebuild the rows with their old numbers.
            for (int i = 0; i < rs.feldAnzahl(); ++i) d.spalten << rs.feldName(i);
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                QList<Wert> zeile;
                for (int i = 0; i < rs.feldAnzahl(); ++i) zeile << rs.feld(i);
                d.zeilen << zeile;
            }
        }
        fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"), {Wert(artikel_), Wert(text_)});
        // Read after the deletion, so it is the highest ID that remains. With rows 1 to 10, of
        // which 9 and 10 belong to this order, it is 8. A withdrawal booked later gets a higher
        // number and can be told apart by it, even if 9 were given out again.
        d.höchsteID = fibu.einzelwert(QStringLiteral("SELECT Max(ID) FROM Artikelkonten")).alsGanzzahl();
        t.bestätigen();
        // Set after the commit and not before: if an exception leaves the loop earlier, the file
        // is unchanged, and writing rows back would double them.
        d.zurückgenommen = true;
    }
}

void Verkaufsentnahme::wiederherstellen()
{
    for (Jahresdatei& d : dateien_) {
        if (!d.zurückgenommen) continue;
        // Each file has its own try, so a failure in one year does not keep the others from being
        // restored. The failed file keeps its mark, and a further call would try it again.
        try {
            auto fibu = platform::db::Verbindung::öffnen(d.pfad);
            platform::db::Transaktion t(fibu);
            // New withdrawals go before the old rows return, otherwise the restored ones, whose
            // IDs may also lie above the bound, would be deleted with them. Article and booking
            // text keep the bookings of other orders above that bound untouched.
            fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ID > ? AND ArtikelID = ? AND Buchungstext = ?"),
                           {Wert(d.höchsteID), Wert(artikel_), Wert(text_)});
            QStringList namen, platz;
            for (const QString& s : d.spalten) {
                // The brackets let a column name that contains a space or is a reserved word pass
                // in the SQL.
                namen << QLatin1Char('[') + s + QLatin1Char(']');
                platz << QStringLiteral("?");
            }
            const QString sql = QStringLiteral("INSERT INTO Artikelkonten (") + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                platz.join(QStringLiteral(", ")) + QLatin1Char(')');
            for (const QList<Wert>& zeile : d.zeilen) fibu.ausführen(sql, zeile);
            t.bestätigen();
            d.zurückgenommen = false;
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
    }
}

} // namespace korrektur

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using korrektur::kWächter;
using platform::db::RecordsetArt;
using platform::db::Transaktion;

namespace {

const QString kKorrektur = QStringLiteral("Korrektur Warenausgang");

// Gives 0 when no entry is current, which the callers treat as nothing chosen.
std::int32_t eintragsnummer(const QListWidgetItem* e) { return e ? static_cast<std::int32_t>(data::GetZahlwert(e->text())) : 0; }

} // namespace

// --- the issued grid ------------------------------------------------------------------

void Warenausgang::Grid3_Click()
{
    const int z = Grid3->zeile();
    if (z < 2 || z >= Grid3->zeilen() || korrektur::istÜberschrift(*Grid3, z, std::max(0, Grid3->spalte()))) return;
    Korrekturmodus = true;
    menutod();
    // The grid line itself is the source of the key: column 0 holds the issued count, 2 the
    // article, 3 the kind and 4 the supplier, where 0 means own stock.
    const QString menge = Grid3->text(z, 0).trimmed();
    std::int32_t artikel = static_cast<std::int32_t>(data::GetZahlwert(Grid3->text(z, 2)));
    std::int16_t herkunft = static_cast<std::int16_t>(data::GetZahlwert(Grid3->text(z, 3)));
    const std::int32_t lieferant = static_cast<std::int32_t>(data::GetZahlwert(Grid3->text(z, 4)));

    QStringList nummern;
    QString bezeichnung;
    try {
        // The line's own items: a sub-hired line, issued by count, has none,
        // whatever items of own stock were issued beside it.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                     "AND LieferantID = ? AND InventarNr > 0 AND Datum <> 0 ORDER BY InventarNr"),
                                      {Wert(auftragNr()), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
        for (; !rs.eof(); rs.nächsterDatensatz()) nummern << QString::number(rs.feld(0).alsGanzzahl());
        std::int32_t id = artikel;
        // Kind 24 is looked up under kind 1 for the name alone. herkunft keeps the 24, which the
        // query above and the labels below need.
        std::int16_t art = static_cast<std::int16_t>(herkunft == 24 ? 1 : herkunft);
        bezeichnung = data::GetArtikelbezeichnung(id, art);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }

    if (nummern.isEmpty()) {
        // Issued by count: the quantity panel corrects the count.
        Label53->setText(kKorrektur);
        Frame1->setProperty("Tag", QStringLiteral("2"));
        Text2->setText(menge);
        // Remembers the count the user sees, for the comparison in Command7_Click. The labels
        // filled next carry article, supplier and kind there as well, so their texts have to stay
        // plain numbers.
        korrekturGesehen_ = korrektur::ganzzahl(menge);
        Label5->setText(bezeichnung);
        Label7->setText(QString::number(artikel));
        Label43->setText(QString::number(lieferant));
        Label10->setText(QString::number(herkunft));
        data::RahmenZentrieren(Frame1, Frame1->parentWidget());
        setzeStandardknopf(Command1);
        setzeAbbruchknopf(Command2);
        Command7->setEnabled(true);
        Text2->setFocus();
        data::TextMarkieren(Text2);
        return;
    }
    List1->clear();
    List1->addItems(nummern);
    Label65->setText(QString::number(artikel));
    Label67->setText(QString::number(herkunft));
    data::RahmenZentrieren(Frame3, Frame3->parentWidget());
    Label37->setText(QStringLiteral("Auswahl Barcode"));
    Label38->hide();
    Label39->hide();
    Label40->setText(bezeichnung);
    Label56->setText(kKorrektur);
    // Decides what a double click or a scan does in this panel, which also serves for taking items
    // out of containers. With `korrektur`, List1_DblClick books the item back from the order.
    rücknahme_ = Rücknahmeart::korrektur;
    Text5->clear();
    Text5->setFocus();
    setzeStandardknopf(Command12);
    setzeAbbruchknopf(Command10);
}

// --- the take-back panel ----------------------------------------------------------------

void Warenausgang::List1_Click()
{
    const std::int32_t nr = eintragsnummer(List1->currentItem());
    if (nr > 0 && data::istContainer(nr)) Label40->setText(QStringLiteral("Container ") + data::GetContainername(data::GetContainerIDausInventarNr(nr)));
}

void Warenausgang::Command12_Click()
{
    const QListWidgetItem* e = List1->currentItem();
    // In a list widget the current entry need not be selected, so the button acts on an entry that
    // is visibly chosen and not on one that merely has the focus.
    if (e && e->isSelected()) List1_DblClick();
}

void Warenausgang::Command10_Click()
{
    // The common way out of the panel, also called after bookings that leave nothing more to do in
    // it. Code that closes Frame3 without it has to wake the menu and refresh the demand grid
    // itself.
    Frame3->hide();
    Korrekturmodus = false;
    Grid1Aktuell();
    menuwach();
    Text1->setFocus();
}

void Warenausgang::List1_DblClick()
{
    const std::int32_t nr = eintragsnummer(List1->currentItem());
    if (nr <= 0) return;
    switch (rücknahme_) {
    case Rücknahmeart::entnahme:
        ausContainerEntnehmen(nr);
        return;
    case Rücknahmeart::ausgabe:
        ausContainerAusgeben(nr);
        return;
    case Rücknahmeart::korrektur:
        // A container brings its contents along and asks first; a single item is booked back at
        // once.
        if (data::istContainer(nr))
            containerZurück(nr);
        else
            gerätZurück(nr);
        return;
    case Rücknahmeart::keine:
        break;
    }
    Text1->setFocus();
}

void Warenausgang::ausContainerEntnehmen(std::int32_t nr)
{
    // The item leaves the container the panel shows, while that is still at
    // home and still holds it; its issue rows stay.
    QString ablehnung;
    try {
        Transaktion t(db());
        if (const auto a = korrektur::containerDaheimPrüfen(AktuellerContainerID)) {
            // The refusal is just noted here. The transaction ends unconfirmed with the try block,
            // so no lock is held while the message waits for an answer.
            ablehnung = *a;
        } else if (db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0 "
                                                 "AND ContainerID = ? AND gelöscht = false"),
                                  {Wert(nr), Wert(AktuellerContainerID)}) == 0) {
            // No row changed means the item is no longer in this container, for instance because
            // another workstation took it out. Test and write are one statement, so nothing can
            // come between them.
            ablehnung = QStringLiteral("Artikel nicht enthalten");
        } else {
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!ablehnung.isEmpty()) {
        AchtungSound();
        dialogs::meldung(ablehnung, Knöpfe::ok, Symbol::ausruf, kWächter);
        ContainerTabelle(AktuellerContainerID);
        Command10_Click();
        return;
    }
    // The same line again while its surplus lasts; a line that is gone
    // closes the panel (the line moved up into its place is another article).
    const int zeile = Grid4->zeile();
    // The key has to be read before ContainerTabelle rebuilds the grid, after which the line
    // number may point to another article.
    const QString schlüssel = Grid4->text(zeile, 1) + Grid4->text(zeile, 2) + Grid4->text(zeile, 3);
    ContainerTabelle(AktuellerContainerID);
    for (int r = 2; r < Grid4->zeilen(); ++r) {
        if (Grid4->text(r, 1) + Grid4->text(r, 2) + Grid4->text(r, 3) != schlüssel) continue;
        Grid4->setzeZeile(r);
        Grid4_Click();
        // Grid4_Click has filled the panel anew. It stays open while at least 1 is left over;
        // otherwise the search ends and the panel is closed below.
        if (data::GetZahlwert(Label39->text()) >= 1 && Frame3->isVisible()) {
            Text5->setFocus();
            return;
        }
        break;
    }
    Command10_Click();
}

void Warenausgang::ausContainerAusgeben(std::int32_t nr)
{
    QListWidgetItem* eintrag = List1->currentItem();
    const std::int32_t auftrag = auftragNr();
    // Out of its container and issued: the booking takes the item out
    // of the container with its other writes, so its stock check counts
    // the item as no longer packed.
    std::int16_t eins = 1;
    Frame3->hide();
    // Holds for this one booking: WarenAusgangBuchen is to take the item out of its container as
    // well. It is reset straight after the call, so that the next ordinary issue does not do so.
    ausContainerNehmen_ = true;
    const Buchungsergebnis e =
        WarenAusgangBuchen(nr, data::GetArtikelOderKombiArtikelID(nr), data::GetEinzelteilHerkunftID(nr), eins, auftrag, ZielContainerID, 0);
    ausContainerNehmen_ = false;
    Grid1Aktuell();
    if (e == Buchungsergebnis::wächter) return;  // the guard panel shows why
    // takeItem hands the entry over to the caller, so it has to be deleted here. After a refusal
    // it stays in the list and the remainder is not lowered: 3 becomes 2 when booked and stays 3
    // otherwise.
    if (e == Buchungsergebnis::gebucht) delete List1->takeItem(List1->row(eintrag));
    const long long rest = korrektur::ganzzahl(Label39->text()) - (e == Buchungsergebnis::gebucht ? 1 : 0);
    Label39->setText(QString::number(rest));
    if (rest < 1 || List1->count() == 0) {
        Command10_Click();
        return;
    }
    menutod();
    data::RahmenZentrieren(Frame3, Frame3->parentWidget());
    Text5->clear();
    Text5->setFocus();
}

void Warenausgang::containerZurück(std::int32_t nr)
{
    const std::int32_t auftrag = auftragNr();
    AktuellerContainerID = data::GetContainerIDausInventarNr(nr);
    AchtungSound();
    // Only a case out on this order comes back whole: one that came home
    // keeps naming the sale material issued with it, which stays sold.
    std::optional<QString> nichtDraußen;
    // This first check spares the user a question that could not be carried out. It does not
    // replace the one inside the booking, since the state can change while the question is open.
    try {
        nichtDraußen = korrektur::containerAufDemAuftragPrüfen(AktuellerContainerID, auftrag);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        Frame3->hide();
        menuwach();
        return;
    }
    if (nichtDraußen) {
        dialogs::meldung(*nichtDraußen, Knöpfe::ok, Symbol::ausruf, kWächter);
        Frame3->hide();
        menuwach();
        Text1->setFocus();
        return;
    }
    if (dialogs::meldung(QStringLiteral("Container mit gesamten Inhalt zurück?"), Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) {
        Frame3->hide();
        menuwach();
        return;
    }
    // Everything the order took out with the container comes back with it,
    // sold material too (its sale is undone); what came back at goods in
    // stays booked. The container keeps its contents and is at home again.
    const std::int32_t container = AktuellerContainerID;
    bool verkaufsmaterial = false;
    try {
        // Looks for sale material that is still out: a row with 5 issued and 3 returned counts,
        // one with 5 and 5 does not. An empty returned count is taken as 0.
        verkaufsmaterial = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ? "
                                                          "AND HerkunftID = 22 AND Anzahl > Nz(Anzahlzurück, 0)"),
                                           {Wert(auftrag), Wert(container)})
                               .alsGanzzahl() > 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    (void)zurückBuchen(verkaufsmaterial, [&](Rücknahmeergebnis& e) {
        // Still out on this order: goods in may have booked it back while the question was open.
        if (const auto a = korrektur::containerAufDemAuftragPrüfen(container, auftrag)) throw Ausgabeablehnung{*a};
        Rücknahme inhalt;
        inhalt.ContainerID = container;
        zurück(inhalt, e);
        Rücknahme kiste;
        kiste.InventarNr = data::GetContainerInventarNr(container);
        kiste.LieferantID = 0;
        // A case without an inventory number is skipped: the number 0 stands for stock issued by
        // count, as in Text5_KeyPress, and would not name the case.
        if (*kiste.InventarNr > 0) zurück(kiste, e);
        // The order number in the condition keeps an assignment to another order from being
        // cleared.
        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ? AND AuftragID = ?"), {Wert(container), Wert(auftrag)});
    });
    Frame3->hide();
    Grid1Aktuell();
    menuwach();
    Text1->setFocus();
}

void Warenausgang::gerätZurück(std::int32_t nr)
{
    // Any other item: out of every container and back from this order, as
    // far as it has not come back at goods in. An item sold out of the rental
    // stock goes back to its rental article and into the stock count again.
    if (!zurückBuchen(false, [&](Rücknahmeergebnis& e) {
            Rücknahme was;
            was.InventarNr = nr;
            was.LieferantID = 0;
            zurück(was, e);
            // The item leaves its containers only if this order really gave something back. If it
            // had already returned at goods in, menge is 0 and it stays packed where it is now.
            if (e.menge > 0)
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = false"),
                               {Wert(nr)});
        }))
        return;
    // The item just taken back is still counted, so 2 entries mean that one is left. Grid3_Click
    // reads the list afresh from the database.
    if (List1->count() >= 2) {
        // The same line again, with the items left.
        Frame3->hide();
        Grid3_Click();
        return;
    }
    Command10_Click();
}

void Warenausgang::Text5_KeyPress(int& taste)
{
    if (taste != 13) return;
    const QString text = Text5->text().trimmed();
    if (text.isEmpty()) return;
    const double wert = data::GetZahlwert(text);
    // A typed inventory number is tried against the list before the text is read as a barcode. The
    // comparison uses the unrounded value, so 12.5 does not pick item 12.
    if (wert >= 1) {
        for (int i = 0; i < List1->count(); ++i) {
            if (data::GetZahlwert(List1->item(i)->text()) == wert) {
                List1->setCurrentRow(i);
                List1_DblClick();
                return;
            }
        }
    }
    const std::int32_t nr = data::GetInventarNrausBarcode(text);
    if (nr == 0) {
        AchtungSound();
        dialogs::meldung(QStringLiteral("Ungültiger Barcode"));
        Text5->clear();
        Text5->setFocus();
        return;
    }
    // A listed item scanned by its barcode.
    for (int i = 0; i < List1->count(); ++i) {
        if (eintragsnummer(List1->item(i)) == nr) {
            List1->setCurrentRow(i);
            List1_DblClick();
            return;
        }
    }
    const std::int32_t auftrag = auftragNr();
    if (rücknahme_ != Rücknahmeart::korrektur) {
        // Only the listed items come out here.
        AchtungSound();
        dialogs::meldung(QStringLiteral("Artikel nicht enthalten"), Knöpfe::ok, Symbol::ausruf, kWächter);
        data::TextMarkieren(Text5);
        return;
    }
    try {
        // The number is not in the list, yet the order has a row for it. Taking one unit off a
        // count instead would leave that item's own row standing, so the scan is refused.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ? AND LieferantID = 0"), {Wert(auftrag), Wert(nr)})
                .alsGanzzahl() > 0) {
            AchtungSound();
            dialogs::meldung(QStringLiteral("Dieses Gerät ist in diesem Auftrag unter einem anderen Artikel ausgegeben!"), Knöpfe::ok, Symbol::kritisch,
                             kWächter);
            data::TextMarkieren(Text5);
            return;
        }
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 AND AuftragID <> ? AND Datum > 0 "
                                           "AND Anzahlzurück < Anzahl"),
                            {Wert(nr), Wert(auftrag)})
                .alsGanzzahl() > 0) {
            AchtungSound();
            dialogs::meldung(QStringLiteral("Artikel ist für einen anderen Auftrag unterwegs!"), Knöpfe::ok, Symbol::kritisch, kWächter);
            data::TextMarkieren(Text5);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Article and kind come from the scanned item, not from the line that opened the panel.
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
    const std::int16_t herkunft = data::GetEinzelteilHerkunftID(nr);
    // One unit back from the article issued by count from own stock: from a
    // row still out, never from one that came back.
    long long genommen = 0;
    const bool gebucht = zurückBuchen(false, [&](Rücknahmeergebnis& e) {
        Rücknahme was;
        was.ArtikelID = artikel;
        was.HerkunftID = herkunft;
        was.LieferantID = 0;
        was.InventarNr = 0;
        was.Menge = 1;
        zurück(was, e);
        genommen = e.menge;
    });
    // genommen is also 0 when the booking failed, so gebucht has to be tested too. The message is
    // meant for a booking that went through but found no unit still out.
    if (gebucht && genommen == 0) {
        AchtungSound();
        dialogs::meldung(QStringLiteral("Artikel nicht enthalten"), Knöpfe::ok, Symbol::ausruf, kWächter);
    }
    data::TextMarkieren(Text5);
}

// --- "&Alle zurück an Lager" ------------------------------------------------------------

void Warenausgang::Command7_Click()
{
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    // Every issue of the article that is still out; what came back at goods
    // in stays booked, rows and movements. Only what the panel showed: an
    // issue another workstation changed meanwhile is not taken back unseen.
    (void)zurückBuchen(herkunft == 22, [&](Rücknahmeergebnis& e) {
        const long long jetzt =
            db().einzelwert(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                           "AND LieferantID = ?"),
                            {Wert(auftragNr()), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)})
                .alsGanzzahl();
        // Compared inside the booking's transaction. If the panel showed 5 and another workstation
        // has issued 2 more, the sum is 7 and nothing is taken back; the message names the 7.
        if (jetzt != korrekturGesehen_)
            throw Ausgabeablehnung{QStringLiteral("Ein anderer Arbeitsplatz hat die Ausgabe dieses Artikels inzwischen geändert.") +
                                   QStringLiteral("\r") + QStringLiteral("Ausgegeben sind jetzt: ") + zahl(jetzt)};
        // Menge is left unset, in contrast to the single unit in Text5_KeyPress, so the take-back
        // is not limited to a number.
        Rücknahme was;
        was.ArtikelID = artikel;
        was.HerkunftID = herkunft;
        was.LieferantID = lieferant;
        zurück(was, e);
    });
    // Runs after a refusal too: the panel's count is out of date then, and the line has to be
    // opened again to see the present one.
    Command2_Click();
}

} // namespace warehouse
