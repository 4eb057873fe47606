// Customs data and foreign texts of a rental article, its languages, and the
// label check by scan and click.
#include "stock/fenster/umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"
#include "platform/sound/warnton.h"
#include "stock/bestand/zolldaten.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;
using platform::dialogs::Symbol;

// Fixture for the customs data window. SetUp only fills the database with one group and one
// article; a test inserts its languages and items first and then calls zollÖffnen. Until that call
// z is null, and zmenü, gitter and scannen use it without a check, so they must come after it.
class Weitere : public MitBestandsfenster {
protected:
    // Found by zollÖffnen among the open windows; the fixture never deletes it.
    stock::Zolldaten* z = nullptr;
    // Database ids of the group and the article shown, set anew by SetUp for each test.
    long licht = 0, zoom = 0;

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
        zoom = artikel(licht, QStringLiteral("Zoom"));
    }

    // Returns the new row's id, which the tests hand to wählen or compare with ctl::idAus. With
    // gelöscht set the row stands for a deleted language.
    long sprache(const QString& name, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Fremdsprachen"),
                                          {{QStringLiteral("Sprache"), name}, {QStringLiteral("gelöscht"), gelöscht}}));
    }

    // Goes the user's way: show the article in the stock window, then choose the menu entry. The
    // ASSERT macros return from the function they stand in, which is why this helper has to stay
    // void.
    void zollÖffnen()
    {
        öffnen();
        artikelZeigen(licht, zoom);
        ASSERT_TRUE(menü(f->Artikel, f->MNUWeitereArtikeldaten));
        // dynamic_cast gives null for a null pointer as well as for a window of another class, so
        // the one check that follows covers both.
        z = dynamic_cast<stock::Zolldaten*>(ctl::fenster(QStringLiteral("Zolldaten")));
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(z->isVisible());
        // Qt sends key input by the active window, and opening this window leaves two of them. The
        // last test makes the stock window active again before it works there.
        QApplication::setActiveWindow(z);
        warten();
    }

    // Chooses an entry with real mouse clicks on the menu bar and the opened menu, so a disabled
    // entry is reported as false and not triggered behind the user's back, as a direct call of the
    // action could do.
    bool zmenü(QMenu* m, QAction* eintrag)
    {
        QMenuBar* leiste = z->Menüleiste;
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(m->menuAction()).center());
        warten();
        // Looked at only after the click on the menu's title, so a state set while the menu opens
        // is already seen. On failure the menu is hidden, because an open popup would take the
        // next mouse and key events.
        if (!m->isVisible() || !eintrag->isEnabled()) {
            m->hide();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(eintrag).center());
        warten();
        return true;
    }

    // Selecting first makes the typed text replace what the box holds. That matters where a box is
    // already filled, as Text1[5] is with the proposed "Zoom".
    void neu(QLineEdit* feld, const QString& text)
    {
        feld->selectAll();
        tippen(feld, text);
    }

    // Gives one text per item, code and mark joined by a bar: " A17|" is unmarked, " A17|OK" is
    // marked. Items start at grid row 2, so entry i of the result is grid row i + 2.
    QStringList gitter() const
    {
        QStringList r;
        for (int i = 2; i < z->Grid1->zeilen(); ++i) r << z->Grid1->text(i, 0) + QLatin1Char('|') + z->Grid1->text(i, 1);
        return r;
    }

    // Acts like a barcode reader that types the code into the box and ends with Return.
    void scannen(const QString& code)
    {
        tippen(z->Text1[8], code);
        eingabe(z->Text1[8]);
    }
};

