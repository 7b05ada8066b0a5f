/*
 * Checks the three fixed template tables returned by HeaderTemplates, MiddleTemplates and
 * FooterTemplates. It covers each template's length and characters and how often it contains
 * KEYWORD_PLACEHOLDER. It also checks that percent signs appear only inside whole placeholders and
 * that all 3 × TEMPLATES_PER_SECTION entries are distinct. Local helpers count and substitute
 * placeholders on their own, so the tables are checked independently of the engine's FillTemplate.
 */
#include "engine/ParagraphTemplates.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace {

struct Section {
    const char* name;
    // A function returning the section's table, which keeps kSections a constexpr array.
    const TemplateTable& (*table)();
    int placeholderFree; // templates that must not mention the keyword
};

constexpr Section kSections[] = {
    {"header", &HeaderTemplates, 5},
    {"middle", &MiddleTemplates, 6},
    {"footer", &FooterTemplates, 5},
};

int CountPlaceholders(std::string_view text)
{
    int count = 0;
    // Each search resumes past the whole match, so overlapping text is never counted twice.
    for (std::size_t pos = text.find(KEYWORD_PLACEHOLDER); pos != std::string_view::npos;
         pos = text.find(KEYWORD_PLACEHOLDER, pos + KEYWORD_PLACEHOLDER.size()))
        ++count;
    return count;
}

// Replaces placeholders left to right; the keyword is appended but never searched, so it cannot
// create new matches.
std::string Substitute(std::string_view text, std::string_view keyword)
{
    std::string out;
    std::size_t start = 0;
    // start marks the first character not yet copied, and the remaining tail is appended after the
    // loop.
    for (std::size_t pos = text.find(KEYWORD_PLACEHOLDER); pos != std::string_view::npos;
         pos = text.find(KEYWORD_PLACEHOLDER, start)) {
        out.append(text.substr(start, pos - start));
        out.append(keyword);
        start = pos + KEYWORD_PLACEHOLDER.size();
    }
    out.append(text.substr(start));
    return out;
}

} // namespace

TEST(ParagraphTemplatesTest, EachTemplateIsOneLineOfPrintableAsciiWithinLengthLimits)
{
    for (const Section& section : kSections) {
        for (std::string_view text : section.table()) {
            SCOPED_TRACE(std::string(section.name) + ": " + std::string(text));
            EXPECT_GE(text.size(), 106u);
            EXPECT_LE(text.size(), 231u);
            for (char c : text) {
                const auto byte = static_cast<unsigned char>(c);
                // Only printable ASCII from space to tilde is allowed, which rules out tabs, line
                // breaks and high bytes.
                EXPECT_TRUE(byte >= 0x20 && byte <= 0x7E) << "byte " << int(byte);
            }
            // ASSERT stops the test before front and back are read on an empty template, since the
            // size checks above do not stop it.
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            // No template may hold two spaces in a row.
            EXPECT_EQ(text.find("  "), std::string_view::npos);
        }
    }
}

TEST(ParagraphTemplatesTest, PlaceholderCountsPerTemplateAndPerSection)
{
    for (const Section& section : kSections) {
        SCOPED_TRACE(section.name);
        int withoutPlaceholder = 0;
        for (std::string_view text : section.table()) {
            SCOPED_TRACE(std::string(text));
            const int count = CountPlaceholders(text);
            EXPECT_LE(count, 3);
            if (count == 0)
                ++withoutPlaceholder;
        }
        // The count of templates without a placeholder must match the section's placeholderFree:
        // 5, 6 and 5.
        EXPECT_EQ(withoutPlaceholder, section.placeholderFree);
    }
}

TEST(ParagraphTemplatesTest, OnlyWholePlaceholdersUsePercentSigns)
{
    for (const Section& section : kSections) {
        for (std::string_view text : section.table()) {
            SCOPED_TRACE(std::string(section.name) + ": " + std::string(text));
            // A % left after substitution marks a stray sign or a broken placeholder; both a real
            // keyword and an empty one are tried.
            EXPECT_EQ(Substitute(text, "home insurance").find('%'), std::string::npos);
            EXPECT_EQ(Substitute(text, "").find('%'), std::string::npos);
        }
    }
}

TEST(ParagraphTemplatesTest, AllTemplatesAreDistinctAcrossSections)
{
    std::set<std::string_view> seen;
    std::size_t total = 0;
    for (const Section& section : kSections) {
        EXPECT_EQ(section.table().size(), static_cast<std::size_t>(TEMPLATES_PER_SECTION));
        for (std::string_view text : section.table()) {
            ++total;
            // One set serves all sections, so a template repeated in another table is caught as
            // well.
            EXPECT_TRUE(seen.insert(text).second) << "duplicate: " << text;
        }
    }
    EXPECT_EQ(total, 3u * TEMPLATES_PER_SECTION);
}

TEST(ParagraphTemplatesTest, ContainsKnownMiddleTemplate)
{
    constexpr std::string_view example =
        "Knowledge can give you a real advantage. To make sure you're fully informed about %keyword%, keep reading.";
    int found = 0;
    for (std::string_view text : MiddleTemplates())
        found += text == example;
    // The template must occur exactly once in the middle table.
    EXPECT_EQ(found, 1);
}
