#pragma once
// The database of the shared data-access tests: a complete main database as a
// new workstation makes it (every creator, then the upgrade), copied into
// each test's folder, with the workstation in branch 2 and a settable current
// order.
#include "platform/db/datenbank.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <utility>

namespace materialtest {

using Feld = std::pair<const char*, platform::db::Wert>;

class Datenbestand : public testumgebung::MitOrdner {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    // A second workstation's connection to the same file.
    platform::db::Verbindung zweiteVerbindung();

    // Appends one row with the given fields; gives the counter of the new row.
    long einfügen(const char* tabelle, std::initializer_list<Feld> felder);
    platform::db::Wert wert(const QString& sql, const QList<platform::db::Wert>& parameter = {});

    // Master data.
    long artikel(const char* name, long gruppe = 0);          // rental article
    long kombiArtikel(const char* name, long gruppe = 0);     // kit article
    // `anzahl` usable items of branch 2 in no kit.
    void einzelteile(long artikelID, int anzahl);
    long kombination(long kombiArtikelID, int kombiNr);      // usable kit of branch 2

    // Orders and dispatch rows; the order becomes the current one with auftragWählen.
    long auftrag(const QDateTime& von, const QDateTime& bis);
    void ladeliste(long auftragID, long artikelID, int herkunft, int anzahl, const QDateTime& von,
                   const QDateTime& bis, bool abgesagt = false, bool ausgegeben = false, long detaillID = 0);
    void auftragWählen(long auftragNr) { aktuellerAuftrag = auftragNr; }

    static QDateTime zeit(int tag, int stunde, int minute = 0);  // a day of May 2026

    long aktuellerAuftrag = 0;
    // Every dialog of a test is scripted: one that appears unanswered fails the test.
    testumgebung::Dialogskript dialoge;
};

} // namespace materialtest
