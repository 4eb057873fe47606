// The purchasing window: opening and scaling, the article display, the group
// and article choice, the search, the hand-over to the storage window, the
// menu lock, the clock and the ways out.
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/zahlen.h"

#include "core/geld.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/artikelkonto.h"
#include "data/charge.h"
#include "data/fibu.h"
#include "data/listen.h"
#include "data/suchmuster.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace purchasing {

namespace ctl = platform::controls;
using platform::db::DbFehler;

namespace {

// The names under which ctl::fenster looks these windows up; a changed name would leave the lookup
// without its window, and the callers then skip their step.
const QString kSchaltzentrale = QStringLiteral("Schaltzentrale");
const QString kLager = QStringLiteral("Lager");

// The load and the display run in steps; a failing step is passed over and
// the next one goes on.
using platform::dialogs::übergehen;

// Both colours are set together on a copy of the label's palette, so each call fully replaces the
// mark left by the call before, while the other palette roles stay as they were.
void hintergrund(QLabel* l, const QColor& farbe, const QColor& schrift)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::WindowText, schrift);
    l->setPalette(p);
}

} // namespace

Materialdaten::Materialdaten() : Fenster(QStringLiteral("Materialdaten"))
{
    // The controls have to exist before verbinden, which connects their signals and installs the
    // event filter on Text12.
    aufbauen();
    verbinden();
}

// Reads the article from the text of ArtID, which serves as the window's memory of the chosen
// article. Empty or non-numeric text gives 0, which callers take as no article: " 17 " gives 17,
// "" gives 0.
std::int32_t Materialdaten::artikelID() const
{
    bool ok = false;
    const long id = ArtID->text().trimmed().toLong(&ok);
    return ok ? static_cast<std::int32_t>(id) : 0;
}

void Materialdaten::verbinden()
{
    using M = Materialdaten;
    connect(Timer1, &QTimer::timeout, this, &M::Timer1_Timer);
    connect(Dateischaltzentrale, &QAction::triggered, this, &M::DateiSchaltzentrale_Click);
    connect(mnuAnsichtBedarf, &QAction::triggered, this, &M::mnuAnsichtBedarf_Click);
    connect(AnsichtLagerverwatung, &QAction::triggered, this, &M::AnsichtLagerverwatung_Click);
    // currentIndexChanged also reports changes made by program, not only those by the user.
    // List5_Click relies on this: choosing the group in Combo6 runs Combo6_Click, which refills
    // Combo7.
    connect(Combo6, &QComboBox::currentIndexChanged, this, &M::Combo6_Click);
    connect(Combo7, &QComboBox::currentIndexChanged, this, &M::Combo7_Click);
    connect(List5, &QListWidget::itemClicked, this, &M::List5_Click);
    connect(Label26, &ctl::Beschriftung::textGeaendert, this, &M::Label26_Change);
    Text12->installEventFilter(this);
    artikelVerbinden();
    angeboteVerbinden();
    preiseVerbinden();
    bestellungVerbinden();
}

// The price and order filters come first; if one of them returns true, the event ends there and
// neither the search fields nor the control itself sees it. The branches for Text12 and Text1 only
// schedule work and let the event go on to the base class.
bool Materialdaten::eventFilter(QObject* objekt, QEvent* e)
{
    if (preisfilter(objekt, e) || preisfilterFelder(objekt, e) || bestellfilter(objekt, e)) return true;
    if (objekt == Text12) {
        // A held key sends repeated releases; these are skipped, so the search query runs once,
        // when the key is really let go. The zero timer puts the search after the delivery of the
        // event. Selecting the text on focus waits in the same way, since a mouse click that
        // brings the focus would otherwise place the cursor and drop the selection.
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            QTimer::singleShot(0, this, &Materialdaten::Text12_KeyUp);
        else if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, Text12, [t = Text12] { t->selectAll(); });
    } else if (objekt == Text1 && e->type() == QEvent::KeyRelease) {
        QTimer::singleShot(0, this, &Materialdaten::Text1_KeyUp);
    }
    return Fenster::eventFilter(objekt, e);
}

