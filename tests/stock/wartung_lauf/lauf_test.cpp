// A maintenance run in the maintenance window: the staff member picked, the
// steps worked through with real keys and clicks, the limits, the ways on
// after a failed step, a run broken off and continued, and the end with its
// sound, its question and the protocol.
#include "../wartung/umgebung.h"

#include "core/zustand.h"
#include "data/bestand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/settings/einstellungen.h"
#include "platform/sound/warnton.h"
#include "print/dialoge/druckvorsch.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace wartungstest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Symbol;

const QString kEnde = QStringLiteral("Wartungsvorgang abgeschlossen!\rPrüfprotokoll drucken?");
const QString kMesswert = QStringLiteral("Bitte geben Sie einen Messwert ein!");

// A smoke machine with the rule "Jahresprüfung" (365 days) of three steps: a
// look without limits, the pressure at most 5 bar, the insulation at least
// 2 MOhm. Item 1 is counted in the stock; item 2 is of another branch.
// Staff Huber and Meier; Meier is logged in.
class Lauf : public MitMaterialwartung {
protected:
    long gruppeID = 0, regelID = 0, artikelID = 0, teil = 0, fremd = 0;
    long huber = 0, meier = 0, sicht = 0, druck = 0, isolation = 0;
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> drucker;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialwartung::SetUp());
        drucker.emplace(papier);
        huber = person(QStringLiteral("Huber"));
        meier = person(QStringLiteral("Meier"));
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(meier);
        gruppeID = gruppe(QStringLiteral("Effekte"));
        regelID = regel(QStringLiteral("Jahresprüfung"), 365);
        sicht = arbeit(QStringLiteral("Sichtprüfung"), QStringLiteral("Augen"));
        druck = arbeit(QStringLiteral("Druck messen"), QStringLiteral("Manometer"), 5, 0, QStringLiteral("bar"));
        isolation = arbeit(QStringLiteral("Isolation"), QStringLiteral("Messgerät"), 0, 2, QStringLiteral(" "),
                           QStringLiteral("MOhm"));
        schritt(regelID, isolation, 3);
        schritt(regelID, sicht, 1);
        schritt(regelID, druck, 2);
        artikelID = mitRegel(gruppeID, QStringLiteral("Nebelmaschine"), regelID, 365);
        teil = gerät(artikelID);
        fremd = gerät(artikelID, {}, {{QStringLiteral("Niederlassung"), 3}});
        ASSERT_TRUE(data::BestandstabelleAufbauen());
    }
    void TearDown() override
    {
        drucker.reset();
        MitMaterialwartung::TearDown();
    }

    long person(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                       {QStringLiteral("Personal"), true},
                                                                       {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    void mitTeil(long nr)
    {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("G%1").arg(gruppeID)));
        ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("A%1").arg(artikelID)));
        ASSERT_NO_FATAL_FAILURE(knotenKlicken(QStringLiteral("I%1").arg(nr)));
    }
    // "Wartung jetzt durchführen", the person picked, "OK".
    void starten(long wer)
    {
        klick(f->Command21);
        ASSERT_TRUE(f->Frame8->isVisible());
        ASSERT_TRUE(wählen(f->Combo3, wer));
        klick(f->Command16);
    }
    // "OK" on Huber refused with the message: no run row, no run panel, the
    // person panel still open.
    void startAbgelehnt(const QString& meldung)
    {
        dialoge->meldungBeantworten(Knopf::ok, meldung);
        ASSERT_NO_FATAL_FAILURE(starten(huber));
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(läufe(), 0);
        EXPECT_FALSE(f->Frame6->isVisible());
        EXPECT_TRUE(f->Frame8->isVisible());
    }
    // The value typed key by key, then "Ok".
    void messen(const QString& wert)
    {
        if (!wert.isEmpty()) tippen(f->Text5, wert);
        klick(f->Command11);
    }
    void abhaken()
    {
        if (!f->Check1->isChecked()) klick(f->Check1);
        klick(f->Command11);
    }
    long bestand() { return anzahl(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {artikelID}); }
    long läufe() { return anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen")); }
    long dokumentiert() { return anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation")); }
    QStringList spalte(int s) const
    {
        QStringList t;
        for (int z = 2; z < f->Grid3->zeilen(); ++z) t << f->Grid3->text(z, s);
        return t;
    }
    // The rows drawn red, by their step name.
    QStringList rot() const
    {
        QStringList t;
        for (int z = 2; z < f->Grid3->zeilen(); ++z)
            if (f->Grid3->vordergrund(z, 0) == 255) t << f->Grid3->text(z, 0);
        return t;
    }
    bool menüsGesperrt() const { return !f->Wartung->menuAction()->isEnabled() && !f->Text1->isEnabled(); }
    QStringList doku()
    {
        QStringList z;
        for (auto rs = db().öffneRecordset(QStringLiteral(
                 "SELECT WartungsID, ArtikelBezeichnung, InventarNr, VorschriftID, Vorschrift, ArbeitsschrittID, "
                 "Arbeitsschritt, [max], Einheitmax, [min], Einheitmin, PersonalID, Bericht FROM Wartungsdokumentation "
                 "ORDER BY ID"));
             !rs.eof(); rs.nächsterDatensatz()) {
            QStringList felder;
            for (int i = 0; i < rs.feldAnzahl(); ++i) felder << rs.feld(i).alsText();
            z << felder.join(QLatin1Char('|'));
        }
        return z;
    }
};

TEST_F(Lauf, DreiSchritteBestandenEinTonUndNächsteWartung)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    klick(f->Command21);
    ASSERT_TRUE(f->Frame8->isVisible());
    EXPECT_TRUE(menüsGesperrt());
    // Everyone picks his name; the logged-in Meier is not proposed.
    QStringList namen;
    for (int i = 0; i < f->Combo3->count(); ++i) namen << ctl::textAus(f->Combo3->itemText(i));
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Huber"), QStringLiteral("Meier")}));  // not the placeholder address
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_FALSE(f->Command16->isEnabled());
    ASSERT_TRUE(wählen(f->Combo3, huber));
    EXPECT_TRUE(f->Command16->isEnabled());
    EXPECT_EQ(f->standardknopf(), f->Command16);
    eingabe(f->Combo3);  // Return presses OK

    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("Sichtprüfung"), QStringLiteral("Druck messen"),
                                      QStringLiteral("Isolation")}));
    EXPECT_EQ(spalte(1), (QStringList{QString::number(sicht), QString::number(druck), QString::number(isolation)}));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Sichtprüfung")});
    EXPECT_EQ(f->Label30->text(), QStringLiteral("Augen"));
    EXPECT_FALSE(f->Frame4->isVisible());
    ASSERT_EQ(läufe(), 1);
    const long lauf = anzahl(QStringLiteral("SELECT ID FROM Wartungen"));
    EXPECT_EQ(f->Label36->text(), QString::number(lauf));

    // A step without limits passes ticked only.
    tippen(f->Text6, QStringLiteral("Filter gereinigt"));
    abhaken();
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
    EXPECT_EQ(f->Label31->text(), QStringLiteral("Maximalwert: 5.00 bar"));
    EXPECT_EQ(f->Label25Einheit->text(), QStringLiteral("bar"));
    EXPECT_EQ(f->Label25Einheit->objectName(), QStringLiteral("Label25"));
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_TRUE(f->Text5->hasFocus());
    EXPECT_EQ(f->Text6->toPlainText(), QString());
    const QString erledigt1 = spalte(2)[0];
    EXPECT_EQ(QDateTime::fromString(erledigt1, QStringLiteral("dd.MM.yyyy hh:mm")).date(), QDate::currentDate());

    // The first key into an empty box does not tick; the next one does.
    tippen(f->Text5, QStringLiteral("4"));
    EXPECT_FALSE(f->Check1->isChecked());
    tippen(f->Text5, QStringLiteral(",2"));
    EXPECT_TRUE(f->Check1->isChecked());
    klick(f->Command11);
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Isolation")});
    EXPECT_EQ(f->Label31->text(), QStringLiteral("Minimalwert:  2 MOhm"));
    EXPECT_EQ(f->Label25Einheit->text(), QStringLiteral("MOhm"));

    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    const QDateTime vorEnde = QDateTime::currentDateTime().addSecs(-1);
    messen(QStringLiteral("3"));
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::frage);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_TRUE(papier.vorgänge().isEmpty());

    const auto t = [](long n) { return QString::number(n); };
    const QString a = QStringLiteral("%1|Nebelmaschine|%2|%3|Jahresprüfung|").arg(lauf).arg(teil).arg(regelID);
    EXPECT_EQ(doku(), (QStringList{a + t(sicht) + QStringLiteral("|Sichtprüfung|0| |0| |%1|Filter gereinigt").arg(huber),
                                   a + t(druck) + QStringLiteral("|Druck messen|4.2|bar|0| |%1| ").arg(huber),
                                   a + t(isolation) + QStringLiteral("|Isolation|0| |3|MOhm|%1| ").arg(huber)}));
    const auto ende = wert(QStringLiteral("SELECT Datum FROM Wartungen WHERE ID = ?"), {lauf}).alsDatumZeit();
    EXPECT_GE(ende, vorEnde);
    EXPECT_LE(ende, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE ID = ? AND OK = True AND PersonalID = ? "
                                    "AND [extern] = False AND gelöscht = False"),
                     {lauf, huber}),
              1);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDatumZeit(),
              ende);
    // The item information shows the new dates.
    EXPECT_EQ(information()[4], ende.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(information()[5], ende.addDays(365).toString(QStringLiteral("dd.MM.yyyy")));
}

