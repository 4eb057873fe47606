// The options of a chosen rental article, kit or system: the candidate list
// with the stock figures, the option grid Grid2 with price and cost of every
// way to serve the position, and the choice of an option by a click.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/bedarf.h"
#include "data/bestand.h"
#include "data/kandidaten.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;
using kalkulation::eintragWählen;
using kalkulation::schritt;

namespace {

// An amount of an entry box: "0.00", or the fixed text given for a Null.
QString betragOder(const Wert& w, const QString& fürNull)
{
    return w.istNull() ? fürNull : core::betragText(w.alsDouble());
}

// An amount of a grid cell; a Null shows as an empty cell.
QString zelle(const Wert& w) { return w.istNull() ? QString() : core::betragText(w.alsDouble()); }

} // namespace

// --- candidate list and figures ---------------------------------------------------

void Kalkulation::kandidatenSchreiben(std::int32_t id, int herkunft)
{
    schritt([&] { data::KandidatenSchreiben(db(), id, static_cast<std::int16_t>(herkunft)); });
}

// The order counts: kandidatenSchreiben stores the candidates in the database and Tabelle2 reads
// them back with KandidatenLesen, so a grid built first would show the list of an earlier choice.
// The stock figures are refreshed here for an article (1) only; for another kind the labels stay
// as they are.
void Kalkulation::Kandidatenaufbau(std::int32_t id, int herkunft)
{
    kandidatenSchreiben(id, herkunft);
    if (herkunft == 1) Bestandszahlen(id, 1);
    Tabelle2();
}

void Kalkulation::Bestandszahlen(std::int32_t id, int herkunft)
{
    // Writes one figure into its label, each in a schritt of its own. The conversion to qint64
    // cuts off decimals, so 4.8 shows as 4.
    const auto zahl = [](QLabel* l, auto&& wert) { schritt([&] { l->setText(QString::number(qint64(wert()))); }); };
    if (herkunft == 1) {
        zahl(Label68[0], [&] { return data::GetEinzelteilbestand(id); });
        // The items counted in the total: undeleted ones, of every branch.
        zahl(Label68[2], [&] {
            return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? "
                                                  "AND Einsetzbar = False AND gelöscht = False"),
                                   {id})
                .alsDouble();
        });
    } else {
        // The total counts usable kits only; the unusable ones are shown, not
        // subtracted again.
        zahl(Label68[0], [&] { return data::GetBestandsmenge(id, 2, 0); });
        zahl(Label68[2], [&] {
            return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Kombinationen WHERE KombiArtikelID = ? "
                                                  "AND Einsetzbar = False AND gelöscht = False"),
                                   {id})
                .alsDouble();
        });
    }
    // Peak demand within the period of the entry frame. Each end of the period is put together
    // from two boxes with a blank between them, Text1 and Text3 for the start, Text2 and Text4 for
    // the end.
    zahl(Label68[3], [&] {
        return data::GetSpitzenbedarf(Text1->text() + QLatin1Char(' ') + Text3->text(),
                                      Text2->text() + QLatin1Char(' ') + Text4->text(), id, static_cast<std::int16_t>(herkunft));
    });
    // The available figure is worked out from the numbers on the labels, not from fresh queries,
    // so it matches what the user sees. With a total of 10, a peak demand of 3 and 2 unusable
    // items, an article shows 10 - 3 - 2 = 5, but a kit 10 - 3 = 7, because its total already
    // leaves the unusable ones out. Nothing stops the result at zero: a negative number means that
    // the demand exceeds the stock.
    const auto gezeigt = [](const QLabel* l) { return data::GetZahlwert(l->text()); };
    double verfügbar = gezeigt(Label68[0]) - gezeigt(Label68[3]);
    if (herkunft == 1) verfügbar -= gezeigt(Label68[2]);
    Label68[1]->setText(QString::number(qint64(verfügbar)));
}

// --- option grid ------------------------------------------------------------------

