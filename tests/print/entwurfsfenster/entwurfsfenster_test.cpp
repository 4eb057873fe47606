// The layout designer on a new database with an order: opened as the
// printing windows open it, beside the preview, with the menu entries of each
// document kind; the page-number, date and text panels with their rows,
// stored at once and drawn into the preview; the element list and the page
// choice; the test print on paper; the ways out.
#include "print/entwerfen/entwurfsfenster.h"

#include "entwurfsfenster_umgebung.h"

#include "print/dialoge/druckoptionen.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using namespace entwurfstest;

// The invoice's layout from its opener: the designer at the left edge beside
// the preview, the first page of the built-in layout drawn and listed, and for
// each document kind its entries, captions and name; a number without a row
// of its own changes nothing.
TEST_F(Entwerfen, OeffnenUndEintraegeJeDokument)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    auto* v = dynamic_cast<print::Druckvorsch*>(ctl::fenster(QStringLiteral("Druckvorsch")));
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Eigenschaften Inhaltsangaben"));
    // Screen 15360 x 11520 twips; the preview 11020 high, A4 wide, at the right.
    const QRectF g = ctl::fenstergeometrie(d);
    const double breite = 11020 * 0.70707070707071;
    EXPECT_NEAR(g.left(), 0, 15);
    EXPECT_NEAR(g.top(), 0, 15);
    EXPECT_NEAR(g.width(), 15360 - breite, 15);
    EXPECT_NEAR(g.height(), 11020, 15);
    EXPECT_TRUE(d->Option1->isChecked());
    EXPECT_EQ(d->StatusBar1->text(1), QStringLiteral("Rechnung"));
    // The built-in first page, written by the first drawing.
    const QStringList erste = elemente(11, true);
    ASSERT_EQ(erste.size(), 9);
    EXPECT_EQ(liste(), erste);
    EXPECT_TRUE(seite.text(QStringLiteral("Rechnung-Nr: 1")));
    EXPECT_TRUE(seite.text(QStringLiteral("Ihre Produktion: Sommerfest")));
    EXPECT_EQ(seite.vorgänge(Vorgangsart::Dokumentende).size(), 0);
    for (QWidget* w : {static_cast<QWidget*>(d->Hintergrund), static_cast<QWidget*>(d->Frame3),
                       static_cast<QWidget*>(d->Frame4), static_cast<QWidget*>(d->Eingabe3),
                       static_cast<QWidget*>(d->Frame6), static_cast<QWidget*>(d->Frame1), d->Frame5})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(d->Frame2->isVisible());
    EXPECT_EQ(d->Eigentabelle->zeilenhöhe(0), 1);
    EXPECT_EQ(d->Eigentabelle->spaltenbreite(0), 2600);
    EXPECT_EQ(d->Eigentabelle->spaltenbreite(1), 4300);
    EXPECT_EQ(d->Spaltentabelle->spaltenbreite(1), 2700);
    EXPECT_EQ(d->Spaltentabelle->spaltenbreite(4), 1);

    struct Fall {
        int druckNr, entwurf;
        const char* name;   // panel 1 afterwards
        QStringList einträge;
    };
    const QStringList kunde = {"Anrede", "Datum", "Auftragnummer", "Hintergrundbild", "Artikeltabelle"};
    const Fall fälle[] = {
        {0, 11, "Rechnung",
         kunde + QStringList{"Rechnungsnummer", "Anschrift", "Überschrift", "Unterschrift Kunde", "Sachbearbeiter",
                             "Seitennummerierung", "Veranstaltungstitel", "Zahlungsvereinbarung", "zusätzliche Mitteilung"}},
        {1, 4, "Angebot",
         kunde + QStringList{"Anschrift", "Überschrift", "Unterschrift Kunde", "Sachbearbeiter", "Seitennummerierung",
                             "Veranstaltungstitel", "Zahlungsvereinbarung", "zusätzliche Mitteilung"}},
        {11, 1, "Lieferschein",
         {"Anrede", "Datum", "Abholer", "Auftragnummer", "Hintergrundbild", "Artikeltabelle", "Kontrolliert durch",
          "Anschrift", "Überschrift", "Unterschrift Kunde", "Sachbearbeiter", "Seitennummerierung",
          "Veranstaltungstitel", "zusätzliche Mitteilung"}},
        {15, 6, "Warenbestellung",
         {"Anrede", "Datum", "Hintergrundbild", "Artikeltabelle", "Anschrift", "Überschrift", "Unterschrift Kunde",
          "Sachbearbeiter", "Seitennummerierung", "Veranstaltungstitel", "zusätzliche Mitteilung", "Lieferantennummer"}},
        {17, 8, "Vertrag Dry Hire",
         {"Datum", "Termin Abholung", "Termin Rückgabe", "Hintergrundbild", "Artikeltabelle", "Anschrift",
          "Überschrift", "Unterschrift Kunde", "Unterschrift eigene", "Sachbearbeiter", "Seitennummerierung",
          "Veranstaltungstitel", "zusätzliche Mitteilung", "Vertragsgegenstand"}},
        {18, 9, "Artikelkonten",
         {"Datum", "von Datum", "Hintergrundbild", "Artikeltabelle", "Überschrift", "Seitennummerierung"}},
        {19, 10, "Entnahmeschein",
         {"Datum", "Datum", "Hintergrundbild", "Artikeltabelle", "Überschrift", "Unterschrift Kunde",
          "Seitennummerierung", "Veranstaltungstitel"}},
        {21, 21, "Zollpapier",
         {"Datum", "Auftragnummer", "Hintergrundbild", "Artikeltabelle", "Kontrolliert durch", "Anschrift",
          "Überschrift", "Seitennummerierung", "Veranstaltungstitel", "zusätzliche Mitteilung"}},
        {24, 24, "Verlustbeleg",
         {"Datum", "Auftragnummer", "Hintergrundbild", "Artikeltabelle", "Überschrift", "Sachbearbeiter",
          "Seitennummerierung", "Text"}},
        {25, 25, "",
         {"Datum", "Hintergrundbild", "Artikeltabelle", "Überschrift", "Unterschrift Mitarbeiter", "Sachbearbeiter",
          "Seitennummerierung"}},
        {23, 23, "", {"Datum", "Hintergrundbild", "Artikeltabelle", "Überschrift", "Seitennummerierung"}},
        {22, 22, "Verlustbeträge",
         {"Anrede", "Datum", "Auftragnummer", "Hintergrundbild", "Artikeltabelle", "Anschrift", "Überschrift",
          "Unterschrift Kunde", "Sachbearbeiter", "Seitennummerierung", "Veranstaltungstitel", "Zahlungsvereinbarung",
          "zusätzliche Mitteilung", "Text"}},
        {99, 22, "Verlustbeträge",
         {"Anrede", "Datum", "Auftragnummer", "Hintergrundbild", "Artikeltabelle", "Anschrift", "Überschrift",
          "Unterschrift Kunde", "Sachbearbeiter", "Seitennummerierung", "Veranstaltungstitel", "Zahlungsvereinbarung",
          "zusätzliche Mitteilung", "Text"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.druckNr);
        // The designer stays open; the next opener shows it for its kind.
        klicken(d->Option2);
        ASSERT_NO_FATAL_FAILURE(öffnen(f.druckNr, f.entwurf));
        EXPECT_TRUE(d->Option1->isChecked());
        EXPECT_EQ(liste(), elemente(f.entwurf, true));
        EXPECT_EQ(d->StatusBar1->text(1), u8(f.name));
        EXPECT_EQ(sichtbareEinträge(), f.einträge);
    }
    EXPECT_EQ(d->hinzufügen(204)->text(), QStringLiteral("Unterschrift Mitarbeiter"));
    EXPECT_EQ(d->hinzufügen(7)->text(), QStringLiteral("Datum"));
    EXPECT_EQ(wert(QStringLiteral("SELECT RechNr FROM Verleihaufträge WHERE AuftragNr = 500")), Wert());
}

