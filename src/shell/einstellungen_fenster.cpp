/*
 * Builds the settings window: a column of category buttons, each tied to a handler, and one hidden
 * frame per released category. Opening a category hides the other frames, loads the stored values
 * into the controls and hands the frame to rahmenZeigen; its OK handler checks the input and
 * writes it to the database, to the settings store or to both. Values that several workstations
 * may change are kept as read, in the geladene members and the staffel members, and a write goes
 * through only while the row still matches them. Where both stores are written, the database comes
 * first, so that a failed statement leaves the settings untouched.
 */
#include "shell/einstellungen_fenster.h"

#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/pfad.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace settings = platform::settings;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

// The rent tier chosen in the grid, written only while it is still live.
data::GehalteneZeile staffel(long id)
{
    // The empty list sets no expected field values, so the ID is what identifies the tier.
    // staffelPrüfen takes the text from here when it raises its own error.
    return {QStringLiteral("Mietstaffeln"), QStringLiteral("ID"), id, {},
            QStringLiteral("Die Mietstaffel ist nicht mehr vorhanden.")};
}

// The same, and still the duration and factor that the grid showed.
data::GehalteneZeile staffelWieGelesen(long id, const Wert& tage, const Wert& faktor)
{
    // The two values must be the raw ones that Grid1Aktuell kept, not the grid's text: a factor of
    // 0.667 is shown as 0.67 and would no longer match its own row.
    return {QStringLiteral("Mietstaffeln"), QStringLiteral("ID"), id,
            {{QStringLiteral("Miettage"), tage}, {QStringLiteral("Berechnen"), faktor}},
            QStringLiteral("Die Mietstaffel wurde inzwischen an einem anderen Arbeitsplatz geändert!")};
}

using platform::dialogs::kWächter;
const QString kSpeichert = QStringLiteral("Speichert die Eingaben");
const QString kSchliesst = QStringLiteral("Schliesst das Eingabefeld ohne zu speichern");

// Returns the shared connection by reference, so that a Transaktion and the statements run inside
// its scope work on the same one.
platform::db::Verbindung& db()
{
    return core::zustand().Datenbank;
}

// Runs a handler for one kind of event of the controls it watches.
class Ereignisfilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the window. The handler receives the
    // watched control, which lets one filter serve several fields.
    Ereignisfilter(QObject* parent, QEvent::Type art, std::function<void(QObject*)> handler)
        : QObject(parent), art_(art), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        // The filter runs before the control handles the event itself, and returning false passes
        // the event on. A handler for KeyRelease nevertheless sees the new text, because a field
        // changes its text on the key press.
        if (e->type() == art_) handler_(objekt);
        return false;
    }

private:
    QEvent::Type art_;
    std::function<void(QObject*)> handler_;
};

QPushButton* knopf(QWidget* parent, const QString& name, const QString& text, double l, double t, double b, double h,
                   const QString& tooltip = QString())
{
    // The four numbers are left, top, width and height, within the parent. The other builders
    // below take them in the same order.
    auto* k = ctl::neu<QPushButton>(parent, name, l, t, b, h);
    k->setText(text);
    k->setToolTip(tooltip);
    return k;
}

QLabel* beschriftung(QWidget* parent, const QString& text, double l, double t, double b, double h,
                     const char* name = nullptr)
{
    // Labels that no code looks up by name get an empty object name.
    auto* label = ctl::neu<QLabel>(parent, name ? QString::fromUtf8(name) : QString(), l, t, b, h);
    label->setText(text);
    return label;
}

QLineEdit* feld(QWidget* parent, const QString& name, double l, double t, double b, double h = 315)
{
    auto* f = ctl::neu<QLineEdit>(parent, name, l, t, b, h);
    return f;
}

QGroupBox* rahmen(QWidget* parent, const char* name, const QString& titel, double b, double h)
{
    // Placed at the corner for now; rahmenZeigen has the frame centred when its category is
    // opened.
    auto* r = ctl::neu<QGroupBox>(parent, QString::fromUtf8(name), 0, 0, b, h);
    r->setTitle(titel);
    // Hidden from the start, so that the window opens with its hint alone.
    r->hide();
    return r;
}

// Two decimals with a point, as amounts and factors are shown.
QString zweiStellen(double wert)
{
    // QString::number does not follow the system's language, so 0.8 gives "0.80" with a point on a
    // German system too.
    return QString::number(wert, 'f', 2);
}

// The invoice number with at least six digits ("12" gives "000012"); a text
// that is not a number stays as it is.
QString sechsstellig(const QString& text)
{
    bool zahl = false;
    const double wert = text.trimmed().toDouble(&zahl);
    if (!zahl || !std::isfinite(wert)) return text;
    // Rounds to the nearest whole number: "12.6" gives "000013".
    const long long ganz = std::llround(wert);
    // The sign is put in front separately so that the zeros follow it: "-5" gives "-000005".
    // Numbers longer than six digits are not cut.
    return (ganz < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1").arg(std::llabs(ganz), 6, 10, QLatin1Char('0'));
}

// A VAT rate typed into the tax frame: a number from 0 to 100 with a comma or
// a point; its text as the registry and the tax keys both get it (at most
// four decimals, no blanks: "19", "7.5").
std::optional<QString> steuersatz(const QString& text)
{
    QString t = text.trimmed();
    // Each comma becomes a point, so "7,5" reads as 7.5, while "1.000,5" turns into "1.000.5" and
    // is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (t.isEmpty() || !ok || !std::isfinite(wert) || wert < 0 || wert > 100) return std::nullopt;
    // Rounding to four decimals happens before the text is made: 19.00004 becomes 190000.4, then
    // 190000, then "19".
    return core::zahltext(std::round(wert * 10000) / 10000).trimmed();
}

// The address of a branch as its frame shows it: company, first name, name,
// street with house number, postcode with town, country, telephone.
std::array<QString, 7> betriebsanschrift(const platform::db::Recordset& rs)
{
    const auto text = [&rs](const char* spalte) { return rs.feld(QString::fromUtf8(spalte)).alsGetrimmterText(); };
    // Combo1_Click shows this array and Command3_Click builds it again from the row to compare it
    // with the fields. Both must go through here, since a differing separator alone would look
    // like a changed address. The order is also that of the fields and of the keys in
    // Command3_Click.
    return {text("Firma"),
            text("Vorname"),
            text("Name"),
            text("Straße") + QStringLiteral(", ") + text("Hausnr"),
            text("PLZ") + QStringLiteral(" ") + text("Ort"),
            text("Land"),
            text("Telefon 1")};
}

// Selects a field's whole text when it gets the focus.
void textMarkieren(QLineEdit* feld)
{
    // Delayed until the event loop runs again, because the field is still handling the focus event
    // and a mouse click would set the cursor and drop the selection. With the field as context,
    // the call lapses if the field is destroyed first.
    QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
}

} // namespace

// ---------------------------------------------------------------- folder list

Verzeichnisliste::Verzeichnisliste(QWidget* parent) : QListWidget(parent)
{
    // Activating any row, a parent as well as a subfolder, makes that folder the current one. The
    // path is copied out of the row before setzePfad clears the list and deletes it.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { setzePfad(eintrag->data(Qt::UserRole).toString()); });
}

void Verzeichnisliste::setzePfad(const QString& pfad)
{
    // A relative path is made absolute and cleaned, so that the climb below passes through each
    // folder once and ends at the root.
    const QString sauber = QDir::cleanPath(QDir(platform::pfad::normal(pfad)).absolutePath());
    // Kept with native separators because Sicherheitskopie_Click compares its beginning with the
    // drive texts, and Command6_Click stores it in this form.
    pfad_ = QDir::toNativeSeparators(sauber);
    clear();

    // The folders from the root down to the current one ...
    QStringList kette;
    // Starts at the chosen folder and climbs, prepending each parent, so that the root ends up
    // first. It stops at the root or where the parent does not exist; the list thus holds at least
    // the chosen folder.
    for (QDir d(sauber);; ) {
        kette.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int tiefe = 0;
    QListWidgetItem* aktuell = nullptr;
    for (const QString& ordner : kette) {
        // A root such as C:/ has no folder name, so its path is shown in native form instead.
        const QString name = QDir(ordner).isRoot() ? QDir::toNativeSeparators(ordner) : QDir(ordner).dirName();
        // Creating the item with the list as parent appends it and gives the list ownership. Two
        // blanks per level make the indentation.
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, this);
        e->setData(Qt::UserRole, QDir::toNativeSeparators(ordner));
        // After the loop this is the last item of the chain, the chosen folder itself.
        aktuell = e;
        ++tiefe;
    }
    // ... then its subfolders.
    const QStringList unter = QDir(sauber).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // The subfolders share one depth, a step below the current folder. For C:\Daten the chain has
    // two rows, so each subfolder is indented by four blanks.
    for (const QString& name : unter) {
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, this);
        e->setData(Qt::UserRole, QDir::toNativeSeparators(QDir(sauber).filePath(name)));
    }
    // Marks the open folder. This changes the current row without activating it, so the handler
    // from the constructor does not run.
    if (aktuell) setCurrentItem(aktuell);
}

