// Supplier offers for sub-hire and the maintenance due check.
#include "umgebung.h"

#include "data/wartung.h"
#include "data/zumiete.h"

#include <QDate>
#include <QDateTime>

using namespace vorgangstest;
namespace fn = platform::db::fehlernummer;

namespace {

class DatenZumiete : public MitDatenbank {
protected:
    // Counts without a filter on gelöscht, so soft-deleted offers are included. The tests compare
    // this number before and after a look-up to see whether it created a row.
    int angebote() { return wert(QStringLiteral("SELECT Count(*) FROM ZugAngebote")).alsInt(); }
};

// Covers the look-up that creates a missing offer: the defaults of the new row, the reuse of an
// existing one, and the full triple of article, origin and address as the key.
TEST_F(DatenZumiete, AngebotFindenOderAnlegen)
{
    // One second of slack keeps the date check below valid even if the stored time has no
    // milliseconds: a start at 10:00:05.700 gives 10:00:04.700 here, and a stored 10:00:05 still
    // passes.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    const std::int32_t neu = data::GetZugAngebotID(17, 2, 40);
    EXPECT_EQ(angebote(), 1);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM ZugAngebote WHERE AngebotID = ?"), {neu});
    EXPECT_EQ(rs.feld(QStringLiteral("ArtikelbezeichnungID")).alsInt(), 17);
    EXPECT_EQ(rs.feld(QStringLiteral("HerkunftID")).alsInt(), 2);
    EXPECT_EQ(rs.feld(QStringLiteral("AdressenID")).alsInt(), 40);
    EXPECT_EQ(rs.feld(QStringLiteral("AngebotTyp")).alsInt(), 1);
    EXPECT_EQ(rs.feld(QStringLiteral("Preis")).alsDouble(), 0.0);
    EXPECT_EQ(rs.feld(QStringLiteral("Anmerkung")).alsText(), QStringLiteral("automatisch erstellter Datensatz"));
    EXPECT_GE(rs.feld(QStringLiteral("AngebotDatum")).alsDatumZeit(), vorher);
    EXPECT_FALSE(rs.feld(QStringLiteral("gelöscht")).alsBool());
    EXPECT_EQ(rs.feld(QStringLiteral("gesperrt")).alsText(), QStringLiteral("0"));
    rs.schließen();

    // The same triple again: the same offer, nothing new.
    EXPECT_EQ(data::GetZugAngebotID(17, 2, 40), neu);
    EXPECT_EQ(angebote(), 1);
    // Another kind or supplier is another offer.
    EXPECT_NE(data::GetZugAngebotID(17, 1, 40), neu);
    EXPECT_NE(data::GetZugAngebotID(17, 2, 41), neu);
    // The two look-ups above differ from the first triple in one value each, so each added a row:
    // 1 + 2 = 3.
    EXPECT_EQ(angebote(), 3);

    // A soft-deleted offer still answers for its triple.
    const long long alt = einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), 5},
                                                                  {QStringLiteral("HerkunftID"), 3},
                                                                  {QStringLiteral("AdressenID"), 9},
                                                                  {QStringLiteral("gelöscht"), true}});
    // The count rises from 3 to 4 through the direct insert alone; the look-up returns that row
    // and adds none.
    EXPECT_EQ(data::GetZugAngebotID(5, 3, 9), alt);
    EXPECT_EQ(angebote(), 4);
}

// The counterpart that only searches: it must leave the row count alone whether or not it finds
// something, and it finds soft-deleted offers too.
TEST_F(DatenZumiete, AngebotNurSuchen)
{
    // Without an offer for the triple: no value, and nothing is created.
    EXPECT_EQ(data::ZugAngebotIDFinden(17, 2, 40), std::nullopt);
    EXPECT_EQ(angebote(), 0);
    const auto live = static_cast<std::int32_t>(einfügen(QStringLiteral("ZugAngebote"),
                                                         {{QStringLiteral("ArtikelbezeichnungID"), 17},
                                                          {QStringLiteral("HerkunftID"), 2},
                                                          {QStringLiteral("AdressenID"), 40},
                                                          {QStringLiteral("gelöscht"), false}}));
    const auto alt = static_cast<std::int32_t>(einfügen(QStringLiteral("ZugAngebote"),
                                                        {{QStringLiteral("ArtikelbezeichnungID"), 5},
                                                         {QStringLiteral("HerkunftID"), 3},
                                                         {QStringLiteral("AdressenID"), 9},
                                                         {QStringLiteral("gelöscht"), true}}));
    EXPECT_EQ(data::ZugAngebotIDFinden(17, 2, 40), live);
    EXPECT_EQ(data::ZugAngebotIDFinden(5, 3, 9), alt);
    // Two of the three values match the live offer here and in the next check, which is not enough
    // for a hit.
    EXPECT_EQ(data::ZugAngebotIDFinden(17, 1, 40), std::nullopt);
    EXPECT_EQ(data::ZugAngebotIDFinden(17, 2, 41), std::nullopt);
    EXPECT_EQ(angebote(), 2);
    // The creating look-up finds the same offer.
    EXPECT_EQ(data::GetZugAngebotID(17, 2, 40), live);
    EXPECT_EQ(angebote(), 2);
}