// The run by keys: Return confirms the step shown, from the check box and
// from the value box, also after the way back from a failed measurement; the
// report box keeps Return for its lines, and Tab leaves it for the buttons.
TEST_F(Lauf, ReturnBestätigtDenSchrittTabVerlässtDenBericht)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    ASSERT_TRUE(f->Frame6->isVisible());
    ASSERT_EQ(rot(), QStringList{QStringLiteral("Sichtprüfung")});

    tippen(f->Text6, QStringLiteral("Filter gereinigt"));
    QTest::keyClick(f->Text6, Qt::Key_Return);
    QTest::keyClicks(f->Text6, QStringLiteral("Dichtung getauscht"));
    warten();
    EXPECT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Sichtprüfung")});
    QTest::keyClick(f->Text6, Qt::Key_Tab);
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f->Command11);
    EXPECT_EQ(f->Text6->toPlainText(), QStringLiteral("Filter gereinigt\nDichtung getauscht"));
    QTest::keyClick(f->Command11, Qt::Key_Tab, Qt::ShiftModifier);
    warten();
    EXPECT_EQ(QApplication::focusWidget(), f->Text6);
    QTest::keyClick(f->Text6, Qt::Key_Tab, Qt::ShiftModifier);
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f->Check1);
    QTest::keyClick(f->Check1, Qt::Key_Space);
    warten();
    ASSERT_TRUE(f->Check1->isChecked());
    QTest::keyClick(f->Check1, Qt::Key_Return);
    warten();
    ASSERT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
    ASSERT_TRUE(f->Text5->hasFocus());

    // 6,2 bar over the 5 bar: the failure panel; back to the step and Return again.
    QTest::keyClicks(f->Text5, QStringLiteral("6,2"));
    QTest::keyClick(f->Text5, Qt::Key_Return);
    warten();
    ASSERT_TRUE(f->Frame9->isVisible());
    klick(f->Option1[1]);
    QTest::keyClick(f->Option1[1], Qt::Key_Return);
    warten();
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(f->Text5->text(), QStringLiteral("6,2"));
    ersetzen(f->Text5, QStringLiteral("4,2"));
    QTest::keyClick(f->Text5, Qt::Key_Return);
    warten();
    ASSERT_EQ(rot(), QStringList{QStringLiteral("Isolation")});

    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    tippen(f->Text5, QStringLiteral("3"));
    QTest::keyClick(f->Text5, Qt::Key_Return);
    warten();
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE OK = True")), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bericht FROM Wartungsdokumentation WHERE ArbeitsschrittID = ?"), {sicht}).alsText(),
              QStringLiteral("Filter gereinigt\nDichtung getauscht"));
    // The pressure twice: the failed 6,2 and the passed 4,2.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE ArbeitsschrittID = ?"), {druck}), 2);
    EXPECT_EQ(dokumentiert(), 4);
}

TEST_F(Lauf, AbgebrochenNachSchrittEinsUndVonEinemAnderenFortgesetzt)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    klick(f->Command15);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    const QString erledigt = spalte(2)[0];

    ASSERT_NO_FATAL_FAILURE(starten(meier));
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(läufe(), 1);
    EXPECT_EQ(spalte(2), (QStringList{erledigt, QString(), QString()}));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
    EXPECT_EQ(anzahl(QStringLiteral("SELECT PersonalID FROM Wartungen")), meier);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT PersonalID FROM Wartungsdokumentation")), huber);

    // A click on another row does not change the step tested.
    const QRect zelle = f->Grid3->visualRect(f->Grid3->model()->index(4, 0));
    QTest::mouseClick(f->Grid3->viewport(), Qt::LeftButton, {}, zelle.center());
    warten();
    messen(QStringLiteral("5"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT ArbeitsschrittID FROM Wartungsdokumentation WHERE PersonalID = ?"), {meier}),
              druck);
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Isolation")});
}

TEST_F(Lauf, SchließfeldLässtDenLaufOffen)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    f->close();
    warten();
    EXPECT_EQ(anzahl(QStringLiteral("SELECT OK FROM Wartungen")), 0);
    EXPECT_EQ(dokumentiert(), 1);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(meier));
    EXPECT_EQ(läufe(), 1);
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
}

