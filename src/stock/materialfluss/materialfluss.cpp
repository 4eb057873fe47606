/*
 * Runs the window that edits material stations and shows, for one branch, which article groups
 * pass through which station. Stations live in Stationen, their position in the flow is the column
 * Reihenfolge (0 means outside the flow), and ArtikelgruppenStationen links group, branch and
 * station. A station edit runs through a fixed cycle: open it with new or change, fill the boxes,
 * save with Command31_Click or drop with Command30_Click, and while it runs the menus and the
 * station list are off. A change of an existing station additionally holds bearbeitung_, which
 * carries the lock and the values read, and gezeigt_, the state the boxes had at that moment.
 * VorherAktuell redraws the flow table and fills kopf_, through which clicks, moves and the
 * including or excluding of groups find the station behind a column, so the two must be rebuilt
 * together.
 */
#include "stock/materialfluss/materialfluss.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "schema/stationen_tabellen.h"
#include "stock/intern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QStyle>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

// Written into the property Tag of Frame2 when an edit opens. Command31_Click compares with kNeu
// alone: that value leads to the INSERT, everything else to the update of the station in
// änderungsID_.
const QString kNeu = QStringLiteral("StationNeu");
const QString kÄndern = QStringLiteral("StationÄndern");

// The flag columns of Check1 to Check10, in that order.
const char* const kFlags[10] = {"Artikellöschen",        "nichteinsetzbaranzeigen", "optional",
                                "nichteinsetzbarautomatisch", "immer",          "Fahrzeuganzeigen",
                                "Zielcontaineranzeigen", "Abholeranzeigen",      "Containerprüfen",
                                "Kombinationenprüfen"};

using platform::controls::zeigen;

// A live station has the name already: the transaction goes back.
struct Doppelt {};

// Mark column of the heading station k, and the link column beside it.
int markspalte(int k) { return 4 + 2 * k; }

// Used twice: handed to the record edit as its text for a vanished station, and shown by
// Command31_Click when the save finds the row gone.
const QString kStationFehlt = QStringLiteral("Die Station ist nicht mehr vorhanden.");

// The columns of a station its edit shows and saves.
QStringList stationsspalten()
{
    // The names must cover what gelesenZeigen asks for and what stationseingaben delivers: two
    // texts, ten flags and the rule, 13 columns. A column added to one of them belongs in the
    // others and in the INSERT of Command31_Click too.
    QStringList s{QStringLiteral("Bezeichnung"), QStringLiteral("Beschreibung")};
    for (const char* f : kFlags) s << QString::fromUtf8(f);
    return s << QStringLiteral("WartungsvorschriftID");
}

// What the edit would store in each column.
QList<Feldeingabe> stationseingaben(const Materialfluss& m)
{
    // An empty description counts as a single space. Because the same rule applies when the edit
    // opens and when it is saved, an untouched empty description gives a space both times and does
    // not look like a change.
    const QString beschreibung = m.Text22->text().isEmpty() ? QStringLiteral(" ") : m.Text22->text();
    // Each entry pairs the column name with the input as text and as the typed value for the
    // database. The order is that of the INSERT in Command31_Click, which binds the values by
    // position.
    QList<Feldeingabe> e{{QStringLiteral("Bezeichnung"), m.Text1->text(), Wert(m.Text1->text())},
                         {QStringLiteral("Beschreibung"), beschreibung, Wert(beschreibung)}};
    // Box i belongs to kFlags[i]; the text form is 1 or 0, the stored value a real Boolean.
    for (int i = 0; i < 10; ++i)
        e.append({QString::fromUtf8(kFlags[i]), m.Check[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                  Wert(m.Check[i]->isChecked())});
    // No chosen rule is stored as 0. The same 0 results when the station's rule has been deleted
    // and is therefore missing in the list.
    const long regel = m.Combo2->currentIndex() < 0 ? 0 : ctl::idAus(m.Combo2->currentText());
    e.append({QStringLiteral("WartungsvorschriftID"), QString::number(regel), Wert(static_cast<std::int32_t>(regel))});
    return e;
}

} // namespace

