// The column editor on a printer 190 mm wide: the loading list's column set
// pictured, a border dragged, heading, width, alignment and font saved and
// read back, the question on every way out, and saves that write nothing.
#include "../druckeinstell/umgebung.h"

#include "print/standard/ladeliste.h"
#include "print/dialoge/tabelle_editieren.h"

#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace druckeinstelltest {
namespace {

using Knopf = platform::dialogs::Knopf;
namespace pp = platform::print;

// Read through zeilen(), a row comes back as its fields joined with a bar, for example
// "Arial|8|0". The expected font strings in the tests below are written in that form, so the order
// of the three fields here must not change.
const char* const kSchrift = "SELECT Font, Fontsize, gesperrt FROM Tabellenformat WHERE DruNr = 4";

// Fixture for the editor tests. SetUp swaps the printer for a recording one, öffnen() loads the
// editor for one list, and the helpers act on the grid with real mouse events or read back the
// grid and the stored rows. Tests therefore compare three things: what the window shows, what the
// tables hold and, in one test, what lands on the paper.
class Spalteneditor : public MitDruckfenstern {
protected:
    // The page size in millimetres. The width of 190 is the base of the column arithmetic in these
    // tests: a stored column is a percentage of it, and the grid shows it at 45.36 twips per
    // millimetre, so the full page is about 8618 twips.
    pp::AufzeichnungsZiel papier{QSizeF(190, 277)};
    // Optional so that the replacement starts only after the base SetUp and ends before the base
    // TearDown. It is declared after papier, so it is also destroyed before it.
    std::optional<pp::DruckerErsatz> ersatz;
    // Set anew by öffnen(). Once the editor has been unloaded, the tests ask ctl::istGeladen by
    // name and do not go through this pointer until the next öffnen().
    print::TabelleEditieren* t = nullptr;

