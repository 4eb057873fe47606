/*
 * Keeps the window in which storage places are named, renamed, removed and searched for their
 * content. Two filters decide what the contents table shows: the selected list entry and the
 * article whose id and kind stand in two labels. A change of place or article id ends in
 * Grid1Aktuell, which reads the live ArtkelLager rows again. From the table the user reaches an
 * edit box laid over a cell or a frame with the distribution of the article. Code that locks the
 * menus with menutod has to reach menuwach on each way out, and places are written in a
 * transaction against the id and name the user saw.
 */
#include "stock/lagerorte/lager.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/bestand.h"
#include "data/charge.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "schema/fibu.h"
#include "stock/intern.h"
#include "stock/lagerorte/intern.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;
using namespace lager;

// Shared by all instances and kept between openings of the window. 0 means that nobody is known
// yet; Form_Activate fills it, and ortSpeichern stores it as GeäandertPerson.
long Lager::BearbeiterID = 0;
// Tells ortSpeichern what the open name frame is for: 0 adds a place, any other value renames the
// one in umbenannterOrt_. The menu handlers set it before they show the frame.
int Lager::Umbenennen = 0;

namespace {

const QString kBestandsfenster = QStringLiteral("Bestandserfassung");
const QString kMaterialdaten = QStringLiteral("Materialdaten");
const QString kFrage = QStringLiteral("Sicherheitsabfrage");
// Compared with the trimmed name, counted in QString units: 50 pass, 51 are refused.
constexpr int kNameLänge = 50;

// The id travels inside the entry's text, behind 160 blanks, and gewählterOrt takes both apart
// again. "unbekannt" with -1 gives 9 + 160 + 2 = 171 characters.
QString festerEintrag(const QString& text, long id) { return text + QString(160, QLatin1Char(' ')) + QString::number(id); }

// The yearly connection closes when the reading ends, also on a failure.
struct FibuSchließen {
    ~FibuSchließen() { core::zustand().FibuDatenbank.schließen(); }
};

// The yearly file could not be opened; its opening has said so.
struct OhneJahresdatei {};

} // namespace

