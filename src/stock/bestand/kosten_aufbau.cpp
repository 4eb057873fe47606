// The controls of the contents calculator (Frame14) and of the cost frame
// (Frame9) with its four tabs, and their connections; in twips inside the
// frames that aufbau.cpp places.
#include "stock/bestand/bestandserfassung.h"

#include "platform/controls/bausteine.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/controls/zahlfeld.h"

#include <QFontMetrics>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace stock {

namespace ctl = platform::controls;

namespace {

// In twips. A field is 315 high, so rows 360 apart leave a gap of 45 between one field and the
// next.
constexpr double kZeile = 360;   // one row of a tab

// A caption; named when the window changes it at run time.
QLabel* beschriftet(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    // The offset of 30 centres a caption 255 high on a field 315 high whose top is at o: 30 above,
    // 30 below. Only the named branch gives the label an object name.
    if (name.isEmpty()) return ctl::beschriftung(eltern, text, l, o + 30, b);
    auto* label = ctl::neu<QLabel>(eltern, name, l, o + 30, b, 255);
    label->setText(text);
    return label;
}

// Builds one number field but does not enter it in the array: the caller has to put it into Text47
// under the same index, since Text47_Change chooses its calculation by that index.
QLineEdit* zahlfeld(QWidget* eltern, int index, double l, double o, double b, bool nurAnzeige)
{
    auto* f = ctl::neu<QLineEdit>(eltern, QStringLiteral("Text47_%1").arg(index), l, o, b, 315);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Display-only fields cannot be typed into.
    f->setEnabled(!nurAnzeige);
    ctl::zahlfeldEinrichten(f, QStringLiteral("Dieser Wert"), ctl::Dezimal::punktUndKomma, true);
    return f;
}

// A click on a label, which has no click signal of its own.
class Klick : public QObject {
public:
    // The parent owns the filter, so it goes with the label it serves and nobody has to delete it.
    Klick(QObject* eltern, std::function<void()> handler) : QObject(eltern), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        // The release of any mouse button counts. The handler must not delete the watched label:
        // the label owns this filter, and the base call below still uses both. The base call
        // filters nothing out, so the label gets the event as well.
        if (e->type() == QEvent::MouseButtonRelease) handler_();
        return QObject::eventFilter(objekt, e);
    }

private:
    std::function<void()> handler_;
};

} // namespace

