// The start procedure driven end to end: scripted dialogs, a settings store
// and a data folder of the test's own.
#include "start.h"

#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/abfragen.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
namespace settings = platform::settings;
using platform::db::Verbindung;

namespace {

// Expected title of the first input prompt and of the "too long" message. The message for a
// missing name carries a further exclamation mark and is therefore spelled out where it is
// checked.
const QString kWächter = QStringLiteral("Der Eingabewächter");

// Gives a test its own settings store, home folder, data folder and screen, so that app::Main()
// runs as on a separate machine. A test prepares the settings, scripts the dialogs, calls
// app::Main(), checks the state and calls neustart() before the next start.
class Start : public testumgebung::MitOrdner {
protected:
    // The settings live in a temporary folder of their own, apart from datenordner, so a test can
    // change or replace one without touching the other.
    QTemporaryDir einstellungsordner;
    QString datenordner;
    // The user's home and data folders of this test.
    QString heim, xdgDaten;
    // The environment belongs to the whole test process, so the values found before the test are
    // kept here for TearDown().
    QByteArray heimVorher, xdgDatenVorher;

    void SetUp() override
    {
        // Neither folder is created here, only named. ErsterStartLegtEinenNochFehlendenOrdnerAn
        // relies on that, because it expects the program itself to make the folders below them.
        heim = pfad(QStringLiteral("heim"));
        xdgDaten = pfad(QStringLiteral("xdg-daten"));
        // The old values have to be read before the two qputenv calls below replace them.
        heimVorher = qgetenv("HOME");
        xdgDatenVorher = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", heim.toUtf8());
        qputenv("XDG_DATA_HOME", xdgDaten.toUtf8());
        settings::setzeOrdner(einstellungsordner.path());
        // A fixed screen size and resolution keep the windows independent of the machine that runs
        // the tests.
        platform::controls::setzeBildschirm(platform::controls::Bildschirm{1920, 1080, 96, 96});
        app::fensterRegistrieren();
        datenordner = pfad(QStringLiteral("daten"));
        // The data folder exists but is empty. A start that points to it therefore finds no
        // Daten.mdb and comes to the question about a new database.
        QDir().mkpath(datenordner);
    }
    void TearDown() override
    {
        // Windows go before the state, the same order as in neustart(). The screen, the settings
        // folder and the environment are global as well and are put back so that the next test
        // does not inherit them.
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        platform::controls::setzeBildschirm(std::nullopt);
        settings::setzeOrdner(QString());
        qputenv("HOME", heimVorher);
        qputenv("XDG_DATA_HOME", xdgDatenVorher);
    }

    // A workstation that has been set up already: nothing is asked at start.
    void eingerichtet(const QString& standort = QStringLiteral("2"))
    {
        // The rates are written with the leading blank that the program itself stores, as
        // ErsterStartAufLeeremRechner shows: typed "19" becomes " 19".
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
        settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), standort);
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Kasse"));
        // This names the folder but creates no database. Used alone, this setup still leads to the
        // "new database" question, which the tests for refusing and cancelling build on.
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), datenordner);
    }

    // A first start that creates the database in the data folder.
    void neueDatenbank()
    {
        testumgebung::Dialogskript d;
        eingerichtet();
        // The stored folder is emptied again so that opening fails and the start asks. The two
        // answers below are for the question about a new database and for its folder.
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), QString());
        d->meldungBeantworten(Knopf::ja);
        d->eingabeBeantworten(datenordner);
        // ASSERT_EQ leaves only this helper when it fails, not the calling test. It also requires
        // the helper to return void.
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        // The caller gets a finished Daten.mdb with no program running, and has to call
        // app::Main() itself before it looks at core::zustand(). The settings remain those of
        // workstation "Kasse" at branch 2.
        neustart();
    }

    // Ends this run as the program would end, keeping settings and files.
    void neustart()
    {
        // Needed between two calls of app::Main() in one test. Without it the second start would
        // meet the windows and the state of the first, including its open database.
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    }

    // Path of a file in datenordner, whether or not it exists. Tests that let the user choose
    // another folder have to build their paths themselves.
    QString datei(const QString& name) const { return QDir(datenordner).filePath(name); }
    bool menüSichtbar() const
    {
        // The window is fetched only after istGeladen() has confirmed it, so a start that ended
        // early gives false here.
        auto* m = platform::controls::istGeladen(QStringLiteral("Schaltzentrale"))
                      ? platform::controls::fenster(QStringLiteral("Schaltzentrale"))
                      : nullptr;
        return m && m->isVisible();
    }
};

