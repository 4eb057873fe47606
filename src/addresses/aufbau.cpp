// The address window's controls and menus, laid out in twips for a window of
// 15360 twips width (four fifths of the 19200 twips design screen).
#include "addresses/adressenerfassung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace addresses {

namespace ctl = platform::controls;

namespace {

using ctl::beschriftung;
using ctl::knopf;
using ctl::neu;
using ctl::rahmen;
using ctl::untermenü;

// A text box with its label before it; the box takes at most `länge` characters
// (0: no limit) and carries the Tag of its lock part.
QLineEdit* feld(QWidget* eltern, const QString& name, const QString& text, double l, double o, double bLabel,
                double bFeld, int länge, const char* tag)
{
    // The label sits 30 twips lower than the box so that the two texts line up, and the box starts
    // 60 twips after the label. With l = 120 and bLabel = 1260 the box begins at 1440.
    beschriftung(eltern, text, l, o + 30, bLabel);
    auto* f = neu<QLineEdit>(eltern, name, l + bLabel + 60, o, bFeld, 315);
    // Without this call QLineEdit keeps its own large default limit; the two discount fields pass
    // 0 for that.
    if (länge > 0) f->setMaxLength(länge);
    f->setProperty("Tag", QString::fromLatin1(tag));
    return f;
}

// The lists made here carry record ids behind their visible text; a list made without this set-up
// would lack the preparation that the id lookups on the lists rely on.
QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* li = neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(li);
    return li;
}

} // namespace

