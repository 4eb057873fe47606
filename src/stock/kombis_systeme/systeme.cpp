// The system panel of the stock window: the systems, their fields and the
// lines of their composition, and the hand-over of a line's accessories to
// the accessory booking window.
//
// The system row is locked while its fields are changed (read anew when the
// change begins; the save writes only what was changed); the lines of a
// system are never locked.
#include "stock/bestand/bestandserfassung.h"

#include "data/artikel.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "core/zubehoer.h"
#include "stock/intern.h"
#include "stock/zaehlen.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <set>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

// The lock, the row identity and the deletion name the table and its key through these two
// constants. They must stay equal, or a lock set in one place would not be found in another.
const QString kSysteme = QStringLiteral("Systeme");
const QString kSystemID = QStringLiteral("SystemID");
const QString kVorbix = QStringLiteral("Vorbix");
// Background of the group rows in the composition grid. Combo5_Click paints it and Zubehör_Click
// compares column 0 with it to tell a heading from a line, so both have to use this constant.
constexpr long kGrau = 0xC0C0C0;

// The composition of a system, its three kinds of lines in one list by
// group name and title.
const QString kZusammenstellung = QStringLiteral(
    "SELECT SystemZusammenstellung.Anzahl, SystemZusammenstellung.ID, Artikelbezeichnungen.Artikelbezeichnung AS "
    "Titel, Artikelgruppen.Artikelgruppe AS Gruppe, Artikelbezeichnungen.Volumen, Artikelbezeichnungen.Gewicht "
    "FROM (SystemZusammenstellung INNER JOIN Artikelbezeichnungen ON SystemZusammenstellung.ArtikelID = "
    "Artikelbezeichnungen.ArtikelbezeichnungID) INNER JOIN Artikelgruppen ON Artikelbezeichnungen.ArtikelgruppenID "
    "= Artikelgruppen.ArtikelgruppenID WHERE SystemZusammenstellung.SystemID = ? AND "
    "SystemZusammenstellung.HerkunftID = 1 AND SystemZusammenstellung.gelöscht = False "
    "UNION SELECT SystemZusammenstellung.Anzahl, SystemZusammenstellung.ID, KombiArtikel.KombiArtikelBezeichnung, "
    "Artikelgruppen.Artikelgruppe, KombiArtikel.Volumen, KombiArtikel.Gewicht FROM (SystemZusammenstellung INNER "
    "JOIN KombiArtikel ON SystemZusammenstellung.ArtikelID = KombiArtikel.KombiArtikelID) INNER JOIN Artikelgruppen "
    "ON KombiArtikel.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID WHERE SystemZusammenstellung.SystemID = ? "
    "AND SystemZusammenstellung.HerkunftID = 2 AND SystemZusammenstellung.gelöscht = False "
    "UNION SELECT SystemZusammenstellung.Anzahl, SystemZusammenstellung.ID, Artikel.Artikel, "
    "ArtikelgruppenEinkauf.Artikelgruppe, Artikel.Volumen, Artikel.Gewicht FROM (SystemZusammenstellung INNER JOIN "
    "Artikel ON SystemZusammenstellung.ArtikelID = Artikel.ArtikelID) INNER JOIN ArtikelgruppenEinkauf ON "
    "Artikel.ArtikelgruppenID = ArtikelgruppenEinkauf.ArtikelgruppenID WHERE SystemZusammenstellung.SystemID = ? "
    "AND SystemZusammenstellung.HerkunftID = 22 AND SystemZusammenstellung.gelöscht = False "
    "ORDER BY Gruppe, Titel");

// The boxes that switch between display and entry. Text39 and Text38 are left out because they
// show the weight and volume that Combo5_Click computes from the lines; nobody types them.
QList<QWidget*> systemfelder(const Bestandserfassung& f)
{
    return {f.Text22, f.Text26, f.Text41, f.Text40, f.Text44};
}

const QString kSystemFehlt = QStringLiteral("Das System ist nicht mehr vorhanden.");

// The columns of a system that its entry shows and saves.
const QStringList& systemspalten()
{
    // The edit record is read by these names: systemZeigen asks for each of them and
    // systemeingaben returns an entry for each. A column added here has to be added in both, and
    // the other way round.
    static const QStringList spalten{QStringLiteral("SystemName"), QStringLiteral("Systembeschreibung"),
                                     QStringLiteral("Systempreis"), QStringLiteral("Kosten"),
                                     QStringLiteral("Rechnungstext")};
    return spalten;
}

