#include "calendar/urlaub.h"

#include "calendar/intern.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/lesen.h"
#include "data/listen.h"
#include "data/personal.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

const QString kFenster = QStringLiteral("Urlaub");
const QString kRecht = QStringLiteral("Urlaubstermine");
const QString kEingabefehler = QStringLiteral("Eingabefehler !");
const QString kPersonal = QStringLiteral("SELECT * FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname");
const QString kTabelle = QStringLiteral("Urlaub");
const QString kSchlüssel = QStringLiteral("UrlaubID");
const QString kGelöscht = QStringLiteral("Der Urlaubstermin wurde inzwischen gelöscht.");
const QString kPersonFehlt = QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden.");

// The staff member of a vacation, refused under the write lock of its save:
// the save goes back, and the window tells it afterwards.
struct PersonFehlt {};

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

bool schreibrecht() { return core::istBerechtigt(kRecht, 3, true) == 1; }

using ctl::gewählteId;

void hellgelb(QLineEdit* feld)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    feld->setPalette(p);
}

} // namespace

Urlaub::Urlaub() : Fenster(kFenster)
{
    setWindowTitle(QStringLiteral("Urlaubstermine"));
    intern::festesFenster(this);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("zur &Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("zur &Auftragskalkulation"));
    Termin = ctl::hauptmenü(Menüleiste, QStringLiteral("Termin"), QStringLiteral("&Termin"));
    TerminNeu = ctl::menüeintrag(Termin, QStringLiteral("TerminNeu"), QStringLiteral("&Neu"));

    QWidget* fl = ctl::fläche(this, Menüleiste);
    ctl::beschriftung(fl, QStringLiteral("Auswahl Mitarbeiter(in)"), 120, 60, 3000)->setObjectName(QStringLiteral("Label1"));
    Combo1 = ctl::neu<QComboBox>(fl, QStringLiteral("Combo1"), 120, 300, 3000, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Grid1 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 120, 720, 8400, 2100);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QString(), 0, 0, 8640, 2940);
    Frame1->setAutoFillBackground(true);
    QPalette grau = Frame1->palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    Frame1->setPalette(grau);
    struct Feld {
        QLineEdit** feld;
        const char* name;
        const char* beschriftung;
        double links;
    };
    const Feld felder[] = {{&Text1, "Text1", "von (Datum)", 240},
                           {&Text3, "Text3", "von (Uhrzeit)", 1560},
                           {&Text2, "Text2", "bis (Datum)", 2880},
                           {&Text4, "Text4", "bis (Uhrzeit)", 4200}};
    int nummer = 2;
    for (const Feld& f : felder) {
        ctl::beschriftung(Frame1, QString::fromUtf8(f.beschriftung), f.links, 360, 1200)->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        *f.feld = ctl::neu<QLineEdit>(Frame1, QString::fromUtf8(f.name), f.links, 600, 1200, 315);
    }
    ctl::beschriftung(Frame1, QStringLiteral("Auswahl Mitarbeiter(in)"), 5520, 360, 2880)->setObjectName(QStringLiteral("Label6"));
    Combo2 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo2"), 5520, 600, 2880, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    ctl::beschriftung(Frame1, QStringLiteral("Text"), 240, 1080, 2000)->setObjectName(QStringLiteral("Label7"));
    Text5 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text5"), 240, 1320, 8160, 315);
    Text5->setMaxLength(150);
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5}) hellgelb(f);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 2040, 1800);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Löschen"), 3420, 2040, 1800);
    Command3 = ctl::knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 6600, 2040, 1800);
    Frame1->hide();
    rahmenEinrichten(Frame1);

    // The designed size, not scaled.
    setFixedSize(ctl::twipsZuPixelX(8640), ctl::twipsZuPixelY(2940) + Menüleiste->sizeHint().height());
    setzeTastenvorschau(true);

    using U = Urlaub;
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DateiKalkulation, &QAction::triggered, this, [this] { DateiKalkulation_Click(); });
    connect(TerminNeu, &QAction::triggered, this, [this] { TerminNeu_Click(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this] { Grid1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &U::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &U::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &U::Command3_Click);
}

// --- load, activation, closing -----------------------------------------------------------

void Urlaub::Form_Load()
{
    if (core::istBerechtigt(kRecht, 1, true) != 1) {
        abgewiesen_ = true;
        entladen();
        return;
    }
    ctl::positionLaden(this, kFenster);
    Grid1->listenEinrichten(6);
    const char* köpfe[] = {"von\rDatum", "von\rUhrzeit", "bis\rDatum", "bis\rUhrzeit", "Text"};
    for (int s = 0; s < 5; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(köpfe[s]));
        Grid1->setzeSpaltenbreite(s, s == 4 ? 4000 : 1000);
        Grid1->setzeFesteAusrichtung(s, 4);
        Grid1->setzeSpaltenausrichtung(s, 4);
    }
    Grid1->setzeSpaltenbreite(5, 1);
    Grid1->setzeZeilenhöhe(0, Grid1->zeilenhöhe(0) * 2);
}

