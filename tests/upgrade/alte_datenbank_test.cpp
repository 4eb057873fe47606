// The upgrade on a database of an older version: its tables lack the fields
// that the upgrade adds, its rows hold Null in the fields that the fill steps
// name, and tables of later versions are missing. After the run it has every
// field and table that a new database has after its first start, every row
// it had, and the default values in the empty fields.
#include "umgebung.h"

#include "platform/db/tageszahl.h"
#include "core/kennwort.h"
#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QSet>

namespace upgrade_test {
namespace {

using platform::db::TabellenDef;

// The tables of the older database and the fields they lack compared with a
// new database after its first start.
struct AlteTabelle {
    const char* name;
    std::vector<const char*> ohne;
};

// SetUp leaves these fields out of the new table's definition without regard to case, so "ZuID"
// takes out zuID. Verleihaufträge and Einzelteile do not list gesperrt: they have the lock column
// already, and zeilenSchreiben puts both a holder and Null into it.
const AlteTabelle alteTabellen[] = {
    {"Ablaufplanung", {"gesperrt"}},
    {"Adressen", {"gesperrt", "Sachbearbeiter", "Forcolor", "Backcolor", "IBAN", "BIC", "Niederlassung"}},
    {"ArtikelBezeichnungen",
     {"gesperrt", "Volumen", "Wartungsintervall", "WartungsID", "Länge", "Breite", "Höhe", "Lagerort", "Kosten",
      "Barcodeerf", "Stapelhöhe", "Abschreibung", "aktualisiert", "letzteÄnderungPerson", "letzterEinkauf",
      "ArtikelNr"}},
    {"Artikelgruppen", {"gesperrt"}},
    {"Auftragsdetaills", {"gesperrt", "zuID", "Pos"}},
    {"Einzelteile",
     {"letzteWartung", "gelöscht", "aktualisiert", "letzteÄnderungPerson", "Niederlassung",
      "AuftragID", "StationID", "Löschinfo", "Löschdatum", "abgeschrieben", "Barcodevergeben"}},
    {"Fahrzeuge", {"gesperrt", "Zuladung", "Volumen", "Länge", "Breite", "Höhe"}},
    {"KombiArtikel",
     {"gesperrt", "Länge", "Kosten", "Breite", "Höhe", "Barcodeerf", "aktualisiert", "letzteÄnderungPerson",
      "ArtikelNr"}},
    {"Kombinationen", {"gesperrt", "Lagerort", "aktualisiert", "letzteÄnderungPerson"}},
    {"Ladeliste", {"gesperrt", "zuID", "abgesagt", "Ausgegeben"}},
    {"Links", {"gesperrt"}},
    {"Preisliste", {"gesperrt"}},
    {"Preislistendruck", {"gesperrt"}},
    {"RegelTermine", {"gesperrt"}},
    {"Säle", {"gesperrt", "Saalhöhe", "Internet", "EMail"}},
    {"Systeme", {"gesperrt"}},
    {"SystemZusammenstellung", {"gesperrt", "ID", "gelöscht", "ZuID"}},
    {"Tabellendruck", {"gesperrt", "FeldID", "ID"}},
    {"Tabellenformat", {"gesperrt"}},
    {"Termine", {"gesperrt"}},
    {"Urlaub", {"gesperrt"}},
    {"Verleihaufträge",
     {"Gesamtauftrag", "Gesamtpreis", "Mitteilung", "berechnet", "geschützt", "RechNr", "RechDat", "PersonalID",
      "Auftragstyp", "Rechzusatz", "abgesagt", "bezahlt", "offen", "Ansprech", "SprachID", "gezahlt"}},
    {"ZugAngebote", {"gesperrt"}},
    {"Kommissionen", {"LieferantID", "FahrzeugID", "Station", "Vorstation"}},
    {"Artikel", {"VK", "Gewicht", "Volumen", "Fehlbestand", "ArtikelNr"}},
    {"Barcodes", {"Barcodevergeben"}},
    {"Graphics", {"Filename2", "Left2", "Top2", "Width2", "Height2", "TableTop2", "TableBottom2"}},
    {"Wartungsarbeiten", {"gesperrt"}},
    {"Wartungsdokumentation", {"nichtBestanden", "Werkzeug", "Grenzemax", "Grenzemin", "Wartungsintervall"}},
};

// Tables of a new database that an older one lacks and the upgrade does not
// make: the new-database procedure alone makes them.
const QStringList nurNeueDatenbank{"drucke", "erfartikel", "gruppendrucken",
                                   "tagesbedarf", QString::fromUtf8("überschneidung")};

using Spaltentypen = QMap<QString, QString>;  // field name in lower case → type text

Spaltentypen spaltentypen(const QList<FeldDef>& felder)
{
    // A map forgets the order of the columns, so a comparison of two tables covers names and
    // types; the places of added columns are checked separately.
    Spaltentypen s;
    for (const FeldDef& f : felder) s[f.name.toLower()] = typtext(f);
    return s;
}

// All rows of a table, each as field name (lower case) → value.
QList<QMap<QString, Wert>> zeilen(const QString& tabelle)
{
    // There is no ORDER BY: the rows come as the database gives them, and the test of the kept
    // rows pairs them by that position before and after the run.
    QList<QMap<QString, Wert>> alle;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM [%1]").arg(tabelle));
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QMap<QString, Wert> z;
        for (int i = 0; i < rs.feldAnzahl(); ++i) z[rs.feldName(i).toLower()] = rs.feld(i);
        alle << z;
    }
    return alle;
}

// Null gets a word of its own, so that it cannot pass for an empty text in the comparisons; the
// expected values below use the same word.
QString zeigen(const Wert& w) { return w.istNull() ? QStringLiteral("Null") : w.alsText(); }

// Builds two databases for each test: a new one that has had its first start, whose field
// definitions stay in `referenz`, and the older one, cut down from those definitions and filled
// with rows, whose content stays in `vorher`. The tests begin with the older one open and not yet
// upgraded.
class UpgradeAlteDatenbank : public UpgradeUmgebung {
protected:
    void SetUp() override
    {
        UpgradeUmgebung::SetUp();
        // The tables of a new database after its first start, as the reference.
        QDir(ordner.path()).mkdir(QStringLiteral("neu"));
        // The reference lies in a folder of its own, apart from the older database in the test's
        // folder.
        neueDatenbank(pfad(QStringLiteral("neu")));
        // The run on the new database belongs to the reference: fields and tables that come with
        // the first start are expected of the older database too.
        upgrade::DatenbankAktualisieren();
        for (const QString& t : db().tabellen()) referenz[t.toLower()] = db().felder(t);
        // Lets go of the reference connection; from here on the definitions kept in `referenz` are
        // enough. The data path is then the test's folder itself, where the older database is
        // made.
        db() = Verbindung();
        core::zustand().Datenpfad = ordner.path();

        leereDatenbank();
        for (const AlteTabelle& a : alteTabellen) {
            const QString name = QString::fromUtf8(a.name);
            QList<FeldDef> felder;
            for (const FeldDef& f : referenz.value(name.toLower())) {
                bool fehlt = false;
                for (const char* o : a.ohne) fehlt |= f.name.compare(QString::fromUtf8(o), Qt::CaseInsensitive) == 0;
                if (!fehlt) felder << f;
            }
            // Fires when the reference has no table of this name, for which value() gives an empty
            // list, or when `ohne` leaves no field over. A fatal failure ends SetUp here, and
            // gtest does not run the test body.
            ASSERT_FALSE(felder.isEmpty()) << a.name;
            db().tabelleAnlegen(TabellenDef{name, felder, {}});
        }
        // An older label table held the code as a number; an older kit
        // article its volume as Single; the password column was narrow.
        db().tabelleLöschen("Barcodes");
        // The number column comes first here. After the run the tests expect it behind
        // Artikelbezeichnung, with the reference's type and Null in the existing row, so the
        // stored 123 is not carried over.
        db().tabelleAnlegen({"Barcodes", {FeldDef::von("InventarNr", T::Long), FeldDef::text("Artikelbezeichnung", 50)}, {}});
        db().feldLöschen("KombiArtikel", "Volumen");
        // Single in place of the reference's type. The first test expects the upgrade to leave
        // this type alone, and the second expects the value 2.5 to survive.
        db().feldAnfügen("KombiArtikel", FeldDef::von("Volumen", T::Single));
        db().feldLöschen("Adressen", "Passwort");
        db().feldAnfügen("Adressen", FeldDef::text("Passwort", 15));
        // Forcolor was left out above and comes back behind the narrow Passwort. That fixes the
        // places the first test looks at: Passwort at index 30, Forcolor at 31, the upgrade's own
        // columns after them.
        db().feldAnfügen("Adressen", FeldDef::von("Forcolor", T::Long));
        // The stock counts of the last start, and the obsolete demand table.
        db().tabelleAnlegen({"Bestand", {FeldDef::von("ArtikelID", T::Long), FeldDef::von("HerkunftID", T::Integer),
                                         FeldDef::von("Anzahl", T::Integer)}, {}});
        db().tabelleAnlegen({"Auftragsbedarf", {FeldDef::von("ArtikelID", T::Long), FeldDef::von("Bedarf", T::Long)}, {}});

        zeilenSchreiben();
        // Taken after the rows are written and before the upgrade runs. Bestand and Auftragsbedarf
        // are not in alteTabellen, so their rows are not part of this comparison.
        for (const AlteTabelle& a : alteTabellen) vorher[QString::fromUtf8(a.name)] = zeilen(QString::fromUtf8(a.name));
    }

