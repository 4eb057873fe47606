// Record locks between two workstations on one database file: each
// workstation has its own connection and its own name.
#include "umgebung.h"

#include "platform/db/datenbank.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "support/skript.h"

#include <functional>
#include <utility>

using platform::db::DbFehler;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knöpfe;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;

namespace {

const QString kAdressen = QStringLiteral("Adressen");
const QString kId = QStringLiteral("AdressenID");

QString sperrtext(const QString& inhaber)
{
    return QStringLiteral("Dieser Datenbereich wird gerade von ") + inhaber +
           QStringLiteral(" bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !");
}

class Sperren : public zugang_test::Zugang {
protected:
    Verbindung zweite;  // the other workstation's connection to the same file
    QString zweiterName = QStringLiteral("Lager");
    long meier = 0, schulz = 0;

    void SetUp() override
    {
        Zugang::SetUp();
        meier = mitarbeiter(QStringLiteral("Meier"));
        schulz = mitarbeiter(QStringLiteral("Schulz"));
        zweite = Verbindung::öffnen(datei());
    }
    void TearDown() override
    {
        zweite.schließen();
        Zugang::TearDown();
    }

    // Runs f as the other workstation: its connection and its name.
    template <class F>
    auto alsZweiter(F&& f)
    {
        auto& z = core::zustand();
        std::swap(z.Datenbank, zweite);
        std::swap(z.Arbeitsplatzname, zweiterName);
        struct Zurück {
            Verbindung& a;
            Verbindung& b;
            QString& n;
            QString& m;
            ~Zurück()
            {
                std::swap(a, b);
                std::swap(n, m);
            }
        } zurück{z.Datenbank, zweite, z.Arbeitsplatzname, zweiterName};
        return f();
    }

    QString sperre(long id) { return wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {id}).alsText(); }
    void setzeSperre(long id, const Wert& w)
    {
        db().ausführen(QStringLiteral("UPDATE Adressen SET gesperrt = ? WHERE AdressenID = ?"), {w, id});
    }
};

TEST_F(Sperren, VonEinemArbeitsplatzGenommenFürDenAnderenGesperrtUndFreigegeben)
{
    testumgebung::Dialogskript d;
    // Both test the free row, then both take it: the first take wins.
    EXPECT_EQ(core::GetSperrinhaber(kAdressen, kId, meier), QStringLiteral("0"));
    EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("0"));
    EXPECT_TRUE(core::DatensatzSperren(kAdressen, kId, meier));
    EXPECT_FALSE(alsZweiter([&] { return core::DatensatzSperren(kAdressen, kId, meier); }));
    EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));
    EXPECT_EQ(sperre(schulz), QStringLiteral("0"));

    // The holder itself tests "0" and takes again without a message.
    EXPECT_EQ(core::GetSperrinhaber(kAdressen, kId, meier), QStringLiteral("0"));
    EXPECT_TRUE(core::DatensatzSperren(kAdressen, kId, meier));
    ASSERT_TRUE(d->angezeigt().empty());

    // The other workstation is told who holds it.
    d->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("Kasse")));
    EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("Kasse"));
    ASSERT_EQ(d->angezeigt().size(), 1u);
    EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::ausruf);
    EXPECT_EQ(d->angezeigt()[0].knöpfe, Knöpfe::ok);

    // Released by its holder, the row is free for the other workstation.
    core::DatensatzFreigeben(kAdressen, kId, meier);
    EXPECT_EQ(sperre(meier), QStringLiteral("0"));
    EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("0"));
    EXPECT_TRUE(alsZweiter([&] { return core::DatensatzSperren(kAdressen, kId, meier); }));
    EXPECT_EQ(sperre(meier), QStringLiteral("Lager"));
}

TEST_F(Sperren, WächterGibtAufJedemWegFreiWasErGenommenHat)
{
    testumgebung::Dialogskript d;
    {
        const core::Sperrwächter wächter(kAdressen, kId, meier);
        EXPECT_TRUE(wächter.gehalten());
        EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));
        d->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("Kasse")));
        EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("Kasse"));
    }
    EXPECT_EQ(sperre(meier), QStringLiteral("0"));

    // A failure that leaves the handler frees the lock as well.
    EXPECT_THROW(
        {
            const core::Sperrwächter wächter(kAdressen, kId, meier);
            throw DbFehler(3000, QStringLiteral("Fehlschlag im Handler"));
        },
        DbFehler);
    EXPECT_EQ(sperre(meier), QStringLiteral("0"));

    // A lock this workstation held before stays held.
    ASSERT_TRUE(core::DatensatzSperren(kAdressen, kId, meier));
    {
        const core::Sperrwächter wächter(kAdressen, kId, meier);
        EXPECT_TRUE(wächter.gehalten());
    }
    EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));

    // A lock another workstation has taken over while the guard held it
    // (freed by the administrator meanwhile, then taken there) stays its own.
    core::DatensatzFreigeben(kAdressen, kId, meier);
    {
        const core::Sperrwächter wächter(kAdressen, kId, meier);
        EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));
        zweite.ausführen(QStringLiteral("UPDATE Adressen SET gesperrt = 'Lager' WHERE AdressenID = ?"), {Wert(meier)});
    }
    EXPECT_EQ(sperre(meier), QStringLiteral("Lager"));

    // Another workstation's lock is neither held nor freed.
    ASSERT_TRUE(alsZweiter([&] { return core::DatensatzSperren(kAdressen, kId, schulz); }));
    {
        const core::Sperrwächter wächter(kAdressen, kId, schulz);
        EXPECT_FALSE(wächter.gehalten());
    }
    EXPECT_EQ(sperre(schulz), QStringLiteral("Lager"));
    EXPECT_EQ(d->angezeigt().size(), 1u);
}

