// The batch ledger of sale articles in the yearly file, the shortage figure
// and the purchase look-ups.
#include "umgebung.h"

#include "data/charge.h"
#include "core/zustand.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include <functional>

using namespace vorgangstest;
namespace fn = platform::db::fehlernummer;

namespace {

// One ledger row as read back from the yearly file. buchungen fills it by position, so the members
// must stay in the order of the columns in its SELECT; a member added or moved here needs the same
// change there.
struct Buchung {
    int charge;
    // Signed: a receipt is positive, a withdrawal negative, and an exhausted batch that is passed
    // over leaves a row of 0.
    double eingang;
    double preis;
    int lieferant;
    double länge;
    QString text;
    int personal;
};

// Fixture for the ledger tests. It books through the data functions but reads the rows back over a
// connection of its own, so the checks see what stands in the yearly file and not what the booking
// code holds in memory.
class DatenCharge : public MitDatenbank {
protected:
    // Inserts an article with a name, a unit and the mark for not deleted, and hands back its key.
    // Entries in weitere win over these defaults, and an empty Wert replaces a default with
    // nothing, which is how Stammdaten gets an article without a unit.
    std::int32_t artikel(int einheit, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w{{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                              {QStringLiteral("MengeneinheitsID"), einheit},
                              {QStringLiteral("gelöscht"), 0}};
        // Assigning through the index operator overwrites a default of the same name and adds a
        // column that has no default.
        for (auto it = weitere.begin(); it != weitere.end(); ++it) w[it.key()] = it.value();
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Artikel"), w));
    }
    // Books a receipt and leaves the batch number to the ledger. The date decides which yearly
    // file is written; its default is evaluated at each call, so it is the moment of booking.
    void einbuchen(std::int32_t id, double menge, double preis = 2.5, int lieferant = 0, double länge = 0,
                   const QDateTime& datum = QDateTime::currentDateTime())
    {
        data::ChargeEinbuchen(datum, id, menge, preis, länge, 0, 0, QStringLiteral("Zugang"), datum, 0, datum,
                              lieferant, 0);
    }
    QString jahresdatei(int jahr = QDate::currentDate().year())
    {
        return core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(jahr));
    }
    // Reads the rows of one article in the order they were written, so that index 0 is its first
    // booking. The tests rely on this order when they address rows by index or skip the receipts.
    QList<Buchung> buchungen(std::int32_t id, int jahr = QDate::currentDate().year())
    {
        QList<Buchung> liste;
        Verbindung v = Verbindung::öffnen(jahresdatei(jahr));
        auto rs = v.öffneRecordset(QStringLiteral("SELECT ChargenID, Eingang, Preis, LieferantID, Länge, Buchungstext, "
                                                  "PersonalID FROM ArtikelKonten WHERE ArtikelID = ? ORDER BY ID"),
                                   {id});
        // The field numbers follow the SELECT above and the member order of Buchung; the three
        // have to change together.
        for (; !rs.eof(); rs.nächsterDatensatz())
            liste << Buchung{rs.feld(0).alsInt(), rs.feld(1).alsDouble(), rs.feld(2).alsDouble(), rs.feld(3).alsInt(),
                             rs.feld(4).alsDouble(), rs.feld(5).alsText(), rs.feld(6).alsInt()};
        return liste;
    }
    // The withdrawal rows after the first `ab` rows: batch and amount.
    QList<QPair<int, double>> entnahmen(std::int32_t id, int ab)
    {
        QList<QPair<int, double>> liste;
        const auto alle = buchungen(id);
        // Skipping by count works because ab is the number of rows known to exist before the
        // withdrawal under test. If a refused withdrawal wrote nothing, the list is empty.
        for (int i = ab; i < alle.size(); ++i) liste << qMakePair(alle[i].charge, alle[i].eingang);
        return liste;
    }
};

// Batch numbers run per article from 1: the second article gets batch 1 although the first already
// has one. They also have to be unique across neighbouring years, which the booking into last
// year's file shows.
TEST_F(DatenCharge, ChargenNummernJeArtikelUndJahr)
{
    const auto band = artikel(1);
    const auto kabel = artikel(1);
    einbuchen(band, 10, 1.234567, 40);
    // The shared connection to the yearly file must be closed again after each booking. The same
    // check returns after the failed bookings below, where an exception leaves the function early.
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    einbuchen(band, 5);
    einbuchen(kabel, 3);
    // A fixed day in the middle of last year, so the booking lands in the other yearly file on
    // whatever day the test runs.
    const QDateTime voriges(QDate(QDate::currentDate().year() - 1, 6, 1), QTime(8, 0));
    einbuchen(band, 7, 2.5, 0, 0, voriges);

    // Three receipts were booked for this article, but the one dated last year must not show up
    // here, so two remain.
    const auto dieses = buchungen(band);
    ASSERT_EQ(dieses.size(), 2);
    EXPECT_EQ(dieses[0].charge, 1);
    EXPECT_EQ(dieses[1].charge, 2);
    EXPECT_EQ(dieses[0].eingang, 10);
    // Prices are kept to four decimal places: 1.234567 comes back as 1.2346.
    EXPECT_DOUBLE_EQ(dieses[0].preis, 1.2346);
    EXPECT_EQ(dieses[0].lieferant, 40);
    EXPECT_EQ(dieses[0].text, QStringLiteral("Zugang"));
    EXPECT_EQ(buchungen(kabel)[0].charge, 1);
    // Last year's new batch keeps clear of this year's numbers, which a
    // carry-over may bring into this year again.
    const auto vorjahr = buchungen(band, voriges.date().year());
    ASSERT_EQ(vorjahr.size(), 1);
    // Last year's file had no batch of this article, yet the number is 3, because 1 and 2 are
    // taken in this year's file.
    EXPECT_EQ(vorjahr[0].charge, 3);

    // An article without a row, or a text too long for the ledger: nothing written.
    EXPECT_EQ(fehlernummerVon([&] { einbuchen(4711, 1); }), fn::KeinAktuellerDatensatz);
    EXPECT_TRUE(buchungen(4711).isEmpty());
    // The direct call is needed because einbuchen has a fixed text. 51 characters are already too
    // many and must raise an error, not be cut short.
    EXPECT_EQ(fehlernummerVon([&] {
                  data::ChargeEinbuchen(QDateTime::currentDateTime(), band, 1, 1, 0, 0, 0, QString(51, QLatin1Char('x')),
                                        QDateTime::currentDateTime(), 0, QDateTime::currentDateTime(), 0, 0);
              }),
              fn::FeldZuKlein);
    // Still the two rows from before, so the refused booking left no part of itself behind.
    EXPECT_EQ(buchungen(band).size(), 2);
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

// A withdrawal empties the batches in order of their numbers and writes one negative row per batch
// touched. The amount is passed by reference and counts down to 0 on success; on failure both it
// and the ledger stay as they were.
TEST_F(DatenCharge, AusbuchenChargeFürCharge)
{
    // Example of the split: batches of 3 and 4, 5 wanted. Batch 1 gives its 3, batch 2 the missing
    // 2, so the rows are -3 and -2. With batches of 2 and 1 the 3 in stock do not cover 5, and not
    // even the 3 are booked. An amount of 0 succeeds without writing a row.
    const struct {
        const char* was;
        int einheit;
        QList<double> chargen;  // received in this order
        double menge;
        QList<QPair<int, double>> zeilen;  // withdrawal rows
        bool gelingt;
    } fälle[] = {
        {"über zwei Chargen", 1, {3, 4}, 5, {{1, -3}, {2, -2}}, true},
        {"aus der ersten allein", 1, {3, 4}, 2, {{1, -2}}, true},
        {"Bestand reicht nicht", 1, {2, 1}, 5, {}, false},
        {"Menge 0", 1, {3}, 0, {}, true},
        {"Bruchteile in kg", 2, {2.5, 4}, 5, {{1, -2.5}, {2, -2.5}}, true},
        {"Bruchteile, Rest 1,5", 2, {1.5, 4}, 5, {{1, -1.5}, {2, -3.5}}, true},
    };
    // Every case gets a fresh article, so its batches start at 1 again and stock left by an
    // earlier case cannot help a later one.
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const auto id = artikel(f.einheit);
        // Price and supplier are derived from the position: batch 1 gets 1.5 and 40, batch 2 gets
        // 2.5 and 41. The checks below calculate them back from the batch number.
        for (int i = 0; i < f.chargen.size(); ++i) einbuchen(id, f.chargen[i], 1.5 + i, 40 + i);
        // A copy, because the call changes its argument and the table entry is still needed for
        // comparison.
        double menge = f.menge;
        // When the call throws, the inner expectation is never evaluated; the return value of 0.0
        // is therefore tested for the successful cases alone.
        const int nummer = fehlernummerVon([&] {
            EXPECT_EQ(data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral(" 4711"), 33), 0.0);
        });
        EXPECT_EQ(nummer, f.gelingt ? 0 : fn::KeinAktuellerDatensatz);
        EXPECT_DOUBLE_EQ(menge, f.gelingt ? 0.0 : f.menge);  // all or nothing
        EXPECT_EQ(entnahmen(id, f.chargen.size()), f.zeilen);
        // Each row carries its batch's price and supplier, the caller's text and staff member.
        const auto alle = buchungen(id);
        // Starts behind the receipts. In a case that wrote no withdrawal rows the loop does not
        // run.
        for (int i = f.chargen.size(); i < alle.size(); ++i) {
            // For a row of batch 2 this gives 1.5 + 2 - 1 = 2.5, the price its receipt was booked
            // with.
            EXPECT_DOUBLE_EQ(alle[i].preis, 1.5 + alle[i].charge - 1);
            EXPECT_EQ(alle[i].lieferant, 40 + alle[i].charge - 1);
            EXPECT_EQ(alle[i].text, QStringLiteral(" 4711"));
            EXPECT_EQ(alle[i].personal, 33);
        }
    }
}