void Urlaub::Form_Activate()
{
    // Both lists anew, without a choice; the grid keeps its rows, and an open
    // panel the staff member it shows.
    const long imPanel = Frame1->isVisible() ? gewählteId(Combo2) : 0;
    for (QComboBox* liste : {Combo1, Combo2}) {
        const QSignalBlocker stumm(liste);
        data::ListeFüllen(liste, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        liste->setCurrentIndex(-1);
    }
    if (imPanel > 0) {
        const QSignalBlocker stumm(Combo2);
        ctl::eintragWählen(Combo2, imPanel);
    }
}

void Urlaub::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer)
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Urlaub::Form_Unload()
{
    sperreFreigeben();
    if (!abgewiesen_) ctl::positionSpeichern(this, kFenster);
}

void Urlaub::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Urlaub::DateiKalkulation_Click()
{
    if (ctl::Fenster* kalkulation = ctl::fenster(QStringLiteral("Kalkulation"))) ctl::zeigen(kalkulation);
    entladen();
}

// --- the grid ------------------------------------------------------------------------------

void Urlaub::Combo1_Click()
{
    auflisten(gewählteId(Combo1));
}

void Urlaub::auflisten(long person)
{
    Grid1->setzeZeilen(2);
    gelistetePerson_ = person;
    if (person == 0) return;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum, [Text], UrlaubID FROM Urlaub "
                                                     "WHERE Nz(gelöscht, 0) = 0 AND AdressenID = ? ORDER BY vonDatum"),
                                      {Wert(person)});
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QDateTime von = rs.feld(0).alsDatumZeit();
            const QDateTime bis = rs.feld(1).alsDatumZeit();
            zeilen << QStringList{von.toString(QStringLiteral("dd.MM.yyyy")), von.toString(QStringLiteral("hh:mm")),
                                  bis.toString(QStringLiteral("dd.MM.yyyy")), bis.toString(QStringLiteral("hh:mm")),
                                  rs.feld(2).alsText(), core::zahltext(rs.feld(3).alsDouble())};
        }
        Grid1->zeilenFüllen(2, zeilen);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// --- the entry panel ------------------------------------------------------------------------

void Urlaub::Frame1Clear()
{
    Text1->clear();
    Text2->clear();
    Text5->clear();
    Text3->setText(QStringLiteral("0:00"));
    Text4->setText(QStringLiteral("23:59"));
}

void Urlaub::menutod()
{
    Datei->menuAction()->setEnabled(false);
    Termin->menuAction()->setEnabled(false);
    Grid1->setEnabled(false);
    Combo1->setEnabled(false);
}

void Urlaub::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    Termin->menuAction()->setEnabled(true);
    Grid1->setEnabled(true);
    Combo1->setEnabled(true);
}

void Urlaub::panelÖffnen(const QString& titel)
{
    menutod();
    Frame1->setTitle(titel);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command3);
    Frame1->show();
    Frame1->raise();
}

void Urlaub::TerminNeu_Click()
{
    ändern_ = false;
    urlaubID_ = 0;
    Frame1Clear();
    Command2->setEnabled(false);
    // The staff member chosen above is proposed: the same person, wherever the
    // panel's list, read again since, holds him.
    if (!ctl::eintragWählen(Combo2, gewählteId(Combo1))) Combo2->setCurrentIndex(-1);
    panelÖffnen(QStringLiteral("Hinzufügen eines Urlaubstermines"));
}

