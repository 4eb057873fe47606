// The staging window's open demand, its scanning and the staging of a count
// from a place line, with the two question frames a scan can raise.
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/lesen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "schema/ladelistentabellen.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QCheckBox>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace warehouse {

namespace {

// Colours of the demand grid: position lines olive with white text,
// place lines blue text.
constexpr long kPosition = 32896;
constexpr long kWeiß = 0xFFFFFF;
constexpr long kBlau = 0xFF0000;

const QString kLadeliste = QStringLiteral(
    "SELECT L.Anzahl, L.ArtikelID, L.HerkunftID, L.DetaillID, L.bisDatum, G.Artikelgruppe, A.Artikelbezeichnung AS Bezeichnung "
    "FROM (Ladeliste AS L INNER JOIN Artikelbezeichnungen AS A ON A.ArtikelbezeichnungID = L.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID WHERE L.AuftragID = ? AND L.HerkunftID = 1 "
    "UNION ALL "
    "SELECT L.Anzahl, L.ArtikelID, L.HerkunftID, L.DetaillID, L.bisDatum, G.Artikelgruppe, K.KombiArtikelBezeichnung "
    "FROM (Ladeliste AS L INNER JOIN KombiArtikel AS K ON K.KombiArtikelID = L.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = K.ArtikelgruppenID WHERE L.AuftragID = ? AND L.HerkunftID = 2 "
    "UNION ALL "
    "SELECT L.Anzahl, L.ArtikelID, L.HerkunftID, L.DetaillID, L.bisDatum, E.Artikelgruppe, V.Artikel "
    "FROM (Ladeliste AS L INNER JOIN Artikel AS V ON V.ArtikelID = L.ArtikelID) "
    "INNER JOIN ArtikelgruppenEinkauf AS E ON E.ArtikelgruppenID = V.ArtikelgruppenID WHERE L.AuftragID = ? AND L.HerkunftID = 22 "
    "ORDER BY Artikelgruppe, Bezeichnung");

QString bezeichnung(std::int32_t artikel, std::int16_t herkunft) { return data::GetArtikelbezeichnung(artikel, herkunft); }

QString ortsname(std::int32_t lagerID) { return data::GetLagerortname(lagerID, core::zustand().StandortID); }

// The place number of a place label: digits, "L", digits, either run of
// digits may be missing; the number after the "L" (0 when none). Anything
// else is no place label.
std::optional<std::int32_t> lagerortcode(const QString& code)
{
    static const QRegularExpression muster(QStringLiteral("^\\d*L(\\d*)$"));
    const QRegularExpressionMatch m = muster.match(code.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).isEmpty() ? 0 : static_cast<std::int32_t>(std::min(m.captured(1).toLongLong(), 2147483647LL));
}

// The stock at no place from its parts: the stock less what is out at
// customers or staged, less what the places and the return store hold.
long long ohneLagerortAus(long long bestand, long long außer, long long anPlätzen)
{
    return std::max(bestand - außer - anPlätzen, 0LL);
}

qint64 artikelschlüssel(std::int32_t artikel, std::int16_t herkunft)
{
    return (static_cast<qint64>(artikel) << 16) | static_cast<quint16>(herkunft);
}

// What the demand grid reads of an article of the order and its kind: the
// parts of the stock at no place and the rows of its places.
struct Lagerteile {
    Wert bestand;               // the count of its stock row
    bool bestandGelesen = false;
    double ausgegeben = 0;      // own stock over the issue rows
    double zurück = 0;
    long long bereitgestellt = 0;
    long long unbekannt = 0;    // its rows at "unbekannt"
    long long anPlätzen = 0;    // its rows at the places and the return store
    QList<std::pair<std::int32_t, long long>> plätze;  // those rows by place
};

// The parts for every article of the order at once, a few grouped reads
// instead of several per article. The stock and issue figures become counts
// when the article's line is filled, as the single look-ups do.
QHash<qint64, Lagerteile> lagerteileDes(std::int32_t auftrag)
{
    static const QString kArtikel = QStringLiteral("ArtikelID IN (SELECT ArtikelID FROM Ladeliste WHERE AuftragID = ?)");
    QHash<qint64, Lagerteile> teile;
    auto bestand = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand WHERE ") + kArtikel, {Wert(auftrag)});
    for (; !bestand.eof(); bestand.nächsterDatensatz()) {
        Lagerteile& t = teile[artikelschlüssel(static_cast<std::int32_t>(bestand.feld(0).alsGanzzahl()),
                                               static_cast<std::int16_t>(bestand.feld(1).alsGanzzahl()))];
        // The first row counts, as for the single look-up.
        if (t.bestandGelesen) continue;
        t.bestand = bestand.feld(2);
        t.bestandGelesen = true;
    }
    bestand.schließen();
    // Only the rows not all back add to what is out; their own index finds them.
    auto außer = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl), Sum(Anzahlzurück) FROM Kommissionen WHERE (")
                                         + QString::fromUtf8(schema::kommissionenOffen) + QStringLiteral(") AND LieferantID = ? AND ") + kArtikel
                                         + QStringLiteral(" GROUP BY ArtikelID, HerkunftID"),
                                     {Wert(std::int32_t{0}), Wert(auftrag)});
    for (; !außer.eof(); außer.nächsterDatensatz()) {
        Lagerteile& t = teile[artikelschlüssel(static_cast<std::int32_t>(außer.feld(0).alsGanzzahl()),
                                               static_cast<std::int16_t>(außer.feld(1).alsGanzzahl()))];
        t.ausgegeben = außer.feld(2).alsDouble();
        t.zurück = außer.feld(3).alsDouble();
    }
    außer.schließen();
    auto gestellt = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, Sum(Anzahl) FROM Bereitgestelltes "
                                                       "WHERE gelöscht = False AND ") + kArtikel + QStringLiteral(" GROUP BY ArtikelID, HerkunftID"),
                                        {Wert(auftrag)});
    for (; !gestellt.eof(); gestellt.nächsterDatensatz())
        teile[artikelschlüssel(static_cast<std::int32_t>(gestellt.feld(0).alsGanzzahl()), static_cast<std::int16_t>(gestellt.feld(1).alsGanzzahl()))]
            .bereitgestellt = static_cast<std::int32_t>(gestellt.feld(2).alsGanzzahl());
    gestellt.schließen();
    auto orte = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, LagerID, Inhalt FROM ArtkelLager WHERE gelöscht = False "
                                                   "AND LagerID > -2 AND ") + kArtikel + QStringLiteral(" ORDER BY ArtikelID, HerkunftID, LagerID, ID"),
                                    {Wert(auftrag)});
    for (; !orte.eof(); orte.nächsterDatensatz()) {
        Lagerteile& t = teile[artikelschlüssel(static_cast<std::int32_t>(orte.feld(0).alsGanzzahl()),
                                               static_cast<std::int16_t>(orte.feld(1).alsGanzzahl()))];
        const auto lager = static_cast<std::int32_t>(orte.feld(2).alsGanzzahl());
        const long long inhalt = orte.feld(3).alsGanzzahl();
        if (lager == -1) {
            t.unbekannt += inhalt;
        } else {
            t.anPlätzen += inhalt;
            t.plätze.append({lager, inhalt});
        }
    }
    orte.schließen();
    return teile;
}

