// Test entry: the program's application object on the offscreen platform,
// with the per-user settings and data folders of this process in temporary folders of its own.
#include "platform/controls/anwendung.h"
#include "platform/controls/anwendungsschrift.h"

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
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    platform::controls::anwendungsschriftSetzen();
    return RUN_ALL_TESTS();
}
