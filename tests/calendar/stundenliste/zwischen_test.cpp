// The working-hours window between workstations and after its ways out:
// badges after a period given up, each write with another workstation
// changing its target right before it, the rename lock given back, and no
// rate taken as 0.
#include "stundenliste.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Title expected on the refusal boxes. The tests compare it with the last message shown, so a box
// with the right text under another title still fails.
const QString kWächter = QStringLiteral("Der Eingabewächter");
const QString kKeinMitarbeiter = QStringLiteral("Kein Mitarbeiter angegeben!");
const QString kProjektFehlt = QStringLiteral("Das Projekt ist nicht mehr vorhanden.");
// A live project under another name than the list shows: renamed elsewhere, or
// removed there and its row taken by another project. The two look alike.
const QString kProjektUmbenannt =
    QStringLiteral("Das Projekt wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.");
// Deleting from the frame shows this text bare. Opening a vanished period from the table, or
// saving it, shows it with "\n 3021" appended, and the tests add that suffix where they need it.
const QString kEintragFehlt = QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!");

// Shared ground for the tests below. It turns rows of Stunden into plain strings, so that one
// comparison covers person, project, times, rates and the removed mark together.
class StundenZwischen : public stundentest::StundenlisteZuZweit {
protected:
    // Every period: person|project|von|bis|Kosten|Preis|gelöscht, by ID.
    QStringList perioden()
    {
        QStringList z;
        // There is no filter on gelöscht, so a period merely marked as removed still appears,
        // ending in "weg", while a deleted one is missing. The order by ID keeps positions stable:
        // a period added later comes last, which the checks by index rely on.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT PersonalID, ProjektNr, von, bis, Kosten, Preis, gelöscht FROM Stunden ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString form = QStringLiteral("dd.MM.yyyy hh:mm");
            // An open period has a null end and prints "-", as in "Berger|Lager|03.03.2026
            // 07:00|-|20|35|da". A null start is treated the same way.
            z << QStringList{name(rs.feld(0).alsGanzzahl()), name(rs.feld(1).alsGanzzahl()),
                             rs.feld(2).istNull() ? QStringLiteral("-") : rs.feld(2).alsDatumZeit().toString(form),
                             rs.feld(3).istNull() ? QStringLiteral("-") : rs.feld(3).alsDatumZeit().toString(form),
                             rs.feld(4).alsText(), rs.feld(5).alsText(), rs.feld(6).alsBool() ? QStringLiteral("weg") : QStringLiteral("da")}
                     .join(QLatin1Char('|'));
        }
        return z;
    }
    // Labels go by ID and not by what the tables say now. Lager's row still reads "Lager" after
    // another workstation renamed it "Tour", and Albers's periods keep his name after his address
    // is gone. An ID without a label prints as its number, so a period without a project shows
    // "0".
    QString name(long long id) const
    {
        if (id == berger) return QStringLiteral("Berger");
        if (id == albers) return QStringLiteral("Albers");
        if (id == aufbau) return QStringLiteral("Aufbau");
        if (id == lager) return QStringLiteral("Lager");
        return QString::number(id);
    }
    // The lock column as text: "0" when the project is free, otherwise the name of the workstation
    // holding it.
    QString sperre(long projekt) { return wert(QStringLiteral("SELECT gesperrt FROM Projekte WHERE ID = ?"), {Wert(projekt)}).alsText(); }
};

// --- badges ------------------------------------------------------------------------------------

struct Ausweisfall {
    const char* name;
    // What happened in the window before the badge: nothing, a period opened from the table and
    // given up, or a clock-out begun by badge and given up. The last two load one of Berger's
    // periods into the frame first, so leftovers of it could show up in the next entry.
    enum Vorher { nichts, änderungAbgebrochen, ausstempelnAbgebrochen } vorher;
    bool bekannt;  // Albers's badge; else one that no staff entry has
};
// googletest finds this overload by argument lookup and prints the case's name in its messages;
// without it the struct would be dumped as raw bytes. The other parameter structs below have one
// for the same reason.
void PrintTo(const Ausweisfall& f, std::ostream* os) { *os << f.name; }

class Ausweise : public StundenZwischen, public ::testing::WithParamInterface<Ausweisfall> {};

