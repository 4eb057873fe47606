// The frames of company-wide options in the Einstellungen rows: invoice
// numbering, clerk prompt, maintenance check at goods out.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/feldspielverderber.h"

#include <QTest>

namespace einstellungentest {
namespace {

// Follows company-wide options from the frame into their Einstellungen row and back: row 0 holds
// the invoice numbering, row 1 the clerk prompt, row 2 the goods-out check. A test usually
// prepares the row by SQL, opens the category, which loads the row into the frame, changes fields,
// presses OK and reads the row again through zeile(). The order matters for the invoice row,
// because OK compares what the frame loaded with what is stored by then. Steps of a second
// workstation are therefore placed after loading, and the expected messages are scripted before
// the click.
struct Zeile {
    Wert einstellung, text, text2;
};

class EinstellungenRechnung : public MitFenster {
protected:
    // A missing row comes back as a Zeile of default values and not as an error; gespeichert()
    // relies on this to recognise it.
    Zeile zeile(int id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einstellungen WHERE EinstellID = ?"), {id});
        if (rs.eof()) return {};
        return {rs.feld(QStringLiteral("Einstellung")), rs.feld(QStringLiteral("Text")),
                rs.feld(QStringLiteral("Text2"))};
    }
    QString vorschau() { return c<QLabel>(QStringLiteral("Label16"))->text(); }
    // Option 0 stands for a stored Einstellung of 0, option 1 for the stored -1.
    QRadioButton* option(int i) { return c<QRadioButton>(QStringLiteral("Option2_%1").arg(i)); }
    // Another workstation (or this one's invoice printing) takes a number meanwhile.
    void zählerSetzen(const QString& text)
    {
        // The text is written exactly as given, so callers pass the leading blank of the stored
        // number form themselves, as in " 42".
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ? WHERE EinstellID = 0"), {text});
    }
};

TEST_F(EinstellungenRechnung, OeffnenZeigtDieGespeichertenOptionenUndDieVorschau)
{
    öffnen();
    kategorie(4);
    EXPECT_FALSE(option(0)->isChecked());
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(feld(QStringLiteral("Text8"))->text(), QStringLiteral("1"));
    EXPECT_EQ(feld(QStringLiteral("Text10"))->text(), QStringLiteral(" "));
    // On opening, prefix and number are joined as stored: the blank prefix and "1" give " 1". The
    // padding to six digits only comes with a key.
    EXPECT_EQ(vorschau(), QStringLiteral(" 1"));
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("Check2"))->isChecked());
    EXPECT_EQ(feld(QStringLiteral("Text8"))->maxLength(), 15);
    EXPECT_EQ(feld(QStringLiteral("Text10"))->maxLength(), 15);

    // Releasing a key shows the number with at least six digits.
    tippen(feld(QStringLiteral("Text8")), QStringLiteral("1"));
    EXPECT_EQ(vorschau(), QStringLiteral(" 000001"));
    tippen(feld(QStringLiteral("Text10")), QStringLiteral("RE-"));
    EXPECT_EQ(vorschau(), QStringLiteral("RE-000001"));
    tippen(feld(QStringLiteral("Text8")), QStringLiteral("1234567"));
    // Six digits are a minimum, so a number of seven keeps them all.
    EXPECT_EQ(vorschau(), QStringLiteral("RE-1234567"));
    tippen(feld(QStringLiteral("Text8")), QStringLiteral("12a"));
    // What is not a plain number is joined as typed, without zeros. The preview does not cut it
    // down to 12 as OK does.
    EXPECT_EQ(vorschau(), QStringLiteral("RE-12a"));

    // Only the exact "True" ticks the box; option 0 comes from Einstellung 0.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"), QStringLiteral("True"));
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 0"));
    kategorie(4);
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(option(0)->isChecked());
    // Choosing the category again loads the row anew: the typed "RE-" was not stored and gives way
    // to the blank prefix.
    EXPECT_EQ(feld(QStringLiteral("Text10"))->text(), QStringLiteral(" "));
    settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"), QStringLiteral("true"));
    kategorie(4);
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("Check2"))->isChecked());
}

