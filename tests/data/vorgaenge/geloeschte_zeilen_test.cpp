// Taking over deleted rows: two workstations get two rows, never the same;
// a row taken meanwhile is left alone; outside a transaction nothing is
// read or written.
#include "umgebung.h"

#include "data/geloeschte_zeilen.h"

#include <functional>

using namespace vorgangstest;
using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::Transaktion;

namespace {

const QString kGruppen = QStringLiteral("Artikelgruppen");
const QString kGruppenID = QStringLiteral("ArtikelgruppenID");
const data::GelöschteZeilen kNachId{kGruppen, kGruppenID};

// The fields a taken row gets; gelöscht is cleared without being named.
data::Feldwerte gruppe(const char* name, const char* sperre)
{
    return {{QStringLiteral("Artikelgruppe"), QString::fromUtf8(name)}, {QStringLiteral("gesperrt"), sperre}};
}

std::int64_t nehmen(Verbindung& v, const char* name, const char* sperre)
{
    data::Feldwerte neu = gruppe(name, sperre);
    neu.append({QStringLiteral("gelöscht"), false});
    return data::gelöschteZeileOderNeue(v, kNachId, gruppe(name, sperre), neu);
}

class GeloeschteZeilen : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        // A live row 3 and the deleted rows 7 and 5, appended in that order.
        zeile(3, "Bühne", "0", false);
        zeile(7, "Alt A", "x7", true);
        zeile(5, "Alt B", "x5", true);
    }

    void zeile(long long id, const char* name, const char* sperre, bool gelöscht)
    {
        einfügen(kGruppen, {{kGruppenID, id},
                            {QStringLiteral("Artikelgruppe"), QString::fromUtf8(name)},
                            {QStringLiteral("gesperrt"), sperre},
                            {QStringLiteral("gelöscht"), gelöscht}});
    }

    // Id, name, lock and gelöscht of every row.
    QStringList stand()
    {
        QStringList z;
        for (auto rs = db().öffneRecordset(
                 QStringLiteral("SELECT ArtikelgruppenID, Artikelgruppe, gesperrt, gelöscht FROM Artikelgruppen "
                                "ORDER BY ArtikelgruppenID"));
             !rs.eof(); rs.nächsterDatensatz())
            z << QStringLiteral("%1 %2 %3 %4").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(),
                                                  rs.feld(3).alsText());
        return z;
    }
};

TEST_F(GeloeschteZeilen, ZweiArbeitsplaetzeNehmenZweiVerschiedeneZeilen)
{
    Verbindung zweite = Verbindung::öffnen(db().datei());
    zweite.setzeWartezeit(200);
    {
        Transaktion t(db());
        EXPECT_EQ(nehmen(db(), "Lager", "P1"), 5);
        // Meanwhile the second workstation cannot begin its own: the first
        // holds the write lock until it is done.
        EXPECT_EQ(fehlernummerVon([&] { Transaktion warten(zweite); }), platform::db::fehlernummer::DatensatzGesperrt);
        t.bestätigen();
    }
    for (const auto& [name, sperre, erwartet] : {std::tuple{"Werkstatt", "P2", 7}, std::tuple{"Halle", "P2", 8}}) {
        Transaktion t(zweite);
        EXPECT_EQ(nehmen(zweite, name, sperre), erwartet) << name;
        t.bestätigen();
    }
    EXPECT_EQ(stand(), QStringList({QStringLiteral("3 Bühne 0 0"), QStringLiteral("5 Lager P1 0"),
                                    QStringLiteral("7 Werkstatt P2 0"), QStringLiteral("8 Halle P2 0")}));
}