TEST_F(DatenCharge, LeereUndFehlendeChargen)
{
    const auto id = artikel(1);
    // Used for three withdrawals in a row. The first two fail and must leave it at 2, which is the
    // amount the last one then takes.
    double menge = 2;

    // No yearly file: nothing is created.
    EXPECT_EQ(fehlernummerVon([&] { data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0); }),
              fn::DateiNichtGefunden);
    // A plain withdrawal does not create the yearly file. One for a project does, as the
    // withdrawal tests for projects show.
    EXPECT_FALSE(QFile::exists(jahresdatei()));

    // No batch of the article: a failure, nothing written.
    einbuchen(artikel(1), 5);
    // The receipt for another article just above has created the yearly file, so the failure is
    // now the missing batch and no longer the missing file.
    EXPECT_EQ(fehlernummerVon([&] { data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0); }),
              fn::KeinAktuellerDatensatz);
    EXPECT_DOUBLE_EQ(menge, 2);
    EXPECT_TRUE(buchungen(id).isEmpty());

    // An exhausted batch before a full one gets a row of 0.
    einbuchen(id, 3);
    // An amount of its own, since the call counts it down to 0 and the 2 in menge are still
    // needed.
    double alles = 3;
    data::ChargenAusbuchen(alles, 0, 0, 0, id, QStringLiteral("x"), 0);
    einbuchen(id, 4);
    data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0);
    // Three rows come first: the receipt of 3, its full withdrawal and the receipt of 4. Batch 1
    // then holds nothing and gets its row of 0, and batch 2 gives the 2.
    EXPECT_EQ(entnahmen(id, 3), (QList<QPair<int, double>>{{1, 0.0}, {2, -2.0}}));
    // 3 - 3 + 4 - 0 - 2 = 2.
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(id), 2);
}

