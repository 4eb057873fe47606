// The working-hours window's projects (frame Frame5), the hourly rates of a
// person (frame Frame4) and the working-hours proof.
#include "calendar/stundenerfassung.h"
#include "print/dialoge/druckvorsch.h"
#include "calendar/intern.h"

#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/projekte.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace stunden;

namespace {

// The design and document number of the working-hours proof.
constexpr std::int32_t kNachweis = 25;
constexpr int kSpalteKosten = 8;
constexpr int kSpaltePreis = 9;

const QString kFrage = QStringLiteral("Sicherheitsabfrage");
const QString kProjektFehlt = QStringLiteral("Das Projekt ist nicht mehr vorhanden.");
const QString kTabelle = QStringLiteral("Projekte");
const QString kSchlüssel = QStringLiteral("ID");

// A rate as typed: digits, with decimals after a comma or a point.
bool istSatz(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return muster.match(text).hasMatch();
}

void hinweis(const QString& text)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

// The project chosen in the filter, for renaming or removing; a message and
// 0 when none is chosen.
long gefiltertesProjekt(const QComboBox* filter)
{
    const long id = gewählteId(filter);
    if (id <= 0) hinweis(QStringLiteral("Bitte zuerst im Filter ein Projekt wählen!"));
    return id;
}

// Whether the project is free for a change here: the lock test tells the user
// of another workstation's lock itself.
bool projektFrei(long id)
{
    return !intern::fremdGesperrt(QStringLiteral("Projekte"), QStringLiteral("ID"), Wert(static_cast<std::int64_t>(id)));
}

} // namespace

void Stundenerfassung::rahmenAnlegen(QWidget* fl)
{
    using ctl::neu;
    Frame5 = neu<QGroupBox>(fl, QStringLiteral("Frame5"), 6900, 4800, 5400, 2400);
    Frame5->setTitle(QStringLiteral("Name des Projekts"));
    Frame5->hide();
    Label30 = neu<QLabel>(Frame5, QStringLiteral("Label30"), 240, 360, 4920, 255);
    Label30->setText(QStringLiteral("Geben Sie den Namen des Projektes ein !"));
    Text7 = neu<QLineEdit>(Frame5, QStringLiteral("Text7"), 240, 720, 4920, 315);
    Text7->setMaxLength(30);
    Command13 = knopf(Frame5, QStringLiteral("Command13"), QStringLiteral("OK"), 240, 1440, 2300, 480);
    Command12 = knopf(Frame5, QStringLiteral("Command12"), QStringLiteral("Abbrechen"), 2860, 1440, 2300, 480);

    Frame4 = neu<QGroupBox>(fl, QStringLiteral("Frame4"), 6900, 4800, 4560, 2100);
    Frame4->hide();
    Label9 = neu<QLabel>(Frame4, QStringLiteral("Label9"), 240, 480, 1600, 255);
    Label9->setText(QStringLiteral("Kosten/Stunde"));
    Text6 = neu<QLineEdit>(Frame4, QStringLiteral("Text6"), 1920, 420, 2400, 315);
    Command11 = knopf(Frame4, QStringLiteral("Command11"), QStringLiteral("OK"), 240, 1200, 1980, 480);
    Command10 = knopf(Frame4, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 2340, 1200, 1980, 480);

    connect(ProjektNeu, &QAction::triggered, this, [this] { ProjektNeu_Click(); });
    connect(ProjektUmbenennen, &QAction::triggered, this, [this] { ProjektUmbenennen_Click(); });
    connect(ProjektEntfernen, &QAction::triggered, this, [this] { ProjektEntfernen_Click(); });
    connect(NachweisDrucken, &QAction::triggered, this, [this] { NachweisDrucken_Click(); });
    connect(NachweisEditieren, &QAction::triggered, this, [this] { NachweisEditieren_Click(); });
    connect(Command13, &QPushButton::clicked, this, &Stundenerfassung::Command13_Click);
    connect(Command12, &QPushButton::clicked, this, &Stundenerfassung::Command12_Click);
    connect(Command11, &QPushButton::clicked, this, &Stundenerfassung::Command11_Click);
    connect(Command10, &QPushButton::clicked, this, &Stundenerfassung::Command10_Click);
    connect(Text7, &QLineEdit::textChanged, this, [this] {
        Command13->setEnabled(true);
        setzeStandardknopf(Command13);
    });
    connect(Text6, &QLineEdit::textEdited, this, [this] {
        Command11->setEnabled(true);
        setzeStandardknopf(Command11);
    });

    // A proof drawn without a context of its own (the designer's preview)
    // shows what the filters here choose.
    print::stundenfilterQuelleSetzen([this] { return stundenfilter(); });
}

