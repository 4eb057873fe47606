// The system issue: all dispatch rows of a system position checked first,
// then each booked; the first row that fails refuses the whole system.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/sound/warnton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace ausgangstest {
namespace {

// Issues a whole system from the dispatch window and reads the outcome back from the dialogs, the
// warning tone counter and the tables. The fixture builds one system position with five dispatch
// rows under order n; each test then changes stock, article flags or settings, opens the window
// and clicks "Ausgeben" through the shared helper. Conditions and the expected dialog answer have
// to be in place before that click. Two kinds of refusal are kept apart: a failed check leaves
// everything unbooked, while a refusal during the booking itself leaves just that row open.
constexpr long kPosition = 500;

class Systemausgabe : public MitWarenausgang {
protected:
    // Article IDs, not item numbers: systemzeile() returns them and the tests use them to find the
    // rows of one article again.
    long stativ = 0, dimmer = 0, traverse = 0, pult = 0, trommel = 0;
    // A second order, used to hold a piece that order n then lacks.
    long m = 0;

    // The system position of order n: stand 1, dimmer 2, truss 2, desk 1,
    // cable drum 1; two pieces in stock of each but the desk and the drum (one).
    void SetUp() override
    {
        // The base has to run first: order n and the database that the inserts below write to come
        // from it.
        MitWarenausgang::SetUp();
        // The position carries HerkunftID 3 and the quantity 1, while its dispatch rows carry
        // HerkunftID 1. What ties the two together is the DetaillID kPosition, so every row made
        // by systemzeile() belongs to this one position.
        einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("DetaillID"), Wert(kPosition)},
                                                     {QStringLiteral("AuftragID"), Wert(n)},
                                                     {QStringLiteral("HerkunftID"), 3},
                                                     {QStringLiteral("ArtikelID"), 1},
                                                     {QStringLiteral("Anzahl"), 1},
                                                     {QStringLiteral("Artikel"), QStringLiteral("Lichtsystem")},
                                                     {QStringLiteral("gelöscht"), false},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        // The order of these five calls matters. The truss has to be the third row for the first
        // test, and that test also lists the bookings by ascending ArtikelID in just this
        // sequence. The stand is the one article with a piece to spare: 2 in stock, 1 wanted.
        stativ = systemzeile(QStringLiteral("Stativ"), 2, 1);
        dimmer = systemzeile(QStringLiteral("Dimmer"), 2, 2);
        traverse = systemzeile(QStringLiteral("Traverse"), 2, 2);
        pult = systemzeile(QStringLiteral("Pult"), 1, 1);
        trommel = systemzeile(QStringLiteral("Kabeltrommel"), 1, 1);
        // The period of m, 1 to 2 June, lies within the 1 to 3 June of the dispatch rows, so both
        // orders want the material at the same time.
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 2, 18)}});
    }
    // Creates the article with "stück" pieces in stock and an open dispatch row that asks for
    // "anzahl" of them. Keep the two numbers apart: a row with anzahl above stück could not be
    // issued even with nothing out.
    long systemzeile(const QString& name, int stück, int anzahl)
    {
        const long id = mietartikel(name, stück);
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), Wert(kPosition)},
                                              {QStringLiteral("AuftragID"), Wert(n)},
                                              {QStringLiteral("ArtikelID"), Wert(id)},
                                              {QStringLiteral("HerkunftID"), 1},
                                              {QStringLiteral("Anzahl"), anzahl},
                                              {QStringLiteral("vonDatum"), tag(2022, 6, 1, 8)},
                                              {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                              {QStringLiteral("zuID"), 0},
                                              {QStringLiteral("abgesagt"), false},
                                              {QStringLiteral("Ausgegeben"), false}});
        return id;
    }
    // Takes the lowest inventory number of the article, so repeated calls name the same piece. The
    // article needs at least one piece in Einzelteile, as Min over no rows yields Null.
    long erstesGerät(long artikelID)
    {
        return static_cast<long>(zahl(QStringLiteral("SELECT Min(InventarNr) FROM Einzelteile WHERE ArtikelbezeichnungID = ?"), {Wert(artikelID)}));
    }
    // Writes the issue of one numbered piece straight into the table, past the window and its
    // checks. Anzahl 1 with Anzahlzurück 0 means the piece is still out. The dispatch row is not
    // touched and keeps Ausgegeben = false. Call it before the window is opened, as the tests do,
    // so that the window starts from this state.
    void einzelnAusgegeben(long auftragNr, long artikelID, long inventarNr)
    {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ContainerID"), 0},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Anzahl"), 1},
                                                 {QStringLiteral("Anzahlzurück"), 0},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 30, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("Personal"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Chooses the system in List9 and clicks "Ausgeben".
    void ausgeben()
    {
        // A fatal assertion in a helper leaves just the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(w->List9->count(), 1);
        // The row is clicked only while the button is disabled. On a repeated call the button may
        // still be enabled from the earlier choice, and the helper then goes straight to
        // "Ausgeben".
        if (!w->Command5->isEnabled()) {
            QTest::mouseClick(w->List9->viewport(), Qt::LeftButton, {}, w->List9->visualItemRect(w->List9->item(0)).center());
            // A disabled button ignores mouse clicks, so without this check the test would go on
            // as if an issue had been tried.
            ASSERT_TRUE(w->Command5->isEnabled());
        }
        auftragstest::klicken(w->Command5);
    }
    // Counts booking rows, not pieces: the full system gives 5 although 1 + 2 + 2 + 1 + 1 = 7
    // pieces leave. Rows put in by einzelnAusgegeben() for order n count too.
    long long ausgegeben() { return zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {Wert(n)}); }
};

