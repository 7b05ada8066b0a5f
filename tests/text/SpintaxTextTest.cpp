/*
 * Checks CSpintaxText, which expands text in which {x|y} offers alternatives, braces nest and a
 * backslash makes syntax plain. Explore drives Expand through a chooser callback to list every
 * expansion. It replays a prefix of choices, takes 0 at later points and records how many
 * alternatives each point offered, then recurses with each other alternative at every point past
 * the prefix. Other tests cover unmatched syntax kept as text, Escape round trips, the random
 * generator's draws and very deep nesting.
 */
#include "text/SpintaxText.h"

#include "base/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Expands with the choices of prefix, then every first choice, and goes on
// with each other choice at every later point.
void Explore(const CSpintaxText& spintax, const std::vector<int>& prefix, std::set<std::string>& found)
{
    // For {a|b} {c|d}: the first call gives a c with counts 2,2. It then recurses with choices 1,
    // which gives b c and, one level deeper, 1,1 for b d. Finally choices 0,1 give a d, so each
    // combination is reached once.
    std::vector<int> counts;
    found.insert(spintax.Expand([&](int n) {
        counts.push_back(n);
        return counts.size() <= prefix.size() ? prefix[counts.size() - 1] : 0;
    }));
    for (std::size_t j = prefix.size(); j < counts.size(); ++j) {
        for (int other = 1; other < counts[j]; ++other) {
            std::vector<int> choices = prefix;
            // j is at least the prefix length, so resize keeps the prefix and fills the points up
            // to j with 0, the choices this expansion made there.
            choices.resize(j, 0);
            choices.push_back(other);
            Explore(spintax, choices, found);
        }
    }
}

// Every expansion of text.
std::set<std::string> AllExpansions(const std::string& text)
{
    std::set<std::string> found;
    Explore(CSpintaxText(text), {}, found);
    return found;
}

} // namespace

TEST(SpintaxText, ExpandsChoicesNestedOrNot)
{
    struct Case
    {
        const char* text;
        std::set<std::string> expansions;
    };
    const Case cases[] = {
        {"plain text", {"plain text"}},
        {"{a|b|c} dog", {"a dog", "b dog", "c dog"}},
        {"{a {big|large}|one} dog", {"a big dog", "a large dog", "one dog"}},
        {"{x|}y", {"xy", "y"}},
        {"{}z{only}", {"zonly"}},
        {"{{a|b}|{c|{d|e}}}", {"a", "b", "c", "d", "e"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllExpansions(c.text), c.expansions) << c.text;
}

TEST(SpintaxText, UnmatchedBracesAndLoneBarsAreText)
{
    struct Case
    {
        const char* text;
        const char* firstChoices;
    };
    // ExpandFirstChoices takes alternative 0 everywhere. A bar outside braces, an unclosed brace
    // and a closing brace with no group stay as text, while a complete inner group still expands.
    const Case cases[] = {
        {"a|b", "a|b"},
        {"{a|b", "{a|b"},
        {"a}b|", "a}b|"},
        {"{a {b|c}", "{a b"},
        {"{a|b}}", "a}"},
        {"x { y", "x { y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSpintaxText(c.text).ExpandFirstChoices(), c.firstChoices) << c.text;
}

TEST(SpintaxText, BackslashMakesSyntaxPlain)
{
    // Inside a group an escaped bar does not split, so the first alternative is c|d, and a double
    // backslash gives one backslash.
    EXPECT_EQ(CSpintaxText("\\{a\\|b\\} \\\\ {c\\|d|e}").ExpandFirstChoices(), "{a|b} \\ c|d");
    // A backslash before anything else is itself plain.
    EXPECT_EQ(CSpintaxText("C:\\temp\\n \\").ExpandFirstChoices(), "C:\\temp\\n \\");
}

TEST(SpintaxText, EscapedTextReadsBackExactly)
{
    // The length 11 includes the literal's closing zero byte, so the last text ends in a NUL.
    // Escape must make every text expand to exactly itself with no alternatives.
    const std::string texts[] = {
        "", "plain", "{a|b}", "a \\ b", "ends with \\", "\\{", "}{|\\\\|}{", "{{{|}}}",
        std::string("bytes \x01\xff\x80{", 11),
    };
    for (const std::string& text : texts) {
        const std::string escaped = CSpintaxText::Escape(text);
        EXPECT_EQ(AllExpansions(escaped), std::set<std::string>{text}) << escaped;
    }
    EXPECT_EQ(CSpintaxText::Escape("a{b|c}\\"), "a\\{b\\|c\\}\\\\");
}

TEST(SpintaxText, RandomExpansionFollowsTheGenerator)
{
    const CSpintaxText spintax("{a|b|c}{d|e}{f}");
    // Both generators share a seed, so expected replays the draws Expand should make:
    // RandomIndex(3) and then RandomIndex(2). The final Next shows that no extra draw was taken.
    CRandomGenerator random;
    random.Seed(7);
    CRandomGenerator expected;
    expected.Seed(7);
    std::string text;
    text += "abc"[expected.RandomIndex(3)];
    text += "de"[expected.RandomIndex(2)];
    text += "f"; // one alternative: nothing drawn
    EXPECT_EQ(spintax.Expand(random), text);
    EXPECT_EQ(random.Next(), expected.Next());
}

TEST(SpintaxText, DeepNestingDoesNotExhaustTheStack)
{
    const int depth = 100000;
    // Every outer group has a single alternative, so the result is the innermost group's first
    // choice.
    const std::string text = std::string(depth, '{') + "core|other" + std::string(depth, '}');
    EXPECT_EQ(CSpintaxText(text).ExpandFirstChoices(), "core");
}