void Stundenerfassung::projektlistenFüllen()
{
    füllen(Combo5, kProjekte, QStringLiteral("Projektname"), QStringLiteral("ID"));
    // An open entry frame keeps the project it shows, under the name it
    // shows: one whose row went to another project meanwhile is not swapped
    // for that one.
    rahmenlistenLesen(Frame2->isVisible());
}

void Stundenerfassung::nachProjektänderung()
{
    projektlistenFüllen();
    // A period open for change in the entry frame stays a change.
    tabelleFüllen(!Frame2->isVisible());
}

// --- projects -------------------------------------------------------------------------------

void Stundenerfassung::ProjektNeu_Click()
{
    // A rename given up by choosing "&Neu" gives its project back.
    if (Frame5->isVisible()) Command12_Click();
    menutod();
    umbenanntesProjekt_ = 0;
    data::RahmenZentrieren(Frame5, this);
    Frame5->raise();
    Text7->clear();
    Text7->setFocus();
    setzeAbbruchknopf(Command12);
    Command13->setEnabled(false);
}

void Stundenerfassung::ProjektUmbenennen_Click()
{
    // A rename or a new project given up by choosing "&Umbenennen" again
    // gives its project back first.
    if (Frame5->isVisible()) Command12_Click();
    const long id = gefiltertesProjekt(Combo5);
    if (id <= 0 || !projektFrei(id)) return;
    // Removed meanwhile, or its row taken by another project: nothing to rename.
    try {
        if (core::zustand().Datenbank.einzelwert(
                QStringLiteral("SELECT ID FROM Projekte WHERE ID = ? AND gelöscht = false AND Trim(Projektname) = ?"),
                {Wert(static_cast<std::int64_t>(id)), Wert(ctl::kurztextAus(Combo5->currentText()).trimmed())})
                .istNull()) {
            hinweis(kProjektFehlt);
            nachProjektänderung();
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Held while the frame is open, so that no other workstation changes or
    // removes it meanwhile.
    if (intern::panelSperren(kTabelle, kSchlüssel, Wert(static_cast<std::int64_t>(id))) != intern::Panelsperre::genommen) return;
    projektGesperrt_ = true;
    menutod();
    umbenanntesProjekt_ = id;
    data::RahmenZentrieren(Frame5, this);
    Frame5->raise();
    Text7->setText(ctl::kurztextAus(Combo5->currentText()).trimmed());
    Text7->setFocus();
    setzeAbbruchknopf(Command12);
    setzeStandardknopf(Command13);
}

void Stundenerfassung::Command13_Click()
{
    const QString name = Text7->text().trimmed();
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Projektname!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins, kWächter);
        Text7->setFocus();
        return;
    }
    auto& db = core::zustand().Datenbank;
    // The project renamed, while it is live and this workstation holds it:
    // a removed project is not brought back, nor a finished one reopened.
    const data::GehalteneZeile gehalten{kTabelle, kSchlüssel, umbenanntesProjekt_,
                                        {{QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}}, kProjektFehlt};
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        if (umbenanntesProjekt_ == 0) {
            (void)data::ProjektAnlegen(db, name);
        } else {
            if (!data::zeileVorhanden(db, gehalten)) dialogs::ablehnen(kProjektFehlt);
            Transaktion t(db);
            data::zeileÄndern(db, gehalten, {{QStringLiteral("Projektname"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
            t.bestätigen();
            projektGesperrt_ = false;
        }
    });
    if (a.fehlgeschlagen()) return;
    projektFreigeben();
    umbenanntesProjekt_ = 0;
    Frame5->hide();
    menuwach();
    if (a.ablehnung) hinweis(*a.ablehnung);
    nachProjektänderung();
}

void Stundenerfassung::Command12_Click()
{
    projektFreigeben();
    umbenanntesProjekt_ = 0;
    Frame5->hide();
    menuwach();
}

void Stundenerfassung::projektFreigeben()
{
    // Only this workstation's own lock: the row may have gone to another
    // project meanwhile, held by whoever works on that one.
    if (projektGesperrt_ && umbenanntesProjekt_ > 0)
        core::EigenenDatensatzFreigeben(kTabelle, kSchlüssel, Wert(static_cast<std::int64_t>(umbenanntesProjekt_)));
    projektGesperrt_ = false;
}

void Stundenerfassung::Form_Unload()
{
    projektFreigeben();
}

void Stundenerfassung::ProjektEntfernen_Click()
{
    if (Frame5->isVisible()) Command12_Click();
    const long id = gefiltertesProjekt(Combo5);
    if (id <= 0 || !projektFrei(id)) return;
    const QString name = ctl::kurztextAus(Combo5->currentText()).trimmed();
    if (dialogs::meldung(QStringLiteral("Projekt ") + name + QStringLiteral(" Wirklich endgültig löschen?"),
                         dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kFrage) != dialogs::Knopf::ja)
        return;
    auto& db = core::zustand().Datenbank;
    // The project asked about: still live, of that name and held by no other
    // workstation; one removed and taken over meanwhile is left alone.
    const data::GehalteneZeile gehalten{kTabelle, kSchlüssel, id, {}, kProjektFehlt};
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        Transaktion t(db);
        const Wert schlüssel(static_cast<std::int64_t>(id));
        QList<Wert> p = data::identitätswerte(gehalten);
        p << Wert(name) << Wert(core::zustand().Arbeitsplatzname);
        platform::db::eineZeileGeändert(db.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = true WHERE ") + data::identität(gehalten) +
                                                         QStringLiteral(" AND Trim(Projektname) = ? AND ") + core::freiOderEigen(),
                                                     p),
                                        kProjektFehlt);
        db.ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = true WHERE ProjektNr = ?"), {schlüssel});
        t.bestätigen();
    });
    if (a.fehlgeschlagen()) return;
    if (a.ablehnung) hinweis(*a.ablehnung);
    nachProjektänderung();
}

