// A new address, and the deletion of an address that nothing refers to.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QGroupBox>
#include <QLineEdit>
#include <optional>

namespace addresses {

namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

struct Verwendung {
    const char* sql;     // counts the rows that refer to the address (one bound value, or two)
    int parameter;
    const char* grund;   // second line of the refusal
};

// In this order; the first use found refuses the deletion.
const Verwendung verwendungen[] = {
    {"SELECT Count(*) FROM Verleihaufträge WHERE AdressenID = ?", 1,
     "Diese Adresse wird von der Auftragserfassung verwendet!"},
    {"SELECT Count(*) FROM ZugAngebote WHERE AdressenID = ?", 1, "Diese Adresse wird als Zulieferer verwendet!"},
    {"SELECT Count(*) FROM Urlaub WHERE AdressenID = ?", 1, "Diese Adresse wird in der Urlaubstabelle verwendet!"},
    {"SELECT Count(*) FROM Termine WHERE AdressenID = ?", 1,
     "Diese Adresse wird vom Terminkalender (einzelne Termine) verwendet!"},
    {"SELECT Count(*) FROM RegelTermine WHERE AdressenID = ?", 1,
     "Diese Adresse wird vom Terminkalender (regelmässige Termine) verwendet!"},
    {"SELECT Count(*) FROM Wartungen WHERE PersonalID = ?", 1, "Diese Adresse wird von der Materialwartung verwendet"},
    {"SELECT Count(*) FROM Kommissionen WHERE Personal = ?", 1,
     "Diese Adresse wird von der Materialflusskontrolle verwendet"},
    {"SELECT Count(*) FROM ZugemBestand WHERE PersonalID = ? OR LieferantID = ?", 2,
     "Diese Adresse wird von der Materialflusskontrolle verwendet"},
    // Staff and clerks of orders and the staff of goods issues and movements
    // are referred to as well; deleting them would leave orders and records
    // naming nobody.
    {"SELECT Count(*) FROM Auftragsdetaills WHERE HerkunftID = 5 AND ArtikelID = ?", 1,
     "Diese Adresse wird von der Auftragserfassung verwendet!"},
    {"SELECT Count(*) FROM Verleihaufträge WHERE PersonalID = ?", 1,
     "Diese Adresse wird von der Auftragserfassung verwendet!"},
    {"SELECT Count(*) FROM Kommissionen WHERE Personal1 = ?", 1,
     "Diese Adresse wird von der Materialflusskontrolle verwendet"},
    {"SELECT Count(*) FROM Materialfluss WHERE PersonalID = ?", 1,
     "Diese Adresse wird von der Materialflusskontrolle verwendet"},
};

// The first use of the address, as the second line of the refusal; none:
// empty. A check that cannot be read counts as a use: its refusal follows.
std::optional<QString> verwendung(long a)
{
    for (const Verwendung& v : verwendungen) {
        bool verwendet = true;
        try {
            QList<Wert> werte{Wert(a)};
            if (v.parameter == 2) werte << Wert(a);
            verwendet = db().einzelwert(QString::fromUtf8(v.sql), werte).alsGanzzahl() > 0;
        } catch (const DbFehler&) {
            verwendet = true;
        }
        if (verwendet) return QString::fromUtf8(v.grund);
    }
    return std::nullopt;
}

// The workstation that holds the address's lock, when it is another one's;
// read without a message, so that it can be asked under the write lock.
QString fremderSperrinhaber(long a)
{
    auto rs = db().öffneRecordset(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ? AND NOT ")
                                      + core::freiOderEigen(),
                                  {Wert(a), Wert(core::zustand().Arbeitsplatzname)});
    return rs.eof() ? QString() : rs.feld(0).alsText();
}

void nichtLöschbar(const QString& grund)
{
    QString text = QStringLiteral("Diese Adresse darf nicht gelöscht werden!");
    if (!grund.isEmpty()) text += QStringLiteral("\n") + grund;
    dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter);
}

} // namespace

void Adressenerfassung::Neu_Click()
{
    if (!schreibrecht()) return;
    if (!suchnameUndKundennummerPrüfen()) return;
    if (!Speichern_Click()) return;
    long neu = 0;
    try {
        db().ausführen(QStringLiteral("INSERT INTO Adressen (Suchname) VALUES ('Kein Suchname')"));
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        // No new address: the window stays on the address shown.
        dialogs::fehlerMelden(f);
        return;
    }
    AbteilungID->setText(QStringLiteral("0"));
    Frame16->hide();
    AdrNr->setText(QString::number(neu));
    // The proposal is marked, so that the typed name replaces it.
    Suchname->setFocus();
    Suchname->selectAll();
}

void Adressenerfassung::löschen_Click()
{
    if (!schreibrecht()) return;
    const long a = adrNr();

    // An address that another workstation is editing stays.
    try {
        if (core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a) != QStringLiteral("0"))
            return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }

    if (const std::optional<QString> grund = verwendung(a)) {
        nichtLöschbar(*grund);
        return;
    }
    if (a == 1) {
        nichtLöschbar(QString());
        return;
    }

    // Declined, the address stays shown with whatever was typed into it.
    if (dialogs::meldung(QStringLiteral("Datensatz wirklich löschen ?"), Knöpfe::jaNein, Symbol::frage,
                         QStringLiteral("Achtung"))
        != Knopf::ja)
        return;
    {
        // The questions about the links first; the rows go in one transaction,
        // the linked files only once it has committed.
        const data::Linklöschung links = data::LinksLöschenFragen(static_cast<std::int32_t>(a), 11);
        // Asked again under the write lock: meanwhile another workstation
        // may have booked an order for the address, taken its lock or
        // deleted it.
        const data::GehalteneZeile adresse = adresseVon(a);
        bool weg = false;
        QString inhaber;
        std::optional<QString> grund;
        try {
            platform::db::Transaktion t(db());
            weg = !data::zeileVorhanden(db(), adresse);
            if (!weg) inhaber = fremderSperrinhaber(a);
            if (!weg && inhaber.isEmpty()) grund = verwendung(a);
            if (!weg && inhaber.isEmpty() && !grund) {
                data::LinksLöschenMarkieren(links);
                data::zeileEntfernen(db(), adresse);
                db().ausführen(QStringLiteral("DELETE FROM Abteilungen WHERE AdressenID = ?"), {a});
                t.bestätigen();
            }
        } catch (const DbFehler& f) {
            // Nothing is deleted, no file either: the address stays shown.
            dialogs::fehlerMelden(f);
            return;
        }
        if (!inhaber.isEmpty()) {
            dialogs::meldung(QStringLiteral("Dieser Datenbereich wird gerade von ") + inhaber
                                 + QStringLiteral(" bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !"),
                             Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
        if (grund) {
            nichtLöschbar(*grund);
            return;
        }
        if (weg)
            // Gone already: said, and the window goes on as after a deletion.
            dialogs::meldung(adresse.fehlt, Knöpfe::ok, Symbol::ausruf, kWächter);
        else
            data::LinkdateienLöschen(links);
    }
    if (AdresseGesperrt) frei();
    AbteilungID->setText(QStringLiteral("0"));
    Frame16->hide();
    AdrNr->setText(QStringLiteral("1"));
    ListeAktuell();
}

} // namespace addresses