// Builds the controls at their design positions, then connects them; no data is read here.
// Form_Load lays out the tables and scales everything, and Form_Activate fills the list.
Lager::Lager() : Fenster(QStringLiteral("Lager"))
{
    setWindowTitle(QStringLiteral("Lagerverwaltung"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiBestandserfassung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("&Bestandserfassung"));
    Lagerorte = ctl::hauptmenü(Menüleiste, QStringLiteral("Lagerorte"), QStringLiteral("&Lagerorte"));
    LagerorteNeu = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteNeu"), QStringLiteral("&Neu"));
    LagerorteÄndern = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteÄndern"), QStringLiteral("&Ändern"));
    LagerorteLöschen = ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteLöschen"), QStringLiteral("&Entfernen"));
    LagerorteBarcodetabelle =
        ctl::menüeintrag(Lagerorte, QStringLiteral("LagerorteBarcodetabelle"), QStringLiteral("in &Barcodetabelle"));
    // Both entries need a place that has a row of its own, so they stay off until List1_Click
    // finds one selected.
    LagerorteÄndern->setEnabled(false);
    LagerorteLöschen->setEnabled(false);

    auto* fläche = ctl::fläche(this, Menüleiste);
    Label1 = ctl::neu<QLabel>(fläche, QStringLiteral("Label1"), 120, 120, 2400, 375);
    Label1->setText(QStringLiteral("Kombiartikel"));
    Label2 = ctl::neu<QLabel>(fläche, QStringLiteral("Label2"), 2640, 120, 9000, 375);

    // The frame is hidden, yet its two labels hold the window's article: Label3 the id, Label4 the
    // kind. artikel() and art() read them, and a change of their text drives the refill.
    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Frame1"), 14400, 600, 1560, 1080);
    ctl::beschriftung(Frame1, QStringLiteral("Artid"), 120, 300, 600)->setObjectName(QStringLiteral("Label5"));
    ctl::beschriftung(Frame1, QStringLiteral("HerkID"), 120, 660, 600)->setObjectName(QStringLiteral("Label6"));
    Label3 = ctl::neu<ctl::Beschriftung>(Frame1, QStringLiteral("Label3"), 780, 300, 660, 255);
    Label4 = ctl::neu<ctl::Beschriftung>(Frame1, QStringLiteral("Label4"), 780, 660, 660, 255);
    Frame1->hide();

    Frame5 = ctl::rahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Lagerorte"), 120, 600, 4200, 7200);
    List1 = ctl::neu<QListWidget>(Frame5, QStringLiteral("List1"), 120, 300, 3960, 5700);
    ctl::fürVersteckteIdsEinrichten(List1);
    Command3 = ctl::knopf(Frame5, QStringLiteral("Command3"), QStringLiteral("Alle Artikel anzeigen"), 120, 6120, 3960);
    Command4 = ctl::knopf(Frame5, QStringLiteral("Command4"), QStringLiteral("Alle Lagerorte anzeigen"), 120, 6600, 3960);

    Grid1 = ctl::neu<ctl::Gitter>(fläche, QStringLiteral("Grid1"), 4440, 600, 9840, 6600);
    // The size is only a start value, since überZelle lays the box over a cell. The parent must
    // stay one that also contains Grid1, because the cell's position is mapped into it.
    Text1 = ctl::neu<QLineEdit>(fläche, QStringLiteral("Text1"), 0, 0, 1000, 285);
    Text1->setAlignment(Qt::AlignRight);
    Text1->hide();
    Command1 = ctl::knopf(fläche, QStringLiteral("Command1"), QStringLiteral("Lagerort zuweisen"), 4440, 7380, 2400);
    Command10 = ctl::knopf(fläche, QStringLiteral("Command10"), QStringLiteral("Zuweisung aufheben"), 7020, 7380, 2400);

    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QString(), 0, 0, 6600, 5400);
    Grid2 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid2"), 120, 300, 6360, 4200);
    Text3 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 0, 0, 800, 285);
    Text3->hide();
    Command7 = ctl::knopf(Frame2, QStringLiteral("Command7"), QStringLiteral("OK"), 1680, 4740, 1560);
    Command6 = ctl::knopf(Frame2, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 3360, 4740, 1560);
    Frame2->hide();

    Frame3 = ctl::rahmen(fläche, QStringLiteral("Frame3"), QString(), 0, 0, 8520, 5400);
    Grid3 = ctl::neu<ctl::Gitter>(Frame3, QStringLiteral("Grid3"), 120, 300, 8280, 4200);
    Text4 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text4"), 0, 0, 800, 285);
    Text4->hide();
    Command8 = ctl::knopf(Frame3, QStringLiteral("Command8"), QStringLiteral("OK"), 2640, 4740, 1560);
    Command9 = ctl::knopf(Frame3, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 4320, 4740, 1560);
    Frame3->hide();

    Frame4 = ctl::rahmen(fläche, QStringLiteral("Frame4"), QString(), 0, 0, 4800, 1920);
    Label18 = ctl::neu<QLabel>(Frame4, QStringLiteral("Label18"), 240, 300, 4320, 315);
    Text2 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text2"), 240, 720, 4320, 315);
    Command5 = ctl::knopf(Frame4, QStringLiteral("Command5"), QStringLiteral("OK"), 1080, 1260, 1560);
    Command2 = ctl::knopf(Frame4, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2760, 1260, 1560);
    Frame4->hide();

    rahmenEinrichten(Frame2);
    rahmenEinrichten(Frame3);
    // The menus, the list and the article stay usable while a name or a
    // capacity is asked for.
    rahmenEinrichten(Frame4, ctl::Rahmenart::frei);

    using L = Lager;
    connect(DateiSchaltzentrale, &QAction::triggered, this, &L::DateiSchaltzentrale_Click);
    connect(DateiBestandserfassung, &QAction::triggered, this, &L::DateiBestandserfassung_Click);
    connect(LagerorteNeu, &QAction::triggered, this, &L::LagerorteNeu_Click);
    connect(LagerorteÄndern, &QAction::triggered, this, &L::LagerorteÄndern_Click);
    connect(LagerorteLöschen, &QAction::triggered, this, &L::LagerorteLöschen_Click);
    connect(LagerorteBarcodetabelle, &QAction::triggered, this, &L::LagerorteBarcodetabelle_Click);
    // The selection signal also fires for the keyboard and for changes made by code. That is why
    // List1aktuell and Command4_Click block the list's signals while they clear it.
    connect(List1, &QListWidget::itemSelectionChanged, this, &L::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &L::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &L::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &L::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &L::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &L::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &L::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &L::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &L::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &L::Command10_Click);
    connect(Grid1, &ctl::Gitter::cellClicked, this, &L::Grid1_Click);
    connect(Grid2, &ctl::Gitter::cellClicked, this, &L::Grid2_Click);
    connect(Grid3, &ctl::Gitter::cellClicked, this, &L::Grid3_Click);
    // Only the id label leads to a refill of the table; the kind label changes a caption. Whoever
    // sets an article therefore sets the kind first and the id after it.
    connect(Label3, &ctl::Beschriftung::textGeaendert, this, &L::Label3_Change);
    connect(Label4, &ctl::Beschriftung::textGeaendert, this, &L::Label4_Change);
    // These boxes get their keys through eventFilter, which sees them before the line edit does.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    Text3->installEventFilter(this);
}

// The id is read from the label's text at each call, so there is no second copy to keep in step. A
// result above 0 counts as a chosen article.
long Lager::artikel() const { return std::lround(data::GetZahlwert(Label3->text())); }
// Kinds used here are 1 for an article, 2 for a combination and 22 for a sale article, whose rows
// are told apart by size.
int Lager::art() const { return static_cast<int>(std::lround(data::GetZahlwert(Label4->text()))); }

// The return value, not the id, tells whether a place is chosen, for -1 and 0 are valid places. On
// false neither ort nor name is touched, so callers preset them. name may be null.
bool Lager::gewählterOrt(long& ort, QString* name) const
{
    // The entry the list marks when it takes the focus is no choice: only a
    // selected entry is. Its id and its name come from that one entry.
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    if (gewählt.isEmpty()) return false;
    ort = ctl::idAus(gewählt.first()->text());
    if (name) *name = ctl::textAus(gewählt.first()->text());
    return true;
}

// --- loading, activation, closing ----------------------------------------------------

