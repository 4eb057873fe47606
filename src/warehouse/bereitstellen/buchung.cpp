// The staging check and the staging booking of the staging window, and the
// undo of a staged entry. A booking is one transaction: the check again,
// the staged entry, the move from the source place to the staging place (-2)
// and the container's contents.
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/barcode.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/nachschlagen.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDateTime>
#include <QLineEdit>
#include <algorithm>

namespace warehouse {


namespace {

using containerbereich::kWächter;

// The barcode's item, or another item of its numbered kit, is staged for the order.
bool schonBereitgestellt(const QString& barcode, std::int32_t auftrag)
{
    const std::int32_t nr = data::GetInventarNrausBarcode(barcode);
    if (nr == 0) return false;
    const std::int32_t kombi = data::GetKombiIDausInventarNr2(nr);
    if (kombi > 0)
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False "
                                              "AND Barcode IN (SELECT Zusatzcode FROM Einzelteile WHERE KombiID = ?)"),
                               {Wert(auftrag), Wert(kombi)})
                   .alsGanzzahl() > 0;
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False "
                                          "AND (Barcode = ? OR Barcode = ?)"),
                           {Wert(auftrag), Wert(barcode), Wert(data::GetZusatzcode(nr))})
               .alsGanzzahl() > 0;
}

long long inhaltAm(std::int32_t lager, std::int32_t artikel, std::int16_t herkunft)
{
    return db().einzelwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? "
                                          "AND HerkunftID = ? AND gelöscht = False"),
                           {Wert(lager), Wert(artikel), Wert(herkunft)})
        .alsGanzzahl();
}

} // namespace

