// Containers coming back: the question what is to happen with a container,
// its booking with or without unpacking, the check of its contents, and the
// frame "Einlagern in Container" that chooses the container returned pieces
// are packed into.
#include "warehouse/eingang/wareneingang.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/container.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <set>
#include <tuple>

namespace warehouse {

using namespace eingang;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::RecordsetArt;

namespace {


// Yellow marks a field that is ready for input. Text6 turns white when it is disabled and yellow
// again once a row is chosen.
void hintergrund(QLineEdit* feld, bool gelb)
{
    feld->setStyleSheet(gelb ? QStringLiteral("background-color: #ffffc0;") : QStringLiteral("background-color: white;"));
}

// Reads grid cells and typed numbers. The counted column is filled with a leading blank, as in "
// 1", which is trimmed off; text that is no number gives 0.
long long zahlAus(const QString& text) { return text.trimmed().toLongLong(); }

} // namespace

// Builds three frames: the choice of a container to pack into, the question what happens to a
// returned container, and the check of its contents. The last two are hidden at the end and belong
// together through Label15 and Grid2.
void Wareneingang::containerAufbauen(QWidget* fl)
{
    Frame12 = ctl::rahmen(fl, QStringLiteral("Frame12"), QStringLiteral("Einlagern in Container"), 12000, 3885, 3050, 5400);
    ctl::beschriftung(Frame12, QStringLiteral("Container-Typ"), 120, 300, 2810);
    List5 = ctl::neu<QListWidget>(Frame12, QStringLiteral("List5"), 120, 580, 2810, 1700);
    ctl::fürVersteckteIdsEinrichten(List5);
    ctl::beschriftung(Frame12, QStringLiteral("Container-Nr"), 120, 2380, 2810);
    List4 = ctl::neu<QListWidget>(Frame12, QStringLiteral("List4"), 120, 2660, 2810, 1300);
    ctl::fürVersteckteIdsEinrichten(List4);
    ctl::beschriftung(Frame12, QStringLiteral("Barcode"), 120, 4060, 1000);
    Text7 = ctl::neu<QLineEdit>(Frame12, QStringLiteral("Text7"), 1200, 4020, 1730, 315);
    hintergrund(Text7, true);
    Command19 = ctl::knopf(Frame12, QStringLiteral("Command19"), QStringLiteral("Auswahl zurücksetzen"), 120, 4500, 2810, 420);

    // The question, options from top to bottom 0, 2, 3, 1.
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Was soll mit dem Container geschehen?"), 3000, 2500, 8400, 3200);
    // Index and position differ on purpose: the handlers ask for the index, the screen follows the
    // order of this table. The third entry, for example, has i = 2 and so sits at 360 + 2 * 420 =
    // 1200, but is stored as Option2[3].
    const struct {
        int index;
        const char* text;
        const char* tipp;
    } optionen[] = {
        {0, "Containerinhalt kontrollieren, Container auspacken und Material einlagern", "Der Container wird ausgepackt"},
        {2, "Containerinhalt kontrollieren und komplett eingelagern", "Der Container bleibt für zukünftige Einsätze gepackt"},
        {3, "Container ohne Inhaltskontrolle auspacken und einlagern", "Der Container wird ausgepackt"},
        {1, "Container ohne Inhaltskontrolle komplett eingelagern", "Der Container bleibt für zukünftige Einsätze gepackt"},
    };
    for (int i = 0; i < 4; ++i) {
        const int index = optionen[i].index;
        Option2[index] = ctl::neu<QRadioButton>(Frame2, QStringLiteral("Option2_%1").arg(index), 240, 360 + i * 420, 7900, 300);
        Option2[index]->setText(QString::fromUtf8(optionen[i].text));
        Option2[index]->setToolTip(QString::fromUtf8(optionen[i].tipp));
        // The index is captured by value, because the connection outlives the loop variable.
        connect(Option2[index], &QRadioButton::clicked, this, [this, index] { Option2_Click(index); });
    }
    Option2[2]->setEnabled(false);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("OK"), 240, 2500, 1800, 420);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 6340, 2500, 1800, 420);
    // Never shown to the user: this label carries the id of the container in question as text.
    // Containerannahme writes it, Command4_Click and Command20_Click read it back.
    Label15 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label15"), 3000, 2500, 800, 255);
    Label15->hide();
    Frame2->hide();

    Frame13 = ctl::rahmen(fl, QStringLiteral("Frame13"), QStringLiteral("Containerinhalt kontrollieren"), 2000, 1000, 9600, 8400);
    Label13 = ctl::neu<QLabel>(Frame13, QStringLiteral("Label13"), 240, 300, 6000, 255);
    Label13->setText(QStringLiteral("Der Container sollte enthalten:"));
    Grid2 = ctl::neu<ctl::Gitter>(Frame13, QStringLiteral("Grid2"), 240, 600, 6700, 7000);
    Frame11 = ctl::rahmen(Frame13, QStringLiteral("Frame11"), QStringLiteral("Gezählte Anzahl eingeben"), 7100, 600, 2300, 2400);
    ctl::beschriftung(Frame11, QStringLiteral("Barcode"), 120, 300, 2000);
    Text3 = ctl::neu<QLineEdit>(Frame11, QStringLiteral("Text3"), 120, 580, 2060, 315);
    hintergrund(Text3, true);
    ctl::beschriftung(Frame11, QStringLiteral("Anzahl"), 120, 1000, 2000);
    Text6 = ctl::neu<QLineEdit>(Frame11, QStringLiteral("Text6"), 120, 1280, 2060, 315);
    hintergrund(Text6, false);
    // Count and OK stay locked until Grid2_Click has chosen the row the count belongs to.
    Text6->setEnabled(false);
    Command15 = ctl::knopf(Frame11, QStringLiteral("Command15"), QStringLiteral("OK"), 120, 1800, 2060, 420);
    Command15->setEnabled(false);
    Command20 = ctl::knopf(Frame13, QStringLiteral("Command20"), QStringLiteral("&Container buchen"), 7100, 6600, 2300, 420);
    Command21 = ctl::knopf(Frame13, QStringLiteral("Command21"), QStringLiteral("Abbrechen"), 7100, 7180, 2300, 420);
    Frame13->hide();

    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command21, &QPushButton::clicked, this, [this] { Command21_Click(); });
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    connect(Command20, &QPushButton::clicked, this, [this] { Command20_Click(); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid2_Click(z, s); });
    // textEdited fires for typing but not for clear(), so emptying the field in a handler does not
    // come through here.
    connect(Text6, &QLineEdit::textEdited, this, [this] {
        if (Text6->text().toLongLong() > 0) {
            Command15->setEnabled(true);
            setzeStandardknopf(Command15);
        }
    });
    connect(List5, &QListWidget::itemClicked, this, [this] { List5_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
}

// --- the question -------------------------------------------------------------------------------------

void Wareneingang::Containerannahme(std::int32_t containerID)
{
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
    // therefore lifted for a moment; otherwise the answer given for the previous container would
    // still be marked.
    for (QRadioButton* o : Option2) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    QList<QStringList> zeilen;
    try {
        // The case is itself an item with a barcode and can appear among its own rows; its number
        // is needed below to recognise that row.
        const std::int32_t fall = data::GetContainerInventarNr(containerID);
        // The container's rows of this order only: one packed again after an
        // earlier order keeps that order's rows as they are.
        // Sold material never comes back: the case does not hold it.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, ArtikelID, HerkunftID, LieferantID, InventarNr, Anzahlzurück "
                                                     "FROM Kommissionen WHERE ContainerID = ? AND AuftragID = ? AND ") +
                                          QLatin1String(kNichtVerkauft),
                                      {Wert(containerID), Wert(auftragVon(*this))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long anzahl = rs.feld(0).alsGanzzahl();
            // Rows that have come back in full are left out: 4 issued and 4 returned is skipped, 4
            // issued and 3 returned is listed.
            if (anzahl <= rs.feld(5).alsGanzzahl()) continue;
            std::int32_t artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            std::int16_t herkunft = static_cast<std::int16_t>(rs.feld(2).alsGanzzahl());
            // Sold material never comes back: the case does not hold it.
            if (herkunft == 22 || herkunft == 24) continue;
            // A sub-hired row carries its stock row's id, no item of ours: it has no barcode.
            const auto inventarNr = rs.feld(3).alsGanzzahl() == 0 ? static_cast<std::int32_t>(rs.feld(4).alsGanzzahl()) : 0;
            const QString name = data::GetArtikelbezeichnung(artikel, herkunft);
            // The columns are quantity, name, article, origin, supplier, barcode and counted
            // pieces. A "0" as barcode tells Command20_Click that there is nothing to scan. The
            // case itself starts with a count of 1, all other rows with 0.
            zeilen.append({zahl(anzahl), name, zahl(rs.feld(1).alsGanzzahl()), zahl(rs.feld(2).alsGanzzahl()),
                           zahl(rs.feld(3).alsGanzzahl()), inventarNr > 0 ? data::GetZusatzcode2(inventarNr) : QStringLiteral("0"),
                           inventarNr > 0 && inventarNr == fall ? QStringLiteral(" 1") : QStringLiteral(" 0")});
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    AchtungSound();
    // Contents begin at grid row 2, which is why the handlers below ignore smaller row numbers.
    Grid2->zeilenFüllen(2, zeilen);
    Label15->setText(QString::number(containerID));
    Text3->clear();
    Frame2->setTitle(QStringLiteral("Was soll mit ") + data::GetContainername(containerID) + QStringLiteral(" geschehen?"));
    data::RahmenZentrieren(Frame2, this);
    setzeAbbruchknopf(Command3);
    // OK stays off until an option is clicked, since all of them have just been cleared.
    Command4->setEnabled(false);
}

// All options act alike here; which one was chosen is read from the buttons when OK is pressed.
void Wareneingang::Option2_Click(int index)
{
    (void)index;
    Command4->setEnabled(true);
    setzeStandardknopf(Command4);
}

// Carries out the answer. Option 0 books nothing and moves on to the content check. Options 1 and
// 3 book everything still outstanding as returned, after one confirmation, and differ in that 3
// also empties the container.
void Wareneingang::Command4_Click()
{
    const std::int32_t container = Label15->text().toInt();
    if (Option2[0]->isChecked()) {
        data::RahmenZentrieren(Frame13, this);
        Text3->clear();
        Text6->clear();
        Text3->setFocus();
        return;
    }
    const bool auspacken = Option2[3]->isChecked();
    if (!auspacken && !Option2[1]->isChecked()) return;
    if (dialogs::meldung(QStringLiteral("Sind Sie sicher dass der Container vollständig ist?"), Knöpfe::jaNein, Symbol::frage, kWächter) !=
        dialogs::Knopf::ja)
        return;

    const std::int32_t auftrag = auftragVon(*this);
    // Taken once, so all movements and rows of this booking carry the same time.
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Both results are carried out of the try block, so that the refusal is shown after the
    // transaction has ended.
    bool gebucht = false;
    QString ablehnung;
    try {
        platform::db::Transaktion t(db());
        // Unpacking empties the case: only while it is at home or still out
        // on this order, not when it went out again with another meanwhile.
        if (auspacken) {
            // With order 12 open, a container at home or out on 12 may be emptied; one that is out
            // on 15 by now is refused. The check runs inside the transaction that empties it.
            const auto ort = data::containerOrt(container);
            if (!ort) throw Ablehnung{QStringLiteral("Dieser Container ist nicht mehr vorhanden!")};
            if (!ort->daheim() && ort->auftrag != auftrag) throw Ablehnung{QStringLiteral("Dieser Container ist auf einem Auftrag unterwegs!")};
        }
        // Holds each combination of article, origin and supplier once. Two rows of the same hired
        // article thus lead to a single release after the loop, when all rows are booked.
        std::set<std::tuple<long long, long long, long long>> zugemietet;
        // Material sold at goods out (sale articles, items of the rental
        // stock sold) does not come back with the container.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Kommissionen WHERE ContainerID = ? AND AuftragID = ? "
                                                     "AND Anzahl > Nz(Anzahlzurück, 0) AND ") + QLatin1String(kNichtVerkauft),
                                      {Wert(container), Wert(auftrag)}, RecordsetArt::Dynaset);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long anzahl = rs[QStringLiteral("Anzahl")].alsGanzzahl();
            const auto artikel = static_cast<std::int32_t>(rs[QStringLiteral("ArtikelID")].alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(rs[QStringLiteral("HerkunftID")].alsGanzzahl());
            const auto lieferant = static_cast<std::int32_t>(rs[QStringLiteral("LieferantID")].alsGanzzahl());
            // The movement gets the pieces still missing, not the issued number: with 10 issued
            // and 4 back, it records 6. It must come before the row is edited, because
            // Anzahlzurück is then raised to 10 and the difference would be 0.
            bewegungAnhängen(auftrag, jetzt, artikel, herkunft, lieferant, anzahl - rs[QStringLiteral("Anzahlzurück")].alsGanzzahl(),
                             static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl()), BearbeiterID);
            rs.bearbeiten();
            rs.setze(QStringLiteral("geladen"), Wert(jetzt));
            rs.setze(QStringLiteral("Personal"), Wert(BearbeiterID));
            rs.setze(QStringLiteral("Anzahlzurück"), Wert(anzahl));
            rs.aktualisieren();
            // A supplier id above 0 marks hired material, which has to be released for the order
            // as well.
            if (lieferant > 0) zugemietet.insert({artikel, herkunft, lieferant});
        }
        rs.schließen();
        for (const auto& [artikel, herkunft, lieferant] : zugemietet)
            zugemietetesFreigeben(auftrag, static_cast<std::int32_t>(artikel), static_cast<std::int16_t>(herkunft),
                                  static_cast<std::int32_t>(lieferant));
        // Done for both answers: the container is back whether it stays packed or not.
        containerDaheim(auftrag, container);
        // Unpacked: booked and emptied together, or neither.
        if (auspacken) data::ContainerInhaltLeeren(container);
        // Movements, returned quantities, releases and the container's place become valid together
        // here. The flag is set afterwards, so it is true only for a confirmed booking.
        t.bestätigen();
        gebucht = true;
    } catch (const Ablehnung& a) {
        ablehnung = a.text;
    } catch (const DbFehler& f) {
        // The booking has gone back before the message.
        dialogs::fehlerMelden(f);
    }
    if (!ablehnung.isEmpty()) {
        AchtungSound();
        dialogs::meldung(ablehnung, Knöpfe::ok, Symbol::ausruf, kWächter);
    }
    // A refusal refreshes the list too, since it means the container was changed elsewhere. After
    // a database error the list stays as it is.
    if (gebucht || !ablehnung.isEmpty()) Grid1Aktuell();
    // The question closes after success, refusal and error alike. To try again, the container has
    // to be called up anew.
    Command3_Click();
}