void Lager::Form_Load()
{
    auto spalte = [](ctl::Gitter* g, int s, const QString& kopf, double breite, int ausrichtung) {
        g->setzeText(0, s, kopf);
        g->setzeSpaltenbreite(s, breite);
        g->setzeFesteAusrichtung(s, ausrichtung);
        g->setzeSpaltenausrichtung(s, ausrichtung);
    };
    // Columns 0, 5 and 6 are one unit wide and carry the row's id, article id and kind, which
    // text1Zeigen reads back. The order has to match the lines built in Grid1Aktuell.
    Grid1->listenEinrichten(7);
    Grid1->setzeSpaltenbreite(0, 1);
    spalte(Grid1, 1, QStringLiteral("Lagerort"), 3000, 1);
    spalte(Grid1, 2, QStringLiteral("Artikel"), 3650, 1);
    spalte(Grid1, 3, QStringLiteral("Kapazität"), 1000, 7);
    spalte(Grid1, 4, QStringLiteral("Inhalt"), 1000, 7);
    Grid1->setzeSpaltenbreite(5, 1);
    Grid1->setzeSpaltenbreite(6, 1);
    // Column 0 carries the place id and column 3 the amount as it was loaded, beside the visible
    // amount in column 2.
    Grid2->listenEinrichten(4);
    Grid2->setzeSpaltenbreite(0, 1);
    spalte(Grid2, 1, QStringLiteral("Lagerort"), 4900, 1);
    spalte(Grid2, 2, QStringLiteral("Anzahl"), 800, 1);
    Grid2->setzeSpaltenbreite(3, 1);
    // Same idea as Grid2 with the three sizes in between: the place id is in column 0 and the
    // loaded amount in column 6.
    Grid3->listenEinrichten(7);
    Grid3->setzeSpaltenbreite(0, 1);
    spalte(Grid3, 1, QStringLiteral("Lagerort"), 4000, 1);
    spalte(Grid3, 2, QStringLiteral("Anzahl"), 800, 1);
    spalte(Grid3, 3, QStringLiteral("Länge"), 800, 7);
    spalte(Grid3, 4, QStringLiteral("Breite"), 800, 7);
    spalte(Grid3, 5, QStringLiteral("Höhe"), 800, 7);
    Grid3->setzeText(0, 6, QStringLiteral("Anzahl alt"));
    Grid3->setzeSpaltenbreite(6, 1);

    const ctl::Bildschirm b = ctl::bildschirm();
    // Vertically the controls scale with the screen, as in every other
    // window: the window's designed height over the design screen's would
    // shrink them and their fonts to about half, in the top half of the window.
    const ctl::Faktoren f{b.breiteTwips() / 19200.0, b.höheTwips() / 15360.0};
    // Four fifths of the screen, 15360 of 19200, unless the stock window is loaded: then its width
    // is taken so that the two line up.
    double breite = b.breiteTwips() * 4 / 5;
    if (ctl::istGeladen(kBestandsfenster))
        if (ctl::Fenster* bestand = ctl::fenster(kBestandsfenster)) breite = ctl::fenstergeometrie(bestand).width();
    // The window takes the lower part of the screen. With a height of 15360 the usable 14910 split
    // into a top edge at 6411.3 and a height of 8498.7.
    ctl::setzeFenstergeometrie(this, 0, (b.höheTwips() - 450) * 0.43, breite, (b.höheTwips() - 450) * 0.57);
    ctl::skalieren(this, f);
}

// The signed-in user comes first, then the person kept from an earlier activation, and
// GetPersonalID is called only when neither is there. While the id stays 0 the list is not filled.
// A refill here also drops the selected place.
void Lager::Form_Activate()
{
    const std::int32_t angemeldet = core::zustand().AktuellerBenutzer;
    if (angemeldet > 0) BearbeiterID = angemeldet;
    if (BearbeiterID < 1) BearbeiterID = data::GetPersonalID();
    if (BearbeiterID != 0) List1aktuell();
}

// Neither parameter is used, so closing is not refused here. On a screen 15360 high the two
// windows get 14860 and 14910; their left edge, top and width stay as they are.
void Lager::Form_QueryUnload(bool&, ctl::Entladeart)
{
    // The opening windows get their height back, whatever closes this one.
    const double höhe = ctl::bildschirm().höheTwips();
    auto zurück = [](const QString& name, double h) {
        if (!ctl::istGeladen(name)) return;
        ctl::Fenster* w = ctl::fenster(name);
        if (!w) return;
        const QRectF g = ctl::fenstergeometrie(w);
        ctl::setzeFenstergeometrie(w, g.left(), g.top(), g.width(), h);
    };
    zurück(kMaterialdaten, höhe - 500);
    zurück(kBestandsfenster, höhe - 450);
}

// The switchboard is shown before the other two windows unload, so that a window stays visible
// throughout.
void Lager::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    if (ctl::istGeladen(kBestandsfenster))
        if (ctl::Fenster* bestand = ctl::fenster(kBestandsfenster)) bestand->entladen();
    entladen();
}

// Nothing has to be opened here: a stock window that is still loaded gets its full height back in
// Form_QueryUnload.
void Lager::DateiBestandserfassung_Click() { entladen(); }

// Locks both menus and the contents table while a frame or a question is open; the list and the
// buttons stay as they are. Calls are not counted, so a single menuwach undoes several of them.
void Lager::menutod()
{
    for (QMenu* m : {Datei, Lagerorte}) {
        m->menuAction()->setEnabled(false);
        m->setEnabled(false);
    }
    Grid1->setEnabled(false);
}

void Lager::menuwach()
{
    for (QMenu* m : {Datei, Lagerorte}) {
        m->menuAction()->setEnabled(true);
        m->setEnabled(true);
    }
    Grid1->setEnabled(true);
}

// --- the place list and the article ---------------------------------------------------