    void zeilenSchreiben()
    {
        auto& d = db();
        // Order 1 has no holder and gets '0' from the upgrade; order 2 is held by 'Platz 2' and
        // must keep that.
        d.ausführen("INSERT INTO Verleihaufträge (AuftragNr, Datum, bisDatum, gesperrt) VALUES (1, 45000, 45001, Null)");
        d.ausführen("INSERT INTO Verleihaufträge (AuftragNr, Datum, bisDatum, gesperrt) VALUES (2, 45010, 45012, 'Platz 2')");
        // The columns are AdressenID, Suchname, Kundenrabatt and Passwort, with nullptr for Null.
        // The discounts cover the cases of the correction: -5 and -0.5 become 0, while 0, 12.5 and
        // Null stay.
        const char* adressen[][4] = {{"1", " Kein Adressat", nullptr, nullptr}, {"2", " Unser Betrieb", "0", nullptr},
                                     {"3", "Kunde A", "-5", "geheim"},        {"4", "Kunde B", "12.5", nullptr},
                                     {"5", "Kunde C", "-0.5", nullptr},       {"6", "Kunde D", nullptr, nullptr}};
        for (const auto& a : adressen)
            d.ausführen("INSERT INTO Adressen (AdressenID, Suchname, Kundenrabatt, Passwort) VALUES (?, ?, ?, ?)",
                        {QString(a[0]).toInt(), a[1], a[2] ? Wert(QString(a[2]).toDouble()) : Wert(),
                         a[3] ? Wert(a[3]) : Wert()});
        d.ausführen("INSERT INTO Artikelgruppen (ArtikelgruppenID, Artikelgruppe, gelöscht) VALUES (1, 'Licht', 0)");
        d.ausführen("INSERT INTO Artikelgruppen (ArtikelgruppenID, Artikelgruppe, gelöscht) VALUES (2, 'Ton', -1)");
        d.ausführen("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnungID, ArtikelBezeichnung, ArtikelgruppenID) "
                    "VALUES (1, 'Scheinwerfer', 1)");
        d.ausführen("INSERT INTO ArtikelBezeichnungen (ArtikelBezeichnungID, ArtikelBezeichnung, ArtikelgruppenID) "
                    "VALUES (2, 'Mischpult', 1)");
        // The columns are InventarNr, Zusatzcode, Lagerort and KombiID. A code that is Null or "0"
        // is made from the number (123 gives " 123"), while "A-7" and " 55" stay. A place that is
        // Null or " " becomes -1, while "5" and "Auftrag 7" stay. KombiID 3 stays and Null becomes
        // 0. Item 124 alone has a holder.
        const char* teile[][4] = {{"123", nullptr, nullptr, nullptr}, {"124", "0", " ", "3"},
                                  {"125", "A-7", "5", nullptr},       {"126", " 55", "Auftrag 7", nullptr}};
        for (const auto& t : teile)
            d.ausführen("INSERT INTO Einzelteile (InventarNr, ArtikelbezeichnungID, Einsetzbar, Zusatzcode, Lagerort, "
                        "KombiID, gesperrt) VALUES (?, 1, True, ?, ?, ?, ?)",
                        {QString(t[0]).toInt(), t[1] ? Wert(t[1]) : Wert(), t[2] ? Wert(t[2]) : Wert(),
                         t[3] ? Wert(QString(t[3]).toInt()) : Wert(), QString(t[0]) == "124" ? Wert("Platz 2") : Wert()});
        d.ausführen("INSERT INTO KombiArtikel (KombiArtikelID, KombiArtikelBezeichnung, Volumen) VALUES (1, 'Bühne klein', Null)");
        d.ausführen("INSERT INTO KombiArtikel (KombiArtikelID, KombiArtikelBezeichnung, Volumen) VALUES (2, 'Bühne groß', 2.5)");
        d.ausführen("INSERT INTO Kombinationen (KombiID, KombiArtikelID, Einsetzbar) VALUES (1, 1, True)");
        d.ausführen("INSERT INTO Systeme (SystemID, SystemName) VALUES (1, 'PA')");
        // The table has no ID column yet. The upgrade numbers the three rows, so article 9 in the
        // third row gets ID 3.
        for (int artikel = 7; artikel <= 9; ++artikel)
            d.ausführen("INSERT INTO SystemZusammenstellung (SystemID, ArtikelID, HerkunftID, Anzahl) VALUES (1, ?, 1, 2)",
                        {artikel});
        // Empty and set values stand side by side: BereichID Null becomes 1 but 3 stays, and
        // Steuer Null becomes 2 but 0 and 1 stay. A fill that took 0 for empty would be caught by
        // the second row.
        d.ausführen("INSERT INTO Auftragsdetaills (DetaillID, AuftragID, BereichID, Steuer) VALUES (1, 1, Null, Null)");
        d.ausführen("INSERT INTO Auftragsdetaills (DetaillID, AuftragID, BereichID, Steuer) VALUES (2, 1, 3, 0)");
        d.ausführen("INSERT INTO Auftragsdetaills (DetaillID, AuftragID, BereichID, Steuer) VALUES (3, 2, Null, 1)");
        d.ausführen("INSERT INTO Ladeliste (DetaillID, AuftragID, Anzahl) VALUES (1, 1, 4)");
        d.ausführen("INSERT INTO Ablaufplanung (AuftragNr, gelöscht) VALUES (1, False)");
        for (const char* t : {"Fahrzeuge", "Links", "Preisliste", "Preislistendruck", "RegelTermine", "Säle", "Termine",
                              "Urlaub", "ZugAngebote"}) {
            const QString name = QString::fromUtf8(t);
            // These tables need just one row, so that the fill of their lock column has something
            // to work on. The first field that is not an autonumber takes the Null, which saves
            // naming a column for each table.
            QString feld;
            for (const FeldDef& f : d.felder(name))
                if (!f.autoWert && feld.isEmpty()) feld = f.name;
            d.ausführen(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (Null)").arg(name, feld));
        }
        // Only the loading list's six columns, as in the earliest versions.
        const QList<QList<Wert>> satz4{{"Anzahl", 10, 7}, {"Artikel", 17, 33}, {"Gewicht", 50, 10},
                                       {"Volumen", 60, 10}, {"gepackt", 70, 10}, {"zurück", 80, 10}};
        for (const auto& s : satz4)
            d.ausführen("INSERT INTO Tabellendruck (DruNr, Name, [left], [width], Zeilenhöhe, Ausrichtung) "
                        "VALUES (4, ?, ?, ?, 1.81, 2)",
                        s);
        // Two formats exist beforehand: print 4 keeps Times New Roman 12, while the size 8 of
        // print 9 becomes 10.
        d.ausführen("INSERT INTO Tabellenformat (Font, Fontsize, DruNr) VALUES ('Times New Roman', 12, 4)");
        d.ausführen("INSERT INTO Tabellenformat (Font, Fontsize, DruNr) VALUES ('Arial', 8, 9)");
        // 12.05.2024 14:30, 12.05.2024, 0, Null, 29.12.1899 06:00
        for (const Wert& geladen : {Wert(45424.604166666664), Wert(45424.0), Wert(0), Wert(), Wert(-1.25)})
            d.ausführen("INSERT INTO Kommissionen (AuftragID, geladen) VALUES (1, ?)", {geladen});
        // Articles 1 and 2 are live and 3 is deleted (-1), so 3 must not show up in the store
        // table after the run.
        d.ausführen("INSERT INTO Artikel (ArtikelID, Artikel, MengeneinheitsID, gelöscht) VALUES (1, 'Kabel', 1, 0)");
        d.ausführen("INSERT INTO Artikel (ArtikelID, Artikel, MengeneinheitsID, gelöscht) VALUES (2, 'Gaffa', 1, 0)");
        d.ausführen("INSERT INTO Artikel (ArtikelID, Artikel, MengeneinheitsID, gelöscht) VALUES (3, 'alt', 1, -1)");
        // The counts 4, 0 and 1 become rows of ArtkelLager at the place -1, the zero included.
        d.ausführen("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (1, 1, 4)");
        d.ausführen("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (2, 1, 0)");
        d.ausführen("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (1, 2, 1)");
        d.ausführen("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung) VALUES (123, 'Scheinwerfer')");
        d.ausführen("INSERT INTO Auftragsbedarf (ArtikelID, Bedarf) VALUES (1, 5)");
        d.ausführen("INSERT INTO Graphics (Filename, DruckNr, [Left], [Top]) VALUES ('C:\\Bilder\\Logo.bmp', 0, 150, 10)");
        // A documented step of an older run, and one whose step row is gone.
        d.ausführen("INSERT INTO Wartungsarbeiten (ID, Arbeitsschritt, Werkzeug, [max], [min], gelöscht) "
                    "VALUES (1, 'Druck messen', 'Manometer', 5, 0, False)");
        d.ausführen("INSERT INTO Wartungsdokumentation (ID, WartungsID, ArbeitsschrittID, Arbeitsschritt, [max]) "
                    "VALUES (1, 1, 1, 'Druck messen', 4)");
        // Step 9 has no row in Wartungsarbeiten, so this record gets " " as its tool and 0 for
        // both limits. Record 1 above finds its step and takes Manometer, 5 and 0 from there: its
        // Grenzemax is 5, not the 4 in its own [max].
        d.ausführen("INSERT INTO Wartungsdokumentation (ID, WartungsID, ArbeitsschrittID, Arbeitsschritt, [max]) "
                    "VALUES (2, 1, 9, 'Isolation', 0)");
    }

    // Keyed by the table name in lower case.
    QMap<QString, QList<FeldDef>> referenz;
    // Keyed by the table name as alteTabellen spells it, and inside a row by the field name in
    // lower case.
    QMap<QString, QList<QMap<QString, Wert>>> vorher;
};

// Goes through the reference table by table and collects the missing ones instead of failing at
// the first, so that they can be compared as a set.
TEST_F(UpgradeAlteDatenbank, HatDanachJedeTabelleUndJedesFeldEinerNeuenDatenbank)
{
    upgrade::DatenbankAktualisieren();

    QSet<QString> fehlend;
    for (auto it = referenz.begin(); it != referenz.end(); ++it) {
        if (!db().tabelleExistiert(it.key())) {
            fehlend << it.key();
            continue;
        }
        Spaltentypen erwartet = spaltentypen(it.value());
        // An existing field of another type stays as it is.
        if (it.key() == "kombiartikel") erwartet["volumen"] = "Single";
        // Comparing whole maps shows a field too many or of another type as well as a missing one.
        EXPECT_EQ(spaltentypen(db().felder(it.key())), erwartet) << it.key().toStdString();
    }
    // The sets must match exactly: the test also fails when the upgrade begins to make one of
    // these tables, and the list above has to follow then.
    EXPECT_EQ(fehlend, QSet<QString>(nurNeueDatenbank.begin(), nurNeueDatenbank.end()));
    QSet<QString> zusätzlich;
    // The other direction: tables of the upgraded database that a new one does not have. Only
    // Bestand, which SetUp made by hand, may be left here.
    for (const QString& t : tabellennamen())
        if (!referenz.contains(t)) zusätzlich << t;
    EXPECT_EQ(zusätzlich, QSet<QString>{"bestand"});  // Auftragsbedarf is gone

    // The saved queries of every start, Bestand2 too where it was missing.
    for (const char* a : {"Bestand1", "Bestand2", "WoistwasAbfrage"}) EXPECT_TRUE(db().abfrageExistiert(a)) << a;

    // Columns that the upgrade adds to a table come behind its own; a widened
    // field keeps its place, the label table's code comes last.
    const QStringList adressen = spalten("Adressen");
    // Index 30 means that 30 columns of the older table stand before it. SetUp had put the narrow
    // field there, so a widening that appended the field anew would move it behind Forcolor.
    EXPECT_EQ(adressen.indexOf("Passwort"), 30);
    EXPECT_EQ(adressen.mid(31), (QStringList{"Forcolor", "gesperrt", "Sachbearbeiter", "Backcolor", "IBAN", "BIC",
                                             "Niederlassung"}));
    // InventarNr stood first before the run, so its place here shows that it was added again
    // behind the remaining column.
    EXPECT_EQ(spalten("Barcodes"), (QStringList{"Artikelbezeichnung", "InventarNr", "Barcodevergeben"}));
    EXPECT_EQ(spalten("SystemZusammenstellung").mid(4), (QStringList{"gesperrt", "ID", QString::fromUtf8("gelöscht"), "zuID"}));
}

// First compares the values saved in `vorher` one by one with the rows after the run, then checks
// the fills and corrections against fixed results. An old Null may have been filled, so the first
// part passes over it.
TEST_F(UpgradeAlteDatenbank, BehaeltJedeZeileUndFuelltNurLeereFelder)
{
    upgrade::DatenbankAktualisieren();

    // Values that the corrections change on purpose.
    auto korrigiert = [](const QString& tabelle, const QString& feld, const Wert& alt) {
        // True exempts an old value from the comparison. The table comes as alteTabellen spells it
        // but the field in lower case, so a condition written with "Lagerort" as the field would
        // not match.
        if (tabelle == "Adressen" && feld == "kundenrabatt") return alt.alsDouble() < 0;
        // The time of day is cut off towards zero: 45424.604 becomes 45424 and -1.25 becomes -1,
        // not -2. Whole numbers are not exempt and must stay as they are.
        if (tabelle == "Kommissionen" && feld == "geladen") return alt.alsDouble() != std::trunc(alt.alsDouble());
        if ((tabelle == "Einzelteile" || tabelle == "Kombinationen") && feld == "lagerort") return alt.alsText() == " ";
        // Exempts just the value that the correction replaces; codes such as "A-7" are still
        // compared.
        if (tabelle == "Einzelteile" && feld == "zusatzcode") return alt.alsText() == "0";
        if (tabelle == "Tabellendruck" && feld == "name") return alt.alsText() == "Anzahl";
        // The font sizes are left out here altogether; the test of the list formats checks them.
        if (tabelle == "Tabellenformat" && feld == "fontsize") return true;
        return tabelle == "Barcodes" && feld == "inventarnr";
    };
    for (auto it = vorher.begin(); it != vorher.end(); ++it) {
        const auto jetzt = zeilen(it.key());
        // Fatal, because the loop below reads jetzt[i] for each old row and would run past the
        // end. More rows than before are allowed at this point.
        ASSERT_GE(jetzt.size(), it.value().size()) << it.key().toStdString();
        for (int i = 0; i < it.value().size(); ++i) {
            const auto& alt = it.value()[i];
            for (auto f = alt.begin(); f != alt.end(); ++f) {
                if (f.value().istNull() || korrigiert(it.key(), f.key(), f.value())) continue;
                // The lookup is by field name, so a changed column order does no harm. A field
                // that had vanished would show as Null here and differ from the old value.
                EXPECT_EQ(zeigen(jetzt[i].value(f.key())), zeigen(f.value()))
                    << it.key().toStdString() << " Zeile " << i << " " << f.key().toStdString();
            }
        }
    }
    // Rows are only appended to the print formats (and the label table is the same).
    for (auto it = vorher.begin(); it != vorher.end(); ++it) {
        if (it.key() != "Tabellendruck" && it.key() != "Tabellenformat") {
            EXPECT_EQ(zeilen(it.key()).size(), it.value().size()) << it.key().toStdString();
        }
    }

    // No lock column is left empty; a held row keeps its holder.
    for (const char* t : {"Ablaufplanung", "Adressen", "ArtikelBezeichnungen", "Artikelgruppen", "Auftragsdetaills",
                          "Einzelteile", "Fahrzeuge", "KombiArtikel", "Kombinationen", "Ladeliste", "Links",
                          "Preisliste", "Preislistendruck", "RegelTermine", "Säle", "Systeme",
                          "SystemZusammenstellung", "Tabellendruck", "Tabellenformat", "Termine", "Urlaub",
                          "Verleihaufträge", "ZugAngebote"}) {
        const QString name = QString::fromUtf8(t);
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM [%1] WHERE isnull(gesperrt)").arg(name)).alsInt(), 0) << t;
        // One row of Verleihaufträge and one of Einzelteile carry 'Platz 2', so 1 of 2 and 3 of 4
        // rows have '0' there. In the other tables the count must equal the number of rows.
        EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM [%1] WHERE gesperrt = '0'").arg(name)).alsInt(),
                  wert(QStringLiteral("SELECT Count(*) FROM [%1]").arg(name)).alsInt()
                      - (name == QString::fromUtf8("Verleihaufträge") || name == "Einzelteile" ? 1 : 0))
            << t;
    }
    EXPECT_EQ(wert("SELECT gesperrt FROM Einzelteile WHERE InventarNr = 124").alsText(), "Platz 2");

