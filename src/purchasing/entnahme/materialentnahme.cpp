// The withdrawal window's entry panel: an article chosen by group or search,
// its stock, and a new withdrawal, a changed one or one removed.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/geld.h"
#include "data/artikel.h"
#include "data/charge.h"
#include "data/listen.h"
#include "data/suchmuster.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "print/dialoge/druckvorsch.h"
#include "schema/fibu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {

// Chooses the entry with that hidden id, none when the list lacks it.
void eintragWählen(QComboBox* liste, long id)
{
    int index = -1;
    for (int i = 0; i < liste->count() && index < 0; ++i)
        if (ctl::idAus(liste->itemText(i)) == id) index = i;
    // A changed index emits currentIndexChanged, so choosing here runs Combo1_Click or
    // Combo2_Click before this returns, unless signals are blocked. Choosing the entry that is
    // already current emits nothing, and the handler does not run.
    liste->setCurrentIndex(index);
}

} // namespace

// Command5 and Grid1 belong to the window outside this panel but are connected here, so both must
// exist before this is called.
void Entnahme::entnahmepanelAufbauen(QWidget* fl)
{
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Artikel hinzufügen"), 0, 0, 9600, 6240);
    panelbeschriftung(Frame2, "Label5", "Auswahl Artikelgruppe", 240, 300, 4320);
    Combo1 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo1"), 240, 540, 4320, 315);
    panelbeschriftung(Frame2, "Label6", "Auswahl Artikel", 240, 960, 4320);
    Combo2 = ctl::neu<QComboBox>(Frame2, QStringLiteral("Combo2"), 240, 1200, 4320, 315);
    panelbeschriftung(Frame2, "Label7", "Artikel suchen", 4800, 300, 4560);
    Text6 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text6"), 4800, 540, 4560, 315);
    panelbeschriftung(Frame2, "Label8", "gefundene Artikel", 4800, 960, 4560);
    List2 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List2"), 4800, 1200, 4560, 2460);
    panelbeschriftung(Frame2, "Label9", "Bestandsübersicht", 240, 1620, 4320);
    Grid2 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid2"), 240, 1860, 4320, 1800);
    // The entries of these three lists carry their database id in the item text, from which
    // ctl::idAus reads it back.
    for (QComboBox* c : {Combo1, Combo2}) ctl::fürVersteckteIdsEinrichten(c);
    ctl::fürVersteckteIdsEinrichten(List2);
    Label1_0 = panelbeschriftung(Frame2, "Label1_0", "Anzahl", 240, 3840, 1200);
    Text1 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text1"), 240, 4080, 1200, 315);
    Label1_3 = panelbeschriftung(Frame2, "Label1_3", "Länge (m)", 1560, 3840, 1200);
    Text2 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 1560, 4080, 1200, 315);
    Label1_4 = panelbeschriftung(Frame2, "Label1_4", "Breite (m)", 2880, 3840, 1200);
    Text3 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 2880, 4080, 1200, 315);
    Label1_5 = panelbeschriftung(Frame2, "Label1_5", "Höhe (m)", 4200, 3840, 1200);
    Text4 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text4"), 4200, 4080, 1200, 315);
    Label3 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label3"), 5640, 4120, 1200, 285);
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("OK"), 240, 5400, 2000);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 2400, 5400, 2000);
    Command6 = ctl::knopf(Frame2, QStringLiteral("Command6"), QStringLiteral("Entfernen"), 4560, 5400, 2000);
    Command33 = ctl::knopf(Frame2, QStringLiteral("Command33"), QStringLiteral("Artikel bearbeiten"), 6720, 5400, 2640);
    Frame2->hide();
    rahmenEinrichten(Frame2);
    // The key events of the four number fields and the search field pass through the window's
    // eventFilter before the fields see them.
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->installEventFilter(this);
    Text6->installEventFilter(this);

    using E = Entnahme;
    connect(Command5, &QPushButton::clicked, this, &E::Command5_Click);
    // currentIndexChanged also fires when code sets the index, and the chain from group to article
    // to stock relies on that. itemClicked and cellClicked below answer to clicks.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid2_Click(zeile); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid1_Click(zeile); });
    connect(Command3, &QPushButton::clicked, this, &E::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &E::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &E::Command6_Click);
    connect(Command33, &QPushButton::clicked, this, &E::Command33_Click);
}