// For this unit the length picks the batches: a withdrawal takes pieces from batches of exactly
// the length asked for. Withdrawals count pieces, whereas the stock figure is in metres.
TEST_F(DatenCharge, MeterwareNachLänge)
{
    const auto id = artikel(3);
    einbuchen(id, 5, 1, 0, 2.0);  // batch 1: 2 m pieces
    einbuchen(id, 2, 1, 0, 3.0);  // batch 2: 3 m
    einbuchen(id, 4, 1, 0, 3.0);  // batch 3: 3 m
    // Three pieces of 3 m: batch 1 is passed over without a row, although it is the oldest and
    // holds enough pieces, because its pieces are 2 m long. Batch 2 gives its 2, batch 3 the last
    // one.
    double menge = 3;
    data::ChargenAusbuchen(menge, 3.0, 0, 0, id, QStringLiteral("x"), 0);
    EXPECT_EQ(entnahmen(id, 3), (QList<QPair<int, double>>{{2, -2.0}, {3, -1.0}}));
    // Index 3 is the first row after the three receipts; the withdrawal row keeps the length of
    // its batch.
    EXPECT_EQ(buchungen(id)[3].länge, 3.0);
    // Pieces of a length no batch has: nothing to take.
    double andere = 1;
    // Batch 3 still has three pieces of 3 m, but a longer piece does not stand in for one of 2.5
    // m.
    EXPECT_EQ(fehlernummerVon([&] { data::ChargenAusbuchen(andere, 2.5, 0, 0, id, QStringLiteral("x"), 0); }),
              fn::KeinAktuellerDatensatz);

    // Four pieces of 2.5 m received, one taken: 7.5 m in stock.
    const auto rohr = artikel(3);
    einbuchen(rohr, 4, 1, 0, 2.5);
    double eins = 1;
    data::ChargenAusbuchen(eins, 2.5, 0, 0, rohr, QStringLiteral("x"), 0);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(rohr), 7.5);
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

