// The article tree of the receipt window, its live search, and the line
// panel opened from an article node.
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"

#include "data/charge.h"
#include "data/listen.h"
#include "data/suchmuster.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "core/zustand.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace purchasing {

using namespace intern;

namespace {

constexpr int kSchlüssel = Qt::UserRole;

// A node's key is one letter for its kind and then the database id: "G12" is article group 12,
// "A345" is article 345. The letter keeps a group and an article with the same id apart in
// knoten_.
QString schlüssel(const QTreeWidgetItem* k) { return k->data(0, kSchlüssel).toString(); }
// Skips the letter, so "A345" gives 345. A key without a number gives 0.
std::int32_t idAusSchlüssel(const QTreeWidgetItem* k) { return schlüssel(k).mid(1).toInt(); }

// The new node has no parent yet; it belongs to the tree only once it is added there, while
// knoten_ merely points to it.
QTreeWidgetItem* neuerKnoten(const QString& schlüssel, const QString& text)
{
    auto* k = new QTreeWidgetItem(QStringList{text});
    k->setData(0, kSchlüssel, schlüssel);
    return k;
}

} // namespace

// An unknown key gives nullptr, which callers have to test for.
QTreeWidgetItem* WareneingangEinkauf::knoten(const QString& s) const { return knoten_.value(s, nullptr); }

// Rebuilds the tree from the database in two passes, groups first, because each article finds its
// parent through the group's entry in knoten_.
void WareneingangEinkauf::BaumAktuell()
{
    Baum->hide();
    Baum->clear();
    // Baum->clear() has just deleted the nodes, so the pointers kept here must go with them.
    knoten_.clear();
    // A failed step leaves the tree with what it holds so far.
    try {
        QList<QTreeWidgetItem*> gruppen;
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelgruppenID, Artikelgruppe FROM ArtikelgruppenEinkauf WHERE gelöscht = false ORDER BY Artikelgruppe"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString s = QStringLiteral("G") + QString::number(rs.feld(0).alsGanzzahl());
            auto* k = neuerKnoten(s, rs.feld(1).alsText());
            knoten_.insert(s, k);
            gruppen.append(k);
        }
        Baum->addTopLevelItems(gruppen);
        // Articles are collected per group and added in one call each, which spares the tree an
        // insertion per article. The hash has no order of its own, but each list keeps the query's
        // order by name.
        QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> kinder;
        auto ar = db().öffneRecordset(
            QStringLiteral("SELECT ArtikelID, Artikel, ArtikelgruppenID FROM Artikel WHERE gelöscht = false ORDER BY Artikel"));
        for (; !ar.eof(); ar.nächsterDatensatz()) {
            QTreeWidgetItem* gruppe = knoten(QStringLiteral("G") + QString::number(ar.feld(2).alsGanzzahl()));
            if (!gruppe) continue;  // an article whose group has no node is left out
            const QString s = QStringLiteral("A") + QString::number(ar.feld(0).alsGanzzahl());
            auto* k = neuerKnoten(s, ar.feld(1).alsText());
            knoten_.insert(s, k);
            kinder[gruppe].append(k);
        }
        for (auto it = kinder.begin(); it != kinder.end(); ++it) it.key()->addChildren(it.value());
    } catch (const DbFehler&) {
        // passed over: the tree shows what could be read
    }
    Baum->show();
}

// Opening a group counts as choosing it, as a click does; ArtikelNeu_Click preselects this group
// for a new article.
void WareneingangEinkauf::Baum_Expand(QTreeWidgetItem* k)
{
    if (schlüssel(k).startsWith(QLatin1Char('G'))) AktuelleArtikelgruppe = idAusSchlüssel(k);
}

// A click on a group only remembers it. A click on an article locks the menu and opens the line
// panel for a new entry, with the row, order and tier ids at 0 so that nothing of an earlier entry
// carries over.
void WareneingangEinkauf::Baum_NodeClick(QTreeWidgetItem* k)
{
    if (!k) return;
    if (schlüssel(k).startsWith(QLatin1Char('G'))) {
        AktuelleArtikelgruppe = idAusSchlüssel(k);
        return;
    }
    menutod();
    EingabeZeilenID = 0;
    EingabeHerkunft = QStringLiteral("ausEinkauf");
    EingabeBestellID = 0;
    EingabeAngebotID = 0;
    Lieferdatum->setzeDatum(QDate::currentDate());
    Rechnungsdatum->setzeDatum(QDate::currentDate());
    data::RahmenZentrieren(Frame4, this);
    panelMitarbeiter_ = PersonalID;
    // Must be set before MasseinheitenAnzeige runs, which reads the article's measurements through
    // this member.
    EingabeArtikelID = idAusSchlüssel(k);
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Artikel, MengeneinheitsID FROM Artikel WHERE ArtikelID = ?"),
                                      {Wert(EingabeArtikelID)});
        if (!rs.eof()) {
            Label6->setText(rs.feld(0).alsText());
            EingabeMengeneinheit = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            MasseinheitenAnzeige(EingabeMengeneinheit);
        }
    } catch (const DbFehler&) {
        // passed over: the panel opens without the article's name
    }
    setzeAbbruchknopf(Command3);
    Command6->setEnabled(false);
    try {
        const Wert lieferant = db().einzelwert(
            QStringLiteral("SELECT DISTINCT LieferantID FROM AngeboteEinkauf WHERE ArtikelID = ?"), {Wert(EingabeArtikelID)});
        // With no supplier found, the list keeps its selection. Otherwise the entry is matched by
        // the id that its text carries.
        if (!lieferant.istNull()) {
            for (int i = 0; i < List1->count(); ++i) {
                if (ctl::idAus(List1->item(i)->text()) == lieferant.alsGanzzahl()) {
                    List1->setCurrentRow(i);
                    break;
                }
            }
        }
    } catch (const DbFehler&) {
        // passed over: the supplier list keeps its selection
    }
    Option3->setChecked(true);
    List1->setEnabled(true);
    steuerschlüsselFüllen(true);
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5}) t->clear();
    Text1->setFocus();
}

