/*
 * Prints through one QPainter on a QPrinter that is set up for a system printer or for a PDF file.
 * Nothing reaches the device until maler() is asked for the painter: it begins the document, then
 * carries out the page changes that seiteBeginnen() has only counted. dokumentEnde() and
 * dokumentAbbruch() close the job and clear the page count and the failure mark for the next
 * document. Whoever replaces the device must have ended the painter first.
 */
#include "platform/print/druckerziel.h"

#include "platform/dialogs/dialoge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

namespace {

QPageLayout::Orientation qtAusrichtung(Ausrichtung a)
{
    return a == Ausrichtung::Querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize seitenformat(const QString& papier)
{
    // The fuzzy match lets a millimetre size that misses a standard size by a rounding difference
    // still count as that standard size.
    return QPageSize(papiergrößeMm(papier), QPageSize::Millimeter, papier, QPageSize::FuzzyMatch);
}

void druckfehler(const QString& text)
{
    dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf);
}

} // namespace

DruckerZiel::DruckerZiel(const QString& druckername)
{
    // The base version is called because the override of this class uses drucker_, which is null
    // until gerätEinrichten() has run.
    Zeichenziel::setzeDruckername(druckername);
    gerätEinrichten();
}

DruckerZiel::DruckerZiel(Pdf pdf)
{
    Zeichenziel::setzePdfDatei(pdf.datei);
    gerätEinrichten();
}

DruckerZiel::~DruckerZiel()
{
    if (maler_.isActive())
        maler_.end();
}

void DruckerZiel::gerätEinrichten()
{
    // This destroys the previous QPrinter, so maler_ must not be active on it. Printer name, paper
    // and orientation are then applied again from the values the base class keeps.
    drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (istPdf()) {
        drucker_->setOutputFormat(QPrinter::PdfFormat);
        drucker_->setOutputFileName(pdfDatei());
        drucker_->setResolution(600);
    } else if (!Zeichenziel::druckername().isEmpty()) {
        drucker_->setPrinterName(Zeichenziel::druckername());
    }
    drucker_->setPageSize(seitenformat(papier()));
    drucker_->setPageOrientation(qtAusrichtung(ausrichtung()));
    if (istPdf())
        drucker_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString DruckerZiel::druckername() const
{
    const QString name = Zeichenziel::druckername();
    return name.isEmpty() && !istPdf() ? drucker_->printerName() : name;
}

void DruckerZiel::setzeDruckername(const QString& name)
{
    Zeichenziel::setzeDruckername(name);
    // While a document is open the name is only kept; dokumentBeginnen() passes it to the device
    // for the next one.
    if (!istPdf() && !name.isEmpty() && !maler_.isActive())
        drucker_->setPrinterName(name);
}

void DruckerZiel::setzePdfDatei(const QString& datei)
{
    if (maler_.isActive())
        dokumentBeenden();
    Zeichenziel::setzePdfDatei(datei);
    // Count, pending pages and failure mark belong to the previous output. Clearing the mark lets
    // the next drawing call try to begin a document on the new device.
    dateiDokumente_ = 0;
    ausstehendeSeiten_ = 0;
    fehlgeschlagen_ = false;
    gerätEinrichten();
}

QSizeF DruckerZiel::druckbereichMm() const
{
    return drucker_->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

double DruckerZiel::pixelJeMm() const
{
    // At 600 dots per inch this gives 600 / 25.4 = 23.62 pixels per millimetre.
    return drucker_->resolution() / 25.4;
}

QString DruckerZiel::nächsteDatei() const
{
    if (dateiDokumente_ == 0)
        return pdfDatei();
    // With one document written, "liste.tag.pdf" gives "liste.tag-2.pdf": only the last extension
    // is split off. "liste" without an extension gives "liste-2".
    const QFileInfo info(pdfDatei());
    const QString nummer = QStringLiteral("-%1").arg(dateiDokumente_ + 1);
    const QString name = info.suffix().isEmpty()
        ? info.fileName() + nummer
        : info.completeBaseName() + nummer + QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

bool DruckerZiel::dokumentBeginnen()
{
    QString ziel;
    if (istPdf()) {
        ziel = nächsteDatei();
        drucker_->setOutputFileName(ziel);
    } else {
        // Without a printer Qt would begin a PDF file without a name.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            druckfehler(QStringLiteral("Es ist kein Drucker eingerichtet."));
            return false;
        }
        const QString name = Zeichenziel::druckername();
        if (!name.isEmpty() && drucker_->printerName() != name)
            drucker_->setPrinterName(name);
        // Copies are read when the document begins, so a later change counts from the next
        // document on.
        drucker_->setCopyCount(kopien());
        ziel = drucker_->printerName();
    }
    if (maler_.begin(drucker_.get()))
        return true;
    druckfehler(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden.")
                + (ziel.isEmpty() ? QString() : QStringLiteral("\n") + ziel));
    return false;
}

QPainter* DruckerZiel::maler()
{
    if (!maler_.isActive()) {
        // After a failed start each further drawing call ends here, so the message appears once
        // per document and not once per operation.
        if (fehlgeschlagen_)
            return nullptr;
        if (!dokumentBeginnen()) {
            fehlgeschlagen_ = true;
            return nullptr;
        }
    }
    // A page begun before any output counts too: the document opens on page 1, which stays empty,
    // and the output lands on page 2.
    for (; ausstehendeSeiten_ > 0; --ausstehendeSeiten_)
        drucker_->newPage();
    return &maler_;
}

void DruckerZiel::seiteBeginnen()
{
    ++ausstehendeSeiten_;
}

bool DruckerZiel::dokumentEnde()
{
    // A document without any output gives true, although no job was begun.
    bool gedruckt = !fehlgeschlagen_;
    if (maler_.isActive()) {
        gedruckt = maler_.end();
        if (gedruckt && istPdf()) {
            geschrieben_.append(drucker_->outputFileName());
            ++dateiDokumente_;
        }
    }
    // A device whose job did not begin is not used again.
    if (fehlgeschlagen_)
        gerätEinrichten();
    ausstehendeSeiten_ = 0;
    fehlgeschlagen_ = false;
    return gedruckt;
}

void DruckerZiel::dokumentAbbruch()
{
    if (maler_.isActive()) {
        // The job is aborted while the painter is still active, and the file is removed only after
        // end() has released it. dateiDokumente_ does not change, so the next document takes the
        // same file name.
        drucker_->abort();
        maler_.end();
        if (istPdf())
            QFile::remove(drucker_->outputFileName());
    }
    if (fehlgeschlagen_)
        gerätEinrichten();
    ausstehendeSeiten_ = 0;
    fehlgeschlagen_ = false;
}

void DruckerZiel::ausrichtungGeändert()
{
    drucker_->setPageOrientation(qtAusrichtung(ausrichtung()));
}

void DruckerZiel::papierGeändert()
{
    drucker_->setPageSize(seitenformat(papier()));
    if (istPdf())
        drucker_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace platform::print
