// The designer's lines about the order, customer and company on a new
// database with an order (customer, clerk, checker, title, invoice number and
// date): each entry creates its element with the defaults on a page without
// one, shows the stored one again and another one on the following pages; the
// preview draws it with the order's data. The salutation's text by document;
// the failures that three kinds pass over; an element another workstation
// added; the built-in invoice number where the design means it, moved and printed.
#include "entwurfsfenster_umgebung.h"

#include <QComboBox>

namespace {

using namespace entwurfstest;

class Angaben : public Entwerfen {
protected:
    void SetUp() override
    {
        Entwerfen::SetUp();
        if (HasFatalFailure())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        einfügen("Adressen", {{"AdressenID", 41}, {"Vorname", "Anna"}, {"Name", "Kurz"}});
        ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Adressen SET Briefanrede = 'Sehr geehrte Damen und Herren,' "
                                                "WHERE AdressenID = 40")),
                  1);
        ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET PersonalID = 41, RechNr = 2417, "
                                                "Rechzusatz = 'RE', RechDat = ? WHERE AuftragNr = 500"),
                                 {QDateTime(QDate(2024, 6, 3), QTime(0, 0))}),
                  1);
        einfügen("Kommissionen", {{"AuftragID", 500}, {"Personal1", 41}});
    }

    // The element row as stored, from EntwurfID to Sprache.
    static QString reihe(long long id)
    {
        const QString sql = QStringLiteral("SELECT EntwurfID, Typ, Elementname, gelöscht, top, [left], width, [Text], "
                                           "Font, Fontbold, Fontkursiv, Fontunderlined, Fontsize, Forecolor, Seite1, "
                                           "height, Sprache FROM Druckelemente WHERE ElementID = %1")
                                .arg(id);
        return testumgebung::zeilen(db(), {sql}).value(0).mid(sql.size() + 1);
    }
    // The design holds none of that kind, on either page (deleted rows stay).
    void ohne(int entwurf, int typ)
    {
        (void)db().ausführen(
            QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = ? AND Typ = ?"), {entwurf, typ});
    }
    static long long höchste()
    {
        return wert(QStringLiteral("SELECT Max(ElementID) FROM Druckelemente")).alsGanzzahl();
    }
    // The text of the preview's last drawing that starts so.
    const pp::Vorgang* gezeichnet(const QString& anfang) const
    {
        const QList<pp::Vorgang>& alle = seite.vorgänge();
        qsizetype ab = 0;
        for (qsizetype i = 0; i < alle.size(); ++i)
            if (alle[i].art == Vorgangsart::Löschen)
                ab = i;
        for (qsizetype i = ab; i < alle.size(); ++i)
            if (alle[i].art == Vorgangsart::Text && alle[i].text.startsWith(anfang))
                return &alle[i];
        return nullptr;
    }
    // A click on the value cell of that row.
    void zelleKlicken(int zeile)
    {
        ctl::Gitter* g = d->Eigentabelle;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(zeile, 1)).center());
        warten();
    }
};

const QString kVertrag =
    u8("Die Firma                vermietet folgende Gegenstände für die Zeit vom             bis zum");

QStringList zeilen(std::initializer_list<const char*> z)
{
    QStringList l;
    for (const char* t : z)
        l << u8(t);
    return l;
}

