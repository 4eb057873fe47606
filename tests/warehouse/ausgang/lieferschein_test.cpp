// Delivery notes of the goods-out window: copies on the printer, the rows
// stamped only once the note is on paper, printed notes taken back and
// printed again, one note as PDF, and the designer opened on the three
// designs of goods out.
#include "warehouse/listenklick.h"
#include "umgebung.h"

#include "../../support/arbeitsplatz.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "print/entwurf/entwurf.h"
#include "support/druck.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <optional>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Druckerwahl;

// A printer whose documents never reach it.
class Versagender : public pp::AufzeichnungsZiel {
protected:
    bool dokumentEnde() override
    {
        AufzeichnungsZiel::dokumentEnde();
        return false;
    }
};

// A printer during whose document another workstation books.
class Unterbrochener : public pp::AufzeichnungsZiel {
public:
    std::function<void()> währenddessen;

protected:
    bool dokumentEnde() override
    {
        if (währenddessen) währenddessen();
        return AufzeichnungsZiel::dokumentEnde();
    }
};

// The designer as far as goods out uses it: its three labels.
class Entwerfer : public ctl::Fenster {
public:
    Entwerfer() : Fenster(QStringLiteral("DruckeEntwerfen"))
    {
        for (const char* name : {"Label2", "Label4", "Label7"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(name));
        }
    }
    QString label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name))->text(); }
};

const Druckerwahl kA4{QString(), 1, QString(), QStringLiteral("A4"), false};
const QString kExemplare = QStringLiteral("Anzahl Exemplare angeben!");

class Lieferscheine : public MitWarenausgang {
protected:
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;

    void SetUp() override
    {
        MitWarenausgang::SetUp();
        bedarf(artikel, 1, 1);  // all three items
        einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Berg")}, {QStringLiteral("zuAdrID"), 1}});
        ersatz.emplace(papier);
    }
    void TearDown() override
    {
        ersatz.reset();
        MitWarenausgang::TearDown();
    }
    // "&Drucken" under "&Lieferschein": the set-up form confirmed (or
    // cancelled), and this answer to the copies prompt.
    // With `gemeldet` the answer is no number of copies, which is told.
    void drucken(std::optional<QString> antwort, std::optional<Druckerwahl> wahl = kA4, bool gemeldet = false)
    {
        dialoge->druckerBeantworten(wahl);
        if (wahl) dialoge->eingabeBeantworten(antwort, kExemplare);
        if (gemeldet) dialoge->meldungBeantworten(Knopf::ok, print::kopienFehler());
        w->DruckeEditierenLieferschein->trigger();
        warten();
    }
    // The stamps of the order's rows, by item: "0" or the time to the second.
    QStringList stempel()
    {
        QStringList s;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [zurück] FROM Kommissionen WHERE AuftragID = ? ORDER BY InventarNr"), {Wert(n)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            s << (rs.feld(0).alsDouble() == 0 ? QStringLiteral("0") : rs.feld(0).alsDatumZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        return s;
    }
    QList<pp::Vorgang> dokument(int nr) const
    {
        QList<pp::Vorgang> d;
        for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.dokument == nr) d << v;
        return d;
    }
    // The article lines of a note: the texts of each line of the table, left to right.
    QStringList artikelzeilen(int nr) const
    {
        QMap<double, QStringList> zeilen;
        for (const pp::Vorgang& v : dokument(nr))
            if (v.y1 > 116 && v.y1 < 200) zeilen[v.y1] << v.text;
        QStringList z;
        for (const QStringList& texte : zeilen) z << texte.join(QLatin1Char('|'));
        return z;
    }
    int dokumente() const { return static_cast<int>(papier.vorgänge(pp::Vorgangsart::Dokumentende).size()); }
    void rückgängig()
    {
        w->DruckenRückgängig->trigger();
        warten();
    }
};

