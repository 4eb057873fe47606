// The accessories that a rental article or a kit article requires: the
// accessory grids of the article and kit panels and the accessory frame
// (Frame11), which offers the candidates group by group.
//
// Accessory lines have no lock column: two workstations may change the lines
// of one owner at once, the last write wins.
#include "stock/bestand/bestandserfassung.h"

#include "data/artikel.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/intern.h"
#include "stock/zaehlen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

// Runs one frame, Frame11, for adding, changing and removing accessory lines of articles and kits;
// the text stored in its Tag tells the modes apart. Opening it fixes the owner, its kind and the
// line id in members, Combo4_Click and AuswahlTabelle_Click then settle the candidate row, and
// Command26_Click or Command24_Click write from those members. Command27_Click ends each use, so
// whatever still needs the line id or the begun edit must run before it. In all grids here rows 0
// and 1 are heading and separator, and data starts at row 2.
const QString kNeuArtikel = QStringLiteral("HinzufügenzuArtikel");
const QString kNeuKombi = QStringLiteral("Kombi Zubehör Neu");
const QString kÄndernArtikel = QStringLiteral("Zubehör ändern");
const QString kÄndernKombi = QStringLiteral("Kombi Zubehör ändern");
// The blue part is the highest of the three bytes here, so the value must not be read as an RGB
// triple, where it would be red.
constexpr long kBlau = 0xFF0000;   // &H00FF0000& as the grids store colours
constexpr long kWeißText = 0xFFFFFF;

// What a line says: this accessory (its id and kind), so many.
const QStringList kZubehörzeile{QStringLiteral("ArtikelID"), QStringLiteral("HerkunftID"), QStringLiteral("Anzahl")};

// A frame that was never opened has no Tag and yields an empty text, which matches none of the
// four modes.
QString modus(const QGroupBox* rahmen) { return rahmen->property("Tag").toString(); }

} // namespace

// To be run once per window: a second run would connect each signal twice, and one click on
// Command26 would then store twice.
void Bestandserfassung::zubehörVerbinden()
{
    using B = Bestandserfassung;
    // The index is captured by value, because the loop variable is gone by the time a cell is
    // clicked.
    for (int i = 0; i < 2; ++i) connect(Zubehör[i], &platform::controls::Gitter::cellClicked, this, [this, i] { Zubehör_Click(i); });
    // This signal also fires when code changes the index, not just on a user's choice, but it
    // stays silent when the same index is set again. zubehörrahmenAusZeile depends on both.
    connect(Combo4, &QComboBox::currentIndexChanged, this, &B::Combo4_Click);
    connect(AuswahlTabelle, &platform::controls::Gitter::cellClicked, this, &B::AuswahlTabelle_Click);
    connect(Command26, &QPushButton::clicked, this, &B::Command26_Click);
    connect(Command24, &QPushButton::clicked, this, &B::Command24_Click);
    connect(Command27, &QPushButton::clicked, this, &B::Command27_Click);
}

// Refills the grid of one owner kind: 1 is the article with Zubehör[0], 2 the kit with Zubehör[1];
// other kinds are ignored. After a database error the lines added so far stay in the grid.
void Bestandserfassung::ZubehörAktuell(long id, int art)
{
    if (art < 1 || art > 2) return;
    ctl::Gitter* g = Zubehör[art - 1];
    leerenBisZweiZeilen(g);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Zubehör WHERE zuArtikelID = ? AND zuHerkunftID = ? "
                                                     "AND gelöscht = False"),
                                      {static_cast<std::int32_t>(id), art});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            std::int32_t a = static_cast<std::int32_t>(rs.feld(QStringLiteral("ArtikelID")).alsGanzzahl());
            std::int16_t h = static_cast<std::int16_t>(rs.feld(QStringLiteral("HerkunftID")).alsGanzzahl());
            const QString kind = QString::number(h);
            // Columns are count, name, kind and ZubehörID. zubehörrahmenAusZeile takes the line id
            // from column 3, so the order must not change on one side alone.
            g->zeileHinzufügen(rs.feld(QStringLiteral("Anzahl")).alsText() + QLatin1Char('\t') +
                               data::GetArtikelbezeichnung(a, h) + QLatin1Char('\t') + kind + QLatin1Char('\t') +
                               rs.feld(QStringLiteral("ZubehörID")).alsText());
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
}

