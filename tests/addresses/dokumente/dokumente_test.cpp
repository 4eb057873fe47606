// The document register: its checks, the row it writes (a deleted row
// reused first, the table created when the database lacks it), a change of a
// registered document, the file choice by double click and cancelling.
#include "addresses/dokumente.h"
#include "addresses/weitere_fenster.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace ctl = platform::controls;
using addresses::Dokumentenerfassung;
using platform::db::Feldtyp;
using platform::db::Wert;
using platform::dialogs::Art;
using platform::dialogs::Knopf;

namespace {

// The second pass delivers events that handlers queued during the first one, so a window closed by
// a click is settled before the test looks at it.
void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The text is handed to the dialog script as one string with its line break, so a change to the
// window's wording has to be made here as well.
const QString keineAblage = QStringLiteral("Ohne die Angabe wo das Dokument abgelegt wurde ist die Erfassung sinnlos!\n"
                                           "Geben Sie entweder einen Pafd oder eine Ablage-Nr. ein!");

// Each test works on its own folder with a new database file, which starts without the table
// Dokumente. The tests use that: if the table is still absent at the end, nothing was saved.
class AdressenDokumente : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        // A fixed screen of 1024 x 768 at 96 dpi keeps the window's geometry independent of the
        // machine the test runs on.
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        core::zustand().Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        addresses::weitereFensterRegistrieren();
    }
    void TearDown() override
    {
        // The windows go first, while the database in the global state and the screen they were
        // built for still exist; only then are those reset.
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    // The connection is the one in the global state, so a test reads back through the same
    // database the window writes to. The reference is valid until TearDown resets that state.
    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    // The window as an opener prepares it for an order's new document.
    Dokumentenerfassung* öffnen(long auftragNr = 4711, int herkunft = 15)
    {
        // The cast is unchecked: it relies on the name being registered with exactly this class.
        auto* f = static_cast<Dokumentenerfassung*>(ctl::fenster(QStringLiteral("Dokumentenerfassung")));
        f->show();
        // The two numbers reach the window as text and come back in the saved row as AuftragNr and
        // HerkunftID, by default 4711 and 15.
        f->Bezug->setText(QString::number(auftragNr));
        f->Herkunft->setText(QString::number(herkunft));
        warten();
        return f;
    }
    // Text1 holds the description at 0, the path at 1 and the storage number at 2. A
    // default-constructed QDate clears the date. Nothing is saved here; the test clicks Command1
    // itself.
    void eingeben(Dokumentenerfassung* f, const QString& bezeichnung, const QString& pfad, const QString& ablage,
                  const QDate& datum = QDate(2024, 5, 17))
    {
        f->Text1[0]->setText(bezeichnung);
        f->Text1[1]->setText(pfad);
        f->Text1[2]->setText(ablage);
        f->DTPicker1->setzeDatum(datum);
    }
    // ID, AuftragNr, HerkunftID, Bezeichnung, Datum, Pfad, abgelegt, gelöscht, gesperrt of every row as
    // text: Null as "Null", the date as yyyy-mm-dd, yes/no as -1/0.
    QList<QStringList> zeilen()
    {
        QList<QStringList> alle;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, AuftragNr, HerkunftID, Bezeichnung, Datum, Pfad, "
                                                     "abgelegt, gelöscht, gesperrt FROM Dokumente ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList z;
            for (int i = 0; i < rs.feldAnzahl(); ++i) {
                const Wert w = rs.feld(i);
                // Null is asked for before any conversion. Index 4 is Datum in the SELECT above,
                // so reordering the columns there means changing this index too.
                z << (w.istNull() ? QStringLiteral("Null")
                      : i == 4    ? w.alsDatum().toString(Qt::ISODate)
                                  : w.alsText());
            }
            alle << z;
        }
        return alle;
    }
    // Builds an expected row in the column order of zeilen(). The two closing zeros say that a
    // saved row is neither deleted nor locked. An empty date gives an empty text here, not "Null",
    // so rows without a date have to be checked column by column.
    static QStringList zeile(int id, long auftrag, int herkunft, const QString& bezeichnung, const QDate& datum,
                             const QString& pfad, const QString& ablage)
    {
        return {QString::number(id), QString::number(auftrag), QString::number(herkunft), bezeichnung,
                datum.toString(Qt::ISODate), pfad, ablage, QStringLiteral("0"), QStringLiteral("0")};
    }
    static bool offen() { return ctl::istGeladen(QStringLiteral("Dokumentenerfassung")); }
};

