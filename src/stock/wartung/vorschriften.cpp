// Maintenance rules and work steps of the maintenance window: the rule frame
// (Frame1) with its entry (Frame3) and the reordering of its steps (Frame11),
// the list of work steps (Frame7) with the entry of one step (Frame5), and
// "Wartungsvorschrift entfernen" of the item information.
//
// Every write runs in one transaction and is shown when it fails; the frame
// then stays as the user left it. The three tables keep their rows: deleting
// marks a row, and a new rule, rule step or work step takes the first marked
// row, inside its writing transaction and only while that row is still
// marked, so that two workstations never take the same one. The live steps of
// a rule always stand at the positions 1 to n in the order the list shows:
// a step that leaves a rule closes its gap.
//
// Only a work step being changed is locked (its Wartungsarbeiten row, from the
// opening of its entry to its closing); rules carry no lock. A rule or a work
// step opened for a change is read anew, and its save writes only the fields
// changed in its entry, each while it still holds the value read.
#include "stock/wartung/materialwartung.h"

#include "core/sperren.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "stock/wartung/intern.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kArbeiten = QStringLiteral("Wartungsarbeiten");
const QString kRegelFehlt = QStringLiteral("Die Wartungsvorschrift gibt es nicht mehr.");
const QString kRegelGeändert = QStringLiteral("Die Wartungsvorschrift wurde inzwischen an einem anderen Arbeitsplatz geändert!");
const QString kArbeitFehlt = QStringLiteral("Den Arbeitsschritt gibt es nicht mehr.");
const QString kSchrittFehlt = QStringLiteral("Der Arbeitsschritt gehört nicht mehr zur Wartungsvorschrift.");

// A rule as the rule list showed it: still live and of that name.
data::GehalteneZeile regelAlsGezeigt(long regel, const QString& name)
{
    return {QStringLiteral("Wartungsvorschriften"), QStringLiteral("ID"), regel,
            {{QStringLiteral("Bezeichnung"), Wert(name)}}, kRegelFehlt};
}

// The rental article of the window, while it is live.
data::GehalteneZeile lebenderArtikel(long artikel)
{
    return {QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelBezeichnungID"), artikel, {},
            QStringLiteral("Den Artikel gibt es nicht mehr.")};
}

// A step of a rule as the rule's step list holds it: the rule's live step of
// that work step. A row another workstation freed and gave to another step,
// of this rule or another, is not it.
data::GehalteneZeile regelschritt(long schritt, long regel, long arbeit)
{
    return {QStringLiteral("Wartungsablauf"), QStringLiteral("ID"), schritt,
            {{QStringLiteral("VorschriftID"), Wert(static_cast<long long>(regel))},
             {QStringLiteral("ArbeitsschrittID"), Wert(static_cast<long long>(arbeit))}},
            kSchrittFehlt};
}

// The work step of the rule's step chosen in the step list (kept with its
// entry when the list was read); 0 when none is chosen.
long gewählteArbeit(const QListWidget* l)
{
    const QListWidgetItem* e = l->currentItem();
    return e && e->isSelected() ? static_cast<long>(e->data(Qt::UserRole).toLongLong()) : 0;
}

// The fields of a work step its entry shows and writes, in the order of its boxes Text3(0) to Text3(6).
const QStringList kArbeitsfelder{QStringLiteral("Arbeitsschritt"), QStringLiteral("Werkzeug"),   QStringLiteral("max"),
                                 QStringLiteral("min"),            QStringLiteral("Arbeitsanweisung"), QStringLiteral("Einheitmax"),
                                 QStringLiteral("Einheitmin")};
constexpr int kGrößtesIntervall = 32767;

QLabel* beschriftet(QWidget* eltern, const QString& text, double l, double o, double b)
{
    return ctl::beschriftung(eltern, text, l, o, b);
}

QLineEdit* feld(QWidget* eltern, const QString& name, double l, double o, double b, int länge)
{
    auto* f = ctl::neu<QLineEdit>(eltern, name, l, o, b, 315);
    f->setMaxLength(länge);
    return f;
}

void hinweis(const QString& text)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
}

bool gefragt(const QString& text)
{
    return dialogs::meldung(text, dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, kWächter) == dialogs::Knopf::ja;
}

// The id hidden in the chosen entry; 0 when none is chosen.
// The rule or work step chosen; a list's entry only while it is selected.
long gewählt(const QComboBox* c) { return ctl::gewählteId(c); }
long gewählt(const QListWidget* l) { return ctl::markierteId(l); }

// The interval typed: 1 to 32767 days, else nothing.
std::optional<int> intervallAus(const QString& text)
{
    bool ok = false;
    const long tage = text.trimmed().toLong(&ok);
    if (!ok || tage < 1 || tage > kGrößtesIntervall) return std::nullopt;
    return static_cast<int>(tage);
}

