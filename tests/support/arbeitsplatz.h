#pragma once
// A second workstation on the test's database file: a connection of its own
// and its own name, which stand in the application state in place of the
// first workstation's while one of its steps runs. Only for tests that link
// the core area (the application state lives there).
#include "core/zustand.h"
#include "platform/db/datenbank.h"

#include <QString>
#include <functional>
#include <utility>

namespace testumgebung {

class ZweiterArbeitsplatz {
public:
    ZweiterArbeitsplatz(const QString& datei, QString name)
        : verbindung_(platform::db::Verbindung::öffnen(datei)), name_(std::move(name))
    {
    }
    ~ZweiterArbeitsplatz() { verbindung_.schließen(); }
    // Its connection, the same while it stands in for the first one's.
    const void* kennung() const { return kennung_; }
    ZweiterArbeitsplatz(const ZweiterArbeitsplatz&) = delete;
    ZweiterArbeitsplatz& operator=(const ZweiterArbeitsplatz&) = delete;

    // Runs f as this workstation; the first one is back afterwards, also
    // when f fails. A step that opens the database anew (the invoice
    // numbering) leaves this workstation with the new connection.
    template <class F>
    auto als(F&& f)
    {
        Tausch tausch(*this);
        return std::forward<F>(f)();
    }

private:
    struct Tausch {
        explicit Tausch(ZweiterArbeitsplatz& a) : a_(a) { tauschen(); }
        ~Tausch() { tauschen(); }
        void tauschen()
        {
            auto& z = core::zustand();
            std::swap(z.Datenbank, a_.verbindung_);
            std::swap(z.Arbeitsplatzname, a_.name_);
        }
        ZweiterArbeitsplatz& a_;
    };

    platform::db::Verbindung verbindung_;
    QString name_;
    const void* kennung_ = verbindung_.kennung();
};

// Another workstation at the worst moment: its step runs, as that
// workstation, right before the program's next write takes the file's write
// lock (a transaction begun, or a statement that writes outside one): what
// happens between the user's choice and the program's write.
//
//     testumgebung::ZweiterArbeitsplatz platz2(datei, QStringLiteral("PLATZ2"));
//     testumgebung::Dazwischen dazwischen(platz2, [&] { ... deletes the row ... });
//     QTest::mouseClick(w->Command1, Qt::LeftButton);   // its write meets the change
//     EXPECT_TRUE(dazwischen.ausgelöst());
//
// With n, the step waits for the nth write from now. Writes of the second
// workstation itself (also those of its step) are not counted. The step runs
// once; afterwards and once the object is gone, writes go on as usual.
class Dazwischen {
public:
    Dazwischen(ZweiterArbeitsplatz& platz, std::function<void()> schritt, int n = 1)
        : platz_(platz), schritt_(std::move(schritt)), n_(n)
    {
        vorher_ = platform::db::beimSchreibbeginn([this](const void* kennung) { schreibbeginn(kennung); });
    }
    ~Dazwischen() { platform::db::beimSchreibbeginn(std::move(vorher_)); }
    Dazwischen(const Dazwischen&) = delete;
    Dazwischen& operator=(const Dazwischen&) = delete;

    // Whether the step ran.
    bool ausgelöst() const { return ausgelöst_; }
    // The program's writes counted since it was set up.
    int gezählt() const { return gezählt_; }

private:
    void schreibbeginn(const void* kennung)
    {
        if (läuft_ || kennung == platz_.kennung()) return;
        ++gezählt_;
        if (ausgelöst_ || gezählt_ != n_) return;
        ausgelöst_ = true;
        läuft_ = true;
        struct Ende {
            bool& b;
            ~Ende() { b = false; }
        } ende{läuft_};
        platz_.als(schritt_);
    }

    ZweiterArbeitsplatz& platz_;
    std::function<void()> schritt_;
    int n_;
    int gezählt_ = 0;
    bool ausgelöst_ = false;
    bool läuft_ = false;
    platform::db::VorDemSchreiben vorher_;
};

} // namespace testumgebung
