// The frame "Mehrwertsteuer": the two VAT rates of this workstation and the
// tax keys that carry them.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/satzbearbeitung.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>
#include <optional>

namespace shell {

namespace dialogs = platform::dialogs;
namespace settings = platform::settings;
using dialogs::Knöpfe;
using dialogs::Symbol;
using namespace einstellungsfenster;
using platform::db::DbFehler;
using platform::dialogs::kWächter;

namespace {

// A VAT rate typed into the tax frame: a number from 0 to 100 with a comma or
// a point; its text as the registry and the tax keys both get it (at most
// four decimals, no blanks: "19", "7.5").
std::optional<QString> steuersatz(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (t.isEmpty() || !ok || !std::isfinite(wert) || wert < 0 || wert > 100) return std::nullopt;
    return core::zahltext(std::round(wert * 10000) / 10000).trimmed();
}

// The tax keys that carry the two rates: key number, word of the name, rate (0 or 1).
struct Steuerschlüssel {
    int nummer;
    const char* wort;
    int satz;
};
constexpr std::array<Steuerschlüssel, 5> kSchlüssel{{{1, "Umsatzsteuer", 0},
                                                      {2, "Umsatzsteuer", 1},
                                                      {3, "Umsatzsteuer", 0},
                                                      {5, "Vorsteuer", 0},
                                                      {6, "Vorsteuer", 1}}};

} // namespace

void Einstellungen::steuernAufbauen()
{
    // Frame "Mehrwertsteuer".
    RahmenMehrwertsteuer = rahmen(this, "RahmenMehrwertsteuer", QStringLiteral("Mehrwertsteuer"), 6000, 2520);
    beschriftung(RahmenMehrwertsteuer, QStringLiteral("Mehrwertsteuersatz 1(%)"), 240, 510, 3000, 285);
    Text9 = feld(RahmenMehrwertsteuer, "Text9", 3360, 480, 1200);
    beschriftung(RahmenMehrwertsteuer, QStringLiteral("Mehrwertsteuersatz 2(%)"), 240, 990, 3000, 285);
    Text14 = feld(RahmenMehrwertsteuer, "Text14", 3360, 960, 1200);
    Command8 = knopf(RahmenMehrwertsteuer, "Command8", QStringLiteral("OK"), 1080, 1680, 1800, 495, kSpeichert);
    Command9 = knopf(RahmenMehrwertsteuer, "Command9", QStringLiteral("Abbrechen"), 3120, 1680, 1800, 495, kSchliesst);
    connect(Command8, &QPushButton::clicked, this, &Einstellungen::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
}

void Einstellungen::Steuern_Click()
{
    Rahmenweg();
    Text9->setText(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt")));
    Text14->setText(settings::lesen(QStringLiteral("Steuer"), QStringLiteral("USt2")));
    steuerschlüsselLesen();
    rahmenZeigen(RahmenMehrwertsteuer, Command8, Command9);
}

void Einstellungen::steuerschlüsselLesen(bool werfen)
{
    steuerGelesen_.reset();
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT SchlüsselNr, Name, Prozent FROM Steuerschlüssel WHERE SchlüsselNr IN (1, 2, 3, 5, 6)"));
        steuerGelesen_.emplace();
        for (; !rs.eof(); rs.nächsterDatensatz()) steuerGelesen_->insert(rs.feld(0).alsInt(), {rs.feld(1), rs.feld(2)});
    } catch (const DbFehler&) {
        steuerGelesen_.reset();
        if (werfen) throw;
        // Passed over: the frame shows the rates; its OK reads again and reports the failure.
    }
}

void Einstellungen::Command8_Click()
{
    std::optional<QString> sätze[2];
    QLineEdit* felder[2] = {Text9, Text14};
    for (int i = 0; i < 2; ++i) {
        sätze[i] = steuersatz(felder[i]->text());
        if (!sätze[i]) {
            dialogs::meldung(QStringLiteral("Geben Sie bitte einen Prozentsatz zwischen 0 und 100 ein!"), Knöpfe::ok,
                             Symbol::ausruf, kWächter);
            felder[i]->setFocus();
            return;
        }
    }
    // The tax keys first, all or none of them; the registry only after they
    // are stored, so that both always hold the same rates. A key that was not
    // there when the frame opened is not made.
    const Steuerschlüssel* abgelehnt = nullptr;
    try {
        platform::db::Transaktion t(db());
        if (!steuerGelesen_) steuerschlüsselLesen(true);
        for (const Steuerschlüssel& s : kSchlüssel) {
            const auto gelesen = steuerGelesen_->constFind(s.nummer);
            if (gelesen == steuerGelesen_->cend()) continue;
            const QString& satz = *sätze[s.satz];
            const data::Feldänderung name{QStringLiteral("Name"), QString::fromUtf8(s.wort) + satz, gelesen->first};
            const data::Feldänderung prozent{QStringLiteral("Prozent"), satz, gelesen->second};
            QList<data::Feldänderung> änderungen;
            for (const data::Feldänderung& f : {name, prozent})
                if (!data::gleicherFeldwert(f.neu, *f.gelesen)) änderungen << f;
            const data::GehalteneZeile zeile{QStringLiteral("Steuerschlüssel"), QStringLiteral("SchlüsselNr"), s.nummer,
                                             {}, QStringLiteral("Der Steuerschlüssel ist nicht mehr vorhanden."), false};
            if (data::felderSchreiben(db(), zeile, änderungen, false) != data::Schreibausgang::geschrieben) {
                abgelehnt = &s;
                break;
            }
        }
        if (!abgelehnt) t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (abgelehnt) {
        // Gone back with nothing written: the keys as stored now are what the
        // next OK goes on from, and the rate's field shows the key's rate.
        dialogs::meldung(QStringLiteral("Der Steuersatz wurde inzwischen an einem anderen Arbeitsplatz geändert!"), Knöpfe::ok,
                         Symbol::ausruf, kWächter);
        steuerschlüsselLesen();
        if (steuerGelesen_) felder[abgelehnt->satz]->setText(steuerGelesen_->value(abgelehnt->nummer).second.alsGetrimmterText());
        return;
    }
    const QString& satz1 = *sätze[0];
    const QString& satz2 = *sätze[1];
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), satz1);
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), satz2);
    Rahmenweg();
}

} // namespace shell
