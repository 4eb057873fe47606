#include "shell/schaltzentrale.h"

#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "shell/datumseingabe.h"
#include "core/aktueller_auftrag.h"
#include "core/kennwort.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/stempeluhr.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;

namespace {

const QString kAuftragsfenster = QStringLiteral("Auftragserfassung");

// What an entry opens and which right it needs (empty: none).
struct Menüeintrag {
    const char* fenster;
    const char* recht;
    const char* tooltip;
    char taste;
    const char* beschriftung;  // caption in the picture (area 8 has none)
};

const std::array<Menüeintrag, 18> einträge{{
    {"Auftragserfassung", "Verleihaufträge", "Öffnet die Verleihauftragserfassung", 'u', "Aufträge"},
    {"Bestandserfassung", "BestandserfassungVerleih", "Öffnet die Materialerfassung", 'm', "Material"},
    {"Materialwartung", "Materialwartung", "Öffnet die Materialwartung", 'w', "Wartung"},
    {"Containerbearbeiten", "Containerbearbeiten", "Öffnet die Containerbearbeitung", 'c', "Container"},
    {"Woistwas", "Woistwas", "Zeigt an wo sich das Material befindet", 'o', "Wo ist was"},
    {"zugemieteterBestand", "BestandanzugemietetenGeräten", "Ein- und Ausgang von zugemietetem Material", 'z',
     "Zugemieter Bestand"},
    {"Materialdaten", "AngeboteEinkauf", "Öffnet die Artikelverwaltung für Handelsware", 'r', "Artikel"},
    {"WareneingangEinkauf", "WareneinkaufVerkauf", "Öffnet den Wareneingang", 'e', "Eingang"},
    {"", "", "Warenentnahmen buchen", 'b', ""},
    {"Entnahme", "", "Warenentnahmen buchen", 't', "Entnahme"},
    {"Stundenerfassung", "", "", 'f', "Stunden"},
    {"Adressenerfassung", "Adressen", "Öffnet die Adressenerfassung", 'a', "Adressen"},
    {"Säleerfassung", "Venues", "Öffnet die Erfassung von Veranstaltungsorten", 'v', "Venues"},
    {"Fahrzeuge", "Fahrzeuge", "Öffnet die Erfassung von Fahrzeugdaten", 'h', "Fahrzeuge"},
    {"Kalender", "Kalender", "Öffnet den Kalender", 0, "Termine"},
    {"Einstellungen", "", "allgemeine Programmeinstellungen", 'p', "Optionen"},
    {"Ausweisen", "", "Loggen Sie sich als Benutzer ein", 'l', "Log In"},
    {"", "", "Beendet das Programm", 'n', "Beenden"},
}};

// The top edge of click area i is the strip's height divided by its divisor.
const std::array<double, 18> teiler{15,     9.1,    6.55,  5.13,   4.22,    3.56,   2.48,   2.24,  1.8802,
                                    2.045,  1.8756, 1.5957, 1.496, 1.4051, 1.32615, 1.1763, 1.121, 1.0702};

constexpr double kFlächenhöhe = 480;

struct Gruppe {
    const char* titel;
    QList<int> bereiche;
};

const QList<Gruppe>& gruppen()
{
    static const QList<Gruppe> g{
        {"Vermietung", {0, 1, 2, 3, 4, 5}},
        {"Lager", {6, 7, 9, 10}},
        {"Dateien", {11, 12, 13, 14}},
        {"Programm", {15, 16, 17}},
    };
    return g;
}

std::function<void()>& programmende()
{
    static std::function<void()> ende;
    return ende;
}

// The menu picture, drawn to the control's size.
class Menübild : public QWidget {
public:
    explicit Menübild(QWidget* eltern) : QWidget(eltern) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0x14, 0x1a, 0x24));
        const double bt = ctl::pixelZuTwipsX(width());
        const double ht = ctl::pixelZuTwipsY(height());
        if (bt <= 0 || ht <= 0) return;
        const double sx = width() / bt;
        const double sy = height() / ht;
        auto inPixel = [&](const QRectF& r) {
            return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        };
        for (const Bildelement& e : menübildElemente(bt, ht)) {
            const QRectF r = inPixel(e.lage);
            QFont schrift(QStringLiteral("Arial"));
            schrift.setBold(true);
            switch (e.art) {
            case Bildelement::Art::Überschrift:
                schrift.setPixelSize(std::max(8, int(std::min(r.height() * 0.7, r.width() * 0.2))));
                p.setFont(schrift);
                p.setPen(QColor(0xe8, 0xee, 0xf7));
                p.drawText(r, Qt::AlignCenter, e.text);
                break;
            case Bildelement::Art::Gruppe: {
                p.setPen(QPen(QColor(0x7d, 0x8f, 0xa8), 1.5));
                p.setBrush(QColor(0x1c, 0x25, 0x33));
                p.drawRoundedRect(r, 6, 6);
                const double kopf = 360 * sy;
                schrift.setPixelSize(std::max(7, int(kopf * 0.6)));
                p.setFont(schrift);
                p.setPen(QColor(0xc9, 0xd6, 0xe8));
                p.drawText(QRectF(r.x() + 8, r.y(), r.width() - 16, kopf), Qt::AlignLeft | Qt::AlignVCenter,
                           e.text);
                break;
            }
            case Bildelement::Art::Eintrag: {
                QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
                verlauf.setColorAt(0, QColor(0x4a, 0x6a, 0x94));
                verlauf.setColorAt(1, QColor(0x2b, 0x41, 0x62));
                p.setPen(QPen(QColor(0x8f, 0xb0, 0xd9), 1));
                p.setBrush(verlauf);
                p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                schrift.setPixelSize(std::max(7, int(r.height() * 0.45)));
                p.setFont(schrift);
                p.setPen(Qt::white);
                p.drawText(r, Qt::AlignCenter, e.text);
                break;
            }
            }
        }
    }
};