// Saves English first, then French, and counts the rows after each save: the customs row belongs
// to the article, the text rows to article and language together.
TEST_F(Weitere, ZolldatenUndZweiSprachenMitEinemOkGespeichert)
{
    const long en = sprache(QStringLiteral("Englisch"));
    const long fr = sprache(QStringLiteral("Französisch"));
    zollÖffnen();
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Weitere Artikeldaten"));
    EXPECT_EQ(z->Label2->text(), QStringLiteral("Zoom"));
    EXPECT_EQ(z->Label3->text(), QString::number(zoom));
    // English is selected from the start. The first entry below relies on it, as it saves without
    // choosing a language.
    EXPECT_EQ(ctl::idAus(z->Combo1->currentText()), en);
    EXPECT_FALSE(z->Text1[0]->isEnabled());

    ASSERT_TRUE(zmenü(z->Daten, z->DatenEingeben));
    // No translation yet: the German short name is proposed.
    EXPECT_EQ(z->Text1[5]->text(), QStringLiteral("Zoom"));
    tippen(z->Text1[0], QStringLiteral("Deutschland"));
    neu(z->Text1[3], QStringLiteral("4006381333931"));
    neu(z->Text1[5], QStringLiteral("Zoom spot"));
    // The quotes check that such a text survives the SQL; put unescaped between quotes it would
    // end the string early. It is read back further down.
    neu(z->Text1[6], QStringLiteral("Spot 'O'"));
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen speichern?"));
    klick(z->Command3);
    EXPECT_FALSE(z->Text1[0]->isEnabled());
    EXPECT_EQ(z->Text1[0]->text(), QStringLiteral("Deutschland"));
    // Nothing was typed here, and the box left empty comes back as one space.
    EXPECT_EQ(z->Text1[1]->text(), QStringLiteral(" "));
    EXPECT_EQ(wert(QStringLiteral("SELECT EAN FROM WeitereArtikeldaten WHERE ArtikelID = ?"), {zoom}).alsText(),
              QStringLiteral("4006381333931"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM WeitereArtikeldaten")), 1);

    // The second language: customs data stay one row, the texts get their own.
    ASSERT_TRUE(wählen(z->Combo1, fr));
    // The German name is proposed only when an entry begins; merely showing a language without
    // texts leaves the box empty.
    EXPECT_EQ(z->Text1[5]->text(), QString());
    EXPECT_EQ(z->Text1[0]->text(), QStringLiteral("Deutschland"));
    ASSERT_TRUE(zmenü(z->Daten, z->DatenEingeben));
    neu(z->Text1[5], QStringLiteral("Projecteur"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen speichern?"));
    klick(z->Command3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM WeitereArtikeldaten")), 1);
    // Two rows prove that the French save added its own and did not overwrite the English one.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelFremdsprachen WHERE ArtikelID = ? AND HerkunftID = 1"),
                     {zoom}),
              2);

    // Read back in each language; with a translation stored, Eingeben keeps it.
    ASSERT_TRUE(wählen(z->Combo1, en));
    EXPECT_EQ(z->Text1[5]->text(), QStringLiteral("Zoom spot"));
    EXPECT_EQ(z->Text1[6]->text(), QStringLiteral("Spot 'O'"));
    EXPECT_EQ(z->Text1[7]->text(), QStringLiteral(" "));
    ASSERT_TRUE(zmenü(z->Daten, z->DatenEingeben));
    EXPECT_EQ(z->Text1[5]->text(), QStringLiteral("Zoom spot"));
    // No answer is queued here: Escape is expected to end the entry without the question about
    // saving.
    escape(z->Text1[0]);
    EXPECT_FALSE(z->Text1[0]->isEnabled());
    ASSERT_TRUE(wählen(z->Combo1, fr));
    EXPECT_EQ(z->Text1[5]->text(), QStringLiteral("Projecteur"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The customs tariff and the English name are corrected while another
// workstation stores the EAN code and the English invoice text: "OK" stores
// what was typed here and keeps what was stored there.
TEST_F(Weitere, EingebenSchreibtNurDieGetipptenFelder)
{
    const long en = sprache(QStringLiteral("Englisch"));
    // Each column that is checked later starts with a value of its own, so the final reading tells
    // who wrote last: "8470" must give way to this window, "111" and "2 kg" to the other
    // workstation.
    einfügen(QStringLiteral("WeitereArtikeldaten"), {{QStringLiteral("ArtikelID"), zoom},
                                                     {QStringLiteral("Ursprungsland"), QStringLiteral("Deutschland")},
                                                     {QStringLiteral("HF"), QStringLiteral("8470")},
                                                     {QStringLiteral("NCM"), QStringLiteral(" ")},
                                                     {QStringLiteral("EAN"), QStringLiteral("111")},
                                                     {QStringLiteral("BruttoGewicht"), QStringLiteral("2 kg")}});
    einfügen(QStringLiteral("ArtikelFremdsprachen"), {{QStringLiteral("ArtikelID"), zoom},
                                                      {QStringLiteral("SprachID"), en},
                                                      {QStringLiteral("HerkunftID"), 1},
                                                      {QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Zoom")},
                                                      {QStringLiteral("Rechnungstext"), QStringLiteral("Spot")},
                                                      {QStringLiteral("Beschreibung"), QStringLiteral(" ")}});
    zollÖffnen();
    // Stored since the article was shown: the entry begins with it.
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE WeitereArtikeldaten SET BruttoGewicht = '3 kg' WHERE ArtikelID = ?"), {zoom});
    });
    ASSERT_TRUE(zmenü(z->Daten, z->DatenEingeben));
    EXPECT_EQ(z->Text1[4]->text(), QStringLiteral("3 kg"));
    EXPECT_EQ(z->Text1[5]->text(), QStringLiteral("Zoom"));
    // Only these two boxes are typed in. Text1[3] and Text1[6] still hold the old "111" and
    // "Spot", so a save that wrote all boxes would put them back over the newer values.
    neu(z->Text1[1], QStringLiteral("8471"));
    neu(z->Text1[5], QStringLiteral("Zoom spot"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The step is only registered here. It runs during the click on Command3, when this window has
    // long read its old values.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE WeitereArtikeldaten SET EAN = '4006381333931' WHERE ArtikelID = ?"), {zoom});
        db().ausführen(QStringLiteral("UPDATE ArtikelFremdsprachen SET Rechnungstext = 'Zoom spot light' WHERE ArtikelID = ?"),
                       {zoom});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen speichern?"));
    klick(z->Command3);
    // Without this check a step that never ran could not be told from a save that lost its values.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // The column name is put into the text because a placeholder can stand only for a value.
    const auto zoll = [&](const char* spalte) {
        return wert(QStringLiteral("SELECT [%1] FROM WeitereArtikeldaten WHERE ArtikelID = ?").arg(QString::fromUtf8(spalte)), {zoom})
            .alsText();
    };
    const auto text = [&](const char* spalte) {
        return wert(QStringLiteral("SELECT [%1] FROM ArtikelFremdsprachen WHERE ArtikelID = ?").arg(QString::fromUtf8(spalte)), {zoom})
            .alsText();
    };
    // "8471" was typed here, the EAN code came from the other workstation, and both must stand in
    // the same row afterwards. The two counts below rule out a second row as the way to get there.
    EXPECT_EQ(zoll("HF"), QStringLiteral("8471"));
    EXPECT_EQ(zoll("EAN"), QStringLiteral("4006381333931"));
    EXPECT_EQ(zoll("BruttoGewicht"), QStringLiteral("3 kg"));
    EXPECT_EQ(text("ArtikelBezeichnung"), QStringLiteral("Zoom spot"));
    EXPECT_EQ(text("Rechnungstext"), QStringLiteral("Zoom spot light"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM WeitereArtikeldaten")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM ArtikelFremdsprachen")), 1);
    // The window shows what is stored now.
    EXPECT_FALSE(z->Text1[0]->isEnabled());
    EXPECT_EQ(z->Text1[3]->text(), QStringLiteral("4006381333931"));
    EXPECT_EQ(z->Text1[6]->text(), QStringLiteral("Zoom spot light"));
}

// A name is taken if a language that is not deleted has it, whatever the case of its letters. A
// deleted language does not block its name.
TEST_F(Weitere, NeueSpracheNurMitFreiemNamen)
{
    sprache(QStringLiteral("Englisch"));
    sprache(QStringLiteral("Spanisch"), true);
    zollÖffnen();
    ASSERT_TRUE(zmenü(z->Sprache, z->SpracheNeu));
    EXPECT_TRUE(z->Frame4->isVisible());
    EXPECT_EQ(z->Frame4->title(), QStringLiteral("Neue Fremdsprache"));
    EXPECT_FALSE(z->Command5->isEnabled());
    // Differs from the stored "Englisch" only in case and is refused; the frame stays open for
    // another try.
    tippen(z->Text2, QStringLiteral("ENGLISCH"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Sprache existiert schon!"));
    eingabe(z->Text2);
    EXPECT_TRUE(z->Frame4->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Fremdsprachen")), 2);
    // The blanks around the name are cut off before it is stored, as the query for 'Spanisch'
    // shows.
    neu(z->Text2, QStringLiteral(" Spanisch "));
    eingabe(z->Text2);
    EXPECT_FALSE(z->Frame4->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Fremdsprachen WHERE Sprache = 'Spanisch' AND gelöscht = False "
                                    "AND LetzteÄnderungPersonalID = ?"),
                     {benutzer}),
              1);
    // Englisch and the new Spanisch; the deleted one is not offered, and the selection stays where
    // it was.
    ASSERT_EQ(z->Combo1->count(), 2);
    EXPECT_EQ(ctl::kurztextAus(z->Combo1->currentText()), QStringLiteral("Englisch"));
    // A storage-place name stores nothing.
    ASSERT_TRUE(zmenü(z->Lagerorte, z->LagerorteNeu));
    tippen(z->Text2, QStringLiteral("Halle"));
    eingabe(z->Text2);
    EXPECT_FALSE(z->Frame4->isVisible());
    // Two rows at the start plus the new Spanisch. The deleted row was left as it is and not taken
    // up again.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Fremdsprachen")), 3);
    EXPECT_TRUE(dialoge.prüfen());
    // In the whole test only the name already in use may have brought up a message.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
}

// Follows the mark of one item through scan, repeated scan and click, and checks each time that no
// other item gets it.
TEST_F(Weitere, EtikettenPerScanUndKlickJeEinzelteil)
{
    sprache(QStringLiteral("Englisch"));
    const long a = einzelteil(zoom);                                           // " a"
    // The stored codes begin with a blank, while a scan delivers "A17" without it.
    const long b = einzelteil(zoom, {{QStringLiteral("Zusatzcode"), QStringLiteral(" A17")}});
    const long c = einzelteil(zoom, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 0")}});
    einzelteil(zoom, {{QStringLiteral("gelöscht"), true}, {QStringLiteral("Zusatzcode"), QStringLiteral(" X9")}});
    // Another article's item with the same numeric value as " A17" reads (0).
    const long fremd = einzelteil(artikel(licht, QStringLiteral("Anders")), {{QStringLiteral("Zusatzcode"), QStringLiteral(" 0")}});
    // The counter outlives a single test, so it is set to zero before the counts below mean
    // anything.
    platform::sound::warntonZählerZurücksetzen();
    zollÖffnen();
    const QString na = QStringLiteral(" ") + QString::number(a);
    // The written-off " X9" is missing from the list, and the item without a code of its own
    // appears under its number.
    EXPECT_EQ(gitter(), (QStringList{QStringLiteral(" A17|"), QStringLiteral(" 0|"), na + QStringLiteral("|")}));

    scannen(QStringLiteral("A17"));
    EXPECT_EQ(z->Text1[8]->text(), QString());
    EXPECT_EQ(gitter()[0], QStringLiteral(" A17|OK"));
    // Only this item may be marked. If codes were compared as numbers, " A17" would read as 0 and
    // the two " 0" items would be hit as well.
    EXPECT_TRUE(wert(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {b}).alsBool());
    EXPECT_FALSE(wert(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {c}).alsBool());
    EXPECT_FALSE(wert(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {fremd}).alsBool());
    EXPECT_EQ(platform::sound::warntonZähler(), 0);

    // The second scan warns and asks; No keeps the mark, Yes takes it back.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Barcode wurde bereits vergeben!\nRückgägig machen?"));
    scannen(QStringLiteral("A17"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(gitter()[0], QStringLiteral(" A17|OK"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Barcode wurde bereits vergeben!\nRückgägig machen?"));
    scannen(QStringLiteral("A17"));
    // The tone comes with every repeated scan, whichever answer is given: one for No, a second for
    // Yes.
    EXPECT_EQ(platform::sound::warntonZähler(), 2);
    EXPECT_EQ(gitter()[0], QStringLiteral(" A17|"));

    // A click marks its row's item only.
    auto* g = z->Grid1;
    // Row 4 is the third item, below the two rows that gitter skips. The click goes to the
    // viewport, because that is the widget of an item view that receives the mouse.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(4, 0)).center());
    warten();
    EXPECT_EQ(gitter()[2], na + QStringLiteral("|OK"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {a}).alsBool());
    // The mark of " A17" was taken back above, so the clicked item is the only one left.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Barcodevergeben = True")), 1);

    // Unknown or written-off codes, and case counts.
    for (const char* code : {"X9", "a17", "12AB"}) {
        // "X9" belongs to a written-off item, "a17" differs from a stored code only in case, and
        // "12AB" exists nowhere. All three get the same message, and the box is emptied for the
        // next scan.
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Barcode ist nicht für diesen Artikel vorhanden!"));
        scannen(QString::fromUtf8(code));
        EXPECT_EQ(z->Text1[8]->text(), QString());
    }
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The label mark of a scanned row while another workstation changes its
// item: the mark is written only into the item the row shows, still in the
// stock, of this article and with the mark shown; else nothing is written,
// a message tells why and the list shows the stored state.
struct Etikettfall {
    std::string name;
    // Statements are separated by semicolons, and the word ANDERER is replaced by the id of the
    // second article, which is known only at run time.
    const char* schritt;  // every ? is the item's number
    QString meldung;
    // Empty means that the list has no rows left.
    QString zeile;        // the list's first row afterwards
};

// Every Etikettfall runs as a test of its own, with SetUp repeated for it.
class EtikettDazwischen : public Weitere, public ::testing::WithParamInterface<Etikettfall> {};

TEST_P(EtikettDazwischen, NurDasGezeigteGerät)
{
    const Etikettfall& fall = GetParam();
    sprache(QStringLiteral("Englisch"));
    const long b = einzelteil(zoom, {{QStringLiteral("Zusatzcode"), QStringLiteral(" A17")}});
    const long anderer = artikel(licht, QStringLiteral("Anders"));
    zollÖffnen();
    ASSERT_EQ(gitter(), (QStringList{QStringLiteral(" A17|")}));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            sql.replace(QStringLiteral("ANDERER"), QString::number(anderer));
            // Binds the item's number as often as the statement has question marks; a wrong number
            // of values would not fit the placeholders.
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(b)));
        }
    });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    scannen(QStringLiteral("A17"));
    EXPECT_TRUE(dazwischen.ausgelöst());
    // The expected mark follows from the row's text: " A17|OK" means true, while " A17|" or an
    // empty text means false.
    EXPECT_EQ(wert(QStringLiteral("SELECT Barcodevergeben FROM Einzelteile WHERE InventarNr = ?"), {b}).alsBool(),
              fall.zeile.endsWith(QStringLiteral("OK")));
    EXPECT_EQ(gitter(), fall.zeile.isEmpty() ? QStringList{} : QStringList{fall.zeile});
    EXPECT_TRUE(dialoge.prüfen());
}

// The second case clears gelöscht again, so looking at that flag alone would accept the item; only
// its article shows that it is no longer the one in the list. In the third case the mark comes
// from the other workstation, which is why the row ends in "OK" although the scan was refused.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, EtikettDazwischen,
    ::testing::Values(
        Etikettfall{"Geloescht", "UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?",
                    QStringLiteral("Das Gerät ist nicht mehr vorhanden."), QString()},
        Etikettfall{"Geloescht und einem anderen Artikel neu vergeben",
                    "UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?;"
                    "UPDATE Einzelteile SET gelöscht = False, ArtikelbezeichnungID = ANDERER WHERE InventarNr = ?",
                    QStringLiteral("Das Gerät ist nicht mehr vorhanden."), QString()},
        Etikettfall{"Inzwischen markiert", "UPDATE Einzelteile SET Barcodevergeben = True WHERE InventarNr = ?",
                    QStringLiteral("Das Etikett wurde inzwischen an einem anderen Arbeitsplatz geändert."),
                    QStringLiteral(" A17|OK")}),
    testumgebung::NachName{});

TEST_F(Weitere, FolgtDemBestandsfensterUndGibtBeimSchliessenDieBreiteZurueck)
{
    const long zwei = artikel(licht, QStringLiteral("Zweiter"));
    einzelteil(zwei);
    zollÖffnen();
    // The stock window has to become clearly narrower while this one is open; otherwise the width
    // checked after closing would prove nothing.
    EXPECT_LT(ctl::fenstergeometrie(f).width(), 12288 - 100);
    // This test stores no language, so showing the second article brings up this message.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Fremdsprache gewählt"));
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(wählen(f->Combo2, zwei));
    EXPECT_EQ(z->Label3->text(), QString::number(zwei));
    // Two rows at the top and the second article's single item.
    EXPECT_EQ(z->Grid1->zeilen(), 3);
    z->close();
    warten();
    // The full width has to come back when the window closes, give or take 15.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace bestandtest
