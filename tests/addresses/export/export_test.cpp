// The export window Exp: the field lists per kind, moving fields between
// them, the file written for addresses and for coming appointments read back
// column by column, targets that cannot be written, and the ways out.
#include "addresses/export.h"
#include "addresses/weitere_fenster.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/adressen_tabellen.h"
#include "schema/kalendertabellen.h"
#include "core/zustand.h"
#include "support/oberflaeche.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace ctl = platform::controls;
using addresses::Exp;
using platform::db::Wert;
using platform::dialogs::Art;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;

namespace {

// Two passes, so that events queued by handlers of the first one are delivered as well before the
// test goes on.
void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// A list entry carries two names in one text: the displayed one, 80 blanks, then the database
// column. "Handy" is thus followed by the blanks and "Telefon 3". The expected texts must match
// down to the number of blanks.
QString feld(const char* anzeige, const char* spalte)
{
    return QString::fromUtf8(anzeige) + QString(80, QLatin1Char(' ')) + QString::fromUtf8(spalte);
}

// Each test gets its own database with the tables Adressen and Termine. Adressen is not empty:
// creating it also writes two rows, and the row counts in the tests include them.
class AdressenExport : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        // The database has to be in the global state before the tables are created, since those
        // calls take no connection of their own.
        core::zustand().Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        schema::AdressenTabelleAnlegen();
        schema::TermineTabelleAnlegen();
        addresses::weitereFensterRegistrieren();
        // Windows of other areas as stand-ins: they show where the export returns to.
        for (const char* name : {"Schaltzentrale", "Adressenerfassung", "Kalender"}) {
            const QString n = QString::fromUtf8(name);
            // The name is captured by value because the factory runs later, when the loop
            // variables no longer exist.
            ctl::registrieren(n, [n] { return new ctl::Fenster(n); });
        }
    }
    void TearDown() override
    {
        // Windows are discarded before the state and the screen they work with are reset.
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    // The tests prepare their rows through the same connection the export reads from.
    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    // Shows the window and then sets its kind, as the openers do.
    Exp* öffnen(const QString& art)
    {
        // fenster() hands out the window under its registered name, loading it if needed. The cast
        // is unchecked and relies on that name belonging to Exp.
        auto* f = static_cast<Exp*>(ctl::fenster(QStringLiteral("Exp")));
        f->show();
        // The kind is a number as text: "11" stands for addresses and "8" for appointments. It
        // decides which fields are offered and which window the export returns to.
        f->Bezug->setText(art);
        warten();
        return f;
    }
    static QStringList einträge(const QListWidget* l)
    {
        QStringList e;
        for (int i = 0; i < l->count(); ++i) e << l->item(i)->text();
        return e;
    }
    // Imitates a mouse click without a real pointer. The focus event has to come first: a list
    // taking the focus disables both move buttons, so sending it after itemClicked would undo what
    // the click enabled. The row must exist, because its item is passed on.
    static void klicken(QListWidget* l, int zeile)
    {
        QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(l, &fokus);
        l->setCurrentRow(zeile);
        emit l->itemClicked(l->item(zeile));
    }
    // Moves the fields with these display names to the export list, in this order.
    static void wählen(Exp* f, const QStringList& namen)
    {
        for (const QString& name : namen) {
            // The list is searched anew for each name, since every move takes an entry out and
            // shifts the rows behind it. The blank added to the name keeps "Kunde" from matching
            // "Kundenrabatt" or "Kundennr".
            int zeile = -1;
            for (int i = 0; i < f->List1->count(); ++i)
                if (f->List1->item(i)->text().startsWith(name + QLatin1Char(' '))) zeile = i;
            // A failing ASSERT leaves only this helper, not the test that called it; the remaining
            // names are then not moved. It also requires the helper to return void.
            ASSERT_GE(zeile, 0) << name.toStdString();
            klicken(f->List1, zeile);
            f->Command4->click();
        }
    }
    // Runs the export into the file the dialog answers with.
    void exportieren(Exp* f, const QString& datei)
    {
        testumgebung::Dialogskript dialoge;
        // The answer is queued first because the dialog comes up during the click.
        dialoge->dateiSpeichernBeantworten(datei);
        f->Command1->click();
        warten();
        // Exactly one dialog means that no error message and no question about overwriting
        // followed the file choice.
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].art, Art::dateiSpeichern);
        EXPECT_EQ(dialoge->angezeigt()[0].filter, QStringLiteral("Textdateien (*.txt)"));
    }
    // The rows of an export file, each split into its fields. The file must
    // begin with the UTF-8 byte-order mark and hold no line feed.
    static QList<QStringList> lesen(const QString& datei)
    {
        QFile f(datei);
        // EXPECT is used instead of ASSERT because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        QByteArray inhalt = f.readAll();
        EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the mark are cut off; otherwise they would show up as an extra
        // character at the start of the first field.
        inhalt.remove(0, 3);
        EXPECT_FALSE(inhalt.contains('\n'));
        EXPECT_TRUE(inhalt.isEmpty() || inhalt.endsWith('\r'));
        QList<QStringList> zeilen;
        const QStringList roh = QString::fromUtf8(inhalt).split(QLatin1Char('\r'));
        // Every row ends with a carriage return, so the split leaves one empty piece at the end,
        // which the loop bound skips: "a\rb\r" gives three pieces and two rows.
        for (int i = 0; i + 1 < roh.size(); ++i) {
            QStringList felder = roh[i].split(QLatin1Char('\t'));
            EXPECT_EQ(felder.last(), QString()) << "every field ends with a tab";
            // The closing tab likewise leaves an empty last piece. A row with two fields splits
            // into three, and a row without fields ends up as an empty list.
            felder.removeLast();
            zeilen << felder;
        }
        return zeilen;
    }
    static bool offen() { return ctl::istGeladen(QStringLiteral("Exp")); }
    static bool sichtbar(const char* name)
    {
        // istGeladen() has to be asked first: fenster() loads a registered window that is not
        // there yet, so the question itself would create it.
        return ctl::istGeladen(QString::fromUtf8(name)) && ctl::fenster(QString::fromUtf8(name))->isVisible();
    }
};

