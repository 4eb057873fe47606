// The issue booking of the goods-out window: the checks of an issue, then
// every write of it in one transaction.
#include "warehouse/ausgang/warenausgang.h"
#include "schema/fibu.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/charge.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/nachschlagen.h"
#include "data/wartung.h"
#include "data/zumiete.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace warehouse {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

using korrektur::kWächter;

namespace {

const QString kCR = QStringLiteral("\r");

long long anzahlVon(const QString& sql, const QList<Wert>& parameter)
{
    return db().einzelwert(sql, parameter).alsGanzzahl();
}

// The item (or another item of its numbered kit) has a row of this order already.
bool schonGezählt(std::int32_t inventarNr, std::int32_t kombi, std::int32_t auftrag)
{
    if (kombi > 0)
        return anzahlVon(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND LieferantID = 0 AND InventarNr IN "
                                        "(SELECT InventarNr FROM Einzelteile WHERE KombiID = ?)"),
                         {Wert(auftrag), Wert(kombi)}) > 0;
    return anzahlVon(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 AND AuftragID = ? "
                                    "AND Datum <> 0"),
                     {Wert(inventarNr), Wert(auftrag)}) > 0;
}

// The item is out on another order: that order's row, issued and not all back.
const QString kAndererAuftrag = QStringLiteral(
    "SELECT K.AuftragID, V.Datum, V.bisDatum, V.AdressenID FROM Kommissionen AS K INNER JOIN Verleihaufträge AS V "
    "ON V.AuftragNr = K.AuftragID WHERE K.InventarNr = ? AND K.LieferantID = 0 AND K.Datum > 0 AND K.AuftragID <> ? "
    "AND K.Anzahlzurück < K.Anzahl");

// The item was taken by another order than the one the user agreed to give
// it: the checks and the question run again.
struct NeuFragen {};

const QString kBedarfGeändert = QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.") + kCR +
                                QStringLiteral("Der Auftrag benötigt nur noch: ");
const QString kBestandGeändert = QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Material dieses Artikels ausgegeben.") + kCR +
                                 QStringLiteral("Verfügbar sind nur noch: ");

} // namespace

Bedarfsartikel bedarfsartikel(std::int32_t artikelID, std::int16_t herkunftID)
{
    if (herkunftID != 7) return {artikelID, herkunftID, 0};
    return {data::GetZugAngebotArtikelID(artikelID), static_cast<std::int16_t>(data::GetZugAngebotHerkunftID(artikelID)),
            data::GetZugAngebotAdressenID(artikelID)};
}

Lagerzahlen lagerzahlen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    Lagerzahlen z;
    if (herkunftID == 22) {
        z.verfügbar = static_cast<std::int16_t>(std::nearbyint(data::GetVerkaufsArtikelbestand(artikelID)));
        return z;
    }
    // The figure the container window packs against too.
    const data::Lagerzahlen d = data::lagerzahlen(artikelID, herkunftID, lieferantID);
    return Lagerzahlen{d.bestand, d.unterwegs, d.inContainern, d.verfügbar};
}

long long offenerBedarf(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    const long long bedarf =
        lieferantID > 0
            ? anzahlVon(QStringLiteral("SELECT Sum(L.Anzahl) FROM Ladeliste AS L INNER JOIN ZugAngebote AS Z ON Z.AngebotID = L.ArtikelID "
                                       "WHERE L.AuftragID = ? AND L.HerkunftID = 7 AND Z.ArtikelbezeichnungID = ? AND Z.HerkunftID = ? "
                                       "AND Z.AdressenID = ?"),
                        {Wert(auftrag), Wert(artikelID), Wert(static_cast<int>(herkunftID)), Wert(lieferantID)})
            : anzahlVon(QStringLiteral("SELECT Sum(Anzahl) FROM Ladeliste WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ?"),
                        {Wert(auftrag), Wert(artikelID), Wert(static_cast<int>(herkunftID))});
    return bedarf - anzahlVon(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                             "AND LieferantID = ?"),
                              {Wert(auftrag), Wert(artikelID), Wert(static_cast<int>(herkunftID)), Wert(lieferantID)});
}

