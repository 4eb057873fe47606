// The time schedule of the order: its entries in Gitter2, and the frame
// Frame3 that adds, changes and deletes one. Opening the frame needs the
// write right on orders; an entry must lie in the period the window shows.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kTagesformat = QStringLiteral("dd.MM.yyyy");
constexpr int kIdSpalte = 3;
constexpr int kErsteZeile = 2;  // below the headings and the spacer row

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* k = ctl::neu<QPushButton>(eltern, name, l, o, b, 375);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

// A time as GetUhrzeit gives it ("14:00", "9:5", "8:30:15").
std::optional<QTime> uhrzeitAus(const QString& text)
{
    for (const char* form : {"h:m", "h:m:s"}) {
        const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(form));
        if (t.isValid()) return t;
    }
    return std::nullopt;
}

// A schedule entry held by its id: written only while it is not deleted and
// still belongs to the order it was read for (a deleted entry's row is taken
// over by the next new entry, of whichever order).
data::GehalteneZeile eintragDesAuftrags(long ablaufID, long auftragNr)
{
    return {QStringLiteral("Ablaufplanung"), QStringLiteral("AblaufID"), ablaufID,
            {{QStringLiteral("AuftragNr"), Wert(auftragNr)}}, QStringLiteral("Der Eintrag des Zeitplans ist nicht mehr vorhanden.")};
}

// The order number at the start of a calendar cell, 0 for none.
long auftragIn(const QString& zelle)
{
    bool zahl = false;
    const long n = zelle.trimmed().toLong(&zahl);
    return zahl && n >= 1 ? n : 0;
}

} // namespace

void Auftragserfassung::zeitplanAufbauen()
{
    ctl::beschriftung(Frame3, QStringLiteral("Datum"), 120, 270, 1200)->setObjectName(QStringLiteral("Label6"));
    ctl::beschriftung(Frame3, QStringLiteral("Uhrzeit"), 1440, 270, 900)->setObjectName(QStringLiteral("Label7"));
    ctl::beschriftung(Frame3, QStringLiteral("Text"), 2400, 270, 2000)->setObjectName(QStringLiteral("Label8"));
    Text1 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text1"), 120, 510, 1200, 315);
    Text2 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text2"), 1440, 510, 840, 315);
    Text3 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text3"), 2400, 510, 2080, 315);
    Text3->setMaxLength(30);
    List3 = ctl::neu<QListWidget>(Frame3, QStringLiteral("List3"), 120, 900, 2160, 900);
    Command8 = knopf(Frame3, QStringLiteral("Command8"), QStringLiteral("OK"), 2400, 900, 1000);
    Command7 = knopf(Frame3, QStringLiteral("Command7"), QStringLiteral("Löschen"), 3480, 900, 1000);
    Command6 = knopf(Frame3, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 2400, 1380, 2080);
}

void Auftragserfassung::zeitplanVerbinden()
{
    using A = Auftragserfassung;
    connect(Command9, &QPushButton::clicked, this, &A::Command9_Click);
    connect(List3, &QListWidget::itemClicked, this, &A::List3_Click);
    connect(Gitter2, &platform::controls::Gitter::cellClicked, this, &A::Gitter2_Click);
    connect(Command8, &QPushButton::clicked, this, &A::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &A::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &A::Command6_Click);
    Text1->installEventFilter(new Trennzeichentasten(QLatin1Char('.'), Text1));
    Text2->installEventFilter(new Trennzeichentasten(QLatin1Char(':'), Text2));
}

void Auftragserfassung::Ablaufzeigen()
{
    const long n = auftragNr();
    // An entry of another order than the one shown now is not this
    // schedule's: its frame closes and frees it.
    if (ablaufBearbeitung_ && ablaufBearbeitung_->art().zeile.besitzer.value(0).second.alsGanzzahl() != n) Command6_Click();
    Gitter2->hide();
    Gitter2->setzeZeilen(kErsteZeile);
    if (n > 0) {
        try {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Zeit, [Text], AblaufID FROM Ablaufplanung "
                                                         "WHERE gelöscht = False AND AuftragNr = ? ORDER BY Zeit"),
                                          {n});
            QFont klein = Gitter2->font();
            klein.setPointSize(8);
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const QDateTime zeit = rs.feld(0).alsDatumZeit();
                const int z = Gitter2->zeilen();
                Gitter2->zeileHinzufügen(zeit.date().toString(kTagesformat) + QLatin1Char('\t') +
                                         zeit.time().toString(QStringLiteral("hh:mm")) + QLatin1Char('\t') +
                                         rs.feld(1).alsText() + QLatin1Char('\t') + rs.feld(2).alsText());
                for (int s = 0; s < kIdSpalte; ++s)
                    Gitter2->setzeSchrift(z, s, klein);
            }
        } catch (const DbFehler&) {
            // Passed over: the schedule shows the entries read so far.
        }
    }
    Gitter2->show();
}