// ---------------------------------------------------------------- the lists

TEST_F(AdressenExport, FelderJeArt)
{
    // In several entries the displayed name and the column differ, such as Anrede with Firma,
    // Internet with BTX and E-Mail with Compuserve. Both halves are compared, and so is the order.
    auto* f = öffnen(QStringLiteral("11"));
    EXPECT_EQ(einträge(f->List1),
              (QStringList{feld("Suchname", "Suchname"), feld("Anrede", "Firma"), feld("Vorname", "Vorname"),
                           feld("Name", "Name"), feld("Straße", "Straße"), feld("Hausnr", "Hausnr"),
                           feld("PLZ", "PLZ"), feld("Ort", "Ort"), feld("Land", "Land"),
                           feld("Telefon 1", "Telefon 1"), feld("Telefon 2", "Telefon 2"),
                           feld("Handy", "Telefon 3"), feld("Telefax", "Telefax"), feld("Internet", "BTX"),
                           feld("E-Mail", "Compuserve"), feld("Zahlung", "Zahlung"),
                           feld("Briefanrede", "Briefanrede"), feld("Bank", "Bank"), feld("Kto", "Kto"),
                           feld("BLZ", "BLZ"), feld("Kunde", "Kunde"), feld("Kundenrabatt", "Kundenrabatt"),
                           feld("Kundennr", "KundenNr"), feld("Lieferant", "Lieferant"),
                           feld("Lieferantenrabatt", "Lieferantenrabatt"), feld("Lieferantennr", "LieferantenNr"),
                           feld("Personal", "Personal"), feld("Künstler", "Künstler"), feld("Text", "Text")}));
    EXPECT_EQ(f->List2->count(), 0);
    // No entry has been clicked yet, so neither button has anything to move.
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Datenexport"));
    // Later activations and a repeated kind leave the lists as they are.
    wählen(f, {QStringLiteral("Ort")});
    // The kind is switched to appointments on purpose while the window is open.
    f->Bezug->setText(QStringLiteral("8"));
    f->activateWindow();
    warten();
    // 29 address fields less the one moved. Refilling the list for kind 8 would leave three.
    EXPECT_EQ(f->List1->count(), 28);
    EXPECT_EQ(f->exportspalten(), QStringList{QStringLiteral("Ort")});
    // The window has to be closed before another kind is tried, because the lists are filled once
    // per window.
    f->Command2->click();
    warten();

    f = öffnen(QStringLiteral("8"));
    EXPECT_EQ(einträge(f->List1), (QStringList{feld("von", "vonDatum"), feld("bis", "bisDatum"), feld("Text", "Text")}));
    f->Command2->click();
    warten();

    f = öffnen(QStringLiteral("14"));
    // A kind the export has no fields for leaves both lists empty and raises no message.
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(f->List2->count(), 0);
}

