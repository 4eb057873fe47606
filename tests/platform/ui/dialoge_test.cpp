// The dialogs: the scripted implementation for tests, the gtest helper that
// reports unexpected dialogs, and the real Qt dialogs answered by a timer.
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/skript.h"
#include "hilfen.h"
#include "support/skript.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// Sends questions through the free functions meldung, eingabe, dateiSpeichern and their relatives,
// which pass each call to the Umsetzung in force. In the first group that is a Skript: answers are
// queued beforehand, used up in order, and each display is recorded for the checks afterwards. A
// bare Skript only notes unexpected dialogs, while testumgebung::Dialogskript also turns them into
// test failures and puts the previous Umsetzung back at the end of its scope. In the second group
// real Qt dialogs open. Because such a call blocks until its dialog closes,
// uitest::modalBeantworten has to be given the handler before the call.
TEST(UiSkriptierteDialoge, AntwortenInDerReihenfolgeUndAllesAufgezeichnet)
{
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Link wirklich löschen?"));
    dialoge->eingabeBeantworten(QStringLiteral("Lager 1"));
    // std::nullopt plays the user pressing Cancel, which is different from an answer with empty
    // text.
    dialoge->eingabeBeantworten(std::nullopt);
    // Without an expected text the answer fits whatever message comes next, here "Fertig".
    dialoge->meldungBeantworten(Knopf::ok);

    EXPECT_EQ(meldung(QStringLiteral("Link wirklich löschen?"), Knöpfe::jaNein, Symbol::frage,
                      QStringLiteral("Der Eingabewächter")),
              Knopf::ja);
    EXPECT_EQ(eingabe(QStringLiteral("Geben Sie einen Namen ein!"), QString(), QStringLiteral("19"), true),
              QStringLiteral("Lager 1"));
    // value_or tells the two outcomes apart: an absent value becomes "leer", whereas an empty
    // answer would stay empty and fail the comparison.
    EXPECT_EQ(eingabe(QStringLiteral("Noch einmal")).value_or(QStringLiteral("leer")), QStringLiteral("leer"));
    EXPECT_EQ(meldung(QStringLiteral("Fertig")), Knopf::ok);

    const auto& a = dialoge->angezeigt();
    // The size is asserted, not just expected, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].art, Art::meldung);
    EXPECT_EQ(a[0].text, QStringLiteral("Link wirklich löschen?"));
    EXPECT_EQ(a[0].titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(a[0].symbol, Symbol::frage);
    EXPECT_EQ(a[0].knöpfe, Knöpfe::jaNein);
    // The call named no default button, so the record shows the one chosen for it: Ja for the
    // Ja/Nein set.
    EXPECT_EQ(a[0].standard, Knopf::ja);
    EXPECT_EQ(a[1].art, Art::eingabe);
    EXPECT_EQ(a[1].titel, QStringLiteral("Vorbix"));   // no title: the program's name
    EXPECT_EQ(a[1].vorschlag, QStringLiteral("19"));
    EXPECT_TRUE(a[1].passwort);
    EXPECT_FALSE(a[2].passwort);
    EXPECT_EQ(a[3].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(a[3].symbol, Symbol::keins);
    EXPECT_EQ(a[3].knöpfe, Knöpfe::ok);
    for (const Anzeige& x : a)
        EXPECT_FALSE(x.unerwartet);
}

// The requested default is kept only if the button set contains it. Nein is part of
// Ja/Nein/Abbrechen and stays; Ja is not part of OK/Abbrechen, so the second record shows OK
// instead.
TEST(UiSkriptierteDialoge, StandardknopfNurAusDemAngebot)
{
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::nein);
    dialoge->meldungBeantworten(Knopf::ok);
    meldung(QStringLiteral("a"), Knöpfe::jaNeinAbbrechen, Symbol::frage, QString(), Knopf::nein);
    meldung(QStringLiteral("b"), Knöpfe::okAbbrechen, Symbol::keins, QString(), Knopf::ja);
    EXPECT_EQ(dialoge->angezeigt()[0].standard, Knopf::nein);
    EXPECT_EQ(dialoge->angezeigt()[1].standard, Knopf::ok);
}

// Uses a bare Skript with nothing queued, since the helper would fail the test for each dialog
// that is meant to be unexpected here.
TEST(UiSkriptierteDialoge, UnerwarteteMeldungBekommtDieSichereAntwort)
{
    struct Fall {
        Knöpfe knöpfe;
        Knopf sicher;
    };
    // The fallback is the button that declines: Abbrechen where the set has it, Nein for Ja/Nein,
    // and OK only where nothing else is offered. The last row expects abbruch, which is a value of
    // its own beside abbrechen.
    const Fall fälle[] = {
        {Knöpfe::ok, Knopf::ok},
        {Knöpfe::okAbbrechen, Knopf::abbrechen},
        {Knöpfe::jaNein, Knopf::nein},
        {Knöpfe::jaNeinAbbrechen, Knopf::abbrechen},
        {Knöpfe::wiederholenAbbrechen, Knopf::abbrechen},
        {Knöpfe::abbruchWiederholenIgnorieren, Knopf::abbruch},
    };
    Skript skript;
    // The Umsetzung is shared by the whole process and points at a local object here, so the
    // previous one must be put back before skript goes out of scope.
    Umsetzung* vorher = setzeUmsetzung(&skript);
    for (const Fall& f : fälle)
        EXPECT_EQ(meldung(QStringLiteral("?"), f.knöpfe), f.sicher) << int(f.knöpfe);
    // Dialogs that return a value have no button to fall back on; unexpected ones answer as if
    // cancelled. The colour dialog does not hand back its starting value 255 either.
    EXPECT_FALSE(eingabe(QStringLiteral("Name?")).has_value());
    EXPECT_FALSE(dateiSpeichern(QStringLiteral("Export")).has_value());
    EXPECT_FALSE(farbeWählen(255).has_value());
    // Restored before the ASSERT below, because a failing ASSERT leaves the function at once and
    // would skip this line.
    setzeUmsetzung(vorher);

    // Six button sets plus the prompt, the save dialog and the colour dialog make nine entries.
    ASSERT_EQ(skript.unerwartete().size(), std::size(fälle) + 3);
    EXPECT_EQ(skript.unerwartete()[0].grund, QStringLiteral("keine Antwort vorbereitet"));
}

// Three ways in which a queued answer fails to fit: the wrong kind of dialog, the wrong text, and
// a button that is not on offer. In each case the message gets the declining button of its set.
TEST(UiSkriptierteDialoge, FalscheArtFalscherTextOderFremderKnopfSindUnerwartet)
{
    Skript skript;
    Umsetzung* vorher = setzeUmsetzung(&skript);

    skript.eingabeBeantworten(QStringLiteral("x"));
    // The answer at the front is for a prompt, so the message does not use it up; the eingabe call
    // that follows still receives "x".
    EXPECT_EQ(meldung(QStringLiteral("Sicher?"), Knöpfe::jaNein), Knopf::nein);
    EXPECT_EQ(skript.offeneAntworten(), 1);   // the prompt's answer still waits
    EXPECT_EQ(eingabe(QStringLiteral("Name?")), QStringLiteral("x"));

    skript.meldungBeantworten(Knopf::ja, QStringLiteral("Datensatz löschen?"));
    // The kind matches but the text differs, so the prepared Ja must not confirm the deletion of
    // something else.
    EXPECT_EQ(meldung(QStringLiteral("Adresse löschen?"), Knöpfe::jaNein), Knopf::nein);
    // Clears the answer left over from the mismatch and the record so far. That is why a single
    // unexpected entry remains at the end, although three messages in this test go unanswered.
    skript.leeren();

    // Kind and text fit this time, but the box offers only OK and Abbrechen. The recorded reason
    // therefore names the button instead of saying that no answer was prepared.
    skript.meldungBeantworten(Knopf::ja);
    EXPECT_EQ(meldung(QStringLiteral("Programm wirklich beenden"), Knöpfe::okAbbrechen), Knopf::abbrechen);
    setzeUmsetzung(vorher);

    ASSERT_EQ(skript.unerwartete().size(), 1u);
    EXPECT_EQ(skript.unerwartete()[0].grund, QStringLiteral("die vorbereitete Antwort \"Ja\" wird nicht angeboten"));
}

TEST(UiSkriptierteDialoge, DateiSchriftFarbeDrucker)
{
    testumgebung::Dialogskript dialoge;
    dialoge->dateiSpeichernBeantworten(QStringLiteral("/tmp/adressen.txt"));
    dialoge->dateiÖffnenBeantworten(std::nullopt);
    dialoge->schriftBeantworten(Schrift{QStringLiteral("Arial"), 10, true, false, true});
    dialoge->farbeBeantworten(12632256);
    // The members are the printer name, the number of copies and the file; the file stays empty
    // when the output goes to a printer.
    dialoge->druckerBeantworten(Druckerwahl{QStringLiteral("Büro"), 3, QString()});

    EXPECT_EQ(dateiSpeichern(QStringLiteral("Export"), QStringLiteral("Textdateien (*.txt)"),
                             QStringLiteral("/home")),
              QStringLiteral("/tmp/adressen.txt"));
    EXPECT_FALSE(dateiÖffnen(QStringLiteral("Bild wählen")).has_value());
    // The outer parentheses are needed: the preprocessor would otherwise split the braced value at
    // its commas into further macro arguments.
    EXPECT_EQ(schriftWählen(Schrift{QStringLiteral("Times New Roman"), 12}),
              (Schrift{QStringLiteral("Arial"), 10, true, false, true}));
    EXPECT_EQ(farbeWählen(0), 12632256L);
    EXPECT_EQ(druckerWählen(), (Druckerwahl{QStringLiteral("Büro"), 3, QString()}));

    const auto& a = dialoge->angezeigt();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].art, Art::dateiSpeichern);
    EXPECT_EQ(a[0].titel, QStringLiteral("Export"));
    EXPECT_EQ(a[0].filter, QStringLiteral("Textdateien (*.txt)"));
    EXPECT_EQ(a[0].vorschlag, QStringLiteral("/home"));
    EXPECT_EQ(a[1].art, Art::dateiÖffnen);
    EXPECT_EQ(a[4].art, Art::drucker);
}