// --- the withdrawal entry ------------------------------------------------------------------

std::int32_t Entnahme::gewählterArtikel() const
{
    // 0 stands for no article, also when eintragWählen did not find the wanted one in the list.
    // Callers test for 0 before they query.
    return Combo2->currentIndex() < 0 ? 0 : static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
}

// Resets what marks the panel as a change, so that Command3_Click books without replacing a row.
// Article, quantity and dimensions stay, which lets the next withdrawal start from the last one.
void Entnahme::neueEingabe()
{
    Frame2->setTitle(QStringLiteral("Artikel hinzufügen"));
    Änderung = false;
    Label3->clear();
    Command6->setEnabled(false);
}

// Opens the panel for a new entry. menutod is undone by menuwach in Command4_Click, so the panel
// has to be closed through that method.
void Entnahme::Command5_Click()
{
    Text6->clear();
    neueEingabe();
    data::RahmenZentrieren(Frame2, this);
    Text6->setFocus();
    setzeAbbruchknopf(Command4);
    menutod();
}

// Signals are blocked because filling the list and resetting its index would run Combo1_Click.
// Combo2, the entry fields and the stock grid therefore stay as they are.
void Entnahme::Combo1aktuell()
{
    const QSignalBlocker stumm(Combo1);
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT ArtikelgruppenID, Artikelgruppe FROM ArtikelgruppenEinkauf "
                                     "WHERE gelöscht = False ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo1->setCurrentIndex(-1);
}

// Hides all dimension fields; Combo2_Click shows again those the unit needs. It also empties
// Label3, the ID of the row being changed, so whoever opens a row for a change must set Label3
// after the article is chosen. Änderung is left alone.
void Entnahme::Eingabeclear()
{
    for (QWidget* w : {static_cast<QWidget*>(Label1_3), static_cast<QWidget*>(Label1_4), static_cast<QWidget*>(Label1_5),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4)})
        w->hide();
    for (QLineEdit* f : {Text1, Text2, Text3, Text4}) f->clear();
    Label3->clear();
    Label4->clear();
}

void Entnahme::Combo1_Click()
{
    {
        // A combo box takes its first item as current when it is filled, which would run
        // Combo2_Click for an article nobody chose. The block ends with these braces, so later
        // choices are heard again.
        const QSignalBlocker stumm(Combo2);
        Combo2->clear();
        if (Combo1->currentIndex() >= 0)
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT ArtikelID, Artikel FROM Artikel WHERE ArtikelgruppenID = ? "
                                             "AND gelöscht = False ORDER BY Artikel"),
                              {static_cast<std::int32_t>(ctl::idAus(Combo1->currentText()))}, QStringLiteral("Artikel"),
                              QStringLiteral("ArtikelID"));
        Combo2->setCurrentIndex(-1);
    }
    // Combo2_Click did not run for the emptied list, so the fields and the stock grid of the
    // former article are cleared here.
    Eingabeclear();
    Grid2->setzeZeilen(2);
}

// Prepares the entry for the chosen article: unit 3 shows the length, unit 4 length and width,
// unit 5 all three, each filled with the article's own measure as a proposal. The fields are
// cleared before the lookups, so no measure of the former article is left if one fails.
void Entnahme::Combo2_Click()
{
    const std::int32_t artikel = gewählterArtikel();
    Eingabeclear();
    if (artikel == 0) return;
    dialogs::übergehenMitMeldung([&] {
        const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
        if (einheit >= 3 && einheit <= 5) {
            Label1_3->show();
            Text2->show();
            Text2->setText(maß(data::GetVerkaufsArtikelLänge(artikel)));
        }
        if (einheit == 4 || einheit == 5) {
            Label1_4->show();
            Text3->show();
            Text3->setText(maß(data::GetVerkaufsArtikelBreite(artikel)));
        }
        if (einheit == 5) {
            Label1_5->show();
            Text4->show();
            Text4->setText(maß(data::GetVerkaufsArtikelHöhe(artikel)));
        }
    });
    Text1->clear();
    Text1->setFocus();
    // Guarded apart from the measures, so a failure there does not keep the stock from being
    // shown.
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
}