void Auftragserfassung::Command9_Click()
{
    if (!schreibrecht()) return;
    EintragÄndern = false;
    ablaufBeenden();
    Frame3->setTitle(QStringLiteral("Hinzufügen"));
    Frame3->show();
    Frame3->raise();
    setzeAbbruchknopf(Command6);
    Command7->setEnabled(false);
    setzeStandardknopf(Command8);
    List3->show();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    if (List3->count() < 2)
        for (const char* t : {"Abfahrt", "Ankunft", "Soundcheck", "Einlass", "Beginn", "Ende", "Abholung", "Rückgabe", " "})
            List3->addItem(QString::fromUtf8(t));
}

void Auftragserfassung::List3_Click()
{
    QListWidgetItem* gewählt = List3->currentItem();
    if (!gewählt) return;
    // A day of the calendar list on an order's cell is proposed when it lies
    // in the order's period; otherwise the order's start.
    QDate tag = vonDatum->datum();
    const int zeile = Gitter1->zeile();
    if (zeile >= 0 && auftragIn(Gitter1->text(zeile, Gitter1->spalte())) > 0) {
        const QDate kalendertag = QDate::fromString(Gitter1->text(zeile, 1), kTagesformat);
        if (kalendertag.isValid() && kalendertag >= vonDatum->datum() && kalendertag <= bisDatum->datum()) tag = kalendertag;
    }
    // A date the user typed already stays.
    if (Text1->text().trimmed().isEmpty()) Text1->setText(tag.isValid() ? tag.toString(kTagesformat) : QString());
    Text3->setText(gewählt->text());
    Text2->setFocus();
    List3->hide();
}

