// The order window at workstation PLATZ1 while workstation PLATZ2 works on the
// same file: a new order survives the repair that PLATZ2's invoice number
// runs, also after its first save was refused, a save writes nothing into an order that is gone, a save leaves
// PLATZ2's invoice and quotation alone, and an invoiced order or one with
// material out is not deleted.
#include "umgebung.h"
#include "support/faelle.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/rechnung.h"
#include "platform/controls/datumsfeld.h"
#include "support/arbeitsplatz.h"
#include "support/oberflaeche.h"
#include "upgrade/upgrade.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace auftragstest {
namespace {

class ZweiArbeitsplätze : public MitAuftragsfenster {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long messe = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // Before the placeholder order of 1999: the window opens it first.
        messe = auftrag({{QStringLiteral("Datum"), tag(1998, 3, 1, 9, 30)}, {QStringLiteral("bisDatum"), tag(1998, 3, 3, 22)},
                         {QStringLiteral("Titel"), QStringLiteral("Messe")}});
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));  // no clerk frame
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ' 41', Text2 = 'R' WHERE EinstellID = 0"));
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        MitAuftragsfenster::TearDown();
    }

    // PLATZ2 numbers an invoice of the order as its print does: the number,
    // then the main connection opened anew with the repair test.
    void platz2Berechnet(long auftragNr)
    {
        platz2->als([&] {
            ASSERT_TRUE(data::RechnungsnummerVergeben(static_cast<std::int32_t>(auftragNr), std::nullopt));
            upgrade::RechnungsnummerErhöhen();
        });
    }
    bool vorhanden(long auftragNr)
    {
        return !wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr}).istNull();
    }
    long neuerAuftrag()
    {
        QTest::keyClick(f->VTitel, Qt::Key_N, Qt::ControlModifier);
        warten();
        return f->AuftragNr->text().toLong();
    }
};

TEST_F(ZweiArbeitsplätze, NeuerAuftragÜberstehtDieReparaturNachEinerRechnungAmAnderenPlatz)
{
    const long liegengeblieben = auftrag({{QStringLiteral("Titel"), QStringLiteral("ohne Datum")}});
    öffnen();
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(messe)));  // the undated one came first
    warten();
    const long neu = neuerAuftrag();
    ASSERT_GT(neu, liegengeblieben);
    // Held from the start, before anything is typed.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("PLATZ1"));
    EXPECT_TRUE(spalte(QStringLiteral("Datum"), neu).isEmpty());

    platz2Berechnet(messe);
    EXPECT_EQ(spalte(QStringLiteral("RechNr"), messe), QStringLiteral("41"));
    EXPECT_FALSE(vorhanden(liegengeblieben));  // the repair ran: the undated order nobody holds is gone
    ASSERT_TRUE(vorhanden(neu));

    tippen(f->VTitel, QStringLiteral("Sommerfest"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), neu), QStringLiteral("Sommerfest"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {neu}).alsDatumZeit(),
              QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("0"));
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Saved and free, it is dated: PLATZ2's next repair keeps it as well.
    platz2->als([] { upgrade::DatenbankReparieren(); });
    EXPECT_TRUE(vorhanden(neu));
}

// The first save of a new order is refused (no valid start date): the order
// stays held by PLATZ1, so PLATZ2's repair keeps it although it has no dates
// yet; the next save that goes through stores it and frees it.
TEST_F(ZweiArbeitsplätze, AbgelehntesErstesSpeichernBehältDieSperre)
{
    öffnen();
    const long neu = neuerAuftrag();
    ASSERT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("PLATZ1"));
    // The start date emptied, then the title typed: leaving the date refuses.
    const QString ungültig = QStringLiteral("Datumseingabe ungültig!");
    f->vonDatum->setzeDatum(QDate());
    dialoge->meldungBeantworten(Knopf::ok, ungültig);
    tippen(f->VTitel, QStringLiteral("Sommerfest"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // The calculation (F9) opens only after the order was released and saved:
    // the focus leaves the date again and the save refuses (each says so).
    for (int i = 0; i < 3; ++i) dialoge->meldungBeantworten(Knopf::ok, ungültig);
    QTest::keyClick(f->VTitel, Qt::Key_F9);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 4u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_TRUE(spalte(QStringLiteral("Datum"), neu).isEmpty());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("PLATZ1"));

    platz2->als([] { upgrade::DatenbankReparieren(); });
    ASSERT_TRUE(vorhanden(neu));

    f->vonDatum->setzeDatum(QDate(1998, 3, 1));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 4u);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), neu), QStringLiteral("Sommerfest"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {neu}).alsDatumZeit(),
              QDateTime(QDate(1998, 3, 1), QTime(0, 0)));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("0"));
}

