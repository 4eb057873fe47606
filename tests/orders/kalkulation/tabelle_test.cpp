// The positions grid and the totals on an order with every kind of position
// in two areas, a position without its article row, one in an area without a
// row, an area whose positions the grid does not list, and tax codes 0, 1, 2.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace kalkulationstest {

namespace {

// Colours are packed into one number: red counts once, green times 256, blue times 65536. So 255
// is pure red and 255 * 65536 = 16711680 is pure blue.
constexpr long kRot = 255;
constexpr long kBlau = 255L * 65536;
// Equal parts of the three colours give a grey: 192 each for area headers, and the lighter 224
// each for subtotals.
constexpr long kKopf = 192 + 256L * 192 + 65536L * 192;
constexpr long kSumme = 224 + 256L * 224 + 65536L * 224;

} // namespace

// The tests address grid rows by fixed numbers, so adding, removing or renaming a position here
// shifts the expectations below. Rows 0 and 1 are titles. Außen takes rows 2 to 4, Bühne 5 to 18,
// Zubehör 19 and the unknown area 20 to 22.
class Positionsgitter : public MitKalkulation {
protected:
    // Keys of stored positions. The grid shows the key in column 9, so expected rows are built
    // with them.
    long kabel = 0, pult = 0, nebel = 0, scheinwerfer = 0, verschollen = 0, anlage = 0, techniker = 0, gaffa = 0, irgendwas = 0;