// One step per case, tested with "Ok"; a failure is taken back with option 1.
TEST_F(Lauf, GrenzenAlsTabelle)
{
    const long r = regel(QStringLiteral("Grenzen"), 30);
    const long max5 = arbeit(QStringLiteral("Max"), QStringLiteral("Kein Werkzeug"), 5, 0, QStringLiteral("bar"));
    const long min2 = arbeit(QStringLiteral("Min"), QStringLiteral("Kein Werkzeug"), 0, 2, QStringLiteral(" "),
                             QStringLiteral("mm"));
    const long beide = arbeit(QStringLiteral("Beide"), QStringLiteral("Kein Werkzeug"), 5, 2, QStringLiteral("bar"),
                              QStringLiteral("mm"));
    schritt(r, max5, 1);
    schritt(r, min2, 2);
    schritt(r, beide, 3);
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ? WHERE ArtikelbezeichnungID = ?"),
                   {r, artikelID});
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    const struct {
        const char* wert;
        const char* ergebnis;  // "ok", "fehler", "meldung"
    } fälle[] = {
        {"5,1", "fehler"}, {"5.1", "fehler"}, {"", "meldung"}, {"abc", "meldung"}, {"5", "ok"},   // max 5
        {"", "meldung"},   {"1.9", "fehler"}, {"2", "ok"},                                          // min 2
        {"5,5", "fehler"}, {"1", "fehler"},   {"3", "ok"},                                          // both
    };
    int nr = 0;
    for (const auto& fall : fälle) {
        SCOPED_TRACE(std::string("Fall ") + std::to_string(nr++) + " \"" + fall.wert + "\"");
        const long vorher = dokumentiert();
        f->Text5->selectAll();
        QTest::keyClick(f->Text5, Qt::Key_Delete);
        const QString ergebnis = QString::fromUtf8(fall.ergebnis);
        if (ergebnis == QStringLiteral("meldung")) dialoge->meldungBeantworten(Knopf::ok, kMesswert);
        if (ergebnis == QStringLiteral("ok") && nr == 11) dialoge->meldungBeantworten(Knopf::nein, kEnde);
        messen(QString::fromUtf8(fall.wert));
        if (ergebnis == QStringLiteral("fehler")) {
            ASSERT_TRUE(f->Frame9->isVisible());
            EXPECT_FALSE(f->Command22->isEnabled());
            klick(f->Option1[1]);
            klick(f->Command22);
            ASSERT_TRUE(f->Frame6->isVisible());
            EXPECT_EQ(f->Text5->text(), QString::fromUtf8(fall.wert));
        } else if (ergebnis == QStringLiteral("meldung")) {
            EXPECT_TRUE(f->Frame6->isVisible());
            EXPECT_TRUE(f->Text5->hasFocus());
        }
        // A passed step and a measurement outside the limits are documented; a missing value is not.
        EXPECT_EQ(dokumentiert(), vorher + (ergebnis == QStringLiteral("meldung") ? 0 : 1));
        if (nr == 5) EXPECT_EQ(f->Label31->text(), QStringLiteral("Minimalwert:  2 mm"));
        // The step with both limits shows both.
        if (nr == 8) EXPECT_EQ(f->Label31->text(), QStringLiteral("Minimalwert:  2 mm\nMaximalwert: 5.00 bar"));
    }
    // The value is kept where the step has its limit; with both, in both.
    // Each measurement outside the limits comes first, marked, without a report.
    const auto reihe = [&](long arbeit) {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT [max], [min], nichtBestanden, Bericht FROM Wartungsdokumentation "
                                                     "WHERE ArbeitsschrittID = ? ORDER BY ID"),
                                      {Wert(arbeit)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.feld(0).alsDouble())
                     .arg(rs.feld(1).alsDouble())
                     .arg(rs.feld(2).alsBool() ? "nicht bestanden" : "bestanden")
                     .arg(rs.feld(3).alsText());
        return r;
    };
    EXPECT_EQ(reihe(max5), (QStringList{"5.1|0|nicht bestanden| ", "5.1|0|nicht bestanden| ", "5|0|bestanden| "}));
    EXPECT_EQ(reihe(min2), (QStringList{"0|1.9|nicht bestanden| ", "0|2|bestanden| "}));
    EXPECT_EQ(reihe(beide), (QStringList{"5.5|5.5|nicht bestanden| ", "1|1|nicht bestanden| ", "3|3|bestanden| "}));
}

TEST_F(Lauf, OptionEinsZurückMitEingaben)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    tippen(f->Text6, QStringLiteral("Riss im Deckel"));
    klick(f->Command11);  // not ticked: failed
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_FALSE(f->Frame6->isVisible());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f->Option1[i]->isChecked());
    EXPECT_FALSE(f->Command22->isEnabled());
    klick(f->Command22);
    EXPECT_TRUE(f->Frame9->isVisible());
    klick(f->Option1[1]);
    EXPECT_TRUE(f->Command22->isEnabled());
    klick(f->Command22);
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(f->Text6->toPlainText(), QStringLiteral("Riss im Deckel"));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Sichtprüfung")});
    EXPECT_EQ(dokumentiert(), 0);
    EXPECT_TRUE(menüsGesperrt());
}

// Options 2 and 3 on the counted item and on one of another branch: the
// count goes down only for the counted one; the run stays open.
TEST_F(Lauf, OptionZweiUndDreiMitGezähltemUndUngezähltemTeil)
{
    ASSERT_EQ(bestand(), 1);
    const struct {
        int option;
        bool gezählt;
        const char* feld;  // the field that changes
        long wert;
    } fälle[] = {{2, false, "Einsetzbar", 0}, {2, true, "Einsetzbar", 0}, {3, false, "gelöscht", -1}, {3, true, "gelöscht", -1}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(std::to_string(fall.option) + (fall.gezählt ? " gezählt" : " ungezählt"));
        const long nr = fall.gezählt ? teil : fremd;
        db().ausführen(QStringLiteral("DELETE FROM Wartungsdokumentation"));
        db().ausführen(QStringLiteral("DELETE FROM Wartungen"));
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Einsetzbar = True, gelöscht = False WHERE InventarNr = ?"),
                       {nr});
        ASSERT_TRUE(data::BestandstabelleAufbauen());
        const long vorher = bestand();
        ASSERT_NO_FATAL_FAILURE(mitTeil(nr));
        ASSERT_NO_FATAL_FAILURE(starten(huber));
        abhaken();
        messen(QStringLiteral("6"));
        ASSERT_TRUE(f->Frame9->isVisible());
        klick(f->Option1[fall.option]);
        klick(f->Command22);
        EXPECT_FALSE(f->Frame9->isVisible());
        EXPECT_FALSE(menüsGesperrt());
        EXPECT_EQ(anzahl(QStringLiteral("SELECT %1 FROM Einzelteile WHERE InventarNr = ?").arg(QString::fromUtf8(fall.feld)),
                         {nr}),
                  fall.wert);
        EXPECT_EQ(bestand(), vorher - (fall.gezählt ? 1 : 0));
        EXPECT_EQ(anzahl(QStringLiteral("SELECT OK FROM Wartungen WHERE InventarNr = ?"), {nr}), 0);
        // The passed first step and the measurement of 6 that failed; the step itself stays undocumented.
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE InventarNr = ?"), {nr}), 2);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE InventarNr = ? "
                                        "AND nichtBestanden = True"),
                         {nr}),
                  1);
        ctl::alleFensterVerwerfen();
        f = nullptr;
    }
    // The next run of the item goes on at the failed step.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = False WHERE InventarNr = ?"), {teil});
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(meier));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
}

