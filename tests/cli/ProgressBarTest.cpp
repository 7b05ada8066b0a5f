/*
 * Tests CProgressBar: the text of one line and what Show and Clear write to a stream.
 */
#include "cli/ProgressBar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ProgressBar, LineShowsFinishedShareCountAndName)
{
    EXPECT_EQ(CProgressBar::Line(1, 10, "a.txt"), "[..............................] 1/10 a.txt");
    // The bar has 30 cells and counts the current file as not yet done: 1/10 fills none, and 4/10
    // fills 3/10 of 30, which is 9.
    EXPECT_EQ(CProgressBar::Line(4, 10, "news.txt"), "[#########.....................] 4/10 news.txt");

    const std::string longName = std::string(100, 'x') + "-end.txt";
    // A line that would be too long is cut to MAX_LINE by dropping the start of the name behind
    // "...".
    const std::string line = CProgressBar::Line(7, 10, longName);
    EXPECT_EQ(line.size(), CProgressBar::MAX_LINE);
    EXPECT_TRUE(line.ends_with("xxx-end.txt")) << line;
    EXPECT_NE(line.find("] 7/10 ..."), std::string::npos) << line;
}

TEST(ProgressBar, RedrawsInPlaceAndLeavesACleanLine)
{
    std::ostringstream out;
    {
        CProgressBar bar(out);
        bar.Show(1, 2, "a-long-name.txt");
        bar.Show(2, 2, "b.txt");
        bar.Clear();
    }
    const std::string first = CProgressBar::Line(1, 2, "a-long-name.txt");
    const std::string second = CProgressBar::Line(2, 2, "b.txt");
    const std::string padding(first.size() - second.size(), ' ');
    // Each line starts with CR, and a shorter one is padded to cover the last. Clear blanks the
    // line with spaces, and writes nothing when nothing was shown.
    EXPECT_EQ(out.str(), "\r" + first + "\r" + second + padding + "\r" + std::string(second.size(), ' ') + "\r");

    std::ostringstream untouched;
    {
        CProgressBar bar(untouched);
        bar.Clear();
    }
    EXPECT_EQ(untouched.str(), "");
}

} // namespace
