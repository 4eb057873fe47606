// The frame "Rechnungs-Optionen": what invoices print as their number, the
// next invoice number and its prefix, and whether this workstation may invoice.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/geloeschte_zeilen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace settings = platform::settings;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using namespace einstellungsfenster;
using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::kWächter;

namespace {

// The invoice number with at least six digits ("12" gives "000012"); a text
// that is not a number stays as it is.
QString sechsstellig(const QString& text)
{
    bool zahl = false;
    const double wert = text.trimmed().toDouble(&zahl);
    if (!zahl || !std::isfinite(wert)) return text;
    const long long ganz = std::llround(wert);
    // The sign is put in front separately, so the zeros fill six digits without it: "-7" gives
    // "-000007". Longer numbers are not cut: "1234567" stays as it is.
    return (ganz < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1").arg(std::llabs(ganz), 6, 10, QLatin1Char('0'));
}

// Shown for conflicts over the options as a whole; a changed counter has its own text, which names
// the new number.
const QString kOptionenGeändert = QStringLiteral("Die Rechnungsoptionen wurden inzwischen an einem anderen "
                                                 "Arbeitsplatz geändert! Bitte prüfen Sie Ihre Eingabe!");

// The row of the invoice numbering.
const data::GehalteneZeile kZählerzeile{QStringLiteral("Einstellungen"), QStringLiteral("EinstellID"), 0, {},
                                        kOptionenGeändert, false};

} // namespace

// Builds the frame with empty fields; Rechnungsoptionen_Click() fills them at each opening. The
// result line Label16 is for display only and is not read when saving.
void Einstellungen::rechnungsoptionenAufbauen()
{
    // Frame "Rechnungs-Optionen".
    RahmenRechnungsoptionen =
        rahmen(this, "RahmenRechnungsoptionen", QStringLiteral("Rechnungs-Optionen"), 7200, 4320);
    Label13 = beschriftung(RahmenRechnungsoptionen, QStringLiteral("auf der Rechnung ausgeben:"), 240, 360, 4000, 285,
                           "Label13");
    for (int i = 0; i < 2; ++i)
        Option2[i] = ctl::neu<QRadioButton>(RahmenRechnungsoptionen, QStringLiteral("Option2_%1").arg(i), 480,
                                            720 + i * 360, 3600, 285);
    Option2[0]->setText(QStringLiteral("&Auftrag-Nr."));
    Option2[1]->setText(QStringLiteral("&Rechnungsnummer"));
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("nächste Rechnungsnummer:"), 240, 1590, 3600, 285);
    Text8 = feld(RahmenRechnungsoptionen, "Text8", 3960, 1560, 2880);
    // Up to 15 digits fit exactly into the double that Command13_Click() calculates with.
    Text8->setMaxLength(15);
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("Der Rechnungsnummer voranstellen:"), 240, 2070, 3600, 285);
    Text10 = feld(RahmenRechnungsoptionen, "Text10", 3960, 2040, 2880);
    Text10->setMaxLength(15);
    beschriftung(RahmenRechnungsoptionen, QStringLiteral("Es ergibt sich Rechnungsnummer:"), 240, 2550, 3600, 285);
    Label16 = beschriftung(RahmenRechnungsoptionen, QString(), 3960, 2550, 2880, 285, "Label16");
    Check2 = ctl::neu<QCheckBox>(RahmenRechnungsoptionen, QStringLiteral("Check2"), 240, 3000, 6720, 315);
    Check2->setText(QStringLiteral("an diesem Rechner keine Rechnung zulässig"));
    Command13 = knopf(RahmenRechnungsoptionen, "Command13", QStringLiteral("OK"), 1560, 3600, 1800, 495, kSpeichert);
    Command14 =
        knopf(RahmenRechnungsoptionen, "Command14", QStringLiteral("Abbrechen"), 3600, 3600, 1800, 495, kSchliesst);
    connect(Command13, &QPushButton::clicked, this, &Einstellungen::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Einstellungen::Rahmenweg);
    // Number and prefix share one filter that ignores the sender, since the preview is put
    // together from both fields anyway.
    auto* vorschau = new Ereignisfilter(this, QEvent::KeyRelease, [this](QObject*) { RechnungsnummerVorschau(); });
    ereignisfilterEinbauen(Text8, vorschau);
    ereignisfilterEinbauen(Text10, vorschau);
}

