// The availability check of the current order and its shortage list.
#include "umgebung.h"

#include "data/bestand.h"
#include "data/verfuegbarkeit.h"
#include "platform/controls/gitter.h"
#include "support/skript.h"

#include <QStringList>

namespace {

using platform::db::Wert;
using materialtest::Datenbestand;

class DatenVerfügbarkeit : public Datenbestand {
protected:
    QString prüfen(long auftragNr)
    {
        auftragWählen(auftragNr);
        return data::VerfügbarkeitPrüfen();
    }

    // The shortage grid of the loading-list editor, as the check left it.
    QStringList fehlbestandsliste()
    {
        platform::controls::Gitter g;
        g.setzeSpalten(6);
        g.setzeZeilen(3);
        g.setzeText(2, 0, QStringLiteral("alt"));
        data::FehlbestandslisteFüllen(g);
        QStringList zeilen;
        for (int z = 2; z < g.zeilen(); ++z) {
            QStringList zellen;
            for (int s = 0; s < g.spalten(); ++s) zellen << g.text(z, s);
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen;
    }

    // A rental article with `stück` usable single items, counted in Bestand.
    long bestand(const char* name, int stück)
    {
        const long a = artikel(name);
        einzelteile(a, stück);
        return a;
    }
};

TEST_F(DatenVerfügbarkeit, AufträgeDieSichNurBerührenZählenNichtZusammen)
{
    const long s = bestand("Scheinwerfer", 5);
    data::BestandstabelleAufbauen();
    const long a = auftrag(zeit(1, 8), zeit(3, 18));
    const long b = auftrag(zeit(3, 18), zeit(5, 18));
    ladeliste(a, s, 1, 3, zeit(1, 8), zeit(3, 18));
    ladeliste(b, s, 1, 3, zeit(3, 18), zeit(5, 18));
    EXPECT_EQ(prüfen(a), data::BestandOK);
    EXPECT_EQ(prüfen(b), data::BestandOK);
    EXPECT_TRUE(fehlbestandsliste().isEmpty());

    // B begins an hour before A ends: one piece short in that hour.
    db().ausführen(QStringLiteral("UPDATE Ladeliste SET vonDatum = ? WHERE AuftragID = ?"), {Wert(zeit(3, 17)), Wert(b)});
    EXPECT_EQ(prüfen(a), data::Fehlbestand);
    EXPECT_EQ(prüfen(b), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(), QStringList{QStringLiteral(" 1|Scheinwerfer| %1| 1|03.05.2026 17:00|03.05.26 18:00")
                                                   .arg(s)});
}

TEST_F(DatenVerfügbarkeit, BedarfGleichBestandIstKeinFehlbestand)
{
    const long s = bestand("Stativ", 3);
    data::BestandstabelleAufbauen();
    const long a = auftrag(zeit(1, 8), zeit(2, 18));
    const long b = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(a, s, 1, 2, zeit(1, 8), zeit(2, 18));
    ladeliste(b, s, 1, 1, zeit(1, 9), zeit(2, 12));
    EXPECT_EQ(prüfen(a), data::BestandOK);
    ladeliste(b, s, 1, 1, zeit(2, 11), zeit(2, 12));
    EXPECT_EQ(prüfen(a), data::Fehlbestand);
    // An article without any stock is short with its first piece.
    const long ohne = artikel("Nebelmaschine");
    const long c = auftrag(zeit(20, 8), zeit(21, 18));
    ladeliste(c, ohne, 1, 1, zeit(20, 8), zeit(21, 18));
    EXPECT_EQ(prüfen(c), data::Fehlbestand);
}

// Two other orders that both overlap the order under check exceed the stock
// before its own period: the check warns although its own period is covered.
TEST_F(DatenVerfügbarkeit, KonfliktÜberlappenderAufträgeAußerhalbDesZeitraums)
{
    const long s = bestand("Traverse", 4);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(5, 10), zeit(5, 20));
    const long a = auftrag(zeit(1, 0), zeit(5, 11));
    const long c = auftrag(zeit(2, 0), zeit(5, 10));
    ladeliste(x, s, 1, 1, zeit(5, 10), zeit(5, 20));
    ladeliste(a, s, 1, 3, zeit(1, 0), zeit(5, 11));
    ladeliste(c, s, 1, 2, zeit(2, 0), zeit(5, 10));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(),
              QStringList{QStringLiteral(" 1|Traverse| %1| 1|02.05.2026 00:00|05.05.26 10:00").arg(s)});
}

