#pragma once
// What the files of the stock window and its side windows share beyond the
// area's helpers: the article table's names, the stored barcode, the
// figures of the cost tabs, the hand-over to the stock window and what the
// printed lists share.
#include "data/geloeschte_zeilen.h"
#include "stock/intern.h"

#include <QString>

#include <vector>

class QLineEdit;

namespace stock {

// The Like pattern of a typed search text: "*" + text + "*", where the
// user's * and ? stay wildcards and every other character stands for itself
// (# and [ are put in brackets).
QString suchmuster(const QString& text);

// Hands a rental article (kind 1) or a kit article (kind 2) to the stock
// window: its group is chosen in the group combo, then the record in the
// record combo, whose handlers load it. While the stock window has an entry
// or a frame open nothing is chosen and the stock window comes to the front;
// false then.
bool anBestandsfensterÜbergeben(int art, long id);

} // namespace stock

namespace stock::intern {

inline const QString kArtikelTabelle = QStringLiteral("ArtikelBezeichnungen");
inline const QString kArtikelID = QStringLiteral("ArtikelbezeichnungID");

using platform::controls::beschriftungSetzen;

// Registers the note window and its display after a write-off.
void löschinfoRegistrieren();

// The stored form of a typed barcode: one blank before the trimmed text;
// empty when nothing was typed.
QString gespeicherterBarcode(const QString& getippt);

// The figure typed into a field of the cost frame.
double zahl(const QLineEdit* feld);
// The refusal of the maintenance (2) or other-cost tab (3) when a field
// changed there was changed at another workstation meanwhile.
QString kostentabGeändert(int index);

// Whether two stored values are the same: Null only equals Null, numbers are
// compared to four decimals (a Currency column's), anything else as text.
bool gleicherWert(const platform::db::Wert& a, const platform::db::Wert& b);

// The article as the window shows it, held by its name and group: one that
// another workstation deleted meanwhile, and whose row a new article may
// have taken, is no longer it ("Der Artikel ist nicht mehr vorhanden.").
data::GehalteneZeile gezeigterArtikel(long id, const QString& name, long gruppe);

// The article's rent per day as stored (Null: none).
platform::db::Wert artikelpreis(long artikel);

// The printer font: Arial of the size, bold or not.
void listenschrift(double größe, bool fett);

struct Listengruppe {
    long id = 0;
    QString name;
};
// The article groups that are not deleted, by name; none when they cannot
// be read (the lists pass the failure over).
std::vector<Listengruppe> listengruppen();

} // namespace stock::intern
