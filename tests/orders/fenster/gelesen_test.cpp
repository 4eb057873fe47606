// What the order window holds is never stale: an edit starts from the order,
// the customer and the venue as stored, a save writes only what the user
// changed and only while the row still holds what the window read, and what
// the window wrote at once (cancelled, language, customer, venue) is not
// written again by a later save. Workstation PLATZ2 changes the rows between
// the user's steps, with its own connection.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

namespace auftragstest {
namespace {

const QString kAuftragGeändert = QStringLiteral("Der Auftrag wurde inzwischen an einem anderen Arbeitsplatz geändert!");
const QString kAdresseGeändert = QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!");
const QString kSaalGeändert = QStringLiteral("Der Saal wurde inzwischen an einem anderen Arbeitsplatz geändert!");

struct Zeilen {
    long messe = 0, adler = 0, berg = 0, clausen = 0, halle = 0, aula = 0, zelt = 0, englisch = 0;
};

// Order "Messe" of customer Adler in venue Halle, German, not cancelled,
// with one dispatch row; the other customers and venues to choose from.
class Gelesen : public MitZweitemArbeitsplatz {
protected:
    Zeilen z;

    void SetUp() override
    {
        MitZweitemArbeitsplatz::SetUp();
        z.adler = adresse(QStringLiteral("Adler"));
        z.berg = adresse(QStringLiteral("Berg"));
        z.clausen = adresse(QStringLiteral("Clausen"));
        z.halle = saal(QStringLiteral("Halle"));
        z.aula = saal(QStringLiteral("Aula"));
        z.zelt = saal(QStringLiteral("Zelt"));
        z.englisch = static_cast<long>(einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Englisch")},
                                                                               {QStringLiteral("gelöscht"), false}}));
        // Before the placeholder order of 1999: the window opens it first.
        z.messe = auftrag({{QStringLiteral("Datum"), tag(1998, 3, 1, 9, 30)}, {QStringLiteral("bisDatum"), tag(1998, 3, 3, 22)},
                           {QStringLiteral("Titel"), QStringLiteral("Messe")}, {QStringLiteral("Text"), QStringLiteral("Aufbau ab 8")},
                           {QStringLiteral("AdressenID"), Wert(z.adler)}, {QStringLiteral("SaalNr"), Wert(z.halle)},
                           {QStringLiteral("Ansprech"), 0}, {QStringLiteral("SprachID"), 0}, {QStringLiteral("abgesagt"), false},
                           {QStringLiteral("Reservierung"), false}, {QStringLiteral("geschützt"), false}});
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("AuftragID"), Wert(z.messe)}, {QStringLiteral("abgesagt"), false}});
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));  // no clerk frame
    }
    long adresse(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                     {QStringLiteral("Straße"), QStringLiteral("Altweg")},
                                                                     {QStringLiteral("Telefon 1"), QStringLiteral("0228 1")},
                                                                     {QStringLiteral("Kunde"), true},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    long saal(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), name},
                                                                 {QStringLiteral("Saalstraße"), QStringLiteral("Hallweg")},
                                                                 {QStringLiteral("SaalTelefon"), QStringLiteral("0228 9")},
                                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    void öffnenBeiMesse()
    {
        öffnen();
        ASSERT_EQ(f->AuftragNr->text(), QString::number(z.messe));
    }
    // The user puts the caret behind the field's text and types.
    void dahinter(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        warten();
        feld->end(false);
        tippen(feld, text);
    }
    // F4 ("&Schließen") saves the order and leaves the window.
    void speichern()
    {
        QTest::keyClick(f->VTitel, Qt::Key_F4);
        warten();
    }
    QString feldwert(const QString& tabelle, const QString& schlüssel, long id, const QString& spalte)
    {
        return wert(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(spalte, tabelle, schlüssel), {id}).alsText();
    }
};

// --- what the window wrote at once ----------------------------------------------------

enum class Direkt { storniert, sprache, kunde, saal };

struct Direktfall {
    const char* name;
    Direkt art;
    bool vorherGetippt;  // the edit of the title began before the direct write
};
void PrintTo(const Direktfall& fall, std::ostream* os) { *os << fall.name; }

class DirektGeschrieben : public Gelesen, public ::testing::WithParamInterface<Direktfall> {};

