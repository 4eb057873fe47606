#pragma once
// What the windows of the stock area share: the main connection, the
// failure report, texts and colours, and small control helpers. What only
// the files of one window use stands in the intern.h of its folder.
#include "data/lesen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/dialoge.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace platform::controls {
class Gitter;
}

namespace stock::intern {

using data::lesen::db;

using platform::dialogs::kWächter;
inline const QString kAchtung = QStringLiteral("Achtung");
inline const QString kWeiß = QStringLiteral("background-color: rgb(255, 255, 255);");
inline const QString kHellgelb = QStringLiteral("background-color: rgb(255, 255, 192);");

// A failing write: the engine's text and number in a message box. Nothing
// of the write is stored; the caller keeps what the user typed.
void fehlerZeigen(const platform::db::DbFehler& f);
// The form of that message box, for a record edit that tells its failures itself.
inline const platform::dialogs::Fehlerform kFehlerform{QString(), QStringLiteral("FehlerNr: "),
                                                      platform::dialogs::Symbol::kritisch, QString()};

// Takes the record lock of the row for this workstation; true only when
// this workstation holds it afterwards. Otherwise the lock test names the
// other holder, or, when nobody else holds it, "Der Datensatz kann zur Zeit
// nicht gesperrt werden!" says that the take failed.
bool sperreNehmen(const QString& tabelle, const QString& schlüsselspalte, long schlüssel);
// The message of a lock this workstation did not get, as sperreNehmen shows it.
void sperreNichtErhalten(const QString& tabelle, const QString& schlüsselspalte, long schlüssel);

// Keeps a text of several lines to its column's size.
void längeBegrenzen(QPlainTextEdit* feld, int länge);

// Shows a link window of the record: its kind code, then its id (which loads it).
void linkfensterZeigen(const QString& name, const QString& herkunft, long bezug);

// Chooses the first entry whose hidden id is `id` (its change handler runs);
// false when there is none, and the combo keeps its choice.
using platform::controls::eintragWählen;

// The text of a record box (a line or a text of several lines), and setting
// it as the user's program does (the box's change handler fires once).
QString feldtext(const QWidget* feld);
void feldSetzen(QWidget* feld, const QString& text);
// Removes every row of a grid below its heading and the empty row 1.
void leerenBisZweiZeilen(platform::controls::Gitter* gitter);

// The row a write meant to change is gone when `geändert` is not 1: a
// failure (3021) with this text, so that the caller's transaction goes back.
using platform::db::eineZeileGeändert;

// An empty text is stored as a single blank.
QString leerAlsBlank(const QString& text);

// A number as the record boxes show it, with the system's decimal separator
// ("0.000" is formatZahl(w, 3)).
QString formatZahl(double wert, int stellen);

// A number as plain text, without a fixed number of decimals.
QString zahlSchlicht(double wert);

// A whole number as the engine's Str gave it: a blank before a number that
// is not negative.
QString zahltext(long long wert);

// Whether the kit article is still the live one a list shows under this name.
bool kombiartikelGezeigt(long id, const QString& name);

// A column an entry saves: the value it would store and the text of the box
// it comes from, as the save's checks leave it. A change saves a column only
// when its box shows another text than when the record was read, so a
// column nobody typed into is never written (whatever it is shown as).
struct Feldeingabe {
    QString spalte;
    QString text;
    platform::db::Wert wert;
};
// The texts of the boxes, by column, as the record is shown now.
QHash<QString, QString> gezeigteTexte(const QList<Feldeingabe>& eingaben);
// The columns whose box shows another text than when the record was read.
data::Feldwerte geänderteFelder(const QList<Feldeingabe>& eingaben, const QHash<QString, QString>& gezeigt);
// All of them (a new record).
data::Feldwerte alleFelder(const QList<Feldeingabe>& eingaben);

// Saves a running change of a record (`b`) with the columns changed since it
// was read, and `dazu` inside its transaction. True when stored; refused
// because a changed column moved meanwhile, the record as stored now is
// shown (`zeigen`); every other refusal was told and leaves the entry as
// typed. Without a running change nothing is saved.
[[nodiscard]] bool änderungSpeichern(std::optional<data::Satzbearbeitung>& b, const QList<Feldeingabe>& eingaben,
                                     const QHash<QString, QString>& gezeigt, const std::function<void()>& zeigen,
                                     const std::function<void()>& dazu = {});

// Inside the caller's write transaction, for a save that writes more than
// the record: the record's columns changed since the change began, each
// compared with the value read (with the record's lock).
[[nodiscard]] data::Schreibausgang änderungSchreiben(const data::Satzbearbeitung& b, const QList<Feldeingabe>& eingaben,
                                                     const QHash<QString, QString>& gezeigt);

// A row without a lock column of its own that an entry may find not stored
// yet: read for the entry when it is stored (no lock), none otherwise.
void eingabeLesen(std::optional<data::Satzbearbeitung>& b, const data::GehalteneZeile& zeile, const QStringList& spalten,
                  const QString& geändert);
// Inside the caller's write transaction, for such a row: the columns whose
// box changed since the read, each compared with the value read (a row not
// stored then counts as Null in every column), and `dazu` along with them.
// A row still not stored is appended (`anfügen`, with every box); one read
// and gone since is not written (DbFehler 3021 with the row's `fehlt`).
data::Schreibausgang eingabenSchreiben(const data::GehalteneZeile& zeile,
                                       const std::optional<data::Satzbearbeitung>& gelesen,
                                       const QList<Feldeingabe>& eingaben, const QHash<QString, QString>& gezeigt,
                                       const std::function<void()>& anfügen, const data::Feldwerte& dazu = {});

} // namespace stock::intern