bool Bereitstellen::Bereitstellenprüfen(std::int16_t Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, const QString& Barcode)
{
    (void)Anzahl;
    (void)ArtikelID;
    (void)HerkunftID;
    geprüft->setChecked(false);
    try {
        if (schonBereitgestellt(Barcode, auftragVon(*this))) {
            platform::sound::warnton();
            dialogs::meldung(QStringLiteral("Dieses Gerät ist bereits bereitgestellt!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            Text1->clear();
            if (Text1->isEnabled()) Text1->setFocus();
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    geprüft->setChecked(true);
    return true;
}

void Bereitstellen::zeileBuchen(const Buchung& b)
{
    const std::int32_t auftrag = auftragVon(*this);
    if (b.anzahl < 1 || b.anzahl > 32767) throw Ablehnung{false, b.lager, inhaltAm(b.lager, b.artikel, b.herkunft), b.anzahl};
    // Another workstation may have staged the item since the check.
    if (schonBereitgestellt(b.barcode, auftrag)) throw Ablehnung{true};
    // "unbekannt" gives what its rows hold and the stock at no place, counted
    // before this staging's own entry is written.
    const bool ausUnbekannt = b.ausContainer == 0 && b.lager == -1 && (b.herkunft == 1 || b.herkunft == 2);
    if (ausUnbekannt) {
        const long long verfügbar = unbekanntVerfügbar(b.artikel, b.herkunft);
        if (verfügbar < b.anzahl) throw Ablehnung{false, b.lager, verfügbar, b.anzahl};
    }
    const QDateTime jetzt = QDateTime::currentDateTime();
    const Wert person(Personal);

    // The staged entry: a deleted row is taken again, else a new one.
    const data::Feldwerte eintrag = data::feldwerte(
        {QStringLiteral("Anzahl"), QStringLiteral("AuftragNr"), QStringLiteral("DetaillID"), QStringLiteral("ArtikelID"), QStringLiteral("HerkunftID"),
         QStringLiteral("ContainerID"), QStringLiteral("ausLagerID"), QStringLiteral("Barcode"), QStringLiteral("PersonalID"), QStringLiteral("Datum"),
         QStringLiteral("Niederlassung"), QStringLiteral("ausContainerID"), QStringLiteral("gelöscht")},
        {Wert(b.anzahl), Wert(auftrag), Wert(b.detaill), Wert(b.artikel), Wert(b.herkunft), Wert(b.container), Wert(b.lager), Wert(b.barcode), person,
         Wert(jetzt), Wert(core::zustand().StandortID), Wert(b.ausContainer), Wert(false)});
    data::Feldwerte neu = eintrag;
    neu.append({QStringLiteral("InventarNr"), Wert(0)});
    (void)data::gelöschteZeileOderNeue(db(), data::GelöschteZeilen{QStringLiteral("Bereitgestelltes"), QStringLiteral("ID")}, eintrag, neu);

    // The storage contents, for an article kept by place: to the staging
    // place (-2), from the source place, which must hold the quantity. The
    // contents of a whole container went there in the case: the place gives
    // what of them it records, so that they are not counted at both places.
    const QList<Wert> art{Wert(b.artikel), Wert(b.herkunft)};
    const bool nachPlatz =
        db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE ArtikelID = ? AND HerkunftID = ?"), art).alsGanzzahl() > 0;
    if (ausUnbekannt) {
        // The first row at "unbekannt" is lowered as far as it holds; the
        // rest lay at no place.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT TOP 1 ID, Inhalt FROM ArtkelLager WHERE LagerID = -1 AND ArtikelID = ? "
                                                     "AND HerkunftID = ? AND gelöscht = False ORDER BY ID"),
                                      art);
        if (!rs.eof()) {
            const long long weg = std::min<long long>(std::max<long long>(rs.feld(1).alsGanzzahl(), 0), b.anzahl);
            if (weg > 0)
                platform::db::eineZeileGeändert(
                    db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - ?, GeäandertPerson = ?, GeändertDatum = ? "
                                                  "WHERE ID = ? AND LagerID = -1 AND gelöscht = False AND Inhalt >= ?"),
                                   {Wert(weg), person, Wert(jetzt), rs.feld(0), Wert(weg)}),
                    QStringLiteral("Der Lagerplatz ist nicht mehr vorhanden."));
        }
        if (nachPlatz) platzErhöhen(-2, b.artikel, b.herkunft, b.anzahl, true);
    } else if (nachPlatz) {
        if (b.ausContainer == 0) {
            const int gesenkt = db().ausführen(
                QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - ?, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = "
                               "(SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = False) "
                               "AND Inhalt >= ?"),
                {Wert(b.anzahl), person, Wert(jetzt), Wert(b.lager), Wert(b.artikel), Wert(b.herkunft), Wert(b.anzahl)});
            if (gesenkt == 0) throw Ablehnung{false, b.lager, inhaltAm(b.lager, b.artikel, b.herkunft), b.anzahl};
        } else {
            db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = IIf(Inhalt > ?, Inhalt - ?, 0), GeäandertPerson = ?, GeändertDatum = ? "
                                          "WHERE ID = (SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                          "AND gelöscht = False)"),
                           {Wert(b.anzahl), Wert(b.anzahl), person, Wert(jetzt), Wert(b.lager), Wert(b.artikel), Wert(b.herkunft)});
        }
        platzErhöhen(-2, b.artikel, b.herkunft, b.anzahl, true);
    }

    // The container's contents; a container's own item is not packed into
    // itself, and a numbered item lies in one container at most: the scan
    // named the container that holds it, so it is packed already.
    if (b.ausContainer > 0 || b.container <= 0) return;
    const std::int32_t nr = data::GetInventarNrausBarcode(b.barcode);
    if (nr != 0) return;
    // The count goes into the case it was chosen for: still that case, at
    // home, and staged for this order.
    if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Container WHERE ContainerID = ? AND gelöscht = False AND InventarNr = ?"),
                        {Wert(b.container), Wert(b.containerGerät)})
                .alsGanzzahl() == 0 ||
        db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE ContainerID = ? AND AuftragNr = ? AND gelöscht = False"),
                        {Wert(b.container), Wert(auftrag)})
                .alsGanzzahl() == 0)
        throw Ablehnung{false, 0, 0, 0, QStringLiteral("Der Container ist nicht mehr vorhanden.")};
    if (!data::istContainerFrei(b.container)) throw Ablehnung{false, 0, 0, 0, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")};
    if (data::inhaltHinzufügen(db(), data::Inhaltszeile{b.container, b.artikel, b.herkunft, 0, b.anzahl, Personal, 0, jetzt}) == 0)
        throw Ablehnung{false, b.lager, inhaltAm(b.lager, b.artikel, b.herkunft), b.anzahl};
}

