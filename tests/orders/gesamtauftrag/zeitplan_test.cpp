// The time schedule of the order: entries inside the period shown, times
// through the time check, the key filters, the list and its changes, the
// takeover of deleted rows, the date proposed from the calendar list, and
// the write right.
#include "gesamtauftrag.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace auftragstest {

namespace {

const QString kFormat = QStringLiteral("dd.MM.yyyy");

// Each test has one order n of three days. Gitter2 lists its entries, and Frame3 is the frame in
// which one is typed: Text1 takes the date, Text2 the time and Text3 the text. Command9 opens the
// frame for a new entry, a click on a listed row opens it for a change; Command8 or Return stores,
// Command7 deletes and Command6 closes without storing. Results are read from the grid and from
// the table Ablaufplanung.
class Zeitplan : public MitGesamtauftrag {
protected:
    // The order runs from ten to twelve days after today, so that the calendar list shows it.
    QDate von = QDate::currentDate().addDays(10);
    QDate bis = QDate::currentDate().addDays(12);
    long n = 0;

    void SetUp() override
    {
        MitGesamtauftrag::SetUp();
        // The hours do not limit the entries, only the days do: 07:00 on the first day is stored
        // further down although the order starts at 08:00.
        n = auftrag({{QStringLiteral("Datum"), Wert(QDateTime(von, QTime(8, 0)))},
                     {QStringLiteral("bisDatum"), Wert(QDateTime(bis, QTime(18, 0)))}});
    }
    // Inserts past the window and its checks, so that a test can also place deleted rows and rows
    // of other orders.
    long eintrag(long auftragNr, const QDateTime& zeit, const QString& text, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Ablaufplanung"), {{QStringLiteral("AuftragNr"), Wert(auftragNr)},
                                                                           {QStringLiteral("Zeit"), Wert(zeit)},
                                                                           {QStringLiteral("Text"), text},
                                                                           {QStringLiteral("gelöscht"), gelöscht}}));
    }
    QStringList zeilen()
    {
        QStringList z;
        // The first entry stands in row 2. A line reads date|time|text|id, the id coming from the
        // fourth column.
        for (int i = 2; i < f->Gitter2->zeilen(); ++i) z << zeile(f->Gitter2, i).join(QLatin1Char('|'));
        return z;
    }
    // Date and time, text, order and deleted mark of the stored entry.
    QString gespeichert(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Zeit, [Text], AuftragNr, gelöscht FROM Ablaufplanung WHERE AblaufID = ?"),
                                      {id});
        // A text that no stored entry can yield, so a missing row shows up in the failed
        // comparison instead of being read.
        if (rs.eof()) return QStringLiteral("keine Zeile");
        // The deleted mark reads as 0 or -1, hence the endings "|0" and "|-1" in the expected
        // texts.
        return rs.feld(0).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('|') + rs.feld(1).alsText() +
               QLatin1Char('|') + rs.feld(2).alsText() + QLatin1Char('|') + rs.feld(3).alsText();
    }
    // Types like a user, so key filters and checks run, unlike with eintrag(). After a refusal the
    // frame is still open, and the caller has to close it.
    void neuerEintrag(const QString& datum, const QString& zeit, const QString& text)
    {
        klicken(f->Command9);
        tippen(f->Text1, datum);
        tippen(f->Text2, zeit);
        tippen(f->Text3, text);
        klicken(f->Command8);
    }
    // Counts deleted rows too. It is the id of the entry just stored only if a row was inserted,
    // not if a deleted one was taken over.
    long letzteId() { return static_cast<long>(wert(QStringLiteral("SELECT Max(AblaufID) FROM Ablaufplanung")).alsGanzzahl()); }
};

} // namespace

