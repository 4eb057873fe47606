// The customer, contact person and venue chosen for the order while
// workstation PLATZ2 deletes the chosen row, gives the contact person to
// another customer, deletes or locks the order, or changes it otherwise
// between the choice and the write.
#include "orders/fenster/umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "addresses/adressenerfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

namespace auftragstest {
namespace {

namespace ctl = platform::controls;

// Keys of the rows, set in MitKunden::SetUp and handed to the steps. The cases are built before
// the rows exist, so their lambdas cannot capture the numbers.
struct Zeilen {
    long auftrag = 0, huber = 0, adler = 0, einkauf = 0, halle = 0;
};

// An empty meldung means that the choice is written. danach is compared after a refusal only, so a
// case that expects success leaves it empty.
struct Wahlfall {
    const char* name;
    const char* knopf;       // the button that opens the choice
    const char* eintrag;     // the entry double-clicked
    const char* spalte;      // the order's column it writes
    std::function<void(platform::db::Verbindung&, const Zeilen&)> schritt;
    QString meldung;         // the refusal; empty: written
    QStringList danach;      // the entries of the panel after a refusal
};
void PrintTo(const Wahlfall& fall, std::ostream* os) { *os << fall.name; }

// Gives both suites an order of customer Huber, a second customer Adler to change to, a contact
// person of Huber and a venue. With so few rows a test can compare the whole list of the panel.
class MitKunden : public MitZweitemArbeitsplatz {
protected:
    Zeilen z;

    void SetUp() override
    {
        MitZweitemArbeitsplatz::SetUp();
        z.huber = adresse(QStringLiteral("Huber"));
        z.adler = adresse(QStringLiteral("Adler"));
        // AdressenID ties Einkauf to Huber. The case with another customer's contact person moves
        // this link to Adler.
        z.einkauf = static_cast<long>(einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("AdressenID"), Wert(z.huber)},
                                                                              {QStringLiteral("Suchname"), QStringLiteral("Einkauf")},
                                                                              {QStringLiteral("Kunde"), true},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        z.halle = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Halle")},
                                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The order has customer Huber, so that his contact persons can be chosen.
        z.auftrag = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2, 18)},
                             {QStringLiteral("Titel"), QStringLiteral("Ball")}, {QStringLiteral("AdressenID"), Wert(z.huber)},
                             {QStringLiteral("Ansprech"), 0}});
    }
    // Kunde true makes the address a customer, so that it is offered in the choice, and gesperrt
    // '0' stores it unlocked. The result is the key of the new row.
    long adresse(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                     {QStringLiteral("Kunde"), true},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
};

class Zuordnung : public MitKunden, public ::testing::WithParamInterface<Wahlfall> {};

// Opens the choice, sets up the step and double-clicks the entry. Then either the chosen key is in
// the order's column, or the order is as before and the panel stays open with its list read anew.
TEST_P(Zuordnung, DieGewählteZeileNurSolangeSieUndDerAuftragDaSind)
{
    const Wahlfall fall = GetParam();
    const QString spalteName = QString::fromUtf8(fall.spalte);
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(z.auftrag));
    const QString vorher = spalte(spalteName, z.auftrag);
    auto* knopf = f->findChild<QPushButton*>(QString::fromUtf8(fall.knopf));
    ASSERT_NE(knopf, nullptr);
    klicken(knopf);
    ASSERT_TRUE(f->Frame2->isVisible());
    // Set up after the panel is filled, so the entry is still there to double-click and the step
    // strikes before the write. db() is called inside the lambda, when the step runs, and not
    // here.
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(db(), z); });
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    auswahlDoppelklick(QString::fromUtf8(fall.eintrag));
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The column tells which key has to arrive: Adler for AdressenID, Einkauf for Ansprech, and
    // the venue for what remains, SaalNr. A case with a fourth column would need a branch of its
    // own.
    const long gewählt = spalteName == QStringLiteral("AdressenID") ? z.adler
                         : spalteName == QStringLiteral("Ansprech") ? z.einkauf
                                                                    : z.halle;
    if (fall.meldung.isEmpty()) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_FALSE(f->Frame2->isVisible());
        // The step of a written case turns the title Ball into Ball 2. Writing back the whole
        // order as loaded would restore Ball, so the title is checked along with the column. A new
        // case without a refusal has to set this title too.
        EXPECT_EQ(spalte(spalteName, z.auftrag), QString::number(gewählt));
        // What PLATZ2 changed besides stays.
        EXPECT_EQ(spalte(QStringLiteral("Titel"), z.auftrag), QStringLiteral("Ball 2"));
        return;
    }
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // Nothing written; the panel shows what there is to choose now.
    if (!spalte(QStringLiteral("AuftragNr"), z.auftrag).isEmpty()) {
        // Compared only while the order exists: if the step deleted it, its AuftragNr reads as
        // empty and there is no column to look at.
        EXPECT_EQ(spalte(spalteName, z.auftrag), vorher);
    }
    EXPECT_TRUE(f->Frame2->isVisible());
    // Content and sequence both count. Once Adler is deleted, Huber alone is left; if the order
    // was deleted or locked, both customers are still offered.
    EXPECT_EQ(auswahlEinträge(), fall.danach);
}