// The page number on both pages: created with its defaults on a page without
// one (in a row of its own, not in a deleted one), shown again from the row,
// listed; the designer comes back to the first page.
TEST_F(Entwerfen, SeitennummerAufBeidenSeiten)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    // The page numbers of the built-in layout were deleted; one of them had
    // a height and a language.
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True, height = 5, Sprache = 3 "
                                            "WHERE EntwurfID = 11 AND Typ = 9")),
              2);
    const long long höchste = wert(QStringLiteral("SELECT Max(ElementID) FROM Druckelemente")).alsGanzzahl();
    const int zeilen = wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt();
    QAction* eintrag = d->hinzufügen(9);
    ASSERT_TRUE(menü(eintrag));

    const QStringList neu = {u8("Schriftart\tArial"), u8("Text vor der Nummer\tSeite - "), u8("Rand oben (mm)\t210"),
                             u8("Rand links (mm)\t190"), u8("Ausrichtung\trechts")};
    EXPECT_EQ(gitter(), neu);
    EXPECT_EQ(d->Eigentabelle->zeilenhöhe(3), 330);
    EXPECT_TRUE(d->Hintergrund->isVisible());
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften der Seitennummerierung"));
    EXPECT_EQ(d->Label11->text(), QStringLiteral("9"));
    const long long id = d->Label8->text().toLongLong();
    EXPECT_EQ(id, höchste + 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt(), zeilen + 1);
    EXPECT_EQ(testumgebung::zeilen(db(), {QStringLiteral("SELECT EntwurfID, Typ, Elementname, gelöscht, top, [left], "
                                                         "width, [Text], Font, Fontsize, Forecolor, Seite1, height, "
                                                         "Sprache FROM Druckelemente WHERE ElementID = %1")
                                              .arg(id)}),
              QStringList{QStringLiteral("SELECT EntwurfID, Typ, Elementname, gelöscht, top, [left], width, [Text], "
                                         "Font, Fontsize, Forecolor, Seite1, height, Sprache FROM Druckelemente "
                                         "WHERE ElementID = %1|11|9|Seitennummerierung|0|210|190|1|Seite - |Arial|9|0|"
                                         "-1||")
                              .arg(id)});
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE Typ = 9 AND gelöscht = True")).alsInt(), 2);
    EXPECT_TRUE(liste().contains(QStringLiteral("Seitennummerierung")));
    EXPECT_EQ(liste(), elemente(11, true));
    // Drawn into the preview at half size: its right end at 95 mm, 105 mm down.
    const pp::Vorgang* nummer = seite.text(QStringLiteral("Seite - 1"));
    ASSERT_TRUE(nummer);
    EXPECT_NEAR(nummer->x2, 95, 0.01);
    EXPECT_NEAR(nummer->y1, 105, 0.01);

    // Again: the stored element, no row more.
    ASSERT_TRUE(menü(eintrag));
    EXPECT_EQ(d->Label8->text().toLongLong(), id);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente")).alsInt(), zeilen + 1);
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text vor der Nummer\tSeite - "),
                                     u8("Rand oben (mm)\t210,0"), u8("Rand links(mm)\t190,0"), u8("Ausrichtung\trechts")}));

    // The following pages: the panel goes away, the list shows that page, and
    // the entry makes an element of its own there.
    klicken(d->Option2);
    EXPECT_FALSE(d->Hintergrund->isVisible());
    EXPECT_EQ(d->Label8->text().toLongLong(), id);
    EXPECT_EQ(liste(), elemente(11, false));
    EXPECT_FALSE(liste().contains(QStringLiteral("Seitennummerierung")));
    ASSERT_TRUE(menü(eintrag));
    EXPECT_EQ(gitter(), neu);
    const long long folge = d->Label8->text().toLongLong();
    EXPECT_EQ(folge, id + 1);
    EXPECT_FALSE(wert(QStringLiteral("SELECT Seite1 FROM Druckelemente WHERE ElementID = ?"), {folge}).alsBool());
    EXPECT_TRUE(seite.text(QStringLiteral("Seite - 2")));
    EXPECT_TRUE(liste().contains(QStringLiteral("Seitennummerierung")));

    // Away and back: the first page again.
    woandersHin();
    ctl::zeigen(d);
    warten();
    EXPECT_TRUE(d->Option1->isChecked());
    EXPECT_EQ(liste(), elemente(11, true));
    EXPECT_TRUE(seite.text(QStringLiteral("Seite - 1")));
    EXPECT_TRUE(dialoge.prüfen());
}

