// The heading and the signature blocks of the designer, and the box under the
// property panel in which the terms printed above a signature are edited.
// The terms live in the signature's text file in the data folder, not in the
// element row; Enter in the box stores them there.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "print/entwurf/textdatei.h"

#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;

namespace {

QString überschrift(std::int32_t entwurfID)
{
    switch (entwurfID) {
    case 1: return QStringLiteral("Lieferschein");
    case 2: return QStringLiteral("Rückgabeschein");
    case 4: return QStringLiteral("Angebot");
    case 6: return QStringLiteral("Bestellung");
    case 7: return QStringLiteral("Storno");
    case 8: return QStringLiteral("Vertrag");
    case 9: return QStringLiteral("Fakturierung");
    case 21: return QStringLiteral("Zollschein");
    case 22: return QStringLiteral("Verlustbeträge");
    case 23: return QStringLiteral("Inventurauswertung");
    case 25: return QStringLiteral("Arbeitszeitnachweis");
    default: return QStringLiteral(" ");
    }
}

// The box under the property panel with the signature's terms: for a new
// signature the default wording goes into a missing or empty file first (a
// text the company has edited stays).
void unterschriftstextZeigen(DruckeEntwerfen& f, bool neu)
{
    const Unterschriftstext t = unterschriftstext(f.entwurfID(), f.Label11->text().toInt());
    QString text;
    if (!t.datei.isEmpty()) {
        const QString pfad = dokumenttextPfad(t.datei);
        const QFileInfo info(pfad);
        if (neu && !t.vorgabe.isEmpty() && (!info.exists() || (info.isFile() && info.size() == 0))) {
            // Passed over: a file that cannot be written stays as it was; the
            // box offers the wording, and Enter reports what keeps it.
            (void)dokumenttextAnlegen(pfad, t.vorgabe);
            text = t.vorgabe;
        } else {
            text = dokumenttextErsteZeile(pfad);
        }
    }
    // 5 mm below the property panel, as wide as it.
    QRectF panel = ctl::twipsGeometrie(f.Hintergrund).value_or(QRectF());
    if (panel.isNull()) {
        const QRect g = f.Hintergrund->geometry();
        panel = QRectF(ctl::pixelZuTwipsX(g.x()), ctl::pixelZuTwipsY(g.y()), ctl::pixelZuTwipsX(g.width()),
                       ctl::pixelZuTwipsY(g.height()));
    }
    ctl::platzieren(f.Eingabe3, panel.left(), panel.top() + panel.height() + 5 * 1440 / 25.4, panel.width(), 2835);
    f.Eingabe3->setPlainText(text);
    f.Eingabe3->show();
}

} // namespace

namespace entwerfen {

void unterschriftsarten(QList<Elementart>& arten)
{
    Elementart kopf;
    kopf.typ = 3;
    kopf.name = "Überschrift";
    kopf.titel = "Eigenschaften der Überschrift";
    kopf.textzeile = "Text";
    kopf.vorgabetext = überschrift;
    kopf.top = 98;
    kopf.left = 20;
    kopf.width = 0;
    kopf.fontsize = 14;
    kopf.zeigeOben = "98";
    kopf.zeigeLinks = "20";
    kopf.zeigeFünfte = "links";
    arten << kopf;

    // A new block stands 245 mm from the top, and its row shows that.
    Elementart kunde;
    kunde.typ = 201;
    kunde.name = "Unterschrift";
    kunde.titel = "Eigenschaften Unterschrift";
    kunde.textzeileNeu = "Text";
    kunde.textzeile = "Text vor dem Datum:";
    kunde.fünftezeile = "Breite (mm)";
    kunde.fünfte = Fünfte::Millimeter;
    kunde.stellen = 2;
    kunde.text = "Ort, den ";
    kunde.top = 245;
    kunde.left = 20;
    kunde.width = 170;
    kunde.fontsize = 8;
    kunde.zeigeOben = "245";
    kunde.zeigeLinks = "20";
    kunde.zeigeFünfte = "170";
    kunde.übergehen = true;
    kunde.danach = unterschriftstextZeigen;
    arten << kunde;

    Elementart eigene = kunde;
    eigene.typ = 204;
    eigene.name = "eigene Unterschrift";
    eigene.titel = "Eigenschaften eigene Unterschrift";
    arten << eigene;
}

} // namespace entwerfen

void DruckeEntwerfen::HinzufügenÜberschrift_Click() { elementWiederZeigen(3); }
void DruckeEntwerfen::HinzufügenUnterschrift_Click() { elementWiederZeigen(201); }
void DruckeEntwerfen::HinzufügenUnterschriftEigen_Click() { elementWiederZeigen(204); }

void DruckeEntwerfen::Eingabe3_KeyPress(int& taste)
{
    if (taste != 13)
        return;
    // Enter stores; it never breaks the line.
    taste = 0;
    const int typ = Label11->text().toInt();
    if (typ != 201 && typ != 204)
        return;
    const Unterschriftstext t = unterschriftstext(entwurfID(), typ);
    // A design without a text file stores nothing, and never into another
    // design's file.
    if (t.datei.isEmpty())
        return;
    // The box belongs to the signature shown: when another workstation has
    // deleted it meanwhile, its text is not stored and no new signature comes
    // in its place.
    bool vorhanden = false;
    try {
        vorhanden = data::zeileVorhanden(core::zustand().Datenbank, gezeigtesElement());
    } catch (const platform::db::DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!vorhanden) {
        elementWeg();
        return;
    }
    // The file holds one line: a break pasted into the box is a blank.
    QString text = Eingabe3->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString pfad = dokumenttextPfad(t.datei);
    QString fehler;
    if (!dokumenttextSchreiben(pfad, text, &fehler)) {
        // The file keeps its text, the box what was typed.
        dialogs::meldung(QStringLiteral("Der Text konnte nicht in der Datei %1 gespeichert werden.\n%2")
                             .arg(QDir::toNativeSeparators(pfad), fehler),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
        Eingabe3->setFocus();
        return;
    }
    elementWiederZeigen(typ);
    // The box is shown again with the stored text; typing goes on there.
    Eingabe3->setFocus();
    Eingabe3->moveCursor(QTextCursor::End);
}

} // namespace print