// Berger has a finished and an open period. Whatever was given up before, the next badge must
// start a blank entry of its own and leave both of his rows as they were.
TEST_P(Ausweise, BerührenKeinePeriodeEinesAnderen)
{
    const Ausweisfall& fall = GetParam();
    periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    // The empty Wert leaves the end null. This open period is what Berger's badge takes up for
    // clocking out.
    periode(berger, lager, tag(2026, 3, 3, 7), Wert(), 20, 35);
    const QStringList vorher = perioden();
    // A failed ASSERT inside a helper only leaves the helper. The wrapper ends the test as well,
    // so nothing below runs against a window that did not open.
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    if (fall.vorher == Ausweisfall::änderungAbgebrochen) {
        zelleKlicken(w->Grid1, 2, 2);
        // Command3 deletes the period in the frame, so its being enabled shows that a stored
        // period is loaded. Command7 then gives that period up.
        ASSERT_TRUE(w->Command3->isEnabled());
        klick(w->Command7);
    } else if (fall.vorher == Ausweisfall::ausstempelnAbgebrochen) {
        scannen(berger);
        // "-1" marks the frame as working on a stored period, here Berger's open one. The badge
        // scanned further down has to bring it back to "0".
        ASSERT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
        klick(w->Command7);
    }
    // The frame is closed in each of the three starting situations, so when it is visible after
    // the next scan, that scan opened it.
    ASSERT_FALSE(w->Frame2->isVisible());

    scannen(fall.bekannt ? albers : 4711);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Arbeitszeiteingabe"));
    // From here to the empty Text5 the checks look for remains of the period given up: no deletion
    // offered, no change flag, no ID, no end time and no text.
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("0"));
    EXPECT_EQ(w->IDNr->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Text5->text(), QString());
    if (fall.bekannt) {
        EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Albers"));
        EXPECT_FALSE(w->Text1->text().isEmpty());
        // The known badge has filled in person and start, so OK stores at once without a question.
        klick(w->Command4);
        EXPECT_FALSE(w->Frame2->isVisible());
        const QStringList danach = perioden();
        // The size is asserted before danach[2] is read, because an index past the end of the list
        // would abort the whole run instead of failing this test.
        ASSERT_EQ(danach.size(), 3);
        EXPECT_EQ(danach.mid(0, 2), vorher);
        // No project was chosen, so ProjektNr is 0 and the row begins "Albers|0|". The rest
        // depends on the time of the run and is not compared.
        EXPECT_TRUE(danach[2].startsWith(QStringLiteral("Albers|0|"))) << danach[2].toStdString();
    } else {
        // Index -1 is Qt's "nothing selected". An unknown badge must not leave a person standing
        // in the list from before.
        EXPECT_EQ(w->Combo3->currentIndex(), -1);
        EXPECT_EQ(w->Text1->text(), QString());
        EXPECT_EQ(w->Text3->text(), QString());
        EXPECT_EQ(w->Text4->text(), QString());
        // OK asks for a person and stores nothing.
        dialoge->meldungBeantworten(Knopf::ok, kKeinMitarbeiter);
        klick(w->Command4);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(w->Frame2->isVisible());
        EXPECT_EQ(perioden(), vorher);
        // Given up, a later unknown badge takes up nothing either.
        klick(w->Command7);
        scannen(4711);
        EXPECT_FALSE(w->Command3->isEnabled());
        EXPECT_EQ(w->Combo3->currentIndex(), -1);
        EXPECT_EQ(w->IDNr->text(), QString());
    }
    // Spelled out in full for both branches: the "-" in the second row shows that Berger's open
    // period was not closed by someone else's badge.
    EXPECT_EQ(perioden().mid(0, 2), (QStringList{"Berger|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da",
                                                 "Berger|Lager|03.03.2026 07:00|-|20|35|da"}));
}

// An unknown badge is tried after each of the three starting situations, a known one after a fresh
// start and after a clock-out given up. googletest requires the names produced by the last
// argument to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Fälle, Ausweise,
                         ::testing::Values(Ausweisfall{"bekannt", Ausweisfall::nichts, true},
                                           Ausweisfall{"unbekannt", Ausweisfall::nichts, false},
                                           Ausweisfall{"unbekannt nach abgebrochener Änderung", Ausweisfall::änderungAbgebrochen, false},
                                           Ausweisfall{"unbekannt nach abgebrochenem Ausstempeln", Ausweisfall::ausstempelnAbgebrochen, false},
                                           Ausweisfall{"bekannt nach abgebrochenem Ausstempeln", Ausweisfall::ausstempelnAbgebrochen, true}),
                         testumgebung::NachName{});

// --- a period saved while another workstation changes its target ------------------------------

struct Periodenfall {
    const char* name;
    bool ändern;  // the period opened from the table; else a new one by Ctrl+N
    // Run by the other workstation in the middle of the save. It gets the ID of the stored period
    // and that of Lager, and each case uses the one it needs.
    std::function<void(long periode, long lager)> schritt;
    const char* meldung;
    // Complete list, compared as a whole, so an additional row fails as much as a changed one.
    // Since perioden() labels by ID, "Albers" appears here even where his address was deleted,
    // renamed or replaced.
    QStringList danach;  // the periods afterwards, what the other workstation left
};
void PrintTo(const Periodenfall& f, std::ostream* os) { *os << f.name; }

