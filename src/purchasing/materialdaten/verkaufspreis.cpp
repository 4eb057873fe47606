// The sale price of the shown article, proposed from its last purchase price
// and the company's markup (Frame12), the calculation defaults (Frame11), and
// the stepping through a supplier's tiers when a new price list arrives
// (Frame14, Frame15).
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"

#include "core/geld.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace purchasing {

using namespace intern;

namespace {


// Column 0 (Text) is the markup that Command22_Click reads by position, so the order of the
// columns matters.
const QString& vorgabenAbfrage()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QString sql = QStringLiteral("SELECT Text, Text2 FROM Einstellungen WHERE Passwort = 'Kalkulation'");
    return sql;
}

// The id of the defaults row; Null when there is none.
const QString kVorgabenzeile = QStringLiteral("SELECT EinstellID FROM Einstellungen WHERE Passwort = 'Kalkulation'");

// Selects the field's whole text once it has the focus.
void beimFokusMarkieren(QLineEdit* feld)
{
    // The event filter sees the focus event before the field does. A zero timer puts the selection
    // behind the event being handled, so the field's own handling cannot undo it. With the field
    // as context object, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
}

} // namespace

// --- layout ------------------------------------------------------------------------------

void Materialdaten::preiseAufbauen(QWidget* fläche)
{
    using ctl::neu;
    // Sale price, inside the article view.
    Frame12 = ctl::rahmen(Frame1, QStringLiteral("Frame12"), QStringLiteral("Verkaufspreis festlegen"), 0, 0, 7470, 4050);
    Grid5 = neu<ctl::Gitter>(Frame12, QStringLiteral("Grid5"), 120, 300, 7200, 1900);
    ctl::beschriftung(Frame12, QStringLiteral("Verkaufspreis"), 120, 2430, 1800);
    Text7 = neu<QLineEdit>(Frame12, QStringLiteral("Text7"), 2040, 2400, 1800, 315);
    Command25 = ctl::knopf(Frame12, QStringLiteral("Command25"), QStringLiteral("OK"), 1200, 3360, 2100);
    Command26 = ctl::knopf(Frame12, QStringLiteral("Command26"), QStringLiteral("Abbrechen"), 3900, 3360, 2100);
    // Each panel is built once and starts hidden. The click handlers bring it up and hide it
    // again, so texts left in its fields survive until the next opening overwrites them.
    Frame12->hide();

    Frame11 = ctl::rahmen(fläche, QStringLiteral("Frame11"), QStringLiteral("Kalkulationsvorgaben"), 0, 0, 6045, 2670);
    ctl::beschriftung(Frame11, QStringLiteral("Preisaufschlag bei Verkaufsgeschäften in %"), 120, 390, 4200);
    Text6[0] = neu<QLineEdit>(Frame11, QStringLiteral("Text6_0"), 4440, 360, 1440, 315);
    Text6[0]->setMaxLength(15);
    ctl::beschriftung(Frame11, QStringLiteral("Preisnachlass bei Gebrauchtverkäufen in %"), 120, 870, 4200);
    Text6[1] = neu<QLineEdit>(Frame11, QStringLiteral("Text6_1"), 4440, 840, 1440, 315);
    Text6[1]->setMaxLength(25);
    Command24 = ctl::knopf(Frame11, QStringLiteral("Command24"), QStringLiteral("OK"), 840, 1920, 2100);
    Command23 = ctl::knopf(Frame11, QStringLiteral("Command23"), QStringLiteral("Abbrechen"), 3120, 1920, 2100);
    Frame11->hide();

    // Price list: supplier and order.
    Frame14 = ctl::rahmen(fläche, QStringLiteral("Frame14"), QString(), 0, 0, 4935, 3375);
    ctl::beschriftung(Frame14, QStringLiteral("Auswahl Lieferant"), 120, 240, 4600);
    Combo2 = neu<QComboBox>(Frame14, QStringLiteral("Combo2"), 120, 480, 4600, 315);
    // The entries carry the address id inside their text. Command29_Click gets it back with idAus,
    // and PreislisteEingeben takes the readable part with kurztextAus.
    ctl::fürVersteckteIdsEinrichten(Combo2);
    // Radio buttons exclude each other within one parent, so the pair gets a frame of its own.
    auto* reihenfolge = ctl::rahmen(Frame14, QStringLiteral("Frame14_Reihenfolge"),
                                    QStringLiteral("Festlegen der Reihenfolge"), 120, 960, 4600, 1300);
    // As a child of Frame14 it appears and disappears with that panel once it is marked as shown.
    reihenfolge->show();
    Option3[0] = neu<QRadioButton>(reihenfolge, QStringLiteral("Option3_0"), 120, 300, 3000, 315);
    Option3[0]->setText(QStringLiteral("Bestellnummer"));
    Option3[1] = neu<QRadioButton>(reihenfolge, QStringLiteral("Option3_1"), 120, 720, 3000, 315);
    Option3[1]->setText(QStringLiteral("Artikel"));
    Command29 = ctl::knopf(Frame14, QStringLiteral("Command29"), QStringLiteral("OK"), 1420, 2640, 2100);
    Frame14->hide();

    // Price list: stepping.
    Frame15 = ctl::rahmen(fläche, QStringLiteral("Frame15"),
                          QStringLiteral("Preisberichtigungen nach Erhalt einer neuen Preisliste"), 0, 0, 8655, 4815);
    struct Zeile {
        const char* text;
        QLabel** wert;
        const char* name;
    };
    // Each row pairs a caption with the address of the member that is to hold the value label. The
    // loop writes the new label through that address, so a further line needs only a further row
    // here.
    const Zeile zeilen[] = {{"Lieferant:", &Label31, "Label31"},
                            {"sie bearbeiten gerade Eintrag:", &Label32, "Label32"},
                            {"Artikel:", &Label33, "Label33"},
                            {"Bestellnummer:", &Label38, "Label38"},
                            {"Preisstaffel ab Bestellmenge:", &Label40, "Label40"}};
    // Rows are 420 twips apart: the five labels lie at 360, 780, 1200, 1620 and 2040, then Text8
    // at 2460, Text9 at 2880 and the date at 3300, which leaves the buttons at 4200 free.
    double oben = 360;
    for (const Zeile& z : zeilen) {
        ctl::beschriftung(Frame15, QString::fromUtf8(z.text), 120, oben, 3000);
        *z.wert = neu<QLabel>(Frame15, QString::fromUtf8(z.name), 3240, oben, 5200, 255);
        oben += 420;
    }
    // The caption sits 30 lower than its field because the input fields are taller (315) than the
    // value labels above (255).
    ctl::beschriftung(Frame15, QStringLiteral("Preis:"), 120, oben + 30, 3000);
    Text8 = neu<QLineEdit>(Frame15, QStringLiteral("Text8"), 3240, oben, 1800, 315);
    oben += 420;
    ctl::beschriftung(Frame15, QStringLiteral("Quelle der Preisinformation:"), 120, oben + 30, 3000);
    Text9 = neu<QLineEdit>(Frame15, QStringLiteral("Text9"), 3240, oben, 5200, 315);
    Text9->setMaxLength(100);
    oben += 420;
    ctl::beschriftung(Frame15, QStringLiteral("Datum:"), 120, oben + 30, 3000);
    DTPicker2 = neu<ctl::Datumsfeld>(Frame15, QStringLiteral("DTPicker2"), 3240, oben, 1600, 315);
    // Carries the AngebotID of the tier on display but stays hidden. Saving takes the id from
    // Korrekturliste, not from here.
    Label44 = neu<QLabel>(Frame15, QStringLiteral("Label44"), 5040, oben, 1000, 255);
    Label44->hide();
    Command32 = ctl::knopf(Frame15, QStringLiteral("Command32"), QStringLiteral("vorheriger "), 240, 4200, 2500);
    Command31 = ctl::knopf(Frame15, QStringLiteral("Command31"), QStringLiteral("nächster"), 3060, 4200, 2500);
    Command30 = ctl::knopf(Frame15, QStringLiteral("Command30"), QStringLiteral("Abbrechen"), 5880, 4200, 2500);
    Frame15->hide();
}