// --- hourly rates ---------------------------------------------------------------------------

void Stundenerfassung::stundensatzÖffnen(int spalte)
{
    if (Combo4->currentIndex() < 0) {
        hinweis(QStringLiteral("Zur Eingabe eines Stundenlohnes zuerst die Person wählen"));
        return;
    }
    menutod();
    // The frame holds the person and project of the rows shown when it opens,
    // whatever a later refill of the lists does to the filters.
    satzPerson_ = gewählteId(Combo4);
    satzProjekt_ = Combo5->currentIndex() >= 0 ? gewählteId(Combo5) : 0;
    satzProjektname_ = ctl::kurztextAus(Combo5->currentText()).trimmed();
    Frame4->setProperty("Tag", spalte);
    Frame4->setTitle((spalte == kSpalteKosten ? QStringLiteral("Stundenlohn für ") : QStringLiteral("Stundenpreis für "))
                     + ctl::kurztextAus(Combo4->currentText()).trimmed());
    data::RahmenZentrieren(Frame4, this);
    Frame4->raise();
    Text6->clear();
    Text6->setFocus();
    setzeAbbruchknopf(Command10);
    Command11->setEnabled(false);
}

void Stundenerfassung::Command11_Click()
{
    // A stray letter would set every period of the person to 0.
    if (!istSatz(Text6->text())) {
        hinweis(QStringLiteral("Bitte den Betrag als Zahl eingeben!"));
        Text6->setFocus();
        Text6->selectAll();
        return;
    }
    const double satz = core::währung(data::GetZahlwert(Text6->text()));
    const QString spalte = Frame4->property("Tag").toInt() == kSpaltePreis ? QStringLiteral("Preis") : QStringLiteral("Kosten");
    // Every period of the person (on the filtered project), whatever the date
    // filter shows, deleted ones too.
    QString wo = QStringLiteral("PersonalID = ?");
    QList<Wert> p{Wert(static_cast<std::int64_t>(satzPerson_))};
    const bool mitProjekt = satzProjekt_ > 0;
    const Wert projekt(static_cast<std::int64_t>(satzProjekt_));
    if (mitProjekt) {
        wo += QStringLiteral(" AND ProjektNr = ?");
        p << projekt;
    }
    // A clock-out waiting in the entry frame holds its stored period: when the rate changes that
    // period, the frame shows the new rate. Its OK writes a rate only where it was changed here.
    const long long gehalten = !Frame2->isHidden() && Ändernflag->text() == QStringLiteral("-1")
                                   ? IDNr->text().trimmed().toLongLong()
                                   : 0;
    bool erreicht = false;
    auto& db = core::zustand().Datenbank;
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        Transaktion t(db);
        // The filtered project as the list shows it: removed meanwhile, or its
        // row taken by another project, no rate is set on its periods.
        if (mitProjekt && db.einzelwert(QStringLiteral("SELECT ID FROM Projekte WHERE ID = ? AND gelöscht = false AND "
                                                       "Trim(Projektname) = ?"),
                                        {projekt, Wert(satzProjektname_)})
                              .istNull())
            dialogs::ablehnen(kProjektFehlt);
        if (gehalten != 0)
            erreicht = db.einzelwert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ID = ? AND ") + wo, QList<Wert>{Wert(gehalten)} + p)
                           .alsGanzzahl() > 0;
        db.ausführen(QStringLiteral("UPDATE Stunden SET ") + spalte + QStringLiteral(" = ? WHERE ") + wo, QList<Wert>{Wert(satz)} + p);
        t.bestätigen();
    });
    if (a.fehlgeschlagen()) return;
    if (a.ablehnung) {
        hinweis(*a.ablehnung);
        Frame4->hide();
        menuwach();
        nachProjektänderung();
        return;
    }
    if (erreicht) (spalte == QStringLiteral("Preis") ? Text4 : Text3)->setText(QString::number(satz, 'f', 2));
    // The entry frame stays as it is: a clock-out waiting there stays the clock-out of its period.
    tabelleFüllen(!Frame2->isVisible());
    Frame4->hide();
    menuwach();
}

