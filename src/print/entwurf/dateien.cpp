/*
 * Resolves background pictures inside the data folder, paints them, and passes a document's
 * attachments to the print service. hintergrundbildZeichnen first has hintergrundbildDatei turn
 * the stored name into a checked path, then paints from a one-picture cache that lives across
 * calls. AnlagenDrucken walks the attachment rows and settles each on its own, so that a refused
 * file costs a message but not the ones after it.
 */
#include "print/entwurf/dateien.h"

#include "print/dialoge/druckvorsch.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/shell/shell.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace print {

namespace dlg = platform::dialogs;

namespace {

// Inside the folder (or the folder itself excluded): both canonical.
bool liegtIn(const QString& datei, const QString& ordner)
{
    // datei must already be canonical, since only the folder is resolved here. A folder that does
    // not exist gives an empty path, and without that test the prefix would shrink to "/", which
    // starts every absolute Unix path. The added "/" keeps a neighbour out: "/daten2/a.png" does
    // not lie in "/daten".
    const QString o = QFileInfo(ordner).canonicalFilePath();
    return !o.isEmpty() && datei.startsWith(o + QLatin1Char('/'));
}

// Only what follows the last dot counts, so "plan.alt.PDF" passes as "pdf"; the list is in lower
// case, hence toLower().
bool istDruckbar(const QFileInfo& datei) { return anlagenendungen().contains(datei.suffix().toLower()); }

void nichtGedruckt(const QString& titel, const QString& grund)
{
    dlg::meldung(QStringLiteral("Die Anlage \"") + titel + QStringLiteral("\" wurde nicht gedruckt:\n") + grund,
                 dlg::Knöpfe::ok, dlg::Symbol::ausruf);
}

} // namespace

const QStringList& anlagenendungen()
{
    static const QStringList arten{QStringLiteral("pdf"), QStringLiteral("ps"),  QStringLiteral("txt"),
                                   QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                   QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                   QStringLiteral("bmp")};
    return arten;
}

std::optional<QString> hintergrundbildDatei(const QString& text)
{
    QString name = text.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return std::nullopt;
    // filePath() returns an absolute name unchanged and keeps "..", so the path may point outside
    // the data folder at this step. The test below therefore works on the canonical path, with
    // links and ".." resolved.
    const QFileInfo info(QDir(core::zustand().Datenpfad).filePath(name));
    const QString pfad = info.canonicalFilePath();
    if (pfad.isEmpty() || !info.isFile() || !liegtIn(pfad, core::zustand().Datenpfad))
        return std::nullopt;
    // canRead() does not decode the whole picture, so loading can still fail later;
    // hintergrundbildZeichnen tests for a null image for that reason.
    if (!QImageReader(pfad).canRead())
        return std::nullopt;
    return pfad;
}

bool hintergrundbildZeichnen(platform::print::Zeichenziel& ziel, const QString& text, double x, double y,
                             double breite, double höhe)
{
    const auto datei = hintergrundbildDatei(text);
    if (!datei)
        return false;
    // A document draws its picture on every page: the file is loaded once
    // and again only when it changed.
    struct Geladen {
        QString datei;
        QDateTime geändert;
        qint64 größe = -1;
        QImage bild;
    };
    // One slot only: two pictures drawn in turn are loaded again at each change.
    static Geladen zuletzt;
    const QFileInfo info(*datei);
    const bool neu = zuletzt.datei != *datei || zuletzt.geändert != info.lastModified() || zuletzt.größe != info.size();
    // A failed load is kept as well, as a null image, and is not tried again until path, time or
    // size differ.
    if (neu)
        zuletzt = Geladen{*datei, info.lastModified(), info.size(), QImage(*datei)};
    const QImage& bild = zuletzt.bild;
    if (bild.isNull())
        return false;
    // The preview window holds the picture last drawn, printed or previewed.
    if (auto* vorschau = dynamic_cast<Druckvorsch*>(platform::controls::fenster(QStringLiteral("Druckvorsch")))) {
        // The conversion to a pixmap is skipped while the holder already has a picture and the
        // file is unchanged.
        if (neu || vorschau->Picture1->pixmap().isNull()) {
            vorschau->Picture1->setPixmap(QPixmap::fromImage(bild));
            vorschau->Picture1->adjustSize();
        }
    }
    ziel.bild(bild, x, y, breite, höhe);
    return true;
}

void AnlagenDrucken(std::int32_t druckNr)
{
    platform::db::Recordset rs;
    try {
        rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT Pfad, Titel, ID, optional FROM Anlagen WHERE DruckID = ? AND gelöscht = False"),
            {druckNr});
    } catch (const platform::db::DbFehler& f) {
        dlg::fehlerMelden(f);
        return;
    }
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QString titel = rs.feld(QStringLiteral("Titel")).alsGetrimmterText();
        const QString pfad = rs.feld(QStringLiteral("Pfad")).alsGetrimmterText();
        // The question comes before the file checks, so a Yes can still be followed by the message
        // that the file is not there. Any answer but Yes skips the row.
        if (rs.feld(QStringLiteral("optional")).alsBool()
            && dlg::meldung(titel + QStringLiteral(" drucken?"), dlg::Knöpfe::jaNein, dlg::Symbol::frage,
                            QStringLiteral("Rückfrage"))
                   != dlg::Knopf::ja)
            continue;
        // The checks use the local form of the path, while the message below shows the path as
        // stored.
        const QFileInfo info(platform::shell::lokalerPfad(pfad));
        if (!info.exists() || !info.isFile()) {
            nichtGedruckt(titel, QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist nicht vorhanden."));
            continue;
        }
        if (!istDruckbar(info)) {
            nichtGedruckt(titel, QStringLiteral("Dateien der Art \"") + info.suffix()
                                     + QStringLiteral("\" werden nicht gedruckt."));
            continue;
        }
        const int code = platform::shell::drucken(info.canonicalFilePath());
        if (!platform::shell::erfolgreich(code))
            nichtGedruckt(titel, QStringLiteral("Der Druckdienst meldet den Fehler ") + QString::number(code)
                                     + QStringLiteral("."));
    }
}

} // namespace print