// Creates the menu bar, its four menus and their actions. Member names and captions do not always
// agree: Datensatz appears as "Adresse" and Abteilung as "Ansprechpartner". The marked letters D,
// B, A and N differ, so that Alt plus a letter opens exactly one menu.
void Adressenerfassung::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);

    Datei = ctl::benannt<QMenu>(QStringLiteral("Datei"), QStringLiteral("&Datei"), Menüleiste);
    Menüleiste->addMenu(Datei);
    DateiDrucke = untermenü(Datei, QStringLiteral("DateiDrucke"), QStringLiteral("&Drucke"));
    Adressenliste = ctl::menüeintrag(DateiDrucke, QStringLiteral("Adressenliste"), QStringLiteral("&Telefonliste"));
    Drucken = ctl::menüeintrag(DateiDrucke, QStringLiteral("Drucken"), QStringLiteral("&Datensatz"));
    DateiDruckeAdressieren =
        ctl::menüeintrag(DateiDrucke, QStringLiteral("DateiDruckeAdressieren"), QStringLiteral("&Adressieren"));
    DateiLinks = untermenü(Datei, QStringLiteral("DateiLinks"), QStringLiteral("&Links"));
    // The window has two Links menus, this one under Datei and another under Adresse, each with
    // its own keys. Qt treats a key shared by two active actions as ambiguous and triggers
    // neither, so a new shortcut must differ from Ctrl+A, F3, F4, Ctrl+N, Ctrl+L and F2.
    DateiLinksAnzeigen = ctl::menüeintrag(DateiLinks, QStringLiteral("DateiLinksAnzeigen"), QStringLiteral("&Anzeigen"),
                                 QKeySequence(Qt::CTRL | Qt::Key_A));
    DateiLinksNeu = ctl::menüeintrag(DateiLinks, QStringLiteral("DateiLinksNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F3));
    DateiExportieren = ctl::menüeintrag(Datei, QStringLiteral("DateiExportieren"), QStringLiteral("&Exportieren"));
    // The names mislead here: the action Schließen reads "zur Auftragserfassung", while the entry
    // that reads "Schließen" and has F4 is DateiSchaltzentrale.
    Schließen = ctl::menüeintrag(Datei, QStringLiteral("Schließen"), QStringLiteral("zur &Auftragserfassung"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schließen"),
                                  QKeySequence(Qt::Key_F4));

    Bearbeiten = ctl::benannt<QMenu>(QStringLiteral("Bearbeiten"), QStringLiteral("&Bearbeiten"), Menüleiste);
    Menüleiste->addMenu(Bearbeiten);
    Kopieren = ctl::menüeintrag(Bearbeiten, QStringLiteral("Kopieren"), QStringLiteral("&Kopieren"));

    Datensatz = ctl::benannt<QMenu>(QStringLiteral("Datensatz"), QStringLiteral("&Adresse"), Menüleiste);
    Menüleiste->addMenu(Datensatz);
    Neu = ctl::menüeintrag(Datensatz, QStringLiteral("Neu"), QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Speichern = ctl::menüeintrag(Datensatz, QStringLiteral("Speichern"), QStringLiteral("&Speichern"));
    löschen = ctl::menüeintrag(Datensatz, QStringLiteral("löschen"), QStringLiteral("l&öschen"));
    Links = untermenü(Datensatz, QStringLiteral("Links"), QStringLiteral("&Links"));
    LinkAnzeigen = ctl::menüeintrag(Links, QStringLiteral("LinkAnzeigen"), QStringLiteral("&Anzeigen"),
                           QKeySequence(Qt::CTRL | Qt::Key_L));
    LinksNeu = ctl::menüeintrag(Links, QStringLiteral("LinksNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F2));
    Passwort = ctl::menüeintrag(Datensatz, QStringLiteral("Passwort"), QStringLiteral("&Passwort"));
    AdresseTermine = untermenü(Datensatz, QStringLiteral("AdresseTermine"), QStringLiteral("&Termine"));
    AdresseTermineListeDrucken =
        ctl::menüeintrag(AdresseTermine, QStringLiteral("AdresseTermineListeDrucken"), QStringLiteral("Liste &Drucken"));
    AdresseMailen = ctl::menüeintrag(Datensatz, QStringLiteral("AdresseMailen"), QStringLiteral("E-&Mail schreiben"));
    AdresseHomepage = ctl::menüeintrag(Datensatz, QStringLiteral("AdresseHomepage"), QStringLiteral("&Homepage besuchen"));
    AdresseBarcode = ctl::menüeintrag(Datensatz, QStringLiteral("AdresseBarcode"), QStringLiteral("&In Barcodetabelle"));

    Abteilung = ctl::benannt<QMenu>(QStringLiteral("Abteilung"), QStringLiteral("A&nsprechpartner"), Menüleiste);
    Menüleiste->addMenu(Abteilung);
    // The menu's counterparts of Command23 and Command24 in Frame13. The handlers in the contact
    // person code enable AbteilungÄndern and Command24 together.
    AbteilungNeu = ctl::menüeintrag(Abteilung, QStringLiteral("AbteilungNeu"), QStringLiteral("&Neu"));
    AbteilungÄndern = ctl::menüeintrag(Abteilung, QStringLiteral("AbteilungÄndern"), QStringLiteral("&Ändern"));
}

// Builds the window in three columns with 120 twips between them: selection and search from 120 to
// 3240, master and staff data from 3360 to 11160, contact persons and properties from 11280 to
// 15240. A control that is made wider must keep within its column or the neighbours move too.
void Adressenerfassung::aufbauen()
{
    setWindowTitle(QStringLiteral("Adressenerfassung"));
    // The menus come first, because the surface for the controls is created with the finished
    // Menüleiste.
    menüsAufbauen();

    // The controls stand on a surface below the menu bar.
    auto* fläche = ctl::fläche(this, Menüleiste);

    // AdrNr and AbteilungID are never meant to be seen by the user: they hold the keys of the
    // address and of the contact person shown, as text.
    AdrNr = neu<ctl::Beschriftung>(fläche, QStringLiteral("AdrNr"), 7200, 120, 1000, 255);
    AdrNr->hide();
    AbteilungID = neu<ctl::Beschriftung>(fläche, QStringLiteral("AbteilungID"), 8300, 120, 1000, 255);
    // "0" means that the main address is shown and no contact person. The contact person code
    // compares with exactly this text, so an empty label would not count as the main address.
    AbteilungID->setText(QStringLiteral("0"));
    AbteilungID->hide();

    // --- list and filters ---------------------------------------------------
    Frame6 = rahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Auswählen"), 120, 120, 3120, 7440);
    Liste = liste(Frame6, QStringLiteral("Liste"), 120, 300, 2880, 4800);
    Liste->setToolTip(QStringLiteral("Aufrufen durch Doppel-Klick"));
    // Check3 to Check6 belong to the list's filters. They are easily mixed up with the role boxes
    // of the record in Frame5, where Check2 is also captioned "Sachbearbeiter".
    Check3 = neu<QCheckBox>(Frame6, QStringLiteral("Check3"), 120, 5220, 1400, 255);
    Check3->setText(QStringLiteral("Kunde"));
    Check4 = neu<QCheckBox>(Frame6, QStringLiteral("Check4"), 1560, 5220, 1440, 255);
    Check4->setText(QStringLiteral("Lieferant"));
    Check5 = neu<QCheckBox>(Frame6, QStringLiteral("Check5"), 120, 5520, 1400, 255);
    Check5->setText(QStringLiteral("Personal"));
    Check6 = neu<QCheckBox>(Frame6, QStringLiteral("Check6"), 1560, 5520, 1500, 255);
    Check6->setText(QStringLiteral("Sachbearbeiter"));
    beschriftung(Frame6, QStringLiteral("Eigenschaftenfilter"), 120, 5880, 2880);
    Combo3 = neu<QComboBox>(Frame6, QStringLiteral("Combo3"), 120, 6150, 2880, 315);
    // Like the lists, the combo box is prepared for entries that carry a hidden id.
    ctl::fürVersteckteIdsEinrichten(Combo3);
    Command10 = knopf(Frame6, QStringLiteral("Command10"), QStringLiteral("Alle Anzeigen"), 120, 6600, 2880, 480);

    // --- search -------------------------------------------------------------
    Frame1 = rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Suchen in Feld"), 120, 7680, 3120, 4920);
    // The index is the number of the radio button, so index 0 holds no caption. The order must
    // match whatever reads Option[i]: moving a caption changes the field the user believes to be
    // searching.
    const char* optionen[16] = {nullptr,     "Suchname", "Anrede", "Vorname", "Name",    "Straße",
                                "HausNr",    "PLZ",      "Ort",    "Land",    "Telefon 1", "Telefax",
                                "Kundennr",  "Liefertantennr", "Telefon 2", "Handy"};
    // Buttons 1 to 8 fill the left column and 9 to 15 the right one. Option8 is row 7 at 300 + 7 *
    // 285 = 2295; Option9 starts again at row 0, at 300. Sharing the parent Frame1 makes Qt let
    // only one of them be checked at a time.
    for (int i = 1; i <= 15; ++i) {
        const bool links = i <= 8;
        const int zeile = links ? i - 1 : i - 9;
        Option[i] = neu<QRadioButton>(Frame1, QStringLiteral("Option%1").arg(i), links ? 120 : 1560,
                                      300 + zeile * 285, links ? 1440 : 1500, 255);
        Option[i]->setText(QString::fromUtf8(optionen[i]));
    }
    beschriftung(Frame1, QStringLiteral("Suchbegriff"), 120, 2700, 2880);
    Text1 = neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 120, 2970, 2880, 315);
    // Text1 gets Tag "0", unlike the fields of the record with "1" and those of the employee
    // dialog with "2", so a search term is kept apart from both lock parts.
    Text1->setProperty("Tag", QStringLiteral("0"));
    Befehl1 = knopf(Frame1, QStringLiteral("Befehl1"), QStringLiteral("Suchen"), 120, 3420, 2880, 480);

    // --- search name and master data ----------------------------------------
    Frame8 = rahmen(fläche, QStringLiteral("Frame8"), QStringLiteral("Suchname"), 3360, 120, 3720, 660);
    Suchname = neu<QLineEdit>(Frame8, QStringLiteral("Suchname"), 120, 270, 3480, 315);
    // The same limit of 15 characters applies to the contact person's name in Text2 and to the
    // employee's Suchname in Text17.
    Suchname->setMaxLength(15);
    Suchname->setProperty("Tag", QStringLiteral("1"));
    platform::controls::vorschlägeSetzen(Suchname, {QStringLiteral("Kein Suchname"), QStringLiteral("Kein Suchname!!")});  // the warning's text as the field takes it
    // Stands on the surface just right of Frame8, which ends at 7080, and stays hidden until a
    // handler shows it.
    Label5 = neu<QLabel>(fläche, QStringLiteral("Label5"), 7200, 390, 1500, 255);
    Label5->setText(QStringLiteral("Abteilung"));
    Label5->hide();

    Frame5 = rahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Stammdaten"), 3360, 840, 7800, 6480);
    // Top edge of a row in Frame5: row 0 lies at 300, row 13 at 300 + 13 * 360 = 4980. Boxes are
    // 315 high, which leaves 45 twips between rows.
    auto zeile = [](int i) { return 300.0 + i * 360; };
    // Left edges of the two columns, then the widths of label and box. The left box runs from 120
    // + 1260 + 60 = 1440 to 3840, the right one from 5280 to 7680, which leaves 120 twips to the
    // frame's edge at 7800.
    const double aL = 120, bL = 3960, lb = 1260, fb = 2400;
    // The helpers a and b place a field in the left or right column of a given row; both give it
    // Tag "1". Names and captions pass through fromUtf8 because they contain umlauts.
    auto a = [&](const char* name, const char* text, int z, int länge) {
        return feld(Frame5, QString::fromUtf8(name), QString::fromUtf8(text), aL, zeile(z), lb, fb, länge, "1");
    };
    auto b = [&](const char* name, const char* text, int z, int länge) {
        return feld(Frame5, QString::fromUtf8(name), QString::fromUtf8(text), bL, zeile(z), lb, fb, länge, "1");
    };
    // Spans both columns: 1440 + 6240 = 7680, the right edge of the second column. The Text field
    // in row 13 is built the same way.
    Anrede = feld(Frame5, QStringLiteral("Anrede"), QStringLiteral("Anrede / Firma"), aL, zeile(0), lb, 6240, 50, "1");
    Vorname = a("Vorname", "Vorname", 1, 50);
    Nam = b("Nam", "Name", 1, 50);
    Straße = a("Straße", "Straße", 2, 50);
    Hausnr = b("Hausnr", "Nr", 2, 20);
    PLZ = a("PLZ", "PLZ", 3, 10);
    Ort = b("Ort", "Ort", 3, 50);
    Land = a("Land", "Land", 4, 50);
    Briefanrede = b("Briefanrede", "Briefanrede", 4, 50);
    // Telefon1 is an array over two places: index 0 is the field of the record here, index 1 the
    // one in the employee dialog Frame11.
    Telefon1[0] = a("Telefon1_0", "Telefon 1", 5, 40);
    Telefon2 = b("Telefon2", "Telefon 2", 5, 40);
    // Some captions differ from the member: Telefon3 reads "Handy", BTX reads "Internet" and
    // Compuserve reads "E-Mail". The members share their names with the database columns read in
    // Command26_Click, apart from the space in "Telefon 3".
    Telefon3 = a("Telefon3", "Handy", 6, 40);
    Telefax = b("Telefax", "Telefax", 6, 40);
    BTX = a("BTX", "Internet", 7, 40);
    Compuserve = b("Compuserve", "E-Mail", 7, 40);
    Zahlungsziel = a("Zahlungsziel", "Zahlung", 8, 50);
    Bank = b("Bank", "Bank", 8, 50);
    Kto = a("Kto", "Kto", 9, 20);
    BLZ = b("BLZ", "BLZ", 9, 15);
    IBAN = a("IBAN", "IBAN", 10, 50);
    BIC = b("BIC", "BIC", 10, 50);
    KundenNr = a("KundenNr", "Kundennr", 11, 20);
    Kundenrabatt = b("Kundenrabatt", "Rabatt", 11, 0);
    LieferantenNr = a("LieferantenNr", "Lieferantennr", 12, 20);
    Lieferantenrabatt = b("Lieferantenrabatt", "Rabatt", 12, 0);
    Text = feld(Frame5, QStringLiteral("Text"), QStringLiteral("Text"), aL, zeile(13), lb, 6240, 200, "1");
    // Role boxes are of type Rollenfeld, unlike the plain QCheckBox of the filters. They stand
    // three to a row, 1800 wide at 120, 2040 and 3960, in rows 14 and 15 below the text fields.
    auto rolle = [&](const char* name, const char* text, double l, int z) {
        auto* r = neu<Rollenfeld>(Frame5, QString::fromUtf8(name), l, zeile(z), 1800, 255);
        r->setText(QString::fromUtf8(text));
        return r;
    };
    Kunde = rolle("Kunde", "Kunde", 120, 14);
    Lieferant = rolle("Lieferant", "Lieferant", 2040, 14);
    Personal = rolle("Personal", "Personal", 3960, 14);
    Check1 = rolle("Check1", "Künstler", 120, 15);
    Check2 = rolle("Check2", "Sachbearbeiter", 2040, 15);
    Check8 = rolle("Check8", "Niederlassung", 3960, 15);

    // --- staff data ---------------------------------------------------------
    Frame12 = rahmen(fläche, QStringLiteral("Frame12"), QString(), 3360, 7440, 7800, 2760);
    // The index ties caption, label and input together: Personallabel[i] and Personaldaten[i]
    // belong to personal[i]. Inserting a caption shifts the ones after it and with them the length
    // rule for 6 and 7 below.
    const char* personal[11] = {"Geburtsdatum", "Geburtsort",    "Geburtsland",       "Staatsangehörigkeit",
                                "Religion",     "Familienstand", "Kinder",            "Steuerklasse",
                                "pers. Identnummer", "Krankenversicherung", "Soz. Versicherungsnr"};
    for (int i = 0; i < 11; ++i) {
        // Entries 0 to 5 stand left, 6 to 10 right. For i = 6 the row is 0 again, so the label
        // lies at 3960 and 330, its box at 5880 and 300.
        const bool links = i < 6;
        const double o = 300.0 + (links ? i : i - 6) * 360;
        const double l = links ? 120 : 3960;
        Personallabel[i] = neu<QLabel>(Frame12, QStringLiteral("Personallabel_%1").arg(i), l, o + 30, 1860, 255);
        Personallabel[i]->setText(QString::fromUtf8(personal[i]));
        // Labels and boxes start hidden one by one; Frame12 itself is not hidden here, so showing
        // the frame would not bring them back.
        Personallabel[i]->hide();
        Personaldaten[i] = neu<QLineEdit>(Frame12, QStringLiteral("Personaldaten_%1").arg(i), l + 1920, o, 1800, 315);
        Personaldaten[i]->setMaxLength(i == 6 || i == 7 ? 10 : 50);  // Kinder and Steuerklasse hold 10
        Personaldaten[i]->setProperty("Tag", QStringLiteral("1"));
        Personaldaten[i]->hide();
    }

    anAuftrag = knopf(fläche, QStringLiteral("anAuftrag"), QStringLiteral("In aktuellen Auftrag übernehmen"), 3360,
                      10320, 7800, 480);
    // Hidden at first, although its strip between the staff data and the links, 10320 to 10800,
    // stays reserved.
    anAuftrag->hide();

    // --- contact persons ----------------------------------------------------
    Frame13 = rahmen(fläche, QStringLiteral("Frame13"), QStringLiteral("Ansprechpartner"), 11280, 120, 3960, 2760);
    List2 = liste(Frame13, QStringLiteral("List2"), 120, 300, 3720, 1800);
    List2->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    Command23 = knopf(Frame13, QStringLiteral("Command23"), QStringLiteral("Neu"), 120, 2160, 1800);
    Command24 = knopf(Frame13, QStringLiteral("Command24"), QStringLiteral("Ändern"), 2040, 2160, 1800);
    // Needs a chosen person: List2_Click and List2_DblClick enable it.
    Command24->setEnabled(false);
    Frame16 = rahmen(fläche, QStringLiteral("Frame16"), QStringLiteral("Ansprechpartner"), 11280, 3000, 3960, 1320);
    Command27 = knopf(Frame16, QStringLiteral("Command27"), QStringLiteral("zurück zu Hauptadresse"), 120, 300, 3720);
    Command27->setToolTip(QStringLiteral("Zeigt die Hauptadresse an"));
    Command26 = knopf(Frame16, QStringLiteral("Command26"), QStringLiteral("Anschrift wie Hauptadresse"), 120, 780, 3720);
    Command26->setToolTip(QStringLiteral("Holt alle sinnvollen Eintragungen aus der Hauptadresse"));
    // Visible only while a contact person is shown. Its place from 3000 to 4320 lies free between
    // Frame13 and Frame2, so opening it covers nothing.
    Frame16->hide();

    // --- properties ---------------------------------------------------------
    Frame2 = rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Eigenschaften"), 11280, 4440, 3960, 4320);
    List1 = liste(Frame2, QStringLiteral("List1"), 120, 300, 3720, 1560);
    Command2 = knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Übernehmen"), 120, 1920, 1800);
    Command2->setEnabled(false);
    Command4 = knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("&Löschen"), 2040, 1920, 1800);
    // Frame3 is a child of Frame2, so its position counts from the corner of Frame2 and it is
    // shown, hidden and moved together with it.
    Frame3 = rahmen(Frame2, QStringLiteral("Frame3"), QStringLiteral("Eigenschaft auswählen / bearbeiten"), 120, 2460,
                    3720, 1740);
    Combo1 = neu<QComboBox>(Frame3, QStringLiteral("Combo1"), 120, 300, 3480, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Command1 = knopf(Frame3, QStringLiteral("Command1"), QStringLiteral("&Neu"), 120, 780, 1680);
    Command3 = knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("&Ändern"), 1920, 780, 1680);
    Command3->setEnabled(false);

    // --- links and employees ------------------------------------------------
    Frame9[0] = rahmen(fläche, QStringLiteral("Frame9_0"), QStringLiteral("Links zu Adresse"), 3360, 10920, 3840, 2280);
    // The List6 indices do not follow the order on screen: 0 holds the employees, 1 the links of
    // the address, 2 the links of the employee. Frame9 counts differently, with 0 for the address
    // and 1 for the employee.
    List6[1] = liste(Frame9[0], QStringLiteral("List6_1"), 120, 300, 3600, 1320);
    List6[1]->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    Command12 = knopf(Frame9[0], QStringLiteral("Command12"), QStringLiteral("Neu"), 120, 1740, 1140);
    Command11 = knopf(Frame9[0], QStringLiteral("Command11"), QStringLiteral("Ändern"), 1320, 1740, 1140);
    Command13 = knopf(Frame9[0], QStringLiteral("Command13"), QStringLiteral("Löschen"), 2520, 1740, 1200);
    Frame10 = rahmen(fläche, QStringLiteral("Frame10"), QStringLiteral("Mitarbeiter"), 7320, 10920, 3840, 2280);
    List6[0] = liste(Frame10, QStringLiteral("List6_0"), 120, 300, 3600, 1320);
    List6[0]->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    Command15 = knopf(Frame10, QStringLiteral("Command15"), QStringLiteral("Neu"), 120, 1740, 1140);
    Command16 = knopf(Frame10, QStringLiteral("Command16"), QStringLiteral("Ändern"), 1320, 1740, 1140);
    Command14 = knopf(Frame10, QStringLiteral("Command14"), QStringLiteral("Löschen"), 2520, 1740, 1200);
    // The employees' Löschen and Ändern start disabled, as do those for the employee's links
    // below; the buttons for the address links are left enabled.
    Command14->setEnabled(false);
    Command16->setEnabled(false);
    Frame9[1] =
        rahmen(fläche, QStringLiteral("Frame9_1"), QStringLiteral("Links zu Mitarbeiter"), 11280, 10920, 3960, 2280);
    List6[2] = liste(Frame9[1], QStringLiteral("List6_2"), 120, 300, 3720, 1320);
    List6[2]->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    Command18 = knopf(Frame9[1], QStringLiteral("Command18"), QStringLiteral("Neu"), 120, 1740, 1200);
    Command19 = knopf(Frame9[1], QStringLiteral("Command19"), QStringLiteral("Ändern"), 1380, 1740, 1200);
    Command17 = knopf(Frame9[1], QStringLiteral("Command17"), QStringLiteral("Löschen"), 2640, 1740, 1200);
    Command17->setEnabled(false);
    Command19->setEnabled(false);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, fläche);
    ctl::platzieren(StatusBar1, 0, 13440, 15360, 360);
    // Fields are counted from 1. Fields 1, 2 and 4 take 3600 + 4800 + 2400 = 10800 of the 15360
    // twips; field 3 gets no width here, with 4560 left over.
    StatusBar1->setzeBreite(1, 3600);
    StatusBar1->setzeBreite(2, 4800);
    StatusBar1->setzeBreite(4, 2400);

    // --- in-window dialogs, centred when they open --------------------------
    Frame7 = rahmen(fläche, QStringLiteral("Frame7"), QStringLiteral("Die  Suche ergab mehrere Treffer"), 5000, 4000,
                    4800, 4200);
    // The frames from here on are created after the rest because Qt stacks later siblings above
    // earlier ones; built earlier, they would open beneath the controls they overlap.
    List3 = liste(Frame7, QStringLiteral("List3"), 120, 300, 4560, 2880);
    beschriftung(Frame7, QStringLiteral("Auswahl durch Doppelclick"), 120, 3240, 4560);
    Command9 = knopf(Frame7, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 1500, 3600, 1800);
    Frame7->hide();

    // One name dialog for several uses, which is why the title and both labels are left empty
    // here: the caller sets Label9, Label2 and the limit of Text2 before it opens.
    // AnsprechpartnerDialog and Bearbeitungsmodus tell the contact person's case.
    Frame4 = rahmen(fläche, QStringLiteral("Frame4"), QString(), 5000, 4000, 5400, 2280);
    Label9 = neu<QLabel>(Frame4, QStringLiteral("Label9"), 120, 180, 5160, 315);
    Label2 = neu<QLabel>(Frame4, QStringLiteral("Label2"), 120, 600, 5160, 255);
    Text2 = neu<QLineEdit>(Frame4, QStringLiteral("Text2"), 120, 900, 5160, 315);
    Text2->setMaxLength(15);
    Text2->setProperty("Tag", QStringLiteral("1"));
    Command6 = knopf(Frame4, QStringLiteral("Command6"), QStringLiteral("OK"), 120, 1500, 1620, 480);
    Command7 = knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("&Löschen"), 1890, 1500, 1620, 480);
    Command8 = knopf(Frame4, QStringLiteral("Command8"), QStringLiteral("Abbrechen"), 3660, 1500, 1620, 480);
    Frame4->hide();

    Frame11 = rahmen(fläche, QStringLiteral("Frame11"), QString(), 3600, 3000, 8160, 4920);
    // Places a field of the employee dialog by column and row. Column 0 has its boxes from 1440 to
    // 4020, column 1 from 5400 to 7980; row 7 lies at 240 + 7 * 360 = 2760. Tag "2" sets these
    // fields apart from those of the address.
    auto ma = [&](const char* name, const char* text, int spalte, int z, int länge) {
        const double l = spalte == 0 ? 120 : 4080;
        return feld(Frame11, QString::fromUtf8(name), QString::fromUtf8(text), l, 240.0 + z * 360, 1260, 2580,
                    länge, "2");
    };
    Text17 = ma("Text17", "Suchname", 0, 0, 15);
    Text4 = ma("Text4", "Anrede", 0, 1, 50);
    Text5 = ma("Text5", "Vorname", 0, 2, 50);
    Text6 = ma("Text6", "Name", 0, 3, 50);
    Text7 = ma("Text7", "Straße", 0, 4, 50);
    Text8 = ma("Text8", "Nr", 0, 5, 20);
    Text9 = ma("Text9", "PLZ", 0, 6, 10);
    Text10 = ma("Text10", "Ort", 0, 7, 50);
    Text11 = ma("Text11", "Land", 1, 0, 50);
    Telefon1[1] = ma("Telefon1_1", "Telefon 1", 1, 1, 40);
    Text12 = ma("Text12", "Telefon 2", 1, 2, 40);
    Text13 = ma("Text13", "Handy", 1, 3, 40);
    Text14 = ma("Text14", "Telefax", 1, 4, 40);
    Text15 = ma("Text15", "Internet", 1, 5, 40);
    Text16 = ma("Text16", "E-Mail", 1, 6, 40);
    // Row 8 lies at 3120, below the last field of either column, and the box spans both: 1440 +
    // 6540 = 7980.
    Text18 = feld(Frame11, QStringLiteral("Text18"), QStringLiteral("Text"), 120, 240.0 + 8 * 360, 1260, 6540, 200, "2");
    Check7 = neu<QCheckBox>(Frame11, QStringLiteral("Check7"), 1440, 3540, 3000, 255);
    Check7->setText(QStringLiteral("persönlich bekannt"));
    Command20 = knopf(Frame11, QStringLiteral("Command20"), QStringLiteral("OK"), 1440, 4020, 1800, 480);
    Command21 = knopf(Frame11, QStringLiteral("Command21"), QStringLiteral("Abbrechen"), 3480, 4020, 1800, 480);
    Frame11->hide();

    Frame14 = rahmen(fläche, QStringLiteral("Frame14"), QStringLiteral("Passwort erstellen"), 5000, 4000, 5400, 2640);
    beschriftung(Frame14, QStringLiteral("Passwort alt"), 120, 300, 5160);
    Text19 = neu<QLineEdit>(Frame14, QStringLiteral("Text19"), 120, 570, 5160, 315);
    beschriftung(Frame14, QStringLiteral("Passwort neu (max 15 Zeichen)"), 120, 960, 5160);
    Text20 = neu<QLineEdit>(Frame14, QStringLiteral("Text20"), 120, 1230, 5160, 315);
    // Both password boxes get the same set-up, and the echo mode shows placeholder characters
    // instead of the typed text.
    for (QLineEdit* f : {Text19, Text20}) {
        f->setMaxLength(50);
        f->setEchoMode(QLineEdit::Password);
        f->setProperty("Tag", QStringLiteral("1"));
    }
    Command25 = knopf(Frame14, QStringLiteral("Command25"), QStringLiteral("OK"), 120, 1800, 1620, 480);
    Command22 = knopf(Frame14, QStringLiteral("Command22"), QStringLiteral("&Löschen"), 1890, 1800, 1620, 480);
    Command5 = knopf(Frame14, QStringLiteral("Command5"), QStringLiteral("Abbrechen"), 3660, 1800, 1620, 480);
    Frame14->hide();

    // The timer belongs to the window and ends with it. Only the interval of 2000 milliseconds is
    // set here; it does not run until start is called.
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(2000);
}

} // namespace addresses