// Ends the question, both for Abbrechen and after Command4_Click. The scan field is emptied and
// focused, ready for the next code.
void Wareneingang::Command3_Click()
{
    Frame2->hide();
    Text1->clear();
    menuwach();
    Text1->setFocus();
}

// --- the content check --------------------------------------------------------------------------------------

void Wareneingang::Command21_Click()
{
    // Nothing is booked on leaving the check. The counts entered live in Grid2 alone and are
    // replaced when the next container is called up.
    Frame13->hide();
    menuwach();
}

// Chooses the row a typed count applies to and opens the count field for it.
void Wareneingang::Grid2_Click(int zeile, int spalte)
{
    (void)spalte;
    if (zeile < 2 || zeile >= Grid2->zeilen()) return;
    Grid2->setzeZeile(zeile);
    data::ZeileMarkieren(*Grid2);
    Grid2->horizontalScrollBar()->setValue(0);  // the quantities stay in view
    hintergrund(Text6, true);
    Text6->setEnabled(true);
    Text6->setFocus();
    // OK from an earlier entry must not stay active for the new row; typing a number above 0 turns
    // it on again.
    Command15->setEnabled(false);
}

// Adds the typed pieces to the count of the chosen row, so a quantity can be counted in several
// portions. Only the grid changes here, not the database.
void Wareneingang::Command15_Click()
{
    const int zeile = Grid2->zeile();
    if (zeile < 2) return;
    const long long ausgegeben = zahlAus(Grid2->text(zeile, 0));
    const long long gezählt = zahlAus(Grid2->text(zeile, 6));
    const long long eingegeben = Text6->text().toLongLong();
    // The total may reach the issued quantity but not pass it. With 10 issued and 4 counted, 6
    // gives 0 and is accepted, 7 gives -1 and is refused; the field then stays open with the
    // number in it.
    if (ausgegeben - gezählt - eingegeben < 0) {
        dialogs::meldung(QStringLiteral("Überzahl!!"));
        return;
    }
    Grid2->setzeText(zeile, 6, QString::number(gezählt + eingegeben));
    // Locks the field again, so the next count needs a new click on a row.
    Text6->clear();
    hintergrund(Text6, false);
    Text6->setEnabled(false);
    Command15->setEnabled(false);
}

