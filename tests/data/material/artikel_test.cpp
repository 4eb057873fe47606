// Single values of an article given as id and item kind.
#include "umgebung.h"

#include "data/artikel.h"

namespace {

using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Fixture with one row of each item kind the tests look up, plus three offers pointing at the
// article, the kit and the system. The tests work with the ids stored here, because ids from
// different tables may coincide and only the item kind tells them apart.
class DatenArtikelwerte : public materialtest::Datenbestand {
protected:
    // The base fixture is set up before the first insert. After that the order follows the
    // references: groups before the articles and kits that carry their ids, and articles, kits and
    // systems before the offers.
    void SetUp() override
    {
        Datenbestand::SetUp();
        gruppe = einfügen("Artikelgruppen", {{"Artikelgruppe", "Licht"}});
        kitGruppe = einfügen("Artikelgruppen", {{"Artikelgruppe", "Sets"}});
        // Height and manufacturer are NULL on purpose: the tests expect a height of 0 and a
        // manufacturer of one blank from this row. The other values differ from each other, so a
        // getter reading the wrong column shows up.
        scheinwerfer = einfügen("ArtikelBezeichnungen",
                                {{"ArtikelBezeichnung", "Scheinwerfer"}, {"ArtikelgruppenID", Wert(gruppe)},
                                 {"Beschreibung", "PAR 64"}, {"Rechnungstext", "Scheinwerfer PAR 64"},
                                 {"Breite", 0.3}, {"Höhe", Wert()}, {"Länge", 0.5}, {"Gewicht", 4.5},
                                 {"Volumen", 0.045}, {"Preis", 12.5}, {"Hersteller", Wert()},
                                 {"Barcodeerf", true}, {"ArtikelNr", "L-100"}});
        // No height is given for the kit, which its height case relies on. Its group is a
        // different one from the spotlight's, so a lookup in the wrong table cannot return the
        // expected name.
        koffer = einfügen("KombiArtikel", {{"KombiArtikelBezeichnung", "Koffer"}, {"ArtikelgruppenID", Wert(kitGruppe)},
                                           {"KombiArtikelBeschreibung", "Vier Scheinwerfer"},
                                           {"KombiRechnungstext", "Lichtkoffer"}, {"Gewicht", 30.0},
                                           {"Breite", 1.0}, {"KombinationsPreis", 40.0}, {"Barcodeerf", false}});
        // The description is NULL, which has to stay distinguishable from a system that does not
        // exist.
        anlage = einfügen("Systeme", {{"SystemName", "Lichtanlage"}, {"Systembeschreibung", Wert()},
                                      {"Rechnungstext", "Lichtanlage komplett"}});
        transporter = einfügen("Fahrzeuge", {{"Kennzeichen", "B-XY 123"}});
        // Group 4 is a bare number with no group row inserted for it here; the sale article's
        // tests read only the id, never a group name.
        gaffa = einfügen("Artikel", {{"Artikel", "Gaffa"}, {"Gewicht", 0.25}, {"VK", 9.9}, {"ArtikelgruppenID", 4}});
        // Each offer pairs an id with the kind that says which table the id belongs to. This one
        // is also marked deleted, to show that it is still resolved.
        angebotKoffer = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(koffer)}, {"HerkunftID", 2},
                                                 {"AdressenID", 1}, {"gelöscht", true}});
        angebotAnlage = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(anlage)}, {"HerkunftID", 3},
                                                 {"AdressenID", 1}});
        angebotScheinwerfer = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(scheinwerfer)},
                                                       {"HerkunftID", 1}, {"AdressenID", 1}});
    }

    // Filled in SetUp. GoogleTest builds a new fixture object for each test, so no id carries over
    // from one test to the next.
    std::int32_t gruppe = 0, kitGruppe = 0, scheinwerfer = 0, koffer = 0, anlage = 0, transporter = 0, gaffa = 0;
    std::int32_t angebotKoffer = 0, angebotAnlage = 0, angebotScheinwerfer = 0;
};

