// Withdrawals to an internal project through the batch ledger: split over
// the batch groups, fractions kept, a change replacing its row in the same
// transaction, and another workstation booking the last pieces meanwhile.
#include "umgebung.h"

#include "data/charge.h"
#include "schema/fibu.h"
#include "core/zustand.h"
#include "support/datenbank.h"

#include <QDate>

using namespace vorgangstest;
namespace fn = platform::db::fehlernummer;
using platform::db::Transaktion;

namespace {

// Fixed once at program start, so that the file name and the connection used for the set-up rows
// refer to the same year.
const int dieses = QDate::currentDate().year();

// Fixture for withdrawals to a project. Stock is written into the ledger row by row and not
// through the receipt function, because the cases need states that a plain receipt does not give,
// such as a correction without a price or two prices within one batch.
class DatenEntnahme : public MitDatenbank {
protected:
    QString datei() { return core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(dieses)); }
    std::int32_t artikel(int einheit)
    {
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                              {QStringLiteral("MengeneinheitsID"), einheit},
                                                                              {QStringLiteral("gelöscht"), 0}}));
    }
    // Writes one ledger row past the booking code and returns its key. It is also the first access
    // to the yearly file in several tests, so it has to work before any booking has created that
    // file.
    long long zeile(const QMap<QString, Wert>& werte)
    {
        Verbindung v = schema::fibuVerbindung(QString::number(dieses), true);
        return testumgebung::einfügen(v, QStringLiteral("ArtikelKonten"), werte);
    }
    // "batch amount price length" of the article's rows after the first `ab`.
    QStringList zeilen(std::int32_t id, int ab = 0)
    {
        // A fresh connection on each call, so the rows come from the file as it stands after the
        // booking.
        Verbindung v = Verbindung::öffnen(datei());
        QStringList l;
        auto rs = v.öffneRecordset(QStringLiteral("SELECT ChargenID, Eingang, Preis, Länge FROM ArtikelKonten WHERE ArtikelID = ? "
                                                  "ORDER BY ID"),
                                   {id});
        // Counts all rows of the article and keeps those from index ab on. An empty price leaves
        // nothing between its two blanks, hence the double blank in an expected row such as "1 3
        // 0".
        for (int i = 0; !rs.eof(); rs.nächsterDatensatz(), ++i)
            if (i >= ab)
                l << QStringLiteral("%1 %2 %3 %4").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(),
                                                        rs.feld(3).alsText());
        return l;
    }
    // Books a withdrawal to project 5 by staff member 7 and returns the error number, 0 for
    // success. The amount is a copy, so the caller's value is untouched. ersetzt is the key of the
    // ledger row this booking takes the place of; 0 means a new entry.
    int entnehmen(std::int32_t id, double menge, double länge = 0, std::int64_t ersetzt = 0)
    {
        return fehlernummerVon([&] {
            data::ChargenAusbuchen(menge, länge, 0, 0, id, QStringLiteral("ProjektNr."), 7,
                                   data::Projektentnahme{5, ersetzt});
        });
    }
};