TEST_F(GeloeschteZeilen, EineInzwischenGenommeneZeileBleibtWieSieIst)
{
    {
        Transaktion t(db());
        ASSERT_EQ(nehmen(db(), "Lager", "P1"), 5);
        t.bestätigen();
    }
    // The second workstation had found row 5 deleted before the first took it.
    Verbindung zweite = Verbindung::öffnen(db().datei());
    {
        Transaktion t(zweite);
        EXPECT_FALSE(data::gelöschteZeileNehmen(zweite, kGruppen, kGruppenID, 5, gruppe("Werkstatt", "P2")));
        t.bestätigen();
    }
    // The same when the take itself meets no row (held here by a trigger, as
    // if it had gone meanwhile): it fails, and nothing is written.
    roh(QStringLiteral("CREATE TRIGGER festhalten BEFORE UPDATE ON Artikelgruppen WHEN OLD.ArtikelgruppenID = 7 "
                       "BEGIN SELECT RAISE(IGNORE); END;"));
    {
        Transaktion t(zweite);
        try {
            (void)nehmen(zweite, "Werkstatt", "P2");
            ADD_FAILURE() << "a take that met no row gave an id";
        } catch (const DbFehler& f) {
            EXPECT_EQ(f.nummer(), platform::db::fehlernummer::KeinAktuellerDatensatz);
            EXPECT_EQ(f.text(), QStringLiteral("Die gelöschte Zeile 7 der Tabelle Artikelgruppen ist nicht mehr frei."));
        }
    }
    EXPECT_EQ(stand(), QStringList({QStringLiteral("3 Bühne 0 0"), QStringLiteral("5 Lager P1 0"),
                                    QStringLiteral("7 Alt A x7 -1")}));
}

TEST_F(GeloeschteZeilen, OhneTransaktionWirdNichtsGeschrieben)
{
    const QStringList vorher = stand();
    const std::function<void()> aufrufe[] = {
        [&] { (void)nehmen(db(), "Lager", "P1"); },
        [&] { (void)data::gelöschteZeileOderNeue(db(), kNachId, [](Recordset& rs) { rs.setze(QStringLiteral("Artikelgruppe"), QStringLiteral("Lager")); }); },
        [&] { (void)data::gelöschteZeileNehmen(db(), kGruppen, kGruppenID, 5, gruppe("Lager", "P1")); },
    };
    for (const auto& aufruf : aufrufe) {
        try {
            aufruf();
            ADD_FAILURE() << "written outside a transaction";
        } catch (const DbFehler& f) {
            EXPECT_EQ(f.nummer(), platform::db::fehlernummer::KeineTransaktion);
            EXPECT_EQ(f.text(),
                      QStringLiteral("Eine gelöschte Zeile der Tabelle Artikelgruppen wird nur in einer Transaktion übernommen."));
        }
    }
    EXPECT_EQ(stand(), vorher);
}

TEST_F(GeloeschteZeilen, EinRecordsetFuelltDieGenommeneUndDieNeueZeile)
{
    {
        Transaktion t(db());
        const auto füllen = [](Recordset& rs) {
            rs.setze(QStringLiteral("Artikelgruppe"), QStringLiteral("Lager"));
            rs.setze(QStringLiteral("gelöscht"), false);
        };
        // In name order, "Alt A" (row 7) comes first.
        const data::GelöschteZeilen nachName{kGruppen, kGruppenID, QStringLiteral("Artikelgruppe, ArtikelgruppenID")};
        EXPECT_EQ(data::gelöschteZeileOderNeue(db(), nachName, füllen), 7);
        EXPECT_EQ(data::gelöschteZeileOderNeue(db(), nachName, füllen), 5);
        EXPECT_EQ(data::gelöschteZeileOderNeue(db(), nachName, füllen), 8);
        t.bestätigen();
    }
    // The taken rows keep the lock text they had; the new one has none.
    EXPECT_EQ(stand(), QStringList({QStringLiteral("3 Bühne 0 0"), QStringLiteral("5 Lager x5 0"),
                                    QStringLiteral("7 Lager x7 0"), QStringLiteral("8 Lager  0")}));
}

