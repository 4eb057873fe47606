// Whole containers at goods out: chosen in the container issue panel or
// scanned, checked against the demand and against other orders, issued with
// their contents in one step; and the packing target chosen by barcode.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "data/barcode.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/sound/warnton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace ausgangstest {
namespace {

// Provides one empty container whose case is itself a rental item with a barcode and a demand line
// of its own. Issuing the container therefore adds a row for the case to the rows for its
// contents. The helpers pack goods, create rows of other orders and work the container lists by
// mouse.
class Container : public MitWarenausgang {
protected:
    long kiste = 0;     // the case's rental article
    long kisteTeil = 0; // the case itself, barcode " 2001"
    long c = 0;         // container "Lichtkiste" Nr. 1

    void SetUp() override
    {
        // The base comes first: the helpers below write to the database and to the order it
        // prepares. The tests open the window themselves, after packing, so that it loads the
        // finished data.
        MitWarenausgang::SetUp();
        kiste = mietartikel(QStringLiteral("Kiste"), 0);
        // The barcode is stored with a leading blank, while the tests scan "2001" without it.
        kisteTeil = gerät(kiste, QStringLiteral(" 2001"));
        bedarf(kiste, 1, 1);
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Lichtkiste")}, {QStringLiteral("gelöscht"), false}});
        // InventarNr ties the container to its case, which is how the scanned case barcode and the
        // case's line in the issued grid lead to the whole container. AuftragID 0 means that it is
        // out on no order.
        c = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Lichtkiste")},
                                                                     {QStringLiteral("lfdNr"), 1},
                                                                     {QStringLiteral("InventarNr"), Wert(kisteTeil)},
                                                                     {QStringLiteral("ArtikelID"), Wert(kiste)},
                                                                     {QStringLiteral("HerkunftID"), 1},
                                                                     {QStringLiteral("LieferantID"), 0},
                                                                     {QStringLiteral("AuftragID"), 0},
                                                                     {QStringLiteral("gelöscht"), false}}));
    }
    // Hazers hired from a supplier: the order needs 3 through the supplier's offer.
    long nebler = 0, verleiher = 0;
    // Has to run before zugemietet(), which uses nebler and verleiher: until then both are 0 and
    // the stock row would belong to no article and no supplier.
    void zumieten()
    {
        nebler = mietartikel(QStringLiteral("Nebler"), 0);
        verleiher = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(nebler)},
                                                                                        {QStringLiteral("HerkunftID"), 1},
                                                                                        {QStringLiteral("AdressenID"), Wert(verleiher)},
                                                                                        {QStringLiteral("gelöscht"), false}}));
        bedarf(angebot, 7, 3);
    }
    // A free row of the supplier's sub-hired stock, received on 20.05.2022.
    long zugemietet(int anzahl)
    {
        // The ID returned is what packen() takes as inventarNr for sub-hired goods, so that the
        // content remembers the stock row it was packed from.
        return static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                                                           {QStringLiteral("PersonalID"), Wert(person)},
                                                                           {QStringLiteral("LieferantID"), Wert(verleiher)},
                                                                           {QStringLiteral("ArtikelID"), Wert(nebler)},
                                                                           {QStringLiteral("HerkunftID"), 1},
                                                                           {QStringLiteral("Anzahl"), anzahl},
                                                                           {QStringLiteral("Datum"), tag(2022, 5, 20)},
                                                                           {QStringLiteral("gelöscht"), false}}));
    }
    // The meaning of inventarNr depends on the goods: an item's number for own equipment, the ID
    // of the ZugemBestand row for sub-hired goods, and 0 for goods handled by count. A lieferant
    // of 0 stands for own stock.
    void packen(long artikelID, int anzahl, long inventarNr = 0, long lieferant = 0)
    {
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(c)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("Anzahl"), anzahl},
                                                    {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                    {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                    {QStringLiteral("gelöscht"), false}});
    }
    // An issue row of another order; `zurück` pieces of it came back.
    void ausgegeben(long auftragNr, long inventarNr, int zurück, long containerID = 0, long artikelID = 0)
    {
        // With zurück = 0 the single piece is still out, with 1 it has come back. An artikelID of
        // 0 falls back to the spot light, so callers name an article just for other goods, such as
        // the case.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ContainerID"), Wert(containerID)},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID ? artikelID : artikel)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Anzahl"), 1},
                                                 {QStringLiteral("Anzahlzurück"), zurück},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 2, 9)},
                                                 {QStringLiteral("LieferantID"), 0},
                                                 {QStringLiteral("Personal"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Uses a real mouse click, so selection and click handling run as they do for a user.
    // Scrolling comes first because visualItemRect() of an entry out of view lies outside the
    // viewport and the click would miss it.
    void eintragKlicken(QListWidget* liste, int zeile)
    {
        ASSERT_LT(zeile, liste->count());
        liste->scrollToItem(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    }
    // Goes through kurztextAus() and not the raw item text, so expectations can name the short
    // text alone.
    QStringList texte(const QListWidget* liste) const
    {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i) t << platform::controls::kurztextAus(liste->item(i)->text());
        return t;
    }
    // Qt can keep a current item that is not selected, so both are checked. Without a selection
    // the result is an empty string, which the tests compare against after a reset.
    QString gewählt(const QListWidget* liste) const
    {
        const QListWidgetItem* e = liste->currentItem();
        return e && e->isSelected() ? platform::controls::kurztextAus(e->text()) : QString();
    }
    // Chooses the container in the issue panel and clicks "&Container ausgeben".
    void ausgeben()
    {
        // Relies on "Lichtkiste" being the first entry and on exactly one free container of that
        // type. Choosing the type fills List3 but leaves the button disabled; it takes the
        // container number to enable it. A failed ASSERT leaves just this helper, so the tests
        // call it inside ASSERT_NO_FATAL_FAILURE.
        eintragKlicken(w->List2, 0);
        ASSERT_EQ(texte(w->List3), QStringList{QStringLiteral("1")});
        EXPECT_FALSE(w->Command13->isEnabled());
        eintragKlicken(w->List3, 0);
        ASSERT_TRUE(w->Command13->isEnabled());
        auftragstest::klicken(w->Command13);
    }
    // The table name is joined into the SQL because a ? placeholder can stand for a value but not
    // for a table.
    long long zeilenVon(const QString& tabelle, long auftragNr)
    {
        return zahl(QStringLiteral("SELECT Count(*) FROM ") + tabelle + QStringLiteral(" WHERE AuftragID = ?"), {Wert(auftragNr)});
    }
};

// Follows one container through its whole trip: free, issued with all it holds, usable as a
// packing target while out, and free again once its rows are back. The demand is met exactly by
// case and contents, so no guard may appear.
TEST_F(Container, GehtMitInhaltKisteUndZugemietetemInEinemSchrittHinaus)
{
    // Packed: two items of the spot light, 4 cables, 3 hazers hired from a
    // supplier (packed from a stock row of 2; a second free row holds 2).
    const long kabel = mietartikel(QStringLiteral("Kabel"), 0);
    zumieten();
    // The row that is not packed is created first and so has the lower ID. This separates the two
    // possible orders of taking stock: with the packed row first, the rows end as 1 and 2 on the
    // order; going by ID alone they would end as 2 and 1.
    zugemietet(2);
    const long gepackt = zugemietet(2);
    bedarf(kabel, 1, 4);
    packen(artikel, 1, teil[0]);
    packen(artikel, 1, teil[1]);
    packen(kabel, 4);
    packen(nebler, 3, gepackt, verleiher);
    // The first item was out on an earlier order and came back: its one row
    // is taken over, not doubled.
    const long vorher = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 5, 3, 18)}});
    // The last argument marks the piece as returned. With 0 the spot light would still be out on
    // the earlier order and the container would be refused.
    ausgegeben(vorher, teil[0], 1);

    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(texte(w->List2), QStringList{QStringLiteral("Lichtkiste")});
    EXPECT_EQ(texte(w->List5), QStringList{QStringLiteral("Lichtkiste")});
    // Without a chosen type, neither the free containers nor the packing targets list any number.
    EXPECT_TRUE(w->List3->count() == 0 && w->List4->count() == 0);
    ASSERT_NO_FATAL_FAILURE(ausgeben());

    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    QStringList reihen;
    // Sorting by ArtikelID makes the expected list depend on the order in which the articles were
    // created: spot light, case, cable, hazer. Creating the cable after zumieten() would swap the
    // last two rows.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Anzahl, InventarNr, LieferantID, ContainerID, Anzahlzurück, Personal1 "
                                                 "FROM Kommissionen WHERE AuftragID = ? ORDER BY ArtikelID, InventarNr"),
                                  {Wert(n)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QStringList f;
        for (int i = 0; i < 7; ++i) f << QString::number(rs.feld(i).alsGanzzahl());
        reihen << f.join(QLatin1Char(':'));
    }
    rs.schließen();
    // Builds a row in the column order of the query. The fixed 0 is Anzahlzurück, so the row taken
    // over from the earlier order, which had 1 piece returned, must have been reset as well.
    auto r = [&](long a, int anzahl, long inv, long lief) {
        return QStringLiteral("%1:%2:%3:%4:%5:0:%6").arg(a).arg(anzahl).arg(inv).arg(lief).arg(c).arg(person);
    };
    // The hazers as the issue booking writes sub-hired material: by count,
    // with no item number (their stock row is on the order instead).
    EXPECT_EQ(reihen, (QStringList{r(artikel, 1, teil[0], 0), r(artikel, 1, teil[1], 0), r(kiste, 1, kisteTeil, 0), r(kabel, 4, 0, 0),
                                   r(nebler, 3, 0, verleiher)}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE AuftragID = ? AND LieferantID = ? AND InventarNr = 0 "
                                  "AND Anzahl = 3"),
                   {Wert(n), Wert(verleiher)}),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), 1);
    // Five movements for two spot lights, the case, the cables and the hazers. Their counts add up
    // to 1 + 1 + 1 + 4 + 3 = 10, checked in the next statement.
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss"), n), 5);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Materialfluss WHERE AuftragID = ? AND Warenausgang = true"), {Wert(n)}), 10);
    // The packed stock row and 1 of the other go to the order; 1 stays free
    // in a new row with the receipt date of the row it came from.
    QStringList bestand;
    auto zb = db().öffneRecordset(QStringLiteral("SELECT ID, AuftragID, Anzahl, Datum FROM ZugemBestand ORDER BY ID"));
    for (; !zb.eof(); zb.nächsterDatensatz())
        bestand << QStringLiteral("%1:%2:%3").arg(zb.feld(1).alsGanzzahl()).arg(zb.feld(2).alsGanzzahl()).arg(zb.feld(3).alsDatum().toString(Qt::ISODate));
    zb.schließen();
    // The 3 hazers use up the packed row of 2 and 1 piece of the other row. That row shrinks from
    // 2 to 1 and goes to the order, and the piece left over becomes the third row.
    EXPECT_EQ(bestand, (QStringList{QStringLiteral("%1:1:2022-05-20").arg(n), QStringLiteral("%1:2:2022-05-20").arg(n),
                                    QStringLiteral("0:1:2022-05-20")}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    // Every dispatch row marked, the hazers' through the supplier's offer.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ? AND Ausgegeben = false"), {Wert(n)}), 0);
    // The container leaves packed; nothing is left to issue, and it is no
    // longer free, but a packing target of the order.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(c)}), 4);
    // The group heading has to go too: zeilen() would still return it if it stayed without article
    // lines.
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
    // The type stays chosen after the issue, but its list of free numbers is now empty, and with
    // no number the button is disabled again.
    EXPECT_EQ(gewählt(w->List2), QStringLiteral("Lichtkiste"));
    EXPECT_EQ(w->List3->count(), 0);
    EXPECT_FALSE(w->Command13->isEnabled());
    EXPECT_TRUE(w->Text1->hasFocus());
    eintragKlicken(w->List5, 0);
    EXPECT_EQ(texte(w->List4), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(data::istContainerFrei(static_cast<std::int32_t>(c)));
    // Issued by count, the hazers' line in the issued grid is corrected by
    // count: no stock row number is offered as an item to take back.
    klicke(w->Grid3, QStringLiteral("Nebler (zugemietet)"));
    // Frame1 corrects a quantity, Frame3 picks single items. The 3 pieces were taken from two
    // stock rows but were booked as one line, so the quantity offered is 3.
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Korrektur Warenausgang"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3"));
    auftragstest::klicken(w->Command2);
    EXPECT_FALSE(w->Frame1->isVisible());

    // Back packed: its rows all came back, one of the cables through an
    // extra row of the returned rest, as taking everything back writes it.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl WHERE ContainerID = ? AND ArtikelID <> ?"),
                   {Wert(c), Wert(kabel)});
    // Of the 4 cables 1 is back and 3 are still out, which alone keeps the container from being
    // free although its other rows are fully returned.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE ContainerID = ? AND ArtikelID = ?"), {Wert(c), Wert(kabel)});
    EXPECT_FALSE(data::istContainerFrei(static_cast<std::int32_t>(c)));
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(n)},
                                             {QStringLiteral("ContainerID"), Wert(c)},
                                             {QStringLiteral("ArtikelID"), Wert(kabel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("InventarNr"), 0},
                                             {QStringLiteral("LieferantID"), 0},
                                             {QStringLiteral("Anzahl"), 0},
                                             {QStringLiteral("Anzahlzurück"), 3}});
    // The added row has Anzahl 0 and Anzahlzurück 3, so the cables balance across two rows: 4 + 0
    // out, 1 + 3 back. Comparing the columns row by row would not find them equal. The test leaves
    // Container.AuftragID alone, so being free follows from the issue rows and not from that
    // field.
    EXPECT_TRUE(data::istContainerFrei(static_cast<std::int32_t>(c)));
    // The type is clicked again because the rows were changed directly in the database, past the
    // window; the click fills the number list anew.
    eintragKlicken(w->List2, 0);
    EXPECT_EQ(texte(w->List3), QStringList{QStringLiteral("1")});
}

