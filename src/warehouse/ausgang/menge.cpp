// Issuing by count: the click on the demand grid, the quantity panel Frame1
// in its three modes, and the container-choice panel Frame10 that covers a
// shortage of stock from a container.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/charge.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMap>
#include <QRadioButton>
#include <algorithm>

namespace warehouse {

using dialogs::Knöpfe;
using dialogs::Symbol;
using korrektur::ganzzahl;
using korrektur::kWächter;
using platform::db::RecordsetArt;
using platform::db::Transaktion;

namespace {

// A count read from a box or label; nothing when it is beyond 16 bits (the
// refusal is shown).
std::optional<std::int16_t> anzahlAus(const QString& text)
{
    const long long n = ganzzahl(text);
    if (n > korrektur::kHöchstmenge || n < -korrektur::kHöchstmenge) {
        dialogs::meldung(korrektur::kZuGroß, Knöpfe::ok, Symbol::ausruf, kWächter);
        return std::nullopt;
    }
    return static_cast<std::int16_t>(n);
}

} // namespace

long long korrektur::zeilenVerringern(platform::db::Recordset& rs, long long menge)
{
    for (; menge > 0 && !rs.eof(); rs.nächsterDatensatz()) {
        const long long a = rs[QStringLiteral("Anzahl")].alsGanzzahl();
        rs.bearbeiten();
        if (menge < a) {
            rs.setze(QStringLiteral("Anzahl"), Wert(a - menge));
            menge = 0;
        } else {
            rs.setze(QStringLiteral("Anzahl"), Wert(0));
            rs.setze(QStringLiteral("gelöscht"), Wert(true));
            menge -= a;
        }
        rs.aktualisieren();
    }
    return menge;
}

void Warenausgang::panelRasterEinrichten()
{
    Grid2->setzeSpalten(5);
    Grid2->setzeZeilen(2);
    Grid2->setzeFesteZeilen(1);
    Grid2->setzeFesteSpalten(0);
    Grid2->setzeZeilenhöhe(1, 1);
    const char* köpfe2[] = {"Container", "Anz.", "ContainerID", "ContainerinhaltID", "Barcode"};
    const double breiten2[] = {3150, 800, 1, 1, 1900};
    for (int s = 0; s < 5; ++s) {
        Grid2->setzeText(0, s, QString::fromLatin1(köpfe2[s]));
        Grid2->setzeSpaltenbreite(s, breiten2[s]);
    }
    for (int s : {1, 4}) {
        Grid2->setzeSpaltenausrichtung(s, 4);
        Grid2->setzeFesteAusrichtung(s, 4);
    }

    Grid4->setzeSpalten(7);
    Grid4->setzeZeilen(2);
    Grid4->setzeFesteZeilen(1);
    Grid4->setzeFesteSpalten(0);
    Grid4->setzeZeilenhöhe(1, 1);
    Grid4->setzeZeilenhöhe(0, Grid4->zeilenhöhe(0) * 2);
    const char* köpfe4[] = {"Artikel", "", "", "", "Anzahl", "Bedarf", "zuviel"};
    const double breiten4[] = {4300, 1, 1, 1, 800, 800, 800};
    for (int s = 0; s < 7; ++s) {
        Grid4->setzeText(0, s, QString::fromLatin1(köpfe4[s]));
        Grid4->setzeSpaltenbreite(s, breiten4[s]);
    }
    Grid4->setzeSpaltenausrichtung(0, 1);
    Grid4->setzeFesteAusrichtung(0, 1);
    for (int s = 3; s <= 6; ++s) {
        Grid4->setzeSpaltenausrichtung(s, 4);
        Grid4->setzeFesteAusrichtung(s, 4);
    }
}

// --- the demand grid's click -------------------------------------------------------

void Warenausgang::Grid1_Click()
{
    const int z = Grid1->zeile();
    if (z != Grid1->zeileBis() || z < 2 || korrektur::istÜberschrift(*Grid1, z, std::max(0, Grid1->spalte()))) return;
    ErsteSichtbareZeile = Grid1->obersteZeile();
    Korrekturmodus = false;
    Grid1->setUpdatesEnabled(false);
    data::ZeileMarkieren(*Grid1);
    Grid1->setUpdatesEnabled(true);
    menutod();
    Label53->setText(QStringLiteral("Warenausgang"));
    Label10->setText(Grid1->text(z, 3).trimmed());
    Frame1->setProperty("Tag", QStringLiteral("1"));
    Text2->setText(Grid1->text(z, 0).trimmed());
    Label5->setText(Grid1->text(z, 1));
    Label7->setText(Grid1->text(z, 2).trimmed());
    Label43->setText(Grid1->text(z, 6).trimmed());
    const std::int32_t artikel = Label7->text().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().toInt());
    if (herkunft == 24) {
        // Items sold out of the rental stock are chosen by their inventory
        // numbers, in a panel of their own.
        Frame16Zeigen();
        return;
    }
    bool nurMitBarcode = false;
    try {
        nurMitBarcode = data::istBarcodeErforderlich(artikel, herkunft);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    if (nurMitBarcode) {
        dialogs::meldung(QStringLiteral("Dieser Artikel darf nur mit Erfassung der InventarNr/Barcode ausgegeben werden!"), Knöpfe::ok,
                         Symbol::ausruf, QStringLiteral("Der Eingabwächter"));
        menuwach();
        return;
    }
    data::RahmenZentrieren(Frame1, Frame1->parentWidget());
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    Command7->setEnabled(false);
    Text2->setFocus();
    data::TextMarkieren(Text2);
}

// --- the quantity panel ---------------------------------------------------------------

void Warenausgang::Command1_Click()
{
    const std::optional<std::int16_t> gelesen = anzahlAus(Text2->text());
    if (!gelesen) {
        Text2->setFocus();
        data::TextMarkieren(Text2);
        return;
    }
    const std::int16_t menge = *gelesen;
    const QString modus = Frame1->property("Tag").toString();
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    const std::int32_t auftrag = auftragNr();
    // The panel goes first, so that a guard the booking raises stays on show.
    Frame1->hide();

    if (modus == QStringLiteral("3")) {
        // Bulk material out of the container, spread over its rows; the
        // material stays at home.
        QString ablehnung;
        if (menge > 0) {
            try {
                Transaktion t(db());
                // Only while the container shown is still there and at home,
                // as the panel's other ways of taking out check it.
                if (const auto a = korrektur::containerDaheimPrüfen(AktuellerContainerID)) throw Ausgabeablehnung{*a};
                // Sub-hired contents may also lie in the container as their
                // stock rows (kind 7, the item number naming the row).
                auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Containerinhalt WHERE ContainerID = ? AND LieferantID = ? AND gelöscht = false "
                                                             "AND ((ArtikelID = ? AND HerkunftID = ? AND InventarNr = 0) OR (LieferantID > 0 "
                                                             "AND HerkunftID = 7 AND InventarNr IN (SELECT ID FROM ZugemBestand "
                                                             "WHERE ArtikelID = ? AND HerkunftID = ?)))"),
                                              {Wert(AktuellerContainerID), Wert(lieferant), Wert(artikel), Wert(static_cast<int>(herkunft)),
                                               Wert(artikel), Wert(static_cast<int>(herkunft))},
                                              RecordsetArt::Dynaset);
                korrektur::zeilenVerringern(rs, menge);  // a rest beyond the rows is dropped
                rs.schließen();
                t.bestätigen();
            } catch (const Ausgabeablehnung& f) {
                ablehnung = f.text;
            } catch (const DbFehler& f) {
                dialogs::fehlerMelden(f);
            }
        }
        if (!ablehnung.isEmpty()) {
            AchtungSound();
            dialogs::meldung(ablehnung, Knöpfe::ok, Symbol::ausruf, kWächter);
        }
        Grid1Aktuell();
        menuwach();
        ContainerTabelle(AktuellerContainerID);
        return;
    }

    if (!Korrekturmodus) {
        Buchungsergebnis e = Buchungsergebnis::nichts;
        if (menge > 0) {
            std::int16_t anzahl = menge;
            e = WarenAusgangBuchen(0, artikel, herkunft, anzahl, auftrag, ZielContainerID, lieferant);
        }
        Grid1Aktuell();
        if (e != Buchungsergebnis::wächter) menuwach();
        return;
    }

    Korrekturmodus = false;
    korrekturBuchen(artikel, herkunft, lieferant, menge, korrekturGesehen_);
}

