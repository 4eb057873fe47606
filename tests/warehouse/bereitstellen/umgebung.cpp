/*
 * Builds the order, articles and stock that the staging tests start from, and drives the window
 * the way a user would. SetUp() fills the database and keeps the new ids in the fixture's fields;
 * öffnenFür() then opens the window and sets w, which the scanning and grid helpers need. Actions
 * go through keys and clicks, while results are read back as lines of text from the grid or
 * directly from the tables. A test can so compare what the window shows with what was stored.
 */
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <memory>

namespace bereitstellentest {

// Each step uses ids from the ones before it: places, areas and groups first, then articles and
// items, then positions, and last the loading list and the stock. No window is opened here, so a
// test can still add rows before it calls öffnenFür().
void MitBereitstellen::SetUp()
{
    MitLager::SetUp();
    warehouse::registrieren();
    // The counter lives outside the fixture, so it is set back here for tests that expect an exact
    // number of warning sounds.
    platform::sound::warntonZählerZurücksetzen();
    person = anmelden(QStringLiteral("Lager Paul"));
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    hA = lagerort(QStringLiteral("Halle A"));
    hB = lagerort(QStringLiteral("Halle B"));
    bühne = static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), QStringLiteral("Bühne")},
                                                                     {QStringLiteral("gelöscht"), false}}));
    foyer = static_cast<long>(einfügen(QStringLiteral("Bereiche"), {{QStringLiteral("Bereich"), QStringLiteral("Foyer")},
                                                                     {QStringLiteral("gelöscht"), false}}));
    licht = artikelgruppe(QStringLiteral("Licht"));
    const long traversen = artikelgruppe(QStringLiteral("Traversen"));
    kabel = mietartikel(QStringLiteral("Kabel"), licht);
    scheinwerfer = mietartikel(QStringLiteral("Scheinwerfer"), licht, {{QStringLiteral("Barcodeerf"), true}});
    // Two barcodes are stored with a leading blank and one without. Tests scan "1001" and expect "
    // 1001" in the entry, so the blank is part of the data.
    teil[0] = gerät(scheinwerfer, QStringLiteral(" 1001"));
    teil[1] = gerät(scheinwerfer, QStringLiteral(" 1002"));
    teil[2] = gerät(scheinwerfer, QStringLiteral("AL-7"));
    // The kit article is kept in KombiArtikel, not with the rental articles. Its number alone does
    // not identify it, so the loading list below gives it HerkunftID 2.
    kreuz = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Traversenkreuz")},
                                                                       {QStringLiteral("ArtikelgruppenID"), Wert(traversen)},
                                                                       {QStringLiteral("gelöscht"), false}}));
    // The actual kit of that kit article, assigned to the current branch. The two items below
    // belong to it through KombiID, which is how a scan of either one leads to the kit.
    kombi = static_cast<long>(einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), Wert(kreuz)},
                                                                        {QStringLiteral("Einsetzbar"), true},
                                                                        {QStringLiteral("gelöscht"), false},
                                                                        {QStringLiteral("Niederlassung"), Wert(core::zustand().StandortID)},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    traverse = mietartikel(QStringLiteral("Traverse 2m"), traversen);
    kreuzteil[0] = gerät(traverse, QStringLiteral(" 3001"), {{QStringLiteral("KombiID"), Wert(kombi)}});
    kreuzteil[1] = gerät(traverse, QStringLiteral(" 3002"), {{QStringLiteral("KombiID"), Wert(kombi)}});
    const long verbrauch = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                                                              {QStringLiteral("gelöscht"), false}}));
    // The sale article has a table and a group table of its own and is listed with HerkunftID 22
    // below.
    gaffa = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                   {QStringLiteral("MengeneinheitsID"), 1},
                                                                   {QStringLiteral("ArtikelgruppenID"), Wert(verbrauch)},
                                                                   {QStringLiteral("gelöscht"), false}}));

    pKabel = position(n, bühne, QStringLiteral("Kabel"));
    pLicht = position(n, bühne, QStringLiteral("Scheinwerfer"));
    pKreuz = position(n, bühne, QStringLiteral("Traversenkreuz"));
    pGaffa = position(n, foyer, QStringLiteral("Gaffa"));
    // The same period as that of the order itself.
    const Wert von = tag(2022, 6, 1, 8), bis = tag(2022, 6, 3, 18);
    // These rows say what is needed: position, article, HerkunftID and amount. Tests address
    // demand lines by number, so another row or another place with stock here can shift the lines
    // they click or compare.
    ladeliste(n, pKabel, kabel, 1, 10, von, bis);
    ladeliste(n, pLicht, scheinwerfer, 1, 2, von, bis);
    ladeliste(n, pKreuz, kreuz, 2, 1, von, bis);
    ladeliste(n, pGaffa, gaffa, 22, 4, von, bis);
    // Halle A covers 5 of the 10 Kabel and Halle B could cover them all with 12. Scheinwerfer lie
    // in one place, so a scan asks for no place unless a test adds a second one. The kit gets no
    // row.
    artikellager(hA, kabel, 1, 5);
    artikellager(hB, kabel, 1, 12);
    artikellager(hA, scheinwerfer, 1, 3);
    artikellager(hB, gaffa, 22, 6);
}