    void SetUp() override
    {
        // The base set-up goes first, because the inserts below need its database and the order n.
        MitKalkulation::SetUp();
        auto s = [](const char* t) { return QString::fromUtf8(t); };
        const long licht = einfügen(s("Artikelgruppen"), {{s("Artikelgruppe"), s("Licht")}, {s("gelöscht"), 0}});
        const long audio = einfügen(s("Artikelgruppen"), {{s("Artikelgruppe"), s("Audio")}, {s("gelöscht"), 0}});
        // Weight and volume feed the totals in Label78 and Label79. The cable below has neither
        // and adds nothing to them.
        const long lampe = einfügen(s("ArtikelBezeichnungen"), {{s("ArtikelBezeichnung"), s("PAR 64")}, {s("ArtikelgruppenID"), Wert(licht)},
                                                                {s("Gewicht"), 2.5}, {s("Volumen"), 0.01}, {s("gelöscht"), 0}});
        const long leitung = einfügen(s("ArtikelBezeichnungen"), {{s("ArtikelBezeichnung"), s("Kabel 10 m")},
                                                                  {s("ArtikelgruppenID"), Wert(audio)}, {s("gelöscht"), 0}});
        const long kit = einfügen(s("KombiArtikel"), {{s("KombiArtikelBezeichnung"), s("Pultset")}, {s("ArtikelgruppenID"), Wert(audio)},
                                                      {s("Gewicht"), 12.0}, {s("gelöscht"), false}});
        // ArtikelbezeichnungID holds an article key here and a system key in the second offer.
        // HerkunftID tells them apart, 1 for the article and 3 for the system, and the colour of
        // the sub-hired row depends on it.
        const long angebot = einfügen(s("ZugAngebote"), {{s("ArtikelbezeichnungID"), Wert(lampe)}, {s("HerkunftID"), 1},
                                                          {s("Preis"), 3.0}, {s("gelöscht"), false}});
        const long system = einfügen(s("Systeme"), {{s("SystemName"), s("Line Array")}, {s("gelöscht"), false}});
        const long systemangebot = einfügen(s("ZugAngebote"), {{s("ArtikelbezeichnungID"), Wert(system)}, {s("HerkunftID"), 3},
                                                                {s("Preis"), 70.0}, {s("gelöscht"), false}});
        // Bühne is created before Außen, yet the grid must list Außen first, so creation order
        // cannot pass for the expected order.
        const long bühne = bereich(s("Bühne"), n);
        const long außen = bereich(s("Außen"), n);
        const long zubehör = bereich(s("Zubehör"), n);

        // Stores one position of order n. The map arrives by value, so the inserts change only
        // this call's copy. They overwrite what the caller put under the same names, except for
        // the invoice text.
        auto pos = [&](long b, int herkunft, long artikel, const char* text, int anzahl, double tage, Wert preis, Wert kosten,
                       int steuer, QMap<QString, Wert> mehr = {}) {
            mehr.insert(s("BereichID"), Wert(b));
            mehr.insert(s("HerkunftID"), herkunft);
            mehr.insert(s("ArtikelID"), Wert(artikel));
            mehr.insert(s("Artikel"), s(text));
            // The invoice text differs from the short name by default, so a test can see which of
            // the two the grid shows. A text passed by the caller stays.
            if (!mehr.contains(s("Rechnungstext"))) mehr.insert(s("Rechnungstext"), s(text) + s(" (Rechnung)"));
            mehr.insert(s("Anzahl"), anzahl);
            mehr.insert(s("Tage"), tage);
            mehr.insert(s("Preis"), preis);
            mehr.insert(s("Kosten"), kosten);
            mehr.insert(s("Steuer"), steuer);
            return position(mehr);
        };
        kabel = pos(außen, 1, leitung, "Kabel", 10, 2.4, 1.0, 0.1, 2);
        pult = pos(bühne, 2, kit, "Pult", 1, 2.4, 50.0, 10.0, 2);
        // The discount is stored twice, as an amount per piece and as a rate: 10.00 less 1.00 is
        // 9.00, and 4 pieces * 2.4 days * 9.00 = 86.40.
        scheinwerfer = pos(bühne, 1, lampe, "Scheinwerfer", 4, 2.4, 10.0, 2.0, 2, {{s("Rabatt"), 1.0}, {s("Rabatt%"), 10.0}});
        nebel = pos(bühne, 7, angebot, "Nebel", 2, 3, 5.0, 4.0, 2);
        // No article has the key 9999. The position must still be listed and counted with its own
        // text and price.
        verschollen = pos(bühne, 1, 9999, "Verschollen", 1, 1, 7.0, 0.0, 2);
        pos(bühne, 7, systemangebot, "Mietsystem", 1, 1, 100.0, 80.0, 2);
        anlage = pos(bühne, 3, system, "Anlage", 1, 2.4, 200.0, 50.0, 1, {{s("Rechnungstext"), s("Anlage komplett")}});
        pos(bühne, 4, 1, "Transport", 1, 1, 170.0, 60.0, 2);
        techniker = pos(bühne, 5, 1, "Techniker", 1, 3, 30.0, 20.0, 0);
        pos(bühne, 0, 1, "Pauschale", 1, 1, 40.0, 0.0, 2);
        // The cost is null, not zero: its cell stays empty and the cost subtotal gets nothing from
        // it.
        pos(bühne, 6, 0, "Handzeile", 2, 3, 12.5, Wert(), 2, {{s("Pos"), s("7a")}});
        pos(bühne, 29, 3, "Projekt: Umbau", 1, 1, 15.0, 0.0, 2);
        gaffa = pos(bühne, 22, 4, "Gaffa", 3, 1, 8.5, 5.0, 2);
        // A deleted position with large figures: counted by mistake, it would add 100 * 100.00 =
        // 10000.00 to the net sum.
        pos(bühne, 1, lampe, "Gelöscht", 100, 1, 100.0, 0.0, 2, {{s("gelöscht"), true}});
        // The grid shows the header of this area but neither the row nor a subtotal, and its 10.00
        // is missing from net sum and costs alike.
        pos(zubehör, 12, 1, "Ungelistet", 1, 1, 10.0, 10.0, 2);
        // Area 999 has no row, so the position appears under "unbekannter Bereich". 3 * 3.3333 =
        // 9.9999 tests rounding per row.
        irgendwas = pos(999, 6, 0, "Irgendwas", 3, 1, 3.3333, 0.0, 2);
        // Arguments are position, article, its kind and the count. These rows give the totals for
        // weight and volume, the two dates in columns 12 and 13, and the contents line of the
        // system.
        dispatch(pult, kit, 2, 1);
        dispatch(scheinwerfer, lampe, 1, 4);
        dispatch(anlage, lampe, 1, 2);
    }
};

