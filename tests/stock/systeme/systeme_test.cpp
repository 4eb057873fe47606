// Systems in the system panel: the composition with its accessory lines,
// entry and change under the record lock, deletion, content added and
// changed by count, and the hand-over of a line's accessories.
#include "../fenster/umgebung.h"
#include "gitterklick.h"

#include "core/zubehoer.h"
#include "orders/zubehoer/buchen.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

// A label of the accessory booking window.
QString label(const ctl::Fenster* b, const char* name) { return b->findChild<QLabel*>(QString::fromUtf8(name))->text(); }

// Fixture with a small stock of a rental group, two rental articles, a kit article and a sale
// article. A test adds systems, lines and accessory definitions with the helpers, opens the
// window, chooses the system in Combo5 and works on Zubehör[2], the grid of its lines. Results are
// checked in the grid through zeilen() and in the tables through anzahl() and spalte(). Tests on
// other workstations use alsZweiter() between two actions and Dazwischen within one.
class Systeme : public MitBestandsfenster {
protected:
    // Ids of the rental group, its two articles, the kit article and the sale article. They are 0
    // until SetUp() has stored the rows.
    long g = 0, spot = 0, kabel = 0, ka = 0, vk = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        // The figures are chosen so that sums can be told apart: two spots weigh 5 and take up
        // 0.25. Expected weights, volumes and prices in the tests are worked out from the values
        // stored here.
        spot = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Gewicht"), 2.5}, {QStringLiteral("Volumen"), 0.125},
                                                   {QStringLiteral("Preis"), 10.0}});
        kabel = artikel(g, QStringLiteral("Kabel"), {{QStringLiteral("Gewicht"), 1.0}, {QStringLiteral("Preis"), 1.5}});
        ka = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                        {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Case")},
                                         {QStringLiteral("ArtikelgruppenID"), g},
                                         {QStringLiteral("Gewicht"), 10.0},
                                         {QStringLiteral("gelöscht"), false}}));
        // The sale goods have a group table of their own. This group is also called "Licht", like
        // the rental group, and the composition is expected to show both under a single heading.
        const long vg = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                                   {{QStringLiteral("Artikelgruppe"), QStringLiteral("Licht")},
                                                    {QStringLiteral("gelöscht"), 0}}));
        vk = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                     {QStringLiteral("ArtikelgruppenID"), vg},
                                                                     {QStringLiteral("VK"), 2.0},
                                                                     {QStringLiteral("gelöscht"), 0}}));
    }
    // Stores an unlocked system with the rent 99.5 and returns its id. With gelöscht set to true
    // the row can be used to show that a new system takes it over.
    long system(const QString& name, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), name},
                                                                      {QStringLiteral("Systempreis"), 99.5},
                                                                      {QStringLiteral("gelöscht"), gelöscht},
                                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Stores a line of a system and returns its ID. The pair herkunft and art names the article: 1
    // goes with the rental articles, 2 with the kit article, 22 with the sale article. zu is the
    // ID of the line this one was booked with, or 0 for a line of its own.
    long zeile(long sys, long art, int herkunft, int anzahl, long zu = 0)
    {
        return static_cast<long>(einfügen(QStringLiteral("SystemZusammenstellung"),
                                          {{QStringLiteral("SystemID"), sys}, {QStringLiteral("ArtikelID"), art},
                                           {QStringLiteral("HerkunftID"), herkunft}, {QStringLiteral("Anzahl"), anzahl},
                                           {QStringLiteral("zuID"), zu}, {QStringLiteral("gelöscht"), false}}));
    }
    // Stores the definition that an article has another as its accessory. anzahl is the count for
    // one piece of the owner: with 3 cables for a spot, two spots call for 6. This is separate
    // from the lines of a system, which zeile() writes.
    void zubehör(long owner, int ownerArt, long art, int herkunft, int anzahl)
    {
        einfügen(QStringLiteral("Zubehör"), {{QStringLiteral("zuArtikelID"), owner}, {QStringLiteral("ZuHerkunftID"), ownerArt},
                                            {QStringLiteral("ArtikelID"), art}, {QStringLiteral("HerkunftID"), herkunft},
                                            {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("gelöscht"), false}});
    }
    // Returns the listed lines as "count|title", starting after the two leading rows. Count cells
    // begin with a blank, giving " 4|Kabel", and a group heading has the blank alone, giving "
    // |Licht".
    QStringList zeilen()
    {
        QStringList z;
        for (int r = 2; r < f->Zubehör[2]->zeilen(); ++r)
            z << f->Zubehör[2]->text(r, 0) + QLatin1Char('|') + f->Zubehör[2]->text(r, 1);
        return z;
    }
    // Returns the first row with this title, or -1 if there is none. Callers hand the result
    // straight to zelleKlicken(), so the title has to be listed at that moment.
    int zeileVon(const QString& titel)
    {
        for (int r = 2; r < f->Zubehör[2]->zeilen(); ++r)
            if (f->Zubehör[2]->text(r, 1) == titel) return r;
        return -1;
    }
    // Counts the rows present in the table whatever their deletion mark says. A result of 0
    // therefore means that the lines are really gone and not just marked.
    long zeilenzahl(long sys)
    {
        return anzahl(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE SystemID = ?"), {sys});
    }
    Wert spalte(const QString& s, long id) { return wert(QStringLiteral("SELECT [%1] FROM Systeme WHERE SystemID = ?").arg(s), {id}); }
};

