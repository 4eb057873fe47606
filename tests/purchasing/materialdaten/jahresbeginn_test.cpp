// The first opening of the purchasing window in a new year, before the
// year has a file: the file is made and last year's stock carried into it,
// so that the first display shows it.
#include "umgebung.h"

#include "core/zustand.h"
#include "schema/fibu.h"
#include "support/datenbank.h"

#include <QFileInfo>
#include <QLabel>

namespace einkauftest {
namespace {

class Jahresbeginn : public MitMaterialdaten {};

TEST_F(Jahresbeginn, DasErsteÖffnenZeigtDenBestandDesVorjahrs)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Kabel rot"));
    {
        // Last year: 5 in, 2 out.
        platform::db::Verbindung alt = schema::fibuVerbindung(QString::number(jahr() - 1), true);
        testumgebung::einfügen(alt, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(a)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), 5}, {QStringLiteral("Datum"), QDate(jahr() - 1, 3, 1)}});
        testumgebung::einfügen(alt, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(a)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), -2}, {QStringLiteral("Datum"), QDate(jahr() - 1, 4, 1)}});
    }
    ASSERT_FALSE(QFileInfo::exists(schema::fibuDatei(QString::number(jahr()))));

    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    EXPECT_EQ(f->Label8[9]->text(), QStringLiteral("3"));
    EXPECT_EQ(fibuwert(QStringLiteral("SELECT Eingang & '|' & Buchungstext & '|' & BNr & '|' & Gegen FROM ArtikelKonten "
                                      "WHERE ArtikelID = ?"),
                       {Wert(a)})
                  .alsText(),
              QStringLiteral("3|Saldo aus Vorjahr|0|9000"));
    EXPECT_EQ(fibuwert(QStringLiteral("SELECT Count(*) FROM FibuKonten")).alsGanzzahl(), 13);
}

} // namespace
} // namespace einkauftest
