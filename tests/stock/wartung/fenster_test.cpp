// The maintenance window: the tree after each activation, opening groups,
// clicks, scans, the item information and the ways out.
#include "umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/settings/einstellungen.h"
#include "platform/sound/warnton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace wartungstest {
namespace {

namespace ctl = platform::controls;

QString k(char art, long id) { return QLatin1Char(art) + QString::number(id); }

// It adds nothing to the base. The window is not opened by SetUp(), so each test inserts its
// master data first and then calls öffnen(), whose activation reads that data into the tree.
class Fenster : public MitMaterialwartung {};

// The data is inserted against the expected order on purpose: Ton before Licht, Scheinwerfer
// before Dimmer, item 100 before item 20. A tree in order of insertion would therefore fail.
TEST_F(Fenster, JedeAktivierungBautDenBaumAusLebendenGruppenUndArtikelnNeu)
{
    const long ton = gruppe(QStringLiteral("Ton"));
    const long licht = gruppe(QStringLiteral("Licht"));
    const long alt = gruppe(QStringLiteral("Alt"));
    // Only the group is marked deleted; its article Altgerät stays live. That its node is missing
    // below shows that a deleted group takes its articles out of the tree, while Nebel covers an
    // article deleted in a live group.
    db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = ?"), {alt});
    const long scheinwerfer = artikel(licht, QStringLiteral("Scheinwerfer"));
    const long dimmer = artikel(licht, QStringLiteral("Dimmer"));
    const long nebel = artikel(licht, QStringLiteral("Nebel"), {{QStringLiteral("gelöscht"), true}});
    const long altgerät = artikel(alt, QStringLiteral("Altgerät"));
    const long mikrofon = artikel(ton, QStringLiteral("Mikrofon"));
    // As text "100" would sort before "20". The expected children I20, I100 therefore show that
    // the numbers are ordered as numbers.
    for (long nr : {100, 20}) gerät(scheinwerfer, {}, {{QStringLiteral("InventarNr"), nr}});
    gerät(dimmer, {}, {{QStringLiteral("InventarNr"), 3}});
    gerät(mikrofon, {}, {{QStringLiteral("InventarNr"), 50}});

    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(gruppen(), (QStringList{k('G', licht), k('G', ton)}));
    EXPECT_EQ(kinder(f->knoten(k('G', licht))), (QStringList{k('A', dimmer), k('A', scheinwerfer)}));
    EXPECT_EQ(kinder(f->knoten(k('G', ton))), (QStringList{k('A', mikrofon)}));
    EXPECT_EQ(f->knoten(k('A', nebel)), nullptr);
    EXPECT_EQ(f->knoten(k('A', altgerät)), nullptr);
    // The first group is selected but stays closed. Its articles already have their nodes, while
    // their items are absent until the group is opened.
    EXPECT_EQ(f->Baum->currentItem(), f->knoten(k('G', licht)));
    EXPECT_FALSE(f->knoten(k('G', licht))->isExpanded());
    EXPECT_TRUE(kinder(f->knoten(k('A', scheinwerfer))).isEmpty());
    // "0" in Label7 means that no item is chosen. Command21 and the maintenance menu are disabled
    // in that state right after opening.
    EXPECT_EQ(f->Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Eingabe Barcode"));
    EXPECT_EQ(f->Datumin2->datum(), QDate::currentDate());
    EXPECT_FALSE(f->Command21->isEnabled());
    EXPECT_FALSE(f->Wartung->menuAction()->isEnabled());

    // Opening a group loads its items by number, once each.
    ASSERT_NO_FATAL_FAILURE(aufklappen(k('G', licht)));
    EXPECT_EQ(kinder(f->knoten(k('A', scheinwerfer))), (QStringList{k('I', 20), k('I', 100)}));
    EXPECT_EQ(kinder(f->knoten(k('A', dimmer))), (QStringList{k('I', 3)}));
    // Mikrofon does have item 50, but its group Ton is still closed: opening Licht loads the items
    // of Licht alone.
    EXPECT_TRUE(kinder(f->knoten(k('A', mikrofon))).isEmpty());
    EXPECT_TRUE(f->Text1->hasFocus());
    // Left closes the group so that the next call really opens it a second time. An opening that
    // appended the items again would give I20, I100, I20, I100. The key goes straight to the tree,
    // although the entry field has the focus.
    QTest::keyClick(f->Baum, Qt::Key_Left);
    ASSERT_NO_FATAL_FAILURE(aufklappen(k('G', licht)));
    EXPECT_EQ(kinder(f->knoten(k('A', scheinwerfer))), (QStringList{k('I', 20), k('I', 100)}));

    // An item clicked: both labels; an article: its id and no item; a group: nothing.
    ASSERT_NO_FATAL_FAILURE(aufklappen(k('A', scheinwerfer)));
    // The article had to be opened first, because knotenKlicken() needs a row that is laid out,
    // and a child of a closed node has none.
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('I', 20)));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("20"));
    EXPECT_EQ(f->Label18->text(), QString::number(scheinwerfer));
    EXPECT_TRUE(f->Command21->isEnabled());
    EXPECT_TRUE(f->Command25->isEnabled());
    EXPECT_TRUE(f->Wartung->menuAction()->isEnabled());
    EXPECT_EQ(information().mid(0, 2), (QStringList{QStringLiteral("Scheinwerfer"), QStringLiteral("20")}));
    EXPECT_TRUE(f->Text1->hasFocus());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', dimmer)));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Label18->text(), QString::number(dimmer));
    EXPECT_FALSE(f->Command21->isEnabled());
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('G', ton)));
    // The click on the group leaves the article chosen before it in place, both in the label and
    // in the information.
    EXPECT_EQ(f->Label18->text(), QString::number(dimmer));
    EXPECT_EQ(information().mid(0, 2), (QStringList{QStringLiteral("Dimmer"), QString()}));

    // Another workstation adds an article; coming back shows it, all groups
    // closed, the first one selected, the information as it was.
    const long kabel = alsZweiter([&] { return artikel(ton, QStringLiteral("Kabel")); });
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    // Kabel was added last and still stands before Mikrofon: the rebuilt tree is ordered by
    // designation again.
    EXPECT_EQ(kinder(f->knoten(k('G', ton))), (QStringList{k('A', kabel), k('A', mikrofon)}));
    EXPECT_EQ(f->Baum->currentItem(), f->knoten(k('G', licht)));
    EXPECT_FALSE(f->knoten(k('G', licht))->isExpanded());
    // The rebuild drops the items loaded earlier; they come back only when their group is opened
    // again. Node pointers taken before an activation must not be used after it.
    EXPECT_EQ(f->knoten(k('I', 20)), nullptr);
    EXPECT_EQ(f->Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Label18->text(), QString::number(dimmer));
    EXPECT_EQ(information().mid(0, 2), (QStringList{QStringLiteral("Dimmer"), QString()}));

    // Moving the mouse over the tree gives the entry the focus.
    f->Baum->setFocus();
    // The tree was given the focus just before, so the check below cannot pass on a focus left in
    // the entry field. The event goes to the viewport, which is where an item view receives its
    // mouse events, and it carries no button: movement alone has to be enough.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(25, 25), f->Baum->viewport()->mapToGlobal(QPointF(25, 25)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->Baum->viewport(), &bewegung);
    EXPECT_TRUE(f->Text1->hasFocus());
}