// ---------------------------------------------------------------- the window

Einstellungen::Einstellungen() : Fenster(QStringLiteral("Einstellungen"))
{
    // The controls of all frames are created here once and kept for the window's lifetime. The
    // category handlers fill them at each opening, so they can rely on the pointers being set.
    setWindowTitle(QStringLiteral("Einstellungen"));

    Menü = ctl::benannt<QMenuBar>(QStringLiteral("Menü"), this);
    QMenu* berechtigungen =
        ctl::benannt<QMenu>(QStringLiteral("mnuBerechtigungen"), QStringLiteral("&Berechtigungen"), Menü);
    Menü->addMenu(berechtigungen);
    zuteilen = ctl::benannt<QAction>(QStringLiteral("mnuZuteilen"), QStringLiteral("&zuteilen"), berechtigungen);
    berechtigungen->addAction(zuteilen);
    connect(zuteilen, &QAction::triggered, this, &Einstellungen::zuteilen_Click);

    // The column of category buttons.
    struct Kategorieknopf {
        // Ties a caption to its handler, so that a category is added or moved as one entry.
        QString text;
        QString tooltip;
        void (Einstellungen::*handler)();
    };
    // The position in this table sets both the place in the column and the object name, from
    // Kategorie_0 to Kategorie_9. The last two entries share a handler that shows a message and
    // opens no frame.
    const std::array<Kategorieknopf, 10> kategorien{{
        {QStringLiteral("&Betriebsanschrift"), QString(), &Einstellungen::Betriebsanschrift_Click},
        {QStringLiteral("&Steuern"), QStringLiteral("Hier geben Sie den aktuellen Mehrwertsteuersatz ein!"),
         &Einstellungen::Steuern_Click},
        {QStringLiteral("Sicherheits&kopie"),
         QStringLiteral("Einstellungen für automatische Sicherheitskopien der Datenbank"),
         &Einstellungen::Sicherheitskopie_Click},
        {QStringLiteral("Rabatt-Staffeln"), QString(), &Einstellungen::Staffeln_Click},
        {QStringLiteral("Rechnungsoptionen"), QStringLiteral("Eingabe der Rechnungsoptionen"),
         &Einstellungen::Rechnungsoptionen_Click},
        {QStringLiteral("Sachbearbeiter"), QStringLiteral("Sachbearbeiter-Optionen"),
         &Einstellungen::Sachbearbeiter_Click},
        {QStringLiteral("Währung"), QString(), &Einstellungen::Währung_Click},
        {QStringLiteral("Materialprüfung"), QString(), &Einstellungen::Materialprüfung_Click},
        {QStringLiteral("Buchhaltung"), QString(), &Einstellungen::nichtFreigegeben},
        {QStringLiteral("Materialfluss"), QString(), &Einstellungen::nichtFreigegeben},
    }};
    // The bound must match the size of the table. Buttons stand 600 apart: the first at 720, the
    // last at 720 + 9 * 600 = 6120.
    for (int i = 0; i < 10; ++i) {
        Kategorie[i] = knopf(this, QStringLiteral("Kategorie_%1").arg(i), kategorien[i].text, 120, 720 + i * 600, 2280,
                             495, kategorien[i].tooltip);
        connect(Kategorie[i], &QPushButton::clicked, this, kategorien[i].handler);
    }
    // Uses slot 11 and leaves slot 10 free, which sets the button apart from the categories: 7320
    // instead of 6720.
    Schliessen = knopf(this, "Schliessen", QStringLiteral("Sch&liessen"), 120, 720 + 11 * 600, 2280, 495);
    connect(Schliessen, &QPushButton::clicked, this, [this] { entladen(); });

    Hinweis = beschriftung(this, QStringLiteral("Wählen Sie eine Kategorie !"), 4800, 6000, 8400, 600, "Hinweis");
    Hinweis->setAlignment(Qt::AlignCenter);
    QFont groß = Hinweis->font();
    groß.setPointSizeF(14);
    Hinweis->setFont(groß);

    // Frame "Betriebsanschrift". Its address is the chosen branch's, never typed.
    static const QString kAusDerNiederlassung = QStringLiteral(
        "Die Betriebsanschrift kommt aus der Adresse mit dem Häkchen „Niederlassung“, die hier unter "
        "„Betrieb wählen“ gewählt wird. Ändern Sie sie in der Adressenerfassung und wählen Sie den Betrieb dann erneut.");
    RahmenBetriebsanschrift = rahmen(this, "RahmenBetriebsanschrift", QStringLiteral("Betriebsanschrift"), 7200, 5280);
    beschriftung(RahmenBetriebsanschrift, QStringLiteral("Betrieb wählen"), 240, 390, 2000, 285);
    Combo1 = ctl::neu<QComboBox>(RahmenBetriebsanschrift, QStringLiteral("Combo1"), 2400, 360, 4560, 315);
    // The entries of this box carry the address ID along with the name; ctl::idAus and
    // ctl::textAus take them apart again.
    ctl::fürVersteckteIdsEinrichten(Combo1);
    // Fires on changes made by code too, which betriebeZeigen both suppresses and uses.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Einstellungen::Combo1_Click);
    const std::array<QString, 7> adresslabels{QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                                              QStringLiteral("Name"), QStringLiteral("Straße, Nr"),
                                              QStringLiteral("PLZ Ort"), QStringLiteral("Land"),
                                              QStringLiteral("Telefon")};
    for (int i = 0; i < 7; ++i) {
        // Rows stand 480 apart, from 870 to 3750, which leaves room for the buttons at 4440.
        const double oben = 870 + i * 480;
        beschriftung(RahmenBetriebsanschrift, adresslabels[i], 240, oben + 30, 2000, 285);
        Adressfeld[i] = feld(RahmenBetriebsanschrift, QStringLiteral("Text%1").arg(i + 1), 2400, oben, 4560);
        // Command3_Click takes these texts as what was read from the branch's row and compares
        // them with it, so typing here would look like a change made elsewhere.
        Adressfeld[i]->setReadOnly(true);
        Adressfeld[i]->setToolTip(kAusDerNiederlassung);
    }
    Combo1->setToolTip(kAusDerNiederlassung);
    Command3 = knopf(RahmenBetriebsanschrift, "Command3", QStringLiteral("OK"), 2400, 4440, 1800, 495, kSpeichert);
    Command4 = knopf(RahmenBetriebsanschrift, "Command4", QStringLiteral("Abbrechen"), 4440, 4440, 1800, 495, kSchliesst);
    connect(Command3, &QPushButton::clicked, this, &Einstellungen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);

    // Frame "Mehrwertsteuer".
    RahmenMehrwertsteuer = rahmen(this, "RahmenMehrwertsteuer", QStringLiteral("Mehrwertsteuer"), 6000, 2520);
    beschriftung(RahmenMehrwertsteuer, QStringLiteral("Mehrwertsteuersatz 1(%)"), 240, 510, 3000, 285);
    // Text9 holds the first rate and Text14 the second; Command8_Click relies on this order.
    Text9 = feld(RahmenMehrwertsteuer, "Text9", 3360, 480, 1200);
    beschriftung(RahmenMehrwertsteuer, QStringLiteral("Mehrwertsteuersatz 2(%)"), 240, 990, 3000, 285);
    Text14 = feld(RahmenMehrwertsteuer, "Text14", 3360, 960, 1200);
    Command8 = knopf(RahmenMehrwertsteuer, "Command8", QStringLiteral("OK"), 1080, 1680, 1800, 495, kSpeichert);
    Command9 = knopf(RahmenMehrwertsteuer, "Command9", QStringLiteral("Abbrechen"), 3120, 1680, 1800, 495, kSchliesst);
    connect(Command8, &QPushButton::clicked, this, &Einstellungen::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);

    // Frame "Sicherheitskopie".
    RahmenSicherheitskopie = rahmen(this, "RahmenSicherheitskopie", QStringLiteral("Sicherheitskopie"), 7800, 6360);
    Check1 = ctl::neu<QCheckBox>(RahmenSicherheitskopie, QStringLiteral("Check1"), 240, 360, 7320, 315);
    Check1->setText(QStringLiteral("Bei jedem Programmstart Sicherheitskopie erstellen"));
    Check5 = ctl::neu<QCheckBox>(RahmenSicherheitskopie, QStringLiteral("Check5"), 240, 780, 7320, 315);
    Check5->setText(QStringLiteral("Bei jedem Programmstart Datenbank warten"));
    beschriftung(RahmenSicherheitskopie, QStringLiteral("Laufwerk"), 240, 1350, 1800, 285);
    Drive1 = ctl::neu<QComboBox>(RahmenSicherheitskopie, QStringLiteral("Drive1"), 2160, 1320, 5400, 315);
    // The entries come before the connect: adding the first one sets the current index, and
    // Drive1_Change would then use Dir1 before it is created.
    for (const QFileInfo& laufwerk : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(laufwerk.absolutePath()));
    connect(Drive1, &QComboBox::currentIndexChanged, this, &Einstellungen::Drive1_Change);
    beschriftung(RahmenSicherheitskopie, QStringLiteral("Verzeichnis"), 240, 1830, 1800, 285);
    Dir1 = ctl::neu<Verzeichnisliste>(RahmenSicherheitskopie, QStringLiteral("Dir1"), 2160, 1800, 5400, 3600);
    Command6 = knopf(RahmenSicherheitskopie, "Command6", QStringLiteral("OK"), 2160, 5640, 1800, 495, kSpeichert);
    Command5 = knopf(RahmenSicherheitskopie, "Command5", QStringLiteral("Abbrechen"), 4200, 5640, 1800, 495, kSchliesst);
    connect(Command6, &QPushButton::clicked, this, &Einstellungen::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);

    // Frame "Währungseinstellung".
    RahmenWährung = rahmen(this, "RahmenWährung", QStringLiteral("Währungseinstellung"), 7200, 3120);
    Label18 = beschriftung(
        RahmenWährung,
        QStringLiteral("Für Länder ausserhalb der Eurozone gibt es hier die Möglichkeit die Software auf andere "
                       "Währungen einzustellen. Geben Sie unten Ihre Währung ein. Der Eingegebene Ausdruck wird "
                       "dann in allen Drucken und bei allen Bildschirmanzeigen an Stelle des Zeichens € verwendet."),
        240, 360, 6720, 1800, "Label18");
    Label18->setWordWrap(true);
    beschriftung(RahmenWährung, QStringLiteral("Währung"), 240, 2430, 1500, 285);
    Text11 = feld(RahmenWährung, "Text11", 1800, 2400, 1800);
    // The only button of this frame. Opening another category's frame is the way to leave it
    // without storing.
    Command19 = knopf(RahmenWährung, "Command19", QStringLiteral("Ok"), 4200, 2310, 1800, 495);
    connect(Command19, &QPushButton::clicked, this, &Einstellungen::Command19_Click);

    // Frame "Rechnungs-Optionen".
    RahmenRechnungsoptionen =
        rahmen(this, "RahmenRechnungsoptionen", QStringLiteral("Rechnungs-Optionen"), 7200, 4320);
    Label13 = beschriftung(RahmenRechnungsoptionen, QStringLiteral("auf der Rechnung ausgeben:"), 240, 360, 4000, 285,
                           "Label13");
    // Both buttons share the frame as parent, so Qt lets just one of them be checked. Button 0
    // stands for the stored value 0, button 1 for any other.
    for (int i = 0; i < 2; ++i)
        Option2[i] = ctl::neu<QRadioButton>(RahmenRechnungsoptionen, QStringLiteral("Option2_%1").arg(i), 480,
                                            720 + i * 360, 3600, 285);
    Option2[0]->setText(QStringLiteral("&Auftrag-Nr."));
    Option2[1]->setText(QStringLiteral("&Rechnungsnummer"));
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("nächste Rechnungsnummer:"), 240, 1590, 3600, 285);
    Text8 = feld(RahmenRechnungsoptionen, "Text8", 3960, 1560, 2880);
    // The limit also cuts text set by code, which matters when the loaded value is compared with
    // the field later.
    Text8->setMaxLength(15);
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("Der Rechnungsnummer voranstellen:"), 240, 2070, 3600, 285);
    Text10 = feld(RahmenRechnungsoptionen, "Text10", 3960, 2040, 2880);
    Text10->setMaxLength(15);
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("Es ergibt sich Rechnungsnummer:"), 240, 2550, 3600, 285);
    Label16 = beschriftung(RahmenRechnungsoptionen, QString(), 3960, 2550, 2880, 285, "Label16");
    Check2 = ctl::neu<QCheckBox>(RahmenRechnungsoptionen, QStringLiteral("Check2"), 240, 3000, 6720, 315);
    Check2->setText(QStringLiteral("an diesem Rechner keine Rechnung zulässig"));
    Command13 = knopf(RahmenRechnungsoptionen, "Command13", QStringLiteral("OK"), 1560, 3600, 1800, 495, kSpeichert);
    Command14 =
        knopf(RahmenRechnungsoptionen, "Command14", QStringLiteral("Abbrechen"), 3600, 3600, 1800, 495, kSchliesst);
    connect(Command13, &QPushButton::clicked, this, &Einstellungen::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
    // One filter serves both fields, since the preview is made from the two together. It reacts to
    // released keys, when the field already holds its new text.
    auto* vorschau = new Ereignisfilter(this, QEvent::KeyRelease, [this](QObject*) { RechnungsnummerVorschau(); });
    ereignisfilterEinbauen(Text8, vorschau);
    ereignisfilterEinbauen(Text10, vorschau);

    // Frame "Sachbearbeiter".
    RahmenSachbearbeiter = rahmen(this, "RahmenSachbearbeiter", QStringLiteral("Sachbearbeiter"), 6000, 1800);
    Check3 = ctl::neu<QCheckBox>(RahmenSachbearbeiter, QStringLiteral("Check3"), 240, 480, 5520, 315);
    Check3->setText(QStringLiteral("Sachbearbeiter bei Auftrag-Neu abfragen"));
    Command17 = knopf(RahmenSachbearbeiter, "Command17", QStringLiteral("Ok"), 2040, 1080, 1800, 495);
    connect(Command17, &QPushButton::clicked, this, &Einstellungen::Command17_Click);

    // Frame "Warenausgangskontrolle".
    RahmenWarenausgangskontrolle =
        rahmen(this, "RahmenWarenausgangskontrolle", QStringLiteral("Warenausgangskontrolle"), 7200, 3120);
    Label22 = beschriftung(RahmenWarenausgangskontrolle,
                           QStringLiteral("Legen Sie fest wie bei der Warenausgabe auf überfällige Wartungsarbeiten "
                                          "reagiert werden soll."),
                           240, 360, 6720, 600, "Label22");
    Label22->setWordWrap(true);
    const std::array<QString, 3> kontrollen{QStringLiteral("keine Kontrolle"), QStringLiteral("nur warnen"),
                                            QStringLiteral("verhindern")};
    // The order is the stored value: 0 no check, 1 warn, 2 prevent. Materialprüfung_Click and
    // Command22_Click use it as the index, so reordering the captions would change the meaning of
    // stored settings.
    for (int i = 0; i < 3; ++i) {
        Option3[i] = ctl::neu<QRadioButton>(RahmenWarenausgangskontrolle, QStringLiteral("Option3_%1").arg(i), 480,
                                            1080 + i * 360, 3600, 285);
        Option3[i]->setText(kontrollen[i]);
    }
    Command22 = knopf(RahmenWarenausgangskontrolle, "Command22", QStringLiteral("OK"), 1560, 2400, 1800, 495, kSpeichert);
    Command21 = knopf(RahmenWarenausgangskontrolle, "Command21", QStringLiteral("Abbrechen"), 3600, 2400, 1800, 495,
                      kSchliesst);
    connect(Command22, &QPushButton::clicked, this, &Einstellungen::Command22_Click);
    connect(Command21, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);

    // Frame "Nach Mietdauer gestaffelte Preise" with its entry box.
    RahmenMietstaffeln =
        rahmen(this, "RahmenMietstaffeln", QStringLiteral("Nach Mietdauer gestaffelte Preise"), 10080, 6600);
    Grid1 = ctl::neu<ctl::Gitter>(RahmenMietstaffeln, QStringLiteral("Grid1"), 240, 360, 9600, 3240);
    Grid1->setToolTip(QStringLiteral("Zum Ändern das Tabellenfeld klicken"));
    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &Einstellungen::Grid1_Click);
    Command27 = knopf(RahmenMietstaffeln, "Command27", QStringLiteral("Neu"), 240, 3720, 1500, 435,
                      QStringLiteral("Erstellen einer neuen Rabattstaffel"));
    Command12 = knopf(RahmenMietstaffeln, "Command12", QStringLiteral("Abbrechen"), 1860, 3720, 1500, 435,
                      QStringLiteral("Schliesst das Eingabefeld"));
    connect(Command27, &QPushButton::clicked, this, &Einstellungen::Command27_Click);
    // Hides this frame and nothing else. staffelmodusSetzen disables the button while an entry is
    // open, so no half-finished entry is left behind through it.
    connect(Command12, &QPushButton::clicked, this, [this] { RahmenMietstaffeln->hide(); });

    // The entry box lies inside the frame of the tiers and is hidden and shown with it, so it has
    // no place in kategorierahmen.
    Frame8 = ctl::neu<QGroupBox>(RahmenMietstaffeln, QStringLiteral("Frame8"), 240, 4320, 9600, 1980);
    Frame8->setTitle(QStringLiteral("Neue Staffel"));
    Frame8->hide();
    beschriftung(Frame8, QStringLiteral("Mietdauer in Tagen"), 240, 390, 2400, 285);
    Text12 = feld(Frame8, "Text12", 2760, 360, 1200);
    beschriftung(Frame8, QStringLiteral("berechnete Tage / Tag"), 240, 870, 2400, 285);
    Text13 = feld(Frame8, "Text13", 2760, 840, 1200);
    beschriftung(Frame8, QStringLiteral("entspricht Rabatt (%)"), 240, 1350, 2400, 285);
    // An entry field despite its name: a discount typed here is turned into the factor by
    // Label23_KeyUp.
    Label23 = feld(Frame8, "Label23", 2760, 1320, 1200);
    Command28 = knopf(Frame8, "Command28", QStringLiteral("Entfernen"), 4560, 300, 1800, 435,
                      QStringLiteral("Entfernen der markierten Rabattstaffel"));
    Command29 = knopf(Frame8, "Command29", QStringLiteral("OK"), 4560, 810, 1800, 435,
                      QStringLiteral("Speichert die Eingab und schliesst das Eingabefeld"));
    Command11 = knopf(Frame8, "Command11", QStringLiteral("Abbrechen"), 4560, 1320, 1800, 435,
                      QStringLiteral("Bricht die Eingabe ab"));
    connect(Command28, &QPushButton::clicked, this, &Einstellungen::Command28_Click);
    connect(Command29, &QPushButton::clicked, this, &Einstellungen::Command29_Click);
    connect(Command11, &QPushButton::clicked, this, &Einstellungen::Command11_Click);
    // Factor and discount are computed from each other. Listening to key releases instead of text
    // changes keeps the handlers from triggering one another when they call setText.
    auto* losgelassen = new Ereignisfilter(this, QEvent::KeyRelease, [this](QObject* o) {
        if (o == Text12) Text12_KeyUp();
        else if (o == Text13) Text13_KeyUp();
        else if (o == Label23) Label23_KeyUp();
    });
    // The cast holds because the loop below installs this filter on line edits alone.
    auto* markieren = new Ereignisfilter(this, QEvent::FocusIn,
                                         [](QObject* o) { textMarkieren(static_cast<QLineEdit*>(o)); });
    for (QLineEdit* f : {Text12, Text13, Label23}) {
        ereignisfilterEinbauen(f, losgelassen);
        f->installEventFilter(markieren);
    }
}

