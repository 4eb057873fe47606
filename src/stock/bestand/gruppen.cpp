// Article groups: the group lists, choosing a group, a new group with its
// station rows, the rename under the group's lock, the deletion.
#include "stock/bestand/bestandserfassung.h"

#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"
#include "stock/materialfluss/stationen.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using namespace intern;

namespace {

const QString kGruppen = QStringLiteral("Artikelgruppen");
const QString kGruppenID = QStringLiteral("ArtikelgruppenID");
const QString kTagGruppe = QStringLiteral("Artikelgruppe");
const QString kTagGerät = QStringLiteral("Gerät suchen");


} // namespace

void Bestandserfassung::Combo1aktuell()
{
    const QString sql = QStringLiteral("SELECT * FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe");
    for (QComboBox* c : {Combo1, Combo4, Combo14})
        data::ListeFüllen(c, sql, QStringLiteral("Artikelgruppe"), kGruppenID);
}

void Bestandserfassung::Artikelgruppe_Click()
{
    const bool gewählt = Combo1->currentIndex() >= 0;
    ArtikelgruppeLöschen->setEnabled(gewählt);
    ArtikelgruppeUmbenennen->setEnabled(gewählt);
}

void Bestandserfassung::Combo1_Click()
{
    if (Bearbeitungsmodus) return;
    ArtikelClear();
    Combo2aktuell();
    List3->clear();
    Command21[3]->setEnabled(false);
    for (int i = 2; i <= 4; ++i) Command23[i]->setEnabled(false);
    for (int i = 1; i <= 5; ++i) Label19[i]->clear();
    ArtikelBarcodeTabelle->setEnabled(false);
    Artikelkopieren->setEnabled(false);
    MNUWeitereArtikeldaten->setEnabled(false);
}

void Bestandserfassung::ArtikelgruppeNeu_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Bearbeitungsmodus = false;
    Frame1->setTitle(QStringLiteral("Namen eingeben!"));
    Frame1->setProperty("Tag", kTagGruppe);
    Text1->clear();
    rahmenÖffnen(Frame1, Command1, Command2);
    Text1->setFocus();
}

void Bestandserfassung::ArtikelgruppeUmbenennen_Click()
{
    const long gruppe = gruppenID();
    if (gruppe <= 0) return;
    try {
        if (core::GetSperrinhaber(kGruppen, kGruppenID, gruppe) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (!schreibrecht()) return;
    if (!sperreNehmen(kGruppen, kGruppenID, gruppe)) return;
    Bearbeitungsmodus = true;
    Frame1->setTitle(QStringLiteral("Umbenennen einer Artikelgruppe"));
    Frame1->setProperty("Tag", kTagGruppe);
    Text1->setText(gruppennameGanz());
    rahmenÖffnen(Frame1, Command1, Command2);
    Text1->setFocus();
    Text1->selectAll();
    menutod();
}

void Bestandserfassung::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Eingabe!"));
        Text1->setFocus();
        return;
    }
    const QString tag = Frame1->property("Tag").toString();
    if (tag == kTagGruppe)
        gruppeSpeichern();
    else if (tag == kTagGerät)
        gerätSuchen();
}

void Bestandserfassung::Command2_Click()
{
    rahmenSchließen(Frame1);
    core::EigeneSperrenFreigeben(kGruppen);
    menuwach();
    // A cancelled rename ends the change of the group.
    Bearbeitungsmodus = false;
}

