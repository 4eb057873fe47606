#pragma once
// The field spoilers of an edit panel: while the panel is open, another
// workstation changes a field this user does not type (the save keeps it),
// the very field this user types (the save refuses and shows the stored
// value), or deletes the record (refused, nothing written). Each panel
// describes how a user opens it, types and saves; the three spoilers are
// the same for every one.
//
//     class Felder : public Fixture, public ::testing::WithParamInterface<testumgebung::Spielverderber> {};
//     TEST_P(Felder, ...) { testumgebung::feldspielverderber(fall(), GetParam(), dialoge, platz2); }
//     INSTANTIATE_TEST_SUITE_P(Felder, Felder, testumgebung::alleSpielverderber(), testumgebung::NachName{});
//
// Only for tests that link the core area (as arbeitsplatz.h).
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/skript.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace testumgebung {

// A field of the record and the text of its stored value (Wert::alsText,
// without outer blanks).
struct Feldstand {
    QString spalte;
    QString wert;
};

struct Satzfall {
    // The record: its table and the condition of its row with the one bound
    // id ("PreisID = ?"), as the other workstation changes it.
    QString tabelle;
    QString zeile;
    long long id = 0;
    // The user opens the panel on the record and begins the edit (as a user
    // does: clicks and keys); then types into `getippt`; then saves.
    std::function<void()> öffnen;
    std::function<void()> tippen;
    std::function<void()> speichern;
    // What the panel shows in the typed field now (after a refusal: the stored value).
    std::function<QString()> gezeigt;
    Feldstand getippt;        // the column typed and the value the user's typing stores
    Feldstand dortGetippt;    // the same column as the other workstation stores it meanwhile
    Feldstand anderesFeld;    // a column the user does not type, as the other workstation stores it
    QString zuvor;            // the typed column's stored value before (kept on a refusal)
    // The other workstation's deletion of the record; none: the row `zeile`
    // names is marked deleted ("UPDATE … SET gelöscht = True WHERE …").
    QString löschen = {};
    QString meldungGeändert;  // "… wurde inzwischen an einem anderen Arbeitsplatz geändert!"
    QString meldungFehlt;     // the message when the record is gone (as the panel shows it)
    // The row's stored value of a column, read by the test's connection;
    // none: the column of the row `zeile` names with `id`, without outer blanks.
    std::function<QString(const QString& spalte)> lesen = {};
    // Where the save asks first ("Eingaben speichern?"): queues the answers,
    // ahead of the message a spoiler expects.
    std::function<void()> fragen = {};
};

enum class Spielverderber { anderesFeld, gleichesFeld, gelöscht };

struct Verderberfall {
    const char* name;
    Spielverderber art;
};
inline void PrintTo(const Verderberfall& f, std::ostream* os) { *os << f.name; }

inline auto alleSpielverderber()
{
    return ::testing::Values(Verderberfall{"anderes Feld dort geaendert", Spielverderber::anderesFeld},
                             Verderberfall{"getipptes Feld dort geaendert", Spielverderber::gleichesFeld},
                             Verderberfall{"dort geloescht", Spielverderber::gelöscht});
}

// Runs one spoiler against the panel: the other workstation's step runs
// right before the save's write.
inline void feldspielverderber(const Satzfall& f, Spielverderber art, Dialogskript& dialoge,
                               ZweiterArbeitsplatz& platz2)
{
    auto setzen = [&](const Feldstand& feld) {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE %3").arg(f.tabelle, feld.spalte, f.zeile),
            {platform::db::Wert(feld.wert), platform::db::Wert(f.id)});
    };
    f.öffnen();
    f.tippen();
    if (f.fragen) f.fragen();
    std::optional<Dazwischen> dazwischen;
    switch (art) {
    case Spielverderber::anderesFeld:
        dazwischen.emplace(platz2, [&] { setzen(f.anderesFeld); });
        break;
    case Spielverderber::gleichesFeld:
        dazwischen.emplace(platz2, [&] { setzen(f.dortGetippt); });
        dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, f.meldungGeändert);
        break;
    case Spielverderber::gelöscht:
        dazwischen.emplace(platz2, [&] {
            const QString löschen = f.löschen.isEmpty()
                                        ? QStringLiteral("UPDATE [%1] SET gelöscht = True WHERE %2").arg(f.tabelle, f.zeile)
                                        : f.löschen;
            core::zustand().Datenbank.ausführen(löschen, {platform::db::Wert(f.id)});
        });
        dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, f.meldungFehlt);
        break;
    }
    f.speichern();
    const auto lesen = f.lesen ? f.lesen : [&](const QString& spalte) {
        return core::zustand()
            .Datenbank.einzelwert(QStringLiteral("SELECT [%1] FROM [%2] WHERE %3").arg(spalte, f.tabelle, f.zeile),
                                  {platform::db::Wert(f.id)})
            .alsText()
            .trimmed();
    };
    EXPECT_TRUE(dazwischen->ausgelöst()) << "the save wrote nothing";
    switch (art) {
    case Spielverderber::anderesFeld:
        EXPECT_EQ(lesen(f.anderesFeld.spalte), f.anderesFeld.wert) << "the other workstation's field went back";
        EXPECT_EQ(lesen(f.getippt.spalte), f.getippt.wert) << "the typed field was not stored";
        break;
    case Spielverderber::gleichesFeld:
        EXPECT_EQ(lesen(f.getippt.spalte), f.dortGetippt.wert) << "the other workstation's value was overwritten";
        if (f.gezeigt) {
            EXPECT_EQ(f.gezeigt(), f.dortGetippt.wert) << "the panel does not show the stored value";
        }
        break;
    case Spielverderber::gelöscht:
        EXPECT_EQ(lesen(f.getippt.spalte), f.zuvor) << "the deleted record was written";
        break;
    }
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace testumgebung
