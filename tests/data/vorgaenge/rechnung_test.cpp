// Look-ups about orders, loss values, and the numbering of invoices, also by
// two processes on one database at the same time.
#include "umgebung.h"

#include "data/rechnung.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "upgrade/upgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

using namespace vorgangstest;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;
namespace fn = platform::db::fehlernummer;

namespace {

// Rows are prepared with plain inserts, the functions in data:: and upgrade:: are called, and most
// stored results are read back by SQL, so a wrong write cannot hide behind a matching wrong read.
// The numbering functions take no order argument: they work on the shared aktuellerAuftrag, which
// a test must set before calling them.
class DatenRechnung : public MitDatenbank {
protected:
    // Stores an order with both dates and no lock, and returns its number. The two dates matter
    // beyond the look-ups, because an order lacking one sets off the repair when the database is
    // reopened.
    long long auftrag(const QMap<QString, Wert>& werte = {})
    {
        QMap<QString, Wert> w{{QStringLiteral("Datum"), QDate(2024, 3, 1)},
                              {QStringLiteral("bisDatum"), QDate(2024, 3, 3)},
                              {QStringLiteral("gesperrt"), QStringLiteral("0")}};
        // The caller's entries are laid over the defaults by key: a known key replaces, a new one
        // is added. Passing bisDatum with an empty Wert() therefore gives an order with a Null end
        // date, while Datum stays 1 March 2024.
        for (auto it = werte.begin(); it != werte.end(); ++it) w[it.key()] = it.value();
        return einfügen(QStringLiteral("Verleihaufträge"), w);
    }
    long long adresse(const QMap<QString, Wert>& werte) { return einfügen(QStringLiteral("Adressen"), werte); }
    // The invoice counter is the row with EinstellID 0: Text holds the next number, Text2 the
    // prefix. This is an UPDATE, so it relies on that row being there already and would change
    // nothing without it.
    void zähler(const QString& text, const QString& präfix)
    {
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET [Text] = ?, Text2 = ? WHERE EinstellID = 0"),
                       {text, präfix});
    }
    // Returns the counter as stored, leading space included, so the tests can tell "42" from "
    // 42".
    QString zählerText() { return wert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0")).alsText(); }
    // The column name is joined into the statement because a placeholder can stand only for a
    // value, not for a column. Pass fixed names only; the order number is bound.
    Wert feld(const QString& feld, long long auftragNr)
    {
        return wert(QStringLiteral("SELECT ") + feld + QStringLiteral(" FROM Verleihaufträge WHERE AuftragNr = ?"),
                    {auftragNr});
    }
};

// Each look-up is tried with a complete order and with gaps of different kinds: a Null field, a
// reference to a row that does not exist, and an order that does not exist. The functions do not
// answer these alike, and callers depend on the differences.
TEST_F(DatenRechnung, NachschlagenNachAuftragsnummer)
{
    const long long saal = einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Stadthalle")}});
    // The row exists but its name is Null, which has to be told apart from a venue number without
    // a row.
    const long long saalOhneName = einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), Wert()}});
    const long long kunde = adresse({{QStringLiteral("Suchname"), QStringLiteral("Meyer")}});
    const long long packer = adresse({{QStringLiteral("Vorname"), QStringLiteral("Jens")}, {QStringLiteral("Name"), QStringLiteral("Ort")}});
    // Only the last name is set, so the full name cannot be put together from both parts.
    const long long ohneVorname = adresse({{QStringLiteral("Name"), QStringLiteral("Nur")}});
    const long long voll = auftrag({{QStringLiteral("Titel"), QStringLiteral("Sommerfest")},
                                    {QStringLiteral("SaalNr"), saal},
                                    {QStringLiteral("AdressenID"), kunde},
                                    {QStringLiteral("PersonalID"), packer},
                                    {QStringLiteral("Mitteilung"), QStringLiteral("Bitte pünktlich")}});
    // No title, venue or message, and a customer number that points to no row.
    const long long leer = auftrag({{QStringLiteral("AdressenID"), 999}, {QStringLiteral("PersonalID"), ohneVorname}});
    const long long fremderSaal = auftrag({{QStringLiteral("SaalNr"), 999}});
    const long long saalOhne = auftrag({{QStringLiteral("SaalNr"), saalOhneName}});
    // The issue rows give three orders a packer: a complete name, one without a first name, and
    // the unknown number 999. The order saalOhne gets no issue row at all.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), voll}, {QStringLiteral("Personal1"), packer}});
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), leer}, {QStringLiteral("Personal1"), ohneVorname}});
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), fremderSaal}, {QStringLiteral("Personal1"), 999}});

    EXPECT_EQ(data::GetAuftragstitel(voll), QStringLiteral("Sommerfest"));
    // A missing title comes back as one space, not as an empty string; the venue and customer
    // names below follow the same rule.
    EXPECT_EQ(data::GetAuftragstitel(leer), QStringLiteral(" "));
    EXPECT_EQ(data::GetAuftragsSaalname(voll), QStringLiteral("Stadthalle"));
    EXPECT_EQ(data::GetAuftragsSaalname(leer), QStringLiteral(" "));
    EXPECT_EQ(data::GetAuftragsSaalname2(voll), QStringLiteral("Stadthalle"));
    // GetSaalname hands the Null on, whereas GetAuftragsSaalname fails on the same venue further
    // down.
    EXPECT_TRUE(data::GetSaalname(saalOhneName).istNull());
    EXPECT_EQ(data::GetMitteilung(voll), QStringLiteral("Bitte pünktlich"));
    // Here the missing text is empty and not a single space. QString() compares equal to any empty
    // string, so the check does not tell a null string from an empty one.
    EXPECT_EQ(data::GetMitteilung(leer), QString());
    EXPECT_EQ(data::GetKundenSuchname(voll), QStringLiteral("Meyer"));
    EXPECT_EQ(data::GetKundenSuchname(leer), QStringLiteral(" "));   // customer without row
    EXPECT_EQ(data::GetKundenSuchname(4711), QStringLiteral(" "));   // no such order
    EXPECT_EQ(data::GetPackername(voll).alsText(), QStringLiteral("Jens Ort"));
    EXPECT_TRUE(data::GetPackername(leer).istNull());                 // first name Null
    EXPECT_EQ(data::GetPackername(fremderSaal).alsText(), QStringLiteral("nicht definiert"));  // staff unknown
    EXPECT_EQ(data::GetPackername(saalOhne).alsText(), QStringLiteral("nicht definiert"));     // nothing issued
    // This name comes from the order's PersonalID, not from the issue rows. The order fremderSaal
    // has no PersonalID and so gives the fallback text.
    EXPECT_EQ(data::GetSachbearbeitername(voll), QStringLiteral("Jens Ort"));
    EXPECT_EQ(data::GetSachbearbeitername(fremderSaal), QStringLiteral("nicht definiert"));

    // Failures for the caller: missing order, missing venue, Null names.
    EXPECT_EQ(fehlernummerVon([&] { data::GetAuftragstitel(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(fehlernummerVon([&] { data::GetMitteilung(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(fehlernummerVon([&] { data::GetAuftragsSaalname(fremderSaal); }), fn::KeinAktuellerDatensatz);
    // The venue row is found but its name is Null, which gives 94. A venue number without a row
    // gives KeinAktuellerDatensatz instead, as in the check before.
    EXPECT_EQ(fehlernummerVon([&] { data::GetAuftragsSaalname(saalOhne); }), 94);
    EXPECT_EQ(fehlernummerVon([&] { data::GetAuftragsSaalname2(fremderSaal); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(fehlernummerVon([&] { data::GetSaalname(999); }), fn::KeinAktuellerDatensatz);
    // GetPackername can return Null for the same person, since its result is a Wert. This function
    // returns plain text and fails with 94.
    EXPECT_EQ(fehlernummerVon([&] { data::GetSachbearbeitername(leer); }), 94);
}

// Follows one order through its first numbering with the counter as a new database holds it.
// Before the assignment the functions show what would be given; afterwards they show what the
// order has stored.
TEST_F(DatenRechnung, ErsteRechnungEinerNeuenDatenbank)
{
    aktuellerAuftrag = auftrag();
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral(" 1"));   // the seed: prefix " ", number "1"
    EXPECT_FALSE(data::istAuftragBerechnet());
    // One second of slack keeps the comparisons from failing if a date loses its fraction of a
    // second when it is stored.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_GE(data::GetRechnungsdatum(), vorher);                  // no invoice date: now

    // The two calls are made as a pair, yet the counter moves by one only, from 1 to 2. A later
    // test calls RechnungsnummerVergeben alone and sees the same step, so the second call must not
    // add another.
    data::RechnungsnummerVergeben();
    upgrade::RechnungsnummerErhöhen();

    EXPECT_EQ(feld(QStringLiteral("RechNr"), aktuellerAuftrag).alsInt(), 1);
    EXPECT_EQ(feld(QStringLiteral("Rechzusatz"), aktuellerAuftrag).alsText(), QStringLiteral(" "));
    EXPECT_TRUE(data::istAuftragBerechnet());
    // The advanced counter is written with a leading space, unlike the seed "1".
    EXPECT_EQ(zählerText(), QStringLiteral(" 2"));
    // Two spaces now: the first is the stored prefix " ", the second belongs to the number, which
    // is written as " 1". Before the assignment the seed text "1" had none.
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral("  1"));
    const QDateTime datum = data::GetRechnungsdatum();
    EXPECT_GE(datum, vorher);
    EXPECT_LE(datum, QDateTime::currentDateTime().addSecs(1));
}

// An order keeps the number, date and prefix of its first invoice, whatever happens later to the
// counter row or to its own flag.
TEST_F(DatenRechnung, NummerMitPräfixUndNachdruck)
{
    // Set without the leading space, so the number shown beforehand is "RE" and "41" joined
    // directly. Once stored in the order it reads "RE 41".
    zähler(QStringLiteral("41"), QStringLiteral("RE"));
    aktuellerAuftrag = auftrag();
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral("RE41"));

    data::RechnungsnummerVergeben();
    upgrade::RechnungsnummerErhöhen();
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral("RE 41"));
    EXPECT_EQ(zählerText(), QStringLiteral(" 42"));
    // Kept as a plain number so that the reprint can be checked for exactly the same moment, not
    // just the same day.
    const double datum = feld(QStringLiteral("RechDat"), aktuellerAuftrag).alsDouble();

    // Printed again, also after "berechnet" was cleared in the order window:
    // the number, its date and prefix stay, and the counter does not move.
    zähler(QStringLiteral(" 42"), QStringLiteral("XY"));
    // Only the flag is cleared; RechNr stays filled. The stored number must therefore decide
    // whether a new one is taken, and the flag has to be set again by the reprint. If the flag
    // decided, the order would get 42.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET berechnet = False WHERE AuftragNr = ?"), {aktuellerAuftrag});
    data::RechnungsnummerVergeben();
    upgrade::RechnungsnummerErhöhen();
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral("RE 41"));
    EXPECT_TRUE(data::istAuftragBerechnet());
    EXPECT_EQ(zählerText(), QStringLiteral(" 42"));
    EXPECT_DOUBLE_EQ(feld(QStringLiteral("RechDat"), aktuellerAuftrag).alsDouble(), datum);

    // The next order takes the next number with the counter's prefix of now.
    aktuellerAuftrag = auftrag();
    // RechnungsnummerErhöhen is left out on purpose of this check: the counter still goes from 42
    // to 43, so the step is part of the assignment itself.
    data::RechnungsnummerVergeben();
    EXPECT_EQ(data::GetRechnungsnummer(), QStringLiteral("XY 42"));
    EXPECT_EQ(zählerText(), QStringLiteral(" 43"));
}

// The number in the order and the advance of the counter belong together. If one cannot be stored,
// the other must not be either, or a number would be lost or given twice.
TEST_F(DatenRechnung, FehlschlagVerliertKeineNummer)
{
    zähler(QStringLiteral(" 7"), QStringLiteral("R-"));

    // No current order: nothing taken.
    aktuellerAuftrag = 0;
    EXPECT_EQ(fehlernummerVon([] { data::RechnungsnummerVergeben(); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(fehlernummerVon([] { data::GetRechnungsnummer(); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(zählerText(), QStringLiteral(" 7"));

    // The order cannot be written: the counter is not advanced either.
    aktuellerAuftrag = auftrag();
    // The trigger lets everything else through and refuses only a write to RechNr, so the
    // assignment fails at the order and not earlier.
    roh(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE OF RechNr ON \"Verleihaufträge\" "
                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    // Any error will do here; what counts is the state left behind, checked in the next lines.
    EXPECT_NE(fehlernummerVon([] { data::RechnungsnummerVergeben(); }), 0);
    EXPECT_EQ(zählerText(), QStringLiteral(" 7"));
    EXPECT_TRUE(feld(QStringLiteral("RechNr"), aktuellerAuftrag).istNull());
    // A transaction left open would pull later writes on this connection into the failed one.
    EXPECT_FALSE(db().inTransaktion());

    roh(QStringLiteral("DROP TRIGGER sperre"));
    // The same order now gets 7, the number that the failed attempt had been about to use, so the
    // failure leaves no gap.
    data::RechnungsnummerVergeben();
    EXPECT_EQ(feld(QStringLiteral("RechNr"), aktuellerAuftrag).alsInt(), 7);
    EXPECT_EQ(zählerText(), QStringLiteral(" 8"));
}

// Reopening is run twice, first with complete orders only and then with one lacking its end date,
// to show that the second condition alone starts the repair.
TEST_F(DatenRechnung, NeuÖffnenPrüftAufReparatur)
{
    // A position of a removed order stays until the repair runs, and the
    // repair runs only when some order lacks a date.
    const long long position = einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), 4711}});
    auftrag();
    upgrade::DatenbankNeuÖffnen();
    ASSERT_TRUE(db().istOffen());
    // Both paths are resolved first, because the same file can be reached under different
    // spellings or through a link.
    EXPECT_EQ(QFileInfo(db().datei()).canonicalFilePath(), QFileInfo(pfad(QStringLiteral("Daten.mdb"))).canonicalFilePath());
    // Asks db() anew on each call, so it reads through the connection in use after the reopening.
    auto gelöscht = [&] {
        return wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"), {position}).alsBool();
    };
    EXPECT_FALSE(gelöscht());

    const long long ohneEnde = auftrag({{QStringLiteral("bisDatum"), Wert()}});
    upgrade::DatenbankNeuÖffnen();
    // The repair marks the orphaned position as deleted but keeps its row, whereas the order
    // without an end date is removed altogether, as the next check shows.
    EXPECT_TRUE(gelöscht());
    EXPECT_TRUE(wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {ohneEnde}).istNull());
}

TEST_F(DatenRechnung, NeuÖffnenOhneDateiBehältDieVerbindung)
{
    // This order serves as a marker: a repair would remove it, so its survival shows that none
    // ran.
    const long long nr = auftrag({{QStringLiteral("bisDatum"), Wert()}});
    // The folder is not created, so the reopening has to notice this before it gives up the open
    // connection.
    core::zustand().Datenpfad = pfad(QStringLiteral("fehlt"));
    EXPECT_EQ(fehlernummerVon([] { upgrade::DatenbankNeuÖffnen(); }), fn::PfadNichtGefunden);
    ASSERT_TRUE(db().istOffen());
    // No repair ran.
    EXPECT_EQ(wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {nr}).alsGanzzahl(), nr);
}

// A loss value is looked up first for the current order, then for the standard order. Deleted rows
// count as absent in both places.
TEST_F(DatenRechnung, Verlustpreise)
{
    testumgebung::Dialogskript dialoge;
    auto preis = [&](long long artikel, long long auftragNr, double betrag, int gelöscht = 0) {
        einfügen(QStringLiteral("Artikelverlustpreise"), {{QStringLiteral("ArtikelBezeichnungID"), artikel},
                                                          {QStringLiteral("AuftragID"), auftragNr},
                                                          {QStringLiteral("ErsatzPreis"), betrag},
                                                          {QStringLiteral("gelöscht"), gelöscht}});
    };
    aktuellerAuftrag = auftrag();
    const long long standard = auftrag();
    // The standard order is itself a setting: the row with the text "StandardPreis" carries the
    // order number, as text, in Text2.
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("EinstellID"), 9}, {QStringLiteral("Text"), QStringLiteral("StandardPreis")},
                                              {QStringLiteral("Text2"), QString::number(standard)}});
    // More digits than are returned: the result is rounded to four decimal places, 120.1235.
    preis(1, aktuellerAuftrag, 120.123456);
    preis(1, standard, 99);
    preis(2, aktuellerAuftrag, 50, -1);   // deleted: the standard order's value counts
    preis(2, standard, 45.5);
    preis(3, aktuellerAuftrag, 30, -1);   // neither has a live value

    EXPECT_EQ(data::GetVerlustpreisStandardauftrag(), standard);
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(1), 120.1235);
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(2), 45.5);
    // Here -1 means that no value was found. A caller must test for it before using the result as
    // an amount.
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(3), -1);
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Without the row "StandardPreis": the message on every call, then order 0 is searched.
    db().ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE [Text] = 'StandardPreis'"));
    // Stored under order 0, the number that is searched when no standard order is defined.
    preis(3, 0, 12);
    const QString meldung = QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert");
    // One answer is lined up for each of the two look-ups that follow; the message is not limited
    // to the first.
    dialoge->meldungBeantworten(Knopf::ok, meldung);
    dialoge->meldungBeantworten(Knopf::ok, meldung);
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(3), 12);
    // The 45.5 still exists, but under an order that no longer counts as the standard, and order 0
    // has no value for article 2.
    EXPECT_DOUBLE_EQ(data::GetVerlustpreis(2), -1);
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
}

