// The frame "Betriebsanschrift": the branch of this workstation, chosen
// from the addresses ticked as branch, and its address for the documents.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <cmath>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace settings = platform::settings;
using dialogs::Knöpfe;
using dialogs::Symbol;
using namespace einstellungsfenster;
using platform::db::DbFehler;
using platform::dialogs::kWächter;

namespace {

// The address of a branch as its frame shows it: company, first name, name,
// street with house number, postcode with town, country, telephone.
std::array<QString, 7> betriebsanschrift(const platform::db::Recordset& rs)
{
    const auto text = [&rs](const char* spalte) { return rs.feld(QString::fromUtf8(spalte)).alsGetrimmterText(); };
    return {text("Firma"),
            text("Vorname"),
            text("Name"),
            text("Straße") + QStringLiteral(", ") + text("Hausnr"),
            text("PLZ") + QStringLiteral(" ") + text("Ort"),
            text("Land"),
            text("Telefon 1")};
}

} // namespace

void Einstellungen::betriebsanschriftAufbauen()
{
    // Frame "Betriebsanschrift". Its address is the chosen branch's, never typed.
    static const QString kAusDerNiederlassung = QStringLiteral(
        "Die Betriebsanschrift kommt aus der Adresse mit dem Häkchen „Niederlassung“, die hier unter "
        "„Betrieb wählen“ gewählt wird. Ändern Sie sie in der Adressenerfassung und wählen Sie den Betrieb dann erneut.");
    RahmenBetriebsanschrift = rahmen(this, "RahmenBetriebsanschrift", QStringLiteral("Betriebsanschrift"), 7200, 5280);
    beschriftung(RahmenBetriebsanschrift, QStringLiteral("Betrieb wählen"), 240, 390, 2000, 285);
    Combo1 = ctl::neu<QComboBox>(RahmenBetriebsanschrift, QStringLiteral("Combo1"), 2400, 360, 4560, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Einstellungen::Combo1_Click);
    const std::array<QString, 7> adresslabels{QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                                              QStringLiteral("Name"), QStringLiteral("Straße, Nr"),
                                              QStringLiteral("PLZ Ort"), QStringLiteral("Land"),
                                              QStringLiteral("Telefon")};
    for (int i = 0; i < 7; ++i) {
        const double oben = 870 + i * 480;
        beschriftung(RahmenBetriebsanschrift, adresslabels[i], 240, oben + 30, 2000, 285);
        Adressfeld[i] = feld(RahmenBetriebsanschrift, QStringLiteral("Text%1").arg(i + 1), 2400, oben, 4560);
        Adressfeld[i]->setReadOnly(true);
        Adressfeld[i]->setToolTip(kAusDerNiederlassung);
    }
    Combo1->setToolTip(kAusDerNiederlassung);
    Command3 = knopf(RahmenBetriebsanschrift, "Command3", QStringLiteral("OK"), 2400, 4440, 1800, 495, kSpeichert);
    Command4 = knopf(RahmenBetriebsanschrift, "Command4", QStringLiteral("Abbrechen"), 4440, 4440, 1800, 495, kSchliesst);
    connect(Command3, &QPushButton::clicked, this, &Einstellungen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
}

void Einstellungen::Betriebsanschrift_Click()
{
    Rahmenweg();
    // The stored branch is chosen and its address shown, so that "OK" keeps it.
    betriebeZeigen(std::lround(data::GetZahlwert(settings::lesen(QStringLiteral("User"), QStringLiteral("Standort")))));
    rahmenZeigen(RahmenBetriebsanschrift, Command3, Command4);
}

void Einstellungen::betriebeZeigen(long gewählt)
{
    {
        const QSignalBlocker still(Combo1);
        data::ListeFüllen(Combo1,
                          QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Niederlassung = TRUE "
                                         "ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        Combo1->setCurrentIndex(-1);
    }
    for (QLineEdit* f : Adressfeld) f->clear();
    if (gewählt <= 0) return;
    for (int i = 0; i < Combo1->count(); ++i) {
        if (ctl::idAus(Combo1->itemText(i)) == gewählt) {
            Combo1->setCurrentIndex(i);
            break;
        }
    }
}

void Einstellungen::Combo1_Click(int index)
{
    if (index < 0) return;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ?"),
                                      {static_cast<long long>(ctl::idAus(Combo1->itemText(index)))});
        if (rs.eof()) return;
        const std::array<QString, 7> werte = betriebsanschrift(rs);
        for (int i = 0; i < 7; ++i) Adressfeld[i]->setText(werte[i]);
    } catch (const DbFehler& f) {
        // The address cannot be read: the fields keep what they show.
        dialogs::fehlerMelden(f);
    }
}

