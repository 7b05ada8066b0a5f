/*
 * Tests that CTokenText keeps its exact bytes for every size and through copies, moves, vector
 * growth and assignment from a view of its own text.
 */
#include "base/TokenText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(TokenText, HoldsShortAndLongTexts)
{
    for (const std::string& text :
         std::vector<std::string>{"", "a", "twelve bytes", "thirteen byte", std::string(100000, 'x'),
                                  std::string("\0inline\0", 8), std::string("\0 on the heap \0\0", 16)}) {
        CTokenText token(text);
        EXPECT_EQ(token.View(), text);
        EXPECT_EQ(token.Size(), text.size());
    }
}

TEST(TokenText, CopiesAndMovesKeepTheText)
{
    const std::string longText = "a text longer than twelve bytes";
    // Each text is copied, copy-assigned over a short token, moved, and move-assigned over a
    // longer token. Only copy is moved from, so original must keep its text.
    for (const std::string& text : {std::string("short"), longText}) {
        CTokenText original(text);
        CTokenText copy(original);
        CTokenText assigned("x");
        assigned = original;
        EXPECT_EQ(copy.View(), text);
        EXPECT_EQ(assigned.View(), text);
        CTokenText moved(std::move(copy));
        EXPECT_EQ(moved.View(), text);
        CTokenText moveAssigned(longText + "!");
        moveAssigned = std::move(moved);
        EXPECT_EQ(moveAssigned.View(), text);
        EXPECT_EQ(original.View(), text);
    }
    // As the token list grows and moves its tokens.
    std::vector<CTokenText> texts;
    for (int i = 0; i < 1000; ++i)
        texts.emplace_back(std::string(static_cast<std::size_t>(i % 30), static_cast<char>('a' + i % 26)));
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(texts[static_cast<std::size_t>(i)].View(),
                  std::string(static_cast<std::size_t>(i % 30), static_cast<char>('a' + i % 26)));
}

// A token's new text may be a view of its own text.
TEST(TokenText, TakesAPartOfItsOwnText)
{
    const struct {
        std::string text;
        std::size_t from;
        std::size_t length;
    } cases[] = {
        {"inline text", 2, 5},
        {"a text on the heap, long enough", 2, 20},
        {"a text on the heap, long enough", 5, 6},
        {"a text on the heap, long enough", 0, 31},
    };
    for (const auto& c : cases) {
        CTokenText token(c.text);
        // The view points into the token's own storage, so Assign must still give the substring.
        // The cases cover an inline text, heap to heap, heap to a 6-byte text, and the whole
        // 31-byte text.
        token.Assign(token.View().substr(c.from, c.length));
        EXPECT_EQ(token.View(), c.text.substr(c.from, c.length));
    }
}