    void SetUp() override
    {
        MitDruckfenstern::SetUp();
        ersatz.emplace(papier);
        // A global that outlives the single test, so it is put back to the loading list here and
        // no test starts with the number an earlier one left behind.
        print::TabelleEditierenDruNr = 4;
    }
    void TearDown() override
    {
        ersatz.reset();
        MitDruckfenstern::TearDown();
    }
    void öffnen(int druNr = 4)
    {
        // The window is requested by name and takes no argument, so the list number has to be in
        // place before ctl::fenster is called.
        print::TabelleEditierenDruNr = druNr;
        // The cast gives null for a missing window as well as for one of another type. The
        // assertion leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE; without that a test would go on with a null t.
        t = dynamic_cast<print::TabelleEditieren*>(ctl::fenster(QStringLiteral("TabelleEditieren")));
        ASSERT_NE(t, nullptr);
        anzeigen(t);
    }
    // The loading list's column rows, the numbers with two decimals.
    static QStringList spalten()
    {
        QStringList z;
        auto rs = db().öffneRecordset(QString::fromUtf8(
            "SELECT Name, [left], width, Ausrichtung, Zeilenhöhe, FeldID, gesperrt FROM Tabellendruck "
            "WHERE DruNr = 4 ORDER BY [left]"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList f{rs.feld(0).alsText()};
            // Two decimals hide the rounding of a save, which goes through whole twips. 33 percent
            // of 190 mm is 62.7 mm, shown as 2844 twips; converted back that is 32.9991 percent,
            // which still reads 33.00.
            for (int i = 1; i <= 4; ++i) f << QString::number(rs.feld(i).alsDouble(), 'f', 2);
            f << rs.feld(5).alsText() << rs.feld(6).alsText();
            z << f.join(QLatin1Char('|'));
        }
        return z;
    }
    // Row 0 of the grid holds the headings and row 1 the widths in millimetres. The first and the
    // last column are the page margins, so list column n of the stored set, counted from 1, is
    // grid column n.
    QStringList reihe(int zeile) const
    {
        QStringList r;
        for (int s = 0; s < t->Grid1->spalten(); ++s) r << t->Grid1->text(zeile, s);
        return r;
    }
    // The right border of a grid column, in the grid's viewport.
    QPoint rand(int spalte) const
    {
        // The grid's own geometry is asked on each call, so the point stays right after a column
        // has been resized. The 5 keeps the pointer close to the top edge of the grid.
        return QPoint(t->Grid1->columnViewportPosition(spalte) + t->Grid1->columnWidth(spalte), 5);
    }
    // Drags with the left button from one point of the grid to another.
    void ziehen(QPoint von, QPoint nach)
    {
        QWidget* v = t->Grid1->viewport();
        // The events are built by hand so that the move carries the pressed left button, as a drag
        // does. On release the set of pressed buttons is already empty, following Qt's rule that
        // buttons() leaves out the button just let go.
        const auto maus = [&](QEvent::Type art, QPoint p, Qt::MouseButtons gedrückt) {
            QMouseEvent e(art, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton, gedrückt, Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        };
        maus(QEvent::MouseButtonPress, von, Qt::LeftButton);
        maus(QEvent::MouseMove, nach, Qt::LeftButton);
        maus(QEvent::MouseButtonRelease, nach, Qt::NoButton);
        warten();
    }
    void zelleKlicken(int spalte)
    {
        // The centre of the cell is far from both borders, so the press selects the column and
        // does not start a drag.
        const QRect r = t->Grid1->visualRect(t->Grid1->model()->index(0, spalte));
        QTest::mouseClick(t->Grid1->viewport(), Qt::LeftButton, {}, r.center());
        warten();
    }
};

TEST_F(Spalteneditor, LadelisteAufDerSeite)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(t->windowTitle(), QStringLiteral("TabelleEditieren / Ladeliste"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(t), "");
    // The page width comes from the recording paper, which shows that the editor has asked the
    // replaced printer.
    EXPECT_FLOAT_EQ(core::zustand().Seitenbreite, 190);
    EXPECT_EQ(reihe(0), (QStringList{"Rand", "Anzahl", "Artikel", "Gewicht", "Volumen", "gepackt", "zurück", "Rand"}));
    // Widths are shown in whole millimetres, only the right margin has one decimal: 603 / 45.36 =
    // 13.29 gives "13mm", 861 / 45.36 = 18.98 gives "19.0mm".
    EXPECT_EQ(reihe(1), (QStringList{"19mm", "13mm", "63mm", "19mm", "19mm", "19mm", "19mm", "19.0mm"}));
    // Stored percentages turned into twips: 10 percent is 19 mm, times 45.36 is 861.84, rounded to
    // 862. The right margin is what remains of the page: 8618 less the 7757 twips before it is
    // 861, not 862.
    const double breiten[] = {862, 603, 2844, 862, 862, 862, 862, 861};
    for (int s = 0; s < 8; ++s) EXPECT_EQ(t->Grid1->spaltenbreite(s), breiten[s]) << s;
    // The grid has its own alignment codes. The stored 0, 1 and 2 for left, right and centred
    // appear there as 1, 7 and 4.
    EXPECT_EQ(t->Grid1->zellausrichtung(0, 1), 4);  // centred
    EXPECT_EQ(t->Grid1->zellausrichtung(1, 2), 1);  // left
    EXPECT_EQ(t->Grid1->zellausrichtung(0, 3), 7);  // right
    EXPECT_EQ(t->Combo1->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(t->Grid1->font().family(), QStringLiteral("Arial"));
    // The list's 8 points pictured at 0.8, as the columns are.
    EXPECT_DOUBLE_EQ(t->Grid1->font().pointSizeF(), 6.4);
    EXPECT_EQ(t->Text1->text(), QStringLiteral("8"));
    ASSERT_EQ(t->Combo2->count(), 3);
    EXPECT_EQ(t->Combo2->itemText(2), QStringLiteral("zentriert"));
    ASSERT_EQ(t->Combo3->count(), 4);
    EXPECT_EQ(t->Combo3->itemText(3), QStringLiteral("leer"));
    // "+" and "-" change nothing.
    EXPECT_FALSE(t->Command1->isEnabled());
    klick(t->Command2);
    EXPECT_EQ(t->Grid1->spalten(), 8);
    EXPECT_FALSE(t->geändert());

    // A border dragged past the page leaves the right margin one twip.
    ziehen(rand(2), rand(2) + QPoint(400, 0));
    EXPECT_TRUE(t->geändert());
    EXPECT_EQ(t->Grid1->spaltenbreite(7), 1);
    // One twip is 0.02 mm and rounds to 0.0. The margin is kept at one twip, so it never reaches
    // zero width here even though the column to its left has outgrown the page.
    EXPECT_EQ(t->Grid1->text(1, 7), QStringLiteral("0.0mm"));
    // The dragged column is not cut down to the page. 400 pixels of 15 twips are 6000, and 8844 /
    // 45.36 = 194.97 shows as "195mm" on a page of 190. Starting from the 190 whole pixels on
    // screen would give 8850 twips, which rounds to the same text.
    EXPECT_EQ(t->Grid1->text(1, 2), QString::number(qRound((2844 + 400 * 15) / 45.36)) + QStringLiteral("mm"));
}

TEST_F(Spalteneditor, OhneSpaltenUndSchrift)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(7));
    db().ausführen(QStringLiteral("DELETE FROM Tabellenformat WHERE DruNr = 7"));
    // Unloaded so that the second öffnen() builds the editor from the tables as they are now,
    // without a font row. Nothing was changed in the window, so no answer to a save question is
    // prepared.
    t->entladen();
    ASSERT_NO_FATAL_FAILURE(öffnen(7));
    EXPECT_EQ(t->windowTitle(), QStringLiteral("TabelleEditieren"));
    // A list without stored columns still gets its two margins: the left one is empty and the
    // right one takes the whole 190 mm. The missing font row leaves the font box without a
    // selection and the size box empty.
    EXPECT_EQ(reihe(0), (QStringList{"Rand", "Rand"}));
    EXPECT_EQ(reihe(1), (QStringList{"0mm", "190.0mm"}));
    EXPECT_EQ(t->Combo1->currentIndex(), -1);
    EXPECT_EQ(t->Text1->text(), QString());
    EXPECT_EQ(t->Combo3->count(), 0);
}

// Heading, alignment, width and font changed with mouse and keys, saved on
// the way to the order window, and shown again by the next opening.
TEST_F(Spalteneditor, AenderungenGespeichertUndWiederGelesen)
{
    // Everything that belongs to other lists, from both tables in one result. UNION ALL keeps
    // equal rows, so a lost duplicate would show too; the 0 only fills the fourth column for the
    // font rows.
    const QString andere = QStringLiteral("SELECT DruNr, Name, [left], width FROM Tabellendruck WHERE DruNr <> 4 "
                                          "UNION ALL SELECT DruNr, Font, Fontsize, 0 FROM Tabellenformat WHERE DruNr <> 4");
    const QStringList andereVorher = zeilen(andere);
    // Sets 5, 8 and 9, the tax columns of documents 0, 1 and 17, the font
    // rows of the lists other than 4.
    ASSERT_EQ(andereVorher.size(), 27);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    zelleKlicken(2);
    EXPECT_EQ(t->gewählteSpalte(), 2);
    EXPECT_EQ(t->Text2->text(), QStringLiteral("Artikel"));
    EXPECT_EQ(t->Combo2->currentText(), QStringLiteral("links"));
    t->Text2->selectAll();
    tippen(t->Text2, QStringLiteral("Bezeichnung"));
    EXPECT_EQ(t->Grid1->text(0, 2), QStringLiteral("Bezeichnung"));
    // One step down from "links" is alignment 1, right, which the grid shows as code 7.
    taste(t->Combo2, Qt::Key_Down);
    EXPECT_EQ(t->ausrichtung(2), 1);
    EXPECT_EQ(t->Grid1->zellausrichtung(1, 2), 7);
    // 2844 twips show as 190 pixels of 15 twips; 20 pixels wider are 3150 twips.
    ziehen(rand(2), rand(2) + QPoint(20, 0));
    EXPECT_EQ(t->Grid1->spaltenbreite(2), 3150);
    // The other columns keep their widths and the right margin pays for the drag: the article
    // column grew by 3150 - 2844 = 306 twips, so 861 - 306 = 555 twips remain, which is 12.2 mm.
    EXPECT_EQ(reihe(1), (QStringList{"19mm", "13mm", "69mm", "19mm", "19mm", "19mm", "19mm", "12.2mm"}));

    const int courier = t->Combo1->findText(QStringLiteral("Courier New"));
    ASSERT_GE(courier, 0);
    t->Combo1->setFocus();
    // The font is chosen with arrow keys because setCurrentIndex would not emit activated, as a
    // user's choice does. The position of the font depends on the machine, so the loop walks
    // towards it in either direction.
    while (t->Combo1->currentIndex() != courier) {
        const int vorher = t->Combo1->currentIndex();
        QTest::keyClick(t->Combo1, t->Combo1->currentIndex() < courier ? Qt::Key_Down : Qt::Key_Up);
        // Stops the test if a key press no longer moves the selection; otherwise the loop would
        // not end.
        ASSERT_NE(t->Combo1->currentIndex(), vorher);
    }
    EXPECT_EQ(t->Grid1->font().family(), QStringLiteral("Courier New"));
    t->Text1->selectAll();
    tippen(t->Text1, QStringLiteral("12"));
    // Backspace takes nothing away in the size box, so a new size can only be typed over a
    // selection.
    taste(t->Text1, Qt::Key_Backspace);
    EXPECT_EQ(t->Text1->text(), QStringLiteral("12"));
    taste(t->Text1, Qt::Key_Return);
    // The picture in the grid is drawn at 0.8 of the real size: 12 points become 9.6. The table
    // below receives the 12.
    EXPECT_DOUBLE_EQ(t->Grid1->font().pointSizeF(), 9.6);

    // Answers are queued before the step that raises the question, since the menu call below runs
    // straight into it.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen Speichern"));
    ASSERT_TRUE(menü(t->Menüleiste, t->Datei, t->DateiAuftragserfassung));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt().back().knöpfe, platform::dialogs::Knöpfe::jaNeinAbbrechen);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("TabelleEditieren")));
    EXPECT_TRUE(sichtbar("Auftragserfassung"));
    // Percent of 190 mm from the twips on the grid: 862 / 45.36 / 190 * 100 = 10.0019.
    EXPECT_EQ(spalten(),
              (QStringList{"Anzahl|10.00|7.00|2.00|1.81|0|0", "Bezeichnung|17.00|36.55|1.00|1.81|0|0",
                           "Gewicht|53.55|10.00|1.00|1.81|0|0", "Volumen|63.55|10.00|2.00|1.81|0|0",
                           "gepackt|73.55|10.00|2.00|1.81|0|0", "zurück|83.55|10.00|2.00|1.81|0|0"}));
    EXPECT_EQ(zeilen(QString::fromUtf8(kSchrift)), QStringList{"Courier New|12|0"});
    EXPECT_EQ(zeilen(andere), andereVorher);

    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(reihe(0), (QStringList{"Rand", "Anzahl", "Bezeichnung", "Gewicht", "Volumen", "gepackt", "zurück", "Rand"}));
    EXPECT_EQ(reihe(1), (QStringList{"19mm", "13mm", "69mm", "19mm", "19mm", "19mm", "19mm", "12.2mm"}));
    EXPECT_EQ(t->ausrichtung(2), 1);
    EXPECT_EQ(t->Combo1->currentText(), QStringLiteral("Courier New"));
    EXPECT_EQ(t->Text1->text(), QStringLiteral("12"));
    EXPECT_FALSE(t->geändert());
}

