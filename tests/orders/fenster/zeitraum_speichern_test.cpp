// The period's 1000-day limit and the key filter of the time boxes; the
// date stamp of Ctrl+P; the questions for the placeholder customer and
// venue; the save of order, customer and venue together, and the values
// that a column cannot take.
#include "umgebung.h"
#include "support/faelle.h"

#include "support/oberflaeche.h"

#include "support/roh.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace auftragstest {

namespace ctl = platform::controls;

namespace {

const QString kZuLang = QStringLiteral("Auftrag zu lang\nmax. 1000 Tage!");

QDateTime gespeichert(const Wert& w) { return w.alsDatumZeit(); }

} // namespace

struct Grenzfall {
    // Days added to the start on 10 January 1980 to get the new end date.
    int tageNachStart;
    // The day count the window shows. Both ends count, so it is one more than the days added: 999
    // gives "1000".
    QString tage;
    // Whether leaving the field stores the new end date or brings the message about the limit.
    bool gespeichert;
};
void PrintTo(const Grenzfall& f, std::ostream* os) { *os << f.tage.toStdString() << " Tage"; }

class Tagesgrenze : public MitAuftragsfenster, public ::testing::WithParamInterface<Grenzfall> {};

TEST_P(Tagesgrenze, EnddatumVerlassen)
{
    const Grenzfall fall = GetParam();
    // The stored end, 11 January, differs from both the tried date and the start. The checks can
    // therefore tell an unchanged row from one that took either of them.
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 10, 9)}, {QStringLiteral("bisDatum"), tag(1980, 1, 11, 18)}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    // 999 days after 10 January 1980 is 5 October 1982, the last end date allowed; one day more is
    // refused.
    const QDate ende = QDate(1980, 1, 10).addDays(fall.tageNachStart);
    f->bisDatum->setFocus();
    warten();
    f->bisDatum->setzeDatum(ende);
    // The day count follows the new date at once, even beyond the limit; the limit itself is
    // checked when the field is left.
    EXPECT_EQ(f->Tage->text(), fall.tage);
    if (!fall.gespeichert) dialoge->meldungBeantworten(Knopf::ok, kZuLang);
    // The click into the title takes the focus from the end date. This is what triggers the check
    // and, within the limit, the save.
    QTest::mouseClick(f->VTitel, Qt::LeftButton);
    warten();
    const QDate gespeichertesEnde = wert(QStringLiteral("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDatum();
    if (fall.gespeichert) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_EQ(gespeichertesEnde, ende);
        EXPECT_EQ(f->bisDatum->datum(), ende);
    } else {
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
        EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
        // After the refusal the box shows the start date, hence one day, while the database still
        // holds 11 January. The focus is back in the date field or in a part of it, so the user
        // can correct the date.
        EXPECT_EQ(f->bisDatum->datum(), QDate(1980, 1, 10));
        EXPECT_EQ(f->Tage->text(), QStringLiteral("1"));
        EXPECT_EQ(gespeichertesEnde, QDate(1980, 1, 11));
        EXPECT_TRUE(f->bisDatum->hasFocus() || f->bisDatum->isAncestorOf(QApplication::focusWidget()));
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, Tagesgrenze,
                         ::testing::Values(Grenzfall{999, QStringLiteral("1000"), true},
                                           Grenzfall{1000, QStringLiteral("1001"), false}),
                         [](const auto& i) { return "Tage" + i.param.tage.toStdString(); });

TEST_F(MitAuftragsfenster, AnsichtMenüMeldetZuLangeAufträgeUndSperrtOhneDatum)
{
    // From 10 January 1980 to 6 October 1982 are 1001 days with both ends counted, one too many.
    // The row is inserted directly, past the check in the date field.
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 10)}, {QStringLiteral("bisDatum"), tag(1982, 10, 6)}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    ASSERT_EQ(f->Tage->text(), QStringLiteral("1001"));
    // Opening the menu is what runs the check. Escape closes it again, so the next call opens it
    // anew and later keys do not end up in it.
    auto menüÖffnen = [&] {
        f->Ansicht->popup(f->mapToGlobal(QPoint(10, 10)));
        warten();
        QTest::keyClick(f->Ansicht, Qt::Key_Escape);
        warten();
    };
    dialoge->meldungBeantworten(Knopf::ok, kZuLang);
    menüÖffnen();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // The message only informs: Kal can still be chosen for the order that is too long.
    EXPECT_TRUE(f->Kal->isEnabled());

    // One day less gives exactly 1000. The row is changed behind the window, so the order has to
    // be opened again before the day count is right.
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET bisDatum = ? WHERE AuftragNr = ?"), {tag(1982, 10, 5), n});
    f->auftragÖffnen(n);
    ASSERT_EQ(f->Tage->text(), QStringLiteral("1000"));
    f->vonDatum->setzeDatum(QDate());
    menüÖffnen();
    // Still the one message from before: neither 1000 days nor a missing start date brings
    // another. Without the start date Kal and AnsichtLadeliste are disabled, while Kalend stays
    // available.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(f->Kal->isEnabled());
    EXPECT_FALSE(f->AnsichtLadeliste->isEnabled());
    EXPECT_TRUE(f->Kalend->isEnabled());
}