// What "unbekannt" offers of the article from its parts, as
// Bereitstellen::unbekanntVerfügbar reads it.
long long unbekanntAus(const Lagerteile& t, std::int16_t herkunft)
{
    long long ohne = 0;
    if (herkunft == 1 || herkunft == 2) {
        const long long bestand = data::lesen::menge(t.bestand);
        const long long außer = static_cast<long long>(data::lesen::menge(t.ausgegeben - t.zurück)) + static_cast<std::int32_t>(t.bereitgestellt);
        ohne = ohneLagerortAus(bestand, außer, t.anPlätzen);
    }
    return std::max(t.unbekannt, ohne);
}

} // namespace

bool Bereitstellen::lagerortSetzen(std::int32_t id)
{
    const QString name = ortsname(id);
    // A number that names no place of this branch: the box has told it, and
    // the stagings keep taking from the place they had.
    if (name == QStringLiteral("-10")) return false;
    Lagerort = id;
    StatusBar1->setzeText(1, QStringLiteral("Lagerort: ") + name);
    return true;
}

long long Bereitstellen::ohneLagerort(std::int32_t artikel, std::int16_t herkunft)
{
    if (herkunft != 1 && herkunft != 2) return 0;
    const long long bestand = data::GetBestandsmenge(artikel, herkunft, 0);
    const long long außer = static_cast<long long>(data::GetMengeAußerHaus(artikel, herkunft, 0)) + data::GetBereitgestellteMenge(artikel, herkunft);
    const long long anPlätzen = db().einzelwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE ArtikelID = ? "
                                                               "AND HerkunftID = ? AND gelöscht = False AND LagerID >= 0"),
                                                {Wert(artikel), Wert(herkunft)})
                                    .alsGanzzahl();
    return ohneLagerortAus(bestand, außer, anPlätzen);
}

