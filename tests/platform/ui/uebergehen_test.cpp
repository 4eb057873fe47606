// Steps that go on after a failure: which failures pass silently, which are
// shown (and how), and which still reach the caller.
#include "platform/dialogs/uebergehen.h"
#include "support/skript.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

using namespace platform::dialogs;
using platform::db::DbFehler;

namespace {

auto wirft(int nummer, const char* text)
{
    return [=] { throw DbFehler(nummer, QString::fromUtf8(text)); };
}

int nummerBeimAufrufer(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbFehler& e) {
        return e.nummer();
    }
    return 0;
}

TEST(UiUebergehen, StillUebergangenOderZumAufrufer)
{
    testumgebung::Dialogskript dialoge; // no dialog may appear
    int gelaufen = 0;
    übergehen([&] { ++gelaufen; });
    übergehen(wirft(3022, "Doppelter Schlüssel"));
    übergehen(wirft(3265, "Element fehlt"), {3265, 3061});
    übergehen(wirft(3061, "Zu wenige Parameter"), {3265, 3061});
    EXPECT_EQ(gelaufen, 1);
    // Outside the list the failure reaches the caller as it was.
    EXPECT_EQ(nummerBeimAufrufer([] { übergehen(wirft(3022, "Doppelter Schlüssel"), {3265, 3061}); }), 3022);
    // What is no failure of the engine is never passed over.
    EXPECT_THROW(übergehen([] { throw std::runtime_error("kein Datenbankfehler"); }), std::runtime_error);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST(UiUebergehen, GemeldetMitFehlerformOderEigenerMeldung)
{
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Doppelter Schlüssel\nFehlerNr:  3022"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein aktueller Datensatz\n 3021"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("-7|Eigene Form"));
    const auto eigene = [](const DbFehler& f) { meldung(QString::number(f.nummer()) + u'|' + f.text()); };

    übergehenMitMeldung(wirft(3022, "Doppelter Schlüssel"), {.nummernvorsatz = QStringLiteral("FehlerNr: ")});
    übergehenMitMeldung(wirft(3021, "Kein aktueller Datensatz"), {}, {3376}); // not in the silent list
    übergehenMitMeldung(wirft(3021, "Kein aktueller Datensatz"), {}, {3021}); // silent
    übergehenMitMeldung(wirft(-7, "Eigene Form"), eigene, {3376});
    übergehenMitMeldung(wirft(3376, "Tabelle fehlt"), eigene, {3376});       // silent

    const auto& a = dialoge->angezeigt();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(a[0].knöpfe, Knöpfe::ok);
}

} // namespace
