// The contents calculator of the stock window (Frame14): it adds up the
// rent and cost of a kit's items or a system's lines, or the dimensions and
// weight of a kit's items, and stores the figures shown with the kit article
// or the system. Its mode stands in the frame's "Tag" property:
// "Kombipreise", "Systempreis" or "Kombimaße".
//
// A kit article stands for all its kits: the calculator takes its live kit
// with the lowest number (KombiID). When that kit holds no item, nothing can
// be added up: the fields are emptied and OK stays disabled, so that a kit
// article never gets the figures of an earlier use of the frame.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "core/sperren.h"
#include "data/artikel.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "stock/bestand/intern.h"
#include "stock/intern.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace stock {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kKombipreise = QStringLiteral("Kombipreise");
const QString kSystempreis = QStringLiteral("Systempreis");
const QString kKombimaße = QStringLiteral("Kombimaße");

QString modus(const QGroupBox* rahmen) { return rahmen->property("Tag").toString(); }

// A figure of a line: "0.00", or an empty cell for a missing value.
QString zelle(const Wert& w) { return w.istNull() ? QString() : formatZahl(w.alsDouble(), 2); }

// A dimension of the largest item: "0.00", or the word for a missing one.
QString maß(const Wert& w, const QString& fehlt) { return w.istNull() ? fehlt : formatZahl(w.alsDouble(), 2); }

// The items of the kit article's live kit with the lowest number, largest
// volume first, then by designation.
platform::db::Recordset kitinhalt(long kombiartikel)
{
    const Wert kit = db().einzelwert(QStringLiteral("SELECT TOP 1 KombiID FROM Kombinationen WHERE KombiArtikelID = ? "
                                                    "AND gelöscht = False ORDER BY KombiID"),
                                     {static_cast<std::int32_t>(kombiartikel)});
    return db().öffneRecordset(
        QStringLiteral("SELECT ArtikelBezeichnungen.ArtikelBezeichnungID, ArtikelBezeichnungen.ArtikelBezeichnung, "
                       "ArtikelBezeichnungen.Preis, ArtikelBezeichnungen.Kosten, ArtikelBezeichnungen.Volumen, "
                       "ArtikelBezeichnungen.Gewicht, ArtikelBezeichnungen.[Länge], ArtikelBezeichnungen.Breite, "
                       "ArtikelBezeichnungen.[Höhe] FROM Einzelteile INNER JOIN ArtikelBezeichnungen "
                       "ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID "
                       "WHERE Einzelteile.KombiID = ? "
                       "ORDER BY ArtikelBezeichnungen.Volumen DESC, ArtikelBezeichnungen.ArtikelBezeichnung"),
        {kit.istNull() ? Wert(std::int32_t(-1)) : kit});
}

} // namespace

