#include "calendar/stundenerfassung.h"
#include "calendar/fahrzeuge.h"
#include "calendar/kalender.h"
#include "calendar/urlaub.h"

#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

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
using platform::db::DbFehler;
using platform::db::RecordsetArt;
using platform::db::Wert;

namespace {

const QString kWächter = QStringLiteral("Der Eingabewächter");
const QString kPersonal = QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true ORDER BY Suchname");
const QString kProjekte = QStringLiteral("SELECT Projektname, ID FROM Projekte WHERE gelöscht = false ORDER BY Projektname");

using ctl::beschriftung;
using ctl::neu;

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b, double h)
{
    auto* k = neu<QPushButton>(eltern, name, l, o, b, h);
    k->setText(text);
    return k;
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

QString jetztAlsText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// Chooses the first entry whose hidden id is the id; false when none has it.
bool eintragWählen(QComboBox* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (ctl::idAus(liste->itemText(i)) == id) {
            liste->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

long gewählteId(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? 0 : ctl::idAus(liste->currentText());
}

void füllen(QComboBox* liste, const QString& sql, const QString& anzeige, const QString& id)
{
    data::ListeFüllen(liste, sql, anzeige, id);
    liste->setCurrentIndex(-1);
}

} // namespace

Stundenerfassung::Stundenerfassung() : Fenster(QStringLiteral("Stundenerfassung"))
{
    setWindowTitle(QStringLiteral("Stundenerfassung"));

    Frame1 = neu<QGroupBox>(this, QStringLiteral("Frame1"), 6900, 4800, 5400, 2100);
    Frame1->setTitle(QStringLiteral("Weisen Sie sich aus"));
    Frame1->hide();
    Combo1 = neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 240, 480, 4920, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1200, 2300, 480);
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2860, 1200, 2300, 480);

    Frame2 = neu<QGroupBox>(this, QStringLiteral("Frame2"), 5900, 4000, 7400, 4700);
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
    Command7 = knopf(Frame2, QStringLiteral("Command7"), QStringLiteral("Abbrechen"), 3240, 3900, 1500, 480);
    IDNr = neu<QLineEdit>(Frame2, QStringLiteral("IDNr"), 6000, 360, 900, 315);
    IDNr->hide();
    Ändernflag = neu<QLineEdit>(Frame2, QStringLiteral("Ändernflag"), 6000, 780, 900, 315);
    Ändernflag->setText(QStringLiteral("0"));
    Ändernflag->hide();

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Stundenerfassung::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Stundenerfassung::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Stundenerfassung::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Stundenerfassung::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Stundenerfassung::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Stundenerfassung::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Stundenerfassung::Command7_Click);
}

void Stundenerfassung::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    const auto& z = core::zustand();
    if (z.AktuellerBenutzer > 0) {
        AktuellePerson = z.AktuellerBenutzer;
    } else {
        data::RahmenZentrieren(Frame1, this);
        füllen(Combo1, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    }
    füllen(Combo3, kPersonal, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    füllen(Combo2, kProjekte, QStringLiteral("Projektname"), QStringLiteral("ID"));
    setzeAbbruchknopf(Command2);
    Command1->setEnabled(false);

    const QString einheit = QStringLiteral("(") + z.Währungszeichen + QStringLiteral("/Std.)");
    Label6->setText(einheit);
    Label7->setText(einheit);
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
    setWindowTitle(QStringLiteral("Arbeitsstundenerfassung für ") + ctl::kurztextAus(Combo1->currentText()));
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
    data::RahmenZentrieren(Frame2, this);
    if (!eintragWählen(Combo3, personalID)) return;

    try {
        // The oldest open period of the person is the one to close.
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT * FROM Stunden WHERE PersonalID = ? AND gelöscht = false AND isnull(bis) "
                           "ORDER BY von, ID"),
            {Wert(personalID)});
        if (rs.eof()) {
            Ändernflag->setText(QStringLiteral("0"));
            Datumin1->setzeDatum(QDate::currentDate());
            Text1->setText(jetztAlsText());
            Text2->clear();
            return;
        }
        Ändernflag->setText(QStringLiteral("-1"));
        IDNr->setText(rs.feld(QStringLiteral("ID")).alsText());
        const QDateTime von = rs.feld(QStringLiteral("von")).alsDatumZeit();
        Datumin1->setzeDatum(von.date());
        Text1->setText(von.time().toString(QStringLiteral("hh:mm")));
        Datumin2->setzeDatum(QDate::currentDate());
        Text2->setText(jetztAlsText());
        eintragWählen(Combo2, static_cast<long>(rs.feld(QStringLiteral("ProjektNr")).alsGanzzahl()));
        Text3->setText(QString::number(rs.feld(QStringLiteral("Kosten")).alsDouble(), 'f', 2));
        Text4->setText(QString::number(rs.feld(QStringLiteral("Preis")).alsDouble(), 'f', 2));
        Text5->setText(rs.feld(QStringLiteral("Text")).alsGetrimmterText());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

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

    const bool änderung = Ändernflag->text() == QStringLiteral("-1");
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT * FROM Stunden WHERE ID = ?"),
            {Wert(änderung ? IDNr->text().trimmed().toLongLong() : 0LL)}, RecordsetArt::Dynaset);
        if (änderung) {
            if (rs.eof()) {
                dialogs::meldung(QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!"), dialogs::Knöpfe::ok,
                                 dialogs::Symbol::ausruf, kWächter);
                return;
            }
            rs.bearbeiten();
        } else {
            rs.neu();
        }
        rs.setze(QStringLiteral("ProjektNr"), Wert(gewählteId(Combo2)));
        rs.setze(QStringLiteral("von"), Wert(QDateTime(Datumin1->datum(), *beginn)));
        if (mitEnde) rs.setze(QStringLiteral("bis"), Wert(QDateTime(Datumin2->datum(), *ende)));
        rs.setze(QStringLiteral("PersonalID"), Wert(gewählteId(Combo3)));
        rs.setze(QStringLiteral("gelöscht"), Wert(false));
        rs.setze(QStringLiteral("Preis"), Wert(data::GetZahlwert(Text4->text())));
        rs.setze(QStringLiteral("Kosten"), Wert(data::GetZahlwert(Text3->text())));
        rs.setze(QStringLiteral("ÄnderungDatum"), Wert(QDateTime::currentDateTime()));
        rs.setze(QStringLiteral("ÄnderungPerson"), Wert(AktuellePerson));
        rs.setze(QStringLiteral("Text"), Wert(Text5->text().isEmpty() ? QStringLiteral(" ") : Text5->text()));
        rs.aktualisieren();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    eingabeZurücksetzen();
    Frame2->hide();
}

void Stundenerfassung::eingabeZurücksetzen()
{
    Text1->clear();
    Text2->clear();
    Ändernflag->setText(QStringLiteral("0"));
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
    Frame2->hide();
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Stundenerfassung"), [] { return new Stundenerfassung; });
    ctl::registrieren(QStringLiteral("Fahrzeuge"), [] { return new Fahrzeuge; });
    ctl::registrieren(QStringLiteral("Urlaub"), [] { return new Urlaub; });
    ctl::registrieren(QStringLiteral("Kalender"), [] { return new Kalender; });
}

} // namespace calendar
