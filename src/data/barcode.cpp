#include "data/barcode.h"

#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace data {

using platform::db::DbFehler;
using platform::db::Wert;
namespace dialogs = platform::dialogs;

namespace {

using lesen::db;

// A scan read as a number: digits with an optional sign and an optional
// decimal part after a comma or a point, blanks around it allowed.
std::optional<double> alsZahl(const QString& scan)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = scan.trimmed();
    if (!zahl.match(t).hasMatch()) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

void feldMitFokusLeeren()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) c->clearEditText();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->clear();
}

std::int32_t nummerOderNull(const QString& sql, std::int32_t schlüssel)
{
    const auto w = lesen::ersterWert(sql, {Wert(schlüssel)});
    return w ? lesen::ganzzahl(*w) : 0;
}

// The length of the barcode field (Einzelteile.Zusatzcode).
constexpr int kBarcodelänge = 15;

// A barcode is compared without the blanks around it, on both sides: the
// program stores one blank before it (" 123", " LS003"), a scanner sends
// none, and older files may hold either form. The forms the program writes
// are looked up first; then every other padding with blanks that the field's
// 15 characters leave room for. Both go through the index on Zusatzcode, so
// that a miss (a scan that names no item, as every count line of a staging
// does) reads no table. The texts are tried in their order; the first that
// an item carries wins.
std::int32_t ersteMitBarcode(const QStringList& texte, std::int32_t außer)
{
    for (const QString& t : texte) {
        if (const auto w = lesen::ersterWert(
                QStringLiteral("SELECT TOP 1 InventarNr FROM Einzelteile WHERE Zusatzcode IN (?, ?) AND InventarNr <> ?"),
                {Wert(t), Wert(QStringLiteral(" ") + t), Wert(außer)}))
            return lesen::ganzzahl(*w);
    }
    for (const QString& t : texte) {
        QList<Wert> formen;
        for (int links = 0; links + t.size() <= kBarcodelänge; ++links)
            for (int rechts = links <= 1 ? 1 : 0; links + t.size() + rechts <= kBarcodelänge; ++rechts)
                formen << Wert(QString(links, QLatin1Char(' ')) + t + QString(rechts, QLatin1Char(' ')));
        if (formen.isEmpty()) continue;
        const QString fragen = QStringList(formen.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        formen << Wert(außer);
        if (const auto w = lesen::ersterWert(
                QStringLiteral("SELECT TOP 1 InventarNr FROM Einzelteile WHERE Zusatzcode IN (") + fragen +
                    QStringLiteral(") AND InventarNr <> ?"),
                formen))
            return lesen::ganzzahl(*w);
    }
    return 0;
}

} // namespace

std::int32_t GetInventarNrausBarcode(const QString& scan)
{
    const QString text = scan.trimmed();
    if (text.isEmpty()) return 0;
    // The scan as typed first; then, for a scan that reads as a number, that
    // number in number text, so that 0123 finds the default barcode " 123".
    QStringList texte{text};
    if (const auto zahl = alsZahl(scan)) {
        const QString zahltext = core::zahltext(*zahl).trimmed();
        if (zahltext.compare(text, Qt::CaseInsensitive) != 0) texte << zahltext;
    }
    try {
        return ersteMitBarcode(texte, 0);
    } catch (const DbFehler&) {
        // Every failure is an unknown scan: the scanning windows refuse 0 with their own message.
        return 0;
    }
}

std::int32_t InventarNrMitBarcode(const QString& barcode, std::int32_t außer)
{
    const QString text = barcode.trimmed();
    return text.isEmpty() ? 0 : ersteMitBarcode({text}, außer);
}