// Each row of the table is one scan from a freshly activated window. A scan can succeed, find an
// item that has no node in the tree, or find nothing; the last two warn, but only the last one
// leaves the labels at 0.
TEST_F(Fenster, EinScanWähltDasGerätOderWarntEinmal)
{
    const long licht = gruppe(QStringLiteral("Licht"));
    const long alt = gruppe(QStringLiteral("Alt"));
    const long scheinwerfer = artikel(licht, QStringLiteral("Scheinwerfer"));
    const long altgerät = artikel(alt, QStringLiteral("Altgerät"));
    gerät(scheinwerfer, {}, {{QStringLiteral("InventarNr"), 100}});
    gerät(scheinwerfer, {}, {{QStringLiteral("InventarNr"), 101}, {QStringLiteral("Zusatzcode"), QStringLiteral("X-7")}});
    gerät(altgerät, {}, {{QStringLiteral("InventarNr"), 300}});
    // Item 300 itself stays live, so a scan still finds it, but the tree built by öffnen() has no
    // node for it. This is why its case expects a warning together with filled labels.
    db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = ?"), {alt});
    ASSERT_NO_FATAL_FAILURE(öffnen());

    // One scan and the state expected after it. The field warnungen counts message boxes and
    // warning tones alike, so it is 0 or 1 here and a second tone or box would fail.
    struct Fall {
        const char* code;
        int warnungen;
        const char* label7;
        long label18;
        const char* knoten;   // the selected node afterwards; "" unchanged
        const char* artikel;  // row "Artikel" of the information
        const char* barcode;  // row "Barcode": the item's barcode, not its number
    };
    const Fall fälle[] = {
        {"100", 0, "100", scheinwerfer, "I100", "Scheinwerfer", "100"},  // a closed group opens
        {"X-7", 0, "101", scheinwerfer, "I101", "Scheinwerfer", "X-7"},  // a barcode as typed
        {"300", 1, "300", altgerät, "", "Altgerät", "300"},              // its group is deleted
        {"4711", 1, "0", 0, "", "", ""},                                 // no item has it
        {"", 1, "0", 0, "", "", ""},                                     // Return alone
        {"1' OR '1'='1", 1, "0", 0, "", "", ""},                         // bound, never SQL
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.code);
        // The rebuild closes the groups and selects the first one, so no case can pass on the
        // selection left by the one before. Label18 survives an activation, so the 0 expected for
        // "4711" after the 300 case has to come from the failed scan itself.
        ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
        // Tones and dialogs are cleared after the activation, so that only what the scan causes is
        // counted.
        platform::sound::warntonZählerZurücksetzen();
        dialoge->leeren();
        // Taken after the rebuild, since that replaces the nodes; it is compared when the case
        // expects an unchanged selection.
        QTreeWidgetItem* vorher = f->Baum->currentItem();
        // The reply has to be ready before the scan, because the message comes up while the scan
        // is being handled.
        if (fall.warnungen) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikel konnte nicht erkannt werden"));
        ASSERT_NO_FATAL_FAILURE(scannen(QString::fromUtf8(fall.code)));
        // An ASSERT, because the next lines read entry 0 of the list.
        ASSERT_EQ(int(dialoge->angezeigt().size()), fall.warnungen);
        if (fall.warnungen) {
            EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
            EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
        }
        EXPECT_EQ(platform::sound::warntonZähler(), fall.warnungen);
        EXPECT_EQ(f->Label7->text(), QString::fromUtf8(fall.label7));
        EXPECT_EQ(f->Label18->text(), QString::number(fall.label18));
        EXPECT_TRUE(f->Text1->text().isEmpty());
        EXPECT_TRUE(f->Text1->hasFocus());
        // The menu is enabled after a failed scan too, whereas Command21 depends on a chosen item
        // and is off when Label7 shows "0".
        EXPECT_TRUE(f->Wartung->menuAction()->isEnabled());
        EXPECT_EQ(f->Command21->isEnabled(), QByteArray(fall.label7) != "0");
        if (*fall.knoten)
            EXPECT_EQ(stock::Materialwartung::schlüssel(f->Baum->currentItem()), QString::fromUtf8(fall.knoten));
        else
            EXPECT_EQ(f->Baum->currentItem(), vorher);
        EXPECT_EQ(information().mid(0, 2), (QStringList{QString::fromUtf8(fall.artikel), QString::fromUtf8(fall.barcode)}));
    }
    // Every item found is marked, the one with a typed barcode too.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Barcodevergeben = True")), 3);
    // Item 300 is among them: the warning about its missing node does not keep it from being
    // marked.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Barcodevergeben = True AND InventarNr IN (100, 101, 300)")),
              3);
}

