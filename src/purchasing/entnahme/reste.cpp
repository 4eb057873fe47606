// The withdrawal window's remnants back to stock: the project's withdrawn
// batches, and a remnant booked back within what the project took.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "print/dialoge/druckvorsch.h"
#include "schema/fibu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace purchasing {

using namespace intern;

namespace {

// Foreground colour that Grid4_Click gives the picked row; the other rows get 0.
constexpr long kRot = 255;

// The project's net withdrawal of the article's batch in the article's unit:
// what it took less what came back.
double nettoentnahme(Verbindung& fibu, std::int32_t projekt, std::int32_t artikel, std::int64_t charge, std::int32_t einheit)
{
    // The summed expression follows the article's unit: unit 3 multiplies the count by the length,
    // unit 4 by length and width, unit 5 by all three, and other units sum the bare count.
    // Command18_Click builds its own amount by the same steps, so the two must change together or
    // the comparison mixes units.
    QString menge = QStringLiteral("Eingang");
    if (einheit >= 3 && einheit <= 5) menge += QStringLiteral(" * Länge");
    if (einheit == 4 || einheit == 5) menge += QStringLiteral(" * Breite");
    if (einheit == 5) menge += QStringLiteral(" * Höhe");
    // Withdrawals stand in the ledger as negative Eingang and remnants as positive, hence the
    // minus. In unit 3, a withdrawal of -2 at 3 m and a remnant of 1 at 1.5 m sum to -4.5, so 4.5
    // can still come back.
    return -fibu.einzelwert(QStringLiteral("SELECT Sum(") + menge
                                + QStringLiteral(") FROM ArtikelKonten WHERE ProjektID = ? AND ArtikelID = ? AND ChargenID = ?"),
                            {projekt, artikel, static_cast<long long>(charge)})
                .alsDouble();
}

} // namespace

void Entnahme::restepanelAufbauen(QWidget* fl)
{
    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Reste zurück an Lager"), 0, 0, 8400, 5400);
    panelbeschriftung(Frame6, "Label1_14", "Artikel auswählen", 240, 300, 4000);
    Grid4 = ctl::neu<ctl::Gitter>(Frame6, QStringLiteral("Grid4"), 240, 540, 7920, 2700);
    panelbeschriftung(Frame6, "Label1_20", "Anzahl", 240, 3420, 1200);
    Text11 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text11"), 240, 3660, 1200, 315);
    // The captions of the three measures are kept as members because Grid4_Click shows and hides
    // them together with their fields.
    Label1_17 = panelbeschriftung(Frame6, "Label1_17", "Länge (m)", 1560, 3420, 1200);
    Text10 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text10"), 1560, 3660, 1200, 315);
    Label1_16 = panelbeschriftung(Frame6, "Label1_16", "Breite (m)", 2880, 3420, 1200);
    Text9 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text9"), 2880, 3660, 1200, 315);
    Label1_15 = panelbeschriftung(Frame6, "Label1_15", "Höhe (m)", 4200, 3420, 1200);
    Text8 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text8"), 4200, 3660, 1200, 315);
    panelbeschriftung(Frame6, "Label1_11", "Datum", 5520, 3420, 1400);
    Datumin2 = ctl::neu<ctl::Datumsfeld>(Frame6, QStringLiteral("Datumin2"), 5520, 3660, 1400, 315);
    Label4 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label4"), 7080, 3700, 1080, 285);
    Command18 = ctl::knopf(Frame6, QStringLiteral("Command18"), QStringLiteral("OK"), 240, 4560, 2000);
    Command17 = ctl::knopf(Frame6, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 2400, 4560, 2000);
    Frame6->hide();
    rahmenEinrichten(Frame6);
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->installEventFilter(this);

    using E = Entnahme;
    connect(Command15, &QPushButton::clicked, this, &E::Command15_Click);
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this](int zeile) { Grid4_Click(zeile); });
    // textChanged also fires when the code itself clears the field, so Text11_Change runs then
    // too.
    connect(Text11, &QLineEdit::textChanged, this, [this] { Text11_Change(); });
    connect(Command18, &QPushButton::clicked, this, &E::Command18_Click);
    connect(Command17, &QPushButton::clicked, this, &E::Command17_Click);
}

// --- remnants back to stock ---------------------------------------------------------------

