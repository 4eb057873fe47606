/*
 * Fills a grid with a container's contents, counts how much of an article is packed in containers,
 * works out an article's available stock and books goods into a container. All of it rests on the
 * table Containerinhalt: LieferantID empty or 0 marks own goods, while a value above 0 marks goods
 * of a delivery, whose ZugemBestand.ID then stands in InventarNr. Every query on that table leaves
 * out rows marked gelöscht. The reads go through the shared connection db(), the two writing
 * functions through the connection the caller passes in, so that they take part in its
 * transaction. lagerzahlen combines the container count with the stock figures from elsewhere.
 */
#include "data/container.h"

#include "data/artikel.h"
#include "data/bestand.h"
#include "data/geloeschte_zeilen.h"
#include "data/lesen.h"
#include "platform/controls/gitter.h"
#include "core/zustand.h"

namespace data {

using platform::db::Wert;

namespace {

using lesen::db;

constexpr long hellgrau = 0xC0C0C0;
constexpr int mitte = 3;  // centre-top

// A cell's number as the grid holds it (an empty cell counts 0).
double zahlIn(const platform::controls::Gitter& g, int zeile, int spalte)
{
    // Text that is no number counts 0 as well, so callers that must tell an empty cell from a real
    // 0 have to look at the text too.
    return g.text(zeile, spalte).trimmed().toDouble();
}

} // namespace

// A container that is missing and one marked deleted give the same result, nullopt.
std::optional<Containerort> containerOrt(std::int32_t containerID)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT InventarNr, AuftragID FROM Container WHERE ContainerID = ? AND gelöscht = False"),
                                  {Wert(containerID)});
    if (rs.eof()) return std::nullopt;
    return Containerort{static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()), static_cast<std::int32_t>(rs.feld(1).alsGanzzahl())};
}

