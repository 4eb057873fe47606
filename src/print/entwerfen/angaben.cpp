// The element kinds of the lines a document shows about its order, customer
// and company: address, order and invoice number, clerk, checker, event
// title, salutation, supplier number, collector, message, contract object,
// payment agreement and date. Their names, captions and texts are the ones
// that stored layouts carry, misspellings included.
#include "print/entwerfen/intern.h"

namespace print::entwerfen {

namespace {

// A new salutation starts from the sentence of its document: the quotation's
// and the purchase-order cancellation's; the others have none.
const char* anredetext(int druckNr)
{
    switch (druckNr) {
    case 1: return "Wir erlauben uns hiermit ein Preisangebot zu unterbreiten.";
    case 16: return "Hiermit stornieren wir unsere Bestellung.";
    default: return nullptr;
    }
}

// A line of text before a value: its rows show the stored values, for a new
// element as for a stored one.
Elementart wertzeile(std::int16_t typ, const char* name, const char* titel, const char* textzeile, const char* text,
                     double top, double left, double width)
{
    Elementart a;
    a.typ = typ;
    a.name = name;
    a.titel = titel;
    a.textzeile = textzeile;
    a.linksNeu = "Rand links(mm)";
    a.text = text;
    a.top = top;
    a.left = left;
    a.width = width;
    return a;
}

} // namespace

void angabenAnhängen(QList<Elementart>& arten)
{
    // The address block: no alignment row and no width, a smaller font.
    Elementart adresse = wertzeile(1, "Kundenadresse", "Eigenschaften Kundenadresse", "Text über der Adresse", "Kunde:",
                                   60, 20, 0);
    adresse.obenzeile = "Rand oben(mm)";
    adresse.zeilen = 4;
    adresse.fontsize = 8;
    arten << adresse;

    arten << wertzeile(4, "AuftragNr", "Eigenschaften der Auftragsnummer", "Text vor der Nummer", "Auftragnummer:", 95,
                       190, 1);
    arten << wertzeile(5, "Sachbearbeiter", "Eigenschaften Sachbearbeiter", "Text vor dem Namen", "Sachbearbeiter:",
                       100, 190, 1);
    arten << wertzeile(6, "Kontrolliert von", "Eigenschaften Kontrolliert durch", "Text vor dem Namen",
                       "Kontrolliert von:", 105, 190, 1);
    arten << wertzeile(11, "Titel", "Eigenschaften Veranstaltungstitel", "Text vor dem Titel", "Ihre Produktion: ", 40,
                       20, 0);

    // Passed over: a salutation that cannot be read or written leaves the
    // panel without rows; preview and list are drawn all the same.
    Elementart anrede = wertzeile(12, "Anrede", "Anrede", "zusätzlicher Text", "", 105, 20, 0);
    anrede.textFür = anredetext;
    anrede.übergehen = true;
    arten << anrede;

    arten << wertzeile(23, "Lieferantenummer", "Eigenschaften Lieferantenummer", "Text vor der Nummer",
                       "Unsere Kundennummer:", 105, 70, 0);
    arten << wertzeile(25, "Abholer", "Eigenschaften des Abholers", "Text vor dem Namen", "abgeholt durch:", 95, 190,
                       1);
    arten << wertzeile(27, "Rechnungsnummer", "Eigenschaften Rechnungsnummer", "Text vor der Nummer",
                       "Rechnungsnummer:", 105, 70, 0);

    // Passed over, as the salutation: the message is a closing element, drawn
    // below the article table.
    Elementart mitteilung = wertzeile(203, "Mitteilung", "Eigenschaften der zsätzlichen Mitteilung", "Standarttext",
                                      "hier erscheint die zusätzliche Mitteilung:", 15, 20, 0);
    mitteilung.obenzeile = "Abstand von Tabelle (mm)";
    mitteilung.übergehen = true;
    arten << mitteilung;

    // The contract object, a block of set width: a new one shows its fixed
    // texts, and the width as stored with two decimals.
    Elementart vertrag;
    vertrag.typ = 26;
    vertrag.name = "Vertragsgegenstand";
    vertrag.titel = "Eigenschaften Vertragsgegenstand";
    vertrag.textzeile = "Text";
    vertrag.fünftezeile = "Breite (mm)";
    vertrag.fünfte = Fünfte::Millimeter;
    vertrag.stellen = 2;
    // The blanks leave room for the company and the first day of the period.
    vertrag.text = "Die Firma                vermietet folgende Gegenstände für die Zeit vom             bis zum";
    vertrag.top = 105;
    vertrag.left = 70;
    vertrag.width = 180;
    vertrag.zeigeOben = "105";
    vertrag.zeigeLinks = "70";
    arten << vertrag;

    // Passed over, as the salutation: the payment note below the table.
    Elementart zahlung;
    zahlung.typ = 202;
    zahlung.name = "Zahlungsvereinbarung";
    zahlung.titel = "Eigenschaften Zahlungsvereinbarung";
    zahlung.textzeile = "Text vor dem Zahlungsvermerk";
    zahlung.obenzeile = "Abstand von Tabelle (mm)";
    zahlung.text = "Zahlungsvereinbarung:";
    zahlung.top = 5;
    zahlung.left = 190;
    zahlung.width = 1;
    zahlung.zeigeOben = "5";
    zahlung.zeigeLinks = "190";
    zahlung.zeigeFünfte = "rechts";
    zahlung.übergehen = true;
    arten << zahlung;

    // The date stands 95 mm down, level with the order number, clear of the
    // invoice and supplier numbers at 105 mm; the row shows what is stored.
    Elementart datum;
    datum.typ = 10;
    datum.name = "Datum";
    datum.titel = "Eigenschaften Datum";
    datum.textzeile = "Text vor dem Datum";
    datum.text = "Ort, den ";
    datum.top = 95;
    datum.left = 70;
    datum.width = 0;
    datum.zeigeOben = "95";
    datum.zeigeLinks = "70";
    datum.zeigeFünfte = "links";
    arten << datum;
}

} // namespace print::entwerfen