void fahrzeugPrüfen(std::int32_t fahrzeug, std::int32_t auftrag)
{
    if (fahrzeug <= 0) return;
    const data::GehalteneZeile z{QStringLiteral("AuftragsFahrzeuge"), QStringLiteral("FahrzeugID"), fahrzeug,
                                 {{QStringLiteral("AuftragID"), Wert(auftrag)}}, QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden.")};
    if (!data::zeileVorhanden(db(), z)) throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, z.fehlt);
}

void ausgabezeileSchreiben(const Ausgabezeile& z, const QDateTime& jetzt)
{
    const bool gerät = z.inventarNr > 0 && z.lieferant == 0;
    auto km = gerät ? db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0"),
                                          {Wert(z.inventarNr)}, RecordsetArt::Dynaset)
                    : db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE ArtikelID = ? AND HerkunftID = ? "
                                                         "AND AuftragID = ? AND ContainerID = ? AND LieferantID = ? AND Personal = 0 "
                                                         "AND [zurück] = 0 AND InventarNr = 0"),
                                          {Wert(z.artikel), Wert(static_cast<int>(z.herkunft)), Wert(z.auftrag), Wert(z.container),
                                           Wert(z.lieferant)},
                                          RecordsetArt::Dynaset);
    if (km.eof()) {
        km.neu();
        km.setze(QStringLiteral("Anzahl"), Wert(gerät ? 1 : static_cast<int>(z.anzahl)));
        km.setze(QStringLiteral("gesperrt"), Wert(QStringLiteral("0")));
    } else {
        const long long bisher = km[QStringLiteral("Anzahl")].alsGanzzahl();
        km.bearbeiten();
        if (!gerät) km.setze(QStringLiteral("Anzahl"), Wert(bisher + z.anzahl));
    }
    km.setze(QStringLiteral("AuftragID"), Wert(z.auftrag));
    km.setze(QStringLiteral("ContainerID"), Wert(z.container));
    km.setze(QStringLiteral("ArtikelID"), Wert(z.artikel));
    km.setze(QStringLiteral("HerkunftID"), Wert(static_cast<int>(z.herkunft)));
    km.setze(QStringLiteral("InventarNr"), Wert(gerät ? z.inventarNr : 0));
    km.setze(QStringLiteral("Datum"), Wert(jetzt));
    km.setze(QStringLiteral("Personal1"), Wert(z.personal));
    km.setze(QStringLiteral("geladen"), Wert(0));
    km.setze(QStringLiteral("Personal"), Wert(0));
    km.setze(QStringLiteral("zurück"), Wert(0));
    km.setze(QStringLiteral("LieferantID"), Wert(z.lieferant));
    km.setze(QStringLiteral("FahrzeugID"), Wert(z.fahrzeug));
    km.setze(QStringLiteral("Anzahlzurück"), Wert(0));
    km.setze(QStringLiteral("AbholerID"), Wert(z.abholer));
    km.aktualisieren();
}

void ausgabebewegungSchreiben(const Ausgabezeile& z, const QDateTime& jetzt)
{
    db().ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                  "InventarNr, PersonalID, Warenausgang) VALUES (?, ?, ?, ?, ?, ?, ?, ?, true)"),
                   {Wert(z.auftrag), Wert(jetzt), Wert(z.artikel), Wert(static_cast<int>(z.herkunft)), Wert(z.lieferant),
                    Wert(static_cast<int>(z.anzahl)), Wert(z.inventarNr > 0 ? z.inventarNr : 0), Wert(z.personal)});
}