// --- opening ---------------------------------------------------------------------

void Materialdaten::Form_Load()
{
    // Last year's stock ledger carried into this year, at every creation of
    // the window. A failure (a year without its file) is passed over: the
    // window opens with the ledger as it stands.
    (void)data::SaldovortragBuchen(QString::number(QDate::currentDate().year()));

    // The frames are prepared before ctl::skalieren runs over the window further down.
    for (QWidget* r : QList<QWidget*>{Frame3, Frame4, Frame6, Frame8, Frame9_1, Frame10, Frame11, Frame12, Frame14, Frame15})
        rahmenEinrichten(r, ctl::Rahmenart::frei);

    // Top left, four fifths of the screen wide, the screen's height less 480 twips.
    const ctl::Bildschirm b = ctl::bildschirm();
    ctl::setzeFenstergeometrie(this, 0, 0, b.breiteTwips() * 0.8, b.höheTwips() - 480);
    // The layout is drawn for a screen of 19200 by 15360 twips, where both factors are 1. Width
    // and height have separate factors, so another screen shape stretches the two directions
    // differently.
    const ctl::Faktoren f{b.breiteTwips() / 19200, b.höheTwips() / 15360};

    // The running orders' widths follow the screen's width.
    Grid4->listenEinrichten(6);
    {
        const char* köpfe[] = {"Menge (bestellt)", "Menge (geliefert)", "Einheit", "Artikel", "storniert", ""};
        const double breiten[] = {1200, 1200, 800, 5100, 1000, 1};  // the headings fit on laptop screens too
        for (int i = 0; i < 6; ++i) {
            Grid4->setzeText(0, i, QString::fromUtf8(köpfe[i]));
            Grid4->setzeSpaltenbreite(i, breiten[i]);
        }
        for (int i : {0, 1, 2, 4}) {
            Grid4->setzeSpaltenausrichtung(i, 4);
            Grid4->setzeFesteAusrichtung(i, 4);
        }
        Grid4->setzeSpaltenausrichtung(3, 1);
        // Doubles whatever height the heading row has now, so this block must run only once for
        // each window.
        Grid4->setzeZeilenhöhe(0, Grid4->zeilenhöhe(0) * 2);
    }
    ArtikeldatenClr();
    // The offer panel's date field is wider than laid out.
    if (const auto g = ctl::twipsGeometrie(DTPicker1))
        ctl::platzieren(DTPicker1, g->left(), g->top(), g->width() * 1.25, g->height());
    // Date fields keep their size; drop-down lists keep their height.
    QList<const QWidget*> nurPosition;
    // The date fields are collected for the list that ctl::skalieren moves without resizing. The
    // widening of DTPicker1 has to come before, as it works on the unscaled layout.
    for (const auto* d : findChildren<ctl::Datumsfeld*>()) nurPosition << d;
    ctl::skalieren(this, f, nurPosition);
    // Runs after the scaling: position and width are taken over as scaled, only the height is put
    // back to 315 twips.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        const auto g = ctl::twipsGeometrie(c);
        if (g) ctl::platzieren(c, g->left(), g->top(), g->width(), 315);
    }
    // The other grids keep their widths in twips.
    gitterEinrichten();
    // Both grid set-ups stand after ctl::skalieren on purpose; set up earlier, their column widths
    // would be in place before the scaling.
    bestellgitterEinrichten();
    übergehen([this] { EinkaufskorbAktuell(); });
    // Goes over the whole of Label8, including the entries above 15 that ArtikeldatenClr does not
    // touch. The array may have gaps, hence the null check.
    for (QLabel* l : Label8)
        if (l) l->clear();
    übergehen([this] { Artikelgruppen_aktuell(); });
    Text12->setFocus();
    Timer1->start();
    // Called once directly, so that the status bar shows the time at once and not only after the
    // first interval of Timer1.
    Timer1_Timer();
}

void Materialdaten::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- the display ----------------------------------------------------------------------

