// The working-hours proof on paper (the recording target as printer, and a
// PDF file): built-in layout, rows over follow pages with the heading
// repeated, sums, the signature text file, attachments afterwards; and the
// designer's preview of another document.
#include "print/entwurf/seiten.h"

#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/textdatei.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/fenster.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "platform/settings/einstellungen.h"
#include "support/datenbank.h"
#include "support/druck.h"
#include "support/roh.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>

namespace pp = platform::print;
using platform::db::Wert;
using platform::dialogs::Knopf;
using pp::Vorgangsart;

namespace {

const QDate märzErster(2024, 3, 1);

class Stundennachweis : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    testumgebung::Shellaufzeichnung shell;
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    print::Entwurfskontext kontext;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(papier);
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Bäcker"}, {"Personal", true}});
        einfügen("Adressen", {{"AdressenID", 41}, {"Suchname", "Ohm"}, {"Personal", true}});
        kontext.stunden.personID = 40;
        kontext.stunden.person = QStringLiteral("Bäcker");
        kontext.stunden.datumsfilter = true;
        kontext.stunden.von = märzErster;
        kontext.stunden.bis = QDate(2024, 4, 30);
    }
    void TearDown() override
    {
        ersatz.reset();
        testumgebung::fensterdatenbankAufräumen();
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(db(), QString::fromUtf8(tabelle), werte);
    }
    // A period as the entry frame stores it; `gelöscht` as the removal of its project marks it.
    static void stunde(int person, const QDateTime& von, const QDateTime& bis, double kosten = 10, double preis = 35,
                       bool gelöscht = false, int projekt = 1)
    {
        einfügen("Stunden", {{"ProjektNr", projekt}, {"von", von}, {"bis", bis.isValid() ? Wert(bis) : Wert()},
                             {"PersonalID", person}, {"Preis", preis}, {"Kosten", kosten}, {"gelöscht", gelöscht}});
    }
    // Sixty periods of 08:00 to 09:59:59 on the days from 1 March on.
    static void sechzigTage()
    {
        for (int i = 0; i < 60; ++i) {
            const QDate tag = märzErster.addDays(i);
            stunde(40, QDateTime(tag, QTime(8, 0)), QDateTime(tag, QTime(9, 59, 59)));
        }
    }

    // The texts of one page, in order.
    QStringList seite(int nummer) const
    {
        QStringList t;
        for (const auto& v : papier.vorgänge(Vorgangsart::Text))
            if (v.seite == nummer)
                t << v.text;
        return t;
    }
    // The first-column dates of one page: the body rows.
    QList<pp::Vorgang> zeilen(int nummer) const
    {
        QList<pp::Vorgang> z;
        for (const auto& v : papier.vorgänge(Vorgangsart::Text))
            if (v.seite == nummer && v.x1 < 41 && v.text.size() == 10 && v.text[2] == QLatin1Char('.'))
                z << v;
        return z;
    }
    void drucken() { print::ArbeitsstundennachweisDrucken(25, true, 25, pp::drucker(), false, kontext); }
};