Warenausgang::Überverbindung::Überverbindung(platform::db::Verbindung* v, bool& schalter) : v_(v), schalter_(schalter)
{
    if (!v_) return;
    std::swap(core::zustand().Datenbank, *v_);
    schalter_ = true;
}

Warenausgang::Überverbindung::~Überverbindung()
{
    if (!v_) return;
    std::swap(core::zustand().Datenbank, *v_);
    schalter_ = false;
}

std::optional<platform::db::Verbindung> Warenausgang::jahresverbindung(std::int16_t herkunft)
{
    if (herkunft != 22) return std::nullopt;
    // A year's file made here starts with last year's stock, as made anywhere.
    auto v = schema::fibuVerbindung(QString::number(QDate::currentDate().year()), true);
    v.anhängen(db().datei(), QStringLiteral("haupt"));
    return v;
}

Buchungsergebnis Warenausgang::WarenAusgangBuchen(std::int32_t InventarNr, std::int32_t ArtikelID, std::int16_t HerkunftID,
                                                  std::int16_t& Anzahl, std::int32_t AuftragID, std::int32_t ContainerID,
                                                  std::int32_t LieferantID)
{
    if (Anzahl == 0) return Buchungsergebnis::nichts;
    (void)AuftragID;  // the current order is read at the moment it is needed
    Ausgabe a;
    a.inventarNr = InventarNr;
    a.artikel = ArtikelID;
    a.herkunft = HerkunftID;
    a.anzahl = Anzahl;
    a.container = ContainerID;
    a.lieferant = LieferantID;
    a.packziel = packzielHalten(ContainerID);  // every caller passes the packing target
    a.ausContainer = ausContainerNehmen_ && InventarNr > 0;
    // The item leaves its container with the issue: it no longer counts as packed.
    if (a.ausContainer) a.freierBestand = 1;
    for (;;) {
        const Buchungsergebnis geprüft = ausgabePrüfen(a);
        if (geprüft != Buchungsergebnis::gebucht) return geprüft;
        std::int16_t rest = 0;
        try {
            // Sale material: the whole booking runs over the yearly file's
            // connection with the main file attached, one transaction over
            // both files; their write locks are taken yearly file first, as
            // the goods receipt takes them.
            std::optional<platform::db::Verbindung> jahr = jahresverbindung(a.herkunft);
            const Überverbindung über(jahr ? &*jahr : nullptr, überJahresdatei_);
            platform::db::Transaktion t(db());
            rest = ausgabeSchreiben(a);
            // Sale material left the stock: the purchasing's shortage follows
            // it in the same transaction, from what that transaction sees.
            if (a.herkunft == 22 && überJahresdatei_) data::FehlbestandSchreiben(db(), a.artikel);
            ausgabeBestätigen(t);
        } catch (const NeuFragen&) {
            continue;  // booked elsewhere meanwhile: the checks and the question again
        } catch (const Ausgabeablehnung& f) {
            verkaufZurück();
            ausgabeAbgelehnt(f.text);
            return Buchungsergebnis::abgelehnt;
        } catch (const DbFehler& f) {
            verkaufZurück();
            buchungsfehler(f);
            menuwach();
            return Buchungsergebnis::abgelehnt;
        }
        Anzahl = rest;
        menuwach();
        Text1->clear();
        Text1->setFocus();
        return Buchungsergebnis::gebucht;
    }
}

void Warenausgang::ausgabeBestätigen(platform::db::Transaktion& t)
{
    try {
        t.bestätigen();
    } catch (const DbFehler&) {
        verkaufZurück();
        throw;
    }
    verkauf_.reset();
}