void Lager::List1aktuell()
{
    {
        // A refill leaves no place chosen; the contents table keeps what it shows.
        const QSignalBlocker still(List1);
        List1->clear();
        data::ListeFüllen(List1,
                          QStringLiteral("SELECT ID, Bezeichnung FROM Lagerorte WHERE gelöscht = False ORDER BY Bezeichnung"),
                          QStringLiteral("Bezeichnung"), QStringLiteral("ID"));
        // The two fixed places have no row in Lagerorte, so the query cannot bring them. They are
        // added by hand after the sorted names, with the ids that ArtkelLager uses for them.
        List1->addItem(festerEintrag(QStringLiteral("unbekannt"), -1));
        List1->addItem(festerEintrag(QStringLiteral("Rücklieferungslager"), 0));
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }
    // The blocked signals kept List1_Click from running, so the entries that need a selected place
    // are switched off here.
    LagerorteLöschen->setEnabled(false);
    LagerorteÄndern->setEnabled(false);
}

// Runs on a change of selection and is also called directly by Command4_Click. With nothing
// selected both menu entries go off and the table is read without a place filter.
void Lager::List1_Click()
{
    long ort = 0;
    // The two fixed entries have no place row to rename or remove.
    const bool eigenerOrt = gewählterOrt(ort) && ort > 0;
    LagerorteÄndern->setEnabled(eigenerOrt);
    LagerorteLöschen->setEnabled(eigenerOrt);
    Grid1Aktuell();
}

// Drops the article filter. The kind is emptied first because Label3_Change reads it; the closing
// call refills the table even if the labels were empty before.
void Lager::Command3_Click()
{
    Label4->setText(QString());
    Label3->setText(QString());
    Grid1Aktuell();
}

// Drops the place filter but keeps the article. With nothing selected it still refills the table,
// which the removal of a place relies on after List1aktuell. Otherwise the signals are blocked
// while the selection is cleared, and one direct call does a single refill.
void Lager::Command4_Click()
{
    if (List1->selectedItems().isEmpty()) {
        List1_Click();
        return;
    }
    {
        const QSignalBlocker still(List1);
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }
    List1_Click();
}