TEST_F(AdressenExport, FelderVerschieben)
{
    auto* f = öffnen(QStringLiteral("11"));
    // A click enables the button of its list; one move, then nothing more.
    klicken(f->List1, 3);  // Name
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
    f->Command4->click();
    EXPECT_FALSE(f->Command4->isEnabled());
    // The button is disabled now, so this click has no effect in Qt. The direct call after it goes
    // past the button and shows that the handler itself does not move a second field either.
    f->Command4->click();
    f->Command4_Click();
    EXPECT_EQ(f->exportspalten(), QStringList{QStringLiteral("Name")});
    EXPECT_EQ(f->List1->count(), 28);

    // A double click moves at once; the export order is the order of adding.
    f->List1->setCurrentRow(6);  // Ort (after Name left the list)
    emit f->List1->itemDoubleClicked(f->List1->currentItem());
    wählen(f, {QStringLiteral("Suchname")});
    // Suchname stands first among the available fields but comes last here, because it was added
    // last.
    EXPECT_EQ(f->exportspalten(), (QStringList{QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Suchname")}));

    // Removing appends at the end of the available fields.
    klicken(f->List2, 0);
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_FALSE(f->Command4->isEnabled());
    f->Command3->click();
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_EQ(f->List1->item(f->List1->count() - 1)->text(), feld("Name", "Name"));
    // The export list now holds Ort and Suchname, so row 1 is Suchname.
    f->List2->setCurrentRow(1);
    emit f->List2->itemDoubleClicked(f->List2->currentItem());
    EXPECT_EQ(f->exportspalten(), QStringList{QStringLiteral("Ort")});
    EXPECT_EQ(f->List1->item(f->List1->count() - 1)->text(), feld("Suchname", "Suchname"));
    // After all the moves the two lists together still hold the 29 fields, so none was lost or
    // doubled.
    EXPECT_EQ(f->List1->count() + f->List2->count(), 29);

    // Either list taking the focus disables both buttons.
    klicken(f->List1, 0);
    EXPECT_TRUE(f->Command4->isEnabled());
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus goes to the other list, not to the one whose button is enabled. The event is sent
    // directly, so the check does not depend on the window being active.
    QApplication::sendEvent(f->List2, &fokus);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
}

// ---------------------------------------------------------------- the file

TEST_F(AdressenExport, AdressenSpalteFürSpalte)
{
    // This row brings the awkward values: Wert() as Null in a text and in a yes/no column, a
    // fraction, a negative number, and a text with a line break and a tab, which are also the
    // separators of the file.
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Name, Straße, Ort, Kunde, Kundenrabatt, "
                                  "Lieferantenrabatt, Text, Personal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("Müller"), QStringLiteral("Jürgen Müller"), QStringLiteral("Große Straße"), Wert(),
                    true, 12.5, -3, QStringLiteral("Zeile 1\r\nZeile 2\tEnde"), Wert()});
    // The second row adds letters outside Latin-1, stored blanks, a zero and a number without a
    // customer flag. Read back unchanged, the letters show that the file really is UTF-8.
    db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Name, Straße, Ort, Kunde, Kundenrabatt, "
                                  "Lieferantenrabatt, Text, Personal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("Ærø"), QStringLiteral("Łódź € Co"), QStringLiteral(" "), QStringLiteral("Köln"),
                    false, 0, 7.25, QStringLiteral(" "), true});

    auto* f = öffnen(QStringLiteral("11"));
    // The fields are chosen in another order than the table has them, so a value written under the
    // wrong column would be noticed.
    wählen(f, {QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Kunde"), QStringLiteral("Kundenrabatt"),
               QStringLiteral("Lieferantenrabatt"), QStringLiteral("Straße"), QStringLiteral("Text"),
               QStringLiteral("Personal")});
    exportieren(f, pfad(QStringLiteral("Adressen")));
    EXPECT_FALSE(offen());
    EXPECT_TRUE(sichtbar("Adressenerfassung"));
    // The name was given without an extension, and no file may be left under that bare name.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Adressen"))));

    const auto zeilen = lesen(pfad(QStringLiteral("Adressen.txt")));
    // Every address in table order, the two seed rows included; a text as
    // stored after one blank (a stored blank gives two), Null one blank, a
    // number after a blank of its own, yes/no as True/False.
    const QList<QStringList> erwartet{
        {QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" True"), QStringLiteral(" "), QStringLiteral(" "),
         QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" True")},
        {QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" False"), QStringLiteral(" "), QStringLiteral(" "),
         QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" False")},
        {QStringLiteral(" Jürgen Müller"), QStringLiteral(" "), QStringLiteral(" True"), QStringLiteral("  12.5"),
         QStringLiteral(" -3"), QStringLiteral(" Große Straße"), QStringLiteral(" Zeile 1  Zeile 2 Ende"),
         QStringLiteral(" ")},
        {QStringLiteral(" Łódź € Co"), QStringLiteral(" Köln"), QStringLiteral(" False"), QStringLiteral("  0"),
         QStringLiteral("  7.25"), QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" True")},
    };
    // The separators inside a text are replaced character by character: carriage return and line
    // feed become two blanks, the tab one. Numbers carry a place for the sign after the field's
    // own blank, so 12.5 is written with two blanks in front and -3 with one.
    ASSERT_EQ(zeilen.size(), erwartet.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        // The width is asserted before the loop indexes eight columns.
        ASSERT_EQ(zeilen[i].size(), 8);
        for (int spalte = 0; spalte < 8; ++spalte)
            EXPECT_EQ(zeilen[i][spalte], erwartet[i][spalte]) << "Spalte " << spalte;
    }
}

