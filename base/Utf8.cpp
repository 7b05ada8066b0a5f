/*
 * Decodes and checks UTF-8 under strict rules, where overlong forms, surrogates and values beyond
 * U+10FFFF are rejected. SequenceAt decodes one sequence from its lead byte. SequenceBefore and
 * IsValid both build on SequenceAt: the first tries each start one to four bytes back, and the
 * second walks the text forward. HasHighByte only looks for any byte of 0x80 or above, reading
 * eight bytes at a time.
 */
#include "base/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Utf8 {

std::size_t SequenceAt(std::string_view bytes, std::size_t i, char32_t& codePoint)
{
    // The cast to unsigned char makes comparisons with 0x80 and above hold where char is signed.
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    // The lead byte's pattern gives the length. value keeps its payload bits, and minimum is the
    // smallest code point that needs that length, so C0 80 (decoding to 0, below 0x80) is rejected
    // as overlong.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the text's end counts as none.
    if (i + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(i + k);
        // Each continuation byte must be 10xxxxxx. For E2 82 AC: value 2, then (2<<6)|2 = 0x82,
        // then (0x82<<6)|0x2C = 0x20AC.
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

std::size_t SequenceBefore(std::string_view bytes, std::size_t end, char32_t& codePoint)
{
    // The shortest length is tried first. A hit counts only when the sequence found is exactly
    // length bytes, so it ends right at end.
    for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
        if (SequenceAt(bytes, end - length, codePoint) == length)
            return length;
    }
    return 0;
}

bool IsValid(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII bytes skip the decoder.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = SequenceAt(bytes, i, codePoint);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool HasHighByte(std::string_view bytes)
{
    // Every page is checked: eight bytes at a time.
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t eight = 0;
        // memcpy reads the eight bytes without an aligned load. Byte order does not matter, since
        // any byte with its high bit set meets the mask.
        std::memcpy(&eight, bytes.data() + i, 8);
        if (eight & HIGH_BITS)
            return true;
    }
    // The last zero to seven bytes are checked one by one.
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return true;
    }
    return false;
}

} // namespace Utf8
