#pragma once
// The print preview: one page on screen at the right edge, on which designed
// documents are drawn exactly as on paper. It is a drawing target (ziel())
// that paints into a page image the window keeps, so the page stays until
// it is cleared. The window has no border and no task-bar entry and takes no
// input and no focus. Its hidden picture holder Picture1 keeps the
// background picture last drawn by any document, printed or previewed.
#include "platform/controls/fenster.h"
#include "platform/print/qpainterziel.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>

class QLabel;

namespace print {

// The page image of the preview as a drawing target: millimetres of the
// screen, the image as large as the window.
class Vorschauziel : public platform::print::QPainterZiel {
public:
    Vorschauziel();
    ~Vorschauziel() override;

    const QImage& seite() const { return seite_; }
    // A new size in pixels: what was drawn stays at the top left corner.
    void setzeGröße(const QSize& pixel);
    // Ends painting, so that the image can be shown.
    void abschließen();

    // Called after every drawing operation (the window repaints).
    std::function<void()> geändert;

protected:
    QSizeF druckbereichMm() const override;
    QPainter* maler() override;
    double pixelJeMm() const override;
    void seiteBeginnen() override;
    bool dokumentEnde() override;
    void dokumentAbbruch() override;
    void seiteLeeren() override;

private:
    QImage seite_;
    QPainter maler_;
};

class Druckvorsch : public platform::controls::Fenster {
public:
    Druckvorsch();

    QLabel* Picture1 = nullptr;  // hidden picture holder

    // The preview as a drawing target (scale unit millimetres from loading on).
    Vorschauziel& ziel() { return ziel_; }
    // The target the preview's page is drawn on: ziel(), or while a
    // VorschauErsatz lives the target it stands for.
    platform::print::Zeichenziel& zeichenziel();

    // The page turned for landscape layouts: height becomes the former width,
    // width the former height × 1.2, at the right edge 500 twips above the
    // bottom of the screen; shown and brought to the front.
    void Querformat();

    // The window's outer geometry in twips, as last set.
    QRectF twipsgeometrie() const { return geometrie_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void platzieren(const QRectF& twips);

    Vorschauziel ziel_;
    QRectF geometrie_;
};

// While it lives, Druckvorsch::zeichenziel() is the given target (tests record
// the preview page so, as DruckerErsatz does for the printer); afterwards the
// one before.
class VorschauErsatz {
public:
    explicit VorschauErsatz(platform::print::Zeichenziel& ziel);
    ~VorschauErsatz();
    VorschauErsatz(const VorschauErsatz&) = delete;
    VorschauErsatz& operator=(const VorschauErsatz&) = delete;

private:
    platform::print::Zeichenziel* vorher_;
};

// Registers the windows of the print area: Druckvorsch, Druckoptionen, the
// print settings Druckeinstell, the column editor TabelleEditieren and the
// layout designer DruckeEntwerfen.
void entwurfsfensterRegistrieren();

// Shows the layout designer DruckeEntwerfen on the design of a document: the
// document's name in its tag (left as it is for a null text), the document
// number, design number and staff member in its labels Label2, Label4 and
// Label7.
void entwurfsfensterZeigen(platform::controls::Fenster* entwerfen, const QString& dokument, std::int32_t druckNr,
                           std::int32_t entwurfID, const QString& personal);

} // namespace print
