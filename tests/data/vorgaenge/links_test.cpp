// Opening and deleting links to outside files, with the shell recorded and
// the dialogs scripted.
#include "umgebung.h"

#include "data/links.h"
#include "platform/controls/fenster.h"
#include "platform/shell/shell.h"
#include "support/skript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace vorgangstest;
using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
using platform::shell::Aufruf;
namespace ctl = platform::controls;
namespace ergebnis = platform::shell::ergebnis;

namespace {

// Drives opening and deleting of linked files through the data functions, with rows written
// straight into the Links table. A test queues the answers to the expected dialogs, calls the
// function with a row's id and then compares the dialogs shown, the calls the shell recorder took,
// the row's deleted flag and the files left on disk. Script and recorder are local objects, so
// they have to exist before the call they observe, and blocks give each step a fresh pair. The
// list window is shared state: an opening closes it, so later steps load it again before they
// check it.
const QString wächter = QStringLiteral("Der Eingabewächter");

class DatenLinks : public MitDatenbank {
protected:
    void SetUp() override
    {
        // The base goes first, because the tests rely on its database and folder as soon as this
        // method returns.
        MitDatenbank::SetUp();
        // The link list window is built later; a stand-in shows whether it is closed.
        ctl::registrieren(QStringLiteral("LinksAnzeigen"), [] { return new ctl::Fenster(QStringLiteral("LinksAnzeigen")); });
        // Asking for the window by name loads it. Without this, listeOffen() would be false from
        // the start and the checks that an opening closes the list would prove nothing.
        ctl::fenster(QStringLiteral("LinksAnzeigen"));
    }
    // Returns the new row's id, which gelöscht() uses as LinkID. HerkunftID and BezugID together
    // say which record the link belongs to: the same BezugID under another HerkunftID is a
    // different record. Mind the order: link(p, 12, 3) is matched by LinksLöschen(3, 12), but
    // link(p, 13, 8) by istLinkVorhanden(13, 8).
    long long link(const QString& pfad, int herkunft = 11, long long bezug = 5, bool gelöscht = false)
    {
        return einfügen(QStringLiteral("Links"), {{QStringLiteral("Name"), QStringLiteral("Plan")},
                                                  {QStringLiteral("Pfad"), pfad},
                                                  {QStringLiteral("HerkunftID"), herkunft},
                                                  {QStringLiteral("BezugID"), bezug},
                                                  {QStringLiteral("gelöscht"), gelöscht},
                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Deleting a link sets a flag and keeps the row, so the result is read from the table and not
    // from the row's absence.
    bool gelöscht(long long linkID)
    {
        return wert(QStringLiteral("SELECT gelöscht FROM Links WHERE LinkID = ?"), {linkID}).alsBool();
    }
    // The file is written and closed by the time the caller has the path, since f is destroyed on
    // return. A name may contain a subfolder, but that folder must exist already: QFile does not
    // create it.
    QString datei(const QString& name)
    {
        QFile f(pfad(name));
        // EXPECT and not ASSERT, because the fatal form can only be used in functions that return
        // void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Inhalt");
        return pfad(name);
    }
    // Holds the exact wording including quotes and line breaks; the path has to appear just as the
    // link stores it.
    QString dateifrage(const QString& datei)
    {
        return QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei + QStringLiteral("\"\nebenfalls gelöscht werden ?");
    }
    bool listeOffen() { return ctl::istGeladen(QStringLiteral("LinksAnzeigen")); }
    // A file with the execute bit.
    QString ausführbar(const QString& name)
    {
        const QString p = datei(name);
        // setPermissions replaces the whole set, so read and write are named again next to the
        // execute bit. For a name without an ending, such as "werkzeug", this bit is all that
        // marks it as a program.
        QFile(p).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    }
    static QString programmfrage(const QString& programm)
    {
        return QStringLiteral("Soll das Programm:\n\"") + programm + QStringLiteral("\"\ngestartet werden ?");
    }
};

// The plain case: a document goes to the shell with its path unchanged, no dialog appears and the
// list closes.
TEST_F(DatenLinks, DokumentÖffnen)
{
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    data::LinkÖffnen(static_cast<std::int32_t>(link(plan)));
    // ASSERT stops the test here, because the next lines index element 0 and an empty list would
    // be read out of bounds.
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::öffnen);
    EXPECT_EQ(shell->aufrufe()[0].ziel, plan);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_FALSE(listeOffen());
}

// Each shell result must lead to its own message. Code 12 stands for results without an entry of
// their own: it ends in the same "Unbekannter Fehler!" as ergebnis::unbekannt. After every failure
// the list is closed all the same.
TEST_F(DatenLinks, MeldungenDerShell)
{
    const struct {
        int code;
        const char* meldung;
    } fälle[] = {
        {ergebnis::dateiNichtGefunden, "Die verknüpfte Datei wurde nicht gefunden!"},
        {ergebnis::pfadNichtGefunden, "Der angegebene Pfad wurde nicht gefunden!"},
        {ergebnis::zugriffVerweigert, "Zugriff nicht gestattet!"},
        {27, "Fehlende oder falsche Dateiverknüpfung"},
        {ergebnis::keineVerknüpfung, "Kann mit dem Datenformat nichts anfangen!"},
        {32, "Eine erforderliche DLL wurde nicht gefunden!"},
        {ergebnis::unbekannt, "Unbekannter Fehler!"},
        {12, "Unbekannter Fehler!"},
    };
    // One row serves all rounds. The file is not created, since the recorder supplies the result
    // and no real opening takes place.
    const auto id = static_cast<std::int32_t>(link(QStringLiteral("Angebot.odt")));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        // The round before closed the window, so it is loaded again; otherwise the last check
        // would hold even if this call left it alone.
        ctl::fenster(QStringLiteral("LinksAnzeigen"));
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        shell->setzeErgebnis(f.code);
        // The texts contain umlauts and are stored as UTF-8 bytes, hence the explicit conversion.
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        data::LinkÖffnen(id);
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Probleme-Melder"));
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
        EXPECT_FALSE(listeOffen());
    }
}

TEST_F(DatenLinks, FehlendesDokumentAufDemDesktop)
{
    // The desktop's own shell: a missing file is reported before anything opens.
    testumgebung::Dialogskript dialoge;
    // There is no shell recorder in this test, so the call reaches the real shell code. The path
    // lies in the test folder but no file is created there.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die verknüpfte Datei wurde nicht gefunden!"));
    data::LinkÖffnen(static_cast<std::int32_t>(link(pfad(QStringLiteral("fehlt.pdf")))));
    EXPECT_FALSE(listeOffen());
}

TEST_F(DatenLinks, ProgrammNurNachFrage)
{
    // ".exe", the other endings of programs in any case, and the execute bit
    // name a program: never opened through the shell without the question.
    const QStringList programme = {datei(QStringLiteral("Werkzeug.exe")), datei(QStringLiteral("SETUP.EXE")),
                                   ausführbar(QStringLiteral("werkzeug")),  datei(QStringLiteral("X.EXE")),
                                   datei(QStringLiteral("start.Sh")),       datei(QStringLiteral("Setup.BAT")),
                                   datei(QStringLiteral("lauf.cmd")),       datei(QStringLiteral("Planer.desktop"))};
    for (const QString& programm : programme) {
        SCOPED_TRACE(programm.toStdString());
        // The same row is used for both answers, which shows that a No changes nothing that a
        // later Yes would need.
        const auto id = static_cast<std::int32_t>(link(programm));
        {
            // The inner block ends with its script and recorder destroyed, so the calls counted
            // for Yes start at zero again.
            ctl::fenster(QStringLiteral("LinksAnzeigen"));
            testumgebung::Dialogskript dialoge;
            testumgebung::Shellaufzeichnung shell;
            dialoge->meldungBeantworten(Knopf::nein, programmfrage(programm));
            data::LinkÖffnen(id);
            EXPECT_TRUE(shell->aufrufe().empty());
            ASSERT_EQ(dialoge->angezeigt().size(), 1u);
            EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::jaNein);
            // No is the preset button, so confirming the box without reading it does not start the
            // program.
            EXPECT_EQ(dialoge->angezeigt()[0].standard, Knopf::nein);
            EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::frage);
            EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);
            EXPECT_FALSE(listeOffen());
        }
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        dialoge->meldungBeantworten(Knopf::ja, programmfrage(programm));
        data::LinkÖffnen(id);
        ASSERT_EQ(shell->aufrufe().size(), 1u);
        // After a Yes the call is recorded as a program start and not as öffnen, with the full
        // path as target and no arguments.
        EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::programmStarten);
        EXPECT_EQ(shell->aufrufe()[0].ziel, programm);
        EXPECT_TRUE(shell->aufrufe()[0].argumente.isEmpty());
    }

    // A stored path with "\" and a file: address of this machine: asked with the full path.
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    // This is the file made with the execute bit in the list above; it has to exist, as its name
    // alone does not show that it is a program.
    const QString werkzeug = pfad(QStringLiteral("werkzeug"));
    QString gespeichert = werkzeug;
    // A path like /tmp/t/werkzeug is stored as \tmp\t\werkzeug. The question is still expected
    // with forward slashes, so the stored text must be turned into a local path before the program
    // check.
    gespeichert.replace(QLatin1Char('/'), QLatin1Char('\\'));
    dialoge->meldungBeantworten(Knopf::nein, programmfrage(werkzeug));
    data::LinkÖffnen(static_cast<std::int32_t>(link(gespeichert)));
    // The second answer belongs to the file: address, which must lead to the same question with
    // the plain path. One recorder covers both calls, so the final check proves that neither
    // reached the shell.
    dialoge->meldungBeantworten(Knopf::nein, programmfrage(werkzeug));
    data::LinkÖffnen(static_cast<std::int32_t>(link(QUrl::fromLocalFile(werkzeug).toString())));
    EXPECT_TRUE(shell->aufrufe().empty());
}