// Every period of an article in the order is weighed, not only the first:
// the second rental of the same article in the order is over-booked.
TEST_F(DatenVerfügbarkeit, JederZeitraumDesAuftragsWirdGeprüft)
{
    const long s = bestand("Mischpult", 2);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(12, 18));
    ladeliste(x, s, 1, 2, zeit(1, 8), zeit(3, 18), false, false, 1);
    ladeliste(x, s, 1, 2, zeit(10, 8), zeit(12, 18), false, false, 2);
    EXPECT_EQ(prüfen(x), data::BestandOK);

    const long d = auftrag(zeit(10, 8), zeit(11, 18));
    ladeliste(d, s, 1, 1, zeit(10, 8), zeit(11, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(prüfen(d), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(),
              QStringList{QStringLiteral(" 1|Mischpult| %1| 1|10.05.2026 08:00|11.05.26 18:00").arg(s)});
}

// A row of another order that overlaps two periods of the order counts once.
TEST_F(DatenVerfügbarkeit, ÜberlappendeZeileZähltEinmal)
{
    const long s = bestand("Kabel", 3);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(12, 18));
    ladeliste(x, s, 1, 1, zeit(1, 8), zeit(3, 18));
    ladeliste(x, s, 1, 1, zeit(10, 8), zeit(12, 18));
    const long e = auftrag(zeit(2, 8), zeit(11, 18));
    ladeliste(e, s, 1, 2, zeit(2, 8), zeit(11, 18));
    EXPECT_EQ(prüfen(x), data::BestandOK);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Überschneidung")).alsInt(), 6);
    EXPECT_EQ(wert(QStringLiteral("SELECT Sum(Bedarf) FROM Überschneidung WHERE Bedarf > 0")).alsInt(), 4);
}

// Kit articles are counted by their usable kits (kind 2) apart from the
// rental article with the same id; items that belong to a kit are no single
// pieces.
TEST_F(DatenVerfügbarkeit, KombinationenUndArtikelGleicherNummer)
{
    einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", 50}, {"ArtikelBezeichnung", "Lautsprecher"}});
    einfügen("KombiArtikel", {{"KombiArtikelID", 50}, {"KombiArtikelBezeichnung", "PA-Set"}});
    einzelteile(50, 5);
    const long k1 = kombination(50, 1);
    kombination(50, 2);
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", 50}, {"Einsetzbar", true}, {"gelöscht", false},
                             {"KombiID", Wert(k1)}, {"Niederlassung", 2}});
    data::BestandstabelleAufbauen();

    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, 50, 2, 2, zeit(1, 8), zeit(2, 18));
    ladeliste(x, 50, 1, 5, zeit(1, 8), zeit(2, 18));
    EXPECT_EQ(prüfen(x), data::BestandOK);

    const long y = auftrag(zeit(2, 8), zeit(3, 18));
    ladeliste(y, 50, 2, 1, zeit(2, 8), zeit(3, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(), QStringList{QStringLiteral(" 1|PA-Set| 50| 2|02.05.2026 08:00|02.05.26 18:00")});
}

// A system is booked as the dispatch rows of its parts; a row of the system
// itself (kind 3) takes no stock.
TEST_F(DatenVerfügbarkeit, SystemeZählenÜberIhreTeile)
{
    const long teil = bestand("Lichtpult", 2);
    const long k = kombiArtikel("Dimmerkoffer");
    kombination(k, 1);
    data::BestandstabelleAufbauen();
    einfügen("Systeme", {{"SystemID", Wert(teil)}, {"SystemName", "Lichtanlage"}});

    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, teil, 3, 10, zeit(1, 8), zeit(2, 18), false, false, 7);
    EXPECT_EQ(prüfen(x), data::BestandOK);

    ladeliste(x, teil, 1, 2, zeit(1, 8), zeit(2, 18), false, false, 7);
    ladeliste(x, k, 2, 1, zeit(1, 8), zeit(2, 18), false, false, 7);
    EXPECT_EQ(prüfen(x), data::BestandOK);

    const long y = auftrag(zeit(2, 8), zeit(2, 20));
    ladeliste(y, k, 2, 1, zeit(2, 8), zeit(2, 20));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
}

