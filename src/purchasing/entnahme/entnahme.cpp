#include "purchasing/entnahme/entnahme.h"
#include "purchasing/intern.h"

#include "print/dialoge/druckvorsch.h"
#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/charge.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/suchmuster.h"
#include "data/zahlwert.h"
#include "data/nachschlagen.h"
#include "data/projekte.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace purchasing {

using namespace intern;

namespace pp = platform::print;
using dialogs::Knöpfe;
using dialogs::Knopf;
using dialogs::Symbol;
using platform::db::Verbindung;

namespace {

const QString kProjekte = QStringLiteral("Projekte");
constexpr std::int32_t kEntwurf = 10;   // the voucher's design
constexpr std::int32_t kDokument = 19;  // the voucher's document number
constexpr long kGrau = 128 + 256 * 128 + 65536 * 128;
constexpr long kWeiß = 255 + 256 * 255 + 65536 * 255;

// The sixteen fields of a ledger row, in the order of the ledger.
const QStringList kLedgerfelder{
    QStringLiteral("ID"),          QStringLiteral("ChargenID"),    QStringLiteral("ArtikelID"), QStringLiteral("Eingang"),
    QStringLiteral("Preis"),       QStringLiteral("Länge"),        QStringLiteral("Breite"),    QStringLiteral("Höhe"),
    QStringLiteral("Buchungstext"), QStringLiteral("LSDatum"),     QStringLiteral("BNr"),       QStringLiteral("LieferantID"),
    QStringLiteral("Gegen"),       QStringLiteral("PersonalID"),   QStringLiteral("Datum"),     QStringLiteral("ProjektID")};

// This year's ledger rows of the project, all sixteen fields; none without
// this year's file (it is not created here).
std::vector<QList<Wert>> ledgerzeilen(Verbindung& fibu, std::int32_t projekt)
{
    std::vector<QList<Wert>> zeilen;
    auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ") + kLedgerfelder.join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                  {projekt});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QList<Wert> z;
        for (int i = 0; i < kLedgerfelder.size(); ++i) z << rs.feld(i);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

QString maß(double wert) { return core::betragText(wert, 3); }

struct Artikelangaben {
    bool da = false;
    QString name;
    std::int32_t einheit = 1;
    QString einheitText;
    double preis = 0;
};

} // namespace

Entnahme::Entnahme() : Fenster(QStringLiteral("Entnahme"))
{
    setWindowTitle(QStringLiteral("Entnahme von Verbrauchsware"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Projekt = ctl::hauptmenü(Menüleiste, QStringLiteral("Projekt"), QStringLiteral("&Projekt"));
    ProjektNeu = ctl::menüeintrag(Projekt, QStringLiteral("ProjektNeu"), QStringLiteral("&Neu"));
    ProjektÄndern = ctl::menüeintrag(Projekt, QStringLiteral("ProjektÄndern"), QStringLiteral("&Umbenennen"));
    ProjektLöschen = ctl::menüeintrag(Projekt, QStringLiteral("ProjektLöschen"), QStringLiteral("&Löschen"));
    Projekterledigt = ctl::menüeintrag(Projekt, QStringLiteral("Projekterledigt"), QStringLiteral("Projekt erledigt"));
    Projekt->addSeparator()->setObjectName(QStringLiteral("Linie"));
    ProjektDrucken = ctl::untermenü(Projekt, QStringLiteral("ProjektDrucken"), QStringLiteral("&Drucken"));
    ProjektDruckenBuchungsbeleg =
        ctl::untermenü(ProjektDrucken, QStringLiteral("ProjektDruckenBuchungsbeleg"), QStringLiteral("&Entnahmeschein"));
    BuchungsbelegDrucken =
        ctl::menüeintrag(ProjektDruckenBuchungsbeleg, QStringLiteral("BuchungsbelegDrucken"), QStringLiteral("&Drucken"));
    BuchungsbelegEditieren = ctl::menüeintrag(ProjektDruckenBuchungsbeleg, QStringLiteral("BuchungsbelegEditieren"),
                                              QStringLiteral("&Editieren"));

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Auswahl Projekt"), 120, 120, 5400, 6240);
    List1 = ctl::neu<QListWidget>(Frame5, QStringLiteral("List1"), 120, 300, 5160, 3900);
    ctl::fürVersteckteIdsEinrichten(List1);
    Check1 = ctl::neu<QCheckBox>(Frame5, QStringLiteral("Check1"), 120, 4260, 5160, 300);
    Check1->setText(QStringLiteral("nur aktuelle Projekte anzeigen"));
    Command5 = ctl::knopf(Frame5, QStringLiteral("Command5"), QStringLiteral("&Materialentnahme"), 120, 4680, 5160);
    Command15 = ctl::knopf(Frame5, QStringLiteral("Command15"), QStringLiteral("&Reste zurück an Lager"), 120, 5160, 5160);
    Command16 = ctl::knopf(Frame5, QStringLiteral("Command16"), QStringLiteral("&Arbeitskosten hinzufügen"), 120, 5640,
                           5160);

    Label1 = ctl::beschriftung(fl, QStringLiteral("Projektkorb"), 120, 6480, 3000);
    Label1->setObjectName(QStringLiteral("Label1"));
    // As wide as the window's design width allows.
    Grid1 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 120, 6780, 15060, 7560);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Artikel hinzufügen"), 0, 0, 9600, 6240);
    auto beschriftung = [&](const char* name, const char* text, double links, double oben, double breite) {
        QLabel* l = ctl::beschriftung(Frame2, QString::fromUtf8(text), links, oben, breite);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    beschriftung("Label5", "Auswahl Artikelgruppe", 240, 300, 4320);
    Combo1 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo1"), 240, 540, 4320, 315);
    beschriftung("Label6", "Auswahl Artikel", 240, 960, 4320);
    Combo2 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo2"), 240, 1200, 4320, 315);
    beschriftung("Label7", "Artikel suchen", 4800, 300, 4560);
    Text6 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text6"), 4800, 540, 4560, 315);
    beschriftung("Label8", "gefundene Artikel", 4800, 960, 4560);
    List2 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List2"), 4800, 1200, 4560, 2460);
    beschriftung("Label9", "Bestandsübersicht", 240, 1620, 4320);
    Grid2 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid2"), 240, 1860, 4320, 1800);
    for (QComboBox* c : {Combo1, Combo2}) ctl::fürVersteckteIdsEinrichten(c);
    ctl::fürVersteckteIdsEinrichten(List2);
    Label1_0 = beschriftung("Label1_0", "Anzahl", 240, 3840, 1200);
    Text1 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text1"), 240, 4080, 1200, 315);
    Label1_3 = beschriftung("Label1_3", "Länge (m)", 1560, 3840, 1200);
    Text2 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 1560, 4080, 1200, 315);
    Label1_4 = beschriftung("Label1_4", "Breite (m)", 2880, 3840, 1200);
    Text3 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 2880, 4080, 1200, 315);
    Label1_5 = beschriftung("Label1_5", "Höhe (m)", 4200, 3840, 1200);
    Text4 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text4"), 4200, 4080, 1200, 315);
    Label3 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label3"), 5640, 4120, 1200, 285);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("OK"), 240, 5400, 2000);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 2400, 5400, 2000);
    Command6 = ctl::knopf(Frame2, QStringLiteral("Command6"), QStringLiteral("Entfernen"), 4560, 5400, 2000);
    Command33 = ctl::knopf(Frame2, QStringLiteral("Command33"), QStringLiteral("Artikel bearbeiten"), 6720, 5400, 2640);
    Frame2->hide();
    rahmenEinrichten(Frame2);
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->installEventFilter(this);
    Text6->installEventFilter(this);

    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Reste zurück an Lager"), 0, 0, 8400, 5400);
    auto rest = [&](const char* name, const char* text, double links, double oben, double breite) {
        QLabel* l = ctl::beschriftung(Frame6, QString::fromUtf8(text), links, oben, breite);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    rest("Label1_14", "Artikel auswählen", 240, 300, 4000);
    Grid4 = ctl::neu<ctl::Gitter>(Frame6, QStringLiteral("Grid4"), 240, 540, 7920, 2700);
    rest("Label1_20", "Anzahl", 240, 3420, 1200);
    Text11 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text11"), 240, 3660, 1200, 315);
    Label1_17 = rest("Label1_17", "Länge (m)", 1560, 3420, 1200);
    Text10 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text10"), 1560, 3660, 1200, 315);
    Label1_16 = rest("Label1_16", "Breite (m)", 2880, 3420, 1200);
    Text9 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text9"), 2880, 3660, 1200, 315);
    Label1_15 = rest("Label1_15", "Höhe (m)", 4200, 3420, 1200);
    Text8 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text8"), 4200, 3660, 1200, 315);
    rest("Label1_11", "Datum", 5520, 3420, 1400);
    Datumin2 = ctl::neu<ctl::Datumsfeld>(Frame6, QStringLiteral("Datumin2"), 5520, 3660, 1400, 315);
    Label4 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label4"), 7080, 3700, 1080, 285);
    Command18 = ctl::knopf(Frame6, QStringLiteral("Command18"), QStringLiteral("OK"), 240, 4560, 2000);
    Command17 = ctl::knopf(Frame6, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 2400, 4560, 2000);
    Frame6->hide();
    rahmenEinrichten(Frame6);
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->installEventFilter(this);

    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Name des Projekts"), 0, 0, 5400, 2400);
    ctl::beschriftung(Frame4, QStringLiteral("Geben Sie den Namen des Projektes ein !"), 240, 360, 4920)
        ->setObjectName(QStringLiteral("Label2"));
    Text5 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text5"), 240, 720, 4920, 315);
    Text5->setMaxLength(30);
    Command1 = ctl::knopf(Frame4, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1440, 2300, 480);
    Command2 = ctl::knopf(Frame4, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2860, 1440, 2300, 480);
    Frame4->hide();
    rahmenEinrichten(Frame4, ctl::Rahmenart::frei);

    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Mitarbeiter wählen"), 0, 0, 4800, 1920);
    Combo3 = ctl::neu<QComboBox>(Frame9, QStringLiteral("Combo3"), 240, 420, 4320, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    Command7 = ctl::knopf(Frame9, QStringLiteral("Command7"), QStringLiteral("OK"), 240, 1080, 2040, 480);
    Command13 = ctl::knopf(Frame9, QStringLiteral("Command13"), QStringLiteral("Abbrechen"), 2520, 1080, 2040, 480);
    Frame9->hide();
    rahmenEinrichten(Frame9);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 1, this);
    layout()->addWidget(StatusBar1);

    using E = Entnahme;
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(ProjektNeu, &QAction::triggered, this, [this] { ProjektNeu_Click(); });
    connect(ProjektÄndern, &QAction::triggered, this, [this] { ProjektÄndern_Click(); });
    connect(ProjektLöschen, &QAction::triggered, this, [this] { ProjektLöschen_Click(); });
    connect(Projekterledigt, &QAction::triggered, this, [this] { Projekterledigt_Click(); });
    connect(BuchungsbelegDrucken, &QAction::triggered, this, [this] { BuchungsbelegDrucken_Click(); });
    connect(BuchungsbelegEditieren, &QAction::triggered, this, [this] { BuchungsbelegEditieren_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Text5, &QLineEdit::textEdited, this, [this] {
        Command1->setEnabled(true);
        setzeStandardknopf(Command1);
    });
    connect(Command1, &QPushButton::clicked, this, &E::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &E::Command2_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(Command7, &QPushButton::clicked, this, &E::Command7_Click);
    connect(Command13, &QPushButton::clicked, this, &E::Command13_Click);
    connect(Command16, &QPushButton::clicked, this, &E::Command16_Click);
    connect(Command5, &QPushButton::clicked, this, &E::Command5_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid2_Click(zeile); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid1_Click(zeile); });
    connect(Command3, &QPushButton::clicked, this, &E::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &E::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &E::Command6_Click);
    connect(Command33, &QPushButton::clicked, this, &E::Command33_Click);
    connect(Command15, &QPushButton::clicked, this, &E::Command15_Click);
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid4_Click(zeile); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { Text11_Change(); });
    connect(Command18, &QPushButton::clicked, this, &E::Command18_Click);
    connect(Command17, &QPushButton::clicked, this, &E::Command17_Click);
}

// --- load, closing ------------------------------------------------------------------------

void Entnahme::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    // The cost sheet's columns in twips, not scaled with the window.
    Grid1->listenEinrichten(12);
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } spalten[12] = {{"", 1, 1},         {"Anz.", 1000, 4},   {"Artikel", 6200, 1}, {"", 1, 1},
                     {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7},    {"Menge", 1000, 7},
                     {"Einheit", 1000, 4}, {"Einkauf", 800, 7}, {"Betrag", 800, 7},  {"Charge", 800, 7}};
    for (int s = 0; s < 12; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        Grid1->setzeSpaltenbreite(s, spalten[s].breite);
        Grid1->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        Grid1->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
    }