// Call after preiseAufbauen and after Command22 and the two menu actions exist: the pointers are
// used as they are, and installing the filter on a field not yet built would dereference an
// invalid pointer.
void Materialdaten::preiseVerbinden()
{
    using M = Materialdaten;
    connect(Command22, &QPushButton::clicked, this, &M::Command22_Click);
    connect(Command25, &QPushButton::clicked, this, &M::Command25_Click);
    connect(Command26, &QPushButton::clicked, this, &M::Command26_Click);
    connect(OptionenKalkulationsvorgaben, &QAction::triggered, this, &M::OptionenKalkulationsvorgaben_Click);
    connect(Command24, &QPushButton::clicked, this, &M::Command24_Click);
    connect(Command23, &QPushButton::clicked, this, &M::Command23_Click);
    connect(EinkaufNeuePreislist, &QAction::triggered, this, &M::EinkaufNeuePreislist_Click);
    // The activated signal comes only from a choice by the user. Resetting the index in
    // EinkaufNeuePreislist_Click therefore does not enable Command29.
    connect(Combo2, &QComboBox::activated, this, &M::Combo2_Click);
    connect(Command29, &QPushButton::clicked, this, &M::Command29_Click);
    connect(Command31, &QPushButton::clicked, this, &M::Command31_Click);
    connect(Command32, &QPushButton::clicked, this, &M::Command32_Click);
    connect(Command30, &QPushButton::clicked, this, &M::Command30_Click);
    // preisfilterFelder goes through the same five fields; a field added here has no effect there
    // until it is in that list too.
    for (QLineEdit* t : {Text6[0], Text6[1], Text7, Text8, Text9}) t->installEventFilter(this);
}