    // One query that gives a single value, and that value as zeigen writes it, with "Null" for a
    // field that must stay empty.
    struct Fall {
        const char* sql;
        const char* erwartet;
    };
    // Many cases come in pairs, one row whose empty field is filled and one whose value stays,
    // such as Volumen 0 for kit article 1 and 2.5 for kit article 2. Queries joined with '|' check
    // several fields of a row at once. The four counts over geladen add up to 2 + 1 + 1 + 1 = 5,
    // the number of rows written, so no row can end with another value.
    const Fall fälle[] = {
        {"SELECT Gesamtauftrag FROM Verleihaufträge WHERE AuftragNr = 1", "0"},
        {"SELECT Ansprech FROM Verleihaufträge WHERE AuftragNr = 2", "0"},
        {"SELECT SprachID FROM Verleihaufträge WHERE AuftragNr = 1", "0"},
        {"SELECT Backcolor FROM Adressen WHERE AdressenID = 3", "0"},
        {"SELECT Kundenrabatt FROM Adressen WHERE AdressenID = 3", "0"},
        {"SELECT Kundenrabatt FROM Adressen WHERE AdressenID = 5", "0"},
        {"SELECT Kundenrabatt FROM Adressen WHERE AdressenID = 4", "12.5"},
        {"SELECT Kundenrabatt FROM Adressen WHERE AdressenID = 6", "Null"},
        {"SELECT Passwort FROM Adressen WHERE AdressenID = 3", "geheim"},
        {"SELECT Volumen FROM ArtikelBezeichnungen WHERE ArtikelBezeichnungID = 1", "0"},
        {"SELECT Volumen FROM KombiArtikel WHERE KombiArtikelID = 1", "0"},
        {"SELECT Volumen FROM KombiArtikel WHERE KombiArtikelID = 2", "2.5"},
        {"SELECT KombiID FROM Einzelteile WHERE InventarNr = 123", "0"},
        {"SELECT KombiID FROM Einzelteile WHERE InventarNr = 124", "3"},
        {"SELECT AuftragID FROM Einzelteile WHERE InventarNr = 125", "0"},
        {"SELECT StationID FROM Einzelteile WHERE InventarNr = 125", "0"},
        {"SELECT abgeschrieben FROM Einzelteile WHERE InventarNr = 126", "0"},
        {"SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = 123", " 123"},
        {"SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = 124", " 124"},
        {"SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = 125", "A-7"},
        {"SELECT Zusatzcode FROM Einzelteile WHERE InventarNr = 126", " 55"},
        {"SELECT Lagerort FROM Einzelteile WHERE InventarNr = 123", "-1"},
        {"SELECT Lagerort FROM Einzelteile WHERE InventarNr = 124", "-1"},
        {"SELECT Lagerort FROM Einzelteile WHERE InventarNr = 125", "5"},
        {"SELECT Lagerort FROM Einzelteile WHERE InventarNr = 126", "Auftrag 7"},
        {"SELECT Lagerort FROM Kombinationen WHERE KombiID = 1", "-1"},
        {"SELECT zuID FROM SystemZusammenstellung WHERE ArtikelID = 8", "0"},
        {"SELECT gelöscht FROM SystemZusammenstellung WHERE ArtikelID = 8", "0"},
        {"SELECT ID FROM SystemZusammenstellung WHERE ArtikelID = 9", "3"},
        {"SELECT zuID FROM Auftragsdetaills WHERE DetaillID = 1", "0"},
        {"SELECT BereichID FROM Auftragsdetaills WHERE DetaillID = 1", "1"},
        {"SELECT BereichID FROM Auftragsdetaills WHERE DetaillID = 2", "3"},
        {"SELECT Steuer FROM Auftragsdetaills WHERE DetaillID = 1", "2"},
        {"SELECT Steuer FROM Auftragsdetaills WHERE DetaillID = 2", "0"},
        {"SELECT Steuer FROM Auftragsdetaills WHERE DetaillID = 3", "1"},
        {"SELECT zuID FROM Ladeliste WHERE DetaillID = 1", "0"},
        {"SELECT Gewicht FROM Artikel WHERE ArtikelID = 1", "0"},
        {"SELECT Volumen FROM Artikel WHERE ArtikelID = 2", "0"},
        {"SELECT Count(*) FROM Kommissionen WHERE geladen = 45424", "2"},
        {"SELECT Count(*) FROM Kommissionen WHERE geladen = 0", "1"},
        {"SELECT Count(*) FROM Kommissionen WHERE isnull(geladen)", "1"},
        {"SELECT Count(*) FROM Kommissionen WHERE geladen = -1", "1"},
        {"SELECT Count(*) FROM Bereiche WHERE BereichID = 1 AND Bereich = 'Sonstiges'", "1"},
        {"SELECT Count(*) FROM Stationen", "3"},
        {"SELECT Count(*) FROM Masseinheiten", "5"},
        {"SELECT Count(*) FROM Einstellungen", "6"},
        {"SELECT Count(*) FROM Barcodes WHERE isnull(InventarNr)", "1"},
        {"SELECT Werkzeug & '|' & Grenzemax & '|' & Grenzemin & '|' & nichtBestanden FROM Wartungsdokumentation "
         "WHERE ID = 1",
         "Manometer|5|0|0"},
        {"SELECT Werkzeug & '|' & Grenzemax & '|' & Grenzemin FROM Wartungsdokumentation WHERE ID = 2", " |0|0"},
        {"SELECT Filename2 & '|' & Left2 & '|' & Top2 & '|' & Width2 & '|' & Height2 & '|' & TableTop2 & '|' & "
         "TableBottom2 FROM Graphics",
         "C:\\Programme\\Vorbix\\0.WMF|1|1|1|1|20|200"},
    };
    for (const Fall& f : fälle) EXPECT_EQ(zeigen(wert(QString::fromUtf8(f.sql))), QString::fromUtf8(f.erwartet)) << f.sql;