// Sums the pieces booked in and out this year. For a unit 3 article, 10 pieces in and 4 out at
// length 2.5 make one line of 6 pieces; a set of dimensions with a sum of 0 or less gets no line.
// The connection is this method's own and ends with it.
void Entnahme::Grid2aktuell()
{
    Grid2->setzeZeilen(2);
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) return;
    const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
    Verbindung fibu = schema::eigeneFibuVerbindung(diesesJahr());
    if (!fibu.istOffen()) return;  // the opening has said why
    // One line per set of the dimensions the unit needs: a piece or kilogram
    // article has one line, whatever dimensions its rows carry.
    const QString maße = einheit == 3   ? QStringLiteral("Länge")
                         : einheit == 4 ? QStringLiteral("Länge, Breite")
                         : einheit == 5 ? QStringLiteral("Länge, Breite, Höhe")
                                        : QString();
    // Max brings the dimensions into an aggregate query. For grouped columns it is the common
    // value of the group; for the others it is a mere maximum, which the cells below leave out.
    QString sql = QStringLiteral("SELECT Sum(Eingang), Max(Länge), Max(Breite), Max(Höhe) FROM ArtikelKonten WHERE ArtikelID = ?");
    if (!maße.isEmpty()) sql += QStringLiteral(" GROUP BY ") + maße;
    auto rs = fibu.öffneRecordset(sql, {artikel});
    QList<QStringList> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        // Without GROUP BY the query returns one row even for an article with no bookings, and its
        // sum is null.
        if (rs.feld(0).istNull()) continue;
        const double summe = rs.feld(0).alsDouble();
        if (summe <= 0) continue;
        QStringList z{core::betragText(summe), QString(), QString(), QString()};
        if (einheit >= 3 && einheit <= 5) z[1] = core::betragText(rs.feld(1).alsDouble());
        if (einheit == 4 || einheit == 5) z[2] = core::betragText(rs.feld(2).alsDouble());
        if (einheit == 5) z[3] = core::betragText(rs.feld(3).alsDouble());
        zeilen << z;
    }
    Grid2->zeilenFüllen(2, zeilen);
}

// Takes over the dimensions of the clicked stock line; the quantity is left to the user. Rows 0
// and 1 are the head. Cells the unit does not use are empty and so empty their hidden fields.
void Entnahme::Grid2_Click(int zeile)
{
    if (zeile < 2) return;
    Text2->setText(Grid2->text(zeile, 1));
    Text3->setText(Grid2->text(zeile, 2));
    Text4->setText(Grid2->text(zeile, 3));
}

