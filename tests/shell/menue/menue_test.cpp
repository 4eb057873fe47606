// The main menu strip: layout, entries with and without rights, putting away
// the last window, key letters, the settings and quit entries, the badge box.
#include "hilfen.h"

#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "core/kennwort.h"
#include "core/stempeluhr.h"
#include "shell/schaltzentrale.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace ctl = platform::controls;
using platform::dialogs::Art;
using platform::dialogs::Knopf;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
using namespace menuetest;

namespace {

// Window name of each entry ("" for 8 and 17, which open none of their own).
const QStringList kFenster{
    "Auftragserfassung", "Bestandserfassung", "Materialwartung", "Containerbearbeiten", "Woistwas",
    "zugemieteterBestand", "Materialdaten", "WareneingangEinkauf", "", "Entnahme", "Stundenerfassung",
    "Adressenerfassung", "Säleerfassung", "Fahrzeuge", "Kalender", "Einstellungen", "Ausweisen", ""};

// Entries whose window opens after the rights check.
const QList<int> kMitRecht{0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14};
const QList<int> kOhneRecht{9, 10, 16};

// The working-hours window as far as the menu sees it: it takes the badge.
class Stempelprobe : public Probefenster, public core::Stempeluhr {
public:
    Stempelprobe() : Probefenster(QStringLiteral("Stundenerfassung")) {}
    void AusweisStempeln(long personalID) override
    {
        ids().append(personalID);
        show();
        activateWindow();
    }
    static QList<long>& ids()
    {
        static QList<long> i;
        return i;
    }
};

// A window with a menu entry of that name (the way back of the address and
// vehicle windows).
class MitRückweg : public Probefenster {
public:
    MitRückweg(const QString& name, const QString& eintrag) : Probefenster(name)
    {
        auto* a = new QAction(QStringLiteral("zurück"), this);
        a->setObjectName(eintrag);
    }
};

// The administrator password window: two entry fields.
class Passwortprobe : public Probefenster {
public:
    Passwortprobe() : Probefenster(QStringLiteral("Passwort"))
    {
        for (int i = 0; i < 2; ++i) (new QLineEdit(this))->setText(QStringLiteral("alt"));
    }
};

class MenueLeiste : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    shell::Schaltzentrale* menü = nullptr;
    int beendet = 0;

    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        auto& z = core::zustand();
        z.Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        z.Arbeitsplatzname = QStringLiteral("Kasse");
        tabellenAnlegen();

        zähler().clear();
        Stempelprobe::ids().clear();
        shell::registrieren();
        for (const QString& name : kFenster)
            if (!name.isEmpty()) registrierenAls(name);
        registrierenAls(QStringLiteral("Kalkulation"));
        registrierenAls(QStringLiteral("Druckvorsch"));
        ctl::registrieren(QStringLiteral("Stundenerfassung"), [] { return new Stempelprobe; });
        ctl::registrieren(QStringLiteral("Passwort"), [] { return new Passwortprobe; });
        ctl::registrieren(QStringLiteral("Adressenerfassung"),
                          [] { return new MitRückweg(QStringLiteral("Adressenerfassung"), QStringLiteral("Schließen")); });
        ctl::registrieren(QStringLiteral("Fahrzeuge"),
                          [] { return new MitRückweg(QStringLiteral("Fahrzeuge"), QStringLiteral("zurKalkulation")); });
        shell::setzeProgrammende([this] { ++beendet; });

