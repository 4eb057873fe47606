// The issue booking of the goods-out window: the checks of an issue, then
// every write of it in one transaction.
#include "warehouse/warenausgang.h"
#include "schema/fibu.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/charge.h"
#include "data/container.h"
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
#include <cmath>

namespace warehouse {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

namespace {

// Books the issue of an item or a quantity to the current order. WarenAusgangBuchen first runs its
// checks and questions without a transaction open, then writes the issue row, the movement,
// sub-hired stock, container contents, storage place and loading list in one transaction. The
// checks leave their figures in window members and in wächterfall_ and mostly end through Fehler;
// a refusal during the writes is thrown as Ablehnung. If the item turns out to be on an order the
// user was not asked about, nothing is written and the method calls itself again.
// zugemieteteZuordnen and inLadelisteSperren open no transaction of their own and work in that of
// their caller.
const QString kWächter = QStringLiteral("Der Eingabewächter");
const QString kCR = QStringLiteral("\r");

long long anzahlVon(const QString& sql, const QList<Wert>& parameter)
{
    return db().einzelwert(sql, parameter).alsGanzzahl();
}

// The item (or another item of its numbered kit) has a row of this order already.
bool schonGezählt(std::int32_t inventarNr, std::int32_t kombi, std::int32_t auftrag)
{
    if (kombi > 0)
        return anzahlVon(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND InventarNr IN "
                                        "(SELECT InventarNr FROM Einzelteile WHERE KombiID = ?)"),
                         {Wert(auftrag), Wert(kombi)}) > 0;
    // A row of this order without an issue date does not count as issued, hence the test on Datum.
    return anzahlVon(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND AuftragID = ? AND Datum <> 0"),
                     {Wert(inventarNr), Wert(auftrag)}) > 0;
}

// The item is out on another order: that order's row, issued and not all back.
const QString kAndererAuftrag = QStringLiteral(
    "SELECT K.AuftragID, V.Datum, V.bisDatum, V.AdressenID FROM Kommissionen AS K INNER JOIN Verleihaufträge AS V "
    "ON V.AuftragNr = K.AuftragID WHERE K.InventarNr = ? AND K.Datum > 0 AND K.AuftragID <> ? AND K.Anzahlzurück < K.Anzahl");

// A refusal found inside the transaction: its message is shown after the rollback.
struct Ablehnung {
    QString text;
};

} // namespace

