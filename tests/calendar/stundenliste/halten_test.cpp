// What the working-hours window writes is what it shows: a period opened
// keeps its own project and person, the lists are read again for a badge and
// after another window, a rate and the proof reach only the rows the filters
// show, and printing or a project frame during a change leaves the table
// locked.
#include "stundenliste.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Druckerwahl;
using platform::dialogs::Knopf;
using stundentest::Stundenliste;

const QString kProjektFehlt = QStringLiteral("Das Projekt ist nicht mehr vorhanden.");
const QString kProjektUmbenannt =
    QStringLiteral("Das Projekt wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.");

class StundenHalten : public stundentest::StundenlisteZuZweit {
protected:
    // A period as stored: project ("ohne" for none)|person.
    QString gespeichert(long id)
    {
        const long projekt = static_cast<long>(wert(QStringLiteral("SELECT ProjektNr FROM Stunden WHERE ID = ?"), {Wert(id)}).alsGanzzahl());
        const long person = static_cast<long>(wert(QStringLiteral("SELECT PersonalID FROM Stunden WHERE ID = ?"), {Wert(id)}).alsGanzzahl());
        return (projekt == 0 ? QStringLiteral("ohne") : wert(QStringLiteral("SELECT Projektname FROM Projekte WHERE ID = ?"), {Wert(projekt)}).alsText()) +
               QLatin1Char('|') + wert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = ?"), {Wert(person)}).alsText();
    }
    // What the entry frame shows: project|person.
    QString rahmen() const
    {
        return ctl::kurztextAus(w->Combo2->currentText()) + QLatin1Char('|') + ctl::kurztextAus(w->Combo3->currentText());
    }
    static QStringList namen(const QComboBox* liste)
    {
        QStringList n;
        for (int i = 0; i < liste->count(); ++i) n << ctl::kurztextAus(liste->itemText(i));
        return n;
    }
    long alsZweiterArbeitsplatz(const std::function<long()>& schritt) { return platz2->als(schritt); }
};

// The same with the recording print target in place of the printer.
class StundenHaltenMitDruck : public StundenHalten {
protected:
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;

    void SetUp() override
    {
        StundenHalten::SetUp();
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(papier);
    }
    void TearDown() override
    {
        ersatz.reset();
        StundenHalten::TearDown();
    }
};

// --- a period opened keeps its own project and person ----------------------------------------

struct Eigenfall {
    const char* name;
    bool ausstempeln;  // by Berger's badge after Albers's; else opened from the table after Albers's
    enum Was { ohneProjekt, neuesProjekt, ehemaligerMitarbeiter } was;
    const char* gezeigt;      // project|person in the frame
    const char* gespeichert;  // project|person stored
};
void PrintTo(const Eigenfall& f, std::ostream* os) { *os << f.name; }

class EigenePeriode : public StundenHalten, public ::testing::WithParamInterface<Eigenfall> {};

TEST_P(EigenePeriode, BehältProjektUndPerson)
{
    const Eigenfall& fall = GetParam();
    const QDate gestern = QDate::currentDate().addDays(-1);
    auto um = [&](int stunde) { return fall.ausstempeln ? Wert(QDateTime(gestern, QTime(stunde, 0))) : tag(2026, 3, 2, stunde); };
    const Wert offen = Wert();
    // Albers on Lager, 07:00 to 12:00 or clocked in since 07:00 yesterday.
    const long vorher = periode(albers, lager, um(7), fall.ausstempeln ? offen : tag(2026, 3, 2, 12), 20, 35);
    long ziel = 0;
    if (fall.was == Eigenfall::ohneProjekt) ziel = periode(berger, 0, um(8), fall.ausstempeln ? offen : tag(2026, 3, 2, 12), 18, 30);
    if (fall.was == Eigenfall::ehemaligerMitarbeiter) {
        const long cordes = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Cordes")},
                                                                                   {QStringLiteral("Personal"), false},
                                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        ziel = periode(cordes, aufbau, um(8), tag(2026, 3, 2, 12), 18, 30);
    }
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    if (fall.was == Eigenfall::neuesProjekt) {
        // Made at another workstation after the window loaded, and Berger works on it.
        ziel = alsZweiterArbeitsplatz([&] {
            const long tour = projekt(QStringLiteral("Tour"));
            return periode(berger, tour, um(8), fall.ausstempeln ? offen : tag(2026, 3, 2, 12), 18, 30);
        });
    }
    if (fall.ausstempeln) {
        scannen(albers);
        ASSERT_EQ(rahmen(), QStringLiteral("Lager|Albers"));
        klick(w->Command4);
        ASSERT_FALSE(w->Frame2->isVisible());
        scannen(berger);
        ASSERT_EQ(w->IDNr->text(), QString::number(ziel));
    } else {
        klick(w->Command9);
        zelleKlicken(w->Grid1, 2, 2);
        ASSERT_EQ(rahmen(), QStringLiteral("Lager|Albers"));
        klick(w->Command7);
        zelleKlicken(w->Grid1, 3, 2);
        ASSERT_EQ(w->IDNr->text(), QString::number(ziel));
        neuTippen(w->Text2, QStringLiteral("13:30"));
    }
    EXPECT_EQ(rahmen(), QString::fromUtf8(fall.gezeigt));
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(gespeichert(ziel), QString::fromUtf8(fall.gespeichert));
    EXPECT_EQ(gespeichert(vorher), QStringLiteral("Lager|Albers"));
    EXPECT_FALSE(wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(ziel)}).istNull());
}

