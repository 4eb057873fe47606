#pragma once
// The printer as a drawing target: a printer of the system, or PDF files.
//
// The page is A4 unless another paper is set. On a printer the origin
// is the top left corner of its printable area and the scale width and height
// are that area; a PDF page has no margins (210 x 297 mm upright). A printer
// dot, the unit of the line width, is one dot of the printer's resolution;
// PDF files are written at 600 dots per inch and hold one copy whatever the
// copies set.
//
// A document is begun by its first output; a new page is begun by the output
// after neueSeite(), so ending a document right after a new page prints no
// empty page. A document that cannot begin (no printer set up, or the job
// does not start) is reported to the user once, draws nothing, and its
// dokumentBeenden() gives false.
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

    bool istPdf() const { return !pdfDatei().isEmpty(); }
    // The PDF files of the documents ended so far.
    QStringList pdfDateien() const { return geschrieben_; }

    QString druckername() const override;
    // On a PDF target the name is only kept.
    void setzeDruckername(const QString& name) override;
    // Switches the documents that follow to PDF output into this file (its
    // first document is the file itself, as with Pdf), or with an empty name
    // back to the printer named. A document still open is ended first.
    void setzePdfDatei(const QString& datei) override;

protected:
    QSizeF druckbereichMm() const override;
    QPainter* maler() override;
    double pixelJeMm() const override;
    void seiteBeginnen() override;
    bool dokumentEnde() override;
    void dokumentAbbruch() override;
    void ausrichtungGeändert() override;
    void papierGeändert() override;

private:
    // A fresh device for the next document: the printer named, or PDF output.
    void gerätEinrichten();
    // Begins the document on the device; tells the user when it cannot.
    bool dokumentBeginnen();
    QString nächsteDatei() const;

    std::unique_ptr<QPrinter> drucker_;
    QPainter maler_;
    QStringList geschrieben_;
    int dateiDokumente_ = 0;       // documents written under the current PDF file name
    int ausstehendeSeiten_ = 0;
    bool fehlgeschlagen_ = false;  // the current document could not begin
};

} // namespace platform::print