TEST_F(Lieferscheine, ZweiExemplareZuruecknahmeUndNachdruck)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    scannen(QStringLiteral("1002"));
    eintragKlicken(w->List8, QStringLiteral("Berg"));
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    drucken(QStringLiteral("2"));

    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[1].vorschlag, QString());
    // Two print jobs of one content, each of one copy.
    ASSERT_EQ(dokumente(), 2);
    for (const pp::Vorgang& ende : papier.vorgänge(pp::Vorgangsart::Dokumentende)) EXPECT_EQ(ende.kopien, 1);
    QStringList erste, zweite;
    for (const auto& v : dokument(1)) erste << QStringLiteral("%1 (%2; %3)").arg(v.text).arg(v.x1).arg(v.y1);
    for (const auto& v : dokument(2)) zweite << QStringLiteral("%1 (%2; %3)").arg(v.text).arg(v.x1).arg(v.y1);
    EXPECT_EQ(erste, zweite);
    const pp::Vorgang* abholer = papier.text(QStringLiteral("Abholer: Berg"));
    ASSERT_NE(abholer, nullptr);
    EXPECT_DOUBLE_EQ(abholer->x1, 80);
    EXPECT_DOUBLE_EQ(abholer->y1, 100);
    const pp::Vorgang* kopf = papier.text(QStringLiteral("Lieferschein"));
    ASSERT_NE(kopf, nullptr);
    EXPECT_DOUBLE_EQ(kopf->x1, 20);
    EXPECT_DOUBLE_EQ(kopf->y1, 99);
    // The table of the built-in layout, 5 mm a line from its top at 115 mm:
    // one line per item, then the total of the two pieces.
    const QStringList posten{QStringLiteral(" 1|Scheinwerfer"), QStringLiteral(" 1|Scheinwerfer"), QStringLiteral(" 2|Total")};
    EXPECT_EQ(artikelzeilen(1), posten);
    QList<double> höhen;
    for (const pp::Vorgang& v : dokument(1))
        if (v.text == QStringLiteral("Scheinwerfer") || v.text == QStringLiteral("Total")) höhen << v.y1;
    EXPECT_EQ(höhen, (QList<double>{120, 125, 130}));

    // Both rows carry one time of the print.
    const QStringList s = stempel();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], s[1]);
    const QDateTime zeit = QDateTime::fromString(s[0], QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    EXPECT_GE(zeit, vorher);
    EXPECT_LE(zeit, QDateTime::currentDateTime());

    // One note: taken back after the question, printed again with the same rows.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Für den aktuellen Auftrag wurde bereits ein Lieferschein gedruckt!\n"
                                                           "Soll der Lieferscheindruck rückgängig gemacht werden?"));
    rückgängig();
    EXPECT_EQ(stempel(), s);
    dialoge->meldungBeantworten(Knopf::ja);
    rückgängig();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::frage);
    EXPECT_FALSE(w->Frame11->isVisible());
    EXPECT_EQ(stempel(), (QStringList{"0", "0"}));
    drucken(QStringLiteral("1"));
    ASSERT_EQ(dokumente(), 3);
    EXPECT_EQ(artikelzeilen(3), posten);
    EXPECT_NE(stempel().value(0), QStringLiteral("0"));
    EXPECT_EQ(stempel().value(0), stempel().value(1));
}

