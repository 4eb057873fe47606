#pragma once
// The order window. It is loaded once, hidden, at start-up and holds the
// current order for every order-related window: its label AuftragNr shows the
// number of the current order ("0" for none), GesamtNr its master order.
#include "platform/controls/fenster.h"

class QLabel;

namespace orders {

class Auftragserfassung : public platform::controls::Fenster {
public:
    Auftragserfassung();
    ~Auftragserfassung() override;

    QLabel* AuftragNr = nullptr;  // number of the current order
    QLabel* GesamtNr = nullptr;   // its master order, "0" for none
    QLabel* Label28 = nullptr;    // day of the day view, "dd.mm.yyyy"

    // Makes the order with this number the current one (also in
    // core::aktuellerAuftrag, which holds its number and master order).
    void auftragÖffnen(long auftragNr);

    // Shows the customer of the current order again after its AdressenID was
    // written into the order's row (the address window's hand-over does so).
    // The window has no customer fields yet; they are filled here.
    void kundenfelderFüllen();

protected:
    void Form_Load() override;
};

// Registers the order window, the values the saved queries read from it
// (AktuelleAuftragNr(), AktuelleGesamtNr()) and its display of a changed
// current order (core::aktuellerAuftragGeändert).
void registrieren();

// The order window, loaded (hidden) on first use.
Auftragserfassung* auftragsfenster();

// Number of the current order and of its master order, as shown by the order
// window (which is loaded when it is not yet).
long aktuelleAuftragNr();
long aktuelleGesamtNr();

} // namespace orders