TEST_F(Systeme, ZusammenstellungMitÜberschriftenGewichtUndEntfernenMitUnterbaum)
{
    const long s = system(QStringLiteral("Bühne"));
    const long z1 = zeile(s, spot, 1, 2);
    // The ID of the spot's line goes in as zu, and the next line refers to this one in turn. The
    // result is a chain of three lines, which the removal at the end has to follow to its last
    // member.
    const long z2 = zeile(s, kabel, 1, 4, z1);      // booked with the spot
    const long z3 = zeile(s, vk, 22, 3, z2);        // booked with the cable in turn
    zeile(s, ka, 2, 1);
    zeile(s, 9999, 1, 5);                           // article without a row: not listed
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    // The lines were stored as Spot, Kabel, Gaffa, Case and are expected sorted by title below the
    // heading. The article 9999 is left out.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral(" |Licht"), QStringLiteral(" 1|Case"), QStringLiteral(" 3|Gaffa"),
                                     QStringLiteral(" 4|Kabel"), QStringLiteral(" 2|Spot")}));
    EXPECT_EQ(f->Zubehör[2]->hintergrund(2, 3), 0xC0C0C0);
    // The heading is in row 2 and the four lines follow, so row 6 is the spot. Column 2 holds the
    // ID of the line, written with a leading blank.
    EXPECT_EQ(f->Zubehör[2]->text(6, 2), QStringLiteral(" ") + QString::number(z1));
    EXPECT_EQ(f->Text39->text(), QStringLiteral("19.00"));  // 2 x 2.5 + 4 x 1 + 10
    // Two spots at 0.125 each. The other articles were stored without a volume and add nothing.
    EXPECT_EQ(f->Text38->text(), QStringLiteral("0.25"));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("99.50"));
    // Choosing a system also writes the weight counted from its lines into its row. Showing a
    // system is thus a write, which is why GewichtDazwischen tests the mere choice.
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), s).alsDouble(), 19.0);
    EXPECT_FALSE(f->Command39[4]->isEnabled());
    EXPECT_TRUE(f->Command39[3]->isEnabled() == (f->comb->currentIndex() >= 0));

    // A heading row asks nothing.
    zelleKlicken(f->Zubehör[2], 2, 1);
    EXPECT_TRUE(f->Combo5->isEnabled());
    // "00" keeps the line with count 0.
    dialoge->eingabeBeantworten(QStringLiteral("00"), QStringLiteral("Neue Anzahl eingeben"));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Kabel")), 1);
    // The input box is preset with the cell's text, including its leading blank.
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral(" 4"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {z2}), 0);
    EXPECT_FALSE(f->Datensatzänderung);
    // "0" removes the spot with the lines booked under it, and under those.
    dialoge->eingabeBeantworten(QStringLiteral("0"), QStringLiteral("Neue Anzahl eingeben"));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Spot")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE ID IN (?, ?, ?)"), {z1, z2, z3}), 0);
    // The remaining two are the kit article's line and the line of article 9999. The latter still
    // exists in the table although the grid does not list it.
    EXPECT_EQ(zeilenzahl(s), 2);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral(" |Licht"), QStringLiteral(" 1|Case")}));
    EXPECT_TRUE(f->Combo5->isEnabled());
}

// Enters a system while a deleted row is free: the entry takes over that row. The name already
// exists, so showing the right system afterwards has to go by the id.
TEST_F(Systeme, NeuÜbernimmtGelöschtenDatensatzUndWähltNachIdAus)
{
    const long alt = system(QStringLiteral("Alt"), true);
    zeile(alt, spot, 1, 1);
    const long andere = system(QStringLiteral("Zelt"));
    öffnen();
    ASSERT_TRUE(menü(f->System, f->SystemNeu));
    EXPECT_TRUE(f->Frame2[2]->isVisible());
    EXPECT_FALSE(f->Combo5->isEnabled());
    // The name is asked for before anything is written. The refusal leaves the input panel open,
    // so the test goes on typing in it.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Systemname eingegeben!"));
    klick(f->Command20);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(f->Frame2[2]->isVisible());
    tippen(f->Text22, QStringLiteral("Zelt"));
    tippen(f->Text41, QStringLiteral("12,5"));
    klick(f->Command20);
    EXPECT_FALSE(f->Frame2[2]->isVisible());
    // Two systems named "Zelt": the saved one is shown.
    EXPECT_EQ(f->systemID(), alt);
    // Looking the system up by name could have ended at the other "Zelt", which was there before
    // the save.
    EXPECT_NE(f->systemID(), andere);
    EXPECT_EQ(spalte(QStringLiteral("SystemName"), alt).alsText(), QStringLiteral("Zelt"));
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Systempreis"), alt).alsDouble(), 12.5);
    // An empty description is stored as a single blank.
    EXPECT_EQ(spalte(QStringLiteral("Systembeschreibung"), alt).alsText(), QStringLiteral(" "));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), alt).alsGanzzahl(), 0);
    EXPECT_EQ(f->Text41->text(), QStringLiteral("12.50"));
    // Four characters are exactly "Zelt": the name comes back without added blanks.
    EXPECT_EQ(f->Text22->text().size(), 4);
    EXPECT_TRUE(f->Combo5->isEnabled());
}

TEST_F(Systeme, ÄndernUnterSperreUndVonAndererStationGesperrt)
{
    const long s = system(QStringLiteral("Buehne"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    // Stores the foreign lock after the system was chosen, so the window learns of it when the
    // menu item reads the row.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE Systeme SET gesperrt = 'PLATZ2' WHERE SystemID = ?"), {s});
    });
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->System, f->SystemÄndern));
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("Systemgesperrt"));
    EXPECT_FALSE(f->Frame2[2]->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    // The two menu items report the foreign lock with different wording in the status bar,
    // "Systemgesperrt" for the change and "System gesperrt" for the deletion. The checks compare
    // each one literally.
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("System gesperrt"));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), 0);

    // Gives the lock back directly in the table. The same menu item can now take it and leaves
    // PLATZ1 in the row until "OK" sets it back to '0'.
    db().ausführen(QStringLiteral("UPDATE Systeme SET gesperrt = '0' WHERE SystemID = ?"), {s});
    ASSERT_TRUE(menü(f->System, f->SystemÄndern));
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("System in Bearbeitung"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), s).alsText(), QStringLiteral("PLATZ1"));
    // Typing adds to the name already shown, so "Buehne" becomes "Buehne gross". Fields that need
    // a new value are emptied with clear() first.
    tippen(f->Text22, QStringLiteral(" gross"));
    eingabe(f->Text22);  // Return is "OK"
    EXPECT_FALSE(f->Frame2[2]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("SystemName"), s).alsText(), QStringLiteral("Buehne gross"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), s).alsText(), QStringLiteral("0"));
    EXPECT_EQ(f->systemID(), s);
}

// "Bühne" (100,00) is shown since the morning; a colleague raises its rent
// to 120,00 and saves. "Ändern" shows the system as stored, and "OK" with
// the corrected name stores the name alone: the rent stays 120,00, and the
// costs another workstation stores right before the write stay too.
TEST_F(Systeme, DieÄnderungBeginntMitDemGespeichertenUndSpeichertNurDasGetippte)
{
    const long s = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Buehne")},
                                                                          {QStringLiteral("Systempreis"), 100.0},
                                                                          {QStringLiteral("Kosten"), 4.0},
                                                                          {QStringLiteral("gelöscht"), false},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("100.00"));
    // Written after the system was displayed: the window still shows 100.00 until "Ändern" reads
    // the row again. Starting from the old display, "OK" could put the rent back to 100.
    alsZweiter([&] { return db().ausführen(QStringLiteral("UPDATE Systeme SET Systempreis = 120 WHERE SystemID = ?"), {s}); });
    ASSERT_TRUE(menü(f->System, f->SystemÄndern));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("120.00"));
    tippen(f->Text22, QStringLiteral(" 8x4"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // This update comes during the click on "OK", later than the reading done by "Ändern". It
    // shows that columns nobody typed in are left out of the write, since reading again could not
    // have picked up the 5.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Systeme SET Kosten = 5 WHERE SystemID = ?"), {s});
    });
    klick(f->Command20);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame2[2]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("SystemName"), s).alsText(), QStringLiteral("Buehne 8x4"));
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Systempreis"), s).alsDouble(), 120);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Kosten"), s).alsDouble(), 5);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), s).alsText(), QStringLiteral("0"));
    EXPECT_EQ(f->systemID(), s);
    EXPECT_EQ(f->Text41->text(), QStringLiteral("120.00"));
}

