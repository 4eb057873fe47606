#pragma once
// The order window on a database without orders, and what a user does with
// its lists: clicking a cell of a grid, reading a row of it.
#include "orders/fenster/umgebung.h"

#include "platform/controls/gitter.h"

#include <QStringList>

namespace auftragstest {

namespace ctl = platform::controls;

inline constexpr long rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

class MitListen : public MitAuftragsfenster {
protected:
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // The placeholder order of a new database is left out of the lists.
        db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge"));
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));
    }

    QStringList zeile(ctl::Gitter* g, int z)
    {
        QStringList texte;
        for (int s = 0; s < g->spalten(); ++s) texte << g->text(z, s);
        return texte;
    }

    long adresse(const QString& suchname)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), suchname},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
};

} // namespace auftragstest
