#pragma once
// Editing one record of the shared file: the one way every edit panel goes.
//
// An edit begins by taking the record's lock and reading its fields anew, so
// the panel starts from the record as stored, not as a list or a choice
// showed it earlier. The save writes, in one transaction, only the fields
// whose value the user changed, each compared under the file's write lock
// with the value read: a field nobody changed here is never written (what
// another workstation stored there meanwhile stays), and a field changed
// here that another workstation changed too refuses the whole save, with the
// record as stored now for the panel to show.
#include "data/geloeschte_zeilen.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace data {

// Whether two values of a field are the same: Null only equals Null; two
// numbers to four decimals (what a Currency column keeps); otherwise their
// texts without outer blanks (an empty text is stored as one blank).
[[nodiscard]] bool gleicherFeldwert(const platform::db::Wert& a, const platform::db::Wert& b);

// One field a save writes: the value the panel holds, the value read when
// the edit began (none: written whatever the row holds now), and, where the
// column is not simply set, an assignment of its own with one bound value
// ("[berechnet] = IIf(RechNr Is Null, ?, True)").
struct Feldänderung {
    QString feld;
    platform::db::Wert neu;
    std::optional<platform::db::Wert> gelesen = std::nullopt;
    QString zuweisung = {};
};

enum class Schreibausgang {
    geschrieben,  // written (or every field held its new value already)
    gesperrt,     // another workstation holds the record's lock now
    geändert,     // a field changed here was changed elsewhere meanwhile
};

// Inside the caller's write transaction: the held row still there, live and
// its owner's (otherwise nothing is written and DbFehler 3021 with the
// row's `fehlt` is thrown); with `mitSperre` free or held by this
// workstation; each field still holding the value read (a field that holds
// its new value already is passed over). Then one update of the fields that
// change. `stand` receives what each field holds afterwards, or after a
// refusal what it holds now.
[[nodiscard]] Schreibausgang felderSchreiben(platform::db::Verbindung& v, const GehalteneZeile& z,
                                             const QList<Feldänderung>& felder, bool mitSperre,
                                             QHash<QString, platform::db::Wert>* stand = nullptr);

// Inside the caller's write transaction: each column of `felder` takes its
// value only where the held row holds Null there, so an empty form a panel
// fills in on its own never goes over a value another workstation stored
// meanwhile; with `mitSperre` only while the row's lock is free or this
// workstation's.
void leereFelderFüllen(platform::db::Verbindung& v, const GehalteneZeile& z, const Feldwerte& felder, bool mitSperre);

// A panel's edit of one record.
//
//     data::Satzbearbeitung b({zeile, {"Name", "Preis"}, "Der Artikel wurde inzwischen ... geändert!"});
//     if (!b.beginnen()) return;          // told: held elsewhere, or gone
//     feld->setText(b.gelesen("Preis").alsText());
//     ...
//     switch (b.speichern({{"Name", name}, {"Preis", preis}})) { ... }
class Satzbearbeitung {
public:
    struct Art {
        GehalteneZeile zeile;   // the record, its identity and the text when it is gone
        QStringList felder;     // the fields the panel shows and may write
        QString geändert;       // "… wurde inzwischen an einem anderen Arbeitsplatz geändert!"
        // The record's own lock (its table is one of the tables with a lock
        // column); false for a table without one: the save still compares.
        bool mitSperre = true;
        QString titel = {};     // of the messages; empty: the program's name
        // How a failure of the engine and a record gone are shown, where the
        // window has a form of its own for them; none: the engine's text and
        // number under `titel`.
        std::optional<platform::dialogs::Fehlerform> fehlerform = std::nullopt;
    };

    enum class Ergebnis {
        gespeichert,  // written and committed (or nothing changed)
        geändert,     // refused and told; gelesen() holds the record as stored now
        gesperrt,     // refused and told: another workstation holds the record
        fehlt,        // refused and told: the record is gone; the edit has ended
        fehler,       // the engine failed, told; nothing written
    };

    explicit Satzbearbeitung(Art art);
    ~Satzbearbeitung();
    Satzbearbeitung(const Satzbearbeitung&) = delete;
    Satzbearbeitung& operator=(const Satzbearbeitung&) = delete;

    // Takes the record's lock (another workstation's: its name is told) and
    // reads its fields anew (gone: told). False when the edit cannot begin;
    // nothing is held then.
    [[nodiscard]] bool beginnen();
    bool läuft() const { return läuft_; }
    const Art& art() const { return art_; }

    // A field as read when the edit began (or as stored after the last save
    // or refusal); Null for a field that is not one of the panel's.
    const platform::db::Wert& gelesen(const QString& feld) const;

    // The values the panel would write now. Of these only the fields whose
    // value differs from the one read are written, in one transaction, with
    // what goes with them (`dazu`, run after the update inside it; a DbFehler
    // it throws takes everything back and is told; a refusal of the panel's
    // own, thrown as another exception, takes everything back and reaches
    // the panel, which tells it). A refusal goes back before it is told. Without a running edit nothing is written (fehlt).
    // `zusammen` names fields that hang on each other (an amount worked out
    // from a rate and a price): when one of a group is written, the others
    // are compared too, so none is written beside a value moved meanwhile.
    [[nodiscard]] Ergebnis speichern(const Feldwerte& neu, const std::function<void()>& dazu = {},
                                     const QList<QStringList>& zusammen = {});

    // Whether a field's value differs from the one read.
    [[nodiscard]] bool geändert(const QString& feld, const platform::db::Wert& neu) const;

    // Ends the edit: frees the lock it took (one this workstation held before
    // the edit began stays held). Also on destruction.
    void beenden();

private:
    void fehlerMelden(const platform::db::DbFehler& f) const;

    Art art_;
    QHash<QString, platform::db::Wert> gelesen_;
    QHash<QString, bool> wahrheit_;  // the table's Boolean columns (lower case)
    bool läuft_ = false;
    bool sperreGenommen_ = false;
};

} // namespace data