// With nothing stored, each missing setting is asked for: two tax rates, the branch warning, the
// workstation name, the new database and its folder. The answers are scripted in that order, and
// the indices of a[] below follow it.
TEST_F(Start, ErsterStartAufLeeremRechner)
{
    testumgebung::Dialogskript d;
    d->eingabeBeantworten(QStringLiteral("19"), QStringLiteral("Geben Sie bitte den Prozentsatz der Mehrwertsteuer ein!"));
    d->eingabeBeantworten(QStringLiteral("7"),
                          QStringLiteral("Geben Sie bitte den Prozentsatz der verminderten Mehrwertsteuer ein!"));
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"));
    d->eingabeBeantworten(QStringLiteral("Lager 1"));
    d->meldungBeantworten(Knopf::ja);
    d->eingabeBeantworten(datenordner, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));

    ASSERT_EQ(app::Main(), app::Start::Weiter);

    const auto& a = d->angezeigt();
    // The size is asserted before the elements are read, because the checks below index up to
    // a[5].
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].titel, kWächter);
    EXPECT_EQ(a[0].vorschlag, QStringLiteral("19"));
    EXPECT_EQ(a[1].vorschlag, QStringLiteral("7"));
    EXPECT_EQ(a[2].symbol, Symbol::ausruf);
    EXPECT_EQ(a[2].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(a[3].text, QStringLiteral("Ihr Arbeitsplatz wurde noch nicht angemeldet! \nGeben Sie einen Namen ein!\n"
                                        "Jeder Arbeitsplatz sollte einen eigenen Namen erhalten!\nmaximal 12 Zeichen !!!"));
    EXPECT_EQ(a[3].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(a[3].vorschlag, QString());
    EXPECT_EQ(a[4].text, QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\nWollen Sie eine neue Datenbank anlegen? "));
    EXPECT_EQ(a[4].titel, QStringLiteral("Fehler bei Datenbankzugriff"));
    EXPECT_EQ(a[4].symbol, Symbol::kritisch);
    EXPECT_EQ(a[4].knöpfe, Knöpfe::jaNein);
    EXPECT_EQ(a[5].titel, QStringLiteral("Vorbix"));
    // Proposed: the user's data folder of the program, not the build folder.
    EXPECT_EQ(a[5].vorschlag, xdgDaten + QStringLiteral("/Vorbix"));

    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Version")), QStringLiteral("1"));
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Währung")), QStringLiteral("€"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")), QStringLiteral(" 19"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt2")), QStringLiteral(" 7"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("User")), QStringLiteral("Lager 1"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Daten")), datenordner);
    // The new database makes the own company this workstation's branch from the next start on.
    EXPECT_EQ(settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")), QStringLiteral("2"));

    const auto& z = core::zustand();
    // Still 0 although the store already says "2": the branch was dealt with before the database
    // was created, as the order of the dialogs shows. ZweiterStartFragtNichts sees the 2.
    EXPECT_EQ(z.StandortID, 0);
    // The state holds the rate as a number, while the store holds the text " 19".
    EXPECT_EQ(z.Mehrwertsteuersatz, 19.0);
    EXPECT_EQ(z.ErmäßigterSteuersatz, 7.0);
    EXPECT_EQ(z.Datenbankversion, 1);
    EXPECT_EQ(z.Arbeitsplatzname, QStringLiteral("Lager 1"));
    EXPECT_TRUE(z.Datenbank.istOffen());
    EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Daten.mdb"))));
    EXPECT_FALSE(z.BerechtigungenPrüfen);
    EXPECT_FALSE(z.AutomatischeBuchung);

    // Created, upgraded and the stock table rebuilt at the same start.
    EXPECT_TRUE(z.Datenbank.tabelleExistiert(QStringLiteral("Bestand")));
    EXPECT_TRUE(z.Datenbank.tabelleExistiert(QStringLiteral("Stunden")));
    EXPECT_TRUE(z.Datenbank.abfrageExistiert(QStringLiteral("WoistwasAbfrage")));

    // The order window is loaded, hidden, on the placeholder order; the menu strip shows.
    ASSERT_TRUE(platform::controls::istGeladen(QStringLiteral("Auftragserfassung")));
    // The order window must exist even though it is hidden; the ASSERT above stops the test before
    // a window that is not loaded would be used.
    auto* auftrag = orders::auftragsfenster();
    EXPECT_FALSE(auftrag->isVisible());
    EXPECT_EQ(auftrag->AuftragNr->text(), QStringLiteral("1"));
    EXPECT_EQ(auftrag->GesamtNr->text(), QStringLiteral("0"));
    EXPECT_TRUE(menüSichtbar());
}

TEST_F(Start, ZweiterStartFragtNichts)
{
    // Leaves the settings complete and the database in place, so the start below has nothing left
    // to ask.
    neueDatenbank();
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_TRUE(d->angezeigt().empty());
    // Branch and name come from eingerichtet(), read back from the store after neustart() had
    // cleared the state.
    EXPECT_EQ(core::zustand().StandortID, 2);
    EXPECT_EQ(core::zustand().Arbeitsplatzname, QStringLiteral("Kasse"));
    EXPECT_TRUE(menüSichtbar());
    EXPECT_EQ(orders::aktuelleAuftragNr(), 1);
}

