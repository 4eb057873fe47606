#pragma once
// The warning sound of a refused scan: "Achtung.wav" from the program's folder.
namespace platform::sound {

// Plays the sound once. Silent when the file is missing or there is no audio
// device; every call is counted all the same.
void warnton();

// How often warnton() was called since the start or the last reset (tests).
int warntonZähler();
void warntonZählerZurücksetzen();

} // namespace platform::sound
