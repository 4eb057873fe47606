// Kit articles in the kit panel: entry with the take-over of a deleted row,
// a change that files the kit article under another group, and deletion
// with its kits, their items and links.
#include "../fenster/umgebung.h"

#include "data/bestand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "core/zustand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

// Fixture for the kit article tests. SetUp provides two groups and one article; the tests insert
// their own kit articles and kits through the helpers before öffnen(), then drive the window and
// check both its boxes and the stored rows. Answers to dialogs are queued with meldungBeantworten
// before the action that raises them, because the dialog comes up inside that action.
class Kombiartikel : public MitBestandsfenster {
protected:
    // Ids filled by SetUp. The article belongs to g; g2 starts without an article and serves as
    // the other group in tests that switch or move.
    long g = 0, g2 = 0, a = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        g2 = gruppe(QStringLiteral("Traversen"));
        a = artikel(g, QStringLiteral("Spot"));
    }
    // Inserts a kit article row directly into the table and returns its id. The name and the group
    // replace whatever weitere holds under those keys, since QMap::insert overwrites.
    long kombiartikel(long gruppe, const QString& name, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w = weitere;
        w.insert(QStringLiteral("KombiArtikelBezeichnung"), name);
        w.insert(QStringLiteral("ArtikelgruppenID"), gruppe);
        // The default applies only when the caller gave no value, so a test can pass true to get a
        // deleted row, as "Alt" in the take-over test does.
        if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), false);
        return static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), w));
    }
    // Inserts one numbered kit of the kit article ka. The kit article's id and the number are
    // fixed by the parameters; the three columns below are defaults that weitere can override.
    long kombi(long ka, int nr, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> w = weitere;
        w.insert(QStringLiteral("KombiArtikelID"), ka);
        w.insert(QStringLiteral("KombiNr"), nr);
        if (!w.contains(QStringLiteral("gelöscht"))) w.insert(QStringLiteral("gelöscht"), false);
        if (!w.contains(QStringLiteral("Einsetzbar"))) w.insert(QStringLiteral("Einsetzbar"), true);
        if (!w.contains(QStringLiteral("Niederlassung"))) w.insert(QStringLiteral("Niederlassung"), 2);
        return static_cast<long>(einfügen(QStringLiteral("Kombinationen"), w));
    }
    // Reads one column of one kit article from the database, not from the window. The column name
    // goes into the SQL text because a ? can stand for a value but not for a name; the brackets
    // quote it.
    Wert spalte(const QString& name, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM KombiArtikel WHERE KombiArtikelID = ?").arg(name), {id});
    }
    // Stock count of the kit article. ArtikelID alone is not enough: articles and kit articles are
    // numbered separately, so the HerkunftID is part of the key.
    long kitbestand(long ka)
    {
        return anzahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 2"), {ka});
    }
};

// Shows a stored kit article and checks how the boxes format it. The volume is the one value that
// must not come from its column: 2.0 x 0.5 x 0.25 gives 0.250, while the row says 9.0.
TEST_F(Kombiartikel, AnzeigeMitVolumenAusDerHöheUndOhneDatum)
{
    // The stored volume contradicts the size, which lets the check on Text29 tell a computed
    // volume from a loaded one. No price is given here at all.
    const long ka = kombiartikel(g, QStringLiteral("Truss 2m"),
                                 {{QStringLiteral("Länge"), 2.0}, {QStringLiteral("Breite"), 0.5},
                                  {QStringLiteral("Höhe"), 0.25}, {QStringLiteral("Volumen"), 9.0},
                                  {QStringLiteral("Gewicht"), 12.345}, {QStringLiteral("Barcodeerf"), true}});
    kombi(ka, 1);
    kombi(ka, 3);
    // A deleted kit between two live ones: it must be missing from the count in Label6 and from
    // List1, where number 3 therefore moves up to the second row.
    kombi(ka, 2, {{QStringLiteral("gelöscht"), true}});
    öffnen();
    // With no group chosen there is nothing to file a new kit article under, so the entry for a
    // new one is still closed.
    EXPECT_FALSE(offen(f->Kombiartikel, f->KombiArtikelNeu));
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    EXPECT_EQ(f->Text24->text(), QStringLiteral("Truss 2m"));
    // The row has no price, and the box shows that as 0.00 instead of staying empty.
    EXPECT_EQ(f->Text36->text(), QStringLiteral("0.00"));
    // Stored as 12.345, shown rounded to two decimals. The box therefore holds less than the
    // column does.
    EXPECT_EQ(f->Text28->text(), QStringLiteral("12.35"));
    EXPECT_EQ(f->Text34->text(), QStringLiteral("2.00"));
    EXPECT_EQ(f->Text30->text(), QStringLiteral("0.25"));
    // The height, shown last, works the volume out of the size.
    EXPECT_EQ(f->Text29->text(), QStringLiteral("0.250"));
    EXPECT_TRUE(f->Check6->isChecked());
    EXPECT_EQ(f->Label6->text(), QStringLiteral("2"));
    ASSERT_EQ(f->List1->count(), 2);
    // The row index counts from 0. The text of a list entry carries more than the number, so
    // kurztextAus cuts out the visible part before the comparison.
    EXPECT_EQ(platform::controls::kurztextAus(f->List1->item(1)->text()).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral(" - Keine Links zu Kombiartikel"));
    EXPECT_TRUE(offen(f->Kombiartikel, f->KombiArtikelÄndern));
    EXPECT_TRUE(f->Command23[1]->isEnabled());
    // This button puts an item into a kit. Neither a kit nor an item is chosen yet, so it stays
    // off.
    EXPECT_FALSE(f->Command23[4]->isEnabled());
}