void Bestandserfassung::Combo4aktuell()
{
    // The two options draw on different group tables, so the same group id can mean different
    // groups. Combo4 has to be refilled whenever the option changes, before an id from it is used.
    const QString tabelle =
        Option2[1]->isChecked() ? QStringLiteral("ArtikelgruppenEinkauf") : QStringLiteral("Artikelgruppen");
    data::ListeFüllen(Combo4,
                      QStringLiteral("SELECT * FROM %1 WHERE gelöscht = False ORDER BY Artikelgruppe").arg(tabelle),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
}

// Lists the candidates of the chosen group with id, kind and name in columns 0 to 2. Kind 22 comes
// from Artikel, 1 from ArtikelBezeichnungen and 2 from KombiArtikel; the kind is saved with the
// id, since ids of different tables can coincide.
void Bestandserfassung::Combo4_Click()
{
    leerenBisZweiZeilen(AuswahlTabelle);
    // The candidate is remembered as a row number, which would point at some other article once
    // the list is refilled.
    zubehörKandidat_ = -1;
    if (Combo4->currentIndex() < 0) return;
    const Wert gruppe(static_cast<std::int32_t>(ctl::idAus(Combo4->currentText())));
    AuswahlTabelle->setUpdatesEnabled(false);
    try {
        auto zeilen = [this](const QString& sql, const Wert& g, const QString& art, const QString& name,
                             const QString& id) {
            auto rs = db().öffneRecordset(sql, {g});
            int n = 0;
            for (; !rs.eof(); rs.nächsterDatensatz(), ++n)
                AuswahlTabelle->zeileHinzufügen(rs.feld(id).alsText() + QLatin1Char('\t') + art + QLatin1Char('\t') +
                                                rs.feld(name).alsText());
            return n;
        };
        if (Option2[1]->isChecked()) {
            zeilen(QStringLiteral("SELECT * FROM Artikel WHERE ArtikelgruppenID = ? AND gelöscht = False ORDER BY Artikel"),
                   gruppe, QStringLiteral("22"), QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
        } else {
            zeilen(QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE ArtikelgruppenID = ? AND gelöscht = False "
                                  "ORDER BY ArtikelBezeichnung"),
                   gruppe, QStringLiteral("1"), QStringLiteral("ArtikelBezeichnung"), kArtikelID);
            // Counted beforehand so that the kit heading appears only when kits follow it.
            const long kits = db().einzelwert(QStringLiteral("SELECT Count(*) FROM KombiArtikel WHERE ArtikelgruppenID "
                                                             "= ? AND gelöscht = False"),
                                              {gruppe})
                                  .alsGanzzahl();
            if (kits > 0) {
                // The two leading tabs leave id and kind empty. AuswahlTabelle_Click recognises
                // the heading by its empty kind and refuses it as a choice.
                AuswahlTabelle->zeileHinzufügen(QStringLiteral("\t\tKombinationsartikel"));
                // The row just added is the last one: with three articles in rows 2 to 4 the grid
                // now has 6 rows, the heading is row 5 and the kits start at row 6.
                const int r = AuswahlTabelle->zeilen() - 1;
                for (int s = 0; s < 3; ++s) {
                    AuswahlTabelle->setzeHintergrund(r, s, kBlau);
                    AuswahlTabelle->setzeVordergrund(r, s, kWeißText);
                }
                zeilen(QStringLiteral("SELECT * FROM KombiArtikel WHERE ArtikelgruppenID = ? AND gelöscht = False "
                                      "ORDER BY KombiArtikelBezeichnung"),
                       gruppe, QStringLiteral("2"), QStringLiteral("KombiArtikelBezeichnung"),
                       QStringLiteral("KombiArtikelID"));
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    // Placed after the catch so that the grid is drawn again after a database error too.
    AuswahlTabelle->setUpdatesEnabled(true);
}

void Bestandserfassung::AuswahlTabelle_Click()
{
    const int zeile = AuswahlTabelle->zeile();
    // The heading and the separator row keep the previous choice.
    if (zeile < 2 || AuswahlTabelle->text(zeile, 1).isEmpty()) {
        // With no earlier choice zubehörKandidat_ is -1 and the grid's row is left where it was
        // clicked.
        if (zubehörKandidat_ >= 2) AuswahlTabelle->setzeZeile(zubehörKandidat_);
        return;
    }
    zubehörKandidat_ = zeile;
    data::ZeileMarkieren(*AuswahlTabelle);
    // Choosing a row does not alter the text of Text23, so its change handler is called by hand.
    Text23_Change();
}

// --- opening ----------------------------------------------------------------------

void Bestandserfassung::zubehörrahmenNeu(int index)
{
    // The rights were checked by the button.
    const long besitzer = index == 0 ? artikelID() : kombiartikelID();
    if (besitzer <= 0) return;
    // The owner is kept from this moment on; saving uses these members and does not ask the panels
    // again. The kind is index + 1, so 1 for an article and 2 for a kit.
    zubehörBesitzer_ = besitzer;
    zubehörBesitzerArt_ = index + 1;
    // 0 means that no stored line belongs to the frame; Command24_Click then does nothing.
    zubehörZeileID_ = 0;
    Text23->clear();
    rahmenÖffnen(Frame11, nullptr, Command27);
    if (!Option2[0]->isChecked()) {
        // setChecked does not emit clicked, hence the direct call of the handler afterwards.
        Option2[0]->setChecked(true);
        Option2_Click(0);
    }
    Command24->setEnabled(false);
    Command26->setEnabled(false);
    if (index == 1) {
        Combo4->setCurrentIndex(-1);
        Combo4->setFocus();
    }
    Frame11->setTitle(QStringLiteral("Zubehör hinzufügen"));
    Frame11->setProperty("Tag", index == 0 ? kNeuArtikel : kNeuKombi);
    leerenBisZweiZeilen(AuswahlTabelle);
    zubehörKandidat_ = -1;
    Datensatzänderung = false;
    menutod();
}

// Opens the frame for the line selected in the grid. The frame is shown only after its fields are
// filled; if the stored line cannot be taken up, the grid is read again and the frame is not
// opened.
void Bestandserfassung::zubehörrahmenAusZeile(int index)
{
    ctl::Gitter* g = Zubehör[index];
    const int zeile = g->zeile();
    if (zeile < 2 || zeile >= g->zeilen()) return;
    const long besitzer = index == 0 ? artikelID() : kombiartikelID();
    // Text that is not a number gives 0 and ends the method below, before any state has changed.
    const long zubehörID = g->text(zeile, 3).trimmed().toLong();
    if (besitzer <= 0 || zubehörID <= 0) return;
    if (!schreibrecht()) return;
    menutod();
    Datensatzänderung = true;
    zubehörBesitzer_ = besitzer;
    zubehörBesitzerArt_ = index + 1;
    // Owner, kind and line id must all be set before the edit is created, because
    // gehalteneZubehörzeile() builds the row's identity from these three members.
    zubehörZeileID_ = zubehörID;
    // The change begins with the line as stored: its accessory and count.
    zubehörBearbeitung_.emplace(data::Satzbearbeitung::Art{
        gehalteneZubehörzeile(),
        kZubehörzeile,
        QStringLiteral("Die Anzahl wurde inzwischen an einem anderen Arbeitsplatz geändert. "
                       "Es wurde nichts gespeichert; die Anzeige wurde neu gelesen."),
        false,
        kWächter,
        kFehlerform});
    if (!zubehörBearbeitung_->beginnen()) {
        zubehörBearbeitung_.reset();
        ZubehörAktuell(besitzer, index + 1);
        // Besides closing the frame this undoes menutod() and Datensatzänderung from above, so the
        // window is usable again.
        Command27_Click();
        return;
    }
    try {
        const data::Satzbearbeitung& b = *zubehörBearbeitung_;
        Text23->setText(b.gelesen(QStringLiteral("Anzahl")).alsText());
        const auto a = static_cast<std::int32_t>(b.gelesen(QStringLiteral("ArtikelID")).alsGanzzahl());
        const auto h = b.gelesen(QStringLiteral("HerkunftID")).alsGanzzahl();
        long gruppe = 0;
        int quelle = -1;
        // Kinds 1 and 2 are both listed under option 0, kind 22 under option 1. With another kind
        // quelle stays -1, the option is kept and group 0 is looked for.
        if (h == 1) {
            gruppe = data::GetArtikelgruppenID(a);
            quelle = 0;
        } else if (h == 2) {
            gruppe = data::GetKombiArtikelgruppenID(a);
            quelle = 0;
        } else if (h == 22) {
            gruppe = data::GetVerkaufsArtikelgruppenID2(a);
            quelle = 1;
        }
        if (quelle >= 0 && !Option2[quelle]->isChecked()) {
            Option2[quelle]->setChecked(true);
            Option2_Click(quelle);
        }
        // Read only after Option2_Click, which may have changed the group list and its selection.
        const int vorher = Combo4->currentIndex();
        // A group that is not listed leaves the group and the candidates empty.
        if (!eintragWählen(Combo4, gruppe)) Combo4->setCurrentIndex(-1);
        // Going from index 4 to 7 fires the signal, which has already loaded the candidates.
        // Staying at 4 fires nothing, so the list is loaded here; calling it in both cases would
        // query twice.
        if (Combo4->currentIndex() == vorher) Combo4_Click();
        // Id and kind must both match, since an article 12 and a kit 12 can stand in the same
        // list. If neither row fits, zubehörKandidat_ stays at -1 as Combo4_Click left it.
        for (int r = 2; r < AuswahlTabelle->zeilen(); ++r) {
            if (AuswahlTabelle->text(r, 0).trimmed().toLong() == a &&
                AuswahlTabelle->text(r, 1).trimmed().toLongLong() == h) {
                AuswahlTabelle->setzeZeile(r);
                zubehörKandidat_ = r;
                data::ZeileMarkieren(*AuswahlTabelle);
                break;
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Command24->setEnabled(true);
    Command26->setEnabled(true);
    rahmenÖffnen(Frame11, Command26, Command27);
    Frame11->setTitle(QStringLiteral("Zubehör ändern"));
    Frame11->setProperty("Tag", index == 0 ? kÄndernArtikel : kÄndernKombi);
    Text23->setFocus();
}

// --- saving and removing ----------------------------------------------------------

namespace {
// The count of a line would not fit its column.
struct ZuVieleZubehörteile {
    // Wider than the 16-bit column, so that the sum that did not fit can still be passed on for
    // the message.
    long long anzahl;
};
} // namespace

// Stores the frame in one of three ways: a changed line with count 0 is removed, another changed
// line goes through the edit begun at opening, and a new one is merged into an equal line or gets
// its own row. Failed checks and database errors leave the frame open.
void Bestandserfassung::Command26_Click()
{
    const QString tag = modus(Frame11);
    const bool neu = tag == kNeuArtikel || tag == kNeuKombi;
    const bool ändern = tag == kÄndernArtikel || tag == kÄndernKombi;
    if (!neu && !ändern) {
        Command27_Click();
        return;
    }
    const auto gelesen = anzahlLesen(Text23->text());
    if (!gelesen) {
        Text23->setFocus();
        return;
    }
    // zubehörrahmenAusZeile sets Datensatzänderung, so a 0 typed while changing a line passes here
    // and leads to its removal below.
    if (!Datensatzänderung && *gelesen < 1) {
        dialogs::meldung(QStringLiteral("Anzahl eingeben!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QString());
        Text23->setFocus();
        return;
    }
    // Nothing to store without an owner, a candidate or (changing) the line.
    if (zubehörBesitzer_ <= 0 || !zubehörKandidatGewählt() || (ändern && zubehörZeileID_ <= 0)) return;
    const Wert kandidat(static_cast<std::int32_t>(AuswahlTabelle->text(zubehörKandidat_, 0).trimmed().toLong()));
    const Wert kandidatArt(static_cast<std::int16_t>(AuswahlTabelle->text(zubehörKandidat_, 1).trimmed().toInt()));
    const Wert besitzer(static_cast<std::int32_t>(zubehörBesitzer_));
    const Wert besitzerArt(static_cast<std::int16_t>(zubehörBesitzerArt_));
    const Wert zeile(static_cast<std::int32_t>(zubehörZeileID_));
    if (ändern && *gelesen == 0) {
        // Count 0 removes the line: only while it still holds the accessory
        // and count read when the frame opened, since the user saw those.
        if (!zubehörBearbeitung_) return;
        bool verschoben = false;
        try {
            // Comparison and deletion share one transaction; leaving the block without
            // bestätigen() keeps the line.
            Transaktion t(db());
            const data::GehalteneZeile gehalten = gehalteneZubehörzeile();
            auto rs = db().öffneRecordset(QStringLiteral("SELECT ") + kZubehörzeile.join(QStringLiteral(", ")) +
                                              QStringLiteral(" FROM Zubehör WHERE ") + data::identität(gehalten),
                                          data::identitätswerte(gehalten));
            // Fields are read by position, which works because the SELECT lists its columns in the
            // order of kZubehörzeile. If the row is gone the loop is skipped, verschoben stays
            // false and zeileLöschen has to deal with the absence.
            for (int i = 0; !rs.eof() && i < kZubehörzeile.size(); ++i)
                verschoben = verschoben || !data::gleicherFeldwert(rs.feld(i), zubehörBearbeitung_->gelesen(kZubehörzeile[i]));
            rs.schließen();
            if (!verschoben) {
                data::zeileLöschen(db(), gehalten);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
            return;
        }
        if (verschoben) {
            // Taken back unwritten; the grid shows the lines as stored.
            dialogs::meldung(zubehörBearbeitung_->art().geändert, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            ZubehörAktuell(zubehörBesitzer_, zubehörBesitzerArt_);
            Command27_Click();
            return;
        }
        // Unlike the other paths, this one reruns the selection handler of the article or kit and
        // does not refresh just the accessory grid.
        if (zubehörBesitzerArt_ == 1) Combo2_Click();
        else comb_Click();
        Command27_Click();
        return;
    }
    if (ändern) {
        // The line as the frame opened it, still live and its owner's: only
        // what differs from the accessory and count read is written, and only
        // while the line still holds the accessory and count read (a count
        // means that accessory, an accessory that count).
        if (!zubehörBearbeitung_) return;
        using E = data::Satzbearbeitung::Ergebnis;
        // Read with count 4 and typed 6, only Anzahl is written. If another workstation has stored
        // 5 meanwhile, the save is refused and the grid below shows the 5.
        const E ergebnis = zubehörBearbeitung_->speichern({{QStringLiteral("ArtikelID"), kandidat},
                                                          {QStringLiteral("HerkunftID"), kandidatArt},
                                                          {QStringLiteral("Anzahl"), Wert(static_cast<std::int16_t>(*gelesen))}},
                                                         {}, {kZubehörzeile});
        // Nothing stored on an engine failure: the frame stays open with what was typed.
        if (ergebnis == E::fehler) return;
        // Otherwise (refused and told too) the grid shows the lines as stored.
        ZubehörAktuell(zubehörBesitzer_, zubehörBesitzerArt_);
        if (ergebnis == E::gespeichert) Datensatzänderung = false;
        Command27_Click();
        return;
    }
    try {
        // Finding an equal line, adding its count and writing the sum belong together; an error in
        // between leaves nothing half done.
        Transaktion t(db());
        long id = zubehörZeileID_;
        long long anzahl = *gelesen;
        if (neu) {
            // The same accessory is not entered twice for one owner: with 3 stored and 2 typed,
            // the existing line becomes 5. Should several equal lines exist, the lowest ZubehörID
            // receives the sum.
            const Wert gleich = db().einzelwert(QStringLiteral("SELECT TOP 1 ZubehörID FROM Zubehör WHERE zuArtikelID "
                                                               "= ? AND zuHerkunftID = ? AND ArtikelID = ? AND "
                                                               "HerkunftID = ? AND gelöscht = False ORDER BY ZubehörID"),
                                                {besitzer, besitzerArt, kandidat, kandidatArt});
            if (!gleich.istNull()) {
                id = static_cast<long>(gleich.alsGanzzahl());
                anzahl += db().einzelwert(QStringLiteral("SELECT AnzahL FROM Zubehör WHERE ZubehörID = ?"),
                                          {static_cast<std::int32_t>(id)})
                              .alsGanzzahl();
            } else {
                // Only the id matters here. The UPDATE below sets owner, accessory, count and
                // gelöscht, so earlier contents of these columns in a reused row do not survive.
                id = static_cast<long>(data::gelöschteZeileOderNeue(
                    db(), {QStringLiteral("Zubehör"), QStringLiteral("ZubehörID")}, {},
                    {{QStringLiteral("gelöscht"), false}}));
            }
            // Taken back unwritten; the message follows the transaction.
            if (anzahl < -32768 || anzahl > 32767) throw ZuVieleZubehörteile{anzahl};
        }
        const int geändert = db().ausführen(
            QStringLiteral("UPDATE Zubehör SET zuArtikelID = ?, ZuHerkunftID = ?, ArtikelID = ?, HerkunftID = ?, "
                           "Anzahl = ?, gelöscht = False WHERE ZubehörID = ?"),
            {besitzer, besitzerArt, kandidat, kandidatArt, static_cast<std::int16_t>(anzahl),
             static_cast<std::int32_t>(id)});
        // Must stand before bestätigen(), so that an update which hit no row is not confirmed as
        // stored.
        eineZeileGeändert(geändert, QStringLiteral("Die Zubehörzeile ist nicht mehr vorhanden."));
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing stored: the frame stays open with what was typed.
        fehlerZeigen(f);
        return;
    } catch (const ZuVieleZubehörteile& z) {
        (void)anzahlPasst(z.anzahl);
        return;
    }
    ZubehörAktuell(zubehörBesitzer_, zubehörBesitzerArt_);
    Datensatzänderung = false;
    Command27_Click();
}

// Names the line by its id together with its owner. Rows of removed lines can be used again, so
// the id alone might by now denote a line of another article or kit. The result reflects the
// members at the time of the call.
data::GehalteneZeile Bestandserfassung::gehalteneZubehörzeile() const
{
    return {QStringLiteral("Zubehör"), QStringLiteral("ZubehörID"), zubehörZeileID_,
            {{QStringLiteral("zuArtikelID"), Wert(static_cast<std::int32_t>(zubehörBesitzer_))},
             {QStringLiteral("zuHerkunftID"), Wert(static_cast<std::int16_t>(zubehörBesitzerArt_))}},
            QStringLiteral("Die Zubehörzeile ist nicht mehr vorhanden.")};
}

// Removes the line without comparing accessory and count with what was read, unlike the removal
// through count 0 in Command26_Click.
void Bestandserfassung::Command24_Click()
{
    const QString tag = modus(Frame11);
    if ((tag != kÄndernArtikel && tag != kÄndernKombi) || zubehörZeileID_ <= 0) return;
    try {
        Transaktion t(db());
        data::zeileLöschen(db(), gehalteneZubehörzeile());
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        // After a failure the frame is closed as well, and the grid shows what is really stored.
        ZubehörAktuell(zubehörBesitzer_, zubehörBesitzerArt_);
        Command27_Click();
        return;
    }
    Datensatzänderung = false;
    ZubehörAktuell(zubehörBesitzer_, zubehörBesitzerArt_);
    Command27_Click();
}

// Common end for cancelling, saving and removing, also used before the frame was opened when an
// edit could not begin. Owner and candidate row are left as they are; only the edit and the line
// id are dropped.
void Bestandserfassung::Command27_Click()
{
    zubehörBearbeitung_.reset();
    rahmenSchließen(Frame11);
    menuwach();
    Datensatzänderung = false;
    zubehörZeileID_ = 0;
}

} // namespace stock