// An excess is found before the first write: case and contents are measured against the demand as
// a whole, and a single article over its demand holds back the entire container, including the
// case, which is needed.
TEST_F(Container, MehrAlsBenoetigtZeigtDenWaechterUndSchreibtNichts)
{
    // Three spot lights packed, the order needs two.
    for (long t : teil) packen(artikel, 1, t);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    ASSERT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("Der Container enthält mehr als erforderlich"));
    // While the guard is open, the container list and the scan box are locked, so no second issue
    // can start under it. The chosen number stays marked, which shows what the guard is about.
    EXPECT_FALSE(w->List2->isEnabled());
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(gewählt(w->List3), QStringLiteral("1"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE Ausgegeben = true")), 0);
    // Closes the guard without issuing anything and unlocks the lists again.
    auftragstest::klicken(w->Command17);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_TRUE(w->List2->isEnabled());
}

// The demand check passes here, with 1 of 2 spot lights, 3 of 3 hazers and the case. The shortage
// shows up while the hazers are being booked, when the spot light is already written, so the whole
// issue has to be undone and not just the failing line.
TEST_F(Container, ZuWenigFreiesZugemietetesNimmtAuchDasSchonGeschriebeneZurueck)
{
    // The spot light is written first; the hazers then find 2 free of the 3 packed.
    zumieten();
    const long gepackt = zugemietet(2);
    packen(artikel, 1, teil[0]);
    // The content claims 3 pieces although the stock row it refers to holds 2, and no other free
    // row can supply the third.
    packen(nebler, 3, gepackt, verleiher);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Vom Lieferanten Verleih Süd sind nicht genügend freie Artikel dieser Art "
                                                          "zugemietet!\rNebler\rDer Container wird nicht ausgegeben!"));
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand WHERE AuftragID = 0 AND Anzahl = 2")), 1);
    // Together with the check before it, this proves that the stock row was neither assigned nor
    // split: one row, still free, still 2.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand")), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE Ausgegeben = true")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    // The refused container remains on offer, and the scan box stays usable because this refusal
    // is a message and not the guard panel.
    EXPECT_EQ(texte(w->List3), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(w->Text1->isEnabled());
}

