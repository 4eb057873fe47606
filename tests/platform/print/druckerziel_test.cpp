/*
 * Prints through DruckerZiel into real PDF files and checks which files appear, how many pages
 * they hold and what the user is told when printing fails. Other tests follow drucker(), the
 * target shared by the whole process, which a DruckerErsatz replaces for as long as it lives.
 * druckerEinrichten() passes the choice made in the dialog on to that target. The dialogs are
 * answered by a Dialogskript, whose answers have to be queued before the call that opens them.
 */
#include "hilfen.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/druck.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>

using namespace platform::print;
using platform::dialogs::Druckerwahl;
using platform::dialogs::Knopf;

namespace {

// Each test writes into the folder of its fixture, so file names can be reused and a file's
// absence can be checked.
class PdfDruck : public testumgebung::MitOrdner {
protected:
    static int seiten(const QString& datei) { return testumgebung::pdfSeiten(datei); }
    static QByteArray anfang(const QString& datei)
    {
        // Five bytes are enough for the signature "%PDF-". A file that cannot be opened gives an
        // empty array, which fails the comparison instead of stopping the test.
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }
};

// Prints the given number of pages with one line each and ends the document.
bool seitenDrucken(Zeichenziel& ziel, int anzahl)
{
    for (int i = 1; i <= anzahl; ++i) {
        // The page change comes before every page but the first, so the document has no empty page
        // at its end.
        if (i > 1)
            ziel.neueSeite();
        ziel.drucke(QStringLiteral("Seite %1").arg(i));
    }
    // Success is known only on ending the document; the output calls themselves report nothing
    // here.
    return ziel.dokumentBeenden();
}

} // namespace

TEST_F(PdfDruck, ZweiSeitenWerdenEinePdfDateiMitZweiSeiten)
{
    const QString datei = pfad(QStringLiteral("Rechnung.pdf"));
    DruckerZiel drucker(DruckerZiel::Pdf{datei});
    drucker.setzeMaßeinheit(Maßeinheit::Millimeter);
    // A PDF target offers the full A4 sheet of 210 by 297 mm, with no margins taken off.
    EXPECT_DOUBLE_EQ(drucker.skalenbreite(), 210.0);
    EXPECT_DOUBLE_EQ(drucker.skalenhöhe(), 297.0);

    drucker.setzeSchrift({"Arial", 25, true});
    drucker.setzeLinienbreite(15);
    drucker.rechteck(20, 10, 190, 24);
    drucker.setzePosition(30, 12);
    drucker.drucke(QStringLiteral("Rechnung"));
    drucker.gefülltesRechteck(20, 40, 60, 50, 0xC0C0C0);
    drucker.neueSeite();
    drucker.setzeSchrift({"Times New Roman", 10});
    drucker.drucke(QStringLiteral("Seite 2"));
    drucker.neueSeite();  // ending right after a new page prints no empty page
    // The counter already reads 3 although the file will have two pages, so seite() is not the
    // number of pages printed.
    EXPECT_EQ(drucker.seite(), 3);
    drucker.dokumentBeenden();
    EXPECT_EQ(drucker.seite(), 1);

    // The list names the files written, and it is filled once a document has been ended.
    EXPECT_EQ(drucker.pdfDateien(), QStringList{datei});
    EXPECT_EQ(anfang(datei), QByteArray("%PDF-"));
    EXPECT_EQ(seiten(datei), 2);
}

TEST_F(PdfDruck, JedesDokumentEineDateiUndEinAbbruchKeine)
{
    const QString datei = pfad(QStringLiteral("Liste.pdf"));
    DruckerZiel drucker(DruckerZiel::Pdf{datei});
    drucker.setzeMaßeinheit(Maßeinheit::Millimeter);
    drucker.dokumentBeenden();  // nothing printed: no file
    EXPECT_TRUE(drucker.pdfDateien().isEmpty());
    EXPECT_FALSE(QFile::exists(datei));

    drucker.drucke(QStringLiteral("Kopie 1"));
    drucker.dokumentBeenden();
    drucker.drucke(QStringLiteral("verworfen"));
    // The aborted document leaves no file and uses up no number, so "Kopie 2" becomes Liste-2.pdf
    // and not Liste-3.pdf.
    drucker.dokumentAbbrechen();
    drucker.drucke(QStringLiteral("Kopie 2"));
    drucker.dokumentBeenden();

    const QString zweite = pfad(QStringLiteral("Liste-2.pdf"));
    EXPECT_EQ(drucker.pdfDateien(), (QStringList{datei, zweite}));
    EXPECT_EQ(seiten(datei), 1);
    EXPECT_EQ(seiten(zweite), 1);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Liste-3.pdf"))));
}