TEST_F(Zeitplan, EinträgeNurImZeitraumUndUhrzeitenDurchDieZeitprüfung)
{
    öffnen();
    struct Fall {
        QDate tag;
        const char* zeit;
        const char* meldung;      // nullptr: stored
        const char* gespeichert;  // the time stored
    };
    // A time is completed to hours and minutes: "14" becomes 14:00, and "9,5" becomes 09:05, five
    // minutes and not half an hour. The refused days lie directly outside the period; the null
    // date formats to an empty text, so nothing is typed for it.
    const Fall fälle[] = {
        {von, "14", nullptr, "14:00"},
        {bis, "9,5", nullptr, "09:05"},
        {von.addDays(-1), "10", "Datumsangabe ist falsch !", nullptr},
        {bis.addDays(1), "10", "Datumsangabe ist falsch !", nullptr},
        {QDate(), "10", "Datumsangabe ist erforderlich !", nullptr},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.tag.toString(kFormat).toStdString() + " " + fall.zeit);
        // Taken before the attempt, because a refused entry must leave the highest id as it was.
        const long vorher = letzteId();
        if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        // A comma typed in the date becomes a point.
        neuerEintrag(fall.tag.toString(QStringLiteral("dd,MM,yyyy")), QString::fromLatin1(fall.zeit), QStringLiteral("Beginn"));
        ASSERT_TRUE(dialoge.prüfen());
        if (fall.meldung) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
            EXPECT_TRUE(f->Frame3->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), f->Text1);
            EXPECT_EQ(letzteId(), vorher);
            // The refusal left the frame open; it is closed here so that the next case starts like
            // the first.
            klicken(f->Command6);
            EXPECT_FALSE(f->Frame3->isVisible());
            continue;
        }
        EXPECT_FALSE(f->Frame3->isVisible());
        // The highest id is the new row here, since this test has no deleted rows to take over.
        EXPECT_EQ(gespeichert(letzteId()), fall.tag.toString(kFormat) + QLatin1Char(' ') + QString::fromLatin1(fall.gespeichert) +
                                               QStringLiteral("|Beginn|%1|0").arg(n));
    }
    // The three refused cases came after the two stored ones and added no row, so the stored
    // entries have the last two ids.
    EXPECT_EQ(zeilen(), QStringList({von.toString(kFormat) + QStringLiteral("|14:00|Beginn|") + QString::number(letzteId() - 1),
                                     bis.toString(kFormat) + QStringLiteral("|09:05|Beginn|") + QString::number(letzteId())}));
}

