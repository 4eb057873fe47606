#include "data/links.h"

#include "data/lesen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/shell/shell.h"
#include "core/zustand.h"

#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace data {

using platform::db::DbFehler;
using platform::db::Wert;
namespace dlg = platform::dialogs;
namespace sh = platform::shell;

namespace {

using lesen::db;

const QString wächter = QStringLiteral("Der Eingabewächter");

// A failing step of LinkÖffnen: its text, and its number after "Fehlernr. ".
void fehlerMelden(const DbFehler& f) { dlg::fehlerMelden(f, {.nummernvorsatz = QStringLiteral("Fehlernr. ")}); }
void fehlerMelden(int nummer, const QString& text) { fehlerMelden(DbFehler(nummer, text)); }

// The message for a failed opening through the shell, by its result code.
QString shellmeldung(int code, const QString& pfad)
{
    switch (code) {
    case sh::ergebnis::abgelehnt: return QStringLiteral("Dieser Link kann nicht geöffnet werden: ") + pfad;
    case 2: return QStringLiteral("Die verknüpfte Datei wurde nicht gefunden!");
    case 3: return QStringLiteral("Der angegebene Pfad wurde nicht gefunden!");
    case 5: return QStringLiteral("Zugriff nicht gestattet!");
    case 8: return QStringLiteral("Zu wenig Arbeitsspeicher!");
    case 11: return QStringLiteral("Das gestartete Programm ist fehlerhaft!");
    case 26: return QStringLiteral("Fehler durch gleichzeitigen Zugriff!");
    case 27: return QStringLiteral("Fehlende oder falsche Dateiverknüpfung");
    case 28: return QStringLiteral("Timeout-Fehler!");
    case 29: return QStringLiteral("DDE-Aktion fehlgeschlagen!");
    case 30: return QStringLiteral("DDE-Busy!");
    case 31: return QStringLiteral("Kann mit dem Datenformat nichts anfangen!");
    case 32: return QStringLiteral("Eine erforderliche DLL wurde nicht gefunden!");
    default: return QStringLiteral("Unbekannter Fehler!");
    }
}

// A stored path as a full path of this platform.
QString vollerPfad(const QString& pfad) { return QFileInfo(sh::lokalerPfad(pfad)).absoluteFilePath(); }

// Starts the program of a link, after the user has seen its full path.
void programmStarten(const QString& pfad)
{
    const QString programm = vollerPfad(pfad);
    if (dlg::meldung(QStringLiteral("Soll das Programm:\n\"") + programm + QStringLiteral("\"\ngestartet werden ?"),
                     dlg::Knöpfe::jaNein, dlg::Symbol::frage, wächter, dlg::Knopf::nein)
        != dlg::Knopf::ja)
        return;
    const int code = sh::programmStarten(programm, {});
    if (sh::erfolgreich(code)) return;  // a started program comes to the front by itself
    switch (code) {
    case sh::ergebnis::dateiNichtGefunden:
    case sh::ergebnis::pfadNichtGefunden: fehlerMelden(53, QStringLiteral("Datei nicht gefunden")); break;
    case sh::ergebnis::zugriffVerweigert: fehlerMelden(70, QStringLiteral("Zugriff verweigert")); break;
    default: fehlerMelden(5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument")); break;
    }
    // ... and there is no started program to bring to the front.
    fehlerMelden(5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument"));
}

void linklisteSchließen()
{
    namespace ctl = platform::controls;
    if (!ctl::istGeladen(QStringLiteral("LinksAnzeigen"))) return;
    if (auto* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"))) liste->entladen();
}

// Asks about the linked file: its full path when it is to be deleted.
std::optional<QString> dateiLöschenFragen(const QString& pfad)
{
    const QString datei = vollerPfad(pfad);
    if (dlg::meldung(QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                         QStringLiteral("\"\nebenfalls gelöscht werden ?"),
                     dlg::Knöpfe::jaNein, dlg::Symbol::frage, wächter)
        != dlg::Knopf::ja)
        return std::nullopt;
    return datei;
}

// Deletes exactly that one file, and only when it is a regular file. A file
// that cannot be deleted stays.
void dateiLöschen(const QString& datei)
{
    if (QFileInfo(datei).isFile()) QFile::remove(datei);
}

} // namespace

void LinkÖffnen(std::int32_t linkID)
{
    std::optional<QString> pfad;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Pfad FROM Links WHERE LinkID = ?"),
                                                  {linkID});
        if (!rs.eof()) pfad = lesen::text(rs.feld(0));
    } catch (const DbFehler& f) {
        fehlerMelden(f);
        return;
    }

    if (pfad) {
        // A program starts only after the question; anything else goes to
        // the desktop, which opens web and mail addresses and local files only.
        if (sh::istProgramm(*pfad)) {
            programmStarten(*pfad);
        } else {
            const int code = sh::öffnen(*pfad);
            if (!sh::erfolgreich(code))
                dlg::meldung(shellmeldung(code, *pfad), dlg::Knöpfe::ok, dlg::Symbol::ausruf,
                             QStringLiteral("Der Probleme-Melder"));
        }
    }
    linklisteSchließen();
}

void LinkLöschen(std::int32_t linkID)
{
    if (dlg::meldung(QStringLiteral("Link wirklich löschen?"), dlg::Knöpfe::jaNein, dlg::Symbol::frage, wächter)
        != dlg::Knopf::ja)
        return;

    auto& v = db();
    std::optional<QString> datei;
    // The link as it was when the questions were asked: another workstation
    // may delete it meanwhile, and a new link take its row.
    QString bedingung = QStringLiteral("LinkID = ? AND gelöscht = False");
    QList<Wert> werte{linkID};
    try {
        auto rs = v.öffneRecordset(QStringLiteral("SELECT Pfad FROM Links WHERE ") + bedingung, werte);
        if (!rs.eof()) {
            const QString pfad = lesen::text(rs.feld(0));
            rs.schließen();
            bedingung += QStringLiteral(" AND Pfad = ?");
            werte << pfad;
            datei = dateiLöschenFragen(pfad);
        }
    } catch (const DbFehler&) {
        // Passed over, as every failing step here: the link is marked deleted all the same.
    }
    try {
        // Gone or taken by another link meanwhile: nothing is marked, and no file goes.
        if (v.ausführen(QStringLiteral("UPDATE Links SET gelöscht = True WHERE ") + bedingung, werte) != 1) return;
    } catch (const DbFehler&) {
        // Passed over, as every failing step here: the windows list the links
        // again afterwards and show the link still there, so its file stays too.
        return;
    }
    if (datei) dateiLöschen(*datei);
}

void LinksLöschen(std::int32_t bezugID, std::int16_t herkunftID)
{
    const Linklöschung löschung = LinksLöschenFragen(bezugID, herkunftID);
    try {
        LinksLöschenMarkieren(löschung);
    } catch (const DbFehler&) {
        // Passed over, as every failing step here: the record is deleted all
        // the same, its links stay unmarked.
    }
    LinkdateienLöschen(löschung);
}

Linklöschung LinksLöschenFragen(std::int32_t bezugID, std::int16_t herkunftID)
{
    Linklöschung löschung{bezugID, herkunftID, false, {}};
    QStringList pfade;
    bool vorhanden = false;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Pfad FROM Links WHERE HerkunftID = ? AND BezugID = ?"), {herkunftID, bezugID});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            vorhanden = true;
            const auto pfad = rs.feld(0);
            if (!pfad.istNull()) pfade << pfad.alsText();
        }
    } catch (const DbFehler&) {
        // Passed over, as every failing step here: without the links there is nothing to ask.
        return löschung;
    }
    if (!vorhanden) return löschung;

    if (dlg::meldung(QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                    "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?"),
                     dlg::Knöpfe::jaNein, dlg::Symbol::frage, wächter)
        != dlg::Knopf::ja)
        return löschung;

    löschung.markieren = true;
    for (const QString& pfad : pfade) {
        // Program files stay: those ending in "exe" in any case, and whatever
        // else names a program on this platform.
        if (pfad.endsWith(QLatin1String("exe"), Qt::CaseInsensitive) || sh::istProgramm(pfad)) continue;
        if (const auto datei = dateiLöschenFragen(pfad)) löschung.dateien << *datei;
    }
    return löschung;
}

