// The entries of the order window that lead to the working windows of the
// order: each opens its window by name once that is registered, after the
// right, the release and the save; a refused save or right keeps the user
// in the order window.
#include "umgebung.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace auftragstest {

namespace ctl = platform::controls;

namespace {

// A working window of another area, with the controls the calendar hand-over sets.
class Zielfenster : public ctl::Fenster {
public:
    // The month list holds "1" to "12" in order, so an index is the month minus one. The widgets
    // carry object names so that code knowing only the window's base class can find them by name,
    // and they belong to this window as their parent.
    explicit Zielfenster(const QString& name) : Fenster(name)
    {
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        for (int m = 1; m <= 12; ++m) Combo1->addItem(QString::number(m));
        // Each pair holds the address of a member pointer and the object name, so the loop body
        // fills the member itself and not a copy.
        for (auto [l, n] : {std::pair{&Label1, "Label1"}, {&Label2, "Label2"}, {&Label3, "Label3"}}) {
            *l = new QLabel(this);
            (*l)->setObjectName(QString::fromLatin1(n));
        }
    }
    QComboBox* Combo1;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
};

} // namespace

// The action is a pointer to member because the table is built before a window exists; a test
// binds it to its own window with f->*.
struct Eintrag {
    const char* fenster;
    QAction* orders::Auftragserfassung::*aktion;
    Qt::Key taste;  // Qt::Key_unknown: chosen from the menu
    Qt::KeyboardModifiers zusatz;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Eintrag; without it a failure would print the raw bytes of the struct.
void PrintTo(const Eintrag& e, std::ostream* os) { *os << e.fenster; }

using A = orders::Auftragserfassung;
// F3 stands here twice and only the modifier tells the two entries apart.
const Eintrag kEinträge[] = {
    {"Kalkulation", &A::Kal, Qt::Key_F9, Qt::NoModifier},
    {"Warenausgang", &A::AuftragKomm, Qt::Key_F3, Qt::NoModifier},
    {"Wareneingang", &A::AuftragLaden, Qt::Key_F2, Qt::NoModifier},
    {"Bereitstellen", &A::AuftragBereitstellen, Qt::Key_F3, Qt::ControlModifier},
    {"LadelisteBearbeiten", &A::AnsichtLadeliste, Qt::Key_F8, Qt::NoModifier},
    {"Kalender", &A::Kalend, Qt::Key_unknown, Qt::NoModifier},
};

class Navigation : public MitAuftragsfenster {
protected:
    long n = 0;
    // Set when a registered factory runs, and null until then. Non-null says that the window was
    // created, not that it was shown.
    Zielfenster* ziel = nullptr;
    QStringList registriert;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // The early date puts this order first, so the window opens on it; the tests rely on that
        // when they type right after opening.
        n = auftrag({{QStringLiteral("Datum"), tag(1980, 7, 14, 9)}, {QStringLiteral("bisDatum"), tag(1980, 7, 16, 18)},
                     {QStringLiteral("Titel"), QStringLiteral("Messe")}});
    }
    void TearDown() override
    {
        // The factories capture this fixture, so an empty one replaces each of them before the
        // fixture is destroyed.
        for (const QString& name : registriert) ctl::registrieren(name, {});
        MitAuftragsfenster::TearDown();
    }
    void registrieren(const QString& name)
    {
        registriert << name;
        // The assignment's value is the new window, so one expression both remembers it in ziel
        // and hands it to the caller.
        ctl::registrieren(name, [this, name] { return ziel = new Zielfenster(name); });
    }
    // Keys go to the title field, where the user was typing, so the shortcut has to work from
    // inside an edit.
    void wählen(const Eintrag& e)
    {
        if (e.taste == Qt::Key_unknown)
            (f->*e.aktion)->trigger();
        else
            QTest::keyClick(f->VTitel, e.taste, e.zusatz);
        warten();
    }
};