// Used by the cases of both suites. The order still has customer Huber at this point, so it does
// not refer to the deleted row.
void adresseLöschen(platform::db::Verbindung& v, long id)
{
    v.ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {id});
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Zuordnung,
    ::testing::Values(
        Wahlfall{"Kunde geloescht", "Kundenauswahl", "Adler", "AdressenID",
                 [](platform::db::Verbindung& v, const Zeilen& z) { adresseLöschen(v, z.adler); },
                 QStringLiteral("Die Adresse ist nicht mehr vorhanden."), {QStringLiteral("Huber")}},
        Wahlfall{"Kunde Auftrag geloescht", "Kundenauswahl", "Adler", "AdressenID",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     v.ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {z.auftrag});
                 },
                 QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), {QStringLiteral("Adler"), QStringLiteral("Huber")}},
        Wahlfall{"Kunde Auftrag gesperrt", "Kundenauswahl", "Adler", "AdressenID",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {z.auftrag});
                 },
                 kFremd, {QStringLiteral("Adler"), QStringLiteral("Huber")}},
        Wahlfall{"Kunde Auftrag inzwischen geaendert", "Kundenauswahl", "Adler", "AdressenID",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     // Changes another column than the one the choice writes. This is no reason to
                     // refuse, and both changes have to be in the order afterwards.
                     v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET Titel = 'Ball 2' WHERE AuftragNr = ?"), {z.auftrag});
                 },
                 QString(), {}},
        Wahlfall{"Ansprechpartner geloescht", "Command4", "Einkauf", "Ansprech",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     // Einkauf is the one contact person the fixture gives Huber, so the panel is
                     // empty after the refusal.
                     v.ausführen(QStringLiteral("DELETE FROM Abteilungen WHERE AbteilungID = ?"), {z.einkauf});
                 },
                 QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden."), {}},
        // Now a contact person of another customer.
        Wahlfall{"Ansprechpartner eines anderen Kunden", "Command4", "Einkauf", "Ansprech",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     // The row still exists under its AbteilungID, so looking for that number
                     // alone would find it. It has to be sought together with the order's
                     // customer, and the refusal is the same as for a deleted row.
                     v.ausführen(QStringLiteral("UPDATE Abteilungen SET AdressenID = ? WHERE AbteilungID = ?"), {z.adler, z.einkauf});
                 },
                 QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden."), {}},
        Wahlfall{"Saal geloescht", "SaalAuswahl", "Halle", "SaalNr",
                 [](platform::db::Verbindung& v, const Zeilen& z) {
                     v.ausführen(QStringLiteral("DELETE FROM Säle WHERE SaalNr = ?"), {z.halle});
                 },
                 QStringLiteral("Der Veranstaltungsort ist nicht mehr vorhanden."), {}}),
    testumgebung::NachName());


// The address window hands its address to the order while PLATZ2 deletes or
// locks the order, deletes the address, or changes the order otherwise.
struct Übergabefall {
    const char* name;
    std::function<void(platform::db::Verbindung&, const Zeilen&)> schritt;
    QString meldung;  // the refusal; empty: written
};
void PrintTo(const Übergabefall& fall, std::ostream* os) { *os << fall.name; }

class Übergabe : public MitKunden, public ::testing::WithParamInterface<Übergabefall> {};

// Covers the other way into the order's AdressenID: the button anAuftrag of the address window
// instead of the panel in the order window. The outcomes match those of the choice.
TEST_P(Übergabe, DerAuftragNimmtDieAdresseNurSolangeErUndSieDaSind)
{
    const Übergabefall fall = GetParam();
    // Has to come before F5, which brings up the address window that is then fetched by its name.
    addresses::registrieren();
    öffnen();
    QTest::keyClick(f->VTitel, Qt::Key_F5);
    warten();
    auto* adressen = static_cast<addresses::Adressenerfassung*>(ctl::fenster(QStringLiteral("Adressenerfassung")));
    ASSERT_TRUE(adressen->isVisible());
    // Puts Adler's number straight into the field, without a search in the window. The order has
    // Huber, so a handover that was written shows as a changed AdressenID.
    adressen->AdrNr->setText(QString::number(z.adler));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(db(), z); });
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klicken(adressen->anAuftrag);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    if (fall.meldung.isEmpty()) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_EQ(spalte(QStringLiteral("AdressenID"), z.auftrag), QString::number(z.adler));
        // As with the choice, the title set by the step must survive, so the handover may not
        // write back the order as it was loaded.
        EXPECT_EQ(spalte(QStringLiteral("Titel"), z.auftrag), QStringLiteral("Ball 2"));
        return;
    }
    // The count below covers all orders instead of reading this one, because in the first case the
    // order no longer exists.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // Nothing written, and the address window stays with its address.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE AdressenID = ?"), {Wert(z.adler)}).alsGanzzahl(), 0);
    EXPECT_TRUE(adressen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Übergabe,
    ::testing::Values(
        Übergabefall{"Auftrag geloescht",
                     [](platform::db::Verbindung& v, const Zeilen& z) {
                         v.ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {z.auftrag});
                     },
                     QStringLiteral("Der Auftrag ist nicht mehr vorhanden.")},
        Übergabefall{"Auftrag gesperrt",
                     [](platform::db::Verbindung& v, const Zeilen& z) {
                         // The lock is set after the address window was opened from the order, so
                         // it has to be noticed at the write.
                         v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {z.auftrag});
                     },
                     kFremd},
        Übergabefall{"Adresse geloescht", [](platform::db::Verbindung& v, const Zeilen& z) { adresseLöschen(v, z.adler); },
                     QStringLiteral("Die Adresse ist nicht mehr vorhanden.")},
        Übergabefall{"Auftrag inzwischen geaendert",
                     [](platform::db::Verbindung& v, const Zeilen& z) {
                         v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET Titel = 'Ball 2' WHERE AuftragNr = ?"), {z.auftrag});
                     },
                     QString()}),
    testumgebung::NachName());

} // namespace
} // namespace auftragstest