// What the editor saves is what the loading list prints: the new heading, the
// wider article column pushing the others right, the new font size.
TEST_F(Spalteneditor, GespeicherteSpaltenDruckenDieLadeliste)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Grid column 5 is "gepackt". The renamed heading is looked for on the paper further down.
    zelleKlicken(5);
    t->Text2->selectAll();
    tippen(t->Text2, QStringLiteral("geladen"));
    ziehen(rand(2), rand(2) + QPoint(20, 0));
    ASSERT_EQ(t->Grid1->spaltenbreite(2), 3150);
    t->Text1->selectAll();
    tippen(t->Text1, QStringLiteral("10"));
    taste(t->Text1, Qt::Key_Return);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen Speichern"));
    ASSERT_TRUE(menü(t->Menüleiste, t->Datei, t->DateiAuftragserfassung));
    ASSERT_FALSE(ctl::istGeladen(QStringLiteral("TabelleEditieren")));

    einfügen("Artikelgruppen", {{"ArtikelgruppenID", 11}, {"Artikelgruppe", "Licht"}});
    einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 100}, {"ArtikelBezeichnung", "Scheinwerfer"},
                                      {"ArtikelgruppenID", 11}, {"Gewicht", 12.5}, {"Volumen", 0.04}});
    einfügen("Ladeliste", {{"DetaillID", 1}, {"AuftragID", 500}, {"HerkunftID", 1}, {"ArtikelID", 100}, {"Anzahl", 4},
                           {"vonDatum", QDateTime(QDate(2024, 3, 5), QTime(8, 0))},
                           {"bisDatum", QDateTime(QDate(2024, 3, 5), QTime(18, 0))},
                           {"abgesagt", false}, {"Ausgegeben", false}});
    // An application-wide value. The guard on the next line sets it back to an empty one, also
    // when an assertion leaves the test early, so that later tests do not find order 500.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [] { return Wert(500LL); });
    const auto zurück = qScopeGuard([] { platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [] { return Wert(); }); });
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    print::LadelisteDrucken({.AuftragNr = 500, .von = QDate(2024, 3, 5), .Tage = QStringLiteral("1"),
                             .VTitel = QStringLiteral("Gala"), .Saalname = QStringLiteral("Stadthalle"),
                             .Suchname = QStringLiteral("Berg")});
    ASSERT_TRUE(dialoge.prüfen());

    QStringList texte;
    // insert replaces an earlier entry with the same text, so a text printed more than once is
    // found at its last place. A text that was not printed yields a default Vorgang, and the
    // checks below then fail without a crash.
    QMap<QString, pp::Vorgang> zuText;
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text)) {
        texte << v.text;
        zuText.insert(v.text, v);
    }
    const qsizetype kopf = texte.indexOf(QStringLiteral("Anzahl"));
    ASSERT_GE(kopf, 0) << texte.join(QLatin1Char('|')).toStdString();
    // The nine texts from the first heading on: six headings in column order, the article group,
    // then the first two cells of the article's row. This fixes the printing order as well as the
    // wording.
    EXPECT_EQ(texte.mid(kopf, 9), (QStringList{"Anzahl", "Artikel", "Gewicht", "Volumen", "geladen", "zurück", "Licht", " 4",
                                               "Scheinwerfer"}));
    // Millimetres from the twips of the grid: 862 + 603 before the article
    // column, 3150 for it, 862 for the weight.
    const double artikel = (862 + 603) / 45.36;
    const double gewicht = artikel + 3150 / 45.36;
    // Left-aligned text starts 1 mm inside its column: 1465 / 45.36 = 32.30, so x1 is 33.30 mm.
    EXPECT_NEAR(zuText.value(QStringLiteral("Scheinwerfer")).x1, artikel + 1, 0.01);
    // The weight is 4 pieces of 12.5. It is right-aligned and ends 1 mm before the right border of
    // its column: 101.74 + 19.00 - 1 = 119.74 mm.
    EXPECT_NEAR(zuText.value(QStringLiteral("50.000")).x2, gewicht + 862 / 45.36 - 1, 0.01);
    EXPECT_EQ(zuText.value(QStringLiteral("geladen")).schrift.größe, 10.0);
    EXPECT_EQ(zuText.value(QStringLiteral("Scheinwerfer")).schrift.name, QStringLiteral("Arial"));
}

