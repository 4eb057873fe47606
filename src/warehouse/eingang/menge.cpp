// Goods in by count and all at once: the click on a row of material still
// out with the frames it opens (count, container choice, pick list), the
// booking of a count, "Alles zurück", and the writes these share with the
// other ways back (movement, sub-hired stock).
#include "warehouse/eingang/wareneingang.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace warehouse {

using namespace eingang;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

namespace eingang {

void bewegungAnhängen(std::int32_t auftrag, const QDateTime& datum, std::int32_t artikel, std::int16_t herkunft,
                      std::int32_t lieferant, long long anzahl, std::int32_t inventarNr, std::int32_t personal)
{
    db().ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                  "InventarNr, PersonalID, Warenausgang) VALUES (?, ?, ?, ?, ?, ?, ?, ?, false)"),
                   {Wert(auftrag), Wert(datum), Wert(artikel), Wert(herkunft), Wert(lieferant), Wert(anzahl), Wert(inventarNr),
                    Wert(personal)});
}

void nichtMehrAusgegeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    const QString sql = QStringLiteral("UPDATE Ladeliste SET Ausgegeben = false WHERE AuftragID = ? AND (Ausgegeben <> false OR Ausgegeben Is Null) ");
    // Goods out marks a sub-hire position under the supplier's offers (kind
    // 7), whichever of them the position stands under, deleted ones too.
    if (lieferant > 0)
        db().ausführen(sql + QStringLiteral("AND HerkunftID = 7 AND ArtikelID IN (SELECT AngebotID FROM ZugAngebote "
                                            "WHERE ArtikelbezeichnungID = ? AND HerkunftID = ? AND AdressenID = ?)"),
                       {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant)});
    else
        db().ausführen(sql + QStringLiteral("AND ArtikelID = ? AND HerkunftID = ?"), {Wert(auftrag), Wert(artikel), Wert(herkunft)});
}

void ausgegebenNachziehen(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant,
                          std::int32_t container)
{
    const Wert rest = db().einzelwert(QStringLiteral("SELECT Sum(Anzahl) - Sum(Nz(Anzahlzurück, 0)) FROM Kommissionen WHERE AuftragID = ? "
                                                     "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? AND ContainerID = ?"),
                                     {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant), Wert(container)});
    if (!rest.istNull() && rest.alsGanzzahl() < 1) nichtMehrAusgegeben(auftrag, artikel, herkunft, lieferant);
}

void containerDaheim(std::int32_t auftrag, std::int32_t container)
{
    if (container <= 0) return;
    // Sold material (kinds 22 and 24) does not come back and keeps nothing out.
    const Wert draußen = db().einzelwert(QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ? "
                                                        "AND Anzahl > Nz(Anzahlzurück, 0) AND ") + QLatin1String(kNichtVerkauft),
                                         {Wert(auftrag), Wert(container)});
    if (!draußen.istNull()) return;
    // Out on this order, and nothing of the order in it is out any more.
    // Another order it went out on since keeps it.
    const data::GehalteneZeile c{QStringLiteral("Container"), QStringLiteral("ContainerID"), container,
                                 {{QStringLiteral("AuftragID"), Wert(auftrag)}}};
    QList<Wert> werte{Wert(0)};
    werte << data::identitätswerte(c);
    if (db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ") + data::identität(c), werte) == 0) return;
    // The sale material the order bought with the case stayed with the
    // customer. Older bookings listed it in the case's contents as well:
    // there it is no more, so that the case's next issue does not sell it again.
    auto verkauft = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Sum(Anzahl - Nz(Anzahlzurück, 0)) FROM Kommissionen WHERE AuftragID = ? "
                                                       "AND ContainerID = ? AND HerkunftID = 22 GROUP BY ArtikelID"),
                                        {Wert(auftrag), Wert(container)});
    for (; !verkauft.eof(); verkauft.nächsterDatensatz()) {
        long long rest = verkauft.feld(1).alsGanzzahl();
        auto inhalt = db().öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = 22 "
                                                         "AND gelöscht = false ORDER BY ContainerInhaltID"),
                                          {Wert(container), verkauft.feld(0)}, RecordsetArt::Dynaset);
        for (; rest > 0 && !inhalt.eof(); inhalt.nächsterDatensatz()) {
            const long long a = inhalt[QStringLiteral("Anzahl")].alsGanzzahl();
            inhalt.bearbeiten();
            inhalt.setze(QStringLiteral("Anzahl"), Wert(std::max(0LL, a - rest)));
            if (a <= rest) inhalt.setze(QStringLiteral("gelöscht"), Wert(true));
            inhalt.aktualisieren();
            rest -= std::min(a, rest);
        }
    }
}

void zugemietetesFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    if (lieferant <= 0 || auftrag == 0) return;
    const long long draußen =
        db().einzelwert(QStringLiteral("SELECT Sum(Anzahl) - Sum(Nz(Anzahlzurück, 0)) FROM Kommissionen WHERE AuftragID = ? "
                                       "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ?"),
                        {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant)})
            .alsGanzzahl();
    struct Zeile {
        long long id, anzahl;
    };
    QList<Zeile> zeilen;
    long long zugeteilt = 0;
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, Anzahl FROM ZugemBestand WHERE AuftragID = ? AND LieferantID = ? "
                                                     "AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = false"),
                                      {Wert(auftrag), Wert(lieferant), Wert(artikel), Wert(herkunft)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            zeilen.append({rs.feld(0).alsGanzzahl(), rs.feld(1).alsGanzzahl()});
            zugeteilt += zeilen.last().anzahl;
        }
    }
    long long frei = zugeteilt - std::max(0LL, draußen);
    for (const Zeile& z : zeilen) {
        if (frei <= 0) break;
        // Read a moment ago in this transaction: still the order's delivery.
        const data::GehalteneZeile zeile{QStringLiteral("ZugemBestand"), QStringLiteral("ID"), z.id,
                                         {{QStringLiteral("AuftragID"), Wert(auftrag)}, {QStringLiteral("LieferantID"), Wert(lieferant)},
                                          {QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("HerkunftID"), Wert(herkunft)}},
                                         QStringLiteral("Der zugemietete Bestand ist nicht mehr vorhanden.")};
        if (z.anzahl <= frei) {
            data::zeileÄndern(db(), zeile, {{QStringLiteral("AuftragID"), Wert(0)}});
            frei -= z.anzahl;
            continue;
        }
        // Part of the row is back: that part becomes a free row of its own.
        data::zeileÄndern(db(), zeile, {{QStringLiteral("Anzahl"), Wert(z.anzahl - frei)}});
        db().ausführen(QStringLiteral("INSERT INTO ZugemBestand (AuftragID, PersonalID, LieferantID, ArtikelID, HerkunftID, Anzahl, "
                                      "Datum, gelöscht) SELECT 0, PersonalID, LieferantID, ArtikelID, HerkunftID, ?, Datum, false "
                                      "FROM ZugemBestand WHERE ID = ?"),
                       {Wert(frei), Wert(z.id)});
        frei = 0;
    }
}

} // namespace eingang