void Einstellungen::Form_Load()
{
    // A category frame opened takes the focus; the category buttons beside it stay usable.
    for (QGroupBox* r : kategorierahmen()) rahmenEinrichten(r, ctl::Rahmenart::frei);
    // Comes after the frames are set up, and the menu bar follows it, because its width is taken
    // from the window's size after scaling.
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    Menü->setGeometry(0, 0, width(), Menü->sizeHint().height());
}

void Einstellungen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only notes how the window is being closed, for Form_Unload to read. abbrechen is left as it
    // came, so closing is not refused here.
    durchBenutzer_ = art == ctl::Entladeart::Benutzer;
}

void Einstellungen::Form_Unload()
{
    // Stands before the early return, so that the position is stored whichever way the window
    // closes.
    ctl::positionSpeichern(this, QStringLiteral("Einstellungen"));
    // Only the close box leads back to the main menu.
    if (!durchBenutzer_) return;
    // With no window of that name there is nothing to bring forward.
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) {
        menü->show();
        menü->raise();
        menü->activateWindow();
    }
}

QList<QGroupBox*> Einstellungen::kategorierahmen() const
{
    // Form_Load sets up the frames in this list and Rahmenweg hides them. A new category frame
    // must be added here, or it would stay on screen behind the next one.
    return {RahmenBetriebsanschrift, RahmenMehrwertsteuer, RahmenSicherheitskopie, RahmenMietstaffeln,
            RahmenRechnungsoptionen, RahmenSachbearbeiter, RahmenWährung, RahmenWarenausgangskontrolle};
}

