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

long long ganzzahl(const QString& text)
{
    const double d = data::GetZahlwert(text);
    if (!std::isfinite(d)) return 0;
    return std::llround(std::clamp(d, -1e15, 1e15));
}

bool istÜberschrift(const ctl::Gitter& gitter, int zeile, int spalte)
{
    return gitter.hintergrund(zeile, spalte) == kGrau;
}

void inLadelisteFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    ladelisteMarkieren(auftrag, artikel, herkunft, lieferant, false);
}

Verkaufsentnahme::Verkaufsentnahme(std::int32_t artikel, std::int32_t auftrag)
    : artikel_(artikel), auftrag_(auftrag), text_(QString::number(auftrag))
{
}

void Verkaufsentnahme::jahreLesen()
{
    QList<int> jahre{QDate::currentDate().year()};
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT Year(Datum) AS Jahr FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? "
                                                 "AND HerkunftID = 22 AND Warenausgang = true"),
                                  {Wert(auftrag_), Wert(artikel_)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const int jahr = static_cast<int>(rs.feld(0).alsGanzzahl());
        if (jahr > 0 && !jahre.contains(jahr)) jahre << jahr;
    }
    dateien_.clear();
    for (int jahr : jahre) {
        Jahresdatei d;
        d.pfad = schema::fibuDatei(QString::number(jahr));
        dateien_ << d;
    }
}

void Verkaufsentnahme::zurücknehmen(platform::db::Verbindung* laufend)
{
    if (dateien_.isEmpty()) jahreLesen();
    for (Jahresdatei& d : dateien_) {
        if (!QFileInfo::exists(d.pfad)) continue;
        if (laufend && QFileInfo(laufend->datei()).absoluteFilePath() == QFileInfo(d.pfad).absoluteFilePath()) {
            laufend->ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"), {Wert(artikel_), Wert(text_)});
            continue;
        }
        auto fibu = platform::db::Verbindung::öffnen(d.pfad);
        platform::db::Transaktion t(fibu);
        d.spalten.clear();
        d.zeilen.clear();
        {
            auto rs = fibu.öffneRecordset(QStringLiteral("SELECT * FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ? ORDER BY ID"),
                                          {Wert(artikel_), Wert(text_)});
            for (int i = 0; i < rs.feldAnzahl(); ++i) d.spalten << rs.feldName(i);
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                QList<Wert> zeile;
                for (int i = 0; i < rs.feldAnzahl(); ++i) zeile << rs.feld(i);
                d.zeilen << zeile;
            }
        }
        fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ArtikelID = ? AND Buchungstext = ?"), {Wert(artikel_), Wert(text_)});
        d.höchsteID = fibu.einzelwert(QStringLiteral("SELECT Max(ID) FROM Artikelkonten")).alsGanzzahl();
        t.bestätigen();
        d.zurückgenommen = true;
    }
}