// Deletion goes through three stages: refused because of an offer, cancelled at the question,
// carried out. The line count is checked after the last two, because the lines must stay until the
// deletion is confirmed.
TEST_F(Systeme, LöschenVerweigertMitAngebotUndEntferntZeilen)
{
    const long s = system(QStringLiteral("Bühne"));
    zeile(s, spot, 1, 2);
    // The offer is tied to the system by ArtikelbezeichnungID together with HerkunftID 3. It needs
    // neither a supplier nor a price to block the deletion.
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"),
                                                    {{QStringLiteral("ArtikelbezeichnungID"), s},
                                                     {QStringLiteral("HerkunftID"), 3},
                                                     {QStringLiteral("gelöscht"), false}}));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("System kann nicht gelöscht werden!\n"
                                                          "Es existieren Angebote von Zulieferern."));
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    // An offer marked as deleted no longer counts, so the next attempt gets as far as the
    // question.
    db().ausführen(QStringLiteral("UPDATE ZugAngebote SET gelöscht = True WHERE AngebotID = ?"), {angebot});
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("System wirklich löschen!"));
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    EXPECT_EQ(zeilenzahl(s), 1);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("System wirklich löschen!"));
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    // Lines and system are treated differently: the lines are taken out of the table, while the
    // row of the system stays with its deletion mark and can be reused by a later entry.
    EXPECT_EQ(zeilenzahl(s), 0);
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), -1);
    EXPECT_EQ(f->Combo5->count(), 0);
    EXPECT_TRUE(f->Text22->text().isEmpty());
}

TEST_F(Systeme, InhaltHinzufügenMitZählregeln)
{
    const long s = system(QStringLiteral("Bühne"));
    const long eltern = zeile(s, kabel, 1, 1);
    // The spot is already in the system as an accessory of the cable. Adding spots is expected to
    // raise this very line and not to open a second one.
    const long zubehörzeile = zeile(s, spot, 1, 3, eltern);
    öffnen();
    artikelZeigen(g, spot);
    ASSERT_TRUE(wählen(f->Combo5, s));
    const QString frage = QStringLiteral("Wieviele \nSpot\nsollen dem System hinzugefügt werden?");
    // antwort is what is typed into the input box, danach the count stored in the line afterwards.
    // The cases build on each other, so their order matters.
    struct Fall {
        const char* antwort;
        int danach;
    };
    // The accessory line becomes a line of its own; point only, halves to even.
    for (const Fall& c : {Fall{"2.5", 5}, Fall{"3.5", 9}, Fall{"2,9", 11}, Fall{"abc", 11}, Fall{"-2", 9}}) {
        dialoge->eingabeBeantworten(QString::fromUtf8(c.antwort), frage);
        klick(f->Command39[4]);
        // Starting from 3: "2.5" is rounded to 2 and gives 5, "3.5" is rounded to 4 and gives 9.
        // "2,9" is read up to the comma as 2 and gives 11, "abc" counts as 0, and "-2" takes two
        // away, leaving 9.
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {zubehörzeile}),
                  c.danach)
            << c.antwort;
    }
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("1"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT zuID FROM SystemZusammenstellung WHERE ID = ?"), {zubehörzeile}), 0);
    // Still the two lines stored at the beginning, so the additions went into the existing line.
    EXPECT_EQ(zeilenzahl(s), 2);
    // Beyond 16 bits nothing is stored.
    dialoge->eingabeBeantworten(QStringLiteral("32767"), frage);
    // The typed 32767 would fit by itself; the limit is on the sum 9 + 32767 = 32776. The check
    // must therefore come after the addition, and the 9 stays.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl muss zwischen -32768 und 32767 liegen!"));
    klick(f->Command39[4]);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {zubehörzeile}), 9);
    // Cancel changes nothing; the lists are usable again.
    dialoge->eingabeBeantworten(std::nullopt, frage);
    // std::nullopt stands for a cancelled input box, in contrast to an entered text that counts as
    // 0. The lists are locked during the question, so this path too has to release them.
    klick(f->Command39[4]);
    EXPECT_TRUE(f->Combo5->isEnabled());
    // A kit article is a line of kind 2.
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    dialoge->eingabeBeantworten(QStringLiteral("1"), QStringLiteral("Wieviele \nCase\nsollen dem System hinzugefügt werden?"));
    klick(f->Command39[3]);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE SystemID = ? AND HerkunftID = 2 "
                                    "AND ArtikelID = ? AND zuID = 0 AND gesperrt = '0'"),
                     {s, ka}),
              1);
    EXPECT_NE(zeileVon(QStringLiteral("Case")), -1);
}