void Einstellungen::Rahmenweg()
{
    // Hiding changes no data: typed but unsaved values stay in the controls until a handler loads
    // them afresh.
    for (QGroupBox* r : kategorierahmen()) r->hide();
}

void Einstellungen::rahmenZeigen(QGroupBox* r, QPushButton* enter, QPushButton* escape)
{
    // Both buttons are set at each opening, nullptr included, because they apply to the whole
    // window; otherwise Enter or Escape could still reach a button of the frame shown before.
    setzeStandardknopf(enter);
    setzeAbbruchknopf(escape);
    data::RahmenZentrieren(r, this);
}

void Einstellungen::nichtFreigegeben()
{
    // A frame that is open stays open, since Rahmenweg is not called here.
    dialogs::meldung(QStringLiteral("Hier wird noch gearbeitet!") + QChar(13) +
                         QStringLiteral("Noch nicht zur Nutzung freigegeben"),
                     Knöpfe::ok, Symbol::ausruf, QStringLiteral("Vorbix"));
}

void Einstellungen::zuteilen_Click()
{
    // This window is closed first. What follows uses a free function and no member of the window.
    entladen();
    if (ctl::Fenster* editor = ctl::fenster(QStringLiteral("Berechtigungen"))) editor->show();
}

// ---------------------------------------------------------------- Betriebsanschrift

