// Master orders and the time schedule while workstation PLATZ2 changes the
// same rows between the user's choice and the write: putting the order into a
// master order and detaching it, adding, changing and deleting a schedule
// entry, each against the row deleted, deleted and taken over by another
// record, changed, or the order gone or locked.
#include "gesamtauftrag.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

namespace auftragstest {
namespace {

const QString kGesamtWeg = QStringLiteral("Der Gesamtauftrag ist nicht mehr vorhanden.");
const QString kAuftragWeg = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.");
const QString kEintragWeg = QStringLiteral("Der Eintrag des Zeitplans ist nicht mehr vorhanden.\n 3021");
const QString kAuftragWegZeitplan = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.\n 3021");

// The rows PLATZ2 works on: the order shown, the master order (master-order
// cases) or the schedule entry (schedule cases), and another order.
struct Ziel {
    long auftrag = 0;
    long zeile = 0;
    long anderer = 0;
};
using Schritt = std::function<void(platform::db::Verbindung&, const Ziel&)>;

class ZweiterPlatz : public MitGesamtauftrag {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    Ziel ziel;

    void SetUp() override
    {
        MitGesamtauftrag::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        MitGesamtauftrag::TearDown();
    }
    std::unique_ptr<testumgebung::Dazwischen> dazwischen(const Schritt& schritt)
    {
        return std::make_unique<testumgebung::Dazwischen>(*platz2, [this, schritt] { schritt(db(), ziel); });
    }
    bool vorhanden(long n) { return !wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull(); }
};

void auftragLöschen(platform::db::Verbindung& v, const Ziel& z)
{
    v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET gelöscht = True WHERE AuftragNr = ?"), {z.auftrag});
    v.ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {z.auftrag});
}
void auftragSperren(platform::db::Verbindung& v, const Ziel& z)
{
    v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {z.auftrag});
}

// --- master orders --------------------------------------------------------------------

struct Gesamtfall {
    const char* name;
    bool lösen;           // detach ("aus Gesamtauftrag lösen"); else add by a double click in the list
    Schritt schritt;
    QString meldung;      // the refusal; empty: written
    bool drin;            // the order is in the master order "Tournee" afterwards
    bool rahmenOffen;     // the list frame stays open (add)
    QStringList liste;    // what the list shows then
};
void PrintTo(const Gesamtfall& fall, std::ostream* os) { *os << fall.name; }

class Gesamtzuordnung : public ZweiterPlatz, public ::testing::WithParamInterface<Gesamtfall> {};

TEST_P(Gesamtzuordnung, NurMitDemGezeigtenAuftragUndDemGelistetenGesamtauftrag)
{
    const Gesamtfall fall = GetParam();
    ziel.zeile = gesamtauftrag(QStringLiteral("Tournee"));
    ziel.auftrag = auftragIn(fall.lösen ? ziel.zeile : 0);
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(ziel.auftrag));
    std::unique_ptr<testumgebung::Dazwischen> spoiler;
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    if (fall.lösen) {
        spoiler = dazwischen(fall.schritt);
        f->Auftraglösen->trigger();
        warten();
    } else {
        klicken(f->Command20);
        ASSERT_TRUE(f->Frame8->isVisible());
        ASSERT_EQ(einträge(f->List4), QStringList{QStringLiteral("Tournee")});
        spoiler = dazwischen(fall.schritt);
        doppelklick(f->List4, 0);
    }
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u);
    if (!fall.meldung.isEmpty()) { EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter); }
    EXPECT_EQ(f->Frame8->isVisible(), fall.rahmenOffen);
    if (fall.rahmenOffen) { EXPECT_EQ(einträge(f->List4), fall.liste); }
    const QString drin = fall.drin ? QString::number(ziel.zeile) : QStringLiteral("0");
    if (vorhanden(ziel.auftrag)) { EXPECT_EQ(spalte(QStringLiteral("Gesamtauftrag"), ziel.auftrag), drin); }
    // The window shows the master order the row names, or none.
    if (fall.meldung.isEmpty()) { EXPECT_EQ(f->GesamtNr->text(), drin); }
}