        // As at start-up: the order window loaded and hidden, the strip shown.
        ctl::fenster(QStringLiteral("Auftragserfassung"));
        menü = static_cast<shell::Schaltzentrale*>(ctl::fenster(QStringLiteral("Schaltzentrale")));
        menü->show();
        aktivieren();
    }
    void TearDown() override
    {
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        shell::setzeProgrammende({});
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    void aktivieren()
    {
        menü->activateWindow();
        warten();
    }

    // A key as the keyboard sends it to the control that has the focus.
    static void senden(QChar zeichen, int code = 0)
    {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_TRUE(ziel);
        QKeyEvent taste(QEvent::KeyPress, code ? code : zeichen.toUpper().unicode(), Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &taste);
        warten();
    }

    // The key typed into the strip as a user types it: the strip activated
    // first, the badge box holding the focus.
    void tippen(QChar zeichen, int code = 0)
    {
        aktivieren();
        ASSERT_EQ(QApplication::focusWidget(), menü->Text1);
        senden(zeichen, code);
    }

    QLabel* fläche(int i) { return menü->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i)); }

    void klicken(QWidget* w, QPoint stelle)
    {
        QMouseEvent drücken(QEvent::MouseButtonPress, stelle, w->mapToGlobal(stelle), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &drücken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, stelle, w->mapToGlobal(stelle), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &loslassen);
        warten();
    }

    void anmelden(int benutzer, int wert)
    {
        auto& z = core::zustand();
        z.BerechtigungenPrüfen = true;
        z.AktuellerBenutzer = benutzer;
        z.Datenbank.ausführen(QStringLiteral(
            "INSERT INTO Berechtigungen (AdressenID, Adressen, Verleihaufträge, AngeboteEinkauf, "
            "BestandserfassungVerleih, Containerbearbeiten, Fahrzeuge, Kalender, Materialwartung, Venues, Woistwas, "
            "BestandanzugemietetenGeräten, WareneinkaufVerkauf) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {benutzer, wert, wert, wert, wert, wert, wert, wert, wert, wert, wert, wert, wert});
    }

    void adminpasswort(const QString& gespeichert)
    {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("INSERT INTO Einstellungen (Einstellung, [Text], Text2, Passwort) VALUES (0, 'Passwort', ' ', ?)"),
            {gespeichert});
    }
};

TEST_F(MenueLeiste, LageBei1024x768)
{
    EXPECT_TRUE(menü->windowFlags() & Qt::FramelessWindowHint);
    const QRectF lage = menü->geometrieInTwips();
    EXPECT_DOUBLE_EQ(lage.x(), 12288);
    EXPECT_DOUBLE_EQ(lage.y(), 0);
    EXPECT_DOUBLE_EQ(lage.width(), 3072);
    EXPECT_DOUBLE_EQ(lage.height(), 11289.6);
    EXPECT_EQ(menü->geometry(), QRect(819, 0, 205, 753));

    const auto bild = ctl::twipsGeometrie(menü->Picture1);
    ASSERT_TRUE(bild);
    EXPECT_EQ(*bild, QRectF(0, 0, 3072, 11289.6));
    EXPECT_EQ(ctl::twipsGeometrie(menü->Text1)->x(), -3000);

    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        const auto r = ctl::twipsGeometrie(fläche(i));
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->x(), 430.08);
        EXPECT_DOUBLE_EQ(r->width(), 2181.12);
        EXPECT_DOUBLE_EQ(r->height(), 480);
        EXPECT_TRUE(fläche(i)->isVisible());
    }
    EXPECT_DOUBLE_EQ(ctl::twipsGeometrie(fläche(0))->y(), 752.64);
    EXPECT_NEAR(ctl::twipsGeometrie(fläche(17))->y(), 10549.06, 0.01);
    EXPECT_NEAR(ctl::twipsGeometrie(fläche(8))->y(), 6004.46, 0.01);
    EXPECT_NEAR(ctl::twipsGeometrie(fläche(10))->y(), 6019.19, 0.01);
    EXPECT_NEAR(ctl::twipsGeometrie(fläche(9))->y(), 5520.59, 0.01);

    // Where areas 8 and 10 overlap, 10 lies on top; area 8 shows only in its
    // top pixel row.
    const int mitte = fläche(10)->geometry().center().x();
    EXPECT_EQ(menü->childAt(mitte, fläche(10)->y() + 5), fläche(10));
    EXPECT_EQ(menü->childAt(mitte, fläche(8)->y()), fläche(8));
    EXPECT_EQ(fläche(8)->y() + 1, fläche(10)->y());
}

