// A copied order costs what the original costs: its calculation shows the
// original's rows and sums line by line, each position keeps its tax code,
// an accessory belongs to the copy's main position, and each dispatch row
// keeps its own period, moved like the order.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace kalkulationstest {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class Duplikat : public MitKalkulation {
protected:
    long spot = 0, stativ = 0;

    void SetUp() override
    {
        MitKalkulation::SetUp();
        auto pos = [&](int herkunft, const char* text, int anzahl, double preis, int steuer, long zu) {
            return position({{s("HerkunftID"), herkunft}, {s("ArtikelID"), 9999}, {s("Artikel"), s(text)},
                             {s("Rechnungstext"), s(text)}, {s("Anzahl"), anzahl}, {s("Tage"), 1.0},
                             {s("Preis"), preis}, {s("Kosten"), 0.0}, {s("Rabatt%"), 0.0}, {s("Rabatt"), 0.0},
                             {s("Steuer"), steuer}, {s("zuID"), Wert(zu)}});
        };
        spot = pos(1, "Spot", 1, 100.0, 2, 0);
        stativ = pos(1, "Stativ", 1, 10.0, 2, spot);     // the spot's accessory
        pos(6, "Catering", 10, 7.0, 1, 0);              // reduced rate
        pos(30, "Projekt: Honorar", 1, 50.0, 0, 0);     // no VAT
        // The spot's material goes out the day before and comes back the day after.
        dispatch(spot, 9999, 1, 1);
        dispatch(stativ, 9999, 1, 1);
    }

    // The grid's rows without the periods and the position ids (the copy's are
    // thirty days later and its own): what each line costs.
    QStringList raster()
    {
        QStringList z;
        for (int i = 0; i < k->Grid1->zeilen(); ++i) {
            QStringList zellen = zeile(i).split(QLatin1Char('|'));
            for (int s : {13, 12, 9, 8, 7})
                if (s < zellen.size()) zellen.removeAt(s);
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }
    QStringList summen()
    {
        return {k->Label30->text(), k->Label31->text(), k->Label32->text()};
    }
};

TEST_F(Duplikat, KostetWasDasOriginalKostet)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // 19 %: 100,00 + 10,00 = 110,00, VAT 20,90; 7 %: 10 x 7,00 = 70,00, VAT 4,90;
    // no VAT: 50,00. Net 230,00, end amount 255,80 (all at 19 % it would be 273,70).
    EXPECT_EQ(k->Label32->text(), s("255,80"));
    const QStringList originalRaster = raster();
    const QStringList originalSummen = summen();
    k->close();
    warten();

    // Copied to 01.07.2022 08:00: thirty days later.
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->AuftragTerminverlegung->trigger();
    warten();
    ASSERT_TRUE(f->Frame5->isVisible());
    auftragstest::klicken(f->Check1);
    ASSERT_TRUE(f->Check1->isChecked());
    f->Text4->clear();
    tippen(f->Text4, s("1.7.2022."));
    f->Text5->clear();
    tippen(f->Text5, s("8:00"));
    taste(f->Text5, Qt::Key_Return);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    const long kopie = static_cast<long>(wert(s("SELECT Max(AuftragNr) FROM Verleihaufträge")).alsGanzzahl());
    ASSERT_NE(kopie, n);

    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen(kopie));
    EXPECT_EQ(k->Label32->text(), s("255,80"));
    EXPECT_EQ(summen(), originalSummen);
    EXPECT_EQ(raster(), originalRaster);

    // Tax codes as the original's; the stand belongs to the copy's spot.
    auto codes = [&](long auftragNr) {
        QStringList c;
        for (auto rs = db().öffneRecordset(s("SELECT Rechnungstext, Steuer FROM Auftragsdetaills WHERE AuftragID = ? "
                                             "AND gelöscht = False ORDER BY Rechnungstext"),
                                           {Wert(auftragNr)});
             !rs.eof(); rs.nächsterDatensatz())
            c << rs.feld(0).alsText() + s(" ") + rs.feld(1).alsText();
        return c;
    };
    EXPECT_EQ(codes(kopie), QStringList({s("Catering 1"), s("Projekt: Honorar 0"), s("Spot 2"), s("Stativ 2")}));
    const long kopieSpot = static_cast<long>(
        wert(s("SELECT DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND Rechnungstext = 'Spot'"), {Wert(kopie)}).alsGanzzahl());
    EXPECT_NE(kopieSpot, spot);
    EXPECT_EQ(wert(s("SELECT zuID FROM Auftragsdetaills WHERE AuftragID = ? AND Rechnungstext = 'Stativ'"), {Wert(kopie)}).alsGanzzahl(),
              kopieSpot);
    EXPECT_EQ(wert(s("SELECT zuID FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(stativ)}).alsGanzzahl(), spot);

    // Each dispatch row keeps the day before and the day after, thirty days later.
    QStringList ladezeilen;
    for (auto rs = db().öffneRecordset(s("SELECT Auftragsdetaills.Rechnungstext, Ladeliste.vonDatum, Ladeliste.bisDatum FROM Ladeliste "
                                         "INNER JOIN Auftragsdetaills ON Auftragsdetaills.DetaillID = Ladeliste.DetaillID "
                                         "WHERE Ladeliste.AuftragID = ? ORDER BY Auftragsdetaills.Rechnungstext"),
                                       {Wert(kopie)});
         !rs.eof(); rs.nächsterDatensatz())
        ladezeilen << rs.feld(0).alsText() + s(" ") + rs.feld(1).alsDatumZeit().toString(s("dd.MM.yyyy hh:mm")) + s(" ") +
                          rs.feld(2).alsDatumZeit().toString(s("dd.MM.yyyy hh:mm"));
    EXPECT_EQ(ladezeilen, QStringList({s("Spot 30.06.2022 14:00 04.07.2022 10:00"), s("Stativ 30.06.2022 14:00 04.07.2022 10:00")}));
}

} // namespace
} // namespace kalkulationstest