std::optional<QString> Kalkulation::rechnungstextDesArtikels(std::int32_t artikel, std::int32_t sprache)
{
    // Language 0 reads the text stored with the article itself. The two kinds of "no text" differ
    // for the callers: nullopt makes them leave Text8 as it is, while an empty string makes them
    // clear it. A Null in the article's own row gives nullopt, a missing translation the empty
    // string.
    if (sprache == 0) {
        const Wert text = db().einzelwert(
            QStringLiteral("SELECT Rechnungstext FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"), {artikel});
        if (text.istNull()) return std::nullopt;
        return text.alsGetrimmterText();
    }
    // No invoice text in the order's language empties the box.
    std::int32_t id = artikel;
    std::int16_t herkunft = 1;
    try {
        return data::GetFremdsprachentext(id, herkunft, sprache, 3).trimmed();
    } catch (const DbFehler&) {
        // A language row whose invoice text is Null: no text either.
        return QString();
    }
}

void Kalkulation::rechnungstextInSprache(std::int32_t sprache)
{
    // The language is recorded even when no text is swapped below, because Tabelle2 takes it from
    // the order the next time it builds the options.
    eigenerAuftrag_.SprachID = sprache;
    // Without a remembered article there is nothing to read a translation for. Tabelle2 clears
    // textwahl_ at its start and sets it again only for an article candidate, so after a list of
    // kits alone the text box keeps its content.
    if (!textwahl_) return;
    schritt([&] {
        const std::optional<QString> text = rechnungstextDesArtikels(textwahl_->artikel, sprache);
        if (text) ctl::setzeText(Text8, *text);
        // The text is taken from the box after it was set, so textwahl_ holds what the box really
        // contains, also when the article had no text and the old one stayed. The new value is
        // complete before it replaces the old one, which is why artikel can still be read from it.
        textwahl_ = Textwahl{sprache, textwahl_->artikel, Text8->toPlainText()};
    });
}