TEST_F(MenueLeiste, TooltipsDerFlaechen)
{
    const QStringList erwartet{"Öffnet die Verleihauftragserfassung",
                               "Öffnet die Materialerfassung",
                               "Öffnet die Materialwartung",
                               "Öffnet die Containerbearbeitung",
                               "Zeigt an wo sich das Material befindet",
                               "Ein- und Ausgang von zugemietetem Material",
                               "Öffnet die Artikelverwaltung für Handelsware",
                               "Öffnet den Wareneingang",
                               "Warenentnahmen buchen",
                               "Warenentnahmen buchen",
                               "",
                               "Öffnet die Adressenerfassung",
                               "Öffnet die Erfassung von Veranstaltungsorten",
                               "Öffnet die Erfassung von Fahrzeugdaten",
                               "Öffnet den Kalender",
                               "allgemeine Programmeinstellungen",
                               "Loggen Sie sich als Benutzer ein",
                               "Beendet das Programm"};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(fläche(i)->toolTip(), erwartet[i]) << i;
        EXPECT_TRUE(fläche(i)->text().isEmpty());
    }
}

TEST_F(MenueLeiste, MenuebildZeigtGruppenUndEintraegeAufDenFlaechen)
{
    const QStringList erwartet{"Vorbix",   "Vermietung", "Aufträge", "Material",  "Wartung",   "Container",
                               "Wo ist was", "Zugemieter Bestand", "Lager", "Artikel", "Eingang", "Entnahme",
                               "Stunden",  "Dateien",    "Adressen", "Venues",    "Fahrzeuge", "Termine",
                               "Programm", "Optionen",   "Log In",   "Beenden"};
    const QRectF bild = *ctl::twipsGeometrie(menü->Picture1);
    const auto elemente = shell::menübildElemente(bild.width(), bild.height());
    QStringList texte;
    for (const auto& e : elemente) texte << e.text;
    EXPECT_EQ(texte, erwartet);

    QRectF gruppe;
    double vorigeUnterkante = elemente.front().lage.bottom();
    for (const auto& e : elemente) {
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_TRUE(bild.contains(e.lage));
        if (e.art == shell::Bildelement::Art::Gruppe) {
            // Groups follow one another without overlapping, below the heading.
            EXPECT_GE(e.lage.top(), vorigeUnterkante);
            vorigeUnterkante = e.lage.bottom();
            gruppe = e.lage;
        } else if (e.art == shell::Bildelement::Art::Eintrag) {
            EXPECT_EQ(e.lage, *ctl::twipsGeometrie(fläche(e.bereich)));
            EXPECT_TRUE(gruppe.contains(e.lage));
        }
    }

    // Drawn: a dark background and the entry buttons where the areas are.
    menü->Picture1->resize(menü->size());
    const QImage bildpunkte = menü->Picture1->grab().toImage();
    EXPECT_LT(QColor(bildpunkte.pixel(2, 2)).lightness(), 50);
    for (int i : {0, 5, 6, 10, 14, 17}) {
        const QRect r = fläche(i)->geometry();
        const QColor knopf(bildpunkte.pixel(r.left() + 4, r.center().y()));
        EXPECT_GT(knopf.blue(), knopf.red() + 30) << i;
        EXPECT_GT(knopf.lightness(), 50) << i;
    }
}

TEST_F(MenueLeiste, OhneRechtepruefungOeffnetJederEintragSeinFenster)
{
    for (int i : kMitRecht + kOhneRecht) {
        SCOPED_TRACE(i);
        const QString vorher = menü->LetztesFenster;
        menü->Label1_Click(i);
        warten();
        EXPECT_EQ(menü->LetztesFenster, kFenster[i]);
        EXPECT_TRUE(sichtbar(kFenster[i]));
        // The window opened before is put away: the order window hidden, any other closed.
        if (vorher == QStringLiteral("Auftragserfassung")) {
            if (i != 0) {
                EXPECT_TRUE(ctl::istGeladen(vorher));
                EXPECT_FALSE(sichtbar(vorher));
            }
        } else if (vorher != kFenster[i]) {
            EXPECT_FALSE(ctl::istGeladen(vorher));
        }
    }
}