TEST_F(Systeme, ÜbergabeAnDieZubehörbuchung)
{
    const long s = system(QStringLiteral("Bühne"));
    // For one spot these are 3 cables and 1 Gaffa. The counts and prices in the booking window are
    // derived from these figures.
    zubehör(spot, 1, kabel, 1, 3);
    zubehör(spot, 1, vk, 22, 1);
    öffnen();
    artikelZeigen(g, spot);
    ASSERT_TRUE(wählen(f->Combo5, s));
    // Without the accessory booking nothing opens, the line is still stored.
    core::setzeZubehörbuchung({});
    // With an empty booking function set just before, adding the article must still store its
    // line. orders::zubehörRegistrieren() below puts the real one in place for the rest of the
    // test.
    dialoge->eingabeBeantworten(QStringLiteral("1"));
    klick(f->Command39[4]);
    EXPECT_EQ(zeilenzahl(s), 1);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("ZubehörBuchen")));

    orders::zubehörRegistrieren();
    dialoge->eingabeBeantworten(QStringLiteral("1"));
    // The second spot joins the line stored by the first, so the line counts 2. The booking window
    // is handed this total and not the 1 just typed.
    klick(f->Command39[4]);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("ZubehörBuchen")));
    ctl::Fenster* b = ctl::fenster(QStringLiteral("ZubehörBuchen"));
    auto* tabelle = b->findChild<ctl::Gitter*>(QStringLiteral("Zubehörtabelle"));
    const long z = anzahl(QStringLiteral("SELECT ID FROM SystemZusammenstellung WHERE SystemID = ?"), {s});
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(f->isEnabled());  // the stock window stays usable
    EXPECT_EQ(label(b, "Quelle"), QStringLiteral("Bestandserfassung"));
    EXPECT_EQ(label(b, "zuID"), QString::number(z));
    EXPECT_EQ(label(b, "Ändernflag"), QStringLiteral("False"));
    EXPECT_TRUE(b->findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    EXPECT_EQ(label(b, "Label2"), QStringLiteral("Spot"));
    EXPECT_EQ(label(b, "Label7"), QStringLiteral("10.00"));
    EXPECT_EQ(label(b, "Label11"), QStringLiteral("2"));
    EXPECT_EQ(label(b, "Label8"), QStringLiteral("6.50"));  // 3 x 1.50 + 2.00
    // One spot at 10.00 and its accessories at 6.50 make 16.50. These three prices are for a
    // single piece, while the table rows below are for both.
    EXPECT_EQ(label(b, "Label9"), QStringLiteral("16.50"));
    EXPECT_EQ(label(b, "Label1"), QStringLiteral("Für  2 Stück"));
    EXPECT_TRUE(b->findChild<QCheckBox*>(QStringLiteral("Check1_0"))->isChecked());
    EXPECT_FALSE(b->findChild<QCheckBox*>(QStringLiteral("Check1_1"))->isChecked());
    EXPECT_FALSE(b->findChild<QCheckBox*>(QStringLiteral("Check1_2"))->isChecked());
    ASSERT_EQ(tabelle->zeilen(), 4);
    QStringList zeile2;
    for (int c = 0; c < 6; ++c) zeile2 << tabelle->text(2, c);
    // The row reads count, title, single price, total, article id and kind. Two spots with 3
    // cables each need 6, and 6 x 1.50 is 9.00.
    EXPECT_EQ(zeile2, (QStringList{QStringLiteral(" 6"), QStringLiteral("Kabel"), QStringLiteral("1.50"),
                                   QStringLiteral("9.00"), QStringLiteral(" ") + QString::number(kabel),
                                   QStringLiteral(" 1")}));
    // Two Gaffa at 2.00, one for each spot. The kind 22 marks it as a sale article.
    EXPECT_EQ(tabelle->text(3, 3), QStringLiteral("4.00"));
    EXPECT_EQ(tabelle->text(3, 5), QStringLiteral(" 22"));

    // Changing the line's count hands over again, as a change, into the emptied window.
    dialoge->eingabeBeantworten(QStringLiteral("4"), QStringLiteral("Neue Anzahl eingeben"));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Spot")), 1);
    EXPECT_EQ(label(b, "Label1"), QStringLiteral("Für  4 Stück"));
    EXPECT_EQ(label(b, "Ändernflag"), QStringLiteral("True"));
    // Four rows as before: the table was emptied and not extended. Its cable count follows the new
    // total, 4 x 3 = 12.
    ASSERT_EQ(tabelle->zeilen(), 4);
    EXPECT_EQ(tabelle->text(2, 0), QStringLiteral(" 12"));
    // An accessory row beyond 16 bits opens nothing and is refused.
    b->hide();
    // 20000 spots alone would fit into 16 bits, but their cables, 3 x 20000 = 60000, would not.
    // The window was hidden beforehand so that the last check can tell whether it was opened
    // again.
    dialoge->eingabeBeantworten(QStringLiteral("20000"), QStringLiteral("Neue Anzahl eingeben"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl muss zwischen -32768 und 32767 liegen!"));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Spot")), 1);
    EXPECT_FALSE(b->isVisible());
}