// Counterpart to the issue: taking the container back through its case must reverse the booking of
// sub-hired stock too. Otherwise the supplier's row would stay tied to this order and be lost to
// the next one.
TEST_F(Container, ZurueckGenommenGibtErSeinZugemietetesFrei)
{
    // 3 hazers of Verleih Süd packed from their stock row of 3; the order
    // needs 3 through the supplier's offer and the case.
    zumieten();
    const long gepackt = zugemietet(3);
    packen(nebler, 3, gepackt, verleiher);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(ausgeben());
    // The row of 3 is used up exactly, so it goes to the order as a whole with nothing split off,
    // and its ID can be followed through the return.
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand WHERE ID = ?"), {Wert(gepackt)}), n);
    EXPECT_EQ(zeilen(w->Grid3), (QStringList{QStringLiteral(" |Licht|||"), QStringLiteral(" 1|Kiste| %1| 1| 0").arg(kiste),
                                             QStringLiteral(" 3|Nebler (zugemietet)| %1| 1| %2").arg(nebler).arg(verleiher)}));

    // The whole container back through its case's line in the issued grid.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kiste")));
    ASSERT_TRUE(w->Frame3->isVisible());
    ASSERT_EQ(w->List1->count(), 1);
    // The list shows the case's inventory number, not its barcode 2001.
    EXPECT_EQ(w->List1->item(0)->text(), QString::number(kisteTeil));
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Container mit gesamten Inhalt zurück?"));
    auftragstest::klicken(w->Command12);
    EXPECT_FALSE(w->Frame3->isVisible());

    // Nothing is out any more: the stock row is free for the next order, and
    // the demand shows the hazers and the case again.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen"), n), 0);
    // Nothing of the order remains in either table, not even rows marked as returned through
    // Anzahlzurück.
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss"), n), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand WHERE ID = ?"), {Wert(gepackt)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM ZugemBestand WHERE ID = ?"), {Wert(gepackt)}), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());
    // The row found here is the index for the next check. The grid's list lines start at row 2, so
    // a smaller value would mean that the hazers are missing from the demand.
    EXPECT_GE(zeileVon(w->Grid1, QStringLiteral("Nebler von Verleih Süd")), 2);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Nebler von Verleih Süd")), 0), QStringLiteral(" 3"));
}