TEST_F(AdressenExport, DateinameEndetEinmalAufTxt)
{
    // The extension is recognised in upper case too, so liste3.TXT stays as it is. Another
    // extension is kept and .txt is added behind it, giving liste4.csv.txt.
    const struct {
        const char* gewählt;
        const char* geschrieben;
    } fälle[] = {
        {"liste", "liste.txt"},
        {"liste2.txt", "liste2.txt"},
        {"liste3.TXT", "liste3.TXT"},
        {"liste4.csv", "liste4.csv.txt"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.gewählt);
        auto* f = öffnen(QStringLiteral("11"));
        wählen(f, {QStringLiteral("Suchname"), QStringLiteral("PLZ")});
        exportieren(f, pfad(QString::fromUtf8(fall.gewählt)));
        const auto zeilen = lesen(pfad(QString::fromUtf8(fall.geschrieben)));
        // No address was added in this test, so these are the two rows the table starts with.
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral("  Kein Adressat"), QStringLiteral("  ")}));
        // Guards against the extension being added twice, as in liste2.txt.txt.
        EXPECT_FALSE(QFile::exists(pfad(QString::fromUtf8(fall.geschrieben) + QStringLiteral(".txt"))));
    }
    // An existing file is overwritten.
    auto* f = öffnen(QStringLiteral("11"));
    wählen(f, {QStringLiteral("Internet")});
    exportieren(f, pfad(QStringLiteral("liste")));
    // liste.txt was first written with two fields per row. A single field in the second row shows
    // that the old content was replaced, not added to.
    EXPECT_EQ(lesen(pfad(QStringLiteral("liste.txt")))[1], QStringList{QStringLiteral("  ")});
}