// The dates and the free text of the loss values: the stored texts shown as
// stored, an alignment code outside the three and empty fields shown empty;
// the free text's own rows; a pick in the list opens the element's panel, one
// of a kind without panel only names itself, one deleted meanwhile at another
// workstation refreshes the list.
TEST_F(Entwerfen, DatumTextUndElementliste)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(17, 8));
    // A contract layout without dates.
    ASSERT_EQ(db().ausführen(QStringLiteral("DELETE FROM Druckelemente WHERE EntwurfID = 8 AND Typ IN (7, 8)")), 4);
    ASSERT_TRUE(menü(d->hinzufügen(7)));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text vor dem Datum\tAbholung:"),
                                     u8("Rand oben (mm)\t95"), u8("Rand links (mm)\t70"), u8("Ausrichtung\tlinks")}));
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften Termin Abholung"));
    const long long abholung = d->Label8->text().toLongLong();
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Druckelemente WHERE ElementID = ?"), {abholung}).alsText(),
              QStringLiteral("Abholung:"));
    // The dry-hire contract prints the order's start date behind it.
    EXPECT_TRUE(seite.text(QStringLiteral("Abholung: 01.06.2024")));

    ASSERT_TRUE(menü(d->hinzufügen(8)));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text vor dem Datum\tRückgabe:"),
                                     u8("Rand oben (mm)\t100"), u8("Rand links (mm)\t70"), u8("Ausrichtung\tlinks")}));
    EXPECT_TRUE(seite.text(u8("Rückgabe: 02.06.2024")));
    const long long rückgabe = d->Label8->text().toLongLong();
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Druckelemente SET width = 5, Font = Null, [Text] = Null, top = 12.25 "
                                            "WHERE ElementID = ?"),
                             {rückgabe}),
              1);
    wählen(u8("Termin Rückgabe"));
    EXPECT_EQ(d->Label8->text().toLongLong(), rückgabe);
    EXPECT_EQ(d->Label11->text(), QStringLiteral("8"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\t"), u8("Text vor dem Datum\t"), u8("Rand oben (mm)\t12.3"),
                                     u8("Rand links(mm)\t70.0"), u8("Ausrichtung\t")}));

    // The loss values bring a free text; a second one of it on the page.
    ASSERT_NO_FATAL_FAILURE(öffnen(22, 22));
    const long long erster =
        wert(QStringLiteral("SELECT Min(ElementID) FROM Druckelemente WHERE EntwurfID = 22 AND Typ = 28 AND Seite1 = True"))
            .alsGanzzahl();
    ASSERT_GT(erster, 0);
    wählen(QStringLiteral("Text"));
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Text"));
    EXPECT_EQ(d->Label8->text().toLongLong(), erster);
    EXPECT_EQ(d->Label11->text(), QStringLiteral("28"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"),
                                     u8("Text\tKosten im Falle des Verlustes oder einer nicht reparierbaren Beschädigung"),
                                     u8("Rand oben (mm)\t50.0"), u8("Rand links (mm)\t20.0"), u8("Breite (mm)\t170.0")}));

    // A kind without panel (a row another program version left): named, nothing opened.
    ASSERT_EQ(db().ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, Seite1) "
                                            "VALUES (22, 99, 'Unbekannt', False, True)")),
              1);
    wählen(QStringLiteral("Text"));
    d->Hintergrund->hide();
    wählen(u8("Unbekannt"));
    EXPECT_EQ(d->Label11->text(), QStringLiteral("99"));
    EXPECT_FALSE(d->Hintergrund->isVisible());

    // Deleted at another workstation since the list was filled.
    const int vorher = d->List1->count();
    auto zweite = platform::db::Verbindung::öffnen(db().datei());
    ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = 22 AND "
                                              "Seite1 = True AND Typ = 4")),
              1);
    zweite.schließen();
    wählen(QStringLiteral("AuftragNr"));
    EXPECT_EQ(d->Label11->text(), QStringLiteral("99"));
    EXPECT_EQ(d->List1->count(), vorher - 1);
    EXPECT_FALSE(liste().contains(QStringLiteral("AuftragNr")));

    // A new free text on the following pages of the loss voucher, which has none.
    ASSERT_NO_FATAL_FAILURE(öffnen(24, 24));
    klicken(d->Option2);
    ASSERT_TRUE(menü(d->hinzufügen(28)));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"),
                                     u8("Text\tFällige Beträge im Falle des Verlustes oder der nicht reparierbaren "
                                        "Beschädigung"),
                                     u8("Rand oben (mm)\t50"), u8("Rand links (mm)\t20,0"), u8("Breite (mm)\t180")}));
    ASSERT_TRUE(menü(d->hinzufügen(28)));
    EXPECT_EQ(gitter().value(3), u8("Rand links (mm)\t20.0"));
    EXPECT_EQ(gitter().value(4), u8("Breite (mm)\t180.0"));
    EXPECT_TRUE(dialoge.prüfen());
}