// The spot light is needed twice from own stock and three times through
// Verleih Süd's offer: two demand lines of one article and kind. Each packed
// spot light counts against the line of its own supplier.
struct Zweizeilenfall {
    // Also the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // At most 3, the number of spot light items the packing loop can take from teil.
    int eigene;       // own spot lights packed, items " 1001" on
    int zugemietete;  // Verleih Süd's spot lights packed, from their stock row of 3
    // Whether the container is expected to go out; false expects the guard and an unchanged
    // database.
    bool ausgegeben;
    // Has to be in sorted order, because the grid's lines are sorted before the comparison.
    // "Scheinwerfer von ..." comes before "Scheinwerfer|" since a blank sorts before the bar.
    QStringList bedarfDanach;  // the demand grid's spot light lines afterwards: designation|rest
};
// Found by GoogleTest through the argument's namespace; failures then show the case's name and not
// the raw bytes of the struct.
void PrintTo(const Zweizeilenfall& f, std::ostream* os) { *os << f.name; }

// Container is already a GoogleTest fixture, so just the parameter interface is added.
// TestWithParam would bring in ::testing::Test a second time.
class ContainerZweiZeilen : public Container, public ::testing::WithParamInterface<Zweizeilenfall> {
protected:
    // Returns designation|rest for the spot light lines alone. The case's line is left out, so the
    // expectations need not change with whether the case went out.
    QStringList scheinwerferzeilen() const
    {
        QStringList z;
        for (int r = 2; r < w->Grid1->zeilen(); ++r)
            if (w->Grid1->text(r, 1).startsWith(QStringLiteral("Scheinwerfer"))) z << w->Grid1->text(r, 1) + QLatin1Char('|') + w->Grid1->text(r, 0);
        z.sort();
        return z;
    }
};