// The price is found by batch number within the article, and the stock left in the batch plays no
// part in it.
TEST_F(DatenCharge, Chargenpreis)
{
    const auto id = artikel(1);
    einbuchen(id, 5, 3.75);
    einbuchen(id, 5, 4.25);
    // 7 of the 10 pieces: batch 1 is used up and batch 2 keeps 3. The price of the empty batch
    // must still be found.
    double menge = 7;
    data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0);
    EXPECT_DOUBLE_EQ(data::GetChargenpreis(1, id), 3.75);
    EXPECT_DOUBLE_EQ(data::GetChargenpreis(2, id), 4.25);
    // A batch number the article does not have gives 0 and no error.
    EXPECT_DOUBLE_EQ(data::GetChargenpreis(3, id), 0);
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

// The shortage is minimum stock plus sales to come, less stock and open supplier orders, and never
// below 0. First case: 8 + 7 - 10 - 3 = 2. With 5 on order it is exactly 0. Without a minimum
// stock the 10 in stock cover the 7 sold; with no stock either, all 7 are missing.
TEST_F(DatenCharge, Fehlbestand)
{
    // Midnight of the next day lies after the moment of the test at any hour, so the sale counts
    // as still to come.
    const QDateTime morgen = QDateTime(QDate::currentDate().addDays(1), QTime(0, 0));
    const struct {
        const char* was;
        double bestand;
        Wert mindestbestand;
        double bestellt;
        double verkauft;
        double fehlbestand;
    } fälle[] = {
        {"Mindestbestand und Verkäufe nicht gedeckt", 10, 8.0, 3, 7, 2},
        {"durch Bestellungen gedeckt", 10, 8.0, 5, 7, 0},
        {"ohne Mindestbestand", 10, Wert(), 0, 7, 0},
        {"ohne Mindestbestand, ohne Bestand", 0, Wert(), 0, 7, 7},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const auto id = artikel(1, {{QStringLiteral("Mindestbestand"), f.mindestbestand}});
        // Without stock no receipt is booked at all, so the last case also covers an article that
        // has no ledger rows.
        if (f.bestand > 0) einbuchen(id, f.bestand);
        if (f.bestellt > 0)
            einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("ArtikelID"), id}, {QStringLiteral("Bestellmenge"), f.bestellt},
                                                      {QStringLiteral("Liefermenge"), 0.0}});
        einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("ArtikelID"), id}, {QStringLiteral("HerkunftID"), 22},
                                                      {QStringLiteral("Anzahl"), f.verkauft}, {QStringLiteral("Datum"), morgen},
                                                      {QStringLiteral("gelöscht"), false}});
        // The receipt above has already written a figure, but before the order and the sale
        // existed. This call has to come after both inserts to take them in.
        data::FehlbestandAktualisieren(id);
        EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {id}).alsDouble(),
                         f.fehlbestand);
    }
    // An article without a row: nothing changes, nothing fails.
    data::FehlbestandAktualisieren(4711);
}

