// The cost frame of a rental article: the days of use of last year, the
// estimate when there are none, the purchase cost of one item, the four
// tabs' figures taken over as cost lines, the total and the profit, OK, and
// the right to change.
#include "../fenster/umgebung.h"

#include "platform/controls/gitter.h"
#include "support/arbeitsplatz.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace bestandtest {

// Drives the cost frame of the stock window through its widgets and checks the fields, the cost
// grid and the database rows behind them. SetUp stores one article with a rent and dimensions; the
// tests add items and issue lines, which yield the days of use that yearly amounts are divided by.
// A tab's Command35 button puts its figure into the grid and into Artikelkosten at once, while the
// article's cost and period wait for OK on Command22. Without past use, opening the frame asks for
// an estimate, so the answer is queued in dialoge beforehand.
class Kosten : public MitBestandsfenster {
protected:
    long g = 0, a = 0;
    // Taken from the current date, so the dates built from it stay in last year whenever the tests
    // run.
    int vorjahr = QDate::currentDate().year() - 1;
    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        // The three dimensions give a different area for each pair, which the storage tab relies
        // on: 0.8 x 0.6 = 0.48, 0.6 x 1.5 = 0.90 and 0.8 x 1.5 = 1.20.
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Preis"), 30.0}, {QStringLiteral("Länge"), 0.8},
                                                {QStringLiteral("Breite"), 0.6}, {QStringLiteral("Höhe"), 1.5}});
    }
    void ausgabe(const QDate& von, const QDate& bis, int anzahl, bool abgesagt = false, int art = 1)
    {
        // Both dates belong to the span, so 10 to 19 March makes 10 days. An art of 1 marks the
        // rental article itself; lines of kind 2 do not count for it, even with the same
        // ArtikelID.
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("ArtikelID"), a},
                                               {QStringLiteral("HerkunftID"), art},
                                               {QStringLiteral("Anzahl"), anzahl},
                                               {QStringLiteral("vonDatum"), von},
                                               {QStringLiteral("bisDatum"), bis},
                                               {QStringLiteral("abgesagt"), abgesagt}});
    }
    QDate tag(int jahr, int monat, int t) { return QDate(jahr, monat, t); }
    // Shows the article and opens the cost frame with its button.
    void rahmenÖffnen()
    {
        artikelZeigen(g, a);
        klick(f->Command21[3]);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks.
        ASSERT_FALSE(f->Frame9->isHidden());
    }
    QString feld(int i) { return f->Text47[i]->text(); }
    void überschreiben(int i, const QString& text)
    {
        // The old text is selected so that typing replaces it. An empty text types nothing and
        // would leave the old value standing, hence the Delete key below.
        f->Text47[i]->selectAll();
        tippen(f->Text47[i], text);
        if (text.isEmpty()) QTest::keyClick(f->Text47[i], Qt::Key_Delete);
    }
    QStringList zeilen()
    {
        QStringList z;
        // Cost lines start at row 2. Each becomes "name|amount", such as "Abschreibung|16.67", in
        // the order the grid shows them.
        for (int r = 2; r < f->Kalk->zeilen(); ++r) z << f->Kalk->text(r, 0) + QLatin1Char('|') + f->Kalk->text(r, 1);
        return z;
    }
    long zeilenInDb() { return anzahl(QStringLiteral("SELECT Count(*) FROM Artikelkosten WHERE ArtikelID = ?"), {a}); }
    QString jahrestext() { return QStringLiteral("Einsatztage im Jahr  ") + QString::number(vorjahr); }
};

