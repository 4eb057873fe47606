// Address, staff, area, project, layout and storage-place look-ups, and the
// postal block of a contact person on the recording printer.
#include "umgebung.h"

#include "data/nachschlagen.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "schema/schema.h"
#include "support/skript.h"

using namespace vorgangstest;
using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
namespace fn = platform::db::fehlernummer;
namespace pr = platform::print;

namespace {

// Checks look-ups by writing rows into the test database, calling the data functions with their
// ids and comparing the returned value or the error number that fehlernummerVon() picks up. The
// cases of interest are a filled field, an empty (Null) field and a missing row, because the
// functions answer them differently: with a fixed word, a blank, an empty text or an error. The
// last test prints a postal block to a recording target and compares lines, positions and font.
// Tables are dropped to show which calls can do without them.
class DatenNachschlagen : public MitDatenbank {
protected:
    std::int32_t adresse(const QMap<QString, Wert>& werte)
    {
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Adressen"), werte));
    }
};

// There is no common rule for gaps, so each function is tested on its own. Callers depend on these
// differences, for instance on a blank as opposed to an empty text.
TEST_F(DatenNachschlagen, Adressen)
{
    const auto voll = adresse({{QStringLiteral("Suchname"), QStringLiteral("Meyer")},
                               {QStringLiteral("Kundenrabatt"), 12.5},
                               {QStringLiteral("Briefanrede"), QStringLiteral("  Sehr geehrte Frau Meyer, ")},
                               {QStringLiteral("Zahlung"), QStringLiteral("14 Tage netto")},
                               {QStringLiteral("LieferantenNr"), QStringLiteral("L-77")}});
    // Only Suchname is set, to Null; the other fields are left unset and serve as the empty case
    // for the functions below.
    const auto leer = adresse({{QStringLiteral("Suchname"), Wert()}});

    EXPECT_EQ(data::GetSuchname(voll), QStringLiteral("Meyer"));
    // Id 1 stands for "no addressee" and gives a fixed text with a leading blank, which is part of
    // the result.
    EXPECT_EQ(data::GetSuchname(1), QStringLiteral(" Kein Adressat"));
    EXPECT_EQ(data::GetSuchname(4711), QStringLiteral("unbekannt"));
    // A row whose name is Null raises error 94, whereas a missing row just gives "unbekannt".
    EXPECT_EQ(fehlernummerVon([&] { data::GetSuchname(leer); }), 94);

    EXPECT_DOUBLE_EQ(data::GetKundenrabatt(voll), 12.5);
    EXPECT_DOUBLE_EQ(data::GetKundenrabatt(leer), 0);
    // The reverse of the name: a Null discount counts as 0, but a missing row is an error.
    EXPECT_EQ(fehlernummerVon([] { data::GetKundenrabatt(4711); }), fn::KeinAktuellerDatensatz);

    // Blanks at both ends are cut off: "  Sehr geehrte Frau Meyer, " loses two in front and one
    // behind, and the comma stays.
    EXPECT_EQ(data::GetBriefanrede(voll), QStringLiteral("Sehr geehrte Frau Meyer,"));
    EXPECT_EQ(data::GetBriefanrede(leer), QString());
    EXPECT_EQ(data::GetBriefanrede(4711), QString());

    EXPECT_EQ(data::GetZahlungsvermerk(voll), QStringLiteral("14 Tage netto"));
    // Null comes back as one blank and not as an empty text; the supplier number behaves the same
    // way.
    EXPECT_EQ(data::GetZahlungsvermerk(leer), QStringLiteral(" "));
    EXPECT_EQ(data::GetLieferantenNr(voll), QStringLiteral("L-77"));
    EXPECT_EQ(data::GetLieferantenNr(leer), QStringLiteral(" "));
    EXPECT_EQ(fehlernummerVon([] { data::GetZahlungsvermerk(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(fehlernummerVon([] { data::GetLieferantenNr(4711); }), fn::KeinAktuellerDatensatz);

    // The reference in AdressenID is enough to count as a contact person; no name is needed.
    einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), voll}});
    EXPECT_TRUE(data::istAnsprechpartnerVorhanden(voll));
    EXPECT_FALSE(data::istAnsprechpartnerVorhanden(leer));

    // Comes last because all checks above read this table.
    db().tabelleLöschen(QStringLiteral("Adressen"));
    EXPECT_EQ(data::GetBriefanrede(voll), QString());   // never fails
    // Only a failure as such is expected here, so the number is left open.
    EXPECT_NE(fehlernummerVon([&] { data::GetSuchname(voll); }), 0);
}

TEST_F(DatenNachschlagen, MitarbeiterBereicheProjekteUndEntwürfe)
{
    const long long mitarbeiter = einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Kai")}});
    EXPECT_EQ(data::GetMitarbeiterSuchname(static_cast<std::int32_t>(mitarbeiter)), QStringLiteral("Kai"));
    EXPECT_EQ(data::GetMitarbeiterSuchname(4711), QStringLiteral("unbekannt"));

    // Areas come with the upgrade, as does the area of a position.
    schema::BereicheTabelleAnlegen();
    // The column is added only where the schema lacks it, since adding an existing one again would
    // fail.
    if (!db().feldExistiert(QStringLiteral("Auftragsdetaills"), QStringLiteral("BereichID")))
        db().feldAnfügen(QStringLiteral("Auftragsdetaills"), platform::db::FeldDef::von(QStringLiteral("BereichID"), platform::db::Feldtyp::Long));
    const long long bühne = einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), QStringLiteral("Bühne")}});
    const long long ohneName = einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), Wert()}});
    // Each call adds a new position row, so the cases below do not affect one another.
    auto position = [&](Wert bereich) {
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("BereichID"), bereich}}));
    };
    EXPECT_EQ(data::GetPositionsBereichsname(position(bühne)), QStringLiteral("Bühne"));
    EXPECT_EQ(data::GetPositionsBereichsname(position(Wert())), QStringLiteral(" "));
    // The position exists but points to an area that does not. This gives a blank, just like a
    // position without an area and a missing position.
    EXPECT_EQ(data::GetPositionsBereichsname(position(4711)), QStringLiteral(" "));
    EXPECT_EQ(data::GetPositionsBereichsname(4711), QStringLiteral(" "));
    // Here the area is found but its name is Null, and that raises 94 instead of giving a blank.
    EXPECT_EQ(fehlernummerVon([&] { data::GetPositionsBereichsname(position(ohneName)); }), 94);
    EXPECT_EQ(data::GetBereichsname(static_cast<std::int32_t>(bühne)), QStringLiteral("Bühne"));
    // Asked directly, a missing area gives an empty text, while the look-up through a position
    // gives one blank.
    EXPECT_EQ(data::GetBereichsname(4711), QString());

    const long long projekt = einfügen(QStringLiteral("Projekte"), {{QStringLiteral("Projektname"), QStringLiteral("Messe")}});
    EXPECT_EQ(data::GetProjektname(static_cast<std::int32_t>(projekt)), QStringLiteral("Messe"));
    EXPECT_EQ(data::GetProjektname(4711), QStringLiteral(" "));

    einfügen(QStringLiteral("Druckunterelemente"), {{QStringLiteral("ElementID"), 3}, {QStringLiteral("EntwurfID"), 8},
                                                    {QStringLiteral("TypID"), 0}, {QStringLiteral("Elementname"), QStringLiteral("Bestehend aus:")},
                                                    {QStringLiteral("Backcolor"), QStringLiteral("16777215")}});
    // Differs from the row above in TypID, 2 instead of 0, with ElementID and EntwurfID equal. The
    // heading look-up for layout 8 must therefore pick by type and return "Bestehend aus:", not
    // "Summen".
    einfügen(QStringLiteral("Druckunterelemente"), {{QStringLiteral("ElementID"), 3}, {QStringLiteral("EntwurfID"), 8},
                                                    {QStringLiteral("TypID"), 2}, {QStringLiteral("Elementname"), QStringLiteral("Summen")},
                                                    {QStringLiteral("Backcolor"), QStringLiteral("12632256")}});
    EXPECT_EQ(data::GetKomponentenüberschrift(8), QStringLiteral("Bestehend aus:"));
    EXPECT_EQ(fehlernummerVon([] { data::GetKomponentenüberschrift(9); }), fn::KeinAktuellerDatensatz);
    // The arguments are ElementID and TypID, and the colour is returned as the stored text.
    // Without a matching row the result is empty, whereas the heading look-up raises an error.
    EXPECT_EQ(data::GetUnterelementHintergrundfarbe(3, 2), QStringLiteral("12632256"));
    EXPECT_EQ(data::GetUnterelementHintergrundfarbe(3, 4), QString());
}