// A panel of the free text passes its failures over; the preview it draws
// tells once that the layout cannot be read. The page number's failure goes
// to the caller, which tells it; nothing else is told for it.
TEST_F(Entwerfen, FehlerDerPanels)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(24, 24));
    const QString vorher = d->Label8->text();
    testumgebung::Rohzugriff roh(db().datei());
    roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente RENAME TO Druckelemente_weg"));
    const QString fehler = QStringLiteral("Die Tabelle oder Abfrage 'Druckelemente' wurde nicht gefunden.\n 3078");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, fehler);
    d->HinzufügenText_Click();
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, fehler);
    EXPECT_TRUE(d->Hintergrund->isVisible());
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Text"));
    EXPECT_TRUE(gitter().isEmpty());
    EXPECT_EQ(d->Label8->text(), vorher);
    EXPECT_EQ(d->Label11->text(), QStringLiteral("28"));
    EXPECT_THROW(d->HinzufügenSeitennummer_Click(), platform::db::DbFehler);
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente_weg RENAME TO Druckelemente"));
}

// The test print of the invoice's layout: on the program's printer without a
// dialog, the page as the preview shows it at twice the size; the order gets
// no number, no open amount, no tick; the print options are asked as for a
// print. Then the same into a PDF file.
TEST_F(Entwerfen, Probedruck)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    int angekreuzt = 0;
    core::Auftragsaktionen aktionen;
    aktionen.berechnetAnkreuzen = [&] { ++angekreuzt; };
    core::setzeAuftragsaktionen(aktionen);
    const QStringList abfrage = {QStringLiteral("SELECT berechnet, RechNr, offen FROM Verleihaufträge")};
    const QStringList vorher = testumgebung::zeilen(db(), abfrage);

    QTimer optionen;
    int gezeigt = 0;
    QObject::connect(&optionen, &QTimer::timeout, [&] {
        auto* o = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
        if (!o || !o->isVisible())
            return;
        ++gezeigt;
        QTest::mouseClick(o->Command13, Qt::LeftButton);
    });
    optionen.start(5);
    // The printer dialog first, as before every printout; Cancel prints nothing.
    dialoge->druckerBeantworten(std::nullopt);
    ASSERT_TRUE(datei(d->DateiProbedruck));
    EXPECT_EQ(dialoge->angezeigt().back().art, platform::dialogs::Art::drucker);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Drucken"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(gezeigt, 0);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    ASSERT_TRUE(datei(d->DateiProbedruck));
    optionen.stop();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(testumgebung::zeilen(db(), abfrage), vorher);
    EXPECT_EQ(angekreuzt, 0);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    // Every text of the preview stands on paper at twice its place (the
    // elements up to the table exactly; the table's cells keep a margin of
    // their own); the page number reads "1" in the preview and " 1" (number
    // text) on paper.
    const QList<pp::Vorgang> vorschau = seite.vorgänge(Vorgangsart::Text);
    const QList<pp::Vorgang> blatt = papier.vorgänge(Vorgangsart::Text);
    ASSERT_GT(vorschau.size(), 40);
    ASSERT_EQ(blatt.size(), vorschau.size());
    bool tabelle = false;
    for (int i = 0; i < vorschau.size(); ++i) {
        const pp::Vorgang& t = vorschau[i];
        // The closing message: on paper the one chosen in the print options.
        if (t.text == u8("hier erscheint die zusätzliche Mitteilung:"))
            break;
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_EQ(blatt[i].text, t.text == QStringLiteral("Seite -1") ? QStringLiteral("Seite - 1") : t.text);
        tabelle = tabelle || t.text == QStringLiteral("Pos.");
        EXPECT_NEAR(blatt[i].x1, 2 * t.x1, tabelle ? 1.01 : 0.01);
        EXPECT_NEAR(blatt[i].y1, 2 * t.y1, 0.01);
        EXPECT_DOUBLE_EQ(blatt[i].schrift.größe, 2 * t.schrift.größe);
    }

    // With "folgende Seite(n)" chosen the test print takes the following
    // pages' elements: their date line, given a text of the user's own
    // (printed as it stands), reads "Köln,den".
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Druckelemente SET [Text] = 'Köln,den ' "
                                            "WHERE EntwurfID = 11 AND Typ = 10 AND Seite1 = False")),
              1);
    klicken(d->Option2);
    optionen.start(5);
    // Two copies chosen: two print jobs.
    platform::dialogs::Druckerwahl zwei;
    zwei.kopien = 2;
    dialoge->druckerBeantworten(zwei);
    ASSERT_TRUE(datei(d->DateiProbedruck));
    optionen.stop();
    QStringList zweites;
    for (const pp::Vorgang& t : papier.vorgänge(Vorgangsart::Text))
        if (t.dokument >= 2 && t.text.startsWith(QStringLiteral("Köln,")))
            zweites << t.text.left(10);
    EXPECT_EQ(zweites, (QStringList{QStringLiteral("Köln,den  "), QStringLiteral("Köln,den  ")}));
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    EXPECT_EQ(testumgebung::zeilen(db(), abfrage), vorher);

    const QString datei = pfad(QStringLiteral("probe.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    pp::DruckerErsatz aufPdf(pdf);
    optionen.start(5);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{QString(), 1, datei});
    ASSERT_TRUE(this->datei(d->DateiProbedruck));
    optionen.stop();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 1);
    EXPECT_EQ(testumgebung::zeilen(db(), abfrage), vorher);
    core::setzeAuftragsaktionen({});
    EXPECT_TRUE(dialoge.prüfen());
}