namespace {

long long zahlAus(const QString& text) { return text.trimmed().toLongLong(); }

// The whole number at the start of a text; 0 when it begins with none.
long long führendeZahl(const QString& text)
{
    static const QRegularExpression anfang(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = anfang.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const long long n = m.captured(1).toLongLong(&ok);
    return ok ? n : 100000;  // too many digits: larger than any quantity
}

} // namespace

// --- a click on material still out ---------------------------------------------------------------------

void Wareneingang::Grid3_Click(int zeile, int spalte)
{
    if (zeile < 2 || zeile >= Grid3->zeilen()) return;
    if (Grid3->hintergrund(zeile, spalte) == kGrau || Grid3->text(zeile, 2).trimmed().isEmpty()) return;
    // Material sold at goods out (a sale article, an item of the rental
    // stock sold) does not come back.
    if (istVerkauft(zahlAus(Grid3->text(zeile, 3)))) {
        dialogs::meldung(kVerkauftKommtNichtZurück, Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    menutod();
    Grid3->setzeZeile(zeile);
    data::ZeileMarkieren(*Grid3);
    Grid3->horizontalScrollBar()->setValue(0);  // the quantities stay in view
    Text2->setText(QString::number(zahlAus(Grid3->text(zeile, 0))));
    Label6->setText(Grid3->text(zeile, 1));
    const auto artikel = static_cast<std::int32_t>(zahlAus(Grid3->text(zeile, 2)));
    const auto herkunft = static_cast<std::int16_t>(zahlAus(Grid3->text(zeile, 3)));
    const auto lieferant = static_cast<std::int32_t>(zahlAus(Grid3->text(zeile, 4)));
    Label8->setText(QString::number(artikel));
    Label10->setText(QString::number(herkunft));
    Label11->setText(QString::number(lieferant));
    const std::int32_t auftrag = auftragVon(*this);

    QList<std::int32_t> container;
    int zeilen = 0;
    bool pflicht = false;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, ContainerID, Anzahl - Nz(Anzahlzurück, 0) FROM Kommissionen "
                                                     "WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ?"),
                                      {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            ++zeilen;
            // A container that came back packed keeps its rows: only one
            // with material still out is asked about.
            const auto c = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            if (c > 0 && rs.feld(2).alsGanzzahl() > 0 && !container.contains(c)) container.append(c);
        }
        // Sub-hired material has no items of ours: it always comes back by count.
        if (zeilen > 0 && container.isEmpty() && lieferant == 0) pflicht = data::istBarcodeErforderlich(artikel, herkunft);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    if (zeilen == 0) {
        menuwach();
        return;
    }
    if (container.size() == 1) {
        Containerannahme(container.first());
        return;
    }
    if (container.size() > 1) {
        List1->clear();
        for (std::int32_t c : container) List1->addItem(ctl::eintrag(data::GetContainername(c), c));
        AchtungSound();
        data::RahmenZentrieren(Frame4, this);
        Label19->setText(Label3->text());
        Text4->clear();
        Command5->setEnabled(false);
        setzeAbbruchknopf(Command6);
        List1->setCurrentRow(-1);
        return;
    }
    if (pflicht) {
        List2->clear();
        dialogs::meldung(QStringLiteral("Artikel muss mit Angabe des Barcodes zurückgebucht werden"), Knöpfe::ok, Symbol::ausruf, kWächter);
        try {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                                         "AND HerkunftID = ? AND LieferantID = 0 AND InventarNr > 0"),
                                          {Wert(auftrag), Wert(artikel), Wert(herkunft)});
            for (; !rs.eof(); rs.nächsterDatensatz()) List2->addItem(QString::number(rs.feld(0).alsGanzzahl()));
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        data::RahmenZentrieren(Frame6, this);
        Text5->clear();
        Text5->setFocus();
        menuwach();
        return;
    }
    data::RahmenZentrieren(Frame1, this);
    setzeAbbruchknopf(Command1);
    setzeStandardknopf(Command2);
    Text2->setFocus();
    data::TextMarkieren(Text2);
}

// --- the count --------------------------------------------------------------------------------------------

void Wareneingang::Command2_Click()
{
    if (!Frame1->isVisible()) return;  // booked once: Enter in the box and the default button lead here alike
    Frame1->hide();
    const long long n = führendeZahl(Text2->text());
    if (n < 1 || n > 32767) {
        dialogs::meldung(n < 1 ? QStringLiteral("Anzahl = 0 macht keinen Sinn!")
                               : QStringLiteral("Die Anzahl ist zu groß!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        menuwach();
        barcodeboxBereit();
        return;
    }
    const std::int32_t auftrag = auftragVon(*this);
    const auto artikel = static_cast<std::int32_t>(Label8->text().toLongLong());
    const auto herkunft = static_cast<std::int16_t>(Label10->text().toLongLong());
    const auto lieferant = static_cast<std::int32_t>(Label11->text().toLongLong());
    const QDateTime jetzt = QDateTime::currentDateTime();
    if (istVerkauft(herkunft)) {
        // Sold at goods out: nothing of it comes back here.
        menuwach();
        barcodeboxBereit();
        return;
    }
    try {
        platform::db::Transaktion t(db());
        // The rows take what they still have out, one after the other; a
        // larger count is reduced to that.
        long long offen = n;
        long long genommen = 0;
        QList<std::int32_t> behälter;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                                     "AND HerkunftID = ? AND LieferantID = ?"),
                                      {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant)}, RecordsetArt::Dynaset);
        for (; !rs.eof() && offen >= 1; rs.nächsterDatensatz()) {
            const long long zurück = rs[QStringLiteral("Anzahlzurück")].alsGanzzahl();
            const long long rest = rs[QStringLiteral("Anzahl")].alsGanzzahl() - zurück;
            if (rest <= 0) continue;
            const long long jetztZurück = std::min(offen, rest);
            behälter.append(static_cast<std::int32_t>(rs[QStringLiteral("ContainerID")].alsGanzzahl()));
            rs.bearbeiten();
            rs.setze(QStringLiteral("ContainerID"), Wert(0));
            rs.setze(QStringLiteral("Anzahlzurück"), Wert(zurück + jetztZurück));
            rs.setze(QStringLiteral("geladen"), Wert(jetzt.date()));
            rs.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
            rs.aktualisieren();
            offen -= jetztZurück;
            genommen += jetztZurück;
        }
        rs.schließen();
        if (genommen > 0) {
            // The counted returns of the order's article, kind and supplier add up in one movement.
            auto mf = db().öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE AuftragID = ? AND InventarNr = 0 "
                                                         "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? "
                                                         "AND Warenausgang = false"),
                                          {Wert(auftrag), Wert(artikel), Wert(herkunft), Wert(lieferant)}, RecordsetArt::Dynaset);
            if (mf.eof()) {
                mf.schließen();
                bewegungAnhängen(auftrag, jetzt, artikel, herkunft, lieferant, genommen, 0, BearbeiterID);
            } else {
                const long long bisher = mf[QStringLiteral("Anzahl")].alsGanzzahl();
                mf.bearbeiten();
                mf.setze(QStringLiteral("Anzahl"), Wert(bisher + genommen));
                mf.aktualisieren();
            }
            zugemietetesFreigeben(auftrag, artikel, herkunft, lieferant);
            for (std::int32_t c : behälter) containerDaheim(auftrag, c);
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    menuwach();
    barcodeboxBereit();
    Grid1Aktuell();
}