TEST(UiSkriptierteDialoge, HelferMeldetUnerwartetenDialogMitTextUndTitel)
{
    // The macro passes only if the statement raises exactly one non-fatal failure containing the
    // given text. The inner block ends the helper's life inside the macro, so failures raised on
    // its destruction are caught as well.
    EXPECT_NONFATAL_FAILURE(
        {
            testumgebung::Dialogskript dialoge;
            meldung(QStringLiteral("Kein Suchname"), Knöpfe::ok, Symbol::ausruf,
                    QStringLiteral("Der Eingabewächter"));
        },
        "Unerwarteter Dialog: Meldung \"Kein Suchname\", Titel \"Der Eingabewächter\", Knöpfe OK");
    // No dialog is shown here at all. That an answer was left over can be known only when the
    // helper goes out of scope.
    EXPECT_NONFATAL_FAILURE(
        {
            testumgebung::Dialogskript dialoge;
            dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Sicher?"));
        },
        "Vorbereitete Antwort nicht gebraucht: Meldung \"Sicher?\"");
}

// A box shown while a write transaction holds the file: the test fails with
// the file named, also when an answer was ready; the same box after the
// transaction went back, or while only another workstation holds the file, is
// as scripted.
void meldungInTransaktion(const QString& datei)
{
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Gebucht"));
    platform::db::Verbindung v = platform::db::Verbindung::öffnen(datei);
    // Stays open until the function ends, so the box below appears while this connection holds the
    // file.
    platform::db::Transaktion t(v);
    // The prepared OK is still returned, so this check passes and the helper's report remains the
    // one failure that the calling test expects.
    EXPECT_EQ(meldung(QStringLiteral("Gebucht")), Knopf::ok);
}

