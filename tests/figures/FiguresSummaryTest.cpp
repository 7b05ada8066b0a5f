/*
 * Tests that CFiguresSummary averages the changed-word share of the copies, keeps the first copy
 * with the lowest share, and writes one summary line with one decimal and the bare file name.
 */
#include "figures/FiguresSummary.h"

#include <gtest/gtest.h>

namespace {

CopyFigures Copy(const std::string& output, int words, int changed)
{
    CopyFigures figures;
    figures.output = output;
    figures.words = words;
    figures.changedWords = changed;
    return figures;
}

} // namespace

TEST(FiguresSummary, MeanAndLowestCopyInOneLine)
{
    CFiguresSummary summary;
    EXPECT_EQ(summary.Line(), "");
    summary.Add(Copy("/out/news (copy #1).htm", 100, 4));
    summary.Add(Copy("/out/news (copy #2).htm", 100, 9));
    summary.Add(Copy("C:\\out\\tips.htm", 50, 2)); // 4%, equal to the first: the first stays lowest
    // 11 changed of 200 words is 5.5%, so the mean is (4 + 9 + 4 + 5.5) / 4 = 5.625, shown rounded
    // as 5.6%.
    summary.Add(Copy("/out/empty.htm", 200, 11));
    EXPECT_EQ(summary.GetCount(), 4);
    EXPECT_DOUBLE_EQ(summary.MeanChangedPercent(), (4.0 + 9.0 + 4.0 + 5.5) / 4);
    EXPECT_EQ(summary.LowestOutput(), "/out/news (copy #1).htm");
    EXPECT_EQ(summary.Line(), "changed words: 5.6% a copy on average, lowest 4.0% (news (copy #1).htm)");
}

TEST(FiguresSummary, NumbersUseAPointAndRound)
{
    EXPECT_EQ(CFiguresSummary::Percent(6.06), "6.1%");
    EXPECT_EQ(CFiguresSummary::Percent(0), "0.0%");
    EXPECT_EQ(CFiguresSummary::Decimal(0.71249, 3), "0.712");
    EXPECT_EQ(CFiguresSummary::Decimal(1, 3), "1.000");
    // Both separators count, so the name is what follows the last slash or backslash.
    EXPECT_EQ(CFiguresSummary::FileNameOf("a\\b/c.txt"), "c.txt");
    EXPECT_EQ(CFiguresSummary::FileNameOf("c.txt"), "c.txt");
}