// The two lines together need 5 spot lights, so a check by article alone would accept 3 own or 4
// sub-hired ones. Counted by supplier, 3 own exceed the 2 needed from own stock, and 4 sub-hired
// exceed the 3 needed through the offer.
TEST_P(ContainerZweiZeilen, JederInhaltZaehltGegenDieZeileSeinesLieferanten)
{
    const Zweizeilenfall& fall = GetParam();
    const long süd = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                    {QStringLiteral("HerkunftID"), 1},
                                                                                    {QStringLiteral("AdressenID"), Wert(süd)},
                                                                                    {QStringLiteral("gelöscht"), false}}));
    bedarf(angebot, 7, 3);
    const long stock = static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                                                                   {QStringLiteral("PersonalID"), Wert(person)},
                                                                                   {QStringLiteral("LieferantID"), Wert(süd)},
                                                                                   {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                                   {QStringLiteral("Anzahl"), 3},
                                                                                   {QStringLiteral("Datum"), tag(2022, 5, 20)},
                                                                                   {QStringLiteral("gelöscht"), false}}));
    for (int i = 0; i < fall.eigene; ++i) packen(artikel, 1, teil[i]);
    // Own items are packed one row per item, sub-hired ones as a single row with a count that
    // refers to the stock row. With 0 no row is written, so the container holds no empty content.
    if (fall.zugemietete > 0) packen(artikel, fall.zugemietete, stock, süd);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(scheinwerferzeilen(), (QStringList{QStringLiteral("Scheinwerfer von Verleih Süd| 3"), QStringLiteral("Scheinwerfer| 2")}));
    ASSERT_NO_FATAL_FAILURE(ausgeben());

    // The guard and a successful issue exclude each other, so one flag decides both.
    EXPECT_EQ(w->Frame9->isVisible(), !fall.ausgegeben);
    if (!fall.ausgegeben) {
        EXPECT_EQ(w->FehlNr->text(), QStringLiteral("1"));
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
        EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand WHERE ID = ?"), {Wert(stock)}), 0);
        auftragstest::klicken(w->Command17);
    } else {
        EXPECT_EQ(platform::sound::warntonZähler(), 0);
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND LieferantID = 0"),
                       {Wert(n), Wert(artikel)}),
                  fall.eigene);
        // Sum() over no rows gives Null; Nz turns it into 0 for the case in which nothing
        // sub-hired was packed.
        EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND LieferantID = ?"),
                       {Wert(n), Wert(artikel), Wert(süd)}),
                  fall.zugemietete);
        // With own items alone the supplier's stock must stay free, although it is the same
        // article.
        EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM ZugemBestand WHERE ID = ?"), {Wert(stock)}), fall.zugemietete > 0 ? n : 0);
        EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), n);
    }
    // Checked in both branches: after a refusal both lines are unchanged; after an issue the line
    // that was met is gone and the other keeps its full rest.
    EXPECT_EQ(scheinwerferzeilen(), fall.bedarfDanach);
}