// The receiver under "Angenommen von:" reaches the note and the rows alike.
// A person added there after the first bookings and then chosen: the note
// names her, and so does the list of issued material for the rows on it. A
// note printed with no receiver chosen (the choice goes when the window is
// left) names the receiver the rows on it were booked with.
TEST_F(Lieferscheine, DerAbholerStehtAufDemScheinUndInDenZeilen)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    // "Mitarbeiter hinzufügen": the address window stores the person; back
    // in goods out the list holds her, with no entry chosen.
    const long schäfer = static_cast<long>(einfügen(QStringLiteral("Mitarbeiter"), {{QStringLiteral("Suchname"), QStringLiteral("Schäfer")},
                                                                                  {QStringLiteral("zuAdrID"), 1}}));
    const long long berg = wert(QStringLiteral("SELECT ID FROM Mitarbeiter WHERE Suchname = 'Berg'")).alsGanzzahl();
    ctl::zeigen(ctl::fenster(QStringLiteral("Auftragserfassung")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    QStringList personen;
    for (const QString& e : einträge(w->List8)) personen << e.left(39).trimmed();
    EXPECT_EQ(personen, (QStringList{QStringLiteral("Berg"), QStringLiteral("Schäfer")}));
    EXPECT_EQ(w->List8->selectedItems().size(), 0);
    eintragKlicken(w->List8, QStringLiteral("Schäfer"));
    drucken(QStringLiteral("1"));
    ASSERT_EQ(dokumente(), 1);
    const pp::Vorgang* abholer = papier.text(QStringLiteral("Abholer: Schäfer"));
    ASSERT_NE(abholer, nullptr);
    EXPECT_DOUBLE_EQ(abholer->x1, 80);
    EXPECT_DOUBLE_EQ(abholer->y1, 100);
    const auto abholerDerZeilen = [this] {
        QStringList ids;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AbholerID FROM Kommissionen WHERE AuftragID = ? ORDER BY InventarNr"),
                                      {Wert(n)});
        for (; !rs.eof(); rs.nächsterDatensatz()) ids << QString::number(rs.feld(0).alsGanzzahl());
        return ids;
    };
    EXPECT_EQ(abholerDerZeilen(), QStringList{QString::number(schäfer)});

    // Booked with Berg chosen; the window left and come back to, the choice
    // is gone: the next note names Berg from the row it lists.
    eintragKlicken(w->List8, QStringLiteral("Berg"));
    scannen(QStringLiteral("1002"));
    ctl::zeigen(ctl::fenster(QStringLiteral("Auftragserfassung")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(w->List8->selectedItems().size(), 0);
    drucken(QStringLiteral("1"));
    ASSERT_EQ(dokumente(), 2);
    QStringList abholerzeilen;
    for (const pp::Vorgang& v : dokument(2))
        if (v.text.startsWith(QStringLiteral("Abholer:"))) abholerzeilen << v.text;
    EXPECT_EQ(abholerzeilen, QStringList{QStringLiteral("Abholer: Berg")});
    EXPECT_EQ(abholerDerZeilen(), (QStringList{QString::number(schäfer), QString::number(berg)}));

    // "Wo ist was" names each item's receiver in its "Abholer" column.
    auto* liste = ctl::fenster(QStringLiteral("Woistwas"));
    ASSERT_NE(liste, nullptr);
    ctl::zeigen(liste);
    QApplication::setActiveWindow(liste);
    warten();
    const auto* grid = liste->findChild<ctl::Gitter*>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    QStringList abholerspalte;
    for (int r = 0; r < grid->zeilen(); ++r)
        if (grid->text(r, 1) == QStringLiteral("Scheinwerfer")) abholerspalte << grid->text(r, 7);
    std::sort(abholerspalte.begin(), abholerspalte.end());
    EXPECT_EQ(abholerspalte, (QStringList{QStringLiteral("Berg"), QStringLiteral("Schäfer")}));
}

TEST_F(Lieferscheine, ZweiScheineEinzelnUndAlleZurueck)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    scannen(QStringLiteral("1002"));
    drucken(QStringLiteral("1"));
    // That note was printed the day the order began.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET [zurück] = ? WHERE AuftragID = ?"), {tag(2022, 6, 1, 8), Wert(n)});
    scannen(QStringLiteral("4006381333931"));
    drucken(QStringLiteral("1"));
    ASSERT_EQ(dokumente(), 2);
    // The second note lists only what was issued since the first; without
    // a receiver chosen the collector prints its text alone.
    EXPECT_EQ(artikelzeilen(2), (QStringList{QStringLiteral(" 1|Scheinwerfer"), QStringLiteral(" 1|Total")}));
    ASSERT_NE(papier.text(QStringLiteral("Abholer: ")), nullptr);
    const QString neu = stempel().value(2);
    ASSERT_NE(neu, QStringLiteral("0"));

    rückgängig();
    ASSERT_TRUE(w->Frame11->isVisible());
    EXPECT_EQ(w->Label47->text(), QStringLiteral("Für den aktuellen Auftrag wurden bereits mehrere Lieferscheine gedruckt!\n"
                                                 "Wählen Sie den Lieferschein aus der Liste, der rückgängig gemacht werden soll!\n"));
    EXPECT_EQ(einträge(w->List6), (QStringList{QStringLiteral("01.06.2022 08:00:00"), neu}));
    EXPECT_FALSE(w->Command23->isEnabled());
    EXPECT_TRUE(w->Text1->isEnabled());  // the window stays usable beside the panel

    // The newer note back: only its row loses the stamp; the panel stays with the older one.
    eintragKlicken(w->List6, neu);
    EXPECT_TRUE(w->Command23->isEnabled());
    auftragstest::klicken(w->Command23);
    warten();
    EXPECT_EQ(stempel(), (QStringList{"01.06.2022 08:00:00", "01.06.2022 08:00:00", "0"}));
    EXPECT_TRUE(w->Frame11->isVisible());
    EXPECT_EQ(einträge(w->List6), (QStringList{QStringLiteral("01.06.2022 08:00:00")}));
    EXPECT_FALSE(w->Command23->isEnabled());
    // Escape in the panel closes it.
    taste(w->List6, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Frame11->isVisible());

    // Printed again: the row that lost its stamp.
    drucken(QStringLiteral("1"));
    EXPECT_EQ(artikelzeilen(3), (QStringList{QStringLiteral(" 1|Scheinwerfer"), QStringLiteral(" 1|Total")}));

    // The return note of goods in stamps its own time; "Alle rückgängig" clears it too.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), Wert(n)},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("InventarNr"), 0},
                                             {QStringLiteral("Anzahl"), 1},
                                             {QStringLiteral("Anzahlzurück"), 1},
                                             {QStringLiteral("zurück"), tag(2022, 6, 4, 10)}});
    rückgängig();
    ASSERT_EQ(w->List6->count(), 3);
    EXPECT_EQ(w->List6->item(1)->text(), QStringLiteral("04.06.2022 10:00:00"));
    const QString sicher = QStringLiteral("Wirklich alle Lieferscheine rückgängig machen?");
    dialoge->meldungBeantworten(Knopf::nein, sicher);
    auftragstest::klicken(w->Command28);
    warten();
    EXPECT_TRUE(w->Frame11->isVisible());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    dialoge->meldungBeantworten(Knopf::ja, sicher);
    auftragstest::klicken(w->Command28);
    warten();
    EXPECT_FALSE(w->Frame11->isVisible());
    EXPECT_EQ(stempel(), (QStringList{"0", "0", "0", "0"}));

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es wurde noch kein Lieferschein gedruckt!"));
    rückgängig();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_FALSE(w->Frame11->isVisible());
}

