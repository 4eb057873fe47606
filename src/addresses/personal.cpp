// Staff data: the personal-data fields, the login password behind the
// administrator password, and the staff badge for the label table.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/kennwort.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace addresses {

namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

void Adressenerfassung::Personal_Click()
{
    DatenGeändert = true;
    const bool an = Personal->isChecked();
    for (int i = 0; i < 11; ++i) {
        Personallabel[i]->setVisible(an);
        Personaldaten[i]->setVisible(an);
    }
    Frame12->setTitle(an ? QStringLiteral("Personaldaten") : QString());
}

void Adressenerfassung::Passwort_Click()
{
    menutod();
    try {
        if (!core::administratorPasswortGesetzt()) {
            dialogs::meldung(QStringLiteral("Sie müssen zuerst ein Administratorpasswort erstellen!"), Knöpfe::ok,
                             Symbol::keins, QStringLiteral("Vorbix"));
            menuwach();
            return;
        }
        // Cancel gives an empty answer, which matches no password.
        const QString eingabe =
            dialogs::eingabe(QStringLiteral("Bitte das Administratorpasswort eingeben"), QString(), QString(), true)
                .value_or(QString());
        if (eingabe.isEmpty() || core::administratorPasswortPrüfen(eingabe) != core::Adminprüfung::akzeptiert) {
            dialogs::meldung(QStringLiteral("Passwort nicht akzeptiert"));
            menuwach();
            return;
        }
    } catch (const DbFehler& f) {
        // The administrator password cannot be read: the frame stays closed.
        dialogs::fehlerMelden(f);
        menuwach();
        return;
    }
    rahmenÖffnen(Frame14, Command5);
    Text19->clear();
    Text20->clear();
}

void Adressenerfassung::Command25_Click()
{
    const long a = adrNr();
    try {
        const Wert gespeichert = db().einzelwert(QStringLiteral("SELECT Passwort FROM Adressen WHERE AdressenID = ?"), {a});
        const bool hatPasswort = !gespeichert.istNull() && !gespeichert.alsText().trimmed().isEmpty();
        if (hatPasswort && !core::kennwortPrüfen(Text19->text(), gespeichert.alsText())) {
            dialogs::meldung(QStringLiteral("Altes Passwort nicht akzeptiert"), Knöpfe::ok, Symbol::keins, kWächter);
            Text19->setFocus();
            return;
        }
    } catch (const DbFehler& f) {
        // The stored password cannot be read: nothing changes, the frame keeps what was typed.
        dialogs::fehlerMelden(f);
        return;
    }
    const QString neu = Text20->text();
    if (neu.size() > core::maxKennwortlänge) {
        dialogs::meldung(QStringLiteral("Passwort zu lang"), Knöpfe::ok, Symbol::keins, kWächter);
        Text20->setFocus();
        return;
    }
    if (neu.trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Engabe fehlt"), Knöpfe::ok, Symbol::keins, kWächter);
        Text20->setFocus();
        return;
    }
    try {
        data::zeileÄndern(db(), adresseVon(a), {{QStringLiteral("Passwort"), core::kennwortHash(neu)}});
    } catch (const DbFehler& f) {
        // Not stored: the frame stays open with what was typed.
        dialogs::fehlerMelden(f);
        Text20->setFocus();
        return;
    }
    Command5_Click();
}

void Adressenerfassung::Command22_Click()
{
    try {
        data::zeileÄndern(db(), adresseVon(adrNr()), {{QStringLiteral("Passwort"), QStringLiteral(" ")}});
    } catch (const DbFehler& f) {
        // The password stays: the frame stays open.
        dialogs::fehlerMelden(f);
        return;
    }
    Command5_Click();
}

void Adressenerfassung::Command5_Click()
{
    rahmenSchließen(Frame14);
    menuwach();
}

void Adressenerfassung::AdresseBarcode_Click()
{
    // Emptying and refilling the shared label table is one step, so that two
    // workstations' exports never mix.
    try {
        platform::db::Transaktion t(db());
        db().ausführen(QStringLiteral("DELETE FROM Barcodes"));
        db().ausführen(QStringLiteral("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung) VALUES (?, ?)"),
                       {QStringLiteral("x") + AdrNr->text(), Suchname->text().trimmed()});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The label table keeps what it held.
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(QStringLiteral("Der Barcode wurde in die Tabelle eingetragen."), Knöpfe::ok, Symbol::keins,
                     QStringLiteral("Meldung"));
}

} // namespace addresses
