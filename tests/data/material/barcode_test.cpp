// From a scan to the item, from an item to its article, kit, barcode and container.
#include "umgebung.h"

#include "data/barcode.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using platform::db::DbFehler;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Fixture that adds a helper for items, so that a test names only the article, the barcode, the
// kit and the deleted mark.
class DatenBarcodes : public materialtest::Datenbestand {
protected:
    // Returns the new item's inventory number. The barcode is stored exactly as given, blanks
    // included, because the tests depend on its form. The kit is a Wert so that a test can store
    // NULL as well as 0; both stand for an item in no kit.
    std::int32_t teil(std::int32_t artikelID, const Wert& zusatzcode, const Wert& kombiID = 0, bool gelöscht = false)
    {
        return einfügen("Einzelteile", {{"ArtikelbezeichnungID", Wert(artikelID)}, {"Zusatzcode", zusatzcode},
                                        {"KombiID", kombiID}, {"gelöscht", gelöscht}, {"Einsetzbar", true},
                                        {"SerienNr", Wert()}});
    }
};

TEST_F(DatenBarcodes, ScanZuInventarnummer)
{
    const std::int32_t a = artikel("Scheinwerfer");
    // The number is set explicitly so that the inventory number and the barcode's number agree.
    const std::int32_t nr123 = einfügen("Einzelteile", {{"InventarNr", 123}, {"ArtikelbezeichnungID", Wert(a)},
                                                        {"Zusatzcode", " 123"}});
    const std::int32_t text = teil(a, "A123");
    // A deleted item is still found by its barcode, as the scan of 77 below shows.
    const std::int32_t gelöscht = teil(a, " 77", 0, true);
    const std::int32_t dezimal = teil(a, " 1.5");
    teil(a, " ");  // an item whose barcode was emptied
    // Leading zeros, a plus sign and outer blanks do not matter for a number, and letters match in
    // either case. A blank inside a code or a letter after the number does matter, so \"A 123\"
    // and \"123A\" find nothing. A decimal comma works like a point: \"1,5\" finds \" 1.5\". An
    // empty or blank scan gives 0 even though an item with a blank barcode exists.
    const struct {
        const char* scan;
        std::int32_t inventarNr;
    } fälle[] = {
        {"123", nr123}, {"0123", nr123}, {"  123  ", nr123}, {" 123", nr123}, {"+123", nr123},
        {"A123", text}, {"a123", text},  {"A 123", 0},       {"123A", 0},     {"", 0},
        {" ", 0},       {"77", gelöscht}, {"1,5", dezimal},  {"1.50", dezimal}, {"124", 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(data::GetInventarNrausBarcode(QString::fromUtf8(f.scan)), f.inventarNr) << '"' << f.scan << '"';

    // A failing query is no item, without a message.
    db().tabelleLöschen(QStringLiteral("Einzelteile"));
    // This has to stay the last step, since every case above reads the table that is now gone.
    EXPECT_EQ(data::GetInventarNrausBarcode(QStringLiteral("123")), 0);
}

// A barcode is compared without the blanks around it, on both sides: the
// item wizard stores one blank before a typed code (" LS003"), a scanner
// sends none, and older files hold codes without the blank or with more.
// An item whose barcode is the scan's text comes before one whose barcode is
// only the scan's number in number text.
TEST_F(DatenBarcodes, ScanOhneDieLeerzeichenAufBeidenSeiten)
{
    const std::int32_t a = artikel("Lautsprecher");
    const std::int32_t ls003 = teil(a, " LS003");       // as the item wizard stores it
    const std::int32_t ls004 = teil(a, "LS004");        // an older file's form
    const std::int32_t ls005 = teil(a, "  LS005  ");    // blanks on both sides
    const std::int32_t ls006 = teil(a, "LS006 ");       // a blank after it only
    const std::int32_t voll = teil(a, "     K12345678");  // padded to the field's 15 characters but one
    // Together with the item \" 0815\" below, this gives two barcodes of the same numeric value,
    // so the order of precedence can be seen.
    const std::int32_t nr815 = einfügen("Einzelteile", {{"InventarNr", 815}, {"ArtikelbezeichnungID", Wert(a)},
                                                        {"Zusatzcode", " 815"}});
    const std::int32_t getippt0815 = teil(a, " 0815");  // digits typed in the wizard
    const std::int32_t ohneBlank = teil(a, "4711");
    // \"0815\" matches one barcode as text and finds that item. \"00815\" matches none as text, is
    // reduced to 815 and finds the item with \" 815\". \"LS00\" and \"LS0035\" show that neither a
    // shorter nor a longer code matches, and \"L S003\" that a blank inside a code counts.
    const struct {
        const char* scan;
        std::int32_t inventarNr;
    } fälle[] = {
        {"LS003", ls003},   {"ls003", ls003},      {" LS003 ", ls003}, {"LS004", ls004},      {" LS004", ls004},
        {"LS005", ls005},   {"LS00", 0},           {"LS0035", 0},      {"815", nr815},        {"00815", nr815},
        {"0815", getippt0815}, {" 0815", getippt0815}, {"4711", ohneBlank}, {"04711", ohneBlank}, {"L S003", 0},
        {"LS006", ls006},   {"k12345678", voll},   {"K1234567", 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(data::GetInventarNrausBarcode(QString::fromUtf8(f.scan)), f.inventarNr) << '"' << f.scan << '"';

    // The goods-in check: a letter code is compared the same way.
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("LS003")), a);
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral(" LS005")), a);
    // Without its outer blanks this code equals the stored \" LS003\". Both items belong to the
    // same article, yet the check refuses the barcode and returns 0.
    teil(a, "LS003");
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist mehrfach vergeben"));
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("LS003")), 0);
    // A blank scan names no item, not the items whose barcode was emptied.
    teil(a, " ");
    // The expected text matters: a blank scan must be reported as unknown. Had it matched the
    // emptied barcode just inserted, the article would come back instead.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist unbekannt"));
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral(" ")), 0);
    EXPECT_TRUE(dialoge.prüfen());
}