// Anzahl is read as the quantity wanted and is changed only on success, when it takes the value of
// rest. The result is nichts for a quantity of 0, wächter after a call of Fehler, abgelehnt after
// a refusal, a declined takeover or a database error, and gebucht after the commit.
Buchungsergebnis Warenausgang::WarenAusgangBuchen(std::int32_t InventarNr, std::int32_t ArtikelID, std::int16_t HerkunftID,
                                                  std::int16_t& Anzahl, std::int32_t AuftragID, std::int32_t ContainerID,
                                                  std::int32_t LieferantID)
{
    if (Anzahl == 0) return Buchungsergebnis::nichts;
    (void)AuftragID;  // the current order is read at the moment it is needed
    const std::int32_t auftrag = core::aktuellerAuftrag().AuftragNr;
    const std::int32_t fahrzeug = gewählteId(List7);
    const std::int32_t abholer = gewählteId(List8);
    std::int32_t kombi = 0;
    // übernahme and the order number below carry the user's answer from the checks into the
    // transaction, where it is compared with the state of that moment.
    bool übernahme = false;
    std::int32_t abgebenderAuftrag = 0;  // the order the user agreed to take the item from

    // --- the checks: nothing is written before they all pass --------------------------------
    try {
        // Maintenance: the rule of the rental article; an item of a numbered
        // kit has its own rental article, a kit counted by quantity none.
        std::int32_t regelArtikel = 0;
        // An item with a number is judged by its own article. Without a number only HerkunftID 1
        // has a rule: HerkunftID 2 by quantity gives 0, as does HerkunftID 22, and the maintenance
        // check is skipped.
        if (HerkunftID < 22) regelArtikel = InventarNr > 0 ? data::GetArtikelIDausInventarNr(InventarNr) : (HerkunftID == 1 ? ArtikelID : 0);
        if (regelArtikel > 0 && Wartungsprüfung > 0 && data::GetWartungsID(regelArtikel) > 0) {
            // Whether maintenance is due can only be asked for a numbered item, so a quantity of
            // an article with an interval is refused at every setting above 0.
            if (InventarNr == 0) {
                AchtungSound();
                dialogs::meldung(QStringLiteral("Für diesen Artikel ist ein Wartungs- und Prüfintervall festgelegt!") + kCR +
                                     QStringLiteral("Die Warenausgabe ist nur unter Angabe der Inventarnummerr zulässig!"),
                                 Knöpfe::ok, Symbol::ausruf, kWächter);
                menuwach();
                return Buchungsergebnis::abgelehnt;
            }
            // The check looks at the start of the order's last day, not at today, so it concerns
            // the whole time the item will be out.
            const QDateTime stichtag(core::aktuellerAuftrag().bis, QTime(0, 0));
            // Setting 2 refuses at once, setting 1 lets the user decide, and other settings above
            // 0 only demand the inventory number.
            if ((Wartungsprüfung == 1 || Wartungsprüfung == 2) && data::istWartungFällig(InventarNr, stichtag)) {
                AchtungSound();
                if (Wartungsprüfung == 2) {
                    Fehler(6);
                    return Buchungsergebnis::wächter;
                }
                const QString frage = QStringLiteral("Wartungs- und Prüfintervall ist abgelaufen!") + kCR + kCR + QStringLiteral("Ignorieren?");
                // The same question is put twice and both answers must be yes; a single other
                // answer ends the booking.
                for (int i = 0; i < 2; ++i) {
                    if (dialogs::meldung(frage, Knöpfe::jaNein, Symbol::kritisch, QStringLiteral("Der Eingabewächter!")) != Knopf::ja) {
                        Fehler(6);
                        return Buchungsergebnis::wächter;
                    }
                }
            }
        }

        if (InventarNr > 0) {
            // Kept for later: the repeated check in the transaction and the storage place of a kit
            // use the same kombi.
            kombi = data::GetKombiIDausInventarNr2(InventarNr);
            if (schonGezählt(InventarNr, kombi, auftrag)) {
                AchtungSound();
                dialogs::meldung(QStringLiteral("Dieses Gerät ist bereits erfasst und gezählt !"), Knöpfe::ok, Symbol::ausruf, kWächter);
                Text1->clear();
                Text1->setFocus();
                return Buchungsergebnis::abgelehnt;
            }
        }

        // Demand: the article's line in the demand grid.
        int bedarfszeile = -1;
        // Row 0 is skipped. Article, origin and supplier must all match, in columns 2, 3 and 6. An
        // empty cell converts to 0, so the extra test on column 2 keeps a blank row from matching
        // an ArtikelID of 0.
        for (int r = 1; r < Grid1->zeilen(); ++r) {
            if (Grid1->text(r, 2).trimmed().toLongLong() == ArtikelID && Grid1->text(r, 3).trimmed().toLongLong() == HerkunftID &&
                Grid1->text(r, 6).trimmed().toLongLong() == LieferantID && !Grid1->text(r, 2).trimmed().isEmpty()) {
                bedarfszeile = r;
                break;
            }
        }
        // Filled before the first demand check, so that Fehler finds the case described. bedarf
        // and verfügbar are added below as soon as each is known.
        wächterfall_ = {ArtikelID, HerkunftID, LieferantID, 0, 0, Anzahl, Text1->text()};
        if (bedarfszeile < 0) {
            AchtungSound();
            Fehler(5);
            Text1->clear();
            return Buchungsergebnis::wächter;
        }
        // A cell that holds no number converts to 0, and a positive quantity is then refused as
        // more than the demand.
        GebuchterBedarf = static_cast<std::int16_t>(Grid1->text(bedarfszeile, 0).trimmed().toInt());
        wächterfall_.bedarf = GebuchterBedarf;
        if (Anzahl > GebuchterBedarf) {
            AchtungSound();
            // Must be set before Fehler(3) is called, like GebuchterBedarf above, so that both
            // numbers are current when it runs. A demand of 5 with 6 entered ends here.
            EingegebeneAnzahl = Anzahl;
            Fehler(3);
            return Buchungsergebnis::wächter;
        }

        // Stock.
        if (HerkunftID == 22) {
            // The stock may be fractional and is rounded to the nearest whole piece: 7.4 counts as
            // 7. An exact half goes to the even number in the default rounding mode, so 2.5 counts
            // as 2. Origins above 22 pass without a stock check.
            MengeVerfügbar = static_cast<std::int16_t>(std::nearbyint(data::GetVerkaufsArtikelbestand(ArtikelID)));
            wächterfall_.verfügbar = MengeVerfügbar;
            if (Anzahl > MengeVerfügbar) {
                AchtungSound();
                Fehler(0);
                return Buchungsergebnis::wächter;
            }
        } else if (HerkunftID < 22) {
            std::int16_t art = HerkunftID;
            BestandInsgesamt = data::GetBestandJeLieferant(ArtikelID, art, LieferantID);
            // In correction mode the quantity comes from another count, the one for other orders,
            // instead of everything outside the house.
            MengeUnterwegs = Korrekturmodus ? data::GetMengeInAnderenAufträgen(ArtikelID, HerkunftID, LieferantID)
                                            : data::GetMengeAußerHaus(ArtikelID, HerkunftID, LieferantID);
            MengeInContainern = data::GetMengeInContainernJeLieferant(ArtikelID, HerkunftID, LieferantID);
            // With 20 in total, 8 away, 3 in containers and 2 from GetAusgegebeneMenge, 20 - 8 - 3
            // + 2 = 11 are available; 11 can be issued and 12 cannot.
            MengeVerfügbar = static_cast<std::int16_t>(BestandInsgesamt - MengeUnterwegs - MengeInContainern +
                                                        data::GetAusgegebeneMenge(ArtikelID, HerkunftID, LieferantID));
            wächterfall_.verfügbar = MengeVerfügbar;
            if (Anzahl > MengeVerfügbar) {
                AchtungSound();
                Fehler(0);
                return Buchungsergebnis::wächter;
            }
        }

        if (InventarNr > 0) {
            // An item lying in a container is refused unless ausContainerNehmen_ is set. In that
            // case the transaction below removes its container line.
            if (!ausContainerNehmen_ &&
                anzahlVon(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false AND LieferantID = 0"),
                          {Wert(InventarNr)}) > 0) {
                AchtungSound();
                Fehler(2);
                return Buchungsergebnis::wächter;
            }
            auto rs = db().öffneRecordset(kAndererAuftrag, {Wert(InventarNr), Wert(auftrag)});
            if (!rs.eof()) {
                const std::int32_t anderer = static_cast<std::int32_t>(rs[QStringLiteral("AuftragID")].alsGanzzahl());
                const QString text = QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer: ") + zahl(anderer) + kCR +
                                     QStringLiteral("vom: ") + rs[QStringLiteral("Datum")].alsDatum().toString(QStringLiteral("dd.MM.yyyy")) +
                                     QStringLiteral(" bis zum: ") +
                                     rs[QStringLiteral("bisDatum")].alsDatum().toString(QStringLiteral("dd.MM.yyyy")) + kCR +
                                     QStringLiteral("Kunde: ") +
                                     data::GetSuchname(static_cast<std::int32_t>(rs[QStringLiteral("AdressenID")].alsGanzzahl())) + kCR +
                                     QStringLiteral("Artikel von diesem Auftrag übernehmen?");
                // Closed before the dialog, which waits for the user as long as it takes. The
                // message text and the order number have been copied out by then.
                rs.schließen();
                abgebenderAuftrag = anderer;
                AchtungSound();
                if (dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, kWächter) != Knopf::ja) return Buchungsergebnis::abgelehnt;
                übernahme = true;
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return Buchungsergebnis::abgelehnt;
    }

    // --- the booking: all of it or nothing ------------------------------------------------
    const std::int16_t angefragt = Anzahl;
    std::int16_t rest = Anzahl;
    const QDateTime jetzt = QDateTime::currentDateTime();
    bool neuPrüfen = false;
    try {
        platform::db::Transaktion t(db());
        // What the questions above allowed is checked again under the write
        // lock: another workstation may have booked the item meanwhile.
        if (InventarNr > 0) {
            // This check was made before the questions, and time has passed since. Thrown rather
            // than shown, so that no message box holds the transaction open.
            if (schonGezählt(InventarNr, kombi, auftrag)) throw Ablehnung{QStringLiteral("Dieses Gerät ist bereits erfasst und gezählt !")};
            // Taken over from another order than the one the user agreed to: asked again.
            auto rs = db().öffneRecordset(kAndererAuftrag, {Wert(InventarNr), Wert(auftrag)});
            // No row means the item is free now, and the booking goes on. A row counts as agreed
            // only if it names the same order: after a yes for order 100, finding the item on
            // order 120 leads back to the question.
            if (!rs.eof() && (!übernahme || rs[QStringLiteral("AuftragID")].alsGanzzahl() != abgebenderAuftrag)) neuPrüfen = true;
            rs.schließen();
        }
        if (!neuPrüfen) {
            if (übernahme) {
                // The item leaves the other order: its open movement is closed.
                auto mf = db().öffneRecordset(QStringLiteral("SELECT * FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"),
                                              {Wert(InventarNr)}, RecordsetArt::Dynaset);
                if (!mf.eof()) {
                    mf.bearbeiten();
                    mf.setze(QStringLiteral("Warenausgang"), Wert(false));
                    mf.aktualisieren();
                }
            }

            // Has to come before the packing further down. Done afterwards, it would delete the
            // line just written for the target container.
            if (ausContainerNehmen_ && InventarNr > 0)
                db().ausführen(QStringLiteral("DELETE FROM Containerinhalt WHERE InventarNr = ?"), {Wert(InventarNr)});

            // The issue row: an item keeps its one row, rewritten for this
            // order; a quantity adds to the order's open row of its kind.
            auto km = InventarNr > 0
                          ? db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE InventarNr = ?"), {Wert(InventarNr)},
                                                RecordsetArt::Dynaset)
                          : db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE ArtikelID = ? AND HerkunftID = ? "
                                                               "AND AuftragID = ? AND ContainerID = ? AND LieferantID = ? AND Personal = 0 "
                                                               "AND [zurück] = 0 AND InventarNr = 0"),
                                                {Wert(ArtikelID), Wert(HerkunftID), Wert(auftrag), Wert(ContainerID), Wert(LieferantID)},
                                                RecordsetArt::Dynaset);
            if (km.eof()) {
                km.neu();
                // A numbered item is one piece; only a row without a number takes the quantity.
                km.setze(QStringLiteral("Anzahl"), Wert(InventarNr > 0 ? 1 : static_cast<int>(Anzahl)));
                km.setze(QStringLiteral("gesperrt"), Wert(QStringLiteral("0")));
            } else {
                const long long bisher = km[QStringLiteral("Anzahl")].alsGanzzahl();
                km.bearbeiten();
                // A quantity row with 4 pieces and 3 more issued becomes 7. The row of a numbered
                // item keeps its Anzahl.
                if (InventarNr <= 0) km.setze(QStringLiteral("Anzahl"), Wert(bisher + Anzahl));
            }
            // For a numbered item the row was found without regard to its order, so writing
            // AuftragID here is what moves the item away from the order it was on.
            km.setze(QStringLiteral("AuftragID"), Wert(auftrag));
            km.setze(QStringLiteral("ContainerID"), Wert(ContainerID));
            km.setze(QStringLiteral("ArtikelID"), Wert(ArtikelID));
            km.setze(QStringLiteral("HerkunftID"), Wert(static_cast<int>(HerkunftID)));
            km.setze(QStringLiteral("InventarNr"), Wert(InventarNr > 0 ? InventarNr : 0));
            km.setze(QStringLiteral("Datum"), Wert(jetzt));
            km.setze(QStringLiteral("Personal1"), Wert(BuchenderMitarbeiter));
            km.setze(QStringLiteral("geladen"), Wert(0));
            km.setze(QStringLiteral("Personal"), Wert(0));
            km.setze(QStringLiteral("zurück"), Wert(0));
            km.setze(QStringLiteral("LieferantID"), Wert(LieferantID));
            km.setze(QStringLiteral("FahrzeugID"), Wert(fahrzeug));
            // Together with Datum this marks the piece as out: kAndererAuftrag finds rows with an
            // issue date whose returned count is below Anzahl.
            km.setze(QStringLiteral("Anzahlzurück"), Wert(0));
            km.setze(QStringLiteral("AbholerID"), Wert(abholer));
            km.aktualisieren();
            km.schließen();

            // Written with Warenausgang true, the mark by which a later takeover finds the
            // movement it has to close.
            db().ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                          "InventarNr, PersonalID, Warenausgang) VALUES (?, ?, ?, ?, ?, ?, ?, ?, true)"),
                           {Wert(auftrag), Wert(jetzt), Wert(ArtikelID), Wert(static_cast<int>(HerkunftID)), Wert(LieferantID),
                            Wert(static_cast<int>(Anzahl)), Wert(InventarNr > 0 ? InventarNr : 0), Wert(BuchenderMitarbeiter)});

            // Sub-hired stock: the supplier's free rows go to the order.
            if (LieferantID > 0) {
                // Either the whole quantity finds free rows and rest becomes 0, or the booking is
                // refused. With 5 wanted and 3 free, rest is 2, and the throw also undoes the
                // issue row and the movement.
                rest = zugemieteteZuordnen(auftrag, ArtikelID, HerkunftID, LieferantID, rest);
                if (rest > 0)
                    throw Ablehnung{QStringLiteral("Vom Lieferanten ") + data::GetSuchname(LieferantID) +
                                    QStringLiteral(" sind nicht genügend freie Artikel dieser Art zugemietet!")};
            }

            // Packing into the target container.
            if (ContainerID > 0) {
                // The values stand in the order of the placeholders in wo, and both searches, for
                // live and for deleted lines, use them.
                const QList<Wert> schlüssel{Wert(ContainerID), Wert(ArtikelID), Wert(static_cast<int>(HerkunftID)), Wert(LieferantID),
                                            Wert(InventarNr > 0 ? InventarNr : 0)};
                const QString wo = QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                  "AND LieferantID = ? AND InventarNr = ? AND gelöscht = ");
                // Three cases in this order: a live line gets the quantity added, a deleted line
                // is taken again, and otherwise a new one is made. 2 in a live line and 3 issued
                // give 5.
                auto ci = db().öffneRecordset(wo + QStringLiteral("false"), schlüssel, RecordsetArt::Dynaset);
                if (!ci.eof()) {
                    const long long bisher = ci[QStringLiteral("Anzahl")].alsGanzzahl();
                    ci.bearbeiten();
                    ci.setze(QStringLiteral("Anzahl"), Wert(bisher + angefragt));
                } else {
                    ci = db().öffneRecordset(wo + QStringLiteral("true"), schlüssel, RecordsetArt::Dynaset);
                    if (ci.eof()) {
                        ci.neu();
                        ci.setze(QStringLiteral("gesperrt"), Wert(QStringLiteral("0")));
                    } else {
                        ci.bearbeiten();
                    }
                    // For a deleted or new line the count is set, not added, so that an old
                    // quantity does not come back with the line.
                    ci.setze(QStringLiteral("Anzahl"), Wert(static_cast<int>(angefragt)));
                }
                ci.setze(QStringLiteral("ContainerID"), Wert(ContainerID));
                ci.setze(QStringLiteral("letzteKontrolle"), Wert(jetzt));
                ci.setze(QStringLiteral("ArtikelID"), Wert(ArtikelID));
                ci.setze(QStringLiteral("HerkunftID"), Wert(static_cast<int>(HerkunftID)));
                ci.setze(QStringLiteral("Personal"), Wert(BuchenderMitarbeiter));
                ci.setze(QStringLiteral("LieferantID"), Wert(LieferantID));
                ci.setze(QStringLiteral("InventarNr"), Wert(InventarNr > 0 ? InventarNr : 0));
                // Brings a deleted line back to life; for the other two cases it changes nothing
                // in meaning.
                ci.setze(QStringLiteral("gelöscht"), Wert(false));
                ci.aktualisieren();
            }

            // Storage place: "Auftrag " and the order's number. Places that
            // begin with that word are out already; any other place, "A-Regal"
            // or "Außenlager" too, is in the house.
            const QString ort = QStringLiteral("Auftrag ") + QString::number(auftrag);
            // Gives the order's place to at most rest rows and does not count those already out.
            // With rest 2 and the places "Regal 1", "Auftrag 12" and "Regal 2", the first and
            // third are changed. For sub-hired stock rest is 0 by now, so no row moves. Fewer rows
            // than rest simply end the loop.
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
            if (HerkunftID == 1 && InventarNr > 0) {
                // A known item is moved by its number, whatever place it had before; only the
                // cases by quantity have to pick rows.
                db().ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE InventarNr = ?"), {Wert(ort), Wert(InventarNr)});
            } else if (HerkunftID == 1) {
                wandern(QStringLiteral("SELECT * FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = false"), ArtikelID);
            } else if (HerkunftID == 2 && kombi > 0) {
                // A kit is kept as one row in Kombinationen, so issuing one of its numbered items
                // moves the place of the whole kit.
                db().ausführen(QStringLiteral("UPDATE Kombinationen SET Lagerort = ? WHERE KombiID = ?"), {Wert(ort), Wert(kombi)});
            } else if (HerkunftID == 2) {
                wandern(QStringLiteral("SELECT * FROM Kombinationen WHERE KombiArtikelID = ? AND gelöscht = false"), ArtikelID);
            }

            inLadelisteSperren(ArtikelID, HerkunftID, LieferantID);

            // Sale material last: the yearly file has its own connection and
            // commits on its own, so it goes right before this transaction's
            // commit; its failure takes this one back, and a failing commit
            // here takes the withdrawal back by its rows.
            if (HerkunftID == 22) {
                const QString text = QString::number(auftrag);
                // Read back after the withdrawal: what menge then holds is rounded and becomes
                // rest, and so reaches the caller through Anzahl.
                double menge = angefragt;
                // The withdrawal's rows are those above the highest row of now.
                const QString jahresdatei =
                    schema::fibuDatei(QString::number(QDate::currentDate().year()));
                auto fibu = platform::db::Verbindung::öffnen(jahresdatei);
                // Taken before the withdrawal, because it separates the rows that were there from
                // the ones about to be added.
                const long long vorher = fibu.einzelwert(QStringLiteral("SELECT Max(ID) FROM Artikelkonten")).alsGanzzahl();
                data::ChargenAusbuchen(menge, 0, 0, 0, ArtikelID, text, BuchenderMitarbeiter);
                rest = static_cast<std::int16_t>(std::lround(menge));
                // If the commit fails, the withdrawal is already permanent in the other file. With
                // 900 as the highest ID before and 901 and 902 written, those two are deleted;
                // article and booking text keep rows of other bookings above 900 untouched.
                try {
                    t.bestätigen();
                } catch (const DbFehler&) {
                    fibu.ausführen(QStringLiteral("DELETE FROM Artikelkonten WHERE ID > ? AND ArtikelID = ? AND Buchungstext = ?"),
                                       {Wert(vorher), Wert(ArtikelID), Wert(text)});
                    // Passed on, so that the outer handler reports the failed commit and the
                    // method returns abgelehnt.
                    throw;
                }
            } else {
                t.bestätigen();
            }
        }
    } catch (const Ablehnung& a) {
        AchtungSound();
        dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
        Text1->clear();
        menuwach();
        // Anzahl still has the caller's value here, since only rest was changed during the
        // booking.
        return Buchungsergebnis::abgelehnt;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return Buchungsergebnis::abgelehnt;
    }
    // The transaction has ended without a commit and without a write. The new call starts from the
    // unchanged arguments and asks about the order that has the item now.
    if (neuPrüfen)  // booked elsewhere meanwhile: the checks and the question again
        return WarenAusgangBuchen(InventarNr, ArtikelID, HerkunftID, Anzahl, AuftragID, ContainerID, LieferantID);
    // 0 for sub-hired stock, the remainder of the withdrawal for HerkunftID 22, and otherwise the
    // quantity as it was passed in.
    Anzahl = rest;
    menuwach();
    Text1->clear();
    Text1->setFocus();
    return Buchungsergebnis::gebucht;
}