    Grid2->listenEinrichten(4);
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } bestand[4] = {{"Anzahl", 800, 4}, {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7}};
    for (int s = 0; s < 4; ++s) {
        Grid2->setzeText(0, s, QString::fromUtf8(bestand[s].kopf));
        Grid2->setzeSpaltenbreite(s, bestand[s].breite);
        Grid2->setzeSpaltenausrichtung(s, bestand[s].ausrichtung);
        Grid2->setzeFesteAusrichtung(s, bestand[s].ausrichtung);
    }
    Grid4->listenEinrichten(9);
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } reste[9] = {{"Artikel", 3000, 1}, {"Anzahl", 1000, 7}, {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7},
                  {"", 1, 1},           {"", 1, 1},          {"", 1, 1},         {"", 1, 1}};
    for (int s = 0; s < 9; ++s) {
        Grid4->setzeText(0, s, QString::fromUtf8(reste[s].kopf));
        Grid4->setzeSpaltenbreite(s, reste[s].breite);
        Grid4->setzeSpaltenausrichtung(s, reste[s].ausrichtung);
        Grid4->setzeFesteAusrichtung(s, reste[s].ausrichtung);
    }
    dialogs::übergehen([&] { Combo1aktuell(); });
    Eingabeclear();

    ProjektLöschen->setEnabled(false);
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(false);
    dialogs::übergehen([&] { List1_Aktuell(); });

    // Who books: the logged-in staff member, else the one picked in the staff panel.
    const std::int32_t benutzer = core::zustand().AktuellerBenutzer;
    if (benutzer != 0) {
        MitarbeiterID = benutzer;
        return;
    }
    data::ListeFüllen(Combo3, QStringLiteral("SELECT AdressenID, Suchname FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    {
        const QSignalBlocker stumm(Combo3);
        Combo3->setCurrentIndex(-1);
    }
    setzeAbbruchknopf(Command13);
    Command7->setEnabled(false);
    menutod();
    data::RahmenZentrieren(Frame9, this);
    Combo3->setFocus();
}

