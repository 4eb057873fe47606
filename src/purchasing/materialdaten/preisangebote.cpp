// The supplier offers of the shown article: the supplier list with address
// and contact, the tier grid, and the offer panel (Frame6) in which a tier is
// entered, changed or deleted while its derived figures follow each key.
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"
#include "purchasing/zahlen.h"

#include "purchasing/staffeln.h"
#include "core/geld.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace purchasing {

using namespace intern;

namespace {

const QString kAngebote = QStringLiteral("AngeboteEinkauf");

// The offer panel's suppliers as they stand, none chosen.
void lieferantenFüllen(QComboBox* liste)
{
    data::ListeFüllen(liste,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Lieferant = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // No supplier is preselected, so angebotSpeichern can tell from the index that the user has
    // not chosen one yet.
    liste->setCurrentIndex(-1);
}

// The number at the start of the text with a point as the only decimal
// separator: reading stops at the first character that does not belong to it.
double punktzahl(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    bool punkt = false;
    // Takes digits and one point: "12.5 kg" gives 12.5, "1.2.3" gives 1.2, and "1,5" gives 1
    // because the comma ends the number.
    while (i < t.size() && (t[i].isDigit() || (t[i] == QLatin1Char('.') && !punkt))) {
        if (t[i] == QLatin1Char('.')) punkt = true;
        ++i;
    }
    bool ok = false;
    const double w = t.left(i).toDouble(&ok);
    // Text without a leading number, such as an empty field or a lone sign, fails to convert and
    // counts as 0.
    return ok ? w : 0;
}

// An empty text goes into the table as a single blank, not as an empty string.
QString textOderBlank(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; }

// Null and an empty text look the same in the window.
QString feldtext(const Wert& w) { return w.istNull() ? QString() : w.alsText(); }

const QString kAngebotFehlt = QStringLiteral("Das Angebot ist nicht mehr vorhanden.");

// The fields of a tier the offer panel shows and writes.
const QStringList kStaffelfelder{QStringLiteral("LieferantID"), QStringLiteral("ab"), QStringLiteral("Preis"),
                                 QStringLiteral("Bestellnummer"), QStringLiteral("aktualisiert"), QStringLiteral("VE"),
                                 QStringLiteral("Quelle"), QStringLiteral("LieferantenArtikelbezeichnung")};

// A check that goes with the save of a tier, refused under the write lock:
// the save goes back, and the text is told afterwards.
struct Abgelehnt {
    // Not derived from DbFehler, so that angebotÄndern can catch a refusal apart from a database
    // failure and answer it differently.
    QString text;
};

} // namespace

// --- layout ---------------------------------------------------------------------------

void Materialdaten::angeboteAufbauen(QWidget* fläche)
{
    using ctl::neu;
    Label6 = neu<QLabel>(Frame1, QStringLiteral("Label6"), 4095, 6600, 3300, 1410);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7 = neu<QLabel>(Frame1, QStringLiteral("Label7"), 7500, 6600, 3500, 1410);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10 = neu<QLabel>(Frame1, QStringLiteral("Label10"), 120, 8880, 3855, 255);
    Label10->setText(QStringLiteral("Preise nach Abnahmemenge:"));
    Grid1 = neu<ctl::Gitter>(Frame1, QStringLiteral("Grid1"), 120, 9120, 8350, 1750);

    Frame6 = ctl::rahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Angebot erfassen"), 0, 0, 9315, 5745);
    // One row of the panel: index is the slot in Text3 and einheit the slot in Label11. An einheit
    // of -1 means a row without a unit label, whose field takes the full width.
    struct Zeile {
        int index;
        const char* text;
        int einheit;
    };
    // The order here is the order on the screen; the indices follow the meaning of the fields, so
    // rows can be moved without touching the calculation.
    static const Zeile zeilen[] = {{7, "abweichende Artikelbezeichnung des Lieferanten", -1},
                                   {3, "Bestellnummer:", -1},
                                   {1, "Mindestabnahmemenge für Staffelpreis:", 0},
                                   {2, "Preis:", 2},
                                   {0, "Stückzahl in Verpackungseinheit:", 3},
                                   {6, "Menge in Verpackungseinheit:", 4},
                                   {5, "Preis für Verpackungseinheit:", 1},
                                   {4, "Quelle der Preisinformation:", -1}};
    ctl::beschriftung(Frame6, QStringLiteral("Auswahl Lieferant:"), 120, 330, 3600);
    Combo4 = neu<QComboBox>(Frame6, QStringLiteral("Combo4"), 3840, 300, 5300, 315);
    ctl::fürVersteckteIdsEinrichten(Combo4);
    double oben = 720;
    for (const Zeile& z : zeilen) {
        ctl::beschriftung(Frame6, QString::fromUtf8(z.text), 120, oben + 30, 3600);
        const double breite = z.einheit < 0 ? 5300 : 1500;
        Text3[z.index] = neu<QLineEdit>(Frame6, QStringLiteral("Text3_%1").arg(z.index), 3840, oben, breite, 315);
        if (z.einheit >= 0)
            Label11[z.einheit] = neu<QLabel>(Frame6, QStringLiteral("Label11_%1").arg(z.einheit), 5400, oben + 30, 1000, 255);
        // The minimum gets a second field in the same row, for the same quantity in the article's
        // unit. Text3[8] has to be created here because the loops in angeboteVerbinden and
        // Angeboteingabe use all nine fields without a null test.
        if (z.index == 1) {
            Text3[8] = neu<QLineEdit>(Frame6, QStringLiteral("Text3_8"), 6480, oben, 1500, 315);
            Label11[5] = neu<QLabel>(Frame6, QStringLiteral("Label11_5"), 8040, oben + 30, 1000, 255);
        }
        // Eight rows from 720 in steps of 480 put the date field at 4560, above the buttons at
        // 5145. Another row would push the date to 5040 and into the buttons.
        oben += 480;
    }
    Text3[7]->setMaxLength(75);
    Text3[3]->setMaxLength(50);
    Text3[4]->setMaxLength(100);
    ctl::beschriftung(Frame6, QStringLiteral("aktualisiert am:"), 120, oben + 30, 3600);
    // The date field is laid out here and widened by the load.
    DTPicker1 = neu<ctl::Datumsfeld>(Frame6, QStringLiteral("DTPicker1"), 3840, oben, 1300, 315);
    const double knöpfe = 5745 - 600;
    Command7 = ctl::knopf(Frame6, QStringLiteral("Command7"), QStringLiteral("OK"), 120, knöpfe, 2100);
    Command5 = ctl::knopf(Frame6, QStringLiteral("Command5"), QStringLiteral("&Übernehmen"), 2400, knöpfe, 2100);
    Command6 = ctl::knopf(Frame6, QStringLiteral("Command6"), QStringLiteral("&Löschen"), 4680, knöpfe, 2100);
    Command8 = ctl::knopf(Frame6, QStringLiteral("Command8"), QStringLiteral("Abbrechen"), 6960, knöpfe, 2100);
    Frame6->hide();
}

void Materialdaten::angeboteVerbinden()
{
    using M = Materialdaten;
    // The signal also comes with -1 when the choice is cleared, as the refreshes below do on
    // purpose; that case must not load any tiers.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) List1_Click();
    });
    connect(AngebotNeu, &QAction::triggered, this, &M::AngebotNeu_Click);
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid1_Click(zeile); });
    // The fields report keys and focus through the event filter; preisfilter finds the index by
    // comparing the object.
    for (int i = 0; i < 9; ++i) Text3[i]->installEventFilter(this);
    connect(Command5, &QPushButton::clicked, this, &M::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &M::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &M::Command8_Click);
    connect(Command6, &QPushButton::clicked, this, &M::Command6_Click);
}