// Follows a new article id. With an id of 0 or less the name in Label2 stays as it was and only
// the table changes. A failed name lookup is reported, and the refill still takes place.
void Lager::Label3_Change()
{
    std::int32_t id = static_cast<std::int32_t>(artikel());
    if (id > 0) {
        std::int16_t kind = static_cast<std::int16_t>(art());
        try {
            Label2->setText(data::GetArtikelbezeichnung(id, kind));
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
    }
    Grid1Aktuell();
    text1Verbergen();
}

// Changes the caption alone, and only for kinds 1 and 2; for another kind, such as 22, the
// previous caption stays.
void Lager::Label4_Change()
{
    if (Label4->text() == QStringLiteral("1")) Label1->setText(QStringLiteral("Artikel"));
    else if (Label4->text() == QStringLiteral("2")) Label1->setText(QStringLiteral("Kombination"));
}

// --- the contents table -----------------------------------------------------------------

void Lager::Grid1Aktuell()
{
    // Hidden during the refill and shown again on both paths. After a database error the table
    // holds the lines read up to then.
    Grid1->hide();
    QList<QStringList> zeilen;
    try {
        QString sql = QStringLiteral("SELECT ID, Kapazität, Inhalt, HerkunftID, ArtikelID, LagerID FROM ArtkelLager "
                                     "WHERE gelöscht = False");
        QList<Wert> werte;
        long ort = 0;
        // Each condition is appended together with its values, so that the order of the question
        // marks and of the list agree. Place 17 with article 5 of kind 1 gives the values 17, 5,
        // 1. The fixed places -1 and 0 filter like any other.
        if (gewählterOrt(ort)) {
            sql += QStringLiteral(" AND LagerID = ?");
            werte << Wert(ort);
        }
        if (artikel() > 0) {
            sql += QStringLiteral(" AND ArtikelID = ? AND HerkunftID = ?");
            werte << Wert(artikel()) << Wert(art());
        }
        sql += QStringLiteral(" ORDER BY ID");
        // Each place and article is looked up once per refill.
        QHash<long long, QString> orte;
        // The key needs the kind as well as the id, since the name lookup depends on both.
        QHash<QPair<long long, int>, QString> namen;
        const std::int32_t standort = core::zustand().StandortID;
        auto ortsname = [&](long long lagerID) {
            if (auto o = orte.constFind(lagerID); o != orte.constEnd()) return *o;
            const QString name = data::GetLagerortname(static_cast<std::int32_t>(lagerID), standort);
            // An unknown place is reported on each of its lines.
            if (name != QStringLiteral("-10")) orte.insert(lagerID, name);
            return name;
        };
        auto artikelname = [&](long long artikelID, int kind) {
            const QPair<long long, int> schlüssel{artikelID, kind};
            if (auto n = namen.constFind(schlüssel); n != namen.constEnd()) return *n;
            std::int32_t id = static_cast<std::int32_t>(artikelID);
            std::int16_t k = static_cast<std::int16_t>(kind);
            return *namen.insert(schlüssel, data::GetArtikelbezeichnung(id, k));
        };
        for (auto rs = db().öffneRecordset(sql, werte); !rs.eof(); rs.nächsterDatensatz()) {
            const long long artikelID = rs.feld(4).alsGanzzahl();
            const int kind = rs.feld(3).alsInt();
            // The query's field order is not the column order: fields 0, 5, 1, 2, 4 and 3 go to
            // columns 0, 1, 3, 4, 5 and 6, and column 2 is the name looked up from fields 4 and 3.
            // A change to the SELECT list has to be followed here.
            zeilen << QStringList{zahltext(rs.feld(0).alsGanzzahl()), ortsname(rs.feld(5).alsGanzzahl()),
                                  artikelname(artikelID, kind), zahltext(rs.feld(1).alsGanzzahl()),
                                  zahltext(rs.feld(2).alsGanzzahl()), zahltext(artikelID), zahltext(kind)};
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid1->zeilenFüllen(2, zeilen);
    Grid1->show();
    // The box belonged to a line of the table as it was.
    text1Verbergen();
}

// visualRect answers in coordinates of the table's viewport, while the box is placed in those of
// its parent. The parent must be an ancestor of the viewport for mapTo to work.
void Lager::überZelle(QLineEdit* box, ctl::Gitter* gitter, int zeile, int spalte)
{
    const QRect zelle = gitter->visualRect(gitter->model()->index(zeile, spalte));
    const QPoint links = gitter->viewport()->mapTo(box->parentWidget(), zelle.topLeft());
    box->setGeometry(links.x(), links.y(), zelle.width(), zelle.height());
}

// Opens the box over a cell and remembers the line behind it: row id, article, kind and content as
// displayed. They come from the line and not from the labels, because without an article filter
// the table mixes articles. The row must be a data row, from 2 on.
void Lager::text1Zeigen(int zeile, int spalte)
{
    überZelle(Text1, Grid1, zeile, spalte);
    text1Zeile_ = zeile;
    text1Spalte_ = spalte;
    text1Id_ = static_cast<long>(führendeZahl(Grid1->text(zeile, 0)));
    text1Artikel_ = static_cast<long>(führendeZahl(Grid1->text(zeile, 5)));
    text1Kind_ = static_cast<int>(führendeZahl(Grid1->text(zeile, 6)));
    // Taken from column 4 also when the box lies over the capacity in column 3.
    text1Inhalt_ = führendeZahl(Grid1->text(zeile, 4));
    Text1->raise();
    Text1->setText(Grid1->text(zeile, spalte));
    Text1->show();
    Text1->setFocus();
    data::TextMarkieren(Text1);
}

// Row and column -1 and id 0 mean that no line is being edited. Article, kind and content keep
// their last values, so they say nothing without a valid id.
void Lager::text1Verbergen()
{
    Text1->hide();
    text1Zeile_ = -1;
    text1Spalte_ = -1;
    text1Id_ = 0;
}

// The column decides: 1 and 2 are refused, 3 opens the box for the capacity, 4 moves an open box
// or shows the distribution. Other columns are only noted in GewählteSpalte.
void Lager::Grid1_Click(int zeile, int spalte)
{
    // Data starts at row 2, the row that Grid1Aktuell passes to zeilenFüllen.
    if (zeile < 2) return;
    GewählteSpalte = spalte;
    if (spalte == 1 || spalte == 2) {
        // The box never stays over another cell than the one its Return stores.
        text1Verbergen();
        dialogs::meldung(QStringLiteral("Änderungen sind in diesem Feld nicht sinnvoll!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    if (spalte == 3) {
        long ort = 0;
        if (!gewählterOrt(ort)) {
            dialogs::meldung(QStringLiteral("Zuerst einen Lagerort wählen!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                             kWächter);
            return;
        }
        text1Zeigen(zeile, 3);
        return;
    }
    if (spalte == 4) {
        // While the box is open a click on a content cell takes it there: its
        // Return then stores that line's content.
        if (Text1->isVisible()) {
            text1Zeigen(zeile, 4);
            return;
        }
        // Shows the article of the two labels, not that of the clicked line.
        verteilungZeigen();
    }
}

// Sale articles go to Frame3 because their amounts are split by size, the other two kinds to
// Frame2. The kind is tested before menutod, so that the early return leaves nothing locked. From
// then on the menus stay locked until the frame closes or its filling fails.
void Lager::verteilungZeigen()
{
    const long id = artikel();
    const int kind = art();
    if (kind != 1 && kind != 2 && kind != 22) return;
    menutod();
    frame2Artikel_ = id;
    frame2Kind_ = kind;
    if (kind == 22) frame3Füllen(id);
    else frame2Füllen(id, kind);
}

// Collects the lines first and hands them to the table only when all reads have succeeded. Stock,
// "unbekannt", out of house and return store come first in fixed order, then the user's own places
// by id. Lines that stand for no place have an empty last column.
void Lager::frame2Füllen(long id, int kind)
{
    Text3->hide();
    // -1 means that no line of Grid2 is being edited; Command6_Click restores the same state.
    grid2Zeile_ = -1;
    QList<QStringList> zeilen;
    try {
        auto summe = [&](long ort) {
            return db().einzelwert(QStringLiteral("SELECT Sum(Inhalt) FROM ArtkelLager WHERE gelöscht = False "
                                                  "AND LagerID = ? AND ArtikelID = ? AND HerkunftID = ?"),
                                   {ort, id, kind})
                .alsGanzzahl();
        };
        const auto a = static_cast<std::int32_t>(id);
        const auto k = static_cast<std::int16_t>(kind);
        zeilen << QStringList{QStringLiteral("Bestand"), QStringLiteral("Bestand"), zahltext(data::GetBestandsmenge(a, k, 0)),
                              QString()};
        const long long unbekannt = summe(kUnbekannt);
        zeilen << QStringList{QStringLiteral("-1"), QStringLiteral("unbekannt"), zahltext(unbekannt), zahltext(unbekannt)};
        // Goods out of the house and goods set aside for it share one line: 3 out and 2 set aside
        // show 5. The cast makes the addition run in 64 bits.
        const long long aussen = static_cast<long long>(data::GetMengeAußerHaus(a, k, 0)) + data::GetBereitgestellteMenge(a, k);
        zeilen << QStringList{QString(), QStringLiteral("Ausser Haus"), zahltext(aussen), QString()};
        const long long rücknahme = summe(0);
        zeilen << QStringList{QStringLiteral("0"), QStringLiteral("Rücknahmelager"), zahltext(rücknahme), zahltext(rücknahme)};
        // Places -1 and 0 already have lines above, so only ids over 0 are read; otherwise they
        // would appear twice. Several rows of one place become one sum.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT LagerID, Sum(Inhalt) FROM ArtkelLager WHERE gelöscht = False "
                                                     "AND LagerID > 0 AND ArtikelID = ? AND HerkunftID = ? "
                                                     "GROUP BY LagerID ORDER BY LagerID"),
                                      {id, kind});
        const std::int32_t standort = core::zustand().StandortID;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long ort = rs.feld(0).alsGanzzahl();
            const long long m = rs.feld(1).alsGanzzahl();
            zeilen << QStringList{zahltext(ort), data::GetLagerortname(static_cast<std::int32_t>(ort), standort), zahltext(m),
                                  zahltext(m)};
        }
    } catch (const DbFehler& f) {
        // verteilungZeigen has locked the menus, and no button of the hidden frame could free
        // them. The lock is lifted after the message is closed.
        Frame2->hide();
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    Grid2->zeilenFüllen(2, zeilen);
    Frame2->setTitle(Label2->text());
    setzeAbbruchknopf(Command6);
    Command7->setEnabled(false);
    data::RahmenZentrieren(Frame2, this);
}

// Joins two sources: receipts by size from the yearly file as "Bestand" lines, then the content of
// the places from ArtkelLager. The return store has no line here. The table is filled only after
// both have been read.
void Lager::frame3Füllen(long id)
{
    Text4->hide();
    QList<QStringList> zeilen;
    try {
        const QStringList maße = maßeNachEinheit(data::GetMengeneinheitsID(static_cast<std::int32_t>(id)));
        // Gives the text of a size only if the article's unit uses it. For unit 3 the Länge is
        // shown, while Breite and Höhe stay empty.
        auto maß = [&](const Wert& w, const char* feld, int stellen) {
            return maße.contains(QString::fromUtf8(feld)) ? core::betragText(w.alsDouble(), stellen) : QString();
        };
        {
            // Declared before the opening, so that the connection is also closed when
            // OhneJahresdatei or a database error leaves the block. The recordset is declared
            // later and thus goes before its connection closes.
            FibuSchließen schließen;
            schema::FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()));
            auto& fibu = core::zustand().FibuDatenbank;
            // A yearly file that could not be opened was reported by the opening.
            if (!fibu.istOffen()) throw OhneJahresdatei{};
            auto rs = fibu.öffneRecordset(QStringLiteral("SELECT Sum(Eingang), Länge, Breite, Höhe FROM ArtikelKonten "
                                                         "WHERE ArtikelID = ? GROUP BY Länge, Breite, Höhe "
                                                         "ORDER BY Länge, Breite, Höhe"),
                                          {id});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const double s = rs.feld(0).alsDouble();
                // Sizes that have been used up are left out: entries of 5 and -5 sum to 0 and give
                // no line.
                if (s <= 0) continue;
                zeilen << QStringList{QString(), QStringLiteral("Bestand"), core::betragText(s, 2), maß(rs.feld(1), "Länge", 2),
                                      maß(rs.feld(2), "Breite", 2), maß(rs.feld(3), "Höhe", 2), QString()};
            }
        }
        const std::int32_t standort = core::zustand().StandortID;
        // Fields are read by name because the two queries below list Breite and Höhe in different
        // order. Both must supply the amount under the name Menge.
        auto zeile = [&](const platform::db::Recordset& rs) {
            const long long ort = rs.feld(QStringLiteral("LagerID")).alsGanzzahl();
            const long long m = rs.feld(QStringLiteral("Menge")).alsGanzzahl();
            zeilen << QStringList{zahltext(ort), data::GetLagerortname(static_cast<std::int32_t>(ort), standort), zahltext(m),
                                  maß(rs.feld(QStringLiteral("Länge")), "Länge", 3),
                                  maß(rs.feld(QStringLiteral("Breite")), "Breite", 2),
                                  maß(rs.feld(QStringLiteral("Höhe")), "Höhe", 2), zahltext(m)};
        };
        // At -1 each row gets a line of its own, in the order of the ids, while the query for the
        // own places sums rows of equal size.
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT LagerID, Inhalt AS Menge, Länge, Breite, Höhe FROM ArtkelLager "
                                                          "WHERE gelöscht = False AND LagerID = -1 AND ArtikelID = ? "
                                                          "AND HerkunftID = 22 ORDER BY ID"),
                                           {id});
             !rs.eof(); rs.nächsterDatensatz())
            zeile(rs);
        for (auto rs = db().öffneRecordset(
                 QStringLiteral("SELECT LagerID, Länge, Höhe, Breite, Sum(Inhalt) AS Menge FROM ArtkelLager "
                                "WHERE gelöscht = False AND LagerID > 0 AND ArtikelID = ? AND HerkunftID = 22 "
                                "GROUP BY LagerID, Länge, Höhe, Breite ORDER BY LagerID, Länge, Höhe, Breite"),
                 {id});
             !rs.eof(); rs.nächsterDatensatz())
            zeile(rs);
    } catch (const DbFehler& f) {
        Frame3->hide();
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    } catch (const OhneJahresdatei&) {
        // No message here, since the opening has already given one; the frame and the lock are
        // undone as after a database error.
        Frame3->hide();
        menuwach();
        return;
    }
    Grid3->zeilenFüllen(2, zeilen);
    Frame3->setTitle(QStringLiteral("Lagerorte zuweisen für ") + Label2->text());
    Command8->setEnabled(false);
    setzeAbbruchknopf(Command9);
    data::RahmenZentrieren(Frame3, this);
}