TEST_F(DatenArtikelwerte, BezeichnungJeHerkunft)
{
    // The kind selects the table: 1 and 24 both read the article, 2 the kit, 3 the system, 4 the
    // vehicle's number plate and 22 the sale article. An unknown id gives a single blank, not an
    // empty text.
    const struct {
        std::int32_t id;
        std::int16_t herkunft;
        const char* bezeichnung;
    } fälle[] = {
        {scheinwerfer, 1, "Scheinwerfer"}, {scheinwerfer, 24, "Scheinwerfer"}, {koffer, 2, "Koffer"},
        {anlage, 3, "Lichtanlage"},        {transporter, 4, "B-XY 123"},      {gaffa, 22, "Gaffa"},
        {999, 1, " "},                     {999, 22, " "},
    };
    for (const auto& f : fälle) {
        // The getter takes both values by reference and may overwrite them, so it works on copies
        // of the constant row.
        std::int32_t id = f.id;
        std::int16_t herkunft = f.herkunft;
        EXPECT_EQ(data::GetArtikelbezeichnung(id, herkunft), QString::fromUtf8(f.bezeichnung)) << f.id << "/" << f.herkunft;
        // Only an offer changes the caller's variables; with the kinds in this table they must
        // come back as they went in.
        EXPECT_EQ(id, f.id);
        EXPECT_EQ(herkunft, f.herkunft);
    }
    // The id exists as an article, so the exception comes from the kind alone and not from a
    // missing row.
    for (std::int16_t herkunft : {0, 5, 6}) {
        std::int32_t id = scheinwerfer;
        EXPECT_THROW(data::GetArtikelbezeichnung(id, herkunft), DbFehler) << herkunft;
    }
}

// An offer (kind 7) is resolved into the caller's variables, a deleted one too;
// an unknown offer leaves them alone.
TEST_F(DatenArtikelwerte, AngeboteWerdenAufgelöst)
{
    std::int32_t id = angebotKoffer;
    std::int16_t herkunft = 7;
    EXPECT_EQ(data::GetArtikelbezeichnung(id, herkunft), QStringLiteral("Koffer"));
    EXPECT_EQ(id, koffer);
    EXPECT_EQ(herkunft, 2);

    // The first call replaced both variables with the kit's id and kind, so they are set again
    // before the next lookup.
    id = 999;
    herkunft = 7;
    EXPECT_EQ(data::GetArtikelbezeichnung(id, herkunft), QStringLiteral(" "));
    EXPECT_EQ(id, 999);
    EXPECT_EQ(herkunft, 7);
    // These two calls reuse the variables and so depend on the lookup before having left 999 and 7
    // in place. Text getters answer an unknown offer with a blank, the weight getter with 0.
    EXPECT_EQ(data::GetRechnungstext(id, herkunft), QStringLiteral(" "));
    EXPECT_EQ(data::GetArtikelGewicht(id, herkunft), 0);

    // An offer for a system: no invoice text of its own, no dimensions.
    id = angebotAnlage;
    herkunft = 7;
    // The result is empty although the system's row has an invoice text; GetRechnungstext2 is the
    // one that returns it. An unknown offer would give a blank instead.
    EXPECT_EQ(data::GetRechnungstext(id, herkunft), QString());
    EXPECT_EQ(herkunft, 3);
    id = angebotAnlage;
    herkunft = 7;
    // The offer is resolved before the getter fails on the system, and the exception does not undo
    // that: id already holds the system's id afterwards.
    EXPECT_THROW(data::GetArtikelBreite(id, herkunft), DbFehler);
    EXPECT_EQ(id, anlage);

    id = angebotScheinwerfer;
    herkunft = 7;
    EXPECT_DOUBLE_EQ(data::GetArtikelGewicht(id, herkunft), 4.5);
    EXPECT_EQ(id, scheinwerfer);
}

TEST_F(DatenArtikelwerte, TexteUndNull)
{
    EXPECT_EQ(data::GetBeschreibung(scheinwerfer, 1), QStringLiteral("PAR 64"));
    EXPECT_EQ(data::GetBeschreibung(koffer, 2), QStringLiteral("Vier Scheinwerfer"));
    // Three outcomes are kept apart: a stored text, nullopt for a NULL description, and a blank
    // for an id without a row.
    EXPECT_EQ(data::GetBeschreibung(anlage, 3), std::nullopt);
    EXPECT_EQ(data::GetBeschreibung(999, 3), QStringLiteral(" "));
    // Unlike the getters that take references, this one does not resolve offers; kind 7 is an
    // error here.
    EXPECT_THROW(data::GetBeschreibung(angebotKoffer, 7), DbFehler);

    std::int32_t id = koffer;
    std::int16_t herkunft = 2;
    EXPECT_EQ(data::GetRechnungstext(id, herkunft), QStringLiteral("Lichtkoffer"));
    EXPECT_EQ(data::GetRechnungstext2(anlage, 3), QStringLiteral("Lichtanlage komplett"));
    EXPECT_EQ(data::GetRechnungstext2(999, 1), QStringLiteral(" "));

    // A NULL manufacturer becomes a blank, but a missing article throws. A caller cannot treat the
    // two alike.
    EXPECT_EQ(data::GetHersteller(scheinwerfer), QStringLiteral(" "));
    EXPECT_THROW(data::GetHersteller(999), DbFehler);
    EXPECT_EQ(data::GetArtikelNr(scheinwerfer, 1), QStringLiteral("L-100"));
    // Kits have no article number and get a fixed text, while an unknown article throws.
    EXPECT_EQ(data::GetArtikelNr(koffer, 2), QStringLiteral("n/a"));
    EXPECT_THROW(data::GetArtikelNr(999, 1), DbFehler);
}

