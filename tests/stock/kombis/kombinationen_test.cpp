// Numbered kits: their numbers over gaps, the take-over of a deleted kit
// row, a kit held by another workstation, items put into and taken out of
// kits and written off, with the stock counts after each step.
#include "../fenster/umgebung.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "data/bestand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "support/roh.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

// Fixture for the tests of numbered kits: one group, one article and the kit article "Truss" in
// that group. Tests insert kits and items, open the window, bring up the kit article with
// kombiartikelZeigen() and compare list, grid and buttons with the stored rows and the counts in
// Bestand.
class Kombinationen : public MitBestandsfenster {
protected:
    long g = 0, a = 0, ka = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        a = artikel(g, QStringLiteral("Spot"));
        ka = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                        {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Truss")},
                                         {QStringLiteral("ArtikelgruppenID"), g},
                                         {QStringLiteral("gelöscht"), false}}));
    }
    // Inserts a kit directly. Here the fixed values are written after weitere and win over it, so
    // a deleted kit is asked for through the parameter and not through the map.
    long kombi(long artikel, int nr, bool gelöscht = false, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w = weitere;
        w.insert(QStringLiteral("KombiArtikelID"), artikel);
        w.insert(QStringLiteral("KombiNr"), nr);
        w.insert(QStringLiteral("gelöscht"), gelöscht);
        w.insert(QStringLiteral("Einsetzbar"), true);
        w.insert(QStringLiteral("Niederlassung"), 2);
        return static_cast<long>(einfügen(QStringLiteral("Kombinationen"), w));
    }
    // The group comes first because it decides which kit articles can be chosen. A failed ASSERT
    // leaves just this helper, so the calling test is marked as failed but runs on.
    void kombiartikelZeigen()
    {
        ASSERT_TRUE(wählen(f->Combo14, g));
        ASSERT_TRUE(wählen(f->comb, ka));
    }
    // Needs a valid row: QListWidget::item returns a null pointer outside the list. Callers that
    // take the current row check it first.
    QString nummer(int zeile) { return ctl::kurztextAus(f->List1->item(zeile)->text()).trimmed(); }
    long kitbestand()
    {
        return anzahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 2"), {ka});
    }
    // The kit an item is in; 0 means that it is free.
    long kombiVon(long nr) { return anzahl(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"), {nr}); }
    // Clicks the kit with this number in List1.
    bool kitKlicken(const QString& nr)
    {
        // Compares the whole number, so "1" does not hit kit 10. The click goes to the first match
        // by its full entry text.
        for (int i = 0; i < f->List1->count(); ++i)
            if (ctl::kurztextAus(f->List1->item(i)->text()).trimmed() == nr)
                return klickEintrag(f->List1, f->List1->item(i)->text());
        // No such kit in the list: callers assert on the result, so a missing entry stops the test
        // there.
        return false;
    }
    // Clicks a grid cell with the mouse, so selection and buttons react as they do for a user. The
    // parameter g hides the group id of the fixture.
    void zelleKlicken(ctl::Gitter* g, int zeile, int spalte)
    {
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the grid itself.
        const QRect r = g->visualRect(g->model()->index(zeile, spalte));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        warten();
    }
};

// A new kit gets the highest live number plus one. Gaps are not filled, and numbers of deleted
// kits do not count.
TEST_F(Kombinationen, NummerÜberLückenUndÜbernahmeEinesGelöschtenDatensatzes)
{
    struct Fall {
        QList<std::pair<int, bool>> kits;  // number, deleted
        QString neu;
    };
    // With 1, 2 and 5 live the next is 6, not 3. With 3 deleted the highest live number is 2, so 3
    // is given again. With 2 deleted but 3 live the next is 4. Without kits it starts at 1.
    const QList<Fall> fälle{{{}, QStringLiteral("1")},
                            {{{1, false}, {2, false}, {5, false}}, QStringLiteral("6")},
                            {{{1, false}, {2, false}, {3, true}}, QStringLiteral("3")},
                            {{{1, false}, {2, true}, {3, false}}, QStringLiteral("4")}};
    for (const Fall& fall : fälle) {
        // Each case starts from an empty table, while group and kit article stay the same.
        db().ausführen(QStringLiteral("DELETE FROM Kombinationen"));
        for (const auto& [nr, weg] : fall.kits) kombi(ka, nr, weg);
        // The window is opened in the first round and reused; choosing the kit article again then
        // loads the kits of the current case.
        if (!f) öffnen();
        kombiartikelZeigen();
        ASSERT_TRUE(menü(f->Kombi, f->KombiNeu));
        // The new kit must be the selected entry, and nummer() below needs a valid row.
        ASSERT_GE(f->List1->currentRow(), 0);
        EXPECT_EQ(nummer(f->List1->currentRow()), fall.neu);
        // A kit without items still has two grid rows, so the first item appears in row 2.
        EXPECT_EQ(f->Gitter1->zeilen(), 2);
    }
}

// The row of a deleted kit is reused even if it belonged to another kit article. Place, order,
// station and lock of the old kit must not carry over.
TEST_F(Kombinationen, ÜbernommenerDatensatzBeginntWieEinNeuer)
{
    const long anderer = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                                    {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("X")},
                                                     {QStringLiteral("gelöscht"), false}}));
    // Deleted, number 7, and filled with values that a fresh kit does not have.
    const long alt = kombi(anderer, 7, true,
                           {{QStringLiteral("Lagerort"), QStringLiteral("Regal 3")}, {QStringLiteral("AuftragNr"), 44},
                            {QStringLiteral("StationID"), 2}, {QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    öffnen();
    kombiartikelZeigen();
    ASSERT_TRUE(menü(f->Kombi, f->KombiNeu));
    EXPECT_EQ(f->kombiID(), alt);
    // Takes a plain literal and reads that column of the reused row, whose id is still alt.
    auto spalte = [&](const char* s) {
        return wert(QStringLiteral("SELECT [%1] FROM Kombinationen WHERE KombiID = ?").arg(QString::fromUtf8(s)), {alt});
    };
    EXPECT_EQ(spalte("KombiArtikelID").alsGanzzahl(), ka);
    // The number is counted among the kits of the new kit article. It has none yet, so this is 1,
    // and the old 7 plays no part.
    EXPECT_EQ(spalte("KombiNr").alsGanzzahl(), 1);
    EXPECT_TRUE(spalte("Lagerort").istNull());
    EXPECT_TRUE(spalte("AuftragNr").istNull());
    EXPECT_TRUE(spalte("StationID").istNull());
    EXPECT_EQ(spalte("gesperrt").alsText(), QStringLiteral("0"));
    EXPECT_EQ(spalte("Niederlassung").alsGanzzahl(), 2);
    // The count already includes the new kit although the test did not rebuild the table: creating
    // a kit updates it.
    EXPECT_EQ(kitbestand(), 1);
    EXPECT_EQ(f->Label6->text(), QStringLiteral("1"));
}

TEST_F(Kombinationen, HöchsteNummerWirdNichtÜberschritten)
{
    // The next number would be 32768, one more than a signed 16-bit value can hold.
    kombi(ka, 32767);
    öffnen();
    kombiartikelZeigen();
    // The message waits for the user only once the transaction is closed.
    dialoge->beimAnzeigen = [](const platform::dialogs::Anzeige&) { EXPECT_FALSE(db().inTransaktion()); };
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die höchste Nummer einer Kombination (32767) ist vergeben!\n"
                                                         "Es kann keine weitere Kombination angelegt werden."));
    // The entry can be used but creates nothing: the table still holds the one kit afterwards.
    ASSERT_TRUE(menü(f->Kombi, f->KombiNeu));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Kombinationen")), 1);
}

