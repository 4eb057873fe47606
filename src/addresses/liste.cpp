// The address list with its role and property filters, and the search in one
// column of the addresses.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

namespace addresses {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// The column each search option looks in.
const char* const suchspalten[16] = {nullptr,     "Suchname", "Firma",   "Vorname", "Name",
                                     "Straße",    "Hausnr",   "PLZ",     "Ort",     "Land",
                                     "Telefon 1", "Telefax",  "KundenNr", "LieferantenNr", "Telefon 2",
                                     "Telefon 3"};

// The pattern of a search: the text may stand anywhere in the value, and the
// wildcards the user types (* ? # [...]) keep their meaning. The pattern is
// bound as a value, so quotes and the like are plain characters.
QString suchmuster(const QString& begriff) { return QStringLiteral("*") + begriff + QStringLiteral("*"); }

} // namespace

void Adressenerfassung::ListeAktuell()
{
    QStringList bedingungen;
    QList<Wert> werte;
    QString sql;
    const long eigenschaft = Combo3->currentIndex() < 0 ? 0 : ctl::idAus(Combo3->currentText());
    if (Combo3->currentIndex() < 0) {
        sql = QStringLiteral("SELECT Suchname, AdressenID FROM Adressen");
        bedingungen << QStringLiteral("Len(Suchname) >= 1");
    } else {
        sql = QStringLiteral("SELECT Adressen.Suchname AS Suchname, Adressen.AdressenID AS AdressenID FROM Adressen "
                             "INNER JOIN AdressenEigenschaften ON Adressen.AdressenID = AdressenEigenschaften.AdressenID");
        bedingungen << QStringLiteral("AdressenEigenschaften.gelöscht = False")
                    << QStringLiteral("AdressenEigenschaften.EigenschaftenID = ?");
        werte << Wert(eigenschaft);
    }
    const std::pair<QCheckBox*, const char*> rollen[] = {
        {Check3, "Kunde"}, {Check4, "Lieferant"}, {Check5, "Personal"}, {Check6, "Sachbearbeiter"}};
    for (const auto& [box, spalte] : rollen)
        if (box->isChecked()) bedingungen << QStringLiteral("Adressen.%1 = True").arg(QString::fromUtf8(spalte));
    sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY Adressen.Suchname");
    data::ListeFüllen(Liste, sql, werte, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
}

void Adressenerfassung::Check3_Click() { ListeAktuell(); }
void Adressenerfassung::Check4_Click() { ListeAktuell(); }
void Adressenerfassung::Check5_Click() { ListeAktuell(); }
void Adressenerfassung::Check6_Click() { ListeAktuell(); }
void Adressenerfassung::Combo3_Click() { ListeAktuell(); }

void Adressenerfassung::Command10_Click()
{
    // The list is built once, and also when the filters were cleared
    // meanwhile without it (the property combo is refilled at every
    // activation), so that it always shows all addresses afterwards.
    const QSignalBlocker b3(Combo3), c3(Check3), c4(Check4), c5(Check5), c6(Check6);
    Combo3->setCurrentIndex(-1);
    for (QCheckBox* box : {Check3, Check4, Check5, Check6}) box->setChecked(false);
    ListeAktuell();
}

void Adressenerfassung::SuchfeldBestimmen()
{
    if (Text1->text().trimmed().isEmpty()) return;
    for (int i = 1; i <= 15; ++i)
        if (Option[i]->isChecked()) Suchfeld = QString::fromUtf8(suchspalten[i]);
}

void Adressenerfassung::Text1_KeyPress() { setzeStandardknopf(Befehl1); }

void Adressenerfassung::Befehl1_Click()
{
    if (!Speichern_Click()) return;  // a refused save keeps the changes on screen
    SuchfeldBestimmen();
    const QString begriff = Text1->text().trimmed();
    if (begriff.isEmpty() || Suchfeld.isEmpty()) return;  // nothing to look for

    const QString sql = QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE [%1] Like ? ORDER BY Suchname")
                            .arg(Suchfeld);
    const QList<Wert> werte{Wert(suchmuster(begriff))};
    int treffer = 0;
    long erster = 0;
    try {
        auto rs = db().öffneRecordset(sql, werte);
        if (!rs.eof()) {
            erster = static_cast<long>(rs.feld(QStringLiteral("AdressenID")).alsGanzzahl());
            rs.letzterDatensatz();
        }
        treffer = rs.anzahl();
    } catch (const DbFehler&) {
        // Passed over, as every failure of the search: it counts as no hit.
        treffer = 0;
    }

    if (treffer == 0) {
        dialogs::meldung(QStringLiteral("Nichts gefunden"));
    } else if (treffer == 1) {
        AbteilungID->setText(QStringLiteral("0"));
        Frame16->hide();
        AdrNr->setText(QString::number(erster));
    } else {
        data::ListeFüllen(List3, sql, werte, QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        rahmenÖffnen(Frame7, Command9);
        menutod();
        List3->setCurrentRow(0);
        List3->setFocus();
    }
}

void Adressenerfassung::Liste_DblClick()
{
    if (!Liste->currentItem()) return;
    if (!suchnameUndKundennummerPrüfen()) return;
    const long id = gewählteId(Liste);
    if (!Speichern_Click()) return;
    AbteilungID->setText(QStringLiteral("0"));
    AdrNr->setText(QString::number(id));
    Liste->setFocus();
    Frame16->hide();
}

void Adressenerfassung::List3_DblClick()
{
    if (!List3->currentItem()) return;
    const long id = gewählteId(List3);
    AbteilungID->setText(QStringLiteral("0"));
    AdrNr->setText(QString::number(id));
    Command9_Click();
    Frame16->hide();
}

void Adressenerfassung::Command9_Click()
{
    rahmenSchließen(Frame7);
    menuwach();
}

} // namespace addresses