void Materialdaten::gitterEinrichten()
{
    Grid1->listenEinrichten(6);
    const char* köpfe[] = {"ab", "Preis/VE", "", "Preis/Stck", "aktualisiert", "Quelle"};
    for (int i = 0; i < 6; ++i) Grid1->setzeText(0, i, QString::fromUtf8(köpfe[i]));
    // Column 2 has no heading and a width of 1: it carries the AngebotID, which Grid1_Click reads
    // back. The -1 of column 0 is a placeholder, since the loop starts at 1.
    const double breiten[] = {-1, 1000, 1, 1100, 1300, 4250};
    for (int i = 1; i < 6; ++i) Grid1->setzeSpaltenbreite(i, breiten[i]);
    for (int i : {0, 1, 3}) {
        Grid1->setzeSpaltenausrichtung(i, 4);
        Grid1->setzeFesteAusrichtung(i, 4);
    }
}

bool Materialdaten::preisfilter(QObject* objekt, QEvent* e)
{
    for (int i = 0; i < 9; ++i) {
        if (objekt != Text3[i]) continue;
        // The key release is used because the field already holds the new text by then. On focus,
        // the selection is put off to the next turn of the event loop, as the mouse press that
        // gave the focus would otherwise clear it again.
        if (e->type() == QEvent::KeyRelease)
            Text3_KeyUp(i);
        else if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, Text3[i], [t = Text3[i]] { t->selectAll(); });
        // False lets the field handle the event itself; returning true would swallow it.
        return false;
    }
    return false;
}

