// The price-list selection window: its tree, the clicks on its nodes, and the
// rows it completes, also from two workstations.
#include "listen.h"

#include "stock/preise/preise.h"
#include "stock/preise/intern.h"
#include "support/datenbank.h"

#include <QTreeWidget>

namespace bestandtest {

// Drives the price-list selection window with real mouse clicks and compares each node's picture
// with the row stored for it. anlegen() has to run before preiseÖffnen(), because opening the
// window adds the missing selection rows for whatever the tables then hold. klicken() changes a
// state, bild() reads it from the tree and gespeichert() from the database, so a change that
// reaches only one of the two fails. The later tests run the row completion from a second
// workstation and with its tables dropped.
class Preiswahl : public MitListen {
protected:
    stock::Preise* w = nullptr;
    long audio = 0, pult = 0, kabel = 0, kombi = 0, system = 0;
    void anlegen()
    {
        audio = gruppe(QStringLiteral("Audio"));
        pult = artikel(audio, QStringLiteral("Mischpult"));
        kabel = artikel(audio, QStringLiteral("Kabel"));
        // This article is marked deleted, so it must get neither a node nor a row. The expected
        // count of 4 is the two live articles, the kit article and the system.
        artikel(audio, QStringLiteral("Alt"), {{QStringLiteral("gelöscht"), -1}});
        kombi = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                           {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Tonanlage")},
                                            {QStringLiteral("ArtikelgruppenID"), audio}, {QStringLiteral("gelöscht"), false}}));
        system = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("PA")},
                                                                         {QStringLiteral("gelöscht"), false}}));
    }
    void preiseÖffnen()
    {
        // The pointer is fetched again on each opening. Leaving the window through its menu
        // unloads it, so a w or a node from an earlier opening must not be used afterwards.
        w = static_cast<stock::Preise*>(platform::controls::fenster(QStringLiteral("Preise")));
        ASSERT_NE(w, nullptr);
        platform::controls::zeigen(w);
        warten();
    }
    void klicken(const QString& schlüssel)
    {
        QTreeWidgetItem* k = w->knoten(schlüssel);
        ASSERT_NE(k, nullptr) << schlüssel.toStdString();
        // An item below a collapsed parent has no visible rectangle, and the click would miss it.
        // Articles sit two levels down, root then group, so both are expanded.
        if (k->parent()) k->parent()->setExpanded(true);
        if (k->parent() && k->parent()->parent()) k->parent()->parent()->setExpanded(true);
        w->TreeView1->scrollToItem(k);
        warten();
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the tree itself. The rectangle is read only after scrolling and waiting, when the
        // item has its final place.
        QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, w->TreeView1->visualItemRect(k).center());
        warten();
    }
    QString bild(const QString& schlüssel) { return stock::Preise::bild(w->knoten(schlüssel)); }
    // The article's ID alone does not identify a row: HerkunftID tells the table it comes from, 1
    // for an article and 2 for a kit article.
    Wert gespeichert(int art, long id)
    {
        return wert(QStringLiteral("SELECT drucken FROM Preislistendruck WHERE HerkunftID = ? AND ArtikelID = ?"), {art, id});
    }
    long zeilen() { return anzahl(QStringLiteral("SELECT Count(*) FROM Preislistendruck")); }
    // Counts the pairs that occur more than once, not the surplus rows: three rows for one pair
    // give 1. Article 1 and kit article 1 are different pairs and do not count.
    long doppelte()
    {
        return anzahl(QStringLiteral("SELECT Count(*) FROM (SELECT ArtikelID, HerkunftID FROM Preislistendruck "
                                     "GROUP BY ArtikelID, HerkunftID HAVING Count(*) > 1)"));
    }
};

