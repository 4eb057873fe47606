// The field handlers of the address window while the user types, and one
// row of the phone list on a page of another size.
#include "../fenster/umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "core/zustand.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace adresstest {

using namespace platform::print;
using A = addresses::Adressenerfassung;

class AdressenFeldbearbeitung : public MitAdressfenster {
protected:
    long huber = 0;
    void SetUp() override
    {
        MitAdressfenster::SetUp();
        huber = adresse(QStringLiteral("Huber"), {{QStringLiteral("Ort"), QStringLiteral("Bonn")},
                                                  {QStringLiteral("Personal"), true}});
    }
};

// Logged out with the rights switch on: every key in each of these fields is
// refused with the login message, also keys that type nothing, and the field,
// the lock and the changed mark stay as they were.
TEST_F(AdressenFeldbearbeitung, JedeTasteJedesFeldesPrüftDasSchreibrecht)
{
    rechte(3);
    core::zustand().AktuellerBenutzer = 0;
    öffnen();
    zeigen(huber);
    QLineEdit* A::*felder[] = {&A::Suchname, &A::Vorname, &A::Straße, &A::Telefon2, &A::Telefon3,
                               &A::Telefax,  &A::Text,    &A::Zahlungsziel, &A::KundenNr, &A::Kundenrabatt};
    QList<QLineEdit*> alle;
    for (auto feld : felder) alle << f->*feld;
    alle << f->Telefon1[0] << f->Personaldaten[1] << f->Personaldaten[7];
    const struct {
        int code;
        const char* text;
    } tasten[] = {{Qt::Key_A, "a"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_End, ""}};
    for (QLineEdit* feld : alle) {
        feld->setText(QStringLiteral("12"));
        feld->setCursorPosition(1);
        for (const auto& t : tasten) {
            dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
            taste(feld, t.code, QString::fromLatin1(t.text));
            ASSERT_TRUE(dialoge.prüfen()) << feld->objectName().toStdString() << " " << t.code;
            EXPECT_EQ(feld->text(), QStringLiteral("12")) << feld->objectName().toStdString() << " " << t.code;
            EXPECT_EQ(feld->cursorPosition(), 1) << feld->objectName().toStdString() << " " << t.code;
        }
    }
    EXPECT_FALSE(f->DatenGeändert);
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Adressen WHERE AdressenID = ?"), {huber}).alsText(),
              QStringLiteral("0"));

    // With the rights switch off typing is never interrupted.
    core::zustand().BerechtigungenPrüfen = false;
    zeigen(huber);
    tippen(f->Ort, QStringLiteral("x"));
    EXPECT_EQ(f->Ort->text(), QStringLiteral("Bonnx"));
    EXPECT_TRUE(f->DatenGeändert);
}

TEST_F(AdressenFeldbearbeitung, NamenseingabeUndMitarbeitereingabeSchaltenIhrOK)
{
    öffnen();
    f->Text2->setText(QStringLiteral("  "));
    EXPECT_TRUE(f->Command6->isEnabled());
    f->Text2->clear();
    EXPECT_FALSE(f->Command6->isEnabled());
    f->Text17->setText(QStringLiteral(" "));
    EXPECT_TRUE(f->Command20->isEnabled());
    f->Text17->clear();
    EXPECT_FALSE(f->Command20->isEnabled());
}

// A5 portrait: the columns and the rule follow the page width alone; a row
// with a name only (the other columns blank) still gets its rule.
TEST_F(AdressenFeldbearbeitung, TelefonlistenzeileAufEinerA5Seite)
{
    AufzeichnungsZiel papier(QSizeF(148.0, 210.0));
    DruckerErsatz ersatz(papier);
    db().ausführen(QStringLiteral("UPDATE Adressen SET Personal = False"));
    adresse(QStringLiteral("Leer"), {{QStringLiteral("Name"), QStringLiteral("Leer")}});
    öffnen();
    dialoge->druckerBeantworten(std::nullopt);
    f->Adressenliste->trigger();

    constexpr double kMmJeTwip = 25.4 / 1440;
    const double w = 148 / kMmJeTwip, m = w / 10, d = w - 2 * m;
    const double spalten[4] = {m, m + std::floor(d * 22 / 84), m + std::floor(d * 22 / 84) + std::floor(d * 27 / 84),
                               m + std::floor(d * 22 / 84) + std::floor(d * 27 / 84) + std::floor(d * 20 / 84)};
    const QList<Vorgang> texte = papier.vorgänge(Vorgangsart::Text);
    const Vorgang* kopf = papier.text(QStringLiteral("Name"));
    ASSERT_NE(kopf, nullptr);
    const qsizetype k = texte.indexOf(*kopf);
    ASSERT_GE(k, 0);
    ASSERT_GE(texte.size(), k + 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(texte[k + i].x1, spalten[i] * kMmJeTwip, 1e-6) << i;

    const Vorgang* leer = papier.text(QStringLiteral("Leer"));
    ASSERT_NE(leer, nullptr);
    const QList<Vorgang> linien = papier.vorgänge(Vorgangsart::Linie);
    ASSERT_FALSE(linien.isEmpty());
    EXPECT_NEAR(linien.back().y1, leer->y1, 1e-6);
    EXPECT_NEAR(linien.back().y2, leer->y1, 1e-6);
    EXPECT_NEAR(linien.back().x1, m * kMmJeTwip, 1e-6);
    EXPECT_NEAR(linien.back().x2, (w - m) * kMmJeTwip, 1e-6);
}

} // namespace adresstest