TEST_F(Systeme, ZubehörZusammengeführtGeändertUndEntfernt)
{
    // A removed line of another owner is taken over by the first new line.
    const long frei = static_cast<long>(einfügen(QStringLiteral("Zubehör"),
                                                 {{QStringLiteral("zuArtikelID"), kabel}, {QStringLiteral("ZuHerkunftID"), 1},
                                                  {QStringLiteral("ArtikelID"), spot}, {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("Anzahl"), 9}, {QStringLiteral("gelöscht"), true}}));
    // A second group without articles. It is needed further down to leave the group "Licht" and
    // come back to it.
    const long ton = gruppe(QStringLiteral("Ton"));
    öffnen();
    artikelZeigen(g, spot);
    klick(f->Command23[0]);
    ASSERT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Frame11->title(), QStringLiteral("Zubehör hinzufügen"));
    EXPECT_TRUE(f->Option2[0]->isChecked());
    EXPECT_FALSE(f->Command24->isEnabled());
    EXPECT_FALSE(f->Combo2->isEnabled());
    ASSERT_TRUE(wählen(f->Combo4, g));
    ctl::Gitter* a = f->AuswahlTabelle;
    // Two leading rows, the two rental articles of the group, the separator "Kombinationsartikel"
    // and the kit article. Column 1 holds the kind, which is 2 for the kit article in row 5.
    ASSERT_EQ(a->zeilen(), 6);
    EXPECT_EQ(a->text(2, 2), QStringLiteral("Kabel"));
    EXPECT_EQ(a->text(4, 2), QStringLiteral("Kombinationsartikel"));
    EXPECT_EQ(a->text(5, 1), QStringLiteral("2"));
    // The separator selects nothing; OK stays disabled.
    zelleKlicken(a, 4, 2);
    tippen(f->Text23, QStringLiteral("2,5"));
    // A count alone is not enough for "OK"; it also needs a chosen candidate, and the separator is
    // none.
    EXPECT_FALSE(f->Command26->isEnabled());
    zelleKlicken(a, 2, 2);
    EXPECT_TRUE(f->Command26->isEnabled());
    klick(f->Command26);
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_TRUE(f->Combo2->isEnabled());
    // Reads the count under the condition that the line is not marked as deleted. The checks with
    // frei therefore also show that the removed line is in use again.
    auto zubehörzahl = [&](long id) {
        return anzahl(QStringLiteral("SELECT Anzahl FROM Zubehör WHERE ZubehörID = ? AND gelöscht = False"), {id});
    };
    EXPECT_EQ(zubehörzahl(frei), 2);  // "2,5" counts 2
    EXPECT_EQ(anzahl(QStringLiteral("SELECT zuArtikelID FROM Zubehör WHERE ZubehörID = ?"), {frei}), spot);
    // The same accessory again: one line with the sum; 0.5 is refused. The
    // group stays chosen, its candidates are listed again by choosing it.
    klick(f->Command23[0]);
    // Just the leading rows: the candidates are not kept from the last time, although the group is
    // still the chosen one. Choosing ton first makes the choice of g a change again.
    EXPECT_EQ(a->zeilen(), 2);
    ASSERT_TRUE(wählen(f->Combo4, ton));
    ASSERT_TRUE(wählen(f->Combo4, g));
    zelleKlicken(a, 2, 2);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl eingeben!"));
    // Half a piece is rounded to the even 0, which a new accessory may not have. The 1.5 typed
    // next is rounded to 2 and added to the 2 already stored, which makes 4.
    tippen(f->Text23, QStringLiteral("0.5"));
    klick(f->Command26);
    EXPECT_TRUE(f->Frame11->isVisible());
    f->Text23->clear();
    tippen(f->Text23, QStringLiteral("1.5"));
    klick(f->Command26);
    EXPECT_EQ(zubehörzahl(frei), 4);
    ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);
    EXPECT_EQ(f->Zubehör[0]->text(2, 0) + f->Zubehör[0]->text(2, 1), QStringLiteral("4Kabel"));

    // From the line: its count and its candidate; "&Entfernen" removes it.
    zelleKlicken(f->Zubehör[0], 2, 1);
    ASSERT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Frame11->title(), QStringLiteral("Zubehör ändern"));
    EXPECT_EQ(f->Text23->text(), QStringLiteral("4"));
    // The frame opened from a line has to find the accessory among the candidates again and mark
    // it, so that "OK" can be pressed without another choice.
    EXPECT_TRUE(f->zubehörKandidatGewählt());
    EXPECT_EQ(a->vordergrund(2, 2), 255);
    klick(f->Command24);
    EXPECT_FALSE(f->Frame11->isVisible());
    // The line stays in the table with its mark. This is the state in which the first new
    // accessory of this test found it and took it over.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Zubehör WHERE ZubehörID = ?"), {frei}), -1);
    EXPECT_EQ(f->Zubehör[0]->zeilen(), 2);

    // A kit article's accessory from the sale goods, then count 0 in the change removes it.
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    klick(f->Command23[1]);
    klick(f->Option2[1]);
    ASSERT_GE(f->Combo4->count(), 1);
    // The id of the sale group is local to SetUp(), so it is read from the first entry of the
    // list. The preceding check makes sure that there is one.
    ASSERT_TRUE(wählen(f->Combo4, ctl::idAus(f->Combo4->itemText(0))));
    // Two leading rows and the Gaffa. The sale goods come without the separator and the kit
    // articles that follow the rental articles.
    ASSERT_EQ(a->zeilen(), 3);
    zelleKlicken(a, 2, 2);
    tippen(f->Text23, QStringLiteral("3"));
    klick(f->Command26);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE zuArtikelID = ? AND ZuHerkunftID = 2 AND "
                                    "ArtikelID = ? AND HerkunftID = 22 AND Anzahl = 3 AND gelöscht = False"),
                     {ka, vk}),
              1);
    ASSERT_EQ(f->Zubehör[1]->zeilen(), 3);
    zelleKlicken(f->Zubehör[1], 2, 1);
    EXPECT_TRUE(f->Option2[1]->isChecked());
    f->Text23->clear();
    // In the change of an existing line a count of 0 means removal. For a new accessory the same
    // count was refused with a message.
    tippen(f->Text23, QStringLiteral("0"));
    klick(f->Command26);
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE zuArtikelID = ? AND gelöscht = False"), {ka}), 0);
    EXPECT_EQ(f->Zubehör[1]->zeilen(), 2);
}

// The accessory line the change frame opened: a count another workstation
// stored meanwhile is not overwritten, and a line that another workstation
// removed and another article's new accessory took is left to it.
TEST_F(Systeme, EineZubehörzeileVonEinemAnderenArbeitsplatz)
{
    // The local names zeile and zubehör hide the fixture's helpers of the same name within this
    // test, so those helpers cannot be called here without the class name.
    const long zeile = static_cast<long>(einfügen(QStringLiteral("Zubehör"),
                                                  {{QStringLiteral("zuArtikelID"), spot}, {QStringLiteral("ZuHerkunftID"), 1},
                                                   {QStringLiteral("ArtikelID"), kabel}, {QStringLiteral("HerkunftID"), 1},
                                                   {QStringLiteral("Anzahl"), 4}, {QStringLiteral("gelöscht"), false}}));
    // Reads owner, count and deletion mark as one text, for example "12/6/0". The owner is
    // included because the line changes hands in the second half of the test.
    const auto zubehör = [&] {
        return wert(QStringLiteral("SELECT zuArtikelID & '/' & Anzahl & '/' & gelöscht FROM Zubehör WHERE ZubehörID = ?"), {zeile})
            .alsText();
    };
    öffnen();
    artikelZeigen(g, spot);
    ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);

    // Shown 4; the other workstation makes it 6; typed 5 is refused.
    zelleKlicken(f->Zubehör[0], 2, 1);
    ASSERT_EQ(f->Text23->text(), QStringLiteral("4"));
    alsZweiter([&] { return db().ausführen(QStringLiteral("UPDATE Zubehör SET Anzahl = 6 WHERE ZubehörID = ?"), {zeile}); });
    f->Text23->clear();
    tippen(f->Text23, QStringLiteral("5"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
    klick(f->Command26);
    // The 6 of the other workstation stands and the typed 5 is dropped. The frame closes and the
    // grid shows the 6, so the next attempt starts from the stored count.
    EXPECT_EQ(zubehör(), QStringLiteral("%1/6/0").arg(spot));
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(f->Zubehör[0]->text(2, 0), QStringLiteral("6"));
    // Over the count now shown the change is stored.
    zelleKlicken(f->Zubehör[0], 2, 1);
    f->Text23->clear();
    tippen(f->Text23, QStringLiteral("5"));
    klick(f->Command26);
    EXPECT_EQ(zubehör(), QStringLiteral("%1/5/0").arg(spot));

    const QString weg = QStringLiteral("Die Zubehörzeile ist nicht mehr vorhanden.");
    // Hands the line to the cable with a count of 2, as a new accessory reusing the row would. The
    // deletion mark stays unset, so the changed owner is what gives the change away.
    const auto genommen = [&] {
        alsZweiter([&] {
            return db().ausführen(QStringLiteral("UPDATE Zubehör SET zuArtikelID = ?, Anzahl = 2 WHERE ZubehörID = ?"), {kabel, zeile});
        });
    };
    struct Fall {
        const char* name;
        const char* getippt;  // nullptr: "&Entfernen"
    };
    for (const Fall& fall : {Fall{"geändert", "7"}, Fall{"Anzahl 0", "0"}, Fall{"entfernt", nullptr}}) {
        SCOPED_TRACE(fall.name);
        // Undoes what the previous pass did to the line. The window knows nothing of this update,
        // so the test shows another article and then the spot again to have the grid read anew.
        db().ausführen(QStringLiteral("UPDATE Zubehör SET zuArtikelID = ?, Anzahl = 5, gelöscht = False WHERE ZubehörID = ?"),
                       {spot, zeile});
        artikelZeigen(g, kabel);
        artikelZeigen(g, spot);
        ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);
        zelleKlicken(f->Zubehör[0], 2, 1);
        ASSERT_TRUE(f->Frame11->isVisible());
        // Comes after the frame was opened, so the frame holds the line as it was when it still
        // belonged to the spot.
        genommen();
        dialoge->meldungBeantworten(Knopf::ok);
        if (fall.getippt) {
            f->Text23->clear();
            tippen(f->Text23, QString::fromUtf8(fall.getippt));
            klick(f->Command26);
        } else {
            klick(f->Command24);
        }
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_TRUE(dialoge->angezeigt().back().text.contains(weg)) << dialoge->angezeigt().back().text.toStdString();
        EXPECT_EQ(zubehör(), QStringLiteral("%1/2/0").arg(kabel));
        // The next pass begins with a click in the grid, so a frame left open by the refusal is
        // closed first.
        if (f->Frame11->isVisible()) klick(f->Command27);
    }
}

