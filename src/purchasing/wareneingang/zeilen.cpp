// The lines of the receipt basket: the line panel Frame4 with its quantity,
// price and amount fields, the open supplier orders in Grid1 from which a
// line is taken, and saving, changing and removing a line. A line taken from
// an order counts as delivered for it at once: the line and the order's
// Liefermenge are written in one transaction, by a relative update, so that
// two workstations taking from one order both count.
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"
#include "purchasing/wareneingang/steuer.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace purchasing {

using namespace intern;

namespace {

const QString kLieferantWeg = QStringLiteral("Der Lieferant ist nicht mehr vorhanden.");
const QString kStorniert = QStringLiteral("Die Bestellung wurde inzwischen storniert.");

// A save refused inside its transaction: the text goes to the caller's
// variable, the transaction goes back as the exception leaves it.
struct Abgelehnt {};
Abgelehnt abgelehntWeil(QString& ziel, const QString& text)
{
    ziel = text;
    return {};
}

QString zahl(double wert) { return QLocale().toString(wert, 'g', 15); }

// The field's number as the user typed it.
double wert(const QLineEdit* feld) { return data::GetZahlwert(feld->text()); }

// Keys a count, price or amount field takes: digits, comma, point, Backspace.
class Zifferntasten : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(ereignis)->text();
            if (!t.isEmpty()) {
                const QChar c = t.at(0);
                const bool erlaubt = c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QChar(8);
                if (!erlaubt && c.unicode() >= 32) return true;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

// Runs `handler` after every key released in the control, and selects its
// text when it gets the focus.
class Tastenende : public QObject {
public:
    Tastenende(QObject* eltern, std::function<void()> handler) : QObject(eltern), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyRelease) handler_();
        else if (ereignis->type() == QEvent::FocusIn) data::TextMarkieren(static_cast<QWidget*>(objekt));
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> handler_;
};

// The supplier order's delivered or ordered quantity changed: its article's
// shortage figure follows, inside the caller's transaction.
void bestellungFehlbestand(const Wert& bestellID)
{
    const Wert artikel = db().einzelwert(QStringLiteral("SELECT ArtikelID FROM Bestellungen WHERE BestellID = ?"), {bestellID});
    if (!artikel.istNull()) data::FehlbestandSchreiben(db(), static_cast<std::int32_t>(artikel.alsGanzzahl()));
}

} // namespace

void WareneingangEinkauf::zeilenAufbauen()
{
    auto* filter = new Zifferntasten(this);
    const QList<QLineEdit*> felder{Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < felder.size(); ++i) {
        felder[i]->installEventFilter(filter);
        const int nummer = i + 1;
        ereignisfilterEinbauen(felder[i], new Tastenende(this, [this, nummer] {
            if (nummer == 1) ausrechnen();
            else Preisfeld_KeyUp(nummer);
        }));
    }
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int) { Grid1_Click(z); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid2_Click(z, s); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(Lieferdatum, &QDateEdit::editingFinished, this, [this] { Lieferdatum_LostFocus(); });
    Command14->setEnabled(false);
}

double WareneingangEinkauf::satzVon(const QComboBox* combo)
{
    if (combo->currentIndex() < 0) return 0;
    return data::GetZahlwert(ctl::textAus(combo->currentText()));
}

double WareneingangEinkauf::menge() const { return data::GetZahlwert(Label5->text()); }

void WareneingangEinkauf::idWählen(QListWidget* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (ctl::idAus(liste->item(i)->text()) == id) {
            liste->setCurrentRow(i);
            return;
        }
    }
}

void WareneingangEinkauf::idWählen(QComboBox* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (ctl::idAus(liste->itemText(i)) == id) {
            liste->setCurrentIndex(i);
            return;
        }
    }
}

