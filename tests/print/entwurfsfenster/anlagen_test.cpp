// The attachments of a document kind in the designer: the panel opened from
// "&Anlagen", a file chosen, checked and stored under a title (taking a
// deleted row first, one row per workstation), deleted after a question,
// shown through the shell; printed after a real print of the kind.
#include "entwurfsfenster_umgebung.h"

#include "print/entwurf/entwurf.h"

#include "data/geloeschte_zeilen.h"
#include "support/arbeitsplatz.h"
#include "support/roh.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace entwurfstest;
namespace dlg = platform::dialogs;
using platform::shell::Aufruf;

class Anlagen : public Entwerfen {
protected:
    testumgebung::Shellaufzeichnung shell;
    // A folder with a short path, so that paths of a given length fit.
    QTemporaryDir kurz{QDir::tempPath() + QStringLiteral("/anl-XXXXXX")};

    // A file of that name, with a path of `länge` characters when given (the
    // name is filled with x before its ending).
    QString datei(const QString& name, int länge = 0)
    {
        QString p = kurz.filePath(name);
        if (länge > 0) {
            const qsizetype punkt = p.lastIndexOf(QLatin1Char('.'));
            p.insert(punkt, QString(länge - p.size(), QLatin1Char('x')));
        }
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        return p;
    }
    void panelÖffnen()
    {
        ASSERT_TRUE(testumgebung::menüeintragKlicken(d->Menüleiste, d->Anlagen, d->AnlagenBearbeiten));
        warten();
        ASSERT_TRUE(d->Frame6->isVisible());
    }
    void klick(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        warten();
    }
    // A key where the focus is.
    void taste(Qt::Key k)
    {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus);
        QTest::keyClick(fokus, k);
        warten();
    }
    // "Anlage &hinzufügen" with the file chosen, then the title typed.
    void wählen(const std::optional<QString>& pfad, const QString& titel = {})
    {
        dialoge->dateiÖffnenBeantworten(pfad);
        klick(d->Command10);
        if (d->Frame7->isVisible())
            QTest::keyClicks(d->Text3, titel);
    }
    QStringList titel() const
    {
        QStringList z;
        for (int i = 0; i < d->List2->count(); ++i)
            z << ctl::textAus(d->List2->item(i)->text());
        return z;
    }
    static QStringList anlagen()
    {
        return testumgebung::zeilen(db(), {QStringLiteral("SELECT ID, Titel, Pfad, DruckID, gelöscht, gesperrt, "
                                                          "optional FROM Anlagen ORDER BY ID")});
    }
    static QString zeile(long long id, const QString& titel, const QString& pfad, int druckID, bool optional)
    {
        return QStringLiteral("SELECT ID, Titel, Pfad, DruckID, gelöscht, gesperrt, optional FROM Anlagen ORDER BY "
                              "ID|%1|%2|%3|%4|0|0|%5")
            .arg(id)
            .arg(titel, pfad)
            .arg(druckID)
            .arg(optional ? -1 : 0);
    }
};

