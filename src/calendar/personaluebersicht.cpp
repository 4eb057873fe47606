#include "calendar/personaluebersicht.h"

#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

const QString kFenster = QStringLiteral("Personalübersicht");
const QString kRecht = QStringLiteral("Personalübersicht");

constexpr long kDunkelblau = 64 * 65536;                 // red 0, green 0, blue 64
constexpr long kHellgrau = 192 + 192 * 256 + 192 * 65536;
constexpr long kHellgelb = 255 + 255 * 256 + 192 * 65536;
constexpr long kWeiß = 255 + 255 * 256 + 255 * 65536;
constexpr double kDünn = 30;                             // twips
constexpr int kLetzteSpalte = 20;

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// The three date conditions on a Datum / bisDatum pair: it starts in the
// seven days, ends in them, or runs over all of them. The upper bound is the
// start of the day after the seventh, so that the seventh day counts whole.
QString inDenTagen(const QString& von, const QString& bis)
{
    return QStringLiteral("((%1 >= ? AND %1 < ?) OR (%2 >= ? AND %2 < ?) OR (%1 < ? AND %2 >= ?))").arg(von, bis);
}

QList<Wert> tagesgrenzen(const QDate& start)
{
    const Wert d0(start.startOfDay()), d7(start.addDays(7).startOfDay());
    return {d0, d7, d0, d7, d0, d7};
}

// The day a frame or bar starts on: the first shown day for what began before it.
QDate anfang(const QDateTime& datum, const QDate& start) { return datum.date() < start ? start : datum.date(); }

// A calendar month or year on, keeping the day number or taking the target month's last day.
QDate kalenderSchritt(const QDate& d, int monate)
{
    const QDate erster = QDate(d.year(), d.month(), 1).addMonths(monate);
    return QDate(erster.year(), erster.month(), std::min(d.day(), erster.daysInMonth()));
}

} // namespace

Personalübersicht::Personalübersicht() : Fenster(kFenster)
{
    setWindowTitle(QStringLiteral("Personalübersicht"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("&Kalkulation"), QKeySequence(Qt::Key_F8));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"),
                                              QKeySequence(Qt::Key_F9));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("Schließen"), QKeySequence(Qt::Key_F4));
    Personal = ctl::hauptmenü(Menüleiste, QStringLiteral("Personal"), QStringLiteral("&Personal"));
    PersonalFarben = ctl::menüeintrag(Personal, QStringLiteral("PersonalFarben"), QStringLiteral("&Farben festlegen"));

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Personaleinsatz"), 120, 60, 15000, 12600);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 300, 14760, 11400);
    struct Knopf {
        QPushButton** knopf;
        const char* name;
        const char* text;
    };
    const Knopf knöpfe[] = {{&Command4, "Command4", "< Tag"},    {&Command5, "Command5", "Tag >"},
                            {&Command6, "Command6", "< Woche"},  {&Command7, "Command7", "Woche >"},
                            {&Command9, "Command9", "< Monat"},  {&Command8, "Command8", "Monat >"},
                            {&Command11, "Command11", "< Jahr"}, {&Command10, "Command10", "Jahr >"}};
    double links = 120;
    for (const Knopf& k : knöpfe) {
        *k.knopf = ctl::knopf(Frame2, QString::fromUtf8(k.name), QString::fromUtf8(k.text), links, 11880, 1200);
        links += 1320;
    }

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Anzeigen"), 120, 12780, 6000, 600);
    const char* optionen[] = {"Auftrag-Nr.", "Kunde", "Ort", "Titel"};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = ctl::neu<QRadioButton>(Frame3, QStringLiteral("Option1_%1").arg(i), 120 + i * 1440, 240, 1320, 300);
        Option1[i]->setText(QString::fromUtf8(optionen[i]));
    }
    Option1[0]->setChecked(true);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Personal"), 0, 0, 3480, 7800);
    ctl::beschriftung(Frame1, QStringLiteral("Auswahl Eigenschaften"), 240, 300, 3000)->setObjectName(QStringLiteral("Label1"));
    Combo1 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 240, 540, 3000, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("&Alle"), 240, 960, 3000);
    ctl::beschriftung(Frame1, QStringLiteral("Auswahl Mitarbeiter"), 240, 1440, 3000)->setObjectName(QStringLiteral("Label2"));
    Grid2 = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Grid2"), 240, 1680, 3000, 4440);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("&Hintergrundfarbe"), 240, 6240, 3000);
    Command3 = ctl::knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("&Schriftfarbe"), 240, 6720, 3000);
    Command12 = ctl::knopf(Frame1, QStringLiteral("Command12"), QStringLiteral("Abbrechen"), 240, 7200, 3000);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Frame1->hide();
    rahmenEinrichten(Frame1);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 1, this);
    layout()->addWidget(StatusBar1);

    using P = Personalübersicht;
    connect(DateiKalkulation, &QAction::triggered, this, [this] { DateiKalkulation_Click(); });
    connect(DateiAuftragserfassung, &QAction::triggered, this, [this] { DateiAuftragserfassung_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(PersonalFarben, &QAction::triggered, this, [this] { PersonalFarben_Click(); });
    const std::pair<QPushButton*, void (P::*)()> handler[] = {
        {Command4, &P::Command4_Click},   {Command5, &P::Command5_Click},  {Command6, &P::Command6_Click},
        {Command7, &P::Command7_Click},   {Command8, &P::Command8_Click},  {Command9, &P::Command9_Click},
        {Command10, &P::Command10_Click}, {Command11, &P::Command11_Click}, {Command1, &P::Command1_Click},
        {Command2, &P::Command2_Click},   {Command3, &P::Command3_Click},  {Command12, &P::Command12_Click}};
    for (const auto& [knopf, h] : handler) connect(knopf, &QPushButton::clicked, this, h);
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an) Option1_Click();
        });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this] { Grid1_Click(); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this] { Grid2_Click(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Combo1_Click();
    });
}

