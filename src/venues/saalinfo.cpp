// The venue information sheet: one page for the crew, drawn straight onto
// the printer in millimetres, and the printer set-up.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "core/geld.h"
#include "platform/dialogs/dialoge.h"
#include "platform/print/drucker.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/controls/sanduhr.h"
#include "print/standard/listendruck.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>
#include <exception>

namespace venues {

namespace pr = platform::print;
using platform::db::DbFehler;
using namespace intern;

namespace {

// A size as "0.00" prints it: two decimals in the workstation's form; an
// empty field empty, a text that is no number unchanged.
QString zweiStellen(const QString& text)
{
    if (text.trimmed().isEmpty()) return QString();
    const std::optional<double> wert = kommazahl(text);
    return wert ? core::betragText(*wert) : text;
}

// The distance: a blank before a number that is not negative, the point as
// decimal separator, then " km"; a single blank for an empty field.
QString anfahrt(const QString& text)
{
    if (text.trimmed().isEmpty()) return QStringLiteral(" ");
    const std::optional<double> wert = kommazahl(text);
    if (!wert) return text + QStringLiteral(" km");
    const QString zahl = QString::number(*wert, 'f', QLocale::FloatingPointShortest);
    return (*wert >= 0 ? QStringLiteral(" ") : QString()) + zahl + QStringLiteral(" km");
}

// Runs one step of the sheet; a failing step leaves its output out.
template <class Schritt>
void schritt(Schritt&& s)
{
    platform::dialogs::druckschrittÜbergehen(s);
}

} // namespace

void Säleerfassung::DateiDruckereinrichtung_Click()
{
    // Cancelling changes nothing.
    (void)pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Saalinfo"));
}

void Säleerfassung::Zeile1(const QString& beschriftung, const QString& wert, double oben)
{
    auto& p = pr::drucker();
    const double x1 = druckM_;
    const double x2 = x1 + std::floor(druckW_ / 10);
    const double y2 = oben + std::floor(druckH_ / 60);
    p.rechteck(x1, oben, x2, y2, pr::schwarz);
    p.rechteck(x2, oben, druckW_ - druckM_, y2, pr::schwarz);
    p.setzeFett(true);
    const double y = oben + (y2 - oben) / 2 - p.texthöhe(beschriftung) / 2;
    p.setzePosition(x1 + std::floor(druckW_ / 200), y);
    p.druckeOhneZeilenende(beschriftung);
    p.setzeFett(false);
    p.setzePosition(x2 + std::floor(druckW_ / 100), y);
    p.druckeOhneZeilenende(wert);
}

void Säleerfassung::Zeile2(const QString& text1, const QString& text2, const QString& text3, double oben)
{
    auto& p = pr::drucker();
    const double y2 = oben + std::floor(druckH_ / 60);
    p.rechteck(druckM_, oben, druckW_ - druckM_, y2, pr::schwarz);
    const double b1 = druckM_ + std::floor((druckW_ - 2 * druckM_) / 3);
    const double b2 = (druckW_ - druckM_) - std::floor(((druckW_ - druckM_) - b1) / 3);
    p.rechteck(b1, oben, b2, y2, pr::schwarz);
    const double y = oben + (y2 - oben) / 2 - p.texthöhe(text1) / 2;
    const double einzug = std::floor(druckW_ / 200);
    p.setzePosition(druckM_ + einzug, y);
    p.druckeOhneZeilenende(text1);
    p.setzePosition(b1 + einzug, y);
    p.druckeOhneZeilenende(text2);
    p.setzePosition(b2 + einzug, y);
    p.drucke(text3);
}

void Säleerfassung::DateiSaalinfo_Click()
{
    // The lift and the directions as stored; without a row no lift and no directions.
    bool aufzug = false;
    QString weg = QStringLiteral(" ");
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Säle WHERE SaalNr = ?"), {saalNr()});
        if (!rs.eof()) {
            aufzug = rs.feld(QStringLiteral("Aufzug")).alsBool();
            const auto w = rs.feld(QStringLiteral("Wegbeschreibung"));
            if (!w.istNull()) weg = w.alsText();
        }
    } catch (const DbFehler&) {
        // passed over: no lift, no directions
    }
    // The wrap breaks lines at blanks only.
    weg.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    weg.replace(QLatin1Char('\n'), QLatin1Char(' '));
    weg.replace(QLatin1Char('\r'), QLatin1Char(' '));