// The last argument takes the test names from the cases, so a failure shows which one broke in
// place of an index.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerZweiZeilen,
    ::testing::Values(Zweizeilenfall{"DreiEigeneSindZuviel", 3, 0, false,
                                     {QStringLiteral("Scheinwerfer von Verleih Süd| 3"), QStringLiteral("Scheinwerfer| 2")}},
                      Zweizeilenfall{"ZweiEigeneGehenHinaus", 2, 0, true, {QStringLiteral("Scheinwerfer von Verleih Süd| 3")}},
                      Zweizeilenfall{"DreiZugemieteteGehenHinaus", 0, 3, true, {QStringLiteral("Scheinwerfer| 2")}},
                      Zweizeilenfall{"VierZugemieteteSindZuviel", 0, 4, false,
                                     {QStringLiteral("Scheinwerfer von Verleih Süd| 3"), QStringLiteral("Scheinwerfer| 2")}}),
    [](const ::testing::TestParamInfo<Zweizeilenfall>& info) { return std::string(info.param.name); });

// Adds a second workplace on the same database file and a second order, for issues that happen
// elsewhere while this window is open.
class ContainerZweiterPlatz : public Container {
protected:
    // Optional so that it can be created in SetUp, once the database file exists, and ended at a
    // chosen moment in TearDown.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long m = 0;

