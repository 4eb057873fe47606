#pragma once
// The steps of the upgrade and what one run of it knows about the database.
//
// The upgrade is a fixed list of steps of four kinds: a field step adds a
// field to an existing table that lacks it, a creator step calls a table or
// query creator of the schema (which changes nothing when its object exists),
// a fill step writes a value into the rows that one condition selects (as a
// rule the rows whose field is Null; an index of just those rows tells first
// whether there are any), and a drop step removes an obsolete
// table. The default formats of the fixed lists and the stock query are
// procedures of their own, called as steps in their place. A failing statement
// is skipped and the run goes on with the next one.
#include "platform/db/datenbank.h"
#include "platform/dialogs/uebergehen.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace upgrade {

// Runs one statement or step; a failing one is skipped and the run goes on.
template <class Schritt>
void überspringend(Schritt&& schritt)
{
    platform::dialogs::übergehen(schritt);
}

// Width of Adressen.Passwort: the salted hash of a staff password.
inline constexpr int kennwortFeldbreite = 128;

// What one run knows of the tables: the column list of each table, read once
// when a step first needs it and kept up to date by the run's own changes.
class Lauf {
public:
    explicit Lauf(platform::db::Verbindung& db) : db_(db) {}

    platform::db::Verbindung& db() { return db_; }

    // The table's columns in order; nullptr when there is no such table.
    const QList<platform::db::FeldDef>* felder(const QString& tabelle);
    // The column of that name (compared without regard to case), if any.
    std::optional<platform::db::FeldDef> feld(const QString& tabelle, const QString& name);
    // The name under which the table is stored (names are compared without
    // regard to case); empty when there is none.
    QString gespeicherterName(const QString& tabelle);
    // The run changed the table or may have created it: read it again when needed.
    void vergessen(const QString& tabelle);
    // A field step of this run added the field (names compared without regard to case).
    void anfügen(const QString& tabelle, const QString& feld) { angefügt_ << (tabelle + QLatin1Char('.') + feld).toLower(); }
    bool angefügt(const QString& tabelle, const QString& feld) const
    {
        return angefügt_.contains((tabelle + QLatin1Char('.') + feld).toLower());
    }

private:
    platform::db::Verbindung& db_;
    std::optional<QStringList> tabellen_;
    QHash<QString, std::optional<QList<platform::db::FeldDef>>> felder_;
    QSet<QString> angefügt_;
};

// What a field step does with a field of that name that exists already.
enum class Bestehend {
    lassen,       // leaves it as it is, whatever its type and size
    verbreitern,  // a narrower text field is widened in place (table rebuilt)
    ersetzen,     // a field of another type or size is deleted and added anew, last
};

struct Feldschritt {
    QString tabelle;
    platform::db::FeldDef feld;
    Bestehend bestehend = Bestehend::lassen;
    // Index columns of the table, for a step that rebuilds it (an AutoNumber
    // added to a table, a widened field).
    QStringList index;
};

struct Erzeugerschritt {
    void (*erzeuger)();
    QStringList tabellen;  // the tables the creator may make
};

struct Füllschritt {
    QString tabelle;
    QString feld;
    platform::db::Wert wert;  // bound as the value written ...
    QString ausdruck;         // ... unless this SQL expression gives it
    QString bedingung;        // rows changed; empty: those whose field is Null
};

struct Entfernschritt {
    QString tabelle;
};

struct Ablaufschritt {
    void (*ablauf)(Lauf&);
};

using Schritt = std::variant<Feldschritt, Erzeugerschritt, Füllschritt, Entfernschritt, Ablaufschritt>;

void ausführen(Lauf& lauf, const Schritt& schritt);
void ausführen(Lauf& lauf, const std::vector<Schritt>& schritte);

// Rebuilds a table with these fields (those of the old table, one of them
// changed or one added): the rows are copied over with their values, the
// columns present before keep their values, a new AutoNumber numbers the rows
// in their order. All of it or nothing.
void tabelleUmbauen(Lauf& lauf, const QString& tabelle, const QList<platform::db::FeldDef>& neueFelder,
                    const QStringList& index);

// The default formats of the fixed lists: the column sets 5, 8 and 9 and the
// font rows (version-1 block), and the tax-rate column of the designed price
// documents (every start).
void ListenformateAnlegen(Lauf& lauf);
void SteuerspalteAnlegen(Lauf& lauf);

} // namespace upgrade
