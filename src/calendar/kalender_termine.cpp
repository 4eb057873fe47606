// The calendar's appointments: the lists of every one-off and recurring
// appointment, and the panels that add, change and delete them.
#include "calendar/kalender.h"

#include "calendar/intern.h"

#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/lesen.h"
#include "data/personal.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

using platform::dialogs::kWächter;
// An appointment gone from under a list or a panel is what another
// workstation did meanwhile, not an error of the program: said as such.
const QString kNichtGefunden =
    QStringLiteral("Termin nicht gefunden! Er wurde inzwischen an einem anderen Arbeitsplatz gelöscht oder geändert.");
const char* const kIntervalle[6] = {"täglich", "wöchentlich", "monatlich", "¼-jährlich", "½-jährlich", "jährlich"};

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

bool schreibrecht() { return core::istBerechtigt(QStringLiteral("Kalender"), 3, true) == 1; }

QString zeitpunkt(const Wert& w)
{
    return w.istNull() ? QString() : w.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// Start plus duration, counted on the wall clock. The duration reads as a
// time of day: "2" two hours, "1:30" an hour and a half, at most 23:59.
std::optional<QDateTime> ende(const QDate& tag, const QString& uhrzeit, const QString& dauer)
{
    const std::optional<QTime> beginn = data::lesen::uhrzeitAusText(uhrzeit);
    const std::optional<QTime> länge = data::lesen::uhrzeitAusText(dauer + QStringLiteral(":00"));
    if (!tag.isValid() || !beginn || !länge) return std::nullopt;
    const qint64 tagMs = 86400000;
    const qint64 ms = beginn->msecsSinceStartOfDay() + qint64(länge->msecsSinceStartOfDay());
    return QDateTime(tag.addDays(ms / tagMs), QTime::fromMSecsSinceStartOfDay(int(ms % tagMs)));
}

void warnen(const QString& text, QWidget* fokus, const QString& titel = kWächter)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, titel);
    if (fokus) fokus->setFocus();
}

} // namespace

// Opens an appointment panel over the window, which is locked meanwhile.
void Kalender::terminrahmenZeigen(QGroupBox* rahmen, const QString& titel, QPushButton* ok, QPushButton* abbrechen,
                                  QPushButton* löschen, bool löschbar)
{
    menutod();
    rahmen->setTitle(titel);
    setzeStandardknopf(ok);
    setzeAbbruchknopf(abbrechen);
    löschen->setEnabled(löschbar);
    rahmen->show();
    rahmen->raise();
}

