// Every registered window as a new user sees it on a 1920 x 1080 screen and
// on the laptop screens of 1366 x 768 and 1440 x 900, on the fonts the
// program installs: each caption fits its control (measured with the
// control's own font and the style's margins), each control lies inside the
// frame or window that holds it, the window leaves the main menu strip at the
// right edge of the screen free and lies on the screen, also when it is
// opened the second time; a window with a title bar has its title from its
// opening.
#include "start.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "schema/schema.h"
#include "support/oberflaeche.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ctl = platform::controls;

namespace {

// The screens of the users who tried the program.
const ctl::Bildschirm kBildschirme[] = {{1920, 1080, 96, 96}, {1366, 768, 96, 96}, {1440, 900, 96, 96}};

// The case name of a window: its name with the umlauts written out.
std::string fallname(const QString& name)
{
    QString n = name;
    n.replace(QStringLiteral("ä"), QStringLiteral("ae")).replace(QStringLiteral("ö"), QStringLiteral("oe"));
    n.replace(QStringLiteral("ü"), QStringLiteral("ue")).replace(QStringLiteral("ß"), QStringLiteral("ss"));
    n.replace(QStringLiteral("Ä"), QStringLiteral("Ae")).replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    n.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    std::string s;
    for (const QChar c : n) s += (c.isLetterOrNumber() && c.unicode() < 128) ? char(c.unicode()) : '_';
    return s;
}

QStringList alleFenster()
{
    app::fensterRegistrieren();
    return ctl::registrierteFenster();
}

// "window/frame/control" for the findings.
QString pfadVon(const QWidget* w)
{
    QStringList teile;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) teile.prepend(p->objectName());
        if (p->isWindow()) break;
    }
    return teile.join(QLatin1Char('/'));
}

// The control is meant to be seen: neither it nor a parent below its window
// is hidden by the program, except a frame that a task opens over the window.
bool gezeigt(const QWidget* w, const ctl::Fenster* fenster)
{
    const QList<QWidget*> rahmen = fenster->eingerichteteRahmen();
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (!p->isHidden()) continue;
        if (!rahmen.contains(const_cast<QWidget*>(p))) return false;
    }
    return true;
}

// Where the children of `eltern` are drawn whole: inside a frame's border
// (a group box's frame as its style draws it), else the whole control.
QRect innenraum(const QWidget* eltern)
{
    if (auto* g = qobject_cast<const QGroupBox*>(eltern)) {
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect rahmen = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, g);
        return rahmen.adjusted(1, 0, -1, -1);
    }
    if (auto* f = qobject_cast<const QFrame*>(eltern)) return f->contentsRect();
    return eltern->rect();
}

// How many pixels a frame's caption is wider than the frame gives it.
int titelÜberstand(const QGroupBox* g)
{
    if (g->title().isEmpty()) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    QString text = g->title();
    text.remove(QLatin1Char('&'));
    const int rechts = titel.left() + QFontMetrics(g->font()).horizontalAdvance(text);
    return rechts - (g->width() - 2);
}

// A check box or option button without caption: its box must fit it.
int kästchenÜberstand(const QAbstractButton* b)
{
    if (!b->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(b);
    const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
    const int breite = b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &option, b);
    const int höhe = b->style()->pixelMetric(check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, &option, b);
    return std::max(breite - b->width(), höhe - b->height());
}