void gesamtLöschen(platform::db::Verbindung& v, const Ziel& z)
{
    v.ausführen(QStringLiteral("UPDATE Gesamtaufträge SET gelöscht = True WHERE GesamtID = ?"), {z.zeile});
    v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET Gesamtauftrag = 0 WHERE Gesamtauftrag = ?"), {z.zeile});
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Gesamtzuordnung,
    ::testing::Values(
        Gesamtfall{"hinzufuegen Gesamtauftrag geloescht", false, gesamtLöschen, kGesamtWeg, false, true, {}},
        // PLATZ2 deleted it and its new master order took over the row.
        Gesamtfall{"hinzufuegen Gesamtauftrag geloescht und uebernommen", false,
                   [](platform::db::Verbindung& v, const Ziel& z) {
                       gesamtLöschen(v, z);
                       v.ausführen(QStringLiteral("UPDATE Gesamtaufträge SET Gesamtauftrag = 'Festival', gelöscht = False "
                                                  "WHERE GesamtID = ?"),
                                   {z.zeile});
                   },
                   kGesamtWeg, false, true, {QStringLiteral("Festival")}},
        Gesamtfall{"hinzufuegen Auftrag geloescht", false, auftragLöschen, kAuftragWeg, false, false, {}},
        Gesamtfall{"hinzufuegen Auftrag gesperrt", false, auftragSperren, kFremd, false, false, {}},
        // The order is out of the master order either way.
        Gesamtfall{"loesen Gesamtauftrag geloescht", true, gesamtLöschen, QString(), false, false, {}},
        Gesamtfall{"loesen Auftrag geloescht", true, auftragLöschen, kAuftragWeg, false, false, {}},
        Gesamtfall{"loesen Auftrag gesperrt", true, auftragSperren, kFremd, true, false, {}}),
    testumgebung::NachName());

// --- the time schedule --------------------------------------------------------------------

const QDate kVon(2031, 3, 10);

enum class Aktion { neu, ändern, löschen };

struct Zeitplanfall {
    const char* name;
    Aktion aktion;
    Schritt schritt;
    QString meldung;        // the refusal; empty: written
    QString eintrag;        // the held entry afterwards: time|text|order|deleted ("%n" the order, "%m" the other one)
    QString übernommen;     // the deleted row afterwards, the same way
    QStringList liste;      // time|text of the entries the grid shows afterwards
};
void PrintTo(const Zeitplanfall& fall, std::ostream* os) { *os << fall.name; }

class Zeitplanschreiben : public ZweiterPlatz, public ::testing::WithParamInterface<Zeitplanfall> {
protected:
    long eintrag(long auftragNr, const QTime& zeit, const QString& text, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Ablaufplanung"), {{QStringLiteral("AuftragNr"), Wert(auftragNr)},
                                                                           {QStringLiteral("Zeit"), Wert(QDateTime(kVon, zeit))},
                                                                           {QStringLiteral("Text"), text},
                                                                           {QStringLiteral("gelöscht"), gelöscht}}));
    }
    QString gespeichert(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Zeit, [Text], AuftragNr, gelöscht FROM Ablaufplanung WHERE AblaufID = ?"),
                                      {id});
        if (rs.eof()) return QStringLiteral("keine Zeile");
        return rs.feld(0).alsDatumZeit().toString(QStringLiteral("hh:mm")) + QLatin1Char('|') + rs.feld(1).alsText() +
               QLatin1Char('|') + rs.feld(2).alsText() + QLatin1Char('|') + rs.feld(3).alsText();
    }
    QString mitNummern(QString s) const
    {
        return s.replace(QStringLiteral("%n"), QString::number(ziel.auftrag)).replace(QStringLiteral("%m"), QString::number(ziel.anderer));
    }
};