// A new kit article reuses the row of a deleted one, even one from another group. The id stays
// that of the old row, so each old value has to be overwritten, or the new kit article would
// inherit it.
TEST_F(Kombiartikel, NeuerÜbernimmtGelöschtenDatensatzMitAllenSpalten)
{
    // Cost, barcode flag and lock are set to values a new kit article must not have; the checks
    // after "OK" look for each of them.
    const long alt = kombiartikel(g2, QStringLiteral("Alt"), {{QStringLiteral("gelöscht"), true},
                                                              {QStringLiteral("Kosten"), 7.0},
                                                              {QStringLiteral("Barcodeerf"), true},
                                                              {QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelNeu));
    EXPECT_TRUE(f->Frame2[1]->isVisible());
    // During a new entry the group is fixed, unlike during a change, where it stays open to move
    // the kit article.
    EXPECT_FALSE(f->Combo14->isEnabled());
    // The name is still empty, so "OK" is refused and the entry frame stays open for correction.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Kurzbezeichnung eingegeben!"));
    klick(f->Command17);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(f->Frame2[1]->isVisible());

    // The box holds what its column holds.
    // The name takes 30 characters; each one more is told.
    for (int i = 0; i < 6; ++i) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Feld nimmt höchstens 30 Zeichen auf."));
    tippen(f->Text24, QStringLiteral("Buehne 2x1 mit Fuessen und Gelaender"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(f->Text24->text().size(), 30);
    // The decimal comma is accepted here and the point in the height below; the price is later
    // read back as 12.5.
    tippen(f->Text36, QStringLiteral("12,5"));
    tippen(f->Text34, QStringLiteral("2"));
    tippen(f->Text31, QStringLiteral("1"));
    tippen(f->Text30, QStringLiteral("0.5"));
    // The volume follows the typing before anything is stored: 2 x 1 x 0.5 = 1.000. The same value
    // is checked in the column after "OK".
    EXPECT_EQ(f->Text29->text(), QStringLiteral("1.000"));
    eingabe(f->Text24);  // Return is "OK"
    EXPECT_FALSE(f->Frame2[1]->isVisible());
    // The id of the deleted row shows that it was taken over and no new row was added.
    EXPECT_EQ(f->kombiartikelID(), alt);
    EXPECT_EQ(spalte(QStringLiteral("KombiArtikelBezeichnung"), alt).alsText(),
              QStringLiteral("Buehne 2x1 mit Fuessen und Gel"));
    EXPECT_EQ(spalte(QStringLiteral("ArtikelgruppenID"), alt).alsGanzzahl(), g);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("KombinationsPreis"), alt).alsDouble(), 12.5);
    // The old row held 7.0 here. A zero shows that columns without a typed value are reset as
    // well.
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Kosten"), alt).alsDouble(), 0);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Volumen"), alt).alsDouble(), 1);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), alt).alsDouble(), 0);
    EXPECT_FALSE(spalte(QStringLiteral("Barcodeerf"), alt).alsBool());
    EXPECT_FALSE(spalte(QStringLiteral("gelöscht"), alt).alsBool());
    // '0' is the unlocked state. Had PLATZ2 stayed in the column, the new kit article would count
    // as held by another workstation from the start.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), alt).alsText(), QStringLiteral("0"));
    // With nothing entered, the description is stored as a single blank, not as an empty text.
    EXPECT_EQ(spalte(QStringLiteral("KombiArtikelBeschreibung"), alt).alsText(), QStringLiteral(" "));
    EXPECT_EQ(spalte(QStringLiteral("letzteÄnderungPerson"), alt).alsGanzzahl(), 0);
    EXPECT_EQ(f->Text24->text(), QStringLiteral("Buehne 2x1 mit Fuessen und Gel"));
    EXPECT_TRUE(f->Combo14->isEnabled());
}