class PeriodeSpeichern : public StundenZwischen, public ::testing::WithParamInterface<Periodenfall> {};

// Uses the database that core::zustand() holds at the moment of the call, so the same helper
// serves inside a Dazwischen step and directly in a test.
void ausführen(const QString& sql, const QList<Wert>& werte = {}) { core::zustand().Datenbank.ausführen(sql, werte); }

// The user has chosen Lager and presses OK. Just before the write the project, the period or the
// person changes elsewhere. The window must refuse with the matching reason, write nothing and
// keep the frame open.
TEST_P(PeriodeSpeichern, SchreibtNichtsAufEinVeraltetesZiel)
{
    const Periodenfall& fall = GetParam();
    // Stored in the cases for a new period too, where it serves as the bystander that has to come
    // out unchanged.
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    if (fall.ändern) {
        zelleKlicken(w->Grid1, 2, 2);
        // Makes sure the click hit the period whose ID the interfering step receives; otherwise
        // the step would alter a different row from the one in the frame.
        ASSERT_EQ(w->IDNr->text(), QString::number(id));
    } else {
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        warten();
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, QStringLiteral("Albers")));
        w->Text1->setText(QStringLiteral("13:00"));
        w->Text2->setText(QStringLiteral("17:00"));
    }
    // The stored period is on Aufbau and the frame now says Lager. A write that slipped through
    // would therefore leave a row on Lager, which the count further down looks for.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Lager")));
    // Must be set up before the click, since it waits for the save to happen. The lambda captures
    // by reference; fall and id are declared earlier and so outlive it.
    testumgebung::Dazwischen dazwischen(*platz2, [&] { fall.schritt(id, lager); });
    // The answer is registered ahead of the click because the box comes up while the click is
    // still being handled.
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    klick(w->Command4);
    // Shows that the interference took place. Without it, a refusal for some unrelated reason
    // could pass as the one tested.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Nothing written by this workstation: what the other left stands.
    EXPECT_EQ(perioden(), fall.danach);
    // Counts rows marked as removed as well, so a period written to Lager cannot hide behind the
    // mark.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ProjektNr = ?"), {Wert(lager)}).alsInt(), 0);
    EXPECT_TRUE(w->Frame2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Spoiler, PeriodeSpeichern,
    ::testing::Values(
        Periodenfall{"neu, Projekt entfernt", false,
                     [](long, long lager) {
                         ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
                     },
                     "Das Projekt ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"neu, Projekt entfernt und von Tour übernommen", false,
                     [](long, long lager) {
                         // Two steps on one row: removed first, then live again under another
                         // name. Lager's ID finds a live project afterwards, so looking it up by
                         // ID alone would book the hours on Tour; only the name differs from what
                         // the list shows.
                         ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
                         ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = false, Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
                     },
                     "Das Projekt wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"Änderung, Projekt entfernt und von Tour übernommen", true,
                     [](long, long lager) {
                         // The same takeover for an existing period: it must stay on Aufbau and
                         // not be moved to the project now sitting in Lager's row.
                         ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
                         ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = false, Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
                     },
                     "Das Projekt wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        // The project chosen here was stored there too, as another one.
        Periodenfall{"Änderung, Projekt nebenher geändert", true,
                     [](long periode, long) { ausführen(QStringLiteral("UPDATE Stunden SET ProjektNr = 0 WHERE ID = ?"), {Wert(periode)}); },
                     "Dieser Eintrag wurde inzwischen an einem anderen Arbeitsplatz geändert!",
                     {"Albers|0|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"Änderung, Periode gelöscht", true,
                     [](long periode, long) { ausführen(QStringLiteral("DELETE FROM Stunden WHERE ID = ?"), {Wert(periode)}); },
                     "Dieser Eintrag ist nicht mehr vorhanden!\n 3021", {}},
        // The person's address deleted at the other workstation: no hours for nobody.
        Periodenfall{"neu, Person gelöscht", false,
                     [](long, long) { ausführen(QStringLiteral("DELETE FROM Adressen WHERE Suchname = 'Albers'")); },
                     "Der Mitarbeiter ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"Änderung, Person gelöscht", true,
                     [](long, long) { ausführen(QStringLiteral("DELETE FROM Adressen WHERE Suchname = 'Albers'")); },
                     "Der Mitarbeiter ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        // Renamed, or deleted and its id given to a new address: not the person shown.
        Periodenfall{"neu, Person umbenannt", false,
                     [](long, long) { ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Alberts' WHERE Suchname = 'Albers'")); },
                     "Der Mitarbeiter ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"Änderung, Person umbenannt", true,
                     [](long, long) { ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Alberts' WHERE Suchname = 'Albers'")); },
                     "Der Mitarbeiter ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"neu, Person gelöscht und Nummer neu vergeben", false,
                     [](long, long) {
                         // The ID has to be read before the DELETE, as it is looked up by the name
                         // that the DELETE removes.
                         const Wert id = core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE Suchname = 'Albers'"));
                         ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {id});
                         // Conrad gets Albers's old ID and is marked as staff. The person's ID
                         // therefore exists again, and only the name tells that it is no longer
                         // the person shown in the frame.
                         ausführen(QStringLiteral("INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Conrad', True, '0')"), {id});
                     },
                     "Der Mitarbeiter ist nicht mehr vorhanden.", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|da"}},
        Periodenfall{"Änderung, Periode mit ihrem Projekt entfernt", true,
                     [](long periode, long) {
                         // The row still exists and is only marked, yet the refusal is the same as
                         // after an outright DELETE. The expected list keeps the row, ending in
                         // "weg".
                         ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = true WHERE ID = ?"), {Wert(periode)});
                     },
                     "Dieser Eintrag ist nicht mehr vorhanden!\n 3021", {"Albers|Aufbau|02.03.2026 08:00|02.03.2026 12:00|20|35|weg"}}),
    testumgebung::NachName{});

// A new period on Lager (or Albers's period on Lager changed), whose project another workstation
// removes, or renames "Tour", right before OK:
// the refusal says which, and the frame's list shows the projects as they stand, a renamed one
// chosen under its name now. The next OK books the period on what the list then shows: on Tour;
// after the removal, on Aufbau chosen anew.
struct Projektweg {
    const char* name;
    const char* dort;          // Lager's id bound
    // Points at one of the message constants at the top; the test reads the text through it when
    // it runs.
    const QString* meldung;
    const char* gewählt;       // the frame's project after the refusal ("": none)
    QStringList liste;         // the frame's projects then
    const char* neuGewählt;    // chosen before the next OK (nullptr: none)
    // The expectation is about the ID and not the name: after the rename the period shows "Tour"
    // but is stored under Lager's unchanged ID.
    bool aufLager;             // the period booked on Lager's row
    // The default lets the cases for a new period leave this out.
    bool ändern = false;       // Albers's period on Lager opened from the table; else a new one
};
void PrintTo(const Projektweg& f, std::ostream* os) { *os << f.name; }

class NachProjektablehnung : public StundenZwischen, public ::testing::WithParamInterface<Projektweg> {};

// Two OKs in a row. The first is refused because the project changed and must refresh the frame's
// list; the second must go through on the basis of that refreshed list.
TEST_P(NachProjektablehnung, BuchtAufDasGezeigteProjekt)
{
    const Projektweg& fall = GetParam();
    if (fall.ändern) periode(albers, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    if (fall.ändern) {
        zelleKlicken(w->Grid1, 2, 2);
        ASSERT_EQ(ctl::kurztextAus(w->Combo2->currentText()).trimmed(), QStringLiteral("Lager"));
        // An edit to the text, so that the save in this case carries a change besides the project.
        w->Text5->setText(QStringLiteral("Regale"));
    } else {
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        warten();
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, QStringLiteral("Albers")));
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Lager")));
        w->Text1->setText(QStringLiteral("08:00"));
    }
    // Done before the click and not in the middle of the save: the change is already stored when
    // OK is pressed, while the frame still shows the old list.
    andererArbeitsplatz(QString::fromUtf8(fall.dort), {Wert(lager)});
    dialoge->meldungBeantworten(Knopf::ok, *fall.meldung);
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()).trimmed(), QString::fromUtf8(fall.gewählt));
    // Reads the list item by item. After the removal only "Aufbau" may be left; after the rename
    // it is "Aufbau" and "Tour", with no "Lager" beside them.
    QStringList namen;
    for (int i = 0; i < w->Combo2->count(); ++i) namen << ctl::kurztextAus(w->Combo2->itemText(i)).trimmed();
    EXPECT_EQ(namen, fall.liste);
    if (fall.neuGewählt) ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QString::fromUtf8(fall.neuGewählt)));
    // No answer is registered for this second click, as it is expected to store without any
    // message.
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    // Albers has just one period in this test, either the new one or the one changed, so the query
    // by person is unambiguous.
    EXPECT_EQ(wert(QStringLiteral("SELECT ProjektNr FROM Stunden WHERE PersonalID = ?"), {Wert(albers)}).alsGanzzahl(),
              fall.aufLager ? lager : aufbau);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, NachProjektablehnung,
    ::testing::Values(Projektweg{"entfernt", "UPDATE Projekte SET gelöscht = true WHERE ID = ?", &kProjektFehlt, "", {"Aufbau"},
                                 "Aufbau", false},
                      Projektweg{"umbenannt", "UPDATE Projekte SET Projektname = 'Tour' WHERE ID = ?", &kProjektUmbenannt, "Tour",
                                 {"Aufbau", "Tour"}, nullptr, true},
                      Projektweg{"Aenderung umbenannt", "UPDATE Projekte SET Projektname = 'Tour' WHERE ID = ?", &kProjektUmbenannt,
                                 "Tour", {"Aufbau", "Tour"}, nullptr, true, true}),
    testumgebung::NachName{});