// Enter (13) calls up a container by number. The input is used directly as an item number, unlike
// in Text7_KeyPress, which looks it up as a barcode. Empty input and text that is no number give 0
// and are ignored.
void Wareneingang::Text3_KeyPress(int& taste)
{
    if (taste != 13) return;
    const long long nummer = zahlAus(Text3->text());
    if (nummer == 0) return;
    Grid1Aktuell();
    const std::int32_t container = data::GetContainerIDausInventarNr(static_cast<std::int32_t>(nummer));
    if (container == 0) {
        // No container is opened for a number that names none.
        dialogs::meldung(QStringLiteral("Zu dieser Nummer gibt es keinen Container!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text3->clear();
        return;
    }
    // Starts the question afresh, which refills Grid2 and puts the new id into Label15.
    Containerannahme(container);
}

void Wareneingang::Command20_Click()
{
    // Every listed piece with a barcode goes through the scan, but the case
    // itself: its barcode would open this dialog again.
    const std::int32_t container = Label15->text().toInt();
    QString fall;
    try {
        const std::int32_t nr = data::GetContainerInventarNr(container);
        // If the case has no item of its own, fall stays empty and no row is skipped on its
        // account.
        if (nr > 0) fall = data::GetZusatzcode2(nr);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The codes are copied out of the grid before the first scan, because a scan can call up
    // another container and refill Grid2 during the walk.
    QStringList codes;
    for (int r = 2; r < Grid2->zeilen(); ++r) {
        const QString code = Grid2->text(r, 5);
        if (code == QStringLiteral("0") || code.isEmpty() || code == fall) continue;
        codes << code;
    }
    // A scan that opens the error panel or the question for a container
    // inside this one ends the walk: the user answers that first, and the
    // panel keeps what it shows.
    const QString dieser = Label15->text();
    for (const QString& code : codes) {
        // The code is also put into the scan field, as if it had been entered there by hand.
        Text1->setText(code);
        scannen(code);
        // Containerannahme overwrites Label15, so a changed text shows that another container has
        // been called up.
        if (Frame9->isVisible() || Label15->text() != dieser) break;
    }
}

// --- "Einlagern in Container" ------------------------------------------------------------------------------

void Wareneingang::List5_Click()
{
    // An entry can be the current one without being selected; then there is no type to list
    // numbers for.
    const QListWidgetItem* e = List5->currentItem();
    if (!e || !e->isSelected()) return;
    // Emptied before the query, so that the numbers of the previous type do not remain if reading
    // fails.
    List4->clear();
    try {
        // Containers are found by the name of their type. The entry shows the running number and
        // carries the container id with it.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT lfdNr, ContainerID FROM Container WHERE gelöscht = false AND Name = ?"),
                                      {Wert(ctl::kurztextAus(e->text()))});
        for (; !rs.eof(); rs.nächsterDatensatz())
            List4->addItem(ctl::eintrag(QString::number(rs.feld(0).alsGanzzahl()), static_cast<long>(rs.feld(1).alsGanzzahl())));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Chooses type and number from the barcode of the container's own item: barcode to item number,
// item number to container, then the matching entries in List5 and List4.
void Wareneingang::Text7_KeyPress(int& taste)
{
    if (taste != 13) return;
    QString name;
    long long nummer = 0;
    try {
        const std::int32_t inventarNr = data::GetInventarNrausBarcode(Text7->text());
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr FROM Container WHERE InventarNr = ? AND gelöscht = false"),
                                      {Wert(inventarNr)});
        // Without a valid item number the query result is not used. The name stays empty, and the
        // search below ends in the message.
        if (inventarNr > 0 && !rs.eof()) {
            name = rs.feld(0).alsText().trimmed();
            nummer = rs.feld(1).alsGanzzahl();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // -1 stands for "not found". An empty name skips the loop altogether, so it cannot match an
    // entry.
    int typ = -1;
    for (int i = 0; !name.isEmpty() && i < List5->count(); ++i)
        if (ctl::kurztextAus(List5->item(i)->text()) == name) typ = i;
    if (typ < 0) {
        // The choice stays as it was: a type with its own numbers, or nothing.
        dialogs::meldung(QStringLiteral("Der Barcode gehört zu keinem Container!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    // Setting the row from code does not raise itemClicked, so List5_Click is called by hand. It
    // has to run before the next loop, which searches the numbers it puts into List4.
    List5->setCurrentRow(typ);
    List5_Click();
    for (int i = 0; i < List4->count(); ++i)
        if (ctl::kurztextAus(List4->item(i)->text()) == QString::number(nummer)) List4->setCurrentRow(i);
    // With the container chosen, the next scan should go into the main field, if that accepts
    // input at the moment.
    if (Text1->isEnabled()) Text1->setFocus();
}

// Takes back the choice of container. List4 is emptied explicitly, because resetting List5 from
// code does not trigger its click handler.
void Wareneingang::Command19_Click()
{
    List5->clearSelection();
    // clearSelection leaves the current item in place; this removes it as well, so that no type
    // counts as current.
    List5->setCurrentRow(-1);
    List4->clear();
    Text7->clear();
}

} // namespace warehouse
