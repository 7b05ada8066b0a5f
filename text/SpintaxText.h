#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CRandomGenerator;

// Text with alternatives, the format rewriting tools hand variants over
// in: "{a|b|c}" stands for one of a, b and c, and alternatives may nest
// ("{a {big|large}|one} dog"). A backslash makes the brace, bar or
// backslash after it plain text. A brace without its partner, and a bar
// outside braces, are plain text too.
class CSpintaxText
{
public:
    explicit CSpintaxText(std::string_view text);

    // One expansion. choose(n) picks one of n >= 2 alternatives, 0..n-1.
    std::string Expand(const std::function<int(int)>& choose) const;
    // Alternatives drawn with the generator (one draw per choice of two or more).
    std::string Expand(CRandomGenerator& random) const;
    // Every first alternative.
    std::string ExpandFirstChoices() const;

    // text as plain spintax: every brace, bar and backslash gets a backslash.
    static std::string Escape(std::string_view text);
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    // A run of plain text, or a choice among alternatives (then text is
    // empty and choice indexes m_choices).
    struct Piece
    {
        std::string text;
        int choice = -1;
    };
    using Sequence = std::vector<Piece>;

    void Parse(std::string_view text);
    void ExpandInto(const Sequence& sequence, const std::function<int(int)>& choose, std::string& out) const;

    Sequence m_text;
    // Each choice's alternatives; pieces refer to choices by index.
    std::vector<std::vector<Sequence>> m_choices;
};
