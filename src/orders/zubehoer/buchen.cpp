// The accessory booking window: its controls, the filling from a hand-over,
// the two bookings and the way back to the window that opened it.
#include "orders/zubehoer/buchen.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "data/artikel.h"
#include "data/zahlwert.h"
#include "orders/intern.h"
#include "orders/kalkulation/kalkulation.h"
#include "orders/kalkulation/intern.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

// Both names serve twice: füllen writes one of them into Quelle, where ausKalkulation reads it
// back, and schließen and the calculation booking pass them to ctl::istGeladen and ctl::fenster as
// window names. A text changed here must therefore still match the name of the window it opens
// again.
const QString kKalkulation = QStringLiteral("Kalkulation");
const QString kBestand = QStringLiteral("Bestandserfassung");
// Command1_Click compares the truncated quantity with this limit: 32767.9 still passes as 32767,
// while 32768 stops the booking.
constexpr long long kGrößte = 32767;  // quantities are 16-bit whole numbers in the order tables

// The label is a store, not a display: it is hidden at once and gets no position. Its content is
// kept as text, which other methods read back through GetZahlwert or by comparing strings.
QLabel* versteckt(QWidget* eltern, const QString& name)
{
    auto* l = ctl::benannt<QLabel>(name, eltern);
    l->hide();
    return l;
}

// The figures share width and right alignment, so the two rents and their sum stand in one column.
QLabel* wert(QWidget* eltern, const QString& name, double l, double o)
{
    auto* w = ctl::neu<QLabel>(eltern, name, l, o, 1000, 255);
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return w;
}

} // namespace

// The controls must exist before they are connected: verbinden uses the pointers that aufbauen
// sets, and until then they are null. Connecting last also means that no handler runs while the
// controls are still being created.
ZubehörBuchen::ZubehörBuchen() : ctl::Fenster(QStringLiteral("ZubehörBuchen"))
{
    aufbauen();
    verbinden();
}

