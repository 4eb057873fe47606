#pragma once
// A shell for tests: records every call and answers with a set result code.
#include "platform/shell/shell.h"

#include <vector>

namespace platform::shell {

struct Aufruf {
    enum class Art { öffnen, drucken, programmStarten };
    Art art = Art::öffnen;
    QString ziel;            // file, address or program
    QStringList argumente;   // program arguments
};

class Aufzeichnung : public Umsetzung {
public:
    // The code every following call gives (default: success).
    void setzeErgebnis(int code) { ergebnis_ = code; }
    const std::vector<Aufruf>& aufrufe() const { return aufrufe_; }
    void leeren() { aufrufe_.clear(); }

    int öffnen(const QString& ziel) override;
    int drucken(const QString& datei) override;
    int programmStarten(const QString& programm, const QStringList& argumente) override;

private:
    int ergebnis_ = ergebnis::erfolg;
    std::vector<Aufruf> aufrufe_;
};

} // namespace platform::shell
