// The errors of the database layer: the engine's numbers with German texts, and
// the mapping of SQLite's results onto them.
#include "platform/db/datenbank_intern.h"

#include <QDir>

namespace platform::db {

namespace fn = fehlernummer;

namespace meldung {

namespace {
// For display only: the messages show paths as the platform writes them, so C:/Daten/a.db reads
// C:\Daten\a.db on Windows. Table and field names do not go through here, since a slash may be
// part of them.
QString q(const QString& s) { return QDir::toNativeSeparators(s); }
} // namespace

// Like the other functions of this namespace it returns the error instead of throwing it.
// sqliteFehler can therefore pass it on, and the throw stands in the code that failed.
DbFehler dateiFehlt(const QString& datei)
{
    return DbFehler(fn::DateiNichtGefunden, QStringLiteral("Die Datei '%1' wurde nicht gefunden.").arg(q(datei)));
}

DbFehler pfadFehlt(const QString& ordner)
{
    return DbFehler(fn::PfadNichtGefunden,
                    QStringLiteral("Der Pfad '%1' ist nicht vorhanden oder kann nicht beschrieben werden.").arg(q(ordner)));
}

DbFehler keineBerechtigung(const QString& datei)
{
    return DbFehler(fn::DateiNichtÖffenbar,
                    QStringLiteral("Die Datei '%1' kann nicht geöffnet werden: Sie haben keine Berechtigung dazu.").arg(q(datei)));
}

DbFehler keineDatenbank(const QString& datei)
{
    return DbFehler(fn::KeineDatenbank,
                    QStringLiteral("Die Datei '%1' ist keine Datenbank oder hat ein unbekanntes Format.").arg(q(datei)));
}

DbFehler datenbankExistiert(const QString& datei)
{
    return DbFehler(fn::DatenbankExistiert, QStringLiteral("Die Datenbank '%1' existiert bereits.").arg(q(datei)));
}

DbFehler inBenutzung(const QString& datei)
{
    return DbFehler(fn::DateiInBenutzung,
                    QStringLiteral("Die Datei '%1' wird bereits verwendet und kann nicht exklusiv geöffnet werden.").arg(q(datei)));
}

DbFehler exklusivGeöffnet(const QString& datei)
{
    return DbFehler(fn::ExklusivGeöffnet,
                    QStringLiteral("Die Datei '%1' ist an einem anderen Arbeitsplatz exklusiv geöffnet.").arg(q(datei)));
}

// For a name that a statement reads; sqliteFehler uses it for a missing view as well. A missing
// table in a DROP gets tabelleNichtVorhanden and thereby another number.
DbFehler tabelleFehlt(const QString& name)
{
    return DbFehler(fn::TabelleFehlt, QStringLiteral("Die Tabelle oder Abfrage '%1' wurde nicht gefunden.").arg(name));
}

DbFehler tabelleNichtVorhanden(const QString& name)
{
    return DbFehler(fn::TabelleNichtVorhanden, QStringLiteral("Die Tabelle '%1' ist nicht vorhanden.").arg(name));
}

DbFehler tabelleExistiert(const QString& name)
{
    return DbFehler(fn::TabelleExistiert, QStringLiteral("Die Tabelle '%1' existiert bereits.").arg(name));
}

DbFehler objektExistiert(const QString& name)
{
    return DbFehler(fn::ObjektExistiert, QStringLiteral("Das Objekt '%1' existiert bereits.").arg(name));
}

DbFehler elementFehlt(const QString& name)
{
    return DbFehler(fn::ElementFehlt,
                    QStringLiteral("Das Element '%1' wurde in dieser Auflistung nicht gefunden.").arg(name));
}

DbFehler feldDoppelt(const QString& name)
{
    return DbFehler(fn::FeldDoppelt, QStringLiteral("Das Feld '%1' ist mehrfach definiert.").arg(name));
}

// Reached in two ways: fürFeld finds the text too long before anything is written, or SQLite
// refuses the row through a length check and sqliteFehler translates that.
DbFehler feldZuKlein(const QString& feld)
{
    return DbFehler(fn::FeldZuKlein,
                    QStringLiteral("Das Feld '%1' ist zu klein für die Daten, die Sie hinzufügen wollten.").arg(feld));
}

DbFehler zuWenigeParameter(int fehlend)
{
    return DbFehler(fn::ZuWenigeParameter, QStringLiteral("Zu wenige Parameter. Erwartet: %1.").arg(fehlend));
}

DbFehler keinAktuellerDatensatz()
{
    return DbFehler(fn::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
}

DbFehler updateOhneEdit()
{
    return DbFehler(fn::UpdateOhneEdit,
                    QStringLiteral("Aktualisieren oder Abbrechen ohne vorheriges Hinzufügen oder Bearbeiten."));
}

DbFehler schreibgeschützt()
{
    return DbFehler(fn::DatenbankSchreibgeschützt,
                    QStringLiteral("Aktualisieren nicht möglich: Die Datenbank oder das Objekt ist schreibgeschützt."));
}

DbFehler datensatzGelöscht()
{
    return DbFehler(fn::DatensatzGelöscht, QStringLiteral("Der Datensatz ist gelöscht."));
}

DbFehler objektUngültig()
{
    return DbFehler(fn::ObjektUngültig, QStringLiteral("Das Objekt ist ungültig oder nicht mehr geöffnet."));
}

DbFehler keineTransaktion()
{
    return DbFehler(fn::KeineTransaktion,
                    QStringLiteral("Es wurde versucht, eine Transaktion abzuschließen, ohne dass eine begonnen wurde."));
}

DbFehler unbekannt(const QString& text)
{
    return DbFehler(fn::Unbekannt, QStringLiteral("Datenbankfehler: %1").arg(text));
}

} // namespace meldung

namespace {

// The name behind a prefix of SQLite's message, without the schema.
QString nameNach(const QString& text, const QString& präfix)
{
    // Only the length of präfix is used, so the caller must have compared the start of the text
    // before. An empty präfix cuts nothing and leaves just the removal of the schema.
    QString n = text.mid(präfix.size()).trimmed();
    // "main.Kunden" becomes "Kunden". Any other part before a dot stays, because the dot may
    // belong to the name itself.
    if (n.startsWith(QLatin1String("main.")) || n.startsWith(QLatin1String("temp.")))
        n = n.mid(n.indexOf(QLatin1Char('.')) + 1);
    return n;
}

// What follows this prefix is taken as the field name, so the length checks must carry names of
// exactly this form, including the blank at the end.
const QString checkPräfix = QStringLiteral("CHECK constraint failed: Feldlänge ");

} // namespace

// With a connection, extended code and text come from its most recent SQLite call; call this
// directly after the failure, before another call on db replaces them. Without one, rc alone
// decides and the text is SQLite's general one for it.
DbFehler sqliteFehler(sqlite3* db, int rc, bool amDrop)
{
    const int erweitert = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19, which is
    // SQLITE_CONSTRAINT, so extended results reach the same case.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbFehler(fn::DatensatzGesperrt,
                        QStringLiteral("Die Daten sind zurzeit von einem anderen Arbeitsplatz gesperrt. "
                                       "Bitte versuchen Sie es später noch einmal."));
    case SQLITE_READONLY:
        return meldung::schreibgeschützt();
    case SQLITE_NOTADB:
        return meldung::keineDatenbank(db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString());
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return meldung::keineBerechtigung(db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString());
    case SQLITE_CONSTRAINT:
        // rc may be only the primary code, which is the same for all constraints; erweitert tells
        // a duplicate key from the others.
        if (erweitert == SQLITE_CONSTRAINT_UNIQUE || erweitert == SQLITE_CONSTRAINT_PRIMARYKEY)
            return DbFehler(fn::DoppelterSchlüssel,
                            QStringLiteral("Die Änderungen wurden nicht durchgeführt, weil sie doppelte Werte "
                                           "in einem eindeutigen Index oder Primärschlüssel erzeugen würden."));
        // "CHECK constraint failed: Feldlänge Ort" yields the field name Ort. Other constraints,
        // such as NOT NULL, keep SQLite's text under the general number.
        if (text.startsWith(checkPräfix)) return meldung::feldZuKlein(text.mid(checkPräfix.size()));
        return meldung::unbekannt(text);
    default:
        break;
    }
    // SQLite reports the cases below with the general SQLITE_ERROR, so only the wording of its
    // message tells them apart. The comparisons depend on that English text; a message that
    // matches none of them ends in unbekannt with its text kept.
    if (text.startsWith(QLatin1String("no such table: "))) {
        const QString name = nameNach(text, QStringLiteral("no such table: "));
        return amDrop ? meldung::tabelleNichtVorhanden(name) : meldung::tabelleFehlt(name);
    }
    if (text.startsWith(QLatin1String("no such view: ")))
        return meldung::tabelleFehlt(nameNach(text, QStringLiteral("no such view: ")));
    if (text.startsWith(QLatin1String("no such column: "))) {
        // The engine took an unknown name for a parameter that was not given.
        return DbFehler(fn::ZuWenigeParameter,
                        QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: %1)")
                            .arg(nameNach(text, QStringLiteral("no such column: "))));
    }
    if (text.startsWith(QLatin1String("duplicate column name: ")))
        return meldung::feldDoppelt(nameNach(text, QStringLiteral("duplicate column name: ")));
    if ((text.startsWith(QLatin1String("table ")) || text.startsWith(QLatin1String("view ")))
        && text.endsWith(QLatin1String(" already exists"))) {
        // Counting from the end keeps names with blanks whole: "table Alte Kunden already exists"
        // has five parts, and 1 to -3 gives "Alte Kunden".
        const QString name = text.section(QLatin1Char(' '), 1, -3);
        return meldung::tabelleExistiert(nameNach(name, QString()));
    }
    if (text.contains(QLatin1String("syntax error")) || text == QLatin1String("incomplete input")
        || text.startsWith(QLatin1String("unrecognized token"))) {
        QString stelle;
        const int a = text.indexOf(QLatin1Char('"'));
        const int e = text.lastIndexOf(QLatin1Char('"'));
        // From near "FORM": syntax error this takes FORM. The closing quote is searched from the
        // end, so a quote inside the token does not cut it short. Messages that do not start with
        // near get the text without a place.
        if (text.startsWith(QLatin1String("near ")) && a >= 0 && e > a) stelle = text.mid(a + 1, e - a - 1);
        return DbFehler(fn::Syntax, stelle.isEmpty()
                                        ? QStringLiteral("Syntaxfehler in der SQL-Anweisung.")
                                        : QStringLiteral("Syntaxfehler in der SQL-Anweisung bei '%1'.").arg(stelle));
    }
    return meldung::unbekannt(text);
}

} // namespace platform::db