TEST(UiSkriptierteDialoge, DialogInEinerOffenenTransaktionLaesstDenTestScheitern)
{
    QTemporaryDir ordner;
    static QString datei;
    // Assigned separately from the declaration: the initialiser of a static runs only once, so a
    // repeated run in the same process would keep the path of a folder already removed.
    datei = ordner.filePath(QStringLiteral("Daten.mdb"));
    platform::db::Verbindung v = platform::db::Verbindung::anlegen(datei);
    // The expected text stops before the file's path, which lies in a temporary folder with a
    // different name on each run.
    EXPECT_NONFATAL_FAILURE(meldungInTransaktion(datei),
                            "Unerwarteter Dialog: Meldung \"Gebucht\", Titel \"Vorbix\", Knöpfe OK "
                            "(angezeigt in einer offenen Transaktion auf ");
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Abgelehnt"));
    dialoge->eingabeBeantworten(QStringLiteral("3"), QStringLiteral("Anzahl?"));
    {
        // Begins and ends within the braces, so no transaction is open when the next box is shown
        // and the scripted answer counts as usual.
        platform::db::Transaktion t(v);
    }
    EXPECT_EQ(meldung(QStringLiteral("Abgelehnt")), Knopf::ok);
    platform::db::Verbindung andere = platform::db::Verbindung::öffnen(datei);
    // Marks this connection as belonging to another workstation. The transaction it opens next is
    // then not counted against the prompt, unlike the one in meldungInTransaktion.
    dialoge->andererArbeitsplatz(andere);
    // A named object, so that the transaction lasts beyond the prompt below; a temporary would
    // have ended on this line.
    platform::db::Transaktion hält(andere);
    EXPECT_EQ(eingabe(QStringLiteral("Anzahl?")), std::optional<QString>(QStringLiteral("3")));
}