TEST_F(EinstellungenRechnung, NummerUnterEinsWirdAbgewiesen)
{
    öffnen();
    // Text without a number is turned away like a 0, and 0.9 must not be rounded up to a valid 1.
    for (const QString& eingabe : {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("0.9"), QString()}) {
        // Reloading in each round puts the stored values back into the frame, so no input of the
        // round before is carried over.
        kategorie(4);
        option(0)->setChecked(true);
        feld(QStringLiteral("Text8"))->setText(eingabe);
        feld(QStringLiteral("Text10"))->setText(QStringLiteral("RE"));
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Rechnungsnummer mindestens 1 !!"));
        knopf(QStringLiteral("Command13"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u) << eingabe.toStdString();
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::keins);
        EXPECT_EQ(QApplication::focusWidget(), feld(QStringLiteral("Text8")));
        // The option and the prefix were changed as well, yet the whole row is as before: a
        // refused number holds back everything else, including the check box setting tested after
        // the loop.
        const Zeile z = zeile(0);
        EXPECT_EQ(z.einstellung.alsInt(), -1);
        EXPECT_EQ(z.text.alsText(), QStringLiteral("1"));
        EXPECT_EQ(z.text2.alsText(), QStringLiteral(" "));
        EXPECT_TRUE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());
    }
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")), QString());
}

TEST_F(EinstellungenRechnung, OkSpeichertOptionNummerUndPraefix)
{
    öffnen();
    kategorie(4);
    option(0)->setChecked(true);
    // Only the leading number counts: "0012a" is read as 12 and stored as " 12", with a blank in
    // front and without the zeros and the letter.
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("0012a"));
    feld(QStringLiteral("Text10"))->clear();
    c<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    knopf(QStringLiteral("Command13"))->click();
    // The number as the invoice numbering writes it: a whole number in number text.
    Zeile z = zeile(0);
    EXPECT_EQ(z.einstellung.alsInt(), 0);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 12"));
    // An emptied prefix is stored as a single blank, not as empty text.
    EXPECT_EQ(z.text2.alsText(), QStringLiteral(" "));
    // After the store the fields show the stored form in place of what was typed.
    EXPECT_EQ(feld(QStringLiteral("Text8"))->text(), QStringLiteral(" 12"));
    EXPECT_EQ(feld(QStringLiteral("Text10"))->text(), QStringLiteral(" "));
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")), QStringLiteral("True"));
    // This frame stays open after OK, unlike the tax frame, which OK closes. The second change
    // below can therefore go on without choosing the category again.
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());

    option(1)->setChecked(true);
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("RE"));
    c<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
    enter(feld(QStringLiteral("Text10")));
    z = zeile(0);
    EXPECT_EQ(z.einstellung.alsInt(), -1);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 12"));
    EXPECT_EQ(z.text2.alsText(), QStringLiteral("RE"));
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")), QStringLiteral("False"));

    // Abbrechen (or Escape) stores nothing.
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("XY"));
    escape(feld(QStringLiteral("Text10")));
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());
    EXPECT_EQ(zeile(0).text2.alsText(), QStringLiteral("RE"));
}

TEST_F(EinstellungenRechnung, EinVeralteterOkSetztDenZaehlerNieZurueck)
{
    öffnen();
    kategorie(4);
    // The frame has loaded 1 by now, so its number field is out of date from here on. Writing that
    // field back would set the counter from 42 to 1 and give numbers out twice.
    zählerSetzen(QStringLiteral(" 42"));
    // Only the prefix is changed here: the counter keeps what the invoices made of it.
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("RE"));
    knopf(QStringLiteral("Command13"))->click();
    Zeile z = zeile(0);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 42"));
    EXPECT_EQ(z.text2.alsText(), QStringLiteral("RE"));

    // A number typed against the old state is refused, and the current one shown.
    kategorie(4);
    zählerSetzen(QStringLiteral(" 43"));
    // The frame was loaded with 42, the row now holds 43 and the user wants 50: the number has
    // changed on both sides, so it is refused.
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("50"));
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("XY"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und "
                                                        "ist jetzt 43. Bitte prüfen Sie Ihre Eingabe!"));
        knopf(QStringLiteral("Command13"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
    }
    z = zeile(0);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 43"));
    // The prefix was changed only here, but the refused number stops the whole OK and the typed
    // "XY" is not stored either.
    EXPECT_EQ(z.text2.alsText(), QStringLiteral("RE"));
    EXPECT_EQ(feld(QStringLiteral("Text8"))->text(), QStringLiteral(" 43"));

    // Confirmed as now shown, the rest is stored and the counter stays.
    knopf(QStringLiteral("Command13"))->click();
    z = zeile(0);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 43"));
    // "XY" was still in its field after the refusal: only the number, which had changed elsewhere,
    // was replaced by the stored one.
    EXPECT_EQ(z.text2.alsText(), QStringLiteral("XY"));

    // A number typed on the current state is stored.
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("60"));
    knopf(QStringLiteral("Command13"))->click();
    EXPECT_EQ(zeile(0).text.alsText(), QStringLiteral(" 60"));
}