// Rows of one batch form separate groups when their price differs. The groups are worked through
// in turn, each one getting a row with its own price, and the whole withdrawal is refused if they
// do not cover the amount.
TEST_F(DatenEntnahme, AufDieChargengruppenVerteilt)
{
    // The correction case: batch 1 has 10 at 2.5 and a group of -3 without a price. The negative
    // group is first brought to 0 with a row of +3, which raises the 7 wanted to 10, and the
    // priced group gives exactly that. With 8 wanted it would be 11 against 10, so nothing is
    // written.
    const struct {
        const char* was;
        int einheit;
        QList<QMap<QString, Wert>> bestand;  // rows before, in this order
        // The amount counts pieces even where a length is given: 10 pieces of 6 m do not cover an
        // amount of 20, although they are 60 m together.
        double menge, länge;
        int fehler;
        QStringList neu;  // rows written
    } fälle[] = {
        {"3 und 10 Stück, 5 entnommen", 1,
         {{{"ChargenID", 1}, {"Eingang", 3.0}, {"Preis", 1.5}, {"Länge", 0.0}},
          {{"ChargenID", 2}, {"Eingang", 10.0}, {"Preis", 2.0}, {"Länge", 0.0}}},
         5, 0, 0, {"1 -3 1.5 0", "2 -2 2 0"}},
        {"0,4 kg", 2, {{{"ChargenID", 1}, {"Eingang", 2.0}, {"Preis", 4.0}, {"Länge", 0.0}}}, 0.4, 0, 0, {"1 -0.4 4 0"}},
        {"eine verbrauchte Gruppe vorweg", 1,
         {{{"ChargenID", 1}, {"Eingang", 3.0}, {"Preis", 1.5}, {"Länge", 0.0}},
          {{"ChargenID", 1}, {"Eingang", -3.0}, {"Preis", 1.5}, {"Länge", 0.0}},
          {{"ChargenID", 2}, {"Eingang", 4.0}, {"Preis", 2.0}, {"Länge", 0.0}}},
         2, 0, 0, {"1 0 1.5 0", "2 -2 2 0"}},
        {"eine Korrektur ohne Preis wird ausgeglichen", 1,
         {{{"ChargenID", 1}, {"Eingang", 10.0}, {"Preis", 2.5}, {"Länge", 0.0}},
          {{"ChargenID", 1}, {"Eingang", -3.0}, {"Länge", 0.0}}},
         7, 0, 0, {"1 3  0", "1 -10 2.5 0"}},
        {"mehr als die Charge nach der Korrektur hält", 1,
         {{{"ChargenID", 1}, {"Eingang", 10.0}, {"Preis", 2.5}, {"Länge", 0.0}},
          {{"ChargenID", 1}, {"Eingang", -3.0}, {"Länge", 0.0}}},
         8, 0, fn::KeinAktuellerDatensatz, {}},
        {"Rest mit anderem Preis ist eine eigene Gruppe", 3,
         {{{"ChargenID", 1}, {"Eingang", 10.0}, {"Preis", 3.0}, {"Länge", 6.0}},
          {{"ChargenID", 1}, {"Eingang", 1.0}, {"Preis", 2.75}, {"Länge", 6.0}}},
         10.5, 6, 0, {"1 -10 3 6", "1 -0.5 2.75 6"}},
        {"20 von 10 Stück zu 6 m", 3, {{{"ChargenID", 1}, {"Eingang", 10.0}, {"Preis", 3.0}, {"Länge", 6.0}}}, 20, 6,
         fn::KeinAktuellerDatensatz, {}},
        {"eine Länge, die keine Charge hat", 3, {{{"ChargenID", 1}, {"Eingang", 10.0}, {"Preis", 3.0}, {"Länge", 6.0}}}, 1,
         5, fn::KeinAktuellerDatensatz, {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const auto id = artikel(f.einheit);
        // Taken by value, because the article key is added to each row and the table itself is
        // constant.
        for (QMap<QString, Wert> z : f.bestand) {
            z.insert(QStringLiteral("ArtikelID"), id);
            zeile(z);
        }
        EXPECT_EQ(entnehmen(id, f.menge, f.länge), f.fehler);
        // Skips the rows set up before, so a refused withdrawal must show an empty list.
        EXPECT_EQ(zeilen(id, f.bestand.size()), f.neu);
    }
}

TEST_F(DatenEntnahme, ZeilenDerEntnahme)
{
    // No yearly file yet: the withdrawal creates it, and finds no batch.
    const auto id = artikel(1);
    // Fails for want of a batch, yet the file exists afterwards. A plain withdrawal without a
    // project reports the missing file instead.
    EXPECT_EQ(entnehmen(id, 1), fn::KeinAktuellerDatensatz);
    EXPECT_TRUE(QFile::exists(datei()));
    zeile({{"ChargenID", 1}, {"ArtikelID", id}, {"Eingang", 5.0}, {"Preis", 1.5}, {"LieferantID", 40}, {"Länge", 0.0},
           {"Breite", 0.0}, {"Höhe", 0.0}});
    // One second of slack, so that a time stored without its fraction of a second does not appear
    // to lie before the booking.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(entnehmen(id, 2), 0);
    Verbindung v = Verbindung::öffnen(datei());
    // Newest row first, so the record read is the withdrawal and not the receipt set up above.
    auto rs = v.öffneRecordset(QStringLiteral("SELECT Buchungstext, BNr, Gegen, LieferantID, PersonalID, ProjektID, Datum, LSDatum "
                                              "FROM ArtikelKonten WHERE ArtikelID = ? ORDER BY ID DESC"),
                               {id});
    EXPECT_EQ(rs.feld(0).alsText(), QStringLiteral("ProjektNr."));
    EXPECT_EQ(rs.feld(1).alsInt(), 0);
    EXPECT_EQ(rs.feld(2).alsInt(), 0);
    // Empty although the receipt names supplier 40. A plain withdrawal copies the supplier of its
    // batch; one for a project does not.
    EXPECT_TRUE(rs.feld(3).istNull());
    EXPECT_EQ(rs.feld(4).alsInt(), 7);
    EXPECT_EQ(rs.feld(5).alsInt(), 5);
    EXPECT_GE(rs.feld(6).alsDatumZeit(), vorher);
    // Compared as numbers, so both date columns must hold the very same moment and not two
    // readings of the clock.
    EXPECT_EQ(rs.feld(6).alsDouble(), rs.feld(7).alsDouble());
}

// A changed entry is booked anew with the key of its old row. What the old row took counts as
// available again, and removing it and booking the new amount succeed or fail together.
TEST_F(DatenEntnahme, ÄnderungErsetztIhreZeile)
{
    const auto id = artikel(1);
    zeile({{"ChargenID", 1}, {"ArtikelID", id}, {"Eingang", 5.0}, {"Preis", 2.0}, {"Länge", 0.0}});
    EXPECT_EQ(entnehmen(id, 3), 0);
    // The highest key in the file is the withdrawal just written.
    const long long drei = Verbindung::öffnen(datei()).einzelwert(QStringLiteral("SELECT Max(ID) FROM ArtikelKonten")).alsGanzzahl();
    // 3 changed to 6: 2 left and the 3 of the entry are not enough; the entry stays.
    EXPECT_EQ(entnehmen(id, 6, 0, drei), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(zeilen(id), (QStringList{"1 5 2 0", "1 -3 2 0"}));
    // Changed to 5: its row goes, the 5 are booked.
    EXPECT_EQ(entnehmen(id, 5, 0, drei), 0);
    EXPECT_EQ(zeilen(id), (QStringList{"1 5 2 0", "1 -5 2 0"}));
    // A row gone meanwhile (changed or removed elsewhere): nothing is booked, nothing deleted.
    zeile({{"ChargenID", 2}, {"ArtikelID", id}, {"Eingang", 4.0}, {"Preis", 2.0}, {"Länge", 0.0}});
    // The key belongs to the row replaced above and no longer exists. Batch 2 has 4 pieces, so the
    // stock would do; it is the missing row alone that causes the refusal.
    EXPECT_EQ(entnehmen(id, 1, 0, drei), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(zeilen(id), (QStringList{"1 5 2 0", "1 -5 2 0", "2 4 2 0"}));
}

TEST_F(DatenEntnahme, ZweiterArbeitsplatzNimmtDieLetztenStücke)
{
    const auto id = artikel(1);
    zeile({{"ChargenID", 1}, {"ArtikelID", id}, {"Eingang", 5.0}, {"Preis", 2.0}, {"Länge", 0.0}});
    // The other workstation books 4 of the 5 pieces on its connection; this
    // booking then reads the 1 piece left: refused, nothing written.
    Verbindung andere = Verbindung::öffnen(datei());
    {
        Transaktion t(andere);
        andere.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge) VALUES (1, ?, -4, 2, 0)"),
                         {id});
        // Committed before the next withdrawal starts, so that withdrawal has to count the stock
        // afresh: 5 - 4 = 1.
        t.bestätigen();
    }
    EXPECT_EQ(entnehmen(id, 3), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(zeilen(id), (QStringList{"1 5 2 0", "1 -4 2 0"}));
    // The piece that is left can still be taken, so the refusal before it came from the amount and
    // left no lock behind.
    EXPECT_EQ(entnehmen(id, 1), 0);
    EXPECT_EQ(zeilen(id, 2), QStringList{"1 -1 2 0"});
}

} // namespace
