#include "calendar/stundenerfassung.h"
#include "calendar/fahrzeuge.h"
#include "calendar/kalender.h"
#include "calendar/personaluebersicht.h"
#include "calendar/urlaub.h"
#include "calendar/intern.h"

#include "core/geld.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::RecordsetArt;
using platform::db::Wert;
using ctl::beschriftung;
using ctl::neu;

namespace stunden {

const QString kProjekte = QStringLiteral("SELECT Projektname, ID FROM Projekte WHERE gelöscht = false ORDER BY Projektname");

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b, double h)
{
    auto* k = neu<QPushButton>(eltern, name, l, o, b, h);
    k->setText(text);
    return k;
}



void füllen(QComboBox* liste, const QString& sql, const QString& anzeige, const QString& id)
{
    data::ListeFüllen(liste, sql, anzeige, id);
    liste->setCurrentIndex(-1);
}

} // namespace stunden

using namespace stunden;

namespace {

const QString kPersonal = QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 ORDER BY Suchname");
const QString kEintragFehlt = QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!");

// A save refused under its write lock by a check of the frame's own (the
// project or the person as the lists show them): told after the
// transaction went back.
struct Abgelehnt {
    enum Art { projektFehlt, projektUmbenannt, personFehlt } art;
    QString meldung;
};

// Under the write lock of a save: the project and the person as the frame's
// lists show them.
void wahlPrüfen(platform::db::Verbindung& db, long projekt, const QString& projektname, const data::GewählteAdresse& wer)
{
    // Removed by another workstation meanwhile, the hours are not booked on
    // it; live under another name (renamed there, or removed and its row
    // taken by a new project: the two look alike), not on a name the user
    // did not see.
    if (projekt > 0) {
        const Wert name = db.einzelwert(QStringLiteral("SELECT Nz(Trim(Projektname), '') FROM Projekte WHERE ID = ? AND gelöscht = false"),
                                        {Wert(static_cast<std::int64_t>(projekt))});
        if (name.istNull()) throw Abgelehnt{Abgelehnt::projektFehlt, QStringLiteral("Das Projekt ist nicht mehr vorhanden.")};
        if (name.alsText().trimmed() != projektname)
            throw Abgelehnt{Abgelehnt::projektUmbenannt,
                            QStringLiteral("Das Projekt wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.")};
    }
    // The person's address deleted, given to another or renamed meanwhile:
    // no hours are booked for nobody or another.
    if (!data::adresseWieGewählt(db, wer, false))
        throw Abgelehnt{Abgelehnt::personFehlt, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.")};
}

// A time the frame shows as it was read (to the minute) is the time read:
// nobody changed it there.
Wert zeitWieGelesen(const Wert& gelesen, const QDateTime& neu)
{
    if (!gelesen.istNull()) {
        QDateTime minute = gelesen.alsDatumZeit();
        minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
        if (minute == neu) return gelesen;
    }
    return Wert(neu);
}

// A time of day typed as "hh:mm" (or "h:mm", "hh.mm").
std::optional<QTime> uhrzeit(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*(\\d{1,2})[:.](\\d{2})\\s*$"));
    const auto treffer = muster.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    const int stunde = treffer.captured(1).toInt();
    const int minute = treffer.captured(2).toInt();
    if (stunde > 23 || minute > 59) return std::nullopt;
    return QTime(stunde, minute);
}

// The hours of a period between two stored day numbers: its whole minutes on
// the wall clock, cut down to hundredths of an hour towards minus infinity
// (10 minutes 0.16, minus 10 minutes -0.17, 8 hours exactly 8.00).
double stundenZwischen(double von, double bis)
{
    const long long minuten = std::llround((bis - von) * 1440.0);
    const long long hundertstel = minuten * 100;
    const long long q = hundertstel / 60 - ((hundertstel % 60 != 0 && hundertstel < 0) ? 1 : 0);
    return double(q) / 100.0;
}

QString jetztAlsText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// The chosen entry's text; empty when none is chosen.
QString gewählterEintrag(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? QString() : liste->currentText();
}

// The entry chosen before a refill, chosen again: the same id under the same
// name. False, and nothing chosen, when the list no longer holds it so.
bool wiederWählen(QComboBox* liste, const QString& vorher)
{
    const long id = ctl::idAus(vorher);
    const QString name = ctl::kurztextAus(vorher);
    for (int i = 0; i < liste->count(); ++i)
        if (ctl::idAus(liste->itemText(i)) == id && ctl::kurztextAus(liste->itemText(i)) == name) {
            liste->setCurrentIndex(i);
            return true;
        }
    return false;
}

// An entry the list lacks, added at its end and chosen.
void eigenenEintragWählen(QComboBox* liste, const QString& eintrag)
{
    liste->addItem(eintrag);
    liste->setCurrentIndex(liste->count() - 1);
}

} // namespace

Stundenerfassung::Stundenerfassung() : Fenster(QStringLiteral("Stundenerfassung"))
{
    setWindowTitle(QStringLiteral("Stundenerfassung"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Stunden = ctl::hauptmenü(Menüleiste, QStringLiteral("Stunden"), QStringLiteral("&Stunden"));
    StundenNeu = ctl::menüeintrag(Stunden, QStringLiteral("StundenNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Drucken = ctl::hauptmenü(Menüleiste, QStringLiteral("Drucken"), QStringLiteral("D&rucken"));
    DruckenNachweis = ctl::untermenü(Drucken, QStringLiteral("DruckenArbeitszeitnachweis"), QStringLiteral("&Arbeitszeitnachweis"));
    NachweisDrucken = ctl::menüeintrag(DruckenNachweis, QStringLiteral("ArbeitszeitnachweisDrucken"), QStringLiteral("&Drucken"));
    NachweisEditieren = ctl::menüeintrag(DruckenNachweis, QStringLiteral("ArbeitszeitnachweisEditieren"), QStringLiteral("&Editieren"));
    Projekt = ctl::hauptmenü(Menüleiste, QStringLiteral("Projekt"), QStringLiteral("&Projekt"));
    ProjektNeu = ctl::menüeintrag(Projekt, QStringLiteral("ProjektNeu"), QStringLiteral("&Neu"));
    ProjektUmbenennen = ctl::menüeintrag(Projekt, QStringLiteral("ProjektUmbenennen"), QStringLiteral("&Umbenennen"));
    ProjektEntfernen = ctl::menüeintrag(Projekt, QStringLiteral("ProjektEntfernen"), QStringLiteral("&Entfernen"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Filter"), 120, 120, 14415, 1605);
    beschriftung(Frame3, QStringLiteral("Person"), 240, 420, 1200);
    Combo4 = neu<QComboBox>(Frame3, QStringLiteral("Combo4"), 1560, 360, 4200, 315);
    ctl::fürVersteckteIdsEinrichten(Combo4);
    Command9 = knopf(Frame3, QStringLiteral("Command9"), QStringLiteral("Alle anzeigen"), 5880, 340, 1700, 360);
    beschriftung(Frame3, QStringLiteral("Projekt"), 240, 960, 1200);
    Combo5 = neu<QComboBox>(Frame3, QStringLiteral("Combo5"), 1560, 900, 4200, 315);
    ctl::fürVersteckteIdsEinrichten(Combo5);
    Command8 = knopf(Frame3, QStringLiteral("Command8"), QStringLiteral("Alle anzeigen"), 5880, 880, 1700, 360);
    beschriftung(Frame3, QStringLiteral("von Datum"), 8400, 180, 1600);
    Datumin5 = neu<ctl::Datumsfeld>(Frame3, QStringLiteral("Datumin5"), 8400, 420, 1600, 315);
    beschriftung(Frame3, QStringLiteral("bis Datum"), 10200, 180, 1600);
    Datumin6 = neu<ctl::Datumsfeld>(Frame3, QStringLiteral("Datumin6"), 10200, 420, 1600, 315);
    Check1 = neu<QCheckBox>(Frame3, QStringLiteral("Check1"), 8400, 960, 3400, 315);
    Check1->setText(QStringLiteral("Datumsfilter anwenden"));
    Grid1 = neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 120, 1800, 14415, 10500);
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 2, this);
    layout()->addWidget(StatusBar1);

    Frame1 = neu<QGroupBox>(fl, QStringLiteral("Frame1"), 6900, 4800, 5400, 2100);
    Frame1->setTitle(QStringLiteral("Weisen Sie sich aus"));
    Frame1->hide();
    Combo1 = neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 240, 480, 4920, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1200, 2300, 480);
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2860, 1200, 2300, 480);

    Frame2 = neu<QGroupBox>(fl, QStringLiteral("Frame2"), 5900, 4000, 7400, 4700);
    Frame2->setTitle(QStringLiteral("Arbeitszeiteingabe"));
    Frame2->hide();
    beschriftung(Frame2, QStringLiteral("Person"), 240, 420, 1200);
    Combo3 = neu<QComboBox>(Frame2, QStringLiteral("Combo3"), 1560, 360, 4200, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    beschriftung(Frame2, QStringLiteral("Projekt"), 240, 840, 1200);
    Combo2 = neu<QComboBox>(Frame2, QStringLiteral("Combo2"), 1560, 780, 4200, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    beschriftung(Frame2, QStringLiteral("Kosten/Stunde"), 240, 1260, 1300);
    Text3 = neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 1560, 1200, 1200, 315);
    Label6 = neu<QLabel>(Frame2, QStringLiteral("Label6"), 2880, 1260, 1600, 255);
    beschriftung(Frame2, QStringLiteral("Preis/Stunde"), 240, 1680, 1300);
    Text4 = neu<QLineEdit>(Frame2, QStringLiteral("Text4"), 1560, 1620, 1200, 315);
    Label7 = neu<QLabel>(Frame2, QStringLiteral("Label7"), 2880, 1680, 1600, 255);
    beschriftung(Frame2, QStringLiteral("Datum"), 1560, 2100, 1400);
    beschriftung(Frame2, QStringLiteral("Uhrzeit"), 3120, 2100, 1000);
    beschriftung(Frame2, QStringLiteral("von"), 240, 2460, 1200);
    Datumin1 = neu<ctl::Datumsfeld>(Frame2, QStringLiteral("Datumin1"), 1560, 2400, 1400, 315);
    Text1 = neu<QLineEdit>(Frame2, QStringLiteral("Text1"), 3120, 2400, 900, 315);
    Command5 = knopf(Frame2, QStringLiteral("Command5"), QStringLiteral("jetzt"), 4200, 2400, 900, 315);
    beschriftung(Frame2, QStringLiteral("bis"), 240, 2880, 1200);
    Datumin2 = neu<ctl::Datumsfeld>(Frame2, QStringLiteral("Datumin2"), 1560, 2820, 1400, 315);
    Text2 = neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 3120, 2820, 900, 315);
    Command6 = knopf(Frame2, QStringLiteral("Command6"), QStringLiteral("jetzt"), 4200, 2820, 900, 315);
    beschriftung(Frame2, QStringLiteral("Text"), 240, 3300, 1200);
    Text5 = neu<QLineEdit>(Frame2, QStringLiteral("Text5"), 1560, 3240, 5600, 315);
    Text5->setMaxLength(80);
    Command4 = knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("OK"), 1560, 3900, 1500, 480);
    Command3 = knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("&Löschen"), 3240, 3900, 1500, 480);
    Command7 = knopf(Frame2, QStringLiteral("Command7"), QStringLiteral("Abbrechen"), 4920, 3900, 1500, 480);
    IDNr = neu<QLineEdit>(Frame2, QStringLiteral("IDNr"), 6000, 360, 900, 315);
    IDNr->hide();
    Ändernflag = neu<QLineEdit>(Frame2, QStringLiteral("Ändernflag"), 6000, 780, 900, 315);
    Ändernflag->hide();
    rahmenVorbereiten(Rahmenart::neuePeriode);
    rahmenAnlegen(fl);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Stundenerfassung::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Stundenerfassung::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Stundenerfassung::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Stundenerfassung::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Stundenerfassung::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Stundenerfassung::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Stundenerfassung::Command7_Click);
    connect(Command3, &QPushButton::clicked, this, &Stundenerfassung::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &Stundenerfassung::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Stundenerfassung::Command9_Click);
    connect(Combo4, &QComboBox::activated, this, [this] { filterAnwenden(); });
    connect(Combo5, &QComboBox::activated, this, [this] { filterAnwenden(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { filterAnwenden(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, &Stundenerfassung::Grid1_Click);
    connect(StundenNeu, &QAction::triggered, this, [this] { StundenNeu_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
}

Stundenerfassung::~Stundenerfassung()
{
    print::stundenfilterQuelleSetzen({});
}

void Stundenerfassung::Form_Load()
{
    Grid1->listenEinrichten(10);
    struct Spalte {
        const char* kopf;
        double breite;
        int ausrichtung;  // 1 left, 4 centred, 7 right; 0 the grid's default
    };
    const Spalte spalten[10] = {{"ID", 1, 0},          {"Projektname", 2500, 1}, {"Personal", 2400, 1},     {"von Datum", 1300, 4},
                                {"von Uhrzeit", 1300, 4}, {"bis Datum", 1300, 4},  {" bis Uhrzeit", 1300, 4}, {"Stunden", 1300, 4},
                                {"Kosten/Std.", 1300, 7}, {"Preis/Std.", 1300, 7}};
    for (int i = 0; i < 10; ++i) {
        Grid1->setzeText(0, i, QString::fromUtf8(spalten[i].kopf));
        Grid1->setzeSpaltenbreite(i, spalten[i].breite);
        if (spalten[i].ausrichtung) {
            Grid1->setzeFesteAusrichtung(i, spalten[i].ausrichtung);
            Grid1->setzeSpaltenausrichtung(i, spalten[i].ausrichtung);
        }
    }
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    const auto& z = core::zustand();
    if (z.AktuellerBenutzer > 0) {
        AktuellePerson = z.AktuellerBenutzer;
    } else {
        data::RahmenZentrieren(Frame1, this);
        menutod();
        füllen(Combo1, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    }
    füllen(Combo4, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    projektlistenFüllen();
    setzeAbbruchknopf(Command2);
    Command1->setEnabled(false);

    const QString einheit = QStringLiteral("(") + z.Währungszeichen + QStringLiteral("/Std.)");
    Label6->setText(einheit);
    Label7->setText(einheit);
}

void Stundenerfassung::Form_Activate()
{
    // The window stands open all day for the badges: staff and projects made
    // at other workstations meanwhile are offered too.
    listenLesen(true);
}

void Stundenerfassung::listenLesen(bool rahmenHalten)
{
    // Whether the list keeps its choice.
    auto lesen = [](QComboBox* liste, const QString& sql, const QString& anzeige, const QString& id) {
        const QString vorher = gewählterEintrag(liste);
        füllen(liste, sql, anzeige, id);
        return vorher.isEmpty() || wiederWählen(liste, vorher);
    };
    if (!Frame1->isHidden()) (void)lesen(Combo1, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    const bool person = lesen(Combo4, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    const bool projekt = lesen(Combo5, kProjekte, QStringLiteral("Projektname"), QStringLiteral("ID"));
    rahmenlistenLesen(rahmenHalten && !Frame2->isHidden());
    // The table shows what the filters say.
    if (!person || !projekt) tabelleFüllen(Frame2->isHidden());
}

void Stundenerfassung::rahmenlistenLesen(bool halten)
{
    auto lesen = [halten](QComboBox* liste, const QString& sql, const QString& anzeige, const QString& id) {
        const QString vorher = halten ? gewählterEintrag(liste) : QString();
        füllen(liste, sql, anzeige, id);
        // What the open frame shows stays, also what the list no longer
        // holds so; the save checks the project.
        if (!vorher.isEmpty() && !wiederWählen(liste, vorher)) eigenenEintragWählen(liste, vorher);
    };
    lesen(Combo3, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    lesen(Combo2, kProjekte, QStringLiteral("Projektname"), QStringLiteral("ID"));
}

void Stundenerfassung::eigeneWahlZeigen(long projekt, long person)
{
    // A period without a project, on one made elsewhere since the lists were
    // read, or of someone no longer staff, is not given what the lists
    // showed before: OK writes back what the period holds.
    if (projekt == 0) Combo2->setCurrentIndex(-1);
    else if (!eintragWählen(Combo2, projekt))
        eigenenEintragWählen(Combo2, ctl::eintrag(data::GetProjektname(static_cast<std::int32_t>(projekt)), projekt));
    if (person == 0) Combo3->setCurrentIndex(-1);
    else if (!eintragWählen(Combo3, person))
        eigenenEintragWählen(Combo3, ctl::eintrag(data::GetSuchname(static_cast<std::int32_t>(person)), person));
}

void Stundenerfassung::Combo1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
}

void Stundenerfassung::Command1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    AktuellePerson = ctl::idAus(Combo1->currentText());
    Frame1->hide();
    menuwach();
    setWindowTitle(QStringLiteral("Arbeitsstundenerfassung für ") + ctl::kurztextAus(Combo1->currentText()));
    Tabelle();
    Combo4->setFocus();
}

void Stundenerfassung::Command2_Click()
{
    entladen();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) {
        menü->show();
        menü->raise();
        menü->activateWindow();
    }
}

void Stundenerfassung::AusweisStempeln(long personalID)
{
    show();
    raise();
    activateWindow();
    Frame1->hide();
    // A badge made or a project begun at another workstation since the lists
    // were read is known.
    listenLesen(false);
    data::RahmenZentrieren(Frame2, this);
    // A badge prepares a period of its own: nothing of a period shown or
    // given up before is held, deleted or saved from here.
    rahmenVorbereiten(Rahmenart::neuePeriode);
    if (!eintragWählen(Combo3, personalID)) {
        // No staff entry has the badge: an empty frame, which stores nothing
        // until a person is chosen.
        periodeLeeren();
        Combo3->setCurrentIndex(-1);
        Frame2->setTitle(QStringLiteral("Arbeitszeiteingabe"));
        return;
    }

    try {
        // The oldest open period of the person is the one to close.
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT * FROM Stunden WHERE PersonalID = ? AND gelöscht = false AND isnull(bis) "
                           "ORDER BY von, ID"),
            {Wert(personalID)});
        if (rs.eof()) {
            rs.schließen();
            periodeLeeren();
            // The person's own project and rates, as the last period booked
            // for the person carries them; none before the first.
            auto letzte = core::zustand().Datenbank.öffneRecordset(
                QStringLiteral("SELECT TOP 1 ProjektNr, Kosten, Preis FROM Stunden WHERE PersonalID = ? AND gelöscht = false "
                               "ORDER BY von DESC, ID DESC"),
                {Wert(personalID)});
            if (!letzte.eof()) {
                if (!eintragWählen(Combo2, static_cast<long>(letzte.feld(0).alsGanzzahl()))) Combo2->setCurrentIndex(-1);
                Text3->setText(QString::number(letzte.feld(1).alsDouble(), 'f', 2));
                Text4->setText(QString::number(letzte.feld(2).alsDouble(), 'f', 2));
            }
            Datumin1->setzeDatum(QDate::currentDate());
            Text1->setText(jetztAlsText());
            Text2->clear();
            return;
        }
        const long long id = rs.feld(QStringLiteral("ID")).alsGanzzahl();
        rs.schließen();
        // The clock-out is a change of that period: the frame shows it as
        // read now, with the end now.
        if (!periodeBeginnen(id, Rahmenart::ausstempeln)) return;
        Datumin2->setzeDatum(QDate::currentDate());
        Text2->setText(jetztAlsText());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

bool Stundenerfassung::periodeBeginnen(long long id, Rahmenart art)
{
    auto periode = std::make_unique<data::Satzbearbeitung>(data::Satzbearbeitung::Art{
        {QStringLiteral("Stunden"), QStringLiteral("ID"), id, {}, kEintragFehlt},
        {QStringLiteral("ProjektNr"), QStringLiteral("von"), QStringLiteral("bis"), QStringLiteral("PersonalID"),
         QStringLiteral("Kosten"), QStringLiteral("Preis"), QStringLiteral("Text"), QStringLiteral("ÄnderungDatum"),
         QStringLiteral("ÄnderungPerson")},
        QStringLiteral("Dieser Eintrag wurde inzwischen an einem anderen Arbeitsplatz geändert!"), false, kWächter,
        dialogs::Fehlerform{.symbol = dialogs::Symbol::ausruf, .titel = kWächter}});
    // One gone meanwhile leaves the frame as it was: what it holds (a
    // clock-out, a new period) stays its own, its lists' choice too.
    if (!periode->beginnen()) return false;
    periode_ = std::move(periode);
    // Nothing of a period opened before stays offered.
    rahmenlistenLesen(false);
    rahmenVorbereiten(art, id);
    periodeZeigen();
    return true;
}

QString Stundenerfassung::satzText(const Wert& satz) const
{
    return rahmenart_ == Rahmenart::ausstempeln ? QString::number(satz.alsDouble(), 'f', 2) : core::betragText(satz.alsDouble());
}

void Stundenerfassung::periodeZeigen()
{
    const data::Satzbearbeitung& p = *periode_;
    eigeneWahlZeigen(static_cast<long>(p.gelesen(QStringLiteral("ProjektNr")).alsGanzzahl()),
                     static_cast<long>(p.gelesen(QStringLiteral("PersonalID")).alsGanzzahl()));
    const Wert von = p.gelesen(QStringLiteral("von")), bis = p.gelesen(QStringLiteral("bis"));
    if (!von.istNull()) {
        Datumin1->setzeDatum(von.alsDatumZeit().date());
        Text1->setText(von.alsDatumZeit().toString(QStringLiteral("hh:mm")));
    }
    // A period still open shows no end; a clock-out keeps the end it proposes.
    if (!bis.istNull()) {
        Datumin2->setzeDatum(bis.alsDatumZeit().date());
        Text2->setText(bis.alsDatumZeit().toString(QStringLiteral("hh:mm")));
    } else if (rahmenart_ != Rahmenart::ausstempeln) {
        Text2->clear();
    }
    Text3->setText(satzText(p.gelesen(QStringLiteral("Kosten"))));
    Text4->setText(satzText(p.gelesen(QStringLiteral("Preis"))));
    Text5->setText(rahmenart_ == Rahmenart::ausstempeln ? p.gelesen(QStringLiteral("Text")).alsGetrimmterText()
                                                         : p.gelesen(QStringLiteral("Text")).alsText());
    if (rahmenart_ != Rahmenart::ändern) return;
    const Wert geändert = p.gelesen(QStringLiteral("ÄnderungDatum"));
    StatusBar1->setzeText(1, QStringLiteral("zuletzt geändert: ") +
                                 (geändert.istNull() ? QString() : geändert.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
    StatusBar1->setzeText(2, QStringLiteral("geändert von: ") +
                                 data::GetSuchname(static_cast<std::int32_t>(p.gelesen(QStringLiteral("ÄnderungPerson")).alsGanzzahl())));
}

// The frame's OK. Somewhat long: the input checks come first, each with its
// own message and focus, in the order the frame shows its fields; the write
// itself is the shared edit's (a change) or one insert (a new period).
void Stundenerfassung::Command4_Click()
{
    if (Combo3->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Kein Mitarbeiter angegeben!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         kWächter);
        Combo3->setFocus();
        return;
    }
    const auto beginn = uhrzeit(Text1->text());
    if (Datumin1->istLeer() || !beginn) {
        dialogs::meldung(QStringLiteral("Bitte Datum und Uhrzeit (hh:mm) des Beginns angeben!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        Text1->setFocus();
        return;
    }
    // Without an end time the end is not written: a new period stays open,
    // a changed one keeps its stored end.
    const bool mitEnde = !Text2->text().trimmed().isEmpty();
    const auto ende = uhrzeit(Text2->text());
    if (mitEnde && (Datumin2->istLeer() || !ende)) {
        dialogs::meldung(QStringLiteral("Bitte Datum und Uhrzeit (hh:mm) des Endes angeben!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::keins, kWächter);
        Text2->setFocus();
        return;
    }

    // A period that ends before it begins would lower the sums of hours and amounts.
    if (mitEnde && QDateTime(Datumin2->datum(), *ende) < QDateTime(Datumin1->datum(), *beginn)) {
        dialogs::meldung(QStringLiteral("Das Ende liegt vor dem Beginn!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text2->setFocus();
        return;
    }
    // A rate that is no number is not taken as 0.
    for (QLineEdit* satz : {Text3, Text4}) {
        if (satz->text().trimmed().isEmpty() || istZahl(satz->text())) continue;
        dialogs::meldung(QStringLiteral("Bitte den Betrag als Zahl eingeben!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        satz->setFocus();
        satz->selectAll();
        return;
    }
    const bool änderung = Ändernflag->text() == QStringLiteral("-1");
    // A change saves only the period whose change the frame began (and read).
    if (änderung && (!periode_ || periode_->art().zeile.id != IDNr->text().trimmed().toLongLong())) {
        dialogs::meldung(kEintragFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    const long projekt = gewählteId(Combo2);
    const QString projektname = ctl::kurztextAus(Combo2->currentText()).trimmed();
    const long person = gewählteId(Combo3);
    const data::GewählteAdresse wer = data::gewählteAdresse(Combo3->currentText());
    auto& db = core::zustand().Datenbank;
    // A time or a rate the frame shows as it was read (to the minute, to the
    // cent) is the value read.
    const auto zeit = [&](const QString& feld, const QDateTime& neu) {
        return änderung ? zeitWieGelesen(periode_->gelesen(feld), neu) : Wert(neu);
    };
    const auto satz = [&](const QString& feld, const QLineEdit* text) {
        if (änderung && text->text() == satzText(periode_->gelesen(feld))) return periode_->gelesen(feld);
        return Wert(data::GetZahlwert(text->text()));
    };
    data::Feldwerte felder{{QStringLiteral("ProjektNr"), Wert(projekt)},
                           {QStringLiteral("von"), zeit(QStringLiteral("von"), QDateTime(Datumin1->datum(), *beginn))}};
    if (mitEnde) felder.append({QStringLiteral("bis"), zeit(QStringLiteral("bis"), QDateTime(Datumin2->datum(), *ende))});
    felder << data::Feldwerte{{QStringLiteral("PersonalID"), Wert(person)},
                              {QStringLiteral("Preis"), satz(QStringLiteral("Preis"), Text4)},
                              {QStringLiteral("Kosten"), satz(QStringLiteral("Kosten"), Text3)},
                              {QStringLiteral("Text"), Wert(Text5->text().isEmpty() ? QStringLiteral(" ") : Text5->text())}};
    const data::Feldwerte stempel{{QStringLiteral("ÄnderungDatum"), Wert(QDateTime::currentDateTime())},
                                  {QStringLiteral("ÄnderungPerson"), Wert(AktuellePerson)}};
    try {
        if (änderung) {
            // Only the fields changed here, each while it still holds what was
            // read; the stamp of the save with them.
            using E = data::Satzbearbeitung::Ergebnis;
            switch (periode_->speichern(felder, [&] {
                wahlPrüfen(db, projekt, projektname, wer);
                data::zeileÄndern(db, periode_->art().zeile, stempel);
            })) {
            case E::gespeichert: break;
            case E::geändert:
                // The frame shows the period as stored now.
                periodeZeigen();
                return;
            case E::fehlt:
                // The table no longer lists it; the frame keeps what was typed.
                tabelleFüllen(false);
                return;
            case E::gesperrt:
            case E::fehler: return;
            }
        } else {
            // Always a new row.
            const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
                platform::db::Transaktion t(db);
                wahlPrüfen(db, projekt, projektname, wer);
                auto rs = db.öffneRecordset(QStringLiteral("SELECT * FROM Stunden WHERE ID = 0"), {}, RecordsetArt::Dynaset);
                rs.neu();
                for (const auto& [feld, wert] : felder + stempel) rs.setze(feld, wert);
                rs.setze(QStringLiteral("gelöscht"), Wert(false));
                rs.aktualisieren();
                t.bestätigen();
            });
            if (a.ablehnung) dialogs::meldung(*a.ablehnung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            if (!a.geschrieben) return;
        }
    } catch (const Abgelehnt& ablehnung) {
        // The frame keeps what was typed.
        dialogs::meldung(ablehnung.meldung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        if (ablehnung.art != Abgelehnt::personFehlt) {
            // The lists read again, the project gone no longer offered; a
            // filter that showed it shows all, and so does the table. One
            // under another name is shown chosen under that name: the next OK
            // books on what the user sees.
            listenLesen(true);
            füllen(Combo2, kProjekte, QStringLiteral("Projektname"), QStringLiteral("ID"));
            if (ablehnung.art == Abgelehnt::projektUmbenannt) eintragWählen(Combo2, projekt);
            Combo2->setFocus();
        } else {
            listenLesen(true);
            füllen(Combo3, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
            Combo3->setFocus();
        }
        return;
    }
    Tabelle();
    Frame2->hide();
    menuwach();
}

void Stundenerfassung::rahmenVorbereiten(Rahmenart art, long long id)
{
    const bool gespeichert = art != Rahmenart::neuePeriode;
    Ändernflag->setText(gespeichert ? QStringLiteral("-1") : QStringLiteral("0"));
    IDNr->setText(gespeichert ? QString::number(id) : QString());
    Command3->setEnabled(art == Rahmenart::ändern);
    rahmenart_ = art;
    // A new period holds no stored one.
    if (!gespeichert) periode_.reset();
}

void Stundenerfassung::periodeLeeren()
{
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5}) f->clear();
    Combo2->setCurrentIndex(-1);
}

void Stundenerfassung::filterAnwenden()
{
    tabelleFüllen(!Frame2->isVisible());
}

void Stundenerfassung::Command5_Click()
{
    Datumin1->setzeDatum(QDate::currentDate());
    Text1->setText(jetztAlsText());
}

void Stundenerfassung::Command6_Click()
{
    Datumin2->setzeDatum(QDate::currentDate());
    Text2->setText(jetztAlsText());
}

void Stundenerfassung::Command7_Click()
{
    // Given up: the frame holds no period any more, so that neither a later
    // badge nor "&Löschen" takes it up again.
    rahmenVorbereiten(Rahmenart::neuePeriode);
    Frame2->hide();
    menuwach();
    Grid1->show();
}

// --- the table of periods ------------------------------------------------------------------

void Stundenerfassung::menutod()
{
    for (QMenu* m : {Datei, Stunden}) m->menuAction()->setEnabled(false);
    DateiSchaltzentrale->setEnabled(false);
    Frame3->setEnabled(false);
    Grid1->setEnabled(false);
}

void Stundenerfassung::menuwach()
{
    // Not while a frame that holds them is still open: the identification, a
    // period opened for a change, a project or a rate (a print or a project
    // frame over a change ends with it still open).
    if (!Frame1->isHidden() || (!Frame2->isHidden() && rahmenart_ == Rahmenart::ändern) || !Frame4->isHidden() || !Frame5->isHidden())
        return;
    for (QMenu* m : {Datei, Stunden}) m->menuAction()->setEnabled(true);
    DateiSchaltzentrale->setEnabled(true);
    Frame3->setEnabled(true);
    Grid1->setEnabled(true);
}

void Stundenerfassung::Tabelle()
{
    tabelleFüllen(true);
}

void Stundenerfassung::tabelleFüllen(bool eingabeLeeren)
{
    Grid1->hide();
    Grid1->setzeZeilen(2);
    QString sql = QStringLiteral("SELECT ID, ProjektNr, PersonalID, von, bis, Kosten, Preis FROM Stunden WHERE gelöscht = false");
    QList<Wert> p;
    if (Combo4->currentIndex() >= 0) {
        sql += QStringLiteral(" AND PersonalID = ?");
        p << Wert(gewählteId(Combo4));
    }
    if (Combo5->currentIndex() >= 0) {
        sql += QStringLiteral(" AND ProjektNr = ?");
        p << Wert(gewählteId(Combo5));
    }
    // From the start of the from-day to the start of the day after the to-day;
    // an open period never meets it.
    if (Check1->isChecked()) {
        sql += QStringLiteral(" AND von >= ? AND bis <= ?");
        p << Wert(Datumin5->datum()) << Wert(Datumin6->datum().addDays(1));
    }
    sql += QStringLiteral(" ORDER BY von");
    QList<QStringList> zeilen;
    double stunden = 0, kosten = 0, preis = 0;
    try {
        QHash<std::int64_t, QString> projekte, personen;
        auto rs = core::zustand().Datenbank.öffneRecordset(sql, p);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert projekt = rs.feld(1), person = rs.feld(2), von = rs.feld(3), bis = rs.feld(4);
            const double k = rs.feld(5).alsDouble(), pr = rs.feld(6).alsDouble();
            QString projektname = QStringLiteral(" "), personname = QStringLiteral(" ");
            if (!projekt.istNull()) {
                const std::int64_t id = projekt.alsGanzzahl();
                if (!projekte.contains(id)) projekte.insert(id, data::GetProjektname(static_cast<std::int32_t>(id)));
                projektname = projekte.value(id);
            }
            if (!person.istNull()) {
                const std::int64_t id = person.alsGanzzahl();
                if (!personen.contains(id)) personen.insert(id, data::GetSuchname(static_cast<std::int32_t>(id)));
                personname = personen.value(id);
            }
            QStringList z{rs.feld(0).alsText(), projektname, personname};
            const QDateTime a = von.istNull() ? QDateTime() : von.alsDatumZeit();
            z << (a.isValid() ? a.toString(QStringLiteral("dd.MM.yyyy")) : QString())
              << (a.isValid() ? a.toString(QStringLiteral("hh:mm")) : QString());
            if (bis.istNull() || von.istNull()) {
                z << QString() << QString() << QString();
            } else {
                const QDateTime b = bis.alsDatumZeit();
                const double h = stundenZwischen(von.alsDouble(), bis.alsDouble());
                z << b.toString(QStringLiteral("dd.MM.yyyy")) << b.toString(QStringLiteral("hh:mm")) << core::betragText(h);
                stunden += h;
                kosten += core::währung(h * k);
                preis += core::währung(h * pr);
            }
            z << (k > 0 ? core::betragText(k) : QString()) << (pr > 0 ? core::betragText(pr) : QString());
            zeilen << z;
        }
    } catch (const DbFehler&) {
        // Passed over: the table shows what was read, with its sums.
    }
    QStringList summe(10);
    summe[1] = QStringLiteral("Summe");
    summe[7] = core::betragText(stunden);
    summe[8] = core::betragText(kosten);
    summe[9] = core::betragText(preis);
    zeilen << summe;
    Grid1->zeilenFüllen(2, zeilen);
    if (eingabeLeeren) {
        // After a save, a delete or a refill with the frame closed.
        rahmenVorbereiten(Rahmenart::neuePeriode);
        Text1->clear();
        Text2->clear();
    }
    Grid1->show();
}

void Stundenerfassung::Command9_Click()
{
    Combo4->setCurrentIndex(-1);
    filterAnwenden();
}

void Stundenerfassung::Command8_Click()
{
    Combo5->setCurrentIndex(-1);
    filterAnwenden();
}

void Stundenerfassung::Grid1_Click(int zeile, int spalte)
{
    // The heading of the rates opens the rate frame; a data row its period.
    if (zeile == 0 && (spalte == 8 || spalte == 9)) {
        stundensatzÖffnen(spalte);
        return;
    }
    if (zeile >= 2 && zeile < Grid1->zeilen() - 1) periodeÖffnen(zeile);
}

void Stundenerfassung::periodeÖffnen(int zeile)
{
    const long long id = Grid1->text(zeile, 0).trimmed().toLongLong();
    // The period as stored now, also what another workstation saved since
    // the table was filled; one gone meanwhile is told and no longer listed.
    if (!periodeBeginnen(id, Rahmenart::ändern)) {
        tabelleFüllen(false);
        return;
    }
    menutod();
    data::RahmenZentrieren(Frame2, this);
    Grid1->setzeZeile(zeile);
    Frame2->setTitle(QStringLiteral("Änderung"));
    setzeAbbruchknopf(Command7);
}

void Stundenerfassung::StundenNeu_Click()
{
    // A new period holds none and starts empty: "&Löschen" is not offered,
    // and nothing typed or opened before is taken into it.
    rahmenVorbereiten(Rahmenart::neuePeriode);
    rahmenlistenLesen(false);
    periodeLeeren();
    data::RahmenZentrieren(Frame2, this);
    Frame2->setTitle(QStringLiteral("Arbeitszeiteingabe"));
    Combo3->setFocus();
    // The project of the filter, as it shows it.
    (void)wiederWählen(Combo2, gewählterEintrag(Combo5));
    Datumin1->setzeDatum(QDate::currentDate());
    Datumin2->setzeDatum(QDate::currentDate());
}

void Stundenerfassung::Command3_Click()
{
    // Only a period opened from the table is deleted.
    if (Ändernflag->text() != QStringLiteral("-1") || IDNr->text().trimmed().isEmpty()) return;
    if (dialogs::meldung(QStringLiteral("Eintrag löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    int entfernt = 0;
    try {
        // Not one removed with its project meanwhile: it stays with the project.
        entfernt = core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Stunden WHERE ID = ? AND gelöscht = false"),
                                                       {Wert(IDNr->text().trimmed().toLongLong())});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Removed by another workstation meanwhile (periods never take over another's ID).
    if (entfernt != 1)
        dialogs::meldung(QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
    Tabelle();
    Frame2->hide();
    menuwach();
}

void Stundenerfassung::DateiSchaltzentrale_Click()
{
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Stundenerfassung"), [] { return new Stundenerfassung; });
    ctl::registrieren(QStringLiteral("Fahrzeuge"), [] { return new Fahrzeuge; });
    ctl::registrieren(QStringLiteral("Urlaub"), [] { return new Urlaub; });
    ctl::registrieren(QStringLiteral("Kalender"), [] { return new Kalender; });
    ctl::registrieren(QStringLiteral("Personalübersicht"), [] { return new Personalübersicht; });
}

} // namespace calendar