void ZubehörBuchen::aufbauen()
{
    setWindowTitle(QStringLiteral("Zubehör"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Hinzufügen = ctl::hauptmenü(Menüleiste, QStringLiteral("Hinzufügen"), QStringLiteral("&Hinzufügen"));
    HinzufügenArtikel = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenArtikel"), QStringLiteral("&Artikel"),
                                         QKeySequence(Qt::CTRL | Qt::Key_N));

    auto* fläche = ctl::fläche(this, Menüleiste);

    Quelle = versteckt(fläche, QStringLiteral("Quelle"));
    zuID = versteckt(fläche, QStringLiteral("zuID"));
    Label11 = versteckt(fläche, QStringLiteral("Label11"));
    Ändernflag = versteckt(fläche, QStringLiteral("Ändernflag"));

    Label1 = ctl::neu<QLabel>(fläche, QStringLiteral("Label1"), 240, 120, 7000, 285);
    Label1->setText(QStringLiteral("Für den Artikel:"));
    Label2 = ctl::neu<QLabel>(fläche, QStringLiteral("Label2"), 240, 420, 7000, 285);
    Label3 = ctl::neu<QLabel>(fläche, QStringLiteral("Label3"), 240, 720, 7000, 285);
    Label3->setText(QStringLiteral("ist Zubehör erforderlich!"));

    // The grid is only placed here. Form_Load gives it columns and headings, füllen its
    // accessories.
    Zubehörtabelle = ctl::neu<ctl::Gitter>(fläche, QStringLiteral("Zubehörtabelle"), 240, 1140, 6500, 4200);

    Frame3 = ctl::rahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Werte für 1 Stück"), 7000, 1140, 4200, 1380);
    ctl::beschriftung(Frame3, QStringLiteral("Mietpreis des Artikels"), 120, 300, 2800);
    ctl::beschriftung(Frame3, QStringLiteral("Mietpreis des Zubehörs"), 120, 660, 2800);
    ctl::beschriftung(Frame3, QStringLiteral("Mietpreis gesamt"), 120, 1020, 2800);
    Label7 = wert(Frame3, QStringLiteral("Label7"), 3000, 300);
    Label8 = wert(Frame3, QStringLiteral("Label8"), 3000, 660);
    Label9 = wert(Frame3, QStringLiteral("Label9"), 3000, 1020);

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Buchungsoptionen"), 7000, 2640, 4200, 1380);
    Frame1->setToolTip(QStringLiteral("Wenn aktiviert werden die oben angezeigten Beträge gebucht."));
    // The index is the meaning: Command1_Click reads 0 to decide whether anything is booked,
    // kalkulationBuchen reads 1 for charging and 2 for separate positions. Reordering the texts
    // without changing those reads would book something other than what is ticked. The texts are
    // plain char strings with umlauts, hence fromUtf8.
    const char* optionen[] = {"Zubehör buchen", "Zubehör berechen", "als neue Auftragsposition(en)"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = ctl::neu<QCheckBox>(Frame1, QStringLiteral("Check1_%1").arg(i), 120, 300 + i * 330, 3900, 255);
        Check1[i]->setText(QString::fromUtf8(optionen[i]));
    }

    Command1 = ctl::knopf(fläche, QStringLiteral("Command1"), QStringLiteral("Zubehör &Buchen"), 7000, 4200, 2040);
    Command2 = ctl::knopf(fläche, QStringLiteral("Command2"), QStringLiteral("&Zubehör nicht buchen"), 9160, 4200, 2040);
    // In a dialog an auto-default button also answers Enter pressed in another control, but Enter
    // in Text1 has to take over the typed value and not start a booking.
    for (QPushButton* k : {Command1, Command2}) k->setAutoDefault(false);

    // Position and size are placeholders: Zubehörtabelle_Click moves the box over the clicked
    // cell. It is a child of the same area as the list, not of the list, so the cell's place has
    // to be mapped to it.
    Text1 = ctl::neu<Eingabefeld>(fläche, QStringLiteral("Text1"), 0, 0, 700, 255);
    Text1->markierenBeiFokus = true;
    Text1->hide();

    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Zubehör bearbeiten"), 2000, 1500, 5600, 3300);
    Option1[0] = ctl::neu<QRadioButton>(Frame2, QStringLiteral("Option1_0"), 120, 300, 2400, 255);
    Option1[0]->setText(QStringLiteral("aus Verleihbestand"));
    Option1[1] = ctl::neu<QRadioButton>(Frame2, QStringLiteral("Option1_1"), 2760, 300, 2400, 255);
    Option1[1]->setText(QStringLiteral("aus Warenbestand"));
    const auto liste = [this](const QString& name, const QString& titel, double oben) {
        ctl::beschriftung(Frame2, titel, 120, oben, 2000);
        auto* c = ctl::neu<QComboBox>(Frame2, name, 2160, oben - 30, 3240, 315);
        // The entries carry their database id along with the name in one text. Combo1_Click and
        // Command3_Click take it out again with ctl::idAus, so a list filled in another form would
        // give them no usable id.
        ctl::fürVersteckteIdsEinrichten(c);
        return c;
    };
    Combo1 = liste(QStringLiteral("Combo1"), QStringLiteral("Auswahl Artikelgruppe"), 720);
    comb = liste(QStringLiteral("comb"), QStringLiteral("Auswahl Artikel"), 1140);
    Combo10 = liste(QStringLiteral("Combo10"), QStringLiteral("Auswahl Kombination"), 1560);
    ctl::beschriftung(Frame2, QStringLiteral("Anzahl"), 120, 1980, 2000);
    Text2 = ctl::neu<Eingabefeld>(Frame2, QStringLiteral("Text2"), 2160, 1950, 1000, 315);
    Text2->markierenBeiFokus = true;
    Command3 = ctl::knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("OK"), 2160, 2640, 1500);
    Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 3840, 2640, 1500);
    for (QPushButton* k : {Command3, Command4}) k->setAutoDefault(false);
    Frame2->hide();
}

