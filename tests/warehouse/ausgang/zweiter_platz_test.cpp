// An item that another workstation issued to another order after this
// window read its grids: the scan finds it there and asks before it takes
// the item over; the item keeps one issue row.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"

#include <QDateTime>
#include <QLineEdit>
#include <optional>

namespace ausgangstest {
namespace {

// Lets two workstations work on the same Daten.mdb. The window under test reads its grids first,
// then platz2Gibt writes an issue to order m, so the next scan meets a state the grid does not
// show. The answer to the expected question is queued with meldungBeantworten before the scan,
// using the exact text from frage. Afterwards reihen tells which order holds the item, and the
// rows in Materialfluss tell which movement is still open.
class ZweiterPlatz : public MitWarenausgang {
protected:
    // Optional because it can only be built once the base SetUp has provided the database file,
    // and has to be gone before the base TearDown.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long m = 0;

    // The base comes first, since the inserts below need its database. Customer name and dates are
    // not arbitrary: they reappear word for word in the question that frage builds.
    void SetUp() override
    {
        MitWarenausgang::SetUp();
        const long theater = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Theater Nord")},
                                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 10, 8)},
                     {QStringLiteral("bisDatum"), tag(2022, 6, 12, 18)},
                     {QStringLiteral("AdressenID"), Wert(theater)},
                     {QStringLiteral("Titel"), QStringLiteral("Premiere")}});
        bedarf(artikel, 1, 2, m);
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the second workstation lets go of the database before the base
        // fixture clears up.
        platz2.reset();
        MitWarenausgang::TearDown();
    }
    // PLATZ2 issues the item to order m as a booking there writes it.
    void platz2Gibt(long inventarNr)
    {
        // The database is fetched inside the call, because only there does core::zustand() stand
        // for PLATZ2; a reference taken outside would write as the first workstation.
        platz2->als([&] {
            auto& db2 = core::zustand().Datenbank;
            const QDateTime jetzt = QDateTime::currentDateTime();
            db2.ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, ArtikelID, HerkunftID, InventarNr, Datum, "
                                         "Personal1, geladen, Personal, [zurück], LieferantID, FahrzeugID, Anzahlzurück, AbholerID, "
                                         "Anzahl, gesperrt) VALUES (?, 0, ?, 1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 1, '0')"),
                          {Wert(m), Wert(artikel), Wert(inventarNr), Wert(jetzt), Wert(person)});
            // The second half of an issue: a movement with Warenausgang = true counts as open.
            // Without it the tests could not tell whether a takeover closes the other order's
            // movement.
            db2.ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                         "InventarNr, PersonalID, Warenausgang) VALUES (?, ?, ?, 1, 0, 1, ?, ?, true)"),
                          {Wert(m), Wert(jetzt), Wert(artikel), Wert(inventarNr), Wert(person)});
        });
    }
    // 0 stands for order m, since a non-static member cannot be a default argument. The default
    // period is also that of m, so a question about another order needs both arguments.
    QString frage(long auftragNr = 0, const QString& zeit = QStringLiteral("vom: 10.06.2022 bis zum: 12.06.2022")) const
    {
        return QStringLiteral("Dieser Artikel ist gebucht für den Auftrag mit der Nummer: ") + QStringLiteral(" ") +
               QString::number(auftragNr ? auftragNr : m) + QStringLiteral("\r") + zeit +
               QStringLiteral("\rKunde: Theater Nord\rArtikel von diesem Auftrag übernehmen?");
    }
    // Gives one "order:count" entry per issue row, for example "7:1" for an item on order 7. A
    // second row for the same item would make the list longer and fail the comparison with a
    // single entry.
    QStringList reihen(long inventarNr)
    {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, Anzahl FROM Kommissionen WHERE InventarNr = ?"), {Wert(inventarNr)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            r << QStringLiteral("%1:%2").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl());
        return r;
    }
};

