// The frame "Rechnungs-Optionen": what invoices print as their number, the
// next invoice number and its prefix, and whether this workstation may invoice.
#include "shell/einstellungen/einstellungen_fenster.h"
#include "shell/einstellungen/intern.h"

#include "data/geloeschte_zeilen.h"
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
    return (ganz < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1").arg(std::llabs(ganz), 6, 10, QLatin1Char('0'));
}

} // namespace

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
    auto* vorschau = new Ereignisfilter(this, QEvent::KeyRelease, [this](QObject*) { RechnungsnummerVorschau(); });
    ereignisfilterEinbauen(Text8, vorschau);
    ereignisfilterEinbauen(Text10, vorschau);
}

void Einstellungen::Rechnungsoptionen_Click()
{
    Rahmenweg();
    rahmenZeigen(RahmenRechnungsoptionen, Command13, Command14);
    Option2[0]->setChecked(true);
    Text8->clear();
    Text10->clear();
    Label16->clear();
    Check2->setChecked(false);
    zählerzeileDa_ = false;
    geladeneRechnungsnummer_.clear();
    geladeneRechnungsnummerNull_ = false;
    geladenesPräfix_.clear();
    geladenesPräfixWert_ = Wert();
    geladeneEinstellung_ = Wert();
    geladeneOption_ = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            (rs.feld(QStringLiteral("Einstellung")).alsGanzzahl() == 0 ? Option2[0] : Option2[1])->setChecked(true);
            const Wert nummer = rs.feld(QStringLiteral("Text"));
            Text8->setText(nummer.alsText());
            Text10->setText(rs.feld(QStringLiteral("Text2")).alsText());
            zählerzeileDa_ = true;
            geladeneRechnungsnummer_ = nummer.alsText();
            geladeneRechnungsnummerNull_ = nummer.istNull();
            geladenesPräfix_ = Text10->text();
            geladenesPräfixWert_ = rs.feld(QStringLiteral("Text2"));
            geladeneEinstellung_ = rs.feld(QStringLiteral("Einstellung"));
            geladeneOption_ = Option2[0]->isChecked() ? 0 : 1;
        }
    } catch (const DbFehler& f) {
        // The counter cannot be read: the frame does not open, so that its
        // "OK" never writes over a counter it has not seen.
        dialogs::fehlerMelden(f);
        Rahmenweg();
        return;
    }
    Check2->setChecked(settings::lesen(QStringLiteral("User"), QStringLiteral("Rechnung")) == QStringLiteral("True"));
    Label16->setText(Text10->text() + Text8->text());
}

void Einstellungen::RechnungsnummerVorschau()
{
    Label16->setText(Text10->text() + sechsstellig(Text8->text()));
}

void Einstellungen::rechnungszählerNeuLaden(const QString& meldungstext)
{
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0"));
        if (!rs.eof()) {
            const Wert nummer = rs.feld(0);
            zählerzeileDa_ = true;
            geladeneRechnungsnummer_ = nummer.alsText();
            geladeneRechnungsnummerNull_ = nummer.istNull();
            Text8->setText(geladeneRechnungsnummer_);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(meldungstext + geladeneRechnungsnummer_.trimmed() +
                         QStringLiteral(". Bitte prüfen Sie Ihre Eingabe!"),
                     Knöpfe::ok, Symbol::ausruf, kWächter);
    Text8->setFocus();
}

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
    if (höchste.istNull() || nummer > höchste.alsDouble()) return true;
    const QString text = QStringLiteral("Rechnungsnummern bis ") + höchste.alsText() +
                         QStringLiteral(" sind mit diesem Präfix schon vergeben.\nWollen Sie die nächste "
                                        "Rechnungsnummer trotzdem auf ") +
                         QString::number(nummer, 'f', 0) + QStringLiteral(" setzen?");
    return dialogs::meldung(text, Knöpfe::jaNein, Symbol::frage, QStringLiteral("Sicherheitsabfrage"), Knopf::nein) ==
           Knopf::ja;
}