void Warenausgang::verkaufZurück()
{
    if (!verkauf_) return;
    const Verkaufsbuchung v = *verkauf_;
    verkauf_.reset();
    try {
        auto fibu = platform::db::Verbindung::öffnen(v.datei);
        fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ID > ? AND ArtikelID = ? AND Buchungstext = ?"),
                       {Wert(v.vorher), Wert(v.artikel), Wert(v.text)});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Warenausgang::scanMarkeSchreiben()
{
    if (scanMarke_.isEmpty()) return;
    // Rows marked already are left out: the scan of a labelled item writes nothing.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Barcodevergeben = True WHERE Zusatzcode = ? "
                                  "AND (Barcodevergeben = False OR Barcodevergeben Is Null)"),
                   {Wert(scanMarke_)});
}

void Warenausgang::ausgabeAbgelehnt(const QString& text)
{
    AchtungSound();
    dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
    // A packing target that moved is no longer chosen.
    if (packzielVerworfen_) {
        packzielVerworfen_ = false;
        Command29_Click();
    }
    Text1->clear();
    menuwach();
}

void Warenausgang::buchungsfehler(const DbFehler& f)
{
    if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The vehicle chosen is gone: nothing was booked, the list shows what is there now.
    dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
    List7Aktuell();
}

Buchungsergebnis Warenausgang::ausgabePrüfen(Ausgabe& a)
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    a.fahrzeug = gewählteId(List7);
    a.abholer = gewählteId(List8);
    a.kombi = 0;
    a.übernahme = false;
    a.abgebenderAuftrag = 0;
    try {
        // Maintenance: the rule of the rental article; an item of a numbered
        // kit has its own rental article, a kit counted by quantity none.
        std::int32_t regelArtikel = 0;
        if (a.herkunft < 22)
            regelArtikel = a.inventarNr > 0 ? data::GetArtikelIDausInventarNr(a.inventarNr) : (a.herkunft == 1 ? a.artikel : 0);
        if (regelArtikel > 0 && Wartungsprüfung > 0 && data::GetWartungsID(regelArtikel) > 0) {
            if (a.inventarNr == 0) {
                AchtungSound();
                dialogs::meldung(QStringLiteral("Für diesen Artikel ist ein Wartungs- und Prüfintervall festgelegt!") + kCR +
                                     QStringLiteral("Die Warenausgabe ist nur unter Angabe der Inventarnummerr zulässig!"),
                                 Knöpfe::ok, Symbol::ausruf, kWächter);
                menuwach();
                return Buchungsergebnis::abgelehnt;
            }
            // Due by the order's end as it stands now.
            const QDateTime stichtag(auftragsstand(auftrag).bis.date(), QTime(0, 0));
            if ((Wartungsprüfung == 1 || Wartungsprüfung == 2) && data::istWartungFällig(a.inventarNr, stichtag)) {
                AchtungSound();
                if (Wartungsprüfung == 2) {
                    Fehler(6);
                    return Buchungsergebnis::wächter;
                }
                const QString frage = QStringLiteral("Wartungs- und Prüfintervall ist abgelaufen!") + kCR + kCR + QStringLiteral("Ignorieren?");
                for (int i = 0; i < 2; ++i) {
                    if (dialogs::meldung(frage, Knöpfe::jaNein, Symbol::kritisch, QStringLiteral("Der Eingabewächter!")) != Knopf::ja) {
                        Fehler(6);
                        return Buchungsergebnis::wächter;
                    }
                }
            }
        }

        if (a.inventarNr > 0) {
            a.kombi = data::GetKombiIDausInventarNr2(a.inventarNr);
            if (schonGezählt(a.inventarNr, a.kombi, auftrag)) {
                AchtungSound();
                dialogs::meldung(QStringLiteral("Dieses Gerät ist bereits erfasst und gezählt !"), Knöpfe::ok, Symbol::ausruf, kWächter);
                Text1->clear();
                Text1->setFocus();
                return Buchungsergebnis::abgelehnt;
            }
        }

        // Demand: what the demand grid shows of the article, kind and supplier.
        const std::optional<long long> offen = rasterbedarf(*Grid1, a.artikel, a.herkunft, a.lieferant);
        wächterfall_ = {a.artikel, a.herkunft, a.lieferant, 0, 0, a.anzahl, Text1->text()};
        // A correction frees what the order has issued of the article, so
        // its line may have left the grid: the order's figure then.
        if (!offen && a.freierBedarf > 0) {
            GebuchterBedarf = static_cast<std::int16_t>(
                std::clamp(offenerBedarf(auftrag, a.artikel, a.herkunft, a.lieferant) + a.freierBedarf, -32768LL, 32767LL));
        } else if (!offen) {
            AchtungSound();
            Fehler(5);
            Text1->clear();
            return Buchungsergebnis::wächter;
        } else {
            GebuchterBedarf = static_cast<std::int16_t>(std::clamp(*offen + a.freierBedarf, -32768LL, 32767LL));
        }
        wächterfall_.bedarf = GebuchterBedarf;
        if (a.anzahl > GebuchterBedarf) {
            AchtungSound();
            EingegebeneAnzahl = a.anzahl;
            Fehler(3);
            return Buchungsergebnis::wächter;
        }

        // Stock.
        if (a.herkunft <= 22) {
            const Lagerzahlen z = lagerzahlen(a.artikel, a.herkunft, a.lieferant);
            if (a.herkunft < 22) {
                BestandInsgesamt = z.bestand;
                MengeUnterwegs = z.unterwegs;
                MengeInContainern = z.inContainern;
            }
            MengeVerfügbar = static_cast<std::int16_t>(z.verfügbar + a.freierBestand);
            wächterfall_.verfügbar = MengeVerfügbar;
            if (a.anzahl > MengeVerfügbar) {
                AchtungSound();
                Fehler(0);
                return Buchungsergebnis::wächter;
            }
        }

        if (a.inventarNr > 0) {
            if (!a.ausContainer &&
                anzahlVon(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false AND LieferantID = 0"),
                          {Wert(a.inventarNr)}) > 0) {
                AchtungSound();
                Fehler(2);
                return Buchungsergebnis::wächter;
            }
            auto rs = db().öffneRecordset(kAndererAuftrag, {Wert(a.inventarNr), Wert(auftrag)});
            if (!rs.eof()) {
                const std::int32_t anderer = static_cast<std::int32_t>(rs[QStringLiteral("AuftragID")].alsGanzzahl());
                const QString text = QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer: ") + zahl(anderer) + kCR +
                                     QStringLiteral("vom: ") + rs[QStringLiteral("Datum")].alsDatum().toString(QStringLiteral("dd.MM.yyyy")) +
                                     QStringLiteral(" bis zum: ") +
                                     rs[QStringLiteral("bisDatum")].alsDatum().toString(QStringLiteral("dd.MM.yyyy")) + kCR +
                                     QStringLiteral("Kunde: ") +
                                     data::GetSuchname(static_cast<std::int32_t>(rs[QStringLiteral("AdressenID")].alsGanzzahl())) + kCR +
                                     QStringLiteral("Artikel von diesem Auftrag übernehmen?");
                rs.schließen();
                AchtungSound();
                if (dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) return Buchungsergebnis::abgelehnt;
                a.übernahme = true;
                a.abgebenderAuftrag = anderer;
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return Buchungsergebnis::abgelehnt;
    }
    return Buchungsergebnis::gebucht;
}

void Warenausgang::inContainerPacken(const Ausgabe& a, const QDateTime& jetzt)
{
    // Onto the container's live row of the same article, kind, supplier and
    // item, or into a row of its own.
    const std::int32_t nr = a.inventarNr > 0 ? a.inventarNr : 0;
    if (data::inhaltHinzufügen(db(), data::Inhaltszeile{a.container, a.artikel, a.herkunft, nr, a.anzahl, BuchenderMitarbeiter, a.lieferant, jetzt}) == 0)
        throw DbFehler(platform::db::fehlernummer::FeldZuKlein, QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!"));
}

void Warenausgang::lagerorteSetzen(const Ausgabe& a, std::int32_t auftrag, std::int16_t rest)
{
    // "Auftrag " and the order's number. Places that begin with that word
    // are out already; any other place, "A-Regal" or "Außenlager" too, is in
    // the house.
    const QString ort = QStringLiteral("Auftrag ") + QString::number(auftrag);
    auto wandern = [&](const QString& sql, std::int32_t id) {
        auto rs = db().öffneRecordset(sql, {Wert(id)}, RecordsetArt::Dynaset);
        for (int n = 0; n < rest && !rs.eof(); rs.nächsterDatensatz()) {
            if (rs[QStringLiteral("Lagerort")].alsText().startsWith(QStringLiteral("Auftrag "))) continue;
            rs.bearbeiten();
            rs.setze(QStringLiteral("Lagerort"), Wert(ort));
            rs.aktualisieren();
            ++n;
        }
    };
    if (a.herkunft == 1 && a.inventarNr > 0) {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE InventarNr = ?"), {Wert(ort), Wert(a.inventarNr)});
    } else if (a.herkunft == 1) {
        wandern(QStringLiteral("SELECT * FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = false"), a.artikel);
    } else if (a.herkunft == 2 && a.kombi > 0) {
        db().ausführen(QStringLiteral("UPDATE Kombinationen SET Lagerort = ? WHERE KombiID = ?"), {Wert(ort), Wert(a.kombi)});
    } else if (a.herkunft == 2) {
        wandern(QStringLiteral("SELECT * FROM Kombinationen WHERE KombiArtikelID = ? AND gelöscht = false"), a.artikel);
    }
}

std::int16_t Warenausgang::ausgabeSchreiben(const Ausgabe& a)
{
    const std::int32_t auftrag = auftrag_.AuftragNr;
    const QDateTime jetzt = QDateTime::currentDateTime();
    std::int16_t rest = a.anzahl;

    // What the questions allowed is checked again under the write lock:
    // another workstation may have booked the item, issued the article or
    // deleted the vehicle meanwhile.
    if (a.inventarNr > 0) {
        if (schonGezählt(a.inventarNr, a.kombi, auftrag)) throw Ausgabeablehnung{QStringLiteral("Dieses Gerät ist bereits erfasst und gezählt !")};
        // Taken over from another order than the one the user agreed to: asked again.
        auto rs = db().öffneRecordset(kAndererAuftrag, {Wert(a.inventarNr), Wert(auftrag)});
        if (!rs.eof() && (!a.übernahme || rs[QStringLiteral("AuftragID")].alsGanzzahl() != a.abgebenderAuftrag)) throw NeuFragen{};
    }
    // The item as it was chosen: still in the stock and of this article. A
    // written-off item's row may have been given to a new item meanwhile.
    if (a.inventarNr > 0 && a.lieferant == 0) {
        const QString sql =
            a.herkunft == 2 ? QStringLiteral("SELECT Count(*) FROM Einzelteile AS E INNER JOIN Kombinationen AS K ON K.KombiID = E.KombiID "
                                             "WHERE E.InventarNr = ? AND E.gelöscht = False AND K.KombiArtikelID = ?")
                            : QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND gelöscht = False AND ArtikelbezeichnungID = ?");
        if (anzahlVon(sql, {Wert(a.inventarNr), Wert(a.artikel)}) == 0) throw Ausgabeablehnung{QStringLiteral("Das Gerät ist nicht mehr vorhanden.")};
    }
    fahrzeugPrüfen(a.fahrzeug, auftrag);
    // A row of a system: its position is still the order's own.
    if (systemposition_ > 0 && !data::zeileVorhanden(db(), systemposition(systemposition_, auftrag))) throw Ausgabeablehnung{kSystemFehlt};
    // The packing target: still that case, still where it was when chosen.
    if (a.packziel) {
        if (const auto ablehnung = packzielPrüfen(a.container)) {
            packzielVerworfen_ = true;
            throw Ausgabeablehnung{*ablehnung};
        }
    }
    if (a.ausContainer)
        db().ausführen(QStringLiteral("DELETE FROM Containerinhalt WHERE InventarNr = ? AND LieferantID = 0"), {Wert(a.inventarNr)});
    const long long bedarf = offenerBedarf(auftrag, a.artikel, a.herkunft, a.lieferant);
    if (a.anzahl > bedarf) throw Ausgabeablehnung{kBedarfGeändert + zahl(std::max(0LL, bedarf))};
    if (a.herkunft <= 22) {
        // Over the yearly file's connection the ledger is read in this transaction.
        const std::int16_t verfügbar =
            a.herkunft == 22 && überJahresdatei_
                ? static_cast<std::int16_t>(std::nearbyint(data::GetVerkaufsArtikelbestand(db(), a.artikel)))
                : lagerzahlen(a.artikel, a.herkunft, a.lieferant).verfügbar;
        if (a.anzahl > verfügbar) throw Ausgabeablehnung{kBestandGeändert + zahl(std::max<std::int16_t>(0, verfügbar))};
    }

    if (a.übernahme) {
        // The item leaves the order it was taken from: that order's open movement is closed.
        auto mf = db().öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE InventarNr = ? AND Nz(LieferantID, 0) = 0 AND AuftragID = ? "
                                                     "AND Warenausgang = true"),
                                      {Wert(a.inventarNr), Wert(a.abgebenderAuftrag)}, RecordsetArt::Dynaset);
        if (!mf.eof()) {
            mf.bearbeiten();
            mf.setze(QStringLiteral("Warenausgang"), Wert(false));
            mf.aktualisieren();
        }
    }

    if (a.inventarNr > 0) scanMarkeSchreiben();

    const Ausgabezeile zeile{auftrag,     a.container, a.artikel, a.herkunft,           a.inventarNr,
                             a.lieferant, a.anzahl,    BuchenderMitarbeiter, a.fahrzeug, a.abholer};
    ausgabezeileSchreiben(zeile, jetzt);
    ausgabebewegungSchreiben(zeile, jetzt);

    // Sub-hired stock: the supplier's free rows go to the order.
    if (a.lieferant > 0) {
        rest = zugemieteteZuordnen(auftrag, a.artikel, a.herkunft, a.lieferant, rest);
        if (rest > 0)
            throw Ausgabeablehnung{QStringLiteral("Vom Lieferanten ") + data::GetSuchname(a.lieferant) +
                                   QStringLiteral(" sind nicht genügend freie Artikel dieser Art zugemietet!")};
    }

    // Sold material leaves with the customer: the row names the packing
    // target, the case's contents do not list it (as a sold item leaves its
    // case), so the case never takes it out again.
    if (a.container > 0 && a.herkunft != 22 && a.herkunft != 24) inContainerPacken(a, jetzt);

    // Sale material: withdrawn from the current year's stock ledger. Booked
    // over the yearly file's connection (WarenAusgangBuchen), it is part of
    // this transaction, and the caller writes the shortage figure in it;
    // otherwise the yearly file commits on its own (the withdrawal writes the
    // figure in this transaction) and the withdrawal's rows, those above the
    // highest row of now, are taken back when this transaction goes back
    // (verkaufZurück).
    if (a.herkunft == 22) {
        double menge = a.anzahl;
        if (überJahresdatei_) {
            data::ChargenAusbuchen(db(), menge, 0, 0, 0, a.artikel, QString::number(auftrag), BuchenderMitarbeiter);
        } else {
            auto fibu = platform::db::Verbindung::öffnen(schema::fibuDatei(QString::number(QDate::currentDate().year())));
            if (!verkauf_)
                verkauf_ = Verkaufsbuchung{fibu.datei(), a.artikel, QString::number(auftrag),
                                           fibu.einzelwert(QStringLiteral("SELECT Max(ID) FROM Artikelkonten")).alsGanzzahl()};
            data::ChargenAusbuchen(menge, 0, 0, 0, a.artikel, QString::number(auftrag), BuchenderMitarbeiter);
        }
        rest = static_cast<std::int16_t>(std::lround(menge));
    }

    lagerorteSetzen(a, auftrag, rest);
    inLadelisteSperren(a.artikel, a.herkunft, a.lieferant);

    return rest;
}