// Deleted outright, or removed with its project (the withdrawal window marks
// a finished project's periods so): nothing of it is deleted from here.
struct Löschfall {
    const char* name;
    const char* schritt;  // run by the other workstation, on the period's ID
    // 0 after the DELETE. 1 after the mark, because the count does not look at gelöscht: the
    // deletion from this window must not take away a row that was marked elsewhere.
    int übrig;            // rows of the period afterwards
};
void PrintTo(const Löschfall& f, std::ostream* os) { *os << f.name; }

class PeriodeLöschen : public StundenZwischen, public ::testing::WithParamInterface<Löschfall> {};

TEST_P(PeriodeLöschen, EineInzwischenEntfernteWirdGesagt)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    // A bystander on the same project. It has to survive, whichever way the other period
    // disappears.
    const long andere = periode(berger, aufbau, tag(2026, 3, 3, 8), tag(2026, 3, 3, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->IDNr->text(), QString::number(id));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { ausführen(QString::fromUtf8(GetParam().schritt), {Wert(id)}); });
    // Two boxes from one click: the question is answered with yes, and then the user is told that
    // the period is already gone.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Eintrag löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, kEintragFehlt);
    klick(w->Command3);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ID = ?"), {Wert(id)}).alsInt(), GetParam().übrig);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ID = ?"), {Wert(andere)}).alsInt(), 1);
    EXPECT_EQ(zeilen().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, PeriodeLöschen,
                         ::testing::Values(Löschfall{"gelöscht", "DELETE FROM Stunden WHERE ID = ?", 0},
                                           Löschfall{"mit dem Projekt entfernt", "UPDATE Stunden SET gelöscht = true WHERE ID = ?", 1}),
                         testumgebung::NachName{});

