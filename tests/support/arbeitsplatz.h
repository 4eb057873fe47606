#pragma once
// A second workstation on the test's database file: a connection of its own
// and its own name, which stand in the application state in place of the
// first workstation's while one of its steps runs. Only for tests that link
// the core area (the application state lives there).
#include "core/zustand.h"
#include "platform/db/datenbank.h"

#include <QString>
#include <utility>

namespace testumgebung {

class ZweiterArbeitsplatz {
public:
    ZweiterArbeitsplatz(const QString& datei, QString name)
        : verbindung_(platform::db::Verbindung::öffnen(datei)), name_(std::move(name))
    {
    }
    ~ZweiterArbeitsplatz() { verbindung_.schließen(); }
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
};

} // namespace testumgebung