TEST_P(Zeitplanschreiben, NurDerEintragDesAuftragsDenDerRahmenHält)
{
    const Zeitplanfall fall = GetParam();
    ziel.auftrag = auftragIn(0);  // 10. to 12.03.2031
    ziel.anderer = auftragIn(0);
    const long frei = eintrag(999, QTime(6, 0), QStringLiteral("alt"), true);  // the deleted row a new entry takes over
    eintrag(ziel.auftrag, QTime(18, 0), QStringLiteral("Einlass"));
    ziel.zeile = eintrag(ziel.auftrag, QTime(20, 0), QStringLiteral("Beginn"));
    öffnen();
    f->auftragÖffnen(ziel.auftrag);
    warten();
    ASSERT_EQ(f->Gitter2->zeilen(), 4);
    const int vorher = static_cast<int>(wert(QStringLiteral("SELECT Count(*) FROM Ablaufplanung")).alsGanzzahl());

    std::unique_ptr<testumgebung::Dazwischen> spoiler;
    if (fall.aktion == Aktion::neu) {
        klicken(f->Command9);
        tippen(f->Text1, kVon.toString(QStringLiteral("dd.MM.yyyy")));
        tippen(f->Text2, QStringLiteral("9"));
        tippen(f->Text3, QStringLiteral("Abfahrt"));
    } else {
        zelleKlicken(f->Gitter2, 3, 2);  // "Beginn"
        ASSERT_TRUE(f->Frame3->isVisible());
        if (fall.aktion == Aktion::ändern) {
            f->Text3->selectAll();
            tippen(f->Text3, QStringLiteral("Show"));
        }
    }
    // After the keys, which lock the order: PLATZ2 comes before the write.
    spoiler = dazwischen(fall.schritt);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klicken(fall.aktion == Aktion::löschen ? f->Command7 : f->Command8);
    warten();
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u);
    if (!fall.meldung.isEmpty()) { EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter); }
    // The frame closes, and the grid shows what there is now.
    EXPECT_FALSE(f->Frame3->isVisible());
    QStringList liste;
    for (int z = 2; z < f->Gitter2->zeilen(); ++z) liste << f->Gitter2->text(z, 1) + QLatin1Char('|') + f->Gitter2->text(z, 2);
    EXPECT_EQ(liste, fall.liste);
    EXPECT_EQ(gespeichert(ziel.zeile), mitNummern(fall.eintrag));
    EXPECT_EQ(gespeichert(frei), mitNummern(fall.übernommen));
    const int danach = static_cast<int>(wert(QStringLiteral("SELECT Count(*) FROM Ablaufplanung")).alsGanzzahl());
    // A new entry went into a new row; nothing else made the table grow.
    EXPECT_EQ(danach, vorher + (fall.aktion == Aktion::neu && fall.meldung.isEmpty() ? 1 : 0));
    if (danach > vorher) {
        EXPECT_EQ(gespeichert(static_cast<long>(wert(QStringLiteral("SELECT Max(AblaufID) FROM Ablaufplanung")).alsGanzzahl())),
                  mitNummern(QStringLiteral("09:00|Abfahrt|%n|0")));
    }
}

void eintragLöschen(platform::db::Verbindung& v, const Ziel& z)
{
    v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET gelöscht = True WHERE AblaufID = ?"), {z.zeile});
}
// PLATZ2 deletes the entry, and a new entry of the other order takes over its row.
void eintragÜbernommen(platform::db::Verbindung& v, const Ziel& z)
{
    eintragLöschen(v, z);
    v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET AuftragNr = ?, [Text] = 'Abbau', gelöscht = False WHERE AblaufID = ?"),
                {z.anderer, z.zeile});
}

const QString kAlt = QStringLiteral("06:00|alt|999|-1");
const QStringList kEinlass{QStringLiteral("18:00|Einlass")};

INSTANTIATE_TEST_SUITE_P(
    Fälle, Zeitplanschreiben,
    ::testing::Values(
        Zeitplanfall{"aendern geloescht", Aktion::ändern, eintragLöschen, kEintragWeg, QStringLiteral("20:00|Beginn|%n|-1"), kAlt,
                     kEinlass},
        Zeitplanfall{"aendern geloescht und uebernommen", Aktion::ändern, eintragÜbernommen, kEintragWeg,
                     QStringLiteral("20:00|Abbau|%m|0"), kAlt, kEinlass},
        // PLATZ2 corrects the time, this user changes the text: both stay.
        Zeitplanfall{"aendern Uhrzeit inzwischen geaendert", Aktion::ändern,
                     [](platform::db::Verbindung& v, const Ziel& z) {
                         v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET Zeit = ? WHERE AblaufID = ?"),
                                     {Wert(QDateTime(kVon, QTime(20, 30))), z.zeile});
                     },
                     QString(), QStringLiteral("20:30|Show|%n|0"), kAlt, {QStringLiteral("18:00|Einlass"), QStringLiteral("20:30|Show")}},
        Zeitplanfall{"aendern Auftrag geloescht", Aktion::ändern, auftragLöschen, kEintragWeg, QStringLiteral("20:00|Beginn|%n|-1"),
                     kAlt, {}},
        Zeitplanfall{"loeschen schon geloescht", Aktion::löschen, eintragLöschen, kEintragWeg, QStringLiteral("20:00|Beginn|%n|-1"),
                     kAlt, kEinlass},
        Zeitplanfall{"loeschen geloescht und uebernommen", Aktion::löschen, eintragÜbernommen, kEintragWeg,
                     QStringLiteral("20:00|Abbau|%m|0"), kAlt, kEinlass},
        // The deleted row PLATZ2 took over is PLATZ2's; the new entry gets a row of its own.
        Zeitplanfall{"neu geloeschte Zeile inzwischen uebernommen", Aktion::neu,
                     [](platform::db::Verbindung& v, const Ziel& z) {
                         v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET AuftragNr = ?, [Text] = 'Abbau', gelöscht = False "
                                                    "WHERE gelöscht = True"),
                                     {z.anderer});
                     },
                     QString(), QStringLiteral("20:00|Beginn|%n|0"), QStringLiteral("06:00|Abbau|%m|0"),
                     {QStringLiteral("09:00|Abfahrt"), QStringLiteral("18:00|Einlass"), QStringLiteral("20:00|Beginn")}},
        Zeitplanfall{"neu Auftrag geloescht", Aktion::neu, auftragLöschen, kAuftragWegZeitplan, QStringLiteral("20:00|Beginn|%n|-1"),
                     kAlt, {}}),
    testumgebung::NachName());