// Writes the live steps of the rule at the positions 1 to n in their order.
void positionenSchließen(long regel)
{
    auto& d = db();
    auto rs = d.öffneRecordset(QStringLiteral("SELECT ID, Reihenfolge FROM Wartungsablauf "
                                              "WHERE VorschriftID = ? AND gelöscht = False ORDER BY Reihenfolge, ID"),
                               {regel});
    QList<QPair<long, long>> zeilen;
    for (; !rs.eof(); rs.nächsterDatensatz())
        zeilen.append({static_cast<long>(rs.feld(0).alsGanzzahl()), static_cast<long>(rs.feld(1).alsGanzzahl())});
    rs.schließen();
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].second != i + 1)
            d.ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = ? WHERE ID = ?"), {i + 1, zeilen[i].first});
}

} // namespace

// --- controls --------------------------------------------------------------------------

void Materialwartung::vorschriftenAufbauen()
{
    using ctl::knopf;
    beschriftet(Frame1, QStringLiteral("Auswahl Wartungsvorschrift"), 240, 360, 4800);
    Combo1 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 240, 600, 4800, 315);
    beschriftet(Frame1, QStringLiteral("Wartungsintervall Tage"), 5280, 360, 2280);
    Label20 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label20"), 5280, 600, 1200, 315);
    Label20->setFrameShape(QFrame::Panel);
    Label20->setFrameShadow(QFrame::Sunken);
    beschriftet(Frame1, QStringLiteral("zugehörige Arbeitsschritte"), 240, 1080, 4800);
    List1 = ctl::neu<QListWidget>(Frame1, QStringLiteral("List1"), 240, 1320, 4800, 3480);
    beschriftet(Frame1, QStringLiteral("Auswahl Arbeitsschritt"), 5280, 1080, 2880);
    Combo2 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo2"), 5280, 1320, 2880, 315);
    Command4 = knopf(Frame1, QStringLiteral("Command4"), QStringLiteral("Schritt der Vorschrift hinzufügen"), 5280, 1800, 2880);
    Command5 = knopf(Frame1, QStringLiteral("Command5"), QStringLiteral("Schritt aus Vorschrift entfernen"), 5280, 2340, 2880);
    Command27 = knopf(Frame1, QStringLiteral("Command27"), QStringLiteral("Reihenfolge ändern"), 5280, 2880, 2880);
    Command8 = knopf(Frame1, QStringLiteral("Command8"), QStringLiteral("Vorschrift dem Artikel hinzufügen"), 5280, 3420, 2880);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("&Neue Vorschrift erstellen"), 240, 5160, 2280);
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Vorschrift &Ändern"), 2640, 5160, 1800);
    Command6 = knopf(Frame1, QStringLiteral("Command6"), QStringLiteral("Vorschrift &Löschen"), 4560, 5160, 1800);
    Command3 = knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 6480, 5160, 1680);
    for (QComboBox* c : {Combo1, Combo2}) ctl::fürVersteckteIdsEinrichten(c);
    ctl::fürVersteckteIdsEinrichten(List1);

    beschriftet(Frame3, QStringLiteral("Bezeichnung der Wartungsvorschrift"), 240, 360, 5520);
    Text2 = feld(Frame3, QStringLiteral("Text2"), 240, 600, 5520, 75);
    beschriftet(Frame3, QStringLiteral("Wartungsintervall in Tagen"), 240, 1020, 2760);
    Text4 = feld(Frame3, QStringLiteral("Text4"), 3000, 990, 1200, 5);
    Command7 = knopf(Frame3, QStringLiteral("Command7"), QStringLiteral("OK"), 2640, 1920, 1440);
    Command9 = knopf(Frame3, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 4320, 1920, 1440);

    auto* frage = beschriftet(Frame11, QStringLiteral("Geben Sie die neue Position des gewählten Arbeitsschrittes ein!"), 240,
                              360, 4920);
    frage->setWordWrap(true);
    Text7 = feld(Frame11, QStringLiteral("Text7"), 240, 840, 1200, 5);
    Command29 = knopf(Frame11, QStringLiteral("Command29"), QStringLiteral("OK"), 2160, 1320, 1440);
    Command28 = knopf(Frame11, QStringLiteral("Command28"), QStringLiteral("Abbrechen"), 3720, 1320, 1440);

    List3 = ctl::neu<QListWidget>(Frame7, QStringLiteral("List3"), 240, 360, 4920, 4800);
    ctl::fürVersteckteIdsEinrichten(List3);
    Command14 = knopf(Frame7, QStringLiteral("Command14"), QStringLiteral("&Neu"), 240, 5400, 1140);
    Command18 = knopf(Frame7, QStringLiteral("Command18"), QStringLiteral("&Ändern"), 1500, 5400, 1140);
    Command19 = knopf(Frame7, QStringLiteral("Command19"), QStringLiteral("&Löschen"), 2760, 5400, 1140);
    Command20 = knopf(Frame7, QStringLiteral("Command20"), QStringLiteral("Abbrechen"), 4020, 5400, 1140);

    // Name, tool, upper and lower limit, instruction, the two units.
    const struct {
        const char* text;
        double l, o, b;
        int länge;
    } boxen[7] = {{"Bezeichnung", 240, 360, 7920, 50},       {"erforderliches Werkzeug", 240, 1020, 7920, 50},
                  {"Messwert maximal", 240, 1680, 1800, 15}, {"Messwert minimal", 4320, 1680, 1800, 15},
                  {"Arbeitsanweisung", 240, 2340, 7920, 250}, {"Maßeinheit", 2160, 1680, 1200, 10},
                  {"Maßeinheit", 6240, 1680, 1200, 10}};
    for (int i = 0; i < 7; ++i) {
        beschriftet(Frame5, QString::fromUtf8(boxen[i].text), boxen[i].l, boxen[i].o, boxen[i].b);
        Text3[i] = feld(Frame5, QStringLiteral("Text3_%1").arg(i), boxen[i].l, boxen[i].o + 240, boxen[i].b, boxen[i].länge);
    }
    beschriftet(Frame5, QStringLiteral("ID"), 240, 3300, 480);
    Label16 = ctl::neu<QLabel>(Frame5, QStringLiteral("Label16"), 720, 3300, 1200, 255);
    Command13 = knopf(Frame5, QStringLiteral("Command13"), QStringLiteral("OK"), 5040, 4680, 1440);
    Command12 = knopf(Frame5, QStringLiteral("Command12"), QStringLiteral("Abbrechen"), 6720, 4680, 1440);
    // Tab goes as the boxes stand: name, tool, each limit with its unit, the
    // instruction below them, then the buttons.
    const QList<QWidget*> tabfolge{Text3[0], Text3[1], Text3[2], Text3[5], Text3[3], Text3[6], Text3[4], Command13, Command12};
    for (qsizetype i = 1; i < tabfolge.size(); ++i) QWidget::setTabOrder(tabfolge[i - 1], tabfolge[i]);
}