// HerkunftID and Anzahl are 1 here whatever the position stands for; the kit's position has them
// too. The kind and amount that matter come from the ladeliste() row that refers to the returned
// id. Staged entries carry this id as DetaillID.
long MitBereitstellen::position(long auftragNr, long bereichID, const QString& text)
{
    return static_cast<long>(einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                                          {QStringLiteral("HerkunftID"), 1},
                                                                          {QStringLiteral("Anzahl"), 1},
                                                                          {QStringLiteral("Artikel"), text},
                                                                          {QStringLiteral("BereichID"), Wert(bereichID)},
                                                                          {QStringLiteral("gelöscht"), false},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// Containers refer to the type by its name, so container() has to be given the same text.
long MitBereitstellen::typ(const QString& name)
{
    return static_cast<long>(einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), name},
                                                                        {QStringLiteral("gelöscht"), false},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
}

// The type is stored as text in Name, and together with lfdNr it makes up a name such as "Kiste"
// Nr. 1. The container is itself an item: inventarNr is the id that gerät() returned for it, not
// its barcode.
long MitBereitstellen::container(const QString& typname, int lfdNr, long inventarNr, long artikelID)
{
    return static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), typname},
                                                                   {QStringLiteral("lfdNr"), lfdNr},
                                                                   {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                                   {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                   {QStringLiteral("HerkunftID"), 1},
                                                                   {QStringLiteral("LieferantID"), 0},
                                                                   {QStringLiteral("AuftragID"), 0},
                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                                   {QStringLiteral("gelöscht"), false}}));
}

// LieferantID 0 marks own stock. A test that needs a sub-hired delivery has to insert its row
// itself. With inventarNr left at 0 the row names no single item, just an amount of the article.
long MitBereitstellen::inhalt(long containerID, long artikelID, int anzahl, long inventarNr)
{
    return static_cast<long>(einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(containerID)},
                                                                         {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                         {QStringLiteral("HerkunftID"), 1},
                                                                         {QStringLiteral("Anzahl"), anzahl},
                                                                         {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                                         {QStringLiteral("LieferantID"), 0},
                                                                         {QStringLiteral("Personal"), 0},
                                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                                         {QStringLiteral("gelöscht"), false}}));
}