void Entnahme::Text6_KeyUp()
{
    // Every article whose name holds the text, deleted ones too.
    data::ListeFüllen(List2, QStringLiteral("SELECT ArtikelID, Artikel FROM Artikel WHERE Artikel Like ? ORDER BY Artikel"),
                      {data::enthältMuster(Text6->text())}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
}

void Entnahme::List2_Click()
{
    const QListWidgetItem* e = List2->currentItem();
    if (!e) return;
    const long artikel = ctl::idAus(e->text());
    dialogs::übergehenMitMeldung([&] {
        const long gruppe = db().einzelwert(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"),
                                            {static_cast<std::int32_t>(artikel)})
                                .alsGanzzahl();
        // The group comes first: its change runs Combo1_Click, which fills Combo2 with the
        // articles among which the next line searches. A deleted article can be found in List2 but
        // is not in Combo2, so nothing is chosen and Command3_Click asks for an article.
        eintragWählen(Combo1, gruppe);
        eintragWählen(Combo2, artikel);
    });
    setzeStandardknopf(Command3);
    setzeAbbruchknopf(Command4);
}

// Books the entry, new or changed, in this order: project, article and quantity are checked, then
// the stock, then the lots are booked out. A refusal leaves before the refresh at the end, so the
// typed values stay for another try. After a booking the panel remains open for the next one.
void Entnahme::Command3_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Projekt auswählen"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Artikel wählen!"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    // A withdrawal takes a quantity above 0 that fits 16 bits.
    const double menge = data::GetZahlwert(Text1->text());
    if (menge <= 0 || menge > 32767) {
        dialogs::meldung(QStringLiteral("Anzahl eingeben!"), Knöpfe::ok, Symbol::keins, QStringLiteral("Der Eingabwächter"));
        Text1->setFocus();
        return;
    }
    const double länge = data::GetZahlwert(Text2->text()), breite = data::GetZahlwert(Text3->text()),
                 höhe = data::GetZahlwert(Text4->text());
    // An empty Label3 reads as 0, and 0 means that no row is replaced, even while Änderung is set.
    const std::int64_t ersetzt = Änderung ? Label3->text().trimmed().toLongLong() : 0;
    const auto bestandFehlt = [] {
        dialogs::meldung(QStringLiteral("Der Bestand reicht für die Buchung nicht!\rBuchung wird nicht ausgeführt!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
    };
    try {
        const std::int32_t einheit = data::GetMengeneinheitsID(artikel);
        double bestand = data::GetVerkaufsArtikelbestand(artikel);
        // Without this a change would be measured against stock its own row has already taken.
        // With 5 left, a row of Eingang -2 and factor 2.5 brings the figure to 10: a change to 4
        // such pieces passes, one to 5 needs 12.5 and is refused.
        if (ersetzt != 0) {
            // The entry's own row counts as given back.
            Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
            auto rs = fibu.öffneRecordset(QStringLiteral("SELECT Eingang, Länge, Breite, Höhe FROM ArtikelKonten WHERE ID = ?"),
                                          {static_cast<long long>(ersetzt)});
            if (!rs.eof())
                bestand -= rs.feld(0).alsDouble() * data::einheitenfaktor(einheit, rs.feld(1).alsDouble(), rs.feld(2).alsDouble(),
                                                                          rs.feld(3).alsDouble());
        }
        // The stock is in the article's unit, the typed count in pieces of the panel's dimensions.
        if (bestand < menge * data::einheitenfaktor(einheit, länge, breite, höhe) - 1e-9) {
            bestandFehlt();
            return;
        }
        double rest = menge;
        // The booking gets the ID of the row to replace together with the project; 0 stands for a
        // new withdrawal.
        data::ChargenAusbuchen(rest, länge, breite, höhe, artikel, QStringLiteral("ProjektNr."), MitarbeiterID,
                               data::Projektentnahme{projekt, ersetzt, projektname()});
    } catch (const DbFehler& f) {
        // Two cases are told apart by the exact wording of the error, so these strings must stay
        // equal to those it is raised with. With another wording the error falls through to the
        // number check or the general report.
        if (f.text() == QStringLiteral("Das Projekt ist nicht mehr vorhanden.")) {
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            List1_Aktuell();
        } else if (f.text() == QStringLiteral("Die Entnahme ist nicht mehr vorhanden.")) {
            // The row the panel changes went meanwhile: the panel closes on the sheet as it stands.
            Command4_Click();
            dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
            Grid1Aktuell();
            dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
        } else if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
            bestandFehlt();
        else
            dialogs::fehlerMelden(f);
        return;
    }
    // The stock went down: the booking has written the shortage figure with it.
    Grid1Aktuell();
    // The stock overview shows what is left after the booking.
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
    // A change is booked once: the panel goes on as a new entry with what it holds.
    if (Änderung) neueEingabe();
}

// Opens the clicked withdrawal in the entry panel as a change. The ledger row is read anew by its
// ID instead of taken from the cells, which hold rounded text. Label3 and Änderung together make
// Command3_Click replace this row.
void Entnahme::Grid1_Click(int zeile)
{
    // Only a material line names a ledger row; labour, heading and sum lines do not.
    if (zeile < 2 || Grid1->text(zeile, 3).trimmed().isEmpty()) return;
    const long long id = Grid1->text(zeile, 0).trimmed().toLongLong();
    Frame2->setTitle(QStringLiteral("Eingabe ändern"));
    Command6->setEnabled(true);
    Änderung = true;
    data::RahmenZentrieren(Frame2, this);
    menutod();
    setzeAbbruchknopf(Command4);
    dialogs::übergehenMitMeldung([&] {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ID, ArtikelID, Eingang, Länge, Breite, Höhe FROM ArtikelKonten "
                                                     "WHERE ID = ?"),
                                      {id});
        if (rs.eof()) {
            // Gone meanwhile: the panel stays unfilled, and "OK" books anew.
            Label3->clear();
            return;
        }
        const std::int32_t artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        const double eingang = rs.feld(2).alsDouble(), länge = rs.feld(3).alsDouble(), breite = rs.feld(4).alsDouble(),
                     höhe = rs.feld(5).alsDouble();
        // The values are held in locals by now. The reading ends before the choices below, whose
        // handlers run queries of their own.
        rs.schließen();
        // Group before article, as the group fills the article list. Both choices run handlers
        // that clear the quantity, propose the article's own measures and empty Label3, so the
        // row's values and its ID have to be set after them.
        eintragWählen(Combo1, data::GetVerkaufsArtikelgruppenID(artikel));
        eintragWählen(Combo2, artikel);
        // The sign turns back to what the user typed: Eingang -3 shows as 3. A row with a positive
        // Eingang shows as a negative number, which Command3_Click refuses as a quantity.
        Text1->setText(core::betragText(-eingang));
        Text2->setText(core::betragText(länge));
        Text3->setText(core::betragText(breite));
        Text4->setText(core::betragText(höhe));
        Text6->clear();
        Label3->setText(QString::number(id));
    });
    setzeStandardknopf(Command3);
}