    // The entry stamp of items that had none is the time of the run.
    const double jetzt = platform::db::tageszahl(QDateTime::currentDateTime());
    // tageszahl counts in days, so 1.0 / 1440 is one minute. The minimum is the oldest stamp: if
    // it is this recent, no item has an older one. The time is taken after the run and the queries
    // above, which together have to stay under that minute.
    EXPECT_NEAR(wert("SELECT Min(aktualisiert) FROM Einzelteile").alsDouble(), jetzt, 1.0 / 1440);

    // The stock of the last start and the live sale articles are at the place -1.
    auto rs = db().öffneRecordset("SELECT ArtikelID, HerkunftID, Inhalt, LagerID, Kapazität FROM ArtkelLager ORDER BY ID");
    // Written as article/origin:content@place capacity: "1/1:4@-1 0" is article 1 of origin 1 with
    // content 4 at the place -1 and capacity 0.
    QStringList lager;
    for (; !rs.eof(); rs.nächsterDatensatz())
        lager << QStringLiteral("%1/%2:%3@%4 %5").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(),
                                                     rs.feld(3).alsText(), rs.feld(4).alsText());
    // The first three are the rows of Bestand in the order they were written; the last two are the
    // articles that are not deleted, with origin 22 and content 0.
    EXPECT_EQ(lager, (QStringList{"1/1:4@-1 0", "2/1:0@-1 0", "1/2:1@-1 0", "1/22:0@-1 0", "2/22:0@-1 0"}));
}