void Wareneingang::Command1_Click()
{
    Frame1->hide();
    menuwach();
    barcodeboxBereit();
}

// --- container choice and pick frame --------------------------------------------------------------------

void Wareneingang::List1_Click()
{
    if (!List1->currentItem() || !List1->currentItem()->isSelected()) return;
    Command5->setEnabled(true);
    setzeStandardknopf(Command5);
}

void Wareneingang::Command5_Click()
{
    const QListWidgetItem* e = List1->currentItem();
    if (!e) return;
    const auto id = static_cast<std::int32_t>(ctl::idAus(e->text()));
    Frame4->hide();
    Containerannahme(id);
}

void Wareneingang::Command6_Click()
{
    Frame4->hide();
    menuwach();
    barcodeboxBereit();
}

void Wareneingang::List2_Click()
{
    const QListWidgetItem* e = List2->currentItem();
    if (!e) return;
    // The scan finds the item by the barcode it carries.
    Text5->setText(data::GetZusatzcode2(static_cast<std::int32_t>(e->text().toLongLong())));
}

void Wareneingang::Command7_Click()
{
    const QString code = Text5->text();
    // The frame closes first: a panel or dialog that the scan opens stays.
    Command10_Click();
    Text1->setText(code);
    if (Text1->isEnabled()) Text1->setFocus();
    scannen(code);
}

void Wareneingang::Command10_Click()
{
    Frame6->hide();
    menuwach();
}

// --- everything back ----------------------------------------------------------------------------------------

