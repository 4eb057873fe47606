// The inspection protocol of a maintenance run on the recording target: its
// layout, the item lines, the step table, the closing block, the scale of
// the preview, the follow page of a long table and the printing in copies.
#include "../fenster/umgebung.h"

#include "platform/db/tageszahl.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "print/entwurf/standard.h"
#include "stock/wartung/wartungsprotokoll.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

namespace pp = platform::print;
using bestandtest::Wert;
using platform::db::tageszahl;
using pp::Vorgang;
using pp::Vorgangsart;

// Tolerance for positions in millimetres. They come out of sums and products of doubles, so an
// exact comparison could fail on the last digit.
constexpr double kGenau = 1e-6;

// A smoke machine (Nebelwerk, serial SN-77, rule "Jahresprüfung" every 180
// days) and a run of 14.12.2026 of three steps: a look without limits, the
// pressure at most 5 bar measured 4.2 with a report, the insulation at
// least 2 MOhm measured 3, the last one documented by Huber.
class Protokoll : public bestandtest::MitBestandsbereich {
protected:
    // Row IDs filled in by SetUp, so a helper that uses teil or vorschrift works only after those
    // rows are inserted. They are long here and are narrowed to std::int32_t where they are handed
    // to the stock functions.
    long meier = 0, huber = 0, vorschrift = 0, artikel = 0, teil = 0, lauf = 0;
    long sicht = 0, druck = 0, isolation = 0;
    pp::AufzeichnungsZiel papier;
    // Refers to papier while it is set. It is declared after papier, so it is also destroyed
    // before it, and TearDown ends it earlier still.
    std::optional<pp::DruckerErsatz> ersatz;

