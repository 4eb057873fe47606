/*
 * Draws a one-page print preview into an image and shows it in a frameless window that takes no
 * focus. Output goes through zeichenziel() to the Vorschauziel, whose painter stays open between
 * calls; the geändert callback asks for a repaint, and paintEvent ends the painter before it
 * copies the image. A VorschauErsatz diverts the output to another target for as long as it lives.
 * The print windows are also registered here by name.
 */
#include "print/dialoge/druckvorsch.h"

#include "print/dialoge/druckeinstell.h"
#include "print/dialoge/druckoptionen.h"
#include "print/entwerfen/entwurfsfenster.h"
#include "print/dialoge/tabelle_editieren.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"

#include <QLabel>
#include <QPaintEvent>
#include <QResizeEvent>

namespace print {

namespace ctl = platform::controls;
namespace pp = platform::print;

// ---- Vorschauziel ----------------------------------------------------------

Vorschauziel::Vorschauziel() { setzeMaßeinheit(pp::Maßeinheit::Millimeter); }

Vorschauziel::~Vorschauziel() { abschließen(); }

void Vorschauziel::abschließen()
{
    if (maler_.isActive())
        maler_.end();
}

void Vorschauziel::setzeGröße(const QSize& pixel)
{
    if (pixel == seite_.size())
        return;
    // The painter has to let go of the old image before it is replaced.
    abschließen();
    // At least one pixel each way: an image with a side of 0 would be null, and maler() would then
    // return no painter.
    QImage neu(pixel.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    neu.fill(Qt::white);
    if (!seite_.isNull()) {
        QPainter p(&neu);
        // What was drawn stays at the top left: a larger page gains white, a smaller one is cut
        // off.
        p.drawImage(0, 0, seite_);
    }
    seite_ = std::move(neu);
}

QSizeF Vorschauziel::druckbereichMm() const
{
    return QSizeF(seite_.width() / pixelJeMm(), seite_.height() / pixelJeMm());
}

// At 96 dpi this gives about 3.78 pixels per millimetre, used for width and height alike.
double Vorschauziel::pixelJeMm() const { return ctl::bildschirm().dpiY / 25.4; }

QPainter* Vorschauziel::maler()
{
    if (seite_.isNull())
        return nullptr;
    if (!maler_.isActive())
        maler_.begin(&seite_);
    // Called before the caller has drawn anything. That works because update() only queues the
    // repaint.
    if (geändert)
        geändert();
    return &maler_;
}

void Vorschauziel::seiteLeeren()
{
    abschließen();
    seite_.fill(Qt::white);
    if (geändert)
        geändert();
}

// The preview shows one page: a new page starts it afresh.
void Vorschauziel::seiteBeginnen() { seiteLeeren(); }
bool Vorschauziel::dokumentEnde() { return true; }
void Vorschauziel::dokumentAbbruch() { seiteLeeren(); }

// ---- Druckvorsch -----------------------------------------------------------

namespace {
pp::Zeichenziel* ersatzziel = nullptr;
}

// Replacements can be nested if they end in reverse order, each putting back the one before it.
// The target must outlive the replacement.
VorschauErsatz::VorschauErsatz(pp::Zeichenziel& ziel) : vorher_(ersatzziel) { ersatzziel = &ziel; }
VorschauErsatz::~VorschauErsatz() { ersatzziel = vorher_; }

pp::Zeichenziel& Druckvorsch::zeichenziel() { return ersatzziel ? *ersatzziel : static_cast<pp::Zeichenziel&>(ziel_); }

Druckvorsch::Druckvorsch() : Fenster(QStringLiteral("Druckvorsch"))
{
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    setAutoFillBackground(false);
    Picture1 = ctl::benannt<QLabel>(QStringLiteral("Picture1"), this);
    Picture1->hide();
    ziel_.geändert = [this] { update(); };
}

void Druckvorsch::platzieren(const QRectF& twips)
{
    geometrie_ = twips;
    ctl::setzeFenstergeometrie(this, twips.x(), twips.y(), twips.width(), twips.height());
    ziel_.setzeGröße(size());
}

void Druckvorsch::Form_Load()
{
    const ctl::Bildschirm b = ctl::bildschirm();
    const double höhe = b.höheTwips() - 500;
    // The ratio is that of an upright A4 sheet, 210 / 297: a height of 15700 gives a width of
    // about 11101, set against the right edge of the screen.
    const double breite = höhe * 0.70707070707071;
    platzieren(QRectF(b.breiteTwips() - breite, 0, breite, höhe));
    ziel_.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
}

void Druckvorsch::Form_Activate() { raise(); }

// Turns the geometry as it is now, so a second call turns the turned one. From 11101 by 15700 it
// makes a width of 18840 and a height of 11101.
void Druckvorsch::Querformat()
{
    const ctl::Bildschirm b = ctl::bildschirm();
    const double höhe = geometrie_.width();
    const double breite = geometrie_.height() * 1.2;
    platzieren(QRectF(b.breiteTwips() - breite, b.höheTwips() - 500 - höhe, breite, höhe));
    show();
    raise();
}

void Druckvorsch::paintEvent(QPaintEvent*)
{
    ziel_.abschließen();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, ziel_.seite());
}

void Druckvorsch::resizeEvent(QResizeEvent* e)
{
    Fenster::resizeEvent(e);
    ziel_.setzeGröße(e->size());
}

void entwurfsfensterRegistrieren()
{
    // The names must match those the callers look up; DruckoptionenAbfragen asks for
    // "Druckoptionen".
    ctl::registrieren(QStringLiteral("Druckvorsch"), [] { return new Druckvorsch; });
    ctl::registrieren(QStringLiteral("Druckoptionen"), [] { return new Druckoptionen; });
    ctl::registrieren(QStringLiteral("Druckeinstell"), [] { return new Druckeinstell; });
    ctl::registrieren(QStringLiteral("TabelleEditieren"), [] { return new TabelleEditieren; });
    ctl::registrieren(QStringLiteral("DruckeEntwerfen"), [] { return new DruckeEntwerfen; });
}

void entwurfsfensterZeigen(ctl::Fenster* entwerfen, const QString& dokument, std::int32_t druckNr, std::int32_t entwurfID,
                           const QString& personal)
{
    ctl::zeigen(entwerfen);
    // A null text leaves the Tag as it is, while an empty one that is not null overwrites it.
    if (!dokument.isNull()) entwerfen->setProperty("Tag", dokument);
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label2"), QString::number(druckNr));
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label4"), QString::number(entwurfID));
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label7"), personal);
}

} // namespace print