TEST_F(Positionsgitter, ZeilenFarbenZwischensummenUndSummen)
{
    // A fatal failure inside a helper ends only that helper. The macro ends the test too, which
    // would otherwise go on with a window that did not open.
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    const auto& g = *k->Grid1;
    // The list starts at grid row 2, so index 0 is row 2 and the last entry is row 22. Nebel was
    // stored after Scheinwerfer but stands before it.
    EXPECT_EQ(spalte2(), (QStringList{"Außen", "Kabel", "Zwischensumme",
                                      "Bühne", "Pult", "Nebel", "Scheinwerfer", "Verschollen", "Mietsystem", "Anlage",
                                      "Transport", "Techniker", "Pauschale", "Handzeile", "Projekt: Umbau", "Gaffa",
                                      "Zwischensumme", "Zubehör", "unbekannter Bereich", "Irgendwas", "Zwischensumme"}));
    // The key cell starts with a blank, which has to be part of the expected text.
    auto id = [](long i) { return QStringLiteral(" %1").arg(i); };
    EXPECT_EQ(zeile(3), QStringLiteral(" |10,00|Kabel|1,00||1,00|0,10|01.06.22|03.06.22|%1|2,40|24,00||| 19").arg(id(kabel)));
    EXPECT_EQ(zeile(4), QStringLiteral("||Zwischensumme||||2,40|||||24,00|||"));
    EXPECT_EQ(zeile(6), QStringLiteral(" |1,00|Pult|50,00||50,00|10,00|01.06.22|03.06.22|%1|2,40|120,00|31.05.2022|04.06.2022| 19").arg(id(pult)));
    EXPECT_EQ(zeile(8), QStringLiteral(" |4,00|Scheinwerfer|10,00| 10|9,00|2,00|01.06.22|03.06.22|%1|2,40|86,40|31.05.2022|04.06.2022| 19")
                            .arg(id(scheinwerfer)));
    EXPECT_EQ(zeile(9), QStringLiteral(" |1,00|Verschollen|7,00||7,00|0,00|01.06.22|03.06.22|%1|1,00|7,00||| 19").arg(id(verschollen)));
    EXPECT_EQ(zeile(11), QStringLiteral(" |1,00|Anlage|200,00||200,00|50,00|01.06.22|03.06.22|%1|2,40|480,00|31.05.2022|04.06.2022| 7")
                             .arg(id(anlage)));
    EXPECT_EQ(zeile(13), QStringLiteral(" |1,00|Techniker|30,00||30,00|20,00|01.06.22|03.06.22|%1|3,00|90,00|||0").arg(id(techniker)));
    EXPECT_EQ(g.text(15, 0), QStringLiteral("7a"));
    EXPECT_EQ(g.text(15, 6), QString());  // no cost stored
    // This kind of position shows a single blank in place of the end date.
    EXPECT_EQ(zeile(17), QStringLiteral(" |3,00|Gaffa|8,50||8,50|5,00|01.06.22| |%1|1,00|25,50||| 19").arg(id(gaffa)));
    // Costs are multiplied by count and days like prices: 24.00 + 24.00 + 19.20 + 80.00 + 120.00 +
    // 60.00 + 60.00 + 15.00 = 402.20.
    EXPECT_EQ(zeile(18), QStringLiteral("||Zwischensumme||||402,20|||||1238,90|||"));
    EXPECT_EQ(zeile(19), QStringLiteral("||Zubehör||||||||||||"));
    EXPECT_EQ(zeile(21), QStringLiteral(" |3,00|Irgendwas|3,33||3,33|0,00|01.06.22|03.06.22|%1|1,00|10,00||| 19").arg(id(irgendwas)));
    EXPECT_EQ(zeile(22), QStringLiteral("||Zwischensumme||||0,00|||||10,00|||"));

    // Looks: headers and subtotals grey in every cell, sub-hired articles
    // red, manual lines blue, all others as the grid draws them.
    for (int s = 0; s < 15; ++s) {
        EXPECT_EQ(g.hintergrund(2, s), kKopf) << s;
        EXPECT_EQ(g.hintergrund(19, s), kKopf) << s;
        EXPECT_EQ(g.hintergrund(18, s), kSumme) << s;
        EXPECT_EQ(g.vordergrund(7, s), kRot) << s;
        EXPECT_EQ(g.vordergrund(15, s), kBlau) << s;
        EXPECT_EQ(g.vordergrund(21, s), kBlau) << s;
        EXPECT_EQ(g.vordergrund(10, s), 0) << s;   // a sub-hired system keeps the default colour
        EXPECT_EQ(g.hintergrund(8, s), 0) << s;
    }
    // After filling, the current cell is the last column of the last row.
    EXPECT_EQ(g.zeile(), 22);
    EXPECT_EQ(g.spalte(), 14);

    // Net 1272.90, the sum of the rows shown (9.9999 is the row 10.00);
    // VAT 7 % of 480.00 (33.60) + 19 % of 702.90 (133.551 -> 133.55); the
    // end amount is the sum of the two figures shown.
    EXPECT_EQ(k->Label30->text(), QStringLiteral("1272,90"));
    EXPECT_EQ(k->Label31->text(), QStringLiteral("167,15"));
    EXPECT_EQ(k->Label32->text(), QStringLiteral("1440,05"));
    // Costs are the sum of the subtotals, 2.40 + 402.20 + 0.00. The next label is net less costs:
    // 1272.90 - 404.60 = 868.30.
    EXPECT_EQ(k->Label28->text(), QStringLiteral("404,60"));
    EXPECT_EQ(k->Label29->text(), QStringLiteral("868,30"));
    // Weight follows the dispatched items, not the positions: one kit of 12 and 4 + 2 lamps of 2.5
    // make 27. The same six lamps at 0.01 give the volume 0.06. Nebel, a sub-hired lamp without
    // dispatch rows, adds nothing.
    EXPECT_EQ(k->Label78->text(), QStringLiteral("27"));
    EXPECT_EQ(k->Label79->text(), QStringLiteral("0,06"));
}