void ZubehörBuchen::verbinden()
{
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Zubehörtabelle, &platform::controls::Gitter::cellClicked, this, [this](int z, int s) { Zubehörtabelle_Click(z, s); });
    // The key comes by reference, not through a signal, so that Text1_KeyPress can set it to 0
    // after it has handled Enter or Escape.
    Text1->tastendruck = [this](int& taste) { Text1_KeyPress(taste); };
    connect(HinzufügenArtikel, &QAction::triggered, this, [this] { HinzufügenArtikel_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            // Changing the choice toggles two buttons, one off and one on. Reacting to the one
            // switched on refills the lists once and with the right index.
            if (an) Option1_Click(i);
        });
    // These signals also come when code fills, clears or selects in a list, not just on a user's
    // choice. The three handlers therefore return at once while the index is below 0.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(comb, &QComboBox::currentIndexChanged, this, [this] { comb_Click(); });
    connect(Combo10, &QComboBox::currentIndexChanged, this, [this] { Combo10_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Lays out the grid once per load. Row 0 holds the headings and row 1 stays empty, so accessories
// begin at row 2; the loops and range checks of the other methods count on that.
void ZubehörBuchen::Form_Load()
{
    ctl::Gitter* g = Zubehörtabelle;
    g->setzeSpalten(6);
    g->setzeZeilen(2);
    g->setzeFesteZeilen(1);
    g->setzeFesteSpalten(0);
    const char* köpfe[] = {"Anzahl", "Artikel", "Preis", "Betrag"};
    for (int s = 0; s < 4; ++s) g->setzeText(0, s, QString::fromUtf8(köpfe[s]));
    // Columns 4 and 5 carry id and kind of the accessory. Their width of 1 keeps them out of sight
    // while their texts stay readable for the bookings and the editing frame.
    const double breiten[] = {700, 4000, 700, 700, 1, 1};
    for (int s = 0; s < 6; ++s) g->setzeSpaltenbreite(s, breiten[s]);
    g->setzeSpaltenausrichtung(1, 1);
    // Flattens the empty row 1, so the first accessory appears directly under the headings.
    g->setzeZeilenhöhe(1, 1);
    Text2->clear();
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
}

// Runs at each activation, so a window the user has moved goes back to the top left corner when it
// is activated again.
void ZubehörBuchen::Form_Activate() { move(0, 0); }

// The cancel flag is left alone, so closing is not refused here. Other kinds of unloading are
// passed over: Command2_Click has already called schließen itself before it unloads, and the
// opener needs to be given back once.
void ZubehörBuchen::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    // The close box books nothing, as "&Zubehör nicht buchen" does.
    if (art == ctl::Entladeart::Benutzer) schließen();
}

// The hidden label alone decides which booking runs, whether prices may be edited and which window
// is shown again. It has to be set before any of these is asked.
bool ZubehörBuchen::ausKalkulation() const { return Quelle->text() == kKalkulation; }

// --- filling ---------------------------------------------------------------------

void ZubehörBuchen::zeileAnhängen(long long menge, const QString& bezeichnung, std::int32_t id, int herkunft)
{
    // The price is looked up by id and kind for every appended row, so an accessory replaced or
    // added in the editing frame also starts at its standard price, whatever rent the old row had
    // been given.
    const double preis = data::GetStandardpreis(id, static_cast<std::int16_t>(herkunft));
    const QString t(QLatin1Char('\t'));
    // One tab-separated text fills columns 0 to 5. For 8 pieces at 2.50 they become quantity 8,
    // designation, price 2.50, amount 20.00, id and kind. The order must match the headings and
    // the column numbers used by summenNeu, Text1_KeyPress and both bookings.
    Zubehörtabelle->zeileHinzufügen(QStringLiteral(" ") + QString::number(menge) + t + bezeichnung + t +
                                    core::betragText(preis) + t + core::betragText(double(menge) * preis) + t +
                                    QStringLiteral(" ") + QString::number(id) + t + QStringLiteral(" ") +
                                    QString::number(herkunft));
}

// Closing the earlier offer has to come before Quelle gets its new text, since schließen finds the
// opener through it; set first, the new text would give back the wrong window. The new content is
// looked up before the window is shown, so a database failure on the way leaves through the
// caller's handler without presenting a half-filled list.
void ZubehörBuchen::füllen(const core::Zubehörangebot& a)
{
    // A window still showing the accessories of another row starts empty;
    // their opener is given back as if they were not booked.
    if (isVisible() && !Quelle->text().isEmpty()) schließen();
    // An earlier offer may have been left with the frame or the in-place box open and the controls
    // locked by menutod. Hiding both, cutting the list to its two base rows and calling menuwach
    // undoes that state.
    Frame2->hide();
    Text1->hide();
    Zubehörtabelle->setzeZeilen(2);
    menuwach();

    const bool kalkulation = a.Quelle == core::Zubehörquelle::Kalkulation;
    Quelle->setText(kalkulation ? kKalkulation : kBestand);
    zuID->setText(QString::number(a.zuID));
    // These four values are kept beside zuID because an id alone does not prove that the row is
    // still the same one. The bookings compare them with the stored row before they write;
    // systemID_ serves the stock booking, auftragNr_ the calculation.
    systemID_ = a.SystemID;
    auftragNr_ = a.AuftragNr;
    hauptArtikel_ = a.ArtikelID;
    hauptHerkunft_ = a.HerkunftID;
    // A system line has no booking options, so the frame is hidden for it. The ticks are reset in
    // both cases, which keeps choices made for an earlier offer from reaching this one.
    Frame1->setVisible(kalkulation);
    std::int32_t id = a.ArtikelID;
    std::int16_t art = a.HerkunftID;
    Label2->setText(data::GetArtikelbezeichnung(id, art));
    Label7->setText(core::betragText(data::GetStandardpreis(a.ArtikelID, a.HerkunftID)));
    for (int i = 0; i < 3; ++i) Check1[i]->setChecked(i == 0);
    // summenNeu divides by this count later, so it has to be the owner's count and not a quantity
    // from the list.
    Label11->setText(QString::number(a.Anzahl));
    // Sums the rent for one owner, independent of its count: 2 accessories per piece at 2.50 add
    // 5.00, while the row itself shows 2 x 4 = 8 pieces for 4 owners.
    double jeStück = 0;
    for (const core::Zubehörbedarf& z : a.Zubehör) {
        std::int32_t zid = z.ArtikelID;
        std::int16_t zart = z.HerkunftID;
        const QString bezeichnung = data::GetArtikelbezeichnung(zid, zart);
        zeileAnhängen(z.jeStück * a.Anzahl, bezeichnung, z.ArtikelID, z.HerkunftID);
        jeStück += double(z.jeStück) * data::GetStandardpreis(z.ArtikelID, z.HerkunftID);
    }
    Label8->setText(core::betragText(jeStück));
    // The owner's rent is read back from Label7, so the sum builds on the figure that is on
    // display. summenNeu does the same after a correction.
    Label9->setText(core::betragText(data::GetZahlwert(Label7->text()) + jeStück));
    Label1->setText(QStringLiteral("Für  ") + QString::number(a.Anzahl) + QStringLiteral(" Stück"));
    // This is just the starting value: a click on the list sets the flag to True and the menu
    // entry sets it to False before Command3_Click reads it.
    Ändernflag->setText(a.Änderung ? QStringLiteral("True") : QStringLiteral("False"));
    ctl::zeigen(this);
    Command1->setFocus();
}

// --- booking ---------------------------------------------------------------------

void ZubehörBuchen::Command1_Click()
{
    // Without the tick for booking, an order position goes straight on to closing. For a system
    // line the options are hidden and the booking runs regardless of the tick.
    if (Check1[0]->isChecked() || !ausKalkulation()) {
        // A row beyond 16 bits would not be stored as shown: nothing is booked.
        for (int z = 2; z < Zubehörtabelle->zeilen(); ++z)
            if (std::trunc(data::GetZahlwert(Zubehörtabelle->text(z, 0))) > kGrößte) {
                dialogs::meldung(QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!"), dialogs::Knöpfe::ok,
                                 dialogs::Symbol::ausruf, kWächter);
                // Leaves the window open with its list unchanged, so the quantity can be corrected
                // and booked again.
                return;
            }
        // Exactly one of the two bookings runs. After a failure, which it has already reported,
        // the window stays open for another try.
        if (!(ausKalkulation() ? kalkulationBuchen() : bestandBuchen())) return;
    }
    // A finished booking leaves by the same way as no booking: opener shown, window unloaded.
    Command2_Click();
}

// The order matters: schließen still reads Quelle to find the opener, so it runs before the window
// is unloaded.
void ZubehörBuchen::Command2_Click()
{
    schließen();
    entladen();
}

// Shows the opener without unloading this window, which lets füllen use it to give back an earlier
// opener and then go on with the same window. An opener that is no longer loaded is not loaded
// again.
void ZubehörBuchen::schließen()
{
    if (ausKalkulation()) {
        if (!ctl::istGeladen(kKalkulation)) return;
        auto* k = dynamic_cast<Kalkulation*>(ctl::fenster(kKalkulation));
        if (!k) return;
        // The calculation window was hidden meanwhile and has to be shown and unlocked. Tabelle()
        // is called last, and also after a booking, because Command1_Click ends here too.
        ctl::zeigen(k);
        k->menuwach();
        k->Tabelle();
    } else if (ctl::istGeladen(kBestand)) {
        // Its activation shows the system's composition again.
        ctl::zeigen(ctl::fenster(kBestand));
    }
}

// Writes a dispatch row for each accessory with a quantity and, depending on the options,
// positions or a new main price. Dates, discount rate and days come from the calculation window's
// fields, while order and main position come from the values kept by füllen.
bool ZubehörBuchen::kalkulationBuchen()
{
    if (!ctl::istGeladen(kKalkulation)) return true;
    const auto* k = dynamic_cast<Kalkulation*>(ctl::fenster(kKalkulation));
    if (!k) return true;
    const auto haupt = static_cast<std::int32_t>(data::GetZahlwert(zuID->text()));
    // The order the window was opened for, whichever order the order window
    // shows by now.
    const std::int32_t auftragNr = auftragNr_;
    const QString weg = QStringLiteral("Die Position, zu der das Zubehör gehört, ist nicht mehr vorhanden.");
    // The two ticks give four results. Neither: dispatch rows under the main position, free of
    // charge. Charge alone: the same rows, with the rent put into the main price. Positions alone:
    // separate positions at price 0. Both: separate positions at their own rent and the discount
    // rate from the window.
    const bool berechnen = Check1[1]->isChecked();
    const bool positionen = Check1[2]->isChecked();
    // Two periods are read: beginn and ende date the new positions, dispVon and dispBis date the
    // dispatch rows. Exchanging them would put the accessories on the loading list for the wrong
    // time.
    const QDateTime beginn = kalkulation::eintragszeit(k->Text1->text(), k->Text3->text());
    const QDateTime ende = kalkulation::eintragszeit(k->Text2->text(), k->Text4->text());
    const QDateTime dispVon = kalkulation::eintragszeit(k->Text41->text(), k->Text39->text());
    const QDateTime dispBis = kalkulation::eintragszeit(k->Text40->text(), k->Text38->text());
    const double prozent = data::GetZahlwert(k->Text9->text());
    const double tage = data::GetZahlwert(k->Text28->text());
    try {
        Transaktion t(db());
        // Accessory positions belong to the main position's area and tax code.
        Wert bereich, steuer;
        double hauptProzent = 0;
        {
            // The main position by its identity: this order's live row of the
            // article it was booked with. Without it nothing is booked (its row
            // may be another order's position by now).
            auto rs = db().öffneRecordset(QStringLiteral("SELECT BereichID, Steuer, [Rabatt%] FROM Auftragsdetaills "
                                                         "WHERE DetaillID = ? AND AuftragID = ? AND ArtikelID = ? "
                                                         "AND HerkunftID = ? AND gelöscht = False"),
                                          {Wert(haupt), Wert(auftragNr), Wert(hauptArtikel_), Wert(int(hauptHerkunft_))});
            // Throwing leaves the block before bestätigen, so the check ends the whole booking and
            // the handler below reports this text.
            if (rs.eof()) throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, weg);
            bereich = rs.feld(0);
            steuer = rs.feld(1);
            // A main position without a discount rate counts as 0 percent, so its new discount
            // becomes 0 as well.
            hauptProzent = rs.feld(2).istNull() ? 0 : rs.feld(2).alsDouble();
        }
        // With separate positions the accessories bring their own price, so the main price must
        // stay as it is or the rent would be charged twice.
        if (!positionen && berechnen) {
            // The accessories' rent goes into the main price; its discount follows it.
            const double preis = core::währung(data::GetZahlwert(Label9->text()));
            // The affected count is checked as well as the earlier read: anything but one changed
            // row ends the booking before a dispatch row is written.
            if (db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET Preis = ?, Rabatt = ? WHERE DetaillID = ? "
                                              "AND AuftragID = ? AND gelöscht = False"),
                               {Wert(preis), Wert(core::anzeigeRunden(preis * hauptProzent / 100)), Wert(haupt),
                                Wert(auftragNr)}) != 1)
                throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, weg);
        }
        // A cancelled order's material is no demand, also its accessories booked now.
        const bool abgesagt =
            db().einzelwert(QStringLiteral("SELECT abgesagt FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(auftragNr)}).alsBool();
        // The values handed to zeileSchreiben follow this order one by one, 19 names and 19
        // values. A column added here needs its value at the same place there.
        const QStringList spalten{
            QStringLiteral("AuftragID"), QStringLiteral("ArtikelID"), QStringLiteral("HerkunftID"), QStringLiteral("Anzahl"),
            QStringLiteral("Datum"),     QStringLiteral("bisDatum"),  QStringLiteral("Preis"),      QStringLiteral("Rabatt%"),
            QStringLiteral("Rabatt"),    QStringLiteral("Kosten"),    QStringLiteral("Rechnungstext"), QStringLiteral("Artikel"),
            QStringLiteral("gelöscht"),  QStringLiteral("Tage"),      QStringLiteral("gesperrt"),   QStringLiteral("zuID"),
            QStringLiteral("BereichID"), QStringLiteral("Steuer"),    QStringLiteral("Pos")};
        for (int z = 1; z < Zubehörtabelle->zeilen(); ++z) {
            const auto menge = static_cast<int>(std::trunc(data::GetZahlwert(Zubehörtabelle->text(z, 0))));
            // Quantities are cut, not rounded, so 0.9 counts as 0. Such a row gets neither a
            // position nor a dispatch row, which is how the user leaves out a single accessory.
            if (menge <= 0) continue;
            const auto artikel = static_cast<std::int32_t>(data::GetZahlwert(Zubehörtabelle->text(z, 4)));
            const auto herkunft = static_cast<std::int16_t>(data::GetZahlwert(Zubehörtabelle->text(z, 5)));
            // The dispatch row points to the main position unless the accessory gets one of its
            // own in this pass. Being set anew for each row, it cannot carry over the id of the
            // accessory before.
            std::int32_t detaill = haupt;
            if (positionen) {
                // Column 2 is the rent of one piece, not the amount in column 3; the quantity is
                // stored beside it. Not charged, the position has price and rate 0, and so a
                // discount of 0.
                const double preis = berechnen ? core::währung(data::GetZahlwert(Zubehörtabelle->text(z, 2))) : 0;
                const double satz = berechnen ? prozent : 0;
                // Sale goods, and an article without one, give the position no invoice text.
                const QString rechnungstext =
                    herkunft == 1 || herkunft == 2 ? data::GetRechnungstext2(artikel, herkunft).value_or(QString()) : QString();
                // The returned key replaces the main position's id for the dispatch row that
                // follows, so the position has to be written first. Its own discount is per piece:
                // 5 percent of 40.00 gives 2.00. Area and tax code are passed on as they were read
                // from the main position.
                detaill = static_cast<std::int32_t>(zeileSchreiben(
                    QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), spalten,
                    {Wert(auftragNr), Wert(artikel), Wert(int(herkunft)), Wert(menge), Wert(beginn), Wert(ende), Wert(preis),
                     Wert(satz), Wert(core::währung(core::anzeigeRunden(satz * preis / 100))), Wert(0.0), Wert(rechnungstext),
                     Wert(Zubehörtabelle->text(z, 1)), Wert(false), Wert(tage), Wert(QStringLiteral("0")), Wert(haupt),
                     bereich, steuer, Wert(QStringLiteral(" "))}));
            }
            // Written with or without a separate position, since the material has to be loaded
            // either way. zuID names the main position in both cases, while DetaillID names the
            // position the row belongs to.
            db().ausführen(QStringLiteral("INSERT INTO Ladeliste (DetaillID, AuftragID, HerkunftID, Anzahl, ArtikelID, "
                                          "vonDatum, bisDatum, gesperrt, zuID, abgesagt, Ausgegeben) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, '0', ?, ?, False)"),
                           {Wert(detaill), Wert(auftragNr), Wert(int(herkunft)), Wert(menge), Wert(artikel), Wert(dispVon),
                            Wert(dispBis), Wert(haupt), Wert(abgesagt)});
        }
        // Comes after the last row, so a failure at the fifth accessory leaves nothing of the
        // first four behind.
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    return true;
}