void Verkaufsentnahme::wiederherstellen()
{
    for (Jahresdatei& d : dateien_) {
        if (!d.zurückgenommen) continue;
        try {
            auto fibu = platform::db::Verbindung::öffnen(d.pfad);
            platform::db::Transaktion t(fibu);
            fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ID > ? AND ArtikelID = ? AND Buchungstext = ?"),
                           {Wert(d.höchsteID), Wert(artikel_), Wert(text_)});
            QStringList namen, platz;
            for (const QString& s : d.spalten) {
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

std::int32_t auftragNr() { return core::aktuellerAuftrag().AuftragNr; }

std::int32_t eintragsnummer(const QListWidgetItem* e) { return e ? static_cast<std::int32_t>(data::GetZahlwert(e->text())) : 0; }

} // namespace

void Warenausgang::zurück(const Rücknahme& was)
{
    QString wo = QStringLiteral(" WHERE AuftragID = ?");
    QList<Wert> werte{Wert(auftragNr())};
    auto und = [&](const char* feld, const auto& wert) {
        if (!wert) return;
        wo += QStringLiteral(" AND ") + QString::fromLatin1(feld) + QStringLiteral(" = ?");
        werte << Wert(static_cast<long long>(*wert));
    };
    und("ArtikelID", was.ArtikelID);
    und("HerkunftID", was.HerkunftID);
    und("LieferantID", was.LieferantID);
    und("InventarNr", was.InventarNr);
    db().ausführen(QStringLiteral("DELETE FROM Materialfluss") + wo, werte);
    db().ausführen(QStringLiteral("DELETE FROM Kommissionen") + wo, werte);
}

// --- the issued grid ------------------------------------------------------------------

void Warenausgang::Grid3_Click()
{
    const int z = Grid3->zeile();
    if (z < 2 || z >= Grid3->zeilen() || korrektur::istÜberschrift(*Grid3, z, std::max(0, Grid3->spalte()))) return;
    Korrekturmodus = true;
    menutod();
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
    if (e && e->isSelected()) List1_DblClick();
}

void Warenausgang::Command10_Click()
{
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
    // The item leaves the container; its issue rows stay.
    try {
        db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0"), {Wert(nr)});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The same line again while its surplus lasts; a line that is gone
    // closes the panel (the line moved up into its place is another article).
    const int zeile = Grid4->zeile();
    const QString schlüssel = Grid4->text(zeile, 1) + Grid4->text(zeile, 2) + Grid4->text(zeile, 3);
    ContainerTabelle(AktuellerContainerID);
    for (int r = 2; r < Grid4->zeilen(); ++r) {
        if (Grid4->text(r, 1) + Grid4->text(r, 2) + Grid4->text(r, 3) != schlüssel) continue;
        Grid4->setzeZeile(r);
        Grid4_Click();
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
    ausContainerNehmen_ = true;
    const Buchungsergebnis e =
        WarenAusgangBuchen(nr, data::GetArtikelOderKombiArtikelID(nr), data::GetEinzelteilHerkunftID(nr), eins, auftrag, ZielContainerID, 0);
    ausContainerNehmen_ = false;
    Grid1Aktuell();
    if (e == Buchungsergebnis::wächter) return;  // the guard panel shows why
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
    if (dialogs::meldung(QStringLiteral("Container mit gesamten Inhalt zurück?"), Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) {
        Frame3->hide();
        menuwach();
        return;
    }
    try {
        Transaktion t(db());
        const QList<Wert> auftragWert{Wert(auftrag)};
        db().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ?"), {Wert(auftrag), Wert(AktuellerContainerID)});
        QList<Packstück> inhalt;
        {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID FROM Containerinhalt "
                                                         "WHERE ContainerID = ? AND gelöscht = false"),
                                          {Wert(AktuellerContainerID)});
            for (; !rs.eof(); rs.nächsterDatensatz())
                inhalt.append({static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), static_cast<std::int16_t>(rs.feld(1).alsGanzzahl()),
                               static_cast<std::int16_t>(rs.feld(2).alsGanzzahl()), static_cast<std::int32_t>(rs.feld(3).alsGanzzahl()),
                               static_cast<std::int32_t>(rs.feld(4).alsGanzzahl())});
        }
        for (const Packstück& gepackt : inhalt) {
            if (gepackt.lieferant <= 0 && gepackt.inventarNr > 0) {
                db().ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND InventarNr = ? AND Nz(LieferantID, 0) = 0"), {Wert(auftrag), Wert(gepackt.inventarNr)});
                db().ausführen(QStringLiteral("UPDATE Einzelteile SET AuftragNr = 0 WHERE InventarNr = ? AND AuftragNr = ?"),
                               {Wert(gepackt.inventarNr), Wert(auftrag)});
                continue;
            }
            // Sub-hired contents: the stock row they were packed from is free again.
            const Packstück i = wofürGepackt(gepackt);
            if (i.lieferant > 0 && i.inventarNr > 0)
                db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 0 WHERE ID = ? AND AuftragID = ?"),
                               {Wert(i.inventarNr), Wert(auftrag)});
            // By count: the order's movement rows of the article, lowered
            // until the contents' quantity is undone; a rest is dropped.
            auto mf = db().öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                         "AND LieferantID = ? AND Anzahl > 0"),
                                          {Wert(auftrag), Wert(i.artikel), Wert(static_cast<int>(i.herkunft)), Wert(i.lieferant)}, RecordsetArt::Dynaset);
            long long rest = i.anzahl;
            for (; rest >= 1 && !mf.eof(); mf.nächsterDatensatz()) {
                const long long a = mf[QStringLiteral("Anzahl")].alsGanzzahl();
                mf.bearbeiten();
                mf.setze(QStringLiteral("Anzahl"), Wert(a <= rest ? 0LL : a - rest));
                mf.aktualisieren();
                rest = a <= rest ? rest - a : 0;
            }
        }
        db().ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND Anzahl = 0"), auftragWert);
        const std::int32_t koffer = data::GetContainerInventarNr(AktuellerContainerID);
        db().ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND InventarNr = ? AND Nz(LieferantID, 0) = 0"), {Wert(auftrag), Wert(koffer)});
        db().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE AuftragID = ? AND InventarNr = ? AND LieferantID = 0"), {Wert(auftrag), Wert(koffer)});
        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ? AND AuftragID = ?"),
                       {Wert(AktuellerContainerID), Wert(auftrag)});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Frame3->hide();
    Grid1Aktuell();
    menuwach();
    Text1->setFocus();
}

