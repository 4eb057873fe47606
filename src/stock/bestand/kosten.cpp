// The cost frame of the stock window (Frame9): what one day of use of the
// rental article shown costs, set against its rent. The days of use come
// from last year's dispatch rows (or the user's estimate); the depreciation
// tab spreads one item's purchase cost over the years and days of use; each
// tab's "Übernehmen" stores its figure as a cost line of the article
// (Artikelkosten) in one transaction; OK writes the lines' total and the
// depreciation period into the article.
//
// Last year counts from 1 January to 31 December, both included: a row
// counts by the day it starts. The purchase cost of one item is the
// purchase price of all the article's items, written-off ones included,
// over the number of its live items.
#include "stock/bestand/bestandserfassung.h"

#include "core/geld.h"
#include "data/geloeschte_zeilen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/intern.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace stock {

namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace intern {

double zahl(const QLineEdit* feld) { return data::GetZahlwert(feld->text()); }

bool gleicherWert(const Wert& a, const Wert& b)
{
    if (a.istNull() || b.istNull()) return a.istNull() == b.istNull();
    if (a.istZahl() && b.istZahl()) return std::llround(a.alsDouble() * 10000) == std::llround(b.alsDouble() * 10000);
    return a.alsText() == b.alsText();
}

data::GehalteneZeile gezeigterArtikel(long id, const QString& name, long gruppe)
{
    return {kArtikelTabelle, kArtikelID, id,
            {{QStringLiteral("ArtikelBezeichnung"), Wert(name)},
             {QStringLiteral("ArtikelgruppenID"), Wert(static_cast<std::int32_t>(gruppe))}},
            QStringLiteral("Der Artikel ist nicht mehr vorhanden.")};
}

} // namespace intern

namespace {

const QString kVorbix = QStringLiteral("Vorbix");

} // namespace

void Bestandserfassung::Einsätzeholen()
{
    const int jahr = QDate::currentDate().year() - 1;
    Label25[17]->setText(QStringLiteral("Einsatztage im Jahr  ") + QString::number(jahr));
    Text47[0]->setText(QStringLiteral("0"));

    long long einsätze = 0;  // item-days: a whole year of a large stock
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, vonDatum, bisDatum FROM Ladeliste "
                                                     "WHERE HerkunftID = 1 AND ArtikelID = ? AND abgesagt = False "
                                                     "AND vonDatum >= ? AND vonDatum < ?"),
                                      {static_cast<std::int32_t>(artikelID()), Wert(QDate(jahr, 1, 1)),
                                       Wert(QDate(jahr + 1, 1, 1))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QDate von = rs.feld(1).alsDatum();
            const QDate bis = rs.feld(2).alsDatum();
            if (!von.isValid() || !bis.isValid()) continue;  // a row without its end counts no days
            einsätze += rs.feld(0).alsGanzzahl() * (von.daysTo(bis) + 1);
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    const double bestand = data::GetZahlwert(Label19[0]->text());
    if (bestand != 0) Text47[0]->setText(QString::number(static_cast<long long>(double(einsätze) / bestand)));

    if (zahl(Text47[0]) != 0) return;
    const auto antwort = dialogs::eingabe(QStringLiteral("Es liegen keine Erfahrungen aus der Vergangenheit bezüglich "
                                                         "der Einsatzhäufigkeit vor!\rMit wieviel Einsatztagen rechnen Sie?"),
                                          kVorbix);
    // Whole days; no answer, no number, one beyond 16 bits and one below 1
    // day count as 1.
    const double getippt = std::round(data::GetZahlwert(antwort.value_or(QString())));
    const long tage = getippt >= 1 && getippt <= std::numeric_limits<std::int16_t>::max() ? long(getippt) : 1;
    Text47[0]->setText(QString::number(tage));
    Label25[17]->setText(QStringLiteral("Einsatztage im Jahr geschätzt"));
}