// A row held by id: written while it is still live and its owner's; gone,
// deleted by another workstation or taken by another record meanwhile,
// nothing is written and the held row's own text is thrown.
TEST_F(GeloeschteZeilen, EineGehalteneZeileWirdNurMitIhrerIdentitaetGeschrieben)
{
    const QString kName = QStringLiteral("Artikelgruppe");
    const data::GehalteneZeile bühne{kGruppen, kGruppenID, 3, {{QStringLiteral("gesperrt"), QStringLiteral("0")}},
                                     QStringLiteral("Die Gruppe ist nicht mehr vorhanden.")};
    struct Fall {
        const char* name;
        std::function<void(Verbindung&)> vorher;  // the second workstation, between the read and the write
        bool geschrieben;
    };
    const Fall fälle[] = {
        {"unverändert", [](Verbindung&) {}, true},
        {"gelöscht", [](Verbindung& z) { z.ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = 3")); }, false},
        {"gelöscht und von einem anderen genommen",
         [](Verbindung& z) {
             z.ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = 3"));
             z.ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = False, Artikelgruppe = 'Licht', "
                                        "gesperrt = 'P2' WHERE ArtikelgruppenID = 3"));
         },
         false},
        {"entfernt", [](Verbindung& z) { z.ausführen(QStringLiteral("DELETE FROM Artikelgruppen WHERE ArtikelgruppenID = 3")); }, false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        roh(QStringLiteral("DELETE FROM Artikelgruppen WHERE ArtikelgruppenID = 3"));
        zeile(3, "Bühne", "0", false);
        Verbindung zweite = Verbindung::öffnen(db().datei());
        fall.vorher(zweite);
        const QStringList vorher = stand();
        EXPECT_EQ(data::zeileVorhanden(db(), bühne), fall.geschrieben);
        const std::function<void()> schreiben[] = {
            [&] { data::zeileÄndern(db(), bühne, {{kName, QStringLiteral("Ton")}}); },
            [&] { data::zeileLöschen(db(), bühne); },
            [&] { data::zeileEntfernen(db(), bühne); },
        };
        for (std::size_t i = 0; i < std::size(schreiben); ++i) {
            Transaktion t(db());
            try {
                schreiben[i]();
                EXPECT_TRUE(fall.geschrieben) << "Schreiber " << i;
            } catch (const DbFehler& f) {
                EXPECT_FALSE(fall.geschrieben) << "Schreiber " << i;
                EXPECT_EQ(f.nummer(), platform::db::fehlernummer::KeinAktuellerDatensatz);
                EXPECT_EQ(f.text(), QStringLiteral("Die Gruppe ist nicht mehr vorhanden."));
            }
            if (!fall.geschrieben) EXPECT_EQ(stand(), vorher) << "Schreiber " << i;
            // each writer on its own: back to the row as read
        }
    }
    // Written for real: the name, then gelöscht, then the row is gone.
    roh(QStringLiteral("DELETE FROM Artikelgruppen WHERE ArtikelgruppenID = 3"));
    zeile(3, "Bühne", "0", false);
    {
        Transaktion t(db());
        data::zeileÄndern(db(), bühne, {{kName, QStringLiteral("Ton")}});
        t.bestätigen();
    }
    EXPECT_EQ(stand().first(), QStringLiteral("3 Ton 0 0"));
    {
        Transaktion t(db());
        data::zeileLöschen(db(), bühne);
        t.bestätigen();
    }
    EXPECT_EQ(stand().first(), QStringLiteral("3 Ton 0 -1"));
    const data::GehalteneZeile gelöschteBühne{kGruppen, kGruppenID, 3, {}, QStringLiteral("weg"), false};
    {
        Transaktion t(db());
        data::zeileEntfernen(db(), gelöschteBühne);
        t.bestätigen();
    }
    EXPECT_EQ(stand().first(), QStringLiteral("5 Alt B x5 -1"));
}

} // namespace