// Another workstation changes the invoice row while the frame is open: "OK"
// writes only what the user changed, each field while it still holds what
// the frame loaded; a field changed on both sides is refused and shown as stored.
struct RechnungNebenherFall {
    const char* name;
    int option;           // the option chosen here (-1: left as loaded)
    const char* nummer;   // typed into Text8 (empty: left)
    const char* präfix;   // typed into Text10 (empty: left)
    const char* sql;      // the other workstation's step
    const char* meldung;  // empty: none
    // Here -1 is the stored value of option 1, unlike the -1 in the field option, which means that
    // nothing is chosen.
    int einstellung;      // the row afterwards
    const char* text;
    const char* text2;
};

class RechnungNebenher : public EinstellungenRechnung, public ::testing::WithParamInterface<RechnungNebenherFall> {};

TEST_P(RechnungNebenher, NurDasGeaenderteWirdGeschrieben)
{
    const RechnungNebenherFall& fall = GetParam();
    // The row is made anew with 0, ' 100' and 'A-', so that every case starts from the same known
    // values whatever the test data holds.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 0"));
    db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) "
                                  "VALUES (0, 0, ' 100', 'A-')"));
    öffnen();
    kategorie(4);
    if (fall.option >= 0) option(fall.option)->setChecked(true);
    if (*fall.nummer) feld(QStringLiteral("Text8"))->setText(QString::fromUtf8(fall.nummer));
    if (*fall.präfix) feld(QStringLiteral("Text10"))->setText(QString::fromUtf8(fall.präfix));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Set up only after the frame has loaded, so the step hits a row the frame already knows. The
    // check of ausgelöst() is needed because, without the step having run, a case would only test
    // an ordinary store.
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql)); });
    {
        testumgebung::Dialogskript d;
        // Only a case with a message scripts an answer; in the others OK has to get through
        // without asking.
        if (*fall.meldung) d->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        QTest::mouseClick(knopf(QStringLiteral("Command13")), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    const Zeile z = zeile(0);
    EXPECT_EQ(z.einstellung.alsInt(), fall.einstellung);
    EXPECT_EQ(z.text.alsText(), QString::fromUtf8(fall.text));
    EXPECT_EQ(z.text2.alsText(), QString::fromUtf8(fall.text2));
    // A refusal shows the stored prefix and option.
    if (*fall.meldung) {
        // The field goes back to what is stored, "B-" in the refused case, and the typed "C-" is
        // given up.
        EXPECT_EQ(feld(QStringLiteral("Text10"))->text(), QString::fromUtf8(fall.text2));
        EXPECT_EQ(option(1)->isChecked(), fall.einstellung != 0);
        EXPECT_TRUE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());
    }
}

// In NummerHierOptionDort 200 is typed here while Einstellung becomes -1 there, and the row ends
// as -1, ' 200', 'A-' with both changes kept; writing back the whole loaded row would reset
// Einstellung to 0. In PraefixHierUndDort both sides change Text2 to different values, so 'B-'
// stays and the user is told.
INSTANTIATE_TEST_SUITE_P(
    Einstellungen, RechnungNebenher,
    ::testing::Values(
        RechnungNebenherFall{"OptionHierPraefixDort", 1, "", "", "UPDATE Einstellungen SET Text2 = 'B-' WHERE EinstellID = 0",
                             "", -1, " 100", "B-"},
        RechnungNebenherFall{"NummerHierOptionDort", -1, "200", "",
                             "UPDATE Einstellungen SET Einstellung = -1 WHERE EinstellID = 0", "", -1, " 200", "A-"},
        RechnungNebenherFall{"PraefixHierUndDort", -1, "", "C-",
                             "UPDATE Einstellungen SET Text2 = 'B-' WHERE EinstellID = 0",
                             "Die Rechnungsoptionen wurden inzwischen an einem anderen Arbeitsplatz geändert! Bitte "
                             "prüfen Sie Ihre Eingabe!",
                             0, " 100", "B-"},
        // The other workstation stored the very value chosen here: nothing to refuse.
        RechnungNebenherFall{"OptionHierUndDortGleich", 1, "", "",
                             "UPDATE Einstellungen SET Einstellung = -1 WHERE EinstellID = 0", "", -1, " 100", "A-"},
        RechnungNebenherFall{"NummerHierUndDortGleich", -1, "200", "",
                             "UPDATE Einstellungen SET [Text] = ' 200' WHERE EinstellID = 0", "", 0, " 200", "A-"},
        RechnungNebenherFall{"PraefixHierUndDortGleich", -1, "", "C-",
                             "UPDATE Einstellungen SET Text2 = 'C-' WHERE EinstellID = 0", "", 0, " 100", "C-"}),
    [](const ::testing::TestParamInfo<RechnungNebenherFall>& i) { return std::string(i.param.name); });