void Kalender::terminrahmenAufbauen(QWidget* fl)
{
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QString(), 480, 900, 6600, 3720);
    Frame2->setAutoFillBackground(true);
    ctl::beschriftung(Frame2, QStringLiteral("von Datum"), 240, 360, 2400)->setObjectName(QStringLiteral("Label9"));
    Text1 = ctl::neu<ctl::Datumsfeld>(Frame2, QStringLiteral("Text1"), 240, 600, 2400, 315);
    ctl::beschriftung(Frame2, QStringLiteral("von Uhrzeit"), 2880, 360, 1800)->setObjectName(QStringLiteral("Label10"));
    Text3 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 2880, 600, 1200, 315);
    ctl::beschriftung(Frame2, QStringLiteral("Zeitbedarf"), 240, 1020, 2400)->setObjectName(QStringLiteral("Label11"));
    Text5 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text5"), 240, 1260, 1200, 315);
    ctl::beschriftung(Frame2, QStringLiteral("bis Datum"), 240, 1680, 2400)->setObjectName(QStringLiteral("Label12"));
    Text2 = ctl::neu<ctl::Datumsfeld>(Frame2, QStringLiteral("Text2"), 240, 1920, 2400, 315);
    ctl::beschriftung(Frame2, QStringLiteral("bis Uhrzeit"), 2880, 1680, 1800)->setObjectName(QStringLiteral("Label13"));
    Text4 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text4"), 2880, 1920, 1200, 315);
    ctl::beschriftung(Frame2, QStringLiteral("Text"), 240, 2340, 2400)->setObjectName(QStringLiteral("Label14"));
    Text6 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text6"), 240, 2580, 6120, 315);
    Text6->setMaxLength(150);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("OK"), 240, 3120, 1800);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Löschen"), 2400, 3120, 1800);
    Command5 = ctl::knopf(Frame2, QStringLiteral("Command5"), QStringLiteral("Abbrechen"), 4560, 3120, 1800);
    Frame2->hide();
    rahmenEinrichten(Frame2);

    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QString(), 480, 900, 6600, 4800);
    Frame4->setAutoFillBackground(true);
    ctl::beschriftung(Frame4, QStringLiteral("von Datum"), 240, 360, 2400)->setObjectName(QStringLiteral("Label15"));
    Text12 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text12"), 240, 600, 2400, 315);
    ctl::beschriftung(Frame4, QStringLiteral("von Uhrzeit"), 2880, 360, 1800)->setObjectName(QStringLiteral("Label16"));
    Text10 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text10"), 2880, 600, 1200, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Zeitbedarf"), 240, 1020, 2400)->setObjectName(QStringLiteral("Label17"));
    Text8 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text8"), 240, 1260, 1200, 315);
    ctl::beschriftung(Frame4, QStringLiteral("bis Datum"), 240, 1680, 2400)->setObjectName(QStringLiteral("Label18"));
    Text11 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text11"), 240, 1920, 2400, 315);
    ctl::beschriftung(Frame4, QStringLiteral("bis Uhrzeit"), 2880, 1680, 1800)->setObjectName(QStringLiteral("Label19"));
    Text9 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text9"), 2880, 1920, 1200, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Intervall (Angabe erforderlich)"), 240, 2340, 3600)->setObjectName(QStringLiteral("Label20"));
    List3 = ctl::neu<QListWidget>(Frame4, QStringLiteral("List3"), 240, 2580, 2400, 1020);
    for (const char* name : kIntervalle) List3->addItem(QString::fromUtf8(name));
    ctl::beschriftung(Frame4, QStringLiteral("Text"), 2880, 2340, 2400)->setObjectName(QStringLiteral("Label21"));
    Text7 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text7"), 2880, 2580, 3480, 315);
    Text7->setMaxLength(150);
    Command9 = ctl::knopf(Frame4, QStringLiteral("Command9"), QStringLiteral("OK"), 240, 4200, 1800);
    Command8 = ctl::knopf(Frame4, QStringLiteral("Command8"), QStringLiteral("Löschen"), 2400, 4200, 1800);
    Command7 = ctl::knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("Abbrechen"), 4560, 4200, 1800);
    Frame4->hide();
    rahmenEinrichten(Frame4);

    using K = Kalender;
    connect(HinzufügenTermin, &QAction::triggered, this, [this] { HinzufügenTermin_Click(); });
    connect(HinzufügenRegelTermin, &QAction::triggered, this, [this] { HinzufügenRegelTermin_Click(); });
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid4_Click(zeile); });
    connect(Grid6, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid6_Click(zeile); });
    connect(Command3, &QPushButton::clicked, this, &K::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &K::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &K::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &K::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &K::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &K::Command9_Click);
    // The end follows the start and the duration; an end typed by hand stands.
    connect(Text1, &ctl::Datumsfeld::datumGeaendert, this, [this] { Datumsberechnung(); });
    for (QLineEdit* f : {Text3, Text5}) connect(f, &QLineEdit::textChanged, this, [this] { Datumsberechnung(); });
    for (QLineEdit* f : {Text12, Text10, Text8}) connect(f, &QLineEdit::textChanged, this, [this] { Datumsberechnung2(); });
    for (QLineEdit* f : {Text12, Text10, Text8, Text11, Text9, Text7}) f->installEventFilter(this);
    setzeTastenvorschau(true);
}

// --- the lists ---------------------------------------------------------------------------

