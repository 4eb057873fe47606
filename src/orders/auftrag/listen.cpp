// The order lists of the window: the calendar list with the orders of each
// day, the lists by customer and by venue, and finding an order by its
// number or its invoice number. Every way of opening an order here saves the
// shown order first (anderenAuftragÖffnen).
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::Wert;
using namespace intern;

namespace {

constexpr int kTage = 396;            // rows of the calendar list
constexpr int kVorlauf = 30;          // days before the day of loading
constexpr int kErsteSpalte = 2;       // first order column
constexpr int kWeißeSpalten = 30;     // columns 2 to 29 are white when empty
const QString kTagesformat = QStringLiteral("dd.MM.yyyy");

constexpr long kWeiß = farbe(255, 255, 255);
constexpr long kSchwarz = 0;  // the grid's standard text colour

bool gesetzt(const Recordset& rs, const char* feld) { return rs.feld(QString::fromUtf8(feld)).alsBool(); }

// The colours of an order cell in the calendar list: each flag that is set
// replaces what the ones before it gave.
void kalenderzelleFärben(ctl::Gitter* g, int zeile, int spalte, const Recordset& rs)
{
    long text = kSchwarz;
    long grund = kWeiß;
    if (gesetzt(rs, "Angebot")) grund = farbe(255, 255, 0);
    if (gesetzt(rs, "Reservierung")) grund = farbe(255, 0, 255);
    if (gesetzt(rs, "Auftrag")) grund = farbe(255, 0, 0);
    if (gesetzt(rs, "berechnet")) grund = farbe(128, 255, 15);
    if (gesetzt(rs, "abgesagt")) {
        text = kWeiß;
        grund = farbe(0, 0, 128);
    }
    if (gesetzt(rs, "bezahlt")) {
        text = kWeiß;
        grund = farbe(128, 128, 0);
    }
    const Wert typ = rs.feld(QStringLiteral("Auftragstyp"));
    g->setzeVordergrund(zeile, spalte, text);
    g->setzeHintergrund(zeile, spalte, grund);
    // Orders "mit Service" are underlined; one without a type is not.
    g->setzeUnterstrichen(zeile, spalte, !typ.istNull() && typ.alsGanzzahl() == 0);
}

// Asks for a number until one of at least 1 is given; no value for Cancel
// or an empty answer. Gives the number and the answer as typed.
std::optional<std::pair<double, QString>> nummerErfragen(const QString& frage)
{
    for (;;) {
        const std::optional<QString> antwort = dialogs::eingabe(frage, QStringLiteral("Auftrag aufschlagen"));
        if (!antwort || antwort->isEmpty()) return std::nullopt;
        const double n = data::GetZahlwert(*antwort);
        if (n >= 1) return std::pair{n, *antwort};
        dialogs::meldung(QStringLiteral("Falscheingabe!\nNur Zahlen erlaubt!"), Knöpfe::ok, Symbol::keins, kWächter);
    }
}

// The order number at the start of a cell text (" 1234"), 0 for none.
long nummerIn(const QString& text)
{
    const double n = data::GetZahlwert(text);
    return n >= 1 && n <= std::numeric_limits<std::int32_t>::max() ? static_cast<long>(n) : 0;
}

struct Listenart {
    QString kopf;         // header of column 0
    QString sql;
    QString nummernvorsatz;  // how a failure shows its number; empty: passed over
};

// A date as kTagesformat writes it, without reading the format: the lists
// write two dates in each of thousands of rows.
QString tagestext(const QDate& d)
{
    int jahr = 0, monat = 0, tag = 0;
    d.getDate(&jahr, &monat, &tag);
    if (!d.isValid() || jahr < 1 || jahr > 9999) return d.toString(kTagesformat);
    QString text(10, Qt::Uninitialized);
    QChar* z = text.data();
    const auto ziffern = [&](int wert, int stellen) {
        for (int i = stellen - 1; i >= 0; --i, wert /= 10) z[i] = QChar(u'0' + wert % 10);
        z += stellen;
    };
    ziffern(tag, 2);
    *z++ = u'.';
    ziffern(monat, 2);
    *z++ = u'.';
    ziffern(jahr, 4);
    return text;
}

// Fills Gitter3 with every order and its customer or venue.
void listeFüllen(Auftragserfassung& f, const Listenart& art)
{
    f.Frame11->hide();
    f.Gitter1->hide();
    (void)f.Speichern();  // a refusal is shown; the list is filled all the same
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ctl::Gitter* g = f.Gitter3;
    g->hide();
    g->setzeZeilen(2);
    g->setzeText(0, 0, art.kopf);
    // One row per order; on a failure the rows not read stay empty.
    QList<QStringList> zeilen;
    qsizetype anzahl = 0;
    try {
        auto rs = db().öffneRecordset(art.sql);
        anzahl = rs.anzahl();
        zeilen.reserve(anzahl);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            auto datum = [&](int spalte) {
                const Wert w = rs.feld(spalte);
                return w.istNull() ? QString() : tagestext(w.alsDatum());
            };
            const QString titel = rs.feld(4).alsText();
            zeilen.append({rs.feld(0).alsText(), datum(1), datum(2), QLatin1Char(' ') + rs.feld(3).alsText(),
                           titel.trimmed().isEmpty() ? QStringLiteral(" ") : titel});
        }
    } catch (const DbFehler& fehler) {
        QApplication::restoreOverrideCursor();
        if (!art.nummernvorsatz.isEmpty()) dialogs::fehlerMelden(fehler, {.nummernvorsatz = art.nummernvorsatz});
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    zeilen.resize(anzahl);
    g->zeilenFüllen(2, zeilen);
    g->show();
    f.Command28->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

} // namespace

void Auftragserfassung::listenVerbinden()
{
    using A = Auftragserfassung;
    connect(Command1, &QPushButton::clicked, this, &A::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &A::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &A::Command3_Click);
    connect(Command28, &QPushButton::clicked, this, &A::Command28_Click);
    for (int i = 0; i < 3; ++i) connect(Command29[i], &QPushButton::clicked, this, [this, i] { Command29_Click(i); });
    connect(Gitter1, &platform::controls::Gitter::cellClicked, this, &A::Gitter1_Click);
    connect(Gitter3, &platform::controls::Gitter::cellClicked, this, &A::Gitter3_Click);
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &A::Grid1_Click);
    connect(Label28, &ctl::Beschriftung::textGeaendert, this, &A::Label28_Change);
    connect(AuftragGehezu, &QAction::triggered, this, &A::AuftragGehezu_Click);
    connect(AuftragSuchenRechNr, &QAction::triggered, this, &A::AuftragSuchenRechNr_Click);
    terminrahmenVerbinden();
}

