#pragma once
// What the main menu strip asks of the window that takes a staff badge
// scanned at the menu.

namespace core {

// The window that takes a staff badge scanned at the menu (the working-hours
// window): it shows itself and prepares clocking in or out of that person.
class Stempeluhr {
public:
    virtual ~Stempeluhr() = default;
    virtual void AusweisStempeln(long personalID) = 0;
};

} // namespace core
