// The shared data access on the company database (gemeinsam/firmendatenbank.h):
// the availability check of an order with 100 positions, the stock-count
// rebuild, the barcode resolution of one scan, stock and quantity out of one
// article, an address list box with all 2,000 addresses, and the start-up
// from the start procedure to the shown menu strip. Prints the median of each
// with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "platform/settings/einstellungen.h"
#include "messung.h"
#include "start.h"

#include "data/barcode.h"
#include "data/bestand.h"
#include "data/listen.h"
#include "data/verfuegbarkeit.h"
#include "platform/controls/fenster.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "core/zustand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::db::DbFehler;
using platform::db::Verbindung;
using platform::db::Wert;

bool verfehlt = false;


void ausgeben(const char* was, double ms, double ziel, const QString& zusatz = QString())
{
    if (!bench::ergebnisAusgeben(was, ms, ziel, zusatz)) verfehlt = true;
}

int anzahl(Verbindung& db, const char* tabelle)
{
    return db.einzelwert(QStringLiteral("SELECT Count(*) FROM [%1]").arg(QString::fromUtf8(tabelle))).alsInt();
}

// The measurements on the open main database. False when a result is wrong.
bool datenMessen(const QString& ordner)
{
    auto& z = core::zustand();
    z.Datenbank = Verbindung::öffnen(ordner + QStringLiteral("/Daten.mdb"));
    z.Datenpfad = ordner;
    z.StandortID = 2;
    z.Arbeitsplatzname = QStringLiteral("Messplatz");
    Verbindung& db = z.Datenbank;
    std::printf("Firmendatenbank: %d Adressen, %d Artikel, %d Einzelteile, %d Kombinationen, %d Systeme, "
                "%d Aufträge, %d Positionen, %d Ladelisten-, %d Kommissionszeilen, %d Verkaufsartikel\n",
                anzahl(db, "Adressen"), anzahl(db, "ArtikelBezeichnungen"), anzahl(db, "Einzelteile"),
                anzahl(db, "Kombinationen"), anzahl(db, "Systeme"), anzahl(db, "Verleihaufträge"),
                anzahl(db, "Auftragsdetaills"), anzahl(db, "Ladeliste"), anzahl(db, "Kommissionen"),
                anzahl(db, "Artikel"));

    // The availability check of the order with 100 positions, on its stored period.
    const std::int32_t auftrag = bench::messauftrag(db);
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [auftrag] { return Wert(auftrag); });
    data::setzeAuftragsfenster({});
    QString befund;
    const double prüfung = bench::messen(21, [&](int) { befund = data::VerfügbarkeitPrüfen(); });
    const int zeilen = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {auftrag}).alsInt();
    ausgeben("Verfügbarkeitsprüfung, Auftrag mit 100 Positionen", prüfung, 50,
             QStringLiteral("Auftrag %1, %2 Ladelistenzeilen, \"%3\"").arg(auftrag).arg(zeilen).arg(befund));
    // The same for the largest order of five years ago (order numbers follow
    // the dates), which loading it for a reprint or a look-up checks as well.
    const std::int32_t alt = static_cast<std::int32_t>(
        db.einzelwert(QStringLiteral("SELECT TOP 1 AuftragID FROM Auftragsdetaills WHERE AuftragID BETWEEN ? AND ? "
                                     "GROUP BY AuftragID ORDER BY Count(*) DESC"),
                      {auftrag / 2, auftrag / 2 + 100})
            .alsGanzzahl());
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [alt] { return Wert(alt); });
    const double altPrüfung = bench::messen(21, [&](int) { befund = data::VerfügbarkeitPrüfen(); });
    std::printf("%-52s Median %9.3f ms   (Auftrag %d, %d Positionen, \"%s\")\n", "  dieselbe für einen Auftrag von vor fünf Jahren",
                altPrüfung, alt,
                db.einzelwert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ?"), {alt}).alsInt(),
                qPrintable(befund));

    const double aufbau = bench::messen(21, [](int) { data::BestandstabelleAufbauen(); });
    ausgeben("BestandstabelleAufbauen", aufbau, 200,
             QStringLiteral("%1 Bestandszeilen").arg(anzahl(db, "Bestand")));

    // One scan each of 2,001 items spread over the stock, as the scanner types the code.
    std::vector<std::pair<QString, std::int32_t>> scans;
    const int teile = anzahl(db, "Einzelteile");
    for (int i = 0; i <= 2000; ++i) {
        const std::int32_t nr = 1 + static_cast<std::int32_t>(static_cast<long long>(i) * (teile - 1) / 2000);
        scans.emplace_back(db.einzelwert(QStringLiteral("SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = ?"), {nr})
                               .alsGetrimmterText(),
                           nr);
    }
    int falsch = 0;
    const double scan = bench::messen(static_cast<int>(scans.size()), [&](int i) {
        const auto& [code, nr] = scans[static_cast<std::size_t>(i)];
        if (data::GetInventarNrausBarcode(code) != nr) ++falsch;
    });
    ausgeben("Barcode eines gescannten Teils (GetInventarNrausBarcode)", scan, 1,
             QStringLiteral("%1 Scans").arg(scans.size()));
    if (falsch > 0) {
        std::fprintf(stderr, "%d Scans fanden nicht ihr Teil\n", falsch);
        return false;
    }

    // Stock and quantity out of the rental articles of 2,001 positions spread
    // over all orders, so an article is asked about as often as it is booked.
    std::vector<std::int32_t> artikel;
    auto rs = db.öffneRecordset(QStringLiteral("SELECT ArtikelID FROM Auftragsdetaills WHERE HerkunftID = 1 ORDER BY DetaillID"));
    const long long positionen = rs.anzahl();
    for (long long k = 0, i = 0; !rs.eof() && i <= 2000; rs.nächsterDatensatz(), ++k)
        if (k == i * (positionen - 1) / 2000) {
            artikel.push_back(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()));
            ++i;
        }
    rs.schließen();
    const double menge = bench::messen(static_cast<int>(artikel.size()), [&](int i) {
        const std::int32_t a = artikel[static_cast<std::size_t>(i)];
        data::GetBestandsmenge(a, 1, 0);
        data::GetMengeAußerHaus(a, 1, 0);
    });
    ausgeben("Bestand und Menge außer Haus eines Artikels", menge, 2, QStringLiteral("%1 Artikel").arg(artikel.size()));
    const std::int32_t meist =
        static_cast<std::int32_t>(db.einzelwert(QStringLiteral("SELECT TOP 1 ArtikelID FROM Kommissionen WHERE HerkunftID = 1 "
                                                               "GROUP BY ArtikelID ORDER BY Count(*) DESC"))
                                      .alsGanzzahl());
    const double meistMenge = bench::messen(201, [&](int) {
        data::GetBestandsmenge(meist, 1, 0);
        data::GetMengeAußerHaus(meist, 1, 0);
    });
    const int meistZeilen =
        db.einzelwert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ? AND HerkunftID = 1"), {meist}).alsInt();
    std::printf("%-52s Median %9.3f ms   (Artikel %d, %d Kommissionszeilen)\n", "  derselbe für den meistausgegebenen Artikel",
                meistMenge, meist, meistZeilen);

    // All addresses into a list box of a shown window.
    QWidget fenster;
    auto* liste = new QListWidget(&fenster);
    (new QVBoxLayout(&fenster))->addWidget(liste);
    fenster.resize(400, 600);
    fenster.show();
    QApplication::processEvents();
    const double füllen = bench::messen(21, [&](int) {
        data::ListeFüllen(liste, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    });
    ausgeben("ListeFüllen mit allen Adressen", füllen, 50, QStringLiteral("%1 Einträge").arg(liste->count()));
    if (liste->count() != anzahl(db, "Adressen")) return false;

    core::zustandZurücksetzen();
    return true;
}

