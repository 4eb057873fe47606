// The return note and the later-delivery agreement: one print job per copy,
// the issue rows marked only when every copy reached the printer, a note as
// PDF; and "&Anpassen", which leaves for the calculation's corrections.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/druck.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <optional>

namespace eingangstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Druckerwahl;
using pp::Vorgangsart;

// A printer whose document end fails: nothing reaches the paper.
class DefekterDrucker : public pp::AufzeichnungsZiel {
protected:
    bool dokumentEnde() override
    {
        (void)AufzeichnungsZiel::dokumentEnde();
        return false;
    }
};

class Druck : public MitWareneingang {
protected:
    long long zehn = 0, ohne = 0;
    void SetUp() override
    {
        MitWareneingang::SetUp();
        zehn = ausgeben(kabel, 1, 10);
        ohne = ausgeben(scheinwerfer, 1, 1, teil[0]);
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET Anzahlzurück = 6, [zurück] = 1 WHERE rowid = ?"), {Wert(zehn)});
    }
    QString bestätigt(long long rowid)
    {
        return QStringLiteral("%1 %2")
            .arg(zahl(QStringLiteral("SELECT Rückgabebestätigt FROM Kommissionen WHERE rowid = ?"), {Wert(rowid)}))
            .arg(wert(QStringLiteral("SELECT [zurück] FROM Kommissionen WHERE rowid = ?"), {Wert(rowid)}).alsDouble() > 1 ? "neu" : "alt");
    }
};

TEST_F(Druck, ZweiKopienAlsZweiAuftraegeDannWerdenDieZeilenMarkiert)
{
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    klicken(w->Command13);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 2);
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("6 neu"));
    EXPECT_EQ(bestätigt(ohne), QStringLiteral("0 alt"));

    // The later-delivery agreement marks nothing; a cancel prints nothing.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET Rückgabebestätigt = 0, [zurück] = 1"));
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(w->Command14);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    dialoge->druckerBeantworten(std::nullopt);
    klicken(w->Command13);
    EXPECT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 3);
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("0 alt"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The order window moved on to another order while goods in stayed open: the
// note is of the window's order, which the order window shows again.
TEST_F(Druck, DerScheinIstVomAuftragDesFensters)
{
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    const long m = auftrag({{QStringLiteral("Datum"), tag(2022, 7, 1, 8)}, {QStringLiteral("bisDatum"), tag(2022, 7, 2, 18)}});
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->auftragÖffnen(m);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(w->Command13);
    ASSERT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    EXPECT_NE(papier.text(QStringLiteral("Auftragnr %1").arg(n)), nullptr);
    EXPECT_NE(papier.text(QStringLiteral(" 6")), nullptr);
    EXPECT_EQ(f->AuftragNr->text().trimmed(), QString::number(n));
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("6 neu"));
}

// The return note of the built-in layout: what came back with its total,
// what is still out, and the return's own declaration above the place and date.
TEST_F(Druck, RueckgabescheinListetZurueckgekommenesSummeFehlendesUndEigenenText)
{
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    dialoge->druckerBeantworten(Druckerwahl{});
    klicken(w->Command13);
    ASSERT_EQ(papier.vorgänge(Vorgangsart::Dokumentende).size(), 1);
    QMap<double, QStringList> tabelle;
    QStringList unten;
    for (const pp::Vorgang& v : papier.vorgänge(Vorgangsart::Text)) {
        if (v.y1 > 116 && v.y1 < 200) tabelle[v.y1] << v.text;
        if (v.y1 >= 250 && v.y1 < 278) unten << v.text;  // the signature block, above the page number
    }
    QStringList zeilen;
    for (const QStringList& t : tabelle) zeilen << t.join(QLatin1Char('|'));
    // 6 of the 10 cables came back; 4 of them and the spotlight are still out.
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral(" 6|Kabel"), QStringLiteral(" 6|Total"),
                                   QStringLiteral(" |Noch nicht zurückgegeben:"), QStringLiteral(" 4|Kabel"),
                                   QStringLiteral(" 1|Scheinwerfer")}));
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    ASSERT_FALSE(unten.isEmpty());
    // No company town: the date stands alone, without the placeholder "Ort".
    EXPECT_EQ(unten.last(), datum);
    unten.removeLast();
    EXPECT_EQ(unten.join(QLatin1Char(' ')).simplified(),
              QStringLiteral("Der Empfänger erklärt durch seine Unterschrift, dass die aufgelisteten Gegenstände in "
                             "einwandfreiem Zustand zurückgegeben wurden."));
}

TEST_F(Druck, EinMisslungenesDokumentendeMarkiertNichts)
{
    DefekterDrucker papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Fehler beim Drucken!"));
    klicken(w->Command13);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("0 alt"));
}

// A return note whose layout cannot be read: the engine's failure is told
// once for all copies, no page goes to the printer and nothing is marked.
TEST_F(Druck, EinEntwurfDerNichtGelesenWerdenKannWirdEinmalGezeigt)
{
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    db().ausführen(QStringLiteral("ALTER TABLE Druckelemente DROP COLUMN Seite1"));
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    const std::size_t vorher = dialoge->angezeigt().size();
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Seite1)\n 3061");
    dialoge->meldungBeantworten(Knopf::ok, text);
    klicken(w->Command13);
    EXPECT_TRUE(dialoge.prüfen());
    // The printer dialog and the one message.
    ASSERT_EQ(dialoge->angezeigt().size(), vorher + 2);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("0 alt"));
}

TEST_F(Druck, EinRueckgabescheinAlsPdf)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    Druckerwahl wahl;
    wahl.pdfDatei = pfad(QStringLiteral("Rückgabe.pdf"));
    dialoge->druckerBeantworten(wahl);
    w->DruckenRückgabescheinDrucken->trigger();
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    EXPECT_EQ(testumgebung::pdfSeiten(wahl.pdfDatei), 1);
    EXPECT_EQ(bestätigt(zehn), QStringLiteral("6 neu"));
}

TEST_F(Druck, AnpassenZeigtDieKorrekturbuchungen)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    w->DispoAnpassen->trigger();
    warten();
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(k->findChild<QGroupBox*>(QStringLiteral("Korrekturbuchungen"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k->findChild<QPushButton*>(QStringLiteral("Command23")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Wareneingang")));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
} // namespace eingangstest