// --- load and activation -------------------------------------------------------------------

void Personalübersicht::Form_Load()
{
    if (core::istBerechtigt(kRecht, 1, true) != 1) {
        entladen();
        return;
    }
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    // Without a readable date of the current order the chart starts today.
    Startdatum = core::aktuellerAuftrag().von.isValid() ? core::aktuellerAuftrag().von : QDate::currentDate();

    Grid1->setzeSpalten(21);
    Grid1->setzeFesteSpalten(0);
    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(1);
    for (int d = 0; d < 7; ++d) {
        Grid1->setzeSpaltenbreite(3 * d, kDünn);
        Grid1->setzeSpaltenbreite(3 * d + 1, 2000);
        Grid1->setzeSpaltenbreite(3 * d + 2, kDünn);
        Grid1->setzeFesteAusrichtung(3 * d + 1, 4);
    }
    Grid1->setzeZeilenhöhe(0, Grid1->zeilenhöhe(1) * 2);
    Grid1->setzeZeilenhöhe(1, 1);

    Grid2->setzeSpalten(2);
    Grid2->setzeFesteSpalten(0);
    Grid2->setzeZeilen(1);
    Grid2->setzeFesteZeilen(0);
    Grid2->setzeSpaltenbreite(0, 2800);
    Grid2->setzeSpaltenbreite(1, 1);
    Grid2->setzeZeilenhöhe(0, 1);

    ctl::skalieren(this, faktoren);
}

void Personalübersicht::Form_Activate()
{
    {
        const QSignalBlocker stumm(Combo1);
        data::ListeFüllen(Combo1, QStringLiteral("SELECT Text, ID FROM Eigenschaften WHERE gelöscht = false ORDER BY Text"),
                          QStringLiteral("Text"), QStringLiteral("ID"));
        Combo1->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker stumm(Option1[0]);
        Option1[0]->setChecked(true);
    }
    Tabelle2();
    Tabelle();
}

// --- menus -----------------------------------------------------------------------------------

void Personalübersicht::DateiKalkulation_Click()
{
    // The calculation that opened this window is still open behind it.
    if (ctl::istGeladen(QStringLiteral("Kalkulation")))
        if (ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"))) ctl::zeigen(k);
}

void Personalübersicht::DateiAuftragserfassung_Click()
{
    entladen();
    if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) ctl::zeigen(auftrag);
}

void Personalübersicht::DateiSchaltzentrale_Click()
{
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Personalübersicht::menutod()
{
    Datei->menuAction()->setEnabled(false);
    Personal->menuAction()->setEnabled(false);
    for (QAction* a : Datei->actions()) a->setEnabled(false);
    PersonalFarben->setEnabled(false);
    Grid1->setEnabled(false);
}

void Personalübersicht::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    Personal->menuAction()->setEnabled(true);
    for (QAction* a : Datei->actions()) a->setEnabled(true);
    PersonalFarben->setEnabled(true);
    Grid1->setEnabled(true);
}

// --- the chart ---------------------------------------------------------------------------------