TEST_F(DatenNachschlagen, Lagerorte)
{
    const long long regal = einfügen(QStringLiteral("Lagerorte"), {{QStringLiteral("Bezeichnung"), QStringLiteral("Regal A")},
                                                                  {QStringLiteral("NiederlassungID"), 2}});
    // One script spans the whole test, so the count of one box further down also proves that the
    // two successful look-ups showed none.
    testumgebung::Dialogskript dialoge;
    EXPECT_EQ(data::GetLagerortname(static_cast<std::int32_t>(regal), 2), QStringLiteral("Regal A"));

    // A place saved at another branch is found by its id all the same.
    EXPECT_EQ(data::GetLagerortname(static_cast<std::int32_t>(regal), 3), QStringLiteral("Regal A"));

    // No such place: the box and "-10".
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Lagerort wurde nicht erkannt!"));
    // The caller gets the text "-10" after the box is confirmed, not an error and not an empty
    // name.
    EXPECT_EQ(data::GetLagerortname(4711, 2), QStringLiteral("-10"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::kritisch);
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::ok);

    // The fixed places need no table, whatever the branch.
    db().tabelleLöschen(QStringLiteral("Lagerorte"));
    // With the table dropped a query would fail, so the ids 0, -1 and -2 must be answered before
    // the database is asked.
    for (int niederlassung : {2, 0, 99}) {
        EXPECT_EQ(data::GetLagerortname(0, niederlassung), QStringLiteral("Rücknahmelager"));
        EXPECT_EQ(data::GetLagerortname(-1, niederlassung), QStringLiteral("unbekannt"));
        EXPECT_EQ(data::GetLagerortname(-2, niederlassung), QStringLiteral("Bereitgestellt"));
    }
}