// One long run in which each step builds on the one before: put in, put in twice, move over, write
// off, take out, delete the kit. The article count covers live items outside kits, so it goes from
// 1 to 0 and back to 1.
TEST_F(Kombinationen, TeileHineinUndHinausAbschreibenMitBestandNachJedemSchritt)
{
    const long k1 = kombi(ka, 1);
    const long k2 = kombi(ka, 2);
    const long e1 = einzelteil(a);
    // Already in kit 2, so it is not counted: of the two items just e1 is free.
    const long e2 = einzelteil(a, {{QStringLiteral("KombiID"), k2}});
    data::BestandstabelleAufbauen();
    EXPECT_EQ(bestand(a), 1);
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    // Putting an item in needs both choices, the item in List3 and the kit in List1; then the
    // button is enabled.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    EXPECT_EQ(f->Gitter1->zeilen(), 2);
    ASSERT_TRUE(f->Command23[4]->isEnabled());
    klick(f->Command23[4]);
    EXPECT_EQ(kombiVon(e1), k1);
    EXPECT_EQ(bestand(a), 0);
    // Two fixed rows plus the item, which stands in row 2 with its name and inventory number.
    ASSERT_EQ(f->Gitter1->zeilen(), 3);
    EXPECT_EQ(f->Gitter1->text(2, 0), QStringLiteral("Spot"));
    EXPECT_EQ(f->Gitter1->text(2, 1), QString::number(e1));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("Truss Nr 1"));

    // Into the kit it is in already.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel ist bereits der Kombination zugeordnet"));
    klick(f->Command23[4]);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);

    // The item of kit 2 moves over after the question.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e2)));
    // The first answer is no: the item has to stay in kit 2. The same question is then answered
    // with yes, and it moves.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Der Artikel ist bereits der Kombination\nTruss Nr 2 "
                                                           "zugeordnet!\nWollen Sie fortfahren?"));
    klick(f->Command23[4]);
    EXPECT_EQ(kombiVon(e2), k2);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Der Artikel ist bereits der Kombination\nTruss Nr 2 "
                                                         "zugeordnet!\nWollen Sie fortfahren?"));
    klick(f->Command23[4]);
    EXPECT_EQ(kombiVon(e2), k1);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    EXPECT_EQ(f->Gitter1->zeilen(), 4);

    // Written off in the kit: it stays listed, the article's count stays.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den Artikel mit der InventarNr ") +
                                               QString::number(e2) + QStringLiteral("\n wirklich aus dem Bestand nehmen ?"));
    klick(f->Command23[2]);
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Einzelteile WHERE InventarNr = ?"), {e2}).alsBool());
    // The item was in a kit and thus not counted, so writing it off takes nothing away from the 0.
    EXPECT_EQ(bestand(a), 0);
    EXPECT_TRUE(f->Check7->isChecked());
    EXPECT_EQ(f->Label19[0]->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->Command23[2]->isEnabled());
    // Choosing the other kit and coming back loads the grid again. The written-off item is still
    // in it, so it is kept in the kit and was not just left on screen.
    ASSERT_TRUE(kitKlicken(QStringLiteral("2")));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    EXPECT_EQ(f->Gitter1->zeilen(), 4);

    // Out of the kit: the empty row does nothing, an item row asks.
    zelleKlicken(f->Gitter1, 1, 0);
    EXPECT_FALSE(f->Command23[3]->isEnabled());
    zelleKlicken(f->Gitter1, 2, 0);
    ASSERT_TRUE(f->Command23[3]->isEnabled());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den Artikel Spot mit der InventarNr ") +
                                               QString::number(e1) +
                                               QStringLiteral("\n wirklich aus der Kombination entfernen? ?"));
    klick(f->Command23[3]);
    EXPECT_EQ(kombiVon(e1), 0);
    // e1 is live and free again and counts; e2 is written off and does not.
    EXPECT_EQ(bestand(a), 1);
    EXPECT_EQ(f->Gitter1->zeilen(), 3);
    EXPECT_FALSE(f->Command23[3]->isEnabled());

    // Deleting the kit frees its written-off item and lowers the kit count
    // (a live item chosen gives the window its width back).
    EXPECT_EQ(kitbestand(), 2);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Truss Nr.1 löschen?"));
    ASSERT_TRUE(menü(f->Kombi, f->KombiLöschen));
    // Releasing goes by the kit and not by the state of the item: e2 is written off and is still
    // set to 0.
    EXPECT_EQ(kombiVon(e2), 0);
    EXPECT_EQ(kitbestand(), 1);
    EXPECT_EQ(f->Label6->text(), QStringLiteral("1"));
    EXPECT_EQ(f->List1->count(), 1);
}