long long Bereitstellen::unbekanntVerfügbar(std::int32_t artikel, std::int16_t herkunft)
{
    const long long zeilen = db().einzelwert(QStringLiteral("SELECT Nz(Sum(Inhalt), 0) FROM ArtkelLager WHERE LagerID = -1 AND ArtikelID = ? "
                                                            "AND HerkunftID = ? AND gelöscht = False"),
                                             {Wert(artikel), Wert(herkunft)})
                                 .alsGanzzahl();
    return std::max(zeilen, ohneLagerort(artikel, herkunft));
}

// --- the demand grid --------------------------------------------------------------------------

void Bereitstellen::Grid1Aktuell()
{
    const std::int32_t auftrag = auftragVon(*this);
    Grid1->setUpdatesEnabled(false);
    Grid1->setzeZeilen(2);
    QList<QStringList> zeilen;
    QList<bool> positionszeile;
    // Per article and kind: what "unbekannt" offers and the rows of its
    // places, read once for all its positions.
    QHash<qint64, QList<std::pair<std::int32_t, long long>>> plätzeDes;
    try {
        // What is staged for the order, per article, kind and position, read once.
        QHash<QString, long long> bereit;
        auto gestellt = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, DetaillID, Sum(Anzahl) FROM Bereitgestelltes "
                                                           "WHERE AuftragNr = ? AND gelöscht = False GROUP BY ArtikelID, HerkunftID, DetaillID"),
                                            {Wert(auftrag)});
        for (; !gestellt.eof(); gestellt.nächsterDatensatz())
            bereit.insert(QStringLiteral("%1:%2:%3").arg(gestellt.feld(0).alsGanzzahl()).arg(gestellt.feld(1).alsGanzzahl()).arg(gestellt.feld(2).alsGanzzahl()),
                          std::clamp<long long>(gestellt.feld(3).alsGanzzahl(), -32768LL, 32767LL));
        gestellt.schließen();
        const QHash<qint64, Lagerteile> teile = lagerteileDes(auftrag);
        auto rs = db().öffneRecordset(kLadeliste, {Wert(auftrag), Wert(auftrag), Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const int anzahl = static_cast<int>(rs.feld(0).alsGanzzahl());
            const auto artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            const auto herkunft = static_cast<std::int16_t>(rs.feld(2).alsGanzzahl());
            const auto detaill = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
            const QString bis = rs.feld(4).alsDatum().toString(QStringLiteral("dd.MM.yyyy"));
            const int offen = anzahl - static_cast<int>(bereit.value(QStringLiteral("%1:%2:%3").arg(artikel).arg(herkunft).arg(detaill), 0));
            if (offen <= 0) continue;
            const QString name = bezeichnung(artikel, herkunft);
            zeilen << QStringList{zahl(detaill), QString(), QString(), zahl(offen), name,
                                  QStringLiteral("Bereich: ") + data::GetPositionsBereichsname(detaill), bis, QString(), QString()};
            positionszeile << true;
            // The places other than "unbekannt" by their rows; "unbekannt"
            // once, with its rows or the stock at no place when that is more,
            // so that stock never put at a place is staged from there.
            const qint64 schlüssel = artikelschlüssel(artikel, herkunft);
            auto gelesen = plätzeDes.find(schlüssel);
            if (gelesen == plätzeDes.end()) {
                QList<std::pair<std::int32_t, long long>> plätze;
                const Lagerteile t = teile.value(schlüssel);
                const long long unbekannt = unbekanntAus(t, herkunft);
                if (unbekannt > 0) plätze.append({-1, unbekannt});
                plätze.append(t.plätze);
                gelesen = plätzeDes.insert(schlüssel, plätze);
            }
            const QList<std::pair<std::int32_t, long long>>& plätze = *gelesen;
            for (const auto& [lager, inhalt] : plätze) {
                // A place offers what the position still needs at most.
                const long long angebot = std::min<long long>(inhalt, offen);
                if (angebot <= 0) continue;
                const QString ort = lager == -1 ? QStringLiteral("unbekannt")
                                    : lager == 0 ? QStringLiteral("Rücklieferung")
                                                 : ortsname(lager);
                zeilen << QStringList{zahl(artikel), zahl(herkunft), zahl(lager), zahl(angebot), name, ort, zahl(detaill), bis, zahl(lager)};
                positionszeile << false;
            }
        }
    } catch (const DbFehler& f) {
        // The grid shows the lines read so far.
        dialogs::fehlerMelden(f);
    }
    Grid1->zeilenFüllen(2, zeilen);
    for (int i = 0; i < zeilen.size(); ++i) {
        const int z = i + 2;
        if (positionszeile[i]) {
            for (int s = 3; s < 9; ++s) {
                Grid1->setzeHintergrund(z, s, kPosition);
                Grid1->setzeVordergrund(z, s, kWeiß);
            }
        } else {
            for (int s = 0; s < 9; ++s) Grid1->setzeVordergrund(z, s, kBlau);
        }
    }
    if (Grid1->zeilen() > 2) Grid1->setzeZeile(Grid1->zeilen() - 1);
    Grid1->setUpdatesEnabled(true);
}

