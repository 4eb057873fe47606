// Writing items off and reactivating them, the note window beside the stock
// window, booking an item back, and the small checks of items and articles.
#include "umgebung.h"

#include "data/abschreibung.h"
#include "data/bestand.h"
#include "stock/bestand/loeschinfo.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "support/skript.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

using namespace vorgangstest;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;
namespace ctl = platform::controls;
namespace fn = platform::db::fehlernummer;

namespace {

// A key pressed in a control, passed on to its window as Qt does.
void taste(QWidget* feld, Qt::Key key)
{
    // Only a press is sent. It may close the window and take `feld` with it, so nothing may be
    // sent to the field afterwards.
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(feld, &druck);
}

// Runs each test on its own article with a fixed screen, so that stock counts and window geometry
// can be compared with exact numbers.
class DatenAbschreibung : public MitDatenbank {
protected:
    void SetUp() override
    {
        // The base class comes first, because the insert at the end of this method needs its
        // database.
        MitDatenbank::SetUp();
        // 1920 x 1080 pixels at 96 dpi are 28800 x 16200 twips, at 15 twips a pixel. The expected
        // window sizes and positions below are calculated from these figures.
        ctl::setzeBildschirm(ctl::Bildschirm{1920, 1080, 96, 96});
        stock::registrieren();
        artikel = einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Scheinwerfer")}});
    }
    void TearDown() override
    {
        MitDatenbank::TearDown();
        ctl::setzeBildschirm(std::nullopt);
    }

    // Inserts one item of the article and returns its inventory number. The defaults describe an
    // item that the stock count includes: usable, not written off, in no kit, branch 2. Changing
    // any one of them takes the item out of the count.
    long long teil(bool einsetzbar = true, bool gelöscht = false, Wert kombi = 0, int niederlassung = 2)
    {
        return einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("ArtikelbezeichnungID"), artikel},
                                                        {QStringLiteral("Einsetzbar"), einsetzbar},
                                                        {QStringLiteral("gelöscht"), gelöscht},
                                                        {QStringLiteral("KombiID"), kombi},
                                                        {QStringLiteral("Niederlassung"), niederlassung}});
    }
    // Reads the stored count, not the items themselves, so BestandstabelleAufbauen must have run
    // after the last insert. From then on a change of the number comes from the write-off or the
    // reactivation.
    int bestand()
    {
        return wert(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {artikel}).alsInt();
    }
    // `feld` becomes part of the SQL text because a column name cannot be a parameter; pass only
    // fixed names. The inventory number is bound as a parameter.
    Wert teilfeld(const QString& feld, long long nr)
    {
        return wert(QStringLiteral("SELECT ") + feld + QStringLiteral(" FROM Einzelteile WHERE InventarNr = ?"), {nr});
    }
    // Asks istGeladen first, because ctl::fenster builds a registered window that is not there
    // yet, and the test would then find a window it had opened itself. Null means that no note
    // window is open. The pointer must not be used after the window has closed.
    stock::Löschinfo* notizfenster()
    {
        if (!ctl::istGeladen(QStringLiteral("Löschinfo"))) return nullptr;
        return dynamic_cast<stock::Löschinfo*>(ctl::fenster(QStringLiteral("Löschinfo")));
    }
    // The stock window is built later; a stand-in with its article panel.
    ctl::Fenster* stockfenster()
    {
        ctl::registrieren(QStringLiteral("Bestandserfassung"), [] {
            auto* f = new ctl::Fenster(QStringLiteral("Bestandserfassung"));
            auto* rahmen = new QWidget(f);
            // The panel is looked up by this object name. It is 6000 twips wide, and the tests
            // expect the stock window to shrink to 6050, just past its right edge.
            rahmen->setObjectName(QStringLiteral("Frame21"));
            ctl::platzieren(rahmen, 0, 0, 6000, 9000);
            return f;
        });
        auto* f = ctl::fenster(QStringLiteral("Bestandserfassung"));
        // 23040 twips are four fifths of the 28800 wide screen, the width that the tests expect
        // back once the note window has closed.
        ctl::setzeFenstergeometrie(f, 0, 0, 23040, 15000);
        f->show();
        return f;
    }

    long long artikel = 0;
};