// A transparent click area over the picture.
class Klickfläche : public QLabel {
public:
    Klickfläche(QWidget* eltern, std::function<void()> klick) : QLabel(eltern), klick_(std::move(klick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) klick_();
        QLabel::mouseReleaseEvent(e);
    }

private:
    std::function<void()> klick_;
};

// The badge box: hands every typed character to the menu before it is added.
class Ausweisfeld : public QLineEdit {
public:
    Ausweisfeld(QWidget* eltern, std::function<void(int&)> taste) : QLineEdit(eltern), taste_(std::move(taste)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!e->text().isEmpty()) {
            int taste = e->text().at(0).unicode();
            taste_(taste);
            if (taste == 0) return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    std::function<void(int&)> taste_;
};

// The number at the start of the text, blanks before it skipped; 0 when none.
long zahlAmAnfang(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    long zahl = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        if (zahl > 99999999) return 0;  // longer than any address id
        zahl = zahl * 10 + text.at(i).digitValue();
    }
    return zahl;
}

bool vorschauSichtbar()
{
    return ctl::istGeladen(QStringLiteral("Druckvorsch")) && ctl::fenster(QStringLiteral("Druckvorsch"))->isVisible();
}

using platform::controls::zeigen;

// Hides a menu entry of a loaded window that leads back to where that window
// was opened from.
void rückwegVerbergen(const QString& fenstername, const QString& eintrag)
{
    if (!ctl::istGeladen(fenstername)) return;
    if (auto* a = ctl::fenster(fenstername)->findChild<QAction*>(eintrag)) a->setVisible(false);
}

} // namespace

double klickflächeOben(int bereich, double höhe)
{
    return höhe / teiler.at(bereich);
}

QList<Bildelement> menübildElemente(double breite, double höhe)
{
    QList<Bildelement> elemente;
    const double links = 0.14 * breite;
    const double weite = 0.71 * breite;
    const double kopf = 360;   // the group caption above the first entry
    const double fuß = 120;

    const double ersteGruppeOben = klickflächeOben(gruppen().front().bereiche.front(), höhe) - kopf;
    elemente.append({Bildelement::Art::Überschrift, QStringLiteral("Vorbix"), QRectF(0, 0, breite, ersteGruppeOben)});
    for (const Gruppe& g : gruppen()) {
        const double oben = klickflächeOben(g.bereiche.front(), höhe) - kopf;
        const double unten = klickflächeOben(g.bereiche.back(), höhe) + kFlächenhöhe + fuß;
        elemente.append({Bildelement::Art::Gruppe, QString::fromUtf8(g.titel),
                         QRectF(0.07 * breite, oben, 0.86 * breite, unten - oben)});
        for (int b : g.bereiche)
            elemente.append({Bildelement::Art::Eintrag, QString::fromUtf8(einträge.at(b).beschriftung),
                             QRectF(links, klickflächeOben(b, höhe), weite, kFlächenhöhe), b});
    }
    return elemente;
}

