// A second file attached to a connection: its tables reached by their names,
// both files written in one transaction that commits or goes back as a whole.
#include "dbtest.h"

#include <QFileInfo>

namespace {

using namespace dbtest;

// jahr is the connection the tests work on and haupt the path of the second file, which is
// attached to it under the name "haupt".
class Anhängen : public testumgebung::MitOrdner {
protected:
    Verbindung jahr;
    QString haupt;

    void SetUp() override
    {
        haupt = pfad(QStringLiteral("Daten.mdb"));
        {
            // Closed at the end of the block, before jahr attaches the same file.
            Verbindung h = Verbindung::anlegen(haupt);
            h.ausführen(QStringLiteral("CREATE TABLE Korb (ID INTEGER, Text VARCHAR(20))"));
            h.ausführen(QStringLiteral("INSERT INTO Korb (ID, Text) VALUES (1, 'Zeile')"));
        }
        jahr = Verbindung::anlegen(pfad(QStringLiteral("fib2026.mdb")));
        jahr.ausführen(QStringLiteral("CREATE TABLE Journal (ID INTEGER)"));
        jahr.anhängen(haupt, QStringLiteral("haupt"));
    }

    QString stand()
    {
        // Journal rows, then Korb rows. Korb is read from its file directly and not through jahr,
        // so the count shows what has reached that file.
        return QStringLiteral("%1|%2").arg(roh(jahr, "SELECT count(*) FROM Journal").join(QString()),
                                           testumgebung::Rohzugriff(haupt).zeilen(QStringLiteral("SELECT count(*) FROM Korb")).first().first().alsText());
    }
};

TEST_F(Anhängen, BeideDateienInEinerTransaktion)
{
    {
        Transaktion t(jahr);
        jahr.ausführen(QStringLiteral("INSERT INTO Journal (ID) VALUES (7)"));
        jahr.ausführen(QStringLiteral("DELETE FROM Korb WHERE ID = ?"), {Wert(1)});
        // Inside the transaction the deletion is already visible to jahr.
        EXPECT_EQ(jahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Korb")).alsGanzzahl(), 0);
    }  // taken back
    EXPECT_EQ(stand(), QStringLiteral("0|1"));
    {
        Transaktion t(jahr);
        jahr.ausführen(QStringLiteral("INSERT INTO Journal (ID) VALUES (7)"));
        jahr.ausführen(QStringLiteral("DELETE FROM Korb WHERE ID = ?"), {Wert(1)});
        // Without this call the destructor takes both changes back, as in the block above.
        t.bestätigen();
    }
    EXPECT_EQ(stand(), QStringLiteral("1|0"));
    jahr.abhängen(QStringLiteral("haupt"));
    // Korb was found through the attached file alone, so once that is detached the table is
    // unknown.
    EXPECT_DBFEHLER(3078, jahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Korb")));
}

TEST_F(Anhängen, EineFehlendeDateiWirdNichtAngelegt)
{
    const QString fehlt = pfad(QStringLiteral("fehlt.mdb"));
    EXPECT_DBFEHLER(3024, jahr.anhängen(fehlt, QStringLiteral("fehlt")));
    // An attach that created the missing file would leave one behind here.
    EXPECT_FALSE(QFileInfo::exists(fehlt));
}

} // namespace
