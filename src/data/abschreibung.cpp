#include "data/abschreibung.h"

#include "data/barcode.h"
#include "data/geloeschte_zeilen.h"
#include "data/links.h"
#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QDate>
#include <QDateTime>

namespace data {

using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
namespace dlg = platform::dialogs;

namespace {

using lesen::db;

constexpr int kArtLeihartikel = 1;

std::function<void(std::int32_t)>& löschinfoAnzeige()
{
    static std::function<void(std::int32_t)> anzeige;
    return anzeige;
}

// True when the stock count table counts the item: usable, not written off,
// in no kit, and of this workstation's branch (the rule of the query Bestand1).
bool imBestandGezählt(std::int32_t inventarNr)
{
    return db()
               .einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? "
                                          "AND Einsetzbar = True AND gelöscht = False "
                                          "AND (KombiID = 0 OR isnull(KombiID)) AND Niederlassung = ?"),
                           {inventarNr, core::zustand().StandortID})
               .alsGanzzahl()
           > 0;
}

// Marks the item in every open stocktaking.
void inOffenenInventurenMarkieren(std::int32_t inventarNr, bool gelöscht)
{
    db().ausführen(
        QStringLiteral("UPDATE Inventur SET gelöscht = ? WHERE InventarNr = ? "
                       "AND InventurID IN (SELECT ID FROM Inventuren WHERE bearbeitbar = True)"),
        {gelöscht, inventarNr});
}

// The item written off or marked: still in the stock and of the article it
// was shown for. An item written off meanwhile, or its number given to an
// item of another article, is not written (and no stock count changes).
GehalteneZeile gehaltenesEinzelteil(std::int32_t inventarNr, std::int32_t artikelID)
{
    return {QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), inventarNr,
            {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)}}, QStringLiteral("Das Gerät ist nicht mehr vorhanden.")};
}

// Changes the article's stock count in place, so that changes made on two
// workstations at the same time both count.
void bestandÄndern(std::int32_t artikelID, int um)
{
    db().ausführen(
        QStringLiteral("UPDATE Bestand SET Anzahl = Anzahl + ? WHERE ArtikelID = ? AND HerkunftID = ?"),
        {um, artikelID, kArtLeihartikel});
}

} // namespace

bool EinzelteilLöschen(std::int32_t inventarNr, std::int32_t artikelID)
{
    const Linklöschung links = LinksLöschenFragen(inventarNr, 14);
    auto& v = db();
    try {
        Transaktion t(v);
        LinksLöschenMarkieren(links);
        const bool gezählt = imBestandGezählt(inventarNr);
        zeileLöschen(v, gehaltenesEinzelteil(inventarNr, artikelID));
        inOffenenInventurenMarkieren(inventarNr, true);
        if (gezählt) bestandÄndern(artikelID, -1);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    LinkdateienLöschen(links);

    if (löschinfoAnzeige()) löschinfoAnzeige()(inventarNr);
    return true;
}

bool EinzelteilNichtEinsetzbar(std::int32_t inventarNr, std::int32_t artikelID)
{
    auto& v = db();
    try {
        Transaktion t(v);
        const bool gezählt = imBestandGezählt(inventarNr);
        zeileÄndern(v, gehaltenesEinzelteil(inventarNr, artikelID), {{QStringLiteral("Einsetzbar"), Wert(false)}});
        if (gezählt) bestandÄndern(artikelID, -1);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    return true;
}

bool EinzelteilReaktivieren(std::int32_t inventarNr, std::int32_t artikelID)
{
    auto& v = db();
    try {
        Transaktion t(v);
        const bool vorher = imBestandGezählt(inventarNr);
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = False WHERE InventarNr = ?"), {inventarNr});
        v.ausführen(QStringLiteral("UPDATE Einzelteile SET Löschinfo = '0' WHERE InventarNr = ?"), {inventarNr});
        inOffenenInventurenMarkieren(inventarNr, false);
        if (!vorher && imBestandGezählt(inventarNr)) bestandÄndern(artikelID, 1);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    return true;
}

bool istEinzelteilGelöscht(std::int32_t inventarNr)
{
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT gelöscht FROM Einzelteile WHERE InventarNr = ?"), {inventarNr});
    if (rs.eof()) return false;
    return lesen::jaNein(rs.feld(0));
}

bool EinzelteilZurückbuchen(std::int32_t inventarNr, std::int32_t personalID, std::int32_t auftragNr)
{
    auto& v = db();
    const QDateTime jetzt = QDateTime::currentDateTime();
    try {
        // The article is resolved first: it may ask the user, which no open transaction waits for.
        const long artikel = GetArtikelOderKombiArtikelID(inventarNr);
        const short art = GetEinzelteilHerkunftID(inventarNr);
        Transaktion t(v);
        // The own item's row: a sub-hired row whose stock row id is the same
        // number is another piece, still at the customer. Booked back
        // meanwhile elsewhere, there is nothing left to book or log.
        const int geändert = v.ausführen(QStringLiteral("UPDATE Kommissionen SET geladen = ?, Personal = ?, Anzahlzurück = 1 "
                                                        "WHERE AuftragID = ? AND InventarNr = ? AND Nz(LieferantID, 0) = 0 "
                                                        "AND Anzahlzurück = 0"),
                                         {jetzt, personalID, auftragNr, inventarNr});
        if (geändert > 0)
            v.ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, "
                                        "LieferantID, Anzahl, InventarNr, PersonalID, Warenausgang) "
                                        "VALUES (?, ?, ?, ?, 0, 1, ?, ?, False)"),
                         {auftragNr, jetzt, artikel, art, inventarNr, personalID});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        return false;
    }
    return true;
}

std::int16_t GetStationsreihenfolge(std::int32_t stationID)
{
    if (stationID == 0) return 0;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"),
                                              {stationID});
    return static_cast<std::int16_t>(lesen::zahl(rs.feld(0)));
}