// --- the supplier list and the tiers ------------------------------------------------------

void Materialdaten::List1aktuell()
{
    // DISTINCT gives a supplier with several tiers one entry. The inner join leaves out tiers
    // whose supplier has no row in Adressen.
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT DISTINCT Adressen.Suchname, AngeboteEinkauf.LieferantID "
                                     "FROM AngeboteEinkauf INNER JOIN Adressen "
                                     "ON AngeboteEinkauf.LieferantID = Adressen.AdressenID "
                                     "WHERE AngeboteEinkauf.ArtikelID = ? AND AngeboteEinkauf.gelöscht = False "
                                     "ORDER BY Adressen.Suchname"),
                      {artikelID()}, QStringLiteral("Suchname"), QStringLiteral("LieferantID"));
}

double Materialdaten::mengenfaktor() const
{
    // The dimensions come from the labels, so the result follows the article on display.
    // List1_Click works with the stored dimensions instead.
    const double l = data::GetZahlwert(Label8[0]->text());
    const double b = data::GetZahlwert(Label8[1]->text());
    const double h = data::GetZahlwert(Label8[2]->text());
    return data::einheitenfaktor(AktuelleEinheit, l, b, h);
}

void Materialdaten::List1_Click()
{
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    // Other methods call this directly, also with no supplier chosen; the tiers are already
    // removed by then, so the grid stays empty.
    const QListWidgetItem* e = List1->currentItem();
    if (!e) return;
    const auto lieferant = static_cast<std::int32_t>(ctl::idAus(e->text()));
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT AngeboteEinkauf.*, Artikel.Länge AS ArtikelLänge, Artikel.Breite AS ArtikelBreite, Artikel.Höhe AS ArtikelHöhe "
                           "FROM AngeboteEinkauf INNER JOIN Artikel ON AngeboteEinkauf.ArtikelID = Artikel.ArtikelID "
                           "WHERE AngeboteEinkauf.ArtikelID = ? AND AngeboteEinkauf.LieferantID = ? "
                           "AND AngeboteEinkauf.gelöscht = False ORDER BY AngeboteEinkauf.ab"),
            {artikelID(), lieferant});
        bool erste = true;
        QList<QStringList> zeilen;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            auto zahl = [&](const char* f) {
                const Wert w = rs.feld(QString::fromUtf8(f));
                return w.istNull() ? 0.0 : w.alsDouble();
            };
            // Order number and packing unit are taken from the first tier, which is the one with
            // the smallest ab because of the sort order. Without any tier both labels keep their
            // text.
            if (erste) {
                Label8[12]->setText(feldtext(rs.feld(QStringLiteral("Bestellnummer"))));
                Label8[13]->setText(rs.feld(QStringLiteral("VE")).istNull() ? QString() : zahlSchlicht(zahl("VE")));
                erste = false;
            }
            // The grid takes the stored dimensions.
            const double faktor = data::einheitenfaktor(AktuelleEinheit, zahl("ArtikelLänge"), zahl("ArtikelBreite"), zahl("ArtikelHöhe"));
            const double preis = zahl("Preis");
            const Wert datum = rs.feld(QStringLiteral("aktualisiert"));
            // The cells must match the headings of gitterEinrichten, with the AngebotID at
            // position 2. The stored ab counts pieces and is shown in the article's unit: 4 pieces
            // at a factor of 2.5 appear as 10.
            zeilen << QStringList{core::betragText(zahl("ab") * faktor),
                                  core::betragText(preis * faktor * zahl("VE"), 4),
                                  rs.feld(QStringLiteral("AngebotID")).alsText(),
                                  core::betragText(preis, 4),
                                  datum.istNull() ? QString() : datum.alsDatum().toString(QStringLiteral("dd.MM.yyyy")),
                                  feldtext(rs.feld(QStringLiteral("Quelle")))};
        }
        Grid1->zeilenFüllen(2, zeilen);
    } catch (const DbFehler&) {
        // passed over: the grid shows the rows read so far
    }
    switch (AktuelleEinheit) {
    case 1: Grid1->setzeText(0, 1, QStringLiteral("Preis/VE")); break;
    case 3: Grid1->setzeText(0, 1, QStringLiteral("Preis/m")); break;
    case 4: Grid1->setzeText(0, 1, QStringLiteral("Preis/m²")); break;
    case 5: Grid1->setzeText(0, 1, QStringLiteral("Preis/m³")); break;
    default: break;  // kg keeps the heading
    }
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ?"), {lieferant});
        if (rs.eof()) return;
        // Prefix and suffix are added only to a value that is present, so a missing number leaves
        // no lone "Tel. " behind.
        auto teil = [&](const char* feld, const QString& davor = QString(), const QString& danach = QString()) {
            const Wert w = rs.feld(QString::fromUtf8(feld));
            return w.istNull() ? QString() : davor + w.alsText() + danach;
        };
        const QString nl = QStringLiteral("\n");
        // The line breaks are fixed, so a missing part leaves its line blank and the others stay
        // where they are.
        Label6->setText(teil("Firma") + nl + teil("Vorname", {}, QStringLiteral(" ")) + teil("Name") + nl +
                        teil("Straße", {}, QStringLiteral(" ")) + teil("Hausnr") + nl +
                        teil("PLZ", {}, QStringLiteral(" ")) + teil("Ort") + nl + teil("Land"));
        Label7->setText(teil("Telefon 1", QStringLiteral("Tel. ")) + nl + teil("Telefon 2", QStringLiteral("Tel. ")) + nl +
                        teil("Telefon 3", QStringLiteral("Mobil ")) + nl + teil("Telefax", QStringLiteral("Fax ")) + nl +
                        teil("Compuserve", QStringLiteral("E-Mail ")));
    } catch (const DbFehler&) {
        // passed over: the blocks keep what they showed
    }
}

