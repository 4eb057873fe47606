// Taking issued material back at goods out: the one writer behind every way
// back (the correction, an item or a container taken back in the take-back
// panel, its barcode box, the surplus panel's barcode box and "&Alle zurück
// an Lager"), and the transaction it runs in.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/bestand.h"
#include "data/charge.h"
#include "data/container.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <set>
#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace warehouse {

using platform::db::RecordsetArt;
using platform::db::Transaktion;
using platform::db::Verbindung;

namespace {

const QString kVerkaufsmaterialGeändert =
    QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen Verkaufsmaterial in diesen Container gepackt. Bitte noch einmal versuchen.");

// One row's part taken back.
struct Teil {
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t lieferant = 0;
    std::int32_t inventarNr = 0;
    std::int32_t container = 0;
    long long anzahl = 0;
};

// The rows of the condition: what came back stays, the rest of each row is
// undone, at most `menge` in all. Sale material is taken back only over the
// yearly file, where its withdrawals go back in the same transaction.
QList<Teil> zeilenZurücknehmen(Verbindung& v, const QString& wo, const QList<Wert>& werte, long long menge, bool überJahresdatei,
                               Rücknahmeergebnis& ergebnis)
{
    QList<Teil> teile;
    auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE ") + wo + QStringLiteral(" AND Anzahl > Nz(Anzahlzurück, 0)"), werte,
                               RecordsetArt::Dynaset);
    for (; menge > 0 && !rs.eof(); rs.nächsterDatensatz()) {
        const long long anzahl = rs[QStringLiteral("Anzahl")].alsGanzzahl();
        const long long zurückgekommen = rs[QStringLiteral("Anzahlzurück")].alsGanzzahl();
        Teil t{static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl()),
               static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl()),
               static_cast<std::int32_t>(rs[QStringLiteral("LieferantID")].alsGanzzahl()),
               static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl()),
               static_cast<std::int32_t>(rs[QStringLiteral("ContainerID")].alsGanzzahl()), std::min(menge, anzahl - zurückgekommen)};
        if (t.herkunft == 22 && !überJahresdatei) throw Ausgabeablehnung{kVerkaufsmaterialGeändert};
        if (zurückgekommen == 0 && t.anzahl == anzahl) {
            rs.löschen();
        } else {
            rs.bearbeiten();
            rs.setze(QStringLiteral("Anzahl"), Wert(anzahl - t.anzahl));
            rs.aktualisieren();
        }
        menge -= t.anzahl;
        ergebnis.menge += t.anzahl;
        teile << t;
    }
    return teile;
}

// The sale ledger's years of each sale article taken back, read from the
// issue movements before they are lowered.
void verkaufsjahreLesen(const QList<Teil>& teile, std::int32_t auftrag, Rücknahmeergebnis& ergebnis)
{
    for (const Teil& t : teile) {
        if (t.herkunft != 22 || ergebnis.verkaufsartikel.contains(t.artikel)) continue;
        ergebnis.verkaufsartikel << t.artikel;
        korrektur::Verkaufsentnahme e(t.artikel, auftrag);
        e.jahreLesen();
        ergebnis.entnahmen << e;
    }
}

// The part's issue movements, the latest first, lowered by what was undone.
void bewegungenSenken(Verbindung& v, std::int32_t auftrag, const Teil& t)
{
    auto mf = v.öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                              "AND Nz(LieferantID, 0) = ? AND InventarNr = ? AND Warenausgang = true AND Anzahl > 0 "
                                              "ORDER BY Datum DESC"),
                               {Wert(auftrag), Wert(t.artikel), Wert(static_cast<int>(t.herkunft)), Wert(t.lieferant),
                                Wert(t.lieferant > 0 ? 0 : t.inventarNr)},
                               RecordsetArt::Dynaset);
    long long rest = t.anzahl;
    for (; rest > 0 && !mf.eof(); mf.nächsterDatensatz()) {
        const long long a = mf[QStringLiteral("Anzahl")].alsGanzzahl();
        mf.bearbeiten();
        mf.setze(QStringLiteral("Anzahl"), Wert(std::max(0LL, a - rest)));
        mf.aktualisieren();
        rest -= std::min(a, rest);
    }
}

