/*
 * Inserts the rows the warehouse windows work on, reads grids and queries back, and operates lists
 * and combo boxes through mouse and keyboard events. Most seeding helpers return the id of the new
 * row, and that id is what the next helper takes: a group for an article, an article for an item,
 * an address for a delivery. Nothing here checks that the ids passed together belong together. The
 * input helpers let the application catch up after what they send, so a test can look at the
 * result straight away.
 */
#pragma once
// What the warehouse windows' fixtures share: the order window's fixture
// they are opened from, and the rows they seed (article groups, rental
// articles, items, staff, loading-list and issue rows, storage places and
// what they hold).
#include "orders/fenster/umgebung.h"
#include "warehouse/listenklick.h"

#include "core/zustand.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QListWidget>

namespace lagertest {

using auftragstest::Knopf;
using auftragstest::tag;
using platform::db::Wert;

// The title tests expect on a message the editor shows when it refuses an input.
inline const QString kWächter = QStringLiteral("Der Eingabewächter");
// The back colour of a group heading in the warehouse grids.
inline constexpr long kGrau = 192 + 256 * 192 + 65536 * 192;

// Adds no fields of its own: a created row is known only by the id its helper returns, and derived
// fixtures keep the ids they need.
class MitLager : public auftragstest::MitAuftragsfenster {
protected:
    long artikelgruppe(const QString& name)
    {
        // Does not look for an existing group, so a second call with the same name inserts a
        // second row.
        return static_cast<long>(einfügen(QStringLiteral("Artikelgruppen"), {{QStringLiteral("Artikelgruppe"), name},
                                                                            {QStringLiteral("gelöscht"), false}}));
    }

    // A rental article of the group; further columns in `werte`.
    long mietartikel(const QString& name, long gruppeID, const QMap<QString, Wert>& werte = {})
    {
        // The fixed columns go in after the caller's, and insert replaces an existing key. Name,
        // group and gelöscht therefore win: passing gelöscht = true in `werte` still gives an
        // article that is not deleted. gerät does it the other way round.
        QMap<QString, Wert> v = werte;
        v.insert(QStringLiteral("Artikelbezeichnung"), name);
        v.insert(QStringLiteral("ArtikelgruppenID"), Wert(gruppeID));
        v.insert(QStringLiteral("gelöscht"), false);
        return static_cast<long>(einfügen(QStringLiteral("Artikelbezeichnungen"), v));
    }

    // A usable item of the article at this location; its barcode as given,
    // else its number with the leading blank. `werte` adds or replaces columns.
    long gerät(long artikelID, const QString& barcode = QString(), const QMap<QString, Wert>& werte = {})
    {
        QMap<QString, Wert> v{{QStringLiteral("ArtikelbezeichnungID"), Wert(artikelID)},
                              {QStringLiteral("Einsetzbar"), true},
                              {QStringLiteral("gelöscht"), false},
                              {QStringLiteral("KombiID"), 0},
                              {QStringLiteral("Niederlassung"), Wert(core::zustand().StandortID)},
                              {QStringLiteral("gesperrt"), QStringLiteral("0")}};
        // Here the caller's columns come last and win over the defaults, so a test can place an
        // item in a kit, in another branch or among the deleted ones.
        for (auto it = werte.begin(); it != werte.end(); ++it) v.insert(it.key(), it.value());
        const long nr = static_cast<long>(einfügen(QStringLiteral("Einzelteile"), v));
        // The barcode needs a second statement because its default is built from the number, which
        // exists only after the insert: item 17 gets " 17". This also overwrites a Zusatzcode
        // passed in `werte`, so a barcode has to come through its own parameter.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"),
                       {barcode.isEmpty() ? QStringLiteral(" ") + QString::number(nr) : barcode, Wert(nr)});
        return nr;
    }

