// The article table's editors in the designer, on a new database with an
// order and a printer 200 mm wide: the fonts and back colours of the table's
// parts, the text before the component lines, and a column's heading, width,
// alignment and article text changed in place in the column grid.
#include "entwurfsfenster_umgebung.h"

#include "platform/dialogs/skript.h"

#include <QComboBox>
#include <QFile>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;

class Tabellenteile : public Entwerfen {
protected:
    pp::AufzeichnungsZiel drucker200{QSizeF(200, 287)};

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entwerfen::SetUp());
        druckerersatz.reset();
        druckerersatz.emplace(drucker200);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        core::zustand().Währungszeichen = u8("€");
    }
    void tabelleZeigen(int druckNr, int entwurf)
    {
        ASSERT_NO_FATAL_FAILURE(öffnen(druckNr, entwurf));
        ASSERT_TRUE(menü(d->hinzufügen(200)));
        ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    }
    long long element() const { return d->Label8->text().toLongLong(); }
    static QStringList reihen(const QString& sql)
    {
        QStringList z = testumgebung::zeilen(db(), {sql});
        for (QString& r : z)
            r = r.mid(sql.size() + 1);
        return z;
    }
    // Font and fill of the element's parts, "TypID|Font|Fontsize|Backcolor".
    QStringList teile() const
    {
        return reihen(QStringLiteral("SELECT TypID, Font, Fontsize, Backcolor FROM Druckunterelemente WHERE "
                                     "ElementID = %1 ORDER BY TypID")
                          .arg(element()));
    }
    void klicken(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        warten();
    }
    // A click on a cell of the column grid.
    void zelleKlicken(int zeile, int spalte)
    {
        ctl::Gitter* g = d->Spaltentabelle;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, spalte)).center());
        warten();
    }
    QList<pp::Vorgang> zuletzt(pp::Vorgangsart art) const
    {
        QList<pp::Vorgang> z;
        for (const pp::Vorgang& v : seite.vorgänge()) {
            if (v.art == pp::Vorgangsart::Löschen)
                z.clear();
            else if (v.art == art)
                z << v;
        }
        return z;
    }
    QStringList vorschautexte() const
    {
        QStringList z;
        for (const pp::Vorgang& v : zuletzt(pp::Vorgangsart::Text))
            z << v.text;
        return z;
    }
    int füllungen(long farbe) const
    {
        int n = 0;
        for (const pp::Vorgang& v : zuletzt(pp::Vorgangsart::GefülltesRechteck))
            n += v.farbe == farbe;
        return n;
    }
    static Wert spalte(long long id, const char* feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM Tabellendruck WHERE ID = ?").arg(u8(feld)), {id});
    }
    long long zeilenID(int zeile) const { return d->Spaltentabelle->text(zeile, 4).trimmed().toLongLong(); }
    // An article of a group with its three texts.
    static void artikelAnlegen()
    {
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 70}, {"Artikelgruppe", "Ton"}});
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 700}, {"ArtikelBezeichnung", "Lautsprecher"},
                                          {"Beschreibung", "Zweiwege-Box"}, {"Rechnungstext", "Aktivbox 500 W"},
                                          {"ArtikelgruppenID", 70}, {"gelöscht", false}});
    }
};