// A correction: the typed count is what the order has issued of the
// article for this supplier in all. What came back at goods in stays
// booked; what is still out is undone and the rest of the count booked
// again, each part into the place it went out in: all of it or nothing.
void Warenausgang::korrekturBuchen(std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant, std::int16_t getippt,
                                   long long gesehen)
{
    // The typed total as a change of what the user saw.
    const auto alsÄnderung = [getippt, gesehen](long long jetzt) {
        return static_cast<std::int16_t>(std::clamp(getippt + (jetzt - gesehen), 0LL, korrektur::kHöchstmenge));
    };
    const std::int32_t auftrag = auftragNr();
    long long ausgegeben = 0;
    long long zurückgekommen = 0;
    const QList<Wert> schlüssel{Wert(auftrag), Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)};
    const QString summen = QStringLiteral("SELECT Sum(Anzahl), Sum(Nz(Anzahlzurück, 0)) FROM Kommissionen WHERE AuftragID = ? "
                                          "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ?");
    const auto wenigerAlsZurück = [](long long zurück) {
        return QStringLiteral("Davon sind bereits") + zahl(zurück) + QStringLiteral(" zurückgegeben: weniger kann nicht ausgegeben sein!");
    };
    try {
        auto rs = db().öffneRecordset(summen, schlüssel);
        ausgegeben = rs.feld(0).alsGanzzahl();
        zurückgekommen = rs.feld(1).alsGanzzahl();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        Grid1Aktuell();
        menuwach();
        return;
    }
    const std::int16_t menge = alsÄnderung(ausgegeben);
    if (menge < zurückgekommen) {
        dialogs::meldung(wenigerAlsZurück(zurückgekommen), Knöpfe::ok, Symbol::ausruf, kWächter);
        Grid1Aktuell();
        menuwach();
        return;
    }
    Ausgabe a;
    a.artikel = artikel;
    a.herkunft = herkunft;
    a.lieferant = lieferant;
    a.container = ZielContainerID;
    (void)packzielHalten(a.container);  // used when nothing of the article is out
    a.anzahl = static_cast<std::int16_t>(menge - zurückgekommen);
    // The undone part is free again for the checks.
    a.freierBedarf = a.freierBestand = static_cast<std::int16_t>(ausgegeben - zurückgekommen);
    if (a.anzahl > 0) {
        const Buchungsergebnis e = ausgabePrüfen(a);
        if (e != Buchungsergebnis::gebucht) {
            // Nothing was undone. The guard's figures are those after the
            // undo: its options finish this correction with them (what came
            // back stays counted), not a new issue on top of what is out.
            if (e == Buchungsergebnis::wächter) {
                wächterfall_.korrektur = true;
                wächterfall_.zurück = static_cast<std::int16_t>(zurückgekommen);
                wächterfall_.gesehen = ausgegeben;
            }
            Grid1Aktuell();
            if (e != Buchungsergebnis::wächter) menuwach();
            return;
        }
    }
    Rücknahmeergebnis r;
    try {
        // Sale material: one transaction over the current year's file and
        // the main file (the yearly file's write lock first).
        std::optional<platform::db::Verbindung> jahr = jahresverbindung(herkunft);
        const Überverbindung über(jahr ? &*jahr : nullptr, überJahresdatei_);
        Transaktion t(db());
        // Under the lock: what came back at goods in meanwhile counts too,
        // and the places the open material went out in, in the order issued.
        long long zurückJetzt = 0;
        std::int16_t mengeJetzt = menge;
        {
            auto rs = db().öffneRecordset(summen, schlüssel);
            mengeJetzt = alsÄnderung(rs.feld(0).alsGanzzahl());
            zurückJetzt = rs.feld(1).alsGanzzahl();
        }
        if (mengeJetzt < zurückJetzt) throw Ausgabeablehnung{wenigerAlsZurück(zurückJetzt)};
        QList<std::pair<std::int32_t, long long>> orte;
        {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT ContainerID, Anzahl - Nz(Anzahlzurück, 0) FROM Kommissionen WHERE AuftragID = ? "
                                                         "AND ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? AND Anzahl > Nz(Anzahlzurück, 0)"),
                                          schlüssel);
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const auto c = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
                auto it = std::find_if(orte.begin(), orte.end(), [c](const auto& o) { return o.first == c; });
                if (it == orte.end())
                    orte.append({c, rs.feld(1).alsGanzzahl()});
                else
                    it->second += rs.feld(1).alsGanzzahl();
            }
        }
        Rücknahme was;
        was.ArtikelID = artikel;
        was.HerkunftID = herkunft;
        was.LieferantID = lieferant;
        was.ganzAusgegebenAuspacken = true;  // the rebooking packs it in again
        zurück(was, r);
        // Each place takes up to what it held, in that order; more than before
        // goes where the first part went.
        long long rest = mengeJetzt - zurückJetzt;
        const bool insPackziel = orte.isEmpty();
        if (insPackziel) orte.append({ZielContainerID, 0});
        QList<long long> teile;
        for (const auto& o : orte) {
            teile << std::min(rest, o.second);
            rest -= teile.last();
        }
        teile.first() += rest;
        for (int i = 0; i < orte.size(); ++i) {
            if (teile.at(i) <= 0) continue;
            Ausgabe b = a;
            b.container = orte.at(i).first;
            b.packziel = insPackziel && b.container > 0;
            b.anzahl = static_cast<std::int16_t>(teile.at(i));
            (void)ausgabeSchreiben(b);
        }
        // Sale material: the shortage follows the stock in the same transaction.
        if (herkunft == 22 && überJahresdatei_) data::FehlbestandSchreiben(db(), artikel);
        ausgabeBestätigen(t);
    } catch (const Ausgabeablehnung& f) {
        verkaufZurück();
        for (auto& x : r.entnahmen) x.wiederherstellen();
        Grid1Aktuell();
        ausgabeAbgelehnt(f.text);
        return;
    } catch (const DbFehler& f) {
        verkaufZurück();
        for (auto& x : r.entnahmen) x.wiederherstellen();
        buchungsfehler(f);
    }
    Grid1Aktuell();
    menuwach();
    Text1->clear();
    Text1->setFocus();
}