// --- two workstations numbering invoices at the same moment ---------------------

constexpr int kJeProzess = 40;

// Files are the only signal between the two processes, so this polls every 5 ms and gives up after
// 30 seconds. With a process given, it also stops once that process is reported as not running;
// without one, only the time limit applies.
bool warteAufDatei(const QString& datei, QProcess* p = nullptr)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(datei)) {
        if ((p && p->state() == QProcess::NotRunning) || uhr.elapsed() > 30000) return false;
        QThread::msleep(5);
    }
    return true;
}

// Creates an empty file as a signal. Only its existence is looked at, and the QFile closes it on
// leaving the function.
void datei(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
}

// Both ends are included, and each number in between must be an existing order. Afterwards
// aktuellerAuftrag is left on the last one.
void rechnungenVergeben(long long von, long long bis)
{
    for (long long nr = von; nr <= bis; ++nr) {
        aktuellerAuftrag = nr;
        data::RechnungsnummerVergeben();
        upgrade::RechnungsnummerErhöhen();
    }
}

// The second workstation; skipped when the test program runs normally.
TEST(DatenRechnungZweitprozess, Helfer)
{
    // The folder variable is what marks the second process. It names the folder of the first
    // process's database, so both work on the same file.
    const QString ordner = qEnvironmentVariable("VORBIX_RECHNUNG_ORDNER");
    if (ordner.isEmpty()) GTEST_SKIP() << "läuft nur als zweiter Prozess";
    datenbankÖffnen(ordner);
    // Reported only after the database is open, so that start-up time does not use up the stretch
    // in which both are meant to number.
    datei(QDir(ordner).filePath(QStringLiteral("bereit")));
    ASSERT_TRUE(warteAufDatei(QDir(ordner).filePath(QStringLiteral("los"))));
    rechnungenVergeben(qEnvironmentVariable("VORBIX_RECHNUNG_VON").toLongLong(),
                       qEnvironmentVariable("VORBIX_RECHNUNG_BIS").toLongLong());
    // This is a plain TEST without the fixture, so it clears the program's shared state itself.
    core::zustandZurücksetzen();
}

