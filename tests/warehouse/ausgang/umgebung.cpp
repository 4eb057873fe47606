/*
 * Builds the state the goods-out tests start from and drives the window as a user would. SetUp
 * fills the database and keeps the keys in the fixture's members, which the helpers and the
 * derived fixtures then use. Further stock and demand go in through the same helpers, and
 * ausgangÖffnen comes last because it sets `w`, which scannen needs.
 */
#include "umgebung.h"

#include "data/charge.h"

#include <QDateTime>

#include "data/bestand.h"
#include "platform/sound/warnton.h"

#include <QLineEdit>

namespace ausgangstest {

void MitWarenausgang::SetUp()
{
    MitLager::SetUp();
    warehouse::registrieren();
    // The tone counter outlives a single test, so it starts at zero here for tests that compare it
    // with an exact count.
    platform::sound::warntonZählerZurücksetzen();
    person = anmelden(QStringLiteral("Lager"));
    n = auftrag({{QStringLiteral("Datum"), tag(2022, 6, 1, 8)},
                 {QStringLiteral("bisDatum"), tag(2022, 6, 3, 18)},
                 {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    gruppe = artikelgruppe(QStringLiteral("Licht"));
    artikel = mietartikel(QStringLiteral("Scheinwerfer"), 0, {{QStringLiteral("Gewicht"), 2.5}, {QStringLiteral("Volumen"), 0.25}});
    teil[0] = gerät(artikel, QStringLiteral(" 1001"));
    teil[1] = gerät(artikel, QStringLiteral(" 1002"));
    teil[2] = gerät(artikel, QStringLiteral(" 4006381333931"));
    bedarf(artikel, 1, 2);
}

long MitWarenausgang::gaffa5()
{
    const long eg = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"), {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                                                      {QStringLiteral("gelöscht"), false}}));
    const long id = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Gaffa")},
                                                                         {QStringLiteral("MengeneinheitsID"), 1},
                                                                         {QStringLiteral("ArtikelgruppenID"), Wert(eg)},
                                                                         {QStringLiteral("gelöscht"), false}}));
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Booked at the current time, since the tests read the ledger file of the current year.
    data::ChargeEinbuchen(jetzt, id, 5, 3.0, 0, 0, 0, QStringLiteral("Zugang"), jetzt, 0, jetzt, 0, 0);
    return id;
}

long MitWarenausgang::mietartikel(const QString& name, int stück, const QMap<QString, Wert>& werte)
{
    // The qualifier is needed: unqualified, the call would pick this method again, with `gruppe`
    // converted to `stück`, and recurse without end.
    const long id = MitLager::mietartikel(name, gruppe, werte);
    for (int i = 0; i < stück; ++i) gerät(id);
    return id;
}

long MitWarenausgang::gerät(long artikelID, const QString& barcode)
{
    return MitLager::gerät(artikelID, barcode, {{QStringLiteral("Lagerort"), QStringLiteral("A-Regal 3")}});
}

void MitWarenausgang::bedarf(long artikelID, int herkunft, int anzahl, long auftragNr)
{
    // With auftragNr 0 the row goes to order n; the period is that of n whichever order is given.
    ladeliste(auftragNr ? auftragNr : n, 1, artikelID, herkunft, anzahl, tag(2022, 6, 1, 8), tag(2022, 6, 3, 18));
}

void MitWarenausgang::ausgangÖffnen()
{
    // A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // avoid going on with a null `w`.
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    w = static_cast<warehouse::Warenausgang*>(ausAuftragÖffnen(n, Qt::Key_F3, QStringLiteral("Warenausgang")));
    ASSERT_NE(w, nullptr);
}

void MitWarenausgang::scannen(const QString& code)
{
    tippen(w->Text1, code);
    taste(w->Text1, Qt::Key_Return);
}

} // namespace ausgangstest