TEST_F(Lauf, SchonVollständigerLaufEndetSofortMitZweiKopien)
{
    const long lauf = einfügen(QStringLiteral("Wartungen"), {{QStringLiteral("InventarNr"), teil},
                                                            {QStringLiteral("OK"), false},
                                                            {QStringLiteral("PersonalID"), huber},
                                                            {QStringLiteral("extern"), false},
                                                            {QStringLiteral("gelöscht"), false}});
    for (const auto& [s, name] : {std::pair{sicht, "Sichtprüfung"}, std::pair{druck, "Druck messen"}, std::pair{isolation, "Isolation"}})
        einfügen(QStringLiteral("Wartungsdokumentation"), {{QStringLiteral("WartungsID"), lauf},
                                                           {QStringLiteral("ArbeitsschrittID"), s},
                                                           {QStringLiteral("Arbeitsschritt"), QString::fromUtf8(name)},
                                                           {QStringLiteral("InventarNr"), teil},
                                                           {QStringLiteral("PersonalID"), huber},
                                                           {QStringLiteral("Bericht"), QStringLiteral(" ")},
                                                           {QStringLiteral("Datum"), tag(QDateTime(QDate(2026, 12, 1), QTime(9, 0)))}});
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    bool panelGesehen = false;
    dialoge.skript().beimAnzeigen = [&](const platform::dialogs::Anzeige&) { panelGesehen = panelGesehen || f->Frame6->isVisible(); };
    dialoge->meldungBeantworten(Knopf::ja, kEnde);
    platform::dialogs::Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    ASSERT_NO_FATAL_FAILURE(starten(meier));
    EXPECT_FALSE(panelGesehen);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
    EXPECT_EQ(läufe(), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT OK FROM Wartungen WHERE ID = ?"), {lauf}), -1);
    const auto enden = papier.vorgänge(pp::Vorgangsart::Dokumentende);
    ASSERT_EQ(enden.size(), 2);
    EXPECT_NE(papier.text(QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber")), nullptr);
    dialoge.skript().beimAnzeigen = nullptr;
}

TEST_F(Lauf, EndeMitAbgebrochenemDruckerdialogDrucktNichts)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    messen(QStringLiteral("4"));
    dialoge->meldungBeantworten(Knopf::ja, kEnde);
    dialoge->druckerBeantworten(std::nullopt);
    messen(QStringLiteral("2"));
    EXPECT_TRUE(papier.vorgänge().isEmpty());
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_FALSE(menüsGesperrt());
}

// The pressure measured 6 bar fails; repaired at once (option 1) and
// measured 4, the step passes. The printed protocol shows the failed
// measurement before the repaired one, and the report with the repair.
TEST_F(Lauf, FehlmessungStehtImProtokollVorDerReparatur)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    messen(QStringLiteral("6"));
    ASSERT_TRUE(f->Frame9->isVisible());
    klick(f->Option1[1]);
    klick(f->Command22);
    ASSERT_TRUE(f->Frame6->isVisible());
    // The same step again: the failed measurement documents no step.
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Druck messen")});
    f->Text5->selectAll();
    QTest::keyClick(f->Text5, Qt::Key_Delete);
    tippen(f->Text6, QStringLiteral("Ventil getauscht"));
    messen(QStringLiteral("4"));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Isolation")});
    dialoge->meldungBeantworten(Knopf::ja, kEnde);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    messen(QStringLiteral("3"));
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1u);

    // The texts of the table's rows in the order drawn, from the first step's name on.
    QStringList zeilen;
    bool tabelle = false;
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text)) {
        if (v.text == QStringLiteral("Sichtprüfung")) tabelle = true;
        if (v.text == QStringLiteral("Wartung durchgeführt / Prüfung bestanden")) break;  // the closing block
        if (tabelle && !v.text.isEmpty() && v.text != QDate::currentDate().toString(QStringLiteral("dd.MM.yy")))
            zeilen << v.text;
    }
    EXPECT_EQ(zeilen, (QStringList{"Sichtprüfung", "Augen", "OK",
                                   "Druck messen", "Manometer", "6.00 bar", "< 5.00 bar", "nicht OK",
                                   "Druck messen", "Manometer", "4.00 bar", "< 5.00 bar", "OK", "Ventil getauscht",
                                   "Isolation", "Messgerät", "3.00 MOhm", ">2.00 MOhm", "OK"}));
}

// The report typed at the failing measurement is the diagnosis of that
// attempt: the protocol prints it below the failed row, and the repaired
// measurement confirmed with the report as it stood does not print it again.
// The place before the date is the town as on the other documents, without
// the postcode that the company address gives it.
TEST_F(Lauf, DerBerichtStehtBeimFehlversuchUndDerOrtOhnePostleitzahl)
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("97070 Würzburg"));
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    tippen(f->Text6, QStringLiteral("Schutzleiter am Stecker lose, Klemme nachgezogen"));
    messen(QStringLiteral("6"));
    ASSERT_TRUE(f->Frame9->isVisible());
    klick(f->Option1[1]);
    klick(f->Command22);
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(f->Text6->toPlainText(), QStringLiteral("Schutzleiter am Stecker lose, Klemme nachgezogen"));
    f->Text5->selectAll();
    QTest::keyClick(f->Text5, Qt::Key_Delete);
    messen(QStringLiteral("4"));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Isolation")});
    dialoge->meldungBeantworten(Knopf::ja, kEnde);
    dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
    messen(QStringLiteral("3"));
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1u);

    QStringList zeilen;
    bool tabelle = false;
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text)) {
        if (v.text == QStringLiteral("Druck messen")) tabelle = true;
        if (v.text == QStringLiteral("Isolation")) break;
        if (tabelle && !v.text.isEmpty() && v.text != QDate::currentDate().toString(QStringLiteral("dd.MM.yy")))
            zeilen << v.text;
    }
    EXPECT_EQ(zeilen, (QStringList{"Druck messen", "Manometer", "6.00 bar", "< 5.00 bar", "nicht OK",
                                   "Schutzleiter am Stecker lose, Klemme nachgezogen",
                                   "Druck messen", "Manometer", "4.00 bar", "< 5.00 bar", "OK"}));
    const QString ort = QStringLiteral("Würzburg, den ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_NE(papier.text(ort), nullptr) << papier.texte().join(QLatin1Char('|')).toStdString();
}