// Closes the frame without storing anything and frees the menus that verteilungZeigen locked.
void Lager::Command6_Click()
{
    Frame2->hide();
    Text3->hide();
    grid2Zeile_ = -1;
    menuwach();
}

void Lager::Command9_Click()
{
    Frame3->hide();
    Text4->hide();
    menuwach();
}

// --- the input frame and the places ---------------------------------------------------------

bool Lager::eventFilter(QObject* objekt, QEvent* e)
{
    // Text2 and Text3 are served on key release, when the field already holds the new character.
    // Text1 is served on key press, so that Return and Escape can be kept from it.
    if (objekt == Text2 && e->type() == QEvent::KeyRelease) Text2_KeyUp();
    if (objekt == Text3 && e->type() == QEvent::KeyRelease)
        Text3_KeyUp(static_cast<QKeyEvent*>(e)->key());
    if (objekt == Text1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape becomes 27, both Return keys 13, and other keys the code of their first
        // character, 55 for "7". Keys without text, such as the arrows, stay 0 and go to the box
        // alone.
        int taste = 0;
        if (k->key() == Qt::Key_Escape) taste = 27;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) taste = 13;
        else if (!k->text().isEmpty()) taste = k->text().at(0).unicode();
        // Returning true ends the event here, so neither the line edit nor the window behind it
        // reacts to these two keys as well.
        if (taste == 27 || taste == 13) {
            Text1_KeyPress(taste);
            return true;
        }
        // The character is announced before the line edit takes it in, so the handler still finds
        // the old text in the box.
        if (taste != 0) Text1_KeyPress(taste);
    }
    return Fenster::eventFilter(objekt, e);
}