TEST_F(DatenAbschreibung, AbschreibenUndReaktivieren)
{
    const long long nr = teil();
    // A second item of the article, so that the count falls from 2 to 1 and a stock that was
    // simply emptied would be noticed.
    teil();
    data::BestandstabelleAufbauen();
    ASSERT_EQ(bestand(), 2);
    // One stocktaking that can still be edited and one that is closed, both listing the item. Only
    // the open one may follow the write-off; the closed one keeps what it recorded.
    const long long offen = einfügen(QStringLiteral("Inventuren"), {{QStringLiteral("bearbeitbar"), true}});
    const long long zu = einfügen(QStringLiteral("Inventuren"), {{QStringLiteral("bearbeitbar"), false}});
    for (long long inventur : {offen, zu})
        einfügen(QStringLiteral("Inventur"), {{QStringLiteral("InventurID"), inventur}, {QStringLiteral("InventarNr"), nr},
                                              {QStringLiteral("gelöscht"), false}});
    auto inInventur = [&](long long inventur) {
        return wert(QStringLiteral("SELECT gelöscht FROM Inventur WHERE InventurID = ? AND InventarNr = ?"),
                    {inventur, nr}).alsBool();
    };

    testumgebung::Dialogskript dialoge;  // no links: no question
    ASSERT_TRUE(data::EinzelteilLöschen(nr, artikel));
    EXPECT_TRUE(data::istEinzelteilGelöscht(nr));
    EXPECT_TRUE(inInventur(offen));
    EXPECT_FALSE(inInventur(zu));
    EXPECT_EQ(bestand(), 1);

    auto* info = notizfenster();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->inventarNr(), nr);
    EXPECT_EQ(info->Text1->text(), QString());
    EXPECT_TRUE(info->Text1->isEnabled());
    // The date is prefilled with today in the form dd.MM.yyyy, while the note starts empty and
    // both fields can be edited.
    EXPECT_EQ(info->Text2->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(info->Text1->styleSheet().contains(QStringLiteral("rgb(255, 255, 192)")));
    EXPECT_TRUE(info->Text2->styleSheet().contains(QStringLiteral("rgb(255, 255, 192)")));
    // The button that reopens the fields is disabled as long as they are open anyway.
    EXPECT_FALSE(info->Command1->isEnabled());
    EXPECT_TRUE(info->Command24->isDefault());
    info->Command27_Click();

    // Sets a known past date by hand, so that the check below can tell a date that was kept from
    // one that was cleared or set to today.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Löschdatum = ? WHERE InventarNr = ?"), {QDate(2024, 5, 2), nr});
    ASSERT_TRUE(data::EinzelteilReaktivieren(nr, artikel));
    EXPECT_FALSE(data::istEinzelteilGelöscht(nr));
    // Reactivating overwrites the note with the text "0", neither null nor an empty string, and
    // leaves the write-off date as it was.
    EXPECT_EQ(teilfeld(QStringLiteral("Löschinfo"), nr).alsText(), QStringLiteral("0"));
    EXPECT_EQ(teilfeld(QStringLiteral("Löschdatum"), nr).alsDatum(), QDate(2024, 5, 2));
    // The mark in the open stocktaking is taken back. The closed one was not marked at any point,
    // so it reads false before and after.
    EXPECT_FALSE(inInventur(offen));
    EXPECT_FALSE(inInventur(zu));
    EXPECT_EQ(bestand(), 2);
}

