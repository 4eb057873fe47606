/*
 * Builds the stock, order and staff that the goods-in tests share, and gives them short ways to
 * issue, scan and read back. A test issues material first, then opens the window, then scans.
 * Results are read from the database as joined strings, so one comparison covers a whole row.
 */
#include "umgebung.h"

#include "data/bestand.h"
#include "platform/sound/warnton.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QLineEdit>

namespace eingangstest {

void MitWareneingang::SetUp()
{
    MitLager::SetUp();
    warehouse::registrieren();
    // Tests compare the count of warning tones with absolute numbers, so it has to start at zero.
    platform::sound::warntonZählerZurücksetzen();
    person = anmelden(QStringLiteral("Lager"));
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    berg = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Frau Berg")},
                                                                     {QStringLiteral("zuAdrID"), 1}}));
    // Must come before the articles: mietartikel() files them under this member.
    gruppe = artikelgruppe(QStringLiteral("Licht"));
    scheinwerfer = mietartikel(QStringLiteral("Scheinwerfer"), true);
    kabel = mietartikel(QStringLiteral("Kabel"), false);
    for (int i = 0; i < 3; ++i) teil[i] = gerät(scheinwerfer, QStringLiteral(" %1").arg(1001 + i));
    kabelteil = gerät(kabel, QStringLiteral(" 2001"));
}

long MitWareneingang::mietartikel(const QString& name, bool barcodepflicht)
{
    return MitLager::mietartikel(name, gruppe, {{QStringLiteral("Barcodeerf"), barcodepflicht}});
}

long MitWareneingang::gerät(long artikelID, const QString& barcode)
{
    // Starts as false so that a test can see a scan set it to -1.
    return MitLager::gerät(artikelID, barcode, {{QStringLiteral("Barcodevergeben"), false}});
}

long long MitWareneingang::ausgeben(long artikelID, int herkunft, int anzahl, long inventarNr, long lieferant, long container,
                                    long auftragNr)
{
    // Order number 0 stands for order n. A fresh row still reads "1|0|0|0|0" in kommission(),
    // whose third value is filled by the return.
    return ausgabe(auftragNr ? auftragNr : n, artikelID, herkunft, anzahl, inventarNr, lieferant, container, person);
}

void MitWareneingang::eingangÖffnen()
{
    w = static_cast<warehouse::Wareneingang*>(ausAuftragÖffnen(n, Qt::Key_F2, QStringLiteral("Wareneingang")));
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE before they use w.
    ASSERT_NE(w, nullptr);
}

void MitWareneingang::scannen(const QString& code)
{
    tippen(w->Text1, code);
    taste(w->Text1, Qt::Key_Return);
}

QString MitWareneingang::kommission(long long rowid)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, Anzahlzurück, Personal, RücklieferID, ContainerID FROM Kommissionen "
                                                 "WHERE rowid = ?"),
                                  {Wert(rowid)});
    QStringList z;
    for (int i = 0; i < 5; ++i) z << QString::number(rs.feld(i).alsGanzzahl());
    return z.join(QLatin1Char('|'));
}

QStringList MitWareneingang::bewegungen(long auftragNr)
{
    // Only movements back are read, oldest first, so last() is the newest booking; four cables
    // counted back give "<kabel>|1|0|4|0".
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, LieferantID, Anzahl, InventarNr FROM Materialfluss "
                                                 "WHERE AuftragID = ? AND Warenausgang = false ORDER BY rowid"),
                                  {Wert(auftragNr ? auftragNr : n)});
    QStringList z;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QStringList zellen;
        for (int i = 0; i < 5; ++i) zellen << QString::number(rs.feld(i).alsGanzzahl());
        z << zellen.join(QLatin1Char('|'));
    }
    return z;
}

} // namespace eingangstest
