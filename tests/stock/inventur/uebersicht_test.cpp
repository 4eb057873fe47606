// The stocktaking window's article overview, item grid and filters.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace inventurtest {
namespace {

namespace ctl = platform::controls;
using platform::db::tageszahl;
using platform::dialogs::Symbol;

// Licht: Kabel (by quantity, 2 items, 4 out and 1 back), Spot (3 items, one
// written off; that one and one live item counted by Meier on 3.2.2026).
// Ton: Box (its only item written off), Mikro (1 item). Leer: no article
// with items.
class Übersicht : public MitInventur {
protected:
    long licht = 0, ton = 0, leer = 0;
    long spot = 0, kabel = 0, box = 0, mikro = 0, stativ = 0;
    long s1 = 0, s2 = 0, s3 = 0, k1 = 0, k2 = 0, b1 = 0, m1 = 0;
    long inventur = 0;

    void SetUp() override
    {
        MitInventur::SetUp();
        ton = gruppe(QStringLiteral("Ton"));
        licht = gruppe(QStringLiteral("Licht"));
        leer = gruppe(QStringLiteral("Leer"));
        spot = artikel(licht, QStringLiteral("Spot"));
        kabel = artikel(licht, QStringLiteral("Kabel"), false);
        mikro = artikel(ton, QStringLiteral("Mikro"));
        box = artikel(ton, QStringLiteral("Box"));
        stativ = artikel(leer, QStringLiteral("Stativ"));
        s1 = einzelteil(spot);
        s2 = einzelteil(spot, true);
        s3 = einzelteil(spot);
        k1 = einzelteil(kabel);
        k2 = einzelteil(kabel);
        b1 = einzelteil(box, true);
        m1 = einzelteil(mikro);
        ausgegeben(kabel, 4, 1);
        ausgegeben(kabel, 1, 1);
        ausgegeben(spot, 1, 0);
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 901}, {QStringLiteral("ArtikelID"), spot},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 55},
                                                  {QStringLiteral("Anzahl"), 5}, {QStringLiteral("Anzahlzurück"), 0}});
        inventur = inventurSchreiben(QStringLiteral("Jahr"), tageszahl(QDateTime::currentDateTime()));
        const double am = tageszahl(QDateTime(QDate(2026, 2, 3), QTime(14, 30)));
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventarNr IN (?, ?)"), {am, meier, s2, s3});
        öffnen();
        identifizieren(huber);
    }
    QString z(long n) { return QStringLiteral(" %1").arg(n); }
};