void Entnahme::Form_Activate() { dialogs::übergehen([&] { Combo1aktuell(); }); }

bool Entnahme::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The whole text marked when a box of the entry takes the focus.
    if (ereignis->type() == QEvent::FocusIn)
        if (auto* feld = qobject_cast<QLineEdit*>(objekt); feld && feld != Text6)
            QMetaObject::invokeMethod(feld, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (ereignis->type() == QEvent::KeyRelease && objekt == Text6) Text6_KeyUp();
    // The remnant's boxes take digits, Backspace, Tab, Return, a comma and a point.
    if (ereignis->type() == QEvent::KeyPress
        && (objekt == Text8 || objekt == Text9 || objekt == Text10 || objekt == Text11)) {
        const auto* k = static_cast<const QKeyEvent*>(ereignis);
        const QString t = k->text();
        const bool steuerung = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab
                               || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool zeichen = t.size() == 1
                             && (t[0].isDigit() || t[0] == QLatin1Char(',') || t[0] == QLatin1Char('.'));
        if (!steuerung && !zeichen && !t.isEmpty()) return true;
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void Entnahme::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Entnahme::menutod()
{
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command15),
                       static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(false);
}

void Entnahme::menuwach()
{
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(true);
    // A withdrawal and a remnant go onto the project chosen: without one
    // they are not offered.
    const bool projekt = projektID() != 0;
    Command5->setEnabled(projekt);
    Command15->setEnabled(projekt);
}

// --- staff ---------------------------------------------------------------------------------

void Entnahme::Combo3_Click()
{
    if (Combo3->currentIndex() < 0) return;
    Command7->setEnabled(true);
    setzeStandardknopf(Command7);
}

void Entnahme::Command7_Click()
{
    if (Combo3->currentIndex() < 0) return;
    MitarbeiterID = static_cast<std::int32_t>(ctl::idAus(Combo3->currentText()));
    Frame9->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    Command15->setEnabled(false);
    Command5->setEnabled(false);
    List1->setFocus();
}

void Entnahme::Command13_Click() { entladen(); }

void Entnahme::Command16_Click()
{
    if (ctl::Fenster* stunden = ctl::fenster(QStringLiteral("Stundenerfassung"))) ctl::zeigen(stunden);
}

// --- projects ------------------------------------------------------------------------------

std::int32_t Entnahme::projektID() const
{
    // The entry chosen: a current entry that is not selected (the list took
    // the focus) is none.
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    return gewählt.isEmpty() ? 0 : static_cast<std::int32_t>(ctl::idAus(gewählt.front()->text()));
}

QString Entnahme::projektname() const
{
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    return gewählt.isEmpty() ? QString() : ctl::textAus(gewählt.front()->text());
}

void Entnahme::List1_Aktuell()
{
    const QSignalBlocker stumm(List1);
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT ID, Projektname FROM Projekte WHERE gelöscht = False")
                          + (Check1->isChecked() ? QStringLiteral(" AND gebucht = False") : QString())
                          + QStringLiteral(" ORDER BY Projektname"),
                      QStringLiteral("Projektname"), QStringLiteral("ID"));
    List1->setCurrentRow(-1);
    List1->clearSelection();
    // No project is chosen after the refill.
    Command5->setEnabled(false);
    Command15->setEnabled(false);
}

void Entnahme::Check1_Click() { List1_Aktuell(); }

void Entnahme::List1_Click()
{
    ProjektÄndern->setEnabled(true);
    ProjektLöschen->setEnabled(true);
    if (projektID() == 0) return;
    Grid1Aktuell();
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(true);
    ProjektDruckenBuchungsbeleg->menuAction()->setEnabled(true);
}

