// The frame "Korrekturbuchungen" of the calculation window, opened as the
// goods-in window opens it: the material of the order that came back before
// the end day of its dispatch row, the three marks per row, OK and Abbrechen.
#include "orders/kalkulation/bestand.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace kalkulationstest {

namespace {

namespace ctl = platform::controls;

QString s(const char* t) { return QString::fromUtf8(t); }

QString mitBlank(long zahl) { return s(" ") + QString::number(zahl); }

} // namespace

class Ruecklauf : public MitBestand {
protected:
    // Material issued for an order (n unless given), with its return.
    void ausgabe(long artikel, int herkunft, long lieferant, int zurück, const Wert& geladen, long auftrag = 0)
    {
        einfügen(s("Kommissionen"), {{s("AuftragID"), Wert(auftrag ? auftrag : n)},
                                     {s("ArtikelID"), Wert(artikel)},
                                     {s("HerkunftID"), herkunft},
                                     {s("LieferantID"), Wert(lieferant)},
                                     {s("Anzahl"), 4},
                                     {s("Anzahlzurück"), zurück},
                                     {s("geladen"), geladen}});
    }
    void ladeliste(long artikel, int herkunft, const Wert& bis)
    {
        einfügen(s("Ladeliste"), {{s("DetaillID"), 0},
                                  {s("AuftragID"), Wert(n)},
                                  {s("ArtikelID"), Wert(artikel)},
                                  {s("HerkunftID"), herkunft},
                                  {s("Anzahl"), 1},
                                  {s("vonDatum"), tag(2022, 5, 31, 14)},
                                  {s("bisDatum"), bis},
                                  {s("zuID"), 0},
                                  {s("abgesagt"), false},
                                  {s("Ausgegeben"), true}});
    }
    // Shows the calculation and opens the frame as the goods-in window's "&Anpassen" does.
    void anpassen()
    {
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
        k->KorrekturbuchungenÖffnen();
        warten();
    }
    // The list rows from row 2, columns 0 to 7 joined by "|".
    QStringList liste() const
    {
        QStringList zeilen;
        for (int z = 2; z < k->EarlyReturn->zeilen(); ++z) {
            QStringList zellen;
            for (int sp = 0; sp < 8; ++sp) zellen << k->EarlyReturn->text(z, sp);
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen;
    }
    // The marks of columns 5 to 7 per row, "-" for an empty cell.
    QStringList marken() const
    {
        QStringList zeilen;
        for (int z = 2; z < k->EarlyReturn->zeilen(); ++z) {
            QStringList zellen;
            for (int sp = 5; sp < 8; ++sp) zellen << (k->EarlyReturn->text(z, sp).isEmpty() ? s("-") : k->EarlyReturn->text(z, sp));
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen;
    }
    void klicken(int zeile, int spalte) { zelleKlicken(k->EarlyReturn, zeile, spalte); }
    void ok()
    {
        QTest::mouseClick(k->Command23, Qt::LeftButton);
        warten();
    }
    long angebote() { return static_cast<long>(wert(s("SELECT Count(*) FROM ZugAngebote")).alsGanzzahl()); }
    bool menüsAn() const
    {
        for (QMenu* m : {k->Datei, k->Bearbeiten, k->Hinzufügen, k->Ansicht})
            if (!m->menuAction()->isEnabled()) return false;
        return k->Grid1->isEnabled();
    }
};

// The order's dispatch rows end on 04.06.: Scheinwerfer of own stock (the
// fixture's position) and from Verleih Nord under its offer; D'Artagnan Spot
// first on 02.06., then on 04.06.; Lichtkoffer has none.
TEST_F(Ruecklauf, ListetWasVorDemEndtagZurueckkam)
{
    dispatch(0, oSpotNord, 7, 2);
    ladeliste(aDartagnan, 1, tag(2022, 6, 2, 12));
    ladeliste(aDartagnan, 1, tag(2022, 6, 4, 12));
    ausgabe(aSpot, 1, 0, 2, tag(2022, 6, 3, 18));      // the day before the end day: listed,
    ausgabe(aSpot, 1, 0, 1, tag(2022, 6, 3, 18));      // with this return of the same moment
    ausgabe(aSpot, 1, 0, 1, tag(2022, 6, 2));          // another moment: a row of its own
    ausgabe(aSpot, 1, 0, 4, tag(2022, 6, 4));          // on the end day at midnight,
    ausgabe(aSpot, 1, 0, 1, tag(2022, 6, 4, 23, 59));  // late on the end day
    ausgabe(aSpot, 1, 0, 1, tag(2022, 6, 5, 9));       // and after it: in time
    ausgabe(aSpot, 1, 0, 0, Wert(0.0));                // not come back
    ausgabe(aSpot, 1, lNord, 2, tag(2022, 6, 1, 12));  // sub-hired, dispatched under the offer
    ausgabe(aKabel, 1, lLicht, 1, tag(2022, 6, 1, 12));  // sub-hired without an offer
    ausgabe(kKoffer, 2, 0, 1, tag(2022, 6, 1, 12));    // no dispatch row
    ausgabe(aDartagnan, 1, 0, 1, tag(2022, 6, 2, 9));  // the first dispatch row ends that day
    ausgabe(aSpot, 1, 0, 3, tag(2022, 6, 1, 12), n + 100);  // another order
    const long vorher = angebote();

    ASSERT_NO_FATAL_FAILURE(anpassen());
    ASSERT_TRUE(k->Korrekturbuchungen->isVisible());
    EXPECT_EQ(k->Korrekturbuchungen->title(), s("Korrekturbuchungen"));
    EXPECT_EQ(k->Label80->text(), s("Legen Sie fest wie mit zu früh zurück gekommenen Artikeln verfahren werden soll."));
    EXPECT_EQ(k->Command23->text(), s("OK"));
    EXPECT_EQ(k->Command22->text(), s("Abbrechen"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(k->Korrekturbuchungen), "");
    EXPECT_EQ(QApplication::focusWidget(), k->Command23);
    // Centred across the window, a third of the free height from the top.
    const QRectF fenster = ctl::fenstergeometrie(k);
    const QRectF rahmen = *ctl::twipsGeometrie(k->Korrekturbuchungen);
    EXPECT_DOUBLE_EQ(rahmen.x(), (fenster.width() - rahmen.width()) / 2);
    EXPECT_DOUBLE_EQ(rahmen.y(), (fenster.height() - rahmen.height()) / 3);

    QStringList köpfe;
    for (int sp = 0; sp < 8; ++sp) köpfe << k->EarlyReturn->text(0, sp);
    EXPECT_EQ(köpfe.join(QLatin1Char('|')), s("Anzahl|Artikel|ArtikelID|HerkunftID|LieferantID|für weitere Aufträge "
                                              "freigeben|für aktuellen Auftrag reservieren|Berechnung anpassen"));
    EXPECT_EQ(liste(), QStringList({s(" 1|Scheinwerfer|") + mitBlank(aSpot) + s("| 1|0|||"),
                                    s(" 3|Scheinwerfer|") + mitBlank(aSpot) + s("| 1|0|||"),
                                    s(" 2|Scheinwerfer von Verleih Nord|") + mitBlank(aSpot) + s("| 1|") +
                                        mitBlank(lNord) + s("|||")}));
    EXPECT_EQ(k->EarlyReturn->text(1, 1), QString());
    EXPECT_TRUE(k->EarlyReturn->isVisible());
    // The list only reads: the missing offer is not created.
    EXPECT_EQ(angebote(), vorher);
    EXPECT_FALSE(menüsAn());
}

TEST_F(Ruecklauf, MarkenPerKlickUndOkBautNeu)
{
    ausgabe(aSpot, 1, 0, 2, tag(2022, 6, 2, 10));
    ausgabe(aSpot, 1, 0, 1, tag(2022, 6, 3, 10));
    ASSERT_NO_FATAL_FAILURE(anpassen());
    ASSERT_EQ(marken(), QStringList({s("-|-|-"), s("-|-|-")}));

    // A row's cells: reserving clears releasing of that row, the others change nothing else.
    const struct {
        int zeile, spalte;
        const char* danach[2];
    } schritte[] = {
        {2, 5, {"Ja|-|-", "-|-|-"}},
        {2, 6, {"-|Ja|-", "-|-|-"}},
        {2, 5, {"Ja|Ja|-", "-|-|-"}},
        {3, 7, {"Ja|Ja|-", "-|-|Ja"}},
        {3, 7, {"Ja|Ja|-", "-|-|-"}},
        {2, 6, {"Ja|-|-", "-|-|-"}},
        // A heading toggles every row of its column and nothing else.
        {0, 6, {"Ja|Ja|-", "-|Ja|-"}},
        {0, 5, {"-|Ja|-", "Ja|Ja|-"}},
        {0, 7, {"-|Ja|Ja", "Ja|Ja|Ja"}},
        // Quantity and article do nothing.
        {2, 0, {"-|Ja|Ja", "Ja|Ja|Ja"}},
        {3, 1, {"-|Ja|Ja", "Ja|Ja|Ja"}},
        {0, 1, {"-|Ja|Ja", "Ja|Ja|Ja"}},
    };
    for (const auto& schritt : schritte) {
        ASSERT_NO_FATAL_FAILURE(klicken(schritt.zeile, schritt.spalte));
        EXPECT_EQ(marken(), QStringList({s(schritt.danach[0]), s(schritt.danach[1])}))
            << schritt.zeile << "/" << schritt.spalte;
    }

    // OK taking the focus builds the list anew: the marks are gone, the return
    // booked meanwhile is in it, nothing is written.
    ausgabe(aKabel, 1, lLicht, 1, tag(2022, 6, 1, 12));
    ausgabe(aSpot, 1, 0, 5, tag(2022, 6, 1, 10));
    const long angeboteVorher = angebote();
    ok();
    EXPECT_EQ(QApplication::focusWidget(), k->Command23);
    EXPECT_EQ(liste(), QStringList({s(" 5|Scheinwerfer|") + mitBlank(aSpot) + s("| 1|0|||"),
                                    s(" 2|Scheinwerfer|") + mitBlank(aSpot) + s("| 1|0|||"),
                                    s(" 1|Scheinwerfer|") + mitBlank(aSpot) + s("| 1|0|||")}));
    EXPECT_EQ(marken(), QStringList({s("-|-|-"), s("-|-|-"), s("-|-|-")}));
    EXPECT_EQ(angebote(), angeboteVorher);

    // While OK keeps the focus, neither a click on it nor the window coming
    // back from another one builds the list again.
    andererArbeitsplatz(s("DELETE FROM Kommissionen WHERE Anzahlzurück = 5"));
    EXPECT_EQ(QApplication::focusWidget(), k->Command23);
    ok();
    EXPECT_EQ(liste().size(), 3);
    wiederAktivieren();
    EXPECT_EQ(QApplication::focusWidget(), k->Command23);
    EXPECT_EQ(liste().size(), 3);

    // Without issued material the list is not rebuilt; the menus stay locked.
    andererArbeitsplatz(s("DELETE FROM Kommissionen"));
    ASSERT_NO_FATAL_FAILURE(klicken(2, 0));
    ok();
    EXPECT_EQ(liste().size(), 3);
    EXPECT_FALSE(menüsAn());
}

TEST_F(Ruecklauf, AbbrechenSchliesstOhneZuSchreiben)
{
    ausgabe(aSpot, 1, 0, 2, tag(2022, 6, 2, 10));
    ASSERT_NO_FATAL_FAILURE(anpassen());
    ASSERT_NO_FATAL_FAILURE(klicken(2, 6));
    ASSERT_EQ(marken(), QStringList({s("-|Ja|-")}));
    EXPECT_FALSE(menüsAn());
    const QString kommissionen = wert(s("SELECT Sum(Anzahlzurück) & '|' & Count(*) FROM Kommissionen")).alsText();
    const QString ladeliste = wert(s("SELECT Count(*) FROM Ladeliste")).alsText();
    QStringList positionen;
    for (int z = 0; z < k->Grid1->zeilen(); ++z) positionen << zeile(z);

    QTest::mouseClick(k->Command22, Qt::LeftButton);
    warten();
    EXPECT_FALSE(k->Korrekturbuchungen->isVisible());
    EXPECT_TRUE(menüsAn());
    EXPECT_TRUE(k->isVisible());
    QStringList danach;
    for (int z = 0; z < k->Grid1->zeilen(); ++z) danach << zeile(z);
    EXPECT_EQ(danach, positionen);
    EXPECT_EQ(wert(s("SELECT Sum(Anzahlzurück) & '|' & Count(*) FROM Kommissionen")).alsText(), kommissionen);
    EXPECT_EQ(wert(s("SELECT Count(*) FROM Ladeliste")).alsText(), ladeliste);
}

} // namespace kalkulationstest
