// The venue list and the search by name or place.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"

#include <QListWidget>

namespace venues {

namespace ctl = platform::controls;
using namespace intern;

void Säleerfassung::ListeAktuell()
{
    data::ListeFüllen(Liste, QStringLiteral("SELECT Saalname, SaalNr FROM Säle ORDER BY Saalname"),
                      QStringLiteral("Saalname"), QStringLiteral("SaalNr"));
}

void Säleerfassung::Liste_DblClick()
{
    const QListWidgetItem* eintrag = Liste->currentItem();
    const long nr = eintrag ? ctl::idAus(eintrag->text()) : 0;
    // Fields left out keep the venue shown, so that they can be corrected.
    if (!Speichern_Click()) return;
    SaalNr->setText(QString::number(nr));
    DatenGeändert = false;
}

} // namespace venues