void Warenausgang::Command2_Click()
{
    Frame1->hide();
    Korrekturmodus = false;
    menuwach();
    Grid1Aktuell();
    Text1->setFocus();
}

// --- the container-choice panel -----------------------------------------------------------

void Warenausgang::ContainerwahlÖffnen()
{
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    while (Grid2->zeilen() > 2) Grid2->zeileEntfernen(Grid2->zeilen() - 1);
    // Only containers at home: what a container out with an order holds is
    // not on the shelf to be taken.
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT C.Name, C.lfdNr, C.ContainerID, Sum(I.Anzahl) AS Inhalt "
                                                     "FROM Container AS C INNER JOIN Containerinhalt AS I ON I.ContainerID = C.ContainerID "
                                                     "WHERE I.ArtikelID = ? AND I.HerkunftID = ? AND I.LieferantID = ? AND I.gelöscht = false "
                                                     "AND C.gelöscht = false AND Nz(C.AuftragID, 0) = 0 "
                                                     "GROUP BY C.Name, C.lfdNr, C.ContainerID ORDER BY C.Name, C.lfdNr"),
                                      {Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            Grid2->zeileHinzufügen(rs.feld(0).alsText() + QStringLiteral(" Nr. ") + zahl(rs.feld(1).alsGanzzahl()) + QLatin1Char('\t') +
                                   zahl(rs.feld(3).alsGanzzahl()) + QLatin1Char('\t') + zahl(rs.feld(2).alsGanzzahl()));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // The figures of the check that raised the guard.
    Label13->clear();
    Label24->setText(QString::number(wächterfall_.eingegeben));
    Label25->setText(QStringLiteral("Wählen Sie den Container aus dem Artikel entnommen werden sollen!"));
    Label27->setText(QString::number(wächterfall_.verfügbar));
    Label29->setText(QString::number(wächterfall_.verfügbar));
    Label32->clear();
    Label30->clear();
    Label33->setText(QStringLiteral("insgesamt"));
    Text6->clear();
    Text6->setEnabled(false);
    Frame9->hide();
    Label57->clear();
    data::RahmenZentrieren(Frame10, Frame10->parentWidget());
    Command3->setEnabled(false);
    setzeAbbruchknopf(Command16);
    setzeStandardknopf(nullptr);
    Command15->setEnabled(false);
}

