#pragma once
// The goods-out window opened from the order window ("Material&ausgabe", F3)
// on a booked order of a new database: order n (01.06.2022 to 03.06.2022) of
// customer 1 needs 2 of the rental article "Scheinwerfer" (group "Licht"),
// of which three items are in stock (barcodes " 1001", " 1002" and the
// 13-digit " 4006381333931"); staff member `person` is logged in.
#include "orders/fenster/umgebung.h"
#include "warehouse/warenausgang.h"

class QListWidget;

namespace ausgangstest {

using auftragstest::Knopf;
using auftragstest::tag;
using platform::db::Wert;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitWarenausgang : public auftragstest::MitAuftragsfenster {
protected:
    warehouse::Warenausgang* w = nullptr;
    long n = 0;
    long person = 0;
    long gruppe = 0;
    long artikel = 0;
    long teil[3] = {};

    void SetUp() override;

    // A rental article of the group with `stück` items in stock; their barcodes are their numbers.
    long mietartikel(const QString& name, int stück, const QMap<QString, Wert>& werte = {});
    long gerät(long artikelID, const QString& barcode = QString());
    void bedarf(long artikelID, int herkunft, int anzahl, long auftragNr = 0);
    // Opens order n in the order window and the goods-out window from it with F3.
    void ausgangÖffnen();
    void scannen(const QString& code);
    // A double click on a list entry as the system delivers it: press,
    // release, double click, release.
    void doppelklick(QListWidget* liste, int zeile);
    // The cells of a grid's rows from row 2 on, each row joined by "|".
    QStringList zeilen(const platform::controls::Gitter* g) const;
    long long zahl(const QString& sql, const QList<Wert>& parameter = {});
};

} // namespace ausgangstest