void Einstellungen::Betriebsanschrift_Click()
{
    Rahmenweg();
    // The stored branch is chosen and its address shown, so that "OK" keeps it.
    betriebeZeigen(std::lround(data::GetZahlwert(settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")))));
    // Enter stores and Escape closes without storing.
    rahmenZeigen(RahmenBetriebsanschrift, Command3, Command4);
}

void Einstellungen::betriebeZeigen(long gewählt)
{
    {
        // Filling the box changes its index, and each change would otherwise make Combo1_Click
        // read an address.
        const QSignalBlocker still(Combo1);
        data::ListeFüllen(Combo1,
                          QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Niederlassung = TRUE "
                                         "ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        // No branch is chosen at first. If the wanted one is not found below, this stays so and
        // Command3_Click refuses to store.
        Combo1->setCurrentIndex(-1);
    }
    // Needed because Combo1_Click returns at once for index -1 and would leave the former address
    // standing.
    for (QLineEdit* f : Adressfeld) f->clear();
    // A workstation without a stored branch gets the list with nothing chosen.
    if (gewählt <= 0) return;
    for (int i = 0; i < Combo1->count(); ++i) {
        if (ctl::idAus(Combo1->itemText(i)) == gewählt) {
            // The blocker is gone by now on purpose: the change from -1 runs Combo1_Click, which
            // reads the address and fills the fields.
            Combo1->setCurrentIndex(i);
            break;
        }
    }
}

void Einstellungen::Combo1_Click(int index)
{
    // Nothing is chosen, so there is no ID to read.
    if (index < 0) return;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ?"),
                                      {static_cast<long long>(ctl::idAus(Combo1->itemText(index)))});
        if (rs.eof()) return;
        const std::array<QString, 7> werte = betriebsanschrift(rs);
        // The same seven texts in the same order that Command3_Click will compare with the row.
        for (int i = 0; i < 7; ++i) Adressfeld[i]->setText(werte[i]);
    } catch (const DbFehler& f) {
        // The address cannot be read: the fields keep what they show.
        dialogs::fehlerMelden(f);
    }
}

void Einstellungen::Command3_Click()
{
    // Without a chosen branch nothing is stored: "OK" must not wipe the
    // address and the branch of this workstation.
    if (Combo1->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Wählen Sie bitte einen Betrieb aus!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        // Puts the user on the box that is still to be filled.
        Combo1->setFocus();
        return;
    }
    const long standort = ctl::idAus(Combo1->currentText());
    // The visible name without the ID. It is compared with Suchname below, so that a renamed
    // branch is noticed although its ID is the same.
    const QString name = ctl::textAus(Combo1->currentText());
    std::array<QString, 7> gezeigt;
    // Taken from the fields, not from the database: this is the address the user agreed to, and it
    // is what gets stored if it still holds.
    for (int i = 0; i < 7; ++i) gezeigt[i] = Adressfeld[i]->text();

    // The branch as the user saw it, checked under the write lock: still a
    // branch of that name with the address shown, so that neither a removed
    // branch nor an address corrected meanwhile becomes this workstation's.
    enum class Stand { gleich, fehlt, geändert } stand = Stand::gleich;
    try {
        // Check and updates share one transaction, so the branch cannot change between them.
        // Leaving the block without bestätigen keeps nothing.
        platform::db::Transaktion t(db());
        // An address that has lost its branch mark finds no row here and is treated like a deleted
        // one.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ? AND Niederlassung = True"),
                                      {static_cast<long long>(standort)});
        if (rs.eof())
            stand = Stand::fehlt;
        else if (rs.feld(QStringLiteral("Suchname")).alsGetrimmterText() != name || betriebsanschrift(rs) != gezeigt)
            stand = Stand::geändert;
        // The row has been compared and is not needed any more; the recordset is closed before the
        // updates run on the same connection.
        rs.schließen();
        if (stand == Stand::gleich) {
            // Station links and items that belong to no branch become this
            // branch's. Each step that fails is passed over without a message,
            // as the branch change does with every step: rows that keep no
            // branch are handed to the branch at its next choice.
            try {
                db().ausführen(
                    QStringLiteral("UPDATE ArtikelgruppenStationen SET AdressenID = ? WHERE AdressenID = 0"),
                    {static_cast<long long>(standort)});
            } catch (const DbFehler&) {
                // passed over (see above)
            }
            // Items are handed over only to a real branch ID.
            if (standort > 0) {
                try {
                    db().ausführen(
                        QStringLiteral("UPDATE Einzelteile SET Niederlassung = ? WHERE Niederlassung Is Null"),
                        {static_cast<long long>(standort)});
                } catch (const DbFehler&) {
                    // passed over (see above)
                }
            }
            // Reached only for an unchanged branch; in the two other cases the block ends without
            // it.
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (stand != Stand::gleich) {
        // Nothing stored; the frame shows the branches and the address as they are now.
        dialogs::meldung(stand == Stand::fehlt
                             ? QStringLiteral("Der Betrieb ist nicht mehr vorhanden.")
                             : QStringLiteral("Die Anschrift des Betriebs wurde inzwischen an einem anderen "
                                              "Arbeitsplatz geändert!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        // Reads the list again and selects the same ID if it is still a branch. That runs
        // Combo1_Click, so the next OK compares with the new address. A branch that is gone leaves
        // the choice and the fields empty.
        betriebeZeigen(standort);
        return;
    }

    // The keys follow the order of the fields, and some hold more than their name says: "Anrede"
    // gets the company, "Straße" the street with its number and "Ort" the postcode with the town.
    const std::array<QString, 7> schlüssel{QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                                           QStringLiteral("Name"),   QStringLiteral("Straße"),
                                           QStringLiteral("Ort"),    QStringLiteral("Land"),
                                           QStringLiteral("Telefon")};
    for (int i = 0; i < 7; ++i) settings::speichern(QStringLiteral("User"), schlüssel[i], gezeigt[i]);
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QString::number(standort));
    Rahmenweg();
    // Makes the new branch count in the running program as well, not just after the next start. It
    // comes last, once the database and the settings have taken it.
    core::zustand().StandortID = static_cast<std::int32_t>(standort);
}

// ---------------------------------------------------------------- Mehrwertsteuer

void Einstellungen::Steuern_Click()
{
    // Hides any open frame before the rates are loaded from this workstation's settings.
    Rahmenweg();
    Text9->setText(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")));
    Text14->setText(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt2")));
    rahmenZeigen(RahmenMehrwertsteuer, Command8, Command9);
}

void Einstellungen::Command8_Click()
{
    // Both rates are checked before anything is written, so a wrong second rate does not leave the
    // first one stored.
    std::optional<QString> sätze[2];
    QLineEdit* felder[2] = {Text9, Text14};
    for (int i = 0; i < 2; ++i) {
        sätze[i] = steuersatz(felder[i]->text());
        if (!sätze[i]) {
            dialogs::meldung(QStringLiteral("Geben Sie bitte einen Prozentsatz zwischen 0 und 100 ein!"), Knöpfe::ok,
                             Symbol::ausruf, kWächter);
            // The first wrong field gets the focus and ends the attempt; the frame stays open with
            // what was typed.
            felder[i]->setFocus();
            return;
        }
    }
    // Both are known to hold a value here, because the loop returns otherwise.
    const QString& satz1 = *sätze[0];
    const QString& satz2 = *sätze[1];

    // The tax keys first, all or none of them; the registry only after they
    // are stored, so that both always hold the same rates.
    struct Schlüssel {
        int nummer;
        const char* wort;
        // Refers to satz1 or satz2, which outlive the table.
        const QString& satz;
    };
    // Keys 1, 3 and 5 carry the first rate, keys 2 and 6 the second.
    const std::array<Schlüssel, 5> schlüssel{{{1, "Umsatzsteuer", satz1},
                                              {2, "Umsatzsteuer", satz2},
                                              {3, "Umsatzsteuer", satz1},
                                              {5, "Vorsteuer", satz1},
                                              {6, "Vorsteuer", satz2}}};
    try {
        // If one update fails, the block is left before bestätigen and none of the five keys
        // changes.
        platform::db::Transaktion t(db());
        // The rate becomes part of the name: with 19, key 1 gets the name "Umsatzsteuer19" and the
        // rate "19". An update for a key that does not exist changes no row and is no error.
        for (const Schlüssel& s : schlüssel)
            db().ausführen(QStringLiteral("UPDATE Steuerschlüssel SET Name = ?, Prozent = ? WHERE SchlüsselNr = ?"),
                           {QString::fromUtf8(s.wort) + s.satz, s.satz, s.nummer});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Not reached after a database error, so the settings then keep the old rates like the keys.
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), satz1);
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), satz2);
    Rahmenweg();
}

// ---------------------------------------------------------------- Sicherheitskopie

void Einstellungen::Sicherheitskopie_Click()
{
    Rahmenweg();
    // Only the exact text "true" ticks the box; a missing or different entry leaves it unticked.
    Check1->setChecked(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Safety")) == QStringLiteral("true"));
    // An empty folder means the data folder, as the start-up takes it.
    QString ordner = settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"));
    if (ordner.isEmpty()) ordner = core::zustand().Datenpfad;
    // The last resort when neither a copy folder nor a data folder is known, so that the list has
    // a place to start from.
    if (ordner.isEmpty()) ordner = QDir::homePath();
    Dir1->setzePfad(ordner);
    {
        // Here the drive follows the folder. Unblocked, Drive1_Change would answer by opening the
        // drive's root: D:\Kopien would turn into D:\.
        const QSignalBlocker still(Drive1);
        for (int i = 0; i < Drive1->count(); ++i) {
            // Case is ignored because the stored path may spell the drive letter differently. With
            // no match the box keeps its former entry.
            if (Dir1->pfad().startsWith(Drive1->itemText(i), Qt::CaseInsensitive)) Drive1->setCurrentIndex(i);
        }
    }
    Check5->setChecked(settings::lesen(QStringLiteral("Pfade"), QStringLiteral("Datenwartung")) ==
                       QStringLiteral("true"));
    rahmenZeigen(RahmenSicherheitskopie, Command6, Command5);
}

void Einstellungen::Drive1_Change(int index)
{
    // Nothing is chosen when the box is empty.
    if (index < 0) return;
    // A drive that cannot be read leaves the folder list as it is.
    const QString laufwerk = Drive1->itemText(index);
    if (QDir(laufwerk).isReadable()) Dir1->setzePfad(laufwerk);
}

void Einstellungen::Command6_Click()
{
    // The path is the folder last opened by setzePfad. Highlighting a subfolder with a single
    // selection does not change it.
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Sicherheitskopie"), Dir1->pfad());
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Safety"),
                        Check1->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Datenwartung"),
                        Check5->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    Rahmenweg();
}

// ---------------------------------------------------------------- Währungseinstellung

void Einstellungen::Währung_Click()
{
    // Only one category frame is meant to be on screen at a time.
    Rahmenweg();
    Text11->setText(settings::lesen(QStringLiteral("User"), QStringLiteral("Währung")));
    // Enter stores the text; with no cancel button there is none to name for Escape.
    rahmenZeigen(RahmenWährung, Command19, nullptr);
}

void Einstellungen::Command19_Click()
{
    // No check is made, so an empty text is stored as well. The frame stays open.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Währung"), Text11->text());
}

// ---------------------------------------------------------------- Rechnungs-Optionen

void Einstellungen::Rechnungsoptionen_Click()
{
    Rahmenweg();
    // Shown before the data is read; if reading fails, the handler below hides it again.
    rahmenZeigen(RahmenRechnungsoptionen, Command13, Command14);
    // Everything is reset first, controls and loaded values alike. Without a stored row these
    // defaults stand, and nothing is left from an earlier opening.
    Option2[0]->setChecked(true);
    Text8->clear();
    Text10->clear();
    Label16->clear();
    Check2->setChecked(false);
    // Stays false when no row is found, which makes Command13_Click insert one instead of
    // updating.
    zählerzeileDa_ = false;
    geladeneRechnungsnummer_.clear();
    geladeneRechnungsnummerNull_ = false;
    geladenesPräfix_.clear();
    geladenesPräfixWert_ = Wert();
    geladeneEinstellung_ = Wert();
    geladeneOption_ = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            (rs.feld(QStringLiteral("Einstellung")).alsGanzzahl() == 0 ? Option2[0] : Option2[1])->setChecked(true);
            // The raw value is needed as well as its text, to tell whether the number is Null.
            const Wert nummer = rs.feld(QStringLiteral("Text"));
            Text8->setText(nummer.alsText());
            Text10->setText(rs.feld(QStringLiteral("Text2")).alsText());
            zählerzeileDa_ = true;
            geladeneRechnungsnummer_ = nummer.alsText();
            // Null and an empty text look the same in the field, but an update must look for them
            // with different conditions.
            geladeneRechnungsnummerNull_ = nummer.istNull();
            // Read back from the field, not from the row, because the field cuts long text.
            // Otherwise a prefix nobody touched could count as changed.
            geladenesPräfix_ = Text10->text();
            // The uncut value of the row, which the condition of the update needs in order to find
            // it again.
            geladenesPräfixWert_ = rs.feld(QStringLiteral("Text2"));
            geladeneEinstellung_ = rs.feld(QStringLiteral("Einstellung"));
            // The option as shown, 0 or 1, beside the raw value above: a stored -1 gives 1 here.
            // The first decides whether the user changed the option, the second finds the row.
            geladeneOption_ = Option2[0]->isChecked() ? 0 : 1;
        }
    } catch (const DbFehler& f) {
        // The counter cannot be read: the frame does not open, so that its
        // "OK" never writes over a counter it has not seen.
        dialogs::fehlerMelden(f);
        Rahmenweg();
        return;
    }
    // Here the text is "True" with a capital, as Command13_Click writes it; the comparison
    // respects case.
    Check2->setChecked(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")) == QStringLiteral("True"));
    Label16->setText(Text10->text() + Text8->text());
}

void Einstellungen::RechnungsnummerVorschau()
{
    // With the prefix "R-" and the number 12 this shows "R-000012". The zeros belong to the
    // preview; Command13_Click builds the text it stores without them.
    Label16->setText(Text10->text() + sechsstellig(Text8->text()));
}

void Einstellungen::rechnungszählerNeuLaden(const QString& meldungstext)
{
    try {
        // Fetches the number alone. The prefix and the option that the user has set in the frame
        // stay as they are.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            const Wert nummer = rs.feld(0);
            // From here on the row counts as present, so the next OK updates it. This matters
            // after an insert that another workstation won.
            zählerzeileDa_ = true;
            geladeneRechnungsnummer_ = nummer.alsText();
            geladeneRechnungsnummerNull_ = nummer.istNull();
            // Field and loaded value now agree, so an OK without further typing no longer counts
            // the number as changed.
            Text8->setText(geladeneRechnungsnummer_);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // Without a fresh number the message below would have nothing true to name.
        return;
    }
    // The passed text ends in "ist jetzt ", and the number follows directly.
    dialogs::meldung(meldungstext + geladeneRechnungsnummer_.trimmed() +
                         QStringLiteral(". Bitte prüfen Sie Ihre Eingabe!"),
                     Knöpfe::ok, Symbol::ausruf, kWächter);
    Text8->setFocus();
}

bool Einstellungen::niedrigereNummerBestätigt(double nummer, const QString& präfix)
{
    Wert höchste;
    try {
        // Looks among the orders with the same prefix only. Null, an empty text and the single
        // blank that Command13_Click stores for "no prefix" all come down to '' and are treated as
        // one.
        höchste = db().einzelwert(
            QStringLiteral("SELECT Max(RechNr) FROM Verleihaufträge WHERE Trim(Nz(Rechzusatz, '')) = ?"),
            {präfix.trimmed()});
    } catch (const DbFehler& f) {
        // Without the numbers given so far nothing is set.
        dialogs::fehlerMelden(f);
        return false;
    }
    // With 120 as the highest number given, 121 passes without a question, while 120 itself is
    // asked about, since it would be given twice.
    if (höchste.istNull() || nummer > höchste.alsDouble()) return true;
    const QString text = QStringLiteral("Rechnungsnummern bis ") + höchste.alsText() +
                         QStringLiteral(" sind mit diesem Präfix schon vergeben.\nWollen Sie die nächste "
                                        "Rechnungsnummer trotzdem auf ") +
                         QString::number(nummer, 'f', 0) + QStringLiteral(" setzen?");
    // Anything but a yes leaves the counter as it is.
    return dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, QStringLiteral("Sicherheitsabfrage"), Knopf::nein) ==
           Knopf::ja;
}

void Einstellungen::Command13_Click()
{
    const double zahl = data::GetZahlwert(Text8->text());
    // Tested before rounding down, so 0.5 is refused here and cannot become 0.
    if (zahl < 1) {
        dialogs::meldung(QStringLiteral("Rechnungsnummer mindestens 1 !!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text8->setFocus();
        return;
    }
    // No prefix is stored as one blank. A row that still holds Null or an empty text therefore
    // counts as changed once and matches afterwards.
    if (Text10->text().isEmpty()) Text10->setText(QStringLiteral(" "));
    const QString präfix = Text10->text();
    // Loading treats 0 as the order number and any other value as the invoice number, so -1 comes
    // back as the second option.
    const int einstellung = Option2[0]->isChecked() ? 0 : -1;

    // The counter is written only when the number was changed here, as a
    // whole number in number text (as the invoice numbering writes it), and
    // only while the row still holds what was loaded.
    const bool nummerGeändert = !zählerzeileDa_ || Text8->text() != geladeneRechnungsnummer_;
    // Without a row all three change flags are true, since there is nothing to compare with.
    const bool präfixGeändert = !zählerzeileDa_ || präfix != geladenesPräfix_;
    // Fractions are dropped, not rounded: 120.7 gives 120.
    const double ganz = std::floor(zahl);
    const QString nummer = core::zahltext(ganz);
    // A number or prefix that leads to numbers given before is set only on request.
    if ((nummerGeändert || präfixGeändert) && !niedrigereNummerBestätigt(ganz, präfix)) return;

    const QString geändert = QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und ist jetzt ");
    // Of a row that is there, only the fields changed here are written, each
    // while it still holds what the frame loaded: a colleague's option or
    // prefix, set meanwhile, stays.
    const bool optionGeändert = !zählerzeileDa_ || (Option2[0]->isChecked() ? 0 : 1) != geladeneOption_;
    // Three lists grow together: the new values, the condition, and the old values for its
    // placeholders. An old value must be added in the same step as its placeholder, or the values
    // would slip to the wrong columns.
    data::Feldwerte felder;
    QString bedingung = QStringLiteral("EinstellID = 0");
    QList<Wert> gelesen;
    const auto feldSchreiben = [&](const char* spalte, const Wert& neu, const Wert& alt) {
        // Example: the number alone changes from 124 to 130. Then Text is the one field set, the
        // condition reads EinstellID = 0 AND [Text] = ?, and the values are 130 followed by 124.
        felder << std::pair{QString::fromUtf8(spalte), neu};
        if (alt.istNull()) {
            // A comparison with = is never true for Null in SQL, so Null gets its own condition
            // and no placeholder value.
            bedingung += QStringLiteral(" AND [%1] Is Null").arg(QString::fromUtf8(spalte));
        } else {
            bedingung += QStringLiteral(" AND [%1] = ?").arg(QString::fromUtf8(spalte));
            gelesen << alt;
        }
    };
    if (optionGeändert) feldSchreiben("Einstellung", einstellung, geladeneEinstellung_);
    if (nummerGeändert)
        feldSchreiben("Text", nummer, geladeneRechnungsnummerNull_ ? Wert() : Wert(geladeneRechnungsnummer_));
    if (präfixGeändert) feldSchreiben("Text2", präfix, geladenesPräfixWert_);
    try {
        // When the row is there and no field was changed, neither statement runs and only the
        // checkbox setting is stored below.
        if (!zählerzeileDa_) {
            db().ausführen(
                QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) VALUES (0, ?, ?, ?)"),
                {einstellung, nummer, präfix});
        } else if (!felder.isEmpty()) {
            // The new values come first and the old ones after them, because the placeholders of
            // SET stand before those of WHERE.
            QList<Wert> werte = data::werteAus(felder);
            werte << gelesen;
            // No row changed means that a loaded value has been replaced meanwhile, or that the
            // row is gone.
            if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET %1 WHERE %2")
                                   .arg(data::zuweisungen(felder), bedingung),
                               werte) == 0) {
                // Read to find out which field stood in the way, as the count of rows does not
                // tell.
                const Wert jetzt =
                    db().einzelwert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0"));
                // If the number itself has moved on, just the number is loaded again and the other
                // input stays. Otherwise the option or the prefix differs, and the whole frame is
                // loaded anew.
                if (nummerGeändert && (jetzt.istNull() != geladeneRechnungsnummerNull_ ||
                                       jetzt.alsText() != geladeneRechnungsnummer_)) {
                    rechnungszählerNeuLaden(geändert);
                } else {
                    // The frame shows the options as they are stored now.
                    Rechnungsoptionen_Click();
                    dialogs::meldung(QStringLiteral("Die Rechnungsoptionen wurden inzwischen an einem anderen "
                                                    "Arbeitsplatz geändert! Bitte prüfen Sie Ihre Eingabe!"),
                                     Knöpfe::ok, Symbol::ausruf, kWächter);
                }
                // Nothing was written, so the loaded values below must not take on the new input,
                // nor may the checkbox be stored.
                return;
            }
        }
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::DoppelterSchlüssel) {
            // another workstation has made the row meanwhile
            rechnungszählerNeuLaden(geändert);
        } else {
            dialogs::fehlerMelden(f);
        }
        return;
    }
    // The frame stays open after storing. The loaded values are therefore moved on to what was
    // written, so that a second OK neither writes again nor takes the own change for a
    // colleague's.
    if (optionGeändert) {
        geladeneEinstellung_ = einstellung;
        geladeneOption_ = Option2[0]->isChecked() ? 0 : 1;
    }
    if (präfixGeändert) geladenesPräfixWert_ = präfix;
    geladenesPräfix_ = präfix;
    if (nummerGeändert) {
        zählerzeileDa_ = true;
        geladeneRechnungsnummer_ = nummer;
        geladeneRechnungsnummerNull_ = false;
        // Shows the number as stored, for instance 120 after an input of 120.7, so that field and
        // loaded text are equal.
        Text8->setText(nummer);
    }
    // This choice belongs to the workstation, not to the shared row, and is stored only once the
    // database part has succeeded.
    settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"),
                        Check2->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---------------------------------------------------------------- Sachbearbeiter

void Einstellungen::Sachbearbeiter_Click()
{
    // Also hides this frame itself, so after a failed read it is not left standing from an earlier
    // opening.
    Rahmenweg();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 1"));
        // Only 1 asks for the clerk; any other value shows the box unticked.
        if (!rs.eof()) Check3->setChecked(rs.feld(0).alsGanzzahl() == 1);
    } catch (const DbFehler& f) {
        // Not readable: the frame does not open, so that "Ok" stores no state it has not read.
        dialogs::fehlerMelden(f);
        return;
    }
    rahmenZeigen(RahmenSachbearbeiter, Command17, nullptr);
}

