/*
 * Reports database errors, takes record locks, fills and reads text widgets, formats numbers and
 * turns the entries of a form into record writes. A form keeps its texts by column from
 * gezeigteTexte; geänderteFelder later compares the entries with them, and the three saving
 * functions pass on only that difference. Two of these work on a Satzbearbeitung that is already
 * running, while eingabenSchreiben takes what eingabeLesen read and can also append a row. Where a
 * write carries the value read before, that value goes along as the third part of its
 * Feldänderung.
 */
#include "stock/intern.h"

#include "core/geld.h"
#include "core/sperren.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace stock::intern {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;

void fehlerZeigen(const DbFehler& f)
{
    dialogs::fehlerMelden(f, kFehlerform);
}

// On false the user has already been told why, so a caller only has to stop.
bool sperreNehmen(const QString& tabelle, const QString& schlüsselspalte, long schlüssel)
{
    if (core::DatensatzSperren(tabelle, schlüsselspalte, schlüssel)) return true;
    sperreNichtErhalten(tabelle, schlüsselspalte, schlüssel);
    return false;
}

void sperreNichtErhalten(const QString& tabelle, const QString& schlüsselspalte, long schlüssel)
{
    // The answer "0" means that nobody holds the record. Only then does the general message below
    // follow, so the user doesn't get two messages for one refusal.
    try {
        // Taken by another workstation since the test: its name is shown.
        if (core::GetSperrinhaber(tabelle, schlüsselspalte, schlüssel) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        return;
    }
    dialogs::meldung(QStringLiteral("Der Datensatz kann zur Zeit nicht gesperrt werden!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, kWächter);
}

void längeBegrenzen(QPlainTextEdit* feld, int länge)
{
    // Setting the cut text fires textChanged again; that second pass finds the length within the
    // limit and ends. With a limit of 5, "abcdefg" becomes "abcde" and the next pass does nothing.
    // The replacement also drops the undo history and the cursor position.
    QObject::connect(feld, &QPlainTextEdit::textChanged, feld, [feld, länge] {
        const QString t = feld->toPlainText();
        if (t.size() > länge) feld->setPlainText(t.left(länge));
    });
}

void linkfensterZeigen(const QString& name, const QString& herkunft, long bezug)
{
    ctl::Fenster* f = ctl::fenster(name);
    if (!f) return;
    f->show();
    f->raise();
    f->activateWindow();
    ctl::beschriftungSetzen(f, QStringLiteral("Herkunft"), herkunft);
    ctl::beschriftungSetzen(f, QStringLiteral("Bezug"), QString::number(bezug));
}

// Any other kind of widget gives an empty text, which looks the same as an empty field.
QString feldtext(const QWidget* feld)
{
    if (auto* l = qobject_cast<const QLineEdit*>(feld)) return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(feld)) return p->toPlainText();
    return QString();
}

void feldSetzen(QWidget* feld, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(feld))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(feld))
        ctl::setzeText(p, text);
}

// Rows go from the end, so the indexes of those that stay don't shift.
void leerenBisZweiZeilen(ctl::Gitter* gitter)
{
    while (gitter->zeilen() > 2) gitter->zeileEntfernen(gitter->zeilen() - 1);
}

QString leerAlsBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString zahlSchlicht(double wert)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'g', 15);
}

QString formatZahl(double wert, int stellen) { return core::betragText(wert, stellen); }

// A number that isn't negative gets a blank where the minus sign would stand: 7 gives " 7", -7
// gives "-7".
QString zahltext(long long wert)
{
    return wert < 0 ? QString::number(wert) : QStringLiteral(" ") + QString::number(wert);
}

QHash<QString, QString> gezeigteTexte(const QList<Feldeingabe>& eingaben)
{
    QHash<QString, QString> texte;
    for (const Feldeingabe& e : eingaben) texte.insert(e.spalte, e.text);
    return texte;
}