namespace {

// A Like pattern that every text whose Val is this number (not 0) matches:
// its significant digits in order, anything between and around them. Val
// skips blanks anywhere and reads exponents, but whatever the form, the
// significant digits of the value stand in the text in this order: a barcode
// holds at most 15 characters (the field's length check), and a decimal of at
// most 15 significant digits is the shortest form of its double.
QString ziffernMuster(double zahl)
{
    QString ziffern;
    for (const QChar c : QString::number(zahl, 'e', QLocale::FloatingPointShortest)) {
        if (c == QLatin1Char('e')) break;
        if (c.isDigit()) ziffern += c;
    }
    while (ziffern.endsWith(QLatin1Char('0'))) ziffern.chop(1);
    QString muster = QStringLiteral("*");
    for (const QChar c : ziffern) muster += c + QStringLiteral("*");
    return muster;
}

} // namespace

std::int32_t GetArtikelIDausBarcode(const QString& scan)
{
    const auto zahl = alsZahl(scan);
    // A blank scan names no item (an emptied barcode is stored as one blank).
    if (!zahl && scan.trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Der Barcode ist unbekannt"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         QStringLiteral("Der Eingabewächter"));
        return 0;
    }
    // Val of every barcode is slow on a large stock: the pattern first leaves
    // only the barcodes that can have the value (the same rows in the end).
    // Any other scan is compared as every scan is, without the blanks around
    // it on both sides; counting every such item reads every barcode, as the
    // comparison by value does.
    auto rs = zahl && *zahl != 0
                  ? db().öffneRecordset(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile "
                                                       "WHERE Zusatzcode Like ? AND Val(Zusatzcode) = ?"),
                                        {Wert(ziffernMuster(*zahl)), Wert(*zahl)})
                  : zahl ? db().öffneRecordset(
                               QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE Val(Zusatzcode) = ?"),
                               {Wert(*zahl)})
                   : db().öffneRecordset(
                         QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE Trim(Zusatzcode) = ?"),
                         {Wert(scan.trimmed())});
    if (rs.eof()) {
        dialogs::meldung(QStringLiteral("Der Barcode ist unbekannt"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf,
                         QStringLiteral("Der Eingabewächter"));
        return 0;
    }
    const std::int32_t artikel = lesen::ganzzahl(rs.feld(0));
    rs.nächsterDatensatz();
    if (!rs.eof()) {
        dialogs::meldung(QStringLiteral("Der Barcode ist mehrfach vergeben"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
        return 0;
    }
    return artikel;
}

QString GetZusatzcode(std::int32_t inventarNr)
{
    const auto w = lesen::ersterWert(QStringLiteral("SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = ?"),
                                     {Wert(inventarNr)});
    return w ? lesen::text(*w) : QStringLiteral("0");
}

QString GetZusatzcode2(std::int32_t inventarNr) { return GetZusatzcode(inventarNr); }

std::int32_t GetArtikelIDausInventarNr(std::int32_t inventarNr)
{
    return nummerOderNull(QStringLiteral("SELECT ArtikelbezeichnungID FROM Einzelteile WHERE InventarNr = ?"),
                          inventarNr);
}

std::int32_t GetArtikelOderKombiArtikelID(std::int32_t inventarNr)
{
    {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT ArtikelbezeichnungID, KombiID FROM Einzelteile WHERE InventarNr = ?"),
            {Wert(inventarNr)});
        if (!rs.eof()) {
            const std::int32_t kombi = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            if (kombi <= 0) return lesen::ganzzahl(rs.feld(0));
            const auto w = lesen::ersterWert(
                QStringLiteral("SELECT KombiArtikelID FROM Kombinationen WHERE KombiID = ?"), {Wert(kombi)});
            if (w) return lesen::ganzzahl(*w);
        }
    }
    dialogs::meldung(QStringLiteral("Artikel kann nicht erkannt werden!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::information, QStringLiteral("Der Eingabewächter"));
    feldMitFokusLeeren();
    return 0;
}

std::int32_t GetKombiIDausInventarNr(std::int32_t inventarNr)
{
    return nummerOderNull(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"), inventarNr);
}

std::int32_t GetKombiIDausInventarNr2(std::int32_t inventarNr) { return GetKombiIDausInventarNr(inventarNr); }

std::int16_t GetEinzelteilHerkunftID(std::int32_t inventarNr)
{
    const auto w = lesen::ersterWert(QStringLiteral("SELECT KombiID FROM Einzelteile WHERE InventarNr = ?"),
                                     {Wert(inventarNr)});
    if (!w) return 0;
    return w->istNull() || w->alsGanzzahl() < 1 ? 1 : 2;
}

QString GetSerienNr(std::int32_t inventarNr)
{
    if (inventarNr == 0) return QStringLiteral(" ");
    const auto w = lesen::ersterWert(QStringLiteral("SELECT SerienNr FROM Einzelteile WHERE InventarNr = ?"),
                                     {Wert(inventarNr)});
    if (!w) lesen::keinDatensatz();
    return w->istNull() ? QStringLiteral(" ") : w->alsText();
}

std::int32_t GetContainerIDausInventarNr(std::int32_t inventarNr)
{
    if (const auto w = lesen::ersterWert(
            QStringLiteral("SELECT ContainerID FROM Container WHERE InventarNr = ? AND gelöscht = False"),
            {Wert(inventarNr)}))
        return lesen::ganzzahl(*w);
    // Sub-hired stock is packed under its stock row's id with the supplier:
    // only own rows hold items.
    return nummerOderNull(
        // A sub-hired delivery's row carries its stock id there, not an item number.
        QStringLiteral("SELECT ContainerID FROM Containerinhalt WHERE InventarNr = ? AND Nz(LieferantID, 0) = 0 AND gelöscht = False"),
        inventarNr);
}

QString GetContainername(std::int32_t containerID)
{
    if (containerID == 0) return QStringLiteral(" ");
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr FROM Container WHERE ContainerID = ?"),
                                  {Wert(containerID)});
    if (rs.eof()) lesen::keinDatensatz();
    return lesen::text(rs.feld(0)) + QStringLiteral(" Nr.") + core::zahltext(lesen::ganzzahl(rs.feld(1)));
}

std::int32_t GetContainerInventarNr(std::int32_t containerID)
{
    const auto w = lesen::ersterWert(QStringLiteral("SELECT InventarNr FROM Container WHERE ContainerID = ?"),
                                     {Wert(containerID)});
    if (!w) lesen::keinDatensatz();
    return lesen::ganzzahl(*w);
}

bool istContainerFrei(std::int32_t containerID)
{
    // Still out: of one item or one article of one order and supplier, more
    // issued than came back. A container returned packed keeps its issue
    // rows, and taking everything back may add a row with only the returned
    // rest, so the rows are summed per item and article. Sold material (kinds
    // 22 and 24) never comes back: its rows keep naming the case it went out
    // with, and keep nothing out in it.
    return !lesen::ersterWert(
        QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE ContainerID = ? AND Nz(HerkunftID, 0) <> 22 AND Nz(HerkunftID, 0) <> 24 "
                       "GROUP BY AuftragID, ArtikelID, HerkunftID, LieferantID, InventarNr "
                       "HAVING Sum(Nz(Anzahl, 0) - Nz(Anzahlzurück, 0)) > 0"),
        {Wert(containerID)});
}

bool istContainer(std::int32_t inventarNr)
{
    return lesen::ersterWert(
               QStringLiteral("SELECT ContainerID FROM Container WHERE InventarNr = ? AND gelöscht = False"),
               {Wert(inventarNr)})
        .has_value();
}

void ContainerInhaltLeeren(std::int32_t containerID)
{
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerID = ?"),
                   {Wert(containerID)});
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET ContainerID = 0 WHERE ContainerID = ?"),
                   {Wert(containerID)});
}

bool ContainerLeeren(std::int32_t containerID)
{
    try {
        platform::db::Transaktion t(db());
        ContainerInhaltLeeren(containerID);
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Shown once the transaction has gone back.
        dialogs::fehlerMelden(f);
        return false;
    }
    return true;
}

bool istBarcodeBereitgestellt(const QString& barcode)
{
    return lesen::ersterWert(
               QStringLiteral("SELECT Barcode FROM Bereitgestelltes WHERE Barcode = ? AND gelöscht = False"),
               {Wert(barcode)})
        .has_value();
}

} // namespace data