TEST_F(Lieferscheine, OhneGedrucktenScheinKeinStempel)
{
    Versagender versagend;
    const struct {
        const char* fall;
        std::optional<Druckerwahl> wahl;
        std::optional<QString> antwort;
        bool versagt;
        int versuche;  // documents ended
        bool gemeldet = false;  // the answer is no number of copies: told
    } fälle[] = {
        {"Drucker abgebrochen", std::nullopt, std::nullopt, false, 0},
        {"keine Antwort", kA4, QStringLiteral(""), false, 0, true},
        {"Text", kA4, QStringLiteral("abc"), false, 0, true},
        {"Abfrage abgebrochen", kA4, std::nullopt, false, 0},
        {"null", kA4, QStringLiteral("0"), false, 0},
        {"Dokumentende versagt", kA4, QStringLiteral("2"), true, 1},
    };
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    for (const auto& f : fälle) {
        ersatz.reset();
        pp::AufzeichnungsZiel& ziel = f.versagt ? versagend : papier;
        ersatz.emplace(ziel);
        const int vorher = static_cast<int>(ziel.vorgänge(pp::Vorgangsart::Dokumentende).size());
        dialoge->leeren();
        drucken(f.antwort, f.wahl, f.gemeldet);
        EXPECT_EQ(static_cast<int>(ziel.vorgänge(pp::Vorgangsart::Dokumentende).size()) - vorher, f.versuche) << f.fall;
        EXPECT_EQ(stempel(), (QStringList{"0"})) << f.fall;
        EXPECT_EQ(dialoge.skript().offeneAntworten(), 0) << f.fall;
    }
    // On paper it is stamped.
    ersatz.reset();
    ersatz.emplace(papier);
    drucken(QStringLiteral("1"));
    EXPECT_NE(stempel().value(0), QStringLiteral("0"));
}

// What another workstation issues while the note is printing is not on the
// paper: it stays unstamped for the next note.
TEST_F(Lieferscheine, WaehrendDesDrucksAusgegebenesBleibtFuerDenNaechstenSchein)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    Unterbrochener unterbrochen;
    unterbrochen.währenddessen = [&] {
        platz2.als([&] {
            core::zustand().Datenbank.ausführen(
                QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, ArtikelID, HerkunftID, InventarNr, Datum, Personal1, "
                               "geladen, Personal, [zurück], LieferantID, FahrzeugID, Anzahlzurück, AbholerID, Anzahl, gesperrt) "
                               "VALUES (?, 0, ?, 1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 1, '0')"),
                {Wert(n), Wert(artikel), Wert(teil[1]), Wert(QDateTime::currentDateTime()), Wert(person)});
        });
        unterbrochen.währenddessen = nullptr;
    };
    ersatz.reset();
    ersatz.emplace(unterbrochen);
    drucken(QStringLiteral("1"));
    const QStringList s = stempel();
    ASSERT_EQ(s.size(), 2);
    EXPECT_NE(s[0], QStringLiteral("0"));
    EXPECT_EQ(s[1], QStringLiteral("0"));
}

