#pragma once
// The main menu strip at the right edge of the screen.
#include "platform/controls/fenster.h"

namespace shell {

class Schaltzentrale : public platform::controls::Fenster {
public:
    Schaltzentrale();

protected:
    void Form_Load() override;
};

// Registers the windows of the shell.
void registrieren();

} // namespace shell
