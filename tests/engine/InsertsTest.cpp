/*
 * Checks insert generation. FillTemplate substitutes a keyword for each %keyword%. GenerateInserts
 * fills each empty header, middle or footer slot whose section is switched on, using a template
 * picked by DrawTemplateNumber. SeedTemplateDraw fixes that draw sequence so results can be
 * replayed. The first three InsertList entries are the three sections; any later entries are text
 * blocks that pass through untouched.
 */
#include "engine/Inserts.h"

#include "engine/ParagraphTemplates.h"
#include "engine/ProcessingOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool IsFilledTemplateOf(const TemplateTable& table, const std::string& text, const std::string& keyword)
{
    // True when any template of the table, filled with keyword, equals text, so the check does not
    // depend on which template was drawn.
    return std::any_of(table.begin(), table.end(),
                       [&](std::string_view t) { return FillTemplate(t, keyword) == text; });
}

} // namespace

TEST(Inserts, FillTemplateReplacesEveryPlaceholder)
{
    EXPECT_EQ(FillTemplate("About %keyword%: %keyword%!", "garden"), "About garden: garden!");
    EXPECT_EQ(FillTemplate("Read on about %keyword% today.", ""), "Read on about  today.");
    EXPECT_EQ(FillTemplate("No placeholder.", "garden"), "No placeholder.");
    // Once the first %keyword% is replaced the scan resumes after it, so the trailing "keyword%"
    // stays literal.
    EXPECT_EQ(FillTemplate("%keyword%keyword%", "x"), "xkeyword%");
    // Inserted text is not scanned again, so a keyword equal to the placeholder comes out
    // unchanged.
    EXPECT_EQ(FillTemplate("%keyword%", "%keyword%"), "%keyword%");
}

TEST(Inserts, EmptySwitchedOnSectionsGetTemplates)
{
    ProcessingOptions options;
    options.m_strKeyword = "garden";
    options.m_bHeader = true;
    options.m_bMiddle = true;
    options.m_bFooter = true;
    InsertList inserts = {"", "", "", "block"};
    SeedTemplateDraw(1);
    GenerateInserts(inserts, options);
    EXPECT_TRUE(IsFilledTemplateOf(HeaderTemplates(), inserts[0], "garden")) << inserts[0];
    EXPECT_TRUE(IsFilledTemplateOf(MiddleTemplates(), inserts[1], "garden")) << inserts[1];
    EXPECT_TRUE(IsFilledTemplateOf(FooterTemplates(), inserts[2], "garden")) << inserts[2];
    EXPECT_EQ(inserts[3], "block");
}

TEST(Inserts, TypedAndSwitchedOffSectionsAreLeftAlone)
{
    ProcessingOptions options;
    options.m_bHeader = true;
    options.m_strHeader = "Hello";
    options.m_bMiddle = false;
    options.m_bFooter = true;
    InsertList inserts = {"Hello", "", ""};

    SeedTemplateDraw(5);
    GenerateInserts(inserts, options);
    EXPECT_EQ(inserts[0], "Hello");
    EXPECT_EQ(inserts[1], "");
    // Only the footer drew a template.
    SeedTemplateDraw(5);
    // Reseeding with 5 replays the first draw, which the footer must have taken because the header
    // was typed and the middle is switched off.
    const int footerDraw = DrawTemplateNumber();
    // The template index is the draw modulo TEMPLATES_PER_SECTION, and the keyword here is empty.
    EXPECT_EQ(inserts[2], FillTemplate(FooterTemplates()[footerDraw % TEMPLATES_PER_SECTION], ""));
}

TEST(Inserts, EachFileDrawsAgain)
{
    ProcessingOptions options;
    options.m_bHeader = true;
    options.m_strKeyword = "travel";
    SeedTemplateDraw(11);
    std::set<std::string> headers;
    for (int file = 0; file < 20; ++file) {
        InsertList inserts = {"", "", ""};
        GenerateInserts(inserts, options);
        headers.insert(inserts[0]);
    }
    // Twenty files from one seed must give more than five distinct headers, showing that each call
    // draws afresh.
    EXPECT_GT(headers.size(), 5u);
}

TEST(Inserts, TemplateDrawIsReproducibleAndInRange)
{
    SeedTemplateDraw(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(DrawTemplateNumber());
        ASSERT_GE(first.back(), 0);
        // Every draw lies in 0..32767, and the same seed yields the same hundred values below.
        ASSERT_LE(first.back(), 32767);
    }
    SeedTemplateDraw(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(DrawTemplateNumber(), first[static_cast<std::size_t>(i)]);
}