void Kalender::Terminliste()
{
    Grid4->setzeZeilen(2);
    Grid6->setzeZeilen(2);
    const long person = AusgewählterMitarbeiter;
    const QString wer = person > 0 ? QStringLiteral(" AND AdressenID = ?") : QString();
    const QList<Wert> p = person > 0 ? QList<Wert>{Wert(person)} : QList<Wert>{};
    QList<QStringList> zeilen;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum, [Text], TerminID FROM Termine WHERE Nz(gelöscht, 0) = 0") +
                                      wer + QStringLiteral(" ORDER BY vonDatum"),
                                  p);
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen << QStringList{zeitpunkt(rs.feld(0)), zeitpunkt(rs.feld(1)), rs.feld(2).alsText(), core::zahltext(rs.feld(3).alsDouble()),
                              QString()};
    rs.schließen();
    Grid4->zeilenFüllen(2, zeilen);
    zeilen.clear();
    auto rr = db().öffneRecordset(QStringLiteral("SELECT vonDatum, Intervall, [Text], TerminID FROM RegelTermine WHERE Nz(gelöscht, 0) = 0") +
                                      wer + QStringLiteral(" ORDER BY vonDatum"),
                                  p);
    for (; !rr.eof(); rr.nächsterDatensatz()) {
        const Wert i = rr.feld(1);
        const QString intervall = !i.istNull() && i.alsInt() >= 0 && i.alsInt() <= 5 ? QString::fromUtf8(kIntervalle[i.alsInt()]) : QString();
        zeilen << QStringList{zeitpunkt(rr.feld(0)), intervall, rr.feld(2).alsText(), core::zahltext(rr.feld(3).alsDouble()), QString()};
    }
    Grid6->zeilenFüllen(2, zeilen);
}

// --- the end computations ------------------------------------------------------------------

namespace {

// The start of a panel, when its date and time both read.
std::optional<QDateTime> beginnAus(const std::optional<QDate>& tag, const QString& uhrzeit)
{
    const std::optional<QTime> zeit = data::lesen::uhrzeitAusText(uhrzeit);
    if (!tag || !tag->isValid() || !zeit) return std::nullopt;
    return QDateTime(*tag, *zeit);
}

// The end after the start or the duration changed: start plus a duration
// given; a duration given that does not read leaves no end time (the save
// refuses it); without a duration a moved start takes the end with it, so
// that the appointment keeps its length. None: the end shown stays.
struct NeuesEnde {
    std::optional<QDateTime> ende;
    bool zeitLeeren = false;
};
NeuesEnde neuesEnde(const std::optional<QDateTime>& beginn, const QString& dauer, const QDateTime& vorigerBeginn,
                    const std::optional<QDateTime>& bisher)
{
    if (!dauer.trimmed().isEmpty()) {
        if (!beginn) return {};
        const std::optional<QDateTime> e = ende(beginn->date(), beginn->time().toString(QStringLiteral("hh:mm")), dauer);
        if (!e) return {std::nullopt, true};
        return {e, false};
    }
    if (!beginn || !vorigerBeginn.isValid() || !bisher || *beginn == vorigerBeginn) return {};
    return {bisher->addMSecs(vorigerBeginn.msecsTo(*beginn)), false};
}

// Without an end computed, a start day moved past the end's day takes the
// end's day with it (the end's time stays as it is): the day of an
// appointment is typed once.
std::optional<QDate> folgenderEndtag(const std::optional<QDate>& von, const std::optional<QDate>& bis)
{
    if (!von || !von->isValid() || !bis || !bis->isValid() || *bis >= *von) return std::nullopt;
    return von;
}

} // namespace

void Kalender::Datumsberechnung()
{
    const std::optional<QDateTime> beginn = beginnAus(Text1->datum(), Text3->text());
    const NeuesEnde n = neuesEnde(beginn, Text5->text(), vorigerBeginn_, beginnAus(Text2->datum(), Text4->text()));
    if (beginn) vorigerBeginn_ = *beginn;
    if (n.zeitLeeren) Text4->clear();
    if (!n.ende) {
        if (const std::optional<QDate> tag = folgenderEndtag(Text1->datum(), Text2->datum())) Text2->setzeDatum(*tag);
        return;
    }
    Text2->setzeDatum(n.ende->date());
    Text4->setText(n.ende->time().toString(QStringLiteral("hh:mm")));
}

