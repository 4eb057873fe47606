// Booking the staff member's receipt basket under one voucher number: a new
// batch per article line with its share of the costs, last purchase prices,
// supplier tiers, the journal row and both postings, and the emptied basket.
// Target, payment and dates come from the stored lines. Every question is
// asked before anything is written; then all of it goes in one transaction
// over the yearly file and the main database attached to it.
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"
#include "purchasing/staffeln.h"
#include "purchasing/wareneingang/steuer.h"
#include "purchasing/zahlen.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/charge.h"
#include "data/fibu.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "schema/fibu.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>

namespace purchasing {

using namespace intern;

using platform::db::Verbindung;

namespace {

// A typed answer as a number: the whole text must be one (comma or point
// as the decimal separator); an empty or other text is none.
std::optional<double> zahlAus(const std::optional<QString>& antwort)
{
    if (!antwort) return std::nullopt;
    QString t = antwort->trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return data::GetZahlwert(*antwort);
}

QString suchname(std::int32_t id)
{
    try {
        return data::GetSuchname(id);
    } catch (const DbFehler&) {
        return QStringLiteral("unbekannt");
    }
}

// A line as the basket shows it: the article's name, or a cost line's text.
QString zeilenname(const Korbzeile& k)
{
    if (k.istKosten()) return k.text.trimmed();
    try {
        return data::GetVerkaufsArtikelname(k.artikelID);
    } catch (const DbFehler&) {
        return QString::number(k.artikelID);
    }
}

const QString kKorbGeändert = QStringLiteral("Der Wareneingangskorb wurde inzwischen geändert. Es wurde nichts gebucht;\r"
                                             "bitte den Korb prüfen und erneut buchen.");

struct Antworten {
    double ve = 0;
    int ab = 0;
};

} // namespace

void WareneingangEinkauf::Command1_Click()
{
    // Nothing is booked for nobody: the staff identification has not answered yet.
    if (PersonalID == 0) return;
    // A cost line typed in the open panel is not in the basket yet: booked now, the receipt would
    // lack it and the next one would share it out.
    if (Frame10->isVisible()) {
        warnen(QStringLiteral("Die Beschaffungskosten sind noch nicht gespeichert.\rBitte zuerst speichern oder abbrechen."),
               QStringLiteral("Der Eingabewächter"));
        return;
    }
    const auto& z = core::zustand();
    QList<Korbzeile> zeilen;
    try {
        zeilen = korbLesen(db(), PersonalID);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The basket as the grid and the preview show it: a line changed, added or removed since
    // (the staff member's other workstation) is not asked about, nor booked.
    if (zeilen != gezeigterKorb_) {
        warnen(kKorbGeändert, QStringLiteral("Der Eingabewächter"));
        EingangskorbAktuell();
        return;
    }
    // The article lines in table order: the first decides supplier, dates and year.
    QList<Korbzeile> artikel;
    for (const Korbzeile& k : zeilen)
        if (!k.istKosten()) artikel.append(k);
    std::sort(artikel.begin(), artikel.end(), [](const Korbzeile& a, const Korbzeile& b) { return a.id < b.id; });
    if (!artikel.isEmpty()) {
        for (const Korbzeile& a : artikel) {
            if (a.anVerleih != artikel.first().anVerleih || a.zahlung != artikel.first().zahlung) {
                warnen(QStringLiteral("Die Artikel im Wareneingangskorb haben verschiedene Buchungsziele oder Zahlungsmodi "
                                      "und können nicht zusammen gebucht werden!"),
                       QStringLiteral("Der Eingabewächter"));
                return;
            }
        }
        if (artikel.first().zahlung != 0 && artikel.first().zahlung != 1) {
            warnen(QStringLiteral("Kein Zahlungsmodus festgelegt!"), QStringLiteral("Der Eingabewächter"));
            return;
        }
    }
    // A line at a rate the receipt cannot tax (stored before the rates were set anew) would enter
    // the stock without its money: the basket is not booked until the line is changed.
    for (const Korbzeile& k : zeilen) {
        if (satzBekannt(k.steuer, z.ErmäßigterSteuersatz, z.Mehrwertsteuersatz)) continue;
        warnen(QStringLiteral("Die Zeile „%1“ hat den Steuersatz %2 %, der keiner der eingestellten Steuersätze ist "
                              "(0 %, %3 % und %4 %).\rBitte ändern Sie die Zeile, bevor Sie buchen.")
                   .arg(zeilenname(k), zahlSchlicht(k.steuer, 4), zahlSchlicht(z.ErmäßigterSteuersatz, 4),
                        zahlSchlicht(z.Mehrwertsteuersatz, 4)),
               QStringLiteral("Der Eingabewächter"));
        return;
    }
    // A cost line on invoice is credited to its payee: without one its money would go to no account.
    for (const Korbzeile& k : zeilen) {
        if (!k.istKosten() || k.zahlung != 1 || k.lieferantID > 0) continue;
        warnen(QStringLiteral("Die Zeile „%1“ ist auf Rechnung, hat aber keinen Zahlungsempfänger.\r"
                              "Bitte ändern Sie die Zeile, bevor Sie buchen.")
                   .arg(zeilenname(k)),
               QStringLiteral("Der Eingabewächter"));
        return;
    }
    if (dialogs::meldung(QStringLiteral("Sind Sie sicher dass alle Eingaben richtig und vollständig sind?\r"
                                        "Spätere Änderungen sind nicht möglich!"),
                         dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, QStringLiteral("Sicherheitsabfrage")) != dialogs::Knopf::ja)
        return;
    if (artikel.isEmpty()) {
        warnen(QStringLiteral("Der Wareneingangskorb ist leer!"), QStringLiteral("DerEingabewächter"));
        return;
    }

    // Both questions of every line before anything is written.
    QList<Antworten> antworten;
    for (const Korbzeile& a : artikel) {
        std::int32_t id = a.artikelID;
        std::int16_t art = 22;
        QString name;
        try {
            name = data::GetArtikelbezeichnung(id, art);
        } catch (const DbFehler&) {
            name = QStringLiteral(" ");
        }
        // The packing unit of the tier the booking will change, or else of
        // the tier the line was taken from, is proposed.
        QString vorschlag;
        try {
            const Wert stufe = db().einzelwert(
                QStringLiteral("SELECT VE FROM AngeboteEinkauf WHERE AngebotID = (SELECT Max(AngebotID) FROM AngeboteEinkauf "
                               "WHERE ArtikelID = ? AND LieferantID = ? AND ab <= ? AND gelöscht = False)"),
                {Wert(a.artikelID), Wert(artikel.first().lieferantID), Wert(a.anzahl)});
            const Wert eigene =
                stufe.istNull() && a.angebotID > 0
                    ? db().einzelwert(QStringLiteral("SELECT VE FROM AngeboteEinkauf WHERE AngebotID = ? AND ArtikelID = ? "
                                                     "AND gelöscht = False"),
                                      {Wert(a.angebotID), Wert(a.artikelID)})
                    : stufe;
            if (!eigene.istNull()) vorschlag = zahlSchlicht(eigene.alsDouble());
        } catch (const DbFehler&) {
            // passed over: the question comes without a proposal
        }
        // An answer left empty (or no number) ends the booking before anything
        // is written, and says so.
        const auto nichtGebucht = [] { warnen(QStringLiteral("Der Wareneingang ist nicht gebucht.")); };
        const auto ve = zahlAus(dialogs::eingabe(QStringLiteral("Stückzahl in Verpackungseinheit?"), name, vorschlag));
        if (!ve) return nichtGebucht();
        const auto ab = zahlAus(dialogs::eingabe(QStringLiteral("Ab welcher Stückzahl ist der Preis gültig?"), name));
        if (!ab) return nichtGebucht();
        std::fesetround(FE_TONEAREST);
        const double stufe = std::nearbyint(*ab);
        if (stufe < -32768 || stufe > 32767) return nichtGebucht();
        antworten.append({*ve, static_cast<int>(stufe)});
    }

    // The figures the preview shows: the cost share, the net, the tax and the payments.
    const Korbrechnung r = korbRechnen(zeilen, z.ErmäßigterSteuersatz, z.Mehrwertsteuersatz, suchname);
    const double N = r.netto();
    const double T = r.steuer();
    const Korbzeile& erste = artikel.first();
    const std::int32_t S = erste.lieferantID;
    const std::int32_t G = erste.zahlung == 0 ? 1000 : S + 70000;
    const std::int32_t bestand = erste.anVerleih ? 400 : 3970;
    const int jahr = erste.rechnungsDatum.date().year();
    const QDate heute = QDate::currentDate();

    std::int32_t B = 0;
    bool geändert = false;
    try {
        Verbindung fibu = schema::eigeneFibuVerbindung(QString::number(jahr));
        if (!fibu.istOffen()) return;  // the opening has said why; nothing is written
        fibu.anhängen(db().datei(), QStringLiteral("haupt"));
        Transaktion t(fibu);
        // The basket as it was shown and asked about: a line changed, added or
        // removed meanwhile books nothing.
        geändert = korbLesen(fibu, PersonalID) != zeilen;
        if (geändert) throw DbFehler(3021, kKorbGeändert);
        B = data::BelegnummerNehmen(fibu);
        for (int i = 0; i < artikel.size(); ++i) {
            const Korbzeile& a = artikel[i];
            // The unit cost price the basket shows: the line's amount with its share of the costs,
            // per unit; so the batch is worth what the stock account gets.
            const double P = r.stückpreisMitKosten(a);
            data::Chargenzugang c;
            c.datum = a.lieferDatum;
            c.artikelID = a.artikelID;
            c.eingang = a.anzahl;
            c.preis = P;
            c.länge = a.länge;
            c.breite = a.breite;
            c.höhe = a.höhe;
            c.buchungstext = QStringLiteral("Einkauf");
            c.lsDatum = a.rechnungsDatum;
            c.bNr = Wert(B);
            c.lieferantID = Wert(S);
            c.gegen = Wert(G);
            c.personalID = Wert(PersonalID);
            data::ChargeEinbuchen(fibu, jahr, c);
            fibu.ausführen(QStringLiteral("UPDATE Artikel SET letzterEinkauf = ? WHERE ArtikelID = ?"),
                           {Wert(P), Wert(a.artikelID)});
            const Wert stufe = fibu.einzelwert(
                QStringLiteral("SELECT Max(AngebotID) FROM AngeboteEinkauf WHERE ArtikelID = ? AND LieferantID = ? AND ab <= ? "
                               "AND gelöscht = False"),
                {Wert(a.artikelID), Wert(S), Wert(a.anzahl)});
            const QList<Wert> werte{Wert(antworten[i].ab), Wert(a.preis), Wert(antworten[i].ve), Wert(heute)};
            if (!stufe.istNull()) {
                fibu.ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET ab = ?, Preis = ?, Quelle = 'Einkauf', VE = ?, "
                                              "aktualisiert = ? WHERE AngebotID = ?"),
                               QList<Wert>(werte) << stufe);
                continue;
            }
            // A deleted tier that nothing refers to any more is taken over.
            (void)data::gelöschteZeileOderNeue(
                fibu, freieStaffeln(),
                data::feldwerte({QStringLiteral("ab"), QStringLiteral("Preis"), QStringLiteral("Quelle"), QStringLiteral("VE"),
                                 QStringLiteral("aktualisiert"), QStringLiteral("ArtikelID"), QStringLiteral("LieferantID"),
                                 QStringLiteral("Bestellnummer"), QStringLiteral("LieferantenArtikelbezeichnung"),
                                 QStringLiteral("gelöscht"), QStringLiteral("gesperrt")},
                                {Wert(antworten[i].ab), Wert::währung(a.preis), Wert(QStringLiteral("Einkauf")),
                                 Wert(antworten[i].ve), Wert(heute), Wert(a.artikelID), Wert(S), Wert(QStringLiteral(" ")),
                                 Wert(QStringLiteral(" ")), Wert(false), Wert(QStringLiteral("0"))}));
        }
        const Wert datum(erste.lieferDatum);
        fibu.ausführen(QStringLiteral("INSERT INTO FibuJournal (ID, KontoSoll, KontoHaben, KontoSteuer, Datum, Buchungssatz, "
                                      "BetragSoll, BetragHaben, BetragSteuerSoll, BetragSteuerHaben) "
                                      "VALUES (?, ?, ?, 1575, ?, 'Einkauf', ?, 0, ?, 0)"),
                       {Wert(B), Wert(bestand), Wert(G), datum, Wert(N), Wert(T)});
        fibu.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Datum, Soll, Haben, [Text]) "
                                      "VALUES (?, ?, ?, ?, 0, 'Wareneinkauf')"),
                       {Wert(B), Wert(bestand), datum, Wert(N)});
        // Each payment is credited on its own account, as the preview splits them.
        for (const Vorschauzeile& v : r.vorschau)
            if (v.mitHaben)
                fibu.ausführen(QStringLiteral("INSERT INTO FibuKontoDaten (ID, Konto, Gegenkonto, Datum, Soll, Haben, [Text]) "
                                              "VALUES (?, ?, ?, ?, 0, ?, 'Wareneinkauf')"),
                               {Wert(B), Wert(static_cast<std::int32_t>(v.konto)), Wert(bestand), datum, Wert::währung(v.haben)});
        // Exactly the lines booked.
        for (const Korbzeile& k : zeilen)
            if (fibu.ausführen(QStringLiteral("DELETE FROM Wareneingangskorb WHERE ID = ? AND AdressenID = ?"),
                               {Wert(k.id), Wert(PersonalID)}) != 1)
                throw DbFehler(3167, QStringLiteral("Eine Zeile des Wareneingangskorbs wurde inzwischen entfernt."));
        // The stock went up: the shortage figure follows in the same transaction. Only a booking
        // into this year's file changes the stock it counts.
        if (jahr == heute.year())
            for (const Korbzeile& a : artikel) data::FehlbestandSchreiben(fibu, a.artikelID);
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Told after the transaction has gone back.
        if (geändert)
            warnen(f.text(), QStringLiteral("Der Eingabewächter"));
        else
            dialogs::fehlerMelden(f);
        EingangskorbAktuell();
        return;
    }
    // A receipt into an earlier year's file changes the stock the following years start with: their
    // existing files take it on at once, and this year's shortage follows. A failure here leaves
    // the booking as it is; the next carry-over of the purchasing window brings the stock along.
    std::optional<DbFehler> vortragsfehler;
    if (jahr < heute.year()) {
        for (int j = jahr + 1; j <= heute.year() && !vortragsfehler; ++j)
            if (QFileInfo::exists(schema::fibuDatei(QString::number(j))))
                (void)data::SaldovortragBuchen(QString::number(j), &vortragsfehler);
        if (!vortragsfehler && QFileInfo::exists(schema::fibuDatei(QString::number(heute.year()))))
            for (const Korbzeile& a : artikel) data::FehlbestandAktualisieren(a.artikelID);
    }
    EingangskorbAktuell();
    // Said once the booking has gone in, over the emptied basket: with the
    // voucher number under automatic booking, else that the receipt is booked.
    if (z.AutomatischeBuchung)
        dialogs::meldung(QStringLiteral("Der Vorgang erhält die Nr. %1.").arg(B), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf);
    else
        dialogs::meldung(QStringLiteral("Der Wareneingang ist gebucht."), dialogs::Knöpfe::ok, dialogs::Symbol::information);
    if (vortragsfehler) dialogs::fehlerMelden(*vortragsfehler);
}

} // namespace purchasing
