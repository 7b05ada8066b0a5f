#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 as the program reads it: overlong forms, surrogates and values
// beyond U+10FFFF are not valid.
namespace Utf8 {

// The length of the valid UTF-8 sequence that starts at bytes[i], with its
// code point; 0 when none starts there.
std::size_t SequenceAt(std::string_view bytes, std::size_t i, char32_t& codePoint);

// The length of the valid UTF-8 sequence that ends just before bytes[end],
// with its code point; 0 when none ends there.
std::size_t SequenceBefore(std::string_view bytes, std::size_t end, char32_t& codePoint);

// Whether the whole text is valid UTF-8 (plain ASCII is).
bool IsValid(std::string_view bytes);

// Whether the text holds a byte of 0x80 or above.
bool HasHighByte(std::string_view bytes);

} // namespace Utf8
