// The program's end: its connections live in its state of static lifetime
// and are closed only after main() has returned, which must be clean; and
// the locks this workstation holds are freed by "Beenden" and, after a run
// that ended without it, by the next start.
#include "start.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "shell/schaltzentrale.h"
#include "support/arbeitsplatz.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

TEST(ProgrammEnde, OffeneVerbindungImZustandSchließtSauber)
{
    const QByteArray datei = qgetenv("VORBIX_ENDE_DATEI");
    if (datei.isEmpty()) GTEST_SKIP() << "runs as the second process of ProgrammEnde.Prozess";
    auto& zustand = core::zustand();  // made before the first connection, as at start-up
    zustand.Datenbank = platform::db::Verbindung::anlegen(QString::fromUtf8(datei));
    // the process ends with the connection still open
}

class ProgrammEndeProzess : public testumgebung::MitOrdner {};

TEST_F(ProgrammEndeProzess, EndetOhneFehler)
{
    QProcess p;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VORBIX_ENDE_DATEI"), pfad(QStringLiteral("Daten.mdb")));
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ProgrammEnde.OffeneVerbindungImZustandSchließtSauber")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0);
}

// --- the locks of this workstation at the end and at the next start ----------

namespace settings = platform::settings;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Workstation "Kasse" started on a database of its own data folder; workstation
// "Lager" works on the same file through a connection of its own.
class SperrenAmEnde : public testumgebung::MitOrdner {
protected:
    QTemporaryDir einstellungsordner;
    QString datenordner;
    QByteArray heimVorher;
    std::optional<testumgebung::ZweiterArbeitsplatz> lager;
    int beendet = 0;

    void SetUp() override
    {
        heimVorher = qgetenv("HOME");
        qputenv("HOME", pfad(QStringLiteral("heim")).toUtf8());
        settings::setzeOrdner(einstellungsordner.path());
        platform::controls::setzeBildschirm(platform::controls::Bildschirm{1024, 768, 96, 96});
        app::fensterRegistrieren();
        shell::setzeProgrammende([this] { ++beendet; });
        datenordner = pfad(QStringLiteral("daten"));
        QDir().mkpath(datenordner);
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
        settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
        settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("2"));
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Kasse"));
        settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), QString());
        // The first start creates the database.
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ja);
        d->eingabeBeantworten(datenordner);
        ASSERT_EQ(app::Main(), app::Start::Weiter);
        lager.emplace(QDir(datenordner).filePath(QStringLiteral("Daten.mdb")), QStringLiteral("Lager"));
    }
    void TearDown() override
    {
        lager.reset();
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        shell::setzeProgrammende({});
        platform::controls::setzeBildschirm(std::nullopt);
        settings::setzeOrdner(QString());
        qputenv("HOME", heimVorher);
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static QString sperre(const QString& tabelle, const QString& schlüssel, long id)
    {
        return db().einzelwert(QStringLiteral("SELECT gesperrt FROM [%1] WHERE [%2] = ?").arg(tabelle, schlüssel), {id})
            .alsText();
    }
    static long neu(const QString& sql)
    {
        db().ausführen(sql);
        return static_cast<long>(db().letzteId());
    }
    static void warten()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // "Beenden" on the menu strip, clicked, with the answer to its question
    // and those to the questions of the windows with unsaved changes.
    void beendenKlicken(Knopf antwort, QList<Knopf> speichern = {})
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(antwort, QStringLiteral("Programm wirklich beenden"));
        for (Knopf k : speichern) d->meldungBeantworten(k, QStringLiteral("Daten geändert!\nÄnderungen speichern?"));
        auto* menü = platform::controls::fenster(QStringLiteral("Schaltzentrale"));
        ASSERT_NE(menü, nullptr);
        auto* beenden = menü->findChild<QLabel*>(QStringLiteral("Label1_17"));
        ASSERT_NE(beenden, nullptr);
        QTest::mouseClick(beenden, Qt::LeftButton, {}, QPoint(4, beenden->height() / 2));
        warten();
        EXPECT_TRUE(d.prüfen());
    }
};