void Entnahme::ProjektNeu_Click()
{
    Änderung = false;
    Text5->clear();
    Command1->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::ProjektÄndern_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    const Wert schlüssel(id);
    try {
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel) != QStringLiteral("0")) return;
        // Only when this workstation holds the row now; another one that took
        // it meanwhile is named by the test.
        if (!core::DatensatzSperren(kProjekte, QStringLiteral("ID"), schlüssel)) {
            (void)core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Änderung = true;
    StatusBar1->setzeText(1, QStringLiteral("Änderung an Projekt nicht gespeichert"));
    Text5->setText(projektname());
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::Command1_Click()
{
    if (Text5->text().trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Projektname!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text5->setFocus();
        return;
    }
    try {
        if (Änderung) {
            const std::int32_t id = projektID();
            Transaktion t(db());
            // Only a row free or held here; the lock goes with the change.
            platform::db::eineZeileGeändert(
                // Still the project renamed: live and of the name it was chosen by.
                db().ausführen(QStringLiteral("UPDATE Projekte SET Projektname = ?, gelöscht = False, gesperrt = '0' "
                                              "WHERE ID = ? AND gelöscht = False AND Projektname = ? AND ")
                                   + core::freiOderEigen(),
                               {Text5->text(), id, projektname(), core::zustand().Arbeitsplatzname}),
                QStringLiteral("Das Projekt wird gerade an einem anderen Arbeitsplatz bearbeitet."));
            t.bestätigen();
        } else {
            (void)data::ProjektAnlegen(db(), Text5->text());
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    Command2_Click();
    List1_Aktuell();
}

void Entnahme::Command2_Click()
{
    menuwach();
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    StatusBar1->setzeText(1, QString());
    // Only this workstation's own lock on the chosen project is freed.
    if (const std::int32_t id = projektID()) core::EigenenDatensatzFreigeben(kProjekte, QStringLiteral("ID"), Wert(id));
}

void Entnahme::Projekterledigt_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    // Only the project chosen, while it is live under its name: another workstation may have
    // deleted it and a new project taken its row.
    bool weg = false;
    dialogs::übergehenMitMeldung([&] {
        weg = db().ausführen(QStringLiteral("UPDATE Projekte SET gebucht = True WHERE ID = ? AND gelöscht = False AND Projektname = ?"),
                             {id, projektname()})
              != 1;
    });
    if (!weg) return;
    dialogs::meldung(QStringLiteral("Das Projekt ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    List1_Aktuell();
}

void Entnahme::ProjektLöschen_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    try {
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), Wert(id)) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Projekt ") + projektname() + QStringLiteral(" wirklich endgültig löschen?"),
                         Knöpfe::jaNein, Symbol::keins, QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // The project and its hours together; its ledger bookings stay as they
    // are. Only the project chosen: another workstation may have deleted it
    // and a new project taken its row.
    try {
        Transaktion t(db());
        data::zeileLöschen(db(), {QStringLiteral("Projekte"), QStringLiteral("ID"), id, {{QStringLiteral("Projektname"), Wert(projektname())}},
                                  QStringLiteral("Das Projekt ist nicht mehr vorhanden.")});
        db().ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = True WHERE ProjektNr = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            List1_Aktuell();
        } else {
            dialogs::fehlerMelden(f);
        }
    }
}

// --- the cost sheet -----------------------------------------------------------------------

void Entnahme::Grid1Aktuell()
{
    Grid1->setzeZeilen(2);
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;

    QList<QStringList> zeilen;
    // This year's ledger, read where it is; a year without its file has no material.
    std::vector<QList<Wert>> ledger;
    try {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
        ledger = ledgerzeilen(fibu, projekt);
    } catch (const DbFehler& f) {
        if (f.nummer() != platform::db::fehlernummer::DateiNichtGefunden) dialogs::fehlerMelden(f);
    }
    QHash<std::int32_t, Artikelangaben> artikel;
    struct Materialzeile {
        QString name;
        qint64 id;
        QStringList zellen;
        double betrag;
    };
    std::vector<Materialzeile> material;
    for (const QList<Wert>& z : ledger) {
        const std::int32_t artikelID = static_cast<std::int32_t>(z[2].alsGanzzahl());
        auto it = artikel.find(artikelID);
        if (it == artikel.end()) {
            Artikelangaben a;
            const Wert name = db().einzelwert(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), {artikelID});
            a.da = !name.istNull();
            if (a.da) {
                a.name = name.alsText();
                dialogs::übergehen([&] {
                    a.einheit = data::GetMengeneinheitsID(artikelID);
                    a.einheitText = data::GetMasseinheit(a.einheit);
                    a.preis = data::GetLetzterEinkaufspreis(artikelID);
                });
            }
            it = artikel.insert(artikelID, a);
        }
        if (!it->da) continue;  // a row of an article that is gone shows nowhere
        const double anzahl = -z[3].alsDouble();
        const double länge = z[5].alsDouble(), breite = z[6].alsDouble(), höhe = z[7].alsDouble();
        const double menge = anzahl * data::einheitenfaktor(it->einheit, länge, breite, höhe);
        QString l, b, h;
        if (it->einheit >= 3 && it->einheit <= 5) l = maß(länge);
        if (it->einheit == 4 || it->einheit == 5) b = maß(breite);
        if (it->einheit == 5) h = maß(höhe);
        // The row's amount as it shows, to the cent, so that the sum is the sum of the rows shown.
        const double betrag = core::anzeigeRunden(it->preis * menge);
        material.push_back({it->name, z[0].alsGanzzahl(),
                            QStringList{core::zahltext(z[0].alsDouble()), core::zahltext(anzahl), it->name,
                                        core::zahltext(artikelID), l, b, h, maß(menge), it->einheitText,
                                        core::betragText(it->preis, 4), core::betragText(betrag),
                                        z[1].istNull() ? QString() : core::zahltext(z[1].alsDouble())},
                            betrag});
    }
    std::stable_sort(material.begin(), material.end(), [](const Materialzeile& a, const Materialzeile& b) {
        return platform::db::dialekt::vergleiche(a.name, b.name) < 0;
    });
    double summeMaterial = 0;
    for (const Materialzeile& m : material) {
        zeilen << m.zellen;
        summeMaterial = core::währung(summeMaterial + m.betrag);
    }
    auto summenzeile = [](const QString& text, double summe) {
        QStringList z(12);
        z[2] = text;
        z[10] = core::betragText(summe);
        return z;
    };
    if (!material.empty()) zeilen << summenzeile(QStringLiteral("Summe Material"), summeMaterial);

    // The finished working hours of the project, deleted ones left out.
    double summePersonal = 0;
    int kopfzeile = -1;
    dialogs::übergehenMitMeldung([&] {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, von, bis, PersonalID, Kosten FROM Stunden "
                                                     "WHERE ProjektNr = ? AND NOT isnull(bis) AND gelöscht = False "
                                                     "ORDER BY von"),
                                      {projekt});
        QList<QStringList> stunden;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QDateTime von = rs.feld(1).alsDatumZeit(), bis = rs.feld(2).alsDatumZeit();
            const double h = core::währung((rs.feld(2).alsDouble() - rs.feld(1).alsDouble()) * 24);
            const double kosten = rs.feld(4).alsDouble();
            const double betrag = core::anzeigeRunden(kosten * h);
            summePersonal = core::währung(summePersonal + betrag);
            stunden << QStringList{core::zahltext(rs.feld(0).alsDouble()),
                                   core::betragText(h),
                                   data::GetSuchname(static_cast<std::int32_t>(rs.feld(3).alsGanzzahl())),
                                   QString(),
                                   von.toString(QStringLiteral("dd.MM.yyyy")),
                                   von.toString(QStringLiteral("hh:mm")),
                                   bis.toString(QStringLiteral("dd.MM.yyyy")),
                                   bis.toString(QStringLiteral("hh:mm")),
                                   core::zustand().Währungszeichen + QStringLiteral("/Std"),
                                   core::betragText(kosten),
                                   core::betragText(betrag),
                                   QString()};
        }
        if (stunden.isEmpty()) return;
        kopfzeile = 2 + int(zeilen.size());
        zeilen << QStringList{QString(),      QString(),       QStringLiteral("Mitarbeiter"), QString(),
                              QStringLiteral("von (Datum)"),   QStringLiteral("von (Uhrzeit)"),
                              QStringLiteral("bis (Datum)"),   QStringLiteral("bis (Uhrzeit)"),
                              QStringLiteral("Einheit"),       QStringLiteral("Lohn/Std."),
                              QStringLiteral("Betrag"),        QString()};
        zeilen << stunden;
        zeilen << summenzeile(QStringLiteral("Summe Personal"), summePersonal);
    });
    zeilen << summenzeile(QStringLiteral("Summe gesamt"), core::währung(summeMaterial + summePersonal));

    Grid1->zeilenFüllen(2, zeilen);
    if (kopfzeile >= 0)
        for (int s = 0; s < 12; ++s) {
            Grid1->setzeHintergrund(kopfzeile, s, kGrau);
            Grid1->setzeVordergrund(kopfzeile, s, kWeiß);
        }
}

