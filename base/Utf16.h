#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-16 text as a file holds it: after a byte order mark, in little or big
// endian code units. The program works on UTF-8, so such a file is
// converted when it is read and, where it is written back, when it is
// written. Text without a mark is never taken for UTF-16.
namespace Utf16 {

enum class ByteOrder { LittleEndian, BigEndian };

// The byte order that the UTF-16 byte order mark at the start of bytes
// gives (FF FE little endian, FE FF big endian); nothing without one.
std::optional<ByteOrder> MarkedByteOrder(std::string_view bytes);

// Code units (without the mark) as UTF-8. Nothing when they are not UTF-16:
// an odd number of bytes, or a surrogate without its partner.
std::optional<std::string> ToUtf8(std::string_view units, ByteOrder order);

// A file's bytes as the program's text: UTF-16 with a byte order mark
// becomes UTF-8, without the mark; any other bytes stay as they are.
// Nothing when a mark is followed by bytes that are not UTF-16.
std::optional<std::string> TextOfFile(std::string bytes);

// UTF-8 text as UTF-16 in the given order, the mark first. A byte that
// does not start valid UTF-8 stands for its Latin-1 character, as the
// program shows such a byte, so nothing is lost.
std::string FromUtf8(std::string_view text, ByteOrder order);

} // namespace Utf16