void Kalender::Datumsberechnung2()
{
    const std::optional<QDateTime> beginn = beginnAus(data::lesen::datumAusText(Text12->text()), Text10->text());
    const NeuesEnde n =
        neuesEnde(beginn, Text8->text(), vorigerBeginn2_, beginnAus(data::lesen::datumAusText(Text11->text()), Text9->text()));
    if (beginn) vorigerBeginn2_ = *beginn;
    if (n.zeitLeeren) Text9->clear();
    if (!n.ende) {
        if (const std::optional<QDate> tag =
                folgenderEndtag(data::lesen::datumAusText(Text12->text()), data::lesen::datumAusText(Text11->text())))
            Text11->setText(tag->toString(QStringLiteral("dd.MM.yyyy")));
        return;
    }
    Text11->setText(n.ende->date().toString(QStringLiteral("dd.MM.yyyy")));
    Text9->setText(n.ende->time().toString(QStringLiteral("hh:mm")));
}

// --- opening the panels ----------------------------------------------------------------------

void Kalender::HinzufügenTermin_Click()
{
    if (!schreibrecht()) return;
    TerminÄndern = false;
    terminFreigeben();
    for (QLineEdit* f : {Text3, Text4, Text5, Text6}) f->clear();
    vorigerBeginn_ = QDateTime();
    // Before any appointment was opened the dates start at the day shown.
    if (Text1->istLeer()) Text1->setzeDatum(tag());
    if (Text2->istLeer()) Text2->setzeDatum(tag());
    terminrahmenZeigen(Frame2, QStringLiteral("Hinzufügen eines neuen Termins"), Command3, Command5, Command4, false);
    Text1->setFocus();
}

void Kalender::HinzufügenRegelTermin_Click()
{
    if (!schreibrecht()) return;
    TerminÄndern = false;
    terminFreigeben();
    List3->setCurrentRow(-1);
    List3->clearSelection();
    for (QLineEdit* f : {Text7, Text8, Text9, Text10, Text11, Text12}) f->clear();
    vorigerBeginn2_ = QDateTime();
    terminrahmenZeigen(Frame4, QStringLiteral("Hinzufügen eines neuen regelmässigen Termins"), Command9, Command7, Command8, false);
    Text12->setFocus();
}

void Kalender::Grid2_Click(int zeile)
{
    if (zeile < 2 || Grid2->zeileBis() != zeile) return;
    TerminÄndern = true;
    TerminQuelle = 1;
    const QString art = Grid2->text(zeile, 3).trimmed();
    const long id = static_cast<long>(Grid2->text(zeile, 4).trimmed().toLong());
    if (art == QStringLiteral("8")) terminÖffnen(id, Text6);
    else if (art == QStringLiteral("9")) auftragZeigen(id);
    else if (art == QStringLiteral("10")) regelterminÖffnen(id);
}

void Kalender::Grid4_Click(int zeile)
{
    if (zeile < 2 || Grid4->zeileBis() != zeile) return;
    TerminQuelle = 2;
    TerminÄndern = true;
    terminÖffnen(static_cast<long>(Grid4->text(zeile, 3).trimmed().toLong()), Text1);
}

void Kalender::Grid6_Click(int zeile)
{
    if (zeile < 2 || Grid6->zeileBis() != zeile) return;
    TerminQuelle = 3;
    TerminÄndern = true;
    regelterminÖffnen(static_cast<long>(Grid6->text(zeile, 3).trimmed().toLong()));
}