void Einstellungen::Command17_Click()
{
    // Written as exactly 1 or 0, matching the test for 1 when the frame is opened.
    const int wert = Check3->isChecked() ? 1 : 0;
    try {
        // The update comes first and its row count decides: 0 means that the row does not exist
        // yet and has to be inserted.
        if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE EinstellID = 1"), {wert}) == 0)
            db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung) VALUES (1, ?)"), {wert});
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// ---------------------------------------------------------------- Warenausgangskontrolle

void Einstellungen::Materialprüfung_Click()
{
    Rahmenweg();
    // Without a stored row the frame starts with "keine Kontrolle".
    int wert = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 2"));
        if (!rs.eof()) wert = rs.feld(0).alsInt();
    } catch (const DbFehler& f) {
        // Not readable: the frame does not open, so that "OK" stores no choice it has not read.
        dialogs::fehlerMelden(f);
        return;
    }
    // A value outside 0 to 2 would reach past the three buttons and is shown as 0.
    Option3[(wert >= 0 && wert <= 2) ? wert : 0]->setChecked(true);
    // Passing no buttons means that neither Enter nor Escape is tied to one in this frame.
    rahmenZeigen(RahmenWarenausgangskontrolle, nullptr, nullptr);
}

void Einstellungen::Command22_Click()
{
    int wert = 0;
    // The index of the checked button is the value to store. With none checked it stays 0.
    for (int i = 2; i >= 0; --i) {
        if (Option3[i]->isChecked()) wert = i;
    }
    try {
        // Update first, insert if no row was hit. Both write the same text beside the value, so
        // the row looks alike whichever way it came about.
        if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ?, [Text] = 'Wartung' "
                                          "WHERE EinstellID = 2"),
                           {wert}) == 0)
            db().ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text]) "
                                          "VALUES (2, ?, 'Wartung')"),
                           {wert});
    } catch (const DbFehler& f) {
        // The frame stays open after a failure and after success alike; its cancel button hides
        // it.
        dialogs::fehlerMelden(f);
    }
}