TEST_F(AdressenExport, OhneFelderEineLeereZeileJeAdresse)
{
    auto* f = öffnen(QStringLiteral("11"));
    exportieren(f, pfad(QStringLiteral("leer.txt")));
    QFile datei(pfad(QStringLiteral("leer.txt")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The raw bytes are compared: the three-byte mark, then one carriage return for each of the
    // two addresses, with no tab because there are no fields.
    EXPECT_EQ(datei.readAll(), QByteArray("\xEF\xBB\xBF\r\r"));
}

TEST_F(AdressenExport, KommendeTermine)
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Cutting off the seconds and adding two minutes gives a full minute that is still more than a
    // minute ahead: 10:15:40 becomes 10:17:00. The appointment therefore stays in the future while
    // the export runs.
    QDateTime gleich = QDateTime(jetzt.date(), QTime(jetzt.time().hour(), jetzt.time().minute())).addSecs(120);
    // Keep a time of day at both ends: a midnight is written as the date alone.
    if (gleich.time() == QTime(0, 0) || gleich.addSecs(3600).time() == QTime(0, 0)) gleich = gleich.addSecs(60);
    const QDateTime morgen(jetzt.date().addDays(1), QTime(0, 0));
    auto termin = [](const QString& text, int gelöscht, const QDateTime& von, const QDateTime& bis) {
        db().ausführen(QStringLiteral("INSERT INTO Termine (Text, gelöscht, vonDatum, bisDatum, AdressenID, gesperrt) "
                                      "VALUES (?, ?, ?, ?, 0, '0')"),
                       {text, gelöscht, von, bis});
    };
    termin(QStringLiteral("Aufbau Bühne"), 0, gleich, gleich.addSecs(3600));
    // Began an hour ago and runs for another hour, yet it is not expected in the file: the start
    // has to lie ahead, not the end.
    termin(QStringLiteral("Vorhin"), 0, jetzt.addSecs(-3600), jetzt.addSecs(3600));
    // Lies ahead like the first one, so the deleted mark of -1 is the one thing that can keep it
    // out.
    termin(QStringLiteral("Gelöscht"), -1, gleich, gleich);
    termin(QStringLiteral("Übergabe"), 0, morgen, morgen.addDays(2));

    auto* f = öffnen(QStringLiteral("8"));
    // The window offers von, bis, Text; the file has to follow the order chosen here.
    wählen(f, {QStringLiteral("Text"), QStringLiteral("von"), QStringLiteral("bis")});
    exportieren(f, pfad(QStringLiteral("Termine")));
    EXPECT_FALSE(offen());
    EXPECT_TRUE(sichtbar("Kalender"));
    const auto zeilen = lesen(pfad(QStringLiteral("Termine.txt")));
    // Of the four appointments, the one already begun and the deleted one are left out.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral(" Aufbau Bühne"),
                                      QStringLiteral(" ") + gleich.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                      QStringLiteral(" ") + gleich.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}));
    // A date without a time of day is written as the date alone.
    EXPECT_EQ(zeilen[1], (QStringList{QStringLiteral(" Übergabe"),
                                      QStringLiteral(" ") + morgen.date().toString(QStringLiteral("yyyy-MM-dd")),
                                      QStringLiteral(" ") + morgen.date().addDays(2).toString(QStringLiteral("yyyy-MM-dd"))}));
}

TEST_F(AdressenExport, AbbrechenDesDateidialogsSchreibtNichts)
{
    auto* f = öffnen(QStringLiteral("11"));
    wählen(f, {QStringLiteral("Name")});
    testumgebung::Dialogskript dialoge;
    // An empty optional answers the dialog as cancelled.
    dialoge->dateiSpeichernBeantworten(std::nullopt);
    f->Command1->click();
    warten();
    // Cancelling the file dialog does not lead back to the field lists: the export window closes
    // and the address window appears, as after a finished export.
    EXPECT_FALSE(offen());
    EXPECT_TRUE(sichtbar("Adressenerfassung"));
    // The whole folder is searched, so a file under any other name ending in .txt would be found
    // too.
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
}

TEST_F(AdressenExport, BeschriftungenPassenAufJedemBildschirm)
{
    for (const ctl::Bildschirm& b : {ctl::Bildschirm{1280, 1024, 96, 96}, ctl::Bildschirm{1920, 1080, 96, 96}}) {
        SCOPED_TRACE(b.breitePixel);
        // The screen is set before the window is opened, so that the window is built for this
        // size.
        ctl::setzeBildschirm(b);
        EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(öffnen(QStringLiteral("11"))), "");
        // Without this the next pass would get the window already laid out for the previous
        // screen.
        ctl::alleFensterVerwerfen();
    }
}

