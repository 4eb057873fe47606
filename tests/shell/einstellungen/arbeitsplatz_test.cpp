// The frames that keep this workstation's settings: company address and
// branch, VAT rates with the tax keys, safety copy, currency.
#include "umgebung.h"

#include "data/bestand.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/oberflaeche.h"

#include <QDir>
#include <QTest>
#include <optional>
#include <tuple>

namespace einstellungentest {
namespace {

// Section and key are passed as UTF-8 because keys such as "Straße" and "Währung" are not ASCII.
// An entry that was not stored compares equal to QString() in the tests below, so such a check
// cannot tell "missing" from "stored empty".
QString lesen(const char* abschnitt, const char* schlüssel)
{
    return settings::lesen(QString::fromUtf8(abschnitt), QString::fromUtf8(schlüssel));
}

// ---------------------------------------------------------------- Betriebsanschrift

class EinstellungenBetrieb : public MitFenster {
protected:
    // The base class goes first, since the rows are added through its db(). These rows carry the
    // counts the tests rely on: two station links with address 0 and two items with a Null branch
    // are free to be taken over, one of each already belongs to address 2 and has to stay there.
    void SetUp() override
    {
        MitFenster::SetUp();
        // Branch 3 with a full address, branch 4 without a house number,
        // address 5 no branch.
        const QString sql = QStringLiteral(
            "INSERT INTO Adressen (AdressenID, Suchname, Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land, "
            "[Telefon 1], Niederlassung) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        db().ausführen(sql, {3, "Nord", "Bühnen Nord GmbH", "Jörg", "Stüber", "Hafenstraße", "12", "20457",
                             "Hamburg", "Deutschland", "040 123456", true});
        // Both kinds of empty column are in this row on purpose: Wert() binds Null for first name
        // and phone, " " stands in house number and country. The frame has to show both as empty
        // text.
        db().ausführen(sql, {4, "Süd", "Bühnen Süd", Wert(), "Maier", "Hauptstraße", " ", "80331", "München",
                             " ", Wert(), true});
        // This row has a search name like the branches, so it is the Niederlassung flag alone that
        // keeps it out of the list.
        db().ausführen(sql, {5, "Kunde", "Kunde AG", " ", " ", " ", " ", " ", " ", " ", " ", false});
        // Station links and items with and without a branch.
        for (int adresse : {0, 0, 2})
            db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, "
                                          "StationID, gelöscht, gesperrt) VALUES (1, ?, 1, False, '0')"),
                           {adresse});
        // Items mark "no branch" with Null, while the station links above use 0. Taking over a
        // branch has to catch both forms.
        for (const Wert& niederlassung : {Wert(), Wert(), Wert(2)})
            db().ausführen(QStringLiteral("INSERT INTO Einzelteile (Einsetzbar, Niederlassung) VALUES (True, ?)"),
                           {niederlassung});
    }

    // Looked up by name on each call instead of being kept, so a test that closes and reopens the
    // window does not go on with a pointer to the old combo box.
    QComboBox* combo() { return c<QComboBox>(QStringLiteral("Combo1")); }
    // Turns an AdressenID into the combo row by reading the id back out of each entry's text. The
    // -1 for an id not listed is also what QComboBox uses for "nothing chosen", so passing it to
    // setCurrentIndex() clears the choice; tests use ids they know to be in the list.
    int index(long id)
    {
        for (int i = 0; i < combo()->count(); ++i)
            if (ctl::idAus(combo()->itemText(i)) == id) return i;
        return -1;
    }
    // Collects Text1 to Text7 in order: firm, first name, name, street with house number, postcode
    // with town, country, phone. gespeichert() uses the same order, so one expected list fits
    // both.
    QStringList felder()
    {
        QStringList l;
        for (int i = 1; i <= 7; ++i) l << feld(QStringLiteral("Text%1").arg(i))->text();
        return l;
    }
    // The stored counterpart of felder(). The firm of Text1 is stored under the key "Anrede", so
    // for branch 3 that key holds "Bühnen Nord GmbH". The order of the keys has to stay in step
    // with the fields.
    QStringList gespeichert()
    {
        QStringList l;
        for (const char* k : {"Anrede", "Vorname", "Name", "Straße", "Ort", "Land", "Telefon"}) l << lesen("User", k);
        return l;
    }
};