// Any released key switches OK on, even if the field is empty; ortSpeichern tests the name itself.
void Lager::Text2_KeyUp()
{
    Command5->setEnabled(true);
    setzeStandardknopf(Command5);
}

// Opens the shared input frame for a new place. The Tag leads Command5_Click to ortSpeichern, and
// OK stays off until a key is released in the field.
void Lager::LagerorteNeu_Click()
{
    Umbenennen = 0;
    Frame4->setProperty("Tag", QStringLiteral("Lagerort"));
    Frame4->setTitle(QStringLiteral("Neuer Lagerort"));
    Label18->setText(QStringLiteral("Name des Lagerorts eingeben!"));
    Text2->clear();
    Command5->setEnabled(false);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text2->setFocus();
}

// Keeps the id and name as shown at this moment, because the list stays usable while the frame is
// open and its selection may move on. The fixed places are turned away here too.
void Lager::LagerorteÄndern_Click()
{
    long ort = 0;
    QString name;
    if (!gewählterOrt(ort, &name) || ort <= 0) return;
    Umbenennen = -1;
    umbenannterOrt_ = ort;
    umbenannterName_ = name;
    Frame4->setProperty("Tag", QStringLiteral("Lagerort"));
    Frame4->setTitle(QStringLiteral("Lagerort ändern"));
    Label18->setText(QStringLiteral("Name des Lagerorts eingeben!"));
    // The whole stored name, however long.
    Text2->setText(name);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text2->setFocus();
    data::TextMarkieren(Text2);
}

void Lager::Command2_Click()
{
    Frame4->hide();
    menuwach();
}

// One frame serves two questions, and its Tag tells which was asked. With another Tag the button
// does nothing.
void Lager::Command5_Click()
{
    const QString tag = Frame4->property("Tag").toString();
    if (tag == QStringLiteral("Lagerort")) ortSpeichern();
    else if (tag == QStringLiteral("Artikel")) zuweisungSpeichern();
}