Schaltzentrale::Schaltzentrale() : Fenster(QStringLiteral("Schaltzentrale")), LetztesFenster(kAuftragsfenster)
{
    setWindowFlag(Qt::FramelessWindowHint);
    alsMenüleiste();
    setWindowTitle(QStringLiteral("Vorbix"));
    setzeTastenvorschau(true);

    Picture1 = ctl::benannt<Menübild>(QStringLiteral("Picture1"), this);

    for (int i = 0; i < 18; ++i) {
        auto* fläche =
            ctl::benannt<Klickfläche>(QStringLiteral("Label1_%1").arg(i), this, [this, i] { Label1_Click(i); });
        fläche->setToolTip(QString::fromUtf8(einträge.at(i).tooltip));
        fläche->setCursor(Qt::PointingHandCursor);
    }

    Text1 = ctl::benannt<Ausweisfeld>(QStringLiteral("Text1"), this, [this](int& taste) { Text1_KeyPress(taste); });
}

void Schaltzentrale::Form_Load()
{
    const auto b = ctl::bildschirm();
    const double breite = 0.2 * b.breiteTwips();
    const double höhe = 0.98 * b.höheTwips();
    lage_ = QRectF(b.breiteTwips() - breite, 0, breite, höhe);
    ctl::setzeFenstergeometrie(this, lage_.x(), lage_.y(), breite, höhe);

    ctl::platzieren(Picture1, 0, 0, breite, höhe);
    ctl::platzieren(Text1, -3000, 0, 1215, 285);
    // Raised in number order: where two areas overlap, the higher one is on top.
    for (int i = 0; i < 18; ++i) {
        auto* fläche = findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        ctl::platzieren(fläche, 0.14 * breite, klickflächeOben(i, höhe), 0.71 * breite, kFlächenhöhe);
        fläche->raise();
        fläche->show();
    }
}

void Schaltzentrale::Form_Activate()
{
    ausweisboxVorbereiten();
}

void Schaltzentrale::ausweisboxVorbereiten()
{
    Text1->clear();
    // While the print preview is visible a scanned badge must not reach the
    // box; the picture holds the focus then, so the key letters still work.
    if (vorschauSichtbar())
        Picture1->setFocus();
    else
        Text1->setFocus();
}

void Schaltzentrale::Form_KeyPress(int& taste)
{
    // Only the lower-case key letters choose; the key goes on to the focus either way.
    for (int i = 0; i < 18; ++i) {
        if (einträge.at(i).taste != 0 && taste == einträge.at(i).taste) {
            Label1_Click(i);
            return;
        }
    }
}

void Schaltzentrale::wegstellen(const QString& name)
{
    if (name.isEmpty() || !ctl::istGeladen(name)) return;
    ctl::Fenster* f = ctl::fenster(name);
    if (name == kAuftragsfenster)
        f->hide();  // the order window stays loaded
    else
        f->entladen();
}

bool Schaltzentrale::optionenFreigeben()
{
    auto passwortfensterZeigen = [] {
        if (auto* f = ctl::fenster(QStringLiteral("Passwort"))) {
            for (QLineEdit* feld : f->findChildren<QLineEdit*>()) feld->clear();
            zeigen(f);
        }
    };
    try {
        if (!core::administratorPasswortGesetzt()) {
            passwortfensterZeigen();
            return false;
        }
        const auto antwort = dialogs::eingabe(QStringLiteral("Bitte das Administratorpasswort eingeben"), QString(),
                                              QString(), true);
        const core::Adminprüfung ergebnis =
            antwort && !antwort->isEmpty() ? core::administratorPasswortPrüfen(*antwort) : core::Adminprüfung::abgelehnt;
        if (ergebnis == core::Adminprüfung::akzeptiert) return true;
        if (ergebnis == core::Adminprüfung::keinPasswort) {
            passwortfensterZeigen();
            return false;
        }
    } catch (const DbFehler&) {
        // Skipped without a message, as a failing step of a choice is: the settings stay closed.
        return false;
    }
    dialogs::meldung(QStringLiteral("Passwort nicht akzeptiert"));
    return false;
}

