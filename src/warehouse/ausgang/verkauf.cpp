// Sale of items out of the rental stock (kind 24): the inventory-number
// panel Frame16 offers the items of the position's rental article, the user
// picks as many as the position needs, and "OK" books each picked item as
// issued for the order and takes it out of its rental article for good.
//
// Only items that could leave the warehouse are offered: not deleted
// (written off) and not out on an order. A sale writes no movement and asks
// no question; the issued grid's take-back undoes it.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/bestand.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace warehouse {

namespace {

using korrektur::kWächter;

// The items of the rental article that can be sold: not written off and
// not out on an order (an issue row that has not all come back).
const QString kVerkäuflich = QStringLiteral(
    "FROM Einzelteile AS E WHERE E.ArtikelbezeichnungID = ? AND E.gelöscht = False AND NOT EXISTS "
    "(SELECT K.InventarNr FROM Kommissionen AS K WHERE K.InventarNr = E.InventarNr AND K.LieferantID = 0 AND K.Datum > 0 "
    "AND K.Anzahlzurück < K.Anzahl)");

QString nummerntext(long long inventarNr) { return QStringLiteral("%1").arg(inventarNr, 6, 10, QLatin1Char('0')); }

// A refusal found inside the transaction: its message is shown after the rollback.
struct Ablehnung {
    QString text;
};

} // namespace

void Warenausgang::Frame16Zeigen()
{
    data::RahmenZentrieren(Frame16, Frame16->parentWidget());
    // Escape cancels; Return books nothing: a sale is not undone here.
    setzeAbbruchknopf(Command25);
    Inventarnummernzeigen();
}

void Warenausgang::Inventarnummernzeigen()
{
    Inventarnummerntabelle->hide();
    gewählteNummernTabelle->hide();
    Inventarnummerntabelle->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT E.InventarNr ") + kVerkäuflich + QStringLiteral(" ORDER BY E.InventarNr"),
                                      {Wert(static_cast<std::int32_t>(data::GetZahlwert(Label7->text())))});
        for (; !rs.eof(); rs.nächsterDatensatz()) Inventarnummerntabelle->addItem(nummerntext(rs.feld(0).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    gewählteNummernTabelle->clear();
    gewählteNummernTabelle->setEnabled(false);
    Grid6->setzeSpaltenausrichtung(1, 0);
    Grid6aktuell();
    Inventarnummerntabelle->show();
    gewählteNummernTabelle->show();
}

void Warenausgang::Grid6aktuell()
{
    const int gewählt = gewählteNummernTabelle->count();
    const auto erforderlich = static_cast<std::int16_t>(std::lround(data::GetZahlwert(Text2->text())));
    const auto rest = static_cast<std::int16_t>(erforderlich - gewählt);
    Grid6->setzeText(0, 1, zahl(erforderlich));
    Grid6->setzeText(1, 1, zahl(gewählt));
    Grid6->setzeText(2, 1, zahl(rest));
    Inventarnummerntabelle->setEnabled(rest > 0);
}

void Warenausgang::Inventarnummerntabelle_Click()
{
    QListWidgetItem* e = Inventarnummerntabelle->currentItem();
    if (!e || !e->isSelected()) return;
    gewählteNummernTabelle->addItem(e->text());
    gewählteNummernTabelle->setEnabled(true);
    delete Inventarnummerntabelle->takeItem(Inventarnummerntabelle->row(e));
    Inventarnummerntabelle->setCurrentRow(-1);
    Grid6aktuell();
}

void Warenausgang::gewählteNummernTabelle_DblClick()
{
    QListWidgetItem* e = gewählteNummernTabelle->currentItem();
    if (!e || !e->isSelected()) return;
    Inventarnummerntabelle->addItem(e->text());
    delete gewählteNummernTabelle->takeItem(gewählteNummernTabelle->row(e));
    gewählteNummernTabelle->setCurrentRow(-1);
    if (gewählteNummernTabelle->count() == 0) gewählteNummernTabelle->setEnabled(false);
    Grid6aktuell();
}

void Warenausgang::Command25_Click()
{
    Frame16->hide();
    menuwach();
}

void Warenausgang::Command26_Click()
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    const std::int32_t artikel = static_cast<std::int32_t>(data::GetZahlwert(Label7->text()));
    const std::int32_t fahrzeug = gewähltesFahrzeug();
    const std::int32_t abholer = gewählterAbholer();
    QList<std::int32_t> nummern;
    for (int i = 0; i < gewählteNummernTabelle->count(); ++i)
        nummern << static_cast<std::int32_t>(gewählteNummernTabelle->item(i)->text().toLong());

    if (!nummern.isEmpty()) {
        std::optional<DbFehler> aufbaufehler;
        try {
            platform::db::Transaktion t(db());
            const QDateTime jetzt = QDateTime::currentDateTime();
            fahrzeugPrüfen(fahrzeug, auftrag);
            // Under the write lock: another workstation may have sold items
            // for the same line since the panel was opened.
            const long long offen = offenerBedarf(auftrag, artikel, 24, 0);
            if (nummern.size() > offen)
                throw Ablehnung{QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Geräte dieses Artikels verkauft.") + QStringLiteral("\r") +
                                QStringLiteral("Der Auftrag benötigt nur noch: ") + zahl(std::max(0LL, offen))};
            for (const std::int32_t nr : nummern) {
                // Under the write lock: another workstation may have sold or
                // issued the item since the list was read.
                if (db().einzelwert(QStringLiteral("SELECT Count(*) ") + kVerkäuflich + QStringLiteral(" AND E.InventarNr = ?"),
                                    {Wert(artikel), Wert(nr)})
                        .alsGanzzahl() == 0)
                    throw Ablehnung{QStringLiteral("Das Gerät mit der Inventarnummer ") + nummerntext(nr) +
                                    QStringLiteral(" ist nicht mehr verfügbar!")};
                // The item keeps its one issue row, rewritten as sold to this
                // order. A sold item is not packed: it leaves the container it
                // was kept in, and its row names none.
                ausgabezeileSchreiben({auftrag, 0, artikel, 24, nr, 0, 1, BuchenderMitarbeiter, fahrzeug, abholer}, jetzt);
                db().ausführen(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = 0 WHERE InventarNr = ?"), {Wert(nr)});
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = false"),
                               {Wert(nr)});
            }
            // The sold items leave the stock count at once.
            aufbaufehler = data::BestandstabelleNeuAufbauen();
            if (!aufbaufehler) t.bestätigen();
        } catch (const Ablehnung& a) {
            dialogs::meldung(a.text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            Inventarnummernzeigen();
            return;
        } catch (const DbFehler& f) {
            // Nothing is sold: the panel stays open with the choice.
            buchungsfehler(f);
            return;
        }
        if (aufbaufehler) {
            data::BestandstabellenfehlerZeigen(*aufbaufehler);
            return;
        }
    }
    Grid1Aktuell();
    Frame16->hide();
    menuwach();
}

} // namespace warehouse