// --- the withdrawal entry ------------------------------------------------------------------

std::int32_t Entnahme::gewählterArtikel() const
{
    return Combo2->currentIndex() < 0 ? 0 : static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
}

void Entnahme::neueEingabe()
{
    Frame2->setTitle(QStringLiteral("Artikel hinzufügen"));
    Änderung = false;
    Label3->clear();
    Command6->setEnabled(false);
}

void Entnahme::Command5_Click()
{
    Text6->clear();
    neueEingabe();
    data::RahmenZentrieren(Frame2, this);
    Text6->setFocus();
    setzeAbbruchknopf(Command4);
    menutod();
}

void Entnahme::Combo1aktuell()
{
    const QSignalBlocker stumm(Combo1);
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT ArtikelgruppenID, Artikelgruppe FROM ArtikelgruppenEinkauf "
                                     "WHERE gelöscht = False ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo1->setCurrentIndex(-1);
}

void Entnahme::Eingabeclear()
{
    for (QWidget* w : {static_cast<QWidget*>(Label1_3), static_cast<QWidget*>(Label1_4), static_cast<QWidget*>(Label1_5),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4)})
        w->hide();
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->clear();
    Label3->clear();
    Label4->clear();
}

void Entnahme::Combo1_Click()
{
    {
        const QSignalBlocker stumm(Combo2);
        Combo2->clear();
        if (Combo1->currentIndex() >= 0)
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT ArtikelID, Artikel FROM Artikel WHERE ArtikelgruppenID = ? "
                                             "AND gelöscht = False ORDER BY Artikel"),
                              {static_cast<std::int32_t>(ctl::idAus(Combo1->currentText()))}, QStringLiteral("Artikel"),
                              QStringLiteral("ArtikelID"));
        Combo2->setCurrentIndex(-1);
    }
    Eingabeclear();
    Grid2->setzeZeilen(2);
}

void Entnahme::Combo2_Click()
{
    const std::int32_t artikel = gewählterArtikel();
    Eingabeclear();
    if (artikel == 0) return;
    dialogs::übergehenMitMeldung([&] {
        const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
        if (einheit >= 3 && einheit <= 5) {
            Label1_3->show();
            Text2->show();
            Text2->setText(maß(data::GetVerkaufsArtikelLänge(artikel)));
        }
        if (einheit == 4 || einheit == 5) {
            Label1_4->show();
            Text3->show();
            Text3->setText(maß(data::GetVerkaufsArtikelBreite(artikel)));
        }
        if (einheit == 5) {
            Label1_5->show();
            Text4->show();
            Text4->setText(maß(data::GetVerkaufsArtikelHöhe(artikel)));
        }
    });
    Text1->clear();
    Text1->setFocus();
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
}

void Entnahme::Grid2aktuell()
{
    Grid2->setzeZeilen(2);
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) return;
    const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
    Verbindung fibu = schema::eigeneFibuVerbindung(diesesJahr());
    if (!fibu.istOffen()) return;  // the opening has said why
    // One line per set of the dimensions the unit needs: a piece or kilogram
    // article has one line, whatever dimensions its rows carry.
    const QString maße = einheit == 3   ? QStringLiteral("Länge")
                         : einheit == 4 ? QStringLiteral("Länge, Breite")
                         : einheit == 5 ? QStringLiteral("Länge, Breite, Höhe")
                                        : QString();
    QString sql = QStringLiteral("SELECT Sum(Eingang), Max(Länge), Max(Breite), Max(Höhe) FROM ArtikelKonten WHERE ArtikelID = ?");
    if (!maße.isEmpty()) sql += QStringLiteral(" GROUP BY ") + maße;
    auto rs = fibu.öffneRecordset(sql, {artikel});
    QList<QStringList> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        if (rs.feld(0).istNull()) continue;
        const double summe = rs.feld(0).alsDouble();
        if (summe <= 0) continue;
        QStringList z{core::betragText(summe), QString(), QString(), QString()};
        if (einheit >= 3 && einheit <= 5) z[1] = core::betragText(rs.feld(1).alsDouble());
        if (einheit == 4 || einheit == 5) z[2] = core::betragText(rs.feld(2).alsDouble());
        if (einheit == 5) z[3] = core::betragText(rs.feld(3).alsDouble());
        zeilen << z;
    }
    Grid2->zeilenFüllen(2, zeilen);
}