    void SetUp() override
    {
        Container::SetUp();
        // The other order starts on 01.06.2022; its number is what the refusals have to name.
        m = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 2, 18)}});
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        // The second workplace has to end before the base tears down the environment whose
        // Daten.mdb it was opened on.
        platz2.reset();
        Container::TearDown();
    }
    void platz2Schreibt(const QString& sql, const QList<Wert>& werte)
    {
        // Inside als() core::zustand() stands for the second workplace, so the statement runs
        // through that workplace's database connection and not through the one the test uses
        // elsewhere.
        platz2->als([&] { core::zustand().Datenbank.ausführen(sql, werte); });
    }
    QString anderswo(const QString& was) const
    {
        return was + QStringLiteral(" gebucht für den Auftrag mit der Nummer:  %1\rDie Aktion wird nicht durchgeführt!").arg(m);
    }
};

// The first spot light is free and would be booked before the second one is reached. The refusal
// therefore has to come from checking all contents first, or the order would be left with half a
// container.
TEST_F(ContainerZweiterPlatz, EinInhaltAufEinemAnderenAuftragVerweigertIhnVorJedemSchreiben)
{
    packen(artikel, 1, teil[0]);
    packen(artikel, 1, teil[1]);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    eintragKlicken(w->List2, 0);
    ASSERT_EQ(texte(w->List3), QStringList{QStringLiteral("1")});

    // While the container is offered here, PLATZ2 issues its second spot light singly to order m.
    platz2Schreibt(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, ArtikelID, HerkunftID, InventarNr, Datum, Personal1, "
                                  "geladen, Personal, [zurück], LieferantID, FahrzeugID, Anzahlzurück, AbholerID, Anzahl, gesperrt) "
                                  "VALUES (?, 0, ?, 1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 1, '0')"),
                   {Wert(m), Wert(artikel), Wert(teil[1]), tag(2022, 6, 1, 9), Wert(person)});
    dialoge->meldungBeantworten(Knopf::ok, anderswo(QStringLiteral("Das Gerät mit dem Barcode 1002 in diesem Container ist")));
    // The number list was filled before the other workplace booked, so it still offers the
    // container. The conflict has to be found when the issue is attempted, against the current
    // rows.
    eintragKlicken(w->List3, 0);
    auftragstest::klicken(w->Command13);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen"), n), 0);
    EXPECT_EQ(zeilenVon(QStringLiteral("Materialfluss"), n), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(c)}), 0);

    // It came back; now PLATZ2 has the whole container out on order m, and
    // its barcode scanned here is refused, naming that order.
    platz2Schreibt(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 1 WHERE InventarNr = ?"), {Wert(teil[1])});
    // Books the case itself as out with container c and nothing returned, which makes the
    // container as a whole unavailable whatever its contents.
    ausgegeben(m, kisteTeil, 0, c, kiste);
    dialoge->meldungBeantworten(
        Knopf::ok, QStringLiteral("Dieser Container ist ausgegeben für den Auftrag mit der Nummer:  %1\rDie Aktion wird nicht durchgeführt!").arg(m));
    scannen(QStringLiteral("2001"));
    // The tone counter adds up over the test: one for the first refusal, one for this scan.
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen"), n), 0);
    // The refused barcode is removed, so the next scan does not get appended to it.
    EXPECT_EQ(w->Text1->text(), QString());
}

TEST_F(Container, VerhindernVerweigertEinenInhaltMitAbgelaufenerWartung)
{
    packen(artikel, 1, teil[1]);
    // The setting is deleted before it is inserted, so that exactly one row with EinstellID 2
    // exists whatever the base has put there.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 2}, {QStringLiteral("Einstellung"), 2}});
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = 1, Wartungsintervall = 30 WHERE ArtikelBezeichnungID = ?"),
                   {Wert(artikel)});
    // Last maintained on 01.04.2022 with an interval of 30 days, the item was due on 01.05.2022.
    // Nothing else is packed, so this one content decides over the whole container.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE InventarNr = ?"), {tag(2022, 4, 1), Wert(teil[1])});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Prüf- und Wartungsintervall des Geräts mit dem Barcode 1002 in diesem "
                                                          "Container ist abgelaufen!\rDie Aktion wird nicht durchgeführt!"));
    scannen(QStringLiteral("2001"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);

    // Maintained on 10.05.2022: due on 09.06.2022, after the order's end.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE InventarNr = ?"), {tag(2022, 5, 10), Wert(teil[1])});
    // The date was changed while the window was open and counts at the very next scan, so
    // maintenance is read anew for each attempt.
    scannen(QStringLiteral("2001"));
    // The case and its one spot light.
    EXPECT_EQ(zeilenVon(QStringLiteral("Kommissionen"), n), 2);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
}