void Materialwartung::vorschriftenVerbinden()
{
    using M = Materialwartung;
    connect(ReglenVorschriften, &QAction::triggered, this, &M::ReglenVorschriften_Click);
    connect(ArbeitsschritteAnzeigen, &QAction::triggered, this, &M::ArbeitsschritteAnzeigen_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &M::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &M::Combo2_Click);
    connect(List1, &QListWidget::currentRowChanged, this, &M::List1_Click);
    connect(List1, &QListWidget::itemSelectionChanged, this, &M::vorschriftKnöpfe);
    connect(List3, &QListWidget::currentRowChanged, this, &M::List3_Click);
    connect(List3, &QListWidget::itemSelectionChanged, this, &M::List3_Click);
    connect(List3, &QListWidget::itemDoubleClicked, this, &M::Command18_Click);
    const QList<QPair<QPushButton*, void (M::*)()>> knöpfe{
        {Command1, &M::Command1_Click},   {Command2, &M::Command2_Click},   {Command3, &M::Command3_Click},
        {Command4, &M::Command4_Click},   {Command5, &M::Command5_Click},   {Command6, &M::Command6_Click},
        {Command7, &M::Command7_Click},   {Command8, &M::Command8_Click},   {Command9, &M::Command9_Click},
        {Command10, &M::Command10_Click}, {Command12, &M::Command12_Click}, {Command13, &M::Command13_Click},
        {Command14, &M::Command14_Click}, {Command18, &M::Command18_Click}, {Command19, &M::Command19_Click},
        {Command20, &M::Command20_Click}, {Command27, &M::Command27_Click}, {Command28, &M::Command28_Click},
        {Command29, &M::Command29_Click}};
    for (const auto& [k, h] : knöpfe) connect(k, &QPushButton::clicked, this, h);
    connect(Text2, &QLineEdit::textChanged, this, &M::vorschriftOkPrüfen);
    connect(Text4, &QLineEdit::textChanged, this, &M::vorschriftOkPrüfen);
    for (QLineEdit* t : {Text4, Text7, Text3[2], Text3[3]}) t->installEventFilter(this);
}

bool Materialwartung::vorschriftenTaste(QObject* objekt, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    // Keys that type no character (arrows, Delete, Tab moving on) pass every
    // filter, and so do the control keys such as Ctrl+A (mark all): they are the box's own.
    if (k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete ||
        (k->modifiers() & Qt::ControlModifier))
        return false;
    int taste = k->text().at(0).unicode();
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) taste = 13;
    if (k->key() == Qt::Key_Backspace) taste = 8;
    if (objekt == Text4)
        Text4_KeyPress(taste);
    else if (objekt == Text7)
        Text7_KeyPress(taste);
    else if (objekt == Text3[2])
        Text3_KeyPress(2, taste);
    else if (objekt == Text3[3])
        Text3_KeyPress(3, taste);
    else
        return false;
    return taste == 0;
}

void Materialwartung::Text4_KeyPress(int& taste)
{
    const bool ziffer = taste >= '0' && taste <= '9';
    if (!ziffer && taste != 8 && taste != 13) taste = 0;
}