// The invoice: each font label and colour button reaches its own part; a
// body colour fills the body cells of the preview, black fills none; a
// cancelled dialog shows the box and changes nothing. The purchase order has
// two parts, heading and body.
TEST_F(Tabellenteile, SchriftenUndFarbenDerTeile)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    ASSERT_EQ(teile(), (QStringList{QStringLiteral("0|Arial|9|0"), QStringLiteral("1|Arial|9|0"),
                                    QStringLiteral("2|Arial|9|0"), QStringLiteral("3|Arial|9|0"),
                                    QStringLiteral("4|Arial|9|0")}));
    EXPECT_TRUE(d->Frame4->isVisible());
    EXPECT_EQ(d->Label14->text(), QStringLiteral("Bestehend aus:"));
    const long long folge = [&] {
        return wert(QStringLiteral("SELECT ElementID FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 200 AND "
                                   "Seite1 = False AND gelöscht = False"))
            .alsGanzzahl();
    }();
    const QString folgeteile = QStringLiteral("SELECT TypID, Font, Fontsize, Backcolor FROM Druckunterelemente WHERE "
                                              "ElementID = %1 ORDER BY TypID")
                                   .arg(folge);
    const QStringList folgeVorher = reihen(folgeteile);

    struct Fall {
        QWidget* schrift;
        QWidget* farbe;
        int teil;
    };
    const Fall fälle[] = {{d->Label13, d->Backcolor[0], 0}, {d->Label15, d->Backcolor[1], 3},
                          {d->Label16, d->Backcolor[2], 1}, {d->Label18, d->Backcolor[3], 2},
                          {d->Label17, d->Backcolor[4], 4}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.teil);
        const QStringList vorher = teile();
        dialoge->schriftBeantworten(dlg::Schrift{QStringLiteral("Courier New"), 10.5 + f.teil, true, false, false, 128});
        klicken(f.schrift);
        ASSERT_FALSE(dialoge->angezeigt().empty());
        EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("Arial 9 Farbe 0"));
        dialoge->farbeBeantworten(1000 + f.teil);
        klicken(f.farbe);
        // The colour dialog starts on the colour the font dialog returned.
        EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("128"));
        QStringList erwartet = vorher;
        // Whole points, halves to the even one.
        erwartet[f.teil] = QStringLiteral("%1|Courier New|%2|%3")
                                                  .arg(f.teil)
                                                  .arg(int(std::nearbyint(10.5 + f.teil)))
                                                  .arg(1000 + f.teil);
        EXPECT_EQ(teile(), erwartet);
        EXPECT_EQ(qobject_cast<QLabel*>(f.schrift)->text(), QStringLiteral("Courier New"));
    }
    EXPECT_EQ(teile().value(4), QStringLiteral("4|Courier New|14|1004"));
    EXPECT_EQ(teile().value(0), QStringLiteral("0|Courier New|10|1000"));
    EXPECT_EQ(reihen(folgeteile), folgeVorher);

    // Red body cells in the preview; black: none.
    dialoge->farbeBeantworten(255);
    klicken(d->Backcolor[4]);
    EXPECT_EQ(teile().value(4), QStringLiteral("4|Courier New|14|255"));
    EXPECT_GT(füllungen(255), 0);
    dialoge->farbeBeantworten(0);
    klicken(d->Backcolor[4]);
    EXPECT_EQ(teile().value(4), QStringLiteral("4|Courier New|14|0"));
    EXPECT_EQ(füllungen(255), 0);
    EXPECT_EQ(füllungen(0), 0);

    // Cancelled: the box without title, nothing stored, nothing drawn.
    const QStringList vorher = teile();
    const auto zeichnungen = seite.vorgänge().size();
    for (QWidget* w : {static_cast<QWidget*>(d->Label17), static_cast<QWidget*>(d->Backcolor[4])}) {
        if (w == d->Label17)
            dialoge->schriftBeantworten(std::nullopt);
        else
            dialoge->farbeBeantworten(std::nullopt);
        dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Die Auswahl wurde abgebrochen."));
        klicken(w);
        EXPECT_EQ(dialoge->angezeigt().back().titel, dlg::angezeigterTitel(QString()));
    }
    EXPECT_EQ(teile(), vorher);
    EXPECT_EQ(seite.vorgänge().size(), zeichnungen);

    // The purchase order: heading (part 0) and body (part 1).
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(15, 6));
    EXPECT_EQ(teile(), (QStringList{QStringLiteral("0|Arial|9|0"), QStringLiteral("1|Arial|9|0")}));
    for (QWidget* w : {static_cast<QWidget*>(d->Label13), static_cast<QWidget*>(d->Label14),
                       static_cast<QWidget*>(d->Label17), static_cast<QWidget*>(d->Label18),
                       static_cast<QWidget*>(d->Backcolor[0]), static_cast<QWidget*>(d->Backcolor[3]),
                       static_cast<QWidget*>(d->Backcolor[4])})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    dialoge->schriftBeantworten(dlg::Schrift{QStringLiteral("Times New Roman"), 12, false, false, false, 0});
    klicken(d->Label15);
    dialoge->farbeBeantworten(65280);
    klicken(d->Backcolor[2]);
    EXPECT_EQ(teile(), (QStringList{QStringLiteral("0|Times New Roman|12|0"), QStringLiteral("1|Arial|9|65280")}));
    EXPECT_TRUE(d->Label12[4]->isVisible());
    EXPECT_TRUE(d->Label12[2]->isVisible());
    EXPECT_EQ(d->Label12[2]->text(), QStringLiteral("Tabelle"));
    EXPECT_FALSE(d->Label12[0]->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// The text before the component lines, changed on the follow page's table:
// both tables of the invoice print it before a system's components; an empty
// or too long text is refused; Escape puts the focus on the heading's colour
// button.
TEST_F(Tabellenteile, TextVorDenInhaltsangaben)
{
    artikelAnlegen();
    const long long system = einfügen("Auftragsdetaills", {{"AuftragID", 500}, {"HerkunftID", 3}, {"ArtikelID", 5},
                                                            {"Rechnungstext", "Beschallung"}, {"Anzahl", 1},
                                                            {"Tage", 1}, {"Preis", 100}, {"Steuer", 2},
                                                            {"gelöscht", false}});
    einfügen("Ladeliste", {{"DetaillID", system}, {"AuftragID", 500}, {"HerkunftID", 1}, {"ArtikelID", 700},
                           {"Anzahl", 2}});
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET [Text] = 'Ja' WHERE EntwurfID = 11 AND Typ = 200"));
    klicken(d->Option2);
    ASSERT_TRUE(menü(d->hinzufügen(200)));

    klicken(d->Label14);
    ASSERT_TRUE(d->Text2->isVisible());
    EXPECT_EQ(d->Text2->selectedText(), QStringLiteral("Bestehend aus:"));
    EXPECT_EQ(d->Text2->geometry(), d->Label14->geometry());
    const QString meldungLeer = QStringLiteral("Bitte geben Sie den Text vor den Inhaltsangaben ein.");
    const QString meldungLang = u8("Der Text vor den Inhaltsangaben darf höchstens 100 Zeichen lang sein.");
    dialoge->meldungBeantworten(dlg::Knopf::ok, meldungLeer);
    QTest::keyClick(d->Text2, Qt::Key_Delete);
    QTest::keyClick(d->Text2, Qt::Key_Return);
    dialoge->meldungBeantworten(dlg::Knopf::ok, meldungLang);
    QTest::keyClicks(d->Text2, QString(101, QLatin1Char('x')));
    QTest::keyClick(d->Text2, Qt::Key_Return);
    EXPECT_TRUE(d->Text2->isVisible());
    EXPECT_EQ(dialoge->offeneAntworten(), 0);
    const QString teil0 = QStringLiteral("SELECT Elementname FROM Druckunterelemente WHERE EntwurfID = 11 AND TypID = 0");
    EXPECT_EQ(reihen(teil0), (QStringList{QStringLiteral("Bestehend aus:"), QStringLiteral("Bestehend aus:")}));

    d->Text2->selectAll();
    QTest::keyClicks(d->Text2, QStringLiteral("Mit dabei:"));
    QTest::keyClick(d->Text2, Qt::Key_Return);
    warten();
    EXPECT_FALSE(d->Text2->isVisible());
    EXPECT_EQ(d->Label14->text(), QStringLiteral("Mit dabei:"));
    EXPECT_EQ(reihen(teil0), (QStringList{QStringLiteral("Mit dabei:"), QStringLiteral("Mit dabei:")}));
    klicken(d->Option1);
    ASSERT_TRUE(menü(d->hinzufügen(200)));
    EXPECT_EQ(d->Label14->text(), QStringLiteral("Mit dabei:"));
    // The position's text, then the leading text and the components,
    // wrapped in the column.
    EXPECT_TRUE(vorschautexte().join(QLatin1Char('|')).contains(QStringLiteral("|Beschallung|Mit dabei:  2|Lautsprecher|")))
        << vorschautexte().join(QLatin1Char('|')).toStdString();

    klicken(d->Label14);
    QTest::keyClicks(d->Text2, QStringLiteral("Anders"));
    QTest::keyClick(d->Text2, Qt::Key_Escape);
    EXPECT_FALSE(d->Text2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d->Backcolor[1]);
    EXPECT_EQ(reihen(teil0), (QStringList{QStringLiteral("Mit dabei:"), QStringLiteral("Mit dabei:")}));
    EXPECT_TRUE(dialoge.prüfen());
}

// The invoice's columns: an alignment chosen, a width typed in millimetres
// of the 200 mm page, a heading kept by Escape and changed by Enter, a width
// refused without a printer; the tax column inside the paper, and narrowed.
TEST_F(Tabellenteile, SpaltenDerRechnung)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    const QString nichtSinnvoll = u8("Änderung in diesem Feld nicht sinnvoll!");
    dialoge->meldungBeantworten(dlg::Knopf::ok, nichtSinnvoll);
    zelleKlicken(2, 1);
    EXPECT_EQ(dialoge->angezeigt().back().titel, dlg::angezeigterTitel(QString()));
    EXPECT_FALSE(d->Combo3->isVisible());

    // The tax column of a new database is the last, 5 per cent wide: the
    // table of 20 mm margin ends inside the 200 mm paper; 9 mm narrow it.
    const auto breiteSumme = [&] {
        double summe = 0;
        for (const QString& w : reihen(QStringLiteral("SELECT width FROM Tabellendruck WHERE DruNr = 0")))
            summe += w.toDouble();
        return summe;
    };
    const int letzte = d->Spaltentabelle->zeilen() - 1;
    ASSERT_EQ(d->Spaltentabelle->text(letzte, 0), QStringLiteral("Steuer"));
    EXPECT_EQ(d->Spaltentabelle->text(letzte, 2), QStringLiteral("10,0"));
    EXPECT_LE(20 + breiteSumme() * 2, 200);
    const long long steuer = zeilenID(letzte);
    zelleKlicken(letzte, 2);
    QTest::keyClicks(d->Eingabe2, QStringLiteral("9"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    warten();
    EXPECT_DOUBLE_EQ(spalte(steuer, "width").alsDouble(), 4.5);
    EXPECT_EQ(d->Spaltentabelle->text(letzte, 2), QStringLiteral("9,0"));
    EXPECT_LE(20 + breiteSumme() * 2, 199);

    // Grid row 4 is the article column.
    const long long artikel = zeilenID(4);
    ASSERT_EQ(d->Spaltentabelle->text(4, 0), QStringLiteral("Artikel"));
    zelleKlicken(4, 3);
    ASSERT_TRUE(d->Combo3->isVisible());
    EXPECT_EQ(d->Combo3->count(), 3);
    EXPECT_EQ(d->Combo3->itemText(1), QStringLiteral("Rechts"));
    EXPECT_EQ(d->Combo3->currentIndex(), -1);
    double oben = 0;
    for (int r = 0; r <= 4; ++r)
        oben += d->Spaltentabelle->zeilenhöhe(r);
    const QRectF g = *ctl::twipsGeometrie(d->Spaltentabelle);
    EXPECT_EQ(ctl::twipsGeometrie(d->Combo3)->topLeft(), QPointF(g.left() + 1300 + 2700 + 1700 + 50, oben - 10));
    QTest::keyClick(d->Combo3, Qt::Key_R);
    warten();
    EXPECT_FALSE(d->Combo3->isVisible());
    EXPECT_EQ(spalte(artikel, "Ausrichtung"), Wert(1));
    EXPECT_EQ(d->Spaltentabelle->text(4, 3), QStringLiteral("rechts"));

    zelleKlicken(4, 2);
    ASSERT_TRUE(d->Eingabe2->isVisible());
    QTest::keyClicks(d->Eingabe2, QStringLiteral("25"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    warten();
    EXPECT_FALSE(d->Eingabe2->isVisible());
    EXPECT_DOUBLE_EQ(spalte(artikel, "width").alsDouble(), 12.5);
    EXPECT_EQ(d->Spaltentabelle->text(4, 2), QStringLiteral("25,0"));

    const auto zeichnungen = seite.vorgänge().size();
    zelleKlicken(4, 0);
    ASSERT_TRUE(d->Eingabe2->isVisible());
    QTest::keyClicks(d->Eingabe2, QStringLiteral("Leistung"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Escape);
    EXPECT_FALSE(d->Eingabe2->isVisible());
    EXPECT_EQ(spalte(artikel, "Name"), Wert(QStringLiteral("Artikel")));
    EXPECT_EQ(seite.vorgänge().size(), zeichnungen);
    zelleKlicken(4, 0);
    QTest::keyClicks(d->Eingabe2, QStringLiteral("Leistung"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    warten();
    EXPECT_EQ(spalte(artikel, "Name"), Wert(QStringLiteral("Leistung")));
    EXPECT_EQ(d->Spaltentabelle->text(4, 0), QStringLiteral("Leistung"));
    EXPECT_TRUE(vorschautexte().contains(QStringLiteral("Leistung")));

    // An empty heading and one over 100 characters are refused.
    zelleKlicken(4, 0);
    dialoge->meldungBeantworten(dlg::Knopf::ok, u8("Bitte geben Sie eine Überschrift ein."));
    QTest::keyClick(d->Eingabe2, Qt::Key_Delete);
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    dialoge->meldungBeantworten(dlg::Knopf::ok, u8("Die Überschrift darf höchstens 100 Zeichen lang sein."));
    QTest::keyClicks(d->Eingabe2, QString(101, QLatin1Char('x')));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    EXPECT_EQ(dialoge->offeneAntworten(), 0);
    EXPECT_TRUE(d->Eingabe2->isVisible());
    QTest::keyClick(d->Eingabe2, Qt::Key_Escape);
    EXPECT_EQ(spalte(artikel, "Name"), Wert(QStringLiteral("Leistung")));

    // No number, and no printer: refused, the box keeps the entry.
    zelleKlicken(4, 2);
    dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Die Spaltenbreite muss eine Zahl in Millimetern sein."));
    QTest::keyClicks(d->Eingabe2, QStringLiteral("breit"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    EXPECT_TRUE(d->Eingabe2->isVisible());
    QTest::keyClick(d->Eingabe2, Qt::Key_Escape);
    pp::AufzeichnungsZiel ohneBreite{QSizeF(0, 287)};
    druckerersatz.reset();
    druckerersatz.emplace(ohneBreite);
    zelleKlicken(4, 2);
    dialoge->meldungBeantworten(dlg::Knopf::ok, u8("Ohne Drucker ist die Seitenbreite nicht bekannt: die Spaltenbreite "
                                                   "kann nicht gespeichert werden."));
    QTest::keyClicks(d->Eingabe2, QStringLiteral("30"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    EXPECT_TRUE(d->Eingabe2->isVisible());
    EXPECT_EQ(d->Eingabe2->text(), QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(spalte(artikel, "width").alsDouble(), 12.5);
    QTest::keyClick(d->Eingabe2, Qt::Key_Escape);
    druckerersatz.reset();
    druckerersatz.emplace(drucker200);

    // A column deleted meanwhile at another workstation: nothing stored,
    // and the user is told.
    const long long pos = zeilenID(2);
    auto zweite = platform::db::Verbindung::öffnen(db().datei());
    ASSERT_EQ(zweite.ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE ID = ?"), {pos}), 1);
    zweite.schließen();
    dialoge->meldungBeantworten(dlg::Knopf::ok, u8("Diese Spalte wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
    zelleKlicken(2, 0);
    QTest::keyClicks(d->Eingabe2, QStringLiteral("Nr."));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE ID = ?"), {pos}), Wert(0));
    EXPECT_NE(d->Spaltentabelle->text(2, 4).trimmed().toLongLong(), pos);
    EXPECT_TRUE(dialoge.prüfen());
}

// Which part a label or button reaches depends on the design: the delivery
// note's area rows take a font (an empty name keeps it) but no colour; the
// parts the working-hours proof switched off do nothing, and another
// document has them again.
TEST_F(Tabellenteile, KlicksJeEntwurf)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(11, 1));
    dialoge->schriftBeantworten(dlg::Schrift{QString(), 11, false, true, false, 0});
    klicken(d->Label16);
    EXPECT_EQ(teile().value(1), QStringLiteral("1|Arial|11|0"));
    const auto gezeigt = dialoge->angezeigt().size();
    klicken(d->Backcolor[2]);
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt);

    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(25, 25));
    const QStringList vorher = teile();
    for (QWidget* w : {static_cast<QWidget*>(d->Label13), static_cast<QWidget*>(d->Label16),
                       static_cast<QWidget*>(d->Backcolor[0]), static_cast<QWidget*>(d->Backcolor[2]),
                       static_cast<QWidget*>(d->Label14)})
        klicken(w);
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt);
    EXPECT_FALSE(d->Text2->isVisible());
    EXPECT_EQ(teile(), vorher);
    dialoge->farbeBeantworten(255);
    klicken(d->Backcolor[4]);
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt + 1);

    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    EXPECT_TRUE(d->Label13->isEnabled() && d->Backcolor[0]->isEnabled() && d->Text2->isEnabled());
    EXPECT_EQ(d->Label13->text(), QStringLiteral("Arial"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The delivery note: the article text is chosen on the article column only;
// "Rechnungstext" prints the invoice texts there; the note with changed
// columns and colours as a PDF file.
TEST_F(Tabellenteile, ArtikeltextDesLieferscheins)
{
    artikelAnlegen();
    einfügen("Kommissionen", {{"AuftragID", 500}, {"HerkunftID", 1}, {"ArtikelID", 700}, {"InventarNr", 0},
                              {"Anzahl", 2}, {"zurück", 0}, {"Anzahlzurück", 0}, {"LieferantID", 0}});
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(11, 1));
    const QString nichtSinnvoll = u8("Änderung in diesem Feld nicht sinnvoll!");
    for (int zeile : {2, 4}) {
        SCOPED_TRACE(zeile);
        dialoge->meldungBeantworten(dlg::Knopf::ok, nichtSinnvoll);
        zelleKlicken(zeile, 1);
        EXPECT_FALSE(d->Combo3->isVisible());
    }
    const long long artikel = zeilenID(3);
    zelleKlicken(3, 1);
    ASSERT_TRUE(d->Combo3->isVisible());
    EXPECT_EQ(d->Combo3->itemText(0), QStringLiteral("Artikelkurzbezeichnung"));
    EXPECT_EQ(d->Combo3->itemText(2), QStringLiteral("Rechnungstext"));
    QTest::keyClick(d->Combo3, Qt::Key_End);
    warten();
    EXPECT_EQ(spalte(artikel, "FeldID"), Wert(3));
    EXPECT_EQ(d->Spaltentabelle->text(3, 1), QStringLiteral("Artikel"));
    // The alignment list of a goods document is written small.
    zelleKlicken(3, 3);
    ASSERT_TRUE(d->Combo3->isVisible());
    EXPECT_EQ(d->Combo3->itemText(2), QStringLiteral("zentriert"));
    QTest::keyClick(d->Combo3, Qt::Key_Escape);
    EXPECT_FALSE(d->Combo3->isVisible());

    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    ASSERT_TRUE(datei(d->DateiProbedruck));
    const QStringList gedruckt = drucker200.texte();
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("Aktivbox 500 W"))) << gedruckt.join(u8("|")).toStdString();
    EXPECT_FALSE(gedruckt.contains(QStringLiteral("Lautsprecher")));

    // Heading and body in colour, a column renamed; as a PDF file.
    dialoge->farbeBeantworten(0xE0E0E0);
    klicken(d->Backcolor[1]);
    dialoge->farbeBeantworten(0xC0FFFF);
    klicken(d->Backcolor[4]);
    zelleKlicken(3, 0);
    QTest::keyClicks(d->Eingabe2, QStringLiteral("Bezeichnung"));
    QTest::keyClick(d->Eingabe2, Qt::Key_Return);
    warten();
    const QString pdfdatei = pfad(QStringLiteral("Lieferschein.pdf"));
    druckerersatz.reset();
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{pdfdatei});
    pp::DruckerErsatz aufPdf(pdf);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{QString(), 1, pdfdatei});
    ASSERT_TRUE(datei(d->DateiProbedruck));
    ASSERT_EQ(pdf.pdfDateien(), QStringList{pdfdatei});
    EXPECT_TRUE(testumgebung::istPdf(pdfdatei));
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(pdfdatei, QString::fromLocal8Bit(behalten));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace

namespace {

// The vertical middle of a control in its frame.
int mitte(const QWidget* w) { return w->geometry().center().y(); }

// On the line of that caption: its middle within the caption's height.
::testing::AssertionResult aufZeile(const QWidget* w, const QWidget* beschriftung)
{
    const QRect b = beschriftung->geometry();
    if (w->isVisible() && mitte(w) >= b.top() && mitte(w) <= b.bottom() && w->x() > b.x())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " (middle " << mitte(w) << ", visible "
                                         << w->isVisible() << ") is not on the line of \""
                                         << qobject_cast<const QLabel*>(beschriftung)->text().toStdString() << "\" ("
                                         << b.top() << ".." << b.bottom() << ")";
}

} // namespace

// The parts frame as the user sees it, top to bottom: each font label and
// "Backcolor" button on the line of the caption of its part, the leading
// text on the line below its caption; no two lines share a control. The
// purchase order shows only its two lines.
TEST_F(Tabellenteile, JederTeilAufDerZeileSeinerBeschriftung)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    ASSERT_TRUE(d->Frame4->isVisible());
    struct Zeile {
        const char* beschriftung;
        QWidget* schrift;
        QWidget* farbe;
    };
    const Zeile zeilen[] = {
        {"Inhalte:", d->Label13, d->Backcolor[0]},   {"Überschriften", d->Label15, d->Backcolor[1]},
        {"Bereiche", d->Label16, d->Backcolor[2]},   {"Summen:", d->Label18, d->Backcolor[3]},
        {"Tabelle:", d->Label17, d->Backcolor[4]},
    };
    const auto beschriftung = [&](const QString& text) -> QLabel* {
        for (QLabel* l : d->Label12)
            if (l->isVisible() && l->text() == text)
                return l;
        return nullptr;
    };
    int zuletzt = -1;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.beschriftung);
        QLabel* b = beschriftung(u8(z.beschriftung));
        ASSERT_TRUE(b);
        EXPECT_TRUE(aufZeile(z.schrift, b));
        EXPECT_TRUE(aufZeile(z.farbe, b));
        EXPECT_LT(z.schrift->geometry().right(), z.farbe->x());
        // Top to bottom in the order of the rows.
        EXPECT_GT(b->y(), zuletzt);
        zuletzt = b->y();
        // No other caption's line holds them.
        for (QLabel* andere : d->Label12)
            if (andere != b) {
                EXPECT_FALSE(aufZeile(z.schrift, andere)) << andere->text().toStdString();
                EXPECT_FALSE(aufZeile(z.farbe, andere)) << andere->text().toStdString();
            }
    }
    // The leading text on its own line under its caption, before the heading
    // row; the box for it covers the same place.
    QLabel* vorangestellt = beschriftung(u8("vorangestellter Text:"));
    ASSERT_TRUE(vorangestellt);
    EXPECT_GT(d->Label14->y(), vorangestellt->geometry().bottom());
    EXPECT_LT(d->Label14->geometry().bottom(), beschriftung(u8("Überschriften"))->y());
    EXPECT_GT(vorangestellt->y(), beschriftung(u8("Inhalte:"))->y());
    for (QLabel* andere : d->Label12)
        EXPECT_FALSE(aufZeile(d->Label14, andere)) << andere->text().toStdString();
    EXPECT_EQ(d->Text2->geometry(), d->Label14->geometry());
    // Every control lies inside the frame.
    for (QWidget* w : d->Frame4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            EXPECT_TRUE(d->Frame4->rect().contains(w->geometry())) << w->objectName().toStdString();

    // The font beside "Überschriften" is the heading row's.
    dialoge->schriftBeantworten(dlg::Schrift{QStringLiteral("Courier New"), 11, true, false, false, 0});
    klicken(d->Label15);
    EXPECT_EQ(teile().value(3), QStringLiteral("3|Courier New|11|0"));

    // The purchase order: "Überschriften" with the heading row, the line
    // captioned "Tabelle" with the body rows, shown from the second run on.
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(15, 6));
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(15, 6));
    QLabel* kopf = beschriftung(u8("Überschriften"));
    QLabel* körper = beschriftung(u8("Tabelle"));
    ASSERT_TRUE(kopf && körper);
    EXPECT_TRUE(aufZeile(d->Label15, kopf));
    EXPECT_TRUE(aufZeile(d->Backcolor[1], kopf));
    EXPECT_TRUE(aufZeile(d->Label16, körper));
    EXPECT_TRUE(aufZeile(d->Backcolor[2], körper));
    EXPECT_FALSE(aufZeile(d->Label15, körper));
    EXPECT_FALSE(aufZeile(d->Label16, kopf));
    EXPECT_LT(kopf->y(), körper->y());
    int sichtbar = 0;
    for (QWidget* w : d->Frame4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        sichtbar += w->isVisible();
    EXPECT_EQ(sichtbar, 6);
    EXPECT_TRUE(dialoge.prüfen());
}

// "&Löschen" stands below the article table's property rows: the last row,
// "Sprachauswahl", is whole in the grid and nothing of it lies under the
// button.
TEST_F(Tabellenteile, LoeschenUnterDenEigenschaftszeilen)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    ctl::Gitter* g = d->Eigentabelle;
    const int letzte = g->zeilen() - 1;
    ASSERT_EQ(g->text(letzte, 0), QStringLiteral("Sprachauswahl"));
    const QRect zelle = g->visualRect(g->model()->index(letzte, 0));
    EXPECT_TRUE(g->viewport()->rect().contains(zelle));
    const QRect imRahmen(g->viewport()->mapTo(d->Hintergrund, zelle.topLeft()), zelle.size());
    EXPECT_FALSE(imRahmen.intersects(d->Command1->geometry()));
    EXPECT_GE(d->Command1->y(), g->geometry().bottom());
    EXPECT_TRUE(d->Hintergrund->rect().contains(d->Command1->geometry()));
    EXPECT_TRUE(d->Frame3->y() > d->Hintergrund->geometry().bottom());
    EXPECT_TRUE(d->Frame4->y() > d->Frame3->geometry().bottom());
}

// A width typed into the column grid is read as every number of the
// designer: a comma or a point is the decimal sign. It lies between 0 and the
// printable width of 200 mm; outside that it is refused with a message and
// the box keeps it.
TEST_F(Tabellenteile, GetippteSpaltenbreiten)
{
    ASSERT_NO_FATAL_FAILURE(tabelleZeigen(0, 11));
    ASSERT_EQ(d->Spaltentabelle->text(4, 0), QStringLiteral("Artikel"));
    const long long artikel = zeilenID(4);
    const double vorher = spalte(artikel, "width").alsDouble();
    struct Fall {
        const char* name;
        const char* getippt;
        double prozent;       // stored: mm x 100 / 200; < 0: refused
        const char* gezeigt;  // the grid after it
    } fälle[] = {
        {"ganze Millimeter", "25", 12.5, "25,0"},
        {"Komma", "25,5", 12.75, "25,5"},
        {"Punkt", "25.5", 12.75, "25,5"},
        {"Punkt mit drei Stellen", "12.500", 6.25, "12,5"},
        {"Komma mit drei Stellen", "12,500", 6.25, "12,5"},
        {"null", "0", 0, "0,0"},
        {"ganze Seite", "200", 100, "200,0"},
        {"Zahl mit Einheit", "30 mm", 15, "30,0"},
        {"breiter als die Seite", "200.5", -1, nullptr},
        {"Tausender", "12500", -1, nullptr},
        {"negativ", "-3", -1, nullptr},
    };
    double zuletzt = vorher;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        zelleKlicken(4, 2);
        ASSERT_TRUE(d->Eingabe2->isVisible());
        QTest::keyClick(d->Eingabe2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->Eingabe2, u8(f.getippt));
        if (f.prozent < 0)
            dialoge->meldungBeantworten(dlg::Knopf::ok,
                                        QStringLiteral("Die Spaltenbreite muss zwischen 0 und 200,0 mm liegen."));
        QTest::keyClick(d->Eingabe2, Qt::Key_Return);
        warten();
        EXPECT_EQ(dialoge->offeneAntworten(), 0);
        if (f.prozent < 0) {
            EXPECT_TRUE(d->Eingabe2->isVisible());
            EXPECT_EQ(d->Eingabe2->text(), u8(f.getippt));
            EXPECT_DOUBLE_EQ(spalte(artikel, "width").alsDouble(), zuletzt);
            QTest::keyClick(d->Eingabe2, Qt::Key_Escape);
            continue;
        }
        EXPECT_FALSE(d->Eingabe2->isVisible());
        EXPECT_NEAR(spalte(artikel, "width").alsDouble(), f.prozent, 1e-4);
        EXPECT_EQ(d->Spaltentabelle->text(4, 2), u8(f.gezeigt));
        zuletzt = spalte(artikel, "width").alsDouble();
    }
    EXPECT_TRUE(dialoge.prüfen());
}