// Checks the print columns and fonts after a first run, then disturbs them and runs again: the
// second run has to restore the same lists and not lengthen them.
TEST_F(UpgradeAlteDatenbank, ListenformateWerdenEinmalAngefuegt)
{
    upgrade::DatenbankAktualisieren();

    // Reads the table afresh at each call, so the same function shows the state after either run.
    auto sätze = [] {
        QStringList s;
        auto rs = db().öffneRecordset("SELECT ID, DruNr, Name, [left], [width], Zeilenhöhe, Ausrichtung, gesperrt, FeldID "
                                      "FROM Tabellendruck ORDER BY ID");
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList z;
            for (int i = 0; i < rs.feldAnzahl(); ++i) z << zeigen(rs.feld(i));
            s << z.join(' ');
        }
        return s;
    };
    // The parts follow the query: "1 4 Anzahl 10 7 1.81 2 0 Null" is ID 1 of print 4 with left
    // edge 10, width 7, row height 1.81, alignment 2, lock '0' and no FeldID. The six old rows get
    // the IDs 1 to 6, and the added ones go on from 7.
    const QStringList erwartet{
        "1 4 Anzahl 10 7 1.81 2 0 Null",          "2 4 Artikel 17 33 1.81 2 0 Null",
        "3 4 Gewicht 50 10 1.81 2 0 Null",        "4 4 Volumen 60 10 1.81 2 0 Null",
        "5 4 gepackt 70 10 1.81 2 0 Null",        "6 4 zurück 80 10 1.81 2 0 Null",
        "7 5 Anzahl 10 7 1.81 2 0 Null",          "8 5 Artikel 17 43 1.81 0 0 Null",
        "9 5 Abholung 60 10 1.81 2 0 Null",       "10 5 Rückgabe 70 10 1.81 2 0 Null",
        "11 5 Einsatztage 80 10 1.81 2 0 Null",   "12 8 InventarNr 10 10 4 2 0 Null",
        "13 8 Artikel 20 30 4 0 0 Null",          "14 8 Serien-Nr. 50 10 4 0 0 Null",
        "15 8 Datum 60 10 4 2 0 Null",            "16 8 Betrag/Stck. 70 10 4 1 0 Null",
        "17 8 Betrag ges. 80 10 4 1 0 Null",      "18 9 Auftrag-Nr. 10 20 5 2 0 Null",
        "19 9 Kunde 30 20 5 0 0 Null",            "20 9 Ort 50 20 5 0 0 Null",
        "21 9 Aktion 70 10 5 0 0 Null",           "22 9 OK 80 10 5 2 0 Null",
        // One tax-rate column for each of the invoice, the quotation and the
        // dry-hire contract, 5 % wide: beside the factory sets' 84.72 % from
        // the left edge of 20 mm the table ends inside the page.
        "23 0 Steuer 11 5 4 1 0 10",              "24 1 Steuer 12 5 4 1 0 10",
        "25 17 Steuer 12 5 4 1 0 10",
    };
    EXPECT_EQ(sätze(), erwartet);

    auto schriften = [] {
        QStringList s;
        auto rs = db().öffneRecordset("SELECT DruNr, Font, Fontsize, gesperrt FROM Tabellenformat ORDER BY DruNr");
        for (; !rs.eof(); rs.nächsterDatensatz())
            s << QStringLiteral("%1 %2 %3 %4").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(),
                                                   rs.feld(3).alsText());
        return s;
    };
    // Nine prints with one row each: 4 keeps the font it had, 9 keeps Arial but goes from 8 to 10,
    // and the other seven are added.
    EXPECT_EQ(schriften(), (QStringList{"1 Arial 8 0", "2 Arial 8 0", "3 Arial 8 0", "4 Times New Roman 12 0",
                                        "5 Arial 8 0", "6 Arial 8 0", "7 Arial 8 0", "8 Arial 8 0", "9 Arial 10 0"}));

    // A heading changed since is the inventory number again; nothing is appended twice.
    db().ausführen("UPDATE Tabellendruck SET Name = 'Menge' WHERE ID = 12");
    // A format row that was deleted must come back, which the count of nine below shows.
    db().ausführen("DELETE FROM Tabellenformat WHERE DruNr = 2");
    upgrade::DatenbankAktualisieren();
    EXPECT_EQ(sätze(), erwartet);
    EXPECT_EQ(schriften().size(), 9);
    // New columns written by the designer are numbered on.
    db().ausführen("INSERT INTO Tabellendruck (DruNr, Name) VALUES (4, 'neu')");
    // The insert names no ID. With 25 rows numbered 1 to 25 the new one must get 26, although the
    // upgrade does not run in between.
    EXPECT_EQ(wert("SELECT ID FROM Tabellendruck WHERE Name = 'neu'").alsInt(), 26);
}