TEST_F(Kosten, EinsatztageZaehlenAusgabenDieImVorjahrBeginnen)
{
    // With a single item the divisor is 1, so the expected figures are plain sums of days.
    einzelteil(a);
    // Always counted: 10 days in March.
    ausgabe(tag(vorjahr, 3, 10), tag(vorjahr, 3, 19), 1);
    // The expected days are the 10 from March plus what the case adds. The start date decides, and
    // the whole span then counts, even past New Year: 20 December to 10 January is 22 days, times
    // two items 44, plus 10 gives 54. A span that begins the year before adds nothing, although it
    // ends in last year.
    const struct {
        const char* fall;
        QDate von, bis;
        int anzahl;
        bool abgesagt;
        int art;
        int tage;
    } fälle[] = {
        {"starts on 1 January", tag(vorjahr, 1, 1), tag(vorjahr, 1, 3), 1, false, 1, 13},
        {"starts on 31 December, runs into this year", tag(vorjahr, 12, 31), tag(vorjahr + 1, 1, 2), 1, false, 1, 13},
        {"20 December to 10 January, two items", tag(vorjahr, 12, 20), tag(vorjahr + 1, 1, 10), 2, false, 1, 54},
        {"the year before ends in last year", tag(vorjahr - 1, 12, 31), tag(vorjahr, 1, 5), 1, false, 1, 10},
        {"starts on 1 January of this year", tag(vorjahr + 1, 1, 1), tag(vorjahr + 1, 1, 2), 1, false, 1, 10},
        {"cancelled", tag(vorjahr, 5, 1), tag(vorjahr, 5, 4), 1, true, 1, 10},
        {"another item kind", tag(vorjahr, 5, 1), tag(vorjahr, 5, 4), 1, false, 2, 10},
    };
    öffnen();
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.fall);
        // The line is inserted while the window is already open, so the days have to be read when
        // the frame opens.
        ausgabe(fall.von, fall.bis, fall.anzahl, fall.abgesagt, fall.art);
        rahmenÖffnen();
        EXPECT_EQ(feld(0), QString::number(fall.tage));
        // The caption with the year tells a counted figure from an estimated one.
        EXPECT_EQ(f->Label25[17]->text(), jahrestext());
        klick(f->Command25);
        // Removes the case's line and keeps the March one, which is recognised by its start date.
        // No case may therefore start on 10 March.
        db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE vonDatum <> ?"), {Wert(tag(vorjahr, 3, 10))});
    }
}

TEST_F(Kosten, EinsatztageTeilenDurchDenBestandOderWerdenGeschaetzt)
{
    for (int i = 0; i < 3; ++i) einzelteil(a);
    öffnen();
    // 2 x 10 days and 1 x 5 days over three items.
    ausgabe(tag(vorjahr, 3, 10), tag(vorjahr, 3, 19), 2);
    ausgabe(tag(vorjahr, 6, 1), tag(vorjahr, 6, 5), 1);
    rahmenÖffnen();
    // 25 days over three items are 8.33, shown as a whole number.
    EXPECT_EQ(feld(0), QStringLiteral("8"));
    klick(f->Command25);

    db().ausführen(QStringLiteral("DELETE FROM Ladeliste"));
    const QString frage = QStringLiteral("Es liegen keine Erfahrungen aus der Vergangenheit bezüglich der "
                                         "Einsatzhäufigkeit vor!\rMit wieviel Einsatztagen rechnen Sie?");
    // A missing value stands for the cancelled prompt, which is not the same as an empty answer.
    // Whatever is not a positive number ends as 1 day, so the yearly amounts still have a divisor.
    const struct {
        std::optional<QString> antwort;
        const char* tage;
    } fälle[] = {{std::nullopt, "1"}, {QStringLiteral(""), "1"}, {QStringLiteral("abc"), "1"},
                 {QStringLiteral("0"), "1"}, {QStringLiteral("-3"), "1"}, {QStringLiteral("40"), "40"}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.antwort.value_or(QStringLiteral("<Abbrechen>")).toStdString());
        // Emptied before the answer is queued, because the check below expects exactly one dialog
        // for this case.
        dialoge->leeren();
        dialoge->eingabeBeantworten(fall.antwort, frage);
        rahmenÖffnen();
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        EXPECT_EQ(feld(0), QString::fromUtf8(fall.tage));
        EXPECT_EQ(f->Label25[17]->text(), QStringLiteral("Einsatztage im Jahr geschätzt"));
        klick(f->Command25);
    }
}