// An accessory line shown with 4, given the count 0 here (which removes it)
// while another workstation makes it 6: the removal is refused, with the
// message, the line stays with its 6 and the grid shows it; over the 6 then
// shown the count 0 removes it.
TEST_F(Systeme, AnzahlNullEntferntNurDieGezeigteAnzahl)
{
    const long zeile = static_cast<long>(einfügen(QStringLiteral("Zubehör"),
                                                  {{QStringLiteral("zuArtikelID"), spot}, {QStringLiteral("ZuHerkunftID"), 1},
                                                   {QStringLiteral("ArtikelID"), kabel}, {QStringLiteral("HerkunftID"), 1},
                                                   {QStringLiteral("Anzahl"), 4}, {QStringLiteral("gelöscht"), false}}));
    // Count and deletion mark together: "6/0" is a line with 6 in use, "6/-1" the same line
    // removed with its count left as it was.
    const auto zubehör = [&] {
        return wert(QStringLiteral("SELECT Anzahl & '/' & gelöscht FROM Zubehör WHERE ZubehörID = ?"), {zeile}).alsText();
    };
    öffnen();
    artikelZeigen(g, spot);
    ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);
    zelleKlicken(f->Zubehör[0], 2, 1);
    ASSERT_EQ(f->Text23->text(), QStringLiteral("4"));
    f->Text23->clear();
    tippen(f->Text23, QStringLiteral("0"));
    {
        // Both objects end with this block. The second attempt below thus runs without a foreign
        // write, and its success depends on the count shown alone.
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Zubehör SET Anzahl = 6 WHERE ZubehörID = ?"), {zeile});
        });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz "
                                                              "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
        klick(f->Command26);
        // The count changes after the 0 was typed and while "OK" is being handled. Comparing
        // before the write would be too early; the removal itself has to depend on the count
        // shown.
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(zubehör(), QStringLiteral("6/0"));
    EXPECT_FALSE(f->Frame11->isVisible());
    ASSERT_EQ(f->Zubehör[0]->zeilen(), 3);
    EXPECT_EQ(f->Zubehör[0]->text(2, 0), QStringLiteral("6"));
    EXPECT_TRUE(dialoge.prüfen());

    zelleKlicken(f->Zubehör[0], 2, 1);
    ASSERT_EQ(f->Text23->text(), QStringLiteral("6"));
    f->Text23->clear();
    tippen(f->Text23, QStringLiteral("0"));
    klick(f->Command26);
    // The removal sets the mark and does not write the typed 0 into the count.
    EXPECT_EQ(zubehör(), QStringLiteral("6/-1"));
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(f->Zubehör[0]->zeilen(), 2);
    EXPECT_TRUE(dialoge.prüfen());
}

// A line's count shown 4, made 6 by another workstation since: the 5 typed
// here is refused and the system is read again; over the 6 then shown the
// change is stored.
TEST_F(Systeme, EineAnzahlDieEinAndererArbeitsplatzGeändertHatWirdNichtÜberschrieben)
{
    const long s = system(QStringLiteral("Bühne"));
    const long z = zeile(s, kabel, 1, 4);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    ASSERT_EQ(zeilen(), (QStringList{QStringLiteral(" |Licht"), QStringLiteral(" 4|Kabel")}));
    // Changes the count while the window still shows " 4|Kabel". The 4 on display is what the
    // window has to compare with the row when it stores.
    alsZweiter([&] { return db().ausführen(QStringLiteral("UPDATE SystemZusammenstellung SET Anzahl = 6 WHERE ID = ?"), {z}); });
    dialoge->eingabeBeantworten(QStringLiteral("5"), QStringLiteral("Neue Anzahl eingeben"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Kabel")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {z}), 6);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral(" |Licht"), QStringLiteral(" 6|Kabel")}));
    // The refusal has read the system again, so 6 is now the count shown and matches the row. No
    // message is queued this time, since the 5 is expected to be stored.
    dialoge->eingabeBeantworten(QStringLiteral("5"), QStringLiteral("Neue Anzahl eingeben"));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Kabel")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {z}), 5);
}

// The system chosen in the list is deleted by another workstation and its
// row taken by that workstation's next system: deleting the stale entry
// leaves the new system and its contents as they are.
TEST_F(Systeme, EinVeraltetesSystemTrifftNichtDasNeueInSeinerZeile)
{
    const long s = system(QStringLiteral("Bühne"));
    zeile(s, spot, 1, 2);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    alsZweiter([&] {
        // Only the name changes here. The id is the same and the row is not marked as deleted, so
        // the deletion has to recognise by the name that this is no longer the system chosen.
        return db().ausführen(QStringLiteral("UPDATE Systeme SET SystemName = 'Zelt' WHERE SystemID = ?"), {s});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("System wirklich löschen!"));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Das System ist nicht mehr vorhanden.")))
        << dialoge->angezeigt().back().text.toStdString();
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), 0);
    // The line counts as content of the new system. It must survive, so the lines may not be
    // removed before the system itself has been checked.
    EXPECT_EQ(zeilenzahl(s), 1);
}

// An order that books the system (a position of kind 3) keeps it from being
// deleted: before the question, and when the order books it right before
// the write. Refused, the system and its lines stay.
TEST_F(Systeme, EinGebuchtesSystemWirdNichtGelöscht)
{
    const QString gebucht = QStringLiteral("System kann nicht gelöscht werden!\nEs ist in Aufträgen gebucht.");
    // Books the system as an order position: ArtikelID is the system's id and HerkunftID 3 says
    // that it is a system. It is a lambda because the booking has to run inside the callback
    // below.
    const auto buchen = [](long s) {
        core::zustand().Datenbank.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, "
                                                           "gelöscht) VALUES (77, ?, 3, 1, False)"),
                                            {s});
    };
    const long s = system(QStringLiteral("Bühne"));
    zeile(s, spot, 1, 2);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] { buchen(s); });
        // The question still appears, since nothing is booked when it is asked. The booking
        // arrives after the answer, so the second message has to come from a check made together
        // with the write.
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("System wirklich löschen!"));
        dialoge->meldungBeantworten(Knopf::ok, gebucht);
        ASSERT_TRUE(menü(f->System, f->SystemLöschen));
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), 0);
    EXPECT_EQ(zeilenzahl(s), 1);
    // Booked already: refused at once, nothing asked.
    dialoge->meldungBeantworten(Knopf::ok, gebucht);
    // One answer is queued for this attempt. If the question were still asked, it would meet the
    // answer meant for the refusal.
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().text, gebucht);
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), 0);
    // The position deleted: the system goes.
    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE ArtikelID = ? AND HerkunftID = 3"), {s});
    // A position marked as deleted no longer holds the system, just as with the offers of
    // suppliers.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("System wirklich löschen!"));
    ASSERT_TRUE(menü(f->System, f->SystemLöschen));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), s).alsGanzzahl(), -1);
}

