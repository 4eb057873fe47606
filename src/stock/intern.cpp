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

bool sperreNehmen(const QString& tabelle, const QString& schlüsselspalte, long schlüssel)
{
    if (core::DatensatzSperren(tabelle, schlüsselspalte, schlüssel)) return true;
    sperreNichtErhalten(tabelle, schlüsselspalte, schlüssel);
    return false;
}

void sperreNichtErhalten(const QString& tabelle, const QString& schlüsselspalte, long schlüssel)
{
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

QString zahltext(long long wert)
{
    return wert < 0 ? QString::number(wert) : QStringLiteral(" ") + QString::number(wert);
}

} // namespace stock::intern