// Opens the frame and also serves as the full reload after a conflict in Command13_Click(). All
// controls go back to their defaults first, so nothing of an earlier entry remains if the row is
// missing. The values read are kept in rechnungGelesen_ as the basis against which OK detects
// changes.
void Einstellungen::Rechnungsoptionen_Click()
{
    Rahmenweg();
    rahmenZeigen(RahmenRechnungsoptionen, Command13, Command14);
    Option2[0]->setChecked(true);
    Text8->clear();
    Text10->clear();
    Label16->clear();
    Check2->setChecked(false);
    // Cleared before reading, so it becomes true only when the row was really seen. It decides
    // between INSERT and a field-wise change at the next OK.
    zählerzeileDa_ = false;
    rechnungGelesen_.clear();
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            for (const char* spalte : {"Einstellung", "Text", "Text2"})
                rechnungGelesen_.insert(QString::fromUtf8(spalte), rs.feld(QString::fromUtf8(spalte)));
            (rechnungGelesen_.value(QStringLiteral("Einstellung")).alsGanzzahl() == 0 ? Option2[0] : Option2[1])
                ->setChecked(true);
            Text8->setText(rechnungGelesen_.value(QStringLiteral("Text")).alsText());
            Text10->setText(rechnungGelesen_.value(QStringLiteral("Text2")).alsText());
            zählerzeileDa_ = true;
        }
    } catch (const DbFehler& f) {
        // The counter cannot be read: the frame does not open, so that its
        // "OK" never writes over a counter it has not seen.
        dialogs::fehlerMelden(f);
        // The frame is already showing at this point and has to be hidden again. Command13_Click()
        // tells a failed reload by exactly this.
        Rahmenweg();
        return;
    }
    // This option comes from the settings and not from the database row. Any value other than
    // "True" counts as not set.
    Check2->setChecked(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")) == QStringLiteral("True"));
    Label16->setText(Text10->text() + Text8->text());
}

// Follows the typing: prefix "RE-" and number "12" give "RE-000012". The stored counter is formed
// separately in Command13_Click().
void Einstellungen::RechnungsnummerVorschau()
{
    Label16->setText(Text10->text() + sechsstellig(Text8->text()));
}

// Reloads the counter alone, so a prefix or option the user has just entered stays in the frame.
void Einstellungen::rechnungszählerNeuLaden(const QString& meldungstext)
{
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            // Basis and field must move together. With the old basis kept, the next OK would again
            // expect a value that is no longer stored.
            rechnungGelesen_.insert(QStringLiteral("Text"), rs.feld(0));
            Text8->setText(rs.feld(0).alsText());
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(meldungstext + rechnungGelesen_.value(QStringLiteral("Text")).alsText().trimmed() +
                         QStringLiteral(". Bitte prüfen Sie Ihre Eingabe!"),
                     Knöpfe::ok, Symbol::ausruf, kWächter);
    Text8->setFocus();
}

// Asks only if the number does not lie above the highest one given under this prefix: with 120 as
// the highest, 121 passes at once and 120 brings up the question. Both sides are trimmed, so the
// single space Command13_Click() uses for an empty prefix matches orders with a blank or Null
// Rechzusatz.
bool Einstellungen::niedrigereNummerBestätigt(double nummer, const QString& präfix)
{
    Wert höchste;
    try {
        höchste = db().einzelwert(
            QStringLiteral("SELECT Max(RechNr) FROM Verleihaufträge WHERE Trim(Nz(Rechzusatz, '')) = ?"),
            {präfix.trimmed()});
    } catch (const DbFehler& f) {
        // Without the numbers given so far nothing is set.
        dialogs::fehlerMelden(f);
        return false;
    }
    // Max over no rows is Null: nothing has been given under this prefix, so any number will do.
    // This is tested before the value is used as a number.
    if (höchste.istNull() || nummer > höchste.alsDouble()) return true;
    const QString text = QStringLiteral("Rechnungsnummern bis ") + höchste.alsText() +
                         QStringLiteral(" sind mit diesem Präfix schon vergeben.\nWollen Sie die nächste "
                                        "Rechnungsnummer trotzdem auf ") +
                         QString::number(nummer, 'f', 0) + QStringLiteral(" setzen?");
    // Anything but Ja counts as a refusal, and Command13_Click() then stops before writing.
    return dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, QStringLiteral("Sicherheitsabfrage"), Knopf::nein) ==
           Knopf::ja;
}