// The delivery note's designer: the panel at the left edge with the rest of
// the window locked; a PDF added as an optional "Mietbedingungen"; paths of
// 49 and 50 characters, blank and overlong titles, a cancelled dialog, a
// script, a missing file and a file of another kind; Esc closes the panel.
TEST_F(Anlagen, HinzufuegenUndPruefen)
{
    ASSERT_TRUE(kurz.isValid());
    ASSERT_LT(kurz.path().size(), 30);
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    EXPECT_EQ(d->Frame6->x(), 0);
    EXPECT_FALSE(d->Datei->menuAction()->isEnabled() || d->Bearbeiten->menuAction()->isEnabled()
                 || d->Anlagen->menuAction()->isEnabled() || d->List1->isEnabled());
    EXPECT_FALSE(d->Command11->isEnabled() || d->Command12->isEnabled());
    EXPECT_TRUE(d->Option3[0]->isChecked());
    EXPECT_FALSE(d->Hintergrund->isVisible() || d->Frame7->isVisible());
    EXPECT_EQ(d->abbruchknopf(), d->Command9);

    const QString pdf = datei(QStringLiteral("Mietbedingungen.pdf"));
    ASSERT_NO_FATAL_FAILURE(wählen(pdf));
    EXPECT_EQ(dialoge->angezeigt().back().filter,
              QStringLiteral("Anlagen (*.pdf *.ps *.txt *.png *.jpg *.jpeg *.gif *.tif *.tiff *.bmp)"));
    ASSERT_TRUE(d->Frame7->isVisible());
    EXPECT_EQ(d->Label22->text(), pdf);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3);
    EXPECT_FALSE(d->Command13->isEnabled());
    EXPECT_EQ(d->abbruchknopf(), d->Command14);
    klick(d->Option3[1]);
    klick(d->Text3);
    QTest::keyClicks(d->Text3, QStringLiteral("Mietbedingungen"));
    EXPECT_TRUE(d->Command13->isEnabled());
    EXPECT_EQ(d->standardknopf(), d->Command13);
    // Enter presses "OK".
    taste(Qt::Key_Return);
    EXPECT_FALSE(d->Frame7->isVisible());
    EXPECT_EQ(d->abbruchknopf(), d->Command9);
    EXPECT_EQ(anlagen(), QStringList{zeile(1, QStringLiteral("Mietbedingungen"), pdf, 11, true)});
    EXPECT_EQ(titel(), QStringList{QStringLiteral("Mietbedingungen")});
    EXPECT_EQ(d->List2->item(0)->text(), QStringLiteral("Mietbedingungen") + QString(320, QLatin1Char(' ')) + " 1");

    // 49 characters are stored, with a title of 50; "immer drucken" again.
    const QString lang49 = datei(QStringLiteral("a.pdf"), 49);
    const QString titel50(50, QLatin1Char('T'));
    ASSERT_NO_FATAL_FAILURE(wählen(lang49, titel50));
    EXPECT_TRUE(d->Option3[1]->isChecked());
    klick(d->Option3[0]);
    klick(d->Command13);
    EXPECT_EQ(anlagen().value(1), zeile(2, titel50, lang49, 11, false));
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("Mietbedingungen"), titel50}));

    // Refused: nothing stored, the add panel stays.
    const QString lang50 = datei(QStringLiteral("b.pdf"), 50);
    struct Fall {
        const char* name;
        QString pfad;
        QString titel;
        const char* meldung;
        const char* fenstertitel;
        dlg::Symbol symbol;
    };
    const Fall abgelehnt[] = {
        {"Pfad zu lang", lang50, QStringLiteral("Plan"), "Pfad zu lang!", "Vorbix", dlg::Symbol::keins},
        {"Titel leer", pdf, QStringLiteral("a\b  "), "Kein Titel!", "Der Eingabewächter", dlg::Symbol::ausruf},
        {"Titel zu lang", pdf, QString(51, QLatin1Char('T')), "Der Titel darf höchstens 50 Zeichen lang sein.",
         "Der Eingabewächter", dlg::Symbol::ausruf},
    };
    for (const Fall& f : abgelehnt) {
        SCOPED_TRACE(f.name);
        dialoge->leeren();
        ASSERT_NO_FATAL_FAILURE(wählen(f.pfad, f.titel));
        ASSERT_TRUE(d->Command13->isEnabled());
        dialoge->meldungBeantworten(dlg::Knopf::ok, u8(f.meldung));
        klick(d->Command13);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, u8(f.fenstertitel));
        EXPECT_EQ(dialoge->angezeigt().back().symbol, f.symbol);
        EXPECT_TRUE(d->Frame7->isVisible());
        EXPECT_EQ(anlagen().size(), 2);
        klick(d->Command14);
        EXPECT_FALSE(d->Frame7->isVisible());
        EXPECT_EQ(d->abbruchknopf(), d->Command9);
    }

    // Files that are no document to print, and a cancelled dialog.
    const QString skript = datei(QStringLiteral("start.sh"));
    const QString fehlt = kurz.filePath(QStringLiteral("fehlt.pdf"));
    const QString text = datei(QStringLiteral("brief.odt"));
    const struct {
        QString pfad;
        QString meldung;
    } fremd[] = {
        {skript, QStringLiteral("Die Datei %1 ist ein Programm. Ein Programm kann keine Anlage sein.").arg(skript)},
        {fehlt, QStringLiteral("Die Datei %1 ist nicht vorhanden.").arg(fehlt)},
        {text, u8("Dateien der Art \"odt\" können nicht als Anlage gedruckt werden.\nMöglich sind: pdf, ps, txt, png, "
                  "jpg, jpeg, gif, tif, tiff, bmp.")},
    };
    for (const auto& f : fremd) {
        SCOPED_TRACE(f.pfad.toStdString());
        dialoge->leeren();
        dialoge->dateiÖffnenBeantworten(f.pfad);
        dialoge->meldungBeantworten(dlg::Knopf::ok, f.meldung);
        klick(d->Command10);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_FALSE(d->Frame7->isVisible());
    }
    dialoge->leeren();
    ASSERT_NO_FATAL_FAILURE(wählen(std::nullopt));
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(d->Frame7->isVisible());
    EXPECT_EQ(anlagen().size(), 2);

    taste(Qt::Key_Escape);
    EXPECT_FALSE(d->Frame6->isVisible());
    EXPECT_TRUE(d->Datei->menuAction()->isEnabled() && d->Bearbeiten->menuAction()->isEnabled()
                && d->Anlagen->menuAction()->isEnabled() && d->List1->isEnabled());
    EXPECT_TRUE(shell->aufrufe().empty());
}