TEST_F(Preiswahl, BaumMitNeuenZeilenUndKlicks)
{
    anlegen();
    preiseÖffnen();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preisliste erstellen"));
    // Node keys are a letter, a space and the ID, and case matters: "A 1" is a group, "a 1" an
    // article. The root clicked further down has the bare key "C".
    const QString a = QStringLiteral("A ") + QString::number(audio);
    const QString p = QStringLiteral("a ") + QString::number(pult);
    const QString k = QStringLiteral("a ") + QString::number(kabel);
    const QString b = QStringLiteral("b ") + QString::number(kombi);
    const QString c = QStringLiteral("c ") + QString::number(system);

    // Roots, the group with its live articles by name, kit article and system, all to print.
    ASSERT_EQ(w->TreeView1->topLevelItemCount(), 3);
    QStringList wurzeln;
    for (int i = 0; i < 3; ++i) wurzeln << w->TreeView1->topLevelItem(i)->text(0);
    EXPECT_EQ(wurzeln, (QStringList{QStringLiteral("Artikel"), QStringLiteral("Kombinationsartikel"), QStringLiteral("Systeme")}));
    QTreeWidgetItem* g = w->knoten(a);
    ASSERT_NE(g, nullptr);
    // Two children, because the deleted article is left out. Kabel comes first although Mischpult
    // was inserted before it, which shows the order by name.
    ASSERT_EQ(g->childCount(), 2);
    EXPECT_EQ(g->child(0)->text(0), QStringLiteral("Kabel"));
    EXPECT_EQ(g->child(1)->text(0), QStringLiteral("Mischpult"));
    for (const QString& s : {a, p, k, b, c}) EXPECT_EQ(bild(s), QStringLiteral("drucken")) << s.toStdString();
    EXPECT_FALSE(g->isExpanded());
    EXPECT_EQ(zeilen(), 4);  // the deleted article gets none
    EXPECT_TRUE(gespeichert(2, kombi).alsBool());

    // An article flips, and back; the kit article alone.
    klicken(p);
    EXPECT_EQ(bild(p), QStringLiteral("nichtdrucken"));
    EXPECT_FALSE(gespeichert(1, pult).alsBool());
    klicken(p);
    EXPECT_EQ(bild(p), QStringLiteral("drucken"));
    EXPECT_TRUE(gespeichert(1, pult).alsBool());
    klicken(b);
    EXPECT_EQ(bild(b), QStringLiteral("nichtdrucken"));
    EXPECT_FALSE(gespeichert(2, kombi).alsBool());
    EXPECT_EQ(bild(c), QStringLiteral("drucken"));

    // The group hands its new state to every article, whatever each showed, and keeps its own.
    klicken(k);
    // Before this click the cable is off and the mixer on. The group goes from on to off and both
    // articles end up off; if it flipped each one instead, the cable would come back on.
    klicken(a);
    for (const QString& s : {a, p, k}) EXPECT_EQ(bild(s), QStringLiteral("nichtdrucken")) << s.toStdString();
    EXPECT_FALSE(gespeichert(1, pult).alsBool());
    EXPECT_FALSE(gespeichert(1, kabel).alsBool());
    // The group's own state is kept in Gruppendrucken, whose ArtikelID column holds the group's
    // ID.
    EXPECT_FALSE(wert(QStringLiteral("SELECT drucken FROM Gruppendrucken WHERE ArtikelID = ?"), {audio}).alsBool());

    // A root click changes nothing.
    const QStringList vorher = testumgebung::zeilen(db(), {QStringLiteral("SELECT * FROM Preislistendruck"),
                                                           QStringLiteral("SELECT * FROM Gruppendrucken")});
    klicken(QStringLiteral("C"));
    EXPECT_EQ(bild(c), QStringLiteral("drucken"));
    EXPECT_EQ(testumgebung::zeilen(db(), {QStringLiteral("SELECT * FROM Preislistendruck"),
                                          QStringLiteral("SELECT * FROM Gruppendrucken")}),
              vorher);

    // Back to the stock window and in again: the tree shows what is stored,
    // a new article comes with its row to print.
    const long neu = artikel(audio, QStringLiteral("Verstärker"));
    // The new article was inserted while the window was open, so it has no row yet. Only the next
    // opening completes it.
    w->DateiBestandserfassung->trigger();
    warten();
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Preise")));
    ASSERT_TRUE(platform::controls::istGeladen(QStringLiteral("Bestandserfassung")));
    preiseÖffnen();
    EXPECT_EQ(bild(a), QStringLiteral("nichtdrucken"));
    EXPECT_EQ(bild(p), QStringLiteral("nichtdrucken"));
    // A new row starts as to print even though its group is stored as not to print.
    EXPECT_EQ(bild(QStringLiteral("a ") + QString::number(neu)), QStringLiteral("drucken"));
    EXPECT_TRUE(gespeichert(1, neu).alsBool());
    EXPECT_EQ(doppelte(), 0);
}