// The field spoilers of the invoice options: the user types the prefix.
class RechnungFelder : public EinstellungenRechnung, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(RechnungFelder, NurDasGetipptePraefixUndNurUeberDemGelesenen)
{
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 0"));
    db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) "
                                  "VALUES (0, 0, ' 100', 'A-')"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dialogskript dialoge;
    const QString geändert = QStringLiteral("Die Rechnungsoptionen wurden inzwischen an einem anderen Arbeitsplatz "
                                            "geändert! Bitte prüfen Sie Ihre Eingabe!");
    // Describes the invoice row to the shared field check: which row it is, what each side writes
    // and which message is due. Opening, typing, saving and reading are passed as functions, so
    // the check can place the other workstation's step between them. A row that has vanished gets
    // the same message as a changed one. The lambdas capture by reference, so the fall must not
    // outlive this test body.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Einstellungen"),
        .zeile = QStringLiteral("EinstellID = ?"),
        .id = 0,
        .öffnen =
            [&] {
                öffnen();
                QTest::mouseClick(knopf(QStringLiteral("Kategorie_4")), Qt::LeftButton);
            },
        .tippen =
            [&] {
                // Without selecting first, the keys would be added to the loaded "A-" instead of
                // replacing it.
                feld(QStringLiteral("Text10"))->selectAll();
                QTest::keyClicks(feld(QStringLiteral("Text10")), QStringLiteral("C-"));
            },
        .speichern = [&] { QTest::mouseClick(knopf(QStringLiteral("Command13")), Qt::LeftButton); },
        .gezeigt = [&] { return feld(QStringLiteral("Text10"))->text(); },
        .getippt = {QStringLiteral("Text2"), QStringLiteral("C-")},
        .dortGetippt = {QStringLiteral("Text2"), QStringLiteral("B-")},
        .anderesFeld = {QStringLiteral("Einstellung"), QStringLiteral("-1")},
        .zuvor = QString(),  // the row is gone, and not made anew
        .löschen = QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = ?"),
        .meldungGeändert = geändert,
        .meldungFehlt = geändert,
        .lesen =
            [&](const QString& spalte) {
                // Trimmed because the stored number carries a leading blank, so ' 100' compares as
                // "100". The brackets allow the column called Text to be read in the same way as
                // the others.
                return wert(QStringLiteral("SELECT [%1] FROM Einstellungen WHERE EinstellID = 0").arg(spalte)).alsText().trimmed();
            },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, RechnungFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// What another workstation does to the invoice row between the frame's read
