/*
 * Puts a scripted dialog implementation and a recording shell in place of the current ones and
 * turns deviations from the dialog script into gtest failures with a readable text. Both classes
 * install themselves in the constructor, keep the implementation they replaced and put it back in
 * the destructor, so nested objects must end in reverse order.
 */
#include "skript.h"

#include <gtest/gtest.h>

namespace testumgebung {

using namespace platform;

std::string beschreibung(const dialogs::Anzeige& a)
{
    QString text = dialogs::artName(a.art) + QStringLiteral(" \"") + a.text
                   + QStringLiteral("\", Titel \"") + a.titel + QLatin1Char('"');
    if (a.art == dialogs::Art::meldung) {
        QStringList knöpfe;
        for (dialogs::Knopf k : dialogs::knöpfeVon(a.knöpfe))
            knöpfe << dialogs::knopfText(k);
        text += QStringLiteral(", Knöpfe ") + knöpfe.join(QLatin1Char('/'));
    }
    if (!a.grund.isEmpty())
        text += QStringLiteral(" (") + a.grund + QLatin1Char(')');
    return text.toStdString();
}

Dialogskript::Dialogskript() : vorher_(dialogs::setzeUmsetzung(&skript_)) {}

Dialogskript::~Dialogskript()
{
    if (endprüfung_)
        prüfen();
    dialogs::setzeUmsetzung(vorher_);
}

bool Dialogskript::prüfen()
{
    bool gut = true;
    const std::vector<dialogs::Anzeige> unerwartete = skript_.unerwartete();
    // Starts behind the dialogs reported earlier: if a first call found 2, the end check begins at
    // index 2. Unused answers have no such mark and are reported again.
    for (std::size_t i = gemeldet_; i < unerwartete.size(); ++i) {
        ADD_FAILURE() << "Unerwarteter Dialog: " << beschreibung(unerwartete[i]);
        gut = false;
    }
    gemeldet_ = unerwartete.size();
    for (const QString& offen : skript_.offeneBeschreibungen()) {
        ADD_FAILURE() << "Vorbereitete Antwort nicht gebraucht: " << offen.toStdString();
        gut = false;
    }
    return gut;
}

Shellaufzeichnung::Shellaufzeichnung() : vorher_(shell::setzeUmsetzung(&aufzeichnung_)) {}

Shellaufzeichnung::~Shellaufzeichnung()
{
    shell::setzeUmsetzung(vorher_);
}

} // namespace testumgebung