// The designs that the printouts print, each with the document number whose
// columns its article table shows (-1: no table) and whether it has follow
// pages: delivery, return and later-delivery notes, quotation, maintenance
// protocol, purchase order and its cancellation, dry-hire contract, article
// ledger, withdrawal voucher, invoice, order confirmation, loss values,
// stocktaking valuation, working-hours proof.
struct GedruckterEntwurf {
    // The EntwurfID in Druckelemente. It is a different numbering from druckNr: design 7 has its
    // columns under document 16, design 12 under document 3.
    int entwurf;
    // The DruNr in Tabellendruck. 0 is a real number, used by design 11, so "no table" has to be
    // negative.
    int druckNr;
    // If false, elements for follow pages are not required, and their absence is not reported.
    bool folgeseiten;
};
// A design that a printout starts to use needs a row here, otherwise fehlendeEntwürfe() does not
// look for it. Design 5 is the one row with neither an article table nor follow pages.
const GedruckterEntwurf gedruckteEntwürfe[] = {
    {1, 11, true}, {2, 12, true},  {3, 13, true},  {4, 1, true},   {5, -1, false},  {6, 15, true},
    {7, 16, true}, {8, 17, true},  {9, 18, true},  {10, 19, true}, {11, 0, true},   {12, 3, true},
    {22, 22, true}, {23, 23, true}, {25, 25, true},
};

// What a database lacks of those designs, one line each; empty when nothing.
QStringList fehlendeEntwürfe(Verbindung& db)
{
    // Lines come in table order, and within a design as first page, follow pages, article table,
    // columns. The tests compare the whole list, so this order is part of the result.
    QStringList fehlt;
    // Runs a counting query. The values in p fill the question marks from left to right, so their
    // order has to match the SQL text.
    const auto anzahl = [&](const char* sql, const QList<platform::db::Wert>& p) {
        return db.einzelwert(QString::fromUtf8(sql), p).alsInt();
    };
    for (const GedruckterEntwurf& e : gedruckteEntwürfe) {
        const QString n = QString::number(e.entwurf);
        // One text serves both page checks: Seite1 is bound to true for the first page and to
        // false for the follow pages. Elements marked as deleted do not count, so a page with
        // nothing else is reported as missing.
        const char* seite = "SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND Seite1 = ? AND gelöscht = False";
        if (anzahl(seite, {e.entwurf, true}) == 0) fehlt << n + QStringLiteral(": erste Seite");
        if (e.folgeseiten && anzahl(seite, {e.entwurf, false}) == 0) fehlt << n + QStringLiteral(": Folgeseiten");
        // The page checks above apply to each design, the two below only to those with an article
        // table. Without this line design 5 would be reported for lacking a table it does not
        // have.
        if (e.druckNr < 0) continue;
        if (anzahl("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ? AND Typ = 200 AND gelöscht = False",
                   {e.entwurf}) == 0)
            fehlt << n + QStringLiteral(": Artikeltabelle");
        // Columns of width 0 do not count, so a document whose columns are all that narrow is
        // reported like one without columns.
        if (anzahl("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ? AND width > 0", {e.druckNr}) == 0)
            fehlt << n + QStringLiteral(": Spalten");
    }
    return fehlt;
}

// A new database holds every design a printout uses; an older one that
// lacks some gets them at its next start, and a design the users changed
// stays as it is.
TEST_F(Start, JederGedruckteEntwurfInNeuerUndAlterDatenbank)
{
    neueDatenbank();
    {
        // The connection lives only in this block, so it is gone before app::Main() opens the same
        // file.
        Verbindung db = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        EXPECT_EQ(fehlendeEntwürfe(db), QStringList());
        // As a database made before the cancellation and the valuation had
        // designs, with the invoice number moved by its users.
        db.ausführen(QStringLiteral("DELETE FROM Druckelemente WHERE EntwurfID IN (7, 23)"));
        db.ausführen(QStringLiteral("DELETE FROM Druckunterelemente WHERE EntwurfID IN (7, 23)"));
        // Columns are filed under the document number, not the design: 16 belongs to design 7, and
        // 23 is both design and document.
        db.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr IN (16, 23)"));
        db.ausführen(QStringLiteral("UPDATE Druckelemente SET [left] = 150 WHERE EntwurfID = 11 AND Typ = 27"));
        // Both designs lose everything, which gives four lines each. This confirms that the
        // deletions worked before the start is asked to repair them. The moved element of design
        // 11 is not reported, because only presence is checked.
        EXPECT_EQ(fehlendeEntwürfe(db), (QStringList{"7: erste Seite", "7: Folgeseiten", "7: Artikeltabelle",
                                                     "7: Spalten", "23: erste Seite", "23: Folgeseiten",
                                                     "23: Artikeltabelle", "23: Spalten"}));
    }
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_TRUE(d->angezeigt().empty());
    Verbindung& db = core::zustand().Datenbank;
    EXPECT_EQ(fehlendeEntwürfe(db), QStringList());
    // Both elements of type 27 keep the users' position. A start that wrote design 11 anew would
    // lose the 150, and the count would fall below 2.
    EXPECT_EQ(db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 27 "
                                           "AND [left] = 150")).alsInt(), 2);
    // A start that finds everything writes nothing.
    const auto stand = [] {
        // Fetched again on each call, because a restart lies between the two measurements.
        Verbindung& db = core::zustand().Datenbank;
        // Packs three row counts into one number: 300 elements, 150 columns and 40 subelements
        // give 300150040. The groups stay apart as long as the two lower counts are below 1000.
        // Only equality matters here, so added or removed rows show up, but changed contents do
        // not.
        return db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt() * 1000000
               + db.einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck")).alsInt() * 1000
               + db.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckunterelemente")).alsInt();
    };
    // Measured after the repairing start, so the next start is the first that has nothing to add.
    const int vorher = stand();
    neustart();
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_EQ(stand(), vorher);
}

