// Moving an order in time and copying it: the frame, the shift of every row
// of the order, the refusals before it, a failure inside it that changes
// nothing, the copy with its positions, dispatch rows and schedule, and the
// staff check after both.
#include "listen.h"

#include "support/arbeitsplatz.h"
#include "support/roh.h"

#include "platform/controls/datumsfeld.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace auftragstest {

namespace {

using platform::db::Recordset;

// Each test gets order n with three live positions, one deleted position, four dispatch rows and
// three schedule entries, one of them deleted, plus a second order, fremd, whose deleted rows a
// copy can reuse.
class Terminverschiebung : public MitListen {
protected:
    long person = 0, kunde = 0, n = 0, fremd = 0;
    // DetaillID of each position; freierEintrag is the AblaufID of a schedule entry.
    long miete = 0, verkauf = 0, personal = 0, gelöscht = 0, freiePosition = 0, freierEintrag = 0;

    void SetUp() override
    {
        MitListen::SetUp();
        person = adresse(QStringLiteral("Meier"));
        kunde = adresse(QStringLiteral("Kunz"));
        // Invoice number, payment flags, contact and language are filled in on purpose, so that a
        // copy which clears them can be told from one that found them empty.
        n = auftrag({{QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("Datum"), tag(2030, 5, 10, 10)},
                     {QStringLiteral("bisDatum"), tag(2030, 5, 12, 22)}, {QStringLiteral("Titel"), QStringLiteral("Gala")},
                     {QStringLiteral("Text"), QStringLiteral("Bühne")}, {QStringLiteral("Angebot"), Wert(true)},
                     {QStringLiteral("Auftrag"), Wert(true)}, {QStringLiteral("berechnet"), Wert(true)},
                     {QStringLiteral("bezahlt"), Wert(true)}, {QStringLiteral("geschützt"), Wert(false)},
                     {QStringLiteral("RechNr"), Wert(4711)}, {QStringLiteral("RechDat"), tag(2030, 5, 13)},
                     {QStringLiteral("Rechzusatz"), QStringLiteral("R-")}, {QStringLiteral("offen"), Wert(119.0)},
                     {QStringLiteral("Gesamtpreis"), Wert(100.0)}, {QStringLiteral("Auftragstyp"), Wert(1)},
                     {QStringLiteral("Ansprech"), Wert(3)}, {QStringLiteral("SprachID"), Wert(0)},
                     {QStringLiteral("Mitteilung"), QStringLiteral("Bitte pünktlich")}, {QStringLiteral("PersonalID"), Wert(person)}});
        // Lies in August, away from the dates the tests move to.
        fremd = auftrag({{QStringLiteral("Datum"), tag(2030, 8, 1)}, {QStringLiteral("bisDatum"), tag(2030, 8, 1)}});
        // A deleted position and entry of another order, for a copy to take over.
        freiePosition = position(fremd, 1, 9, true, {{QStringLiteral("Pos"), QStringLiteral("7")}, {QStringLiteral("zuID"), Wert(4)},
                                                     {QStringLiteral("Steuer"), Wert(2)}, {QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
        freierEintrag = eintrag(fremd, QStringLiteral("alt"), tag(2030, 8, 1), true);

        // The insertion order matters: zeiten() reads positions by DetaillID, and kVorher lists
        // the deleted one as the fourth.
        miete = position(n, 1, 40, false, {{QStringLiteral("Preis"), Wert(12.5)}, {QStringLiteral("Rechnungstext"), QStringLiteral("Spot")},
                                           {QStringLiteral("Pos"), QStringLiteral("1")}, {QStringLiteral("Steuer"), Wert(2)}});
        verkauf = position(n, 22, 41, false, {{QStringLiteral("Pos"), QStringLiteral("2")}});
        // For a staff position (HerkunftID 5) ArtikelID holds the person's address number, which
        // is how the staff check finds Meier.
        personal = position(n, 5, person, false, {});
        gelöscht = position(n, 1, 42, true, {});
        // This period starts a day before the order and ends a day after it. A shift that simply
        // wrote the order's own dates into the dispatch rows would therefore show up.
        ladezeile(miete, n, tag(2030, 5, 9, 14), tag(2030, 5, 13, 10));
        ladezeile(miete, n, tag(2030, 5, 10, 8), tag(2030, 5, 12, 23));
        ladezeile(verkauf, n, tag(2030, 5, 10, 8), tag(2030, 5, 10, 9));
        ladezeile(personal, n, tag(2030, 5, 10, 10), tag(2030, 5, 12, 22));
        eintrag(n, QStringLiteral("Aufbau"), tag(2030, 5, 10, 8), false);
        eintrag(n, QStringLiteral("Abbau"), tag(2030, 5, 12, 23), false);
        eintrag(n, QStringLiteral("weg"), tag(2030, 5, 11, 12), true);
    }

    // Inserts a position with the order's period and returns its DetaillID. Values in mehr win
    // over the defaults, because QMap::insert replaces the value of a key that is already there.
    long position(long auftragNr, int herkunft, long artikel, bool weg, const QMap<QString, Wert>& mehr)
    {
        QMap<QString, Wert> w{{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("HerkunftID"), Wert(herkunft)},
                              {QStringLiteral("ArtikelID"), Wert(artikel)}, {QStringLiteral("Anzahl"), Wert(2)},
                              {QStringLiteral("Datum"), tag(2030, 5, 10, 10)}, {QStringLiteral("bisDatum"), tag(2030, 5, 12, 22)},
                              {QStringLiteral("gelöscht"), Wert(weg)}, {QStringLiteral("Tage"), Wert(3)},
                              {QStringLiteral("Artikel"), QStringLiteral("Art")}};
        for (auto it = mehr.begin(); it != mehr.end(); ++it) w.insert(it.key(), it.value());
        return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), w));
    }
    // Every row is marked as issued (Ausgegeben), so a copied row reading 0 shows that the flag
    // was reset. HerkunftID and ArtikelID are the same for all rows; the tests tell rows apart by
    // DetaillID and period.
    void ladezeile(long detaill, long auftragNr, const Wert& von, const Wert& bis)
    {
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), Wert(detaill)}, {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                               {QStringLiteral("HerkunftID"), Wert(1)}, {QStringLiteral("Anzahl"), Wert(2)},
                                               {QStringLiteral("ArtikelID"), Wert(40)}, {QStringLiteral("vonDatum"), von},
                                               {QStringLiteral("bisDatum"), bis}, {QStringLiteral("Ausgegeben"), Wert(true)},
                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Inserts a schedule entry and returns its AblaufID. This table refers to the order by
    // AuftragNr, where positions and dispatch rows use AuftragID.
    long eintrag(long auftragNr, const QString& text, const Wert& zeit, bool weg)
    {
        return static_cast<long>(einfügen(QStringLiteral("Ablaufplanung"), {{QStringLiteral("AuftragNr"), Wert(auftragNr)},
                                                                          {QStringLiteral("Text"), text},
                                                                          {QStringLiteral("Zeit"), zeit},
                                                                          {QStringLiteral("gelöscht"), Wert(weg)},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // Every date of the order's rows, as stored, in a fixed order.
    QStringList zeiten(long auftragNr)
    {
        QStringList z;
        // Appends every column of every row as a date, so each query passed in may select date
        // columns only.
        auto lesen = [&](const QString& sql) {
            for (Recordset rs = db().öffneRecordset(sql, {auftragNr}); !rs.eof(); rs.nächsterDatensatz())
                for (int i = 0; i < rs.feldAnzahl(); ++i)
                    z << rs.feld(i).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        };
        // Deleted positions and entries are not filtered out, so the list also shows what happens
        // to them.
        lesen(QStringLiteral("SELECT Datum, bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"));
        lesen(QStringLiteral("SELECT Datum, bisDatum FROM Auftragsdetaills WHERE AuftragID = ? ORDER BY DetaillID"));
        // Sorted by period instead of by id: a shift by one fixed amount keeps this order, and
        // rows with equal periods are interchangeable in the result.
        lesen(QStringLiteral("SELECT vonDatum, bisDatum FROM Ladeliste WHERE AuftragID = ? ORDER BY vonDatum, bisDatum"));
        lesen(QStringLiteral("SELECT Zeit FROM Ablaufplanung WHERE AuftragNr = ? ORDER BY AblaufID"));
        return z;
    }

    // The ASSERT leaves just this helper when it fails; the calling test carries on, with the
    // failure recorded.
    void rahmenÖffnen()
    {
        f->AuftragTerminverlegung->trigger();
        warten();
        ASSERT_TRUE(f->Frame5->isVisible());
    }
    // Types the values key by key, so the filtering and the follow-up of the end date run as they
    // do for a user. Both fields are cleared first, since they already hold the order's current
    // start.
    void neuerStart(const QString& datum, const QString& zeit)
    {
        f->Text4->clear();
        tippen(f->Text4, datum);
        f->Text5->clear();
        tippen(f->Text5, zeit);
    }
    // Return in the time field confirms the frame; other tests click Command11 for the same step.
    void ok() { taste(f->Text5, Qt::Key_Return); }
};

// The result of zeiten(n) after SetUp, 21 values: 0 and 1 the order, 2 to 9 the positions with the
// deleted one at 8 and 9, 10 to 17 the dispatch rows, 18 to 20 the schedule with the deleted entry
// last. The copy test removes values by these indexes.
const QStringList kVorher{
    "10.05.2030 10:00", "12.05.2030 22:00",                                         // order
    "10.05.2030 10:00", "12.05.2030 22:00", "10.05.2030 10:00", "12.05.2030 22:00",  // positions
    "10.05.2030 10:00", "12.05.2030 22:00", "10.05.2030 10:00", "12.05.2030 22:00",
    "09.05.2030 14:00", "13.05.2030 10:00", "10.05.2030 08:00", "10.05.2030 09:00",  // dispatch rows
    "10.05.2030 08:00", "12.05.2030 23:00", "10.05.2030 10:00", "12.05.2030 22:00",
    "10.05.2030 08:00", "12.05.2030 23:00", "11.05.2030 12:00"};                      // schedule

} // namespace

// The new start 17 May 14:00 lies 7 days and 4 hours after 10 May 10:00, and that difference is
// added to every date of the order. The end thus goes from 12 May 22:00 to 20 May 02:00.
TEST_F(Terminverschiebung, UmSiebenTageUndVierStundenAllesInEinemZug)
{
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    ASSERT_EQ(zeiten(n), kVorher);
    rahmenÖffnen();
    EXPECT_EQ(f->Text4->text(), QStringLiteral("10.05.2030"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("Freitag"));
    EXPECT_EQ(f->Label19->text(), QStringLiteral("12.05.2030"));
    EXPECT_EQ(f->Label17->text(), QStringLiteral("Sonntag"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("10:00"));
    EXPECT_EQ(f->Label18->text(), QStringLiteral("22:00"));
    EXPECT_FALSE(f->Check1->isChecked());
    // Command1 stays disabled while the frame is open and is enabled again once it closes.
    EXPECT_FALSE(f->Command1->isEnabled());

    // Letters are discarded, a comma becomes a period; the end follows the date.
    neuerStart(QStringLiteral("17,a05,2030"), QStringLiteral("14:00"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("17.05.2030"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("Freitag"));
    // The frame moves the end by whole days as the date changes, giving 19 May, and leaves its
    // time at 22:00. The four hours roll it on to 20 May when the shift is stored.
    EXPECT_EQ(f->Label19->text(), QStringLiteral("19.05.2030"));
    EXPECT_EQ(f->Label18->text(), QStringLiteral("22:00"));
    ok();
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // The first dispatch row goes from 9 May 14:00 to 16 May 18:00. The deleted position and the
    // deleted schedule entry move along with the rest.
    const QStringList nachher{
        "17.05.2030 14:00", "20.05.2030 02:00",
        "17.05.2030 14:00", "20.05.2030 02:00", "17.05.2030 14:00", "20.05.2030 02:00",
        "17.05.2030 14:00", "20.05.2030 02:00", "17.05.2030 14:00", "20.05.2030 02:00",
        "16.05.2030 18:00", "20.05.2030 14:00", "17.05.2030 12:00", "17.05.2030 13:00",
        "17.05.2030 12:00", "20.05.2030 03:00", "17.05.2030 14:00", "20.05.2030 02:00",
        "17.05.2030 12:00", "20.05.2030 03:00", "18.05.2030 16:00"};
    EXPECT_EQ(zeiten(n), nachher);
    EXPECT_EQ(f->vonDatum->datum(), QDate(2030, 5, 17));
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("14:00"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("02:00"));
    // The order must not stay locked after the shift; "0" stands for no holder.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("0"));
    // Three live positions as before, so the staff check took none out and the deleted one stayed
    // deleted.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE gelöscht = False AND AuftragID = ?"), {n}).alsGanzzahl(), 3);
}

// The three refusals come at different depths: the save before the shift, the lock of another
// workstation, and a database error within the shift. After each one the stored dates must equal
// kVorher and the frame must still be open or reusable.
TEST_F(Terminverschiebung, NichtsBewegtSichWennDasSpeichernAblehntOderEinAndererHältOderEsScheitert)
{
    öffnen();
    // A save that refuses: the end before the start.
    rahmenÖffnen();
    // The end is changed in the form itself and not in the frame. Confirming the frame saves the
    // form first, and that save refuses an end of 1 May before a start of 10 May.
    f->bisDatum->setzeDatum(QDate(2030, 5, 1));
    neuerStart(QStringLiteral("20.05.2030"), QStringLiteral("10:00"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Enddatum vor Startdatum!"));
    ok();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(zeiten(n), kVorher);
    // Command12 closes the frame without moving anything.
    klicken(f->Command12);
    EXPECT_FALSE(f->Frame5->isVisible());

    // Another workstation holds the order.
    f->auftragÖffnen(n);
    // The lock is written after the form has opened the order, so the refusal has to come from the
    // stored value and not from what the form loaded.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
    rahmenÖffnen();
    f->Text4->setText(QStringLiteral("20.05.2030"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Command11);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeiten(n), kVorher);
    // Releases the order again; otherwise the next attempt would stop at the lock and not reach
    // the failing statement.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = '0' WHERE AuftragNr = ?"), {n});

    // One statement fails inside: the rows moved before it are moved back.
    {
        // The inner block ends this raw connection before the form writes to the same file.
        testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
        // In SQLite, RAISE(ABORT) undoes just the failing statement and leaves the transaction
        // open. Rows of other tables moved earlier therefore return to kVorher only if the shift
        // rolls its transaction back.
        roh.ausführen(QStringLiteral("CREATE TRIGGER kein_ablauf BEFORE UPDATE ON Ablaufplanung "
                                     "BEGIN SELECT RAISE(ABORT, 'Ablaufplanung ist gesperrt'); END;"));
    }
    // Drops the messages recorded so far, so that the count of one below covers this attempt
    // alone.
    dialoge->leeren();
    dialoge->meldungBeantworten(Knopf::ok);
    // The frame is still open with 20 May entered from the previous attempt, so a click is enough
    // to try again.
    klicken(f->Command11);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(QStringLiteral("Der Auftrag wurde nicht verschoben:\n")));
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("Ablaufplanung ist gesperrt")));
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(zeiten(n), kVorher);
    EXPECT_TRUE(f->Frame5->isVisible());
}

// Another workstation takes the order between "OK" and the shift's write:
// nothing moves, its holder is named, the frame stays open; undisturbed the
// whole order moves.
TEST_F(Terminverschiebung, ZwischendurchGenommenBewegtNichts)
{
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    öffnen();
    f->auftragÖffnen(n);
    rahmenÖffnen();
    f->Text4->setText(QStringLiteral("20.05.2030"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    {
        // The step waits for the shift's own transaction, the third write: the save writes twice before it.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            // Takes the lock after the save's checks have passed, so the shift has to look at the
            // holder again within its own transaction. If the save's number of writes changes, the
            // 3 below must change with it.
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
        }, 3);
        // The click belongs inside the block, while dazwischen exists to cut in.
        klicken(f->Command11);
        warten();
        // Proves that the lock was taken in the middle of the shift, so the unmoved rows are not
        // due to an earlier refusal.
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeiten(n), kVorher);
    EXPECT_TRUE(f->Frame5->isVisible());
    // The refused shift must not release or overwrite the other workstation's lock.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("PLATZ2"));
}

TEST_F(Terminverschiebung, DuplikatMitPositionenLadezeilenUndAblauf)
{
    öffnen();
    rahmenÖffnen();
    // With Check1 set, confirming the frame creates a moved copy and leaves the original's dates
    // alone.
    klicken(f->Check1);
    ASSERT_TRUE(f->Check1->isChecked());
    // Single digits and a trailing period are accepted: this is read as 1 June 2030, 08:30.
    neuerStart(QStringLiteral("1.6.2030."), QStringLiteral("8:30"));
    ok();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // The copy is found as the highest order number; the form must have switched to that same
    // order.
    const long kopie = static_cast<long>(wert(QStringLiteral("SELECT Max(AuftragNr) FROM Verleihaufträge")).alsGanzzahl());
    ASSERT_NE(kopie, n);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(kopie));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Gala"));

    // The order row: copied, moved, without invoice, payment, contact or language.
    for (const char* gleich : {"SaalNr", "AdressenID", "Text", "Angebot", "Reservierung", "Auftrag", "Gesamtpreis", "Mitteilung",
                               "Auftragstyp", "PersonalID", "Titel"})
        EXPECT_EQ(spalte(QString::fromUtf8(gleich), kopie), spalte(QString::fromUtf8(gleich), n)) << gleich;
    // Null is demanded, not zero or empty text. The column name is put in with arg() because a
    // bound parameter can stand for a value but not for a column.
    for (const char* leer : {"Gesamtauftrag", "Ansprech", "SprachID", "RechNr", "RechDat", "Rechzusatz", "offen"})
        EXPECT_TRUE(wert(QStringLiteral("SELECT [%1] FROM Verleihaufträge WHERE AuftragNr = ?").arg(QString::fromUtf8(leer)), {kopie}).istNull())
            << leer;
    for (const char* aus : {"berechnet", "geschützt", "abgesagt", "bezahlt"})
        EXPECT_EQ(spalte(QString::fromUtf8(aus), kopie), QStringLiteral("0")) << aus;
    // True reads as -1 here, and the original stays invoiced although its copy is not.
    EXPECT_EQ(spalte(QStringLiteral("berechnet"), n), QStringLiteral("-1"));

    // Moved by 22 days less an hour and a half.
    QStringList erwartet{"01.06.2030 08:30", "03.06.2030 20:30"};
    // Three pairs, not four: the deleted position is not copied.
    for (int i = 0; i < 3; ++i) erwartet << "01.06.2030 08:30" << "03.06.2030 20:30";  // positions
    // Each dispatch row keeps its own period: the rental's setup day, the sale's hour.
    erwartet << "31.05.2030 12:30" << "04.06.2030 08:30" << "01.06.2030 06:30" << "01.06.2030 07:30"
             << "01.06.2030 06:30" << "03.06.2030 21:30" << "01.06.2030 08:30" << "03.06.2030 20:30";
    // Two entries, since the deleted one from 11 May is left out.
    erwartet << "01.06.2030 06:30" << "03.06.2030 21:30";                                 // schedule
    EXPECT_EQ(zeiten(kopie), erwartet);

    // Positions: the rental one took over the deleted row (its id stays, its
    // number, link and lock go, it takes the original's tax code); all three
    // have their dispatch rows.
    Recordset p = db().öffneRecordset(QStringLiteral("SELECT DetaillID, HerkunftID, ArtikelID, Preis, Rechnungstext, Pos, zuID, "
                                                     "Steuer, gesperrt, Datum FROM Auftragsdetaills WHERE AuftragID = ? ORDER BY HerkunftID"),
                                      {kopie});
    // Sorted by HerkunftID the rows are rental (1), staff (5) and sale (22), so the field checks
    // that follow look at the rental position.
    ASSERT_EQ(p.anzahl(), 3);
    EXPECT_EQ(p.feld(0).alsGanzzahl(), freiePosition);
    EXPECT_DOUBLE_EQ(p.feld(3).alsDouble(), 12.5);
    EXPECT_EQ(p.feld(4).alsText(), QStringLiteral("Spot"));
    // Pos, zuID and gesperrt. The reused row held "7", 4 and "PLATZ2", and the original rental has
    // Pos "1"; neither set of values may reach the copy.
    for (int i : {5, 6, 8}) EXPECT_TRUE(p.feld(i).istNull()) << i;
    EXPECT_EQ(p.feld(7).alsGanzzahl(), 2);
    EXPECT_EQ(p.feld(9).alsDatumZeit(), QDateTime(QDate(2030, 6, 1), QTime(8, 30)));
    QList<long> ids;
    // Starts again at the first record, so ids[0] is the rental, ids[1] the staff and ids[2] the
    // sale position.
    for (p.ersterDatensatz(); !p.eof(); p.nächsterDatensatz()) ids << static_cast<long>(p.feld(0).alsGanzzahl());
    // One text per dispatch row of a position: order number, start, end, Ausgegeben, abgesagt and
    // lock, with "-" for a lock that is null.
    auto ladezeilen = [&](long detaill) {
        QStringList z;
        for (Recordset l = db().öffneRecordset(QStringLiteral("SELECT AuftragID, vonDatum, bisDatum, Ausgegeben, abgesagt, gesperrt "
                                                              "FROM Ladeliste WHERE DetaillID = ?"),
                                               {detaill});
             !l.eof(); l.nächsterDatensatz())
            z << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(l.feld(0).alsText(), l.feld(1).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                          l.feld(2).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm")), l.feld(3).alsText(),
                          l.feld(4).alsText(), l.feld(5).istNull() ? QStringLiteral("-") : l.feld(5).alsText());
        return z;
    };
    // The tail " 0 0 -" says not issued, not cancelled and no lock, although the source rows were
    // issued and had the lock value "0".
    const auto zeile = [&](const char* zeitraum) { return QString::number(kopie) + QLatin1Char(' ') + QString::fromUtf8(zeitraum) + QStringLiteral(" 0 0 -"); };
    // rental: both rows, each its own period moved
    EXPECT_EQ(ladezeilen(ids[0]), QStringList({zeile("31.05.2030 12:30 04.06.2030 08:30"), zeile("01.06.2030 06:30 03.06.2030 21:30")}));
    EXPECT_EQ(ladezeilen(ids[1]), QStringList({zeile("01.06.2030 08:30 03.06.2030 20:30")}));  // staff
    EXPECT_EQ(ladezeilen(ids[2]), QStringList({zeile("01.06.2030 06:30 01.06.2030 07:30")}));  // sale
    // The original still has both rental rows, so they were copied and not reassigned.
    EXPECT_EQ(ladezeilen(miete).size(), 2);

    // Schedule: the live entries, the first into the deleted row of the other order.
    Recordset a = db().öffneRecordset(QStringLiteral("SELECT AblaufID, [Text], Zeit, gelöscht FROM Ablaufplanung WHERE AuftragNr = ? "
                                                     "ORDER BY Zeit"),
                                      {kopie});
    ASSERT_EQ(a.anzahl(), 2);
    // The row came from fremd and was marked deleted there, so besides order, text and time its
    // gelöscht flag has to be reset, as checked below.
    EXPECT_EQ(a.feld(0).alsGanzzahl(), freierEintrag);
    EXPECT_EQ(a.feld(1).alsText(), QStringLiteral("Aufbau"));
    EXPECT_EQ(a.feld(2).alsDatumZeit(), QDateTime(QDate(2030, 6, 1), QTime(6, 30)));
    EXPECT_EQ(a.feld(3).alsGanzzahl(), 0);
    a.nächsterDatensatz();
    EXPECT_EQ(a.feld(1).alsText(), QStringLiteral("Abbau"));
    // The original keeps its rows; its deleted position and entry were taken over.
    QStringList original = kVorher;
    // Takes out the last value, the deleted schedule entry of 11 May; the next line removes values
    // 8 and 9, the period of the deleted position. Both rows now belong to the copy.
    original.removeLast();
    original.remove(8, 2);
    EXPECT_EQ(zeiten(n), original);
    EXPECT_EQ(wert(QStringLiteral("SELECT AuftragID FROM Auftragsdetaills WHERE DetaillID = ?"), {gelöscht}).alsGanzzahl(), kopie);
}

// The person's other bookings decide: an overlapping position in a live order removes the staff
// position from the copy, while cancelled orders are ignored.
TEST_F(Terminverschiebung, PersonalDasAnderswoEingeplantIstFälltMitSeinenLadezeilenHeraus)
{
    // A cancelled order with the same staff member counts for nothing.
    const long storniert = auftrag({{QStringLiteral("Datum"), tag(2030, 5, 1)}, {QStringLiteral("bisDatum"), tag(2030, 5, 30)},
                                    {QStringLiteral("abgesagt"), Wert(true)}});
    // Gets the default period of position(), 10 to 12 May, and so overlaps both the copy and the
    // later shift.
    position(storniert, 5, person, false, {});
    öffnen();
    f->auftragÖffnen(n);
    rahmenÖffnen();
    klicken(f->Check1);
    // The copy at the same dates meets the original's staff position.
    const QString warnung = QStringLiteral("Terminüberschneidung ! \nMeier ist bereits eingeplant:\nsiehe AuftragNr  %1\n"
                                           "von 10.05.30 10:00 bis 12.05.30 22:00\nMeier wird im verschobenen Auftrag nicht übernommen!")
                                .arg(n);
    // The whole text is compared, order number included, so a warning that named the cancelled
    // order would fail here.
    dialoge->meldungBeantworten(Knopf::ok, warnung);
    ok();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
    const long kopie = f->AuftragNr->text().toLong();
    ASSERT_NE(kopie, n);
    const Wert weg = wert(QStringLiteral("SELECT DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND HerkunftID = 5"), {kopie});
    // The staff position remains in the copy as a row marked deleted (-1), while its dispatch rows
    // are removed altogether.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {weg}).alsGanzzahl(), -1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ?"), {weg}).alsGanzzahl(), 0);
    // Of the original's four dispatch rows the staff one is missing, which leaves two for the
    // rental and one for the sale.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {kopie}).alsGanzzahl(), 3);
    // The original keeps its staff member.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {personal}).alsGanzzahl(), 0);

    // Shifting the original onto the cancelled order's period warns of nothing.
    f->auftragÖffnen(n);
    dialoge->leeren();
    rahmenÖffnen();
    // One day later, 11 to 13 May, still overlaps three staff positions: the cancelled order's,
    // the copy's deleted one and the order's own old dates. None of them may count as a clash.
    f->Text4->setText(QStringLiteral("11.05.2030"));
    klicken(f->Command11);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {personal}).alsGanzzahl(), 0);
}

} // namespace auftragstest