// A report stands with the attempt it was typed at: a second failed attempt
// measured with the report left as it was does not document it again, and a
// report typed over it stands with the attempt that follows.
TEST_F(Lauf, EinUnveränderterBerichtStehtNurBeimErstenFehlversuch)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    const QString r1 = QStringLiteral("Ventil undicht, Dichtung getauscht");
    tippen(f->Text6, r1);
    const auto wiederholen = [&] {
        ASSERT_TRUE(f->Frame9->isVisible());
        klick(f->Option1[1]);
        klick(f->Command22);
        ASSERT_TRUE(f->Frame6->isVisible());
        f->Text5->selectAll();
        QTest::keyClick(f->Text5, Qt::Key_Delete);
    };
    messen(QStringLiteral("6"));
    ASSERT_NO_FATAL_FAILURE(wiederholen());
    messen(QStringLiteral("7"));
    ASSERT_NO_FATAL_FAILURE(wiederholen());
    // The repair's own report, typed over the diagnosis, stands with the pass.
    const QString r2 = QStringLiteral("Dichtung erneuert, dicht");
    f->Text6->selectAll();
    tippen(f->Text6, r2);
    messen(QStringLiteral("4"));
    QStringList berichte;
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT [max], Bericht FROM Wartungsdokumentation "
                                                      "WHERE Arbeitsschritt = 'Druck messen' ORDER BY ID"));
         !rs.eof(); rs.nächsterDatensatz())
        berichte << QStringLiteral("%1|%2").arg(rs.feld(0).alsDouble()).arg(rs.feld(1).alsText());
    EXPECT_EQ(berichte, (QStringList{QStringLiteral("6|") + r1, QStringLiteral("7| "), QStringLiteral("4|") + r2}));
}

// What the protocol of a run says, printed and on the screen, by how the run
// ended: only a finished run whose every step passed is certified and
// signed; a run with a failed measurement, ended as not usable or written
// off, or broken off, says so and has no signature block.
TEST_F(Lauf, DasProtokollSagtWasDerLaufFand)
{
    const QString bestanden = QStringLiteral("Wartung durchgeführt / Prüfung bestanden");
    const struct Fall {
        const char* name;
        const char* druck;      // the pressure measured, empty: broken off after the look
        int option;             // on the failure panel
        QStringList ergebnis;   // the result lines
        bool unterschrift;
    } fälle[] = {
        {"bestanden", "4", 0, {bestanden}, true},
        {"6 bar, nicht einsetzbar", "6", 2,
         {QStringLiteral("Wartung nicht abgeschlossen / Prüfung nicht bestanden"), QStringLiteral("Das Gerät ist nicht einsetzbar.")},
         false},
        {"6 bar, abgeschrieben", "6", 3,
         {QStringLiteral("Wartung nicht abgeschlossen / Prüfung nicht bestanden"), QStringLiteral("Das Gerät wurde abgeschrieben.")},
         false},
        {"nach der Sichtprüfung abgebrochen", "", 0, {QStringLiteral("Wartung nicht abgeschlossen / Prüfung nicht beendet")}, false},
    };
    print::entwurfsfensterRegistrieren();
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        pp::AufzeichnungsZiel gedruckt, vorschau;
        drucker.reset();
        drucker.emplace(gedruckt);
        print::VorschauErsatz vorschauErsatz(vorschau);
        db().ausführen(QStringLiteral("DELETE FROM Wartungsdokumentation"));
        db().ausführen(QStringLiteral("DELETE FROM Wartungen"));
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Einsetzbar = True, gelöscht = False WHERE InventarNr = ?"), {teil});
        ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
        ASSERT_NO_FATAL_FAILURE(starten(huber));
        abhaken();
        if (QByteArray(fall.druck).isEmpty()) {
            klick(f->Command15);
        } else if (fall.option == 0) {
            messen(QString::fromUtf8(fall.druck));
            dialoge->meldungBeantworten(Knopf::nein, kEnde);
            messen(QStringLiteral("3"));
        } else {
            messen(QString::fromUtf8(fall.druck));
            ASSERT_TRUE(f->Frame9->isVisible());
            klick(f->Option1[fall.option]);
            klick(f->Command22);
        }
        ASSERT_TRUE(dialoge.prüfen());
        dialoge->leeren();
        ASSERT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE InventarNr = ?"), {teil}), 1);

        // "Wartungsberichte anzeigen", the run, "Anzeigen" and "Drucken".
        klick(f->Command25);
        ASSERT_TRUE(f->Frame10->isVisible());
        ASSERT_EQ(f->List2->count(), 1);
        const QPoint p = f->List2->visualItemRect(f->List2->item(0)).center();
        QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, {}, p);
        warten();
        klick(f->Command23);
        dialoge->druckerBeantworten(platform::dialogs::Druckerwahl{});
        klick(f->Command26);
        ASSERT_TRUE(dialoge.prüfen());
        for (const pp::AufzeichnungsZiel* ziel : {&vorschau, &gedruckt}) {
            const QStringList texte = ziel->texte();
            const QString person = QStringLiteral("Wartung und Prüfung durchgeführt durch: Huber");
            for (const QString& zeile : fall.ergebnis) EXPECT_TRUE(texte.contains(zeile)) << zeile.toStdString();
            EXPECT_EQ(texte.contains(bestanden), fall.unterschrift);
            EXPECT_EQ(texte.contains(person), fall.unterschrift);
            EXPECT_EQ(texte.contains(QStringLiteral("Unterschrift")), fall.unterschrift);
            EXPECT_FALSE(texte.contains(QStringLiteral("Wartung und Prüfung durchgeführt durch: unbekannt")));
        }
        // The result stands where the design puts it, 240 mm down the page.
        const pp::Vorgang* erste = gedruckt.text(fall.ergebnis.first());
        ASSERT_NE(erste, nullptr);
        EXPECT_NEAR(erste->y1, 240, 1e-6);
        EXPECT_NEAR(erste->x1, 20, 1e-6);
        klick(f->Command24);
        ctl::alleFensterVerwerfen();
        f = nullptr;
        drucker.reset();
    }
}

