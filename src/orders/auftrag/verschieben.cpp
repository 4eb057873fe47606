// Moving an order in time or copying it to a new start: the frame with the
// new start date and time, the shift of the order with its positions,
// dispatch rows and schedule (or the copy of all of them) in one
// transaction, and the check that the order's staff is not planned
// elsewhere at the same time.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace orders {

namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kTagesformat = QStringLiteral("dd.MM.yyyy");
constexpr int kPersonal = 5;  // HerkunftID of a staff position

// The new start date as typed: day and month, with or without a year (two
// digits: 1930 to 2029) and a closing period.
QDate eingabedatum(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    const QStringList teile = text.split(QLatin1Char('.'));
    if (teile.size() < 2 || teile.size() > 3) return {};
    bool gut[3] = {false, false, true};
    const int t = teile[0].toInt(&gut[0]);
    const int m = teile[1].toInt(&gut[1]);
    int j = QDate::currentDate().year();
    if (teile.size() == 3) {
        j = teile[2].toInt(&gut[2]);
        if (teile[2].size() <= 2) j += j < 30 ? 2000 : 1900;
    }
    if (!gut[0] || !gut[1] || !gut[2]) return {};
    return QDate(j, m, t);
}

std::optional<QTime> eingabezeit(const QString& text)
{
    for (const char* form : {"h:mm", "h:m", "h:mm:ss"}) {
        const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(form));
        if (t.isValid()) return t;
    }
    return std::nullopt;
}

Wert plus(const Wert& zeit, double tage) { return zeit.istNull() ? Wert() : Wert(zeit.alsDouble() + tage); }
Wert oderNull(const Wert& w) { return w.istNull() ? Wert(0) : w; }
Wert oderLeer(const Wert& w) { return w.istNull() || w.alsGetrimmterText().isEmpty() ? Wert(QStringLiteral(" ")) : w; }

// The order held by another workstation, found under the write lock.
struct Gesperrt {};

void nichtGeschrieben(const DbFehler& f, const QString& was)
{
    dialogs::fehlerMelden(f, {.einleitung = was, .symbol = Symbol::kritisch, .titel = kWächter});
}

} // namespace

void Auftragserfassung::terminrahmenVerbinden()
{
    using A = Auftragserfassung;
    connect(AuftragTerminverlegung, &QAction::triggered, this, &A::AuftragTerminverlegung_Click);
    connect(Text4, &QLineEdit::textChanged, this, &A::Text4_Change);
    connect(Label19, &platform::controls::Beschriftung::textGeaendert, this, &A::Label19_Change);
    connect(Command11, &QPushButton::clicked, this, &A::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &A::Command12_Click);
    Text4->installEventFilter(new Trennzeichentasten(QLatin1Char('.'), Text4));
}

void Auftragserfassung::AuftragTerminverlegung_Click()
{
    if (!schreibrecht()) return;
    menutod();
    data::RahmenZentrieren(Frame5, this);
    Check1->setChecked(false);
    setzeStandardknopf(Command11);
    setzeAbbruchknopf(Command12);
    // What the window shows, saved or not.
    Text4->setText(vonDatum->datum().toString(kTagesformat));
    Label19->setText(bisDatum->datum().toString(kTagesformat));
    Text5->setText(vonUhrzeit->text());
    Label18->setText(bisUhrzeit->text());
    Text4_Change();
    Label19_Change();
    Text4->setFocus();
}

void Auftragserfassung::Text4_Change()
{
    const QDate neu = eingabedatum(Text4->text());
    if (!neu.isValid()) return;
    Label16->setText(wochentag(neu));
    // The end moves by as many calendar days as the shown period spans.
    if (vonDatum->datum().isValid() && bisDatum->datum().isValid())
        Label19->setText(neu.addDays(vonDatum->datum().daysTo(bisDatum->datum())).toString(kTagesformat));
}

void Auftragserfassung::Label19_Change()
{
    const QDate ende = QDate::fromString(Label19->text(), kTagesformat);
    if (ende.isValid()) Label17->setText(wochentag(ende));
}

