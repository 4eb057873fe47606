// The contents calculator: the rent and cost of a kit's items and of a
// system's lines, the dimensions and weight of a kit's items, what OK
// stores, a kit without items, and "Bearbeiten" from a system line.
#include "../fenster/umgebung.h"
#include "../systeme/gitterklick.h"

#include "core/sperren.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "platform/controls/gitter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bestandtest {

namespace ctl = platform::controls;

// Checks the calculator that adds up what a kit article or a system contains. SetUp builds a kit
// article with a deleted and a live kit, and one whose only kit is deleted. The buttons
// Command21[0], [2] and [1] open Frame14 for a kit's prices, a kit's dimensions and a system's
// prices; the grid then lists the parts and fields 27 to 31 hold the results, which can be typed
// over. OK on Command32 writes them to the row of the kit article or system, provided the right,
// the lock and the row itself allow it.
class Rechner : public MitBestandsfenster {
protected:
    long g = 0, spot = 0, kabel = 0, amp = 0, ka = 0, leer = 0, lebend = 0;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        spot = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 10.0}, {QStringLiteral("Kosten"), 4.0},
                                                   {QStringLiteral("Volumen"), 0.2}, {QStringLiteral("Gewicht"), 2.5},
                                                   {QStringLiteral("Länge"), 0.5}, {QStringLiteral("Breite"), 0.4},
                                                   {QStringLiteral("Höhe"), 1.0}});
        // Neither cost nor weight: the cells stay empty and add nothing to the sums.
        kabel = artikel(g, QStringLiteral("Kabel"), {{QStringLiteral("Preis"), 1.5}, {QStringLiteral("Volumen"), 0.05}});
        // As large as the spot, first by name; no length and no height.
        amp = artikel(g, QStringLiteral("Amp"), {{QStringLiteral("Preis"), 20.0}, {QStringLiteral("Kosten"), 6.25},
                                                 {QStringLiteral("Volumen"), 0.2}, {QStringLiteral("Gewicht"), 12.0},
                                                 {QStringLiteral("Breite"), 0.3}});
        // The stored 25.0 and 7.5 differ from the sums of the items, 41.50 and 14.25, so a test
        // can tell whether OK has written.
        ka = kombiartikel(QStringLiteral("Bühne"), 25.0, 7.5);
        // The deleted kit has the lowest number: its item is not summed.
        const long weg = kit(ka, 1, true);
        // Were this kit taken by mistake, the list would show a single amp instead of the four
        // items of the live kit.
        einzelteil(amp, {{QStringLiteral("KombiID"), weg}});
        lebend = kit(ka, 2, false);
        // The spot is in the kit twice and gets two rows. The items are inserted out of order, so
        // the order seen in the grid comes from sorting.
        for (long a : {spot, kabel, spot, amp}) einzelteil(a, {{QStringLiteral("KombiID"), lebend}});
        // A kit article whose only kit is deleted.
        leer = kombiartikel(QStringLiteral("Leer"), 9.0, 3.0);
        einzelteil(spot, {{QStringLiteral("KombiID"), kit(leer, 1, true)}});
    }
    long kombiartikel(const QString& name, double preis, double kosten)
    {
        return static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                          {{QStringLiteral("KombiArtikelBezeichnung"), name},
                                           {QStringLiteral("ArtikelgruppenID"), g},
                                           {QStringLiteral("KombinationsPreis"), preis},
                                           {QStringLiteral("Kosten"), kosten},
                                           {QStringLiteral("gelöscht"), false}}));
    }
    long kit(long kombiartikel, int nr, bool gelöscht)
    {
        return static_cast<long>(einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), kombiartikel},
                                                                             {QStringLiteral("KombiNr"), nr},
                                                                             {QStringLiteral("gelöscht"), gelöscht},
                                                                             {QStringLiteral("Einsetzbar"), true},
                                                                             {QStringLiteral("Niederlassung"), 2}}));
    }
    void kombiartikelZeigen(long id)
    {
        ASSERT_TRUE(wählen(f->Combo14, g));
        ASSERT_TRUE(wählen(f->comb, id));
    }
    QStringList zeilen()
    {
        QStringList z;
        // Parts start at row 2. The first four columns are joined, as in "7|Spot|4.00|10.00",
        // where the first one holds a record number.
        for (int r = 2; r < f->Maßtabelle->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < 4; ++s) zellen << f->Maßtabelle->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }
    QString id(long n) { return QString::number(n); }
    QString feld(int i) { return f->Text47[i]->text(); }
    Wert kombi(const char* spalte, long id = 0)
    {
        // An id of 0 stands for the main kit article, which most calls ask about.
        return wert(QStringLiteral("SELECT [%1] FROM KombiArtikel WHERE KombiArtikelID = ?").arg(QString::fromUtf8(spalte)),
                    {id ? id : ka});
    }
};

