// The global change of positions: a click on a heading of the positions grid
// opens the frame "Globale Änderungen" for that column; one value entered
// there (a discount, the start or end of the billing period, billed days, the
// start or end of the dispatch period) goes to every position of the order
// whose kind is ticked, in one transaction.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/controls/bausteine.h"
#include "platform/dialogs/dialoge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <cmath>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// These texts are more than captions. Kopfzeile_Click writes one of them into Label34, and
// Command9_Click compares Label34 with them to learn what to change. They must stay distinct, and
// Label34 must not be altered in between.
const QString kRabatt = QStringLiteral("neuer Rabatt (%)");
const QString kTage = QStringLiteral("Eingabe Tage");
const QString kAnfang = QStringLiteral("Anfangsdatum");
const QString kEnde = QStringLiteral("Enddatum");
const QString kDispVon = QStringLiteral("Startdatum (Disponierung)");
const QString kDispBis = QStringLiteral("Enddatum (Disponierung)");

// The kinds each box stands for.
const QList<int> kArten[5] = {{0}, {1, 2, 3, 7}, {4}, {5}, {6}};

// "hh:mm" as typed in the time box; no value for another text.
std::optional<QTime> uhrzeit(const QString& text)
{
    const QString t = text.trimmed();
    // Blanks around the text are trimmed, but one inside it is refused.
    if (!data::lesen::istUhrzeit(t) || t.contains(QLatin1Char(' '))) return std::nullopt;
    const QStringList teile = t.split(QLatin1Char(':'));
    // A missing part reads as 0, because value() gives an empty string beyond the end of the list:
    // "08:30" becomes 08:30:00.
    return QTime(teile.value(0).toInt(), teile.value(1).toInt(), teile.value(2).toInt());
}

} // namespace

namespace kalkulation {

// Finds the undeleted positions under the given condition that are neither free nor held by this
// workstation. The condition may use "?" placeholders, with their values in werte in the same
// order.
Ausgelassen fremdGesperrtePositionen(const QString& bedingung, const QList<Wert>& werte)
{
    QList<Wert> mit = werte;
    // Appended last because the lock test that uses it follows the caller's condition in the SQL;
    // parameters are matched by position.
    mit << Wert(core::zustand().Arbeitsplatzname);
    Ausgelassen a;
    // The parentheses around the condition keep an OR inside it from bypassing the tests for
    // deletion and lock.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT DetaillID, Artikel, gesperrt FROM Auftragsdetaills WHERE (") +
                                      bedingung + QStringLiteral(") AND gelöscht = False AND NOT ") + core::freiOderEigen() +
                                      QStringLiteral(" ORDER BY DetaillID"),
                                  mit);
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        a.ids << rs.feld(0).alsGanzzahl();
        // Gives the text for the message: the article, then the content of the lock field in
        // parentheses.
        a.namen << rs.feld(1).alsText().trimmed() + QStringLiteral(" (") + rs.feld(2).alsText().trimmed() +
                       QStringLiteral(")");
    }
    return a;
}