void Auftragserfassung::Command12_Click()
{
    Frame5->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Auftragserfassung::Command11_Click()
{
    const QDate neuerTag = eingabedatum(Text4->text());
    const std::optional<QTime> neueZeit = eingabezeit(Text5->text());
    if (!neuerTag.isValid() || !neueZeit) return;
    const long n = auftragNr();
    if (n <= 0) return;
    // Nothing moves while another workstation holds the order, or when the
    // save of what the window shows refuses (its message says why).
    if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n)) return;
    if (!Speichern()) return;
    const QDate alterTag = vonDatum->datum();
    if (!alterTag.isValid()) return;  // an order without a start has nothing to move from
    const QTime alteZeit = eingabezeit(vonUhrzeit->text()).value_or(QTime(0, 0));
    using platform::db::tageszahl;
    const double tage = tageszahl(QDateTime(neuerTag, *neueZeit)) - tageszahl(QDateTime(alterTag, alteZeit));

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const long aktuell = Check1->isChecked() ? duplizieren(tage) : verschieben(tage);
    QApplication::restoreOverrideCursor();
    if (aktuell == 0) return;  // shown; nothing changed, the frame stays open
    Command12_Click();
    auftragÖffnen(aktuell);
    personalPrüfen();
}

long Auftragserfassung::verschieben(double tage)
{
    const long n = auftragNr();
    bool gesperrt = false;
    try {
        platform::db::Transaktion t(db());
        // Another workstation may have taken the order since the check before
        // the save: nothing moves, its holder is named after the rollback.
        gesperrt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE AuftragNr = ? AND ") +
                                       core::freiOderEigen(),
                                   {n, core::zustand().Arbeitsplatzname})
                       .alsInt() == 0;
        if (gesperrt) throw Gesperrt{};
        const QList<Wert> zeitraum{tage, tage, n};
        db().ausführen(QStringLiteral("UPDATE Ladeliste SET vonDatum = vonDatum + ?, bisDatum = bisDatum + ? WHERE AuftragID = ?"),
                       zeitraum);
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Datum = Datum + ?, bisDatum = bisDatum + ? WHERE AuftragID = ?"),
                       zeitraum);
        db().ausführen(QStringLiteral("UPDATE Ablaufplanung SET Zeit = Zeit + ? WHERE AuftragNr = ?"), {tage, n});
        db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET Datum = Datum + ?, bisDatum = bisDatum + ? WHERE AuftragNr = ?"),
                       zeitraum);
        // A sale moved past now, or from before now to later, changes its
        // article's future sales: the figures are stored with the shift.
        for (const std::int32_t artikel : data::VerkaufsartikelDesAuftrags(db(), static_cast<std::int32_t>(n)))
            data::FehlbestandSchreiben(db(), artikel);
        t.bestätigen();
    } catch (const Gesperrt&) {
        (void)fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n);
        return 0;
    } catch (const DbFehler& f) {
        nichtGeschrieben(f, QStringLiteral("Der Auftrag wurde nicht verschoben:"));
        return 0;
    }
    return n;
}