TEST_F(ZweiterPlatz, GeradeAndersAusgegebenesWirdNurNachRueckfrageUebernommen)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 2"));
    // Issued after the grids were read, so the window still counts both items as available to it.
    platz2Gibt(teil[0]);
    platz2Gibt(teil[1]);

    // Declined: the item stays on the other order; nothing is booked here.
    dialoge->meldungBeantworten(Knopf::nein, frage());
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(reihen(teil[0]), QStringList{QStringLiteral("%1:1").arg(m)});
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"), {Wert(teil[0])}), 1);
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 2"));
    // The refused number stays in the field, which is why the test clears it before the next scan.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1001"));

    // Taken over: its one row now belongs to this order, the other order's
    // movement is closed and this order's is open.
    w->Text1->clear();
    dialoge->meldungBeantworten(Knopf::ja, frage());
    scannen(QStringLiteral("1002"));
    // The existing row has moved to order n; a takeover that added a row would leave two entries
    // here.
    EXPECT_EQ(reihen(teil[1]), QStringList{QStringLiteral("%1:1").arg(n)});
    // PLATZ2 left one open movement for this item. Still 1 after the takeover means the old one
    // was closed when the new one was opened; otherwise it would be 2.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"), {Wert(teil[1])}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"), {Wert(teil[1])}), n);
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 1"));
    EXPECT_EQ(w->Text1->text(), QString());
}

TEST_F(ZweiterPlatz, WandertDasGeraetWaehrendDerFrageWeiterWirdNeuGefragt)
{
    // Order p takes its customer from order m, so the two questions differ only in number and
    // period.
    const long p = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 20, 8)},
                            {QStringLiteral("bisDatum"), tag(2022, 6, 22, 18)},
                            {QStringLiteral("AdressenID"), wert(QStringLiteral("SELECT AdressenID FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(m)})}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    platz2Gibt(teil[0]);
    // While this workstation asks about order m, PLATZ2 moves the item on to order p.
    bool einmal = false;
    // Runs whenever a message is shown, so also for the second question. The flag keeps the move
    // to one run; a second one would add another movement for order p.
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige&) {
        if (einmal) return;
        einmal = true;
        platz2->als([&] {
            auto& db2 = core::zustand().Datenbank;
            db2.ausführen(QStringLiteral("UPDATE Kommissionen SET AuftragID = ? WHERE InventarNr = ?"), {Wert(p), Wert(teil[0])});
            // Closes the movement of order m before the one for p is added, so the item again has
            // exactly one open movement.
            db2.ausführen(QStringLiteral("UPDATE Materialfluss SET Warenausgang = false WHERE InventarNr = ?"), {Wert(teil[0])});
            db2.ausführen(QStringLiteral("INSERT INTO Materialfluss (AuftragID, Datum, ArtikelID, HerkunftID, LieferantID, Anzahl, "
                                         "InventarNr, PersonalID, Warenausgang) VALUES (?, ?, ?, 1, 0, 1, ?, ?, true)"),
                          {Wert(p), Wert(QDateTime::currentDateTime()), Wert(artikel), Wert(teil[0]), Wert(person)});
        });
    };
    // Agreed for order m; the booking finds the item on order p and asks about that one.
    dialoge->meldungBeantworten(Knopf::ja, frage());
    // Consent for order m does not carry over to p: the second question names p with its own dates
    // and is declined.
    dialoge->meldungBeantworten(Knopf::nein, frage(p, QStringLiteral("vom: 20.06.2022 bis zum: 22.06.2022")));
    scannen(QStringLiteral("1001"));
    dialoge->beimAnzeigen = nullptr;
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(reihen(teil[0]), QStringList{QStringLiteral("%1:1").arg(p)});
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"), {Wert(teil[0])}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Materialfluss WHERE InventarNr = ? AND Warenausgang = true"), {Wert(teil[0])}), p);
    // The first yes must leave no trace: not even a closed movement may exist for order n.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE AuftragID = ?"), {Wert(n)}), 0);
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 2"));
}

} // namespace
} // namespace ausgangstest
