#include "hilfen.h"

#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "support/testumgebung.h"

#include <QFile>
#include <QRegularExpression>

using namespace platform::print;

namespace {

class PdfDruck : public testumgebung::MitOrdner {
protected:
    // Pages of a PDF file written by the target: its page objects.
    static int seiten(const QString& datei)
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QString inhalt = QString::fromLatin1(f.readAll());
        static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
        return int(inhalt.count(seite));
    }
    static QByteArray anfang(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }
};

} // namespace

TEST_F(PdfDruck, ZweiSeitenWerdenEinePdfDateiMitZweiSeiten)
{
    const QString datei = pfad(QStringLiteral("Rechnung.pdf"));
    DruckerZiel drucker(DruckerZiel::Pdf{datei});
    drucker.setzeMaßeinheit(Maßeinheit::Millimeter);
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
    EXPECT_EQ(drucker.seite(), 3);
    drucker.dokumentBeenden();
    EXPECT_EQ(drucker.seite(), 1);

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
    EXPECT_NEAR(drucker.skalenbreite(), 297.0, 1e-9);
    EXPECT_NEAR(drucker.skalenhöhe(), 210.0, 1e-9);
    drucker.setzeDruckername(QStringLiteral("Büro"));
    EXPECT_EQ(drucker.druckername(), QStringLiteral("Büro"));
    drucker.drucke(QStringLiteral("Monatsübersicht"));
    drucker.dokumentBeenden();
    const QString datei = pfad(QStringLiteral("quer.pdf"));
    EXPECT_EQ(seiten(datei), 1) << "a PDF target stays a PDF target";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/MediaBox [0 0 842")) << "an A4 page lying on its side";
}

TEST(Drucker, ErsatzGiltSolangeErLebt)
{
    AufzeichnungsZiel außen;
    AufzeichnungsZiel innen;
    Zeichenziel* vorher = nullptr;
    {
        DruckerErsatz ersatz(außen);
        EXPECT_EQ(&drucker(), &außen);
        {
            DruckerErsatz zweiter(innen);
            EXPECT_EQ(&drucker(), &innen);
            drucker().drucke(QStringLiteral("innen"));
        }
        EXPECT_EQ(&drucker(), &außen);
        drucker().setzeKopien(3);
    }
    vorher = &drucker();
    EXPECT_NE(vorher, &außen);
    EXPECT_NE(dynamic_cast<DruckerZiel*>(vorher), nullptr) << "without a replacement: the system's printer";
    EXPECT_EQ(&drucker(), vorher) << "one printer for the whole process";
    EXPECT_EQ(innen.texte(), QStringList{"innen"});
    EXPECT_EQ(außen.kopien(), 3);
}
