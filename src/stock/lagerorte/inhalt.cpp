// The storage-place window's changes of what lies where: assigning an
// article to a place, the box over a capacity or content cell, the
// distribution frame's counts and lifting an assignment.
#include "stock/lagerorte/lager.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "stock/intern.h"
#include "stock/lagerorte/intern.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <optional>

#include <cmath>

namespace stock {

namespace lager {

using platform::db::Verbindung;
using platform::db::Wert;

// Reads a cell or box as a whole number: text from the first comma on is dropped, and the rest is
// rounded, not cut, so "12,7" gives 12 while "12.7" gives 13. Under the default rounding mode a
// half goes to the even neighbour, so 2.5 becomes 2.
long long führendeZahl(const QString& text)
{
    // A comma ends the number: only the point separates decimals here.
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    const double wert = data::GetZahlwert(komma < 0 ? text : text.left(komma));
    // The bound has to come before the cast, because converting a double that long long can't hold
    // is undefined. Anything too large ends at plus or minus 10^15, far outside 0 to 32767, so the
    // callers' range checks still refuse it. NaN is not below 0 and therefore takes the upper
    // bound.
    if (!std::isfinite(wert) || std::fabs(wert) > 1e15) return wert < 0 ? -1000000000000000LL : 1000000000000000LL;
    return static_cast<long long>(std::nearbyint(wert));
}

// The names returned are real columns of ArtkelLager: inhaltNachUnbekannt pastes them into its SQL
// and reads fields by them. An empty list means that the sizes play no part in finding a matching
// row.
QStringList maßeNachEinheit(std::int32_t einheit)
{
    switch (einheit) {
    case 3: return {QStringLiteral("Länge")};
    case 4: return {QStringLiteral("Länge"), QStringLiteral("Breite")};
    case 5: return {QStringLiteral("Länge"), QStringLiteral("Breite"), QStringLiteral("Höhe")};
    default: return {};
    }
}

// Adds the content of one ArtkelLager row to the article's row at place -1, or creates that row.
// The source row itself is left as it was, so the caller must delete it in the same transaction,
// or the pieces would count twice.
void inhaltNachUnbekannt(Verbindung& db, long zeile, const QStringList& maße)
{
    auto rs = db.öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Inhalt, GeäandertPerson, Länge, Breite, Höhe "
                                               "FROM ArtkelLager WHERE ID = ?"),
                                {zeile});
    // A count of 0 is passed so that the missing row is reported as a database error. The fields
    // read below need an existing row.
    if (rs.eof()) platform::db::eineZeileGeändert(0, QStringLiteral("Die Lagerzeile ist nicht mehr vorhanden."));
    const Wert artikel = rs.feld(0);
    const int kind = rs.feld(1).alsInt();
    const long long inhalt = rs.feld(2).alsGanzzahl();
    // The target must be another row: when the source itself lies at place -1, "ID <> ?" keeps it
    // from receiving its own content just before the caller deletes it.
    QString bedingung = QStringLiteral(" WHERE gelöscht = False AND LagerID = -1 AND ArtikelID = ? AND HerkunftID = ? "
                                       "AND ID <> ?");
    QList<Wert> werte{artikel, kind, zeile};
    // Cut material merges only with pieces of equal size. For unit 4, a source of 2000 by 500
    // looks for a target with exactly these two values; a size missing in the target counts as 0.
    for (const QString& m : maße) {
        bedingung += QStringLiteral(" AND Nz([") + m + QStringLiteral("], 0) = ?");
        werte << rs.feld(m).alsDouble();
    }
    // Min(ID) picks the lowest of several matching rows, so repeated transfers gather in the same
    // one. Null means that there is no match and leads to the INSERT below.
    const Wert ziel = db.einzelwert(QStringLiteral("SELECT Min(ID) FROM ArtkelLager") + bedingung, werte);
    // The limit is part of the UPDATE's own condition, so test and change can't drift apart. With
    // 32700 stored and 100 to add, the sum 32800 passes 32767, no row matches, and the exception
    // leaves before the caller confirms its transaction.
    if (!ziel.istNull()) {
        // Relative, so that another workstation's addition to the row stays.
        if (db.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = Nz(Inhalt, 0) + ? WHERE ID = ? "
                                        "AND Nz(Inhalt, 0) + ? <= ?"),
                         {inhalt, ziel, inhalt, kHöchstzahl}) != 1)
            throw ÜberlaufBeiUnbekannt{};
        return;
    }
    // A new row of a sale article carries all three sizes of the source, so that later transfers
    // of the same size find it. Other kinds get Null there. The person is copied from the source
    // row, as this function isn't given one.
    const bool verkauf = kind == 22;
    db.ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, HerkunftID, Kapazität, Inhalt, gelöscht, "
                                "GeäandertPerson, GeändertDatum, Länge, Breite, Höhe) "
                                "VALUES (-1, ?, ?, 0, ?, False, ?, ?, ?, ?, ?)"),
                 {artikel, kind, inhalt, rs.feld(3), QDateTime::currentDateTime(), verkauf ? rs.feld(4) : Wert(),
                  verkauf ? rs.feld(5) : Wert(), verkauf ? rs.feld(6) : Wert()});
}