// Fills the boxes of the system panel from the stored columns.
void systemZeigen(Bestandserfassung& f, const std::function<Wert(const QString&)>& feld)
{
    // The values come through a callback so that one routine serves two sources: the open
    // recordset in Combo5_Click and the record held by the running edit in systemGelesenZeigen.
    f.Text22->setText(feld(QStringLiteral("SystemName")).alsText());
    ctl::setzeText(f.Text26, feld(QStringLiteral("Systembeschreibung")).alsText());
    f.Text41->setText(formatZahl(feld(QStringLiteral("Systempreis")).alsDouble(), 2));
    f.Text44->setText(formatZahl(feld(QStringLiteral("Kosten")).alsDouble(), 2));
    ctl::setzeText(f.Text40, feld(QStringLiteral("Rechnungstext")).alsText());
}

// What the system entry would store in each column.
QList<Feldeingabe> systemeingaben(const Bestandserfassung& f)
{
    // An entry carries the text as it stands in the box beside the value to store. The text can be
    // compared with what was shown, while the value is the number parsed from it.
    const auto zahl = [](const QString& spalte, const QLineEdit* feld) {
        return Feldeingabe{spalte, feld->text(), Wert(data::GetZahlwert(feld->text()))};
    };
    // The trimmed name is both the text and the value. The checks against the list identify a
    // system by its id and this stored name together.
    const QString name = f.Text22->text().trimmed();
    const auto text = [](const QString& spalte, const QWidget* feld) {
        // An empty description or invoice text is stored as a single blank. Command20_Click puts
        // the same blank into the box before it calls this, so box and column agree.
        const QString t = feldtext(feld).isEmpty() ? QStringLiteral(" ") : feldtext(feld);
        return Feldeingabe{spalte, t, Wert(t)};
    };
    return {{QStringLiteral("SystemName"), name, Wert(name)},
            text(QStringLiteral("Systembeschreibung"), f.Text26),
            zahl(QStringLiteral("Systempreis"), f.Text41),
            zahl(QStringLiteral("Kosten"), f.Text44),
            text(QStringLiteral("Rechnungstext"), f.Text40)};
}

} // namespace

long Bestandserfassung::systemID() const
{
    // Without a selection the result is 0. The callers treat an id of 0 or less as "no system" and
    // stop there.
    return Combo5->currentIndex() < 0 ? 0 : ctl::idAus(Combo5->currentText());
}

void Bestandserfassung::systemVerbinden()
{
    using B = Bestandserfassung;
    // The boxes keep to their columns.
    Text22->setMaxLength(30);
    längeBegrenzen(Text26, 200);
    längeBegrenzen(Text40, 150);
    // Changing and deleting need a chosen system; Combo5_Click enables both once it has found a
    // valid id.
    SystemÄndern->setEnabled(false);
    SystemLöschen->setEnabled(false);

    // Qt emits this signal for changes made by code as well as by the user. Selecting an entry
    // with eintragWählen or setCurrentIndex therefore loads or clears the panel without a separate
    // call, provided the index really changes.
    connect(Combo5, &QComboBox::currentIndexChanged, this, &B::Combo5_Click);
    connect(SystemNeu, &QAction::triggered, this, &B::SystemNeu_Click);
    connect(SystemÄndern, &QAction::triggered, this, &B::SystemÄndern_Click);
    connect(SystemLöschen, &QAction::triggered, this, &B::SystemLöschen_Click);
    connect(Command20, &QPushButton::clicked, this, &B::Command20_Click);
    connect(Command19, &QPushButton::clicked, this, &B::Command19_Click);
    connect(Zubehör[2], &platform::controls::Gitter::cellClicked, this, [this] { Zubehör_Click(2); });
    zubehörVerbinden();
    angebotVerbinden();
    // Buttons 3 and 4 add the chosen kit article or article to the system. Command39_Click sends
    // indexes below 3 to the offer frame instead.
    for (int i = 3; i <= 4; ++i) connect(Command39[i], &QPushButton::clicked, this, [this, i] { Command39_Click(i); });
}

// --- list, display ----------------------------------------------------------------

void Bestandserfassung::SystemeAktuell()
{
    // The entry text carries the id along with the name: systemID takes the id back out of it with
    // idAus, and the identity checks take the name with textAus.
    data::ListeFüllen(Combo5, QStringLiteral("SELECT * FROM Systeme WHERE gelöscht = False ORDER BY SystemName"),
                      QStringLiteral("SystemName"), kSystemID);
}

void Bestandserfassung::Systemeclear()
{
    // Besides the entry boxes this empties Text39 and Text38, so that the weight and volume of the
    // previous system do not stay beside a new one.
    for (QWidget* w : QList<QWidget*>{Text22, Text26, Text39, Text38, Text41, Text40, Text44}) feldSetzen(w, QString());
    // The first two grid rows stay. Composition lines begin at row 2, which is why Zubehör_Click
    // ignores clicks above it.
    leerenBisZweiZeilen(Zubehör[2]);
}

void Bestandserfassung::SystemAnzeigeDarstellung()
{
    for (QWidget* w : systemfelder(*this)) {
        w->setStyleSheet(kWeiß);
        w->setEnabled(false);
    }
}