TEST_F(Positionsgitter, RechnungstexteMitInhaltsangabenOrdnenUmUndMachenSystemeHöher)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Row 12 is the transport, which has no contents, so its height serves as the measure for the
    // system in row 11.
    const double höhe = k->Grid1->zeilenhöhe(12);
    // The click goes near the left edge, onto the indicator, since the middle of a wide check box
    // can lie beyond its label, where Qt ignores clicks.
    QTest::mouseClick(k->Check4, Qt::LeftButton, Qt::NoModifier, QPoint(6, k->Check4->height() / 2));
    EXPECT_EQ(k->Grid1->zeilenhöhe(11), höhe) << "short names: no contents line";
    QTest::mouseClick(k->Option1[1], Qt::LeftButton, Qt::NoModifier, QPoint(6, k->Option1[1]->height() / 2));
    warten();
    // The contents line needs both the tick and the invoice texts. It comes from the dispatch rows
    // of the system, two lamps, and follows a carriage return in the same cell.
    EXPECT_EQ(k->Grid1->text(11, 2), QStringLiteral("Anlage komplett\r 2 PAR 64"));
    EXPECT_GT(k->Grid1->zeilenhöhe(11), höhe);
    EXPECT_EQ(k->Grid1->zeilenhöhe(12), höhe);
    // Skipping four entries passes Außen, Kabel, its subtotal and Bühne, which leaves rows 6 to 9.
    EXPECT_EQ(spalte2().mid(4, 4), (QStringList{"Pult (Rechnung)", "Nebel (Rechnung)", "Scheinwerfer (Rechnung)",
                                                "Verschollen (Rechnung)"}));

    // Activation chooses the short names again.
    wiederAktivieren();
    EXPECT_TRUE(k->Option1[0]->isChecked());
    EXPECT_EQ(k->Grid1->text(11, 2), QStringLiteral("Anlage"));
}

TEST_F(Positionsgitter, KopfUndStatusVomAuftragsfenster)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->AuftragNr->text(), QString::number(n));
    EXPECT_EQ(k->Titel->text(), QStringLiteral("Sommerfest"));
    EXPECT_EQ(k->vonDatum->text(), QStringLiteral("01.06.2022"));
    EXPECT_EQ(k->bisDatum->text(), QStringLiteral("03.06.2022"));
    EXPECT_EQ(k->Tage->text(), QStringLiteral("3"));
    EXPECT_EQ(k->StatusBar1->text(2), f->StatusBar1->text(2));
    EXPECT_FALSE(f->isVisible());

    // The shortage check shows the verdict of the availability check: no
    // item of the articles is in stock.
    k->StatusBar1->setzeText(2, QString());
    k->Fehl();
    EXPECT_EQ(k->StatusBar1->text(2), QStringLiteral("Fehlbestand"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Fehlbestand"));
}

// Adds no positions; the tests that need one store it themselves before opening the window.
class Leerauftrag : public MitKalkulation {};

TEST_F(Leerauftrag, ZeigtNurTitelzeilenUndNullen)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Grid1->zeilen(), 2);
    for (QLabel* l : {k->Label30, k->Label31, k->Label32, k->Label28, k->Label29})
        EXPECT_EQ(l->text(), QStringLiteral("0,00")) << l->objectName().toStdString();
    EXPECT_EQ(k->Label78->text(), QStringLiteral("0"));
}