void Materialwartung::Text3_KeyPress(int index, int& taste)
{
    // The limits take digits and their decimal separator, nothing else.
    if (index != 2 && index != 3) return;
    const bool ziffer = taste >= '0' && taste <= '9';
    if (!ziffer && taste != ',' && taste != '.') taste = 0;
}

void Materialwartung::Text7_KeyPress(int& taste)
{
    if (taste < '0' || taste > '9') {
        taste = 0;
        return;
    }
    Command29->setEnabled(true);
    setzeStandardknopf(Command29);
}

// --- the rule frame ----------------------------------------------------------------------

void Materialwartung::regelnFüllen()
{
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT ID, Bezeichnung FROM Wartungsvorschriften WHERE gelöscht = False "
                                     "ORDER BY Bezeichnung, ID"),
                      QStringLiteral("Bezeichnung"), QStringLiteral("ID"));
}

void Materialwartung::regelnNeuZeigen()
{
    regelnFüllen();
    Label20->clear();
    List1->clear();
    vorschriftKnöpfe();
}

void Materialwartung::ReglenVorschriften_Click()
{
    if (!rechtZumÄndern()) return;
    menutod();
    regelnFüllen();
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT ID, Arbeitsschritt FROM Wartungsarbeiten WHERE gelöscht = False "
                                     "ORDER BY Arbeitsschritt, ID"),
                      QStringLiteral("Arbeitsschritt"), QStringLiteral("ID"));
    Label20->clear();
    List1->clear();
    data::RahmenZentrieren(Frame1, this);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command3);
    vorschriftKnöpfe();
}

void Materialwartung::Command3_Click()
{
    Frame1->hide();
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Materialwartung::vorschriftKnöpfe()
{
    const bool umstellen = Frame11->isVisible();
    const bool regel = Combo1->currentIndex() >= 0;
    const bool arbeit = Combo2->currentIndex() >= 0;
    const bool schritt = gewählt(List1) > 0;
    // While the reordering is open, nothing else of the rule changes.
    Command1->setEnabled(!umstellen);
    Command2->setEnabled(regel && !umstellen);
    Command6->setEnabled(regel && !umstellen);
    Command4->setEnabled(regel && arbeit && !umstellen);
    Command5->setEnabled(schritt && !umstellen);
    Command27->setEnabled(schritt && !umstellen);
    const bool artikel = Label18->text().trimmed().toLong() > 0;
    Command8->setEnabled(regel && artikel && !umstellen);
    // A disabled button says what it waits for (the tree is locked while this panel is open).
    QString warum;
    if (umstellen)
        warum = QStringLiteral("Erst die Reihenfolge bestätigen oder abbrechen");
    else if (!artikel && !regel)
        warum = QStringLiteral("Erst eine Vorschrift wählen; den Artikel vor dem Öffnen der Vorschriften im Baum wählen");
    else if (!artikel)
        warum = QStringLiteral("Den Artikel vor dem Öffnen der Vorschriften im Baum wählen");
    else if (!regel)
        warum = QStringLiteral("Erst eine Vorschrift wählen");
    Command8->setToolTip(warum);
    Command3->setEnabled(!umstellen);
}

void Materialwartung::Combo1_Click()
{
    const long regel = gewählt(Combo1);
    if (regel > 0) {
        // A statement that fails leaves its list or label as it was.
        try {
            // Each entry keeps the work step of its row with it, so that a
            // removal or a move writes only the step the entry shows.
            List1->hide();
            List1->clear();
            List1->setUniformItemSizes(true);
            auto schritte = db().öffneRecordset(
                QStringLiteral("SELECT Wartungsablauf.ID, Wartungsablauf.ArbeitsschrittID, Wartungsarbeiten.Arbeitsschritt "
                               "FROM Wartungsablauf INNER JOIN Wartungsarbeiten ON Wartungsablauf.ArbeitsschrittID = Wartungsarbeiten.ID "
                               "WHERE Wartungsablauf.VorschriftID = ? AND Wartungsablauf.gelöscht = False "
                               "ORDER BY Wartungsablauf.Reihenfolge, Wartungsablauf.ID"),
                {regel});
            for (; !schritte.eof(); schritte.nächsterDatensatz()) {
                const Wert id = schritte.feld(0), arbeit = schritte.feld(1), name = schritte.feld(2);
                if (id.istNull() || arbeit.istNull() || name.istNull()) continue;
                auto* eintrag = new QListWidgetItem(ctl::eintrag(name.alsText(), static_cast<long>(id.alsGanzzahl())));
                eintrag->setData(Qt::UserRole, static_cast<qlonglong>(arbeit.alsGanzzahl()));
                List1->addItem(eintrag);
            }
            List1->setCurrentRow(-1);
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Intervall FROM Wartungsvorschriften WHERE ID = ?"), {regel});
            if (!rs.eof()) Label20->setText(QString::number(rs.feld(0).alsGanzzahl()));
        } catch (const DbFehler&) {
        }
        List1->show();
    }
    vorschriftKnöpfe();
}

void Materialwartung::Combo2_Click() { vorschriftKnöpfe(); }
void Materialwartung::List1_Click() { vorschriftKnöpfe(); }

void Materialwartung::Command1_Click()
{
    regelbearbeitung_.reset();
    Frame3->setTitle(QStringLiteral("Erstellen einer neuen Wartungsvorschrift"));
    Text2->clear();
    Text4->clear();
    istÄnderung = false;
    Frame1->hide();
    data::RahmenZentrieren(Frame3, this);
    setzeStandardknopf(Command7);
    setzeAbbruchknopf(Command9);
    vorschriftOkPrüfen();
    Text2->setFocus();
}

void Materialwartung::Command2_Click()
{
    if (Combo1->currentIndex() < 0) return;
    // The rule as it is stored now, not as the list read it: its name and interval are written
    // only where the user changes them, and only over what was read here. Rules carry no lock.
    regelImRahmen_ = gewählt(Combo1);
    regelbearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Wartungsvorschriften"), QStringLiteral("ID"), regelImRahmen_, {}, kRegelFehlt},
        {QStringLiteral("Bezeichnung"), QStringLiteral("Intervall")}, kRegelGeändert, false});
    if (!regelbearbeitung_->beginnen()) {
        regelbearbeitung_.reset();
        regelnNeuZeigen();
        return;
    }
    Frame3->setTitle(QStringLiteral("Ändern einer Wartungsvorschrift"));
    regelZeigen();
    istÄnderung = true;
    Frame1->hide();
    data::RahmenZentrieren(Frame3, this);
    setzeStandardknopf(Command7);
    setzeAbbruchknopf(Command9);
    vorschriftOkPrüfen();
    Text2->setFocus();
}