// Has to run before rechnerKostenVerbinden, which connects the controls made here. Frame14, Frame9
// and Kalk must exist already: the frames serve as parents, and Kalk is only put in its place.
void Bestandserfassung::rechnerKostenAufbauen()
{
    // --- the contents calculator ---------------------------------------------------
    QWidget* r = Frame14;
    Maßtabelle = ctl::neu<ctl::Gitter>(r, QStringLiteral("Maßtabelle"), 240, 300, 6075, 2700);
    Maßtabelle->setzeSpalten(4);
    Maßtabelle->setzeFesteSpalten(0);
    Maßtabelle->setzeZeilen(2);
    Maßtabelle->setzeFesteZeilen(1);
    // Each entry pairs a slot of Text47 with the slot of Label25 that holds its caption; the two
    // numberings are independent of each other.
    const struct {
        int index, label;
        const char* text;
        double x, y, bLabel;
    } felder[] = {{27, 8, "Länge", 240, 3120, 700},    {28, 13, "Breite", 2160, 3120, 700},
                  {29, 12, "Höhe", 4080, 3120, 700},   {30, 41, "Kosten", 240, 3540, 900},
                  {31, 43, "Miete/Tag", 2340, 3540, 900}};
    for (const auto& f : felder) {
        Label25[f.label] = beschriftet(r, QStringLiteral("Label25_%1").arg(f.label), QString::fromUtf8(f.text), f.x, f.y,
                                       f.bLabel);
        // The field starts where its caption ends: for "Länge" at 240 + 700 = 940, and it ends at
        // 1940, before the caption "Breite" at 2160.
        Text47[f.index] = zahlfeld(r, f.index, f.x + f.bLabel, f.y, 1000, false);
    }
    Command33 = ctl::knopf(r, QStringLiteral("Command33"), QStringLiteral("Bearbeiten"), 240, 4200, 1900, 495);
    Command32 = ctl::knopf(r, QStringLiteral("Command32"), QStringLiteral("OK"), 2330, 4200, 1900, 495);
    Command28 = ctl::knopf(r, QStringLiteral("Command28"), QStringLiteral("Abbrechen"), 4420, 4200, 1900, 495);

    // --- the cost frame ---------------------------------------------------------------
    QWidget* k = Frame9;
    ctl::beschriftung(k, QStringLiteral("Kosten / Einsatztag"), 240, 300, 3600);
    ctl::platzieren(Kalk, 240, 555, 3600, 4200);
    const char* tabs[4] = {"Abschreibung", "Lagerhaltung", "Wartung", "Sonstige Kosten"};
    // Captions of the frames only. The titles under which Command35_Click deletes and inserts the
    // cost lines are its own list ("Lagerhaltung" there, "Lagerkosten" here), so a new wording
    // here leaves stored lines alone.
    const char* titel[4] = {"Abschreibung", "Lagerkosten", "Wartungskosten", "Sonstige Kosten"};
    // The index i ties a tab button, its frame and its "Übernehmen" button together, and
    // Command35_Click picks result field and title by it: 0 depreciation, 1 storage, 2
    // maintenance, 3 other costs. The four frames lie on the same spot, so only one can be seen at
    // a time.
    for (int i = 0; i < 4; ++i) {
        Command34[i] = ctl::knopf(k, QStringLiteral("Command34_%1").arg(i), QString::fromUtf8(tabs[i]), 3960 + i * 1040,
                                  300, 1000, 375);
        Frame12[i] = ctl::rahmen(k, QStringLiteral("Frame12_%1").arg(i), QString::fromUtf8(titel[i]), 3960, 720, 4140, 4035);
        // Four tabs share the width of the frame below them: a caption that
        // does not fit gets a smaller font rather than losing its ends.
        QFont schrift = Command34[i]->font();
        // The 6 pixels keep the text off the button's edges. The size is tested before each step,
        // so 6.25 points can still drop to 5.75. A font set in pixels reports -1 as its point size
        // and is left as it is.
        while (schrift.pointSizeF() > 6 &&
               QFontMetrics(schrift).horizontalAdvance(Command34[i]->text()) + 6 > Command34[i]->width())
            schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        Command34[i]->setFont(schrift);
    }
    // Top of row n inside a tab, counted from 0: row 4 is at 300 + 4 * 360 = 1740.
    auto zeile = [](int n) { return 300 + n * kZeile; };
    // n is the first row below the tab's last field; the button sits 60 lower than a field would
    // there.
    auto übernehmen = [&](int i, int n) {
        Command35[i] = ctl::knopf(Frame12[i], QStringLiteral("Command35_%1").arg(i), QStringLiteral("Übernehmen"), 2520,
                                  zeile(n) + 60, 1500, 420);
    };
    const QString einsätze = QStringLiteral("Einsätze im Jahr 2014");

    // Depreciation.
    QWidget* t = Frame12[0];
    const double lb = 2400, fx = 2520, fb = 1080;
    beschriftet(t, QString(), QStringLiteral("Anschaffungskosten"), 120, zeile(0), lb);
    Text47[1] = zahlfeld(t, 1, fx, zeile(0), fb, true);
    beschriftet(t, QString(), QStringLiteral("Abschreibung (Jahre)"), 120, zeile(1), lb);
    Text47[2] = zahlfeld(t, 2, fx, zeile(1), fb, false);
    beschriftet(t, QString(), QStringLiteral("Betrag/Jahr"), 120, zeile(2), lb);
    Text47[3] = zahlfeld(t, 3, fx, zeile(2), fb, true);
    // Kept in Label25 because Einsätzeholen rewrites it with last year's number, or with the note
    // that the days are estimated.
    Label25[17] = beschriftet(t, QStringLiteral("Label25_17"), einsätze, 120, zeile(3), lb);
    Text47[0] = zahlfeld(t, 0, fx, zeile(3), fb, true);
    beschriftet(t, QString(), QStringLiteral("Betrag / Einsatz"), 120, zeile(4), lb);
    // Text47_Change fills this from the fields above: a cost of 1000 over 5 years gives 200 a
    // year, and over 40 days of use 5 a day. Its own index starts no calculation, so a figure
    // typed here stands until one of the fields 0 to 3 changes, and Command35_Click stores what it
    // shows.
    Text47[4] = zahlfeld(t, 4, fx, zeile(4), fb, false);
    übernehmen(0, 5);

    // Storage.
    t = Frame12[1];
    beschriftet(t, QString(), QStringLiteral("vorh. Lagerfläche (m²)"), 120, zeile(0), lb);
    // This field and the next are saved in the same transaction as the tab's cost line. If another
    // workstation changed the stored figures meanwhile, nothing is saved and the stored ones are
    // shown.
    Text47[7] = zahlfeld(t, 7, fx, zeile(0), fb, false);
    beschriftet(t, QString(), QStringLiteral("Lagerkosten ges. / Jahr"), 120, zeile(1), lb);
    Text47[8] = zahlfeld(t, 8, fx, zeile(1), fb, false);
    Text47[8]->setMaxLength(25);  // the settings row keeps at most 25 characters
    beschriftet(t, QString(), QStringLiteral("erf. Lagerfläche /Stck."), 120, zeile(2), lb);
    Text47[6] = zahlfeld(t, 6, fx, zeile(2), fb, true);
    const char* flächen[3] = {"lxb", "bxh", "lxh"};
    for (int i = 0; i < 3; ++i)
        Command40[i] = ctl::knopf(t, QStringLiteral("Command40_%1").arg(i), QString::fromUtf8(flächen[i]),
                                  fx + i * 520, zeile(3), 500, 315);
    beschriftet(t, QString(), QStringLiteral("Anzahl im Stapel"), 120, zeile(4), lb);
    // Stored as the article's Stapelhöhe, rounded to a whole number: 2.5 becomes 3.
    Text47[10] = zahlfeld(t, 10, fx, zeile(4), fb, false);
    beschriftet(t, QString(), einsätze, 120, zeile(5), lb);
    Text47[9] = zahlfeld(t, 9, fx, zeile(5), fb, true);
    beschriftet(t, QString(), QStringLiteral("Betrag / Einsatz"), 120, zeile(6), lb);
    Text47[5] = zahlfeld(t, 5, fx, zeile(6), fb, false);
    übernehmen(1, 7);

    // Maintenance: caption, amount, unit.
    t = Frame12[2];
    const double lb2 = 1700, fx2 = 1840, fb2 = 1000, ux = 2900, ub = 1200;
    // In the order of the screen, not of the indices. A change of any of these four amounts
    // recalculates the tab, but only while the days in Text47[12] are not zero.
    const struct {
        int index;
        const char* text;
        const char* einheit;
    } wartung[] = {{14, "Regelmässige Wartung", "Betrag / Jahr"},
                   {13, "Verbrauchsmaterial", "Betrag / Einsatztag"},
                   {15, "Reparaturen", "Betrag / Jahr"},
                   {11, "Sonstiges", "Betrag / Jahr"}};
    for (int n = 0; n < 4; ++n) {
        beschriftet(t, QString(), QString::fromUtf8(wartung[n].text), 120, zeile(n), lb2);
        Text47[wartung[n].index] = zahlfeld(t, wartung[n].index, fx2, zeile(n), fb2, false);
        beschriftet(t, QString(), QString::fromUtf8(wartung[n].einheit), ux, zeile(n), ub);
    }
    beschriftet(t, QString(), einsätze, 120, zeile(4), lb2);
    // Text47_Change has no case for index 12: setting the days alone does not recalculate the tab.
    Text47[12] = zahlfeld(t, 12, fx2, zeile(4), fb2, true);
    beschriftet(t, QString(), QStringLiteral("Betrag / Einsatz"), 120, zeile(5), lb2);
    Text47[16] = zahlfeld(t, 16, fx2, zeile(5), fb2, false);
    übernehmen(2, 6);

    // Other costs: four free lines of a description and an amount.
    t = Frame12[3];
    // The amounts have indices from 18 to 22, the range that starts SonstigesRechnen; the
    // descriptions, 23 to 26, lie outside it. The descriptions share the array Text47 but are
    // plain text fields without the number set-up.
    const struct {
        int text, betrag;
        const char* einheit;
    } sonstige[] = {{24, 21, "Betrag / Jahr"}, {23, 22, "Betrag / Jahr"}, {25, 20, "Betrag / Einsatztag"},
                    {26, 18, "Betrag / Einsatztag"}};
    for (int n = 0; n < 4; ++n) {
        Text47[sonstige[n].text] = ctl::neu<QLineEdit>(t, QStringLiteral("Text47_%1").arg(sonstige[n].text), 120,
                                                       zeile(n), lb2 - 60, 315);
        // The limit also cuts a longer text that code puts into the field.
        Text47[sonstige[n].text]->setMaxLength(30);
        Text47[sonstige[n].betrag] = zahlfeld(t, sonstige[n].betrag, fx2, zeile(n), fb2, false);
        beschriftet(t, QString(), QString::fromUtf8(sonstige[n].einheit), ux, zeile(n), ub);
    }
    beschriftet(t, QString(), einsätze, 120, zeile(4), lb2);
    Text47[17] = zahlfeld(t, 17, fx2, zeile(4), fb2, true);
    beschriftet(t, QString(), QStringLiteral("Betrag / Einsatz"), 120, zeile(5), lb2);
    Text47[19] = zahlfeld(t, 19, fx2, zeile(5), fb2, false);
    übernehmen(3, 6);

    // Cost, rent and profit below the cost list; OK and cancel beside them.
    beschriftet(k, QString(), QStringLiteral("Kosten"), 240, 4875, 1200);
    // KalkulationAktuell writes the total of the cost lines here, and Command22_Click stores the
    // figure the field shows as the article's Kosten.
    Text46 = ctl::neu<QLineEdit>(k, QStringLiteral("Text46"), 1440, 4875, 1200, 315);
    beschriftet(k, QString(), QStringLiteral("Mietpreis"), 240, 5235, 1200);
    Text45 = ctl::neu<QLineEdit>(k, QStringLiteral("Text45"), 1440, 5235, 1200, 315);
    beschriftet(k, QString(), QStringLiteral("Gewinn"), 240, 5595, 1200);
    // Rent minus cost, renewed when either field changes: 12.50 and 8.20 give 4.30.
    Label19[8] = ctl::neu<QLabel>(k, QStringLiteral("Label19_8"), 1440, 5625, 1200, 255);
    for (QWidget* w : QList<QWidget*>{Text46, Text45, Label19[8]}) {
        // QWidget has no setAlignment; the line edit and the label each declare their own, hence
        // the casts.
        if (auto* f = qobject_cast<QLineEdit*>(w)) f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Command22 = ctl::knopf(k, QStringLiteral("Command22"), QStringLiteral("OK"), 3960, 5760, 1900, 495);
    Command25 = ctl::knopf(k, QStringLiteral("Command25"), QStringLiteral("Abbrechen"), 6180, 5760, 1900, 495);
}

// To be called once: a second call would connect everything again, and each click or change would
// run its handler twice. Command21 and Label11 must exist too, though rechnerKostenAufbauen does
// not make them.
void Bestandserfassung::rechnerKostenVerbinden()
{
    using B = Bestandserfassung;
    for (int i = 0; i < 4; ++i) {
        connect(Command21[i], &QPushButton::clicked, this, [this, i] { Command21_Click(i); });
        connect(Command34[i], &QPushButton::clicked, this, [this, i] { Command34_Click(i); });
        connect(Command35[i], &QPushButton::clicked, this, [this, i] { Command35_Click(i); });
        ereignisfilterEinbauen(Label11[i], new Klick(Label11[i], [this, i] { Label11_Click(i); }));
    }
    for (int i = 0; i < 3; ++i) connect(Command40[i], &QPushButton::clicked, this, [this, i] { Command40_Click(i); });
    connect(Command32, &QPushButton::clicked, this, &B::Command32_Click);
    connect(Command28, &QPushButton::clicked, this, &B::Command28_Click);
    connect(Command33, &QPushButton::clicked, this, &B::Command33_Click);
    connect(Maßtabelle, &platform::controls::Gitter::cellClicked, this, &B::Maßtabelle_Click);
    connect(Command22, &QPushButton::clicked, this, &B::Command22_Click);
    connect(Command25, &QPushButton::clicked, this, &B::Command25_Click);
    connect(Text45, &QLineEdit::textChanged, this, &B::Text45_Change);
    connect(Text46, &QLineEdit::textChanged, this, &B::Text46_Change);
    // The tabs and the calculator together fill all 32 slots; one left empty would be dereferenced
    // here. Handlers that set other fields come back through this connection: writing Text47[3]
    // runs Text47_Change(3), which sets the same text again, and this ends there because QLineEdit
    // signals only a text that differs.
    for (int i = 0; i < 32; ++i) {
        connect(Text47[i], &QLineEdit::textChanged, this, [this, i] { Text47_Change(i); });
        // Entering a field selects its text (the window's focus filter).
        Text47[i]->installEventFilter(this);
    }
    Text45->installEventFilter(this);
    Text46->installEventFilter(this);
}

} // namespace stock
