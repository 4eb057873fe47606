// Editing the order: the key preview with the rights of each area and the
// record locks, locking and releasing the order, and the save.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "data/satzbearbeitung.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStringList>
#include <QVariant>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kAdressen = QStringLiteral("Adressen");
const QString kSäle = QStringLiteral("Säle");

bool recht(const QString& bereich)
{
    try {
        return core::istBerechtigt(bereich, 3, true) != 0;
    } catch (const DbFehler&) {
        // Passed over as every database failure while typing: the key is refused.
        return false;
    }
}

} // namespace

namespace intern {

// A direct write of the order row (the assignments take the values), with
// what goes with it (dazu) in the same transaction. It is written only while
// the row is there and no other workstation holds it, tested under the
// file's write lock; a refusal goes back with nothing written and is told
// afterwards (the lock message, or that the order is gone), as is a failure.
bool auftragDirektSchreiben(const QString& zuweisungen, QList<Wert> werte, long auftrag, const std::function<void()>& dazu)
{
    bool gesperrt = false;
    try {
        platform::db::Transaktion t(db());
        werte << Wert(auftrag) << Wert(core::zustand().Arbeitsplatzname);
        const int geändert = db().ausführen(
            QStringLiteral("UPDATE Verleihaufträge SET %1 WHERE AuftragNr = ? AND ").arg(zuweisungen) + core::freiOderEigen(), werte);
        if (geändert == 0) {
            gesperrt = !db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {auftrag})
                            .istNull();
            if (!gesperrt) platform::db::eineZeileGeändert(0, QStringLiteral("Der Auftrag ist nicht mehr vorhanden."));
        } else {
            platform::db::eineZeileGeändert(geändert, QStringLiteral("Der Auftrag ist nicht mehr vorhanden."));
            if (dazu) dazu();
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    if (gesperrt) {
        try {
            (void)core::GetSperrinhaber(kAuftrag, QStringLiteral("AuftragNr"), auftrag);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
        }
        return false;
    }
    return true;
}

} // namespace intern

// --- typing -------------------------------------------------------------------

void Auftragserfassung::Form_KeyPress(int& taste)
{
    QWidget* fokus = QApplication::focusWidget();
    auto ablehnen = [&] {
        taste = 0;
        tasteAbgelehnt();
    };
    if (Check5->isChecked()) {
        ablehnen();
        dialogs::meldung(QStringLiteral("Dieser Auftrag ist geschützt"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    const int tag = bereich(fokus);
    const long auftrag = auftragNr();
    if (tag == 1) {
        // A contact person's data, and the info text, are shown only.
        const auto* zeile = qobject_cast<const QLineEdit*>(fokus);
        const auto* text = qobject_cast<const QPlainTextEdit*>(fokus);
        if ((zeile && zeile->isReadOnly()) || (text && text->isReadOnly())) return ablehnen();
        if (!recht(kAdressen)) return ablehnen();
        if (adressenNr() <= 1) {
            ablehnen();
            if (dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                                "Wollen Sie eine neue Adresse erfassen ?"),
                                 Knöpfe::jaNein, Symbol::keins, QStringLiteral("Achtung!"))
                == Knopf::ja)
                neueAdresseAnbieten();
            return;
        }
        // Neither the order nor the customer is changed while another workstation holds it.
        if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftrag)) return ablehnen();
        if (fremdGesperrt(kAdressen, QStringLiteral("AdressenID"), adressenNr())) return ablehnen();
        if (!kopfBearbeitungBeginnen()) return ablehnen();
        // The header read anew may name another customer.
        if (adressenNr() <= 1 || AbteilungID->text().trimmed().toLong() != 0) return ablehnen();
        if (!core::DatensatzSperren(kAdressen, QStringLiteral("AdressenID"), adressenNr())) return ablehnen();
        // The edit of the customer starts from the address as stored.
        if (!Geändert[1]) stammfelderNeuLesen(false);
        Geändert[1] = true;
        return;
    }
    if (tag == 2) {
        if (!recht(QStringLiteral("Venues"))) return ablehnen();
        if (saalNr() <= 1) {
            ablehnen();
            if (dialogs::meldung(QStringLiteral("Dieser Datensatz darf nicht geändert werden!\n"
                                                "Wollen Sie einen neuen Saal erfassen ?"),
                                 Knöpfe::jaNein, Symbol::keins, QStringLiteral("Achtung!"))
                == Knopf::ja)
                neuenSaalAnbieten();
            return;
        }
        // The venue is held as the customer is: no other workstation's venue
        // window edits it meanwhile.
        if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftrag)) return ablehnen();
        if (fremdGesperrt(kSäle, QStringLiteral("SaalNr"), saalNr())) return ablehnen();
        if (!kopfBearbeitungBeginnen()) return ablehnen();
        if (saalNr() <= 1) return ablehnen();
        if (!core::DatensatzSperren(kSäle, QStringLiteral("SaalNr"), saalNr())) return ablehnen();
        if (saalGesperrt_ != saalNr()) saalFreigeben();
        saalGesperrt_ = saalNr();
        if (!Geändert[2]) stammfelderNeuLesen(true);
        Geändert[2] = true;
        return;
    }
    if (tag == 3) {
        if (!recht(kAuftrag)) return ablehnen();
        if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftrag)) return ablehnen();
        if (!kopfBearbeitungBeginnen()) return ablehnen();
    } else {
        // Every key marks the order (Auftrsafe): the edit starts from the stored header.
        (void)kopfBearbeitungBeginnen();
    }
    if (taste == 16) {
        // Ctrl+P stamps the date and time into the field.
        const QDateTime jetzt = QDateTime::currentDateTime();
        const QString stempel = QStringLiteral("Datum: ") + jetzt.toString(QStringLiteral("dd.MM.yyyy")) +
                                QStringLiteral(" Uhrzeit: ") + jetzt.toString(QStringLiteral("hh:mm"));
        if (auto* zeile = qobject_cast<QLineEdit*>(fokus))
            zeile->setText(zeile->text() + stempel);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(fokus))
            ctl::setzeText(text, text->toPlainText() + stempel);
    }
}