// Reads the id out of the entry's text. A list can have a current entry that is not selected, so
// both are tested; 0 stands for no choice and is written that way into the issue row.
std::int32_t gewählteId(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected() ? static_cast<std::int32_t>(platform::controls::idAus(e->text())) : 0;
}

// Assigns free rows, those with AuftragID 0, to the order until menge is covered, and returns what
// is left uncovered. With free rows of 4 and 5 and a menge of 6, the first goes over whole, the
// second is split into 2 for the order and 3 still free, and the result is 0. It writes even when
// too little is free, so the caller must roll back if it does not accept a remainder.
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
    // The rows are read completely and the recordset closed before the first write, because the
    // updates change AuftragID, the very column the query selects by.
    QList<Frei> frei;
    for (; !zb.eof(); zb.nächsterDatensatz()) {
        Frei r{zb[QStringLiteral("ID")].alsGanzzahl(), zb[QStringLiteral("Anzahl")].alsGanzzahl(), zb[QStringLiteral("PersonalID")],
               zb[QStringLiteral("Datum")]};
        // The row named by zuerst is used up before the others; the rest keep the order in which
        // the database returned them.
        if (zuerst > 0 && r.id == zuerst)
            frei.prepend(r);
        else
            frei.append(r);
    }
    zb.schließen();
    std::int16_t rest = menge;
    for (const Frei& r : frei) {
        if (rest <= 0) break;
        // Only a row larger than the need is split. An equal one goes over whole below, so no free
        // row with a count of 0 is left behind.
        if (r.anzahl > rest) {
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET Anzahl = ?, AuftragID = ? WHERE ID = ?"),
                           {Wert(static_cast<int>(rest)), Wert(auftrag), Wert(r.id)});
            // The part that stays free becomes a new row with the person and date of the original,
            // so it still shows when and by whom it was entered.
            db().ausführen(QStringLiteral("INSERT INTO ZugemBestand (AuftragID, PersonalID, LieferantID, ArtikelID, HerkunftID, "
                                          "Anzahl, Datum, gelöscht) VALUES (0, ?, ?, ?, ?, ?, ?, false)"),
                           {r.personal, Wert(lieferantID), Wert(artikelID), Wert(static_cast<int>(herkunftID)), Wert(r.anzahl - rest),
                            r.datum});
            rest = 0;
        } else {
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = ? WHERE ID = ?"), {Wert(auftrag), Wert(r.id)});
            // The row is no larger than rest here, so the difference cannot become negative.
            rest = static_cast<std::int16_t>(rest - r.anzahl);
        }
    }
    return rest;
}

// Marks the matching lines of the loading list as issued, regardless of how much of their quantity
// this booking covered. Without a matching line nothing happens. For sub-hired material ArtikelID
// holds the offer's id from GetZugAngebotID, under HerkunftID 7, so the article's own number would
// not find the line.
void Warenausgang::inLadelisteSperren(std::int32_t ArtikelID, std::int16_t HerkunftID, std::int32_t LieferantID)
{
    const std::int32_t auftrag = core::aktuellerAuftrag().AuftragNr;
    // Sub-hired material stands in the loading list as the supplier's offer.
    if (LieferantID != 0)
        db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = true WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = 7"),
                       {Wert(auftrag), Wert(data::GetZugAngebotID(ArtikelID, HerkunftID, LieferantID))});
    else
        db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = true WHERE AuftragID = ? AND ArtikelID = ? AND HerkunftID = ?"),
                       {Wert(auftrag), Wert(ArtikelID), Wert(static_cast<int>(HerkunftID))});
}

} // namespace warehouse
