// Indexes over one field and over several.
#include "dbtest.h"

namespace {

using namespace dbtest;

class IndexTest : public testumgebung::MitOrdner {};

TEST_F(IndexTest, EinzelnUndZusammengesetzt)
{
    auto v = Verbindung::anlegen(pfad(QStringLiteral("d.mdb")));
    v.tabelleAnlegen({QStringLiteral("Zeilen"),
                      {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                       FeldDef::von(QStringLiteral("bisDatum"), Feldtyp::DatumZeit),
                       FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Integer)},
                      {QStringLiteral("ID"), QStringLiteral("ArtikelID"), QStringLiteral("ArtikelID, bisDatum")}});
    EXPECT_EQ(roh(v, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Zeilen' ORDER BY name"),
              (QStringList{QStringLiteral("CREATE INDEX \"ix_Zeilen_ArtikelID\" ON \"Zeilen\" (\"ArtikelID\")"),
                           QStringLiteral("CREATE INDEX \"ix_Zeilen_ArtikelID_bisDatum\" ON \"Zeilen\" (\"ArtikelID\", \"bisDatum\")")}));

    // Added later, twice: one index; a field that is not there: 3265.
    v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("artikelid, Anzahl"));
    v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("ArtikelID, Anzahl"));
    EXPECT_EQ(roh(v, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ix_Zeilen_ArtikelID_Anzahl'"),
              QStringList{QStringLiteral("1")});
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt, v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("ArtikelID, Fehlt")));
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt,
                    v.tabelleAnlegen({QStringLiteral("Z2"), {FeldDef::von(QStringLiteral("A"), Feldtyp::Long)},
                                      {QStringLiteral("A, B")}}));
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("Z2")));
}

} // namespace