// Each entry on the first page of a layout without its element: the row
// appended with the defaults, the panel and the list, the preview with the
// order's data at half size; again the same element; on the following pages
// a second one, the first page's unchanged.
TEST_F(Angaben, JedesElementNeuUndWieder)
{
    enum Anker { links, rechts, ohneLage };
    struct Fall {
        int druckNr, entwurf, typ;
        const char* name;
        const char* titel;
        QStringList neu;
        QStringList wieder;  // empty: as new
        QString reihe;       // Seite1, height and Sprache follow
        QString vorschau;    // the start of the preview's line
        Anker anker;
        double x, y;
    };
    const QList<Fall> fälle = {
        {0, 11, 1, "Kundenadresse", "Eigenschaften Kundenadresse",
         zeilen({"Schriftart\tArial", "Text über der Adresse\tKunde:", "Rand oben(mm)\t60,0", "Rand links(mm)\t20,0"}),
         {}, u8("11|1|Kundenadresse|0|60|20||Kunde:|Arial|0|0|0|8|0"), u8("Kunde:"), links, 10, 30},
        {0, 11, 4, "AuftragNr", "Eigenschaften der Auftragsnummer",
         zeilen({"Schriftart\tArial", "Text vor der Nummer\tAuftragnummer:", "Rand oben (mm)\t95,0",
                 "Rand links(mm)\t190,0", "Ausrichtung\trechts"}),
         {}, u8("11|4|AuftragNr|0|95|190|1|Auftragnummer:|Arial|0|0|0|9|0"), u8("Auftragnummer: 500"), rechts, 95,
         47.5},
        {0, 11, 5, "Sachbearbeiter", "Eigenschaften Sachbearbeiter",
         zeilen({"Schriftart\tArial", "Text vor dem Namen\tSachbearbeiter:", "Rand oben (mm)\t100,0",
                 "Rand links(mm)\t190,0", "Ausrichtung\trechts"}),
         {}, u8("11|5|Sachbearbeiter|0|100|190|1|Sachbearbeiter:|Arial|0|0|0|9|0"), u8("Sachbearbeiter: Anna Kurz"),
         rechts, 95, 50},
        {11, 1, 6, "Kontrolliert von", "Eigenschaften Kontrolliert durch",
         zeilen({"Schriftart\tArial", "Text vor dem Namen\tKontrolliert von:", "Rand oben (mm)\t105,0",
                 "Rand links(mm)\t190,0", "Ausrichtung\trechts"}),
         {}, u8("1|6|Kontrolliert von|0|105|190|1|Kontrolliert von:|Arial|0|0|0|9|0"),
         u8("Kontrolliert von: Anna Kurz"), rechts, 95, 52.5},
        {0, 11, 11, "Titel", "Eigenschaften Veranstaltungstitel",
         zeilen({"Schriftart\tArial", "Text vor dem Titel\tIhre Produktion: ", "Rand oben (mm)\t40,0",
                 "Rand links(mm)\t20,0", "Ausrichtung\tlinks"}),
         {}, u8("11|11|Titel|0|40|20|0|Ihre Produktion: |Arial|0|0|0|9|0"), u8("Ihre Produktion:  Sommerfest"), links,
         10, 20},
        // The invoice's salutation has no text: the letter's salutation alone.
        {0, 11, 12, "Anrede", "Anrede",
         zeilen({"Schriftart\tArial", "zusätzlicher Text\t", "Rand oben (mm)\t105,0", "Rand links(mm)\t20,0",
                 "Ausrichtung\tlinks"}),
         {}, u8("11|12|Anrede|0|105|20|0||Arial|0|0|0|9|0"), u8("Sehr geehrte Damen und Herren,"), links, 10, 52.5},
        // The purchase order's preview shows a sample number.
        {15, 6, 23, "Lieferantenummer", "Eigenschaften Lieferantenummer",
         zeilen({"Schriftart\tArial", "Text vor der Nummer\tUnsere Kundennummer:", "Rand oben (mm)\t105,0",
                 "Rand links(mm)\t70,0", "Ausrichtung\tlinks"}),
         {}, u8("6|23|Lieferantenummer|0|105|70|0|Unsere Kundennummer:|Arial|0|0|0|9|0"),
         u8("Unsere Kundennummer:524"), links, 35, 52.5},
        // The designer knows no collector: the text and its blank.
        {11, 1, 25, "Abholer", "Eigenschaften des Abholers",
         zeilen({"Schriftart\tArial", "Text vor dem Namen\tabgeholt durch:", "Rand oben (mm)\t95,0",
                 "Rand links(mm)\t190,0", "Ausrichtung\trechts"}),
         {}, u8("1|25|Abholer|0|95|190|1|abgeholt durch:|Arial|0|0|0|9|0"), u8("abgeholt durch: "), rechts, 95, 47.5},
        {0, 11, 27, "Rechnungsnummer", "Eigenschaften Rechnungsnummer",
         zeilen({"Schriftart\tArial", "Text vor der Nummer\tRechnungsnummer:", "Rand oben (mm)\t105,0",
                 "Rand links(mm)\t70,0", "Ausrichtung\tlinks"}),
         {}, u8("11|27|Rechnungsnummer|0|105|70|0|Rechnungsnummer:|Arial|0|0|0|9|0"), u8("Rechnungsnummer:RE 2417"),
         links, 35, 52.5},
        // Below the article table.
        {0, 11, 203, "Mitteilung", "Eigenschaften der zsätzlichen Mitteilung",
         zeilen({"Schriftart\tArial", "Standarttext\thier erscheint die zusätzliche Mitteilung:",
                 "Abstand von Tabelle (mm)\t15,0", "Rand links(mm)\t20,0", "Ausrichtung\tlinks"}),
         {}, u8("11|203|Mitteilung|0|15|20|0|hier erscheint die zusätzliche Mitteilung:|Arial|0|0|0|9|0"),
         u8("hier erscheint die zusätzliche Mitteilung:"), links, 10, -1},
        {17, 8, 26, "Vertragsgegenstand", "Eigenschaften Vertragsgegenstand",
         QStringList{u8("Schriftart\tArial"), u8("Text\t") + kVertrag, u8("Rand oben (mm)\t105"),
                     u8("Rand links (mm)\t70"), u8("Breite (mm)\t180,00")},
         QStringList{u8("Schriftart\tArial"), u8("Text\t") + kVertrag, u8("Rand oben (mm)\t105,0"),
                     u8("Rand links(mm)\t70,0"), u8("Breite (mm)\t180,00")},
         u8("8|26|Vertragsgegenstand|0|105|70|180|") + kVertrag + u8("|Arial|0|0|0|9|0"), kVertrag, links, 35,
         52.5},
        // The payment note stands in the preview for the customer's terms.
        {0, 11, 202, "Zahlungsvereinbarung", "Eigenschaften Zahlungsvereinbarung",
         zeilen({"Schriftart\tArial", "Text vor dem Zahlungsvermerk\tZahlungsvereinbarung:",
                 "Abstand von Tabelle (mm)\t5", "Rand links (mm)\t190", "Ausrichtung\trechts"}),
         zeilen({"Schriftart\tArial", "Text vor dem Zahlungsvermerk\tZahlungsvereinbarung:",
                 "Abstand von Tabelle (mm)\t5,0", "Rand links(mm)\t190,0", "Ausrichtung\trechts"}),
         u8("11|202|Zahlungsvereinbarung|0|5|190|1|Zahlungsvereinbarung:|Arial|0|0|0|9|0"), u8("Zahlungsvermerk"),
         rechts, 95, -1},
        // The invoice's date is its invoice date; without the company's town
        // the built-in "Ort, den " leaves it alone.
        {0, 11, 10, "Datum", "Eigenschaften Datum",
         zeilen({"Schriftart\tArial", "Text vor dem Datum\tOrt, den ", "Rand oben (mm)\t95", "Rand links (mm)\t70",
                 "Ausrichtung\tlinks"}),
         zeilen({"Schriftart\tArial", "Text vor dem Datum\tOrt, den ", "Rand oben (mm)\t95,0", "Rand links(mm)\t70,0",
                 "Ausrichtung\tlinks"}),
         u8("11|10|Datum|0|95|70|0|Ort, den |Arial|0|0|0|9|0"), u8("03.06.2024"), links, 35, 47.5},
    };
    // The sentence keeps its runs of 16 and 13 blanks.
    ASSERT_EQ(kVertrag.size(), 92);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(öffnen(f.druckNr, f.entwurf));
        ohne(f.entwurf, f.typ);
        const long long id = höchste() + 1;
        QAction* eintrag = d->hinzufügen(f.typ);
        ASSERT_TRUE(menü(eintrag));

        EXPECT_EQ(d->Label8->text().toLongLong(), id);
        EXPECT_EQ(d->Label11->text(), QString::number(f.typ));
        EXPECT_EQ(reihe(id), f.reihe + QStringLiteral("|-1||"));
        EXPECT_EQ(gitter(), f.neu);
        EXPECT_TRUE(d->Hintergrund->isVisible());
        EXPECT_EQ(d->Hintergrund->title(), u8(f.titel));
        EXPECT_EQ(d->Eigentabelle->zeilenhöhe(f.neu.size()), 330);
        EXPECT_TRUE(liste().contains(u8(f.name)));
        EXPECT_EQ(liste(), elemente(f.entwurf, true));
        const pp::Vorgang* v = gezeichnet(f.vorschau);
        if (!v) {
            ADD_FAILURE() << "nicht gezeichnet: " << f.vorschau.toStdString();
        } else {
            EXPECT_EQ(v->text, f.vorschau);
            if (f.anker == links) {
                EXPECT_NEAR(v->x1, f.x, 0.01);
            } else if (f.anker == rechts) {
                EXPECT_NEAR(v->x2, f.x, 0.01);
            }
            if (f.y >= 0) {
                EXPECT_NEAR(v->y1, f.y, 0.01);
            }
        }

        // Again: the stored element, nothing appended.
        ASSERT_TRUE(menü(eintrag));
        EXPECT_EQ(d->Label8->text().toLongLong(), id);
        EXPECT_EQ(höchste(), id);
        EXPECT_EQ(gitter(), f.wieder.isEmpty() ? f.neu : f.wieder);

        // The following pages: one of their own, with the same defaults.
        klicken(d->Option2);
        ASSERT_TRUE(menü(eintrag));
        EXPECT_EQ(d->Label8->text().toLongLong(), id + 1);
        EXPECT_EQ(reihe(id + 1), f.reihe + QStringLiteral("|0||"));
        EXPECT_EQ(gitter(), f.neu);
        EXPECT_EQ(reihe(id), f.reihe + QStringLiteral("|-1||"));
        EXPECT_TRUE(liste().contains(u8(f.name)));
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// Stored rows show what they hold: an alignment code outside the three and
// empty font and text as empty values, the address with its four rows
// whatever its width, the contract's width with two decimals.
TEST_F(Angaben, GespeicherteWerte)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(17, 8));
    struct Fall {
        int typ;
        const char* änderung;
        QStringList zeilen;
    };
    const Fall fälle[] = {
        {10, "width = 3, Font = Null, [Text] = Null, top = 12.25",
         zeilen({"Schriftart\t", "Text vor dem Datum\t", "Rand oben (mm)\t12,3", "Rand links(mm)\t190,0",
                 "Ausrichtung\t"})},
        {1, "width = 2, left = 20.04",
         zeilen({"Schriftart\tArial", "Text über der Adresse\tKundenadresse", "Rand oben(mm)\t60,0",
                 "Rand links(mm)\t20,0"})},
        {26, "width = 180.456", {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.typ);
        if (f.typ == 26) {
            ASSERT_TRUE(menü(d->hinzufügen(26)));
        }
        ASSERT_GE(db().ausführen(QStringLiteral("UPDATE Druckelemente SET %1 WHERE EntwurfID = 8 AND Typ = ? AND "
                                                "Seite1 = True AND gelöscht = False")
                                     .arg(u8(f.änderung)),
                                 {f.typ}),
                  1);
        ASSERT_TRUE(menü(d->hinzufügen(f.typ)));
        if (f.typ == 26) {
            EXPECT_EQ(gitter().value(4), u8("Breite (mm)\t180,46"));
        } else {
            EXPECT_EQ(gitter(), f.zeilen);
        }
    }
}