// Shows as many measurements as the unit needs: 3 the length, 4 length and width, 5 length, width
// and height. For unit 4, Label16 gets the length, Label22 the width, and Label24 stays hidden
// with "0". Units 1 and 2 show none and set all three to "0"; other units leave those texts as
// they were.
void WareneingangEinkauf::MasseinheitenAnzeige(std::int32_t einheit)
{
    for (QLabel* l : {Label15, Label16, Label17, Label21, Label22, Label23, Label25, Label24, Label26}) l->hide();
    // Takes the look-up function as a parameter, so the three measurements share one error path: a
    // value that cannot be read shows as "0". The format gives up to 15 significant digits without
    // trailing zeros, with the locale's decimal sign.
    auto maß = [this](double (*lesen)(std::int32_t)) {
        try {
            return QLocale().toString(lesen(EingabeArtikelID), 'g', 15);
        } catch (const DbFehler&) {
            return QStringLiteral("0");
        }
    };
    const QString null = QStringLiteral("0");
    if (einheit >= 3 && einheit <= 5) {
        Label5->show();
        for (QLabel* l : {Label15, Label16, Label17}) l->show();
        Label16->setText(maß(data::GetVerkaufsArtikelLänge));
        Label22->setText(null);
        Label24->setText(null);
        if (einheit >= 4) {
            for (QLabel* l : {Label21, Label22, Label23}) l->show();
            Label22->setText(maß(data::GetVerkaufsArtikelBreite));
        }
        if (einheit == 5) {
            for (QLabel* l : {Label25, Label24, Label26}) l->show();
            Label24->setText(maß(data::GetVerkaufsArtikelHöhe));
        }
    } else if (einheit == 1 || einheit == 2) {
        for (QLabel* l : {Label16, Label22, Label24}) l->setText(null);
    }
    QString text;
    try {
        text = data::GetMasseinheit(einheit);
    } catch (const DbFehler&) {
        // passed over: the caption without the unit
    }
    Label39->setText(QStringLiteral("Preis/") + text);
}

// --- live search --------------------------------------------------------------------------

void WareneingangEinkauf::Text6_KeyUp()
{
    // Blanks alone count as no search and close the hit list.
    const QString suche = Text6->text().trimmed();
    if (suche.isEmpty()) {
        List2->hide();
        return;
    }
    // The search text is bound as a parameter, so a quote typed into it stays part of the text.
    data::ListeFüllen(List2,
                      QStringLiteral("SELECT Artikel, ArtikelID FROM Artikel WHERE gelöscht = false AND Artikel Like ? "
                                     "ORDER BY Artikel"),
                      {Wert(data::enthältMuster(suche))}, QStringLiteral("Artikel"), QStringLiteral("ArtikelID"));
    List2->raise();
}

// Tests the untrimmed text, unlike Text6_KeyUp, so a field holding only blanks leaves the list as
// it is.
void WareneingangEinkauf::Text6_GotFocus()
{
    if (Text6->text().isEmpty()) List2->hide();
}

// Carries a search hit over to the tree: the article's group is read from the database, then both
// nodes are looked up by key.
void WareneingangEinkauf::List2_Click()
{
    QListWidgetItem* eintrag = List2->currentItem();
    if (eintrag) {
        const long artikel = ctl::idAus(eintrag->text());
        try {
            const Wert gruppe = db().einzelwert(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"),
                                                {Wert(artikel)});
            QTreeWidgetItem* g = knoten(QStringLiteral("G") + QString::number(gruppe.alsGanzzahl()));
            QTreeWidgetItem* a = knoten(QStringLiteral("A") + QString::number(artikel));
            // The group is selected first and the article after it, so the article ends up
            // current; if it has no node, the group stays selected.
            if (g) Baum->setCurrentItem(g);
            if (a) {
                // The group has to be open before the tree can scroll to the article inside it.
                a->parent()->setExpanded(true);
                Baum->setCurrentItem(a);
                Baum->scrollToItem(a);
            }
        } catch (const DbFehler&) {
            // passed over: a hit that cannot be read selects nothing
        }
    }
    // Closes the list in every case, also when nothing was selected or the look-up failed.
    List2->hide();
}

} // namespace purchasing