TEST_F(Lieferscheine, LieferscheinAlsPdf)
{
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    scannen(QStringLiteral("4006381333931"));
    eintragKlicken(w->List8, QStringLiteral("Berg"));
    const QString datei = pfad(QStringLiteral("Lieferschein.pdf"));
    ersatz.reset();
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    pp::DruckerErsatz aufPdf(pdf);
    drucken(QStringLiteral("1"), Druckerwahl{QString(), 1, datei, QStringLiteral("A4"), false});
    ASSERT_EQ(pdf.pdfDateien(), QStringList{datei});
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(testumgebung::pdfSeiten(datei), 1);
    EXPECT_NE(stempel().value(0), QStringLiteral("0"));
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(datei, QString::fromLocal8Bit(behalten));
}

TEST_F(Lieferscheine, EntwuerfeImDesignerMitRecht)
{
    ctl::registrieren(QStringLiteral("DruckeEntwerfen"), [] { return new Entwerfer; });
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const struct {
        const char* eintrag;
        QAction* warehouse::Warenausgang::*aktion;  // nullptr: the key F7
        QString druckNr, entwurf;
    } fälle[] = {
        {"Lieferschein", &warehouse::Warenausgang::DruckeEditieren, QStringLiteral("11"), QStringLiteral("1")},
        {"Versandpapier", &warehouse::Warenausgang::VersandpapierEditieren, QStringLiteral("20"), QStringLiteral("20")},
        {"Zollpapier", nullptr, QStringLiteral("21"), QStringLiteral("21")},
    };
    const auto wählen = [&](const auto& f) {
        QApplication::setActiveWindow(w);
        warten();
        if (f.aktion)
            (w->*f.aktion)->trigger();
        else
            QTest::keyClick(w, Qt::Key_F7);
        warten();
    };
    // The right to change the designs of goods out is missing: nothing opens, the customs paper included.
    db().ausführen(QStringLiteral("INSERT INTO Berechtigungen (AdressenID, AusdruckLieferschein, Warenausgangsbuchungen) VALUES (?, 1, 1)"),
                   {Wert(person)});
    core::zustand().BerechtigungenPrüfen = true;
    for (const auto& f : fälle) {
        dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
        wählen(f);
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen"))) << f.eintrag;
    }
    EXPECT_EQ(dialoge.skript().offeneAntworten(), 0);

    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET AusdruckLieferschein = 3"));
    for (const auto& f : fälle) {
        wählen(f);
        auto* d = static_cast<Entwerfer*>(ctl::fenster(QStringLiteral("DruckeEntwerfen")));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible()) << f.eintrag;
        EXPECT_EQ(d->property("Tag").toString(), QStringLiteral("Warenausgang"));
        EXPECT_EQ(d->label("Label2"), f.druckNr) << f.eintrag;
        EXPECT_EQ(d->label("Label4"), f.entwurf) << f.eintrag;
        EXPECT_EQ(d->label("Label7"), QString::number(person));
        EXPECT_TRUE(w->isVisible());  // the goods-out window stays open behind it
        d->entladen();
        warten();
    }

    // While a panel closes off the window, F7 opens nothing.
    w->menutod();
    wählen(fälle[2]);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    w->menuwach();
}

} // namespace
} // namespace ausgangstest

namespace ausgangstest {
namespace {

// One note was printed for item 1001; while the question to take it back is
// open, another workstation prints a note for item 1002. Yes takes back only
// the note the question named.
TEST_F(Lieferscheine, DieZuruecknahmeNimmtNurDenGefragtenScheinZurueck)
{
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET [zurück] = ? WHERE InventarNr = ?"), {tag(2022, 5, 30, 10), Wert(teil[0])});
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ContainerID, ArtikelID, HerkunftID, InventarNr, Anzahl, Datum, "
                                      "LieferantID, Anzahlzurück, Personal, [zurück], gesperrt) VALUES (?, 0, ?, 1, ?, 1, ?, 0, 0, 0, ?, '0')"),
                       {Wert(n), Wert(artikel), Wert(teil[1]), tag(2022, 5, 31, 9), tag(2022, 5, 31, 11)});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Für den aktuellen Auftrag wurde bereits ein Lieferschein gedruckt!\n"
                                                          "Soll der Lieferscheindruck rückgängig gemacht werden?"));
    rückgängig();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(stempel(), (QStringList{QStringLiteral("0"), QStringLiteral("31.05.2022 11:00:00")}));
}

} // namespace
} // namespace ausgangstest