void Personalübersicht::Tabelle()
{
    Grid1->hide();
    Grid1->setzeZeilen(2);
    Grid1->setzeZeilenhöhe(1, 1);
    const QLocale deutsch(QLocale::German);
    for (int d = 0; d < 7; ++d) {
        const QDate tag = Startdatum.addDays(d);
        Grid1->setzeText(0, 3 * d + 1, tag.toString(QStringLiteral("dd.MM.yyyy")) + QChar(13) +
                                           deutsch.dayName(tag.dayOfWeek(), QLocale::LongFormat));
    }
    QList<long> aufträge;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE abgesagt = false AND ") +
                                      inDenTagen(QStringLiteral("Datum"), QStringLiteral("bisDatum")) +
                                      QStringLiteral(" ORDER BY Datum, bisDatum - Datum DESC"),
                                  tagesgrenzen(Startdatum));
    for (; !rs.eof(); rs.nächsterDatensatz()) aufträge << static_cast<long>(rs.feld(0).alsGanzzahl());
    for (long n : aufträge) eintragen(n);
    Grid1->show();
}

void Personalübersicht::neueZeile(int dünn, double höhe)
{
    ++aktuelleZeile_;
    while (aktuelleZeile_ >= Grid1->zeilen()) Grid1->zeileHinzufügen();
    if (dünn) Grid1->setzeZeilenhöhe(aktuelleZeile_, höhe);
}

void Personalübersicht::weisseZeile(int spalte, int breite, long auftragNr, double höhe)
{
    neueZeile(true, höhe);
    const QString n = QString::number(auftragNr);
    for (int i = 0; i < breite; ++i) {
        if (i % 3 != 1) Grid1->setzeText(aktuelleZeile_, spalte + i, n);
        if (i == 0 || i == breite - 1) Grid1->setzeHintergrund(aktuelleZeile_, spalte + i, kDunkelblau);
    }
}

