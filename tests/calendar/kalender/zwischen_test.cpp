// The calendar's appointment panels: the end as typed or computed, the
// appointment held by its record lock while it is changed, each write with
// another workstation right before it, and the ways back to the window.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

using namespace kalendertest;

// An appointment gone meanwhile is told as another workstation's doing, in
// the window's own title, not as an unexpected error.
const QString kNichtGefunden =
    QStringLiteral("Termin nicht gefunden! Er wurde inzwischen an einem anderen Arbeitsplatz gelöscht oder geändert.");

// Looks up the database in core::zustand() at the moment of the call, so a step run later uses
// whatever connection is set there by then.
void ausführen(const QString& sql, const QList<Wert>& werte = {}) { core::zustand().Datenbank.ausführen(sql, werte); }

// Common ground of the suites below: einmalig and regel insert rows with fixed values, öffne opens
// them in the window, and zeileDb and sperre read the result from the database rather than from
// the window.
class TerminZwischen : public Kalenderfenster {
protected:
    // AdressenID|von|bis|Text|gelöscht|gesperrt of a row.
    QString zeileDb(const QString& tabelle, long id)
    {
        // The table name cannot be a bound parameter and is joined into the text; callers pass
        // fixed names. The column order must match the field numbers 0 to 5 used below.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AdressenID, vonDatum, bisDatum, [Text], gelöscht, gesperrt FROM ") + tabelle +
                                          QStringLiteral(" WHERE TerminID = ?"),
                                      {Wert(id)});
        // A missing row gives a text of its own, so a comparison fails with a readable result.
        if (rs.eof()) return QStringLiteral("(keine)");
        const QString form = QStringLiteral("dd.MM.yyyy hh:mm");
        // The row of einmalig() reads "0|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch|0|0" as
        // long as nobody has changed it.
        return QStringList{rs.feld(0).alsText(), rs.feld(1).alsDatumZeit().toString(form), rs.feld(2).alsDatumZeit().toString(form),
                           rs.feld(3).alsText(), rs.feld(4).alsText(), rs.feld(5).alsText()}
            .join(QLatin1Char('|'));
    }
    // "0" stands for a free row; otherwise the field names the workstation that holds it, "PLATZ1"
    // for the window under test.
    QString sperre(const QString& tabelle, long id)
    {
        return wert(QStringLiteral("SELECT gesperrt FROM ") + tabelle + QStringLiteral(" WHERE TerminID = ?"), {Wert(id)}).alsText();
    }
    void neuTippen(QLineEdit* feld, const QString& text)
    {
        // Clears the old text by key before typing, so the new text does not join it. setText
        // would not emit textEdited, which a user's typing does.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        tippen(feld, text);
        warten();
    }
    void klick(QPushButton* knopf)
    {
        // A hidden button ends this method with a failure before the click; the calling test
        // itself runs on.
        ASSERT_TRUE(knopf->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton);
        warten();
    }
    long einmalig(const QString& text = QStringLiteral("Kundenbesuch"))
    {
        // The expected rows further down repeat these times and this text, so a change here must
        // be made there too.
        return termin(QStringLiteral("Termine"), text, tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0,
                      {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    long regel()
    {
        // The stored day is 2 June although the tests open 5 June; expected rows therefore keep
        // 02.06.2025 unless the test types another date.
        return termin(QStringLiteral("RegelTermine"), QStringLiteral("Wochenplanung"), tag(2025, 6, 2, 8), tag(2025, 6, 2, 9), 0,
                      {{QStringLiteral("Intervall"), 1}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    }
    // Opens the appointment of the list's first row.
    void öffne(bool istRegel)
    {
        // Row 2 is the first one with data, as in zeilen. Nothing is asserted here, because
        // TerminSperre also calls this when the panel must stay closed.
        zelleKlicken(istRegel ? w->Grid6 : w->Grid4, 2, 2);
        warten();
    }
};

// --- the end: typed, computed, or refused -----------------------------------------------------

struct Dauerfall {
    const char* name;
    // The part after the comma counts minutes, not a decimal fraction: from 9:00, "1,30" ends at
    // 10:30. "1,75" would be 75 minutes and is refused.
    const char* dauer;
    // Compared before OK is pressed, so it shows what typing alone computes; it is empty for the
    // refused durations.
    const char* endeGezeigt;  // bis Uhrzeit after typing
    const char* gespeichert;  // nullptr: refused with "Das ist keine Uhrzeit!" at Zeitbedarf
};
// GoogleTest finds this overload by the argument's type and prints the name when a case fails;
// otherwise it would dump the struct's bytes.
void PrintTo(const Dauerfall& f, std::ostream* os) { *os << f.name; }

// The bool picks the recurring (true) or the one-off panel, so each duration runs through both
// sets of fields.
class Zeitbedarf : public TerminZwischen, public ::testing::WithParamInterface<std::tuple<bool, Dauerfall>> {};

// Types a start of 9:00 and the duration, checks the end shown, then presses OK. An accepted
// duration must reach the table with both dates; a refused one must leave the table empty.
TEST_P(Zeitbedarf, GibtDasEndeOderWirdAbgelehnt)
{
    const auto [istRegel, fall] = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    if (istRegel) {
        w->HinzufügenRegelTermin->trigger();
        warten();
        // The recurring panel gets its date and a list entry here. The one-off panel gets neither,
        // and its expected row still carries 05.06.2025, the day opened in the calendar.
        tippen(w->Text12, QStringLiteral("05.06.2025"));
        w->List3->setCurrentRow(1);
        // Whether setCurrentRow also selects the row depends on the list's selection mode, so the
        // item is selected explicitly.
        w->List3->item(1)->setSelected(true);
        tippen(w->Text7, QStringLiteral("Probe"));
    } else {
        w->HinzufügenTermin->trigger();
        warten();
        tippen(w->Text6, QStringLiteral("Probe"));
    }
    QLineEdit* von = istRegel ? w->Text10 : w->Text3;
    QLineEdit* dauer = istRegel ? w->Text8 : w->Text5;
    QLineEdit* bis = istRegel ? w->Text9 : w->Text4;
    tippen(von, QStringLiteral("9:00"));
    tippen(dauer, QString::fromUtf8(fall.dauer));
    EXPECT_EQ(bis->text(), QString::fromUtf8(fall.endeGezeigt));
    const QString tabelle = istRegel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    if (!fall.gespeichert) {
        // The answer is prepared before the click, because the message comes up while the click is
        // being handled.
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das ist keine Uhrzeit!"));
        klick(istRegel ? w->Command9 : w->Command3);
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, auftragstest::kWächter);
        // After the refusal the cursor must be back in the duration field, ready for a correction.
        EXPECT_EQ(QApplication::focusWidget(), dauer);
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM ") + tabelle).alsGanzzahl(), 0);
    } else {
        klick(istRegel ? w->Command9 : w->Command3);
        // No WHERE is needed, as this test inserts no other row. In Format, nn means minutes,
        // since mm already means the month.
        EXPECT_EQ(wert(QStringLiteral("SELECT Format(vonDatum, 'dd.mm.yyyy hh:nn') & ' - ' & Format(bisDatum, 'dd.mm.yyyy hh:nn') FROM ") +
                       tabelle)
                      .alsText(),
                  QString::fromUtf8(fall.gespeichert));
    }
}

// Two panels times four durations give eight tests.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Zeitbedarf,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(Dauerfall{"eins komma dreissig", "1,30", "10:30", "05.06.2025 09:00 - 05.06.2025 10:30"},
                                         Dauerfall{"zwei", "2", "11:00", "05.06.2025 09:00 - 05.06.2025 11:00"},
                                         Dauerfall{"eins komma fuenfundsiebzig", "1,75", "", nullptr},
                                         Dauerfall{"fuenfundzwanzig", "25", "", nullptr})),
    [](const auto& info) {
        // The prefix keeps the names unique, which GoogleTest requires, since each duration occurs
        // once per panel.
        return std::string(std::get<0>(info.param) ? "Regel_" : "Einmalig_") + testumgebung::fallname(std::get<1>(info.param).name);
    });

