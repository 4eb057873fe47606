// The staging check and the staging booking of the staging window, and the
// undo of a staged entry. A booking is one transaction: the check again,
// the staged entry, the move from the source place to the staging place (-2)
// and the container's contents.
#include "warehouse/bereitstellen.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/barcode.h"
#include "data/nachschlagen.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDateTime>
#include <QLineEdit>

namespace warehouse {


namespace {

// Stages an item or a quantity for the current order, and takes a staged entry back.
// Bereitstellenprüfen only asks the database and sets the tick in geprüft; Bereitstellenbuchen
// opens the transaction in which zeileBuchen asks again and then writes Bereitgestelltes,
// ArtkelLager and Containerinhalt in that order. A refusal leaves zeileBuchen as a thrown
// Ablehnung, so the writes are rolled back before abgelehntMelden shows its message.
// Rückgängigbuchen reverses the same three tables from the values stored in the staged entry, not
// from what the window shows.
const QString kWächter = QStringLiteral("Der Eingabewächter");

// The barcode's item, or another item of its numbered kit, is staged for the order.
bool schonBereitgestellt(const QString& barcode, std::int32_t auftrag)
{
    // A barcode without an inventory number stands for a quantity, which may be staged for the
    // same order repeatedly, so it is never reported as staged.
    const std::int32_t nr = data::GetInventarNrausBarcode(barcode);
    if (nr == 0) return false;
    const std::int32_t kombi = data::GetKombiIDausInventarNr2(nr);
    // In a numbered kit one staged part blocks the others: with parts A, B and C, staging A makes
    // this true for B and C as well.
    if (kombi > 0)
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False "
                                              "AND Barcode IN (SELECT Zusatzcode FROM Einzelteile WHERE KombiID = ?)"),
                               {Wert(auftrag), Wert(kombi)})
                   .alsGanzzahl() > 0;
    // The entry may hold either code of the item, the scanned one or its Zusatzcode, so both are
    // compared.
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False "
                                          "AND (Barcode = ? OR Barcode = ?)"),
                           {Wert(auftrag), Wert(barcode), Wert(data::GetZusatzcode(nr))})
               .alsGanzzahl() > 0;
}

// Adds up the live rows of the article at one place. Nz turns the Null of an empty sum into 0, so
// a place without a row reads as holding nothing. The refusals in zeileBuchen use it for their
// message.
long long inhaltAm(std::int32_t lager, std::int32_t artikel, std::int16_t herkunft)
{
    return db().einzelwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? "
                                          "AND HerkunftID = ? AND gelöscht = False"),
                           {Wert(lager), Wert(artikel), Wert(herkunft)})
        .alsGanzzahl();
}

} // namespace