// While a task's panel is open, the task buttons beside it take no click:
// the person frame, the run, the protocol list and the outside panel.
TEST_F(Lauf, DieAufgabenknöpfeSindGesperrtSolangeEinRahmenOffenIst)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    const auto gesperrt = [&] { return !f->Command21->isEnabled() && !f->Command25->isEnabled(); };
    ASSERT_TRUE(f->Command21->isEnabled());
    ASSERT_TRUE(f->Command25->isEnabled());
    klick(f->Command21);
    ASSERT_TRUE(f->Frame8->isVisible());
    EXPECT_TRUE(gesperrt());
    ASSERT_TRUE(wählen(f->Combo3, huber));
    klick(f->Command16);
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_TRUE(gesperrt());
    // A click on the locked button starts nothing over the run.
    klick(f->Command25);
    EXPECT_FALSE(f->Frame10->isVisible());
    EXPECT_TRUE(f->Frame6->isVisible());
    klick(f->Command15);
    EXPECT_FALSE(gesperrt());
    EXPECT_TRUE(f->Command21->isEnabled());

    klick(f->Command25);
    ASSERT_TRUE(f->Frame10->isVisible());
    EXPECT_TRUE(gesperrt());
    klick(f->Command24);
    EXPECT_TRUE(f->Command21->isEnabled());
    EXPECT_TRUE(f->Command25->isEnabled());
}

TEST_F(Lauf, OhneArbeitsschritteMeldungUndKeinLauf)
{
    const long ohne = artikel(gruppeID, QStringLiteral("Kabel"));
    const long kabel = gerät(ohne);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("G%1").arg(gruppeID)));
    ASSERT_NO_FATAL_FAILURE(aufklappen(QStringLiteral("A%1").arg(ohne)));
    ASSERT_NO_FATAL_FAILURE(knotenKlicken(QStringLiteral("I%1").arg(kabel)));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Arbeitsschritte definiert!"));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
    EXPECT_TRUE(f->Frame8->isVisible());
    EXPECT_EQ(läufe(), 0);
    klick(f->Command17);
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_FALSE(menüsGesperrt());
}

TEST_F(Lauf, EinFensterwechselMittenImLaufLässtIhmSeinGerät)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    // The technician looks at the main menu strip and comes back.
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_TRUE(f->Frame6->isVisible());
    EXPECT_TRUE(menüsGesperrt());
    EXPECT_EQ(f->Label7->text(), QString::number(teil));
    messen(QStringLiteral("4"));
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    messen(QStringLiteral("3"));
    EXPECT_FALSE(f->Frame6->isVisible());

    // Every step is documented for the item; the run and the item are finished.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE InventarNr = ?"), {teil}), 3);
    EXPECT_EQ(dokumentiert(), 3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE InventarNr = ? AND OK = True"), {teil}), 1);
    const auto ende = wert(QStringLiteral("SELECT Datum FROM Wartungen WHERE InventarNr = ?"), {teil}).alsDatumZeit();
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDatumZeit(),
              ende);
    EXPECT_EQ(information()[5], ende.addDays(365).toString(QStringLiteral("dd.MM.yyyy")));

    // Without a task, coming back chooses no item, as always.
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_EQ(f->Label7->text(), QStringLiteral("0"));
}

TEST_F(Lauf, EinLaufDessenZeileInzwischenGelöschtWurdeSchließtNichtAb)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    messen(QStringLiteral("4"));
    // Another workstation deletes the run row meanwhile.
    alsZweiter([&] { return db().ausführen(QStringLiteral("UPDATE Wartungen SET gelöscht = True")); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden.\n 3021"));
    messen(QStringLiteral("3"));
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE gelöscht = False")), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDouble(), 0.0);
}

// "OK" on the person starts the run of the item chosen; right before the
// write another workstation writes the item off, maybe giving its number to
// an item of another article. No run is started for it: the message, no run
// row, the person's panel stays open.
TEST_F(Lauf, EinLaufNurFürDasGezeigteGerät)
{
    const struct Fall {
        const char* name;
        bool gelöscht, anderer;
    } fälle[] = {
        {"ausgebucht", true, false},
        {"Nummer an ein anderes Gerät", false, true},
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = False, ArtikelbezeichnungID = ? WHERE InventarNr = ?"),
                       {artikelID, teil});
        ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = ?, ArtikelbezeichnungID = ? WHERE InventarNr = ?"),
                           {fall.gelöscht, fall.anderer ? artikelID + 1 : artikelID, teil});
        });
        ASSERT_NO_FATAL_FAILURE(startAbgelehnt(QStringLiteral("Das Gerät ist nicht mehr vorhanden.\n 3021")));
        EXPECT_TRUE(dazwischen.ausgelöst());
        dialoge->leeren();
        platform::controls::alleFensterVerwerfen();
        f = nullptr;
    }
}

// The step "Druck messen" (at most 5 bar) is shown and 6 bar typed, while
// another workstation changes what the panel shows: the step, its row or
// the run. Either while the panel is open (before "Ok") or right before the
// program's write, the measurement is neither tested against nor filed under
// what the row holds now: the message, nothing documented for the step, the
// panel closed and the run left open.
struct Schrittstörung {
    const char* name;
    const char* sql;      // played by PLATZ2, the step's id bound where it asks for one
    bool mitSchritt;      // the step's id is bound
    bool amSchreiben;     // right before the write, else while the panel is open
    const char* meldung;
    int abgeschlossen = 0;  // runs finished afterwards (by the other workstation)
};

const char* const kSchrittWeg = "Der Arbeitsschritt ist nicht mehr vorhanden.\n 3021";
const char* const kSchrittGeändert = "Der Arbeitsschritt wurde inzwischen an einem anderen Arbeitsplatz geändert.\n 3021";
const char* const kLaufWeg = "Die Wartungsinformation ist nicht mehr vorhanden.\n 3021";
const char* const kLaufAbgeschlossen = "Die Wartung wurde inzwischen an einem anderen Arbeitsplatz abgeschlossen.\n 3021";
const char* const kNeueArbeit = "UPDATE Wartungsarbeiten SET Arbeitsschritt = 'Lautstärke', Werkzeug = 'Pegelmesser', "
                                "[max] = 100, Einheitmax = 'dB', gelöscht = False WHERE ID = ?";

class LaufGestört : public Lauf, public ::testing::WithParamInterface<Schrittstörung> {};