// A kit locked by another workstation can be clicked, but its contents are not shown and it can be
// neither filled, emptied nor deleted. Once the lock is gone it works again without reopening the
// window.
TEST_F(Kombinationen, EineAnderswoGehalteneKombination)
{
    const long k1 = kombi(ka, 1);
    const long k2 = kombi(ka, 2, false, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    const long e1 = einzelteil(a, {{QStringLiteral("KombiID"), k1}});
    einzelteil(a, {{QStringLiteral("KombiID"), k2}});
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    EXPECT_EQ(f->Gitter1->zeilen(), 3);
    EXPECT_TRUE(f->Command23[4]->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(kitKlicken(QStringLiteral("2")));
    EXPECT_EQ(f->StatusBar1->text(3), QStringLiteral("Kombination gesperrt"));
    // The kit does contain an item, yet the grid shows just its two fixed rows while the kit is
    // locked.
    EXPECT_EQ(f->Gitter1->zeilen(), 2);
    EXPECT_FALSE(f->Command23[3]->isEnabled());
    EXPECT_FALSE(f->Command23[4]->isEnabled());
    // Deleting it is refused.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Kombi, f->KombiLöschen));
    EXPECT_FALSE(wert(QStringLiteral("SELECT gelöscht FROM Kombinationen WHERE KombiID = ?"), {k2}).alsBool());
    // Held by the other workstation's own connection, free again after it lets go.
    alsZweiter([&] {
        db().ausführen(QStringLiteral("UPDATE Kombinationen SET gesperrt = '0' WHERE KombiID = ?"), {k2});
        return 0;
    });
    // Going through kit 1 makes the next click a new choice of kit 2, at which the lock is read
    // again.
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    ASSERT_TRUE(kitKlicken(QStringLiteral("2")));
    EXPECT_EQ(f->StatusBar1->text(3), QString());
    EXPECT_EQ(f->Gitter1->zeilen(), 3);
}

// The change of an item and the rebuild of the counts share one transaction. If the rebuild fails,
// the item must be back where it was, both when it is put in and when it is taken out.
TEST_F(Kombinationen, TeilUndBestandWerdenZusammenGespeichertOderGarNicht)
{
    const long k1 = kombi(ka, 1);
    const long drin = einzelteil(a, {{QStringLiteral("KombiID"), k1}});
    const long frei = einzelteil(a);
    data::BestandstabelleAufbauen();
    ASSERT_EQ(bestand(a), 1);
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(frei)));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    ASSERT_EQ(f->Gitter1->zeilen(), 3);

    // The rebuild of the counts fails: the item's change is taken back with
    // it, and the message comes once the transaction is closed.
    testumgebung::Rohzugriff(pfad(QStringLiteral("Daten.mdb"))).ausführen(QStringLiteral("DROP VIEW Bestand2"));
    // Starts as true, so the later check passes only if the message really appeared and the
    // transaction was closed by then.
    bool inTransaktion = true;
    dialoge->beimAnzeigen = [&](const platform::dialogs::Anzeige& anzeige) {
        // Looks just at the error message about the counts; the confirmation asked before an item
        // is taken out leaves the flag as it is.
        if (anzeige.text.endsWith(QStringLiteral("Bestandstabelle"))) inTransaktion = db().inTransaktion();
    };
    const QString fehler = QStringLiteral(" 3078\nBestandstabelle");
    dialoge->meldungBeantworten(Knopf::ok, fehler);
    klick(f->Command23[4]);
    EXPECT_FALSE(inTransaktion);
    EXPECT_EQ(kombiVon(frei), 0);
    EXPECT_EQ(bestand(a), 1);

    // The same for an item taken out of its kit.
    zelleKlicken(f->Gitter1, 2, 0);
    ASSERT_TRUE(f->Command23[3]->isEnabled());
    dialoge->meldungBeantworten(Knopf::ja);
    dialoge->meldungBeantworten(Knopf::ok, fehler);
    // Reset, because the first failure left it at false and would hide a missing second message.
    inTransaktion = true;
    klick(f->Command23[3]);
    EXPECT_FALSE(inTransaktion);
    EXPECT_EQ(kombiVon(drin), k1);
    EXPECT_EQ(bestand(a), 1);
}

