// The loading-list editor from the order window's F8: its four views, the
// positions of this and of overlapping orders, a changed and a deleted
// dispatch row, the reduction guard of the position's own order, refused
// quantities, a sub-hire offer added to a position, another workstation's
// lock and change, and the rights.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>

#include <algorithm>

namespace ladelistentest {
namespace {

namespace ctl = platform::controls;
using auftragstest::klicken;

const QString kAnzahl = QStringLiteral("Geben Sie als Anzahl eine ganze Zahl von 0 bis 32767 ein!");

class Editor : public MitLadelistenEditor {
protected:
    // A position row of Grid4 or Grid5.
    QString posZeile(int anzahl, const QString& text, const QString& von, const QString& bis, long detaill, long auftragNr) const
    {
        return QStringList{nr(anzahl), text, von, bis, nr(detaill), nr(auftragNr)}.join(QLatin1Char('|'));
    }
    static QStringList einträge(const QComboBox* box)
    {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << ctl::textAus(box->itemText(i));
        return t;
    }
    // Chooses "Scheinwerfer" on the tab "Artikel" and then the position row of the grid.
    void scheinwerferPosition(ctl::Gitter* g, int zeile)
    {
        if (e->TabStrip1->currentIndex() != 0) tabKlicken(e->TabStrip1, 0);
        wählen(e->Combo1, QStringLiteral("Licht"));
        zeileKlicken(e->Grid1, 2);
        ASSERT_TRUE(e->Frame2->isVisible());
        zeileKlicken(g, zeile);
        ASSERT_TRUE(e->Frame5->isVisible());
    }
    static QStringList sortiert(QStringList z)
    {
        std::sort(z.begin(), z.end());
        return z;
    }
    void ok()
    {
        klicken(e->Command3);
        warten();
    }
    void neueAnzahl(const QString& text)
    {
        e->Text1->selectAll();
        tippen(e->Text1, text);
    }
};

// Order c's demand in the four views; a row of a view lists the positions
// holding the article: c's own, and the other orders' overlapping c's
// period, an enclosing one and one ending as c starts included, neither the
// cancelled nor the later one.
TEST_F(Editor, AnsichtenUndAuswahlDerPosition)
{
    // Another workstation's check rows in the shared scratch table never show here.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Überschneidung (Bedarf, Datum, ArtikelID, HerkunftID) VALUES (50, ?, ?, 1)"),
                        {tag(2022, 6, 2, 8), Wert(stativ)});
    // A second, identical row of the position: one line in the choice.
    ladeliste(c, lichtVorn, stativ, 1, 1, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Ladeliste für AuftragNr ") + QString::number(c));
    EXPECT_EQ(e->StatusBar1->text(2), QStringLiteral("Fehlbestand"));

    // Articles: none until a group is chosen.
    EXPECT_TRUE(e->Frame1[0]->isVisible());
    EXPECT_EQ(einträge(e->Combo1), QStringList{QStringLiteral("Licht")});
    EXPECT_EQ(e->Combo1->currentIndex(), -1);
    // The group choice asks for a group, the articles' refill after it for an article.
    EXPECT_EQ(e->Label4[0]->text(), QStringLiteral("Zum Ändern eines Eintrags wählen Sie einen Artikel aus der Tabelle!"));
    EXPECT_TRUE(zeilen(e->Grid1).isEmpty());
    wählen(e->Combo1, QStringLiteral("Licht"));
    const QString zeitraum = QStringLiteral("01.06.2022 08:00|03.06.2022 18:00");
    EXPECT_EQ(zeilen(e->Grid1), (QStringList{QStringLiteral(" 2|Scheinwerfer|") + nr(scheinwerfer) + QLatin1Char('|') + zeitraum,
                                             QStringLiteral(" 2|Stativ|") + nr(stativ) + QLatin1Char('|') + zeitraum}));

    tabKlicken(e->TabStrip1, 1);
    EXPECT_FALSE(e->Frame1[0]->isVisible());
    EXPECT_TRUE(e->Frame1[1]->isVisible());
    EXPECT_EQ(zeilen(e->Grid2), QStringList{QStringLiteral(" 1|Traversenkreuz|") + nr(kreuz) + QLatin1Char('|') + zeitraum});
    // Shortages: 3 in stock, 3 booked all along (c's 2, the enclosing 1),
    // one more from 10:00 to 14:00 and from 16:00 to 18:00.
    tabKlicken(e->TabStrip1, 2);
    EXPECT_TRUE(e->Frame1[2]->isVisible());
    EXPECT_EQ(zeilen(e->Grid3), (QStringList{QStringLiteral(" 1|Scheinwerfer|") + nr(scheinwerfer) + QStringLiteral("| 1|01.06.2022 10:00|01.06.22 14:00"),
                                             QStringLiteral(" 1|Scheinwerfer|") + nr(scheinwerfer) + QStringLiteral("| 1|01.06.2022 16:00|01.06.22 18:00")}));
    tabKlicken(e->TabStrip1, 3);
    EXPECT_EQ(zeilen(e->Grid7), QStringList{QStringLiteral(" 1|Nebelmaschine|") + nr(angebot) + QStringLiteral("|7|") + zeitraum});

    // The choice of position from the articles.
    tabKlicken(e->TabStrip1, 0);
    zeileKlicken(e->Grid1, 2);
    EXPECT_TRUE(e->Frame2->isVisible());
    EXPECT_FALSE(e->Datei->menuAction()->isEnabled());
    EXPECT_EQ(e->Label2->text(), QStringLiteral("Der Artikel \"Scheinwerfer\" ist in den aufgelisteten Auftragspositionen enthalten."));
    EXPECT_EQ(e->Label3->text(), QStringLiteral("Wählen Sie die Auftragsposition die Sie ändern wollen!"));
    EXPECT_EQ(e->GewählteArtikelID, scheinwerfer);
    EXPECT_EQ(e->GewählteHerkunftID, 1);
    EXPECT_EQ(zeilen(e->Grid4), QStringList{posZeile(2, QStringLiteral("Licht vorn"), QStringLiteral("01.06.2022 08:00"),
                                                     QStringLiteral("03.06.2022 18:00"), lichtVorn, c)});
    const QStringList parallele{
        posZeile(1, QStringLiteral("Vorlauf"), QStringLiteral("30.05.2022 08:00"), QStringLiteral("01.06.2022 08:00"), vorlauf, p4),
        posZeile(1, QStringLiteral("Lager"), QStringLiteral("31.05.2022 08:00"), QStringLiteral("04.06.2022 18:00"), lager, p2),
        posZeile(1, QStringLiteral("Bühne links"), QStringLiteral("01.06.2022 10:00"), QStringLiteral("01.06.2022 14:00"), links, p1),
        posZeile(1, QStringLiteral("Bühne rechts"), QStringLiteral("01.06.2022 16:00"), QStringLiteral("01.06.2022 18:00"), rechts, p1)};
    EXPECT_EQ(zeilen(e->Grid5), parallele);
    zeileKlicken(e->Grid1, 3);
    EXPECT_EQ(zeilen(e->Grid4), QStringList{posZeile(1, QStringLiteral("Licht vorn"), QStringLiteral("01.06.2022 08:00"),
                                                     QStringLiteral("03.06.2022 18:00"), lichtVorn, c)});
    EXPECT_TRUE(zeilen(e->Grid5).isEmpty());
    klicken(e->Command1);
    EXPECT_FALSE(e->Frame2->isVisible());
    EXPECT_TRUE(e->Datei->menuAction()->isEnabled());

    // From the shortages the kind comes from the row; kits and offers lead
    // to their own positions.
    tabKlicken(e->TabStrip1, 2);
    zeileKlicken(e->Grid3, 3);
    EXPECT_EQ(zeilen(e->Grid5), parallele);
    // The views stay usable beside the open choice: another row chooses anew.
    tabKlicken(e->TabStrip1, 1);
    zeileKlicken(e->Grid2, 2);
    EXPECT_EQ(e->GewählteHerkunftID, 2);
    EXPECT_EQ(zeilen(e->Grid4), QStringList{posZeile(1, QStringLiteral("Traversen"), QStringLiteral("01.06.2022 08:00"),
                                                     QStringLiteral("03.06.2022 18:00"), traversenPos, c)});
    EXPECT_TRUE(zeilen(e->Grid5).isEmpty());
    tabKlicken(e->TabStrip1, 3);
    zeileKlicken(e->Grid7, 2);
    EXPECT_EQ(e->GewählteHerkunftID, 7);
    EXPECT_EQ(zeilen(e->Grid4), QStringList{posZeile(1, QStringLiteral("Nebel"), QStringLiteral("01.06.2022 08:00"),
                                                     QStringLiteral("03.06.2022 18:00"), nebelPos, c)});
    // The header does nothing but empty the choice.
    zeileKlicken(e->Grid7, 0);
    EXPECT_TRUE(zeilen(e->Grid4).isEmpty());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// A new quantity changes the chosen row; 0 deletes it and no other row of
// the position; each "OK" checks the availability again and refreshes the views.
TEST_F(Editor, MengeÄndernUndZeileLöschen)
{
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    EXPECT_EQ(e->Label7->text(), nr(c));
    EXPECT_EQ(e->Label8->text(), QStringLiteral("Licht vorn"));
    EXPECT_EQ(e->Label11->text(), QStringLiteral("Anzahl Scheinwerfer bisher"));
    EXPECT_EQ(e->Label12->text(), QStringLiteral(" 2"));
    EXPECT_EQ(e->Text1->text(), QStringLiteral(" 2"));
    EXPECT_EQ(e->Text2->text(), QStringLiteral("0"));
    neueAnzahl(QStringLiteral("3"));
    ok();
    const QString lv = QString::number(lichtVorn);
    EXPECT_EQ(versandzeilen(c), sortiert({lv + ":1:" + QString::number(scheinwerfer) + ":3", lv + ":1:" + QString::number(stativ) + ":1",
                                             QString::number(nebelPos) + ":7:" + QString::number(angebot) + ":1",
                                             QString::number(traversenPos) + ":2:" + QString::number(kreuz) + ":1"}));
    EXPECT_FALSE(e->Frame5->isVisible());
    EXPECT_FALSE(e->Frame2->isVisible());
    EXPECT_TRUE(e->Datei->menuAction()->isEnabled());
    EXPECT_EQ(e->StatusBar1->text(2), QStringLiteral("Fehlbestand"));
    EXPECT_EQ(e->Combo1->currentIndex(), -1);

    // Return presses "OK": 0 deletes the row; the shortage is gone.
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    EXPECT_EQ(e->Label12->text(), QStringLiteral(" 3"));
    neueAnzahl(QStringLiteral("0"));
    taste(e->Text1, Qt::Key_Return);
    EXPECT_EQ(versandzeilen(c), sortiert({lv + ":1:" + QString::number(stativ) + ":1",
                                             QString::number(nebelPos) + ":7:" + QString::number(angebot) + ":1",
                                             QString::number(traversenPos) + ":2:" + QString::number(kreuz) + ":1"}));
    EXPECT_EQ(e->StatusBar1->text(2), QStringLiteral("Bestand: OK"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Bestand: OK"));
    tabKlicken(e->TabStrip1, 2);
    EXPECT_TRUE(zeilen(e->Grid3).isEmpty());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// The guard tests the order of the chosen position: what the current order
// has issued does not hold back a parallel order's row, and a parallel
// order's row cannot go below what that order has issued.
TEST_F(Editor, ReduzierungGegenDenAuftragDerPosition)
{
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Anzahl = 5, Ausgegeben = True WHERE AuftragID = ?"), {Wert(p2)});
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = True WHERE AuftragID = ?"), {Wert(c)});
    for (auto [auftragNr, anzahl] : {std::pair{p2, 3}, {c, 2}})
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)}, {QStringLiteral("ArtikelID"), Wert(scheinwerfer)},
                                                   {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                                   {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());

    // p1's "Bühne links" (row 4 of the parallel orders) goes, though c has issued 2.
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid5, 4));
    EXPECT_EQ(e->Label7->text(), nr(p1));
    neueAnzahl(QStringLiteral("0"));
    ok();
    EXPECT_EQ(versandzeilen(p1), QStringList{QString::number(rechts) + ":1:" + QString::number(scheinwerfer) + ":1"});

    // p2's 5, of which p2 has issued 3: 2 is refused, 3 is taken.
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid5, 3));
    EXPECT_EQ(e->Label8->text(), QStringLiteral("Lager"));
    EXPECT_EQ(e->Label12->text(), QStringLiteral(" 5"));
    neueAnzahl(QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Von dem Artikel sind bereits  3 Stück ausgegeben!\rDie Reduzierung der "
                                                          "Anzahl unter die ausgegebene Menge ist nicht zulässig!"));
    ok();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(versandzeilen(p2), QStringList{QString::number(lager) + ":1:" + QString::number(scheinwerfer) + ":5"});
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid5, 3));
    neueAnzahl(QStringLiteral("3"));
    // What is added goes into the position's own order too: 1 of the own "Nebelmaschine".
    wählen(e->Combo2, QStringLiteral("Effekte"));
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    zeileKlicken(e->Grid6, 2);
    tippen(e->Text2, QStringLiteral("1"));
    ok();
    EXPECT_EQ(versandzeilen(p2), sortiert({QString::number(lager) + ":1:" + QString::number(scheinwerfer) + ":3",
                                           QString::number(lager) + ":1:" + QString::number(nebel) + ":1"}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE ArtikelID = ? AND HerkunftID = 1"), {Wert(nebel)}), 1);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}

// What is no whole number from 0 to 32767 is refused in either box, and no row changes.
TEST_F(Editor, KeineGanzeZahlÄndertNichts)
{
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    wählen(e->Combo2, QStringLiteral("Effekte"));
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    zeileKlicken(e->Grid6, 3);
    const QStringList vorher = versandzeilen(c);
    const double kosten = wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble();
    // The text, and whether it goes into the new quantity (else into the quantity to add).
    const std::pair<const char*, bool> fälle[] = {{"abc", true}, {"-1", true}, {"2,5", true}, {"40000", true}, {"", true},
                                                  {"x", false}, {"-4", false}, {"1e2", false}};
    for (auto [text, inMenge] : fälle) {
        if (inMenge) {
            e->Text1->clear();
            tippen(e->Text1, QString::fromUtf8(text));
        } else {
            neueAnzahl(QStringLiteral("0"));
            e->Text2->clear();
            tippen(e->Text2, QString::fromUtf8(text));
        }
        dialoge->meldungBeantworten(Knopf::ok, kAnzahl);
        ok();
        EXPECT_TRUE(e->Frame5->isVisible()) << text;
        EXPECT_EQ(QApplication::focusWidget(), inMenge ? e->Text1 : e->Text2) << text;
        EXPECT_EQ(versandzeilen(c), vorher) << text;
        e->Text2->setText(QStringLiteral("0"));
    }
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(), kosten);
    // "Abbrechen" leaves it all as it was.
    klicken(e->Command2);
    EXPECT_FALSE(e->Frame5->isVisible());
    EXPECT_FALSE(e->Frame2->isVisible());
    EXPECT_EQ(versandzeilen(c), vorher);
}

// The add section offers an article's own stock, its kits and its offers;
// an offer of 12,50 added 4 times raises the position's cost by 50.00 and
// adds a dispatch row of kind 7 with the position's period; the quantity
// of the chosen row is kept.
TEST_F(Editor, AngebotViermalHinzufügen)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto zurück = qScopeGuard([&] { QLocale::setDefault(vorher); });
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    EXPECT_TRUE(e->Frame7[0]->isVisible());
    EXPECT_EQ(e->ZusatzHerkunftID, 1);
    EXPECT_EQ(einträge(e->Combo2), (QStringList{QStringLiteral("Effekte"), QStringLiteral("Licht"), QStringLiteral("Traversen")}));

    // An article whose items all belong to a kit: only the kit.
    wählen(e->Combo2, QStringLiteral("Traversen"));
    EXPECT_EQ(einträge(e->Combo3), QStringList{QStringLiteral("Traverse 2m")});
    wählen(e->Combo3, QStringLiteral("Traverse 2m"));
    EXPECT_EQ(zeilen(e->Grid6), QStringList{QStringLiteral("Traversenkreuz|0,00|") + nr(kreuz) + QStringLiteral("| 2")});
    // Another group empties the table.
    wählen(e->Combo2, QStringLiteral("Effekte"));
    EXPECT_TRUE(zeilen(e->Grid6).isEmpty());
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    EXPECT_EQ(zeilen(e->Grid6), (QStringList{QStringLiteral("Nebelmaschine|0,00|") + nr(nebel) + QStringLiteral("| 1"),
                                             QStringLiteral("Nebelmaschine von Verleih Nord|12,50|") + nr(angebot) + QStringLiteral("| 7")}));
    // Browsing the other tabs keeps the chosen row's kind.
    tabKlicken(e->TabStrip3, 2);
    EXPECT_EQ(e->ZusatzHerkunftID, 3);
    EXPECT_TRUE(e->Frame7[2]->isVisible());
    EXPECT_EQ(einträge(e->Combo5), QStringList{QStringLiteral("Beschallung")});
    EXPECT_TRUE(zeilen(e->Grid6).isEmpty());
    tabKlicken(e->TabStrip3, 0);
    EXPECT_EQ(e->GewählteHerkunftID, 1);
    EXPECT_EQ(zeilen(e->Grid6).size(), 2);

    EXPECT_FALSE(e->Text2->isEnabled());
    zeileKlicken(e->Grid6, 3);
    EXPECT_TRUE(e->Text2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), e->Text2);
    tippen(e->Text2, QStringLiteral("4"));
    ok();
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(), 150.0);
    const QString lv = QString::number(lichtVorn);
    EXPECT_EQ(versandzeilen(c), sortiert({lv + ":1:" + QString::number(scheinwerfer) + ":2", lv + ":1:" + QString::number(stativ) + ":1",
                                             lv + ":7:" + QString::number(angebot) + ":4",
                                             QString::number(nebelPos) + ":7:" + QString::number(angebot) + ":1",
                                             QString::number(traversenPos) + ":2:" + QString::number(kreuz) + ":1"}));
    auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum, Ausgegeben, abgesagt FROM Ladeliste "
                                                 "WHERE DetaillID = ? AND HerkunftID = 7"),
                                  {Wert(lichtVorn)});
    EXPECT_EQ(rs.feld(0).alsDatumZeit(), QDateTime(QDate(2022, 6, 1), QTime(8, 0)));
    EXPECT_EQ(rs.feld(1).alsDatumZeit(), QDateTime(QDate(2022, 6, 3), QTime(18, 0)));
    EXPECT_FALSE(rs.feld(2).alsBool());
    EXPECT_FALSE(rs.feld(3).alsBool());
    rs.schließen();
    EXPECT_EQ(e->GewählteArtikelID, angebot);
    EXPECT_EQ(e->GewählteHerkunftID, 7);

    // Added again, the row grows; a quantity without a chosen line is refused.
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    wählen(e->Combo2, QStringLiteral("Effekte"));
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    e->Text2->setText(QStringLiteral("1"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Wählen Sie in der Tabelle, was hinzugefügt werden soll!"));
    ok();
    zeileKlicken(e->Grid6, 3);
    e->Text2->setText(QStringLiteral("2"));
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Ladeliste WHERE DetaillID = ? AND HerkunftID = 7"), {Wert(lichtVorn)}), 6);
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(), 175.0);

    // Beyond 16 bits together: told after the rollback, nothing is stored.
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Anzahl = 32766 WHERE DetaillID = ? AND HerkunftID = 7"), {Wert(lichtVorn)});
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    wählen(e->Combo2, QStringLiteral("Effekte"));
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    zeileKlicken(e->Grid6, 3);
    e->Text2->setText(QStringLiteral("2"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!"));
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Ladeliste WHERE DetaillID = ? AND HerkunftID = 7"), {Wert(lichtVorn)}), 32766);
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(), 175.0);
    EXPECT_EQ(QApplication::focusWidget(), e->Text2);
}

// A parallel order that another workstation holds is not written; a row
// that another workstation changed meanwhile is reported, and nothing of
// that "OK" is stored.
TEST_F(Editor, SperreUndÄnderungEinesAnderenArbeitsplatzes)
{
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {Wert(p1)});
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid5, 4));
    neueAnzahl(QStringLiteral("0"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    ok();
    EXPECT_TRUE(e->Frame5->isVisible());
    EXPECT_EQ(versandzeilen(p1).size(), 2);
    klicken(e->Command2);

    // c's row, changed to 4 by PLATZ2 after it was chosen; the addition of
    // the same "OK" is not stored either.
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    andererArbeitsplatz(QStringLiteral("UPDATE Ladeliste SET Anzahl = 4 WHERE AuftragID = ? AND HerkunftID = 1 AND ArtikelID = ?"), {Wert(c), Wert(scheinwerfer)});
    neueAnzahl(QStringLiteral("1"));
    wählen(e->Combo2, QStringLiteral("Effekte"));
    wählen(e->Combo3, QStringLiteral("Nebelmaschine"));
    zeileKlicken(e->Grid6, 3);
    tippen(e->Text2, QStringLiteral("4"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Zeile der Ladeliste wurde inzwischen an einem anderen Arbeitsplatz "
                                                          "geändert oder gelöscht.\rEs wurde nichts gespeichert."));
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Ladeliste WHERE AuftragID = ? AND HerkunftID = 1 AND ArtikelID = ?"), {Wert(c), Wert(scheinwerfer)}), 4);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND HerkunftID = 7"), {Wert(lichtVorn)}), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(lichtVorn)}).alsDouble(), 100.0);
    EXPECT_FALSE(e->Frame5->isVisible());
}