TEST_P(LaufGestört, DerSchrittWirdNurGegenDasGezeigteGeprüftUndAbgelegt)
{
    const Schrittstörung& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    ASSERT_EQ(f->Label31->text(), QStringLiteral("Maximalwert: 5.00 bar"));
    const auto stören = [&] {
        if (fall.mitSchritt)
            db().ausführen(QString::fromUtf8(fall.sql), {druck});
        else
            db().ausführen(QString::fromUtf8(fall.sql));
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    std::optional<testumgebung::Dazwischen> dazwischen;
    if (fall.amSchreiben)
        dazwischen.emplace(platz2, stören);
    else
        platz2.als(stören);
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    messen(QStringLiteral("6"));
    ASSERT_TRUE(dialoge.prüfen());
    if (dazwischen) EXPECT_TRUE(dazwischen->ausgelöst());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE ArbeitsschrittID = ?"), {druck}), 0);
    EXPECT_EQ(dokumentiert(), 1);  // the look
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE OK = True")), fall.abgeschlossen);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDouble(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Lauf, LaufGestört,
    ::testing::Values(
        Schrittstörung{"geloescht_offen", "UPDATE Wartungsarbeiten SET gelöscht = True WHERE ID = ?", true, false, kSchrittWeg},
        Schrittstörung{"geloescht_schreiben", "UPDATE Wartungsarbeiten SET gelöscht = True WHERE ID = ?", true, true, kSchrittWeg},
        Schrittstörung{"neueArbeit_offen", kNeueArbeit, true, false, kSchrittWeg},
        Schrittstörung{"neueArbeit_schreiben", kNeueArbeit, true, true, kSchrittWeg},
        Schrittstörung{"grenze_offen", "UPDATE Wartungsarbeiten SET [max] = 7 WHERE ID = ?", true, false, kSchrittGeändert},
        Schrittstörung{"grenze_schreiben", "UPDATE Wartungsarbeiten SET [max] = 7 WHERE ID = ?", true, true, kSchrittGeändert},
        Schrittstörung{"werkzeug_schreiben", "UPDATE Wartungsarbeiten SET Werkzeug = 'Druckprüfer' WHERE ID = ?", true, true,
                       kSchrittGeändert},
        Schrittstörung{"lauf_schreiben", "UPDATE Wartungen SET gelöscht = True", false, true, kLaufWeg},
        // Another technician ran the item to its end at another workstation.
        Schrittstörung{"abgeschlossen_offen", "UPDATE Wartungen SET OK = True", false, false, kLaufAbgeschlossen, 1},
        Schrittstörung{"abgeschlossen_schreiben", "UPDATE Wartungen SET OK = True", false, true, kLaufAbgeschlossen, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The item written off, or its number given to an item of another article,
// right before a write of the run that changes the item: the failure panel's
// options 2 ("nicht einsetzbar") and 3 (written off), and the end that sets
// its last maintenance. The message, and neither the item nor the stock nor
// the run changed.
struct Gerätestörung {
    const char* name;
    int option;         // 2 or 3 after 6 bar; 0: the end after every step
    bool anderer;       // the number given to an item of another article, else written off
};
void PrintTo(const Gerätestörung& fall, std::ostream* os) { *os << fall.name; }

class LaufGerätWeg : public Lauf, public ::testing::WithParamInterface<Gerätestörung> {};

TEST_P(LaufGerätWeg, DasGerätWirdNurAlsDasGezeigteGeschrieben)
{
    const Gerätestörung& fall = GetParam();
    ASSERT_EQ(bestand(), 1);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const auto stören = [&] {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET gelöscht = ?, ArtikelbezeichnungID = ? WHERE InventarNr = ?"),
                       {!fall.anderer, fall.anderer ? artikelID + 1 : artikelID, teil});
    };
    std::optional<testumgebung::Dazwischen> dazwischen;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Gerät ist nicht mehr vorhanden.\n 3021"));
    if (fall.option != 0) {
        messen(QStringLiteral("6"));
        ASSERT_TRUE(f->Frame9->isVisible());
        klick(f->Option1[fall.option]);
        dazwischen.emplace(platz2, stören);
        klick(f->Command22);
        EXPECT_TRUE(f->Frame9->isVisible());
    } else {
        messen(QStringLiteral("4"));
        // The last step's documentation first, then the end.
        dazwischen.emplace(platz2, stören, 2);
        messen(QStringLiteral("3"));
        EXPECT_FALSE(f->Frame6->isVisible());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen->ausgelöst());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Einsetzbar FROM Einzelteile WHERE InventarNr = ?"), {teil}), -1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT gelöscht FROM Einzelteile WHERE InventarNr = ?"), {teil}), fall.anderer ? 0 : -1);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDouble(), 0.0);
    EXPECT_EQ(bestand(), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE OK = False")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lauf, LaufGerätWeg,
    ::testing::Values(Gerätestörung{"OptionZweiAbgeschrieben", 2, false}, Gerätestörung{"OptionZweiAnderesGerät", 2, true},
                      Gerätestörung{"OptionDreiAbgeschrieben", 3, false}, Gerätestörung{"OptionDreiAnderesGerät", 3, true},
                      Gerätestörung{"EndeAbgeschrieben", 0, false}, Gerätestörung{"EndeAnderesGerät", 0, true}),
    testumgebung::NachName());

// The last step documented, and right before the run's end is written
// another technician ends the same run at another workstation: this one's
// end is refused and the other's date and the item's last maintenance stay.
TEST_F(Lauf, EinAnderswoAbgeschlossenerLaufEndetNichtNochEinmal)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    messen(QStringLiteral("4"));
    const QDateTime dort(QDate(2026, 12, 1), QTime(9, 0));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Wartungen SET OK = True, Datum = ?"), {tag(dort)});
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = ? WHERE InventarNr = ?"), {tag(dort), teil});
    }, 2);
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(kLaufAbgeschlossen));
    messen(QStringLiteral("3"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Wartungen")).alsDatumZeit(), dort);
    EXPECT_EQ(wert(QStringLiteral("SELECT letzteWartung FROM Einzelteile WHERE InventarNr = ?"), {teil}).alsDatumZeit(), dort);
}

// The staff member picked for the run, Huber, changed by another workstation
// right before the program's write: the address deleted, deleted and its id
// given to a new staff member, no longer marked as staff, or renamed. No run
// is started for him and no step is documented for him.
struct Personalstörung {
    const char* name;
    bool löschen;      // PLATZ2 deletes the address first
    const char* sql;   // then plays this, Huber's id bound (none: nothing more)
    QStringList liste; // the staff list of the person panel afterwards
};

void PrintTo(const Personalstörung& fall, std::ostream* os) { *os << fall.name; }

const char* const kMitarbeiterWeg = "Der Mitarbeiter ist nicht mehr vorhanden.\n 3021";

class LaufOhnePerson : public Lauf, public ::testing::WithParamInterface<Personalstörung> {
protected:
    void stören()
    {
        const Personalstörung& fall = GetParam();
        if (fall.löschen) db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {huber});
        if (fall.sql) db().ausführen(QString::fromUtf8(fall.sql), {huber});
    }
    QStringList personen() const
    {
        QStringList t;
        for (int i = 0; i < f->Combo3->count(); ++i) t << ctl::textAus(f->Combo3->itemText(i));
        return t;
    }
};

// At "OK" on the person: the message, no run row, the person panel stays
// with the staff there are now and nobody chosen.
TEST_P(LaufOhnePerson, BeginntNurMitDemGezeigtenMitarbeiter)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { stören(); });
    ASSERT_NO_FATAL_FAILURE(startAbgelehnt(QString::fromUtf8(kMitarbeiterWeg)));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(personen(), GetParam().liste);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_FALSE(f->Command16->isEnabled());
}