// The grid's cells whose text does not fit: the headings (fixed cells)
// always, the others where the column is meant to be seen. Measured as the
// cell is painted: the option of the view that shows it (its rectangle, font
// and whether it breaks the text into lines) and the style's text margins.
void gitterPrüfen(const ctl::Gitter* g, QStringList& befunde)
{
    for (int z = 0; z < g->zeilen(); ++z) {
        for (int s = 0; s < g->spalten(); ++s) {
            const QString text = g->model()->index(z, s).data().toString();
            if (text.trimmed().isEmpty() || g->isColumnHidden(s)) continue;
            const QRect zelle = g->visualRect(g->model()->index(z, s));
            // A column of one twip holds ids nobody is to see.
            if (zelle.width() <= 2 || zelle.height() <= 2) continue;
            const QStyleOptionViewItem option = g->zellenoption(z, s);
            const QWidget* maler = option.widget ? option.widget : g;
            const int rand = maler->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, maler) + 1;
            const QFontMetrics maß(option.font);
            const int raumB = option.rect.width() - 2 * rand;
            const int raumH = option.rect.height();
            // A cell painted with word wrap needs the room of the lines it
            // makes, and of its longest word; one without, the room of its
            // text on one line.
            const int art = (option.features & QStyleOptionViewItem::WrapText) ? Qt::TextWordWrap : 0;
            const QRect nötig = maß.boundingRect(QRect(0, 0, std::max(raumB, 1), 100000), art, text);
            const int überB = nötig.width() - raumB;
            const int überH = nötig.height() - raumH;
            if (überB > 0 || überH > 0)
                befunde << QStringLiteral("%1 Zelle %2,%3: \"%4\" (%5 px breiter, %6 px höher als die Zelle %7 x %8)")
                               .arg(pfadVon(g)).arg(z).arg(s).arg(text).arg(std::max(0, überB)).arg(std::max(0, überH))
                               .arg(zelle.width()).arg(zelle.height());
        }
    }
}

// What opens the frames that a window shows for a task, and the rows that
// make its lists show what they hold: run after the window is shown; the
// walk looks at the window after each step.
struct Schritt {
    const char* name;
    std::function<void(ctl::Fenster*)> tun;
};

void menüeintrag(ctl::Fenster* f, const char* name)
{
    auto* eintrag = f->findChild<QAction*>(QString::fromUtf8(name));
    ASSERT_NE(eintrag, nullptr) << name;
    eintrag->trigger();
    QApplication::processEvents();
}

void knopf(ctl::Fenster* f, const char* name)
{
    auto* k = f->findChild<QAbstractButton*>(QString::fromUtf8(name));
    ASSERT_NE(k, nullptr) << name;
    k->click();
    QApplication::processEvents();
}

// Rows the window's lists need before it opens.
const QMap<QString, std::function<void()>>& vorbereitungen()
{
    static const QMap<QString, std::function<void()>> v{
        // An appointment of today from ten o'clock: the day list shows its
        // times, the appointment list its dates; and a weekly one.
        {QStringLiteral("Kalender"),
         [] {
             schema::TermineTabelleAnlegen();
             schema::RegelTermineTabelleAnlegen();
             const QDate heute = QDate::currentDate();
             core::zustand().Datenbank.ausführen(
                 QStringLiteral("INSERT INTO Termine (vonDatum, bisDatum, [Text], gelöscht) VALUES (?, ?, ?, false)"),
                 {platform::db::Wert(QDateTime(heute, QTime(10, 0))), platform::db::Wert(QDateTime(heute, QTime(12, 30))),
                  platform::db::Wert(QStringLiteral("Besprechung"))});
             core::zustand().Datenbank.ausführen(
                 QStringLiteral("INSERT INTO RegelTermine (vonDatum, bisDatum, [Text], Intervall, gelöscht) VALUES (?, ?, ?, 1, false)"),
                 {platform::db::Wert(QDateTime(heute, QTime(8, 0))), platform::db::Wert(QDateTime(heute, QTime(9, 0))),
                  platform::db::Wert(QStringLiteral("Wochenplanung"))});
         }},
        // A machine out at a customer since today until a day in the next
        // year: the list shows its dates whole.
        {QStringLiteral("Woistwas"),
         [] {
             auto& db = core::zustand().Datenbank;
             using platform::db::Wert;
             auto neu = [&db](const QString& sql, const QList<Wert>& werte = {}) {
                 db.ausführen(sql, werte);
                 return Wert(db.letzteId());
             };
             const Wert saal = neu(QStringLiteral("INSERT INTO Säle (Saalname, gesperrt) VALUES ('Stadthalle', '0')"));
             const Wert kunde = neu(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Stadthalle Fürt', '0')"));
             const QDateTime seit(QDate(2026, 12, 28), QTime(16, 40)), bis(QDate(2027, 1, 21), QTime(18, 0));
             const Wert auftrag = neu(QStringLiteral("INSERT INTO Verleihaufträge (Datum, bisDatum, AdressenID, SaalNr, Titel, gesperrt) "
                                                     "VALUES (?, ?, ?, ?, 'Gala', '0')"),
                                      {Wert(seit), Wert(bis), kunde, saal});
             const Wert gruppe = neu(QStringLiteral("INSERT INTO Artikelgruppen (Artikelgruppe, gelöscht) "
                                                    "VALUES ('Bühnennebel & Effekte', False)"));
             const Wert artikel = neu(QStringLiteral("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnung, ArtikelgruppenID, gelöscht) "
                                                     "VALUES ('Nebelmaschine Höllenfeuer', ?, False)"),
                                      {gruppe});
             const Wert lager = db.einzelwert(QStringLiteral("SELECT Max(AdressenID) FROM Adressen WHERE Suchname = 'Lager'"));
             neu(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, Anzahl, ArtikelID, HerkunftID, InventarNr, Datum, "
                                "Personal1, geladen, Personal, zurück, LieferantID, FahrzeugID, Anzahlzurück, AbholerID, "
                                "RücklieferID, Rückgabebestätigt, gesperrt) VALUES (?, 0, 8, ?, 1, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, '0')"),
                 {auftrag, artikel, Wert(seit), lager});
             neu(QStringLiteral("INSERT INTO Ladeliste (AuftragID, ArtikelID, HerkunftID, Anzahl, vonDatum, bisDatum) "
                                "VALUES (?, ?, 1, 8, ?, ?)"),
                 {auftrag, artikel, Wert(seit), Wert(bis)});
         }},
    };
    return v;
}