TEST_F(Stundennachweis, SechzigZeilenUeberFolgeseitenMitSummeUndUnterschrift)
{
    sechzigTage();
    stunde(40, QDateTime(QDate(2024, 2, 29), QTime(8, 0)), QDateTime(QDate(2024, 2, 29), QTime(9, 0)));  // before
    stunde(41, QDateTime(märzErster, QTime(8, 0)), QDateTime(märzErster, QTime(18, 0)));                 // other person
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("Arbeitsstundennachweis.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Ich best\xE4tige die Richtigkeit der Stunden.\r\nZweite Zeile\r\n");
    datei.close();
    // The company's town takes the place of "Ort" on the date line.
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Musterstadt"));

    drucken();

    // The design had no layout: it got its built-in one, and its column set.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 25")).alsInt(), 10);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 25")).alsInt(), 7);

    // 27 rows fill the first table (45 to 223 mm, 6 mm rows), 28 the second,
    // the last 5 and the sums stand on the third page.
    EXPECT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 2);
    ASSERT_EQ(zeilen(1).size(), 27);
    ASSERT_EQ(zeilen(2).size(), 28);
    ASSERT_EQ(zeilen(3).size(), 5);
    EXPECT_EQ(zeilen(1).first().text, QStringLiteral("01.03.2024"));
    EXPECT_DOUBLE_EQ(zeilen(1).first().y1, 57);
    EXPECT_DOUBLE_EQ(zeilen(1).last().y1, 213);
    EXPECT_EQ(zeilen(2).first().text, QStringLiteral("28.03.2024"));
    EXPECT_DOUBLE_EQ(zeilen(2).first().y1, 51);
    EXPECT_EQ(zeilen(3).last().text, QStringLiteral("29.04.2024"));

    // Every page: heading, the chosen person, the column headings, its number.
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const QStringList t = seite(s);
        EXPECT_EQ(t.mid(0, 2), (QStringList{QStringLiteral("Arbeitsstundennachweis"), QStringLiteral("für:  Bäcker")}));
        EXPECT_TRUE(t.contains(QStringLiteral("Seite - ") + QString::number(s)));
        EXPECT_EQ(t.count(QStringLiteral("Lohn/Std.")), 1);
    }
    const pp::Vorgang* kopf = papier.text(QStringLiteral("von Datum"));
    ASSERT_TRUE(kopf);
    // Centred in its 21 mm cell, in the heading part's font (Arial 9).
    EXPECT_EQ(kopf->schrift, (pp::Schrift{QStringLiteral("Arial"), 9}));
    EXPECT_DOUBLE_EQ(kopf->x1, 20 + (21 - pp::Schriftmaß(kopf->schrift).breite(QStringLiteral("von Datum"))) / 2);
    EXPECT_DOUBLE_EQ(kopf->y1, 45);

    // A row: 1.99 hours (cut), rates; the sums: hours and the price amounts.
    const QStringList letzte = seite(3);
    const qsizetype summe = letzte.indexOf(QStringLiteral("Summe"));
    ASSERT_GE(summe, 0);
    EXPECT_EQ(letzte.mid(summe - 7, 7),
              (QStringList{"29.04.2024", "08:00", "29.04.2024", "09:59", "1.99", "10.00", "35.00"}));
    EXPECT_EQ(letzte.mid(summe, 7), (QStringList{"Summe", " ", " ", " ", "119.40", " ", "4199.42"}));

    // The signature: the file's first line, two empty lines, place and date.
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(letzte.mid(summe + 7),
              (QStringList{"Ich bestätige die Richtigkeit der Stunden.", "", "", QStringLiteral("Musterstadt, den ") + datum}));
    const pp::Vorgang* unterschrift = papier.text(QStringLiteral("Ich bestätige die Richtigkeit der Stunden."));
    ASSERT_TRUE(unterschrift);
    EXPECT_EQ(unterschrift->seite, 3);
    EXPECT_DOUBLE_EQ(unterschrift->y1, 250);
    EXPECT_DOUBLE_EQ(unterschrift->x1, 20);
    // Printing leaves the stored design as it was.
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT Sum(height) FROM Druckelemente WHERE Typ = 204")).alsDouble(), 290);

    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_TRUE(shell->aufrufe().empty());
}

// Hours come from whole seconds; an open period shows and adds nothing; the
// period ends with its last day.
TEST_F(Stundennachweis, StundenAusSekundenUndOffeneZeiten)
{
    stunde(40, QDateTime(märzErster, QTime(8, 0)), QDateTime(märzErster, QTime(9, 0)), 12.5, 40);
    stunde(40, QDateTime(QDate(2024, 4, 30), QTime(22, 0)), QDateTime(QDate(2024, 5, 1), QTime(0, 0)), 10, 30);
    stunde(40, QDateTime(QDate(2024, 4, 30), QTime(22, 0)), QDateTime(QDate(2024, 5, 1), QTime(0, 1)));  // ends after
    kontext.stunden.datumsfilter = false;
    stunde(40, QDateTime(QDate(2024, 5, 2), QTime(7, 30)), QDateTime());  // clocked in, not out
    drucken();
    const QStringList t = seite(1);
    const qsizetype erste = t.indexOf(QStringLiteral("01.03.2024"));
    ASSERT_GE(erste, 0);
    EXPECT_EQ(t.mid(erste, 7), (QStringList{"01.03.2024", "08:00", "01.03.2024", "09:00", "1.00", "12.50", "40.00"}));
    EXPECT_EQ(t.mid(erste + 21, 7), (QStringList{"02.05.2024", "07:30", "", "", "", "10.00", "35.00"}));
    const qsizetype summe = t.indexOf(QStringLiteral("Summe"));
    ASSERT_GE(summe, 0);
    // 1 + 2 + 2.01 hours; 40 + 60 + 70.58 (2 h 1 min at 35).
    EXPECT_EQ(t.mid(summe, 7), (QStringList{"Summe", " ", " ", " ", "5.01", " ", "170.58"}));

    // With the period filter the row ending after the last day is left out.
    papier.löschen();
    kontext.stunden.datumsfilter = true;
    const int vorher = papier.vorgänge(Vorgangsart::Text).size();
    drucken();
    QStringList neu;
    for (const auto& v : papier.vorgänge(Vorgangsart::Text).mid(vorher))
        neu << v.text;
    const qsizetype s2 = neu.indexOf(QStringLiteral("Summe"));
    ASSERT_GE(s2, 0);
    EXPECT_EQ(neu.mid(s2, 7), (QStringList{"Summe", " ", " ", " ", "3.00", " ", "100.00"}));
}