void Bestandserfassung::SystemEingabeDarstellung()
{
    for (QWidget* w : systemfelder(*this)) {
        w->setStyleSheet(kHellgelb);
        w->setEnabled(true);
    }
}

// --- loading ----------------------------------------------------------------------

void Bestandserfassung::Combo5_Click()
{
    // The panel is emptied before the id is tested, so a lost selection leaves an empty panel and
    // not the previous system's data.
    Systemeclear();
    const long id = systemID();
    if (id <= 0) return;
    SystemÄndern->setEnabled(true);
    SystemLöschen->setEnabled(true);
    const Wert k(static_cast<std::int32_t>(id));
    // The weight is counted from the lines under the write lock that stores
    // it, into the system the list shows: another workstation may have
    // deleted it and another system taken its row.
    const data::GehalteneZeile gezeigt{kSysteme, kSystemID, id,
                                       {{QStringLiteral("SystemName"), Wert(ctl::textAus(Combo5->currentText()))}},
                                       kSystemFehlt};
    // Set inside the transaction but acted on after it, so that no message box waits for the user
    // while the transaction is still open.
    bool weg = false;
    try {
        Transaktion t(db());
        // This read goes by the id alone. Whether the row is still the system named in the list is
        // decided further down by the UPDATE, whose condition includes the name.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Systeme WHERE SystemID = ?"), {k});
        if (!rs.eof()) systemZeigen(*this, [&](const QString& spalte) { return rs.feld(spalte); });
        leerenBisZweiZeilen(Zubehör[2]);
        double gewicht = 0;
        double volumen = 0;
        // The query is a union of articles, kit articles and purchase articles, and each part has
        // its own placeholder for the system id.
        auto z = db().öffneRecordset(kZusammenstellung, {k, k, k});
        // For a system without lines the boxes for weight and volume stay empty as Systemeclear
        // left them, while a weight of 0 is still stored below.
        if (!z.eof()) {
            // Drawn once, when every row stands.
            Zubehör[2]->setUpdatesEnabled(false);
            QString vorige;
            for (; !z.eof(); z.nächsterDatensatz()) {
                const QString gruppe = z.feld(QStringLiteral("Gruppe")).alsText();
                // A heading is added whenever the group name differs from the row before. This
                // relies on the query's ORDER BY Gruppe, Titel: rows of the groups A, A, B give
                // heading A, two lines, heading B, one line. Sorted otherwise, a group would get
                // several headings.
                if (gruppe != vorige) {
                    Zubehör[2]->zeileHinzufügen(QStringLiteral(" \t") + gruppe);
                    const int r = Zubehör[2]->zeilen() - 1;
                    for (int s = 0; s < 4; ++s) Zubehör[2]->setzeHintergrund(r, s, kGrau);
                    vorige = gruppe;
                }
                const long long anzahl = z.feld(0).alsGanzzahl();
                // The columns are count, title and line ID. Zubehör_Click reads the count from
                // column 0 and the ID from column 2, so the order must match there.
                Zubehör[2]->zeileHinzufügen(zahltext(anzahl) + QLatin1Char('\t') + z.feld(2).alsText() +
                                            QLatin1Char('\t') + zahltext(z.feld(1).alsGanzzahl()));
                const Wert v = z.feld(QStringLiteral("Volumen"));
                const Wert g = z.feld(QStringLiteral("Gewicht"));
                // A missing volume or weight adds nothing, so the totals cover the known figures.
                // For example 3 pieces of weight 2.50 and 2 pieces without a weight give 7.50.
                if (!v.istNull()) volumen += double(anzahl) * v.alsDouble();
                if (!g.istNull()) gewicht += double(anzahl) * g.alsDouble();
            }
            Zubehör[2]->setUpdatesEnabled(true);
            Text39->setText(formatZahl(gewicht, 2));
            Text38->setText(formatZahl(volumen, 2));
        }
        // The weight is written only where id and name still match the shown system. Any result
        // other than one changed row means that the system is gone. The volume is shown but not
        // stored.
        weg = db().ausführen(QStringLiteral("UPDATE Systeme SET Gewicht = ? WHERE ") + data::identität(gezeigt),
                             QList<Wert>{Wert(gewicht)} << data::identitätswerte(gezeigt)) != 1;
        // Without this confirmation the weight is not kept; a system found missing leaves the
        // transaction unconfirmed.
        if (!weg) t.bestätigen();
    } catch (const DbFehler& f) {
        // An error in the middle of the loop skips the line that turns drawing on again, and the
        // grid would stay frozen without this.
        Zubehör[2]->setUpdatesEnabled(true);
        fehlerZeigen(f);
    }
    // The list is read anew so that the vanished system is no longer offered, and the return keeps
    // the buttons below from being enabled for it.
    if (weg) {
        dialogs::meldung(gezeigt.fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kAchtung);
        Systemeclear();
        SystemeAktuell();
        return;
    }
    Grid1Aktuell(id, 3);
    Command39[2]->setEnabled(true);
    Command21[1]->setEnabled(true);
    // Adding a line needs a system and something to add. Button 3 takes the kit article chosen in
    // comb, button 4 the article chosen in Combo2, the same lists Command39_Click reads.
    Command39[3]->setEnabled(comb->currentIndex() >= 0);
    Command39[4]->setEnabled(Combo2->currentIndex() >= 0);
}