// The check that a new barcode names no other item compares as a scan does.
TEST_F(DatenBarcodes, BarcodeEinesAnderenTeils)
{
    const std::int32_t a = artikel("Lautsprecher");
    const std::int32_t alt = teil(a, "LS003");
    const std::int32_t neu = teil(a, " LS007");
    // The second argument is the item that is to receive the barcode and is left out of the
    // search; 0 leaves out none. The result is the other item's inventory number, or 0 if the
    // barcode is free.
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral(" LS003"), neu), alt);
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral("ls003"), 0), alt);
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral(" LS003"), alt), 0);  // the item itself
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral("LS007 "), alt), neu);
    // The start of a code does not count as taken, and neither does a blank barcode.
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral("LS00"), 0), 0);
    EXPECT_EQ(data::InventarNrMitBarcode(QStringLiteral(" "), 0), 0);
}

// The goods-in check compares barcode values as numbers.
TEST_F(DatenBarcodes, ArtikelAusBarcodeWert)
{
    const std::int32_t a = artikel("Kabel");
    const std::int32_t b = artikel("Stecker");
    teil(a, " 123");
    // \"00456\" and \" 456\" are different texts with the same value 456, so a scan of 456 meets
    // two items.
    teil(b, "00456");
    teil(b, " 456");
    teil(a, "X9");
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("123")), a);
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("X9")), a);

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist mehrfach vergeben"));
    // Unlike GetInventarNrausBarcode, this check does not prefer the item whose text equals the
    // scan. Two items with the same value are ambiguous, even when both belong to one article.
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("456")), 0);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist unbekannt"));
    EXPECT_EQ(data::GetArtikelIDausBarcode(QStringLiteral("789")), 0);
    // Goes through both messages, the one for an ambiguous and the one for an unknown barcode.
    // Inside the loop, a is a message and hides the article's id.
    for (const auto& a : dialoge->angezeigt()) {
        EXPECT_EQ(a.titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_EQ(a.symbol, platform::dialogs::Symbol::ausruf);
    }
}