// The way back from the main menu before the write: the period opened is
// the one saved and deleted.
TEST_F(StundenZwischen, NachDemUmwegÜberDasMenüSpeichernUndLöschen)
{
    const long id = periode(albers, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    umwegÜberDasMenü();
    ASSERT_TRUE(w->Frame2->isVisible());
    neuTippen(w->Text2, QStringLiteral("13:30"));
    klick(w->Command4);
    // Only the end has moved, from 12:00 to 13:30, and there is still a single row: the detour
    // turned the save neither into a new period nor into an empty one.
    EXPECT_EQ(perioden(), QStringList{QStringLiteral("Albers|Aufbau|02.03.2026 08:00|02.03.2026 13:30|20|35|da")});
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->IDNr->text(), QString::number(id));
    umwegÜberDasMenü();
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Eintrag löschen?"));
    klick(w->Command3);
    // perioden() lists marked rows too, so an empty list means the row was really deleted and not
    // just marked as removed.
    EXPECT_EQ(perioden(), QStringList());
}

// --- rates: no number taken as 0, and the project of the filter held --------------------------

TEST_F(StundenZwischen, EinSatzDerKeineZahlIstWirdNichtGespeichert)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    struct Fall {
        const char* kosten;
        const char* preis;
        // A pointer to member, because the table names a field of the window and not one
        // particular widget. It is applied to w below, to check that the cursor was put into the
        // field with the bad number.
        QLineEdit* calendar::Stundenerfassung::*feld;  // nullptr: stored
        const char* gespeichert;
    };
    // Each refused row has one bad rate and one good one, so the focus tells which was objected
    // to. The last row shows that an empty rate is accepted and stored as 0, while "24,50" becomes
    // 24.5. It has to stay last: the refused rows expect the table to be empty.
    const Fall fälle[] = {
        {"abc", "45,00", &calendar::Stundenerfassung::Text3, nullptr},
        {"24,50", "x4", &calendar::Stundenerfassung::Text4, nullptr},
        {"24,50", "", nullptr, "Albers|Aufbau|21.12.2026 07:30|21.12.2026 16:00|24.5|0|da"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.kosten + std::string("/") + fall.preis);
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        warten();
        // "Neu" starts empty, also after a refused entry given up.
        EXPECT_EQ(w->Text3->text(), QString());
        EXPECT_EQ(w->Text4->text(), QString());
        EXPECT_EQ(w->Combo3->currentIndex(), -1);
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, QStringLiteral("Albers")));
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Aufbau")));
        // Both dates are fixed, which lets the stored row be compared in full, independent of the
        // day of the run.
        w->Datumin1->setzeDatum(QDate(2026, 12, 21));
        w->Datumin2->setzeDatum(QDate(2026, 12, 21));
        tippen(w->Text1, QStringLiteral("07:30"));
        tippen(w->Text2, QStringLiteral("16:00"));
        tippen(w->Text3, QString::fromUtf8(fall.kosten));
        tippen(w->Text4, QString::fromUtf8(fall.preis));
        if (fall.feld) {
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Bitte den Betrag als Zahl eingeben!"));
            klick(w->Command4);
            ASSERT_TRUE(dialoge.prüfen());
            EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
            EXPECT_EQ(QApplication::focusWidget(), w->*(fall.feld));
            EXPECT_TRUE(w->Frame2->isVisible());
            EXPECT_EQ(perioden(), QStringList());
            // Gives up the refused entry, so that the next round's checks for empty fields also
            // cover what was left in them.
            klick(w->Command7);
        } else {
            klick(w->Command4);
            EXPECT_EQ(perioden(), QStringList{QString::fromUtf8(fall.gespeichert)});
        }
    }
}