void Materialdaten::ArtikeldatenClr()
{
    for (int i = 0; i <= 15; ++i)
        if (Label8[i]) Label8[i]->clear();
    // With 0 all three dimension rows are hidden; ArtikeldatenAnzeigen brings back as many as the
    // unit of the article needs.
    dimensionszeilen(0);
}

// Shows the first bis dimension rows and hides the rest, so a call needs no reset before it. Each
// row is a caption, a value and a unit: bis = 2 shows Label8[0] and Label8[1] with captions 5 and
// 6 and units 17 and 18, and hides Label8[2] with caption 7 and unit 19.
void Materialdaten::dimensionszeilen(int bis)
{
    const int captions[] = {5, 6, 7}, einheiten[] = {17, 18, 19};
    for (int i = 0; i < 3; ++i) {
        const bool an = i < bis;
        Label5[captions[i]]->setVisible(an);
        Label5[einheiten[i]]->setVisible(an);
        Label8[i]->setVisible(an);
    }
}

// Fills the display for the article in ArtID, so ArtID has to be set before the call. Each group
// of figures is its own step under übergehen: one that fails leaves its labels as they are and the
// following ones still run. Later steps use the results of earlier ones, so their order matters.
void Materialdaten::ArtikeldatenAnzeigen()
{
    // Clearing first keeps the figures of the previous article from standing in Label8[0] to
    // Label8[15] when a step below fails or is skipped.
    ArtikeldatenClr();
    const std::int32_t id = artikelID();
    auto& db = core::zustand().Datenbank;
    platform::db::Recordset rs;
    // Stays false both when the query throws and when no record has this number. The steps that
    // need the record test it and leave at once.
    bool gelesen = false;
    übergehen([&] {
        rs = db.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ArtikelID = ?"), {id});
        gelesen = !rs.eof();
    });
    auto feld = [&](const char* name) {
        return gelesen ? rs.feld(QString::fromUtf8(name)) : platform::db::Wert();
    };
    // Declared outside the steps because the minimum stock and the purchase price below show the
    // same unit. If the unit step fails before the lookup, it stays empty for them.
    QString einheitText;
    übergehen([&] {
        if (!gelesen) return;
        Label8[8]->setText(feld("Artikel").alsText());
        // Also kept as a member, not only for this display; the switch in the next step decides by
        // it which dimensions are shown.
        AktuelleEinheit = static_cast<std::int32_t>(feld("MengeneinheitsID").alsDouble());
        einheitText = data::GetMasseinheit(AktuelleEinheit);
        Label8[3]->setText(einheitText);
        for (int i : {21, 27, 28, 29, 30, 35}) Label5[i]->setText(einheitText);
    });
    übergehen([&] {
        if (!gelesen) return;
        auto d = [&](const char* n) { return feld(n).istNull() ? 0.0 : feld(n).alsDouble(); };
        // The unit decides how many dimensions count: 3 shows the length, 4 length and breadth, 5
        // length, breadth and height. Any other unit leaves the rows hidden, as ArtikeldatenClr
        // set them. A null dimension is shown as zero.
        switch (AktuelleEinheit) {
        case 3:
            Label8[0]->setText(core::betragText(d("Länge")));
            dimensionszeilen(1);
            break;
        case 4:
            Label8[0]->setText(core::betragText(d("Länge")));
            Label8[1]->setText(zahlSchlicht(d("Breite")));
            dimensionszeilen(2);
            break;
        case 5:
            Label8[0]->setText(zahlSchlicht(d("Länge")));
            Label8[1]->setText(zahlSchlicht(d("Breite")));
            Label8[2]->setText(zahlSchlicht(d("Höhe")));
            dimensionszeilen(3);
            break;
        default: break;
        }
    });
    // This step does not ask for gelesen, as it needs only the article number; the same holds for
    // the last quantity, the delivery date, the open orders and the planned sales.
    übergehen([&] { Label8[9]->setText(zahlSchlicht(data::GetVerkaufsArtikelbestand(id))); });
    übergehen([&] {
        if (!gelesen) return;
        const auto m = feld("Mindestbestand");
        if (!m.istNull()) {
            Label8[4]->setText(zahlSchlicht(m.alsDouble()));
            Label5[21]->setText(einheitText);
        } else {
            // An article without a minimum counts as minimum 0, shown without a unit. The red mark
            // further down then appears only when the available quantity is negative.
            Label8[4]->setText(QStringLiteral("0"));
            Label5[21]->clear();
        }
    });
    übergehen([&] {
        if (!gelesen) return;
        const auto p = feld("letzterEinkauf");
        if (!p.istNull()) {
            Label8[5]->setText(core::betragText(p.alsDouble()));
            // The price is per unit of quantity: with the unit "kg" the label reads "€/kg".
            Label5[22]->setText(QStringLiteral("€/") + einheitText);
        } else {
            Label8[5]->clear();
            Label5[22]->clear();
        }
    });
    übergehen([&] {
        if (!gelesen) return;
        const auto vk = feld("VK");
        if (vk.istNull())
            Label8[15]->clear();
        else
            Label8[15]->setText(core::betragText(vk.alsDouble()));
    });
    übergehen([&] { Label8[6]->setText(QString::number(data::GetletzteMenge(id))); });
    übergehen([&] {
        const QDateTime d = data::GetletztesLieferdatum(id);
        // A valid date whose numeric value is 0 or less is treated as no delivery, and the label
        // stays empty.
        if (d.isValid() && platform::db::Wert(d).alsDouble() > 0)
            Label8[7]->setText(d.toString(QStringLiteral("dd.MM.yy")));
        else
            Label8[7]->clear();
    });
    übergehen([&] { Label8[14]->setText(zahlSchlicht(data::GetOffeneBestellmenge(id))); });
    übergehen([&] {
        Label8[10]->setText(zahlSchlicht(data::GetKünftigeVerkaufsmenge(id)));
        // Available is stock less planned sales, computed from the two labels, not from fresh
        // queries. Both must be filled before: 50 in Label8[9] and 20 in Label8[10] give 30.
        Label8[11]->setText(
            zahlSchlicht(data::GetZahlwert(Label8[9]->text()) - data::GetZahlwert(Label8[10]->text())));
    });
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    // Compares the labels for available and minimum, so it has to follow the steps that fill them.
    // Only a true shortfall is marked: 30 available against a minimum of 40 turns red, 40 against
    // 40 does not.
    const bool rot = data::GetZahlwert(Label8[11]->text()) < data::GetZahlwert(Label8[4]->text());
    // White on the red mark, so that the figure stays readable.
    hintergrund(Label8[4], rot ? QColor(255, 0, 0) : QColor(255, 255, 255), rot ? QColor(255, 255, 255) : QColor(0, 0, 0));
    QFont schrift = Label8[4]->font();
    // Set on each call, so the bold type goes away again when the next article has enough stock.
    schrift.setBold(rot);
    Label8[4]->setFont(schrift);
    übergehen([&] {
        List1aktuell();
        if (List1->count() > 0) {
            // QListWidget reports a change of row only when the row differs. Going through -1
            // makes the choice of row 0 a real change, even if row 0 was already current after the
            // refill.
            List1->setCurrentRow(-1);
            List1->setCurrentRow(0);
        }
        Text4->setEnabled(List1->count() > 0);
    });
    übergehen([&] {
        if (!gelesen) return;
        auto einzel = [&](const char* n) { return feld(n).istNull() ? QString() : zahlSchlicht(feld(n).alsDouble(), 7); };
        Label8[16]->setText(einzel("Gewicht"));
        Label8[17]->setText(einzel("Volumen"));
    });
    übergehen([&] { ArtikelLinksAnzeigen(); });
    übergehen([&] { data::FehlbestandAktualisieren(id); });
}