// The kit chosen in the list is deleted by another workstation and its row
// taken by a new kit of another kit article: deleting the stale entry leaves
// that kit as it is.
TEST_F(Kombinationen, EineVeralteteKombinationTrifftNichtDieNeueInIhrerZeile)
{
    const long andere = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                                  {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Bühne")},
                                                   {QStringLiteral("ArtikelgruppenID"), g},
                                                   {QStringLiteral("gelöscht"), false},
                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long k1 = kombi(ka, 1);
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    alsZweiter([&] {
        // Same KombiID, but another kit article and number 3. The deletion in between is not
        // played, as the row is live again in the end anyway.
        return db().ausführen(QStringLiteral("UPDATE Kombinationen SET KombiArtikelID = ?, KombiNr = 3 WHERE KombiID = ?"),
                              {andere, k1});
    });
    // The question still names "Truss Nr.1", since the window shows what it loaded earlier. The
    // mismatch has to be found after the answer.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Truss Nr.1 löschen?"));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->Kombi, f->KombiLöschen));
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Die Kombination ist nicht mehr vorhanden.")))
        << dialoge->angezeigt().back().text.toStdString();
    // Joins three columns into one text to compare them at once. If andere were 5, the result
    // would be "5/3/0", with 0 for not deleted.
    EXPECT_EQ(wert(QStringLiteral("SELECT KombiArtikelID & '/' & KombiNr & '/' & gelöscht FROM Kombinationen WHERE KombiID = ?"),
                   {k1})
                  .alsText(),
              QStringLiteral("%1/3/0").arg(andere));
    // The list was loaded again after the refusal, and "Truss" has no kit left.
    EXPECT_EQ(f->List1->count(), 0);
}

// An item put into kit 1 or taken out of it while another workstation, right
// before the write, moves the item to kit 2 (or deletes kit 1): the item
// stays where the other workstation put it, and the message says why.
TEST_F(Kombinationen, TeilHineinUndHinausGegenDenAnderenArbeitsplatz)
{
    const long k1 = kombi(ka, 1);
    const long k2 = kombi(ka, 2);
    const long e1 = einzelteil(a);
    const long e2 = einzelteil(a, {{QStringLiteral("KombiID"), k1}});
    data::BestandstabelleAufbauen();
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    // Serves all three parts of the test. Each Dazwischen lives in its own block, so its step is
    // tied to that one click.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const auto inKit2 = [&](long teil) {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = ? WHERE InventarNr = ?"), {k2, teil});
    };

    // In: the free item went into kit 2 meanwhile.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] { inKit2(e1); });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel wurde inzwischen einer anderen Kombination zugeordnet.\n"
                                                             "FehlerNr:  3021"));
        klick(f->Command23[4]);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    // Kit 2, as the other workstation stored it. A write that checked just the inventory number
    // would have put the item into kit 1.
    EXPECT_EQ(kombiVon(e1), k2);

    // Out: the item of kit 1 went into kit 2 meanwhile.
    ASSERT_TRUE(kitKlicken(QStringLiteral("2")));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    ASSERT_EQ(f->Gitter1->text(2, 1), QString::number(e2));
    zelleKlicken(f->Gitter1, 2, 0);
    ASSERT_TRUE(f->Command23[3]->isEnabled());
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] { inKit2(e2); });
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wollen Sie den Artikel Spot mit der InventarNr ") + QString::number(e2) +
                                                   QStringLiteral("\n wirklich aus der Kombination entfernen? ?"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel gehört nicht mehr zu dieser Kombination.\nFehlerNr:  3021"));
        klick(f->Command23[3]);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(kombiVon(e2), k2);

    // In: kit 1 deleted meanwhile.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET KombiID = 0 WHERE InventarNr = ?"), {e1});
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    ASSERT_TRUE(kitKlicken(QStringLiteral("2")));
    ASSERT_TRUE(kitKlicken(QStringLiteral("1")));
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Kombinationen SET gelöscht = True WHERE KombiID = ?"), {k1});
        });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Kombination ist nicht mehr vorhanden.\nFehlerNr:  3021"));
        klick(f->Command23[4]);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    // The item stays free and is not bound to a kit that no longer exists.
    EXPECT_EQ(kombiVon(e1), 0);
}