TEST_F(DatenAbschreibung, BestandNurFürGezählteTeile)
{
    // Items the stock count does not count leave it as it is, both ways; an
    // item written off already is not written off again (it is no longer in
    // the stock: told), and one reactivated while live counts once.
    teil();
    // Each case departs from a counted item in one property only, so a wrong count points to the
    // condition that failed. The kit number 7 needs no kit of its own here; being other than 0 is
    // enough.
    const struct {
        const char* was;
        bool einsetzbar;
        bool gelöscht;
        int kombi;
        int niederlassung;
    } fälle[] = {
        {"nicht einsetzbar", false, false, 0, 2},
        {"andere Niederlassung", true, false, 0, 3},
        {"Teil einer Kombination", true, false, 7, 2},
        {"schon abgeschrieben", true, true, 0, 2},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const long long nr = teil(f.einsetzbar, f.gelöscht, f.kombi, f.niederlassung);
        // Rebuilt in each round after the insert, so `vorher` already takes the new item into
        // account. It is 1 each time, from the live item created at the top.
        data::BestandstabelleAufbauen();
        const int vorher = bestand();
        if (f.gelöscht) {
            testumgebung::Dialogskript dialoge;
            // The refused write-off shows this message and returns false; the script supplies the
            // OK and its check confirms that the message was really shown.
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Gerät ist nicht mehr vorhanden.\n 3021"));
            EXPECT_FALSE(data::EinzelteilLöschen(nr, artikel));
            EXPECT_TRUE(dialoge.prüfen());
        } else {
            ASSERT_TRUE(data::EinzelteilLöschen(nr, artikel));
        }
        EXPECT_EQ(bestand(), vorher);
        if (!f.gelöscht) {
            ASSERT_TRUE(data::EinzelteilReaktivieren(nr, artikel));
            EXPECT_EQ(bestand(), vorher);
        }
    }
    // This item is counted, so the rebuilt stock is 2. Reactivating it without a write-off must
    // leave 2; adding one blindly would give 3.
    const long long lebend = teil();
    data::BestandstabelleAufbauen();
    const int vorher = bestand();
    ASSERT_TRUE(data::EinzelteilReaktivieren(lebend, artikel));
    EXPECT_EQ(bestand(), vorher);
}

TEST_F(DatenAbschreibung, LinksDesTeilsWerdenAngeboten)
{
    const long long nr = teil();
    data::BestandstabelleAufbauen();
    // The link belongs to the item through HerkunftID 14 together with BezugID, the inventory
    // number. It is this row that brings up the question.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Pfad"), QStringLiteral("Prüfbericht.exe")},
                                       {QStringLiteral("HerkunftID"), 14}, {QStringLiteral("BezugID"), nr}});
    testumgebung::Dialogskript dialoge;
    // No refers only to deleting the links. The write-off itself goes ahead and still returns
    // true.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                                            "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"));
    ASSERT_TRUE(data::EinzelteilLöschen(nr, artikel));
    EXPECT_TRUE(data::istEinzelteilGelöscht(nr));
}

