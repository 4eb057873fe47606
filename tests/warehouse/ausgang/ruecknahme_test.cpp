// Taking issued material back before it leaves: items in the take-back
// panel, a whole container, and "&Alle zurück an Lager".
#include "umgebung.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
using platform::db::Verbindung;

// Puts issued material on an order, takes it back through the goods-issue window and checks that
// the issue rows, movements, container contents, storage places and batch withdrawals are undone.
// Some tests issue through the window itself; others write the rows with the helpers below, which
// must happen before the window opens so that its grids show them. A click in the grid of issued
// material then opens the panel for the article: single items go back by code or double click, a
// case by its own button, and everything of an article by another. Rows of other orders and
// containers are laid beside them and must stay untouched.
class Ruecknahme : public MitWarenausgang {
protected:
    void eingeben(const QString& code)
    {
        // Cleared first, so that the code is not appended to text left in the field; Return then
        // submits it as a scanner would.
        w->Text5->clear();
        tippen(w->Text5, code);
        taste(w->Text5, Qt::Key_Return);
    }
    // The inventory numbers in the take-back panel, in the order shown and without padding.
    QStringList liste() const
    {
        QStringList z;
        for (int i = 0; i < w->List1->count(); ++i) z << w->List1->item(i)->text();
        return z;
    }
    // The new container belongs to no order (AuftragID 0). A test that needs it issued as a whole
    // sets the order number afterwards. An inventarNr other than 0 makes the container itself an
    // inventory item, like the case in the container test. Returns the new key.
    long container(const QString& name, int nr, long inventarNr = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), name},
                                                                       {QStringLiteral("lfdNr"), nr},
                                                                       {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                                       {QStringLiteral("AuftragID"), 0},
                                                                       {QStringLiteral("gelöscht"), false},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Pass inventarNr 0 for material that is counted, such as 3 cables, and the item's number with
    // anzahl 1 for a single device.
    void inhalt(long c, long artikelID, long inventarNr, int anzahl)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("gelöscht"), false}});
    }
    // An issue row and its movement, as a booking of the order leaves them.
    void ausgegeben(long auftragNr, long artikelID, long inventarNr, int anzahl, long c)
    {
        // Both rows carry the same quantity, but only this one names the container. Taking back a
        // case therefore has to work out from its rows here how much to take off the movements.
        // Pass c = 0 for material issued outside any container.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ContainerID"), Wert(c)},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Anzahl"), anzahl},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 31, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("Anzahlzurück"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                  {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                  {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                  {QStringLiteral("Anzahl"), anzahl},
                                                  {QStringLiteral("Datum"), tag(2022, 5, 31, 9)},
                                                  {QStringLiteral("Warenausgang"), true}});
    }
    // The text passed in starts with the table name and may go on with a WHERE clause; its
    // question marks are bound from werte in order.
    long long zeilenVon(const QString& sql, const QList<Wert>& werte = {}) { return zahl(QStringLiteral("SELECT Count(*) FROM ") + sql, werte); }
};