// Prints contact persons with and without gaps and compares the block line by line, then checks
// the state of the page after a missing row.
TEST_F(DatenNachschlagen, AnschriftDesAnsprechpartners)
{
    const Wert n;
    const struct {
        const char* was;
        QList<Wert> felder;  // Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land
        // A missing country drops its line, but a missing company, street or town leaves an empty
        // one, so the lines below keep their place. A name without first name has no leading blank
        // ("Roth"), while a missing surname or house number leaves a trailing one ("Eva ",
        // "Hafenweg ").
        QStringList zeilen;
    } fälle[] = {
        {"vollständig",
         {"Licht GmbH", "Eva", "Roth", "Hafenweg", "3a", "20457", "Hamburg", "Deutschland"},
         {"Licht GmbH", "Eva Roth", "Hafenweg 3a", "20457 Hamburg", "Deutschland"}},
        {"ohne Vorname, Straße und Land",
         {"Licht GmbH", n, "Roth", n, n, "20457", "Hamburg", n},
         {"Licht GmbH", "Roth", "", "20457 Hamburg"}},
        {"ohne Namen", {n, "Eva", n, "Hafenweg", n, n, n, n}, {"", "Eva ", "Hafenweg ", ""}},
    };
    // The order must match that of felder, because value i is stored under column i.
    const QStringList spalten{"Firma", "Vorname", "Name", "Straße", "Hausnr", "PLZ", "Ort", "Land"};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        QMap<QString, Wert> werte{{QStringLiteral("AdressenID"), 2}};
        for (int i = 0; i < spalten.size(); ++i) werte[spalten[i]] = f.felder[i];
        const auto id = static_cast<std::int32_t>(einfügen(QStringLiteral("Abteilungen"), werte));

        pr::AufzeichnungsZiel papier;
        pr::DruckerErsatz ersatz(papier);
        // A different font is set beforehand; only then does Arial 10 without bold show that the
        // function chooses its own.
        papier.setzeSchrift(pr::Schrift{QStringLiteral("Times New Roman"), 14, true});
        data::AnsprechpartnerAnschriftDrucken(id);
        EXPECT_EQ(papier.texte(), f.zeilen);
        const auto texte = papier.vorgänge(pr::Vorgangsart::Text);
        // The counts must agree before the loop reads position i.
        ASSERT_EQ(texte.size(), f.zeilen.size());
        // The height comes from a default Schrift, so the expected spacing holds only as long as
        // that gives the same line height as the printed Arial 10.
        const double zeilenhöhe = pr::Schriftmaß(pr::Schrift{}).zeilenhöhe();
        for (int i = 0; i < texte.size(); ++i) {
            EXPECT_DOUBLE_EQ(texte[i].x1, 20);
            // The block starts 20 mm from the left and 60 mm from the top, and line i lies i line
            // heights lower: the fourth line is at 60 + 3 * zeilenhöhe.
            EXPECT_NEAR(texte[i].y1, 60 + i * zeilenhöhe, 1e-9);
            EXPECT_EQ(texte[i].schrift, (pr::Schrift{QStringLiteral("Arial"), 10, false}));
        }
        // The page goes on: not ended, font and scale stay.
        EXPECT_TRUE(papier.vorgänge(pr::Vorgangsart::Dokumentende).isEmpty());
        EXPECT_EQ(papier.maßeinheit(), pr::Maßeinheit::Millimeter);
    }

    // No such contact person: font and position are set, nothing is printed.
    pr::AufzeichnungsZiel papier;
    pr::DruckerErsatz ersatz(papier);
    EXPECT_EQ(fehlernummerVon([] { data::AnsprechpartnerAnschriftDrucken(4711); }), fn::KeinAktuellerDatensatz);
    // Setting font and position adds no entry to the recording, so the list is empty although both
    // have changed.
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_DOUBLE_EQ(papier.y(), 60);
    EXPECT_EQ(papier.schrift().name, QStringLiteral("Arial"));
}

} // namespace
