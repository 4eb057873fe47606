#pragma once
// The printer as a drawing target: a printer of the system, or PDF files.
//
// The page is A4 unless the printer is set otherwise. On a printer the origin
// is the top left corner of its printable area and the scale width and height
// are that area; a PDF page has no margins (210 x 297 mm upright). A printer
// dot, the unit of the line width, is one dot of the printer's resolution;
// PDF files are written at 600 dots per inch and hold one copy whatever the
// copies set.
//
// A document is begun by its first output; a new page is begun by the output
// after neueSeite(), so ending a document right after a new page prints no
// empty page.
#include "platform/print/qpainterziel.h"

#include <QPainter>
#include <QStringList>
#include <memory>

class QPrinter;

namespace platform::print {

class DruckerZiel : public QPainterZiel {
public:
    // PDF output: the first document goes to datei, every further one beside
    // it with "-2", "-3", ... before the extension.
    struct Pdf {
        QString datei;
    };

    // A printer of the system by name; empty: the system's default printer.
    explicit DruckerZiel(const QString& druckername = {});
    explicit DruckerZiel(Pdf pdf);
    ~DruckerZiel() override;  // prints a document that is still open

    bool istPdf() const { return !pdfDatei_.isEmpty(); }
    // The PDF files of the documents ended so far.
    QStringList pdfDateien() const { return geschrieben_; }

    QString druckername() const override;
    // On a PDF target the name is only kept.
    void setzeDruckername(const QString& name) override;

protected:
    QSizeF druckbereichMm() const override;
    QPainter* maler() override;
    double pixelJeMm() const override;
    void seiteBeginnen() override;
    void dokumentEnde() override;
    void dokumentAbbruch() override;
    void ausrichtungGeändert() override;

private:
    QString nächsteDatei() const;

    std::unique_ptr<QPrinter> drucker_;
    QPainter maler_;
    QString pdfDatei_;
    QStringList geschrieben_;
    int ausstehendeSeiten_ = 0;
    bool fehlgeschlagen_ = false;  // the current document could not begin
};

} // namespace platform::print