// Position, source place and staff member are 0, so these rows differ from those a scan writes.
// Storage rows are left alone: after planting one Scheinwerfer, Halle A still holds 3. The barcode
// must be given as stored, with its leading blank, to count as the same item.
long MitBereitstellen::eintragen(long auftragNr, long artikelID, int herkunft, const QString& barcode, long containerID, int anzahl)
{
    return static_cast<long>(einfügen(QStringLiteral("Bereitgestelltes"), {{QStringLiteral("Anzahl"), anzahl},
                                                                          {QStringLiteral("AuftragNr"), Wert(auftragNr)},
                                                                          {QStringLiteral("DetaillID"), 0},
                                                                          {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                          {QStringLiteral("HerkunftID"), herkunft},
                                                                          {QStringLiteral("ContainerID"), Wert(containerID)},
                                                                          {QStringLiteral("ausLagerID"), 0},
                                                                          {QStringLiteral("Barcode"), barcode},
                                                                          {QStringLiteral("PersonalID"), 0},
                                                                          {QStringLiteral("ausContainerID"), 0},
                                                                          {QStringLiteral("gelöscht"), false}}));
}

// A failed ASSERT leaves just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE;
// otherwise the test would go on with w unset. The order has to be loaded before the shortcut is
// sent, because the staging window is opened for the order shown.
void MitBereitstellen::öffnenFür(long auftragNr)
{
    öffnen();
    ASSERT_NE(f, nullptr);
    f->auftragÖffnen(auftragNr);
    warten();
    QTest::keyClick(f->VTitel, Qt::Key_F3, Qt::ControlModifier);
    warten();
    // The window is looked up by name, and the cast does not check its type. The name must
    // therefore be the one that belongs to warehouse::Bereitstellen.
    w = static_cast<warehouse::Bereitstellen*>(platform::controls::fenster(QStringLiteral("Bereitstellen")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QApplication::setActiveWindow(w);
    warten();
}

// The code is added to whatever the field already holds; nothing is cleared first. If the scan
// leads to a question, this call returns only after the answer, so währendDesWartens() has to be
// called before it.
void MitBereitstellen::scannen(const QString& code)
{
    tippen(w->Text1, code);
    taste(w->Text1, Qt::Key_Return);
}

// Returns at once; the step runs later, from a timer, while the scan waits in its own event loop.
// Steps often capture the test's locals by reference, so the scan must be started in the same
// scope.
void MitBereitstellen::währendDesWartens(QWidget* rahmen, std::function<void()> schritt)
{
    auto* uhr = new QTimer;
    uhr->setInterval(5);
    // The callback's captures are read-only, so the count sits behind a shared pointer that it can
    // still change.
    auto runden = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, [uhr, rahmen, runden, schritt = std::move(schritt)] {
        // Counts just the rounds in which the frame is hidden. At 5 ms a round, the 1000th comes
        // after about 5 seconds; the callback then goes on and reports the failure instead of
        // polling forever.
        if (!rahmen->isVisible() && ++*runden < 1000) return;
        // Stopped before the step runs: clicks and waits inside it process events, and another
        // timeout would run the step a second time.
        uhr->stop();
        // Deleting the timer directly would destroy the callback while it is still running.
        uhr->deleteLater();
        EXPECT_TRUE(rahmen->isVisible()) << rahmen->objectName().toStdString();
        // EXPECT_TRUE does not end the callback, so the step needs its own check to be skipped for
        // a hidden frame.
        if (rahmen->isVisible()) schritt();
    });
    uhr->start();
}

// zeile is the row of the grid, not the index in bedarf(). Row 3 is index 1, the Kabel line of
// Halle A in the standard data.
void MitBereitstellen::bedarfKlicken(int zeile) { zelleKlicken(w->Grid1, zeile, 3); }

// The cells are taken as displayed, so a padded amount keeps its blank, as in "
// 1|Scheinwerfer|Halle A".
QStringList MitBereitstellen::bedarf() const
{
    QStringList z;
    for (int r = 2; r < w->Grid1->zeilen(); ++r)
        z << QStringList{w->Grid1->text(r, 3), w->Grid1->text(r, 4), w->Grid1->text(r, 5)}.join(QLatin1Char('|'));
    return z;
}

// Deleted entries are listed too and can be told by the last number. Sorting by ID puts the newest
// entry at the end, which tests rely on when they use last().
QStringList MitBereitstellen::bereitgestellt()
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, AuftragNr, DetaillID, ArtikelID, HerkunftID, ContainerID, ausLagerID, Barcode, "
                                                 "PersonalID, gelöscht FROM Bereitgestelltes ORDER BY ID"));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QStringList t;
        // Field 7 is the barcode. The quotes make its leading blank visible; the other fields are
        // turned into whole numbers, so False reads 0.
        for (int i = 0; i < 10; ++i)
            t << (i == 7 ? QStringLiteral("'") + rs.feld(i).alsText() + QStringLiteral("'") : QString::number(rs.feld(i).alsGanzzahl()));
        z << t.join(QLatin1Char(' '));
    }
    return z;
}

// Filters by HerkunftID as well, because an article number is unique just within its kind. Rows of
// places with no stock left and the row with LagerID -2 are included, so a result shows both ends
// of a move.
QStringList MitBereitstellen::lager(long artikelID, int herkunft)
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT LagerID, ArtikelID, HerkunftID, Inhalt, Kapazität, gelöscht FROM ArtkelLager "
                                                 "WHERE ArtikelID = ? AND HerkunftID = ? ORDER BY ID"),
                                  {Wert(artikelID), Wert(herkunft)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QStringList t;
        for (int i = 0; i < 6; ++i) t << QString::number(rs.feld(i).alsGanzzahl());
        z << t.join(QLatin1Char(' '));
    }
    return z;
}

// Covers the contents of every container, so comparing two results shows whether a scan changed
// any of them.
QStringList MitBereitstellen::inhalte()
{
    QStringList z;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, ArtikelID, InventarNr, Anzahl, gelöscht FROM Containerinhalt "
                                                 "ORDER BY ContainerInhaltID"));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QStringList t;
        for (int i = 0; i < 5; ++i) t << QString::number(rs.feld(i).alsGanzzahl());
        z << t.join(QLatin1Char(' '));
    }
    return z;
}

// Keeps the order of the list, so a comparison checks the sorting along with the names.
QStringList MitBereitstellen::namen(const QListWidget* liste)
{
    QStringList z;
    for (int i = 0; i < liste->count(); ++i) z << platform::controls::textAus(liste->item(i)->text());
    return z;
}

} // namespace bereitstellentest
