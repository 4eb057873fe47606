// The heading and the signature blocks of the designer with the terms box
// under the property panel: the default wording goes only into a missing or
// empty text file, Enter stores the box into the signature's own file (code
// page 1252, CR LF) and the preview prints it above the date line; a failed
// store is shown and keeps both file and box.
#include "entwurfsfenster_umgebung.h"

#include "print/entwurf/textdatei.h"
#include "platform/settings/einstellungen.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;

const char* const kLieferbedingungen =
    "Der Mieter erklärt durch seine Unterschrift, dass er die aufgelisteten Gegenstände in einwandfreiem und "
    "sauberem Zustand erhalten hat und diese nach Beendigung der Mietzeit zurückgibt. Er verpflichtet sich für "
    "Beschädigung, Verschmutzung oder unsachgemäß aufgewickelte Kabel die entstehenden Nachsorge- oder "
    "Reparaturkosten in vollem Umfang zu übernehmen. Der Mieter erkennt unsere Vermietbedingungen an.";
const char* const kDryhire =
    "Der Mieter verpflichtet sich, die gemieteten Geräte ordnungsgemäß zu behandeln, einzusetzen und vor "
    "Beschädigungen zu schützen. Das Kabelmaterial ist gereinigt, aufgerollt und sortiert zurückzubringen! Es "
    "gelten unsere beigefügten allgemeinen Geschäftsbedingungen.";
const char* const kZusage = "Wir verpflichten uns die aufgelisteten Geräte zum angegebenen Zeitpunkt in einwandfreiem "
                            "Zustand zu Abholung bereitzuhalten.";

