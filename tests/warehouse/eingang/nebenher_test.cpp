// Goods in against a second workstation that writes right before the
// booking takes the write lock: a returned piece packed into a container that
// was deleted, given to a new container or issued meanwhile is not booked; a
// container or a count booked back elsewhere meanwhile is not booked twice.
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "support/faelle.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

namespace eingangstest {
namespace {

class Nebenher : public MitWareneingang {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long kiste = 0;
    long fall = 0;       // the case's item, barcode " 3001"
    long container = 0;  // "Kiste" Nr. 5

    void SetUp() override
    {
        MitWareneingang::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        einfügen(QStringLiteral("Containertypen"), {{QStringLiteral("Name"), QStringLiteral("Kiste")}, {QStringLiteral("gelöscht"), false}});
        kiste = mietartikel(QStringLiteral("Transportkiste"), true);
        fall = gerät(kiste, QStringLiteral(" 3001"));
        container = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("InventarNr"), Wert(fall)},
                                                                            {QStringLiteral("Name"), QStringLiteral("Kiste")},
                                                                            {QStringLiteral("lfdNr"), 5},
                                                                            {QStringLiteral("AuftragID"), 0},
                                                                            {QStringLiteral("gelöscht"), false}}));
    }
    void TearDown() override
    {
        platz2.reset();
        MitWareneingang::TearDown();
    }
};

struct Packfall {
    const char* name;
    std::function<void(long container)> schritt;
    QString meldung;
};

class EinpackenNebenher : public Nebenher, public ::testing::WithParamInterface<Packfall> {};

// Spotlight 1002 comes back by its scan while "Kiste" Nr. 5 is chosen to pack into.
TEST_P(EinpackenNebenher, DasStueckWirdNichtGebucht)
{
    const Packfall& fall = GetParam();
    const long long s = ausgeben(scheinwerfer, 1, 1, teil[1]);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    tippen(w->Text7, QStringLiteral("3001"));
    taste(w->Text7, Qt::Key_Return);
    ASSERT_NE(w->List4->currentItem(), nullptr);
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(container); });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    scannen(QStringLiteral("1002"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(kommission(s), QStringLiteral("1|0|0|0|0"));
    EXPECT_TRUE(bewegungen().isEmpty());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt")), 0);
    // Nothing is chosen any more.
    EXPECT_EQ(w->List4->currentItem() && w->List4->currentItem()->isSelected(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Eingang, EinpackenNebenher,
    ::testing::Values(
        Packfall{"Geloescht",
                 [](long c) {
                     core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET gelöscht = true WHERE ContainerID = ?"), {Wert(c)});
                 },
                 QStringLiteral("Dieser Container ist nicht mehr vorhanden!")},
        Packfall{"GeloeschtUndWiederbelegt",
                 [](long c) {
                     core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET Name = 'Rack', lfdNr = 1 WHERE ContainerID = ?"),
                                                         {Wert(c)});
                 },
                 QStringLiteral("Dieser Container ist nicht mehr vorhanden!")},
        Packfall{"AusgegebenFuerEinenAnderenAuftrag",
                 [](long c) {
                     core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Container SET AuftragID = 99 WHERE ContainerID = ?"), {Wert(c)});
                 },
                 QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")}),
    testumgebung::NachName());

// The case with 4 cables is booked back "komplett eingelagert" while another
// workstation has just booked it: no second movement, the rows stay once back.
TEST_F(Nebenher, EinAndernortsGebuchterContainerWirdNichtZweimalGebucht)
{
    const long long zKabel = ausgeben(kabel, 1, 4, 0, 0, container);
    const long long zFall = ausgeben(kiste, 1, 1, fall, 0, container);
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    ASSERT_TRUE(w->Frame2->isVisible());
    klicken(w->Option2[1]);
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl, Personal = ? WHERE ContainerID = ?"), {Wert(berg), Wert(container)});
        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = 0 WHERE ContainerID = ?"), {Wert(container)});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
    klicken(w->Command4);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(kommission(zKabel), QStringLiteral("4|4|%1|0|%2").arg(berg).arg(container));
    EXPECT_EQ(kommission(zFall), QStringLiteral("1|1|%1|0|%2").arg(berg).arg(container));
    EXPECT_TRUE(bewegungen().isEmpty());
}

// 10 cables out; 7 are counted back here while another workstation has just
// counted 6: the rows take the 4 still out, nothing beyond.
TEST_F(Nebenher, EineZaehlungNimmtNurWasNochDraussenIst)
{
    const long long zKabel = ausgeben(kabel, 1, 10);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    for (int r = 2; r < w->Grid3->zeilen(); ++r)
        if (w->Grid3->text(r, 1) == QStringLiteral("Kabel")) zelleKlicken(w->Grid3, r, 1);
    ASSERT_TRUE(w->Frame1->isVisible());
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 6, Personal = ? WHERE rowid = ?"), {Wert(berg), Wert(zKabel)});
    });
    tippen(w->Text2, QStringLiteral("7"));
    taste(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE rowid = ?"), {Wert(zKabel)}), 10);
    EXPECT_EQ(bewegungen(), QStringList{QStringLiteral("%1|1|0|4|0").arg(kabel)});
}

// The case with 4 cables came back for order n; its question is open with
// "auspacken" chosen. Meanwhile another workstation books it back and issues
// it packed to order m: "Ja" empties nothing, the case at m keeps its 4
// cables and m's rows their case.
TEST_F(Nebenher, EinInzwischenWiederAusgegebenerContainerWirdNichtAusgepackt)
{
    const long m = auftrag({{QStringLiteral("Datum"), lagertest::tag(2022, 6, 10, 8)}, {QStringLiteral("bisDatum"), lagertest::tag(2022, 6, 12, 18)}});
    einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(container)}, {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), 0},
                                                {QStringLiteral("LieferantID"), 0}, {QStringLiteral("Anzahl"), 4},
                                                {QStringLiteral("gelöscht"), false}});
    ausgeben(kabel, 1, 4, 0, 0, container);
    ausgeben(kiste, 1, 1, fall, 0, container);
    db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(n), Wert(container)});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    scannen(QStringLiteral("3001"));
    ASSERT_TRUE(w->Frame2->isVisible());
    klicken(w->Option2[3]);
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = Anzahl, Personal = ? WHERE ContainerID = ?"), {Wert(berg), Wert(container)});
        ausgeben(kabel, 1, 4, 0, 0, container, m);
        ausgeben(kiste, 1, 1, fall, 0, container, m);
        db().ausführen(QStringLiteral("UPDATE Container SET AuftragID = ? WHERE ContainerID = ?"), {Wert(m), Wert(container)});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"));
    klicken(w->Command4);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Nz(Sum(Anzahl), 0) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = false"), {Wert(container)}), 4);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND ContainerID = ?"), {Wert(m), Wert(container)}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT AuftragID FROM Container WHERE ContainerID = ?"), {Wert(container)}), m);
    EXPECT_TRUE(bewegungen().isEmpty());
}

} // namespace
} // namespace eingangstest