// A deleted row of another document is taken with its id; while another
// workstation takes the next deleted row, this one waits and appends.
TEST_F(Anlagen, GeloeschteZeileUndZweiArbeitsplaetze)
{
    einfügen("Anlagen", {{"ID", 7}, {"Titel", "alt"}, {"Pfad", "/alt.pdf"}, {"DruckID", 1}, {"gelöscht", true},
                         {"gesperrt", "x"}, {"optional", true}});
    einfügen("Anlagen", {{"ID", 9}, {"Titel", "alt2"}, {"Pfad", "/alt2.pdf"}, {"DruckID", 1}, {"gelöscht", true}});
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    const QString pdf = datei(QStringLiteral("AGB.pdf"));
    ASSERT_NO_FATAL_FAILURE(wählen(pdf, QStringLiteral("AGB")));
    klick(d->Command13);
    EXPECT_EQ(anlagen().value(0), zeile(7, QStringLiteral("AGB"), pdf, 11, false));

    // The other workstation is in the middle of its own add.
    ASSERT_NO_FATAL_FAILURE(wählen(pdf, QStringLiteral("Datenblatt")));
    std::promise<void> begonnen;
    std::thread anderer([&, datei = db().datei()] {
        testumgebung::Rohzugriff roh(datei);
        roh.ausführen(QStringLiteral("BEGIN IMMEDIATE; UPDATE Anlagen SET gelöscht = 0, DruckID = 17, Titel = 'Vertrag' "
                                     "WHERE ID = (SELECT Min(ID) FROM Anlagen WHERE gelöscht = -1)"));
        begonnen.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        roh.ausführen(QStringLiteral("COMMIT"));
    });
    begonnen.get_future().wait();
    klick(d->Command13);
    anderer.join();
    const QStringList z = anlagen();
    ASSERT_EQ(z.size(), 3);
    EXPECT_TRUE(z[1].contains(QStringLiteral("|9|Vertrag|/alt2.pdf|17|0|")));
    EXPECT_EQ(z[2], zeile(10, QStringLiteral("Datenblatt"), pdf, 11, false));
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("AGB"), QStringLiteral("Datenblatt")}));
    EXPECT_TRUE(dialoge.prüfen());
}