class Unterschrift : public Entwerfen {
protected:
    void SetUp() override
    {
        Entwerfen::SetUp();
        // The company's town stands for the built-in "Ort" of the date line.
        platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Musterstadt"));
    }
    // The designer of a layout that already has an element, so that no
    // built-in layout is written when it is first drawn.
    void öffnenOhneVorgabe(int druckNr, int entwurf)
    {
        einfügen("Druckelemente", {{"EntwurfID", entwurf}, {"Typ", 9}, {"Elementname", "Seitennummerierung"},
                                   {"Seite1", true}, {"gelöscht", false}, {"top", 20}, {"left", 190}, {"width", 1},
                                   {"Text", "Seite -"}, {"Font", "Arial"}, {"Fontsize", 9}, {"Forecolor", "0"}});
        ASSERT_NO_FATAL_FAILURE(öffnen(druckNr, entwurf));
    }
    static QString pfad(const char* datei) { return print::dokumenttextPfad(u8(datei)); }
    static QByteArray inhalt(const char* datei)
    {
        QFile f(pfad(datei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    static void schreiben(const char* datei, const QByteArray& bytes)
    {
        QFile f(pfad(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Replaces the box's text by typing, then Enter.
    void eintippen(const QString& text, bool enter = true)
    {
        ASSERT_TRUE(d->Eingabe3->isVisible());
        d->Eingabe3->setFocus();
        d->Eingabe3->selectAll();
        QTest::keyClick(d->Eingabe3, Qt::Key_Delete);
        // Key by key, umlauts and "€" as a keyboard layout gives them.
        for (const QChar z : text)
            QTest::sendKeyEvent(QTest::Click, d->Eingabe3, Qt::Key_unknown, QString(z), Qt::NoModifier);
        if (enter)
            QTest::keyClick(d->Eingabe3, Qt::Key_Return);
        warten();
    }
    Wert feld(const char* name) const
    {
        return wert(QStringLiteral("SELECT %1 FROM Druckelemente WHERE ElementID = ?").arg(u8(name)),
                    {d->Label8->text().toLongLong()});
    }
    // A text of the preview's last drawing.
    std::optional<pp::Vorgang> gezeichnet(const QString& zeile) const
    {
        std::optional<pp::Vorgang> gefunden;
        for (const pp::Vorgang& v : seite.vorgänge()) {
            if (v.art == pp::Vorgangsart::Löschen)
                gefunden.reset();
            else if (v.art == pp::Vorgangsart::Text && v.text == zeile)
                gefunden = v;
        }
        return gefunden;
    }
    static QString ortsZeile(const char* vorDatum = "Musterstadt, den ")
    {
        return u8(vorDatum) + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    static QStringList textdateien() { return QDir(core::zustand().Datenpfad).entryList({QStringLiteral("*.txt")}); }
};

// A new customer signature on the delivery note: its rows, 245 mm stored and
// shown, the wording in the missing file and in the box 5 mm below the
// panel; an edited or emptied file on a signature added again, on either page.
TEST_F(Unterschrift, NeueUnterschriftUndVorgabetext)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(11, 1));
    ASSERT_FALSE(QFile::exists(pfad("Bestätigungstext.txt")));
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften Unterschrift"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text\tOrt, den "), u8("Rand oben (mm)\t245"),
                                     u8("Rand links (mm)\t20"), u8("Breite (mm)\t170")}));
    EXPECT_EQ(testumgebung::zeilen(db(), {QStringLiteral("SELECT Elementname, [Text], top, [left], width, Fontsize, "
                                                         "Seite1 FROM Druckelemente WHERE ElementID = ")
                                          + d->Label8->text()})
                  .value(0)
                  .section(QLatin1Char('|'), 1),
              u8("Unterschrift|Ort, den |245|20|170|8|-1"));
    const QByteArray wortlaut =
        "Der Mieter erkl\xE4rt durch seine Unterschrift, dass er die aufgelisteten Gegenst\xE4nde in einwandfreiem und "
        "sauberem Zustand erhalten hat und diese nach Beendigung der Mietzeit zur\xFC" "ckgibt. Er verpflichtet sich "
        "f\xFCr Besch\xE4" "digung, Verschmutzung oder unsachgem\xE4\xDF aufgewickelte Kabel die entstehenden "
        "Nachsorge- oder Reparaturkosten in vollem Umfang zu \xFC" "bernehmen. Der Mieter erkennt unsere "
        "Vermietbedingungen an.\r\n";
    ASSERT_EQ(wortlaut.size(), 406);
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), wortlaut);
    EXPECT_TRUE(d->Eingabe3->isVisible());
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kLieferbedingungen));
    // The panel is 3120 twips high (it moves up on a low screen); 5 mm are
    // 283.46 twips.
    const QRectF box = ctl::twipsGeometrie(d->Eingabe3).value_or(QRectF());
    const QRectF panel = ctl::twipsGeometrie(d->Hintergrund).value_or(QRectF());
    EXPECT_NEAR(box.top(), panel.top() + 3403.46, 0.01);
    EXPECT_DOUBLE_EQ(box.left(), 120);
    EXPECT_DOUBLE_EQ(box.width(), 7380);
    EXPECT_DOUBLE_EQ(box.height(), 2835);

    // Shown again: the stored rows.
    wählen(QStringLiteral("Unterschrift"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text vor dem Datum:\tOrt, den "),
                                     u8("Rand oben (mm)\t245,0"), u8("Rand links(mm)\t20,0"),
                                     u8("Breite (mm)\t170,00")}));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kLieferbedingungen));

    // The company's own terms stay when the signature is deleted and added
    // again, and when the follow pages get one.
    const QByteArray eigene = "Eigene Bedingungen f\xFCr Kunden.\r\nzweite Zeile\r\n";
    ASSERT_NO_FATAL_FAILURE(schreiben("Bestätigungstext.txt", eigene));
    const QString vorher = d->Label8->text();
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    warten();
    EXPECT_FALSE(liste().contains(QStringLiteral("Unterschrift")));
    EXPECT_FALSE(d->Eingabe3->isVisible());
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), eigene);
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_NE(d->Label8->text(), vorher);
    EXPECT_EQ(gitter().value(2), u8("Rand oben (mm)\t245"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8("Eigene Bedingungen für Kunden."));
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), eigene);
    klicken(d->Option2);
    EXPECT_FALSE(d->Eingabe3->isVisible());
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_FALSE(feld("Seite1").alsBool());
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8("Eigene Bedingungen für Kunden."));
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), eigene);

    // An emptied file gets the wording back with the next new signature.
    ASSERT_NO_FATAL_FAILURE(schreiben("Bestätigungstext.txt", QByteArray()));
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    warten();
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), wortlaut);
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kLieferbedingungen));
    EXPECT_TRUE(dialoge.prüfen());
}