// Three items are issued, two of one article and one of another. Two wrong codes must change
// nothing; then the two items of the first article go back one after the other, the first by code,
// the second by double click, and the panel closes when its list is empty.
TEST_F(Ruecknahme, GeraeteWerdenImRuecknahmefeldZurueckgenommen)
{
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
    const long nebelteil = gerät(nebel);
    bedarf(nebel, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    // 1002 is scanned before 1001, yet the panel further down lists teil[0] ahead of teil[1]: its
    // order does not follow the scans.
    scannen(QStringLiteral("1002"));
    scannen(QStringLiteral("1001"));
    scannen(QString::number(nebelteil));
    ASSERT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE AuftragID = ?"), {Wert(n)}), 3);

    // A click on the group heading does nothing.
    zelleKlicken(w->Grid3, 2, 1);
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Scheinwerfer")));
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Korrekturmodus);
    EXPECT_EQ(w->Label56->text(), QStringLiteral("Korrektur Warenausgang"));
    EXPECT_EQ(w->Label40->text(), QStringLiteral("Scheinwerfer"));
    EXPECT_FALSE(w->Label38->isVisible());
    EXPECT_EQ(liste(), (QStringList{QString::number(teil[0]), QString::number(teil[1])}));
    EXPECT_FALSE(w->Text1->isEnabled());

    // An unknown code, and an item issued under the other line of this order.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ungültiger Barcode"));
    eingeben(QStringLiteral("Kabel"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    // The field is emptied after a rejected code, ready for the next scan.
    EXPECT_EQ(w->Text5->text(), QString());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät ist in diesem Auftrag unter einem anderen Artikel ausgegeben!"));
    eingeben(QString::number(nebelteil));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::kritisch);
    // Each rejected code sounds the warning once. The count is still 2 at the end of the test, so
    // the take-backs that succeed are silent.
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE AuftragID = ?"), {Wert(n)}), 3);

    // The second item by its barcode: back, and the panel shows the other one.
    // The article lies at one place (7): the item goes back there.
    const long platz = static_cast<long>(einfügen(QStringLiteral("ArtkelLager"), {{QStringLiteral("LagerID"), 7},
                                                                                {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                                                {QStringLiteral("HerkunftID"), 1},
                                                                                {QStringLiteral("Inhalt"), 2},
                                                                                {QStringLiteral("gelöscht"), false}}));
    eingeben(QStringLiteral("1002"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[1])}).alsText(),
              QStringLiteral("7"));
    db().ausführen(QStringLiteral("UPDATE ArtkelLager SET gelöscht = True WHERE ID = ?"), {Wert(platz)});
    EXPECT_TRUE(w->Frame3->isVisible());
    EXPECT_EQ(liste(), (QStringList{QString::number(teil[0])}));
    // A take-back before departure deletes the issue row and the movement. It does not keep them
    // with Anzahlzurück raised, as for material that has been away.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE InventarNr = ?"), {Wert(teil[1])}), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss WHERE InventarNr = ?"), {Wert(teil[1])}), 0);

    // The first by a double click: the panel closes and the demand is back.
    doppelklick(w->List1, 0);
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE ArtikelID = ?"), {Wert(artikel)}), 0);
    // The item of the other article was issued on the same order and has to stay there.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE ArtikelID = ?"), {Wert(nebel)}), 1);
    // Both items are back, so the demand shows the full 2 again.
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Scheinwerfer")), 0), QStringLiteral(" 2"));
    // It never left: the article has no place of its own, so the item lies at "unbekannt".
    EXPECT_EQ(wert(QStringLiteral("SELECT Lagerort FROM Einzelteile WHERE InventarNr = ?"), {Wert(teil[0])}).alsText(),
              QStringLiteral("-1"));
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
}

