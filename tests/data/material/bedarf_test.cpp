// Demand over time, the guards on issued positions, weight, volume and the
// contents text of a position.
#include "umgebung.h"

#include "data/bedarf.h"

namespace {

using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class DatenBedarf : public materialtest::Datenbestand {};

TEST_F(DatenBedarf, BedarfAmTagZähltDenGanzenTag)
{
    const std::int32_t a = artikel("Scheinwerfer");
    const std::int32_t x = auftrag(zeit(5, 8), zeit(5, 20));
    // The arguments are order, id, item kind, count, begin and end, then the marks for cancelled
    // and issued, and last the position.
    ladeliste(x, a, 1, 2, zeit(5, 8), zeit(5, 20));            // a one-day event
    ladeliste(x, a, 1, 3, zeit(1, 0), zeit(4, 0));             // ends at midnight of the 4th
    ladeliste(x, a, 1, 4, zeit(4, 0), zeit(4, 12));            // begins there
    ladeliste(x, a, 1, 9, zeit(5, 9), zeit(5, 10), true);      // cancelled
    ladeliste(x, a, 2, 7, zeit(5, 9), zeit(5, 10));            // another kind
    // On 4 May the result is 4 and not 7, because a row ending at midnight no longer belongs to
    // the day that begins there. On 5 May only the 2 count: the 9 are cancelled and the 7 are of
    // another kind. A short date with a time is accepted too.
    const struct {
        const char* tag;
        std::int16_t bedarf;
    } fälle[] = {{"30.04.2026", 0}, {"01.05.2026", 3}, {"03.05.2026", 3}, {"04.05.2026", 4},
                 {"05.05.2026", 2}, {"5.5.26 14:00", 2}, {"06.05.2026", 0}};
    for (const auto& f : fälle) EXPECT_EQ(data::GetBedarfAmTag(QString::fromUtf8(f.tag), a, 1), f.bedarf) << f.tag;

    // A text that is not a date fails before any query runs.
    db().tabelleLöschen(QStringLiteral("Ladeliste"));
    // With the table gone, a query would fail as well. Checking the error number below shows that
    // the failure came from the date and not from the missing table.
    try {
        data::GetBedarfAmTag(QStringLiteral("morgen"), a, 1);
        ADD_FAILURE() << "kein Fehler";
    } catch (const DbFehler& f) {
        EXPECT_EQ(f.nummer(), 13);
    }
}

TEST_F(DatenBedarf, SpitzenbedarfImZeitraum)
{
    const std::int32_t a = artikel("Stativ");
    const std::int32_t x = auftrag(zeit(1, 8), zeit(3, 18));
    ladeliste(x, a, 1, 2, zeit(1, 8), zeit(2, 12));
    ladeliste(x, a, 1, 3, zeit(2, 10), zeit(2, 11));   // overlaps the first for an hour: peak 5
    ladeliste(x, a, 1, 4, zeit(2, 12), zeit(2, 14));   // begins when the first ends: 4, not 6
    // The peak is the highest sum at one moment: 2 and 3 overlap from 10:00 to 11:00 and give 5.
    // Adding up all rows of the period would give 9.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("01.05.2026 08:00"), QStringLiteral("03.05.2026 18:00"), a, 1), 5);

    // Rows on the end date count, also when they begin after its time.
    ladeliste(x, a, 1, 7, zeit(3, 22), zeit(4, 10));
    // The new row overlaps none of the others, but its 7 alone exceed the earlier peak of 5.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("01.05.2026 08:00"), QStringLiteral("03.05.2026 18:00"), a, 1), 7);
    // Only the dates count: from 00:00 of the start date on.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("04.05.2026 11:00"), QStringLiteral("06.05.2026 08:00"), a, 1), 7);
    // Rows that ended before the start date do not count.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("05.05.2026 00:00"), QStringLiteral("06.05.2026 08:00"), a, 1), 0);
    // Overlaps the row of 7 that runs until 10:00 on the 4th, so that day reaches 15.
    ladeliste(x, a, 1, 8, zeit(4, 0), zeit(4, 1));
    // The period ends with 3 May, so the row starting at midnight of the 4th stays out and the
    // peak remains 7.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("02.05.2026 08:00"), QStringLiteral("03.05.2026 08:00"), a, 1), 7);
    // Equal start and end still cover the whole day: 7 + 8 = 15.
    EXPECT_EQ(data::GetSpitzenbedarf(QStringLiteral("04.05.2026 00:00"), QStringLiteral("04.05.2026 00:00"), a, 1), 15);
    EXPECT_THROW(data::GetSpitzenbedarf(QStringLiteral("kein Datum"), QStringLiteral("03.05.2026 18:00"), a, 1),
                 DbFehler);
}

TEST_F(DatenBedarf, ReduzierungUnterAusgegebeneMenge)
{
    const std::int32_t a = artikel("Mischpult");
    const std::int32_t x = auftrag(zeit(1, 8), zeit(3, 18));
    // The check receives no order, so the order has to be selected beforehand.
    auftragWählen(x);
    ladeliste(x, a, 1, 6, zeit(1, 8), zeit(3, 18), false, false);
    einfügen("Kommissionen", {{"AuftragID", Wert(x)}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1},
                              {"LieferantID", 0}, {"Anzahl", 5}});
    std::int32_t id = a;
    std::int16_t herkunft = 1;
    // Nothing marked issued in the loading list: no check.
    EXPECT_FALSE(data::istReduzierungUnzulässig(id, herkunft, 1));

