// The choice of a container in "Container und Inhalt" (by type and running
// number, or by the barcode of its own item) and the container held by the
// window: checked under the write lock before every write into it.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/container/intern.h"
#include "warehouse/intern.h"

#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace warehouse {

using namespace containerfenster;

// Bundles table, key and id with the type name and running number as the two combos show them.
// zielPrüfen thus looks for the case the user sees on the screen, not merely for a row with the
// same id.
data::GehalteneZeile Containerbearbeiten::gehaltenerContainer() const
{
    data::GehalteneZeile z{QStringLiteral("Container"), QStringLiteral("ContainerID"), aktuellerContainer(),
                           {{QStringLiteral("Name"), Wert(ctl::kurztextAus(Combo3->currentText()))},
                            {QStringLiteral("lfdNr"), Wert(ctl::kurztextAus(Combo4->currentText()).toInt())}},
                           kContainerFehlt};
    // A new case of the same type and number in the row is another container.
    if (gehaltenId_ != 0 && gehaltenId_ == z.id) z.besitzer.append({QStringLiteral("InventarNr"), Wert(gehaltenNr_)});
    // gehaltenId_ is set in Combo4_Click and not reset by Combo3_Click, so it can still name the
    // earlier container. The item number is therefore compared only while both ids agree.
    return z;
}

// An empty text means the container may be written; otherwise the result is the message for the
// user. zielAbgelehnt tells the two refusals apart by comparing with kContainerFehlt, so the
// constant has to come back unchanged.
QString Containerbearbeiten::zielPrüfen() const
{
    if (aktuellerContainer() == 0 || !data::zeileVorhanden(db(), gehaltenerContainer())) return kContainerFehlt;
    // What a case at the customer holds is recorded on the order: nothing goes in or out at home.
    if (!data::istContainerFrei(aktuellerContainer())) return kUnterwegs;
    return {};
}

// Takes the text of a refused zielPrüfen. It closes whatever entry was open before the message
// appears, then reloads as much of the choice as the refusal has made doubtful.
void Containerbearbeiten::zielAbgelehnt(const QString& text)
{
    for (QWidget* rahmen : {static_cast<QWidget*>(Frame9), static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame11),
                            static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Label31), static_cast<QWidget*>(Text8)})
        rahmen->hide();
    // Reset together with the frames, or the flag would still be set when the next entry begins.
    entnahmeDanach_ = false;
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
    if (text == kContainerFehlt) {
        // The row may name another case by now: the numbers of the type afresh, none chosen.
        Combo3_Click();
    } else {
        // The case still exists and stays chosen; only its contents and labels are read again.
        Combo4_Click();
    }
    Text1->clear();
    Text1->setFocus();
}

// Refills the types and leaves none chosen. Running numbers belong to a type, so Combo4 is emptied
// as well, and the menu entries that need a type or a container are locked until there is one.
void Containerbearbeiten::Combo3aktuell()
{
    data::ListeFüllen(Combo3, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    Combo3->setCurrentIndex(-1);
    Combo4->clear();
    ContainertypUmbenennen->setEnabled(false);
    ContainertypLöschen->setEnabled(false);
    ContainerLöschen->setEnabled(false);
}

void Containerbearbeiten::Combo3_Click()
{
    if (Combo3->currentIndex() < 0) return;
    Grid1->setzeZeilen(2);
    Combo4->clear();
    try {
        // Containers are found by the name of their type, hence the text of Combo3 and not the id
        // behind it.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT lfdNr, ContainerID FROM Container WHERE gelöscht = false AND Name = ? ORDER BY lfdNr"),
                                      {Wert(ctl::kurztextAus(Combo3->currentText()))});
        // The entry shows the running number and carries the ContainerID: for number 7 with id 412
        // the list shows 7, and aktuellerContainer returns 412.
        for (; !rs.eof(); rs.nächsterDatensatz())
            Combo4->addItem(ctl::eintrag(QString::number(rs[QStringLiteral("lfdNr")].alsGanzzahl()), rs[QStringLiteral("ContainerID")].alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // Qt makes the first entry added to an empty combo box the current one. Without this line a
    // container nobody picked would count as chosen.
    Combo4->setCurrentIndex(-1);
    ContainertypUmbenennen->setEnabled(true);
    ContainertypLöschen->setEnabled(true);
    ContainerLöschen->setEnabled(false);
    Label15_0->clear();
    Label15_1->clear();
}

std::int32_t Containerbearbeiten::aktuellerContainer() const { return comboId(Combo4); }

// Shows the contents and the own item of the chosen container, and notes its id and item number
// for the later comparison in gehaltenerContainer.
void Containerbearbeiten::Combo4_Click()
{
    if (Combo4->currentIndex() < 0) return;
    Text8->hide();
    const std::int32_t c = aktuellerContainer();
    data::ContainerinhaltAnzeigen(*Grid1, c);
    menuwach();
    Text1->clear();
    Text1->setFocus();
    Label15_0->clear();
    Label15_1->clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, InventarNr FROM Container WHERE ContainerID = ? AND gelöscht = false"),
                                      {Wert(c)});
        // Cleared before the row is looked at: if it is gone, no item number from an earlier
        // choice is left to be compared.
        gehaltenId_ = 0;
        if (!rs.eof()) {
            gehaltenId_ = c;
            gehaltenNr_ = static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl());
            std::int32_t a = static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl());
            std::int16_t h = static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl());
            Label15_0->setText(data::GetArtikelbezeichnung(a, h));
            Label15_1->setText(data::GetZusatzcode(static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl())));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    ContainerLöschen->setEnabled(true);
    Text11->clear();
}

// Has to come before containerWählen, which can find only the numbers that Combo3_Click has loaded
// for the type.
void Containerbearbeiten::typWählen(std::int32_t typID)
{
    if (!ctl::eintragWählen(Combo3, typID)) return;
    Combo3_Click();
}

void Containerbearbeiten::containerWählen(std::int32_t containerID)
{
    if (!ctl::eintragWählen(Combo4, containerID)) return;
    Combo4_Click();
}

// Finds the container through the item number in the barcode, then repeats the choice in both
// lists as if made by hand, so that the usual click methods load everything.
void Containerbearbeiten::Text11_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    const std::int32_t nr = gerätAusScan(Text11->text());
    QString name;
    // Stays at -1 both for an unreadable barcode and for an item that is no container, so one
    // message serves both. A running number of 0 would still count as found.
    long long lfd = -1;
    if (nr != 0) {
        try {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr FROM Container WHERE InventarNr = ? ORDER BY gelöscht DESC, ContainerID"),
                                          {Wert(nr)});
            if (!rs.eof()) {
                name = rs[QStringLiteral("Name")].alsText().trimmed();
                lfd = rs[QStringLiteral("lfdNr")].alsGanzzahl();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    }
    if (lfd < 0) {
        dialogs::meldung(QStringLiteral("Barcode ist ungültig!"));
        return;
    }
    // The type goes first, because Combo3_Click fills Combo4 with the numbers searched next.
    for (int i = 0; i < Combo3->count(); ++i)
        if (ctl::kurztextAus(Combo3->itemText(i)) == name) {
            Combo3->setCurrentIndex(i);
            Combo3_Click();
            break;
        }
    for (int i = 0; i < Combo4->count(); ++i)
        if (ctl::kurztextAus(Combo4->itemText(i)).toLongLong() == lfd) {
            Combo4->setCurrentIndex(i);
            Combo4_Click();
            break;
        }
}

} // namespace warehouse