// Sub-hired material neither raises the own stock nor takes from it.
TEST_F(DatenVerfügbarkeit, ZugemieteterBestandBleibtAußerBetracht)
{
    const long s = bestand("Beamer", 2);
    data::BestandstabelleAufbauen();
    const long angebot = einfügen("ZugAngebote", {{"ArtikelbezeichnungID", Wert(s)}, {"HerkunftID", 1},
                                                  {"AdressenID", 1}, {"gelöscht", false}});
    einfügen("ZugemBestand", {{"LieferantID", 1}, {"ArtikelID", Wert(s)}, {"HerkunftID", 1}, {"Anzahl", 5},
                              {"gelöscht", false}});

    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, s, 1, 2, zeit(1, 8), zeit(2, 18));
    ladeliste(x, angebot, 7, 4, zeit(1, 8), zeit(2, 18));
    EXPECT_EQ(prüfen(x), data::BestandOK);

    ladeliste(x, s, 1, 1, zeit(1, 8), zeit(2, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
}

// Material out at the customer of another order is that order's demand: it
// counts once, through the other order's dispatch rows. Unusable items, items
// of another branch and deleted items are no stock.
TEST_F(DatenVerfügbarkeit, MaterialBeimKundenZähltEinmal)
{
    const long s = bestand("Funkmikrofon", 3);
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(s)}, {"Einsetzbar", false}, {"gelöscht", false},
                             {"KombiID", 0}, {"Niederlassung", 2}});
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(s)}, {"Einsetzbar", true}, {"gelöscht", false},
                             {"KombiID", 0}, {"Niederlassung", 3}});
    einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(s)}, {"Einsetzbar", true}, {"gelöscht", true},
                             {"KombiID", 0}, {"Niederlassung", 2}});
    data::BestandstabelleAufbauen();

    const long o = auftrag(zeit(1, 8), zeit(4, 18));
    ladeliste(o, s, 1, 2, zeit(1, 8), zeit(4, 18), false, true);
    for (int i = 1; i <= 2; ++i)
        einfügen("Kommissionen", {{"AuftragID", Wert(o)}, {"ArtikelID", Wert(s)}, {"HerkunftID", 1},
                                  {"InventarNr", i}, {"LieferantID", 0}, {"Anzahl", 1}, {"Anzahlzurück", 0}});

    const long x = auftrag(zeit(3, 8), zeit(5, 18));
    ladeliste(x, s, 1, 1, zeit(3, 8), zeit(5, 18));
    EXPECT_EQ(prüfen(x), data::BestandOK);
    ladeliste(x, s, 1, 1, zeit(3, 8), zeit(5, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
}

TEST_F(DatenVerfügbarkeit, AbgesagteZeilenNehmenKeinenBestand)
{
    const long s = bestand("Podest", 1);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, s, 1, 3, zeit(1, 8), zeit(2, 18), true);
    EXPECT_EQ(prüfen(x), data::BestandOK);

    const long y = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(y, s, 1, 1, zeit(1, 8), zeit(2, 18));
    ladeliste(y, s, 1, 5, zeit(1, 9), zeit(2, 10), true);
    EXPECT_EQ(prüfen(y), data::BestandOK);
    EXPECT_EQ(prüfen(x), data::BestandOK);

    const long z = auftrag(zeit(2, 8), zeit(3, 18));
    ladeliste(z, s, 1, 1, zeit(2, 8), zeit(3, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
}

TEST_F(DatenVerfügbarkeit, AuftragOhneLadelisteIstInOrdnung)
{
    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    EXPECT_EQ(prüfen(x), data::BestandOK);
    EXPECT_TRUE(fehlbestandsliste().isEmpty());
}

// The order window's period fields: without valid dates the verdict is empty
// and the rows of the last check stay for the shortage list.
TEST_F(DatenVerfügbarkeit, OhneGültigenZeitraumBleibtDerBefundLeer)
{
    QStringList gezeigt;
    bool gültig = true;
    data::setzeAuftragsfenster({[&] { return gültig; }, [&](const QString& t) { gezeigt << t; }});
    const long s = bestand("Leinwand", 1);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, s, 1, 2, zeit(1, 8), zeit(2, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(gezeigt, (QStringList{QString(), data::Fehlbestand}));

    gültig = false;
    const long y = auftrag(zeit(10, 8), zeit(12, 18));
    ladeliste(y, s, 1, 1, zeit(10, 8), zeit(12, 18));
    EXPECT_EQ(prüfen(y), QString());
    EXPECT_EQ(gezeigt.last(), QString());
    EXPECT_EQ(data::letzterBefund(), QString());
    EXPECT_EQ(fehlbestandsliste(),
              QStringList{QStringLiteral(" 1|Leinwand| %1| 1|01.05.2026 08:00|02.05.26 18:00").arg(s)});

    // Without the window the order's stored period counts; order 0 has none.
    data::setzeAuftragsfenster({});
    EXPECT_EQ(prüfen(0), QString());
    EXPECT_EQ(prüfen(y), data::BestandOK);
}

// After a shortage the list shows every interval of every short article,
// also of the articles after the one that ended the check.
TEST_F(DatenVerfügbarkeit, FehlbestandslisteAllerArtikel)
{
    const long a = bestand("Amp", 1);
    const long b = bestand("Box", 2);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(9, 18));
    ladeliste(x, a, 1, 2, zeit(1, 8), zeit(2, 18));
    ladeliste(x, a, 1, 2, zeit(4, 8), zeit(5, 18));
    ladeliste(x, b, 1, 4, zeit(7, 8), zeit(9, 18));
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(),
              (QStringList{QStringLiteral(" 1|Amp| %1| 1|01.05.2026 08:00|02.05.26 18:00").arg(a),
                           QStringLiteral(" 1|Amp| %1| 1|04.05.2026 08:00|05.05.26 18:00").arg(a),
                           QStringLiteral(" 2|Box| %1| 1|07.05.2026 08:00|09.05.26 18:00").arg(b)}));
}

// Two workstations check at the same time: each one's scratch rows stay its
// own, the shared tables of the same name are not touched, and the saved
// cross-tab reads the rows of the workstation that runs it.
TEST_F(DatenVerfügbarkeit, ArbeitsplätzeMischenIhreZeilenNicht)
{
    const long s = bestand("Nebler", 1);
    const long t = bestand("Hazer", 1);
    data::BestandstabelleAufbauen();
    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, s, 1, 2, zeit(1, 8), zeit(2, 18));
    const long y = auftrag(zeit(10, 8), zeit(12, 18));
    ladeliste(y, t, 1, 1, zeit(10, 8), zeit(12, 18));

    auto& z = core::zustand();
    platform::db::Verbindung platz1 = std::move(z.Datenbank);
    platform::db::Verbindung platz2 = zweiteVerbindung();

    z.Datenbank = std::move(platz1);
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    platz1 = std::move(z.Datenbank);

    z.Datenbank = std::move(platz2);
    EXPECT_EQ(prüfen(y), data::BestandOK);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Überschneidung WHERE ArtikelID = ?"), {Wert(s)}).alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Momentbedarfsabfrage WHERE ArtikelID = ?"), {Wert(t)}).alsInt(), 1);
    platz2 = std::move(z.Datenbank);

    z.Datenbank = std::move(platz1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM AuftragsArtikel WHERE AuftragID = ?"), {Wert(x)}).alsInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Überschneidung WHERE ArtikelID = ?"), {Wert(t)}).alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Momentbedarfsabfrage WHERE ArtikelID = ?"), {Wert(s)}).alsInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Momentbedarfsabfrage")).alsInt(), 1);

    // A third connection sees the shared table, which no check has written;
    // rows written there stay out of the checks.
    platform::db::Verbindung dritte = zweiteVerbindung();
    EXPECT_EQ(dritte.einzelwert(QStringLiteral("SELECT Count(*) FROM Überschneidung")).alsInt(), 0);
    dritte.ausführen(QStringLiteral("INSERT INTO Überschneidung (Bedarf, Datum, ArtikelID, HerkunftID) VALUES (5, 1, ?, 1)"),
                     {Wert(t)});
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    EXPECT_EQ(fehlbestandsliste(),
              QStringList{QStringLiteral(" 1|Nebler| %1| 1|01.05.2026 08:00|02.05.26 18:00").arg(s)});
    // A connection opened anew (after the invoice numbering, say) has no rows of a last check.
    z.Datenbank = std::move(dritte);
    EXPECT_EQ(data::letzterBefund(), data::Fehlbestand);
    EXPECT_TRUE(fehlbestandsliste().isEmpty());
}

TEST_F(DatenVerfügbarkeit, FehlschlagendeSchritteWerdenGemeldet)
{
    const long s = bestand("Kamera", 3);
    const long x = auftrag(zeit(1, 8), zeit(2, 18));
    ladeliste(x, s, 1, 1, zeit(1, 8), zeit(2, 18));
    // No stock table: the step reports it, the check goes on with no stock.
    db().tabelleLöschen(QStringLiteral("Bestand"));
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok);
    EXPECT_EQ(prüfen(x), data::Fehlbestand);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(dialoge->angezeigt()[0].text.startsWith(QStringLiteral(" 3078\r"))) << dialoge->angezeigt()[0].text.toStdString();
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
}

} // namespace
