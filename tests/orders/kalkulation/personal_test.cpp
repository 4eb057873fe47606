// Staff positions against the staff member's other bookings and vacations.
#include "buchung.h"

#include <QComboBox>
#include <QLabel>

namespace kalkulationstest {

namespace {

// Books the staff member Meier through the entry frame and checks whether the position is stored
// or refused with a message. The fixture first gives Meier a position on a second order, which the
// bookings on order n then run into. The table of cases changes that position, its order and the
// vacations step by step, so the cases build on each other and their sequence matters. The
// remaining tests open the stored position itself for a change.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

class Personal : public MitBuchung {
protected:
    long anderer = 0;  // another order with Meier from 01.06. 10:00 to 18:00
    // DetaillID of Meier's position on `anderer`; one case marks it deleted, and the later tests
    // open it for a change.
    long einsatz = 0;

    void SetUp() override
    {
        MitBuchung::SetUp();
        // The order lasts from 08:00 to 23:00, longer than the position in it. A booking at 18:01
        // therefore succeeds only if the times of the position are compared, not those of the
        // order.
        anderer = auftrag({{s("Datum"), tag(2022, 6, 1, 8)}, {s("bisDatum"), tag(2022, 6, 1, 23)}});
        einsatz = static_cast<long>(einfügen(s("Auftragsdetaills"), {{s("AuftragID"), Wert(anderer)}, {s("HerkunftID"), 5},
                                                                    {s("ArtikelID"), Wert(meier)}, {s("Anzahl"), 1},
                                                                    {s("Datum"), tag(2022, 6, 1, 10)},
                                                                    {s("bisDatum"), tag(2022, 6, 1, 18)},
                                                                    {s("gelöscht"), false}, {s("zuID"), 0}}));
    }
    // Meier on order n from 01.06. at `von` to `bis` (dd.mm. hh:mm of June 2022).
    void buchen(const QString& vonTag, const QString& von, const QString& bisTag, const QString& bis)
    {
        kürzel(Qt::Key_P);
        // A failed ASSERT leaves only this helper, so callers wrap buchen() in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The times are set after the choice and replace
        // whatever the frame holds by then.
        ASSERT_NO_FATAL_FAILURE(wählen(k->Combo2, s("Meier")));
        k->Text1->setText(vonTag);
        k->Text3->setText(von);
        k->Text2->setText(bisTag);
        k->Text4->setText(bis);
        ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    }
};

TEST_F(Personal, ÜberschneidungenUndUrlaubeWerdenAbgelehnt)
{
    // The period named is that of the position, 10:00 to 18:00, not that of the order around it.
    const QString doppelt = s("Terminüberschneidung ! \rMeier ist bereits eingeplant:\rsiehe AuftragNr  ") +
                            QString::number(anderer) + s("\rvon 01.06.22 10:00 bis 01.06.22 18:00");
    const QString urlaub = s("Terminüberschneidung !\rMeier hat Urlaub !");
    // `vorher` changes the tables before the booking and is not undone afterwards, so a case
    // starts from what the ones above it left behind.
    struct Fall {
        const char* was;
        std::function<void()> vorher;
        const char* von;
        const char* bis;
        QString meldung;  // empty: booked
    };
    // Both ends belong to the occupied time: starting at 18:00 or ending at 10:00 collides, and
    // 18:01 is the first free minute.
    const std::vector<Fall> fälle{
        {"touching the end", [] {}, "18:00", "22:00", doppelt},
        {"touching the start", [] {}, "08:00", "10:00", doppelt},
        {"inside", [] {}, "11:00", "12:00", doppelt},
        {"after", [] {}, "18:01", "22:00", QString()},
        {"cancelled order",
         [&] { db().ausführen(s("UPDATE Verleihaufträge SET abgesagt = True WHERE AuftragNr = ?"), {Wert(anderer)}); }, "12:00",
         "13:00", QString()},
        {"deleted position",
         [&] {
             // Takes back the cancellation of the case before, so that only the deleted position
             // can explain why the booking passes.
             db().ausführen(s("UPDATE Verleihaufträge SET abgesagt = False WHERE AuftragNr = ?"), {Wert(anderer)});
             db().ausführen(s("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {Wert(einsatz)});
         },
         "12:00", "13:00", QString()},
        {"a vacation to a date lasts to its end",
         [&] {
             // Removes the staff positions, leaving the vacation as the only possible reason for a
             // refusal. It ends on 01.06. without a time, yet 20:00 that evening is still refused:
             // the last day counts in full.
             db().ausführen(s("DELETE FROM Auftragsdetaills WHERE HerkunftID = 5"));
             einfügen(s("Urlaub"), {{s("AdressenID"), Wert(meier)}, {s("vonDatum"), tag(2022, 5, 28)},
                                    {s("bisDatum"), tag(2022, 6, 1)}, {s("gelöscht"), 0}});
         },
         "20:00", "22:00", urlaub},
        {"a deleted vacation", [&] { db().ausführen(s("UPDATE Urlaub SET gelöscht = -1")); }, "20:00", "22:00", QString()},
    };
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        f.vorher();
        // Read after vorher(), because a case may itself delete positions and so change which one
        // is the newest.
        const long vorher = neueste();
        if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
        ASSERT_NO_FATAL_FAILURE(buchen(s("01.06.2022"), s(f.von), s("01.06.2022"), s(f.bis)));
        EXPECT_EQ(k->FehlerLabel->text(), f.meldung.isEmpty() ? s("0") : s("1"));
        if (f.meldung.isEmpty()) {
            EXPECT_GT(neueste(), vorher);
            // Booked: the next case starts from no booking of Meier on this order.
            db().ausführen(s("DELETE FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(neueste())});
        } else {
            // A refusal stores nothing and leaves the frame open. It is closed with Command3
            // before the next case presses the shortcut again.
            EXPECT_EQ(neueste(), vorher);
            EXPECT_TRUE(k->Frame1->isVisible());
            EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
            ASSERT_NO_FATAL_FAILURE(klick(k->Command3));
        }
    }
}

// The stored period is kept and only the text changes. If the search for overlaps included the
// position being changed, it would collide with itself and could not be saved.
TEST_F(Personal, DieGeänderteSelbstZähltNicht)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(anderer));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(einsatz, 8));
    ASSERT_TRUE(k->Frame1->isVisible());
    EXPECT_EQ(k->Frame1->title(), s("Ändern eines Eintrags (Personal)"));
    EXPECT_EQ(platform::controls::kurztextAus(k->Combo2->currentText()), s("Meier"));
    EXPECT_EQ(k->Combo1->currentIndex(), -1);
    EXPECT_FALSE(k->Text5->isVisible());
    EXPECT_FALSE(k->Label13->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k->Text2);
    k->Text8->setPlainText(s("Technik"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    EXPECT_EQ(k->FehlerLabel->text(), s("0"));
    EXPECT_EQ(gespeichert(einsatz).section(QLatin1Char('|'), 0, 3), s("5|") + QString::number(meier) + s("|Meier|1"));
}

// A stored staff position opened for a change lists the staff members, not
// the placeholder address " Kein Adressat".
TEST_F(Personal, DieÄnderungBietetDenPlatzhalterNichtAn)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(anderer));
    ASSERT_NO_FATAL_FAILURE(positionKlicken(einsatz, 8));
    ASSERT_EQ(k->Frame1->title(), s("Ändern eines Eintrags (Personal)"));
    QStringList mitarbeiter;
    for (int i = 0; i < k->Combo2->count(); ++i) mitarbeiter << platform::controls::textAus(k->Combo2->itemText(i));
    EXPECT_EQ(mitarbeiter, QStringList{s("Meier")});
    ASSERT_NO_FATAL_FAILURE(klick(k->Command3));
}

} // namespace kalkulationstest