void Schaltzentrale::Label1_Click(int index)
{
    if (index < 0 || index >= 18) return;
    const Menüeintrag& e = einträge.at(index);

    if (index == 17) {
        // The question comes first: Cancel leaves every window as it is.
        if (dialogs::meldung(QStringLiteral("Programm wirklich beenden"), dialogs::Knöpfe::okAbbrechen,
                             dialogs::Symbol::frage, QStringLiteral("Achtung")) == dialogs::Knopf::ok) {
            // A window that refused to save is in front now, with its input.
            (void)programmBeenden();
            return;
        }
        zeigen(this);
        ausweisboxVorbereiten();
        return;
    }

    wegstellen(LetztesFenster);

    const QString recht = QString::fromUtf8(e.recht);
    if (!recht.isEmpty()) {
        LetztesFenster = QString::fromUtf8(e.fenster);
        bool erlaubt = false;
        try {
            erlaubt = core::istBerechtigt(recht, 1, index != 1) != 0;
        } catch (const DbFehler&) {
            erlaubt = false;  // skipped without a message, as a failing step of a choice is: nothing opens
        }
        if (!erlaubt) return;
    } else if (index == 15) {
        if (!optionenFreigeben()) return;
        LetztesFenster = QString::fromUtf8(e.fenster);
    } else if (index != 8) {
        LetztesFenster = QString::fromUtf8(e.fenster);
    }
    // Entry 8 keeps LetztesFenster: the window just put away comes back.

    try {
        if (auto* f = ctl::fenster(LetztesFenster)) zeigen(f);
    } catch (const DbFehler&) {
        // Skipped without a message, as a failing step of a choice is: the window stays away.
    }
    rückwegVerbergen(QStringLiteral("Adressenerfassung"), QStringLiteral("Schließen"));
    rückwegVerbergen(QStringLiteral("Fahrzeuge"), QStringLiteral("zurKalkulation"));
}

void Schaltzentrale::Text1_KeyPress(int& taste)
{
    if (taste == 13) ausweisLesen();
}

void Schaltzentrale::ausweisLesen()
{
    // A badge is one letter and the staff member's AdressenID.
    const long id = zahlAmAnfang(Text1->text().mid(1));
    try {
        if (auto* uhr = dynamic_cast<core::Stempeluhr*>(ctl::fenster(QStringLiteral("Stundenerfassung"))))
            uhr->AusweisStempeln(id);
    } catch (const DbFehler&) {
        // the working-hours window reports its own failures; nothing more here
    }
}

bool Schaltzentrale::programmBeenden()
{
    // Nothing typed is lost without a word: each window with an unsaved
    // change asks first, the order window as the address window does. A
    // refused or failed save keeps the program running on that window.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")) && core::auftragGeändert()) {
        if (dialogs::meldung(QStringLiteral("Daten geändert!\nÄnderungen speichern?"), dialogs::Knöpfe::jaNein,
                             dialogs::Symbol::frage, dialogs::kWächter)
                == dialogs::Knopf::ja
            && !core::auftragSpeichern()) {
            zeigen(ctl::fenster(QStringLiteral("Auftragserfassung")));
            return false;
        }
    }
    if (!ctl::vorDemProgrammendeFragen()) return false;
    // No record stays held for the other workstations after this one ends.
    core::AlleEigenenSperrenFreigeben();
    if (programmende())
        programmende()();
    else
        QCoreApplication::exit(0);
    return true;
}

void Schaltzentrale::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    // The menu strip has no close box of its own, but the desktop can close
    // it (Alt+F4, the task bar): that ends the program as "Beenden" does,
    // after the same question.
    if (art != ctl::Entladeart::Benutzer) return;
    if (dialogs::meldung(QStringLiteral("Programm wirklich beenden"), dialogs::Knöpfe::okAbbrechen, dialogs::Symbol::frage,
                         QStringLiteral("Achtung")) != dialogs::Knopf::ok) {
        abbrechen = true;
        return;
    }
    if (!programmBeenden()) abbrechen = true;
}

void setzeProgrammende(std::function<void()> ende)
{
    programmende() = std::move(ende);
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Schaltzentrale"), [] { return new Schaltzentrale; });
    ctl::registrieren(QStringLiteral("Datumseingabe"), [] { return new Datumseingabe; });
}

} // namespace shell