// The entry opened for a change is this workstation's until the frame
// closes, shown as stored then; OK writes only what was changed.
class ZeitplanGehalten : public ZweiterPlatz {
protected:
    void SetUp() override
    {
        ZweiterPlatz::SetUp();
        ziel.auftrag = auftragIn(0);  // 10. to 12.03.2031
        ziel.zeile = static_cast<long>(einfügen(QStringLiteral("Ablaufplanung"),
                                                {{QStringLiteral("AuftragNr"), Wert(ziel.auftrag)},
                                                 {QStringLiteral("Zeit"), Wert(QDateTime(kVon, QTime(20, 0)))},
                                                 {QStringLiteral("Text"), QStringLiteral("Beginn")},
                                                 {QStringLiteral("gelöscht"), false},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        öffnen();
        f->auftragÖffnen(ziel.auftrag);
        warten();
    }
    QString spalte(const QString& name)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Ablaufplanung WHERE AblaufID = ?").arg(name), {ziel.zeile}).alsText();
    }
    void dort(const QString& sql)
    {
        platz2->als([&] { core::zustand().Datenbank.ausführen(sql, {Wert(ziel.zeile)}); });
    }
};

TEST_F(ZeitplanGehalten, DerRahmenHältDenEintragUndZeigtIhnWieGespeichert)
{
    dort(QStringLiteral("UPDATE Ablaufplanung SET [Text] = 'Einlass' WHERE AblaufID = ?"));
    zelleKlicken(f->Gitter2, 2, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Einlass"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ1"));
    klicken(f->Command6);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    zelleKlicken(f->Gitter2, 2, 2);
    klicken(f->Command8);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));

    // Held by another workstation: named, and the frame does not open.
    dort(QStringLiteral("UPDATE Ablaufplanung SET gesperrt = 'PLATZ2' WHERE AblaufID = ?"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    zelleKlicken(f->Gitter2, 2, 2);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The frame holds the entry it was opened for on every way through the
// window: another frame of the window, another entry that cannot be opened,
// another order, the window closed.
TEST_F(ZeitplanGehalten, EinNeuerGesamtauftragMachtAusDerÄnderungKeinenNeuenEintrag)
{
    zelleKlicken(f->Gitter2, 2, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    f->Text3->selectAll();
    tippen(f->Text3, QStringLiteral("Show"));
    // The name frame of a new master order, opened and given up again.
    f->GesamtauftragNeu->trigger();
    warten();
    ASSERT_TRUE(f->Frame7->isVisible());
    klicken(f->Command16);
    warten();
    klicken(f->Command8);
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Text")), QStringLiteral("Show"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ablaufplanung")).alsGanzzahl(), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZeitplanGehalten, EinEintragDenEinAndererHältÖffnetNichtsUndGibtDenAlsFrei)
{
    const long einlass = static_cast<long>(einfügen(QStringLiteral("Ablaufplanung"),
                                                    {{QStringLiteral("AuftragNr"), Wert(ziel.auftrag)},
                                                     {QStringLiteral("Zeit"), Wert(QDateTime(kVon, QTime(18, 0)))},
                                                     {QStringLiteral("Text"), QStringLiteral("Einlass")},
                                                     {QStringLiteral("gelöscht"), false},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}}));
    f->auftragÖffnen(ziel.auftrag);
    warten();
    zelleKlicken(f->Gitter2, 3, 2);  // "Beginn", after "Einlass" at 18:00
    ASSERT_TRUE(f->Frame3->isVisible());
    ASSERT_EQ(f->Text3->text(), QStringLiteral("Beginn"));
    f->Text3->selectAll();
    tippen(f->Text3, QStringLiteral("Show"));
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    zelleKlicken(f->Gitter2, 2, 2);  // "Einlass", held by PLATZ2
    ASSERT_TRUE(dialoge.prüfen());
    // Neither entry is this frame's now: it is closed, and OK can store nothing.
    EXPECT_FALSE(f->Frame3->isVisible());
    if (f->Frame3->isVisible()) klicken(f->Command8);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Text")) + QLatin1Char('|') + spalte(QStringLiteral("gesperrt")), QStringLiteral("Beginn|0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] & '|' & gesperrt FROM Ablaufplanung WHERE AblaufID = ?"), {einlass}).alsText(),
              QStringLiteral("Einlass|PLATZ2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ablaufplanung")).alsGanzzahl(), 2);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(ZeitplanGehalten, EinAndererAuftragSchließtDenRahmenUndGibtDenEintragFrei)
{
    const long anderer = auftrag({{QStringLiteral("Datum"), tag(2031, 3, 20, 8)}, {QStringLiteral("bisDatum"), tag(2031, 3, 22, 18)}});
    zelleKlicken(f->Gitter2, 2, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    f->Text3->selectAll();
    tippen(f->Text3, QStringLiteral("Show"));
    // "Gehe zu" another order.
    dialoge->eingabeBeantworten(QString::number(anderer), QStringLiteral("AuftragNr eingeben !"));
    f->AuftragGehezu->trigger();
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(f->AuftragNr->text(), QString::number(anderer));
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Text")) + QLatin1Char('|') + spalte(QStringLiteral("gesperrt")), QStringLiteral("Beginn|0"));
}

TEST_F(ZeitplanGehalten, DasSchließenDesFenstersGibtDenEintragFrei)
{
    zelleKlicken(f->Gitter2, 2, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    f->Text3->selectAll();
    tippen(f->Text3, QStringLiteral("Show"));
    ASSERT_EQ(spalte(QStringLiteral("gesperrt")), QStringLiteral("PLATZ1"));
    f->DateiSchließen->trigger();
    warten();
    ASSERT_FALSE(f->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Text")) + QLatin1Char('|') + spalte(QStringLiteral("gesperrt")), QStringLiteral("Beginn|0"));
    // Shown again, the window offers the schedule, not a frame whose entry it no longer holds.
    f->show();
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// Another workstation takes the entry's lock right before the write: refused
// with its name, the frame keeps what was typed, and OK once the entry is
// free again writes it.
TEST_F(ZeitplanGehalten, EinFremderSperrerVorDemSchreibenLässtDasGetippteStehen)
{
    zelleKlicken(f->Gitter2, 2, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    f->Text3->selectAll();
    tippen(f->Text3, QStringLiteral("Show"));
    {
        auto d = dazwischen([](platform::db::Verbindung& v, const Ziel& z) {
            v.ausführen(QStringLiteral("UPDATE Ablaufplanung SET gesperrt = 'PLATZ2' WHERE AblaufID = ?"), {z.zeile});
        });
        dialoge->meldungBeantworten(Knopf::ok, kFremd);
        klicken(f->Command8);
        warten();
        EXPECT_TRUE(d->ausgelöst());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Show"));
    EXPECT_EQ(spalte(QStringLiteral("Text")) + QLatin1Char('|') + spalte(QStringLiteral("gesperrt")), QStringLiteral("Beginn|PLATZ2"));
    dort(QStringLiteral("UPDATE Ablaufplanung SET gesperrt = '0' WHERE AblaufID = ?"));
    klicken(f->Command8);
    warten();
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Text")) + QLatin1Char('|') + spalte(QStringLiteral("gesperrt")), QStringLiteral("Show|0"));
    EXPECT_TRUE(dialoge.prüfen());
}

class ZeitplanFelder : public ZeitplanGehalten, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(ZeitplanFelder, NurDasGetippteFeldUndNurÜberDemGelesenenWert)
{
    testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Ablaufplanung"),
        .zeile = QStringLiteral("AblaufID = ?"),
        .id = ziel.zeile,
        .öffnen = [&] { zelleKlicken(f->Gitter2, 2, 2); },
        .tippen =
            [&] {
                f->Text3->selectAll();
                tippen(f->Text3, QStringLiteral("Show"));
            },
        .speichern = [&] { klicken(f->Command8); },
        .gezeigt = [&] { return f->Text3->text(); },
        .getippt = {QStringLiteral("Text"), QStringLiteral("Show")},
        .dortGetippt = {QStringLiteral("Text"), QStringLiteral("Zugabe")},
        // 20:30 on the first day, as its day number.
        .anderesFeld = {QStringLiteral("Zeit"), Wert(QDateTime(kVon, QTime(20, 30))).alsText()},
        .zuvor = QStringLiteral("Beginn"),
        .meldungGeändert = QStringLiteral("Der Eintrag des Zeitplans wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = kEintragWeg,
        .lesen = [&](const QString& s) { return spalte(s).trimmed(); },
    };
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, ZeitplanFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace
} // namespace auftragstest
