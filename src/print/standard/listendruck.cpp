#include "print/standard/listendruck.h"

#include "core/zustand.h"
#include "data/lesen.h"
#include "platform/db/datenbank.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "platform/dialogs/uebergehen.h"

#include <QHash>

#include <cmath>
#include <exception>

namespace print {

namespace pr = platform::print;
using platform::db::Wert;

namespace {

Listenkopf& kopfwerte()
{
    static Listenkopf werte;
    return werte;
}

void schrift(pr::Zeichenziel& p, double größe, bool fett)
{
    p.setzeSchriftname(QStringLiteral("Arial"));
    p.setzeSchriftgröße(größe);
    p.setzeFett(fett);
}

void seiteMerken(pr::Zeichenziel& p)
{
    core::zustand().Seitenbreite = static_cast<float>(p.skalenbreite());
    core::zustand().Seitenhöhe = static_cast<float>(p.skalenhöhe());
}

// The blanks at both ends removed (blanks only, not other white space).
QString ohneRandblanks(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' ')) ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' ')) --ende;
    return text.mid(anfang, ende - anfang);
}

} // namespace

Umbruchfehler::Umbruchfehler() : std::runtime_error("Index außerhalb des gültigen Bereichs") {}

const Listenkopf& listenkopf() { return kopfwerte(); }

void ListentitelDrucken(const QString& titel, double rand)
{
    auto& p = pr::drucker();
    schrift(p, 25, true);
    seiteMerken(p);
    const double breite = core::zustand().Seitenbreite;
    const double höhe = core::zustand().Seitenhöhe;
    Listenkopf& k = kopfwerte();
    k.ListenRandLinks = static_cast<float>(rand);
    k.ListenKopfOben = static_cast<float>(rand / 2);
    k.ListenRandRechts = static_cast<float>(breite - rand);
    k.ListenKopfUnten = static_cast<float>(std::floor(rand / 2 + höhe / 20));
    p.setzeLinienbreite(15);
    p.rechteck(k.ListenRandLinks, k.ListenKopfOben, k.ListenRandRechts, k.ListenKopfUnten);
    const double y = std::floor(k.ListenKopfOben + (k.ListenKopfUnten - k.ListenKopfOben) / 2.0 - p.texthöhe(titel) / 2);
    const double x = k.ListenRandRechts - (k.ListenRandRechts - k.ListenRandLinks) / 2.0 - p.textbreite(titel) / 2;
    p.setzePosition(x, y);
    p.drucke(titel + QLatin1Char('\r'));
}

void ListenüberschriftDrucken(const QString& text, double rand)
{
    auto& p = pr::drucker();
    schrift(p, 10, true);
    seiteMerken(p);
    const double breite = core::zustand().Seitenbreite;
    const double höhe = core::zustand().Seitenhöhe;
    p.setzePosition(breite - rand - p.textbreite(text), std::floor(rand / 2 + höhe / 20) + p.texthöhe(text));
    p.drucke(text + QLatin1Char('\r'));
}

void ListenzelleDrucken(double x, double breite, double höhe, bool rahmen, const QString& text, int ausrichtung)
{
    auto& p = pr::drucker();
    const double oben = p.y();
    if (rahmen) p.rechteck(x, oben, x + breite, oben + höhe);
    double textX = 0;
    switch (ausrichtung) {
    case 0: textX = x + 1; break;
    case 1: textX = x + breite - p.textbreite(text) - 1; break;
    case 2: textX = x + (breite - p.textbreite(text)) / 2; break;
    default: textX = 0; break;
    }
    p.setzePosition(textX, oben + 0.5);
    p.drucke(text);
    p.setzeY(oben);
}

double textbreite(const QString& text)
{
    const auto& p = pr::drucker();
    struct Gemessen {
        const pr::Zeichenziel* ziel = nullptr;
        pr::Schrift schrift;
        pr::Maßeinheit einheit = pr::Maßeinheit::Twip;
        QHash<QString, double> breiten;
    };
    static Gemessen g;
    if (g.ziel != &p || !(g.schrift == p.schrift()) || g.einheit != p.maßeinheit()) {
        g.ziel = &p;
        g.schrift = p.schrift();
        g.einheit = p.maßeinheit();
        g.breiten.clear();
    }
    if (const auto it = g.breiten.constFind(text); it != g.breiten.cend()) return *it;
    if (g.breiten.size() >= 20000) g.breiten.clear();
    const double b = p.textbreite(text);
    g.breiten.insert(text, b);
    return b;
}