TEST_F(EinstellungenBetrieb, ListeZeigtDieNiederlassungenNachSuchname)
{
    // The fixture starts with branch 2 stored, as the cancel test below shows. Emptying the entry
    // is what leads to a list without a choice.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QString());
    öffnen();
    kategorie(0);
    // Three entries are address 2 and the branches 3 and 4; a fourth would mean that address 5 got
    // in without the flag.
    ASSERT_EQ(combo()->count(), 3);
    // The search name of address 2 begins with a blank, which sorts it ahead of "Nord" and "Süd".
    // The expected text is built with ctl::eintrag, so name and id are compared together.
    EXPECT_EQ(combo()->itemText(0), ctl::eintrag(QStringLiteral(" Unser Betrieb"), 2));
    EXPECT_EQ(ctl::textAus(combo()->itemText(1)), QStringLiteral("Nord"));
    EXPECT_EQ(ctl::textAus(combo()->itemText(2)), QStringLiteral("Süd"));
    EXPECT_EQ(combo()->currentIndex(), -1);
    EXPECT_EQ(felder(), QStringList(7, QString()));
    EXPECT_EQ(knopf(QStringLiteral("Command3"))->toolTip(), QStringLiteral("Speichert die Eingaben"));
    EXPECT_EQ(knopf(QStringLiteral("Command4"))->toolTip(),
              QStringLiteral("Schliesst das Eingabefeld ohne zu speichern"));
    // The address is display only here: the fields are filled by choosing a branch, and
    // corrections are made in the address itself, as the tooltip below says.
    EXPECT_TRUE(feld(QStringLiteral("Text1"))->isReadOnly());
    // The fields tell where the company address comes from.
    const QString herkunft = QStringLiteral(
        "Die Betriebsanschrift kommt aus der Adresse mit dem Häkchen „Niederlassung“, die hier unter "
        "„Betrieb wählen“ gewählt wird. Ändern Sie sie in der Adressenerfassung und wählen Sie den Betrieb dann erneut.");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(feld(QStringLiteral("Text%1").arg(i))->toolTip(), herkunft) << i;
    EXPECT_EQ(combo()->toolTip(), herkunft);
}

TEST_F(EinstellungenBetrieb, GewaehlterBetriebWirdGespeichertUndUebernommen)
{
    // Starting from 2 makes the later 3 a real change and not a value that was there before.
    core::zustand().StandortID = 2;
    öffnen();
    kategorie(0);
    // Setting the row is enough to fill the fields, before "OK" is pressed. Street and house
    // number are joined with ", ", postcode and town with a blank: "Hafenstraße" and "12" give
    // "Hafenstraße, 12".
    combo()->setCurrentIndex(index(3));
    EXPECT_EQ(felder(), (QStringList{"Bühnen Nord GmbH", "Jörg", "Stüber", "Hafenstraße, 12", "20457 Hamburg",
                                     "Deutschland", "040 123456"}));
    knopf(QStringLiteral("Command3"))->click();

    EXPECT_FALSE(rahmen(QStringLiteral("RahmenBetriebsanschrift"))->isVisible());
    EXPECT_EQ(gespeichert(), (QStringList{"Bühnen Nord GmbH", "Jörg", "Stüber", "Hafenstraße, 12", "20457 Hamburg",
                                          "Deutschland", "040 123456"}));
    // The choice has to reach both places: the registry for the next start, and the running state
    // that the rest of the program reads now.
    EXPECT_EQ(lesen("User", "Standort"), QStringLiteral("3"));
    EXPECT_EQ(core::zustand().StandortID, 3);
    // Only rows without a branch become the branch's.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE AdressenID = 3")).alsInt(), 2);
    // Of the three links seeded with 0, 0 and 2, two move to branch 3 and the one of address 2
    // stays. The items split the same way, from Null, Null and 2.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE AdressenID = 2")).alsInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Niederlassung = 3")).alsInt(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Niederlassung = 2")).alsInt(), 1);
}

// The branch chosen counts at once: the stock of items added afterwards is
// the new branch's, without a restart.
TEST_F(EinstellungenBetrieb, GewaehlterBetriebZaehltImBestandOhneNeustart)
{
    // A first start without a branch: the stock queries read branch 0.
    core::zustand().StandortID = 0;
    // The tables are made before the queries and the first build of the stock. All of it happens
    // while StandortID is still 0, so the branch can get into the stock only through the "OK"
    // further down.
    schema::KombiArtikelTabelleAnlegen();
    schema::KombinationenTabelleAnlegen();
    schema::BestandsabfragenAnlegen();
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    öffnen();
    kategorie(0);
    combo()->setCurrentIndex(index(3));
    QTest::mouseClick(knopf(QStringLiteral("Command3")), Qt::LeftButton);
    // An assertion and not an expectation: the stock count at the end says nothing unless the
    // branch was really taken over.
    ASSERT_EQ(core::zustand().StandortID, 3);

    // Twelve usable pieces of article 7 added for branch 3, as the item
    // wizard stores them, and one deleted; then the article window's rebuild.
    for (int i = 0; i < 13; ++i)
        db().ausführen(QStringLiteral("INSERT INTO Einzelteile (ArtikelbezeichnungID, Einsetzbar, gelöscht, KombiID, "
                                      "Niederlassung) VALUES (7, True, ?, 0, 3)"),
                       {i == 12});
    // Thirteen pieces go in and the last one, i == 12, is marked deleted, which leaves 12. The
    // fixture's own items have no ArtikelbezeichnungID, so they cannot add to article 7. With
    // queries still reading branch 0 the pieces of branch 3 would not be counted.
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = 7 AND HerkunftID = 1")).alsInt(), 12);
}

