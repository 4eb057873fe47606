// The due list: per rental article with a rule the number of its live items
// due on the chosen day, and a click's list of those items with their kits.
#include "umgebung.h"

#include "../systeme/gitterklick.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"

namespace wartungstest {
namespace {

using bestandtest::zelleKlicken;

QDateTime um(int t, int m, int stunde = 0) { return QDateTime(QDate(2026, m, t), QTime(stunde, 0)); }

class Faellig : public MitMaterialwartung {
protected:
    long licht = 0, r = 0;
    long scheinwerfer = 0, zweiter = 0, dimmer = 0, akku = 0;
    long s1 = 0, s2 = 0, s3 = 0, s5 = 0, s6 = 0, e1 = 0, g1 = 0, g2 = 0, g3 = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialwartung::SetUp());
        licht = gruppe(QStringLiteral("Licht"));
        r = regel(QStringLiteral("Prüfung"), 30);
        scheinwerfer = mitRegel(licht, QStringLiteral("Scheinwerfer"), r, 30);
        const long koffer = einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Koffer")},
                                                                     {QStringLiteral("gelöscht"), false}});
        const long kombi = einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), koffer},
                                                                     {QStringLiteral("KombiNr"), 3},
                                                                     {QStringLiteral("gelöscht"), false}});
        s1 = gerät(scheinwerfer);                                   // never maintained
        s2 = gerät(scheinwerfer, um(2, 3, 10));                     // its interval ends 01.04. 10:00: due from 01.04. on
        s3 = gerät(scheinwerfer, um(1, 3));                         // ends 31.03. 00:00: due on 31.03.
        gerät(scheinwerfer, {}, {{QStringLiteral("gelöscht"), true}});  // deleted: counts nowhere
        s5 = gerät(scheinwerfer, {}, {{QStringLiteral("Einsetzbar"), false}});
        s6 = gerät(scheinwerfer, {}, {{QStringLiteral("KombiID"), kombi}});
        gerät(scheinwerfer, um(15, 3));                             // in order on both days
        // A second article of the same designation stays a row of its own.
        zweiter = mitRegel(licht, QStringLiteral("Scheinwerfer"), r, 30);
        e1 = gerät(zweiter);
        dimmer = mitRegel(licht, QStringLiteral("Dimmer"), r, 30);
        gerät(dimmer, um(20, 3));
        // An empty interval: every item counts, the item list takes 0 days.
        akku = mitRegel(licht, QStringLiteral("Akku"), r, Wert());
        g1 = gerät(akku, um(20, 3));
        g2 = gerät(akku);
        g3 = gerät(akku, um(31, 3, 8));
        // Not listed: no rule, a rule without items, a deleted article.
        gerät(artikel(licht, QStringLiteral("Nebel")));
        mitRegel(licht, QStringLiteral("Kabel"), r, 30);
        gerät(mitRegel(licht, QStringLiteral("Zange"), r, 30, true));
        ASSERT_NO_FATAL_FAILURE(öffnen());
    }

    long mitRegel(long g, const QString& name, long rr, const Wert& intervall, bool gelöscht = false)
    {
        return artikel(g, name, {{QStringLiteral("WartungsID"), rr}, {QStringLiteral("Wartungsintervall"), intervall},
                                 {QStringLiteral("gelöscht"), gelöscht}});
    }
    static QString code(long nr) { return QStringLiteral(" ") + QString::number(nr); }
    QList<QStringList> liste(int akkus, int schein, int zweite)
    {
        return {{"Akku", QString::number(akkus), QString::number(akku)},
                {"Dimmer", "0", QString::number(dimmer)},
                {"Scheinwerfer", QString::number(schein), QString::number(scheinwerfer)},
                {"Scheinwerfer", QString::number(zweite), QString::number(zweiter)}};
    }
};

