// The venue list and the search by name or place.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace venues {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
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

void Säleerfassung::deff()
{
    Suchfeld = Option1[1]->isChecked() ? QStringLiteral("SaalOrt") : QStringLiteral("Saalname");
}

// The search compares the whole value as the database compares text (letter
// case aside); the word is a bound value, so quotes are plain characters.

void Säleerfassung::Suchen_Click()
{
    // What was typed into the venue shown is offered for saving first.
    if (!Speichern_Click()) return;
    setzeStandardknopf(Weitersuchen);
    deff();
    long gefunden = 0;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT TOP 1 SaalNr FROM Säle WHERE [%1] = ? ORDER BY SaalNr").arg(Suchfeld), {Text1->text()});
        if (!rs.eof()) gefunden = static_cast<long>(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler&) {
        gefunden = 0;  // passed over: counts as not found
    }
    if (gefunden == 0) {
        dialogs::meldung(QStringLiteral("Suchbegriff nicht gefunden !"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         QStringLiteral("Suche nach Veranstaltungsorte"));
        SaalNr->setText(QStringLiteral("0"));
        return;
    }
    setzeStandardknopf(Weitersuchen);
    SaalNr->setText(QString::number(gefunden));
}

void Säleerfassung::Weitersuchen_Click()
{
    if (!Speichern_Click()) return;
    deff();
    // In name order, from the row after the venue shown.
    long gefunden = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT SaalNr, IIf([%1] = ?, 1, 0) AS Treffer FROM Säle "
                                                     "ORDER BY Saalname, SaalNr")
                                          .arg(Suchfeld),
                                      {Text1->text()});
        std::vector<std::pair<long, bool>> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen.emplace_back(static_cast<long>(rs.feld(0).alsGanzzahl()), rs.feld(1).alsGanzzahl() == 1);
        std::size_t ab = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].first == saalNr()) ab = i + 1;
        for (std::size_t i = ab; i < zeilen.size() && gefunden == 0; ++i)
            if (zeilen[i].second) gefunden = zeilen[i].first;
    } catch (const DbFehler&) {
        gefunden = 0;  // passed over: counts as not found
    }
    if (gefunden != 0) {
        SaalNr->setText(QString::number(gefunden));
        return;
    }
    setzeStandardknopf(Suchen);
    dialogs::meldung(QStringLiteral("Datensatz nicht gefunden !"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                     QStringLiteral("Suche nach Veranstaltungsort"));
    SaalNr->setText(QStringLiteral("1"));
}

} // namespace venues