// The factory's invoice number off the page, its 7 % tax-rate columns and the
// quotation's second tax-rate column are put where the layout means them;
// rows the users changed stay, and so does a width chosen afterwards.
TEST_F(UpgradeAlteDatenbank, DasWerkslayoutDerRechnungKommtAufDieSeite)
{
    // This first run adds FeldID, which the statements below need. After it the factory's state is
    // written back by hand, and the second run has to correct that.
    upgrade::DatenbankAktualisieren();
    // Clears both designs, so that the list checked below holds just the four elements inserted
    // here.
    db().ausführen("DELETE FROM Druckelemente WHERE EntwurfID IN (11, 12)");
    // The parameters are EntwurfID, top, left and Seite1, in this order.
    const char* einfügen = "INSERT INTO Druckelemente (EntwurfID, Typ, Elementname, gelöscht, [top], [left], [height], "
                           "[width], [Text], Seite1) VALUES (?, 27, 'Rechnung-Nr.', False, ?, ?, 0, 1, 'Rechnung-Nr:', ?)";
    db().ausführen(einfügen, {11, 110, 10, true});   // as the factory wrote it
    db().ausführen(einfügen, {11, 110, 10, false});  // its follow pages
    db().ausführen(einfügen, {11, 120, 10, true});   // moved down by a user
    db().ausführen(einfügen, {12, 110, 10, true});   // another design
    // As the factory wrote them: 7 % for the invoice, the quotation and the
    // contract, and the quotation's second column of 5 % at the same place.
    db().ausführen("UPDATE Tabellendruck SET [width] = 7 WHERE FeldID = 10");
    // Gives print 1 a second tax-rate row; the expected list below has a single one again.
    db().ausführen("INSERT INTO Tabellendruck (DruNr, Name, [left], [width], Zeilenhöhe, Ausrichtung, FeldID) "
                   "VALUES (1, 'Steuer', 12, 5, 4, 1, 10)");
    // The same FeldID and the same width of 7, but in print 4, which the correction must leave
    // alone.
    db().ausführen("INSERT INTO Tabellendruck (DruNr, Name, [left], [width], FeldID) VALUES (4, 'Steuer', 80, 7, 10)");

    upgrade::DatenbankAktualisieren();
    QStringList elemente;
    for (auto rs = db().öffneRecordset("SELECT EntwurfID, [top], [left], Seite1 FROM Druckelemente "
                                       "WHERE EntwurfID IN (11, 12) ORDER BY ElementID");
         !rs.eof(); rs.nächsterDatensatz())
        elemente << QStringLiteral("%1 %2 %3 %4").arg(zeigen(rs.feld(0)), zeigen(rs.feld(1)), zeigen(rs.feld(2)), zeigen(rs.feld(3)));
    // In the order of insertion: the first page's element moves from left 10 to 192, and the
    // follow pages' element moves there too and from top 110 to 50. The row at top 120 and the row
    // of design 12 stay where they were.
    EXPECT_EQ(elemente, (QStringList{"11 110 192 -1", "11 50 192 0", "11 120 10 -1", "12 110 10 -1"}));
    // Inside this test the name hides the helper that the first test uses to list the columns of a
    // table.
    const auto spalten = [] {
        QStringList s;
        for (auto rs = db().öffneRecordset("SELECT DruNr, [width] FROM Tabellendruck WHERE FeldID = 10 ORDER BY DruNr");
             !rs.eof(); rs.nächsterDatensatz())
            s << zeigen(rs.feld(0)) + " " + zeigen(rs.feld(1));
        return s;
    };
    // Prints 0, 1 and 17 go from 7 to 5, print 1 has lost its duplicate, and print 4 keeps its 7.
    EXPECT_EQ(spalten(), (QStringList{"0 5", "1 5", "4 7", "17 5"}));
    // The invoice's column widened to 7 % in the designer stays at the next starts.
    db().ausführen("UPDATE Tabellendruck SET [width] = 7 WHERE DruNr = 0 AND FeldID = 10");
    upgrade::DatenbankAktualisieren();
    upgrade::DatenbankAktualisieren();
    EXPECT_EQ(spalten(), (QStringList{"0 7", "1 5", "4 7", "17 5"}));
}

