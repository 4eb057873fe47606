// Transport costs: the frame opened by Ctrl+T with the order's period, the
// distance there and back and the customer's discount; a vehicle clicked and
// amounts typed, priced step by step on the written two-decimal texts; the
// trip stored as one position billed once, changed with its total kept,
// deleted with its dispatch rows; the refused inputs and rights; a position
// deleted by another workstation meanwhile.
#include "umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"
#include "support/oberflaeche.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace kalkulationstest {

using orders::Eingabefeld;
using orders::Kalkulation;

class Transport : public MitKalkulation {
protected:
    long sprinter = 0, leer = 0;

    void SetUp() override
    {
        MitKalkulation::SetUp();
        db().ausführen(QStringLiteral("UPDATE Adressen SET Kundenrabatt = 10 WHERE AdressenID = 1"));
        ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Säle SET [Anfahrt (km)] = 50 WHERE SaalNr = 1")), 1);
        sprinter = fahrzeug(QStringLiteral("B-AB 1"), {50.0, 1.2, 30.0, 0.8}, QStringLiteral("Sprinter mit Plane"));
        leer = fahrzeug(QStringLiteral("A-XY 2"), {Wert(), Wert(), Wert(), Wert()}, Wert());
        const long weg = fahrzeug(QStringLiteral("AA-00 9"), {1.0, 1.0, 1.0, 1.0}, Wert());
        db().ausführen(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True WHERE FahrzeugID = ?"), {weg});
    }

    long fahrzeug(const QString& kennzeichen, const std::array<Wert, 4>& beträge, const Wert& beschreibung)
    {
        return static_cast<long>(einfügen(QStringLiteral("Fahrzeuge"), {{QStringLiteral("Kennzeichen"), kennzeichen},
                                                                       {QStringLiteral("Tagesmiete"), beträge[0]},
                                                                       {QStringLiteral("KmPreis"), beträge[1]},
                                                                       {QStringLiteral("Tageskosten"), beträge[2]},
                                                                       {QStringLiteral("KmKosten"), beträge[3]},
                                                                       {QStringLiteral("Beschreibung"), beschreibung},
                                                                       {QStringLiteral("gelöscht"), false},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    void öffnenMitTransport()
    {
        ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
        QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
        warten();
        ASSERT_TRUE(k->Frame6->isVisible());
    }
    void klick(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        warten();
    }
    // Replaces the text of a box by typing, as the user does.
    void neuTippen(Eingabefeld* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        warten();
        QTest::keyClick(feld, Qt::Key_Backspace);
        tippen(feld, text);
    }
    int fahrzeugzeile(const QString& kennzeichen)
    {
        for (int z = 2; z < k->Grid3->zeilen(); ++z)
            if (k->Grid3->text(z, 0) == kennzeichen) return z;
        return -1;
    }
    // The grid row of a position by its key.
    int gitterzeile(long detaillID)
    {
        for (int z = 2; z < k->Grid1->zeilen(); ++z)
            if (k->Grid1->text(z, 9).trimmed() == QString::number(detaillID)) return z;
        return -1;
    }
    // The stored fields of a position, dates as "dd.MM.yyyy hh:mm".
    QString zeileDb(long detaillID)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT DetaillID, AuftragID, ArtikelID, HerkunftID, Anzahl, Datum, bisDatum, "
                                                     "Preis, Kosten, [Rabatt%], Rabatt, Rechnungstext, Tage, Pos, BereichID, "
                                                     "Artikel, Steuer, gelöscht, zuID FROM Auftragsdetaills WHERE DetaillID = ?"),
                                      {detaillID});
        QStringList t;
        for (int i = 0; !rs.eof() && i < rs.feldAnzahl(); ++i)
            t << (i == 5 || i == 6 ? rs.feld(i).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm")) : rs.feld(i).alsText());
        return t.join(QLatin1Char('|'));
    }
    QStringList beträge()
    {
        QStringList t;
        for (Eingabefeld* f : {k->Text22, k->Text17, k->Text21, k->Text20, k->Text19, k->Text16, k->Text15})
            t << f->text();
        t << k->Label42->text();
        for (Eingabefeld* f : {k->Text18, k->Text24, k->Text25, k->Text26}) t << f->text();
        return t;
    }
    // Stores the Sprinter's trip as a new transport and gives its key.
    long sprinterfahrt()
    {
        zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
        klick(k->Command6);
        return static_cast<long>(wert(QStringLiteral("SELECT Max(DetaillID) FROM Auftragsdetaills WHERE HerkunftID = 4")).alsGanzzahl());
    }
};

TEST_F(Transport, ÖffnetMitZeitraumEntfernungUndRabattDesAuftrags)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    EXPECT_EQ(k->Frame6->title(), QStringLiteral("Transportkosten"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(k->Frame6), "");
    // Header, the hidden row, the vehicles not deleted by registration.
    ASSERT_EQ(k->Grid3->zeilen(), 4);
    EXPECT_EQ(k->Grid3->text(0, 0), QStringLiteral("Fahrzeug"));
    EXPECT_EQ(k->Grid3->zeilenhöhe(1), 1);
    EXPECT_EQ(k->Grid3->text(2, 0) + "|" + k->Grid3->text(2, 1) + "|" + k->Grid3->text(2, 2) + "|" + k->Grid3->text(2, 3),
              QStringLiteral("A-XY 2|0,00|0,00|%1").arg(leer));
    EXPECT_EQ(k->Grid3->text(3, 0) + "|" + k->Grid3->text(3, 1) + "|" + k->Grid3->text(3, 2) + "|" + k->Grid3->text(3, 3),
              QStringLiteral("B-AB 1|50,00|1,20|%1").arg(sprinter));
    EXPECT_EQ(k->Text14->text(), QStringLiteral("01.06.2022"));
    EXPECT_EQ(k->Text11->text(), QStringLiteral("08:00"));
    EXPECT_EQ(k->Text12->text(), QStringLiteral("03.06.2022"));
    EXPECT_EQ(k->Text10->text(), QStringLiteral("18:00"));
    EXPECT_EQ(k->Text36->text(), QStringLiteral("3"));
    EXPECT_EQ(beträge(), (QStringList{"100,0", "", "", "", "", "10", "", "", "", "", "", ""}));
    EXPECT_EQ(k->Text23->text(), QStringLiteral("Transportkosten"));
    EXPECT_EQ(k->Text35->text(), QString());
    EXPECT_FALSE(k->Command6->isEnabled());
    EXPECT_FALSE(k->Command5->isEnabled());
    EXPECT_FALSE(k->Grid1->isEnabled());
    EXPECT_FALSE(k->Hinzufügen->menuAction()->isEnabled());
    EXPECT_FALSE(core::zustand().Änderungsmodus);

    // Esc cancels: nothing stored, the window unlocked.
    taste(k->Text22, Qt::Key_Escape);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE HerkunftID = 4")).alsGanzzahl(), 0);
}

TEST_F(Transport, EntfernungDesSaals)
{
    const struct {
        double km;
        const char* feld;
        bool meldung;
    } fälle[] = {{50, "100,0", false}, {12.5, "25,0", false}, {0.5, "1,0", false}, {0, "", true}};
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    for (const auto& fall : fälle) {
        // An order at a venue that far, shown in the order window; the
        // calculation takes it when it is active again.
        const long saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Saal")},
                                                                            {QStringLiteral("Anfahrt (km)"), fall.km},
                                                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        f->auftragÖffnen(auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                                  {QStringLiteral("SaalNr"), Wert(saal)}}));
        warten();
        wiederAktivieren();
        if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ich weiss nicht wie weit es ist !"));
        QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
        warten();
        EXPECT_EQ(k->Text22->text(), QString::fromUtf8(fall.feld)) << fall.km;
        if (fall.meldung) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
            EXPECT_EQ(QApplication::focusWidget(), k->Text22);
        }
        klick(k->Command4);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Transport, FahrzeugUndBeträgeRechnenMitDenGeschriebenenTexten)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    // The header and the hidden row choose nothing.
    zelleKlicken(k->Grid3, 0, 0);
    EXPECT_FALSE(k->Command6->isEnabled());
    EXPECT_EQ(k->Text20->text(), QString());

    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 1);
    EXPECT_EQ(k->Grid3->spalte(), 3);
    EXPECT_EQ(k->Label44->text(), QStringLiteral("Sprinter mit Plane"));
    EXPECT_EQ(beträge(), (QStringList{"100,0", "1,20", "120,00", "50,00", "170,00", "10", "17,00", "153,00",
                                      "0,80", "80,00", "30,00", "110,00"}));
    EXPECT_TRUE(k->Command6->isEnabled());
    EXPECT_EQ(k->standardknopf(), k->Command6);

    // 10 km at 0,333: the route price is the written 3,33, the total adds the daily price to it.
    neuTippen(k->Text22, QStringLiteral("10"));
    neuTippen(k->Text17, QStringLiteral("0,333"));
    EXPECT_EQ(k->Text21->text(), QStringLiteral("3,33"));
    EXPECT_EQ(k->Text19->text(), QStringLiteral("53,33"));
    EXPECT_EQ(k->Text15->text(), QStringLiteral("5,33"));
    EXPECT_EQ(k->Label42->text(), QStringLiteral("48,00"));
    // A result typed over is computed again at once; a total typed over stays.
    neuTippen(k->Text21, QStringLiteral("999"));
    EXPECT_EQ(k->Text21->text(), QStringLiteral("3,33"));
    neuTippen(k->Text19, QStringLiteral("60"));
    EXPECT_EQ(k->Text19->text(), QStringLiteral("60"));

    // A vehicle without amounts shows them as 0,00; no number counts as 0.
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("A-XY 2")), 0);
    EXPECT_EQ(beträge(), (QStringList{"10", "0,00", "0,00", "0,00", "0,00", "10", "0,00", "0,00",
                                      "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(k->Label44->text(), QString());
    neuTippen(k->Text20, QStringLiteral("x"));
    EXPECT_EQ(k->Text19->text(), QStringLiteral("0,00"));
}

TEST_F(Transport, TageFolgenDenDatenUndDieDatumsfelderNehmenNurZiffernUndPunkt)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const struct {
        const char* von;
        const char* bis;
        const char* tage;
    } fälle[] = {{"01,03,2004", "03.03.2004", "3"}, {"01.03.2004", "01.03.2004", "1"}, {"02.03.2004", "01.03.2004", "0"},
                 {"02.03.2004", "3x1.0a3.2004", "30"}, {"02.03.2004", "31.02.2004", "30"}};
    for (const auto& fall : fälle) {
        neuTippen(k->Text14, QString::fromUtf8(fall.von));
        neuTippen(k->Text12, QString::fromUtf8(fall.bis));
        EXPECT_EQ(k->Text36->text(), QString::fromUtf8(fall.tage)) << fall.von << " " << fall.bis;
    }
    EXPECT_EQ(k->Text14->text(), QStringLiteral("02.03.2004"));
    EXPECT_EQ(k->Text12->text(), QStringLiteral("31.02.2004"));  // no date: the days stay
}

TEST_F(Transport, GespeichertAlsEinePositionDieEinmalZählt)
{
    // A deleted position of another order is the row the trip takes.
    const long anderer = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2)}});
    const long frei = position({{QStringLiteral("AuftragID"), Wert(anderer)}, {QStringLiteral("HerkunftID"), 1},
                                {QStringLiteral("zuID"), 77}, {QStringLiteral("gelöscht"), true}});
    const long bühne = bereich(QStringLiteral("Bühne"), n);
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    neuTippen(k->Text35, QStringLiteral("7"));
    k->Combo5->setCurrentIndex(0);
    k->Combo6->setCurrentIndex(1);
    klick(k->Command6);

    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_EQ(zeileDb(frei), QStringLiteral("%1|%2|%3|4|1|01.06.2022 08:00|03.06.2022 18:00|170|110|10|17|"
                                            "Transportkosten|1|7|%4|B-AB 1|1|0|0")
                                 .arg(frei)
                                 .arg(n)
                                 .arg(sprinter)
                                 .arg(bühne));
    // Price less discount, once, whatever the three days of the period.
    const int z = gitterzeile(frei);
    ASSERT_GT(z, 0);
    EXPECT_EQ(k->Grid1->text(z, 11), QStringLiteral("153,00"));
    EXPECT_EQ(k->Label30->text(), QStringLiteral("153,00"));
    EXPECT_EQ(k->Label28->text(), QStringLiteral("110,00"));

    // Without a deleted row the next one is new. An activation empties the
    // area choice and sets the standard rate: no area means area 1, no position " ".
    wiederAktivieren();
    QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
    warten();
    EXPECT_EQ(k->Text35->text(), QString());
    const long neu = sprinterfahrt();
    EXPECT_GT(neu, frei);
    EXPECT_EQ(wert(QStringLiteral("SELECT Pos & '|' & BereichID & '|' & Steuer FROM Auftragsdetaills WHERE DetaillID = ?"), {neu})
                  .alsText(),
              QStringLiteral(" |1|2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste")).alsGanzzahl(), 0);
}