// --- entry ------------------------------------------------------------------------

void Bestandserfassung::SystemNeu_Click()
{
    // The right to write is tested before menutod, so a refusal returns with the menus untouched.
    if (!schreibrecht()) return;
    menutod();
    // Dropping the selection runs Combo5_Click through the signal. If nothing was selected the
    // index does not change and no signal comes, so the panel is cleared explicitly afterwards.
    Combo5->setCurrentIndex(-1);
    Systemeclear();
    leerenBisZweiZeilen(Grid1[2]);
    // These three values send Command20_Click into the branch for a new system. The reset also
    // ends an edit that may still be held from an earlier change.
    SystemÄnderung = false;
    systemÄnderungID_ = 0;
    systemBearbeitung_.reset();
    SystemEingabeDarstellung();
    Frame2[2]->show();
    Frame2[2]->raise();
    Text22->setFocus();
}

void Bestandserfassung::SystemÄndern_Click()
{
    if (!schreibrecht()) return;
    const long id = systemID();
    if (id <= 0) return;
    // The system the list shows: deleted meanwhile and its row taken by
    // another system, that one is not opened. The change begins with the
    // system's lock and the record as stored.
    systemBearbeitung_.emplace(data::Satzbearbeitung::Art{
        {kSysteme, kSystemID, id, {{QStringLiteral("SystemName"), Wert(ctl::textAus(Combo5->currentText()))}},
         kSystemFehlt},
        systemspalten(),
        QStringLiteral("Das System wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    // On failure the edit object is dropped again before the frame is opened or the menus are
    // switched off, so nothing else has to be undone.
    if (!systemBearbeitung_->beginnen()) {
        systemBearbeitung_.reset();
        StatusBar1->setzeText(3, QStringLiteral("Systemgesperrt"));
        return;
    }
    StatusBar1->setzeText(3, QString());
    SystemEingabeDarstellung();
    Frame2[2]->show();
    Frame2[2]->raise();
    knöpfeSetzen(Command20, Command19);
    menutod();
    SystemÄnderung = true;
    // The id is remembered from the start of the change. Saving uses it and not the list, whose
    // selection could be a different one by then.
    systemÄnderungID_ = id;
    // Runs after the edit has begun, because the boxes are filled from the record that the edit
    // read under its lock and not from the earlier display.
    systemGelesenZeigen();
    StatusBar1->setzeText(3, QStringLiteral("System in Bearbeitung"));
}

void Bestandserfassung::systemGelesenZeigen()
{
    // Requires a running edit: the object is dereferenced without a test. It is called after a
    // successful beginnen and again from the save when the record has to be shown anew.
    const data::Satzbearbeitung& b = *systemBearbeitung_;
    systemZeigen(*this, [&](const QString& spalte) { return b.gelesen(spalte); });
    // The shown texts are taken after the boxes are filled, through the same function that later
    // collects the input. Formatting alone is thus no change: a price stored as 12.5 and shown
    // with two decimals is remembered with two decimals.
    systemGezeigt_ = gezeigteTexte(systemeingaben(*this));
}

void Bestandserfassung::Command20_Click()
{
    // A name of blanks counts as empty, because the name is stored trimmed.
    if (Text22->text().trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Systemname eingegeben!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         kWächter);
        Text22->setFocus();
        return;
    }
    if (feldtext(Text26).isEmpty()) ctl::setzeText(Text26, QStringLiteral(" "));
    if (feldtext(Text40).isEmpty()) ctl::setzeText(Text40, QStringLiteral(" "));
    // Collected once, after the blanks were put in, and used by both branches: a change compares
    // the entries with systemGezeigt_, a new system stores them all.
    const QList<Feldeingabe> eingaben = systemeingaben(*this);
    long id = 0;
    if (SystemÄnderung) {
        id = systemÄnderungID_;
        // Only what was changed here. Refused, the entry stays open (showing
        // the system as stored now when it was changed elsewhere).
        if (!änderungSpeichern(systemBearbeitung_, eingaben, systemGezeigt_, [this] { systemGelesenZeigen(); })) return;
    } else {
        data::Feldwerte werte = alleFelder(eingaben);
        // The row may be a formerly deleted one that is used again, so its deletion mark has to be
        // written as False along with the other columns.
        werte.append({QStringLiteral("gelöscht"), Wert(false)});
        try {
            // Taking the row and filling it belong to one transaction, so an error does not leave
            // a row that carries a name but not the rest of the entry.
            Transaktion t(db());
            id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("Systeme"), QStringLiteral("SystemID")}, {},
                {{QStringLiteral("SystemName"), Text22->text().trimmed()}, {QStringLiteral("gelöscht"), false}}));
            // A new system is its own row, taken just now.
            data::zeileÄndern(db(), {kSysteme, kSystemID, id, {}, kSystemFehlt, false}, werte);
            t.bestätigen();
        } catch (const DbFehler& f) {
            // Nothing stored: the entry stays open with what was typed.
            fehlerZeigen(f);
            return;
        }
    }
    // The order matters: first the edit ends and its lock is freed, then the list is read with the
    // new or changed name, and last the system is selected by id, which loads it through
    // Combo5_Click.
    Command19_Click();
    SystemeAktuell();
    eintragWählen(Combo5, id);
}

