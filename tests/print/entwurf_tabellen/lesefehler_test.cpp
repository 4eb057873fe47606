// A designed document whose rows, columns, layout or address cannot be read:
// the engine's failure is told in the one message box of database failures,
// and the document never stands on paper as if it were complete without a
// word (the heading row alone, no address lines, an empty page).
#include "umgebung.h"

#include "support/roh.h"

#include <functional>
#include <utility>

namespace {

using namespace tabellentest;
using platform::dialogs::Knopf;

class Lesefehler : public Tabellen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Tabellen::SetUp());
        // A purchase order of three screws from supplier 70.
        entwurf(6, 100, 100);
        spalten(15, {{"Anzahl", 8, 1, 1}, {"Einheit", 8, 0, 2}, {"Artikel", 40, 0, 3}, {"Best.Nr.", 10, 0, 4},
                     {"Preis", 8, 1, 5}, {"Betrag", 8, 1, 6}});
        einfügen("Artikel", {{"ArtikelID", 1}, {"Artikel", "Schraube"}, {"MengeneinheitsID", 1}, {"gelöscht", 0}});
        einfügen("AngeboteEinkauf", {{"AngebotID", 11}, {"ArtikelID", 1}, {"LieferantID", 70}, {"Preis", 1.5},
                                     {"Bestellnummer", "S-1"}, {"LieferantenArtikelbezeichnung", "Schraube M8"}});
        einfügen("Einkaufskorb", {{"AngebotID", 11}, {"Anzahl", 3}, {"gelöscht", false}});
        einfügen("Adressen", {{"AdressenID", 70}, {"Suchname", "Holz"}, {"Firma", "Holz & Co"}, {"Vorname", "Jan"},
                              {"Name", "Holz"}, {"Straße", "Am Hafen"}, {"Hausnr", "3"}, {"PLZ", "20457"},
                              {"Ort", "Hamburg"}});
        kontext.LieferantID = 70;
        // The loss values of order 500: one dispatched spotlight.
        entwurf(22, 100, 100);
        spalten(22, {{"Artikel", 40, 0, 1}, {"Betrag", 10, 1, 2}});
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 12}, {"ArtikelBezeichnung", "Scheinwerfer"},
                                          {"gelöscht", 0}});
        einfügen("Artikelverlustpreise",
                 {{"ArtikelBezeichnungID", 12}, {"AuftragID", 500}, {"ErsatzPreis", 80}, {"gelöscht", 0}});
        einfügen("Ladeliste", {{"AuftragID", 500}, {"ArtikelID", 12}, {"HerkunftID", 1}, {"Anzahl", 1}});
        kontext.AuftragNr = 500;
    }

    // The one message the print shows, answered with OK.
    void erwarteMeldung(const QString& text)
    {
        vorher = dialoge->angezeigt().size();
        dialoge->meldungBeantworten(Knopf::ok, text);
    }
    void gezeigt(const QString& text)
    {
        ASSERT_TRUE(dialoge.prüfen());
        ASSERT_EQ(dialoge->angezeigt().size(), vorher + 1);
        EXPECT_EQ(dialoge->angezeigt().back().text, text);
    }
    std::size_t vorher = 0;
};

TEST_F(Lesefehler, DieZeilenDerBestellungOhneEinWortNiemals)
{
    // Read as they stand, the order has its one row.
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{" 3", "Stck.", "Schraube M8", "S-1", "1.50", "4.50"}));

    neuerDruck();
    db().ausführen(QStringLiteral("ALTER TABLE AngeboteEinkauf DROP COLUMN LieferantenArtikelbezeichnung"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: "
                                        "a.LieferantenArtikelbezeichnung)\n 3061");
    erwarteMeldung(text);
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    gezeigt(text);
    // The heading row alone: no row that could pass for the whole order.
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100}));
    EXPECT_EQ(zeile(100), (QStringList{"Anzahl", "Einheit", "Artikel", "Best.Nr.", "Preis", "Betrag"}));
}

TEST_F(Lesefehler, DieVerlustwerteOhneEinWortNiemals)
{
    ASSERT_EQ(drucken(22, 22), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{"Scheinwerfer", "80.00"}));

    neuerDruck();
    db().ausführen(QStringLiteral("ALTER TABLE Ladeliste RENAME COLUMN HerkunftID TO Herkunft"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: l.HerkunftID)\n 3061");
    erwarteMeldung(text);
    ASSERT_EQ(drucken(22, 22), print::Druckergebnis::gedruckt);
    gezeigt(text);
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100}));
    EXPECT_EQ(zeile(100), (QStringList{"Artikel", "Betrag"}));
}