// A transport position opened for change and left with "Abbrechen" leaves
// the flat price boxes empty when the user goes on in the grid.
TEST_F(Transport, AbbrechenLässtDenPauschalpreisLeer)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    klick(k->Command4);
    EXPECT_FALSE(k->Frame6->isVisible());
    zelleKlicken(k->Grid1, 0, 2);
    EXPECT_EQ(k->Text29->text(), QString());
    EXPECT_EQ(k->Label55->text(), QString());
    EXPECT_EQ(k->Text30->text(), QString());
}

TEST_F(Transport, ÄndernBehältDieSummeUndRabattGiltAufSie)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    db().ausführen(QStringLiteral("UPDATE Fahrzeuge SET Tagesmiete = 99 WHERE FahrzeugID = ?"), {sprinter});

    // A click on the position opens it for change.
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Frame6->title(), QStringLiteral("Ändern eines Eintrags (Transportkosten)"));
    EXPECT_TRUE(core::zustand().Änderungsmodus);
    EXPECT_EQ(k->AktuelleDetaillID, QString::number(id));
    EXPECT_EQ(k->Grid3->zeile(), fahrzeugzeile(QStringLiteral("B-AB 1")));
    EXPECT_EQ(k->Grid3->spalte(), 3);
    EXPECT_EQ(beträge(), (QStringList{"100,0", "", "", "", "170,00", "10", "17,00", "153,00", "", "", "", "110,00"}));
    EXPECT_TRUE(k->Command5->isEnabled());
    EXPECT_TRUE(k->Command6->isEnabled());
    EXPECT_EQ(k->standardknopf(), k->Command6);
    EXPECT_EQ(k->Text36->text(), QStringLiteral("3"));

    // A new discount applies to the stored total; distance and price stay.
    neuTippen(k->Text16, QStringLiteral("20"));
    neuTippen(k->Text22, QStringLiteral("40"));
    EXPECT_EQ(beträge(), (QStringList{"40", "", "", "", "170,00", "20", "34,00", "136,00", "", "", "", "110,00"}));
    QTest::keyClick(k->Text22, Qt::Key_Return);
    warten();
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis & '|' & Kosten & '|' & [Rabatt%] & '|' & Rabatt & '|' & Tage FROM Auftragsdetaills "
                                  "WHERE DetaillID = ?"),
                   {id})
                  .alsText(),
              QStringLiteral("170|110|20|34|1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills")).alsGanzzahl(), 1);

    // A per-km amount typed prices the trip afresh; cancel stores nothing.
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    neuTippen(k->Text17, QStringLiteral("2"));
    EXPECT_EQ(beträge(), (QStringList{"100,0", "2", "200,00", "", "200,00", "20", "40,00", "160,00", "", "0,00", "", "0,00"}));
    klick(k->Command4);
    // So does a vehicle clicked, with the vehicle's prices of now.
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    EXPECT_EQ(k->Text19->text(), QStringLiteral("219,00"));
    klick(k->Command4);
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsDouble(), 170.0);
}