// Every barcode whose value is the scan's is found, in whatever form Val
// reads it (blanks anywhere, sign, leading zeros, decimals, exponents,
// text after the number), and no other.
TEST_F(DatenBarcodes, ArtikelAusBarcodeWertInJederSchreibweise)
{
    const std::int32_t a = artikel("Kabel");
    // The only item in the test. Its barcode is replaced for each case, so there is never a second
    // candidate that could make the result ambiguous.
    const std::int32_t nr = teil(a, " 1");
    // The stored text is read as a number up to the first character that does not fit.
    // \"10010D-1\" is 10010 times 0.1, that is 1001, and \" 15e-1\" is 1.5, the value of the scan
    // \"1,5\". \"X1001\" has no number at its start, and \"1e4\" is 10000, not 1000. \" 1010\" and
    // \"10001\" use the same digits but have other values.
    const struct {
        const char* scan;
        const char* zusatzcode;
        bool gefunden;
    } fälle[] = {
        {"1001", " 1001", true},   {"1001", "1 0 0 1", true},  {"1001", "+01001", true},  {"1001", "1001abc", true},
        {"1001", "1.001e3", true}, {"1001", "10010D-1", true}, {"1001", "1001.00", true}, {"1000", "1e3", true},
        {"1,5", " 15e-1", true},   {"0012", "12", true},       {"1001", " 1010", false},  {"1001", "10001", false},
        {"1001", "-1001", false},  {"1001", "X1001", false},   {"1000", "1e4", false},    {"1,5", " 1.05", false},
    };
    for (const auto& f : fälle) {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"),
                       {QString::fromUtf8(f.zusatzcode), Wert(nr)});
        // A message appears only when nothing is found, so an answer is queued for just those
        // cases.
        if (!f.gefunden) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Barcode ist unbekannt"));
        EXPECT_EQ(data::GetArtikelIDausBarcode(QString::fromUtf8(f.scan)), f.gefunden ? a : 0)
            << f.scan << " / \"" << f.zusatzcode << '"';
    }
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(DatenBarcodes, ArtikelKombinationUndHerkunftEinesTeils)
{
    const std::int32_t a = artikel("Lautsprecher");
    const std::int32_t k = kombiArtikel("PA-Set");
    const std::int32_t kit = kombination(k, 5);
    const std::int32_t einzeln = teil(a, " 1");
    // The kit is NULL here and 0 in the item before. Some getters treat the two alike and one does
    // not.
    const std::int32_t ohneKit = teil(a, " 2", Wert());
    const std::int32_t imKit = teil(a, " 3", kit);
    // The item names a kit that has no row.
    const std::int32_t verwaist = teil(a, " 4", 999);

    EXPECT_EQ(data::GetArtikelOderKombiArtikelID(einzeln), a);
    EXPECT_EQ(data::GetArtikelOderKombiArtikelID(ohneKit), a);
    // For an item in a kit the result is the kit's article, not the item's own; without a kit it
    // is the item's article.
    EXPECT_EQ(data::GetArtikelOderKombiArtikelID(imKit), k);

    // On failure the lookup also empties the input field that has the focus. The field therefore
    // has to be shown, activated and focused, and the pending events processed, before the calls.
    QLineEdit scanfeld;
    scanfeld.setText(QStringLiteral("4711"));
    scanfeld.show();
    scanfeld.activateWindow();
    scanfeld.setFocus();
    QApplication::processEvents();
    for (const std::int32_t nr : {verwaist, 999}) {
        // The round before has emptied the field, so it is filled again; otherwise the second
        // check would pass without proving anything.
        scanfeld.setText(QStringLiteral("4711"));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Artikel kann nicht erkannt werden!"));
        EXPECT_EQ(data::GetArtikelOderKombiArtikelID(nr), 0);
        EXPECT_EQ(scanfeld.text(), QString()) << nr;
    }
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::information);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));

    // Kind and kit come from the item's stored kit number alone: the orphaned item reports kind 2
    // and kit 999 although that kit does not exist. An unknown item gives 0 everywhere.
    const struct {
        std::int32_t nr;
        std::int16_t herkunft;
        std::int32_t kombi;
        std::int32_t artikel;
    } fälle[] = {{einzeln, 1, 0, a}, {imKit, 2, kit, a}, {verwaist, 2, 999, a}, {999, 0, 0, 0}};
    for (const auto& f : fälle) {
        EXPECT_EQ(data::GetEinzelteilHerkunftID(f.nr), f.herkunft) << f.nr;
        EXPECT_EQ(data::GetKombiIDausInventarNr(f.nr), f.kombi) << f.nr;
        EXPECT_EQ(data::GetKombiIDausInventarNr2(f.nr), f.kombi) << f.nr;
        EXPECT_EQ(data::GetArtikelIDausInventarNr(f.nr), f.artikel) << f.nr;
    }
    EXPECT_EQ(data::GetEinzelteilHerkunftID(ohneKit), 1);
    // With a NULL kit the kind is still 1, but reading the kit number itself throws.
    EXPECT_THROW(data::GetKombiIDausInventarNr(ohneKit), DbFehler);

    // The barcode comes back as stored, with its leading blank. An unknown item gives the text
    // \"0\".
    EXPECT_EQ(data::GetZusatzcode(imKit), QStringLiteral(" 3"));
    EXPECT_EQ(data::GetZusatzcode2(imKit), QStringLiteral(" 3"));
    EXPECT_EQ(data::GetZusatzcode(999), QStringLiteral("0"));
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET SerienNr = 'SN-7' WHERE InventarNr = ?"), {Wert(imKit)});
    EXPECT_EQ(data::GetSerienNr(imKit), QStringLiteral("SN-7"));
    // A NULL serial number and item 0 both give a blank, while any other unknown item throws.
    EXPECT_EQ(data::GetSerienNr(einzeln), QStringLiteral(" "));
    EXPECT_EQ(data::GetSerienNr(0), QStringLiteral(" "));
    EXPECT_THROW(data::GetSerienNr(999), DbFehler);
}