// Deletes the opened withdrawal after a question, then closes the panel and refreshes sheet and
// stock. A database error is told and leaves the panel open with its entry.
void Entnahme::Command6_Click()
{
    if (dialogs::meldung(QStringLiteral("Wirklich löschen?"), Knöpfe::jaNein, Symbol::keins,
                         QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // Exactly the entry's own row (ledger rows are never reused); nothing when the panel holds none.
    // The article gets its stock back: its shortage figure is written with the deletion.
    bool weg = false;
    if (const long long id = Label3->text().trimmed().toLongLong()) {
        try {
            Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
            // Attached so that the ledger and the main database are reached over one connection,
            // and the deletion and the shortage figure share the transaction opened next.
            fibu.anhängen(db().datei(), QStringLiteral("haupt"));
            Transaktion t(fibu);
            // Read before the deletion, since FehlbestandSchreiben needs the article and the row
            // is gone afterwards. No row gives 0.
            const std::int32_t artikel = static_cast<std::int32_t>(
                fibu.einzelwert(QStringLiteral("SELECT ArtikelID FROM ArtikelKonten WHERE ID = ?"), {id}).alsGanzzahl());
            // With article 0 the DELETE is not even run. A count other than 1 catches a row that
            // went between the reading and the deletion; the transaction is then left unconfirmed.
            weg = artikel == 0 || fibu.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {id}) != 1;
            if (!weg) {
                // After the deletion and before the confirmation, so that the figure is written
                // with the row already gone and both take effect together.
                data::FehlbestandSchreiben(fibu, artikel);
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    }
    // Closed before the message and the refresh; weg holds the outcome until then.
    Command4_Click();
    if (weg) dialogs::meldung(QStringLiteral("Die Entnahme ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    Grid1Aktuell();
    dialogs::übergehenMitMeldung([&] { Grid2aktuell(); });
}

// The common way out of the panel, also for Command3_Click and Command6_Click. The standard and
// cancel buttons are taken back because they point at buttons of the panel now hidden. Label3 and
// Änderung keep their values; Command5_Click and Grid1_Click set the state anew when they open the
// panel.
void Entnahme::Command4_Click()
{
    Frame2->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// Shows the chosen article in the window Materialdaten. The entry panel stays open behind it with
// what it holds.
void Entnahme::Command33_Click()
{
    const std::int32_t artikel = gewählterArtikel();
    if (artikel == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Artikel wählen!"), Knöpfe::ok, Symbol::keins, kWächter);
        return;
    }
    ctl::Fenster* material = ctl::fenster(QStringLiteral("Materialdaten"));
    if (!material) return;
    ctl::zeigen(material);
    // Lets events that showing the window has queued run before its lists are searched.
    QApplication::processEvents();
    // The group and the article chosen there by their hidden ids; one that a
    // list lacks is chosen as nothing.
    if (auto* gruppen = material->findChild<QComboBox*>(QStringLiteral("Combo6")))
        eintragWählen(gruppen, Combo1->currentIndex() < 0 ? 0 : ctl::idAus(Combo1->currentText()));
    // findChild returns null when no child has that name, and the choice is then left out.
    if (auto* artikelliste = material->findChild<QComboBox*>(QStringLiteral("Combo7"))) eintragWählen(artikelliste, artikel);
}

} // namespace purchasing