void Personalübersicht::eintragen(long auftragNr)
{
    auto auftrag = db().öffneRecordset(
        QStringLiteral("SELECT Datum, bisDatum, Titel, AdressenID, SaalNr FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(auftragNr)});
    if (auftrag.eof()) return;
    const QString n = QString::number(auftragNr);
    const QDateTime von = auftrag.feld(0).alsDatumZeit(), bis = auftrag.feld(1).alsDatumZeit();
    // An order without a start begins on the first day shown, one without an end ends on its first day.
    const QDate b = von.isValid() ? anfang(von, Startdatum) : Startdatum;
    const QDate e = bis.isValid() ? std::max(bis.date(), b) : b;
    const int c0 = static_cast<int>(std::clamp<qint64>(3 * Startdatum.daysTo(b), 0, 18));
    const int w = static_cast<int>(std::min<qint64>(3 * (b.daysTo(e) + 1), 21 - c0));

    const long anzahl = static_cast<long>(
        db().einzelwert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE gelöscht = false AND HerkunftID = 5 AND AuftragID = ?"),
                        {Wert(auftragNr)})
            .alsGanzzahl());
    const int k = c0 + 2;
    int r = 2;
    for (;; r += 4) {
        bool frei = true;
        for (int z = r; z <= r + 4 * anzahl && z < Grid1->zeilen() && frei; ++z) frei = Grid1->text(z, k).isEmpty();
        if (frei) break;
    }

    // Top bar, thin row, title row, thin row.
    aktuelleZeile_ = r - 1;
    neueZeile(true, kDünn);
    for (int j = 0; j < w; ++j) {
        Grid1->setzeText(r, c0 + j, n);
        Grid1->setzeHintergrund(r, c0 + j, kDunkelblau);
    }
    weisseZeile(c0, w, auftragNr, kDünn);
    neueZeile(false, 0);
    QString titel;
    int option = 0;
    while (option < 4 && !Option1[option]->isChecked()) ++option;
    switch (option) {
    case 0: titel = QStringLiteral("Auftrag-Nr. ") + n; break;
    case 1:
        if (!auftrag.feld(3).istNull()) titel = data::GetSuchname(auftrag.feld(3).alsInt());
        break;
    case 2:
        // A venue that is missing, or has no name, shows no text.
        if (!auftrag.feld(4).istNull()) try {
                titel = data::GetSaalname(auftrag.feld(4).alsInt()).alsText();
            } catch (const DbFehler&) {
            }
        break;
    case 3: titel = auftrag.feld(2).alsText(); break;
    default: break;
    }
    const int t = aktuelleZeile_;
    for (int j = 0; j < w; ++j) {
        if (j == 0) {
            Grid1->setzeHintergrund(t, c0, kDunkelblau);
            Grid1->setzeText(t, c0, n);
        } else if (j == 1) {
            Grid1->setzeText(t, c0 + 1, titel);
            Grid1->setzeHintergrund(t, c0 + 1, kHellgrau);
        } else {
            Grid1->setzeHintergrund(t, c0 + j, kHellgrau);
            Grid1->setzeVordergrund(t, c0 + j, kHellgrau);
            Grid1->setzeText(t, c0 + j, n);
        }
    }
    Grid1->setzeHintergrund(t, c0 + w - 1, kDunkelblau);
    weisseZeile(c0, w, auftragNr, kDünn);

    // The staff bars.
    QList<Wert> werte{Wert(auftragNr)};
    werte << tagesgrenzen(Startdatum);
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT Adressen.Suchname, Auftragsdetaills.DetaillID, Adressen.Forcolor, Adressen.Backcolor, "
                       "Auftragsdetaills.Datum, Auftragsdetaills.bisDatum FROM Auftragsdetaills INNER JOIN Adressen "
                       "ON Auftragsdetaills.ArtikelID = Adressen.AdressenID WHERE Auftragsdetaills.HerkunftID = 5 "
                       "AND Auftragsdetaills.AuftragID = ? AND Auftragsdetaills.gelöscht = false AND ") +
            inDenTagen(QStringLiteral("Auftragsdetaills.Datum"), QStringLiteral("Auftragsdetaills.bisDatum")) +
            QStringLiteral(" ORDER BY Auftragsdetaills.Datum, Adressen.Suchname"),
        werte);
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QDateTime pv = rs.feld(4).alsDatumZeit(), pb = rs.feld(5).alsDatumZeit();
        // A position without its days has no place in the chart.
        if (!pv.isValid() || !pb.isValid()) continue;
        const QDate b2 = anfang(pv, Startdatum), e2 = pb.date();
        if (b2 > Startdatum.addDays(6) || e2 < Startdatum) continue;
        const int p = static_cast<int>(3 * Startdatum.daysTo(b2));
        const qint64 w2 = 3 * (b2.daysTo(e2) + 1);

        int R = aktuelleZeile_ - 1;
        while (R < Grid1->zeilen() && !Grid1->text(R, p + 2).isEmpty()) R += 4;
        aktuelleZeile_ = R - 3;
        weisseZeile(c0, w, auftragNr, kDünn);
        weisseZeile(c0, w, auftragNr, kDünn);
        neueZeile(false, 0);
        const long hinten = rs.feld(3).istNull() ? kHellgelb : static_cast<long>(rs.feld(3).alsGanzzahl());
        const long vorne = rs.feld(2).istNull() ? 0 : static_cast<long>(rs.feld(2).alsGanzzahl());
        for (int j = 0; j < w2 && p + j <= kLetzteSpalte; ++j) {
            if (j == 0) {
                Grid1->setzeHintergrund(R, c0, kDunkelblau);
                continue;
            }
            Grid1->setzeHintergrund(R, p + j, hinten);
            if (j == 1) {
                Grid1->setzeVordergrund(R, p + j, vorne);
                Grid1->setzeText(R, p + j, rs.feld(0).alsText());
            } else if (j % 3 == 2) {
                Grid1->setzeText(R, p + j, rs.feld(1).alsText());
            }
        }
        Grid1->setzeHintergrund(R, c0 + w - 1, kDunkelblau);
        weisseZeile(c0, w, auftragNr, kDünn);
    }

    // The bottom bar.
    Grid1->setzeZeilenhöhe(aktuelleZeile_, kDünn);
    for (int j = 0; j < w; ++j) {
        Grid1->setzeText(aktuelleZeile_, c0 + j, n);
        Grid1->setzeHintergrund(aktuelleZeile_, c0 + j, kDunkelblau);
    }
}

void Personalübersicht::Option1_Click() { Tabelle(); }

void Personalübersicht::Grid1_Click()
{
    const int spalte = Grid1->spalte();
    if (spalte < 0) return;
    Grid1->setzeSpalte(spalte / 3 * 3 + 2);
}

// --- navigation ----------------------------------------------------------------------------------

void Personalübersicht::verschieben(const QDate& neu)
{
    Startdatum = neu;
    Tabelle();
}

void Personalübersicht::Command4_Click() { verschieben(Startdatum.addDays(-1)); }
void Personalübersicht::Command5_Click() { verschieben(Startdatum.addDays(1)); }
void Personalübersicht::Command6_Click() { verschieben(Startdatum.addDays(-7)); }
void Personalübersicht::Command7_Click() { verschieben(Startdatum.addDays(7)); }
void Personalübersicht::Command9_Click() { verschieben(kalenderSchritt(Startdatum, -1)); }
void Personalübersicht::Command8_Click() { verschieben(kalenderSchritt(Startdatum, 1)); }
void Personalübersicht::Command11_Click() { verschieben(kalenderSchritt(Startdatum, -12)); }
void Personalübersicht::Command10_Click() { verschieben(kalenderSchritt(Startdatum, 12)); }