TEST_F(Rechner, KitpreiseSummierenDieLebendeKombinationUndOkSpeichertDasGetippte)
{
    öffnen();
    kombiartikelZeigen(ka);
    klick(f->Command21[0]);
    ASSERT_FALSE(f->Frame14->isHidden());
    EXPECT_EQ(f->Frame14->title(), QStringLiteral("Addition Kosten und Preise"));
    // The tag tells which of its uses the frame is open for; a system's prices carry "Systempreis"
    // instead.
    EXPECT_EQ(f->Frame14->property("Tag").toString(), QStringLiteral("Kombipreise"));
    EXPECT_EQ(f->Maßtabelle->text(0, 1), QStringLiteral("Artikel"));
    EXPECT_EQ(f->Maßtabelle->text(0, 2), QStringLiteral("Kosten"));
    EXPECT_EQ(f->Maßtabelle->text(0, 3), QStringLiteral("Miete"));
    // Largest volume first, then by name; a missing cost is an empty cell.
    EXPECT_EQ(zeilen(), (QStringList{id(amp) + "|Amp|6.25|20.00", id(spot) + "|Spot|4.00|10.00",
                                     id(spot) + "|Spot|4.00|10.00", id(kabel) + "|Kabel||1.50"}));
    // 6.25 + 4.00 + 4.00 = 14.25, with nothing from the cable. The rents are 20 + 10 + 10 + 1.50 =
    // 41.50.
    EXPECT_EQ(feld(30), QStringLiteral("14.25"));
    EXPECT_EQ(feld(31), QStringLiteral("41.50"));
    EXPECT_EQ(f->Label25[41]->text(), QStringLiteral("Kosten"));
    EXPECT_EQ(f->Label25[43]->text(), QStringLiteral("Miete/Tag"));
    // The three dimension fields have no place in the price view.
    for (int i = 27; i <= 29; ++i) EXPECT_TRUE(f->Text47[i]->isHidden()) << i;
    EXPECT_FALSE(f->Command33->isEnabled());
    // The kit article cannot be changed while the calculator is open, so the figures and the row
    // they go to stay together.
    EXPECT_FALSE(f->comb->isEnabled());

    f->Text47[31]->selectAll();
    // The typed rent replaces the sum, while the cost is left alone and stored as computed. The
    // comma is read as the decimal sign.
    tippen(f->Text47[31], QStringLiteral("45,5"));
    eingabe(f->Text47[31]);  // Return presses OK
    EXPECT_TRUE(f->Frame14->isHidden());
    EXPECT_DOUBLE_EQ(kombi("Kosten").alsDouble(), 14.25);
    EXPECT_DOUBLE_EQ(kombi("KombinationsPreis").alsDouble(), 45.5);
    // After OK the fields of the window behind show the new figures without choosing the article
    // again.
    EXPECT_EQ(f->Text43->text(), QStringLiteral("14.25"));
    EXPECT_EQ(f->Text36->text(), QStringLiteral("45.50"));
    EXPECT_TRUE(f->comb->isEnabled());
}