void Materialwartung::regelZeigen()
{
    Text2->setText(regelbearbeitung_->gelesen(QStringLiteral("Bezeichnung")).alsText());
    Text4->setText(QString::number(regelbearbeitung_->gelesen(QStringLiteral("Intervall")).alsGanzzahl()));
}

void Materialwartung::vorschriftOkPrüfen()
{
    Command7->setEnabled(!Text2->text().trimmed().isEmpty() && intervallAus(Text4->text()).has_value());
}

void Materialwartung::Command9_Click()
{
    regelbearbeitung_.reset();
    Frame3->hide();
    data::RahmenZentrieren(Frame1, this);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command3);
    vorschriftKnöpfe();
}

void Materialwartung::Command7_Click()
{
    const std::optional<int> intervall = intervallAus(Text4->text());
    if (Text2->text().trimmed().isEmpty() || !intervall) return;
    long id = 0;
    if (istÄnderung) {
        // The rule the entry was opened for, through its edit.
        if (!regelbearbeitung_) return;
        using E = data::Satzbearbeitung::Ergebnis;
        switch (regelbearbeitung_->speichern({{QStringLiteral("Bezeichnung"), Wert(Text2->text())},
                                              {QStringLiteral("Intervall"), Wert(*intervall)}})) {
        case E::gespeichert: break;
        case E::geändert:
            // The rule as another workstation stored it, to be changed anew.
            regelZeigen();
            return;
        case E::fehlt:
            // The rule is gone: back to the list, read again.
            Command9_Click();
            regelnNeuZeigen();
            return;
        case E::gesperrt:
        case E::fehler: return;
        }
        id = regelImRahmen_;
    } else if (!gespeichert([&] {
                   id = static_cast<long>(data::gelöschteZeileOderNeue(
                       db(), {QStringLiteral("Wartungsvorschriften"), QStringLiteral("ID")},
                       {{QStringLiteral("Bezeichnung"), Text2->text()}, {QStringLiteral("gelöscht"), false}, {QStringLiteral("Intervall"), *intervall}}));
               })) {
        return;
    }
    regelbearbeitung_.reset();
    regelnFüllen();
    eintragWählen(Combo1, id);
    Frame3->hide();
    data::RahmenZentrieren(Frame1, this);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command3);
    vorschriftKnöpfe();
}

void Materialwartung::Command6_Click()
{
    const long regel = gewählt(Combo1);
    if (regel <= 0) return;
    const QString name = ctl::textAus(Combo1->currentText());
    if (!gefragt(QStringLiteral("Wirklich löschen"))) return;
    (void)gespeichert([&] {
        data::zeileLöschen(db(), regelAlsGezeigt(regel, name));
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET gelöscht = True WHERE VorschriftID = ?"), {regel});
        // The articles that carried the rule lose it.
        db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = 0, Wartungsintervall = 0 WHERE WartungsID = ?"),
                       {regel});
        });
    // Deleted or refused, the list shows the rules as they are stored now.
    regelnNeuZeigen();
}

