#pragma once
// The staging window opened from the order window ("Material &Bereitstellen",
// Ctrl+F3) on a new database. Order n (01.06.2022 to 03.06.2022) needs on the
// stage ("Bühne") 10 pieces of the bulk rental article "Kabel" (5 in
// "Halle A", 12 in "Halle B") and 2 "Scheinwerfer" (items " 1001", " 1002"
// and "AL-7"; 3 in "Halle A"), one kit "Traversenkreuz" (numbered kit of the
// items " 3001" and " 3002", kept without places), and in the foyer ("Foyer")
// 4 of the sale article "Gaffa" (6 in "Halle B"). Staff member "Lager Paul"
// is logged in.
#include "warehouse/lagerumgebung.h"
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/ausgang/warenausgang.h"

#include <QGroupBox>
#include <functional>

namespace bereitstellentest {

using lagertest::eintragKlicken;
using lagertest::kWächter;
using lagertest::Knopf;
using lagertest::tag;
using lagertest::Wert;

class MitBereitstellen : public lagertest::MitLager {
protected:
    warehouse::Bereitstellen* w = nullptr;
    long n = 0;
    long person = 0;
    long hA = 0, hB = 0;              // storage places
    long bühne = 0, foyer = 0;        // areas
    long pKabel = 0, pLicht = 0, pKreuz = 0, pGaffa = 0;  // positions of order n
    long kabel = 0, scheinwerfer = 0, kreuz = 0, traverse = 0, gaffa = 0;
    long teil[3] = {};                // " 1001", " 1002", "AL-7"
    long kreuzteil[2] = {};           // " 3001", " 3002"
    long kombi = 0;
    long licht = 0;                   // the group of Kabel and Scheinwerfer

    void SetUp() override;

    // A position of the order in the area.
    long position(long auftragNr, long bereichID, const QString& text);
    long typ(const QString& name);
    // A live container of the type whose own item is `inventarNr` of the article.
    long container(const QString& typname, int lfdNr, long inventarNr, long artikelID);
    // A live content row (rental kind, own stock).
    long inhalt(long containerID, long artikelID, int anzahl, long inventarNr = 0);
    // A live staged entry as another staging left it.
    long eintragen(long auftragNr, long artikelID, int herkunft, const QString& barcode, long containerID = 0, int anzahl = 1);
    // Opens order nr in the order window and the staging window from it.
    void öffnenFür(long auftragNr);
    void scannen(const QString& code);
    // Runs `schritt` once the question frame is shown and the scan waits
    // for it; a frame that never shows fails the test.
    static void währendDesWartens(QWidget* rahmen, std::function<void()> schritt);
    // A click on a line of the demand grid (its "Anzahl" cell).
    void bedarfKlicken(int zeile);
    // The demand grid's visible cells: "Anzahl|Artikel|Lagerort" from row 2 on.
    QStringList bedarf() const;
    // Staged entries "Anzahl AuftragNr DetaillID ArtikelID HerkunftID ContainerID ausLagerID 'Barcode' PersonalID gelöscht", by ID.
    QStringList bereitgestellt();
    // Storage rows "LagerID ArtikelID HerkunftID Inhalt Kapazität gelöscht" of the article, by ID.
    QStringList lager(long artikelID, int herkunft = 1);
    // Content rows "ContainerID ArtikelID InventarNr Anzahl gelöscht", by ID.
    QStringList inhalte();
    // The shown texts of a list's entries.
    static QStringList namen(const QListWidget* liste);
};

} // namespace bereitstellentest