// Enter stores the box in code page 1252 with CR LF and shows the signature
// again; the preview prints the sentence above the date line. Leaving the box
// stores nothing; a character outside the code page or a data folder that
// cannot be written is shown, and file and box keep their texts.
TEST_F(Unterschrift, EnterSpeichertDenText)
{
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(11, 1));
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    const QString satz = u8("Übergabe geprüft, Kaution 50 € erhalten.");
    const QByteArray bytes = "\xDC" "bergabe gepr\xFC" "ft, Kaution 50 \x80 erhalten.\r\n";
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        if (mal == 1)
            ASSERT_NO_FATAL_FAILURE(eintippen(satz));
        else {
            QTest::keyClick(d->Eingabe3, Qt::Key_Return);
            warten();
        }
        EXPECT_EQ(inhalt("Bestätigungstext.txt"), bytes);
        EXPECT_TRUE(d->Eingabe3->isVisible());
        EXPECT_EQ(d->Eingabe3->toPlainText(), satz);
        EXPECT_EQ(d->Label11->text(), QStringLiteral("201"));
        // At 245 mm and 20 mm on the half-size page; two empty lines, then
        // the date line.
        const auto text = gezeichnet(satz);
        const auto ort = gezeichnet(ortsZeile());
        ASSERT_TRUE(text && ort);
        EXPECT_DOUBLE_EQ(text->y1, 122.5);
        EXPECT_DOUBLE_EQ(text->x1, 10);
        EXPECT_DOUBLE_EQ(ort->x1, 10);
        EXPECT_NEAR(ort->y1, text->y2 + 2 * (text->y2 - text->y1), 0.001);
    }

    // Typed, then another element picked: the file keeps the sentence.
    ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("nicht gespeichert"), false));
    wählen(QStringLiteral("Seitennummerierung"));
    EXPECT_FALSE(d->Eingabe3->isVisible());
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), bytes);
    wählen(QStringLiteral("Unterschrift"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), satz);

    // A character that code page 1252 lacks.
    ASSERT_TRUE(dialoge.prüfen());
    dialoge->leeren();
    dialoge->meldungBeantworten(dlg::Knopf::ok,
                                u8("Der Text konnte nicht in der Datei %1 gespeichert werden.\nDas Zeichen \"→\" "
                                   "kann in der Textdatei nicht gespeichert werden.")
                                    .arg(QDir::toNativeSeparators(pfad("Bestätigungstext.txt"))));
    ASSERT_NO_FATAL_FAILURE(eintippen(u8("Preis → 50 €")));
    EXPECT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, u8("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, dlg::Symbol::ausruf);
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), bytes);
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8("Preis → 50 €"));

    // No data folder: shown, nothing written.
    const QString datenpfad = core::zustand().Datenpfad;
    core::zustand().Datenpfad = QDir(datenpfad).filePath(QStringLiteral("fehlt"));
    const QString ohneOrdner = pfad("Bestätigungstext.txt");
    dialoge->leeren();
    ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("Ohne Ordner.")));
    core::zustand().Datenpfad = datenpfad;
    EXPECT_EQ(ohneOrdner, QDir(datenpfad).filePath(u8("fehlt/Bestätigungstext.txt")));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(
        u8("Der Text konnte nicht in der Datei %1 gespeichert werden.\n").arg(ohneOrdner)));
    EXPECT_FALSE(QDir(datenpfad).exists(QStringLiteral("fehlt")));
    EXPECT_EQ(d->Eingabe3->toPlainText(), QStringLiteral("Ohne Ordner."));
    EXPECT_EQ(inhalt("Bestätigungstext.txt"), bytes);

    // A data folder without the right to write (root writes anyway).
    if (geteuid() != 0) {
        QFile::setPermissions(datenpfad, QFile::ReadOwner | QFile::ExeOwner);
        dialoge->leeren();
        ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("Schreibgeschützt.")));
        QFile::setPermissions(datenpfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(u8("Der Text konnte nicht in der Datei ")));
        EXPECT_EQ(inhalt("Bestätigungstext.txt"), bytes);
        EXPECT_EQ(d->Eingabe3->toPlainText(), QStringLiteral("Schreibgeschützt."));
    }
    dialoge->leeren();
}