TEST_F(DatenAbschreibung, NotizfensterNebenDemBestandsfenster)
{
    auto* bestandsfenster = stockfenster();
    const long long nr = teil();
    data::BestandstabelleAufbauen();
    ASSERT_TRUE(data::EinzelteilLöschen(nr, artikel));
    auto* info = notizfenster();
    ASSERT_NE(info, nullptr);
    // The stock window shrinks from 23040 to 6050 twips and the note window starts at that edge.
    // The tolerance of 15 twips is one pixel, as window positions are whole pixels.
    EXPECT_NEAR(ctl::fenstergeometrie(bestandsfenster).width(), 6050, 15);
    EXPECT_NEAR(ctl::fenstergeometrie(info).left(), 6050, 15);
    // Centred vertically, design size scaled by the screen (1080 px = 16200 twips).
    const double höhe = 2730 * 16200.0 / 15360;
    // Here the scaled height is centred: 2730 * 16200 / 15360 is about 2879, so the top edge lies
    // near (16200 - 2879) / 2 = 6660 twips.
    EXPECT_NEAR(ctl::fenstergeometrie(info).top(), (16200 - höhe) / 2, 15);

    // An invalid date is refused and nothing is stored.
    {
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datumseingabe ungültig!"));
        info->Text1->setText(QStringLiteral("Linse gebrochen"));
        info->Text2->setText(QStringLiteral("morgen"));
        info->Command24_Click();
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
        // The note was valid and only the date was not, yet the note is not stored either: the
        // date is checked before anything is written. The window stays open and keeps the typed
        // text.
        EXPECT_TRUE(teilfeld(QStringLiteral("Löschinfo"), nr).istNull());
        EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Löschinfo")));
        EXPECT_EQ(info->Text1->text(), QStringLiteral("Linse gebrochen"));
    }
    // "&Ändern" opens both fields again.
    info->Text2->setEnabled(false);
    // The date field was disabled by hand just before, because both fields are open after a
    // write-off and the click would otherwise have no visible effect.
    info->Command1_Click();
    EXPECT_TRUE(info->Text2->isEnabled());

    // OK with an empty note stores one blank and the date, and closes.
    info->Text1->clear();
    // Day and month may have a single digit and the day comes first: 3.4.2024 is stored as 3
    // April.
    info->Text2->setText(QStringLiteral("3.4.2024"));
    // Return in the date field acts as OK. It closes the window, so `info` must not be used from
    // here on.
    taste(info->Text2, Qt::Key_Return);
    EXPECT_EQ(teilfeld(QStringLiteral("Löschinfo"), nr).alsText(), QStringLiteral(" "));
    EXPECT_EQ(teilfeld(QStringLiteral("Löschdatum"), nr).alsDatum(), QDate(2024, 4, 3));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Löschinfo")));
    EXPECT_NEAR(ctl::fenstergeometrie(bestandsfenster).width(), 28800 * 4 / 5, 15);
}

TEST_F(DatenAbschreibung, NotizfensterAbbrechen)
{
    auto* bestandsfenster = stockfenster();
    const long long nr = teil();
    data::BestandstabelleAufbauen();
    ASSERT_TRUE(data::EinzelteilLöschen(nr, artikel));
    auto* info = notizfenster();
    ASSERT_NE(info, nullptr);
    info->Text1->setText(QStringLiteral("verloren"));
    // Esc drops the typed note but does not undo the write-off, which was stored before the window
    // opened. The item stays written off, with a null note.
    taste(info->Text1, Qt::Key_Escape);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Löschinfo")));
    EXPECT_TRUE(data::istEinzelteilGelöscht(nr));
    EXPECT_TRUE(teilfeld(QStringLiteral("Löschinfo"), nr).istNull());
    EXPECT_NEAR(ctl::fenstergeometrie(bestandsfenster).width(), 23040, 15);

    // The close box restores the width the same way.
    ASSERT_TRUE(data::EinzelteilLöschen(teil(), artikel));
    // The second write-off has to shrink the stock window again; without this check the restored
    // width below would prove nothing.
    EXPECT_NEAR(ctl::fenstergeometrie(bestandsfenster).width(), 6050, 15);
    notizfenster()->close();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Löschinfo")));
    EXPECT_NEAR(ctl::fenstergeometrie(bestandsfenster).width(), 23040, 15);
}