// --- calendar list ---------------------------------------------------------------

void Auftragserfassung::kalaufbau()
{
    const QDate heute = QDate::currentDate();
    Gitter1->setzeZeilen(kTage);
    for (int i = 0; i < kTage; ++i) {
        const QDate d = heute.addDays(i - kVorlauf);
        Gitter1->setzeText(i, 0, wochentag(d));
        Gitter1->setzeText(i, 1, d.toString(kTagesformat));
        if (d == heute)
            for (int s = 0; s < 2; ++s) Gitter1->setzeHintergrund(i, s, farbe(255, 255, 0));
    }
    // The day view takes today until a row is clicked.
    Gitter1->selectionModel()->setCurrentIndex(Gitter1->model()->index(kVorlauf, 1), QItemSelectionModel::NoUpdate);
}

void Auftragserfassung::Command1_Click()
{
    Gitter1->hide();
    Gitter3->hide();
    (void)Speichern();  // a refusal is shown; the list is filled all the same
    kalenderFüllen();
}

void Auftragserfassung::kalenderFüllen()
{
    // Every order column is emptied, so that nothing of an earlier fill stays.
    for (int z = 0; z < Gitter1->zeilen(); ++z) {
        for (int s = kErsteSpalte; s < Gitter1->spalten(); ++s) Gitter1->zelleLeeren(z, s);
        for (int s = kErsteSpalte; s < kWeißeSpalten; ++s) Gitter1->setzeHintergrund(z, s, kWeiß);
    }
    const QDate erster = QDate::fromString(Gitter1->text(0, 1), kTagesformat);
    const QDate letzter = QDate::fromString(Gitter1->text(Gitter1->zeilen() - 1, 1), kTagesformat);
    try {
        // Only the orders that touch a listed day.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT AuftragNr, Datum, bisDatum, Angebot, Reservierung, Auftrag, berechnet, abgesagt, bezahlt, "
                           "Auftragstyp FROM Verleihaufträge WHERE Datum Is Not Null AND bisDatum Is Not Null "
                           "AND Datum < ? AND bisDatum >= ? ORDER BY Datum"),
            {Wert(letzter.addDays(1)), Wert(erster)});
        std::vector<int> frei(static_cast<std::size_t>(Gitter1->zeilen()), kErsteSpalte);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString nummer = rs.feld(0).alsText();
            const QDate von = std::max(rs.feld(1).alsDatum(), erster);
            const QDate bis = std::min(rs.feld(2).alsDatum(), letzter);
            for (QDate d = von; d <= bis; d = d.addDays(1)) {
                const auto zeile = static_cast<std::size_t>(erster.daysTo(d));
                const int spalte = frei[zeile];
                if (spalte >= Gitter1->spalten()) continue;  // the day's row is full
                frei[zeile] = spalte + 1;
                Gitter1->setzeText(static_cast<int>(zeile), spalte, nummer);
                kalenderzelleFärben(Gitter1, static_cast<int>(zeile), spalte, rs);
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f, {.nummernvorsatz = QStringLiteral("Fehler: ")});
    }
    Frame11->hide();
    Gitter1->show();
    Command28->setEnabled(true);
}