TEST_F(EinstellungenBetrieb, LeereSpaltenGebenLeereTexteUndDieStrasseBehaeltIhrKomma)
{
    öffnen();
    kategorie(0);
    // Branch 4 has Null and blank columns side by side. The house number " " is shortened to
    // nothing, but the separator remains, giving "Hauptstraße, " with its trailing blank. That
    // text is the expected result, so trimming the joined street would break this test.
    combo()->setCurrentIndex(index(4));
    EXPECT_EQ(felder(),
              (QStringList{"Bühnen Süd", "", "Maier", "Hauptstraße, ", "80331 München", "", ""}));
}

TEST_F(EinstellungenBetrieb, GespeicherterBetriebIstBeimOeffnenGewaehltUndOkBehaeltIhn)
{
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("3"));
    // Registry and running state are set alike, as they are after an earlier "OK"; the frame then
    // has to choose the entry by itself when it opens.
    core::zustand().StandortID = 3;
    öffnen();
    kategorie(0);
    EXPECT_EQ(combo()->currentIndex(), index(3));
    EXPECT_EQ(feld(QStringLiteral("Text4"))->text(), QStringLiteral("Hafenstraße, 12"));
    // Pressing "OK" without touching the list still stores the whole address: the name was not in
    // the registry before and is "Stüber" afterwards.
    knopf(QStringLiteral("Command3"))->click();
    EXPECT_EQ(lesen("User", "Standort"), QStringLiteral("3"));
    EXPECT_EQ(lesen("User", "Name"), QStringLiteral("Stüber"));
    EXPECT_EQ(core::zustand().StandortID, 3);

    // Opened again after closing: the stored branch is chosen again.
    knopf(QStringLiteral("Schliessen"))->click();
    // The second opening has to get its choice from what was stored, since the first window has
    // been closed.
    öffnen();
    kategorie(0);
    EXPECT_EQ(combo()->currentIndex(), index(3));
    EXPECT_EQ(feld(QStringLiteral("Text3"))->text(), QStringLiteral("Stüber"));
}

TEST_F(EinstellungenBetrieb, OkOhneGewaehltenBetriebSpeichertNichts)
{
    // Address 9 does not exist among the rows, so the stored branch matches no entry and the list
    // opens without a choice. "Alt" is a marker: if it is still there at the end, the empty fields
    // were not written over it.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("9"));
    settings::speichern(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Alt"));
    core::zustand().StandortID = 9;
    öffnen();
    kategorie(0);
    EXPECT_EQ(combo()->currentIndex(), -1);
    {
        testumgebung::Dialogskript d;
        // The answer is laid down before the click because the message comes up while click() is
        // still running.
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Wählen Sie bitte einen Betrieb aus!"));
        knopf(QStringLiteral("Command3"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
    }
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenBetriebsanschrift"))->isVisible());
    EXPECT_EQ(lesen("User", "Standort"), QStringLiteral("9"));
    EXPECT_EQ(lesen("User", "Name"), QStringLiteral("Alt"));
    EXPECT_EQ(core::zustand().StandortID, 9);
    // The free rows keep 0, so the refusal comes before the step that hands them to a branch.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE AdressenID = 0")).alsInt(), 2);
}

TEST_F(EinstellungenBetrieb, AbbrechenSpeichertNichts)
{
    öffnen();
    kategorie(0);
    combo()->setCurrentIndex(index(4));
    knopf(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenBetriebsanschrift"))->isVisible());
    // The 2 is the fixture's own starting value. Choosing branch 4 filled the fields, but the
    // choice alone writes nothing, neither to the registry nor to the items counted below.
    EXPECT_EQ(lesen("User", "Standort"), QStringLiteral("2"));
    EXPECT_EQ(lesen("User", "Name"), QString());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Niederlassung Is Null")).alsInt(), 2);
}

// Another workstation changes the branch between the choice and "OK": the
// branch of this workstation is only the one the user saw, with the address
// shown; otherwise nothing is stored and the frame shows the branches as they are.
struct BetriebNebenherFall {
    // Becomes the last part of the test's name, so it has to be unique and may hold only letters
    // and digits, as GoogleTest requires.
    const char* name;
    const char* sql;      // the other workstation's step on branch 3 "Nord"
    const char* meldung;
    // An AdressenID and not a combo row; the test sends it through index(), and takes a negative
    // value as "no choice" directly.
    int gewählt;          // the entry chosen afterwards (-1: none)
    const char* telefon;  // Text7 afterwards
};

// Each case runs the inherited SetUp() again, so a branch that one case deletes or renames is back
// for the next.
class BetriebNebenher : public EinstellungenBetrieb, public ::testing::WithParamInterface<BetriebNebenherFall> {};

TEST_P(BetriebNebenher, NurDerGezeigteBetriebWirdUebernommen)
{
    const BetriebNebenherFall& fall = GetParam();
    // Branch 9 and the phone "Alt" are values that neither workstation writes in this test, so
    // finding them at the end proves that nothing was stored.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("9"));
    settings::speichern(QStringLiteral("User"), QStringLiteral("Telefon"), QStringLiteral("Alt"));
    core::zustand().StandortID = 9;
    öffnen();
    kategorie(0);
    combo()->setCurrentIndex(index(3));
    // Fixes what the user has seen before the other workstation acts; this is the state "OK" has
    // to compare with.
    ASSERT_EQ(feld(QStringLiteral("Text7"))->text(), QStringLiteral("040 123456"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The statement does not run on this line. It is handed over to run during the click below,
    // after the choice was shown, and ausgelöst() tells afterwards whether it did.
    testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql)); });
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        QTest::mouseClick(knopf(QStringLiteral("Command3")), Qt::LeftButton);
        ASSERT_TRUE(d.prüfen());
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
    }
    // Without this check the test could not claim that the other workstation's step really fell
    // into the click.
    EXPECT_TRUE(dazwischen.ausgelöst());

    // Nothing stored: neither the branch nor its address nor the rows without a branch.
    EXPECT_EQ(lesen("User", "Standort"), QStringLiteral("9"));
    EXPECT_EQ(lesen("User", "Telefon"), QStringLiteral("Alt"));
    EXPECT_EQ(core::zustand().StandortID, 9);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenStationen WHERE AdressenID = 0")).alsInt(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Niederlassung Is Null")).alsInt(), 2);
    // The frame stays open with the stored state.
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenBetriebsanschrift"))->isVisible());
    // After a change the branch stays chosen and the field shows the new phone, "040 999999".
    // After a removal there is no entry left to choose, so the row is -1 and the phone is empty.
    EXPECT_EQ(combo()->currentIndex(), fall.gewählt < 0 ? -1 : index(fall.gewählt));
    EXPECT_EQ(feld(QStringLiteral("Text7"))->text(), QString::fromUtf8(fall.telefon));
}