void Materialwartung::Command8_Click()
{
    const long regel = gewählt(Combo1);
    const long artikel = Label18->text().trimmed().toLong();
    if (regel <= 0 || artikel <= 0) return;
    // The article keeps a copy of the interval the frame shows now.
    const std::optional<int> intervall = intervallAus(Label20->text());
    const QString name = ctl::textAus(Combo1->currentText());
    bool geändert = false, weg = false;
    if (!gespeichert([&] {
        if (!data::zeileVorhanden(db(), regelAlsGezeigt(regel, name))) {
            weg = true;
            eineZeileGeändert(0, kRegelFehlt);
        }
        // The interval copied is the one shown, while it is still the rule's.
        const Wert jetzt = db().einzelwert(QStringLiteral("SELECT Intervall FROM Wartungsvorschriften WHERE ID = ?"), {regel});
        if ((jetzt.istNull() ? 0 : jetzt.alsGanzzahl()) != intervall.value_or(0)) {
            geändert = true;
            eineZeileGeändert(0, kRegelGeändert);
        }
        data::zeileÄndern(db(), lebenderArtikel(artikel),
                          {{QStringLiteral("WartungsID"), Wert(static_cast<long long>(regel))},
                           {QStringLiteral("Wartungsintervall"), Wert(intervall.value_or(0))}});
        })) {
        // The rule as it is stored now; one gone or renamed, the rules
        // there are now, none chosen.
        if (geändert) Combo1_Click();
        if (weg) {
            regelnNeuZeigen();
        }
        return;
    }
    Grid1Aktuell();
}

void Materialwartung::Command10_Click()
{
    if (!rechtZumÄndern()) return;
    const long artikel = Label18->text().trimmed().toLong();
    if (artikel <= 0) return;
    if (!gefragt(QStringLiteral("Artikel wirklich von Wartungsvorschrift befreien?"))) return;
    if (!gespeichert([&] {
        data::zeileÄndern(db(), lebenderArtikel(artikel),
                          {{QStringLiteral("WartungsID"), Wert(0)}, {QStringLiteral("Wartungsintervall"), Wert(0)}});
        }))
        return;
    Grid1Aktuell();
}

// --- the steps of a rule ----------------------------------------------------------------------

void Materialwartung::Command4_Click()
{
    const long regel = gewählt(Combo1);
    const long arbeit = gewählt(Combo2);
    if (regel <= 0 || arbeit <= 0) return;
    // The rule and the work step as the lists show them: a row that another
    // workstation deleted and gave to a new rule or step takes no step.
    const data::GehalteneZeile regelGezeigt = regelAlsGezeigt(regel, ctl::textAus(Combo1->currentText()));
    const data::GehalteneZeile arbeitGezeigt{kArbeiten, QStringLiteral("ID"), arbeit,
                                             {{QStringLiteral("Arbeitsschritt"), Wert(ctl::textAus(Combo2->currentText()))}},
                                             kArbeitFehlt};
    const auto doppelt = [&] {
        return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Wartungsablauf WHERE VorschriftID = ? "
                                              "AND ArbeitsschrittID = ? AND gelöscht = False"),
                               {regel, arbeit})
                   .alsGanzzahl() > 0;
    };
    // Checked before the write and again under its lock; the message comes
    // only once the transaction is back.
    bool schonDa = false;
    try {
        schonDa = doppelt();
        if (!schonDa) {
            Transaktion t(db());
            schonDa = doppelt();
            if (!schonDa) {
                if (!data::zeileVorhanden(db(), regelGezeigt)) eineZeileGeändert(0, kRegelFehlt);
                if (!data::zeileVorhanden(db(), arbeitGezeigt)) eineZeileGeändert(0, kArbeitFehlt);
                schrittAnhängen(regel, arbeit);
                t.bestätigen();
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (schonDa) {
        hinweis(QStringLiteral("Arbeitsschritt doppelt!"));
        return;
    }
    Combo1_Click();
}

void Materialwartung::schrittAnhängen(long regel, long arbeit)
{
    positionenSchließen(regel);
    const qint64 position =
        db().einzelwert(QStringLiteral("SELECT Count(*) FROM Wartungsablauf WHERE VorschriftID = ? AND gelöscht = False"), {regel})
            .alsGanzzahl() +
        1;
    (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Wartungsablauf"), QStringLiteral("ID")},
                                        {{QStringLiteral("VorschriftID"), regel},
                                         {QStringLiteral("ArbeitsschrittID"), arbeit},
                                         {QStringLiteral("gelöscht"), false},
                                         {QStringLiteral("Reihenfolge"), position}});
}

void Materialwartung::Command5_Click()
{
    const long regel = gewählt(Combo1);
    const long schritt = gewählt(List1);
    const long arbeit = gewählteArbeit(List1);
    if (regel <= 0 || schritt <= 0 || arbeit <= 0) return;
    if (!gespeichert([&] {
        // Only while the row is still this rule's live step of the work step
        // shown: another workstation may have removed it and another step,
        // of this rule or another, taken the row.
        data::zeileLöschen(db(), regelschritt(schritt, regel, arbeit));
        positionenSchließen(regel);
        })) {
        Combo1_Click();
        return;
    }
    Combo1_Click();
}

void Materialwartung::Command27_Click()
{
    if (gewählt(List1) <= 0) return;
    Text7->clear();
    Command29->setEnabled(false);
    data::RahmenZentrieren(Frame11, this);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command28);
    vorschriftKnöpfe();
    Text7->setFocus();
}

void Materialwartung::Command28_Click()
{
    Frame11->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command3);
    vorschriftKnöpfe();
}