// Cancel keeps the editor open with its changes, and the close box asks too;
// Backspace in the size box deletes nothing but counts as a change.
TEST_F(Spalteneditor, AbbrechenUndSchliessfeld)
{
    const QStringList vorher = spalten();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    taste(t->Text1, Qt::Key_Backspace);
    EXPECT_EQ(t->Text1->text(), QStringLiteral("8"));
    EXPECT_TRUE(t->geändert());

    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Änderungen Speichern"));
    ASSERT_TRUE(menü(t->Menüleiste, t->Datei, t->DateiSchaltzentrale));
    EXPECT_TRUE(sichtbar("TabelleEditieren"));
    EXPECT_FALSE(sichtbar("Schaltzentrale"));

    // The same editor is used on after the cancelled exit, which shows that Cancel left it working
    // and its changes pending.
    zelleKlicken(1);
    t->Text2->selectAll();
    tippen(t->Text2, QStringLiteral("Menge"));
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Änderungen Speichern"));
    t->close();
    warten();
    EXPECT_TRUE(sichtbar("TabelleEditieren"));
    EXPECT_EQ(t->Grid1->text(0, 1), QStringLiteral("Menge"));

    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Änderungen Speichern"));
    t->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("TabelleEditieren")));
    // The close box leads to the main menu, not to the order window that the other tests reach
    // through the menu.
    EXPECT_TRUE(sichtbar("Schaltzentrale"));
    EXPECT_FALSE(sichtbar("Auftragserfassung"));
    EXPECT_EQ(spalten(), vorher);
}