// --- the offer panel ---------------------------------------------------------------------

void Materialdaten::AngebotNeu_Click()
{
    if (!schreibrecht()) return;
    Angeboteingabe();
    // Angeboteingabe leaves these two buttons alone, so each caller sets them. A new offer can be
    // applied repeatedly, but there is nothing stored yet to delete.
    Command5->setEnabled(true);
    Command6->setEnabled(false);
}

void Materialdaten::Angeboteingabe()
{
    // The panel keeps its article: the article choice and the search stay
    // usable under it.
    angebotsArtikel_ = artikelID();
    // Kept as shown, not read from the table: artikelWieGezeigt compares it at the save and so
    // notices an article renamed in the meantime.
    angebotsArtikelname_ = Label8[8]->text();
    QString einheit;
    try {
        const Wert id = db().einzelwert(QStringLiteral("SELECT MengeneinheitsID FROM Artikel WHERE ArtikelID = ?"),
                                        {angebotsArtikel_});
        einheit = data::GetMasseinheit(id.istNull() ? 0 : static_cast<std::int32_t>(id.alsDouble()));
    } catch (const DbFehler&) {
        // passed over: the labels show no unit
    }
    // Undone by menuwach in Command8_Click, so every way of closing the panel has to go through
    // that method.
    menutod();
    // The panel always starts as a new offer. Grid1_Click switches to changing afterwards, and
    // setting the flag before this call would have no effect.
    Editiermodus = false;
    for (QLineEdit* t : Text3) t->clear();
    const QString währung = core::zustand().Währungszeichen;
    Label11[0]->setText(QStringLiteral("Stück"));
    Label11[3]->setText(QStringLiteral("Stück"));
    Label11[1]->setText(währung);
    // The price is meant per unit of the article, not per piece; the calculation of the packing
    // unit's price builds on that.
    Label11[2]->setText(währung + QStringLiteral(" / ") + einheit);
    Label11[4]->setText(einheit);
    Label11[5]->setText(einheit);
    Frame6->setTitle(QStringLiteral("Neues Preisangebot"));
    DTPicker1->setzeDatum(QDate::currentDate());
    data::RahmenZentrieren(Frame6, this);
    // Refilled at each opening, which also drops the supplier chosen last time. A change selects
    // its own supplier later, in angebotZeigen.
    lieferantenFüllen(Combo4);
    Combo4->setFocus();
    setzeStandardknopf(Command7);
    setzeAbbruchknopf(Command8);
}

