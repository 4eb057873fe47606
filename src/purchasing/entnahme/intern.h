// What the files of the withdrawal window share: the ledger rows of a project
// as this year's file holds them, a panel's named caption, and the text of a
// dimension.
#pragma once

#include "core/geld.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "purchasing/intern.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace purchasing::intern {

using dialogs::Knöpfe;
using dialogs::Knopf;
using dialogs::Symbol;
using platform::db::Verbindung;

// The sixteen fields of a ledger row, in the order of the ledger.
inline const QStringList kLedgerfelder{
    QStringLiteral("ID"),          QStringLiteral("ChargenID"),    QStringLiteral("ArtikelID"), QStringLiteral("Eingang"),
    QStringLiteral("Preis"),       QStringLiteral("Länge"),        QStringLiteral("Breite"),    QStringLiteral("Höhe"),
    QStringLiteral("Buchungstext"), QStringLiteral("LSDatum"),     QStringLiteral("BNr"),       QStringLiteral("LieferantID"),
    QStringLiteral("Gegen"),       QStringLiteral("PersonalID"),   QStringLiteral("Datum"),     QStringLiteral("ProjektID")};


// This year's ledger rows of the project, all sixteen fields; none without
// this year's file (it is not created here).
inline std::vector<QList<Wert>> ledgerzeilen(Verbindung& fibu, std::int32_t projekt)
{
    std::vector<QList<Wert>> zeilen;
    auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ") + kLedgerfelder.join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                  {projekt});
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QList<Wert> z;
        for (int i = 0; i < kLedgerfelder.size(); ++i) z << rs.feld(i);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// A caption of a panel, with the name the tests and the scaling find it by.
inline QLabel* panelbeschriftung(QWidget* panel, const char* name, const char* text, double links, double oben, double breite)
{
    QLabel* l = platform::controls::beschriftung(panel, QString::fromUtf8(text), links, oben, breite);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

// A dimension or quantity as the window shows it: three decimals.
inline QString maß(double wert) { return core::betragText(wert, 3); }

} // namespace purchasing::intern
