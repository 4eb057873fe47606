// What the files of the container window share: its name, the messages that
// refuse a write into a container or type gone meanwhile, and the small
// helpers of its lists, scans and unpacking.
#pragma once

#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include <QList>
#include <QString>
#include <cstdint>

class QComboBox;
class QWidget;

namespace warehouse::containerfenster {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using containerbereich::auftragDesGeräts;
using containerbereich::bereitstellungOffen;
using containerbereich::kWächter;
using containerbereich::schreibrecht;

inline const QString kFenster = QStringLiteral("Containerbearbeiten");
inline const QString kContainerFehlt = QStringLiteral("Der Container ist nicht mehr vorhanden.");
inline const QString kTypFehlt = QStringLiteral("Der Containertyp ist nicht mehr vorhanden.");
inline const QString kUnterwegs = QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!");
// A deleted container's id is taken again only when nothing names it any
// more: no staged entry, no issue row still out, no content row.
inline const QString kNiemandNenntIhn =
    QStringLiteral("ContainerID NOT IN (SELECT ContainerID FROM Bereitgestelltes WHERE gelöscht = False AND ContainerID > 0) "
                   "AND ContainerID NOT IN (SELECT ContainerID FROM Kommissionen WHERE ContainerID > 0 AND Nz(Anzahl, 0) > Nz(Anzahlzurück, 0)) "
                   "AND ContainerID NOT IN (SELECT ContainerID FROM Containerinhalt WHERE gelöscht = False AND ContainerID > 0)");

// A refusal found inside a writing transaction, told after the rollback.
struct Abgelehnt {
    QString text;
};

// The designation of a contents row: own rows carry their hidden "0" after it.
QString bezeichnungAus(const QString& zelle);

std::int32_t comboId(const QComboBox* c);

// A combo box of the window, set up for hidden ids.
QComboBox* combo(QWidget* eltern, const QString& name, double l, double o, double b);

// The item of a scan: the whole scan first; a scan that no item carries
// whole is read as its first 12 characters (a 13-digit label whose check
// digit is not part of the stored barcode).
std::int32_t gerätAusScan(const QString& scan);

// The next running number of a type name: the highest of its live containers
// plus one. Read inside the storing transaction, which holds the file's write
// lock, so no other workstation can store the same number meanwhile.
std::int16_t GetNächsteContainerNummer(const QString& typname);

// The content rows of the condition unpacked: marked deleted, out of any
// container, with the time and the staff member.
void unpackRows(const QString& bedingung, const QList<platform::db::Wert>& werte, std::int32_t bearbeiter);

// A row gone meanwhile reads as its own message; other failures as the engine's.
void fehlerZeigen(const platform::db::DbFehler& f);

} // namespace warehouse::containerfenster
