#pragma once
// The calculation window with stock to book: a system of two lines (and a
// deleted one), a staff member, a price-list entry and sale goods beside the
// rental stock; and what a user does to book, open and change positions.
#include "bestand.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <vector>

namespace kalkulationstest {

class MitBuchung : public MitBestand {
protected:
    long meier = 0;        // a staff member
    long preis = 0;        // the price-list entry "Aufbau pauschal"
    long gVerkauf = 0;     // a group of sale goods with the article "Gaffa"
    long gaffa = 0;
    long spotPosition = 0; // the fixture's position: 2 Scheinwerfer with a dispatch row

    void SetUp() override;

    void klick(QPushButton* knopf);
    // Books a rental article as a user does: Ctrl+A, group, article, count.
    void artikelEintragen(const QString& gruppe, const QString& artikel, const QString& anzahl);
    // The fields of a stored position:
    // HerkunftID|ArtikelID|Artikel|Anzahl|Tage|Preis|Rabatt%|Rabatt|Steuer|BereichID|zuID|Pos|gelöscht
    QString gespeichert(long detaillID);
    // Its billing period "dd.MM.yyyy hh:mm-dd.MM.yyyy hh:mm".
    QString zeitraum(long detaillID);
    // The dispatch rows of a position: HerkunftID|ArtikelID|Anzahl|von|bis|zuID, by id.
    QStringList ladeliste(long detaillID);
    // The newest undeleted position of the order.
    long neueste();
    long anzahl(const QString& sql, const QList<Wert>& werte = {});
    // The grid row of a position (-1 for none), and a click into it.
    int rowVon(long detaillID) const;
    void positionKlicken(long detaillID, int spalte = 2);
    void kopfKlicken(int spalte);
    QString letzteMeldung();
};

} // namespace kalkulationstest