TEST_F(Leerauftrag, NurStandardsatzRundetAufDenCent)
{
    // The net sum is rounded before the tax is added: 10.00 + 1.90 = 11.90. Worked out from the
    // unrounded price, 10.0049 * 1.19 = 11.9058 would show as 11.91.
    position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Artikel"), QStringLiteral("Posten")},
              {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Tage"), 1.0}, {QStringLiteral("Preis"), 10.0049}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label30->text(), QStringLiteral("10,00"));
    EXPECT_EQ(k->Label31->text(), QStringLiteral("1,90"));
    EXPECT_EQ(k->Label32->text(), QStringLiteral("11,90"));
}

} // namespace kalkulationstest

namespace kalkulationstest {

// Another workstation adds a position while the calculation shows the order:
// when the window becomes active again it shows the order as it stands.
TEST_F(Leerauftrag, WiederAktivZeigtDieGespeichertenPositionen)
{
    position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Artikel"), QStringLiteral("Bühne")},
              {QStringLiteral("Rechnungstext"), QStringLiteral("Bühne")}, {QStringLiteral("Anzahl"), 1},
              {QStringLiteral("Tage"), 1.0}, {QStringLiteral("Preis"), 100.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    EXPECT_EQ(k->Label32->text(), QStringLiteral("119,00"));
    // Compares whole cells from row 2 on, so a longer text that merely contains the word does not
    // count as a hit.
    auto gezeigt = [&](const QString& text) {
        for (int z = 2; z < k->Grid1->zeilen(); ++z)
            if (zeile(z).split(QLatin1Char('|')).contains(text)) return true;
        return false;
    };
    // Checked before the insert, so that finding the row later proves the activation loaded it.
    EXPECT_FALSE(gezeigt(QStringLiteral("Nebel")));
    // The three placeholders are filled in order: order number, start, end. Tax code 2 is the 19 %
    // rate.
    andererArbeitsplatz(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Artikel, Rechnungstext, "
                                       "Anzahl, Tage, Preis, Steuer, gelöscht, zuID, BereichID, Datum, bisDatum) "
                                       "VALUES (?, 6, 0, 'Nebel', 'Nebel', 1, 1, 50, 2, False, 0, 1, ?, ?)"),
                        {Wert(n), tag(2022, 6, 1, 8), tag(2022, 6, 3, 18)});
    wiederAktivieren();
    // 100,00 + 50,00 at 19 %: VAT 28,50, end amount 178,50.
    EXPECT_EQ(k->Label30->text(), QStringLiteral("150,00"));
    EXPECT_EQ(k->Label31->text(), QStringLiteral("28,50"));
    EXPECT_EQ(k->Label32->text(), QStringLiteral("178,50"));
    EXPECT_TRUE(gezeigt(QStringLiteral("Nebel")));
}

// A discount of 5.5 % shows with the decimal comma, as the user typed it.
TEST_F(Positionsgitter, DerRabattZeigtDasDezimalkomma)
{
    // Only the rate changes; the stored amount stays 1.00, which would be 10 % of the price. The
    // column must therefore show the stored rate and not one derived from the amount.
    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET [Rabatt%] = 5.5 WHERE DetaillID = ?"), {Wert(scheinwerfer)});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Makes sure row 8 is still the changed position before its discount cell is compared.
    ASSERT_EQ(k->Grid1->text(8, 2), QStringLiteral("Scheinwerfer"));
    EXPECT_EQ(k->Grid1->text(8, 4), QStringLiteral(" 5,5"));
}

} // namespace kalkulationstest