TEST_F(Lesefehler, SpaltenDieNichtGelesenWerdenKoennen)
{
    db().ausführen(QStringLiteral("DROP TABLE Tabellendruck"));
    const QString text = QStringLiteral("Die Tabelle oder Abfrage 'Tabellendruck' wurde nicht gefunden.\n 3078");
    erwarteMeldung(text);
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    gezeigt(text);
    EXPECT_TRUE(texte().isEmpty());
}

// The first page's layout cannot be read: told once, and no page goes to
// the printer, not even an empty one.
TEST_F(Lesefehler, EinEntwurfDerNichtGelesenWerdenKann)
{
    db().ausführen(QStringLiteral("ALTER TABLE Druckelemente DROP COLUMN Seite1"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Seite1)\n 3061");
    erwarteMeldung(text);
    EXPECT_EQ(drucken(6, 15), print::Druckergebnis::abgelehnt);
    gezeigt(text);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// A printer on which the layout table goes at the first page break, before
// the follow page's elements are read (as when another workstation breaks
// the file meanwhile).
class Seitenwechselziel : public pp::AufzeichnungsZiel {
public:
    std::function<void()> beimSeitenwechsel;

protected:
    void seiteBeginnen() override
    {
        pp::AufzeichnungsZiel::seiteBeginnen();
        if (beimSeitenwechsel)
            std::exchange(beimSeitenwechsel, {})();
    }
};

// The follow page's layout cannot be read when the first page is full: told
// once, and the document is thrown away rather than printed with the first
// page's rows alone.
TEST_F(Lesefehler, EineFolgeseiteDieNichtGelesenWerdenKann)
{
    // 19 rows of 5 mm fit below the heading row (100 to 200 mm): the 20th
    // begins the follow page.
    for (int i = 0; i < 24; ++i)
        einfügen("Einkaufskorb", {{"AngebotID", 11}, {"Anzahl", 3}, {"gelöscht", false}});
    const QString text = QStringLiteral("Die Tabelle oder Abfrage 'Druckelemente' wurde nicht gefunden.\n 3078");
    erwarteMeldung(text);
    testumgebung::Rohzugriff roh(db().datei());
    Seitenwechselziel ziel;
    ziel.beimSeitenwechsel = [&] {
        roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente RENAME TO Druckelemente_weg"));
    };
    pp::DruckerErsatz drucker(ziel);
    bool erste = true;
    EXPECT_EQ(print::EntwurfDrucken(6, erste, 15, pp::drucker(), false, kontext),
              print::Druckergebnis::nichtGedruckt);
    roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente_weg RENAME TO Druckelemente"));
    gezeigt(text);
    // The first page was drawn with its 19 rows, the follow page begun, and
    // then the document was thrown away: nothing went to the printer.
    QStringList erste19;
    for (const pp::Vorgang& v : ziel.vorgänge(pp::Vorgangsart::Text))
        if (v.seite == 1 && v.text == QStringLiteral("Schraube M8"))
            erste19 << QString::number(v.y1);
    EXPECT_EQ(erste19.size(), 19);
    EXPECT_EQ(erste19.last(), QStringLiteral("195"));
    EXPECT_TRUE(ziel.vorgänge(pp::Vorgangsart::Dokumentende).isEmpty());
    EXPECT_EQ(ziel.vorgänge(pp::Vorgangsart::Dokumentabbruch).size(), 1);
    EXPECT_EQ(ziel.vorgänge().back().art, pp::Vorgangsart::Dokumentabbruch);
    bool aufSeite2 = false;
    for (const pp::Vorgang& v : ziel.vorgänge(pp::Vorgangsart::Text))
        aufSeite2 = aufSeite2 || v.seite == 2;
    EXPECT_FALSE(aufSeite2);
}

TEST_F(Lesefehler, EineAnschriftDieNichtGelesenWerdenKann)
{
    // The purchase order's address block names the supplier.
    (void)print::ElementSchreiben(db(), 6, 1, QStringLiteral("Anschrift"), 40, 20, 0, 0, QString(), false, false,
                                  false, 10, QStringLiteral("0"), true);
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeilenhöhen().first(), 40);
    EXPECT_TRUE(gedruckt(QStringLiteral("Holz & Co")));
    EXPECT_TRUE(gedruckt(QStringLiteral("20457 Hamburg")));

    neuerDruck();
    db().ausführen(QStringLiteral("ALTER TABLE Adressen DROP COLUMN Land"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Land)\n 3061");
    erwarteMeldung(text);
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    gezeigt(text);
    EXPECT_FALSE(gedruckt(QStringLiteral("Holz & Co")));
    // The order's rows stand as read.
    EXPECT_EQ(zeile(105), (QStringList{" 3", "Stck.", "Schraube M8", "S-1", "1.50", "4.50"}));
}

} // namespace
