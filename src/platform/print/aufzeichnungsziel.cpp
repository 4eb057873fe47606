/*
 * Keeps a print as a list of Vorgang entries instead of drawing it. Each drawing function starts
 * an entry with neuerVorgang(), which stamps it with the current document and page, adds the
 * coordinates and the font, colour or line settings in force at that moment, and appends it.
 * Ending or aborting a document appends its entry first and then raises the document number, so
 * what follows counts as the next document. The entries can be searched by kind or text, or
 * written out line by line as a log.
 */
#include "platform/print/aufzeichnungsziel.h"

namespace platform::print {

namespace {

QString artName(Vorgangsart art)
{
    switch (art) {
    case Vorgangsart::Text: return QStringLiteral("Text");
    case Vorgangsart::Linie: return QStringLiteral("Linie");
    case Vorgangsart::Rechteck: return QStringLiteral("Rechteck");
    case Vorgangsart::GefülltesRechteck: return QStringLiteral("GefülltesRechteck");
    case Vorgangsart::Bild: return QStringLiteral("Bild");
    case Vorgangsart::NeueSeite: return QStringLiteral("NeueSeite");
    case Vorgangsart::Dokumentende: return QStringLiteral("Dokumentende");
    case Vorgangsart::Dokumentabbruch: return QStringLiteral("Dokumentabbruch");
    case Vorgangsart::Löschen: return QStringLiteral("Löschen");
    }
    return QString();
}

// A fixed three decimals, so that a position reads the same however it was computed: 12.5 gives
// "12.500".
QString zahl(double v) { return QString::number(v, 'f', 3); }

QString ecken(const Vorgang& v)
{
    return QStringLiteral("(%1; %2)-(%3; %4)").arg(zahl(v.x1), zahl(v.y1), zahl(v.x2), zahl(v.y2));
}

// The style is written as the number of its enum value.
QString linie(const Vorgang& v)
{
    return QStringLiteral(" Breite %1 Stil %2").arg(v.linienbreite).arg(int(v.linienstil));
}

} // namespace

QString Vorgang::beschreibung() const
{
    QString s = QStringLiteral("Dok %1 Seite %2 %3").arg(dokument).arg(seite).arg(artName(art));
    switch (art) {
    case Vorgangsart::Text:
        // All four texts go into one arg() call, which replaces them in a single pass; a "%1"
        // inside the printed text therefore stays as it is.
        s += QStringLiteral(" %1 \"%2\" %3 %4").arg(ecken(*this), text, schrift.name, zahl(schrift.größe));
        if (schrift.fett) s += QStringLiteral(" fett");
        if (schrift.kursiv) s += QStringLiteral(" kursiv");
        if (schrift.unterstrichen) s += QStringLiteral(" unterstrichen");
        if (schrift.durchgestrichen) s += QStringLiteral(" durchgestrichen");
        s += QStringLiteral(" Farbe %1").arg(farbe);
        s += zeilenende ? QStringLiteral(" mit Zeilenende") : QStringLiteral(" ohne Zeilenende");
        break;
    case Vorgangsart::Linie:
    // A filled rectangle shows the default line style of a new Vorgang here, as rechteckZeichnen()
    // takes over the current style only for one that is not filled.
    case Vorgangsart::GefülltesRechteck:
        s += QStringLiteral(" %1 Farbe %2").arg(ecken(*this)).arg(farbe) + linie(*this);
        break;
    case Vorgangsart::Rechteck:
        s += QStringLiteral(" %1 Farbe %2").arg(ecken(*this)).arg(farbe) + linie(*this);
        s += füllstil == Füllstil::Transparent ? QStringLiteral(" ohne Füllung")
                                                : QStringLiteral(" Füllfarbe %1").arg(füllfarbe);
        break;
    case Vorgangsart::Bild:
        s += QStringLiteral(" %1 \"%2\"").arg(ecken(*this), text);
        break;
    case Vorgangsart::Dokumentende:
        s += QStringLiteral(" Kopien %1").arg(kopien);
        // A PDF file takes precedence over a printer name; with neither set, the line names no
        // destination.
        if (!pdfDatei.isEmpty()) s += QStringLiteral(" PDF \"%1\"").arg(pdfDatei);
        else if (!drucker.isEmpty()) s += QStringLiteral(" Drucker \"%1\"").arg(drucker);
        if (!papier.isEmpty()) s += QStringLiteral(" Papier %1").arg(papier);
        // Only landscape is mentioned; a line without "quer" stands for the other orientation.
        if (ausrichtung == Ausrichtung::Querformat) s += QStringLiteral(" quer");
        break;
    case Vorgangsart::NeueSeite:
    case Vorgangsart::Dokumentabbruch:
    case Vorgangsart::Löschen:
        break;
    }
    return s;
}

std::ostream& operator<<(std::ostream& aus, const Vorgang& vorgang)
{
    // toStdString() gives UTF-8, so umlauts reach the stream in that encoding.
    return aus << vorgang.beschreibung().toStdString();
}

AufzeichnungsZiel::AufzeichnungsZiel(QSizeF druckbereichMm) : bereich_(druckbereichMm) {}

QSizeF AufzeichnungsZiel::druckbereichMm() const
{
    // The size given to the constructor counts only while no paper is chosen. Landscape swaps the
    // sides of either size, so 210 x 297 becomes 297 x 210; the constructor's size is thus the one
    // before turning.
    const QSizeF bereich = papier().isEmpty() ? bereich_ : papiergrößeMm(papier());
    return ausrichtung() == Ausrichtung::Querformat ? bereich.transposed() : bereich;
}

QList<Vorgang> AufzeichnungsZiel::vorgänge(Vorgangsart art) const
{
    QList<Vorgang> auswahl;
    for (const Vorgang& v : vorgänge_)
        if (v.art == art)
            auswahl.append(v);
    return auswahl;
}

QStringList AufzeichnungsZiel::texte() const
{
    QStringList liste;
    for (const Vorgang& v : vorgänge_)
        if (v.art == Vorgangsart::Text)
            liste.append(v.text);
    return liste;
}

// Gives the first entry whose text matches exactly, or nullptr. The pointer leads into the list
// itself and must not be used after another entry is appended.
const Vorgang* AufzeichnungsZiel::text(const QString& zeile) const
{
    for (const Vorgang& v : vorgänge_)
        if (v.art == Vorgangsart::Text && v.text == zeile)
            return &v;
    return nullptr;
}

// Each entry ends with a line break, the last one too; without entries the log is empty.
QString AufzeichnungsZiel::protokoll() const
{
    QString s;
    for (const Vorgang& v : vorgänge_)
        s += v.beschreibung() + QLatin1Char('\n');
    return s;
}

Vorgang AufzeichnungsZiel::neuerVorgang(Vorgangsart art) const
{
    Vorgang v;
    v.art = art;
    v.dokument = dokument_;
    v.seite = seite();
    return v;
}

void AufzeichnungsZiel::textZeichnen(QPointF obenLinks, const QString& zeile, bool zeilenende)
{
    Vorgang v = neuerVorgang(Vorgangsart::Text);
    v.x1 = obenLinks.x();
    v.y1 = obenLinks.y();
    v.x2 = v.x1 + maß().breite(zeile);
    v.y2 = v.y1 + maß().zeilenhöhe();
    v.text = zeile;
    v.schrift = schrift();
    v.farbe = vordergrundfarbe();
    v.zeilenende = zeilenende;
    vorgänge_.append(v);
}

void AufzeichnungsZiel::linieZeichnen(QPointF von, QPointF bis, long farbnummer)
{
    Vorgang v = neuerVorgang(Vorgangsart::Linie);
    v.x1 = von.x();
    v.y1 = von.y();
    v.x2 = bis.x();
    v.y2 = bis.y();
    v.farbe = farbnummer;
    v.linienbreite = linienbreite();
    v.linienstil = linienstil();
    vorgänge_.append(v);
}

void AufzeichnungsZiel::rechteckZeichnen(QPointF ecke1, QPointF ecke2, long farbnummer, bool gefüllt)
{
    Vorgang v = neuerVorgang(gefüllt ? Vorgangsart::GefülltesRechteck : Vorgangsart::Rechteck);
    v.x1 = ecke1.x();
    v.y1 = ecke1.y();
    v.x2 = ecke2.x();
    v.y2 = ecke2.y();
    v.farbe = farbnummer;
    v.linienbreite = linienbreite();
    // Fill colour and fill style are recorded only here; for a filled rectangle the colour passed
    // in is the one that counts.
    if (!gefüllt) {
        v.linienstil = linienstil();
        v.füllfarbe = füllfarbe();
        v.füllstil = füllstil();
    }
    vorgänge_.append(v);
}

// The picture itself is not kept, only its place and file name. The name stands in the text field,
// but texte() and text() pass it over because they look at text entries alone.
void AufzeichnungsZiel::bildZeichnen(const QImage&, const QRectF& rechteck, const QString& datei)
{
    Vorgang v = neuerVorgang(Vorgangsart::Bild);
    v.x1 = rechteck.left();
    v.y1 = rechteck.top();
    v.x2 = rechteck.right();
    v.y2 = rechteck.bottom();
    v.text = datei;
    vorgänge_.append(v);
}

// In the record a vector picture cannot be told from a bitmap.
void AufzeichnungsZiel::vektorbildZeichnen(QSvgRenderer&, const QRectF& rechteck, const QString& datei)
{
    bildZeichnen(QImage(), rechteck, datei);
}

void AufzeichnungsZiel::seiteBeginnen()
{
    vorgänge_.append(neuerVorgang(Vorgangsart::NeueSeite));
}

bool AufzeichnungsZiel::dokumentEnde()
{
    // Copies, destination, paper and orientation are read at the end of the document, so a change
    // made while it was being printed shows in this entry.
    Vorgang v = neuerVorgang(Vorgangsart::Dokumentende);
    v.kopien = kopien();
    v.drucker = druckername();
    v.pdfDatei = pdfDatei();
    v.papier = papier();
    v.ausrichtung = ausrichtung();
    vorgänge_.append(v);
    ++dokument_;
    return true;
}

// The number goes up here as well, so that the next document does not share it with the aborted
// one.
void AufzeichnungsZiel::dokumentAbbruch()
{
    vorgänge_.append(neuerVorgang(Vorgangsart::Dokumentabbruch));
    ++dokument_;
}

// Clearing is only noted: the entries drawn on the page before it stay in the list, and texte()
// still gives their lines.
void AufzeichnungsZiel::seiteLeeren()
{
    vorgänge_.append(neuerVorgang(Vorgangsart::Löschen));
}

} // namespace platform::print