// The rate form was opened for Albers on Lager. By the time OK is pressed, Lager's ID belongs to
// Tour, and the typed rate must not reach the new period there.
TEST_F(StundenZwischen, StundensatzFürEinInzwischenÜbernommenesProjekt)
{
    periode(albers, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    // Clicking this cell opens Frame4, where the new rate is typed; the person and the project
    // chosen just before are the filter it applies to.
    zelleKlicken(w->Grid1, 0, 8);
    ASSERT_TRUE(w->Frame4->isVisible());
    tippen(w->Text6, QStringLiteral("30"));
    // Meanwhile Lager is removed with its periods, Tour takes its row and Albers works on it.
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ID = ?"), {Wert(lager)});
        // Has to come before the INSERT. Both go by the same ProjektNr, so in the other order the
        // new period would be marked as removed too.
        ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = true WHERE ProjektNr = ?"), {Wert(lager)});
        ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = false, Projektname = 'Tour' WHERE ID = ?"), {Wert(lager)});
        ausführen(QStringLiteral("INSERT INTO Stunden (ProjektNr, von, bis, PersonalID, gelöscht, Kosten, Preis) VALUES (?, ?, ?, ?, false, 18, 30)"),
                  {Wert(lager), tag(2026, 3, 9, 8), tag(2026, 3, 9, 9), Wert(albers)});
    });
    // Although the row is live again as Tour, the rate form says that the project is gone; it does
    // not use the "umbenannt" text that saving a period gives.
    dialoge->meldungBeantworten(Knopf::ok, kProjektFehlt);
    klick(w->Command11);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame4->isVisible());
    // Both rows keep their own rates, and only the older one is marked. The second reads "Lager"
    // because the label follows the ID, which is now Tour's.
    EXPECT_EQ(perioden(), (QStringList{"Albers|Lager|02.03.2026 08:00|02.03.2026 12:00|20|35|weg",
                                       "Albers|Lager|09.03.2026 08:00|09.03.2026 09:00|18|30|da"}));
}

// --- the rename lock on every way out ---------------------------------------------------------