// The user writes a column at once, PLATZ2 takes it back (or chooses another
// customer or venue), then the user adds "!" to the title and saves: the
// column keeps what PLATZ2 stored, and only the title is written.
TEST_P(DirektGeschrieben, EinSpäteresSpeichernSchreibtEsNichtNochEinmal)
{
    const Direktfall fall = GetParam();
    öffnenBeiMesse();
    if (fall.vorherGetippt) dahinter(f->VTitel, QStringLiteral("!"));
    QString spalteName;
    QString hier;   // what the direct write stored
    QString dort;   // what PLATZ2 stores afterwards
    switch (fall.art) {
    case Direkt::storniert:
        klicken(f->Check6);
        spalteName = QStringLiteral("abgesagt");
        hier = QStringLiteral("-1");
        dort = QStringLiteral("0");
        break;
    case Direkt::sprache:
        f->Combo3->setFocus();
        QTest::keyClick(f->Combo3, Qt::Key_Down);
        spalteName = QStringLiteral("SprachID");
        hier = QString::number(z.englisch);
        dort = QStringLiteral("0");
        break;
    case Direkt::kunde:
        klicken(f->Kundenauswahl);
        auswahlDoppelklick(QStringLiteral("Berg"));
        spalteName = QStringLiteral("AdressenID");
        hier = QString::number(z.berg);
        dort = QString::number(z.clausen);
        break;
    case Direkt::saal:
        klicken(f->SaalAuswahl);
        auswahlDoppelklick(QStringLiteral("Aula"));
        spalteName = QStringLiteral("SaalNr");
        hier = QString::number(z.aula);
        dort = QString::number(z.zelt);
        break;
    }
    warten();
    ASSERT_EQ(spalte(spalteName, z.messe), hier);
    // PLATZ2 takes it back, the dispatch rows with the order.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET [%1] = ? WHERE AuftragNr = ?").arg(spalteName), {dort.toLongLong(), z.messe});
    if (fall.art == Direkt::storniert)
        andererArbeitsplatz(QStringLiteral("UPDATE Ladeliste SET abgesagt = False WHERE AuftragID = ?"), {z.messe});
    if (!fall.vorherGetippt) dahinter(f->VTitel, QStringLiteral("!"));
    speichern();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), z.messe), QStringLiteral("Messe!"));
    EXPECT_EQ(spalte(spalteName, z.messe), dort);
    EXPECT_EQ(wert(QStringLiteral("SELECT abgesagt FROM Ladeliste WHERE AuftragID = ?"), {z.messe}).alsText(),
              spalte(QStringLiteral("abgesagt"), z.messe));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), z.messe), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, DirektGeschrieben,
                         ::testing::Values(Direktfall{"storniert", Direkt::storniert, false},
                                           Direktfall{"storniert beim Tippen", Direkt::storniert, true},
                                           Direktfall{"Sprache", Direkt::sprache, false},
                                           Direktfall{"Sprache beim Tippen", Direkt::sprache, true},
                                           Direktfall{"Kunde", Direkt::kunde, false},
                                           Direktfall{"Kunde beim Tippen", Direkt::kunde, true},
                                           Direktfall{"Saal", Direkt::saal, false},
                                           Direktfall{"Saal beim Tippen", Direkt::saal, true}),
                         testumgebung::NachName());

// --- the header, one field changed at both workstations --------------------------------

struct Kopffall {
    const char* name;
    bool vorDemTippen;   // PLATZ2 stores its title before the first key, else right before the save
    QString meldung;     // the refusal; empty: stored
    QString titel;       // Titel stored and shown afterwards
};
void PrintTo(const Kopffall& fall, std::ostream* os) { *os << fall.name; }

class GleichesFeld : public Gelesen, public ::testing::WithParamInterface<Kopffall> {};

// PLATZ2 renames "Messe" to "Gala 2027"; the user adds "!" to the title shown and saves.
TEST_P(GleichesFeld, DerTitelDesAnderenPlatzesGehtNichtUngesehenVerloren)
{
    const Kopffall fall = GetParam();
    öffnenBeiMesse();
    auto umbenennen = [&] {
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Titel = 'Gala 2027' WHERE AuftragNr = ?"), {z.messe});
    };
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;
    if (fall.vorDemTippen) dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, umbenennen);
    dahinter(f->VTitel, QStringLiteral("!"));
    if (!fall.vorDemTippen) dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, umbenennen);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    speichern();
    EXPECT_TRUE(dazwischen->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), z.messe), fall.titel);
    EXPECT_EQ(f->VTitel->text(), fall.titel);
    EXPECT_EQ(spalte(QStringLiteral("Text"), z.messe), QStringLiteral("Aufbau ab 8"));
    EXPECT_FALSE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), z.messe), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, GleichesFeld,
                         ::testing::Values(
                             // The edit starts from the stored title.
                             Kopffall{"vor dem Tippen", true, QString(), QStringLiteral("Gala 2027!")},
                             // Refused: the window shows the stored header.
                             Kopffall{"vor dem Speichern", false, kAuftragGeändert, QStringLiteral("Gala 2027")}),
                         testumgebung::NachName());

