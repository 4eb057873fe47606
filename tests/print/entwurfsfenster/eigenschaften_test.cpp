// The designer's property grid on a new database with an order: a row click
// opens its editor over the value cell; Enter or a choice stores the value at
// once and the preview draws it, Escape, a click elsewhere or on another row
// drops it; font and colour through the font dialog; the background picture
// copied into the data folder; "&Löschen" of an element and of an article
// table; a store on an element deleted at another workstation.
#include "entwurfsfenster_umgebung.h"

#include "platform/dialogs/skript.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QTest>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;

class Eigenschaften : public Entwerfen {
protected:
    // A click on the value cell of that row.
    void zelleKlicken(int zeile)
    {
        ctl::Gitter* g = d->Eigentabelle;
        const QRect r = g->visualRect(g->model()->index(zeile, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        warten();
    }
    // Types into the box that the click opened (its text is selected, so
    // the typing replaces it).
    void tippen(const QString& text, Qt::Key schluss = Qt::Key_Return)
    {
        ASSERT_TRUE(d->Eingabe->isVisible());
        QTest::keyClicks(d->Eingabe, text);
        QTest::keyClick(d->Eingabe, schluss);
        warten();
    }
    Wert feld(const char* name) const
    {
        return wert(QStringLiteral("SELECT %1 FROM Druckelemente WHERE ElementID = ?").arg(u8(name)),
                    {d->Label8->text().toLongLong()});
    }
    // The invoice's page number on the first page, shown in the grid; the
    // preview draws it "Seite - 1", at half size.
    void seitennummerZeigen()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
        ASSERT_TRUE(menü(d->hinzufügen(9)));
        ASSERT_EQ(d->Label11->text(), QStringLiteral("9"));
        ASSERT_EQ(d->Eigentabelle->zeilen(), 6);
    }
    // The fields of the first row of a query, joined by "|".
    static QString reihe(const QString& sql) { return testumgebung::zeilen(db(), {sql}).value(0).mid(sql.size() + 1); }
    // The operations of the preview's last drawing (after it was cleared).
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
    std::optional<pp::Vorgang> text(const QString& zeile) const
    {
        for (const pp::Vorgang& v : zuletzt(pp::Vorgangsart::Text))
            if (v.text == zeile)
                return v;
        return std::nullopt;
    }
    std::optional<pp::Vorgang> nummer() const { return text(feld("[Text]").alsText() + QStringLiteral("1")); }
    // A picture file of 20 x 10 dots in one colour.
    QString bildAnlegen(const QString& datei, Qt::GlobalColor farbe)
    {
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QImage bild(20, 10, QImage::Format_RGB32);
        bild.fill(farbe);
        EXPECT_TRUE(bild.save(datei, "PNG"));
        return datei;
    }
};

// Millimetres, text and alignment of the page number typed in place: stored
// at once, shown in the grid and drawn into the preview; Escape, a click
// elsewhere and a click on another row drop the entry.
TEST_F(Eigenschaften, WerteEingebenUndVerwerfen)
{
    ASSERT_NO_FATAL_FAILURE(seitennummerZeigen());
    const QString oben = d->Eigentabelle->text(3, 1);
    const double top = feld("top").alsDouble();
    ASSERT_TRUE(nummer());
    EXPECT_NEAR(nummer()->y1, top / 2, 0.01);

    // The box lies over the value cell, with the cell's text selected.
    zelleKlicken(3);
    ASSERT_TRUE(d->Eingabe->isVisible());
    EXPECT_FALSE(d->Combo2->isVisible());
    EXPECT_EQ(d->Eingabe->text(), oben);
    EXPECT_EQ(d->Eingabe->selectedText(), oben);
    const QRect zelle = d->Eigentabelle->visualRect(d->Eigentabelle->model()->index(3, 1));
    EXPECT_EQ(d->Eingabe->geometry().topLeft(),
              d->Eigentabelle->viewport()->mapTo(d->Hintergrund, zelle.topLeft()));
    EXPECT_EQ(d->Eingabe->width(), d->Eigentabelle->columnWidth(1));
    tippen(QStringLiteral("12,5"));
    EXPECT_FALSE(d->Eingabe->isVisible());
    EXPECT_DOUBLE_EQ(feld("top").alsDouble(), 12.5);
    EXPECT_EQ(d->Eigentabelle->text(3, 0) + QLatin1Char('\t') + d->Eigentabelle->text(3, 1),
              QStringLiteral("Rand oben (mm)\t12,5"));
    ASSERT_TRUE(nummer());
    EXPECT_NEAR(nummer()->y1, 6.25, 0.01);

    // Escape, a click elsewhere, another row: nothing stored.
    zelleKlicken(3);
    tippen(QStringLiteral("40"), Qt::Key_Escape);
    EXPECT_FALSE(d->Eingabe->isVisible());
    zelleKlicken(3);
    QTest::keyClicks(d->Eingabe, QStringLiteral("41"));
    d->List1->setFocus(Qt::MouseFocusReason);
    warten();
    EXPECT_FALSE(d->Eingabe->isVisible());
    zelleKlicken(3);
    QTest::keyClicks(d->Eingabe, QStringLiteral("42"));
    zelleKlicken(2);
    EXPECT_TRUE(d->Eingabe->isVisible());
    EXPECT_EQ(d->Eingabe->text(), QStringLiteral("Seite -"));
    QTest::keyClick(d->Eingabe, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(feld("top").alsDouble(), 12.5);
    EXPECT_EQ(d->Eigentabelle->text(3, 1), QStringLiteral("12,5"));
    EXPECT_NEAR(nummer()->y1, 6.25, 0.01);

    // Left with a point, an entry that is no number, an emptied number.
    struct Fall {
        int zeile;
        const char* getippt;
        const char* feld;
        double gespeichert;
        const char* gezeigt;
    };
    const Fall zahlen[] = {
        {4, "100.25", "[left]", 100.25, "100,3"},
        {4, "etwa 5", "[left]", 0, "0,0"},
        {4, "", "[left]", 0, "0,0"},
        {4, "150", "[left]", 150, "150,0"},
    };
    for (const Fall& f : zahlen) {
        SCOPED_TRACE(f.getippt);
        zelleKlicken(f.zeile);
        QTest::keyClick(d->Eingabe, Qt::Key_Delete);
        tippen(u8(f.getippt));
        EXPECT_DOUBLE_EQ(feld(f.feld).alsDouble(), f.gespeichert);
        EXPECT_EQ(d->Eigentabelle->text(f.zeile, 1), u8(f.gezeigt));
    }

    // The text row: as typed; emptied, one blank and the number alone.
    zelleKlicken(2);
    tippen(u8("Blatt Nr. "));
    EXPECT_EQ(feld("[Text]").alsText(), u8("Blatt Nr. "));
    EXPECT_TRUE(text(u8("Blatt Nr. 1")));
    zelleKlicken(2);
    QTest::keyClick(d->Eingabe, Qt::Key_Delete);
    tippen(QString());
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral(" "));
    // More than 255 characters are refused; the box keeps them.
    dialoge->meldungBeantworten(dlg::Knopf::ok, u8("Der Text darf höchstens 255 Zeichen lang sein."));
    zelleKlicken(2);
    tippen(QString(256, QLatin1Char('x')));
    EXPECT_TRUE(d->Eingabe->isVisible());
    EXPECT_EQ(d->Eingabe->text().size(), 256);
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral(" "));
    QTest::keyClick(d->Eingabe, Qt::Key_Escape);
    zelleKlicken(2);
    tippen(QStringLiteral("Nr. "));