TEST_F(Fenster, DieInformationZeigtRegelIntervallWartungenUndSchritte)
{
    const long licht = gruppe(QStringLiteral("Licht"));
    const long r = regel(QStringLiteral("Jahresprüfung nach Vorschrift"), 30);
    // Between them the steps cover a step without limits, one with only a maximum and one with
    // only a minimum. A limit stored as 0 is expected as an empty cell, not as "0.00".
    const long sicht = arbeit(QStringLiteral("Sichtprüfung"));
    const long iso = arbeit(QStringLiteral("Isolationswiderstand"), QStringLiteral("Messgerät"), 12.5, 0, QStringLiteral("V"));
    const long schutz = arbeit(QStringLiteral("Schutzleiter"), QStringLiteral("Messgerät"), 0, 0.3, QStringLiteral(" "),
                               QStringLiteral("Ohm"));
    const long weg = arbeit(QStringLiteral("Entfallen"));
    // Inserted out of order and with a deleted step at position 3. The list must follow the
    // positions 1, 2, 4 and leave no gap.
    schritt(r, iso, 2);
    schritt(r, sicht, 1);
    schritt(r, weg, 3, true);
    schritt(r, schutz, 4);
    const long scheinwerfer = mitRegel(licht, QStringLiteral("Scheinwerfer"), r, 30);
    const long dimmer = artikel(licht, QStringLiteral("Dimmer"));
    const QDateTime jetzt = QDateTime::currentDateTime();
    // 30 days after the last maintenance, five minutes ahead of now and behind it.
    const QDateTime knapp = jetzt.addDays(-30).addSecs(300);
    // This interval ended five minutes ago, so "überfällig" is expected although the last day may
    // well be today: the time of day counts, not just the date. The other five minutes are the
    // time the test has to scan before knapp runs out as well.
    const QDateTime vorbei = jetzt.addDays(-30).addSecs(-300);
    const long nie = gerät(scheinwerfer);
    const long inOrdnung = gerät(scheinwerfer, knapp);
    const long fällig = gerät(scheinwerfer, vorbei);
    // Maintained just as long ago as the overdue item, but its article has no rule, so neither a
    // date nor a due state may appear.
    const long ohneRegel = gerät(dimmer, vorbei);
    ASSERT_NO_FATAL_FAILURE(öffnen());

    const QString regelname = QStringLiteral("Jahresprüfung nach Vorschrift");
    const QString d = QStringLiteral("dd.MM.yyyy");
    // The rows of column 1 from top to bottom, then the colours of row 4 (last maintenance) and
    // row 5 (next one). In these cases 255 goes with "nie" and "überfällig", 0 with a plain date.
    struct Fall {
        long nr;
        QStringList zeilen;
        long farbe4, farbe5;
    };
    // The order of the cases matters, as they share one window. The second sets both colours back
    // to 0 after the first, and the last one expects the 0 and 255 left by the third.
    const Fall fälle[] = {
        {nie, {"Scheinwerfer", QString::number(nie), regelname, "30 Tage", "nie", "überfällig"}, 255, 255},
        {inOrdnung,
         {"Scheinwerfer", QString::number(inOrdnung), regelname, "30 Tage", knapp.toString(d), knapp.addDays(30).toString(d)},
         0,
         0},
        {fällig, {"Scheinwerfer", QString::number(fällig), regelname, "30 Tage", vorbei.toString(d), "überfällig"}, 0, 255},
        // Emptied cells keep their colour: it changes only with a text.
        {ohneRegel, {"Dimmer", QString::number(ohneRegel), "", "", "", ""}, 0, 255},
    };
    // Columns: step, tool, maximum with unit, minimum with unit, id of the work step. Limits show
    // two decimals, so 12.5 V becomes "12.50 V".
    const QList<QStringList> schritte{
        {"Sichtprüfung", "Kein Werkzeug", "", "", QString::number(sicht)},
        {"Isolationswiderstand", "Messgerät", "12.50 V", "", QString::number(iso)},
        {"Schutzleiter", "Messgerät", "", "0.30 Ohm", QString::number(schutz)},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.nr);
        dialoge->leeren();
        ASSERT_NO_FATAL_FAILURE(scannen(QString::number(fall.nr)));
        EXPECT_EQ(information(), fall.zeilen);
        EXPECT_EQ(f->Grid1->vordergrund(4, 1), fall.farbe4);
        EXPECT_EQ(f->Grid1->vordergrund(5, 1), fall.farbe5);
        // An item without a rule must empty the step list; the steps of the item scanned before it
        // may not stay.
        EXPECT_EQ(zeilen(f->Grid2), fall.nr == ohneRegel ? QList<QStringList>{} : schritte);
    }

    // The article alone: no item to speak of.
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(k('A', scheinwerfer)));
    EXPECT_EQ(information(), (QStringList{"Scheinwerfer", "", regelname, "30 Tage", "kein Gerät ausgewählt", ""}));
    EXPECT_EQ(zeilen(f->Grid2), schritte);
}

