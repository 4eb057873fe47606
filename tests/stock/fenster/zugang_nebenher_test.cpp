// The save of the item entry (new pieces, or the change of one item) holds
// what the entry was opened for: the article and the item, whatever the lists
// show at "Speichern", and it writes them only while they are still theirs.
// Another workstation writes right before the save takes the write lock: it
// writes the item off, gives its row to another article, deletes the article
// or gives its row to another group, edits the article (its lock) or changes
// its rent. Each case expects the window's own refusal with nothing written,
// or the save.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "core/zustand.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace bestandtest {

namespace {

class ZugangNebenher : public MitBestandsfenster {
public:
    using MitBestandsfenster::f;
    long g = 0, g2 = 0, a = 0, anderer = 0;
    long e = 0, e2 = 0;  // two items of "Spot"

    static Verbindung& zweite() { return core::zustand().Datenbank; }

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        g2 = gruppe(QStringLiteral("Ton"));
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Prozent"), 10.0}, {QStringLiteral("Preis"), 5.0}});
        anderer = artikel(g, QStringLiteral("Fluter"), {{QStringLiteral("Prozent"), 10.0}, {QStringLiteral("Preis"), 7.0}});
        e = einzelteil(a, {{QStringLiteral("SerienNr"), QStringLiteral("SN-1")}, {QStringLiteral("Anschaffungspreis"), 100.0}});
        e2 = einzelteil(a, {{QStringLiteral("SerienNr"), QStringLiteral("SN-E2")}, {QStringLiteral("Anschaffungspreis"), 200.0}});
    }
    QString serienNr(long nr)
    {
        return wert(QStringLiteral("SELECT SerienNr FROM Einzelteile WHERE InventarNr = ?"), {nr}).alsText();
    }
};

struct Fall {
    const char* name;
    bool ändern;  // the change of item e; otherwise one new piece of "Spot"
    // What the other workstation writes right before the save.
    std::function<void(ZugangNebenher&)> schritt;
    // What a refresh does to the lists while the entry is open.
    std::function<void(ZugangNebenher&)> auswahl;
    QString meldung;  // the refusal, empty: saved
    // Afterwards: the serial number of item e, and the new pieces of "Spot".
    const char* serieVonE;
    int neueTeile;
    // The rent typed into the rent frame (empty: the one proposed, 5.00),
    // the article's rent afterwards, and the rent so far the frame then
    // shows, when it stays open.
    const char* miete = "";
    double mieteDanach = 5.0;
    QString mieteBisher = {};
};

class ZugangSpeichernNebenher : public ZugangNebenher, public ::testing::WithParamInterface<Fall> {};

TEST_P(ZugangSpeichernNebenher, SchreibtNurWasDieEingabeHält)
{
    const Fall& fall = GetParam();
    öffnen();
    artikelZeigen(g, a);
    if (fall.ändern) {
        ASSERT_TRUE(klickEintrag(f->List3, QString::number(e)));
        ASSERT_TRUE(menü(f->Bestand, f->BestandÄnderungen));
        ASSERT_TRUE(f->Frame4->isVisible());
        f->Text10->clear();
        tippen(f->Text10, QStringLiteral("SN-2"));
    } else {
        ASSERT_TRUE(menü(f->Bestand, f->BestandZugang));
        tippen(f->Text9, QStringLiteral("1"));
        eingabe(f->Text9);
        ASSERT_TRUE(f->Frame4->isVisible());
        tippen(f->Text10, QStringLiteral("NEU"));
    }
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    if (fall.auswahl) fall.auswahl(*this);
    if (*fall.miete) {
        f->Text15->clear();
        tippen(f->Text15, QString::fromUtf8(fall.miete));
    }

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        if (fall.schritt) fall.schritt(*this);
    });
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(f->Command12);
    warten();
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 0u : 1u);
    EXPECT_TRUE(dialoge.prüfen());

    EXPECT_EQ(serienNr(e), QString::fromUtf8(fall.serieVonE));
    EXPECT_EQ(serienNr(e2), QStringLiteral("SN-E2"));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE SerienNr = 'NEU'")), fall.neueTeile);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE SerienNr = 'NEU' AND ArtikelbezeichnungID = ?"), {a}),
              fall.neueTeile);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {a}).alsDouble(),
                     fall.mieteDanach);
    if (!fall.mieteBisher.isEmpty()) {
        EXPECT_TRUE(f->Frame5->isVisible());
        EXPECT_EQ(f->Text13->text(), fall.mieteBisher);
        EXPECT_EQ(f->Text15->text(), fall.mieteBisher);
    }
    // The other article keeps its price.
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Preis FROM ArtikelBezeichnungen WHERE ArtikelbezeichnungID = ?"), {anderer}).alsDouble(), 7.0);
}

