// The small prompts as a new user meets them on a laptop screen: the real
// dialogs, as big as their contents and no bigger, like the message boxes.
// A dialog that can be resized gets a resize strip below its buttons from
// the window manager, which looks like a cut-off part of the dialog.
#include "platform/dialogs/dialoge.h"
#include "support/faelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSize>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace {

using namespace platform::dialogs;

// Calls `handeln` with the modal dialog as soon as one is open.
void modalBeantworten(std::function<void(QWidget*)> handeln)
{
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, versuche, handeln] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && ++*versuche < 500) return;
        timer->stop();
        timer->deleteLater();
        if (dialog) handeln(dialog);
    });
    timer->start(10);
}

struct Prompt {
    std::string name;
    const char* text;
    const char* titel;
    const char* vorschlag;
};

void PrintTo(const Prompt& p, std::ostream* os) { *os << p.name; }

class Eingabedialog : public ::testing::TestWithParam<Prompt> {};

TEST_P(Eingabedialog, HatDieGrößeSeinesInhaltsOhneZiehleiste)
{
    const Prompt& p = GetParam();
    QSize kleinste, größte, gezeigt;
    bool knöpfeInnen = true;
    modalBeantworten([&](QWidget* dialog) {
        kleinste = dialog->minimumSize();
        größte = dialog->maximumSize();
        gezeigt = dialog->size();
        for (const QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            if (k->isVisible() && !dialog->rect().contains(QRect(k->mapTo(dialog, QPoint(0, 0)), k->size())))
                knöpfeInnen = false;
        for (QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            if (k->text() == QStringLiteral("Abbrechen")) k->click();
    });
    EXPECT_FALSE(eingabe(QString::fromUtf8(p.text), QString::fromUtf8(p.titel), QString::fromUtf8(p.vorschlag)).has_value());
    // Fixed: the window manager offers no resizing and draws no strip.
    EXPECT_EQ(kleinste, größte);
    EXPECT_EQ(gezeigt, größte);
    EXPECT_TRUE(knöpfeInnen);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, Eingabedialog,
    ::testing::Values(Prompt{"Mehrwertsteuer", "Geben Sie bitte den Prozentsatz der Mehrwertsteuer ein!", "Der Eingabewächter", "19"},
                      Prompt{"Datenbankpfad", "Geben Sie den Pfad zu der Datenbank an!", "", "/home/anna/.local/share/Vorbix"},
                      Prompt{"Exemplare", "Anzahl Exemplare angeben!", "", "1"}),
    testumgebung::NachName{});

// The message box, for comparison: it has always been of fixed size.
TEST(Meldungsdialog, HatDieGrößeSeinesInhalts)
{
    QSize kleinste, größte;
    modalBeantworten([&](QWidget* dialog) {
        kleinste = dialog->minimumSize();
        größte = dialog->maximumSize();
        for (QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            if (k->text() == QStringLiteral("OK")) k->click();
    });
    EXPECT_EQ(meldung(QStringLiteral("Nichts gefunden")), Knopf::ok);
    EXPECT_EQ(kleinste, größte);
}

} // namespace