// A new salutation takes the sentence of its document: the quotation's, the
// purchase-order cancellation's; the order confirmation's has none.
TEST_F(Angaben, AnredeJeDokument)
{
    struct Fall {
        int druckNr, entwurf;
        const char* text;  // nullptr: none stored
    };
    const Fall fälle[] = {
        {1, 4, "Wir erlauben uns hiermit ein Preisangebot zu unterbreiten."},
        {16, 7, "Hiermit stornieren wir unsere Bestellung."},
        {3, 12, nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.druckNr);
        ASSERT_NO_FATAL_FAILURE(öffnen(f.druckNr, f.entwurf));
        ohne(f.entwurf, 12);
        ASSERT_TRUE(menü(d->hinzufügen(12)));
        const Wert text = wert(QStringLiteral("SELECT [Text] FROM Druckelemente WHERE ElementID = ?"),
                               {d->Label8->text().toLongLong()});
        EXPECT_EQ(text.istNull(), f.text == nullptr);
        EXPECT_EQ(gitter().value(1), u8("zusätzlicher Text\t") + (f.text ? u8(f.text) : QString()));
        if (f.text) {
            EXPECT_EQ(text.alsText(), u8(f.text));
            const pp::Vorgang* v = gezeichnet(u8(f.text));
            ASSERT_TRUE(v);
            EXPECT_NEAR(v->x1, 10, 0.01);
        }
    }
}

