#pragma once
// The material-flow window opened on its own over the creators' database,
// which holds the three built-in stations (1 Materialausgabe at place 2,
// 2 Materialeingang at 3, 3 Vorbereitung at 1) and no links yet.
#include "stock/fenster/umgebung.h"
#include "stock/materialfluss/materialfluss.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "support/oberflaeche.h"
#include "support/roh.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

class MitMaterialfluss : public MitBestandsfenster {
protected:
    stock::Materialfluss* m = nullptr;

    void flussÖffnen()
    {
        m = dynamic_cast<stock::Materialfluss*>(platform::controls::fenster(QStringLiteral("Materialfluss")));
        ASSERT_NE(m, nullptr);
        m->show();
        QApplication::setActiveWindow(m);
        warten();
    }

    // Opens the menu from the window's menu bar and clicks the entry; false
    // when the menu or the entry is unavailable.
    bool mmenü(QMenu* menü, QAction* eintrag)
    {
        return testumgebung::menüeintragKlicken(m->Menüleiste, menü, eintrag);
    }

    long station(const QString& name, int reihenfolge, bool optional = false, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Stationen"),
                                          {{QStringLiteral("Bezeichnung"), name},
                                           {QStringLiteral("Beschreibung"), QStringLiteral(" ")},
                                           {QStringLiteral("Reihenfolge"), reihenfolge},
                                           {QStringLiteral("optional"), optional},
                                           {QStringLiteral("gelöscht"), gelöscht},
                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    long verknüpfen(long gruppe, long station, long niederlassung = 2, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenStationen"),
                                          {{QStringLiteral("ArtikelgruppenID"), gruppe},
                                           {QStringLiteral("AdressenID"), niederlassung},
                                           {QStringLiteral("StationID"), station},
                                           {QStringLiteral("gelöscht"), gelöscht},
                                           {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    // The group's links to the three built-in stations in the branch, as seeded.
    void eingebaut(long gruppe, long niederlassung = 2)
    {
        for (long s : {1, 3, 2}) verknüpfen(gruppe, s, niederlassung);
    }

    long niederlassung(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name},
                                                                        {QStringLiteral("Niederlassung"), true},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }

    void klickZelle(int zeile, int spalte)
    {
        platform::controls::Gitter* g = m->vorherTabelle;
        const QModelIndex i = g->model()->index(zeile, spalte);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        warten();
    }

    // Clicks the station's entry in the station list.
    void klickStation(const QString& name)
    {
        QListWidget* l = m->List4;
        for (int i = 0; i < l->count(); ++i) {
            if (platform::controls::textAus(l->item(i)->text()) != name) continue;
            l->scrollToItem(l->item(i));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
            warten();
            ASSERT_EQ(l->currentRow(), i);
            return;
        }
        FAIL() << "no station " << name.toStdString();
    }

    // The station names heading the mark columns.
    QStringList köpfe() const
    {
        QStringList r;
        for (int c = 4; c < m->vorherTabelle->spalten(); c += 2) r << m->vorherTabelle->text(0, c);
        return r;
    }

    // Group name and marks of each group row: "Licht|Optional|X|X".
    QStringList marken() const
    {
        QStringList r;
        const platform::controls::Gitter* g = m->vorherTabelle;
        for (int z = 2; z < g->zeilen(); ++z) {
            QStringList zeile{g->text(z, 2)};
            for (int c = 4; c < g->spalten(); c += 2) zeile << g->text(z, c);
            r << zeile.join(QLatin1Char('|'));
        }
        return r;
    }

    // The row of the group in the table; -1 when it has none.
    int zeileVon(const QString& gruppe) const
    {
        for (int z = 2; z < m->vorherTabelle->zeilen(); ++z)
            if (m->vorherTabelle->text(z, 2) == gruppe) return z;
        return -1;
    }

    // Places of the live stations in the order of their places: "Vorbereitung=1".
    QStringList plätze()
    {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Bezeichnung, Reihenfolge FROM Stationen WHERE gelöscht = False "
                                                     "ORDER BY Reihenfolge, ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) r << rs.feld(0).alsText() + QLatin1Char('=') + rs.feld(1).alsText();
        return r;
    }

    // The links as "group/branch/station/gelöscht", sorted.
    QStringList links()
    {
        QStringList r;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelgruppenID, AdressenID, StationID, gelöscht "
                                                     "FROM ArtikelgruppenStationen ORDER BY ArtikelgruppenID, AdressenID, "
                                                     "StationID, ID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            r << QStringLiteral("%1/%2/%3/%4").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(),
                                                   rs.feld(3).alsText());
        return r;
    }

    void roh(const QString& sql) { testumgebung::Rohzugriff(pfad(QStringLiteral("Daten.mdb"))).ausführen(sql); }
};

} // namespace bestandtest
