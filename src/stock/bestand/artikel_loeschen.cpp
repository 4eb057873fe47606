// The rest of the article menu: deleting the article, its links, the
// article search and the label table.
#include "stock/bestand/bestandserfassung.h"

#include "data/abschreibung.h"
#include "data/bestand.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

constexpr std::int16_t kLinkArtikel = 13;


} // namespace

void Bestandserfassung::ArtikelLöschen_Click()
{
    if (artikelID() <= 0) return;
    if (!schreibrecht()) return;
    if (!bearbeiterBestimmen()) return;
    // The article chosen once the staff question is answered; the question
    // names it.
    const long id = artikelID();
    const QString gezeigterName = artikelnameGanz();
    const QString name = artikelname();
    const auto gruppe = static_cast<std::int32_t>(gruppenID());
    if (id <= 0) return;
    // The article stays locked until the deletion is done, so that no other
    // workstation starts a change while the questions are open.
    std::optional<core::Sperrwächter> sperre;
    try {
        if (core::GetSperrinhaber(kArtikelTabelle, kArtikelID, id) != QStringLiteral("0")) return;
        sperre.emplace(kArtikelTabelle, kArtikelID, id);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (!sperre->gehalten()) {
        sperreNichtErhalten(kArtikelTabelle, kArtikelID, id);
        return;
    }

    const auto artikel = static_cast<std::int32_t>(id);
    data::Linklöschung links;
    std::optional<DbFehler> aufbaufehler;
    QList<std::pair<QString, QString>> hindernisse;
    try {
        if (!data::istArtikellöschenzulässig(artikel)) return;
        if (dialogs::meldung(QStringLiteral("Artikel ") + name + QStringLiteral(" wirklich löschen ?"), dialogs::Knöpfe::jaNein,
                             dialogs::Symbol::ausruf, kWächter) != dialogs::Knopf::ja)
            return;
        const bool zubehör =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Zubehör WHERE HerkunftID = 1 AND ArtikelID = ?"), {id})
                .alsGanzzahl() > 0;
        if (zubehör && dialogs::meldung(QStringLiteral("Dieser Artikel ist als Zubehör für andere Artikel angegeben!\n"
                                                       "Diese Verknüpfungen werden ebenfalls gelöscht.\nFortfahren?"),
                                        dialogs::Knöpfe::jaNein, dialogs::Symbol::ausruf, kWächter) != dialogs::Knopf::ja)
            return;
        links = data::LinksLöschenFragen(artikel, kLinkArtikel);

        Transaktion t(db());
        // Asked again under the write lock: meanwhile another workstation
        // may have reserved the article for an order, put it into a system,
        // added an item or an offer of it.
        hindernisse = data::Artikellöschhindernisse(artikel);
        if (hindernisse.isEmpty()) {
            data::LinksLöschenMarkieren(links);
            // Deleted meanwhile (the lock shuts out only the workstations
            // that ask it), and perhaps taken by a new article, or its lock
            // gone to another workstation: nothing goes.
            data::zeileLöschen(db(), {kArtikelTabelle, kArtikelID, id,
                                      {{QStringLiteral("ArtikelBezeichnung"), Wert(gezeigterName)},
                                       {QStringLiteral("ArtikelgruppenID"), Wert(gruppe)},
                                       {QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}},
                                      QStringLiteral("Der Artikel ist nicht mehr vorhanden.")});
            db().ausführen(QStringLiteral("UPDATE Zubehör SET gelöscht = True WHERE HerkunftID = 1 AND ArtikelID = ?"),
                           {id});
            db().ausführen(QStringLiteral("UPDATE Zubehör SET gelöscht = True WHERE ZuHerkunftID = 1 AND zuArtikelID = ?"),
                           {id});
            db().ausführen(QStringLiteral("DELETE FROM Einzelteile WHERE ArtikelbezeichnungID = ?"), {id});
            // A failed rebuild deletes nothing; its message follows once the
            // transaction is taken back.
            aufbaufehler = data::BestandstabelleNeuAufbauen();
            if (!aufbaufehler) t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing is deleted, no linked file either.
        fehlerZeigen(f);
        return;
    }
    if (!hindernisse.isEmpty()) {
        data::ArtikellöschhindernisseZeigen(hindernisse);
        return;
    }
    if (aufbaufehler) {
        data::BestandstabellenfehlerZeigen(*aufbaufehler);
        return;
    }
    // Files go only once the deletion is stored.
    data::LinkdateienLöschen(links);

    // The deleted article leaves the list; its written-off items are gone.
    löschinfoSchließen();
    Bearbeitungsmodus = false;
    Combo1_Click();
}

void Bestandserfassung::ArtikelLinksAnzeigen_Click()
{
    linkfensterZeigen(QStringLiteral("LinksAnzeigen"), QStringLiteral("13"), artikelID());
}

void Bestandserfassung::ArtikelLinksNeu_Click()
{
    if (!schreibrecht()) return;
    const long id = artikelID();
    core::zustand().Änderungsmodus = false;
    Bearbeitungsmodus = false;
    linkfensterZeigen(QStringLiteral("LinksErstellen"), QStringLiteral("13"), id);
}

void Bestandserfassung::ArtikelSuchen_Click()
{
    Bearbeitungsmodus = false;
    ctl::Fenster* suche = ctl::fenster(QStringLiteral("Asuchen"));
    if (!suche) return;
    suche->show();
    suche->raise();
    suche->activateWindow();
    if (auto* text = suche->findChild<QLineEdit*>(QStringLiteral("Text27"))) {
        text->clear();
        text->setFocus();
    }
    suche->setWindowTitle(QStringLiteral("Artikelsuchen"));
    suche->setProperty("Tag", QStringLiteral("Artikelsuchen"));
}

void Bestandserfassung::ArtikelBarcodeTabelle_Click()
{
    const long id = artikelID();
    try {
        // One table for all workstations: emptied and filled in one step, so
        // that two exports never mix their rows.
        Transaktion t(db());
        db().ausführen(QStringLiteral("DELETE FROM Barcodes"));
        db().ausführen(QStringLiteral("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung, Barcodevergeben) "
                                      "SELECT Zusatzcode, ?, Barcodevergeben FROM Einzelteile "
                                      "WHERE ArtikelbezeichnungID = ? AND gelöscht = False ORDER BY Zusatzcode"),
                       {artikelname(), id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    dialogs::meldung(QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."), dialogs::Knöpfe::ok,
                     dialogs::Symbol::keins, QStringLiteral("Meldung"));
}

} // namespace stock