// The order is held by typing into it and the address and venue of another
// order by this workstation's windows; the other workstation holds an address
// of its own. Cancel keeps everything; OK asks for the changed order, and
// after "Nein" frees this workstation's locks in every lock table, closes no
// window and saves nothing typed, and the other workstation can take the
// records now.
TEST_F(SperrenAmEnde, BeendenGibtDieSperrenDiesesArbeitsplatzesFrei)
{
    const long auftrag = neu(QStringLiteral("INSERT INTO Verleihaufträge (Titel, Datum, bisDatum, gesperrt, AdressenID, SaalNr) "
                                            "VALUES ('Gala', 45000, 45001, '0', 1, 1)"));
    const long kunde = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Meier', 'Kasse')"));
    const long fremd = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Schulz', '0')"));
    const long saal = neu(QStringLiteral("INSERT INTO Säle (Saalname, gesperrt) VALUES ('Halle', 'Kasse')"));
    const long baustein = neu(QStringLiteral("INSERT INTO Mitteilungen ([Text], gelöscht, gesperrt) VALUES ('Danke', 0, 'Kasse')"));
    ASSERT_TRUE(lager->als([&] { return core::DatensatzSperren(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), fremd); }));

    auto* f = orders::auftragsfenster();
    ASSERT_TRUE(f->anderenAuftragÖffnen(static_cast<std::int32_t>(auftrag)));
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->VTitel->setFocus();
    f->VTitel->end(false);
    QTest::keyClick(f->VTitel, Qt::Key_X);
    warten();
    ASSERT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag), QStringLiteral("Kasse"));

    ASSERT_NO_FATAL_FAILURE(beendenKlicken(Knopf::abbrechen));
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag), QStringLiteral("Kasse"));
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), kunde), QStringLiteral("Kasse"));

    ASSERT_NO_FATAL_FAILURE(beendenKlicken(Knopf::ok, {Knopf::nein}));
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), kunde), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Säle"), QStringLiteral("SaalNr"), saal), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Mitteilungen"), QStringLiteral("MitteilungID"), baustein), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), fremd), QStringLiteral("Lager"));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE gesperrt = 'Kasse'")).alsGanzzahl(), 0);
    // No window was closed, and the typed title was not saved, as answered.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Galax"));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Titel FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsText(),
              QStringLiteral("Gala"));
    EXPECT_TRUE(platform::controls::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    // The other workstation is no longer refused.
    EXPECT_TRUE(lager->als([&] { return core::DatensatzSperren(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag); }));
}

// Nothing typed is lost at the end: the changed order and the changed
// address each ask, and "Ja" saves them before the program ends.
TEST_F(SperrenAmEnde, BeendenFragtNachUngespeichertenAenderungenUndSpeichert)
{
    const long auftrag = neu(QStringLiteral("INSERT INTO Verleihaufträge (Titel, Datum, bisDatum, gesperrt, AdressenID, SaalNr) "
                                            "VALUES ('Gala', 45000, 45001, '0', 1, 1)"));
    const long adresse = neu(QStringLiteral("INSERT INTO Adressen (Suchname, Name, gesperrt) "
                                            "VALUES ('Weber', 'Weber', '0')"));
    auto* f = orders::auftragsfenster();
    ASSERT_TRUE(f->anderenAuftragÖffnen(static_cast<std::int32_t>(auftrag)));
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->VTitel->setFocus();
    f->VTitel->end(false);
    QTest::keyClicks(f->VTitel, QStringLiteral(" 2027"));
    warten();

    auto* a = platform::controls::fenster(QStringLiteral("Adressenerfassung"));
    ASSERT_NE(a, nullptr);
    a->show();
    QApplication::setActiveWindow(a);
    warten();
    platform::controls::beschriftungSetzen(a, QStringLiteral("AdrNr"), QString::number(adresse));
    warten();
    auto* name = a->findChild<QLineEdit*>(QStringLiteral("Nam"));
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), QStringLiteral("Weber"));
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("-Schmidt"));
    warten();

    // A refused end keeps both windows as they are.
    ASSERT_NO_FATAL_FAILURE(beendenKlicken(Knopf::abbrechen));
    EXPECT_EQ(beendet, 0);
    ASSERT_NO_FATAL_FAILURE(beendenKlicken(Knopf::ok, {Knopf::ja, Knopf::ja}));
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Titel FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsText(),
              QStringLiteral("Gala 2027"));
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Name FROM Adressen WHERE AdressenID = ?"), {adresse}).alsText(),
              QStringLiteral("Weber-Schmidt"));
    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), adresse), QStringLiteral("0"));
}