// The window opens with the right to read the loading list, whoever opens
// it; "OK" writes only with the right to change it. It keeps its place.
TEST_F(Editor, RechteLesenUndÄndern)
{
    rechte(3);
    öffnen();
    f->auftragÖffnen(c);
    warten();
    // No right at all: neither the order window nor any other opener gets it.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    QTest::keyClick(f->VTitel, Qt::Key_F8);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("LadelisteBearbeiten")));
    EXPECT_TRUE(f->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    EXPECT_EQ(ctl::fenster(QStringLiteral("LadelisteBearbeiten")), nullptr);

    // Reading only: the views and the panels, but "OK" refuses.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Ladelistebearbeiten = 1"));
    platform::settings::speichern(QStringLiteral("Positionen"), QStringLiteral("LadelisteBearbeitenLeft"), QStringLiteral("1500"));
    platform::settings::speichern(QStringLiteral("Positionen"), QStringLiteral("LadelisteBearbeitenTop"), QStringLiteral("750"));
    ASSERT_NO_FATAL_FAILURE(editorÖffnen());
    // At the height it was left at; as wide as the room beside the main
    // menu strip, it stands at the left edge, so that the strip stays free.
    EXPECT_EQ(ctl::fenstergeometrie(e).topLeft(), QPointF(0, 750));
    ASSERT_NO_FATAL_FAILURE(scheinwerferPosition(e->Grid4, 2));
    neueAnzahl(QStringLiteral("0"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Ladeliste WHERE AuftragID = ? AND HerkunftID = 1 AND ArtikelID = ?"), {Wert(c), Wert(scheinwerfer)}), 2);
    EXPECT_TRUE(e->Frame5->isVisible());

    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Ladelistebearbeiten = 3"));
    ok();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ? AND HerkunftID = 1 AND ArtikelID = ?"), {Wert(c), Wert(scheinwerfer)}), 0);
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);

    // "Zur Auftragserfassung" (F8) goes back to the order window and unloads the editor.
    QTest::keyClick(e->TabStrip1, Qt::Key_F8);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("LadelisteBearbeiten")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LadelisteBearbeitenLeft")), QStringLiteral("0"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("LadelisteBearbeitenTop")), QStringLiteral("750"));
}

} // namespace
} // namespace ladelistentest
