// The price list from the stock window's menu "&Drucke", "&Preisliste",
// "&Drucken" and its print choice frame, on the recording target and as PDF.
#include "listen.h"

#include "platform/print/druckerziel.h"
#include "stock/preise/preise.h"
#include "stock/preise/intern.h"
#include "support/druck.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

namespace bestandtest {

namespace {

// Prints the price list through the stock window's menu and choice frame and checks the recorded
// texts, their positions, the pages and the dialogs. In most tests anlegen() fills the tables,
// öffnen() opens the window and drucken() goes from the menu to the print button. Dialog answers
// are queued before the click or key that opens the dialog. Articles and systems are printed as
// two separate documents, so a full run gives two document ends or two PDF files. The later tests
// cover missing selection rows, the keyboard, existing files, remembered files and user rights.
const QString kBeschreibung = QStringLiteral(
    "Digitales Mischpult mit zehn Kanälen, zwei Effektgeräten, Phantomspeisung und USB-Anschluss für Aufnahmen");

} // namespace

class Preisliste : public MitListen {
protected:
    long audio = 0, licht = 0;
    void anlegen()
    {
        audio = gruppe(QStringLiteral("Audio"));
        licht = gruppe(QStringLiteral("Licht"));
        const long video = gruppe(QStringLiteral("Video"));
        // The group is marked deleted while its article Beamer is not, so the list has to leave
        // the article out on account of its group.
        db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gelöscht = True WHERE ArtikelgruppenID = ?"), {video});
        artikel(audio, QStringLiteral("Mischpult"), {{QStringLiteral("Hersteller"), QStringLiteral("Yamaha")},
                                                      {QStringLiteral("Typ"), QStringLiteral("MG10")},
                                                      {QStringLiteral("Preis"), 25.5},
                                                      {QStringLiteral("Beschreibung"), kBeschreibung}});
        // The cable is a live article in a live group. Its selection row, switched off below, is
        // the only thing that keeps it off the list.
        const long kabel = artikel(audio, QStringLiteral("Kabel"), {{QStringLiteral("Hersteller"), QStringLiteral("Cordial")},
                                                                    {QStringLiteral("Typ"), QStringLiteral("XLR")}});
        artikel(audio, QStringLiteral("Alt"), {{QStringLiteral("Typ"), QStringLiteral("gelöscht")}, {QStringLiteral("gelöscht"), -1}});
        artikel(video, QStringLiteral("Beamer"), {{QStringLiteral("Typ"), QStringLiteral("Beamer X")}});
        einfügen(QStringLiteral("KombiArtikel"), {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Tonanlage klein")},
                                                  {QStringLiteral("KombinationsPreis"), 80},
                                                  {QStringLiteral("KombiArtikelBeschreibung"), QStringLiteral("Zwei Boxen")},
                                                  {QStringLiteral("ArtikelgruppenID"), audio},
                                                  {QStringLiteral("gelöscht"), false}});
        // Each spotlight takes an entry row and a blank row, so 45 of them need 90 rows and run
        // over the first page. The two-digit numbers make the order by name equal to the order by
        // number: 02 comes before 10.
        for (int i = 1; i <= 45; ++i)
            artikel(licht, QStringLiteral("Scheinwerfer %1").arg(i, 2, 10, QLatin1Char('0')),
                    {{QStringLiteral("Hersteller"), QStringLiteral("ETC")},
                     {QStringLiteral("Typ"), QStringLiteral("S4 %1").arg(i, 2, 10, QLatin1Char('0'))},
                     {QStringLiteral("Preis"), 12}});
        // PA groß is inserted before Funkstrecke, so the printed order shows sorting by name and
        // not by insertion. Funkstrecke has no description, which covers the empty column.
        einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("PA groß")},
                                             {QStringLiteral("Systembeschreibung"), QStringLiteral("Vier Tops, zwei Subwoofer")},
                                             {QStringLiteral("Systempreis"), 300}, {QStringLiteral("gelöscht"), false}});
        einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("Funkstrecke")},
                                             {QStringLiteral("Systempreis"), 150}, {QStringLiteral("gelöscht"), false}});
        // The selection rows as the selection window adds them; the cable is not to print.
        stock::PreislistenzeilenErgänzen();
        // Runs after the completion, because an UPDATE needs the row to exist already.
        db().ausführen(QStringLiteral("UPDATE Preislistendruck SET drucken = False WHERE HerkunftID = 1 AND ArtikelID = ?"),
                       {kabel});
        // Even marked, a deleted article and the article of a deleted group do not print.
        db().ausführen(QStringLiteral("INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken) "
                                      "SELECT ArtikelBezeichnungID, 1, True FROM ArtikelBezeichnungen "
                                      "WHERE ArtikelBezeichnung IN ('Alt', 'Beamer')"));
    }
    // Needs an open stock window. It also checks the state in which the frame opens: both sections
    // ticked and the "&Datei" menu locked until the frame is closed.
    void drucken(const Druckerwahl& wahl)
    {
        ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
        ASSERT_TRUE(f->Frame7->isVisible());
        EXPECT_TRUE(f->Check3->isChecked());
        EXPECT_TRUE(f->Check5->isChecked());
        EXPECT_FALSE(f->Datei->isEnabled());
        // The answer has to be queued before the click, since the printer set-up opens while the
        // click is being handled.
        dialoge->druckerBeantworten(wahl);
        klick(f->Command15);
    }
};