TEST_F(MenueLeiste, NiemandAngemeldetMitRechtepruefung)
{
    core::zustand().BerechtigungenPrüfen = true;
    for (int i : kMitRecht) {
        if (i != 1) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
        menü->Label1_Click(i);
        warten();
        EXPECT_FALSE(sichtbar(kFenster[i])) << i;
        EXPECT_EQ(menü->LetztesFenster, kFenster[i]) << i;
    }
    EXPECT_EQ(dialoge->angezeigt().size(), std::size_t(kMitRecht.size() - 1));
    // "Entnahme", "Stunden" and "Log In" need no right.
    for (int i : kOhneRecht) {
        menü->Label1_Click(i);
        warten();
        EXPECT_TRUE(sichtbar(kFenster[i])) << i;
    }
}

TEST_F(MenueLeiste, AngemeldetMitUndOhneRecht)
{
    struct Fall {
        int wert;
        bool erlaubt;
    };
    for (const Fall& fall : {Fall{1, true}, Fall{3, true}, Fall{0, false}}) {
        SCOPED_TRACE(fall.wert);
        core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Berechtigungen"));
        anmelden(17, fall.wert);
        for (int i : kMitRecht) {
            if (!fall.erlaubt && i != 1)
                dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
            menü->Label1_Click(i);
            warten();
            EXPECT_EQ(sichtbar(kFenster[i]), fall.erlaubt) << i;
        }
        for (int i : kOhneRecht) {
            menü->Label1_Click(i);
            warten();
            EXPECT_TRUE(sichtbar(kFenster[i])) << i;
        }
    }
    // A staff member without a rights row is refused as well.
    core::zustand().AktuellerBenutzer = 18;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    menü->Label1_Click(2);
    EXPECT_FALSE(sichtbar(kFenster[2]));
}

TEST_F(MenueLeiste, WegstellenDesLetztenFensters)
{
    // The first choice puts away the order window, hidden already.
    menü->Label1_Click(2);
    warten();
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Auftragserfassung")));
    EXPECT_FALSE(sichtbar(QStringLiteral("Auftragserfassung")));
    EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));

    // A window opened by another window stays open.
    ctl::fenster(QStringLiteral("Kalkulation"))->show();
    menü->Label1_Click(3);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].entladen, 1);
    EXPECT_TRUE(sichtbar(QStringLiteral("Kalkulation")));
    EXPECT_TRUE(sichtbar(QStringLiteral("Containerbearbeiten")));

    // The same entry again closes its window and opens it anew.
    menü->Label1_Click(3);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Containerbearbeiten")));
    EXPECT_EQ(zähler()[QStringLiteral("Containerbearbeiten")].geladen, 2);
    EXPECT_EQ(zähler()[QStringLiteral("Containerbearbeiten")].entladen, 1);

    // The order window is hidden and shown again, never closed.
    menü->Label1_Click(0);
    menü->Label1_Click(0);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Auftragserfassung")));
    EXPECT_EQ(zähler()[QStringLiteral("Auftragserfassung")].entladen, 0);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Containerbearbeiten")));
}

TEST_F(MenueLeiste, VerweigertesRechtLaesstDasWeggestellteFensterWeg)
{
    menü->Label1_Click(3);
    core::zustand().BerechtigungenPrüfen = true;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
    menü->Label1_Click(2);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Containerbearbeiten")));
    EXPECT_FALSE(sichtbar(QStringLiteral("Materialwartung")));
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));
    // The next choice puts away a window that is not open: nothing happens to it.
    menü->Label1_Click(9);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Entnahme")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
}

