/*
 * Converts between UTF-8 text and UTF-16 bytes in either byte order, which a two-byte mark tells
 * apart. TextOfFile passes unmarked bytes through unchanged and hands marked ones, mark stripped,
 * to ToUtf8, which decodes surrogate pairs and gives nothing for malformed input. FromUtf8 always
 * writes a mark first and splits code points above U+FFFF into surrogate pairs.
 */
#include "base/Utf16.h"

#include "base/Utf8.h"


namespace Utf16 {

namespace {

constexpr std::size_t MARK_SIZE = 2;

// Joins the bytes at i and i+1 into one unit; ToUtf8 only calls it with both in range.
char32_t UnitAt(std::string_view units, std::size_t i, ByteOrder order)
{
    const auto first = static_cast<unsigned char>(units[i]);
    const auto second = static_cast<unsigned char>(units[i + 1]);
    return order == ByteOrder::LittleEndian ? char32_t{first} | char32_t{second} << 8
                                            : char32_t{first} << 8 | char32_t{second};
}

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    // U+00E9 is below 0x800, so it becomes 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += byte(0xC0 | codePoint >> 6);
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | codePoint >> 12);
        text += byte(0x80 | (codePoint >> 6 & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | codePoint >> 18);
        text += byte(0x80 | (codePoint >> 12 & 0x3F));
        text += byte(0x80 | (codePoint >> 6 & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

void AppendUnit(std::string& units, char32_t unit, ByteOrder order)
{
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    units += order == ByteOrder::LittleEndian ? low : high;
    units += order == ByteOrder::LittleEndian ? high : low;
}

void AppendCodePoint(std::string& units, char32_t codePoint, ByteOrder order)
{
    if (codePoint < 0x10000) {
        AppendUnit(units, codePoint, order);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600; its top ten bits 0x3D and low ten bits 0x200 give the units
    // 0xD83D and 0xDE00.
    const char32_t above = codePoint - 0x10000;
    AppendUnit(units, 0xD800 + (above >> 10), order);
    AppendUnit(units, 0xDC00 + (above & 0x3FF), order);
}

} // namespace

// FE FF means big-endian and FF FE little-endian; any other start, or fewer than two bytes, gives
// nothing.
std::optional<ByteOrder> MarkedByteOrder(std::string_view bytes)
{
    if (bytes.starts_with("\xFE\xFF"))
        return ByteOrder::BigEndian;
    if (bytes.starts_with("\xFF\xFE"))
        return ByteOrder::LittleEndian;
    return std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view units, ByteOrder order)
{
    if (units.size() % 2 != 0)
        return std::nullopt;
    std::string text;
    // Most text needs at most one and a half bytes of UTF-8 per two of UTF-16.
    text.reserve(units.size() + units.size() / 2);
    for (std::size_t i = 0; i < units.size(); i += 2) {
        const char32_t unit = UnitAt(units, i, order);
        if (IsLowSurrogate(unit))
            return std::nullopt;
        if (!IsHighSurrogate(unit)) {
            AppendUtf8(text, unit);
            continue;
        }
        // The high surrogate needs a whole unit after it, and i+3 is that unit's second byte.
        if (i + 3 >= units.size())
            return std::nullopt;
        const char32_t low = UnitAt(units, i + 2, order);
        if (!IsLowSurrogate(low))
            return std::nullopt;
        // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    return text;
}

std::optional<std::string> TextOfFile(std::string bytes)
{
    const auto order = MarkedByteOrder(bytes);
    if (!order)
        return bytes;
    return ToUtf8(std::string_view(bytes).substr(MARK_SIZE), *order);
}

std::string FromUtf8(std::string_view text, ByteOrder order)
{
    std::string units;
    // Two bytes per byte of UTF-8 are enough: sequences of one to three bytes give one unit each,
    // and four bytes give two units.
    units.reserve(MARK_SIZE + 2 * text.size());
    AppendUnit(units, 0xFEFF, order);
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        std::size_t length = Utf8::SequenceAt(text, i, codePoint);
        // A byte that starts no sequence is taken as the code point of its own value, and the scan
        // moves on by one byte.
        if (length == 0) {
            codePoint = static_cast<unsigned char>(text[i]);
            length = 1;
        }
        AppendCodePoint(units, codePoint, order);
        i += length;
    }
    return units;
}

} // namespace Utf16