TEST_F(PdfDruck, QuerformatTauschtDenDruckbereich)
{
    DruckerZiel drucker(DruckerZiel::Pdf{pfad(QStringLiteral("quer.pdf"))});
    drucker.setzeMaßeinheit(Maßeinheit::Millimeter);
    drucker.setzeAusrichtung(Ausrichtung::Querformat);
    // A small tolerance is used because the page size is converted between units and may be off in
    // the last digits.
    EXPECT_NEAR(drucker.skalenbreite(), 297.0, 1e-9);
    EXPECT_NEAR(drucker.skalenhöhe(), 210.0, 1e-9);
    // Naming a printer is stored but does not turn a PDF target into a printer; the document below
    // still goes to the file.
    drucker.setzeDruckername(QStringLiteral("Büro"));
    EXPECT_EQ(drucker.druckername(), QStringLiteral("Büro"));
    drucker.drucke(QStringLiteral("Monatsübersicht"));
    drucker.dokumentBeenden();
    const QString datei = pfad(QStringLiteral("quer.pdf"));
    EXPECT_EQ(seiten(datei), 1) << "a PDF target stays a PDF target";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // PDF measures in points, 72 to the inch. The long side of A4 is 297 / 25.4 * 72 = 841.9,
    // rounded to 842, and it comes first because the page is wider than high.
    EXPECT_TRUE(f.readAll().contains("/MediaBox [0 0 842")) << "an A4 page lying on its side";
}

TEST(Drucker, ErsatzGiltSolangeErLebt)
{
    AufzeichnungsZiel außen;
    AufzeichnungsZiel innen;
    Zeichenziel* vorher = nullptr;
    {
        // The constructor puts außen in place and the end of the block takes it away again.
        // Replacements nest, so leaving the inner block brings back außen and not the system's
        // printer.
        DruckerErsatz ersatz(außen);
        EXPECT_EQ(&drucker(), &außen);
        {
            DruckerErsatz zweiter(innen);
            EXPECT_EQ(&drucker(), &innen);
            drucker().drucke(QStringLiteral("innen"));
        }
        EXPECT_EQ(&drucker(), &außen);
        // Reaches außen through drucker(), which the last line confirms by reading the copies from
        // the object itself.
        drucker().setzeKopien(3);
    }
    vorher = &drucker();
    EXPECT_NE(vorher, &außen);
    EXPECT_NE(dynamic_cast<DruckerZiel*>(vorher), nullptr) << "without a replacement: the system's printer";
    // Compares addresses: repeated calls must give the same object, or settings made through one
    // call would be lost to the next.
    EXPECT_EQ(&drucker(), vorher) << "one printer for the whole process";
    EXPECT_EQ(innen.texte(), QStringList{"innen"});
    EXPECT_EQ(außen.kopien(), 3);
}

TEST_F(PdfDruck, DieWahlImDruckerdialogGiltFürDieFolgendenAusdrucke)
{
    // The process's printer as the program starts with it: the system's printer.
    DruckerZiel system;
    // Declared after system, so it is destroyed first and the process never points to a target
    // that is already gone.
    DruckerErsatz ersatz(system);
    system.setzeMaßeinheit(Maßeinheit::Millimeter);
    system.setzeSchriftgröße(14);
    const QString datei = pfad(QStringLiteral("Telefonliste.pdf"));
    const QString daneben = pfad(QStringLiteral("Telefonliste-2.pdf"));
    testumgebung::Dialogskript dialoge;

    // The choice holds a printer name, the number of copies and a PDF file. The empty name
    // together with a path selects the file.
    dialoge->druckerBeantworten(Druckerwahl{QString(), 3, datei});
    EXPECT_TRUE(druckerEinrichten());
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("1")) << "the dialog opens with the copies set";
    EXPECT_EQ(system.pdfDatei(), datei);
    EXPECT_EQ(system.kopien(), 3);
    EXPECT_EQ(system.maßeinheit(), Maßeinheit::Millimeter) << "the other settings stay";
    EXPECT_EQ(system.schrift().größe, 14);
    EXPECT_DOUBLE_EQ(system.skalenbreite(), 210.0) << "a PDF page without margins";
    // Prints through drucker() and not through system, to show that the choice reaches whoever
    // asks for the process's printer.
    EXPECT_TRUE(seitenDrucken(drucker(), 2));
    EXPECT_TRUE(testumgebung::istPdf(datei));
    EXPECT_EQ(seiten(datei), 2);

    // Cancel changes nothing: the next printout goes beside the file.
    dialoge->druckerBeantworten(std::nullopt);
    // Still one dialog: queuing an answer shows nothing, and neither did the printing in between.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(druckerEinrichten());
    // The dialog now suggests 3, the copies from the first choice, which shows that it reads them
    // from the target.
    EXPECT_EQ(dialoge->angezeigt().back().vorschlag, QStringLiteral("3"));
    // The target remains set to Telefonliste.pdf, which this target has already written, so the
    // document becomes Telefonliste-2.pdf.
    EXPECT_TRUE(seitenDrucken(drucker(), 1));
    EXPECT_EQ(seiten(daneben), 1);

    // The same file chosen again is written anew, after the question.
    dialoge->druckerBeantworten(Druckerwahl{QString(), 1, datei});
    // The file exists by now, so choosing it brings up a second question, and its answer has to be
    // in the script as well.
    dialoge->ersetzenBeantworten(Knopf::ja, datei);
    EXPECT_TRUE(druckerEinrichten());
    EXPECT_TRUE(seitenDrucken(drucker(), 3));
    EXPECT_EQ(seiten(datei), 3);
    // The list has one entry per document, not per file, so the rewritten file appears twice.
    // Choosing it again also started over with the plain name instead of going on to -3.
    EXPECT_EQ(system.pdfDateien(), (QStringList{datei, daneben, datei}));

    // A printer chosen by name: the printouts go to a printer again.
    dialoge->druckerBeantworten(Druckerwahl{QStringLiteral("Büro"), 2, QString()});
    EXPECT_TRUE(druckerEinrichten());
    // A choice without a file ends the PDF output; the path from before must not linger, or
    // printouts would go on landing in the file.
    EXPECT_FALSE(system.istPdf());
    EXPECT_EQ(system.druckername(), QStringLiteral("Büro"));
    EXPECT_EQ(system.kopien(), 2);
}