// ---------------------------------------------------------------- rental scale

void Einstellungen::Staffeln_Click()
{
    Rahmenweg();
    // Column widths in twips as they stand, whatever the screen.
    Grid1->setzeSpalten(5);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeFesteSpalten(0);
    // The first column holds the row's ID. At a width of 1 it is out of the user's sight, but
    // Grid1_Click can still read it.
    const std::array<double, 5> breiten{1, 2000, 1500, 2000, 1800};
    const std::array<QString, 5> köpfe{QString(), QStringLiteral("ab Mietdauer in Tagen"),
                                       QStringLiteral("Tagesfaktor"), QStringLiteral("entspricht Rabatt (%)"),
                                       QStringLiteral("berechnete Tage")};
    for (int s = 0; s < 5; ++s) {
        Grid1->setzeSpaltenbreite(s, breiten[s]);
        Grid1->setzeText(0, s, köpfe[s]);
        // The ID column needs no alignment.
        if (s > 0) {
            Grid1->setzeFesteAusrichtung(s, 4);
            Grid1->setzeSpaltenausrichtung(s, 4);
        }
    }
    Grid1Aktuell();
    // The frame may have been left for another category during an entry. The mode is then still
    // set and the entry box still open, so Escape has to lead to its cancel button.
    rahmenZeigen(RahmenMietstaffeln, nullptr, staffelmodus_ == Staffelmodus::liste ? nullptr : Command11);
}

void Einstellungen::Grid1Aktuell()
{
    // Cutting back to the heading and one empty row drops the former data rows. The new ones are
    // appended after these two, so data begins at row 2.
    Grid1->setzeZeilen(2);
    // Makes the empty row practically invisible without removing it; the row numbers in
    // Grid1_Click count it.
    Grid1->setzeZeilenhöhe(1, 1);
    // Emptied together with the grid, so that it describes the rows now shown.
    staffelnGelesen_.clear();
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT * FROM Mietstaffeln WHERE gelöscht = false ORDER By Miettage"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const long long tage = rs.feld(QStringLiteral("Miettage")).alsGanzzahl();
            const double faktor = rs.feld(QStringLiteral("Berechnen")).alsDouble();
            // For one day the last two columns are fixed at 0 percent and 1 day, whatever factor
            // is stored.
            const bool eintägig = tage == 1;
            // Keeps the unrounded field values by ID, for the later check whether the row is still
            // as it was read.
            staffelnGelesen_.insert(rs.feld(QStringLiteral("ID")).alsGanzzahl(),
                                    {rs.feld(QStringLiteral("Miettage")), rs.feld(QStringLiteral("Berechnen"))});
            // The tabs separate the columns. A tier of 10 days with factor 0.8 shows 10, 0.80, a
            // discount of 20.00 and 8.00 charged days.
            Grid1->zeileHinzufügen(rs.feld(QStringLiteral("ID")).alsText() + QLatin1Char('\t') +
                                   QString::number(tage) + QLatin1Char('\t') + zweiStellen(faktor) +
                                   QLatin1Char('\t') +
                                   (eintägig ? QStringLiteral("0") : zweiStellen((1 - faktor) * 100)) +
                                   QLatin1Char('\t') +
                                   (eintägig ? QStringLiteral("1") : zweiStellen(faktor * double(tage))));
        }
    } catch (const DbFehler&) {
        // Passed over: the scale editor reports only its own refusals; the
        // grid shows the rows read so far, and every change finds its row by ID.
    }
}

void Einstellungen::staffelmodusSetzen(Staffelmodus modus)
{
    staffelmodus_ = modus;
    const bool liste = modus == Staffelmodus::liste;
    // While an entry is open, the grid, "Neu" and the frame's cancel button are locked. The tier
    // chosen in staffelID_ thus cannot be swapped for another before the entry is finished.
    Grid1->setEnabled(liste);
    Command27->setEnabled(liste);
    Command12->setEnabled(liste);
    // During an entry Escape cancels the entry; in the list there is no button for it.
    setzeAbbruchknopf(liste ? nullptr : Command11);
    if (liste) {
        Frame8->hide();
        return;
    }
    const bool neu = modus == Staffelmodus::neu;
    Frame8->setTitle(neu ? QStringLiteral("Neue Staffel") : QStringLiteral("Staffel ändern"));
    // A new tier has nothing to remove yet, and its OK waits for staffelOkFreigeben. When a tier
    // is changed, the box is filled already and both buttons are usable at once.
    Command28->setEnabled(!neu);
    Command29->setEnabled(!neu);
    Frame8->show();
}

