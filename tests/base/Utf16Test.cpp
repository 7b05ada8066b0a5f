/*
 * Tests Utf16: finding the byte order from a leading mark, turning marked UTF-16 file bytes into
 * UTF-8, and writing UTF-8 as marked UTF-16. Bytes without a mark pass through TextOfFile
 * unchanged. Malformed UTF-16 after a mark gives nullopt.
 */
#include "base/Utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;
using Utf16::ByteOrder;

TEST(Utf16, OnlyAMarkMakesBytesUtf16)
{
    const struct {
        std::string bytes;
        std::optional<ByteOrder> order;
    } cases[] = {
        {"\xFF\xFEH\0"s, ByteOrder::LittleEndian},
        {"\xFE\xFF\0H"s, ByteOrder::BigEndian},
        {"\xFF\xFE", ByteOrder::LittleEndian},
        {"\xFF\xFE\0\0H\0"s, ByteOrder::LittleEndian}, // a NUL first
        {"H\0i\0"s, std::nullopt},              // not guessed at
        {"\xEF\xBB\xBFHi", std::nullopt},       // UTF-8 with its mark
        {"\xFF", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16::MarkedByteOrder(c.bytes), c.order) << c.bytes;
}

TEST(Utf16, MarkedFilesBecomeUtf8AndOtherBytesStay)
{
    // "Hi é€😀" CR LF, and a NUL, in either order.
    const std::string utf8 = "Hi \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\n\0"s;
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> text;
    } cases[] = {
        {"little endian", "\xFF\xFEH\0i\0 \0\xE9\0\xAC\x20\x3D\xD8\x00\xDE\r\0\n\0\0\0"s, utf8},
        {"big endian", "\xFE\xFF\0H\0i\0 \0\xE9\x20\xAC\xD8\x3D\xDE\x00\0\r\0\n\0\0"s, utf8},
        {"the mark alone", "\xFE\xFF", ""},
        {"no mark: the bytes", "H\0i\0\xFF"s, "H\0i\0\xFF"s},
        {"an odd number of bytes", "\xFF\xFEH\0i"s, std::nullopt},
        {"a high surrogate at the end", "\xFF\xFEH\0\x3D\xD8"s, std::nullopt},
        {"a high surrogate before another unit", "\xFF\xFE\x3D\xD8H\0"s, std::nullopt},
        {"a low surrogate alone", "\xFE\xFF\xDE\x00"s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16::TextOfFile(c.bytes), c.text) << c.what;
}

TEST(Utf16, TextWrittenAsUtf16ReadsBackAsItWas)
{
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        for (const std::string& text : {""s, "big/large\r\n"s, "caf\xC3\xA9/\xF0\x9F\x98\x80 \0x\r\n"s, "\0first"s}) {
            const std::string units = Utf16::FromUtf8(text, order);
            // FromUtf8 always writes a mark, even for empty text, so MarkedByteOrder finds the
            // order that was asked for.
            EXPECT_EQ(Utf16::MarkedByteOrder(units), order);
            EXPECT_EQ(Utf16::TextOfFile(units), text);
        }
        // A byte that starts no UTF-8 is its Latin-1 character.
        EXPECT_EQ(Utf16::TextOfFile(Utf16::FromUtf8("caf\xE9", order)), "caf\xC3\xA9");
    }
    // "A" and the euro sign show each unit's two bytes in the chosen order, after the matching
    // mark.
    EXPECT_EQ(Utf16::FromUtf8("A\xE2\x82\xAC", ByteOrder::LittleEndian), "\xFF\xFE\x41\0\xAC\x20"s);
    EXPECT_EQ(Utf16::FromUtf8("A\xE2\x82\xAC", ByteOrder::BigEndian), "\xFE\xFF\0\x41\x20\xAC"s);
}