TEST_F(Übersicht, DieZahlenJeArtikel)
{
    // Confirming the person rebuilds nothing while no stocktaking is shown.
    EXPECT_TRUE(zeilen(f->Orte).isEmpty());
    laden(inventur);
    EXPECT_EQ(zeilen(f->Orte), (QStringList{
                                   QStringLiteral("G:%1|Licht||||").arg(z(licht)),
                                   QStringLiteral("%1|Kabel| 2| 3| 0|-1").arg(z(kabel)),
                                   QStringLiteral("%1|Spot| 2| 1| 2|-1").arg(z(spot)),
                                   QStringLiteral("G:%1|Ton||||").arg(z(ton)),
                                   QStringLiteral("%1|Mikro| 1| 0| 0| 1").arg(z(mikro)),
                               }));
    for (int s = 0; s < 6; ++s) EXPECT_EQ(f->Orte->hintergrund(2, s), 0xC0C0C0) << s;
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Übersicht, GruppeArtikelUndGelöschteAusblenden)
{
    laden(inventur);
    ASSERT_TRUE(wählen(f->Combo2, licht));
    QStringList artikelnamen;
    for (int i = 0; i < f->Combo3->count(); ++i) artikelnamen.append(ctl::textAus(f->Combo3->itemText(i)));
    EXPECT_EQ(artikelnamen, (QStringList{QStringLiteral("Kabel"), QStringLiteral("Spot")}));
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->Orte->zeile(), 2);
    EXPECT_EQ(f->Orte->vordergrund(2, 1), 255);
    const QString meierName = QStringLiteral("Meier");
    EXPECT_EQ(zeilen(f->Sollbestand), (QStringList{
                                          QStringLiteral("G:|Licht|||||"),
                                          QStringLiteral("%1|Kabel|%2|Nein|||").arg(z(kabel), z(k1)),
                                          QStringLiteral("%1|Kabel|%2|Nein|||").arg(z(kabel), z(k2)),
                                          QStringLiteral("%1|Spot|%2|Ja|||").arg(z(spot), z(s1)),
                                          QStringLiteral("%1|Spot|%2|Ja|03.02.26 |Meier|Ja").arg(z(spot), z(s2)),
                                          QStringLiteral("%1|Spot|%2|Ja|03.02.26 |Meier|").arg(z(spot), z(s3)),
                                      }));
    // A click on an item row enables the undo; every rebuild disables it.
    EXPECT_FALSE(f->Rück->isEnabled());
    zellklick(f->Sollbestand, 2);
    EXPECT_FALSE(f->Rück->isEnabled());
    zellklick(f->Sollbestand, 4);
    EXPECT_TRUE(f->Rück->isEnabled());
    EXPECT_EQ(f->Sollbestand->zeile(), 4);

    ASSERT_TRUE(wählen(f->Combo3, spot));
    EXPECT_FALSE(f->Rück->isEnabled());
    EXPECT_EQ(f->Orte->zeile(), 4);
    EXPECT_EQ(zeilen(f->Sollbestand).size(), 4);
    QTest::mouseClick(f->Check1, Qt::LeftButton);
    EXPECT_EQ(zeilen(f->Sollbestand), (QStringList{
                                          QStringLiteral("G:|Licht|||||"),
                                          QStringLiteral("%1|Spot|%2|Ja|||").arg(z(spot), z(s1)),
                                          QStringLiteral("%1|Spot|%2|Ja|03.02.26 |Meier|").arg(z(spot), z(s3)),
                                      }));
    // The overview still counts the written-off row that was counted.
    EXPECT_EQ(f->Orte->text(4, 4), QStringLiteral(" 2"));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Übersicht, DieMeldungenDerFilter)
{
    laden(inventur);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es sind keine Artikel zu dieser Artikelgruppe erfasst!"));
    ASSERT_TRUE(wählen(f->Combo2, leer));
    EXPECT_TRUE(zeilen(f->Sollbestand).isEmpty());
    ASSERT_TRUE(wählen(f->Combo2, ton));
    EXPECT_EQ(f->Orte->zeile(), 5);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zu diesem Artikel ist kein Bestand erfasst!"));
    ASSERT_TRUE(wählen(f->Combo3, box));
    ASSERT_TRUE(dialoge.prüfen());
    for (const auto& a : dialoge->angezeigt()) {
        EXPECT_EQ(a.titel, kWächter);
        EXPECT_EQ(a.symbol, Symbol::ausruf);
    }
    // The written-off item is in the grid all the same.
    EXPECT_EQ(zeilen(f->Sollbestand), (QStringList{QStringLiteral("G:|Ton|||||"),
                                                   QStringLiteral("%1|Box|%2|Ja|||Ja").arg(z(box), z(b1))}));
}

TEST_F(Übersicht, ArtikelNachNummerUndUnbekannteNummer)
{
    laden(inventur);
    // Every key types (a barcode may hold letters); a text that no item
    // carries as its barcode and that begins with no number is told.
    tippen(f->Text3, QStringLiteral("a%1x").arg(s3));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("a%1x").arg(s3));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zu dieser Inventarnummer ist kein Artikel erfasst!"));
    eingabe(f->Text3);
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    // Return takes the article of the item number.
    f->Text3->clear();
    tippen(f->Text3, QString::number(s3));
    eingabe(f->Text3);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), spot);
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_EQ(zeilen(f->Sollbestand).size(), 4);

    // A number no item carries: one message, both filters as they were.
    tippen(f->Text3, QStringLiteral("999"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zu dieser Inventarnummer ist kein Artikel erfasst!"));
    eingabe(f->Text3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), spot);
}

TEST_F(Übersicht, KlickInDieÜbersicht)
{
    laden(inventur);
    // A group row chooses the group.
    zellklick(f->Orte, 5);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), ton);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    // An article row its group and itself.
    zellklick(f->Orte, 4);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), spot);
    EXPECT_EQ(zeilen(f->Sollbestand).size(), 4);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Übersicht, OhneGewählteInventurNurDieLage)
{
    // Without a stocktaking shown the filters leave both grids empty.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es sind keine Artikel zu dieser Artikelgruppe erfasst!"));
    ASSERT_TRUE(wählen(f->Combo2, licht));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(zeilen(f->Orte).isEmpty());
    EXPECT_TRUE(zeilen(f->Sollbestand).isEmpty());
}

} // namespace
} // namespace inventurtest
