// "Ladeliste 2": the order's loading list by areas. Each day's dispatch rows
// are summed per area of their position, article and period, under the
// area's name; areas by name, rows without an area last.
#include "orders/fenster/umgebung.h"

#include "core/aktueller_auftrag.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/druck.h"

#include <QAction>
#include <QFile>
#include <optional>

namespace auftragstest {
namespace {

namespace pp = platform::print;
using platform::dialogs::Druckerwahl;
using pp::Vorgang;
using pp::Vorgangsart;

// Prints an order's area-based loading list through the order window and checks the result on
// paper. SetUp stores a two-day order with two areas, four positions and six dispatch rows, and
// puts a recording target in place of the printer. drucken then opens the order and triggers the
// menu action, and texte reads back what was drawn on a page. The PDF test uses the same data but
// swaps the recorder for a file target before it prints, so papier holds nothing to compare there.
class Bereichsladeliste : public MitAuftragsfenster {
protected:
    pp::AufzeichnungsZiel papier;
    // Built on papier and declared after it, so it is also destroyed first.
    std::optional<pp::DruckerErsatz> ersatz;
    long nr = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        ersatz.emplace(papier);
        const long kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{"Suchname", "Berg"}, {"gesperrt", "0"}}));
        const long saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{"Saalname", "Stadthalle"}, {"gesperrt", "0"}}));
        // position and versand write nr into their rows, so the order has to exist before either
        // is called.
        nr = auftrag({{"Titel", "Gala"}, {"SaalNr", Wert(saal)}, {"AdressenID", Wert(kunde)},
                      {"Datum", tag(2024, 3, 5, 9)}, {"bisDatum", tag(2024, 3, 6, 18)}});
        for (auto [id, name] : {std::pair{10, "Kabel"}, {11, "Licht"}})
            einfügen(QStringLiteral("Artikelgruppen"), {{"ArtikelgruppenID", id}, {"Artikelgruppe", name}});
        einfügen(QStringLiteral("ArtikelBezeichnungen"), {{"ArtikelBezeichnungID", 100}, {"ArtikelBezeichnung", "Scheinwerfer"},
                                                         {"ArtikelgruppenID", 11}, {"Gewicht", 12.5}, {"Volumen", 0.04}});
        einfügen(QStringLiteral("ArtikelBezeichnungen"), {{"ArtikelBezeichnungID", 101}, {"ArtikelBezeichnung", "Kabel 10m"},
                                                         {"ArtikelgruppenID", 10}, {"Gewicht", 1.25}, {"Volumen", 0.002}});
        // The areas, their ids against their names' order.
        const long foyer = static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{"Bereich", "Foyer"}, {"AuftragID", Wert(nr)}}));
        // Foyer is stored first and Bühne second, so a list sorted by id instead of name would
        // start with Foyer and fail.
        const long bühne = static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{"Bereich", QString::fromUtf8("Bühne")}, {"AuftragID", Wert(nr)}}));
        // Two positions share Bühne, so the sum has to reach across positions. The 0 stands for a
        // position without an area.
        const long links = position(bühne), rechts = position(bühne), eingang = position(foyer), ohne = position(0);
        versand(links, 100, 4, 5);
        versand(links, 101, 2, 5);
        versand(rechts, 100, 2, 5);  // the same area, article and period: one line of 6
        versand(eingang, 100, 1, 5);
        versand(ohne, 101, 3, 5);
        versand(eingang, 101, 1, 6);
    }
    void TearDown() override
    {
        // The printer replacement ends before the base fixture is torn down, the reverse of SetUp.
        ersatz.reset();
        MitAuftragsfenster::TearDown();
    }
    long position(long bereichID)
    {
        return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), {{"AuftragID", Wert(nr)}, {"HerkunftID", 1},
                                                                              {"BereichID", Wert(bereichID)}, {"gelöscht", false}}));
    }
    // A dispatch row from 8:00 of the day to the order's end.
    void versand(long detaillID, int artikel, int anzahl, int tagImMärz)
    {
        // Rows differ in their start day but share the end on 6 March. The start decides the page:
        // rows from the 5th are not listed again on the 6th.
        einfügen(QStringLiteral("Ladeliste"), {{"DetaillID", Wert(detaillID)}, {"AuftragID", Wert(nr)}, {"HerkunftID", 1},
                                               {"ArtikelID", artikel}, {"Anzahl", anzahl}, {"vonDatum", tag(2024, 3, tagImMärz, 8)},
                                               {"bisDatum", tag(2024, 3, 6, 18)}, {"abgesagt", false}, {"Ausgegeben", false}});
    }
    // The printer answer is queued before the trigger, because the set-up dialog asks for it
    // during the run. A failed ASSERT only leaves this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void drucken(const Druckerwahl& wahl = {})
    {
        öffnen();
        ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(nr)));
        warten();
        dialoge->druckerBeantworten(wahl);
        f->findChild<QAction*>(QStringLiteral("Ladeliste2"))->trigger();
        warten();
    }
    // Pages count from 1, and the texts keep the order in which they were recorded.
    QStringList texte(int seite) const
    {
        QStringList t;
        for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
            if (v.seite == seite) t << v.text;
        return t;
    }
};

