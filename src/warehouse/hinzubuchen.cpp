// Material that the order lacks goes to the calculation window as a prepared
// position; the user books it there.
#include "warehouse/warenausgang.h"

#include "core/aktueller_auftrag.h"
#include "data/artikel.h"
#include "data/listen.h"
#include "platform/controls/listeneintrag.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace warehouse {

namespace ctl = platform::controls;

namespace {

// Writes text into the child of that name, looked up first as a label, then as an input line. A
// name that fits neither changes nothing and raises no error; an empty text clears the field.
void setzen(QWidget* fenster, const QString& name, const QString& text)
{
    if (auto* l = fenster->findChild<QLabel*>(name)) {
        l->setText(text);
    } else if (auto* e = fenster->findChild<QLineEdit*>(name)) {
        e->setText(text);
    }
}

void verbergen(QWidget* fenster, const QString& name)
{
    if (auto* w = fenster->findChild<QWidget*>(name)) w->hide();
}

// Compares the id hidden in each entry's text with the wanted one and chooses the first match.
// Without a match the list keeps its present choice and the result is false.
bool eintragWählen(QComboBox* liste, long id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (ctl::idAus(liste->itemText(i)) == id) {
            liste->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// The order header of the calculation window, from the current order.
void kopfSetzen(QWidget* k)
{
    const auto& a = core::aktuellerAuftrag();
    // A missing date gives an empty text, so the window shows a blank field and not a wrong day.
    const QString von = a.von.isValid() ? a.von.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const QString bis = a.bis.isValid() ? a.bis.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    setzen(k, QStringLiteral("AuftragNr"), QString::number(a.AuftragNr));
    setzen(k, QStringLiteral("Titel"), a.Titel);
    setzen(k, QStringLiteral("Kunde"), a.Suchname);
    setzen(k, QStringLiteral("Ort"), a.Saalname);
    // The window shows the same start date in several fields; each is written by name. The end
    // date and both times follow the same pattern below.
    for (const char* n : {"Text1", "Text41", "vonDatum"}) setzen(k, QString::fromLatin1(n), von);
    for (const char* n : {"bisDatum", "Text40", "Text2"}) setzen(k, QString::fromLatin1(n), bis);
    setzen(k, QStringLiteral("Tage"), QString::number(a.Tage));
    for (const char* n : {"Text39", "Text3"}) setzen(k, QString::fromLatin1(n), a.vonUhrzeit);
    for (const char* n : {"Text38", "Text4"}) setzen(k, QString::fromLatin1(n), a.bisUhrzeit);
}

const QString kGruppen = QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe");

} // namespace

// Passes the article, its kind and the quantity to the calculation window, then closes this one.
// Nothing is stored in the database here.
void Warenausgang::hinzubuchen(std::int16_t anzahl)
{
    ctl::Fenster* k = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!k) return;
    // Text without a readable number becomes 0, as QString::toInt returns 0 on failure.
    const std::int32_t artikel = Label7->text().trimmed().toInt();
    const std::int16_t herkunft = static_cast<std::int16_t>(Label10->text().trimmed().toInt());
    ctl::zeigen(k);
    if (auto* rahmen = k->findChild<QWidget*>(QStringLiteral("Frame1"))) data::RahmenZentrieren(rahmen, rahmen->parentWidget());
    kopfSetzen(k);
    setzen(k, QStringLiteral("Text5"), QString::number(anzahl));
    for (const char* n : {"Text6", "Text7", "Text8", "Text9", "Text13"}) setzen(k, QString::fromLatin1(n), QString());
    verbergen(k, QStringLiteral("Label12"));
    verbergen(k, QStringLiteral("Combo3"));
    setzen(k, QStringLiteral("Herkunft"), QString::number(herkunft));
    if (auto* l = k->findChild<QLabel*>(QStringLiteral("Label10"))) {
        l->setText(QStringLiteral("Auswahl Artikelgruppe"));
        l->show();
    }
    auto* combo1 = k->findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* combo2 = k->findChild<QComboBox*>(QStringLiteral("Combo2"));
    // Only kinds 1 and 2 have lists to prepare; for another kind the window still gets its header,
    // quantity and kind.
    if (combo1 && combo2 && (herkunft == 1 || herkunft == 2)) {
        data::ListeFüllen(combo1, kGruppen, QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        // Kinds 1 and 2 find their group through different lookups, since the same id can stand
        // for an article or a kit.
        eintragWählen(combo1, herkunft == 1 ? data::GetArtikelgruppenID(artikel) : data::GetKombiArtikelgruppenID(artikel));
        combo1->raise();
        if (herkunft == 2)
            data::ListeFüllen(combo2,
                              QStringLiteral("SELECT KombiArtikelBezeichnung, KombiArtikelID FROM KombiArtikel "
                                             "WHERE gelöscht = false ORDER BY KombiArtikelbezeichnung"),
                              QStringLiteral("KombiArtikelbezeichnung"), QStringLiteral("KombiArtikelID"));
        eintragWählen(combo2, artikel);
    }
    // Comes last, because the article and kind were read from labels of this window.
    entladen();
}

} // namespace warehouse