// The part out of the container it went out in; a container out on the order
// as a whole keeps its contents unless `ganzAusgegebenAuspacken`.
void auspacken(Verbindung& v, std::int32_t auftrag, const Teil& t, bool ganzAusgegebenAuspacken)
{
    if (t.container <= 0) return;
    if (!ganzAusgegebenAuspacken) {
        const auto ort = data::containerOrt(t.container);
        if (ort && ort->auftrag == auftrag) return;
    }
    if (t.inventarNr > 0 && t.lieferant == 0) {
        v.ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true WHERE ContainerID = ? AND InventarNr = ? AND LieferantID = 0 "
                                   "AND gelöscht = false"),
                    {Wert(t.container), Wert(t.inventarNr)});
    } else {
        auto ci = v.öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                  "AND LieferantID = ? AND InventarNr = 0 AND gelöscht = false ORDER BY ContainerInhaltID"),
                                   {Wert(t.container), Wert(t.artikel), Wert(static_cast<int>(t.herkunft)), Wert(t.lieferant)},
                                   RecordsetArt::Dynaset);
        korrektur::zeilenVerringern(ci, t.anzahl);  // what the rows no longer hold was unpacked already
    }
}

// An item of our own: no longer out on the order. Sold out of the rental
// stock, it belongs to its rental article again.
void gerätFreigeben(Verbindung& v, std::int32_t auftrag, const Teil& t, Rücknahmeergebnis& ergebnis)
{
    v.ausführen(QStringLiteral("UPDATE Einzelteile SET AuftragNr = 0 WHERE InventarNr = ? AND AuftragNr = ?"), {Wert(t.inventarNr), Wert(auftrag)});
    if (t.herkunft == 24) {
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = ? WHERE InventarNr = ? AND ArtikelbezeichnungID = 0"),
                    {Wert(t.artikel), Wert(t.inventarNr)});
        ergebnis.bestandNeu = true;
    }
}

// Still recorded as out on this order, the item goes back to its article's
// place where the article has exactly one, else to "unbekannt" (-1). The
// place it had before the issue is not kept anywhere.
void platzZurück(Verbindung& v, std::int32_t auftrag, const Teil& t)
{
    auto orte = v.öffneRecordset(
        QStringLiteral("SELECT Count(*), Min(LagerID) FROM ArtkelLager WHERE gelöscht = False AND HerkunftID = 1 AND LagerID > 0 "
                       "AND ArtikelID = (SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?)"),
        {Wert(t.inventarNr)});
    const long long platz = orte.feld(0).alsGanzzahl() == 1 ? orte.feld(1).alsGanzzahl() : -1;
    orte.schließen();
    v.ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE InventarNr = ? AND Lagerort = ?"),
                {Wert(QString::number(platz)), Wert(t.inventarNr), Wert(QStringLiteral("Auftrag ") + QString::number(auftrag))});
}

using Art = std::tuple<std::int32_t, std::int16_t, std::int32_t>;

// Per article, kind and supplier taken back: sub-hired stock the order holds
// beyond what is still out is free again; with nothing of it out any more,
// the loading list no longer counts it as issued.
void artenNachziehen(Verbindung& v, std::int32_t auftrag, const std::set<Art>& arten)
{
    for (const auto& [artikel, herkunft, lieferant] : arten) {
        eingang::zugemietetesFreigeben(auftrag, artikel, herkunft, lieferant);
        if (v.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                        "AND LieferantID = ? AND Anzahl > Nz(Anzahlzurück, 0)"),
                         {Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)})
                .alsGanzzahl() == 0)
            ladelisteMarkieren(auftrag, artikel, herkunft, lieferant, false);
    }
}

// Sale material: the order's withdrawals go back to the batches, and what
// stays issued is withdrawn anew.
void verkaufsbuchNachziehen(Verbindung& v, std::int32_t auftrag, Rücknahmeergebnis& ergebnis, std::int32_t mitarbeiter)
{
    for (int i = 0; i < ergebnis.entnahmen.size(); ++i) {
        const std::int32_t artikel = ergebnis.verkaufsartikel.at(i);
        ergebnis.entnahmen[i].zurücknehmen(&v);
        double bleibt = static_cast<double>(
            v.einzelwert(QStringLiteral("SELECT Sum(Anzahl) - Sum(Nz(Anzahlzurück, 0)) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                        "AND HerkunftID = 22"),
                         {Wert(auftrag), Wert(artikel)})
                .alsGanzzahl());
        if (bleibt > 0) data::ChargenAusbuchen(v, bleibt, 0, 0, 0, artikel, QString::number(auftrag), mitarbeiter);
    }
}

} // namespace