data::GehalteneZeile Kalender::gehaltenerTermin(bool regel, long id) const
{
    // Still held by this workstation: its lock, taken when the change began,
    // tells the appointment from one that took over its row meanwhile (a
    // deletion gives the lock back, and a new appointment starts free).
    return {regel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine"), QStringLiteral("TerminID"), id,
            {{QStringLiteral("gesperrt"), Wert(core::zustand().Arbeitsplatzname)}}, kNichtGefunden};
}

bool Kalender::terminBeginnen(bool regel, long id)
{
    terminFreigeben();
    QStringList felder{QStringLiteral("vonDatum"), QStringLiteral("bisDatum"), QStringLiteral("Text")};
    if (regel) felder << QStringLiteral("Intervall");
    termin_.emplace(data::Satzbearbeitung::Art{gehaltenerTermin(regel, id), felder,
                                               QStringLiteral("Der Termin wurde inzwischen an einem anderen Arbeitsplatz geändert!"), true,
                                               kWächter, dialogs::Fehlerform{.symbol = dialogs::Symbol::ausruf, .titel = kWächter}});
    if (termin_->beginnen()) return true;
    termin_.reset();
    return false;
}

void Kalender::terminFreigeben()
{
    // Only this workstation's own lock on the row it opened.
    termin_.reset();
}

void Kalender::terminÖffnen(long id, QWidget* fokus)
{
    if (!terminBeginnen(false, id)) return;
    terminrahmenZeigen(Frame2, QStringLiteral("Ändern eines Termins"), Command3, Command5, Command4, true);
    terminZeigen(false);
    fokus->setFocus();
}

void Kalender::regelterminÖffnen(long id)
{
    if (!terminBeginnen(true, id)) return;
    terminrahmenZeigen(Frame4, QStringLiteral("Ändern eines regelmässigen Termins"), Command9, Command7, Command8, true);
    terminZeigen(true);
    Text12->setFocus();
}

void Kalender::terminZeigen(bool regel)
{
    const data::Satzbearbeitung& t = *termin_;
    const Wert von = t.gelesen(QStringLiteral("vonDatum")), bis = t.gelesen(QStringLiteral("bisDatum"));
    const QDateTime a = von.istNull() ? QDateTime() : von.alsDatumZeit();
    const QDateTime b = bis.istNull() ? QDateTime() : bis.alsDatumZeit();
    const QString text = t.gelesen(QStringLiteral("Text")).alsText();
    if (!regel) {
        // The end last: the start fields set off the end computation.
        Text1->setzeDatum(a.isValid() ? a.date() : QDate());
        Text3->setText(a.isValid() ? a.toString(QStringLiteral("hh:mm")) : QString());
        Text5->clear();
        Text6->setText(text);
        Text2->setzeDatum(b.isValid() ? b.date() : QDate());
        Text4->setText(b.isValid() ? b.toString(QStringLiteral("hh:mm")) : QString());
        vorigerBeginn_ = a;
        return;
    }
    const Wert intervall = t.gelesen(QStringLiteral("Intervall"));
    List3->setCurrentRow(intervall.istNull() || intervall.alsInt() < 0 || intervall.alsInt() > 5 ? -1 : intervall.alsInt());
    Text7->setText(text);
    Text8->clear();
    Text10->setText(a.isValid() ? a.toString(QStringLiteral("hh:mm")) : QString());
    Text12->setText(a.isValid() ? a.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Text11->setText(b.isValid() ? b.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Text9->setText(b.isValid() ? b.toString(QStringLiteral("hh:mm")) : QString());
    vorigerBeginn2_ = a;
}

// --- saving, deleting, cancelling --------------------------------------------------------------

void Kalender::Command3_Click()
{
    if (!schreibrecht()) return;
    if (Text6->text().isEmpty()) return warnen(QStringLiteral("Text eingeben"), Text6);
    if (!Text1->datum().isValid()) return warnen(QStringLiteral("Das ist kein Datum!"), Text1);
    if (!Text2->datum().isValid()) return warnen(QStringLiteral("Das ist kein Datum!"), Text2);
    const std::optional<QTime> a = data::lesen::uhrzeitAusText(Text3->text());
    if (!a) return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text3);
    // A duration that does not read gave no end: not stored as some other end.
    if (!Text5->text().trimmed().isEmpty() && !ende(Text1->datum(), Text3->text(), Text5->text()))
        return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text5);
    const std::optional<QTime> b = data::lesen::uhrzeitAusText(Text4->text());
    if (!b) return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text4);
    const QDateTime von(Text1->datum(), *a), bis(Text2->datum(), *b);
    if (bis < von) return warnen(QStringLiteral("Das Ende liegt vor dem Beginn!"), Text2);
    if (!terminSchreiben(false, von, bis, Text6->text(), 0)) return;
    Command5_Click();
    Tagesanzeige();
}

