// The maintenance window on the company database (gemeinsam/firmendatenbank.h),
// every rental article given a rule with an interval of 365 days and its items
// last maintained on days spread over the year before the reference day (every
// seventh never): each activation, coming from another window, to the rebuilt
// tree of groups and articles and the due list of the day. Prints the median
// with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/db/tageszahl.h"
#include "stock/wartung/materialwartung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <cstdio>
#include <vector>

// Prepares maintenance data for all articles and items, then times eleven activations of the
// maintenance window. Before each timed activation another window is made active, so that the
// change of focus sets off the rebuild. Afterwards the tree and the due list are read back from
// the widgets and compared with counts taken straight from the database. The same day number heute
// feeds both the prepared dates and the expected count, so the two fit together.
int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        platform::db::Verbindung& db = z.Datenbank;
        db.ausführen(QStringLiteral("INSERT INTO Wartungsvorschriften (Bezeichnung, gelöscht, Intervall) VALUES (?, False, 365)"),
                     {QStringLiteral("Jahresprüfung")});
        const auto regel = db.letzteId();
        // There is no WHERE, so articles marked as deleted get the rule too; the counts further
        // down leave them out again.
        db.ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET WartungsID = ?, Wartungsintervall = 365"), {regel});
        // A day number lets the SQL below subtract and add whole days with plain arithmetic.
        const double heute = platform::db::tageszahl(QDate::currentDate());
        // The subtraction of Int(n / 7) * 7 is a modulo. Number 21 leaves 0 and gets Null; 405
        // leaves 6, and its remainder by 400 is 5, so it was maintained 5 days ago. Remainders by
        // 400 reach 399, so those from 365 upwards are already due, as are the items with Null.
        db.ausführen(QStringLiteral("UPDATE Einzelteile SET letzteWartung = IIf(InventarNr - Int(InventarNr / 7) * 7 = 0, Null, "
                                    "? - (InventarNr - Int(InventarNr / 400) * 400))"),
                     {heute});

        stock::materialwartungRegistrieren();
        auto* w = static_cast<stock::Materialwartung*>(platform::controls::fenster(QStringLiteral("Materialwartung")));
        auto* andere = new platform::controls::Fenster(QStringLiteral("Andere"));
        w->show();
        andere->show();
        QApplication::processEvents();
        std::vector<double> ms;
        for (int i = 0; i < 11; ++i) {
            // The other window must really be active before the clock starts, because activating a
            // window that is active already changes nothing.
            QApplication::setActiveWindow(andere);
            QApplication::processEvents();
            QElapsedTimer uhr;
            uhr.start();
            QApplication::setActiveWindow(w);
            // The queued events are part of the measured time, so work the activation leaves to
            // the event loop is counted as well.
            QApplication::processEvents();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const int gruppen = w->Baum->topLevelItemCount();
        const int artikel = w->Grid4->zeilen() - 2;
        // Starts at row 2, matching the two rows taken off for artikel. Text that is not a number
        // adds 0.
        long fällig = 0;
        for (int r = 2; r < w->Grid4->zeilen(); ++r) fällig += w->Grid4->text(r, 1).toLong();

        // The figures the window must show, counted here in SQL of their own.
        const auto lebendeGruppen =
            db.einzelwert(QStringLiteral("SELECT Count(*) FROM Artikelgruppen WHERE gelöscht = False OR gelöscht Is Null")).alsGanzzahl();
        // Both expected counts share this part, so they rest on the same set of live items. Null
        // in a deletion mark counts as not deleted, for the item as for its article.
        const QString lebend = QStringLiteral(
            "FROM Einzelteile INNER JOIN ArtikelBezeichnungen ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID "
            "WHERE (Einzelteile.gelöscht = False OR Einzelteile.gelöscht Is Null) "
            "AND (ArtikelBezeichnungen.gelöscht = False OR ArtikelBezeichnungen.gelöscht Is Null)");
        // DISTINCT counts an article once however many items it has: three live items of one
        // article add 1 here.
        const auto mitTeilen =
            db.einzelwert(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Einzelteile.ArtikelbezeichnungID ") + lebend +
                          QStringLiteral(")"))
                .alsGanzzahl();
        // With an interval of 365, an item maintained 365 days ago is due and one maintained 364
        // days ago is not. Null needs its own condition, since a comparison with Null is never
        // true.
        const auto sollFällig = db.einzelwert(QStringLiteral("SELECT Count(*) ") + lebend +
                                                  // Due from the day its interval ends.
                                                  QStringLiteral(" AND (Einzelteile.letzteWartung Is Null "
                                                                 "OR Einzelteile.letzteWartung + 365 <= ?)"),
                                              {heute})
                                    .alsGanzzahl();
        erreicht = bench::ergebnisAusgeben("Materialwartung aktivieren: Baum und Fälligkeiten", bench::median(ms), 300,
                                           QStringLiteral("%1 Gruppen, %2 Artikel in der Fälligkeitsliste, %3 fällige Teile")
                                               .arg(gruppen)
                                               .arg(artikel)
                                               .arg(fällig));
        gut = gruppen == lebendeGruppen && gruppen > 0 && artikel == mitTeilen && fällig == sollFällig && fällig > 0;
        if (!gut)
            std::fprintf(stderr, "Erwartet %lld Gruppen, %lld Artikel, %lld fällige Teile\n", static_cast<long long>(lebendeGruppen),
                         static_cast<long long>(mitTeilen), static_cast<long long>(sollFällig));
        platform::controls::alleFensterVerwerfen();
        delete andere;
        core::zustandZurücksetzen();
    });
}