void Einstellungen::Command3_Click()
{
    // Without a chosen branch nothing is stored: "OK" must not wipe the
    // address and the branch of this workstation.
    if (Combo1->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Wählen Sie bitte einen Betrieb aus!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Combo1->setFocus();
        return;
    }
    const long standort = ctl::idAus(Combo1->currentText());
    const QString name = ctl::textAus(Combo1->currentText());
    std::array<QString, 7> gezeigt;
    for (int i = 0; i < 7; ++i) gezeigt[i] = Adressfeld[i]->text();

    // The branch as the user saw it, checked under the write lock: still a
    // branch of that name with the address shown, so that neither a removed
    // branch nor an address corrected meanwhile becomes this workstation's.
    enum class Stand { gleich, fehlt, geändert } stand = Stand::gleich;
    try {
        platform::db::Transaktion t(db());
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ? AND Niederlassung = True"),
                                      {static_cast<long long>(standort)});
        if (rs.eof())
            stand = Stand::fehlt;
        else if (rs.feld(QStringLiteral("Suchname")).alsGetrimmterText() != name || betriebsanschrift(rs) != gezeigt)
            stand = Stand::geändert;
        rs.schließen();
        if (stand == Stand::gleich) {
            // Station links and items that belong to no branch become this
            // branch's. Each step that fails is passed over without a message,
            // as the branch change does with every step: rows that keep no
            // branch are handed to the branch at its next choice.
            try {
                db().ausführen(
                    QStringLiteral("UPDATE ArtikelgruppenStationen SET AdressenID = ? WHERE AdressenID = 0"),
                    {static_cast<long long>(standort)});
            } catch (const DbFehler&) {
                // passed over (see above)
            }
            if (standort > 0) {
                try {
                    db().ausführen(
                        QStringLiteral("UPDATE Einzelteile SET Niederlassung = ? WHERE Niederlassung Is Null"),
                        {static_cast<long long>(standort)});
                } catch (const DbFehler&) {
                    // passed over (see above)
                }
            }
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (stand != Stand::gleich) {
        // Nothing stored; the frame shows the branches and the address as they are now.
        dialogs::meldung(stand == Stand::fehlt
                             ? QStringLiteral("Der Betrieb ist nicht mehr vorhanden.")
                             : QStringLiteral("Die Anschrift des Betriebs wurde inzwischen an einem anderen "
                                              "Arbeitsplatz geändert!"),
                         Knöpfe::ok, Symbol::ausruf, kWächter);
        betriebeZeigen(standort);
        return;
    }

    const std::array<QString, 7> schlüssel{QStringLiteral("Anrede"), QStringLiteral("Vorname"),
                                           QStringLiteral("Name"),   QStringLiteral("Straße"),
                                           QStringLiteral("Ort"),    QStringLiteral("Land"),
                                           QStringLiteral("Telefon")};
    for (int i = 0; i < 7; ++i) settings::speichern(QStringLiteral("User"), schlüssel[i], gezeigt[i]);
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QString::number(standort));
    Rahmenweg();
    core::zustand().StandortID = static_cast<std::int32_t>(standort);
}

} // namespace shell