void Warenausgang::Grid2_Click()
{
    const int z = Grid2->zeile();
    if (z < 2 || Grid2->zeileBis() < z) return;
    Label30->setText(QStringLiteral("aus Container ") + Grid2->text(z, 0) + QStringLiteral(" entnehmen"));
    const long long fehlt = ganzzahl(Label24->text()) - ganzzahl(Label27->text());
    const long long imContainer = ganzzahl(Grid2->text(z, 1));
    Text6->setText(QString::number(fehlt > imContainer ? imContainer : fehlt));
    Label32->setText(QString::number(ganzzahl(Text6->text()) + ganzzahl(Label29->text())));
    Label13->setText(QString::number(ganzzahl(Label24->text()) - ganzzahl(Label32->text())));
    Command3->setEnabled(true);
    Command15->setEnabled(true);
    setzeStandardknopf(Command15);
    Text6->setEnabled(true);
}

void Warenausgang::Text6_KeyUp()
{
    const QString text = Text6->text().trimmed();
    if (ganzzahl(Label24->text()) < ganzzahl(text)) {
        dialogs::meldung(QStringLiteral("Anzahl grösser als Bedarf !") + QStringLiteral("\r") + QStringLiteral("Maximal") + Label24->text());
        Text6->clear();
    } else if (ganzzahl(text) < 0 || text == QStringLiteral("-")) {
        dialogs::meldung(QStringLiteral("Anzahl kleiner als 0 ist Unsinn!"));
        Text6->clear();
    }
    if (Text6->text().isEmpty() || ganzzahl(Label24->text()) == 0) return;
    const long long gewünscht = ganzzahl(Label24->text());
    const long long ausContainer = ganzzahl(Text6->text());
    Label29->setText(QString::number(gewünscht - ausContainer));
    Label32->setText(QString::number(ausContainer + ganzzahl(Label29->text())));
    Label13->setText(QString::number(gewünscht - ganzzahl(Label32->text())));
}