TEST_F(DatenLinks, NurWebMailUndLokaleDateienWerdenGeöffnet)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    for (const QString& ziel : {QStringLiteral("https://example.org/plan"), QStringLiteral("HTTP://example.org"),
                                QStringLiteral("mailto:info@example.org"), QUrl::fromLocalFile(plan).toString()}) {
        SCOPED_TRACE(ziel.toStdString());
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        data::LinkÖffnen(static_cast<std::int32_t>(link(ziel)));
        ASSERT_EQ(shell->aufrufe().size(), 1u);
        EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::öffnen);
        EXPECT_EQ(shell->aufrufe()[0].ziel, ziel);
    }
    // Any other scheme is refused with a message; nothing reaches the desktop.
    for (const QString& ziel :
         {QStringLiteral("javascript:alert(1)"), QStringLiteral("smb://server/freigabe/plan.pdf"),
          QStringLiteral("ftp://example.org/plan.pdf"), QStringLiteral("file://server/freigabe/plan.pdf"),
          QStringLiteral("data:text/html,<b>x</b>"), QStringLiteral("Vbscript:x.exe")}) {
        SCOPED_TRACE(ziel.toStdString());
        ctl::fenster(QStringLiteral("LinksAnzeigen"));
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Link kann nicht geöffnet werden: ") + ziel);
        data::LinkÖffnen(static_cast<std::int32_t>(link(ziel)));
        EXPECT_TRUE(shell->aufrufe().empty());
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Probleme-Melder"));
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
        EXPECT_FALSE(listeOffen());
    }
}

