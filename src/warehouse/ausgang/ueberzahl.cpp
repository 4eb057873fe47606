// A container's contents beyond the order's demand: the surplus panel Frame2,
// taken out of the container (by count, by item or by barcode) or booked
// into the order through the calculation window.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "data/zumiete.h"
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
#include <algorithm>

namespace warehouse {

using korrektur::ganzzahl;

namespace {

// The contents by article, kind and supplier; sub-hired contents name their
// stock row and count under the rental article it stands for.
const QString kInhalt = QStringLiteral(
    "SELECT Sum(Anzahl) AS Menge, ArtikelID, HerkunftID, LieferantID FROM Containerinhalt "
    "WHERE gelöscht = false AND ContainerID = ? AND HerkunftID < 3 GROUP BY ArtikelID, HerkunftID, LieferantID "
    "UNION ALL "
    "SELECT Sum(Containerinhalt.Anzahl), ZugemBestand.ArtikelID, ZugemBestand.HerkunftID, Containerinhalt.LieferantID "
    "FROM Containerinhalt INNER JOIN ZugemBestand ON Containerinhalt.InventarNr = ZugemBestand.ID "
    "WHERE Containerinhalt.HerkunftID = 7 AND Containerinhalt.gelöscht = false AND Containerinhalt.ContainerID = ? "
    "GROUP BY ZugemBestand.ArtikelID, ZugemBestand.HerkunftID, Containerinhalt.LieferantID");

// A database error ends here and not in the catch of ContainerTabelle, where it would cut the
// table short after the rows already read.
QString bezeichnung(std::int32_t artikel, std::int16_t herkunft)
{
    try {
        return data::GetArtikelbezeichnung(artikel, herkunft);
    } catch (const DbFehler&) {
        return QStringLiteral(" ");  // an article without designation keeps its line
    }
}

} // namespace

// Fills Grid4 with a row for the container itself if the order has no open demand for it, then one
// row for each content group beyond its demand. It serves both to open the panel and to refresh it
// after a scan. Callers put the same id into AktuellerContainerID first, because the click and
// scan handlers of the panel work on that member and not on this parameter.
void Warenausgang::ContainerTabelle(std::int32_t ContainerID)
{
    // While the panel shows the container, issues are packed into it.
    if (Frame2->isHidden()) packzielVorÜberzahl_ = {ZielContainerID, packziel_};
    data::RahmenZentrieren(Frame2, Frame2->parentWidget());
    // The previous target was saved above only if the panel was still hidden. Saving it on a
    // refresh too would store the shown container as the target that überzahlSchließen goes back
    // to.
    ZielContainerID = ContainerID;
    packzielMerken();
    while (Grid4->zeilen() >= 3) Grid4->zeileEntfernen(Grid4->zeilen() - 1);

    // What the order still needs of an article, kind and supplier, as the demand grid shows it.
    auto nochBenötigt = [this](std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant) {
        // An article the demand grid doesn't list counts as a demand of 0, so its whole quantity
        // becomes surplus.
        return rasterbedarf(*Grid1, artikel, herkunft, lieferant).value_or(0);
    };
    auto zeile = [this](const QString& text, long long artikel, long long herkunft, const QString& lieferant, const QString& menge,
                        long long bedarf, long long zuviel) {
        // The column order is fixed: Grid4_Click reads article, kind and supplier back from
        // columns 1 to 3 and the surplus from column 6.
        Grid4->zeileHinzufügen(QStringList{text, zahl(artikel), zahl(herkunft), lieferant, menge, zahl(bedarf), zahl(zuviel)}.join(QLatin1Char('\t')));
    };

    // Only content rows clear this flag. The row for the container itself doesn't, so a container
    // without contents is still reported as empty.
    bool leer = true;
    try {
        auto c = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr, ArtikelID, HerkunftID, InventarNr, LieferantID FROM Container WHERE ContainerID = ?"),
                                     {Wert(ContainerID)});
        if (c.eof()) {
            // No such container: an empty panel.
            Label55->setText(QStringLiteral("Überzahl bearbeiten"));
            Label34->clear();
            Label36->clear();
        } else {
            Label55->setText(QStringLiteral("Überzahl von ") + c.feld(0).alsText() + QStringLiteral(" ") + zahl(c.feld(1).alsGanzzahl()) +
                             QStringLiteral(" bearbeiten"));
            const auto artikel = static_cast<std::int32_t>(c.feld(2).alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(c.feld(3).alsGanzzahl());
            const QString name = bezeichnung(artikel, herkunft);
            Label34->setText(name);
            // "Barcode:" names the container's own item by the barcode it
            // carries, as it is scanned; a sub-hired container has no item
            // of this company's and no barcode.
            const auto gerät = static_cast<std::int32_t>(c.feld(4).alsGanzzahl());
            const bool eigen = c.feld(5).istNull() || c.feld(5).alsGanzzahl() <= 0;
            Label36->setText(eigen && gerät > 0 ? data::GetZusatzcode(gerät).trimmed() : QString());
            const long long bedarf = nochBenötigt(artikel, herkunft, static_cast<std::int32_t>(std::max<long long>(0, c.feld(5).alsGanzzahl())));
            // The container counts as one piece. A demand of 0 gives a surplus of 1, a demand of
            // -1 gives 2, and from a demand of 1 upwards it gets no row.
            if (bedarf < 1) zeile(name, artikel, herkunft, QStringLiteral("0"), QStringLiteral("1"), bedarf, 1 - bedarf);
        }
        c.schließen();

        // The id is bound twice, once for each half of the UNION ALL.
        auto rs = db().öffneRecordset(kInhalt, {Wert(ContainerID), Wert(ContainerID)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            // Set before the surplus test: a container whose contents are all needed shows no
            // content rows but isn't empty.
            leer = false;
            const long long menge = rs.feld(0).alsGanzzahl();
            const auto artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(rs.feld(2).alsGanzzahl());
            const auto lieferant = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
            QString text = bezeichnung(artikel, herkunft);
            if (lieferant > 0) text += QStringLiteral(" von ") + data::GetSuchname(lieferant);
            const long long bedarf = nochBenötigt(artikel, herkunft, std::max(0, lieferant));
            // With 5 packed and 3 still needed the row shows a surplus of 2; with 3 packed and 3
            // needed there is no row.
            if (menge - bedarf > 0) zeile(text, artikel, herkunft, zahl(lieferant), zahl(menge), bedarf, menge - bedarf);
            // Taking out is preselected again whenever contents are read, so a refresh after a
            // scan also resets a choice of booking into the order.
            Option2[0]->setChecked(true);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // The contents are unknown after an error, so the message about an empty container must
        // not follow.
        leer = false;
    }
    if (leer) dialogs::meldung(QStringLiteral("Der Container ist leer!"));

    Frame10->hide();
    setzeAbbruchknopf(Command4);
    // Return in Text3 ends a scan and is handled by Text3_KeyPress, so no button takes it as the
    // default here.
    setzeStandardknopf(nullptr);
    Text3->clear();
    data::RahmenZentrieren(Frame2, Frame2->parentWidget());
    Text3->setFocus();
}

void Warenausgang::Grid4_Click()
{
    const int z = Grid4->zeile();
    // Rows 0 and 1 stay when ContainerTabelle clears the grid; surplus rows start at 2.
    if (z < 2 || z >= Grid4->zeilen()) return;
    auto artikel = static_cast<std::int32_t>(ganzzahl(Grid4->text(z, 1)));
    auto herkunft = static_cast<std::int16_t>(ganzzahl(Grid4->text(z, 2)));
    auto lieferant = static_cast<std::int32_t>(ganzzahl(Grid4->text(z, 3)));
    const long long zuviel = ganzzahl(Grid4->text(z, 6));

    if (Option2[0]->isChecked()) {
        QStringList nummern;
        try {
            // Finds the numbered items behind the row. Sub-hired contents are stored with kind 7
            // while their row shows the kind from ZugemBestand, so a row of kind 1 or 2 doesn't
            // pick up their stock row ids as inventory numbers.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                         "AND LieferantID = ? AND InventarNr > 0 AND gelöscht = false ORDER BY InventarNr"),
                                          {Wert(AktuellerContainerID), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
            for (; !rs.eof(); rs.nächsterDatensatz()) nummern << QString::number(rs.feld(0).alsGanzzahl());
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            // Going on with an empty list would look like contents without numbers and open the
            // quantity panel.
            return;
        }
        if (nummern.isEmpty()) {
            // By count: the quantity panel takes it out.
            Frame1->setProperty("Tag", QStringLiteral("3"));
            Label53->setText(QStringLiteral("Aus Container auspacken"));
            Text2->setText(QString::number(zuviel));
            Label5->setText(Grid4->text(z, 0));
            Label7->setText(QString::number(artikel));
            Label43->setText(QString::number(lieferant));
            Label8->setText(QStringLiteral("Überzahl"));
            Label10->setText(QString::number(herkunft));
            data::RahmenZentrieren(Frame1, Frame1->parentWidget());
            setzeStandardknopf(Command1);
            setzeAbbruchknopf(Command2);
            Command7->setEnabled(false);
            Text2->setFocus();
            data::TextMarkieren(Text2);
            return;
        }
        List1->clear();
        List1->addItems(nummern);
        data::RahmenZentrieren(Frame3, Frame3->parentWidget());
        Label56->setText(QStringLiteral("Entnahme aus Container"));
        rücknahme_ = Rücknahmeart::entnahme;
        // The surplus, not the length of the list: with 5 items packed and 3 needed, List1 offers
        // all 5 numbers and this shows 2.
        Label39->setText(QString::number(zuviel));
        Label38->show();
        Label39->show();
        Text5->clear();
        Label37->setText(QStringLiteral("Auswahl Barcode"));
        Label17->setText(QStringLiteral("Eingabe Barcode"));
        Label40->setText(Grid4->text(z, 0));
        Label65->setText(QString::number(artikel));
        Label67->setText(QString::number(herkunft));
        Command7->setEnabled(false);
        setzeStandardknopf(Command12);
        setzeAbbruchknopf(Command10);
        Text5->setFocus();
        return;
    }
    if (Option2[1]->isChecked()) {
        if (!trotzRechnungHinzubuchen()) return;
        // Capped before the narrowing to 16 bits, where a surplus of 40000 would turn into -25536.
        std::int16_t anzahl = static_cast<std::int16_t>(std::min<long long>(zuviel, korrektur::kHöchstmenge));
        menuwach();
        // A sub-hired line goes over with its supplier: the calculation then
        // books the supplier's offer, not own stock.
        ArtikelHinzuBuchen(artikel, herkunft, lieferant, anzahl);
    }
}

// Return takes the scanned item out of the shown container and out of the issue. A barcode that
// leads to no item writes nothing; in either case the table is rebuilt and the field emptied for
// the next scan.
void Warenausgang::Text3_KeyPress(int& taste)
{
    if (taste != 13) return;
    const std::int32_t nr = data::GetInventarNrausBarcode(Text3->text().trimmed());
    if (nr > 0) {
        // Out of the container shown and out of this order's issue. Only
        // while that container is still at home and holds the item.
        QString ablehnung;
        (void)zurückBuchen(false, [&](Rücknahmeergebnis& e) {
            if (const auto a = korrektur::containerDaheimPrüfen(AktuellerContainerID)) {
                ablehnung = *a;
                return;  // nothing written: the empty transaction commits nothing
            }
            // The number of changed rows is itself the test whether the item is in this container,
            // so scanning the same item twice is refused the second time. LieferantID = 0 keeps
            // out sub-hired lines, whose InventarNr is a ZugemBestand id and may equal an own
            // item's number.
            if (db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0 "
                                              "AND ContainerID = ? AND gelöscht = false"),
                               {Wert(nr), Wert(AktuellerContainerID)}) == 0) {
                ablehnung = QStringLiteral("Artikel nicht enthalten");
                return;
            }
            Rücknahme was;
            was.InventarNr = nr;
            was.LieferantID = 0;
            // Runs in the same transaction as the update above, so the item doesn't leave the
            // container without also being returned from the issue.
            zurück(was, e);
        });
        // Shown only after zurückBuchen has returned, so the transaction isn't held open while the
        // message waits for an answer.
        if (!ablehnung.isEmpty()) {
            AchtungSound();
            dialogs::meldung(ablehnung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, korrektur::kWächter);
        }
    }
    ContainerTabelle(AktuellerContainerID);
    Text3->clear();
}

void Warenausgang::Command3_Click()
{
    const int z = Grid2->zeile();
    if (z < 2) return;
    // Set before the panel opens, since Grid4_Click and Text3_KeyPress take the container from
    // here.
    AktuellerContainerID = static_cast<std::int32_t>(ganzzahl(Grid2->text(z, 2)));
    ContainerTabelle(AktuellerContainerID);
}

void Warenausgang::Command4_Click()
{
    überzahlSchließen();
    menuwach();
    Text1->clear();
    Text1->setFocus();
}

// Ends packing into the shown container. The earlier target returns only if it is still the one
// chosen in List4: if 12 was saved and 12 is selected, 12 is the target again; if 15 or nothing is
// selected, the target becomes 0 and later issues go into no container.
void Warenausgang::überzahlSchließen()
{
    Frame2->hide();
    const std::int32_t gewählt = gewählteId(List4);
    if (gewählt > 0 && gewählt == packzielVorÜberzahl_.id) {
        ZielContainerID = gewählt;
        // Restored together with the id, because both were saved as a pair and must describe the
        // same container.
        packziel_ = packzielVorÜberzahl_.gehalten;
    } else {
        ZielContainerID = 0;
    }
}

} // namespace warehouse