const QString kGerätFehlt = QStringLiteral("Das Gerät ist nicht mehr vorhanden.\nFehlerNr:  3021");
const QString kArtikelFehlt = QStringLiteral("Der Artikel ist nicht mehr vorhanden.\nFehlerNr:  3021");
const QString kPreisGeändert = QStringLiteral("Der Preis wurde inzwischen an einem anderen Arbeitsplatz geändert!");

void schreiben(const QString& sql, const QList<Wert>& werte) { ZugangNebenher::zweite().ausführen(sql, werte); }

INSTANTIATE_TEST_SUITE_P(
    Spielverderber, ZugangSpeichernNebenher,
    ::testing::Values(
        Fall{"AendernOhneStoerung", true, {}, {}, QString(), "SN-2", 0},
        Fall{"NeuOhneStoerung", false, {}, {}, QString(), "SN-1", 1},
        // A refresh chose the other item (or article) meanwhile: the save
        // still writes the one the entry was opened for.
        Fall{"AendernAndereAuswahlInDerListe", true, {},
             [](ZugangNebenher& t) { t.f->List3->setCurrentItem(t.f->List3->findItems(QString::number(t.e2), Qt::MatchExactly).value(0)); },
             QString(), "SN-2", 0},
        Fall{"NeuAndererArtikelGewaehlt", false, {},
             [](ZugangNebenher& t) { ASSERT_TRUE(platform::controls::eintragWählen(t.f->Combo2, t.anderer)); }, QString(), "SN-1", 1},
        Fall{"AendernAbgeschrieben", true,
             [](ZugangNebenher& t) { schreiben(QStringLiteral("UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?"), {t.e}); }, {},
             kGerätFehlt, "SN-1", 0},
        Fall{"AendernAbgeschriebenUndNeuVergeben", true,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE Einzelteile SET ArtikelbezeichnungID = ?, SerienNr = 'FL-1' WHERE InventarNr = ?"),
                           {t.anderer, t.e});
             },
             {}, kGerätFehlt, "FL-1", 0},
        Fall{"NeuArtikelGeloescht", false,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET gelöscht = True WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, kArtikelFehlt, "SN-1", 0},
        Fall{"NeuArtikelGeloeschtUndNeuVergeben", false,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET ArtikelBezeichnung = 'Mikrofon', ArtikelgruppenID = ? "
                                          "WHERE ArtikelbezeichnungID = ?"),
                           {t.g2, t.a});
             },
             {}, kArtikelFehlt, "SN-1", 0},
        Fall{"AendernArtikelGesperrt", true,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET gesperrt = 'PLATZ2' WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, sperrtext(QStringLiteral("PLATZ2")), "SN-1", 0},
        Fall{"NeuArtikelGesperrt", false,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET gesperrt = 'PLATZ2' WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, sperrtext(QStringLiteral("PLATZ2")), "SN-1", 0},
        // The article's rent changed since the entry began: nothing is
        // stored, the rent frame shows the stored rent. Changed to the rent
        // typed, the save goes through.
        Fall{"NeuPreisGeaendert", false,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET Preis = 9 WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, kPreisGeändert, "SN-1", 0, "", 9.0, QStringLiteral("9.00")},
        Fall{"AendernPreisGeaendert", true,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET Preis = 9 WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, kPreisGeändert, "SN-1", 0, "8", 9.0, QStringLiteral("9.00")},
        Fall{"NeuPreisAufDenGetipptenGeaendert", false,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET Preis = 8 WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, QString(), "SN-1", 1, "8", 8.0},
        Fall{"AendernPreisAufDenGetipptenGeaendert", true,
             [](ZugangNebenher& t) {
                 schreiben(QStringLiteral("UPDATE ArtikelBezeichnungen SET Preis = 8 WHERE ArtikelbezeichnungID = ?"), {t.a});
             },
             {}, QString(), "SN-2", 0, "8", 8.0}),
    testumgebung::NachName());

} // namespace
} // namespace bestandtest
