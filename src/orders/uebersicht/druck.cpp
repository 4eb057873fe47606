// The printout of the monthly overview: the chart as it stands, in landscape
// on the printer, measured in twips. A band of bars that does not fit on
// the page goes on the next one, below the title and the day header again.
#include "orders/uebersicht/auftragsuebersicht.h"

#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

namespace orders {

namespace pr = platform::print;

namespace {

void schrift(pr::Zeichenziel& p, double größe, bool fett)
{
    p.setzeSchriftname(QStringLiteral("Arial"));
    p.setzeSchriftgröße(größe);
    p.setzeFett(fett);
}

// The measures of one printout.
struct Maße {
    double W = 0;  // page width
    double R = 0;  // margin
    double H = 0;  // line height of the header and the bands
    double C = 0;  // column width of a day
    int N = 0;     // days of the month
    double spalte(int d) const { return R + (d - 1) * C; }
};

} // namespace

void Auftragsübersicht::Command11_Click()
{
    auto& p = pr::drucker();
    const pr::Ausrichtung ausrichtungVorher = p.ausrichtung();
    p.setzeAusrichtung(pr::Ausrichtung::Querformat);
    if (!pr::druckerEinrichten(platform::dialogs::Druckform::einrichten, QStringLiteral("Monatsübersicht"))) {
        p.setzeAusrichtung(ausrichtungVorher);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    p.setzeMaßeinheit(pr::Maßeinheit::Twip);
    p.setzeVordergrundfarbe(pr::schwarz);
    p.setzeLinienbreite(1);
    p.setzeLinienstil(pr::Linienstil::Durchgezogen);
    Maße m;
    m.W = p.skalenbreite();
    m.R = m.W * 0.05;
    m.N = tageImMonat();
    m.C = m.N > 0 ? (m.W - 2 * m.R) / m.N : 0;
    const double unterkante = p.skalenhöhe() - m.R;
    const QString titel = QStringLiteral("Monatsübersicht ") + Monatseingabe->text() + QStringLiteral(" / ") + Jahreseingabe->text();
    const QString gedruckt =
        QStringLiteral("gedruckt am: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QDate erster = ersterTag();
    const QLocale deutsch(QLocale::German, QLocale::Germany);

    // Title, print time and day header of a page; gives the header's top and
    // leaves the printer's position on the first band.
    auto kopf = [&]() {
        schrift(p, 14, true);
        p.setzePosition(m.R, m.R);
        p.druckeOhneZeilenende(titel);
        schrift(p, 8, false);
        p.setzeX(m.W - m.R - p.textbreite(gedruckt));
        p.drucke(gedruckt);
        p.setzeFett(true);
        m.H = 1.25 * p.texthöhe(QStringLiteral("1q"));
        p.linie(m.R, p.y() + m.H / 1.5, m.W - m.R, p.y() + m.H / 1.5);
        p.setzeY(p.y() + m.H / 2);
        const double y0 = p.y();
        for (int d = 1; d <= m.N; ++d) print::ListenzelleDrucken(m.spalte(d), m.C, m.H, false, QString::number(d), 2);
        p.setzeY(p.y() + m.H);
        for (int d = 1; d <= m.N; ++d)
            print::ListenzelleDrucken(m.spalte(d), m.C, m.H, false,
                                      deutsch.standaloneDayName(erster.addDays(d - 1).dayOfWeek(), QLocale::ShortFormat), 2);
        const double y = p.y() + m.H;
        p.linie(m.R, y - m.H / 4, m.W - m.R, y - m.H / 4);
        p.drucke();
        p.setzeFett(false);
        return y0;
    };
    auto senkrechte = [&](double y0, double y) {
        for (int k = 0; k <= m.N; ++k) p.linie(m.R + k * m.C, y0, m.R + k * m.C, y);
    };

    double y0 = kopf();
    double y = p.y();
    bool bandAufSeite = false;
    for (int z = kErsteBalkenzeile; z < Grid->zeilen(); ++z) {
        if (bandAufSeite && y + 5 * m.H / 6 > unterkante) {
            senkrechte(y0, y);
            p.neueSeite();
            y0 = kopf();
            y = p.y();
        }
        bandAufSeite = true;
        // A run of equal cells is one order's bar: one box over its days in
        // the colour of its first day, the number in the first day's column.
        QString vorher;
        double xa = 0;
        double xe = 0;
        long farbe = 0;
        for (int d = 1; d <= m.N; ++d) {
            const QString text = Grid->text(z, d - 1);
            if (text != vorher) {
                farbe = Grid->hintergrund(z, d - 1);
                xa = m.spalte(d);
                xe = xa + m.C;
                if (!text.isEmpty()) p.gefülltesRechteck(xa, y - m.H / 6, xe, y + 5 * m.H / 6, farbe);
                xa += m.C;
                if (!text.isEmpty()) {
                    p.setzeY(y);
                    print::ListenzelleDrucken(m.spalte(d), m.C, m.H, false, text, 2);
                }
            } else {
                xe += m.C;
                if (!text.isEmpty()) p.gefülltesRechteck(xa, y - m.H / 6, xe, y + 5 * m.H / 6, farbe);
            }
            vorher = text;
        }
        y += m.H;
    }
    senkrechte(y0, y);
    p.dokumentBeenden();
    p.setzeAusrichtung(ausrichtungVorher);
    QApplication::restoreOverrideCursor();
}

} // namespace orders
