/*
 * Fills lists from queries, colours grid rows, checks typed times, counts wrapped lines and passes
 * mail and web addresses to the shell. Both list overloads run through one template on the global
 * database connection. The row-marking functions share one painting helper and leave the grid's
 * current column on the last one.
 */
#include "data/hilfen.h"

#include "data/lesen.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/print/zeichenziel.h"
#include "platform/shell/shell.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>

namespace data {

namespace {

constexpr long schwarz = 0;
constexpr long rot = 0x0000FF;   // red + 256 * green + 65536 * blue
constexpr long blau = 0xFF0000;

// The list is emptied before the query runs, so a statement that fails on opening leaves it empty
// as well as hidden.
template <class Liste, class Hinzufügen>
void zahlenFüllen(Liste* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld,
                  Hinzufügen hinzufügen)
{
    liste->hide();
    liste->clear();
    auto rs = core::zustand().Datenbank.öffneRecordset(sql);
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const QString text = lesen::text(rs.feld(anzeigefeld)).trimmed();
        hinzufügen(liste, platform::controls::eintrag(text, lesen::ganzzahl(rs.feld(idfeld))));
    }
    liste->show();
}

void zeileFärben(platform::controls::Gitter& g, int zeile, long farbe)
{
    for (int s = 0; s < g.spalten(); ++s) g.setzeVordergrund(zeile, s, farbe);
}

// The text without leading and trailing blanks (other white space stays).
QString ohneRandblanks(const QString& t)
{
    qsizetype a = 0, e = t.size();
    while (a < e && t[a] == QLatin1Char(' ')) ++a;
    while (e > a && t[e - 1] == QLatin1Char(' ')) --e;
    return t.mid(a, e - a);
}

} // namespace

QString GetUhrzeit(const QString& text)
{
    // An empty text becomes ":00" and is left to the time check like any other entry.
    const QString zeit = text.contains(QLatin1Char(':')) ? text : text + QStringLiteral(":00");
    if (lesen::istUhrzeit(zeit)) return zeit;
    platform::dialogs::meldung(QStringLiteral("Das ist keine Uhrzeit!"));
    return QString();
}

void ListeFüllen2(QListWidget* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld)
{
    zahlenFüllen(liste, sql, anzeigefeld, idfeld, [](QListWidget* l, const QString& e) { l->addItem(e); });
}

void ListeFüllen2(QComboBox* liste, const QString& sql, const QString& anzeigefeld, const QString& idfeld)
{
    zahlenFüllen(liste, sql, anzeigefeld, idfeld, [](QComboBox* l, const QString& e) { l->addItem(e); });
}

void TextMarkieren(QWidget* steuerelement)
{
    // A null pointer fails each of the casts and so does nothing.
    if (auto* e = qobject_cast<QLineEdit*>(steuerelement)) e->setSelection(0, static_cast<int>(e->text().size()));
    else if (auto* t = qobject_cast<QTextEdit*>(steuerelement)) t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(steuerelement)) p->selectAll();
}

void ZeileMarkieren(platform::controls::Gitter& gitter)
{
    const int aktuell = gitter.zeile();
    // Black comes first, since painting it after the red would wipe out the mark on the current
    // row.
    for (int z = 2; z < gitter.zeilen(); ++z) zeileFärben(gitter, z, schwarz);
    if (aktuell >= 0) zeileFärben(gitter, aktuell, rot);
    gitter.setzeZeile(aktuell);
    gitter.setzeSpalte(gitter.spalten() - 1);
}

// Other rows keep their colour, so rows marked by earlier calls stay marked; ZeileMarkieren is the
// one that resets them.
void ZeileRotFärben(platform::controls::Gitter& gitter)
{
    const int aktuell = gitter.zeile();
    if (aktuell >= 0) zeileFärben(gitter, aktuell, rot);
    gitter.setzeSpalte(gitter.spalten() - 1);
}

void ZeileBlauFärben(platform::controls::Gitter& gitter)
{
    const int aktuell = gitter.zeile();
    if (aktuell >= 0) zeileFärben(gitter, aktuell, blau);
    gitter.setzeSpalte(gitter.spalten() - 1);
}

std::int16_t GetZeilenanzahl2(float breite, const QString& text, const platform::print::Zeichenziel& fläche)
{
    // A word is measured only when a blank ends it, so the added blank makes the last word count.
    // An empty text becomes a single blank and gives one line.
    const QString arbeit = ohneRandblanks(text) + QLatin1Char(' ');
    std::int16_t zeilen = 1;
    QString zeile, wort;
    for (const QChar c : arbeit) {
        wort += c;
        if (c != QLatin1Char(' ')) continue;
        if (fläche.textbreite(zeile + wort) < breite - 3) {
            zeile += wort;
        } else {
            zeile = wort;
            ++zeilen;
        }
        wort.clear();
    }
    return zeilen;
}

void MailprogrammÖffnen(const QString& adresse, QWidget*)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the text literally, so a "?" becomes part of the path and leaves as "%3F"
    // instead of starting a query.
    url.setPath(adresse.trimmed(), QUrl::DecodedMode);
    if (!platform::shell::erfolgreich(platform::shell::öffnen(url.toString(QUrl::FullyEncoded))))
        platform::dialogs::meldung(QStringLiteral("Error"));
}

bool webadresseÖffnen(const QString& adresse)
{
    QString text = adresse.trimmed();
    if (text.isEmpty()) return false;
    if (!text.contains(QStringLiteral("://"))) text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QStringLiteral("http") && schema != QStringLiteral("https")))
        return false;
    platform::shell::öffnen(url.toString(QUrl::FullyEncoded));  // a failure shows nothing
    // True means that the address was accepted and handed over; the shell's own result is not
    // looked at.
    return true;
}

} // namespace data