void Stundenerfassung::Command10_Click()
{
    Frame4->hide();
    menuwach();
}

// --- the working-hours proof ----------------------------------------------------------------

print::Stundenfilter Stundenerfassung::stundenfilter() const
{
    print::Stundenfilter f;
    if (Combo4->currentIndex() >= 0) {
        f.personID = static_cast<std::int32_t>(gewählteId(Combo4));
        f.person = ctl::kurztextAus(Combo4->currentText()).trimmed();
    }
    if (Combo5->currentIndex() >= 0) f.projektID = static_cast<std::int32_t>(gewählteId(Combo5));
    f.datumsfilter = Check1->isChecked();
    f.von = Datumin5->datum();
    f.bis = Datumin6->datum();
    return f;
}

void Stundenerfassung::NachweisDrucken_Click()
{
    menutod();
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Arbeitszeitnachweis"))) {
        menuwach();
        return;
    }
    const int kopien = pp::drucker().kopien();
    pp::drucker().setzeKopien(1);
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.stunden = stundenfilter();
    // Each copy is a print job of its own, ended by the renderer; it tells of
    // its own failures, once: the copies after a failed one would fail alike.
    for (int i = 0; i < kopien; ++i) {
        bool ersteSeite = true;
        if (print::EntwurfDrucken(kNachweis, ersteSeite, kNachweis, pp::drucker(), false, kontext) !=
            print::Druckergebnis::gedruckt)
            break;
    }
    menuwach();
}

void Stundenerfassung::NachweisEditieren_Click()
{
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    print::entwurfsfensterZeigen(entwerfen, QStringLiteral("Arbeitsstunden"), kNachweis, kNachweis, QString::number(AktuellePerson));
}

} // namespace calendar