void Warenausgang::zurück(const Rücknahme& was, Rücknahmeergebnis& ergebnis)
{
    Verbindung& v = db();
    const std::int32_t auftrag = auftrag_.AuftragNr;
    QString wo = QStringLiteral("AuftragID = ?");
    QList<Wert> werte{Wert(auftrag)};
    auto und = [&](const char* feld, const auto& wert) {
        if (!wert) return;
        wo += QStringLiteral(" AND ") + QString::fromLatin1(feld) + QStringLiteral(" = ?");
        werte << Wert(static_cast<long long>(*wert));
    };
    und("ArtikelID", was.ArtikelID);
    und("HerkunftID", was.HerkunftID);
    und("LieferantID", was.LieferantID);
    und("InventarNr", was.InventarNr);
    und("ContainerID", was.ContainerID);

    const QList<Teil> teile = zeilenZurücknehmen(v, wo, werte, was.Menge ? *was.Menge : std::numeric_limits<long long>::max(),
                                                 überJahresdatei_, ergebnis);
    verkaufsjahreLesen(teile, auftrag, ergebnis);
    std::set<Art> arten;
    for (const Teil& t : teile) {
        arten.insert({t.artikel, t.herkunft, t.lieferant});
        bewegungenSenken(v, auftrag, t);
        auspacken(v, auftrag, t, was.ganzAusgegebenAuspacken);
        if (t.inventarNr <= 0 || t.lieferant != 0) continue;
        gerätFreigeben(v, auftrag, t, ergebnis);
        platzZurück(v, auftrag, t);
    }
    v.ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND Anzahl = 0"), {Wert(auftrag)});
    artenNachziehen(v, auftrag, arten);
    verkaufsbuchNachziehen(v, auftrag, ergebnis, BuchenderMitarbeiter);
}

bool Warenausgang::zurückBuchen(bool verkaufsmaterial, const std::function<void(Rücknahmeergebnis&)>& schreiben)
{
    Rücknahmeergebnis e;
    std::optional<DbFehler> aufbaufehler;
    bool gebucht = false;
    try {
        // Sale material: one transaction over the current year's file and the
        // main file (the yearly file's write lock first).
        std::optional<platform::db::Verbindung> jahr = verkaufsmaterial ? jahresverbindung(22) : std::nullopt;
        {
            const Überverbindung über(jahr ? &*jahr : nullptr, überJahresdatei_);
            Transaktion t(db());
            schreiben(e);
            // Sale material: the shortage follows the stock in the same
            // transaction (only over the yearly file does a take-back hold any).
            if (jahr)
                for (const std::int32_t artikel : e.verkaufsartikel) data::FehlbestandSchreiben(db(), artikel);
            // The stock table lives in the main file: over the yearly file's
            // connection it is rebuilt after the commit.
            if (e.bestandNeu && !jahr) aufbaufehler = data::BestandstabelleNeuAufbauen();
            if (!aufbaufehler) {
                try {
                    t.bestätigen();
                } catch (const DbFehler&) {
                    for (auto& x : e.entnahmen) x.wiederherstellen();
                    throw;
                }
                gebucht = true;
            }
        }
        if (!gebucht) for (auto& x : e.entnahmen) x.wiederherstellen();
        if (gebucht && e.bestandNeu && jahr) aufbaufehler = data::BestandstabelleNeuAufbauen();
    } catch (const Ausgabeablehnung& f) {
        for (auto& x : e.entnahmen) x.wiederherstellen();
        ausgabeAbgelehnt(f.text);
        return false;
    } catch (const DbFehler& f) {
        for (auto& x : e.entnahmen) x.wiederherstellen();
        dialogs::fehlerMelden(f);
        return false;
    }
    if (aufbaufehler) data::BestandstabellenfehlerZeigen(*aufbaufehler);
    return gebucht;
}

} // namespace warehouse