// At a step of the run begun for him: the message, nothing documented, the
// run panel closed and the run left open for the next start.
TEST_P(LaufOhnePerson, DokumentiertNurFürDenGezeigtenMitarbeiter)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    ASSERT_TRUE(f->Frame6->isVisible());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { stören(); });
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(kMitarbeiterWeg));
    abhaken();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dokumentiert(), 0);
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_FALSE(menüsGesperrt());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungen WHERE OK = False AND gelöscht = False")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lauf, LaufOhnePerson,
    ::testing::Values(
        Personalstörung{"geloescht", true, nullptr, {QStringLiteral("Meier")}},
        Personalstörung{"geloeschtUndNeuVergeben", true,
                        "INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Schulz', True, '0')",
                        {QStringLiteral("Meier"), QStringLiteral("Schulz")}},
        Personalstörung{"keinPersonalMehr", false, "UPDATE Adressen SET Personal = False WHERE AdressenID = ?",
                        {QStringLiteral("Meier")}},
        Personalstörung{"umbenannt", false, "UPDATE Adressen SET Suchname = 'Hubert' WHERE AdressenID = ?",
                        {QStringLiteral("Hubert"), QStringLiteral("Meier")}}),
    [](const auto& info) { return std::string(info.param.name); });

// While the run is open under "Jahresprüfung", the office gives the article
// the rule "Halbjahresprüfung" (one step of its own). The run's steps are
// documented under the rule whose steps it shows, and the protocol printed
// later names that rule, and each step with the tool and limit it was tested
// against, also after the office gave the pressure step's row to a new work
// step "Lautstärke" (at most 100 dB, "Pegelmesser").
TEST_F(Lauf, DerLaufUndSeinProtokollNennenWasErZeigte)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    const long halbjahr = regel(QStringLiteral("Halbjahresprüfung"), 180);
    schritt(halbjahr, arbeit(QStringLiteral("Reinigen")), 1);
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ? WHERE ArtikelBezeichnungID = ?"),
                              {halbjahr, artikelID});
    });
    abhaken();
    messen(QStringLiteral("4"));
    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    messen(QStringLiteral("3"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE VorschriftID = ? "
                                    "AND Vorschrift = 'Jahresprüfung'"),
                     {regelID}),
              3);

    alsZweiter([&] { return db().ausführen(QString::fromUtf8(kNeueArbeit), {druck}); });
    pp::AufzeichnungsZiel vorschau;
    print::entwurfsfensterRegistrieren();
    print::VorschauErsatz vorschauErsatz(vorschau);
    klick(f->Command25);
    ASSERT_TRUE(f->Frame10->isVisible());
    ASSERT_EQ(f->List2->count(), 1);
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, {}, f->List2->visualItemRect(f->List2->item(0)).center());
    warten();
    klick(f->Command23);
    ASSERT_TRUE(dialoge.prüfen());
    const QStringList texte = vorschau.texte();
    for (const char* t : {"Jahresprüfung", "Druck messen", "Manometer", "4.00 bar", "< 5.00 bar", "Isolation", ">2.00 MOhm"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"Halbjahresprüfung", "Lautstärke", "Pegelmesser", "< 100.00 bar"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(t))) << t;
}

// The run is broken off after the look and the pressure. The office then
// deletes the work step "Druck messen" and records "Lautstärke" (at most
// 100 dB), which takes its freed row in the rule. The run continued shows
// "Lautstärke" as a step still to do and ends only after it was measured.
TEST_F(Lauf, EinFortgesetzterLaufÜberspringtKeinenNeuenSchrittInDerZeileEinesErledigten)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    messen(QStringLiteral("4"));
    klick(f->Command15);
    ASSERT_EQ(dokumentiert(), 2);
    alsZweiter([&] { return db().ausführen(QString::fromUtf8(kNeueArbeit), {druck}); });

    ASSERT_NO_FATAL_FAILURE(starten(meier));
    ASSERT_TRUE(f->Frame6->isVisible());
    EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("Sichtprüfung"), QStringLiteral("Lautstärke"), QStringLiteral("Isolation")}));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Lautstärke")});
    EXPECT_EQ(f->Label31->text(), QStringLiteral("Maximalwert: 100.00 dB"));
    EXPECT_EQ(spalte(2)[1], QString());
    messen(QStringLiteral("60"));
    EXPECT_EQ(rot(), QStringList{QStringLiteral("Isolation")});
    EXPECT_EQ(anzahl(QStringLiteral("SELECT OK FROM Wartungen")), 0);
    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    messen(QStringLiteral("3"));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(anzahl(QStringLiteral("SELECT OK FROM Wartungen")), -1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Wartungsdokumentation WHERE Arbeitsschritt = 'Lautstärke'")), 1);
}

// A run broken off under "Jahresprüfung" (365 days) after the look, and
// continued after the office gave the article "Halbjahresprüfung" (180 days,
// one step "Reinigen"). Its protocol, shown after the article's interval was
// set to 90 days, names the rule and the interval of the steps it ran last.
TEST_F(Lauf, DasProtokollNenntRegelUndIntervallDesLaufs)
{
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    abhaken();
    klick(f->Command15);
    const long halbjahr = regel(QStringLiteral("Halbjahresprüfung"), 180);
    schritt(halbjahr, arbeit(QStringLiteral("Reinigen")), 1);
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ?, Wartungsintervall = 180 "
                                             "WHERE ArtikelBezeichnungID = ?"),
                              {halbjahr, artikelID});
    });
    ASSERT_NO_FATAL_FAILURE(starten(huber));
    ASSERT_EQ(spalte(0), QStringList{QStringLiteral("Reinigen")});
    dialoge->meldungBeantworten(Knopf::nein, kEnde);
    abhaken();
    ASSERT_TRUE(dialoge.prüfen());
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET Wartungsintervall = 90 WHERE ArtikelBezeichnungID = ?"),
                              {artikelID});
    });

    pp::AufzeichnungsZiel vorschau;
    print::entwurfsfensterRegistrieren();
    print::VorschauErsatz vorschauErsatz(vorschau);
    ASSERT_NO_FATAL_FAILURE(mitTeil(teil));
    klick(f->Command25);
    ASSERT_TRUE(f->Frame10->isVisible());
    ASSERT_EQ(f->List2->count(), 1);
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, {}, f->List2->visualItemRect(f->List2->item(0)).center());
    warten();
    klick(f->Command23);
    ASSERT_TRUE(dialoge.prüfen());
    const QStringList texte = vorschau.texte();
    for (const char* t : {"Halbjahresprüfung", "180 Tage", "Sichtprüfung", "Reinigen"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"Jahresprüfung", "90 Tage", "365 Tage"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(t))) << t;
}

} // namespace
} // namespace wartungstest