// Workstation "Kasse" counts the stock of branch 2: 3 spots and 1 kit. A
// second workstation that starts without a branch keeps those figures for
// everybody: the counts and the shared queries stay those of branch 2.
TEST_F(Start, OhneNiederlassungBleibtDerBestandDerAnderen)
{
    neueDatenbank();
    {
        // Three single parts of article 7 and, below, one kit of article 9, all usable, not
        // deleted and in branch 2. KombiID 0 leaves the parts outside any kit.
        Verbindung v = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        for (int i = 1; i <= 3; ++i)
            v.ausführen(QStringLiteral("INSERT INTO Einzelteile (InventarNr, ArtikelbezeichnungID, Einsetzbar, gelöscht, KombiID, "
                                       "Niederlassung) VALUES (?, 7, True, False, 0, 2)"),
                        {i});
        v.ausführen(QStringLiteral("INSERT INTO Kombinationen (KombiArtikelID, Einsetzbar, gelöscht, Niederlassung) "
                                   "VALUES (9, True, False, 2)"));
    }
    // Reads through the program's own connection, so it works only between app::Main() and
    // neustart(). The sorting makes the list comparable as a whole.
    const auto bestand = [] {
        QStringList zeilen;
        for (auto rs = core::zustand().Datenbank.öffneRecordset(
                 QStringLiteral("SELECT HerkunftID, ArtikelID, Anzahl FROM Bestand ORDER BY HerkunftID, ArtikelID"));
             !rs.eof(); rs.nächsterDatensatz())
            zeilen << QStringLiteral("%1|%2|%3").arg(rs.feld(0).alsInt()).arg(rs.feld(1).alsInt()).arg(rs.feld(2).alsInt());
        return zeilen;
    };
    // Each text is origin|article|count: "1|7|3" stands for the three single parts of article 7,
    // "2|9|1" for the one kit of article 9.
    const QStringList zweiter{"1|7|3", "2|9|1"};
    {
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        // The counts must be right for branch 2 first; otherwise the comparison after the second
        // start would prove nothing.
        EXPECT_EQ(bestand(), zweiter);
    }
    neustart();

    // The same store now plays the second workstation: an empty branch and another name, but still
    // the same data folder and so the same database.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QString());
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Lager"));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"));
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    ASSERT_TRUE(d.prüfen());
    EXPECT_EQ(bestand(), zweiter);
    // The saved queries contain the branch in their text and lie in the shared file. Comparing the
    // text shows a rewrite even if the counts happened to agree.
    EXPECT_EQ(core::zustand().Datenbank.abfrageSql(QStringLiteral("Bestand1")), schema::bestand1Sql(2));
    EXPECT_EQ(core::zustand().Datenbank.abfrageSql(QStringLiteral("Bestand2")), schema::bestand2Sql(2));
}