// Works in stages: check the number, find what was changed, ask if the numbers may repeat, write
// in one transaction, then sort out conflicts. Each early return skips the workstation's own
// setting at the end, so that is saved only after the database write has succeeded.
void Einstellungen::Command13_Click()
{
    const double zahl = data::GetZahlwert(Text8->text());
    if (zahl < 1) {
        dialogs::meldung(QStringLiteral("Rechnungsnummer mindestens 1 !!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text8->setFocus();
        return;
    }
    // From here on an empty prefix is one space, so a row loaded with " " does not count as
    // changed after the user clears the field.
    if (Text10->text().isEmpty()) Text10->setText(QStringLiteral(" "));
    const QString präfix = Text10->text();
    const int einstellung = Option2[0]->isChecked() ? 0 : -1;

    // Of a row that is there, only the fields changed here are written, each
    // while it still holds what the frame loaded (or already the value
    // written here): a colleague's option or prefix, set meanwhile, stays,
    // and invoices numbered meanwhile are never undone. The counter goes as
    // a whole number in number text, as the invoice numbering writes it.
    const auto gelesen = [&](const char* spalte) { return rechnungGelesen_.value(QString::fromUtf8(spalte)); };
    // Without a row all three flags are true, because the INSERT needs every value. Otherwise the
    // raw texts are compared, so "0012" over a loaded "12" counts as changed.
    const bool nummerGeändert = !zählerzeileDa_ || Text8->text() != gelesen("Text").alsText();
    const bool präfixGeändert = !zählerzeileDa_ || präfix != gelesen("Text2").alsText();
    // Compared as zero or not zero, the way the frame reads it: a stored 1 and the -1 written here
    // both mean the second button and cause no write.
    const bool optionGeändert = !zählerzeileDa_ || (einstellung == 0) != (gelesen("Einstellung").alsGanzzahl() == 0);
    const double ganz = std::floor(zahl);
    const QString nummer = core::zahltext(ganz);
    // A number or prefix that leads to numbers given before is set only on request.
    if ((nummerGeändert || präfixGeändert) && !niedrigereNummerBestätigt(ganz, präfix)) return;

    const QString geändert = QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und ist jetzt ");
    QList<data::Feldänderung> felder;
    // Each entry pairs the new value with the one loaded, which is what the row must still hold.
    if (optionGeändert) felder << data::Feldänderung{QStringLiteral("Einstellung"), einstellung, gelesen("Einstellung")};
    if (nummerGeändert) felder << data::Feldänderung{QStringLiteral("Text"), nummer, gelesen("Text")};
    if (präfixGeändert) felder << data::Feldänderung{QStringLiteral("Text2"), präfix, gelesen("Text2")};
    QHash<QString, Wert> stand;
    data::Schreibausgang ausgang = data::Schreibausgang::geschrieben;
    try {
        // Begins after the question about repeated numbers has been answered, so the transaction
        // is not kept open while the user decides.
        platform::db::Transaktion t(db());
        if (!zählerzeileDa_) {
            db().ausführen(
                QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) VALUES (0, ?, ?, ?)"),
                {einstellung, nummer, präfix});
        } else {
            ausgang = data::felderSchreiben(db(), kZählerzeile, felder, false, &stand);
        }
        // Any other outcome leaves the transaction unconfirmed, so a conflict in one field does
        // not store the others.
        if (ausgang == data::Schreibausgang::geschrieben) t.bestätigen();
    } catch (const DbFehler& f) {
        // Concerns the INSERT: the frame found no row with EinstellID 0 when it loaded, but now
        // there is one.
        if (f.nummer() == platform::db::fehlernummer::DoppelterSchlüssel) {
            // Another workstation has made the row meanwhile: the frame shows
            // it as made there, and the next OK changes it.
            Rechnungsoptionen_Click();
            // The reload above has set this flag anew. False means the row has vanished again or
            // could not be read; in the latter case the frame is hidden and the error already
            // reported.
            if (zählerzeileDa_)
                rechnungszählerNeuLaden(geändert);
            else if (RahmenRechnungsoptionen->isVisible())  // gone again already
                dialogs::meldung(kOptionenGeändert, Knöpfe::ok, Symbol::ausruf, kWächter);
        } else if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            // Gone meanwhile: the frame shows what is stored now.
            Rechnungsoptionen_Click();
            dialogs::meldung(kOptionenGeändert, Knöpfe::ok, Symbol::ausruf, kWächter);
        } else {
            dialogs::fehlerMelden(f);
        }
        return;
    }
    if (ausgang != data::Schreibausgang::geschrieben) {
        // stand holds the row as found during the write. If the counter itself has moved, only it
        // is reloaded; if another field caused the conflict, the whole frame is.
        if (nummerGeändert && !data::gleicherFeldwert(stand.value(QStringLiteral("Text")), gelesen("Text"))) {
            rechnungszählerNeuLaden(geändert);
        } else {
            // The frame shows the options as they are stored now.
            Rechnungsoptionen_Click();
            dialogs::meldung(kOptionenGeändert, Knöpfe::ok, Symbol::ausruf, kWächter);
        }
        return;
    }
    // The INSERT path does not go through felderSchreiben(), so stand is still empty and is filled
    // here with the values just written.
    if (!zählerzeileDa_) {
        stand = {{QStringLiteral("Einstellung"), einstellung}, {QStringLiteral("Text"), nummer}, {QStringLiteral("Text2"), präfix}};
        zählerzeileDa_ = true;
    }
    // The written values become the new basis, so a second OK in the same frame compares with them
    // and not with the state at opening.
    for (auto it = stand.cbegin(); it != stand.cend(); ++it) rechnungGelesen_.insert(it.key(), it.value());
    // The field takes on the stored form of the number; a different spelling would count as a
    // change at the next OK.
    if (nummerGeändert) Text8->setText(nummer);
    settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"),
                        Check2->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace shell