TEST_F(StundenZwischen, DieUmbenennenSperreGehtAufJedemWegZurück)
{
    struct Fall {
        const char* name;
        std::function<void()> weg;
        const char* sperreAufbau;  // what Aufbau holds afterwards
    };
    // The value the lock holds while this window has the rename frame open.
    const QString platz = core::zustand().Arbeitsplatzname;
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    const Fall fälle[] = {
        {"Abbrechen", [&] { klick(w->Command12); }, "0"},
        {"OK", [&] { klick(w->Command13); }, "0"},
        {"Projekt Neu und OK",
         [&] {
             // Switches from renaming to "Neu" without closing the frame. The OK then concerns
             // Tour, but Aufbau's lock, taken earlier, has to be released as well. Aufbau must
             // also keep its name, since the next round selects it by that name.
             w->ProjektNeu->trigger();
             warten();
             neuTippen(w->Text7, QStringLiteral("Tour"));
             klick(w->Command13);
         },
         "0"},
        {"Umbenennen noch einmal und Abbrechen",
         [&] {
             // Asking again while the frame is open meets a lock that this workstation holds
             // itself. It must not be refused, and one cancel is enough to release it.
             w->ProjektUmbenennen->trigger();
             warten();
             EXPECT_TRUE(w->Frame5->isVisible());
             EXPECT_EQ(sperre(aufbau), platz);
             klick(w->Command12);
         },
         "0"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Aufbau")));
        w->ProjektUmbenennen->trigger();
        warten();
        ASSERT_TRUE(w->Frame5->isVisible());
        // Without proof that the lock was taken, finding "0" afterwards would say nothing about
        // its release.
        ASSERT_EQ(sperre(aufbau), platz);
        fall.weg();
        EXPECT_EQ(sperre(aufbau), QString::fromUtf8(fall.sperreAufbau));
        EXPECT_FALSE(w->Frame5->isVisible());
    }
    // Closing the window with the frame open gives it back too.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    w->ProjektUmbenennen->trigger();
    warten();
    ASSERT_EQ(sperre(lager), platz);
    // Only the database is read after this; w is not used again once the window is unloaded.
    w->entladen();
    warten();
    EXPECT_EQ(sperre(lager), QStringLiteral("0"));
    // Tour comes from the one round that created it. Exactly one row shows that the later rounds
    // and the closing did not store it again.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Projekte WHERE Projektname = 'Tour'")).alsInt(), 1);
}

// --- a project renamed or removed while another workstation changes it ------------------------

struct Projektfall {
    const char* name;
    bool entfernen;  // "&Entfernen"; else "&Umbenennen" to "Lager Süd"
    // SQL run by the other workstation, with Lager's ID bound to its one placeholder.
    const char* schritt;
    const char* danach;  // name|live or removed|lock of Lager's row
};
void PrintTo(const Projektfall& f, std::ostream* os) { *os << f.name; }

class ProjektZwischen : public StundenZwischen, public ::testing::WithParamInterface<Projektfall> {};

// Renaming and removing both go to a row that has just changed hands or been locked elsewhere. In
// all four cases the user is told that the project is gone, and the row stays as the other
// workstation left it.
TEST_P(ProjektZwischen, TrifftNurDasGezeigteProjekt)
{
    const Projektfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    if (!fall.entfernen) {
        w->ProjektUmbenennen->trigger();
        warten();
        ASSERT_TRUE(w->Frame5->isVisible());
        neuTippen(w->Text7, QStringLiteral("Lager Süd"));
    }
    testumgebung::Dazwischen dazwischen(*platz2, [&] { ausführen(QString::fromUtf8(fall.schritt), {Wert(lager)}); });
    // Removing asks first, so its answer is registered ahead of the refusal; renaming goes
    // straight to the refusal.
    if (fall.entfernen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Projekt Lager Wirklich endgültig löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, kProjektFehlt);
    if (fall.entfernen) {
        w->ProjektEntfernen->trigger();
        warten();
    } else {
        klick(w->Command13);
    }
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame5->isVisible());
    // Read by ID, since the name may have changed. None of the steps deletes the row, so there is
    // a record to read without checking for the end.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Projektname, gelöscht, gesperrt FROM Projekte WHERE ID = ?"), {Wert(lager)});
    EXPECT_EQ(QStringList({rs.feld(0).alsText(), rs.feld(1).alsBool() ? QStringLiteral("entfernt") : QStringLiteral("da"), rs.feld(2).alsText()})
                  .join(QLatin1Char('|')),
              QString::fromUtf8(fall.danach));
}

// The first three steps set the lock to '0' themselves, and it must still be so afterwards. In the
// last one the lock belongs to LAGER2 and must be neither overwritten nor released.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, ProjektZwischen,
    ::testing::Values(
        Projektfall{"Umbenennen, entfernt", false, "UPDATE Projekte SET gelöscht = true, gesperrt = '0' WHERE ID = ?", "Lager|entfernt|0"},
        Projektfall{"Umbenennen, entfernt und von Tour übernommen", false,
                    "UPDATE Projekte SET Projektname = 'Tour', gelöscht = false, gesperrt = '0' WHERE ID = ?", "Tour|da|0"},
        Projektfall{"Entfernen, entfernt und von Tour übernommen", true,
                    "UPDATE Projekte SET Projektname = 'Tour', gelöscht = false, gesperrt = '0' WHERE ID = ?", "Tour|da|0"},
        Projektfall{"Entfernen, von Lager 2 gesperrt", true, "UPDATE Projekte SET gesperrt = 'LAGER2' WHERE ID = ?", "Lager|da|LAGER2"}),
    testumgebung::NachName{});

// --- a period of the table clicked while the frame holds another one ---------------------------


struct Rahmenfall {
    const char* name;
    bool ausstempeln;  // Albers's badge for his open period; else "&Neu" for Albers on "Lager"
};
void PrintTo(const Rahmenfall& f, std::ostream* os) { *os << f.name; }

class GeklickteEntfernt : public StundenZwischen, public ::testing::WithParamInterface<Rahmenfall> {};