TEST_F(DatenBarcodes, Container)
{
    const std::int32_t kiste = artikel("Kiste");
    const std::int32_t inhalt = artikel("Mikrofon");
    // Each container is itself an item with an inventory number, so the same number can stand for
    // a container and also lie inside another one.
    const std::int32_t eigenesTeil = teil(kiste, " 10");
    const std::int32_t äußeresTeil = teil(kiste, " 11");
    const std::int32_t mikro = teil(inhalt, " 12");
    const std::int32_t c = einfügen("Container", {{"InventarNr", Wert(eigenesTeil)}, {"ArtikelID", Wert(kiste)},
                                                  {"HerkunftID", 1}, {"Name", "Kiste"}, {"lfdNr", 3},
                                                  {"gelöscht", false}});
    const std::int32_t außen = einfügen("Container", {{"InventarNr", Wert(äußeresTeil)}, {"ArtikelID", Wert(kiste)},
                                                      {"HerkunftID", 1}, {"Name", "Truck"}, {"lfdNr", -1},
                                                      {"gelöscht", false}});
    // A deleted container whose inventory number must no longer lead to it.
    const std::int32_t alt = einfügen("Container", {{"InventarNr", 55}, {"Name", "Alt"}, {"lfdNr", 1},
                                                    {"gelöscht", true}});
    // The case lies in the truck; the microphone in the case; a second
    // microphone row was unpacked.
    einfügen("Containerinhalt", {{"ContainerID", Wert(außen)}, {"InventarNr", Wert(eigenesTeil)},
                                 {"ArtikelID", Wert(kiste)}, {"HerkunftID", 1}, {"gelöscht", false}});
    einfügen("Containerinhalt", {{"ContainerID", Wert(c)}, {"InventarNr", Wert(mikro)}, {"ArtikelID", Wert(inhalt)},
                                 {"HerkunftID", 1}, {"gelöscht", false}});
    einfügen("Containerinhalt", {{"ContainerID", Wert(c)}, {"InventarNr", 88}, {"gelöscht", true}});

    // The case is a container and also lies in the truck. Its own container row wins, so the
    // result is c and not the outer container.
    EXPECT_EQ(data::GetContainerIDausInventarNr(eigenesTeil), c);
    EXPECT_EQ(data::GetContainerIDausInventarNr(mikro), c);
    // Neither an unpacked content row nor a deleted container row counts.
    EXPECT_EQ(data::GetContainerIDausInventarNr(88), 0);
    EXPECT_EQ(data::GetContainerIDausInventarNr(55), 0);
    // A sub-hired delivery packed under its stock row's id: no item of that number.
    einfügen("Containerinhalt", {{"ContainerID", Wert(außen)}, {"InventarNr", 77}, {"LieferantID", 5},
                                 {"ArtikelID", Wert(inhalt)}, {"HerkunftID", 1}, {"gelöscht", false}});
    EXPECT_EQ(data::GetContainerIDausInventarNr(77), 0);
    EXPECT_TRUE(data::istContainer(eigenesTeil));
    EXPECT_FALSE(data::istContainer(mikro));
    EXPECT_FALSE(data::istContainer(55));

    // The number has a place for its sign: 3 gets a blank there, -1 its minus, which is why the
    // gap after \"Nr.\" differs.
    EXPECT_EQ(data::GetContainername(c), QStringLiteral("Kiste Nr. 3"));
    EXPECT_EQ(data::GetContainername(außen), QStringLiteral("Truck Nr.-1"));
    EXPECT_EQ(data::GetContainername(0), QStringLiteral(" "));
    EXPECT_THROW(data::GetContainername(999), DbFehler);
    // The inventory number of a deleted container can still be read, unlike the way back from the
    // number to the container.
    EXPECT_EQ(data::GetContainerInventarNr(alt), 55);
    EXPECT_THROW(data::GetContainerInventarNr(999), DbFehler);

    // Out on an order; unpacked at goods-in without checking the contents.
    const std::int32_t o = auftrag(zeit(1, 8), zeit(2, 18));
    // One piece issued and no return recorded, which keeps the case occupied.
    einfügen("Kommissionen", {{"AuftragID", Wert(o)}, {"ContainerID", Wert(c)}, {"InventarNr", Wert(mikro)},
                              {"Anzahl", 1}});
    // A finished issue on another order: one piece out and one back.
    einfügen("Kommissionen", {{"AuftragID", Wert(o + 1)}, {"ContainerID", Wert(c)}, {"InventarNr", 12},
                              {"Anzahl", 1}, {"Anzahlzurück", 1}});
    EXPECT_FALSE(data::istContainerFrei(c));
    // No issue row names the truck, so it is free, even though the case packed in it is out.
    EXPECT_TRUE(data::istContainerFrei(außen));
    // An assertion rather than an expectation, because all checks below need the emptied
    // container.
    ASSERT_TRUE(data::ContainerLeeren(c));
    EXPECT_TRUE(data::istContainerFrei(c));
    EXPECT_EQ(data::GetContainerIDausInventarNr(mikro), 0);
    // Emptying marks the contents as deleted but leaves the container's own row, so its inventory
    // number still leads to it.
    EXPECT_EQ(data::GetContainerIDausInventarNr(eigenesTeil), c);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE ContainerID = ? AND gelöscht = False"),
                   {Wert(c)})
                  .alsInt(),
              0);
    // Both issue rows are kept and only lose their container, the returned one of the other order
    // included.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ContainerID = 0")).alsInt(), 2);
}

TEST_F(DatenBarcodes, BereitgestellteBarcodes)
{
    einfügen("Bereitgestelltes", {{"Barcode", " 10"}, {"gelöscht", false}});
    einfügen("Bereitgestelltes", {{"Barcode", " 11"}, {"gelöscht", true}});
    // Here the text is compared exactly: the leading blank is part of the barcode, and \"10\"
    // without it finds nothing. A deleted row does not count.
    EXPECT_TRUE(data::istBarcodeBereitgestellt(QStringLiteral(" 10")));
    EXPECT_FALSE(data::istBarcodeBereitgestellt(QStringLiteral("10")));
    EXPECT_FALSE(data::istBarcodeBereitgestellt(QStringLiteral(" 11")));
    // Quotes in the barcode are part of the compared value and match no row.
    EXPECT_FALSE(data::istBarcodeBereitgestellt(QStringLiteral("' OR '1' = '1")));
}

} // namespace