TEST_F(Preisliste, ArtikelNachGruppenMitUmbruchSeitenwechselUndKombiartikelDannSysteme)
{
    anlegen();
    öffnen();
    drucken(a4());
    ASSERT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Druckeinrichtung"));
    const QString b = QStringLiteral(" ");  // a kit article's maker

    // The article document: banner, heading, column headings, then per group.
    const QList<Vorgang> t = texte(1);
    QStringList anfang;
    for (int i = 0; i < 20 && i < t.size(); ++i) anfang << t[i].text;
    // Blank rows are recorded as empty texts and so count in the order. Within the group the kit
    // article comes before the single articles, and Yamaha follows it directly because the cable
    // is switched off.
    EXPECT_EQ(anfang.mid(0, 16),
              (QStringList{QStringLiteral("Preisliste für einzelne Artikel"), QString(),
                           QStringLiteral("Tagesmietpreise zzgl. Mehrwertsteuer"), QString(), QStringLiteral("Hersteller"),
                           QStringLiteral("Typ"), QStringLiteral("Preis"), QStringLiteral("Beschreibung"), QString(),
                           QStringLiteral("Audio"), b, QStringLiteral("Tonanlage klein"), betrag(80),
                           QStringLiteral("Zwei Boxen"), QString(), QStringLiteral("Yamaha")}));
    // Four reasons for staying off the list: a cleared selection row, a deleted article, an
    // article in a deleted group, and that group's heading. The articles are looked for by type,
    // as the list prints no article names.
    for (const QString& nie : {QStringLiteral("XLR"), QStringLiteral("gelöscht"), QStringLiteral("Beamer X"),
                               QStringLiteral("Video")})
        EXPECT_FALSE(papier.texte().contains(nie)) << nie.toStdString();

    // Margin 21 of the 210 mm width: columns at 21, 61 and 101, prices ending at 189.
    const Vorgang gruppe = text(QStringLiteral("Audio"));
    EXPECT_DOUBLE_EQ(gruppe.x1, 21);
    EXPECT_EQ(gruppe.schrift, (Schrift{QStringLiteral("Arial"), 11, true}));
    const Vorgang kombi = text(QStringLiteral("Tonanlage klein"));
    EXPECT_DOUBLE_EQ(kombi.x1, 61);
    EXPECT_EQ(kombi.schrift, kArial8);
    // Prices are right-aligned, so their right edge is checked: 210 - 21 = 189. The left edge
    // would move with the width of the amount.
    EXPECT_NEAR(text(betrag(80)).x2, 189, 1e-6);
    EXPECT_NEAR(text(betrag(80)).y1, kombi.y1, 1e-9);
    EXPECT_EQ(text(QStringLiteral("Hersteller")).schrift, kArial8Fett);

    // The description wraps at 70 mm from x 101, its first row beside the type;
    // a blank row follows the entry.
    const double lh = zeile(kArial8);
    const Vorgang typ = text(QStringLiteral("MG10"));
    QStringList reihen;
    double y = typ.y1;
    // The type is followed by the price and then by the first description row, hence the step of
    // 2.
    int i = int(t.indexOf(typ)) + 2;
    // The empty text that closes the entry ends the loop. By then y has moved on one row height
    // per description row and stands at the blank row: with three rows, at typ.y1 + 3 * lh.
    for (; i < t.size() && !t[i].text.isEmpty(); ++i, y += lh) {
        EXPECT_DOUBLE_EQ(t[i].x1, 101);
        EXPECT_NEAR(t[i].y1, y, 1e-9);
        EXPECT_LT(t[i].x2 - t[i].x1, 70);
        reihen << t[i].text;
    }
    // How many rows there are depends on the font's metrics, so only the fact that the text wraps
    // is required.
    EXPECT_GE(reihen.size(), 2);
    // Joining the rows with single spaces must give back the whole text. This shows that lines
    // break only at spaces and that no word is lost or cut.
    EXPECT_EQ(reihen.join(b), kBeschreibung);
    // t[i] is the blank row, so the next text is the following group's heading. It stands one row
    // height lower, which means a single blank row separates the groups.
    EXPECT_EQ(t[i + 1].text, QStringLiteral("Licht"));
    EXPECT_NEAR(t[i + 1].y1, y + lh, 1e-9);

    // The page break: the first entry that starts below 255 mm opens page 2,
    // under the column headings at 20 mm; page 1 ends with its footer.
    QList<Vorgang> seite2;
    for (const Vorgang& v : t)
        if (v.seite == 2) seite2.append(v);
    ASSERT_GE(seite2.size(), 5);
    // Page 2 repeats only the column headings, without banner or title. Texts 0 to 3 are the
    // headings, 4 is the blank row and 5 the first entry.
    EXPECT_EQ(seite2[0].text, QStringLiteral("Hersteller"));
    EXPECT_NEAR(seite2[0].y1, 20, 1e-9);
    EXPECT_EQ(seite2[4].text, QString());  // the heading's blank row
    const Vorgang erster = seite2[5];
    EXPECT_EQ(erster.text, QStringLiteral("ETC"));
    // The heading row and the blank row below it put the first entry two row heights under the top
    // at 20 mm.
    EXPECT_NEAR(erster.y1, 20 + 2 * lh, 1e-9);
    double letzterStart = 0;
    // The last match wins, so this ends as the start of the last spotlight on page 1.
    for (const Vorgang& v : t)
        if (v.seite == 1 && v.text == QStringLiteral("ETC")) letzterStart = v.y1;
    EXPECT_LE(letzterStart, 255);
    // Entries are two row heights apart, so the next one would have started below the limit. With
    // rows of 3.5 mm, a last start at 250 passes and the next at 257 belongs on page 2.
    EXPECT_GT(letzterStart + 2 * lh, 255);
    // The footer must appear exactly once on page 1. Its text has two spaces before the number.
    const int ersteSeite = int(std::count_if(t.begin(), t.end(), [](const Vorgang& v) {
        return v.seite == 1 && v.text == QStringLiteral("Seite  1");
    }));
    EXPECT_EQ(ersteSeite, 1);
    EXPECT_EQ(t.last().text, QStringLiteral("Seite  2"));
    // The group runs on over the page break, and its heading is not printed again on page 2.
    EXPECT_EQ(papier.texte().count(QStringLiteral("Licht")), 1);  // no second group heading

    // The systems document: banner and heading, the entries by name.
    const QList<Vorgang> s = texte(2);
    QStringList system;
    for (const Vorgang& v : s) system << v.text;
    // Funkstrecke is followed by two empty texts, its empty description and the blank row after
    // the entry. PA groß has its description in the first of these places and so only one empty
    // text.
    EXPECT_EQ(system.mid(0, 17),
              (QStringList{QStringLiteral("Preisliste für komplette Systeme"), QString(),
                           QStringLiteral("Tagesmietpreise zzgl. Mehrwertsteuer"), QString(), QStringLiteral("Bezeichnung"),
                           QStringLiteral("Preis"), QStringLiteral("Beschreibung"), QString(), QStringLiteral("Funkstrecke"),
                           betrag(150), QString(), QString(), QStringLiteral("PA groß"), betrag(300),
                           QStringLiteral("Vier Tops, zwei Subwoofer"), QString(), QStringLiteral(" /   /  /  / ")}));
    // Page numbers start again at 1 in each document.
    EXPECT_EQ(system.last(), QStringLiteral("Seite  1"));
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Vier Tops, zwei Subwoofer"), 2).x1, 66);
    EXPECT_NEAR(text(betrag(300), 2).x2, 189, 1e-6);
    ASSERT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 2);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende)[0].papier, QStringLiteral("A4"));

    // The window is free again; the bar stands at the systems' count.
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_TRUE(f->Datei->isEnabled());
    EXPECT_EQ(f->ProgressBar1->value(), 2);
}