void ausgelasseneMelden(const Ausgelassen& ausgelassen, const QString& was)
{
    // With nothing left out no dialog appears, so callers need not check first.
    if (ausgelassen.namen.isEmpty()) return;
    dialogs::meldung(QStringLiteral("Diese Positionen werden gerade an einem anderen Arbeitsplatz bearbeitet und "
                                    "wurden nicht ") +
                         was + QStringLiteral(":\n") + ausgelassen.namen.join(QStringLiteral("\n")),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

} // namespace kalkulation

// Builds the frame once for the different columns; Kopfzeile_Click then decides what is visible
// and which text Label34 carries.
void Kalkulation::globalAufbauen()
{
    Label34 = ctl::beschriftung(Frame11, QStringLiteral("Rabatt (%)"), 240, 360, 3000);
    Label34->setObjectName(QStringLiteral("Label34"));
    // Text31 and Datumsfeld1 share the same place. Kopfzeile_Click hides both and then shows the
    // one that suits the column.
    Text31 = ctl::neu<Eingabefeld>(Frame11, QStringLiteral("Text31"), 240, 660, 1600, 315);
    Datumsfeld1 = ctl::neu<ctl::Datumsfeld>(Frame11, QStringLiteral("Datumsfeld1"), 240, 660, 1600, 315);
    Label56 = ctl::beschriftung(Frame11, QStringLiteral("Uhrzeit"), 2040, 360, 900);
    Label56->setObjectName(QStringLiteral("Label56"));
    Text32 = ctl::neu<Eingabefeld>(Frame11, QStringLiteral("Text32"), 2040, 660, 900, 315);
    // Five characters are just enough for "hh:mm".
    Text32->setMaxLength(5);
    Command24 = ctl::knopf(Frame11, QStringLiteral("Command24"), QStringLiteral(">"), 3120, 660, 420, 315);
    Command25 = ctl::knopf(Frame11, QStringLiteral("Command25"), QStringLiteral("<"), 3600, 660, 420, 315);
    Frame12 = ctl::rahmen(Frame11, QStringLiteral("Frame12"), QStringLiteral("Anwenden für"), 240, 1140, 6450, 2700);
    // The order must match kArten: box i stands for the kinds in kArten[i]. Moving a caption here
    // without moving its entry there would change the wrong positions.
    const char* arten[5] = {"Preisliste", "Material", "Transportkosten", "Personal", "Manuelle Eingaben"};
    for (int i = 0; i < 5; ++i) {
        Check1[i] = ctl::neu<QCheckBox>(Frame12, QStringLiteral("Check1_%1").arg(i), 240, 330 + i * 450, 4000, 255);
        Check1[i]->setText(QString::fromUtf8(arten[i]));
    }
    Command9 = ctl::knopf(Frame11, QStringLiteral("Command9"), QStringLiteral("OK"), 240, 4080, 1500);
    Command10 = ctl::knopf(Frame11, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 1860, 4080, 1500);
    // Qt makes push buttons in a dialog auto-default, so Return in an input field could otherwise
    // press one of them.
    for (QPushButton* k : {Command24, Command25, Command9, Command10}) k->setAutoDefault(false);

    Text32->tastendruck = kalkulation::zeittaste;
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(Command25, &QPushButton::clicked, this, [this] { Command25_Click(); });
}

void Kalkulation::Kopfzeile_Click(int spalte)
{
    // An earlier dispatch change may have ticked and locked the boxes, so they are reset before a
    // column is handled.
    for (QCheckBox* c : Check1) {
        c->setChecked(false);
        c->setEnabled(true);
    }
    Datumsfeld1->hide();
    Text31->hide();

    const core::AktuellerAuftrag& a = eigenerAuftrag();
    struct Variante {
        int spalte;
        const char* titel;
        const QString* wert;
    };
    // Maps a grid column to its title and to one of the texts above. The table stores addresses,
    // so the comparisons further down test for the same constant and not for equal text.
    static const Variante varianten[] = {
        {4, "Globale Änderung der Rabbattierung", &kRabatt},
        {7, "Globale Änderung des Anfangsdatums", &kAnfang},
        {8, "Globale Änderung des Enddatums", &kEnde},
        {10, "Globale Änderung der berechneten Tage", &kTage},
        {12, "Globale Änderung des Disponierungszeitraumes", &kDispVon},
        {13, "Globale Änderung des Disponierungszeitraumes", &kDispBis},
    };
    const Variante* v = nullptr;
    for (const Variante& x : varianten)
        if (x.spalte == spalte) v = &x;
    if (!v) return;  // the heading "Pos" numbers the positions; the others do nothing

    // Discount and days are plain numbers typed in Text31; the remaining columns take a date and a
    // time.
    const bool zahl = v->wert == &kRabatt || v->wert == &kTage;
    const bool disposition = spalte == 12 || spalte == 13;
    const bool anfang = spalte == 7 || spalte == 12;
    if (!disposition) menutod();
    Frame11->setTitle(QString::fromUtf8(v->titel));
    Label34->setText(*v->wert);
    if (zahl) {
        Text31->clear();
        Text31->show();
        Text32->hide();
        Label56->hide();
    } else {
        // The order's own start or end is proposed, together with its time in Text32, so a small
        // shift needs little typing.
        Datumsfeld1->setzeDatum(anfang ? a.von : a.bis);
        Datumsfeld1->show();
        Text32->setText(anfang ? a.vonUhrzeit : a.bisUhrzeit);
        Text32->show();
        Label56->show();
    }
    if (disposition) {
        Command24->show();
        Command25->show();
        // The dispatch change does not go by kind, yet Command9_Click writes nothing unless a
        // position of a ticked kind exists. This tick supplies the kinds 1, 2, 3 and 7 for that
        // test; a disabled box still counts as checked.
        Check1[1]->setChecked(true);
        for (QCheckBox* c : Check1) c->setEnabled(false);
    }
    data::RahmenZentrieren(Frame11, this);
    setzeAbbruchknopf(Command10);
    if (zahl) Text31->setFocus();
    if (spalte == 7) Text32->setFocus();
}

// Closes the frame after cancel and after a successful change alike, and unlocks the boxes that a
// dispatch change had disabled.
void Kalkulation::Command10_Click()
{
    for (QCheckBox* c : Check1) c->setEnabled(true);
    menuwach();
    rahmenSchließen(Frame11);
}

void Kalkulation::Command24_Click()
{
    // An empty field holds no date to step from.
    if (Datumsfeld1->istLeer()) return;
    Datumsfeld1->setzeDatum(Datumsfeld1->datum().addDays(1));
}

void Kalkulation::Command25_Click()
{
    if (Datumsfeld1->istLeer()) return;
    Datumsfeld1->setzeDatum(Datumsfeld1->datum().addDays(-1));
}

// Runs in a fixed order: check the input, write everything in one transaction, then refresh the
// grid and close. A refusal returns before the transaction begins and leaves the frame open with
// its input.
void Kalkulation::Command9_Click()
{
    if (!kalkulation::schreibrecht()) return;
    const QString art = Label34->text();
    // Returns void, so "return ablehnen(...)" shows the message, sets the focus and leaves the
    // method in one statement.
    const auto ablehnen = [](const QString& text, QWidget* fokus) {
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        if (fokus) fokus->setFocus();
    };
    const bool abrechnung = art == kAnfang || art == kEnde;
    const bool disposition = art == kDispVon || art == kDispBis;

    // A value that is no number is refused like an empty one.
    double wert = 0;
    if (art == kRabatt || art == kTage) {
        const auto z = kalkulation::zahlAusText(Text31->text());
        if (!z) return ablehnen(QStringLiteral("Keine Eingabe!"), Text31);
        wert = *z;
    }
    bool tageAnpassen = false;
    if (abrechnung) {
        // The empty date is refused before the question about the days, so the user is not asked
        // about a change that cannot be made.
        if (Datumsfeld1->istLeer()) return ablehnen(QStringLiteral("Fehlerhafte Datumseingabe!"), Datumsfeld1);
        tageAnpassen = dialogs::meldung(QStringLiteral("Anzahl der berechneten Tage anpassen?"), dialogs::Knöpfe::jaNein,
                                        dialogs::Symbol::frage, kWächter) == dialogs::Knopf::ja;
    }

    // Gathers the kinds of the ticked boxes: ticking Material adds 1, 2, 3 and 7. With no box
    // ticked the set is empty and no position matches.
    QSet<int> arten;
    for (int i = 0; i < 5; ++i)
        if (Check1[i]->isChecked())
            for (int a : kArten[i]) arten.insert(a);
    const std::int32_t auftragNr = this->auftragNr();
    // The fields are read by index below: 0 id, 1 kind, 2 price, 3 start, 4 end. A change to this
    // list has to be carried through there.
    const QString positionenSql = QStringLiteral("SELECT DetaillID, HerkunftID, Preis, Datum, bisDatum FROM Auftragsdetaills "
                                                 "WHERE AuftragID = ?");
    kalkulation::Ausgelassen ausgelassen;

    try {
        // The checks depend only on what was entered; they are made when at
        // least one position is to be changed.
        bool betroffen = false;
        // Stops at the first match. A position without a kind is treated as -1, which is in no box
        // and therefore never matches.
        for (auto rs = db().öffneRecordset(positionenSql, {Wert(auftragNr)}); !rs.eof() && !betroffen; rs.nächsterDatensatz())
            betroffen = arten.contains(rs.feld(1).istNull() ? -1 : rs.feld(1).alsInt());
        QDateTime neu;
        if (betroffen && (abrechnung || disposition)) {
            const core::AktuellerAuftrag& a = eigenerAuftrag();
            if (disposition && Datumsfeld1->istLeer())
                return ablehnen(QStringLiteral("Das eingegebene Datum ist ungültig"), Datumsfeld1);
            const QDate tag = Datumsfeld1->datum();
            // Applies to the billing period alone. Both limits are included: in an order from
            // 01.03. to 10.03. the 10th is accepted and the 11th refused. A limit the order does
            // not have is not checked.
            if (abrechnung && ((a.von.isValid() && tag < a.von) || (a.bis.isValid() && tag > a.bis)))
                return ablehnen(QStringLiteral("Das eingegebene Datum befindet sich ausserhalb des Auftragszeitraumes"),
                                Datumsfeld1);
            const auto zeit = uhrzeit(Text32->text());
            if (!zeit) return ablehnen(QStringLiteral("Das ist keine Uhrzeit !"), Text32);
            neu = QDateTime(tag, *zeit);
        }

        // Starts after the last question and refusal, so no dialog waits on the user while the
        // transaction is open.
        platform::db::Transaktion t(db());
        // Positions another workstation holds are left out (for the dispatch
        // period: their dispatch rows), and named once the change is stored.
        {
            QString bedingung = QStringLiteral("AuftragID = ?");
            QList<Wert> werte{Wert(auftragNr)};
            if (!disposition) {
                // The list begins with one placeholder bound to -1, so IN is never empty, which
                // would be invalid SQL. Kind 4 alone gives "IN (?, ?)" with -1 and 4. For a
                // dispatch change the kind is not tested at all.
                QStringList platzhalter{QStringLiteral("?")};
                werte << Wert(-1);  // no kind: no position
                for (int a : arten) {
                    platzhalter << QStringLiteral("?");
                    werte << Wert(a);
                }
                bedingung += QStringLiteral(" AND HerkunftID IN (%1)").arg(platzhalter.join(QStringLiteral(", ")));
            }
            ausgelassen = kalkulation::fremdGesperrtePositionen(bedingung, werte);
        }
        bool dispositionGeschrieben = false;
        auto rs = db().öffneRecordset(positionenSql, {Wert(auftragNr)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            if (!arten.contains(rs.feld(1).istNull() ? -1 : rs.feld(1).alsInt())) continue;
            const Wert id = rs.feld(0);
            // A position held elsewhere is passed over without stopping the rest; its name is
            // already kept for the closing message.
            if (ausgelassen.ids.contains(id.alsGanzzahl())) continue;
            if (art == kRabatt) {
                // A missing price counts as 0. Percentage and amount are stored together so that
                // they agree: price 200 with 15 entered stores 15 and 30.
                const double preis = rs.feld(2).istNull() ? 0.0 : rs.feld(2).alsDouble();
                db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET [Rabatt%] = ?, Rabatt = ? WHERE DetaillID = ?"),
                               {Wert(wert), Wert(core::anzeigeRunden(preis * wert / 100)), id});
            } else if (art == kTage) {
                db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Tage = ? WHERE DetaillID = ?"), {Wert(wert), id});
            } else if (abrechnung) {
                const bool anfang = art == kAnfang;
                // The end that is not being changed: a new start needs the stored end from field
                // 4, a new end the stored start from field 3.
                const Wert andere = rs.feld(anfang ? 4 : 3);
                db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET %1 = ? WHERE DetaillID = ?")
                                   .arg(anfang ? QStringLiteral("Datum") : QStringLiteral("bisDatum")),
                               {Wert(neu), id});
                // Without the other date there is no period to count, and the stored days stay. A
                // new start of 03.03. with a stored end of 10.03. gives 7 + 1 = 8, both days
                // included.
                if (tageAnpassen && !andere.istNull()) {
                    const QDate von = anfang ? neu.date() : andere.alsDatumZeit().date();
                    const QDate bis = anfang ? andere.alsDatumZeit().date() : neu.date();
                    db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Tage = ? WHERE DetaillID = ?"),
                                   {Wert(double(von.daysTo(bis) + 1)), id});
                }
            } else if (disposition && !dispositionGeschrieben) {
                // Every dispatch row of the order, whatever position it
                // belongs to, but those of the positions left out.
                db().ausführen(QStringLiteral("UPDATE Ladeliste SET %1 = ? WHERE AuftragID = ? AND Nz(DetaillID, 0) NOT IN "
                                              "(SELECT DetaillID FROM Auftragsdetaills WHERE AuftragID = ? "
                                              "AND gelöscht = False AND NOT %2)")
                                   .arg(art == kDispVon ? QStringLiteral("vonDatum") : QStringLiteral("bisDatum"),
                                        core::freiOderEigen()),
                               {Wert(neu), Wert(auftragNr), Wert(auftragNr), Wert(core::zustand().Arbeitsplatzname)});
                // The statement above covers the whole order at once, so later positions need not
                // repeat it. Nz turns a missing position id into 0 there; a NULL would make NOT IN
                // yield no true result and the row could be missed.
                dispositionGeschrieben = true;
            }
        }
        // The reading recordset is closed before the transaction is confirmed.
        rs.schließen();
        t.bestätigen();
    } catch (const DbFehler& f) {
        // On an error the method ends before the refresh, and the frame stays open with the values
        // entered.
        dialogs::fehlerMelden(f);
        return;
    }
    Tabelle();
    // New periods change the demand: the verdict is made again.
    if (abrechnung || disposition) Fehl();
    Command10_Click();
    // Comes last, when the change is stored and the frame closed, so the message names positions
    // that really were left out.
    kalkulation::ausgelasseneMelden(ausgelassen, QStringLiteral("geändert"));
}

} // namespace orders