    QMenuBar* menüleiste() const override { return nullptr; }

    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function. The macro makes this one
        // return as well, so that no rows are inserted into an environment that did not come up.
        ASSERT_NO_FATAL_FAILURE(MitBestandsbereich::SetUp());
        ersatz.emplace(papier);
        meier = person(QStringLiteral("Meier"));
        huber = person(QStringLiteral("Huber"));
        vorschrift = einfügen(QStringLiteral("Wartungsvorschriften"),
                              {{QStringLiteral("Bezeichnung"), QStringLiteral("Jahresprüfung")},
                               {QStringLiteral("Intervall"), 180},
                               {QStringLiteral("gelöscht"), false}});
        // The call is qualified because the field artikel hides the base class's function of the
        // same name in this class.
        artikel = MitBestandsbereich::artikel(gruppe(QStringLiteral("Effekte")), QStringLiteral("Nebelmaschine"),
                                              {{QStringLiteral("Hersteller"), QStringLiteral("Nebelwerk")},
                                               {QStringLiteral("Wartungsintervall"), 180},
                                               {QStringLiteral("WartungsID"), vorschrift}});
        teil = einzelteil(artikel, {{QStringLiteral("SerienNr"), QStringLiteral("SN-77")}});
        sicht = schritt(QStringLiteral("Sichtprüfung"), QStringLiteral("Augen"));
        // Arguments run maximum, minimum, unit of the maximum, unit of the minimum. A limit of 0
        // means there is none: this step has only the upper limit 5 bar, the next only the lower
        // limit 2 MOhm, and the look above has neither and prints no limit at all.
        druck = schritt(QStringLiteral("Druck messen"), QStringLiteral("Manometer"), 5, 0, QStringLiteral("bar"));
        isolation = schritt(QStringLiteral("Isolation"), QStringLiteral("Messgerät"), 0, 2, QString(),
                            QStringLiteral("MOhm"));
        // The run itself belongs to Meier, while its last step below belongs to Huber. The two
        // differ so that the closing block shows which of them it takes the name from. The steps
        // are entered in the order of their times, 9:00, 9:20 and 9:40.
        lauf = run(false, meier, QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
        dokumentiert(lauf, sicht, 0, 0, QStringLiteral(" "), meier, QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        dokumentiert(lauf, druck, 4.2, 0, QStringLiteral("Dichtung erneuert"), meier,
                     QDateTime(QDate(2026, 12, 14), QTime(9, 20)));
        dokumentiert(lauf, isolation, 0, 3, QStringLiteral(" "), huber, QDateTime(QDate(2026, 12, 14), QTime(9, 40)));
    }
    void TearDown() override
    {
        // The substitute for the printer goes first, before the base class takes down the
        // environment it was set up in.
        ersatz.reset();
        MitBestandsbereich::TearDown();
    }

    long person(const QString& name)
    {
        return einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                     {QStringLiteral("Personal"), true},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Order matters for callers: max comes before min, both as values and as units. A unit left
    // out is stored as a single space, not as an empty string.
    long schritt(const QString& name, const QString& werkzeug, double max = 0, double min = 0,
                 const QString& einheitMax = QString(), const QString& einheitMin = QString())
    {
        return einfügen(QStringLiteral("Wartungsarbeiten"),
                        {{QStringLiteral("Arbeitsschritt"), name},
                         {QStringLiteral("Werkzeug"), werkzeug},
                         {QStringLiteral("max"), max},
                         {QStringLiteral("min"), min},
                         {QStringLiteral("Einheitmax"), einheitMax.isEmpty() ? QStringLiteral(" ") : einheitMax},
                         {QStringLiteral("Einheitmin"), einheitMin.isEmpty() ? QStringLiteral(" ") : einheitMin},
                         {QStringLiteral("gelöscht"), false}});
    }
    // Each run is for the item teil and is stored as OK, without costs. The parameter ends in an
    // underscore because extern is a C++ keyword.
    long run(bool extern_, long person, const QDateTime& datum)
    {
        return einfügen(QStringLiteral("Wartungen"), {{QStringLiteral("InventarNr"), teil},
                                                      {QStringLiteral("Datum"), tageszahl(datum)},
                                                      {QStringLiteral("OK"), true},
                                                      {QStringLiteral("PersonalID"), person},
                                                      {QStringLiteral("Kosten"), 0.0},
                                                      {QStringLiteral("extern"), extern_},
                                                      {QStringLiteral("gelöscht"), false}});
    }
    // A documented step as a run stores it: the value in max for an upper
    // limit, in min for a lower one; the step's name, tool and limits as the
    // step's row holds them.
    void dokumentiert(long wartung, long arbeit, double max, double min, const QString& bericht, long person,
                      const QDateTime& datum)
    {
        // Reads one column of the step's row, so the documentation gets the limits that schritt
        // stored and the two cannot drift apart. The column name is set into the statement because
        // a placeholder can stand only for a value; the brackets let names such as max and min be
        // read as columns.
        const auto vom = [&](const char* feld) {
            return wert(QStringLiteral("SELECT [%1] FROM Wartungsarbeiten WHERE ID = ?").arg(QString::fromUtf8(feld)), {arbeit});
        };
        // The units follow from which value is above 0: 4.2 in max gives "bar" and a blank lower
        // unit, 3 in min gives "MOhm" and a blank upper one. A step measured in other units, or
        // one that needs a mark for a failed measurement, has to be inserted directly.
        einfügen(QStringLiteral("Wartungsdokumentation"),
                 {{QStringLiteral("WartungsID"), wartung},
                  {QStringLiteral("ArbeitsschrittID"), arbeit},
                  {QStringLiteral("Arbeitsschritt"), vom("Arbeitsschritt")},
                  {QStringLiteral("Werkzeug"), vom("Werkzeug")},
                  {QStringLiteral("Grenzemax"), vom("max")},
                  {QStringLiteral("Grenzemin"), vom("min")},
                  {QStringLiteral("VorschriftID"), vorschrift},
                  {QStringLiteral("Vorschrift"), QStringLiteral("Jahresprüfung")},
                  {QStringLiteral("InventarNr"), teil},
                  {QStringLiteral("max"), max},
                  {QStringLiteral("Einheitmax"), max > 0 ? QStringLiteral("bar") : QStringLiteral(" ")},
                  {QStringLiteral("min"), min},
                  {QStringLiteral("Einheitmin"), min > 0 ? QStringLiteral("MOhm") : QStringLiteral(" ")},
                  {QStringLiteral("Bericht"), bericht},
                  {QStringLiteral("PersonalID"), person},
                  {QStringLiteral("Datum"), tageszahl(datum)}});
    }
    stock::Prüfling prüfling() const { return {std::int32_t(teil), std::int32_t(artikel)}; }
    void drucken(pp::Zeichenziel& ziel, long wartung) { stock::ProtokollDrucken(ziel, std::int32_t(wartung), prüfling()); }

    // The line height of Arial at this size on the recording target.
    static double zeile(double größe)
    {
        // Measured on a target of its own, so the one under test records nothing from it. Taking
        // the height from the target instead of writing a number keeps the expected positions
        // right if its font metrics change.
        pp::AufzeichnungsZiel messen;
        messen.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
        pp::Schrift s;
        s.name = QStringLiteral("Arial");
        s.größe = größe;
        EXPECT_TRUE(messen.setzeSchrift(s));
        return messen.texthöhe(QString());
    }
    static const Vorgang& finde(const pp::AufzeichnungsZiel& ziel, const QString& text)
    {
        // EXPECT_NE does not end the test, and the function returns a reference, so a missing text
        // needs an object that outlives the call. The static one serves for that: later
        // comparisons fail with ordinary messages instead of following a null pointer.
        static const Vorgang keiner;
        const Vorgang* v = ziel.text(text);
        EXPECT_NE(v, nullptr) << text.toStdString() << "\n" << ziel.protokoll().toStdString();
        return v ? *v : keiner;
    }
    // The text operation at (x, y).
    static void bei(const pp::AufzeichnungsZiel& ziel, const QString& text, double x, double y, double größe = 9,
                    bool fett = false)
    {
        // Position is compared with the tolerance, the font size exactly, since the size is passed
        // through and not calculated. The defaults, 9 and not bold, are those of the item lines
        // and the table rows.
        const Vorgang& v = finde(ziel, text);
        EXPECT_NEAR(v.x1, x, kGenau) << text.toStdString();
        EXPECT_NEAR(v.y1, y, kGenau) << text.toStdString();
        EXPECT_EQ(v.schrift.name, QStringLiteral("Arial")) << text.toStdString();
        EXPECT_EQ(v.schrift.größe, größe) << text.toStdString();
        EXPECT_EQ(v.schrift.fett, fett) << text.toStdString();
    }
    // Counts the elements of layout 5, the protocol's, including those marked as deleted. The test
    // with all elements deleted relies on that.
    long elemente() { return anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 5")); }
};

TEST_F(Protokoll, DreiSchritteMitBerichtUndAbschlussOhneOrt)
{
    // The layout must not exist yet, otherwise the count after printing would not show that
    // printing created it.
    ASSERT_EQ(elemente(), 0);
    drucken(papier, lauf);
    EXPECT_EQ(elemente(), 12);  // the built-in layout, written on first use

    const double h = zeile(9);
    bei(papier, QStringLiteral("Prüf- Und Wartungsprotokoll"), 20, 10, 16, true);
    const struct {
        const char* label;
        QString wert;
        double y;
    } zeilen[] = {
        {"Gerät / Artikel", QStringLiteral("Nebelmaschine"), 25},
        {"Hersteller", QStringLiteral("Nebelwerk"), 29},
        {"Seriennummer", QStringLiteral("SN-77"), 33},
        {"InventarNummer", QString::number(teil), 37},
        {"Prüf- und Wartungsintervall", QStringLiteral("180 Tage"), 41},
        {"Prüf- und Wartungsvorschrift", QStringLiteral("Jahresprüfung"), 45},
    };
    for (const auto& z : zeilen) {
        bei(papier, QString::fromUtf8(z.label), 20, z.y);
        bei(papier, z.wert, 70, z.y);
    }
    bei(papier, QStringLiteral("Durchgeführte Arbeiten und Prüfungen"), 20, 55, 12);

    // The header line at the table's place, bold.
    const struct {
        const char* text;
        double x;
    } kopf[] = {{"Arbeitsschritt", 20}, {"Datum", 60},      {"Werkzeug", 75},
                {"Messwert", 120},      {"Grenzwert", 140}, {"Ergebnis", 165}};
    for (const auto& k : kopf)
        bei(papier, QString::fromUtf8(k.text), k.x, 60, 9, true);
    // Rows two lines below the header; three lines each, five with a report.
    const double r1 = 60 + 2 * h, r2 = r1 + 3 * h, r3 = r2 + 5 * h;
    // Only name, tool, date and result appear in this row; without limits there is neither a
    // measurement nor a limit to print.
    bei(papier, QStringLiteral("Sichtprüfung"), 20, r1);
    bei(papier, QStringLiteral("Augen"), 75, r1);
    bei(papier, QStringLiteral("Druck messen"), 20, r2);
    bei(papier, QStringLiteral("Manometer"), 75, r2);
    // Values are printed with two decimals, so 4.2 becomes "4.20". The texts are compared whole:
    // the sign of an upper limit is followed by a space, that of a lower limit is not.
    bei(papier, QStringLiteral("4.20 bar"), 120, r2);
    bei(papier, QStringLiteral("< 5.00 bar"), 140, r2);
    // The report starts in the table's first column, two lines below its row. It is what makes
    // this row five lines high and pushes the next one down to r3.
    bei(papier, QStringLiteral("Dichtung erneuert"), 20, r2 + 2 * h);
    bei(papier, QStringLiteral("Isolation"), 20, r3);
    bei(papier, QStringLiteral("Messgerät"), 75, r3);
    bei(papier, QStringLiteral("3.00 MOhm"), 120, r3);
    bei(papier, QStringLiteral(">2.00 MOhm"), 140, r3);
    // The date and "OK" stand in all three rows, so a search for the text alone could not tell
    // them apart. Their heights are collected in drawing order and compared with the three row
    // positions, which also fixes the order of the rows.
    QList<double> daten, oks;
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text)) {
        if (v.text == QStringLiteral("14.12.26")) daten << v.y1;
        if (v.text == QStringLiteral("OK")) oks << v.y1;
        if (v.text == QStringLiteral("14.12.26")) EXPECT_NEAR(v.x1, 60, kGenau);
        if (v.text == QStringLiteral("OK")) EXPECT_NEAR(v.x1, 165, kGenau);
    }
    ASSERT_EQ(daten.size(), 3);
    ASSERT_EQ(oks.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(daten[i], (QList<double>{r1, r2, r3})[i], kGenau);
        EXPECT_NEAR(oks[i], (QList<double>{r1, r2, r3})[i], kGenau);
    }

    // The closing block names the staff member of the last step; without a
    // place set the place line is left out, rather than begin with ", den".
    bei(papier, QStringLiteral("Wartung durchgeführt / Prüfung bestanden"), 20, 240);
    bei(papier, QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber"), 20, 250);
    for (const QString& t : papier.texte()) EXPECT_FALSE(t.contains(QStringLiteral(", den"))) << t.toStdString();
    // The dotted line for the signature, 81 characters long. The word below it is placed one text
    // line further down, not at a fixed distance in millimetres.
    bei(papier, QString(81, QLatin1Char('.')), 20, 270);
    bei(papier, QStringLiteral("Unterschrift"), 20, 270 + h);
    bei(papier, QStringLiteral("Ergebnis:"), 20, 235, 12, true);
    // The signature element of the layout is not one the protocol draws.
    EXPECT_EQ(papier.text(QStringLiteral("Wartung / Prüfung durchgeführt durch:")), nullptr);
    // Lines, the empty ones counted: heading, six item lines of two texts, the
    // table's heading, its header with the empty line, the rows (4, 6 and 6
    // texts with 2 empty lines each, the second also its report after one
    // more), the closing block without its place line and its heading.
    EXPECT_EQ(papier.texte().size(), 1 + 12 + 1 + 7 + 6 + 10 + 8 + 4 + 1);
    // The rows take 3 + 5 + 3 lines and start two lines below 60, so the table ends at 60 + 13h,
    // well within the page.
    EXPECT_TRUE(papier.vorgänge(Vorgangsart::NeueSeite).isEmpty());
}

// A step with a lower and an upper limit: a measurement above the upper
// limit, then the passed measurement after the repair. Both rows name both
// limits, the failed one first and marked.
TEST_F(Protokoll, BeideGrenzenUndDieFehlmessungVorDerReparatur)
{
    // Both limits are set here: at most 5 bar and at least 2 MOhm.
    const long spannung = schritt(QStringLiteral("Spannung"), QStringLiteral("Messgerät"), 5, 2, QStringLiteral("bar"),
                                  QStringLiteral("MOhm"));
    const long zweiter = run(false, meier, QDateTime(QDate(2026, 12, 16), QTime(11, 0)));
    // Inserts the row directly because dokumentiert neither marks a failure nor writes one value
    // under both units. The measured value goes into max and min alike, yet the protocol prints it
    // once, with the unit of the upper limit.
    const auto messung = [&](double wert, const QString& bericht, bool bestanden, const QTime& zeit) {
        einfügen(QStringLiteral("Wartungsdokumentation"),
                 {{QStringLiteral("WartungsID"), zweiter},
                  {QStringLiteral("ArbeitsschrittID"), spannung},
                  {QStringLiteral("Arbeitsschritt"), QStringLiteral("Spannung")},
                  {QStringLiteral("Werkzeug"), QStringLiteral("Messgerät")},
                  {QStringLiteral("Grenzemax"), 5.0},
                  {QStringLiteral("Grenzemin"), 2.0},
                  {QStringLiteral("InventarNr"), teil},
                  {QStringLiteral("max"), wert},
                  {QStringLiteral("Einheitmax"), QStringLiteral("bar")},
                  {QStringLiteral("min"), wert},
                  {QStringLiteral("Einheitmin"), QStringLiteral("MOhm")},
                  {QStringLiteral("Bericht"), bericht},
                  {QStringLiteral("PersonalID"), meier},
                  {QStringLiteral("Datum"), tageszahl(QDateTime(QDate(2026, 12, 16), zeit))},
                  {QStringLiteral("nichtBestanden"), !bestanden}});
    };
    // 5.6 lies above the limit of 5 and is marked as failed; 3 lies between 2 and 5 and passes.
    // Both the times and the order of insertion put the failed measurement first.
    messung(5.6, QStringLiteral(" "), false, QTime(10, 0));
    messung(3, QStringLiteral("Regler getauscht"), true, QTime(10, 40));
    drucken(papier, zweiter);

    const double h = zeile(9);
    // The first row keeps its three lines even with two limits, because the second limit uses the
    // line below the first, which is otherwise empty. Only the report lengthens the second row to
    // five.
    const double r1 = 60 + 2 * h, r2 = r1 + 3 * h;
    QStringList zeilen;
    // Keeps the texts from the first row up to the end of the second, without the empty ones, and
    // writes each as column, row and line within the row. A text at x 20 and y r2 + 2h becomes "20
    // @2+2h: ...". The tolerance keeps a text on a boundary from being counted to the wrong row
    // through rounding.
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
        if (v.y1 >= r1 - kGenau && v.y1 < r2 + 5 * h - kGenau && v.x1 >= 20 && v.text != QString())
            zeilen << QStringLiteral("%1 @%2+%3h: %4").arg(v.x1).arg(v.y1 < r2 - kGenau ? 1 : 2)
                          .arg(qRound((v.y1 - (v.y1 < r2 - kGenau ? r1 : r2)) / h)).arg(v.text);
    // The whole list is compared, so an extra text, a missing one or a changed drawing order fails
    // too. The second limit comes after the result because a row's first line is drawn completely
    // before the next.
    EXPECT_EQ(zeilen, (QStringList{
                          "20 @1+0h: Spannung",
                          "60 @1+0h: 16.12.26",
                          "75 @1+0h: Messgerät",
                          "120 @1+0h: 5.60 bar",
                          "140 @1+0h: < 5.00 bar",
                          "165 @1+0h: nicht OK",
                          "140 @1+1h: >2.00 MOhm",
                          "20 @2+0h: Spannung",
                          "60 @2+0h: 16.12.26",
                          "75 @2+0h: Messgerät",
                          "120 @2+0h: 3.00 bar",
                          "140 @2+0h: < 5.00 bar",
                          "165 @2+0h: OK",
                          "140 @2+1h: >2.00 MOhm",
                          "20 @2+2h: Regler getauscht",
                      }));
}

// Steps that cannot be read: the engine's failure is told, never a protocol
// that leaves out its table without a word.
TEST_F(Protokoll, EinLesefehlerDerSchritteWirdGezeigt)
{
    // Without this column the steps can no longer be read, while the run and its item still can.
    db().ausführen(QStringLiteral("ALTER TABLE Wartungsdokumentation DROP COLUMN Bericht"));
    // The answer has to be ready before printing starts, since the message appears while drucken
    // is still running.
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok);
    drucken(papier, lauf);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().front().text.contains(QStringLiteral("Bericht"))) << dialoge->angezeigt().front().text.toStdString();
    // Not even the table's header may appear, because a header without rows would look like a run
    // without steps. The title is still drawn: the failure costs the table, not the page.
    EXPECT_EQ(papier.text(QStringLiteral("Arbeitsschritt")), nullptr);
    EXPECT_NE(papier.text(QStringLiteral("Prüf- Und Wartungsprotokoll")), nullptr);
}