TEST_F(AdressenDokumente, FensterUndTabelle)
{
    auto* f = öffnen();
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Neues Dokument erfassen"));
    EXPECT_EQ(f->Text1[1]->toolTip(), QStringLiteral("Doppelklick öffnet Dateiauswahl"));
    EXPECT_FALSE(f->Ändernflag->isChecked());
    // Opening the window alone must not create the table; otherwise its absence would prove
    // nothing in the tests for refused input and cancelling.
    EXPECT_FALSE(db().tabelleExistiert(QStringLiteral("Dokumente")));

    // The first save creates the table.
    eingeben(f, QStringLiteral("Lieferschein Müller"), QString(), QStringLiteral("A-17"));
    f->Command1->click();
    warten();
    EXPECT_FALSE(offen());
    // The path was left empty and is stored as a single blank, not as an empty text or Null.
    EXPECT_EQ(zeilen(), (QList<QStringList>{zeile(1, 4711, 15, QStringLiteral("Lieferschein Müller"),
                                                  QDate(2024, 5, 17), QStringLiteral(" "), QStringLiteral("A-17"))}));
    QStringList felder;
    for (const auto& d : db().felder(QStringLiteral("Dokumente"))) felder << d.name;
    EXPECT_EQ(felder, (QStringList{QStringLiteral("ID"), QStringLiteral("AuftragNr"), QStringLiteral("HerkunftID"),
                                   QStringLiteral("Bezeichnung"), QStringLiteral("Datum"), QStringLiteral("Pfad"),
                                   QStringLiteral("abgelegt"), QStringLiteral("gelöscht"), QStringLiteral("gesperrt")}));
    // Index 4 is Datum, as the list of names just above confirms.
    EXPECT_EQ(db().felder(QStringLiteral("Dokumente"))[4].typ, Feldtyp::DatumZeit);
}

TEST_F(AdressenDokumente, PfadOhneAblageNrUndDatumLeer)
{
    auto* f = öffnen(12, 15);
    eingeben(f, QStringLiteral("Vertrag"), QStringLiteral("/ablage/vertrag.pdf"), QString(), QDate());
    f->Command1->click();
    // There is no warten() before reading: the row is already written when click() returns.
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0][5], QStringLiteral("/ablage/vertrag.pdf"));
    // The mirror image of the first test: with a path given, the empty storage number becomes the
    // blank.
    EXPECT_EQ(z[0][6], QStringLiteral(" "));
    EXPECT_EQ(z[0][4], QStringLiteral("Null"));
}

TEST_F(AdressenDokumente, PflichtangabenFehlen)
{
    // Each case breaks one rule. The first has a path and a storage number but no description, the
    // second has a description but neither of the other two.
    const struct {
        const char* bezeichnung;
        const char* pfad;
        const char* ablage;
        QString meldung;
        int fokus;
    } fälle[] = {
        {"", "/ablage/a.pdf", "A-1", QStringLiteral("Keine Bezeichnung eingegeben!"), 0},
        {"Vertrag", "", "", keineAblage, 1},
    };
    auto* f = öffnen();
    ASSERT_TRUE(f->isVisible());
    f->activateWindow();
    warten();
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        // A new script for each case starts with an empty list of shown dialogs, so the count of
        // one below refers to this case alone.
        testumgebung::Dialogskript dialoge;
        // The answer has to be queued before the click, because the message comes up while the
        // click is still being handled.
        dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
        eingeben(f, QString::fromUtf8(fall.bezeichnung), QString::fromUtf8(fall.pfad), QString::fromUtf8(fall.ablage));
        f->Command1->click();
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        EXPECT_TRUE(offen());
        // The focus goes to the box to be filled in: 0 for the description, 1 for the path,
        // although a storage number would satisfy the second check too.
        EXPECT_EQ(f->focusWidget(), f->Text1[fall.fokus]);
        // Nothing written, and the boxes keep what was typed.
        EXPECT_FALSE(db().tabelleExistiert(QStringLiteral("Dokumente")));
        EXPECT_EQ(f->Text1[1]->text(), QString::fromUtf8(fall.pfad));
    }
}

TEST_F(AdressenDokumente, GelöschteZeileWirdWiederverwendet)
{
    // The table is created by hand because rows have to be inserted before the window has saved
    // anything.
    addresses::DokumenteTabelleAnlegen();
    // The insert gives no ID. The rows are numbered 1 and 2 in the order of the calls, and the
    // expected row below relies on that.
    auto einfügen = [](const char* bezeichnung, bool gelöscht) {
        db().ausführen(QStringLiteral("INSERT INTO Dokumente (AuftragNr, HerkunftID, Bezeichnung, Pfad, abgelegt, "
                                      "gelöscht, gesperrt) VALUES (1, 15, ?, ' ', 'X', ?, '0')"),
                       {QString::fromUtf8(bezeichnung), gelöscht});
    };
    einfügen("Bleibt", false);
    einfügen("Weg", true);
    // Order 99 differs from the 1 in the prepared rows, so the comparison shows that AuftragNr is
    // overwritten too.
    auto* f = öffnen(99, 15);
    eingeben(f, QStringLiteral("Neu"), QString(), QStringLiteral("B-2"));
    f->Command1->click();
    warten();
    auto z = zeilen();
    ASSERT_EQ(z.size(), 2);
    // The deleted row keeps its ID 2, takes the new values and loses its deleted mark, while the
    // row count stays at two.
    EXPECT_EQ(z[1], zeile(2, 99, 15, QStringLiteral("Neu"), QDate(2024, 5, 17), QStringLiteral(" "), QStringLiteral("B-2")));

    // No deleted row left: a new one is appended.
    f = öffnen(99, 15);
    eingeben(f, QStringLiteral("Noch eins"), QStringLiteral("/a/b.pdf"), QString());
    f->Command1->click();
    warten();
    z = zeilen();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[2][0], QStringLiteral("3"));
    EXPECT_EQ(z[0][3], QStringLiteral("Bleibt"));
}