TEST_F(Preisliste, NurSystemeOhneMarkierteSystemeUndQuerformat)
{
    anlegen();
    // The system rows stay in place and are only switched off. In that case the systems document
    // is still printed, with its heading and footer but no entries; the message tested further
    // down is for sections that have no rows at all.
    db().ausführen(QStringLiteral("UPDATE Preislistendruck SET drucken = False WHERE HerkunftID = 3"));
    öffnen();
    ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
    // On the box of the check box, where a user clicks.
    QTest::mouseClick(f->Check3, Qt::LeftButton, {}, QPoint(6, f->Check3->height() / 2));
    warten();
    EXPECT_FALSE(f->Check3->isChecked());
    dialoge->druckerBeantworten(a4(true));
    klick(f->Command15);
    // One document: banner, heading and footer of the systems on a landscape page.
    EXPECT_EQ(papier.texte(), (QStringList{QStringLiteral("Preisliste für komplette Systeme"), QString(),
                                           QStringLiteral("Tagesmietpreise zzgl. Mehrwertsteuer"), QString(),
                                           QStringLiteral(" /   /  /  / "), QStringLiteral("Seite  1")}));
    const QList<Vorgang> boxen = papier.vorgänge(Vorgangsart::Rechteck);
    ASSERT_EQ(boxen.size(), 1);
    // A tenth of the 297 mm width is 29.7, cut to 29. The right edge keeps the same margin: 297 -
    // 29 = 268.
    EXPECT_DOUBLE_EQ(boxen[0].x1, 29);  // Int(297 / 10)
    EXPECT_DOUBLE_EQ(boxen[0].x2, 297 - 29);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_EQ(papier.vorgänge().last().ausrichtung, platform::print::Ausrichtung::Querformat);
}