TEST_F(MitAuftragsfenster, UhrzeitNimmtZiffernDoppelpunktUndKommaAlsDoppelpunkt)
{
    öffnen();
    // Each of "a", ".", " " and "x" is refused with a message.
    const QString keineUhrzeit = QStringLiteral("Eine Uhrzeit besteht aus Ziffern und einem Doppelpunkt, etwa 08:00!");
    // Four refused characters in each of the two typed texts make eight messages.
    for (int i = 0; i < 8; ++i) dialoge->meldungBeantworten(Knopf::ok, keineUhrzeit);
    f->bisUhrzeit->clear();
    // Of the nine characters, 1, 4, 3 and 0 are taken, and the comma is entered as a colon:
    // "14:30". The second text has the colon itself in that place and must give the same.
    tippen(f->bisUhrzeit, QStringLiteral("1a4,.3 0x"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("14:30"));
    f->bisUhrzeit->clear();
    tippen(f->bisUhrzeit, QStringLiteral("1a4:.3 0x"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("14:30"));
    ASSERT_EQ(dialoge->angezeigt().size(), 8u);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // Backspace arrives as a key too and must pass the filter without a message.
    taste(f->bisUhrzeit, Qt::Key_Backspace);
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("14:3"));
    // Both boxes are emptied, then left one after the other: the click into the start time leaves
    // the end time, the click into the title leaves the start time. An empty end becomes 23:59 and
    // an empty start 00:00.
    f->vonUhrzeit->clear();
    f->bisUhrzeit->clear();
    QTest::mouseClick(f->vonUhrzeit, Qt::LeftButton);
    QTest::mouseClick(f->VTitel, Qt::LeftButton);
    warten();
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("23:59"));
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("00:00"));
}

TEST_F(MitAuftragsfenster, GetippteUhrzeitErsetztDieAngezeigteUndWirdGespeichert)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2, 23, 59)}});
    öffnen();
    f->auftragÖffnen(n);
    warten();
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("00:00"));
    // A click into the box marks the proposed time; typed, "08:00" replaces it.
    klicken(f->vonUhrzeit);
    warten();
    EXPECT_EQ(f->vonUhrzeit->selectedText(), QStringLiteral("00:00"));
    // The text is sent to the window and not to the box, so it reaches the box only if that really
    // has the focus. If the mark were lost on the way, the new time would be added to "00:00"
    // instead of replacing it.
    testumgebung::tippenImFenster(f, QStringLiteral("08:00"));
    warten();
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("08:00"));
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    warten();
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("08:00"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    // Date and time share the column Datum, so the save must join the typed 08:00 with the
    // unchanged 1 January 1980.
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDatumZeit(),
              QDateTime(QDate(1980, 1, 1), QTime(8, 0)));
}

// --- Ctrl+P --------------------------------------------------------------------

struct Stempelfall {
    // The object name by which the test finds the field in the window.
    const char* feld;
    // Whether Ctrl+P adds date and time to this field or leaves its text as it is.
    bool gestempelt;
};
void PrintTo(const Stempelfall& f, std::ostream* os) { *os << f.feld; }

class Datumsstempel : public MitAuftragsfenster, public ::testing::WithParamInterface<Stempelfall> {};