double Bestandserfassung::Anschaffungskosten(long artikel, std::int16_t anzahl)
{
    if (anzahl == 0) {
        dialogs::meldung(QStringLiteral("Anschaffungskosten unbekannt!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         kVorbix);
        return 0;
    }
    try {
        const Wert summe = db().einzelwert(
            QStringLiteral("SELECT Sum(Anschaffungspreis) FROM Einzelteile WHERE ArtikelbezeichnungID = ?"),
            {static_cast<std::int32_t>(artikel)});
        return summe.istNull() ? 0 : core::währung(summe.alsDouble() / anzahl);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return 0;
    }
}

void Bestandserfassung::Text47_Change(int index)
{
    if (index >= 0 && index <= 3) {
        // The depreciation per day of use from the yearly figure as shown.
        const double jahre = zahl(Text47[2]);
        Text47[3]->setText(jahre > 0 ? formatZahl(zahl(Text47[1]) / jahre, 2) : QStringLiteral("0"));
        const double tage = zahl(Text47[0]);
        Text47[4]->setText(tage > 0 ? formatZahl(zahl(Text47[3]) / tage, 2) : QStringLiteral("0"));
    } else if (index >= 6 && index <= 10) {
        LagerkostenRechnen();
    } else if (index == 11 || (index >= 13 && index <= 15)) {
        if (zahl(Text47[12]) != 0) Wartungskostenausrechnen();
    } else if (index >= 18 && index <= 22) {
        SonstigesRechnen();
    }
}

void Bestandserfassung::Command35_Click(int index)
{
    if (index < 0 || index > 3) return;
    if (!schreibrecht()) return;
    const long artikel = artikelID();
    if (artikel <= 0) return;
    static const int ergebnis[4] = {4, 5, 16, 19};
    static const char* const titel[4] = {"Abschreibung", "Lagerhaltung", "Wartungskosten", "Sonstige Kosten"};
    const double betrag = core::währung(zahl(Text47[ergebnis[index]]));
    const QString name = QString::fromUtf8(titel[index]);
    // The article as the list shows it: one gone meanwhile gets no costs.
    const data::GehalteneZeile gezeigt = gezeigterArtikel(artikel, artikelnameGanz(), gruppenID());
    bool weg = false;
    // The storage tab computed its figure with the stack height it read: one
    // changed at another workstation meanwhile is not overwritten, typed
    // here or not, since the figure hangs on it.
    bool verschoben = false;
    QHash<QString, Wert> stapel;
    // So with the storage figures typed into: each still as read, or
    // already what is written.
    bool flächeVerschoben = false;
    QHash<QString, Wert> fläche;
    // So with the maintenance and other costs typed into.
    bool kostenVerschoben = false;
    try {
        Transaktion t(db());
        weg = !data::zeileVorhanden(db(), gezeigt);
        if (!weg && index == 1) {
            verschoben = data::felderSchreiben(db(), gezeigt,
                                               {{QStringLiteral("Stapelhöhe"),
                                                 Wert(static_cast<std::int32_t>(std::lround(zahl(Text47[10])))),
                                                 stapelhöheGelesen_}},
                                               false, &stapel) != data::Schreibausgang::geschrieben;
            if (!verschoben) flächeVerschoben = lagerflächeSpeichern(fläche) != data::Schreibausgang::geschrieben;
        }
        if (!weg && index > 1)
            kostenVerschoben = kostentabSpeichern(index, artikel) != data::Schreibausgang::geschrieben;
        if (!weg && !verschoben && !flächeVerschoben && !kostenVerschoben) {
            db().ausführen(QStringLiteral("DELETE FROM Artikelkosten WHERE ArtikelID = ? AND HerkunftID = 1 AND Titel = ?"),
                           {static_cast<std::int32_t>(artikel), name});
            db().ausführen(
                QStringLiteral("INSERT INTO Artikelkosten (Titel, ArtikelID, HerkunftID, Betrag) VALUES (?, ?, 1, ?)"),
                {name, static_cast<std::int32_t>(artikel), betrag});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing of the tab is stored; its inputs stay on screen.
        fehlerZeigen(f);
        return;
    }
    if (weg) {
        dialogs::meldung(gezeigt.fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Combo1_Click();
        return;
    }
    if (verschoben) {
        // Nothing stored: the tab shows the stored stack height and its figure.
        dialogs::meldung(QStringLiteral("Die Stapelhöhe wurde inzwischen an einem anderen Arbeitsplatz geändert."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        stapelhöheGelesen_ = stapel.value(QStringLiteral("Stapelhöhe"));
        Text47[10]->setText(stapelhöheGelesen_.istNull() ? QStringLiteral("1") : stapelhöheGelesen_.alsText());
        LagerkostenRechnen();
        return;
    }
    if (kostenVerschoben) {
        // Nothing stored: the tab shows the stored amounts and its figure.
        dialogs::meldung(kostentabGeändert(index), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Command34_Click(index);
        return;
    }
    if (flächeVerschoben) {
        // Nothing stored: the tab shows the stored storage figures and its figure.
        dialogs::meldung(QStringLiteral("Die Lagerfläche wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        flächeGelesen_ = fläche.value(QStringLiteral("Einstellung"));
        lagerkostenGelesen_ = fläche.value(QStringLiteral("Text2"));
        Text47[7]->setText(flächeGelesen_.alsText());
        Text47[8]->setText(lagerkostenGelesen_.alsGetrimmterText());
        flächeGezeigt_ = Text47[7]->text();
        lagerkostenGezeigt_ = Text47[8]->text();
        LagerkostenRechnen();
        return;
    }
    kostentabGespeichert(index, artikel);
    KalkulationAktuell(artikel, 1);
}

void Bestandserfassung::kostentabGespeichert(int index, long artikel)
{
    // What the tab wrote is what it holds as read now.
    if (index >= 2) {
        kostentabLesen(index, artikel);
        kostentabGezeigtMerken(index);
    } else if (index == 1) {
        stapelhöheGelesen_ = Wert(static_cast<std::int32_t>(std::lround(zahl(Text47[10]))));
        for (const auto& [spalte, wert] : lagerflächeGeändert())
            (spalte == QStringLiteral("Einstellung") ? flächeGelesen_ : lagerkostenGelesen_) = wert;
        flächeGezeigt_ = Text47[7]->text();
        lagerkostenGezeigt_ = Text47[8]->text();
    }
}

void Bestandserfassung::KalkulationAktuell(long artikel, int herkunft)
{
    leerenBisZweiZeilen(Kalk);
    double summe = 0;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Titel, Betrag FROM Artikelkosten WHERE ArtikelID = ? AND HerkunftID = ? ORDER BY Titel"),
            {static_cast<std::int32_t>(artikel), herkunft});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const double betrag = rs.feld(1).alsDouble();
            Kalk->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') + formatZahl(betrag, 2));
            summe = core::währung(summe + betrag);
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Text46->setText(formatZahl(summe, 2));
}

void Bestandserfassung::Text45_Change() { Label19[8]->setText(formatZahl(zahl(Text45) - zahl(Text46), 2)); }

void Bestandserfassung::Text46_Change() { Text45_Change(); }

void Bestandserfassung::kostenGelesenZeigen()
{
    const data::Satzbearbeitung& b = *kostenBearbeitung_;
    const Wert jahre = b.gelesen(QStringLiteral("Abschreibung"));
    Text47[2]->setText(jahre.istNull() ? QStringLiteral("5") : jahre.alsText());
}

void Bestandserfassung::Command22_Click()
{
    if (!schreibrecht()) return;
    if (!kostenBearbeitung_) return;
    // The article the frame opened for, holding the period and cost read
    // then: only what differs from that is written, each compared with the
    // value read; what another workstation stored in the other stays.
    using E = data::Satzbearbeitung::Ergebnis;
    switch (kostenBearbeitung_->speichern(
        {{QStringLiteral("Abschreibung"), Wert(static_cast<std::int32_t>(std::lround(zahl(Text47[2]))))},
         {QStringLiteral("Kosten"), Wert(zahl(Text46))}})) {
    case E::gespeichert:
        break;
    case E::geändert:
        // Told: the frame shows the stored figures, which are now the ones read.
        kostenGelesenZeigen();
        Text46->setText(formatZahl(kostenBearbeitung_->gelesen(QStringLiteral("Kosten")).alsDouble(), 2));
        return;
    case E::gesperrt:
    case E::fehlt:
        // Told: the frame closes and the lists show what is there now.
        Command25_Click();
        Combo1_Click();
        return;
    case E::fehler:
        // Nothing written: the frame stays open with its figures.
        return;
    }
    Combo2_Click();
    Command25_Click();
}

void Bestandserfassung::Command25_Click()
{
    kostenBearbeitung_.reset();
    rahmenSchließen(Frame9);
    menuwach();
}

} // namespace stock