TEST_F(ZweiArbeitsplätze, SpeichernEinesInzwischenGelöschtenAuftragsMeldetEsStattErfolg)
{
    öffnen();
    const long neu = neuerAuftrag();
    andererArbeitsplatz(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {neu});
    // Leaving the start date saves, and so does F4: both say what happened.
    const QString weg = QStringLiteral("Die Änderungen wurden nicht gespeichert:\nDer Auftrag ist nicht mehr vorhanden.\n 3021");
    dialoge->meldungBeantworten(Knopf::ok, weg);
    dialoge->meldungBeantworten(Knopf::ok, weg);
    tippen(f->VTitel, QStringLiteral("Sommerfest"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter);
    EXPECT_FALSE(vorhanden(neu));
    // What was typed stays in the window with its mark.
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Sommerfest"));
}

// PLATZ1 holds order "Messe" with a typed title; PLATZ2 invoices it and
// prints a quotation of it. PLATZ1's save (F4) stores the title and leaves
// both flags and the number as PLATZ2 wrote them.
TEST_F(ZweiArbeitsplätze, SpeichernMachtDieRechnungDesAnderenPlatzesNichtRückgängig)
{
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(messe));
    ASSERT_FALSE(f->berech->isChecked());
    tippen(f->VTitel, QStringLiteral("!"));
    ASSERT_EQ(spalte(QStringLiteral("gesperrt"), messe), QStringLiteral("PLATZ1"));

    platz2Berechnet(messe);
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET Angebot = True WHERE AuftragNr = ?"), {messe});

    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), messe), QStringLiteral("Messe!"));
    EXPECT_EQ(spalte(QStringLiteral("berechnet"), messe), QStringLiteral("-1"));
    EXPECT_EQ(spalte(QStringLiteral("RechNr"), messe), QStringLiteral("41"));
    EXPECT_EQ(spalte(QStringLiteral("Angebot"), messe), QStringLiteral("-1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE berechnet = True AND RechNr = 41")).alsGanzzahl(), 1);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Clearing the box of an order with an invoice number keeps it invoiced, and
// the box shows it so again; a box changed back before the save writes nothing.
TEST_F(ZweiArbeitsplätze, EinBerechneterAuftragMitNummerBleibtBerechnet)
{
    platz2Berechnet(messe);
    öffnen();
    ASSERT_TRUE(f->berech->isChecked());
    klicken(f->berech);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("berechnet"), messe), QStringLiteral("-1"));
    EXPECT_TRUE(f->berech->isChecked());
    EXPECT_FALSE(f->Geändert[0]);

    // Without a number the box is the user's: cleared and stored.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET RechNr = Null WHERE AuftragNr = ?"), {messe});
    klicken(f->berech);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("berechnet"), messe), QStringLiteral("0"));
    EXPECT_FALSE(f->berech->isChecked());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

struct Löschfall {
    const char* name;
    bool rechnung;                            // PLATZ2 numbers an invoice
    QList<std::pair<int, int>> ausgegeben;    // Kommissionen rows PLATZ2's goods out and in wrote: Anzahl, Anzahlzurück
    QString meldung;                          // the refusal; empty: deleted
};

void PrintTo(const Löschfall& fall, std::ostream* os) { *os << fall.name; }

class LöschenVerweigert : public ZweiArbeitsplätze, public ::testing::WithParamInterface<Löschfall> {};

TEST_P(LöschenVerweigert, NurOhneRechnungsnummerUndOhneAusgegebenesMaterial)
{
    const Löschfall fall = GetParam();
    SCOPED_TRACE(fall.name);
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(messe));
    // What the other workstation did after this one opened the order.
    if (fall.rechnung) platz2Berechnet(messe);
    for (const auto& [anzahl, zurück] : fall.ausgegeben)
        andererArbeitsplatz(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, Anzahl, Anzahlzurück) "
                                           "VALUES (?, 5, 1, ?, ?)"),
                            {messe, anzahl, zurück});

    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Auftrag wirklich löschen?"));
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_TRUE(testumgebung::menüeintragKlicken(f->Menüleiste, f->Auftrag, f->Auftraglöschen));
    warten();
    EXPECT_TRUE(dialoge.prüfen());

    const long zeilen = static_cast<long>(
        wert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), {messe}).alsGanzzahl());
    if (fall.meldung.isEmpty()) {
        EXPECT_FALSE(vorhanden(messe));
        EXPECT_EQ(zeilen, 0);
        return;
    }
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter);
    EXPECT_TRUE(vorhanden(messe));
    EXPECT_EQ(zeilen, fall.ausgegeben.size());
    EXPECT_EQ(f->AuftragNr->text(), QString::number(messe));
}

const QString kAusgegeben = QStringLiteral("Von diesem Auftrag ist noch Material ausgegeben.\n"
                                           "Er kann erst gelöscht werden, wenn alles zurückgebucht ist!");

INSTANTIATE_TEST_SUITE_P(
    Fälle, LöschenVerweigert,
    ::testing::Values(
        Löschfall{"berechnet", true, {}, QStringLiteral("Der Auftrag hat die Rechnungsnummer 41 und kann nicht gelöscht werden!")},
        Löschfall{"berechnet und ausgegeben", true, {{2, 0}},
                  QStringLiteral("Der Auftrag hat die Rechnungsnummer 41 und kann nicht gelöscht werden!")},
        Löschfall{"teils zurück", false, {{2, 2}, {3, 1}}, kAusgegeben},
        Löschfall{"alles zurück", false, {{2, 2}, {1, 1}}, QString()}),
    testumgebung::NachName());

} // namespace
} // namespace auftragstest