void Bestandserfassung::Command21_Click(int index)
{
    menutod();
    Text45->clear();
    if (index == 3) {
        const long artikel = artikelID();
        if (artikel <= 0) {
            menuwach();
            return;
        }
        rahmenÖffnen(Frame9, Command22, Command25);
        try {
            Text45->setText(formatZahl(data::GetStandardpreis(static_cast<std::int32_t>(artikel), 1), 2));
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
        }
        Einsätzeholen();
        const auto bestand = static_cast<std::int16_t>(std::lround(data::GetZahlwert(Label19[0]->text())));
        Text47[1]->setText(formatZahl(Anschaffungskosten(artikel, bestand), 2));
        // The frame's edit begins with the article's period and cost as stored.
        kostenBearbeitung_.emplace(data::Satzbearbeitung::Art{
            intern::gezeigterArtikel(artikel, artikelnameGanz(), gruppenID()),
            {QStringLiteral("Abschreibung"), QStringLiteral("Kosten")},
            QStringLiteral("Die Kosten wurden inzwischen an einem anderen Arbeitsplatz geändert!"),
            false,
            kWächter,
            // Under the title the frame's other messages carry.
            platform::dialogs::Fehlerform{kFehlerform.einleitung, kFehlerform.nummernvorsatz, kFehlerform.symbol, kWächter}});
        // Gone meanwhile: told, and OK tells it again and closes the frame.
        (void)kostenBearbeitung_->beginnen();
        kostenGelesenZeigen();
        Frame12[0]->raise();
        KalkulationAktuell(artikel, 1);
        return;
    }

    const QString m = index == 0 ? kKombipreise : index == 1 ? kSystempreis : kKombimaße;
    Command33->setEnabled(false);
    Frame14->setProperty("Tag", m);

    Maßtabelle->hide();
    leerenBisZweiZeilen(Maßtabelle);
    Maßtabelle->setzeZeile(0);
    Maßtabelle->setzeSpalte(1);
    const double breiten[4] = {1, 4100, 800, 800};
    for (int s = 0; s < 4; ++s) {
        Maßtabelle->setzeSpaltenbreite(s, breiten[s]);
        Maßtabelle->setzeSpaltenausrichtung(s, s == 1 ? 1 : 7);
        Maßtabelle->setzeFesteAusrichtung(s, s == 1 ? 1 : 7);
    }
    Maßtabelle->setzeZeilenhöhe(1, 1);
    Maßtabelle->setzeText(0, 0, QString());
    Maßtabelle->setzeText(0, 1, QStringLiteral("Artikel"));
    Maßtabelle->setzeText(0, 2, m == kKombimaße ? QStringLiteral("Volumen") : QStringLiteral("Kosten"));
    Maßtabelle->setzeText(0, 3, m == kKombimaße ? QStringLiteral("Gewicht") : QStringLiteral("Miete"));

    Frame14->setTitle(m == kKombimaße ? QStringLiteral("Maße und Gewichte") : QStringLiteral("Addition Kosten und Preise"));
    data::RahmenZentrieren(Frame14, this);

    // The rent and cost sums are Currency amounts, the weight sum single precision.
    double miete = 0, kosten = 0;
    float gewicht = 0;
    int zeilen = 0;
    try {
        if (m == kSystempreis) {
            const Wert system(static_cast<std::int32_t>(systemID()));
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT SystemZusammenstellung.ID, SystemZusammenstellung.Anzahl, "
                               "ArtikelBezeichnungen.ArtikelBezeichnung AS Name, ArtikelBezeichnungen.Preis AS Miete, "
                               "ArtikelBezeichnungen.Kosten AS Kosten FROM SystemZusammenstellung INNER JOIN "
                               "ArtikelBezeichnungen ON SystemZusammenstellung.ArtikelID = "
                               "ArtikelBezeichnungen.ArtikelBezeichnungID "
                               "WHERE SystemZusammenstellung.SystemID = ? AND SystemZusammenstellung.HerkunftID = 1 "
                               "UNION ALL SELECT SystemZusammenstellung.ID, SystemZusammenstellung.Anzahl, "
                               "KombiArtikel.KombiArtikelBezeichnung AS Name, KombiArtikel.Kombinationspreis AS Miete, "
                               "KombiArtikel.Kosten AS Kosten FROM SystemZusammenstellung INNER JOIN KombiArtikel "
                               "ON SystemZusammenstellung.ArtikelID = KombiArtikel.KombiArtikelID "
                               "WHERE SystemZusammenstellung.SystemID = ? AND SystemZusammenstellung.HerkunftID = 2 "
                               "ORDER BY Name"),
                {system, system});
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const double anzahl = rs.feld(QStringLiteral("Anzahl")).alsDouble();
                const Wert preis = rs.feld(QStringLiteral("Miete"));
                const Wert kost = rs.feld(QStringLiteral("Kosten"));
                const Wert zeileMiete = preis.istNull() ? Wert() : Wert(core::währung(anzahl * preis.alsDouble()));
                const Wert zeileKosten = kost.istNull() ? Wert() : Wert(core::währung(anzahl * kost.alsDouble()));
                Maßtabelle->zeileHinzufügen(rs.feld(QStringLiteral("ID")).alsText() + QLatin1Char('\t') +
                                            rs.feld(QStringLiteral("Name")).alsText() + QLatin1Char('\t') +
                                            zelle(zeileKosten) + QLatin1Char('\t') + zelle(zeileMiete));
                if (!zeileMiete.istNull()) miete = core::währung(miete + zeileMiete.alsDouble());
                if (!zeileKosten.istNull()) kosten = core::währung(kosten + zeileKosten.alsDouble());
                ++zeilen;
            }
        } else {
            auto rs = kitinhalt(kombiartikelID());
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const QString kopf = rs.feld(0).alsText() + QLatin1Char('\t') + rs.feld(1).alsText() + QLatin1Char('\t');
                if (m == kKombimaße) {
                    if (zeilen == 0) {
                        Text47[27]->setText(maß(rs.feld(QStringLiteral("Länge")), QStringLiteral("unbekannt")));
                        Text47[28]->setText(maß(rs.feld(QStringLiteral("Breite")), QStringLiteral("Unbekannt")));
                        Text47[29]->setText(maß(rs.feld(QStringLiteral("Höhe")), QStringLiteral("Unbekannt")));
                        Text47[30]->setText(maß(rs.feld(QStringLiteral("Volumen")), QStringLiteral("Unbekannt")));
                    }
                    const Wert g = rs.feld(QStringLiteral("Gewicht"));
                    Maßtabelle->zeileHinzufügen(kopf + zelle(rs.feld(QStringLiteral("Volumen"))) + QLatin1Char('\t') +
                                                zelle(g));
                    if (!g.istNull()) gewicht += static_cast<float>(g.alsDouble());
                } else {
                    const Wert preis = rs.feld(QStringLiteral("Preis"));
                    const Wert kost = rs.feld(QStringLiteral("Kosten"));
                    Maßtabelle->zeileHinzufügen(kopf + zelle(kost) + QLatin1Char('\t') + zelle(preis));
                    if (!preis.istNull()) miete = core::währung(miete + preis.alsDouble());
                    if (!kost.istNull()) kosten = core::währung(kosten + kost.alsDouble());
                }
                ++zeilen;
            }
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }

    const bool kit = m != kSystempreis;
    if (kit && zeilen == 0) {
        for (int i = 27; i <= 31; ++i) Text47[i]->clear();
    } else if (m == kKombimaße) {
        Text47[31]->setText(formatZahl(gewicht, 2));
    } else {
        Text47[30]->setText(formatZahl(kosten, 2));
        Text47[31]->setText(formatZahl(miete, 2));
    }

    const bool maße = m == kKombimaße;
    for (int i = 27; i <= 29; ++i) Text47[i]->setVisible(maße);
    for (int l : {8, 13, 12}) Label25[l]->setVisible(maße);
    Label25[41]->setText(maße ? QStringLiteral("Volumen") : QStringLiteral("Kosten"));
    Label25[43]->setText(maße ? QStringLiteral("Gewicht") : QStringLiteral("Miete/Tag"));
    Maßtabelle->setVisible(!maße || zeilen > 0);

    knöpfeSetzen(Command32, Command28);
    Command32->setEnabled(!(kit && zeilen == 0));
}