void Auftragserfassung::neueAdresseAnbieten()
{
    ctl::Fenster* adressen = ctl::fenster(QStringLiteral("Adressenerfassung"));
    if (!adressen) return;
    long neu = 0;
    try {
        db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, gesperrt) VALUES ('Kein Suchname ', '0')"));
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    adressen->show();
    if (auto* nr = adressen->findChild<ctl::Beschriftung*>(QStringLiteral("AdrNr"))) nr->setText(QString::number(neu));
    if (auto* k = adressen->findChild<QPushButton*>(QStringLiteral("anAuftrag"))) k->show();
    if (auto* s = adressen->findChild<QLineEdit*>(QStringLiteral("Suchname"))) s->setFocus();
    hide();
}

void Auftragserfassung::neuenSaalAnbieten()
{
    ctl::Fenster* säle = ctl::fenster(QStringLiteral("Säleerfassung"));
    if (!säle) return;
    long neu = 0;
    try {
        db().ausführen(QStringLiteral("INSERT INTO Säle (Saalname, gesperrt) VALUES ('Kein Saalname ', '0')"));
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    säle->show();
    if (auto* k = säle->findChild<QPushButton*>(QStringLiteral("anAuftrag"))) k->show();
    if (auto* nr = säle->findChild<ctl::Beschriftung*>(QStringLiteral("SaalNr"))) nr->setText(QString::number(neu));
    hide();
}

// --- locking and releasing -------------------------------------------------------

void Auftragserfassung::Auftrsafe()
{
    const long n = auftragNr();
    if (n <= 0) return;
    // The order is marked only with the write right and under this workstation's lock.
    try {
        if (core::istBerechtigt(kAuftrag, 3, false) == 0) return;
    } catch (const DbFehler&) {
        return;  // passed over as every failure while typing: nothing is marked
    }
    if (!core::DatensatzSperren(kAuftrag, QStringLiteral("AuftragNr"), n)) return;
    // Typing in the print panel changes the message, which has its own mark.
    if (Frame9->isVisible() && Frame9->isAncestorOf(QApplication::focusWidget())) {
        mitteilungGeändert_ = true;
        return;
    }
    // An edit that begins here starts from the header as stored.
    if (!Geändert[0]) kopfNeuLesen();
    StatusBar1->setzeText(1, QStringLiteral("Nicht gespeichert!"));
    Geändert[0] = true;
}

bool Auftragserfassung::kopfBearbeitungBeginnen()
{
    if (Geändert[0] || auftragNr() <= 0) return true;
    if (Frame9->isVisible() && Frame9->isAncestorOf(QApplication::focusWidget())) return true;
    try {
        if (core::istBerechtigt(kAuftrag, 3, false) == 0) return true;  // nothing is marked (Auftrsafe)
    } catch (const DbFehler&) {
        return true;
    }
    Auftrsafe();
    return Geändert[0];
}

void Auftragserfassung::kopfNeuLesen()
{
    const long n = auftragNr();
    if (n <= 0) return;
    const bool marke = Geändert[0];
    const intern::Schreibmarke schreibmarke;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Verleihaufträge WHERE AuftragNr = ?"), {n});
        if (rs.eof()) return;  // gone: the save says so
        const QScopedValueRollback<bool> still(laden_, true);
        kopfZeigen(rs);
        const QSignalBlocker sprache(Combo3);
        if (!sprachIdGelesen_ || !ctl::eintragWählen(Combo3, sprachID_)) Combo3->setCurrentIndex(-1);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Geändert[0] = marke;
    aktuellenAuftragFüllen();
}

void Auftragserfassung::kopfGeschrieben(const QString& spalte, const Wert& w)
{
    if (kopfGelesen_.id > 0 && kopfGelesen_.id == auftragNr()) kopfGelesen_.werte.insert(spalte, vergleichswert(w));
}

void Auftragserfassung::Auftrfrei()
{
    core::EigeneSperrenFreigeben(kAuftrag);
    StatusBar1->setzeText(1, QString());
}

// --- the save -------------------------------------------------------------------

namespace {

std::optional<QTime> uhrzeit(const QString& text)
{
    for (const char* form : {"h:mm", "hh:mm", "h:m", "hh:m"}) {
        const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(form));
        if (t.isValid()) return t;
    }
    return std::nullopt;
}

} // namespace