void Kalkulation::Tabelle2()
{
    // The language of the calculation's own order, as it was read when the
    // window took it; a booking of the text checks it under the lock.
    const std::int32_t sprachID = eigenerAuftrag().SprachID;
    // Forgotten before the list is rebuilt, so that a list without an article candidate does not
    // keep the article and text of the previous one.
    textwahl_.reset();
    const int art = Herkunft->text().toInt();
    // Keeps the kind the list was built for. The Herkunft field cannot serve for that later, since
    // Grid2_Click overwrites it with the kind of the clicked option, for example 7 for an offer on
    // an article.
    optionenArt_ = art;
    while (Grid2->zeilen() > 2) Grid2->zeileEntfernen(Grid2->zeilen() - 1);
    QList<data::Kandidat> kandidaten;
    schritt([&] { kandidaten = data::KandidatenLesen(db()); });

    // Adds one option as five tab-separated cells: name, price, cost, kind and ID. Grid2_Click
    // reads kind and ID back from columns 3 and 4, so the order of the cells must stay the same in
    // both places. The result is the index of the last row, the one just added.
    const auto zeileAnfügen = [this](const Wert& name, const QString& preis, const QString& kosten, int herkunft,
                                     std::int32_t id) {
        Grid2->zeileHinzufügen(name.alsText() + QLatin1Char('\t') + preis + QLatin1Char('\t') + kosten + QLatin1Char('\t') +
                               QString::number(herkunft) + QLatin1Char('\t') + QString::number(id));
        return Grid2->zeilen() - 1;
    };

    for (const data::Kandidat& k : kandidaten) {
        // One step per candidate: a return inside it drops only this candidate, and the loop goes
        // on with the next.
        schritt([&] {
            switch (k.herkunftID) {
            case 1: {
                auto rs = db().öffneRecordset(QStringLiteral("SELECT Artikelbezeichnung, Preis, Kosten, Rechnungstext "
                                                             "FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"),
                                              {k.artikelID});
                // A candidate whose row is gone or has no name gets no grid row and leaves the
                // entry boxes untouched.
                if (rs.eof() || rs.feld(0).istNull()) return;
                zeileAnfügen(rs.feld(0), zelle(rs.feld(1)), zelle(rs.feld(2)), 1, k.artikelID);
                Text6->setText(betragOder(rs.feld(1), QStringLiteral("0,00")));
                Text7->setText(betragOder(rs.feld(2), QStringLiteral("0,00")));
                // Its fields have been used by now; the record set is closed before
                // rechnungstextDesArtikels sends a query of its own.
                rs.schließen();
                if (const std::optional<QString> text = rechnungstextDesArtikels(k.artikelID, sprachID))
                    ctl::setzeText(Text8, *text);
                // Set even when the article has no invoice text, so that a later change of
                // language still knows which article to read.
                textwahl_ = Textwahl{sprachID, k.artikelID, Text8->toPlainText()};
                break;
            }
            case 2: {
                auto rs = db().öffneRecordset(QStringLiteral("SELECT KombiArtikelBezeichnung, KombinationsPreis, Kosten, "
                                                             "KombiRechnungstext FROM KombiArtikel WHERE KombiArtikelID = ?"),
                                              {k.artikelID});
                if (rs.eof() || rs.feld(0).istNull()) return;
                zeileAnfügen(rs.feld(0), zelle(rs.feld(1)), zelle(rs.feld(2)), 2, k.artikelID);
                if (art != 2) return;  // a kit listed for a chosen article leaves the entry as it is
                Text6->setText(betragOder(rs.feld(1), QStringLiteral("0,00")));
                Text7->setText(betragOder(rs.feld(2), QStringLiteral("0,00")));
                // A kit without an invoice text leaves the box as it is; this text comes from the
                // kit's own row, whatever the order's language.
                if (!rs.feld(3).istNull()) ctl::setzeText(Text8, rs.feld(3).alsGetrimmterText());
                break;
            }
            // A system only gets its grid row; its price, cost and text reach the entry boxes when
            // the row is clicked.
            case 3: {
                auto rs = db().öffneRecordset(
                    QStringLiteral("SELECT Systemname, Systempreis, Kosten FROM Systeme WHERE SystemID = ?"), {k.artikelID});
                if (rs.eof() || rs.feld(0).istNull()) return;
                zeileAnfügen(rs.feld(0), zelle(rs.feld(1)), zelle(rs.feld(2)), 3, k.artikelID);
                break;
            }
            // For this kind artikelID is the number of an offer, not of an article. The offer must
            // be for the kind being calculated (art), and its supplier must exist in Adressen, or
            // the join returns no row and the option is left out.
            case 7: {
                auto rs = db().öffneRecordset(
                    QStringLiteral("SELECT ZugAngebote.ArtikelbezeichnungID, ZugAngebote.Preis, Adressen.Suchname "
                                   "FROM ZugAngebote INNER JOIN Adressen ON ZugAngebote.AdressenID = Adressen.AdressenID "
                                   "WHERE ZugAngebote.AngebotID = ? AND ZugAngebote.HerkunftID = ?"),
                    {k.artikelID, art});
                if (rs.eof()) return;
                // Copied out before the record set is closed, as all three are needed for the
                // second query and the grid row.
                const Wert artikel = rs.feld(0);
                const Wert angebotspreis = rs.feld(1);
                const QString lieferant = rs.feld(2).alsGetrimmterText();
                rs.schließen();
                // ArtikelbezeichnungID of an offer points into a different table depending on the
                // kind: articles for 1, kits for 2, systems otherwise.
                const QString sql = art == 1   ? QStringLiteral("SELECT Artikelbezeichnung, Preis FROM Artikelbezeichnungen "
                                                                "WHERE ArtikelbezeichnungID = ?")
                                    : art == 2 ? QStringLiteral("SELECT KombiArtikelBezeichnung, KombinationsPreis FROM KombiArtikel "
                                                                "WHERE KombiArtikelID = ?")
                                               : QStringLiteral("SELECT Systemname, Systempreis FROM Systeme WHERE SystemID = ?");
                auto gut = db().öffneRecordset(sql, {artikel});
                if (gut.eof() || gut.feld(0).istNull()) return;
                const QString name = gut.feld(0).alsText() + QStringLiteral(" von ") + lieferant;
                // The price column shows the own list price and the cost column what the supplier
                // asks. An article listed at 80 and offered at 55 gives a row with price 80 and
                // cost 55.
                const int z = zeileAnfügen(name, zelle(gut.feld(1)), zelle(angebotspreis), 7, k.artikelID);
                // A name wider than the first column gets a row of double height. The height is
                // doubled once, however long the name is.
                if (Grid2->fontMetrics().horizontalAdvance(name) > Grid2->columnWidth(0))
                    Grid2->setzeZeilenhöhe(z, Grid2->zeilenhöhe(z) * 2);
                break;
            }
            default: break;  // no option of this kind
            }
        });
    }
    Grid2->show();
    Grid1->setzeSpalte(0);
    Text5->setFocus();
}