// Two kinds of outcome with two cases each. A branch that lost its flag is treated like a deleted
// one, although its address still exists. The renaming shows that the search name is compared too,
// although it appears in none of the seven fields: the phone stays "040 123456" and "OK" is
// refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Einstellungen, BetriebNebenher,
    ::testing::Values(
        BetriebNebenherFall{"Entfernt", "DELETE FROM Adressen WHERE AdressenID = 3",
                            "Der Betrieb ist nicht mehr vorhanden.", -1, ""},
        BetriebNebenherFall{"KeineNiederlassungMehr", "UPDATE Adressen SET Niederlassung = False WHERE AdressenID = 3",
                            "Der Betrieb ist nicht mehr vorhanden.", -1, ""},
        BetriebNebenherFall{"TelefonGeaendert", "UPDATE Adressen SET [Telefon 1] = '040 999999' WHERE AdressenID = 3",
                            "Die Anschrift des Betriebs wurde inzwischen an einem anderen Arbeitsplatz geändert!", 3,
                            "040 999999"},
        BetriebNebenherFall{"Umbenannt", "UPDATE Adressen SET Suchname = 'Nordost' WHERE AdressenID = 3",
                            "Die Anschrift des Betriebs wurde inzwischen an einem anderen Arbeitsplatz geändert!", 3,
                            "040 123456"}),
    [](const ::testing::TestParamInfo<BetriebNebenherFall>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- Mehrwertsteuer

class EinstellungenSteuer : public MitFenster {
protected:
    // Makes one text per row from number, name and rate, sorted by number so that lists can be
    // compared directly. A seeded row reads "2 Umsatzsteuer 7% 7", the same row after "OK" reads
    // "2 Umsatzsteuer7 7"; the form of the name shows whether the frame has written it.
    QStringList schlüssel()
    {
        QStringList l;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Steuerschlüssel ORDER BY SchlüsselNr"));
             !rs.eof(); rs.nächsterDatensatz())
            l << rs.feld(QStringLiteral("SchlüsselNr")).alsText() + QLatin1Char(' ') +
                     rs.feld(QStringLiteral("Name")).alsText() + QLatin1Char(' ') +
                     rs.feld(QStringLiteral("Prozent")).alsText();
        return l;
    }
    // The table as it stands before any "OK", for tests that expect no write at all. It repeats
    // what the database is created with, so a change to those rows has to be made here as well.
    const QStringList vorgabe{"1 Umsatzsteuer 0% 0",  "2 Umsatzsteuer 7% 7",  "3 Umsatzsteuer 19% 19",
                              "4 Vorsteuer 0% 0",     "5 Vorsteuer 19% 19",   "6 Vorsteuer 7% 7"};
};