std::int32_t gewählteId(const QListWidget* liste) { return static_cast<std::int32_t>(platform::controls::markierteId(liste)); }

std::int16_t zugemieteteZuordnen(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID,
                                 std::int16_t menge, long long zuerst)
{
    auto zb = db().öffneRecordset(QStringLiteral("SELECT ID, Anzahl, PersonalID, Datum FROM ZugemBestand WHERE ArtikelID = ? "
                                                 "AND LieferantID = ? AND HerkunftID = ? AND AuftragID = 0 AND gelöscht = false"),
                                  {Wert(artikelID), Wert(lieferantID), Wert(static_cast<int>(herkunftID))});
    struct Frei {
        long long id, anzahl;
        Wert personal, datum;
    };
    QList<Frei> frei;
    for (; !zb.eof(); zb.nächsterDatensatz()) {
        Frei r{zb[QStringLiteral("ID")].alsGanzzahl(), zb[QStringLiteral("Anzahl")].alsGanzzahl(), zb[QStringLiteral("PersonalID")],
               zb[QStringLiteral("Datum")]};
        if (zuerst > 0 && r.id == zuerst)
            frei.prepend(r);
        else
            frei.append(r);
    }
    zb.schließen();
    std::int16_t rest = menge;
    for (const Frei& r : frei) {
        if (rest <= 0) break;
        if (r.anzahl > rest) {
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET Anzahl = ?, AuftragID = ? WHERE ID = ?"),
                           {Wert(static_cast<int>(rest)), Wert(auftrag), Wert(r.id)});
            db().ausführen(QStringLiteral("INSERT INTO ZugemBestand (AuftragID, PersonalID, LieferantID, ArtikelID, HerkunftID, "
                                          "Anzahl, Datum, gelöscht) VALUES (0, ?, ?, ?, ?, ?, ?, false)"),
                           {r.personal, Wert(lieferantID), Wert(artikelID), Wert(static_cast<int>(herkunftID)), Wert(r.anzahl - rest),
                            r.datum});
            rest = 0;
        } else {
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = ? WHERE ID = ?"), {Wert(auftrag), Wert(r.id)});
            rest = static_cast<std::int16_t>(rest - r.anzahl);
        }
    }
    return rest;
}

void Warenausgang::inLadelisteSperren(std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t LieferantID)
{
    ladelisteMarkieren(auftrag_.AuftragNr, ArtikelID, HerkunftID, LieferantID, true);
}

void ladelisteMarkieren(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant, bool ausgegeben)
{
    const QString setzen = ausgegeben ? QStringLiteral("UPDATE Ladeliste SET Ausgegeben = true WHERE AuftragID = ? ")
                                      : QStringLiteral("UPDATE Ladeliste SET Ausgegeben = false WHERE AuftragID = ? ");
    // Sub-hired material stands in the loading list as the supplier's
    // offers, every offer of the supplier for the article alike.
    if (lieferant != 0)
        db().ausführen(setzen + QStringLiteral("AND HerkunftID = 7 AND ArtikelID IN (SELECT AngebotID FROM ZugAngebote "
                                               "WHERE ArtikelbezeichnungID = ? AND HerkunftID = ? AND AdressenID = ?)"),
                       {Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
    else
        db().ausführen(setzen + QStringLiteral("AND ArtikelID = ? AND HerkunftID = ?"),
                       {Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft))});
}

} // namespace warehouse