void Warenausgang::Command15_Click()
{
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const auto herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    const std::int32_t lieferant = Label43->text().trimmed().toInt();
    const std::optional<std::int16_t> ausLager = anzahlAus(Label29->text());
    const std::optional<std::int16_t> ausContainer = anzahlAus(Text6->text());
    if (!ausLager || !ausContainer) return;
    const int z = Grid2->zeile();
    const std::int32_t container = z >= 2 ? static_cast<std::int32_t>(ganzzahl(Grid2->text(z, 2))) : 0;

    // Numbered items in the container are taken out one by one afterwards;
    // bulk material comes out of its rows with the issue from the shelf, and
    // both are one issue: checked first, then written in one transaction.
    Buchungsergebnis e = Buchungsergebnis::nichts;
    QList<std::int32_t> nummern;
    Frame10->hide();
    const QString inhalt = QStringLiteral("SELECT * FROM Containerinhalt WHERE ArtikelID = ? AND HerkunftID = ? AND LieferantID = ? "
                                          "AND gelöscht = false AND ContainerID = ? ORDER BY InventarNr, ContainerInhaltID");
    const QList<Wert> inhaltWerte{Wert(artikel), Wert(static_cast<int>(herkunft)), Wert(lieferant), Wert(container)};
    try {
        if (*ausContainer > 0 && container > 0) {
            auto rs = db().öffneRecordset(inhalt, inhaltWerte);
            for (; !rs.eof(); rs.nächsterDatensatz())
                if (rs[QStringLiteral("InventarNr")].alsGanzzahl() > 0) nummern << static_cast<std::int32_t>(rs[QStringLiteral("InventarNr")].alsGanzzahl());
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    const bool lose = nummern.isEmpty() && *ausContainer > 0 && container > 0;
    Ausgabe a;
    a.artikel = artikel;
    a.herkunft = herkunft;
    a.lieferant = lieferant;
    a.container = ZielContainerID;
    a.packziel = packzielHalten(a.container);
    a.anzahl = static_cast<std::int16_t>(*ausLager + (lose ? *ausContainer : 0));
    a.freierBestand = lose ? *ausContainer : 0;  // out of the container, no longer packed
    if (a.anzahl > 0) {
        e = ausgabePrüfen(a);
        if (e == Buchungsergebnis::gebucht) {
            try {
                // The shelf's part and the container's part are booked one
                // after the other, as two issues of one transaction (for sale
                // material over the yearly file and the main file).
                std::optional<platform::db::Verbindung> jahr = jahresverbindung(herkunft);
                const Überverbindung über(jahr ? &*jahr : nullptr, überJahresdatei_);
                Transaktion t(db());
                Ausgabe b = a;
                b.anzahl = *ausLager;
                if (b.anzahl > 0) (void)ausgabeSchreiben(b);
                if (lose) {
                    // The container as chosen: still there and at home, not
                    // gone out with another order meanwhile.
                    if (const auto ablehnung = korrektur::containerDaheimPrüfen(container)) throw Ausgabeablehnung{*ablehnung};
                    auto rs = db().öffneRecordset(inhalt, inhaltWerte, RecordsetArt::Dynaset);
                    b.anzahl = static_cast<std::int16_t>(*ausContainer - korrektur::zeilenVerringern(rs, *ausContainer));  // only what the rows held
                    if (b.anzahl > 0) (void)ausgabeSchreiben(b);
                }
                // Sale material: the shortage follows the stock in the same transaction.
                if (herkunft == 22 && überJahresdatei_) data::FehlbestandSchreiben(db(), artikel);
                ausgabeBestätigen(t);
            } catch (const Ausgabeablehnung& f) {
                verkaufZurück();
                ausgabeAbgelehnt(f.text);
                e = Buchungsergebnis::abgelehnt;
            } catch (const DbFehler& f) {
                verkaufZurück();
                buchungsfehler(f);
                e = Buchungsergebnis::abgelehnt;
            }
        }
    }
    Grid1Aktuell();
    if (e == Buchungsergebnis::wächter) return;  // the guard panel shows why; nothing was booked
    if (!nummern.isEmpty() && e != Buchungsergebnis::abgelehnt) {
        // Numbered items are taken out one by one in the take-back panel.
        List1->clear();
        for (std::int32_t nr : nummern) List1->addItem(QString::number(nr));
        Label56->setText(QStringLiteral("Ausgabe aus Container"));
        rücknahme_ = Rücknahmeart::ausgabe;
        Label37->setText(QStringLiteral("Auswahl Barcode"));
        Label40->setText(Label5->text());
        Label38->hide();
        Label39->hide();
        Label39->setText(QString::number(*ausContainer));
        Label65->setText(QString::number(artikel));
        Label67->setText(QString::number(herkunft));
        Command7->setEnabled(false);
        menutod();
        data::RahmenZentrieren(Frame3, Frame3->parentWidget());
        setzeStandardknopf(Command12);
        setzeAbbruchknopf(Command10);
        Text5->clear();
        Text5->setFocus();
        return;
    }
    Command16_Click();
}

void Warenausgang::Command16_Click()
{
    Frame10->hide();
    menuwach();
}

} // namespace warehouse