// A table row is six texts; the last two cells hold a single space. Counts carry a leading space,
// as in " 2".
QStringList zeile(const QString& anzahl, const QString& artikel, const QString& gewicht, const QString& volumen)
{
    return {anzahl, artikel, gewicht, volumen, QStringLiteral(" "), QStringLiteral(" ")};
}

TEST_F(Bereichsladeliste, JeTagNachBereichenSummiert)
{
    ASSERT_NO_FATAL_FAILURE(drucken());
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Druckeinrichtung"));

    const QStringList t1 = texte(1);
    ASSERT_GE(t1.size(), 7);
    EXPECT_EQ(t1.mid(0, 7), (QStringList{QString::fromUtf8("Ladeliste für Auftrag  ") + QString::number(nr), "", "",
                                        "Veranstaltung: Gala", "Veranstaltungsort: Stadthalle", "Kunde: Berg", "Datum: 05.03.2024"}));
    // Scheinwerfer in Bühne: 4 + 2 = 6 pieces, 6 × 12.5 = 75.000 and 6 × 0.04 = 0.240. The day's
    // weight is 2.5 + 75 + 12.5 + 3.75 = 93.750.
    const QStringList tabelle1 = QStringList{QString::fromUtf8("Bühne")} + zeile(" 2", "Kabel 10m", "2.500", "0.004")
                                 + zeile(" 6", "Scheinwerfer", "75.000", "0.240") + QStringList{"Foyer"}
                                 + zeile(" 1", "Scheinwerfer", "12.500", "0.040") + QStringList{""}
                                 + zeile(" 3", "Kabel 10m", "3.750", "0.006") + zeile("", "Summe", "93.750", "0.290");
    // indexOf gives -1 when the area is missing, and the assertion below stops the test before
    // that is used as a position.
    const qsizetype ab = t1.indexOf(QString::fromUtf8("Bühne"));
    ASSERT_GT(ab, 0);
    EXPECT_EQ(t1.mid(ab, tabelle1.size()), tabelle1);
    // The area stands where the plain list has the group: at the left edge.
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text)) {
        if (v.seite == 1 && v.text == QStringLiteral("Foyer")) EXPECT_EQ(v.x1, 21);
    }

    const QStringList t2 = texte(2);
    const qsizetype ab2 = t2.indexOf(QStringLiteral("Foyer"));
    ASSERT_GT(ab2, 0);
    // Six column headings stand between the date and the first area, which puts the date seven
    // texts back.
    EXPECT_EQ(t2[ab2 - 7], QStringLiteral("Datum: 06.03.2024"));
    // 13 texts: the area, one row of six and the sum row of six. The sum starts afresh each day,
    // so it shows 1.250 and not 95.000.
    EXPECT_EQ(t2.mid(ab2, 13), QStringList{"Foyer"} + zeile(" 1", "Kabel 10m", "1.250", "0.002") + zeile("", "Summe", "1.250", "0.002"));
    EXPECT_FALSE(t2.contains(QString::fromUtf8("Bühne")));
}

// The list as a PDF file of two pages (VORBIX_TEST_PDF keeps a copy to look at).
TEST_F(Bereichsladeliste, AlsPdf)
{
    const QString datei = pfad(QStringLiteral("Ladeliste2.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    ersatz.reset();
    ersatz.emplace(pdf);
    Druckerwahl wahl;
    wahl.pdfDatei = datei;
    ASSERT_NO_FATAL_FAILURE(drucken(wahl));
    // pdf is local to this test while ersatz is a member, so the replacement is dropped here,
    // before pdf goes out of scope and before the file is examined.
    ersatz.reset();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    // One page for each of the two days with demand.
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 2);
    // QFile::copy does not overwrite, so a file already at that path stays as it was.
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
}

} // namespace
} // namespace auftragstest
