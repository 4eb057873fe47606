#pragma once
// The per-user settings store of this workstation: text values by section and
// key under organisation and application "Vorbix" (on Linux
// $XDG_CONFIG_HOME/Vorbix/Vorbix.conf, else ~/.config/Vorbix/Vorbix.conf).
#include <QString>
#include <optional>

namespace platform::settings {

// The stored text, or empty text when the key does not exist.
QString lesen(const QString& abschnitt, const QString& schlüssel);

// Creates the section and key when needed and replaces the old value.
void speichern(const QString& abschnitt, const QString& schlüssel, const QString& wert);

// The folder that holds the "Vorbix" folder of the settings file. Tests point
// it at a folder of their own; an empty text goes back to the user's default.
void setzeOrdner(const QString& ordner);
QString ordner();
// Full path of the settings file.
QString dateipfad();

// The user's data folder of the program, where a new database is proposed:
// $XDG_DATA_HOME/Vorbix, else ~/.local/share/Vorbix. It may not exist yet.
QString benutzerDatenordner();

// Window positions, section "Positionen": key window name + "Top" and window
// name + "Left", each the edge in twips as decimal text.
struct Position {
    std::optional<int> top;   // missing or no number: the edge stays where it is
    std::optional<int> left;
};
Position positionLesen(const QString& fenstername);
void positionSpeichern(const QString& fenstername, int top, int left);

} // namespace platform::settings