// Nests the helper inside another Skript. On leaving the block the helper must bring back äußeres,
// not some default, so "außen" lands there while "innen" does not.
TEST(UiSkriptierteDialoge, HelferStelltDieVorigeUmsetzungWiederHer)
{
    Skript äußeres;
    Umsetzung* vorher = setzeUmsetzung(&äußeres);
    {
        testumgebung::Dialogskript dialoge;
        dialoge->meldungBeantworten(Knopf::ok);
        meldung(QStringLiteral("innen"));
    }
    // Nothing is queued for this message; äußeres merely records it as unexpected, which is no
    // failure for a bare Skript.
    meldung(QStringLiteral("außen"));
    setzeUmsetzung(vorher);
    ASSERT_EQ(äußeres.angezeigt().size(), 1u);
    EXPECT_EQ(äußeres.angezeigt()[0].text, QStringLiteral("außen"));
}

// --- the real dialogs -------------------------------------------------------

QAbstractButton* knopfMitText(QWidget* dialog, const QString& text)
{
    // Searches all descendants and returns the first match. Callers click the result without a
    // check, so the label has to be one the dialog really shows.
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        // The text is compared with its mnemonic marker, hence "&Farbe..." further down. Buttons
        // that are hidden are passed over.
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

TEST(UiQtDialoge, MeldungGibtDenGeklicktenKnopf)
{
    // Holds copies of what the box showed, because it can be inspected only from the handler while
    // the call to meldung is still waiting.
    struct Gesehen {
        QString titel, text;
        QStringList knöpfe;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QString standard;
    };
    Gesehen gesehen;
    // Registered first: meldung does not return before a button is clicked, and the click comes
    // from this handler.
    uitest::modalBeantworten([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        gesehen.titel = box->windowTitle();
        gesehen.text = box->text();
        gesehen.symbol = box->icon();
        for (QAbstractButton* b : box->buttons())
            gesehen.knöpfe << b->text();
        // A box may have no default button; the text then stays empty and the comparison fails
        // instead of dereferencing null.
        gesehen.standard = box->defaultButton() ? box->defaultButton()->text() : QString();
        knopfMitText(box, QStringLiteral("Nein"))->click();
    });
    // The message is passed with a carriage return and line feed; the box is expected to show a
    // plain line feed.
    const Knopf k = meldung(QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\r\nLöschen?"),
                            Knöpfe::jaNeinAbbrechen, Symbol::frage, QStringLiteral("Der Eingabewächter"),
                            Knopf::nein);
    EXPECT_EQ(k, Knopf::nein);
    EXPECT_EQ(gesehen.titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(gesehen.text, QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\nLöschen?"));
    EXPECT_EQ(gesehen.symbol, QMessageBox::Question);
    // Sorted so that the check does not depend on the order in which the box lists its buttons.
    gesehen.knöpfe.sort();
    EXPECT_EQ(gesehen.knöpfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(gesehen.standard, QStringLiteral("Nein"));
}

TEST(UiQtDialoge, MeldungOhneTitelZeigtVorbixUndAlleKnopfsaetzeAntworten)
{
    struct Fall {
        Knöpfe knöpfe;
        const char* klicken;
        Knopf erwartet;
    };
    // The label alone does not fix the result: "Abbrechen" yields abbrechen in the OK/Abbrechen
    // set but abbruch in the set with Wiederholen and Ignorieren.
    const Fall fälle[] = {
        {Knöpfe::ok, "OK", Knopf::ok},
        {Knöpfe::okAbbrechen, "Abbrechen", Knopf::abbrechen},
        {Knöpfe::jaNein, "Ja", Knopf::ja},
        {Knöpfe::wiederholenAbbrechen, "Wiederholen", Knopf::wiederholen},
        {Knöpfe::abbruchWiederholenIgnorieren, "Ignorieren", Knopf::ignorieren},
        {Knöpfe::abbruchWiederholenIgnorieren, "Abbrechen", Knopf::abbruch},
    };
    for (const Fall& f : fälle) {
        // Declared inside the loop, so a title seen in an earlier case cannot satisfy the check of
        // a later one.
        QString titel;
        uitest::modalBeantworten([&](QWidget* dialog) {
            titel = dialog->windowTitle();
            knopfMitText(dialog, QString::fromUtf8(f.klicken))->click();
        });
        EXPECT_EQ(meldung(QStringLiteral("Programm wirklich beenden"), f.knöpfe), f.erwartet) << f.klicken;
        EXPECT_EQ(titel, QStringLiteral("Vorbix"));
    }
}

// A short message keeps its whole title: the box is as wide as the title
// bar needs.
TEST(UiQtDialoge, SchmaleMeldungZeigtDenGanzenTitel)
{
    int breite = 0;
    uitest::modalBeantworten([&](QWidget* dialog) {
        // Read in the handler, when the dialog is on screen and has its final width.
        breite = dialog->width();
        knopfMitText(dialog, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(meldung(QStringLiteral("Anzahl = 0 "), Knöpfe::ok, Symbol::keins, QStringLiteral("Der Eingabewächter")),
              Knopf::ok);
    QFont fett = QApplication::font();
    fett.setBold(true);
    // The text "Anzahl = 0 " is far shorter than the title, so only a width derived from the title
    // reaches this bound: the title measured in bold, plus 160 for the rest of the bar.
    EXPECT_GE(breite, QFontMetrics(fett).horizontalAdvance(QStringLiteral("Der Eingabewächter")) + 160);
}

// So does a short prompt.
TEST(UiQtDialoge, SchmaleEingabeZeigtDenGanzenTitel)
{
    int breite = 0;
    uitest::modalBeantworten([&](QWidget* dialog) {
        breite = dialog->width();
        knopfMitText(dialog, QStringLiteral("Abbrechen"))->click();
    });
    EXPECT_FALSE(eingabe(QStringLiteral("AuftragNr eingeben !"), QStringLiteral("Auftrag aufschlagen"), QString()).has_value());
    QFont fett = QApplication::font();
    fett.setBold(true);
    // The same bound as for the message box, now against the prompt's longer title.
    EXPECT_GE(breite, QFontMetrics(fett).horizontalAdvance(QStringLiteral("Auftrag aufschlagen")) + 160);
}

TEST(UiQtDialoge, EingabeGibtDenGetipptenTextOderNichtsBeiAbbrechen)
{
    QString titel, vorschlag;
    QLineEdit::EchoMode modus = QLineEdit::Normal;
    uitest::modalBeantworten([&](QWidget* dialog) {
        titel = dialog->windowTitle();
        auto* feld = dialog->findChild<QLineEdit*>();
        vorschlag = feld->text();
        modus = feld->echoMode();
        // Replaces the proposal "19", so the returned text shows that the field's content at the
        // time of OK counts.
        feld->setText(QStringLiteral("Bühne 3"));
        knopfMitText(dialog, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(eingabe(QStringLiteral("Geben Sie bitte den Prozentsatz der Mehrwertsteuer ein!"),
                      QStringLiteral("Der Eingabewächter"), QStringLiteral("19")),
              QStringLiteral("Bühne 3"));
    EXPECT_EQ(titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(vorschlag, QStringLiteral("19"));
    EXPECT_EQ(modus, QLineEdit::Normal);

    uitest::modalBeantworten([&](QWidget* dialog) {
        // Overwrites the mode read from the first prompt. That one was Normal, so Password below
        // can only come from this dialog.
        modus = dialog->findChild<QLineEdit*>()->echoMode();
        knopfMitText(dialog, QStringLiteral("Abbrechen"))->click();
    });
    EXPECT_FALSE(eingabe(QStringLiteral("Passwort"), QString(), QString(), true).has_value());
    EXPECT_EQ(modus, QLineEdit::Password);

    // OK on an emptied proposal gives empty text, not Cancel.
    uitest::modalBeantworten([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->clear();
        knopfMitText(dialog, QStringLiteral("OK"))->click();
    });
    // An optional without a value never equals a string, so a prompt that treated this as Cancel
    // would fail here.
    EXPECT_EQ(eingabe(QStringLiteral("Name"), QString(), QStringLiteral("x")), QString());
}

// The font dialog with the text colour beside it: preset from the start,
// the colour from its own colour dialog; Cancel gives nothing.
TEST(UiQtDialoge, SchriftMitFarbeOderNichtsBeiAbbrechen)
{
    QFont vorgabe;
    // Starts at a value the handler never assigns, so a colour dialog that failed to open cannot
    // pass for a preset colour.
    long farbeVorher = -1;
    uitest::modalBeantworten([&](QWidget* dialog) {
        // The font dialog is embedded in the outer one, so it is looked up as a child rather than
        // by casting the dialog itself.
        auto* schrift = dialog->findChild<QFontDialog*>();
        ASSERT_TRUE(schrift);
        vorgabe = schrift->currentFont();
        QFont neu(QStringLiteral("Liberation Serif"));
        neu.setPointSize(12);
        neu.setItalic(true);
        schrift->setCurrentFont(neu);
        // The second handler must be in place before the click on the colour button, as that click
        // returns only after the colour dialog has closed.
        uitest::modalBeantworten([&](QWidget* farbe) {
            auto* wahl = qobject_cast<QColorDialog*>(farbe);
            ASSERT_TRUE(wahl);
            // Translates the preset back into the number handed in: 255 is pure red, so red sits
            // in the lowest byte.
            farbeVorher = wahl->currentColor() == QColor(255, 0, 0) ? 255 : 0;
            wahl->setCurrentColor(QColor(0, 0, 255));
            wahl->accept();
        });
        knopfMitText(dialog, QStringLiteral("&Farbe..."))->click();
        knopfMitText(dialog, QStringLiteral("OK"))->click();
    });
    const auto gewählt = schriftWählen(Schrift{QStringLiteral("Liberation Sans"), 9, true, false, true, 255});
    EXPECT_EQ(vorgabe.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(vorgabe.bold());
    EXPECT_TRUE(vorgabe.underline());
    EXPECT_EQ(farbeVorher, 255);
    ASSERT_TRUE(gewählt.has_value());
    EXPECT_EQ(gewählt->name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(gewählt->größe, 12);
    EXPECT_TRUE(gewählt->kursiv);
    // Blue sits in the third byte: QColor(0, 0, 255) becomes 255 * 65536 = 16711680.
    EXPECT_EQ(gewählt->farbe, 65536L * 255);

    uitest::modalBeantworten([&](QWidget* dialog) { knopfMitText(dialog, QStringLiteral("Abbrechen"))->click(); });
    EXPECT_FALSE(schriftWählen(Schrift{QStringLiteral("Liberation Sans"), 9}).has_value());
}

TEST(UiQtDialoge, DruckerwahlGibtDiePdfDateiUndDieKopienOderNichtsBeiAbbrechen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Telefonliste.pdf"));
    QString titel;
    int kopien = 0;
    uitest::modalBeantworten([&](QWidget* dialog) {
        titel = dialog->windowTitle();
        // "copies", "printers" and "filename" are object names inside Qt's own print dialog, so
        // these lookups depend on Qt and not on the program.
        kopien = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->value();
        // Printing into a PDF file is the last entry of the printer list.
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        drucker->setCurrentIndex(drucker->count() - 1);
        // Entered after the PDF entry is selected, so that a name the dialog fills in on the
        // switch is overwritten.
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(datei);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // A PDF choice has a file and no printer name. The 2 is the number of copies passed in, which
    // the dialog showed and returned.
    EXPECT_EQ(druckerWählen(2), (Druckerwahl{QString(), 2, datei}));
    EXPECT_EQ(titel, QStringLiteral("Drucken"));
    EXPECT_EQ(kopien, 2);

    uitest::modalBeantworten([&](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(druckerWählen().has_value());
}

} // namespace