TEST_F(Faellig, ZaehltUndListetDieFaelligenGeraeteDesTages)
{
    EXPECT_EQ(f->Datumin2->datum(), QDate::currentDate());
    f->Datumin2->setzeDatum(QDate(2026, 3, 31));
    warten();
    EXPECT_EQ(zeilen(f->Grid4), liste(3, 4, 1));
    EXPECT_TRUE(zeilen(f->Inventarnummern).isEmpty());

    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 4, 0));
    EXPECT_EQ(zeilen(f->Inventarnummern),
              (QList<QStringList>{{code(s1), ""}, {code(s3), ""}, {code(s5), ""}, {code(s6), "Koffer Nr 3"}}));
    EXPECT_EQ(f->Grid4->vordergrund(4, 0), 255);
    EXPECT_EQ(f->Grid4->vordergrund(2, 0), 0);
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 2, 0));
    // The empty interval counts 0 days here: the item of 31.03. 08:00 falls due that day.
    EXPECT_EQ(zeilen(f->Inventarnummern), (QList<QStringList>{{code(g1), ""}, {code(g2), ""}, {code(g3), ""}}));
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 5, 0));
    EXPECT_EQ(zeilen(f->Inventarnummern), (QList<QStringList>{{code(e1), ""}}));

    // A new day rebuilds the articles only; the item list stays until the next click.
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 4, 0));
    f->Datumin2->setzeDatum(QDate(2026, 4, 1));
    warten();
    EXPECT_EQ(zeilen(f->Grid4), liste(3, 5, 1));
    EXPECT_EQ(zeilen(f->Inventarnummern),
              (QList<QStringList>{{code(s1), ""}, {code(s3), ""}, {code(s5), ""}, {code(s6), "Koffer Nr 3"}}));
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 4, 1));
    EXPECT_EQ(zeilen(f->Inventarnummern), (QList<QStringList>{{code(s1), ""}, {code(s2), ""}, {code(s3), ""}, {code(s5), ""},
                                                               {code(s6), "Koffer Nr 3"}}));
    // The heading does nothing.
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 0, 0));
    EXPECT_EQ(zeilen(f->Inventarnummern).size(), 5);
}

// An item whose interval ran out earlier today shows "überfällig" in the item
// information and stands in today's due list.
TEST_F(Faellig, UeberfaelligGezeigtStehtInDerListeVonHeute)
{
    const long heute = gerät(dimmer, QDateTime::currentDateTime().addDays(-30).addSecs(-300));
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    ASSERT_EQ(f->Datumin2->datum(), QDate::currentDate());
    ASSERT_NO_FATAL_FAILURE(scannen(QString::number(heute)));
    EXPECT_EQ(information().value(5), QStringLiteral("überfällig"));
    // Dimmer: its item of 20.03. and this one.
    EXPECT_EQ(zeilen(f->Grid4).value(1), (QStringList{"Dimmer", "2", QString::number(dimmer)}));
    ASSERT_NO_FATAL_FAILURE(zelleKlicken(f->Grid4, 3, 0));
    EXPECT_TRUE(zeilen(f->Inventarnummern).contains(QStringList{code(heute), ""}));
}

TEST_F(Faellig, EineWartungAnDerAnderenStationZaehltBeimNaechstenAufbau)
{
    f->Datumin2->setzeDatum(QDate(2026, 4, 1));
    warten();
    ASSERT_EQ(zeilen(f->Grid4), liste(3, 5, 1));
    alsZweiter([&] {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE InventarNr = ?"), {tag(um(30, 3, 9)), s1});
        return 0;
    });
    EXPECT_EQ(zeilen(f->Grid4), liste(3, 5, 1));
    f->Datumin2->setzeDatum(QDate(2026, 4, 2));
    warten();
    EXPECT_EQ(zeilen(f->Grid4), liste(3, 4, 1));
    // Each activation starts from today again.
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_EQ(f->Datumin2->datum(), QDate::currentDate());
}

} // namespace
} // namespace wartungstest
