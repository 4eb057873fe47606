// The day view: the orders active on a day with their colours, stepping over
// a year end, a day from the date prompt, and opening an order from it.
#include "listen.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "shell/datumseingabe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace auftragstest {

namespace {

// Orders start at grid row 2 in these helpers, so a day without orders has zeilen() == 2.
class Tagesansicht : public MitListen {
protected:
    // Orders, customer and venue of each row, sorted: the view asks for no order.
    QStringList liste()
    {
        QStringList zeilen;
        for (int z = 2; z < f->Grid1->zeilen(); ++z) zeilen << zeile(f->Grid1, z).join(QLatin1Char('|'));
        zeilen.sort();
        return zeilen;
    }
    // Builds the text liste() makes of one grid row. The blank before the number belongs to the
    // cell, so order 12 reads "Kunz|venue| 12".
    QString eintrag(const QString& kunde, const QString& saal, long nr)
    {
        return kunde + QLatin1Char('|') + saal + QStringLiteral("| ") + QString::number(nr);
    }
    shell::Datumseingabe* datumseingabe()
    {
        // istGeladen is asked first so that an unloaded prompt gives nullptr, which the test uses
        // to see that OK has closed it. The cast is unchecked and relies on the window of that
        // name being a shell::Datumseingabe.
        return static_cast<shell::Datumseingabe*>(ctl::istGeladen(QStringLiteral("Datumseingabe"))
                                                      ? ctl::fenster(QStringLiteral("Datumseingabe"))
                                                      : nullptr);
    }
};

} // namespace

// The orders probe the edges of a day: silvester runs past midnight and belongs to both days,
// nurAlt ends on 31 December and still counts there, and nurNeu starts at 23:59 and still counts
// for 1 January.
TEST_F(Tagesansicht, ÜberDenJahreswechselUndVonDerDatumseingabe)
{
    const long kunde = adresse(QStringLiteral("Kunz"));
    const long silvester = auftrag({{QStringLiteral("AdressenID"), Wert(kunde)}, {QStringLiteral("Datum"), tag(2031, 12, 31, 18)},
                                    {QStringLiteral("bisDatum"), tag(2032, 1, 1, 2)}});
    const long nurAlt = auftrag({{QStringLiteral("Datum"), tag(2031, 12, 30, 8)}, {QStringLiteral("bisDatum"), tag(2031, 12, 31)}});
    const long nurNeu = auftrag({{QStringLiteral("SaalNr"), Wert(999)}, {QStringLiteral("Datum"), tag(2032, 1, 1, 23, 59)},
                                 {QStringLiteral("bisDatum"), tag(2032, 1, 3)}});
    // Dated 31 December, yet the list expected for that day lacks it: AdressenID 999 keeps an
    // order out, whereas SaalNr 999 on nurNeu shows as "Unbekannt".
    auftrag({{QStringLiteral("AdressenID"), Wert(999)}, {QStringLiteral("Datum"), tag(2031, 12, 31)}, {QStringLiteral("bisDatum"), tag(2031, 12, 31)}});
    öffnen();
    const QString keinOrt = QStringLiteral(" Kein Veranstaltungsort gewählt !");
    const QString keinKunde = QStringLiteral(" Kein Adressat");

    klicken(f->Command28);
    ASSERT_TRUE(f->Frame11->isVisible());
    klicken(f->Command29[2]);
    shell::Datumseingabe* d = datumseingabe();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    d->Datum->setzeDatum(QDate(2031, 12, 31));
    klicken(d->Command1);
    warten();
    EXPECT_EQ(datumseingabe(), nullptr);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("31.12.31"));
    EXPECT_EQ(f->angezeigterTag(), QDate(2031, 12, 31));
    // The expected rows must be written in sorted order, because liste() sorts. " Kein Adressat"
    // begins with a blank and so comes before "Kunz".
    EXPECT_EQ(liste(), QStringList({eintrag(keinKunde, keinOrt, nurAlt), eintrag(QStringLiteral("Kunz"), keinOrt, silvester)}));

    // Command29[1] steps one day forward, Command29[0] one day back, and Command29[2] opens the
    // date prompt.
    klicken(f->Command29[1]);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("01.01.32"));
    EXPECT_EQ(liste(), QStringList({eintrag(keinKunde, QStringLiteral("Unbekannt"), nurNeu), eintrag(QStringLiteral("Kunz"), keinOrt, silvester)}));
    klicken(f->Command29[1]);
    EXPECT_EQ(liste(), QStringList({eintrag(keinKunde, QStringLiteral("Unbekannt"), nurNeu)}));
    // Four steps back from 2 January pass 1 January, 31 and 30 December and end on 29 December,
    // the day before nurAlt begins, so the grid is empty.
    for (int i = 0; i < 4; ++i) klicken(f->Command29[0]);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("29.12.31"));
    EXPECT_EQ(f->Grid1->zeilen(), 2);

    // Cancelling the prompt leaves the day and its list.
    klicken(f->Command29[2]);
    d = datumseingabe();
    ASSERT_NE(d, nullptr);
    // A day with two orders is entered before cancelling, so a date taken over by mistake would
    // change both the label and the row count.
    d->Datum->setzeDatum(QDate(2031, 12, 31));
    klicken(d->Command2);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("29.12.31"));
    EXPECT_EQ(f->Grid1->zeilen(), 2);
}