void Bestandserfassung::gruppeSpeichern()
{
    const bool umbenennen = Bearbeitungsmodus;
    const QString name = Text1->text();
    long gruppe = umbenennen ? gruppenID() : 0;
    bool doppelt = false;
    bool weg = false;
    try {
        Transaktion t(db());
        if (umbenennen) {
            // Only the live group this workstation holds locked since the
            // rename began: one that another workstation deleted meanwhile
            // (and perhaps gave to a new group) is left as it is.
            weg = db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET Artikelgruppe = ?, gesperrt = '0' "
                                                "WHERE ArtikelgruppenID = ? AND gelöscht = 0 AND gesperrt = ?"),
                                 {name, gruppe, core::zustand().Arbeitsplatzname})
                  != 1;
            db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gesperrt = '0' WHERE gesperrt = ?"),
                           {core::zustand().Arbeitsplatzname});
        } else {
            // Names are compared as the database compares text, without
            // regard to letter case. The transaction holds the file's write
            // lock, so no other workstation stores the same name meanwhile.
            doppelt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelgruppen WHERE gelöscht = 0 "
                                                     "AND Artikelgruppe = ?"),
                                      {name.trimmed()})
                          .alsGanzzahl() > 0;
        }
        if (!umbenennen && !doppelt) {
            // A deleted group is taken over with its id: the first in name order.
            gruppe = static_cast<long>(data::gelöschteZeileOderNeue(
                db(),
                {QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"),
                 QStringLiteral("Artikelgruppe, ArtikelgruppenID")},
                {{QStringLiteral("Artikelgruppe"), name},
                 {QStringLiteral("gelöscht"), 0},
                 {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
            db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen "
                                          "(ArtikelgruppenID, AdressenID, StationID, gelöscht, gesperrt) "
                                          "SELECT ?, ?, ID, False, '0' FROM Stationen WHERE gelöscht = False "
                                          "ORDER BY ID"),
                           {gruppe, core::zustand().StandortID});
        }
        if (!doppelt) t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing stored: the frame stays open with the name typed.
        fehlerZeigen(f);
        Text1->setFocus();
        return;
    }
    if (doppelt) {
        dialogs::meldung(QStringLiteral("Artikelgruppe doppelt!"));
        Text1->setFocus();
        return;
    }
    if (weg) {
        dialogs::meldung(QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kAchtung);
        Command2_Click();
        Combo1aktuell();
        return;
    }

    Combo1aktuell();
    menuwach();
    eintragWählen(Combo1, gruppe);
    if (!umbenennen) {
        if (auto* stationen = dynamic_cast<Stationen*>(ctl::fenster(QStringLiteral("Stationen")))) {
            stationen->show();
            stationen->raise();
            stationen->Label3->setText(gruppenname());
            // Handed over afresh even under the id it holds already: a group
            // deleted while the window stayed open may have left its row to
            // this new one, which the window is to read as it is stored now.
            stationen->ArtikelgruppenID->setText(QString());
            stationen->ArtikelgruppenID->setText(QString::number(gruppe));
        }
    }
    rahmenSchließen(Frame1);
    // The rename is over: choosing a group shows its articles again.
    Bearbeitungsmodus = false;
}

void Bestandserfassung::ArtikelgruppeLöschen_Click()
{
    const long gruppe = gruppenID();
    if (gruppe <= 0) return;
    if (!schreibrecht()) return;
    try {
        if (core::GetSperrinhaber(kGruppen, kGruppenID, gruppe) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // The group stays locked until the deletion is done, so that nobody
    // renames it while the question is open.
    std::optional<core::Sperrwächter> sperre;
    try {
        sperre.emplace(kGruppen, kGruppenID, gruppe);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (!sperre->gehalten()) {
        sperreNichtErhalten(kGruppen, kGruppenID, gruppe);
        return;
    }

    // Kit articles belong to the groups too: a group that still holds
    // either kind cannot go.
    const auto belegt = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelBezeichnungen WHERE ArtikelgruppenID = ? "
                                              "AND gelöscht = 0"),
                               {gruppe})
                       .alsGanzzahl()
                   + db().einzelwert(QStringLiteral("SELECT Count(*) FROM KombiArtikel WHERE ArtikelgruppenID = ? "
                                                    "AND gelöscht = False"),
                                     {gruppe})
                         .alsGanzzahl()
               > 0;
    };
    const auto belegtMelden = [] {
        dialogs::meldung(QStringLiteral("Löschen ist nicht möglich!\nDieser Artikelgruppe sind Artikel  zugeordnet!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kAchtung);
    };
    // The group as the list shows it: a row that another workstation
    // renamed, or deleted and gave to a new group, meanwhile is not that group.
    const QString name = gruppennameGanz();
    try {
        if (belegt()) {
            belegtMelden();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Artikelgruppe wirklich löschen ?"), dialogs::Knöpfe::jaNein,
                         dialogs::Symbol::ausruf, kAchtung) != dialogs::Knopf::ja)
        return;
    // Asked again under the write lock: another workstation may have put an
    // article into the group meanwhile (that asks no lock of the group), or
    // deleted it.
    // A rename begun at another workstation holds the group's lock: the
    // deletion goes only while this workstation holds it.
    bool nochBelegt = false;
    bool weg = false;
    bool fremd = false;
    try {
        Transaktion t(db());
        nochBelegt = belegt();
        if (!nochBelegt) {
            const QString inhaber = db().einzelwert(QStringLiteral("SELECT gesperrt FROM Artikelgruppen WHERE "
                                                                   "ArtikelgruppenID = ? AND gelöscht = 0 AND Artikelgruppe = ?"),
                                                    {gruppe, name})
                                        .alsText();
            fremd = !inhaber.isEmpty() && inhaber != core::zustand().Arbeitsplatzname;
            weg = fremd ||
                  db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = -1 WHERE ArtikelgruppenID = ? AND "
                                                "gelöscht = 0 AND Artikelgruppe = ? AND gesperrt = ?"),
                                 {gruppe, name, core::zustand().Arbeitsplatzname})
                      != 1;
            if (!weg) {
                db().ausführen(QStringLiteral("DELETE FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ?"), {gruppe});
                t.bestätigen();
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (nochBelegt) {
        belegtMelden();
        return;
    }
    if (fremd)
        sperreNichtErhalten(kGruppen, kGruppenID, gruppe);
    else if (weg)
        dialogs::meldung(QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kAchtung);
    Combo1aktuell();
}

} // namespace stock