TEST_F(Zeitplan, TastenfilterUndKeineUhrzeit)
{
    öffnen();
    klicken(f->Command9);
    // Letters and the hyphen are dropped and the comma becomes a point: "1a0,0x3.2-031" leaves
    // "10.03.2031".
    tippen(f->Text1, QStringLiteral("1a0,0x3.2-031"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("10.03.2031"));
    // In the time the comma becomes a colon, while the letter and the blank are dropped: "1b4,3 "
    // leaves "14:3".
    tippen(f->Text2, QStringLiteral("1b4,3 "));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("14:3"));
    f->Text2->clear();
    // A day inside the period, so that only the time can be refused: "25" passes the key filter
    // but is no hour.
    f->Text1->setText(von.toString(kFormat));
    tippen(f->Text2, QStringLiteral("25"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist keine Uhrzeit!"));
    klicken(f->Command8);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(f->Frame3->isVisible());
    // The refused time is cleared and its box has the focus, ready for another one.
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), f->Text2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ablaufplanung")).alsGanzzahl(), 0);
}

// One sequence in which every block works on the rows left by the one before: change, deletion,
// then takeover of the deleted rows. The blocks cannot be reordered.
TEST_F(Zeitplan, ListeÄndernLöschenUndGelöschteZeilenÜbernehmen)
{
    // Inserted first to have the lowest id. It belongs to another order, so its takeover below
    // shows that deleted rows are reused across orders.
    const long fremdGelöscht = eintrag(999, QDateTime(von, QTime(9, 0)), QStringLiteral("alt"), true);
    const long beginn = eintrag(n, QDateTime(von, QTime(20, 0)), QStringLiteral("Beginn"));
    const long einlass = eintrag(n, QDateTime(von, QTime(18, 0)), QStringLiteral("Einlass"));
    eintrag(n, QDateTime(bis, QTime(7, 0)), QStringLiteral("weg"), true);
    eintrag(998, QDateTime(von, QTime(7, 0)), QStringLiteral("fremd"));
    öffnen();
    const QString tag = von.toString(kFormat);
    // Sorted by time and not by id: Einlass was inserted after Beginn but stands above it. The
    // deleted rows and the entry of order 998 are left out.
    EXPECT_EQ(zeilen(), QStringList({tag + QStringLiteral("|18:00|Einlass|%1").arg(einlass),
                                     tag + QStringLiteral("|20:00|Beginn|%1").arg(beginn)}));
    EXPECT_EQ(zeile(f->Gitter2, 0), QStringList({QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Text"), QString()}));
    // The fourth column holds the id; with an empty heading and a width of 1 it is practically out
    // of sight.
    const double breiten[4] = {1130, 750, 2200, 1};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->Gitter2->spaltenbreite(s), breiten[s]) << s;
    for (int s = 0; s < 3; ++s) EXPECT_EQ(f->Gitter2->schrift(2, s).pointSize(), 8) << s;

    // The heading opens nothing.
    zelleKlicken(f->Gitter2, 0, 0);
    EXPECT_FALSE(f->Frame3->isVisible());

    // Row 3 is Beginn, the second entry, as the entries start in row 2.
    zelleKlicken(f->Gitter2, 3, 2);
    ASSERT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Ändern"));
    // A change hides the predefined texts and allows deleting; a new entry, further down, offers
    // the texts and disables the delete button.
    EXPECT_FALSE(f->List3->isVisible());
    EXPECT_TRUE(f->Command7->isEnabled());
    EXPECT_EQ(f->Text1->text(), tag);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("20:00"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Beginn"));
    EXPECT_EQ(QApplication::focusWidget(), f->Text2);
    // Selected so that the typing replaces 20:00 instead of adding to it.
    f->Text2->selectAll();
    tippen(f->Text2, QStringLiteral("21,30"));
    taste(f->Text2, Qt::Key_Return);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(gespeichert(beginn), tag + QStringLiteral(" 21:30|Beginn|%1|0").arg(n));

    // Deleted at once, without a question.
    zelleKlicken(f->Gitter2, 2, 0);
    klicken(f->Command7);
    EXPECT_FALSE(f->Frame3->isVisible());
    // Only the mark changes. The row keeps its text, time and order until a new entry takes it
    // over.
    EXPECT_EQ(gespeichert(einlass), tag + QStringLiteral(" 18:00|Einlass|%1|-1").arg(n));
    EXPECT_EQ(zeilen(), QStringList({tag + QStringLiteral("|21:30|Beginn|%1").arg(beginn)}));

    // New entries take over the deleted rows first, the lowest id first; the
    // single blank of the predefined texts and an empty text both store one blank.
    const long neuId = letzteId() + 1;
    klicken(f->Command9);
    EXPECT_EQ(f->Frame3->title(), QStringLiteral("Hinzufügen"));
    EXPECT_FALSE(f->Command7->isEnabled());
    ASSERT_EQ(f->List3->count(), 9);
    EXPECT_EQ(f->List3->item(0)->text(), QStringLiteral("Abfahrt"));
    EXPECT_EQ(f->List3->item(7)->text(), QStringLiteral("Rückgabe"));
    // The ninth text is the single blank. visualItemRect() is in viewport coordinates, so the
    // click goes to the viewport and not to the list itself.
    QTest::mouseClick(f->List3->viewport(), Qt::LeftButton, {}, f->List3->visualItemRect(f->List3->item(8)).center());
    warten();
    EXPECT_EQ(f->Text3->text(), QStringLiteral(" "));
    // Nobody typed this date: choosing a text also filled in the start of the order.
    EXPECT_EQ(f->Text1->text(), tag);
    EXPECT_FALSE(f->List3->isVisible());
    tippen(f->Text2, QStringLiteral("7"));
    taste(f->Text2, Qt::Key_Return);
    EXPECT_EQ(gespeichert(fremdGelöscht), tag + QStringLiteral(" 07:00| |%1|0").arg(n));
    neuerEintrag(tag, QStringLiteral("8"), QString());
    EXPECT_EQ(gespeichert(einlass), tag + QStringLiteral(" 08:00| |%1|0").arg(n));
    neuerEintrag(tag, QStringLiteral("9"), QStringLiteral("Ende"));
    neuerEintrag(tag, QStringLiteral("10"), QStringLiteral("Abbau"));
    // Three deleted rows were waiting, the foreign one, Einlass and "weg", in this order of their
    // ids. They took the first three entries, so only the fourth, Abbau, was inserted and the
    // highest id grew by one.
    EXPECT_EQ(letzteId(), neuId);
    EXPECT_EQ(gespeichert(neuId), tag + QStringLiteral(" 10:00|Abbau|%1|0").arg(n));
    // Beginn and the four new entries.
    EXPECT_EQ(zeilen().size(), 5);
}

// The date that comes with a predefined text depends on the cell selected in the calendar list
// Gitter1: on a cell of the open order it is that day, elsewhere the start of the order.
TEST_F(Zeitplan, DatumsvorschlagAusDerKalenderliste)
{
    // Starts on the day after n ends, so that one step down from the last day of n leads onto a
    // cell of this order.
    const long danach = auftrag({{QStringLiteral("Datum"), Wert(QDateTime(bis.addDays(1), QTime(8, 0)))},
                                 {QStringLiteral("bisDatum"), Wert(QDateTime(bis.addDays(2), QTime(18, 0)))}});
    öffnen();
    // Loaded by its number, as there are two orders now and the test needs this one.
    f->auftragÖffnen(n);
    // One row per day: row heute is today, heute + 11 the second day of the order and heute + 12
    // its last.
    const int heute = 30;  // the calendar list starts 30 days before today
    // Chooses the third text, reads the date that came with it and closes the frame without
    // storing, so it can be repeated for each cell.
    auto vorschlag = [&] {
        klicken(f->Command9);
        QTest::mouseClick(f->List3->viewport(), Qt::LeftButton, {}, f->List3->visualItemRect(f->List3->item(2)).center());
        warten();
        EXPECT_EQ(f->Text3->text(), QStringLiteral("Soundcheck"));
        EXPECT_EQ(QApplication::focusWidget(), f->Text2);
        const QString datum = f->Text1->text();
        klicken(f->Command6);
        return datum;
    };
    // On the order's cell of a day inside its period: that day.
    zelleKlicken(f->Gitter1, heute + 11, 2);
    // Makes sure that the clicked cell carries the order; otherwise the proposal would be tested
    // on the wrong cell.
    ASSERT_EQ(f->Gitter1->text(heute + 11, 2).trimmed(), QString::number(n));
    EXPECT_EQ(vorschlag(), von.addDays(1).toString(kFormat));
    // On the last day, then one further down onto the next order's cell: the start.
    zelleKlicken(f->Gitter1, heute + 12, 2);
    EXPECT_EQ(vorschlag(), bis.toString(kFormat));
    f->Gitter1->setFocus();
    QTest::keyClick(f->Gitter1, Qt::Key_Down);
    warten();
    ASSERT_EQ(f->Gitter1->text(f->Gitter1->zeile(), f->Gitter1->spalte()).trimmed(), QString::number(danach));
    // The arrow key only moved the selection: n is still the open order, although the cell belongs
    // to the next one.
    EXPECT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_EQ(vorschlag(), von.toString(kFormat));
    // On a day's date, not an order's cell: the start.
    zelleKlicken(f->Gitter1, heute + 11, 1);
    EXPECT_EQ(vorschlag(), von.toString(kFormat));
    // A date typed before the text is chosen stays.
    klicken(f->Command9);
    // The last day differs from the start, which would be proposed for the selected cell, so an
    // overwritten date would show.
    tippen(f->Text1, bis.toString(kFormat));
    QTest::mouseClick(f->List3->viewport(), Qt::LeftButton, {}, f->List3->visualItemRect(f->List3->item(1)).center());
    warten();
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Ankunft"));
    EXPECT_EQ(f->Text1->text(), bis.toString(kFormat));
    klicken(f->Command6);
}

TEST_F(Zeitplan, ÖffnenBrauchtDasSchreibrecht)
{
    // Gives the click on row 2 below an entry to hit.
    eintrag(n, QDateTime(von, QTime(20, 0)), QStringLiteral("Beginn"));
    rechte(1);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    klicken(f->Command9);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame3->isVisible());
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    zelleKlicken(f->Gitter2, 2, 0);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame3->isVisible());
}

} // namespace auftragstest
