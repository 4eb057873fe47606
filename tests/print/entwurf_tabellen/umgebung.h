#pragma once
// What the table tests share: a new main database, the recording target as
// printer, small designs of one table element each (first and follow page)
// with the columns a test gives, one print (the print options confirmed with
// "OK" where they are shown) and the texts drawn at one height.
#include "print/dialoge/druckoptionen.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"
#include "print/entwurf/standard.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "support/datenbank.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tabellentest {

namespace pp = platform::print;
using platform::db::Wert;

struct Sp {
    const char* name;
    float width;  // percent of the page width (210 mm: 10 is 21 mm)
    int ausrichtung;
    int feldID;
    float zeilenhöhe = 5;
};

class Tabellen : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;
    pp::AufzeichnungsZiel papier;
    std::optional<pp::DruckerErsatz> ersatz;
    print::Entwurfskontext kontext;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
        ersatz.emplace(papier);
    }
    void TearDown() override
    {
        ersatz.reset();
        testumgebung::fensterdatenbankAufräumen();
    }

    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }
    static long long einfügen(const char* tabelle, const QMap<QString, Wert>& werte)
    {
        return testumgebung::einfügen(db(), QString::fromUtf8(tabelle), werte);
    }

    // The design's table: on the first page from top to top + höhe, on the
    // follow page at folgeTop; left edge 20 mm, framed with rahmen.
    static void entwurf(std::int32_t entwurfID, float top, float höhe, float folgeTop = 20, bool rahmen = false)
    {
        for (bool erste : {true, false})
            print::ElementSchreiben(db(), entwurfID, 200, QStringLiteral("Artikeltabelle"), erste ? top : folgeTop, 20,
                                    höhe, rahmen ? 1 : 0, QStringLiteral("Ja"), false, false, false, 9,
                                    QStringLiteral("0"), erste);
    }
    static void spalten(std::int16_t druNr, std::initializer_list<Sp> liste)
    {
        int left = 1;
        for (const Sp& s : liste)
            print::SpalteSchreiben(db(), float(left++), s.width, QString::fromUtf8(s.name), druNr, s.zeilenhöhe,
                                   static_cast<std::int16_t>(s.ausrichtung), static_cast<std::int16_t>(s.feldID));
    }

    // One print on the recording target (or the preview of it).
    print::Druckergebnis drucken(std::int32_t entwurfID, std::int32_t druckNr, bool vorschau = false)
    {
        QTimer optionen;
        QObject::connect(&optionen, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            optionen.stop();
            QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        optionen.start(5);
        bool erste = true;
        return print::EntwurfDrucken(entwurfID, erste, druckNr, vorschau ? static_cast<pp::Zeichenziel&>(papier)
                                                                         : pp::drucker(),
                                     vorschau, kontext);
    }

    // What a print drew: the operations since the last call of neuerDruck.
    QList<pp::Vorgang> texte() const
    {
        QList<pp::Vorgang> t;
        const QList<pp::Vorgang>& alle = papier.vorgänge();
        for (qsizetype i = ab; i < alle.size(); ++i)
            if (alle[i].art == pp::Vorgangsart::Text)
                t << alle[i];
        return t;
    }
    void neuerDruck() { ab = papier.vorgänge().size(); }
    bool gedruckt(const QString& text) const
    {
        for (const auto& v : texte())
            if (v.text == text)
                return true;
        return false;
    }
    // The texts drawn with their top at y on a page, in drawing order.
    QStringList zeile(double y, int seite = 1) const
    {
        QStringList t;
        for (const auto& v : texte())
            if (v.seite == seite && std::abs(v.y1 - y) < 1e-6)
                t << v.text;
        return t;
    }
    // The heights at which texts stand on a page, top to bottom.
    QList<double> zeilenhöhen(int seite = 1) const
    {
        QList<double> y;
        for (const auto& v : texte())
            if (v.seite == seite && !y.contains(v.y1))
                y << v.y1;
        std::sort(y.begin(), y.end());
        return y;
    }
    int seiten() const
    {
        int n = 1;
        for (const auto& v : texte())
            n = std::max(n, v.seite);
        return n;
    }

private:
    qsizetype ab = 0;
};

} // namespace tabellentest
