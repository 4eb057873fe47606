// The address printouts on the printer: the telephone list of all addresses,
// a staff member's coming assignments, the window as an image, and the
// postal address of the address shown.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/rechnung.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/standard/listendruck.h"
#include "core/zustand.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace addresses {

namespace dialogs = platform::dialogs;
namespace pr = platform::print;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// The hourglass while a list is read and printed.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

void schrift(pr::Zeichenziel& p, const QString& name, double größe, bool fett)
{
    p.setzeSchriftname(name);
    p.setzeSchriftgröße(größe);
    p.setzeFett(fett);
}

QString zahl(double wert, int stellen)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'f', stellen);
}

// A value as the list prints it: a missing one as a single blank.
QString oderBlank(const Wert& w) { return w.istNull() ? QStringLiteral(" ") : w.alsText(); }

// The title centred in the banner box from (m, m/2) to (W - m, unten).
void bannertitel(pr::Zeichenziel& p, const QString& titel, double w, double m, double unten)
{
    schrift(p, QStringLiteral("Arial"), 25, true);
    const double mitteY = (m / 2 + unten) / 2;
    p.setzeX(w / 2 - p.textbreite(titel) / 2);
    p.setzeY(std::floor(mitteY - p.texthöhe(titel) / 2));
    p.drucke(titel);
}

} // namespace

void Adressenerfassung::druckerEinrichten(const QString& druckweg)
{
    // Printing follows whichever button closes the dialog: Cancel prints on
    // the printer chosen before.
    pr::druckerEinrichten(platform::dialogs::Druckform::drucken, druckweg);
}

// --- telephone list -----------------------------------------------------------

void Adressenerfassung::Adressenliste_Click()
{
    if (!suchnameUndKundennummerPrüfen()) return;
    if (!Speichern_Click()) return;
    druckerEinrichten(QStringLiteral("Telefonliste"));
    Sanduhr sanduhr;

    struct Zeile {
        long id;
        QString name, vorname, telefon, handy;
    };
    std::vector<Zeile> zeilen;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT AdressenID, Name, Vorname, [Telefon 1], [Telefon 3] FROM Adressen ORDER BY Name"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen.push_back({static_cast<long>(rs.feld(0).alsGanzzahl()), oderBlank(rs.feld(1)), oderBlank(rs.feld(2)),
                              oderBlank(rs.feld(3)), oderBlank(rs.feld(4))});
    } catch (const DbFehler&) {
        // Passed over, as every failing statement of the telephone list: it prints what was read.
    }

    auto& p = pr::drucker();
    druckW_ = p.skalenbreite();
    druckH_ = p.skalenhöhe();
    druckM_ = druckW_ / 10;
    druckS_ = std::floor(druckW_ / 60);

    p.setzeLinienbreite(10);
    const double unten = std::floor(druckH_ / 20 + druckM_ / 2);
    p.rechteck(druckM_, druckM_ / 2, druckW_ - druckM_, unten);
    bannertitel(p, QStringLiteral("Telefonliste"), druckW_, druckM_, unten);
    // The heading row goes one row step below the banner: below its box and
    // below the title as the banner font measures it, whichever ends lower.
    p.setzeY(std::max(p.y(), unten) + druckS_);
    TelefonlisteKopfDrucken();

    for (const Zeile& z : zeilen) {
        if (z.id == 1) continue;  // the placeholder
        druckY_ += druckS_;
        if (druckY_ + druckS_ > druckH_ - druckM_) {
            p.neueSeite();
            p.setzeY(druckM_);
            TelefonlisteKopfDrucken();
            druckY_ += druckS_;
        }
        TelefonlisteZeileDrucken(z.name, z.vorname, z.telefon, z.handy);
    }
    p.dokumentBeenden();
}

void Adressenerfassung::TelefonlisteKopfDrucken()
{
    auto& p = pr::drucker();
    p.setzeFett(true);
    p.setzeSchriftgröße(9);
    p.setzeLinienbreite(2);
    druckY_ = p.y();
    TelefonlisteZeileDrucken(QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Telefon"),
                             QStringLiteral("Handy"));
    p.setzeSchriftgröße(6);
    p.setzeFett(false);
}

void Adressenerfassung::TelefonlisteZeileDrucken(const QString& t1, const QString& t2, const QString& t3,
                                                 const QString& t4)
{
    auto& p = pr::drucker();
    const double d = druckW_ - 2 * druckM_;
    druckX_ = druckM_;
    p.setzePosition(druckX_, druckY_);
    p.druckeOhneZeilenende(t1);
    druckX_ += std::floor(d * 22 / 84);
    p.setzePosition(druckX_, druckY_);
    p.druckeOhneZeilenende(t2);
    druckX_ += std::floor(d * 27 / 84);
    p.setzePosition(druckX_, druckY_);
    p.druckeOhneZeilenende(t3);
    druckX_ += std::floor(d * 20 / 84);
    p.setzePosition(druckX_, druckY_);
    p.drucke(t4);
    p.linie(druckM_, druckY_, druckW_ - druckM_, druckY_);
}

// --- assignment list ----------------------------------------------------------