class Eintragsfall : public Navigation, public ::testing::WithParamInterface<Eintrag> {};

// Runs two rounds on the same order: the first save succeeds and leaves "Messe!" stored, the
// second is refused and must leave exactly that in the row.
TEST_P(Eintragsfall, SpeichertGibtFreiUndÖffnetDasFenster)
{
    const Eintrag e = GetParam();
    registrieren(QString::fromUtf8(e.fenster));
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    tippen(f->VTitel, QStringLiteral("!"));
    // The first key has taken the lock; without this check the later "0" would not prove a
    // release.
    ASSERT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("PLATZ1"));
    wählen(e);
    ASSERT_NE(ziel, nullptr);
    EXPECT_TRUE(ziel->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Messe!"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("0"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    if (QString::fromUtf8(e.fenster) == QStringLiteral("Kalender")) {
        // July is the seventh item, hence index 6.
        EXPECT_EQ(ziel->Combo1->currentIndex(), 6);
        EXPECT_EQ(ziel->Label3->text(), QStringLiteral("14"));
        EXPECT_EQ(ziel->Label1->text(), QStringLiteral("1980"));
        EXPECT_EQ(ziel->Label2->text(), QStringLiteral("14.07.1980"));
    }

    // A save that refuses keeps the user, and what was typed, in the order window.
    ziel->hide();
    öffnen();
    // A null date makes the save fail its check; the answer to the message is set up before the
    // entry is chosen, because the dialog appears during that call.
    f->vonDatum->setzeDatum(QDate());
    tippen(f->VTitel, QStringLiteral("?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datumseingabe ungültig!"));
    wählen(e);
    // The first round showed no dialog, so the one counted here is the refusal.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(ziel->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Messe!?"));
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Messe!"));
}

// No name generator is given, so the cases are numbered by their position in the table, and
// reordering it renames them.
INSTANTIATE_TEST_SUITE_P(Einträge, Eintragsfall, ::testing::ValuesIn(kEinträge));

// The entries run one after another over the same pending edit, so a single one that saved or
// closed the window would show in the checks at the end.
TEST_F(Navigation, OhneRegistriertesFensterGeschiehtNichts)
{
    ctl::registrieren(QStringLiteral("Kalkulation"), {});
    ctl::registrieren(QStringLiteral("Verlustbeträge"), {});
    öffnen();
    tippen(f->VTitel, QStringLiteral("!"));
    for (const Eintrag& e : kEinträge) {
        wählen(e);
        EXPECT_TRUE(f->isVisible()) << e.fenster;
        EXPECT_FALSE(ctl::istGeladen(QString::fromUtf8(e.fenster))) << e.fenster;
    }
    f->AnsichtVerlustbeträge->trigger();
    warten();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Messe"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Navigation, OhneRechtBleibtAllesWieEsWar)
{
    registrieren(QStringLiteral("Warenausgang"));
    rechte(3);
    öffnen();
    tippen(f->VTitel, QStringLiteral("!"));
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    QTest::keyClick(f->VTitel, Qt::Key_F3);
    warten();
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    // The window was created although the right is missing; what counts is that it stays hidden.
    ASSERT_NE(ziel, nullptr);
    EXPECT_FALSE(ziel->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Messe"));
    // The lock stays because the edit is still open.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("PLATZ1"));
}

// Unlike the entries in the table, this one leaves the order window visible with its edit pending:
// the title is still unsaved and the lock still held.
TEST_F(Navigation, VerlustbeträgeDanebenOhneSpeichern)
{
    registrieren(QStringLiteral("Verlustbeträge"));
    öffnen();
    tippen(f->VTitel, QStringLiteral("!"));
    f->AnsichtVerlustbeträge->trigger();
    warten();
    ASSERT_NE(ziel, nullptr);
    EXPECT_TRUE(ziel->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 5300, 15);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), n), QStringLiteral("Messe"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), n), QStringLiteral("PLATZ1"));
}

} // namespace auftragstest