TEST_F(MenueLeiste, EintragOhneFensterTutNichts)
{
    ctl::registrieren(QStringLiteral("Woistwas"), ctl::Fabrik());
    menü->Label1_Click(2);
    menü->Label1_Click(4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Woistwas")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
    menü->Label1_Click(3);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Containerbearbeiten")));
}

TEST_F(MenueLeiste, Eintrag8ZeigtDasLetzteFensterWiederAn)
{
    // Right after the start: the order window, put away, comes back.
    menü->Label1_Click(8);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Auftragserfassung")));
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Auftragserfassung"));

    menü->Label1_Click(2);
    tippen(QLatin1Char('b'));
    EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].geladen, 2);
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].entladen, 1);
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));

    // The very top edge of "Stunden" is area 8; a little lower it is area 10.
    const QPoint oben(fläche(8)->width() / 2, 0);
    klicken(fläche(8), oben);
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].geladen, 3);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Stundenerfassung")));
    QWidget* getroffen = menü->childAt(fläche(10)->geometry().center());
    ASSERT_EQ(getroffen, fläche(10));
    klicken(getroffen, QPoint(getroffen->width() / 2, getroffen->height() / 2));
    EXPECT_TRUE(sichtbar(QStringLiteral("Stundenerfassung")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
}

TEST_F(MenueLeiste, Tastenbuchstaben)
{
    const QList<QPair<QChar, int>> buchstaben{{'u', 0},  {'m', 1},  {'w', 2},  {'c', 3},  {'o', 4},  {'z', 5},
                                              {'r', 6},  {'e', 7},  {'t', 9},  {'f', 10}, {'a', 11}, {'v', 12},
                                              {'h', 13}, {'l', 16}};
    for (const auto& [zeichen, eintrag] : buchstaben) {
        SCOPED_TRACE(QString(zeichen).toStdString());
        tippen(zeichen);
        EXPECT_EQ(menü->LetztesFenster, kFenster[eintrag]);
        EXPECT_TRUE(sichtbar(kFenster[eintrag]));
        // The key goes on into the badge box as well.
        EXPECT_EQ(menü->Text1->text(), QString(zeichen));
    }

    // Upper-case letters, digits and other keys choose nothing.
    menü->Label1_Click(2);
    const int geladen = zähler()[QStringLiteral("Materialwartung")].geladen;
    for (QChar zeichen : {QChar('U'), QChar('M'), QChar('N'), QChar('P'), QChar('1'), QChar('x'), QChar('q'),
                          QChar(0xe4)}) {
        SCOPED_TRACE(QString(zeichen).toStdString());
        menü->Text1->clear();
        tippen(zeichen);
        EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));
        EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));
        EXPECT_EQ(menü->Text1->text(), QString(zeichen));
    }
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].geladen, geladen);

    // "p" asks for the administrator password, "n" whether to quit.
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Programm wirklich beenden"));
    tippen(QLatin1Char('n'));
    tippen(QLatin1Char('p'));
    EXPECT_TRUE(sichtbar(QStringLiteral("Passwort")));
    EXPECT_EQ(beendet, 0);
}

// A working window that previews keys, as the address and settings windows do.
// It counts the windows made per key press and refuses to make more than a
// few, so that a key handled again and again ends instead of hanging.
class Vorschaufenster : public Probefenster {
public:
    explicit Vorschaufenster(const QString& name) : Probefenster(name)
    {
        new QLineEdit(this);
        setzeTastenvorschau(true);
    }
    static int& erzeugt()
    {
        static int n = 0;
        return n;
    }
    static QStringList& gesehen()
    {
        static QStringList g;
        return g;
    }

protected:
    void Form_KeyPress(int& taste) override { gesehen() << name() + QChar(taste); }
};

void vorschaufensterRegistrieren(const QString& name)
{
    ctl::registrieren(name, [name]() -> ctl::Fenster* {
        if (++Vorschaufenster::erzeugt() > 5) return nullptr;
        return new Vorschaufenster(name);
    });
}