TEST_F(Protokoll, AusrichtungRechtsUndZentriertNachDerTextbreite)
{
    // The layout has to be written first, or the updates below would find no rows. Printing
    // afterwards uses the changed rows and does not put the built-in values back.
    stock::ProtokollEinrichten();
    // In these elements width holds the alignment: 2 centres the text on left, 1 makes it end
    // there. Type 3 is the title, 16 the line with the inventory number and 22 the heading
    // "Ergebnis:".
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET [left] = 105, width = 2 WHERE EntwurfID = 5 AND Typ = 3"));
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET [left] = 150, width = 1 WHERE EntwurfID = 5 AND Typ = 16"));
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET [left] = 190, width = 1 WHERE EntwurfID = 5 AND Typ = 22"));
    drucken(papier, lauf);

    const Vorgang& titel = finde(papier, QStringLiteral("Prüf- Und Wartungsprotokoll"));
    EXPECT_NEAR((titel.x1 + titel.x2) / 2, 105, kGenau);
    const Vorgang& ergebnis = finde(papier, QStringLiteral("Ergebnis:"));
    EXPECT_NEAR(ergebnis.x2, 190, kGenau);
    // An item line is placed by the width of its value.
    const Vorgang& wert = finde(papier, QString::number(teil));
    const Vorgang& label = finde(papier, QStringLiteral("InventarNummer"));
    // Only the width of the value is taken off, and the value still follows 50 mm after the label.
    // With a value 10 mm wide the label starts at 140 and the value runs from 190 to 200, so the
    // right edge of the line is at 200, not at 150.
    EXPECT_NEAR(label.x1, 150 - (wert.x2 - wert.x1), kGenau);
    EXPECT_NEAR(wert.x1, label.x1 + 50, kGenau);
}