// --- navigation ---------------------------------------------------------------------

void Materialdaten::Artikelgruppen_aktuell()
{
    // Refilling the groups drops the choice made before; the article list is emptied with it,
    // since it belongs to a chosen group.
    gruppenFüllen(Combo6);
    Combo7->clear();
}

void Materialdaten::gruppenFüllen(QComboBox* combo)
{
    data::ListeFüllen(combo,
                      QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM ArtikelgruppenEinkauf "
                                     "WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    // No group is preselected; the index -1 is the state that Combo6_Click ignores.
    combo->setCurrentIndex(-1);
}

bool Materialdaten::eintragWählen(QComboBox* combo, std::int32_t id) { return ctl::eintragWählen(combo, id); }

void Materialdaten::Combo6_Click()
{
    // The handler also runs when the program resets the choice to -1; there is no group to load
    // then.
    if (Combo6->currentIndex() < 0) return;
    // The id is taken out of the text of the entry itself, so the entries must be in the form that
    // ctl::idAus can read.
    AktuelleGruppe = static_cast<std::int32_t>(ctl::idAus(Combo6->currentText()));
    data::ListeFüllen(Combo7,
                      QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE ArtikelgruppenID = ? "
                                     "AND gelöscht = false ORDER BY Artikel"),
                      {AktuelleGruppe}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
    Combo7->setCurrentIndex(-1);
    // With a group but no article chosen, only the group's actions and a new article make sense.
    // The actions on an article and the new offer stay locked until Combo7_Click opens them.
    ArtikelgruppeUmbenennen->setEnabled(true);
    ArtikelgruppeLöschen->setEnabled(true);
    ArtikelNeu->setEnabled(true);
    ArtikelÄndern->setEnabled(false);
    Artikellöschen->setEnabled(false);
    ArtikelBestand->setEnabled(false);
    AngebotNeu->setEnabled(false);
}

void Materialdaten::Combo7_Click()
{
    if (Combo7->currentIndex() < 0) return;
    const QString id = QString::number(ctl::idAus(Combo7->currentText()));
    // Has to come before ArtikeldatenAnzeigen, which finds its article through the text of ArtID.
    ArtID->setText(id);
    ArtikeldatenAnzeigen();
    ArtikelÄndern->setEnabled(true);
    Artikellöschen->setEnabled(true);
    ArtikelBestand->setEnabled(true);
    AngebotNeu->setEnabled(true);
    Command22->setEnabled(true);
    // The storage window follows the article; it is made, hidden, when it
    // does not exist yet.
    if (ctl::Fenster* lager = ctl::fenster(kLager)) {
        ctl::beschriftungSetzen(lager, QStringLiteral("Label4"), QStringLiteral("22"));
        ctl::beschriftungSetzen(lager, QStringLiteral("Label3"), id);
        ctl::beschriftungSetzen(lager, QStringLiteral("Label1"), QStringLiteral("Verbrauchsmaterial"));
    }
}

// Runs after a key release in Text12 and refills the hit list from the trimmed text. The search
// goes over the articles of all groups, and the pattern is passed as a parameter, not joined into
// the SQL. Empty text leaves the list as it stands.
void Materialdaten::Text12_KeyUp()
{
    const QString text = Text12->text().trimmed();
    if (text.isEmpty()) return;
    data::ListeFüllen(List5,
                      QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE gelöscht = false "
                                     "AND Artikel Like ? ORDER BY Artikel"),
                      {data::enthältMuster(text)}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
    List5->show();
    // Brings the list in front of the controls it shares its place with.
    List5->raise();
}

void Materialdaten::List5_Click()
{
    QListWidgetItem* e = List5->currentItem();
    if (!e) return;
    const auto id = static_cast<std::int32_t>(ctl::idAus(e->text()));
    ArtID->setText(QString::number(id));
    try {
        // The hits come from all groups, so the group of the chosen article has to be looked up
        // before the two drop-down lists can follow.
        const auto gruppe = core::zustand().Datenbank.einzelwert(
            QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ? AND gelöscht = false"), {id});
        // Deleted meanwhile at another workstation: nothing to choose.
        if (gruppe.istNull()) return;
        AktuelleGruppe = static_cast<std::int32_t>(gruppe.alsDouble());
    } catch (const DbFehler& f) {
        // Unlike the steps of the display, a failure here is reported and ends the choice; the hit
        // list stays open.
        platform::dialogs::fehlerMelden(f);
        return;
    }
    // The group comes first, because Combo6_Click fills Combo7 with the articles of that group. If
    // the group is not in Combo6, the article is not looked for either.
    if (eintragWählen(Combo6, AktuelleGruppe)) eintragWählen(Combo7, id);
    // The change of this text leads to Label26_Change, which shows the article even when it could
    // not be chosen in the drop-down lists.
    Label26->setText(QString::number(id));
    List5->hide();
    Command22->setEnabled(true);
}

void Materialdaten::Label26_Change()
{
    ArtID->setText(Label26->text());
    ArtikeldatenAnzeigen();
    Text4->setEnabled(true);
}

void Materialdaten::mnuAnsichtBedarf_Click()
{
    if (ctl::Fenster* f = ctl::fenster(QString::fromUtf8("Minderbestände"))) ctl::zeigen(f);
}

void Materialdaten::AnsichtLagerverwatung_Click()
{
    // This window becomes lower, so that the storage window fits below it.
    const ctl::Bildschirm b = ctl::bildschirm();
    const QRectF g = ctl::fenstergeometrie(this);
    // Position and width stay; only the height changes. On a screen 15360 twips high it becomes
    // 0.44 * 14910, about 6560 twips.
    ctl::setzeFenstergeometrie(this, g.left(), g.top(), g.width(), 0.44 * (b.höheTwips() - 450));
    ctl::Fenster* lager = ctl::fenster(kLager);
    if (!lager) return;
    ctl::zeigen(lager);
    const std::int32_t id = artikelID();
    // Without a chosen article the storage window is still shown, but nothing is handed over to
    // it.
    if (id > 0) {
        ctl::beschriftungSetzen(lager, QStringLiteral("Label2"), Label8[8]->text());
        ctl::beschriftungSetzen(lager, QStringLiteral("Label4"), QStringLiteral("22"));
        ctl::beschriftungSetzen(lager, QStringLiteral("Label3"), QString::number(id));
    }
}

// --- the menu lock ------------------------------------------------------------------

void Materialdaten::menutod()
{
    // Disabling the menu's own action locks the whole menu from its title, while the single
    // entries keep their own state for menuwach.
    for (QMenu* m : {Datei, Artikelgruppe, Artikel, Angebot, Bestellung, Drucke, Optionen, mnuAnsicht})
        m->menuAction()->setEnabled(false);
    for (QWidget* w : QList<QWidget*>{List1, Grid2, Grid3, Command9}) w->setEnabled(false);
}

// Undoes menutod and must name the same menus and controls; one added only there would stay
// locked. The calls are not counted: one menuwach lifts the lock, however often menutod ran
// before.
void Materialdaten::menuwach()
{
    for (QMenu* m : {Datei, Artikelgruppe, Artikel, Angebot, Bestellung, Drucke, Optionen, mnuAnsicht})
        m->menuAction()->setEnabled(true);
    for (QWidget* w : QList<QWidget*>{List1, Grid2, Grid3, Command9}) w->setEnabled(true);
}

// --- ways out ---------------------------------------------------------------------------

void Materialdaten::DateiSchaltzentrale_Click()
{
    // The menu window is fetched before entladen, and after that call only this local pointer is
    // used, no member of the window being unloaded.
    ctl::Fenster* menü = ctl::fenster(kSchaltzentrale);
    entladen();
    if (menü) ctl::zeigen(menü);
}

void Materialdaten::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    // Only closing by the user brings up the menu window from here; DateiSchaltzentrale_Click
    // shows it by itself. The first parameter is left untouched, so this handler does not object
    // to the closing.
    if (art != ctl::Entladeart::Benutzer) return;
    if (ctl::Fenster* menü = ctl::fenster(kSchaltzentrale)) ctl::zeigen(menü);
}

void Materialdaten::Form_Unload()
{
    // No lock of this workstation outlives the window.
    core::EigeneSperrenFreigeben(QStringLiteral("ArtikelgruppenEinkauf"));
    core::EigeneSperrenFreigeben(QStringLiteral("Artikel"));
    core::EigeneSperrenFreigeben(QStringLiteral("AngeboteEinkauf"));
    Timer1->stop();
}

} // namespace purchasing