void Adressenerfassung::AdresseTermineListeDrucken_Click()
{
    struct Termin {
        Wert saalNr, titel, von, bis, kosten, tage;
        QString saal;
    };
    std::vector<Termin> termine;
    try {
        const double ab = platform::db::tageszahl(QDateTime::currentDateTime()) - 1;
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Verleihaufträge.SaalNr, Verleihaufträge.Titel, Auftragsdetaills.Datum, "
                           "Auftragsdetaills.bisDatum, Auftragsdetaills.Kosten, Auftragsdetaills.Tage "
                           "FROM Auftragsdetaills INNER JOIN Verleihaufträge "
                           "ON Auftragsdetaills.AuftragID = Verleihaufträge.AuftragNr "
                           "WHERE (Auftragsdetaills.gelöscht = False OR Auftragsdetaills.gelöscht Is Null) "
                           "AND Auftragsdetaills.HerkunftID = 5 AND Auftragsdetaills.ArtikelID = ? "
                           "AND Auftragsdetaills.Datum >= ? "
                           "AND (Verleihaufträge.abgesagt = False OR Verleihaufträge.abgesagt Is Null) "
                           "ORDER BY Auftragsdetaills.Datum"),
            {adrNr(), ab});
        for (; !rs.eof(); rs.nächsterDatensatz())
            termine.push_back({rs.feld(0), rs.feld(1), rs.feld(2), rs.feld(3), rs.feld(4), rs.feld(5), QString()});
        rs.schließen();
        // The venues are read before anything is printed: a failure stops the list before it starts.
        for (Termin& t : termine) {
            try {
                t.saal = data::GetSaalname(static_cast<std::int32_t>(t.saalNr.alsGanzzahl())).alsText();
            } catch (const DbFehler& f) {
                if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) throw;
                // an order without a known venue
            }
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (termine.empty()) {
        dialogs::meldung(QStringLiteral("Keine Termine für \n") + Suchname->text(), dialogs::Knöpfe::ok,
                         dialogs::Symbol::keins, QStringLiteral("Der Fehlerwächter"));
        return;
    }

    Sanduhr sanduhr;
    druckerEinrichten(QStringLiteral("Terminliste"));
    auto& p = pr::drucker();
    druckW_ = p.skalenbreite();
    druckH_ = p.skalenhöhe();
    druckM_ = druckW_ / 10;
    druckS_ = std::floor(druckW_ / 50);
    const QString titel = QStringLiteral("Terminliste für ") + Suchname->text();

    auto seitenanfang = [&] {
        print::ListentitelDrucken(titel, druckM_);
        // The shared banner leaves the position two title lines below the
        // title; the appointment list has always started one line higher.
        p.setzeY(p.y() - p.texthöhe(titel));
        druckY_ = 1.5 * druckM_;
        schrift(p, QStringLiteral("Arial"), 10, true);
        p.drucke();
        p.setzeX(druckM_);
        p.drucke(QStringLiteral("Seite:  ") + QString::number(p.seite()));
        p.drucke();
        Terminzeile(QStringLiteral("vom"), QStringLiteral("bis zum"), QStringLiteral("Ort"), QString(),
                    QStringLiteral("Lohn/Tag"), QStringLiteral("bez. Tage"), QStringLiteral("Lohn ges."));
        Terminzeile(QString(), QString(), QStringLiteral("Veranstaltung/Titel"), QString(), QString(), QString(),
                    QString());
        p.drucke();
        p.setzeFett(false);
    };

    auto datum = [](const Wert& w, const char* format) {
        return w.istNull() ? QString() : w.alsDatumZeit().toString(QString::fromUtf8(format));
    };
    seitenanfang();
    for (const Termin& t : termine) {
        druckY_ += 3 * druckS_;
        if (druckY_ + 2 * druckS_ > druckH_ - druckM_) {
            p.neueSeite();
            seitenanfang();
        }
        const double kosten = t.kosten.alsDouble();
        const double tage = t.tage.alsDouble();
        Terminzeile(datum(t.von, "dd.MM.yyyy"), datum(t.bis, "dd.MM.yyyy"), t.saal, QString(), zahl(kosten, 2),
                    zahl(tage, 1), zahl(kosten * tage, 2));
        Terminzeile(datum(t.von, "hh:mm"), datum(t.bis, "hh:mm"), t.titel.alsText(), QString(), QString(), QString(),
                    QString());
        p.drucke();
    }
    p.dokumentBeenden();
}

void Adressenerfassung::Terminzeile(const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                                    const QString& t5, const QString& t6, const QString& t7)
{
    auto& p = pr::drucker();
    const double d = druckW_ - 2 * druckM_;
    const double schritte[6] = {11, 11, 18, 20, 11, 11};
    const QString* texte[7] = {&t1, &t2, &t3, &t4, &t5, &t6, &t7};
    double x = druckM_;
    for (int i = 0; i < 7; ++i) {
        p.setzeX(x);
        if (i < 6) {
            p.druckeOhneZeilenende(*texte[i]);
            x += std::floor(d * schritte[i] / 84);
        } else {
            p.drucke(*texte[i]);
        }
    }
}

// --- the window as an image, and the postal address ----------------------------

void Adressenerfassung::Drucken_Click()
{
    druckerEinrichten(QStringLiteral("Adressdatensatz"));
    auto& p = pr::drucker();
    const QImage bild = grab().toImage();
    if (bild.isNull() || bild.width() == 0) {
        dialogs::meldung(QStringLiteral("Fehler beim Drucken!"));
    } else {
        // As wide as the page, or as high when the image is the taller one.
        double breite = p.skalenbreite();
        double höhe = breite * bild.height() / bild.width();
        if (höhe > p.skalenhöhe()) {
            höhe = p.skalenhöhe();
            breite = höhe * bild.width() / bild.height();
        }
        p.bild(bild, 0, 0, breite, höhe);
    }
    if (!p.dokumentBeenden()) dialogs::meldung(QStringLiteral("Fehler beim Drucken!"));
}

void Adressenerfassung::DateiDruckeAdressieren_Click()
{
    druckerEinrichten(QStringLiteral("Anschrift"));
    try {
        print::AdresseDrucken(adrNr());
    } catch (const DbFehler& f) {
        // An address without its row prints an empty page; any other failure is shown.
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) dialogs::fehlerMelden(f);
    }
    pr::drucker().dokumentBeenden();
}

} // namespace addresses
