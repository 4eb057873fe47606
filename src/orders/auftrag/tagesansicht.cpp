// The day view: the orders active on one day, with their customer, venue
// and number coloured by the order's state; a day back, a day on, or a day
// from the date prompt; a click opens the order.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScopedValueRollback>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

constexpr long kWeiß = farbe(255, 255, 255);
constexpr long kSchwarz = 0;  // the grid's standard text colour
constexpr long kGrau = farbe(192, 192, 192);

// A day as a text names it: four or two digits of the year (two digits name
// the year of that century nearest to this year).
QDate tagAus(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* form : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(form));
        if (d.isValid()) return d;
    }
    QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yy"));
    if (!d.isValid()) return d;
    const int jahr = QDate::currentDate().year();
    while (d.year() < jahr - 50) d = d.addYears(100);
    return d;
}

} // namespace

void Auftragserfassung::Tagesanzeige(const QDate& tag)
{
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    try {
        // Active on the day: it starts before the day is over and ends on it or later.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Verleihaufträge.AuftragNr, Adressen.Suchname, Säle.SaalNr AS Saal, Säle.Saalname, "
                           "Verleihaufträge.abgesagt, Verleihaufträge.berechnet, Verleihaufträge.Auftrag, "
                           "Verleihaufträge.Reservierung, Verleihaufträge.Angebot "
                           "FROM (Verleihaufträge INNER JOIN Adressen ON Verleihaufträge.AdressenID = Adressen.AdressenID) "
                           "LEFT JOIN Säle ON Säle.SaalNr = Verleihaufträge.SaalNr "
                           "WHERE Verleihaufträge.Datum < ? AND Verleihaufträge.bisDatum >= ?"),
            {Wert(tag.addDays(1)), Wert(tag)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString saal = rs.feld(2).istNull() ? QStringLiteral("Unbekannt") : rs.feld(3).alsText();
            Grid1->zeileHinzufügen(rs.feld(1).alsText() + QLatin1Char('\t') + saal + QStringLiteral("\t ") +
                                   rs.feld(0).alsText());
            // The first flag in this order gives the colour of the number.
            long text = kSchwarz;
            long grund = kGrau;
            if (rs.feld(4).alsBool()) {
                text = kWeiß;
                grund = farbe(0, 0, 128);
            } else if (rs.feld(5).alsBool()) {
                grund = farbe(128, 255, 15);
            } else if (rs.feld(6).alsBool()) {
                grund = farbe(255, 0, 0);
            } else if (rs.feld(7).alsBool()) {
                grund = farbe(255, 0, 255);
            } else if (rs.feld(8).alsBool()) {
                grund = farbe(255, 255, 0);
            }
            const int z = Grid1->zeilen() - 1;
            Grid1->setzeVordergrund(z, 2, text);
            Grid1->setzeHintergrund(z, 2, grund);
        }
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
    }
    angezeigterTag_ = tag;
    const QScopedValueRollback<bool> selbst(tagSchreiben_, true);
    Label28->setText(tag.toString(QStringLiteral("dd.MM.yy")));
}

void Auftragserfassung::Label28_Change()
{
    if (tagSchreiben_) return;
    const QDate tag = tagAus(Label28->text());
    if (tag.isValid()) Tagesanzeige(tag);
}

void Auftragserfassung::Command28_Click()
{
    // The day of the current row of the first list that is shown.
    QDate tag;
    if (!Gitter1->isHidden())
        tag = tagAus(Gitter1->text(Gitter1->zeile(), 1));
    else if (!Gitter2->isHidden())
        tag = tagAus(Gitter2->text(Gitter2->zeile(), 0));
    else if (!Gitter3->isHidden())
        tag = tagAus(Gitter3->text(Gitter3->zeile(), 1));
    // A row without a date (a heading, an empty row) shows today.
    if (!tag.isValid()) tag = QDate::currentDate();
    Tagesanzeige(tag);
    Frame11->show();
    Frame11->raise();
}

void Auftragserfassung::Command29_Click(int index)
{
    if (index == 0) return Tagesanzeige(angezeigterTag_.addDays(-1));
    if (index == 1) return Tagesanzeige(angezeigterTag_.addDays(1));
    // The prompt hands its day over through Label28; the window stays usable meanwhile.
    if (ctl::Fenster* prompt = ctl::fenster(QStringLiteral("Datumseingabe"))) ctl::zeigen(prompt);
}

void Auftragserfassung::Grid1_Click()
{
    if (Grid1->zeile() < 2) return;
    const double n = data::GetZahlwert(Grid1->text(Grid1->zeile(), 2));
    if (n > 0) (void)anderenAuftragÖffnen(static_cast<long>(n));
}

} // namespace orders