void Auftragserfassung::Gitter2_Click()
{
    if (!schreibrecht()) return;
    const int zeile = Gitter2->zeile();
    if (zeile < kErsteZeile) return;
    EintragÄndern = true;
    Frame3->setTitle(QStringLiteral("Ändern"));
    List3->hide();
    const long id = Gitter2->text(zeile, kIdSpalte).trimmed().toLong();
    if (id < 1) return;
    // The entry is this workstation's until the frame closes, and the frame
    // shows it as stored now.
    ablaufBeenden();
    ablaufBearbeitung_ = std::make_unique<data::Satzbearbeitung>(data::Satzbearbeitung::Art{
        .zeile = eintragDesAuftrags(id, auftragNr()),
        .felder = {QStringLiteral("Zeit"), QStringLiteral("Text")},
        .geändert = QStringLiteral("Der Eintrag des Zeitplans wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .titel = kWächter});
    if (!ablaufBearbeitung_->beginnen()) {
        // Told: held elsewhere, or gone. The frame holds no entry now, so it
        // closes (an entry shown before is free again), and the schedule
        // shows what there is.
        Command6_Click();
        Ablaufzeigen();
        return;
    }
    ablaufZeigen();
    Frame3->show();
    Frame3->raise();
    Command7->setEnabled(true);
    setzeAbbruchknopf(Command6);
    setzeStandardknopf(Command8);
    Text2->setFocus();
}

void Auftragserfassung::ablaufZeigen()
{
    const QDateTime zeit = ablaufBearbeitung_->gelesen(QStringLiteral("Zeit")).alsDatumZeit();
    Text1->setText(zeit.date().toString(kTagesformat));
    Text2->setText(zeit.time().toString(QStringLiteral("hh:mm")));
    Text3->setText(ablaufBearbeitung_->gelesen(QStringLiteral("Text")).alsText());
}

void Auftragserfassung::ablaufBeenden()
{
    if (ablaufBearbeitung_) ablaufBearbeitung_->beenden();
    ablaufBearbeitung_.reset();
}

void Auftragserfassung::Command8_Click()
{
    const std::optional<QDate> tag = data::lesen::datumAusText(Text1->text());
    if (!tag || !tag->isValid()) {
        dialogs::meldung(QStringLiteral("Datumsangabe ist erforderlich !"));
        Text1->setFocus();
        return;
    }
    // An order without a complete period has no day an entry could lie on.
    const QDate von = vonDatum->datum();
    const QDate bis = bisDatum->datum();
    if (!von.isValid() || !bis.isValid() || *tag < von || *tag > bis) {
        dialogs::meldung(QStringLiteral("Datumsangabe ist falsch !"));
        Text1->setFocus();
        return;
    }
    Text2->setText(data::GetUhrzeit(Text2->text()));
    const std::optional<QTime> zeit = uhrzeitAus(Text2->text());
    if (!zeit) {
        Text2->setFocus();
        return;
    }
    const long n = auftragNr();
    const QString text = Text3->text().isEmpty() ? QStringLiteral(" ") : Text3->text();
    // The frame changes the entry it holds; the window's flag is shared with
    // the master order's name frame, which may have been opened meanwhile.
    if (ablaufBearbeitung_) {
        // The entry the frame was opened for, while it is still one of that
        // order's; a field that shows what was read stays as it was read.
        const Wert& zeitGelesen = ablaufBearbeitung_->gelesen(QStringLiteral("Zeit"));
        const Wert& textGelesen = ablaufBearbeitung_->gelesen(QStringLiteral("Text"));
        const QDateTime gezeigt = zeitGelesen.alsDatumZeit();
        const bool zeitWieGelesen = Text1->text() == gezeigt.date().toString(kTagesformat) &&
                                    Text2->text() == gezeigt.time().toString(QStringLiteral("hh:mm"));
        using E = data::Satzbearbeitung::Ergebnis;
        switch (ablaufBearbeitung_->speichern(
            {{QStringLiteral("Text"), Text3->text() == textGelesen.alsText() ? textGelesen : Wert(text)},
             {QStringLiteral("Zeit"), zeitWieGelesen ? zeitGelesen : Wert(QDateTime(*tag, *zeit))}})) {
        case E::gespeichert:
        case E::fehlt: break;  // told; the frame closes, and the schedule shows what there is now
        case E::geändert: return ablaufZeigen();  // told; the frame shows the entry as stored
        case E::gesperrt:
        case E::fehler: return;  // told; the frame stays open with what was typed
        }
    } else {
        try {
            platform::db::Transaktion t(db());
            // A new entry only for an order that is still there.
            if (db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull())
                platform::db::eineZeileGeändert(0, QStringLiteral("Der Auftrag ist nicht mehr vorhanden."));
            (void)zeileSchreiben(
                QStringLiteral("Ablaufplanung"), QStringLiteral("AblaufID"),
                {QStringLiteral("AuftragNr"), QStringLiteral("Text"), QStringLiteral("Zeit"), QStringLiteral("gelöscht")},
                {n, text, QDateTime(*tag, *zeit), false});
            t.bestätigen();
        } catch (const DbFehler& f) {
            // Gone back: nothing written. A failure leaves the frame open with
            // what was typed; an order that is no longer there closes it, and
            // the schedule shows what there is now.
            dialogs::fehlerMelden(f, {.symbol = dialogs::Symbol::kritisch, .titel = kWächter});
            if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) return;
        }
    }
    Ablaufzeigen();
    Command6_Click();
}

void Auftragserfassung::Command7_Click()
{
    if (!ablaufBearbeitung_) return;
    try {
        // The entry the frame was opened for, while it is still one of that order's.
        data::zeileLöschen(db(), ablaufBearbeitung_->art().zeile);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f, {.symbol = dialogs::Symbol::kritisch, .titel = kWächter});
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) return;
    }
    Command6_Click();
    Ablaufzeigen();
}

void Auftragserfassung::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous() && ablaufBearbeitung_) Command6_Click();
    ctl::Fenster::hideEvent(e);
}

void Auftragserfassung::Command6_Click()
{
    ablaufBeenden();
    Frame3->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
}

} // namespace orders