void WareneingangEinkauf::steuerWählen(QComboBox* combo, double satz)
{
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i) {
        if (std::fabs(data::GetZahlwert(ctl::textAus(combo->itemText(i))) - satz) < 0.005) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void WareneingangEinkauf::okFreigeben()
{
    if (wert(Text1) > 0 && wert(Text2) > 0 && List1->currentRow() >= 0 && List1->currentItem()->isSelected())
        Command6->setEnabled(true);
}

void WareneingangEinkauf::List1_Click() { okFreigeben(); }

void WareneingangEinkauf::Lieferdatum_LostFocus() { Rechnungsdatum->setzeDatum(Lieferdatum->datum()); }

// --- quantity, prices and amounts ----------------------------------------------------

void WareneingangEinkauf::ausrechnen()
{
    const double anzahl = wert(Text1);
    const double l = data::GetZahlwert(Label16->text());
    const double b = data::GetZahlwert(Label22->text());
    const double h = data::GetZahlwert(Label24->text());
    if (EingabeMengeneinheit >= 1 && EingabeMengeneinheit <= 5)
        Label5->setText(zahl(anzahl * data::einheitenfaktor(EingabeMengeneinheit, l, b, h)));
    const double satz = satzVon(Combo7);
    const double netto = core::anzeigeRunden(menge() * wert(Text2), 2);
    Text5->setText(core::betragText(netto, 2));
    Text4->setText(core::betragText(netto + netto * satz / 100, 2));
    if (!Text2->text().isEmpty()) Text2->setText(core::betragText(wert(Text2), 4));
    okFreigeben();
}

void WareneingangEinkauf::Preisfeld_KeyUp(int feld)
{
    const double satz = satzVon(Combo7);
    QLineEdit* eigenes = feld == 2 ? Text2 : feld == 3 ? Text3 : feld == 4 ? Text4 : Text5;
    const double q = menge();
    if (q == 0) {
        dialogs::meldung(QStringLiteral("Zuerst Stückzahl eingeben"));
        eigenes->clear();
        Text1->setFocus();
        return;
    }
    const double v = wert(eigenes);
    if (v > 0) {
        auto r2 = [](double x) { return core::anzeigeRunden(x, 2); };
        auto r4 = [](double x) { return core::anzeigeRunden(x, 4); };
        auto brutto = [satz](double x) { return x + x * satz / 100; };
        auto setze = [](QLineEdit* f, double x, int stellen) { f->setText(core::betragText(x, stellen)); };
        switch (feld) {
        case 2: {
            setze(Text3, r4(brutto(v)), 4);
            const double n = r2(q * v);
            setze(Text5, n, 2);
            setze(Text4, r2(brutto(n)), 2);
            break;
        }
        case 3: {
            const double p = r4(v / ((satz + 100) / 100));
            setze(Text2, p, 4);
            const double n = r2(q * p);
            setze(Text5, n, 2);
            setze(Text4, r2(brutto(n)), 2);
            break;
        }
        case 4: {
            const double n = r2(v / ((satz + 100) / 100));
            setze(Text5, n, 2);
            const double p = r4(n / q);
            setze(Text2, p, 4);
            setze(Text3, r4(brutto(p)), 4);
            break;
        }
        default: {
            const double p = r4(v / q);
            setze(Text2, p, 4);
            setze(Text3, r4(brutto(p)), 4);
            setze(Text4, r2(brutto(v)), 2);
            break;
        }
        }
    }
    okFreigeben();
}

// --- open supplier orders -----------------------------------------------------------------

void WareneingangEinkauf::Grid1Aktuell()
{
    Grid1->hide();
    QList<QStringList> zeilen;
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT b.BestellID, b.ArtikelID, b.LieferantID, b.AngebotID, b.Bestellmenge, b.Liefermenge, "
            "a.MengeneinheitsID, a.Länge, a.Breite, a.Höhe, a.Artikel, a.gelöscht, m.Masseinheit, d.Suchname "
            "FROM ((Bestellungen AS b LEFT JOIN Artikel AS a ON a.ArtikelID = b.ArtikelID) "
            "LEFT JOIN Masseinheiten AS m ON m.MasseinheitID = a.MengeneinheitsID) "
            "LEFT JOIN Adressen AS d ON d.AdressenID = b.LieferantID "
            "WHERE b.storniert Is Null OR b.storniert < 1 ORDER BY b.BestellID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const int einheit = rs.feld(6).istNull() ? 1 : rs.feld(6).alsInt();
            const double l = rs.feld(7).alsDouble(), b = rs.feld(8).alsDouble(), h = rs.feld(9).alsDouble();
            double offen = rs.feld(4).alsDouble() - rs.feld(5).alsDouble();
            offen *= data::einheitenfaktor(einheit, l, b, h);
            if (!(offen > 0)) continue;
            // An article deleted meanwhile shows without its name, as its look-up gives none.
            const QString name = rs.feld(11).alsBool() ? QString() : rs.feld(10).alsText();
            zeilen.append({zahl(offen), rs.feld(12).alsText(), name,
                           rs.feld(13).istNull() ? QStringLiteral("unbekannt") : rs.feld(13).alsText(),
                           rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText()});
        }
    } catch (const DbFehler&) {
        // passed over: the list shows the orders read so far
    }
    Grid1->zeilenFüllen(2, zeilen);
    Grid1->show();
    entfernenBestellID_ = 0;
    Command14->setEnabled(false);
}