// Choosing a system while another workstation deletes it, or deletes it and
// gives its row to a new system: the weight counted from its lines is not
// written into the row, the message says why and the list is read again.
struct GewichtFall {
    std::string name;
    const char* schritt;  // every ? is the system's id
    double gewicht;       // the row's weight afterwards
    int systeme;          // the systems listed afterwards
};

// Joins the stock of Systeme with the cases. Its SetUp() runs anew for every case, so changes made
// by one do not reach the next.
class GewichtDazwischen : public Systeme, public ::testing::WithParamInterface<GewichtFall> {};

TEST_P(GewichtDazwischen, NurInsGezeigteSystem)
{
    const GewichtFall& fall = GetParam();
    const long s = system(QStringLiteral("Bühne"));
    zeile(s, spot, 1, 2);
    // The lines weigh 2 x 2.5 = 5. The stored weight is set to a different value, so that a write
    // of the counted weight would be visible in the row.
    db().ausführen(QStringLiteral("UPDATE Systeme SET Gewicht = 3 WHERE SystemID = ?"), {s});
    öffnen();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Runs the statements of the step in turn, with the system's id bound for each question
        // mark. The callback takes effect while the system is being chosen, between the counting
        // and the write of the weight.
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(s)));
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das System ist nicht mehr vorhanden."));
    // The list is read again at once: the entry chosen is no longer there.
    (void)wählen(f->Combo5, s);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), s).alsDouble(), fall.gewicht);
    EXPECT_EQ(f->Combo5->count(), fall.systeme);
    // The name field and the grid must be empty, or the window would go on showing a system that
    // is gone.
    EXPECT_EQ(f->Text22->text(), QString());
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_TRUE(dialoge.prüfen());
}

// After the plain deletion the weight stays 3 and no system is listed. After the reuse it stays at
// the 7 of "Halle", which is then the one entry. A 5 in either case would be the weight counted
// for the old system.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, GewichtDazwischen,
    ::testing::Values(GewichtFall{"Geloescht", "UPDATE Systeme SET gelöscht = True WHERE SystemID = ?", 3.0, 0},
                      GewichtFall{"Geloescht und neu vergeben",
                                  "UPDATE Systeme SET gelöscht = True WHERE SystemID = ?;"
                                  "UPDATE Systeme SET gelöscht = False, SystemName = 'Halle', Gewicht = 7 WHERE SystemID = ?",
                                  7.0, 1}),
    testumgebung::NachName{});

// The accessories of a system's line booked while another workstation
// removes the line, gives its id to another system's line, or deletes the
// system: nothing is booked for the line, and the message says why.
struct ZubehörbuchungFall {
    std::string name;
    const char* schritt;  // LINIE: the line's id, SYSTEM: the system's, ANDERES: another system's
};

class ZubehörbuchungDazwischen : public Systeme, public ::testing::WithParamInterface<ZubehörbuchungFall> {};

// Adding the spot stores its line and opens the booking window, which remembers the line by its
// ID. The line is disturbed when the booking is confirmed with Command1, so the window's knowledge
// is out of date at that moment.
TEST_P(ZubehörbuchungDazwischen, NurZurGezeigtenZeile)
{
    const long s = system(QStringLiteral("Bühne"));
    const long anderes = system(QStringLiteral("Halle"));
    zubehör(spot, 1, kabel, 1, 3);
    öffnen();
    artikelZeigen(g, spot);
    ASSERT_TRUE(wählen(f->Combo5, s));
    orders::zubehörRegistrieren();
    dialoge->eingabeBeantworten(QStringLiteral("1"));
    klick(f->Command39[4]);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("ZubehörBuchen")));
    ctl::Fenster* b = ctl::fenster(QStringLiteral("ZubehörBuchen"));
    const long linie = anzahl(QStringLiteral("SELECT ID FROM SystemZusammenstellung WHERE SystemID = ?"), {s});
    ASSERT_EQ(label(b, "zuID"), QString::number(linie));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(GetParam().schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The words in capitals are replaced by ids. replace() distinguishes upper and lower
            // case, so SYSTEM is exchanged while the table Systeme and the column SystemID keep
            // their names.
            sql.replace(QStringLiteral("LINIE"), QString::number(linie));
            sql.replace(QStringLiteral("ANDERES"), QString::number(anderes));
            sql.replace(QStringLiteral("SYSTEM"), QString::number(s));
            core::zustand().Datenbank.ausführen(sql);
        }
    });
    dialoge->meldungBeantworten(Knopf::ok);
    klick(b->findChild<QPushButton*>(QStringLiteral("Command1")));
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(
        QStringLiteral("Die Zeile des Systems, zu der das Zubehör gehört, ist nicht mehr vorhanden.")))
        << dialoge->angezeigt().back().text.toStdString();
    // Accessories would be stored with the line's ID in zuID. Searching by zuID alone finds them
    // under whichever system they might have been booked.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE zuID = ?"), {linie}), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