// --- option choice ----------------------------------------------------------------

void Kalkulation::Grid2_Click()
{
    // Kind and ID of the option come from columns 3 and 4, as Tabelle2 filled them. The kind
    // decides where price, cost and texts are read from; the ID is that of an article, kit, system
    // or offer accordingly.
    const int z = Grid2->zeile();
    const int art = int(data::GetZahlwert(Grid2->text(z, 3)));
    const std::int32_t id = static_cast<std::int32_t>(data::GetZahlwert(Grid2->text(z, 4)));

    if (art == 1) {
        Herkunft->setText(QStringLiteral("1"));
        schritt([&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Preis, Kosten, Rechnungstext, Beschreibung "
                                                         "FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"),
                                          {id});
            // Leaves only this step: the boxes keep their content, while title and lists are still
            // set below.
            if (rs.eof()) return;
            Text6->setText(betragOder(rs.feld(0), QStringLiteral("0,00")));
            Text7->setText(betragOder(rs.feld(1), QStringLiteral("0.00")));
            // For an article a Null text or description keeps what is shown, unlike the kit and
            // system branch, which clears both.
            if (!rs.feld(2).istNull()) ctl::setzeText(Text8, rs.feld(2).alsGetrimmterText());
            if (!rs.feld(3).istNull()) Label26->setText(rs.feld(3).alsGetrimmterText());
        });
        Frame1->setTitle(QStringLiteral("Hinzufügen Artikel"));
        Combo2->show();
        // The group is looked up from the article and chosen in Combo1 before the article is
        // chosen in Combo2. This branch does not fill Combo2 itself, in contrast to the one for
        // kits and systems.
        std::int32_t gruppe = 0;
        schritt([&] { gruppe = data::GetArtikelgruppenID(id); });
        data::ListeFüllen(Combo1, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        eintragWählen(Combo1, gruppe);
        Combo1->show();
        eintragWählen(Combo2, id);
    } else if (art == 2 || art == 3) {
        const bool kit = art == 2;
        Herkunft->setText(QString::number(art));
        Frame1->setTitle(kit ? QStringLiteral("Hinzufügen Kombination") : QStringLiteral("Hinzufügen System aus eigenem Bestand"));
        Combo2->show();
        // Combo2 is used for kits and systems alike, so it is refilled with the right kind before
        // the entry is chosen. Deleted ones are not in the list.
        if (kit)
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel "
                                             "WHERE gelöscht = False ORDER BY KombiArtikelBezeichnung"),
                              QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
        else
            data::ListeFüllen(Combo2,
                              QStringLiteral("SELECT Systemname, SystemID FROM Systeme WHERE gelöscht = False ORDER BY Systemname"),
                              QStringLiteral("Systemname"), QStringLiteral("SystemID"));
        eintragWählen(Combo2, id);
        // Cost is kept until the controls have been switched over. The flag gelesen separates two
        // cases that both leave kosten without an amount: a row with a Null cost shows "0,00",
        // while a missing row leaves Text7 alone.
        Wert kosten;
        bool gelesen = false;
        schritt([&] {
            auto rs = db().öffneRecordset(
                kit ? QStringLiteral("SELECT KombinationsPreis, KombiRechnungstext, KombiArtikelBeschreibung, Kosten "
                                     "FROM KombiArtikel WHERE KombiArtikelID = ?")
                    : QStringLiteral("SELECT Systempreis, Rechnungstext, Systembeschreibung, Kosten FROM Systeme WHERE SystemID = ?"),
                {id});
            if (rs.eof()) return;
            Text6->setText(betragOder(rs.feld(0), QStringLiteral("0,00")));
            // Null empties the text and the description here, so that those of the previously
            // chosen option do not stay with this kit or system.
            ctl::setzeText(Text8, rs.feld(1).istNull() ? QString() : rs.feld(1).alsGetrimmterText());
            Label26->setText(rs.feld(2).istNull() ? QString() : rs.feld(2).alsGetrimmterText());
            kosten = rs.feld(3);
            gelesen = true;
        });
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo3, Label10, Label12}) w->hide();
        Label11->setText(kit ? QStringLiteral("Auswahl Kombination") : QStringLiteral("Auswahl System"));
        Label11->show();
        if (gelesen) Text7->setText(betragOder(kosten, QStringLiteral("0,00")));
    } else if (art == 7) {
        Herkunft->setText(QStringLiteral("7"));
        // Price and cost are taken over from the clicked row, where Tabelle2 put the own list
        // price and the supplier's price. A Null price therefore arrives as an empty box, not as
        // "0,00".
        Text6->setText(Grid2->text(z, 1));
        Text7->setText(Grid2->text(z, 2));
        schritt([&] {
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT HerkunftID, Anmerkung, ArtikelbezeichnungID FROM ZugAngebote WHERE AngebotID = ?"), {id});
            if (rs.eof()) return;
            // The kind of goods the offer is for, not the kind of the option, which stays 7. It
            // selects the frame title and the table that holds the invoice text, since the text is
            // that of the own article, kit or system.
            const int angebotsart = rs.feld(0).alsInt();
            const Wert artikel = rs.feld(2);
            if (!rs.feld(1).istNull()) Label26->setText(rs.feld(1).alsGetrimmterText());
            rs.schließen();
            QString sql;
            if (angebotsart == 1) {
                Frame1->setTitle(QStringLiteral("Hinzufügen Artikel"));
                sql = QStringLiteral("SELECT Rechnungstext FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?");
            } else if (angebotsart == 2) {
                Frame1->setTitle(QStringLiteral("Hinzufügen Kombination"));
                sql = QStringLiteral("SELECT KombiRechnungstext FROM KombiArtikel WHERE KombiArtikelID = ?");
            } else if (angebotsart == 3) {
                Frame1->setTitle(QStringLiteral("Hinzufügen System"));
                sql = QStringLiteral("SELECT Rechnungstext FROM Systeme WHERE SystemID = ?");
            } else {
                // An offer for another kind of goods keeps title and text as they are; the code
                // after the step still runs.
                return;
            }
            const Wert text = db().einzelwert(sql, {artikel});
            if (!text.istNull()) ctl::setzeText(Text8, text.alsGetrimmterText());
        });
    }

    // Called after the branches, when Text6 and Text7 hold the values of the chosen option.
    Rabattberechnung();
    // In change mode Command1 is left as it is; Command7 is enabled in both modes.
    if (!core::zustand().Änderungsmodus) Command1->setEnabled(true);
    Command7->setEnabled(true);
    Text5->setFocus();
}

} // namespace orders
