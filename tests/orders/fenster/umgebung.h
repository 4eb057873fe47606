#pragma once
// The order window on a new main database (the program's own creators and
// upgrade, the stock table built as the start-up does) in a temporary
// folder, at workstation PLATZ1 on a screen of 1024 x 768 pixels, with the
// scripted dialogs; and what a user does with it.
#include "orders/auftrag/auftragserfassung.h"
#include "platform/db/datenbank.h"
#include "support/arbeitsplatz.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QTest>
#include <QTableView>
#include <QWidget>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace auftragstest {

using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Knopf;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");
inline const QString kRecht = QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang");

// A click on a box or button itself, left of its caption.
inline void klicken(QWidget* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(6, knopf->height() / 2));
}

inline Wert tag(int j, int m, int t, int h = 0, int min = 0) { return Wert(QDateTime(QDate(j, m, t), QTime(h, min))); }
inline const QString kFremd = QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\n"
                                             "Sie können zur Zeit keine Änderungen vornehmen !");

class MitAuftragsfenster : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    orders::Auftragserfassung* f = nullptr;

    void SetUp() override;
    void TearDown() override;

    static Verbindung& db();
    long long einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
    Wert wert(const QString& sql, const QList<Wert>& parameter = {});
    // An order with these values (gesperrt "0", customer and venue 1 unless given).
    long auftrag(const QMap<QString, Wert>& werte);
    // The database as another workstation changes it.
    void andererArbeitsplatz(const QString& sql, const QList<Wert>& werte = {});

    // Loads the window (it opens the first order by date), shows it and makes it active.
    void öffnen();
    // Opens order auftragNr in the window and from there, with this key, the
    // window of that name; it is shown and made active. nullptr when it did
    // not open.
    QWidget* ausAuftragÖffnen(long auftragNr, Qt::Key taste, const QString& name);
    void warten();
    void tippen(QWidget* ziel, const QString& text);
    // A click on the cell of a grid as the user makes it, after scrolling it into view.
    void zelleKlicken(QTableView* g, int zeile, int spalte);
    void taste(QWidget* ziel, int code, const QString& text = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier);
    // Rights switched on; the staff member logged in with this level of orders.
    void rechte(int aufträge);
    QString spalte(const QString& name, long auftragNr);
    // The entries of the choice panel List2 (their texts without the ids),
    // and a double click on one: press, release, double click, release, as
    // the system delivers it.
    QStringList auswahlEinträge() const;
    void auswahlDoppelklick(const QString& text);
};

// The same with workstation PLATZ2 on the same file, with its own connection.
class MitZweitemArbeitsplatz : public MitAuftragsfenster {
protected:
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        MitAuftragsfenster::TearDown();
    }
};

} // namespace auftragstest