void Urlaub::Grid1_Click()
{
    const int zeile = Grid1->zeile();
    if (zeile < 2 || Grid1->zeileBis() != zeile) return;
    const long id = static_cast<long>(Grid1->text(zeile, 5).trimmed().toLong());
    sperreFreigeben();
    // The vacation of the person whose vacations the grid lists, also when an
    // activation has emptied the staff choice above since. It is held while it
    // is changed (another workstation gets the lock's message instead of
    // changing or deleting it meanwhile), and the panel shows it as it is
    // stored now, also what another workstation saved since the grid was listed.
    urlaubPerson_ = gelistetePerson_;
    bearbeitung_.emplace(data::Satzbearbeitung::Art{
        {kTabelle, kSchlüssel, id, {{QStringLiteral("AdressenID"), Wert(static_cast<std::int64_t>(urlaubPerson_))}}, kGelöscht},
        {QStringLiteral("AdressenID"), QStringLiteral("vonDatum"), QStringLiteral("bisDatum"), QStringLiteral("Text")},
        QStringLiteral("Der Urlaubstermin wurde inzwischen an einem anderen Arbeitsplatz geändert!"), true, kEingabefehler});
    if (!bearbeitung_->beginnen()) {
        bearbeitung_.reset();
        // The grid no longer shows what is gone.
        neuAuflisten();
        return;
    }
    ändern_ = true;
    urlaubID_ = id;
    // The staff member chosen above, chosen by his id: the panel's list may
    // have been read again since the list above. None chosen there (an
    // activation emptied the choice): none here either.
    urlaubZeigen(gewählteId(Combo1));
    Command2->setEnabled(true);
    panelÖffnen(QStringLiteral("Ändern eines Urlaubstermines"));
}

void Urlaub::urlaubZeigen(long person)
{
    const QDateTime von = bearbeitung_->gelesen(QStringLiteral("vonDatum")).alsDatumZeit();
    const QDateTime bis = bearbeitung_->gelesen(QStringLiteral("bisDatum")).alsDatumZeit();
    Text1->setText(von.toString(QStringLiteral("dd.MM.yyyy")));
    Text3->setText(von.toString(QStringLiteral("hh:mm")));
    Text2->setText(bis.toString(QStringLiteral("dd.MM.yyyy")));
    Text4->setText(bis.toString(QStringLiteral("hh:mm")));
    Text5->setText(bearbeitung_->gelesen(QStringLiteral("Text")).alsText());
    if (!ctl::eintragWählen(Combo2, person)) Combo2->setCurrentIndex(-1);
}

void Urlaub::Command3_Click()
{
    sperreFreigeben();
    Frame1->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Urlaub::Command1_Click()
{
    if (!schreibrecht()) return;
    auto ablehnen = [](const QString& text, QWidget* feld) {
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kEingabefehler);
        feld->setFocus();
    };
    const std::optional<QDate> vonTag = data::lesen::datumAusText(Text1->text());
    if (!vonTag) return ablehnen(QStringLiteral("Das ist kein Datum !"), Text1);
    const std::optional<QDate> bisTag = data::lesen::datumAusText(Text2->text());
    if (!bisTag) return ablehnen(QStringLiteral("Das ist kein Datum !"), Text2);
    const std::optional<QTime> vonZeit = data::lesen::uhrzeitAusText(Text3->text());
    if (!vonZeit) return ablehnen(QStringLiteral("Das ist kein Datum !"), Text3);
    const std::optional<QTime> bisZeit = data::lesen::uhrzeitAusText(Text4->text());
    if (!bisZeit) return ablehnen(QStringLiteral("Das ist kein Datum !"), Text4);
    const long person = gewählteId(Combo2);
    if (person == 0) {
        dialogs::meldung(QStringLiteral("Kein Mitarbeiter gewählt !"));
        Combo2->setFocus();
        return;
    }
    const QDateTime von(*vonTag, *vonZeit), bis(*bisTag, *bisZeit);
    // A vacation that ends before it begins would escape the calculation's
    // test of the staff booked on an order.
    if (bis < von) return ablehnen(QStringLiteral("Das Ende des Urlaubs liegt vor seinem Beginn !"), Text2);
    if (Text5->text().trimmed().isEmpty()) Text5->setText(QStringLiteral(" "));
    if (!schreiben(person, von, bis, Text5->text())) return;
    Command3_Click();
    neuAuflisten();
}