const QMap<QString, QList<Schritt>>& schritte()
{
    static const QMap<QString, QList<Schritt>> s{
        // The calendar's second tab, the list of every appointment.
        {QStringLiteral("Kalender"),
         {{"Terminliste", [](ctl::Fenster* f) {
               auto* reiter = f->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
               ASSERT_NE(reiter, nullptr);
               QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
               QApplication::processEvents();
               ASSERT_EQ(reiter->currentIndex(), 1);
           }}}},
        {QStringLiteral("Containerbearbeiten"),
         {{"Containertyp › Neu", [](ctl::Fenster* f) { menüeintrag(f, "ContainertypNeu"); }},
          {"Abbrechen", [](ctl::Fenster* f) { knopf(f, "Command10"); }},
          {"Container › Neu", [](ctl::Fenster* f) { menüeintrag(f, "ContainerNeu"); }}}},
        // The invoice's design as its printing window opens it, then its
        // article table with the frame of the table's parts.
        {QStringLiteral("DruckeEntwerfen"),
         {{"Rechnung › Artikeltabelle", [](ctl::Fenster* f) {
               ctl::beschriftungSetzen(f, QStringLiteral("Label2"), QStringLiteral("0"));
               ctl::beschriftungSetzen(f, QStringLiteral("Label4"), QStringLiteral("11"));
               ctl::beschriftungSetzen(f, QStringLiteral("Label7"), QStringLiteral("0"));
               QApplication::processEvents();
               menüeintrag(f, "BearbeitenTabelle");
               auto* teile = f->findChild<QWidget*>(QStringLiteral("Frame4"));
               ASSERT_NE(teile, nullptr);
               EXPECT_FALSE(teile->isHidden());
           }}}},
    };
    return s;
}

// Windows that stand over the main menu strip as they are meant to: the print
// preview at the right edge of the screen beside the designer (it takes no
// input and goes with the designer).
const QStringList kÜberDerLeiste{QStringLiteral("Druckvorsch")};

// Windows whose title names the choice made in them, empty before it.
const QStringList kTitelNachDerWahl{QStringLiteral("Druckeinstell")};

using Fall = std::tuple<QString, int>;  // the window's name, the screen

class Fensterlayout : public testumgebung::MitOrdner, public ::testing::WithParamInterface<Fall> {
protected:
    testumgebung::Dialogskript dialoge;
    ctl::Bildschirm kBildschirm = kBildschirme[std::get<1>(GetParam())];

