// Taking counted material back: the count frame with its cap, the movement
// of what the rows took, sub-hired stock freed and split, rows that ignore a
// click, the pick frame of an article with barcode duty, and "Alles zurück".
#include "umgebung.h"
#include "support/faelle.h"

#include "platform/controls/gitter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace eingangstest {
namespace {

class Menge : public MitWareneingang {
protected:
    // A click on the article row of Grid3 whose name begins with `name`.
    void zeileKlicken(const QString& name)
    {
        for (int r = 2; r < w->Grid3->zeilen(); ++r)
            if (w->Grid3->text(r, 1).startsWith(name) && !w->Grid3->text(r, 2).isEmpty()) {
                zelleKlicken(w->Grid3, r, 1);
                return;
            }
        ADD_FAILURE() << "keine Zeile " << name.toStdString();
    }
    void zählen(const QString& name, const QString& anzahl)
    {
        zeileKlicken(name);
        ASSERT_TRUE(w->Frame1->isVisible());
        tippen(w->Text2, anzahl);  // the preset is selected: typing replaces it
        taste(w->Text2, Qt::Key_Return);
    }
    QString zugemietet()
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, Anzahl FROM ZugemBestand ORDER BY ID"));
        QStringList z;
        for (; !rs.eof(); rs.nächsterDatensatz()) z << QStringLiteral("%1:%2").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl());
        return z.join(QLatin1Char(' '));
    }
};

struct Zählfall {
    const char* name;
    std::vector<int> zeilen;   // issued rows of the article
    const char* gezählt;
    std::vector<int> zurück;   // Anzahlzurück of each row afterwards
    int bewegung;              // the movement logged
    const char* draußen;       // Grid3's quantity afterwards ("" when none is left)
};

void PrintTo(const Zählfall& f, std::ostream* os) { *os << f.name; }

class Zählen : public Menge, public ::testing::WithParamInterface<Zählfall> {};

TEST_P(Zählen, DieZeilenNehmenWasDraussenIst)
{
    const Zählfall& fall = GetParam();
    QList<long long> rows;
    for (int a : fall.zeilen) rows << ausgeben(kabel, 1, a);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zeileKlicken(QStringLiteral("Kabel"));
    ASSERT_TRUE(w->Frame1->isVisible());
    int summe = 0;
    for (int a : fall.zeilen) summe += a;
    EXPECT_EQ(w->Text2->text(), QString::number(summe));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("Kabel"));
    EXPECT_FALSE(w->Text1->isEnabled());
    tippen(w->Text2, QString::fromUtf8(fall.gezählt));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(kommission(rows[i]), QStringLiteral("%1|%2|%3|0|0").arg(fall.zeilen[i]).arg(fall.zurück[i]).arg(person)) << i;
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|%2|0").arg(kabel).arg(fall.bewegung)});
    EXPECT_EQ(w->Grid3->zeilen() > 3 ? w->Grid3->text(3, 0) : QString(), QString::fromUtf8(fall.draußen));
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" %1").arg(fall.bewegung));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

INSTANTIATE_TEST_SUITE_P(Fälle, Zählen,
                         ::testing::Values(Zählfall{"VierVonZehn", {10}, "4", {4}, 4, " 6"},
                                           Zählfall{"SechsUeberZweiZeilen", {3, 5}, "6", {3, 3}, 6, " 2"},
                                           Zählfall{"ZwoelfVonZehn", {10}, "12", {10}, 10, ""}),
                         testumgebung::NachName());

TEST_F(Menge, ZweiZaehlungenErhoehenDieEineBewegungUndUnsinnWirdAbgelehnt)
{
    const long long r = ausgeben(kabel, 1, 10);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zählen(QStringLiteral("Kabel"), QStringLiteral("3"));
    zählen(QStringLiteral("Kabel"), QStringLiteral("2"));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|5|0").arg(kabel)});
    for (const char* text : {"0", "40000"}) {
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(text) == QStringLiteral("0") ? QStringLiteral("Anzahl = 0 macht keinen Sinn!")
                                                                                             : QStringLiteral("Die Anzahl ist zu groß!"));
        zählen(QStringLiteral("Kabel"), QString::fromUtf8(text));
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(w->Text1->isEnabled());
    }
    EXPECT_EQ(kommission(r), QStringLiteral("10|5|%1|0|0").arg(person));
    EXPECT_TRUE(dialoge.prüfen());
}