TEST_F(DatenArtikelwerte, Abmessungen)
{
    // The getters share one signature, so a function pointer in each row picks the dimension to
    // read. A NULL height, a height never set and an unknown id all come out as 0.
    const struct {
        std::int32_t id;
        std::int16_t herkunft;
        double (*lesen)(std::int32_t&, std::int16_t&);
        double wert;
    } fälle[] = {
        {scheinwerfer, 1, data::GetArtikelBreite, 0.3},  {scheinwerfer, 1, data::GetArtikelHöhe, 0},
        {scheinwerfer, 24, data::GetArtikelLänge, 0.5},  {scheinwerfer, 1, data::GetArtikelVolumen, 0.045},
        {koffer, 2, data::GetArtikelGewicht, 30},        {koffer, 2, data::GetArtikelBreite, 1},
        {koffer, 2, data::GetArtikelHöhe, 0},            {gaffa, 22, data::GetArtikelGewicht, 0.25},
        {999, 1, data::GetArtikelGewicht, 0},            {999, 22, data::GetArtikelVolumen, 0},
    };
    for (const auto& f : fälle) {
        std::int32_t id = f.id;
        std::int16_t herkunft = f.herkunft;
        // The tolerance allows for rounding, since a value such as 0.3 has no exact binary form.
        EXPECT_NEAR(f.lesen(id, herkunft), f.wert, 1e-6) << f.id << "/" << f.herkunft;
    }
    std::int32_t id = anlage;
    std::int16_t herkunft = 3;
    // A system has no weight to read and throws, whereas an unknown article in the table above
    // gives 0.
    EXPECT_THROW(data::GetArtikelGewicht(id, herkunft), DbFehler);
}

TEST_F(DatenArtikelwerte, Gruppen)
{
    // The variable goes in as the article's id and comes out as the id of its group, so it must be
    // set again before each call.
    std::int32_t id = scheinwerfer;
    EXPECT_EQ(data::GetArtikelgruppe(id, 1), QStringLiteral("Licht"));
    EXPECT_EQ(id, gruppe);
    id = koffer;
    EXPECT_EQ(data::GetArtikelgruppe(id, 2), QStringLiteral("Sets"));
    EXPECT_EQ(id, kitGruppe);
    id = angebotScheinwerfer;
    EXPECT_EQ(data::GetArtikelgruppe(id, 7), QStringLiteral("Licht"));
    id = angebotKoffer;
    // The offer for the article above finds its group, but an offer for a kit throws, although the
    // same kit asked for directly with kind 2 works.
    EXPECT_THROW(data::GetArtikelgruppe(id, 7), DbFehler);

    EXPECT_EQ(data::GetArtikelgruppenID(scheinwerfer), gruppe);
    EXPECT_EQ(data::GetKombiArtikelgruppenID(koffer), kitGruppe);
    EXPECT_EQ(data::GetVerkaufsArtikelgruppenID(gaffa), 4);
    EXPECT_EQ(data::GetVerkaufsArtikelgruppenID2(gaffa), 4);
    // Each getter reports the missing row in a message and then returns 0. The answer is queued
    // before the call, because the message appears during it.
    for (auto* lesen : {data::GetArtikelgruppenID, data::GetKombiArtikelgruppenID, data::GetVerkaufsArtikelgruppenID}) {
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unerwarteter Fehler bei Datenzugriff"));
        EXPECT_EQ(lesen(999), 0);
    }
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::keins);
}