long Auftragserfassung::duplizieren(double tage)
{
    const long alt = auftragNr();
    long neu = 0;
    try {
        platform::db::Transaktion t(db());
        auto auftrag = db().öffneRecordset(QStringLiteral("SELECT * FROM Verleihaufträge WHERE AuftragNr = ?"), {alt});
        if (auftrag.eof()) return 0;
        auto feld = [&](const char* name) { return auftrag.feld(QString::fromUtf8(name)); };
        // Invoice, payment, master order, contact person, language and lock stay with the original.
        db().ausführen(QStringLiteral("INSERT INTO Verleihaufträge (Datum, bisDatum, SaalNr, AdressenID, [Text], Angebot, "
                                      "Reservierung, Auftrag, Gesamtpreis, Mitteilung, Auftragstyp, PersonalID, Titel, "
                                      "berechnet, geschützt, abgesagt, bezahlt) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, False, False, False, False)"),
                       {plus(feld("Datum"), tage), plus(feld("bisDatum"), tage), feld("SaalNr"), feld("AdressenID"),
                        feld("Text"), feld("Angebot"), feld("Reservierung"), feld("Auftrag"), feld("Gesamtpreis"),
                        feld("Mitteilung"), feld("Auftragstyp"), feld("PersonalID"), feld("Titel")});
        // The copy's number is its own row's counter value.
        neu = static_cast<long>(db().letzteId());
        auftrag.schließen();

        struct Eintrag {
            Wert text, zeit;
        };
        QList<Eintrag> einträge;
        for (auto rs = db().öffneRecordset(
                 QStringLiteral("SELECT [Text], Zeit FROM Ablaufplanung WHERE AuftragNr = ? AND gelöscht = False ORDER BY AblaufID"),
                 {alt});
             !rs.eof(); rs.nächsterDatensatz())
            einträge << Eintrag{rs.feld(0), rs.feld(1)};
        for (const Eintrag& e : einträge)
            (void)zeileSchreiben(QStringLiteral("Ablaufplanung"), QStringLiteral("AblaufID"),
                                 {QStringLiteral("AuftragNr"), QStringLiteral("Text"), QStringLiteral("Zeit"),
                                  QStringLiteral("gelöscht"), QStringLiteral("gesperrt")},
                                 {neu, e.text, plus(e.zeit, tage), false, Wert()});

        const QStringList positionsspalten{
            QStringLiteral("AuftragID"), QStringLiteral("ArtikelID"), QStringLiteral("HerkunftID"), QStringLiteral("BereichID"),
            QStringLiteral("Anzahl"),    QStringLiteral("Datum"),     QStringLiteral("bisDatum"),   QStringLiteral("Preis"),
            QStringLiteral("Kosten"),    QStringLiteral("Rabatt"),    QStringLiteral("Rabatt%"),    QStringLiteral("Tage"),
            QStringLiteral("Rechnungstext"), QStringLiteral("Artikel"), QStringLiteral("gelöscht"), QStringLiteral("Pos"),
            QStringLiteral("zuID"),      QStringLiteral("Steuer"),    QStringLiteral("gesperrt")};
        struct Position {
            long alteId;
            long zuAlt;  // the old main position of an accessory, else 0
            QList<Wert> werte;
        };
        QList<Position> positionen;
        for (auto rs = db().öffneRecordset(
                 QStringLiteral("SELECT * FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = False ORDER BY DetaillID"), {alt});
             !rs.eof(); rs.nächsterDatensatz()) {
            auto f = [&](const char* name) { return rs.feld(QString::fromUtf8(name)); };
            // The copy keeps each position's tax code, so it costs what the original costs.
            positionen << Position{static_cast<long>(f("DetaillID").alsGanzzahl()),
                                   f("zuID").istNull() ? 0L : static_cast<long>(f("zuID").alsGanzzahl()),
                                   {neu, oderNull(f("ArtikelID")), oderNull(f("HerkunftID")), oderNull(f("BereichID")),
                                    f("Anzahl"), plus(f("Datum"), tage), plus(f("bisDatum"), tage), oderNull(f("Preis")),
                                    oderNull(f("Kosten")), oderNull(f("Rabatt")), oderNull(f("Rabatt%")), oderNull(f("Tage")),
                                    oderLeer(f("Rechnungstext")), oderLeer(f("Artikel")), false, Wert(), Wert(), f("Steuer"),
                                    Wert()}};
        }
        QHash<long, long> kopieVon;  // old DetaillID -> the copy's
        for (const Position& p : positionen) {
            const long id = zeileSchreiben(QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), positionsspalten, p.werte);
            kopieVon.insert(p.alteId, id);
            // Every dispatch row of the old position, each with its own period moved like the order
            // (a setup day before the rental stays a setup day).
            db().ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, HerkunftID, Anzahl, ArtikelID, vonDatum, "
                                          "bisDatum) SELECT ?, ?, HerkunftID, Anzahl, ArtikelID, vonDatum + ?, bisDatum + ? "
                                          "FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"),
                           {id, neu, tage, tage, p.alteId, alt});
        }
        // An accessory of the copy belongs to the copy's main position; one whose main
        // position was not copied belongs to none.
        for (const Position& p : positionen) {
            if (p.zuAlt == 0) continue;
            const auto haupt = kopieVon.constFind(p.zuAlt);
            if (haupt == kopieVon.constEnd()) continue;
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET zuID = ? WHERE DetaillID = ? AND AuftragID = ?"),
                           {*haupt, kopieVon.value(p.alteId), neu});
        }
        // The copy's sales add to their articles' future sales: the figures
        // are stored with the copy.
        QList<std::int32_t> verkauft;
        for (const Position& p : positionen) {
            const std::int32_t artikel = static_cast<std::int32_t>(p.werte[1].alsGanzzahl());
            if (p.werte[2].alsGanzzahl() == 22 && artikel != 0 && !verkauft.contains(artikel)) verkauft << artikel;
        }
        for (const std::int32_t artikel : verkauft) data::FehlbestandSchreiben(db(), artikel);
        t.bestätigen();
    } catch (const DbFehler& f) {
        nichtGeschrieben(f, QStringLiteral("Der Auftrag wurde nicht dupliziert:"));
        return 0;
    }
    return neu;
}

