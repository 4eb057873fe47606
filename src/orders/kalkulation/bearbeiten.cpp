// Opening a stored position for change: the click on its row takes the
// position's row lock, loads its fields into the entry frame and chooses its
// own article, offer, staff member, sale article or project again in the
// frame's lists, so that the booking stores it with the same choice unless
// the user takes another. Transport positions open in their own frame.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/bedarf.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;
using kalkulation::eintragWählen;
using kalkulation::schritt;

namespace {

// Table and key column under which a position is locked. The query for the holder, the locking and
// the release have to use the same pair, or they would speak of different locks.
const QString kPositionen = QStringLiteral("Auftragsdetaills");
const QString kSchlüssel = QStringLiteral("DetaillID");

QString text(const Wert& w) { return w.istNull() ? QString() : w.alsGetrimmterText(); }

// A stored Currency figure as its box shows it: to the cent, or with its four
// decimals where it has more, so that confirming the box unchanged stores
// the figure stored.
QString betragGenau(double w)
{
    // The figure is compared with itself rounded to two places. 12.5 stays equal and is shown to
    // the cent; 12.3456 becomes 12.35, differs, and is therefore shown with four decimals.
    return core::anzeigeRunden(w, 2) == w ? core::betragText(w) : core::betragText(w, 4);
}

// Whether material of the position has left the warehouse already (no message).
bool ausgegeben(std::int32_t detaillID)
{
    // A single issued row of the loading list is enough. The callers use the answer to decide
    // whether the options may be rebuilt, so a failed query has to count as issued.
    try {
        return data::lesen::ersterWert(
                   QStringLiteral("SELECT DetaillID FROM Ladeliste WHERE DetaillID = ? AND Ausgegeben = True"), {Wert(detaillID)})
            .has_value();
    } catch (const DbFehler&) {
        return true;  // unknown: the options are not rebuilt
    }
}

} // namespace