TEST_F(AdressenExport, BeschriftungenPassenUndReturnDrücktOk)
{
    auto* f = öffnen(QStringLiteral("11"));
    EXPECT_EQ(f->Command4->text(), QStringLiteral("&Hinzufügen"));
    EXPECT_EQ(testumgebung::abgeschnitteneBeschriftungen(f), "");

    // Return anywhere in the window (here in the field list) runs the export.
    f->activateWindow();
    // The list holds the focus, so Return has to get from there to the export.
    f->List1->setFocus();
    warten();
    testumgebung::Dialogskript dialoge;
    // Cancelling is enough here: the dialog appearing at all proves that the export was started,
    // and no file is needed.
    dialoge->dateiSpeichernBeantworten(std::nullopt);
    // The key is sent to the native window rather than to a widget, so it takes the usual way
    // through the focus widget and shortcut handling.
    QTest::keyClick(f->windowHandle(), Qt::Key_Return);
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(offen());
}

TEST_F(AdressenExport, NichtBeschreibbaresZielWirdAbgewiesen)
{
    // A folder occupies the target name, so the name exists but cannot be opened as a file. The
    // other target fails because its parent folder does not exist.
    QDir(ordner.path()).mkdir(QStringLiteral("Ordner.txt"));
    const QString fehlt = pfad(QStringLiteral("gibtsnicht/Adressen"));
    const QString ordnerZiel = pfad(QStringLiteral("Ordner.txt"));
    for (const QString& ziel : {fehlt, ordnerZiel}) {
        SCOPED_TRACE(ziel.toStdString());
        auto* f = öffnen(QStringLiteral("11"));
        wählen(f, {QStringLiteral("Name")});
        // The message names the file as it would be written: "gibtsnicht/Adressen" gains .txt,
        // while "Ordner.txt" already ends in it and stays.
        const QString geschrieben = ziel.endsWith(QStringLiteral(".txt")) ? ziel : ziel + QStringLiteral(".txt");
        testumgebung::Dialogskript dialoge;
        // Two answers are queued in the order the dialogs appear: first the file choice, then the
        // refusal.
        dialoge->dateiSpeichernBeantworten(ziel);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Datei \"") + geschrieben +
                                                   QStringLiteral("\" kann nicht geschrieben werden!\n"
                                                                  "Wählen Sie bitte einen anderen Speicherort."));
        f->Command1->click();
        warten();
        ASSERT_EQ(dialoge->angezeigt().size(), 2u);
        EXPECT_EQ(dialoge->angezeigt()[1].symbol, Symbol::ausruf);
        // The window stays open with the chosen fields, for another target.
        EXPECT_TRUE(offen());
        EXPECT_EQ(f->exportspalten(), QStringList{QStringLiteral("Name")});
        EXPECT_FALSE(sichtbar("Adressenerfassung"));
        // isFile() is asked instead of exists(), because in the second case the folder of that
        // name does exist.
        EXPECT_FALSE(QFileInfo(geschrieben).isFile());

        // Another target then works.
        exportieren(f, pfad(QStringLiteral("gut")));
        EXPECT_EQ(lesen(pfad(QStringLiteral("gut.txt"))).size(), 2);
        EXPECT_FALSE(offen());
        // The window is hidden again, because the next pass expects the address window not to be
        // visible after the refusal.
        ctl::fenster(QStringLiteral("Adressenerfassung"))->hide();
    }
}

TEST_F(AdressenExport, LesefehlerSchreibtKeineDatei)
{
    // Without the table, reading fails after a perfectly writable target has been chosen, so the
    // message cannot come from the file.
    db().tabelleLöschen(QStringLiteral("Termine"));
    auto* f = öffnen(QStringLiteral("8"));
    wählen(f, {QStringLiteral("Text")});
    testumgebung::Dialogskript dialoge;
    dialoge->dateiSpeichernBeantworten(pfad(QStringLiteral("Termine")));
    // No text is expected here because the middle of the message is left open; only its beginning
    // and its end are checked below.
    dialoge->meldungBeantworten(Knopf::ok);
    f->Command1->click();
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_TRUE(dialoge->angezeigt()[1].text.startsWith(
        QStringLiteral("Der Export ist fehlgeschlagen, es wurde keine Datei geschrieben.\n")));
    EXPECT_TRUE(dialoge->angezeigt()[1].text.endsWith(QStringLiteral("\nFehlernr.  3078")));
    EXPECT_TRUE(offen());
    // The target must not exist even as an empty file or with only the byte-order mark in it.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Termine.txt"))));
}