// Another workstation took 4 back while the count frame showed 10: the count
// of 10 takes the 6 still out and logs 6.
TEST_F(Menge, EineZaehlungNimmtWasInzwischenNochDraussenIst)
{
    const long long r = ausgeben(kabel, 1, 10);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zeileKlicken(QStringLiteral("Kabel"));
    ASSERT_EQ(w->Text2->text(), QStringLiteral("10"));
    andererArbeitsplatz(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 4 WHERE rowid = ?"), {Wert(r)});
    taste(w->Text2, Qt::Key_Return);
    EXPECT_EQ(kommission(r), QStringLiteral("10|10|%1|0|0").arg(person));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|6|0").arg(kabel)});
    EXPECT_EQ(w->Grid1->text(3, 0), QStringLiteral(" 10"));
}

TEST_F(Menge, ZugemietetesWirdFreiSobaldEsZurueckIst)
{
    const long lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                                 {QStringLiteral("Lieferant"), true},
                                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    for (int anzahl : {4, 6})
        einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), Wert(n)}, {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                  {QStringLiteral("ArtikelID"), Wert(scheinwerfer)}, {QStringLiteral("HerkunftID"), 1},
                                                  {QStringLiteral("Anzahl"), anzahl}, {QStringLiteral("PersonalID"), Wert(person)},
                                                  {QStringLiteral("gelöscht"), false}});
    ausgeben(scheinwerfer, 1, 10, 0, lieferant);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_EQ(w->Grid3->text(3, 1), QStringLiteral("Scheinwerfer von Verleih Süd"));
    // Sub-hired material comes back by count although the article needs barcodes.
    zählen(QStringLiteral("Scheinwerfer"), QStringLiteral("7"));
    // 3 are still out: the row of 4 is free, the row of 6 split into 3 out and 3 free.
    EXPECT_EQ(zugemietet(), QStringLiteral("0:4 %1:3 0:3").arg(n));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|%2|7|0").arg(scheinwerfer).arg(lieferant)});
    zählen(QStringLiteral("Scheinwerfer"), QStringLiteral("3"));
    EXPECT_EQ(zugemietet(), QStringLiteral("0:4 0:3 0:3"));
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|%2|10|0").arg(scheinwerfer).arg(lieferant)});
}

// A click on a sold line opens no count and says why; a group line does nothing.
TEST_F(Menge, VerkaufteMietgeraeteUndGruppenzeilenIgnorierenDenKlick)
{
    ausgeben(kabel, 24, 2);
    // Sold items stand beside what is still out.
    ausgeben(scheinwerfer, 1, 1, teil[0]);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_EQ(zeilen(w->Grid3).size(), 3);
    ASSERT_EQ(w->Grid3->text(3, 3), QStringLiteral(" 24"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Material wurde verkauft und wird hier nicht zurückgebucht!\r"
                                                          "Unverbrauchtes nimmt die Materialausgabe zurück."));
    zelleKlicken(w->Grid3, 3, 1);
    zelleKlicken(w->Grid3, 2, 1);
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(bewegungen().isEmpty());
}

TEST_F(Menge, BarcodepflichtigeArtikelKommenUeberDieAuswahlZurueck)
{
    const long long r = ausgeben(scheinwerfer, 1, 1, teil[1]);
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = 'SW-1002' WHERE InventarNr = ?"), {Wert(teil[1])});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikel muss mit Angabe des Barcodes zurückgebucht werden"));
    zeileKlicken(QStringLiteral("Scheinwerfer"));
    ASSERT_TRUE(w->Frame6->isVisible());
    ASSERT_EQ(w->List2->count(), 1);
    EXPECT_EQ(w->List2->item(0)->text(), QString::number(teil[1]));
    EXPECT_TRUE(w->Text1->isEnabled());
    // The pick hands over the barcode the item carries.
    QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, Qt::NoModifier, w->List2->visualItemRect(w->List2->item(0)).center());
    EXPECT_EQ(w->Text5->text(), QStringLiteral("SW-1002"));
    klicken(w->Command7);
    EXPECT_FALSE(w->Frame6->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(kommission(r), QStringLiteral("1|1|%1|0|0").arg(person));
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());
}

TEST_F(Menge, AllesZurueckNachEinerZaehlungUndDanachEinScan)
{
    const long long g1 = ausgeben(scheinwerfer, 1, 1, teil[0]);
    const long long g2 = ausgeben(scheinwerfer, 1, 1, teil[1]);
    const long long k = ausgeben(kabel, 1, 10);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    zählen(QStringLiteral("Kabel"), QStringLiteral("4"));
    klicken(w->Command11);
    EXPECT_TRUE(zeilen(w->Grid3).isEmpty());
    EXPECT_EQ(zeilen(w->Grid1), (QStringList{QStringLiteral(" |Licht|||||"), QStringLiteral(" 10|Kabel| %1| 1| 0| 0| ").arg(kabel),
                                             QStringLiteral(" 2|Scheinwerfer| %1| 1| 0| 0| ").arg(scheinwerfer)}));
    for (long long r : {g1, g2}) EXPECT_EQ(kommission(r), QStringLiteral("1|1|%1|0|0").arg(person));
    // The row counted before keeps the 4 it took back; the other 6 are issued
    // and back on a row of their own, with its return time. Every row is
    // back by its own figures.
    EXPECT_EQ(kommission(k), QStringLiteral("4|4|%1|0|0").arg(person));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {Wert(n)}), 4);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? AND Anzahl = 6 AND Anzahlzurück = 6 "
                                  "AND Personal = ? AND [zurück] > 0 AND geladen > 0 AND RücklieferID = 0 AND Rückgabebestätigt = 0"),
                   {Wert(n), Wert(kabel), Wert(person)}),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND (geladen = 0 OR Anzahlzurück <> Anzahl)"), {Wert(n)}), 0);
    EXPECT_EQ(bewegungen(), (QStringList{QStringLiteral("%1|1|0|4|0").arg(kabel), QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[0]),
                                         QStringLiteral("%1|1|0|1|%2").arg(scheinwerfer).arg(teil[1]),
                                         QStringLiteral("%1|1|0|6|0").arg(kabel)}));
    // A second press has nothing left to take back.
    klicken(w->Command11);
    EXPECT_EQ(bewegungen().size(), 4);
    // The item taken back counts as in the warehouse.
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Der Artikel wurde für keinen Auftrag ausgegeben\rSollte sich also am Lager befinden"));
    scannen(QStringLiteral("1001"));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
} // namespace eingangstest
