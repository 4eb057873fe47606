// The purchasing window's groups, articles and links: the group panel
// (Frame3), the article panel (Frame4) and the link frame (Frame9_0).
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"

#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/aenderung.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "schema/fibu.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {

// The two table names go both to the lock calls and to the row helpers, so a lock is taken, tested
// and freed under the same name. A different spelling in one place would leave rows held after the
// panel closes.
const QString kGruppen = QStringLiteral("ArtikelgruppenEinkauf");
const QString kArtikel = QStringLiteral("Artikel");
// Must equal the HerkunftID 27 written out in the queries of ArtikelLinksAnzeigen and
// freieArtikelzeile. A link stored with another number would not show in List6_1, nor would it
// keep a deleted article's row from being reused.
constexpr int kHerkunft = 27;

// A row found gone under the lock is told as such; any other failure with the engine's text.
void melden(const platform::db::DbFehler& f)
{
    // 3021 is also the number ArtikelSpeichern throws itself when the chosen group is gone, so its
    // own text is shown as a plain notice here and not as an engine failure.
    if (f.nummer() == 3021) dialogs::meldung(f.text(), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    else dialogs::fehlerMelden(f);
}

// The fields of an article the article panel shows and writes.
const QStringList kArtikelfelder{QStringLiteral("Artikel"),        QStringLiteral("MengeneinheitsID"), QStringLiteral("Länge"),
                                 QStringLiteral("Breite"),         QStringLiteral("Höhe"),             QStringLiteral("ArtikelgruppenID"),
                                 QStringLiteral("Mindestbestand"), QStringLiteral("Gewicht"),          QStringLiteral("Volumen"),
                                 QStringLiteral("ArtikelNr")};

// The group chosen for a changed article, gone under the write lock of its
// save: the save goes back, and the text is told afterwards.
struct GruppeFehlt {};

// Tests the lock of the row and takes it; false (after the holder's
// message) when another workstation holds it.
bool sperren(const QString& tabelle, const QString& spalte, std::int32_t id)
{
    // GetSperrinhaber answers the text "0" for a row nobody else holds, so the comparison is with
    // a string and not with a number.
    if (core::GetSperrinhaber(tabelle, spalte, id) != QStringLiteral("0")) return false;
    if (core::DatensatzSperren(tabelle, spalte, id)) return true;
    // Taken by another workstation since the test: its name is shown.
    core::GetSperrinhaber(tabelle, spalte, id);
    // The second GetSperrinhaber call is made for its message alone. Its result is dropped,
    // because the lock was already refused and the answer stays false even if the holder has let
    // go since.
    return false;
}

} // namespace

// Needs the menus, the panels and the link frame to be built already, since it works on their
// pointers. It also sets the starting state of the menu entries that need a chosen group or
// article.
void Materialdaten::artikelVerbinden()
{
    using M = Materialdaten;
    connect(ArtikelgruppeNeu, &QAction::triggered, this, &M::ArtikelgruppeNeu_Click);
    connect(ArtikelgruppeUmbenennen, &QAction::triggered, this, &M::ArtikelgruppeUmbenennen_Click);
    connect(ArtikelgruppeLöschen, &QAction::triggered, this, &M::ArtikelgruppeLöschen_Click);
    connect(Command1, &QPushButton::clicked, this, &M::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &M::Command2_Click);
    // Sends the events of Text1 through the window's eventFilter, so the group panel depends on
    // that override as well as on the connections here.
    Text1->installEventFilter(this);
    connect(ArtikelNeu, &QAction::triggered, this, &M::ArtikelNeu_Click);
    connect(ArtikelÄndern, &QAction::triggered, this, &M::ArtikelÄndern_Click);
    connect(Artikellöschen, &QAction::triggered, this, &M::ArtikelLöschen_Click);
    // currentIndexChanged fires for a choice made by code as well as by the user. ArtikelNeu_Click
    // and artikelZeigen rely on this: they only choose the unit, and Combo3_Click then shows the
    // matching dimension rows.
    connect(Combo3, &QComboBox::currentIndexChanged, this, &M::Combo3_Click);
    connect(Command3, &QPushButton::clicked, this, &M::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &M::Command4_Click);
    connect(List6_1, &QListWidget::itemClicked, this, &M::List6_Click);
    connect(List6_1, &QListWidget::itemDoubleClicked, this, &M::List6_DblClick);
    connect(Command38, &QPushButton::clicked, this, &M::Command38_Click);
    connect(Command39, &QPushButton::clicked, this, &M::Command39_Click);
    connect(Command37, &QPushButton::clicked, this, &M::Command37_Click);

    // Until a group or an article is chosen.
    for (QAction* a : {ArtikelgruppeUmbenennen, ArtikelgruppeLöschen, ArtikelÄndern, Artikellöschen, AngebotNeu})
        a->setEnabled(false);
}

