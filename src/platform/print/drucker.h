#pragma once
// The printer of the process: the drawing target on which every printout that
// goes to paper is drawn. Its settings (scale, font, printer name or PDF file,
// copies, orientation) stay from one printout to the next, as a printer's do.
//
// It is a DruckerZiel on the system's default printer, made at first use. When
// the environment variable VORBIX_DRUCK_PDF names a file, the printouts are
// written as PDF files there instead (see DruckerZiel::Pdf), to look at them.
//
// Tests put a recording target (or a PDF target) in its place:
//
//     AufzeichnungsZiel papier;
//     DruckerErsatz ersatz(papier);
//     ... the code under test prints on drucker() ...
//     EXPECT_EQ(papier.texte(), ...);
#include "platform/dialogs/dialoge.h"
#include "platform/print/zeichenziel.h"

#include <QHash>

namespace platform::print {

Zeichenziel& drucker();

// The printer dialog for drucker(): it opens on the printer's settings, and
// what the user chooses holds for the printouts that follow, as on a printer
// object: the printer named, or PDF output into the file named, and the
// copies (print form) or the paper and orientation (set-up form).
// `druckweg` names the printout (or the kind of printout) that asks: the
// dialog then proposes the PDF file chosen last for that one, none when it
// last went to a printer or has not yet printed, never another printout's
// file. Without a name it proposes the printer's current file.
// False when the user cancelled; drucker() then stays as it was.
bool druckerEinrichten(dialogs::Druckform form = dialogs::Druckform::drucken, const QString& druckweg = QString());

// While it lives, drucker() is the given target, with no file remembered
// for any printout; afterwards the one before, with its files.
class DruckerErsatz {
public:
    explicit DruckerErsatz(Zeichenziel& ziel);
    ~DruckerErsatz();
    DruckerErsatz(const DruckerErsatz&) = delete;
    DruckerErsatz& operator=(const DruckerErsatz&) = delete;

private:
    Zeichenziel* vorher_;
    QHash<QString, QString> dateienVorher_;
};

} // namespace platform::print