// Existence of the line is not enough: in the second and third case it is still there with another
// system or another article. In the last case the line itself is unchanged and just its system is
// marked as deleted.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ZubehörbuchungDazwischen,
    ::testing::Values(
        ZubehörbuchungFall{"Zeile entfernt", "DELETE FROM SystemZusammenstellung WHERE ID = LINIE"},
        ZubehörbuchungFall{"Zeile einem anderen System gegeben",
                           "UPDATE SystemZusammenstellung SET SystemID = ANDERES WHERE ID = LINIE"},
        ZubehörbuchungFall{"Zeile einem anderen Artikel gegeben",
                           "UPDATE SystemZusammenstellung SET ArtikelID = 9999 WHERE ID = LINIE"},
        ZubehörbuchungFall{"System geloescht", "UPDATE Systeme SET gelöscht = True WHERE SystemID = SYSTEM"}),
    testumgebung::NachName{});

// A line's count changed or the line removed by typing 0 while another
// workstation gives the line's id to another system: that system's line
// keeps its count, the message says why and the system is read again.
struct SystemzeileFall {
    std::string name;
    // The text entered as the new count: "5" takes the path of a change, "0" that of a removal.
    // Both must end with the same refusal.
    const char* getippt;
};

class SystemzeileDazwischen : public Systeme, public ::testing::WithParamInterface<SystemzeileFall> {};

TEST_P(SystemzeileDazwischen, NurDieGezeigteZeile)
{
    const long s = system(QStringLiteral("Bühne"));
    const long anderes = system(QStringLiteral("Halle"));
    const long z = zeile(s, kabel, 1, 4);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, s));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // The line keeps its count of 4, the one on display. Comparing counts alone would match,
        // so the write also has to depend on the system the line belongs to.
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE SystemZusammenstellung SET SystemID = ? WHERE ID = ?"),
                                            {anderes, z});
    });
    dialoge->eingabeBeantworten(QString::fromUtf8(GetParam().getippt), QStringLiteral("Neue Anzahl eingeben"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert. Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."));
    zelleKlicken(f->Zubehör[2], zeileVon(QStringLiteral("Kabel")), 1);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(wert(QStringLiteral("SELECT SystemID & '/' & Anzahl FROM SystemZusammenstellung WHERE ID = ?"), {z}).alsText(),
              QStringLiteral("%1/4").arg(anderes));
    // The chosen system has lost its single line, so after reading again the grid lists nothing,
    // not even a heading.
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_TRUE(dialoge.prüfen());
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, SystemzeileDazwischen,
                         ::testing::Values(SystemzeileFall{"Anzahl", "5"}, SystemzeileFall{"Entfernen", "0"}),
                         testumgebung::NachName{});

} // namespace bestandtest

namespace bestandtest {

// An article or kit article added to a system while another workstation
// deletes the system, or deletes it and gives its row to another system, or
// does the same to the article: no line is written into any system, the
// message says what is gone and the lists show what is there now.
struct HinzufügenFall {
    std::string name;
    // Index into Command39, and with it the kind of article that is added.
    int knopf;            // 4 rental article, 3 kit article
    const char* schritt;  // SYSTEM: the system's id, ARTIKEL: the article's, KOMBI: the kit article's
    QString meldung;
};

class HinzufügenDazwischen : public Systeme, public ::testing::WithParamInterface<HinzufügenFall> {};

TEST_P(HinzufügenDazwischen, NurInsGezeigteSystem)
{
    const HinzufügenFall& fall = GetParam();
    const long s = system(QStringLiteral("Bühne"));
    öffnen();
    // Rental article and kit article are both chosen, whichever of them the case adds. The same
    // preparation thus serves both buttons.
    artikelZeigen(g, spot);
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    ASSERT_TRUE(wählen(f->Combo5, s));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Puts the ids in place of the words in capitals. Column names such as SystemID,
            // ArtikelbezeichnungID and KombiArtikelID are written in mixed case and stay as they
            // are.
            sql.replace(QStringLiteral("SYSTEM"), QString::number(s));
            sql.replace(QStringLiteral("ARTIKEL"), QString::number(spot));
            sql.replace(QStringLiteral("KOMBI"), QString::number(ka));
            core::zustand().Datenbank.ausführen(sql);
        }
    });
    dialoge->eingabeBeantworten(QStringLiteral("4"));
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(f->Command39[fall.knopf]);
    EXPECT_TRUE(dazwischen.ausgelöst());
    // No line was stored beforehand, so the count goes over the whole table. A line written into
    // the system that took over the row would be found as well.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung")), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

// Where a row is given away again, it ends up not marked as deleted but with another name:
// "Halle", "Fluter" or "Rack". The write therefore has to compare the name shown in the list, for
// the system as well as for the article, and the message names the one that is gone.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, HinzufügenDazwischen,
    ::testing::Values(
        HinzufügenFall{"System geloescht", 4, "UPDATE Systeme SET gelöscht = True WHERE SystemID = SYSTEM",
                       QStringLiteral("Das System ist nicht mehr vorhanden.")},
        HinzufügenFall{"System geloescht und neu vergeben", 4,
                       "UPDATE Systeme SET gelöscht = True WHERE SystemID = SYSTEM;"
                       "UPDATE Systeme SET gelöscht = False, SystemName = 'Halle' WHERE SystemID = SYSTEM",
                       QStringLiteral("Das System ist nicht mehr vorhanden.")},
        HinzufügenFall{"Kombination ins neu vergebene System", 3,
                       "UPDATE Systeme SET gelöscht = True WHERE SystemID = SYSTEM;"
                       "UPDATE Systeme SET gelöscht = False, SystemName = 'Halle' WHERE SystemID = SYSTEM",
                       QStringLiteral("Das System ist nicht mehr vorhanden.")},
        HinzufügenFall{"Artikel geloescht und neu vergeben", 4,
                       "UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ARTIKEL;"
                       "UPDATE ArtikelBezeichnungen SET gelöscht = False, ArtikelBezeichnung = 'Fluter' "
                       "WHERE ArtikelbezeichnungID = ARTIKEL",
                       QStringLiteral("Der Artikel ist nicht mehr vorhanden.")},
        HinzufügenFall{"Kombinationsartikel geloescht und neu vergeben", 3,
                       "UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = KOMBI;"
                       "UPDATE KombiArtikel SET gelöscht = False, KombiArtikelBezeichnung = 'Rack' WHERE KombiArtikelID = KOMBI",
                       QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.")}),
    testumgebung::NachName{});

} // namespace bestandtest
