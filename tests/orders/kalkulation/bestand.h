#pragma once
// The calculation window with rental stock to choose from: groups, articles
// with numbered items in and out of kits, kit articles with their kits, a
// system, supplier offers and dispatch rows of overlapping orders; and what a
// user does in the choice lists.
#include "umgebung.h"

#include <QComboBox>

namespace kalkulationstest {

class MitBestand : public MitKalkulation {
protected:
    // Groups.
    long gLicht = 0, gTon = 0, gAlt = 0;
    // Rental articles: Scheinwerfer (items free, in two kits of Lichtkoffer
    // and one of Bühnenset; 7 undeleted, 1 of them unusable, and 1 deleted
    // unusable), a deleted one, and articles whose names hold search wildcards.
    long aSpot = 0, aAlt = 0, aNebel = 0, aKabel = 0, aDartagnan = 0, aVersteckt = 0;
    // Kit articles: Lichtkoffer (2 usable kits, 2 unusable, 1 deleted) and Bühnenset.
    long kKoffer = 0, kSet = 0;
    long sKlein = 0;  // a system without cost
    long lNord = 0, lLicht = 0;  // suppliers
    // Offers: Scheinwerfer from Nord and from Licht&Co (a deleted one between
    // them), Lichtkoffer from Nord, the system from Licht&Co.
    long oSpotNord = 0, oSpotWeg = 0, oSpotLicht = 0, oKoffer = 0, oSystem = 0;

    void SetUp() override;

    long artikel(const QString& name, long gruppe, const QMap<QString, Wert>& mehr = {});
    long teil(long artikel, bool einsetzbar, bool gelöscht, long kombi = 0);
    long kit(long kombiArtikel, bool einsetzbar, bool gelöscht);
    long angebot(long id, int herkunft, long lieferant, double preis, bool gelöscht = false,
                 const QString& anmerkung = QString());
    // A dispatch row of another order.
    void bedarf(long artikel, int herkunft, int anzahl, const Wert& von, const Wert& bis, bool abgesagt = false);

    // An entry of the add menu by its shortcut (Ctrl and the key).
    void kürzel(Qt::Key taste);
    QString text8() const;  // the invoice text
    // Chooses the entry of a list as a user does: focus and arrow keys.
    void wählen(QComboBox* liste, int index);
    // Chooses the entry whose shown text is `text`.
    void wählen(QComboBox* liste, const QString& text);
    QStringList einträge(const QComboBox* liste) const;
    // The rows of the option grid from row 2, cells joined by "|".
    QStringList optionen() const;
    QStringList zahlen() const;  // Label68(0) to (3)
    // A click on a row of the option grid or of the hit list.
    void optionKlicken(int zeile);
    void trefferKlicken(int zeile);
};

} // namespace kalkulationstest