TEST_F(Rechner, KitmasseKommenVomGroesstenTeilUndDasGewichtIstDieSumme)
{
    öffnen();
    kombiartikelZeigen(ka);
    klick(f->Command21[2]);
    EXPECT_EQ(f->Frame14->title(), QStringLiteral("Maße und Gewichte"));
    EXPECT_EQ(f->Maßtabelle->text(0, 2), QStringLiteral("Volumen"));
    EXPECT_EQ(f->Maßtabelle->text(0, 3), QStringLiteral("Gewicht"));
    EXPECT_EQ(zeilen(), (QStringList{id(amp) + "|Amp|0.20|12.00", id(spot) + "|Spot|0.20|2.50",
                                     id(spot) + "|Spot|0.20|2.50", id(kabel) + "|Kabel|0.05|"}));
    // The amp sorts before the spot of the same volume.
    EXPECT_EQ(feld(27), QStringLiteral("unbekannt"));
    // The width comes from the amp. Its missing length and height are shown as unknown and not
    // filled in from the spot, which has both.
    EXPECT_EQ(feld(28), QStringLiteral("0.30"));
    EXPECT_EQ(feld(29), QStringLiteral("Unbekannt"));
    // The volume is that of the largest part, not the sum, which would be 0.65. The weight is
    // added up: 12 + 2.5 + 2.5 = 17, and the cable has none.
    EXPECT_EQ(feld(30), QStringLiteral("0.20"));
    EXPECT_EQ(feld(31), QStringLiteral("17.00"));
    EXPECT_EQ(f->Label25[41]->text(), QStringLiteral("Volumen"));
    EXPECT_EQ(f->Label25[43]->text(), QStringLiteral("Gewicht"));
    for (int i = 27; i <= 29; ++i) EXPECT_FALSE(f->Text47[i]->isHidden()) << i;
    EXPECT_FALSE(f->Maßtabelle->isHidden());

    klick(f->Command32);
    EXPECT_TRUE(f->Frame14->isHidden());
    // An unknown dimension is stored as 0.
    EXPECT_DOUBLE_EQ(kombi("Länge").alsDouble(), 0.0);
    EXPECT_NEAR(kombi("Breite").alsDouble(), 0.3, 1e-6);
    EXPECT_DOUBLE_EQ(kombi("Höhe").alsDouble(), 0.0);
    EXPECT_DOUBLE_EQ(kombi("Volumen").alsDouble(), 0.2);
    EXPECT_DOUBLE_EQ(kombi("Gewicht").alsDouble(), 17.0);
}

TEST_F(Rechner, SystemSummiertArtikelUndKitsMalAnzahlOhneVerkaufsartikel)
{
    const long system = static_cast<long>(einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Set")},
                                                                                 {QStringLiteral("gelöscht"), false},
                                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // The kind in HerkunftID decides what ArtikelID points to: 1 is a rental article, 2 a kit
    // article. The number of the new line is returned, since the grid shows it in its first
    // column.
    auto zeile = [&](long artikel, int art, int anzahl) {
        return static_cast<long>(einfügen(QStringLiteral("SystemZusammenstellung"), {{QStringLiteral("SystemID"), system},
                                                                                      {QStringLiteral("ArtikelID"), artikel},
                                                                                      {QStringLiteral("HerkunftID"), art},
                                                                                      {QStringLiteral("Anzahl"), anzahl},
                                                                                      {QStringLiteral("zuID"), 0},
                                                                                      {QStringLiteral("gelöscht"), false}}));
    };
    const long zSpot = zeile(spot, 1, 2);
    const long zKit = zeile(ka, 2, 1);
    zeile(1, 22, 5);  // a sale article: neither shown nor added
    öffnen();
    ASSERT_TRUE(wählen(f->Combo5, system));
    klick(f->Command21[1]);
    EXPECT_EQ(f->Frame14->property("Tag").toString(), QStringLiteral("Systempreis"));
    // Each amount is multiplied by the line's count: the spot's 4.00 and 10.00 become 8.00 and
    // 20.00. For the kit the stored 7.50 and 25.00 count, not the sums of its items.
    EXPECT_EQ(zeilen(), (QStringList{id(zKit) + "|Bühne|7.50|25.00", id(zSpot) + "|Spot|8.00|20.00"}));
    EXPECT_EQ(feld(30), QStringLiteral("15.50"));
    EXPECT_EQ(feld(31), QStringLiteral("45.00"));

    klick(f->Command32);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM Systeme WHERE SystemID = ?"), {system}).alsDouble(), 15.5);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Systempreis FROM Systeme WHERE SystemID = ?"), {system}).alsDouble(), 45.0);
    EXPECT_EQ(f->Text44->text(), QStringLiteral("15.50"));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("45.00"));

    // "Bearbeiten" of the spot's line opens the cost frame for the spot.
    klick(f->Command21[1]);
    EXPECT_FALSE(f->Command33->isEnabled());
    // Row 3 is the spot's line, below the kit in row 2. Marking a line is what enables the button.
    zelleKlicken(f->Maßtabelle, 3, 1);
    EXPECT_TRUE(f->Command33->isEnabled());
    // The spot has no past use, so the cost frame will ask for the days on opening; the answer has
    // to be ready before the click.
    dialoge->eingabeBeantworten(QStringLiteral("10"));
    klick(f->Command33);
    EXPECT_TRUE(f->Frame14->isHidden());
    EXPECT_FALSE(f->Frame9->isHidden());
    // The grid holds the number of the system line, and the button has to find the article behind
    // it.
    EXPECT_EQ(f->artikelID(), spot);
}

