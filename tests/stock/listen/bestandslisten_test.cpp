// The stock list and the insurance list from the stock window's menu
// "&Drucke", on the recording target; the printer set-up cancelled.
#include "listen.h"

#include "stock/preise/preise.h"
#include "stock/preise/intern.h"

#include <QDate>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace bestandtest {

// Each test follows the same order: create rows, open the window, queue the answer to the printer
// dialog, trigger the menu entry, then read what was recorded in papier. The window's actions are
// reached through f, so code that uses f stands after öffnen().
class Bestandslisten : public MitListen {
protected:
    long audio = 0;
    long pult = 0, kabel = 0;
    // Ids in order of creation, which the insurance list test turns into inventory numbers. Index
    // 0 to 2 are the mixers that get printed, 3 the deleted one, 4 to 6 the cables with a price, 7
    // the cable without. A piece inserted in between shifts these indices, and the expected lists
    // with them.
    QList<long> teile;
    void anlegen()
    {
        audio = gruppe(QStringLiteral("Audio"));
        gruppe(QStringLiteral("Bühne"));  // without items: no heading
        // Created before the cable although both lists expect "Kabel" first, so the tests notice
        // if the rows come in order of creation instead of by name.
        pult = artikel(audio, QStringLiteral("Mischpult"));
        kabel = artikel(audio, QStringLiteral("Kabel"));
        auto teil = [&](long a, const QMap<QString, Wert>& w) { teile << einzelteil(a, w); };
        // Day and month differ, so a swap would show: the insurance list must print 04.03.21.
        teil(pult, {{QStringLiteral("Anschaffungspreis"), 1000.0}, {QStringLiteral("SerienNr"), QStringLiteral("SN-1")},
                    {QStringLiteral("Anschaffungsdatum"), Wert(QDateTime(QDate(2021, 3, 4), QTime()))}});
        // Same price as the first mixer, but with another branch and not usable. It still counts:
        // the stock list expects 2 pieces at 1000, together 2000.
        teil(pult, {{QStringLiteral("Anschaffungspreis"), 1000.0}, {QStringLiteral("Niederlassung"), 3},
                    {QStringLiteral("Einsetzbar"), false}});
        teil(pult, {{QStringLiteral("Anschaffungspreis"), 1250.5}});
        // Deleted, so neither list may show it. If it were counted, the stock list's total would
        // be 4250.4999 instead of 3251.4999.
        teil(pult, {{QStringLiteral("Anschaffungspreis"), 999.0}, {QStringLiteral("gelöscht"), true}});
        // Three cables at a third: each row value and the total stay exact.
        for (int i = 0; i < 3; ++i) teil(kabel, {{QStringLiteral("Anschaffungspreis"), 0.3333}});
        // Still gets a row of its own: price 0 in the stock list, "0,00" with an empty total cell
        // in the insurance list.
        teil(kabel, {});  // no price
    }
};