namespace intern {

// What a save writes into one row: the columns typed, each with the value
// read that the row must still hold (none: written whatever it holds).
struct Speichersatz {
    data::GehalteneZeile zeile;
    QList<data::Feldänderung> spalten = {};
    QVariantMap geschrieben = {};  // column -> what the row holds afterwards

    void dazu(const QString& spalte, const Wert& w, std::optional<QVariant> gelesen, const QString& zuweisung = {})
    {
        std::optional<Wert> alt;
        if (gelesen) alt = gelesen->isValid() ? Wert(gelesen->toString()) : Wert();
        spalten << data::Feldänderung{spalte, w, alt, zuweisung};
    }
};

} // namespace intern

namespace {

// Under the file's write lock, through the one way a record is edited: the
// row still there and free or this workstation's, each column still holding
// what was read. A row that is gone throws (3021, with the row's text).
data::Schreibausgang schreiben(Speichersatz& s)
{
    QHash<QString, Wert> stand;
    const auto ausgang = data::felderSchreiben(db(), s.zeile, s.spalten, true, &stand);
    if (ausgang == data::Schreibausgang::geschrieben)
        for (auto it = stand.cbegin(); it != stand.cend(); ++it) s.geschrieben.insert(it.key(), vergleichswert(it.value()));
    return ausgang;
}

// The texts a row's columns take: a text wider than its column is not written.
QHash<QString, int> breiten(const QString& tabelle)
{
    QHash<QString, int> b;
    for (const auto& f : db().felder(tabelle)) b.insert(f.name.toLower(), f.typ == platform::db::Feldtyp::Text ? f.größe : 0);
    return b;
}

} // namespace

// What one save writes: the order, the customer and the venue rows, and the
// fields whose value their columns cannot take.
struct Auftragserfassung::Speicherung {
    Speichersatz auftrag;
    Speichersatz adresse;
    Speichersatz säle;
    bool gelesenGilt = false;  // the header was read for this order
    QStringList nichtGespeichert = {};
};