TEST_F(Stundennachweis, PeriodenEntfernterProjekteZählenNicht)
{
    stunde(40, QDateTime(märzErster, QTime(8, 0)), QDateTime(märzErster, QTime(9, 0)), 12.5, 40);
    // Project 2 was removed, and its row went to a new project 2 since.
    stunde(40, QDateTime(märzErster.addDays(1), QTime(8, 0)), QDateTime(märzErster.addDays(1), QTime(12, 0)), 10, 30, true, 2);
    stunde(40, QDateTime(märzErster.addDays(2), QTime(8, 0)), QDateTime(märzErster.addDays(2), QTime(10, 0)), 10, 30, false, 2);
    for (const auto projekt : {std::optional<std::int32_t>{}, std::optional<std::int32_t>{2}}) {
        SCOPED_TRACE(projekt.value_or(0));
        papier.löschen();
        kontext.stunden.projektID = projekt;
        drucken();
        const QStringList t = seite(1);
        EXPECT_FALSE(t.contains(QStringLiteral("02.03.2024")));
        // The last proof drawn: the recording keeps the earlier one's texts.
        const qsizetype summe = t.lastIndexOf(QStringLiteral("Summe"));
        ASSERT_GE(summe, 0);
        // 1 h at 40 and 2 h at 30; only the new project's 2 h by it.
        EXPECT_EQ(t.mid(summe, 7), projekt ? (QStringList{"Summe", " ", " ", " ", "2.00", " ", "60.00"})
                                           : (QStringList{"Summe", " ", " ", " ", "3.00", " ", "100.00"}));
    }
}

// Periods that cannot be read: the engine's failure is told, and the proof
// shows no row and no sum that could pass for the person's hours.
TEST_F(Stundennachweis, EinLesefehlerDerPeriodenWirdGezeigt)
{
    stunde(40, QDateTime(märzErster, QTime(8, 0)), QDateTime(märzErster, QTime(9, 0)), 12.5, 40);
    db().ausführen(QStringLiteral("ALTER TABLE Stunden DROP COLUMN Kosten"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Kosten)\n 3061");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    drucken();
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    const QStringList t = seite(1);
    EXPECT_FALSE(t.contains(QStringLiteral("01.03.2024")));
    EXPECT_FALSE(t.contains(QStringLiteral("Summe")));
}

// A layout that cannot be read: told once, and no page goes to the printer.
TEST_F(Stundennachweis, EinEntwurfDerNichtGelesenWerdenKann)
{
    stunde(40, QDateTime(märzErster, QTime(8, 0)), QDateTime(märzErster, QTime(9, 0)), 12.5, 40);
    db().ausführen(QStringLiteral("ALTER TABLE Druckelemente DROP COLUMN Seite1"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Seite1)\n 3061");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    EXPECT_FALSE(print::ArbeitsstundennachweisDrucken(25, true, 25, pp::drucker(), false, kontext));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// Attachments follow the printed proof: an optional one only after Yes; a
// missing file or a kind the print service does not print is reported.
TEST_F(Stundennachweis, AnlagenNachDemDruck)
{
    const QString hausordnung = pfad(QStringLiteral("Hausordnung.pdf"));
    const QString hinweis = pfad(QStringLiteral("Hinweis.txt"));
    for (const QString& p : {hausordnung, hinweis, pfad(QStringLiteral("start.sh"))}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    einfügen("Anlagen", {{"Titel", "Hausordnung"}, {"Pfad", hausordnung}, {"DruckID", 25}, {"optional", true}});
    einfügen("Anlagen", {{"Titel", "Hinweis"}, {"Pfad", hinweis}, {"DruckID", 25}});
    einfügen("Anlagen", {{"Titel", "Alt"}, {"Pfad", hinweis}, {"DruckID", 25}, {"gelöscht", true}});
    einfügen("Anlagen", {{"Titel", "Rechnung"}, {"Pfad", hinweis}, {"DruckID", 0}});

    struct Fall {
        Knopf antwort;
        QStringList gedruckt;
    } fälle[] = {{Knopf::ja, {hausordnung, hinweis}}, {Knopf::nein, {hinweis}}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(int(f.antwort));
        shell->leeren();
        dialoge->meldungBeantworten(f.antwort, QStringLiteral("Hausordnung drucken?"));
        drucken();
        QStringList gedruckt;
        for (const auto& a : shell->aufrufe()) {
            EXPECT_EQ(a.art, platform::shell::Aufruf::Art::drucken);
            gedruckt << a.ziel;
        }
        EXPECT_EQ(gedruckt, f.gedruckt);
    }
    const auto& frage = dialoge->angezeigt().back();
    EXPECT_EQ(frage.titel, QStringLiteral("Rückfrage"));
    EXPECT_EQ(frage.symbol, platform::dialogs::Symbol::frage);
    EXPECT_EQ(frage.knöpfe, platform::dialogs::Knöpfe::jaNein);

    // Files that do not print are named, and the others still print.
    einfügen("Anlagen", {{"Titel", "Skript"}, {"Pfad", pfad(QStringLiteral("start.sh"))}, {"DruckID", 25}});
    einfügen("Anlagen", {{"Titel", "Weg"}, {"Pfad", pfad(QStringLiteral("fehlt.pdf"))}, {"DruckID", 25}});
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Hausordnung drucken?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anlage \"Skript\" wurde nicht gedruckt:\n"
                                                          "Dateien der Art \"sh\" werden nicht gedruckt."));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anlage \"Weg\" wurde nicht gedruckt:\nDie Datei ")
                                               + pfad(QStringLiteral("fehlt.pdf"))
                                               + QStringLiteral(" ist nicht vorhanden."));
    shell->leeren();
    drucken();
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, hinweis);
}