void Warenausgang::gerätZurück(std::int32_t nr)
{
    const std::int32_t auftrag = auftragNr();
    // Any other item: out of every container and back from this order. An
    // item sold out of the rental stock goes back to its rental article (the
    // panel's article) and into the stock count again.
    const bool verkauft = korrektur::ganzzahl(Label67->text()) == 24;
    const std::int32_t mietartikel = static_cast<std::int32_t>(korrektur::ganzzahl(Label65->text()));
    std::optional<DbFehler> aufbaufehler;
    try {
        Transaktion t(db());
        db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE InventarNr = ? AND LieferantID = 0"), {Wert(nr)});
        Rücknahme was;
        was.InventarNr = nr;
        was.LieferantID = 0;
        zurück(was);
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET AuftragNr = 0 WHERE InventarNr = ? AND AuftragNr = ?"), {Wert(nr), Wert(auftrag)});
        if (verkauft && mietartikel > 0) {
            db().ausführen(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = ? WHERE InventarNr = ? AND ArtikelbezeichnungID = 0"),
                           {Wert(mietartikel), Wert(nr)});
            aufbaufehler = data::BestandstabelleNeuAufbauen();
        }
        // The item never left: still recorded as out on this order, it goes
        // back to its article's place where the article has exactly one,
        // else to "unbekannt" (-1). The place it had before the issue is not
        // kept anywhere.
        auto orte = db().öffneRecordset(
            QStringLiteral("SELECT Count(*), Min(LagerID) FROM ArtkelLager WHERE gelöscht = False AND HerkunftID = 1 AND LagerID > 0 "
                           "AND ArtikelID = (SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?)"),
            {Wert(nr)});
        const long long platz = orte.feld(0).alsGanzzahl() == 1 ? orte.feld(1).alsGanzzahl() : -1;
        orte.schließen();
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE InventarNr = ? AND Lagerort = ?"),
                       {Wert(QString::number(platz)), Wert(nr), Wert(QStringLiteral("Auftrag ") + QString::number(auftrag))});
        if (!aufbaufehler) t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (aufbaufehler) {
        data::BestandstabellenfehlerZeigen(*aufbaufehler);
        return;
    }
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
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
    const std::int16_t herkunft = data::GetEinzelteilHerkunftID(nr);
    // One unit back from the article issued by count from own stock.
    QString meldung;
    try {
        Transaktion t(db());
        const QList<Wert> schlüssel{Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft))};
        auto km = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                     "AND InventarNr = 0 AND LieferantID = 0 AND Anzahl > 0"),
                                      schlüssel, RecordsetArt::Dynaset);
        if (km.eof()) {
            AchtungSound();
            meldung = QStringLiteral("Artikel nicht enthalten");
        } else {
            const long long a = km[QStringLiteral("Anzahl")].alsGanzzahl();
            km.bearbeiten();
            km.setze(QStringLiteral("Anzahl"), Wert(a - 1));
            km.aktualisieren();
            km.schließen();
            auto mf = db().öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                         "AND InventarNr = 0 AND LieferantID = 0 AND Anzahl > 0"),
                                          schlüssel, RecordsetArt::Dynaset);
            if (mf.eof()) {
                meldung = QStringLiteral("Unerklärlicher Fehler");
            } else {
                const long long m = mf[QStringLiteral("Anzahl")].alsGanzzahl();
                mf.bearbeiten();
                mf.setze(QStringLiteral("Anzahl"), Wert(m - 1));
                mf.aktualisieren();
                mf.schließen();
                db().ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND Anzahl = 0"), {Wert(auftrag)});
                t.bestätigen();
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!meldung.isEmpty()) dialogs::meldung(meldung, Knöpfe::ok, Symbol::ausruf, kWächter);
    data::TextMarkieren(Text5);
}

// --- "&Alle zurück an Lager" ------------------------------------------------------------

void Warenausgang::Command7_Click()
{
    const std::int32_t auftrag = auftragNr();
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    korrektur::Verkaufsentnahme entnahme(artikel, auftrag);
    try {
        Transaktion t(db());
        const QList<Wert> schlüssel{Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)};
        if (lieferant > 0)
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 0 WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                          "AND LieferantID = ?"),
                           schlüssel);
        if (herkunft == 22) entnahme.jahreLesen();
        // The containers the material was packed into when it was issued.
        QList<long long> container;
        {
            // A container issued whole stays out with its contents: nothing
            // is unpacked from it.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT ContainerID FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                                         "AND HerkunftID = ? AND LieferantID = ? AND ContainerID > 0 AND ContainerID NOT IN "
                                                         "(SELECT ContainerID FROM Container WHERE AuftragID = ?)"),
                                          {Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant), Wert(auftrag)});
            for (; !rs.eof(); rs.nächsterDatensatz()) container << rs.feld(0).alsGanzzahl();
        }
        Rücknahme was;
        was.ArtikelID = artikel;
        was.HerkunftID = herkunft;
        was.LieferantID = lieferant;
        zurück(was);
        for (long long c : container)
            db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                          "AND LieferantID = ? AND gelöscht = false"),
                           {Wert(c), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
        korrektur::inLadelisteFreigeben(auftrag, artikel, herkunft, lieferant);
        if (herkunft == 22) entnahme.zurücknehmen();
        try {
            t.bestätigen();
        } catch (const DbFehler&) {
            entnahme.wiederherstellen();
            throw;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Command2_Click();
}

} // namespace warehouse