TEST_F(Kosten, AnschaffungskostenUndAbschreibung)
{
    // All items' purchase prices over the live items.
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}});
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}});
    // The deleted item still adds its price but is no longer part of the divisor: 3 x 1000 over 2
    // live items gives 1500.00.
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}, {QStringLiteral("gelöscht"), true}});
    ausgabe(tag(vorjahr, 3, 1), tag(vorjahr, 3, 7), 2);  // 7 days of use per item
    // Serves further down as the article to switch to, so that the first one can be chosen anew.
    const long anderer = artikel(g, QStringLiteral("Kabel"));
    öffnen();
    rahmenÖffnen();
    EXPECT_EQ(feld(1), QStringLiteral("1500.00"));
    // Five years stand in for the missing period: 1500 / 5 = 300.00 a year, and 300 / 7 days =
    // 42.86 for a day of use.
    EXPECT_EQ(feld(2), QStringLiteral("5"));  // no period stored
    EXPECT_EQ(feld(3), QStringLiteral("300.00"));
    EXPECT_EQ(feld(0), QStringLiteral("7"));
    EXPECT_EQ(feld(4), QStringLiteral("42.86"));
    EXPECT_FALSE(f->Text47[1]->isEnabled());
    EXPECT_FALSE(f->Text47[0]->isEnabled());

    // The day's share comes from the yearly figure as shown: 1500 / 7 years.
    const struct {
        // Typed period, yearly share and share per day of use. For 7 years, 214.29 / 7 gives
        // 30.61. A period of zero or an empty one yields 0 instead of a division, and the last
        // case shows that the figures come back after that.
        const char* jahre;
        const char* jahr;
        const char* einsatz;
    } fälle[] = {{"7", "214.29", "30.61"}, {"0", "0", "0.00"}, {"", "0", "0.00"}, {"3", "500.00", "71.43"}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.jahre);
        überschreiben(2, QString::fromUtf8(fall.jahre));
        EXPECT_EQ(feld(3), QString::fromUtf8(fall.jahr));
        EXPECT_EQ(feld(4), QString::fromUtf8(fall.einsatz));
    }
    klick(f->Command25);

    // Without live items the purchase cost is unknown.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = True"));
    // Choosing another article and then this one again makes the window take it up after the
    // change in the database.
    ASSERT_TRUE(wählen(f->Combo2, anderer));
    ASSERT_TRUE(wählen(f->Combo2, a));
    // Two dialogs are due now. With no live item there are no days per item either, so the
    // estimate is asked for, and the message about the purchase cost follows as the last one
    // shown.
    dialoge->eingabeBeantworten(QStringLiteral("12"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anschaffungskosten unbekannt!"));
    klick(f->Command21[3]);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(feld(1), QStringLiteral("0.00"));
    EXPECT_EQ(feld(4), QStringLiteral("0.00"));
}

TEST_F(Kosten, JederReiterUebernimmtSeineZeileUndOkSchreibtDenArtikel)
{
    // One item and a stored period of 3 years give 1000 / 3 = 333.33 a year, and over 20 days
    // 16.67 a day.
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 1000.0}});
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Abschreibung = 3 WHERE ArtikelBezeichnungID = ?"), {a});
    ausgabe(tag(vorjahr, 4, 1), tag(vorjahr, 4, 20), 1);  // 20 days of use
    öffnen();
    rahmenÖffnen();
    for (QPushButton* reiter : f->Command34)  // each tab shows its whole caption
        EXPECT_LE(reiter->fontMetrics().horizontalAdvance(reiter->text()), reiter->width()) << reiter->text().toStdString();
    EXPECT_EQ(feld(3), QStringLiteral("333.33"));
    EXPECT_EQ(feld(4), QStringLiteral("16.67"));
    EXPECT_EQ(f->Text45->text(), QStringLiteral("30.00"));
    EXPECT_EQ(f->Text46->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->Label19[8]->text(), QStringLiteral("30.00"));
    // Taken over twice on purpose: the second click replaces the line of the same name, so one
    // line remains in the grid and in the table.
    klick(f->Command35[0]);
    klick(f->Command35[0]);
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Abschreibung|16.67")});
    EXPECT_EQ(zeilenInDb(), 1);

    // Storage: the new database's figures (area 0) compute nothing.
    klick(f->Command34[1]);
    // An area of 0 must not be divided by; the cost stays at 0.00 until area and rent are typed.
    // The item's own area starts as length times width, and the stack height as 1.
    EXPECT_EQ(feld(7), QStringLiteral("0"));
    EXPECT_EQ(feld(8), QStringLiteral("0"));
    EXPECT_EQ(feld(6), QStringLiteral("0.48"));
    EXPECT_EQ(feld(10), QStringLiteral("1"));
    EXPECT_EQ(feld(9), QStringLiteral("20"));
    EXPECT_EQ(feld(5), QStringLiteral("0.00"));
    // Field 7 takes the storage area and field 8 its cost, here 30 and 900, which makes 30 per
    // unit of area.
    überschreiben(7, QStringLiteral("30"));
    überschreiben(8, QStringLiteral("900"));
    überschreiben(10, QStringLiteral("4"));
    EXPECT_EQ(feld(5), QStringLiteral("0.18"));  // 900 / 30 x 0.48 / 4 / 20
    // The three buttons choose which two dimensions form the area: width by height, length by
    // height, or length by width. The last click goes back to 0.48, as the line taken over next is
    // expected with 0.18.
    klick(f->Command40[1]);
    EXPECT_EQ(feld(6), QStringLiteral("0.90"));
    klick(f->Command40[2]);
    EXPECT_EQ(feld(6), QStringLiteral("1.20"));
    klick(f->Command40[0]);
    klick(f->Command35[1]);

    // Maintenance: 1.50 a day plus 200 a year over 20 days.
    klick(f->Command34[2]);
    for (int i : {14, 13, 15, 11}) EXPECT_EQ(feld(i), QStringLiteral("0")) << i;
    überschreiben(14, QStringLiteral("120"));
    // The comma is accepted as the decimal sign. The other three amounts are yearly: (120 + 60 +
    // 20) / 20 days = 10.00, plus 1.50 gives 11.50.
    überschreiben(13, QStringLiteral("1,50"));
    überschreiben(15, QStringLiteral("60"));
    überschreiben(11, QStringLiteral("20"));
    EXPECT_EQ(feld(16), QStringLiteral("11.50"));
    klick(f->Command35[2]);

    // Other costs: the negative yearly amount is left out, the daily one counts.
    klick(f->Command34[3]);
    EXPECT_EQ(feld(24), QStringLiteral("Text eingeben"));
    EXPECT_EQ(feld(19), QStringLiteral("0.00"));
    überschreiben(24, QStringLiteral("Versicherung"));
    überschreiben(21, QStringLiteral("100"));
    // 100 / 20 days is 5.00, and 2 - 0.5 adds 1.50, which makes 6.50. If the -50 counted as well,
    // the result would be 4.00.
    überschreiben(22, QStringLiteral("-50"));
    überschreiben(20, QStringLiteral("2"));
    überschreiben(18, QStringLiteral("-0.5"));
    EXPECT_EQ(feld(19), QStringLiteral("6.50"));
    // The result field does not accept typing; it keeps the computed figure.
    überschreiben(19, QStringLiteral("99"));
    EXPECT_EQ(feld(19), QStringLiteral("6.50"));
    klick(f->Command35[3]);

    // The lines stand in order of their names, not in the order they were taken over: maintenance
    // came before the other costs.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Abschreibung|16.67"), QStringLiteral("Lagerhaltung|0.18"),
                                     QStringLiteral("Sonstige Kosten|6.50"), QStringLiteral("Wartungskosten|11.50")}));
    // 16.67 + 0.18 + 6.50 + 11.50 = 34.85, and the rent of 30.00 less that is a loss of 4.85.
    EXPECT_EQ(f->Text46->text(), QStringLiteral("34.85"));
    EXPECT_EQ(f->Label19[8]->text(), QStringLiteral("-4.85"));
    // Area and its cost go into one row of the settings that carries no article number, whereas
    // the stack height belongs to the article.
    EXPECT_EQ(wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Lagerfläche'")).alsGanzzahl(), 30);
    EXPECT_EQ(wert(QStringLiteral("SELECT Text2 FROM Einstellungen WHERE Text = 'Lagerfläche'")).alsText(), QStringLiteral("900"));
    EXPECT_EQ(wert(QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              4);
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a name.
    auto wartung = [&](const char* spalte) {
        return wert(QStringLiteral("SELECT [%1] FROM Artikelwartungskosten WHERE ArtikelID = ? AND HerkunftID = 1")
                        .arg(QString::fromUtf8(spalte)),
                    {a});
    };
    EXPECT_DOUBLE_EQ(wartung("Verschleiß").alsDouble(), 1.5);
    // The amount is stored as typed, although the calculation leaves it out.
    EXPECT_DOUBLE_EQ(wartung("Sonstiges2").alsDouble(), -50.0);
    EXPECT_EQ(wartung("Sonsttext1").alsText(), QStringLiteral("Versicherung"));
    EXPECT_EQ(wartung("Sonsttext2").alsText(), QStringLiteral("Text eingeben"));

    // The rent serves the profit only; OK writes the cost and the period.
    überschreiben(2, QStringLiteral("4"));
    f->Text45->selectAll();
    tippen(f->Text45, QStringLiteral("45"));
    EXPECT_EQ(f->Label19[8]->text(), QStringLiteral("10.15"));
    klick(f->Command22);
    EXPECT_TRUE(f->Frame9->isHidden());
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                         .alsDouble(),
                     30.0);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Kosten FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                         .alsDouble(),
                     34.85);
    EXPECT_EQ(wert(QStringLiteral("SELECT Abschreibung FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              4);
    EXPECT_EQ(f->Text42->text(), QStringLiteral("34.85"));

    // Opened again, the tabs show what was stored.
    klick(f->Command21[3]);
    // Area, cost and stack height come from the database this time, and with the same 20 days they
    // give 0.18 again.
    klick(f->Command34[1]);
    EXPECT_EQ(feld(10), QStringLiteral("4"));
    EXPECT_EQ(feld(5), QStringLiteral("0.18"));
    klick(f->Command34[2]);
    EXPECT_EQ(feld(13), QStringLiteral("1.50"));
    klick(f->Command34[3]);
    EXPECT_EQ(feld(24), QStringLiteral("Versicherung"));
    EXPECT_EQ(feld(22), QStringLiteral("-50.00"));
}

// The maintenance and other-cost tabs read the article's amounts when they
// open; "Übernehmen" stores the amounts typed, and what another workstation
// stored meanwhile in the others stays.
TEST_F(Kosten, WartungUndSonstigesSchreibenNurDasGetippte)
{
    einzelteil(a);
    einfügen(QStringLiteral("Artikelwartungskosten"), {{QStringLiteral("ArtikelID"), a},
                                                       {QStringLiteral("HerkunftID"), 1},
                                                       {QStringLiteral("RegelWartung"), 120.0},
                                                       {QStringLiteral("Verschleiß"), 1.5},
                                                       {QStringLiteral("Reparaturen"), 60.0},
                                                       {QStringLiteral("Sonstiges"), 20.0},
                                                       {QStringLiteral("Sonstiges1"), 100.0},
                                                       {QStringLiteral("Sonsttext1"), QStringLiteral("Versicherung")}});
    ausgabe(tag(vorjahr, 4, 1), tag(vorjahr, 4, 20), 1);  // 20 days of use
    auto wartung = [&](const char* spalte) {
        return wert(QStringLiteral("SELECT [%1] FROM Artikelwartungskosten WHERE ArtikelID = ? AND HerkunftID = 1")
                        .arg(QString::fromUtf8(spalte)),
                    {a})
            .alsText();
    };
    öffnen();
    rahmenÖffnen();
    // A second workstation on the same database file, from which the updates below are made.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));

    klick(f->Command34[2]);
    EXPECT_EQ(feld(13), QStringLiteral("1.50"));
    überschreiben(13, QStringLiteral("2"));
    {
        // The other workstation's update runs during the click, after this tab has read its
        // amounts. ausgelöst() proves that it did run; without that check the test could pass with
        // no overlap at all.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Artikelwartungskosten SET RegelWartung = 150 WHERE ArtikelID = ?"), {a});
        });
        klick(f->Command35[2]);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(wartung("Verschleiß"), QStringLiteral("2"));
    // The tab still showed the 120 it had read. Writing back all its fields would have undone the
    // 150.
    EXPECT_EQ(wartung("RegelWartung"), QStringLiteral("150"));
    EXPECT_EQ(wartung("Reparaturen"), QStringLiteral("60"));

    klick(f->Command34[3]);
    EXPECT_EQ(feld(24), QStringLiteral("Versicherung"));
    // The same for a text: the description read as "Versicherung" is not touched here, so the
    // other workstation's "Haftpflicht" has to survive.
    überschreiben(22, QStringLiteral("50"));
    {
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Artikelwartungskosten SET Sonsttext1 = 'Haftpflicht' WHERE ArtikelID = ?"), {a});
        });
        klick(f->Command35[3]);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(wartung("Sonstiges2"), QStringLiteral("50"));
    EXPECT_EQ(wartung("Sonsttext1"), QStringLiteral("Haftpflicht"));
    EXPECT_EQ(wartung("Sonstiges1"), QStringLiteral("100"));
    // A preset shown over an empty description is stored as shown.
    EXPECT_EQ(wartung("Sonsttext2"), QStringLiteral("Text eingeben"));
    // The existing row was updated both times; no second one was added for the article.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelwartungskosten")), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

// The storage tab taken over twice without leaving it: the second stack
// height typed is stored like the first, nothing is said.
TEST_F(Kosten, ZweimalÜbernommenSpeichertBeideStapelhöhen)
{
    einzelteil(a);
    // Area and cost are stored before the window opens, so the storage tab can compute without
    // typing them in.
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 30, Text2 = '900' WHERE Text = 'Lagerfläche'"));
    öffnen();
    dialoge->eingabeBeantworten(QStringLiteral("12"));
    rahmenÖffnen();
    klick(f->Command34[1]);
    überschreiben(10, QStringLiteral("4"));
    klick(f->Command35[1]);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              4);
    // The first click has already changed the stored height from what the tab read on opening. The
    // second has to go through all the same, without a message.
    überschreiben(10, QStringLiteral("2"));
    klick(f->Command35[1]);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Stapelhöhe] FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                  .alsGanzzahl(),
              2);
    EXPECT_EQ(feld(5), QStringLiteral("0.60"));  // 900 / 30 x 0.48 / 2 / 12
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Lagerhaltung|0.60")});
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Kosten, EineNichtBerechenbareLagerhaltungZeigtNullNichtDieDesVorigenArtikels)
{
    einzelteil(a);
    // This article has no dimensions, so its area is 0.00 and no storage cost can be worked out.
    const long ohneMaße = artikel(g, QStringLiteral("Kabel"));
    einzelteil(ohneMaße);
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 30, Text2 = '900' WHERE Text = 'Lagerfläche'"));
    öffnen();
    dialoge->eingabeBeantworten(QStringLiteral("12"));
    rahmenÖffnen();
    klick(f->Command34[1]);
    EXPECT_EQ(feld(5), QStringLiteral("1.20"));  // 900 / 30 x 0.48 / 1 / 12
    klick(f->Command25);

    // The estimate is asked for again, as the second article has no past use either.
    dialoge->eingabeBeantworten(QStringLiteral("12"));
    artikelZeigen(g, ohneMaße);
    klick(f->Command21[3]);
    klick(f->Command34[1]);
    EXPECT_EQ(feld(6), QStringLiteral("0.00"));
    // The 1.20 of the previous article must be gone. The zero can still be taken over and becomes
    // a line of its own.
    EXPECT_EQ(feld(5), QStringLiteral("0.00"));
    klick(f->Command35[1]);
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Lagerhaltung|0.00")});
}

