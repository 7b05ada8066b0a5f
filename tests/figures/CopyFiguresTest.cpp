/*
 * Checks the percentage of changed words and the highest resemblance a copy bears to any other
 * copy in a list.
 */
#include "figures/CopyFigures.h"

#include <gtest/gtest.h>

TEST(CopyFigures, ChangedPercentIsTheShareOfWords)
{
    CopyFigures figures;
    EXPECT_EQ(figures.ChangedPercent(), 0.0);
    figures.words = 40;
    figures.changedWords = 3;
    // 3 changed of 40 words gives 3 / 40 × 100 = 7.5.
    EXPECT_DOUBLE_EQ(figures.ChangedPercent(), 7.5);
}

TEST(CopyFigures, HighestResemblanceLooksAtEarlierAndLaterCopies)
{
    std::vector<CopyFigures> copies(3);
    copies[1].resemblanceToEarlier = {0.5};
    copies[2].resemblanceToEarlier = {0.25, 0.75};
    EXPECT_EQ(HighestResemblanceToOtherCopy(copies, 0), 0.5);  // later ones only
    EXPECT_EQ(HighestResemblanceToOtherCopy(copies, 1), 0.75); // earlier 0.5, later 0.75
    EXPECT_EQ(HighestResemblanceToOtherCopy(copies, 2), 0.75);
    // A lone copy has no other copy to compare with, so there is no value.
    EXPECT_EQ(HighestResemblanceToOtherCopy(std::vector<CopyFigures>(1), 0), std::nullopt);
}