// Compares two families of field look-ups on the same rows. Those ending in 2 turn every failure
// tried here into 0, while the plain ones let a null field or a missing table through as an error.
TEST_F(DatenZumiete, FelderEinesAngebots)
{
    // Soft-deleted on purpose: the look-ups by id must read such a row like any other.
    const auto id = static_cast<std::int32_t>(einfügen(QStringLiteral("ZugAngebote"),
                                                       {{QStringLiteral("ArtikelbezeichnungID"), 17},
                                                        {QStringLiteral("HerkunftID"), 2},
                                                        {QStringLiteral("AdressenID"), 40},
                                                        {QStringLiteral("gelöscht"), true}}));
    // Only the price is set, so the three id fields stay null for the null checks below.
    const auto leer = static_cast<std::int32_t>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("Preis"), 5}}));

    EXPECT_EQ(data::GetZugAngebotArtikelID(id), 17);
    EXPECT_EQ(data::GetZugAngebotHerkunftID(id), 2);
    EXPECT_EQ(data::GetZugAngebotAdressenID(id), 40);
    EXPECT_EQ(data::GetZugAngebotArtikelID2(id), 17);
    EXPECT_EQ(data::GetZugAngebotHerkunftID2(id), 2);

    // No row.
    EXPECT_EQ(data::GetZugAngebotArtikelID(0), 0);
    EXPECT_EQ(data::GetZugAngebotHerkunftID(0), 0);
    // The address look-up differs from its two plain siblings: with no row it fails instead of
    // giving 0. Since fehlernummerVon gives 0 when nothing was thrown, comparing with the failure
    // number also proves that the call failed.
    EXPECT_EQ(fehlernummerVon([] { data::GetZugAngebotAdressenID(4711); }), fn::KeinAktuellerDatensatz);
    EXPECT_EQ(data::GetZugAngebotArtikelID2(4711), 0);
    EXPECT_EQ(data::GetZugAngebotHerkunftID2(4711), 0);

    // Null fields: failures, except for the two that skip failures.
    EXPECT_EQ(fehlernummerVon([&] { data::GetZugAngebotArtikelID(leer); }), 94);
    EXPECT_EQ(fehlernummerVon([&] { data::GetZugAngebotHerkunftID(leer); }), 94);
    EXPECT_EQ(fehlernummerVon([&] { data::GetZugAngebotAdressenID(leer); }), 94);
    EXPECT_EQ(data::GetZugAngebotArtikelID2(leer), 0);
    EXPECT_EQ(data::GetZugAngebotHerkunftID2(leer), 0);

    // This must stay the last step, because the table is gone afterwards. It shows that the
    // look-ups ending in 2 give 0 even then.
    db().tabelleLöschen(QStringLiteral("ZugAngebote"));
    EXPECT_EQ(data::GetZugAngebotArtikelID2(id), 0);
    EXPECT_EQ(fehlernummerVon([&] { data::GetZugAngebotArtikelID(id); }), fn::TabelleFehlt);
}

class DatenWartung : public MitDatenbank {
protected:
    // An empty Wert stores null, so a test can tell an article without an interval from one with
    // interval 0. The maintenance id is null unless given.
    long long artikel(Wert intervall, Wert wartungsID = Wert())
    {
        return einfügen(QStringLiteral("ArtikelBezeichnungen"), {{QStringLiteral("Wartungsintervall"), intervall},
                                                                 {QStringLiteral("WartungsID"), wartungsID}});
    }
    std::int32_t teil(long long artikelID, Wert letzteWartung)
    {
        return static_cast<std::int32_t>(einfügen(QStringLiteral("Einzelteile"),
                                                  {{QStringLiteral("ArtikelbezeichnungID"), artikelID},
                                                   {QStringLiteral("letzteWartung"), letzteWartung}}));
    }
};

