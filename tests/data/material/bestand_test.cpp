// The stock-count table and the quantity questions around it.
#include "umgebung.h"

#include "data/bestand.h"

namespace {

using platform::db::DbFehler;
using platform::db::Wert;

class DatenBestandsmengen : public materialtest::Datenbestand {
protected:
    // zurück comes as a Wert and not as an int, so a test can store Null with Wert() for a row on
    // which nothing has been booked back. Without a containerID the row goes to container 0.
    void kommission(std::int32_t auftragID, std::int32_t artikelID, int herkunft, std::int32_t lieferant, int anzahl,
                    const Wert& zurück, std::int32_t containerID = 0)
    {
        einfügen("Kommissionen", {{"AuftragID", Wert(auftragID)}, {"ArtikelID", Wert(artikelID)},
                                  {"HerkunftID", herkunft}, {"LieferantID", Wert(lieferant)}, {"Anzahl", anzahl},
                                  {"Anzahlzurück", zurück}, {"ContainerID", Wert(containerID)}});
    }
};

TEST_F(DatenBestandsmengen, BestandJeArtikelUndZugemieteterBestand)
{
    // Article a gets four usable items and one that is not usable. Only the usable ones count as
    // stock of origin 1, hence the 4 below.
    const std::int32_t a = artikel("Scheinwerfer");
    einzelteile(a, 4);
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(a)}, {"Einsetzbar", false}, {"Niederlassung", 2}});
    // The only item of this article is deleted, so its stock must come out as 0 although the item
    // is marked usable.
    const std::int32_t leer = artikel("Leer");
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(leer)}, {"Einsetzbar", true}, {"gelöscht", true},
                             {"Niederlassung", 2}});
    // The kit article takes the id of the rental article on purpose. The origin alone then tells
    // them apart: a under origin 1 gives 4, a under origin 2 gives the one kit.
    einfügen("KombiArtikel", {{"KombiArtikelID", Wert(a)}, {"KombiArtikelBezeichnung", "Set"}});
    kombination(a, 1);
    // Items and kits must be in place before the table is built. The ZugemBestand rows follow
    // afterwards and still count, so they are not part of what is built here.
    data::BestandstabelleAufbauen();

    const std::int32_t z1 = einfügen("ZugemBestand", {{"LieferantID", 7}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1},
                                                      {"Anzahl", 6}, {"gelöscht", false}});
    const std::int32_t z2 = einfügen("ZugemBestand", {{"LieferantID", 7}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1},
                                                      {"Anzahl", 3}, {"gelöscht", true}});
    einfügen("ZugemBestand", {{"LieferantID", 7}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1}, {"Anzahl", 2},
                              {"gelöscht", false}});
    einfügen("ZugemBestand", {{"LieferantID", 8}, {"ArtikelID", Wert(a)}, {"HerkunftID", 1}, {"Anzahl", 5},
                              {"gelöscht", false}});

    // With bestandID 0 the article and origin decide. With another bestandID only that receipt
    // counts: the case with article 999 and origin 9 still gets the 3 of z2, even though z2 is
    // deleted. An id without a receipt gives 0.
    const struct {
        std::int32_t artikel;
        std::int16_t herkunft;
        std::int32_t bestandID;
        std::int16_t menge;
    } fälle[] = {{a, 1, 0, 4}, {a, 2, 0, 1}, {leer, 1, 0, 0}, {a, 1, z1, 6}, {999, 9, z2, 3}, {a, 1, 9999, 0}};
    for (const auto& f : fälle)
        EXPECT_EQ(data::GetBestandsmenge(f.artikel, f.herkunft, f.bestandID), f.menge)
            << f.artikel << "/" << f.herkunft << "/" << f.bestandID;

    // The origin is passed by reference and can be changed by the call: 24 comes back as 1, and
    // the next two calls go on with that 1.
    std::int16_t herkunft = 24;
    EXPECT_EQ(data::GetBestandJeLieferant(a, herkunft, 0), 4);
    EXPECT_EQ(herkunft, 1);
    // Supplier 7 has live receipts of 6 and 2, which makes 8. The deleted receipt of 3 is left out
    // here, unlike in the lookup by bestandID above.
    EXPECT_EQ(data::GetBestandJeLieferant(a, herkunft, 7), 8);
    EXPECT_EQ(data::GetBestandJeLieferant(a, herkunft, 9), 0);
    herkunft = 2;
    EXPECT_EQ(data::GetBestandJeLieferant(a, herkunft, 0), 1);
}

