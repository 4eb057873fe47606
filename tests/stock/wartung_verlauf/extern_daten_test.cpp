// Outside runs as stored: the net cost of a typed gross amount, and the run
// row that two workstations record at the same time.
#include "../fenster/umgebung.h"

#include "core/zustand.h"
#include "platform/db/tageszahl.h"
#include "stock/wartung/extern.h"

#include <gtest/gtest.h>

namespace {

using bestandtest::Wert;

// Comma and point both count as the decimal separator, and empty or non-numeric text costs 0. The
// row at 7 % (107 / 1.07 = 100) shows that the rate comes from the shared state at the time of the
// call.
TEST(ExterneKosten, NettoAusBruttoZumCent)
{
    const struct {
        const char* brutto;
        double satz, netto;
    } fälle[] = {
        {"119", 19, 100.00},  {"100,5", 19, 84.45},  // 100.5 / 1.19 = 84.4538
        {"100.5", 19, 84.45}, {"", 19, 0},           {"107", 7, 100.00},
        {"10", 19, 8.40},     // 8.4034
        {"abc", 19, 0},
    };
    // The rate is shared state, so it is put back after the loop; otherwise code run later in this
    // process would see the last row's rate.
    const double vorher = core::zustand().Mehrwertsteuersatz;
    for (const auto& f : fälle) {
        core::zustand().Mehrwertsteuersatz = f.satz;
        // The comparison tolerates only floating-point noise, so the result must already be
        // rounded to cents: 84.4538 would fail against 84.45.
        EXPECT_DOUBLE_EQ(stock::externeNettokosten(QString::fromUtf8(f.brutto)), f.netto) << f.brutto;
    }
    core::zustand().Mehrwertsteuersatz = vorher;
}

class ExterneWartung : public bestandtest::MitBestandsbereich {
protected:
    QMenuBar* menüleiste() const override { return nullptr; }
    // Each run as one line of fields joined by "|", in ID order. Deleted rows are listed too, so a
    // reused row and a surplus one both show.
    QStringList läufe()
    {
        QStringList z;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, InventarNr, PersonalID, Kosten, [extern], OK, "
                                                          "gelöscht FROM Wartungen ORDER BY ID"));
             !rs.eof(); rs.nächsterDatensatz()) {
            QStringList f;
            for (int i = 0; i < rs.feldAnzahl(); ++i)
                f << rs.feld(i).alsText();
            z << f.join(QLatin1Char('|'));
        }
        return z;
    }
};

// One freed row: the first workstation takes it, the second one's record
// comes after it in a new row.
TEST_F(ExterneWartung, ZweiArbeitsplätzeNehmenNieDieselbeFreieZeile)
{
    const long alt = einfügen(QStringLiteral("Wartungen"), {{QStringLiteral("InventarNr"), 7},
                                                           {QStringLiteral("OK"), true},
                                                           {QStringLiteral("extern"), true},
                                                           {QStringLiteral("gelöscht"), true}});
    // Both items must be in stock under article 5, the number each save passes; a run is refused
    // for an item that is written off or belongs to another article.
    for (const long nr : {11, 12})
        einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("InventarNr"), nr},
                                                 {QStringLiteral("ArtikelbezeichnungID"), 5},
                                                 {QStringLiteral("gelöscht"), false}});
    const data::GewählteAdresse licht{static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Licht AG")}})),
                                      QStringLiteral("Licht AG")};
    const data::GewählteAdresse ton{static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Ton KG")}})),
                                    QStringLiteral("Ton KG")};
    const QDate tag(2026, 12, 1);
    const std::int32_t erster = stock::externeWartungSpeichern(11, 5, tag, licht, 100).id;
    EXPECT_EQ(erster, alt);
    // The saves run one after the other: the second must find row alt taken and append its own.
    const std::int32_t zweiter = alsZweiter([&] { return stock::externeWartungSpeichern(12, 5, tag, ton, 84.45, db()).id; });
    EXPECT_EQ(zweiter, alt + 1);
    // True reads back as -1, so the final 0 shows that the reused row is no longer marked deleted.
    EXPECT_EQ(läufe(), (QStringList{QStringLiteral("%1|11|%2|100|-1|-1|0").arg(alt).arg(licht.id),
                                    QStringLiteral("%1|12|%2|84.45|-1|-1|0").arg(alt + 1).arg(ton.id)}));
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Wartungen WHERE ID = ?"), {erster}).alsDatumZeit(),
              QDateTime(tag, QTime(0, 0)));
}

} // namespace