void Einstellungen::Grid1_Click(int zeile, int spalte)
{
    // Rows 0 and 1 are the headings and the empty row; the first data row (the
    // shortest duration) can be neither changed nor removed here.
    if (staffelmodus_ != Staffelmodus::liste || zeile < 3) return;
    // Read from the narrow first column; all later statements find the tier by this ID.
    staffelID_ = Grid1->text(zeile, 0).toLong();
    // A copy of the values as read. It stays valid for this entry even if Grid1Aktuell empties and
    // refills the map.
    staffelGelesen_ = staffelnGelesen_.value(staffelID_);
    Text12->setText(Grid1->text(zeile, 1));
    Text13->setText(Grid1->text(zeile, 2));
    Label23->setText(Grid1->text(zeile, 3));
    // Shows the box after its fields are filled. The focus then goes to the field matching the
    // clicked column: factor, discount, or otherwise the duration.
    staffelmodusSetzen(Staffelmodus::ändern);
    (spalte == 2 ? Text13 : spalte == 3 ? Label23 : Text12)->setFocus();
}

void Einstellungen::Command27_Click()
{
    // No existing tier is meant. Command29_Click goes by the mode, not by this 0, when it decides
    // to add.
    staffelID_ = 0;
    Text12->clear();
    Text13->clear();
    Label23->clear();
    staffelmodusSetzen(Staffelmodus::neu);
    Text12->setFocus();
}

void Einstellungen::Command11_Click()
{
    // Leaves the entry without touching the database, and also serves as the closing step after a
    // successful store or removal.
    staffelmodusSetzen(Staffelmodus::liste);
}

void Einstellungen::staffelOkFreigeben()
{
    // Called once duration and factor are usable, so that Enter stores from then on.
    Command29->setEnabled(true);
    setzeStandardknopf(Command29);
}

void Einstellungen::Text12_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    // While 14 is being typed, the first digit alone gives 1 and nothing happens; with the second
    // digit the discount is computed.
    if (data::GetZahlwert(Text12->text()) < 2) return;
    const double faktor = data::GetZahlwert(Text13->text());
    // A factor of 0 counts as not entered yet, so OK is not released.
    if (faktor == 0) return;
    // A factor of 0.8 gives a discount of 20.00.
    Label23->setText(zweiStellen((1 - faktor) * 100));
    staffelOkFreigeben();
}

void Einstellungen::Text13_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    if (data::GetZahlwert(Text12->text()) < 2) return;
    // The changed factor leads here and the discount follows: 0.75 gives 25.00.
    const double faktor = data::GetZahlwert(Text13->text());
    if (faktor == 0) return;
    if (faktor > 1)
        dialogs::meldung(QStringLiteral("Geben Sie eine Zahl < 1 ein!"), Knöpfe::ok, Symbol::ausruf, kWächter);
    Label23->setText(zweiStellen(100 - faktor * 100));
    staffelOkFreigeben();
}

void Einstellungen::Label23_KeyUp()
{
    if (staffelmodus_ == Staffelmodus::liste) return;
    if (data::GetZahlwert(Text12->text()) < 2) return;
    const double rabatt = data::GetZahlwert(Label23->text());
    // A discount of 0 is taken as no input, and the factor keeps its value.
    if (rabatt == 0) return;
    // The reverse calculation: 15 percent gives 0.85. The result is rounded to two decimals, and
    // Command29_Click reads this field, so 33.3 percent is stored as 0.67.
    Text13->setText(zweiStellen(1 - rabatt / 100));
    staffelOkFreigeben();
}

void Einstellungen::Command29_Click()
{
    const double tage = data::GetZahlwert(Text12->text());
    const double faktor = data::GetZahlwert(Text13->text());
    // An empty duration gets its own message, ahead of the one for numbers that are not whole.
    if (tage == 0) {
        dialogs::meldung(QStringLiteral("Keine Mietdauer eingegeben!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text12->setFocus();
        return;
    }
    // The scale holds whole days from 1 on.
    if (tage < 1 || tage != std::floor(tage)) {
        dialogs::meldung(QStringLiteral("Die Mietdauer muss eine ganze Zahl ab 1 sein!"), Knöpfe::ok, Symbol::ausruf,
                         kWächter);
        Text12->setFocus();
        return;
    }
    // The factor is required; the discount field is not read here, since it only mirrors the
    // factor.
    if (faktor == 0) {
        dialogs::meldung(QStringLiteral("berechnete Tage nicht eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text13->setFocus();
        return;
    }
    const bool neu = staffelmodus_ == Staffelmodus::neu;
    // Exact, because fractions have been refused above.
    const long long tageGanz = static_cast<long long>(tage);
    // Declared outside the block, so that the message waits until the transaction has ended and no
    // lock is held while the user reads it.
    bool doppelt = false;
    try {
        // Counting, checking and writing share this transaction. With a duplicate it ends without
        // bestätigen.
        platform::db::Transaktion t(db());
        // One live row per duration, also when a row is changed: the
        // calculation could not tell two rows of one duration apart. Counted
        // under the write lock, so that two workstations cannot both add it.
        doppelt =
            db().einzelwert(QStringLiteral("SELECT Count(*) FROM Mietstaffeln WHERE Miettage = ? AND Gelöscht = False "
                                           "AND ID <> ?"),
                            {tageGanz, neu ? -1LL : static_cast<long long>(staffelID_)})
                .alsGanzzahl() > 0;
        if (!doppelt) {
            // "Gelöscht" must stay the last entry: the change below leaves it out by dropping the
            // end of the list, while a new or reused row needs it to become live.
            const data::Feldwerte felder{{QStringLiteral("Miettage"), tageGanz},
                                         {QStringLiteral("Berechnen"), faktor},
                                         {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                         {QStringLiteral("Gelöscht"), false}};
            if (!neu) {
                // Removed meanwhile at another workstation: not brought back;
                // changed there, or taken by another tier: not written over.
                staffelPrüfen();
                // Works only on a row that still has the duration and factor from the time of the
                // click. staffelPrüfen has already sorted out the missing row, so the two cases
                // give different messages.
                data::zeileÄndern(db(), staffelWieGelesen(staffelID_, staffelGelesen_.first, staffelGelesen_.second),
                                  {felder.begin(), felder.end() - 1});
            } else {
                // A removed row is used again before a new one is appended.
                (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Mietstaffeln"), QStringLiteral("ID")},
                                                   felder);
            }
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // This error number means that the tier is gone or no longer as shown, so the entry has
        // lost its basis and is closed. After other errors it stays open with the input, ready for
        // another try.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The grid shows the tiers as they are now.
            Grid1Aktuell();
            Command11_Click();
        }
        return;
    }
    if (doppelt) {
        dialogs::meldung(QStringLiteral("Eine Mietstaffel für ") + Text12->text() + QStringLiteral(" gibt es schon"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        // The box stays open so that another duration can be typed.
        Text12->setFocus();
        return;
    }
    // The grid is read again instead of patched, because the rows are sorted by duration and a
    // change can move them.
    Grid1Aktuell();
    Command11_Click();
}

void Einstellungen::staffelPrüfen()
{
    // Turns a missing row into the error number that both callers already handle by reloading the
    // grid. It has to be called inside their transaction, so that the row cannot vanish between
    // this check and the write.
    if (!data::zeileVorhanden(db(), staffel(staffelID_)))
        throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, staffel(staffelID_).fehlt);
}

void Einstellungen::Command28_Click()
{
    // Asked before the transaction begins, so that no lock is held while the question is open.
    if (dialogs::meldung(QStringLiteral("Staffelpreis wirklich entfernen?"), Knöpfe::jaNein, Symbol::frage,
                         QStringLiteral("Sicherheitsabfrage")) != Knopf::ja)
        return;
    try {
        platform::db::Transaktion t(db());
        // Only the tier the user saw: not one that took its row meanwhile.
        staffelPrüfen();
        // Tied to the values from the click: if a colleague has changed the tier meanwhile, it is
        // not removed.
        data::zeileLöschen(db(), staffelWieGelesen(staffelID_, staffelGelesen_.first, staffelGelesen_.second));
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        // The tier shown is out of date, so the grid is loaded anew and the entry closed. Other
        // errors leave the box open.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            Grid1Aktuell();
            Command11_Click();
        }
        return;
    }
    // The removed tier disappears from the grid, and the list becomes usable again.
    Grid1Aktuell();
    Command11_Click();
}

void einstellungenRegistrieren()
{
    // Makes the window known by its name, with a function that builds it on demand, so that
    // callers need the name and not the class.
    ctl::registrieren(QStringLiteral("Einstellungen"), [] { return new Einstellungen; });
}

} // namespace shell