    // A kit article of the group with `stück` numbered kits, and `gelöscht` deleted ones.
    long kombiartikel(const QString& name, long gruppeID, int stück, int gelöscht = 0)
    {
        const long id = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), name},
                                                                                   {QStringLiteral("ArtikelgruppenID"), Wert(gruppeID)},
                                                                                   {QStringLiteral("gelöscht"), false},
                                                                                   {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The deleted kits come after the usable ones and continue their numbering. With stück = 2
        // and gelöscht = 1 the loop writes KombiNr 1, 2 and 3, and only the last (i = 2) is marked
        // deleted.
        for (int i = 0; i < stück + gelöscht; ++i)
            einfügen(QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), Wert(id)},
                                                      {QStringLiteral("KombiNr"), i + 1},
                                                      {QStringLiteral("Einsetzbar"), true},
                                                      {QStringLiteral("gelöscht"), i >= stück},
                                                      {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        // This is the id of the kit article. The ids of the single kits are not handed out, so a
        // test that needs one must query Kombinationen.
        return id;
    }

    // An address that is no staff member (a supplier).
    long lieferant(const QString& suchname)
    {
        // Leaves the Personal column unset, which is what separates this address from one made by
        // anmelden.
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // A delivery of sub-hired stock (ZugemBestand), at home unless `auftrag` is given.
    long lieferung(long lieferantID, long artikelID, int herkunft, int anzahl, long auftrag = 0)
    {
        // Each call adds a delivery of its own, also for the same supplier and article. The
        // default `auftrag` of 0 is stored as the AuftragID.
        return static_cast<long>(einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), Wert(auftrag)},
                                                                           {QStringLiteral("LieferantID"), Wert(lieferantID)},
                                                                           {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                           {QStringLiteral("HerkunftID"), herkunft},
                                                                           {QStringLiteral("Anzahl"), anzahl},
                                                                           {QStringLiteral("gelöscht"), false}}));
    }

    // The own stock count of an article (table Bestand).
    void lagerbestand(long artikelID, int herkunft, int anzahl)
    {
        // Inserts and does not update: calling it twice for the same article and kind leaves two
        // rows, not a changed count.
        einfügen(QStringLiteral("Bestand"), {{QStringLiteral("ArtikelID"), Wert(artikelID)}, {QStringLiteral("HerkunftID"), herkunft},
                                             {QStringLiteral("Anzahl"), anzahl}});
    }

    // A staff member, logged in.
    long anmelden(const QString& suchname)
    {
        const long id = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                               {QStringLiteral("Personal"), true},
                                                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The user is set in the application's global state, not in this fixture. A later call
        // switches to the new person, while the earlier address row remains.
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(id);
        return id;
    }

    // A loading-list row of the order's position, not yet issued.
    void ladeliste(long auftragNr, long detaillID, long artikelID, int herkunft, int anzahl, const Wert& von, const Wert& bis,
                   bool abgesagt = false)
    {
        // The row carries its own period, which is not taken from the position, so a test must
        // pass matching dates if the two should agree. Which table artikelID points into depends
        // on `herkunft`.
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("DetaillID"), Wert(detaillID)},
                                              {QStringLiteral("AuftragID"), Wert(auftragNr)},
                                              {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                              {QStringLiteral("HerkunftID"), herkunft},
                                              {QStringLiteral("Anzahl"), anzahl},
                                              {QStringLiteral("vonDatum"), von},
                                              {QStringLiteral("bisDatum"), bis},
                                              {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                              {QStringLiteral("zuID"), 0},
                                              {QStringLiteral("abgesagt"), abgesagt},
                                              {QStringLiteral("Ausgegeben"), false}});
    }

    // An issue row as goods out writes it, issued by `personal` on 31.05.2022 16:00; gives its rowid.
    long long ausgabe(long auftragNr, long artikelID, int herkunft, int anzahl, long inventarNr, long lieferant, long container,
                      long personal)
    {
        // Writes only the issue row and leaves Ausgegeben in Ladeliste alone; a test that wants an
        // article fully issued must set that flag too. `personal` goes into Personal1, while
        // Personal and the columns for the return start at 0, as for goods that are still out.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(auftragNr)},
                                                 {QStringLiteral("ContainerID"), Wert(container)},
                                                 {QStringLiteral("Anzahl"), anzahl},
                                                 {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                 {QStringLiteral("HerkunftID"), herkunft},
                                                 {QStringLiteral("InventarNr"), Wert(inventarNr)},
                                                 {QStringLiteral("Datum"), tag(2022, 5, 31, 16)},
                                                 {QStringLiteral("Personal1"), Wert(personal)},
                                                 {QStringLiteral("geladen"), 0},
                                                 {QStringLiteral("Personal"), 0},
                                                 {QStringLiteral("zurück"), 0},
                                                 {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                 {QStringLiteral("FahrzeugID"), 0},
                                                 {QStringLiteral("Anzahlzurück"), 0},
                                                 {QStringLiteral("AbholerID"), 0},
                                                 {QStringLiteral("RücklieferID"), 0},
                                                 {QStringLiteral("Rückgabebestätigt"), 0},
                                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        // The new row is found as the one with the highest rowid, which holds as long as no other
        // connection inserts into Kommissionen between the two statements.
        return zahl(QStringLiteral("SELECT Max(rowid) FROM Kommissionen"));
    }

    // A storage place of this branch.
    long lagerort(const QString& bezeichnung)
    {
        // The branch is read at the time of the call, so a test that switches StandortID first
        // gets a place in that branch. This table is separate from the Lagerort text on an item.
        return static_cast<long>(einfügen(QStringLiteral("Lagerorte"), {{QStringLiteral("Bezeichnung"), bezeichnung},
                                                                       {QStringLiteral("NiederlassungID"), Wert(core::zustand().StandortID)},
                                                                       {QStringLiteral("gelöscht"), false},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // What a storage place holds of an article and kind (place -2: staged).
    long artikellager(long lagerID, long artikelID, int herkunft, int inhalt, bool gelöscht = false, int kapazität = 0)
    {
        // Mind the order of the last two parameters: a capacity needs gelöscht spelled out before
        // it. A fifth argument of 10 alone would convert to true and give a deleted row with
        // capacity 0, where (..., 5, false, 10) stores Inhalt 5 and Kapazität 10.
        return static_cast<long>(einfügen(QStringLiteral("ArtkelLager"), {{QStringLiteral("LagerID"), Wert(lagerID)},
                                                                         {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                                                         {QStringLiteral("HerkunftID"), herkunft},
                                                                         {QStringLiteral("Inhalt"), inhalt},
                                                                         {QStringLiteral("Kapazität"), kapazität},
                                                                         {QStringLiteral("gelöscht"), gelöscht},
                                                                         {QStringLiteral("GeäandertPerson"), 0}}));
    }

    // The cells of a grid's rows from row 2 on, each row joined by "|".
    static QStringList zeilen(const platform::controls::Gitter* g)
    {
        QStringList z;
        // Entry 0 of the result is grid row 2, so add 2 to get back to the row to click. A grid
        // with two rows or fewer gives an empty list. All columns are included, and empty cells
        // still leave their separator, as in "a||c".
        for (int r = 2; r < g->zeilen(); ++r) {
            QStringList zellen;
            for (int s = 0; s < g->spalten(); ++s) zellen << g->text(r, s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }

    // Meant for queries that give one number. Sum over no rows is Null and not 0, so callers wrap
    // it in Nz.
    long long zahl(const QString& sql, const QList<Wert>& parameter = {}) { return wert(sql, parameter).alsGanzzahl(); }

    // A double click on a list entry, by its row.
    void doppelklick(QListWidget* liste, int zeile)
    {
        // The row must exist and be scrolled into view, because visualItemRect gives viewport
        // coordinates and a row further down would put the point outside the visible area.
        doppelklickSenden(liste, liste->visualItemRect(liste->item(zeile)).center());
        warten();
    }

    // Chooses the last entry whose shown text is `text` (else the last that
    // starts with it) as the user does, with the arrow keys.
    void wählen(QComboBox* box, const QString& text)
    {
        // An exact match beats a prefix match even if the prefix match comes later. For "Licht" in
        // the entries "Licht", "Lichttechnik" the loop ends with gleich = 0 and anfang = 1, and
        // entry 0 is chosen; for "Lich" only anfang is set and entry 1 is chosen.
        int gleich = -1, anfang = -1;
        for (int i = 0; i < box->count(); ++i) {
            // Only the entry is trimmed, not `text`, so a text with a leading blank finds nothing.
            const QString t = platform::controls::kurztextAus(box->itemText(i)).trimmed();
            if (t == text) gleich = i;
            if (t.startsWith(text)) anfang = i;
        }
        const int ziel = gleich >= 0 ? gleich : anfang;
        // Fails the test but leaves only this function; the caller continues with the box
        // unchanged unless it checks for fatal failures.
        ASSERT_GE(ziel, 0) << text.toStdString();
        box->setFocus();
        warten();
        // Going back starts from the top: from entry 4 to entry 2, Home leads to 0 and two Down
        // keys follow. If the target is already current, no key is sent at all, so nothing that
        // reacts to a change of selection runs.
        if (box->currentIndex() > ziel || box->currentIndex() < 0) {
            QTest::keyClick(box, Qt::Key_Home);
            warten();
        }
        // Every entry on the way becomes current for a moment, and whatever the window does on a
        // change happens for each of them. The wait lets that finish before the index is read
        // again. The loop ends only when Down has reached the target, so the box must be enabled
        // and accept keys.
        while (box->currentIndex() < ziel) {
            QTest::keyClick(box, Qt::Key_Down);
            warten();
        }
    }
};

} // namespace lagertest