TEST_P(Datumsstempel, StrgP)
{
    // Each field shows "abc" as stored: an edit starts from the stored order and customer.
    const long kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Kunde")},
                                                                              {QStringLiteral("Ort"), QStringLiteral("abc")},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2)}, {QStringLiteral("AdressenID"), Wert(kunde)},
             {QStringLiteral("Titel"), QStringLiteral("abc")}, {QStringLiteral("Text"), QStringLiteral("abc")}});
    öffnen();
    auto* feld = f->findChild<QWidget*>(QString::fromUtf8(GetParam().feld));
    ASSERT_NE(feld, nullptr);
    // The title and the town are single-line boxes, the order text is a multi-line one. The cast
    // in the second line relies on the case list naming no other kind of field.
    auto inhalt = [&] {
        if (auto* z = qobject_cast<QLineEdit*>(feld)) return z->text();
        return static_cast<QPlainTextEdit*>(feld)->toPlainText();
    };
    ASSERT_EQ(inhalt(), QStringLiteral("abc"));
    feld->setFocus();
    warten();
    // The minute can change while the key is handled, so the time is taken before and after, and a
    // stamp matching either one is accepted.
    const QDateTime vorher = QDateTime::currentDateTime();
    // Ctrl+P carries the control character 16, as the keyboard gives it.
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_P, QString(QChar(16)), Qt::ControlModifier);
    warten();
    const QDateTime nachher = QDateTime::currentDateTime();
    // The stamp follows the old text without a blank. On 5 March 1980 at 08:07 it would read
    // "abcDatum: 05.03.1980 Uhrzeit: 08:07".
    auto stempel = [](const QDateTime& t) {
        return QStringLiteral("abcDatum: ") + t.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Uhrzeit: ") +
               t.toString(QStringLiteral("hh:mm"));
    };
    if (GetParam().gestempelt)
        EXPECT_TRUE(inhalt() == stempel(vorher) || inhalt() == stempel(nachher)) << inhalt().toStdString();
    else
        EXPECT_EQ(inhalt(), QStringLiteral("abc"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

INSTANTIATE_TEST_SUITE_P(Fälle, Datumsstempel,
                         ::testing::Values(Stempelfall{"Auftragstext", true}, Stempelfall{"VTitel", true},
                                           Stempelfall{"AdressenOrt", false}),
                         [](const auto& i) { return testumgebung::fallname(i.param.feld); });

// --- the placeholder customer and venue ------------------------------------------

// A window of another area as the order window needs it: a record label and a hidden hand-over button.
class Fremdfenster : public ctl::Fenster {
public:
    // The child names matter, since the parts are found by them; the name of the record label
    // differs from window to window and is passed in. The hand-over button starts hidden, so a
    // test can see that it was shown on purpose. The children belong to the window and go with it.
    Fremdfenster(const QString& name, const QString& nummer) : Fenster(name)
    {
        Nummer = new ctl::Beschriftung(this);
        Nummer->setObjectName(nummer);
        anAuftrag = new QPushButton(this);
        anAuftrag->setObjectName(QStringLiteral("anAuftrag"));
        anAuftrag->hide();
        Suchname = new QLineEdit(this);
        Suchname->setObjectName(QStringLiteral("Suchname"));
    }
    ctl::Beschriftung* Nummer;
    QPushButton* anAuftrag;
    QLineEdit* Suchname;
};

struct Platzhalterfall {
    const char* feld;
    const char* fenster;
    const char* nummer;
    // The second line of the question; frage() puts the common first line before it.
    const char* frage;
    const char* tabelle;
    // The key column of the table, used to find the newest row.
    const char* spalte;
    // Column and expected content of the new row, separated by "=". The blank at the end is part
    // of the content.
    const char* neu;
};
void PrintTo(const Platzhalterfall& f, std::ostream* os) { *os << f.feld; }

class Platzhalter : public MitAuftragsfenster, public ::testing::WithParamInterface<Platzhalterfall> {
protected:
    // Set by the registered creator when it runs, so it stays null until the window has been asked
    // for.
    Fremdfenster* ziel = nullptr;
    void TearDown() override
    {
        // Replaces the creator registered by the test with an empty one. That creator holds a
        // pointer to this test object and must not outlive it.
        ctl::registrieren(QString::fromUtf8(GetParam().fenster), {});
        MitAuftragsfenster::TearDown();
    }
    QString frage() const
    {
        return QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n") + QString::fromUtf8(GetParam().frage);
    }
    int zeilen()
    {
        return wert(QStringLiteral("SELECT Count(*) FROM [%1]").arg(QString::fromUtf8(GetParam().tabelle))).alsInt();
    }
};

TEST_P(Platzhalter, NeinÄndertNichtsJaLegtAnUndÖffnetDasFenster)
{
    const Platzhalterfall fall = GetParam();
    const QString name = QString::fromUtf8(fall.fenster);
    öffnen();
    auto* feld = f->findChild<QLineEdit*>(QString::fromUtf8(fall.feld));
    ASSERT_NE(feld, nullptr);
    const QString vorher = feld->text();
    const int anzahl = zeilen();

    // After a No, the typed "x" must not appear in the field, and no row may be added.
    dialoge->meldungBeantworten(Knopf::nein, frage());
    tippen(feld, QStringLiteral("x"));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Achtung!"));
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::keins);
    EXPECT_EQ(feld->text(), vorher);
    EXPECT_EQ(zeilen(), anzahl);

    // Without the other window nothing is created.
    dialoge->meldungBeantworten(Knopf::ja, frage());
    // Nothing is registered under the window's name yet. The Yes must then leave the table as it
    // was and the order window visible, or a new row would remain with no window to edit it.
    tippen(feld, QStringLiteral("x"));
    EXPECT_EQ(zeilen(), anzahl);
    EXPECT_TRUE(f->isVisible());

    // The creator runs later, during the typing below, so it keeps its own copies of both names.
    ctl::registrieren(name, [this, name, nummer = QString::fromUtf8(fall.nummer)] { return ziel = new Fremdfenster(name, nummer); });
    dialoge->meldungBeantworten(Knopf::ja, frage());
    tippen(feld, QStringLiteral("x"));
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(zeilen(), anzahl + 1);
    // The row just created has the highest key, and the opened window must show that very record.
    const Wert neu = wert(QStringLiteral("SELECT Max([%1]) FROM [%2]").arg(QString::fromUtf8(fall.spalte), QString::fromUtf8(fall.tabelle)));
    EXPECT_EQ(ziel->Nummer->text(), neu.alsText());
    // Takes the text before "=" as the column and compares its content in the new row with the
    // text after it, such as "Kein Suchname " in Suchname.
    EXPECT_EQ(wert(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                       .arg(QString::fromUtf8(fall.neu).section(QLatin1Char('='), 0, 0), QString::fromUtf8(fall.tabelle),
                            QString::fromUtf8(fall.spalte)),
                   {neu})
                  .alsText(),
              QString::fromUtf8(fall.neu).section(QLatin1Char('='), 1));
    EXPECT_TRUE(ziel->isVisible());
    // The order window gives way to the other one and shows its button for handing the record
    // back. Its own field keeps the old text, since the order has not been given the new record
    // yet.
    EXPECT_TRUE(ziel->anAuftrag->isVisibleTo(ziel));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(feld->text(), vorher);
    // One question each for the No, the Yes without a window and the Yes with one.
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Platzhalter,
                         ::testing::Values(Platzhalterfall{"AdressenName", "Adressenerfassung", "AdrNr",
                                                           "Wollen Sie eine neue Adresse erfassen ?", "Adressen",
                                                           "AdressenID", "Suchname=Kein Suchname "},
                                           Platzhalterfall{"Saalname", "Säleerfassung", "SaalNr",
                                                           "Wollen Sie einen neuen Saal erfassen ?", "Säle", "SaalNr",
                                                           "Saalname=Kein Saalname "}),
                         [](const auto& i) { return testumgebung::fallname(i.param.feld); });

// --- the save of order, customer and venue ----------------------------------------------

class Speichern : public MitAuftragsfenster {
protected:
    // The order gets a customer and a venue of its own. With the default number 1 from auftrag(),
    // typing into their fields would bring up the placeholder question instead of an edit.
    long kunde = 0, saal = 0, n = 0;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Kunde")},
                                                                       {QStringLiteral("Ort"), QStringLiteral("Bonn")},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        saal = static_cast<long>(einfügen(QStringLiteral("Säle"), {{QStringLiteral("Saalname"), QStringLiteral("Halle")},
                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        n = auftrag({{QStringLiteral("Datum"), tag(1980, 1, 1, 8)}, {QStringLiteral("bisDatum"), tag(1980, 1, 2, 18)},
                     {QStringLiteral("Titel"), QStringLiteral("Ball")}, {QStringLiteral("AdressenID"), Wert(kunde)},
                     {QStringLiteral("SaalNr"), Wert(saal)}});
    }
    QString adresse(const char* s)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Adressen WHERE AdressenID = ?").arg(QString::fromUtf8(s)), {kunde}).alsText();
    }
    QString saalname() { return wert(QStringLiteral("SELECT Saalname FROM Säle WHERE SaalNr = ?"), {saal}).alsText(); }
};

TEST_F(Speichern, AuftragKundeUndSaalZusammenOderGarNicht)
{
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    // tippen() continues the existing text, so "Ball" becomes "Ball!" and "Bonn" becomes
    // "Bonn-Beuel".
    tippen(f->VTitel, QStringLiteral("!"));
    tippen(f->AdressenOrt, QStringLiteral("-Beuel"));
    // The venue's name marked and typed over.
    f->Saalname->setFocus();
    warten();
    // Marked after the focus has settled; tippen() then finds the focus in place and leaves the
    // mark alone, so " Aula" replaces "Halle".
    f->Saalname->selectAll();
    tippen(f->Saalname, QStringLiteral(" Aula"));
    // The three flags stand for order, customer and venue. All must be set, or the save below
    // would not have three rows to write.
    ASSERT_TRUE(f->Geändert[0] && f->Geändert[1] && f->Geändert[2]);
    testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
    // Makes the database refuse the update of the venue alone. If order and customer were written
    // on their own, their new values would remain; the old ones found below show that the three
    // belong to one transaction.
    roh.ausführen(QStringLiteral("CREATE TRIGGER halt BEFORE UPDATE ON Säle BEGIN SELECT RAISE(ABORT, 'halt'); END;"));

    // No text is given with this answer, because the message contains the database's own error;
    // its beginning and the word from the trigger are checked afterwards.
    dialoge->meldungBeantworten(Knopf::ok);
    EXPECT_FALSE(f->Speichern());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(QStringLiteral("Die Änderungen wurden nicht gespeichert:")));
    EXPECT_TRUE(dialoge->angezeigt()[0].text.contains(QStringLiteral("halt")));
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Ball"));
    EXPECT_EQ(adresse("Ort"), QStringLiteral("Bonn"));
    EXPECT_EQ(saalname(), QStringLiteral("Halle"));
    // After the failure the flags stay set and the boxes keep the typed text, so the same save can
    // simply be repeated once the cause is gone.
    EXPECT_TRUE(f->Geändert[0] && f->Geändert[1] && f->Geändert[2]);
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Ball!"));

    roh.ausführen(QStringLiteral("DROP TRIGGER halt;"));
    // The second call gets no new input: what the first one could not store is now written to all
    // three tables, and the flags are cleared.
    EXPECT_TRUE(f->Speichern());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Ball!"));
    EXPECT_EQ(adresse("Ort"), QStringLiteral("Bonn-Beuel"));
    EXPECT_EQ(adresse("gesperrt"), QStringLiteral("0"));
    EXPECT_EQ(saalname(), QStringLiteral(" Aula"));  // venue fields are written as typed
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("0"));
    EXPECT_FALSE(f->Geändert[0] || f->Geändert[1] || f->Geändert[2]);
}