    // The alignment list: the three, none chosen; "zentriert" stores 2.
    zelleKlicken(5);
    ASSERT_TRUE(d->Combo2->isVisible());
    EXPECT_FALSE(d->Eingabe->isVisible());
    EXPECT_EQ(d->Combo2->count(), 3);
    EXPECT_EQ(d->Combo2->itemText(0), QStringLiteral("links"));
    EXPECT_EQ(d->Combo2->itemText(2), QStringLiteral("zentriert"));
    EXPECT_EQ(d->Combo2->currentIndex(), -1);
    const Wert ausrichtung = feld("width");
    QTest::keyClick(d->Combo2, Qt::Key_Escape);
    EXPECT_FALSE(d->Combo2->isVisible());
    EXPECT_EQ(feld("width"), ausrichtung);
    zelleKlicken(5);
    QTest::keyClick(d->Combo2, Qt::Key_End);
    warten();
    EXPECT_FALSE(d->Combo2->isVisible());
    EXPECT_EQ(feld("width").alsInt(), 2);
    EXPECT_EQ(d->Eigentabelle->text(5, 1), QStringLiteral("zentriert"));
    // The text and the number centred on the left edge, 75 mm at half size.
    const std::optional<pp::Vorgang> mitte = text(QStringLiteral("Nr. 1"));
    ASSERT_TRUE(mitte);
    EXPECT_NEAR((mitte->x1 + mitte->x2) / 2, 75, 0.01) << mitte->x1 << " " << mitte->x2;

