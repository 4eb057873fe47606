// Items sold out of the rental stock: the inventory-number panel offers the
// items of the position's rental article that may leave, and its "OK"
// books the chosen ones for the order and takes them out of the article.
#include "warehouse/listenklick.h"
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace ausgangstest {
namespace {

// Gives one rental article five inventory items in different states and drives the goods-issue
// window through the sale of some of them. The fixture writes its rows straight to the database
// before a test opens the window, so the window meets them as existing data. A test then opens the
// panel from the sale line, moves numbers between the available and the chosen list, presses "OK"
// and compares lists, figures and tables with the expected state. Rental rows carry HerkunftID 1
// and sale rows 24, which is how the queries here keep them apart.
class Mietverkauf : public MitWarenausgang {
protected:
    long nebel = 0;
    long g[5] = {};
    long m = 0;
    long fahrzeug = 0;
    long abholerin = 0;

    void SetUp() override
    {
        // The base set-up has to run first: the rows below need its database and its order number
        // n.
        MitWarenausgang::SetUp();
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 5, 18)}});
        nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
        for (long& nr : g) nr = gerät(nebel);
        // g[1] is written off; g[2] is out on order m; g[3] came back from m.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = true WHERE InventarNr = ?"), {Wert(g[1])});
        // Anzahl is 1 in both rows, so Anzahlzurück alone decides: 1 - 0 = 1 keeps g[2] out, 1 - 1
        // = 0 makes g[3] available again. With g[1] written off, that leaves g[0], g[3] and g[4]
        // to offer.
        ausgabe(m, g[2], 0);
        ausgabe(m, g[3], 1);
        // Three are required, exactly as many as can be offered, so a test can choose until
        // nothing is open and see the available list lock.
        bedarf(nebel, 24, 3);
        // The keys of this vehicle and of the person below are kept because the expected sale rows
        // contain them.
        fahrzeug = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), Wert(n)},
                                                                                  {QStringLiteral("Bezeichnung"), QStringLiteral("Sprinter")},
                                                                                  {QStringLiteral("gelöscht"), false}}));
        abholerin = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Berg")},
                                                                             {QStringLiteral("zuAdrID"), 1}}));
    }
    void ausgabe(long auftragNr, long inventarNr, int zurück)
    {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ArtikelID"), Wert(nebel)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Anzahl"), 1},
                                                 {QStringLiteral("Anzahlzurück"), zurück},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 20, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("zurück"), 0}});
    }
    // Pads to six digits, the form in which the panel's lists and the message about an unavailable
    // item show a number: 42 becomes "000042". The tables hold the plain number.
    static QString nr(long inventarNr) { return QStringLiteral("%1").arg(inventarNr, 6, 10, QLatin1Char('0')); }
    int verkaufszeile() const
    {
        for (int r = 2; r < w->Grid1->zeilen(); ++r)
            if (w->Grid1->text(r, 1) == QStringLiteral("Nebelmaschine (Verkauf)")) return r;
        // No grid row has this index; panelÖffnen turns it into a failed assertion before it
        // clicks.
        return -1;
    }
    // A click on the sale line of the demand grid opens the panel.
    void panelÖffnen()
    {
        // The row is looked up at every call, since a booking rebuilds the grid. A failing ASSERT
        // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE; otherwise the
        // test would go on with a closed panel.
        const int r = verkaufszeile();
        ASSERT_GE(r, 2);
        zelleKlicken(w->Grid1, r, 1);
        warten();
        EXPECT_FALSE(w->Frame1->isVisible());
        ASSERT_TRUE(w->Frame16->isVisible());
    }
    // From top to bottom: required, chosen, still open. The third is the first less the second, as
    // in " 3", " 2", " 1".
    QStringList figuren() const { return {w->Grid6->text(0, 1), w->Grid6->text(1, 1), w->Grid6->text(2, 1)}; }
    // An item that is out still counts here, a written-off one does not: 5 - 1 = 4, although g[2]
    // is on order m.
    long long bestand() { return zahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {Wert(nebel)}); }
    QStringList verkaufsreihen()
    {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, ContainerID, Anzahl, ArtikelID, InventarNr, gesperrt, Personal1, geladen, "
                                                     "Personal, [zurück], LieferantID, FahrzeugID, Anzahlzurück, AbholerID, Datum "
                                                     "FROM Kommissionen WHERE HerkunftID = 24 ORDER BY InventarNr"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList felder;
            // The first 14 columns become one comparable string. Datum, the fifteenth, depends on
            // the day of the run, so it is checked on its own below. Sorting by InventarNr makes
            // the result independent of the order in which items were chosen.
            for (int i = 0; i < 14; ++i) felder << rs.feld(i).alsText();
            EXPECT_EQ(rs.feld(14).alsDatum(), QDate::currentDate());
            r << felder.join(QLatin1Char('|'));
        }
        return r;
    }
};