void Entnahme::Grid2_Click(int zeile)
{
    if (zeile < 2) return;
    Text2->setText(Grid2->text(zeile, 1));
    Text3->setText(Grid2->text(zeile, 2));
    Text4->setText(Grid2->text(zeile, 3));
}

void Entnahme::Text6_KeyUp()
{
    // Every article whose name holds the text, deleted ones too.
    data::ListeFüllen(List2, QStringLiteral("SELECT ArtikelID, Artikel FROM Artikel WHERE Artikel Like ? ORDER BY Artikel"),
                      {data::enthältMuster(Text6->text())}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
}

namespace {

// Chooses the entry with that hidden id, none when the list lacks it.
void eintragWählen(QComboBox* liste, long id)
{
    int index = -1;
    for (int i = 0; i < liste->count() && index < 0; ++i)
        if (ctl::idAus(liste->itemText(i)) == id) index = i;
    liste->setCurrentIndex(index);
}

} // namespace

void Entnahme::List2_Click()
{
    const QListWidgetItem* e = List2->currentItem();
    if (!e) return;
    const long artikel = ctl::idAus(e->text());
    dialogs::übergehenMitMeldung([&] {
        const long gruppe = db().einzelwert(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"),
                                            {static_cast<std::int32_t>(artikel)})
                                .alsGanzzahl();
        eintragWählen(Combo1, gruppe);
        eintragWählen(Combo2, artikel);
    });
    setzeStandardknopf(Command3);
    setzeAbbruchknopf(Command4);
}

void Entnahme::Command3_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Projekt auswählen"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Artikel wählen!"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    // A withdrawal takes a quantity above 0 that fits 16 bits.
    const double menge = data::GetZahlwert(Text1->text());
    if (menge <= 0 || menge > 32767) {
        dialogs::meldung(QStringLiteral("Anzahl eingeben!"), Knöpfe::ok, Symbol::keins, QStringLiteral("Der Eingabwächter"));
        Text1->setFocus();
        return;
    }
    const double länge = data::GetZahlwert(Text2->text()), breite = data::GetZahlwert(Text3->text()),
                 höhe = data::GetZahlwert(Text4->text());
    const std::int64_t ersetzt = Änderung ? Label3->text().trimmed().toLongLong() : 0;
    const auto bestandFehlt = [] {
        dialogs::meldung(QStringLiteral("Der Bestand reicht für die Buchung nicht!\rBuchung wird nicht ausgeführt!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
    };
    try {
        const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
        double bestand = data::GetVerkaufsArtikelbestand(artikel);
        if (ersetzt != 0) {
            // The entry's own row counts as given back.
            Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
            auto rs = fibu.öffneRecordset(QStringLiteral("SELECT Eingang, Länge, Breite, Höhe FROM ArtikelKonten WHERE ID = ?"),
                                          {static_cast<long long>(ersetzt)});
            if (!rs.eof())
                bestand -= rs.feld(0).alsDouble() * data::einheitenfaktor(einheit, rs.feld(1).alsDouble(), rs.feld(2).alsDouble(),
                                                                          rs.feld(3).alsDouble());
        }
        // The stock is in the article's unit, the typed count in pieces of the panel's dimensions.
        if (bestand < menge * data::einheitenfaktor(einheit, länge, breite, höhe) - 1e-9) {
            bestandFehlt();
            return;
        }
        double rest = menge;
        data::ChargenAusbuchen(rest, länge, breite, höhe, artikel, QStringLiteral("ProjektNr."), MitarbeiterID,
                               data::Projektentnahme{projekt, ersetzt, projektname()});
    } catch (const DbFehler& f) {
        if (f.text() == QStringLiteral("Das Projekt ist nicht mehr vorhanden.")) {
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            List1_Aktuell();
        } else if (f.text() == QStringLiteral("Die Entnahme ist nicht mehr vorhanden.")) {
            // The row the panel changes went meanwhile: the panel closes on the sheet as it stands.
            Command4_Click();
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            Grid1Aktuell();
            dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
        } else if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
            bestandFehlt();
        else
            dialogs::fehlerMelden(f);
        return;
    }
    // The stock went down: the booking has written the shortage figure with it.
    Grid1Aktuell();
    // The stock overview shows what is left after the booking.
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
    // A change is booked once: the panel goes on as a new entry with what it holds.
    if (Änderung) neueEingabe();
}

void Entnahme::Grid1_Click(int zeile)
{
    // Only a material line names a ledger row; labour, heading and sum lines do not.
    if (zeile < 2 || Grid1->text(zeile, 3).trimmed().isEmpty()) return;
    const long long id = Grid1->text(zeile, 0).trimmed().toLongLong();
    Frame2->setTitle(QStringLiteral("Eingabe ändern"));
    Command6->setEnabled(true);
    Änderung = true;
    data::RahmenZentrieren(Frame2, this);
    menutod();
    setzeAbbruchknopf(Command4);
    dialogs::übergehenMitMeldung([&] {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ID, ArtikelID, Eingang, Länge, Breite, Höhe FROM ArtikelKonten "
                                                     "WHERE ID = ?"),
                                      {id});
        if (rs.eof()) {
            // Gone meanwhile: the panel stays unfilled, and "OK" books anew.
            Label3->clear();
            return;
        }
        const std::int32_t artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        const double eingang = rs.feld(2).alsDouble(), länge = rs.feld(3).alsDouble(), breite = rs.feld(4).alsDouble(),
                     höhe = rs.feld(5).alsDouble();
        rs.schließen();
        eintragWählen(Combo1, data::GetVerkaufsArtikelgruppenID(artikel));
        eintragWählen(Combo2, artikel);
        Text1->setText(core::betragText(-eingang));
        Text2->setText(core::betragText(länge));
        Text3->setText(core::betragText(breite));
        Text4->setText(core::betragText(höhe));
        Text6->clear();
        Label3->setText(QString::number(id));
    });
    setzeStandardknopf(Command3);
}

