/*
 * Hands out the drawing target that printouts go to and carries the choices made in the printer
 * dialog over to it. drucker() gives the replacement while one is set, otherwise a DruckerZiel
 * built on the first call and kept. druckerEinrichten() takes the dialog's starting values from
 * that same target and writes the answer back to it, so it works on a replacement too.
 */
#include "platform/print/drucker.h"

#include "platform/dialogs/dialoge.h"
#include "platform/print/druckerziel.h"

#include <QCoreApplication>

#include <utility>

namespace platform::print {

namespace {

Zeichenziel* ersatz = nullptr;
DruckerZiel* standard = nullptr;
// Per printout that asked (druckerEinrichten's name), the PDF file chosen for
// it last; empty when it went to a printer.
QHash<QString, QString> letzteDateien;

void standardAufräumen()
{
    // Cleared after the delete, so that a later drucker() makes a new target instead of returning
    // the deleted one.
    delete standard;
    standard = nullptr;
}

} // namespace

Zeichenziel& drucker()
{
    if (ersatz)
        return *ersatz;
    if (!standard) {
        const QString pdf = qEnvironmentVariable("VORBIX_DRUCK_PDF");
        standard = pdf.isEmpty() ? new DruckerZiel() : new DruckerZiel(DruckerZiel::Pdf{pdf});
        // The printer must go before the application does.
        qAddPostRoutine(standardAufräumen);
    }
    return *standard;
}

bool druckerEinrichten(dialogs::Druckform form, const QString& druckweg)
{
    Zeichenziel& p = drucker();
    dialogs::Druckerwahl start;
    start.drucker = p.druckername();
    start.kopien = p.kopien();
    start.pdfDatei = druckweg.isEmpty() ? p.pdfDatei() : letzteDateien.value(druckweg);
    start.papier = p.papier();
    start.querformat = p.ausrichtung() == Ausrichtung::Querformat;
    const auto wahl = dialogs::druckerWählen(start, form);
    if (!wahl)
        return false;
    if (!druckweg.isEmpty())
        letzteDateien.insert(druckweg, wahl->pdfDatei);
    if (!wahl->pdfDatei.isEmpty()) {
        p.setzePdfDatei(wahl->pdfDatei);
    } else {
        // On a DruckerZiel this call ends an open document and rebuilds the device, so it is made
        // only when a file was set.
        if (!p.pdfDatei().isEmpty())
            p.setzePdfDatei(QString());
        if (!wahl->drucker.isEmpty())
            p.setzeDruckername(wahl->drucker);
    }
    if (form == dialogs::Druckform::einrichten) {
        p.setzePapier(wahl->papier);
        p.setzeAusrichtung(wahl->querformat ? Ausrichtung::Querformat : Ausrichtung::Hochformat);
    } else {
        p.setzeKopien(wahl->kopien);
    }
    return true;
}

DruckerErsatz::DruckerErsatz(Zeichenziel& ziel) : vorher_(ersatz), dateienVorher_(std::exchange(letzteDateien, {}))
{
    ersatz = &ziel;
}

DruckerErsatz::~DruckerErsatz()
{
    // Nested replacements must end in reverse order, since each one puts back the target it found.
    ersatz = vorher_;
    letzteDateien = std::move(dateienVorher_);
}

} // namespace platform::print