    platform::controls::Sanduhr sanduhr;
    // Printed on the printer current afterwards, whatever the user chose there.
    (void)pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Saalinfo"));
    auto& p = pr::drucker();
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    druckH_ = p.skalenhöhe();
    druckW_ = p.skalenbreite();
    druckM_ = druckW_ / 10;
    druckS_ = std::floor(druckH_ / 60);
    const double m = druckM_, s = druckS_, w = druckW_;

    schritt([&] { print::ListentitelDrucken(QStringLiteral("Saalinfo"), m); });
    p.setzeLinienbreite(2);
    p.setzeSchriftgröße(10);

    double oben = 0;  // the top of the row printed last
    auto überschrift = [&](const QString& text, double y) {
        p.setzeFett(true);
        p.setzePosition(m, y);
        p.drucke(text);
        oben = p.y();
    };
    auto zeilen = [&](std::initializer_list<std::pair<QString, QString>> liste) {
        bool erste = true;
        for (const auto& [beschriftung, wert] : liste) {
            if (!erste) oben += s;
            erste = false;
            schritt([&] { Zeile1(beschriftung, wert, oben); });
        }
    };

    überschrift(QStringLiteral("Anschrift"), 2 * m);
    zeilen({{QStringLiteral("Saalname:"), Saalname->text()},
            {QStringLiteral("Straße:"), Straße->text() + QStringLiteral(" ") + HausNr->text()},
            {QStringLiteral("PLZ/Ort:"), PLZ->text() + QStringLiteral(" ") + Ort->text()},
            {QStringLiteral("Stadtteil:"), Stadtteil->text()},
            {QStringLiteral("Telefon:"), Telefon->text()}});

    überschrift(QStringLiteral("Anfahrt:"), oben + 2 * s);
    zeilen({{QStringLiteral("Anfahrt:"), anfahrt(km->text())}});

    // The directions box below the distance row; longer directions run on below it.
    const double kasten = oben + s;
    const double teiler = m + std::floor(w / 10);
    p.rechteck(m, kasten, teiler, kasten + 6 * s, pr::schwarz);
    p.rechteck(teiler, kasten, w - m, kasten + 6 * s, pr::schwarz);
    p.setzeFett(false);
    p.setzeY(kasten);
    schritt([&] { print::ListentextUmbrechen(std::floor(2 * m + w / 100), std::floor(w - 3 * m - w / 50), weg); });

    überschrift(QStringLiteral("Maße der Bühne:"), kasten + 6 * s + s);
    zeilen({{QStringLiteral("Breite (m):"), zweiStellen(Bühnenbreite->text())},
            {QStringLiteral("Tiefe (m):"), zweiStellen(Bühnentiefe->text())},
            {QStringLiteral("Höhe (m):"), zweiStellen(Bühnenhöhe->text())},
            {QStringLiteral("freie Höhe:"), zweiStellen(LichteHöhe->text())}});

    überschrift(QStringLiteral("Maße des Publikumbereichs:"), oben + 2 * s);
    zeilen({{QStringLiteral("Breite (m):"), zweiStellen(SaalBreite->text())},
            {QStringLiteral("Tiefe (m):"), zweiStellen(Saaltiefe->text())},
            {QStringLiteral("Zuschauer:"), Zuschauer->text()}});

    überschrift(QStringLiteral("Transport vom Wagen zur Bühne:"), oben + 2 * s);
    zeilen({{QStringLiteral("Weg (m):"), Entfernung->text()},
            {QStringLiteral("Stufen:"), Stufen->text()},
            {QStringLiteral("Aufzug:"), aufzug ? QStringLiteral("ja") : QStringLiteral("nein")}});

    überschrift(QStringLiteral("Stromanschlüsse:"), oben + 2 * s);
    schritt([&] { Zeile2(QStringLiteral("Anzahl"), QStringLiteral("Anschluss"), QStringLiteral("Kabellänge (mtr.)"), oben); });
    p.setzeFett(false);
    for (int i = 0; i < 3; ++i) {
        oben += s;
        schritt([&] { Zeile2(AnzStrom[i]->text(), Strom[i]->text(), Kabel[i]->text(), oben); });
    }
    p.dokumentBeenden();
}

} // namespace venues