// Articles and systems for which "Preisliste → Erstellen" has not yet made
// selection rows: the chosen sections have nothing to print, which is said,
// and no printer dialog, page or document follows.
TEST_F(Preisliste, OhneAuswahlzeilenGemeldetUndNichtsGedruckt)
{
    // The data is set up here and not by anlegen(), because that method already completes the
    // selection rows whose absence is tested.
    const long audio = gruppe(QStringLiteral("Audio"));
    artikel(audio, QStringLiteral("Mischpult"), {{QStringLiteral("Typ"), QStringLiteral("MG10")}, {QStringLiteral("Preis"), 25.5}});
    einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("PA groß")},
                                         {QStringLiteral("Systempreis"), 300}, {QStringLiteral("gelöscht"), false}});
    const QString meldung = QStringLiteral("Für die Preisliste ist noch nichts ausgewählt.\n"
                                           "Wählen Sie unter „Preisliste → Erstellen“ die Artikel und Systeme aus, "
                                           "die sie enthalten soll.");
    struct Fall {
        const char* name;
        bool systemzeile;  // only the system has its selection row
        bool artikel, systeme;
    };
    // In the second case a row does exist, but for the section that is not chosen. The message
    // must still come, so only rows of the chosen sections may count.
    for (const Fall& fall : {Fall{"keine Zeilen, beide Teile", false, true, true},
                             Fall{"nur die Systemzeile, nur Artikel", true, true, false}}) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("DELETE FROM Preislistendruck"));
        if (fall.systemzeile)
            db().ausführen(QStringLiteral("INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken, gesperrt) "
                                          "SELECT SystemID, 3, True, '0' FROM Systeme"));
        öffnen();
        ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
        if (!fall.artikel) QTest::mouseClick(f->Check3, Qt::LeftButton, {}, QPoint(6, f->Check3->height() / 2));
        if (!fall.systeme) QTest::mouseClick(f->Check5, Qt::LeftButton, {}, QPoint(6, f->Check5->height() / 2));
        warten();
        // Makes sure the clicks really hit the boxes. Otherwise the case would run with the wrong
        // sections and its result would mean nothing.
        ASSERT_EQ(f->Check3->isChecked(), fall.artikel);
        ASSERT_EQ(f->Check5->isChecked(), fall.systeme);
        dialoge->meldungBeantworten(Knopf::ok, meldung);
        klick(f->Command15);
        ASSERT_TRUE(dialoge.prüfen());
        // Exactly one dialog, the message itself, so the printer set-up was not opened.
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::information);
        EXPECT_TRUE(papier.vorgänge().isEmpty()) << papier.protokoll().toStdString();
        EXPECT_FALSE(f->Frame7->isVisible());
        EXPECT_TRUE(f->Datei->isEnabled());
        // Clears the dialogs shown so far, so that the next case again finds exactly one. The
        // window is discarded as well, and each case starts with a newly opened one.
        dialoge->leeren();
        platform::controls::alleFensterVerwerfen();
    }

    // The selection window made the rows: the list prints.
    stock::PreislistenzeilenErgänzen();
    öffnen();
    drucken(a4());
    EXPECT_TRUE(papier.texte().contains(QStringLiteral("MG10")));
    EXPECT_TRUE(papier.texte().contains(QStringLiteral("PA groß")));
}