// A change writes to the kit article it was opened on, whatever group is chosen meanwhile. Were
// the id looked up again from the group at "OK", the kit article of the other group could be hit.
TEST_F(Kombiartikel, ÄnderungBehältIhreIdAuchBeiEinemGruppenwechsel)
{
    const long ka = kombiartikel(g, QStringLiteral("Truss"), {{QStringLiteral("Gewicht"), 20.0}});
    // Already lives in the target group, so choosing g2 during the change could bring this row up
    // in place of the one being edited.
    const long anderer = kombiartikel(g2, QStringLiteral("Andere"));
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
    // The group may be changed during the entry, but the choice of kit article is closed: it would
    // swap the record under the typed values.
    EXPECT_TRUE(f->Combo14->isEnabled());
    EXPECT_FALSE(f->comb->isEnabled());
    tippen(f->Text36, QStringLiteral("8"));
    // Choosing the other group keeps the typed values and the kit article.
    ASSERT_TRUE(wählen(f->Combo14, g2));
    EXPECT_EQ(f->Text24->text(), QStringLiteral("Truss"));
    klick(f->Command17);
    EXPECT_FALSE(f->Frame2[1]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("ArtikelgruppenID"), ka).alsGanzzahl(), g2);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("KombinationsPreis"), ka).alsDouble(), 8);
    // The weight was not typed in, so it has to come through the save unchanged.
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), ka).alsDouble(), 20);
    EXPECT_EQ(spalte(QStringLiteral("KombiArtikelBezeichnung"), anderer).alsText(), QStringLiteral("Andere"));
    // Still two rows: the move updated the existing row and did not store a copy in the new group.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM KombiArtikel")), 2);
    // Shown in its new group.
    EXPECT_EQ(platform::controls::idAus(f->Combo14->currentText()), g2);
    EXPECT_EQ(f->kombiartikelID(), ka);
    // The typed "8" now appears with two decimals, as the display formats a stored price.
    EXPECT_EQ(f->Text36->text(), QStringLiteral("8.00"));
}

