// Container types: new, renamed (frame "Containertyp estellen"), deleted and
// written into the barcode table.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/container/intern.h"
#include "warehouse/intern.h"

#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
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
#include <QPushButton>

namespace warehouse {

using namespace containerfenster;

// The type frame "Containertyp estellen".
void Containerbearbeiten::typAufbauen(QWidget* fl)
{
    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Containertyp estellen"), 0, 0, 4500, 1900);
    ctl::beschriftung(Frame5, QStringLiteral("Name eingeben"), 120, 300, 3000);
    Text4 = ctl::neu<QLineEdit>(Frame5, QStringLiteral("Text4"), 120, 560, 4260, 315);
    Text4->setMaxLength(30);
    Command8 = ctl::knopf(Frame5, QStringLiteral("Command8"), QStringLiteral("Ok"), 120, 1200, 1800);
    Command10 = ctl::knopf(Frame5, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 2580, 1200, 1800);
    // Stays hidden until one of the two menu handlers below has set the mode and the heading.
    Frame5->hide();
}

// Opens the frame for a new type. No row is locked here, because the type has none yet;
// Command8_Click inserts it and Command10_Click has nothing to release.
void Containerbearbeiten::ContainertypNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Frame4->hide();
    // Command8_Click and Command10_Click serve both uses of the frame and tell them apart by this
    // flag alone.
    umbenennen_ = false;
    Label9->setText(QStringLiteral("Erstellen eines neuen Containertyps"));
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame5, this);
    Text4->clear();
    setzeStandardknopf(Command8);
    setzeAbbruchknopf(Command10);
    Frame5->show();
    Frame5->raise();
    Text4->setFocus();
}