// A part is due once the moment asked about reaches the last maintenance plus the interval in
// days, with the time of day included. For 1 March 2024 10:00 and 30 days that is 31 March 10:00:
// midnight of that day is too early, 10:00 itself is due.
TEST_F(DatenWartung, Fälligkeit)
{
    // Taken once, so that the stored maintenance times and the moments asked about share the same
    // day even if midnight passes during the test.
    const QDate heute = QDate::currentDate();
    const QDateTime heute9 = QDateTime(heute, QTime(9, 0));
    const auto monat = teil(artikel(30), QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    const auto nie = teil(artikel(365), Wert());
    // A null interval has to act like 0: maintained today at 9:00, the part is not due at today's
    // midnight but is due tomorrow.
    const auto ohneIntervall = teil(artikel(Wert()), heute9);
    const auto nullIntervall = teil(artikel(0), heute9);
    // With day 0 on 30 December 1899, 5 January 1900 is day 6. It lies between day 5 (-5 + 10) and
    // day 10 (0 + 10), so the case below tells the two ways of counting apart.
    const auto vorNull = teil(artikel(10), -5.0);  // before day 0: counts as never

    const struct {
        const char* was;
        std::int32_t teil;
        QDateTime datum;
        bool fällig;
    } fälle[] = {
        {"am 31. Tag um Mitternacht", monat, QDate(2024, 3, 31).startOfDay(), false},
        {"am 31. Tag nach der Uhrzeit", monat, QDateTime(QDate(2024, 3, 31), QTime(10, 0)), true},
        {"am 32. Tag", monat, QDate(2024, 4, 1).startOfDay(), true},
        {"nie gewartet", nie, heute.startOfDay(), true},
        {"ohne Intervall, heute Mitternacht", ohneIntervall, heute.startOfDay(), false},
        {"ohne Intervall, morgen", ohneIntervall, heute.addDays(1).startOfDay(), true},
        {"Intervall 0, heute Mitternacht", nullIntervall, heute.startOfDay(), false},
        {"Intervall 0, zur Wartungszeit", nullIntervall, heute9, true},
        // A stored moment before day 0 counts as day 0: due from day 10 on, not from day 5.
        {"Wartung vor Tag 0", vorNull, QDate(1900, 1, 5).startOfDay(), false},
        {"Wartung vor Tag 0, heute", vorNull, heute.startOfDay(), true},
        {"unbekanntes Teil", 4711, QDate(2000, 1, 1).startOfDay(), true},
    };
    // The text of the case goes into the failure message, as all cases share this one check.
    for (const auto& f : fälle) EXPECT_EQ(data::istWartungFällig(f.teil, f.datum), f.fällig) << f.was;
}

// Checks what the maintenance look-ups give for stored values, null fields and unknown ids. Null
// and unknown both give 0 for the article's maintenance id, so a caller can't tell them apart by
// the result.
TEST_F(DatenWartung, Nachschlagen)
{
    const long long vorschrift = einfügen(QStringLiteral("Wartungsvorschriften"), {{QStringLiteral("Bezeichnung"), QStringLiteral("Sichtprüfung")}});
    const long long ohneName = einfügen(QStringLiteral("Wartungsvorschriften"), {{QStringLiteral("Bezeichnung"), Wert()}});
    const long long mit = artikel(90, vorschrift);
    const long long ohne = artikel(Wert(), Wert());
    // Negative values show that the look-ups pass stored numbers on without clamping them to 0.
    const long long negativ = artikel(-3, -2);

    EXPECT_EQ(data::GetWartungsID(static_cast<std::int32_t>(mit)), vorschrift);
    EXPECT_EQ(data::GetWartungsID(static_cast<std::int32_t>(ohne)), 0);
    EXPECT_EQ(data::GetWartungsID(4711), 0);
    EXPECT_EQ(data::GetWartungsID(static_cast<std::int32_t>(negativ)), -2);  // stored values whatever their sign
    EXPECT_EQ(data::GetWartungsintervall(static_cast<std::int32_t>(mit)), 90);
    EXPECT_EQ(data::GetWartungsintervall(static_cast<std::int32_t>(ohne)), 0);
    EXPECT_EQ(data::GetWartungsintervall(static_cast<std::int32_t>(negativ)), -3);
    EXPECT_EQ(data::GetWartungsvorschrift(static_cast<std::int32_t>(vorschrift)), QStringLiteral("Sichtprüfung"));
    EXPECT_EQ(data::GetWartungsvorschrift(4711), QString());
    // Unlike an unknown id, which gives an empty text, an existing row with a null name is a
    // failure.
    EXPECT_EQ(fehlernummerVon([&] { data::GetWartungsvorschrift(static_cast<std::int32_t>(ohneName)); }), 94);

    // A leap day with a time of day, so that a look-up that dropped the time would show.
    const QDateTime zuletzt(QDate(2024, 2, 29), QTime(14, 30));
    EXPECT_EQ(data::GetLetzteWartung(teil(mit, zuletzt)), zuletzt);
    // Day 0 of the date numbers, at midnight. A null date, a stored 0.0 and an unknown part all
    // give this moment, so it stands for "no maintenance known".
    const QDateTime tagNull(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(data::GetLetzteWartung(teil(mit, Wert())), tagNull);
    EXPECT_EQ(data::GetLetzteWartung(teil(mit, 0.0)), tagNull);
    EXPECT_EQ(data::GetLetzteWartung(4711), tagNull);
}

} // namespace