// Text9 supplies the keys 1, 3 and 5, Text14 the keys 2 and 6; key 4 belongs to neither. Name and
// rate of a key are written together, the name being "Umsatzsteuer" or "Vorsteuer" directly
// followed by the rate.
TEST_F(EinstellungenSteuer, OkSchreibtDieSteuerschluesselUndDieRegistry)
{
    // Stored with a leading blank, which the fields show unchanged. "OK" then stores the rate
    // without it, so " 19" becomes "19" even though nobody typed anything.
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
    öffnen();
    kategorie(1);
    EXPECT_EQ(feld(QStringLiteral("Text9"))->text(), QStringLiteral(" 19"));
    EXPECT_EQ(feld(QStringLiteral("Text14"))->text(), QStringLiteral(" 7"));
    knopf(QStringLiteral("Command8"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    // Row 1, seeded as the zero-rate key, carries rate 1; rows 4 and 7 (none
    // here) are left alone.
    EXPECT_EQ(schlüssel(), (QStringList{"1 Umsatzsteuer19 19", "2 Umsatzsteuer7 7", "3 Umsatzsteuer19 19",
                                        "4 Vorsteuer 0% 0", "5 Vorsteuer19 19", "6 Vorsteuer7 7"}));
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("19"));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("7"));

    // A comma is read as the decimal point and both places get the same text.
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("16"));
    feld(QStringLiteral("Text14"))->setText(QStringLiteral("5,5"));
    knopf(QStringLiteral("Command8"))->click();
    EXPECT_EQ(schlüssel(), (QStringList{"1 Umsatzsteuer16 16", "2 Umsatzsteuer5.5 5.5", "3 Umsatzsteuer16 16",
                                        "4 Vorsteuer 0% 0", "5 Vorsteuer16 16", "6 Vorsteuer5.5 5.5"}));
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("16"));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("5.5"));
}

TEST_F(EinstellungenSteuer, SaetzeAusserhalbVonNullBisHundertWerdenAbgewiesen)
{
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral("19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral("7"));
    öffnen();
    // Empty, blank, not a number, below 0, above 100 and with a percent sign, spread over both
    // fields. In pairs such as "19" and "abc" one rate is good, which shows that a good rate is
    // not stored when the other is refused.
    const std::vector<std::pair<QString, QString>> fälle{{"", "7"},     {"19", "abc"}, {"-1", "7"},
                                                         {"19", "100.5"}, {"19%", "7"}, {"19", " "}};
    for (const auto& [satz1, satz2] : fälle) {
        kategorie(1);
        feld(QStringLiteral("Text9"))->setText(satz1);
        feld(QStringLiteral("Text14"))->setText(satz2);
        // A new script in each round, so that the count of one message below belongs to this pair
        // alone.
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Geben Sie bitte einen Prozentsatz zwischen 0 und 100 ein!"));
        knopf(QStringLiteral("Command8"))->click();
        ASSERT_EQ(d->angezeigt().size(), 1u) << satz1.toStdString() << "/" << satz2.toStdString();
        EXPECT_EQ(d->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::ausruf);
        EXPECT_TRUE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
        // Both fields are checked before the first key is written, so the table still has the
        // seeded names and not the form "OK" writes.
        EXPECT_EQ(schlüssel(), vorgabe);
        EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("19"));
        EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("7"));
    }
    // The edges are rates.
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("100"));
    feld(QStringLiteral("Text14"))->setText(QStringLiteral("0"));
    knopf(QStringLiteral("Command8"))->click();
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("100"));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("0"));
}

TEST_F(EinstellungenSteuer, FehlendeSchluesselWerdenNichtAngelegtUndEinFehlerAendertDieRegistryNicht)
{
    db().ausführen(QStringLiteral("DELETE FROM Steuerschlüssel WHERE SchlüsselNr = 3"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral("19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral("7"));
    öffnen();
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("20"));
    knopf(QStringLiteral("Command8"))->click();
    // Five rows remain of six: "OK" updates the keys that exist and does not insert key 3. A key
    // missing when the frame opens is passed over in silence, unlike one that vanishes after it
    // was read, which SteuerFelder expects to be reported.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Steuerschlüssel")).alsInt(), 5);
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("20"));

    // Without the tax keys the failure is shown and the registry keeps its rates.
    db().tabelleLöschen(QStringLiteral("Steuerschlüssel"));
    kategorie(1);
    feld(QStringLiteral("Text9"))->setText(QStringLiteral("21"));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok);
    knopf(QStringLiteral("Command8"))->click();
    ASSERT_EQ(d->angezeigt().size(), 1u);
    EXPECT_TRUE(d->angezeigt()[0].text.endsWith(QStringLiteral("\n 3078"))) << d->angezeigt()[0].text.toStdString();
    // The registry holds the 20 of the first "OK" and not the 21 typed now. The keys have to be
    // written first and the registry after them; the other way round, the two would differ after a
    // failure.
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("20"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
}

// The tax keys as the frame read them when it opened: a rate this user
// leaves as it was does not write its keys back over what another
// workstation stored meanwhile; a key this user changes is written only over
// the value read.
class SteuerDazwischen : public EinstellungenSteuer {
protected:
    // Optional because it needs the database file, which is there only after the base class's
    // SetUp(), and because TearDown() has to close it at a chosen moment.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    // Lives as long as the test, so a message from any step is noticed, including those in tests
    // that expect none.
    testumgebung::Dialogskript dialoge;

    // The order matters: rates and keys are made to agree, then the second workstation opens the
    // same database, and the window comes last.
    void SetUp() override
    {
        EinstellungenSteuer::SetUp();
        // The keys as this workstation's rates left them.
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral("19"));
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral("7"));
        const char* sql = "UPDATE Steuerschlüssel SET Name = ?, Prozent = ? WHERE SchlüsselNr = ?";
        // Names and rates are set in the form "OK" itself writes, so the keys and the registry say
        // the same at the start; key 4 keeps its seeded row. The tuples list number, name, rate,
        // while the statement takes name, rate, number.
        for (const auto& [nummer, name, satz] : {std::tuple{1, "Umsatzsteuer19", "19"}, std::tuple{2, "Umsatzsteuer7", "7"},
                                                 std::tuple{3, "Umsatzsteuer19", "19"}, std::tuple{5, "Vorsteuer19", "19"},
                                                 std::tuple{6, "Vorsteuer7", "7"}})
            db().ausführen(QString::fromUtf8(sql), {name, satz, nummer});
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        öffnen();
    }
    void TearDown() override
    {
        // Reverse of SetUp(): the second workstation lets go of the database before the base class
        // takes its part down.
        platz2.reset();
        EinstellungenSteuer::TearDown();
    }
    // Opening the frame is the moment the keys are read, so the other workstation's step has to
    // come after this call. Without selectAll() the typed rate could be added to the one shown,
    // "20" to "19", instead of replacing it.
    void öffnenUndTippen(QLineEdit* f, const QString& satz)
    {
        QTest::mouseClick(knopf(QStringLiteral("Kategorie_1")), Qt::LeftButton);
        f->selectAll();
        QTest::keyClicks(f, satz);
    }
    void ok() { QTest::mouseClick(knopf(QStringLiteral("Command8")), Qt::LeftButton); }
};