// Enter in the terms box after another workstation deleted the signature
// shown, or deleted it and let another layout's new element take its row:
// the message of every other store, the panels away, no new signature in its
// place, the file unchanged.
TEST_F(Unterschrift, EnterNachLoeschenAmAnderenArbeitsplatz)
{
    struct Fall {
        const char* name;
        bool wiederverwendet;  // the row taken by a new element of design 4
    } fälle[] = {{"gelöscht", false}, {"gelöscht und von einem anderen Entwurf genommen", true}};
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(11, 1));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(menü(d->hinzufügen(201)));
        const long long id = d->Label8->text().toLongLong();
        ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("Erster Stand."), true));
        const QByteArray vorher = inhalt("Bestätigungstext.txt");
        ASSERT_EQ(vorher, QByteArray("Erster Stand.\r\n"));
        ASSERT_TRUE(d->Eingabe3->isVisible());
        auto zweite = platform::db::Verbindung::öffnen(db().datei());
        ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE ElementID = ?"), {id}),
                  1);
        if (f.wiederverwendet)
            ASSERT_EQ(zweite.ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = False, EntwurfID = 4, "
                                                      "Typ = 201, Seite1 = True WHERE ElementID = ?"),
                                       {id}),
                      1);
        zweite.schließen();
        const int live = wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE gelöscht = False")).alsInt();
        dialoge->meldungBeantworten(dlg::Knopf::ok,
                                    u8("Dieses Element wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
        ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("Zweiter Stand."), true));
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_FALSE(d->Eingabe3->isVisible());
        EXPECT_FALSE(d->Hintergrund->isVisible());
        EXPECT_EQ(inhalt("Bestätigungstext.txt"), vorher);
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE gelöscht = False")).alsInt(), live);
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 1 AND Typ = 201 AND "
                                      "gelöscht = False"))
                      .alsInt(),
                  0);
        EXPECT_FALSE(liste().contains(QStringLiteral("Unterschrift")));
    }
}

// The dry-hire contract: the customer's block has the terms file, the own
// block the company's promise; each shows, stores and prints its own file.
// The invoice has none: an empty box, and Enter writes nothing.
TEST_F(Unterschrift, JedeUnterschriftIhreDatei)
{
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(17, 8));
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kDryhire));
    EXPECT_EQ(print::dokumenttextErsteZeile(pfad("DryhireVertrag.txt")), u8(kDryhire));
    ASSERT_TRUE(menü(d->hinzufügen(204)));
    EXPECT_EQ(d->Hintergrund->title(), QStringLiteral("Eigenschaften eigene Unterschrift"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kZusage));
    EXPECT_TRUE(inhalt("eigeneUnterschrift.txt").endsWith("bereitzuhalten.\r\n"));
    EXPECT_EQ(print::dokumenttextErsteZeile(pfad("eigeneUnterschrift.txt")), u8(kZusage));

    ASSERT_NO_FATAL_FAILURE(eintippen(u8("Abholbereit zugesagt.")));
    EXPECT_EQ(inhalt("eigeneUnterschrift.txt"), QByteArray("Abholbereit zugesagt.\r\n"));
    EXPECT_EQ(print::dokumenttextErsteZeile(pfad("DryhireVertrag.txt")), u8(kDryhire));
    wählen(QStringLiteral("Unterschrift"));
    EXPECT_EQ(d->Label11->text(), QStringLiteral("201"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kDryhire));
    ASSERT_NO_FATAL_FAILURE(eintippen(u8("Bedingungen anerkannt.")));
    EXPECT_EQ(inhalt("DryhireVertrag.txt"), QByteArray("Bedingungen anerkannt.\r\n"));
    EXPECT_EQ(inhalt("eigeneUnterschrift.txt"), QByteArray("Abholbereit zugesagt.\r\n"));
    EXPECT_TRUE(gezeichnet(u8("Bedingungen anerkannt.")));
    EXPECT_TRUE(gezeichnet(u8("Abholbereit zugesagt.")));
    wählen(QStringLiteral("eigene Unterschrift"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8("Abholbereit zugesagt."));
    EXPECT_EQ(textdateien(), (QStringList{QStringLiteral("DryhireVertrag.txt"), QStringLiteral("eigeneUnterschrift.txt")}));

    // The invoice: no file to show, none written by the signature or by Enter.
    ASSERT_NO_FATAL_FAILURE(öffnen(0, 11));
    ASSERT_TRUE(menü(d->hinzufügen(201)));
    EXPECT_TRUE(d->Eingabe3->isVisible());
    EXPECT_EQ(d->Eingabe3->toPlainText(), QString());
    ASSERT_NO_FATAL_FAILURE(eintippen(QStringLiteral("Zahlbar sofort.")));
    EXPECT_EQ(d->Eingabe3->toPlainText(), QStringLiteral("Zahlbar sofort."));
    EXPECT_EQ(textdateien(), (QStringList{QStringLiteral("DryhireVertrag.txt"), QStringLiteral("eigeneUnterschrift.txt")}));
    EXPECT_EQ(inhalt("DryhireVertrag.txt"), QByteArray("Bedingungen anerkannt.\r\n"));
    EXPECT_TRUE(dialoge.prüfen());
}