// From the start procedure to the shown menu strip on the company database.
bool startMessen(const QString& ordner)
{
    namespace settings = platform::settings;
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), ordner);
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Messplatz"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Version"), QStringLiteral("1"));
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("2"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
    app::fensterRegistrieren();
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        QElapsedTimer uhr;
        uhr.start();
        if (app::Main() != app::Start::Weiter) return false;
        QApplication::processEvents();
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    ausgeben("Start bis zur gezeigten Schaltzentrale", bench::median(std::move(ms)), 1000);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    // Settings of its own; no dialog may wait for an answer, any that is shown is reported.
    bench::Messplatz platz;
    QTemporaryDir& ordner = platz.ordner;
    platform::dialogs::Skript& dialoge = platz.dialoge;
    bool gut = false;
    try {
        bench::firmendatenbankBereitstellen(ordner.path());
        gut = datenMessen(ordner.path()) && startMessen(ordner.path());
    } catch (const DbFehler& f) {
        std::fprintf(stderr, "Fehler %d: %s\n", f.nummer(), qPrintable(f.text()));
    }
    platform::dialogs::setzeUmsetzung(nullptr);
    for (const auto& d : dialoge.unerwartete()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(d.text));
        gut = false;
    }
    if (verfehlt) std::printf("Mindestens ein Ziel wurde verfehlt.\n");
    return gut && !verfehlt ? 0 : 1;
}