// A booking of its own writes the shortage figure before it commits. While
// this workstation's main connection is inside a transaction of its own (the
// caller's booking) the figure goes into that transaction: stored when the
// caller commits, not at all when it goes back; and a figure that cannot be
// written books nothing in the yearly file either.
// The case: minimum stock 10, 5 in stock, no supplier order, no sale to come;
// the figure stands at 99, which no booking here gives.
TEST_F(DatenCharge, FehlbestandInDerTransaktionDerBuchung)
{
    // What surrounds the booking on the main connection: no transaction, one that is committed,
    // one that is left without a commit, or none while a trigger refuses to store the figure.
    enum class Haupt { frei, bestätigt, zurück, abgelehnt };
    // Expected values: a receipt of 4 makes 9 in stock and a shortage of 10 - 9 = 1; taking 3
    // leaves 2 and a shortage of 8. When the main transaction goes back, the stock is still 9: the
    // yearly file has committed on its own, and just the figure returns to 99. When the figure is
    // refused, the stock stays at 5 as well.
    const struct {
        const char* was;
        std::function<void(std::int32_t)> buchen;
        Haupt haupt;
        double bestand;      // after the booking
        double fehlbestand;  // stored afterwards
    } fälle[] = {
        {"Zugang", [&](std::int32_t id) { einbuchen(id, 4); }, Haupt::frei, 9, 1},
        {"Zugang im Hauptvorgang", [&](std::int32_t id) { einbuchen(id, 4); }, Haupt::bestätigt, 9, 1},
        {"Zugang, Hauptvorgang zurück", [&](std::int32_t id) { einbuchen(id, 4); }, Haupt::zurück, 9, 99},
        {"Zugang, Fehlbestand abgelehnt", [&](std::int32_t id) { einbuchen(id, 4); }, Haupt::abgelehnt, 5, 99},
        {"Entnahme im Hauptvorgang",
         [&](std::int32_t id) {
             // Local to the lambda, because the call counts the amount down.
             double menge = 3;
             data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0);
         },
         Haupt::bestätigt, 2, 8},
        {"Entnahme, Fehlbestand abgelehnt",
         [&](std::int32_t id) {
             double menge = 3;
             data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0);
         },
         Haupt::abgelehnt, 5, 99},
        {"Korrektur im Hauptvorgang",
         [&](std::int32_t id) {
             // A correction takes its amount off the stock just as a withdrawal does: 5 - 3 = 2.
             double menge = 3;
             data::ChargenKorrigieren(menge, 0, 0, 0, id, QStringLiteral("Korrektur"), 0);
         },
         Haupt::bestätigt, 2, 8},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const auto id = artikel(1, {{QStringLiteral("Mindestbestand"), 10.0}});
        einbuchen(id, 5);
        // Has to follow the receipt, which itself stores a shortage of 5 and would overwrite the
        // 99.
        db().ausführen(QStringLiteral("UPDATE Artikel SET Fehlbestand = 99 WHERE ArtikelID = ?"), {id});
        const auto fehlbestand = [&] {
            return wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {id}).alsDouble();
        };
        // Created after the 99 has been set, since the trigger refuses every update of this
        // column, including the one from the set-up.
        if (f.haupt == Haupt::abgelehnt)
            roh(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE OF Fehlbestand ON Artikel BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
        if (f.haupt == Haupt::frei || f.haupt == Haupt::abgelehnt) {
            if (f.haupt == Haupt::abgelehnt)
                EXPECT_THROW(f.buchen(id), platform::db::DbFehler);
            else
                f.buchen(id);
        } else {
            // Lives until the end of this block. Without the commit below, its destructor takes
            // the figure back, which is the case of the main transaction going back.
            platform::db::Transaktion t(db());
            f.buchen(id);
            // Not yet visible to another workstation.
            Verbindung andere = Verbindung::öffnen(db().datei());
            // Read over a second connection to the same file, which does not see the uncommitted
            // figure; the main connection would see its own change.
            EXPECT_DOUBLE_EQ(andere.einzelwert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {id}).alsDouble(), 99);
            if (f.haupt == Haupt::bestätigt) t.bestätigen();
        }
        // The trigger applies to all articles, so if it stayed it would make the set-up of the
        // next case fail.
        if (f.haupt == Haupt::abgelehnt) roh(QStringLiteral("DROP TRIGGER nein;"));
        // Neither the refused booking nor the outer transaction may leave the main connection
        // inside a transaction, or later writes would hang on it unnoticed.
        EXPECT_FALSE(db().inTransaktion());
        EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(id), f.bestand);
        EXPECT_DOUBLE_EQ(fehlbestand(), f.fehlbestand);
    }
}