// Deletes a kit article with two kits, their items and its own link, and checks that what belongs
// to others stays. The setup gives the kit article the same number as an item, so that links of
// both kinds point to one BezugID and HerkunftID has to tell them apart.
TEST_F(Kombiartikel, LöschenMitKombinationenFreitTeileUndBautBestandNeu)
{
    const long ka = kombiartikel(g, QStringLiteral("Truss"));
    const long k1 = kombi(ka, 1);
    const long k2 = kombi(ka, 2);
    // Four items of the article in total: e1 and e2 sit in kits, this free one and teil do not.
    // That gives a count of 2 before the deletion and 4 after it.
    const long e1 = einzelteil(a, {{QStringLiteral("KombiID"), k1}});
    const long e2 = einzelteil(a, {{QStringLiteral("KombiID"), k2}});
    einzelteil(a);
    // A link of the items' kind whose item exists (the number of the kit
    // article) is the item's, and a link of the kit article's own kind.
    const long teil = einzelteil(a);
    // Moves the kit article onto the number of the item just created. The kits must follow in the
    // next statement, or they would still refer to the old number.
    db().ausführen(QStringLiteral("UPDATE KombiArtikel SET KombiArtikelID = ? WHERE KombiArtikelID = ?"), {teil, ka});
    db().ausführen(QStringLiteral("UPDATE Kombinationen SET KombiArtikelID = ? WHERE KombiArtikelID = ?"), {teil, ka});
    // From here on the old id in ka is no longer in the table; queries and choices use this one.
    const long kaNeu = teil;
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Teil")},
                                       {QStringLiteral("Pfad"), pfad(QStringLiteral("teil.txt"))},
                                       {QStringLiteral("HerkunftID"), 14}, {QStringLiteral("BezugID"), teil},
                                       {QStringLiteral("gelöscht"), false}});
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")},
                                       {QStringLiteral("Pfad"), QStringLiteral("/nicht/da/plan.pdf")},
                                       {QStringLiteral("HerkunftID"), 18}, {QStringLiteral("BezugID"), kaNeu},
                                       {QStringLiteral("gelöscht"), false}});
    // The rows above were inserted straight into the tables, so the counts are built here. Items
    // in kits are not counted for the article, which leaves 2; the two kits count for the kit
    // article.
    data::BestandstabelleAufbauen();
    EXPECT_EQ(kitbestand(kaNeu), 2);
    EXPECT_EQ(bestand(a), 2);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, kaNeu));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral(" - Links zu Kombiartikel vorhanden"));
    // The dialogs of one deletion: the notice about the kits, the confirmation, the question about
    // the link records and, because that is answered with yes, one about the linked file.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es existieren Kombinationen zu diesem Kombinationsartikel!\n"
                                                         "Diese Kombinationen werden ebenfalls gelöscht!"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Kombinationsartikel wirklich löschen ?"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                                         "Sollen die Linkinformationen innerhalb der Datenbank "
                                                         "gelöscht werden?"));
    // Answered with no, so just the record of the link is marked deleted and the file is left
    // alone. The item's own link raises no such question.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Soll die verknüpfte Datei:\n\"/nicht/da/plan.pdf\"\n"
                                                           "ebenfalls gelöscht werden ?"));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiartikelLöschen));
    EXPECT_TRUE(spalte(QStringLiteral("gelöscht"), kaNeu).alsBool());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE gelöscht = False")), 0);
    // KombiID 0 means the item is in no kit. Both items must be released, or they would stay bound
    // to deleted kits and out of the count.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"), {e1}), 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"), {e2}), 0);
    // The item's link stays; the kit article's own is marked.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Links WHERE HerkunftID = 14 AND gelöscht = False")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Links WHERE HerkunftID = 18 AND gelöscht = False")), 0);
    // The kits count no longer, the freed items do.
    EXPECT_EQ(kitbestand(kaNeu), 0);
    EXPECT_EQ(bestand(a), 4);
    // It was the only kit article of the group, so the choice and the list of kits are both empty
    // afterwards.
    EXPECT_EQ(f->comb->count(), 0);
    EXPECT_EQ(f->List1->count(), 0);
}

// A link of the items' kind carrying the kit article's number counts as the kit article's as long
// as no item has that number. The test checks both sides of this rule on the same row.
TEST_F(Kombiartikel, AlteLinksDerTeileartBleibenSichtbarSolangeKeinTeilDieNummerHat)
{
    const long ka = kombiartikel(g, QStringLiteral("Truss"));
    // Kind 14 with the kit article's id as BezugID. No item has been created at this point, so the
    // link is shown as the kit article's.
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Alt")},
                                       {QStringLiteral("Pfad"), QStringLiteral("/x.pdf")},
                                       {QStringLiteral("HerkunftID"), 14}, {QStringLiteral("BezugID"), ka},
                                       {QStringLiteral("gelöscht"), false}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral(" - Links zu Kombiartikel vorhanden"));
    // Once an item has that number, the link is the item's.
    while (einzelteil(a) < ka) {
    }
    // The loop above adds items until their number reaches ka; it needs rising numbers without a
    // jump past ka. The status text is set when a kit article is chosen, so going to the other
    // group and back makes the window look for links again.
    ASSERT_TRUE(wählen(f->Combo14, g2));
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral(" - Keine Links zu Kombiartikel"));
}