// and its OK, and the next OK after the refusal: the frame then shows the
// row as stored, and what the user types on it is stored.
class RechnungDanach : public EinstellungenRechnung {
protected:
    // Replaces the content by real key presses, so the field gets the events of a typing user;
    // setText would change the text without them.
    void überschreiben(const QString& name, const QString& text)
    {
        QLineEdit* f = feld(name);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // Presses OK with the other workstation's step set up and expects the refusal. The second
    // workstation and the step are created for this one click and are gone afterwards, so a
    // following ok() meets no interference. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void okMit(const QString& sql, const QString& meldung)
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(sql); });
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, meldung);
        QTest::mouseClick(knopf(QStringLiteral("Command13")), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
        EXPECT_EQ(d->angezeigt().back().titel, kWächter);
        EXPECT_EQ(d->angezeigt().back().symbol, Symbol::ausruf);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    // No answer is scripted here: this OK is expected to store without any message.
    void ok()
    {
        testumgebung::Dialogskript d;
        QTest::mouseClick(knopf(QStringLiteral("Command13")), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
    }
    // Built in the same form as gespeichert(), option, number and prefix with bars between them,
    // so that frame and row can be held against the same text, for example "0| 101|A-".
    QString gezeigt()
    {
        return (option(1)->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")) + QLatin1Char('|') +
               feld(QStringLiteral("Text8"))->text() + QLatin1Char('|') + feld(QStringLiteral("Text10"))->text();
    }
    QString gespeichert()
    {
        const Zeile z = zeile(0);
        // zeile() reports a missing row only by null values. Text2 is left out of the test, and a
        // row with neither option nor number would count as missing too.
        if (z.einstellung.istNull() && z.text.istNull()) return QStringLiteral("keine");
        return z.einstellung.alsText() + QLatin1Char('|') + z.text.alsText() + QLatin1Char('|') + z.text2.alsText();
    }
};

// The row was missing when the frame opened and another workstation made it
// meanwhile: refused with the number it holds now, the frame shows the row
// as made there, and the next OK changes that row.
TEST_F(RechnungDanach, DieDortAngelegteZeileWirdGezeigtUndDannGeaendert)
{
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 0"));
    öffnen();
    kategorie(4);
    // Defaults of a missing row: option 0, no number and no prefix.
    ASSERT_EQ(gezeigt(), QStringLiteral("0||"));
    überschreiben(QStringLiteral("Text8"), QStringLiteral("100"));
    überschreiben(QStringLiteral("Text10"), QStringLiteral("C-"));
    // Number and prefix both clash with the new row, but only one message comes, the one that
    // names the number now stored.
    okMit(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) VALUES (0, -1, ' 77', 'B-')"),
          QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und ist jetzt 77. Bitte prüfen Sie Ihre "
                         "Eingabe!"));
    EXPECT_EQ(gespeichert(), QStringLiteral("-1| 77|B-"));
    // The prefix was changed on both sides here, so the typed "C-" is replaced as well, not just
    // the number.
    EXPECT_EQ(gezeigt(), QStringLiteral("-1| 77|B-"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenRechnungsoptionen"))->isVisible());

    // The refusal has made the other workstation's row the new basis. 120 is now the only change,
    // and -1 and "B-" stay as they were made there.
    überschreiben(QStringLiteral("Text8"), QStringLiteral("120"));
    ok();
    EXPECT_EQ(gespeichert(), QStringLiteral("-1| 120|B-"));
    EXPECT_EQ(gezeigt(), QStringLiteral("-1| 120|B-"));
}

// The number typed here was moved meanwhile (an invoice numbered): refused
// with the number as it stands now, which the next OK then changes.
TEST_F(RechnungDanach, DieDortVergebeneNummerWirdGezeigtUndDannGeaendert)
{
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0, [Text] = ' 100', Text2 = 'A-' "
                                  "WHERE EinstellID = 0"));
    öffnen();
    kategorie(4);
    überschreiben(QStringLiteral("Text8"), QStringLiteral("200"));
    okMit(QStringLiteral("UPDATE Einstellungen SET [Text] = ' 101' WHERE EinstellID = 0"),
          QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und ist jetzt 101. Bitte prüfen Sie "
                         "Ihre Eingabe!"));
    EXPECT_EQ(gespeichert(), QStringLiteral("0| 101|A-"));
    EXPECT_EQ(gezeigt(), QStringLiteral("0| 101|A-"));

    // The frame now counts 101 as loaded, so 300 is a change made on the current number and is not
    // refused again.
    überschreiben(QStringLiteral("Text8"), QStringLiteral("300"));
    ok();
    EXPECT_EQ(gespeichert(), QStringLiteral("0| 300|A-"));
}