TEST_F(DatenLinks, ProgrammstartMisslingt)
{
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    // The file weg.exe is never created; its ending is enough to bring up the question, and the
    // recorder then reports the failed start.
    shell->setzeErgebnis(ergebnis::dateiNichtGefunden);
    const QString programm = pfad(QStringLiteral("weg.exe"));
    // The answers are queued in the order of the boxes: the start question, then error 53, then
    // error 5. A failed program start thus shows two messages, and the list closes after them.
    dialoge->meldungBeantworten(Knopf::ja);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datei nicht gefunden\nFehlernr.  53"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument\nFehlernr.  5"));
    data::LinkÖffnen(static_cast<std::int32_t>(link(programm)));
    EXPECT_FALSE(listeOffen());
}

TEST_F(DatenLinks, UnbekannterOderUnlesbarerLink)
{
    {
        testumgebung::Dialogskript dialoge;
        testumgebung::Shellaufzeichnung shell;
        // No row has this id. The call ends without touching the shell but still closes the list,
        // unlike the read failure below.
        data::LinkÖffnen(4711);
        EXPECT_TRUE(shell->aufrufe().empty());
        EXPECT_FALSE(listeOffen());
    }
    // The table cannot be read: the failure is shown and the list stays open.
    ctl::fenster(QStringLiteral("LinksAnzeigen"));
    db().tabelleLöschen(QStringLiteral("Links"));
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    dialoge->meldungBeantworten(Knopf::ok);
    // Any id would do, since the table is gone and the read fails before a row is looked for.
    data::LinkÖffnen(1);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    // Only the end of the text is compared, so the wording in front of the error number may vary.
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral("\nFehlernr.  3078")))
        << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_TRUE(shell->aufrufe().empty());
    EXPECT_TRUE(listeOffen());
}

