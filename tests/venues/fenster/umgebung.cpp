/*
 * Drives the venue window for tests by sending it keys and mouse clicks. SetUp() registers the
 * windows, öffnen() puts the venue window into f, and the input helpers then act on it and call
 * warten(). The helpers that read f need öffnen() first, as f is null until then; saal(), spalte()
 * and rechte() work on the database without it.
 */
#include "umgebung.h"

#include "addresses/weitere_fenster.h"
#include "orders/auftrag/auftragserfassung.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

namespace saaltest {

void MitSaalfenster::SetUp()
{
    // A fatal failure in the base only leaves the base's function; the macro ends this one too,
    // before anything is registered.
    ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
    shell::registrieren();
    orders::registrieren();
    addresses::weitereFensterRegistrieren();
    venues::registrieren();
}

QMenuBar* MitSaalfenster::menüleiste() const { return f->Menüleiste; }

long MitSaalfenster::saal(const QString& name, const QMap<QString, Wert>& weitere)
{
    QMap<QString, Wert> werte = weitere;
    // Replaces a "Saalname" given in weitere, so the name argument wins.
    werte.insert(QStringLiteral("Saalname"), name);
    return static_cast<long>(einfügen(QStringLiteral("Säle"), werte));
}

Wert MitSaalfenster::spalte(const QString& name, long saalNr)
{
    // A column name cannot be bound as a parameter, so it goes into the text; the number is bound.
    return wert(QStringLiteral("SELECT [%1] FROM Säle WHERE SaalNr = ?").arg(name), {saalNr});
}

void MitSaalfenster::öffnen()
{
    f = venues::säleerfassung();
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    warten();
}

void MitSaalfenster::zeigen(long saalNr)
{
    f->SaalNr->setText(QString::number(saalNr));
    warten();
}

void MitSaalfenster::tippen(QWidget* ziel, const QString& text)
{
    for (QChar z : text) {
        // Qt's codes for letters are those of the capitals: "a" is sent as Qt::Key_A with the text
        // "a".
        int code = z.toUpper().unicode();
        if (z == QLatin1Char(',')) code = Qt::Key_Comma;
        if (z == QLatin1Char('.')) code = Qt::Key_Period;
        if (z == QLatin1Char(' ')) code = Qt::Key_Space;
        taste(ziel, code, QString(z));
    }
}

void MitSaalfenster::ersetzen(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    warten();
    feld->selectAll();
    // With an empty text tippen() would send no key and the old text would stay.
    if (text.isEmpty())
        taste(feld, Qt::Key_Delete, QStringLiteral("\x7f"));
    else
        tippen(feld, text);
}

void MitSaalfenster::doppelklick(QListWidget* liste, int zeile)
{
    liste->setCurrentRow(zeile);
    // The rectangle is in viewport coordinates, so the clicks go to the viewport, not the list.
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    warten();
}

void MitSaalfenster::doppelklick(QWidget* feld)
{
    QTest::mouseDClick(feld, Qt::LeftButton, Qt::NoModifier, QPoint(5, feld->height() / 2));
    warten();
}

void MitSaalfenster::rechte(int venues, int aufträge)
{
    auto& z = core::zustand();
    const long person = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Angemeldet")},
                                                                              {QStringLiteral("Personal"), true},
                                                                              {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(person)},
                                                 {QStringLiteral("Venues"), Wert(venues)},
                                                 {QStringLiteral("Verleihaufträge"), Wert(aufträge)}});
    // The same id as in the rights row above, which ties that row to the current user.
    z.AktuellerBenutzer = static_cast<std::int32_t>(person);
    z.BerechtigungenPrüfen = true;
}

} // namespace saaltest
