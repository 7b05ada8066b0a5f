#include "figures/FiguresRecorder.h"

#include "engine/ArticleProcessor.h"
#include "text/HyperlinkTable.h"

#include <gtest/gtest.h>

namespace {

const char* const TEN_WORDS = "One two three four five six seven eight nine ten.";

class FiguresRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearHyperlinks(); }
    void TearDown() override { ClearHyperlinks(); }

    // Loads text and takes it as the baseline.
    void Load(const std::string& text)
    {
        article.Clear();
        article.LoadText(text);
        recorder.TakeBaseline(article);
    }
    // Sets the text of token i as a replacement would (capital kept).
    void Replace(int i, const std::string& text) { article.GetToken(i)->SetTextKeepCase(text); }

    CArticleProcessor article{nullptr, nullptr};
    CFiguresRecorder recorder;
};

} // namespace

TEST_F(FiguresRecorderTest, IdenticalCopyChangesNothingAndResemblesFully)
{
    Load(TEN_WORDS);
    const CopyFigures figures = recorder.MeasureCopy(article, "/out/a.txt");
    EXPECT_EQ(figures.output, "/out/a.txt");
    EXPECT_EQ(figures.words, 10);
    EXPECT_EQ(figures.changedWords, 0);
    EXPECT_EQ(figures.ChangedPercent(), 0.0);
    EXPECT_EQ(figures.resemblanceToInput, 1.0);
    EXPECT_TRUE(figures.resemblanceToEarlier.empty());
}

// Ten words make seven 4-word shingles; a changed word replaces every
// shingle it is part of.
TEST_F(FiguresRecorderTest, OneChangedWordInTenWords)
{
    struct Case
    {
        int token;
        double resemblance;
    };
    const Case cases[] = {
        {0, 6.0 / 8.0},  // "One" is in one shingle: 6 shared of 7 + 1
        {4, 3.0 / 11.0}, // "five" is in four: 3 shared of 7 + 4
        {9, 6.0 / 8.0},  // "ten" is in the last only
    };
    for (const Case& c : cases) {
        Load(TEN_WORDS);
        Replace(c.token, "other");
        const CopyFigures figures = recorder.MeasureEdit(article, "a.txt");
        EXPECT_EQ(figures.words, 10) << c.token;
        EXPECT_EQ(figures.changedWords, 1) << c.token;
        EXPECT_DOUBLE_EQ(figures.ChangedPercent(), 10.0) << c.token;
        EXPECT_DOUBLE_EQ(figures.resemblanceToInput, c.resemblance) << c.token;
    }
}

TEST_F(FiguresRecorderTest, CaseOfTheFirstLetterIsNotAChangeButOtherLettersAre)
{
    Load("The big dog, the BIG dog.");
    article.GetToken(0)->Reset("the"); // "The": the first letter only
    article.GetToken(5)->Reset("bIG"); // "BIG": the first letter only
    article.GetToken(1)->Reset("bIg"); // "big": a later letter
    const CopyFigures figures = recorder.MeasureEdit(article, "a.txt");
    EXPECT_EQ(figures.words, 6);
    EXPECT_EQ(figures.changedWords, 1);
    // Shingles are compared lower-cased: the text reads the same.
    EXPECT_EQ(figures.resemblanceToInput, 1.0);
}

TEST_F(FiguresRecorderTest, LinksAreNotWordsAndPhrasesCountTheirWords)
{
    Load("See http://example.com/a for more on quick cars today");
    EXPECT_EQ(article.GetToken(1)->GetText(), CHyperlinkTable::Placeholder(0));
    Replace(5, "very fast");
    const CopyFigures figures = recorder.MeasureEdit(article, "a.txt");
    EXPECT_EQ(figures.words, 7); // See for more on quick cars today
    EXPECT_EQ(figures.changedWords, 1);
    // "see for more on quick cars today": 4 shingles; with "very fast" in
    // place of "quick" 5, of which "see for more on" is shared.
    EXPECT_DOUBLE_EQ(figures.resemblanceToInput, 1.0 / 8.0);
}

TEST_F(FiguresRecorderTest, ShortTextsAreOneShingle)
{
    Load("Big dog");
    EXPECT_EQ(recorder.MeasureEdit(article, "a").resemblanceToInput, 1.0);
    Replace(0, "large");
    EXPECT_EQ(recorder.MeasureEdit(article, "a").resemblanceToInput, 0.0);
    Load(". , ;");
    const CopyFigures noWords = recorder.MeasureEdit(article, "a");
    EXPECT_EQ(noWords.words, 0);
    EXPECT_EQ(noWords.ChangedPercent(), 0.0);
    EXPECT_EQ(noWords.resemblanceToInput, 1.0);
}

TEST_F(FiguresRecorderTest, EachCopyIsComparedWithEveryEarlierOne)
{
    Load(TEN_WORDS);
    recorder.MeasureCopy(article, "copy 1");
    Replace(0, "other"); // copy 2: first word changed
    const CopyFigures second = recorder.MeasureCopy(article, "copy 2");
    Replace(9, "end"); // copy 3 builds on copy 2
    const CopyFigures third = recorder.MeasureCopy(article, "copy 3");

    EXPECT_EQ(second.resemblanceToEarlier, (std::vector<double>{6.0 / 8.0}));
    ASSERT_EQ(third.resemblanceToEarlier.size(), 2u);
    EXPECT_DOUBLE_EQ(third.resemblanceToEarlier[0], 5.0 / 9.0);
    EXPECT_DOUBLE_EQ(third.resemblanceToEarlier[1], 6.0 / 8.0);
    EXPECT_EQ(third.changedWords, 2);
    EXPECT_DOUBLE_EQ(third.resemblanceToInput, 5.0 / 9.0);

    // A new baseline (a fresh expansion of the same input) keeps the copies.
    Load(TEN_WORDS);
    EXPECT_EQ(recorder.MeasureCopy(article, "copy 4").resemblanceToEarlier.size(), 3u);
}