void Bestandserfassung::Command32_Click()
{
    const QString m = modus(Frame14);
    if (m != kKombipreise && m != kSystempreis && m != kKombimaße) return;
    if (!schreibrecht()) return;
    // Written only under the row's lock, as the entries of the kit article
    // and the system write it: refused while another workstation changes the
    // row (the lock test names it); the calculator stays open then.
    const bool system = m == kSystempreis;
    const QString tabelle = system ? QStringLiteral("Systeme") : QStringLiteral("KombiArtikel");
    const QString spalte = system ? QStringLiteral("SystemID") : QStringLiteral("KombiArtikelID");
    const long id = system ? systemID() : kombiartikelID();
    // The row as the list shows it, still under its name: another
    // workstation may have deleted it and another one taken its row.
    const QString name = ctl::textAus((system ? Combo5 : comb)->currentText());
    std::optional<core::Sperrwächter> sperre;
    try {
        if (core::GetSperrinhaber(tabelle, spalte, static_cast<std::int32_t>(id)) != QStringLiteral("0")) return;
        sperre.emplace(tabelle, spalte, static_cast<std::int32_t>(id));
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    if (!sperre->gehalten()) {
        sperreNichtErhalten(tabelle, spalte, id);
        return;
    }
    auto zahl = [this](int i) { return Wert(data::GetZahlwert(Text47[i]->text())); };
    try {
        Transaktion t(db());
        int geändert = 0;
        const QString kombiWo = QStringLiteral(" WHERE KombiArtikelID = ? AND gelöscht = False AND Trim(KombiArtikelBezeichnung) = ?");
        if (m == kKombimaße)
            geändert = db().ausführen(QStringLiteral("UPDATE KombiArtikel SET [Länge] = ?, Breite = ?, [Höhe] = ?, "
                                                     "Volumen = ?, Gewicht = ?") + kombiWo,
                                      {zahl(27), zahl(28), zahl(29), zahl(30), zahl(31),
                                       static_cast<std::int32_t>(id), name});
        else if (m == kKombipreise)
            geändert = db().ausführen(QStringLiteral("UPDATE KombiArtikel SET Kosten = ?, Kombinationspreis = ?") + kombiWo,
                                      {zahl(30), zahl(31), static_cast<std::int32_t>(id), name});
        else
            geändert = db().ausführen(QStringLiteral("UPDATE Systeme SET Kosten = ?, Systempreis = ? WHERE SystemID = ? "
                                                     "AND gelöscht = False AND SystemName = ?"),
                                      {zahl(30), zahl(31), static_cast<std::int32_t>(id), name});
        eineZeileGeändert(geändert, QStringLiteral("Der Datensatz ist nicht mehr vorhanden."));
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing stored: the calculator stays open with its figures; for a
        // row gone meanwhile it closes and the lists show what is there now.
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            Command28_Click();
            if (system) {
                Systemeclear();
                SystemeAktuell();
            } else {
                Combo14_Click();
            }
        }
        return;
    }
    if (m == kSystempreis)
        Combo5_Click();
    else
        comb_Click();
    Command28_Click();
}

