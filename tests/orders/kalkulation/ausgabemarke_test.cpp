// A position changed after its material went out, or on a cancelled order:
// its dispatch rows are written anew with the marks they had, so the issued
// position still refuses its deletion and a cancelled order's material is
// still no demand.
#include "buchung.h"

#include "support/faelle.h"

#include <QTest>

namespace kalkulationstest {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString kAusgegeben = QStringLiteral("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                           "ausgegeben!");

struct Markenfall {
    const char* name;
    const char* auftrag; // the statement that marks the order ("" for none)
    const char* zeilen;  // and the one that marks its dispatch rows
    bool ausgegeben;     // the position's material is out: its opening warns
    const char* marke;   // the dispatch row's column that must keep its mark
};
void PrintTo(const Markenfall& f, std::ostream* os) { *os << f.name; }

} // namespace

class MarkeNachÄnderung : public MitBuchung, public ::testing::WithParamInterface<Markenfall> {
protected:
    void öffnen()
    {
        if (GetParam().ausgegeben) dialoge->meldungBeantworten(Knopf::ok, kAusgegeben);
        ASSERT_NO_FATAL_FAILURE(positionKlicken(spotPosition, 3));
        ASSERT_TRUE(k->Frame1->isVisible());
    }
};

TEST_P(MarkeNachÄnderung, DerPreisÄndertNurDenPreis)
{
    const Markenfall& fall = GetParam();
    if (*fall.auftrag) db().ausführen(s(fall.auftrag), {Wert(n)});
    db().ausführen(s(fall.zeilen), {Wert(n)});
    db().ausführen(s("UPDATE Auftragsdetaills SET Rechnungstext = 'Scheinwerfer' WHERE DetaillID = ?"), {Wert(spotPosition)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(öffnen());
    QTest::keyClicks(k->Text6, s("9,50"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_DOUBLE_EQ(wert(s("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}).alsDouble(), 9.5);
    // One dispatch row of 2 spots, with its mark.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND Anzahl = 2"), {Wert(spotPosition)}), 1);
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND %1 = True").arg(s(fall.marke)),
                     {Wert(spotPosition)}),
              1);

    if (!fall.ausgegeben) return;
    // The deletion still sees the material at the customer.
    ASSERT_NO_FATAL_FAILURE(öffnen());
    dialoge->meldungBeantworten(Knopf::ok, kAusgegeben);
    ASSERT_NO_FATAL_FAILURE(klick(k->Command2));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE DetaillID = ? AND gelöscht = False"), {Wert(spotPosition)}), 1);
}

// The spots' cables went out with them as an accessory position: a price
// correction of the spots keeps that position and its issued dispatch row,
// so the cables are still at the customer and billed.
TEST_P(MarkeNachÄnderung, DasZubehörBleibtMitSeinerMarke)
{
    const Markenfall& fall = GetParam();
    if (*fall.auftrag) db().ausführen(s(fall.auftrag), {Wert(n)});
    const long kabel = position({{s("HerkunftID"), 1}, {s("ArtikelID"), Wert(aKabel)}, {s("Artikel"), s("Kabel")},
                                 {s("Anzahl"), 4}, {s("Preis"), 1.5}, {s("Tage"), 3.0}, {s("zuID"), Wert(spotPosition)}});
    dispatch(kabel, aKabel, 1, 4);
    db().ausführen(s("UPDATE Ladeliste SET zuID = ? WHERE DetaillID = ?"), {Wert(spotPosition), Wert(kabel)});
    db().ausführen(s(fall.zeilen), {Wert(n)});
    db().ausführen(s("UPDATE Auftragsdetaills SET Rechnungstext = 'Scheinwerfer' WHERE DetaillID = ?"), {Wert(spotPosition)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(öffnen());
    k->Text6->selectAll();
    QTest::keyClicks(k->Text6, s("9,50"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_DOUBLE_EQ(wert(s("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}).alsDouble(), 9.5);
    if (fall.ausgegeben) {
        EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE DetaillID = ? AND gelöscht = False AND zuID = ?"),
                         {Wert(kabel), Wert(spotPosition)}),
                  1);
        EXPECT_EQ(ladeliste(kabel), QStringList{s("1|%1|4|31.05.2022 14:00|04.06.2022 10:00|%2").arg(aKabel).arg(spotPosition)});
    }
    // Whatever is booked for the spots and their cables keeps the mark.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ? AND %1 = False").arg(s(fall.marke)), {Wert(n)}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, MarkeNachÄnderung,
    ::testing::Values(Markenfall{"Ausgegeben", "", "UPDATE Ladeliste SET Ausgegeben = True WHERE AuftragID = ?", true, "Ausgegeben"},
                      Markenfall{"Abgesagt",
                                 "UPDATE Verleihaufträge SET abgesagt = True WHERE AuftragNr = ?",
                                 "UPDATE Ladeliste SET abgesagt = True WHERE AuftragID = ?",
                                 false, "abgesagt"}),
    testumgebung::NachName());

} // namespace kalkulationstest