// --- a count from a place line ----------------------------------------------------------------

void Bereitstellen::Grid1_Click(int zeile, int spalte)
{
    (void)spalte;
    if (zeile < 2 || zeile >= Grid1->zeilen()) return;
    if (Grid1->hintergrund(zeile, 3) == kPosition) return;
    const auto lager = static_cast<std::int32_t>(Grid1->text(zeile, 2).trimmed().toLong());
    // A line of a place this branch does not know stages nothing: it must
    // not book from the place chosen before.
    if (!lagerortSetzen(lager)) return;
    const auto artikel = static_cast<std::int32_t>(Grid1->text(zeile, 0).trimmed().toLong());
    const auto herkunft = static_cast<std::int16_t>(Grid1->text(zeile, 1).trimmed().toInt());
    try {
        const Wert container = db().einzelwert(QStringLiteral("SELECT TOP 1 ContainerID FROM Container WHERE ArtikelID = ? AND HerkunftID = ? "
                                                              "AND gelöscht = False"),
                                               {Wert(artikel), Wert(herkunft)});
        if (!container.istNull()) {
            containerRahmenZeigen(artikel, herkunft, lager, static_cast<std::int32_t>(Grid1->text(zeile, 6).trimmed().toLong()));
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    List1->setCurrentRow(-1);
    List1->clearSelection();
    List2->clear();
    Grid3->setzeZeilen(2);
    Text2->setText(Grid1->text(zeile, 3).trimmed());
    Label6->setText(Grid1->text(zeile, 4));
    Label4->setText(ortsname(lager));
    LagerID->setText(QStringLiteral("0"));
    // The frame holds its line's place and the container chosen now: a
    // question answered meanwhile or another entry clicked does not move them.
    zählziel_ = Zählziel{lager, 0, 0};
    if (gewählt(List3)) {
        Label5->setText(ctl::kurztextAus(List3->currentItem()->text()));
        ContainerID->setText(QString::number(gewählteId(List3)));
        zählziel_.container = gewählteId(List3);
        try {
            zählziel_.containerGerät = data::GetContainerInventarNr(zählziel_.container);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    } else {
        Label5->setText(QStringLiteral("kein Container"));
        ContainerID->setText(QStringLiteral("-1"));
    }
    DetaillID->setText(Grid1->text(zeile, 6).trimmed());
    ArtikelID->setText(QString::number(artikel));
    HerkunftID->setText(QString::number(herkunft));
    data::RahmenZentrieren(Frame8, this);
    setzeStandardknopf(Command2);
    setzeAbbruchknopf(Command3);
    menutod();
    Text2->setFocus();
    Text2->selectAll();
}

void Bereitstellen::Command2_Click()
{
    // A count is a whole number as typed ("1x" or "1,5" is none): anything
    // else is refused before it is read, the frame stays open with the text
    // for correcting and nothing is staged.
    static const QRegularExpression ganzeZahl(QStringLiteral("^\\s*-?[0-9]+\\s*$"));
    if (!ganzeZahl.match(Text2->text()).hasMatch()) {
        dialogs::meldung(QStringLiteral("Unzulässige Anzahl!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         dialogs::kWächter);
        Text2->setFocus();
        Text2->selectAll();
        return;
    }
    const double wert = data::GetZahlwert(Text2->text());
    // Far outside the 16-bit count: the booking refuses it like any other.
    const int anzahl = std::abs(wert) > 1e6 ? 1000000 : static_cast<int>(std::lround(wert));
    const auto artikel = static_cast<std::int32_t>(ArtikelID->text().toLong());
    const auto herkunft = static_cast<std::int16_t>(HerkunftID->text().toInt());
    const auto position = static_cast<std::int32_t>(DetaillID->text().toLong());
    if (!Bereitstellenprüfen(static_cast<std::int16_t>(std::clamp(anzahl, -32768, 32767)), artikel, herkunft, QStringLiteral("0"))) {
        Frame8->hide();
        freigeben();
        return;
    }
    Buchung b{anzahl, artikel, herkunft, zählziel_.container, position, QStringLiteral("0"), zählziel_.lager};
    b.containerGerät = zählziel_.containerGerät;
    // Refused or failed: the frame stays open with the count as typed; when
    // its container is gone or out, it closes and the lists show what is there now.
    if (!Bereitstellenbuchen(b)) {
        if (containerAbgelehnt_) {
            Frame8->hide();
            freigeben();
            nachBuchungFüllen();
        }
        return;
    }
    Frame8->hide();
    freigeben();
    Grid1Aktuell();
    Grid4Aktuell();
    List3_Click();
}

void Bereitstellen::Command3_Click()
{
    Frame8->hide();
    freigeben();
}

// --- scanning ---------------------------------------------------------------------------------

void Bereitstellen::Text1_KeyPress(int& taste)
{
    if (taste != 13) return;
    taste = 0;
    // A scan that waits for its question is not started a second time.
    if (scanLäuft_) return;
    scanLäuft_ = true;
    QPointer<Bereitstellen> selbst(this);
    const QString code = Text1->text();
    auto ende = [&] {
        if (!selbst) return;
        scanLäuft_ = false;
        Text1->clear();
        if (Text1->isEnabled()) Text1->setFocus();
    };

    if (const auto ort = lagerortcode(code)) {
        lagerortSetzen(*ort);
        ende();
        return;
    }

    try {
        const std::int32_t nr = data::GetInventarNrausBarcode(code);
        const std::int32_t kombi = data::GetKombiIDausInventarNr2(nr);
        const std::int16_t herkunft = kombi != 0 ? 2 : 1;
        const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
        if (artikel == 0) {  // the function has told it
            ende();
            return;
        }
        // The entry carries the item's barcode as stored, however it was typed.
        const QString barcode = data::GetZusatzcode(nr);

        if (herkunft == 1) {
            QList<std::int32_t> orte;
            auto rs = db().öffneRecordset(QStringLiteral("SELECT LagerID FROM ArtkelLager WHERE Inhalt > 0 AND gelöscht = False "
                                                         "AND HerkunftID = 1 AND ArtikelID = ? AND LagerID > -2"),
                                          {Wert(artikel)});
            for (; !rs.eof(); rs.nächsterDatensatz()) orte << static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            // Stock at no place is offered from "unbekannt".
            if (!orte.contains(-1) && ohneLagerort(artikel, herkunft) > 0) orte.prepend(-1);
            if (orte.size() == 1) {
                lagerortSetzen(orte[0]);
            } else if (Lagerort == 0) {
                List4->clear();
                for (std::int32_t o : orte) List4->addItem(ctl::eintrag(ortsname(o), o));
                // No place to choose: the frame says where places are made.
                List4->setVisible(!orte.isEmpty());
                KeinLagerort->setVisible(orte.isEmpty());
                Text3->clear();
                lagerGewählt_ = false;
                data::RahmenZentrieren(Frame10, this);
                Command6->setEnabled(false);
                setzeAbbruchknopf(Command5);
                Text3->setFocus();
                if (!wartenBisVerborgen(Frame10)) return;
                // Only OK with a chosen place goes on; "Abbrechen" ends the scan.
                if (!lagerGewählt_ || !gewählt(List4)) {
                    ende();
                    return;
                }
            } else if (orte.contains(Lagerort)) {
                lagerortSetzen(Lagerort);
            }
        }

        // The place the scan takes from, decided now: a line clicked or a
        // label scanned while "Bereich wählen" waits does not move it.
        const std::int32_t lager = Lagerort;
        if (!Bereitstellenprüfen(1, artikel, herkunft, barcode)) {
            ende();
            return;
        }

        const std::int32_t auftrag = auftragVon(*this);
        QList<std::int32_t> positionen;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT DetaillID FROM Ladeliste WHERE AuftragID = ? AND ArtikelID = ? "
                                                     "AND HerkunftID = ? ORDER BY DetaillID"),
                                      {Wert(auftrag), Wert(artikel), Wert(herkunft)});
        for (; !rs.eof(); rs.nächsterDatensatz()) positionen << static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
        std::int32_t position = 0;
        if (positionen.isEmpty()) {
            dialogs::meldung(QStringLiteral("Dieser Artikel steht nicht auf der Ladeliste des Auftrags!"), dialogs::Knöpfe::ok,
                             dialogs::Symbol::ausruf, containerbereich::kWächter);
            ende();
            return;
        }
        if (positionen.size() == 1) {
            position = positionen[0];
        } else {
            List5->clear();
            for (std::int32_t d : positionen) List5->addItem(ctl::eintrag(data::GetPositionsBereichsname(d), d));
            bereichGewählt_ = false;
            data::RahmenZentrieren(Frame11, this);
            setzeStandardknopf(Command8);
            setzeAbbruchknopf(Command7);
            menutod();
            if (!wartenBisVerborgen(Frame11)) return;
            freigeben();
            if (!bereichGewählt_ || !gewählt(List5)) {
                ende();
                return;
            }
            position = gewählteId(List5);
        }

        const std::int32_t container = data::GetContainerIDausInventarNr(nr);
        if (Bereitstellenbuchen(1, artikel, herkunft, container, position, barcode, lager)) nachBuchungFüllen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    ende();
}

// --- "Lagerort wählen" ------------------------------------------------------------------------

void Bereitstellen::List4_Click()
{
    if (!gewählt(List4)) return;
    Command6->setEnabled(true);
    setzeStandardknopf(Command6);
}

void Bereitstellen::Text3_KeyPress(int& taste)
{
    Command6->setEnabled(true);
    if (taste != 13) return;
    taste = 0;
    // The number after the first "L", else the number at the start.
    const QString text = Text3->text();
    const qsizetype l = text.indexOf(QLatin1Char('L'));
    const auto id = static_cast<std::int32_t>(std::lround(data::GetZahlwert(l >= 0 ? text.mid(l + 1) : text)));
    lagerortSetzen(id);
    // The place typed is chosen in the list when the article lies there.
    for (int i = 0; i < List4->count(); ++i)
        if (ctl::idAus(List4->item(i)->text()) == id) {
            List4->setCurrentRow(i);
            List4_Click();
        }
}

void Bereitstellen::Command6_Click()
{
    if (gewählt(List4)) {
        lagerortSetzen(gewählteId(List4));
        lagerGewählt_ = true;
    }
    Command5_Click();
}

void Bereitstellen::Command5_Click()
{
    Frame10->hide();
    // Another frame that holds the window keeps it locked.
    freigeben();
    Text1->clear();
    if (Text1->isEnabled()) Text1->setFocus();
}

// --- "Bereich wählen" -------------------------------------------------------------------------

void Bereitstellen::Command8_Click()
{
    if (!gewählt(List5)) return;
    bereichGewählt_ = true;
    Frame11->hide();
    freigeben();
}

void Bereitstellen::Command7_Click()
{
    Frame11->hide();
    freigeben();
}

} // namespace warehouse