// A figure that cannot be read whole (the open supplier orders unreadable) is not written: the
// figure stays as it was, beside a withdrawal that is booked and alone.
// The case: minimum stock 10, 5 in stock, the figure at 99; 3 withdrawn leave 2.
TEST_F(DatenCharge, EinUnlesbarerTeilSchreibtKeinenFehlbestand)
{
    const auto id = artikel(1, {{QStringLiteral("Mindestbestand"), 10.0}});
    einbuchen(id, 5);
    db().ausführen(QStringLiteral("UPDATE Artikel SET Fehlbestand = 99 WHERE ArtikelID = ?"), {id});
    // Dropped after the set-up, so that just one part of the calculation fails while the article
    // row can still be written. Had the unreadable orders been counted as 0, the figure would
    // become 10 - 2 = 8; the 99 proves that nothing was stored.
    roh(QStringLiteral("DROP TABLE Bestellungen;"));
    double menge = 3;
    data::ChargenAusbuchen(menge, 0, 0, 0, id, QStringLiteral("x"), 0);
    // Called on its own as well: outside a booking, too, the unreadable part must neither throw
    // nor change the figure.
    data::FehlbestandAktualisieren(id);
    EXPECT_FALSE(db().inTransaktion());
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(id), 2);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {id}).alsDouble(), 99);
}

TEST_F(DatenCharge, KünftigeVerkäufeUndOffeneBestellungen)
{
    const auto id = artikel(1);
    // Adds an order line for the article. The default origin 22 is the one that counts as a sale;
    // the line with origin 1 below must be left out.
    auto position = [&](const QDateTime& datum, int anzahl, bool gelöscht = false, int herkunft = 22) {
        einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("ArtikelID"), id}, {QStringLiteral("HerkunftID"), herkunft},
                                                      {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("Datum"), datum},
                                                      {QStringLiteral("gelöscht"), gelöscht}});
    };
    const QDate heute = QDate::currentDate();
    position(heute.startOfDay(), 100);              // today at midnight: already past
    position(QDateTime(heute.addDays(2), QTime(8, 0)), 3);
    position(QDateTime(heute.addDays(3), QTime(8, 0)), 4);
    position(QDateTime(heute.addDays(3), QTime(8, 0)), 50, true);  // deleted
    position(QDateTime(heute.addDays(3), QTime(8, 0)), 60, false, 1);  // a rental article
    // 3 + 4 = 7. The lines to be left out carry 100, 50 and 60, so each one wrongly included would
    // show in the sum.
    EXPECT_DOUBLE_EQ(data::GetKünftigeVerkaufsmenge(id), 7);
    EXPECT_DOUBLE_EQ(data::GetKünftigeVerkaufsmenge(4711), 0);

    // Delivered and cancelled are of type Wert so that a test can leave them empty, as an order
    // without any delivery has them.
    auto bestellung = [&](double bestellt, Wert geliefert, Wert storniert = Wert()) {
        einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("ArtikelID"), id}, {QStringLiteral("Bestellmenge"), bestellt},
                                                  {QStringLiteral("Liefermenge"), geliefert}, {QStringLiteral("storniert"), storniert}});
    };
    // Without any order the sum is 0 and not an error.
    EXPECT_DOUBLE_EQ(data::GetOffeneBestellmenge(id), 0);
    bestellung(10, 4.0);
    bestellung(2.5, Wert());
    bestellung(5, 0.0, QDateTime::currentDateTime());  // cancelled: nothing more will come
    // 10 - 4 = 6 open from the first order, and 2.5 from the second, whose empty delivered amount
    // counts as nothing delivered.
    EXPECT_DOUBLE_EQ(data::GetOffeneBestellmenge(id), 8.5);
}

// The tier that applies is the one with the highest starting amount not above the amount bought,
// among the tiers of this article and supplier that are not deleted.
TEST_F(DatenCharge, Staffelpreise)
{
    const auto id = artikel(1);
    auto staffel = [&](Wert ab, double preis, int lieferant = 40, bool gelöscht = false) {
        einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), id}, {QStringLiteral("LieferantID"), lieferant},
                                                     {QStringLiteral("ab"), ab}, {QStringLiteral("Preis"), preis},
                                                     {QStringLiteral("gelöscht"), gelöscht}});
    };
    // Entered out of order on purpose of the check: the result must follow the starting amount and
    // not the order of the rows.
    staffel(50, 8);
    staffel(1, 10);
    staffel(10, 9);
    staffel(5, 1, 40, true);    // deleted tier
    staffel(Wert(), 0.5);       // without "ab": never applies
    staffel(2, 7, 41);          // another supplier
    // The start of a tier is inclusive: 9 still costs 10, while 10 already costs 9. An amount of 0
    // lies below the first tier and gives 0. At 9, the deleted tier from 5 or the other supplier's
    // tier from 2 would give 1 or 7 if it were wrongly used.
    const struct {
        double menge;
        double preis;
    } fälle[] = {{0, 0}, {1, 10}, {9, 10}, {10, 9}, {49, 9}, {60, 8}};
    for (const auto& f : fälle) EXPECT_DOUBLE_EQ(data::GetEinkaufsStaffelpreis(id, f.menge, 40), f.preis) << f.menge;
    // A supplier without tiers for the article gives 0 and no error.
    EXPECT_DOUBLE_EQ(data::GetEinkaufsStaffelpreis(id, 100, 99), 0);
}