void Bestandserfassung::Command19_Click()
{
    // The change ends: its lock is freed.
    systemBearbeitung_.reset();
    // Also reached after a new system was saved or cancelled, when no edit was running.
    core::EigeneSperrenFreigeben(kSysteme);
    SystemAnzeigeDarstellung();
    Frame2[2]->hide();
    knöpfeSetzen(nullptr, nullptr);
    systemÄnderungID_ = 0;
    menuwach();
}

// --- deleting ---------------------------------------------------------------------

void Bestandserfassung::SystemLöschen_Click()
{
    if (!schreibrecht()) return;
    const long id = systemID();
    if (id <= 0) return;
    const Wert k(static_cast<std::int32_t>(id));
    // This test and the one for orders run twice: before the question, to spare the user a
    // pointless confirmation, and again inside the transaction, because the answer may take any
    // length of time.
    const auto hatAngebote = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM ZugAngebote WHERE ArtikelbezeichnungID = ? "
                                              "AND HerkunftID = 3 AND gelöscht = False"),
                               {k})
                   .alsGanzzahl() > 0;
    };
    const auto angeboteMelden = [] {
        dialogs::meldung(QStringLiteral("System kann nicht gelöscht werden!\nEs existieren Angebote von Zulieferern."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    };
    // Orders that book the system name it by its id: its row would be the
    // next system's, and those orders would name that one.
    const auto inAufträgen = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE ArtikelID = ? "
                                              "AND HerkunftID = 3 AND gelöscht = False"),
                               {k})
                   .alsGanzzahl() > 0;
    };
    const auto aufträgeMelden = [] {
        dialogs::meldung(QStringLiteral("System kann nicht gelöscht werden!\nEs ist in Aufträgen gebucht."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
    };
    try {
        // "0" is the answer for a row that nobody has locked. Any other holder ends the deletion
        // here, with a note in the status bar.
        if (core::GetSperrinhaber(kSysteme, kSystemID, k) != QStringLiteral("0")) {
            StatusBar1->setzeText(3, QStringLiteral("System gesperrt"));
            return;
        }
        StatusBar1->setzeText(3, QString());
        if (hatAngebote()) {
            angeboteMelden();
            return;
        }
        if (inAufträgen()) {
            aufträgeMelden();
            return;
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // The system as the list shows it: another workstation may have deleted
    // it and another system taken its row.
    const data::GehalteneZeile gehalten{kSysteme, kSystemID, id,
                                        {{QStringLiteral("SystemName"), Wert(ctl::textAus(Combo5->currentText()))}},
                                        QStringLiteral("Das System ist nicht mehr vorhanden.")};
    if (dialogs::meldung(QStringLiteral("System wirklich löschen!"), dialogs::Knöpfe::okAbbrechen,
                         dialogs::Symbol::ausruf, kAchtung) != dialogs::Knopf::ok)
        return;
    // The results are kept outside the transaction so that the refusal is shown after it has
    // ended.
    bool angebote = false, gebucht = false;
    try {
        Transaktion t(db());
        // A count of 0 makes eineZeileGeändert raise the error with the text given. The handler
        // below then shows it and reads the list again.
        if (!data::zeileVorhanden(db(), gehalten)) eineZeileGeändert(0, gehalten.fehlt);
        // An offer stored or an order booked since the question: nothing is deleted.
        angebote = hatAngebote();
        // The orders are counted only when no offer was found; one reason is enough to refuse, and
        // offers are reported first.
        gebucht = !angebote && inAufträgen();
        if (!angebote && !gebucht) {
            // The lines go in the same transaction as the system. Left behind, they would belong
            // to whichever system later gets this row and id.
            db().ausführen(QStringLiteral("DELETE FROM SystemZusammenstellung WHERE SystemID = ?"), {k});
            data::zeileLöschen(db(), gehalten);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        SystemeAktuell();
        Combo5_Click();
        return;
    }
    if (angebote || gebucht) {
        if (angebote) angeboteMelden();
        else aufträgeMelden();
        return;
    }
    SystemeAktuell();
    // Called directly because a refreshed list does not have to change the index. With no system
    // selected it just empties the panel.
    Combo5_Click();
}

// --- contents ---------------------------------------------------------------------

namespace {
// The count a line of the system would reach does not fit its column.
struct ZuVieleImSystem {
    // Wider than the column, so that the sum that did not fit can be handed unchanged to
    // anzahlPasst after the transaction.
    long long summe;
};
// The line changed since it was shown: its count moved, or it is gone.
struct SystemAnzahlGeändert {};
// The system or the article chosen is no longer the one its list shows.
struct NichtMehrGezeigt {};

// The text says that the display was read again, so a caller must follow it with Combo5_Click.
void systemzeileGeändertMelden()
{
    dialogs::meldung(QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                                    "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}
} // namespace

void Bestandserfassung::Command39_Click(int index)
{
    if (index < 3) {
        angebotsrahmenÖffnen(index);
        return;
    }
    const long system = systemID();
    QComboBox* liste = index == 3 ? comb : Combo2;
    // The kind of the line as stored in HerkunftID: 2 for a kit article, 1 for an article. The
    // composition query picks the table to join by the same numbers.
    const std::int16_t art = index == 3 ? 2 : 1;
    if (system <= 0 || liste->currentIndex() < 0) return;
    const long item = ctl::idAus(liste->currentText());
    if (item <= 0) return;
    if (!schreibrecht()) return;
    menutod();
    // Zubehörholen passes this flag on with the accessories: false for a line being added, true
    // when Zubehör_Click changes an existing count.
    Datensatzänderung = false;
    const auto antwort = dialogs::eingabe(QStringLiteral("Wieviele \n") + ctl::kurztextAus(liste->currentText()).trimmed() +
                                              QStringLiteral("\nsollen dem System hinzugefügt werden?"),
                                          kVorbix, QStringLiteral("1"));
    if (!antwort || antwort->isEmpty()) {
        menuwach();
        return;
    }
    const auto neu = anzahlLesen(*antwort);
    if (!neu) {
        menuwach();
        return;
    }
    // Declared outside the try block because the handler for NichtMehrGezeigt needs both the
    // message and the kind of list to read again. The kind starts at 3 because the system is
    // checked first.
    QString fehlt;
    int fehltArt = 3;
    long zeile = 0;
    std::int16_t anzahl = 0;
    try {
        Transaktion t(db());
        // The system and the article as the lists show them: another
        // workstation may have deleted either and given its row to another one.
        fehlt = nichtMehrGezeigt(3, system);
        if (fehlt.isEmpty()) {
            fehltArt = art;
            fehlt = nichtMehrGezeigt(art, item);
        }
        // Thrown to leave the transaction unconfirmed before the message is shown.
        if (!fehlt.isEmpty()) throw NichtMehrGezeigt{};
        const Wert s(static_cast<std::int32_t>(system));
        const Wert a(static_cast<std::int32_t>(item));
        // If the system already has a line for this article, its count is raised instead of a
        // second line being added. With 4 in the line and 3 entered, the line ends at 7.
        const Wert gefunden = db().einzelwert(QStringLiteral("SELECT TOP 1 ID FROM SystemZusammenstellung WHERE "
                                                             "SystemID = ? AND ArtikelID = ? AND HerkunftID = ? "
                                                             "ORDER BY ID"),
                                              {s, a, art});
        // Added up in a wide type so that the sum cannot wrap before the range test. A line of
        // 32767 plus 1 gives 32768, which is refused.
        long long summe = *neu;
        if (!gefunden.istNull()) {
            zeile = static_cast<long>(gefunden.alsGanzzahl());
            summe += db().einzelwert(QStringLiteral("SELECT Anzahl FROM SystemZusammenstellung WHERE ID = ?"),
                                     {static_cast<std::int32_t>(zeile)})
                         .alsGanzzahl();
        }
        // Too many: taken back unwritten, and said after the transaction.
        if (summe < -32768 || summe > 32767) throw ZuVieleImSystem{summe};
        anzahl = static_cast<std::int16_t>(summe);
        // A new line is inserted with just its system; the UPDATE below fills in the rest for new
        // and found lines alike. The id must be fetched before another insert on this connection.
        if (zeile == 0) {
            db().ausführen(QStringLiteral("INSERT INTO SystemZusammenstellung (SystemID, gelöscht) VALUES (?, False)"),
                           {s});
            zeile = static_cast<long>(db().letzteId());
        }
        // A line found as an accessory line becomes a line of its own.
        db().ausführen(QStringLiteral("UPDATE SystemZusammenstellung SET SystemID = ?, Anzahl = ?, ArtikelID = ?, "
                                      "HerkunftID = ?, gesperrt = '0', zuID = 0, gelöscht = False WHERE ID = ?"),
                       {s, anzahl, a, art, static_cast<std::int32_t>(zeile)});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The menus were switched off above, so each way out of this method has to switch them on
        // again.
        fehlerZeigen(f);
        menuwach();
        return;
    } catch (const ZuVieleImSystem& z) {
        (void)anzahlPasst(z.summe);
        menuwach();
        return;
    } catch (const NichtMehrGezeigt&) {
        // Nothing added: the lists show what is there now.
        dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        listeNeuLesen(fehltArt);
        menuwach();
        return;
    }
    Zubehörholen(zeile, item, art, anzahl);
    // Reloading shows the line and also recounts and stores the weight of the system.
    Combo5_Click();
    menuwach();
}

// Index 2 is the grid of the system's lines, where a click changes a count and entering 0 removes
// the line. Lower indexes lead to the accessory frame.
void Bestandserfassung::Zubehör_Click(int index)
{
    if (index < 2) {
        zubehörrahmenAusZeile(index);
        return;
    }
    ctl::Gitter* g = Zubehör[2];
    const int zeile = g->zeile();
    if (zeile < 2 || zeile >= g->zeilen()) return;
    if (!schreibrecht()) return;
    menutod();
    Datensatzänderung = true;
    // Its destructor switches the menus on and resets the flag on each of the many returns below.
    // The flag stays true until the method ends, so Zubehörholen still sees it.
    struct Ende {
        Bestandserfassung* f;
        ~Ende()
        {
            f->menuwach();
            f->Datensatzänderung = false;
        }
    } ende{this};
    if (g->hintergrund(zeile, 0) == kGrau) return;
    // Text that is no number gives 0 and ends the method. This matters for deleting too: lines of
    // their own carry zuID 0, so a search starting from 0 would collect them as accessories.
    const long id = g->text(zeile, 2).trimmed().toLong();
    if (id <= 0) return;
    // The count the line shows: the new one is stored only over it.
    const long long gezeigt = g->text(zeile, 0).trimmed().toLongLong();
    const auto antwort = dialogs::eingabe(QStringLiteral("Neue Anzahl eingeben"), kVorbix, g->text(zeile, 0));
    if (!antwort || antwort->isEmpty()) return;
    // The line as the system shows it: still of that system, with the count
    // shown; else nothing is stored and the system is read again.
    const long system = systemID();
    // Only exactly this text removes the line; other input goes through anzahlLesen below.
    if (*antwort == QStringLiteral("0")) {
        try {
            // The line with every line booked under it, and under those in turn.
            Transaktion t(db());
            // Nz turns a missing count into 0, so such a line can still be matched with the figure
            // read from the grid.
            if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung WHERE ID = ? AND SystemID = ? "
                                               "AND Nz(Anzahl, 0) = ?"),
                                {static_cast<std::int32_t>(id), static_cast<std::int32_t>(system), gezeigt})
                    .alsGanzzahl() != 1)
                throw SystemAnzahlGeändert{};
            std::set<long> weg{id};
            QList<long> offen{id};
            while (!offen.isEmpty()) {
                const long oben = offen.takeFirst();
                auto rs = db().öffneRecordset(QStringLiteral("SELECT ID FROM SystemZusammenstellung WHERE zuID = ?"),
                                              {static_cast<std::int32_t>(oben)});
                for (; !rs.eof(); rs.nächsterDatensatz()) {
                    const long unten = static_cast<long>(rs.feld(0).alsGanzzahl());
                    // A line is queued the first time it is met, so the loop ends even if lines
                    // refer to each other in a circle.
                    if (weg.insert(unten).second) offen << unten;
                }
            }
            for (long w : weg)
                db().ausführen(QStringLiteral("DELETE FROM SystemZusammenstellung WHERE ID = ?"),
                               {static_cast<std::int32_t>(w)});
            t.bestätigen();
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            return;
        } catch (const SystemAnzahlGeändert&) {
            systemzeileGeändertMelden();
            Combo5_Click();
            return;
        }
        Combo5_Click();
        return;
    }
    const auto neu = anzahlLesen(*antwort);
    // The range is tested before the count is narrowed to 16 bits; a figure that does not fit ends
    // here with nothing written.
    if (!neu || !anzahlPasst(*neu)) return;
    const auto anzahl = static_cast<std::int16_t>(*neu);
    // Stays 0 when the line no longer exists, and then no accessories are offered for it.
    std::int32_t artikel = 0;
    std::int16_t art = 0;
    try {
        Transaktion t(db());
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT ArtikelID, HerkunftID FROM SystemZusammenstellung WHERE ID = ?"),
            {static_cast<std::int32_t>(id)});
        if (!rs.eof()) {
            artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            art = static_cast<std::int16_t>(rs.feld(1).alsGanzzahl());
            // The shown count is part of the condition, so a change made elsewhere is not
            // overwritten. If the grid shows 4 and another workstation has stored 6, no row
            // matches and the exception leads to the message and a reload.
            if (db().ausführen(QStringLiteral("UPDATE SystemZusammenstellung SET Anzahl = ? WHERE ID = ? AND SystemID = ? "
                                              "AND Nz(Anzahl, 0) = ?"),
                               {anzahl, static_cast<std::int32_t>(id), static_cast<std::int32_t>(system), gezeigt}) != 1)
                throw SystemAnzahlGeändert{};
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    } catch (const SystemAnzahlGeändert&) {
        systemzeileGeändertMelden();
        Combo5_Click();
        return;
    }
    // A line removed meanwhile by another workstation: only the reload.
    if (artikel > 0 && anzahl > 0) Zubehörholen(id, artikel, art, anzahl);
    Combo5_Click();
}

// Returns an empty text while the row is still what its list shows, otherwise the message for the
// user. It compares with the current list texts, so it must run before those lists are read again.
// The kinds are 1 for an article, 2 for a kit article and 3 for a system.
QString Bestandserfassung::nichtMehrGezeigt(int art, long id) const
{
    if (art == 2)
        return kombiartikelGezeigt(id, ctl::textAus(comb->currentText()))
                   ? QString()
                   : QStringLiteral("Der Kombinationsartikel ist nicht mehr vorhanden.");
    // An article has to match in its name and also in its group; a system is matched by its name.
    const data::GehalteneZeile zeile =
        art == 3 ? data::GehalteneZeile{kSysteme, kSystemID, id,
                                        {{QStringLiteral("SystemName"), Wert(ctl::textAus(Combo5->currentText()))}},
                                        QStringLiteral("Das System ist nicht mehr vorhanden.")}
                 : data::GehalteneZeile{QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), id,
                                        {{QStringLiteral("ArtikelBezeichnung"), Wert(artikelnameGanz())},
                                         {QStringLiteral("ArtikelgruppenID"), Wert(static_cast<std::int32_t>(gruppenID()))}},
                                        QStringLiteral("Der Artikel ist nicht mehr vorhanden.")};
    return data::zeileVorhanden(db(), zeile) ? QString() : zeile.fehlt;
}

void Bestandserfassung::listeNeuLesen(int art)
{
    if (art == 3) {
        Systemeclear();
        SystemeAktuell();
    } else if (art == 2) {
        // Kit articles and articles are listed by group, so the handler of the group list is run
        // again to refill the list below it.
        Combo14_Click();
    } else {
        Combo1_Click();
    }
}

// --- the accessories of a line --------------------------------------------------------

void Bestandserfassung::Zubehörholen(long zeile, long artikel, int art, std::int16_t anzahl)
{
    core::Zubehörangebot angebot;
    angebot.Quelle = core::Zubehörquelle::Bestandserfassung;
    // The line the accessories belong to. It must already be stored, which is why both callers
    // come here after confirming their transaction.
    angebot.zuID = static_cast<std::int32_t>(zeile);
    // Taken from the list without a test for a selection; the callers have worked on the selected
    // system just before.
    angebot.SystemID = static_cast<std::int32_t>(ctl::idAus(Combo5->currentText()));
    angebot.ArtikelID = static_cast<std::int32_t>(artikel);
    angebot.HerkunftID = static_cast<std::int16_t>(art);
    angebot.Anzahl = anzahl;
    angebot.Änderung = Datensatzänderung;
    try {
        // Accessories are kept per article and kind, because the same number can stand for an
        // article and for a kit article.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Zubehör WHERE "
                                                     "zuArtikelID = ? AND zuHerkunftID = ? AND gelöscht = False"),
                                      {static_cast<std::int32_t>(artikel), static_cast<std::int16_t>(art)});
        // The third column is the quantity for one piece. The check below multiplies it by the
        // count of the line: 2 per piece for 5 pieces makes 10.
        for (; !rs.eof(); rs.nächsterDatensatz())
            angebot.Zubehör << core::Zubehörbedarf{static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()),
                                                   static_cast<std::int16_t>(rs.feld(1).alsGanzzahl()),
                                                   rs.feld(2).alsGanzzahl()};
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // An article without accessories ends here, so no window opens for it.
    if (angebot.Zubehör.isEmpty()) return;
    // A row count the booking could not store is refused before anything opens.
    for (const core::Zubehörbedarf& t : angebot.Zubehör)
        if (!anzahlPasst(t.jeStück * anzahl)) return;
    // The booking window belongs to the orders area; without it nothing opens.
    (void)core::zubehörAnbieten(angebot);
}
} // namespace stock
