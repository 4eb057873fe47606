#pragma once
// What the parts of the address window share: the main connection and the
// texts that several handlers show.
#include "data/geloeschte_zeilen.h"
#include "data/lesen.h"
#include "platform/controls/aenderung.h"
#include "platform/db/datenbank.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QHash>
#include <QList>
#include <QString>

class QListWidget;
class QWidget;

namespace addresses::intern {

using data::lesen::db;

using platform::dialogs::kWächter;

// The hidden id of the list's chosen entry; 0 when none is chosen.
using platform::controls::gewählteId;

// The write right of the address area, with its message. A rights row that
// cannot be read allows nothing; its failure is shown, except for a key
// press (the typing handler passes database failures over).
bool schreibrecht(bool tastendruck = false);

// An empty text is stored as a single blank.
QString leerAlsBlank(const QString& text);

// The columns of the staff data, in the order of the boxes Personaldaten.
inline const char* const kPersonalspalten[11] = {
    "Geburtsdatum", "Geburtsort", "Geburtsland", "Staatsangehörigkeit", "Religion", "Familienstand",
    "Kinder", "Steuerklasse", "Identnummer", "Krankenversicherung", "SozVersNr"};

// The staff data columns of an address as stored; empty when it has none.
QHash<QString, platform::db::Wert> personalLesen(long adressenID);

using platform::controls::beschriftungSetzen;

// The address the window holds: a write that finds it deleted meanwhile
// (addresses are deleted for good, their ids never come back) changes nothing.
inline data::GehalteneZeile adresseVon(long adressenID)
{
    return {QStringLiteral("Adressen"), QStringLiteral("AdressenID"), adressenID, {},
            QStringLiteral("Die Adresse ist nicht mehr vorhanden."), false};
}

} // namespace addresses::intern