    db().ausführen(QStringLiteral("UPDATE Ladeliste SET Ausgegeben = True"));
    // Reducing to exactly the 5 issued pieces is allowed; only a smaller count is refused.
    EXPECT_FALSE(data::istReduzierungUnzulässig(id, herkunft, 5));
    // The two blanks before the 5 are part of the expected text: one ends the words, the other is
    // the number's sign place.
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Von dem Artikel sind bereits  5 Stück ausgegeben!\rDie Reduzierung der "
                                               "Anzahl unter die ausgegebene Menge ist nicht zulässig!"));
    EXPECT_TRUE(data::istReduzierungUnzulässig(id, herkunft, 4));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);

    // A sub-hire position: the offer's article, kind and supplier count.
    const std::int32_t angebot = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(a)}, {"HerkunftID", 1},
                                                          {"AdressenID", 7}});
    ladeliste(x, angebot, 7, 3, zeit(1, 8), zeit(3, 18), false, true);
    einfügen("Kommissionen", {{"AuftragID", Wert(x)}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1},
                              {"LieferantID", 7}, {"Anzahl", 2}});
    id = angebot;
    herkunft = 7;
    // Only the 2 pieces from supplier 7 count here. If the 5 pieces from supplier 0 were included,
    // a reduction to 2 would be refused.
    EXPECT_FALSE(data::istReduzierungUnzulässig(id, herkunft, 2));
    EXPECT_EQ(id, a);
    EXPECT_EQ(herkunft, 1);
    // The call before replaced the offer with its article and kind, so both are set back to the
    // offer.
    id = angebot;
    herkunft = 7;
    dialoge->meldungBeantworten(Knopf::ok);
    EXPECT_TRUE(data::istReduzierungUnzulässig(id, herkunft, 1));
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(QStringLiteral("Von dem Artikel sind bereits  2 Stück")));
}

TEST_F(DatenBedarf, BearbeitbarkeitEinerPosition)
{
    const std::int32_t x = auftrag(zeit(1, 8), zeit(3, 18));
    ladeliste(x, 3, 1, 1, zeit(1, 8), zeit(3, 18), false, false, 10);
    // One issued row is enough to lock position 11; the kit row next to it is not issued.
    ladeliste(x, 4, 1, 1, zeit(1, 8), zeit(3, 18), false, true, 11);   // a part of system position 11
    ladeliste(x, 5, 2, 1, zeit(1, 8), zeit(3, 18), false, false, 11);
    EXPECT_TRUE(data::istPositionBearbeitbar(1, 10));
    // Kinds 5 and 6 stay editable even in a position with issued articles.
    EXPECT_TRUE(data::istPositionBearbeitbar(5, 11));
    EXPECT_TRUE(data::istPositionBearbeitbar(6, 11));
    // These kinds are refused whichever row was issued: kind 2 is locked too, although only the
    // article row carries the mark.
    for (std::int16_t herkunft : {1, 2, 3, 7}) {
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bearbeitung dieser Position ist unzulässig.\rEs "
                                                              "wurden bereits Artikel ausgegeben!"));
        EXPECT_FALSE(data::istPositionBearbeitbar(herkunft, 11)) << herkunft;
    }
}

