#pragma once
// Passwords of staff members and of the administrator: one salted-hash scheme.
#include <QString>

namespace core {

// Longest password a user may type.
inline constexpr int maxKennwortlänge = 15;

// The stored form of a password: a slow key derivation with a random salt.
QString kennwortHash(const QString& kennwort);

// Whether a stored value is in the form kennwortHash makes (and not a
// password still in clear text).
bool istKennwortHash(const QString& gespeichert);

// Does the typed password match the stored value? An empty stored value (Null
// or a blank) matches nothing. A stored value that is still the password in
// clear text matches when it equals the typed text exactly; then `neuerHash`
// (when given) receives its hash, which the caller stores in its place.
bool kennwortPrüfen(const QString& eingabe, const QString& gespeichert, QString* neuerHash = nullptr);

// The administrator password (Einstellungen row "Passwort").
enum class Adminprüfung { keinPasswort, akzeptiert, abgelehnt };
// keinPasswort when no administrator password is set yet (no row, or a row
// with an empty password); otherwise compares and, for a clear-text value,
// stores the hash in its place.
Adminprüfung administratorPasswortPrüfen(const QString& eingabe);
// Whether an administrator password is set.
bool administratorPasswortGesetzt();
// Stores the first administrator password: fills the row "Passwort" that has
// none, or appends one, in one transaction. False (nothing written) when a
// password is set already, for example by another workstation meanwhile.
bool administratorPasswortSetzen(const QString& kennwort);

} // namespace core