void Materialwartung::Command29_Click()
{
    const long regel = gewählt(Combo1);
    const long schritt = gewählt(List1);
    const long arbeit = gewählteArbeit(List1);
    if (regel <= 0 || schritt <= 0 || arbeit <= 0) return;
    const int alt = List1->currentRow() + 1;
    const int n = List1->count();
    bool ok = false;
    const int neu = Text7->text().trimmed().toInt(&ok);
    if (neu == alt) {
        hinweis(QStringLiteral("Keine Änderung!"));
        return;
    }
    if (!ok || neu < 1) {
        // No position to move to: the box starts again.
        Text7->clear();
        Command29->setEnabled(false);
        Text7->setFocus();
        return;
    }
    if (neu > n) {
        hinweis(QStringLiteral("Grösste mögliche Position = ") + core::zahltext(n));
        Text7->clear();
        Text7->setFocus();
        return;
    }
    const data::GehalteneZeile gehalten = regelschritt(schritt, regel, arbeit);
    if (!gespeichert([&] {
        if (!data::zeileVorhanden(db(), gehalten)) eineZeileGeändert(0, kSchrittFehlt);
        positionenSchließen(regel);
        // From the step's stored position, not from its row in the list: a
        // step removed at another workstation since moved the others up.
        const qint64 von = db().einzelwert(QStringLiteral("SELECT Reihenfolge FROM Wartungsablauf WHERE ") + data::identität(gehalten),
                                           data::identitätswerte(gehalten))
                               .alsGanzzahl();
        const qint64 anzahl =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Wartungsablauf WHERE VorschriftID = ? AND gelöscht = False"), {regel})
                .alsGanzzahl();
        const qint64 nach = std::min<qint64>(neu, anzahl);
        if (nach == von) return;
        // The steps between the two places move one towards the old one.
        if (nach < von)
            db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = Reihenfolge + 1 WHERE VorschriftID = ? "
                                          "AND gelöscht = False AND Reihenfolge >= ? AND Reihenfolge < ?"),
                           {regel, nach, von});
        else
            db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET Reihenfolge = Reihenfolge - 1 WHERE VorschriftID = ? "
                                          "AND gelöscht = False AND Reihenfolge > ? AND Reihenfolge <= ?"),
                           {regel, von, nach});
        data::zeileÄndern(db(), gehalten, {{QStringLiteral("Reihenfolge"), Wert(nach)}});
        })) {
        Combo1_Click();
        Command28_Click();
        return;
    }
    Combo1_Click();
    Command28_Click();
}

// --- the work steps ------------------------------------------------------------------------------

void Materialwartung::schrittlisteZeigen()
{
    data::ListeFüllen(List3,
                      QStringLiteral("SELECT ID, Arbeitsschritt FROM Wartungsarbeiten WHERE gelöscht = False "
                                     "ORDER BY Arbeitsschritt, ID"),
                      QStringLiteral("Arbeitsschritt"), QStringLiteral("ID"));
    List3->setCurrentRow(-1);
    menutod();
    Frame7->setTitle(QStringLiteral("Vorhandene Arbeitsschritte"));
    data::RahmenZentrieren(Frame7, this);
    Command18->setEnabled(false);
    Command19->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command20);
    Frame2->hide();
}

void Materialwartung::ArbeitsschritteAnzeigen_Click()
{
    if (!rechtZumÄndern()) return;
    schrittlisteZeigen();
}

void Materialwartung::List3_Click()
{
    const bool an = gewählt(List3) > 0;
    Command18->setEnabled(an);
    Command19->setEnabled(an);
}

void Materialwartung::Command20_Click()
{
    Frame7->hide();
    setzeAbbruchknopf(nullptr);
    // Leaving the step list shows the item information again.
    Frame2->show();
    menuwach();
}

void Materialwartung::Command14_Click()
{
    arbeitsbearbeitung_.reset();
    Command20_Click();
    // The step entry blocks the window behind it, as the step list did.
    menutod();
    Label16->clear();
    istÄnderung = false;
    for (QLineEdit* t : Text3) t->clear();
    Frame5->setTitle(QStringLiteral("Erstellen eines neuen Arbeitsschritts"));
    data::RahmenZentrieren(Frame5, this);
    // Return saves the step, Esc leaves it.
    setzeStandardknopf(Command13);
    setzeAbbruchknopf(Command12);
    Text3[0]->setFocus();
}