TEST_F(Transport, LöschenMarkiertDieZeileUndNimmtIhreLadelistenzeilen)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    dispatch(id, sprinter, 4, 1);
    const long andere = position({{QStringLiteral("HerkunftID"), 6}, {QStringLiteral("Artikel"), QStringLiteral("Posten")}});
    dispatch(andere, 0, 6, 1);
    k->Tabelle();
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    klick(k->Command5);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsGanzzahl(), -1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ?"), {id}).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste")).alsGanzzahl(), 1);
    EXPECT_EQ(gitterzeile(id), -1);
    EXPECT_GT(gitterzeile(andere), 0);
}

// The order window moved on to another order while the calculation shows
// this one: the transport of the calculation's order is deleted all the same.
TEST_F(Transport, LöschenTrifftDenAuftragDerKalkulation)
{
    const long anderer = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2, 18)}});
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    k->Tabelle();
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    f->auftragÖffnen(anderer);
    warten();
    ASSERT_EQ(core::aktuellerAuftrag().AuftragNr, anderer);
    klick(k->Command5);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ?"), {id, n}).alsGanzzahl(),
              -1);
    EXPECT_FALSE(k->Frame6->isVisible());
}

// The order window moves on to an order at another venue while the
// calculation stays on its own: the trip is the calculation's order's.
TEST_F(Transport, DieEntfernungIstDieDesAuftragsDerKalkulation)
{
    const long halle = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")},
                                                                         {QStringLiteral("Anfahrt (km)"), 80.0},
                                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long anderer = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2, 18)},
                                  {QStringLiteral("SaalNr"), Wert(halle)}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    f->auftragÖffnen(anderer);
    warten();
    ASSERT_EQ(core::aktuellerAuftrag().Entfernung, 80);
    QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
    warten();
    EXPECT_EQ(k->Text22->text(), QStringLiteral("100,0"));
    EXPECT_EQ(k->Text11->text(), QStringLiteral("08:00"));
    const long id = sprinterfahrt();
    ASSERT_TRUE(dialoge.prüfen());
    // 100 km at 1,20 and 50,00 a day; 100 km at 0,80 and 30,00 a day.
    EXPECT_EQ(wert(QStringLiteral("SELECT AuftragID & '|' & Preis & '|' & Kosten FROM Auftragsdetaills WHERE DetaillID = ?"), {id})
                  .alsText(),
              QStringLiteral("%1|170|110").arg(n));
}

