#pragma once
// Readable case names for parametrized tests.
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace testumgebung {

// A text made a valid case name: letters and digits stay (umlauts and ß
// spelled out), anything else becomes one '_'.
std::string fallname(std::string_view text);
inline std::string fallname(const QString& text) { return fallname(std::string_view(text.toStdString())); }
inline std::string fallname(const char* text) { return fallname(std::string_view(text ? text : "")); }
inline std::string fallname(const std::string& text) { return fallname(std::string_view(text)); }

// The name generator for cases that carry their name in a `name` member.
struct NachName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const
    {
        return fallname(info.param.name);
    }
};

} // namespace testumgebung