// The look-ups treat two kinds of gap differently: an empty column often reads as 0, whereas an
// article without a row is an error.
TEST_F(DatenCharge, Stammdaten)
{
    const auto voll = artikel(4, {{QStringLiteral("Länge"), 2.5}, {QStringLiteral("Breite"), 1.25}, {QStringLiteral("Höhe"), 0.5},
                                  {QStringLiteral("VK"), 12.5}, {QStringLiteral("letzterEinkauf"), 7.12345}});
    const auto leer = artikel(1);
    const auto rund = artikel(1, {{QStringLiteral("VK"), 12.0}});
    const auto gelöscht = artikel(1, {{QStringLiteral("gelöscht"), -1}});
    const auto ohneEinheit = artikel(1, {{QStringLiteral("MengeneinheitsID"), Wert()}});

    EXPECT_EQ(data::GetVerkaufsArtikelname(voll), QStringLiteral("Gaffa"));
    // For the name, an article marked as deleted counts as not there. The mark is -1 here, where
    // artikel otherwise writes 0.
    EXPECT_EQ(fehlernummerVon([&] { data::GetVerkaufsArtikelname(gelöscht); }), fn::KeinAktuellerDatensatz);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelLänge(voll), 2.5);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelBreite(voll), 1.25);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelHöhe(voll), 0.5);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelLänge(leer), 0);
    EXPECT_EQ(fehlernummerVon([&] { data::GetVerkaufsArtikelHöhe(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(data::GetMengeneinheitsID(voll), 4);
    // Article 0 gives unit 1, unlike any other number without a row, such as 4711 below.
    EXPECT_EQ(data::GetMengeneinheitsID(0), 1);
    // The article exists but its unit is empty; this raises a different number from a missing
    // article, so callers can tell the two apart.
    EXPECT_EQ(fehlernummerVon([&] { data::GetMengeneinheitsID(ohneEinheit); }), 94);
    EXPECT_EQ(fehlernummerVon([&] { data::GetMengeneinheitsID(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(data::GetMasseinheit(4), QStringLiteral("m²"));
    // An unknown unit gives an empty text and no error.
    EXPECT_EQ(data::GetMasseinheit(99), QString());
    // 7.12345 is stored as Currency: the half goes to the even neighbour.
    EXPECT_DOUBLE_EQ(data::GetLetzterEinkaufspreis(voll), 7.1234);
    EXPECT_DOUBLE_EQ(data::GetLetzterEinkaufspreis(leer), 0);

    // Keeps the default locale, which is a setting of the whole process, and puts it back below so
    // that later tests are not affected.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The price comes back as text with the decimal sign of the default locale and without
    // trailing zeros: 12.5 becomes 12,5 in German, and 12.0 becomes 12.
    EXPECT_EQ(data::GetVerkaufsArtikelVK(voll), QStringLiteral("12,5"));
    EXPECT_EQ(data::GetVerkaufsArtikelVK(rund), QStringLiteral("12"));
    EXPECT_EQ(data::GetVerkaufsArtikelVK(leer), QStringLiteral("0"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(data::GetVerkaufsArtikelVK(voll), QStringLiteral("12.5"));
    QLocale::setDefault(vorher);

    const auto angebot = static_cast<std::int32_t>(einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("Preis"), 3.2}}));
    // An offer without a price. Looking it up must fail and not return 0, which could be taken for
    // a real price.
    const auto ohnePreis = static_cast<std::int32_t>(einfügen(QStringLiteral("AngeboteEinkauf"), {{QStringLiteral("ArtikelID"), voll}}));
    EXPECT_DOUBLE_EQ(data::GetEinkaufsAngebotspreis(angebot), 3.2);
    EXPECT_EQ(fehlernummerVon([&] { data::GetEinkaufsAngebotspreis(ohnePreis); }), 94);
    EXPECT_EQ(fehlernummerVon([&] { data::GetEinkaufsAngebotspreis(4711); }), fn::KeinAktuellerDatensatz);
}

} // namespace