TEST_F(Preiswahl, ZweiArbeitsplätzeErgänzenJedeZeileEinmal)
{
    anlegen();
    // The other workstation completes the rows first; then this one.
    alsZweiter([] { stock::PreislistenzeilenErgänzen(); });
    // The four rows come from the other workstation's run. Opening the window here and the further
    // run after it must find them and add none.
    EXPECT_EQ(zeilen(), 4);
    preiseÖffnen();
    alsZweiter([] { stock::PreislistenzeilenErgänzen(); });
    EXPECT_EQ(zeilen(), 4);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Gruppendrucken WHERE ArtikelID = ?"), {audio}), 1);
    EXPECT_EQ(doppelte(), 0);

    // While one holds its transaction, the other's completion waits for it and adds nothing twice.
    const long neu = artikel(audio, QStringLiteral("Verstärker"));
    // The row for the new article stays uncommitted while the other workstation tries to complete
    // the same article.
    db().beginnen();
    db().ausführen(QStringLiteral("INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken) VALUES (?, 1, True)"), {neu});
    bool gewartet = false;
    alsZweiter([&] {
        // The wait has to be limited, since the commit comes only after this call has returned.
        // The completion therefore ends with an error instead of waiting for it.
        db().setzeWartezeit(50);
        try {
            stock::PreislistenzeilenErgänzen();
        } catch (const platform::db::DbFehler& f) {
            // Only the locked-record error counts as having waited. Another error number, or no
            // error at all, leaves gewartet false and fails the test.
            gewartet = f.nummer() == platform::db::fehlernummer::DatensatzGesperrt;
        }
    });
    db().bestätigen();
    EXPECT_TRUE(gewartet);
    alsZweiter([] { stock::PreislistenzeilenErgänzen(); });
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Preislistendruck WHERE ArtikelID = ? AND HerkunftID = 1"), {neu}), 1);
}

TEST_F(Preiswahl, FehlendeTabellenWerdenAngelegt)
{
    anlegen();
    for (const QStringList& fehlend : {QStringList{QStringLiteral("Preislistendruck"), QStringLiteral("Gruppendrucken")},
                                       QStringList{QStringLiteral("Gruppendrucken")}}) {
        SCOPED_TRACE(fehlend.join(QLatin1Char(' ')).toStdString());
        // In the second round only Gruppendrucken is dropped, while Preislistendruck still holds
        // the rows of the first. Creating the one table must not double the rows in the other.
        for (const QString& t : fehlend) db().tabelleLöschen(t);
        preiseÖffnen();
        EXPECT_TRUE(db().tabelleExistiert(QStringLiteral("Preislistendruck")));
        EXPECT_TRUE(db().tabelleExistiert(QStringLiteral("Gruppendrucken")));
        EXPECT_EQ(bild(QStringLiteral("A ") + QString::number(audio)), QStringLiteral("drucken"));
        EXPECT_EQ(bild(QStringLiteral("c ") + QString::number(system)), QStringLiteral("drucken"));
        EXPECT_EQ(doppelte(), 0);
        w->DateiSchaltzentrale->trigger();
        warten();
        EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Preise")));
    }
}

} // namespace bestandtest