TEST_F(Kosten, EinFehlgeschlagenesUebernehmenSpeichertNichtsVomReiter)
{
    einzelteil(a);
    öffnen();
    dialoge->eingabeBeantworten(QStringLiteral("20"));
    rahmenÖffnen();
    klick(f->Command34[2]);
    überschreiben(14, QStringLiteral("120"));
    // The cost lines cannot be written: the maintenance row goes back too.
    db().tabelleLöschen(QStringLiteral("Artikelkosten"));
    dialoge->meldungBeantworten(Knopf::ok);
    klick(f->Command35[2]);
    // The first dialog is the estimate, the second the error message. Its last line carries an
    // error number, whose value is left open.
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_TRUE(dialoge->angezeigt()[1].text.contains(QRegularExpression(QStringLiteral("\nFehlerNr: +\\d+$"))))
        << dialoge->angezeigt()[1].text.toStdString();
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Artikelwartungskosten")), 0);
    // The frame stays open with the typed amount, so nothing has to be entered again.
    EXPECT_FALSE(f->Frame9->isHidden());
    EXPECT_EQ(feld(14), QStringLiteral("120"));
}

TEST_F(Kosten, OhneSchreibrechtUebernimmtUndSpeichertNichts)
{
    einzelteil(a);
    rechte(1);
    öffnen();
    dialoge->eingabeBeantworten(QStringLiteral("20"));
    rahmenÖffnen();
    const QString nein = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");
    // Taking over and OK are refused separately, so the message is queued once for each.
    dialoge->meldungBeantworten(Knopf::ok, nein);
    klick(f->Command35[0]);
    dialoge->meldungBeantworten(Knopf::ok, nein);
    klick(f->Command22);
    EXPECT_EQ(zeilenInDb(), 0);
    EXPECT_FALSE(f->Frame9->isHidden());
    EXPECT_TRUE(wert(QStringLiteral("SELECT Abschreibung FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                    .istNull());

    // With the right, the cancel button keeps the lines taken over but not the article.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET BestandserfassungVerleih = 3"));
    // The right was raised while the frame was open and applies to this click at once, without
    // opening the window again.
    klick(f->Command35[0]);
    // Escape in a field acts as the cancel button. The line was written when it was taken over and
    // stays; the article's cost is still empty, because OK was not pressed.
    escape(f->Text47[2]);
    EXPECT_TRUE(f->Frame9->isHidden());
    EXPECT_EQ(zeilenInDb(), 1);
    EXPECT_TRUE(wert(QStringLiteral("SELECT Kosten FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = ?"), {a})
                    .istNull());
}

} // namespace bestandtest