    void SetUp() override
    {
        // What the windows ask while they open is not looked at here.
        dialoge.ohneEndprüfung();
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge, kBildschirm));
        app::fensterRegistrieren();
        // A window that asks who works there is answered with the one staff
        // member, so that it opens as for a user.
        core::zustand().Datenbank.ausführen(
            QStringLiteral("INSERT INTO Adressen (Suchname, Name, Personal) VALUES ('Lager', 'Lager', true)"));
        auto neu = core::zustand().Datenbank.öffneRecordset(QStringLiteral("SELECT Max(AdressenID) FROM Adressen"));
        const QString mitarbeiter = neu.feld(0).alsText();
        neu.schließen();
        wächter_.setInterval(50);
        QObject::connect(&wächter_, &QTimer::timeout, [mitarbeiter] {
            if (!ctl::istGeladen(QStringLiteral("WerBinIch"))) return;
            ctl::Fenster* wer = ctl::fenster(QStringLiteral("WerBinIch"));
            if (wer->isVisible()) ctl::beschriftungSetzen(wer, QStringLiteral("PersonalID"), mitarbeiter);
        });
        wächter_.start();
    }
    QTimer wächter_;
    void TearDown() override
    {
        wächter_.stop();
        testumgebung::fensterdatenbankAufräumen();
    }

    // Every finding of the window `f` and its frames.
    QStringList befunde(ctl::Fenster* f)
    {
        QStringList b;
        // The window's status bar, over which nothing is to lie.
        const ctl::Statusleiste* status = nullptr;
        for (const ctl::Statusleiste* s : f->findChildren<ctl::Statusleiste*>())
            if (s->isVisibleTo(f) && s->window() == f) status = s;
        const QRect statusLage = status ? QRect(status->mapTo(f, QPoint(0, 0)), status->size()) : QRect();
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!gezeigt(w, f)) continue;
            const QString pfad = pfadVon(w);
            // (d) not covered by the status bar: the outermost control that
            // reaches under it is named.
            auto unterDerLeiste = [&](const QWidget* x) {
                const QRect über = QRect(x->mapTo(f, QPoint(0, 0)), x->size()).intersected(statusLage);
                return über.height() > 1 && über.width() > 1;
            };
            if (status && w != status && !status->isAncestorOf(w) && !w->isAncestorOf(status) && w->window() == f
                && ctl::twipsGeometrie(w)
                && !(w->parentWidget() && ctl::twipsGeometrie(w->parentWidget()) && unterDerLeiste(w->parentWidget()))) {
                const QRect lage(w->mapTo(f, QPoint(0, 0)), w->size());
                if (unterDerLeiste(w))
                    b << QStringLiteral("%1: liegt unter der Statusleiste (%2,%3 %4x%5, die Leiste ab y = %6)")
                             .arg(pfad).arg(lage.x()).arg(lage.y()).arg(lage.width()).arg(lage.height())
                             .arg(statusLage.y());
            }
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
                const int über = testumgebung::textÜberstand(w);
                if (über > 0) b << QStringLiteral("%1: Text passt nicht (%2 px)").arg(pfad).arg(über);
            }
            if (auto* k = qobject_cast<QAbstractButton*>(w); k && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
                const int über = kästchenÜberstand(k);
                if (über > 0) b << QStringLiteral("%1: Kästchen passt nicht (%2 px)").arg(pfad).arg(über);
            }
            if (auto* g = qobject_cast<QGroupBox*>(w)) {
                const int über = titelÜberstand(g);
                if (über > 0) b << QStringLiteral("%1: Rahmentitel \"%2\" passt nicht (%3 px)").arg(pfad, g->title()).arg(über);
            }
            if (auto* g = qobject_cast<ctl::Gitter*>(w)) gitterPrüfen(g, b);
            // (b) inside the frame or window that holds it, for the controls
            // the program places itself.
            QWidget* eltern = w->parentWidget();
            if (!ctl::twipsGeometrie(w) || !eltern) continue;
            if (qobject_cast<QAbstractScrollArea*>(eltern->parentWidget())) continue;  // scrolled contents
            const QRect innen = innenraum(eltern);
            const QRect lage = w->geometry();
            // Positions and sizes round from twips to pixels each on their
            // own: one pixel over the edge is rounding, not a cut.
            // A control placed wholly outside is kept out of sight on purpose
            // (the main menu's badge box, labels that carry ids).
            if (!innen.intersects(lage)) continue;
            if (!innen.adjusted(-1, -1, 1, 1).contains(lage))
                b << QStringLiteral("%1: ragt aus %2 (%3,%4 %5x%6 in %7,%8 %9x%10)")
                         .arg(pfad, pfadVon(eltern))
                         .arg(lage.x()).arg(lage.y()).arg(lage.width()).arg(lage.height())
                         .arg(innen.x()).arg(innen.y()).arg(innen.width()).arg(innen.height());
        }
        return b;
    }
};