void LinksLöschenMarkieren(const Linklöschung& löschung)
{
    if (!löschung.markieren) return;
    db().ausführen(QStringLiteral("UPDATE Links SET gelöscht = True WHERE BezugID = ? AND HerkunftID = ?"),
                   {löschung.bezugID, löschung.herkunftID});
}

void LinkdateienLöschen(const Linklöschung& löschung)
{
    for (const QString& datei : löschung.dateien) dateiLöschen(datei);
}

bool istLinkVorhanden(std::int16_t herkunftID, std::int32_t bezugID)
{
    return db()
               .einzelwert(QStringLiteral("SELECT Count(*) FROM Links WHERE BezugID = ? AND HerkunftID = ? "
                                          "AND gelöscht = False"),
                           {bezugID, herkunftID})
               .alsGanzzahl()
           > 0;
}

bool LinkeditorFüllen(QWidget* editor, std::int32_t linkID, std::int16_t herkunftID, std::int32_t bezugID)
{
    // The record's link as the list named it: one deleted meanwhile, and its
    // row given to another record's link, is not this record's.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Links WHERE LinkID = ? AND HerkunftID = ? AND BezugID = ? "
                                                 "AND gelöscht = False"),
                                  {linkID, herkunftID, bezugID});
    const bool da = !rs.eof();
    editor->setWindowTitle(QStringLiteral("Ändern eines Links"));
    const std::pair<const char*, const char*> felder[] = {{"Text3", "Name"}, {"Text1", "Pfad"}, {"Text2", "Tasten"}};
    if (da)
        for (const auto& [feld, spalte] : felder)
            if (auto* f = editor->findChild<QLineEdit*>(QString::fromUtf8(feld)))
                f->setText(rs.feld(QString::fromUtf8(spalte)).alsText());
    rs.schließen();
    // The record first: the id begins the edit of that record's link, and a
    // link that is not (or no longer) its own is told there and holds nothing.
    platform::controls::beschriftungSetzen(editor, QStringLiteral("Herkunft"), QString::number(herkunftID));
    platform::controls::beschriftungSetzen(editor, QStringLiteral("Bezug"), QString::number(bezugID));
    platform::controls::beschriftungSetzen(editor, QStringLiteral("Label4"), QString::number(linkID));
    return da;
}

} // namespace data