// Here zuID holds the ID of a line in SystemZusammenstellung, not an order position. No prices are
// written, since a system line takes just quantity, article, kind and parent.
bool ZubehörBuchen::bestandBuchen()
{
    const auto haupt = static_cast<std::int32_t>(data::GetZahlwert(zuID->text()));
    try {
        Transaktion t(db());
        // The line the accessories belong to, as the window was opened for
        // it: still the live line of that article in that live system.
        // Without it nothing is booked (another workstation may have removed
        // the line or the system, and another line may have taken its id).
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM SystemZusammenstellung AS Z INNER JOIN Systeme AS S "
                                           "ON S.SystemID = Z.SystemID WHERE Z.ID = ? AND Z.SystemID = ? "
                                           "AND Z.ArtikelID = ? AND Z.HerkunftID = ? AND Z.gelöscht = False "
                                           "AND S.gelöscht = False"),
                            {Wert(haupt), Wert(systemID_), Wert(hauptArtikel_), Wert(int(hauptHerkunft_))})
                .alsGanzzahl() != 1)
            throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz,
                           QStringLiteral("Die Zeile des Systems, zu der das Zubehör gehört, ist nicht mehr vorhanden."));
        for (int z = 2; z < Zubehörtabelle->zeilen(); ++z) {
            // The cast to int is in range at the top because Command1_Click has already turned
            // away quantities above 32767.
            const auto menge = static_cast<int>(std::trunc(data::GetZahlwert(Zubehörtabelle->text(z, 0))));
            if (menge <= 0) continue;
            const Wert id(static_cast<std::int32_t>(data::GetZahlwert(Zubehörtabelle->text(z, 4))));
            const Wert art(static_cast<int>(data::GetZahlwert(Zubehörtabelle->text(z, 5))));
            // The line booked for the same parent before takes the new quantity.
            const Wert gefunden = db().einzelwert(QStringLiteral("SELECT TOP 1 ID FROM SystemZusammenstellung WHERE "
                                                                 "ArtikelID = ? AND HerkunftID = ? AND gelöscht = False "
                                                                 "AND SystemID = ? AND zuID = ? ORDER BY ID"),
                                                  {id, art, Wert(systemID_), Wert(haupt)});
            // No live line under this parent means a new one. Otherwise the found line, the one
            // with the lowest ID, is overwritten: booking 8 and later 12 leaves 12, not 20.
            if (gefunden.istNull())
                db().ausführen(QStringLiteral("INSERT INTO SystemZusammenstellung (Anzahl, SystemID, ArtikelID, HerkunftID, "
                                              "zuID, gelöscht) VALUES (?, ?, ?, ?, ?, False)"),
                               {Wert(menge), Wert(systemID_), id, art, Wert(haupt)});
            else
                db().ausführen(QStringLiteral("UPDATE SystemZusammenstellung SET Anzahl = ?, SystemID = ?, ArtikelID = ?, "
                                              "HerkunftID = ?, zuID = ?, gelöscht = False WHERE ID = ?"),
                               {Wert(menge), Wert(systemID_), id, art, Wert(haupt), gefunden});
        }
        // New and changed lines become valid together; an error before this point keeps none of
        // them.
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    return true;
}

// --- registration ------------------------------------------------------------------

void zubehörRegistrieren()
{
    const QString name = QStringLiteral("ZubehörBuchen");
    ctl::registrieren(name, [] { return new ZubehörBuchen; });
    // The callback outlives this function, so it holds its own copy of the name. Its result tells
    // the caller whether the accessory window took the offer.
    core::setzeZubehörbuchung([name](const core::Zubehörangebot& angebot) {
        auto* f = dynamic_cast<ZubehörBuchen*>(ctl::fenster(name));
        if (!f) return false;
        try {
            // füllen handles no database errors itself. They are caught here, where the
            // half-filled window can be unloaded and the caller told that the hand-over failed.
            f->füllen(angebot);
        } catch (const DbFehler& fehler) {
            dialogs::fehlerMelden(fehler);
            f->entladen();
            return false;
        }
        return true;
    });
}

} // namespace orders