// Opens the same frame to rename the type chosen in Combo3. The right, the choice and the row lock
// are settled first, so an early return leaves menus, heading and mode as they were.
void Containerbearbeiten::ContainertypUmbenennen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t typ = comboId(Combo3);
    if (typ == 0) return;
    // Another workstation renaming the same type holds its row.
    try {
        // "0" stands for no holder; with any other holder the click ends without opening the
        // frame.
        if (core::GetSperrinhaber(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(typ)) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The lock can still fail after the check above, since another workstation may take it in
    // between. Nothing in the window has changed up to here.
    if (!core::DatensatzSperren(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(typ))) return;
    StatusBar1->setzeText(1, QStringLiteral("Containertyp in Bearbeitung"));
    menutod();
    umbenennen_ = true;
    // Id and old name are kept from this moment, and Command8_Click works with them, not with
    // whatever Combo3 shows later. The old name is needed twice there: to recognise the type's row
    // and to find its containers.
    umbenannterTyp_ = typ;
    alterName_ = ctl::kurztextAus(Combo3->currentText());
    Label9->setText(QStringLiteral("Containertyp umbenennen"));
    // Centred at the size it was scaled to with the window.
    data::RahmenZentrieren(Frame5, this);
    setzeStandardknopf(Command8);
    setzeAbbruchknopf(Command10);
    Frame5->show();
    Frame5->raise();
    Text4->setText(alterName_);
    Text4->setFocus();
}

// Stores the name for both modes. The inner try handles a refused name, the outer one a database
// error; either way the transaction has been left without its confirmation before a message
// appears, so nothing half stored remains and no write lock waits for the user.
void Containerbearbeiten::Command8_Click()
{
    // Stored without the blanks around it, as the lists and the containers read it.
    const QString name = Text4->text().trimmed();
    // A name of blanks alone is empty after trimming and ends here too, with the frame still open.
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Name eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text4->setFocus();
        return;
    }
    const QString doppeltSql = QStringLiteral("SELECT Count(*) FROM Containertypen WHERE gelöscht = false AND Name = ? AND ContainerTypID <> ?");
    // While renaming, the type's own row is left out of the count, so "kiste" can become "Kiste".
    // A new type passes 0, the id this window uses for "no type".
    const QList<Wert> doppeltWerte{Wert(name), Wert(umbenennen_ ? umbenannterTyp_ : 0)};
    try {
        try {
            // The collation compares without regard to case: "kiste" is taken when "Kiste" is.
            if (db().einzelwert(doppeltSql, doppeltWerte).alsGanzzahl() > 0) throw Abgelehnt{QStringLiteral("Dieser Name ist schon vergeben!")};
            platform::db::Transaktion t(db());
            // Again under the write lock: another workstation may have stored the name meanwhile.
            if (db().einzelwert(doppeltSql, doppeltWerte).alsGanzzahl() > 0) throw Abgelehnt{QStringLiteral("Dieser Name ist schon vergeben!")};
            if (umbenennen_) {
                // The new name and the "0" in gesperrt go into the row in one write, so a
                // successful rename needs no call of DatensatzFreigeben.
                data::zeileÄndern(db(),
                                  data::GehalteneZeile{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), umbenannterTyp_,
                                                       {{QStringLiteral("Name"), Wert(alterName_)}}, kTypFehlt},
                                  {{QStringLiteral("Name"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
                // Containers refer to their type by name, not by id. Without this line in the same
                // transaction, the containers of a renamed type would no longer be found under it.
                db().ausführen(QStringLiteral("UPDATE Container SET Name = ? WHERE Name = ?"), {Wert(name), Wert(alterName_)});
            } else {
                // Two sets of values are handed over: typ holds the name and the lock field, neu
                // holds the same plus gelöscht = false. The result is dropped, as the entry is
                // looked up by name further down.
                const data::Feldwerte typ{{QStringLiteral("Name"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}};
                data::Feldwerte neu = typ;
                neu.append({QStringLiteral("gelöscht"), Wert(false)});
                (void)data::gelöschteZeileOderNeue(db(), data::GelöschteZeilen{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID")}, typ,
                                                   neu);
            }
            t.bestätigen();
        } catch (const Abgelehnt& a) {
            dialogs::meldung(a.text, Knöpfe::ok, Symbol::ausruf, kWächter);
            Text4->setFocus();
            return;
        }
    } catch (const DbFehler& f) {
        // After other database errors the frame stays open with the typed name, and a rename keeps
        // its lock, so Ok can be pressed again.
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The type went meanwhile: the frame closes on the lists as they are now.
            Command10_Click();
            Combo3aktuell();
        }
        return;
    }
    Frame5->hide();
    Label9->setText(QStringLiteral("Artikel suchen"));
    menuwach();
    Combo3aktuell();
    // The refilled list has nothing chosen. The stored name is searched and Combo3_Click called,
    // so the window goes on with the new or renamed type.
    for (int i = 0; i < Combo3->count(); ++i)
        if (ctl::kurztextAus(Combo3->itemText(i)) == name) {
            Combo3->setCurrentIndex(i);
            Combo3_Click();
            break;
        }
}

// Serves the Abbrechen button and the case of a type that vanished during the rename. The flag
// must be read before it is reset, or the lock would stay on the row.
void Containerbearbeiten::Command10_Click()
{
    if (umbenennen_) core::DatensatzFreigeben(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(umbenannterTyp_));
    umbenennen_ = false;
    Frame5->hide();
    Label9->setText(QStringLiteral("Artikel suchen"));
    menuwach();
}

void Containerbearbeiten::ContainertypLöschen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t typ = comboId(Combo3);
    if (typ == 0) return;
    try {
        // The name as listed goes along with the id, as in the rename. If the row is reported as
        // gone, the list is read again.
        data::zeileLöschen(db(), data::GehalteneZeile{QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), typ,
                                                      {{QStringLiteral("Name"), Wert(ctl::kurztextAus(Combo3->currentText()))}}, kTypFehlt});
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) Combo3aktuell();
    }
}

// Replaces the whole content of Barcodes with the containers of the chosen type. A container
// "Kiste" with running number 3 is entered as "Kiste 3", next to the code of its own item.
void Containerbearbeiten::ContainertypBarcodes_Click()
{
    const QString typ = Combo3->currentIndex() < 0 ? QString() : ctl::kurztextAus(Combo3->currentText());
    try {
        // Emptying and refilling share one transaction: if an insert fails, the former content of
        // the table is back.
        platform::db::Transaktion t(db());
        db().ausführen(QStringLiteral("DELETE FROM Barcodes"));
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, lfdNr FROM Container WHERE gelöscht = false AND Name = ? ORDER BY lfdNr"),
                                      {Wert(typ)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            db().ausführen(QStringLiteral("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung) VALUES (?, ?)"),
                           {Wert(data::GetZusatzcode(static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl()))),
                            Wert(typ + QStringLiteral(" ") + zahl(rs[QStringLiteral("lfdNr")].alsGanzzahl()))});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."), Knöpfe::ok, Symbol::keins, QStringLiteral("Meldung"));
}

} // namespace warehouse