QList<std::pair<QString, QString>> Artikellöschhindernisse(std::int32_t artikelID)
{
    auto& v = db();
    auto gefunden = [&](const QString& sql) {
        return v.einzelwert(sql, {artikelID}).alsGanzzahl() > 0;
    };
    const QString achtung = QStringLiteral("Achtung");
    QList<std::pair<QString, QString>> hindernisse;

    if (gefunden(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = False")))
        hindernisse.append({QStringLiteral("Löschen ist nicht möglich!\nIm Bestand wird auf diesen Artikel verwiesen!"), achtung});
    if (gefunden(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 1")))
        hindernisse.append({QStringLiteral("Löschen ist nicht möglich!\n"
                                           "In der Materialreservierung wird auf diesen Artikel verwiesen!"),
                            achtung});
    if (gefunden(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE ArtikelID = ? AND HerkunftID = 1")))
        hindernisse.append({QStringLiteral("Löschen ist nicht möglich!\n"
                                           "In der Sytemzusammenstellung wird auf diesen Artikel verwiesen!"),
                            achtung});
    if (gefunden(QStringLiteral("SELECT Count(*) FROM ZugAngebote WHERE ArtikelbezeichnungID = ? "
                                "AND HerkunftID = 1 AND gelöscht = False")))
        hindernisse.append({QStringLiteral("Das Löschen dieses Artikels ist nicht zulässig\n"
                                           "solange Angebote zu diesem Artikel zugeordnet sind !\n"
                                           "Löschen Sie zuerst alle Angebote zu diesem Artikel !"),
                            QStringLiteral("Eingabekontrolle")});
    return hindernisse;
}

void ArtikellöschhindernisseZeigen(const QList<std::pair<QString, QString>>& hindernisse)
{
    for (const auto& [text, titel] : hindernisse)
        dlg::meldung(text, dlg::Knöpfe::ok, dlg::Symbol::ausruf, titel);
}

bool istArtikellöschenzulässig(std::int32_t artikelID)
{
    const QList<std::pair<QString, QString>> hindernisse = Artikellöschhindernisse(artikelID);
    ArtikellöschhindernisseZeigen(hindernisse);
    return hindernisse.isEmpty();
}

void setzeLöschinfoAnzeige(std::function<void(std::int32_t inventarNr)> anzeige)
{
    löschinfoAnzeige() = std::move(anzeige);
}

void BarcodevergebenSetzen(const QString& barcode)
{
    try {
        // Rows marked already are left out: the scan of a labelled item writes nothing.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Barcodevergeben = True WHERE Zusatzcode = ? "
                                      "AND (Barcodevergeben = False OR Barcodevergeben Is Null)"),
                       {barcode});
    } catch (const DbFehler&) {
        // Passed over: the mark only says that a label exists, and a scan must not stop at it.
    }
}

} // namespace data