// The order header among the edit panels' field spoilers: the user adds "!"
// to the title "Messe" and saves with F4 while PLATZ2 changes the order's
// text, its title, or deletes the order (its row is gone then: nothing may
// bring it back).
class KopfFelder : public Gelesen, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(KopfFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Verleihaufträge"),
        .zeile = QStringLiteral("AuftragNr = ?"),
        .id = z.messe,
        .öffnen = [&] { öffnenBeiMesse(); },
        .tippen = [&] { dahinter(f->VTitel, QStringLiteral("!")); },
        .speichern = [&] { speichern(); },
        .gezeigt = [&] { return f->VTitel->text(); },
        .getippt = {QStringLiteral("Titel"), QStringLiteral("Messe!")},
        .dortGetippt = {QStringLiteral("Titel"), QStringLiteral("Gala 2027")},
        .anderesFeld = {QStringLiteral("Text"), QStringLiteral("Aufbau ab 7")},
        .zuvor = QString(),
        .löschen = QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"),
        .meldungGeändert = kAuftragGeändert,
        .meldungFehlt = QStringLiteral("Die Änderungen wurden nicht gespeichert:\nDer Auftrag ist nicht mehr vorhanden.\n 3021"),
        .lesen = [&](const QString& s) { return spalte(s, z.messe).trimmed(); },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, KopfFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// An order text stored with CR-LF line breaks is not written by a save of
// the title: the text box gives the breaks back otherwise, but nobody typed
// there, and PLATZ2's text stored meanwhile stays.
TEST_F(Gelesen, EinTextMitCrLfWirdNichtBeiJedemSpeichernGeschrieben)
{
    const QString text = QStringLiteral("Aufbau ab 8\r\nAbbau ab 22");
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET [Text] = ? WHERE AuftragNr = ?"), {text, z.messe});
    öffnenBeiMesse();
    dahinter(f->VTitel, QStringLiteral("!"));
    speichern();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), z.messe), QStringLiteral("Messe!"));
    EXPECT_EQ(spalte(QStringLiteral("Text"), z.messe), text);

    f->show();
    QApplication::setActiveWindow(f);
    warten();
    dahinter(f->VTitel, QStringLiteral("?"));
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET [Text] = 'von PLATZ2' WHERE AuftragNr = ?"), {z.messe});
    });
    speichern();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), z.messe), QStringLiteral("Messe!?"));
    EXPECT_EQ(spalte(QStringLiteral("Text"), z.messe), QStringLiteral("von PLATZ2"));
}

// --- the customer's and the venue's fields -------------------------------------------------

struct Stammfall {
    const char* name;
    bool saal;              // the venue's fields, else the customer's
    const char* anders;     // the column PLATZ2 changes
    bool vorDemTippen;      // PLATZ2 changes it before the first key, else right before the save
    QString meldung;        // the refusal; empty: stored
    QString straße;         // the street stored and shown afterwards
};
void PrintTo(const Stammfall& fall, std::ostream* os) { *os << fall.name; }

class StammdatenAusDemAuftrag : public Gelesen, public ::testing::WithParamInterface<Stammfall> {};