void Materialwartung::Command18_Click()
{
    const long id = gewählt(List3);
    if (id <= 0) return;
    // Held while its entry is open (another workstation that holds it is
    // named, and the step stays closed), and shown as it is stored now.
    arbeitsbearbeitung_.emplace(data::Satzbearbeitung::Art{{kArbeiten, QStringLiteral("ID"), id, {}, kArbeitFehlt}, kArbeitsfelder,
                                                           QStringLiteral("Der Arbeitsschritt wurde inzwischen an einem anderen "
                                                                          "Arbeitsplatz geändert!")});
    if (!arbeitsbearbeitung_->beginnen()) {
        arbeitsbearbeitung_.reset();
        return;
    }
    Label16->setText(QString::number(id));
    istÄnderung = true;
    arbeitZeigen();
    Frame5->setTitle(QStringLiteral("Ändern eines Arbeitsschritts"));
    data::RahmenZentrieren(Frame5, this);
    setzeStandardknopf(Command13);
    setzeAbbruchknopf(Command12);
    Text3[0]->setFocus();
}

void Materialwartung::arbeitZeigen()
{
    for (int i = 0; i < 7; ++i) {
        const Wert& w = arbeitsbearbeitung_->gelesen(kArbeitsfelder[i]);
        Text3[i]->setText(i == 2 || i == 3 ? zahlSchlicht(w.istNull() ? 0 : w.alsDouble()) : w.alsText());
    }
}

void Materialwartung::Command12_Click()
{
    arbeitsbearbeitung_.reset();
    Frame5->hide();
    setzeAbbruchknopf(nullptr);
    // Every work step this workstation holds is free again.
    core::EigeneSperrenFreigeben(kArbeiten);
    schrittlisteZeigen();
}

void Materialwartung::Command13_Click()
{
    if (Text3[0]->text().isEmpty()) {
        hinweis(QStringLiteral("Eingabe einer Bezeichnung ist erforderlich!"));
        Text3[0]->setFocus();
        return;
    }
    if (Text3[1]->text().isEmpty()) Text3[1]->setText(QStringLiteral("Kein Werkzeug"));
    if (Text3[2]->text().isEmpty()) Text3[2]->setText(QStringLiteral("0"));
    if (Text3[3]->text().isEmpty()) Text3[3]->setText(QStringLiteral("0"));
    if (Text3[4]->text().isEmpty()) Text3[4]->setText(QStringLiteral(" "));
    const double max = data::GetZahlwert(Text3[2]->text());
    const double min = data::GetZahlwert(Text3[3]->text());
    for (const auto& [einheit, grenze] : {std::pair{5, max}, std::pair{6, min}}) {
        if (!Text3[einheit]->text().isEmpty()) continue;
        if (grenze > 0) {
            hinweis(QStringLiteral("Eingabe Masseinheit ist erforderlich"));
            Text3[einheit]->setFocus();
            return;
        }
        Text3[einheit]->setText(QStringLiteral(" "));
    }
    const data::Feldwerte felder = data::feldwerte(
        kArbeitsfelder, {Text3[0]->text(), Text3[1]->text(), max, min, Text3[4]->text(), Text3[5]->text(), Text3[6]->text()});
    if (istÄnderung) {
        // The step this workstation holds since its entry opened: only the
        // fields changed here, each while it still holds what was read.
        if (!arbeitsbearbeitung_) return;
        using E = data::Satzbearbeitung::Ergebnis;
        switch (arbeitsbearbeitung_->speichern(felder)) {
        case E::gespeichert: break;
        case E::geändert:
            // The step as another workstation stored it, to be changed anew.
            arbeitZeigen();
            return;
        case E::fehlt:
        case E::gesperrt:
        case E::fehler: return;
        }
    } else if (!gespeichert([&] {
                   (void)data::gelöschteZeileOderNeue(db(), {kArbeiten, QStringLiteral("ID")},
                                                      data::Feldwerte(felder)
                                                          << std::pair{QStringLiteral("gelöscht"), Wert(false)}
                                                          << std::pair{QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))});
               })) {
        return;
    }
    Command12_Click();
}

void Materialwartung::Command19_Click()
{
    const long id = gewählt(List3);
    if (id <= 0) return;
    const QString name = ctl::textAus(List3->currentItem()->text());
    if (!gefragt(QStringLiteral("Wirklich löschen?"))) return;
    (void)gespeichert([&] {
        // The step as the list shows it, still live and of that name.
        const data::GehalteneZeile gehalten{kArbeiten, QStringLiteral("ID"), id,
                                            {{QStringLiteral("Arbeitsschritt"), Wert(name)}}, kArbeitFehlt};
        if (!data::zeileVorhanden(db(), gehalten)) eineZeileGeändert(0, kArbeitFehlt);
        QList<long> regeln;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT VorschriftID FROM Wartungsablauf "
                                                     "WHERE ArbeitsschrittID = ? AND gelöscht = False"),
                                      {id});
        for (; !rs.eof(); rs.nächsterDatensatz()) regeln << static_cast<long>(rs.feld(0).alsGanzzahl());
        rs.schließen();
        data::zeileLöschen(db(), gehalten);
        // The step leaves every rule that holds it; their later steps move up.
        db().ausführen(QStringLiteral("UPDATE Wartungsablauf SET gelöscht = True WHERE ArbeitsschrittID = ?"), {id});
        for (long r : regeln) positionenSchließen(r);
        });
    // Deleted or refused, the list shows the steps as they are stored now.
    schrittlisteZeigen();
}

} // namespace stock