TEST_P(Fensterlayout, nichtsAbgeschnittenUndMenüleisteFrei)
{
    const QString name = std::get<0>(GetParam());
    // The fonts the program installs are the ones measured, offscreen as on the desktop.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));

    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    menü->show();
    QApplication::processEvents();
    const QRect leiste = menü->geometry();

    if (vorbereitungen().contains(name)) vorbereitungen().value(name)();
    QPointer<ctl::Fenster> f = ctl::fenster(name);
    ASSERT_NE(f, nullptr) << name.toStdString() << " öffnet nicht";
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(f) << name.toStdString() << " hat sich beim Öffnen geschlossen";
    QStringList b = befunde(f);
    // (e) a window with a title bar names itself there from its opening:
    // without a title the bar shows the program's name. The print settings
    // are titled when a document has been chosen in them.
    if (!(f->windowFlags() & Qt::FramelessWindowHint) && !kTitelNachDerWahl.contains(name)
        && f->windowTitle().trimmed().isEmpty())
        b << QStringLiteral("Fenster ohne Titel");
    for (const Schritt& s : schritte().value(name)) {
        ASSERT_NO_FATAL_FAILURE(s.tun(f));
        for (const QString& befund : befunde(f))
            if (!b.contains(befund)) b << QString::fromUtf8(s.name) + QStringLiteral(": ") + befund;
    }
    // (c) the window leaves the strip free and stays on the screen.
    auto lagePrüfen = [&](ctl::Fenster* w, const QString& wann) {
        if (w == menü || kÜberDerLeiste.contains(name)) return;
        // Its position (the frame's corner) and its width, as the working
        // windows are laid out.
        const QRect lage(w->pos(), w->size());
        if (lage.intersects(leiste))
            b << wann + QStringLiteral("Fenster %1,%2 %3x%4 verdeckt die Schaltzentrale %5,%6 %7x%8")
                            .arg(lage.x()).arg(lage.y()).arg(lage.width()).arg(lage.height())
                            .arg(leiste.x()).arg(leiste.y()).arg(leiste.width()).arg(leiste.height());
        if (!QRect(0, 0, kBildschirm.breitePixel, kBildschirm.höhePixel).contains(lage))
            b << wann + QStringLiteral("Fenster %1,%2 %3x%4 ragt aus dem Bildschirm")
                            .arg(lage.x()).arg(lage.y()).arg(lage.width()).arg(lage.height());
    };
    lagePrüfen(f, QString());
    // Opened the second time, where the first opening left it.
    if (f != menü && f->isVisible()) {
        const bool geschlossen = f->entladen();
        QApplication::processEvents();
        if (geschlossen && !f) {
            QPointer<ctl::Fenster> wieder = ctl::fenster(name);
            ASSERT_NE(wieder, nullptr);
            wieder->show();
            QApplication::processEvents();
            if (wieder) lagePrüfen(wieder, QStringLiteral("zweites Öffnen: "));
        }
    }
    EXPECT_TRUE(b.isEmpty()) << b.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fenster, Fensterlayout, ::testing::Combine(::testing::ValuesIn(alleFenster()), ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             const ctl::Bildschirm& s = kBildschirme[std::get<1>(i.param)];
                             return fallname(std::get<0>(i.param)) + "_" + std::to_string(s.breitePixel) + "x"
                                    + std::to_string(s.höhePixel);
                         });

} // namespace