TEST_F(SteuerDazwischen, DerErmaessigteSatzDesAnderenPlatzesBleibt)
{
    öffnenUndTippen(feld(QStringLiteral("Text9")), QStringLiteral("20"));
    {
        // The other workstation changes the keys 2 and 6, the ones fed by Text14, while this user
        // typed into Text9. The result has to hold both changes: 20 in the keys 1, 3 and 5, and 5
        // in the keys 2 and 6.
        testumgebung::Dazwischen d(*platz2, [&] {
            const QString sql = QStringLiteral("UPDATE Steuerschlüssel SET Name = ?, Prozent = '5' WHERE SchlüsselNr = ?");
            db().ausführen(sql, {"Umsatzsteuer5", 2});
            db().ausführen(sql, {"Vorsteuer5", 6});
        });
        ok();
        EXPECT_TRUE(d.ausgelöst());
    }
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_EQ(schlüssel(), (QStringList{"1 Umsatzsteuer20 20", "2 Umsatzsteuer5 5", "3 Umsatzsteuer20 20", "4 Vorsteuer 0% 0",
                                        "5 Vorsteuer20 20", "6 Vorsteuer5 5"}));
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("20"));
    // No answer was laid down, so this also confirms that two different rates changed at once are
    // no reason for a message.
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(SteuerDazwischen, DerSelbeSatzDortGeaendertWirdNichtUeberschrieben)
{
    öffnenUndTippen(feld(QStringLiteral("Text14")), QStringLiteral("5"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Steuersatz wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    {
        // Just one of the two keys of this rate changes: key 6 goes to 10 while key 2 stays at 7.
        // Key 2 must not be written either, since a rate is stored in all its keys or in none.
        testumgebung::Dazwischen d(*platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Steuerschlüssel SET Name = 'Vorsteuer10', Prozent = '10' WHERE SchlüsselNr = 6"));
        });
        ok();
        EXPECT_TRUE(d.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Nothing written, nor stored for the start-up; the frame shows the rate as stored.
    EXPECT_EQ(schlüssel(), (QStringList{"1 Umsatzsteuer19 19", "2 Umsatzsteuer7 7", "3 Umsatzsteuer19 19", "4 Vorsteuer 0% 0",
                                        "5 Vorsteuer19 19", "6 Vorsteuer10 10"}));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("7"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    // The frame has read the keys again and shows the 10 of key 6, although key 2 still says 7.
    EXPECT_EQ(feld(QStringLiteral("Text14"))->text(), QStringLiteral("10"));
    // OK again stores the rate typed now over what is stored.
    feld(QStringLiteral("Text14"))->selectAll();
    QTest::keyClicks(feld(QStringLiteral("Text14")), QStringLiteral("5"));
    // The keys read after the refusal are now the ones compared with, so the same 5 goes through
    // and brings the keys 2 and 6 together again.
    ok();
    EXPECT_EQ(schlüssel(), (QStringList{"1 Umsatzsteuer19 19", "2 Umsatzsteuer5 5", "3 Umsatzsteuer19 19", "4 Vorsteuer 0% 0",
                                        "5 Vorsteuer19 19", "6 Vorsteuer5 5"}));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("5"));
}

class SteuerFelder : public SteuerDazwischen, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(SteuerFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    // Describes one row for the shared check, using key 1, which gets the rate of Text9. Here this
    // user types 16 and the other workstation 20 into the same column, Prozent. KontoID is a
    // column the frame does not edit, so a change made to it there must survive "OK". The lambdas
    // hold references to this test and are called while it is still running.
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Steuerschlüssel"),
        .zeile = QStringLiteral("SchlüsselNr = ?"),
        .id = 1,
        .öffnen = [&] { QTest::mouseClick(knopf(QStringLiteral("Kategorie_1")), Qt::LeftButton); },
        .tippen =
            [&] {
                feld(QStringLiteral("Text9"))->selectAll();
                QTest::keyClicks(feld(QStringLiteral("Text9")), QStringLiteral("16"));
            },
        .speichern = [&] { ok(); },
        .gezeigt = [&] { return feld(QStringLiteral("Text9"))->text(); },
        .getippt = {QStringLiteral("Prozent"), QStringLiteral("16")},
        .dortGetippt = {QStringLiteral("Prozent"), QStringLiteral("20")},
        .anderesFeld = {QStringLiteral("KontoID"), QStringLiteral("4711")},
        .zuvor = QString(),  // the key's row is removed, and not made anew
        .löschen = QStringLiteral("DELETE FROM Steuerschlüssel WHERE SchlüsselNr = ?"),
        .meldungGeändert = QStringLiteral("Der Steuersatz wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Steuerschlüssel ist nicht mehr vorhanden.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                // Reads the column straight from the table and not from the frame, so the check
                // sees what was really stored. The brackets let the column name be put into the
                // statement as it is.
                return wert(QStringLiteral("SELECT [%1] FROM Steuerschlüssel WHERE SchlüsselNr = 1").arg(spalte)).alsText().trimmed();
            },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, SteuerFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// ---------------------------------------------------------------- Sicherheitskopie

using EinstellungenSicherung = MitFenster;

TEST_F(EinstellungenSicherung, SchalterWerdenNurAusExaktemTrueAngekreuzt)
{
    const QString kopien = pfad(QStringLiteral("Kopien"));
    QDir().mkpath(kopien);
    // "True" with a capital letter does not count as ticked; "true" does. Since "OK" writes both
    // boxes as they are shown, the "True" found here turns into "false".
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Safety"), QStringLiteral("True"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Datenwartung"), QStringLiteral("true"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"), kopien);
    öffnen();
    kategorie(2);
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("Check5"))->isChecked());
    EXPECT_EQ(c<shell::Verzeichnisliste>(QStringLiteral("Dir1"))->pfad(), QDir::toNativeSeparators(kopien));
    knopf(QStringLiteral("Command6"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenSicherheitskopie"))->isVisible());
    EXPECT_EQ(lesen("Pfade", "Safety"), QStringLiteral("false"));
    EXPECT_EQ(lesen("Pfade", "Datenwartung"), QStringLiteral("true"));
    EXPECT_EQ(lesen("Pfade", "Sicherheitskopie"), QDir::toNativeSeparators(kopien));

    // Changed behind the closed frame: opening it again has to read the settings anew, and "TRUE"
    // is as little a tick as "True" was.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Datenwartung"), QStringLiteral("TRUE"));
    kategorie(2);
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("Check5"))->isChecked());
}

TEST_F(EinstellungenSicherung, OhneGespeichertenOrdnerZeigtDieListeDenDatenordner)
{
    // The subfolder has to exist before the window opens, so that the list finds it when it reads
    // the data folder.
    QDir().mkpath(pfad(QStringLiteral("Archiv")));
    öffnen();
    kategorie(2);
    auto* liste = c<shell::Verzeichnisliste>(QStringLiteral("Dir1"));
    EXPECT_EQ(liste->pfad(), QDir::toNativeSeparators(ordner.path()));
    EXPECT_EQ(liste->currentItem()->data(Qt::UserRole).toString(), QDir::toNativeSeparators(ordner.path()));
    // The subfolder is listed below the current folder; activating it opens it.
    const auto treffer = liste->findItems(QStringLiteral("Archiv"), Qt::MatchEndsWith);
    // The entry is searched by its ending, so text in front of the folder name does not matter.
    // The assertion protects the access to treffer[0] that follows.
    ASSERT_EQ(treffer.size(), 1);
    // The signal is emitted directly in place of the double click or Enter that would raise it.
    emit liste->itemActivated(treffer[0]);
    EXPECT_EQ(liste->pfad(), QDir::toNativeSeparators(pfad(QStringLiteral("Archiv"))));
    c<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    knopf(QStringLiteral("Command6"))->click();
    // The folder stored is the one opened in the list, not the data folder it started with. The
    // second box was not touched and had no entry before, yet it is written as "false".
    EXPECT_EQ(lesen("Pfade", "Sicherheitskopie"), QDir::toNativeSeparators(pfad(QStringLiteral("Archiv"))));
    EXPECT_EQ(lesen("Pfade", "Safety"), QStringLiteral("true"));
    EXPECT_EQ(lesen("Pfade", "Datenwartung"), QStringLiteral("false"));
}

TEST_F(EinstellungenSicherung, AbbrechenSpeichertNichts)
{
    öffnen();
    kategorie(2);
    c<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    knopf(QStringLiteral("Command5"))->click();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenSicherheitskopie"))->isVisible());
    // Empty and not "false": cancelling leaves the entries out altogether, whereas "OK" would have
    // written each box.
    EXPECT_EQ(lesen("Pfade", "Safety"), QString());
    EXPECT_EQ(lesen("Pfade", "Sicherheitskopie"), QString());
}

// ---------------------------------------------------------------- Währung

using EinstellungenWaehrung = MitFenster;

TEST_F(EinstellungenWaehrung, OkSpeichertDenTextWieGetipptUndDerRahmenBleibtOffen)
{
    settings::speichern(QStringLiteral("User"), QStringLiteral("Währung"), QStringLiteral("€"));
    core::zustand().Währungszeichen = QStringLiteral("€");
    öffnen();
    kategorie(6);
    EXPECT_EQ(feld(QStringLiteral("Text11"))->text(), QStringLiteral("€"));
    EXPECT_TRUE(c<QLabel>(QStringLiteral("Label18"))->text().startsWith(QStringLiteral("Für Länder ausserhalb")));
    feld(QStringLiteral("Text11"))->setText(QStringLiteral(" CHF"));
    // Enter in the field stores just as the button does further down. The blank in front of "CHF"
    // is kept, unlike the blank in front of a tax rate, which is dropped.
    enter(feld(QStringLiteral("Text11")));
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Währung")), QStringLiteral(" CHF"));
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenWährung"))->isVisible());
    feld(QStringLiteral("Text11"))->clear();
    knopf(QStringLiteral("Command19"))->click();
    // An empty currency is accepted and replaces " CHF"; there is no check of the text as there is
    // for the rates.
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Währung")), QString());
    // The running program keeps its currency until the next start.
    EXPECT_EQ(core::zustand().Währungszeichen, QStringLiteral("€"));
}

} // namespace
} // namespace einstellungentest