// Follows the chosen list through several moves: g[0], g[4]; then g[4] alone; then g[4], g[0],
// g[3]; finally g[4], g[0]. Two sales are booked, so one of the three required stays open for the
// second opening of the panel.
TEST_F(Mietverkauf, ZweiGeraeteVerkauftNurVerfuegbareAngeboten)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const QString id = QStringLiteral(" %1").arg(nebel);
    ASSERT_EQ(zeilen(w->Grid1).value(1), QStringLiteral(" 3|Nebelmaschine (Verkauf)|%1| 24|%1| 24|0").arg(id));
    EXPECT_EQ(bestand(), 4);  // all but the written-off one
    // Vehicle and person are picked before the booking, because their keys must turn up as
    // FahrzeugID and AbholerID in the sale rows.
    eintragKlicken(w->List7, QStringLiteral("Sprinter"));
    eintragKlicken(w->List8, QStringLiteral("Berg"));

    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    // Neither the written-off item nor the one out on order m.
    EXPECT_EQ(einträge(w->Inventarnummerntabelle), (QStringList{nr(g[0]), nr(g[3]), nr(g[4])}));
    EXPECT_TRUE(einträge(w->gewählteNummernTabelle).isEmpty());
    EXPECT_FALSE(w->gewählteNummernTabelle->isEnabled());
    EXPECT_EQ(figuren(), (QStringList{" 3", " 0", " 3"}));
    // Printing is locked while the panel is open and must be free again after "OK".
    EXPECT_FALSE(w->Drucke->menuAction()->isEnabled());

    eintragKlicken(w->Inventarnummerntabelle, nr(g[0]));
    eintragKlicken(w->Inventarnummerntabelle, nr(g[4]));
    EXPECT_EQ(einträge(w->gewählteNummernTabelle), (QStringList{nr(g[0]), nr(g[4])}));
    EXPECT_EQ(figuren(), (QStringList{" 3", " 2", " 1"}));
    // Given back, it stands at the end; chosen again, it is booked once.
    eintragKlicken(w->gewählteNummernTabelle, nr(g[0]), true);
    EXPECT_EQ(einträge(w->Inventarnummerntabelle), (QStringList{nr(g[3]), nr(g[0])}));
    eintragKlicken(w->Inventarnummerntabelle, nr(g[0]));
    eintragKlicken(w->Inventarnummerntabelle, nr(g[3]));
    EXPECT_EQ(figuren(), (QStringList{" 3", " 3", " 0"}));
    // With 3 of 3 chosen nothing more may be added, so the available list locks; giving g[3] back
    // opens it again.
    EXPECT_FALSE(w->Inventarnummerntabelle->isEnabled());
    eintragKlicken(w->gewählteNummernTabelle, nr(g[3]), true);
    EXPECT_TRUE(w->Inventarnummerntabelle->isEnabled());
    EXPECT_EQ(einträge(w->gewählteNummernTabelle), (QStringList{nr(g[4]), nr(g[0])}));
    EXPECT_EQ(figuren(), (QStringList{" 3", " 2", " 1"}));

    // Two of three: nothing checks the number required.
    auftragstest::klicken(w->Command26);
    warten();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(w->Frame16->isVisible());
    EXPECT_TRUE(w->Drucke->menuAction()->isEnabled());
    EXPECT_TRUE(w->Text1->isEnabled());
    // arg() fills the lowest remaining number first: n, nebel and person take %1 to %3 here, and
    // the item, the vehicle and the person collecting take %4 to %6 in the comparison below. The
    // fields follow the column order of verkaufsreihen.
    const QString zeile = QStringLiteral("%1|0|1|%2|%4|0|%3|0|0|0|0|%5|0|%6").arg(n).arg(nebel).arg(person);
    EXPECT_EQ(verkaufsreihen(), (QStringList{zeile.arg(g[0]).arg(fahrzeug).arg(abholerin), zeile.arg(g[4]).arg(fahrzeug).arg(abholerin)}));
    // A sold item is cut loose from its article by setting ArtikelbezeichnungID to 0; that is why
    // the stock falls from 4 to 2. g[3], given back before "OK", keeps its article.
    for (const long teilNr : {g[0], g[4]})
        EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(teilNr)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(g[3])}), nebel);
    // The stock count right after; no movement, no storage place, no issued mark.
    EXPECT_EQ(bestand(), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Lagerort <> 'A-Regal 3'")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE Ausgegeben = true")), 0);
    // 3 required less 2 sold leaves 1 in the demand grid, while the grid of issued material shows
    // the 2 under origin 24.
    EXPECT_EQ(zeilen(w->Grid1).value(1), QStringLiteral(" 1|Nebelmaschine (Verkauf)|%1| 24|%1| 24|0").arg(id));
    EXPECT_TRUE(zeilen(w->Grid3).contains(QStringLiteral(" 2|Nebelmaschine|%1| 24| 0").arg(id)));

    // Opened again: only the item not sold; cancelled, nothing is written.
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    EXPECT_EQ(einträge(w->Inventarnummerntabelle), (QStringList{nr(g[3])}));
    EXPECT_EQ(figuren(), (QStringList{" 1", " 0", " 1"}));
    eintragKlicken(w->Inventarnummerntabelle, nr(g[3]));
    // Escape drops the choice of g[3]: there are still the two sale rows of the first booking.
    QTest::keyClick(w->gewählteNummernTabelle, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Frame16->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(verkaufsreihen().size(), 2);
}

