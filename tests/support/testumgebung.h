#pragma once
// Shared helpers of all tests: a fresh temporary folder per test.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testumgebung {

// A test fixture with its own empty folder, removed after the test.
class MitOrdner : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    // Full path of a file in the test's folder.
    QString pfad(const QString& name) const { return ordner.filePath(name); }
};

// Path of the test helper programs built beside the test (for tests that
// start a second process).
QString programmOrdner();

} // namespace testumgebung