// The first run may change much, the second nothing: the images of the whole database taken after
// each are compared.
TEST_F(UpgradeAlteDatenbank, ZweiterLaufAendertNichtsUndBehaeltNeueBarcodes)
{
    upgrade::DatenbankAktualisieren();
    // A label export in between, and a password stored in its hashed form.
    db().ausführen("INSERT INTO Barcodes (InventarNr, Artikelbezeichnung) VALUES (' 123', 'Scheinwerfer')");
    // Both changes come before the first image, so the comparison covers them: a second run that
    // added the label column anew or altered the stored hash would show up as a difference.
    const QString hash = core::kennwortHash("Bühne1");
    db().ausführen("UPDATE Adressen SET Passwort = ? WHERE AdressenID = 4", {hash});
    const QStringList erster = abbild(db());

    upgrade::DatenbankAktualisieren();
    const QStringList zweiter = abbild(db());
    // EXPECT_TRUE on the comparison keeps the message to what unterschied gives; EXPECT_EQ would
    // print both lists.
    EXPECT_TRUE(erster == zweiter) << unterschied(erster, zweiter);
    EXPECT_TRUE(core::kennwortPrüfen("Bühne1", wert("SELECT Passwort FROM Adressen WHERE AdressenID = 4").alsText()));
    EXPECT_EQ(wert("SELECT Count(*) FROM Barcodes WHERE InventarNr = ' 123'").alsInt(), 1);
}

TEST_F(UpgradeAlteDatenbank, SchreibgeschuetzteDatenbankBleibtUnveraendert)
{
    // Taken through the first connection, before the same file is opened again for the run.
    const QStringList vorherAbbild = abbild(db());
    db() = Verbindung::öffnen(pfad("Daten.mdb"), false, true);

    // Has to return normally on a file that it cannot write: an exception leaving it would fail
    // the test here.
    upgrade::DatenbankAktualisieren();

    // If the run began a transaction, it must have ended it by now, even when a write was refused.
    EXPECT_FALSE(db().inTransaktion());
    const QStringList nachher = abbild(db());
    EXPECT_TRUE(vorherAbbild == nachher) << unterschied(vorherAbbild, nachher);
}

} // namespace
} // namespace upgrade_test
