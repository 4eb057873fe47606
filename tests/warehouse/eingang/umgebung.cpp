#include "umgebung.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"
#include "warehouse/warenausgang.h"

#include <QApplication>
#include <QLineEdit>

namespace eingangstest {

namespace ctl = platform::controls;

void MitWareneingang::SetUp()
{
    MitAuftragsfenster::SetUp();
    warehouse::registrieren();
    platform::sound::warntonZählerZurücksetzen();
    person = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Lager")},
                                                                    {QStringLiteral("Personal"), true},
                                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(person);
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    berg = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Frau Berg")},
                                                                     {QStringLiteral("zuAdrID"), 1}}));
    gruppe = static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Licht")},
                                                                          {QStringLiteral("gelöscht"), false}}));
    scheinwerfer = mietartikel(QStringLiteral("Scheinwerfer"), true);
    kabel = mietartikel(QStringLiteral("Kabel"), false);
    for (int i = 0; i < 3; ++i) teil[i] = gerät(scheinwerfer, QStringLiteral(" %1").arg(1001 + i));
    kabelteil = gerät(kabel, QStringLiteral(" 2001"));
}

long MitWareneingang::mietartikel(const QString& name, bool barcodepflicht)
{
    return static_cast<long>(einfügen(QStringLiteral("Artikelbezeichnungen"), {{QStringLiteral("Artikelbezeichnung"), name},
                                                                              {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                                                              {QStringLiteral("Barcodeerf"), barcodepflicht},
                                                                              {QStringLiteral("gelöscht"), false}}));
}

long MitWareneingang::gerät(long artikelID, const QString& barcode)
{
    const long nr = static_cast<long>(einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)},
                                                                              {QStringLiteral("Einsetzbar"), true},
                                                                              {QStringLiteral("gelöscht"), false},
                                                                              {QStringLiteral("KombiID"), 0},
                                                                              {QStringLiteral("Barcodevergeben"), false},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"), {barcode, Wert(nr)});
    return nr;
}

long long MitWareneingang::ausgeben(long artikelID, int herkunft, int anzahl, long inventarNr, long lieferant, long container,
                                    long auftragNr)
{
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr ? auftragNr : n)},
                                             {QStringLiteral("ContainerID"), Wert(container)},
                                             {QStringLiteral("Anzahl"), anzahl},
                                             {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                             {QStringLiteral("HerkunftID"), herkunft},
                                             {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                             {QStringLiteral("Datum"), tag(2022, 5, 31, 16)},
                                             {QStringLiteral("Personal1"), Wert(person)},
                                             {QStringLiteral("geladen"), 0},
                                             {QStringLiteral("Personal"), 0},
                                             {QStringLiteral("zurück"), 0},
                                             {QStringLiteral("LieferantID"), Wert(lieferant)},
                                             {QStringLiteral("FahrzeugID"), 0},
                                             {QStringLiteral("Anzahlzurück"), 0},
                                             {QStringLiteral("AbholerID"), 0},
                                             {QStringLiteral("RücklieferID"), 0},
                                             {QStringLiteral("Rückgabebestätigt"), 0},
                                             {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    return zahl(QStringLiteral("SELECT Max(rowid) FROM Kommissionen"));
}

void MitWareneingang::eingangÖffnen()
{
    w = static_cast<warehouse::Wareneingang*>(ausAuftragÖffnen(n, Qt::Key_F2, QStringLiteral("Wareneingang")));
    ASSERT_NE(w, nullptr);
}

void MitWareneingang::scannen(const QString& code)
{
    tippen(w->Text1, code);
    taste(w->Text1, Qt::Key_Return);
}

QStringList MitWareneingang::zeilen(const ctl::Gitter* g) const
{
    QStringList z;
    for (int r = 2; r < g->zeilen(); ++r) {
        QStringList zellen;
        for (int s = 0; s < g->spalten(); ++s) zellen << g->text(r, s);
        z << zellen.join(QLatin1Char('|'));
    }
    return z;
}

long long MitWareneingang::zahl(const QString& sql, const QList<Wert>& parameter) { return wert(sql, parameter).alsGanzzahl(); }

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