// Tests the name, then stores the place and its barcode in one transaction and reads the list
// again. After most failures the frame stays open with the typed name, so that the user can try
// again.
void Lager::ortSpeichern()
{
    // Trimmed before both tests: a name of blanks counts as empty, and outer blanks do not use up
    // the 50 characters.
    const QString name = Text2->text().trimmed();
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Name eingegeben"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    if (name.size() > kNameLänge) {
        dialogs::meldung(QStringLiteral("Der Name darf höchstens %1 Zeichen lang sein!").arg(kNameLänge), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    long ort = 0;
    const bool umbenennen = Umbenennen != 0;
    // The place the frame was opened for, whatever the list shows now.
    if (umbenennen) ort = umbenannterOrt_;
    if (umbenennen && ort <= 0) return;
    const std::int32_t standort = core::zustand().StandortID;
    try {
        auto& d = db();
        // Without bestätigen the transaction goes back, so a place is not stored without its
        // barcode.
        Transaktion t(d);
        // Used for a new place only. The order must match the column names passed to feldwerte
        // below, where the value for gelöscht is appended as the sixth.
        const QList<Wert> felder{name, standort, QStringLiteral("0"), BearbeiterID, QDateTime::currentDateTime()};
        if (umbenennen) {
            // Only the place as it was shown: still live and still of that name.
            data::zeileÄndern(d, gezeigterOrt(ort, umbenannterName_), {{QStringLiteral("Bezeichnung"), Wert(name)},
                                             {QStringLiteral("NiederlassungID"), Wert(standort)},
                                             {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                                             {QStringLiteral("GeäandertPerson"), Wert(static_cast<long long>(BearbeiterID))},
                                             {QStringLiteral("GeändertDatum"), Wert(QDateTime::currentDateTime())}});
        } else {
            // A removed place is brought back with its id.
            ort = static_cast<long>(data::gelöschteZeileOderNeue(
                d, {QStringLiteral("Lagerorte"), QStringLiteral("ID")},
                data::feldwerte({QStringLiteral("Bezeichnung"), QStringLiteral("NiederlassungID"), QStringLiteral("gesperrt"),
                                 QStringLiteral("GeäandertPerson"), QStringLiteral("GeändertDatum"), QStringLiteral("gelöscht")},
                                QList<Wert>(felder) << Wert(false))));
        }
        // Branch, "L" and place id: branch 2 and place 17 give "2L17". It needs a second write
        // because the id of a new place is known only after its row exists.
        const QString barcode = zahltext(standort) + QStringLiteral("L") + QString::number(ort);
        d.ausführen(QStringLiteral("UPDATE Lagerorte SET Barcode = ? WHERE ID = ?"), {barcode, ort});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The transaction was already undone when the exception left the try block, so nothing is
        // held while the message is open.
        dialogs::fehlerMelden(f);
        if (umbenennen && f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The place is no longer there: the list is read again.
            List1aktuell();
            Command4_Click();
            Frame4->hide();
            menuwach();
        }
        return;
    }
    List1aktuell();
    Frame4->hide();
    menuwach();
}

// Removes a place without losing its content: each live row is added to "unbekannt", then the rows
// and the place are marked or deleted, then items and kits are pointed to -1. All of it is one
// transaction, so a failure at any step leaves the place as it was.
void Lager::LagerorteLöschen_Click()
{
    long ort = 0;
    QString name;
    if (!gewählterOrt(ort, &name) || ort <= 0) return;
    // Locked before the question and until the end; each exit below calls menuwach.
    menutod();
    if (dialogs::meldung(QStringLiteral("Lagerort wirklich entfernen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::keins,
                         kFrage) != dialogs::Knopf::ja) {
        menuwach();
        return;
    }
    try {
        auto& d = db();
        Transaktion t(d);
        // A place removed or taken by another since the list was read stays as it is.
        gezeigtenOrtPrüfen(d, ort, name);
        // The ids are collected first, so that reading is finished before the loop changes the
        // same table.
        QList<long> zeilen;
        for (auto rs = d.öffneRecordset(QStringLiteral("SELECT ID FROM ArtkelLager WHERE gelöscht = False AND LagerID = ? "
                                                       "ORDER BY ID"),
                                        {ort});
             !rs.eof(); rs.nächsterDatensatz())
            zeilen << static_cast<long>(rs.feld(0).alsGanzzahl());
        // A sale article keeps one row per size at -1.
        const QStringList maße{QStringLiteral("Länge"), QStringLiteral("Breite"), QStringLiteral("Höhe")};
        for (long zeile : zeilen) {
            // The kind decides what may be merged. Rows of 3 and 4 pieces of a kind 1 article join
            // 10 at -1 to make 17, while a sale article's rows join only where all three sizes
            // agree.
            const int kind = d.einzelwert(QStringLiteral("SELECT HerkunftID FROM ArtkelLager WHERE ID = ?"), {zeile}).alsInt();
            inhaltNachUnbekannt(d, zeile, kind == 22 ? maße : QStringList());
        }
        // Has to follow the loop, because inhaltNachUnbekannt works on rows that are still live.
        d.ausführen(QStringLiteral("UPDATE ArtkelLager SET gelöscht = True WHERE gelöscht = False AND LagerID = ?"), {ort});
        data::zeileLöschen(d, gezeigterOrt(ort, name));
        // Items and kits recorded there lie at "unbekannt" now; otherwise a
        // new place that takes the id would claim them.
        d.ausführen(QStringLiteral("UPDATE Einzelteile SET Lagerort = ? WHERE Lagerort = ?"),
                    {ortstext(kUnbekannt), ortstext(ort)});
        d.ausführen(QStringLiteral("UPDATE Kombinationen SET Lagerort = ? WHERE Lagerort = ?"),
                    {ortstext(kUnbekannt), ortstext(ort)});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The place may be gone or changed, so both the list and the contents table are read
        // again.
        dialogs::fehlerMelden(f);
        List1aktuell();
        Command4_Click();
        menuwach();
        return;
    } catch (const ÜberlaufBeiUnbekannt&) {
        // With 32760 pieces at -1, 10 more would make 32770. Rows moved earlier in the loop go
        // back as well, so the list and the table still match the data and need no refill.
        dialogs::meldung(QStringLiteral("Am Lagerort 'unbekannt' wären mehr als 32767 Stück: "
                                        "der Lagerort wird nicht entfernt."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        menuwach();
        return;
    }
    // List1aktuell leaves no place selected and does not touch the table; Command4_Click then
    // refills it for all places.
    List1aktuell();
    Command4_Click();
    menuwach();
}

// Replaces the whole content of Barcodes with the live places. Emptying and filling share a
// transaction, so after a failure the previous content is still there.
void Lager::LagerorteBarcodetabelle_Click()
{
    int anzahl = 0;
    try {
        auto& d = db();
        Transaktion t(d);
        d.ausführen(QStringLiteral("DELETE FROM Barcodes"));
        anzahl = d.ausführen(QStringLiteral("INSERT INTO Barcodes (Artikelbezeichnung, InventarNr) "
                                            "SELECT Bezeichnung, Barcode FROM Lagerorte WHERE gelöscht = False ORDER BY ID"));
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // With no live place the table ends up empty and no message appears.
    if (anzahl > 0)
        dialogs::meldung(QStringLiteral("Die Barcodes wurden in die Tabelle eingetragen."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::keins, QStringLiteral("Meldung"));
}

} // namespace stock