// A second workstation joins the data folder of the first, which is running:
// its own settings hold no data folder yet, so it is asked as on any first
// start; "Ja" and the folder open the existing database (never a new one),
// the folder is stored, and its next start asks for nothing of it again.
TEST_F(Start, EinZweiterArbeitsplatzÖffnetDieVorhandeneDatenbank)
{
    neueDatenbank();
    // This connection stays open to the end of the test, so both starts below work on a file that
    // is in use.
    auto büro = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));  // the first workstation, running
    // A mark that a newly created database would not have. Finding it later shows that the
    // existing file was opened.
    büro.ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Büro' WHERE AdressenID = 2"));

    QTemporaryDir lager;
    // An empty store makes this a workstation that was never set up, while datenordner still
    // belongs to the first one. The data folder of the user is changed too, as it would differ on
    // another machine.
    settings::setzeOrdner(lager.path());
    qputenv("XDG_DATA_HOME", pfad(QStringLiteral("xdg-lager")).toUtf8());
    {
        testumgebung::Dialogskript d;
        d->eingabeBeantworten(QStringLiteral("19"));
        d->eingabeBeantworten(QStringLiteral("7"));
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"));
        d->eingabeBeantworten(QStringLiteral("Lager"));
        // The question is the same as for a missing database, because this workstation knows no
        // folder yet. "Ja" leads to the folder prompt, and the file found there decides what
        // happens.
        d->meldungBeantworten(Knopf::ja, QStringLiteral("Die Datenbank konnte nicht geöffnet werden!\n"
                                                        "Wollen Sie eine neue Datenbank anlegen? "));
        d->eingabeBeantworten(datenordner, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        ASSERT_TRUE(d.prüfen());
    }
    EXPECT_EQ(core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 2"))
                  .alsText(),
              QStringLiteral("Büro"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Daten")), datenordner);
    // No second database has been placed beside the first.
    EXPECT_EQ(QDir(datenordner).entryList({QStringLiteral("*.mdb")}), QStringList{QStringLiteral("Daten.mdb")});
    neustart();

    testumgebung::Dialogskript d;
    // The branch warning returns, unlike after a first start that creates the database: there the
    // branch was stored as "2", here an existing file was opened and no branch was entered.
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"));
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    ASSERT_TRUE(d.prüfen());
    EXPECT_EQ(d->angezeigt().size(), 1u);
    EXPECT_EQ(core::zustand().Arbeitsplatzname, QStringLiteral("Lager"));
    // The store leaves the folder of lager before that temporary folder is removed at the end of
    // the test.
    settings::setzeOrdner(einstellungsordner.path());
}

// A database of an earlier version whose order confirmation was laid out
// without columns: the next start gives its document (3) the quotation's
// twelve columns; a start after that, or one on a confirmation that has its
// own columns, writes none.
TEST_F(Start, AuftragsbestätigungOhneSpaltenBekommtDieDesAngebots)
{
    neueDatenbank();
    // Opens its own connection on each call and closes it on return. It can therefore be used both
    // before a start and while the program is running. An entry reads name@position, such as
    // "Pos.@1".
    auto spalten = [&] {
        QStringList namen;
        Verbindung v = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        for (auto rs = v.öffneRecordset(QStringLiteral("SELECT [Name], [left] FROM Tabellendruck WHERE DruNr = 3 ORDER BY [left]"));
             !rs.eof(); rs.nächsterDatensatz())
            namen << QStringLiteral("%1@%2").arg(rs.feld(0).alsText()).arg(rs.feld(1).alsInt());
        return namen;
    };
    {
        Verbindung v = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        // Document 3 belongs to design 12, the order confirmation. Its columns go, while the
        // article table element inserted below gives the design a table to fill.
        v.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 3"));
        v.ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, [top], [left], height, width) "
                                   "VALUES (12, 200, 'Artikeltabelle', False, 45, 20, 178, 2)"));
    }
    ASSERT_TRUE(spalten().isEmpty());
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_TRUE(d->angezeigt().empty());
    // In the order of [left], which numbers the columns from 1 to 12. The query sorts by it, so a
    // wrong position fails as well as a wrong name.
    const QStringList angebot{"Pos.@1", "Anz.@2",   "Artikel@3", "vom@4",     "bis@5",          "Tage@6",
                              "Preis@7", "(%)@8", "Rabatt@9",  "Betrag@10", "Ersatzpreis@11", "Steuer@12"};
    EXPECT_EQ(spalten(), angebot);

    neustart();
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    // Columns written a second time would appear as doubled entries here.
    EXPECT_EQ(spalten(), angebot);

    // The users' own columns stay as they are.
    neustart();
    {
        Verbindung v = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        // Leaves the single column "Pos." at position 1. One column is enough to count as the
        // users' own layout, so the start must not complete it to twelve.
        v.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 3 AND [left] > 1"));
    }
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_EQ(spalten(), QStringList{"Pos.@1"});
}

TEST_F(Start, AbbrechenBeiDerMehrwertsteuerSpeichertNull)
{
    neueDatenbank();
    // Only the full rate is emptied. The reduced rate stays stored, so a single prompt is
    // expected.
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QString());
    {
        testumgebung::Dialogskript d;
        // std::nullopt is the cancelled prompt, which differs from an answer with empty text.
        d->eingabeBeantworten(std::nullopt);
        ASSERT_EQ(app::Main(), app::Start::Weiter);
    }
    // Cancelling stores a real rate of zero. The second start below shows the difference: " 0" is
    // accepted as it stands, whereas the empty value led to the prompt.
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")), QStringLiteral(" 0"));
    EXPECT_EQ(core::zustand().Mehrwertsteuersatz, 0.0);
    neustart();
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_TRUE(d->angezeigt().empty());
}