// Number and name together identify the place. With the number alone, a row that now holds a
// different place would still pass as the one the list showed.
data::GehalteneZeile gezeigterOrt(long ort, const QString& name)
{
    return {QStringLiteral("Lagerorte"), QStringLiteral("ID"), ort, {{QStringLiteral("Bezeichnung"), platform::db::Wert(name)}},
            kOrtFehlt};
}

void gezeigtenOrtPrüfen(Verbindung& db, long ort, const QString& name)
{
    // Numbers up to 0 pass without a lookup. This covers -1, the LagerID under which the content
    // of "unbekannt" is kept.
    if (ort <= 0) return;
    if (!data::zeileVorhanden(db, gezeigterOrt(ort, name))) platform::db::eineZeileGeändert(0, kOrtFehlt);
}

} // namespace lager

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;
using namespace lager;

namespace {

const QString kFrage = QStringLiteral("Sicherheitsabfrage");
const QString kOrtUndArtikel = QStringLiteral("Es muss zuerst ein Lagerort und ein Artikel gewählt sein!");

// The distribution read when the frame opened is no longer what is stored.
struct VerteilungGeändert {};
// The content a line showed is no longer what its row holds.
struct InhaltGeändert {};

const QString kZeileFehlt = QStringLiteral("Die Lagerzeile ist nicht mehr vorhanden.");

// The ArtkelLager row of a line of the contents table, held for its article
// and kind: another workstation may have deleted it since, and another
// assignment may have taken it.
data::GehalteneZeile lagerzeile(long zeilenId, long id, int kind)
{
    return {QStringLiteral("ArtkelLager"), QStringLiteral("ID"), zeilenId,
            {{QStringLiteral("ArtikelID"), Wert(static_cast<long long>(id))}, {QStringLiteral("HerkunftID"), Wert(kind)}},
            kZeileFehlt};
}

// The numbered records of a rental article (its items) or a kit article
// (its kits): table, key and article column.
struct Stücke {
    // These names are joined into SQL text as they stand, so they must come from fixed literals,
    // as in stückeVon, and not from input.
    QString tabelle, schlüssel, artikel;
};
// The other kinds return nothing: for them the content of a place is a plain count, and the
// callers skip the step that moves single records.
std::optional<Stücke> stückeVon(int kind)
{
    if (kind == 1) return Stücke{QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), QStringLiteral("ArtikelBezeichnungID")};
    if (kind == 2) return Stücke{QStringLiteral("Kombinationen"), QStringLiteral("KombiID"), QStringLiteral("KombiArtikelID")};
    return std::nullopt;
}

