#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, TellsValidTextFromOtherBytes)
{
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x94 \xF0\x9F\x98\x80", true},
        {"caf\xE9", false},                 // Latin-1
        {"\xC3", false},                    // cut short at the end
        {"\xC3(", false},                   // not a continuation byte
        {"\xC0\xAF", false},                // overlong
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"\x80", false},                    // a lone continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
    EXPECT_FALSE(Utf8::HasHighByte("plain\x7F"));
    EXPECT_TRUE(Utf8::HasHighByte("caf\xE9"));
}