// Starts this same test program a second time, lets both number 40 orders each at the same time,
// and then checks the 80 results together. The counter row is shared, so reading and advancing it
// has to be one step across processes.
TEST_F(DatenRechnung, ZweiArbeitsplätzeVergebenVerschiedeneNummern)
{
    QList<long long> aufträge;
    // All orders are stored before the second process starts, so neither has to insert during the
    // run. The ranges passed on assume that their numbers follow one another without a gap.
    for (int i = 0; i < 2 * kJeProzess; ++i) aufträge << auftrag();
    zähler(QStringLiteral("100"), QStringLiteral("RE"));

    QProcess zweiter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORBIX_RECHNUNG_ORDNER"), ordner.path());
    // The second process gets the entries 40 to 79 of the list, this one 0 to 39, so no order is
    // numbered by both.
    env.insert(QStringLiteral("VORBIX_RECHNUNG_VON"), QString::number(aufträge[kJeProzess]));
    env.insert(QStringLiteral("VORBIX_RECHNUNG_BIS"), QString::number(aufträge.last()));
    zweiter.setProcessEnvironment(env);
    zweiter.setProgram(QCoreApplication::applicationFilePath());
    zweiter.setArguments({QStringLiteral("--gtest_filter=DatenRechnungZweitprozess.Helfer")});
    // Both output channels are joined, so a failure message of the second process appears in full
    // in the text printed by the checks below.
    zweiter.setProcessChannelMode(QProcess::MergedChannels);
    zweiter.start();
    ASSERT_TRUE(warteAufDatei(pfad(QStringLiteral("bereit")), &zweiter)) << zweiter.readAll().toStdString();
    // Given only when the other side is ready; from here on both loops run side by side.
    datei(pfad(QStringLiteral("los")));
    rechnungenVergeben(aufträge.first(), aufträge[kJeProzess - 1]);
    ASSERT_TRUE(zweiter.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(zweiter.readAll());
    ASSERT_EQ(zweiter.exitCode(), 0) << ausgabe.toStdString();
    // The exit code alone is not enough: it is also 0 when the helper was skipped or the filter
    // matched no test. The text shows that one test really ran and passed.
    ASSERT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();

    // A set drops duplicates, so a size of 80 means that no number was given twice.
    QSet<int> nummern;
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT RechNr, Rechzusatz, berechnet FROM Verleihaufträge WHERE AuftragNr >= ?"), {aufträge.first()});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        ASSERT_FALSE(rs.feld(0).istNull());
        nummern.insert(rs.feld(0).alsInt());
        EXPECT_EQ(rs.feld(1).alsText(), QStringLiteral("RE"));
        EXPECT_TRUE(rs.feld(2).alsBool());
    }
    EXPECT_EQ(nummern.size(), 2 * kJeProzess);
    // With the start at 100 the numbers must be exactly 100 to 179. Distinct numbers with a gap
    // would pass the size check but not this one.
    for (int n = 100; n < 100 + 2 * kJeProzess; ++n) EXPECT_TRUE(nummern.contains(n)) << n;
    // 80 assignments from 100 leave the counter at 180, so no advance was lost or done twice.
    EXPECT_EQ(zählerText(), core::zahltext(100 + 2 * kJeProzess));
}

} // namespace