// Only the barcode and the current order decide here; the other arguments have no influence. The
// quantity at the source place is not looked at until zeileBuchen lowers it. The result holds for
// this moment only, which is why zeileBuchen asks the same question inside its transaction.
bool Bereitstellen::Bereitstellenprüfen(std::int16_t Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, const QString& Barcode)
{
    (void)Anzahl;
    (void)ArtikelID;
    (void)HerkunftID;
    // The tick is taken away first, so a refusal or a database error below leaves the window
    // unchecked, even if an earlier check had passed.
    geprüft->setChecked(false);
    try {
        if (schonBereitgestellt(Barcode, core::aktuellerAuftrag().AuftragNr)) {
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

// Must run inside the caller's transaction: it throws Ablehnung or DbFehler after some of its
// writes may have been made, and relies on the rollback to take them back. It shows no message
// itself.
void Bereitstellen::zeileBuchen(const Buchung& b)
{
    const std::int32_t auftrag = core::aktuellerAuftrag().AuftragNr;
    // Quantities outside 1 to 32767 are refused before anything is written. The refusal carries
    // the place's contents and the quantity, the two numbers that abgelehntMelden puts into its
    // text.
    if (b.anzahl < 1 || b.anzahl > 32767) throw Ablehnung{false, b.lager, inhaltAm(b.lager, b.artikel, b.herkunft), b.anzahl};
    // Another workstation may have staged the item since the check.
    if (schonBereitgestellt(b.barcode, auftrag)) throw Ablehnung{true};
    // One time for the whole booking, so the rows it writes in all three tables carry the same
    // stamp.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const Wert person(Personal);

    // The staged entry: a deleted row is taken again, else a new one.
    const QList<Wert> eintrag{Wert(b.anzahl), Wert(auftrag), Wert(b.detaill), Wert(b.artikel), Wert(b.herkunft), Wert(b.container),
                              Wert(b.lager), Wert(b.barcode), person, Wert(jetzt), Wert(core::zustand().StandortID), Wert(b.ausContainer)};
    // The lowest deleted ID is reused. The second test on gelöscht makes the statement change
    // nothing if that row is no longer deleted, and the count of 0 then leads to the INSERT.
    const int genommen = db().ausführen(
        QStringLiteral("UPDATE Bereitgestelltes SET Anzahl = ?, AuftragNr = ?, DetaillID = ?, ArtikelID = ?, HerkunftID = ?, ContainerID = ?, "
                       "ausLagerID = ?, Barcode = ?, PersonalID = ?, Datum = ?, Niederlassung = ?, ausContainerID = ?, gelöscht = False "
                       "WHERE ID = (SELECT Min(ID) FROM Bereitgestelltes WHERE gelöscht = True) AND gelöscht = True"),
        eintrag);
    if (genommen == 0)
        db().ausführen(QStringLiteral("INSERT INTO Bereitgestelltes (Anzahl, AuftragNr, DetaillID, ArtikelID, HerkunftID, ContainerID, "
                                      "ausLagerID, Barcode, PersonalID, Datum, Niederlassung, ausContainerID, gelöscht, InventarNr) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, False, 0)"),
                       eintrag);

    // The storage contents, for an article kept by place: from the source
    // place, which must hold the quantity, to the staging place.
    const QList<Wert> art{Wert(b.artikel), Wert(b.herkunft)};
    // Deleted rows count here too: an article that ever had a row in this table is treated as kept
    // by place. One without any row skips the whole move.
    if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE ArtikelID = ? AND HerkunftID = ?"), art).alsGanzzahl() > 0) {
        // Test and subtraction are one statement, so the contents cannot fall below 0 through it.
        // With 5 in the row, staging 3 leaves 2, while staging 6 matches no row and gives 0.
        const int gesenkt = db().ausführen(
            QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - ?, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = "
                           "(SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = False) "
                           "AND Inhalt >= ?"),
            {Wert(b.anzahl), person, Wert(jetzt), Wert(b.lager), Wert(b.artikel), Wert(b.herkunft), Wert(b.anzahl)});
        // The staged entry has been written by now; the throw takes it back together with the rest
        // of the transaction.
        if (gesenkt == 0) throw Ablehnung{false, b.lager, inhaltAm(b.lager, b.artikel, b.herkunft), b.anzahl};

        auto ziel = db().öffneRecordset(QStringLiteral("SELECT TOP 1 ID, gelöscht FROM ArtkelLager WHERE LagerID = -2 AND ArtikelID = ? "
                                                       "AND HerkunftID = ? ORDER BY gelöscht, ID"),
                                        art);
        // zeile stays empty when no row can be reused, and lebt tells whether the found row's
        // contents still count. Both decide between adding, overwriting and inserting below.
        std::optional<long long> zeile;
        bool lebt = true;
        if (!ziel.eof()) {
            zeile = ziel.feld(0).alsGanzzahl();
            lebt = !ziel.feld(1).alsBool();
        } else {
            // Without a row at the staging place, a deleted row of the same article and origin is
            // taken from whatever place it belonged to; the UPDATE below moves it to -2.
            const Wert alt = db().einzelwert(QStringLiteral("SELECT Min(ID) FROM ArtkelLager WHERE ArtikelID = ? AND HerkunftID = ? AND gelöscht = True"), art);
            if (!alt.istNull()) {
                zeile = alt.alsGanzzahl();
                lebt = false;
            }
        }
        if (zeile) {
            // A live row with 4 pieces and 3 newly staged ones becomes 7. A deleted row with an
            // old 4 becomes 3, because its former contents no longer exist. Both forms have one
            // placeholder at this point, so the parameter list fits either.
            db().ausführen(QStringLiteral("UPDATE ArtkelLager SET LagerID = -2, Inhalt = ") +
                               (lebt ? QStringLiteral("Inhalt + ?") : QStringLiteral("?")) +
                               QStringLiteral(", Kapazität = 0, gelöscht = False, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = ?"),
                           {Wert(b.anzahl), person, Wert(jetzt), Wert(*zeile)});
        } else {
            db().ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, Kapazität, HerkunftID, Inhalt, gelöscht, GeäandertPerson, "
                                          "GeändertDatum, Länge, Breite, Höhe) VALUES (-2, ?, 0, ?, ?, False, ?, ?, 0, 0, 0)"),
                           {Wert(b.artikel), Wert(b.herkunft), Wert(b.anzahl), person, Wert(jetzt)});
        }
    }

    // The container's contents; a container's own item is not packed into itself.
    if (b.ausContainer > 0 || b.container <= 0) return;
    const std::int32_t nr = data::GetInventarNrausBarcode(b.barcode);
    if (nr != 0 && data::istContainer(nr)) return;
    // A quantity is added to the container's live line for the article if there is one. If no line
    // was changed, control falls through to the reuse or insert below.
    if (nr == 0) {
        const int dazu = db().ausführen(
            QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + ?, letzteKontrolle = ?, gesperrt = '0', Personal = ?, LieferantID = 0 "
                           "WHERE ContainerInhaltID = (SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ContainerID = ? "
                           "AND ArtikelID = ? AND HerkunftID = ? AND InventarNr = 0 AND LieferantID = 0 AND gelöscht = False)"),
            {Wert(b.anzahl), Wert(jetzt), person, Wert(b.container), Wert(b.artikel), Wert(b.herkunft)});
        if (dazu > 0) return;
    } else if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = False"),
                               {Wert(nr)})
                   .alsGanzzahl() > 0) {
        // A numbered item lies in one container at most: it is packed already.
        return;
    }
    // A numbered item is entered as exactly 1, whatever quantity was passed; only lines without a
    // number carry the booked quantity.
    const QList<Wert> inhalt{Wert(b.container), Wert(jetzt), Wert(b.artikel), Wert(b.herkunft), Wert(nr), Wert(nr == 0 ? b.anzahl : 1), person};
    QList<Wert> mitContainer = inhalt;
    // The container is needed a second time, as the last parameter, because the subselect looks
    // for a deleted line of this same container.
    mitContainer << Wert(b.container);
    const int wieder = db().ausführen(
        QStringLiteral("UPDATE Containerinhalt SET ContainerID = ?, letzteKontrolle = ?, ArtikelID = ?, HerkunftID = ?, InventarNr = ?, "
                       "Anzahl = ?, Personal = ?, gelöscht = False, gesperrt = '0', LieferantID = 0 WHERE ContainerInhaltID = "
                       "(SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = True) AND gelöscht = True"),
        mitContainer);
    if (wieder == 0)
        db().ausführen(QStringLiteral("INSERT INTO Containerinhalt (ContainerID, letzteKontrolle, ArtikelID, HerkunftID, InventarNr, Anzahl, "
                                      "Personal, gelöscht, gesperrt, LieferantID) VALUES (?, ?, ?, ?, ?, ?, ?, False, '0', 0)"),
                       inhalt);
}