// The lists are filled when the panel opens, so availability has to be checked again at "OK". One
// item that has gone in the meantime stops the whole sale, including the items still available.
TEST_F(Mietverkauf, AnAnderemPlatzAusgegebenesGeraetVerhindertDenVerkauf)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    eintragKlicken(w->Inventarnummerntabelle, nr(g[0]));
    eintragKlicken(w->Inventarnummerntabelle, nr(g[3]));
    // Meanwhile another workstation issues g[3] to order m again.
    andererArbeitsplatz(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 0 WHERE InventarNr = ?"), {Wert(g[3])});

    // The answer is registered before the click because the message appears while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Gerät mit der Inventarnummer %1 ist nicht mehr verfügbar!").arg(nr(g[3])));
    auftragstest::klicken(w->Command26);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // Nothing of the sale is stored; the panel offers what is left.
    EXPECT_TRUE(verkaufsreihen().isEmpty());
    // g[0] was available and chosen, yet it keeps its article: the sale is stored completely or
    // not at all.
    EXPECT_EQ(zahl(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"), {Wert(g[0])}), nebel);
    EXPECT_EQ(bestand(), 4);
    EXPECT_TRUE(w->Frame16->isVisible());
    // The lists are built afresh: g[0] returns to the available ones, g[3] is missing, and nothing
    // stays chosen.
    EXPECT_EQ(einträge(w->Inventarnummerntabelle), (QStringList{nr(g[0]), nr(g[4])}));
    EXPECT_TRUE(einträge(w->gewählteNummernTabelle).isEmpty());

    // "OK" with nothing chosen writes nothing and closes the panel.
    auftragstest::klicken(w->Command26);
    warten();
    EXPECT_FALSE(w->Frame16->isVisible());
    EXPECT_TRUE(verkaufsreihen().isEmpty());
    // Still the one message from before; an empty choice raises none.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

} // namespace
} // namespace ausgangstest