TEST_F(Bestandslisten, BestandslisteMitZweiPreisenEinesArtikelsUndExakterSumme)
{
    anlegen();
    öffnen();
    // The answer has to be queued first, because the dialog comes up while druckmenü() runs.
    dialoge->druckerBeantworten(a4());
    ASSERT_TRUE(druckmenü(f->DateiDruckeBestandsliste));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Druckeinrichtung"));

    const QString b = QStringLiteral(" ");
    // One row per article and price, the lower price first: the cables split into 1 at 0 and 3 at
    // 0.3333, the mixers into 2 at 1000 and 1 at 1250.50. The total is 0 + 0.9999 + 2000 + 1250.5
    // = 3251.4999.
    EXPECT_EQ(papier.texte(),
              (QStringList{QStringLiteral("Bestandsliste"), QString(), QStringLiteral("Artikel"), QStringLiteral("Anzahl"),
                           QStringLiteral("Preis/St."), QStringLiteral("Preis ges."), QStringLiteral("Audio"),
                           QStringLiteral("Kabel"), QStringLiteral("1"), betrag(0), betrag(0),
                           QStringLiteral("Kabel"), QStringLiteral("3"), betrag(0.3333), betrag(0.9999),
                           QStringLiteral("Mischpult"), QStringLiteral("2"), betrag(1000), betrag(2000),
                           QStringLiteral("Mischpult"), QStringLiteral("1"), betrag(1250.5), betrag(1250.5),
                           QStringLiteral("Anschaffungskosten insgesamt"), b, b, betrag(3251.4999),
                           QStringLiteral(" /   /  /  / "), QStringLiteral("Seite  1")}));
    // 3251.4999 shows as 3251.50; the cent of the rows is not added up.
    EXPECT_EQ(betrag(3251.4999), core::betragText(3251.5));

    // Rows 5 mm apart below the group heading (6 mm below the heading row),
    // the cells ending at 157, 172 and 189 of the 210 mm page.
    const QList<Vorgang> t = texte(1);
    const double kopf = text(QStringLiteral("Artikel")).y1;
    const Vorgang gruppe = text(QStringLiteral("Audio"));
    EXPECT_EQ(gruppe.schrift, (Schrift{QStringLiteral("Arial"), 12, true}));
    EXPECT_DOUBLE_EQ(gruppe.x1, 21);
    const Vorgang& erste = t[7];
    const double zeileOben = gruppe.y1 + 5;
    EXPECT_DOUBLE_EQ(erste.x1, 23);
    // The text is centred in its 5 mm row, then rounded down to a whole millimetre plus a half.
    // With a row top of 40 and a line height of 3, for example, 40 + 2.5 - 1.5 = 41 gives 41.5.
    EXPECT_DOUBLE_EQ(erste.y1, std::floor(zeileOben + 2.5 - zeile(kArial8Fett) / 2) + 0.5);
    EXPECT_EQ(erste.schrift, kArial8Fett);
    EXPECT_NEAR(t[8].x2, 157, 1e-6);
    EXPECT_NEAR(t[9].x2, 172, 1e-6);
    EXPECT_NEAR(t[10].x2, 189, 1e-6);
    EXPECT_DOUBLE_EQ(t[11].y1 - erste.y1, 5);
    EXPECT_GT(gruppe.y1, kopf);
    const Vorgang summe = text(QStringLiteral("Anschaffungskosten insgesamt"));
    EXPECT_DOUBLE_EQ(summe.y1 - t[19].y1, 6);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(f->ProgressBar1->value(), 2);
    EXPECT_DOUBLE_EQ(f->Seitenrand, 21);
}

TEST_F(Bestandslisten, BestandslisteBrichtNach260MillimeternUm)
{
    const long g = gruppe(QStringLiteral("Audio"));
    // Each box is an article of its own, since equal pieces of one article would share a row. 60
    // rows of 5 mm need 300 mm and so must run past 260. The padded numbers keep the order by name
    // equal to the order of creation.
    for (int i = 0; i < 60; ++i)
        einzelteil(artikel(g, QStringLiteral("Box %1").arg(i, 2, 10, QLatin1Char('0'))), {{QStringLiteral("Anschaffungspreis"), 10.0}});
    öffnen();
    dialoge->druckerBeantworten(a4());
    ASSERT_TRUE(druckmenü(f->DateiDruckeBestandsliste));
    QList<Vorgang> köpfe;
    for (const Vorgang& v : texte(1))
        if (v.text == QStringLiteral("Artikel")) köpfe << v;
    // Stops the test here if there is no second heading, as köpfe[1] is read below.
    ASSERT_EQ(köpfe.size(), 2);
    // Page 2: the heading row at the margin's line position, the next row 5 below it.
    EXPECT_EQ(köpfe[1].seite, 2);
    EXPECT_EQ(köpfe[1].schrift, (Schrift{QStringLiteral("Arial"), 10, true}));
    EXPECT_DOUBLE_EQ(köpfe[1].y1, std::floor(21 + 2.5 - zeile(köpfe[1].schrift) / 2) + 0.5);
    double letzte = 0;
    // A copy: the list of texts is a temporary of the loop.
    std::optional<Vorgang> weiter;
    for (const Vorgang& v : texte(1)) {
        if (!v.text.startsWith(QStringLiteral("Box"))) continue;
        // Overwritten by each row of page 1, so the last one remains; weiter keeps the first row
        // of page 2 instead.
        if (v.seite == 1) letzte = v.y1;
        if (v.seite == 2 && !weiter) weiter = v;
    }
    ASSERT_TRUE(weiter.has_value());
    // 26 is the margin of 21 plus the 5 mm of the repeated heading row.
    EXPECT_DOUBLE_EQ(weiter->y1, std::floor(26 + 2.5 - zeile(kArial8Fett) / 2) + 0.5);
    EXPECT_LE(letzte, 260);
    EXPECT_EQ(papier.texte().last(), QStringLiteral("Seite  2"));
    EXPECT_EQ(papier.texte().count(QStringLiteral("Seite  1")), 1);
}