    // Row 0 and the caption column open no box of their own.
    d->Eigentabelle->setCurrentCell(0, 1);
    d->Eigentabelle_Click();
    EXPECT_FALSE(d->Eingabe->isVisible() || d->Combo2->isVisible());
    EXPECT_TRUE(dialoge.prüfen());
}

// Font and colour of the page number from the font dialog, preset from the
// row; the size to whole points, halves to the even one; an empty name keeps
// the font; cancel shows the message and changes nothing.
TEST_F(Eigenschaften, SchriftUndFarbe)
{
    ASSERT_NO_FATAL_FAILURE(seitennummerZeigen());
    const QStringList zeilen = {QStringLiteral("SELECT Font, Fontbold, Fontkursiv, Fontunderlined, Fontsize, Forecolor "
                                               "FROM Druckelemente WHERE ElementID = %1")
                                    .arg(d->Label8->text())};
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Druckelemente SET Font = 'Arial', Fontbold = False, Fontsize = 9, "
                                            "Forecolor = '0', Fontkursiv = True WHERE ElementID = ?"),
                             {d->Label8->text().toLongLong()}),
              1);
    dialoge->schriftBeantworten(dlg::Schrift{QStringLiteral("Times New Roman"), 10.5, true, false, true, 255});
    zelleKlicken(1);
    ASSERT_GE(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().art, dlg::Art::schrift);
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("Arial 9 kursiv Farbe 0"));
    EXPECT_EQ(reihe(zeilen[0]), QStringLiteral("Times New Roman|-1|0|-1|10|255"));
    EXPECT_EQ(d->Eigentabelle->text(1, 1), QStringLiteral("Times New Roman"));
    ASSERT_TRUE(nummer());
    EXPECT_TRUE(nummer()->schrift.fett);
    EXPECT_TRUE(nummer()->schrift.unterstrichen);
    EXPECT_EQ(nummer()->schrift.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(nummer()->farbe, 255);

    // 11.5 points are 12; no name keeps Times New Roman.
    dialoge->schriftBeantworten(dlg::Schrift{QString(), 11.5, false, false, false, 65280});
    zelleKlicken(1);
    EXPECT_EQ(reihe(zeilen[0]), QStringLiteral("Times New Roman|0|0|0|12|65280"));

    // Cancel: the message without title, the menus open again, nothing stored.
    const QStringList vorher = testumgebung::zeilen(db(), zeilen);
    const int texte = seite.vorgänge().size();
    d->menutod();
    dialoge->schriftBeantworten(std::nullopt);
    dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Die Auswahl wurde abgebrochen."));
    zelleKlicken(1);
    const dlg::Anzeige& meldung = dialoge->angezeigt().back();
    EXPECT_EQ(meldung.art, dlg::Art::meldung);
    EXPECT_EQ(meldung.titel, dlg::angezeigterTitel(QString()));
    EXPECT_EQ(meldung.knöpfe, dlg::Knöpfe::ok);
    EXPECT_EQ(meldung.symbol, dlg::Symbol::keins);
    EXPECT_TRUE(d->Datei->menuAction()->isEnabled() && d->List1->isEnabled());
    EXPECT_EQ(testumgebung::zeilen(db(), zeilen), vorher);
    EXPECT_EQ(d->Eigentabelle->text(1, 1), QStringLiteral("Times New Roman"));
    EXPECT_EQ(seite.vorgänge().size(), texte);
    EXPECT_TRUE(dialoge.prüfen());
}