// Two ways in which "Löschen" leaves the row alone: the user lacks the right, which is told, or no
// kit article is chosen, which passes silently.
TEST_F(Kombiartikel, OhneRechtNichtsUndOhneAuswahlNichts)
{
    const long ka = kombiartikel(g, QStringLiteral("Truss"));
    // Set before the window opens, so the whole test runs with this right.
    rechte(1);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    // The refusal is the one dialog expected; the confirmation is not reached.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiartikelLöschen));
    EXPECT_FALSE(spalte(QStringLiteral("gelöscht"), ka).alsBool());
    // Another group: delete and links stay in the menu and do nothing.
    ASSERT_TRUE(wählen(f->Combo14, g2));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiartikelLöschen));
    // No answer was queued for the second attempt, because no dialog is expected when nothing is
    // chosen.
    EXPECT_FALSE(spalte(QStringLiteral("gelöscht"), ka).alsBool());
}

// "Kombiartikel › Löschen" of a kit article with a kit. Orders that book it
// name it by its id, and the next kit article would take its row: it is
// not deleted while a live position or a dispatch row books it, or a system
// holds it, checked before the questions and again right before the write,
// where another workstation may book it. Refused: the kit article and its
// kit stay, the message says why.
struct Kombiartikelfall {
    const char* name;
    std::function<void(long ka)> schritt;  // the other workstation, right before the write
    const char* meldung;                   // nullptr: deleted
};

// Refusal text for a booked kit article, used where the booking exists from the start. The cases
// below repeat it as a plain literal because Kombiartikelfall holds a const char*.
const QString kInAufträgen = QStringLiteral("Löschen ist nicht möglich!\nIn Aufträgen wird auf diesen Kombinationsartikel verwiesen!");

// Combines the data and helpers of Kombiartikel with one Kombiartikelfall per run, read through
// GetParam().
class KombiartikelLöschen : public Kombiartikel, public ::testing::WithParamInterface<Kombiartikelfall> {};