TEST_F(DatenBedarf, GewichtUndVolumenDesAuftrags)
{
    const std::int32_t a = einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnung", "Box"}, {"Gewicht", 20.0},
                                                             {"Volumen", 0.5}});
    const std::int32_t k = einfügen("KombiArtikel", {{"KombiArtikelBezeichnung", "Set"}, {"Gewicht", 50.0},
                                                     {"Volumen", 1.0}});
    const std::int32_t v = einfügen("Artikel", {{"Artikel", "Gaffa"}, {"Gewicht", 0.5}, {"Volumen", 0.25}});
    const std::int32_t s = einfügen("Systeme", {{"SystemName", "Anlage"}});
    const std::int32_t angebot = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(k)}, {"HerkunftID", 2}});
    const std::int32_t angebotSystem =
        einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(s)}, {"HerkunftID", 3}});
    const std::int32_t x = auftrag(zeit(1, 8), zeit(3, 18));
    // An order without any rows gives 0 and does not throw.
    EXPECT_EQ(data::GetAuftragsgewicht(x), 0);
    EXPECT_EQ(data::GetAuftragsvolumen(x), 0);

    ladeliste(x, a, 1, 2, zeit(1, 8), zeit(3, 18));
    ladeliste(x, a, 1, 1, zeit(1, 8), zeit(3, 18), true, true);   // cancelled and issued rows count too
    ladeliste(x, k, 2, 1, zeit(1, 8), zeit(3, 18));
    ladeliste(x, v, 22, 4, zeit(1, 8), zeit(3, 18));
    ladeliste(x, angebot, 7, 2, zeit(1, 8), zeit(3, 18));
    ladeliste(x, angebotSystem, 7, 1, zeit(1, 8), zeit(3, 18));
    // This unknown offer, the systems and the row of kind 5 add nothing to the sums and cause no
    // error.
    ladeliste(x, 999, 7, 1, zeit(1, 8), zeit(3, 18));
    ladeliste(x, s, 3, 1, zeit(1, 8), zeit(3, 18));
    ladeliste(x, 2, 5, 1, zeit(1, 8), zeit(3, 18));
    // Three boxes give 60, the kit 50, the sale articles 2 and the offer for two kits 100,
    // together 212. The volume adds up the same way to 1.5 + 1 + 1 + 2 = 5.5.
    EXPECT_DOUBLE_EQ(data::GetAuftragsgewicht(x), 3 * 20 + 50 + 4 * 0.5 + 2 * 50);
    EXPECT_DOUBLE_EQ(data::GetAuftragsvolumen(x), 3 * 0.5 + 1 + 4 * 0.25 + 2 * 1.0);
}

TEST_F(DatenBedarf, LadelisteninhaltNachGruppen)
{
    // Ton is inserted before Licht, so ordering by group name and ordering by id give different
    // results.
    const std::int32_t ton = einfügen("Artikelgruppen", {{"Artikelgruppe", "Ton"}});
    const std::int32_t licht = einfügen("Artikelgruppen", {{"Artikelgruppe", "Licht"}});
    const std::int32_t box = artikel("Box", ton);
    const std::int32_t spot = artikel("Spot", licht);
    // Its group does not exist, and the article is missing from the expected text.
    const std::int32_t ohneGruppe = artikel("Lose", 999);
    const std::int32_t set = kombiArtikel("Lichtset", licht);
    const std::int32_t x = auftrag(zeit(1, 8), zeit(3, 18));
    EXPECT_EQ(data::GetLadelistenInhalt(10), QString());
    ladeliste(x, box, 1, 2, zeit(1, 8), zeit(3, 18), false, false, 10);
    // A second row of the same article; both are merged into \" 3 Box\".
    ladeliste(x, box, 1, 1, zeit(1, 8), zeit(3, 18), false, false, 10);
    ladeliste(x, spot, 1, 4, zeit(1, 8), zeit(3, 18), false, false, 10);
    ladeliste(x, set, 2, 1, zeit(1, 8), zeit(3, 18), false, false, 10);
    ladeliste(x, ohneGruppe, 1, 5, zeit(1, 8), zeit(3, 18), false, false, 10);
    ladeliste(x, box, 22, 5, zeit(1, 8), zeit(3, 18), false, false, 10);
    ladeliste(x, box, 1, 9, zeit(1, 8), zeit(3, 18), false, false, 11);
    const QString inhalt = data::GetLadelistenInhalt(10);
    // The Licht entries come before Ton, but their order within the group is open, so both forms
    // are accepted. Sale articles and rows of other positions do not appear.
    EXPECT_TRUE(inhalt == QStringLiteral(" 4 Spot,  1 Lichtset,  3 Box") ||
                inhalt == QStringLiteral(" 1 Lichtset,  4 Spot,  3 Box"))
        << inhalt.toStdString();
    ladeliste(x, box, 22, 5, zeit(1, 8), zeit(3, 18), false, false, 12);
    // A position holding only a sale article gives an empty text, the same as a position without
    // rows.
    EXPECT_EQ(data::GetLadelistenInhalt(12), QString());
}

} // namespace