// The row removed meanwhile: refused, nothing made anew, the frame shows the
// defaults of a missing row; the next OK appends the row with what is typed then.
TEST_F(RechnungDanach, DieDortEntfernteZeileZeigtDieVorgabenUndWirdDannAngelegt)
{
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = -1, [Text] = ' 100', Text2 = 'A-' "
                                  "WHERE EinstellID = 0"));
    öffnen();
    kategorie(4);
    überschreiben(QStringLiteral("Text10"), QStringLiteral("C-"));
    okMit(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 0"),
          QStringLiteral("Die Rechnungsoptionen wurden inzwischen an einem anderen Arbeitsplatz geändert! Bitte prüfen "
                         "Sie Ihre Eingabe!"));
    EXPECT_EQ(gespeichert(), QStringLiteral("keine"));
    // The typed "C-" is dropped together with the old values: had it stayed, the next OK would
    // create the row with a prefix entered for one that no longer exists.
    EXPECT_EQ(gezeigt(), QStringLiteral("0||"));
    EXPECT_EQ(vorschau(), QString());

    überschreiben(QStringLiteral("Text8"), QStringLiteral("50"));
    ok();
    // The new row takes option 0 from the defaults, not the -1 of the removed row, and its empty
    // prefix becomes a blank.
    EXPECT_EQ(gespeichert(), QStringLiteral("0| 50| "));
}

TEST_F(EinstellungenRechnung, EineNummerUnterDenVergebenenWirdNurNachRueckfrageGesetzt)
{
    const QString auftrag = QStringLiteral("INSERT INTO Verleihaufträge (RechNr, Rechzusatz) VALUES (?, ?)");
    // Two prefixes with different highest numbers: the question has to name 40, the highest for
    // "RE", and must not be led by the 90 given with "XY".
    db().ausführen(auftrag, {40, "RE"});
    db().ausführen(auftrag, {90, "XY"});
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ' 41', Text2 = 'RE' WHERE EinstellID = 0"));
    öffnen();
    kategorie(4);
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("30"));
    const QString frage = QStringLiteral("Rechnungsnummern bis 40 sind mit diesem Präfix schon vergeben.\nWollen Sie "
                                         "die nächste Rechnungsnummer trotzdem auf 30 setzen?");
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::nein, frage);
        knopf(QStringLiteral("Command13"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Sicherheitsabfrage"));
        EXPECT_EQ(d->angezeigt()[0].knöpfe, Knöpfe::jaNein);
        // "Nein" is the preset button, so confirming without reading does not set the number back.
        EXPECT_EQ(d->angezeigt()[0].standard, Knopf::nein);
    }
    EXPECT_EQ(zeile(0).text.alsText(), QStringLiteral(" 41"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ja, frage);
        knopf(QStringLiteral("Command13"))->click();
    }
    EXPECT_EQ(zeile(0).text.alsText(), QStringLiteral(" 30"));

    // Above the numbers given, or with a prefix of its own, nothing is asked.
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("41"));
    knopf(QStringLiteral("Command13"))->click();
    EXPECT_EQ(zeile(0).text.alsText(), QStringLiteral(" 41"));
    // 1 is far below 40 and 90, but no order carries the prefix "AB", so there is nothing it could
    // collide with.
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("1"));
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("AB"));
    knopf(QStringLiteral("Command13"))->click();
    EXPECT_EQ(zeile(0).text.alsText(), QStringLiteral(" 1"));
    EXPECT_EQ(zeile(0).text2.alsText(), QStringLiteral("AB"));

    // Going back to a prefix whose numbers reach further asks as well.
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("RE"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::nein, QStringLiteral("Rechnungsnummern bis 40 sind mit diesem Präfix schon "
                                                          "vergeben.\nWollen Sie die nächste Rechnungsnummer trotzdem "
                                                          "auf 1 setzen?"));
        knopf(QStringLiteral("Command13"))->click();
    }
    EXPECT_EQ(zeile(0).text2.alsText(), QStringLiteral("AB"));
    // Unchanged number and prefix ask nothing again.
    feld(QStringLiteral("Text10"))->setText(QStringLiteral("AB"));
    c<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    knopf(QStringLiteral("Command13"))->click();
    // The ticked box has been stored, which shows that this OK ran to its end without a question.
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")), QStringLiteral("True"));
}

TEST_F(EinstellungenRechnung, FehlendeZeileZeigtDieVorgabenUndWirdMitIhrerIdAngelegt)
{
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 0"));
    öffnen();
    kategorie(4);
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(feld(QStringLiteral("Text8"))->text(), QString());
    EXPECT_EQ(vorschau(), QString());
    feld(QStringLiteral("Text8"))->setText(QStringLiteral("100"));
    // No row holds id 0 at this point, so OK has to append one under that id; the read below would
    // not find it under another.
    knopf(QStringLiteral("Command13"))->click();
    const Zeile z = zeile(0);
    EXPECT_EQ(z.einstellung.alsInt(), 0);
    EXPECT_EQ(z.text.alsText(), QStringLiteral(" 100"));
    EXPECT_EQ(z.text2.alsText(), QStringLiteral(" "));
}