void Kalender::Command9_Click()
{
    if (!schreibrecht()) return;
    const QList<QListWidgetItem*> gewählt = List3->selectedItems();
    if (gewählt.isEmpty())
        return warnen(QStringLiteral("Die Angabe des Intervalls ist erforderlich"), nullptr, QStringLiteral("Der Eingebewächter"));
    // An empty start day is a rule without a date; a typed one that is no
    // date (31.02.2027) is told as the date fields tell it.
    const std::optional<QDate> vonTag = data::lesen::datumAusText(Text12->text());
    if (Text12->text().trimmed().isEmpty()) return warnen(QStringLiteral("Termin ohne Datum !"), Text12);
    if (!vonTag) return warnen(QStringLiteral("Das ist kein Datum!"), Text12);
    if (Text7->text().isEmpty()) return warnen(QStringLiteral("Text eingeben"), Text7);
    // The start time and the end are tested as in the one-off panel: a rule
    // without them would be stored empty, or with a reused row's old dates.
    const std::optional<QDate> bisTag = data::lesen::datumAusText(Text11->text());
    if (!bisTag) return warnen(QStringLiteral("Das ist kein Datum!"), Text11);
    const std::optional<QTime> a = data::lesen::uhrzeitAusText(Text10->text());
    if (!a) return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text10);
    if (!Text8->text().trimmed().isEmpty() && !ende(*vonTag, Text10->text(), Text8->text()))
        return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text8);
    const std::optional<QTime> b = data::lesen::uhrzeitAusText(Text9->text());
    if (!b) return warnen(QStringLiteral("Das ist keine Uhrzeit!"), Text9);
    const QDateTime von(*vonTag, *a), bis(*bisTag, *b);
    if (bis < von) return warnen(QStringLiteral("Das Ende liegt vor dem Beginn!"), Text11);
    if (!terminSchreiben(true, von, bis, Text7->text(), List3->row(gewählt.front()))) return;
    Command7_Click();
    Tagesanzeige();
}

bool Kalender::terminSchreiben(bool regel, const QDateTime& von, const QDateTime& bis, const QString& text, int intervall)
{
    data::Feldwerte felder{{QStringLiteral("Text"), Wert(text)}, {QStringLiteral("vonDatum"), Wert(von)},
                           {QStringLiteral("bisDatum"), Wert(bis)}};
    if (regel) felder.append({QStringLiteral("Intervall"), Wert(intervall)});
    if (TerminÄndern) {
        if (!termin_) return false;
        // Only the fields changed in the panel, each while it still holds
        // what was read. A change keeps the appointment's owner: the panel
        // shows none.
        using E = data::Satzbearbeitung::Ergebnis;
        switch (termin_->speichern(felder)) {
        case E::gespeichert: terminFreigeben(); return true;
        case E::geändert:
            // The panel and the lists show the appointment as stored now.
            terminZeigen(regel);
            Tagesanzeige();
            break;
        case E::fehlt:
        case E::gesperrt: Tagesanzeige(); break;
        case E::fehler: break;
        }
        return false;
    }
    bool mitarbeiterFehlt = false;
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        Transaktion t(db());
        // For the staff member picked, while he is still staff under the
        // name the list showed: one deleted, renamed or no longer staff
        // meanwhile gets no appointment.
        if (AusgewählterMitarbeiter != 0 && !data::adresseWieGewählt(db(), {AusgewählterMitarbeiter, ausgewählterName_}, true)) {
            mitarbeiterFehlt = true;
            dialogs::ablehnen(QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
        }
        // A new one takes over the first deleted row; every field is written.
        felder << data::Feldwerte{{QStringLiteral("AdressenID"), Wert(AusgewählterMitarbeiter)},
                                  {QStringLiteral("gelöscht"), Wert(false)},
                                  {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}};
        (void)data::gelöschteZeileOderNeue(db(), {regel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine"), QStringLiteral("TerminID")},
                                           felder);
        t.bestätigen();
    });
    if (a.ablehnung) {
        // The panel keeps what was typed; the status line names the staff
        // member as stored now.
        warnen(*a.ablehnung, nullptr);
        if (mitarbeiterFehlt) statusSetzen();
        Tagesanzeige();
    }
    return a.geschrieben;
}

