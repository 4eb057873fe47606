#include "platform/print/druckerziel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace platform::print {

namespace {

QPageLayout::Orientation qtAusrichtung(Ausrichtung a)
{
    return a == Ausrichtung::Querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

DruckerZiel::DruckerZiel(const QString& druckername)
    : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (!druckername.isEmpty())
        setzeDruckername(druckername);
    drucker_->setPageSize(QPageSize(QPageSize::A4));
    drucker_->setPageOrientation(QPageLayout::Portrait);
}

DruckerZiel::DruckerZiel(Pdf pdf)
    : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdfDatei_(pdf.datei)
{
    drucker_->setOutputFormat(QPrinter::PdfFormat);
    drucker_->setOutputFileName(pdfDatei_);
    drucker_->setResolution(600);
    drucker_->setPageSize(QPageSize(QPageSize::A4));
    drucker_->setPageOrientation(QPageLayout::Portrait);
    drucker_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

DruckerZiel::~DruckerZiel()
{
    if (maler_.isActive())
        maler_.end();
}

QString DruckerZiel::druckername() const
{
    const QString name = Zeichenziel::druckername();
    return name.isEmpty() && !istPdf() ? drucker_->printerName() : name;
}

void DruckerZiel::setzeDruckername(const QString& name)
{
    Zeichenziel::setzeDruckername(name);
    if (!istPdf() && !name.isEmpty() && !maler_.isActive())
        drucker_->setPrinterName(name);
}

QSizeF DruckerZiel::druckbereichMm() const
{
    return drucker_->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

double DruckerZiel::pixelJeMm() const
{
    return drucker_->resolution() / 25.4;
}

QString DruckerZiel::nächsteDatei() const
{
    if (geschrieben_.isEmpty())
        return pdfDatei_;
    const QFileInfo info(pdfDatei_);
    const QString nummer = QStringLiteral("-%1").arg(geschrieben_.size() + 1);
    const QString name = info.suffix().isEmpty()
        ? info.fileName() + nummer
        : info.completeBaseName() + nummer + QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

QPainter* DruckerZiel::maler()
{
    if (!maler_.isActive()) {
        if (fehlgeschlagen_)
            return nullptr;
        if (istPdf()) {
            drucker_->setOutputFileName(nächsteDatei());
        } else {
            const QString name = Zeichenziel::druckername();
            if (!name.isEmpty() && drucker_->printerName() != name)
                drucker_->setPrinterName(name);
            drucker_->setCopyCount(kopien());
        }
        if (!maler_.begin(drucker_.get())) {
            fehlgeschlagen_ = true;
            return nullptr;
        }
    }
    for (; ausstehendeSeiten_ > 0; --ausstehendeSeiten_)
        drucker_->newPage();
    return &maler_;
}

void DruckerZiel::seiteBeginnen()
{
    ++ausstehendeSeiten_;
}

void DruckerZiel::dokumentEnde()
{
    if (maler_.isActive()) {
        maler_.end();
        if (istPdf())
            geschrieben_.append(drucker_->outputFileName());
    }
    ausstehendeSeiten_ = 0;
    fehlgeschlagen_ = false;
}

void DruckerZiel::dokumentAbbruch()
{
    if (maler_.isActive()) {
        drucker_->abort();
        maler_.end();
        if (istPdf())
            QFile::remove(drucker_->outputFileName());
    }
    ausstehendeSeiten_ = 0;
    fehlgeschlagen_ = false;
}

void DruckerZiel::ausrichtungGeändert()
{
    drucker_->setPageOrientation(qtAusrichtung(ausrichtung()));
}

} // namespace platform::print