bool Auftragserfassung::kopfdatenGültig()
{
    if (!vonDatum->datum().isValid()) {
        dialogs::meldung(QStringLiteral("Datumseingabe ungültig!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        vonDatum->setFocus();
        return false;
    }
    if (!bisDatum->datum().isValid()) {
        dialogs::meldung(QStringLiteral("Datumseingabe ungültig!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        bisDatum->setFocus();
        return false;
    }
    if (vonDatum->datum() > bisDatum->datum()) {
        dialogs::meldung(QStringLiteral("Enddatum vor Startdatum!"), Knöpfe::ok, Symbol::ausruf,
                         QStringLiteral("Der Eingebwächter"));
        bisDatum->setFocus();
        return false;
    }
    return true;
}

// Only what the user changed is written, each column only while the row
// still holds what the window read: what another workstation stored since
// stays, and a column it changed that this user changed as well refuses the
// save. For another order than the one read every field is written.
void Auftragserfassung::kopfSammeln(Speicherung& sp)
{
    Speichersatz& auftrag = sp.auftrag;
    const bool gelesenGilt = sp.gelesenGilt;
    const auto b = breiten(kAuftrag);
    // A column whose field shows what was read is not written; a text counts
    // as typed when its box shows something else than it showed when read.
    auto kopf = [&](const QString& spalte, const Wert& w, const QString* gezeigt = nullptr) {
        if (!gelesenGilt) return auftrag.dazu(spalte, w, std::nullopt);
        const QVariant gelesen = kopfGelesen_.werte.value(spalte);
        const bool getippt = gezeigt ? *gezeigt != kopfGelesen_.gezeigt.value(spalte) : !gleicherWert(vergleichswert(w), gelesen);
        if (getippt) auftrag.dazu(spalte, w, gelesen);
    };
    auto text = [&](const QString& spalte, const QString& inhalt) {
        const QString wert = inhalt.trimmed().isEmpty() ? QStringLiteral(" ") : inhalt;
        const int breite = b.value(spalte.toLower());
        if (breite > 0 && wert.size() > breite)
            sp.nichtGespeichert << spalte;
        else
            kopf(spalte, wert, &inhalt);
    };
    const auto von = uhrzeit(vonUhrzeit->text());
    const auto bis = uhrzeit(bisUhrzeit->text());
    if (von) kopf(QStringLiteral("Datum"), QDateTime(vonDatum->datum(), *von));
    else sp.nichtGespeichert << QStringLiteral("Uhrzeit von");
    if (bis) kopf(QStringLiteral("bisDatum"), QDateTime(bisDatum->datum(), *bis));
    else sp.nichtGespeichert << QStringLiteral("Uhrzeit bis");
    kopf(QStringLiteral("SaalNr"), saalNr());
    if (!AdressenID->text().isEmpty()) kopf(QStringLiteral("AdressenID"), adressenNr());
    text(QStringLiteral("Text"), Auftragstext->toPlainText());
    text(QStringLiteral("Titel"), VTitel->text());
    // Quotation and invoice flags are written only when their box was
    // changed here: another workstation may have printed a quotation or an
    // invoice since. An order with an invoice number stays invoiced.
    if (Angeb->isChecked() != angebotGelesen_)
        auftrag.dazu(QStringLiteral("Angebot"), Angeb->isChecked(), vergleichswert(Wert(angebotGelesen_)));
    kopf(QStringLiteral("Reservierung"), res->isChecked());
    kopf(QStringLiteral("Auftrag"), Kontroll1->isChecked());
    if (berech->isChecked() != berechnetGelesen_)
        auftrag.dazu(QStringLiteral("berechnet"), berech->isChecked(), vergleichswert(Wert(berechnetGelesen_)),
                     QStringLiteral("[berechnet] = IIf(RechNr Is Null, ?, True)"));
    kopf(QStringLiteral("geschützt"), Check5->isChecked());
    kopf(QStringLiteral("abgesagt"), Check6->isChecked());
    // Without a listed language the order keeps its SprachID.
    if (Combo3->currentIndex() >= 0) kopf(QStringLiteral("SprachID"), ctl::idAus(Combo3->currentText()));
}

// Customer and venue: the fields typed (shown otherwise than read) that are
// not empty, the customer's without their outer blanks.
void Auftragserfassung::stammSammeln(Speicherung& sp, bool kunde)
{
    Speichersatz& satz = kunde ? sp.adresse : sp.säle;
    const Lesestand& gelesen = kunde ? kundeGelesen_ : saalGelesen_;
    const bool gilt = gelesen.id == satz.zeile.id;
    const auto b = breiten(satz.zeile.tabelle);
    for (const Feldspalte& f : kunde ? kundenfelder() : saalfelder()) {
        const QString spalte = QString::fromUtf8(f.spalte);
        const QString inhalt = f.feld->text();
        if (inhalt.trimmed().isEmpty()) continue;
        if (gilt && inhalt == gelesen.gezeigt.value(spalte)) continue;
        const QString wert = kunde ? inhalt.trimmed() : inhalt;
        const int breite = b.value(spalte.toLower());
        if (breite > 0 && wert.size() > breite)
            sp.nichtGespeichert << QString::fromUtf8(f.name);
        else
            satz.dazu(spalte, wert, gilt ? std::optional<QVariant>(gelesen.werte.value(spalte)) : std::nullopt);
    }
}

// Another workstation changed what this user changed too: nothing is
// written, and the window shows the row as stored now.
void Auftragserfassung::abgelehntZeigen(const Speicherung& sp, const Speichersatz* abgelehnt)
{
    const QString text = abgelehnt == &sp.auftrag ? QStringLiteral("Der Auftrag wurde inzwischen an einem anderen Arbeitsplatz geändert!")
                         : abgelehnt == &sp.adresse ? QStringLiteral("Die Adresse wurde inzwischen an einem anderen Arbeitsplatz geändert!")
                                                    : QStringLiteral("Der Saal wurde inzwischen an einem anderen Arbeitsplatz geändert!");
    dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
    if (abgelehnt == &sp.auftrag) {
        Geändert[0] = false;
        kopfNeuLesen();
        Auftrfrei();
    } else if (abgelehnt == &sp.adresse) {
        Geändert[1] = false;
        kundenfelderZeigen(kAdressen, QStringLiteral("AdressenID"), sp.adresse.zeile.id);
        core::EigeneSperrenFreigeben(kAdressen);
    } else {
        Geändert[2] = false;
        saalfelderZeigen(sp.säle.zeile.id);
        saalFreigeben();
    }
}

// What the rows hold now is what the window read.
void Auftragserfassung::gespeichertBehalten(const Speicherung& sp)
{
    if (sp.gelesenGilt) {
        for (auto it = sp.auftrag.geschrieben.cbegin(); it != sp.auftrag.geschrieben.cend(); ++it)
            kopfGelesen_.werte.insert(it.key(), it.value());
        kopfGelesen_.gezeigt.insert(QStringLiteral("Text"), Auftragstext->toPlainText());
        kopfGelesen_.gezeigt.insert(QStringLiteral("Titel"), VTitel->text());
    }
    auto behalten = [&](Lesestand& gelesen, const Speichersatz& satz, const QList<Feldspalte>& felder) {
        if (gelesen.id != satz.zeile.id) return;
        for (const Feldspalte& f : felder) {
            const QString spalte = QString::fromUtf8(f.spalte);
            if (!satz.geschrieben.contains(spalte)) continue;
            gelesen.werte.insert(spalte, satz.geschrieben.value(spalte));
            gelesen.gezeigt.insert(spalte, f.feld->text());
        }
    };
    behalten(kundeGelesen_, sp.adresse, kundenfelder());
    behalten(saalGelesen_, sp.säle, saalfelder());
}

bool Auftragserfassung::Speichern()
{
    const long n = auftragNr();
    const long kunde = adressenNr();
    const long saal = saalNr();
    if (Geändert[0] && !kopfdatenGültig()) return false;
    const bool auftragSchreiben = Geändert[0] && n > 0;
    // While a contact person is shown the fields hold its data, not the customer's.
    const bool kundeSchreiben = Geändert[1] && kunde > 1 && AbteilungID->text().trimmed().toLong() == 0;
    const bool saalSchreiben = Geändert[2] && saal > 1;
    // No row that another workstation holds is written.
    if (auftragSchreiben && fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n)) return false;
    if (kundeSchreiben && fremdGesperrt(kAdressen, QStringLiteral("AdressenID"), kunde)) return false;
    if (saalSchreiben && fremdGesperrt(kSäle, QStringLiteral("SaalNr"), saal)) return false;

    if (vonUhrzeit->text().isEmpty() && auftragSchreiben) vonUhrzeit->setText(QStringLiteral("00:00"));
    if (bisUhrzeit->text().isEmpty() && auftragSchreiben) bisUhrzeit->setText(QStringLiteral("23:59"));
    const bool angebotGeändert = Angeb->isChecked() != angebotGelesen_;
    const bool berechnetGeändert = berech->isChecked() != berechnetGelesen_;

    // The rows by their id alone, as read: orders are removed for good, and
    // an address's or venue's id is never given again.
    auto zeile = [](const QString& tabelle, const char* schlüssel, long id, const char* fehlt) {
        return data::GehalteneZeile{tabelle, QString::fromUtf8(schlüssel), id, {}, QString::fromUtf8(fehlt), false};
    };
    // A value its column cannot take is not written: the column keeps what
    // it held, the rest is stored, and the user is told which fields those are.
    Speicherung sp{{zeile(kAuftrag, "AuftragNr", n, "Der Auftrag ist nicht mehr vorhanden.")},
                   {zeile(kAdressen, "AdressenID", kunde, "Die Adresse ist nicht mehr vorhanden.")},
                   {zeile(kSäle, "SaalNr", saal, "Der Saal ist nicht mehr vorhanden.")},
                   n > 0 && kopfGelesen_.id == n};
    Speichersatz* abgelehnt = nullptr;  // the row that refused under the write lock
    data::Schreibausgang ausgang = data::Schreibausgang::geschrieben;
    try {
        if (auftragSchreiben) kopfSammeln(sp);
        if (kundeSchreiben) stammSammeln(sp, true);
        if (saalSchreiben) stammSammeln(sp, false);
        // A row removed meanwhile (another workstation deleted it) stores
        // nothing; nor does one that another workstation took the lock of
        // since the test above, or changed in a column written here (each is
        // tested again here, under the file's write lock, and told once the
        // transaction has gone back).
        platform::db::Transaktion t(db());
        for (Speichersatz* satz : {&sp.auftrag, &sp.adresse, &sp.säle}) {
            ausgang = schreiben(*satz);
            if (ausgang != data::Schreibausgang::geschrieben) {
                abgelehnt = satz;
                break;
            }
        }
        if (!abgelehnt) t.bestätigen();
    } catch (const DbFehler& fehler) {
        // Nothing is stored; the changes stay on screen with their marks.
        dialogs::fehlerMelden(fehler, {.einleitung = QStringLiteral("Die Änderungen wurden nicht gespeichert:"),
                                       .symbol = Symbol::kritisch,
                                       .titel = kWächter});
        return false;
    }
    if (abgelehnt && ausgang == data::Schreibausgang::gesperrt) {
        // Gone back with nothing written; the holder is named now.
        (void)fremdGesperrt(abgelehnt->zeile.tabelle, abgelehnt->zeile.schlüssel, abgelehnt->zeile.id);
        return false;
    }
    if (abgelehnt) {
        abgelehntZeigen(sp, abgelehnt);
        return false;
    }
    gespeichertBehalten(sp);
    if (auftragSchreiben) {
        if (angebotGeändert) angebotGelesen_ = Angeb->isChecked();
        // The box shows what is stored: an invoiced order stays invoiced.
        if (berechnetGeändert) rechnungsnummerZeigen();
    }
    if (!sp.nichtGespeichert.isEmpty()) {
        // Stored except these fields: the marks stay so that the user can
        // correct them and save again.
        dialogs::meldung(QStringLiteral("Nicht gespeichert: ") + sp.nichtGespeichert.join(QStringLiteral(", ")) +
                             QStringLiteral("\nDiese Felder behalten ihren bisherigen Inhalt."),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        return false;
    }
    Geändert[0] = false;
    Auftrfrei();
    if (Geändert[1]) {
        Geändert[1] = false;
        core::EigeneSperrenFreigeben(kAdressen);
    }
    if (Geändert[2]) {
        Geändert[2] = false;
        saalFreigeben();
    }
    return true;
}

} // namespace orders