// Deleting asks first and keeps the file; showing hands the path to the
// shell, never a program; without a pick both do nothing.
TEST_F(Anlagen, LoeschenUndZeigen)
{
    const QString agb = datei(QStringLiteral("AGB.pdf"));
    const QString blatt = datei(QStringLiteral("Datenblatt.pdf"));
    const QString skript = datei(QStringLiteral("start.sh"));
    einfügen("Anlagen", {{"Titel", "Datenblatt"}, {"Pfad", blatt}, {"DruckID", 11}, {"gelöscht", false}});
    einfügen("Anlagen", {{"Titel", "AGB"}, {"Pfad", agb}, {"DruckID", 11}, {"gelöscht", false}});
    einfügen("Anlagen", {{"Titel", "Fremd"}, {"Pfad", agb}, {"DruckID", 1}, {"gelöscht", false}});
    einfügen("Anlagen", {{"Titel", "Werkzeug"}, {"Pfad", skript}, {"DruckID", 11}, {"gelöscht", false}});
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
    ASSERT_NO_FATAL_FAILURE(panelÖffnen());
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("AGB"), QStringLiteral("Datenblatt"), QStringLiteral("Werkzeug")}));

    dialoge->leeren();
    d->Command11->setEnabled(true);
    d->Command12->setEnabled(true);
    klick(d->Command11);
    klick(d->Command12);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_TRUE(shell->aufrufe().empty());

    const auto eintragKlicken = [&](int i) {
        QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {}, d->List2->visualItemRect(d->List2->item(i)).center());
        warten();
    };
    eintragKlicken(1);
    dialoge->meldungBeantworten(dlg::Knopf::nein, u8("Wollen Sie die Anlage wirklich löschen?"));
    klick(d->Command11);
    EXPECT_EQ(titel().size(), 3);
    dialoge->meldungBeantworten(dlg::Knopf::ja, u8("Wollen Sie die Anlage wirklich löschen?"));
    klick(d->Command11);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, u8("Der Eingabewächter"));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, dlg::Symbol::frage);
    EXPECT_EQ(dialoge->angezeigt().back().knöpfe, dlg::Knöpfe::jaNein);
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("AGB"), QStringLiteral("Werkzeug")}));
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Anlagen WHERE Titel = 'Datenblatt'")).alsInt(), -1);
    EXPECT_TRUE(QFile::exists(blatt));

    eintragKlicken(0);
    klick(d->Command12);
    ASSERT_EQ(shell->aufrufe().size(), 1u);
    EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::öffnen);
    EXPECT_EQ(shell->aufrufe()[0].ziel, agb);
    // Other results of the shell are not reported.
    shell->setzeErgebnis(platform::shell::ergebnis::keineVerknüpfung);
    klick(d->Command12);
    EXPECT_EQ(shell->aufrufe().size(), 2u);

    eintragKlicken(1);
    dialoge->meldungBeantworten(dlg::Knopf::ok,
                                QStringLiteral("Die Anlage %1 ist ein Programm und wird nicht gestartet.").arg(skript));
    klick(d->Command12);
    EXPECT_EQ(shell->aufrufe().size(), 2u);
    EXPECT_TRUE(dialoge.prüfen());
}