// A new heading takes its design's text, " " where the design has none; a
// stored alignment outside the three shows nothing.
TEST_F(Unterschrift, Ueberschrift)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(3, 12));
    ASSERT_TRUE(menü(d->hinzufügen(3)));
    EXPECT_EQ(d->Hintergrund->title(), u8("Eigenschaften der Überschrift"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text\t "), u8("Rand oben (mm)\t98"),
                                     u8("Rand links (mm)\t20"), u8("Ausrichtung\tlinks")}));
    EXPECT_EQ(feld("[Text]").alsText(), QStringLiteral(" "));
    EXPECT_EQ(feld("Fontsize").alsInt(), 14);
    EXPECT_EQ(feld("top").alsDouble(), 98);
    EXPECT_EQ(feld("width").alsDouble(), 0);
    EXPECT_FALSE(d->Eingabe3->isVisible());
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Druckelemente SET width = 5 WHERE ElementID = ?"),
                             {d->Label8->text().toLongLong()}),
              1);
    wählen(u8("Überschrift"));
    EXPECT_EQ(gitter(), (QStringList{u8("Schriftart\tArial"), u8("Text\t "), u8("Rand oben (mm)\t98,0"),
                                     u8("Rand links(mm)\t20,0"), u8("Ausrichtung\t")}));

    // The delivery note's heading.
    ASSERT_NO_FATAL_FAILURE(öffnenOhneVorgabe(11, 1));
    ASSERT_TRUE(menü(d->hinzufügen(3)));
    EXPECT_EQ(gitter().value(1), u8("Text\tLieferschein"));
    EXPECT_EQ(feld("[Text]").alsText(), u8("Lieferschein"));
}

// The test print of a delivery note with edited terms, on paper at their
// place under the signature and as a PDF file (VORBIX_TEST_PDF keeps a copy
// to look at).
TEST_F(Unterschrift, ProbedruckMitBedingungen)
{
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));   // the built-in layout
    wählen(QStringLiteral("Unterschrift"));
    EXPECT_EQ(d->Eingabe3->toPlainText(), u8(kLieferbedingungen));
    const QString satz = u8("Die Geräte wurden vollständig und geprüft übernommen; es gelten die Mietbedingungen.");
    ASSERT_NO_FATAL_FAILURE(eintippen(satz));

    QTimer optionen;
    QObject::connect(&optionen, &QTimer::timeout, [&] {
        auto* o = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
        if (o && o->isVisible())
            QTest::mouseClick(o->Command13, Qt::LeftButton);
    });
    optionen.start(5);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    ASSERT_TRUE(datei(d->DateiProbedruck));
    // The built-in signature of the first page stands at 250 mm, 20 mm.
    const pp::Vorgang* text = papier.text(satz);
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->y1, 250);
    EXPECT_DOUBLE_EQ(text->x1, 20);
    EXPECT_TRUE(papier.text(ortsZeile()));

    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("lieferschein.pdf"));
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    pp::DruckerErsatz aufPdf(pdf);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{QString(), 1, datei});
    ASSERT_TRUE(this->datei(d->DateiProbedruck));
    optionen.stop();
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 1);
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