void Wareneingang::Command11_Click()
{
    const std::int32_t auftrag = auftragVon(*this);
    const QDateTime jetzt = QDateTime::currentDateTime();
    try {
        platform::db::Transaktion t(db());
        // Every row still out is completed; each group of alike rows logs
        // one movement of what came back now.
        using Schlüssel = std::tuple<long long, long long, long long, long long, long long>;  // container, article, kind, supplier, item
        QMap<Schlüssel, long long> gruppen;
        QList<Schlüssel> reihenfolge;
        // Material sold at goods out (sale articles, items of the rental
        // stock sold) does not come back.
        struct Nachtrag {
            Schlüssel schlüssel;
            long long anzahl;
            Wert datum, ausgeber, fahrzeug, abholer;
        };
        QList<Nachtrag> nachzutragen;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE AuftragID = ? AND Anzahl > Nz(Anzahlzurück, 0) "
                                                     "AND ") + QLatin1String(kNichtVerkauft),
                                      {Wert(auftrag)}, RecordsetArt::Dynaset);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long anzahl = rs[QStringLiteral("Anzahl")].alsGanzzahl();
            const long long zurück = rs[QStringLiteral("Anzahlzurück")].alsGanzzahl();
            const Schlüssel s{rs[QStringLiteral("ContainerID")].alsGanzzahl(), rs[QStringLiteral("ArtikelID")].alsGanzzahl(),
                              rs[QStringLiteral("HerkunftID")].alsGanzzahl(), rs[QStringLiteral("LieferantID")].alsGanzzahl(),
                              rs[QStringLiteral("InventarNr")].alsGanzzahl()};
            if (!gruppen.contains(s)) reihenfolge.append(s);
            gruppen[s] += anzahl - zurück;
            if (zurück > 0) {
                // Part of it came back before: that return keeps its row, its
                // returning person and its confirmation, for what it took; the
                // rest is issued and back on a row of its own, nobody named,
                // not yet confirmed. Each row's own figures stay whole.
                nachzutragen.append({s, anzahl - zurück, rs[QStringLiteral("Datum")], rs[QStringLiteral("Personal1")],
                                     rs[QStringLiteral("FahrzeugID")], rs[QStringLiteral("AbholerID")]});
                rs.bearbeiten();
                rs.setze(QStringLiteral("Anzahl"), Wert(zurück));
                rs.aktualisieren();
                continue;
            }
            rs.bearbeiten();
            rs.setze(QStringLiteral("Anzahlzurück"), Wert(anzahl));
            rs.setze(QStringLiteral("zurück"), Wert(jetzt));
            rs.setze(QStringLiteral("geladen"), Wert(jetzt));
            rs.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
            rs.setze(QStringLiteral("RücklieferID"), Wert(0));
            rs.setze(QStringLiteral("Rückgabebestätigt"), Wert(0));
            rs.aktualisieren();
        }
        rs.schließen();
        for (const Nachtrag& n : nachzutragen) {
            const auto [container, artikel, herkunft, lieferant, inventarNr] = n.schlüssel;
            db().ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, Anzahl, ArtikelID, HerkunftID, InventarNr, gesperrt, "
                                          "Datum, Personal1, geladen, Personal, [zurück], LieferantID, FahrzeugID, Anzahlzurück, AbholerID, "
                                          "RücklieferID, Rückgabebestätigt) VALUES (?, ?, ?, ?, ?, ?, '0', ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                           {Wert(auftrag), Wert(container), Wert(n.anzahl), Wert(artikel), Wert(herkunft), Wert(inventarNr), n.datum, n.ausgeber,
                            Wert(jetzt), Wert(BearbeiterID), Wert(jetzt), Wert(lieferant), n.fahrzeug, Wert(n.anzahl), n.abholer});
        }
        for (const Schlüssel& s : reihenfolge) {
            const auto [container, artikel, herkunft, lieferant, inventarNr] = s;
            bewegungAnhängen(auftrag, jetzt, static_cast<std::int32_t>(artikel), static_cast<std::int16_t>(herkunft),
                             static_cast<std::int32_t>(lieferant), gruppen.value(s), static_cast<std::int32_t>(inventarNr), BearbeiterID);
            zugemietetesFreigeben(auftrag, static_cast<std::int32_t>(artikel), static_cast<std::int16_t>(herkunft),
                                  static_cast<std::int32_t>(lieferant));
            containerDaheim(auftrag, static_cast<std::int32_t>(container));
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid1Aktuell();
}

} // namespace warehouse
