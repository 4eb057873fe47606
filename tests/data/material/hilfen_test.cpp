// Entry, list and grid helpers.
#include "umgebung.h"

#include "data/hilfen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/print/aufzeichnungsziel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class DatenHilfen : public materialtest::Datenbestand {};

TEST_F(DatenHilfen, GetUhrzeit)
{
    // A bare hour gets ":00", and other valid input comes back as typed: "9:5" is not padded, and
    // seconds or a date are kept. Hour 24, minute 60 and a dot as separator are refused.
    const struct {
        const char* text;
        const char* zeit;  // nullptr: not a time
    } fälle[] = {{"8", "8:00"},   {"8:30", "8:30"}, {"9:5", "9:5"},         {"14", "14:00"},
                 {"0", "0:00"},   {"23:59", "23:59"}, {"8:30:15", "8:30:15"}, {"01.05.2026 14:00", "01.05.2026 14:00"},
                 {"25", nullptr}, {"24:00", nullptr}, {"8:60", nullptr},     {"", nullptr},
                 {"abc", nullptr}, {"8.30", nullptr}};
    for (const auto& f : fälle) {
        // The answer must be queued before the call, because a dialog without one fails the test.
        // QString() also equals an empty string that is not null, so the comparison accepts both.
        if (!f.zeit) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist keine Uhrzeit!"));
        EXPECT_EQ(data::GetUhrzeit(QString::fromUtf8(f.text)), f.zeit ? QString::fromUtf8(f.zeit) : QString())
            << f.text;
    }
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
}

TEST_F(DatenHilfen, ListeFüllen2MitZahlen)
{
    const std::int32_t k = kombiArtikel("Koffer");
    const std::int32_t k3 = kombination(k, 3);
    const std::int32_t k12 = kombination(k, 12);
    QListWidget liste;
    // The old entry must be gone after filling, which the count of 2 below shows.
    liste.addItem(QStringLiteral("alt"));
    data::ListeFüllen2(&liste, QStringLiteral("SELECT KombiNr, KombiID FROM Kombinationen ORDER BY KombiNr"),
                       QStringLiteral("KombiNr"), QStringLiteral("KombiID"));
    ASSERT_EQ(liste.count(), 2);
    // An entry is the text, 320 blanks, then one more blank and the id. idAus and kurztextAus take
    // the two halves apart again.
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("3") + QString(320, QLatin1Char(' ')) + QStringLiteral(" %1").arg(k3));
    EXPECT_EQ(platform::controls::idAus(liste.item(1)->text()), k12);
    EXPECT_EQ(platform::controls::kurztextAus(liste.item(1)->text()), QStringLiteral("12"));
    EXPECT_FALSE(liste.isHidden());

    // A Null number ends the filling with an error; the list stays hidden
    // with the entries made so far.
    kombination(k, 20);
    // The row with Null has the newest KombiID, so sorting by KombiID puts it last. The two good
    // rows are added before the error, hence the count of 2.
    db().ausführen(QStringLiteral("UPDATE Kombinationen SET KombiNr = Null WHERE KombiNr = 20"));
    QComboBox combo;
    EXPECT_THROW(data::ListeFüllen2(&combo,
                                    QStringLiteral("SELECT KombiNr, KombiID FROM Kombinationen ORDER BY KombiID"),
                                    QStringLiteral("KombiNr"), QStringLiteral("KombiID")),
                 DbFehler);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_TRUE(combo.isHidden());
    EXPECT_THROW(data::ListeFüllen2(&combo, QStringLiteral("SELECT Unsinn FROM Nirgends"), QStringLiteral("Unsinn"),
                                    QStringLiteral("Unsinn")),
                 DbFehler);
}

TEST_F(DatenHilfen, TextMarkieren)
{
    QLineEdit feld(QStringLiteral("Scheinwerfer"));
    // The cursor stands inside the text to show that marking starts at 0 wherever the cursor is.
    feld.setCursorPosition(3);
    data::TextMarkieren(&feld);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("Scheinwerfer"));
    EXPECT_EQ(feld.selectionStart(), 0);
    // Another kind of widget is accepted and left as it is.
    QLabel label(QStringLiteral("bleibt"));
    data::TextMarkieren(&label);
    EXPECT_EQ(label.text(), QStringLiteral("bleibt"));
}

