#pragma once
// Scripted dialogs and a recording shell for one test each: the object
// installs itself for its lifetime. At the end the dialog script fails the
// test for every dialog that appeared without a fitting answer (with its
// text and title) and for answers left unused.
//
//   testumgebung::Dialogskript dialoge;
//   dialoge->meldungBeantworten(Knopf::ja, "Link wirklich löschen?");
//   ... run the code ...
//   EXPECT_EQ(dialoge->angezeigt()[0].titel, "Der Eingabewächter");
#include "platform/dialogs/skript.h"
#include "platform/shell/aufzeichnung.h"

#include <string>

namespace testumgebung {

class Dialogskript {
public:
    Dialogskript();
    ~Dialogskript();
    Dialogskript(const Dialogskript&) = delete;
    Dialogskript& operator=(const Dialogskript&) = delete;

    platform::dialogs::Skript* operator->() { return &skript_; }
    platform::dialogs::Skript& skript() { return skript_; }

    // Checks now (also done at the end): adds a test failure per unexpected
    // dialog and per unused answer. True when all was as scripted.
    bool prüfen();
    // Leaves out the end check (for tests that look at unexpected dialogs themselves).
    void ohneEndprüfung() { endprüfung_ = false; }

private:
    platform::dialogs::Skript skript_;
    platform::dialogs::Umsetzung* vorher_;
    bool endprüfung_ = true;
    std::size_t gemeldet_ = 0;   // unexpected dialogs reported so far
};

class Shellaufzeichnung {
public:
    Shellaufzeichnung();
    ~Shellaufzeichnung();
    Shellaufzeichnung(const Shellaufzeichnung&) = delete;
    Shellaufzeichnung& operator=(const Shellaufzeichnung&) = delete;

    platform::shell::Aufzeichnung* operator->() { return &aufzeichnung_; }

private:
    platform::shell::Aufzeichnung aufzeichnung_;
    platform::shell::Umsetzung* vorher_;
};

// One dialog as text for failure messages: kind, title, text, buttons.
std::string beschreibung(const platform::dialogs::Anzeige& anzeige);

} // namespace testumgebung