void Bestandserfassung::Command28_Click()
{
    rahmenSchließen(Frame14);
    menuwach();
}

void Bestandserfassung::Maßtabelle_Click()
{
    data::ZeileMarkieren(*Maßtabelle);
    Command33->setEnabled(true);
}

void Bestandserfassung::Command33_Click()
{
    const int zeile = Maßtabelle->zeile();
    const long id = zeile >= 2 ? std::lround(data::GetZahlwert(Maßtabelle->text(zeile, 0))) : 0;
    const QString m = modus(Frame14);
    Command28_Click();
    if (id <= 0) return;

    // Loads a rental article into the article panel through its lists.
    auto artikelWählen = [this](long artikel) {
        const long gruppe = data::GetArtikelgruppenID(static_cast<std::int32_t>(artikel));
        return eintragWählen(Combo1, gruppe) && eintragWählen(Combo2, artikel);
    };
    try {
        if (m == kSystempreis) {
            auto rs = db().öffneRecordset(
                QStringLiteral("SELECT ArtikelID, HerkunftID FROM SystemZusammenstellung WHERE ID = ?"),
                {static_cast<std::int32_t>(id)});
            if (rs.eof()) return;
            const long artikel = static_cast<long>(rs.feld(0).alsGanzzahl());
            const long art = static_cast<long>(rs.feld(1).alsGanzzahl());
            if (art == 1) {
                if (artikelWählen(artikel)) Command21_Click(3);
            } else if (art == 2) {
                const long gruppe = data::GetKombiArtikelgruppenID(static_cast<std::int32_t>(artikel));
                if (eintragWählen(Combo14, gruppe) && eintragWählen(comb, artikel)) Command21_Click(2);
            }
        } else if (m == kKombipreise) {
            Datensatzänderung = false;
            if (artikelWählen(id)) Command21_Click(3);
        } else if (m == kKombimaße) {
            if (artikelWählen(id)) ArtikelÄndern_Click();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
}

void Bestandserfassung::Label11_Click(int) { ArtikelAnWeitereDaten(); }

} // namespace stock