INSTANTIATE_TEST_SUITE_P(
    Wege, EigenePeriode,
    ::testing::Values(Eigenfall{"Ausstempeln ohne Projekt", true, Eigenfall::ohneProjekt, "|Berger", "ohne|Berger"},
                      Eigenfall{"Ausstempeln auf neuem Projekt", true, Eigenfall::neuesProjekt, "Tour|Berger", "Tour|Berger"},
                      Eigenfall{"Tabelle ohne Projekt", false, Eigenfall::ohneProjekt, "|Berger", "ohne|Berger"},
                      Eigenfall{"Tabelle auf neuem Projekt", false, Eigenfall::neuesProjekt, "Tour|Berger", "Tour|Berger"},
                      Eigenfall{"Tabelle, Person nicht mehr Personal", false, Eigenfall::ehemaligerMitarbeiter, "Aufbau|Cordes",
                                "Aufbau|Cordes"}),
    testumgebung::NachName{});

// A project made here while a new period is open leaves the period's project
// as the user chose it: Lager, removed elsewhere and its row taken by Tour,
// is refused at OK and not swapped for Tour.
TEST_F(StundenHalten, EinProjektNeuBehältDasProjektDerOffenenPeriode)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(neuePeriode(QStringLiteral("Albers"), QStringLiteral("Lager")));
    tippen(w->Text1, QStringLiteral("13:00"));
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET gelöscht = false, Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
    w->ProjektNeu->trigger();
    warten();
    tippen(w->Text7, QStringLiteral("Halle"));
    klick(w->Command13);
    ASSERT_FALSE(w->Frame5->isVisible());
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(rahmen(), QStringLiteral("Lager|Albers"));
    dialoge->meldungBeantworten(Knopf::ok, kProjektUmbenannt);
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsInt(), 0);
}

// --- the lists read again ---------------------------------------------------------------------

TEST_F(StundenHalten, EinNeuerMitarbeiterStempeltMitSeinemAusweis)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // Made staff at another workstation while the window stands open for the badges.
    const long dorn = alsZweiterArbeitsplatz([&] { return person(QStringLiteral("Dorn")); });
    scannen(dorn);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Dorn"));
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("0"));
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE PersonalID = ? AND bis IS NULL"), {Wert(dorn)}).alsInt(), 1);
}

TEST_F(StundenHalten, NachEinemAnderenFensterSindDieListenNeuGelesen)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    alsZweiterArbeitsplatz([&] {
        person(QStringLiteral("Dorn"));
        return projekt(QStringLiteral("Tour"));
    });
    umwegÜberDasMenü();
    for (QComboBox* liste : {w->Combo3, w->Combo4}) EXPECT_TRUE(namen(liste).contains(QStringLiteral("Dorn")));
    for (QComboBox* liste : {w->Combo2, w->Combo5}) EXPECT_TRUE(namen(liste).contains(QStringLiteral("Tour")));
    // The filters keep what they showed.
    EXPECT_EQ(ctl::kurztextAus(w->Combo4->currentText()), QStringLiteral("Albers"));
    EXPECT_EQ(ctl::kurztextAus(w->Combo5->currentText()), QStringLiteral("Lager"));
}

// Another window and back while the entry frame is open: what was typed and
// chosen in it stays, also a person the lists lack, and OK saves it so.
struct Umwegfall {
    const char* name;
    bool ändern;  // Cordes's period, no longer staff, opened from the table; else a new one typed for Albers
    const char* gespeichert;  // project|person|von|bis stored
};
void PrintTo(const Umwegfall& f, std::ostream* os) { *os << f.name; }

class UmwegBeiOffenemRahmen : public StundenHalten, public ::testing::WithParamInterface<Umwegfall> {};