TEST_F(DatenArtikelwerte, PreiseBarcodesUndKombinationen)
{
    // Each kind has its own price column: Preis for the article, KombinationsPreis for the kit and
    // VK for the sale article.
    EXPECT_DOUBLE_EQ(data::GetStandardpreis(scheinwerfer, 1), 12.5);
    EXPECT_DOUBLE_EQ(data::GetStandardpreis(koffer, 2), 40);
    EXPECT_DOUBLE_EQ(data::GetStandardpreis(gaffa, 22), 9.9);
    EXPECT_DOUBLE_EQ(data::GetStandardpreis(999, 2), 0);
    // A sale article without a price gives 0 and no failure.
    const auto ohnePreis = einfügen("Artikel", {{"Artikel", "Kabelbinder"}, {"ArtikelgruppenID", 4}});
    EXPECT_DOUBLE_EQ(data::GetStandardpreis(ohnePreis, 22), 0);

    EXPECT_TRUE(data::istBarcodeErforderlich(scheinwerfer, 1));
    EXPECT_FALSE(data::istBarcodeErforderlich(koffer, 2));
    // Both unknown ids give false, but only kind 1 reports it: no answer is queued for kind 22,
    // while the next call needs one.
    EXPECT_FALSE(data::istBarcodeErforderlich(999, 22));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Barcode nicht erkannt!"));
    EXPECT_FALSE(data::istBarcodeErforderlich(999, 1));

    const std::int32_t kit = kombination(koffer, 12);
    EXPECT_EQ(data::GetKombinationsbezeichnung(kit), QStringLiteral("Koffer Nr 12"));
    EXPECT_EQ(data::GetKombinationsbezeichnung(999), QString());

    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(scheinwerfer)}, {"Anschaffungspreis", 100.0}});
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(scheinwerfer)}, {"Anschaffungspreis", 180.0},
                             {"gelöscht", true}});
    // Deleted items count as well: of 100 and the deleted item's 180, the higher one is returned.
    // An article without any items throws instead of giving 0.
    EXPECT_DOUBLE_EQ(data::GetHöchsterAnschaffungspreis(scheinwerfer), 180);
    EXPECT_THROW(data::GetHöchsterAnschaffungspreis(999), DbFehler);
}

TEST_F(DatenArtikelwerte, Fremdsprachen)
{
    const std::int32_t englisch = einfügen("Fremdsprachen", {{"Sprache", "Englisch"}});
    einfügen("ArtikelFremdsprachen", {{"ArtikelID", Wert(scheinwerfer)}, {"HerkunftID", 1},
                                      {"SprachID", Wert(englisch)}, {"ArtikelBezeichnung", "Spotlight"},
                                      {"Beschreibung", "PAR can"}, {"Rechnungstext", "Spotlight PAR 64"}});
    EXPECT_EQ(data::GetSprache(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(data::GetSprache(englisch), QStringLiteral("Englisch"));
    EXPECT_EQ(data::GetSprache(999), QStringLiteral("Deutsch"));

    std::int32_t id = scheinwerfer;
    std::int16_t herkunft = 1;
    // The last argument picks the text: 1 the designation, 2 the description, 3 the invoice text.
    // Language 0 reads the German text from the article itself.
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, englisch, 1), QStringLiteral("Spotlight"));
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, englisch, 3), QStringLiteral("Spotlight PAR 64"));
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, 0, 2), QStringLiteral("PAR 64"));
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, 0, 3), QStringLiteral("Scheinwerfer PAR 64"));
    // An unknown text number gives an empty text in German but throws in a foreign language.
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, 0, 9), QString());
    EXPECT_THROW(data::GetFremdsprachentext(id, herkunft, englisch, 9), DbFehler);
    id = koffer;
    herkunft = 2;
    // The kit has no translation, and the result stays empty rather than falling back to the
    // German designation.
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, englisch, 1), QString());

    // German designation of an offer: the caller's variables are resolved.
    id = angebotKoffer;
    herkunft = 7;
    // The foreign call has to come first. It leaves the offer unresolved with kind 7, while the
    // German call below turns the kind into 2 and would hide that.
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, englisch, 1), QString());
    EXPECT_EQ(herkunft, 7);
    EXPECT_EQ(data::GetFremdsprachentext(id, herkunft, 0, 1), QStringLiteral("Koffer"));
    EXPECT_EQ(herkunft, 2);
}

} // namespace