// ---------------------------------------------------------------- Sachbearbeiter

using EinstellungenSachbearbeiter = EinstellungenRechnung;

TEST_F(EinstellungenSachbearbeiter, OkSchreibtZeileEinsUndLegtSieNotfallsAn)
{
    öffnen();
    kategorie(5);
    auto* box = c<QCheckBox>(QStringLiteral("Check3"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("Sachbearbeiter bei Auftrag-Neu abfragen"));
    box->setChecked(false);
    knopf(QStringLiteral("Command17"))->click();
    EXPECT_EQ(zeile(1).einstellung.alsInt(), 0);
    // The row's text is "BNr" although the frame has no field for it.
    EXPECT_EQ(zeile(1).text.alsText(), QStringLiteral("BNr"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenSachbearbeiter"))->isVisible());

    // A value other than 0 and 1 asks for nobody: the box shows it unticked.
    db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 5 WHERE EinstellID = 1"));
    // Ticked by hand first, so the empty box below can only come from loading the 5.
    box->setChecked(true);
    kategorie(5);
    EXPECT_FALSE(box->isChecked());

    // Without the row the box keeps its state, and Ok (by Enter) appends the row.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 1"));
    // The load before left the box unticked. Setting it again shows that a missing row changes
    // nothing here, whereas the invoice frame falls back to defaults.
    box->setChecked(true);
    kategorie(5);
    EXPECT_TRUE(box->isChecked());
    enter(box);
    // A ticked box is stored as 1, not as the -1 that option 1 of the invoice frame uses.
    EXPECT_EQ(zeile(1).einstellung.alsInt(), 1);
    // zeile() reads only the first row it finds, so a second row with the same id would go
    // unnoticed without this count.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE EinstellID = 1")).alsInt(), 1);
}

// ---------------------------------------------------------------- Warenausgangskontrolle

using EinstellungenMaterialpruefung = EinstellungenRechnung;

TEST_F(EinstellungenMaterialpruefung, GewaehlteReaktionWirdMitWartungGespeichert)
{
    öffnen();
    // Hides the option() of the base class, which looks for the buttons of the invoice frame.
    auto option = [this](int i) { return c<QRadioButton>(QStringLiteral("Option3_%1").arg(i)); };
    kategorie(7);
    EXPECT_TRUE(option(0)->isChecked());
    option(1)->setChecked(true);
    knopf(QStringLiteral("Command22"))->click();
    EXPECT_EQ(zeile(2).einstellung.alsInt(), 1);
    EXPECT_EQ(zeile(2).text.alsText(), QStringLiteral("Wartung"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenWarenausgangskontrolle"))->isVisible());

    // Opening chooses the stored value; one outside 0 to 2 shows "keine Kontrolle".
    for (const auto& [gespeichert, gewählt] : std::vector<std::pair<int, int>>{{2, 2}, {0, 0}, {7, 0}, {-1, 0}}) {
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE EinstellID = 2"), {gespeichert});
        kategorie(7);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(option(i)->isChecked(), i == gewählt) << gespeichert << " " << i;
    }

    // Abbrechen stores nothing.
    option(2)->setChecked(true);
    knopf(QStringLiteral("Command21"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenWarenausgangskontrolle"))->isVisible());
    // -1 is the value left by the last round of the loop. A store would have put 2 here, or 0 if
    // the shown fallback had been written back.
    EXPECT_EQ(zeile(2).einstellung.alsInt(), -1);

    // A missing row is appended with its id.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 2"));
    kategorie(7);
    // Option 2 was still chosen when the frame was cancelled, so option 0 is the default for a
    // missing row and not a state that was kept.
    EXPECT_TRUE(option(0)->isChecked());
    option(2)->setChecked(true);
    knopf(QStringLiteral("Command22"))->click();
    EXPECT_EQ(zeile(2).einstellung.alsInt(), 2);
    EXPECT_EQ(zeile(2).text.alsText(), QStringLiteral("Wartung"));
}

} // namespace
} // namespace einstellungentest