// Follows one link through the possible answers: No keeps the row, Yes then No marks the row but
// spares the file, and Yes twice removes both. The file question comes only after the link itself
// was confirmed.
TEST_F(DatenLinks, EinenLinkLöschen)
{
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    const auto id = static_cast<std::int32_t>(link(plan));
    {
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Link wirklich löschen?"));
        data::LinkLöschen(id);
        EXPECT_FALSE(gelöscht(id));
        EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::frage);
    }
    {
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
        dialoge->meldungBeantworten(Knopf::nein, dateifrage(plan));
        data::LinkLöschen(id);
        EXPECT_TRUE(gelöscht(id));
        EXPECT_TRUE(QFile::exists(plan));
    }
    {
        // Yes twice: exactly the linked file goes, its neighbours stay.
        const QString nachbar = datei(QStringLiteral("Plan.pdf.bak"));
        // A second row for the same file is needed, because the first one is already marked
        // deleted.
        const auto zweiter = static_cast<std::int32_t>(link(plan));
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ja);
        dialoge->meldungBeantworten(Knopf::ja, dateifrage(plan));
        data::LinkLöschen(zweiter);
        EXPECT_TRUE(gelöscht(zweiter));
        EXPECT_FALSE(QFile::exists(plan));
        EXPECT_TRUE(QFile::exists(nachbar));
    }
    {
        // A folder or a pattern is never deleted; the link is marked deleted all the same.
        QDir(ordner.path()).mkdir(QStringLiteral("Ordner"));
        datei(QStringLiteral("Ordner/a.txt"));
        for (const QString& ziel : {pfad(QStringLiteral("Ordner")), pfad(QStringLiteral("Ordner/*"))}) {
            const auto id2 = static_cast<std::int32_t>(link(ziel));
            testumgebung::Dialogskript dialoge;
            // Both answers are Yes, so a surviving a.txt shows that the code itself spares folders
            // and patterns and not the user's choice.
            dialoge->meldungBeantworten(Knopf::ja);
            dialoge->meldungBeantworten(Knopf::ja);
            data::LinkLöschen(id2);
            EXPECT_TRUE(gelöscht(id2));
        }
        EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("Ordner/a.txt"))));
    }
}