TEST_F(DatenHilfen, Zeilenfarben)
{
    QWidget fenster;
    platform::controls::Gitter g(&fenster);
    g.setzeZeilen(8);
    g.setzeSpalten(3);
    // Colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue. Green is used
    // by none of the calls, so a cell that is still green was not touched.
    const long grün = 0x00FF00;
    for (int z = 0; z < 8; ++z)
        for (int s = 0; s < 3; ++s) g.setzeVordergrund(z, s, grün);
    g.setzeZeile(5);
    g.setzeSpalte(0);
    // Rows 0 and 1 keep their colour, the current row turns red and the others go back to black.
    // The current row stays at 5, but the column ends up on the last one, 2.
    data::ZeileMarkieren(g);
    for (int z = 0; z < 8; ++z)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(g.vordergrund(z, s), z < 2 ? grün : z == 5 ? 0x0000FF : 0) << z << "," << s;
    EXPECT_EQ(g.zeile(), 5);
    EXPECT_EQ(g.spalte(), 2);

    g.setzeZeile(3);
    g.setzeSpalte(1);
    // Unlike ZeileMarkieren this colours the current row only: row 5 stays red. It covers the
    // whole row although column 1 was current.
    data::ZeileBlauFärben(g);
    EXPECT_EQ(g.vordergrund(3, 0), 0xFF0000);
    EXPECT_EQ(g.vordergrund(3, 2), 0xFF0000);
    EXPECT_EQ(g.vordergrund(5, 0), 0x0000FF);
    EXPECT_EQ(g.spalte(), 2);
    g.setzeZeile(4);
    data::ZeileRotFärben(g);
    EXPECT_EQ(g.vordergrund(4, 1), 0x0000FF);
    EXPECT_EQ(g.vordergrund(3, 1), 0xFF0000);
    EXPECT_EQ(g.zeile(), 4);
}

TEST_F(DatenHilfen, Zeilenanzahl)
{
    platform::print::AufzeichnungsZiel ziel;
    // Unit and font must be set before textbreite is called, as the measured width depends on
    // both.
    ziel.setzeMaßeinheit(platform::print::Maßeinheit::Millimeter);
    ziel.setzeSchrift({QStringLiteral("Arial"), 10});
    // Two words (each with its blank) fit a line.
    const float zwei = static_cast<float>(ziel.textbreite(QStringLiteral("Ton Ton ")) + 3.01);
    // With two words to a line, three words need 2 lines and five need 3, as 2+2+1. Empty text
    // still counts as one line.
    const struct {
        const char* text;
        float breite;
        std::int16_t zeilen;
    } fälle[] = {
        {"", 50, 1},
        {"Licht", 50, 1},
        {"  Ton Ton  ", zwei, 1},         // blanks at both ends do not count
        {"Ton Ton Ton", zwei, 2},
        {"Ton Ton Ton Ton", zwei, 2},
        {"Ton Ton Ton Ton Ton", zwei, 3},
        {"Ton  Ton", zwei, 2},             // a second blank is measured like a word
        {"Lautsprecherverstärkerkoffer", 10, 2},   // a single word wider than the column
        {"Ton Lautsprecherverstärkerkoffer Ton", 20, 3},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(data::GetZeilenanzahl2(f.breite, QString::fromUtf8(f.text), ziel), f.zeilen) << f.text;
    // The count may only measure: nothing must have been drawn on the target.
    EXPECT_TRUE(ziel.vorgänge().isEmpty());
}

TEST_F(DatenHilfen, Mailprogramm)
{
    // Records the calls, so the test can read back the targets that were passed on.
    testumgebung::Shellaufzeichnung shell;
    QWidget fenster;
    data::MailprogrammÖffnen(QStringLiteral("info@firma.de"), &fenster);
    data::MailprogrammÖffnen(QStringLiteral(" büro@firma.de "), &fenster);
    data::MailprogrammÖffnen(QStringLiteral("a@b.de?cc=c@d.de&body=x"), &fenster);
    // ASSERT and not EXPECT, because the lines below index into the calls.
    ASSERT_EQ(shell->aufrufe().size(), 3u);
    EXPECT_EQ(shell->aufrufe()[0].ziel, QStringLiteral("mailto:info@firma.de"));
    // Blanks at both ends are dropped, and ü becomes its two UTF-8 bytes C3 BC in percent form.
    EXPECT_EQ(shell->aufrufe()[1].ziel, QStringLiteral("mailto:b%C3%BCro@firma.de"));
    // The question mark is encoded, so what follows it stays part of the address and cannot set a
    // copy recipient or a body. The empty query below confirms this.
    EXPECT_EQ(shell->aufrufe()[2].ziel, QStringLiteral("mailto:a@b.de%3Fcc=c@d.de&body=x"));
    EXPECT_TRUE(QUrl(shell->aufrufe()[2].ziel).query().isEmpty());

    // The result and the answer to the message must both be set before the call that uses them.
    shell->setzeErgebnis(platform::shell::ergebnis::keineVerknüpfung);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Error"));
    data::MailprogrammÖffnen(QStringLiteral("info@firma.de"), &fenster);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
}

} // namespace
