#include "fit/FitCheck.h"

#include "TestSupport.h"
#include "TinyModel.h"
#include "text/ArticleText.h"
#include "text/HyperlinkTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr double TOLERANCE = 1e-3;

CArticleText Article(const std::string& text)
{
    CArticleText article;
    article.LoadText(text);
    return article;
}

// The sum of the scores the tiny model gives, worked out by hand from its
// file; see TinyModel.h.
class FitCheckArithmetic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearHyperlinks();
        model = LoadTinyModel(folder.Write("tiny.arpa", TinyArpaText()));
        ASSERT_TRUE(model);
    }

    std::optional<double> Change(const std::string& text, int first, int count, const std::string& replacement,
                                 double margin = 1.0)
    {
        const CArticleText article = Article(text);
        return CFitCheck(*model, margin).Change(article, first, count, replacement);
    }

    TempFolder folder;
    std::unique_ptr<CSphinxLanguageModel> model;
};

TEST_F(FitCheckArithmetic, OnlyTheNGramsThatHoldTheChangedWordAreScored)
{
    // "a big house": big -> large changes P(word | <s> a), P(house | a word)
    // and P(</s> | word house): (-1.0 - 0.5 - 0.2) - (-0.3 - 0.4 - 0.2).
    EXPECT_NEAR(*Change("a big house", 1, 1, "large"), -0.8, TOLERANCE);
    // The same words go on after a comma in a longer sentence: the comma
    // ends the sentence for the model, so the result is the same.
    EXPECT_NEAR(*Change("a big house, the house", 1, 1, "large"), -0.8, TOLERANCE);
    // Letter case does not matter to the model.
    EXPECT_NEAR(*Change("A Big house", 1, 1, "Large"), -0.8, TOLERANCE);
}

TEST_F(FitCheckArithmetic, SentenceStartAndEndAreWordsOfTheSentence)
{
    // At the start: P(w | <s>) and P(big | <s> w) change, and P(house | w big).
    // "a" -> "the": (-0.5 + (0 - 1.5) + (-0.2 - 0.5)) - (-0.4 - 0.3 - 0.4).
    EXPECT_NEAR(*Change("a big house", 0, 1, "the"), -2.7 + 1.1, TOLERANCE);
    // At the end: "deal" -> "house" after "a big": P(w | a big), P(</s> | big w).
    EXPECT_NEAR(*Change("a big deal", 2, 1, "house"), (-0.4 - 0.2) - (-0.2 - 0.2), TOLERANCE);
    // A line break ends the sentence as well.
    EXPECT_NEAR(*Change("a big deal\r\nthe house", 2, 1, "house"), -0.2, TOLERANCE);
}

TEST_F(FitCheckArithmetic, PhrasesOfTwoAndThreeWordsAreScoredAsTheirWords)
{
    // "a lot of" (3 tokens) -> "many" before "people":
    // old: P(a|<s>) -0.4, P(lot|<s> a) -0.1-0.8, P(of|a lot) -0.05,
    //      P(people|lot of) -0.3, P(</s>|of people) 0-0.3          = -1.95
    // new: P(many|<s>) -0.5-2.0, P(people|<s> many) 0-0.4,
    //      P(</s>|many people) 0-0.3                                 = -3.2
    EXPECT_NEAR(*Change("a lot of people", 0, 3, "many"), -3.2 + 1.95, TOLERANCE);
    // And back: one word becomes three.
    EXPECT_NEAR(*Change("many people", 0, 1, "a lot of"), 1.25, TOLERANCE);
    // Two words, "big deal" -> "large house" after "a": P(large|<s> a)
    // -1.0, P(house|a large) -0.5, P(</s>|large house) -0.2; old -0.3,
    // P(deal|a big) -0.2, P(</s>|big deal) -0.2.
    EXPECT_NEAR(*Change("a big deal", 1, 2, "large house"), -1.7 + 0.7, TOLERANCE);
}

TEST_F(FitCheckArithmetic, AWordTheModelDoesNotKnowIsNeverJudged)
{
    EXPECT_FALSE(Change("a big house", 1, 1, "huge"));          // the replacement
    EXPECT_FALSE(Change("a gigantic house", 1, 1, "big"));      // the word replaced
    EXPECT_FALSE(Change("a lot of people", 0, 3, "lots of")); // a word of a phrase
    // An unknown word nearby only cuts the sentence short: "zebra a big
    // house" scores "a" without the sentence start before it.
    EXPECT_TRUE(Change("zebra a big house", 2, 1, "large"));
    const CArticleText article = Article("a big house");
    EXPECT_FALSE(CFitCheck(*model, 99).Fits(article, 1, 1, "huge"));
}