// Grid layout: row 0 holds the headings, row 1 the delivery id of each delivery column, row 2 the
// "Artikel" line, and articles start at row 3. Columns 0 to 3 are name, article id, kind and own
// quantity; from column 4 on there is one column per delivery, then the total. The cells
// themselves serve as the index while filling, so the loops below depend on these positions.
void ContainerinhaltAnzeigen(platform::controls::Gitter& gitter, std::int32_t containerID)
{
    gitter.hide();
    while (gitter.zeilen() > 2) gitter.zeileEntfernen(gitter.zeilen() - 1);
    // Drops the delivery and total columns of an earlier call; otherwise the column search below
    // would find their old ids.
    gitter.setzeSpalten(4);

    bool abschnitt = false;
    // Written only when the first article turns up, so an empty container shows no section line.
    // Both loops must call it before they add an article row, because the searches start at row 3
    // and count on this line being row 2.
    auto abschnittszeile = [&] {
        if (abschnitt) return;
        gitter.zeileHinzufügen(QStringLiteral("Artikel"));
        gitter.setzeHintergrund(gitter.zeilen() - 1, 0, hellgrau);
        abschnitt = true;
    };

    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl) AS Menge "
                                                     "FROM Containerinhalt WHERE ContainerID = ? AND Nz(LieferantID, 0) = 0 "
                                                     "AND gelöscht = False GROUP BY ArtikelID, HerkunftID "
                                                     "ORDER BY ArtikelID, HerkunftID"),
                                      {Wert(containerID)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            abschnittszeile();
            std::int32_t id = lesen::ganzzahl(rs.feld(0));
            std::int16_t herkunft = static_cast<std::int16_t>(lesen::ganzzahl(rs.feld(1)));
            const std::int32_t artikel = id;
            const std::int16_t art = herkunft;
            const QString bezeichnung = GetArtikelbezeichnung(id, herkunft);
            // Tabs separate the cells: the name with its padding and a 0 goes into column 0, then
            // article id, kind and quantity into columns 1 to 3.
            gitter.zeileHinzufügen(bezeichnung + QString(320, QLatin1Char(' ')) + QStringLiteral("0\t") +
                                   core::zahltext(artikel) + QLatin1Char('\t') + core::zahltext(art) +
                                   QLatin1Char('\t') + core::zahltext(lesen::zahl(rs.feld(2))));
        }
    }

    {
        // The inner join leaves out contents whose delivery row no longer exists; the left join
        // keeps a delivery whose supplier has no address. Nothing is sorted, so the delivery
        // columns stand in the order in which the rows are read.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Containerinhalt.Anzahl, Containerinhalt.ArtikelID, Containerinhalt.HerkunftID, "
                           "ZugemBestand.LieferantID, ZugemBestand.ID, Adressen.AdressenID, Adressen.Suchname "
                           "FROM (Containerinhalt INNER JOIN ZugemBestand "
                           "ON Containerinhalt.InventarNr = ZugemBestand.ID) LEFT JOIN Adressen "
                           "ON ZugemBestand.LieferantID = Adressen.AdressenID "
                           "WHERE Containerinhalt.ContainerID = ? AND Containerinhalt.LieferantID > 0 "
                           "AND Containerinhalt.gelöscht = False"),
            {Wert(containerID)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            abschnittszeile();
            const double anzahl = rs.feld(0).alsDouble();
            std::int32_t id = lesen::ganzzahl(rs.feld(1));
            std::int16_t herkunft = static_cast<std::int16_t>(lesen::ganzzahl(rs.feld(2)));
            const std::int32_t eingang = lesen::ganzzahl(rs.feld(4));

            // The article row: same article and kind (a kit article and a
            // rental article with the same id keep their own rows).
            int zeile = -1;
            // Rows of the first loop are searched too, so an article with both own and delivered
            // pieces gets a single row.
            for (int z = 3; z < gitter.zeilen() && zeile < 0; ++z)
                if (zahlIn(gitter, z, 1) == id && zahlIn(gitter, z, 2) == herkunft) zeile = z;
            const bool neueZeile = zeile < 0;
            if (neueZeile) {
                gitter.zeileHinzufügen();
                zeile = gitter.zeilen() - 1;
            }

            int spalte = -1;
            // The column belongs to the delivery, not the supplier: two deliveries of one supplier
            // get two columns. The test for empty text keeps a blank cell, which reads as 0, from
            // matching an id.
            for (int s = 4; s < gitter.spalten() && spalte < 0; ++s)
                if (zahlIn(gitter, 1, s) == eingang && !gitter.text(1, s).trimmed().isEmpty()) spalte = s;
            if (spalte < 0) {
                spalte = gitter.spalten();
                gitter.setzeSpalten(spalte + 1);
                gitter.setzeSpaltenausrichtung(spalte, mitte);
                gitter.setzeText(1, spalte, QString::number(eingang));
                const QString lieferant =
                    rs.feld(5).istNull() ? QStringLiteral("unbekannt") : lesen::text(rs.feld(6));
                gitter.setzeText(0, spalte, QStringLiteral("von     ") + lieferant);
            }

            if (neueZeile) {
                const std::int32_t artikel = id;
                const std::int16_t art = herkunft;
                gitter.setzeText(zeile, 0, GetArtikelbezeichnung(id, herkunft));
                gitter.setzeText(zeile, 1, QString::number(artikel));
                gitter.setzeText(zeile, 2, QString::number(art));
            }
            const QString bisher = gitter.text(zeile, spalte);
            // Several content rows can meet in one cell and are added up: 4 and then 3 of the same
            // delivery show 7.
            gitter.setzeText(zeile, spalte, QString::number(bisher.isEmpty() ? anzahl : zahlIn(gitter, zeile, spalte) + anzahl));
        }
    }

    // Without a delivery column, column 3 is already the whole quantity and no total is added.
    if (gitter.spalten() > 4) {
        const int summe = gitter.spalten();
        gitter.setzeSpalten(summe + 1);
        gitter.setzeText(0, summe, QStringLiteral("insgesamt"));
        gitter.setzeFesteAusrichtung(summe, mitte);
        gitter.setzeSpaltenausrichtung(summe, mitte);
        for (int z = 3; z < gitter.zeilen(); ++z) {
            double gesamt = 0;
            // Starts at column 3 to include the own quantity and stops before the total itself: 5
            // own pieces and deliveries of 2 and 3 give 10. A total below 1 leaves the cell empty.
            for (int s = 3; s < summe; ++s) gesamt += zahlIn(gitter, z, s);
            if (gesamt >= 1) gitter.setzeText(z, summe, QString::number(gesamt));
        }
    }

    gitter.show();
    gitter.raise();
}