// --- the staff panel -------------------------------------------------------------------------------

void Personalübersicht::PersonalFarben_Click()
{
    menutod();
    data::RahmenZentrieren(Frame1, this);
    setzeAbbruchknopf(Command12);
}

void Personalübersicht::Command12_Click()
{
    Frame1->hide();
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Personalübersicht::Combo1_Click() { Tabelle2(); }

void Personalübersicht::Command1_Click()
{
    {
        const QSignalBlocker stumm(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    Tabelle2();
}

void Personalübersicht::Tabelle2()
{
    Grid2->hide();
    Grid2->setzeZeilen(1);
    const QString felder = QStringLiteral("SELECT Adressen.Suchname, Adressen.AdressenID, Adressen.Backcolor, Adressen.Forcolor ");
    const QString ordnung = QStringLiteral(" ORDER BY Adressen.Backcolor DESC, Adressen.Suchname");
    const long eigenschaft = Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText());
    try {
        auto rs = Combo1->currentIndex() < 0
                      ? db().öffneRecordset(felder + QStringLiteral("FROM Adressen WHERE Adressen.Personal = true AND Adressen.AdressenID > 1") + ordnung)
                      : db().öffneRecordset(felder +
                                                QStringLiteral("FROM AdressenEigenschaften INNER JOIN Adressen ON "
                                                               "AdressenEigenschaften.AdressenID = Adressen.AdressenID "
                                                               "WHERE AdressenEigenschaften.gelöscht = false AND "
                                                               "AdressenEigenschaften.EigenschaftenID = ? AND Adressen.Personal = true "
                                                               "AND Adressen.AdressenID > 1") +
                                                ordnung,
                                            {Wert(eigenschaft)});
        QList<QStringList> zeilen;
        QList<std::pair<long, long>> farben;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            zeilen << QStringList{rs.feld(0).alsText(), QStringLiteral(" ") + rs.feld(1).alsText()};
            farben << std::pair<long, long>(rs.feld(2).istNull() ? 0 : static_cast<long>(rs.feld(2).alsGanzzahl()),
                                            rs.feld(3).istNull() ? 0 : static_cast<long>(rs.feld(3).alsGanzzahl()));
        }
        Grid2->zeilenFüllen(1, zeilen);
        for (int i = 0; i < farben.size(); ++i) {
            Grid2->setzeHintergrund(i + 1, 0, farben[i].first);
            Grid2->setzeVordergrund(i + 1, 0, farben[i].second);
        }
    } catch (const DbFehler&) {
        // The list stays with what it has; the panel shows no message of its own.
    }
    Grid2->show();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Personalübersicht::Grid2_Click()
{
    if (Grid2->zeile() > 0) {
        Command2->setEnabled(true);
        Command3->setEnabled(true);
    }
}

bool Personalübersicht::farbeSetzen(const QString& feld, bool weißAlsKeine)
{
    if (core::istBerechtigt(kRecht, 3, true) != 1) return false;
    const long person = Grid2->text(Grid2->zeile(), 1).trimmed().toLong();
    const std::optional<long> gewählt = dialogs::farbeWählen(dialogfarbe_);
    if (!gewählt) return false;
    dialogfarbe_ = *gewählt;
    // 0 is no colour of its own, which shows white.
    const long farbe = weißAlsKeine && *gewählt == kWeiß ? 0 : *gewählt;
    int geändert = 0;
    try {
        // Still the staff member the list showed: one removed meanwhile, or
        // no longer staff, is not coloured.
        geändert = db().ausführen(QStringLiteral("UPDATE Adressen SET %1 = ? WHERE AdressenID = ? AND Personal = true").arg(feld),
                                  {Wert(farbe), Wert(person)});
    } catch (const DbFehler&) {
        // Nothing changed: the list and the chart stay as they are, as the
        // panel shows no message of its own.
        return false;
    }
    if (geändert != 1) {
        dialogs::meldung(QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         dialogs::kWächter);
        Tabelle2();
        return false;
    }
    return true;
}

void Personalübersicht::Command2_Click()
{
    if (!farbeSetzen(QStringLiteral("Backcolor"), true)) return;
    Tabelle2();
    Tabelle();
}

void Personalübersicht::Command3_Click()
{
    if (!farbeSetzen(QStringLiteral("Forcolor"), false)) return;
    Tabelle2();
}

} // namespace calendar