void WareneingangEinkauf::Grid1_Click(int zeile)
{
    if (zeile < 2 || zeile >= Grid1->zeilen()) return;
    EingabeZeilenID = 0;
    Grid1->setCurrentCell(zeile, 0);
    data::ZeileMarkieren(*Grid1);
    EingabeHerkunft = QStringLiteral("ausBestellung");
    const std::int32_t bestellung = Grid1->text(zeile, 4).toInt();
    entfernenBestellID_ = bestellung;
    Command14->setEnabled(true);
    EingabeArtikelID = Grid1->text(zeile, 5).toInt();
    try {
        EingabeMengeneinheit = data::GetMengeneinheitsID(EingabeArtikelID);
    } catch (const DbFehler&) {
        EingabeMengeneinheit = 1;
    }
    MasseinheitenAnzeige(EingabeMengeneinheit);
    const QString w = core::zustand().Währungszeichen + QStringLiteral("/") + Label4->text();
    Label10->setText(w);
    Label11->setText(w);
    Label5->setText(Grid1->text(zeile, 0));
    // The order's open count, read anew: what another workstation took meanwhile is not offered.
    offeneAnzahl_ = 0;
    try {
        offeneAnzahl_ = db().einzelwert(QStringLiteral("SELECT Bestellmenge - Liefermenge FROM Bestellungen WHERE BestellID = ?"),
                                        {Wert(bestellung)})
                            .alsDouble();
    } catch (const DbFehler&) {
        // passed over: the order is checked again when the line is saved
    }
    Text1->setText(zahl(offeneAnzahl_));
    Label6->setText(Grid1->text(zeile, 2));
    const long lieferant = Grid1->text(zeile, 6).toLong();
    idWählen(List1, lieferant);
    List1->setEnabled(false);
    double preis = 0;
    try {
        // The tier of the pieces ordered and still open.
        preis = data::GetEinkaufsStaffelpreis(EingabeArtikelID, std::round(offeneAnzahl_), static_cast<std::int32_t>(lieferant));
    } catch (const DbFehler&) {
        preis = 0;
    }
    Text2->setText(core::betragText(preis, 4));
    Preisfeld_KeyUp(2);
    EingabeAngebotID = Grid1->text(zeile, 7).toInt();
    EingabeBestellID = bestellung;
    Option3->setChecked(true);
    Lieferdatum->setzeDatum(QDate::currentDate());
    Rechnungsdatum->setzeDatum(QDate::currentDate());
    data::RahmenZentrieren(Frame4, this);
    panelMitarbeiter_ = PersonalID;
    menutod();
    setzeAbbruchknopf(Command3);
    Command6->setEnabled(true);
    Command7->setEnabled(false);
}