TEST_F(MenueLeiste, JederTastenbuchstabeOeffnetSeinFensterEinmal)
{
    for (const QString& name : kFenster + QStringList{QStringLiteral("Kalkulation"), QStringLiteral("Passwort")})
        if (!name.isEmpty()) vorschaufensterRegistrieren(name);
    // The order window (loaded, hidden) previews keys too, and another such
    // window is open beside the strip the whole time.
    ASSERT_TRUE(ctl::fenster(QStringLiteral("Auftragserfassung"))->entladen());
    ctl::fenster(QStringLiteral("Auftragserfassung"));
    ctl::fenster(QStringLiteral("Kalkulation"))->show();
    Vorschaufenster::gesehen().clear();

    const QList<QPair<char, int>> buchstaben{{'u', 0},  {'m', 1},  {'w', 2},  {'c', 3},  {'o', 4},  {'z', 5},
                                             {'r', 6},  {'e', 7},  {'b', 8},  {'t', 9},  {'f', 10}, {'a', 11},
                                             {'v', 12}, {'h', 13}, {'p', 15}, {'l', 16}, {'n', 17}};
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Programm wirklich beenden"));
    for (const auto& [zeichen, eintrag] : buchstaben) {
        SCOPED_TRACE(std::string(1, zeichen));
        aktivieren();
        ASSERT_EQ(QApplication::focusWidget(), menü->Text1);
        const QString vorher = menü->LetztesFenster;
        Vorschaufenster::erzeugt() = 0;
        QTest::keyClick(menü->windowHandle(), zeichen);
        warten();

        // The order window is only shown again; entry 8 opens the last window
        // anew, 15 the password window (no administrator password yet), 17
        // asks and opens nothing.
        const QString fenster = eintrag == 8 ? vorher : eintrag == 15 ? QStringLiteral("Passwort") : kFenster[eintrag];
        EXPECT_EQ(Vorschaufenster::erzeugt(), eintrag == 0 || eintrag == 17 ? 0 : 1);
        if (!fenster.isEmpty()) {
            EXPECT_TRUE(sichtbar(fenster));
        }
        // The key reached the badge box once, and no window's preview.
        EXPECT_EQ(menü->Text1->text(), QString(QChar(zeichen)));
        EXPECT_TRUE(Vorschaufenster::gesehen().isEmpty()) << Vorschaufenster::gesehen().join(' ').toStdString();
        if (eintrag == 17) {
            // Cancelled: the work window stays open and the strip is active.
            EXPECT_TRUE(sichtbar(vorher));
            EXPECT_EQ(QApplication::activeWindow(), menü);
        }
    }
    EXPECT_TRUE(sichtbar(QStringLiteral("Kalkulation")));
    EXPECT_EQ(beendet, 0);
}

TEST_F(MenueLeiste, RueckwegeDerAdressenUndFahrzeugfensterVerborgen)
{
    auto* fahrzeuge = ctl::fenster(QStringLiteral("Fahrzeuge"));
    fahrzeuge->show();
    auto* zurKalkulation = fahrzeuge->findChild<QAction*>(QStringLiteral("zurKalkulation"));
    ASSERT_TRUE(zurKalkulation->isVisible());
    menü->Label1_Click(11);
    warten();
    EXPECT_FALSE(ctl::fenster(QStringLiteral("Adressenerfassung"))->findChild<QAction*>(QStringLiteral("Schließen"))->isVisible());
    EXPECT_FALSE(zurKalkulation->isVisible());
}

TEST_F(MenueLeiste, OptionenOhneAdministratorpasswortOeffnetDasPasswortfenster)
{
    // No row, and a row whose password is empty (an older database): both
    // count as no password.
    for (bool leereZeile : {false, true}) {
        SCOPED_TRACE(leereZeile);
        if (leereZeile) adminpasswort(QStringLiteral(" "));
        menü->Label1_Click(2);
        menü->Label1_Click(15);
        warten();
        EXPECT_TRUE(sichtbar(QStringLiteral("Passwort")));
        for (QLineEdit* feld : ctl::fenster(QStringLiteral("Passwort"))->findChildren<QLineEdit*>())
            EXPECT_TRUE(feld->text().isEmpty());
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialwartung")));
        EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));
        ctl::fenster(QStringLiteral("Passwort"))->entladen();
    }
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(MenueLeiste, OptionenMitAdministratorpasswort)
{
    adminpasswort(core::kennwortHash(QStringLiteral("Geheim7")));
    const QString frage = QStringLiteral("Bitte das Administratorpasswort eingeben");
    const QString abgelehnt = QStringLiteral("Passwort nicht akzeptiert");

    // Wrong (case counts), empty and cancelled answers are refused.
    for (std::optional<QString> antwort :
         {std::optional<QString>(QStringLiteral("geheim7")), std::optional<QString>(QString()),
          std::optional<QString>()}) {
        dialoge->eingabeBeantworten(antwort, frage);
        dialoge->meldungBeantworten(Knopf::ok, abgelehnt);
        menü->Label1_Click(15);
        warten();
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Einstellungen")));
    }
    const auto& prompt = dialoge->angezeigt().front();
    EXPECT_EQ(prompt.art, Art::eingabe);
    EXPECT_TRUE(prompt.passwort);
    EXPECT_TRUE(prompt.vorschlag.isEmpty());
    EXPECT_EQ(prompt.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[1].knöpfe, Knöpfe::ok);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Passwort")));
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Auftragserfassung"));

    dialoge->eingabeBeantworten(QStringLiteral("Geheim7"), frage);
    menü->Label1_Click(15);
    warten();
    EXPECT_TRUE(sichtbar(QStringLiteral("Einstellungen")));
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Einstellungen"));
}