// To be called once for a window: the handlers are lambdas, and a second call would connect each
// of them again, so that one click ran them twice.
void Kalkulation::buchungshälfteEinrichten()
{
    globalAufbauen();
    // The grid's own click handler numbers the positions (heading "Pos");
    // this one opens positions and the global change.
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, [this](int z, int s) { Grid1_PositionKlick(z, s); });
    // An offer row taken while a sub-hire position is changed replaces its own offer.
    connect(Grid2, &platform::controls::Gitter::cellClicked, this, [this](int z) {
        // Column 3 holds the kind of the row, 7 being an offer, and column 4 its id. Other rows
        // leave the remembered offer alone. The text is cut to 30 characters, as
        // positionEinrichten does for the offer the position already has.
        if (Grid2->text(z, 3).trimmed() != QStringLiteral("7")) return;
        angebotID_ = static_cast<std::int32_t>(data::GetZahlwert(Grid2->text(z, 4)));
        angebotText_ = Grid2->text(z, 0).left(30);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Kalkulation::positionFreigeben()
{
    // 0 stands for no lock held, so a repeated call does nothing. The id is reset after the
    // release; should the release throw, the position is still known as locked.
    if (gesperrteDetaillID_ <= 0) return;
    core::DatensatzFreigeben(kPositionen, kSchlüssel, Wert(gesperrteDetaillID_));
    gesperrteDetaillID_ = 0;
}

// Opens a position in a fixed order: read the row, take its lock, switch to change mode, load the
// fields, choose the lists, then put the stored discount back. The returns before the lock have
// nothing to undo. A click in the heading rows goes to Kopfzeile_Click instead.
void Kalkulation::Grid1_PositionKlick(int zeile, int spalte)
{
    for (QLabel* l : Label68) l->clear();
    geklickteSpalte_ = spalte;
    Command7->setEnabled(true);
    Command24->hide();
    Command25->hide();
    if (zeile < Grid1->festeZeilen()) {
        Kopfzeile_Click(spalte);
        return;
    }
    if (zeile >= Grid1->zeilen()) return;
    ObersteZeile = Grid1->obersteZeile();
    // Column 9 carries the id of the position. It is also kept as text because auswahlEinrichten
    // and angebotEinrichten read it later to ask whether material was issued.
    BearbeiteteDetaillID = Grid1->text(zeile, 9);
    const auto id = static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID));
    if (id <= 0) return;  // a row that holds no position

    // Declared outside the try block because the fields are still read from it long after the lock
    // is taken.
    platform::db::Recordset rs;
    bool weg = false;
    try {
        // The row stands for this order's position: one deleted meanwhile, or
        // its row taken over by another order's booking, is not opened.
        rs = db().öffneRecordset(
            QStringLiteral("SELECT * FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ? AND gelöscht = False"),
            {Wert(id), Wert(auftragNr())});
        weg = rs.eof();
        if (!weg) {
            if (rs.feld(QStringLiteral("HerkunftID")).alsInt() == 4) return;  // the transport frame opens it
            // Another workstation changing the position: its message, nothing opens.
            if (core::GetSperrinhaber(kPositionen, kSchlüssel, Wert(id)) != QStringLiteral("0")) return;
            // The holder was asked a moment ago, but another workstation can take the lock between
            // the two calls. The answer of this call therefore decides.
            if (!core::DatensatzSperren(kPositionen, kSchlüssel, Wert(id))) return;
        }
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    if (weg) {
        rs.schließen();
        platform::dialogs::meldung(QStringLiteral("Die Position wurde inzwischen gelöscht!"), platform::dialogs::Knöpfe::ok,
                                   platform::dialogs::Symbol::ausruf, kWächter);
        Tabelle();
        return;
    }
    // From here on the lock is held and positionFreigeben knows which one. An early return added
    // below has to release it, as the refusal of a system does.
    gesperrteDetaillID_ = id;
    const int herkunft = rs.feld(QStringLiteral("HerkunftID")).alsInt();
    const auto feld = [&rs](const char* name) { return rs.feld(QString::fromUtf8(name)); };

    schritt([&] { Combo8->setCurrentIndex(feld("Steuer").istNull() ? -1 : feld("Steuer").alsInt()); });
    menutod();
    // Has to be set before any list is chosen. Otherwise Combo1_Click and Combo2_Click would treat
    // the stored choice as a new one and overwrite count, price and texts.
    core::zustand().Änderungsmodus = true;
    Herkunft->setText(QString::number(herkunft));
    const std::int32_t artikelID = feld("ArtikelID").istNull() ? 0 : static_cast<std::int32_t>(feld("ArtikelID").alsGanzzahl());
    const QString artikel = text(feld("Artikel"));

    // A system whose material may no longer be changed is not opened at all: the menu comes back
    // and the lock is given up. Kinds 1 and 2 do open after an issue, but auswahlEinrichten then
    // leaves their options as they are.
    if (herkunft == 3) {
        bool bearbeitbar = true;
        schritt([&] { bearbeitbar = data::istPositionBearbeitbar(3, id); });
        if (!bearbeitbar) {
            menuwach();
            positionFreigeben();
            return;
        }
    }

    // The loads below skip null columns, so the frame has to be cleared first, or a box could
    // still show the figure of the position opened before.
    Frame1Clear();
    // Splits one stored point in time into a date box and a time box. Seconds are not shown.
    const auto zeitpunkt = [&](const char* name, Eingabefeld* tag, Eingabefeld* zeit) {
        const Wert w = feld(name);
        if (w.istNull()) return;
        tag->setText(w.alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy")));
        zeit->setText(w.alsDatumZeit().toString(QStringLiteral("hh:mm")));
    };
    zeitpunkt("Datum", Text1, Text3);
    zeitpunkt("bisDatum", Text2, Text4);
    if (!feld("Anzahl").istNull()) Text5->setText(kalkulation::zahlAlsText(feld("Anzahl").alsDouble()));
    if (!feld("Pos").istNull()) Text34->setText(text(feld("Pos")));
    if (herkunft != 5) Text5->show();
    if (!feld("Preis").istNull()) Text6->setText(betragGenau(feld("Preis").alsDouble()));
    if (!feld("Kosten").istNull()) Text7->setText(core::betragText(feld("Kosten").alsDouble()));
    if (!feld("Rechnungstext").istNull()) ctl::setzeText(Text8, text(feld("Rechnungstext")));
    if (!feld("Rabatt%").istNull()) Text9->setText(kalkulation::zahlAlsText(feld("Rabatt%").alsDouble()));
    Text27->setText(artikel);
    if (!feld("BereichID").istNull()) eintragWählen(Combo4, long(feld("BereichID").alsGanzzahl()));
    setzeAbbruchknopf(Command3);
    if (herkunft >= 0 && herkunft <= 3)
        schritt([&] {
            if (const auto von = GetDispvonDatum(id)) {
                Text41->setText(von->toString(QStringLiteral("dd.MM.yyyy")));
                Text39->setText(von->toString(QStringLiteral("hh:mm")));
            }
            if (const auto bis = GetDispbisDatum(id)) {
                Text40->setText(bis->toString(QStringLiteral("dd.MM.yyyy")));
                Text38->setText(bis->toString(QStringLiteral("hh:mm")));
            }
        });
    // After the dates, whose change proposes a count of its own: the stored one wins.
    if (!feld("Tage").istNull()) Text28->setText(kalkulation::zahlAlsText(feld("Tage").alsDouble()));
    // Fetched while the query is still open, but used only after Rabattberechnung has run. The
    // query is closed first because positionEinrichten runs several of its own.
    const Wert rabatt = feld("Rabatt");
    rs.schließen();

    positionEinrichten(herkunft, artikelID, artikel);
    Rabattberechnung();
    // The stored discount amount, which may have been typed apart from the
    // percentage, stays until the user changes price, percentage or amount.
    if (!rabatt.istNull()) {
        Text13->setText(betragGenau(rabatt.alsDouble()));
        // Setting the text in code is not a key press, so the handler is called by hand to take
        // over the amount as if it had been typed.
        Text13_KeyUp();
    }

    // Pairs a grid column with the box that edits it, so that the cursor lands on what was
    // clicked: column 3 leads to the price in Text6, with its text marked. Column 14 is a list and
    // is handled separately; columns without a pair leave the focus alone. Positions taken from a
    // project, 29 and 30, are left out.
    static const std::pair<int, Eingabefeld* Kalkulation::*> felder[] = {
        {0, &Kalkulation::Text34}, {1, &Kalkulation::Text5}, {3, &Kalkulation::Text6},  {4, &Kalkulation::Text9},
        {6, &Kalkulation::Text7},  {7, &Kalkulation::Text1}, {8, &Kalkulation::Text2}, {10, &Kalkulation::Text28}};
    if (herkunft != 29 && herkunft != 30) {
        for (const auto& [s, f] : felder)
            if (s == spalte) {
                (this->*f)->setFocus();
                data::TextMarkieren(this->*f);
            }
        if (spalte == 14) Combo8->setFocus();
    }
    // Choosing the entries has run Combo1_Click, which turns Command1 and Command7 off, so they
    // are enabled here, after the lists are set.
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    setzeAbbruchknopf(Command3);
    Command7->setEnabled(true);
    setzeStandardknopf(Command7);
}

// Prepares the lists and labels for the kind of the stored position. What artikelID means depends
// on that kind: an article, kit or system, an offer for 7, a person for 5, a project for 29 and
// 30.
void Kalkulation::positionEinrichten(int herkunft, std::int32_t artikelID, const QString& artikel)
{
    const auto zeigen = [](QLabel* l, const QString& t) {
        l->setText(t);
        l->show();
    };
    switch (herkunft) {
    case 0:
    case 1:
    case 2:
    case 3: auswahlEinrichten(herkunft, artikelID, artikel); break;
    case 7:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags"));
        angebotID_ = artikelID;
        angebotText_ = artikel.left(30);
        angebotEinrichten(artikelID);
        break;
    case 5:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags (Personal)"));
        data::ListeFüllen(Combo1, QStringLiteral("SELECT * FROM Eigenschaften WHERE gelöscht = False ORDER BY Text"),
                          QStringLiteral("Text"), QStringLiteral("ID"));
        // The position stores the person but not the property, so no property is chosen. Combo2
        // then lists all staff rather than those with one property.
        Combo1->setCurrentIndex(-1);
        Combo1->show();
        Combo1->raise();
        zeigen(Label10, QStringLiteral("Auswahl Eigenschaft"));
        data::ListeFüllen(Combo2, QStringLiteral("SELECT * FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        eintragWählen(Combo2, artikelID);
        Combo2->show();
        zeigen(Label11, QStringLiteral("Auswahl Mitarbeiter"));
        Label13->hide();
        break;
    case 6:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags (manulle Eingabe)"));
        Text27->show();
        Text27->raise();
        zeigen(Label10, QStringLiteral("Eingabe Bezeichnung"));
        break;
    case 22:
    case 24: {
        const bool verkauf = herkunft == 22;
        Frame1->setTitle(verkauf ? QStringLiteral("Ändern eines Eintrags (Verkauf Neuware)")
                                 : QStringLiteral("Ändern eines Eintrags (aus Verleihbestand)"));
        {
            // Adding entries to an empty list makes the first one current. Unblocked, that would
            // run Combo1_Click with index 0 and turn a sale of new goods into kind 24. The earlier
            // blocking state is put back rather than simply switched off.
            const bool vorher = Combo1->blockSignals(true);
            Combo1->clear();
            Combo1->addItems({QStringLiteral("Aus Verleihbestand"), QStringLiteral("Aus Verkaufsware")});
            Combo1->setCurrentIndex(-1);
            Combo1->blockSignals(vorher);
        }
        Combo1->show();
        // Now the signal is wanted: Combo1_Click confirms Herkunft, 1 giving 22 and 0 giving 24,
        // and fills Combo2. That list is replaced below by one suited to a stored position.
        Combo1->setCurrentIndex(verkauf ? 1 : 0);
        zeigen(Label10, verkauf ? QStringLiteral("Bereich") : QStringLiteral("Auswahl Bereich"));
        zeigen(Label11, QStringLiteral("Auswahl Artikelgruppe"));
        zeigen(Label12, QStringLiteral("Auswahl Artikel"));
        std::int32_t gruppe = 0;
        schritt([&] {
            gruppe = verkauf ? data::GetVerkaufsArtikelgruppenID(artikelID) : data::GetArtikelgruppenID(artikelID);
        });
        // Sale goods of deleted groups and articles are still found; a sale
        // from the rental stock lists undeleted ones only.
        data::ListeFüllen(Combo2,
                          verkauf ? QStringLiteral("SELECT * FROM ArtikelgruppenEinkauf ORDER BY Artikelgruppe")
                                  : QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen "
                                                   "WHERE gelöscht = False ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        eintragWählen(Combo2, gruppe);
        Combo2->show();
        // Taken from the list and not from gruppe: if the group is not offered, 0 is used, and
        // Combo3 does not show articles of a group that Combo2 lacks. Combo3 has to be filled here
        // because Combo2_Click returns early in change mode.
        const long gewählt = Combo2->currentIndex() < 0 ? 0 : ctl::idAus(Combo2->currentText());
        data::ListeFüllen(Combo3,
                          verkauf ? QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE ArtikelgruppenID = ? "
                                                   "ORDER BY Artikel")
                                  : QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen "
                                                   "WHERE ArtikelgruppenID = ? AND gelöscht = False ORDER BY Artikelbezeichnung"),
                          {Wert(static_cast<std::int32_t>(gewählt))},
                          verkauf ? QStringLiteral("Artikel") : QStringLiteral("Artikelbezeichnung"),
                          verkauf ? QStringLiteral("ArtikelID") : QStringLiteral("ArtikelbezeichnungID"));
        // Choosing the article runs Combo3_Click, which writes the current sales price of new
        // goods into Text6. The price stored with the position is put back afterwards.
        const QString preis = Text6->text();
        eintragWählen(Combo3, artikelID);
        Text6->setText(preis);
        break;
    }
    case 29:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags (Material aus Projekt)"));
        projektID_ = artikelID;
        schritt([&] {
            const QString name = data::GetProjektname(artikelID).trimmed();
            // The whole text is limited to 30 characters. The prefix takes 9 of them, so 21 remain
            // for the name; Text37 receives the name uncut.
            Text27->setText((QStringLiteral("Projekt: ") + name).left(30));
            Text37->setText(name);
        });
        Text37_KeyUp(0, 0);
        Text27->show();
        zeigen(Label10, QStringLiteral("Bezeichnung"));
        break;
    case 30:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags (Personal aus Projekt)"));
        projektID_ = artikelID;
        break;
    default: break;
    }
    Command2->setEnabled(true);
}

void Kalkulation::optionenNeu(std::int32_t id, int herkunft)
{
    // The options and figures of the article; price, cost and invoice text
    // stay as the position stored them.
    const QString preis = Text6->text(), kosten = Text7->text(), rechnung = Text8->toPlainText();
    if (herkunft == 1)
        Kandidatenaufbau(id, 1);
    else {
        kandidatenSchreiben(id, herkunft);
        Tabelle2();
        if (herkunft == 2) Bestandszahlen(id, 2);
    }
    Text6->setText(preis);
    Text7->setText(kosten);
    ctl::setzeText(Text8, rechnung);
}

void Kalkulation::auswahlEinrichten(int herkunft, std::int32_t artikelID, const QString& artikel)
{
    const auto zeigen = [](QLabel* l, const QString& t) {
        l->setText(t);
        l->show();
    };
    // A missing or blank description does not touch the label, so whatever building the options
    // has put there remains.
    const auto beschreibung = [this](const QString& sql, std::int32_t id) {
        schritt([&] {
            const Wert w = db().einzelwert(sql, {Wert(id)});
            if (!w.istNull() && !w.alsGetrimmterText().isEmpty()) Label26->setText(w.alsGetrimmterText());
        });
    };
    // Price-list entries are not asked about issued material, and the query is skipped for them.
    // For the other kinds a true value keeps the options from being rebuilt.
    const bool gesperrt = herkunft != 0 && ausgegeben(static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID)));
    switch (herkunft) {
    case 0:
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags aus der Preisliste"));
        data::ListeFüllen(Combo1, QStringLiteral("SELECT * FROM Preisliste ORDER BY Name"), QStringLiteral("Name"),
                          QStringLiteral("PreisID"));
        // An entry matches by its id or by its name, and the first match in name order is taken. A
        // position whose id is no longer in the price list is thus still found by the name stored
        // with it.
        for (int i = 0; i < Combo1->count(); ++i)
            if (ctl::idAus(Combo1->itemText(i)) == artikelID || ctl::kurztextAus(Combo1->itemText(i)) == artikel) {
                Combo1->setCurrentIndex(i);
                break;
            }
        Combo1->show();
        zeigen(Label10, QStringLiteral("Auswahl Artikel"));
        break;
    case 1: {
        Frame1->setTitle(QStringLiteral("Ändern eines Eintrags (Artikel aus Bestand)"));
        data::ListeFüllen(Combo1, QStringLiteral("SELECT * FROM Artikelgruppen ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        std::int32_t gruppe = 0;
        schritt([&] { gruppe = data::GetArtikelgruppenID(artikelID); });
        // Combo2 is not filled in this method: Combo1_Click does it when the group is chosen. The
        // article can therefore be looked for only after this line. The group list includes
        // deleted groups for the same reason as the article list there.
        eintragWählen(Combo1, gruppe);
        Combo1->show();
        zeigen(Label10, QStringLiteral("Auswahl Artikelgruppe"));
        if (eintragWählen(Combo2, artikelID) && !gesperrt) optionenNeu(artikelID, 1);
        beschreibung(QStringLiteral("SELECT Beschreibung FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"), artikelID);
        break;
    }
    case 2:
    case 3: {
        const bool kit = herkunft == 2;
        Frame1->setTitle(kit ? QStringLiteral("Ändern eines Eintrags (Kombinationsartikel)")
                             : QStringLiteral("Ändern eines Eintrags (System)"));
        if (kit)
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT * FROM KombiArtikel WHERE gelöscht = False ORDER BY KombiArtikelBezeichnung"),
                              QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
        else
            data::ListeFüllen(Combo2, QStringLiteral("SELECT * FROM Systeme WHERE gelöscht = False ORDER BY Systemname"),
                              QStringLiteral("Systemname"), QStringLiteral("SystemID"));
        // The lists hold undeleted kits and systems only. A deleted one is not found and gets no
        // new options, yet its description is still read by id below.
        if (eintragWählen(Combo2, artikelID) && !gesperrt) optionenNeu(artikelID, herkunft);
        Combo2->show();
        zeigen(Label11, kit ? QStringLiteral("Auswahl Kombination") : QStringLiteral("Auswahl System"));
        beschreibung(kit ? QStringLiteral("SELECT KombiArtikelBeschreibung FROM KombiArtikel WHERE KombiArtikelID = ?")
                         : QStringLiteral("SELECT Systembeschreibung FROM Systeme WHERE SystemID = ?"),
                     artikelID);
        break;
    }
    default: break;
    }
}

// An offer records what it was made for, an article, kit or system. The lists are prepared for
// that item, so the user sees the other options beside the offer, while the position itself
// remains kind 7.
void Kalkulation::angebotEinrichten(std::int32_t angebotID)
{
    int k = 0;
    std::int32_t a = 0;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT HerkunftID, Anmerkung, ArtikelbezeichnungID FROM Zugangebote WHERE AngebotID = ?"),
            {Wert(angebotID)});
        if (rs.eof()) return;
        k = rs.feld(0).istNull() ? 0 : rs.feld(0).alsInt();
        a = rs.feld(2).istNull() ? 0 : static_cast<std::int32_t>(rs.feld(2).alsGanzzahl());
    } catch (const DbFehler&) {
        return;  // passed over: no list is prepared
    }
    // Covers the nulls read above as 0 as well: without a kind from 1 to 3 there is no list to
    // prepare.
    if (k < 1 || k > 3) return;
    const bool gesperrt = ausgegeben(static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID)));
    // Set for the time of the preparation: Combo1_Click fills the article list for kind 1 but has
    // no branch for 7. The 7 is put back below, so a return added in between would leave the
    // position with the wrong kind.
    Herkunft->setText(QString::number(k));
    if (k == 1) {
        data::ListeFüllen(Combo1,
                          QStringLiteral("SELECT * FROM Artikelgruppen WHERE gelöscht = False ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        std::int32_t gruppe = 0;
        schritt([&] { gruppe = data::GetArtikelgruppenID(a); });
        eintragWählen(Combo1, gruppe);
        Combo1->show();
        Label10->setText(QStringLiteral("Auswahl Artikelgruppe"));
        Label10->show();
    } else {
        if (k == 2)
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT * FROM Kombiartikel WHERE gelöscht = False ORDER BY KombiArtikelBezeichnung"),
                              QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
        else
            data::ListeFüllen(Combo2, QStringLiteral("SELECT * FROM Systeme WHERE gelöscht = False ORDER BY Systemname"),
                              QStringLiteral("Systemname"), QStringLiteral("SystemID"));
        Combo2->show();
        Label11->setText(k == 2 ? QStringLiteral("Auswahl Kombination") : QStringLiteral("Auswahl System"));
        Label11->show();
    }
    // The options are built only if the item is found in its list and nothing has been issued. The
    // id passed on is that of the article, kit or system, not that of the offer.
    if (eintragWählen(Combo2, a) && !gesperrt) optionenNeu(a, k);
    Herkunft->setText(QStringLiteral("7"));
    if (k == 1)
        schritt([&] {
            const Wert w = db().einzelwert(
                QStringLiteral("SELECT Beschreibung FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"), {Wert(a)});
            if (!w.istNull() && !w.alsGetrimmterText().isEmpty()) Label26->setText(w.alsGetrimmterText());
        });
    // The first offer row of the options becomes current (none: the last row).
    Grid2->setzeSpalte(3);
    // Starts below the heading row. With the kinds 1, 7, 7 in rows 1 to 3 it stops at row 2, the
    // first offer.
    for (int z = 1; z < Grid2->zeilen(); ++z) {
        Grid2->setzeZeile(z);
        if (Grid2->text(z, 3).trimmed() == QStringLiteral("7")) break;
    }
}

} // namespace orders