TEST_F(Rechner, OhneTeileBleibenDieFelderLeerUndOkGesperrt)
{
    öffnen();
    for (int index : {2, 0}) {
        SCOPED_TRACE(index);
        // An earlier use leaves figures of another kit article in the fields.
        kombiartikelZeigen(ka);
        klick(f->Command21[index]);
        // Leaves the calculator without storing, so the figures just shown for the first kit
        // article may still stand in the fields.
        klick(f->Command28);
        kombiartikelZeigen(leer);
        klick(f->Command21[index]);
        EXPECT_TRUE(zeilen().isEmpty());
        // Empty, not zero, in both views and in the hidden fields too: a leftover such as 17.00
        // would look like a result for this kit article.
        for (int i = 27; i <= 31; ++i) EXPECT_EQ(feld(i), QString()) << i;
        EXPECT_FALSE(f->Command32->isEnabled());
        // Without parts the dimension view hides the grid, while the price view keeps it with no
        // lines.
        EXPECT_EQ(f->Maßtabelle->isHidden(), index == 2);
        // Return normally presses OK. As the button is disabled, the frame has to stay open;
        // Escape still closes it.
        eingabe(f->Text47[30]);  // Return does not store
        EXPECT_FALSE(f->Frame14->isHidden());
        escape(f->Text47[30]);
        EXPECT_TRUE(f->Frame14->isHidden());
    }
    EXPECT_DOUBLE_EQ(kombi("KombinationsPreis", leer).alsDouble(), 9.0);
    EXPECT_DOUBLE_EQ(kombi("Kosten", leer).alsDouble(), 3.0);
    // The weight is still empty in the database, so no zero was written for the missing parts.
    EXPECT_TRUE(kombi("Gewicht", leer).istNull());
}

TEST_F(Rechner, OkOhneSchreibrechtSpeichertNichtsUndBleibtOffen)
{
    rechte(1);
    öffnen();
    kombiartikelZeigen(ka);
    klick(f->Command21[0]);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    klick(f->Command32);
    // The frame stays open after the refusal, and the stored price is the one from SetUp.
    EXPECT_FALSE(f->Frame14->isHidden());
    EXPECT_DOUBLE_EQ(kombi("KombinationsPreis").alsDouble(), 25.0);
}