// A save that is refused or fails writes nothing, and the editor stays.
TEST_F(Spalteneditor, SpeichernOhneWirkung)
{
    struct Fall {
        const char* name;
        // Level of the right "AusdruckLadeliste". Level 1 stops the save at the permission check;
        // level 3 passes it, so the second case gets as far as the database, which rejects 101
        // characters for Name.
        int stufe;
        QString überschrift;
        QString meldung;
    };
    const Fall fälle[] = {
        {"ohne Recht", 1, QStringLiteral("Menge"), QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang")},
        {"zu lange Überschrift", 3, QString(101, QLatin1Char('x')),
         QStringLiteral("Das Feld 'Name' ist zu klein für die Daten, die Sie hinzufügen wollten.\n 3163")},
    };
    const QStringList vorher = spalten();
    const QStringList schrift = zeilen(QString::fromUtf8(kSchrift));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Removes the level of the previous round, so that just the one of this case applies.
        db().ausführen(QStringLiteral("DELETE FROM Berechtigungen"));
        rechte({{QStringLiteral("AusdruckLadeliste"), f.stufe}});
        ASSERT_NO_FATAL_FAILURE(öffnen());
        zelleKlicken(1);
        t->Text2->selectAll();
        tippen(t->Text2, f.überschrift);
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen Speichern"));
        dialoge->meldungBeantworten(Knopf::ok, f.meldung);
        ASSERT_TRUE(menü(t->Menüleiste, t->Datei, t->DateiAuftragserfassung));
        EXPECT_TRUE(sichtbar("TabelleEditieren"));
        EXPECT_FALSE(sichtbar("Auftragserfassung"));
        // Columns and font are both compared, because a save that broke off halfway could have
        // changed one of the two tables.
        EXPECT_EQ(spalten(), vorher);
        EXPECT_EQ(zeilen(QString::fromUtf8(kSchrift)), schrift);
        // The failed save leaves the changes pending, so closing asks again. No throws them away,
        // and the next round opens an editor that reads the stored set.
        dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Änderungen Speichern"));
        t->close();
        warten();
    }
}