QStringList textUmbrechen(const QString& text, double breite)
{
    const QString rest = ohneRandblanks(text);
    // The fonts are measured without kerning: the width of a line of text is
    // the sum of its words' widths. So a line and the next word are measured
    // as one text only where their sum comes too near the column's width for
    // the rounding of the sum to be passed over; a text of several lines is
    // measured as a whole throughout (its width is that of its widest line).
    const bool mehrzeilig = rest.contains(QLatin1Char('\r')) || rest.contains(QLatin1Char('\n'));
    constexpr double spielraum = 1e-6;
    QStringList zeilen;
    QString zeile;
    double zeilenbreite = 0;
    QString wort;
    double wortbreite = 0;
    // The width of zeile + wort.
    auto gemessen = [&] {
        if (!mehrzeilig) {
            wortbreite = textbreite(wort);
            const double summe = zeilenbreite + wortbreite;
            if (std::abs(summe - breite) > spielraum) return summe;
        }
        return textbreite(zeile + wort);
    };
    for (const QChar c : rest) {
        wort += c;
        if (c != QLatin1Char(' ')) continue;
        const double mit = gemessen();
        if (mit >= breite) {
            zeilen.append(zeile);
            zeile = wort;
            zeilenbreite = wortbreite;
        } else {
            zeile += wort;
            zeilenbreite = mit;
        }
        wort.clear();
    }
    if (gemessen() >= breite) {
        zeilen.append(zeile);
        zeilen.append(wort);
    } else {
        zeilen.append(zeile + wort);
    }
    return zeilen;
}

void ListentextUmbrechen(double x, double breite, const QString& text)
{
    const QStringList zeilen = textUmbrechen(text, breite);
    // The lines are collected in full before the first is printed.
    if (zeilen.size() > kUmbruchHöchstzeilen) throw Umbruchfehler();
    auto& p = pr::drucker();
    for (const QString& zeile : zeilen) {
        p.setzeX(x);
        p.drucke(ohneRandblanks(zeile));
    }
}

void AdresseDrucken(long adressenID)
{
    auto& p = pr::drucker();
    schrift(p, 10, false);
    p.setzeMaßeinheit(pr::Maßeinheit::Millimeter);
    p.setzePosition(20, 60);
    auto rs = data::lesen::db().öffneRecordset(
        QStringLiteral("SELECT Firma, Vorname, Name, Straße, Hausnr, PLZ, Ort, Land FROM Adressen WHERE AdressenID = ?"),
        {adressenID});
    // Read before anything is printed: an id without a row fails here (3021).
    QList<Wert> f;
    for (int i = 0; i < 8; ++i) f.append(rs.feld(i));
    rs.schließen();
    // A missing first part leaves out its blank with it, a missing second part is left out.
    auto paar = [](const Wert& erster, const Wert& zweiter) {
        QString zeile = erster.istNull() ? QString() : erster.alsText() + QLatin1Char(' ');
        if (!zweiter.istNull()) zeile += zweiter.alsText();
        return zeile;
    };
    auto zeile = [&](const QString& text) {
        p.setzeX(20);
        p.drucke(text);
    };
    zeile(f[0].istNull() ? QString() : f[0].alsText());
    zeile(paar(f[1], f[2]));
    zeile(paar(f[3], f[4]));
    zeile(paar(f[5], f[6]));
    if (!f[7].istNull()) zeile(f[7].alsText());
}

void ListenfußDrucken()
{
    auto& p = pr::drucker();
    // Each step on its own: one that fails is passed over, so that a list
    // always ends with what of its footer could be printed.
    auto schritt = [](auto&& tun) { platform::dialogs::druckschrittÜbergehen(tun); };
    schritt([&] { schrift(p, 8, false); });
    QString firma;
    schritt([&] {
        auto wert = [](const char* schlüssel) {
            return platform::settings::lesen(QStringLiteral("User"), QString::fromUtf8(schlüssel));
        };
        firma = wert("Anrede") + QStringLiteral(" / ") + wert("Vorname") + QStringLiteral(" ") + wert("Name") +
                QStringLiteral(" / ") + wert("Straße") + QStringLiteral(" / ") + wert("Ort") + QStringLiteral(" / ") +
                wert("Telefon");
    });
    const double breite = core::zustand().Seitenbreite;
    const double höhe = core::zustand().Seitenhöhe;
    schritt([&] {
        p.setzePosition(std::floor(breite / 2 - p.textbreite(firma) / 2), std::floor(höhe - 2 * p.texthöhe(firma)));
    });
    schritt([&] { p.druckeOhneZeilenende(firma); });
    const QString seite = QStringLiteral("Seite ") + core::zahltext(p.seite());
    schritt([&] { p.setzeX(std::floor(breite - breite / 20 - p.textbreite(seite))); });
    schritt([&] { p.drucke(seite); });
}

} // namespace print