TEST_F(Rechner, OkSchreibtNurUnterDerSperreDesKitartikels)
{
    öffnen();
    kombiartikelZeigen(ka);
    klick(f->Command21[0]);
    f->Text47[31]->selectAll();
    tippen(f->Text47[31], QStringLiteral("45,5"));

    // Meanwhile the other workstation opens the kit article: OK is refused
    // with its name, and the calculator stays open with what was typed.
    const auto halten = [&](bool an) {
        // Takes or gives back the lock as the second workstation. Taking it reports whether that
        // worked, and giving it back answers true, so both uses can be asserted.
        return alsZweiter([&] {
            if (an) return core::DatensatzSperren(QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), ka);
            core::DatensatzFreigeben(QStringLiteral("KombiArtikel"), QStringLiteral("KombiArtikelID"), ka);
            return true;
        });
    };
    // This works while the calculator is open, so opening it does not hold the lock; OK has to
    // take it for the write.
    ASSERT_TRUE(halten(true));
    dialoge->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("PLATZ2")));
    klick(f->Command32);
    EXPECT_FALSE(f->Frame14->isHidden());
    // The text stands exactly as typed, with its comma and not reformatted as 45.50.
    EXPECT_EQ(feld(31), QStringLiteral("45,5"));
    EXPECT_DOUBLE_EQ(kombi("KombinationsPreis").alsDouble(), 25.0);
    EXPECT_DOUBLE_EQ(kombi("Kosten").alsDouble(), 7.5);
    // The refused OK must not touch the lock: the column still names the workstation that holds
    // it.
    EXPECT_EQ(kombi("gesperrt").alsText(), QStringLiteral("PLATZ2"));

    // Given free: OK stores, and the lock taken for the write is given back.
    ASSERT_TRUE(halten(false));
    // A second click is enough, because the typed figure was kept.
    klick(f->Command32);
    EXPECT_TRUE(f->Frame14->isHidden());
    EXPECT_DOUBLE_EQ(kombi("KombinationsPreis").alsDouble(), 45.5);
    EXPECT_EQ(kombi("gesperrt").alsGetrimmterText(), QStringLiteral("0"));
}

// OK while another workstation deletes the kit article, or deletes it and
// gives its row to a new kit article: the row keeps its figures, the message
// says why, the calculator closes and the list shows what is there now.
struct RechnerFall {
    std::string name;
    // Several statements are separated by semicolons, so none may occur inside a statement.
    const char* schritt;  // every ? is the kit article's id
    QString danach;       // "KombiArtikelBezeichnung|KombinationsPreis" afterwards
};

// Adds nothing but the parameter. SetUp runs anew for each case, so both start from an untouched
// kit article.
class RechnerDazwischen : public Rechner, public ::testing::WithParamInterface<RechnerFall> {};

TEST_P(RechnerDazwischen, NurInDenGezeigtenKombiartikel)
{
    const RechnerFall& fall = GetParam();
    öffnen();
    kombiartikelZeigen(ka);
    klick(f->Command21[0]);
    f->Text47[31]->selectAll();
    tippen(f->Text47[31], QStringLiteral("45,5"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The first write is the kit article's lock, the second the figures.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Each statement runs by itself and gets the id once per question mark. The second case is
        // split into two updates with one id each.
        for (const QString& sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(ka)));
    }, 2);
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command32);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    // The text is compared by its beginning, so whatever the message adds after that sentence is
    // left open.
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(QStringLiteral("Der Datensatz ist nicht mehr vorhanden.")))
        << dialoge->angezeigt().back().text.toStdString();
    // Name and price are read together, as the price alone would not show whose row it is. The
    // typed 45.5 must not appear in either case.
    EXPECT_EQ(kombi("KombiArtikelBezeichnung").alsText() + QLatin1Char('|') + kombi("KombinationsPreis").alsText(),
              fall.danach);
    // Unlike a refusal because of the lock, there is no row left to try again with, so the frame
    // closes.
    EXPECT_TRUE(f->Frame14->isHidden());
    EXPECT_TRUE(dialoge.prüfen());
}

// In the first case the row is marked as deleted and keeps its price of 25. In the second it is
// live again under the same id but belongs to "Podest" with a price of 9, so finding a live row
// with the right number is not enough for OK to write.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, RechnerDazwischen,
    ::testing::Values(RechnerFall{"Geloescht", "UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ?",
                                  QStringLiteral("Bühne|25")},
                      RechnerFall{"Geloescht und neu vergeben",
                                  "UPDATE KombiArtikel SET gelöscht = True WHERE KombiArtikelID = ?;"
                                  "UPDATE KombiArtikel SET gelöscht = False, KombiArtikelBezeichnung = 'Podest', "
                                  "KombinationsPreis = 9 WHERE KombiArtikelID = ?",
                                  QStringLiteral("Podest|9")}),
    testumgebung::NachName{});

} // namespace bestandtest