std::int16_t GetMengeInContainern(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t bestandID)
{
    double menge = db().einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ArtikelID = ? "
                                                  "AND HerkunftID = ? AND InventarNr = ? AND gelöscht = False ")
                                       // Own bulk has no supplier; a delivery's id is no own item's number.
                                       + (bestandID == 0 ? QStringLiteral("AND Nz(LieferantID, 0) = 0") : QStringLiteral("AND LieferantID > 0")),
                                   {Wert(artikelID), Wert(herkunftID), Wert(bestandID)})
                       .alsDouble();
    // For kinds below 3 the containers that carry this article themselves count as one piece each,
    // whatever bestandID is: contents of 4 and 6 and three such containers give 13.
    if (herkunftID < 3)
        menge += db().einzelwert(QStringLiteral("SELECT Count(*) FROM Container WHERE ArtikelID = ? "
                                                "AND HerkunftID = ? AND gelöscht = False"),
                                 {Wert(artikelID), Wert(herkunftID)})
                     .alsDouble();
    return lesen::menge(menge);
}

// Takes all deliveries of the supplier together and, unlike GetMengeInContainern, adds no
// containers as pieces of their own.
std::int16_t GetMengeInContainernJeLieferant(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID)
{
    return lesen::menge(db().einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Containerinhalt WHERE ArtikelID = ? "
                                                       "AND HerkunftID = ? AND LieferantID = ? AND gelöscht = False"),
                                        {Wert(artikelID), Wert(herkunftID), Wert(lieferantID)}));
}

std::int16_t GetMengeInContainernDaheim(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID, std::int32_t lieferungID)
{
    // Own goods need no parameter here. The list p must follow the order of the question marks:
    // article, kind, then supplier and delivery where they are asked for.
    const QString lieferant = lieferantID == 0 ? QStringLiteral("Nz(LieferantID, 0) = 0") : QStringLiteral("LieferantID = ?");
    QList<Wert> p{Wert(artikelID), Wert(static_cast<int>(herkunftID))};
    if (lieferantID != 0) p << Wert(lieferantID);
    QString lieferung;
    if (lieferungID > 0) {
        lieferung = QStringLiteral(" AND InventarNr = ?");
        p << Wert(lieferungID);
    }
    // Per container: its rows, less what went out with it and is not back.
    auto mit = [](QString bedingung, const QString& tabelle) {
        // Both tables have these columns, so each use of the condition needs its table's alias;
        // the by-value parameter leaves the shared text unchanged for the second use.
        return bedingung.replace(QStringLiteral("LieferantID"), tabelle + QStringLiteral(".LieferantID"))
            .replace(QStringLiteral("InventarNr"), tabelle + QStringLiteral(".InventarNr"));
    };
    // The difference is cut off at 0 per container, so that a surplus out of one does not reduce
    // another. A container with 10 pieces, 4 sent out and 1 back, counts 7; one with 5 pieces and
    // 6 out counts 0, not -1; together 7.
    const QString sql =
        QStringLiteral("SELECT Nz(Sum(IIf(C.Menge > C.Draussen, C.Menge - C.Draussen, 0)), 0) FROM (SELECT I.ContainerID, Sum(I.Anzahl) AS Menge, "
                       "Nz((SELECT Sum(Nz(K.Anzahl, 0) - Nz(K.Anzahlzurück, 0)) FROM Kommissionen AS K WHERE K.ContainerID = I.ContainerID "
                       "AND K.ArtikelID = ? AND K.HerkunftID = ? AND ") +
        mit(lieferant + lieferung, QStringLiteral("K")) +
        QStringLiteral("), 0) AS Draussen FROM Containerinhalt AS I WHERE I.ArtikelID = ? AND I.HerkunftID = ? AND I.gelöscht = False AND ") +
        mit(lieferant + lieferung, QStringLiteral("I")) + QStringLiteral(" GROUP BY I.ContainerID) AS C");
    // The subquery on Kommissionen stands before the outer WHERE in the text, and both ask for the
    // same values, so the list is bound twice.
    QList<Wert> alle = p;
    alle.append(p);
    return lesen::menge(db().einzelwert(sql, alle).alsDouble());
}

