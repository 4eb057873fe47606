// Showing a purchase article in the purchasing window on the company database
// (gemeinsam/firmendatenbank.h): the choice in the article list up to the
// filled display (master data, stock and last receipt from the yearly file,
// need, orders, links, shortage stored), for every article of the busiest
// group in turn. Prints the median with its goal.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "purchasing/einkauf.h"
#include "purchasing/materialdaten/materialdaten.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>

#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        auto& z = platz.firmendatenbankÖffnen();
        const int gruppe = z.Datenbank
                               .einzelwert(QStringLiteral("SELECT TOP 1 ArtikelgruppenID FROM Artikel "
                                                          "WHERE gelöscht = False GROUP BY ArtikelgruppenID "
                                                          "ORDER BY Count(*) DESC"))
                               .alsInt();
        purchasing::registrieren();
        auto* f = dynamic_cast<purchasing::Materialdaten*>(platform::controls::fenster(QStringLiteral("Materialdaten")));
        gut = f != nullptr;
        if (!f) return;
        for (int i = 0; i < f->Combo6->count(); ++i)
            if (platform::controls::idAus(f->Combo6->itemText(i)) == gruppe) f->Combo6->setCurrentIndex(i);
        const int artikel = f->Combo7->count();
        std::vector<double> ms;
        for (int runde = 0; runde < 2; ++runde) {
            for (int i = 0; i < artikel; ++i) {
                f->Combo7->setCurrentIndex(-1);
                QElapsedTimer uhr;
                uhr.start();
                f->Combo7->setCurrentIndex(i);
                ms.push_back(uhr.nsecsElapsed() / 1e6);
                gut = gut && f->ArtID->text() == QString::number(platform::controls::idAus(f->Combo7->itemText(i))) &&
                      !f->Label8[9]->text().isEmpty();
            }
        }
        gut = gut && artikel > 0;
        erreicht = bench::ergebnisAusgeben("Einkaufsartikel zeigen (Wahl in der Artikelliste bis zur Anzeige)",
                                           bench::median(ms), 50,
                                           QStringLiteral("%1 Artikel der Gruppe %2").arg(artikel).arg(gruppe));
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