TEST_F(AdressenDokumente, ÄndernEinesRegistriertenDokuments)
{
    auto* f = öffnen(7, 15);
    eingeben(f, QStringLiteral("Angebot"), QString(), QStringLiteral("A-1"));
    f->Command1->click();
    warten();
    // A lock mark is set so that the "0" expected after the change shows that saving clears it.
    db().ausführen(QStringLiteral("UPDATE Dokumente SET gesperrt = 'Lager'"));

    f = öffnen(7, 15);
    // The ID together with the ticked Ändernflag turns the save into a change of that row. A newly
    // opened window has the flag off and would add a document instead.
    f->ID->setText(QStringLiteral("1"));
    f->Ändernflag->setChecked(true);
    eingeben(f, QStringLiteral("Angebot 2"), QStringLiteral("/a/angebot.pdf"), QString(), QDate(2024, 6, 1));
    f->Command1->click();
    warten();
    EXPECT_FALSE(offen());
    EXPECT_EQ(zeilen(), (QList<QStringList>{zeile(1, 7, 15, QStringLiteral("Angebot 2"), QDate(2024, 6, 1),
                                                  QStringLiteral("/a/angebot.pdf"), QStringLiteral(" "))}));

    // A row that is not there is not replaced by another one.
    f = öffnen(7, 15);
    // Row 1 is the only one in the table, so ID 5 finds nothing.
    f->ID->setText(QStringLiteral("5"));
    f->Ändernflag->setChecked(true);
    eingeben(f, QStringLiteral("Falsch"), QString(), QStringLiteral("Z"));
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dokument kann nicht gespeichert werden!\n"
                                                          "Das Dokument wurde nicht gefunden!"));
    f->Command1->click();
    EXPECT_TRUE(offen());
    // The row count and the old description together rule out both an appended row and an
    // overwritten one.
    EXPECT_EQ(zeilen().size(), 1);
    EXPECT_EQ(zeilen()[0][3], QStringLiteral("Angebot 2"));
}

TEST_F(AdressenDokumente, DoppelklickWähltDieDatei)
{
    auto* f = öffnen();
    // sendEvent delivers the double click directly, so the file dialog has been answered by the
    // time the lambda returns.
    auto doppelklick = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        testumgebung::Dialogskript dialoge;
        // Each pass offers another name, Beleg0.pdf to Beleg2.pdf, so a path left over from the
        // pass before would not match.
        const QString gewählt = pfad(QStringLiteral("Beleg%1.pdf").arg(i));
        dialoge->dateiÖffnenBeantworten(gewählt);
        doppelklick(f->Text1[i]);
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].art, Art::dateiÖffnen);
        // Whichever of the three boxes is double-clicked, the chosen file lands in the path box.
        EXPECT_EQ(f->Text1[1]->text(), gewählt);
    }
    // Cancelling the dialog leaves the path.
    testumgebung::Dialogskript dialoge;
    dialoge->dateiÖffnenBeantworten(std::nullopt);
    doppelklick(f->Text1[1]);
    // Beleg2.pdf comes from the last pass of the loop.
    EXPECT_EQ(f->Text1[1]->text(), pfad(QStringLiteral("Beleg2.pdf")));
    EXPECT_TRUE(f->Text1[0]->text().isEmpty());
}

TEST_F(AdressenDokumente, AbbrechenSpeichertNichts)
{
    auto* f = öffnen();
    // These entries would pass both checks, so it is the cancelling that keeps the table from
    // being created.
    eingeben(f, QStringLiteral("Angebot"), QString(), QStringLiteral("A-1"));
    f->Command3->click();  // "&Löschen" has no action
    EXPECT_TRUE(offen());
    f->Command2->click();
    warten();
    EXPECT_FALSE(offen());
    EXPECT_FALSE(db().tabelleExistiert(QStringLiteral("Dokumente")));
    // The next opening starts empty.
    f = öffnen();
    EXPECT_TRUE(f->Text1[0]->text().isEmpty());
    // A newly opened window proposes today's date, not the 17 May 2024 entered before.
    EXPECT_EQ(f->DTPicker1->datum(), QDate::currentDate());
}

} // namespace