// The salutation, the message and the payment agreement pass a failing step
// over: their panel stands without rows, the preview is emptied and the
// renderer tells once that the layout cannot be read. The others let the
// failure go to the caller, which tells it; they draw no preview, so
// nothing else is told.
TEST_F(Angaben, FehlerDerPanels)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    testumgebung::Rohzugriff roh(db().datei());
    roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente RENAME TO Druckelemente_weg"));
    const QString fehler = QStringLiteral("Die Tabelle oder Abfrage 'Druckelemente' wurde nicht gefunden.\n 3078");
    const std::pair<int, const char*> übergangen[] = {
        {12, "Anrede"}, {203, "Eigenschaften der zsätzlichen Mitteilung"}, {202, "Eigenschaften Zahlungsvereinbarung"}};
    for (const auto& [typ, titel] : übergangen) {
        SCOPED_TRACE(typ);
        const qsizetype gezeichnet = seite.vorgänge(Vorgangsart::Löschen).size();
        const std::size_t gezeigt = dialoge->angezeigt().size();
        dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, fehler);
        EXPECT_NO_THROW(d->elementWiederZeigen(typ));
        ASSERT_TRUE(dialoge.prüfen());
        ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
        EXPECT_EQ(dialoge->angezeigt().back().text, fehler);
        EXPECT_TRUE(d->Hintergrund->isVisible());
        EXPECT_EQ(d->Hintergrund->title(), u8(titel));
        EXPECT_TRUE(gitter().isEmpty());
        EXPECT_EQ(d->Label11->text(), QString::number(typ));
        EXPECT_EQ(seite.vorgänge(Vorgangsart::Löschen).size(), gezeichnet + 1);
        // Nothing stands on the emptied page.
        const QList<pp::Vorgang>& alle = seite.vorgänge();
        qsizetype letzte = alle.size() - 1;
        while (letzte >= 0 && alle[letzte].art != Vorgangsart::Löschen)
            --letzte;
        for (qsizetype i = letzte + 1; i < alle.size(); ++i)
            EXPECT_NE(alle[i].art, Vorgangsart::Text) << alle[i].text.toStdString();
    }
    const std::size_t gezeigt = dialoge->angezeigt().size();
    for (int typ : {1, 4, 5, 6, 11, 23, 25, 27, 26, 10})
        EXPECT_THROW(d->elementWiederZeigen(typ), platform::db::DbFehler) << typ;
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt);
    roh.ausführen(QStringLiteral("ALTER TABLE Druckelemente_weg RENAME TO Druckelemente"));
}