// The row runs from 8:00 to 9:00. A start of 8:30 must move the end to 09:30, and a new start date
// must take the end date along without touching the times.
TEST_F(TerminZwischen, EinVerschobenerRegelterminBehältSeineLänge)
{
    const long id = regel();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    öffne(true);
    ASSERT_TRUE(w->Frame4->isVisible());
    neuTippen(w->Text10, QStringLiteral("8:30"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("09:30"));
    // 9 June is typed into the start date alone; Text11, the end date, has to follow by itself.
    neuTippen(w->Text12, QStringLiteral("09.06.2025"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("09.06.2025"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("09:30"));
    klick(w->Command9);
    EXPECT_EQ(zeileDb(QStringLiteral("RegelTermine"), id), QStringLiteral("0|09.06.2025 08:30|09.06.2025 09:30|Wochenplanung|0|0"));
}

// --- the record lock ----------------------------------------------------------------------------

class TerminSperre : public TerminZwischen, public ::testing::WithParamInterface<bool> {};

// Runs one row through its lock's whole life: refused while another workstation holds it, taken on
// opening, given back by each way of leaving, by closing the window and by deleting.
TEST_P(TerminSperre, HältDenTerminBisZumVerlassen)
{
    const bool istRegel = GetParam();
    const QString tabelle = istRegel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    const long id = istRegel ? regel() : einmalig();
    // Filled in after öffnenAm, since w is still null here.
    QGroupBox* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    panel = istRegel ? w->Frame4 : w->Frame2;

    // Held by another workstation: its message, and no panel.
    andererArbeitsplatz(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET gesperrt = 'PLATZ2' WHERE TerminID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    öffne(istRegel);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(panel->isVisible());
    // The refused attempt must leave the other workstation's lock as it was.
    EXPECT_EQ(sperre(tabelle, id), QStringLiteral("PLATZ2"));
    // Frees the row again; otherwise each öffne in the loop below would be turned away as well.
    andererArbeitsplatz(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET gesperrt = '0' WHERE TerminID = ?"), {Wert(id)});

    QPushButton* ok = istRegel ? w->Command9 : w->Command3;
    QPushButton* löschen = istRegel ? w->Command8 : w->Command4;
    QPushButton* abbrechen = istRegel ? w->Command7 : w->Command5;
    struct Fall {
        const char* name;
        // The ways capture the button pointers by reference, so they have to run before the window
        // is unloaded further down.
        std::function<void()> weg;
    };
    const Fall fälle[] = {
        {"Abbrechen", [&] { klick(abbrechen); }},
        {"Esc", [&] {
             // The key goes to the widget that has the focus, as it would from a user, and not to
             // a chosen button.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             warten();
         }},
        {"Löschen mit Nein, dann OK", [&] {
             // Answering No must keep both panel and lock; the OK that follows then releases the
             // row.
             dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wirklich löschen?"));
             klick(löschen);
             EXPECT_EQ(sperre(tabelle, id), QStringLiteral("PLATZ1"));
             klick(ok);
         }},
    };
    // Each pass opens the same row again, which also shows that the way before it really gave the
    // lock back.
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        öffne(istRegel);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(sperre(tabelle, id), QStringLiteral("PLATZ1"));
        fall.weg();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(sperre(tabelle, id), QStringLiteral("0"));
    }
    // The window closed with the panel open.
    öffne(istRegel);
    EXPECT_EQ(sperre(tabelle, id), QStringLiteral("PLATZ1"));
    // Unloading the window skips the panel's own buttons, so the lock has to be released on this
    // path too.
    w->entladen();
    warten();
    EXPECT_EQ(sperre(tabelle, id), QStringLiteral("0"));
    // Deleted: marked, and free.
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    öffne(istRegel);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    // Read from w again, because öffnenAm has set it anew and löschen was taken before the window
    // was unloaded.
    klick(istRegel ? w->Command8 : w->Command4);
    // Deleting keeps the row and sets gelöscht to -1; the closing 0 is the released lock.
    EXPECT_TRUE(zeileDb(tabelle, id).endsWith(QStringLiteral("|-1|0"))) << zeileDb(tabelle, id).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Panels, TerminSperre, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Regel" : "Einmalig"); });

// --- each write with another workstation right before it ---------------------------------------

struct Terminfall {
    const char* name;
    bool istRegel;
    // True presses the delete button and confirms with Yes; false presses OK.
    bool löschen;
    // The other workstation's step on the appointment's row.
    std::function<void(const QString& tabelle, long id)> schritt;
    // In the format of zeileDb. It holds what the other workstation left, so the typed "Umgeplant"
    // must not appear in it.
    const char* danach;  // the row afterwards
};
void PrintTo(const Terminfall& f, std::ostream* os) { *os << f.name; }

class TerminSchreiben : public TerminZwischen, public ::testing::WithParamInterface<Terminfall> {};

// The panel has taken the lock when the other workstation changes the row just before the write.
// TerminID stays the same even when a new appointment takes over the row, so the id alone does not
// show that the held appointment is gone. The write must then leave the row alone and report the
// loss.
TEST_P(TerminSchreiben, SchreibtNurDenGehaltenenTermin)
{
    const Terminfall& fall = GetParam();
    const QString tabelle = fall.istRegel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    const long id = fall.istRegel ? regel() : einmalig();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    öffne(fall.istRegel);
    QLineEdit* text = fall.istRegel ? w->Text7 : w->Text6;
    neuTippen(text, QStringLiteral("Umgeplant"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Declared after platz2, which it is given, and so destroyed before it.
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(tabelle, id); });
    if (fall.löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    // When deleting, this message follows the question answered above. The OK path has the same
    // text with a second line added.
    dialoge->meldungBeantworten(Knopf::ok, fall.löschen ? kNichtGefunden : kNichtGefunden + QStringLiteral("\n 3021"));
    if (fall.löschen) klick(fall.istRegel ? w->Command8 : w->Command4);
    else klick(fall.istRegel ? w->Command9 : w->Command3);
    // Without this check the test could pass although the other workstation's step had not run.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(zeileDb(tabelle, id), QString::fromUtf8(fall.danach));
}

// Another workstation deletes the appointment (it does not wait for the
// lock) and adds a new one with the same text and staff member, which takes
// over the row.
void gelöschtUndÜbernommen(const QString& tabelle, long id)
{
    // Two statements, as the other workstation would make them: the first marks the row deleted
    // and clears the lock, the second revives it with new times. Text is not written, so the row
    // still reads "Kundenbesuch" or "Wochenplanung", now on 20 June from 14:00 to 15:00.
    ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET gelöscht = -1, gesperrt = '0' WHERE TerminID = ?"), {Wert(id)});
    ausführen(QStringLiteral("UPDATE ") + tabelle +
                  QStringLiteral(" SET gelöscht = 0, vonDatum = ?, bisDatum = ?, AdressenID = 0, gesperrt = '0' WHERE TerminID = ?"),
              {tag(2025, 6, 20, 14), tag(2025, 6, 20, 15), Wert(id)});
}
// Leaves times and text as they were; the expected row differs from the inserted one in the -1
// alone.
void gelöscht(const QString& tabelle, long id)
{
    ausführen(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET gelöscht = -1, gesperrt = '0' WHERE TerminID = ?"), {Wert(id)});
}

INSTANTIATE_TEST_SUITE_P(
    Spoiler, TerminSchreiben,
    ::testing::Values(
        Terminfall{"Einmalig OK, gelöscht", false, false, gelöscht, "0|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch|-1|0"},
        Terminfall{"Einmalig OK, vom gleichen Termin übernommen", false, false, gelöschtUndÜbernommen,
                   "0|20.06.2025 14:00|20.06.2025 15:00|Kundenbesuch|0|0"},
        Terminfall{"Einmalig Löschen, vom gleichen Termin übernommen", false, true, gelöschtUndÜbernommen,
                   "0|20.06.2025 14:00|20.06.2025 15:00|Kundenbesuch|0|0"},
        Terminfall{"Regel OK, vom gleichen Termin übernommen", true, false, gelöschtUndÜbernommen,
                   "0|20.06.2025 14:00|20.06.2025 15:00|Wochenplanung|0|0"},
        Terminfall{"Regel Löschen, gelöscht", true, true, gelöscht, "0|02.06.2025 08:00|02.06.2025 09:00|Wochenplanung|-1|0"}),
    testumgebung::NachName{});

// A new appointment whose deleted row is taken meanwhile appends its own.
TEST_F(TerminZwischen, NeuerTerminNimmtNichtDieZeileDesAnderen)
{
    // The -1 passed here outlasts the default of 0 in termin, so the row starts out deleted and
    // could be reused for the new appointment.
    const long alt = termin(QStringLiteral("Termine"), QStringLiteral("Alt"), tag(2020, 1, 1, 8), tag(2020, 1, 1, 9), 0,
                            {{QStringLiteral("gelöscht"), -1}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    w->HinzufügenTermin->trigger();
    warten();
    // A comma is accepted in a time as well: "8,00" is stored as 08:00.
    tippen(w->Text3, QStringLiteral("8,00"));
    tippen(w->Text5, QStringLiteral("1"));
    tippen(w->Text6, QStringLiteral("Hier"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Takes the row by text and mark alone and leaves the 2020 dates, so a write by the window
        // would show up in the dates too.
        ausführen(QStringLiteral("UPDATE Termine SET [Text] = 'Dort', gelöscht = 0 WHERE TerminID = ?"), {Wert(alt)});
    });
    klick(w->Command3);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), alt), QStringLiteral("0|01.01.2020 08:00|01.01.2020 09:00|Dort|0|0"));
    // Every row but the old one: the new appointment must stand in a row of its own, with its own
    // time and text.
    EXPECT_EQ(wert(QStringLiteral("SELECT Format(vonDatum, 'dd.mm.yyyy hh:nn') & '|' & [Text] FROM Termine WHERE TerminID <> ?"), {Wert(alt)})
                  .alsText(),
              QStringLiteral("05.06.2025 08:00|Hier"));
}

// --- the ways back before the write -------------------------------------------------------------

struct Rückweg {
    const char* name;
    bool überMenü;  // the main menu strip; else another window of the program
    // 2 leads to Frame4 and its buttons, 0 and 1 share Frame2.
    int panel;      // 0 new appointment, 1 change, 2 change of a recurring one
    // The default lets the cases that press OK leave this value out. It is set for panels 1 and 2,
    // where a stored row is open.
    bool löschen = false;  // "Löschen" and Yes instead of OK
};
void PrintTo(const Rückweg& f, std::ostream* os) { *os << f.name; }

class TerminNachUmweg : public TerminZwischen, public ::testing::WithParamInterface<Rückweg> {};

// Fills in a panel, shows and activates another window, comes back and presses the button. Both
// panel and typed text must survive the detour, and the result must reach the right row.
TEST_P(TerminNachUmweg, DasOffenePanelSpeichert)
{
    const Rückweg& fall = GetParam();
    // Both rows exist in every case, so a write to the wrong table or row is possible and would be
    // noticed.
    const long einmal = einmalig();
    const long wöchentlich = regel();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    QGroupBox* panel = fall.panel == 2 ? w->Frame4 : w->Frame2;
    // In the deleting cases this holds the delete button, despite its name.
    QPushButton* ok = fall.löschen ? (fall.panel == 2 ? w->Command8 : w->Command4) : (fall.panel == 2 ? w->Command9 : w->Command3);
    if (fall.panel == 0) {
        w->HinzufügenTermin->trigger();
        warten();
        tippen(w->Text3, QStringLiteral("14:00"));
        // Two hours from 14:00 give the 16:00 expected in the stored row.
        tippen(w->Text5, QStringLiteral("2"));
    } else {
        öffne(fall.panel == 2);
    }
    ASSERT_TRUE(panel->isVisible());
    neuTippen(fall.panel == 2 ? w->Text7 : w->Text6, QStringLiteral("Bühnenbegehung"));

    ctl::Fenster* anderes = ctl::fenster(fall.überMenü ? QStringLiteral("Schaltzentrale") : QStringLiteral("Personalübersicht"));
    ASSERT_NE(anderes, nullptr);
    ctl::zeigen(anderes);
    // Activates the other window and then the calendar again, so the calendar loses and regains
    // activation while the panel is open.
    QApplication::setActiveWindow(anderes);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    // The panel is still in front: a click on its OK reaches OK.
    ASSERT_TRUE(panel->isVisible());
    const QPoint mitte = ok->mapTo(w, QPoint(ok->width() / 2, ok->height() / 2));
    // childAt returns the topmost visible child at that point. If a list or tab had moved in front
    // of the panel, it would be returned here instead of the button.
    QWidget* ziel = w->childAt(mitte);
    ASSERT_EQ(ziel, ok);
    if (fall.löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    QTest::mouseClick(ziel, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(panel->isVisible());
    if (fall.löschen) {
        const QString tabelle = fall.panel == 2 ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
        // Checks mark and lock alone; what becomes of the typed text when deleting is left open.
        EXPECT_TRUE(zeileDb(tabelle, fall.panel == 2 ? wöchentlich : einmal).endsWith(QStringLiteral("|-1|0")));
    } else if (fall.panel == 0) {
        // The row is searched by the typed text, so this also proves that the text was stored;
        // without a match there would be no times to compare.
        EXPECT_EQ(wert(QStringLiteral("SELECT Format(vonDatum, 'dd.mm.yyyy hh:nn') & '-' & Format(bisDatum, 'hh:nn') FROM Termine WHERE "
                                      "[Text] = 'Bühnenbegehung'"))
                      .alsText(),
                  QStringLiteral("05.06.2025 14:00-16:00"));
    } else if (fall.panel == 1) {
        EXPECT_EQ(zeileDb(QStringLiteral("Termine"), einmal), QStringLiteral("0|05.06.2025 10:00|05.06.2025 11:00|Bühnenbegehung|0|0"));
    } else {
        EXPECT_EQ(zeileDb(QStringLiteral("RegelTermine"), wöchentlich),
                  QStringLiteral("0|02.06.2025 08:00|02.06.2025 09:00|Bühnenbegehung|0|0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Wege, TerminNachUmweg,
                         ::testing::Values(Rückweg{"Menü neu", true, 0}, Rückweg{"Menü ändern", true, 1},
                                           Rückweg{"Menü regelmäßig", true, 2}, Rückweg{"Fenster neu", false, 0},
                                           Rückweg{"Fenster ändern", false, 1}, Rückweg{"Fenster regelmäßig", false, 2},
                                           Rückweg{"Menü löschen", true, 1, true}, Rückweg{"Fenster regelmäßig löschen", false, 2, true}),
                         testumgebung::NachName{});

// --- clicks beside an open panel ---------------------------------------------------------------


// Whether a click on the button's middle reaches it.
bool erreichbar(QWidget* fenster, QWidget* knopf)
{
    // False for a hidden button and for one covered by another widget, so it tells more than
    // isVisible alone.
    return knopf->isVisible() && fenster->childAt(knopf->mapTo(fenster, knopf->rect().center())) == knopf;
}

struct Danebenfall {
    const char* name;
    bool regel;  // "Wochenplanung" open; else "Kundenbesuch"
    // The target of the second click: a row of the one-off list, a row of the recurring list, or
    // the tabs.
    enum Klick { einmalig, wöchentlich, reiter } klick;
};
void PrintTo(const Danebenfall& f, std::ostream* os) { *os << f.name; }

class NebenDemPanel : public TerminZwischen, public ::testing::WithParamInterface<Danebenfall> {};

// An appointment open in its panel from the list, its text retyped: a click on another
// appointment in the lists beside the panel, or on the other tabs, opens nothing; the panel
// stays in front and holds its appointment and lock, and its OK stores what was typed.
TEST_P(NebenDemPanel, BleibtDasPanelBeiSeinemTermin)
{
    const Danebenfall& fall = GetParam();
    const long einmal = einmalig();
    // Second one-off appointment, a day after the first, so that there is another row to click
    // while "Kundenbesuch" is open.
    const long zahnarzt = termin(QStringLiteral("Termine"), QStringLiteral("Zahnarzt"), tag(2025, 6, 6, 9), tag(2025, 6, 6, 10), 0,
                                 {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    const long wöchentlich = regel();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    // Brings tab 1 to the front before the lists are clicked; sichtbarKlicken reports failure when
    // the row is hidden.
    QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(1).center());
    warten();
    ASSERT_TRUE(testumgebung::sichtbarKlicken(w, fall.regel ? w->Grid6 : w->Grid4, 2)) << "the row is hidden";
    QGroupBox* panel = fall.regel ? w->Frame4 : w->Frame2;
    QPushButton* ok = fall.regel ? w->Command9 : w->Command3;
    ASSERT_TRUE(panel->isVisible());
    neuTippen(fall.regel ? w->Text7 : w->Text6, QStringLiteral("Umgeplant"));
    switch (fall.klick) {
    // With "Kundenbesuch" open from row 2, the other appointment is in row 3. With the recurring
    // one open, row 2 already is another appointment.
    case Danebenfall::einmalig: ASSERT_TRUE(testumgebung::sichtbarKlicken(w, w->Grid4, fall.regel ? 2 : 3)) << "the row is hidden"; break;
    case Danebenfall::wöchentlich: ASSERT_TRUE(testumgebung::sichtbarKlicken(w, w->Grid6, 2)) << "the row is hidden"; break;
    case Danebenfall::reiter:
        // Visits two other tabs and ends on tab 1, where the panel was opened.
        for (int r : {0, 3, 1}) {
            QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(r).center());
            warten();
        }
        break;
    }
    // The panel of the other kind must not have opened through the second click.
    EXPECT_FALSE((fall.regel ? w->Frame2 : w->Frame4)->isVisible());
    EXPECT_TRUE(erreichbar(w, ok));
    // Just one of the three rows may be locked, the one opened first; a lock on another row would
    // mean that the second click had opened it.
    EXPECT_EQ(sperre(QStringLiteral("Termine"), einmal), fall.regel ? QStringLiteral("0") : QStringLiteral("PLATZ1"));
    EXPECT_EQ(sperre(QStringLiteral("Termine"), zahnarzt), QStringLiteral("0"));
    EXPECT_EQ(sperre(QStringLiteral("RegelTermine"), wöchentlich), fall.regel ? QStringLiteral("PLATZ1") : QStringLiteral("0"));
    klick(ok);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_FALSE(w->Frame4->isVisible());
    // Only the row opened first may carry "Umgeplant"; the other two must read as they were
    // inserted.
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), einmal),
              fall.regel ? QStringLiteral("0|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch|0|0")
                         : QStringLiteral("0|05.06.2025 10:00|05.06.2025 11:00|Umgeplant|0|0"));
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), zahnarzt), QStringLiteral("0|06.06.2025 09:00|06.06.2025 10:00|Zahnarzt|0|0"));
    EXPECT_EQ(zeileDb(QStringLiteral("RegelTermine"), wöchentlich),
              fall.regel ? QStringLiteral("0|02.06.2025 08:00|02.06.2025 09:00|Umgeplant|0|0")
                         : QStringLiteral("0|02.06.2025 08:00|02.06.2025 09:00|Wochenplanung|0|0"));
}

// A recurring panel with a click on the recurring list is not among the cases: there is one such
// row, and it is the one already open.
INSTANTIATE_TEST_SUITE_P(Wege, NebenDemPanel,
                         ::testing::Values(Danebenfall{"einmalig, ein anderer einmaliger", false, Danebenfall::einmalig},
                                           Danebenfall{"einmalig, ein regelmaessiger", false, Danebenfall::wöchentlich},
                                           Danebenfall{"einmalig, die Reiter", false, Danebenfall::reiter},
                                           Danebenfall{"regelmaessig, ein einmaliger", true, Danebenfall::einmalig},
                                           Danebenfall{"regelmaessig, die Reiter", true, Danebenfall::reiter}),
                         testumgebung::NachName{});

} // namespace