// The order holds 1 case, 3 cables and 1 device in the case and 2 loose cables, 7 pieces in all.
// Taking back the case removes 1 + 3 + 1 = 5 and must leave the 2 loose cables, although they are
// the same article as those in the case.
TEST_F(Ruecknahme, EinContainerKommtMitSeinemInhaltZurueck)
{
    const long kabel = mietartikel(QStringLiteral("Kabel"), 8);
    const long koffer = mietartikel(QStringLiteral("Koffer"), 0);
    const long kofferteil = gerät(koffer);
    // The case carries the inventory number of kofferteil; through it the panel gets from the item
    // in its list to the container.
    const long c = container(QStringLiteral("Case"), 1, kofferteil);
    // Marks the case as issued on the order; after the take-back this must be 0 again.
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(c)});
    inhalt(c, kabel, 0, 3);
    inhalt(c, artikel, teil[2], 1);
    // The case issued with its contents; 2 cables issued apart from it; 4 on another order.
    ausgegeben(n, koffer, kofferteil, 1, c);
    ausgegeben(n, kabel, 0, 3, c);
    ausgegeben(n, artikel, teil[2], 1, c);
    ausgegeben(n, kabel, 0, 2, 0);
    ausgegeben(99, kabel, 0, 4, 0);
    // Merges the two cable movements of the order into one of 3 + 2 = 5: this one is raised, the
    // one of 2 is deleted below. The take-back can then not simply delete a movement of matching
    // size but has to lower one. The 4 cables of order 99 are left alone by the AuftragID
    // condition.
    db().ausführen(QStringLiteral("UPDATE Materialfluss SET Anzahl = 5 WHERE AuftragID = ? AND ArtikelID = ? AND Anzahl = 3"), {Wert(n), Wert(kabel)});
    db().ausführen(QStringLiteral("DELETE FROM Materialfluss WHERE AuftragID = ? AND ArtikelID = ? AND Anzahl = 2"), {Wert(n), Wert(kabel)});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Koffer")));
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_EQ(liste(), (QStringList{QString::number(kofferteil)}));
    // Selecting the item makes the panel show its container instead of the article name; the
    // button below then acts on the whole case.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
    EXPECT_EQ(w->Label40->text(), QStringLiteral("Container Case Nr. 1"));
    // The question must be answered with yes for the take-back to go on; the answer is registered
    // before the click that raises it.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Container mit gesamten Inhalt zurück?"));
    auftragstest::klicken(w->Command12);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(w->AktuellerContainerID, c);

    // The rows the case carried are gone, the cables issued apart stay; the
    // movement of 5 cables is lowered by the 3 in the case.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE AuftragID = ? AND ContainerID = ?"), {Wert(n), Wert(c)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ?"), {Wert(n)}), 2);
    // Movements before: 1 case + 5 cables + 1 device = 7. The case and the device go completely
    // and the cables fall to 5 - 3 = 2, equal to the sum left in the issue rows.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE AuftragID = ?"), {Wert(n)}), 2);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss WHERE InventarNr = ? OR InventarNr = ?"), {Wert(kofferteil), Wert(teil[2])}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Materialfluss WHERE AuftragID = 99")), 4);
    // The case is free for another order, but its contents stay listed because it goes back to the
    // store packed.
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    // The case keeps its contents.
    EXPECT_EQ(zeilenVon(QStringLiteral("Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)}), 2);
    EXPECT_TRUE(w->Text1->isEnabled());
}

// Covers counted material packed at issue, a sale article with batches, a correction of the
// quantity and a withdrawal from the previous year. The stock of the sale article runs 5 - 1
// (order 99) = 4, - 2 = 2, corrected + 2 - 1 = 3, and after the full take-back 4 again.
TEST_F(Ruecknahme, AllesZurueckLeertNurDieContainerDerZeilenUndGibtVerkaufsmaterialZurueck)
{
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 3);
    const long gaffa = gaffa5();
    double eins = 1;
    data::ChargenAusbuchen(eins, 0, 0, 0, gaffa, QStringLiteral("99"), 0);  // another order's
    bedarf(gaffa, 22, 2);
    const long packen = container(QStringLiteral("Case"), 1);
    const long anderer = container(QStringLiteral("Case"), 2);
    // One cable in the other case, which no issue row names. It has to survive, so the take-back
    // may empty only containers found in the rows it removes.
    inhalt(anderer, kabel, 0, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());

    // The cable packed into the first case as it is issued (the packing
    // panel's choice); the second case was the last one shown.
    w->ZielContainerID = packen;
    w->AktuellerContainerID = anderer;
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    // The whole text is selected first, so the typed 3 replaces what the field holds instead of
    // being added to it.
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("3"));
    taste(w->Text2, Qt::Key_Return);
    ASSERT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(packen)}), 3);
    // Reset before the next issue, so that the sale article is not packed into the case as well.
    w->ZielContainerID = 0;
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Gaffa (Verkauf)")));
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("2"));
    taste(w->Text2, Qt::Key_Return);
    ASSERT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 2.0);

    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    ASSERT_TRUE(w->Command7->isEnabled());
    auftragstest::klicken(w->Command7);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss WHERE ArtikelID = ?"), {Wert(kabel)}), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(packen)}), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(anderer)}), 1);
    // The loading list loses its issued mark, and the demand line shows the full 3 again.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ?"), {Wert(kabel)}), 0);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 3"));

    // The sale article corrected to 1: the withdrawal of 2 goes back, 1 is withdrawn anew.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
    w->Text2->selectAll();
    tippen(w->Text2, QStringLiteral("1"));
    taste(w->Text2, Qt::Key_Return);
    // The quantity typed is the new total, not a difference: the row holds 1 afterwards, neither 2
    // - 1 by chance of a second row nor 2 + 1.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 1);
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 3.0);

    // One more was issued last year: its withdrawal lies in last year's file.
    const int vorjahr = QDate::currentDate().year() - 1;
    const QDateTime damals(QDate(vorjahr, 12, 30), QTime(10, 0));
    // Gives last year's file a batch of 4 for the withdrawal below to draw on.
    data::ChargeEinbuchen(damals, gaffa, 4, 3.0, 0, 0, 0, QStringLiteral("Zugang"), damals, 0, damals, 0, 0);
    Verbindung altesJahr = Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(vorjahr)));
    // A withdrawal is a negative Eingang whose Buchungstext is the order number. The take-back has
    // to find it by this text, so it must match n exactly.
    altesJahr.ausführen(QStringLiteral("INSERT INTO Artikelkonten (ArtikelID, ChargenID, Eingang, Buchungstext) VALUES (?, 1, -1, ?)"),
                        {Wert(gaffa), QString::number(n)});
    // The movement is dated 30 December of last year, in keeping with the file that holds the
    // withdrawal.
    einfügen(QStringLiteral("Materialfluss"), {{QStringLiteral("AuftragID"), Wert(n)},
                                              {QStringLiteral("ArtikelID"), Wert(gaffa)},
                                              {QStringLiteral("HerkunftID"), 22},
                                              {QStringLiteral("LieferantID"), 0},
                                              {QStringLiteral("InventarNr"), 0},
                                              {QStringLiteral("Anzahl"), 1},
                                              {QStringLiteral("Datum"), Wert(damals)},
                                              {QStringLiteral("Warenausgang"), true}});
    // That issue added its piece to the order's row, as the booking does.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahl = Anzahl + 1 WHERE AuftragID = ? AND ArtikelID = ?"), {Wert(n), Wert(gaffa)});
    w->Grid1Aktuell();  // the grids show it, as after that booking

    // "&Alle zurück an Lager": its withdrawals for this order go back to the
    // batches, in the file of each year.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Gaffa")));
    auftragstest::klicken(w->Command7);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE ArtikelID = ?"), {Wert(gaffa)}), 0);
    // The 5 at the start less the 1 of order 99. The 4 pieces in last year's file are not added to
    // this figure.
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(gaffa), 4.0);
    Verbindung jahr = Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year())));
    // The withdrawals are deleted, not balanced by a positive entry: no row with this order's
    // number is left. The entry of -1 for order 99 has to remain.
    EXPECT_EQ(jahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelkonten WHERE Buchungstext = ?"), {QString::number(n)}).alsGanzzahl(), 0);
    EXPECT_DOUBLE_EQ(jahr.einzelwert(QStringLiteral("SELECT Sum(Eingang) FROM Artikelkonten WHERE Buchungstext = '99'")).alsDouble(), -1.0);
    EXPECT_EQ(altesJahr.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelkonten WHERE Buchungstext = ?"), {QString::number(n)}).alsGanzzahl(), 0);
    // 4 received less 1 withdrawn was 3; without the withdrawal the sum is 4 again.
    EXPECT_DOUBLE_EQ(altesJahr.einzelwert(QStringLiteral("SELECT Sum(Eingang) FROM Artikelkonten")).alsDouble(), 4.0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss WHERE ArtikelID = ?"), {Wert(gaffa)}), 0);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Gaffa (Verkauf)")), 0), QStringLiteral(" 2"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 22"), {Wert(gaffa)}), 0);
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
}

} // namespace
} // namespace ausgangstest