TEST_F(Preisliste, EscapeSchließtDenRahmenReturnDruckt)
{
    anlegen();
    öffnen();
    auto taste = [&](Qt::Key k) {
        // The key goes to the window and not to a chosen widget, so it reaches whatever has the
        // focus, as a real keystroke does.
        QTest::keyClick(f->windowHandle(), k);
        warten();
    };
    ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
    ASSERT_TRUE(f->Frame7->isVisible());
    // The frame has the focus, on its first check box; a space typed there unticks it.
    EXPECT_EQ(QApplication::focusWidget(), f->Check3);
    taste(Qt::Key_Space);
    EXPECT_FALSE(f->Check3->isChecked());
    taste(Qt::Key_Escape);
    EXPECT_FALSE(f->Frame7->isVisible());
    EXPECT_TRUE(f->Datei->isEnabled());
    // Escape closes the frame without printing, although the articles had just been unticked and
    // the systems were still chosen.
    EXPECT_TRUE(papier.vorgänge().isEmpty());

    ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
    EXPECT_FALSE(f->Datei->isEnabled());
    dialoge->druckerBeantworten(a4());
    // Return in the frame works like a click on Command15. The printer answer therefore has to be
    // queued before the key.
    taste(Qt::Key_Return);
    EXPECT_FALSE(f->Frame7->isVisible());
    // Guards the next line, as back() on an empty list is undefined.
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Druckeinrichtung"));
    // The articles were unticked before Escape, yet they print here. Opening the frame again ticks
    // both boxes anew.
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 2);  // articles and systems
    EXPECT_TRUE(f->Datei->isEnabled());
}