void Entnahme::Command6_Click()
{
    if (dialogs::meldung(QStringLiteral("Wirklich löschen?"), Knöpfe::jaNein, Symbol::keins,
                         QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // Exactly the entry's own row (ledger rows are never reused); nothing when the panel holds none.
    // The article gets its stock back: its shortage figure is written with the deletion.
    bool weg = false;
    if (const long long id = Label3->text().trimmed().toLongLong()) {
        try {
            Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
            fibu.anhängen(db().datei(), QStringLiteral("haupt"));
            Transaktion t(fibu);
            const std::int32_t artikel = static_cast<std::int32_t>(
                fibu.einzelwert(QStringLiteral("SELECT ArtikelID FROM ArtikelKonten WHERE ID = ?"), {id}).alsGanzzahl());
            weg = artikel == 0 || fibu.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {id}) != 1;
            if (!weg) {
                data::FehlbestandSchreiben(fibu, artikel);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    }
    Command4_Click();
    if (weg) dialogs::meldung(QStringLiteral("Die Entnahme ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    Grid1Aktuell();
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
}

void Entnahme::Command4_Click()
{
    Frame2->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Entnahme::Command33_Click()
{
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Artikel wählen!"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    ctl::Fenster* material = ctl::fenster(QStringLiteral("Materialdaten"));
    if (!material) return;
    ctl::zeigen(material);
    QApplication::processEvents();
    // The group and the article chosen there by their hidden ids; one that a
    // list lacks is chosen as nothing.
    if (auto* gruppen = material->findChild<QComboBox*>(QStringLiteral("Combo6")))
        eintragWählen(gruppen, Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText()));
    if (auto* artikelliste = material->findChild<QComboBox*>(QStringLiteral("Combo7"))) eintragWählen(artikelliste, artikel);
}

// --- remnants back to stock ---------------------------------------------------------------

namespace {

constexpr long kRot = 255;

// The project's net withdrawal of the article's batch in the article's unit:
// what it took less what came back.
double nettoentnahme(Verbindung& fibu, std::int32_t projekt, std::int32_t artikel, std::int64_t charge, std::int32_t einheit)
{
    QString menge = QStringLiteral("Eingang");
    if (einheit >= 3 && einheit <= 5) menge += QStringLiteral(" * Länge");
    if (einheit == 4 || einheit == 5) menge += QStringLiteral(" * Breite");
    if (einheit == 5) menge += QStringLiteral(" * Höhe");
    return -fibu.einzelwert(QStringLiteral("SELECT Sum(") + menge
                                + QStringLiteral(") FROM ArtikelKonten WHERE ProjektID = ? AND ArtikelID = ? AND ChargenID = ?"),
                            {projekt, artikel, static_cast<long long>(charge)})
                .alsDouble();
}

} // namespace

void Entnahme::Command15_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;
    Grid4->setzeZeilen(2);
    restzeilen_.clear();
    gepickt_ = -1;
    try {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ID, ArtikelID, ChargenID, Preis, Eingang, Länge, Breite, Höhe "
                                                     "FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                      {projekt});
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            Restzeile r{rs.feld(0).alsGanzzahl(), static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()), rs.feld(2).alsGanzzahl(),
                        rs.feld(3).alsDouble(), 1, rs.feld(5).alsDouble(), rs.feld(6).alsDouble(), rs.feld(7).alsDouble()};
            QString name;
            dialogs::übergehen([&] {
                r.einheit = data::GetMengeneinheitsID(r.artikelID);
                name = data::GetVerkaufsArtikelname(r.artikelID);  // a deleted article shows without a name
            });
            QStringList z{name, core::zahltext(-rs.feld(4).alsDouble()), QString(), QString(), QString(),
                          core::zahltext(double(r.id)), core::zahltext(r.artikelID), core::zahltext(double(r.charge)),
                          maß(r.preis)};
            if (r.einheit >= 3 && r.einheit <= 5) z[2] = maß(r.länge);
            if (r.einheit == 4 || r.einheit == 5) z[3] = maß(r.breite);
            if (r.einheit == 5) z[4] = maß(r.höhe);
            zeilen << z;
            restzeilen_ << r;
        }
        Grid4->zeilenFüllen(2, zeilen);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    data::RahmenZentrieren(Frame6, this);
    Datumin2->setzeDatum(QDate::currentDate());
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->clear();
    for (QWidget* w : {static_cast<QWidget*>(Text8), static_cast<QWidget*>(Text9), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(Label1_15), static_cast<QWidget*>(Label1_16), static_cast<QWidget*>(Label1_17)})
        w->hide();
    setzeAbbruchknopf(Command17);
    Command18->setEnabled(false);
    Änderung = false;
    menutod();
}

void Entnahme::Grid4_Click(int zeile)
{
    const int i = zeile - 2;
    if (i < 0 || i >= restzeilen_.size()) return;
    gepickt_ = i;
    const Restzeile& r = restzeilen_[i];
    Label4->setText(Grid4->text(zeile, 5));
    // The line picked in red, the others black.
    for (int z = 2; z < Grid4->zeilen(); ++z)
        for (int s = 0; s < 9; ++s) Grid4->setzeVordergrund(z, s, z == zeile ? kRot : 0);
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->clear();
    const bool länge = r.einheit >= 3 && r.einheit <= 5, breite = r.einheit == 4 || r.einheit == 5, höhe = r.einheit == 5;
    Text10->setVisible(länge);
    Label1_17->setVisible(länge);
    Text9->setVisible(breite);
    Label1_16->setVisible(breite);
    Text8->setVisible(höhe);
    Label1_15->setVisible(höhe);
    Text11->setFocus();
}

void Entnahme::Text11_Change()
{
    if (data::GetZahlwert(Text11->text()) <= 0) return;
    Command18->setEnabled(true);
    setzeStandardknopf(Command18);
}

void Entnahme::Command18_Click()
{
    const std::int32_t projekt = projektID();
    if (gepickt_ < 0 || projekt == 0) return;  // no line picked: nothing to give back to
    const Restzeile r = restzeilen_[gepickt_];
    const auto abweisen = [&](QLineEdit* feld, const QString& text, Knöpfe knöpfe) {
        dialogs::meldung(text, knöpfe, Symbol::ausruf, kWächter);
        feld->clear();
        feld->setFocus();
    };
    // The limits as the list shows them, three decimals.
    const auto grenze = [](double wert) { return std::round(wert * 1000) / 1000; };
    const struct {
        QLineEdit* feld;
        double grenze;
        const char* zuGroß;
        const char* fehlt;
    } maße[] = {{Text8, grenze(r.höhe), "Höhe zu groß!", "Höhenangabe fehlt!"},
                {Text9, grenze(r.breite), "Breite zu groß!", "Breitenangabe fehlt!"},
                {Text10, grenze(r.länge), "Länge zu groß!", "Längenangabe fehlt!"}};
    for (const auto& m : maße) {
        if (!m.feld->isVisibleTo(Frame6)) continue;
        const double wert = data::GetZahlwert(m.feld->text());
        if (wert > m.grenze) {
            abweisen(m.feld, QString::fromUtf8(m.zuGroß), Knöpfe::okAbbrechen);
            return;
        }
        if (wert <= 0) {
            abweisen(m.feld, QString::fromUtf8(m.fehlt), Knöpfe::ok);
            return;
        }
    }
    const double menge = data::GetZahlwert(Text11->text());
    if (menge <= 0) {
        abweisen(Text11, QStringLiteral("Anzahl nicht oder falsch eingegeben!"), Knöpfe::ok);
        return;
    }
    const bool mitLänge = r.einheit >= 3 && r.einheit <= 5, mitBreite = r.einheit == 4 || r.einheit == 5,
               mitHöhe = r.einheit == 5;
    const double länge = mitLänge ? data::GetZahlwert(Text10->text()) : 1;
    const double breite = mitBreite ? data::GetZahlwert(Text9->text()) : 1;
    const double höhe = mitHöhe ? data::GetZahlwert(Text8->text()) : 1;
    double inEinheit = menge;
    if (mitLänge) inEinheit *= länge;
    if (mitBreite) inEinheit *= breite;
    if (mitHöhe) inEinheit *= höhe;
    const QDate tag = Datumin2->datum().isValid() ? Datumin2->datum() : QDate::currentDate();
    const QString name = projektname();
    bool zuViel = false, projektWeg = false;
    try {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        // The main database for the shortage figure, written with the stock given back.
        fibu.anhängen(db().datei(), QStringLiteral("haupt"));
        // The limit read under the write lock: two workstations cannot give
        // back more than the project took.
        Transaktion t(fibu);
        // The project shown, still live under its name: not one that took its row meanwhile.
        projektWeg = fibu.einzelwert(QStringLiteral("SELECT Count(*) FROM Projekte WHERE ID = ? AND gelöscht = False AND Projektname = ?"),
                                     {projekt, name})
                         .alsGanzzahl()
                     != 1;
        zuViel = !projektWeg && inEinheit > nettoentnahme(fibu, projekt, r.artikelID, r.charge, r.einheit) + 1e-9;
        if (!zuViel && !projektWeg) {
            fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Breite, "
                                          "Höhe, Buchungstext, LSDatum, PersonalID, Datum, ProjektID) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 'Rest', ?, ?, ?, ?)"),
                           {static_cast<long long>(r.charge), r.artikelID, menge, Wert(r.preis), länge, breite,
                            höhe, tag, MitarbeiterID, tag, projekt});
            data::FehlbestandSchreiben(fibu, r.artikelID);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (projektWeg) {
        // Told after the rollback; the panel closes on the projects as they stand.
        Command17_Click();
        dialogs::meldung(QStringLiteral("Das Projekt ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
        List1_Aktuell();
        return;
    }
    if (zuViel) {
        abweisen(Text11, QStringLiteral("Der Rest ist größer als die Entnahme des Projekts!"), Knöpfe::ok);
        return;
    }
    Grid1Aktuell();
}

void Entnahme::Command17_Click()
{
    Frame6->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// --- the withdrawal voucher ---------------------------------------------------------------

void Entnahme::entnahmetabelleFüllen()
{
    const std::int32_t projekt = projektID();
    const auto ledger = ledgerzeilen(core::zustand().FibuDatenbank, projekt);
    schema::EntnahmeArbeitsplatzAnlegen();
    const QString tabelle = platform::db::dialekt::bezeichner(schema::entnahmeTabellenname());
    QStringList fragen;
    for (int i = 0; i < kLedgerfelder.size(); ++i) fragen << QStringLiteral("?");
    const QString einfügen = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (")
                             + kLedgerfelder.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                             + fragen.join(QStringLiteral(", ")) + QLatin1Char(')');
    Transaktion t(db());
    db().ausführen(QStringLiteral("DELETE FROM ") + tabelle);
    for (const QList<Wert>& z : ledger) db().ausführen(einfügen, z);
    t.bestätigen();
}

void Entnahme::BuchungsbelegDrucken_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;
    auto& fibu = core::zustand().FibuDatenbank;
    // The yearly connection is closed on every way out, a cancelled printer set-up included.
    struct Schließen {
        platform::db::Verbindung& v;
        ~Schließen() { v.schließen(); }
    } schließen{fibu};
    try {
        schema::FibuDatenbankÖffnen(diesesJahr());
        entnahmetabelleFüllen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The printer chosen here is the one this program prints on from now on.
    if (!pp::druckerEinrichten(dialogs::Druckform::einrichten, QStringLiteral("Entnahmeschein"))) return;
    // An answer that is no number of copies is told; Cancel prints nothing.
    const std::optional<int> kopien = print::kopienErfragen(QStringLiteral("Anzahl Exemplare angeben!"));
    if (!kopien) return;
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.ProjektID = projekt;
    kontext.Projektname = projektname();
    // Each copy a print job of its own; the renderer tells of its own
    // failures, once: the copies after a failed one would fail alike.
    for (int i = 0; i < *kopien; ++i) {
        bool ersteSeite = true;
        if (print::EntwurfDrucken(kEntwurf, ersteSeite, kDokument, pp::drucker(), false, kontext) !=
            print::Druckergebnis::gedruckt)
            break;
    }
}

void Entnahme::BuchungsbelegEditieren_Click()
{
    if (projektID() == 0) return;
    // The designer shows design 10 of document 19 with its preview, which
    // reads this workstation's table.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    auto& fibu = core::zustand().FibuDatenbank;
    schema::FibuDatenbankÖffnen(diesesJahr());
    dialogs::übergehenMitMeldung([&] { entnahmetabelleFüllen(); });
    fibu.schließen();
    hide();
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Materialentnahmeschein"), kDokument, kEntwurf, QStringLiteral("0"));
}

} // namespace purchasing