// Builds menus, boxes and grid by hand in design units and connects the signals at the end, so
// that nothing set up here already runs a handler. No data is read yet; that happens in Form_Load
// and Form_Activate.
Materialfluss::Materialfluss() : Fenster(QStringLiteral("Materialfluss"))
{
    setWindowTitle(QStringLiteral("Materialfluss festlegen"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiBestandserfassung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("&Bestandserfassung"));
    mnuStation = ctl::hauptmenü(Menüleiste, QStringLiteral("mnuStation"), QStringLiteral("&Station"));
    mnuStationNeu = ctl::menüeintrag(mnuStation, QStringLiteral("mnuStationNeu"), QStringLiteral("&Neu"));
    StationÄndern = ctl::menüeintrag(mnuStation, QStringLiteral("StationÄndern"), QStringLiteral("&Ändern"));
    StationLöschen = ctl::menüeintrag(mnuStation, QStringLiteral("StationLöschen"), QStringLiteral("&Löschen"),
                                      QKeySequence(Qt::Key_Delete));
    MnuMaterialfluss = ctl::hauptmenü(Menüleiste, QStringLiteral("MnuMaterialfluss"), QStringLiteral("&Materialfluss"));
    StationHinzufügen = ctl::menüeintrag(MnuMaterialfluss, QStringLiteral("StationHinzufügen"),
                                         QStringLiteral("dem Materialfluss &hinzufügen"));
    mnuMateriaflusslöschen = ctl::menüeintrag(MnuMaterialfluss, QStringLiteral("mnuMateriaflusslöschen"),
                                              QStringLiteral("aus dem Materialfluss &entfernen"));
    MnuFlussentfernen = ctl::menüeintrag(MnuMaterialfluss, QStringLiteral("MnuFlussentfernen"),
                                         QStringLiteral("&Artikelgruppe ausnehmen"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEinschließen = ctl::menüeintrag(MnuMaterialfluss, QStringLiteral("mnuEinschließen"),
                                       QStringLiteral("Artikel&gruppe einschließen"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // These need a chosen station or a clicked cell, so they start disabled; the handlers switch
    // them on one by one.
    for (QAction* a : {StationÄndern, StationLöschen, StationHinzufügen, mnuMateriaflusslöschen, MnuFlussentfernen,
                       mnuEinschließen})
        a->setEnabled(false);

    StatusBar1 = ctl::benannt<QStatusBar>(QStringLiteral("StatusBar1"), this);
    auto* fläche = ctl::fläche(this, Menüleiste);
    layout()->addWidget(StatusBar1);

    // Stations
    Frame16 = ctl::rahmen(fläche, QStringLiteral("Frame16"), QStringLiteral("Materialstationen bearbeiten"), 120, 120,
                          5400, 13800);
    ctl::beschriftung(Frame16, QStringLiteral("Auswahl Station"), 240, 360, 4920)->setObjectName(QStringLiteral("Label7_5"));
    List4 = ctl::neu<QListWidget>(Frame16, QStringLiteral("List4"), 240, 660, 4920, 2400);
    List4->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    ctl::fürVersteckteIdsEinrichten(List4);
    Frame3 = ctl::neu<QGroupBox>(Frame16, QStringLiteral("Frame3"), 240, 3180, 4920, 7800);
    ctl::beschriftung(Frame3, QStringLiteral("Bezeichnung"), 120, 180, 4680)->setObjectName(QStringLiteral("Label7_0"));
    Text1 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text1"), 120, 480, 4680, 315);
    Text1->setMaxLength(50);
    ctl::beschriftung(Frame3, QStringLiteral("Beschreibung"), 120, 900, 4680)->setObjectName(QStringLiteral("Label7_3"));
    Text22 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text22"), 120, 1200, 4680, 315);
    Text22->setMaxLength(250);
    // Captions, hints and kFlags share the index of Check. Swapping two entries in one of the
    // three would store a tick in another flag's column.
    static const char* const beschriftungen[10] = {
        "\"Artikel löschen\" anzeigen",         "\"Artikel nicht einsetzbar\" anzeigen",
        "Optional (Kann übersprungen werden)", "\"nicht einsetzbar\" automatisch setzen",
        "immer als Ziel anzeigen",             "Zielfahrzeug anzeigen",
        "Zielcontainer anzeigen",              "Abholer anzeigen",
        "Containerinhalt prüfen",              "Kombinationeninhalt prüfen"};
    static const char* const hinweise[10] = {
        nullptr,
        nullptr,
        "legt fest dass die Station nur als Option addressiert werden kann",
        "Wird ein Artikel an diese Station addressiert wird dieser als \"nicht einsetzbar\" markiert.",
        "Leg fest dass diese Station immer angezeigt wird",
        "Die Adressierung in ein Fahrzeug ist möglich.",
        nullptr,
        nullptr,
        "Legt fest dass die Inhalte von Containern geprüft werden muss",
        nullptr};
    for (int i = 0; i < 10; ++i) {
        // The boxes stand 420 apart: the first at 1680, the tenth at 1680 + 9 * 420 = 5460, which
        // ends at 5775, just above the caption at 6000. An eleventh would run into it.
        Check[i] = ctl::neu<QCheckBox>(Frame3, QStringLiteral("Check%1").arg(i + 1), 120, 1680 + i * 420, 4680, 315);
        Check[i]->setText(QString::fromUtf8(beschriftungen[i]));
        // A null hint leaves the box without a tooltip; the test also keeps fromUtf8 from making
        // an empty one.
        if (hinweise[i]) Check[i]->setToolTip(QString::fromUtf8(hinweise[i]));
    }
    ctl::beschriftung(Frame3, QStringLiteral("Wartungsvorschrift"), 120, 6000, 4680)
        ->setObjectName(QStringLiteral("Label7_4"));
    Combo2 = ctl::neu<QComboBox>(Frame3, QStringLiteral("Combo2"), 120, 6300, 4680, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    // Outside an edit the station's fields only display. StationEingabeDarstellung enables this
    // frame and Command30_Click disables it again.
    Frame3->setEnabled(false);
    Frame2 = ctl::rahmen(Frame16, QStringLiteral("Frame2"), QStringLiteral("Speichern"), 240, 11100, 4920, 900);
    Command31 = ctl::knopf(Frame2, QStringLiteral("Command31"), QStringLiteral("OK"), 480, 300, 1800);
    Command30 = ctl::knopf(Frame2, QStringLiteral("Command30"), QStringLiteral("Abbrechen"), 2640, 300, 1800);
    // The hidden state of this frame is the window's edit flag, see bearbeitet(). Showing or
    // hiding it elsewhere would change what Form_Activate and Text1_KeyPress do.
    Frame2->hide();
    Frame6 = ctl::rahmen(Frame16, QStringLiteral("Frame6"), QStringLiteral("Arbeitsbereich"), 240, 12120, 4920, 1440);
    ctl::beschriftung(Frame6, QStringLiteral("Niederlassung"), 120, 300, 4680)->setObjectName(QStringLiteral("Label7_2"));
    Combo1 = ctl::neu<QComboBox>(Frame6, QStringLiteral("Combo1"), 120, 660, 4680, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);

    // Flow table
    // As wide as the working window (four fifths of the design width) holds
    // beside the stations; the table scrolls sideways.
    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Materialfluss"), 5640, 120, 9600, 13800);
    vorherTabelle = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("vorherTabelle"), 240, 360, 9120, 12300);
    ctl::beschriftung(Frame1, QStringLiteral("Reihenfolge ändern"), 240, 12900, 2400)
        ->setObjectName(QStringLiteral("Label7_1"));
    Command5 = ctl::knopf(Frame1, QStringLiteral("Command5"), QString(), 2760, 12840, 600);
    Command5->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Command5->setToolTip(QStringLiteral("Einen Platz nach vorne"));
    Command6 = ctl::knopf(Frame1, QStringLiteral("Command6"), QString(), 3480, 12840, 600);
    Command6->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Command6->setToolTip(QStringLiteral("Einen Platz nach hinten"));
    Command5->setEnabled(false);
    Command6->setEnabled(false);

    using M = Materialfluss;
    connect(DateiSchaltzentrale, &QAction::triggered, this, &M::DateiSchaltzentrale_Click);
    connect(DateiBestandserfassung, &QAction::triggered, this, &M::DateiBestandserfassung_Click);
    connect(mnuStationNeu, &QAction::triggered, this, &M::mnuStationNeu_Click);
    connect(StationÄndern, &QAction::triggered, this, &M::StationÄndern_Click);
    connect(StationLöschen, &QAction::triggered, this, &M::StationLöschen_Click);
    connect(StationHinzufügen, &QAction::triggered, this, &M::StationHinzufügen_Click);
    connect(mnuMateriaflusslöschen, &QAction::triggered, this, &M::mnuMateriaflusslöschen_Click);
    connect(MnuFlussentfernen, &QAction::triggered, this, &M::MnuFlussentfernen_Click);
    connect(mnuEinschließen, &QAction::triggered, this, &M::mnuEinschließen_Click);
    connect(List4, &QListWidget::itemClicked, this, &M::List4_Click);
    connect(List4, &QListWidget::itemDoubleClicked, this, &M::List4_Click);
    // textChanged also fires when the program sets or clears the text, so Text1_KeyPress runs
    // while a station is merely being displayed. That is why it asks bearbeitet() first.
    connect(Text1, &QLineEdit::textChanged, this, &M::Text1_KeyPress);
    connect(Command31, &QPushButton::clicked, this, &M::Command31_Click);
    connect(Command30, &QPushButton::clicked, this, &M::Command30_Click);
    connect(vorherTabelle, &platform::controls::Gitter::cellClicked, this, &M::vorherTabelle_Click);
    connect(Command5, &QPushButton::clicked, this, &M::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &M::Command6_Click);
}

long Materialfluss::gewählteStation() const
{
    // A list can keep a current row that is not selected, so both are tested. 0 stands for no
    // station, and the callers stop on it. The id is taken from the entry's own text, where the
    // list filling has put it.
    return List4->currentRow() < 0 || !List4->currentItem()->isSelected() ? 0 : ctl::idAus(List4->currentItem()->text());
}

long Materialfluss::gewählteRegel() const { return Combo2->currentIndex() < 0 ? 0 : ctl::idAus(Combo2->currentText()); }

long Materialfluss::gewählteNiederlassung() const
{
    return Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText());
}

// isHidden() tells whether the frame itself was hidden, whatever the state of its parents.
// isVisible() would also be false while the whole window is not on screen, and an open edit would
// then be taken for closed.
bool Materialfluss::bearbeitet() const { return !Frame2->isHidden(); }

void Materialfluss::Form_Load()
{
    try {
        schema::StationenVorbelegen();
    } catch (const DbFehler&) {
        // Passed over: the window opens on the stations there are.
    }
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
}

void Materialfluss::Form_Activate()
{
    // Activation can happen while an edit is open. Refilling drops the selection in List4, which
    // does the edit no harm, because the save goes by änderungsID_ and not by the list.
    stationenFüllen();
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Niederlassung = True "
                                     "ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // Preselects the user's own branch. This has to come before VorherAktuell at the end, which
    // reads the branch from Combo1.
    const long standort = core::zustand().StandortID;
    for (int i = 0; i < Combo1->count(); ++i)
        if (ctl::idAus(Combo1->itemText(i)) == standort) Combo1->setCurrentIndex(i);
    // An open edit keeps what the user has typed and chosen so far.
    if (!bearbeitet()) {
        Text1->clear();
        Text22->clear();
    }
    // The argument is evaluated before the list is emptied, so the rule chosen so far is found
    // again after the refill.
    regelnFüllen(gewählteRegel());
    VorherAktuell();
}

// An edit left open frees its station with the window.
void Materialfluss::Form_Unload() { bearbeitung_.reset(); }

void Materialfluss::stationenFüllen()
{
    data::ListeFüllen(List4,
                      QStringLiteral("SELECT Bezeichnung, ID FROM Stationen WHERE gelöscht = False ORDER BY Bezeichnung"),
                      QStringLiteral("Bezeichnung"), QStringLiteral("ID"));
    // Leaves no station chosen, so changing and deleting are switched off with it until
    // List4_Click finds a selection again.
    List4->setCurrentRow(-1);
    StationÄndern->setEnabled(false);
    StationLöschen->setEnabled(false);
}

void Materialfluss::regelnFüllen(long auswahl)
{
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT Bezeichnung, ID FROM Wartungsvorschriften WHERE gelöscht = False "
                                     "ORDER BY Bezeichnung"),
                      QStringLiteral("Bezeichnung"), QStringLiteral("ID"));
    // Starts from no choice, so a rule that is 0 or no longer among the live ones leaves the box
    // empty instead of showing some other rule.
    Combo2->setCurrentIndex(-1);
    if (auswahl > 0)
        for (int i = 0; i < Combo2->count(); ++i)
            if (ctl::idAus(Combo2->itemText(i)) == auswahl) Combo2->setCurrentIndex(i);
}

void Materialfluss::stationWählen(long id)
{
    for (int i = 0; i < List4->count(); ++i)
        if (ctl::idAus(List4->item(i)->text()) == id) {
            // Setting the row from the program emits no itemClicked, so the click handler is
            // called by hand; otherwise the boxes and menu entries would still belong to the
            // previous station.
            List4->setCurrentRow(i);
            List4_Click();
            return;
        }
}

// --- stations -----------------------------------------------------------------------

void Materialfluss::List4_Click()
{
    // A click that leaves nothing selected changes neither the boxes nor the menu.
    if (gewählteStation() == 0) return;
    StationAnzeigen();
    StationÄndern->setEnabled(true);
    StationLöschen->setEnabled(true);
}

// Shows the chosen station straight from the table, without a lock. The rule and the place are
// kept in locals, so the rule list is refilled only after the reading has succeeded and the
// recordset is closed.
void Materialfluss::StationAnzeigen()
{
    const long id = gewählteStation();
    long regel = 0;
    int reihenfolge = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Stationen WHERE ID = ?"), {id});
        // The row is gone altogether: boxes and menu stay as they were.
        if (rs.eof()) return;
        Text1->setText(rs.feld(QStringLiteral("Bezeichnung")).alsText());
        Text22->setText(rs.feld(QStringLiteral("Beschreibung")).alsText());
        for (int i = 0; i < 10; ++i) Check[i]->setChecked(rs.feld(QString::fromUtf8(kFlags[i])).alsBool());
        regel = static_cast<long>(rs.feld(QStringLiteral("WartungsvorschriftID")).alsGanzzahl());
        reihenfolge = static_cast<int>(rs.feld(QStringLiteral("Reihenfolge")).alsGanzzahl());
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    regelnFüllen(regel);
    // A station is either outside the flow (place 0) and can be added, or in it and can be taken
    // out, so exactly one of the two entries is on.
    StationHinzufügen->setEnabled(reihenfolge == 0);
    mnuMateriaflusslöschen->setEnabled(reihenfolge != 0);
}

// Common opening of both kinds of edit. Frame2 must be shown before Text1_KeyPress runs, since
// that method enables OK only while bearbeitet() is true; the call is needed because showing the
// frame changes no text and so fires no signal.
void Materialfluss::StationEingabeDarstellung()
{
    menutod();
    Frame2->show();
    for (QLineEdit* t : {Text1, Text22}) {
        t->setStyleSheet(kHellgelb);
        t->setReadOnly(false);
        t->setEnabled(true);
    }
    Frame3->setEnabled(true);
    setzeAbbruchknopf(Command30);
    Text1_KeyPress();
}

void Materialfluss::mnuStationNeu_Click()
{
    StationEingabeDarstellung();
    Frame2->setProperty("Tag", kNeu);
    // A new station has no row yet, hence no id, no lock and no bearbeitung_. The id comes from
    // the INSERT.
    änderungsID_ = 0;
    Text1->clear();
    Text22->clear();
    Check[2]->setChecked(false);
    Text1->setFocus();
}

void Materialfluss::StationÄndern_Click()
{
    const long id = gewählteStation();
    if (id == 0) return;
    // The change begins with the station's lock and the station as stored,
    // whatever the last save or activation left in the boxes.
    bearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Stationen"), QStringLiteral("ID"), id, {}, kStationFehlt},
        stationsspalten(),
        QStringLiteral("Die Station wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    // On failure the edit is discarded before anything on the screen has changed, so the window
    // simply stays in display state.
    if (!bearbeitung_->beginnen()) {
        bearbeitung_.reset();
        return;
    }
    StationAnzeigen();
    StationEingabeDarstellung();
    Frame2->setProperty("Tag", kÄndern);
    änderungsID_ = id;
    // Comes after StationAnzeigen on purpose: the values read together with the lock replace those
    // of the earlier, unlocked reading, and gezeigt_ is taken from them.
    gelesenZeigen();
    Text1->setFocus();
    data::TextMarkieren(Text1);
}

// Needs a bearbeitung_ whose beginnen() has succeeded. It is used when an edit opens and again
// when a save was refused because the station had changed; in the second case it overwrites what
// was typed.
void Materialfluss::gelesenZeigen()
{
    const data::Satzbearbeitung& b = *bearbeitung_;
    Text1->setText(b.gelesen(QStringLiteral("Bezeichnung")).alsText());
    Text22->setText(b.gelesen(QStringLiteral("Beschreibung")).alsText());
    for (int i = 0; i < 10; ++i) Check[i]->setChecked(b.gelesen(QString::fromUtf8(kFlags[i])).alsBool());
    regelnFüllen(static_cast<long>(b.gelesen(QStringLiteral("WartungsvorschriftID")).alsGanzzahl()));
    // The baseline is taken from the filled boxes, not from the record, so whatever the boxes
    // alter is no change by the user. Example: the station holds rule 12, which has since been
    // deleted. The list cannot show it, the input is 0 both here and at the save, and the stored
    // 12 is not overwritten.
    gezeigt_ = gezeigteTexte(stationseingaben(*this));
}

// OK can be pressed, and reacts to the Enter key as default button, only in an open edit with a
// name. An empty name therefore cannot be stored.
void Materialfluss::Text1_KeyPress()
{
    const bool an = bearbeitet() && !Text1->text().isEmpty();
    Command31->setEnabled(an);
    setzeStandardknopf(an ? Command31 : nullptr);
}

// Saves in three stages: collect the inputs, write within one transaction, then report. The
// outcome is carried out of the try block in doppelt, weg and ausgang, so that the messages appear
// after the transaction has ended and no write lock is held while the user reads them.
void Materialfluss::Command31_Click()
{
    const bool neu = Frame2->property("Tag").toString() == kNeu;
    if (Text22->text().isEmpty()) Text22->setText(QStringLiteral(" "));
    const QList<Feldeingabe> eingaben = stationseingaben(*this);
    // A change needs its station and a running record edit; without them there is nothing the
    // write could be checked against.
    if (!neu && (änderungsID_ == 0 || !bearbeitung_ || !bearbeitung_->läuft())) return;
    long id = änderungsID_;
    bool weg = false;
    bool doppelt = false;
    data::Schreibausgang ausgang = data::Schreibausgang::geschrieben;
    try {
        Transaktion t(db());
        if (neu) {
            // The name is tested under the write lock, so that two
            // workstations never store one name twice.
            doppelt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Stationen WHERE gelöscht = False AND Bezeichnung = ?"),
                                      {Text1->text()})
                          .alsGanzzahl() > 0;
            if (doppelt) throw Doppelt{};
            db().ausführen(QStringLiteral("INSERT INTO Stationen (Bezeichnung, Beschreibung, Artikellöschen, "
                                          "nichteinsetzbaranzeigen, optional, nichteinsetzbarautomatisch, immer, "
                                          "Fahrzeuganzeigen, Zielcontaineranzeigen, Abholeranzeigen, Containerprüfen, "
                                          "Kombinationenprüfen, WartungsvorschriftID, Reihenfolge, gelöscht, gesperrt) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, False, '0')"),
                           data::werteAus(alleFelder(eingaben)));
            // Read inside the transaction, right after the INSERT, before another insert can
            // replace it. stationWählen needs it to select the new entry.
            id = static_cast<long>(db().letzteId());
        } else {
            // Only what was changed here, into the live station the edit
            // began with: one that another workstation deleted meanwhile is
            // not brought back by the save.
            ausgang = änderungSchreiben(*bearbeitung_, eingaben, gezeigt_);
        }
        // Without this call the transaction rolls back when t goes out of scope, which is the
        // wanted end for a refused change.
        if (ausgang == data::Schreibausgang::geschrieben) t.bestätigen();
    } catch (const Doppelt&) {
        // Rolled back, nothing written: told below.
    } catch (const DbFehler& f) {
        // This one error number means the station is no longer there and gets its own message
        // below. Any other database error is shown, and the edit keeps its lock and its text.
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) {
            fehlerZeigen(f);
            return;  // the edit stays open with what was typed
        }
        weg = true;
    }
    if (doppelt) {
        dialogs::meldung(QStringLiteral("Es gibt bereits eine Station mit diesem Namen!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text1->setFocus();
        return;
    }
    if (weg) {
        dialogs::meldung(kStationFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        // Closes the edit first, which releases the lock, then refills list and table so that the
        // vanished station disappears from both.
        Command30_Click();
        stationenFüllen();
        VorherAktuell();
        return;
    }
    if (ausgang != data::Schreibausgang::geschrieben) {
        nichtGespeichert(ausgang);
        return;
    }
    // The order matters: the list is refilled, then the saved station selected, which also loads
    // its values and its menu state. Command30_Click comes last, because it ends the edit and
    // empties the two text boxes that the selection has just filled.
    menuwach();
    stationenFüllen();
    stationWählen(id);
    Command30_Click();
}

// Called after a change that was not written, with bearbeitung_ still set. A station locked
// elsewhere leaves the input alone, so that OK can be tried again; one changed elsewhere is loaded
// anew and the user starts from the current values.
void Materialfluss::nichtGespeichert(data::Schreibausgang ausgang)
{
    // Nothing stored (the transaction has gone back).
    if (ausgang == data::Schreibausgang::gesperrt) {
        // The lock test names the other workstation; the edit stays open.
        try {
            (void)core::GetSperrinhaber(QStringLiteral("Stationen"), QStringLiteral("ID"), Wert(static_cast<std::int32_t>(änderungsID_)));
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
        }
        return;
    }
    dialogs::meldung(bearbeitung_->art().geändert, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // Read anew under the station's lock; gone or held elsewhere by now: the edit closes.
    if (!bearbeitung_->beginnen()) {
        Command30_Click();
        stationenFüllen();
        VorherAktuell();
        return;
    }
    // Also renews gezeigt_; with the old baseline the next save would compare against values that
    // are out of date.
    gelesenZeigen();
}

// Ends either kind of edit, both for Abbrechen and after a save. For a new station bearbeitung_ is
// empty and the reset does nothing.
void Materialfluss::Command30_Click()
{
    // The change ends: the station is free again.
    bearbeitung_.reset();
    for (QLineEdit* t : {Text1, Text22}) {
        t->setStyleSheet(kWeiß);
        t->setReadOnly(true);
        t->clear();
    }
    Frame3->setEnabled(false);
    // Takes the Escape key away only if it still belongs to this edit, so a cancel button set by
    // someone else survives.
    if (abbruchknopf() == Command30) setzeAbbruchknopf(nullptr);
    setzeStandardknopf(nullptr);
    Command31->setEnabled(false);
    // From here on bearbeitet() is false. The texts were cleared before, while the frame was still
    // shown, and an empty Text1 keeps OK off in that moment too.
    Frame2->hide();
    änderungsID_ = 0;
    menuwach();
}

// Marks the station as deleted instead of removing its row, but really deletes its links, in every
// branch.
void Materialfluss::StationLöschen_Click()
{
    const long id = gewählteStation();
    if (id == 0) return;
    // The ids 1 to 3 are refused; 4 is the first that can be deleted.
    if (id < 4) {
        dialogs::meldung(QStringLiteral("Diese Station darf nicht gelöscht werden!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Station wirklich löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    bool weg = false;
    try {
        // The station, its links and the closing of its gap in the flow go
        // together. A station that another workstation deleted meanwhile has
        // had its gap closed there: nothing moves a second time.
        Transaktion t(db());
        // The condition on gelöscht makes the row count the test: 1 means this workstation deleted
        // the station, anything else means it was already gone, and then the transaction ends
        // without bestätigen.
        weg = db().ausführen(QStringLiteral("UPDATE Stationen SET gelöscht = True WHERE ID = ? AND gelöscht = False"), {id})
              != 1;
        if (!weg) {
            const long r = static_cast<long>(
                db().einzelwert(QStringLiteral("SELECT Reihenfolge FROM Stationen WHERE ID = ?"), {id}).alsGanzzahl());
            db().ausführen(QStringLiteral("DELETE FROM ArtikelgruppenStationen WHERE StationID = ?"), {id});
            // Deleting place 2 of 1, 2, 3, 4 moves 3 to 2 and 4 to 3. A station outside the flow
            // has place 0, and without this test every placed station would move down by one, the
            // first of them to 0 and so out of the flow.
            if (r > 0)
                db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = Reihenfolge - 1 WHERE Reihenfolge > ?"),
                               {r});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (weg)
        dialogs::meldung(QStringLiteral("Die Station ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
    stationenFüllen();
    VorherAktuell();
}

// Keeps the user on the station being edited: no menu command and no other list entry can be
// chosen until menuwach. The single menu entries keep their own enabled state, which then applies
// again.
void Materialfluss::menutod()
{
    for (QMenu* m : {Datei, mnuStation, MnuMaterialfluss}) {
        m->menuAction()->setEnabled(false);
        m->setEnabled(false);
    }
    List4->setEnabled(false);
}

void Materialfluss::menuwach()
{
    for (QMenu* m : {Datei, mnuStation, MnuMaterialfluss}) {
        m->menuAction()->setEnabled(true);
        m->setEnabled(true);
    }
    List4->setEnabled(true);
}

void Materialfluss::DateiBestandserfassung_Click()
{
    // After entladen() no member of this window is used any more; the next window is looked up by
    // name.
    entladen();
    if (ctl::Fenster* f = ctl::fenster(QStringLiteral("Bestandserfassung"))) zeigen(f);
}

void Materialfluss::DateiSchaltzentrale_Click()
{
    entladen();
    // Bestandserfassung is closed along with this window if it is loaded; asking first avoids
    // fetching it just to unload it.
    if (ctl::istGeladen(QStringLiteral("Bestandserfassung")))
        if (ctl::Fenster* f = ctl::fenster(QStringLiteral("Bestandserfassung"))) f->entladen();
    if (ctl::Fenster* f = ctl::fenster(QStringLiteral("Schaltzentrale"))) zeigen(f);
}

// --- flow table ---------------------------------------------------------------------

void Materialfluss::VorherAktuell()
{
    // Rebuilds the whole table from the database. Columns 0 to 2 hold branch id, group id and
    // group name, followed by two columns per station: its id where a link exists, and the visible
    // mark. Row 0 is the heading, row 1 stands for a whole column, and the groups begin at row 2.
    ctl::Gitter* g = vorherTabelle;
    const long b = gewählteNiederlassung();
    g->hide();
    g->setzeFesteSpalten(0);
    g->setzeFesteZeilen(1);
    g->setzeZeilen(2);
    // Emptied together with the table, since kopfIndex translates columns through it. A stale
    // entry would let a click act on a station that no longer stands there.
    kopf_.clear();
    QHash<long, QString> marke;   // the mark of an included link, by station
    QList<QPair<long, QString>> gruppen;
    QHash<QPair<long, long>, bool> verbindungen;  // (group, station) -> included
    try {
        // The stations of the flow head the table, in the order of their places.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, Reihenfolge, Bezeichnung, optional FROM Stationen "
                                                     "WHERE gelöscht = False AND Reihenfolge > 0 "
                                                     "ORDER BY Reihenfolge, ID"));
        QStringList namen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long id = static_cast<long>(rs.feld(0).alsGanzzahl());
            kopf_.append({id, static_cast<int>(rs.feld(1).alsGanzzahl())});
            namen << rs.feld(2).alsText();
            marke.insert(id, rs.feld(3).alsBool() ? QStringLiteral("Optional") : QStringLiteral("X"));
        }
        // Three columns in front and two per station: with three stations 9 columns, 0 to 8, and
        // the marks in 4, 6 and 8.
        g->setzeSpalten(2 * int(kopf_.size()) + 3);
        // Row 1 and the id columns shrink to a size of 1: practically invisible, yet still there
        // for the handlers. einschließen, for instance, reads the group id from column 1.
        g->setzeZeilenhöhe(1, 1);
        g->setzeSpaltenbreite(0, 1);
        g->setzeSpaltenbreite(1, 1);
        g->setzeSpaltenbreite(2, 2000);
        g->setzeText(0, 2, QStringLiteral("Artikelgruppe"));
        for (int k = 0; k < kopf_.size(); ++k) {
            const int c = markspalte(k);
            g->setzeSpaltenbreite(c - 1, 1);
            g->setzeText(0, c - 1, QString::number(kopf_[k].reihenfolge));
            g->setzeText(0, c, namen[k]);
            // The station's name fits its heading, measured in the heading's
            // own font, with the cell's margins, the grid line and the room
            // the painter gives a glyph's overhang.
            const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
            const int text = QFontMetrics(g->zellenoption(0, c).font).horizontalAdvance(namen[k]);
            g->setzeSpaltenbreite(c, ctl::pixelZuTwipsX(text + rand + 4));
            g->setzeFesteAusrichtung(c, 4);
            g->setzeSpaltenausrichtung(c, 4);
        }

        for (auto gr = db().öffneRecordset(QStringLiteral("SELECT ArtikelgruppenID, Artikelgruppe FROM Artikelgruppen "
                                                          "WHERE gelöscht = False ORDER BY Artikelgruppe"));
             !gr.eof(); gr.nächsterDatensatz())
            gruppen.append({static_cast<long>(gr.feld(0).alsGanzzahl()), gr.feld(1).alsText()});
        // Each cell shows the link of its own group, branch and station; a
        // second link of the same three counts with the first.
        for (auto v = db().öffneRecordset(QStringLiteral("SELECT ArtikelgruppenID, StationID, gelöscht "
                                                         "FROM ArtikelgruppenStationen WHERE AdressenID = ?"),
                                          {b});
             !v.eof(); v.nächsterDatensatz()) {
            const QPair<long, long> schlüssel{static_cast<long>(v.feld(0).alsGanzzahl()),
                                              static_cast<long>(v.feld(1).alsGanzzahl())};
            // The pair counts as included as soon as one of its rows is not deleted: a deleted and
            // a live row for group 5 and station 7 give true in either order. If all are deleted
            // the key still exists with false, which the rows below tell apart from no link at
            // all.
            verbindungen[schlüssel] = verbindungen.value(schlüssel, false) || !v.feld(2).alsBool();
        }
    } catch (const DbFehler& f) {
        // No return here: the grid was hidden at the start and has to be shown again further down,
        // with whatever could be read.
        fehlerZeigen(f);
    }
    for (const auto& [id, name] : gruppen) {
        QStringList zellen{QString::number(b), QString::number(id), name};
        for (const Kopfstation& s : kopf_) {
            const auto v = verbindungen.constFind({id, s.id});
            // A link that exists but is excluded shows the station id in the narrow column and no
            // mark; without a link both cells stay empty.
            zellen << (v == verbindungen.constEnd() ? QString() : QString::number(s.id));
            zellen << (v != verbindungen.constEnd() && v.value() ? marke.value(s.id) : QString());
        }
        // The cells are passed as one line separated by tabs, so their number and order must match
        // the columns set up above.
        g->zeileHinzufügen(zellen.join(QLatin1Char('\t')));
    }
    // Returns to the rows in view at the last click. The upper test is needed because there may be
    // fewer groups now than there were then.
    if (ersteZeile_ > 0 && ersteZeile_ < g->zeilen()) g->setzeObersteZeile(ersteZeile_);
    g->show();
    Command5->setEnabled(false);
    Command6->setEnabled(false);
}

// Reverse of markspalte: column 4 gives 0, column 8 gives 2. Odd columns hold ids, those below 4
// belong to the group, and columns beyond the last station have no entry in kopf_; all of these
// give -1.
int Materialfluss::kopfIndex(int spalte) const
{
    if (spalte < 4 || spalte % 2 != 0) return -1;
    const int k = (spalte - 4) / 2;
    return k < kopf_.size() ? k : -1;
}

void Materialfluss::vorherTabelle_Click()
{
    const ctl::Gitter* g = vorherTabelle;
    const int c = g->spalte();
    const int zeile = g->zeile();
    const int n = int(kopf_.size());
    const bool markzelle = kopfIndex(c) >= 0;
    Command6->setEnabled(markzelle && c > 4 && c < 2 * n - 1);
    Command5->setEnabled(markzelle && c > 6);
    // In row 1 the commands apply to all groups of the station, so both are offered without
    // looking at a mark; in a group's row the text of the cell decides.
    const bool spalteGanz = markzelle && zeile == 1;
    const bool zelle = markzelle && zeile >= 2;
    MnuFlussentfernen->setEnabled(spalteGanz || (zelle && g->text(zeile, c) == QStringLiteral("X")));
    mnuEinschließen->setEnabled(spalteGanz || (zelle && g->text(zeile, c).isEmpty()));
    mnuMateriaflusslöschen->setEnabled(true);
    // Remembered for the next VorherAktuell, which would otherwise jump back to the top.
    ersteZeile_ = g->obersteZeile();
}

// Sets or clears the deleted mark on links of the station in the branch chosen in Combo1, for one
// group or, from row 1, for all. The link rows themselves remain, so an exclusion can be taken
// back. The target is the grid's current cell, read before the table is redrawn.
void Materialfluss::einschließen(bool ausnehmen)
{
    const ctl::Gitter* g = vorherTabelle;
    const int k = kopfIndex(g->spalte());
    const int zeile = g->zeile();
    if (k < 0 || zeile < 1) return;
    const long station = kopf_[k].id;
    QString sql = QStringLiteral("UPDATE ArtikelgruppenStationen SET gelöscht = ? WHERE StationID = ? AND AdressenID = ?");
    QList<Wert> werte{ausnehmen, station, gewählteNiederlassung()};
    // 0 stands for the whole column; the SQL then gets no group condition and the test of the
    // group's name is skipped.
    const long gruppe = zeile >= 2 ? g->text(zeile, 1).toLong() : 0;
    if (zeile >= 2) {
        sql += QStringLiteral(" AND ArtikelgruppenID = ?");
        werte << Wert(gruppe);
    }
    // The station and the group as the table heads them: still there under
    // that name (a deleted one's row may have gone to a new one).
    QString fehlt;
    try {
        Transaktion t(db());
        // Compares id and name with what the heading shows. If either the station or the group
        // fails its test, the update is not run and the transaction ends unconfirmed.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Stationen WHERE ID = ? AND gelöscht = False "
                                           "AND Reihenfolge > 0 AND Bezeichnung = ?"),
                            {station, g->text(0, markspalte(k))})
                .alsGanzzahl() != 1)
            fehlt = QStringLiteral("Die Station ist nicht mehr vorhanden.");
        else if (gruppe != 0 &&
                 db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelgruppen WHERE ArtikelgruppenID = ? "
                                                "AND gelöscht = False AND Artikelgruppe = ?"),
                                 {gruppe, g->text(zeile, 2)})
                         .alsGanzzahl() != 1)
            fehlt = QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden.");
        if (fehlt.isEmpty()) {
            db().ausführen(sql, werte);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    if (!fehlt.isEmpty()) dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // Redraws after success and failure alike, so the table shows what is stored now. The cell's
    // meaning may have changed, hence both commands are off until the next click.
    VorherAktuell();
    MnuFlussentfernen->setEnabled(false);
    mnuEinschließen->setEnabled(false);
}

void Materialfluss::MnuFlussentfernen_Click() { einschließen(true); }

void Materialfluss::mnuEinschließen_Click() { einschließen(false); }

// Puts the station chosen in the list at the end of the flow and creates its links to the groups.
// Existing links are left as they are, which keeps the step from creating duplicates.
void Materialfluss::StationHinzufügen_Click()
{
    const long id = gewählteStation();
    if (id == 0) return;
    try {
        // Tested before the transaction begins, so the message holds no lock.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelgruppen")).alsGanzzahl() == 0) {
            dialogs::meldung(QStringLiteral("Sie müssen zuerst mindestens eine Artikelgruppe erstellen!"),
                             dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            return;
        }
        // The highest place is read and the next one written under one write
        // lock, so two workstations never give two stations the same place.
        Transaktion t(db());
        // Nz turns the Null of an empty result into 0. With no station placed yet the maximum is 0
        // and the new one gets place 1; after a highest place of 4 it gets 5.
        const long m =
            static_cast<long>(db().einzelwert(QStringLiteral("SELECT Nz(Max(Reihenfolge), 0) FROM Stationen")).alsGanzzahl());
        db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = ? WHERE ID = ?"), {m + 1, id});
        // Every group, deleted ones included, gets the link it is missing in the own branch.
        db().ausführen(QStringLiteral("INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, "
                                      "gelöscht, gesperrt) "
                                      "SELECT ArtikelgruppenID, ?, ?, False, '0' FROM Artikelgruppen WHERE NOT EXISTS "
                                      "(SELECT * FROM ArtikelgruppenStationen AS v WHERE v.ArtikelgruppenID = "
                                      "Artikelgruppen.ArtikelgruppenID AND v.AdressenID = ? AND v.StationID = ?)"),
                       {core::zustand().StandortID, id, core::zustand().StandortID, id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    VorherAktuell();
    StationHinzufügen->setEnabled(false);
    mnuMateriaflusslöschen->setEnabled(true);
}

// Takes the chosen station out of the flow without deleting it. Unlike the excluding of a group,
// this removes the links of the own branch for good: if the station is added again, its groups
// start out included there, whatever was excluded before.
void Materialfluss::mnuMateriaflusslöschen_Click()
{
    const long id = gewählteStation();
    if (id == 0) return;
    try {
        Transaktion t(db());
        db().ausführen(QStringLiteral("DELETE FROM ArtikelgruppenStationen WHERE StationID = ? AND AdressenID = ?"),
                       {id, core::zustand().StandortID});
        // Place 0 is what removes the station from the table's heading and makes StationAnzeigen
        // offer adding it again.
        db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = 0 WHERE ID = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    VorherAktuell();
    mnuMateriaflusslöschen->setEnabled(false);
    StationHinzufügen->setEnabled(true);
}

// Swaps the station in the grid's current column with its neighbour, -1 for left and +1 for right.
// The stations come from kopf_, that is, with the places they had when the table was drawn.
void Materialfluss::verschieben(int richtung)
{
    const int k = kopfIndex(vorherTabelle->spalte());
    const int nachbar = k + richtung;
    // k is tested on its own: without a station column it is -1, and with +1 the neighbour would
    // be 0, a valid index. At either end of the flow there is no neighbour and nothing happens.
    if (k < 0 || nachbar < 0 || nachbar >= kopf_.size()) return;
    const Kopfstation s = kopf_[k];
    const Kopfstation p = kopf_[nachbar];
    try {
        // Each update carries the place it expects, so a move that another
        // workstation has overtaken swaps no wrong stations; both or neither are stored.
        Transaktion t(db());
        // Moving the station at place 3 to the left: it goes from 3 to 2, then the neighbour,
        // expected at 3 - 1 = 2, goes to 3. Each update names its station by id, so the first
        // one's new place does not make the second one hit it as well.
        db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = Reihenfolge + ? WHERE ID = ? AND Reihenfolge = ?"),
                       {richtung, s.id, s.reihenfolge});
        db().ausführen(QStringLiteral("UPDATE Stationen SET Reihenfolge = Reihenfolge - ? WHERE ID = ? AND Reihenfolge = ?"),
                       {richtung, p.id, s.reihenfolge + richtung});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    VorherAktuell();
    MnuFlussentfernen->setEnabled(false);
}

void Materialfluss::Command5_Click() { verschieben(-1); }

void Materialfluss::Command6_Click() { verschieben(+1); }

} // namespace stock