// Runs zeileBuchen as one transaction and turns each outcome into a message and a bool: true only
// after the commit. ausContainer is not among the values given here, so it keeps its default.
bool Bereitstellen::Bereitstellenbuchen(int Anzahl, std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t ContainerID,
                                        std::int32_t DetaillID, const QString& Barcode, std::int32_t LagerID)
{
    const Buchung b{Anzahl, ArtikelID, HerkunftID, ContainerID, DetaillID, Barcode, LagerID};
    // Two nested blocks, because reporting a refusal looks up the place's name and may itself meet
    // a database error. That error arises in the inner handler and is caught by the outer one.
    try {
        try {
            platform::db::Transaktion t(db());
            zeileBuchen(b);
            t.bestätigen();
            return true;
        } catch (const Ablehnung& a) {
            // The transaction object belongs to the inner block and is already destroyed here, so
            // no transaction stays open while the message waits for the user.
            abgelehntMelden(a.bereitgestellt, a.lager, a.inhalt, a.anzahl);
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

// Only lager, inhalt and anzahl feed the second message; for an item staged already they are
// ignored. A place holding 5 with 6 asked for gives "enthält 5 Stück: 6 Stück können nicht
// bereitgestellt werden!".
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

// Takes back the entry selected in Grid5. Flagging it as deleted comes first and serves as the
// lock: whoever changes the row goes on, anyone later gets 0 rows and false without a message.
bool Bereitstellen::Rückgängigbuchen()
{
    const int zeile = Grid5->zeile();
    // Rows 0 and 1 are refused, as is a row number past the end of the grid.
    if (zeile < 2 || zeile >= Grid5->zeilen()) return false;
    const long long id = Grid5->text(zeile, 0).trimmed().toLongLong();
    try {
        platform::db::Transaktion t(db());
        // Only an entry still live gives anything back: undone once (here
        // or at another workstation), it changes nothing more.
        if (db().ausführen(QStringLiteral("UPDATE Bereitgestelltes SET gelöscht = True WHERE ID = ? AND gelöscht = False"), {Wert(id)}) == 0)
            return false;
        // The entry is searched by ID alone, since it has just been flagged as deleted. Quantity,
        // place and container come from here, because the grid's text may be out of date.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, ArtikelID, HerkunftID, ContainerID, ausLagerID, Barcode, ausContainerID "
                                                     "FROM Bereitgestelltes WHERE ID = ?"),
                                      {Wert(id)});
        const Wert anzahl = rs.feld(0), artikel = rs.feld(1), herkunft = rs.feld(2);
        const auto container = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
        const Wert lager = rs.feld(4);
        const QString barcode = rs.feld(5).alsText();
        // An entry with a source container never packed anything in zeileBuchen, so nothing is
        // unpacked for it.
        const bool mitContainer = rs.feld(6).alsGanzzahl() > 0;
        rs.schließen();
        const QDateTime jetzt = QDateTime::currentDateTime();
        // Shared by both updates, with placeholders for place, article and origin. For an article
        // not kept by place Min(ID) is Null, no ID equals it, and the updates change nothing.
        const QString eineZeile = QStringLiteral("(SELECT Min(ID) FROM ArtkelLager WHERE LagerID = ? AND ArtikelID = ? AND HerkunftID = ? AND gelöscht = False)");
        // Back to the source place, and off the staging place.
        db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt + ?, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = ") + eineZeile,
                       {anzahl, Wert(Personal), Wert(jetzt), lager, artikel, herkunft});
        // The counterpart to the line above: 3 pieces staged from place 12 are added to 12 again
        // and subtracted at -2.
        db().ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Inhalt - ?, GeäandertPerson = ?, GeändertDatum = ? WHERE ID = ") + eineZeile,
                       {anzahl, Wert(Personal), Wert(jetzt), Wert(-2), artikel, herkunft});
        // Out of the container the staging packed it into; a line of a whole
        // container stays what it was.
        if (container > 0 && !mitContainer) {
            const std::int32_t nr = data::GetInventarNrausBarcode(barcode);
            if (nr > 0) {
                // As in zeileBuchen, a container's own item was not packed into itself, so there
                // is no line to remove.
                if (!data::istContainer(nr))
                    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True, ContainerID = 0, letzteKontrolle = ?, Personal = ? "
                                                  "WHERE ContainerID = ? AND InventarNr = ? AND LieferantID = 0 AND gelöscht = False"),
                                   {Wert(jetzt), Wert(Personal), Wert(container), Wert(nr)});
            } else {
                // Only the quantity goes down. The line stays live even at 0, and a later staging
                // into this container adds to it again.
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl - ?, letzteKontrolle = ?, Personal = ? WHERE ContainerInhaltID = "
                                              "(SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? "
                                              "AND HerkunftID = ? AND InventarNr = 0 AND LieferantID = 0 AND gelöscht = False)"),
                               {anzahl, Wert(jetzt), Wert(Personal), Wert(container), artikel, herkunft});
            }
        }
        t.bestätigen();
        return true;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace warehouse
