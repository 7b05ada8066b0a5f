#pragma once

#include <string>
#include <vector>

// The paragraphs added to every output: entry 0 the header, 1 the middle,
// 2 the footer (each possibly empty), then the non-empty text blocks in order.
using InsertList = std::vector<std::string>;

inline constexpr int INSERT_HEADER = 0;
inline constexpr int INSERT_MIDDLE = 1;
inline constexpr int INSERT_FOOTER = 2;
inline constexpr int INSERT_FIRST_BLOCK = 3;
inline constexpr int MAX_TEXT_BLOCKS = 5;