// Opens the window twice and leaves it once by F4 and once by close(). Both lead back to the menu,
// but only close() releases the locks, and only those of this workstation.
TEST_F(Fenster, DasSchliessfeldGibtDieSperrenFreiF4Nicht)
{
    const long eigene = arbeit(QStringLiteral("Sichtprüfung"));
    const long fremde = arbeit(QStringLiteral("Messung"));
    // A lock is the name of the workstation in gesperrt; "0" means free. PLATZ1 is the workstation
    // the test runs at.
    db().ausführen(QStringLiteral("UPDATE Wartungsarbeiten SET gesperrt = 'PLATZ1' WHERE ID = ?"), {eigene});
    db().ausführen(QStringLiteral("UPDATE Wartungsarbeiten SET gesperrt = 'PLATZ2' WHERE ID = ?"), {fremde});
    auto sperre = [&](long id) {
        return wert(QStringLiteral("SELECT gesperrt FROM Wartungsarbeiten WHERE ID = ?"), {id}).alsText();
    };
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);

    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(f->StatusBar1->text(4), QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    // The menu is hidden before each way out, so finding it visible afterwards shows that leaving
    // the window brought it back.
    menü->hide();
    f->Text1->setFocus();
    QTest::keyClick(f->Text1, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
    EXPECT_TRUE(menü->isVisible());
    // The lock outlives F4 and is still there for the second half, which needs it to show that
    // close() releases it.
    EXPECT_EQ(sperre(eigene), QStringLiteral("PLATZ1"));

    // The window was unloaded by F4, so öffnen() has to fetch f anew before it is used again.
    ASSERT_NO_FATAL_FAILURE(öffnen());
    menü->hide();
    // Losing the focus to another window of the program stores the position.
    QApplication::setActiveWindow(menü);
    warten();
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("MaterialwartungTop")).isEmpty());
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("MaterialwartungLeft")).isEmpty());
    QApplication::setActiveWindow(f);
    warten();
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
    EXPECT_TRUE(menü->isVisible());
    EXPECT_EQ(sperre(eigene), QStringLiteral("0"));
    EXPECT_EQ(sperre(fremde), QStringLiteral("PLATZ2"));
}

} // namespace
} // namespace wartungstest
