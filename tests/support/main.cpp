// Test entry: the program's application object on the offscreen platform,
// with the per-user settings and data folders of this process in temporary folders of its own.
#include "platform/controls/anwendung.h"
#include "platform/controls/anwendungsschrift.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir einstellungen;
    setenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8().constData(), 1);
    QTemporaryDir daten;
    setenv("XDG_DATA_HOME", daten.path().toUtf8().constData(), 1);
    platform::controls::Anwendung app(argc, argv);
    // Like the program, the C library takes its locale from the environment
    // (the application object sets it; `make test` runs under de_DE.UTF-8), so
    // SQL texts and files meet a German LC_NUMERIC. Qt's own number display is
    // fixed to the C form, so that the figures the tests expect do not depend
    // on the machine; tests of the German display choose it themselves.
    QLocale::setDefault(QLocale::c());
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    platform::controls::anwendungsschriftSetzen();
    return RUN_ALL_TESTS();
}