// Another workstation changes the order or its venue right before the trip
// is stored: a distance taken from the venue is stored only while it is the
// order's venue's.
struct Anfahrtfall {
    const char* name;
    const char* schritt;  // SQL of the other workstation; ?1 the order, ?2 another venue at 80 km
    const char* getippt;  // the distance typed over the venue's, or none
    const char* meldung;  // or none: stored
    const char* km;       // the distance box afterwards
    const char* preis;    // the total price box afterwards
    const char* ort;      // the venue in the header afterwards
};
void PrintTo(const Anfahrtfall& f, std::ostream* os) { *os << f.name; }

class AnfahrtDazwischen : public Transport, public ::testing::WithParamInterface<Anfahrtfall> {};

TEST_P(AnfahrtDazwischen, NurMitDerEntfernungDesSaalsDesAuftrags)
{
    const Anfahrtfall& fall = GetParam();
    const long halle = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")},
                                                                         {QStringLiteral("Anfahrt (km)"), 80.0},
                                                                         {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const QString ortVorher = k->Ort->text();
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    if (fall.getippt) neuTippen(k->Text22, QString::fromUtf8(fall.getippt));
    QString sql = QString::fromUtf8(fall.schritt);
    sql.replace(QStringLiteral("?1"), QString::number(n)).replace(QStringLiteral("?2"), QString::number(halle));
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    {
        testumgebung::Dazwischen d(platz2, [&] { core::zustand().Datenbank.ausführen(sql); });
        klick(k->Command6);
        EXPECT_TRUE(d.ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    const long gespeichert = static_cast<long>(
        wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE HerkunftID = 4 AND gelöscht = False")).alsGanzzahl());
    if (!fall.meldung) {
        EXPECT_EQ(gespeichert, 1);
        EXPECT_EQ(wert(QStringLiteral("SELECT Preis FROM Auftragsdetaills WHERE HerkunftID = 4")).alsText(), QString::fromUtf8(fall.preis));
        EXPECT_FALSE(k->Frame6->isVisible());
        return;
    }
    EXPECT_EQ(gespeichert, 0);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Text22->text(), QString::fromUtf8(fall.km));
    EXPECT_EQ(k->Text19->text(), QString::fromUtf8(fall.preis));
    EXPECT_EQ(k->Ort->text(), fall.ort ? QString::fromUtf8(fall.ort) : ortVorher);
}

// The Sprinter: 50,00 a day and 1,20 a km.
const Anfahrtfall kAnfahrtfälle[] = {
    {"Ungestoert", "UPDATE Säle SET Saalname = Saalname WHERE SaalNr = ?2", nullptr, nullptr, "100,0", "170", nullptr},
    // 70 km there and back: 140 km, 50 + 168 = 218.
    {"Anfahrt geaendert", "UPDATE Säle SET [Anfahrt (km)] = 70 WHERE SaalNr = 1", nullptr,
     "Der Saal des Auftrags wurde inzwischen geändert!", "140,0", "218,00", nullptr},
    // The Stadthalle at 80 km: 160 km, 50 + 192 = 242.
    {"anderer Saal", "UPDATE Verleihaufträge SET SaalNr = ?2 WHERE AuftragNr = ?1", nullptr,
     "Der Saal des Auftrags wurde inzwischen geändert!", "160,0", "242,00", "Stadthalle"},
    {"Auftrag entfernt", "DELETE FROM Verleihaufträge WHERE AuftragNr = ?1", nullptr, "Der Auftrag ist nicht mehr vorhanden.",
     "100,0", "170,00", nullptr},
    // A distance typed is the user's own: 30 km, 50 + 36 = 86.
    {"Entfernung getippt", "UPDATE Säle SET [Anfahrt (km)] = 70 WHERE SaalNr = 1", "30", nullptr, "30", "86", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Spoiler, AnfahrtDazwischen, ::testing::ValuesIn(kAnfahrtfälle), testumgebung::NachName{});

TEST_F(Transport, EingabefehlerSpeichernNichts)
{
    const struct {
        Eingabefeld* Kalkulation::*feld;
        const char* text;
        const char* meldung;
        Eingabefeld* Kalkulation::*fokus;
    } fälle[] = {
        {&Kalkulation::Text23, "", "Kein Rechnungstext", &Kalkulation::Text23},
        {&Kalkulation::Text14, "32.01.2022", "Das ist kein Datum", &Kalkulation::Text14},
        {&Kalkulation::Text12, "", "Das ist kein Datum", &Kalkulation::Text12},
        {&Kalkulation::Text11, "25:00", "Das ist keine Uhrzeit", &Kalkulation::Text11},
        {&Kalkulation::Text10, "18.00", "Das ist keine Uhrzeit", &Kalkulation::Text10},
        {&Kalkulation::Text12, "31.05.2022", "Startdatum nach Enddatum!", &Kalkulation::Text12},
        {&Kalkulation::Text36, "0", "Anzahl Tage = 0", &Kalkulation::Text36},
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    for (const auto& fall : fälle) {
        QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
        warten();
        zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
        neuTippen(k->*fall.feld, QString::fromUtf8(fall.text));
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        klick(k->Command6);
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Eingabefehler")) << fall.meldung;
        EXPECT_TRUE(k->Frame6->isVisible()) << fall.meldung;
        EXPECT_EQ(QApplication::focusWidget(), k->*fall.fokus) << fall.meldung;
        klick(k->Command4);
    }
    // The same day with the end before the start; no vehicle chosen.
    QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
    warten();
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    neuTippen(k->Text12, QStringLiteral("01.06.2022"));
    neuTippen(k->Text10, QStringLiteral("7:59"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Startdatum nach Enddatum!"));
    klick(k->Command6);
    klick(k->Command4);
    QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
    warten();
    neuTippen(k->Text17, QStringLiteral("1"));
    ASSERT_TRUE(k->Command6->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Fahrzeug gewählt"));
    klick(k->Command6);
    EXPECT_EQ(QApplication::focusWidget(), k->Grid3);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills")).alsGanzzahl(), 0);

    // A text of one blank is a text, 8:00 a time.
    neuTippen(k->Text23, QStringLiteral(" "));
    neuTippen(k->Text11, QStringLiteral("8:00"));
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    klick(k->Command6);
    EXPECT_EQ(wert(QStringLiteral("SELECT Rechnungstext FROM Auftragsdetaills")).alsText(), QStringLiteral(" "));
}

TEST_F(Transport, OhneSchreibrechtBleibtAllesWieEsIst)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    rechte(3);
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET KalkulationVerleih = 1"));
    const QString vorher = zeileDb(id);
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    neuTippen(k->Text16, QStringLiteral("50"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(k->Command6);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(k->Command5);
    EXPECT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Text16->text(), QStringLiteral("50"));
    EXPECT_EQ(zeileDb(id), vorher);
}

TEST_F(Transport, InzwischenGelöschtWirdGemeldet)
{
    ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
    const long id = sprinterfahrt();
    const QString meldung = QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht.");
    for (QPushButton* Kalkulation::*knopf : {&Kalkulation::Command6, &Kalkulation::Command5}) {
        // OK goes through the one way a record is edited, which tells the engine's number with it.
        const QString text = knopf == &Kalkulation::Command6 ? meldung + QStringLiteral("\n 3021") : meldung;
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = False WHERE DetaillID = ?"), {id});
        k->Tabelle();
        zelleKlicken(k->Grid1, gitterzeile(id), 2);
        ASSERT_TRUE(k->Frame6->isVisible());
        andererArbeitsplatz(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {id});
        dialoge->meldungBeantworten(Knopf::ok, text);
        klick(k->*knopf);
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_FALSE(k->Frame6->isVisible());
        EXPECT_TRUE(k->Grid1->isEnabled());
        EXPECT_EQ(gitterzeile(id), -1);
        EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsGanzzahl(), -1);
    }
}

// A transport opened for a change is this workstation's while the frame is
// open, and it starts from the position as stored: another workstation's
// discount given meanwhile stays when only the text is changed here.
class TransportGehalten : public Transport {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long id = 0;

    void SetUp() override
    {
        Transport::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        ASSERT_NO_FATAL_FAILURE(öffnenMitTransport());
        id = sprinterfahrt();  // 170,00 less 10 %: 17,00
        ASSERT_GT(gitterzeile(id), 0);
    }
    void TearDown() override
    {
        platz2.reset();
        Transport::TearDown();
    }
    QString sperre() { return wert(QStringLiteral("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsText(); }
    void dort(const QString& sql)
    {
        platz2->als([&] { core::zustand().Datenbank.ausführen(sql, {Wert(id)}); });
    }
};

TEST_F(TransportGehalten, DerRabattDesAnderenPlatzesBleibtWennNurDerTextGeändertWird)
{
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Text16->text(), QStringLiteral("10"));
    tippen(k->Text23, QStringLiteral(" Hinweg"));
    {
        // The other workstation gives the trip 20 %: 34,00 of 170,00.
        testumgebung::Dazwischen d(*platz2, [&] {
            core::zustand().Datenbank.ausführen(
                QStringLiteral("UPDATE Auftragsdetaills SET [Rabatt%] = 20, Rabatt = 34 WHERE DetaillID = ?"), {Wert(id)});
        });
        klick(k->Command6);
        EXPECT_TRUE(d.ausgelöst());
    }
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Rechnungstext & '|' & Preis & '|' & [Rabatt%] & '|' & Rabatt FROM Auftragsdetaills "
                                  "WHERE DetaillID = ?"),
                   {id})
                  .alsText(),
              QStringLiteral("Transportkosten Hinweg|170|20|34"));
    // 170,00 less 34,00.
    EXPECT_EQ(k->Grid1->text(gitterzeile(id), 11), QStringLiteral("136,00"));
}

TEST_F(TransportGehalten, DerRahmenHältDiePositionUndZeigtSieWieGespeichert)
{
    // Changed elsewhere since the grid was drawn: the frame shows what is stored.
    dort(QStringLiteral("UPDATE Auftragsdetaills SET [Rabatt%] = 20, Rabatt = 34, Rechnungstext = 'Fahrt' WHERE DetaillID = ?"));
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Text16->text(), QStringLiteral("20"));
    EXPECT_EQ(k->Text15->text(), QStringLiteral("34,00"));
    EXPECT_EQ(k->Label42->text(), QStringLiteral("136,00"));
    EXPECT_EQ(k->Text23->text(), QStringLiteral("Fahrt"));
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    // Cancel frees it; so does OK.
    klick(k->Command4);
    EXPECT_EQ(sperre(), QStringLiteral("0"));
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    klick(k->Command6);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_EQ(sperre(), QStringLiteral("0"));

    // Held by another workstation: named, and the frame does not open.
    dort(QStringLiteral("UPDATE Auftragsdetaills SET gesperrt = 'PLATZ2' WHERE DetaillID = ?"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_TRUE(k->Grid1->isEnabled());
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// A stored trip priced anew from the venue's distance: the venue moved
// meanwhile refuses, with nothing written, and the position stays held.
TEST_F(TransportGehalten, NeuBerechnetNurMitDerEntfernungDesSaals)
{
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    zelleKlicken(k->Grid3, fahrzeugzeile(QStringLiteral("B-AB 1")), 0);
    ASSERT_EQ(k->Text19->text(), QStringLiteral("170,00"));
    tippen(k->Text23, QStringLiteral(" Hinweg"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Saal des Auftrags wurde inzwischen geändert!"));
    {
        testumgebung::Dazwischen d(*platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Säle SET [Anfahrt (km)] = 70 WHERE SaalNr = 1"));
        });
        klick(k->Command6);
        EXPECT_TRUE(d.ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(k->Frame6->isVisible());
    // 140 km at 1,20 and 50,00 a day.
    EXPECT_EQ(k->Text19->text(), QStringLiteral("218,00"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Rechnungstext & '|' & Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsText(),
              QStringLiteral("Transportkosten|170"));
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    // OK again stores the trip at the distance now shown.
    klick(k->Command6);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Rechnungstext & '|' & Preis FROM Auftragsdetaills WHERE DetaillID = ?"), {id}).alsText(),
              QStringLiteral("Transportkosten Hinweg|218"));
    EXPECT_EQ(sperre(), QStringLiteral("0"));
}

class TransportFelder : public TransportGehalten,
                        public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(TransportFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Auftragsdetaills"),
        .zeile = QStringLiteral("DetaillID = ?"),
        .id = id,
        .öffnen = [&] { zelleKlicken(k->Grid1, gitterzeile(id), 2); },
        .tippen = [&] { neuTippen(k->Text23, QStringLiteral("Anfahrt")); },
        .speichern = [&] { klick(k->Command6); },
        .gezeigt = [&] { return k->Text23->text(); },
        .getippt = {QStringLiteral("Rechnungstext"), QStringLiteral("Anfahrt")},
        .dortGetippt = {QStringLiteral("Rechnungstext"), QStringLiteral("Fahrt")},
        .anderesFeld = {QStringLiteral("Kosten"), QStringLiteral("90")},
        .zuvor = QStringLiteral("Transportkosten"),
        .meldungGeändert = QStringLiteral("Die Position wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Die Position ist nicht mehr vorhanden!\nSie wurde inzwischen gelöscht.\n 3021"),
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, TransportFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});


// The discount amount is the discount rate of the price: a rate typed here
// over a price another workstation changed meanwhile would store an amount
// of the old price. The save is refused and the frame shows the price as
// stored, so the amount is worked out anew from it.
TEST_F(TransportGehalten, EinRabattGiltNurFürDenGelesenenPreis)
{
    dort(QStringLiteral("UPDATE Auftragsdetaills SET [Rabatt%] = 0, Rabatt = 0 WHERE DetaillID = ?"));
    zelleKlicken(k->Grid1, gitterzeile(id), 2);
    ASSERT_TRUE(k->Frame6->isVisible());
    ASSERT_EQ(k->Text19->text(), QStringLiteral("170,00"));
    neuTippen(k->Text16, QStringLiteral("10"));
    ASSERT_EQ(k->Text15->text(), QStringLiteral("17,00"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Position wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    {
        // The other workstation corrects the trip's price to 200,00 (no discount there).
        testumgebung::Dazwischen d(*platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Preis = 200 WHERE DetaillID = ?"), {Wert(id)});
        });
        klick(k->Command6);
        EXPECT_TRUE(d.ausgelöst());
    }
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis & '|' & [Rabatt%] & '|' & Rabatt FROM Auftragsdetaills WHERE DetaillID = ?"), {id})
                  .alsText(),
              QStringLiteral("200|0|0"));
    ASSERT_TRUE(k->Frame6->isVisible());
    EXPECT_EQ(k->Text19->text(), QStringLiteral("200,00"));
    // 10 % typed again is 20,00 of the price as stored.
    neuTippen(k->Text16, QStringLiteral("10"));
    EXPECT_EQ(k->Text15->text(), QStringLiteral("20,00"));
    klick(k->Command6);
    EXPECT_FALSE(k->Frame6->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis & '|' & [Rabatt%] & '|' & Rabatt FROM Auftragsdetaills WHERE DetaillID = ?"), {id})
                  .alsText(),
              QStringLiteral("200|10|20"));
}

} // namespace kalkulationstest
