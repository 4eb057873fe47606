// The staging window's staged material with its undo, and the staging of
// whole containers with the staged containers a count is packed into.
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace warehouse {

namespace {

using containerbereich::kWächter;
// Shown in status bar field 2 while no staged container is chosen. List3_aktuell and
// Command1_Click put it back, List3_Click replaces it with the chosen container's name.
const QString kOhne = QStringLiteral("Ohne Containerzuweisung");

QString bezeichnung(std::int32_t artikel, std::int16_t herkunft) { return data::GetArtikelbezeichnung(artikel, herkunft); }
QString ortsname(std::int32_t lagerID) { return data::GetLagerortname(lagerID, core::zustand().StandortID); }
// An empty or non-numeric cell yields 0, because toLong returns 0 when it cannot convert. The
// callers rely on that: 0 stands for no container and for no position.
std::int32_t ganz(const QString& zelle) { return static_cast<std::int32_t>(zelle.trimmed().toLong()); }

// A refusal inside the container's booking, told after the rollback.
struct Vergeben {
    QString text;
    bool inhalt = false;  // the contents changed: they are listed again
};

// The lines of the contents grid for the container: its own item first, then
// each live content row (article, kind, quantity, designation, barcode).
QList<QStringList> containerzeilen(std::int32_t c)
{
    // The order of rows and columns is a contract. Command29_Click takes row 0 as the case itself
    // and the later rows as what lies in it, and it compares a fresh result with the text in
    // Grid3, so a changed column or number format here has to be matched there.
    QList<QStringList> zeilen;
    auto eigen = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, InventarNr FROM Container WHERE ContainerID = ? AND gelöscht = False"),
                                     {Wert(c)});
    if (!eigen.eof()) {
        const auto artikel = static_cast<std::int32_t>(eigen.feld(0).alsGanzzahl());
        const auto herkunft = static_cast<std::int16_t>(eigen.feld(1).alsGanzzahl());
        zeilen << QStringList{zahl(artikel), zahl(herkunft), zahl(1), bezeichnung(artikel, herkunft),
                              data::GetZusatzcode(static_cast<std::int32_t>(eigen.feld(2).alsGanzzahl()))};
    }
    eigen.schließen();
    // The fixed order by ContainerInhaltID matters because two results are later compared row by
    // row. Without it, unchanged contents read in another sequence would count as changed.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl, InventarNr, LieferantID FROM Containerinhalt "
                                                 "WHERE ContainerID = ? AND gelöscht = False ORDER BY ContainerInhaltID"),
                                  {Wert(c)});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const auto artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        const auto herkunft = static_cast<std::int16_t>(rs.feld(1).alsGanzzahl());
        // Example: InventarNr 4711 with LieferantID 0 gives that item's code, while 4711 with
        // LieferantID 12 gives "0", as does a row whose InventarNr is 0.
        const auto nr = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
        // Sub-hired rows carry their delivery in InventarNr, not an item.
        const QString barcode = nr > 0 && rs.feld(4).alsGanzzahl() == 0 ? data::GetZusatzcode(nr) : QStringLiteral("0");
        zeilen << QStringList{zahl(artikel), zahl(herkunft), zahl(rs.feld(2).alsGanzzahl()), bezeichnung(artikel, herkunft), barcode};
    }
    return zeilen;
}

} // namespace

// Reloads from the database rather than patching cells. The undo handlers call it whatever the
// outcome, so changes made elsewhere show up too. Grid5 is not reloaded here; its lines are taken
// out by the handlers themselves.
void Bereitstellen::nachBuchungFüllen()
{
    Grid1Aktuell();
    Grid4Aktuell();
    // An open container frame keeps the case the user is choosing; its
    // booking checks the case again.
    if (!rahmenVersetzt_) List1aktuell();
    List3_aktuell();
}

// --- staged material and undo -------------------------------------------------------------------