data::Feldwerte geänderteFelder(const QList<Feldeingabe>& eingaben, const QHash<QString, QString>& gezeigt)
{
    data::Feldwerte felder;
    // Texts are compared, not values, so "5" retyped as "5,0" counts as changed here. A column
    // missing from gezeigt compares as empty, so its entry is left out only while its text is
    // empty.
    for (const Feldeingabe& e : eingaben)
        if (e.text != gezeigt.value(e.spalte)) felder.append({e.spalte, e.wert});
    return felder;
}

data::Feldwerte alleFelder(const QList<Feldeingabe>& eingaben)
{
    data::Feldwerte felder;
    for (const Feldeingabe& e : eingaben) felder.append({e.spalte, e.wert});
    return felder;
}

bool änderungSpeichern(std::optional<data::Satzbearbeitung>& b, const QList<Feldeingabe>& eingaben,
                       const QHash<QString, QString>& gezeigt, const std::function<void()>& zeigen,
                       const std::function<void()>& dazu)
{
    if (!b || !b->läuft()) return false;  // never a change without its record
    using E = data::Satzbearbeitung::Ergebnis;
    switch (b->speichern(geänderteFelder(eingaben, gezeigt), dazu)) {
    case E::gespeichert:
        return true;
    case E::geändert:
        // The record no longer matches what was read, so the form is filled anew; false keeps the
        // caller from treating the entry as saved.
        zeigen();
        return false;
    default:
        return false;
    }
}

data::Schreibausgang änderungSchreiben(const data::Satzbearbeitung& b, const QList<Feldeingabe>& eingaben,
                                       const QHash<QString, QString>& gezeigt)
{
    QList<data::Feldänderung> felder;
    // Two filters: the text must differ from the one shown and the value from the one read. "5,0"
    // typed over "5" passes the first but not the second if both stand for the same number.
    for (const auto& [spalte, wert] : geänderteFelder(eingaben, gezeigt))
        if (b.geändert(spalte, wert)) felder << data::Feldänderung{spalte, wert, b.gelesen(spalte)};
    return data::felderSchreiben(db(), b.art().zeile, felder, b.art().mitSperre);
}

// Afterwards b holds a record only if the row exists and its reading began; an empty b is what
// eingabenSchreiben takes as nothing read. Database errors from the existence test go on to the
// caller.
void eingabeLesen(std::optional<data::Satzbearbeitung>& b, const data::GehalteneZeile& zeile, const QStringList& spalten,
                  const QString& geändert)
{
    b.reset();
    if (!data::zeileVorhanden(db(), zeile)) return;
    b.emplace(data::Satzbearbeitung::Art{zeile, spalten, geändert, false, kWächter, kFehlerform});
    if (!b->beginnen()) b.reset();
}

data::Schreibausgang eingabenSchreiben(const data::GehalteneZeile& zeile,
                                       const std::optional<data::Satzbearbeitung>& gelesen,
                                       const QList<Feldeingabe>& eingaben, const QHash<QString, QString>& gezeigt,
                                       const std::function<void()>& anfügen, const data::Feldwerte& dazu)
{
    if (!data::zeileVorhanden(db(), zeile)) {
        // A row that was read but is missing now is a conflict, unlike one that wasn't there at
        // the start, which is simply appended.
        if (gelesen) eineZeileGeändert(0, zeile.fehlt);
        anfügen();
        return data::Schreibausgang::geschrieben;
    }
    QList<data::Feldänderung> felder;
    for (const auto& [spalte, wert] : geänderteFelder(eingaben, gezeigt)) {
        // With nothing read, null stands as the previous value, so an entry whose value is null
        // too is skipped.
        const platform::db::Wert vorher = gelesen ? gelesen->gelesen(spalte) : platform::db::Wert();
        if (data::gleicherFeldwert(vorher, wert)) continue;
        felder << data::Feldänderung{spalte, wert, vorher};
    }
    // The additional fields accompany a real change only and carry no previous value; an unchanged
    // form doesn't write them.
    if (!felder.isEmpty())
        for (const auto& [spalte, wert] : dazu) felder << data::Feldänderung{spalte, wert};
    return data::felderSchreiben(db(), zeile, felder, false);
}

} // namespace stock::intern