void Bereitstellen::platzErhöhen(std::int32_t lager, std::int32_t artikel, std::int16_t herkunft, int anzahl, bool amPlatzFrei)
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QList<Wert> art{Wert(artikel), Wert(herkunft)};
    QList<Wert> amPlatz{Wert(lager)};
    amPlatz << art;
    // The place's live row first, so that the place keeps one row of the
    // article; then a deleted one of the place; then one of the article
    // deleted at any place, which moves to the place.
    const Wert lebt = db().einzelwert(
        QStringLiteral("SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = False"), amPlatz);
    if (!lebt.istNull()) {
        platform::db::eineZeileGeändert(
            db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt + ?, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = ? "
                                          "AND LagerID = ? AND gelöscht = False"),
                           {Wert(anzahl), Wert(Personal), Wert(jetzt), lebt, Wert(lager)}),
            QStringLiteral("Der Lagerplatz ist nicht mehr vorhanden."));
        return;
    }
    Wert alt = db().einzelwert(
        QStringLiteral("SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = True"), amPlatz);
    if (alt.istNull())
        alt = db().einzelwert(QStringLiteral("SELECT Min(ID) FROM ArtkelLager WHERE ArtikelID = ? AND HerkunftID = ? AND gelöscht = True"), art);
    const QString kapazität = amPlatzFrei ? QStringLiteral(", Kapazität = 0") : QString();
    if (!alt.istNull()) {
        platform::db::eineZeileGeändert(
            db().ausführen(QStringLiteral("UPDATE ArtkelLager SET LagerID = ?, Inhalt = ?") + kapazität +
                               QStringLiteral(", gelöscht = False, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = ? AND gelöscht = True"),
                           {Wert(lager), Wert(anzahl), Wert(Personal), Wert(jetzt), alt}),
            QStringLiteral("Der Lagerplatz ist nicht mehr vorhanden."));
        return;
    }
    db().ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, Kapazität, HerkunftID, Inhalt, gelöscht, GeäandertPerson, "
                                  "GeändertDatum, Länge, Breite, Höhe) VALUES (?, ?, 0, ?, ?, False, ?, ?, 0, 0, 0)"),
                   {Wert(lager), Wert(artikel), Wert(herkunft), Wert(anzahl), Wert(Personal), Wert(jetzt)});
}

bool Bereitstellen::Bereitstellenbuchen(int Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t ContainerID,
                                        std::int32_t DetaillID, const QString& Barcode, std::int32_t LagerID)
{
    Buchung b{Anzahl, ArtikelID, HerkunftID, ContainerID, DetaillID, Barcode, LagerID};
    b.containerGerät = ContainerID > 0 ? data::GetContainerInventarNr(ContainerID) : 0;
    return Bereitstellenbuchen(b);
}

