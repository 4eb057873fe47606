// The designed invoice on the company database (gemeinsam/firmendatenbank.h):
// an order of 800 one-line positions in five areas, which this program adds
// (every kind of position, every tax code), printed with the built-in invoice
// layout (about 20 pages) into a PDF file, and the preview of its first page;
// the layout designer opened on it up to its preview and element list, and
// one run of an element panel up to the preview drawn again, and a value typed
// into its property grid up to the preview and the grid drawn again.
// Prints the medians with their goals.
#include "firmendatenbank.h"
#include "messplatz.h"
#include "messung.h"
#include "rechnungsauftrag.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/skript.h"
#include "platform/print/drucker.h"
#include "platform/print/druckerziel.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"
#include "print/entwerfen/entwurfsfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    return bench::programm(argc, argv, [](bench::Messplatz& platz, bool& gut, bool& erreicht) {
        QTemporaryDir& ordner = platz.ordner;
        auto& z = platz.firmendatenbankÖffnen();
        z.Mehrwertsteuersatz = 19;
        z.ErmäßigterSteuersatz = 7;
        z.Währungszeichen = QStringLiteral("€");
        print::Entwurfskontext kontext;
        kontext.AuftragNr = bench::rechnungsauftragAnlegen(z.Datenbank);
        kontext.AdressenID = 5;
        kontext.empfänger = {print::Anschriftquelle::Tabelle::Adressen, 5};

        // The preview window only: the print options wait for no one here.
        platform::controls::registrieren(QStringLiteral("Druckvorsch"), [] { return new print::Druckvorsch; });
        auto* vorschau = static_cast<print::Druckvorsch*>(platform::controls::fenster(QStringLiteral("Druckvorsch")));
        const QString datei = ordner.filePath(QStringLiteral("Rechnung.pdf"));
        platform::print::DruckerZiel pdf(platform::print::DruckerZiel::Pdf{datei});
        platform::print::DruckerErsatz ersatz(pdf);

        const double mVorschau = bench::messen(11, [&](int) {
            bool erste = true;
            print::EntwurfDrucken(11, erste, 0, vorschau->ziel(), true, kontext);
        });
        const double mDruck = bench::messen(5, [&](int) {
            bool erste = true;
            print::EntwurfDrucken(11, erste, 0, platform::print::drucker(), false, kontext);
        });

        // The designer as the order window opens it for the invoice, on the
        // same order: shown, the numbers set, its activation drawn and listed.
        platform::controls::registrieren(QStringLiteral("DruckeEntwerfen"), [] { return new print::DruckeEntwerfen; });
        core::aktuellerAuftrag().AuftragNr = kontext.AuftragNr;
        core::aktuellerAuftrag().AdressenID = 5;
        const auto ereignisse = [] {
            QApplication::processEvents();
            QApplication::processEvents();
        };
        print::DruckeEntwerfen* designer = nullptr;
        int elemente = 0;
        const double mÖffnen = bench::messen(11, [&](int) {
            if (designer) {
                designer->entladen();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            auto* f = platform::controls::fenster(QStringLiteral("DruckeEntwerfen"));
            platform::controls::zeigen(f);
            platform::controls::beschriftungSetzen(f, QStringLiteral("Label2"), QStringLiteral("0"));
            platform::controls::beschriftungSetzen(f, QStringLiteral("Label4"), QStringLiteral("11"));
            platform::controls::beschriftungSetzen(f, QStringLiteral("Label7"), QStringLiteral("0"));
            ereignisse();
            designer = static_cast<print::DruckeEntwerfen*>(f);
            elemente = designer->List1->count();
        });
        designer->HinzufügenSeitennummer_Click();
        const double mPanel = bench::messen(11, [&](int) { designer->HinzufügenSeitennummer_Click(); });
        // A top typed for the page number: Enter to the preview and the grid
        // drawn again.
        designer->Eigentabelle->setCurrentCell(3, 1);
        designer->Eigentabelle_Click();
        const double mWert = bench::messen(11, [&](int i) {
            designer->Eigentabelle->setCurrentCell(3, 1);
            designer->Eingabefeldanzeigen();
            designer->Eingabe->setText(i % 2 ? QStringLiteral("12,5") : QStringLiteral("13,5"));
            int taste = 13;
            designer->Eingabe_KeyPress(taste);
        });
        const bool gut5 = bench::ergebnisAusgeben("Rand oben getippt bis Vorschau und Gitter", mWert, 100);
        const bool gut3 = bench::ergebnisAusgeben("Entwurfsfenster derselben Rechnung bis Vorschau und Liste", mÖffnen,
                                                  150, QStringLiteral("%1 Elemente").arg(elemente));
        const bool gut4 = bench::ergebnisAusgeben("Seitennummerierung bis zur neuen Vorschau", mPanel, 100);

        const QStringList dateien = pdf.pdfDateien();
        const bool gut1 = bench::ergebnisAusgeben("Gestaltete Rechnung, 800 Positionen, als PDF", mDruck, 1000,
                                                  QStringLiteral("Auftrag %1, %2 Dateien, %3 kB")
                                                      .arg(kontext.AuftragNr)
                                                      .arg(dateien.size())
                                                      .arg(dateien.isEmpty() ? 0 : QFileInfo(dateien.last()).size() / 1024));
        const bool gut2 = bench::ergebnisAusgeben("Vorschau der ersten Seite derselben Rechnung", mVorschau, 200);
        erreicht = gut1 && gut2 && gut3 && gut4 && gut5;
        gut = dateien.size() == 5 && elemente == 9;
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
    });
}