bool Urlaub::schreiben(long personal, const QDateTime& von, const QDateTime& bis, const QString& text)
{
    // The staff member as the panel's list shows him: his address deleted,
    // given to another or renamed meanwhile, no vacation for nobody or another.
    const data::GewählteAdresse wer{personal, data::gewählteAdresse(Combo2->currentText()).suchname};
    const auto person = [&] {
        if (!data::adresseWieGewählt(db(), wer, false)) throw PersonFehlt{};
    };
    const data::Feldwerte felder{{QStringLiteral("AdressenID"), Wert(personal)},
                                 {QStringLiteral("vonDatum"), Wert(von)},
                                 {QStringLiteral("bisDatum"), Wert(bis)},
                                 {QStringLiteral("Text"), Wert(text)}};
    try {
        if (ändern_) {
            if (!bearbeitung_) return false;
            // Only the fields changed here, each while it still holds what was read.
            using E = data::Satzbearbeitung::Ergebnis;
            switch (bearbeitung_->speichern(felder, person)) {
            case E::gespeichert: return true;
            case E::geändert:
                // The vacation as it is stored now, with its staff member.
                urlaubZeigen(bearbeitung_->gelesen(QStringLiteral("AdressenID")).alsGanzzahl());
                break;
            case E::fehlt:
            case E::gesperrt: neuAuflisten(); break;
            case E::fehler: break;
            }
            return false;
        }
        const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
            Transaktion t(db());
            person();
            // The first row marked deleted is taken over.
            (void)data::gelöschteZeileOderNeue(db(), {kTabelle, kSchlüssel},
                                               data::Feldwerte(felder) << std::pair{QStringLiteral("gelöscht"), Wert(false)}
                                                                       << std::pair{QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))});
            t.bestätigen();
        });
        return a.geschrieben;
    } catch (const PersonFehlt&) {
        // Told after the transaction went back. The panel keeps what was typed;
        // the staff member is picked anew from the list read again.
        dialogs::meldung(kPersonFehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kEingabefehler);
        const QSignalBlocker stumm(Combo2);
        data::ListeFüllen(Combo2, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        Combo2->setCurrentIndex(-1);
        Combo2->setFocus();
        return false;
    }
}

data::GehalteneZeile Urlaub::gehaltenerUrlaub() const
{
    // Still the person's, and still held by this workstation.
    return {kTabelle, kSchlüssel, urlaubID_,
            {{QStringLiteral("AdressenID"), Wert(static_cast<std::int64_t>(urlaubPerson_))},
             {QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}},
            kGelöscht};
}

void Urlaub::fehltMelden(const QString& text)
{
    // Still there but held by another workstation meanwhile: the lock's own
    // message says so.
    try {
        if (ändern_ && urlaubID_ > 0 &&
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Urlaub WHERE UrlaubID = ? AND Nz(gelöscht, 0) = 0 AND AdressenID = ?"),
                            {Wert(urlaubID_), Wert(urlaubPerson_)})
                    .alsGanzzahl() > 0 &&
            core::GetSperrinhaber(kTabelle, kSchlüssel, Wert(urlaubID_)) != QStringLiteral("0")) {
            sperreFreigeben();
            neuAuflisten();
            return;
        }
    } catch (const DbFehler&) {
        // Passed over: the message below tells that the vacation was not written.
    }
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kEingabefehler);
    // The grid no longer shows what is gone.
    neuAuflisten();
}

void Urlaub::neuAuflisten()
{
    // The staff member chosen above; after an activation emptied that choice,
    // the one whose vacations the grid still shows.
    auflisten(Combo1->currentIndex() >= 0 ? gewählteId(Combo1) : gelistetePerson_);
}

void Urlaub::sperreFreigeben()
{
    // Only this workstation's own lock on the row it opened.
    bearbeitung_.reset();
}

void Urlaub::Command2_Click()
{
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Urlaubstermin wirklich löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         QStringLiteral("Vorbix")) != dialogs::Knopf::ja)
        return;
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        // Only the vacation opened, while it is still the person's.
        data::zeileEntfernen(db(), gehaltenerUrlaub());
    });
    if (a.fehlgeschlagen()) return;
    Command3_Click();
    if (a.ablehnung) fehltMelden(*a.ablehnung);
    else neuAuflisten();
}

// --- keys ------------------------------------------------------------------------------------

void Urlaub::Form_KeyPress(int& taste)
{
    QWidget* fokus = QApplication::focusWidget();
    const bool datum = fokus == Text1 || fokus == Text2;
    const bool zeit = fokus == Text3 || fokus == Text4;
    if (!datum && !zeit) return;
    // Digits, Backspace and Enter; control keys such as Ctrl+A (mark all)
    // and Delete (127) stay the field's own.
    if ((taste >= '0' && taste <= '9') || taste < 32 || taste == 127 ||
        (QApplication::keyboardModifiers() & Qt::ControlModifier))
        return;
    if (taste == ',') {
        taste = datum ? '.' : ':';
        return;
    }
    if (datum && taste == '.') return;
    if (zeit && taste == ':') return;  // a time is typed as "10:00"
    taste = 0;
}

} // namespace calendar