namespace ausgangstest {
namespace {

// "&Alle zurück an Lager" on an article that went out inside a whole case:
// the case stays out on the order with what it holds; only a case the
// material was packed into as it was issued is emptied.
TEST_F(Ruecknahme, AllesZurueckPacktNichtAusEinemGanzAusgegebenenContainer)
{
    // Two cases hold 2 cables each, and both issue rows name their container, so the ContainerID
    // in the row cannot tell the cases apart. What differs is the container's own AuftragID: n for
    // the case issued whole, 0 for the one packed during the issue.
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 4);
    const long ganz = container(QStringLiteral("Case"), 1);
    const long gepackt = container(QStringLiteral("Case"), 2);
    inhalt(ganz, kabel, 0, 2);
    inhalt(gepackt, kabel, 0, 2);
    // The first case issued whole, 2 cables packed into the second as they were issued.
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(ganz)});
    ausgegeben(n, kabel, 0, 2, ganz);
    ausgegeben(n, kabel, 0, 2, gepackt);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    ASSERT_TRUE(w->Command7->isEnabled());
    auftragstest::klicken(w->Command7);
    // Both issue rows go, 2 + 2 = 4 cables, including the row of the case that keeps its contents.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen WHERE ArtikelID = ?"), {Wert(kabel)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(ganz)}), 2);
    EXPECT_EQ(zeilenVon(QStringLiteral("Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(gepackt)}), 0);
    // The correction ends with the take-back; were the mode left on, the next entry would still
    // count as a correction.
    EXPECT_FALSE(w->Korrekturmodus);
    // This button asks nothing before it acts, unlike the take-back of a whole container.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
} // namespace ausgangstest