TEST_F(PdfDruck, OhneDruckerEineMeldungJeDokumentUndNichtsGedruckt)
{
    // The expectations below hold only on a machine where no printer is set up.
    OHNE_DRUCKER_NÖTIG();
    DruckerZiel system;
    testumgebung::Dialogskript dialoge;
    // A single answer is queued for a box, two texts and a page change, so a message for each
    // output would find no answer.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es ist kein Drucker eingerichtet."));
    system.rechteck(100, 100, 2000, 800);
    system.drucke(QStringLiteral("Telefonliste"));
    system.neueSeite();
    system.drucke(QStringLiteral("Seite 2"));
    EXPECT_FALSE(system.dokumentBeenden());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u) << "one message for the whole document";
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    // A failed document is closed all the same, and the next one begins at page 1.
    EXPECT_EQ(system.seite(), 1);

    EXPECT_TRUE(system.dokumentBeenden()) << "a document without output has nothing to fail";
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es ist kein Drucker eingerichtet."));
    EXPECT_FALSE(seitenDrucken(system, 1)) << "every further document is told again";

    // A PDF file chosen meanwhile is written.
    const QString datei = pfad(QStringLiteral("Liste.pdf"));
    // Switches the same target from the missing printer to a file; the failures before must not
    // keep it from printing.
    system.setzePdfDatei(datei);
    EXPECT_TRUE(seitenDrucken(system, 1));
    EXPECT_EQ(seiten(datei), 1);
}

TEST_F(PdfDruck, EinDruckauftragDerNichtBeginntWirdGemeldet)
{
    // The folder "fehlt" has not been created, so the print job cannot open its file.
    const QString datei = QDir(pfad(QStringLiteral("fehlt"))).filePath(QStringLiteral("Liste.pdf"));
    DruckerZiel pdf(DruckerZiel::Pdf{datei});
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Druckauftrag konnte nicht gestartet werden.\n") + datei);
    EXPECT_FALSE(seitenDrucken(pdf, 2));
    // A document that failed is not listed, so pdfDateien() can be read as the files that really
    // exist.
    EXPECT_TRUE(pdf.pdfDateien().isEmpty());
    EXPECT_FALSE(QFile::exists(datei));
    ASSERT_TRUE(dialoge.prüfen());

    // Once the folder is there the same target prints, into the file itself.
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("fehlt"))));
    // The failed attempt took no number: the pages go to Liste.pdf itself, not to Liste-2.pdf.
    EXPECT_TRUE(seitenDrucken(pdf, 2));
    EXPECT_EQ(pdf.pdfDateien(), QStringList{datei});
    EXPECT_EQ(seiten(datei), 2);
}

TEST(Drucker, DieWahlErreichtAuchDenErsatz)
{
    AufzeichnungsZiel papier;
    DruckerErsatz ersatz(papier);
    testumgebung::Dialogskript dialoge;
    // Both answers are queued at once and used in this order, one for each call of
    // druckerEinrichten().
    dialoge->druckerBeantworten(Druckerwahl{QStringLiteral("Lager"), 2, QString()});
    dialoge->druckerBeantworten(Druckerwahl{QString(), 1, QStringLiteral("/tmp/liste.pdf")});
    ASSERT_TRUE(druckerEinrichten());
    drucker().drucke(QStringLiteral("eins"));
    drucker().dokumentBeenden();
    ASSERT_TRUE(druckerEinrichten());
    drucker().drucke(QStringLiteral("zwei"));
    drucker().dokumentBeenden();
    // Picks out the document ends, since these records carry the printer, the copies and the file
    // in force when the document was closed.
    const QList<Vorgang> enden = papier.vorgänge(Vorgangsart::Dokumentende);
    ASSERT_EQ(enden.size(), 2);
    EXPECT_EQ(enden[0].drucker, QStringLiteral("Lager"));
    EXPECT_EQ(enden[0].kopien, 2);
    // The second choice came after this document had ended and does not change its record.
    EXPECT_EQ(enden[0].pdfDatei, QString());
    EXPECT_EQ(enden[1].pdfDatei, QStringLiteral("/tmp/liste.pdf"));
    EXPECT_EQ(enden[1].kopien, 1);
}