TEST_F(FitCheckArithmetic, TheMarginDecides)
{
    const CArticleText article = Article("a big house");
    EXPECT_TRUE(CFitCheck(*model, 1.0).Fits(article, 1, 1, "large"));  // -0.8
    EXPECT_TRUE(CFitCheck(*model, 0.81).Fits(article, 1, 1, "large"));
    EXPECT_FALSE(CFitCheck(*model, 0.5).Fits(article, 1, 1, "large"));
    EXPECT_TRUE(CFitCheck(*model, 0.0).Fits(article, 1, 1, "big"));    // no change at all
}

TEST_F(FitCheckArithmetic, AnArticleThatMustChangeWithTheWordIsScoredChanged)
{
    // "a big deal" -> "big" replaced by "of": the "a" before it becomes "an"
    // too, so "an of deal" is scored: P(an|<s>) -0.5-2.5, P(of|<s> an)
    // 0-0.1-1.2, P(deal|an of) 0-0.2-1.8, P(</s>|of deal) 0-0.2; against
    // P(a|<s>) -0.4, P(big|<s> a) -0.3, P(deal|a big) -0.2, P(</s>|big deal) -0.2.
    const std::optional<double> withArticle = Change("a big deal", 1, 1, "of");
    ASSERT_TRUE(withArticle);
    EXPECT_NEAR(*withArticle, (-3.0 - 1.3 - 2.0 - 0.2) - (-0.4 - 0.3 - 0.2 - 0.2), TOLERANCE);
}

TEST_F(FitCheckArithmetic, LinksAndSymbolsEndTheSentence)
{
    // After the link, "big" starts a sentence of its own.
    const CArticleText linked = Article("http://x.example/ big deal");
    const CArticleText plain = Article("big deal");
    const CFitCheck check(*model, 1.0);
    ASSERT_TRUE(check.Change(linked, 1, 1, "large"));
    EXPECT_NEAR(*check.Change(linked, 1, 1, "large"), *check.Change(plain, 0, 1, "large"), TOLERANCE);
    const CArticleText quoted = Article("\"big deal\"");
    EXPECT_NEAR(*check.Change(quoted, 1, 1, "large"), *check.Change(plain, 0, 1, "large"), TOLERANCE);
}

// What the model of everyday American English lets through, and what not,
// at the margin of 1.0 (ten times less likely).
TEST(FitCheckWithTheInstalledModel, RefusesCollocationsItDoesNotKnowAndKeepsTheOnesItDoes)
{
    const auto loaded = CSphinxLanguageModel::Load(CSphinxLanguageModel::DEFAULT_PATH);
    ASSERT_TRUE(loaded.model) << loaded.reason;
    const CFitCheck check(*loaded.model, 1.0);
    struct Case
    {
        const char* sentence;
        int first;
        int count;
        const char* replacement;
        bool fits;
    };
    const Case cases[] = {
        {"Start the engine.", 0, 1, "begin", false},
        {"That is the short answer.", 3, 1, "brief", false},
        {"He is a couch potato.", 3, 1, "sofa", false},
        {"It is a big deal.", 3, 1, "large", false},
        {"Drink plenty of water.", 1, 1, "abundance", false},
        {"We start the meeting at ten.", 1, 1, "begin", true},
        {"They live in a big house.", 4, 1, "large", true},
        {"The kids are playing outside.", 1, 1, "children", true},
        {"Drink plenty of water.", 1, 1, "a lot", true},
        {"The film was very good.", 3, 1, "really", true},
        {"She bought a new car.", 1, 1, "purchased", false}, // a rarer, formal word
        {"He made a mistake.", 1, 1, "did", false},
        {"Take care of yourself.", 1, 1, "caution", false},
        {"The flavour was rich.", 1, 1, "taste", false}, // not American: no evidence
    };
    for (const Case& c : cases) {
        CArticleText article;
        article.LoadText(c.sentence);
        EXPECT_EQ(check.Fits(article, c.first, c.count, c.replacement), c.fits)
            << c.sentence << " -> " << c.replacement << ": "
            << check.Change(article, c.first, c.count, c.replacement).value_or(NAN);
    }
}

} // namespace