// Another workstation has added an order number on the page meanwhile: the
// entry shows the first of the two by ElementID and adds none.
TEST_F(Angaben, ZweiterArbeitsplatz)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ohne(11, 4);
    ASSERT_TRUE(menü(d->hinzufügen(4)));
    const long long eigene = d->Label8->text().toLongLong();
    auto zweite = platform::db::Verbindung::öffnen(db().datei());
    (void)zweite.ausführen(QStringLiteral("INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, top, "
                                          "[left], width, [Text], Font, Fontsize, Forecolor, Seite1) VALUES (11, 4, "
                                          "'AuftragNr', False, 30, 100, 0, 'Auftrag:', 'Arial', 9, '0', True)"));
    zweite.schließen();
    ASSERT_TRUE(menü(d->hinzufügen(4)));
    EXPECT_EQ(d->Label8->text().toLongLong(), eigene);
    EXPECT_EQ(gitter().value(2), u8("Rand oben (mm)\t95,0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 11 AND Typ = 4 AND "
                                  "gelöscht = False")).alsInt(),
              2);
    EXPECT_EQ(liste().count(QStringLiteral("AuftragNr")), 2);
}

// The built-in invoice stands its number right-aligned at 192 mm, at the foot
// of the column of date, order number, clerk and title; preview and paper
// agree, and "Rand links" moves it in both: right-aligned it ends there,
// left-aligned it begins there. The test print asks for the printer first.
TEST_F(Angaben, RechnungsnummerWoDerEntwurfSieMeint)
{
    const pp::Schrift zwölf{QStringLiteral("Arial"), 12, false};
    const pp::Schrift sechs{QStringLiteral("Arial"), 6, false};
    const QString zeile = QStringLiteral("Rechnung-Nr:RE 2417");
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    wählen(QStringLiteral("Rechnung-Nr."));
    ASSERT_EQ(d->Label11->text(), QStringLiteral("27"));
    EXPECT_EQ(gitter(), zeilen({"Schriftart\tArial", "Text vor der Nummer\tRechnung-Nr:", "Rand oben (mm)\t110,0",
                                "Rand links(mm)\t192,0", "Ausrichtung\trechts"}));
    // The preview is the page at half its size.
    const pp::Vorgang* vorher = gezeichnet(zeile);
    ASSERT_TRUE(vorher);
    EXPECT_NEAR(vorher->x2, 96, 0.01);
    EXPECT_NEAR(vorher->x1, 96 - pp::Schriftmaß(sechs).breite(zeile), 0.01);
    EXPECT_NEAR(vorher->y1, 55, 0.01);
    const pp::Vorgang* auftrag = gezeichnet(QStringLiteral("Auftragnr "));
    ASSERT_TRUE(auftrag);
    EXPECT_NEAR(auftrag->x2, vorher->x2, 0.01);

    QTimer optionen;
    QObject::connect(&optionen, &QTimer::timeout, [&] {
        auto* o = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
        if (o && o->isVisible())
            QTest::mouseClick(o->Command13, Qt::LeftButton);
    });
    optionen.start(5);
    const auto probedruck = [&] {
        dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
        EXPECT_TRUE(datei(d->DateiProbedruck));
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Drucken"));
        const QList<pp::Vorgang> texte = papier.vorgänge(Vorgangsart::Text);
        for (auto i = texte.size(); i-- > 0;)
            if (texte[i].text == zeile) return texte[i];
        ADD_FAILURE() << "nicht gedruckt";
        return pp::Vorgang{};
    };
    pp::Vorgang blatt = probedruck();
    EXPECT_NEAR(blatt.x2, 192, 0.01);
    EXPECT_NEAR(blatt.x1, 192 - pp::Schriftmaß(zwölf).breite(zeile), 0.01);
    EXPECT_NEAR(blatt.y1, 110, 0.01);

    struct Fall {
        const char* links;
        bool rechtsbündig;
        double anfang;  // on paper
    } fälle[] = {
        {"150", true, 150 - pp::Schriftmaß(zwölf).breite(zeile)},
        {"25", false, 25},
        {"60", false, 60},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.links);
        if (!f.rechtsbündig) {
            zelleKlicken(5);
            ASSERT_TRUE(d->Combo2->isVisible());
            QTest::keyClick(d->Combo2, Qt::Key_Home);
            warten();
        }
        zelleKlicken(4);
        ASSERT_TRUE(d->Eingabe->isVisible());
        QTest::keyClicks(d->Eingabe, u8(f.links));
        QTest::keyClick(d->Eingabe, Qt::Key_Return);
        warten();
        const pp::Vorgang* vorschau = gezeichnet(zeile);
        ASSERT_TRUE(vorschau);
        blatt = probedruck();
        EXPECT_NEAR(blatt.x1, f.anfang, 0.01);
        EXPECT_NEAR(blatt.y1, 110, 0.01);
        // Preview and paper agree: the preview at half the place.
        EXPECT_NEAR(f.rechtsbündig ? vorschau->x2 : vorschau->x1, (f.rechtsbündig ? blatt.x2 : blatt.x1) / 2, 0.01);
    }
    EXPECT_EQ(gitter().mid(3), zeilen({"Rand links(mm)\t60,0", "Ausrichtung\tlinks"}));

    const QString datei = pfad(QStringLiteral("rechnung.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    pp::DruckerErsatz aufPdf(pdf);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{QString(), 1, datei});
    ASSERT_TRUE(this->datei(d->DateiProbedruck));
    optionen.stop();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 1);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