TEST_F(DatenAbschreibung, KleinePrüfungen)
{
    // An inventory number that does not exist counts as not written off and raises no error.
    EXPECT_FALSE(data::istEinzelteilGelöscht(4711));
    const long long nr = teil(true, true);
    EXPECT_TRUE(data::istEinzelteilGelöscht(nr));

    const long long station = einfügen(QStringLiteral("Stationen"), {{QStringLiteral("Reihenfolge"), 4}});
    EXPECT_EQ(data::GetStationsreihenfolge(static_cast<std::int32_t>(station)), 4);
    // A missing station is an error here, unlike the missing item above: the caller gets the error
    // number and no substitute value.
    EXPECT_EQ(fehlernummerVon([] { data::GetStationsreihenfolge(4711); }), fn::KeinAktuellerDatensatz);
    db().tabelleLöschen(QStringLiteral("Stationen"));
    // With the table gone, any query would fail, so the 0 shows that station 0 is answered before
    // the database is asked.
    EXPECT_EQ(data::GetStationsreihenfolge(0), 0);  // without reading

    // Barcodes reach the database as parameters; no match changes nothing.
    const long long mitCode = einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("Zusatzcode"), QStringLiteral("O'Neil 1")},
                                                                       {QStringLiteral("Barcodevergeben"), false}});
    // The apostrophe would end a string literal if the code were pasted into the SQL text. The
    // other code differs only in its last character, so a loose comparison would set the flag
    // here.
    data::BarcodevergebenSetzen(QStringLiteral("O'Neil 2"));
    EXPECT_FALSE(teilfeld(QStringLiteral("Barcodevergeben"), mitCode).alsBool());
    data::BarcodevergebenSetzen(QStringLiteral("O'Neil 1"));
    EXPECT_TRUE(teilfeld(QStringLiteral("Barcodevergeben"), mitCode).alsBool());
}

TEST_F(DatenAbschreibung, ArtikelLöschenZulässig)
{
    testumgebung::Dialogskript dialoge;
    EXPECT_TRUE(data::istArtikellöschenzulässig(static_cast<std::int32_t>(artikel)));
    // When deletion is allowed the check asks and reports nothing.
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Written-off items and deleted offers do not count.
    teil(true, true);
    einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), artikel},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("gelöscht"), true}});
    // Same number but HerkunftID 2: this row means a kit article, so it does not refer to the
    // article under test.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("HerkunftID"), 2}});
    EXPECT_TRUE(data::istArtikellöschenzulässig(static_cast<std::int32_t>(artikel)));

    // A live item and a past order: two messages.
    teil();
    // A cancelled row still counts as a reference, so cancelling a reservation does not free the
    // article for deletion.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("HerkunftID"), 1},
                                           {QStringLiteral("abgesagt"), true}});
    // The answers are used up in the order in which the messages appear, stock first and
    // reservation second. The check does not stop at the first reference it finds.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Löschen ist nicht möglich!\nIm Bestand wird auf diesen Artikel verwiesen!"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Löschen ist nicht möglich!\n"
                                                          "In der Materialreservierung wird auf diesen Artikel verwiesen!"));
    EXPECT_FALSE(data::istArtikellöschenzulässig(static_cast<std::int32_t>(artikel)));
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Achtung"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);

    // All four kinds of reference, each with its own message, in this order.
    einfügen(QStringLiteral("SystemZusammenstellung"), {{QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("HerkunftID"), 1}});
    einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), artikel},
                                             {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("gelöscht"), false}});
    // Also forgets the messages already shown, so the indexes below start at 0 again.
    dialoge->leeren();
    for (int i = 0; i < 4; ++i) dialoge->meldungBeantworten(Knopf::ok);
    EXPECT_FALSE(data::istArtikellöschenzulässig(static_cast<std::int32_t>(artikel)));
    ASSERT_EQ(dialoge->angezeigt().size(), 4u);
    EXPECT_EQ(dialoge->angezeigt()[2].text, QStringLiteral("Löschen ist nicht möglich!\n"
                                                           "In der Sytemzusammenstellung wird auf diesen Artikel verwiesen!"));
    EXPECT_EQ(dialoge->angezeigt()[3].text, QStringLiteral("Das Löschen dieses Artikels ist nicht zulässig\n"
                                                           "solange Angebote zu diesem Artikel zugeordnet sind !\n"
                                                           "Löschen Sie zuerst alle Angebote zu diesem Artikel !"));
    EXPECT_EQ(dialoge->angezeigt()[3].titel, QStringLiteral("Eingabekontrolle"));
}