void Entnahme::Command15_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;
    // Rows 0 and 1 are headers. The grid, restzeilen_ and the pick are reset together, so an index
    // from the project shown before cannot point into the new list.
    Grid4->setzeZeilen(2);
    restzeilen_.clear();
    gepickt_ = -1;
    try {
        // Opens the accounting file of the current year; the limit in Command18_Click is read from
        // the file chosen the same way.
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ID, ArtikelID, ChargenID, Preis, Eingang, Länge, Breite, Höhe "
                                                     "FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                      {projekt});
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            // The unit starts as 1, which has no measures, and keeps that value if the lookup
            // below fails.
            Restzeile r{rs.feld(0).alsGanzzahl(), static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()), rs.feld(2).alsGanzzahl(),
                        rs.feld(3).alsDouble(), 1, rs.feld(5).alsDouble(), rs.feld(6).alsDouble(), rs.feld(7).alsDouble()};
            QString name;
            dialogs::übergehen([&] {
                // The unit is fetched before the name, so a failing name lookup does not cost the
                // line its unit.
                r.einheit = data::GetMengeneinheitsID(r.artikelID);
                name = data::GetVerkaufsArtikelname(r.artikelID);  // a deleted article shows without a name
            });
            // Nine columns: name, count, length, width, height, booking ID, article, batch and
            // price. The count is shown with its sign turned: an Eingang of -4 reads 4, and a
            // remnant already booked back as 1 reads -1.
            QStringList z{name, core::zahltext(-rs.feld(4).alsDouble()), QString(), QString(), QString(),
                          core::zahltext(double(r.id)), core::zahltext(r.artikelID), core::zahltext(double(r.charge)),
                          maß(r.preis)};
            if (r.einheit >= 3 && r.einheit <= 5) z[2] = maß(r.länge);
            if (r.einheit == 4 || r.einheit == 5) z[3] = maß(r.breite);
            if (r.einheit == 5) z[4] = maß(r.höhe);
            // Both lists grow in step, so grid row n + 2 belongs to restzeilen_[n]. Grid4_Click
            // relies on this; a line skipped in only one of them would book against the wrong
            // batch.
            zeilen << z;
            restzeilen_ << r;
        }
        Grid4->zeilenFüllen(2, zeilen);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    data::RahmenZentrieren(Frame6, this);
    Datumin2->setzeDatum(QDate::currentDate());
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->clear();
    // Which measures apply depends on the article's unit, so they stay hidden until a line is
    // picked.
    for (QWidget* w : {static_cast<QWidget*>(Text8), static_cast<QWidget*>(Text9), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(Label1_15), static_cast<QWidget*>(Label1_16), static_cast<QWidget*>(Label1_17)})
        w->hide();
    setzeAbbruchknopf(Command17);
    // Disabled only after the fields were cleared, since clearing Text11 can run Text11_Change. A
    // positive count enables it again.
    Command18->setEnabled(false);
    // This flag is shared with the name panel, where Command1_Click reads it to choose between
    // renaming and creating.
    Änderung = false;
    menutod();
}

// Picks the line a remnant is given back to: remembers its index, marks it, and shows just the
// measure fields its unit needs. Command18_Click later takes the visible fields as the ones to
// check.
void Entnahme::Grid4_Click(int zeile)
{
    // Grid row 2 is entry 0; a click on a header row gives a negative index and is ignored.
    const int i = zeile - 2;
    if (i < 0 || i >= restzeilen_.size()) return;
    gepickt_ = i;
    const Restzeile& r = restzeilen_[i];
    Label4->setText(Grid4->text(zeile, 5));
    // The line picked in red, the others black.
    for (int z = 2; z < Grid4->zeilen(); ++z)
        for (int s = 0; s < 9; ++s) Grid4->setzeVordergrund(z, s, z == zeile ? kRot : 0);
    for (QLineEdit* f : {Text8, Text9, Text10, Text11}) f->clear();
    // Unit 3 asks for length, unit 4 for length and width, unit 5 for height as well; other units
    // need only the count.
    const bool länge = r.einheit >= 3 && r.einheit <= 5, breite = r.einheit == 4 || r.einheit == 5, höhe = r.einheit == 5;
    Text10->setVisible(länge);
    Label1_17->setVisible(länge);
    Text9->setVisible(breite);
    Label1_16->setVisible(breite);
    Text8->setVisible(höhe);
    Label1_15->setVisible(höhe);
    Text11->setFocus();
}

// Enables OK as soon as the count is positive. It does not disable it again when the count is
// emptied, so Command18_Click tests the count itself.
void Entnahme::Text11_Change()
{
    if (data::GetZahlwert(Text11->text()) <= 0) return;
    Command18->setEnabled(true);
    setzeStandardknopf(Command18);
}