// Runs one window through refusal, success and a surplus attempt without reopening it, so each
// stage also shows that the one before left the window usable.
TEST_F(Systemausgabe, AnDerDrittenZeileVerweigertDannGanzAusgegeben)
{
    // One of the two trusses is out on order m: the third row finds 1 of 2.
    const long außen = erstesGerät(traverse);
    // Booked on m rather than n, so ausgegeben() still starts from 0.
    einzelnAusgegeben(m, traverse, außen);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_EQ(platform::controls::kurztextAus(w->List9->item(0)->text()), QStringLiteral("Lichtsystem"));

    // The answer is registered ahead of the click that brings up the message. The text names the
    // article whose row failed.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lagerbestand reicht nicht aus!\rTraverse"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // Stand (1 of 2) and dimmer (2 of 2) pass before the truss fails, so zero rows here proves
    // that no row is booked while the checks are still running. The flow table and the Ausgegeben
    // flags must be untouched for the same reason.
    EXPECT_EQ(ausgegeben(), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE Ausgegeben = true")), 0);
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(w->Grid1->isEnabled());

    // The truss came back at another workstation: now every row is booked,
    // by quantity and into no container.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Anzahlzurück now equals Anzahl, which makes both trusses available again. The window is not
    // told of it, so the next click must work from the current stock and not from what it read
    // earlier.
    platz2.als([&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE InventarNr = ?"), {Wert(außen)});
    });
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    // Still the one dialog and the one tone from the refusal: a successful issue adds neither.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    QStringList reihen;
    // Sorting by ArtikelID gives a fixed sequence because SetUp created the articles in the order
    // used in the comparison below.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Anzahl, InventarNr, ContainerID, LieferantID FROM Kommissionen "
                                                 "WHERE AuftragID = ? ORDER BY ArtikelID"),
                                  {Wert(n)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        reihen << QStringLiteral("%1:%2:%3:%4:%5")
                      .arg(rs.feld(0).alsGanzzahl())
                      .arg(rs.feld(1).alsGanzzahl())
                      .arg(rs.feld(2).alsGanzzahl())
                      .arg(rs.feld(3).alsGanzzahl())
                      .arg(rs.feld(4).alsGanzzahl());
    rs.schließen();
    // Each entry reads article:quantity:item:container:supplier. Two dimmers make a single row
    // with quantity 2 and item 0, not two rows with inventory numbers.
    EXPECT_EQ(reihen, (QStringList{QStringLiteral("%1:1:0:0:0").arg(stativ), QStringLiteral("%1:2:0:0:0").arg(dimmer),
                                   QStringLiteral("%1:2:0:0:0").arg(traverse), QStringLiteral("%1:1:0:0:0").arg(pult),
                                   QStringLiteral("%1:1:0:0:0").arg(trommel)}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND Ausgegeben = false"), {Wert(kPosition)}), 0);
    // Only the spot lights are left to issue.
    ASSERT_EQ(zeilen(w->Grid1).size(), 2);
    EXPECT_EQ(w->Grid1->text(3, 1), QStringLiteral("Scheinwerfer"));
    EXPECT_TRUE(w->Text1->isEnabled());

    // A second time: nothing of it is needed any more.
    w->Text1->setText(QStringLiteral("1001"));
    // The demand for all five articles is now met, so the same system is refused as a whole. The
    // "1001" typed before shows that this refusal also empties the entry field.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses System enthält nicht benötigte Artikel!"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
    EXPECT_EQ(w->Text1->text(), QString());
    // Still the five rows of the successful issue, so nothing was booked twice.
    EXPECT_EQ(ausgegeben(), 5);
}

TEST_F(Systemausgabe, EinArtikelNurMitBarcodeVerweigertOhneTon)
{
    // The desk is the fourth row, so three rows without the flag come before it and must still
    // stay unbooked.
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Barcodeerf = true WHERE ArtikelBezeichnungID = ?"), {Wert(pult)});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das System enthält Artikel die nur mit BArcode ausgegeben werden dürfen!\r"
                                                          "Die Operation wird abgebrochen"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Unlike the shortage and surplus refusals, this one makes no sound.
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_EQ(ausgegeben(), 0);
}

TEST_F(Systemausgabe, MehrAlsNochBenoetigtVerweigertMitDemTitelDesWaechters)
{
    // One dimmer went out singly before: the system's two exceed the one still needed.
    einzelnAusgegeben(n, dimmer, erstesGerät(dimmer));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das System enthält von dem Artikel\rDimmer\rmehr als erforderlich.\r"
                                                          "Die Aktion wird nicht durchgeführt!"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // The window keeps the figures of the failed comparison: 1 already booked, 2 asked for.
    EXPECT_EQ(w->GebuchterBedarf, 1);
    EXPECT_EQ(w->EingegebeneAnzahl, 2);
    // The one row is the single issue made above; the system added none.
    EXPECT_EQ(ausgegeben(), 1);
}

// Here the checks let all rows pass and the booking of one row refuses. That does not undo or stop
// the others.
TEST_F(Systemausgabe, EineZeileDieDieBuchungVerweigertBleibtOffenDieAnderenWerdenGebucht)
{
    // The stand has a maintenance rule and the check is on: the booking takes
    // it only by its items' barcodes.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 2}, {QStringLiteral("Einstellung"), 1}});
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = 1, Wartungsintervall = 30 WHERE ArtikelBezeichnungID = ?"),
                   {Wert(stativ)});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Für diesen Artikel ist ein Wartungs- und Prüfintervall festgelegt!\r"
                                                          "Die Warenausgabe ist nur unter Angabe der Inventarnummerr zulässig!"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // Five rows less the stand. The stand is the first row, so the four others were booked after
    // its refusal.
    EXPECT_EQ(ausgegeben(), 4);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(stativ)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND Ausgegeben = false"), {Wert(kPosition)}), 1);
    EXPECT_EQ(w->Grid1->text(3, 1), QStringLiteral("Scheinwerfer"));
    // The stand is back among the open demand beside the spotlights, so it can still be issued by
    // its inventory number.
    EXPECT_EQ(w->Grid1->text(4, 1), QStringLiteral("Stativ"));
    EXPECT_TRUE(w->Text1->isEnabled());
}

} // namespace
} // namespace ausgangstest

namespace ausgangstest {
namespace {

// Two dispatch rows of one article in the system are checked together: 2 and
// 1 dimmers against 2 in stock refuse the whole system, nothing is booked.
TEST_F(Systemausgabe, ZeilenEinesArtikelsZaehlenZusammen)
{
    // Written out because systemzeile() would create a new article. Each row alone would pass, 2
    // of 2 and 1 of 2; only the sum of 3 exceeds the stock.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), Wert(kPosition)},
                                          {QStringLiteral("AuftragID"), Wert(n)},
                                          {QStringLiteral("ArtikelID"), Wert(dimmer)},
                                          {QStringLiteral("HerkunftID"), 1},
                                          {QStringLiteral("Anzahl"), 1},
                                          {QStringLiteral("vonDatum"), tag(2022, 6, 1, 8)},
                                          {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                                          {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                          {QStringLiteral("zuID"), 0},
                                          {QStringLiteral("abgesagt"), false},
                                          {QStringLiteral("Ausgegeben"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Lagerbestand reicht nicht aus!\rDimmer"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    // One message for the article, not one for each of its two rows.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(ausgegeben(), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_TRUE(w->Text1->isEnabled());
}

} // namespace
} // namespace ausgangstest
