// The content grid of the container window and the quantities packed in containers.
#include "umgebung.h"

#include "data/container.h"
#include "platform/controls/gitter.h"

#include <QStringList>
#include <QWidget>

namespace {

using platform::db::Wert;

class DatenContainerinhalt : public materialtest::Datenbestand {
protected:
    void SetUp() override
    {
        // The base must run first: it opens the database into which the rows below are written.
        Datenbestand::SetUp();
        lieferant = einfügen("Adressen", {{"Suchname", "Verleih"}});
        a = artikel("Scheinwerfer");
        b = artikel("Stativ");
        kiste = einfügen("Container", {{"Name", "Kiste"}, {"lfdNr", 1}, {"gelöscht", false}});
        // The grid starts with four columns and two rows, the state to which an empty container
        // has to bring it back.
        gitter.setzeSpalten(4);
        gitter.setzeZeilen(2);
        gitter.setzeText(0, 0, QStringLiteral("Artikel"));
    }

    // The returned id is what the tests hand to packen as inventarNr for sub-hired material; this
    // links the packed row to its receipt.
    std::int32_t eingang(std::int32_t artikelID, int anzahl, std::int32_t von)
    {
        return einfügen("ZugemBestand", {{"LieferantID", Wert(von)}, {"ArtikelID", Wert(artikelID)},
                                         {"HerkunftID", 1}, {"Anzahl", anzahl}, {"gelöscht", false}});
    }
    // With the defaults the row is own material without a number. For sub-hired material
    // lieferantID and the receipt id in inventarNr go together.
    void packen(std::int32_t containerID, std::int32_t artikelID, int herkunft, int anzahl,
                std::int32_t lieferantID = 0, std::int32_t inventarNr = 0, bool gelöscht = false)
    {
        einfügen("Containerinhalt", {{"ContainerID", Wert(containerID)}, {"ArtikelID", Wert(artikelID)},
                                     {"HerkunftID", herkunft}, {"InventarNr", Wert(inventarNr)},
                                     {"Anzahl", anzahl}, {"LieferantID", Wert(lieferantID)},
                                     {"gelöscht", gelöscht}});
    }
    // The grid from row 0 on, cells joined by "|".
    QStringList zeilen()
    {
        QStringList z;
        for (int r = 0; r < gitter.zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < gitter.spalten(); ++s) zellen << gitter.text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }
    // The first cell of a row with own stock: the name, 320 blanks, then a 0. Rows with sub-hired
    // material only carry the bare name, so their expected texts do not use this.
    QString eigen(const char* name) { return QString::fromUtf8(name) + QString(320, QLatin1Char(' ')) + QStringLiteral("0"); }