TEST_F(DatenAbschreibung, ZurückbuchenAusDemOffenenAuftrag)
{
    const long long nr = teil();
    const long long kombiArtikel = einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Set")}});
    const long long kombi = einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), kombiArtikel}});
    const long long imSet = teil(true, false, kombi);
    // Issues one piece of the article; `zurück` is the number already returned, so 0 means still
    // out and 1 means back.
    auto ausgabe = [&](long long auftragNr, long long teilNr, int zurück) {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), auftragNr}, {QStringLiteral("InventarNr"), teilNr},
                                                  {QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), zurück}});
    };
    ausgabe(7, nr, 1);   // back from order 7 earlier
    ausgabe(12, nr, 0);  // issued for order 12 now
    ausgabe(12, imSet, 0);

    // One second of slack, so that a stored time without fractions of a second does not fall
    // before it.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    // Item, staff member 33, order 12. Only the open row of that order may change, although order
    // 7 has a row for the same item.
    ASSERT_TRUE(data::EinzelteilZurückbuchen(nr, 33, 12));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, Anzahlzurück, Personal, geladen FROM Kommissionen "
                                                 "WHERE InventarNr = ? ORDER BY AuftragID"), {nr});
    // Sorted by order number, the first row is order 7 and the second is order 12.
    EXPECT_EQ(rs.feld(1).alsInt(), 1);
    EXPECT_TRUE(rs.feld(2).istNull());   // order 7 untouched
    rs.nächsterDatensatz();
    EXPECT_EQ(rs.feld(1).alsInt(), 1);
    EXPECT_EQ(rs.feld(2).alsInt(), 33);
    EXPECT_GE(rs.feld(3).alsDatumZeit(), vorher);
    rs.schließen();

    ASSERT_TRUE(data::EinzelteilZurückbuchen(imSet, 33, 12));
    // Sorted by inventory number, `nr` comes first because it was inserted before `imSet`.
    auto fluss = db().öffneRecordset(QStringLiteral("SELECT AuftragID, ArtikelID, HerkunftID, LieferantID, Anzahl, InventarNr, "
                                                    "PersonalID, Warenausgang, Datum FROM Materialfluss ORDER BY InventarNr"));
    // Two rows for two bookings: the return of order 7 was inserted directly and left no entry
    // here.
    ASSERT_EQ(fluss.anzahl(), 2);
    // Fields 0 to 7 in the order of the SELECT; the time in field 8 is compared separately. The
    // item from the kit is logged under its kit article with HerkunftID 2, although its issue row
    // names the single article.
    const QList<Wert> erwartet[] = {{12, artikel, 1, 0, 1, nr, 33, 0}, {12, kombiArtikel, 2, 0, 1, imSet, 33, 0}};
    for (const auto& zeile : erwartet) {
        for (int i = 0; i < zeile.size(); ++i) EXPECT_EQ(fluss.feld(i).alsGanzzahl(), zeile[i].alsGanzzahl()) << i;
        EXPECT_GE(fluss.feld(8).alsDatumZeit(), vorher);
        fluss.nächsterDatensatz();
    }
}

// A sub-hired piece whose stock row has the own item's number is still out
// on the order: booking the own item back leaves its row and logs nothing.
TEST_F(DatenAbschreibung, ZurückbuchenLässtZugemieteteGleicherNummer)
{
    const long long nr = teil();
    // Supplier 5 marks the row as sub-hired. Order and inventory number match the call below
    // exactly, so the supplier is what keeps the row from being booked back.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("InventarNr"), nr},
                                              {QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("LieferantID"), 5},
                                              {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 0}});
    // Finding nothing to book back is no failure: the call still returns true.
    ASSERT_TRUE(data::EinzelteilZurückbuchen(nr, 33, 4711));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE InventarNr = ?"), {nr}).alsGanzzahl(), 0);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Materialfluss")).alsGanzzahl(), 0);
}

} // namespace