// The background of the invoice: a new row with its defaults, a picture from
// another folder copied into the data folder and drawn in place, a
// same-named one replacing it, a file that is no picture refused; the follow
// page's background deleted, the first page's kept.
TEST_F(Eigenschaften, HintergrundbildUndLoeschen)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 0 AND "
                                  "gelöscht = False")),
              Wert(0));
    ASSERT_TRUE(menü(d->hinzufügen(0)));
    const QString keinBild = QCoreApplication::applicationDirPath() + QStringLiteral("\\0.wmf");
    EXPECT_EQ(gitter(), (QStringList{u8("Bild\t") + keinBild, u8("Rand oben(mm)\t15,0"), u8("Rand links(mm)\t20,0"),
                                     u8("Breite(mm)\t170,0"), u8("Höhe(mm)\t265,0")}));
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften des Hintergundbildes"));
    EXPECT_EQ(d->Label11->text(), QStringLiteral("0"));
    const long long erste = d->Label8->text().toLongLong();
    EXPECT_EQ(reihe(QStringLiteral("SELECT Elementname, top, [left], width, height, Font, Seite1 FROM Druckelemente "
                                   "WHERE ElementID = %1")
                        .arg(erste)),
              QStringLiteral("Hintergrundbild|15|20|170|265||-1"));
    EXPECT_TRUE(liste().contains(QStringLiteral("Hintergrundbild")));
    EXPECT_TRUE(zuletzt(pp::Vorgangsart::Bild).isEmpty());
    // Again: the same row.
    ASSERT_TRUE(menü(d->hinzufügen(0)));
    EXPECT_EQ(d->Label8->text().toLongLong(), erste);

    // A picture from another folder.
    const QString rot = bildAnlegen(pfad(QStringLiteral("bilder/logo.png")), Qt::red);
    dialoge->dateiÖffnenBeantworten(rot);
    zelleKlicken(1);
    ASSERT_GE(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().filter,
              QStringLiteral("Windows Bitmapdateien (*.bmp);;Portable Network Graphics (*.png);;Compuserve Bitmap "
                             "(*.gif);;Symboldateien (*.ico);;JPEG Bitmap (*.jpg *.jpeg);;Scalable Vector Graphics "
                             "(*.svg)"));
    const QString kopie = QDir(core::zustand().Datenpfad).filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(QFile::exists(kopie));
    EXPECT_EQ(QImage(kopie).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral("logo.png"));
    EXPECT_EQ(feld("[Font]").alsText(), QStringLiteral(" "));
    EXPECT_EQ(gitter().value(0), QStringLiteral("Bild\tlogo.png"));
    QList<pp::Vorgang> bilder = zuletzt(pp::Vorgangsart::Bild);
    ASSERT_EQ(bilder.size(), 1);
    EXPECT_NEAR(bilder[0].x1, 10, 0.01);
    EXPECT_NEAR(bilder[0].y1, 7.5, 0.01);
    EXPECT_NEAR(bilder[0].x2, 95, 0.01);
    EXPECT_NEAR(bilder[0].y2, 140, 0.01);

    // The same name from elsewhere replaces it; the data folder's own file
    // is taken as it is.
    dialoge->dateiÖffnenBeantworten(bildAnlegen(pfad(QStringLiteral("andere/logo.png")), Qt::blue));
    zelleKlicken(1);
    EXPECT_EQ(QImage(kopie).pixelColor(3, 3), QColor(Qt::blue));
    dialoge->dateiÖffnenBeantworten(kopie);
    zelleKlicken(1);
    EXPECT_EQ(QImage(kopie).pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral("logo.png"));

    // A copy that fails (a folder of that name in the data folder) is shown;
    // the element keeps its picture.
    ASSERT_TRUE(QDir(core::zustand().Datenpfad).mkdir(QStringLiteral("ordner.png")));
    const QString belegt = QDir(core::zustand().Datenpfad).filePath(QStringLiteral("ordner.png"));
    dialoge->dateiÖffnenBeantworten(bildAnlegen(pfad(QStringLiteral("bilder/ordner.png")), Qt::green));
    dialoge->meldungBeantworten(dlg::Knopf::ok);
    zelleKlicken(1);
    ASSERT_GE(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt().back().art, dlg::Art::meldung);
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(
        QStringLiteral("Das Bild konnte nicht in den Datenordner kopiert werden:\n") + belegt + QLatin1Char('\n')));
    EXPECT_EQ(dialoge->angezeigt().back().titel, u8("Der Eingabewächter"));
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral("logo.png"));

    // A database and a text file are no pictures.
    for (const char* name : {"fremd/Daten.mdb", "fremd/Bestätigungstext.txt", "fremd/kaputt.png"}) {
        SCOPED_TRACE(name);
        const QString datei = pfad(u8(name));
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
        f.close();
        // The database of the data folder bears the first one's name.
        const QString imDatenordner = QDir(core::zustand().Datenpfad).filePath(QFileInfo(datei).fileName());
        const auto inhalt = [&] {
            QFile d(imDatenordner);
            return d.open(QIODevice::ReadOnly) ? d.read(64) : QByteArray();
        };
        const QByteArray vorher = inhalt();
        dialoge->dateiÖffnenBeantworten(datei);
        dialoge->meldungBeantworten(
            dlg::Knopf::ok,
            u8("Die Datei \"%1\" ist kein Bild, das die Dokumente drucken können.").arg(QFileInfo(datei).fileName()));
        zelleKlicken(1);
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral("logo.png"));
    }
    // Cancel in the file dialog.
    dialoge->dateiÖffnenBeantworten(std::nullopt);
    dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Die Auswahl wurde abgebrochen."));
    zelleKlicken(1);
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral("logo.png"));

    // A size typed in: the picture drawn that high.
    zelleKlicken(5);
    tippen(QStringLiteral("100"));
    EXPECT_EQ(gitter().value(4), u8("Höhe(mm)\t100,0"));
    bilder = zuletzt(pp::Vorgangsart::Bild);
    ASSERT_EQ(bilder.size(), 1);
    EXPECT_NEAR(bilder[0].y2 - bilder[0].y1, 50, 0.01);

    // The follow page's background: a row of its own, deleted without a
    // question; the first page's stays.
    klicken(d->Option2);
    ASSERT_TRUE(menü(d->hinzufügen(0)));
    const long long folge = d->Label8->text().toLongLong();
    EXPECT_EQ(folge, erste + 1);
    EXPECT_TRUE(liste().contains(QStringLiteral("Hintergrundbild")));
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    warten();
    EXPECT_FALSE(d->Hintergrund->isVisible());
    EXPECT_FALSE(liste().contains(QStringLiteral("Hintergrundbild")));
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Druckelemente WHERE ElementID = ?"), {folge}).alsBool());
    EXPECT_FALSE(wert(QStringLiteral("SELECT gelöscht FROM Druckelemente WHERE ElementID = ?"), {erste}).alsBool());
    // Shown again: a new one with the defaults.
    ASSERT_TRUE(menü(d->hinzufügen(0)));
    EXPECT_EQ(d->Label8->text().toLongLong(), folge + 1);
    EXPECT_EQ(gitter().value(1), u8("Rand oben(mm)\t15,0"));
    klicken(d->Option1);
    EXPECT_TRUE(liste().contains(QStringLiteral("Hintergrundbild")));
    EXPECT_TRUE(dialoge.prüfen());
}

