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

TEST(Utf8, ReadsTheCharacterBeforeAPosition)
{
    const struct {
        std::string text;
        std::size_t length; // of the valid sequence ending at the text's end, or 0
        char32_t codePoint;
    } cases[] = {
        {"a", 1, U'a'},
        {"x\xC2\xA0", 2, U'\u00A0'},
        {"\xE2\x80\x9D", 3, U'\u201D'},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"caf\xE9", 0, 0},      // Latin-1
        {"\xA0", 0, 0},         // a lone continuation byte
        {"\xE2\x80", 0, 0},     // cut short
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        char32_t codePoint = 0;
        EXPECT_EQ(Utf8::SequenceBefore(c.text, c.text.size(), codePoint), c.length) << c.text;
        if (c.length != 0) {
            EXPECT_EQ(codePoint, c.codePoint) << c.text;
        }
    }
}
