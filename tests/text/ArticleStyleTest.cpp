/*
 * Checks MeasureStyle and SuitsStyle. StyleOf loads text into a CArticleText and measures it, and
 * the first table compares the contraction count and spelling variety found for each sentence. The
 * second test builds ArticleStyle values directly, checks which word marks suit them, and converts
 * marks to and from letters.
 */
#include "text/ArticleStyle.h"

#include "text/ArticleText.h"

#include <gtest/gtest.h>

namespace {

ArticleStyle StyleOf(const std::string& text)
{
    CArticleText article;
    article.LoadText(text);
    return MeasureStyle(article);
}

TEST(ArticleStyle, ContractionsAndSpellingsAreMeasured)
{
    using Variety = ArticleStyle::Variety;
    // Each row gives the expected contraction count and variety. Possessive 's and s' are not
    // counted, and the variety follows the majority: two British spellings beat one American,
    // while a one-to-one tie gives Unknown.
    const struct
    {
        const char* text;
        int contractions;
        Variety variety;
    } cases[] = {
        {"We did not go. It was late.", 0, Variety::Unknown},
        {"We didn't go.", 1, Variety::Unknown},
        {"We didn\xE2\x80\x99t go.", 1, Variety::Unknown},
        {"They're here, we'll see, I've been, I'm in, you'd know.", 5, Variety::Unknown},
        {"The cat's bowl and the dogs' beds.", 0, Variety::Unknown}, // possessives
        {"My favourite colour is grey.", 0, Variety::British},
        {"My favorite color is gray.", 0, Variety::American},
        {"We realised the centre was closed, but our neighbor called.", 0, Variety::British},
        {"The color of the colour.", 0, Variety::Unknown}, // a tie
        {"Organise the travelling; it's fun, and that's that.", 2, Variety::British},
        {"Theater tickets, canceled flights.", 0, Variety::American},
    };
    for (const auto& c : cases) {
        const ArticleStyle style = StyleOf(c.text);
        EXPECT_EQ(style.contractions, c.contractions) << c.text;
        EXPECT_EQ(style.variety, c.variety) << c.text;
    }
}

TEST(ArticleStyle, MarkedWordsSuitOnlyTheirStyle)
{
    using Variety = ArticleStyle::Variety;
    const ArticleStyle chattyAmerican{100, 3, Variety::American};
    const ArticleStyle plainBritish{1000, 4, Variety::British};
    const ArticleStyle plainUnknown{100, 0, Variety::Unknown};
    // newsStory has more contractions than chattyAmerican, yet informal words suit only
    // chattyAmerican, so the count alone does not decide.
    const ArticleStyle newsStory{800, 9, Variety::British}; // a few quoted remarks
    EXPECT_FALSE(SuitsStyle(WordMark::INFORMAL, newsStory));
    EXPECT_FALSE(SuitsStyle(WordMark::FORMAL, newsStory));
    EXPECT_TRUE(SuitsStyle(WordMark::BRITISH, newsStory));
    // A mark of 0 carries no mark and suits even an Unknown style.
    EXPECT_TRUE(SuitsStyle(0, plainUnknown));
    EXPECT_TRUE(SuitsStyle(WordMark::INFORMAL, chattyAmerican));
    EXPECT_FALSE(SuitsStyle(WordMark::INFORMAL, plainBritish));
    EXPECT_FALSE(SuitsStyle(WordMark::FORMAL, chattyAmerican));
    EXPECT_TRUE(SuitsStyle(WordMark::FORMAL, plainBritish));
    EXPECT_TRUE(SuitsStyle(WordMark::AMERICAN, chattyAmerican));
    EXPECT_FALSE(SuitsStyle(WordMark::AMERICAN, plainBritish));
    // A variety mark needs a matching variety, and Unknown matches neither.
    EXPECT_FALSE(SuitsStyle(WordMark::BRITISH, plainUnknown)); // not known to be British
    EXPECT_FALSE(SuitsStyle(WordMark::INFORMAL | WordMark::AMERICAN, plainUnknown));

    // FromLetters turns each known letter into its flag and ORs them together, and an unknown
    // letter gives 0; Letters goes the other way, here in the order i then a.
    EXPECT_EQ(WordMark::FromLetters("i"), WordMark::INFORMAL);
    EXPECT_EQ(WordMark::FromLetters("fb"), WordMark::FORMAL | WordMark::BRITISH);
    EXPECT_EQ(WordMark::FromLetters("x"), 0);
    EXPECT_EQ(WordMark::Letters(WordMark::INFORMAL | WordMark::AMERICAN), "ia");
}

} // namespace