TEST_F(Container, GescanntAusgegebenUndPerBarcodeZumPackzielGewaehlt)
{
    // A type without any container. It serves to show that List5 offers types whether or not a
    // container of them exists, in alphabetical order.
    const long fremd = static_cast<long>(einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Kabelkiste")},
                                                                                    {QStringLiteral("gelöscht"), false}}));
    (void)fremd;
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(texte(w->List5), (QStringList{QStringLiteral("Kabelkiste"), QStringLiteral("Lichtkiste")}));
    // The empty container by its case's barcode in the scan box.
    scannen(QStringLiteral("2001"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ? AND InventarNr = ?"),
                   {Wert(n), Wert(c), Wert(kisteTeil)}),
              1);
    // The case's demand was 1, so the 2 belongs to the spot light: an empty container uses up the
    // case's line and nothing else.
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 2"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container wurde bereits gezählt!"));
    // The container is already out on this very order, so the second scan is turned down as a
    // repeat and not as a conflict with another order.
    scannen(QStringLiteral("2001"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);

    // Barcodes that name no container of the order leave the target as it is.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ungültiger Barcode"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Barcode gehört zu keinem Container!"));
    // 999 belongs to nothing, 1002 to a spot light that is no case. The two answers are queued in
    // the same order. Clearing the box between the rounds keeps the second code from being typed
    // onto the first.
    for (const QString& code : {QStringLiteral("999"), QStringLiteral("1002")}) {
        tippen(w->Text7, code);
        taste(w->Text7, Qt::Key_Return);
        w->Text7->clear();
    }
    EXPECT_EQ(platform::sound::warntonZähler(), 3);
    EXPECT_EQ(w->ZielContainerID, 0);
    EXPECT_EQ(gewählt(w->List5), QString());

    tippen(w->Text7, QStringLiteral("2001"));
    taste(w->Text7, Qt::Key_Return);
    // One barcode stands in for two clicks: it chooses the type, then the number within it. Focus
    // moves to the scan box, so items can be scanned right away.
    EXPECT_EQ(gewählt(w->List5), QStringLiteral("Lichtkiste"));
    EXPECT_EQ(gewählt(w->List4), QStringLiteral("1"));
    EXPECT_EQ(w->ZielContainerID, c);
    EXPECT_EQ(w->Text7->text(), QStringLiteral("2001"));
    EXPECT_TRUE(w->Text1->hasFocus());

    // The next item goes into the container; after "Auswahl zurücksetzen" none.
    scannen(QStringLiteral("1001"));
    // A packing target affects two tables: the issue row gets the container's ID, and the item is
    // entered as a content of the container.
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), c);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND InventarNr = ? AND Anzahl = 1 "
                                  "AND gelöscht = false AND Personal = ?"),
                   {Wert(c), Wert(teil[0]), Wert(person)}),
              1);
    // Clears the ID together with the visible choice. If the ID were kept, later items would go
    // into a container that no longer appears chosen.
    auftragstest::klicken(w->Command29);
    EXPECT_EQ(w->ZielContainerID, 0);
    EXPECT_EQ(gewählt(w->List5), QString());
    EXPECT_EQ(w->List4->count(), 0);
    EXPECT_EQ(w->Text7->text(), QString());
    scannen(QStringLiteral("1002"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT ContainerID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[1])}), 0);
    // Still the one content row from the first item, so the second went out unpacked.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt")), 1);
    EXPECT_EQ(platform::sound::warntonZähler(), 3);
}

} // namespace
} // namespace ausgangstest