TEST_F(Protokoll, ExternerLaufOhneTabelleNenntUnbekannt)
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Bühnenstadt"));
    // An external run without any documented step. It carries Meier's ID, but the closing block
    // does not print his name.
    const long extern_ = run(true, meier, QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
    drucken(papier, extern_);
    EXPECT_EQ(papier.text(QStringLiteral("Arbeitsschritt")), nullptr);
    EXPECT_EQ(papier.text(QStringLiteral("OK")), nullptr);
    bei(papier, QStringLiteral("Wartung und Prüfung durchgeführt durch: unbekannt"), 20, 250);
    // With a place set, the line that the first test finds missing appears one text line below the
    // name. It shows the date of the run with a four-digit year, unlike the two digits in the
    // table.
    bei(papier, QStringLiteral("Bühnenstadt, den 03.11.2026"), 20, 250 + zeile(9));
}

TEST_F(Protokoll, AlleElementeGelöschtZeichnetNichtsUndSchreibtNichts)
{
    // Creates the twelve elements before they are marked as deleted; with no rows at all, printing
    // would write the built-in layout itself.
    ASSERT_TRUE(print::StandarddruckAnlegen(5));
    db().ausführen(QStringLiteral("UPDATE Druckelemente SET gelöscht = True WHERE EntwurfID = 5"));
    drucken(papier, lauf);
    EXPECT_TRUE(papier.vorgänge().isEmpty()) << papier.protokoll().toStdString();
    // Still twelve, and none of them active: a layout whose elements are all deleted counts as
    // present, so the user's deletion is not undone by the next print.
    EXPECT_EQ(elemente(), 12);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 5 AND gelöscht = False")), 0);
}

