#pragma once

#include <optional>
#include <string>
#include <vector>

// A strict reader of RFC 4180 CSV, written for the tests apart from the
// program's writer: records end with CR LF; a field is plain (no comma,
// double quote, CR or LF) or between double quotes, a double quote inside
// doubled. Returns nothing when the text breaks those rules.
std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::string& text);