TEST_P(UmwegBeiOffenemRahmen, LässtGetipptesUndGewähltesStehen)
{
    const long cordes = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Cordes")},
                                                                               {QStringLiteral("Personal"), false},
                                                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long alt = periode(cordes, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 18, 30);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    if (GetParam().ändern) {
        zelleKlicken(w->Grid1, 2, 2);
        ASSERT_EQ(w->IDNr->text(), QString::number(alt));
    } else {
        ASSERT_NO_FATAL_FAILURE(neuePeriode(QStringLiteral("Albers"), QStringLiteral("Lager")));
        w->Datumin1->setzeDatum(QDate(2026, 3, 3));
        w->Datumin2->setzeDatum(QDate(2026, 3, 3));
        tippen(w->Text1, QStringLiteral("13:00"));
    }
    neuTippen(w->Text2, QStringLiteral("17:15"));
    const QString gezeigt = rahmen();
    // Meanwhile a new project elsewhere; the window is read again on the way back.
    alsZweiterArbeitsplatz([&] { return projekt(QStringLiteral("Tour")); });
    umwegÜberDasMenü();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_TRUE(namen(w->Combo2).contains(QStringLiteral("Tour")));
    EXPECT_EQ(rahmen(), gezeigt);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("17:15"));
    EXPECT_EQ(w->Ändernflag->text(), GetParam().ändern ? QStringLiteral("-1") : QStringLiteral("0"));
    klick(w->Command4);
    ASSERT_FALSE(w->Frame2->isVisible());
    const long id = GetParam().ändern ? alt
                                      : static_cast<long>(wert(QStringLiteral("SELECT Max(ID) FROM Stunden")).alsGanzzahl());
    const QDateTime von = wert(QStringLiteral("SELECT von FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit();
    const QDateTime bis = wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit();
    EXPECT_EQ(gespeichert(id) + QLatin1Char('|') + von.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('|') +
                  bis.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
              QString::fromUtf8(GetParam().gespeichert));
}

INSTANTIATE_TEST_SUITE_P(Wege, UmwegBeiOffenemRahmen,
                         ::testing::Values(Umwegfall{"neue Periode", false, "Lager|Albers|03.03.2026 13:00|03.03.2026 17:15"},
                                           Umwegfall{"Periode eines Ehemaligen", true, "Aufbau|Cordes|02.03.2026 08:00|02.03.2026 17:15"}),
                         testumgebung::NachName{});

// The rate frame keeps the person and project it was opened for when the
// lists are read again behind it: Lager renamed meanwhile is refused, not
// taken for every project of Albers.
TEST_F(StundenHalten, DerSatzrahmenBehältSeinProjektÜberEinenUmweg)
{
    const long a1 = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    const long a2 = periode(albers, lager, tag(2026, 3, 3, 8), tag(2026, 3, 3, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    zelleKlicken(w->Grid1, 0, 8);
    ASSERT_TRUE(w->Frame4->isVisible());
    tippen(w->Text6, QStringLiteral("30"));
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
    umwegÜberDasMenü();
    ASSERT_TRUE(w->Frame4->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, kProjektFehlt);
    klick(w->Command11);
    ASSERT_TRUE(dialoge.prüfen());
    for (long id : {a1, a2}) EXPECT_EQ(wert(QStringLiteral("SELECT Kosten FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(), QStringLiteral("20"));
}

// --- a rate and the proof reach the rows shown -----------------------------------------------

struct Satzfall {
    const char* name;
    const char* filter;           // the project filtered on, the period typed on Lager
    const char* filterDanach;     // what the project filter shows after the refusal
    QStringList zeilen;           // project|von Datum of the table then
    QStringList kosten;           // Kosten of Albers on Aufbau, Albers on Lager, Berger on Aufbau after a rate of 30
    QStringList tage;             // the days the proof prints
};
void PrintTo(const Satzfall& f, std::ostream* os) { *os << f.name; }

class NachAbgelehnterPeriode : public StundenHaltenMitDruck, public ::testing::WithParamInterface<Satzfall> {
protected:
    // The dates of the proof's table, above the signature's date line.
    QStringList tage() const
    {
        QStringList t;
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.y1 < 250 && v.text.size() == 10 && v.text[2] == QLatin1Char('.') && v.text[5] == QLatin1Char('.')) t << v.text;
        return t;
    }
};

TEST_P(NachAbgelehnterPeriode, ErreichenSatzUndNachweisNurDieGezeigtenZeilen)
{
    const Satzfall& fall = GetParam();
    const long a1 = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    const long a2 = periode(albers, lager, tag(2026, 3, 3, 8), tag(2026, 3, 3, 12), 20, 35);
    const long b1 = periode(berger, aufbau, tag(2026, 3, 4, 8), tag(2026, 3, 4, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QString::fromUtf8(fall.filter)));
    // A period on Lager, which another workstation renames meanwhile: refused, and given up.
    ASSERT_NO_FATAL_FAILURE(neuePeriode(QStringLiteral("Albers"), QStringLiteral("Lager")));
    tippen(w->Text1, QStringLiteral("13:00"));
    andererArbeitsplatz(QStringLiteral("UPDATE Projekte SET Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
    dialoge->meldungBeantworten(Knopf::ok, kProjektUmbenannt);
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    klick(w->Command7);
    ASSERT_FALSE(w->Frame2->isVisible());

    // The table and the filter agree.
    EXPECT_EQ(ctl::kurztextAus(w->Combo5->currentText()), QString::fromUtf8(fall.filterDanach));
    QStringList zeilen;
    for (int r = 2; r < w->Grid1->zeilen() - 1; ++r) zeilen << w->Grid1->text(r, 1) + QLatin1Char('|') + w->Grid1->text(r, 3);
    EXPECT_EQ(zeilen, fall.zeilen);

    // A cost rate of 30 from the heading over them.
    zelleKlicken(w->Grid1, 0, 8);
    ASSERT_TRUE(w->Frame4->isVisible());
    tippen(w->Text6, QStringLiteral("30"));
    klick(w->Command11);
    EXPECT_FALSE(w->Frame4->isVisible());
    QStringList kosten;
    for (long id : {a1, a2, b1}) kosten << wert(QStringLiteral("SELECT Kosten FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText();
    EXPECT_EQ(kosten, fall.kosten);

    // The proof prints the same rows.
    Druckerwahl wahl;
    dialoge->druckerBeantworten(wahl);
    w->NachweisDrucken->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(tage(), fall.tage) << papier.protokoll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Filter, NachAbgelehnterPeriode,
    ::testing::Values(Satzfall{"ein anderes Projekt umbenannt", "Aufbau", "Aufbau", {"Aufbau|02.03.2026"}, {"30", "20", "20"},
                               {"02.03.2026", "02.03.2026"}},
                      // The filtered project itself is gone under its name: the filter shows all again, and so does the table.
                      Satzfall{"das gefilterte Projekt umbenannt", "Lager", "", {"Aufbau|02.03.2026", "Tour|03.03.2026"},
                               {"30", "30", "20"}, {"02.03.2026", "02.03.2026", "03.03.2026", "03.03.2026"}}),
    testumgebung::NachName{});

// --- printing or a project frame during a change ---------------------------------------------

struct Zwischenschritt {
    const char* name;
    std::function<void(StundenHalten&, calendar::Stundenerfassung*)> schritt;
};
void PrintTo(const Zwischenschritt& f, std::ostream* os) { *os << f.name; }

class WährendEinerÄnderung : public StundenHaltenMitDruck, public ::testing::WithParamInterface<Zwischenschritt> {
public:
    void drucken()
    {
        dialoge->druckerBeantworten(Druckerwahl{});
        w->NachweisDrucken->trigger();
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1u);
    }
    void projektNeu(bool speichern)
    {
        w->ProjektNeu->trigger();
        warten();
        ASSERT_TRUE(w->Frame5->isVisible());
        if (speichern) {
            tippen(w->Text7, QStringLiteral("Tour"));
            klick(w->Command13);
        } else {
            klick(w->Command12);
        }
        EXPECT_FALSE(w->Frame5->isVisible());
    }
};

TEST_P(WährendEinerÄnderung, BleibenTabelleUndMenüsGesperrt)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->IDNr->text(), QString::number(id));
    neuTippen(w->Text2, QStringLiteral("13:30"));
    GetParam().schritt(*this, w);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_FALSE(w->Grid1->isEnabled());
    EXPECT_FALSE(w->Frame3->isEnabled());
    EXPECT_FALSE(w->Datei->menuAction()->isEnabled());
    EXPECT_FALSE(w->Stunden->menuAction()->isEnabled());
    // The change typed is saved as typed, and the window is free again.
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT bis FROM Stunden WHERE ID = ?"), {Wert(id)}).alsDatumZeit(),
              QDateTime(QDate(2026, 3, 2), QTime(13, 30)));
    EXPECT_TRUE(w->Grid1->isEnabled());
    EXPECT_TRUE(w->Frame3->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, WährendEinerÄnderung,
    ::testing::Values(Zwischenschritt{"Nachweis gedruckt", [](StundenHalten& t, auto*) { static_cast<WährendEinerÄnderung&>(t).drucken(); }},
                      Zwischenschritt{"Projekt neu abgebrochen",
                                      [](StundenHalten& t, auto*) { static_cast<WährendEinerÄnderung&>(t).projektNeu(false); }},
                      Zwischenschritt{"Projekt neu gespeichert",
                                      [](StundenHalten& t, auto*) { static_cast<WährendEinerÄnderung&>(t).projektNeu(true); }}),
    testumgebung::NachName{});

} // namespace