bool Bereitstellen::Bereitstellenbuchen(const Buchung& b)
{
    containerAbgelehnt_ = false;
    try {
        try {
            platform::db::Transaktion t(db());
            zeileBuchen(b);
            t.bestätigen();
            return true;
        } catch (const Ablehnung& a) {
            abgelehntMelden(a);
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

void Bereitstellen::abgelehntMelden(const Ablehnung& a)
{
    containerAbgelehnt_ = !a.container.isEmpty();
    if (a.container.isEmpty()) return abgelehntMelden(a.bereitgestellt, a.lager, a.inhalt, a.anzahl);
    dialogs::meldung(a.container, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

void Bereitstellen::abgelehntMelden(bool bereitgestellt, std::int32_t lager, long long inhalt, int anzahl)
{
    if (bereitgestellt) {
        platform::sound::warnton();
        dialogs::meldung(QStringLiteral("Dieses Gerät ist bereits bereitgestellt!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text1->clear();
        if (Text1->isEnabled()) Text1->setFocus();
        return;
    }
    dialogs::meldung(QStringLiteral("Lagerort ") + data::GetLagerortname(lager, core::zustand().StandortID) + QStringLiteral(" enthält ") +
                         QString::number(inhalt) + QStringLiteral(" Stück: ") + QString::number(anzahl) +
                         QStringLiteral(" Stück können nicht bereitgestellt werden!"),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

Bereitstellen::Rückgängig Bereitstellen::Rückgängigbuchen()
{
    const int zeile = Grid5->zeile();
    if (zeile < 2 || zeile >= Grid5->zeilen()) return Rückgängig::erledigt;
    auto zelle = [&](int spalte) { return Wert(Grid5->text(zeile, spalte).trimmed().toLongLong()); };
    const Wert id = zelle(0), artikel = zelle(2), herkunft = zelle(3), lager = zelle(5), anzahl = zelle(6);
    const auto container = static_cast<std::int32_t>(zelle(4).alsGanzzahl());
    const QString barcode = Grid5->text(zeile, 10);
    const Wert containerGerät = zelle(11);
    const std::int32_t auftrag = auftragVon(*this);
    // A case out on an order keeps what it took with it: told by the caller, after the rollback.
    struct Unterwegs {};
    try {
        try {
            platform::db::Transaktion t(db());
            // Only the entry the line was read for, still live, gives anything
            // back: undone once (here or at another workstation), or its row
            // taken by another staging meanwhile, it changes nothing more.
            const int weg = db().ausführen(
                QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ID = ? AND gelöscht = False AND AuftragNr = ? AND DetaillID = ? "
                               "AND ArtikelID = ? AND HerkunftID = ? AND ContainerID = ? AND ausLagerID = ? AND Anzahl = ? AND Barcode = ?"),
                {id, Wert(auftrag), zelle(1), artikel, herkunft, Wert(container), lager, anzahl, Wert(barcode)});
            if (weg == 0) return Rückgängig::erledigt;
            const auto ausContainer = static_cast<std::int32_t>(
                db().einzelwert(QStringLiteral("SELECT Nz(ausContainerID, 0) FROM Bereitgestelltes WHERE ID = ?"), {id}).alsGanzzahl());
            const bool ausGanzemContainer = ausContainer > 0;
            const std::int32_t nr = data::GetInventarNrausBarcode(barcode);
            // A count packed into the case, and the line of a whole case
            // itself, whose contents came with it and go back with it.
            const bool inDenContainer =
                container > 0 && !ausGanzemContainer && nr == 0 &&
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Container WHERE ContainerID = ? AND gelöscht = False AND InventarNr = ?"),
                                {Wert(container), containerGerät})
                        .alsGanzzahl() > 0;
            const bool eigeneZeile =
                container > 0 && !ausGanzemContainer && nr != 0 && data::istContainer(nr) && data::GetContainerIDausInventarNr(nr) == container;
            // The case went out with what was staged into it, and a whole
            // case with its contents: neither its contents nor the places
            // change while it is away.
            if ((inDenContainer || eigeneZeile) && !data::istContainerFrei(container)) throw Unterwegs{};
            if (ausGanzemContainer && !data::istContainerFrei(ausContainer)) throw Unterwegs{};
            eintragZurück(static_cast<std::int32_t>(artikel.alsGanzzahl()), static_cast<std::int16_t>(herkunft.alsGanzzahl()),
                          static_cast<std::int32_t>(lager.alsGanzzahl()), static_cast<int>(anzahl.alsGanzzahl()));
            // Out of the case the staging packed the count into, still that
            // case as listed. A numbered item's row was never written by a
            // staging, and a line of a whole container stays what it was.
            if (inDenContainer)
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = IIf(Anzahl > ?, Anzahl - ?, 0), letzteKontrolle = ?, Personal = ? "
                                              "WHERE ContainerInhaltID = (SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ContainerID = ? "
                                              "AND ArtikelID = ? AND HerkunftID = ? AND InventarNr = 0 AND Nz(LieferantID, 0) = 0 AND gelöscht = False)"),
                               {anzahl, anzahl, Wert(QDateTime::currentDateTime()), Wert(Personal), Wert(container), artikel, herkunft});
            if (eigeneZeile) {
                auto inhalt = db().öffneRecordset(QStringLiteral("SELECT ID, ArtikelID, HerkunftID, ausLagerID, Anzahl FROM Bereitgestelltes "
                                                                 "WHERE AuftragNr = ? AND ausContainerID = ? AND gelöscht = False ORDER BY ID"),
                                                  {Wert(auftrag), Wert(container)});
                for (; !inhalt.eof(); inhalt.nächsterDatensatz()) {
                    platform::db::eineZeileGeändert(
                        db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ID = ? AND gelöscht = False"), {inhalt.feld(0)}),
                        QStringLiteral("Der bereitgestellte Eintrag ist nicht mehr vorhanden."));
                    eintragZurück(static_cast<std::int32_t>(inhalt.feld(1).alsGanzzahl()), static_cast<std::int16_t>(inhalt.feld(2).alsGanzzahl()),
                                  static_cast<std::int32_t>(inhalt.feld(3).alsGanzzahl()), static_cast<int>(inhalt.feld(4).alsGanzzahl()));
                }
            }
            t.bestätigen();
            return Rückgängig::erledigt;
        } catch (const Unterwegs&) {
            return Rückgängig::unterwegs;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return Rückgängig::fehlgeschlagen;
    }
}

void Bereitstellen::eintragZurück(std::int32_t artikel, std::int16_t herkunft, std::int32_t lager, int anzahl)
{
    const QList<Wert> art{Wert(artikel), Wert(herkunft)};
    if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE ArtikelID = ? AND HerkunftID = ?"), art).alsGanzzahl() == 0) return;
    // Off the staging place, never below nothing; back to the source place,
    // which gave it, even when its row went meanwhile.
    db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = IIf(Inhalt > ?, Inhalt - ?, 0), GeäandertPerson = ?, GeändertDatum = ? "
                                  "WHERE ID = (SELECT Min(ID) FROM ArtkelLager WHERE LagerID = -2 AND ArtikelID = ? AND HerkunftID = ? "
                                  "AND gelöscht = False)"),
                   {Wert(anzahl), Wert(anzahl), Wert(Personal), Wert(QDateTime::currentDateTime()), Wert(artikel), Wert(herkunft)});
    platzErhöhen(lager, artikel, herkunft, anzahl, false);
}

} // namespace warehouse