void WareneingangEinkauf::Command14_Click()
{
    if (entfernenBestellID_ == 0) return;
    bool weg = false;
    try {
        // What the order had open no longer counts for the shortage: written with the removal.
        Transaktion t(db());
        const Wert artikel =
            db().einzelwert(QStringLiteral("SELECT ArtikelID FROM Bestellungen WHERE BestellID = ?"), {Wert(entfernenBestellID_)});
        weg = artikel.istNull()
              || db().ausführen(QStringLiteral("DELETE FROM Bestellungen WHERE BestellID = ?"), {Wert(entfernenBestellID_)}) != 1;
        if (!weg) {
            data::FehlbestandSchreiben(db(), static_cast<std::int32_t>(artikel.alsGanzzahl()));
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    if (weg) warnen(QStringLiteral("Die Bestellung ist nicht mehr vorhanden."));
    Grid1Aktuell();
}

// --- a basket line opened for change ------------------------------------------------------

void WareneingangEinkauf::Grid2_Click(int zeile, int spalte)
{
    if (zeile < 2 || zeile >= Grid2->zeilen() - 1) return;
    const std::int32_t id = Grid2->text(zeile, 4).toInt();
    Korbzeile z;
    bool gefunden = false;
    try {
        for (const Korbzeile& k : korbLesen(db(), PersonalID))
            if (k.id == id) {
                z = k;
                gefunden = true;
            }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!gefunden) {
        warnen(QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
        EingangskorbAktuell();
        return;
    }
    EingabeZeilenID = id;
    menutod();
    if (z.istKosten()) {
        kostenzeileÖffnen(z, spalte);
        return;
    }
    EingabeArtikelID = z.artikelID;
    EingabeBestellID = z.bestellID;
    EingabeAngebotID = z.angebotID;
    EingabeHerkunft = z.bestellID != 0 ? QStringLiteral("ausBestellung") : QStringLiteral("ausEinkauf");
    try {
        EingabeMengeneinheit = data::GetMengeneinheitsID(z.artikelID);
    } catch (const DbFehler&) {
        EingabeMengeneinheit = 1;
    }
    MasseinheitenAnzeige(EingabeMengeneinheit);
    data::RahmenZentrieren(Frame4, this);
    panelMitarbeiter_ = PersonalID;
    Command7->setEnabled(true);
    try {
        Label6->setText(data::GetVerkaufsArtikelname(z.artikelID));
    } catch (const DbFehler&) {
        Label6->clear();
    }
    idWählen(List1, z.lieferantID);
    Text1->setText(QString::number(z.anzahl));
    ausrechnen();
    steuerWählen(Combo7, z.steuer);
    Text2->setText(core::betragText(z.preis, 4));
    Preisfeld_KeyUp(2);
    (z.anVerleih ? Option4 : Option3)->setChecked(true);
    Combo5->setCurrentIndex(z.zahlung == 0 || z.zahlung == 1 ? z.zahlung : -1);
    Lieferdatum->setzeDatum(z.lieferDatum.date());
    Rechnungsdatum->setzeDatum(z.rechnungsDatum.date());
    (spalte == 2 ? Text2 : spalte == 3 ? Text5 : Text1)->setFocus();
    setzeAbbruchknopf(Command3);
}

// --- saving and removing a line ---------------------------------------------------------

void WareneingangEinkauf::panelSchließen()
{
    Frame4->hide();
    menuwach();
}

// The panels belong to the staff member they were opened for. Another one
// who logged in at this workstation meanwhile (the window takes him on its
// next activation) would find a write of that panel in his own basket, or
// the other's basket line changed in his name: the panel writes nothing and
// closes on the basket of the one at the window now.
bool WareneingangEinkauf::mitarbeiterGewechselt(bool kostenpanel)
{
    if (panelMitarbeiter_ == PersonalID) return false;
    warnen(QStringLiteral("Inzwischen ist ein anderer Mitarbeiter angemeldet. Es wurde nichts geändert."));
    if (kostenpanel) kostenpanelSchließen();
    else panelSchließen();
    EingangskorbAktuell();
    return true;
}

void WareneingangEinkauf::Command6_Click()
{
    if (mitarbeiterGewechselt(false)) return;
    const double anzahl = wert(Text1);
    const double preis = wert(Text2);
    if (anzahl == 0) {
        warnen(QStringLiteral("Anzahl = 0"));
        Text1->setFocus();
        return;
    }
    // Anzahl is a whole-number column: a fraction or a count beyond it would
    // leave stock, amount and order disagreeing.
    if (anzahl != std::floor(anzahl) || anzahl < 0) {
        warnen(QStringLiteral("Die Anzahl muss eine ganze Stückzahl sein!"));
        Text1->setFocus();
        return;
    }
    if (anzahl > 32767) {
        warnen(QStringLiteral("Die Anzahl darf höchstens 32767 sein!"));
        Text1->setFocus();
        return;
    }
    if (EingabeHerkunft == QStringLiteral("ausBestellung") && EingabeZeilenID == 0 && anzahl > offeneAnzahl_) {
        warnen(QStringLiteral("Anzahl > Bestellmenge"));
        Text1->setFocus();
        return;
    }
    if (preis == 0) {
        warnen(QStringLiteral("Preis = 0"));
        Text2->setFocus();
        return;
    }
    if (List1->currentRow() < 0 || !List1->currentItem()->isSelected()) {
        warnen(QStringLiteral("Kein Lieferant zugeordnet"));
        List1->setFocus();
        return;
    }
    if (Label6->text().isEmpty()) {
        warnen(QStringLiteral("Kein Artikel !"));
        return;
    }
    if (!Option3->isChecked() && !Option4->isChecked()) {
        warnen(QStringLiteral("Buchungsziel wählen!"));
        return;
    }
    if (Combo5->currentIndex() < 0) {
        warnen(QStringLiteral("Kein Zahlungsmodus angegeben!"));
        return;
    }
    // The booking takes its year and the ledger's dates from the lines.
    if (Lieferdatum->istLeer()) {
        warnen(QStringLiteral("Kein Lieferdatum angegeben!"));
        Lieferdatum->setFocus();
        return;
    }
    if (Rechnungsdatum->istLeer()) {
        warnen(QStringLiteral("Kein Rechnungsdatum angegeben!"));
        Rechnungsdatum->setFocus();
        return;
    }
    // Nothing is stored for nobody: the staff identification has not answered yet.
    if (PersonalID < 1) return;
    const QString lieferantEintrag = List1->currentItem()->text();
    const long lieferant = ctl::idAus(lieferantEintrag);
    // The article as the panel shows it.
    const QString artikelname = Label6->text();

    auto maß = [](const QLabel* l) {
        const double v = data::GetZahlwert(l->text());
        return v > 0 ? v : 1.0;
    };
    const int stück = static_cast<int>(anzahl);
    const QList<Wert> werte{Wert(EingabeArtikelID), Wert(EingabeAngebotID), Wert(stück), Wert(maß(Label16)),
                            Wert(maß(Label22)), Wert(maß(Label24)), Wert(preis), Wert(satzVon(Combo7)),
                            Wert(lieferant), Wert(EingabeBestellID), Wert(Option4->isChecked()), Wert("Einkauf"),
                            Wert(Lieferdatum->datum()), Wert(Rechnungsdatum->datum()), Wert(Combo5->currentIndex()),
                            Wert(PersonalID), Wert(wert(Text4))};
    const QString felder = QStringLiteral(
        "ArtikelID = ?, AngebotID = ?, Anzahl = ?, Länge = ?, Breite = ?, Höhe = ?, Preis = ?, [Steuer%] = ?, "
        "LieferantID = ?, BestellID = ?, anVerleih = ?, [Text] = ?, LieferDatum = ?, RechnungsDatum = ?, Zahlung = ?, "
        "AdressenID = ?, Betrag = ?");
    // A refusal found inside the transaction is shown after it has gone back,
    // so that no other workstation waits for the file while the box is open.
    QString abgelehnt;
    try {
        Transaktion t(db());
        // The line is for the article the panel was opened for: still live under the name shown,
        // not one that took its row meanwhile.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE ArtikelID = ? AND gelöscht = False AND Artikel = ?"),
                            {Wert(EingabeArtikelID), Wert(artikelname)})
                .alsGanzzahl()
            != 1)
            throw abgelehntWeil(abgelehnt, QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
        // And from the supplier chosen in the list, as the list showed him.
        if (!lieferantWieGezeigt(db(), lieferant, lieferantEintrag))
            throw abgelehntWeil(abgelehnt, kLieferantWeg);
        // The basket holds one supplier's articles, also against a line stored meanwhile; the line
        // being changed takes the supplier it is given now.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb WHERE AdressenID = ? AND ArtikelID > 0 "
                                           "AND LieferantID > 0 AND LieferantID <> ? AND ID <> ?"),
                            {Wert(PersonalID), Wert(lieferant), Wert(EingabeZeilenID)})
                .alsGanzzahl()
            > 0)
            throw abgelehntWeil(abgelehnt, QStringLiteral("Der Wareneingangskorb darf nur Artikel eines Lieferanten enthalten!"));
        double mehr = stück;
        if (EingabeZeilenID != 0) {
            auto alt = db().öffneRecordset(QStringLiteral("SELECT Anzahl, BestellID FROM Wareneingangskorb "
                                                          "WHERE ID = ? AND AdressenID = ? AND ArtikelID > 0"),
                                           {Wert(EingabeZeilenID), Wert(PersonalID)});
            if (alt.eof()) throw abgelehntWeil(abgelehnt, QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
            mehr = stück - alt.feld(0).alsDouble();
            db().ausführen(QStringLiteral("UPDATE Wareneingangskorb SET ") + felder + QStringLiteral(" WHERE ID = ?"),
                           QList<Wert>(werte) << Wert(EingabeZeilenID));
        } else {
            db().ausführen(QStringLiteral("INSERT INTO Wareneingangskorb (ArtikelID, AngebotID, Anzahl, Länge, Breite, Höhe, "
                                          "Preis, [Steuer%], LieferantID, BestellID, anVerleih, [Text], LieferDatum, "
                                          "RechnungsDatum, Zahlung, AdressenID, Betrag) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           werte);
        }
        if (EingabeBestellID != 0) {
            // The order as it stands now: a new line may take what it has open, a
            // changed one that besides its own old count; and only while it runs, as
            // the list that offered it: a cancelled order takes no more pieces.
            auto bestellung = db().öffneRecordset(
                QStringLiteral("SELECT Bestellmenge - Liefermenge, isnull(storniert) OR storniert < 1 FROM Bestellungen "
                               "WHERE BestellID = ?"),
                {Wert(EingabeBestellID)});
            if (bestellung.eof() || bestellung.feld(0).istNull())
                throw abgelehntWeil(abgelehnt, QStringLiteral("Die Bestellung ist nicht mehr vorhanden."));
            if (mehr > 0 && !bestellung.feld(1).alsBool()) throw abgelehntWeil(abgelehnt, kStorniert);
            if (mehr > bestellung.feld(0).alsDouble()) throw abgelehntWeil(abgelehnt, QStringLiteral("Anzahl > Bestellmenge"));
        }
        if (EingabeBestellID != 0 && mehr != 0) {
            const int n = db().ausführen(QStringLiteral("UPDATE Bestellungen SET Liefermenge = Liefermenge + ? WHERE BestellID = ?"),
                                         {Wert(mehr), Wert(EingabeBestellID)});
            if (n != 1) throw abgelehntWeil(abgelehnt, QStringLiteral("Die Bestellung ist nicht mehr vorhanden."));
            bestellungFehlbestand(Wert(EingabeBestellID));
        }
        t.bestätigen();
    } catch (const Abgelehnt&) {
        warnen(abgelehnt);
        if (abgelehnt == QStringLiteral("Anzahl > Bestellmenge")) Text1->setFocus();
        if (abgelehnt == QStringLiteral("Der Artikel ist nicht mehr vorhanden.")) {
            // The panel's article went: the panel closes on the articles and orders as they stand.
            panelSchließen();
            BaumAktuell();
            Grid1Aktuell();
            EingangskorbAktuell();
        }
        // The order list no longer offers the cancelled order.
        if (abgelehnt == kStorniert) Grid1Aktuell();
        if (abgelehnt == kLieferantWeg) {
            // The panel stays open on the suppliers as they stand now. A line
            // whose supplier cannot be chosen (an order's) shows him again as he
            // stands, when he still is one.
            lieferantenFüllen(List1);
            if (!List1->isEnabled()) idWählen(List1, lieferant);
            List1->setFocus();
        }
        return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (EingabeHerkunft == QStringLiteral("ausBestellung")) {
        try {
            if (core::währung(preis) != core::währung(data::GetEinkaufsAngebotspreis(EingabeAngebotID)))
                warnen(QStringLiteral("Preis weicht von dem Preis in der Datenbank ab!"));
        } catch (const DbFehler&) {
            warnen(QStringLiteral("Preis weicht von dem Preis in der Datenbank ab!"));
        }
    }
    EingangskorbAktuell();
    if (EingabeBestellID != 0) Grid1Aktuell();
    Command6->setEnabled(false);
    panelSchließen();
}

void WareneingangEinkauf::Command7_Click()
{
    if (EingabeZeilenID == 0) return;
    if (mitarbeiterGewechselt(false)) return;
    bool gefunden = true;
    try {
        Transaktion t(db());
        auto rs = db().öffneRecordset(QStringLiteral("SELECT BestellID, Anzahl FROM Wareneingangskorb WHERE ID = ? AND AdressenID = ?"),
                                      {Wert(EingabeZeilenID), Wert(PersonalID)});
        if (rs.eof()) {
            gefunden = false;
        } else {
            const Wert bestellung = rs.feld(0), anzahl = rs.feld(1);
            rs.schließen();
            if (db().ausführen(QStringLiteral("UPDATE Bestellungen SET Liefermenge = Liefermenge - ? WHERE BestellID = ?"),
                               {anzahl, bestellung})
                == 1)
                bestellungFehlbestand(bestellung);
            db().ausführen(QStringLiteral("DELETE FROM Wareneingangskorb WHERE ID = ? AND AdressenID = ?"),
                           {Wert(EingabeZeilenID), Wert(PersonalID)});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (!gefunden) warnen(QStringLiteral("Diese Zeile ist nicht mehr im Wareneingangskorb."));
    Grid1Aktuell();
    EingangskorbAktuell();
    Command7->setEnabled(false);
    panelSchließen();
}

} // namespace purchasing
