#pragma once

#include <array>
#include <string_view>

// Built-in prose for generated header, middle and footer paragraphs. Each
// template is one line of plain English that may hold "%keyword%" up to three
// times; the keyword the user typed takes its place.
inline constexpr std::string_view KEYWORD_PLACEHOLDER = "%keyword%";
inline constexpr int TEMPLATES_PER_SECTION = 25;

using TemplateTable = std::array<std::string_view, TEMPLATES_PER_SECTION>;

const TemplateTable& HeaderTemplates(); // introduce an article about the keyword
const TemplateTable& MiddleTemplates(); // encourage reading on
const TemplateTable& FooterTemplates(); // sum up