TEST_F(Start, GespeicherteSteuersätze)
{
    neueDatenbank();
    // Texts that are accepted without a prompt: with or without the leading blank, with comma or
    // point, and zero.
    const struct {
        const char* gespeichert;
        double satz;
    } fälle[] = {{"19", 19}, {" 19", 19}, {"16,5", 16.5}, {"16.5", 16.5}, {" 0", 0}};
    for (const auto& f : fälle) {
        // Each case is a complete start on the same database, ended by neustart(), so that the
        // rate is read from the store again.
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QString::fromUtf8(f.gespeichert));
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        EXPECT_EQ(core::zustand().Mehrwertsteuersatz, f.satz) << f.gespeichert;
        neustart();
    }
    // Letters are no rate: the prompt comes, a typed comma counts as a point.
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral("neunzehn"));
    testumgebung::Dialogskript d;
    d->eingabeBeantworten(QStringLiteral("16,5"));
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    // The typed comma is stored as a point, with the leading blank in front. "16.5" is among the
    // accepted texts above, so the next start can read it.
    EXPECT_EQ(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")), QStringLiteral(" 16.5"));
}

TEST_F(Start, Niederlassung)
{
    neueDatenbank();
    // The leading whole number counts: " 12" and "12abc" both give 12. Texts without a number,
    // zero and negative numbers all end as 0, so "-3" does not reach the state as -3.
    const struct {
        const char* gespeichert;
        int standort;  // 0: the warning comes
    } fälle[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}, {" 12", 12}, {"12abc", 12}, {"2", 2}};
    for (const auto& f : fälle) {
        settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QString::fromUtf8(f.gespeichert));
        testumgebung::Dialogskript d;
        // The warning is scripted only for the cases that end at 0; the others must start without
        // a dialog.
        if (f.standort == 0)
            d->meldungBeantworten(Knopf::ok, QStringLiteral("Ihre Zugehörigkeit zu einer Niederlassung ist noch nicht definiert!"));
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        EXPECT_EQ(core::zustand().StandortID, f.standort) << f.gespeichert;
        neustart();
    }
}

TEST_F(Start, ArbeitsplatznameWirdErfragt)
{
    neueDatenbank();
    // Only the name is missing, so the dialogs below all belong to its prompt, which returns until
    // a name is accepted.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QString());
    {
        testumgebung::Dialogskript d;
        // 13 characters, one more than allowed. The accepted "zwölf Zeich." below has exactly 12,
        // and as its umlaut takes two bytes in UTF-8, it also shows that characters are counted
        // and not bytes.
        d->eingabeBeantworten(QStringLiteral("dreizehn Zch."));
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Eingabe zu lang!"));
        d->eingabeBeantworten(std::nullopt);
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Die Eingabe eines Namens ist erforderlich!"));
        d->eingabeBeantworten(QStringLiteral("zwölf Zeich."));
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        // Prompts and messages alternate, so the messages are at 1 (too long) and 3 (cancelled).
        // Their titles differ by the exclamation mark.
        EXPECT_EQ(d->angezeigt()[1].titel, kWächter);
        EXPECT_EQ(d->angezeigt()[3].titel, QStringLiteral("Der Eingabewächter!"));
    }
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("User")), QStringLiteral("zwölf Zeich."));
    neustart();

    // A stored name is used as it stands, whatever its length.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("zwanzig Zeichen lang"));
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_EQ(core::zustand().Arbeitsplatzname, QStringLiteral("zwanzig Zeichen lang"));
}

TEST_F(Start, NeinZurNeuenDatenbankBeendetOhneFenster)
{
    // Set up, but without a database, so the question about a new one is the first dialog.
    eingerichtet();
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::nein);
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Programm wird beendet !"));
    EXPECT_EQ(app::Main(), app::Start::Beenden);
    EXPECT_EQ(d->angezeigt()[1].titel, QStringLiteral("Vorbix"));
    // Refusing must end the start before any window is loaded, and no file may be left behind.
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Schaltzentrale")));
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Auftragserfassung")));
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Daten.mdb"))));
}

TEST_F(Start, AbbrechenBeimOrdnerBeendet)
{
    eingerichtet();
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ja);
    // The user agreed to a new database but cancels the folder. This ends the program like a
    // refusal, and does not bring the prompt back as a failed folder does.
    d->eingabeBeantworten(std::nullopt, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Programm wird beendet !"));
    EXPECT_EQ(app::Main(), app::Start::Beenden);
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Schaltzentrale")));
}