TEST_F(DatenBestandsmengen, MengenAußerHausUndImAuftrag)
{
    const std::int32_t a = artikel("Kabel");
    const std::int32_t x = auftrag(zeit(1, 8), zeit(2, 18));
    const std::int32_t y = auftrag(zeit(1, 8), zeit(2, 18));
    // The six rows differ in one respect each: container, Null return, supplier, full return,
    // order and origin. Each sum below therefore shows which of these the query separates.
    kommission(x, a, 1, 0, 5, 3, 4);
    kommission(x, a, 1, 0, 2, Wert());   // nothing back yet
    kommission(x, a, 1, 7, 9, 0);        // sub-hired from supplier 7
    kommission(y, a, 1, 0, 4, 4);        // fully returned
    kommission(y, a, 1, 0, 1, 0);
    kommission(y, a, 2, 0, 6, 0);
    auftragWählen(x);

    // Issued less returned, over both orders: 5-3, then 2 with Null taken as nothing back, then
    // 4-4, then 1. The 9 of supplier 7 is asked for separately.
    EXPECT_EQ(data::GetMengeAußerHaus(a, 1, 0), 2 + 2 + 0 + 1);
    EXPECT_EQ(data::GetMengeAußerHaus(a, 1, 7), 9);
    EXPECT_EQ(data::GetMengeAußerHaus(a, 2, 0), 6);
    EXPECT_EQ(data::GetMengeAußerHaus(999, 1, 0), 0);
    // Order x is current, so only y counts: 4-4 plus 1. Once y is current, the open rows of x
    // remain, 2 and 2.
    EXPECT_EQ(data::GetMengeInAnderenAufträgen(a, 1, 0), 1);
    EXPECT_EQ(data::GetMengeInAnderenAufträgen(a, 1, 7), 0);
    // The issued quantity belongs to the current order and ignores returns: 5+2 for x, and 4+1 for
    // y further down.
    EXPECT_EQ(data::GetAusgegebeneMenge(a, 1, 0), 7);
    EXPECT_EQ(data::GetAusgegebeneMenge(a, 1, 7), 9);
    auftragWählen(y);
    EXPECT_EQ(data::GetMengeInAnderenAufträgen(a, 1, 0), 4);
    EXPECT_EQ(data::GetAusgegebeneMenge(a, 1, 0), 5);

    // The container is part of the key. The 3 returned pieces of x lie in container 4; under
    // container 0 x has only the row with Null, which adds up to 0.
    EXPECT_EQ(data::GetZurückgegebeneMenge(x, a, 1, 0, 4), 3);
    EXPECT_EQ(data::GetZurückgegebeneMenge(x, a, 1, 0, 0), 0);
    EXPECT_EQ(data::GetZurückgegebeneMenge(y, a, 1, 0, 0), 4);
    EXPECT_EQ(data::GetZurückgegebeneMenge(y, a, 1, 7, 0), 0);

    // A sum beyond a whole 16-bit number is an overflow for the caller.
    kommission(x, a, 22, 0, 30000, 0);
    // Each row fits into 16 bits by itself, but 30000+30000 is over 32767, so it is the sum that
    // fails. Origin 22 has no other rows.
    kommission(y, a, 22, 0, 30000, 0);
    EXPECT_THROW(data::GetMengeAußerHaus(a, 22, 0), DbFehler);
}

TEST_F(DatenBestandsmengen, EinzelteileUndBereitgestelltes)
{
    const std::int32_t a = artikel("Traverse");
    einzelteile(a, 2);
    // This item is unusable, belongs to another branch and is in a kit, yet it counts: 2+1 gives
    // 3. Only the deleted item after it is left out.
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(a)}, {"Einsetzbar", false}, {"Niederlassung", 3},
                             {"KombiID", 5}});
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(a)}, {"gelöscht", true}});
    EXPECT_EQ(data::GetEinzelteilbestand(a), 3);
    EXPECT_EQ(data::GetEinzelteilbestand(999), 0);

    auto bereit = [&](std::int32_t auftragNr, std::int32_t detaillID, int herkunft, int anzahl, bool gelöscht) {
        einfügen("Bereitgestelltes", {{"AuftragNr", Wert(auftragNr)}, {"DetaillID", Wert(detaillID)},
                                      {"ArtikelID", Wert(a)}, {"HerkunftID", herkunft}, {"Anzahl", anzahl},
                                      {"gelöscht", gelöscht}});
    };
    bereit(1, 10, 1, 2, false);
    bereit(1, 10, 1, 3, false);
    bereit(1, 10, 1, 4, true);
    bereit(1, 11, 1, 1, false);
    bereit(2, 20, 1, 5, false);
    bereit(2, 20, 2, 7, false);
    EXPECT_EQ(data::GetBereitgestelltePositionsmenge(1, a, 1, 10), 5);
    EXPECT_EQ(data::GetBereitgestelltePositionsmenge(1, a, 2, 10), 0);
    EXPECT_EQ(data::GetBereitgestellteMenge(a, 1), 11);
    EXPECT_EQ(data::GetBereitgestellteMenge(a, 2), 7);
    EXPECT_EQ(data::GetBereitgestellteMenge(999, 1), 0);
}

} // namespace