// The message typed in the order window's print panel is a change as well:
// "Beenden" asks for it, and "Ja" stores it with the order and frees the order.
TEST_F(SperrenAmEnde, BeendenFragtAuchNachDerMitteilungDesDruckfelds)
{
    const long auftrag = neu(QStringLiteral("INSERT INTO Verleihaufträge (Titel, Datum, bisDatum, gesperrt, AdressenID, SaalNr) "
                                            "VALUES ('Gala', 45000, 45001, '0', 1, 1)"));
    auto* f = orders::auftragsfenster();
    ASSERT_TRUE(f->anderenAuftragÖffnen(static_cast<std::int32_t>(auftrag)));
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    auto* angebot = f->findChild<QAction*>(QStringLiteral("AuftragDruckeAngebot"));
    ASSERT_NE(angebot, nullptr);
    angebot->trigger();
    warten();
    ASSERT_TRUE(f->Frame9->isVisible());
    f->Text7->setFocus();
    warten();
    QTest::keyClicks(f->Text7, QStringLiteral("Bitte bis 8 Uhr"));
    warten();
    ASSERT_EQ(f->Text7->text(), QStringLiteral("Bitte bis 8 Uhr"));

    ASSERT_NO_FATAL_FAILURE(beendenKlicken(Knopf::ok, {Knopf::ja}));
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Mitteilung FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag}).alsText(),
              QStringLiteral("Bitte bis 8 Uhr"));
    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), auftrag), QStringLiteral("0"));
}

// The desktop closes the menu strip (Alt+F4, the task bar): the question of
// "Beenden" comes first; Cancel keeps the window and the locks, OK frees this
// workstation's locks and ends the program.
TEST_F(SperrenAmEnde, SchließfeldDesMenüsFragtUndGibtDieSperrenFrei)
{
    const long kunde = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Meier', 'Kasse')"));
    auto* menü = platform::controls::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    ASSERT_TRUE(menü->isVisible());
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Programm wirklich beenden"));
        EXPECT_FALSE(menü->close());
        warten();
        EXPECT_TRUE(d.prüfen());
        EXPECT_EQ(d->angezeigt().at(0).titel, QStringLiteral("Achtung"));
    }
    EXPECT_TRUE(menü->isVisible());
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), kunde), QStringLiteral("Kasse"));
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Programm wirklich beenden"));
        menü->close();
        warten();
        EXPECT_TRUE(d.prüfen());
    }
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), kunde), QStringLiteral("0"));
}

// However the event loop ends, the locks of this workstation go with it.
TEST_F(SperrenAmEnde, DasEndeDerEreignisschleifeGibtDieSperrenFrei)
{
    const long kunde = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Meier', 'Kasse')"));
    const long fremd = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Schulz', 'Lager')"));
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), kunde), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), fremd), QStringLiteral("Lager"));
}

// A run that ended without freeing (killed, or the machine went off) left
// locks and an undated new order behind: the next start frees this
// workstation's locks, so the repair removes that order; what the other
// workstation holds stays, its new order too.
TEST_F(SperrenAmEnde, DerNächsteStartGibtLiegengebliebeneSperrenFrei)
{
    const long dateiert = neu(QStringLiteral("INSERT INTO Verleihaufträge (Datum, bisDatum, gesperrt) VALUES (45000, 45001, 'Kasse')"));
    const long eigenerNeuer = neu(QStringLiteral("INSERT INTO Verleihaufträge (gesperrt) VALUES ('Kasse')"));
    const long fremderNeuer = lager->als([] {
        db().ausführen(QStringLiteral("INSERT INTO Verleihaufträge (gesperrt) VALUES ('Lager')"));
        return static_cast<long>(db().letzteId());
    });
    const long position = neu(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, gelöscht, gesperrt) VALUES (1, 0, 'Kasse')"));
    const long artikel = neu(QStringLiteral("INSERT INTO ArtikelBezeichnungen (Artikelbezeichnung, gesperrt) VALUES ('Kabel', 'Lager')"));

    // Ended without Beenden: the state goes, the rows stay.
    lager.reset();
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    testumgebung::Dialogskript d;
    ASSERT_EQ(app::Main(), app::Start::Weiter);
    EXPECT_TRUE(d->angezeigt().empty());

    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), dateiert), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), position), QStringLiteral("0"));
    EXPECT_TRUE(db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {eigenerNeuer}).istNull());
    EXPECT_EQ(sperre(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), fremderNeuer), QStringLiteral("Lager"));
    EXPECT_EQ(sperre(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID"), artikel),
              QStringLiteral("Lager"));
}

} // namespace