TEST_F(Sperren, FreigabeNachIdGiltFürJedenEigeneNurFürDieEigenen)
{
    testumgebung::Dialogskript d;
    EXPECT_TRUE(core::DatensatzSperren(kAdressen, kId, meier));
    EXPECT_TRUE(alsZweiter([&] { return core::DatensatzSperren(kAdressen, kId, schulz); }));

    // Releasing every own row leaves the other workstation's row held.
    core::EigeneSperrenFreigeben(kAdressen);
    EXPECT_EQ(sperre(meier), QStringLiteral("0"));
    EXPECT_EQ(sperre(schulz), QStringLiteral("Lager"));

    // A release by id frees a row whoever holds it.
    core::DatensatzFreigeben(kAdressen, kId, schulz);
    EXPECT_EQ(sperre(schulz), QStringLiteral("0"));
}

TEST_F(Sperren, LeereSperrspalteIstFrei)
{
    testumgebung::Dialogskript d;
    for (const Wert& leer : {Wert(), Wert(QStringLiteral(" ")), Wert(QStringLiteral(""))}) {
        setzeSperre(meier, leer);
        EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("0"));
        EXPECT_TRUE(core::DatensatzSperren(kAdressen, kId, meier));
        EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));
    }
}

TEST_F(Sperren, KeinPassenderDatensatz)
{
    testumgebung::Dialogskript d;
    EXPECT_EQ(core::GetSperrinhaber(kAdressen, kId, 999), QStringLiteral("0"));
    EXPECT_FALSE(core::DatensatzSperren(kAdressen, kId, 999));
    core::DatensatzFreigeben(kAdressen, kId, 999);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE gesperrt <> '0'")).alsGanzzahl(), 0);
}

TEST_F(Sperren, MehrereInhaberEineMeldungMitDemErsten)
{
    // The key matches every staff address (not the own company 2): the first
    // one read is held by "Lager", the next by "Büro".
    setzeSperre(1, QStringLiteral("Lager"));
    setzeSperre(meier, QStringLiteral("Büro"));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("Lager")));
    EXPECT_EQ(core::GetSperrinhaber(kAdressen, QStringLiteral("Personal"), true), QStringLiteral("Lager"));

    // The take leaves both held rows as they are and takes the free one.
    EXPECT_TRUE(core::DatensatzSperren(kAdressen, QStringLiteral("Personal"), true));
    EXPECT_EQ(sperre(1), QStringLiteral("Lager"));
    EXPECT_EQ(sperre(meier), QStringLiteral("Büro"));
    EXPECT_EQ(sperre(schulz), QStringLiteral("Kasse"));
}

TEST_F(Sperren, ArbeitsplatzMitApostroph)
{
    testumgebung::Dialogskript d;
    zweiterName = QStringLiteral("O'Neil");
    EXPECT_TRUE(alsZweiter([&] { return core::DatensatzSperren(kAdressen, kId, meier); }));
    EXPECT_EQ(sperre(meier), QStringLiteral("O'Neil"));
    d->meldungBeantworten(Knopf::ok, sperrtext(QStringLiteral("O'Neil")));
    EXPECT_EQ(core::GetSperrinhaber(kAdressen, kId, meier), QStringLiteral("O'Neil"));
    EXPECT_EQ(alsZweiter([&] { return core::GetSperrinhaber(kAdressen, kId, meier); }), QStringLiteral("0"));
    alsZweiter([&] { core::EigeneSperrenFreigeben(kAdressen); });
    EXPECT_EQ(sperre(meier), QStringLiteral("0"));
}

TEST_F(Sperren, NurTabellenMitSperrspalteUndIhreSpalten)
{
    testumgebung::Dialogskript d;
    // Names are compared without regard to case, as the readers spell them.
    EXPECT_TRUE(core::DatensatzSperren(QStringLiteral("ADRESSEN"), QStringLiteral("adressenid"), meier));
    EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));

    auto fehlernummer = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const DbFehler& e) {
            return e.nummer();
        }
        return 0;
    };
    // A table outside the list (it has no lock column), a column the table
    // lacks, or condition text in place of a column: the test refuses.
    EXPECT_EQ(fehlernummer([&] { core::GetSperrinhaber(QStringLiteral("Einstellungen"), QStringLiteral("EinstellID"), 5); }),
              3265);
    EXPECT_EQ(fehlernummer([&] { core::GetSperrinhaber(kAdressen, QStringLiteral("Kundennummer"), 5); }), 3265);
    EXPECT_EQ(fehlernummer([&] { core::GetSperrinhaber(kAdressen, QStringLiteral("AdressenID = 1 OR 1"), 5); }), 3265);

    // Take and release pass over the same mistakes and change nothing.
    core::DatensatzFreigeben(kAdressen, QStringLiteral("AdressenID = AdressenID OR 1"), 0);
    core::DatensatzFreigeben(QStringLiteral("Einstellungen"), QStringLiteral("EinstellID"), 5);
    core::EigeneSperrenFreigeben(QStringLiteral("Adressen]; DELETE FROM [Adressen"));
    EXPECT_FALSE(core::DatensatzSperren(kAdressen, QStringLiteral("Suchname = Suchname OR 1"), 0));
    EXPECT_EQ(sperre(meier), QStringLiteral("Kasse"));
    EXPECT_EQ(sperre(schulz), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Adressen")).alsGanzzahl(), 4);
}

} // namespace