// Books the remnant in three stages: the entries are checked against the picked line, the total is
// checked and written in one transaction, and the outcome is reported once that transaction has
// ended.
void Entnahme::Command18_Click()
{
    const std::int32_t projekt = projektID();
    if (gepickt_ < 0 || projekt == 0) return;  // no line picked: nothing to give back to
    const Restzeile r = restzeilen_[gepickt_];
    const auto abweisen = [&](QLineEdit* feld, const QString& text, Knöpfe knöpfe) {
        dialogs::meldung(text, knöpfe, Symbol::ausruf, kWächter);
        feld->clear();
        feld->setFocus();
    };
    // The limits as the list shows them, three decimals.
    const auto grenze = [](double wert) { return std::round(wert * 1000) / 1000; };
    // Each row ties a field to its limit and its two messages; the first field that fails ends the
    // booking attempt.
    const struct {
        QLineEdit* feld;
        double grenze;
        const char* zuGroß;
        const char* fehlt;
    } maße[] = {{Text8, grenze(r.höhe), "Höhe zu groß!", "Höhenangabe fehlt!"},
                {Text9, grenze(r.breite), "Breite zu groß!", "Breitenangabe fehlt!"},
                {Text10, grenze(r.länge), "Länge zu groß!", "Längenangabe fehlt!"}};
    for (const auto& m : maße) {
        // Asks whether the field itself is hidden within the panel, which is how Grid4_Click marks
        // a measure that does not apply.
        if (!m.feld->isVisibleTo(Frame6)) continue;
        const double wert = data::GetZahlwert(m.feld->text());
        // The limit is the rounded one: a stored 1.2346 gives 1.235, so typing 1.235 passes here.
        // The total below is still compared with unrounded ledger figures.
        if (wert > m.grenze) {
            abweisen(m.feld, QString::fromUtf8(m.zuGroß), Knöpfe::okAbbrechen);
            return;
        }
        if (wert <= 0) {
            abweisen(m.feld, QString::fromUtf8(m.fehlt), Knöpfe::ok);
            return;
        }
    }
    const double menge = data::GetZahlwert(Text11->text());
    if (menge <= 0) {
        abweisen(Text11, QStringLiteral("Anzahl nicht oder falsch eingegeben!"), Knöpfe::ok);
        return;
    }
    const bool mitLänge = r.einheit >= 3 && r.einheit <= 5, mitBreite = r.einheit == 4 || r.einheit == 5,
               mitHöhe = r.einheit == 5;
    // A measure that does not apply is booked as 1, which leaves products of the measures
    // unchanged.
    const double länge = mitLänge ? data::GetZahlwert(Text10->text()) : 1;
    const double breite = mitBreite ? data::GetZahlwert(Text9->text()) : 1;
    const double höhe = mitHöhe ? data::GetZahlwert(Text8->text()) : 1;
    // The amount in the article's unit: 3 pieces of 2 m by 0.5 m in unit 4 make 3.
    double inEinheit = menge;
    if (mitLänge) inEinheit *= länge;
    if (mitBreite) inEinheit *= breite;
    if (mitHöhe) inEinheit *= höhe;
    const QDate tag = Datumin2->datum().isValid() ? Datumin2->datum() : QDate::currentDate();
    const QString name = projektname();
    // Declared outside the block so that the messages can wait until the transaction is over; a
    // dialog opened inside would hold the write lock until someone answered it.
    bool zuViel = false, projektWeg = false;
    try {
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), true);
        // The main database for the shortage figure, written with the stock given back.
        fibu.anhängen(db().datei(), QStringLiteral("haupt"));
        // The limit read under the write lock: two workstations cannot give
        // back more than the project took.
        Transaktion t(fibu);
        // The project shown, still live under its name: not one that took its row meanwhile.
        projektWeg = fibu.einzelwert(QStringLiteral("SELECT Count(*) FROM Projekte WHERE ID = ? AND gelöscht = False AND Projektname = ?"),
                                     {projekt, name})
                         .alsGanzzahl()
                     != 1;
        // Remnants booked earlier are already in the net sum, so repeated returns share one limit:
        // after 5 taken and 2 returned, 3.5 is refused. The small tolerance absorbs floating-point
        // error, as 3 * 0.1 comes out slightly above 0.3.
        zuViel = !projektWeg && inEinheit > nettoentnahme(fibu, projekt, r.artikelID, r.charge, r.einheit) + 1e-9;
        if (!zuViel && !projektWeg) {
            // Eingang takes the positive piece count, not the multiplied amount, because the
            // measures have their own columns and nettoentnahme multiplies them in. The price is
            // that of the picked line.
            fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Breite, "
                                          "Höhe, Buchungstext, LSDatum, PersonalID, Datum, ProjektID) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 'Rest', ?, ?, ?, ?)"),
                           {static_cast<long long>(r.charge), r.artikelID, menge, Wert(r.preis), länge, breite,
                            höhe, tag, MitarbeiterID, tag, projekt});
            // Must come after the insert, to see the new booking, and before the commit, so that a
            // failure here also undoes the booking.
            data::FehlbestandSchreiben(fibu, r.artikelID);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (projektWeg) {
        // Told after the rollback; the panel closes on the projects as they stand.
        Command17_Click();
        dialogs::meldung(QStringLiteral("Das Projekt ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
        List1_Aktuell();
        return;
    }
    if (zuViel) {
        // The panel and the picked line stay, so a smaller count can be entered at once.
        abweisen(Text11, QStringLiteral("Der Rest ist größer als die Entnahme des Projekts!"), Knöpfe::ok);
        return;
    }
    Grid1Aktuell();
}

// Serves as Cancel and also closes the panel when the project has gone. The default and cancel
// buttons are released because they belong to the panel now hidden, and menuwach() pairs with the
// menutod() of Command15_Click.
void Entnahme::Command17_Click()
{
    Frame6->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

} // namespace purchasing