// Runs one deletion per case. The step of the other workstation comes after both questions, so it
// passes the first check and has to be caught by the one right before the write.
TEST_P(KombiartikelLöschen, GegenDenAnderenArbeitsplatz)
{
    const Kombiartikelfall& fall = GetParam();
    const long ka = kombiartikel(g, QStringLiteral("Truss"));
    const long k1 = kombi(ka, 1);
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    // A second workstation named PLATZ2 on the same database file as the window.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Must exist before the menu is used, since it holds the step until the window writes. The
    // lambda refers to fall and ka, which both outlive it.
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(ka); });
    // Queued for refused cases too: at the time of the first check nothing books the kit article
    // yet, so the questions are still asked.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es existieren Kombinationen zu diesem Kombinationsartikel!\n"
                                                         "Diese Kombinationen werden ebenfalls gelöscht!"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Kombinationsartikel wirklich löschen ?"));
    // One more dialog when the write is refused. In the case without a message nothing follows the
    // confirmation.
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiartikelLöschen));
    ASSERT_TRUE(dialoge.prüfen());
    // Shows that the step really ran. Without this, the "unverändert" case would pass even if the
    // hook never fired.
    EXPECT_TRUE(dazwischen.ausgelöst());
    // Kit article and kit share one fate. For "unverändert" the two counts below are 1 and 0; for
    // a refusal they are 0 and 1, so a half-done deletion fails either way.
    const bool gelöscht = fall.meldung == nullptr;
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM KombiArtikel WHERE KombiArtikelID = ? AND gelöscht = True"), {ka}),
              gelöscht ? 1 : 0);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE KombiID = ? AND gelöscht = False"), {k1}),
              gelöscht ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kombiartikel, KombiartikelLöschen,
    ::testing::Values(
        Kombiartikelfall{"unverändert", [](long) {}, nullptr},
        Kombiartikelfall{"eine Position bucht ihn",
                         [](long ka) {
                             // A live order position: gelöscht is False, and HerkunftID 2 marks
                             // the ArtikelID as that of a kit article.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, HerkunftID, Anzahl, gelöscht) "
                                                "VALUES (77, ?, 2, 1, False)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn Aufträgen wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"eine Ladezeile reserviert ihn",
                         [](long ka) {
                             // The dispatch row is inserted without a deleted flag; its presence
                             // is enough to refuse.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO Ladeliste (AuftragID, ArtikelID, HerkunftID, Anzahl) VALUES (77, ?, 2, 1)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn Aufträgen wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"ein System nimmt ihn auf",
                         [](long ka) {
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO SystemZusammenstellung (SystemID, ArtikelID, HerkunftID, Anzahl, zuID, "
                                                "gelöscht) VALUES (5, ?, 2, 1, 0, False)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn der Systemzusammenstellung wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"eine Zubehörliste nennt ihn",
                         [](long ka) {
                             // Here the kit article is the accessory, listed under article 12. The
                             // next case turns the relation round.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO Zubehör (zuArtikelID, ZuHerkunftID, ArtikelID, HerkunftID, Anzahl, "
                                                "gelöscht) VALUES (12, 1, ?, 2, 1, False)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn Zubehörlisten wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"er bekommt eine Zubehörliste",
                         [](long ka) {
                             // Here the kit article owns the list: its id stands in zuArtikelID
                             // with ZuHerkunftID 2. Both directions block the deletion with the
                             // same message, so the check has to look at both pairs of columns.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO Zubehör (zuArtikelID, ZuHerkunftID, ArtikelID, HerkunftID, Anzahl, "
                                                "gelöscht) VALUES (?, 2, 12, 1, 2, False)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn Zubehörlisten wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"ein Zumietangebot nennt ihn",
                         [](long ka) {
                             // This table keeps the id in ArtikelbezeichnungID, not in ArtikelID
                             // as the others do; HerkunftID still says that it is a kit article.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("INSERT INTO ZugAngebote (ArtikelbezeichnungID, HerkunftID, AdressenID, Preis, "
                                                "gelöscht) VALUES (?, 2, 3, 25, False)"),
                                 {ka});
                         },
                         "Löschen ist nicht möglich!\nIn Zumietangeboten wird auf diesen Kombinationsartikel verwiesen!"},
        Kombiartikelfall{"gelöscht und von einem neuen Kombiartikel genommen",
                         [](long ka) {
                             // Id and deleted flag stay as they were, just the name differs. A
                             // check by id alone would find a live row and delete the wrong kit
                             // article, so what was shown must be compared with what is stored.
                             core::zustand().Datenbank.ausführen(
                                 QStringLiteral("UPDATE KombiArtikel SET KombiArtikelBezeichnung = 'Podestkoffer' WHERE KombiArtikelID = ?"),
                                 {ka});
                         },
                         "Der Kombinationsartikel ist nicht mehr vorhanden.\nFehlerNr:  3021"}),
    testumgebung::NachName{});

// A change entry open on "Truss" while another workstation deletes it and
// its row becomes the kit article "Podestkoffer", right before "OK" writes:
// nothing is stored, the other kit article stays, the entry keeps what was
// typed.
TEST_F(Kombiartikel, EineÄnderungTrifftNichtDenNeuenKombiartikelInIhrerZeile)
{
    const long ka = kombiartikel(g, QStringLiteral("Truss"), {{QStringLiteral("Gewicht"), 20.0}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
    tippen(f->Text36, QStringLiteral("8"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Two statements play the whole sequence: the row is deleted, then live again under the
        // same id with another name and weight. What "OK" meets is a live row, so the deleted flag
        // alone does not give the change away.
        db().ausführen(QStringLiteral("UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ?"), {ka});
        db().ausführen(QStringLiteral("UPDATE KombiArtikel SET gelöscht = False, KombiArtikelBezeichnung = 'Podestkoffer', "
                                      "Gewicht = 3 WHERE KombiArtikelID = ?"),
                       {ka});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.\nFehlerNr:  3021"));
    klick(f->Command17);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(spalte(QStringLiteral("KombiArtikelBezeichnung"), ka).alsText(), QStringLiteral("Podestkoffer"));
    // 3 is the weight of the new kit article; 20 would mean that the values of "Truss" had been
    // written over it.
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Gewicht"), ka).alsDouble(), 3);
    EXPECT_TRUE(f->Frame2[1]->isVisible());
    // Still the raw "8" and not "8.00": the box was not reloaded, so the user's input survives the
    // refusal.
    EXPECT_EQ(f->Text36->text(), QStringLiteral("8"));
}

// "Truss" (12,50) is on screen to correct its length; the office raised its
// rent to 15,00 meanwhile. "Ändern" shows the kit article as stored, and
// "OK" stores the length alone: the rent stays 15,00, and the costs another
// workstation stores right before the write stay too.
TEST_F(Kombiartikel, DieÄnderungBeginntMitDemGespeichertenUndSpeichertNurDasGetippte)
{
    // Price, cost and length each follow a different path below: changed before the entry opens,
    // changed right before the write, and typed by the user.
    const long ka = kombiartikel(g, QStringLiteral("Truss"), {{QStringLiteral("KombinationsPreis"), 12.5},
                                                              {QStringLiteral("Kosten"), 2.0},
                                                              {QStringLiteral("Länge"), 2.0},
                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    EXPECT_EQ(f->Text36->text(), QStringLiteral("12.50"));
    // alsZweiter acts at once, while the kit article is on screen but no change is open. The box
    // keeps its old 12.50 until "Ändern" reads the row again.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE KombiArtikel SET KombinationsPreis = 15 WHERE KombiArtikelID = ?"), {ka});
    });
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
    EXPECT_EQ(f->Text36->text(), QStringLiteral("15.00"));
    // Opening the change also puts this workstation's name into the lock column.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), ka).alsText(), QStringLiteral("PLATZ1"));
    // Selecting the text first makes the keys replace the shown "2.00"; otherwise "2,5" would be
    // added to it.
    f->Text34->setFocus();
    f->Text34->selectAll();
    QTest::keyClicks(f->Text34, QStringLiteral("2,5"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Raises the cost from 2 to 3 after the entry was loaded. Writing back all loaded columns
        // would reset it to 2.
        db().ausführen(QStringLiteral("UPDATE KombiArtikel SET Kosten = 3 WHERE KombiArtikelID = ?"), {ka});
    });
    klick(f->Command17);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame2[1]->isVisible());
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Länge"), ka).alsDouble(), 2.5);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("KombinationsPreis"), ka).alsDouble(), 15);
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Kosten"), ka).alsDouble(), 3);
    // The lock taken by "Ändern" is released with the save.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), ka).alsText(), QStringLiteral("0"));
    EXPECT_EQ(f->Text36->text(), QStringLiteral("15.00"));
}

// The change holds the kit article's lock: held by another workstation, no
// change opens; "Abbrechen" frees it again.
TEST_F(Kombiartikel, DieÄnderungHältDieSperreBisZumAbbrechen)
{
    // The row starts out locked by another workstation, so the first attempt to open a change has
    // to fail.
    const long ka = kombiartikel(g, QStringLiteral("Truss"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    // Refused with the name of the holder. The frame stays closed, and the foreign lock must still
    // be there afterwards.
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame2[1]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), ka).alsText(), QStringLiteral("PLATZ2"));

    // The other workstation lets go. The same menu entry now opens the change and enters PLATZ1 as
    // holder.
    db().ausführen(QStringLiteral("UPDATE KombiArtikel SET gesperrt = '0' WHERE KombiArtikelID = ?"), {ka});
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiArtikelÄndern));
    EXPECT_TRUE(f->Frame2[1]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), ka).alsText(), QStringLiteral("PLATZ1"));
    // Escape in the name box acts as "Abbrechen". It has to give the lock back, or the kit article
    // would stay closed to other workstations.
    escape(f->Text24);
    EXPECT_FALSE(f->Frame2[1]->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), ka).alsText(), QStringLiteral("0"));
}

// Booked already when "Löschen" is chosen: refused before any question.
TEST_F(Kombiartikel, EinGebuchterKombiartikelBleibt)
{
    // Unlike the cases above, the booking is in place before the window opens, so the first of the
    // two checks has to find it.
    const long ka = kombiartikel(g, QStringLiteral("Truss"));
    einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), 77}, {QStringLiteral("ArtikelID"), ka},
                                                  {QStringLiteral("HerkunftID"), 2}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("gelöscht"), false}});
    öffnen();
    ASSERT_TRUE(wählen(f->Combo14, g));
    ASSERT_TRUE(wählen(f->comb, ka));
    dialoge->meldungBeantworten(Knopf::ok, kInAufträgen);
    ASSERT_TRUE(menü(f->Kombiartikel, f->KombiartikelLöschen));
    ASSERT_TRUE(dialoge.prüfen());
    // Exactly one dialog was shown, the refusal itself: neither the notice about kits nor the
    // confirmation came before it.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    EXPECT_FALSE(spalte(QStringLiteral("gelöscht"), ka).alsBool());
}

} // namespace bestandtest