void Einstellungen::Command13_Click()
{
    const double zahl = data::GetZahlwert(Text8->text());
    if (zahl < 1) {
        dialogs::meldung(QStringLiteral("Rechnungsnummer mindestens 1 !!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text8->setFocus();
        return;
    }
    if (Text10->text().isEmpty()) Text10->setText(QStringLiteral(" "));
    const QString präfix = Text10->text();
    const int einstellung = Option2[0]->isChecked() ? 0 : -1;

    // The counter is written only when the number was changed here, as a
    // whole number in number text (as the invoice numbering writes it), and
    // only while the row still holds what was loaded.
    const bool nummerGeändert = !zählerzeileDa_ || Text8->text() != geladeneRechnungsnummer_;
    const bool präfixGeändert = !zählerzeileDa_ || präfix != geladenesPräfix_;
    const double ganz = std::floor(zahl);
    const QString nummer = core::zahltext(ganz);
    // A number or prefix that leads to numbers given before is set only on request.
    if ((nummerGeändert || präfixGeändert) && !niedrigereNummerBestätigt(ganz, präfix)) return;

    const QString geändert = QStringLiteral("Die nächste Rechnungsnummer wurde inzwischen geändert und ist jetzt ");
    // Of a row that is there, only the fields changed here are written, each
    // while it still holds what the frame loaded (or already the value
    // written here): a colleague's option or prefix, set meanwhile, stays.
    const bool optionGeändert = !zählerzeileDa_ || (Option2[0]->isChecked() ? 0 : 1) != geladeneOption_;
    data::Feldwerte felder;
    QString bedingung = QStringLiteral("EinstellID = 0");
    QList<Wert> gelesen;
    const auto feldSchreiben = [&](const char* spalte, const Wert& neu, const Wert& alt) {
        const QString name = QString::fromUtf8(spalte);
        felder << std::pair{name, neu};
        if (alt.istNull()) {
            bedingung += QStringLiteral(" AND ([%1] Is Null OR [%1] = ?)").arg(name);
        } else {
            bedingung += QStringLiteral(" AND ([%1] = ? OR [%1] = ?)").arg(name);
            gelesen << alt;
        }
        gelesen << neu;
    };
    if (optionGeändert) feldSchreiben("Einstellung", einstellung, geladeneEinstellung_);
    if (nummerGeändert)
        feldSchreiben("Text", nummer, geladeneRechnungsnummerNull_ ? Wert() : Wert(geladeneRechnungsnummer_));
    if (präfixGeändert) feldSchreiben("Text2", präfix, geladenesPräfixWert_);
    try {
        if (!zählerzeileDa_) {
            db().ausführen(
                QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text], Text2) VALUES (0, ?, ?, ?)"),
                {einstellung, nummer, präfix});
        } else if (!felder.isEmpty()) {
            QList<Wert> werte = data::werteAus(felder);
            werte << gelesen;
            if (db().ausführen(QStringLiteral("UPDATE Einstellungen SET %1 WHERE %2")
                                   .arg(data::zuweisungen(felder), bedingung),
                               werte) == 0) {
                const Wert jetzt =
                    db().einzelwert(QStringLiteral("SELECT [Text] FROM Einstellungen WHERE EinstellID = 0"));
                if (nummerGeändert && (jetzt.istNull() != geladeneRechnungsnummerNull_ ||
                                       jetzt.alsText() != geladeneRechnungsnummer_)) {
                    rechnungszählerNeuLaden(geändert);
                } else {
                    // The frame shows the options as they are stored now.
                    Rechnungsoptionen_Click();
                    dialogs::meldung(QStringLiteral("Die Rechnungsoptionen wurden inzwischen an einem anderen "
                                                    "Arbeitsplatz geändert! Bitte prüfen Sie Ihre Eingabe!"),
                                     Knöpfe::ok, Symbol::ausruf, kWächter);
                }
                return;
            }
        }
    } catch (const DbFehler& f) {
        if (f.nummer() == platform::db::fehlernummer::DoppelterSchlüssel) {
            // another workstation has made the row meanwhile
            rechnungszählerNeuLaden(geändert);
        } else {
            dialogs::fehlerMelden(f);
        }
        return;
    }
    if (optionGeändert) {
        geladeneEinstellung_ = einstellung;
        geladeneOption_ = Option2[0]->isChecked() ? 0 : 1;
    }
    if (präfixGeändert) geladenesPräfixWert_ = präfix;
    geladenesPräfix_ = präfix;
    if (nummerGeändert) {
        zählerzeileDa_ = true;
        geladeneRechnungsnummer_ = nummer;
        geladeneRechnungsnummerNull_ = false;
        Text8->setText(nummer);
    }
    settings::speichern(QStringLiteral("User"), QStringLiteral("Rechnung"),
                        Check2->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace shell