// "&Löschen" of the article tables of the invoice: the first page's takes its
// own parts; the columns of the document and the design's other parts go
// with the last table.
TEST_F(Eigenschaften, ArtikeltabelleLoeschen)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    const auto tabelle = [](bool seite1) {
        return wert(QStringLiteral("SELECT ElementID FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 200 AND "
                                   "Seite1 = ? AND gelöscht = False"),
                    {seite1})
            .alsGanzzahl();
    };
    const auto teile = [](const QString& bedingung, long long n) {
        return wert(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE %1 = ?").arg(bedingung), {n}).alsInt();
    };
    const auto spalten = [] { return wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 0")).alsInt(); };
    // The follow pages draw their table too.
    klicken(d->Option2);
    klicken(d->Option1);
    const long long erste = tabelle(true), folge = tabelle(false);
    ASSERT_GT(erste, 0);
    ASSERT_GT(folge, 0);
    const int eigene = teile(QStringLiteral("ElementID"), erste);
    const int alle = teile(QStringLiteral("EntwurfID"), 11);
    const int anSpalten = spalten();
    ASSERT_GT(eigene, 0);
    ASSERT_GT(anSpalten, 0);
    const int andereSpalten = wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr <> 0")).alsInt();

    wählen(QStringLiteral("Artikeltabelle"));
    ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    d->Command1_Click();
    EXPECT_EQ(tabelle(true), 0);
    EXPECT_FALSE(liste().contains(QStringLiteral("Artikeltabelle")));
    EXPECT_EQ(teile(QStringLiteral("ElementID"), erste), 0);
    EXPECT_EQ(teile(QStringLiteral("EntwurfID"), 11), alle - eigene);
    EXPECT_EQ(spalten(), anSpalten);

    klicken(d->Option2);
    wählen(QStringLiteral("Artikeltabelle"));
    ASSERT_EQ(d->Label11->text(), QStringLiteral("200"));
    d->Command1_Click();
    EXPECT_EQ(tabelle(false), 0);
    EXPECT_EQ(teile(QStringLiteral("EntwurfID"), 11), 0);
    EXPECT_EQ(spalten(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr <> 0")).alsInt(), andereSpalten);
    EXPECT_TRUE(dialoge.prüfen());
}

// A store on an element that another workstation deleted meanwhile: the
// message, the panel away, the list refilled; no row made, none revived.
TEST_F(Eigenschaften, ElementInzwischenGeloescht)
{
    ASSERT_NO_FATAL_FAILURE(seitennummerZeigen());
    const long long id = d->Label8->text().toLongLong();
    const int zeilen = wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt();
    const QString weg = u8("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");
    struct Fall {
        const char* name;
        std::function<void()> speichern;
    };
    const Fall fälle[] = {
        {"Rand", [&] { zelleKlicken(3); tippen(QStringLiteral("30")); }},
        {"Ausrichtung", [&] { zelleKlicken(5); QTest::keyClick(d->Combo2, Qt::Key_End); warten(); }},
        // The font dialog does not open for an element that is gone.
        {"Schrift", [&] { zelleKlicken(1); }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(menü(d->hinzufügen(9)));
        const long long gezeigt = d->Label8->text().toLongLong();
        auto zweite = platform::db::Verbindung::öffnen(db().datei());
        ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE ElementID = ?"),
                                   {gezeigt}),
                  1);
        zweite.schließen();
        dialoge->meldungBeantworten(dlg::Knopf::ok, weg);
        f.speichern();
        EXPECT_EQ(dialoge->offeneAntworten(), 0);
        EXPECT_FALSE(d->Hintergrund->isVisible());
        EXPECT_FALSE(liste().contains(QStringLiteral("Seitennummerierung")));
        EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Druckelemente WHERE ElementID = ?"), {gezeigt}).alsBool());
        EXPECT_NE(wert(QStringLiteral("SELECT top FROM Druckelemente WHERE ElementID = ?"), {gezeigt}), Wert(30.0));
    }
    // The panel makes one new element for each that was gone, no more.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt(), zeilen + 2);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(dialoge.prüfen());
}

// The same when the deleted row has been taken over meanwhile by a new
// element of another layout (the factory layout of the quotation takes
// deleted rows): the store writes nothing into that layout's element.
TEST_F(Eigenschaften, ElementVonEinemAnderenEntwurfGenommen)
{
    ASSERT_NO_FATAL_FAILURE(seitennummerZeigen());
    const QString weg = u8("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht.");
    struct Fall {
        const char* name;
        std::function<void()> speichern;
    };
    const Fall fälle[] = {
        {"Rand", [&] { zelleKlicken(3); tippen(QStringLiteral("30")); }},
        {"Ausrichtung", [&] { zelleKlicken(5); QTest::keyClick(d->Combo2, Qt::Key_End); warten(); }},
        {"Schrift", [&] { zelleKlicken(1); }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(menü(d->hinzufügen(9)));
        const long long gezeigt = d->Label8->text().toLongLong();
        auto zweite = platform::db::Verbindung::öffnen(db().datei());
        ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE ElementID = ?"),
                                   {gezeigt}),
                  1);
        // The quotation's page number takes the row, as a factory layout does.
        ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = False, EntwurfID = 4, "
                                                  "top = 275, [left] = 190, width = 2, [Font] = 'Arial', "
                                                  "Fontsize = 10 WHERE ElementID = ?"),
                                   {gezeigt}),
                  1);
        zweite.schließen();
        const QString vorher = reihe(QStringLiteral("SELECT EntwurfID, Typ, gelöscht, top, [left], width, [Font], "
                                                    "Fontsize FROM Druckelemente WHERE ElementID = %1")
                                         .arg(gezeigt));
        ASSERT_EQ(vorher, QStringLiteral("4|9|0|275|190|2|Arial|10"));
        dialoge->meldungBeantworten(dlg::Knopf::ok, weg);
        f.speichern();
        EXPECT_EQ(dialoge->offeneAntworten(), 0);
        EXPECT_FALSE(d->Hintergrund->isVisible());
        EXPECT_EQ(reihe(QStringLiteral("SELECT EntwurfID, Typ, gelöscht, top, [left], width, [Font], Fontsize FROM "
                                       "Druckelemente WHERE ElementID = %1")
                            .arg(gezeigt)),
                  vorher);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