// ---------------------------------------------------------------- ways out

TEST_F(AdressenExport, WegeHinaus)
{
    {
        auto* f = öffnen(QStringLiteral("8"));
        f->Command2->click();
        warten();
        EXPECT_FALSE(offen());
        EXPECT_TRUE(sichtbar("Kalender"));
        EXPECT_FALSE(sichtbar("Adressenerfassung"));
        // Each block hides the window it led to, so that the visibility checks of the next block
        // start from nothing shown.
        ctl::fenster(QStringLiteral("Kalender"))->hide();
    }
    {
        auto* f = öffnen(QStringLiteral("11"));
        f->Command2->click();
        warten();
        EXPECT_FALSE(offen());
        EXPECT_TRUE(sichtbar("Adressenerfassung"));
        ctl::fenster(QStringLiteral("Adressenerfassung"))->hide();
    }
    {
        // The file menu offers the address window only for addresses.
        auto* f = öffnen(QStringLiteral("8"));
        // The signal is emitted by hand because the menu is not really opened; the enabled state
        // of the entry is checked after it.
        emit f->Datei->aboutToShow();
        EXPECT_FALSE(f->DateiAdressenerfassung->isEnabled());
        EXPECT_EQ(f->DateiSchaltzentrale->shortcut(), QKeySequence(Qt::Key_F4));
        f->DateiSchaltzentrale->trigger();
        warten();
        EXPECT_FALSE(offen());
        EXPECT_TRUE(sichtbar("Schaltzentrale"));
        // The menu leads to the window it names and not, as the cancel button does, back to the
        // calendar.
        EXPECT_FALSE(sichtbar("Kalender"));
        ctl::fenster(QStringLiteral("Schaltzentrale"))->hide();
    }
    {
        auto* f = öffnen(QStringLiteral("11"));
        emit f->Datei->aboutToShow();
        // Asserted, because triggering a disabled action does nothing in Qt and the checks below
        // would then fail for a misleading reason.
        ASSERT_TRUE(f->DateiAdressenerfassung->isEnabled());
        f->DateiAdressenerfassung->trigger();
        warten();
        EXPECT_FALSE(offen());
        EXPECT_TRUE(sichtbar("Adressenerfassung"));
        ctl::fenster(QStringLiteral("Adressenerfassung"))->hide();
    }
    {
        // The close box shows the main menu, not the window the export came from.
        auto* f = öffnen(QStringLiteral("11"));
        // close() stands for the close box and takes another way out than Command2, which would
        // have shown the address window.
        f->close();
        warten();
        EXPECT_FALSE(offen());
        EXPECT_TRUE(sichtbar("Schaltzentrale"));
        EXPECT_FALSE(sichtbar("Adressenerfassung"));
    }
}

TEST_F(AdressenExport, FensterpositionWirdGespeichertUndGeladen)
{
    auto* f = öffnen(QStringLiteral("11"));
    // At 96 dpi a pixel is 15 twips, so the window goes to 160, 100. Both values divide evenly,
    // and the position survives the conversion to pixels and back without rounding.
    f->move(ctl::twipsZuPixelX(2400), ctl::twipsZuPixelY(1500));
    f->Command2->click();
    warten();
    // The position is stored in twips as text, not in pixels.
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("ExpLeft")), QStringLiteral("2400"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("ExpTop")), QStringLiteral("1500"));
    f = öffnen(QStringLiteral("11"));
    // The second window is a new one, so it can have this position only from the settings.
    EXPECT_EQ(f->pos(), QPoint(ctl::twipsZuPixelX(2400), ctl::twipsZuPixelY(1500)));
}

} // namespace