void Bereitstellen::Grid4Aktuell()
{
    // Data starts at row 2, so cutting the grid to two rows empties it. The other grids in these
    // methods follow the same rule.
    Grid4->setzeZeilen(2);
    QList<QStringList> zeilen;
    try {
        // Entries that agree in position, article, kind, container and source place become one
        // line: two entries of 3 and 2 pieces show as 5. Min(ID) sorts the lines by their earliest
        // entry, so a later addition to a group does not move it.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, ContainerID, DetaillID, ausLagerID, Sum(Anzahl) FROM Bereitgestelltes "
                                                     "WHERE AuftragNr = ? AND gelöscht = False "
                                                     "GROUP BY DetaillID, ArtikelID, HerkunftID, ContainerID, ausLagerID ORDER BY Min(ID)"),
                                      {Wert(auftragVon(*this))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(rs.feld(1).alsGanzzahl());
            // Grid4_Click reads the container from column 2 of this row, so the column order must
            // stay in step with it.
            zeilen << QStringList{zahl(artikel),
                                  zahl(herkunft),
                                  zahl(rs.feld(2).alsGanzzahl()),
                                  zahl(rs.feld(3).alsGanzzahl()),
                                  zahl(rs.feld(4).alsGanzzahl()),
                                  zahl(rs.feld(5).alsGanzzahl()),
                                  bezeichnung(artikel, herkunft),
                                  data::GetPositionsBereichsname(static_cast<std::int32_t>(rs.feld(3).alsGanzzahl())),
                                  ortsname(static_cast<std::int32_t>(rs.feld(4).alsGanzzahl()))};
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid4->zeilenFüllen(2, zeilen);
}

// Opens the undo frame with the single entries behind a summed line. The selection goes by
// container and not by the clicked article, so the frame lists all that this order has staged in
// that container.
void Bereitstellen::Grid4_Click()
{
    const int zeile = Grid4->zeile();
    // A click above the data rows counts as container 0, like a line staged without a container.
    // Both list the order's entries whose ContainerID is 0.
    const std::int32_t container = zeile >= 2 ? ganz(Grid4->text(zeile, 2)) : 0;
    Grid5->setzeZeilen(2);
    QList<QStringList> zeilen;
    try {
        // Only this order's entries: "Alles rückgängig" must not give back
        // what was staged for other orders.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, DetaillID, ArtikelID, HerkunftID, ContainerID, ausLagerID, Anzahl, Barcode "
                                                     "FROM Bereitgestelltes WHERE ContainerID = ? AND AuftragNr = ? AND gelöscht = False "
                                                     "ORDER BY HerkunftID, ArtikelID, ID"),
                                      {Wert(container), Wert(auftragVon(*this))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto artikel = static_cast<std::int32_t>(rs.feld(2).alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(rs.feld(3).alsGanzzahl());
            const auto c = static_cast<std::int32_t>(rs.feld(4).alsGanzzahl());
            // One grid row per entry, not summed, with the entry's ID in column 0, so that each
            // staging can be undone by itself.
            zeilen << QStringList{zahl(rs.feld(0).alsGanzzahl()),
                                  zahl(rs.feld(1).alsGanzzahl()),
                                  zahl(artikel),
                                  zahl(herkunft),
                                  zahl(c),
                                  zahl(rs.feld(5).alsGanzzahl()),
                                  zahl(rs.feld(6).alsGanzzahl()),
                                  bezeichnung(artikel, herkunft),
                                  data::GetContainername(c),
                                  ortsname(static_cast<std::int32_t>(rs.feld(5).alsGanzzahl())),
                                  rs.feld(7).alsText(),
                                  // The case as listed, by its own item: an undo changes only that case.
                                  zahl(c > 0 ? db().einzelwert(QStringLiteral("SELECT Nz(Max(InventarNr), 0) FROM Container "
                                                                               "WHERE ContainerID = ? AND gelöscht = False"),
                                                               {Wert(c)})
                                                   .alsGanzzahl()
                                             : 0)};
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid5->zeilenFüllen(2, zeilen);
    // The frame takes over from here: Command9 becomes the cancel button and menutod is called.
    // Command9_Click ends this by hiding the frame and calling freigeben.
    data::RahmenZentrieren(Frame12, this);
    setzeAbbruchknopf(Command9);
    menutod();
}

void Bereitstellen::Grid5_Click(int zeile, int spalte)
{
    (void)spalte;
    if (zeile < 2) return;
    data::ZeileMarkieren(*Grid5);
    Command10->setEnabled(true);
}

void Bereitstellen::Command10_Click()
{
    if (dialogs::meldung(QStringLiteral("Wollen Sie den gewählten Eintrag rückgängig machen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    // The row is read after the question is answered. The range check covers a current row that
    // lies in the head or past the end, for instance once the last entry has been removed.
    const int zeile = Grid5->zeile();
    if (zeile < 2 || zeile >= Grid5->zeilen()) return;
    // Undone, or undone elsewhere meanwhile: the entry leaves the list; one
    // whose undo was refused or failed stays, still staged.
    const Rückgängig r = Rückgängigbuchen();
    if (r == Rückgängig::erledigt) Grid5->zeileEntfernen(zeile);
    if (r == Rückgängig::unterwegs) unterwegsMelden();
    nachBuchungFüllen();
}

void Bereitstellen::Command11_Click()
{
    // Every line on its own; the lines whose material is out with a case
    // stay, told once for all of them.
    bool unterwegs = false;
    int zeile = 2;
    // A removed line pulls the next one up to the same index, so the index moves on only past a
    // line that stays. With entries in rows 2, 3 and 4 where the middle one is refused: row 2
    // goes, the refused entry now in row 2 stays, the index becomes 3, the last entry goes, and
    // the loop ends with three rows. Each pass either shortens the grid or advances, so it
    // terminates.
    while (zeile < Grid5->zeilen()) {
        // Makes the line current, since Rückgängigbuchen is not told the row.
        Grid5->setzeZeile(zeile);
        const Rückgängig r = Rückgängigbuchen();
        if (r == Rückgängig::erledigt) {
            Grid5->zeileEntfernen(zeile);
        } else {
            unterwegs = unterwegs || r == Rückgängig::unterwegs;
            ++zeile;
        }
    }
    if (unterwegs) unterwegsMelden();
    nachBuchungFüllen();
}

void Bereitstellen::unterwegsMelden()
{
    dialogs::meldung(QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

void Bereitstellen::Command9_Click()
{
    Frame12->hide();
    freigeben();
}

// --- staged containers --------------------------------------------------------------------------

void Bereitstellen::List3_aktuell()
{
    // Clearing the list also drops the chosen container, which is why the status bar is set back
    // at the end, even when the query fails.
    List3->clear();
    Grid2->setzeZeilen(2);
    try {
        // DISTINCT lists a container once however many entries it holds. ContainerID > 0 leaves
        // out material staged without a container.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT ContainerID FROM Bereitgestelltes WHERE AuftragNr = ? AND gelöscht = False "
                                                     "AND ContainerID > 0 ORDER BY ContainerID"),
                                      {Wert(auftragVon(*this))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto c = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            // The ID stands behind the name, separated by 160 blanks that push it far to the
            // right. Code that wants the name alone has to go through kurztextAus, as List3_Click
            // does for the status bar.
            List3->addItem(data::GetContainername(c) + QString(160, QLatin1Char(' ')) + zahl(c));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    StatusBar1->setzeText(2, kOhne);
}

// Makes a staged container the one that is packed into and shows what is staged in it. With
// nothing chosen it only empties Grid2 and leaves the status bar and the input field alone.
void Bereitstellen::List3_Click()
{
    Grid2->setzeZeilen(2);
    const std::int32_t c = gewählteId(List3);
    if (c == 0) return;
    QList<QStringList> zeilen;
    try {
        // Summed by article and kind, so the same article staged in 2 and 4 pieces for two
        // positions appears as one line of 6.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl) FROM Bereitgestelltes WHERE ContainerID = ? "
                                                     "AND gelöscht = False GROUP BY ArtikelID, HerkunftID ORDER BY HerkunftID, ArtikelID"),
                                      {Wert(c)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen << QStringList{zahl(rs.feld(2).alsGanzzahl()),
                                  bezeichnung(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), static_cast<std::int16_t>(rs.feld(1).alsGanzzahl()))};
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid2->zeilenFüllen(2, zeilen);
    Command1->setEnabled(true);
    StatusBar1->setzeText(2, QStringLiteral("Einpacken in: ") + ctl::kurztextAus(List3->currentItem()->text()));
    Text1->clear();
    if (Text1->isEnabled()) Text1->setFocus();
}

void Bereitstellen::Command1_Click()
{
    // Qt keeps the current row and the selection apart. Both are cleared, so that neither the
    // highlight nor currentItem still points to the old container.
    List3->setCurrentRow(-1);
    List3->clearSelection();
    Grid2->setzeZeilen(2);
    StatusBar1->setzeText(2, kOhne);
}

// --- staging a whole container ------------------------------------------------------------------

void Bereitstellen::List1aktuell()
{
    data::ListeFüllen(List1, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = False ORDER BY Name"),
                      QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    List2->clear();
    Grid3->setzeZeilen(2);
    Command29->setEnabled(false);
}

void Bereitstellen::List1_Click()
{
    if (!gewählt(List1)) return;
    List2->clear();
    // The contents of a container chosen before go with the new type choice.
    Grid3->setzeZeilen(2);
    Command29->setEnabled(false);
    try {
        // Containers belong to a type by equal Name, not by ContainerTypID: the text of the List1
        // entry must match Container.Name. The list shows lfdNr and carries the ContainerID with
        // the entry.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, lfdNr FROM Container WHERE gelöscht = False AND Name = ? ORDER BY lfdNr"),
                                      {Wert(ctl::kurztextAus(List1->currentItem()->text()))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto c = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            // This filter and the next reflect the moment of listing only. Command29_Click repeats
            // both inside its transaction before it books.
            if (!data::istContainerFrei(c)) continue;
            // Staged, and not gone out since: staged again, its contents
            // would count twice. A staging it went out with is done.
            if (containerbereich::bereitstellungOffen(c)) continue;
            List2->addItem(ctl::eintrag(rs.feld(1).alsText().trimmed(), c));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Lists the contents of the chosen container together with the position they would be staged for,
// and only then enables Command29. Command29_Click also calls it to show the contents anew after
// they have changed.
void Bereitstellen::List2_Click()
{
    const std::int32_t c = gewählteId(List2);
    if (c == 0) return;
    Grid3->setzeZeilen(2);
    // The position of the line the frame was opened from, else of the
    // demand grid's current line.
    std::int32_t position = rahmenVersetzt_ ? containerziel_.position : 0;
    const int z = Grid1->zeile();
    // Where column 1 of the demand line is blank the position stands in column 0, otherwise in
    // column 6. Without a usable line it stays 0, and Command29_Click then asks for a position
    // first.
    if (!rahmenVersetzt_ && z >= 2 && z < Grid1->zeilen())
        position = ganz(Grid1->text(z, Grid1->text(z, 1).trimmed().isEmpty() ? 0 : 6));
    QList<QStringList> zeilen;
    try {
        zeilen = containerzeilen(c);
        // The position goes into column 5, behind the five columns of containerzeilen. It is the
        // same in every row and takes no part in the later comparison of the contents.
        for (QStringList& z : zeilen) z << zahl(position);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid3->zeilenFüllen(2, zeilen);
    if (Text1->isEnabled()) Text1->setFocus();
    Text1->clear();
    Command29->setEnabled(true);
    setzeStandardknopf(Command29);
}

// Brings the container frame to the middle for one demand line and preselects the type that fits
// its article. Command4_Click is the way back, also after a successful staging.
void Bereitstellen::containerRahmenZeigen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lager, std::int32_t position)
{
    menutod();
    // The frame books from its line's place for its line's position, whatever
    // a question answered or a scan refilled meanwhile.
    containerziel_ = Containerziel{lager, position};
    // The home place is saved only while the frame still stands there. Saved again on a second
    // opening, it would be the centred place, and Command4_Click could no longer put the frame
    // back.
    if (!rahmenVersetzt_) {
        rahmenLeft_ = Frame6->x();
        rahmenTop_ = Frame6->y();
        rahmenVersetzt_ = true;
    }
    data::RahmenZentrieren(Frame6, this);
    // Nothing may be staged until List2_Click has listed a container for the new target.
    Command29->setEnabled(false);
    Grid3->setEnabled(true);
    Command4->show();
    setzeAbbruchknopf(Command4);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, Name FROM Container WHERE ArtikelID = ? AND HerkunftID = ? AND gelöscht = False "
                                                     "ORDER BY ContainerID"),
                                      {Wert(artikelID), Wert(herkunftID)});
        // Stays -1 when no case of this article matches a listed type; the type choice is then
        // left as it is. With several matches the one with the highest ContainerID decides, as the
        // rows come in that order and later ones overwrite.
        int typ = -1;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            if (!data::istContainer(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()))) continue;
            const QString name = rs.feld(1).alsText();
            for (int i = 0; i < List1->count(); ++i)
                if (ctl::kurztextAus(List1->item(i)->text()) == name) typ = i;
        }
        rs.schließen();
        if (typ >= 0) {
            // Setting the row in code does not raise Qt's click signal, so List1_Click is called
            // directly to fill List2.
            List1->setCurrentRow(typ);
            List1_Click();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Stages the case and its contents as a unit: the lines are read from the grid, checked, compared
// with the database inside a transaction, and booked one by one. Either every line is booked or
// none.
void Bereitstellen::Command29_Click()
{
    const std::int32_t c = gewählteId(List2);
    // Two rows or fewer means that no contents are listed; from here on zeilen[0] exists.
    if (c == 0 || Grid3->zeilen() <= 2) return;
    struct Zeile {
        int anzahl;
        std::int32_t artikel;
        std::int16_t herkunft;
        QString barcode;
        std::int32_t position;
    };
    QList<Zeile> zeilen;
    for (int z = 2; z < Grid3->zeilen(); ++z)
        zeilen << Zeile{ganz(Grid3->text(z, 2)), ganz(Grid3->text(z, 0)), static_cast<std::int16_t>(ganz(Grid3->text(z, 1))), Grid3->text(z, 4),
                        ganz(Grid3->text(z, 5))};
    // Looking at the first line is enough, because List2_Click writes the same position into every
    // row.
    if (zeilen[0].position == 0) {
        dialogs::meldung(QStringLiteral("Wählen Sie im Bedarf zuerst die Position, für die der Container bereitgestellt wird!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    // Every line passes the check before any is booked.
    for (const Zeile& z : zeilen)
        if (!Bereitstellenprüfen(static_cast<std::int16_t>(z.anzahl), z.artikel, z.herkunft, z.barcode.trimmed())) return;
    const QString eigenerBarcode = zeilen[0].barcode;
    // The five columns as the user saw them, without the position, in the form containerzeilen
    // returns, so that the two lists can be compared directly.
    QList<QStringList> gezeigt;
    for (int z = 2; z < Grid3->zeilen(); ++z)
        gezeigt << QStringList{Grid3->text(z, 0), Grid3->text(z, 1), Grid3->text(z, 2), Grid3->text(z, 3), Grid3->text(z, 4)};
    try {
        // Two levels on purpose: the transaction lives inside the inner block, so it has ended
        // before a handler opens a dialog or refills a list. Database errors are not caught there
        // and pass to the outer handler.
        try {
            platform::db::Transaktion t(db());
            // Another workstation may have staged, issued or repacked the
            // container since its contents were listed.
            // Still the case listed: its own item names this container.
            if (data::GetContainerIDausInventarNr(data::GetInventarNrausBarcode(eigenerBarcode)) != c)
                throw Vergeben{QStringLiteral("Der Container ist nicht mehr vorhanden.")};
            // The order of the checks decides which reason is told when several apply: case gone,
            // already staged, out on an order, contents changed.
            if (containerbereich::bereitstellungOffen(c)) throw Vergeben{QStringLiteral("Dieser Container ist bereits bereitgestellt!")};
            if (!data::istContainerFrei(c)) throw Vergeben{QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")};
            if (containerzeilen(c) != gezeigt)
                throw Vergeben{QStringLiteral("Der Inhalt des Containers wurde inzwischen geändert!"), true};
            for (int i = 0; i < zeilen.size(); ++i) {
                const Zeile& z = zeilen[i];
                Buchung b;
                b.anzahl = z.anzahl;
                b.artikel = z.artikel;
                b.herkunft = z.herkunft;
                b.container = c;
                b.detaill = z.position;
                b.barcode = z.barcode;
                // A frame opened for a demand line books from that line's place; otherwise the
                // window's current Lagerort applies.
                b.lager = rahmenVersetzt_ ? containerziel_.lager : Lagerort;
                // The case itself stands at the place; its contents came in it.
                b.ausContainer = i == 0 ? 0 : c;
                zeileBuchen(b);
            }
            // Reached only when every line went through. An exception on the third line leaves
            // before this and takes the first two back as well.
            t.bestätigen();
        } catch (const Vergeben& v) {
            dialogs::meldung(v.text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            // What the container holds now, or the free containers without it.
            if (v.inhalt)
                List2_Click();
            else
                List1_Click();
            // The frame stays open after a refusal, so another container can be chosen for the
            // same target.
            return;
        } catch (const Ablehnung& a) {
            abgelehntMelden(a);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Must come after the booking: it resets rahmenVersetzt_, which decides whether the place
    // comes from containerziel_ or from Lagerort.
    Command4_Click();
    List3_aktuell();
    Grid1Aktuell();
    Grid4Aktuell();
}

void Bereitstellen::Command4_Click()
{
    // Also runs when the frame was never moved; the move is then skipped and the rest simply
    // resets the input.
    if (rahmenVersetzt_) {
        Frame6->move(rahmenLeft_, rahmenTop_);
        rahmenVersetzt_ = false;
    }
    Command4->hide();
    // Given up only if it is still this button, so that a cancel button set by another frame in
    // the meantime stays in force.
    if (abbruchknopf() == Command4) setzeAbbruchknopf(nullptr);
    freigeben();
    Text1->clear();
    if (Text1->isEnabled()) Text1->setFocus();
}

} // namespace warehouse
