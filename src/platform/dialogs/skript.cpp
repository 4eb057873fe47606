/*
 * Answers dialogs from a queue and keeps a record of each one. The ...Beantworten functions append
 * to the queue; each dialog function describes itself in an Anzeige and passes it to annehmen(),
 * which compares it with the front of the queue, records it and gives back the answer or nothing.
 * On nothing the dialog function falls back to its own cautious result. Because only the front is
 * looked at, answers must be queued in the order in which the dialogs will appear.
 */
#include "platform/dialogs/skript.h"

#include <algorithm>

namespace platform::dialogs {

QString artName(Art art)
{
    switch (art) {
    case Art::meldung: return QStringLiteral("Meldung");
    case Art::eingabe: return QStringLiteral("Eingabe");
    case Art::dateiÖffnen: return QStringLiteral("Datei öffnen");
    case Art::dateiSpeichern: return QStringLiteral("Datei speichern");
    case Art::schrift: return QStringLiteral("Schriftart");
    case Art::farbe: return QStringLiteral("Farbe");
    case Art::drucker: return QStringLiteral("Drucker");
    }
    return QString();
}

// Whether the box really offers this button is checked only when it is shown, in annehmen().
void Skript::meldungBeantworten(Knopf knopf, const QString& erwarteterText)
{
    Antwort a;
    a.art = Art::meldung;
    a.erwarteterText = erwarteterText;
    a.knopf = knopf;
    warteschlange_.push_back(a);
}

// An answer without a value is a prepared Cancel: it is used up like any other, and the prompt
// does not count as unexpected.
void Skript::eingabeBeantworten(std::optional<QString> antwort, const QString& erwarteterText)
{
    Antwort a;
    a.art = Art::eingabe;
    a.erwarteterText = erwarteterText;
    a.text = std::move(antwort);
    warteschlange_.push_back(a);
}

void Skript::dateiÖffnenBeantworten(std::optional<QString> pfad)
{
    Antwort a;
    a.art = Art::dateiÖffnen;
    a.text = std::move(pfad);
    warteschlange_.push_back(a);
}

void Skript::dateiSpeichernBeantworten(std::optional<QString> pfad)
{
    Antwort a;
    a.art = Art::dateiSpeichern;
    a.text = std::move(pfad);
    warteschlange_.push_back(a);
}

void Skript::schriftBeantworten(std::optional<Schrift> schrift)
{
    Antwort a;
    a.art = Art::schrift;
    a.schrift = std::move(schrift);
    warteschlange_.push_back(a);
}

void Skript::farbeBeantworten(std::optional<long> farbe)
{
    Antwort a;
    a.art = Art::farbe;
    a.farbe = farbe;
    warteschlange_.push_back(a);
}

void Skript::druckerBeantworten(std::optional<Druckerwahl> wahl)
{
    Antwort a;
    a.art = Art::drucker;
    a.drucker = std::move(wahl);
    warteschlange_.push_back(a);
}

// The question arrives as an ordinary message box, so its answer is queued as one, after the
// answer for the printer dialog that leads to it.
void Skript::ersetzenBeantworten(Knopf knopf, const QString& datei)
{
    meldungBeantworten(knopf, dateiErsetzenFrage(datei));
}

std::vector<Anzeige> Skript::unerwartete() const
{
    std::vector<Anzeige> liste;
    for (const Anzeige& a : angezeigt_) {
        if (a.unerwartet)
            liste.push_back(a);
    }
    return liste;
}

QStringList Skript::offeneBeschreibungen() const
{
    QStringList liste;
    for (const Antwort& a : warteschlange_) {
        QString beschreibung = artName(a.art);
        if (!a.erwarteterText.isEmpty())
            beschreibung += QStringLiteral(" \"") + a.erwarteterText + QLatin1Char('"');
        liste << beschreibung;
    }
    return liste;
}

void Skript::andererArbeitsplatz(const db::Verbindung& v)
{
    // A connection whose identifier is null is not noted; the others are compared by identifier in
    // annehmen().
    if (const void* k = v.kennung()) andere_.push_back(k);
}

// The connections noted by andererArbeitsplatz() and the beimAnzeigen function stay in force.
void Skript::leeren()
{
    warteschlange_.clear();
    angezeigt_.clear();
}

// An answer that does not fit stays at the front of the queue, so a later dialog can still take
// it; until one does, it holds back the answers behind it. The empty queue must be tested first,
// as the other branches read its front.
std::optional<Skript::Antwort> Skript::annehmen(Anzeige anzeige)
{
    std::optional<Antwort> antwort;
    if (warteschlange_.empty()) {
        anzeige.grund = QStringLiteral("keine Antwort vorbereitet");
    } else if (warteschlange_.front().art != anzeige.art) {
        anzeige.grund = QStringLiteral("vorbereitet war: ") + artName(warteschlange_.front().art);
    } else if (!warteschlange_.front().erwarteterText.isEmpty()
               && warteschlange_.front().erwarteterText != anzeige.text) {
        anzeige.grund = QStringLiteral("erwartet war der Text \"")
                        + warteschlange_.front().erwarteterText + QLatin1Char('"');
    } else if (anzeige.art == Art::meldung
               && !knöpfeVon(anzeige.knöpfe).contains(warteschlange_.front().knopf)) {
        anzeige.grund = QStringLiteral("die vorbereitete Antwort \"")
                        + knopfText(warteschlange_.front().knopf)
                        + QStringLiteral("\" wird nicht angeboten");
    } else {
        // Copied before the removal, which destroys the element.
        antwort = warteschlange_.front();
        warteschlange_.pop_front();
    }
    anzeige.unerwartet = !antwort.has_value();
    // An open transaction marks the dialog as unexpected even when its answer fitted; that answer
    // is still used up and given back. Only the first such transaction is named, and its reason is
    // added after "; " if there is one already.
    for (const db::OffeneTransaktion& t : db::offeneTransaktionen()) {
        if (std::find(andere_.begin(), andere_.end(), t.kennung) != andere_.end()) continue;
        const QString grund = QStringLiteral("angezeigt in einer offenen Transaktion auf ") + t.datei;
        anzeige.grund = anzeige.grund.isEmpty() ? grund : anzeige.grund + QStringLiteral("; ") + grund;
        anzeige.unerwartet = true;
        break;
    }
    // Recorded before the call, so beimAnzeigen finds this dialog last in angezeigt(). It is given
    // the local copy and not the list's element, which would move if the function showed another
    // dialog and the list grew.
    angezeigt_.push_back(anzeige);
    if (beimAnzeigen) beimAnzeigen(anzeige);
    return antwort;
}

Knopf Skript::meldung(const QString& text, Knöpfe knöpfe, Symbol symbol, const QString& titel,
                      Knopf standard)
{
    Anzeige a;
    a.art = Art::meldung;
    a.text = text;
    a.titel = titel;
    a.symbol = symbol;
    a.knöpfe = knöpfe;
    a.standard = standard;
    if (const auto antwort = annehmen(a))
        return antwort->knopf;
    // Without a fitting answer the most cautious button on offer is taken, in the order Cancel,
    // Abort, No: a Yes/No box gives No, a Yes/No/Cancel box gives Cancel. A box with none of the
    // three gives its first button.
    const QList<Knopf> angeboten = knöpfeVon(knöpfe);
    for (Knopf sicher : {Knopf::abbrechen, Knopf::abbruch, Knopf::nein}) {
        if (angeboten.contains(sicher))
            return sicher;
    }
    return angeboten.first();
}

std::optional<QString> Skript::eingabe(const QString& text, const QString& titel,
                                       const QString& vorschlag, bool passwort)
{
    Anzeige a;
    a.art = Art::eingabe;
    a.text = text;
    a.titel = titel;
    a.vorschlag = vorschlag;
    a.passwort = passwort;
    // Only for the record; annehmen() checks the button of an answer for message boxes alone.
    a.knöpfe = Knöpfe::okAbbrechen;
    // Two levels of optional: the outer one says whether an answer fitted, the inner text whether
    // it was a Cancel. The caller gets no value in both cases; only the record tells them apart.
    if (const auto antwort = annehmen(a))
        return antwort->text;
    return std::nullopt;
}

std::optional<QString> Skript::dateiÖffnen(const QString& titel, const QString& filter,
                                           const QString& start)
{
    Anzeige a;
    a.art = Art::dateiÖffnen;
    a.text = titel;
    a.titel = titel;
    a.filter = filter;
    a.vorschlag = start;
    if (const auto antwort = annehmen(a))
        return antwort->text;
    return std::nullopt;
}

std::optional<QString> Skript::dateiSpeichern(const QString& titel, const QString& filter,
                                              const QString& start)
{
    Anzeige a;
    a.art = Art::dateiSpeichern;
    a.text = titel;
    a.titel = titel;
    a.filter = filter;
    a.vorschlag = start;
    if (const auto antwort = annehmen(a))
        return antwort->text;
    return std::nullopt;
}

std::optional<Schrift> Skript::schriftWählen(const Schrift& start)
{
    Anzeige a;
    a.art = Art::schrift;
    // The size is written without trailing zeros, so Arial in 8.25 points, italic and black, reads
    // "Arial 8.25 kursiv Farbe 0".
    a.vorschlag = QStringLiteral("%1 %2").arg(start.name).arg(start.größe);
    if (start.fett)
        a.vorschlag += QStringLiteral(" fett");
    if (start.kursiv)
        a.vorschlag += QStringLiteral(" kursiv");
    if (start.unterstrichen)
        a.vorschlag += QStringLiteral(" unterstrichen");
    a.vorschlag += QStringLiteral(" Farbe %1").arg(start.farbe);
    if (const auto antwort = annehmen(a))
        return antwort->schrift;
    return std::nullopt;
}

std::optional<long> Skript::farbeWählen(long start)
{
    Anzeige a;
    a.art = Art::farbe;
    a.vorschlag = QString::number(start);
    if (const auto antwort = annehmen(a))
        return antwort->farbe;
    return std::nullopt;
}

std::optional<Druckerwahl> Skript::druckerWählen(const Druckerwahl& start, Druckform form)
{
    Anzeige a;
    a.art = Art::drucker;
    // The title the real dialog of the form shows.
    a.titel = form == Druckform::einrichten ? QStringLiteral("Druckeinrichtung") : QStringLiteral("Drucken");
    // The proposal holds just the number of copies; printer, PDF file, paper and orientation are
    // found in druckerStart.
    a.vorschlag = QString::number(start.kopien);
    a.druckerStart = start;
    if (const auto antwort = annehmen(a))
        return antwort->drucker;
    return std::nullopt;
}

} // namespace platform::dialogs