// True swallows the event, false lets it go on to the field. Focus events are passed on, since the
// field must still take the focus itself.
bool Materialdaten::preisfilterFelder(QObject* objekt, QEvent* e)
{
    for (QLineEdit* t : {Text6[0], Text6[1], Text7, Text8, Text9}) {
        if (objekt != t) continue;
        if (e->type() == QEvent::FocusIn) beimFokusMarkieren(t);
        if (e->type() == QEvent::KeyPress && (t == Text6[0] || t == Text6[1])) {
            // Whole percentages only: every character but a digit is
            // discarded, Backspace too.
            const auto* taste = static_cast<QKeyEvent*>(e);
            const QString text = taste->text();
            const bool ziffer = text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
            // A key that yields no text, such as an arrow key, passes so that the cursor can be
            // moved. "7" passes as a digit, while "," has text that is no digit and is dropped.
            // Backspace is named separately so that it is caught even if it comes without text.
            if (!ziffer && (!text.isEmpty() || taste->key() == Qt::Key_Backspace)) return true;
        }
        return false;
    }
    return false;
}

// --- the sale price ----------------------------------------------------------------------------

void Materialdaten::Command22_Click()
{
    // The checks and the reading come before menutod, so the early returns up to there need no
    // menuwach.
    if (!schreibrecht()) return;
    Wert text;
    try {
        auto rs = db().öffneRecordset(vorgabenAbfrage());
        // Without a defaults row there is no markup to calculate with. The defaults panel opens in
        // place of this one, and the sale price has to be called up again afterwards.
        if (rs.eof()) {
            OptionenKalkulationsvorgaben_Click();
            return;
        }
        text = rs.feld(0);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    const float aufschlag = static_cast<float>(data::GetZahlwert(text.istNull() ? QString() : text.alsText()));
    // The purchase price is taken from the article view, not read again from the database. An
    // empty label counts as 0 and leads to the "nicht bekannt" branch below.
    const QString preistext = Label8[5]->text();
    const double preis = preistext.isEmpty() ? 0 : core::währung(data::GetZahlwert(preistext));

    // The panel holds its article: "OK" writes the sale price into this one only.
    vkArtikel_ = artikelID();
    // The name is kept beside the id because the UPDATE in Command25_Click matches both. The label
    // must therefore show the name exactly as it is stored.
    vkName_ = Label8[8]->text();
    data::RahmenZentrieren(Frame12, this);
    const auto g = ctl::twipsGeometrie(Frame12);
    // Shifts the centred panel left by half its own width: with a left edge of 5000 and a width of
    // 7470 it moves to 5000 - 3735 = 1265. Without a known geometry it stays centred.
    if (g) ctl::platzieren(Frame12, g->left() - g->width() / 2, g->top(), g->width(), g->height());
    // From here on the panel must be left through Command26_Click, which calls menuwach.
    menutod();

    const QString w = core::zustand().Währungszeichen;
    Grid5->setzeFesteZeilen(0);
    Grid5->setzeFesteSpalten(0);
    Grid5->setzeSpalten(2);
    Grid5->setzeZeilen(5);
    Grid5->setzeSpaltenbreite(0, 2500);
    Grid5->setzeSpaltenbreite(1, 4000);
    Grid5->setzeSpaltenausrichtung(0, 1);
    Grid5->setzeSpaltenausrichtung(1, 1);
    const QString köpfe[] = {QStringLiteral("Artikel"), QStringLiteral("letzer Einkauf"),
                             QStringLiteral("Preisaufschlag (%)"), QStringLiteral("Preisaufschlag (") + w + QStringLiteral(")"),
                             QStringLiteral("kalkulierter Preis (") + w + QStringLiteral(")")};
    // The grid is addressed as row, column: column 0 holds the captions, column 1 the values.
    for (int i = 0; i < 5; ++i) Grid5->setzeText(i, 0, köpfe[i]);
    Grid5->setzeText(0, 1, Label8[8]->text());
    if (preis <= 0) {
        Grid5->setzeText(1, 1, QStringLiteral("nicht bekannt"));
        // The grid keeps its texts between openings, so the calculated rows are emptied; otherwise
        // the previous article's figures would remain and row 4 would be proposed as the price.
        for (int i = 2; i <= 4; ++i) Grid5->setzeText(i, 1, QString());
    } else {
        // The markup's amount is held as money before it is added.
        const double betrag = core::währung(preis * aufschlag / 100);
        // Without group separators a markup of 1250 reads "1250%".
        QLocale ort;
        ort.setNumberOptions(QLocale::OmitGroupSeparator);
        Grid5->setzeText(1, 1, core::betragText(preis) + w);
        // Seven significant digits match what a float can hold: 33.3 is stored as about 33.299999
        // and is still shown with one decimal place.
        Grid5->setzeText(2, 1, ort.toString(aufschlag, 'g', 7) + QStringLiteral("%"));
        Grid5->setzeText(3, 1, core::betragText(preis * aufschlag / 100));
        // With a purchase price of 80 and a markup of 50, row 3 shows 40 and row 4 shows 120.
        // Neither carries the currency sign: the captions name it, and row 4 becomes the text of
        // an input field.
        Grid5->setzeText(4, 1, core::betragText(preis + betrag));
    }
    // The proposal is the text of row 4. With an unknown purchase price that row is empty, and the
    // user types the price without a proposal.
    Text7->setText(Grid5->text(4, 1));
    setzeStandardknopf(Command25);
    setzeAbbruchknopf(Command26);
    Text7->setFocus();
    Text7->selectAll();
}

void Materialdaten::Command25_Click()
{
    if (dialogs::meldung(QStringLiteral("Änderung übernehmen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         kWächter) != dialogs::Knopf::ja)
        return;
    // Only the text in Text7 counts, whether it is still the proposal or was typed over; the grid
    // is not consulted.
    const double vk = core::währung(data::GetZahlwert(Text7->text()));
    try {
        // Only while it is still the live article the panel was opened for: another workstation may
        // have deleted it, and a new article may have taken its row.
        if (db().ausführen(QStringLiteral("UPDATE Artikel SET VK = ? WHERE ArtikelID = ? AND gelöscht = False AND Artikel = ?"),
                           {vk, vkArtikel_, vkName_})
            != 1) {
            dialogs::meldung(QStringLiteral("Der Artikel ist nicht mehr vorhanden."), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            Command26_Click();
            return;
        }
    } catch (const DbFehler& f) {
        // The panel stays open with the typed price, so "OK" can be pressed again.
        dialogs::fehlerMelden(f);
        return;
    }
    Command26_Click();
    ArtikeldatenAnzeigen();
}

// The one way to close the sale price panel, used by "Abbrechen" and by Command25_Click. It undoes
// what Command22_Click set: both button roles and menutod.
void Materialdaten::Command26_Click()
{
    Frame12->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// --- the calculation defaults ---------------------------------------------------------------

void Materialdaten::OptionenKalkulationsvorgaben_Click()
{
    try {
        // The check may itself read the database, hence the try block. It stands before menutod,
        // so a refusal leaves the form as it was.
        if (core::istBerechtigt(QStringLiteral("Adressen"), 3, true) == 0) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    menutod();
    Wert zeile;
    try {
        // Made once when there is none: the test and the new row are one step for all workstations.
        Transaktion t(db());
        zeile = db().einzelwert(kVorgabenzeile);
        if (zeile.istNull()) {
            db().ausführen(QStringLiteral("INSERT INTO Einstellungen (Passwort, Text, Text2) VALUES ('Kalkulation', '50', '50')"));
            // The id has to be fetched straight after the INSERT, before another one on this
            // connection replaces it.
            zeile = Wert(static_cast<long long>(db().letzteId()));
        }
        // Leaving the block without this call takes the new row back.
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // menutod has already run, so each failure from here on must call menuwach before it
        // returns.
        menuwach();
        return;
    }
    // The defaults as they are stored now; "OK" writes only what is changed here, each over what was read.
    vorgabenbearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Einstellungen"), QStringLiteral("EinstellID"), zeile.alsGanzzahl(),
         {{QStringLiteral("Passwort"), Wert(QStringLiteral("Kalkulation"))}}, QStringLiteral("Die Kalkulationsvorgaben sind nicht mehr vorhanden."),
         false},
        {QStringLiteral("Text"), QStringLiteral("Text2")},
        QStringLiteral("Die Kalkulationsvorgaben wurden inzwischen an einem anderen Arbeitsplatz geändert!"), false, kWächter});
    if (!vorgabenbearbeitung_->beginnen()) {
        // Command24_Click tests whether an edit exists, so one that did not begin must not be left
        // behind.
        vorgabenbearbeitung_.reset();
        menuwach();
        return;
    }
    vorgabenZeigen();
    data::RahmenZentrieren(Frame11, this);
    setzeStandardknopf(Command24);
    setzeAbbruchknopf(Command23);
    Text6[0]->setFocus();
}

// Needs a begun edit in vorgabenbearbeitung_. It serves the opening of the panel and the reload
// after a conflict, and it overwrites whatever is typed in both fields. Null appears as an empty
// field, which Command24_Click refuses until it is filled.
void Materialdaten::vorgabenZeigen()
{
    for (int i = 0; i < 2; ++i) {
        const Wert& w = vorgabenbearbeitung_->gelesen(i == 0 ? QStringLiteral("Text") : QStringLiteral("Text2"));
        Text6[i]->setText(w.istNull() ? QString() : w.alsText());
    }
}

void Materialdaten::Command24_Click()
{
    for (QLineEdit* t : Text6) {
        if (t->text().isEmpty()) {
            dialogs::meldung(QStringLiteral("Eingabe fehlt!"), dialogs::Knöpfe::okAbbrechen, dialogs::Symbol::ausruf,
                             kWächter);
            // The first empty field gets the focus; the second is looked at only once the first is
            // filled.
            t->setFocus();
            return;
        }
    }
    if (dialogs::meldung(QStringLiteral("Änderungen übernehmen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::frage,
                         kWächter) != dialogs::Knopf::ja)
        return;
    bool entfernt = false;
    try {
        // Removed since the panel opened: made anew with what was typed, as the first save makes them.
        entfernt = db().einzelwert(kVorgabenzeile).istNull();
        if (entfernt) {
            Transaktion t(db());
            // Another workstation may have made the row anew between the test above and this
            // transaction. The UPDATE then finds it and the INSERT is skipped, so no second
            // defaults row arises.
            if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Text = ?, Text2 = ? WHERE Passwort = 'Kalkulation'"),
                               {Text6[0]->text(), Text6[1]->text()}) == 0)
                db().ausführen(QStringLiteral("INSERT INTO Einstellungen (Passwort, Text, Text2) VALUES ('Kalkulation', ?, ?)"),
                               {Text6[0]->text(), Text6[1]->text()});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // When the row had been removed, the values are already written above. The running edit still
    // refers to the old id and is passed over.
    if (!entfernt && vorgabenbearbeitung_) {
        using E = data::Satzbearbeitung::Ergebnis;
        switch (vorgabenbearbeitung_->speichern({{QStringLiteral("Text"), Wert(Text6[0]->text())},
                                                 {QStringLiteral("Text2"), Wert(Text6[1]->text())}})) {
        case E::gespeichert: break;
        case E::geändert:
            // The defaults as they are stored now, to be changed anew.
            vorgabenZeigen();
            return;
        // The row vanished between the test above and this save. The panel closes, and the next
        // opening makes a new row with 50 and 50.
        case E::fehlt: break;
        case E::gesperrt:
        // The panel stays open with the typed values, so the save can be repeated.
        case E::fehler: return;
        }
    }
    Command23_Click();
}

void Materialdaten::Command23_Click()
{
    // Drops the values read at opening, so the next opening compares against freshly read ones.
    vorgabenbearbeitung_.reset();
    Frame11->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// --- the price list ------------------------------------------------------------------------------

void Materialdaten::EinkaufNeuePreislist_Click()
{
    if (!schreibrecht()) return;
    menutod();
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Lieferant = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // No supplier is preselected, and Command29 stays disabled until Combo2_Click reports a
    // choice.
    Combo2->setCurrentIndex(-1);
    Command29->setEnabled(false);
    data::RahmenZentrieren(Frame14, this);
    Combo2->setFocus();
    Option3[0]->setChecked(true);
}

void Materialdaten::Combo2_Click()
{
    Command29->setEnabled(true);
    setzeStandardknopf(Command29);
}

// Reads the supplier's tiers completely into memory, so no recordset stays open while the user
// steps. A DbFehler goes to the caller. Called for the first display and again after each write or
// refusal.
void Materialdaten::korrekturlisteLesen(std::int32_t lieferant)
{
    // A placeholder can stand for a value but not for a column, so the name is joined into the
    // text; it can only be one of these two constants. The "ab" appended after it keeps an
    // article's tiers in ascending order of quantity.
    const QString ordnung = Option3[1]->isChecked() ? QStringLiteral("Artikel.Artikel") : QStringLiteral("AngeboteEinkauf.Bestellnummer");
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT AngeboteEinkauf.Bestellnummer, AngeboteEinkauf.ArtikelID, AngeboteEinkauf.AngebotID, "
                       "Artikel.Artikel, AngeboteEinkauf.ab, AngeboteEinkauf.Preis, AngeboteEinkauf.aktualisiert, "
                       "AngeboteEinkauf.Quelle FROM AngeboteEinkauf "
                       "INNER JOIN Artikel ON AngeboteEinkauf.ArtikelID = Artikel.ArtikelID "
                       "WHERE AngeboteEinkauf.LieferantID = ? AND AngeboteEinkauf.gelöscht = False ORDER BY ") +
            ordnung + QStringLiteral(", AngeboteEinkauf.ab"),
        {lieferant});
    // Emptied only after the query has opened, so a failure there leaves the old list and its
    // count in place.
    Korrekturliste.clear();
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        auto text = [&](int i) { return rs.feld(i).istNull() ? QString() : rs.feld(i).alsText(); };
        auto zahl = [&](int i) { return rs.feld(i).istNull() ? 0.0 : rs.feld(i).alsDouble(); };
        // The values are assigned by position and must follow the order of Korrektur's members;
        // the indices follow the SELECT. Price, date and source are also kept exactly as read,
        // Null included, because korrekturSpeichern compares them with the stored row.
        Korrekturliste << Korrektur{text(0), static_cast<std::int32_t>(zahl(1)), static_cast<std::int32_t>(zahl(2)),
                                    text(3), static_cast<int>(zahl(4)), zahl(5), rs.feld(5), rs.feld(6), rs.feld(7)};
    }
    Korrekturanzahl = static_cast<int>(Korrekturliste.size());
}

void Materialdaten::Command29_Click()
{
    if (Combo2->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Lieferant wählen!"), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         QStringLiteral("Der Eingabewähter"));
        return;
    }
    // Kept in a member because each reading after a save needs the supplier again.
    korrekturLieferant_ = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    try {
        korrekturlisteLesen(korrekturLieferant_);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Cleared before the stepping starts, which sets only an abort button; Command30_Click
    // therefore has no default button to reset.
    setzeStandardknopf(nullptr);
    if (Korrekturanzahl > 0) {
        Frame14->hide();
        // Positions count from 1, as shown to the user; list access subtracts 1.
        Korrekturposition = 1;
        PreislisteEingeben();
    } else {
        dialogs::meldung(QStringLiteral("Von diesem Lieferanten sind bisher keine Preise erfasst!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::keins, kWächter);
        Frame14->hide();
        // The stepping never began, so Command30_Click will not run and menuwach has to be called
        // here.
        menuwach();
    }
}

// Requires Korrekturposition between 1 and Korrekturanzahl, since the list is accessed without a
// further check. Callers deal with an empty list first.
void Materialdaten::PreislisteEingeben()
{
    data::RahmenZentrieren(Frame15, this);
    const Korrektur& k = Korrekturliste.at(Korrekturposition - 1);
    // Combo2 still holds the choice although its panel is hidden.
    Label31->setText(QStringLiteral("Lieferant: ") + ctl::kurztextAus(Combo2->currentText()));
    Label32->setText(QStringLiteral(" %1 von %2").arg(Korrekturposition).arg(Korrekturanzahl));
    Label33->setText(k.Artikel);
    Label38->setText(k.Bestellnummer);
    Label40->setText(QString::number(k.ab));
    Text8->setText(core::betragText(k.Preis, 4));
    // Date and source are proposed for the new price list; the stored ones are not shown. Moving
    // on without typing thus still writes today's date and "Preisliste" to the tier.
    DTPicker2->setzeDatum(QDate::currentDate());
    Text9->setText(QStringLiteral("Preisliste"));
    Label44->setText(QString::number(k.AngebotID));
    setzeAbbruchknopf(Command30);
    Text8->setFocus();
}

// True means that the tier was written and the list read again, with Korrekturposition adjusted to
// it. On false the user has already been told and the display is settled, so the caller must not
// step.
bool Materialdaten::korrekturSpeichern()
{
    // The offer panel's check: a tier without a price is not stored.
    if (Text8->text().trimmed().isEmpty() || data::GetZahlwert(Text8->text()) == 0) {
        dialogs::meldung(QStringLiteral("Preis = 0!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text8->setFocus();
        return false;
    }
    // The tier shown, while it is still this supplier's live tier of that article: not a row deleted
    // meanwhile and taken by another supplier's offer.
    const Korrektur k = Korrekturliste.at(Korrekturposition - 1);
    const data::GehalteneZeile staffel{
        QStringLiteral("AngeboteEinkauf"), QStringLiteral("AngebotID"), k.AngebotID,
        {{QStringLiteral("ArtikelID"), Wert(k.ArtikelID)}, {QStringLiteral("LieferantID"), Wert(korrekturLieferant_)}},
        QStringLiteral("Das Angebot ist nicht mehr vorhanden.")};
    // The step confirms the price it showed, as of its date and from its source: the price is
    // compared under the write lock also when it was not typed (one stored meanwhile, by a receipt
    // booking or an offer panel, is not marked as the price list's), and each of the three fields is
    // written only while it still holds what the list read. So this goes through the lower
    // felderSchreiben, which compares every field given, not through an edit that compares only the
    // fields changed here. The step holds no lock.
    const QDate datum = DTPicker2->datum();
    // Each entry gives the field, its new value and the value it must still hold. An invalid date
    // is written as Null, an empty source as a single space.
    const QList<data::Feldänderung> felder{
        {QStringLiteral("Preis"), Wert(core::währung(data::GetZahlwert(Text8->text()))), k.gelesenerPreis},
        {QStringLiteral("aktualisiert"), datum.isValid() ? Wert(datum) : Wert(), k.gelesenesDatum},
        {QStringLiteral("Quelle"), Wert(Text9->text().isEmpty() ? QStringLiteral(" ") : Text9->text()), k.geleseneQuelle}};
    // Holds the reason for a refusal; empty means that the tier was written.
    QString abgelehnt;
    try {
        Transaktion t(db());
        if (data::felderSchreiben(db(), staffel, felder, false) == data::Schreibausgang::geschrieben)
            t.bestätigen();
        else
            abgelehnt = QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!");
    } catch (const DbFehler& f) {
        // This number means that the tier is no longer there. It is treated like a change made
        // elsewhere: the list is read again and shown. Other errors are reported, and the list
        // stays as it was.
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) {
            dialogs::fehlerMelden(f);
            return false;
        }
        abgelehnt = f.text();
    }
    try {
        // This clears the list, which is why k is a copy and not a reference into it.
        korrekturlisteLesen(korrekturLieferant_);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // The same entry again, wherever the new reading put it; one gone: the entry now in its place.
    for (int i = 0; i < Korrekturanzahl; ++i)
        if (Korrekturliste[i].AngebotID == k.AngebotID) Korrekturposition = i + 1;
    // If the last of 5 entries is gone, position 5 becomes 4. For an empty list the upper bound is
    // raised to 1, because clamp needs bounds that are not reversed; callers then test
    // Korrekturanzahl.
    Korrekturposition = std::clamp(Korrekturposition, 1, std::max(1, Korrekturanzahl));
    if (abgelehnt.isEmpty()) return true;
    // Said after the transaction has gone back, and the list as it stands now shown from the same place.
    dialogs::meldung(abgelehnt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    if (Korrekturanzahl == 0) Command30_Click();
    else PreislisteEingeben();
    return false;
}

void Materialdaten::Command31_Click()
{
    if (!korrekturSpeichern()) return;
    // The count is the one just read and may have shrunk during the save, even to 0. At position 7
    // of 7 the entry is stored first, then the stepping ends.
    if (Korrekturanzahl == 0 || Korrekturposition >= Korrekturanzahl) {
        dialogs::meldung(QStringLiteral("Ende der Datensätze erreicht."), dialogs::Knöpfe::ok, dialogs::Symbol::keins,
                         kWächter);
        Command30_Click();
        return;
    }
    ++Korrekturposition;
    PreislisteEingeben();
}

void Materialdaten::Command32_Click()
{
    // Going back stores the displayed tier just as going forward does.
    if (!korrekturSpeichern()) return;
    if (Korrekturanzahl == 0) {
        Command30_Click();
        return;
    }
    // At the first entry the position stays, and the same tier is shown again with its newly
    // stored price.
    if (Korrekturposition > 1) --Korrekturposition;
    PreislisteEingeben();
}

// Ends the stepping without writing the tier on display. Tiers confirmed before stay stored, since
// each had its own transaction.
void Materialdaten::Command30_Click()
{
    Frame15->hide();
    setzeAbbruchknopf(nullptr);
    menuwach();
}

} // namespace purchasing