// The frame waits with Albers's clock-out (or a new period of his); the user clicks Berger's
// period of 2 March in the table, which another workstation has deleted meanwhile: that is
// told, and the frame keeps what it held, so that its OK stores what it shows.
TEST_P(GeklickteEntfernt, DerRahmenBehältSeinePeriode)
{
    const bool ausstempeln = GetParam().ausstempeln;
    // Yesterday relative to the run, because clocking out ends the period on the current day.
    const QDate gestern = QDate::currentDate().addDays(-1);
    const long weg = periode(berger, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    // 0 stands for "no open period" in the other case, where offen is not used again.
    const long offen = ausstempeln ? periode(albers, aufbau, Wert(QDateTime(gestern, QTime(7, 0))), Wert(), 20, 35) : 0;
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    if (ausstempeln) {
        scannen(albers);
        ASSERT_EQ(w->IDNr->text(), QString::number(offen));
    } else {
        ASSERT_NO_FATAL_FAILURE(neuePeriode(QStringLiteral("Albers"), QStringLiteral("Lager")));
        neuTippen(w->Text1, QStringLiteral("08:00"));
        neuTippen(w->Text2, QStringLiteral("09:30"));
    }
    ASSERT_TRUE(w->Frame2->isVisible());
    // Column 0 carries the period's ID. This makes sure that the click on row 2 below meets
    // Berger's period and not another.
    ASSERT_EQ(w->Grid1->text(2, 0).trimmed(), QString::number(weg));
    // Deleted before the click, while the table on screen still lists the row.
    ausführen(QStringLiteral("DELETE FROM Stunden WHERE ID = ?"), {Wert(weg)});
    dialoge->meldungBeantworten(Knopf::ok, kEintragFehlt + QStringLiteral("\n 3021"));
    ASSERT_TRUE(testumgebung::sichtbarKlicken(w, w->Grid1, 2, 1)) << "the row is hidden";
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Albers"));
    EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()), ausstempeln ? QStringLiteral("Aufbau") : QStringLiteral("Lager"));
    // The real test of what the frame held: had the failed click changed its ID or its fields,
    // this OK would store something other than Albers's period.
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    const QStringList danach = perioden();
    // Berger's row is gone, so one row means that the clock-out updated the open period, or that
    // the new one was stored once.
    ASSERT_EQ(danach.size(), 1);
    if (ausstempeln) {
        // The end is compared up to its date only, as the time of day is that of the run.
        EXPECT_TRUE(danach[0].startsWith(QStringLiteral("Albers|Aufbau|") + gestern.toString(QStringLiteral("dd.MM.yyyy")) +
                                         QStringLiteral(" 07:00|") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))))
            << danach[0].toStdString();
    } else {
        EXPECT_TRUE(danach[0].startsWith(QStringLiteral("Albers|Lager|"))) << danach[0].toStdString();
        EXPECT_TRUE(danach[0].contains(QStringLiteral(" 08:00|"))) << danach[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, GeklickteEntfernt,
                         ::testing::Values(Rahmenfall{"beim Ausstempeln", true}, Rahmenfall{"bei einer neuen Periode", false}),
                         testumgebung::NachName{});

// Berger's period being changed ("Regale" typed), Albers's badge at the main menu: the frame
// becomes Albers's clock-out, its OK closes his open period only, Berger's period stays as
// stored, and the window is free again.
TEST_F(StundenZwischen, EinAusweisWährendEinerÄnderungStempeltNurSeinePeriodeAus)
{
    const QDate gestern = QDate::currentDate().addDays(-1);
    periode(berger, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    // Rates unlike Berger's 20 and 35, so that values carried over from his period would show in
    // the stored row.
    periode(albers, aufbau, Wert(QDateTime(gestern, QTime(7, 0))), Wert(), 25, 40);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    // The table is locked while a stored period is being changed. The badge has to get through
    // nevertheless, and the OK at the end must unlock the table.
    ASSERT_FALSE(w->Grid1->isEnabled());
    neuTippen(w->Text5, QStringLiteral("Regale"));
    scannen(albers);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Albers"));
    // The stored text of Albers's own period has replaced the "Regale" typed for Berger.
    EXPECT_EQ(w->Text5->text(), QStringLiteral("Halle"));
    EXPECT_FALSE(w->Command3->isEnabled());
    klick(w->Command4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->Grid1->isEnabled());
    const QStringList danach = perioden();
    ASSERT_EQ(danach.size(), 2);
    EXPECT_EQ(danach[0], QStringLiteral("Berger|Lager|02.03.2026 08:00|02.03.2026 12:00|20|35|da"));
    EXPECT_TRUE(danach[1].startsWith(QStringLiteral("Albers|Aufbau|") + gestern.toString(QStringLiteral("dd.MM.yyyy")) +
                                     QStringLiteral(" 07:00|") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))))
        << danach[1].toStdString();
    EXPECT_TRUE(danach[1].endsWith(QStringLiteral("|25|40|da"))) << danach[1].toStdString();
    // perioden() leaves the text out, so it is read separately: the unsaved "Regale" must not have
    // reached Berger's row.
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Stunden WHERE PersonalID = ?"), {Wert(berger)}).alsText(), QStringLiteral("Halle"));
}

} // namespace