void überlaufMelden()
{
    dialogs::meldung(QStringLiteral("Am Lagerort 'unbekannt' wären mehr als 32767 Stück: es wurde nichts geändert."),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

} // namespace

// --- assigning an article to a place ------------------------------------------------------

void Lager::Command1_Click()
{
    // Opens the frame for entering a capacity and remembers what it was opened for;
    // zuweisungSpeichern does the storing later. The number in ort counts only if gewählterOrt
    // returned true.
    long ort = 0;
    if (Label3->text().isEmpty() || !gewählterOrt(ort)) {
        dialogs::meldung(kOrtUndArtikel);
        return;
    }
    // The frame keeps the place, the article and its kind it was opened for,
    // whatever the list or the handed-over article show at "OK".
    zuweisungOrt_ = ort;
    // The name is kept beside the number because gezeigtenOrtPrüfen compares both when the
    // assignment is stored.
    zuweisungOrtName_ = ctl::textAus(List1->selectedItems().first()->text());
    zuweisungArtikel_ = artikel();
    zuweisungKind_ = art();
    Umbenennen = 0;
    Frame4->setTitle(QStringLiteral("Artikel an Lagerort"));
    Frame4->setProperty("Tag", QStringLiteral("Artikel"));
    Label18->setText(QStringLiteral("Lagerkapazität eingeben!"));
    Text2->clear();
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text2->setFocus();
}

void Lager::zuweisungSpeichern()
{
    // Gives the article a capacity at the remembered place. A live row keeps its content and
    // changes its capacity; otherwise a row with content 0 is set up. Input errors return before
    // the database is touched.
    const long ort = zuweisungOrt_;
    const long id = zuweisungArtikel_;
    const int kind = zuweisungKind_;
    if (id <= 0) {
        dialogs::meldung(kOrtUndArtikel);
        return;
    }
    QString getippt = Text2->text().trimmed();
    // Here the comma is a decimal sign, unlike in führendeZahl, where it ends the number. "12,7"
    // becomes 12.7 and is cut to 12 below; "1,000" becomes 1.
    getippt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    const double wert = QLocale::c().toDouble(getippt, &zahl);
    // Written as !(wert >= 1) so that NaN is refused too. The upper limit is tested on the cut
    // value: with a limit of 32767, an entry of 32767.9 passes and is stored as 32767, while 0.9
    // is refused and not cut to 0.
    if (!zahl || !(wert >= 1) || std::trunc(wert) > kHöchstzahl) {
        dialogs::meldung(QStringLiteral("Unzulässige Anzahl!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text2->clear();
        Text2->setFocus();
        return;
    }
    const long kapazität = static_cast<long>(std::trunc(wert));
    try {
        auto& d = db();
        Transaktion t(d);
        // A place of the list is still live and of the name shown: removed
        // meanwhile, or taken by a new place, it gets nothing.
        gezeigtenOrtPrüfen(d, ort, zuweisungOrtName_);
        const QDateTime jetzt = QDateTime::currentDateTime();
        // The same place, article and kind keep one row (of a sale article:
        // the one without sizes), which takes the new capacity.
        QString gleiche = QStringLiteral("SELECT Min(ID) FROM ArtkelLager WHERE gelöscht = False AND LagerID = ? "
                                         "AND ArtikelID = ? AND HerkunftID = ?");
        // Rows of a sale article with sizes are stocks of their own and must not take the capacity
        // entered here. Null and 0 both count as no size.
        if (kind == 22) gleiche += QStringLiteral(" AND Nz(Länge, 0) = 0 AND Nz(Breite, 0) = 0 AND Nz(Höhe, 0) = 0");
        const Wert vorhanden = d.einzelwert(gleiche, {ort, id, kind});
        if (!vorhanden.istNull()) {
            d.ausführen(QStringLiteral("UPDATE ArtkelLager SET Kapazität = ?, GeäandertPerson = ?, GeändertDatum = ? "
                                       "WHERE ID = ? AND gelöscht = False"),
                        {kapazität, BearbeiterID, jetzt, vorhanden});
        } else {
            // A deleted row is taken over; its former sizes go with it.
            const data::Feldwerte neu = data::feldwerte(
                {QStringLiteral("ArtikelID"), QStringLiteral("LagerID"), QStringLiteral("Kapazität"), QStringLiteral("HerkunftID"),
                 QStringLiteral("Inhalt"), QStringLiteral("gelöscht"), QStringLiteral("GeäandertPerson"),
                 QStringLiteral("GeändertDatum")},
                {Wert(id), Wert(ort), Wert(kapazität), Wert(kind), Wert(0), Wert(false), Wert(BearbeiterID), Wert(jetzt)});
            // Two value lists are needed because a row taken over may still hold old sizes that
            // must be set to Null, while a new row has none to clear.
            data::Feldwerte übernehmen = neu;
            for (const char* maß : {"Länge", "Breite", "Höhe"}) übernehmen.append({QString::fromUtf8(maß), Wert()});
            (void)data::gelöschteZeileOderNeue(d, {QStringLiteral("ArtkelLager"), QStringLiteral("ID")}, übernehmen, neu);
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The place is gone: the list is read again and the frame closes.
            List1aktuell();
            Command4_Click();
            Frame4->hide();
            menuwach();
        }
        // After any other database error the frame stays open with the typed figure, so the entry
        // can be tried again.
        return;
    }
    Grid1Aktuell();
    Frame4->hide();
    menuwach();
}

// --- the box over a capacity or content cell ---------------------------------------------------

void Lager::Text1_KeyPress(int taste)
{
    // Handles the keys of the box: 27 (Escape) drops the entry and 13 (Return) stores it. The test
    // for a chosen place stands before the one for Return, so without a place other keys bring the
    // warning as well.
    if (taste == 27) {
        text1Verbergen();
        return;
    }
    long ort = 0;
    if (!gewählterOrt(ort)) {
        dialogs::meldung(QStringLiteral("Zuerst einen Lagerort wählen!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    if (taste != 13) return;
    // The line the box was put over, as it was then.
    const int zeile = text1Zeile_;
    const int spalte = text1Spalte_;
    if (zeile < 2 || text1Id_ <= 0 || !Text1->isVisible()) return;
    const QString text = Text1->text();
    const long zeilenId = text1Id_;
    const long id = text1Artikel_;
    const int kind = text1Kind_;
    // The content shown when the box was placed travels along to inhaltSpeichern, which uses it to
    // notice a change made in between.
    const long long gezeigt = text1Inhalt_;
    // The line's article becomes the window's article.
    Label4->setText(zahltext(kind).trimmed());
    Label3->setText(id > 0 ? zahltext(id).trimmed() : QString());
    if (Label3->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Artikel"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    // Column 3 is the capacity. Any other column the box was put over is treated as content.
    if (spalte == 3) kapazitätSpeichern(zeilenId, id, kind, text);
    else inhaltSpeichern(zeilenId, id, kind, gezeigt, text);
}

void Lager::kapazitätSpeichern(long zeilenId, long id, int kind, const QString& text)
{
    // A capacity of 0 means removal from the place, any other permitted value a plain change.
    // Because of the way führendeZahl reads, "0,9" is cut to 0 and therefore leads to the removal
    // question too.
    const long long v = führendeZahl(text);
    if (v == 0) {
        if (dialogs::meldung(QStringLiteral("Anzahl = 0 entfernt den Artikel von diesem Lagerort!\rFortsetzen?"),
                             dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kFrage) != dialogs::Knopf::ja) {
            text1Verbergen();
            return;
        }
        try {
            auto& d = db();
            Transaktion t(d);
            const data::GehalteneZeile zeile = lagerzeile(zeilenId, id, kind);
            // The place is read first, while the row is still live and matches article and kind.
            // It is needed further down, after the row is gone, to find the records that name it.
            const Wert ort = d.einzelwert(QStringLiteral("SELECT LagerID FROM ArtkelLager WHERE ") + data::identität(zeile),
                                          data::identitätswerte(zeile));
            if (ort.istNull()) eineZeileGeändert(0, kZeileFehlt);
            // What lay there goes to "unbekannt", as when a place is removed.
            inhaltNachUnbekannt(d, zeilenId,
                                kind == 22 ? maßeNachEinheit(data::GetMengeneinheitsID(static_cast<std::int32_t>(id)))
                                           : QStringList());
            // The order matters: the transfer above reads Inhalt, so it must run before this sets
            // it to 0, and the count below must no longer find this row among the live ones.
            data::zeileLöschen(d, zeile, {{QStringLiteral("Kapazität"), Wert(0)}, {QStringLiteral("Inhalt"), Wert(0)}});
            // So do the items or kits recorded there, once the article has
            // no line left at the place: their records would otherwise name
            // a place without a line while "unbekannt" counts them.
            const long lager = static_cast<long>(ort.alsGanzzahl());
            const auto s = stückeVon(kind);
            // If the article had two rows at the place and one was removed, the count is 1 and the
            // records stay. At 0 they all move. Records at "unbekannt" are already where they
            // would be sent.
            if (s && lager != kUnbekannt &&
                d.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtkelLager WHERE gelöscht = False AND LagerID = ? "
                                            "AND ArtikelID = ? AND HerkunftID = ?"),
                             {lager, id, kind})
                        .alsGanzzahl() == 0)
                d.ausführen(QStringLiteral("UPDATE ") + s->tabelle + QStringLiteral(" SET Lagerort = ? WHERE ") + s->artikel +
                                QStringLiteral(" = ? AND Lagerort = ?"),
                            {ortstext(kUnbekannt), id, ortstext(lager)});
            t.bestätigen();
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        } catch (const ÜberlaufBeiUnbekannt&) {
            überlaufMelden();
        }
        // Runs after success and after both kinds of error, so the grid shows what is really
        // stored.
        Grid1Aktuell();
        text1Verbergen();
        return;
    }
    // The box stays open with its text here, so the figure can be corrected. 0 has been dealt with
    // above and can't reach this point.
    if (v < 0 || v > kHöchstzahl) {
        dialogs::meldung(QStringLiteral("Die Kapazität muss zwischen 0 und 32767 liegen!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    try {
        data::Feldwerte felder{{QStringLiteral("Kapazität"), Wert(v)}};
        if (kind == 22) {
            // Cut material takes the article's standard sizes.
            const auto a = static_cast<std::int32_t>(id);
            const std::int32_t einheit = data::GetMengeneinheitsID(a);
            // The sizes written follow the same units as maßeNachEinheit: 3 gives length, 4 adds
            // width, 5 adds height. If the two differed, inhaltNachUnbekannt would compare other
            // columns than those kept up here. For unit 4 Höhe is left untouched.
            if (einheit >= 3 && einheit <= 5) felder.append({QStringLiteral("Länge"), Wert(data::GetVerkaufsArtikelLänge(a))});
            if (einheit == 4 || einheit == 5)
                felder.append({QStringLiteral("Breite"), Wert(data::GetVerkaufsArtikelBreite(a))});
            if (einheit == 5) felder.append({QStringLiteral("Höhe"), Wert(data::GetVerkaufsArtikelHöhe(a))});
        }
        auto& d = db();
        Transaktion t(d);
        data::zeileÄndern(d, lagerzeile(zeilenId, id, kind), felder);
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid1Aktuell();
}

void Lager::inhaltSpeichern(long zeilenId, long id, int kind, long long gezeigt, const QString& text)
{
    // Stores a counted content and, for items and kits, brings the Lagerort of their records into
    // line with it. Both happen in one transaction, so a failure among the records also leaves the
    // new content unconfirmed.
    const long long n = führendeZahl(text);
    if (n < 0 || n > kHöchstzahl) {
        dialogs::meldung(QStringLiteral("Der Inhalt muss zwischen 0 und 32767 liegen!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    try {
        auto& d = db();
        Transaktion t(d);
        const data::GehalteneZeile zeile = lagerzeile(zeilenId, id, kind);
        const Wert ort = d.einzelwert(QStringLiteral("SELECT LagerID FROM ArtkelLager WHERE ") + data::identität(zeile),
                                      data::identitätswerte(zeile));
        // Testing for the row on its own separates two cases that the UPDATE below would mix up: a
        // row that is gone, and a row whose content has changed.
        if (ort.istNull()) eineZeileGeändert(0, kZeileFehlt);
        // Stored only over the content the line showed: a figure another
        // workstation stored since is not overwritten.
        QList<Wert> werte{Wert(n)};
        // The order of the values must follow the question marks: new content, then the identity
        // values, then the content shown. If the line showed 5 and the row now holds 7, no row
        // matches and nothing is stored.
        werte << data::identitätswerte(zeile) << Wert(gezeigt);
        if (d.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = ? WHERE ") + data::identität(zeile) +
                            QStringLiteral(" AND Nz(Inhalt, 0) = ?"),
                        werte) != 1)
            throw InhaltGeändert{};
        if (const auto s = stückeVon(kind)) {
            // The records really at the place follow the new content by exactly the difference.
            const QString ortText = ortstext(static_cast<long>(ort.alsGanzzahl()));
            const QString lebend = QStringLiteral(" FROM ") + s->tabelle + QStringLiteral(" WHERE ") + s->artikel +
                                   QStringLiteral(" = ? AND gelöscht = False AND Lagerort = ? ORDER BY ") + s->schlüssel;
            // The keys are collected completely before any update, because the updates change
            // Lagerort, the very column this query selects by.
            QList<long long> dort;
            for (auto rs = d.öffneRecordset(QStringLiteral("SELECT ") + s->schlüssel + lebend, {id, ortText}); !rs.eof();
                 rs.nächsterDatensatz())
                dort << rs.feld(0).alsGanzzahl();
            const QString setzen = QStringLiteral("UPDATE ") + s->tabelle + QStringLiteral(" SET Lagerort = ? WHERE ") +
                                   s->schlüssel + QStringLiteral(" = ?");
            // Starts from the records found, not from the old content, since the two figures may
            // differ.
            long long c = dort.size();
            // Surplus records lose their place from the highest key down. With five records and n
            // = 3, the fifth and fourth get the blank, c falls to 3 and the loop ends; the branch
            // for missing records is then skipped.
            for (qsizetype i = dort.size() - 1; i >= 0 && n < c; --i, --c)
                d.ausführen(setzen, {QStringLiteral(" "), dort[i]});
            if (n > c) {
                // Records without a place: the single blank, and "-1", the
                // form the upgrade of every start gives the blank. At the
                // place "unbekannt" itself only the blank is free.
                QString freieOrte = QStringLiteral(" FROM ") + s->tabelle + QStringLiteral(" WHERE ") + s->artikel +
                                    QStringLiteral(" = ? AND gelöscht = False AND (Lagerort = ?");
                // The article number and the blank fill the first two question marks. The third
                // value may be added only together with its OR clause, or values and marks would
                // no longer match in number.
                QList<Wert> freiWerte{Wert(static_cast<long long>(id)), Wert(QStringLiteral(" "))};
                if (ortText != ortstext(kUnbekannt)) {
                    freieOrte += QStringLiteral(" OR Lagerort = ?");
                    freiWerte << Wert(ortstext(kUnbekannt));
                }
                freieOrte += QStringLiteral(") ORDER BY ") + s->schlüssel;
                QList<long long> frei;
                // Stops as soon as enough are found: with c = 3 and n = 5 it takes the two lowest
                // free keys. If fewer are free, those are placed and the content stays as entered.
                for (auto rs = d.öffneRecordset(QStringLiteral("SELECT ") + s->schlüssel + freieOrte, freiWerte);
                     !rs.eof() && c + frei.size() < n; rs.nächsterDatensatz())
                    frei << rs.feld(0).alsGanzzahl();
                // The updates wait until the reading loop is over, since they turn free records
                // into placed ones and so change what that query selects.
                for (long long schlüssel : frei) d.ausführen(setzen, {ortText, schlüssel});
            }
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    } catch (const InhaltGeändert&) {
        dialogs::meldung(QStringLiteral("Der Inhalt wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                                        "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    }
    // Whether stored or refused, the box closes over freshly read lines. Only an entry outside the
    // range returns earlier and leaves it open.
    Grid1Aktuell();
    text1Verbergen();
}

// --- the distribution frame -------------------------------------------------------------------------

void Lager::Grid2_Click(int zeile, int)
{
    if (zeile <= 2) {
        dialogs::meldung(QStringLiteral("Änderungen sind hier nicht sinnvoll!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        return;
    }
    überZelle(Text3, Grid2, zeile, 2);
    Grid2->setCurrentCell(zeile, 2);
    // Text3_KeyUp and Command7_Click find the edited line through this field, as the figure stays
    // in the box until it is written back to the cell.
    grid2Zeile_ = zeile;
    Text3->setText(Grid2->text(zeile, 2));
    Text3->raise();
    Text3->show();
    Text3->setFocus();
    data::TextMarkieren(Text3);
}

void Lager::Text3_KeyUp(int taste)
{
    const int bearbeitet = grid2Zeile_;
    if (bearbeitet < 3) return;
    const long long s = führendeZahl(Grid2->text(2, 2));
    long long t = 0;
    for (int z = 4; z < Grid2->zeilen(); ++z)
        if (z != bearbeitet) t += führendeZahl(Grid2->text(z, 2));
    t += führendeZahl(Text3->text());
    // With 60 in the box instead of 25, t would be 110 against a stock of 100. The entry is
    // cleared and saving is locked until a later key release brings the sum back within the stock.
    if (t > s) {
        dialogs::meldung(QStringLiteral("Ihre Eingabe übersteigt den Bestand!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         QStringLiteral("Der Eingabwächter"));
        Text3->clear();
        Command7->setEnabled(false);
        return;
    }
    Grid2->setzeText(3, 2, QString::number(s - t));
    Command7->setEnabled(true);
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        Grid2->setzeText(bearbeitet, 2, Text3->text());
        Text3->clear();
        Text3->hide();
    }
}

void Lager::Command7_Click()
{
    // A figure still in the box belongs to its line.
    if (Text3->isVisible() && grid2Zeile_ >= 3) {
        Grid2->setzeText(grid2Zeile_, 2, Text3->text());
        Text3->clear();
        Text3->hide();
    }
    // The article the frame was opened for, whatever the window shows now.
    const long id = frame2Artikel_;
    const int kind = frame2Kind_;
    // One line of the frame: the place from column 0, the new figure from column 2, and from
    // column 3 the figure read earlier, which is later compared with the stored sum.
    struct Zeile {
        long ort;
        long long neu, gelesen;
    };
    QList<Zeile> zeilen;
    zeilen << Zeile{kUnbekannt, führendeZahl(Grid2->text(3, 2)), führendeZahl(Grid2->text(3, 3))};
    for (int z = 6; z < Grid2->zeilen(); ++z)
        zeilen << Zeile{static_cast<long>(führendeZahl(Grid2->text(z, 0))), führendeZahl(Grid2->text(z, 2)),
                        führendeZahl(Grid2->text(z, 3))};
    // All figures are checked before the transaction begins, so one bad line stops the whole save
    // without touching the database.
    for (const Zeile& z : zeilen)
        if (z.neu < 0 || z.neu > kHöchstzahl) {
            dialogs::meldung(QStringLiteral("Die Anzahl muss zwischen 0 und 32767 liegen!"), dialogs::Knöpfe::ok,
                             dialogs::Symbol::ausruf, kWächter);
            return;
        }
    try {
        auto& d = db();
        Transaktion t(d);
        const QDateTime jetzt = QDateTime::currentDateTime();
        for (const Zeile& z : zeilen) {
            QList<long long> reihen;
            long long summe = 0;
            for (auto rs = d.öffneRecordset(QStringLiteral("SELECT ID, Inhalt FROM ArtkelLager WHERE gelöscht = False "
                                                           "AND LagerID = ? AND ArtikelID = ? AND HerkunftID = ? ORDER BY ID"),
                                            {z.ort, id, kind});
                 !rs.eof(); rs.nächsterDatensatz()) {
                // A place may have several rows for the article, so their sum is compared with the
                // single figure shown. The IDs are kept for the updates below.
                reihen << rs.feld(0).alsGanzzahl();
                summe += rs.feld(1).alsGanzzahl();
            }
            // Another workstation changed the place since the frame opened.
            if (summe != z.gelesen || (reihen.isEmpty() && z.ort != kUnbekannt && z.neu != 0)) throw VerteilungGeändert{};
            // After the check above this is reached either for "unbekannt", which gets a row of
            // its own even for a figure of 0, or for a place with a new figure of 0, where there
            // is nothing to store.
            if (reihen.isEmpty()) {
                if (z.ort == kUnbekannt)
                    d.ausführen(QStringLiteral("INSERT INTO ArtkelLager (LagerID, ArtikelID, HerkunftID, Kapazität, Inhalt, "
                                               "gelöscht, GeäandertPerson, GeändertDatum) VALUES (-1, ?, ?, 0, ?, False, ?, ?)"),
                                {id, kind, z.neu, BearbeiterID, jetzt});
                continue;
            }
            // Of two rows at one place the first holds the figure.
            for (qsizetype i = 0; i < reihen.size(); ++i)
                d.ausführen(QStringLiteral("UPDATE ArtkelLager SET Inhalt = ?, GeäandertPerson = ?, GeändertDatum = ? "
                                           "WHERE ID = ?"),
                            {i == 0 ? z.neu : 0LL, BearbeiterID, jetzt, reihen[i]});
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        Command6_Click();
        return;
    } catch (const VerteilungGeändert&) {
        dialogs::meldung(QStringLiteral("Die Verteilung wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                                        "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        // The frame is filled again for the same article and kind instead of being closed, so the
        // user can enter the distribution anew from current figures. After a database error, by
        // contrast, Command6_Click is called.
        frame2Füllen(id, kind);
        return;
    }
    Grid1Aktuell();
    Command6_Click();
}

void Lager::Grid3_Click(int zeile, int spalte)
{
    // Column 1 answers with a message, column 2 gets the input box, and clicks on other columns
    // are ignored. Unlike Text3, the box starts empty and not with the cell's figure.
    if (spalte == 1) {
        dialogs::meldung(QStringLiteral("Änderungen sind hier nicht sinnvoll!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         QStringLiteral("Dwe Eingabewächter"));
        return;
    }
    if (spalte != 2) return;
    überZelle(Text4, Grid3, zeile, 2);
    Text4->clear();
    Text4->raise();
    Text4->show();
    Text4->setFocus();
}

// --- lifting an assignment ------------------------------------------------------------------------

void Lager::Command10_Click()
{
    // Every way out of this method must call menuwach again, including the three early returns, or
    // the menu would stay off.
    menutod();
    long ort = 0;
    if (Label3->text().isEmpty() || !gewählterOrt(ort)) {
        dialogs::meldung(kOrtUndArtikel);
        menuwach();
        return;
    }
    // "unbekannt" is where lifted material goes, so lifting an assignment there would have no
    // other place to move it to.
    if (ort == kUnbekannt) {
        dialogs::meldung(QStringLiteral("Das Material liegt schon am Lagerort 'unbekannt': "
                                        "diese Zuweisung kann nicht aufgehoben werden."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        menuwach();
        return;
    }
    if (dialogs::meldung(QStringLiteral("Wollen Sie die Lagerortzuweisung wirklich aufheben?\rEventuell an dem Lagerort "
                                        "vorhandenes Material wird in den Lagerort 'unbekannt' verschoben."),
                         dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kFrage) != dialogs::Knopf::ja) {
        menuwach();
        return;
    }
    const long id = artikel();
    const int kind = art();
    // The place as the list showed it when asked: removed meanwhile, or its
    // row taken by a new place, that place keeps its assignments.
    const QString ortName = ctl::textAus(List1->selectedItems().first()->text());
    try {
        auto& d = db();
        Transaktion t(d);
        gezeigtenOrtPrüfen(d, ort, ortName);
        const QStringList maße =
            kind == 22 ? maßeNachEinheit(data::GetMengeneinheitsID(static_cast<std::int32_t>(id))) : QStringList();
        // The IDs are gathered first because the loop below inserts and changes rows in the same
        // table that this query reads.
        QList<long> reihen;
        for (auto rs = d.öffneRecordset(QStringLiteral("SELECT ID FROM ArtkelLager WHERE gelöscht = False AND LagerID = ? "
                                                       "AND ArtikelID = ? AND HerkunftID = ? ORDER BY ID"),
                                        {ort, id, kind});
             !rs.eof(); rs.nächsterDatensatz())
            reihen << static_cast<long>(rs.feld(0).alsGanzzahl());
        // The transfer comes before the deletion mark for each row. With contents of 4 and 3 of
        // equal size and nothing yet at "unbekannt", the first pass creates a row with 4 and the
        // second finds it and raises it to 7.
        for (long r : reihen) {
            inhaltNachUnbekannt(d, r, maße);
            d.ausführen(QStringLiteral("UPDATE ArtkelLager SET gelöscht = True WHERE ID = ?"), {r});
        }
        // No count of remaining rows is needed here, unlike in kapazitätSpeichern, since all live
        // rows of the article at this place have just been marked as deleted.
        if (const auto s = stückeVon(kind))
            d.ausführen(QStringLiteral("UPDATE ") + s->tabelle + QStringLiteral(" SET Lagerort = ? WHERE ") + s->artikel +
                            QStringLiteral(" = ? AND Lagerort = ?"),
                        {ortstext(kUnbekannt), id, ortstext(ort)});
        // Confirmed once for all rows and records together: if the second row overflows
        // "unbekannt", the exception passes this line and the first transfer isn't confirmed
        // either.
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The place is gone: the list is read again.
            List1aktuell();
            Command4_Click();
        }
    } catch (const ÜberlaufBeiUnbekannt&) {
        überlaufMelden();
    }
    // Stands after the handlers, so success, database error and overflow all pass through it.
    menuwach();
    Grid1Aktuell();
}

} // namespace stock
