// Editing the order: the key preview with the rights of each area and the
// record locks, locking and releasing the order, and the save.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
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
        if (!core::DatensatzSperren(kAdressen, QStringLiteral("AdressenID"), adressenNr())) return ablehnen();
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
        if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftrag)) return ablehnen();
        Geändert[2] = true;
        return;
    }
    if (tag == 3) {
        if (!recht(kAuftrag)) return ablehnen();
        if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftrag)) return ablehnen();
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
    StatusBar1->setzeText(1, QStringLiteral("Nicht gespeichert!"));
    Geändert[0] = true;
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

bool Auftragserfassung::Speichern()
{
    const long n = auftragNr();
    const long kunde = adressenNr();
    const long saal = saalNr();
    if (Geändert[0]) {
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
    }
    const bool auftragSchreiben = Geändert[0] && n > 0;
    // While a contact person is shown the fields hold its data, not the customer's.
    const bool kundeSchreiben = Geändert[1] && kunde > 1 && AbteilungID->text().trimmed().toLong() == 0;
    const bool saalSchreiben = Geändert[2] && saal > 1;
    // No row that another workstation holds is written.
    if (auftragSchreiben && fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n)) return false;
    if (kundeSchreiben && fremdGesperrt(kAdressen, QStringLiteral("AdressenID"), kunde)) return false;
    if (saalSchreiben && fremdGesperrt(QStringLiteral("Säle"), QStringLiteral("SaalNr"), saal)) return false;

    if (vonUhrzeit->text().isEmpty() && auftragSchreiben) vonUhrzeit->setText(QStringLiteral("00:00"));
    if (bisUhrzeit->text().isEmpty() && auftragSchreiben) bisUhrzeit->setText(QStringLiteral("23:59"));

    const bool angebotGeändert = Angeb->isChecked() != angebotGelesen_;
    const bool berechnetGeändert = berech->isChecked() != berechnetGelesen_;

    // The header as the window read it (AuftragNr_Change): a column whose
    // field still shows what was read is not written, so that what another
    // workstation stored into it since stays. For another order than the
    // one read every field is written.
    const QVariantMap gelesen = property("gelesenerAuftrag").toMap();
    const bool gelesenGilt = n > 0 && gelesen.value(QStringLiteral("AuftragNr")).toLongLong() == n;
    // A value its column cannot take is not written: the column keeps what it
    // held, the rest is stored, and the user is told which fields those are.
    QStringList nichtGespeichert;
    QString gesperrtIn;       // a row another workstation holds, found under the write lock
    QString gesperrtSpalte;
    long gesperrtId = 0;
    QVariantMap kopfJetzt;    // the header columns written, as the row holds them now
    try {
        auto breiten = [](const QString& tabelle) {
            QHash<QString, int> b;
            for (const auto& f : db().felder(tabelle))
                b.insert(f.name.toLower(), f.typ == platform::db::Feldtyp::Text ? f.größe : 0);
            return b;
        };
        struct Satz {
            const QVariantMap* gelesen = nullptr;  // the row as read, for the header
            QStringList zuweisungen;
            QList<Wert> werte;
            QVariantMap geschrieben;               // what the header now holds, for the next save
            void setze(const QString& spalte, const Wert& w)
            {
                const QVariant jetzt = w.istNull() ? QVariant() : QVariant(w.alsText());
                if (gelesen) {
                    const auto alt = gelesen->constFind(spalte);
                    if (alt != gelesen->cend() && alt->isValid() == jetzt.isValid() && alt->toString() == jetzt.toString())
                        return;
                    geschrieben.insert(spalte, jetzt);
                }
                zuweisungen << QStringLiteral("[%1] = ?").arg(spalte);
                werte << w;
            }
            // An assignment whose expression takes one bound value.
            void ausdruck(const QString& zuweisung, const Wert& w)
            {
                zuweisungen << zuweisung;
                werte << w;
            }
        };
        auto text = [&](Satz& s, const QHash<QString, int>& b, const QString& spalte, const QString& wert,
                        const QString& name) {
            const int breite = b.value(spalte.toLower());
            if (breite > 0 && wert.size() > breite)
                nichtGespeichert << name;
            else
                s.setze(spalte, wert);
        };

        Satz auftrag;
        if (gelesenGilt) auftrag.gelesen = &gelesen;
        if (auftragSchreiben) {
            const auto b = breiten(kAuftrag);
            const auto von = uhrzeit(vonUhrzeit->text());
            const auto bis = uhrzeit(bisUhrzeit->text());
            if (von) auftrag.setze(QStringLiteral("Datum"), QDateTime(vonDatum->datum(), *von));
            else nichtGespeichert << QStringLiteral("Uhrzeit von");
            if (bis) auftrag.setze(QStringLiteral("bisDatum"), QDateTime(bisDatum->datum(), *bis));
            else nichtGespeichert << QStringLiteral("Uhrzeit bis");
            auftrag.setze(QStringLiteral("SaalNr"), saal);
            if (!AdressenID->text().isEmpty()) auftrag.setze(QStringLiteral("AdressenID"), kunde);
            const QString inhalt = Auftragstext->toPlainText();
            text(auftrag, b, QStringLiteral("Text"), inhalt.trimmed().isEmpty() ? QStringLiteral(" ") : inhalt, QStringLiteral("Text"));
            const QString titel = VTitel->text();
            text(auftrag, b, QStringLiteral("Titel"), titel.trimmed().isEmpty() ? QStringLiteral(" ") : titel, QStringLiteral("Titel"));
            // Quotation and invoice flags are written only when their box was
            // changed here: another workstation may have printed a quotation or
            // an invoice since the order was loaded. An order with an invoice
            // number stays invoiced.
            if (angebotGeändert) auftrag.setze(QStringLiteral("Angebot"), Angeb->isChecked());
            auftrag.setze(QStringLiteral("Reservierung"), res->isChecked());
            auftrag.setze(QStringLiteral("Auftrag"), Kontroll1->isChecked());
            if (berechnetGeändert)
                auftrag.ausdruck(QStringLiteral("[berechnet] = IIf(RechNr Is Null, ?, True)"), berech->isChecked());
            auftrag.setze(QStringLiteral("geschützt"), Check5->isChecked());
            auftrag.setze(QStringLiteral("abgesagt"), Check6->isChecked());
            // Without a listed language the order keeps its SprachID.
            if (Combo3->currentIndex() >= 0) auftrag.setze(QStringLiteral("SprachID"), ctl::idAus(Combo3->currentText()));
        }
        Satz adresse;
        if (kundeSchreiben) {
            const auto b = breiten(kAdressen);
            for (const Feldspalte& f : kundenfelder()) {
                const QString wert = f.feld->text().trimmed();
                if (!wert.isEmpty()) text(adresse, b, QString::fromUtf8(f.spalte), wert, QString::fromUtf8(f.name));
            }
        }
        Satz säle;
        if (saalSchreiben) {
            const auto b = breiten(QStringLiteral("Säle"));
            for (const Feldspalte& f : saalfelder()) {
                const QString wert = f.feld->text();
                if (!wert.trimmed().isEmpty()) text(säle, b, QString::fromUtf8(f.spalte), wert, QString::fromUtf8(f.name));
            }
        }

        platform::db::Transaktion t(db());
        // A row removed meanwhile (another workstation deleted it) stores
        // nothing; nor does one that another workstation took the lock of
        // since the test above (it is tested again here, under the file's
        // write lock, and told once the transaction has gone back).
        auto schreiben = [&](const QString& tabelle, const QString& schlüssel, long id, Satz& s, const QString& fehlt,
                             bool gesperrt) {
            if (s.zuweisungen.isEmpty()) return true;
            s.werte << Wert(id);
            QString bedingung = QStringLiteral("[%1] = ?").arg(schlüssel);
            if (gesperrt) {
                bedingung += QStringLiteral(" AND ") + core::freiOderEigen();
                s.werte << core::zustand().Arbeitsplatzname;
            }
            const int geändert = db().ausführen(QStringLiteral("UPDATE [%1] SET %2 WHERE %3")
                                                    .arg(tabelle, s.zuweisungen.join(QStringLiteral(", ")), bedingung),
                                                s.werte);
            if (geändert == 0 && gesperrt &&
                !db().einzelwert(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1] = ?").arg(schlüssel, tabelle), {id}).istNull()) {
                gesperrtIn = tabelle;
                gesperrtSpalte = schlüssel;
                gesperrtId = id;
                return false;
            }
            platform::db::eineZeileGeändert(geändert, fehlt);
            return true;
        };
        if (schreiben(kAuftrag, QStringLiteral("AuftragNr"), n, auftrag, QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), true) &&
            schreiben(kAdressen, QStringLiteral("AdressenID"), kunde, adresse,
                      QStringLiteral("Die Adresse ist nicht mehr vorhanden."), true)) {
            schreiben(QStringLiteral("Säle"), QStringLiteral("SaalNr"), saal, säle,
                      QStringLiteral("Der Saal ist nicht mehr vorhanden."), false);
            t.bestätigen();
            kopfJetzt = auftrag.geschrieben;
        }
    } catch (const DbFehler& fehler) {
        // Nothing is stored; the changes stay on screen with their marks.
        dialogs::fehlerMelden(fehler, {.einleitung = QStringLiteral("Die Änderungen wurden nicht gespeichert:"),
                                       .symbol = Symbol::kritisch,
                                       .titel = kWächter});
        return false;
    }
    if (!gesperrtIn.isEmpty()) {
        // Gone back with nothing written; the holder is named now.
        (void)fremdGesperrt(gesperrtIn, gesperrtSpalte, gesperrtId);
        return false;
    }
    if (gelesenGilt) {
        QVariantMap neu = gelesen;
        for (auto it = kopfJetzt.cbegin(); it != kopfJetzt.cend(); ++it) neu.insert(it.key(), it.value());
        setProperty("gelesenerAuftrag", neu);
    }
    if (auftragSchreiben) {
        if (angebotGeändert) angebotGelesen_ = Angeb->isChecked();
        // The box shows what is stored: an invoiced order stays invoiced.
        if (berechnetGeändert) rechnungsnummerZeigen();
    }
    if (!nichtGespeichert.isEmpty()) {
        // Stored except these fields: the marks stay so that the user can
        // correct them and save again.
        dialogs::meldung(QStringLiteral("Nicht gespeichert: ") + nichtGespeichert.join(QStringLiteral(", ")) +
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
    Geändert[2] = false;
    return true;
}

} // namespace orders
