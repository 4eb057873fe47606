// The item wizard: how many pieces, the master data of each piece, the rent
// per day, and the save that stores them. The change of one item runs
// through the same piece and rent frames and the same save: it begins with
// the item's lock and the item as stored, and writes only what was changed.
#include "stock/bestand/bestandserfassung.h"

#include "data/barcode.h"
#include "data/bestand.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "stock/bestand/intern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace stock {

namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

// True when the text begins with a number (what the amount conversion reads).
bool istBetrag(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral(R"(^\s*[+-]?(\d|[.,]\d))"));
    return zahl.match(text).hasMatch();
}

const QString kArtikelFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.");

double prozentDesArtikels(long artikel)
{
    return db().einzelwert(QStringLiteral("SELECT Prozent FROM Artikelbezeichnungen WHERE ArtikelbezeichnungID = ?"),
                           {artikel})
        .alsDouble();
}

} // namespace

namespace intern {

Wert artikelpreis(long artikel)
{
    return db().einzelwert(QStringLiteral("SELECT Preis FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"),
                           {artikel});
}

} // namespace intern

void Bestandserfassung::BestandZugang_Click()
{
    teilBearbeitung_.reset();
    if (!bearbeiterBestimmen()) return;
    menutod();
    if (!schreibrecht()) {
        menuwach();
        return;
    }
    const long artikel = artikelID();
    // The article as the window shows it: one that another workstation
    // deleted meanwhile, and whose row a new article may have taken, gets no
    // percentage.
    const data::GehalteneZeile gezeigt = gezeigterArtikel(artikel, artikelnameGanz(), gruppenID());
    bool verschoben = false;
    Wert gespeichert;
    Wert preis;
    try {
        if (prozentDesArtikels(artikel) == 0) {
            // Asked until an answer other than nothing and "0" is given.
            QString antwort;
            do {
                antwort = dialogs::eingabe(QStringLiteral("Der Vermietpreis in Prozent der Anschaffungskosten ist noch "
                                                          "nicht festgelegt !\rGeben Sie den gewünschten Prozentsatz ein!"),
                                           QStringLiteral("Nachfrage"))
                              .value_or(QString());
            } while (antwort.isEmpty() || antwort == QStringLiteral("0"));
            const double prozent = data::GetZahlwert(antwort);
            // Written only while the article still has none: one that another
            // workstation set while the question was open stays.
            platform::db::Transaktion t(db());
            gespeichert = db().einzelwert(QStringLiteral("SELECT Prozent FROM ArtikelBezeichnungen WHERE ") +
                                              data::identität(gezeigt),
                                          data::identitätswerte(gezeigt));
            verschoben = gespeichert.alsDouble() != 0 && !intern::gleicherWert(gespeichert, Wert(prozent));
            if (!verschoben) {
                data::zeileÄndern(db(), gezeigt, {{QStringLiteral("Prozent"), Wert(prozent)}});
                t.bestätigen();
                Text6->setText(formatZahl(prozent, 2));
            }
        }
        if (!verschoben) preis = artikelpreis(artikel);
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // Gone: the lists show what is there now.
            dialogs::meldung(gezeigt.fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
            Combo1_Click();
        } else {
            fehlerZeigen(f);
        }
        menuwach();
        return;
    }
    if (verschoben) {
        // Nothing written (the transaction has gone back): the window shows
        // the stored percentage and no addition begins.
        dialogs::meldung(QStringLiteral("Der Prozentsatz wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text6->setText(formatZahl(gespeichert.alsDouble(), 1));
        menuwach();
        return;
    }
    rahmenÖffnen(Frame3, Command6, Command5);
    Bearbeitungsmodus = false;
    zugangArtikel_ = artikel;
    zugangPreisGelesen_ = preis;
    zugangGruppe_ = gruppenID();
    zugangTeil_ = 0;
    Text9->clear();
    Text9->setFocus();
    Label38->setText(QStringLiteral("Wieviele ") + artikelname() +
                     QStringLiteral("\nsollen dem Bestand hinzugefügt\nwerden ?"));
}

void Bestandserfassung::Command6_Click()
{
    const double anzahl = std::floor(data::GetZahlwert(Text9->text()));
    if (anzahl < 1 || anzahl > 32767) {
        dialogs::meldung(QStringLiteral("Wert für Anzahl ungültig!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         QStringLiteral("Eingabekontrolle"));
        Text9->setFocus();
        return;
    }
    NeuAnzahl = static_cast<std::int16_t>(anzahl);
    NeuPosition = 1;
    const std::size_t n = static_cast<std::size_t>(NeuAnzahl) + 1;
    NeuEinsetzbar.assign(n, false);
    NeuAnschaffungspreis.assign(n, 0.0);
    NeuAnschaffungsdatum.assign(n, QDate());
    NeuSerienNr.assign(n, QString());
    NeuZusatzcode.assign(n, QString());
    NeuLagerort.assign(n, QString());
    NeuErfasst.assign(n, false);

    rahmenSchließen(Frame3);
    Frame4->setTitle(QString());
    Command7->show();
    Command9->show();
    Text25->clear();
    rahmenÖffnen(Frame4, Command7, Command8);
    Eingabedarstellung();
}

void Bestandserfassung::Command5_Click()
{
    rahmenSchließen(Frame3);
    menuwach();
}

void Bestandserfassung::Eingabedarstellung()
{
    data::RahmenZentrieren(Frame4, this);
    if (NeuPosition < 1) {
        NeuPosition = 1;
        return;
    }
    const int p = NeuPosition;
    const int n = NeuAnzahl;
    if (p < n) {
        Command7->show();
        Command10->hide();
        knöpfeSetzen(Command7, Command8);
    } else {
        Command7->hide();
        Command10->show();
        knöpfeSetzen(Command10, Command8);
    }
    Command9->show();
    Label39->setText(QStringLiteral("Eingabe der Stammdaten\nfür den ") + core::zahltext(p) + QStringLiteral(".") +
                     QStringLiteral(" von ") + core::zahltext(n) + QStringLiteral(" Artikeln"));
    Text10->setText(NeuSerienNr[p]);
    if (!NeuAnschaffungsdatum[p].isValid()) NeuAnschaffungsdatum[p] = QDate::currentDate();
    Text11->setzeDatum(NeuAnschaffungsdatum[p]);
    Text12->setText(zahlSchlicht(NeuAnschaffungspreis[p] == 0 ? NeuAnschaffungspreis[p - 1] : NeuAnschaffungspreis[p]));
    // A piece entered before shows the barcode and the storage place typed
    // for it. A new piece is proposed from the piece before: a barcode that
    // is a number counts on by one, and its storage place. Any other barcode
    // names the piece before alone, so the new piece starts without one.
    const bool erfasst = NeuErfasst[p];
    if (erfasst)
        Text21->setText(NeuZusatzcode[p]);
    else if (p > 1 && data::GetZahlwert(Text21->text()) > 0)
        Text21->setText(zahlSchlicht(data::GetZahlwert(NeuZusatzcode[p - 1]) + 1));
    else
        Text21->clear();
    const QString ort = erfasst ? NeuLagerort[p] : NeuLagerort[p - 1];
    Text25->setText(ort.trimmed().isEmpty() ? QString() : ort);
    Check2->setChecked(true);
    // Marked, so that what is typed replaces the place shown instead of
    // being added to it.
    Text25->setFocus();
    Text25->selectAll();
}

void Bestandserfassung::Datenübergabe()
{
    if (Bearbeitungsmodus) NeuPosition = 1;
    const int p = NeuPosition;
    NeuSerienNr[p] = Text10->text();
    if (Text11->datum().isValid()) NeuAnschaffungsdatum[p] = Text11->datum();
    // Read as every typed number is; a text that is no amount keeps the slot.
    if (istBetrag(Text12->text())) NeuAnschaffungspreis[p] = data::GetZahlwert(Text12->text());
    NeuEinsetzbar[p] = Check2->isChecked();
    NeuZusatzcode[p] = Text21->text();
    // An empty place is stored as one blank; the box itself stays empty, so
    // that nothing typed next stands behind a blank.
    NeuLagerort[p] = leerAlsBlank(Text25->text());
    NeuErfasst[p] = true;
}

QString Bestandserfassung::barcodeFehler(int& position)
{
    // A barcode must name one item: none that another item carries (written
    // off or not), none twice among the new pieces. Compared as a scan
    // compares barcodes: without the blanks around them, whatever the case.
    const int bis = Bearbeitungsmodus ? 1 : std::min<int>(NeuAnzahl, position);
    const long selbst = Bearbeitungsmodus ? zugangTeil_ : 0;
    for (int p = 1; p <= bis; ++p) {
        const QString code = gespeicherterBarcode(NeuZusatzcode[p]);
        if (code.isEmpty()) continue;
        position = p;
        for (int q = 1; q < p; ++q)
            if (gespeicherterBarcode(NeuZusatzcode[q]).compare(code, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Der Barcode ") + code.trimmed() +
                       QStringLiteral(" ist in dieser Eingabe mehrfach vergeben!");
        if (const std::int32_t anderer = data::InventarNrMitBarcode(code, static_cast<std::int32_t>(selbst)))
            return QStringLiteral("Der Barcode ") + code.trimmed() + QStringLiteral(" ist bereits an die InventarNr ") +
                   QString::number(anderer) + QStringLiteral(" vergeben!");
    }
    return QString();
}

bool Bestandserfassung::barcodesPrüfen(int position)
{
    QString fehler;
    try {
        fehler = barcodeFehler(position);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return false;
    }
    if (fehler.isEmpty()) return true;
    dialogs::meldung(fehler, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Text21->setFocus();
    return false;
}

void Bestandserfassung::Command7_Click()
{
    Datenübergabe();
    if (!barcodesPrüfen(NeuPosition)) return;
    ++NeuPosition;
    Eingabedarstellung();
}

void Bestandserfassung::Command9_Click()
{
    Datenübergabe();
    --NeuPosition;
    Eingabedarstellung();
}

void Bestandserfassung::Command8_Click()
{
    teilBearbeitung_.reset();
    rahmenSchließen(Frame4);
    menuwach();
    Bearbeitungsmodus = false;
}

void Bestandserfassung::Command10_Click()
{
    Datenübergabe();
    const int p = NeuPosition;
    if (!barcodesPrüfen(p)) return;
    double prozent = 0;
    try {
        prozent = prozentDesArtikels(zugangArtikel_);
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    // The rent so far is the one read when the entry began: the rent the
    // save compares with.
    Text13->setText(zugangPreisGelesen_.istNull() ? QString() : formatZahl(zugangPreisGelesen_.alsDouble(), 2));
    Text14->setText(formatZahl(NeuAnschaffungspreis[p] * prozent / 100, 2));
    Text15->setText(data::GetZahlwert(Text13->text()) != 0 ? Text13->text() : Text14->text());
    rahmenSchließen(Frame4);
    rahmenÖffnen(Frame5, Command12, Command11);
}

void Bestandserfassung::Command13_Click() { Text15->setText(Text13->text()); }

void Bestandserfassung::Command14_Click() { Text15->setText(Text14->text()); }

void Bestandserfassung::Command11_Click()
{
    teilBearbeitung_.reset();
    menuwach();
    rahmenSchließen(Frame5);
    Bearbeitungsmodus = false;
}

void Bestandserfassung::Command12_Click() { zugangSpeichern(); }

void Bestandserfassung::zugangSpeichern()
{
    // The article and item the entry was opened for.
    const long artikel = zugangArtikel_;
    const long einzelteil = Bearbeitungsmodus ? zugangTeil_ : 0;
    QString fehler;
    bool gespeichert = false;
    std::optional<DbFehler> aufbaufehler;
    int position = Bearbeitungsmodus ? 1 : NeuAnzahl;
    bool gesperrt = false;
    // How the change of the item went (a new piece is always written).
    data::Schreibausgang teil = data::Schreibausgang::geschrieben;
    const Wert preis(data::GetZahlwert(Text15->text()));
    // The rent stored now, when another workstation changed it since the
    // entry began (and not to the rent written here).
    bool preisVerschoben = false;
    Wert gespeicherterPreis;
    try {
        Transaktion t(db());
        // The article as the entry holds it: still there, in its group, and
        // not being edited at another workstation (its price is written here).
        {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT gesperrt, Preis FROM ArtikelBezeichnungen WHERE "
                                                         "ArtikelbezeichnungID = ? AND gelöscht = False AND ArtikelgruppenID = ?"),
                                          {artikel, zugangGruppe_});
            if (rs.eof()) throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, kArtikelFehlt);
            const QString inhaber = rs.feld(0).alsText().trimmed();
            gesperrt = !inhaber.isEmpty() && inhaber != QStringLiteral("0") && inhaber != core::zustand().Arbeitsplatzname;
            gespeicherterPreis = rs.feld(1);
            preisVerschoben = !gesperrt && !gleicherWert(gespeicherterPreis, preis) &&
                              !gleicherWert(gespeicherterPreis, zugangPreisGelesen_);
        }
        // Refused before anything is written: a barcode that names another
        // item. The check runs again here, under the file's write lock.
        if (!gesperrt && !preisVerschoben) fehler = barcodeFehler(position);
        if (gesperrt || preisVerschoben || !fehler.isEmpty()) {
            // taken back: nothing is written
        } else if (!Bearbeitungsmodus) {
            neueTeileSchreiben();
        } else {
            teil = teilÄnderungSchreiben();
        }
        if (!gesperrt && !preisVerschoben && fehler.isEmpty() && teil == data::Schreibausgang::geschrieben) {
            db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = str$(InventarNr) WHERE isnull(Zusatzcode)"));
            db().ausführen(QStringLiteral("UPDATE Artikelbezeichnungen SET Preis = ? WHERE ArtikelbezeichnungID = ?"),
                           {preis, artikel});
            // A failed rebuild stores nothing; its message follows once the
            // transaction is taken back.
            aufbaufehler = data::BestandstabelleNeuAufbauen();
            gespeichert = !aufbaufehler;
            if (gespeichert) t.bestätigen();
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // The article or the item is gone: nothing stored, the entry
            // closes and the lists show what is there now.
            teilBearbeitung_.reset();
            rahmenSchließen(Frame5);
            Bearbeitungsmodus = false;
            if (f.text() == kArtikelFehlt)
                Combo1_Click();
            else
                Combo2_Click();
            menuwach();
        }
        // Otherwise nothing stored: the rent frame stays open with every piece.
        return;
    }
    if (gesperrt) {
        // Nothing stored; the lock test names the other workstation. The rent
        // frame stays open, to be saved once the article is free.
        try {
            (void)core::GetSperrinhaber(kArtikelTabelle, kArtikelID, artikel);
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
        }
        return;
    }
    if (teil != data::Schreibausgang::geschrieben) {
        teilNichtGeschrieben(teil);
        return;
    }
    if (preisVerschoben) {
        // Nothing stored (the transaction has gone back): the rent frame
        // stays open and shows the stored rent, which is now the one read.
        dialogs::meldung(QStringLiteral("Der Preis wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        zugangPreisGelesen_ = gespeicherterPreis;
        Text13->setText(gespeicherterPreis.istNull() ? QString() : formatZahl(gespeicherterPreis.alsDouble(), 2));
        return;
    }
    if (aufbaufehler) data::BestandstabellenfehlerZeigen(*aufbaufehler);
    if (fehler.isEmpty() && !gespeichert) return;  // the rent frame stays open
    if (!fehler.isEmpty()) {
        barcodeAbgelehnt(fehler, position);
        return;
    }

    Command10->hide();
    rahmenSchließen(Frame5);
    // The change has ended: the item is free again.
    teilBearbeitung_.reset();
    Combo2_Click();
    if (Bearbeitungsmodus) {
        List3->setCurrentRow(0);
        const auto treffer = List3->findItems(QString::number(einzelteil), Qt::MatchExactly);
        if (!treffer.isEmpty()) List3->setCurrentItem(treffer.first());
    }
    menuwach();
    Bearbeitungsmodus = false;
}

void Bestandserfassung::neueTeileSchreiben()
{
    const auto standort = core::zustand().StandortID;
    auto datum = [](const QDate& d) { return d.isValid() ? Wert(d) : Wert(); };
    // Appended one after the other, so the pieces get ascending numbers.
    for (int p = 1; p <= NeuAnzahl; ++p) {
        const QString code = gespeicherterBarcode(NeuZusatzcode[p]);
        db().ausführen(QStringLiteral("INSERT INTO Einzelteile (Einsetzbar, Anschaffungspreis, Anschaffungsdatum, "
                                      "ArtikelbezeichnungID, SerienNr, Zusatzcode, KombiID, Niederlassung, "
                                      "Lagerort) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                       {bool(NeuEinsetzbar[p]), Wert(NeuAnschaffungspreis[p]), datum(NeuAnschaffungsdatum[p]),
                        zugangArtikel_, Wert(leerAlsBlank(NeuSerienNr[p])), code.isEmpty() ? Wert() : Wert(code),
                        standort, Wert(NeuLagerort[p])});
    }
}

void Bestandserfassung::barcodeAbgelehnt(const QString& fehler, int position)
{
    // Nothing stored: back to the piece, with what was typed for it.
    dialogs::meldung(fehler, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    rahmenSchließen(Frame5);
    if (!Bearbeitungsmodus) {
        NeuPosition = static_cast<std::int16_t>(position);
        rahmenÖffnen(Frame4, Command7, Command8);
        Eingabedarstellung();
    } else {
        rahmenÖffnen(Frame4, Command10, Command8);
    }
    Text21->setText(NeuZusatzcode[position]);
    Text21->setFocus();
}

data::Feldwerte Bestandserfassung::teilwerte() const
{
    // Kit, write-off, storage place and maintenance are not the entry's; an
    // emptied barcode keeps the stored one, an empty date the stored date.
    // The item moves to this workstation's branch.
    data::Feldwerte werte{{QStringLiteral("Einsetzbar"), Wert(bool(NeuEinsetzbar[1]))},
                          {QStringLiteral("Anschaffungspreis"), Wert(NeuAnschaffungspreis[1])},
                          {QStringLiteral("SerienNr"), Wert(leerAlsBlank(NeuSerienNr[1]))},
                          {QStringLiteral("Niederlassung"), Wert(core::zustand().StandortID)}};
    if (NeuAnschaffungsdatum[1].isValid()) werte.append({QStringLiteral("Anschaffungsdatum"), Wert(NeuAnschaffungsdatum[1])});
    const QString code = gespeicherterBarcode(NeuZusatzcode[1]);
    if (!code.isEmpty()) werte.append({QStringLiteral("Zusatzcode"), Wert(code)});
    return werte;
}

data::Schreibausgang Bestandserfassung::teilÄnderungSchreiben()
{
    if (!teilBearbeitung_ || !teilBearbeitung_->läuft())
        throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Das Gerät ist nicht mehr vorhanden."));
    const data::Satzbearbeitung& b = *teilBearbeitung_;
    QList<data::Feldänderung> felder;
    for (const auto& [feld, wert] : teilwerte()) {
        // A box left as it was shown is not written (the branch is not
        // shown: it is written when the item is of another branch), nor a
        // field that holds the value read.
        if (feld != QStringLiteral("Niederlassung") && data::gleicherFeldwert(wert, teilGezeigt_.value(feld))) continue;
        if (!b.geändert(feld, wert)) continue;
        felder << data::Feldänderung{feld, wert, b.gelesen(feld)};
    }
    return data::felderSchreiben(db(), b.art().zeile, felder, true);
}

void Bestandserfassung::teilNichtGeschrieben(data::Schreibausgang ausgang)
{
    // Nothing stored (the transaction has gone back).
    if (ausgang == data::Schreibausgang::gesperrt) {
        // The lock test names the other workstation; the rent frame stays open.
        try {
            (void)core::GetSperrinhaber(QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), zugangTeil_);
        } catch (const DbFehler& f) {
            fehlerZeigen(f);
        }
        return;
    }
    dialogs::meldung(teilBearbeitung_->art().geändert, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // The entry shows the item as stored now, read anew under its lock.
    rahmenSchließen(Frame5);
    if (!teilBearbeitung_->beginnen()) {
        teilBearbeitung_.reset();
        Bearbeitungsmodus = false;
        Combo2_Click();
        menuwach();
        return;
    }
    teilGelesenZeigen();
    rahmenÖffnen(Frame4, Command10, Command8);
}

} // namespace stock