// The designer's preview of another document: page elements and the heading
// row of its columns, on the preview page, scaled to it; nothing ends, nothing
// is written.
TEST_F(Stundennachweis, VorschauEinesAnderenDokuments)
{
    einfügen("Tabellendruck", {{"DruNr", 3}, {"left", 1}, {"width", 50}, {"Name", "Artikel"}, {"Zeilenhöhe", 5},
                               {"Ausrichtung", 0}, {"FeldID", 1}});
    for (auto [typ, text, top, seite1] : {std::tuple{3, "Bestätigung", 20.0, true}, {9, "Seite ", 280.0, true},
                                         {200, "Ja", 100.0, true}, {202, "", 10.0, true}, {204, "Ort,den ", 40.0, true}})
        einfügen("Druckelemente", {{"EntwurfID", 12}, {"Typ", typ}, {"Text", text}, {"top", top}, {"left", 20},
                                   {"width", typ == 204 ? 170 : 0}, {"height", 33}, {"Seite1", seite1},
                                   {"Font", "Arial"}, {"Fontsize", 10}});
    auto* vorschau = static_cast<print::Druckvorsch*>(platform::controls::fenster(QStringLiteral("Druckvorsch")));
    pp::Zeichenziel& ziel = vorschau->ziel();
    const double maßstab = ziel.skalenhöhe() / 297;

    pp::AufzeichnungsZiel aufnahme(QSizeF(ziel.skalenbreite(), ziel.skalenhöhe()));
    print::ArbeitsstundennachweisDrucken(12, true, 3, aufnahme, true, kontext);
    EXPECT_EQ(aufnahme.texte(), (QStringList{"Bestätigung", "Seite 1", "Artikel", "Zahlungsvermerk"}));
    const pp::Vorgang* kopf = aufnahme.text(QStringLiteral("Artikel"));
    ASSERT_TRUE(kopf);
    EXPECT_NEAR(kopf->x1, 20 * maßstab + 1, 1e-9);
    EXPECT_NEAR(kopf->y1, 100 * maßstab, 1e-9);
    EXPECT_NEAR(aufnahme.text(QStringLiteral("Bestätigung"))->schrift.größe, 10 * maßstab, 1e-6);
    // The table ends below the signature's top: the preview stops there.
    EXPECT_FALSE(aufnahme.text(QStringLiteral("Ort,den ") + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_TRUE(aufnahme.vorgänge(Vorgangsart::Dokumentende).isEmpty());
    EXPECT_TRUE(aufnahme.vorgänge(Vorgangsart::NeueSeite).isEmpty());

    // The same on the preview window itself: something was painted.
    print::ArbeitsstundennachweisDrucken(12, true, 3, ziel, true, kontext);
    vorschau->ziel().abschließen();
    const QImage& seite = vorschau->ziel().seite();
    int dunkel = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 20);
}

// One proof as a PDF file: three pages.
TEST_F(Stundennachweis, AlsPdf)
{
    sechzigTage();
    const QString datei = pfad(QStringLiteral("nachweis.pdf"));
    {
        pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
        pp::DruckerErsatz alsPdf(pdf);
        drucken();
    }
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 3);
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
}

} // namespace