TEST_F(Preisliste, AlsPdf)
{
    anlegen();
    const QString datei = pfad(QStringLiteral("Preisliste.pdf"));
    platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
    // Takes the place of the fixture's recording target for this test. Being declared after pdf,
    // it is destroyed first and does not outlive the target it was given.
    platform::print::DruckerErsatz aufPdf(pdf);
    öffnen();
    drucken(Druckerwahl{QString(), 1, datei, QStringLiteral("A4"), false});
    // Each document goes into its own file: the articles with their two pages first, then the
    // systems with one.
    ASSERT_EQ(pdf.pdfDateien().size(), 2);
    EXPECT_TRUE(testumgebung::istPdf(pdf.pdfDateien()[0]));
    EXPECT_EQ(testumgebung::pdfSeiten(pdf.pdfDateien()[0]), 2);
    EXPECT_EQ(testumgebung::pdfSeiten(pdf.pdfDateien()[1]), 1);
}

// A PDF file that exists is replaced only after the question: No opens the
// printer set-up again on the file chosen, and Cancel there prints nothing
// and leaves the file; Yes prints into it.
TEST_F(Preisliste, VorhandeneDateiErstNachRueckfrageErsetzt)
{
    anlegen();
    const QString datei = pfad(QStringLiteral("Preisliste.pdf"));
    {
        // The inner block closes the file when it ends, so its content is on disk before anything
        // is printed.
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // The target starts on a different file name than the one chosen in the dialog. The files
    // checked at the end therefore show that the dialog's choice counts.
    platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{pfad(QStringLiteral("Vorher.pdf"))});
    platform::print::DruckerErsatz aufPdf(pdf);
    const Druckerwahl wahl{QString(), 1, datei, QStringLiteral("A4"), false};
    öffnen();
    ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
    // Three answers are queued in the order of the dialogs: the existing file in the printer
    // set-up, No to replacing it, and Cancel in the set-up that opens again.
    dialoge->druckerBeantworten(wahl);
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Die Datei „") + datei +
                                                 QStringLiteral("“ gibt es schon.\nSoll sie ersetzt werden?"));
    dialoge->druckerBeantworten(std::nullopt);
    klick(f->Command15);
    ASSERT_TRUE(dialoge.prüfen());
    const auto& gezeigt = dialoge->angezeigt();
    ASSERT_EQ(gezeigt.size(), 3u);
    EXPECT_EQ(gezeigt[1].knöpfe, platform::dialogs::Knöpfe::jaNein);
    // No is the default button, so confirming the question without reading it keeps the file.
    EXPECT_EQ(gezeigt[1].standard, Knopf::nein);
    EXPECT_EQ(gezeigt[1].symbol, platform::dialogs::Symbol::frage);
    EXPECT_EQ(gezeigt[1].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(gezeigt[2].titel, QStringLiteral("Druckeinrichtung"));
    EXPECT_EQ(gezeigt[2].druckerStart.pdfDatei, datei);
    EXPECT_TRUE(pdf.pdfDateien().isEmpty());
    QFile gelassen(datei);
    ASSERT_TRUE(gelassen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelassen.readAll(), QByteArray("alt"));
    // Closed here because gelassen lives until the end of the test and the next print writes to
    // the same path. On Windows an open handle can block that.
    gelassen.close();
    EXPECT_TRUE(f->Datei->isEnabled());

    // Forgets the three dialogs of the refused attempt before the second one begins.
    dialoge->leeren();
    ASSERT_TRUE(druckmenü(f->PreislisteDrucken, true));
    dialoge->druckerBeantworten(wahl);
    dialoge->ersetzenBeantworten(Knopf::ja, datei);
    klick(f->Command15);
    ASSERT_TRUE(dialoge.prüfen());
    // The first document takes the chosen name, the second the same name with "-2" before the
    // extension.
    EXPECT_EQ(pdf.pdfDateien(), (QStringList{datei, pfad(QStringLiteral("Preisliste-2.pdf"))}));
    EXPECT_TRUE(testumgebung::istPdf(datei));
}