TEST_F(Bestandslisten, VersicherungslisteMitStandardspalten)
{
    anlegen();
    öffnen();
    dialoge->druckerBeantworten(a4());
    ASSERT_TRUE(druckmenü(f->DateiDruckeVersicherungsliste));

    const QString heute = QStringLiteral("Druckdatum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString b = QStringLiteral(" ");
    auto nr = [&](int i) { return QStringLiteral(" %1").arg(teile[i]); };
    // Here each piece has its own row, even at equal prices, and within an article the rows follow
    // the order of creation. The sum is 3 * 0.33 + 1000 + 1000 + 1250.50 = 3251.49, a cent below
    // the stock list's printed total.
    EXPECT_EQ(papier.texte(),
              (QStringList{QStringLiteral("Bestandsliste"), QString(), heute, QString(), QString(),
                           QStringLiteral("InventarNr"), QStringLiteral("Artikel"), QStringLiteral("Serien-Nr."),
                           QStringLiteral("Datum"), QStringLiteral("Betrag/Stck."), QStringLiteral("Betrag ges."),
                           QString(), QStringLiteral("Audio"),
                           nr(4), QStringLiteral("Kabel"), b, b, betrag(0.3333), betrag(0.3333),
                           nr(5), QStringLiteral("Kabel"), b, b, betrag(0.3333), betrag(0.3333),
                           nr(6), QStringLiteral("Kabel"), b, b, betrag(0.3333), betrag(0.3333),
                           nr(7), QStringLiteral("Kabel"), b, b, QStringLiteral("0,00"), QString(),
                           nr(0), QStringLiteral("Mischpult"), QStringLiteral("SN-1"), QStringLiteral("04.03.21"),
                           betrag(1000), betrag(1000),
                           nr(1), QStringLiteral("Mischpult"), b, b, betrag(1000), betrag(1000),
                           nr(2), QStringLiteral("Mischpult"), b, b, betrag(1250.5), betrag(1250.5),
                           b, QStringLiteral("Summe"), b, b, betrag(3251.49), b,
                           QStringLiteral(" /   /  /  / "), QStringLiteral("Seite  1")}));
    // The sum adds the prices as printed: three times 0.33.
    EXPECT_EQ(text(QStringLiteral("Summe")).schrift.fett, true);

    // Columns at 10, 20, 50, 60, 70 and 80 % of 210 mm, framed, 4 mm high;
    // the sum stands in the fifth one.
    const QList<Vorgang> boxen = papier.vorgänge(Vorgangsart::Rechteck);
    // Nine framed rows of six cells: the heading, seven pieces and the sum. The group heading has
    // no frame. One further rectangle is recorded before them, hence the index 1 + i below.
    ASSERT_EQ(boxen.size(), 1 + 6 * 9);
    // Each column ends where the next begins, such as 42 + 63 = 105, and the last at 168 + 21 =
    // 189, which leaves 21 mm on the right as well.
    const double links[6] = {21, 42, 105, 126, 147, 168};
    const double breit[6] = {21, 63, 21, 21, 21, 21};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(boxen[1 + i].x1, links[i], 1e-9) << i;
        EXPECT_NEAR(boxen[1 + i].x2, links[i] + breit[i], 1e-9) << i;
        EXPECT_NEAR(boxen[1 + i].y2 - boxen[1 + i].y1, 4, 1e-9) << i;
        EXPECT_EQ(boxen[1 + i].linienbreite, 1);
    }
    const Vorgang summe = text(betrag(3251.49));
    // The text ends 1 mm inside the frame, at 167.
    EXPECT_NEAR(summe.x2, 147 + 21 - 1, 1e-6);  // right-aligned in the fifth column
    const Vorgang nrText = text(nr(4));
    EXPECT_NEAR((nrText.x1 + nrText.x2) / 2, 21 + 10.5, 1e-6);  // centred
    // The heading row 0.5 below its top, the rows follow 4 mm apart.
    EXPECT_NEAR(text(nr(5)).y1 - nrText.y1, 4, 1e-9);
    EXPECT_NEAR(boxen[1].y1 + 0.5, text(QStringLiteral("InventarNr")).y1, 1e-9);
    EXPECT_EQ(nrText.schrift, kArial8);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Audio")).x1, 20);
    EXPECT_NEAR(text(heute).x2, 210 - 21, 1e-6);
    EXPECT_TRUE(f->Datei->isEnabled());
    EXPECT_EQ(f->ProgressBar1->value(), 1);  // two groups: at most one step
}