TEST_F(Protokoll, VorschauSkaliertPositionenNichtSchriftenUndVersätze)
{
    // A preview page of two thirds of the printer's height.
    pp::AufzeichnungsZiel vorschau(QSizeF(140, 198));
    // The scale is 198 / 297, or two thirds, and applies to the places stored in the layout. Font
    // sizes and the distances within an element stay as they are: the value of an item line stands
    // at 13.33 + 50, not at 70 * 2/3.
    drucken(vorschau, lauf);
    const double f = 198.0 / 297.0;
    bei(vorschau, QStringLiteral("Prüf- Und Wartungsprotokoll"), 20 * f, 10 * f, 16, true);
    bei(vorschau, QStringLiteral("Nebelmaschine"), 20 * f + 50, 25 * f);
    bei(vorschau, QStringLiteral("Grenzwert"), 20 * f + 120, 60 * f, 9, true);
    bei(vorschau, QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber"), 20 * f, 240 * f + 10);
    // The preview draws on the target it is given; nothing may reach the one that stands in for
    // the printer.
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

TEST_F(Protokoll, LangeTabelleGehtAufFolgeseiteMitKopfzeileWeiter)
{
    const long lang = run(false, meier, QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    // All thirty steps carry the same time, so the expected order is that of their entry. Only the
    // last belongs to Huber, which shows that the closing block looks at the last step of the
    // whole table and not at the last one of the first page.
    for (int i = 1; i <= 30; ++i) {
        const long s = schritt(QStringLiteral("Schritt %1").arg(i), QStringLiteral("Werkzeug %1").arg(i));
        dokumentiert(lang, s, 0, 0, QStringLiteral(" "), i == 30 ? huber : meier,
                     QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    }
    drucken(papier, lang);
    const double h = zeile(9);
    // Rows of three lines from 60 + 2h: the last that ends on the page.
    const int aufSeite1 = int((297 - (60 + 2 * h)) / (3 * h));
    // With a line height of 4, for example, (297 - 68) / 12 gives 19 whole rows, and step 20 is
    // the first on the second page. If all thirty fitted on one page, the test would no longer
    // show a page break, so it stops here.
    ASSERT_LT(aufSeite1, 30);
    ASSERT_EQ(papier.vorgänge(Vorgangsart::NeueSeite).size(), 1);
    int kopf = 0;
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text)) {
        // The header is repeated at the same height on the second page. Comparing the page with
        // the running count makes sure that there is one on each page and not two on the first.
        if (v.text == QStringLiteral("Arbeitsschritt")) {
            ++kopf;
            EXPECT_NEAR(v.y1, 60, kGenau);
            EXPECT_EQ(v.seite, kopf);
        }
    }
    EXPECT_EQ(kopf, 2);
    for (int i = 1; i <= 30; ++i) {
        const Vorgang& v = finde(papier, QStringLiteral("Schritt %1").arg(i));
        // Place of the row on its page, counted from 0. With 19 rows on the first page, step 20
        // gives 20 - 1 - 19 = 0 and so stands directly under the repeated header.
        const int nr = i <= aufSeite1 ? i - 1 : i - 1 - aufSeite1;
        EXPECT_EQ(v.seite, i <= aufSeite1 ? 1 : 2) << i;
        EXPECT_NEAR(v.y1, 60 + 2 * h + nr * 3 * h, kGenau) << i;
        EXPECT_LE(v.y1 + 3 * h, 297 + kGenau) << i;
    }
    // The closing block follows the table onto its last page.
    EXPECT_EQ(finde(papier, QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber")).seite, 2);
}

TEST_F(Protokoll, ZweiKopienZweiAufträgeAbbruchDruecktNichts)
{
    platform::dialogs::Druckerwahl wahl;
    wahl.drucker = QStringLiteral("Werkstatt");
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    // No target is passed here. The function gets the printer itself, and the substitute set up in
    // SetUp leads its output to papier.
    EXPECT_TRUE(stock::ProtokollAusdrucken(std::int32_t(lauf), prüfling()));
    const QList<Vorgang> enden = papier.vorgänge(Vorgangsart::Dokumentende);
    ASSERT_EQ(enden.size(), 2);
    for (const Vorgang& e : enden) {
        // Two copies are printed as two documents of one copy each. Had the number also been
        // passed on to the printer, four would come out.
        EXPECT_EQ(e.kopien, 1);
        EXPECT_EQ(e.drucker, QStringLiteral("Werkstatt"));
    }
    QStringList erster, zweiter;
    // Splits the texts by document number so that both copies can be compared text by text, in
    // drawing order.
    for (const Vorgang& v : papier.vorgänge(Vorgangsart::Text))
        (v.dokument == 1 ? erster : zweiter) << v.text;
    EXPECT_EQ(erster, zweiter);
    EXPECT_TRUE(erster.contains(QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber")));

    const int vorher = papier.vorgänge().size();
    // An empty answer stands for a cancelled printer dialog. The function then returns false and
    // must not even begin a document, which is why all operations are counted and not only the
    // texts.
    dialoge->druckerBeantworten(std::nullopt);
    EXPECT_FALSE(stock::ProtokollAusdrucken(std::int32_t(lauf), prüfling()));
    EXPECT_EQ(papier.vorgänge().size(), vorher);
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);  // the two printer dialogs, no message
}

} // namespace