// The ways out of "&Datei" and the close box: the window named shown, the
// designer and its preview closed each time.
TEST_F(Entwerfen, WegeHinaus)
{
    struct Fall {
        const char* name;
        QAction* print::DruckeEntwerfen::*eintrag;  // nullptr: the close box
        const char* ziel;
    };
    const Fall fälle[] = {
        {"Schließen", &print::DruckeEntwerfen::DateiSchaltzentrale, "Schaltzentrale"},
        {"Materialausgabe", &print::DruckeEntwerfen::DateiWarenausgabe, "Warenausgang"},
        {"Materialrücknahme", &print::DruckeEntwerfen::DateiMaterialrücknahme, "Wareneingang"},
        {"Auftragserfassung", &print::DruckeEntwerfen::DateiAuftragserfassung, "Auftragserfassung"},
        {"Schließfeld", nullptr, "Schaltzentrale"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
        ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
        if (f.eintrag)
            ASSERT_TRUE(datei(d->*f.eintrag));
        else
            d->close();
        warten();
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckvorsch")));
        ASSERT_TRUE(ctl::istGeladen(u8(f.ziel)));
        EXPECT_TRUE(ctl::fenster(u8(f.ziel))->isVisible());
        ctl::fenster(u8(f.ziel))->hide();
    }
}

// The small handlers: the attachment list enables its buttons, a key in the
// title box enables "OK" once a file is named, a key in the name box its "Ok",
// the clock in panel 4; the menus and the list closed and opened again.
TEST_F(Entwerfen, KleineHandler)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
    for (QPushButton* k : {d->Command11, d->Command12, d->Command15, d->Command13, d->Command2})
        k->setEnabled(false);
    d->List2_Click();
    EXPECT_FALSE(d->Command11->isEnabled());
    d->List2->addItem(ctl::eintrag(QStringLiteral("AGB"), 3));
    d->List2->setCurrentRow(0);
    EXPECT_TRUE(d->Command11->isEnabled() && d->Command12->isEnabled() && d->Command15->isEnabled());

    d->Frame6->show();
    d->Frame7->show();
    QTest::keyClick(d->Text3, Qt::Key_A);
    EXPECT_FALSE(d->Command13->isEnabled());
    d->Text3->clear();
    d->Label22->setText(QStringLiteral("/tmp/agb.pdf"));
    QTest::keyClick(d->Text3, Qt::Key_Space);
    EXPECT_FALSE(d->Command13->isEnabled());
    QTest::keyClick(d->Text3, Qt::Key_A);
    EXPECT_TRUE(d->Command13->isEnabled());
    EXPECT_EQ(d->standardknopf(), d->Command13);

    d->Frame1->show();
    QTest::keyClick(d->Text1, Qt::Key_X);
    EXPECT_TRUE(d->Command2->isEnabled());
    EXPECT_EQ(d->standardknopf(), d->Command2);

    EXPECT_EQ(d->Timer1->interval(), 2000);
    EXPECT_TRUE(d->Timer1->isActive());
    const QString jetzt = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    d->Timer1_Timer();
    EXPECT_EQ(d->StatusBar1->text(4).left(10), jetzt.left(10));

    d->menutod();
    EXPECT_FALSE(d->Datei->menuAction()->isEnabled() || d->Bearbeiten->menuAction()->isEnabled()
                 || d->Anlagen->menuAction()->isEnabled() || d->List1->isEnabled());
    d->menuwach();
    EXPECT_TRUE(d->Datei->menuAction()->isEnabled() && d->Bearbeiten->menuAction()->isEnabled()
                && d->Anlagen->menuAction()->isEnabled() && d->List1->isEnabled());
}

} // namespace