// One case: the fields set on the order, then the text and background colour expected in its
// number cell.
struct Tagesfarbe {
    QMap<QString, Wert> flags;
    long text;
    long grund;
};

// The first four cases each set a second flag whose own rule comes later, so they prove
// precedence: a cancelled and invoiced order gets the colours of abgesagt. A paid order of type 0
// stays as grey as one with no flag.
TEST_F(Tagesansicht, DieErsteZutreffendeRegelFärbtDieNummer)
{
    const auto an = Wert(true);
    const long grau = rgb(192, 192, 192);
    const QList<Tagesfarbe> fälle{
        {{{QStringLiteral("abgesagt"), an}, {QStringLiteral("berechnet"), an}}, rgb(255, 255, 255), rgb(0, 0, 128)},
        {{{QStringLiteral("berechnet"), an}, {QStringLiteral("Auftrag"), an}}, 0, rgb(128, 255, 15)},
        {{{QStringLiteral("Auftrag"), an}, {QStringLiteral("Angebot"), an}}, 0, rgb(255, 0, 0)},
        {{{QStringLiteral("Reservierung"), an}, {QStringLiteral("Angebot"), an}}, 0, rgb(255, 0, 255)},
        {{{QStringLiteral("Angebot"), an}}, 0, rgb(255, 255, 0)},
        {{{QStringLiteral("bezahlt"), an}, {QStringLiteral("Auftragstyp"), Wert(0)}}, 0, grau},
        {{}, 0, grau},
    };
    // Maps the number cell's text, leading blank included, to its case, since the grid's row order
    // is not assumed. An unknown number yields -1 and stops the test.
    QMap<QString, int> fallVon;
    for (int i = 0; i < fälle.size(); ++i) {
        QMap<QString, Wert> w = fälle[i].flags;
        w.insert(QStringLiteral("Datum"), tag(2030, 5, 10, 18));
        w.insert(QStringLiteral("bisDatum"), tag(2030, 5, 12, 2));
        fallVon.insert(QStringLiteral(" ") + QString::number(auftrag(w)), i);
    }
    öffnen();
    f->Tagesanzeige(QDate(2030, 5, 11));
    ASSERT_EQ(f->Grid1->zeilen(), 2 + fälle.size());
    for (int z = 2; z < f->Grid1->zeilen(); ++z) {
        const int i = fallVon.value(f->Grid1->text(z, 2), -1);
        ASSERT_GE(i, 0);
        SCOPED_TRACE(i);
        EXPECT_EQ(f->Grid1->vordergrund(z, 2), fälle[i].text);
        EXPECT_EQ(f->Grid1->hintergrund(z, 2), fälle[i].grund);
        // The colour belongs to the number cell; its neighbour in column 1 keeps background 0.
        EXPECT_EQ(f->Grid1->hintergrund(z, 1), 0);
    }
    for (const QDate& außerhalb : {QDate(2030, 5, 9), QDate(2030, 5, 13)}) {
        f->Tagesanzeige(außerhalb);
        EXPECT_EQ(f->Grid1->zeilen(), 2);
    }
    // The orders end at 02:00 on 12 May, and that day still lists them all.
    f->Tagesanzeige(QDate(2030, 5, 12));
    EXPECT_EQ(f->Grid1->zeilen(), 2 + fälle.size());
}

TEST_F(Tagesansicht, KlickAufEineNummerSpeichertUndÖffnet)
{
    const long erster = auftrag({{QStringLiteral("Datum"), tag(2030, 1, 1)}, {QStringLiteral("bisDatum"), tag(2030, 1, 2)}});
    const long anderer = auftrag({{QStringLiteral("Datum"), tag(2030, 3, 1)}, {QStringLiteral("bisDatum"), tag(2030, 3, 1)},
                                  {QStringLiteral("Titel"), QStringLiteral("Anderer")}});
    öffnen();
    klicken(f->Command28);
    // 1 March lists just the second order, so it stands in row 2. The form itself still shows the
    // first one, whose title is edited next and left unsaved.
    f->Tagesanzeige(QDate(2030, 3, 1));
    f->VTitel->selectAll();
    tippen(f->VTitel, QStringLiteral("Gespeichert"));
    // A click on row 0, above the orders, must leave the open order as it is.
    zelleKlicken(f->Grid1, 0, 2);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(erster));
    zelleKlicken(f->Grid1, 2, 2);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(anderer));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Anderer"));
    // Read from the database: opening the other order has first stored the edited title of the one
    // being left.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), erster), QStringLiteral("Gespeichert"));
}

} // namespace auftragstest
