/*
 * Seeds one order and five others around it, then gives tests the clicks and the read-back they
 * need to drive the loading-list editor on that order. SetUp works from the ground up, because
 * each insert needs ids that earlier ones returned: groups, articles, kits and the offer first,
 * then orders, their positions and the loading-list rows. The ids stay in the fixture's fields,
 * where a test finds them for its own queries. SetUp does not open the editor, so a test can still
 * add or change rows before it calls editorÖffnen.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/fenster.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QTabBar>
#include <algorithm>

namespace ladelistentest {

namespace ctl = platform::controls;

void MitLadelistenEditor::SetUp()
{
    MitLager::SetUp();
    warehouse::registrieren();
    licht = artikelgruppe(QStringLiteral("Licht"));
    effekte = artikelgruppe(QStringLiteral("Effekte"));
    traversen = artikelgruppe(QStringLiteral("Traversen"));
    // The 3 items are just too few at one time of day. On 01.06. between 10:00 and 14:00 the rows
    // seeded below ask for 2 (c) + 1 (p1) + 1 (p2) = 4, while from 14:00 to 16:00 c and p2 need
    // exactly 3. Changing this count or one of those periods shifts every shortage a test may
    // expect.
    scheinwerfer = mietartikel(QStringLiteral("Scheinwerfer"), licht, 3);
    stativ = mietartikel(QStringLiteral("Stativ"), licht, 5);
    nebel = mietartikel(QStringLiteral("Nebelmaschine"), effekte, 1);
    // Two different ids are in play: `kreuz` is the kit article, which the loading list names, and
    // `kombi` below is the one physical kit, which the items name in KombiID.
    kreuz = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Traversenkreuz")},
                                                                       {QStringLiteral("ArtikelgruppenID"), Wert(traversen)},
                                                                       {QStringLiteral("gelöscht"), false}}));
    const long kombi = static_cast<long>(einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), Wert(kreuz)},
                                                                                   {QStringLiteral("Einsetzbar"), true},
                                                                                   {QStringLiteral("gelöscht"), false},
                                                                                   {QStringLiteral("Niederlassung"), Wert(core::zustand().StandortID)},
                                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // Both items get the kit's id, so no "Traverse 2m" is left outside the kit.
    traverse = mietartikel(QStringLiteral("Traverse 2m"), traversen, 2, kombi);
    // Inserted directly because the field `lieferant` hides MitLager's function of that name
    // inside this class.
    lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Nord")},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(nebel)},
                                                                        {QStringLiteral("AdressenID"), Wert(lieferant)},
                                                                        {QStringLiteral("HerkunftID"), 1},
                                                                        {QStringLiteral("Preis"), 12.5},
                                                                        {QStringLiteral("gelöscht"), false}}));
    einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Beschallung")}, {QStringLiteral("gelöscht"), false}});

    const Wert von = tag(2022, 6, 1, 8), bis = tag(2022, 6, 3, 18);
    c = auftrag({{QStringLiteral("Datum"), von}, {QStringLiteral("bisDatum"), bis}, {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    lichtVorn = position(c, QStringLiteral("Licht vorn"), von, bis, 100);
    ladeliste(c, lichtVorn, scheinwerfer, 1, 2, von, bis);
    ladeliste(c, lichtVorn, stativ, 1, 1, von, bis);
    traversenPos = position(c, QStringLiteral("Traversen"), von, bis);
    // ArtikelID is not always an article. With HerkunftID 2 it holds the id of a kit article, with
    // 7 (the "Nebel" row below) the id of the offer, and with 1 that of a rental article. Equal
    // numbers can therefore mean different things, and a query has to compare both columns.
    ladeliste(c, traversenPos, kreuz, 2, 1, von, bis);
    nebelPos = position(c, QStringLiteral("Nebel"), von, bis, 20);
    ladeliste(c, nebelPos, angebot, 7, 1, von, bis);

    p1 = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 10)}, {QStringLiteral("bisDatum"), tag(2022, 6, 1, 18)},
                  {QStringLiteral("Titel"), QStringLiteral("Lesung")}});
    // The two positions of p1 leave a gap from 14:00 to 16:00, so p1 never holds more than 1 at
    // once although its rows add up to 2.
    links = position(p1, QStringLiteral("Bühne links"), tag(2022, 6, 1, 10), tag(2022, 6, 1, 14));
    ladeliste(p1, links, scheinwerfer, 1, 1, tag(2022, 6, 1, 10), tag(2022, 6, 1, 14));
    rechts = position(p1, QStringLiteral("Bühne rechts"), tag(2022, 6, 1, 16), tag(2022, 6, 1, 18));
    ladeliste(p1, rechts, scheinwerfer, 1, 1, tag(2022, 6, 1, 16), tag(2022, 6, 1, 18));
    p2 = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 31, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 4, 18)},
                  {QStringLiteral("Titel"), QStringLiteral("Messe")}});
    lager = position(p2, QStringLiteral("Lager"), tag(2022, 5, 31, 8), tag(2022, 6, 4, 18));
    ladeliste(p2, lager, scheinwerfer, 1, 1, tag(2022, 5, 31, 8), tag(2022, 6, 4, 18));
    p3 = auftrag({{QStringLiteral("Datum"), von}, {QStringLiteral("bisDatum"), bis}, {QStringLiteral("Titel"), QStringLiteral("Abgesagt")}});
    // The cancelled 5 exceed the whole stock of 3, so counting them by mistake would show at once.
    ladeliste(p3, position(p3, QStringLiteral("Abgesagt"), von, bis), scheinwerfer, 1, 5, von, bis, true);
    // p4 ends at the very moment c starts. Its 1 adds to c's need only if periods that merely
    // touch are counted as overlapping.
    p4 = auftrag({{QStringLiteral("Datum"), tag(2022, 5, 30, 8)}, {QStringLiteral("bisDatum"), von}, {QStringLiteral("Titel"), QStringLiteral("Vorlauf")}});
    vorlauf = position(p4, QStringLiteral("Vorlauf"), tag(2022, 5, 30, 8), von);
    ladeliste(p4, vorlauf, scheinwerfer, 1, 1, tag(2022, 5, 30, 8), von);
    p5 = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 10, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 12, 18)},
                  {QStringLiteral("Titel"), QStringLiteral("Später")}});
    ladeliste(p5, position(p5, QStringLiteral("Später"), tag(2022, 6, 10, 8), tag(2022, 6, 12, 18)), scheinwerfer, 1, 1,
            tag(2022, 6, 10, 8), tag(2022, 6, 12, 18));
}

// Hides MitLager's overload of the same name, which is why the call below is qualified.
long MitLadelistenEditor::mietartikel(const QString& name, long gruppeID, int stück, long kombiID)
{
    const long id = MitLager::mietartikel(name, gruppeID);
    // The empty barcode makes gerät use the item's own number, and the KombiID given here replaces
    // its default of 0, which is also what an article without a kit passes.
    for (int i = 0; i < stück; ++i)
        gerät(id, QString(), {{QStringLiteral("KombiID"), Wert(kombiID)}, {QStringLiteral("Lagerort"), QStringLiteral("Regal 3")}});
    return id;
}

// Gives the DetaillID that ladeliste expects. Nothing checks that both calls name the same order,
// so the caller must pass the same auftragNr to each.
long MitLadelistenEditor::position(long auftragNr, const QString& text, const Wert& von, const Wert& bis, double kosten)
{
    return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                                          {QStringLiteral("HerkunftID"), 6},
                                                                          {QStringLiteral("Anzahl"), 1},
                                                                          {QStringLiteral("Artikel"), text},
                                                                          {QStringLiteral("Datum"), von},
                                                                          {QStringLiteral("bisDatum"), bis},
                                                                          {QStringLiteral("Kosten"), kosten},
                                                                          {QStringLiteral("BereichID"), 1},
                                                                          {QStringLiteral("gelöscht"), false},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// The assertions leave only this function when they fail. A test should wrap the call in
// ASSERT_NO_FATAL_FAILURE, or it goes on with `e` still null.
void MitLadelistenEditor::editorÖffnen()
{
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    // The cast checks nothing at run time: the class name in the string and the type in the cast
    // must be changed together.
    e = static_cast<warehouse::LadelisteBearbeiten*>(ausAuftragÖffnen(c, Qt::Key_F8, QStringLiteral("LadelisteBearbeiten")));
    ASSERT_NE(e, nullptr);
}

void MitLadelistenEditor::zeileKlicken(ctl::Gitter* g, int zeile) { zelleKlicken(g, zeile, 1); }

void MitLadelistenEditor::tabKlicken(QTabBar* leiste, int index)
{
    // The index must exist, since tabRect gives an empty rectangle for any other and the click
    // would miss the tab.
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(index).center());
    warten();
}

QStringList MitLadelistenEditor::versandzeilen(long auftragNr)
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DetaillID, HerkunftID, ArtikelID, Anzahl FROM Ladeliste WHERE AuftragID = ?"),
                                  {Wert(auftragNr)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        z << QStringLiteral("%1:%2:%3:%4").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl()).arg(rs.feld(2).alsGanzzahl()).arg(rs.feld(3).alsGanzzahl());
    // The query sets no order, so sorting makes the result comparable. It sorts as text: a row of
    // position 10 comes before one of position 9, and expected lists must follow that. Equal rows
    // stay as separate entries.
    std::sort(z.begin(), z.end());
    return z;
}

} // namespace ladelistentest