Lagerzahlen lagerzahlen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID, std::int32_t lieferungID)
{
    Lagerzahlen z;
    std::int16_t art = herkunftID;
    if (lieferungID > 0) {
        // A delivery listed at home: nothing of it is out.
        z.bestand = GetBestandsmenge(artikelID, herkunftID, lieferungID);
    } else {
        z.bestand = GetBestandJeLieferant(artikelID, art, lieferantID);
        z.unterwegs = GetMengeAußerHaus(artikelID, herkunftID, lieferantID);
    }
    z.inContainern = GetMengeInContainernDaheim(artikelID, herkunftID, lieferantID, lieferungID);
    // Not cut off at 0: with 5 in stock, 4 out and 3 in containers the result is -2. The container
    // figure already leaves out what went out with its container.
    z.verfügbar = static_cast<std::int16_t>(z.bestand - z.unterwegs - z.inContainern);
    return z;
}

// Returns the id of the row that holds the goods, or 0 when nothing was added; the caller has to
// check for 0.
std::int64_t inhaltHinzufügen(platform::db::Verbindung& v, const Inhaltszeile& z)
{
    const QList<Wert> schlüssel{Wert(z.containerID), Wert(z.artikelID), Wert(static_cast<int>(z.herkunftID)), Wert(z.inventarNr), Wert(z.lieferantID)};
    // Min gives one row even without a match, then with Null, which means a new row is needed.
    // Should several live rows share the key, the lowest id takes the addition.
    const Wert zeile = v.einzelwert(QStringLiteral("SELECT Min(ContainerInhaltID) FROM Containerinhalt WHERE ContainerID = ? AND ArtikelID = ? "
                                                   "AND HerkunftID = ? AND InventarNr = ? AND Nz(LieferantID, 0) = ? AND gelöscht = False"),
                                    schlüssel);
    if (zeile.istNull()) return inhaltszeileSchreiben(v, z);
    // The count as a change: what another workstation added stays.
    const int geändert = v.ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl + ?, letzteKontrolle = ?, Personal = ?, gesperrt = '0' "
                                                    "WHERE ContainerInhaltID = ? AND gelöscht = False AND Anzahl + ? <= 32767"),
                                     {Wert(z.anzahl), Wert(z.zeit), Wert(z.personal), zeile, Wert(z.anzahl)});
    // No row is changed when it was deleted since the look-up or when the sum would pass 32767:
    // 32760 plus 10 is refused and the old count stays.
    return geändert == 1 ? zeile.alsGanzzahl() : 0;
}

// Does not look for a live row with the same key; inhaltHinzufügen does that first. Called
// directly, it can leave two such rows, which the display and the counts add up.
std::int64_t inhaltszeileSchreiben(platform::db::Verbindung& v, const Inhaltszeile& z)
{
    const Feldwerte werte{{QStringLiteral("ContainerID"), Wert(z.containerID)},
                          {QStringLiteral("letzteKontrolle"), Wert(z.zeit)},
                          {QStringLiteral("ArtikelID"), Wert(z.artikelID)},
                          {QStringLiteral("HerkunftID"), Wert(static_cast<int>(z.herkunftID))},
                          {QStringLiteral("InventarNr"), Wert(z.inventarNr)},
                          {QStringLiteral("Anzahl"), Wert(z.anzahl)},
                          {QStringLiteral("Personal"), Wert(z.personal)},
                          {QStringLiteral("LieferantID"), Wert(z.lieferantID)},
                          {QStringLiteral("gesperrt"), Wert(QStringLiteral("0"))},
                          {QStringLiteral("gelöscht"), Wert(false)}};
    return gelöschteZeileOderNeue(v, GelöschteZeilen{QStringLiteral("Containerinhalt"), QStringLiteral("ContainerInhaltID")}, werte);
}

} // namespace data