TEST_F(MenueLeiste, BeendenMitAbbrechenUndOk)
{
    menü->Label1_Click(2);
    dialoge->meldungBeantworten(Knopf::abbrechen, QStringLiteral("Programm wirklich beenden"));
    menü->Text1->setText(QStringLiteral("x1"));
    menü->Label1_Click(17);
    warten();
    const auto& frage = dialoge->angezeigt().back();
    EXPECT_EQ(frage.titel, QStringLiteral("Achtung"));
    EXPECT_EQ(frage.symbol, Symbol::frage);
    EXPECT_EQ(frage.knöpfe, Knöpfe::okAbbrechen);
    EXPECT_EQ(beendet, 0);
    // Cancel: the work window stays open, the strip is active with an empty badge box.
    EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));
    EXPECT_EQ(zähler()[QStringLiteral("Materialwartung")].entladen, 0);
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));
    EXPECT_EQ(QApplication::activeWindow(), menü);
    EXPECT_TRUE(menü->Text1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), menü->Text1);

    // OK ends the program at once, without closing or hiding any window first.
    menü->Label1_Click(0);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Programm wirklich beenden"));
    menü->Label1_Click(17);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(sichtbar(QStringLiteral("Auftragserfassung")));
}

TEST_F(MenueLeiste, AktivierungLeertDieAusweisbox)
{
    menü->Text1->setText(QStringLiteral("x17"));
    menü->Label1_Click(2);
    aktivieren();
    EXPECT_TRUE(menü->Text1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), menü->Text1);
    // Asking for the preview loads none.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Druckvorsch")));

    // While the preview is visible the badge box does not get the focus.
    ctl::fenster(QStringLiteral("Druckvorsch"))->show();
    warten();
    menü->Text1->setText(QStringLiteral("x17"));
    aktivieren();
    EXPECT_TRUE(menü->Text1->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), menü->Picture1);
    // A badge scanned now does not reach the box; key letters still choose.
    for (QChar c : QStringLiteral("x17\r")) senden(c, c == QLatin1Char('\r') ? Qt::Key_Return : 0);
    EXPECT_TRUE(menü->Text1->text().isEmpty());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Stundenerfassung")));
    aktivieren();
    senden(QLatin1Char('w'));
    EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));
}

TEST_F(MenueLeiste, AusweisGehtAnDieStundenerfassung)
{
    struct Fall {
        const char* text;
        long id;
    };
    menü->Label1_Click(2);
    for (const Fall& fall : {Fall{"x17", 17}, Fall{"x 17", 17}, Fall{"x17q", 17}, Fall{"x", 0}, Fall{"", 0},
                             Fall{"xq", 0}, Fall{"17", 7}}) {
        SCOPED_TRACE(fall.text);
        Stempelprobe::ids().clear();
        aktivieren();
        menü->Text1->setText(QString::fromUtf8(fall.text));
        senden(QLatin1Char('\r'), Qt::Key_Return);
        EXPECT_EQ(Stempelprobe::ids(), QList<long>{fall.id});
        EXPECT_TRUE(sichtbar(QStringLiteral("Stundenerfassung")));
        // Nothing is put away and the menu does not remember the window.
        EXPECT_TRUE(sichtbar(QStringLiteral("Materialwartung")));
        EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Materialwartung"));
    }
    // Typed character by character, as a scanner does.
    Stempelprobe::ids().clear();
    aktivieren();
    for (QChar c : QStringLiteral("x42\r")) senden(c, c == QLatin1Char('\r') ? Qt::Key_Return : 0);
    EXPECT_EQ(Stempelprobe::ids(), QList<long>{42});
}

} // namespace