// The user adds "e" to the street of the customer or venue shown and saves;
// PLATZ2 corrects the telephone number or the street meanwhile.
TEST_P(StammdatenAusDemAuftrag, NurDieGetipptenFelderUndNurUnterDerSperre)
{
    const Stammfall fall = GetParam();
    const QString tabelle = fall.saal ? QStringLiteral("Säle") : QStringLiteral("Adressen");
    const QString schlüssel = fall.saal ? QStringLiteral("SaalNr") : QStringLiteral("AdressenID");
    const QString straße = fall.saal ? QStringLiteral("Saalstraße") : QStringLiteral("Straße");
    const QString telefon = fall.saal ? QStringLiteral("SaalTelefon") : QStringLiteral("Telefon 1");
    const long id = fall.saal ? z.halle : z.adler;
    const QString anders = QString::fromUtf8(fall.anders);
    const QString neu = anders == telefon ? QStringLiteral("0228 2") : QStringLiteral("Neuweg");
    öffnenBeiMesse();
    QLineEdit* feld = fall.saal ? f->Straße : f->AdressenStraße;
    QLineEdit* telefonfeld = fall.saal ? f->Telefon : f->AdressenTelefon;
    ASSERT_EQ(feld->text(), fall.saal ? QStringLiteral("Hallweg") : QStringLiteral("Altweg"));
    auto ändern = [&] {
        db().ausführen(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%3] = ?").arg(tabelle, anders, schlüssel), {neu, id});
    };
    std::unique_ptr<testumgebung::Dazwischen> dazwischen;
    if (fall.vorDemTippen) dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, ändern);
    dahinter(feld, QStringLiteral("e"));
    // Held while it is edited.
    EXPECT_EQ(feldwert(tabelle, schlüssel, id, QStringLiteral("gesperrt")), QStringLiteral("PLATZ1"));
    if (!fall.vorDemTippen) dazwischen = std::make_unique<testumgebung::Dazwischen>(*platz2, ändern);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    speichern();
    EXPECT_TRUE(dazwischen->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u);
    EXPECT_EQ(feldwert(tabelle, schlüssel, id, straße), fall.straße);
    EXPECT_EQ(feld->text(), fall.straße);
    EXPECT_EQ(feldwert(tabelle, schlüssel, id, telefon), anders == telefon ? neu : QStringLiteral("0228 ") + (fall.saal ? "9" : "1"));
    // The edit started from the stored row: the correction was shown before the key.
    if (fall.vorDemTippen) EXPECT_EQ(telefonfeld->text(), neu);
    EXPECT_EQ(feldwert(tabelle, schlüssel, id, QStringLiteral("gesperrt")), QStringLiteral("0"));
    EXPECT_FALSE(f->Geändert[1] || f->Geändert[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, StammdatenAusDemAuftrag,
    ::testing::Values(Stammfall{"Kunde Telefon vor dem Tippen", false, "Telefon 1", true, QString(), QStringLiteral("Altwege")},
                      Stammfall{"Kunde Telefon vor dem Speichern", false, "Telefon 1", false, QString(), QStringLiteral("Altwege")},
                      Stammfall{"Kunde Strasse vor dem Speichern", false, "Straße", false, kAdresseGeändert, QStringLiteral("Neuweg")},
                      Stammfall{"Saal Telefon vor dem Tippen", true, "SaalTelefon", true, QString(), QStringLiteral("Hallwege")},
                      Stammfall{"Saal Telefon vor dem Speichern", true, "SaalTelefon", false, QString(), QStringLiteral("Hallwege")},
                      Stammfall{"Saal Strasse vor dem Speichern", true, "Saalstraße", false, kSaalGeändert, QStringLiteral("Neuweg")}),
    testumgebung::NachName());

// The venue window of PLATZ2 holds the venue: typing into its fields here is
// refused with the lock message, and nothing of the venue is written.
TEST_F(Gelesen, EinSaalDenEinAndererPlatzHältWirdNichtGeändert)
{
    andererArbeitsplatz(QStringLiteral("UPDATE Säle SET gesperrt = 'PLATZ2' WHERE SaalNr = ?"), {z.halle});
    öffnenBeiMesse();
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    dahinter(f->Straße, QStringLiteral("e"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(f->Straße->text(), QStringLiteral("Hallweg"));
    EXPECT_FALSE(f->Geändert[2]);
    speichern();
    EXPECT_EQ(feldwert(QStringLiteral("Säle"), QStringLiteral("SaalNr"), z.halle, QStringLiteral("Saalstraße")), QStringLiteral("Hallweg"));
    EXPECT_EQ(feldwert(QStringLiteral("Säle"), QStringLiteral("SaalNr"), z.halle, QStringLiteral("gesperrt")), QStringLiteral("PLATZ2"));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
}


// The first key of an edit reads the header anew: the key lands where the
// caret was, in the title and in an order text with CR-LF line breaks.
TEST_F(Gelesen, DieErsteTasteBleibtAmCursor)
{
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET [Text] = ? WHERE AuftragNr = ?"),
                   {QStringLiteral("Aufbau ab 8\r\nAbbau ab 22"), z.messe});
    öffnenBeiMesse();
    f->Auftragstext->setFocus();
    warten();
    f->Auftragstext->moveCursor(QTextCursor::End);
    tippen(f->Auftragstext, QStringLiteral("!"));
    EXPECT_EQ(f->Auftragstext->toPlainText(), QStringLiteral("Aufbau ab 8\nAbbau ab 22!"));
    EXPECT_EQ(f->Auftragstext->textCursor().position(), 24);  // 11 + 1 + 11, then the key

    f->VTitel->setFocus();
    warten();
    f->VTitel->setCursorPosition(2);
    tippen(f->VTitel, QStringLiteral("X"));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("MeXsse"));
    EXPECT_EQ(f->VTitel->cursorPosition(), 3);
}

} // namespace
} // namespace auftragstest