// A database failure while the right is looked up counts as having no right. Callers can therefore
// simply return on false, as the user has been told by then.
bool Materialdaten::schreibrecht()
{
    try {
        return core::istBerechtigt(QStringLiteral("AngeboteEinkauf"), 3, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

// --- groups -------------------------------------------------------------------------

void Materialdaten::ArtikelgruppeNeu_Click()
{
    // The right is tested before any state changes, so a refusal leaves Editiermodus, the menus
    // and the panel as they were.
    if (!schreibrecht()) return;
    Editiermodus = false;
    menutod();
    Frame3->setTitle(QStringLiteral("Geben Sie den Namen der Artikelgruppe ein !"));
    Text1->clear();
    // With an empty name OK is off and no default button is set, so Enter does nothing yet.
    // Text1_KeyUp sets both as soon as the box holds more than blanks.
    Command1->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame3, this);
    Text1->setFocus();
}

void Materialdaten::ArtikelgruppeUmbenennen_Click()
{
    if (!schreibrecht()) return;
    menutod();
    Editiermodus = true;
    try {
        // The lock comes before the panel is filled and shown. When the row is held elsewhere the
        // holder has been named already, so only menutod has to be undone; the same goes for a
        // database failure.
        if (!sperren(kGruppen, QStringLiteral("ArtikelgruppenID"), AktuelleGruppe)) {
            menuwach();
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    Frame3->setTitle(QStringLiteral("Artikelgruppe umbenennen"));
    Text1->setText(ctl::textAus(Combo6->currentText()));
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame3, this);
    Text1->setFocus();
    Text1->selectAll();
}

void Materialdaten::Text1_KeyUp()
{
    // Blanks alone do not switch OK on. Command1_Click applies the same trimmed test, so a name
    // that is emptied again later is still not stored.
    if (Text1->text().trimmed().isEmpty()) return;
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
}

void Materialdaten::Command1_Click()
{
    // The name is stored as typed; trimming serves only the test for emptiness.
    const QString name = Text1->text();
    if (name.trimmed().isEmpty()) return;
    // The name is checked before the write and again under its lock; a refusal
    // is shown only when the transaction has gone back, so that no other
    // workstation waits for the file while the box is open.
    auto doppelt = [&]() -> QString {
        // When renaming, the group's own row is left out of the count, so pressing OK with the
        // name unchanged is no duplicate. With group 7 named "Holz", saving "Holz" for 7 counts 0
        // rows, while saving it for group 9 counts 1 and is refused.
        if (Editiermodus)
            return db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenEinkauf "
                                                  "WHERE Artikelgruppe = ? AND ArtikelgruppenID <> ?"),
                                   {name, AktuelleGruppe})
                               .alsDouble() > 0
                       ? QStringLiteral("Eine Artikelgruppe mit diesem Namen existiert bereits!")
                       : QString();
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenEinkauf WHERE Artikelgruppe = ?"), {name})
                           .alsDouble() > 0
                   ? QStringLiteral("Artikelgruppe existiert bereits!")
                   : QString();
    };
    // Declared outside the try block so that the refusal outlives the transaction and can be shown
    // after it has ended.
    QString abgelehnt;
    try {
        abgelehnt = doppelt();
        if (abgelehnt.isEmpty()) {
            // Leaving this block without bestätigen takes the transaction back. That covers a
            // duplicate found by the second check as well as an exception from the write.
            Transaktion t(db());
            abgelehnt = doppelt();
            if (abgelehnt.isEmpty()) {
                if (Editiermodus) {
                    // The new name and the cleared lock column go out in one write, so the stored
                    // rename frees the row at the same moment.
                    data::zeileÄndern(db(),
                                      {QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), AktuelleGruppe, {},
                                       QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden.")},
                                      {{QStringLiteral("Artikelgruppe"), Wert(name)}, {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
                } else {
                    // A deleted group has no articles (a group with articles is never
                    // deleted), so its row can be taken over.
                    (void)data::gelöschteZeileOderNeue(
                        db(), {QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID")},
                        {{QStringLiteral("Artikelgruppe"), Wert(name)}, {QStringLiteral("gelöscht"), Wert(0)},
                         {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))}});
                }
                // The confirmation is the last step in the block; a failure in either branch above
                // skips it and nothing of the write remains.
                t.bestätigen();
            }
        }
    } catch (const DbFehler& f) {
        melden(f);
        // If the group has vanished there is nothing left to rename, so the lock is dropped, the
        // lists are read again and the panel closes. After any other failure the panel stays open
        // with the typed name, and OK can be pressed again.
        if (f.nummer() == 3021) {
            core::EigeneSperrenFreigeben(kGruppen);
            Artikelgruppen_aktuell();
            Command2_Click();
        }
        return;
    }
    if (!abgelehnt.isEmpty()) {
        dialogs::meldung(abgelehnt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        // The panel stays open for another name. When renaming, the row lock is kept too, because
        // only Command2_Click or a finished save lets it go.
        Text1->clear();
        Text1->setFocus();
        return;
    }
    core::EigeneSperrenFreigeben(kGruppen);
    Artikelgruppen_aktuell();
    Command2_Click();
}

// Closes the group panel for Abbrechen and also at the end of Command1_Click. It works the same
// for a new group, where no row was locked by the panel, so callers need not tell the two cases
// apart.
void Materialdaten::Command2_Click()
{
    menuwach();
    core::EigeneSperrenFreigeben(kGruppen);
    Frame3->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
}

// The group is deleted by AktuelleGruppe, while the name in the questions comes from the text
// shown in Combo6. Both must stand for the same group when this runs.
void Materialdaten::ArtikelgruppeLöschen_Click()
{
    if (!schreibrecht()) return;
    const QString name = ctl::textAus(Combo6->currentText());
    const QString belegt = QStringLiteral("Der Artikelgruppe '") + name + QStringLiteral("' sind Artikel zugeordnet.\nDarf nicht gelöscht werden.");
    auto mitArtikeln = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE ArtikelgruppenID = ?"), {AktuelleGruppe})
                   .alsDouble() > 0;
    };
    bool abgelehnt = false;
    try {
        // The lock is only tested, not taken. A group that is being renamed at another workstation
        // is left alone, and the holder's message has been shown by then.
        if (core::GetSperrinhaber(kGruppen, QStringLiteral("ArtikelgruppenID"), AktuelleGruppe) != QStringLiteral("0"))
            return;
        // This first check spares the user the question when the answer is known already. It does
        // not decide the deletion; the same check inside the transaction does.
        if (mitArtikeln()) {
            dialogs::meldung(belegt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            return;
        }
        if (dialogs::meldung(QStringLiteral("Wollen Sie die Artikelgruppe '") + name +
                                 QStringLiteral("' wirklich löschen?"),
                             dialogs::Knöpfe::jaNein, dialogs::Symbol::keins, kWächter) != dialogs::Knopf::ja)
            return;
        // An article saved into the group meanwhile keeps it: the check and
        // the deletion go together under the write lock.
        Transaktion t(db());
        // The result is kept in a variable and told after the try block. Showing the box here
        // would hold the transaction open for as long as the user leaves the box standing.
        abgelehnt = mitArtikeln();
        if (!abgelehnt) {
            data::zeileLöschen(db(), {QStringLiteral("ArtikelgruppenEinkauf"), QStringLiteral("ArtikelgruppenID"), AktuelleGruppe, {},
                                      QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden.")});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        melden(f);
        // The lists are read again after a failure too, since a group that was found gone must
        // leave Combo6.
        Artikelgruppen_aktuell();
        return;
    }
    if (abgelehnt) dialogs::meldung(belegt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Artikelgruppen_aktuell();
}

// --- articles ---------------------------------------------------------------------------

void Materialdaten::einheitenFüllen(bool nachName)
{
    data::ListeFüllen(Combo3,
                      QStringLiteral("SELECT Masseinheit, MasseinheitID FROM Masseinheiten WHERE gelöscht = false "
                                     "ORDER BY ") +
                          (nachName ? QStringLiteral("Masseinheit") : QStringLiteral("MasseinheitID")),
                      QStringLiteral("Masseinheit"), QStringLiteral("MasseinheitID"));
    // With no entry chosen, the caller's next choice is a change of index even when it is entry 0.
    // Without this, choosing entry 0 while it is already current would send no signal, and
    // Combo3_Click would not set up the dimension rows.
    Combo3->setCurrentIndex(-1);
}

void Materialdaten::ArtikelNeu_Click()
{
    Editiermodus = false;
    if (!schreibrecht()) return;
    menutod();
    Frame4->setTitle(QStringLiteral("Artikeldaten"));
    for (QLineEdit* t : Text2) t->clear();
    // The dimension rows start hidden in case no unit can be chosen below. Choosing the first unit
    // then brings back the rows it needs through Combo3_Click.
    for (int i = 1; i <= 3; ++i) Text2[i]->hide();
    for (int i = 12; i <= 14; ++i) Label5[i]->hide();
    einheitenFüllen(false);
    gruppenFüllen(Combo1);
    if (Combo3->count() > 0) Combo3->setCurrentIndex(0);
    Text2[5]->setText(QStringLiteral("1"));
    Text2[4]->setText(QStringLiteral("1"));
    // Proposes the group the window is showing. If none has been chosen yet, Combo1 is left as
    // gruppenFüllen set it, and ArtikelSpeichern refuses a new article without a group.
    if (AktuelleGruppe > 0) eintragWählen(Combo1, AktuelleGruppe);
    setzeStandardknopf(Command3);
    setzeAbbruchknopf(Command4);
    data::RahmenZentrieren(Frame4, this);
    Text2[0]->setFocus();
}

void Materialdaten::ArtikelÄndern_Click()
{
    if (!schreibrecht()) return;
    Editiermodus = true;
    menutod();
    // The id is read once here and kept in geänderterArtikel_. ArtID may move on to another
    // article while the panel is open, and the save must still report the article it was opened
    // for.
    const std::int32_t id = artikelID();
    // The panel keeps its article: the article choice stays usable under it.
    // The article is held while the panel is open (another workstation that
    // holds it is named) and shown as it is stored now.
    geänderterArtikel_ = id;
    artikelbearbeitung_.reset();
    artikelbearbeitung_.emplace(data::Satzbearbeitung::Art{
        {kArtikel, QStringLiteral("ArtikelID"), id, {}, QStringLiteral("Der Artikel ist nicht mehr vorhanden.")}, kArtikelfelder,
        QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz geändert!"), true, kWächter});
    // On failure the panel is never shown, so the edit object is dropped and the menus are
    // unlocked again, which puts the window back to where it was before the click.
    if (!artikelbearbeitung_->beginnen()) {
        artikelbearbeitung_.reset();
        menuwach();
        return;
    }
    Frame4->setTitle(QStringLiteral("Ändern eines Artikels"));
    setzeStandardknopf(Command3);
    setzeAbbruchknopf(Command4);
    // Both lists must be filled before artikelZeigen, which picks the article's unit and group
    // from their entries.
    einheitenFüllen(true);
    gruppenFüllen(Combo1);
    artikelZeigen();
    data::RahmenZentrieren(Frame4, this);
    Text2[0]->setFocus();
    Text2[0]->selectAll();
}

// Fills the panel from the values held by artikelbearbeitung_ and not from the article view. It
// requires a begun edit, as it uses the optional without a test. It runs when the panel opens and
// again when a save finds the article changed elsewhere, and then replaces what was typed.
void Materialdaten::artikelZeigen()
{
    const data::Satzbearbeitung& b = *artikelbearbeitung_;
    // A null column becomes an empty text, so the boxes below can treat null and empty alike.
    auto text = [&](const char* f) {
        const Wert& w = b.gelesen(QString::fromUtf8(f));
        return w.istNull() ? QString() : w.alsText();
    };
    // The window's current group follows the article. ArtikelSpeichern falls back on this value
    // when Combo1 gives no id, so the article then keeps its own group.
    AktuelleGruppe = static_cast<std::int32_t>(b.gelesen(QStringLiteral("ArtikelgruppenID")).alsDouble());
    eintragWählen(Combo1, AktuelleGruppe);
    Text2[0]->setText(text("Artikel"));
    Text2[1]->setText(text("Länge"));
    Text2[2]->setText(text("Breite"));
    Text2[3]->setText(text("Höhe"));
    Text2[6]->setText(text("Gewicht"));
    Text2[7]->setText(text("Volumen"));
    const QString mindest = text("Mindestbestand");
    Text2[5]->setText(mindest.isEmpty() ? QStringLiteral("0") : mindest);
    // The panel does not read this box from the article, and ArtikelSpeichern does not store it,
    // so it is emptied to keep a figure from an earlier use from standing there.
    Text2[4]->clear();
    const QString nr = text("ArtikelNr");
    Text2[8]->setText(nr.isEmpty() ? QStringLiteral("-") : nr);
    // Comes last and runs Combo3_Click when the index changes, which shows as many dimension rows
    // as the unit needs. The lengths are already in their boxes by then, hidden or not.
    eintragWählen(Combo3, static_cast<std::int32_t>(b.gelesen(QStringLiteral("MengeneinheitsID")).alsDouble()));
}

void Materialdaten::Combo3_Click()
{
    // Everything is hidden first, so going from a unit with three dimensions to one with a single
    // dimension leaves no surplus row. With no unit chosen it stays that way.
    for (int i = 1; i <= 3; ++i) Text2[i]->hide();
    for (int i = 12; i <= 14; ++i) Label5[i]->hide();
    if (Combo3->currentIndex() < 0) return;
    Label5[15]->setText(QStringLiteral("Mindestbestand (") + ctl::textAus(Combo3->currentText()) +
                        QStringLiteral(")"));
    // Units 3, 4 and 5 take one, two and three dimensions and other units none. The test for
    // missing dimensions in ArtikelSpeichern uses the same ids, so both must be changed together.
    const int anzahl = [&] {
        switch (comboId(Combo3)) {
        case 3: return 1;
        case 4: return 2;
        case 5: return 3;
        default: return 0;
        }
    }();
    // Label5(14) Länge, (13) Breite, (12) Höhe.
    for (int i = 0; i < anzahl; ++i) {
        Text2[1 + i]->show();
        Label5[14 - i]->show();
    }
}

// Collects the candidates in the main database first and then tests each against the current
// year's ledger, which is a separate file and so cannot be part of the query. The Not isnull
// conditions matter: a single null in a Not In list would make the test fail for every row.
std::int32_t Materialdaten::freieArtikelzeile()
{
    // A deleted row is taken over only when nothing names its id any more:
    // offers, orders, receipt lines, order positions, live links and this
    // year's stock ledger would otherwise belong to the new article.
    auto rs = db().öffneRecordset(QStringLiteral(
        "SELECT ArtikelID FROM Artikel WHERE gelöscht = True "
        "AND ArtikelID Not In (SELECT ArtikelID FROM AngeboteEinkauf WHERE Not isnull(ArtikelID)) "
        "AND ArtikelID Not In (SELECT ArtikelID FROM Bestellungen WHERE Not isnull(ArtikelID)) "
        "AND ArtikelID Not In (SELECT ArtikelID FROM Wareneingangskorb WHERE Not isnull(ArtikelID)) "
        "AND ArtikelID Not In (SELECT ArtikelID FROM Auftragsdetaills WHERE HerkunftID = 22 "
        "AND Not isnull(ArtikelID)) "
        "AND ArtikelID Not In (SELECT BezugID FROM Links WHERE HerkunftID = 27 AND gelöscht = False "
        "AND Not isnull(BezugID)) "
        "AND ArtikelID Not In (SELECT ArtikelID FROM ArtkelLager WHERE HerkunftID = 22 AND gelöscht = False "
        "AND Not isnull(ArtikelID)) "
        "ORDER BY ArtikelID"));
    QList<std::int32_t> kandidaten;
    for (; !rs.eof(); rs.nächsterDatensatz()) kandidaten << static_cast<std::int32_t>(rs.feld(0).alsDouble());
    rs.schließen();
    // Without candidates the yearly file is not opened at all, so a failure to open it cannot stop
    // the save in that case.
    if (kandidaten.isEmpty()) return 0;
    auto& fibu = core::zustand().FibuDatenbank;
    struct Schließen {
        platform::db::Verbindung& v;
        ~Schließen() { v.schließen(); }
    } schließen{fibu};
    // The guard above exists before the file is opened, so the connection is closed on each way
    // out: a row found, none found, or an exception while opening or counting.
    schema::FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()));
    // The lowest free id wins. With candidates 12 and 40, and ledger entries under 12 only, the
    // count for 12 is not 0 and 40 is returned.
    for (std::int32_t id : kandidaten)
        if (fibu.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten WHERE ArtikelID = ?"), {id})
                .alsDouble() == 0)
            return id;
    return 0;
}

// Checks the entries in the order of the panel, each refusal setting the focus on its box, and
// then either hands over to artikelÄndern or writes a new article itself. False leaves the typed
// values for another try, except where artikelÄndern reloads or closes the panel.
bool Materialdaten::ArtikelSpeichern()
{
    const QString name = Text2[0]->text();
    const std::int32_t einheit = comboId(Combo3);
    if (name.trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Artikelbezeichnug eingegeben"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::keins, kWächter);
        Text2[0]->setFocus();
        return false;
    }
    if (Combo3->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Keine Masseinheit  gewählt!"));
        Combo3->setFocus();
        return false;
    }
    struct Maß {
        int box;
        int abEinheit;
        const char* text;
        const char* titel;
    };
    static const Maß maße[] = {{1, 3, "Eingabe der Stücklänge fehlt!", "Der Eingabewächter"},
                               {2, 4, "Eingabe der Stückbreite fehlt!", "Der Eingabewächte"},
                               {3, 5, "Eingabe der Höhe fehlt!", "Der Eingabewächter"}};
    // A dimension is demanded from the unit in abEinheit up to unit 5. Unit 4 needs length (from
    // 3) and width (from 4) but not height (from 5); unit 6 needs none. An entered 0 counts as
    // missing, just like text that yields 0.
    for (const Maß& m : maße) {
        if (einheit >= m.abEinheit && einheit <= 5 && data::GetZahlwert(Text2[m.box]->text()) == 0) {
            dialogs::meldung(QString::fromUtf8(m.text), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                             QString::fromUtf8(m.titel));
            Text2[m.box]->setFocus();
            return false;
        }
    }
    try {
        // These two checks are for new articles only. Deleted articles do not count as duplicates,
        // so their names can be used again.
        if (!Editiermodus) {
            if (Combo1->currentIndex() < 0) {
                dialogs::meldung(QStringLiteral("Keine Artikelgruppe gewählt!"), dialogs::Knöpfe::ok,
                                 dialogs::Symbol::keins, QStringLiteral("Der Eingewächter"));
                Combo1->setFocus();
                return false;
            }
            if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE Artikel = ? AND gelöscht = False"),
                                {name})
                    .alsDouble() > 0) {
                dialogs::meldung(QStringLiteral("Dieser Artikel existiert bereits"), dialogs::Knöpfe::ok,
                                 dialogs::Symbol::keins, kWächter);
                Text2[0]->setFocus();
                return false;
            }
        }
        if (Text2[8]->text().isEmpty()) Text2[8]->setText(QStringLiteral("-"));
        // The order is fixed by three users: the field names below, the ten placeholders of the
        // INSERT, and werte[5], which is read as the group. Moving an entry means changing all of
        // them.
        const QList<Wert> werte{name,
                                einheit,
                                data::GetZahlwert(Text2[1]->text()),
                                data::GetZahlwert(Text2[2]->text()),
                                data::GetZahlwert(Text2[3]->text()),
                                comboId(Combo1) > 0 ? Wert(comboId(Combo1)) : Wert(AktuelleGruppe),
                                data::GetZahlwert(Text2[5]->text()),
                                data::GetZahlwert(Text2[6]->text()),
                                data::GetZahlwert(Text2[7]->text()),
                                Text2[8]->text()};
        // Twelve fields: the ten of the panel, then gelöscht and gesperrt. The last two make a
        // taken-over row live and unlocked.
        const data::Feldwerte felder = data::feldwerte(
            {QStringLiteral("Artikel"), QStringLiteral("MengeneinheitsID"), QStringLiteral("Länge"), QStringLiteral("Breite"),
             QStringLiteral("Höhe"), QStringLiteral("ArtikelgruppenID"), QStringLiteral("Mindestbestand"),
             QStringLiteral("Gewicht"), QStringLiteral("Volumen"), QStringLiteral("ArtikelNr"), QStringLiteral("gelöscht"),
             QStringLiteral("gesperrt")},
            QList<Wert>(werte) << Wert(false) << Wert(QStringLiteral("0")));
        // The group chosen may have been deleted at another workstation meanwhile.
        const auto gruppeDa = [&] {
            return db().einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelgruppenEinkauf WHERE ArtikelgruppenID = ? AND gelöscht = False"),
                                   {werte[5]})
                       .alsDouble()
                   > 0;
        };
        // Cuts the twelve fields to the first ten, the ones in kArtikelfelder. This works only
        // while both lists begin with the same fields in the same order. The deletion mark is thus
        // not part of a change.
        if (Editiermodus) return artikelÄndern(data::Feldwerte(felder.mid(0, kArtikelfelder.size())), gruppeDa);
        // The free row is looked for before the write: it opens the yearly file,
        // which may have to tell of a failure.
        const std::int32_t frei = freieArtikelzeile();
        Transaktion t(db());
        // Thrown inside the transaction, so it goes back before the handler below shows the text
        // and reads the group lists again.
        if (!gruppeDa()) throw DbFehler(3021, QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."));
        std::int32_t id = 0;
        // The search ran before the transaction, so frei is only a proposal. gelöschteZeileNehmen
        // decides, and when it answers false the INSERT below gives the article a new row.
        if (frei > 0
            // The taken-over row starts without the old article's prices and shortage;
            // taken elsewhere meanwhile, the article gets a row of its own.
            && data::gelöschteZeileNehmen(db(), kArtikel, QStringLiteral("ArtikelID"), frei,
                                          data::Feldwerte(felder) << std::pair{QStringLiteral("letzterEinkauf"), Wert()}
                                                                  << std::pair{QStringLiteral("VK"), Wert()}
                                                                  << std::pair{QStringLiteral("Fehlbestand"), Wert()})) {
            id = frei;
        } else {
            db().ausführen(QStringLiteral("INSERT INTO Artikel (Artikel, MengeneinheitsID, Länge, Breite, Höhe, "
                                          "ArtikelgruppenID, Mindestbestand, Gewicht, Volumen, ArtikelNr, gelöscht, "
                                          "gesperrt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '0')"),
                           werte);
            // Must directly follow the INSERT, because another insert on this connection would
            // change the answer.
            id = static_cast<std::int32_t>(db().letzteId());
        }
        t.bestätigen();
        // Set only after the confirmation, so Command3_Click never goes looking for an article
        // whose write was taken back.
        gespeicherterArtikel_ = id;
        gespeicherteGruppe_ = werte[5].alsInt();
    } catch (const DbFehler& f) {
        melden(f);
        if (f.nummer() == 3021) Artikelgruppen_aktuell();
        return false;
    }
    return true;
}

bool Materialdaten::artikelÄndern(const data::Feldwerte& felder, const std::function<bool()>& gruppeDa)
{
    // Editiermodus is a property other windows can set, so it can be true without
    // ArtikelÄndern_Click having begun an edit. Nothing is stored then.
    if (!artikelbearbeitung_) return false;
    using E = data::Satzbearbeitung::Ergebnis;
    E ergebnis = E::fehler;
    try {
        // Only the fields changed here, each while it still holds what was read; with them,
        // under the same lock, the group chosen.
        ergebnis = artikelbearbeitung_->speichern(felder, [&] {
            // GruppeFehlt is a type of its own, so handlers for DbFehler do not catch it and it
            // arrives below as a case separate from a missing article.
            if (!gruppeDa()) throw GruppeFehlt{};
        });
    } catch (const GruppeFehlt&) {
        dialogs::meldung(QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kWächter);
        Artikelgruppen_aktuell();
        return false;
    }
    switch (ergebnis) {
    case E::gespeichert:
        // Both values are taken over now because Command4_Click, which Command3_Click calls next,
        // discards the edit object.
        gespeicherterArtikel_ = geänderterArtikel_;
        gespeicherteGruppe_ = artikelbearbeitung_->gelesen(QStringLiteral("ArtikelgruppenID")).alsInt();
        return true;
    case E::geändert:
        // The article as it is stored now, to be changed anew.
        artikelZeigen();
        return false;
    case E::fehlt:
        // Command4_Click destroys artikelbearbeitung_, so nothing after it in this function may
        // use the object.
        Command4_Click();
        Artikelgruppen_aktuell();
        return false;
    case E::gesperrt:
    // The panel stays open with the typed values, so the save can be tried again.
    case E::fehler: return false;
    }
    return false;
}

// The panel is closed before the article is chosen, so the view is refreshed with the lock gone
// and the menus usable. From here on only gespeicherteGruppe_ and gespeicherterArtikel_ tell what
// was stored.
void Materialdaten::Command3_Click()
{
    if (!ArtikelSpeichern()) return;
    Command4_Click();
    // The stored article is shown, in the group it was stored in: the group
    // and then the article are chosen as the user chooses them. The group's
    // choice runs also when that group is chosen already, so that its
    // article list holds a new article.
    if (Combo6->currentIndex() >= 0 && comboId(Combo6) == gespeicherteGruppe_)
        Combo6_Click();
    else if (!eintragWählen(Combo6, gespeicherteGruppe_))
        return;
    eintragWählen(Combo7, gespeicherterArtikel_);
}

void Materialdaten::Command4_Click()
{
    // Closes the article panel for Abbrechen, after a successful save and when the article turns
    // out to be gone. The edit object goes first, then the locks this workstation still holds on
    // the table. With a new article there is no edit object, and the reset does nothing.
    artikelbearbeitung_.reset();
    core::EigeneSperrenFreigeben(kArtikel);
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Materialdaten::ArtikelLöschen_Click()
{
    if (!schreibrecht()) return;
    const std::int32_t id = artikelID();
    // The article as the window shows it: its row is deleted only while it is still that live
    // article and no other workstation holds it; a row deleted meanwhile and taken by a new
    // article stays as it is.
    const QString name = Label8[8]->text();
    bool weg = false;
    try {
        // Asked before the question is shown, so the user does not confirm a deletion that a lock
        // elsewhere rules out. The condition in the UPDATE repeats the test, since the row can be
        // locked while the question stands open.
        if (core::GetSperrinhaber(kArtikel, QStringLiteral("ArtikelID"), id) != QStringLiteral("0")) return;
        const bool angebote =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ArtikelID = ?"), {id})
                .alsDouble() > 0;
        const QString frage =
            angebote ? QStringLiteral("Zu diesem Artikel existieren Preisangebote von Lieferanten!\n"
                                      "Wenn Sie fortfahren werden diese Informationen gelöscht!\n"
                                      "Wollen Sie den Artikel wirklich löschen?")
                     : QStringLiteral("Artikel wirklich löschen?");
        if (dialogs::meldung(frage, dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kWächter) != dialogs::Knopf::ja)
            return;
        Transaktion t(db());
        // One statement tests and deletes, so nothing can come between the two. The third value
        // fills the placeholder in the condition from freiOderEigen. If no row matches, because it
        // is deleted, renamed or held elsewhere, the count is 0 and weg becomes true.
        weg = db().ausführen(QStringLiteral("UPDATE Artikel SET gelöscht = True WHERE ArtikelID = ? AND gelöscht = False "
                                            "AND Artikel = ? AND ")
                                 + core::freiOderEigen(),
                             {id, name, core::zustand().Arbeitsplatzname})
              != 1;
        // The offers are marked only after the article itself was, and in the same transaction, so
        // an article never loses its offers while it stays. Without the confirmation both are
        // taken back.
        if (!weg) {
            db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET gelöscht = True WHERE ArtikelID = ?"), {id});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg) {
        // Told after the transaction has gone back: held by another workstation meanwhile, or gone.
        try {
            const bool da = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE ArtikelID = ? AND gelöscht = False "
                                                           "AND Artikel = ?"),
                                            {id, name})
                                .alsGanzzahl()
                            == 1;
            // Tells the two reasons apart. If the article is gone the lock is not asked for. If it
            // is there and held, GetSperrinhaber has named the holder and no second box follows.
            // If it is there and free again, the notice is shown.
            if (!da || core::GetSperrinhaber(kArtikel, QStringLiteral("ArtikelID"), id) == QStringLiteral("0"))
                dialogs::meldung(QStringLiteral("Der Artikel ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                                 dialogs::Symbol::ausruf, kWächter);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
    }
    // Runs after a refused deletion too, so that the article list matches what is stored now.
    // Without a chosen group there is no list to read again.
    if (Combo6->currentIndex() >= 0) Combo6_Click();
}

// --- links --------------------------------------------------------------------------------

void Materialdaten::ArtikelLinksAnzeigen()
{
    data::ListeFüllen(List6_1,
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = false AND HerkunftID = 27 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {artikelID()}, QStringLiteral("Name"), QStringLiteral("LinkID"));
}

// Changing and deleting both work on the selected link, so their buttons are enabled once a row
// has been clicked.
void Materialdaten::List6_Click()
{
    Command39->setEnabled(true);
    Command37->setEnabled(true);
}

void Materialdaten::List6_DblClick()
{
    // An id of 0 means that no link is selected, and nothing is opened.
    if (const std::int32_t id = gewählteId(List6_1)) data::LinkÖffnen(id);
}

void Materialdaten::Command38_Click()
{
    if (!schreibrecht()) return;
    // Änderungsmodus is shared by the whole program and tells a new link from a changed one. It is
    // set before the editor is fetched and shown, so it holds from the start.
    core::zustand().Änderungsmodus = false;
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    ctl::zeigen(editor);
    // Herkunft and Bezug together tie the new link to this article; they are the two columns
    // ArtikelLinksAnzeigen filters by.
    ctl::beschriftungSetzen(editor, QStringLiteral("Herkunft"), QString::number(kHerkunft));
    ctl::beschriftungSetzen(editor, QStringLiteral("Bezug"), QString::number(artikelID()));
}

void Materialdaten::Command39_Click()
{
    if (!schreibrecht()) return;
    // Read before the shared mode is changed, so a click without a selected link leaves
    // Änderungsmodus as it was.
    const std::int32_t linkID = gewählteId(List6_1);
    if (linkID == 0) return;
    core::zustand().Änderungsmodus = true;
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    // The editor is already on screen when it is filled. If reading the link fails, the error is
    // shown and the window stays open.
    ctl::zeigen(editor);
    try {
        (void)data::LinkeditorFüllen(editor, linkID, kHerkunft, static_cast<std::int32_t>(artikelID()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Materialdaten::Command37_Click()
{
    if (!schreibrecht()) return;
    // With nothing selected the id is 0 and the click has no effect.
    if (const std::int32_t id = gewählteId(List6_1)) data::LinkLöschen(id);
}

} // namespace purchasing