void Auftragserfassung::Gitter1_Click()
{
    const int spalte = Gitter1->spalte();
    const long n = spalte >= kErsteSpalte ? nummerIn(Gitter1->text(Gitter1->zeile(), spalte)) : 0;
    if (n == 0) return;  // the clicked row is the day view's day all the same
    // The shown order is not left without a complete period.
    if (auftragNr() > 0 && !zeitraumGültig()) {
        dialogs::meldung(QStringLiteral("Der angezeigte Auftrag hat keinen vollständigen Zeitraum!\n"
                                        "Geben Sie bitte Start- und Enddatum ein."));
        bisDatum->setFocus();
        return;
    }
    (void)anderenAuftragÖffnen(n);
}

// --- customer and venue lists -----------------------------------------------------

void Auftragserfassung::Command2_Click()
{
    listeFüllen(*this, {QStringLiteral("Kunde"),
                        QStringLiteral("SELECT Adressen.Suchname, Verleihaufträge.Datum, Verleihaufträge.bisDatum, "
                                       "Verleihaufträge.AuftragNr, Verleihaufträge.Titel FROM Verleihaufträge "
                                       "INNER JOIN Adressen ON Verleihaufträge.AdressenID = Adressen.AdressenID "
                                       "ORDER BY Adressen.Suchname, Verleihaufträge.Datum"),
                        QStringLiteral("Fehlernr. ")});
}

void Auftragserfassung::Command3_Click()
{
    // The venue list passes its failures over.
    listeFüllen(*this, {QStringLiteral("Ort"),
                        QStringLiteral("SELECT Säle.Saalname, Verleihaufträge.Datum, Verleihaufträge.bisDatum, "
                                       "Verleihaufträge.AuftragNr, Verleihaufträge.Titel FROM Verleihaufträge "
                                       "INNER JOIN Säle ON Säle.SaalNr = Verleihaufträge.SaalNr "
                                       "ORDER BY Säle.Saalname, Verleihaufträge.Datum"),
                        QString()});
}

void Auftragserfassung::Gitter3_Click()
{
    if (Gitter3->zeile() < 2) return;
    const long n = nummerIn(Gitter3->text(Gitter3->zeile(), 3));
    if (n > 0) (void)anderenAuftragÖffnen(n);
}

// --- finding an order ---------------------------------------------------------------

void Auftragserfassung::AuftragGehezu_Click()
{
    const auto antwort = nummerErfragen(QStringLiteral("AuftragNr eingeben !"));
    if (!antwort) return;
    // A number that names no order (one that is not whole included) leaves
    // the shown order as it is.
    const double n = antwort->first;
    bool gibt = false;
    try {
        gibt = n == std::floor(n) &&
               !db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!gibt) {
        dialogs::meldung(QStringLiteral("Kein Auftrag erfasst!"));
        return;
    }
    (void)anderenAuftragÖffnen(static_cast<long>(n));
}

void Auftragserfassung::AuftragSuchenRechNr_Click()
{
    const auto antwort = nummerErfragen(QStringLiteral("Rechnungs-Nr eingeben !"));
    if (!antwort) return;
    Wert gefunden;
    try {
        gefunden = db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE RechNr = ?"), {antwort->first});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (gefunden.istNull()) {
        dialogs::meldung(QStringLiteral("Die Rechnungs-Nr ") + antwort->second + QStringLiteral(" wurde nicht gefunden!"),
                         Knöpfe::ok, Symbol::ausruf, QStringLiteral("Der Eingabwächter"));
        return;
    }
    (void)anderenAuftragÖffnen(static_cast<long>(gefunden.alsGanzzahl()));
}

} // namespace orders