TEST_F(Start, NichtBeschreibbarerOrdnerWirdNochmalErfragt)
{
    eingerichtet();
    // A stored folder that does not exist. It makes the opening fail and is recognisable as the
    // first proposal below.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), pfad(QStringLiteral("fehlt")));
    // A folder that cannot be made: its parent is a file.
    QFile datei(pfad(QStringLiteral("eine Datei")));
    // Opening for writing creates the file that blocks the folder. Within this test the local name
    // datei hides the helper datei() of the fixture.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QString unmöglich = pfad(QStringLiteral("eine Datei/daten"));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ja);
    // The sequence is question, folder, failure, folder again: a failed creation returns to the
    // prompt, not to the question.
    d->eingabeBeantworten(unmöglich);
    d->meldungBeantworten(Knopf::ok);  // the creation failed
    d->eingabeBeantworten(datenordner);
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    const auto& a = d->angezeigt();
    EXPECT_EQ(a[1].vorschlag, pfad(QStringLiteral("fehlt"))) << "the stored data folder is proposed";
    EXPECT_TRUE(a[2].text.startsWith(QStringLiteral("Die Datenbank konnte nicht angelegt werden!\n")));
    // The second prompt proposes what was typed last, so a mistyped path can be corrected.
    EXPECT_EQ(a[3].vorschlag, unmöglich);
    // Only the folder that worked is stored; the impossible one leaves no trace in the settings.
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Daten")), datenordner);
    EXPECT_TRUE(menüSichtbar());
}

TEST_F(Start, ErsterStartLegtEinenNochFehlendenOrdnerAn)
{
    // The first two cases accept the proposal and differ in where it comes from. In the third,
    // proposal and answer differ, which shows that the answer is the one used.
    const struct {
        const char* fall;
        bool xdg;             // XDG_DATA_HOME is set
        QString vorschlag;    // the folder proposed
        QString ordner;       // the folder answered
    } fälle[] = {
        {"Vorschlag angenommen", true, xdgDaten + QStringLiteral("/Vorbix"), xdgDaten + QStringLiteral("/Vorbix")},
        {"ohne XDG_DATA_HOME", false, heim + QStringLiteral("/.local/share/Vorbix"),
         heim + QStringLiteral("/.local/share/Vorbix")},
        {"neuer Ordner getippt", true, xdgDaten + QStringLiteral("/Vorbix"), pfad(QStringLiteral("neu/Firma/Daten"))},
    };
    for (const auto& f : fälle) {
        // Without the variable the proposal falls back to .local/share in the home folder, which
        // SetUp() has placed inside the test folder.
        if (!f.xdg) qunsetenv("XDG_DATA_HOME");
        eingerichtet();
        // An empty folder setting is needed for the default proposal; a stored folder would be
        // proposed instead, as NichtBeschreibbarerOrdnerWirdNochmalErfragt shows. It also clears
        // what the previous case stored.
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), QString());
        // The folder must be missing beforehand, or the check that the program created it would
        // mean nothing.
        ASSERT_FALSE(QFileInfo::exists(f.ordner)) << f.fall;
        {
            testumgebung::Dialogskript d;
            d->meldungBeantworten(Knopf::ja);
            d->eingabeBeantworten(f.ordner, QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
            ASSERT_EQ(app::Main(), app::Start::Weiter) << f.fall;
            ASSERT_EQ(d->angezeigt().size(), 2u) << f.fall;
            EXPECT_EQ(d->angezeigt()[1].vorschlag, f.vorschlag) << f.fall;
        }
        EXPECT_TRUE(QFileInfo(f.ordner).isDir()) << f.fall;
        EXPECT_TRUE(QFileInfo::exists(QDir(f.ordner).filePath(QStringLiteral("Daten.mdb")))) << f.fall;
        EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Daten")), f.ordner) << f.fall;
        EXPECT_TRUE(core::zustand().Datenbank.tabelleExistiert(QStringLiteral("Adressen"))) << f.fall;
        EXPECT_TRUE(menüSichtbar()) << f.fall;
        neustart();

        // The next start opens it without a question.
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter) << f.fall;
        EXPECT_TRUE(d->angezeigt().empty()) << f.fall;
        neustart();
        // The second case removes the variable, and the third expects a proposal below it again.
        qputenv("XDG_DATA_HOME", xdgDaten.toUtf8());
    }
}