// The list holds an attachment by its id; meanwhile another workstation
// deletes it, and the next attachment of any document takes its row. A
// delete or a show from the old entry writes nothing, opens nothing, says
// so and lists what there is. The other workstation acts before the click,
// or while the question is open.
TEST_F(Anlagen, AlterEintragNachWiederverwendung)
{
    const QString agb = datei(QStringLiteral("AGB.pdf"));
    const QString blatt = datei(QStringLiteral("Datenblatt.pdf"));
    struct Fall {
        const char* name;
        int druckID;         // the document whose new attachment takes the row
        const char* titel;   // and its title
        bool löschen;        // delete, else show
        bool beiDerFrage;    // the other workstation acts while the question is open
    } fälle[] = {
        {"Löschen, Zeile von der Rechnung genommen", 0, "Datenblatt", true, false},
        {"Löschen, Zeile vom Lieferschein genommen", 11, "Datenblatt", true, false},
        {"Löschen, genommen während der Frage", 0, "Datenblatt", true, true},
        {"Zeigen, Zeile von der Rechnung genommen", 0, "Datenblatt", false, false},
        {"Zeigen, Zeile vom Lieferschein genommen", 11, "Datenblatt", false, false},
    };
    ASSERT_NO_FATAL_FAILURE(öffnen(11, 1));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(db().ausführen(QStringLiteral("DELETE FROM Anlagen")) >= 0);
        const long long id = einfügen("Anlagen", {{"Titel", "AGB"}, {"Pfad", agb}, {"DruckID", 11}, {"gelöscht", false},
                                                  {"gesperrt", "0"}, {"optional", false}});
        ASSERT_NO_FATAL_FAILURE(panelÖffnen());
        ASSERT_EQ(titel(), QStringList{QStringLiteral("AGB")});
        QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {},
                          d->List2->visualItemRect(d->List2->item(0)).center());
        warten();
        // The other workstation: deletes "AGB", then adds its attachment,
        // which takes the deleted row.
        const auto anderer = [&] {
            testumgebung::ZweiterArbeitsplatz b(db().datei(), QStringLiteral("B"));
            b.als([&] {
                auto& v = core::zustand().Datenbank;
                ASSERT_EQ(v.ausführen(QStringLiteral("UPDATE Anlagen SET gelöscht = True WHERE ID = ?"), {id}), 1);
                platform::db::Transaktion t(v);
                (void)data::gelöschteZeileOderNeue(v, {QStringLiteral("Anlagen"), QStringLiteral("ID")},
                                                   {{QStringLiteral("Titel"), u8(f.titel)},
                                                    {QStringLiteral("Pfad"), blatt},
                                                    {QStringLiteral("DruckID"), f.druckID},
                                                    {QStringLiteral("gelöscht"), false},
                                                    {QStringLiteral("gesperrt"), QStringLiteral("0")},
                                                    {QStringLiteral("optional"), false}});
                t.bestätigen();
            });
        };
        if (f.beiDerFrage) {
            dialoge->beimAnzeigen = [&](const dlg::Anzeige& a) {
                if (a.text == u8("Wollen Sie die Anlage wirklich löschen?"))
                    anderer();
            };
            dialoge->meldungBeantworten(dlg::Knopf::ja, u8("Wollen Sie die Anlage wirklich löschen?"));
        } else {
            anderer();
        }
        dialoge->meldungBeantworten(dlg::Knopf::ok, QStringLiteral("Die Anlage ist nicht mehr vorhanden."));
        klick(f.löschen ? d->Command11 : d->Command12);
        dialoge->beimAnzeigen = nullptr;
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, u8("Der Eingabewächter"));
        // The row is the other document's attachment, as its workstation left it.
        EXPECT_EQ(anlagen(), QStringList{zeile(id, u8(f.titel), blatt, f.druckID, false)});
        EXPECT_TRUE(shell->aufrufe().empty());
        EXPECT_EQ(titel(), f.druckID == 11 ? QStringList{u8(f.titel)} : QStringList{});
        klick(d->Command9);
    }
}

// After a real print of a delivery note its attachments follow: the optional
// one after its question, only existing files; a preview and another
// document print none.
TEST_F(Anlagen, DruckNachDemLieferschein)
{
    const QString agb = datei(QStringLiteral("Mietbedingungen.pdf"));
    const QString plan = datei(QStringLiteral("Plan.pdf"));
    einfügen("Anlagen", {{"Titel", "Mietbedingungen"}, {"Pfad", agb}, {"DruckID", 11}, {"gelöscht", false},
                         {"optional", true}});
    einfügen("Anlagen", {{"Titel", "Plan"}, {"Pfad", plan}, {"DruckID", 11}, {"gelöscht", true}});
    const auto drucken = [&](int entwurf, int druckNr, bool vorschau) {
        bool erste = true;
        pp::AufzeichnungsZiel ziel;
        print::EntwurfDrucken(entwurf, erste, druckNr, ziel, vorschau);
    };
    for (const dlg::Knopf antwort : {dlg::Knopf::ja, dlg::Knopf::nein}) {
        shell->leeren();
        dialoge->meldungBeantworten(antwort, QStringLiteral("Mietbedingungen drucken?"));
        drucken(1, 11, false);
        EXPECT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Rückfrage"));
        if (antwort == dlg::Knopf::ja) {
            ASSERT_EQ(shell->aufrufe().size(), 1u);
            EXPECT_EQ(shell->aufrufe()[0].art, Aufruf::Art::drucken);
            EXPECT_EQ(shell->aufrufe()[0].ziel, QFileInfo(agb).canonicalFilePath());
        } else {
            EXPECT_TRUE(shell->aufrufe().empty());
        }
    }

    shell->leeren();
    dialoge->leeren();
    drucken(1, 11, true);
    // The quotation with its print options answered.
    QTimer optionen;
    QObject::connect(&optionen, &QTimer::timeout, [&] {
        auto* o = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
        if (o && o->isVisible())
            QTest::mouseClick(o->Command13, Qt::LeftButton);
    });
    optionen.start(5);
    drucken(4, 1, false);
    optionen.stop();
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_TRUE(shell->aufrufe().empty());
}

} // namespace
