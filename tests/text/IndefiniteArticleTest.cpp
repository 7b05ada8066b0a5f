/*
 * Checks IndefiniteArticle::AgreeingWith, which returns the a or an that fits before a word,
 * keeping the article's first capital, or no value when the word's start gives no clear answer.
 * Also checks IsArticle, which accepts only a or an in any letter case.
 */
#include "text/IndefiniteArticle.h"

#include <gtest/gtest.h>

TEST(IndefiniteArticle, AgreesWithTheSoundTheWordBeginsWith)
{
    const struct {
        const char* article;
        const char* word;
        // Two-letter AN becomes A, so only the first letter's case carries over.
        const char* expected; // nullptr: the article stays as it is
    } cases[] = {
        // the first letter decides
        {"a", "obligatory", "an"},
        {"a", "internet", "an"},
        {"an", "estimate", "an"},
        {"an", "house", "a"},
        {"a", "apple pie", "an"},
        {"an", "quick", "a"},
        // a silent h
        {"a", "hour", "an"},
        {"a", "hourly", "an"},
        {"a", "honest", "an"},
        {"a", "honour", "an"},
        {"a", "honor", "an"},
        {"a", "honorary", "an"},
        {"a", "heir", "an"},
        {"a", "heirloom", "an"},
        {"an", "house", "a"},
        {"an", "honey", "a"},
        // a vowel letter with a consonant sound
        {"an", "one", "a"},
        {"an", "one-off", "a"},
        {"an", "once", "a"},
        {"a", "onerous", "an"},
        {"an", "unique", "a"},
        {"an", "unit", "a"},
        {"an", "university", "a"},
        {"an", "uniform", "a"},
        {"an", "union", "a"},
        {"an", "unanimous", "a"},
        {"an", "use", "a"},
        {"an", "useful", "a"},
        {"an", "usual", "a"},
        {"an", "usable", "a"},
        {"an", "utility", "a"},
        {"an", "utensil", "a"},
        {"an", "euro", "a"},
        {"an", "European", "a"},
        {"an", "ewe", "a"},
        {"an", "ubiquitous", "a"},
        // ... but not every word with those letters
        {"a", "unimportant", "an"},
        {"a", "uninvited", "an"},
        {"a", "unidentified", "an"},
        {"a", "umbrella", "an"},
        {"a", "unusual", "an"},
        {"a", "urgent", "an"},
        {"a", "utter", "an"},
        {"a", "usher", "an"},
        {"a", "onion", "an"},
        {"a", "evening", "an"},
        // the article's capital is kept
        {"A", "estimate", "An"},
        {"An", "house", "A"},
        {"AN", "house", "A"},
        {"a", "Hour", "an"},
        {"a", "UNIT", nullptr},
        // only a letter A-Z or a-z decides
        {"a", "8-hour", nullptr},
        {"an", "\"quoted\"", nullptr},
        {"a", "\xC3\xA9t\xC3\xA9", nullptr},
        {"a", "\xE9t\xE9", nullptr},
        {"a", "", nullptr},
        // capitals: read letter by letter or as a word, nobody can tell
        {"a", "FBI", nullptr},
        {"an", "NASA", nullptr},
        {"an", "UK-based", "a"},
        {"a", "I", "an"},
        {"a", "Ultra", "an"},
    };
    for (const auto& c : cases) {
        const auto agreeing = IndefiniteArticle::AgreeingWith(c.article, c.word);
        if (c.expected)
            EXPECT_EQ(agreeing.value_or("(stays)"), c.expected) << c.article << " " << c.word;
        else
            EXPECT_FALSE(agreeing.has_value()) << c.article << " " << c.word << " -> " << *agreeing;
    }
}

TEST(IndefiniteArticle, IsTheWordAOrAnInAnyCase)
{
    for (const char* article : {"a", "A", "an", "An", "AN", "aN"})
        EXPECT_TRUE(IndefiniteArticle::IsArticle(article)) << article;
    // Anything other than exactly a or an fails, including ant and a with a trailing dot.
    for (const char* other : {"", "the", "ant", "aa", "a.", "na"})
        EXPECT_FALSE(IndefiniteArticle::IsArticle(other)) << other;
}