TEST_F(DatenLinks, AlleLinksEinesSaalsLöschen)
{
    const QString grundriss = datei(QStringLiteral("Grundriss.pdf"));
    const QString fotos = datei(QStringLiteral("Fotos.zip"));
    const QString programm = datei(QStringLiteral("Planer.exe"));
    const long long a = link(grundriss, 12, 3);
    const long long b = link(fotos, 12, 3, true);   // deleted before: asked about as well
    const long long c = link(programm, 12, 3);      // program files are passed over
    // It shares file and BezugID with the first link and differs only in HerkunftID, so it would
    // be marked too if the deletion looked at the BezugID alone.
    const long long fremd = link(grundriss, 11, 3); // an address with the same id

    {
        testumgebung::Dialogskript dialoge;
        // A No to the first question ends the whole deletion; no file is asked about.
        dialoge->meldungBeantworten(Knopf::nein);
        data::LinksLöschen(3, 12);
        EXPECT_FALSE(gelöscht(a));
        EXPECT_EQ(dialoge->angezeigt()[0].text,
                  QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                 "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"));
        EXPECT_EQ(dialoge->angezeigt()[0].titel, wächter);
    }
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ja);
    // After the general question the files are asked about in the order in which their rows were
    // added. Planer.exe gets no question, yet its row is marked like the others.
    dialoge->meldungBeantworten(Knopf::nein, dateifrage(grundriss));
    dialoge->meldungBeantworten(Knopf::ja, dateifrage(fotos));
    data::LinksLöschen(3, 12);
    EXPECT_TRUE(gelöscht(a));
    EXPECT_TRUE(gelöscht(b));
    EXPECT_TRUE(gelöscht(c));
    EXPECT_FALSE(gelöscht(fremd));
    // The answers act per file: No keeps Grundriss.pdf, Yes removes Fotos.zip although its link
    // was marked before.
    EXPECT_TRUE(QFile::exists(grundriss));
    EXPECT_FALSE(QFile::exists(fotos));
    EXPECT_TRUE(QFile::exists(programm));

    // Program files in any case and files with the execute bit are spared as well.
    const QString gross = datei(QStringLiteral("PROG.EXE"));
    const QString skript = ausführbar(QStringLiteral("aufbau"));
    const QString notiz = datei(QStringLiteral("Notiz.txt"));
    link(gross, 12, 4);
    link(skript, 12, 4);
    link(notiz, 12, 4);
    testumgebung::Dialogskript zweite;
    zweite->meldungBeantworten(Knopf::ja);
    // Only the text file has an answer queued: of the three links on record 4, PROG.EXE and the
    // executable script must not be asked about.
    zweite->meldungBeantworten(Knopf::ja, dateifrage(notiz));
    data::LinksLöschen(4, 12);
    EXPECT_TRUE(QFile::exists(gross));
    EXPECT_TRUE(QFile::exists(skript));
    EXPECT_FALSE(QFile::exists(notiz));

    // A record without links: no question at all.
    testumgebung::Dialogskript still;
    data::LinksLöschen(99, 12);
    EXPECT_TRUE(still->angezeigt().empty());
}

TEST_F(DatenLinks, IstLinkVorhanden)
{
    EXPECT_FALSE(data::istLinkVorhanden(13, 8));
    const long long id = link(QStringLiteral("a.pdf"), 13, 8);
    // The same BezugID under another HerkunftID: it must neither count for 13 nor vanish when the
    // link of 13 is marked deleted.
    link(QStringLiteral("b.pdf"), 14, 8);
    EXPECT_TRUE(data::istLinkVorhanden(13, 8));
    // The row stays in the table with its flag set, so the look-up has to skip marked rows and not
    // just test whether one exists.
    db().ausführen(QStringLiteral("UPDATE Links SET gelöscht = True WHERE LinkID = ?"), {id});
    EXPECT_FALSE(data::istLinkVorhanden(13, 8));
    EXPECT_TRUE(data::istLinkVorhanden(14, 8));
}

} // namespace