// Each printout proposes the file it printed into last: the stock list not
// the price list's, and a printout that went to a printer last no file.
TEST_F(Preisliste, JederAusdruckSchlaegtSeineLetzteDateiVor)
{
    anlegen();
    öffnen();
    const QString preise = pfad(QStringLiteral("Preise.pdf"));
    const QString bestand = pfad(QStringLiteral("Bestand.pdf"));
    const auto inDatei = [](const QString& d) { return Druckerwahl{QString(), 1, d, QStringLiteral("A4"), false}; };
    // Reads what the latest printer set-up was opened with, not what was answered in it. It
    // therefore shows the file remembered from the printout before.
    const auto vorgeschlagen = [this] { return dialoge->angezeigt().back().druckerStart.pdfDatei; };
    const auto bestandsliste = [&](const Druckerwahl& w) {
        // The stock list has no choice frame: its menu entry opens the printer set-up directly, so
        // the answer is queued before the menu is used.
        dialoge->druckerBeantworten(w);
        ASSERT_TRUE(druckmenü(f->DateiDruckeBestandsliste));
    };

    drucken(inDatei(preise));
    EXPECT_EQ(vorgeschlagen(), QString());
    bestandsliste(inDatei(bestand));
    // The price list has just gone into a file, but the stock list has none of its own yet and
    // proposes nothing.
    EXPECT_EQ(vorgeschlagen(), QString());
    // This run is still offered Preise.pdf but is answered with a printer and no file. The last
    // price list below therefore proposes nothing, while the stock list in between keeps
    // Bestand.pdf.
    drucken(a4());
    EXPECT_EQ(vorgeschlagen(), preise);
    bestandsliste(inDatei(bestand));
    EXPECT_EQ(vorgeschlagen(), bestand);
    drucken(a4());
    EXPECT_EQ(vorgeschlagen(), QString());
    EXPECT_EQ(papier.pdfDatei(), QString());  // the price list went to the printer
    ASSERT_TRUE(dialoge.prüfen());
}

TEST_F(Preisliste, RechteDerBeidenEinträge)
{
    gruppe(QStringLiteral("Audio"));
    rechte(3);
    struct Fall {
        int stufe;
        bool erstellen;
        bool erlaubt;
    };
    // Level 0 refuses printing, level 1 allows printing but not creating the list, and level 3
    // allows creating it.
    for (const Fall& fall : {Fall{0, false, false}, Fall{1, false, true}, Fall{1, true, false}, Fall{3, true, true}}) {
        SCOPED_TRACE(testing::Message() << "Stufe " << fall.stufe << (fall.erstellen ? " Erstellen" : " Drucken"));
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET PreislisteDrucken = ? WHERE AdressenID = ?"),
                       {fall.stufe, benutzer});
        öffnen();
        if (!fall.erlaubt)
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
        // The entry can be chosen even without the right. The refusal comes as a message
        // afterwards, not as a greyed-out entry.
        ASSERT_TRUE(druckmenü(fall.erstellen ? f->PreislisteErstellen : f->PreislisteDrucken, true));
        ASSERT_TRUE(dialoge.prüfen());
        if (fall.erstellen) {
            // Exactly one of the two windows is loaded: with the right, the selection window takes
            // the stock window's place; without it, the stock window stays. f is therefore used
            // only in the other branch.
            EXPECT_EQ(platform::controls::istGeladen(QStringLiteral("Preise")), fall.erlaubt);
            EXPECT_EQ(platform::controls::istGeladen(QStringLiteral("Bestandserfassung")), !fall.erlaubt);
        } else {
            EXPECT_EQ(f->Frame7->isVisible(), fall.erlaubt);
            // Command16 closes the frame without printing. After it, the allowed and the refused
            // case must look alike: no frame, and the menu free.
            if (fall.erlaubt) klick(f->Command16);
            EXPECT_FALSE(f->Frame7->isVisible());
            EXPECT_TRUE(f->Datei->isEnabled());
        }
        // The next level is written to the table before a new window is opened, so no window from
        // the previous case may remain.
        platform::controls::alleFensterVerwerfen();
    }
}

} // namespace bestandtest