// Another workstation changes the stored set while the editor is open: a
// save writes only over the set the editor read; otherwise it is refused and
// the editor shows the set as stored now.
struct Spaltenfall {
    const char* name;
    const char* schritt;  // the other workstation, right before the save
    bool abgelehnt;
    // In the form spalten() returns: name, left, width, alignment, row height, FeldID, gesperrt.
    QStringList spalten;  // the loading list's column rows afterwards
    const char* schrift;  // its font row afterwards
};

class SpaltenDazwischen : public Spalteneditor, public ::testing::WithParamInterface<Spaltenfall> {};

TEST_P(SpaltenDazwischen, SchreibtNurUeberDenGelesenenStand)
{
    const Spaltenfall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    zelleKlicken(1);
    t->Text2->selectAll();
    tippen(t->Text2, QStringLiteral("Menge"));
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // The step is held back until the save is under way, so it falls between the editor's reading
    // and its writing. Run any earlier than öffnen(), it would simply be part of the set the
    // editor reads.
    testumgebung::Dazwischen dazwischen(platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(f.schritt)); });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen Speichern"));
    if (f.abgelehnt)
        dialoge->meldungBeantworten(Knopf::ok,
                                    QStringLiteral("Die Spalten wurden inzwischen an einem anderen Arbeitsplatz geändert!"));
    ASSERT_TRUE(menü(t->Menüleiste, t->Datei, t->DateiAuftragserfassung));
    // Without this check a case whose step never ran could pass as an ordinary save.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(spalten(), f.spalten);
    EXPECT_EQ(zeilen(QString::fromUtf8(kSchrift)), QStringList{QString::fromUtf8(f.schrift)});
    if (!f.abgelehnt) {
        EXPECT_TRUE(sichtbar("Auftragserfassung"));
        return;
    }
    // The editor stays and shows what is stored, with nothing to save.
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    ASSERT_TRUE(sichtbar("TabelleEditieren"));
    EXPECT_FALSE(sichtbar("Auftragserfassung"));
    // The typed "Menge" is gone: the reload replaces it with the stored heading, and a further
    // exit would have nothing to ask about.
    EXPECT_FALSE(t->geändert());
    QStringList köpfe{QStringLiteral("Rand")};
    for (const QString& z : f.spalten) köpfe << z.section(QLatin1Char('|'), 0, 0);
    köpfe << QStringLiteral("Rand");
    EXPECT_EQ(reihe(0), köpfe);
    // The second field of the font row, so "Arial|10|0" gives "10": the size box also shows the
    // other workstation's value.
    EXPECT_EQ(t->Text1->text(), QString::fromUtf8(f.schrift).section(QLatin1Char('|'), 1, 1));
}