void Auftragserfassung::personalPrüfen()
{
    const long n = auftragNr();
    struct Einsatz {
        long person;
        Wert von, bis;
    };
    QList<Einsatz> einsätze;
    try {
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Datum, bisDatum FROM Auftragsdetaills "
                                                          "WHERE AuftragID = ? AND HerkunftID = ? AND gelöscht = False "
                                                          "ORDER BY DetaillID"),
                                           {n, kPersonal});
             !rs.eof(); rs.nächsterDatensatz())
            einsätze << Einsatz{static_cast<long>(rs.feld(0).alsGanzzahl()), rs.feld(1), rs.feld(2)};
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Each one is checked, also those dropped by an earlier warning.
    for (const Einsatz& e : einsätze) {
        Wert andererAuftrag, andererVon, andererBis;
        QString name;
        try {
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT Auftragsdetaills.AuftragID, Auftragsdetaills.Datum, Auftragsdetaills.bisDatum "
                               "FROM Auftragsdetaills INNER JOIN Verleihaufträge ON Verleihaufträge.AuftragNr = Auftragsdetaills.AuftragID "
                               "WHERE Auftragsdetaills.AuftragID <> ? AND Auftragsdetaills.HerkunftID = ? "
                               "AND Auftragsdetaills.ArtikelID = ? AND Auftragsdetaills.gelöscht = False "
                               "AND Verleihaufträge.abgesagt = False "
                               "AND ((Auftragsdetaills.Datum Between ? And ?) OR (Auftragsdetaills.bisDatum Between ? And ?) "
                               "OR (Auftragsdetaills.Datum <= ? AND Auftragsdetaills.bisDatum >= ?))"),
                {n, kPersonal, e.person, e.von, e.bis, e.von, e.bis, e.von, e.bis});
            if (rs.eof()) continue;
            andererAuftrag = rs.feld(0);
            andererVon = rs.feld(1);
            andererBis = rs.feld(2);
            name = data::GetSuchname(static_cast<std::int32_t>(e.person));
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            continue;
        }
        const QString form = QStringLiteral("dd.MM.yy hh:mm");
        dialogs::meldung(QStringLiteral("Terminüberschneidung ! \n") + name + QStringLiteral(" ist bereits eingeplant:\n") +
                             QStringLiteral("siehe AuftragNr  ") + andererAuftrag.alsText() + QStringLiteral("\nvon ") +
                             andererVon.alsDatumZeit().toString(form) + QStringLiteral(" bis ") +
                             andererBis.alsDatumZeit().toString(form) + QStringLiteral("\n") + name +
                             QStringLiteral(" wird im verschobenen Auftrag nicht übernommen!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        // The staff member leaves the order with the dispatch rows of the positions.
        try {
            platform::db::Transaktion t(db());
            const QList<Wert> person{n, kPersonal, e.person};
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID IN (SELECT DetaillID FROM Auftragsdetaills "
                                          "WHERE AuftragID = ? AND HerkunftID = ? AND ArtikelID = ? AND gelöscht = False)"),
                           person);
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True "
                                          "WHERE AuftragID = ? AND HerkunftID = ? AND ArtikelID = ?"),
                           person);
            t.bestätigen();
        } catch (const DbFehler& f) {
            nichtGeschrieben(f, QStringLiteral("Die Einplanung wurde nicht entfernt:"));
        }
    }
}

} // namespace orders