void Kalender::terminLöschen(bool regel)
{
    if (!schreibrecht()) return;
    if (dialogs::meldung(QStringLiteral("Wirklich löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kWächter) !=
        dialogs::Knopf::ja)
        return;
    if (!termin_) return;
    // Only the appointment opened, as the panel read it: gone, or its row
    // taken over or changed by a writer that passed its lock by, nothing is
    // deleted.
    data::GehalteneZeile gehalten = termin_->art().zeile;
    for (const QString& feld : termin_->art().felder)
        if (!termin_->gelesen(feld).istNull()) gehalten.besitzer.append({feld, termin_->gelesen(feld)});
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        data::zeileLöschen(db(), gehalten, {{QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
    });
    if (a.fehlgeschlagen()) return;
    if (a.ablehnung) warnen(*a.ablehnung, nullptr);
    if (regel) Command7_Click();
    else Command5_Click();
    Tagesanzeige();
}

void Kalender::Command4_Click() { terminLöschen(false); }

void Kalender::Command8_Click() { terminLöschen(true); }

void Kalender::Command5_Click()
{
    terminFreigeben();
    Frame2->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Kalender::Command7_Click()
{
    terminFreigeben();
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// --- keys ------------------------------------------------------------------------------------

bool Kalender::eventFilter(QObject* objekt, QEvent* e)
{
    // Every key pressed in a field of the recurring panel needs the right.
    if (e->type() == QEvent::KeyPress && objekt->parent() == Frame4 && qobject_cast<QLineEdit*>(objekt)) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        const bool bewegt = taste == Qt::Key_Tab || taste == Qt::Key_Backtab || taste == Qt::Key_Return || taste == Qt::Key_Enter ||
                            taste == Qt::Key_Escape;
        const bool umschalter = taste >= Qt::Key_Shift && taste <= Qt::Key_ScrollLock;
        if (!bewegt && !umschalter && !schreibrecht()) return true;
    }
    return Fenster::eventFilter(objekt, e);
}

void Kalender::Form_KeyPress(int& taste)
{
    QWidget* fokus = QApplication::focusWidget();
    const bool ziffer = taste >= '0' && taste <= '9';
    // Control keys such as Ctrl+A (mark all) and Delete (127) stay the field's own.
    if (ziffer || taste < 32 || taste == 127 || (QApplication::keyboardModifiers() & Qt::ControlModifier)) return;
    // Times take the colon as typed ("10:00"); a comma becomes the colon.
    if (fokus == Text3 || fokus == Text4 || fokus == Text5 || fokus == Text10 || fokus == Text8 || fokus == Text9) {
        if (taste == ',') {
            taste = ':';
            return;
        }
        if (taste == ':') return;
        taste = 0;
        return;
    }
    // Dates of the recurring panel: a comma becomes the point.
    if (fokus == Text12 || fokus == Text11) {
        if (taste == ',') taste = '.';
        else if (taste != '.') taste = 0;
    }
}

} // namespace calendar