namespace einstellungentest {

TEST_F(EinstellungenSteuer, DerRahmenNimmtDenFokusUndDieTasten)
{
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
    öffnen();
    // The text goes to the window and not to a named field, so it arrives wherever the focus is.
    // That is the point of the test: typing into feld() directly would pass with the focus
    // elsewhere.
    auto tasten = [&](const QString& text) {
        testumgebung::tippenImFenster(fenster, text);
        QApplication::processEvents();
    };
    // Sent to the native window for the same reason, so that Tab, Return and Escape take the way a
    // real key press takes. The events are processed at once because the next check reads the
    // result.
    auto taste = [&](Qt::Key k) {
        QTest::keyClick(fenster->windowHandle(), k);
        QApplication::processEvents();
    };
    QTest::mouseClick(knopf(QStringLiteral("Kategorie_1")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    // The focus is in the frame, on the first rate, which typing replaces.
    EXPECT_EQ(QApplication::focusWidget(), feld(QStringLiteral("Text9")));
    tasten(QStringLiteral("16"));
    // Tab has to lead from the first rate to the second; otherwise "5,5" would end up in another
    // field and the two checks below would fail.
    taste(Qt::Key_Tab);
    tasten(QStringLiteral("5,5"));
    EXPECT_EQ(feld(QStringLiteral("Text9"))->text(), QStringLiteral("16"));
    EXPECT_EQ(feld(QStringLiteral("Text14"))->text(), QStringLiteral("5,5"));
    taste(Qt::Key_Return);  // "OK"
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("16"));
    EXPECT_EQ(lesen("Steuer", "USt2"), QStringLiteral("5.5"));

    // Escape is "Abbrechen": nothing is stored.
    QTest::mouseClick(knopf(QStringLiteral("Kategorie_1")), Qt::LeftButton);
    QApplication::processEvents();
    // The 12 replaces the rate in Text9 and is dropped by Escape; the registry still has the 16
    // stored with Return.
    tasten(QStringLiteral("12"));
    taste(Qt::Key_Escape);
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_EQ(lesen("Steuer", "USt"), QStringLiteral("16"));

    // The category buttons beside an open frame stay usable.
    QTest::mouseClick(knopf(QStringLiteral("Kategorie_1")), Qt::LeftButton);
    // Clicked while the tax frame is open. One click has to hide that frame, show the other and
    // move the focus to its branch list, so two frames are not visible together.
    QTest::mouseClick(knopf(QStringLiteral("Kategorie_0")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(rahmen(QStringLiteral("RahmenMehrwertsteuer"))->isVisible());
    EXPECT_TRUE(rahmen(QStringLiteral("RahmenBetriebsanschrift"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), c<QComboBox>(QStringLiteral("Combo1")));
}

} // namespace einstellungentest
