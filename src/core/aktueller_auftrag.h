#pragma once
// The current order: the one the order window shows. The order window is its
// only writer (it fills these values whenever it shows another order or the
// user changes one of them, saved or not, and clears them when it goes);
// every other area reads them here instead of asking the window, and acts on
// the current order through the functions below, which the order window
// registers (without it they do nothing and report nothing done).
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace core {

struct AktuellerAuftrag {
    std::int32_t AuftragNr = 0;      // 0: no current order
    std::int32_t Gesamtauftrag = 0;  // its master order, 0 for none
    QDate von;                       // its period as the window shows it (invalid: no date)
    QDate bis;
    QString vonUhrzeit;              // "hh:mm" as typed
    QString bisUhrzeit;
    std::int32_t AdressenID = 0;     // the customer
    std::int32_t Ansprech = 0;       // its contact person, 0 for none
    std::int32_t SaalNr = 0;         // the venue
    QString Suchname;                // the customer's short name as shown
    QString Saalname;                // the venue's name as shown
    QString Titel;
    double Tage = 0;
    double Entfernung = 0;           // distance to the venue, km
    QString Bestand;                 // the availability verdict ("Bestand: OK", "Fehlbestand" or "")
    std::int32_t SprachID = 0;       // the language of its documents, 0 German
};

// The current order of this process.
AktuellerAuftrag& aktuellerAuftrag();

// Another window wrote into the current order's row (the address window's
// hand-over writes its customer): the order window shows the row again,
// through the function it registers with setzeAuftragsanzeige. Without one
// nothing happens.
void aktuellerAuftragGeändert();
void setzeAuftragsanzeige(std::function<void()> anzeigen);

// What other windows do with the current order, carried out by the order window.
struct Auftragsaktionen {
    // Makes order n the current one; the pending changes of the shown order
    // are saved first. False when that save refused (the shown order stays).
    std::function<bool(std::int32_t)> öffnen;
    // Writes a new customer, venue or contact person into the current order.
    // The venue's gives false when the order refused it (its right, its lock
    // or a failed write, each told to the user).
    std::function<void(std::int32_t)> kundeSetzen;
    std::function<bool(std::int32_t)> saalSetzen;
    std::function<void(std::int32_t)> ansprechSetzen;
    // Saves the pending changes; false when the save refused or failed.
    std::function<bool()> speichern;
    std::function<void()> sperren;       // lock and mark the order (as typing does)
    std::function<void()> freigeben;     // release this workstation's order locks
    std::function<void()> verlassen;     // release and save before the window is left
    std::function<void()> menüsSperren;  // while a print run or an inline panel is active
    std::function<void()> menüsFreigeben;
    std::function<bool()> änderungenOffen;  // any change mark set
    std::function<void()> angebotAnkreuzen;    // a quotation was printed
    std::function<void()> berechnetAnkreuzen;  // an invoice was printed
};
void setzeAuftragsaktionen(Auftragsaktionen aktionen);

bool auftragÖffnen(std::int32_t auftragNr);
void auftragKundeSetzen(std::int32_t adressenID);
[[nodiscard]] bool auftragSaalSetzen(std::int32_t saalNr);
void auftragAnsprechSetzen(std::int32_t abteilungID);
bool auftragSpeichern();
void auftragSperren();
void auftragFreigeben();
void auftragVerlassen();
void auftragsmenüsSperren();
void auftragsmenüsFreigeben();
bool auftragGeändert();
void auftragAngebotAnkreuzen();
void auftragBerechnetAnkreuzen();

} // namespace core