void Materialdaten::Grid1_Click(int zeile)
{
    // Rows 0 and 1 hold no tier.
    if (zeile < 2) return;
    if (!schreibrecht()) return;
    // The tier held before, when another one is clicked while the panel is open, is let go first.
    angebotsbearbeitung_.reset();
    AktuelleAngebotID = Grid1->text(zeile, 2).toInt();
    // The tier of the article shown, from the supplier whose tiers the grid lists: held (another
    // workstation that holds it is named) and read as it is stored now.
    angebotsLieferant_ = gewählteId(List1);
    // The key names article and supplier besides the AngebotID. Deleted rows are used again for
    // new tiers, so the id alone could by now belong to another article's offer.
    angebotsbearbeitung_.emplace(data::Satzbearbeitung::Art{
        {kAngebote, QStringLiteral("AngebotID"), AktuelleAngebotID,
         {{QStringLiteral("ArtikelID"), Wert(artikelID())}, {QStringLiteral("LieferantID"), Wert(angebotsLieferant_)}}, kAngebotFehlt},
        kStaffelfelder, QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!"), true, kWächter});
    // Without the hold there is nothing to change. A panel still open for the tier clicked before
    // is closed too, since that tier's edit was let go above.
    if (!angebotsbearbeitung_->beginnen()) {
        angebotsbearbeitung_.reset();
        if (Frame6->isVisible()) Command8_Click();
        // The grid shows the supplier's tiers as they are stored now.
        List1_Click();
        return;
    }
    // Comes before the rest because it empties the fields, sets the title for a new offer and
    // clears Editiermodus; everything particular to a change has to follow it.
    Angeboteingabe();
    Command5->setEnabled(false);
    Command6->setEnabled(true);
    setzeStandardknopf(Command7);
    angebotZeigen();
    Frame6->setTitle(QStringLiteral("Ändern eines Preisangebotes"));
    Editiermodus = true;
}

void Materialdaten::angebotZeigen()
{
    // Needs an edit that has begun. Grid1_Click calls this after beginnen has succeeded, and
    // angebotÄndern tests for the edit first.
    const data::Satzbearbeitung& b = *angebotsbearbeitung_;
    auto zahl = [&](const char* f) {
        const Wert& w = b.gelesen(QString::fromUtf8(f));
        return w.istNull() ? 0.0 : w.alsDouble();
    };
    eintragWählen(Combo4, static_cast<std::int32_t>(zahl("LieferantID")));
    Text3[0]->setText(b.gelesen(QStringLiteral("VE")).istNull() ? QString() : zahlSchlicht(zahl("VE")));
    Text3[2]->setText(core::betragText(zahl("Preis"), 4));
    Text3[3]->setText(feldtext(b.gelesen(QStringLiteral("Bestellnummer"))));
    Text3[4]->setText(feldtext(b.gelesen(QStringLiteral("Quelle"))));
    Text3[1]->setText(b.gelesen(QStringLiteral("ab")).istNull() ? QString() : zahlSchlicht(zahl("ab")));
    const Wert& name = b.gelesen(QStringLiteral("LieferantenArtikelbezeichnung"));
    // Without a name of the supplier's own, the article's name is offered as a starting point.
    Text3[7]->setText(name.istNull() ? angebotsArtikelname_ : name.alsText());
    const Wert& datum = b.gelesen(QStringLiteral("aktualisiert"));
    DTPicker1->setzeDatum(datum.istNull() ? QDate() : datum.alsDatum());
    // Fills the quantity and price of the packing unit and the minimum in the unit, none of which
    // is stored. It has to come after pieces, price and minimum are set.
    AngebotAusrechnen(0);
}

void Materialdaten::Text3_KeyUp(int index) { AngebotAusrechnen(index); }

// The index says which field was typed in, and that field is not rewritten, so the cursor and a
// half-typed number stay intact. With 10 pieces, a factor of 2.5 and a price of 4, the packing
// unit holds 25 and costs 100.
void Materialdaten::AngebotAusrechnen(int index)
{
    const double faktor = mengenfaktor();
    auto zahl = [this](int i) { return data::GetZahlwert(Text3[i]->text()); };
    auto vier = [](double w) { return core::betragText(w, 4); };
    switch (index) {
    case 5:
        // The way back from the packing unit: a price of 100 for a quantity of 25 gives 4. A
        // quantity of 0 leaves the price alone instead of dividing by it.
        if (zahl(6) != 0) Text3[2]->setText(vier(zahl(5) / zahl(6)));
        return;
    case 0:
        Text3[6]->setText(zahlSchlicht(zahl(0) * faktor));
        Text3[5]->setText(vier(zahl(2) * zahl(0) * faktor));
        break;
    case 2: Text3[5]->setText(vier(zahl(2) * zahl(0) * faktor)); break;
    case 8:
        // For these units the factor depends on conversion: a minimum of 10 at a factor of 2.5
        // becomes 4 pieces. For the other units the typed text is taken over as it is.
        if (AktuelleEinheit >= 3 && AktuelleEinheit <= 5) {
            if (faktor != 0) Text3[1]->setText(zahlSchlicht(zahl(8) / faktor));
        } else {
            Text3[1]->setText(Text3[8]->text());
        }
        break;
    default: break;
    }
    // The minimum in the unit, from the minimum in pieces as the workstation
    // writes numbers; not while that minimum is typed, so that a decimal
    // comma can be typed there.
    bool ok = false;
    const double stück = QLocale().toDouble(Text3[1]->text().trimmed(), &ok);
    // Text that is no number, such as an empty field, leaves the minimum in the unit as it was.
    if (ok && index != 8) Text3[8]->setText(zahlSchlicht(stück * faktor));
}

bool Materialdaten::angebotSpeichern()
{
    // The focus is set after the message is closed, so that the user lands in the field that has
    // to be corrected.
    auto ablehnen = [](const QString& text, QWidget* fokus) {
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        fokus->setFocus();
    };
    // The checks run from cheap to costly: first the fields, then the query for a duplicate, and
    // the transaction last.
    if (Combo4->currentIndex() < 0) {
        ablehnen(QStringLiteral("Kein Lieferant ausgewählt!"), Combo4);
        return false;
    }
    // A blank field is told as a price of 0 as well.
    if (Text3[2]->text().trimmed().isEmpty() || data::GetZahlwert(Text3[2]->text()) == 0) {
        ablehnen(QStringLiteral("Preis = 0!"), Text3[2]);
        return false;
    }
    // Reads with a point as separator, so "0,5" counts as 0 and is refused like a blank or
    // negative entry. The field then offers 1, selected for overtyping.
    if (!(punktzahl(Text3[1]->text()) > 0)) {
        Text3[1]->setText(QStringLiteral("1"));
        ablehnen(QStringLiteral("Eingabe einer Mindestabnahmemenge ist erforderlich"), Text3[1]);
        Text3[1]->selectAll();
        return false;
    }
    // Tiers start at whole pieces: 12.9 is stored as 12, and the search for duplicates uses this
    // same value.
    const double ab = std::floor(data::GetZahlwert(Text3[1]->text()));
    if (ab > 32767) {
        // ab holds a 16-bit number.
        ablehnen(QStringLiteral("Die Mindestabnahmemenge kann höchstens 32767 Stück betragen!"), Text3[1]);
        Text3[1]->selectAll();
        return false;
    }
    // The whole entry is kept besides its id, because the save checks that the supplier still
    // stands as it was shown here.
    const QString lieferantEintrag = Combo4->currentText();
    const std::int32_t lieferant = static_cast<std::int32_t>(ctl::idAus(lieferantEintrag));
    // The article the panel was opened for, which may differ from the one the window shows by now.
    const std::int32_t artikel = angebotsArtikel_;
    // A new tier of this supplier's that the article already has; asked
    // first, and again under the save's lock.
    const auto doppelt = [&] {
        // When changing a tier this is false without a query, as the search would also find the
        // tier being changed.
        return !Editiermodus
               && db().einzelwert(QStringLiteral("SELECT Count(*) FROM AngeboteEinkauf WHERE ArtikelID = ? AND LieferantID = ? "
                                                 "AND ab = ? AND gelöscht = False"),
                                  {artikel, lieferant, ab})
                          .alsDouble()
                      > 0;
    };
    const auto staffelDoppelt = [&] {
        ablehnen(QStringLiteral("Doppelte Staffelmenge!"), Text3[1]);
        Text3[1]->selectAll();
    };
    try {
        // This early answer spares a transaction. It is not the last word, since another
        // workstation can store the same tier before the lock is taken.
        if (doppelt()) {
            staffelDoppelt();
            return false;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // Makes the panel show the blank that is stored for an empty text.
    for (int i : {3, 4, 7})
        if (Text3[i]->text().isEmpty()) Text3[i]->setText(QStringLiteral(" "));
    const QDate datum = DTPicker1->datum();
    // Shared by both ways of saving. The ArtikelID is left out on purpose: the insert adds it, and
    // a change leaves a tier with its article. An invalid date is stored as null.
    const data::Feldwerte felder{{QStringLiteral("LieferantID"), Wert(lieferant)},
                                 {QStringLiteral("ab"), Wert(ab)},
                                 {QStringLiteral("Preis"), Wert(core::währung(data::GetZahlwert(Text3[2]->text())))},
                                 {QStringLiteral("Bestellnummer"), Wert(textOderBlank(Text3[3]->text()))},
                                 {QStringLiteral("aktualisiert"), datum.isValid() ? Wert(datum) : Wert()},
                                 {QStringLiteral("VE"), Wert(data::GetZahlwert(Text3[0]->text()))},
                                 {QStringLiteral("Quelle"), Wert(textOderBlank(Text3[4]->text()))},
                                 {QStringLiteral("LieferantenArtikelbezeichnung"), Wert(textOderBlank(Text3[7]->text()))}};
    if (Editiermodus) {
        if (!angebotÄndern(felder, lieferant, lieferantEintrag)) return false;
    } else {
        // Declared outside the try because the handler needs them to tell which check failed, and
        // the duplicate is reported after the block.
        bool artikelWeg = false, lieferantWeg = false, nunDoppelt = false;
        try {
            Transaktion t(db());
            artikelWeg = !artikelWieGezeigt(artikel);
            // Number 3021 marks a record that is gone. The handler tells it from other database
            // errors, which are reported as failures.
            if (artikelWeg) throw DbFehler(3021, QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
            lieferantWeg = !lieferantWieGezeigt(db(), lieferant, lieferantEintrag);
            if (lieferantWeg) throw DbFehler(3021, QStringLiteral("Der Lieferant ist nicht mehr vorhanden."));
            // A tier stored meanwhile is said after the transaction has gone back.
            nunDoppelt = doppelt();
            // The new tier may take over a row marked as deleted. That is why gelöscht and
            // gesperrt are written as well; otherwise the values of the old tier would remain.
            if (!nunDoppelt) {
                (void)data::gelöschteZeileOderNeue(db(), freieStaffeln(),
                                                   data::Feldwerte(felder)
                                                       << std::pair{QStringLiteral("ArtikelID"), Wert(artikel)}
                                                       << std::pair{QStringLiteral("gelöscht"), Wert(false)}
                                                       << std::pair{QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))});
                // The only place that confirms. A duplicate or an exception leaves the block
                // without it, and nothing is stored.
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            if (f.nummer() != 3021) {
                dialogs::fehlerMelden(f);
                return false;
            }
            angebotAbgelehnt(f.text(), artikelWeg, lieferantWeg);
            // With both flags false the missing record was neither article nor supplier; the
            // supplier list is read again so that it matches the table.
            if (!artikelWeg && !lieferantWeg) List1aktuell();
            return false;
        }
        if (nunDoppelt) {
            staffelDoppelt();
            List1aktuell();
            return false;
        }
    }
    List1aktuell();
    if (List1->count() > 0) {
        // Clearing the choice first makes sure that currentRowChanged comes with row 0 and runs
        // List1_Click, even if that row was current already. The first supplier by name is shown,
        // which need not be the one just saved.
        List1->setCurrentRow(-1);
        List1->setCurrentRow(0);
        // The article has a price now: its order quantity can be typed, as
        // when it is shown with its offers.
        Text4->setEnabled(true);
    }
    core::EigeneSperrenFreigeben(kAngebote);
    return true;
}

// The name is part of the test because deleted article rows are taken again for new articles: the
// same id can stand for something else by now.
bool Materialdaten::artikelWieGezeigt(std::int32_t artikel)
{
    // The offer is for the article the panel was opened for: still live under the name shown.
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE ArtikelID = ? AND gelöscht = False AND Artikel = ?"),
                           {artikel, angebotsArtikelname_})
               .alsGanzzahl()
           == 1;
}

void Materialdaten::angebotAbgelehnt(const QString& text, bool artikelWeg, bool lieferantWeg)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    if (artikelWeg) {
        // The window shows the group's articles as they stand now.
        Command8_Click();
        // Run after the panel is closed, and only with a group chosen, as there is no article list
        // to renew otherwise.
        if (Combo6->currentIndex() >= 0) Combo6_Click();
    } else if (lieferantWeg) {
        // The panel stays open on the suppliers as they stand now.
        lieferantenFüllen(Combo4);
        Combo4->setFocus();
    }
}

bool Materialdaten::angebotÄndern(const data::Feldwerte& felder, std::int32_t lieferant, const QString& lieferantEintrag)
{
    // Without a held tier there is nothing to write to, and the save counts as not done.
    if (!angebotsbearbeitung_) return false;
    using E = data::Satzbearbeitung::Ergebnis;
    E ergebnis = E::fehler;
    bool artikelWeg = false, lieferantWeg = false;
    try {
        // Only the fields changed here are written, each while it still holds what was read.
        ergebnis = angebotsbearbeitung_->speichern(felder, [&] {
            // With it, under the same lock, the article and the supplier as the panel shows them.
            artikelWeg = !artikelWieGezeigt(angebotsArtikel_);
            // The exception leaves speichern before it completes, and the flags, captured by
            // reference, tell the handler below which check refused.
            if (artikelWeg) throw Abgelehnt{QStringLiteral("Der Artikel ist nicht mehr vorhanden.")};
            lieferantWeg = !lieferantWieGezeigt(db(), lieferant, lieferantEintrag);
            if (lieferantWeg) throw Abgelehnt{QStringLiteral("Der Lieferant ist nicht mehr vorhanden.")};
        });
    } catch (const Abgelehnt& a) {
        angebotAbgelehnt(a.text, artikelWeg, lieferantWeg);
        return false;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    // Only gespeichert lets the caller go on. A tier changed elsewhere is shown again with the
    // panel open, a missing one closes the panel and renews the grid, and a lock or an error
    // leaves the entries standing.
    switch (ergebnis) {
    case E::gespeichert: return true;
    case E::geändert:
        // The tier as it is stored now, for the user to change again.
        angebotZeigen();
        return false;
    case E::fehlt:
        Command8_Click();
        List1_Click();
        return false;
    case E::gesperrt:
    case E::fehler: return false;
    }
    return false;
}

// The result is not needed: the panel stays open either way, so further tiers for the same
// supplier can be typed.
void Materialdaten::Command5_Click() { angebotSpeichern(); }

void Materialdaten::Command7_Click()
{
    // Closes after a successful save only, so refused entries can be corrected.
    if (angebotSpeichern()) Command8_Click();
}

void Materialdaten::Command8_Click()
{
    // Also serves as the way out after failures, so it must work with no edit held; reset on an
    // empty optional does nothing.
    angebotsbearbeitung_.reset();
    Frame6->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    core::EigeneSperrenFreigeben(kAngebote);
}

void Materialdaten::Command6_Click()
{
    try {
        // Uses the supplier remembered when the tier was clicked, not the one in Combo4, which the
        // user may have changed since. Article and supplier in the key keep a reused row from
        // being deleted.
        data::zeileLöschen(db(), {QStringLiteral("AngeboteEinkauf"), QStringLiteral("AngebotID"), AktuelleAngebotID,
                                  {{QStringLiteral("ArtikelID"), Wert(angebotsArtikel_)}, {QStringLiteral("LieferantID"), Wert(angebotsLieferant_)}},
                                  QStringLiteral("Das Angebot ist nicht mehr vorhanden.")});
    } catch (const DbFehler& f) {
        // A tier that is already gone gets a plain message, and other errors go to the error
        // dialog. Either way the panel closes and the supplier list is renewed.
        if (f.nummer() == 3021) dialogs::meldung(f.text(), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
        else dialogs::fehlerMelden(f);
        Command8_Click();
        List1aktuell();
        return;
    }
    // The panel is closed first, which lets go of the tier's edit. The grid is then emptied by
    // hand: if this was the last offer, no supplier is left to choose and List1_Click would not
    // run to clear it.
    Command8_Click();
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    List1aktuell();
    if (List1->count() > 0) {
        // As after a save, going through -1 forces the tiers of the first supplier to be read
        // again.
        List1->setCurrentRow(-1);
        List1->setCurrentRow(0);
    }
}

} // namespace purchasing