// The first case changes another list and must not block the save. The others change one column
// row, remove one or touch the font row alone, and each is refused although the user edited a
// different column: the set counts as a whole. Refused cases keep "Anzahl", the accepted one has
// "Menge".
const Spaltenfall kSpaltenfälle[] = {
    {"andere Liste geaendert", "UPDATE Tabellendruck SET Name = 'Preis' WHERE DruNr = 5", false,
     {"Menge|10.00|7.00|2.00|1.81|0|0", "Artikel|17.00|33.00|0.00|1.81|0|0", "Gewicht|50.00|10.00|1.00|1.81|0|0",
      "Volumen|60.00|10.00|2.00|1.81|0|0", "gepackt|70.00|10.00|2.00|1.81|0|0", "zurück|80.00|10.00|2.00|1.81|0|0"},
     "Arial|8|0"},
    {"Spalte umbenannt", "UPDATE Tabellendruck SET Name = 'Masse' WHERE DruNr = 4 AND Name = 'Gewicht'", true,
     {"Anzahl|10.00|7.00|2.00|1.81|0|0", "Artikel|17.00|33.00|0.00|1.81|0|0", "Masse|50.00|10.00|1.00|1.81|0|0",
      "Volumen|60.00|10.00|2.00|1.81|0|0", "gepackt|70.00|10.00|2.00|1.81|0|0", "zurück|80.00|10.00|2.00|1.81|0|0"},
     "Arial|8|0"},
    {"Spalte entfernt", "DELETE FROM Tabellendruck WHERE DruNr = 4 AND Name = 'zurück'", true,
     {"Anzahl|10.00|7.00|2.00|1.81|0|0", "Artikel|17.00|33.00|0.00|1.81|0|0", "Gewicht|50.00|10.00|1.00|1.81|0|0",
      "Volumen|60.00|10.00|2.00|1.81|0|0", "gepackt|70.00|10.00|2.00|1.81|0|0"},
     "Arial|8|0"},
    {"Schrift geaendert", "UPDATE Tabellenformat SET Fontsize = 10 WHERE DruNr = 4", true,
     {"Anzahl|10.00|7.00|2.00|1.81|0|0", "Artikel|17.00|33.00|0.00|1.81|0|0", "Gewicht|50.00|10.00|1.00|1.81|0|0",
      "Volumen|60.00|10.00|2.00|1.81|0|0", "gepackt|70.00|10.00|2.00|1.81|0|0", "zurück|80.00|10.00|2.00|1.81|0|0"},
     "Arial|10|0"},
};

INSTANTIATE_TEST_SUITE_P(Spoiler, SpaltenDazwischen, ::testing::ValuesIn(kSpaltenfälle), testumgebung::NachName{});

} // namespace
} // namespace druckeinstelltest