TEST_F(Start, VorhandeneDatenbankImGewähltenOrdnerWirdNichtÜberschrieben)
{
    neueDatenbank();
    {
        auto db = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        db.ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Vorhanden' WHERE AdressenID = 2"));
    }
    // Points the settings away from the existing database. The start cannot open one and asks,
    // although the folder then chosen already holds a Daten.mdb.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), pfad(QStringLiteral("anderswo")));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ja);
    d->eingabeBeantworten(datenordner);
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    // The mark set above is still there, so "Ja" to a new database opened the existing file and
    // did not create one over it.
    EXPECT_EQ(core::zustand()
                  .Datenbank.einzelwert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 2"))
                  .alsText(),
              QStringLiteral("Vorhanden"));
    EXPECT_EQ(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Daten")), datenordner);
}

TEST_F(Start, BeschädigteDatenbankBeendetMitMeldung)
{
    eingerichtet();
    QFile f(datei(QStringLiteral("Daten.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file that exists but is no database. Unlike a missing file it does not bring the question
    // about a new one, only the error and the end.
    f.write(QByteArray(4096, 'x'));
    f.close();
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok);  // the failure
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Programm wird beendet !"));
    EXPECT_EQ(app::Main(), app::Start::Beenden);
    // The message ends with the error number as text, so only that end is compared.
    EXPECT_TRUE(d->angezeigt()[0].text.endsWith(core::zahltext(platform::db::fehlernummer::KeineDatenbank)));
    EXPECT_FALSE(core::zustand().Datenbank.istOffen());
    EXPECT_FALSE(platform::controls::istGeladen(QStringLiteral("Schaltzentrale")));
    // The damaged file is still there in its old size; the failed start did not replace it.
    EXPECT_EQ(f.size(), 4096);
}

TEST_F(Start, SicherheitskopieImSelbenMinutenstempel)
{
    neueDatenbank();
    const QString kopien = pfad(QStringLiteral("kopien"));
    QDir().mkpath(kopien);
    // This setting names the folder for the copies; "Safety" below decides whether a copy is made
    // at all.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"), kopien);

    // "True" is not "true": no copy.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Safety"), QStringLiteral("True"));
    {
        testumgebung::Dialogskript d;
        // The folder for the copies is already set, so the empty folder checked below results from
        // the spelling of the switch alone.
        ASSERT_EQ(app::Main(), app::Start::Weiter);
    }
    neustart();
    EXPECT_TRUE(QDir(kopien).entryList(QDir::Files).isEmpty());

    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Safety"), QStringLiteral("true"));
    for (int i = 0; i < 2; ++i) {
        // Two starts in one minute leave one copy (unless the minute turned over between them).
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        neustart();
    }
    const QStringList dateien = QDir(kopien).entryList(QDir::Files);
    // The minute is the finest part of the file name. Two starts within one minute share a name,
    // while a change of minute between them gives two files, so both counts are accepted.
    ASSERT_GE(dateien.size(), 1);
    ASSERT_LE(dateien.size(), 2);
    // The word "Daten", three groups of two, two and four digits joined by underscores, a blank,
    // then two groups of two digits. Anchors at both ends rule out additions to the name.
    const QRegularExpression muster(QStringLiteral("^Daten\\d\\d_\\d\\d_\\d{4} \\d\\d_\\d\\d\\.mdb$"));
    for (const QString& name : dateien) EXPECT_TRUE(muster.match(name).hasMatch()) << name.toStdString();
    // The copy is a database with the same contents.
    auto kopie = Verbindung::öffnen(QDir(kopien).filePath(dateien.last()));
    // A new database has two rows in Adressen, and the copy must have them too.
    EXPECT_EQ(kopie.einzelwert(QStringLiteral("SELECT count(*) FROM Adressen")).alsGanzzahl(), 2);
}

TEST_F(Start, Komprimierung)
{
    neueDatenbank();
    {
        auto db = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        // A mark to be found again after the compaction, when another file has taken the place of
        // Daten.mdb.
        db.ausführen(QStringLiteral("UPDATE Adressen SET Suchname = 'Bleibt' WHERE AdressenID = 2"));
    }
    // Missing: no compaction, no message.
    {
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
    }
    neustart();
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Backup.mdb"))));

    // Held open by another workstation: cannot run, nothing changes, nothing is shown.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Datenwartung"), QStringLiteral("TRUE"));
    {
        // Lives until the end of the block and so spans the whole start, including neustart(). In
        // the next block it is gone, and nothing else holds the file.
        auto andere = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        neustart();
    }
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Backup.mdb"))));

    // Alone: compacted into Backup.mdb, which takes the place of Daten.mdb and stays.
    {
        testumgebung::Dialogskript d;
        // The switch is still "TRUE" from above and takes effect in capitals, unlike "Safety",
        // which has to be written in small letters.
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        neustart();
    }
    EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Backup.mdb"))));
    auto db = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
    // Read from Daten.mdb after the exchange, so the compacted file carries the data of the old
    // one.
    EXPECT_EQ(db.einzelwert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = 2")).alsText(),
              QStringLiteral("Bleibt"));
}

TEST_F(Start, Rechteschalter)
{
    neueDatenbank();
    // Only 1 switches the check on. -1, the value that Access uses for True, counts as off here,
    // so a test for "not zero" would fail the second case.
    const struct {
        int wert;
        bool an;
    } fälle[] = {{1, true}, {-1, false}, {0, false}};
    for (const auto& f : fälle) {
        {
            // The value is written between two starts and over a connection of its own, because
            // the switch is read from the database during app::Main().
            auto db = Verbindung::öffnen(datei(QStringLiteral("Daten.mdb")));
            db.ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE Text = 'Berechtigungen'"),
                         {f.wert});
        }
        testumgebung::Dialogskript d;
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        EXPECT_EQ(core::zustand().BerechtigungenPrüfen, f.an) << f.wert;
        neustart();
    }
}

} // namespace