TEST_F(Bestandslisten, VersicherungslisteMitUmgestelltenSpalten)
{
    anlegen();
    // The date column moves to the front: the fields follow the places, not the headings.
    db().ausführen(QStringLiteral("UPDATE Tabellendruck SET [left] = 5 WHERE DruNr = 8 AND Name = 'Datum'"));
    db().ausführen(QStringLiteral("UPDATE Tabellenformat SET Font = 'Times New Roman', Fontsize = 10 WHERE DruNr = 8"));
    öffnen();
    dialoge->druckerBeantworten(a4());
    ASSERT_TRUE(druckmenü(f->DateiDruckeVersicherungsliste));
    const QList<Vorgang> t = texte(1);
    const int kopf = int(t.indexOf(text(QStringLiteral("Datum"))));
    // mid() returns fewer entries when the list ends early, so this shows a heading row that was
    // cut short.
    EXPECT_EQ(t.mid(kopf, 6).size(), 6);
    QStringList köpfe;
    for (const Vorgang& v : t.mid(kopf, 6)) köpfe << v.text;
    EXPECT_EQ(köpfe, (QStringList{QStringLiteral("Datum"), QStringLiteral("InventarNr"), QStringLiteral("Artikel"),
                                  QStringLiteral("Serien-Nr."), QStringLiteral("Betrag/Stck."), QStringLiteral("Betrag ges.")}));
    const Vorgang nummer = text(QStringLiteral(" %1").arg(teile[4]));
    // Under "Datum" (left 5 %, width 10 %), centred as that column is.
    EXPECT_NEAR((nummer.x1 + nummer.x2) / 2, 10.5 + 10.5, 1e-6);
    EXPECT_EQ(nummer.schrift, (Schrift{QStringLiteral("Times New Roman"), 10, false}));
    EXPECT_EQ(text(QStringLiteral("Datum")).schrift, (Schrift{QStringLiteral("Times New Roman"), 10, true}));
    EXPECT_EQ(text(QStringLiteral("Audio")).schrift, (Schrift{QStringLiteral("Times New Roman"), 12, true}));
}

TEST_F(Bestandslisten, AbbruchDerDruckeinrichtungDrucktNichts)
{
    anlegen();
    stock::PreislistenzeilenErgänzen();  // the price list has its selection
    öffnen();
    struct Fall {
        const char* name;
        QAction* eintrag;
        // Set for the entry that needs a second step: after the menu, the price list is started
        // with Command15.
        bool preisliste;
    };
    // Built after öffnen(), because the entries are actions of the open window.
    for (const Fall& fall : {Fall{"Bestandsliste", f->DateiDruckeBestandsliste, false},
                             Fall{"Versicherungsliste", f->DateiDruckeVersicherungsliste, false},
                             Fall{"Preisliste", f->PreislisteDrucken, true}}) {
        // Adds the entry's name to each failure message of this pass, as the checks are the same
        // for all three.
        SCOPED_TRACE(fall.name);
        // An empty answer stands for cancelling. It is queued anew in each pass, before the menu
        // entry that brings up the dialog.
        dialoge->druckerBeantworten(std::nullopt);
        ASSERT_TRUE(druckmenü(fall.eintrag, fall.preisliste));
        if (fall.preisliste) klick(f->Command15);
        // The recording is not reset between passes, so output from an earlier entry would show up
        // here too.
        EXPECT_TRUE(papier.vorgänge().isEmpty());
        // Cancelling must also leave the window usable: the menu is enabled again and neither
        // frame stays visible. The next pass goes through the same window.
        EXPECT_TRUE(f->Datei->isEnabled());
        EXPECT_FALSE(f->Frame6->isVisible());
        EXPECT_FALSE(f->Frame7->isVisible());
        EXPECT_TRUE(dialoge.prüfen());
    }
}

} // namespace bestandtest