// A new kit while another workstation deletes its kit article, or deletes it
// and gives its row to a new kit article: no kit is made for the row, the
// message says why, and the list shows what is there now.
struct NeueKombiFall {
    std::string name;
    const char* schritt;  // every ? is the kit article's id
};

// Adds one NeueKombiFall per run to the data and helpers of Kombinationen.
class NeueKombiDazwischen : public Kombinationen, public ::testing::WithParamInterface<NeueKombiFall> {};

TEST_P(NeueKombiDazwischen, NurFürDenGezeigtenKombiartikel)
{
    öffnen();
    artikelZeigen(g, a);
    kombiartikelZeigen();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // The step may hold several statements parted by semicolons. The split is a plain text
        // split, so a semicolon inside a quoted value would cut the statement in two.
        for (const QString& sql : QString::fromUtf8(GetParam().schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(ka)));
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden."));
    ASSERT_TRUE(menü(f->Kombi, f->KombiNeu));
    EXPECT_TRUE(dazwischen.ausgelöst());
    // No kit was stored for the row, neither for the deleted kit article nor for the one that now
    // has its id.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Kombinationen")), 0);
    EXPECT_EQ(kitbestand(), 0);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

// In the second case the row is live again under the same id, just with the name "Podest". Both
// cases expect the same message, so being live is not enough: it has to be the kit article that
// was shown.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, NeueKombiDazwischen,
    ::testing::Values(NeueKombiFall{"Geloescht", "UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ?"},
                      NeueKombiFall{"Geloescht und neu vergeben",
                                    "UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ?;"
                                    "UPDATE KombiArtikel SET gelöscht = False, KombiArtikelBezeichnung = 'Podest' "
                                    "WHERE KombiArtikelID = ?"}),
    testumgebung::NachName{});

} // namespace bestandtest