TEST_F(Speichern, WertDenDieSpalteNichtNimmtWirdGenanntDerRestGespeichert)
{
    öffnen();
    f->vonUhrzeit->setText(QString());
    // Both digits pass the key filter, but 77 is not a time, so the value fails only at the save.
    tippen(f->vonUhrzeit, QStringLiteral("77"));
    tippen(f->VTitel, QStringLiteral("!"));
    tippen(f->AdressenSuchname, QStringLiteral(" mit sehr langem Namen"));  // Suchname holds 15 characters
    tippen(f->AdressenOrt, QStringLiteral("-Beuel"));
    // The message names the refused fields by their captions, the one of the order before the one
    // of the customer.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Nicht gespeichert: Uhrzeit von, Suchname\n"
                                                          "Diese Felder behalten ihren bisherigen Inhalt."));
    // False here does not mean that nothing was stored: title and town are written, and only the
    // two refused values are left out. In the test before, a failed write undid the whole save.
    EXPECT_FALSE(f->Speichern());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Ball!"));
    // The start keeps its old 08:00; the unusable time must neither empty the column nor reset it
    // to midnight.
    EXPECT_EQ(gespeichert(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {n})),
              QDateTime(QDate(1980, 1, 1), QTime(8, 0)));
    EXPECT_EQ(adresse("Ort"), QStringLiteral("Bonn-Beuel"));
    EXPECT_EQ(adresse("Suchname"), QStringLiteral("Kunde"));
    // Order and customer each still have a value that is not stored, so both count as changed.
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_TRUE(f->Geändert[1]);
    // The refused entries stay in their boxes for correction, although the database holds the old
    // contents: "77" against 08:00, and a name of 27 characters against "Kunde".
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("77"));
    EXPECT_EQ(f->AdressenSuchname->text(), QStringLiteral("Kunde mit sehr langem Namen"));
}

} // namespace auftragstest
