/*
 * Checks key presses for line edits before the box itself sees them. Two event filters do this,
 * one for the kind of character and one for the length; each asks a free function for the verdict
 * and either lets the key through by returning false or swallows it by returning true. A refused
 * key brings up a message first.
 */
#include "platform/controls/zahlfeld.h"

#include "platform/dialogs/dialoge.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace platform::controls {

namespace {

using platform::dialogs::kWächter;

class Zahlfilter : public QObject {
public:
    Zahlfilter(QLineEdit* feld, QString name, Dezimal dezimal, bool vorzeichen)
        : QObject(feld), name_(std::move(name)), dezimal_(dezimal), vorzeichen_(vorzeichen)
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        // Keys without text, such as the arrows or Shift, pass untouched.
        if (text.isEmpty()) return false;
        switch (zahlzeichen(text.at(0), dezimal_, vorzeichen_)) {
        case Zahlzeichen::ja:
        case Zahlzeichen::steuer: return false;
        // insert replaces marked text and works at the cursor, as typing would; the point itself
        // is swallowed.
        case Zahlzeichen::komma: static_cast<QLineEdit*>(objekt)->insert(QStringLiteral(",")); return true;
        case Zahlzeichen::nein: keineZahlMelden(name_, dezimal_); return true;
        }
        return false;
    }

private:
    QString name_;
    Dezimal dezimal_;
    bool vorzeichen_;
};

class Längenfilter : public QObject {
public:
    explicit Längenfilter(QLineEdit* feld) : QObject(feld) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* feld = static_cast<QLineEdit*>(objekt);
        if (!feldVoll(feld, static_cast<QKeyEvent*>(e)->text())) return false;
        feldVollMelden(feld->maxLength());
        return true;
    }
};

} // namespace

// The order of the tests matters: control characters are let through before the sign and decimal
// rules could refuse them. A typed point gives nein for keine, komma for komma and ja for
// punktUndKomma. A blank counts as printable and is refused.
Zahlzeichen zahlzeichen(QChar z, Dezimal dezimal, bool vorzeichen)
{
    // isDigit also accepts digits of other scripts, hence the limit to ASCII.
    if (z.unicode() < 128 && z.isDigit()) return Zahlzeichen::ja;
    if (!z.isPrint()) return Zahlzeichen::steuer;
    if (vorzeichen && z == QLatin1Char('-')) return Zahlzeichen::ja;
    if (dezimal == Dezimal::keine) return Zahlzeichen::nein;
    if (z == QLatin1Char(',')) return Zahlzeichen::ja;
    if (z == QLatin1Char('.')) return dezimal == Dezimal::komma ? Zahlzeichen::komma : Zahlzeichen::ja;
    return Zahlzeichen::nein;
}

void keineZahlMelden(const QString& feld, Dezimal dezimal)
{
    const QString erlaubt = dezimal == Dezimal::keine ? QStringLiteral("nur Ziffern") : QStringLiteral("nur Ziffern und ein Komma");
    dialogs::meldung(feld + QStringLiteral(" ist eine Zahl: ") + erlaubt + QStringLiteral("!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, kWächter);
}

void zahlfeldEinrichten(QLineEdit* feld, const QString& name, Dezimal dezimal, bool vorzeichen)
{
    feld->installEventFilter(new Zahlfilter(feld, name, dezimal, vorzeichen));
}

bool feldVoll(const QLineEdit* feld, const QString& text)
{
    if (text.isEmpty()) return false;
    const QChar z = text.at(0);
    // Marked text is replaced by the typed character, so even a full box has room then.
    if (!z.isPrint() || feld->hasSelectedText()) return false;
    // 32767 is QLineEdit's default maximum, so a box whose length was not limited is never
    // reported. With a maximum of 5 and "12345" in the box, a sixth character gives true.
    return feld->maxLength() < 32767 && feld->text().size() >= feld->maxLength();
}

void feldVollMelden(int länge)
{
    dialogs::meldung(QStringLiteral("Dieses Feld nimmt höchstens %1 Zeichen auf.").arg(länge), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, kWächter);
}

// Qt asks the filter installed last first, so on a box with both filters the order of set-up
// decides which message a refused character brings.
void längeMeldenEinrichten(QLineEdit* feld)
{
    feld->installEventFilter(new Längenfilter(feld));
}

} // namespace platform::controls