    // The window must stay declared before the grid, which is built with its address. Members are
    // destroyed in reverse order, so the grid goes first.
    QWidget fenster;
    platform::controls::Gitter gitter{&fenster};
    std::int32_t lieferant = 0, a = 0, b = 0, kiste = 0;
};

TEST_F(DatenContainerinhalt, EigenesUndZugemietetesMaterial)
{
    // Two receipts of the same article from the same supplier still get a column each.
    const std::int32_t e1 = eingang(a, 5, lieferant);
    const std::int32_t e2 = eingang(a, 5, lieferant);
    packen(kiste, a, 1, 3);
    packen(kiste, a, 1, 2, lieferant, e1);
    packen(kiste, a, 1, 1, lieferant, e2);
    packen(kiste, a, 1, 9, 0, 0, true);  // unpacked
    // Row 0 names the supplier of each receipt column, row 1 holds the receipt id, and row 2
    // repeats the heading. The article row holds name, id, origin, own quantity, one cell per
    // receipt and the sum: 3+2+1 gives 6, without the unpacked 9.
    data::ContainerinhaltAnzeigen(gitter, kiste);
    EXPECT_EQ(zeilen(), (QStringList{
                            QStringLiteral("Artikel||||von     Verleih|von     Verleih|insgesamt"),
                            QStringLiteral("||||%1|%2|").arg(e1).arg(e2),
                            QStringLiteral("Artikel||||||"),
                            eigen("Scheinwerfer") + QStringLiteral("| %1| 1| 3|2|1|6").arg(a),
                        }));
    EXPECT_EQ(gitter.hintergrund(2, 0), 0xC0C0C0);
    // The window is never shown, so isVisible would be false in any case. isHidden looks only at
    // the grid's own state.
    EXPECT_FALSE(gitter.isHidden());
}

TEST_F(DatenContainerinhalt, NurZugemietetesMaterialMehrererArtikel)
{
    const std::int32_t e1 = eingang(a, 5, lieferant);
    const std::int32_t e2 = eingang(b, 5, lieferant);
    packen(kiste, a, 1, 2, lieferant, e1);
    packen(kiste, a, 1, 3, lieferant, e1);   // packed in two steps
    packen(kiste, b, 1, 4, lieferant, e2);
    packen(kiste, b, 1, 0, lieferant, 999);  // without its receipt: left out
    // The two packings from e1 meet in one cell, 2+3 gives 5. The own quantity stays blank, and so
    // does the cell of a receipt from which the article has nothing. Receipt 999 gets no column.
    data::ContainerinhaltAnzeigen(gitter, kiste);
    EXPECT_EQ(zeilen(), (QStringList{
                            QStringLiteral("Artikel||||von     Verleih|von     Verleih|insgesamt"),
                            QStringLiteral("||||%1|%2|").arg(e1).arg(e2),
                            QStringLiteral("Artikel||||||"),
                            QStringLiteral("Scheinwerfer|%1|1||5||5").arg(a),
                            QStringLiteral("Stativ|%1|1|||4|4").arg(b),
                        }));

    // The next container starts again with four columns.
    const std::int32_t leer = einfügen("Container", {{"Name", "Leer"}, {"lfdNr", 2}, {"gelöscht", false}});
    // The rows are reset as well: the seven columns and five rows from before shrink to four by
    // two, and only the heading text remains.
    data::ContainerinhaltAnzeigen(gitter, leer);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Artikel|||"), QStringLiteral("|||")}));
}

// A kit article and a rental article with the same id keep their own rows.
TEST_F(DatenContainerinhalt, KombiArtikelUndArtikelGleicherNummer)
{
    // The id is set by hand to that of the rental article, so only the origin can keep the two
    // rows apart.
    einfügen("KombiArtikel", {{"KombiArtikelID", Wert(a)}, {"KombiArtikelBezeichnung", "Set"}});
    const std::int32_t e1 = eingang(a, 5, lieferant);
    packen(kiste, a, 2, 1);
    packen(kiste, a, 1, 2, lieferant, e1);
    // A packed quantity of 0 is still shown as 0 in its receipt column, while the sum of the kit
    // row stays 1.
    packen(kiste, a, 2, 0, lieferant, e1);
    data::ContainerinhaltAnzeigen(gitter, kiste);
    EXPECT_EQ(zeilen(), (QStringList{
                            QStringLiteral("Artikel||||von     Verleih|insgesamt"),
                            QStringLiteral("||||%1|").arg(e1),
                            QStringLiteral("Artikel|||||"),
                            eigen("Set") + QStringLiteral("| %1| 2| 1|0|1").arg(a),
                            QStringLiteral("Scheinwerfer|%1|1||2|2").arg(a),
                        }));
}

TEST_F(DatenContainerinhalt, ZeileUnterEinemStückBleibtOhneSumme)
{
    const std::int32_t e1 = eingang(a, 5, lieferant);
    // No address has the id 999, so the heading must fall back to "unbekannt".
    const std::int32_t unbekannt = eingang(b, 5, 999);
    // Stativ is packed first although its receipt was created second. The expected columns and
    // rows follow the packing.
    packen(kiste, b, 1, 0, 999, unbekannt);
    packen(kiste, a, 1, 1, lieferant, e1);
    // A sum below 1 is left blank, but the 0 in the receipt column remains. The row itself is
    // kept.
    data::ContainerinhaltAnzeigen(gitter, kiste);
    EXPECT_EQ(zeilen(), (QStringList{
                            QStringLiteral("Artikel||||von     unbekannt|von     Verleih|insgesamt"),
                            QStringLiteral("||||%1|%2|").arg(unbekannt).arg(e1),
                            QStringLiteral("Artikel||||||"),
                            QStringLiteral("Stativ|%1|1||0||").arg(b),
                            QStringLiteral("Scheinwerfer|%1|1|||1|1").arg(a),
                        }));
}

TEST_F(DatenContainerinhalt, MengenInContainern)
{
    const std::int32_t fall = artikel("Case");
    // Containers can be articles themselves. These four count as pieces of the article in addition
    // to what is packed inside others; the deleted one does not.
    for (int i = 0; i < 4; ++i)
        einfügen("Container", {{"ArtikelID", Wert(fall)}, {"HerkunftID", 1}, {"gelöscht", false}});
    einfügen("Container", {{"ArtikelID", Wert(fall)}, {"HerkunftID", 1}, {"gelöscht", true}});
    einfügen("Container", {{"ArtikelID", Wert(fall)}, {"HerkunftID", 22}, {"gelöscht", false}});
    const std::int32_t e1 = eingang(fall, 5, lieferant);
    packen(kiste, fall, 1, 1);
    packen(kiste, fall, 1, 1, 0, 4711);          // a numbered item
    packen(kiste, fall, 1, 2, lieferant, e1);
    packen(kiste, fall, 22, 3);
    packen(kiste, fall, 1, 5, 0, 0, true);

    // Four containers plus the one packed piece without a number give 5; the piece numbered 4711
    // is not included. With e1 it is four plus the 2 from that receipt.
    EXPECT_EQ(data::GetMengeInContainern(fall, 1, 0), 5);
    EXPECT_EQ(data::GetMengeInContainern(fall, 1, e1), 6);
    // Only the 3 packed pieces count here. The container of origin 22 is not added, unlike those
    // of origin 1.
    EXPECT_EQ(data::GetMengeInContainern(fall, 22, 0), 3);
    EXPECT_EQ(data::GetMengeInContainern(999, 1, 0), 0);
    // This count takes packed rows only, by supplier and whatever their number: 1+1 of own stock,
    // and 2 from the supplier.
    EXPECT_EQ(data::GetMengeInContainernJeLieferant(fall, 1, 0), 2);
    EXPECT_EQ(data::GetMengeInContainernJeLieferant(fall, 1, lieferant), 2);
    EXPECT_EQ(data::GetMengeInContainernJeLieferant(fall, 2, 0), 0);
}

} // namespace
